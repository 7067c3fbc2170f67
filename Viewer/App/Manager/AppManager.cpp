#include "App/Manager/AppManager.h"

#include "App/Export/ExportCD.h"
#include "App/Export/ExportManager.h"
#include "App/Export/ExportUSB.h"
#include "App/Export/PrintManager.h"
#include "App/Export/SnapshotManager.h"
#include "App/Implants/ImplantDialogs.h"
#include "App/Languages/VeloHelpManager.h"
#include "App/Manager/IViewerDialogs.h"
#include "App/Views/VeloView3D.h"
#include "App/Views/VeloViewServices.h"
#include "App/Windows/ArchiveWait.h"
#include "App/Windows/DesktopOpening.h"
#include "App/Windows/ITabPage.h"
#include "App/Windows/MainFrame.h"
#include "App/Windows/MessageBoxes.h"
#include "Core/Application/AppManager.h"
#include "Core/Config/VeloConfigPaths.h"
#include "Core/Context/VeloAnalyses.h"
#include "Core/Context/VeloContext.h"
#include "Core/Parameters/VeloParamApplication.h"
#include "Core/Parameters/VeloParamPrint.h"
#include "Core/Parameters/VeloParamScalpel.h"
#include "Core/Parameters/VeloParameters.h"
#include "DataSources/IOFSWrapper.h"
#include "DataSources/IOWrapperManager.h"
#include "DataSources/VolumeFolderViewers.h"
#include "Dialogs/ImplantUpdateDBDialog.h"
#include "FileUtils/EmptyLogger.h"
#include "FileUtils/FileUtilsUTF8.h"
#include "Manager/CImplantManager.h"
#include "TarvosClient/PrivateTempFolder.h"
#include "VolumeLoading/DCMWriter.h"
#include "Windows/Notebook.h"

#include <algorithm>
#include <cstdarg>
#include <filesystem>
#include <system_error>
#include <vector>

#include <wx/aboutdlg.h>
#include <wx/app.h>
#include <wx/artprov.h>
#include <wx/busyinfo.h>
#include <wx/filename.h>
#include <wx/generic/aboutdlgg.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/progdlg.h>
#include <wx/timer.h>

namespace Velo {
namespace {

// The build's file version (the project's), which the viewer program also carries inside.
constexpr int Version[4] = {ORVANE_FILE_VERSION_PARTS};
constexpr int ReleaseDate[3] = {2014, 12, 22};

std::unique_ptr<AppManager>& Instance() {
    static std::unique_ptr<AppManager> instance;
    return instance;
}

AppManager::DataCopier& Copier() {
    static AppManager::DataCopier copier;
    return copier;
}

wxString Translated(const char* text) {
    return wxGetTranslation(text);
}

// Another viewer of the folder as its mark names it.
wxString NameOfViewer(const IOWrapper::VolumeFolderViewers::Viewer& viewer) {
    const wxString who = wxString::FromUTF8(viewer.user), where = wxString::FromUTF8(viewer.host);
    // The date in the one form that no reader takes for another day ("01/01/27" may be either).
    return viewer.started.tv_sec != 0
               ? wxString::Format(
                     Translated("%s on %s, since %s"), who, where,
                     wxDateTime(static_cast<time_t>(viewer.started.tv_sec)).Format("%Y-%m-%d %H:%M"))
               : wxString::Format(Translated("%s on %s"), who, where);
}

wxString ErrorText(int code, const char* otherwise) {
    switch (code) {
    case 1:
        return Translated("Object path too long");
    case 2:
        return Translated("Write access denied");
    case 3:
        return Translated("Not enough space");
    case IOWrapper::IOWrapperBase::SourceUnreadable:
        return Translated("The export was not made: a file of the open volume cannot be read.");
    case IOWrapper::IOWrapperBase::SourceFailed:
        return Translated("The export was not made.");
    default:
        return Translated(otherwise);
    }
}

// An export the open patient's own source stopped (the archive server refused or did not answer, a file
// of a picture could not be read): said first as an export not made, then the source's words, which
// name what failed (the server and its answer, the picture's file and the system's reason), then that
// another try may do; nothing of it reads as a fault of the medium.
wxString SourceFailureText(const wxString& words) {
    const wxString head = ErrorText(IOWrapper::IOWrapperBase::SourceFailed, "");
    return (words.empty() ? head : head + "\n\n" + words) + "\n\n" + Translated("Please retry.");
}

// What the copy left off the medium, a line each: the file (an analysis's, with what hangs below it, or
// a picture's) and why nothing of it was there to copy.
wxString LeftOffText(const std::vector<IOWrapper::IOFSWrapper::LeftOff>& leftOff) {
    wxString text;
    for (const IOWrapper::IOFSWrapper::LeftOff& left : leftOff) {
        std::vector<wxString> parts;
        if (left.snapshots > 0)
            parts.push_back(
                wxString::Format(wxPLURAL("%d snapshot", "%d snapshots", left.snapshots), left.snapshots));
        if (left.screenshots > 0)
            parts.push_back(wxString::Format(wxPLURAL("%d screenshot", "%d screenshots", left.screenshots),
                                             left.screenshots));
        if (left.guides > 0)
            parts.push_back(
                wxString::Format(wxPLURAL("%d x-ray guide", "%d x-ray guides", left.guides), left.guides));
        wxString below;
        for (std::size_t i = 0; i < parts.size(); ++i)
            below = i == 0 ? parts[i]
                           : wxString::Format(Translated(i + 1 == parts.size() ? "%s and %s" : "%s, %s"),
                                              below, parts[i]);
        if (!text.empty())
            text += "\n";
        text += below.empty()
                    ? wxString::Format(Translated("Not on the medium: %s: %s"), left.file, left.reason)
                    : wxString::Format(Translated("Not on the medium: %s: %s, with its %s"), left.file,
                                       left.reason, below);
    }
    return text;
}

// A folder emptied for a new export: removed with what it holds, links removed, never followed, then
// made again.
bool RemakeFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    if (error)
        return false;
    return std::filesystem::create_directory(folder, error) && !error;
}

// The volume's folder on the disc: named beside what the disc's data folder holds as a key's or an
// installation's is named beside what its folder holds.
wxString FreeNameBeside(const wxString& name, const std::vector<wxString>& taken) {
    return wxString::FromUTF8(
        FileUtilsUTF8::FreeFolderName(std::string(name.utf8_str()), [&taken](const std::string& candidate) {
            return std::find(taken.begin(), taken.end(), wxString::FromUTF8(candidate)) != taken.end();
        }));
}

// The open volume's file that derived data takes its patient's records from (as the data source names
// it): its header kept while the volume is open, so that a snapshot or a print of it needs none of its
// files once it is open. Only a volume of files of this machine: on the archive server the question is
// a request the clinician would wait for.
void KeepVolumeHeader() {
    auto* source = dynamic_cast<IOWrapper::IOFSWrapper*>(IOWrapperManager::Instance().GetWrapper());
    wxFileName volume;
    if (source != nullptr && source->GetVolumeFileName(volume))
        VeloCore::Dicom::DCMWriter::KeepSourceHeader(volume.GetFullPath().utf8_string());
}

// The patient folder's own name: the data's sub-folder on an export medium.
std::string DataSubFolder(const wxString& patientPath) {
    const wxArrayString parts = wxFileName::DirName(patientPath).GetDirs();
    return parts.empty() ? std::string() : std::string(parts.back().utf8_str());
}

} // namespace

