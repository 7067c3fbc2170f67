#pragma once

#include "Core/Application/IAppManager.h"

#include <wx/event.h>
#include <wx/string.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Foundations::TraceLog {
class ILogger;
}
namespace VeloCore {
struct PatientInfoRecord;
}
namespace IOWrapper {
class IOFSWrapper;
class VolumeFolderViewers;
}
class wxTimer;

namespace Velo {

class MainFrame;

// What the about box shows: the product, the version text, the internal version with the release date,
// the company line and the logo's art id.
struct AboutRecord {
    wxString productName;
    wxString version;
    wxString internalVersion;
    wxString companyLine;
    wxString logoArt;
};

// The program's side of the application manager: the product's identity and version, the logger (the
// empty logger until start-up hands over the file logger), and the window-level services the main
// frame, the tool panels and the start-up ask for (opening a patient, the about box, help, the exports
// to a disc or a USB key, the advanced export tool, the implant library checks). It attaches itself to
// the core's holder (VeloCore::AppManager) when made. Services that show a dialog or act on the main
// frame do nothing without one; the availability queries, the exports, the implant checks and the log
// work without. A process-wide object; GUI thread, except Log (any thread).
class AppManager : public wxEvtHandler, public VeloCore::IAppManager {
public:
    static AppManager& GetInstance();
    static void DeleteInstance();
    static bool HasInstance();
    ~AppManager() override;

    // VeloCore::IAppManager
    void ShowSlicingDialog(VeloParameters& parameters, VeloParameter& slicing) override;
    void SetSlicingPresets(const VeloCore::SlicingTool::Presets& presets) override;
    void ShowColourSetManager(VeloParameters& parameters, VeloParam3DAdjustment& adjustment) override;
    void ShowWindowingPresetManager(VeloParameters& parameters,
                                    VeloParamImageAdjustment& adjustment) override;
    void ShowScoutDialog(VeloParameters& parameters, VeloParamScoutTool& scout) override;
    void ShowScalpelDialog(VeloParameters& parameters) override;
    // 1 when the machine-wide "Branding" of the application group is "Vantel"; read once per process.
    int GetBrandingKind() override;
    wxString GetProductName() override;
    void GetVersion(int& major, int& minor, int& build, int& revision) override;
    wxString GetVersionString(int components) override;
    void GetReleaseDate(int& year, int& month, int& day) override;
    wxString GetCompanyShortName() override;
    wxString GetCompanyName() override;
    wxString GetApplicationName() override;
    wxString GetApplicationKey() override;
    wxString GetApplicationTitle() override;
    Foundations::TraceLog::ILogger& GetLogger() override;
    // The toolkit's message dialog; over the top window only when there is one.
    int ShowMessageBox(const wxString& text, const wxString& caption, long style, bool overTopWindow) override;
    // The status text in the main frame's strip (nothing without a main frame).
    void SetCreationMode(bool on, const wxString& statusText) override;
    // A close that the window's handlers may veto; nothing without a top window.
    void CloseTopWindow() override;
    // The toolkit's layout direction of the top window.
    bool IsTopWindowRightToLeft() override;

    // Replaces the logger (not owned; null brings the empty logger back).
    void SetLogger(Foundations::TraceLog::ILogger* logger);
    // printf-style text cut to 2047 bytes, one entry of source "GUIAPPLICATION" with the severity.
    void Log(int severity, const char* format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 3, 4)))
