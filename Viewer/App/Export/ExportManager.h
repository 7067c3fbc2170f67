#pragma once

#include <wx/string.h>

#include <vector>

namespace VeloCore {

// What the export of patient data onto a disc or a USB key learns at start (the folders of the
// rendering configuration and the windowing presets, the language and help folders and codes, the
// application's folder name on the medium) and the layout of the medium's folders. A process-wide
// object made on first use. GUI thread.
class ExportManager {
public:
    static ExportManager& GetInstance();
    static void DestroyInstance();

    // Each keeps the folder of the file (its name cleared).
    void SetRenderingConfigFolder(const wxString& file);
    void SetWindowingPresetsFolder(const wxString& file);
    void SetLanguage(const wxString& folder, const wxString& code);
    void SetHelp(const wxString& folder, const wxString& language);
    // Keeps "/" + name + "/".
    void SetApplicationFolderName(const wxString& name);
    // The root of the export medium (the drive the burning program names).
    void SetExportRoot(const wxString& root);

    const wxString& GetRenderingConfigFolder() const { return m_RenderingConfigFolder; }
    const wxString& GetWindowingPresetsFolder() const { return m_WindowingPresetsFolder; }
    const wxString& GetLanguageFolder() const { return m_LanguageFolder; }
    const wxString& GetLanguageCode() const { return m_LanguageCode; }
    const wxString& GetHelpFolder() const { return m_HelpFolder; }
    const wxString& GetHelpLanguage() const { return m_HelpLanguage; }
    const wxString& GetApplicationFolderName() const { return m_ApplicationFolder; }
    const wxString& GetExportRoot() const { return m_ExportRoot; }

    // The folders of the medium's data for a patient's folder, outermost first: "Data", then the
    // patient folder's own name.
    std::vector<wxString> GetDiscFolderNames(const wxString& patientPath) const;

    // The advanced export tool: "InstallDir" of the machine-wide group "Quenlor" with its file name
    // replaced by "Target", when that names an executable file; empty otherwise.
    wxString GetAdvancedExportTool() const;
    bool HasAdvancedExportTool() const { return !GetAdvancedExportTool().empty(); }
    // Starts the tool on the volume's data file (its one argument, without waiting); a start that fails
    // is only logged. True.
    bool LaunchAdvancedExportTool(const wxString& dataFile) const;

private:
    ExportManager() = default;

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
