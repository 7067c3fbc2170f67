/*
 * Draws a scroll bar from art pictures and turns mouse, timer and keys into scroll events.
 * m_Position is the value reported and m_ThumbRect the picture of it; PositionToPixel and
 * PixelToPosition convert between them. A press sets m_DragMode, which chooses what motion, timer
 * and painting do until EndPress reports the end. During a thumb drag the rectangle leads and
 * m_Position follows only at the release; otherwise the position leads. The layout depends on
 * client size, range and thumb size, and is computed again when one of the setters changes it and
 * at each painting.
 */
#include "Controls/ScrollBar.h"

#include "Background/BitmapUtils.h"

#include <algorithm>

#include <wx/artprov.h>
#include <wx/brush.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/pen.h>

namespace VantelGUIFramework::Basics {

wxIMPLEMENT_DYNAMIC_CLASS(ScrollBar, wxControl);

namespace {

wxBitmap Art(const char* id) {
    return wxArtProvider::GetBitmap(id, wxART_OTHER, wxDefaultSize);
}

// A missing picture stays missing.
wxBitmap Turned(const wxBitmap& bitmap, bool flip, bool rotate) {
    // The conversion to an image needs a valid bitmap, so an absent one is handed back as it is.
    if (!bitmap.IsOk())
        return bitmap;
    wxImage image = bitmap.ConvertToImage();
    // The flip must come before the turn. An up arrow flipped points down and then turns to the
    // right; turned first, it would point left, and a top-to-bottom flip would leave it so.
    if (flip)
        image = image.Mirror(false);
    if (rotate)
        image = image.Rotate90(false);
    return wxBitmap(image, -1);
}

const wxBitmap& Entry(const std::map<int, wxBitmap>& pictures, int state) {
    // The result is a reference, so the empty bitmap for an unknown state has to outlive the call.
    static const wxBitmap none;
    const auto found = pictures.find(state);
    return found != pictures.end() ? found->second : none;
}

} // namespace

ScrollBar::ScrollBar() : m_Repeat(Utils::SteadyClock()) {}

ScrollBar::ScrollBar(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
                     const wxValidator& validator, const wxString& name)
    : m_Repeat(Utils::SteadyClock()) {
    Create(parent, id, position, size, style, validator, name);
}

ScrollBar::~ScrollBar() {
    // The timer is stopped first, so that no tick comes while the handlers are being taken off.
    if (m_Timer.IsRunning())
        m_Timer.Stop();
    Disconnect(wxID_ANY, wxEVT_PAINT, wxPaintEventHandler(ScrollBar::OnPaint));
    Disconnect(wxID_ANY, wxEVT_ERASE_BACKGROUND, wxEraseEventHandler(ScrollBar::OnEraseBackground));
    Disconnect(wxID_ANY, wxEVT_LEFT_DCLICK, wxMouseEventHandler(ScrollBar::OnLeftDown));
    Disconnect(wxID_ANY, wxEVT_LEFT_DOWN, wxMouseEventHandler(ScrollBar::OnLeftDown));
    Disconnect(wxID_ANY, wxEVT_LEFT_UP, wxMouseEventHandler(ScrollBar::OnLeftUp));
    Disconnect(wxID_ANY, wxEVT_MOTION, wxMouseEventHandler(ScrollBar::OnMotion));
    Disconnect(wxID_ANY, wxEVT_KEY_DOWN, wxKeyEventHandler(ScrollBar::OnKeyDown));
    Disconnect(wxID_ANY, wxEVT_KEY_UP, wxKeyEventHandler(ScrollBar::OnKeyUp));
    Disconnect(wxID_ANY, wxEVT_SYS_COLOUR_CHANGED,
               wxSysColourChangedEventHandler(ScrollBar::OnSysColourChanged));
    Disconnect(wxID_ANY, wxEVT_MOUSE_CAPTURE_LOST, wxMouseCaptureLostEventHandler(ScrollBar::OnCaptureLost));
    Disconnect(m_Timer.GetId(), wxEVT_TIMER, wxTimerEventHandler(ScrollBar::OnTimer));
    if (HasCapture())
        ReleaseMouse();
}

bool ScrollBar::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                       long style, const wxValidator& validator, const wxString& name) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // wxWANTS_CHARS brings the arrow keys and Tab to OnKeyDown instead of leaving them to dialog
    // navigation, which is why Tab is passed on by hand there.
    const bool created =
        wxControl::Create(parent, id, position, size, style | wxBORDER_NONE | wxWANTS_CHARS, validator, name);
    m_Captured = false;
    // The range has to stay above zero because ComputeLayout divides by it; SetRange refuses zero
    // and negative values for the same reason.
    m_Range = 3;
    m_DragMode = NoDrag;
    m_Position = 0;
    // Nothing is shown of the range until the owner says how much.
    m_ThumbSize = 0;
    // The timer gets an id of its own, by which Connect below and Disconnect in the destructor
    // pick out its events. It must be set before either reads GetId.
    m_Timer.SetOwner(this, wxWindow::NewControlId());
    m_RepeatActive = false;
    m_State = Normal;
    SetCursor(wxCursor(wxCURSOR_ARROW));
    if (parent != nullptr)
        SetBackgroundColour(parent->GetBackgroundColour());

    m_ThumbEnds[Normal] = Art("wxART_SCROLLTHUMBUPN");
    m_ThumbEnds[Disabled] = Art("wxART_SCROLLTHUMBUPD");
    m_ThumbEnds[Active] = Art("wxART_SCROLLTHUMBUPH");
    m_ThumbCentres[Normal] = Art("wxART_SCROLLTHUMBCENTERN");
    m_ThumbCentres[Disabled] = Art("wxART_SCROLLTHUMBCENTERD");
    m_ThumbCentres[Active] = Art("wxART_SCROLLTHUMBCENTERH");
    m_Arrows[Normal] = Art("wxART_SCROLLARROWUPN");
    m_Arrows[Disabled] = Art("wxART_SCROLLARROWUPD");
    m_Arrows[Active] = Art("wxART_SCROLLARROWUPH");

    // Asked for only after the pictures are loaded, since the width of the normal arrow gives the
    // breadth of the bar. A size of -1 in either direction is then filled in from it.
    const wxSize best = GetBestSize();
    SetMinSize(best);
    if (size.x == -1)
        SetSize(wxSize(best.x, size.y == -1 ? GetSize().y : size.y));
    else if (size.y == -1)
        SetSize(wxSize(size.x, best.y));

    Connect(wxID_ANY, wxEVT_PAINT, wxPaintEventHandler(ScrollBar::OnPaint));
    Connect(wxID_ANY, wxEVT_ERASE_BACKGROUND, wxEraseEventHandler(ScrollBar::OnEraseBackground));
    // A quick second press arrives as a double click; handled as a press, it lets fast clicking on
    // an arrow step once for each click.
    Connect(wxID_ANY, wxEVT_LEFT_DCLICK, wxMouseEventHandler(ScrollBar::OnLeftDown));
    Connect(wxID_ANY, wxEVT_LEFT_DOWN, wxMouseEventHandler(ScrollBar::OnLeftDown));
    Connect(wxID_ANY, wxEVT_LEFT_UP, wxMouseEventHandler(ScrollBar::OnLeftUp));
    Connect(wxID_ANY, wxEVT_MOTION, wxMouseEventHandler(ScrollBar::OnMotion));
    Connect(wxID_ANY, wxEVT_KEY_DOWN, wxKeyEventHandler(ScrollBar::OnKeyDown));
    Connect(wxID_ANY, wxEVT_KEY_UP, wxKeyEventHandler(ScrollBar::OnKeyUp));
    Connect(wxID_ANY, wxEVT_SYS_COLOUR_CHANGED,
            wxSysColourChangedEventHandler(ScrollBar::OnSysColourChanged));
    Connect(wxID_ANY, wxEVT_MOUSE_CAPTURE_LOST, wxMouseCaptureLostEventHandler(ScrollBar::OnCaptureLost));
    Connect(m_Timer.GetId(), wxEVT_TIMER, wxTimerEventHandler(ScrollBar::OnTimer));
    ComputeLayout(GetClientSize());
    return created;
}