#endif
        ;

    // The program ends with a failure status, whatever else happens until then: it could not open the
    // volume it was given, or it closes with work it could not store.
    void SetExitFailure() { m_ExitFailure = true; }
    bool HasExitFailure() const { return m_ExitFailure; }

    void SetMainFrame(MainFrame* frame) {
        m_MainFrame = frame;
    }
    MainFrame* GetMainFrame() const {
        return m_MainFrame;
    }

    // The patient dialog on the volume and analysis (Velo::Services::ViewerDialogs); its modal result (0
    // when it did not show: no main frame, no dialogs installed, or no file chosen). After OK the
    // snapshot manager publishes what the load produced.
    int OpenPatient(const wxString& volumePath, const wxString& analysis);
    // The same on the volume loaded already, which is kept as it is (not read again); an error on the way
    // opens the analysis left (`previous`) again.
    int OpenOnTheLoadedVolume(const wxString& volumePath, const wxString& analysis, const wxString& previous);
    // Before a volume is read: the main frame stores and closes the open analysis, while the volume
    // it was drawn on is still there; false when the clinician chose to stay with it (it could not be
    // stored, or another viewer stored it meanwhile), the analysis then still open. True without a frame.
    bool CloseAnalysis();
    // As a volume is read: the main frame closes the open analysis (when still open) and builds its
    // tabs anew, and the implant library's update check starts (ResetMainFrame).
    void PrepareNewVolume();
    // The main frame's tabs take the analysis's context document; false when it cannot be read (`error`,
    // when given, then says why) or there is no main frame.
    bool OpenAnalysis(const wxString& analysis, wxString* error = nullptr);
    // The view of the main frame's shown tab builds its content.
    void ActivateCurrentTab();
    // The main frame's gallery shown or hidden, the pages' toggles following; false without a main
    // frame or when nothing changed.
    bool ShowGallery(bool show);
    bool IsGalleryShown() const;
    // The analyses dialog ("Patient Analyses") on the volume; with OK the analysis chosen is read first
    // (one that cannot be read is told with why, and the open one stays), then the open analysis is
    // stored and closed (see CloseAnalysis) and the patient dialog opens the analysis chosen on the
    // volume as it is loaded, not read again; otherwise (or when the clinician stays with the open
    // analysis) the main frame is repainted.
    void ShowAnalyses(const wxString& volumePath);
    // The patient information dialog ("Patient information") on the record, then the main frame is
    // repainted.
    void ShowPatientInformation(const VeloCore::PatientInfoRecord& record);
    // The preferences dialog ("Preferences") over the main frame, its pages sending to the views of the
    // shown tab; nothing without a main frame or dialogs installed.
    void ShowPreferences();
    // The about box's record, as ShowAboutBox shows it.
    AboutRecord GetAboutRecord();
    void ShowAboutBox();
    bool OpenHelp();
    bool HelpFileExists();
    bool StartAdvancedExport();
    bool ExportToDisc(const wxString& patientPath);
    bool ExportToUSB(const wxString& patientPath);
    // A disc or USB export that could not begin (the volume's folder not to be had from the data source,
    // `failure` its words), told and logged as the exports tell a failure of the data source.
    void TellExportFailure(bool disc, const wxString& failure);
    bool HasDiscBurner();
    bool HasPrintApplication();
    bool HasAdvancedExportTool();
    // The implant library's update wizard over the main frame; true when it ended with OK.
    bool ShowImplantLibraryUpdate();
    bool IsImplantUpdateAvailable();
    // Before the patient dialog: true unless the implant database needed its upgrade and the upgrade's
    // dialog was cancelled (the main frame is then asked to close and the implant library shut down).
    bool CheckImplantDatabase();
    // The implant library's start-up tasks (the update check) for a dental or imaging-centre practice
    // that is not a stand-alone copy.
    void StartImplantUpdateCheck();
    // The main frame's tabs built anew for the next patient, then the implant library's update check
    // (which runs without a main frame too).
    void ResetMainFrame();
    // After the slicing dialog closed with "Review": the gallery shows the snapshots again and the last
    // cross section made opens in the review tab; nothing otherwise.
    void RefreshSnapshotsAfterSlicing();
    // The other viewers of the open volume's folder that this viewer has known while it had the folder
    // open (there as it came, seen since, running now), each named as its mark names it ("user on
    // workstation, since date"); none for a volume of the archive server.
    std::vector<wxString> OtherViewersKnown();
    // The main frame saves every tab's state into the context document at the path; false without a
    // main frame (or when the frame's own save fails).
    bool SaveContext(const wxString& contextPath);
    // Before an export: the main frame stores the open analysis as its close does, asking what it asks
    // (MainFrame::StoreBeforeExport); false when the export is to be given up. True without a frame.
    bool StoreBeforeExport();
    // The review tab's view stores the reviewed images back into their snapshots; true when there is a
    // review tab, false without a main frame or a review tab.
    bool SaveReview();
    // The main frame shows the named picture in its review tab; nothing without a main frame.
    virtual void OpenInReview(const wxString& name);
    // The review tab stops showing its picture once that has been erased (its invitation instead);
    // nothing without a main frame or while its picture is still there.
    void CloseErasedReview();

    // How the patient's data is copied into an export folder: true on success, else the data source's
    // error code (1 path too long, 2 write access denied, 3 not enough space). By default a file-system
    // data source copying the current one.
    using DataCopier = std::function<bool(const wxString& target, int& errorCode)>;
    static DataCopier SetDataCopier(DataCopier copier);

