/*
 * Drives the sliding caption window of full screen with a slide model and one timer. Mouse enter
 * and leave only tell the slide what is wanted; each timer tick then steps the slide, moves the
 * window, repaints it when its look changes and sets the timer for the next step. Hover and press
 * state live in the owner, whose hit testing, caption drawing and button actions the bar shares,
 * so the owner has to outlive the bar's event handling.
 */
#include "Windows/FramePrivate.h"

#include "Controls/ControlDrawing.h"

#include <wx/brush.h>
#include <wx/dcclient.h>

namespace VantelGUIFramework::Basics {

// The hidden position lies Travel pixels above the monitor's top edge, so a slide offset of 0 is
// the waiting place and an offset of Travel puts the bar's top exactly at monitor.y.
FullScreenBar::FullScreenBar(FramePrivate& owner, const wxRect& monitor)
    : m_Owner(owner), m_Slide(owner.m_Clock), m_HiddenY(monitor.y - CaptionBarSlide::Travel) {
    // It paints every pixel itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // The base was built without a window, so the background style is already set when the window
    // comes into being here.
    Create(owner.m_Frame, wxID_ANY, wxEmptyString, wxPoint(monitor.x, m_HiddenY),
           wxSize(monitor.width, FrameGeometry::MaximisedCaptionHeight),
           wxBORDER_NONE | wxFRAME_FLOAT_ON_PARENT | wxFRAME_NO_TASKBAR, "frame");
    m_Timer.SetOwner(this);
    Connect(wxID_ANY, wxEVT_TIMER, wxTimerEventHandler(FullScreenBar::OnTimer));
    Connect(wxID_ANY, wxEVT_ENTER_WINDOW, wxMouseEventHandler(FullScreenBar::OnEnter));
    Connect(wxID_ANY, wxEVT_LEAVE_WINDOW, wxMouseEventHandler(FullScreenBar::OnLeave));
    Connect(wxID_ANY, wxEVT_MOTION, wxMouseEventHandler(FullScreenBar::OnMotion));
    Connect(wxID_ANY, wxEVT_LEFT_DOWN, wxMouseEventHandler(FullScreenBar::OnButtonDown));
    Connect(wxID_ANY, wxEVT_RIGHT_DOWN, wxMouseEventHandler(FullScreenBar::OnButtonDown));
    Connect(wxID_ANY, wxEVT_LEFT_UP, wxMouseEventHandler(FullScreenBar::OnButtonUp));
    Connect(wxID_ANY, wxEVT_RIGHT_UP, wxMouseEventHandler(FullScreenBar::OnButtonUp));
    Connect(wxID_ANY, wxEVT_PAINT, wxPaintEventHandler(FullScreenBar::OnPaint));
    Connect(wxID_ANY, wxEVT_SET_FOCUS, wxFocusEventHandler(FullScreenBar::OnSetFocus));
}

FullScreenBar::~FullScreenBar() {
    // Stopped before the handlers go, so that no further tick is started for a bar that is being
    // taken down.
    m_Timer.Stop();
    Disconnect(wxID_ANY, wxEVT_TIMER, wxTimerEventHandler(FullScreenBar::OnTimer));
    Disconnect(wxID_ANY, wxEVT_ENTER_WINDOW, wxMouseEventHandler(FullScreenBar::OnEnter));
    Disconnect(wxID_ANY, wxEVT_LEAVE_WINDOW, wxMouseEventHandler(FullScreenBar::OnLeave));
    Disconnect(wxID_ANY, wxEVT_MOTION, wxMouseEventHandler(FullScreenBar::OnMotion));
    Disconnect(wxID_ANY, wxEVT_LEFT_DOWN, wxMouseEventHandler(FullScreenBar::OnButtonDown));
    Disconnect(wxID_ANY, wxEVT_RIGHT_DOWN, wxMouseEventHandler(FullScreenBar::OnButtonDown));
    Disconnect(wxID_ANY, wxEVT_LEFT_UP, wxMouseEventHandler(FullScreenBar::OnButtonUp));
    Disconnect(wxID_ANY, wxEVT_RIGHT_UP, wxMouseEventHandler(FullScreenBar::OnButtonUp));
    Disconnect(wxID_ANY, wxEVT_PAINT, wxPaintEventHandler(FullScreenBar::OnPaint));
    Disconnect(wxID_ANY, wxEVT_SET_FOCUS, wxFocusEventHandler(FullScreenBar::OnSetFocus));
}

void FullScreenBar::Advance() {
    // Phase and caption state are noted before the step, because the step may change both and the
    // repaint and focus decisions below need the change, not the new state.
    const CaptionBarSlide::Phase before = m_Slide.GetPhase();
    const bool captionBefore = m_Slide.ShowsCaption();
    m_Slide.Advance();
    Move(GetPosition().x, m_HiddenY + m_Slide.Offset());
    // A move alone leaves the content as it was; a repaint is asked for only when the caption
    // appears or goes, or the phase changes.
    if (m_Slide.ShowsCaption() != captionBefore || m_Slide.GetPhase() != before)
        Refresh(false);
    // True only on the tick that ends a slide with the bar out of sight. If the bar held the focus
    // then, key presses would keep going to a hidden window, so the frame takes it back.
    if (before == CaptionBarSlide::Phase::Sliding && m_Slide.GetPhase() != CaptionBarSlide::Phase::Sliding &&
        !m_Slide.IsVisible() && wxWindow::FindFocus() == this)
        m_Owner.m_Frame->SetFocus();
    Schedule();
}

void FullScreenBar::Schedule() {
    const int next = m_Slide.NextTickMs();
    switch (m_Slide.GetPhase()) {
    case CaptionBarSlide::Phase::Resting:
        m_Timer.Stop();
        break;
    case CaptionBarSlide::Phase::Delay:
        // Starting again replaces a wait that is still running, so the delay counts from the
        // latest call.
        m_Timer.StartOnce(next);
        break;
    case CaptionBarSlide::Phase::Sliding:
        // A repeating timer that already runs is left alone: starting it anew at each enter or
        // leave would push the next tick back. A one-shot timer left from the delay is replaced,
        // as it would give a single tick.
        if (!m_Timer.IsRunning() || m_Timer.IsOneShot())
            m_Timer.Start(next, wxTIMER_CONTINUOUS);
        break;
    }
}

void FullScreenBar::Render(wxDC& dc) {
    const wxSize size = GetClientSize();
    if (m_Slide.ShowsCaption()) {
        m_Owner.DrawCaption(dc, wxRect(size));
    } else {
        // Nothing else clears this window, so without the caption the whole client area is filled
        // with the frame's background colour.
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(m_Owner.m_Frame->GetBackgroundColour()));
        dc.DrawRectangle(wxRect(size));
    }
}