// The range goes first because the position and the thumb size are both limited by it. The unnamed
// argument is not used. With refresh false, only the thumb areas marked by SetThumbPosition are
// repainted.
void ScrollBar::SetScrollbar(int position, int thumbSize, int range, int, bool refresh) {
    SetRange(range);
    SetThumbPosition(position);
    SetThumbSize(thumbSize);
    if (refresh)
        Refresh(true, nullptr);
}

// An invalid range is ignored and the old one stays. The layout changes at once, but no repaint is
// asked for here; that is left to the caller, as in SetThumbSize.
void ScrollBar::SetRange(int range) {
    if (range <= 0 || range == m_Range)
        return;
    m_Range = range;
    ComputeLayout(GetClientSize());
}

void ScrollBar::SetThumbSize(int thumbSize) {
    const int clamped = std::clamp(thumbSize, 0, m_Range);
    if (clamped == m_ThumbSize)
        return;
    m_ThumbSize = clamped;
    ComputeLayout(GetClientSize());
}

void ScrollBar::SetThumbPosition(int position) {
    if (position <= 0)
        m_Position = 0;
    else if (position >= m_Range)
        m_Position = m_Range - m_ThumbSize;
    else
        m_Position = position;
    // The thumb's area is marked before and after the move, so that the old picture is wiped and
    // the new one drawn. No scroll event is sent: a position set by the program is not reported
    // back to it.
    Refresh(false, &m_ThumbRect);
    SetThumbStart(ClampThumb(PositionToPixel(m_Position)));
    Refresh(false, &m_ThumbRect);
}