int GetVersionDigits() {
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetPath(wxString(), false);
    wxString text;
    long count = 3;
    if (!paths.ReadString("VersionDigits", text, false) || !text.ToLong(&count))
        return 3;
    return static_cast<int>(count);
}

AppManager& AppManager::GetInstance() {
    std::unique_ptr<AppManager>& instance = Instance();
    if (!instance)
        instance.reset(new AppManager());
    return *instance;
}

void AppManager::DeleteInstance() {
    if (Instance() && VeloCore::AppManager::GetInstance().GetAppManager() == Instance().get())
        VeloCore::AppManager::GetInstance().SetAppManager(nullptr);
    Instance().reset();
}

bool AppManager::HasInstance() {
    return Instance() != nullptr;
}

AppManager::AppManager() : m_EmptyLogger(std::make_unique<VeloCore::EmptyLogger>()) {
    m_Logger = m_EmptyLogger.get();
    VeloCore::AppManager::GetInstance().SetAppManager(this);
}

AppManager::~AppManager() {
    if (m_FolderViewersRefresh)
        m_FolderViewersRefresh->Stop();
}

void AppManager::SetLogger(Foundations::TraceLog::ILogger* logger) {
    m_Logger = logger != nullptr ? logger : m_EmptyLogger.get();
}

Foundations::TraceLog::ILogger& AppManager::GetLogger() {
    return *m_Logger;
}

int AppManager::ShowMessageBox(const wxString& text, const wxString& caption, long style, bool overTopWindow) {
    wxWindow* parent = overTopWindow && wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr;
    // Within the screen, whatever the text: a long path had made the box wider than the screen, its
    // ends and its OK out of reach.
    wxMessageDialog dialog(parent, FitToScreen(text, parent), caption, style);
    return dialog.ShowModal();
}

void AppManager::SetCreationMode(bool, const wxString& statusText) {
    if (m_MainFrame != nullptr) {
        m_MainFrame->SetStatusMessage(statusText);
    }
}

void AppManager::CloseTopWindow() {
    wxWindow* top = wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr;
    if (top != nullptr) {
        top->Close(false);
    }
}

bool AppManager::IsTopWindowRightToLeft() {
    const wxWindow* top = wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr;
    return top != nullptr && top->GetLayoutDirection() == wxLayout_RightToLeft;
}

void AppManager::Log(int severity, const char* format, ...) {
    if (format == nullptr)
        return;
    va_list arguments;
    va_start(arguments, format);
    const std::string text = VeloCore::FormatLogText(format, arguments);
    va_end(arguments);
    m_Logger->Write(Foundations::TraceLog::LogEntry("GUIAPPLICATION", "", text, severity),
                    Foundations::TraceLog::DefaultVerbosity);
}

// The dialogs of the views come with the views: without them there is nothing to show.
void AppManager::ShowSlicingDialog(VeloParameters& parameters, VeloParameter& slicing) {
    IViewerDialogs* dialogs = Services::ViewerDialogs().Peek();
    if (m_MainFrame == nullptr || dialogs == nullptr)
        return;
    std::unique_ptr<ISlicingDialog> dialog = dialogs->CreateSlicingDialog(m_MainFrame, Translated("Slicing Tool"));
    if (!dialog)
        return;
    const wxSize client = m_MainFrame->GetClientSize();
    dialog->SetSize(wxSize(client.x * 8 / 10, client.y * 8 / 10));
    dialog->Centre();
    dialog->SetInput(parameters, VeloParamPrint(slicing), m_SlicingPresets);
    const int answer = dialog->ShowModal();
    // The export panel has the snapshots shown again after a review.
    m_SlicesCreated = answer == dialog->GetReviewId();
    dialog.reset();
    if (m_MainFrame != nullptr)
        m_MainFrame->Refresh();
}

