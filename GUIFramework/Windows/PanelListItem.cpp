#include "Windows/PanelListItem.h"

#include "Windows/PanelList.h"

namespace VantelGUIFramework::Advanced {

wxIMPLEMENT_DYNAMIC_CLASS(PanelListItem, wxPanel);

namespace {
const wxEventType ForwardedTypes[] = {wxEVT_LEFT_DCLICK, wxEVT_LEFT_UP, wxEVT_LEFT_DOWN, wxEVT_MOTION};
}

PanelListItem::PanelListItem(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                             long style, const wxString& name) {
    Create(parent, id, position, size, style, name);
}

PanelListItem::~PanelListItem() {
    if (!m_Created)
        return;
    DisconnectForwarders(this);
    for (const wxWeakRef<wxWindow>& child : m_Children)
        if (child)
            DisconnectForwarders(child.get());
}

bool PanelListItem::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                           long style, const wxString& name) {
    // Created invisible: the list shows the row when it is added.
    Hide();
    if (!wxPanel::Create(parent, id, position, size, style, name))
        return false;
    m_Hover1 = m_Hover2 = m_Selected = false;
    m_Normal = wxColour(38, 38, 38);
    m_HoverColour = wxColour(112, 153, 176);
    m_SelectedColour = wxColour(96, 143, 183);
    UpdateColour();
    ConnectForwarders(this);
    m_Created = true;
    return true;
}

void PanelListItem::SetSelected(bool selected) {
    if (selected == m_Selected)
        return;
    m_Selected = selected;
    UpdateColour();
}

void PanelListItem::SetColours(const wxColour& normal, const wxColour& hover, const wxColour& selected) {
    m_Normal = normal;
    m_HoverColour = hover;
    m_SelectedColour = selected;
    UpdateColour();
}

void PanelListItem::UpdateColour() {
    const wxColour& colour = m_Selected               ? m_SelectedColour
                             : (m_Hover1 || m_Hover2) ? m_HoverColour
                                                      : m_Normal;
    if (colour == GetBackgroundColour())
        return;
    SetBackgroundColour(colour);
    Refresh();
    Update();
}

void PanelListItem::ConnectChild(wxWindow* child) {
    if (child == nullptr)
        return;
    ConnectForwarders(child);
    m_Children.emplace_back(child);
}

PanelList* PanelListItem::GetList() const {
    wxWindow* parent = GetParent();
    if (dynamic_cast<wxPanel*>(parent) == nullptr)
        return nullptr;
    return dynamic_cast<PanelList*>(parent->GetParent());
}

void PanelListItem::OnHover1On(wxMouseEvent& event) {
    m_Hover1 = true;
    UpdateColour();
    event.Skip();
}

void PanelListItem::OnHover1Off(wxMouseEvent& event) {
    m_Hover1 = false;
    UpdateColour();
    event.Skip();
}

void PanelListItem::OnHover2On(wxMouseEvent& event) {
    m_Hover2 = true;
    UpdateColour();
    event.Skip();
}

void PanelListItem::OnHover2Off(wxMouseEvent& event) {
    m_Hover2 = false;
    UpdateColour();
    event.Skip();
}

void PanelListItem::Forward(wxMouseEvent& event) {
    if (PanelList* list = GetList()) {
        wxMouseEvent copy(event);
        copy.SetEventObject(this);
        list->GetEventHandler()->AddPendingEvent(copy);
    }
    event.Skip();
}

void PanelListItem::ConnectForwarders(wxWindow* window) {
    for (const wxEventType type : ForwardedTypes)
        window->Connect(wxID_ANY, type, wxMouseEventHandler(PanelListItem::Forward), nullptr, this);
}

void PanelListItem::DisconnectForwarders(wxWindow* window) {
    for (const wxEventType type : ForwardedTypes)
        window->Disconnect(wxID_ANY, type, wxMouseEventHandler(PanelListItem::Forward), nullptr, this);
}

} // namespace VantelGUIFramework::Advanced
