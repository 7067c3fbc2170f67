/*
 * Drives the wizard window, from building its controls through the scan to the chosen action. The
 * pages share one sizer and ShowPage makes one of them visible. While the scan thread runs, status
 * messages arrive through the dispatcher in OnMessage; its result arrives as a ParsingEvent in
 * OnParsingFinished, which fills the record lists the later pages work from. The home page's radio
 * buttons stay the reference for what Next, Ok and list selections refer to. The folders have to
 * be set before CreateControls, because that call ends by starting the scan with them.
 */
#include "Browser/MainFrame.h"

#include "Browser/BrowserConstants.h"
#include "Browser/HomePanel.h"
#include "Browser/ParsingEvent.h"
#include "Browser/ParsingThread.h"
#include "Browser/ReportPanel.h"
#include "Browser/VolumePanel.h"

#include "App/Notifier/VeloMessageDispatcher.h"
#include "Controls/Button2.h"

#include <wx/gauge.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/translation.h>
#include <wx/utils.h>

namespace Glimmer {
namespace {

using VantelGUIFramework::Basics::Button2;

Button2* AddButton(wxWindow* frame, wxSizer* bar, const char* label) {
    auto* button = new Button2(frame, wxID_ANY, wxGetTranslation(label), wxDefaultPosition, wxSize(60, 30), 0,
                               wxDefaultValidator, "Button2");
    bar->Add(button, 0, wxALL, 5);
    return button;
}

} // namespace

MainFrame::MainFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                     const wxSize& size)
    : wxFrame(parent, id, title, position, size, wxDEFAULT_FRAME_STYLE, "frame") {
    SetBackgroundColour(*wxBLACK);
    Init();
}

// The thread was given this frame, so it is joined first. The handler is then taken out of the
// dispatcher while the dispatcher still exists.
MainFrame::~MainFrame() {
    StopScan();
    VeloMessageDispatcher::GetInstance().UnregisterHandler(this);
    VeloMessageDispatcher::DestroyInstance();
    m_Volumes.clear();
    m_Reports.clear();
}

// Messages can arrive from here on, before any control exists; NoPage and the null gauge make
// OnMessage ignore them.
void MainFrame::Init() {
    m_CurrentPage = NoPage;
    VeloMessageDispatcher::GetInstance().RegisterHandler(this, VeloMessage::StatusCategory);
}

void MainFrame::SetApplicationCommand(const wxString& program, const wxString& options) {
    m_ApplicationProgram = program;
    m_ApplicationOptions = options;
}

void MainFrame::SetConfiguration(const BrowserConfiguration& configuration) {
    SetDataFolder(configuration.dataFolder);
    SetDocumentsFolder(configuration.documentsFolder);
    SetSetupPath(configuration.setupProgram);
    SetApplicationCommand(configuration.applicationProgram, configuration.applicationOptions);
}