void AppManager::SetSlicingPresets(const VeloCore::SlicingTool::Presets& presets) {
    if (&presets != &m_SlicingPresets)
        m_SlicingPresets = presets;
}

namespace {

// A preset manager over the main frame, half its size, centred, run modally; its end logged.
void RunPresetManager(AppManager& manager, MainFrame* frame, std::unique_ptr<IPresetManagerDialog> dialog,
                      const char* what) {
    if (!dialog)
        return;
    const wxSize size = frame->GetSize();
    dialog->Place(wxSize(size.x / 2, size.y / 2));
    const bool ok = dialog->ShowModal() == wxID_OK;
    manager.Log(3, "AppManager: the %s manager ended %s", what, ok ? "with OK" : "without OK");
}

} // namespace

void AppManager::ShowColourSetManager(VeloParameters& parameters, VeloParam3DAdjustment& adjustment) {
    IViewerDialogs* dialogs = Services::ViewerDialogs().Peek();
    if (m_MainFrame == nullptr || dialogs == nullptr)
        return;
    RunPresetManager(*this, m_MainFrame, dialogs->CreateColourSetManager(m_MainFrame, parameters, adjustment),
                     "colour-set");
}

void AppManager::ShowWindowingPresetManager(VeloParameters& parameters, VeloParamImageAdjustment& adjustment) {
    IViewerDialogs* dialogs = Services::ViewerDialogs().Peek();
    if (m_MainFrame == nullptr || dialogs == nullptr)
        return;
    RunPresetManager(*this, m_MainFrame,
                     dialogs->CreateWindowingPresetManager(m_MainFrame, parameters, adjustment),
                     "windowing-preset");
}
void AppManager::ShowScoutDialog(VeloParameters& parameters, VeloParamScoutTool& scout) {
    IViewerDialogs* dialogs = Services::ViewerDialogs().Peek();
    if (m_MainFrame == nullptr || dialogs == nullptr)
        return;
    std::unique_ptr<IScoutDialog> dialog = dialogs->CreateScoutDialog(m_MainFrame, Translated("Scout Tool"));
    if (!dialog)
        return;
    const wxSize client = m_MainFrame->GetClientSize();
    dialog->SetSize(wxSize(client.x / 2, client.y / 2));
    dialog->Centre();
    dialog->SetInput(parameters, scout);
    dialog->ShowModal();
    dialog.reset();
    if (m_MainFrame != nullptr)
        m_MainFrame->Refresh();
}
void AppManager::ShowScalpelDialog(VeloParameters& parameters) {
    IViewerDialogs* dialogs = Services::ViewerDialogs().Peek();
    const auto* scalpel = dynamic_cast<const VeloParamScalpel*>(parameters.Get(20));
    if (m_MainFrame == nullptr || dialogs == nullptr || scalpel == nullptr)
        return;
    const std::unique_ptr<IScalpelDialog> dialog = dialogs->CreateScalpelDialog(m_MainFrame, *scalpel);
    if (!dialog)
        return;
    const wxSize client = m_MainFrame->GetClientSize();
    dialog->Place(wxSize(client.x * 9 / 10, client.y * 9 / 10));
    dialog->Init(parameters);
    dialog->ShowModal();
    if (m_MainFrame != nullptr)
        m_MainFrame->Refresh();
}

int AppManager::GetBrandingKind() {
    static int kind = -1;
    if (kind < 0) {
        VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
        paths.SetPath(wxString(), false);
        wxString branding;
        kind = paths.ReadString("Branding", branding, false) && branding == "Vantel" ? 1 : 0;
    }
    return kind;
}

wxString AppManager::GetProductName() {
    return GetBrandingKind() == 1 ? wxString("Marlo 3D Module") : wxString("Lumetra Imaging");
}

void AppManager::GetVersion(int& major, int& minor, int& build, int& revision) {
    major = Version[0];
    minor = Version[1];
    build = Version[2];
    revision = Version[3];
}

wxString AppManager::GetVersionString(int components) {
    const int count = components <= 1 ? 1 : components >= 4 ? 4 : components;
    wxString text;
    for (int i = 0; i < count; ++i)
        text += (i == 0 ? "" : ".") + wxString::Format("%d", Version[i]);
    return text;
}

void AppManager::GetReleaseDate(int& year, int& month, int& day) {
    year = ReleaseDate[0];
    month = ReleaseDate[1];
    day = ReleaseDate[2];
}

wxString AppManager::GetCompanyShortName() {
    return "Bellmoor";
}

wxString AppManager::GetCompanyName() {
    return "Bellmoor Health, Inc.";
}

wxString AppManager::GetApplicationName() {
    return "Tessaly";
}

wxString AppManager::GetApplicationKey() {
    return "Tessaly";
}

wxString AppManager::GetApplicationTitle() {
    return "Tessaly";
}

int AppManager::OpenPatient(const wxString& volumePath, const wxString& analysis) {
    return RunPatientDialog(volumePath, analysis, nullptr);
}

int AppManager::OpenOnTheLoadedVolume(const wxString& volumePath, const wxString& analysis,
                                      const wxString& previous) {
    return RunPatientDialog(volumePath, analysis, &previous);
}

