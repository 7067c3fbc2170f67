/*
 * Paints a push button from bitmaps and turns the user's input into a wxEVT_BUTTON. Create
 * connects the handlers and gives PushInput a callback that runs Click. Each paint works out the
 * look afresh from the enabled state, the pointer's place and the bitmaps, so the setters need
 * only store their value and ask for a repaint. DoGetBestSize measures the normal bitmap and the
 * label by the same label switch that drawing uses.
 */
#include "Controls/Button.h"

#include "Controls/ControlDrawing.h"

#include <algorithm>

#include <wx/brush.h>
#include <wx/button.h>
#include <wx/dc.h>
#include <wx/pen.h>
#include <wx/utils.h>

namespace VantelGUIFramework::Basics {

wxIMPLEMENT_DYNAMIC_CLASS(Button, wxControl);

Button::Button() = default;

Button::Button(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& position, const wxSize& size,
               long style, const wxValidator& validator, const wxString& name) {
    Create(parent, id, label, position, size, style, validator, name);
}

Button::~Button() {
    Disconnect(wxID_ANY, wxEVT_PAINT, wxPaintEventHandler(Button::OnPaint));
    Disconnect(wxID_ANY, wxEVT_SET_FOCUS, wxFocusEventHandler(Button::OnSetFocus));
    // The callback inside holds this button, so it is dropped while the button's own members still
    // stand.
    m_Input.reset();
}

bool Button::Create(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& position,
                    const wxSize& size, long style, const wxValidator& validator, const wxString& name) {
    // Painted whole by the paint handler: the toolkit must not erase first.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    const bool created = wxControl::Create(parent, id, position, size, style | wxBORDER_NONE, validator, name);
    wxControl::SetLabel(label);
    m_ShowLabel = false;
    m_ShowFocusFrame = false;
    SetCursor(wxCursor(wxCURSOR_HAND));
    // Parts of the size left at default come from DoGetBestSize. With no normal bitmap set yet,
    // that is the push-button fallback; setting one later drops the cached best size but does not
    // itself resize the window.
    if (created)
        SetInitialSize(size);
    Connect(wxID_ANY, wxEVT_PAINT, wxPaintEventHandler(Button::OnPaint));
    Connect(wxID_ANY, wxEVT_SET_FOCUS, wxFocusEventHandler(Button::OnSetFocus));
    m_Input = std::make_unique<PushInput>(*this, [this] { Click(); });
    return created;
}

void Button::SetNormalBitmap(const wxBitmap& bitmap) {
    // The getter returns a reference to this member, so a caller may hand the same object back;
    // only the copy is skipped then.
    if (&bitmap != &m_Normal)
        m_Normal = bitmap;
    UpdateAppearance();
}

void Button::SetHoverBitmap(const wxBitmap& bitmap) {
    if (&bitmap != &m_Hover)
        m_Hover = bitmap;
    UpdateAppearance();
}

void Button::SetDisabledBitmap(const wxBitmap& bitmap) {
    if (&bitmap != &m_Disabled)
        m_Disabled = bitmap;
    UpdateAppearance();
}

void Button::SetLabel(const wxString& label) {
    Freeze();
    wxControl::SetLabel(label);
    Refresh(true, nullptr);
    Thaw();
}

bool Button::Enable(bool enable) {
    Freeze();
    const bool changed = wxWindow::Enable(enable);
    Refresh(true, nullptr);
    Thaw();
    return changed;
}

void Button::ShowLabel(bool show) {
    m_ShowLabel = show;
    Refresh(true, nullptr);
}

void Button::UpdateAppearance() {
    InvalidateBestSize();
    Refresh(true, nullptr);
}

void Button::DrawFocusFrame(wxDC& dc, const wxRect& rect) {
    if (m_ShowFocusFrame)
        DrawDottedFocusFrame(dc, rect);
}

bool Button::IsPointerInside() const {
    return GetClientRect().Contains(ScreenToClient(wxGetMousePosition()));
}

void Button::Render(wxDC& dc, bool pointerInside) {
    const wxSize client = GetClientSize();
    const int W = client.x, H = client.y;
    const wxColour parentColour = GetParent() != nullptr ? GetParent()->GetBackgroundColour() : GetBackgroundColour();

    const wxBitmap* picture = &m_Normal;
    // A state without art of its own falls back to the normal picture, and a disabled button
    // ignores the pointer.
    if (!IsEnabled()) {
        if (m_Disabled.IsOk())
            picture = &m_Disabled;
    } else if (pointerInside && m_Hover.IsOk()) {
        picture = &m_Hover;
    }

    if (!picture->IsOk()) {
        // No art was given: a red box.
        dc.SetBackground(*wxRED_BRUSH);
        dc.Clear();
        return;
    }
    // The parent's colour over the whole face (an outline drawn with the fill would leave blended
    // corners on an anti-aliasing device context), then the parent's background when it has one.
    dc.SetBackground(wxBrush(parentColour, wxBRUSHSTYLE_SOLID));
    dc.Clear();
    DrawParentBackground(*this, dc);

    wxCoord textW = 0, textH = 0;
    const wxString label = GetLabel();
    if (m_ShowLabel) {
        dc.SetFont(GetFont());
        dc.GetTextExtent(label, &textW, &textH);
    }
    // Picture and label are centred as one block. With H = 60, a picture 32 high and a label 14
    // high, y is 7 and the label starts at 39; with the label hidden, textH stays 0 and y is 14.
    const int y = (H - textH - picture->GetHeight()) / 2;
    dc.DrawBitmap(*picture, (W - picture->GetWidth()) / 2, y, true);
    if (m_ShowLabel) {
        dc.SetTextForeground(GetForegroundColour());
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        dc.DrawText(label, (W - textW) / 2, y + picture->GetHeight());
    }
}

void Button::OnPaint(wxPaintEvent&) {
    PaintBuffered(*this, [this](wxDC& dc) {
        // The focus frame has to come after Render, which clears the whole face.
        Render(dc, IsPointerInside());
        if (wxWindow::FindFocus() == this)
            DrawFocusFrame(dc, GetClientRect());
    });
}

wxSize Button::DoGetBestSize() const {
    int textW = 0, textH = 0;
    if (m_ShowLabel || !m_Normal.IsOk())
        GetTextExtent(GetLabel(), &textW, &textH);
    if (m_Normal.IsOk()) {
        // The label widens the button only when it is wider than the picture, but its height is
        // added in full: a 32 x 32 picture with a 50 x 14 label gives 50 x 46.
        wxSize best = m_Normal.GetSize();
        if (m_ShowLabel)
            best = wxSize(std::max(best.x, textW), best.y + textH);
        CacheBestSize(best);
        return best;
    }
    // Without a picture, the size of a toolkit push button with this label.
    wxSize best = wxButton::GetDefaultSize(const_cast<Button*>(this));
    // Each dimension grows only if needed: a 100 x 15 label asks for at least 116 x 23.
    best.IncTo(wxSize(textW + 16, textH + 8));
    return best;
}

void Button::OnSetFocus(wxFocusEvent&) {
    // Consumed: no other handler sees the button take the focus.
}

void Button::Click() {
    wxCommandEvent event(wxEVT_BUTTON, GetId());
    event.SetEventObject(this);
    // Handlers run before this returns, and an unhandled event travels on to the parent windows.
    HandleWindowEvent(event);
}

} // namespace VantelGUIFramework::Basics
