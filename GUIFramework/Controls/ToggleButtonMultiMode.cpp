#include "Controls/ToggleButtonMultiMode.h"

#include "Background/BitmapUtils.h"
#include "Background/LayoutUtils.h"
#include "Controls/Button.h"
#include "Controls/ToggleButton.h"
#include "Controls/ToggleButtonMultiModeVListBox.h"

#include <wx/artprov.h>
#include <wx/sizer.h>
#include <wx/tglbtn.h>
#include <wx/tooltip.h>

namespace VantelGUIFramework::Advanced {

wxIMPLEMENT_DYNAMIC_CLASS(ToggleButtonMultiMode, wxControl);

namespace {

wxBitmap Art(const char* id) {
    return wxArtProvider::GetBitmap(id, wxART_OTHER, wxDefaultSize);
}

// A child's best size as the sizer sees it: the cached one when complete.
wxSize ChildBestSize(const wxWindow* child) {
    return child != nullptr ? child->GetBestSize() : wxSize(0, 0);
}

} // namespace

ToggleButtonMultiModePopup::ToggleButtonMultiModePopup(ToggleButtonMultiMode* owner)
    : Basics::PopupWin(owner, wxBORDER_NONE), m_Owner(owner) {}

bool ToggleButtonMultiModePopup::ProcessLeftDown(wxMouseEvent& event) {
    auto* received = dynamic_cast<wxWindow*>(event.GetEventObject());
    if (received == nullptr)
        received = this;
    if (received->wxWindow::HitTest(event.GetPosition()) != wxHT_WINDOW_OUTSIDE)
        return false;
    const wxPoint screen = received->ClientToScreen(event.GetPosition());
    wxWindow* under = wxFindWindowAtPoint(screen);
    if (m_Owner == nullptr || under == nullptr || under != m_Owner->GetDropDownButton())
        return false;
    DismissAndNotify();
    return true;
}

ToggleButtonMultiMode::ToggleButtonMultiMode(wxWindow* parent, wxWindowID id, const wxBitmap& icon,
                                             const wxString& text, const wxString& toolTip,
                                             const wxPoint& position, const wxSize& size, long style,
                                             const wxValidator& validator, const wxString& name) {
    Create(parent, id, icon, text, toolTip, position, size, style, validator, name);
}

ToggleButtonMultiMode::~ToggleButtonMultiMode() {
    DisconnectHandlers();
    if (m_Popup != nullptr)
        m_Popup->ForgetOwner();
    m_ToolTips.clear();
    m_NormalBackground = m_HoverBackground = m_SelectedBackground = m_DisabledBackground = wxNullBitmap;
}

bool ToggleButtonMultiMode::Create(wxWindow* parent, wxWindowID id, const wxBitmap& icon,
                                   const wxString& text, const wxString& toolTip, const wxPoint& position,
                                   const wxSize& size, long, const wxValidator& validator,
                                   const wxString& name) {
    m_DropDownFollowsEnable = true;
    m_PressOnSelect = false;
    m_DropDown = new Basics::Button;
    m_Toggle = new Basics::ToggleButton;

    const bool created = wxControl::Create(parent, id, position, size, wxBORDER_NONE, validator, name);
    const bool toggleCreated = created && m_Toggle->Create(this, wxID_ANY, text, wxDefaultPosition,
                                                           wxDefaultSize, 0, wxDefaultValidator, "check");
    // The label is never drawn (the button's label switch stays off).
    const bool dropDownCreated =
        created && m_DropDown->Create(this, wxID_ANY, text + "+", wxDefaultPosition, wxDefaultSize, 0,
                                      wxDefaultValidator, "Button");
    if (!created || !toggleCreated || !dropDownCreated) {
        // Windows that were never created are not in the toolkit's tree: nobody else deletes them.
        if (!toggleCreated)
            delete m_Toggle;
        if (!dropDownCreated)
            delete m_DropDown;
        m_Toggle = nullptr;
        m_DropDown = nullptr;
        return false;
    }

    m_Popup = new ToggleButtonMultiModePopup(this);
    m_List = new ToggleButtonMultiModeVListBox(m_Popup);
    SetBackgroundColour(*wxBLACK);

    m_NormalBackground = Art("wxART_BTNBACKGROUNDN");
    m_HoverBackground = Art("wxART_BTNBACKGROUNDH");
    m_SelectedBackground = Art("wxART_BTNBACKGROUNDS");
    m_DisabledBackground = Art("wxART_BTNBACKGROUNDD");
    m_List->SetLayoutDirection(GetLayoutDirection());
    m_List->SetBackgroundBitmaps(m_NormalBackground, m_HoverBackground, m_SelectedBackground,
                                 m_DisabledBackground);
    m_List->SetFont(
        wxFont(8, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, wxEmptyString));
    m_DropDown->SetNormalBitmap(Art("wxART_MULTIMODEDROPDOWNN"));
    m_DropDown->SetHoverBitmap(Art("wxART_MULTIMODEDROPDOWNH"));
    SelectMode(AddMode(text, icon, toolTip));

    auto* popupSizer = new wxBoxSizer(wxVERTICAL);
    popupSizer->Add(m_List, 1, wxEXPAND | wxALL, 0);
    m_Popup->SetSizer(popupSizer);
    m_Popup->Hide();
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_Toggle, 0, wxALL, 0);
    sizer->Add(m_DropDown, 0, wxALL, 0);
    SetSizer(sizer);

