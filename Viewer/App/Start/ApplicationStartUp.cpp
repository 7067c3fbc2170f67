#include "App/Start/ApplicationStartUp.h"

#include "App/Export/ExportManager.h"
#include "App/Export/PrintManager.h"
#include "App/Languages/VeloHelpManager.h"
#include "App/Languages/VeloLocalisation.h"
#include "App/Look/Arts.h"
#include "App/Manager/AppManager.h"
#include "App/Notifier/VeloMessageDispatcher.h"
#include "App/Notifier/VeloVisuNotifier.h"
#include "App/Start/VeloWxLogRedirection.h"
#include "App/Containers/VeloViewContainerRegistry.h"
#include "App/Views/ISharedCanvas.h"
#include "App/Views/VeloCanvas3D.h"
#include "App/Manager/IViewerDialogs.h"
#include "App/Views/VeloViewServices.h"
#include "App/Volume/VeloMedicalObject3D.h"
#include "App/Windows/ArchiveWait.h"
#include "App/Windows/SeriesReadWait.h"
#include "App/Windows/MainFrame.h"
#include "App/Windows/VeloWndManager.h"
#include "App/Windows/MessageBoxes.h"
#include "Support/ProgramLog.h"
#include "Art/ArtProvider.h"
#include "Bmp/NxImageCodecBmp.h"
#include "Core/Access/AccessController.h"
#include "Core/Application/AppManager.h"
#include "Core/Application/VeloCoreServices.h"
#include "Core/Config/VeloConfigPaths.h"
#include "Core/Images/InputFileCheck.h"
#include "Core/MedicalObjects/VeloMedicalObjectRegistry.h"
#include "Core/Notification/VeloVisuNotificationHandler.h"
#include "Core/Parameters/VeloParam3DScene.h"
#include "Core/Parameters/VeloParamAdvance.h"
#include "Core/Parameters/VeloParamApplication.h"
#include "Core/Parameters/VeloParamKitImplant.h"
#include "Core/Parameters/VeloParamMPR.h"
#include "Core/Parameters/VeloParamMouseMode.h"
#include "Core/Parameters/VeloParamSlidingDirection.h"
#include "Core/Parameters/VeloParamTemplates.h"
#include "Core/Parameters/VeloParamUnits.h"
#include "Core/Presets/AnnotationPresetsManager.h"
#include "Core/Presets/VeloRenderingManager.h"
#include "Core/Presets/VeloWindowingPresetsController.h"
#include "Core/Vocabulary/UserLengthDisplay.h"
#include "DataSources/DataSourcesServices.h"
#include "DataSources/IOFSWrapper.h"
#include "DataSources/IOWrapperManager.h"
#include "DataSources/ImageClassifier.h"
#include "Manager/CImplantManager.h"
#include "Dicom/NxImageCodecDicom.h"
#include "DicomFile/VantelFileDataAdapter.h"
#include "FileUtils/FileLogger.h"
#include "ImageAdapter/ImageDataAdapterRegistration.h"
#include "Jpeg/NxImageCodecJpeg.h"
#include "Jpeg2000/NxImageCodecJpeg2000.h"
#include "JpegLs/NxImageCodecJpegLs.h"
#include "Png/NxImageCodecPng.h"
#include "Pnm/NxImageCodecPnm.h"
#include "TarvosClient/PrivateTempFolder.h"
#include "Tiff/NxImageCodecTiff.h"
#include "VisuCore/Application/GlobalFunctions.h"
#include "VisuCore/Application/VisuCoreServices.h"
#include "VisuCore/Diagnostics/Log.h"
#include "VisuWx/WxRenderWindows.h"
#include "VisuWx/WxRenderingSupport.h"
#include "VisuWx/WxWindowSystem.h"
#include "Visualization/Context/VisualizationServices.h"
#include "Visualization/CutPlanes/CutPlanes.h"
#include "Visualization/GraphicObjects/DocumentCutToolObjects.h"
#include "Visualization/GraphicObjects/VisuGraphicObjectSetFactory.h"
#include "Visualization/Layouts/CurrentRenderingModel.h"
#include "Visualization/Layouts/RenderingViewFactory.h"
#include "Visualization/Layouts/VisuLayout.h"
#include "Visualization/Preferences/CVisuPreferences.h"
#include "Visualization/Preferences/PreferencesFunctions.h"
#include "Visualization/Realist/ArchAlgorithms.h"
#include "Visualization/Volume/VolumeChargingSettings.h"
#include "VolumeLoading/DCMWriter.h"
#include "Win32/FileReplace.h"
#include "Win32/RegistryKey.h"
#include "Win32/StoreRecord.h"
#include "Windows/MessageDialog.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <sstream>
#include <system_error>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <wx/app.h>
#include <wx/artprov.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/snglinst.h>
#include <wx/utils.h>

