#include "Browser/VolumePanel.h"

#include "Browser/VolumesItem.h"

#include "Controls/StaticText.h"
#include "Windows/PanelList.h"

#include <wx/sizer.h>
#include <wx/translation.h>

namespace Glimmer {

using VantelGUIFramework::Advanced::PanelList;
using VantelGUIFramework::Basics::StaticText;

VolumePanel::VolumePanel(wxWindow* parent)
    : wxPanel(parent, 60, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "Volume Panel") {
    SetBackgroundColour(*wxBLACK);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* title = new StaticText(this, 61, wxGetTranslation("Select a Volume"), wxDefaultPosition, wxDefaultSize, 0,
                                 "StaticText");
    title->SetForegroundColour(*wxWHITE);
    sizer->Add(title, 0, wxEXPAND | wxALL, 5);
    sizer->Add(0, 5);
    m_List = new PanelList(this, 62, wxVERTICAL, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "PanelList");
    m_List->SetBackgroundColour(*wxBLACK);
    m_List->SetForegroundColour(*wxWHITE);
    sizer->Add(m_List, 1, wxEXPAND, 0);
    SetSizer(sizer);
}

void VolumePanel::SetVolumes(VolumeRecords volumes) {
    for (const VolumeRecord& volume : volumes) {
        auto* item = new VolumesItem(m_List);
        item->SetPatientName(volume.patientName);
        item->SetAnalysisName(volume.analysisName);
        item->SetComment(volume.comment);
        item->SetDate(volume.date);
        m_List->AddItem(item);
    }
}

int VolumePanel::GetSelection() const {
    return m_List != nullptr ? m_List->GetFirstSelected() : -1;
}

} // namespace Glimmer