    Connect(wxID_ANY, wxEVT_SIZE, wxSizeEventHandler(ToggleButtonMultiMode::OnSize));
    Connect(wxID_ANY, wxEVT_TOGGLEBUTTON, wxCommandEventHandler(ToggleButtonMultiMode::OnToggle));
    m_DropDown->Connect(wxID_ANY, wxEVT_LEFT_DOWN,
                        wxMouseEventHandler(ToggleButtonMultiMode::OnDropDownLeftDown), nullptr, this);
    m_List->Connect(wxID_ANY, wxEVT_LEFT_UP, wxMouseEventHandler(ToggleButtonMultiMode::OnListLeftUp),
                    nullptr, this);
    m_Connected = true;
    return true;
}

void ToggleButtonMultiMode::DisconnectHandlers() {
    if (!m_Connected)
        return;
    m_Connected = false;
    Disconnect(wxID_ANY, wxEVT_SIZE, wxSizeEventHandler(ToggleButtonMultiMode::OnSize));
    Disconnect(wxID_ANY, wxEVT_TOGGLEBUTTON, wxCommandEventHandler(ToggleButtonMultiMode::OnToggle));
    m_DropDown->Disconnect(wxID_ANY, wxEVT_LEFT_DOWN,
                           wxMouseEventHandler(ToggleButtonMultiMode::OnDropDownLeftDown), nullptr, this);
    m_List->Disconnect(wxID_ANY, wxEVT_LEFT_UP, wxMouseEventHandler(ToggleButtonMultiMode::OnListLeftUp),
                       nullptr, this);
}

int ToggleButtonMultiMode::AddMode(const wxString& text, const wxBitmap& icon, const wxString& toolTip) {
    if (m_List == nullptr || !icon.IsOk())
        return -1;
    const int index = m_List->AddItem(text, icon);
    if (index != -1)
        m_ToolTips[index] = toolTip;
    return index;
}

int ToggleButtonMultiMode::AddMode(const wxString& text, const wxBitmap& icon) {
    return AddMode(text, icon, wxEmptyString);
}

