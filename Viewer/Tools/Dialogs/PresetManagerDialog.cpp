/*
 * Swaps a selection page (0) and an edition page (1) inside one titled modal frame. The derived
 * dialog creates both pages, hands them to Arrange, then moves between them with SetPage, which
 * calls its ShowingPage on the way.
 */
#include "Tools/Dialogs/PresetManagerDialog.h"

#include "App/Look/Arts.h"

#include "Controls/StaticText.h"

#include <wx/sizer.h>

namespace Velo {

PresetManagerDialog::PresetManagerDialog(wxWindow* parent, const wxString& name, const wxString& title) {
    // If creation fails, m_Title stays null, which SetTitleText allows for.
    if (!ModalDialog::Create(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, NoCover, name))
        return;
    const VeloDesign::Arts& arts = VeloDesign::Arts::GetInstance();
    SetBackgroundImage(arts.GetBlackPanelImage());
    m_Title = new VantelGUIFramework::Basics::StaticText(this, wxID_ANY, title, wxDefaultPosition, wxDefaultSize,
                                                         wxALIGN_CENTRE_HORIZONTAL);
    arts.ApplyTextStyle(m_Title);
    Bind(wxEVT_BUTTON, &PresetManagerDialog::OnCancelButton, this, wxID_CANCEL);
}

PresetManagerDialog::~PresetManagerDialog() {
    Unbind(wxEVT_BUTTON, &PresetManagerDialog::OnCancelButton, this, wxID_CANCEL);
}

void PresetManagerDialog::Arrange(wxWindow* selection, wxWindow* edition) {
    m_Pages[0] = selection;
    m_Pages[1] = edition;
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_Title, 0, wxEXPAND | wxALL, 10);
    sizer->Add(selection, 1, wxEXPAND | wxALL, 5);
    sizer->Add(edition, 1, wxEXPAND | wxALL, 5);
    sizer->Add(0, 10);
    SetSizer(sizer);
    SetMinSize(wxSize(520, 420));
}

void PresetManagerDialog::SetPage(int page) {
    if (page != 0 && page != 1)
        return;
    // m_Page starts at 2, so the first request for page 0 or 1 is not taken for a repeat.
    if (page == m_Page)
        return;
    // Set before ShowingPage, so GetPage already gives the new page there. The other page is 1 -
    // page: showing 0 hides m_Pages[1].
    m_Page = page;
    if (m_Pages[1 - page] != nullptr)
        m_Pages[1 - page]->Hide();
    // Runs while both pages are hidden, so the derived dialog can fill the coming page before it
    // appears.
    ShowingPage(page);
    if (m_Pages[page] != nullptr)
        m_Pages[page]->Show();
    // A sizer gives hidden windows no room, so the space must be shared out again after the swap.
    Layout();
}

void PresetManagerDialog::SetTitleText(const wxString& title) {
    if (m_Title != nullptr)
        m_Title->SetLabel(title);
}

void PresetManagerDialog::OnCancelButton(wxCommandEvent& event) {
    event.Skip();
}

} // namespace Velo
