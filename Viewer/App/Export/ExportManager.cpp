#include "App/Export/ExportManager.h"

#include "Core/Application/AppManager.h"
#include "Core/Config/VeloConfigPaths.h"
#include "Win32/ProcessLauncher.h"

#include <memory>

#include <unistd.h>

#include <wx/filename.h>

namespace VeloCore {
namespace {

std::unique_ptr<ExportManager>& Instance() {
    static std::unique_ptr<ExportManager> instance;
    return instance;
}

wxString FolderOf(const wxString& file) {
    return wxFileName(file).GetPath();
}

} // namespace

ExportManager& ExportManager::GetInstance() {
    std::unique_ptr<ExportManager>& instance = Instance();
    if (!instance)
        instance.reset(new ExportManager());
    return *instance;
}

void ExportManager::DestroyInstance() {
    Instance().reset();
}

void ExportManager::SetRenderingConfigFolder(const wxString& file) {
    m_RenderingConfigFolder = FolderOf(file);
}

void ExportManager::SetWindowingPresetsFolder(const wxString& file) {
    m_WindowingPresetsFolder = FolderOf(file);
}

void ExportManager::SetLanguage(const wxString& folder, const wxString& code) {
    m_LanguageFolder = folder;
    m_LanguageCode = code;
}

void ExportManager::SetHelp(const wxString& folder, const wxString& language) {
    m_HelpFolder = folder;
    m_HelpLanguage = language;
}

void ExportManager::SetApplicationFolderName(const wxString& name) {
    m_ApplicationFolder = "/" + name + "/";
}

void ExportManager::SetExportRoot(const wxString& root) {
    m_ExportRoot = root;
}

std::vector<wxString> ExportManager::GetDiscFolderNames(const wxString& patientPath) const {
    wxFileName folder = wxFileName::DirName(patientPath);
    const wxArrayString parts = folder.GetDirs();
    std::vector<wxString> names{"Data"};
    if (!parts.empty())
        names.push_back(parts.back());
    return names;
}

wxString ExportManager::GetAdvancedExportTool() const {
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetRootPath("Quenlor");
    wxString folder;
    wxString target;
    if (!paths.ReadString("InstallDir", folder, false) || !paths.ReadString("Target", target, false))
        return wxString();
    wxFileName tool(folder);
    tool.SetFullName(target);
    const wxString path = tool.GetFullPath();
    return wxFileName::FileExists(path) && ::access(path.utf8_str(), X_OK) == 0 ? path : wxString();
}

bool ExportManager::LaunchAdvancedExportTool(const wxString& dataFile) const {
    const wxString tool = GetAdvancedExportTool();
    AppManager::GetInstance().Log(1, "wxExecute call: %s \"%s\"", static_cast<const char*>(tool.utf8_str()),
                                  static_cast<const char*>(dataFile.utf8_str()));
    if (tool.empty() ||
        !Platform::Win32::StartProcess(std::string(tool.utf8_str()), {std::string(dataFile.utf8_str())}))
        AppManager::GetInstance().Log(
            1, "Failed to launch AdvancedExportTool \"%s\"",
            static_cast<const char*>(wxFileName(dataFile).GetFullName().utf8_str()));
    return true;
}

} // namespace VeloCore