int ToggleButtonMultiMode::SelectMode(int index) {
    if (m_List == nullptr || m_Toggle == nullptr)
        return -1;
    const wxBitmap icon = m_List->GetItemBitmap(index);
    if (!icon.IsOk())
        return -1;
    wxBitmap normal = m_NormalBackground, hover = m_HoverBackground, selected = m_SelectedBackground,
             disabled = m_DisabledBackground;
    Utils::DrawBitmapOver(normal, icon);
    Utils::DrawBitmapOver(hover, icon);
    Utils::DrawBitmapOver(selected, icon);
    Utils::BlendBitmap(disabled, icon);
    m_Toggle->SetNormalBitmap(normal);
    m_Toggle->SetSelectedBitmap(selected);
    m_Toggle->SetHoverBitmap(hover);
    m_Toggle->SetDisabledBitmap(disabled);
    m_Toggle->SetLabel(m_List->GetItemText(index));
    const auto tip = m_ToolTips.find(index);
    if (tip != m_ToolTips.end())
        SetToolTip(tip->second);
    m_List->SetSelection(index);
    return index;
}

int ToggleButtonMultiMode::GetSelectedMode() const {
    return m_List != nullptr ? m_List->GetSelection() : -1;
}

bool ToggleButtonMultiMode::GetValue() const {
    return m_Toggle != nullptr && m_Toggle->GetValue();
}

void ToggleButtonMultiMode::SetValue(bool pressed) {
    if (m_Toggle != nullptr)
        m_Toggle->SetValue(pressed);
}

bool ToggleButtonMultiMode::Enable(bool enable) {
    bool done = m_Toggle != nullptr ? m_Toggle->Enable(enable) : true;
    if (m_DropDownFollowsEnable && m_DropDown != nullptr)
        done = m_DropDown->Enable(enable) && done;
    return done;
}

void ToggleButtonMultiMode::DoSetToolTip(wxToolTip* tip) {
    if (m_Toggle != nullptr)
        m_Toggle->SetToolTip(tip);
    else
        wxControl::DoSetToolTip(tip);
}

wxSize ToggleButtonMultiMode::DoGetBestSize() const {
    const wxSize border = GetWindowBorderSize();
    const wxSize dropDown = ChildBestSize(m_DropDown);
    const wxSize toggle = ChildBestSize(m_Toggle);
    return wxSize(border.x + dropDown.x, border.y + dropDown.y + toggle.y);
}

void ToggleButtonMultiMode::OnSize(wxSizeEvent& event) {
    Layout();
    Fit();
    event.Skip();
}

void ToggleButtonMultiMode::OnToggle(wxCommandEvent& event) {
    // The toggle's event goes on to the parent as the control's own.
    event.SetId(GetId());
    event.SetEventObject(this);
    event.Skip();
}

void ToggleButtonMultiMode::OnDropDownLeftDown(wxMouseEvent&) {
    // Not skipped: the strip itself never sees the press and sends no click.
    if (m_Popup->IsShown()) {
        m_Popup->Dismiss();
        return;
    }
    const wxPoint at = m_DropDown->GetPosition();
    const wxRect client = m_DropDown->GetClientRect();
    const wxSize listSize = m_List->GetBestSize();
    const int y = at.y + client.y + client.height;
    const int x = Utils::IsRightToLeftLayout() ? at.x + client.x + listSize.x - 3 : at.x + client.x - 3;
    const wxPoint screen = ClientToScreen(wxPoint(x, y));
    m_Popup->SetSize(screen.x, screen.y, listSize.x, listSize.y, wxSIZE_AUTO);
    m_Popup->Layout();
    m_Popup->Popup();
}

void ToggleButtonMultiMode::OnListLeftUp(wxMouseEvent& event) {
    if (m_List->wxWindow::HitTest(event.GetPosition()) == wxHT_WINDOW_OUTSIDE) {
        event.Skip();
        return;
    }
    const int index = m_List->GetSelection();
    SelectMode(index);
    m_Popup->Dismiss();
    m_DropDown->Refresh();
    if (m_PressOnSelect)
        m_Toggle->SetValue(true);
    event.Skip();

    wxCommandEvent chosen(wxEVT_LISTBOX, GetId());
    chosen.SetEventObject(this);
    chosen.SetInt(index);
    GetEventHandler()->ProcessEvent(chosen);
}

} // namespace VantelGUIFramework::Advanced
