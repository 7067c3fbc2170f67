#include "Windows/ScrolledPanelEx.h"

#include "Windows/PanelList.h"
#include "Windows/PanelListItem.h"

#include <algorithm>

#include <wx/sizer.h>

namespace VantelGUIFramework::Advanced {

wxIMPLEMENT_DYNAMIC_CLASS(ScrolledPanelEx, wxPanel);

ScrolledPanelEx::ScrolledPanelEx(wxWindow* parent, wxWindowID id, int orientation, const wxPoint& position,
                                 const wxSize& size, long style, const wxString& name) {
    Create(parent, id, orientation, position, size, style, name);
}

bool ScrolledPanelEx::Create(wxWindow* parent, wxWindowID id, int orientation, const wxPoint& position,
                             const wxSize& size, long style, const wxString& name) {
    if (!wxPanel::Create(parent, id, position, size, style, name))
        return false;
    m_LineColour = wxColour(114, 114, 114);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    const auto line = [this] {
        auto* panel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxSize(-1, 1), wxTAB_TRAVERSAL, "panel");
        panel->SetBackgroundColour(m_LineColour);
        return panel;
    };
    sizer->Add(line(), 0, wxEXPAND | wxALL, 0);
    m_Header = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE,
                           "panel");
    m_Header->SetSizer(new wxBoxSizer(wxHORIZONTAL));
    sizer->Add(m_Header, 0, wxEXPAND | wxALL, 5);
    sizer->Add(line(), 0, wxEXPAND | wxALL, 0);
    // The given size less the header's; a component left to the toolkit stays so.
    const wxSize header = m_Header->GetBestSize();
    const wxSize listSize(size.x > 0 ? std::max(size.x - header.x, 0) : wxDefaultCoord,
                          size.y > 0 ? std::max(size.y - header.y, 0) : wxDefaultCoord);
    m_List =
        new PanelList(this, wxID_ANY, orientation, wxDefaultPosition, listSize, wxTAB_TRAVERSAL, "PanelList");
    sizer->Add(m_List, 0, wxEXPAND | wxALL, 4);
    SetSizer(sizer);
    Layout();
    return true;
}

void ScrolledPanelEx::AddItem(PanelListItem* item) {
    if (m_List != nullptr)
        m_List->AddItem(item);
}

void ScrolledPanelEx::DeleteItem(wxWindow* window) {
    if (m_List != nullptr)
        m_List->DeleteItem(window);
}

void ScrolledPanelEx::DeleteAllItems() {
    if (m_List != nullptr)
        m_List->DeleteAllItems();
}

void ScrolledPanelEx::ScrollUp() {
    if (m_List != nullptr)
        m_List->ScrollUp(1);
}

void ScrolledPanelEx::ScrollDown() {
    if (m_List != nullptr)
        m_List->ScrollDown(1);
}

bool ScrolledPanelEx::SetBackgroundColour(const wxColour& colour) {
    const bool changed = wxPanel::SetBackgroundColour(colour);
    if (m_List != nullptr)
        m_List->SetBackgroundColour(colour);
    return changed;
}

} // namespace VantelGUIFramework::Advanced