void MainFrame::CreateControls() {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    m_ProgressPage = new wxBoxSizer(wxVERTICAL);
    // This spacer and the one after the gauge share the spare height equally, which keeps text and
    // gauge vertically centred.
    m_ProgressPage->AddStretchSpacer();
    m_StatusText = new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                    wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE, "staticText");
    m_StatusText->SetForegroundColour(wxColour(192, 192, 192));
    m_ProgressPage->Add(m_StatusText, 0, wxEXPAND | wxALL, 5);
    m_Gauge = new wxGauge(this, wxID_ANY, 100, wxDefaultPosition, wxSize(-1, 16), wxGA_HORIZONTAL,
                          wxDefaultValidator, "gauge");
    m_Gauge->SetBackgroundColour(*wxBLACK);
    m_ProgressPage->Add(m_Gauge, 0, wxEXPAND | wxFIXED_MINSIZE | wxALL, 5);
    m_ProgressPage->AddStretchSpacer();
    sizer->Add(m_ProgressPage, 1, wxEXPAND | wxALL, 5);
    m_HomePage = new HomePanel(this);
    sizer->Add(m_HomePage, 1, wxEXPAND | wxALL, 5);
    m_VolumePage = new VolumePanel(this);
    sizer->Add(m_VolumePage, 1, wxEXPAND | wxALL, 5);
    m_ReportPage = new ReportPanel(this);
    sizer->Add(m_ReportPage, 1, wxEXPAND | wxALL, 5);
    auto* bar = new wxBoxSizer(wxHORIZONTAL);
    m_Next = AddButton(this, bar, "Next");
    m_Previous = AddButton(this, bar, "Previous");
    m_Close = AddButton(this, bar, "Close");
    m_Ok = AddButton(this, bar, "Ok");
    sizer->Add(bar, 0, wxALIGN_CENTRE_HORIZONTAL | wxALL, 5);
    SetSizer(sizer);

    wxStatusBar* status = CreateStatusBar(3, wxSTB_SIZEGRIP | wxNO_BORDER, 10, "statusBar");
    status->SetStatusText(wxString::Format("v%0d.%0d.%0d", VersionMajor, VersionMinor, VersionBuild), 0);

    m_Next->Bind(wxEVT_BUTTON, &MainFrame::OnNext, this);
    m_Close->Bind(wxEVT_BUTTON, &MainFrame::OnCloseButton, this);
    m_Ok->Bind(wxEVT_BUTTON, &MainFrame::OnOk, this);
    m_Previous->Bind(wxEVT_BUTTON, &MainFrame::OnPrevious, this);
    // List events are command events, so they travel up from the lists inside the pages to the
    // frame.
    Bind(wxEVT_LIST_ITEM_SELECTED, &MainFrame::OnListSelection, this);
    Bind(wxEVT_LIST_ITEM_DESELECTED, &MainFrame::OnListSelection, this);
    // The last argument is an event id: only a ParsingEvent carrying id 0 reaches the handler.
    Bind(EVT_PARSING_FINISHED, &MainFrame::OnParsingFinished, this, 0);
    Bind(wxEVT_CLOSE_WINDOW, &MainFrame::OnCloseWindow, this);

    // Must come before StartScan, which shows Close again when the thread can't be started.
    for (Button2* button : {m_Previous, m_Ok, m_Next, m_Close})
        button->Hide();
    StartScan();
}

// NoPage equals none of the real pages, so the first call always takes effect. The visible page
// gets all the height above the buttons, as each page has proportion 1.
void MainFrame::ShowPage(int page) {
    if (page == m_CurrentPage)
        return;
    m_CurrentPage = page;
    wxSizer* sizer = GetSizer();
    sizer->Show(m_ProgressPage, page == ProgressPage);
    sizer->Show(m_HomePage, page == HomePage);
    sizer->Show(m_VolumePage, page == VolumesPage);
    sizer->Show(m_ReportPage, page == ReportsPage);
    Layout();
}

void MainFrame::StartScan() {
    if (m_Thread != nullptr)
        return;
    // The folders are handed over here; changing them later doesn't affect a running scan.
    m_Thread = std::make_unique<ParsingThread>(this, m_DataFolder, m_DocumentsFolder);
    // The page has to be current before the first status is sent, since OnMessage drops messages
    // on any other page.
    ShowPage(ProgressPage);
    SendStatus("Reading data", 0.0);
    if (!m_Thread->Run()) {
        // No scan: the close button is the way out.
        m_Thread.reset();
        m_Close->Show();
        Layout();
    }
}

// Does nothing without a thread, so the finish, close and destructor paths can each call it.
// Cancelling before joining keeps the GUI thread from waiting for the whole scan.
void MainFrame::StopScan() {
    if (m_Thread == nullptr)
        return;
    m_Thread->Cancel();
    m_Thread->Join();
    m_Thread.reset();
}

void MainFrame::SendStatus(const char* text, double progress) {
    VeloMessage message(VeloMessage::StatusCategory, std::string(wxGetTranslation(text).utf8_str()), progress);
    VeloMessageDispatcher::GetInstance().Dispatch(message);
}

void MainFrame::OnMessage(const VeloMessage& message) {
    if (m_CurrentPage != ProgressPage || m_Gauge == nullptr)
        return;
    const wxBusyCursor busy;
    const double progress = message.GetProgress();
    const wxString text = wxString::FromUTF8(message.GetText());
    if (progress >= 0.0 && progress < 1.0) {
        if (!m_Gauge->IsShown()) {
            m_Gauge->Show();
            Layout();
            m_Gauge->Refresh();
        }
        m_Gauge->SetValue(static_cast<int>(progress * 100));
        m_Gauge->Refresh();
        // The LabelText calls treat an ampersand as plain text, not as a mnemonic mark.
        if (m_StatusText->GetLabelText() != text)
            m_StatusText->SetLabelText(text);
        // Paints at once instead of waiting for the next paint event.
        Update();
    } else if (progress > 1.0 && text == wxGetTranslation("Parsing End")) {
        m_Gauge->Hide();
        m_StatusText->SetLabelText(text);
        Layout();
    }
}