bool ScrollBar::Enable(bool enable) {
    const bool changed = wxControl::Enable(enable);
    m_State = enable ? Normal : Disabled;
    Refresh(true, nullptr);
    return changed;
}

// The upright arrow picture's width serves as the breadth in both directions, as a horizontal bar
// uses the same pictures turned. Without that picture the breadth is 17; the length asked for is
// 100 either way.
wxSize ScrollBar::DoGetBestSize() const {
    const wxBitmap& arrow = Entry(m_Arrows, Normal);
    const int breadth = arrow.IsOk() ? arrow.GetWidth() : 17;
    const wxSize best = IsVertical() ? wxSize(breadth, 100) : wxSize(100, breadth);
    CacheBestSize(best);
    return best;
}

int ScrollBar::Length(const wxSize& client) const {
    return IsVertical() ? client.y : client.x;
}

int ScrollBar::Breadth(const wxSize& client) const {
    return IsVertical() ? client.x : client.y;
}

int ScrollBar::ThumbStart() const {
    return IsVertical() ? m_ThumbRect.y : m_ThumbRect.x;
}

void ScrollBar::SetThumbStart(int start) {
    if (IsVertical())
        m_ThumbRect.y = start;
    else
        m_ThumbRect.x = start;
}

// The arrows are squares as wide as the bar, and the thumb takes the share of the track between
// them that thumb size has of the range, but at least MinThumbLength. A vertical bar of 17 x 200
// with range 100 and thumb size 20 has a track of 200 - 34 = 166 and a thumb of 33 pixels if the
// minimum is no larger. The client size passed must be the current one, since the helpers called
// at the end read it again themselves.
void ScrollBar::ComputeLayout(const wxSize& client) {
    const int length = Length(client), b = Breadth(client);
    m_FirstArrow = wxRect(0, 0, b, b);
    m_SecondArrow = IsVertical() ? wxRect(0, length - b, b, b) : wxRect(length - b, 0, b, b);
    const int thumbLength = std::max(
        MinThumbLength, static_cast<int>(static_cast<double>(length - 2 * b) * m_ThumbSize / m_Range));
    // The thumb's length has to be stored before its start is worked out, because FreeTrack and
    // ClampThumb read it from m_ThumbRect.
    if (IsVertical()) {
        m_ThumbRect.width = b;
        m_ThumbRect.height = thumbLength;
    } else {
        m_ThumbRect.width = thumbLength;
        m_ThumbRect.height = b;
    }
    // During a drag the thumb stays where the pointer put it; otherwise it shows the position, also
    // after the bar was resized.
    SetThumbStart(ClampThumb(m_DragMode == ThumbDrag ? ThumbStart() : PositionToPixel(m_Position)));
}

// The number of pixels the thumb can travel: 200 - 34 - 33 = 133 in the example of ComputeLayout.
// On a bar too short for arrows and thumb it is zero or negative, which the two conversions check
// before they divide.
int ScrollBar::FreeTrack() const {
    const wxSize client = GetClientSize();
    const int thumbLength = IsVertical() ? m_ThumbRect.height : m_ThumbRect.width;
    return Length(client) - 2 * Breadth(client) - thumbLength;
}

// Keeps the thumb between the arrows: in the same example its start lies from 17 to 200 - 33 - 17
// = 150.
int ScrollBar::ClampThumb(int start) const {
    const wxSize client = GetClientSize();
    const int b = Breadth(client);
    if (start < b)
        return b;
    const int thumbLength = IsVertical() ? m_ThumbRect.height : m_ThumbRect.width;
    return std::min(start, Length(client) - thumbLength - b);
}

