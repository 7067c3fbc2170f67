#pragma once

#include "App/Export/ExportCopyList.h"

#include <wx/string.h>

#include <memory>
#include <string>

namespace VeloCore {

// What an export medium (a disc or a removable drive) holds and where it comes from: at its root the
// browser program with its configuration "Glimmer.xml" and "Autorun.inf", in the application folder
// ("/Lumetra/") a copy of the viewer with its setup program, the language and help folders in use, the
// rendering and windowing configuration folders and copies of the two settings stores, and the patient
// data under "/Data/". It learns at start-up where the configuration, language and help folders are and
// the application folder's name, writes the generated files of the medium into the process's private
// temporary folder, and builds the ordered copy list that the disc and USB exports carry out. The
// viewer part is left out when the medium already holds a viewer of the same or a newer version. It also
// starts the advanced export tool on the current data file. A process-wide object made on first use.
// GUI thread.
class ExportManager {
public:
    static ExportManager& GetInstance();
    static void DestroyInstance();
    // Replaces the process-wide object (null: the next GetInstance makes the running program's one).
    static void ReplaceInstance(std::unique_ptr<ExportManager> manager);

    // The exports of the viewer that is that program (UTF-8 path); the browser program and the setup
    // program lie beside it, under the build's names (GetBrowserName, GetSetupName).
    explicit ExportManager(const wxString& viewerExecutable);
    // Removes the generated files.
    virtual ~ExportManager();
    ExportManager(const ExportManager&) = delete;
    ExportManager& operator=(const ExportManager&) = delete;

    // Each keeps the folder of the file (its name cleared).
    void SetRenderingConfigFolder(const wxString& file);
    void SetWindowingPresetsFolder(const wxString& file);
    void SetLanguage(const wxString& folder, const wxString& code);
    void SetHelp(const wxString& folder, const wxString& language);
    // Keeps "/" + name + "/".
    void SetApplicationFolderName(const wxString& name);
    // The root of the export medium: the drive the burning program names, or the folder chosen for a
    // USB export.
    void SetExportRoot(const wxString& root);

    const wxString& GetRenderingConfigFolder() const { return m_RenderingConfigFolder; }
    const wxString& GetWindowingPresetsFolder() const { return m_WindowingPresetsFolder; }
    const wxString& GetLanguageFolder() const { return m_LanguageFolder; }
    const wxString& GetLanguageCode() const { return m_LanguageCode; }
    const wxString& GetHelpFolder() const { return m_HelpFolder; }
    const wxString& GetHelpLanguage() const { return m_HelpLanguage; }
    const wxString& GetApplicationFolderName() const { return m_ApplicationFolder; }
    const wxString& GetExportRoot() const { return m_ExportRoot; }
    const wxString& GetViewerExecutable() const { return m_ViewerExecutable; }

    // The file names of the browser program and of the setup program, as the build names them.
    static wxString GetBrowserName();
    static wxString GetSetupName();

    // The data folder of an export. Relative: "/Data/" followed by the sub-folder (when not empty) and a
    // separator, a path on the medium. Not relative: the export root followed by "/Data/", without the
    // sub-folder.
    wxString GetDataFolder(const std::string& subFolder, bool relative) const;
    // A path on the medium as a path of this computer: the export root followed by the path.
    wxString OnMedium(const wxString& path) const;

    // Fills the list with the medium's items for the export root: nothing when the medium already holds
    // a viewer of this or a newer version (or one whose version cannot be read), else every item of the
    // medium but the data, after writing the generated files. True when the list is complete: every
    // generated file was written and every source exists; the first missing one is logged
    // ("ExportManager: invalid path ...") and given in `invalid` when asked for. A language or help
    // folder the start-up did not find is named where it was looked for.
    bool BuildCopyList(ExportCopyList& list, wxString* invalid = nullptr);
    // The same list followed by the staging folder going to "/Data/"; true when both hold.
    bool BuildDiscCopyList(const wxString& stagingFolder, ExportCopyList& list, wxString* invalid = nullptr);

    // The advanced export tool: "InstallDir" of the machine-wide group "Quenlor" with its file name
    // replaced by "Target", when that names an executable file; empty otherwise.
    wxString GetAdvancedExportTool() const;
    bool HasAdvancedExportTool() const { return !GetAdvancedExportTool().empty(); }
    // Starts the tool on the volume's data file (its one argument, without waiting); whether it started
    // (a start that fails is logged).
    bool LaunchAdvancedExportTool(const wxString& dataFile) const;

private:
    bool NeedsViewerCopy() const;
    bool WriteExportConfiguration();
    bool WriteViewerConfig();
    bool WriteAutorun();
    bool CheckCopyList(const ExportCopyList& list, wxString* invalid) const;

    wxString m_ViewerExecutable;
    wxString m_BrowserExecutable;
    wxString m_SetupExecutable;
    wxString m_GlobalConfigCopy;
    wxString m_LocalConfigCopy;
    wxString m_ViewerConfigFile;
    wxString m_AutorunFile;
    wxString m_RenderingConfigFolder;
    wxString m_WindowingPresetsFolder;
    wxString m_LanguageFolder;
    wxString m_LanguageCode;
    wxString m_HelpFolder;
    wxString m_HelpLanguage;
    wxString m_ApplicationFolder;
    wxString m_ExportRoot;
};

} // namespace VeloCore