void FullScreenBar::OnEnter(wxMouseEvent&) {
    m_Slide.SetWanted(true);
    // The timer stands still while the slide rests, so a changed wish has to set it going here.
    Schedule();
}

void FullScreenBar::OnLeave(wxMouseEvent&) {
    m_Slide.SetWanted(false);
    Schedule();
}

void FullScreenBar::OnMotion(wxMouseEvent& event) {
    m_Owner.m_Hovered = m_Owner.m_Geometry.ButtonAt(event.GetPosition());
    // The hand is shown from index 1 up; index 0, the icon, and a negative index, no button, get
    // the default cursor.
    SetCursor(m_Owner.m_Hovered >= 1 ? wxCursor(wxCURSOR_HAND) : wxNullCursor);
}

void FullScreenBar::OnButtonDown(wxMouseEvent& event) {
    // Tested afresh, since a press may come without a motion event before it. Left and right
    // presses both land here.
    m_Owner.m_Hovered = m_Owner.m_Geometry.ButtonAt(event.GetPosition());
    m_Owner.m_Pressed = m_Owner.m_Hovered;
}

void FullScreenBar::OnButtonUp(wxMouseEvent& event) {
    // Only the hovered button is updated; the pressed one stays as the press left it, so that
    // ClickButton can compare the two.
    m_Owner.m_Hovered = m_Owner.m_Geometry.ButtonAt(event.GetPosition());
    m_Owner.ClickButton(event.GetEventType() == wxEVT_RIGHT_UP);
}

void FullScreenBar::OnPaint(wxPaintEvent&) {
    PaintBuffered(*this, [this](wxDC& dc) { Render(dc); });
}

void FullScreenBar::OnSetFocus(wxFocusEvent& event) {
    // A bar out of sight passes the focus straight on to the frame.
    if (!m_Slide.IsVisible())
        m_Owner.m_Frame->SetFocus();
    event.Skip();
}

void FullScreenBar::OnTimer(wxTimerEvent&) {
    Advance();
}

} // namespace VantelGUIFramework::Basics