int AppManager::RunPatientDialog(const wxString& volumePath, const wxString& analysis, const wxString* previous) {
    IViewerDialogs* dialogs = Services::ViewerDialogs().Peek();
    if (m_MainFrame == nullptr || dialogs == nullptr)
        return 0;
    m_MainFrame->SetFocus();
    const std::unique_ptr<IPatientDialog> dialog = dialogs->CreatePatientDialog(m_MainFrame);
    if (!dialog)
        return 0;
    if (previous != nullptr)
        dialog->OpenOnTheLoadedVolume(volumePath, analysis, *previous);
    else
        dialog->Load(volumePath, analysis);
    // No file chosen: the frame was asked to close and the dialog never shows.
    if (dialog->GetReturnCode() == wxID_CANCEL)
        return 0;
    const int result = dialog->ShowModal();
    if (m_MainFrame != nullptr)
        m_MainFrame->Refresh();
    if (result == wxID_OK) {
        KeepVolumeHeader();
        MarkVolumeFolder();
        VeloCore::SnapshotManager::GetInstance().NotifyAll();
    }
    // The volume's open is over: what it kept of its files' headers, for its reads, goes.
    if (auto* source = dynamic_cast<IOWrapper::IOFSWrapper*>(IOWrapperManager::Instance().GetWrapper()))
        source->ReleaseReadHeads();
    return result;
}

void AppManager::MarkVolumeFolder() {
    auto* source = dynamic_cast<IOWrapper::IOFSWrapper*>(IOWrapperManager::Instance().GetWrapper());
    wxFileName volume;
    if (source == nullptr || !source->GetVolumeFileName(volume)) {
        m_FolderViewers.reset();
        return;
    }
    const std::string folder = volume.GetPath().utf8_string();
    if (m_FolderViewers && m_FolderViewers->GetFolder() == folder)
        return;
    m_FolderViewers.reset();
    m_FolderViewers = std::make_unique<IOWrapper::VolumeFolderViewers>(folder);
    // What stores of this user's that were killed left there, as their own records name it, and the marks
    // of viewers gone, each logged as it goes with the record that named it.
    if (source->RemoveLeftovers() + m_FolderViewers->RemoveGoneMarks() > 0) {
        // The analysis's pictures were read before: what went, or left it, is not shown.
        VeloCore::SnapshotManager& pictures = VeloCore::SnapshotManager::GetInstance();
        const wxString analysis = pictures.GetAnalysisUid();
        pictures.Clear(true);
        pictures.Load(analysis);
    }
    TellUnfinishedStores(*source);
    TellUnreadableFiles(*source);
    if (!m_FolderViewersRefresh) {
        m_FolderViewersRefresh = std::make_unique<wxTimer>();
        m_FolderViewersRefresh->Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            if (m_FolderViewers) {
                m_FolderViewers->Refresh();
                KnowRunningViewers();
            }
        });
    }
    m_FolderViewersRefresh->Start(IOWrapper::VolumeFolderViewers::RefreshSeconds * 1000);
    m_OtherViewers.clear();
    const std::vector<IOWrapper::VolumeFolderViewers::Viewer>& others = m_FolderViewers->GetOthersAtStart();
    if (others.empty())
        return;
    wxString list;
    for (const IOWrapper::VolumeFolderViewers::Viewer& other : others) {
        m_OtherViewers[other.mark] = NameOfViewer(other);
        list += "\n" + m_OtherViewers[other.mark];
        Log(2, "The volume's folder %s is open in another viewer: %s on %s (process %ld)", folder.c_str(),
            other.user.c_str(), other.host.c_str(), other.process);
    }
    Velo::ShowMessageBox(m_MainFrame,
                         Translated("This volume is open in another viewer as well:") + list + "\n\n" +
                             Translated("Both may work on it. A store of an analysis that the other viewer "
                                        "stored meanwhile asks first; the snapshots and analyses of both are "
                                        "kept."),
                         Translated("Volume open in another viewer"), wxICON_INFORMATION);
}

void AppManager::TellUnfinishedStores(IOWrapper::IOFSWrapper& source) {
    const std::vector<IOWrapper::IOFSWrapper::Unmoved> unmoved = source.TakeUnmoved();
    if (unmoved.empty())
        return;
    // By the analysis each stays with, in the order the records named them.
    std::vector<std::pair<wxString, wxString>> byAnalysis;
    for (const IOWrapper::IOFSWrapper::Unmoved& picture : unmoved) {
        Log(2, "A viewer ended before it had stored its work as another analysis: the picture %s it was taking "
               "along stays with the analysis %s",
            picture.picture.utf8_str().data(), picture.analysis.utf8_str().data());
        const auto found = std::find_if(byAnalysis.begin(), byAnalysis.end(),
                                        [&](const auto& listed) { return listed.first == picture.analysis; });
        if (found == byAnalysis.end())
            byAnalysis.emplace_back(picture.analysis, "\n" + picture.picture);
        else
            found->second += "\n" + picture.picture;
    }
    wxString text = Translated("A viewer ended before it had stored its work as another analysis: that analysis "
                               "was not stored.");
    for (const auto& [analysis, pictures] : byAnalysis)
        text += "\n\n" + wxString::Format(Translated("The pictures it was taking along stay with the analysis %s:"),
                                           analysis) +
                pictures;
    Velo::ShowMessageBox(m_MainFrame, text, Translated("Work not stored"), wxICON_WARNING);
}