int ScrollBar::PositionToPixel(int position) const {
    const int b = Breadth(GetClientSize());
    const int free = FreeTrack(), positions = m_Range - m_ThumbSize;
    // A thumb that fills the track, or a track the thumb cannot move on, stays at the start.
    if (free <= 0 || positions <= 0)
        return b;
    // The free pixels are spread over range minus thumb size. With 133 free pixels and 100 - 20 =
    // 80 positions, position 40 gives 17 + 66.5, cut to pixel 83.
    return static_cast<int>(b + static_cast<double>(position) * free / positions);
}

int ScrollBar::PixelToPosition(int pixel) const {
    const int b = Breadth(GetClientSize());
    const int free = FreeTrack(), positions = m_Range - m_ThumbSize;
    if (free <= 0 || positions <= 0)
        return 0;
    // Adding one half rounds to the nearest position and makes up for the pixel cut off by
    // PositionToPixel: pixel 83 gives 39.7 + 0.5, so 40 again, where plain truncation would give
    // 39.
    return static_cast<int>(static_cast<double>(positions) * (pixel - b) / free + 0.5);
}

// The event is processed at once, so the owner's handler has run when this returns. LineUp,
// LineDown and EndPress therefore store the new position before they send it.
void ScrollBar::Send(wxEventType type, int position) {
    wxScrollEvent event(type, GetId(), position, IsVertical() ? wxVERTICAL : wxHORIZONTAL);
    GetEventHandler()->ProcessEvent(event);
}

void ScrollBar::LineUp() {
    // At the start nothing moves and no event is sent, so a held arrow falls silent there.
    if (m_Position < 1)
        return;
    SetThumbPosition(m_Position - 1);
    Refresh(false, &m_FirstArrow);
    Send(wxEVT_SCROLL_LINEUP, m_Position);
}

void ScrollBar::LineDown() {
    if (m_Position >= m_Range - 1)
        return;
    SetThumbPosition(m_Position + 1);
    Refresh(false, &m_SecondArrow);
    Send(wxEVT_SCROLL_LINEDOWN, m_Position);
}

void ScrollBar::Render(wxDC& dc) {
    const wxSize client = GetClientSize();
    // No size event is handled here, so this call is what brings the rectangles up to date after a
    // resize.
    ComputeLayout(client);
    const wxColour background = GetBackgroundColour();
    dc.SetBackground(wxBrush(background, wxBRUSHSTYLE_SOLID));
    dc.SetBrush(wxBrush(background, wxBRUSHSTYLE_SOLID));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.Clear();
    const bool horizontal = !IsVertical();

    // The arrows: the up arrow and its vertical flip, turned counter-clockwise on a horizontal bar.
    const wxBitmap first =
        Turned(Entry(m_Arrows, m_DragMode == FirstArrowHeld ? Active : m_State), false, horizontal);
    const wxBitmap second =
        Turned(Entry(m_Arrows, m_DragMode == SecondArrowHeld ? Active : m_State), true, horizontal);
    Utils::DrawBitmapCentred(dc, first, m_FirstArrow);
    Utils::DrawBitmapCentred(dc, second, m_SecondArrow);

    // The thumb: an end, a tiled middle strip and the end flipped, overlapping by one pixel.
    const int state = m_DragMode == ThumbDrag ? Active : m_State;
    const wxBitmap end = Turned(Entry(m_ThumbEnds, state), false, horizontal);
    const wxBitmap end2 = Turned(Entry(m_ThumbEnds, state), true, horizontal);
    const wxBitmap centre = Turned(Entry(m_ThumbCentres, state), false, horizontal);
    if (!end.IsOk() || !end2.IsOk())
        return;
    const wxRect& t = m_ThumbRect;
    wxRect part1, part2, part3;
    wxSize strip;
    // With end pictures 5 pixels high and a thumb of 33 at y 83, the middle is 33 - 10 = 23 high
    // and starts at 87, on the first end's last row; the flipped end starts at 109, on the last
    // row of the middle.
    if (!horizontal) {
        part1 = wxRect(t.x, t.y, t.width, end.GetHeight());
        const int v = t.height - end2.GetHeight() - end.GetHeight();
        part2 = wxRect(t.x, t.y + end.GetHeight() - 1, t.width, v);
        part3 = wxRect(t.x, part2.y + v - 1, t.width, end2.GetHeight());
        strip = wxSize(centre.IsOk() ? centre.GetWidth() : 0, v);
    } else {
        part1 = wxRect(t.x, t.y, end.GetWidth(), t.height);
        const int u = t.width - end2.GetWidth() - end.GetWidth();
        part2 = wxRect(t.x + end.GetWidth() - 1, t.y, u, t.height);
        part3 = wxRect(part2.x + u - 1, t.y, end2.GetWidth(), t.height);
        strip = wxSize(u, centre.IsOk() ? centre.GetHeight() : 0);
    }
    Utils::DrawBitmapCentred(dc, end, part1);
    // Nothing is left for the middle when the two ends fill the thumb or the centre picture is
    // absent; a bitmap of zero or negative size must not be created.
    if (strip.x > 0 && strip.y > 0) {
        wxBitmap middle(strip.x, strip.y, -1);
        {
            wxMemoryDC memory(middle);
            memory.SetBackground(wxBrush(background, wxBRUSHSTYLE_SOLID));
            memory.Clear();
            Utils::TileBitmap(memory, centre, wxRect(strip));
            memory.SelectObject(wxNullBitmap);
        }
        Utils::DrawBitmapCentred(dc, middle, part2);
    }
    Utils::DrawBitmapCentred(dc, end2, part3);
}

