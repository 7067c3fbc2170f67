/*
 * Shows a title, a message and a progress bar while the library loads, then hands over to the
 * dialog. OnNotify() takes in an event and queues a copy to the panel itself, and the handlers
 * bound in the constructor treat it later. Progress events update the message and the bar; the
 * finishing event makes the dialog refresh its library and change mode.
 */
#include "Pages/wxImplantLibraryStatut.h"

#include "Controls/StaticText.h"
#include "Dialogs/ITabManager.h"
#include "Manager/ImplantLibraryEvents.h"

#include <algorithm>

#include <wx/gauge.h>
#include <wx/intl.h>
#include <wx/sizer.h>

namespace ImplantLibrary {

using VantelGUIFramework::Basics::StaticText;

namespace {

wxPanel* Separator(wxWindow* parent) {
    // One pixel high with no width of its own; wxEXPAND in the main sizer stretches it across the
    // panel.
    auto* separator = new wxPanel(parent, wxID_ANY, wxDefaultPosition, wxSize(-1, 1));
    separator->SetBackgroundColour(wxColour(114, 114, 114));
    return separator;
}

} // namespace

wxImplantLibraryStatut::wxImplantLibraryStatut(ITabManager* tabManager, wxWindow* parent, wxWindowID id,
                                               const wxPoint& position, const wxSize& size, long style)
    : wxPanel(parent, id, position, size, style, "panel"), m_TabManager(tabManager) {
    SetBackgroundColour(*wxBLACK);
    const wxFont font(wxFontInfo(8).Family(wxFONTFAMILY_SWISS).Bold().FaceName("Tahoma"));
    m_Main = new wxBoxSizer(wxVERTICAL);
    m_Title = new StaticText(this, wxID_ANY, wxGetTranslation("Implant Library Loading ..."));
    m_Message = new StaticText(this, wxID_ANY, wxEmptyString);
    for (StaticText* text : {m_Title, m_Message}) {
        text->SetFont(font);
        text->SetForegroundColour(*wxWHITE);
    }
    m_Main->Add(m_Title, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 10);
    m_Main->Add(Separator(this), 0, wxEXPAND, 0);
    m_Rows = new wxBoxSizer(wxVERTICAL);
    // This spacer and its twin below the gauge share the spare height, which keeps message and
    // gauge vertically centred.
    m_Rows->AddStretchSpacer();
    m_Rows->Add(m_Message, 0, wxEXPAND | wxALL, 5);
    m_Gauge = new wxGauge(this, wxID_ANY, 100, wxDefaultPosition, wxSize(-1, 16), wxGA_HORIZONTAL);
    m_Gauge->SetBackgroundColour(*wxBLACK);
    m_Rows->Add(m_Gauge, 0, wxEXPAND | wxALL, 5);
    m_Rows->AddStretchSpacer();
    m_Main->Add(m_Rows, 1, wxEXPAND | wxALL, 5);
    m_Main->Add(Separator(this), 0, wxEXPAND, 0);
    SetSizer(m_Main);

    Bind(wxEVT_IMPLANT_PROGRESS, &wxImplantLibraryStatut::OnProgress, this);
    Bind(wxEVT_IMPLANT_WORK_FINISHED, &wxImplantLibraryStatut::OnFinished, this);
    Bind(wxEVT_IMPLANT_WORK_STARTED, &wxImplantLibraryStatut::OnIgnored, this);
    Bind(wxEVT_IMPLANT_UPDATES_AVAILABLE, &wxImplantLibraryStatut::OnIgnored, this);
}

wxImplantLibraryStatut::~wxImplantLibraryStatut() {
    // Each Unbind() repeats the arguments of its Bind(), since these are what identify the handler
    // to remove.
    Unbind(wxEVT_IMPLANT_PROGRESS, &wxImplantLibraryStatut::OnProgress, this);
    Unbind(wxEVT_IMPLANT_WORK_FINISHED, &wxImplantLibraryStatut::OnFinished, this);
    Unbind(wxEVT_IMPLANT_WORK_STARTED, &wxImplantLibraryStatut::OnIgnored, this);
    Unbind(wxEVT_IMPLANT_UPDATES_AVAILABLE, &wxImplantLibraryStatut::OnIgnored, this);
}

void wxImplantLibraryStatut::OnNotify(wxThreadEvent& event) {
    // The queue takes ownership of the clone, so the caller's event may go away as soon as this
    // returns.
    wxQueueEvent(this, event.Clone());
}

void wxImplantLibraryStatut::OnProgress(wxThreadEvent& event) {
    m_Message->SetLabel(event.GetString());
    Layout();
    // Keeps the value within the gauge's range of 100: 130 becomes 100 and -5 becomes 0.
    const int percent = std::clamp(event.GetInt(), 0, 100);
    m_Progress = percent;
    m_Gauge->SetValue(percent);
    m_Gauge->Refresh();
    Layout();
}

void wxImplantLibraryStatut::OnFinished(wxThreadEvent&) {
    if (m_TabManager == nullptr)
        return;
    // The library is refreshed before the mode changes, so the new mode starts from the reloaded
    // data.
    m_TabManager->RefreshLibrary();
    m_TabManager->SetMode(1);
}

// Being bound and not calling Skip(), this ends the processing of the start and update events
// here.
void wxImplantLibraryStatut::OnIgnored(wxThreadEvent&) {}

} // namespace ImplantLibrary
