/*
 * Builds the page's controls once, in the constructor, and fills the list later. AddTitledList
 * puts a title and a list into a sizer the caller made and hands back the list; the panel keeps
 * that pointer, appends rows to it and asks it for the selection.
 */
#include "Browser/VolumePanel.h"

#include "Browser/VolumesItem.h"

#include "Controls/StaticText.h"
#include "Windows/PanelList.h"

#include <wx/sizer.h>
#include <wx/translation.h>

namespace Glimmer {

using VantelGUIFramework::Advanced::PanelList;
using VantelGUIFramework::Basics::StaticText;

PanelList* AddTitledList(wxWindow* page, wxSizer* sizer, int titleId, const wxString& title, int listId) {
    auto* text = new StaticText(page, titleId, title, wxDefaultPosition, wxDefaultSize, 0, "StaticText");
    text->SetForegroundColour(*wxWHITE);
    sizer->Add(text, 0, wxEXPAND | wxALL, 5);
    // An empty gap, 5 pixels high, between the title and the list.
    sizer->Add(0, 5);
    auto* list = new PanelList(page, listId, wxVERTICAL, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "PanelList");
    list->SetBackgroundColour(*wxBLACK);
    list->SetForegroundColour(*wxWHITE);
    sizer->Add(list, 1, wxEXPAND, 0);
    return list;
}

VolumePanel::VolumePanel(wxWindow* parent)
    : wxPanel(parent, 60, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "Volume Panel") {
    SetBackgroundColour(*wxBLACK);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    m_List = AddTitledList(this, sizer, 61, wxGetTranslation("Select a Volume"), 62);
    // The panel owns the sizer from here on, so nothing deletes it by hand.
    SetSizer(sizer);
}

void VolumePanel::SetVolumes(VolumeRecords volumes) {
    // Rows already in the list are not cleared, so a second call adds its records below those of
    // the first.
    for (const VolumeRecord& volume : volumes) {
        auto* item = new VolumesItem(m_List);
        item->SetPatientName(volume.patientName);
        item->SetAnalysisName(volume.analysisName);
        item->SetComment(volume.comment);
        item->SetDate(volume.date);
        item->SetChanged(volume.changed);
        m_List->AddItem(item);
    }
}

int VolumePanel::GetSelection() const {
    return m_List != nullptr ? m_List->GetFirstSelected() : -1;
}

} // namespace Glimmer