private:
    AppManager();
    // The end of an export told in a box: done, with what the copy left off the medium after it (also
    // logged), or why not (also logged, "The <kind> export failed: ..."). Answers `done`.
    bool TellExportEnd(bool done, const wxString& doneText, const char* kind, wxString failure,
                       const wxString& leftOff = wxString());
    // The folder the data went into in `copiedFolder` when asked for; on failure, what failed in words
    // for the user (the error code's text, a full medium named by `place`, the place the user chose;
    // then, after a blank line, the data source's own: the file, where it went, the system's reason).
    // What the copy left off the medium, a line each, in `leftOff` when asked for.
    bool CopyPatientData(const wxString& target, const wxString& place, wxString& failure,
                         wxString* copiedFolder = nullptr, wxString* leftOff = nullptr);
    // The volume opened lies in a folder (the file-system data source's): this viewer's mark goes there
    // (leaving the previous folder's), the leftovers of this user's stores killed there are removed (as
    // their records name them) and what such a store did not finish is told, the listed files that cannot
    // be read are told, and the clinician is told of the other viewers that have it open. Nothing for the
    // folder marked already (another analysis of the same volume).
    void MarkVolumeFolder();
    // The listed files of the volume's folder that cannot be read now, each with its reason, told once in
    // a box: they stay as they are, listed; with those gone and those the table lists twice, which leave
    // the list.
    void TellUnreadableFiles(IOWrapper::IOFSWrapper& source);
    // The pictures a "store as another analysis" killed before its end was taking along, told in a box
    // with the analysis they stay with: that store's new analysis was not stored.
    void TellUnfinishedStores(IOWrapper::IOFSWrapper& source);
    // The other viewers running on the marked folder now join those known.
    void KnowRunningViewers();
    // The patient dialog on the volume and analysis; on the volume loaded already when `previous` (the
    // analysis left) is given.
    int RunPatientDialog(const wxString& volumePath, const wxString& analysis, const wxString* previous);

    std::unique_ptr<Foundations::TraceLog::ILogger> m_EmptyLogger;
    Foundations::TraceLog::ILogger* m_Logger = nullptr;
    MainFrame* m_MainFrame = nullptr;
    bool m_SlicesCreated = false;
    bool m_ExitFailure = false;
    VeloCore::SlicingTool::Presets m_SlicingPresets;
    // This viewer's mark in the folder of the volume open, refreshed while it is open.
    std::unique_ptr<IOWrapper::VolumeFolderViewers> m_FolderViewers;
    std::unique_ptr<wxTimer> m_FolderViewersRefresh;
    // The other viewers of that folder known so far, by their marks, with their names.
    std::map<std::string, wxString> m_OtherViewers;
};

// "VersionDigits" of the application group of the machine-wide store: the count when it is a decimal
// integer, else 3.
int GetVersionDigits();

} // namespace Velo
