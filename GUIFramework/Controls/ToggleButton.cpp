#include "Controls/ToggleButton.h"

#include "Background/BitmapUtils.h"
#include "Controls/ControlDrawing.h"

#include <algorithm>

#include <wx/brush.h>
#include <wx/button.h>
#include <wx/dc.h>
#include <wx/tglbtn.h>
#include <wx/utils.h>

namespace VantelGUIFramework::Basics {

wxIMPLEMENT_DYNAMIC_CLASS(ToggleButton, wxControl);

ToggleButton::ToggleButton() = default;

ToggleButton::ToggleButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& position,
                           const wxSize& size, long style, const wxValidator& validator,
                           const wxString& name) {
    Create(parent, id, label, position, size, style, validator, name);
}

ToggleButton::~ToggleButton() {
    Disconnect(wxID_ANY, wxEVT_PAINT, wxPaintEventHandler(ToggleButton::OnPaint));
    Disconnect(wxID_ANY, wxEVT_ENTER_WINDOW, wxMouseEventHandler(ToggleButton::OnEnterLeave));
    Disconnect(wxID_ANY, wxEVT_LEAVE_WINDOW, wxMouseEventHandler(ToggleButton::OnEnterLeave));
    m_Input.reset();
}

bool ToggleButton::Create(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& position,
                          const wxSize& size, long style, const wxValidator& validator,
                          const wxString& name) {
    // Painted whole by the paint handler: the toolkit must not erase first.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    const bool created =
        wxControl::Create(parent, id, position, size, style | wxBORDER_NONE, validator, name);
    wxControl::SetLabel(label);
    m_ShowLabel = false;
    m_ShowFocusFrame = false;
    SetCursor(wxCursor(wxCURSOR_HAND));
    if (created)
        SetInitialSize(size);
    Connect(wxID_ANY, wxEVT_PAINT, wxPaintEventHandler(ToggleButton::OnPaint));
    // A native button repaints as the pointer crosses its border, so the hover picture comes and goes.
    Connect(wxID_ANY, wxEVT_ENTER_WINDOW, wxMouseEventHandler(ToggleButton::OnEnterLeave));
    Connect(wxID_ANY, wxEVT_LEAVE_WINDOW, wxMouseEventHandler(ToggleButton::OnEnterLeave));
    m_Input = std::make_unique<PushInput>(*this, [this] { Click(); });
    return created;
}

void ToggleButton::SetBitmap(const wxBitmap& icon) {
    // The backgrounds at their own size, whatever the icon's.
    wxBitmap normal = wxArtProvider::GetBitmap("wxART_BTNBACKGROUNDN", wxART_OTHER, wxDefaultSize);
    wxBitmap hover = wxArtProvider::GetBitmap("wxART_BTNBACKGROUNDH", wxART_OTHER, wxDefaultSize);
    wxBitmap selected = wxArtProvider::GetBitmap("wxART_BTNBACKGROUNDS", wxART_OTHER, wxDefaultSize);
    wxBitmap disabled = wxArtProvider::GetBitmap("wxART_BTNBACKGROUNDD", wxART_OTHER, wxDefaultSize);
    if (!icon.IsOk() || !normal.IsOk() || !hover.IsOk() || !selected.IsOk() || !disabled.IsOk())
        return;
    Utils::DrawBitmapOver(normal, icon);
    Utils::DrawBitmapOver(hover, icon);
    Utils::DrawBitmapOver(selected, icon);
    Utils::BlendBitmap(disabled, icon);
    SetNormalBitmap(normal);
    SetSelectedBitmap(selected);
    SetHoverBitmap(hover);
    SetDisabledBitmap(disabled);
}

void ToggleButton::SetBitmap(const wxArtID& artId) {
    SetBitmap(wxArtProvider::GetBitmap(artId, wxART_OTHER, wxDefaultSize));
}

void ToggleButton::SetNormalBitmap(const wxBitmap& bitmap) {
    if (&bitmap != &m_Normal)
        m_Normal = bitmap;
    UpdateAppearance();
}

void ToggleButton::SetSelectedBitmap(const wxBitmap& bitmap) {
    if (&bitmap != &m_Selected)
        m_Selected = bitmap;
    UpdateAppearance();
}

void ToggleButton::SetHoverBitmap(const wxBitmap& bitmap) {
    if (&bitmap != &m_Hover)
        m_Hover = bitmap;
    UpdateAppearance();
}