void AppManager::TellUnreadableFiles(IOWrapper::IOFSWrapper& source) {
    const std::vector<std::pair<wxString, wxString>> unreadable = source.TakeUnreadable();
    const std::vector<wxString> gone = source.TakeGone();
    const std::vector<wxString> twice = source.TakeListedTwice();
    if (unreadable.empty() && gone.empty() && twice.empty())
        return;
    wxString text;
    if (!unreadable.empty()) {
        wxString list;
        for (const auto& [path, reason] : unreadable) {
            list += "\n" + path + ": " + reason;
            Log(2, "The listed file %s cannot be read: %s; it stays listed", path.utf8_str().data(),
                reason.utf8_str().data());
        }
        text = Translated("These files of the volume cannot be read now:") + list + "\n\n" +
               Translated("They stay as they are, listed with the volume, and show again once they can be read.");
    }
    // Told once, at the open that finds them gone: the list forgets them.
    if (!gone.empty()) {
        wxString list;
        for (const wxString& path : gone) {
            list += "\n" + path;
            Log(2, "The listed file %s is no longer there; it leaves the list", path.utf8_str().data());
        }
        text += (text.empty() ? wxString() : wxString("\n\n")) +
                Translated("These files listed with the volume are no longer there:") + list + "\n\n" +
                Translated("They leave the volume's list: a file put back later is not shown again.");
    }
    // Told once, as the open drops the later entries: a path is listed once.
    if (!twice.empty()) {
        wxString list;
        for (const wxString& path : twice) {
            list += "\n" + path;
            Log(2, "The file %s is listed more than once; its later entries leave the list", path.utf8_str().data());
        }
        text += (text.empty() ? wxString() : wxString("\n\n")) +
                Translated("The volume's list names these files more than once:") + list + "\n\n" +
                Translated("Each stays listed once, as its first entry lists it: the later entries leave the "
                           "list.");
    }
    const wxString title = !unreadable.empty() ? Translated("Files that cannot be read")
                           : !gone.empty()     ? Translated("Files no longer there")
                                               : Translated("Files listed twice");
    Velo::ShowMessageBox(m_MainFrame, text, title, wxICON_WARNING);
}

void AppManager::KnowRunningViewers() {
    if (m_FolderViewers)
        for (const IOWrapper::VolumeFolderViewers::Viewer& viewer : m_FolderViewers->RunningOthers())
            m_OtherViewers[viewer.mark] = NameOfViewer(viewer);
}

std::vector<wxString> AppManager::OtherViewersKnown() {
    KnowRunningViewers();
    std::vector<wxString> names;
    for (const auto& [mark, name] : m_OtherViewers)
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    return names;
}

bool AppManager::CloseAnalysis() {
    return m_MainFrame == nullptr || m_MainFrame->CloseAnalysis();
}

void AppManager::PrepareNewVolume() {
    // The patient dialog's one call as it opens a volume: the implant update check starts there too, or
    // no check ran and the update button was never enabled.
    ResetMainFrame();
}

bool AppManager::OpenAnalysis(const wxString& analysis, wxString* error) {
    return m_MainFrame != nullptr && m_MainFrame->OpenAnalysis(analysis, error);
}

void AppManager::ActivateCurrentTab() {
    if (m_MainFrame != nullptr)
        m_MainFrame->ActivateCurrentTab();
}

bool AppManager::ShowGallery(bool show) {
    return m_MainFrame != nullptr && m_MainFrame->ShowGallery(show);
}

bool AppManager::IsGalleryShown() const {
    return m_MainFrame != nullptr && m_MainFrame->IsGalleryShown();
}

void AppManager::ShowAnalyses(const wxString& volumePath) {
    IViewerDialogs* dialogs = Services::ViewerDialogs().Peek();
    if (m_MainFrame == nullptr || dialogs == nullptr)
        return;
    std::unique_ptr<IAnalysesDialog> dialog =
        dialogs->CreateAnalysesDialog(m_MainFrame, Translated("Patient Analyses"));
    if (!dialog)
        return;
    dialog->SetVolume(volumePath);
    const bool chosen = dialog->ShowModal() == wxID_OK;
    const wxString analysis = dialog->GetSelectedAnalysis();
    dialog.reset();
    // The analysis chosen is read before the open one is left: one that cannot be read is told with
    // why, and the viewer stays on the analysis it has.
    VeloContext context;
    wxString why;
    if (chosen && !analysis.empty() && !LoadAnalysis(analysis, context, why)) {
        const wxString text = Translated("Impossible to open an analysis : Can't create or load analysis.") +
                              (why.empty() ? wxString() : "\n" + why);
        Log(1, "AppManager: %s", text.utf8_str().data());
        Velo::ShowMessageBox(m_MainFrame, text, Translated("Warning"), wxICON_EXCLAMATION);
        if (m_MainFrame != nullptr)
            m_MainFrame->Refresh();
        return;
    }
    // The open analysis is stored before the patient dialog is even made: one that the clinician chose
    // to keep (it could not be stored) stays open on the volume as it is, the switch given up. The
    // volume is the one open: kept as it is, never read again (a slice that stopped reading since would
    // have the whole volume refused).
    const wxString previous = m_MainFrame != nullptr ? m_MainFrame->GetContextPath() : wxString();
    if (chosen && CloseAnalysis())
        OpenOnTheLoadedVolume(volumePath, analysis, previous);
    else if (m_MainFrame != nullptr)
        m_MainFrame->Refresh();
}

void AppManager::ShowPatientInformation(const VeloCore::PatientInfoRecord& record) {
    IViewerDialogs* dialogs = Services::ViewerDialogs().Peek();
    if (m_MainFrame == nullptr || dialogs == nullptr)
        return;
    const std::unique_ptr<IPatientInformationDialog> dialog =
        dialogs->CreatePatientInformationDialog(m_MainFrame, Translated("Patient information"));
    if (!dialog)
        return;
    dialog->SetData(record);
    dialog->ShowModal();
    if (m_MainFrame != nullptr)
        m_MainFrame->Refresh();
}