void ScrollBar::OnPaint(wxPaintEvent&) {
    // The paint DC is created before the size is tested, because a paint handler has to create one
    // even when it draws nothing.
    wxPaintDC dc(this);
    PrepareDC(dc);
    const wxSize client = GetClientSize();
    if (client.x <= 0 || client.y <= 0)
        return;
    wxBitmap buffer(client.x, client.y, -1);
    {
        wxMemoryDC memory(buffer);
        Render(memory);
        // The bitmap is taken out of the memory DC before it is drawn, as it should not be the
        // source while still selected there.
        memory.SelectObject(wxNullBitmap);
    }
    dc.DrawBitmap(buffer, 0, 0, true);
}

void ScrollBar::OnEraseBackground(wxEraseEvent&) {
    // Painted whole by the paint handler: nothing to erase, no flicker.
}

// m_Captured records that a press is under way, apart from what the toolkit holds. Comparing both
// keeps captures and releases paired, since wxWidgets asserts on a release without a capture.
void ScrollBar::SetCaptured(bool captured) {
    if (captured == m_Captured)
        return;
    if (captured) {
        if (!HasCapture())
            CaptureMouse();
    } else if (HasCapture()) {
        ReleaseMouse();
    }
    m_Captured = captured;
}

void ScrollBar::Step() {
    if (m_DragMode == SecondArrowHeld)
        LineDown();
    else if (m_DragMode == FirstArrowHeld)
        LineUp();
}

void ScrollBar::OnLeftDown(wxMouseEvent& event) {
    SetFocus();
    if (m_Captured) {
        Refresh(true, nullptr);
        event.Skip();
        return;
    }
    const wxPoint at = event.GetPosition();
    // The thumb is tested first, so it wins where it overlaps an arrow on a very short bar. A
    // press on the bare track matches none of the three and starts nothing.
    if (m_ThumbRect.Contains(at)) {
        SetCaptured(true);
        m_DragMode = ThumbDrag;
        // Where the thumb was gripped is remembered, so that it does not jump to put its corner
        // under the pointer at the first motion.
        m_DragOffset = at - m_ThumbRect.GetPosition();
    } else if (m_FirstArrow.Contains(at)) {
        m_DragMode = FirstArrowHeld;
        m_RepeatActive = true;
    } else if (m_SecondArrow.Contains(at)) {
        m_DragMode = SecondArrowHeld;
        m_RepeatActive = true;
    }
    if (m_DragMode == FirstArrowHeld || m_DragMode == SecondArrowHeld) {
        if (m_Timer.IsRunning())
            m_Timer.Stop();
        SetCaptured(true);
        // The press itself steps once. The pacing starts after that, so time spent in the owner's
        // handler is not taken off the delay before the first repeat.
        Step();
        m_Repeat.Start();
        m_Timer.StartOnce(RepeatPacing::FirstDelayMs);
    }
    event.Skip();
}

