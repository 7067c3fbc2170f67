#include "Controls/ToolButton.h"

#include "Background/BitmapUtils.h"
#include "Controls/ControlDrawing.h"
#include "Controls/ToolButtonVListBox.h"

#include <algorithm>

#include <wx/artprov.h>
#include <wx/brush.h>
#include <wx/sizer.h>

namespace VantelGUIFramework::Advanced {

wxIMPLEMENT_DYNAMIC_CLASS(ToolButton, wxControl);

namespace {
const wxColour StateGrey(128, 128, 128);
const wxColour DisabledGrey(64, 64, 64);

wxBitmap Art(const char* id) {
    return wxArtProvider::GetBitmap(id, wxART_OTHER, wxDefaultSize);
}

wxBitmap Recoloured(const wxBitmap& icon, const wxColour& to) {
    wxBitmap copy = icon;
    Utils::ReplaceColour(copy, StateGrey, to);
    return copy;
}
} // namespace

ToolButton::ToolButton(wxWindow* parent, wxWindowID id, const wxBitmap& icon, const wxString& text,
                       bool arrow, bool directClick, const wxString& toolTip, const wxPoint& position,
                       const wxSize& size, long style, const wxValidator& validator, const wxString& name)
    : m_Arrow(arrow), m_DirectClick(directClick) {
    if (m_Arrow)
        m_ArrowImage = Art("wxART_ARROWDOWND");
    Create(parent, id, icon, text, toolTip, position, size, style, validator, name);
}

ToolButton::~ToolButton() {
    if (m_Connected) {
        m_List->Disconnect(wxID_ANY, wxEVT_LEFT_UP, wxMouseEventHandler(ToolButton::OnListLeftUp), nullptr,
                           this);
        Disconnect(wxID_ANY, wxEVT_LEFT_DOWN, wxMouseEventHandler(ToolButton::OnLeftDown), nullptr, this);
    }
    m_ToolTips.clear();
    m_ArrowImage = wxNullBitmap;
}

bool ToolButton::Create(wxWindow* parent, wxWindowID id, const wxBitmap& icon, const wxString& text,
                        const wxString& toolTip, const wxPoint& position, const wxSize& size, long style,
                        const wxValidator& validator, const wxString& name) {
    const bool created = Button::Create(parent, id, text, position, size, style, validator, name);
    if (!created)
        return false;
    m_Popup = new Basics::PopupWin(this, wxBORDER_NONE);
    m_List = new ToolButtonVListBox(m_Popup);
    m_List->SetLayoutDirection(GetLayoutDirection());
    // The icon's grey turns white under the pointer and when selected.
    m_List->SetColours(wxColour(85, 85, 85), *wxWHITE, *wxWHITE, true);
    m_List->SetFont(
        wxFont(8, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, wxEmptyString));
    SelectItem(AddItem(text, icon, toolTip));
    auto* popupSizer = new wxBoxSizer(wxVERTICAL);
    popupSizer->Add(m_List, 1, wxEXPAND | wxALL, 0);
    m_Popup->SetSizer(popupSizer);
    m_Popup->Hide();

    m_List->Connect(wxID_ANY, wxEVT_LEFT_UP, wxMouseEventHandler(ToolButton::OnListLeftUp), nullptr, this);
    // Connected after the button's own press handling, so it runs first and keeps the press from it.
    Connect(wxID_ANY, wxEVT_LEFT_DOWN, wxMouseEventHandler(ToolButton::OnLeftDown), nullptr, this);
    m_Connected = true;
    return created;
}

int ToolButton::AddItem(const wxString& text, const wxBitmap& icon, const wxString& toolTip) {
    if (m_List == nullptr || !icon.IsOk())
        return -1;
    const int index = m_List->AddItem(text, icon);
    if (index != -1)
        m_ToolTips[index] = toolTip;
    return index;
}

int ToolButton::SelectItem(int index) {
    if (m_List == nullptr)
        return -1;
    const wxBitmap icon = m_List->GetItemBitmap(index);
    if (!icon.IsOk())
        return -1;
    SetNormalBitmap(icon);
    SetLabel(m_List->GetItemText(index));
    SetDisabledBitmap(Recoloured(icon, DisabledGrey));
    SetHoverBitmap(Recoloured(icon, *wxWHITE));
    const auto tip = m_ToolTips.find(index);
    if (tip != m_ToolTips.end())
        SetToolTip(tip->second);
    m_List->SetSelection(index);
    return index;
}

int ToolButton::GetSelection() const {
    return m_List != nullptr ? m_List->GetSelection() : -1;
}

bool ToolButton::IsPopupShown() const {
    return m_Popup != nullptr && m_Popup->IsShown();
}

void ToolButton::Render(wxDC& dc, bool pointerInside) {
    const wxSize client = GetClientSize();
    const bool popupShown = IsPopupShown();
    wxBitmap picture = GetNormalBitmap();
    if (!IsEnabled() && GetDisabledBitmap().IsOk())
        picture = GetDisabledBitmap();
    else if (pointerInside && GetHoverBitmap().IsOk() && m_DirectClick && !popupShown)
        picture = GetHoverBitmap();

    if (!picture.IsOk()) {
        // No art was given: a red box.
        dc.SetBackground(*wxRED_BRUSH);
        dc.Clear();
        return;
    }
    const wxColour parentColour =
        GetParent() != nullptr ? GetParent()->GetBackgroundColour() : GetBackgroundColour();
    dc.SetBackground(wxBrush(parentColour, wxBRUSHSTYLE_SOLID));
    dc.Clear();
    Basics::DrawParentBackground(*this, dc);

    wxCoord textW = 0, textH = 0;
    if (IsLabelShown()) {
        dc.SetFont(GetFont());
        dc.GetTextExtent(GetLabel(), &textW, &textH);
    }
    dc.DrawBitmap(picture, 0, 0, true);
    if (IsLabelShown()) {
        dc.SetTextForeground(GetForegroundColour());
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        dc.DrawText(GetLabel(), (client.x - textW) / 2, picture.GetHeight());
    }
    if (m_Arrow && m_ArrowImage.IsOk()) {
        wxBitmap arrow = m_ArrowImage;
        if (pointerInside && !popupShown) {
            arrow = Art("wxART_ARROWDOWNN");
            Utils::ReplaceColour(arrow, StateGrey, *wxWHITE);
        }
        dc.DrawBitmap(arrow, picture.GetWidth() + 3, 0, false);
    }
}

void ToolButton::OnPaint(wxPaintEvent&) {
    Basics::PaintBuffered(*this, [this](wxDC& dc) {
        Render(dc, IsPointerInside());
        if (wxWindow::FindFocus() == this)
            DrawFocusFrame(dc, GetClientRect());
    });
}

wxSize ToolButton::DoGetBestSize() const {
    wxSize best = Button::DoGetBestSize();
    if (m_Arrow && m_ArrowImage.IsOk()) {
        best.x += m_ArrowImage.GetWidth() + 3;
        best.y = std::max(best.y, m_ArrowImage.GetHeight());
    }
    CacheBestSize(best);
    return best;
}

void ToolButton::PostClick() {
    wxCommandEvent click(wxEVT_BUTTON, GetId());
    click.SetEventObject(this);
    AddPendingEvent(click);
}

void ToolButton::OnLeftDown(wxMouseEvent& event) {
    // Never skipped: the button's own press handling sends no click; the only clicks are posted here.
    const wxPoint at = event.GetPosition();
    const wxBitmap& icon = GetNormalBitmap();
    if (m_DirectClick && icon.IsOk() && at.x < icon.GetWidth() && at.y < icon.GetHeight()) {
        PostClick();
        return;
    }
    if (m_Popup->IsShown()) {
        m_Popup->Dismiss();
        return;
    }
    const wxPoint screen = GetScreenPosition();
    const wxSize best = GetBestSize();
    const wxSize listSize = m_List->GetBestSize();
    m_Popup->SetSize(screen.x, screen.y + best.y + 2, listSize.x, listSize.y, wxSIZE_AUTO);
    m_Popup->Layout();
    m_Popup->Popup();
    Refresh();
}

void ToolButton::OnListLeftUp(wxMouseEvent& event) {
    if (m_List->wxWindow::HitTest(event.GetPosition()) == wxHT_WINDOW_OUTSIDE) {
        event.Skip();
        Update();
        return;
    }
    const int index = m_List->GetSelection();
    SelectItem(index);
    if (m_DirectClick)
        PostClick();
    m_Popup->Dismiss();
    event.Skip();

    wxCommandEvent chosen(wxEVT_LISTBOX, GetId());
    chosen.SetEventObject(this);
    chosen.SetInt(index);
    GetEventHandler()->ProcessEvent(chosen);
}

} // namespace VantelGUIFramework::Advanced