void AppManager::ShowPreferences() {
    IViewerDialogs* dialogs = Services::ViewerDialogs().Peek();
    if (m_MainFrame == nullptr || dialogs == nullptr)
        return;
    const std::unique_ptr<IPreferencesDialog> dialog =
        dialogs->CreatePreferencesDialog(m_MainFrame, Translated("Preferences"));
    if (!dialog)
        return;
    dialog->AttachPages(m_MainFrame->GetCurrentGraphicalObject());
    dialog->ShowModal();
}

AboutRecord AppManager::GetAboutRecord() {
    AboutRecord record;
    record.productName = GetProductName();
    record.version = "v" + GetVersionString(GetVersionDigits());
    if (GetBrandingKind() == 1) {
        record.companyLine = "Vantel Medical Imaging";
        record.logoArt = "wxART_VANTELLOGOABOUTBOX";
    } else {
        record.companyLine = "Bellmoor Health Inc.";
        record.logoArt = "wxART_BELLMOORLOGOABOUTBOX";
    }
    const wxString date =
        wxString::Format("%u/%u/%u", static_cast<unsigned>(ReleaseDate[2]),
                         static_cast<unsigned>(ReleaseDate[1]), static_cast<unsigned>(ReleaseDate[0]));
    record.internalVersion =
        wxString::Format("%s %s (%s)", Translated("Internal version :"), GetVersionString(4), date);
    return record;
}

void AppManager::ShowAboutBox() {
    if (m_MainFrame == nullptr)
        return;
    const AboutRecord record = GetAboutRecord();
    wxAboutDialogInfo info;
    info.SetName(record.productName);
    info.SetVersion(record.version, record.internalVersion);
    info.SetDescription(record.internalVersion);
    info.SetCopyright(record.companyLine);
    const wxBitmap logo = wxArtProvider::GetBitmap(record.logoArt, "wxART_OTHER_C");
    if (logo.IsOk()) {
        wxIcon icon;
        icon.CopyFromBitmap(logo);
        info.SetIcon(icon);
    }
    // Modal, as the framework's about box: the toolkit's own on this system is not.
    wxGenericAboutDialog dialog(info, m_MainFrame);
    dialog.ShowModal();
}

bool AppManager::HelpFileExists() {
    const wxString file = VeloHelpManager::GetInstance().GetHelpFile();
    return !file.empty() && wxFileName::FileExists(file);
}

bool AppManager::OpenHelp() {
    if (!HelpFileExists())
        return false;
    // A page the desktop cannot show is named, so that it can be opened by hand.
    const wxString page = VeloHelpManager::GetInstance().GetHelpFile();
    wxWindow* parent = m_MainFrame != nullptr ? m_MainFrame
                       : wxTheApp != nullptr  ? wxTheApp->GetTopWindow()
                                              : nullptr;
    return Velo::OpenOnDesktop(
        parent, page,
        wxString::Format(Translated("The help page could not be opened. It can be opened by hand: %s"), page),
        Translated("Help"));
}

bool AppManager::StartAdvancedExport() {
    IOWrapper::IOWrapperBase* source = IOWrapperManager::Instance().GetWrapper();
    wxFileName file;
    if (source == nullptr || !source->GetVolumeFileName(file))
        return false;
    return VeloCore::ExportManager::GetInstance().LaunchAdvancedExportTool(file.GetFullPath());
}

AppManager::DataCopier AppManager::SetDataCopier(DataCopier copier) {
    DataCopier previous = Copier();
    Copier() = std::move(copier);
    return previous;
}

bool AppManager::CopyPatientData(const wxString& target, const wxString& place, wxString& failure,
                                 wxString* copiedFolder, wxString* leftOff) {
    const wxString otherwise = Translated("Error while copying data, please retry.");
    // A full medium is told with the place the user chose.
    const wxString placeName = place.empty() ? place : wxFileName::DirName(place).GetPath();
    const auto codeText = [&placeName](int code) {
        return code == 3 && !placeName.empty()
                   ? wxString::Format(Translated("Not enough space on %s."), placeName)
                   : ErrorText(code, "Error while copying data, please retry.");
    };
    failure.clear();
    if (Copier()) {
        if (copiedFolder != nullptr)
            *copiedFolder = target;
        int errorCode = 0;
        if (Copier()(target, errorCode))
            return true;
        failure = errorCode == IOWrapper::IOWrapperBase::SourceFailed ? SourceFailureText(wxString())
                                                                      : codeText(errorCode);
        return false;
    }
    IOWrapper::IOWrapperBase* source = IOWrapperManager::Instance().GetWrapper();
    if (source == nullptr) {
        failure = otherwise;
        return false;
    }
    IOWrapper::IOFSWrapper copy(*source, wxFileName::DirName(target), 0);
    wxFileName copied;
    if (!copy.GetVolumeFileName(copied)) {
        // The code's text, for a full medium with the place the user chose, then, apart, the data source's
        // own words: the file, where it went, the system's reason. The copy is built in a hidden folder
        // beside the target and renamed at its end: the words name the target instead, where the user
        // looks for the data.
        const wxString code = copy.GetErrorCode() != 0 ? codeText(copy.GetErrorCode()) : wxString();
        wxString words = copy.GetErrorText();
        const wxFileName targetFolder = wxFileName::DirName(target);
        wxFileName staging = targetFolder;
        staging.RemoveLastDir();
        staging.AppendDir(".tmp");
        words.Replace(staging.GetPath(wxPATH_GET_SEPARATOR), targetFolder.GetPath(wxPATH_GET_SEPARATOR));
        if (copy.GetErrorCode() == IOWrapper::IOWrapperBase::SourceFailed) {
            failure = SourceFailureText(words);
            return false;
        }
        failure = code.empty() || words.empty() ? code + words : code + "\n\n" + words;
        if (failure.empty())
            failure = otherwise;
        return false;
    }
    // The copy's own folder: the target, or a new name beside it when the target was there already.
    if (copiedFolder != nullptr)
        *copiedFolder = copied.GetPath();
    if (leftOff != nullptr)
        *leftOff = LeftOffText(copy.GetLeftOff());
    return true;
}