void ToggleButton::SetDisabledBitmap(const wxBitmap& bitmap) {
    if (&bitmap != &m_Disabled)
        m_Disabled = bitmap;
    UpdateAppearance();
}

void ToggleButton::SetValue(bool pressed) {
    if (pressed == m_Value)
        return;
    m_Value = pressed;
    Refresh(true, nullptr);
}

void ToggleButton::SetLabel(const wxString& label) {
    Freeze();
    wxControl::SetLabel(label);
    Refresh(true, nullptr);
    Thaw();
}

bool ToggleButton::Enable(bool enable) {
    Freeze();
    const bool changed = wxWindow::Enable(enable);
    Refresh(true, nullptr);
    Thaw();
    return changed;
}

void ToggleButton::ShowLabel(bool show) {
    m_ShowLabel = show;
    Refresh(true, nullptr);
}

void ToggleButton::UpdateAppearance() {
    InvalidateBestSize();
    Refresh(true, nullptr);
}

void ToggleButton::DrawFocusFrame(wxDC& dc, const wxRect& rect) {
    if (m_ShowFocusFrame)
        DrawDottedFocusFrame(dc, rect);
}

bool ToggleButton::IsPointerInside() const {
    return GetClientRect().Contains(ScreenToClient(wxGetMousePosition()));
}

const wxBitmap& ToggleButton::PictureFor(bool pointerInside) const {
    if (!IsEnabled() && m_Disabled.IsOk())
        return m_Disabled;
    // A pressed button keeps its pressed look under the pointer.
    if (pointerInside && m_Hover.IsOk() && !m_Value)
        return m_Hover;
    if (m_Value && m_Selected.IsOk())
        return m_Selected;
    return m_Normal;
}

void ToggleButton::Render(wxDC& dc, bool pointerInside) {
    const wxSize client = GetClientSize();
    const int W = client.x, H = client.y;
    const wxColour parentColour =
        GetParent() != nullptr ? GetParent()->GetBackgroundColour() : GetBackgroundColour();
    const wxBitmap& picture = PictureFor(pointerInside);

    if (!picture.IsOk()) {
        // No art was given: a red box.
        dc.SetBackground(*wxRED_BRUSH);
        dc.Clear();
        return;
    }
    dc.SetBackground(wxBrush(parentColour, wxBRUSHSTYLE_SOLID));
    dc.Clear();
    DrawParentBackground(*this, dc);

    wxCoord textW = 0, textH = 0;
    const wxString label = GetLabel();
    if (m_ShowLabel) {
        dc.SetFont(GetFont());
        dc.GetTextExtent(label, &textW, &textH);
    }
    const int y = (H - textH - picture.GetHeight()) / 2;
    dc.DrawBitmap(picture, (W - picture.GetWidth()) / 2, y, true);
    if (m_ShowLabel) {
        dc.SetTextForeground(GetForegroundColour());
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        dc.DrawText(label, (W - textW) / 2, y + picture.GetHeight());
    }
}

void ToggleButton::OnPaint(wxPaintEvent&) {
    PaintBuffered(*this, [this](wxDC& dc) {
        Render(dc, IsPointerInside());
        if (wxWindow::FindFocus() == this)
            DrawFocusFrame(dc, GetClientRect());
    });
}

void ToggleButton::OnEnterLeave(wxMouseEvent& event) {
    Refresh(true, nullptr);
    event.Skip();
}

wxSize ToggleButton::DoGetBestSize() const {
    int textW = 0, textH = 0;
    if (m_ShowLabel || !m_Normal.IsOk())
        GetTextExtent(GetLabel(), &textW, &textH);
    if (m_Normal.IsOk()) {
        wxSize best = m_Normal.GetSize();
        if (m_ShowLabel)
            best = wxSize(std::max(best.x, textW), best.y + textH);
        CacheBestSize(best);
        return best;
    }
    // Without a picture, the size of a toolkit toggle button with this label.
    wxSize best = wxButton::GetDefaultSize(const_cast<ToggleButton*>(this));
    best.IncTo(wxSize(textW + 16, textH + 8));
    return best;
}

void ToggleButton::Click() {
    m_Value = !m_Value;
    Refresh(true, nullptr);
    wxCommandEvent event(wxEVT_TOGGLEBUTTON, GetId());
    event.SetEventObject(this);
    event.SetInt(m_Value ? 1 : 0);
    HandleWindowEvent(event);
}

} // namespace VantelGUIFramework::Basics
