/*
 * Shows the manager's progress and tells the wizard when work starts and ends. Notifications enter
 * through OnNotify on the sender's thread, are queued as copies to this window, and reach the
 * bound handlers on the GUI thread. Only these handlers touch controls or the wizard, so no lock
 * is needed.
 */
#include "Wizard/ProgressPanel.h"

#include "Manager/ImplantLibraryEvents.h"
#include "Windows/NativeScrolling.h"
#include "Wizard/WizardText.h"
#include "Wizard/wxImplantLibraryWizardDialog.h"

#include <algorithm>

#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

namespace ImplantLibrary {

ProgressPanel::ProgressPanel(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                             long style)
    : wxPanel(parent, id, position, size, style) {
    SetBackgroundColour(*wxBLACK);
    m_Outer = new wxBoxSizer(wxVERTICAL);
    m_Inner = new wxBoxSizer(wxVERTICAL);
    m_Outer->Add(m_Inner, 1, wxEXPAND | wxALL, 5);
    // This spacer and the one after the gauge share the spare height and keep the message and
    // gauge centred.
    m_Inner->AddStretchSpacer();
    // The page's words in a box of its height that wraps them and scrolls: an import's result or an
    // update's causes run to many lines, long ones, which a label had cut after three.
    m_Message = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(-1, 240),
                               wxTE_READONLY | wxTE_MULTILINE | wxTE_BESTWRAP | wxBORDER_NONE, wxDefaultValidator,
                               "text");
    m_Message->SetFont(WizardText::PageFont(wxFONTWEIGHT_BOLD));
    m_Message->SetBackgroundColour(*wxBLACK);
    m_Message->SetForegroundColour(*wxWHITE);
    VantelGUIFramework::Utils::KeepNativeScrollbarsShown(*m_Message);
    m_Inner->Add(m_Message, 0, wxEXPAND | wxALL, 5);
    m_Gauge = new wxGauge(this, wxID_ANY, 100, wxDefaultPosition, wxSize(-1, 16), wxGA_HORIZONTAL,
                          wxDefaultValidator, "gauge");
    m_Gauge->SetBackgroundColour(*wxBLACK);
    m_Inner->Add(m_Gauge, 0, wxEXPAND | wxALL, 5);
    m_Inner->AddStretchSpacer();
    SetSizer(m_Outer);
    Bind(wxEVT_IMPLANT_PROGRESS, &ProgressPanel::OnProgress, this);
    Bind(wxEVT_IMPLANT_WORK_STARTED, &ProgressPanel::OnWorkStarted, this);
    Bind(wxEVT_IMPLANT_WORK_FINISHED, &ProgressPanel::OnWorkFinished, this);
    Bind(wxEVT_IMPLANT_UPDATES_AVAILABLE, &ProgressPanel::OnUpdatesAvailable, this);
}

ProgressPanel::~ProgressPanel() {
    // Each Unbind repeats the arguments of its Bind in the constructor, which wxWidgets needs to
    // find the handler.
    Unbind(wxEVT_IMPLANT_PROGRESS, &ProgressPanel::OnProgress, this);
    Unbind(wxEVT_IMPLANT_WORK_STARTED, &ProgressPanel::OnWorkStarted, this);
    Unbind(wxEVT_IMPLANT_WORK_FINISHED, &ProgressPanel::OnWorkFinished, this);
    Unbind(wxEVT_IMPLANT_UPDATES_AVAILABLE, &ProgressPanel::OnUpdatesAvailable, this);
}

void ProgressPanel::OnNotify(wxThreadEvent& event) {
    // The sender keeps its own event. wxQueueEvent takes ownership of the clone and may be called
    // from any thread, so nothing is deleted here and no control may be touched.
    wxQueueEvent(this, event.Clone());
}

void ProgressPanel::ShowMessage(const wxString& message) {
    // Progress events can repeat the same text with a new number; setting it again would scroll a
    // reader back to the top.
    if (message == m_Message->GetValue())
        return;
    // ChangeValue, unlike SetValue, sends no text event.
    m_Message->ChangeValue(message);
    m_Message->ShowPosition(0);
    Layout();
}

void ProgressPanel::ShowProgress(double progress) {
    m_Progress = progress;
    // The cast drops the fraction and the clamp keeps the value in the gauge's range of 0 to 100:
    // 99.9 shows 99 and 120 shows 100, while m_Progress keeps the number as given.
    m_Gauge->SetValue(std::clamp(static_cast<int>(progress), 0, m_Gauge->GetRange()));
    m_Gauge->Refresh();
    Layout();
}

wxString ProgressPanel::GetMessage() const {
    return m_Message->GetValue();
}

void ProgressPanel::OnProgress(wxThreadEvent& event) {
    ShowMessage(event.GetString());
    ShowProgress(event.GetInt());
}

void ProgressPanel::OnWorkStarted(wxThreadEvent&) {
    // The cast gives null when the parent is not the wizard, and the page then works without
    // reporting to anyone.
    if (auto* wizard = dynamic_cast<wxImplantLibraryWizardDialog*>(GetParent()))
        wizard->SetWorkDone(false);
}

void ProgressPanel::OnWorkFinished(wxThreadEvent&) {
    if (auto* wizard = dynamic_cast<wxImplantLibraryWizardDialog*>(GetParent()))
        wizard->SetWorkDone(true);
}

// Nothing is shown for this event, and as it is not skipped its handling ends here.
void ProgressPanel::OnUpdatesAvailable(wxThreadEvent&) {}

} // namespace ImplantLibrary