bool AppManager::ExportToDisc(const wxString& patientPath) {
    VeloCore::ExportCD burner;
    if (!burner.IsAvailable()) {
        // The burner's own words, when it gives them, say why no disc can be written.
        const wxString cause = burner.GetUnavailability();
        Velo::ShowMessageBox(
            m_MainFrame,
            Translated("Disc export not available.") + "\n\n" +
                (cause.empty() ? Translated("Please check if disc burning is in progress.") : cause),
            Translated("Disc export information"), wxICON_INFORMATION);
        return false;
    }
    wxString failure, leftOff;
    const std::string workFolder = [&] {
        wxBusyInfo busy(Translated("Please wait..."), wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr);
        // In the process's own temporary folder: nobody else can put a link or a file where it is made.
        const std::string temporary = TarvosHelper::PrivateTempFolder::Path();
        if (temporary.empty() || !RemakeFolder(temporary + "/BurnDir"))
            return std::string();
        // A disc keeps what earlier sessions wrote, but a new session's folder of the same name hides the
        // earlier one: the volume's folder takes a name the disc's data folder does not hold yet, as the
        // copy onto a USB key names it.
        // A disc whose data folder cannot be read is not written: a folder named without its listing
        // could hide a volume of an earlier session.
        std::vector<wxString> onDisc;
        const wxString discData = VeloCore::ExportManager::GetInstance().GetDataFolder("", true);
        if (!burner.ListFolder(discData, onDisc)) {
            const wxString& words = burner.GetListingFailure();
            failure = wxString::Format(Translated("The disc's folder %s could not be read: nothing was written, "
                                                  "so that no volume the disc holds is hidden."),
                                       discData) +
                      (words.empty() ? wxString() : "\n\n" + words);
            return std::string();
        }
        const wxString subFolder = FreeNameBeside(wxString::FromUTF8(DataSubFolder(patientPath)), onDisc);
        if (subFolder.empty()) {
            failure = wxString::Format(Translated("The disc's folder %s holds no free name for the volume's "
                                                  "folder: nothing was written."),
                                       discData);
            return std::string();
        }
        // The staging folder stands for the disc's data folder: the patient's data goes below it as below
        // "Data".
        wxString dataFolder = wxString::FromUTF8(temporary + "/BurnDir");
        const wxArrayString parts = wxFileName::DirName(VeloCore::ExportManager::GetInstance().GetDataFolder(
                                                            std::string(subFolder.utf8_str()), true))
                                        .GetDirs();
        for (std::size_t i = 1; i < parts.size(); ++i)
            dataFolder += "/" + parts[i];
        return CopyPatientData(dataFolder, wxString::FromUTF8(temporary), failure, nullptr, &leftOff)
                   ? temporary + "/BurnDir"
                   : std::string();
    }();
    bool done = false;
    if (!workFolder.empty()) {
        burner.ShutDown();
        for (int attempt = 0; attempt < 5; ++attempt) {
            if (!burner.IsAvailable()) {
                const wxString cause = burner.GetUnavailability();
                failure =
                    Translated("Disc export not available.") + (cause.empty() ? wxString() : "\n\n" + cause);
                burner.Wait();
                continue;
            }
            // A drive takes minutes: the share written shows until the burner ends. The whole disc
            // written hides the dialog, which would otherwise wait there, modal and without a button to
            // close it, for the user, while the burner's end went untold.
            wxProgressDialog progress(Translated("Disc export"), Translated("Writing the disc..."), 100,
                                      m_MainFrame, wxPD_APP_MODAL | wxPD_SMOOTH | wxPD_AUTO_HIDE);
            int shown = -1;
            done = burner.Copy(wxString::FromUTF8(workFolder), [&progress, &shown](int percent) {
                progress.Update(percent,
                                percent == shown
                                    ? wxString()
                                    : wxString::Format(Translated("Writing the disc: %d %%"), percent));
                shown = percent;
            });
            failure = burner.GetFailure();
            break;
        }
    }
    // The clinician stopped a wait for the archive server: the export is given up as they chose.
    if (!done && ArchiveWait::IsCancelling())
        return false;
    // The end of the write is told, as the USB export's is: the disc written, or why not.
    return TellExportEnd(done, Translated("The disc is written."), "disc", failure, leftOff);
}

bool AppManager::ExportToUSB(const wxString& patientPath) {
    VeloCore::ExportUSB usb;
    if (!usb.ChooseDestination())
        return false;
    wxString failure, leftOff;
    bool done = false;
    {
        wxBusyInfo busy(Translated("Please wait..."),
                        wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr);
        // Nothing is written on the drive before every part of the medium was found; whatever step fails
        // then, the export takes back what it wrote (the retry the user is asked for makes one volume).
        wxString target, copied;
        if (!usb.CheckCopyList() || (target = usb.GetDataFolder(DataSubFolder(patientPath))).empty()) {
            failure = usb.GetFailure();
        } else if (CopyPatientData(target, VeloCore::ExportManager::GetInstance().GetExportRoot(), failure,
                                   &copied, &leftOff)) {
            usb.AddDataCopy(copied);
            done = usb.Export();
            failure = usb.GetFailure();
        }
        if (!done)
            usb.Abandon();
    }
    // The clinician stopped a wait for the archive server: the export is given up, the drive as it was.
    if (!done && ArchiveWait::IsCancelling())
        return false;
    return TellExportEnd(done, Translated("Export successfully completed."), "USB", failure, leftOff);
}