// Joins the thread before using the result. A scan that did not succeed leaves both record lists
// as they were, empty after the first scan, so only the install choice can be offered.
void MainFrame::OnParsingFinished(ParsingEvent& event) {
    StopScan();
    if (event.GetCode() == ParsingEvent::Succeeded) {
        m_Volumes = event.GetVolumes();
        m_Reports = event.GetReports();
        UpdateOptions();
        if (!m_Volumes.empty())
            m_VolumePage->SetVolumes(m_Volumes);
        if (!m_Reports.empty())
            m_ReportPage->SetReports(m_Reports);
    } else if (!m_SetupPath.empty()) {
        UpdateOptions();
    } else {
        // Closing a top-level window defers its deletion, so the frame still exists for the
        // ShowPage call below.
        Close();
    }
    ShowPage(HomePage);
}

void MainFrame::UpdateOptions() {
    // The file is checked on disk, so a configured setup path that names no file leaves the
    // install choice disabled.
    SetOptions(!m_Volumes.empty(), !m_Reports.empty(), wxFileName::FileExists(m_SetupPath));
    m_Close->Show();
    m_Next->Show();
    Layout();
}

// Next is enabled exactly when HomePanel has a choice to select, which lets OnNext take "neither
// volume nor report" as install.
void MainFrame::SetOptions(bool volumes, bool reports, bool install) {
    m_HomePage->SetOptions(volumes, reports, install);
    m_Next->Enable(volumes || reports || install);
}

void MainFrame::ShowListPage(int page, bool hasSelection) {
    ShowPage(page);
    m_Next->Hide();
    m_Previous->Show();
    m_Close->Show();
    m_Ok->Show();
    m_Ok->Enable(hasSelection);
    // ShowPage laid the window out before the buttons changed, so the button bar needs another
    // pass.
    Layout();
}

void MainFrame::OnNext(wxCommandEvent&) {
    if (m_HomePage->IsVolumeSelected()) {
        // A list is shown only for two or more records; a single one is opened directly.
        if (m_Volumes.size() > 1)
            ShowListPage(VolumesPage, m_VolumePage->GetSelection() != -1);
        else if (m_Volumes.size() == 1)
            OpenVolume(m_Volumes.front().fileName.GetFullPath());
    } else if (m_HomePage->IsReportSelected()) {
        if (m_Reports.size() > 1)
            ShowListPage(ReportsPage, m_ReportPage->GetSelection() != -1);
        else if (m_Reports.size() == 1)
            OpenReport(m_Reports.front().fileName.GetFullPath());
    } else {
        Install();
    }
}

// Next was only hidden on the list page, so it returns with the enabled state SetOptions gave it.
void MainFrame::OnPrevious(wxCommandEvent&) {
    m_Next->Show();
    m_Previous->Hide();
    m_Ok->Hide();
    m_Close->Show();
    ShowPage(HomePage);
    Layout();
}

// The selection is used as an index into the records, so the page's rows must keep their order.
// With three volumes, 0 to 2 open one; -1 or 3 does nothing.
void MainFrame::OnOk(wxCommandEvent&) {
    if (m_HomePage->IsVolumeSelected() && m_Volumes.size() > 1) {
        const int selected = m_VolumePage->GetSelection();
        if (selected >= 0 && selected < static_cast<int>(m_Volumes.size()))
            OpenVolume(m_Volumes[static_cast<std::size_t>(selected)].fileName.GetFullPath());
    } else if (m_Reports.size() > 1) {
        const int selected = m_ReportPage->GetSelection();
        if (selected >= 0 && selected < static_cast<int>(m_Reports.size()))
            OpenReport(m_Reports[static_cast<std::size_t>(selected)].fileName.GetFullPath());
    }
}

// Serves both lists, for selecting and deselecting. It asks the page for its current selection, as
// a deselection alone doesn't tell whether another row is selected.
void MainFrame::OnListSelection(wxListEvent& event) {
    const int selected =
        m_HomePage->IsVolumeSelected() ? m_VolumePage->GetSelection() : m_ReportPage->GetSelection();
    m_Ok->Enable(selected != -1);
    event.Skip();
}

void MainFrame::OnCloseButton(wxCommandEvent&) {
    Close();
}

void MainFrame::OnCloseWindow(wxCloseEvent& event) {
    // The scan stops before its next volume and its thread ends before the frame goes.
    StopScan();
    // Lets the default handler destroy the frame; without it the window would stay open.
    event.Skip();
}

} // namespace Glimmer