void ScrollBar::OnMotion(wxMouseEvent& event) {
    event.Skip();
    if (!m_Captured)
        return;
    const wxPoint at = event.GetPosition();
    if (m_DragMode == ThumbDrag) {
        Refresh(false, &m_ThumbRect);
        const int before = PixelToPosition(ThumbStart());
        SetThumbStart(ClampThumb(IsVertical() ? at.y - m_DragOffset.y : at.x - m_DragOffset.x));
        const int after = PixelToPosition(ThumbStart());
        // Motion that stays within one position sends nothing. The event carries the position
        // under the thumb, while m_Position keeps its old value until EndPress.
        if (after == before)
            return;
        Send(wxEVT_SCROLL_THUMBTRACK, after);
        Refresh(false, &m_ThumbRect);
    } else if (m_DragMode == FirstArrowHeld) {
        // Leaving the held arrow only pauses the stepping: press and timer go on, and coming back
        // over the arrow resumes it.
        m_RepeatActive = m_FirstArrow.Contains(at);
    } else if (m_DragMode == SecondArrowHeld) {
        m_RepeatActive = m_SecondArrow.Contains(at);
    }
}

// Reads m_DragMode to know what is ending, so callers reset it only afterwards. A drag sends a
// thumb release and then the change; a held arrow sends the change alone.
void ScrollBar::EndPress() {
    if (m_Timer.IsRunning())
        m_Timer.Stop();
    m_Repeat.Stop();
    if (m_DragMode == ThumbDrag) {
        // The thumb snaps to the pixel of its position: in the earlier example, dropped at 84 it
        // gives position 40 and goes back to 83.
        SetThumbPosition(PixelToPosition(ThumbStart()));
        Send(wxEVT_SCROLL_THUMBRELEASE, m_Position);
    } else if (m_DragMode == SecondArrowHeld) {
        Refresh(false, &m_SecondArrow);
    } else if (m_DragMode == FirstArrowHeld) {
        Refresh(false, &m_FirstArrow);
    }
    Send(wxEVT_SCROLL_CHANGED, m_Position);
}

void ScrollBar::OnLeftUp(wxMouseEvent& event) {
    if (m_Captured) {
        EndPress();
        SetCaptured(false);
        m_DragMode = NoDrag;
        m_RepeatActive = false;
        Refresh(true, nullptr);
    }
    event.Skip();
}

void ScrollBar::OnCaptureLost(wxMouseCaptureLostEvent&) {
    // Another window took the mouse: the press ends here, as at a release, so that the owner hears of
    // its end and no repeat goes on.
    if (!m_Captured)
        return;
    // Cleared directly and not through SetCaptured, as the capture is already gone and there is
    // nothing to release.
    m_Captured = false;
    EndPress();
    m_DragMode = NoDrag;
    m_RepeatActive = false;
    Refresh(true, nullptr);
}

void ScrollBar::OnTimer(wxTimerEvent&) {
    // Tick must stand first: it moves the due time on even while the pointer is off the arrow.
    // Were it skipped then, the step would stay due and the timer below would fire every
    // millisecond.
    if (m_Repeat.Tick() && m_RepeatActive)
        Step();
    // Each shot arms the next, so the timer ends by itself once the pacing is stopped. The wait is
    // at least 1 ms, also when the next step is already due.
    if (m_Repeat.IsRunning())
        m_Timer.StartOnce(std::max(1, m_Repeat.NextTickMs()));
}

void ScrollBar::OnSysColourChanged(wxSysColourChangedEvent&) {
    if (GetParent() != nullptr)
        SetBackgroundColour(GetParent()->GetBackgroundColour());
}

void ScrollBar::OnKeyDown(wxKeyEvent& event) {
    switch (event.GetKeyCode()) {
    case WXK_TAB:
        if (GetParent() != nullptr) {
            wxNavigationKeyEvent navigation;
            navigation.SetFromTab(true);
            navigation.SetDirection(!event.ShiftDown());
            navigation.SetEventObject(this);
            // The navigation event is queued, so the focus moves only after this key handler has
            // returned.
            GetParent()->GetEventHandler()->AddPendingEvent(navigation);
        }
        break;
    case WXK_LEFT:
    case WXK_UP:
        LineUp();
        break;
    case WXK_RIGHT:
    case WXK_DOWN:
        LineDown();
        break;
    default:
        break;
    }
}

// A held arrow key sends a line event for each step and this one event at its release, as the end
// of a mouse press does. The key is not looked at, so the release of any key reports the current
// position.
void ScrollBar::OnKeyUp(wxKeyEvent&) {
    Send(wxEVT_SCROLL_CHANGED, m_Position);
}

} // namespace VantelGUIFramework::Basics