void AppManager::TellExportFailure(bool disc, const wxString& failure) {
    TellExportEnd(false, wxString(), disc ? "disc" : "USB", SourceFailureText(failure));
}

bool AppManager::TellExportEnd(bool done, const wxString& doneText, const char* kind, wxString failure,
                               const wxString& leftOff) {
    if (done) {
        // What the folder lists and does not hold is named, never left off the medium in silence.
        if (!leftOff.empty())
            Log(2, "The %s export is done, without what the folder does not hold: %s", kind,
                leftOff.utf8_str().data());
        Velo::ShowMessageBox(m_MainFrame, leftOff.empty() ? doneText : doneText + "\n\n" + leftOff,
                             Translated("Information"), wxICON_INFORMATION);
        return true;
    }
    if (failure.empty())
        failure = Translated("Error while copying data, please retry.");
    Log(1, "The %s export failed: %s", kind, failure.utf8_str().data());
    Velo::ShowMessageBox(m_MainFrame, failure, Translated("Error"), wxICON_ERROR);
    return false;
}

bool AppManager::HasDiscBurner() {
    return VeloCore::ExportCD().IsBurnerPresent();
}

bool AppManager::HasPrintApplication() {
    return VeloCore::PrintManager().HasPrintApplication();
}

bool AppManager::HasAdvancedExportTool() {
    return VeloCore::ExportManager::GetInstance().HasAdvancedExportTool();
}

bool AppManager::ShowImplantLibraryUpdate() {
    return m_MainFrame != nullptr && ShowImplantLibraryWizard(m_MainFrame);
}

bool AppManager::IsImplantUpdateAvailable() {
    return ImplantLibrary::CImplantManager::GetInstance().IsUpdateAvailable();
}

bool AppManager::CheckImplantDatabase() {
    ImplantLibrary::CImplantManager& implants = ImplantLibrary::CImplantManager::GetInstance();
    // A library that cannot be read is told before the patient opens, and logged: the manager's own
    // report came while the toolkit's log was still silenced. The start goes on without it.
    const wxString problem = implants.ReportDataBaseProblem();
    if (!problem.empty() && m_MainFrame != nullptr)
        Velo::ShowMessageBox(m_MainFrame, problem, Translated("Implant Library"), wxICON_EXCLAMATION);
    if (!implants.NeedsDataBaseUpgrade())
        return true;
    if (m_MainFrame == nullptr)
        return false;
    int answer = wxID_CANCEL;
    {
        ImplantLibrary::ImplantUpdateDBDialog dialog(m_MainFrame, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                                     wxSize(800, 500));
        const wxSize client = m_MainFrame->GetClientSize();
        dialog.SetSize(static_cast<int>(client.x * 0.8f), static_cast<int>(client.y * 0.8f));
        dialog.Centre(wxBOTH);
        dialog.SetManager(&implants);
        answer = dialog.ShowModal();
    }
    if (answer != wxID_CANCEL)
        return true;
    // No patient is opened on a database the user refused to bring up to date.
    if (wxTheApp != nullptr && wxTheApp->GetTopWindow() != nullptr)
        wxTheApp->GetTopWindow()->Close();
    implants.Shutdown();
    return false;
}

void AppManager::StartImplantUpdateCheck() {
    VeloParamApplication application;
    application.Load(wxString());
    const bool practice = application.m_BusinessMode == 0 || application.m_BusinessMode == 2;
    if (practice && !application.m_StandAlone)
        ImplantLibrary::CImplantManager::GetInstance().StartStartupTasks();
}

void AppManager::ResetMainFrame() {
    if (m_MainFrame != nullptr)
        m_MainFrame->ResetForPatient();
    StartImplantUpdateCheck();
}

bool AppManager::SaveContext(const wxString& contextPath) {
    return m_MainFrame != nullptr && m_MainFrame->SaveContext(contextPath);
}

bool AppManager::StoreBeforeExport() {
    return m_MainFrame == nullptr || m_MainFrame->StoreBeforeExport();
}

bool AppManager::SaveReview() {
    if (m_MainFrame == nullptr || m_MainFrame->GetNotebook() == nullptr)
        return false;
    const int index = m_MainFrame->GetReviewPageIndex();
    if (index < 0 || index >= m_MainFrame->GetNotebook()->GetPageCount())
        return false;
    auto* tab = dynamic_cast<ITabPage*>(m_MainFrame->GetNotebook()->GetPage(index));
    if (tab == nullptr)
        return false;
    tab->StoreViewReview();
    return true;
}

void AppManager::RefreshSnapshotsAfterSlicing() {
    if (!m_SlicesCreated)
        return;
    VeloCore::SnapshotManager& snapshots = VeloCore::SnapshotManager::GetInstance();
    snapshots.NotifyAll();
    // The dialog's "Review" asked for the new slices to be reviewed: the last of them opens in the review.
    snapshots.ReviewLastCrossSection();
    m_SlicesCreated = false;
}

void AppManager::OpenInReview(const wxString& name) {
    if (m_MainFrame != nullptr)
        m_MainFrame->OpenInReview(name);
}

void AppManager::CloseErasedReview() {
    if (m_MainFrame != nullptr)
        m_MainFrame->CloseErasedReview();
}

} // namespace Velo