namespace Velo {
namespace {

using Foundations::TraceLog::LogEntry;

// A record that frames a run (its start, its end) is news, not a failure, and is written whatever the
// logging level lets through.
void WriteRunRecord(Foundations::TraceLog::FileLogger& logger, const std::string& text) {
    const int32_t information = Foundations::TraceLog::SeverityInformation;
    const int32_t threshold = logger.GetThreshold(information);
    logger.SetThreshold(information, 0);
    logger.Information(LogEntry("MAIN", "", text, information));
    logger.SetThreshold(information, threshold);
}

// The program-wide file logger, for the visualization library's log callback (a plain function).
std::atomic<Foundations::TraceLog::FileLogger*> g_FileLogger{nullptr};

// The visualization library's messages, written while a file logger exists.
void LogVisualizationMessage(const std::string& text) {
    if (Foundations::TraceLog::FileLogger* logger = g_FileLogger.load())
        logger->Information(LogEntry("VELO", "", text, Foundations::TraceLog::SeverityInformation));
}

std::string Utf8(const wxString& text) {
    return std::string(text.utf8_str());
}

wxString Translated(const char* text) {
    return wxGetTranslation(text);
}

void RegisterImageHandlers() {
    static std::once_flag once;
    std::call_once(once, [] { wxInitAllImageHandlers(); });
}

// Creates the last folder of the path only (its parents must exist).
bool MakeLastFolder(const wxString& folder) {
    if (wxFileName::DirExists(folder))
        return true;
    return ::mkdir(folder.utf8_str(), 0777) == 0;
}

} // namespace

void RegisterCodecsAndAdapters() {
    static std::once_flag once;
    std::call_once(once, [] {
        NxCodecJpegRegister();
        NxCodecJpeg2000Register();
        NxCodecJpegLsRegister();
        NxCodecTiffRegister();
        NxCodecPngRegister();
        NxCodecBmpRegister();
        NxCodecPnmRegister();
        NxCodecDicomRegister();
        Orvane::DataModule::DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter();
        Orvane::DataModule::DataAdapterModule::RegisterImageDataAdapters();
        VeloCore::InstallImageClassifier();
    });
}

ApplicationStartUp::ApplicationStartUp(const wxString& programFolder) : m_ProgramFolder(programFolder) {}

// A start-up that failed is not released: what it made is left to the end of the process.
ApplicationStartUp::~ApplicationStartUp() = default;

Foundations::TraceLog::FileLogger* ApplicationStartUp::GetFileLogger() const {
    return m_FileLogger.get();
}

void ApplicationStartUp::InstallProgramServices() {
    m_MessageBoxes = std::make_unique<VantelGUIFramework::Advanced::MessageDialogHandler>();
    m_WindowSystem = std::make_unique<VisuWx::WxWindowSystem>();
    m_Services.Add(Visualization::CoreServices::WindowSystem().Install(m_WindowSystem.get()));
    // The layouts' 3D views render, each in the canvas made for its window.
    m_RenderWindows = std::make_unique<VisuWx::WxRenderWindows>();
    m_Services.Add(Visualization::Services::RenderWindows().Install(m_RenderWindows.get()));
    // Whether their contexts render in software is read from the display, without a window of its own.
    m_RenderingSupport = std::make_unique<VisuWx::WxRenderingSupport>();
    m_Services.Add(Visualization::Services::RenderingSupport().Install(m_RenderingSupport.get()));
    m_ViewFactory = std::make_unique<RenderingViewFactory>();
    m_Services.Add(Visualization::Services::Views().Install(m_ViewFactory.get()));
    m_RenderingModel = std::make_unique<CurrentRenderingModel>();
    m_Services.Add(Visualization::Services::RenderingModels().Install(m_RenderingModel.get()));
    // Calls of the archive server that keep the GUI thread waiting are shown and can be cancelled.
    m_ArchiveWait = std::make_unique<ArchiveWait>();
    m_Services.Add(TarvosInterfaces::Services::CallWait().Install(m_ArchiveWait.get()));
    // So are the reads of a volume folder's headers, which a slow drive makes long before the first window.
    m_SeriesReadWait = std::make_unique<SeriesReadWait>();
    m_Services.Add(DataSources::Services::HeaderReadWait().Install(m_SeriesReadWait.get()));
    m_LengthDisplay = std::make_unique<VeloCore::UserLengthDisplay>();
    m_Services.Add(DataSources::Services::LengthDisplay().Install(m_LengthDisplay.get()));
    m_Services.Add(Visualization::GraphicObjects::InstallGraphicObjectSets());
    m_Services.Add(Visualization::GraphicObjects::InstallCutToolObjects());
    // The layouts' views cut the volume along the process's cut planes, sized to each volume set up.
    Visualization::InstallCutPlanes(m_Services);
    // The automatic arch line traces the arch, or bends the template onto it, with the library's two
    // algorithms: without them it finds none.
    m_Services.Add(AutoArch::InstallArchAlgorithms());
    m_VisuListeners = std::make_unique<VeloVisuListeners>();
    m_Services.Add(VeloCore::Services::VisuListeners().Install(m_VisuListeners.get()));
    // The loaded volumes fill the visualization library's volume.
    m_MedicalObjects = std::make_unique<VeloMedicalObjectRegistry>([] { return std::make_unique<VeloMedicalObject3D>(); });
    m_Services.Add(VeloCore::Services::MedicalObjects().Install(m_MedicalObjects.get()));
    // The tabs' views share one canvas; the library's reports find their view through its containers.
    m_Services.Add(Velo::Services::SharedCanvas().Install(&VeloCanvas3D::SharedCanvases()));
    m_ViewHandlers = std::make_unique<VeloViewHandlerRegistry>();
    m_Services.Add(VeloCore::Services::ViewHandlers().Install(m_ViewHandlers.get()));
    RegisterCodecsAndAdapters();
    AppManager& manager = AppManager::GetInstance();
    int year = 0, month = 0, day = 0;
    manager.GetReleaseDate(year, month, day);
    VeloCore::Dicom::DCMWriter::SetApplicationIdentity(
        {Utf8(manager.GetProductName()), Utf8(manager.GetVersionString(4)), day, month, year});
}

bool ApplicationStartUp::Run(const std::vector<wxString>& arguments) {
    InstallProgramServices();
    if (!ParseCommandLine(arguments)) {
        wxLogMessage("Velo::Application::OnInit : Error while parsing the command line");
        return false;
    }
    VeloParamAdvance advance;
    advance.Load(wxString());
    if (advance.m_UniqueInstance) {
        m_Checker = std::make_unique<wxSingleInstanceChecker>("VeloApp-" + wxGetUserId(), wxString());
        if (m_Checker->IsAnotherRunning()) {
            // Told in a box of the viewer's own: the toolkit's log shows none.
            const wxString refusal = Translated("Another program instance is already running, aborting.");
            wxLogError(refusal);
            wxLog::FlushActive();
            ShowMessageBox(nullptr, refusal, Translated("Error"), wxICON_ERROR);
            return false;
        }
    }
    m_Silencer = std::make_unique<VantelGUIFramework::Support::SilencedToolkitLog>();
    SetUpFileLogger();
    LogStartOfRun(arguments);
    // What viewers of this user's that were killed left of their own temporary folders.
    if (const int removed = TarvosHelper::PrivateTempFolder::RemoveDeadFolders())
        AppManager::GetInstance().Log(3, "%d temporary folders of processes that were killed removed",
                                      removed);
    // The folders the settings' writes go to: the user's and the workstation's settings, the configuration
    // files the preferences write (the presets under the configuration root), and the program's, where
    // an installation may keep its settings files and their store makes its writability probe. Each
    // write there is noted first in a record of this run's in that folder; what a run killed before its
    // end left there, as its record names it, goes now, and nothing else.
    const std::string program(m_ProgramFolder.utf8_str());
    using Platform::Win32::FolderOf;
    using Platform::Win32::RegistryKey;
    std::vector<std::string> settingsFolders{
        FolderOf(RegistryKey::HiveFilePath(Platform::Win32::RegistryRoot::CurrentUser)),
        FolderOf(RegistryKey::HiveFilePath(Platform::Win32::RegistryRoot::LocalMachine)), program};
    for (const auto& [folder, file] :
         {std::pair<const char*, const char*>{"RenderingParameters", "RenderingConfigParameters.xml"},
          {"WindowingPresets", "WindowingPresetsConfig.xml"},
          {"AnnotationPresets", "AnnotationPresets.xml"}})
        settingsFolders.push_back(FolderOf(Utf8(VeloConfigPaths::GetInstance().GetConfigFilePath(folder, file))));
    for (const std::string& folder : settingsFolders) {
        if (folder.empty() || folder.front() != '/' ||
            std::any_of(m_SettingsRecords.begin(), m_SettingsRecords.end(),
                        [&folder](const auto& record) { return record->GetFolder() == folder; }))
            continue;
        // A settings write makes its temporary file beside the file it replaces, the settings store its
        // writability probe there: nothing else, and never a settings file itself.
        using Shape = Platform::Win32::StoreRecord::Shape;
        using Kind = Platform::Win32::StoreRecord::Kind;
        static const std::vector<Shape> settingsWrites{{Kind::File, ".tmp-??????"},
                                                       {Kind::File, "INI??????"}};
        std::vector<std::string> refused;
        std::vector<Platform::Win32::StoreRecord::Swept> swept;
        Platform::Win32::StoreRecord::RemoveLeftovers(folder, "settings", settingsWrites, {}, &refused,
                                                      &swept);
        // Temporary names all: each goes on any file system.
        for (const Platform::Win32::StoreRecord::Swept& item : swept)
            AppManager::GetInstance().Log(
                3,
                "Removed %s, which a settings write that was killed left, as its record "
                "%s names it",
                item.path.c_str(), item.record.c_str());
        for (const std::string& record : refused)
            AppManager::GetInstance().Log(2, "A store record left as it is, nothing it names removed: %s",
                                          record.c_str());
        m_SettingsRecords.push_back(std::make_unique<Platform::Win32::StoreRecord>(folder, "settings"));
    }

    VeloLocalisation::GetInstance().Init(m_ProgramFolder);
    VeloHelpManager::GetInstance().Reset();
    VeloHelpManager::GetInstance().Init(m_ProgramFolder + "/Help/", "LumetraHelp.html");

    if (!LoadRenderingConfig())
        return false;
    LoadWindowingPresets();
    LoadAnnotationPresets();

    AppManager& manager = AppManager::GetInstance();
    if (!m_CommandLine.language.empty()) {
        manager.Log(3, "Localization %s", Utf8(m_CommandLine.language).c_str());
        VeloLocalisation& localisation = VeloLocalisation::GetInstance();
        if (!localisation.SetLanguage(m_CommandLine.language))
            manager.Log(2, "The interface language %s is not installed (installed: %s): the interface shows %s",
                        Utf8(m_CommandLine.language).c_str(), Utf8(localisation.GetAvailableLanguages()).c_str(),
                        Utf8(localisation.GetLanguage()).c_str());
    }
    if (!m_CommandLine.helpLanguage.empty()) {
        manager.Log(3, "Help Localization %s", Utf8(m_CommandLine.helpLanguage).c_str());
        VeloHelpManager::GetInstance().SetLanguage(m_CommandLine.helpLanguage);
    }
    if (m_CommandLine.crossSectionOutput) {
        // The toolkit's log is silenced here: the note goes to the file log.
        manager.Log(3, "Cross section additional output is activated.");
        VeloCore::PrintManager::SetCrossSectionOutput(true);
    }
    // The pictures of the suite's windows come before the input: a fetch from the archive server that
    // keeps the start waiting shows in the suite's own dialog.
    RegisterImageHandlers();
    VantelGUIFramework::Managers::SetFlatButtonBackgrounds(true);
    m_ArtProvider = new VantelGUIFramework::Managers::ArtProvider();
    wxArtProvider::Push(m_ArtProvider);
    if (!LoadInputData())
        return false;

    VeloCore::ExportManager& exports = VeloCore::ExportManager::GetInstance();
    exports.SetLanguage(VeloLocalisation::GetInstance().GetLanguageFolder(),
                        VeloLocalisation::GetInstance().GetLanguage());
    exports.SetHelp(VeloHelpManager::GetInstance().GetHelpFolder(),
                    VeloHelpManager::GetInstance().GetHelpLanguage());
    exports.SetApplicationFolderName("Lumetra");
    InitToolAccess();

    ConfigureVisualization();
    VeloMessageDispatcher::GetInstance();
    VeloVisuNotifier::GetInstance();

    auto* frame = new MainFrame(nullptr, wxID_ANY, wxString(), wxDefaultPosition, wxSize(900, 700));
    m_MainFrame = frame;
    if (m_FileLogger) {
        m_Silencer.reset();
        m_Redirection = new VeloWxLogRedirection(m_FileLogger.get());
    }
    const char* logo =
        manager.GetBrandingKind() == 1 ? "wxART_VANTELLOGOMAINFRAME" : "wxART_BELLMOORLOGOMAINFRAME";
    frame->SetBranding(manager.GetApplicationTitle(), wxArtProvider::GetBitmap(logo, "wxART_OTHER_C"));
    int a = -1, b = -1, c = -1, d = -1;
    GetDisplayedVersion(a, b, c, d);
    frame->SetVersion(a, b, c, d);
    manager.SetMainFrame(frame);
    frame->Show();
    if (wxTheApp != nullptr)
        wxTheApp->SetTopWindow(frame);
    frame->Update();
    if (advance.m_ShowOptimizationDialog)
        ShowOptimizationDialog(frame);

    if (manager.CheckImplantDatabase()) {
        IOWrapper::IOWrapperBase* source = IOWrapperManager::Instance().GetWrapper();
        manager.OpenPatient(source != nullptr ? source->GetVolumeUID() : wxString(), wxString());
    }
    return true;
}

void ApplicationStartUp::ShowOptimizationDialog(wxWindow* frame) {
    IViewerDialogs* dialogs = Services::ViewerDialogs().Peek();
    wxWindow* dialog = dialogs != nullptr ? dialogs->CreateOptimizationDialog(frame, "Optimization Dialog") : nullptr;
    if (dialog == nullptr)
        return;
    dialog->Move(wxPoint(0, 0));
    dialog->Show();
}

bool ApplicationStartUp::ParseCommandLine(const std::vector<wxString>& arguments) {
    return Velo::ParseCommandLine(arguments, m_CommandLine);
}

wxString ApplicationStartUp::UserLogFolder() {
    const char* state = std::getenv("XDG_STATE_HOME");
    std::string folder;
    if (state != nullptr && *state == '/') {
        folder = state;
    } else {
        const char* home = std::getenv("HOME");
        if (home == nullptr || *home != '/')
            return wxString();
        folder = std::string(home) + "/.local/state";
    }
    return wxString::FromUTF8(folder + "/Tessaly/log");
}

void ApplicationStartUp::SetUpFileLogger() {
    VeloParamAdvance advance;
    advance.Load(wxString());
    if (!m_CommandLine.verbose && !advance.m_Log)
        return;
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetRootPath(wxString());
    wxString root;
    const bool haveRoot =
        paths.ReadString(VeloConfigPaths::GetAppDataPathKey(), root, false) && !root.empty();
    // Without a configuration root the logs would land at the root of the file system: they go to the
    // user's own state folder, private to the user; so do they when the folder named cannot be written
    // (a root of another machine's, as a viewer copied onto an export medium may name, or root's own for
    // a normal user). A log that cannot be written is told once, where the user started the viewer.
    const auto makeOwnFolder = [](const wxString& own) {
        if (own.empty())
            return ENOENT;
        std::error_code error;
        std::filesystem::create_directories(Utf8(own), error);
        if (error)
            return error.value();
        if (::chmod(own.utf8_str(), 0700) != 0 || ::access(own.utf8_str(), W_OK | X_OK) != 0)
            return errno;
        return 0;
    };
    const wxString own = UserLogFolder();
    wxString folder;
    if (!advance.m_LoggingPath.empty() || haveRoot) {
        const wxString named = !advance.m_LoggingPath.empty() ? advance.m_LoggingPath : root + "/Tessaly/log";
        const int reason = !MakeLastFolder(named) ? errno
                           : ::access(named.utf8_str(), W_OK | X_OK) != 0 ? errno
                                                                           : 0;
        if (reason == 0) {
            folder = named;
        } else if (makeOwnFolder(own) == 0) {
            std::fprintf(stderr, "The log cannot be written in %s: %s. It is written in %s.\n",
                         Utf8(named).c_str(), std::strerror(reason), Utf8(own).c_str());
            folder = own;
        } else {
            std::fprintf(stderr, "The log cannot be written in %s: %s. No log is written.\n", Utf8(named).c_str(),
                         std::strerror(reason));
            return;
        }
    } else if (const int reason = makeOwnFolder(own); reason != 0) {
        std::fprintf(stderr, "The log cannot be written in %s: %s. No log is written.\n",
                     own.empty() ? "the user's state folder" : Utf8(own).c_str(), std::strerror(reason));
        return;
    } else {
        folder = own;
    }
    m_FileLogger = std::make_unique<Foundations::TraceLog::FileLogger>(
        Utf8(folder), "Lumetra", true, Foundations::TraceLog::FileLogger::Counts{7, 100});
    Foundations::TraceLog::FileLogger& logger = *m_FileLogger;
    logger.Enable();
    logger.SetThreshold(Foundations::TraceLog::SeverityCritical, 0);
    const std::uint32_t level = advance.m_LoggingLevel;
    if (level > 0)
        logger.SetThreshold(Foundations::TraceLog::SeverityError, 0);
    if (level > 1)
        logger.SetThreshold(Foundations::TraceLog::SeverityWarning, 0);
    if (level > 2)
        logger.SetThreshold(Foundations::TraceLog::SeverityInformation, 0);
    if (level > 3)
        logger.SetThreshold(Foundations::TraceLog::SeverityVerbose, 0);
    g_FileLogger = m_FileLogger.get();
    AppManager::GetInstance().SetLogger(m_FileLogger.get());
}

void ApplicationStartUp::LogStartOfRun(const std::vector<wxString>& arguments) {
    if (!m_FileLogger)
        return;
    AppManager& manager = AppManager::GetInstance();
    std::ostringstream entering;
    entering << "Entering application " << Utf8(manager.GetProductName()) << " v"
             << Utf8(manager.GetVersionString(3)) << "\n"
             << "\n";
    std::ostringstream with;
    with << "With "
         << "command line \n\targc:" << arguments.size();
    for (std::size_t i = 0; i < arguments.size(); ++i)
        with << "\n\targv[" << i << "]:" << Utf8(arguments[i]);
    with << "\n";
    std::ostringstream from;
    from << "From directory " << '"' << Utf8(wxGetCwd()) << '"' << "\n";
    for (const std::ostringstream* record : {&entering, &with, &from})
        WriteRunRecord(*m_FileLogger, record->str());
}

bool ApplicationStartUp::LoadRenderingConfig() {
    const wxString path = VeloConfigPaths::GetInstance().GetConfigFilePath("RenderingParameters",
                                                                           "RenderingConfigParameters.xml");
    if (path.empty() || !wxFileName::FileExists(path)) {
        ShowWarningBox(Translated("Unable to access registry key:") + "\n" +
                       "HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\VANTEL\\AppDataPath" + "\n" +
                       Translated("Unable to continue..."));
        return false;
    }
    VeloCore::ExportManager::GetInstance().SetRenderingConfigFolder(path);
    VeloRenderingManager& rendering = VeloRenderingManager::GetInstance();
    rendering.SetConfigurationPath(Utf8(path));
    if (!rendering.Load())
        ShowWarningBox(Translated("ErrorLoadingRenderingFile") + "\n" + path);
    return true;
}

bool ApplicationStartUp::LoadWindowingPresets() {
    const wxString path =
        VeloConfigPaths::GetInstance().GetConfigFilePath("WindowingPresets", "WindowingPresetsConfig.xml");
    if (path.empty() || !wxFileName::FileExists(path)) {
        AppManager::GetInstance().Log(
            2, "The WindowingPresets config file, WindowingPresetsConfig.xml, wasn't found!");
        return false;
    }
    VeloCore::ExportManager::GetInstance().SetWindowingPresetsFolder(path);
    VeloWindowingPresetsController& presets = VeloWindowingPresetsController::GetInstance();
    presets.SetConfigPath(Utf8(path));
    // A current file that did not read whole is neither merged into nor saved over, and the older
    // copy stays for a start that reads it: merged and saved, only what was read would be kept.
    if (presets.Load()) {
        wxFileName old(path);
        old.SetName(old.GetName() + ".old");
        presets.MergeOldFile(Utf8(old.GetFullPath()));
        if (old.FileExists())
            wxRemoveFile(old.GetFullPath());
    }
    presets.SetApplicationMode(Utf8(BusinessModeToString(VeloParamApplication().m_BusinessMode)));
    return true;
}

bool ApplicationStartUp::LoadAnnotationPresets() {
    const wxString path =
        VeloConfigPaths::GetInstance().GetConfigFilePath("AnnotationPresets", "AnnotationPresets.xml");
    const wxString folder = wxFileName(path).GetPath();
    if (folder.empty() || !MakeLastFolder(folder)) {
        AppManager::GetInstance().Log(1, "The AnnotationPresets config file directory wasn't created!");
        return false;
    }
    AnnotationPresetsManager& annotations = AnnotationPresetsManager::GetInstance();
    annotations.SetFileName(path);
    annotations.Read();
    return true;
}

bool ApplicationStartUp::LoadInputData() {
    const bool archive = !m_CommandLine.archiveReference.empty();
    const wxString input = archive ? m_CommandLine.archiveReference : m_CommandLine.inputFile;
    if (input.empty())
        return true;
    if (m_FileLogger)
        m_LoggerServices.Add(DataSources::Services::PersistenceLogger().Install(m_FileLogger.get()));
    AppManager& manager = AppManager::GetInstance();
    int32_t mode = archive ? IOWrapperManager::ArchiveServer : IOWrapperManager::FileSystem;
    IOWrapperManager& sources = IOWrapperManager::Instance();
    // The toolkit's log is silenced here: failures show in a box. The wait for the headers of a folder's
    // files may be cancelled: nothing holds the volume yet.
    bool created = false;
    {
        const SeriesReadWait::Cancellable cancellable;
        created = sources.Create(mode, input, manager.GetProductName(), manager.GetVersionString(4));
    }
    if (!created) {
        ShowWarningBox(Translated(archive ? "Unable to get Tarvos data, aborting."
                                          : "Unable to get FS data, aborting."));
        return false;
    }
    IOWrapper::IOWrapperBase* source = sources.GetWrapper();
    // A fetch the clinician cancelled ends the start-up without a warning of invalid data.
    if (source->GetVolumeUID().empty() && ArchiveWait::IsCancelling()) {
        manager.Log(2, "Opening %s was cancelled while the archive server did not answer", Utf8(input).c_str());
        return false;
    }
    // So does an open whose headers' reading the clinician cancelled, leaving the folder as it was.
    const auto* files = dynamic_cast<const IOWrapper::IOFSWrapper*>(source);
    if (source->GetVolumeUID().empty() && files != nullptr && files->WasOpenCancelled()) {
        sources.ForgetFailedOpening();
        manager.Log(2, "Opening %s was cancelled while the headers of its series were read",
                    Utf8(input).c_str());
        return false;
    }
    if (source->GetVolumeUID().empty()) {
        // The input's folder is left as it was.
        sources.ForgetFailedOpening();
        // On the file system the box names the file and says what keeps it from being a volume's.
        wxString text = Translated("Invalid input data, aborting.");
        if (!archive && sources.OpeningLackedMemory()) {
            text += "\n" + input + "\n" + source->GetErrorText();
        } else if (!archive) {
            text += "\n" + input;
            wxString why = VeloCore::WhyNoVolumeFile(Utf8(input));
            // The file named reads, another file of its series does not: that one, and the system's words.
            if (why.empty() && !source->GetErrorText().empty())
                why = wxString::Format(Translated("A file of its series cannot be read: %s."), source->GetErrorText());
            if (!why.empty())
                text += "\n" + why;
        } else if (!source->GetErrorText().empty()) {
            // The server and what it answered, or what met the connection to it.
            text += "\n" + source->GetErrorText();
        }
        manager.Log(1, "%s", Utf8(text).c_str());
        ShowWarningBox(text);
        return false;
    }
    switch (source->GetErrorCode()) {
    case 0:
        return true;
    case 1:
        ShowWarningBox(Translated("Object path too long"));
        return false;
    case 2:
        ShowWarningBox(Translated("Write access denied"));
        return false;
    case 3:
        ShowWarningBox(Translated("Not enough space"));
        return false;
    default:
        ShowWarningBox(Translated("Invalid input data, aborting."));
        return false;
    }
}

bool ApplicationStartUp::InitToolAccess() {
    VeloParamApplication application;
    const bool loaded = application.Load(wxString());
    const bool advanced = !loaded || !application.m_EasyMode;
    VeloCore::AccessController::GetInstance().Init(
        advanced, application.m_BusinessMode, application.m_StandAlone,
        !m_CommandLine.archiveReference.empty(), m_CommandLine.crossSectionOutput);
    return loaded;
}

void ApplicationStartUp::ConfigureVisualization() {
    VeloParamAdvance advance;
    VeloParam3DScene scene;
    VeloParamMouseMode mouse;
    VeloParamUnits units;
    VeloParamTemplates templates;
    VeloParamSlidingDirection sliding;
    VeloParamKitImplant kit;
    VeloParamMPR mpr;
    advance.Load(wxString());
    scene.Load(wxString());
    mouse.Load(wxString());
    units.Load(wxString());
    templates.Load(wxString());
    sliding.Load(wxString());
    kit.Load(wxString());
    mpr.Load(wxString());

    CVisuPreferences& preferences = CVisuPreferences::Instance();
    preferences.SetMeshDecimation(advance.m_MeshDecimation);
    preferences.SetMeshDecimationThreshold(static_cast<int>(advance.m_MeshDecimationThreshold));
    Visualization::SetFastCharging(advance.m_DraftMode);
    preferences.SetParallelProjection(advance.m_ParallelProjection);
    preferences.SetShowEquipmentOrigin(advance.m_ShowEquipmentOrigin);
    preferences.SetBestFitZoomBold(advance.m_BestFitZoomBold);
    preferences.SetAutoClippingThreshold(static_cast<double>(mpr.m_AutoClippingThreshold));
    preferences.SetListImageResample(3.0);
    preferences.SetListDepthResample(2.0);
    Visualization::SetVolumeChargingOff(scene.m_No3D);
    preferences.SetRenderingQuality(scene.m_Quality == 0 || scene.m_Quality == 2 ? scene.m_Quality : 1);
    preferences.SetShading(scene.m_Shading);
    preferences.SetPreferredVolumeMapper(scene.m_PreferredVolumeMapper >= 0 &&
                                                 scene.m_PreferredVolumeMapper <= 2
                                             ? scene.m_PreferredVolumeMapper
                                             : 3);
    VisuLayout::SetDefault3DViewAngles(-40.0, 60.0, 290.0);
    Visualization::SetMouseLeftToLut(mouse.m_Left == 0);
    if (mouse.m_Wheel == 16)
        Visualization::SetMouseWheel2DToSlice();
    else
        Visualization::SetMouseWheel2DToZoom();
    Visualization::SetTraceHook(&LogVisualizationMessage);
    preferences.SetReviewColumnCount(std::max(1, templates.m_ReviewColumnCount));
    preferences.SetKitImplantVisibility(static_cast<std::uint32_t>(kit.m_Visibility));
    if (m_FileLogger)
        Visualization::SetProcessing3DLogger(m_FileLogger.get());
    const int slidingTypes[] = {0x200001, 0x200002, 0x200004, 0x200008, 0x200010, 0x200100, 0x200400};
    for (int bit = 0; bit < 7; ++bit)
        preferences.GetSlidingDirections().SetInverted(bit, sliding.IsInverted(slidingTypes[bit]));

    scene.m_InitNo3D = scene.m_No3D;
    scene.Save(wxString());
}

void ApplicationStartUp::GetDisplayedVersion(int& a, int& b, int& c, int& d) {
    int version[4] = {0, 0, 0, 0};
    AppManager::GetInstance().GetVersion(version[0], version[1], version[2], version[3]);
    // Compared without sign: a negative count shows every number.
    const unsigned digits = static_cast<unsigned>(GetVersionDigits());
    if (digits > 0)
        a = version[0];
    if (digits > 1)
        b = version[1];
    if (digits > 2)
        c = version[2];
    if (digits > 3)
        d = version[3];
}

void ApplicationStartUp::LogEndOfRun() {
    if (m_EndLogged || !m_FileLogger)
        return;
    m_EndLogged = true;
    WriteRunRecord(*m_FileLogger, "Exiting application " + Utf8(AppManager::GetInstance().GetProductName()));
}

void ApplicationStartUp::Release() {
    if (m_Released)
        return;
    m_Released = true;
    LogEndOfRun();
    IOWrapperManager::Instance().Release();
    VeloWndManager::DeleteInstance();
    VeloDesign::Arts::DestroyInstance();
    if (m_MainFrame)
        m_MainFrame->Destroy();
    VeloRenderingManager::DestroyInstance();
    VeloVisuNotificationHandler::DestroyInstance();
    VeloVisuNotifier::DestroyInstance();
    VeloMessageDispatcher::DestroyInstance();
    AppManager::DeleteInstance();
    VeloCore::AppManager::DeleteInstance();
    VeloCore::AccessController::DestroyInstance();
    ImplantLibrary::CImplantManager::GetInstance().Shutdown();
    VeloWindowingPresetsController::DestroyInstance();
    VeloCore::ExportManager::DestroyInstance();
    if (m_ArtProvider != nullptr) {
        wxArtProvider::Delete(m_ArtProvider);
        m_ArtProvider = nullptr;
    }
    m_Checker.reset();
    m_Silencer.reset();
    // Nothing may reach the file logger once it is gone: the services that lead to it are taken away
    // first (each waits for the calls still inside), then the toolkit's log target.
    m_LoggerServices.Release();
    Visualization::SetTraceHook(nullptr);
    Visualization::SetProcessing3DLogger(nullptr);
    g_FileLogger = nullptr;
    if (m_Redirection != nullptr) {
        if (wxLog::GetActiveTarget() == m_Redirection)
            wxLog::SetActiveTarget(nullptr);
        delete m_Redirection;
        m_Redirection = nullptr;
    }
    m_FileLogger.reset();
    VeloLocalisation::GetInstance().Release();
    // The loaded volume goes with the library's context before the services the library calls.
    if (m_MedicalObjects)
        m_MedicalObjects->Clear();
    m_Services.Release();
    m_MedicalObjects.reset();
    m_VisuListeners.reset();
    m_LengthDisplay.reset();
    m_WindowSystem.reset();
    m_MessageBoxes.reset();
    // Every settings write is done by now.
    m_SettingsRecords.clear();
}

} // namespace Velo
