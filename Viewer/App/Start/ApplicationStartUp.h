#pragma once

#include "App/Start/CommandLine.h"
#include "App/Windows/MainFrame.h"
#include "Services/ServiceSlot.h"
#include "Win32/StoreRecord.h"

#include <wx/string.h>
#include <wx/weakref.h>

#include <memory>
#include <vector>

class wxArtProvider;
class wxSingleInstanceChecker;
class CurrentRenderingModel;
class RenderingViewFactory;
class VeloMedicalObjectRegistry;
class VeloViewHandlerRegistry;
class VeloVisuListeners;

namespace Foundations::TraceLog {
class FileLogger;
}
namespace VeloCore {
class UserLengthDisplay;
}
namespace VantelGUIFramework::Advanced {
class MessageDialogHandler;
}
namespace VantelGUIFramework::Support {
class SilencedToolkitLog;
}
namespace VisuWx {
class WxRenderingSupport;
class WxRenderWindows;
class WxWindowSystem;
} // namespace VisuWx

namespace Velo {

class ArchiveWait;
class SeriesReadWait;
class VeloWxLogRedirection;

// The codecs and data adapters every program of the suite reads images with, registered once for the
// process: the viewer's start-up calls it, and so does the print application beside it.
void RegisterCodecsAndAdapters();

// The viewer's start-up and release, in their fixed order: the command line, the advanced settings, the
// single-instance guard, the toolkit's log silenced, the file logger and the start records, languages
// and help, the three configuration files, the input data, tool access, images and art, the
// visualization library's preferences and notifier, the main frame with its branding, the optional
// optimisation dialog, the implant check and the patient dialog; Release undoes it. The program's
// services that lower libraries call (message boxes, the window system, the 3D views' render windows,
// the factory of the rendering views and their rendering model, the length display, the object sets,
// the codecs and data adapters, the producing application's identity, the wait on the archive server) are
// installed first, with tokens
// held here and dropped newest first at the end of Release.
//
// Run is the application's OnInit, Release its OnExit (Velo::Application); tests run both in process.
// GUI thread.
class ApplicationStartUp {
public:
    // The folder the program's own files lie in (languages, help, advertising, the INI stores).
    explicit ApplicationStartUp(const wxString& programFolder);
    ~ApplicationStartUp();
    ApplicationStartUp(const ApplicationStartUp&) = delete;
    ApplicationStartUp& operator=(const ApplicationStartUp&) = delete;

    // The whole start-up on the arguments (the program's name first); false at the first step that
    // fails (the program then ends without Release).
    bool Run(const std::vector<wxString>& arguments);
    // The release sequence; the exit record is the last record the file logger gets, and nothing reaches
    // it once it is destroyed. Safe after a failed Run as well.
    void Release();
    // The log's record of the run's end, once: written by the release, and by a start that did not get
    // through (after which the toolkit calls no OnExit).
    void LogEndOfRun();

    const CommandLineValues& GetCommandLine() const { return m_CommandLine; }
    MainFrame* GetMainFrame() const { return m_MainFrame.get(); }
    Foundations::TraceLog::FileLogger* GetFileLogger() const;

    // The named steps.
    bool ParseCommandLine(const std::vector<wxString>& arguments);
    // The viewer's optimisation dialog over the frame, at the screen's top-left corner, modeless.
    void ShowOptimizationDialog(wxWindow* frame);
    void SetUpFileLogger();
    void LogStartOfRun(const std::vector<wxString>& arguments);
    bool LoadRenderingConfig();
    bool LoadWindowingPresets();
    bool LoadAnnotationPresets();
    bool LoadInputData();
    bool InitToolAccess();
    void ConfigureVisualization();
    // Up to four version numbers by "VersionDigits", the others left at the caller's -1.
    static void GetDisplayedVersion(int& a, int& b, int& c, int& d);

private:
    void InstallProgramServices();
    // The folder of the log files when the configuration root is not set: the per-user state folder.
    static wxString UserLogFolder();

    wxString m_ProgramFolder;
    CommandLineValues m_CommandLine;
    std::unique_ptr<wxSingleInstanceChecker> m_Checker;
    std::unique_ptr<VantelGUIFramework::Support::SilencedToolkitLog> m_Silencer;
    VeloWxLogRedirection* m_Redirection = nullptr;
    std::unique_ptr<Foundations::TraceLog::FileLogger> m_FileLogger;
    wxWeakRef<MainFrame> m_MainFrame;
    wxArtProvider* m_ArtProvider = nullptr;

    std::unique_ptr<VantelGUIFramework::Advanced::MessageDialogHandler> m_MessageBoxes;
    std::unique_ptr<VisuWx::WxWindowSystem> m_WindowSystem;
    std::unique_ptr<VisuWx::WxRenderWindows> m_RenderWindows;
    std::unique_ptr<VisuWx::WxRenderingSupport> m_RenderingSupport;
    std::unique_ptr<RenderingViewFactory> m_ViewFactory;
    std::unique_ptr<CurrentRenderingModel> m_RenderingModel;
    std::unique_ptr<ArchiveWait> m_ArchiveWait;
    std::unique_ptr<SeriesReadWait> m_SeriesReadWait;
    std::unique_ptr<VeloCore::UserLengthDisplay> m_LengthDisplay;
    std::unique_ptr<VeloVisuListeners> m_VisuListeners;
    std::unique_ptr<VeloMedicalObjectRegistry> m_MedicalObjects;
    std::unique_ptr<VeloViewHandlerRegistry> m_ViewHandlers;
    // The records of the settings' writes of this run, one in each folder they go to.
    std::vector<std::unique_ptr<Platform::Win32::StoreRecord>> m_SettingsRecords;
    // The program's services, dropped newest first at the end of Release.
    Orvane::ServiceTokens m_Services;
    // The services that reach the file logger, dropped before it is destroyed.
    Orvane::ServiceTokens m_LoggerServices;
    bool m_Released = false;
    bool m_EndLogged = false;
};

} // namespace Velo
