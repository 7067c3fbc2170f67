#pragma once

#include "Browser/BrowserConfiguration.h"
#include "Browser/BrowserRecords.h"

#include "App/Notifier/VeloMessageHandler.h"

#include <memory>

#include <wx/frame.h>

class wxGauge;
class wxSizer;
class wxStaticText;
class wxListEvent;

namespace VantelGUIFramework::Basics {
class Button2;
}

namespace Glimmer {

class HomePanel;
class ParsingEvent;
class ParsingThread;
class ReportPanel;
class VolumePanel;

// The browser's one window: a small wizard that first scans the export (a progress page fed by the
// scan's status messages), then offers its choices on the home page (open a volume, open a report,
// install), shows a list page when there is more than one volume or report to pick from, and starts the
// chosen action, after which it closes. The scan runs on a thread the frame owns; closing the frame
// during the scan cancels the scan and waits for its thread, so nothing of it outlives the frame.
//
// Pages: 0 progress, 1 home, 2 volumes, 3 reports (5 before the first). GUI thread.
class MainFrame : public wxFrame, public VeloMessageHandler {
public:
    enum Page { ProgressPage = 0, HomePage = 1, VolumesPage = 2, ReportsPage = 3, NoPage = 5 };

    MainFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position, const wxSize& size);
    ~MainFrame() override;

    void SetDataFolder(const wxString& folder) { m_DataFolder = folder; }
    void SetDocumentsFolder(const wxString& folder) { m_DocumentsFolder = folder; }
    void SetSetupPath(const wxString& path) { m_SetupPath = path; }
    // The viewer's program and its options, separated by blanks.
    void SetApplicationCommand(const wxString& program, const wxString& options);
    // All four at once.
    void SetConfiguration(const BrowserConfiguration& configuration);

    const wxString& GetDestinationFolder() const { return m_DestinationFolder; }
    void SetDestinationFolder(const wxString& folder) { m_DestinationFolder = folder; }

    // Builds the window's content and starts the scan; once, before the frame is shown.
    void CreateControls();

    void OnMessage(const VeloMessage& message) override;

    // The actions (MainFrameActions.cpp). Opening a volume or a report closes the frame once the program
    // started; a start that fails is told and the frame stays.
    void OpenVolume(const wxString& path);
    void OpenReport(const wxString& path);
    void Install();
    // Copies the folder's tree into the destination folder (InstallCopy): every regular file and every
    // folder, at every depth, hidden ones included, replacing nothing there: a volume folder whose name
    // is taken goes under the next free one ("ct#1"), a file whose name is taken is left as it is. A link
    // is neither followed nor copied. True when everything was copied; `told` holds what to tell: the
    // files left as they were, or the file that could not be copied where and why (the copy then took
    // back what it made).
    static bool CopyTree(const wxString& source, const wxString& destination, wxString& told);

    int GetCurrentPage() const { return m_CurrentPage; }
    HomePanel* GetHomePage() const { return m_HomePage; }
    VolumePanel* GetVolumePage() const { return m_VolumePage; }
    ReportPanel* GetReportPage() const { return m_ReportPage; }
    VantelGUIFramework::Basics::Button2* GetNextButton() const { return m_Next; }
    VantelGUIFramework::Basics::Button2* GetPreviousButton() const { return m_Previous; }
    VantelGUIFramework::Basics::Button2* GetCloseButton() const { return m_Close; }
    VantelGUIFramework::Basics::Button2* GetOkButton() const { return m_Ok; }
    wxGauge* GetGauge() const { return m_Gauge; }
    wxStaticText* GetStatusText() const { return m_StatusText; }
    bool IsScanning() const { return m_Thread != nullptr; }

private:
    void Init();
    void ShowPage(int page);
    void StartScan();
    void SendStatus(const char* text, double progress);
    void UpdateOptions();
    void SetOptions(bool volumes, bool reports, bool install);
    void ShowListPage(int page, bool hasSelection);
    void StopScan();
    // A program that did not start is told; the frame stays.
    void TellNotStarted(const wxString& text);
    bool CopyToDestination();

    void OnNext(wxCommandEvent& event);
    void OnPrevious(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);
    void OnCloseButton(wxCommandEvent& event);
    void OnCloseWindow(wxCloseEvent& event);
    void OnListSelection(wxListEvent& event);
    void OnParsingFinished(ParsingEvent& event);

    VantelGUIFramework::Basics::Button2* m_Next = nullptr;
    VantelGUIFramework::Basics::Button2* m_Previous = nullptr;
    VantelGUIFramework::Basics::Button2* m_Close = nullptr;
    VantelGUIFramework::Basics::Button2* m_Ok = nullptr;
    std::unique_ptr<ParsingThread> m_Thread;
    wxGauge* m_Gauge = nullptr;
    wxStaticText* m_StatusText = nullptr;
    HomePanel* m_HomePage = nullptr;
    VolumePanel* m_VolumePage = nullptr;
    ReportPanel* m_ReportPage = nullptr;
    wxSizer* m_ProgressPage = nullptr;
    int m_CurrentPage = NoPage;
    wxString m_DestinationFolder;
    wxString m_DataFolder;
    wxString m_DocumentsFolder;
    wxString m_SetupPath;
    wxString m_ApplicationProgram;
    wxString m_ApplicationOptions;
    VolumeRecords m_Volumes;
    ReportRecords m_Reports;
};

} // namespace Glimmer
