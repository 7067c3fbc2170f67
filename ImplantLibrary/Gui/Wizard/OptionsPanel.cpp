/*
 * Builds the wizard's page of four options and decides which of them can be chosen. UpdateOptions
 * drives the page: it refreshes the shared data, enables each option from it, preselects one and
 * shows the texts that explain greyed options. Options are numbered from 1 and the arrays from 0,
 * so option n sits at index n - 1 throughout.
 */
#include "Wizard/OptionsPanel.h"

#include "Controls/RadioButton.h"
#include "Wizard/LibraryWizardData.h"
#include "Wizard/WizardText.h"

#include <algorithm>

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace ImplantLibrary {

using VantelGUIFramework::Basics::RadioButton;

OptionsPanel::OptionsPanel(LibraryWizardData* data, wxWindow* parent, wxWindowID id, const wxPoint& position,
                           const wxSize& size, long style)
    : wxPanel(parent, id, position, size, style), m_Data(data) {
    SetBackgroundColour(*wxBLACK);
    // The order of the titles and of the descriptions must follow the Option enum, since the index
    // alone ties a button to its option: index 2 is Import, which is 3.
    static const char* const titles[4] = {"Add Implant Manufacturer", "Remove Implant Manufacturer",
                                          "Import Personal Library", "Export Personal Library"};
    static const char* const descriptions[4] = {
        "Choose this option to add some manufacturers.",
        "Choose this option to remove manufacturers from your local database.",
        "Choose this option to import a personal implant library from a file.",
        "Choose this option to export your(s) personal(s) implant(s) into a file."};
    // The four buttons are consecutive children, so that they form one group.
    for (int i = 0; i < 4; ++i)
        m_Radios[i] = new RadioButton(this, wxID_ANY, wxGetTranslation(titles[i]), wxDefaultPosition,
                                      wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    for (int i = 0; i < 4; ++i) {
        sizer->Add(m_Radios[i], 0, wxALL, 5);
        m_Descriptions[i] = WizardText::Label(this, wxGetTranslation(descriptions[i]));
        m_Descriptions[i]->SetForegroundColour(wxColour(200, 200, 200));
        sizer->Add(m_Descriptions[i], 0, wxLEFT, 24);
        if (i == 0) {
            m_ServerProblem = WizardText::Label(this, wxEmptyString);
            m_ServerProblem->SetForegroundColour(wxColour(255, 64, 64));
            m_ServerProblem->Hide();
            sizer->Add(m_ServerProblem, 0, wxLEFT, 24);
        }
        sizer->AddSpacer(5);
        // Must come after both the button and its description exist, as EnableOption touches the
        // two. All options stay disabled until UpdateOptions runs.
        EnableOption(i + 1, false);
    }
    m_Problem = WizardText::Label(this, wxEmptyString);
    m_Problem->SetForegroundColour(wxColour(255, 64, 64));
    m_Problem->Hide();
    sizer->Add(m_Problem, 0, wxALL, 5);
    SetSizer(sizer);
}

RadioButton* OptionsPanel::GetRadio(int option) const {
    // Anything outside 1 to 4, None included, gives null, which EnableOption relies on to ignore
    // it.
    return option >= Add && option <= Export ? m_Radios[option - 1] : nullptr;
}

void OptionsPanel::EnableOption(int option, bool enable) {
    if (RadioButton* radio = GetRadio(option)) {
        radio->Enable(enable);
        m_Descriptions[option - 1]->Enable(enable);
    }
}

int OptionsPanel::GetSelectedOption() const {
    for (int i = 0; i < 4; ++i)
        if (m_Radios[i]->GetValue())
            return i + 1;
    return None;
}

void OptionsPanel::SelectOption(int option) {
    // The test also guards the call below, as GetRadio gives null for an unknown option.
    if (option == Add || option == Import || option == Export)
        GetRadio(option)->SetValue(true);
}

void OptionsPanel::UpdateOptions() {
    if (m_Data == nullptr)
        return;
    // Comes first because the candidates and the installed list read below are rebuilt by it.
    m_Data->Refresh();
    // Add stays off unless candidates turn up further down.
    EnableAdd(false);
    const bool modify = m_Data->CanModifyLibrary();
    EnableImport(modify);
    if (modify) {
        // Import is only the fallback: the buttons form one group, so selecting Add below takes
        // its place when there are candidates.
        SelectOption(Import);
        EnableRemove(!m_Data->installed.empty());
    } else {
        EnableRemove(false);
    }
    if (!m_Data->candidates.empty()) {
        // Candidates alone are not enough; without write access Add stays disabled and is not
        // selected.
        EnableAdd(modify);
        if (modify)
            SelectOption(Add);
    }
    const bool exportable = m_Data->CanExport();
    EnableExport(exportable);
    if (!modify && exportable)
        SelectOption(Export);
    const TransferFailure& server = m_Data->GetServerFailure();
    // A server failure is not shown while Add is enabled, as when a source folder alone supplied
    // candidates.
    const bool noList = server.Failed() && !GetRadio(Add)->IsEnabled();
    m_ServerProblem->SetLabel(noList ? DescribeTransferFailure(server) : wxString());
    m_ServerProblem->Show(noList);
    // Wrap puts line breaks into the current label, so it must follow SetLabel. The floor of 300
    // keeps the text readable while the page is still narrow: a client width of 200 gives 300, one
    // of 800 gives 766.
    if (noList)
        m_ServerProblem->Wrap(std::max(300, GetClientSize().x - 34));
    const std::string problem = m_Data->GetDataBaseProblem();
    m_Problem->SetLabel(problem.empty() ? wxString()
                                        : wxGetTranslation("Cannot open the data base") + "\n" +
                                              WizardText::FromUtf8(problem));
    m_Problem->Show(!problem.empty());
    if (!problem.empty())
        m_Problem->Wrap(std::max(300, GetClientSize().x - 10));
    // The two problem texts may have appeared, vanished or changed height, so the sizer has to
    // place everything again.
    Layout();
}

} // namespace ImplantLibrary
