/*
 * Builds the header row above one family's list and turns clicks on its buttons into requests sent
 * through the handler. A click changes no row itself; ApplyAllVisible later brings the toggle and
 * the rows into one state. The combo box works like a set of tabs: a choice is passed up to the
 * parent windows while the box jumps back to this list's own family.
 */
#include "Tools/Lists/ObjectsList.h"
#include "Tools/Rows/ListItem.h"

#include "App/Look/Arts.h"
#include "Core/Notification/GraphicalObjectRequests.h"

#include "Controls/BlackComboBox.h"
#include "Controls/Button.h"
#include "Controls/ToggleButton.h"
#include "Windows/PanelList.h"

#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/tglbtn.h>

namespace VeloDesign {

using VantelGUIFramework::Basics::BlackComboBox;

ObjectsList::ObjectsList(VeloNotificationHandler* handler, int listType, wxWindow* parent, wxWindowID id,
                         const wxArrayString& labels, int ownIndex, const std::vector<int>& objectKinds,
                         const wxPoint& position, const wxSize& size, long style, const wxString& name)
    : ScrolledPanelEx(parent, id, wxVERTICAL, position, size, style, name), m_Handler(handler), m_ListType(listType) {
    SetBackgroundColour(*wxBLACK);
    wxPanel* header = GetHeaderPanel();
    header->SetBackgroundColour(*wxBLACK);

    const Arts& arts = Arts::GetInstance();
    m_ShowAll = arts.CreateVisibilityToggle(header, wxID_ANY);
    m_RemoveAll = arts.CreateRemoveButton(header, wxID_ANY);
    m_Families = new BlackComboBox(header, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "BlackComboBox");
    m_Families->SetColours(*wxWHITE, *wxWHITE, wxColour(64, 64, 64), wxColour(127, 127, 127));
    m_Families->SetCursor(wxCursor(wxCURSOR_HAND));
    m_Families->SetFont(arts.GetFont());
    for (size_t i = 0; i < labels.size(); ++i) {
        // A label without a matching kind carries 0: with three labels and two kinds, the third
        // entry's client data is 0.
        const int kind = i < objectKinds.size() ? objectKinds[i] : 0;
        m_Families->Append(labels[i], reinterpret_cast<void*>(static_cast<intptr_t>(kind)));
    }
    m_OwnIndex = ownIndex >= 0 && static_cast<size_t>(ownIndex) < labels.size() ? ownIndex : 0;
    if (!labels.empty()) {
        m_Families->SetSelection(m_OwnIndex);
    }

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_ShowAll, 0, wxALIGN_CENTER_VERTICAL | wxALL, 1);
    row->AddStretchSpacer();
    row->Add(m_Families, 0, wxALIGN_CENTER_VERTICAL | wxALL, 1);
    row->AddStretchSpacer();
    row->Add(m_RemoveAll, 0, wxALIGN_CENTER_VERTICAL | wxALL, 1);
    // A second SetSizer would delete the sizer the header already has, so in that case the row
    // goes inside it.
    if (header->GetSizer() != nullptr) {
        header->GetSizer()->Add(row, 1, wxEXPAND);
    } else {
        header->SetSizer(row);
    }

    m_ShowAll->SetValue(true);

    m_ShowAll->Bind(wxEVT_TOGGLEBUTTON, &ObjectsList::OnShowHideAll, this);
    m_RemoveAll->Bind(wxEVT_BUTTON, &ObjectsList::OnRemoveAll, this);
    // Bound on the list itself, since command events climb up from the header. Those of a combo
    // box inside a row would arrive here too, so OnFamilySelected checks the sender.
    Bind(wxEVT_COMBOBOX, &ObjectsList::OnFamilySelected, this);
    Layout();
}

ObjectsList::~ObjectsList() {
    // The base window deletes its children after this body, so both buttons still exist here.
    m_ShowAll->Unbind(wxEVT_TOGGLEBUTTON, &ObjectsList::OnShowHideAll, this);
    m_RemoveAll->Unbind(wxEVT_BUTTON, &ObjectsList::OnRemoveAll, this);
    Unbind(wxEVT_COMBOBOX, &ObjectsList::OnFamilySelected, this);
}

void ObjectsList::SetAllVisible(bool visible) {
    m_ShowAll->SetValue(visible);
}

void ObjectsList::ApplyAllVisible(bool visible) {
    SetAllVisible(visible);
    VantelGUIFramework::Advanced::PanelList* rows = GetList();
    for (int i = 0; rows != nullptr && i < rows->GetItemCount(); ++i) {
        wxWindow* row = rows->GetItem(i);
        row->Enable(visible);
        if (auto* item = dynamic_cast<Velo::ListItem*>(row)) {
            item->SetShownWhileHidden(false);
        }
    }
}

bool ObjectsList::IsAllVisible() const {
    // IsShown reads the toggle's own flag, so a list on a hidden page still answers by the
    // toggle's value.
    return !m_ShowAll->IsShown() || m_ShowAll->GetValue();
}

void ObjectsList::ShowVisibilityToggle(bool show) {
    m_ShowAll->Show(show);
    GetHeaderPanel()->Layout();
}

void ObjectsList::ShowRemoveAllButton(bool show) {
    m_RemoveAll->Show(show);
    GetHeaderPanel()->Layout();
}

void ObjectsList::OnShowHideAll(wxCommandEvent&) {
    RequestGraphicObjectVisibility(m_Handler, -1, m_ListType, m_ShowAll->GetValue(), false);
}

void ObjectsList::OnRemoveAll(wxCommandEvent&) {
    RequestDeleteGraphicObject(m_Handler, -1, m_ListType);
}

void ObjectsList::OnFamilySelected(wxCommandEvent& event) {
    // The panel above shows the chosen family's list; this one keeps naming its own family.
    event.Skip();
    // The parents get the event after this handler returns. By then the box shows its own family
    // again, so they must take the choice from the event, not from the box.
    if (event.GetEventObject() == m_Families && m_Families->GetCount() > 0) {
        m_Families->SetSelection(m_OwnIndex);
    }
}

} // namespace VeloDesign
