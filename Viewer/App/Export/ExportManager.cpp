#include "App/Export/ExportManager.h"

#include "App/Export/ExportXml.h"
#include "App/Export/PrintManager.h"
#include "App/Export/VersionManager.h"
#include "Core/Application/AppManager.h"
#include "Core/Config/VeloConfigPaths.h"
#include "Core/Parameters/VeloParam3DScene.h"
#include "Core/Parameters/VeloParamApplication.h"
#include "Win32/FileReplace.h"
#include "Win32/ProcessLauncher.h"

#include <cctype>
#include <cstdio>
#include <filesystem>

#include <unistd.h>

#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/xml/xml.h>

// The names the build gives the browser program and the setup program that lie beside the viewer.
#ifndef ORVANE_BROWSER_PROGRAM
#define ORVANE_BROWSER_PROGRAM "glimmer-bellmoor"
#endif
#ifndef ORVANE_SETUP_PROGRAM
#define ORVANE_SETUP_PROGRAM "LumetraSetup.exe"
#endif

namespace VeloCore {
namespace {

std::unique_ptr<ExportManager>& Instance() {
    static std::unique_ptr<ExportManager> instance;
    return instance;
}

std::string Utf8(const wxString& text) {
    return std::string(text.utf8_str());
}

wxString FolderOf(const wxString& file) {
    return wxFileName(file).GetPath();
}

wxString WithSeparator(const wxString& folder) {
    return folder.empty() || folder.EndsWith("/") ? folder : folder + "/";
}

// The folder's path below the program's folder, with a trailing separator; a folder elsewhere climbs
// out of it ("../"), which the copy list refuses.
wxString BelowProgramFolder(const wxString& folder, const wxString& programFolder) {
    namespace fs = std::filesystem;
    const fs::path relative = fs::path(Utf8(folder)).lexically_normal().lexically_relative(
        fs::path(Utf8(WithSeparator(programFolder))).lexically_normal());
    std::string text = relative.empty() ? std::string("..") : relative.generic_string();
    if (text == ".")
        text.clear();
    return WithSeparator(wxString::FromUTF8(text));
}

bool ClimbsOut(const wxString& destination) {
    for (const auto& part : std::filesystem::path(Utf8(destination)))
        if (part == "..")
            return true;
    return false;
}

// A generated file of the medium: a new empty file of the process's private folder the first time (or
// when it went), kept for the program's life.
bool EnsureGeneratedFile(wxString& file, const char* prefix, const char* suffix) {
    if (!file.empty() && wxFileName::FileExists(file))
        return true;
    const std::string made = PrintManager::NewPrivateFile(prefix, suffix);
    if (made.empty())
        return false;
    file = wxString::FromUTF8(made);
    return true;
}

// The bytes over a generated file; a file whose write failed goes, so that the copy list names it as
// missing.
bool WriteGeneratedFile(const wxString& file, const std::string& bytes) {
    if (Platform::Win32::ReplaceFileContents(Utf8(file), bytes))
        return true;
    std::remove(Utf8(file).c_str());
    return false;
}

// Whether a setting's text names a file or folder by its absolute path, as Linux or Windows writes one.
bool IsAbsolutePath(const std::string& text) {
    if (!text.empty() && (text[0] == '/' || text[0] == '\\'))
        return true;
    return text.size() >= 3 && std::isalpha(static_cast<unsigned char>(text[0])) && text[1] == ':' &&
           (text[2] == '/' || text[2] == '\\');
}

// Removes, below the store's current group, every value that names a file or folder of this machine
// (the configuration root, the print application, the burner, the templates, the user's folders): on
// another machine the copied viewer would look for them there, and the medium would tell where this
// machine keeps its files. Without them the copied viewer uses its own folders, or the user's.
void LeaveOutThisMachinesPaths(Vantel::Settings& store) {
    for (const std::string& key : store.ChildKeys())
        if (IsAbsolutePath(store.Value(key, std::string())))
            store.Remove(key);
    for (const std::string& group : store.ChildGroups()) {
        store.BeginGroup(group);
        LeaveOutThisMachinesPaths(store);
        store.EndGroup();
    }
}

void RemoveGeneratedFile(wxString& file) {
    if (!file.empty() && wxFileName::FileExists(file))
        std::remove(Utf8(file).c_str());
    file.clear();
}

} // namespace

ExportManager& ExportManager::GetInstance() {
    std::unique_ptr<ExportManager>& instance = Instance();
    if (!instance)
        instance = std::make_unique<ExportManager>(wxStandardPaths::Get().GetExecutablePath());
    return *instance;
}

void ExportManager::DestroyInstance() {
    Instance().reset();
}

void ExportManager::ReplaceInstance(std::unique_ptr<ExportManager> manager) {
    Instance() = std::move(manager);
}

ExportManager::ExportManager(const wxString& viewerExecutable) : m_ViewerExecutable(viewerExecutable) {
    const wxString folder = WithSeparator(FolderOf(viewerExecutable));
    m_BrowserExecutable = folder + GetBrowserName();
    m_SetupExecutable = folder + GetSetupName();
}

ExportManager::~ExportManager() {
    RemoveGeneratedFile(m_GlobalConfigCopy);
    RemoveGeneratedFile(m_LocalConfigCopy);
    RemoveGeneratedFile(m_ViewerConfigFile);
    RemoveGeneratedFile(m_AutorunFile);
}

wxString ExportManager::GetBrowserName() {
    return wxString::FromUTF8(ORVANE_BROWSER_PROGRAM);
}

wxString ExportManager::GetSetupName() {
    return wxString::FromUTF8(ORVANE_SETUP_PROGRAM);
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

wxString ExportManager::GetDataFolder(const std::string& subFolder, bool relative) const {
    const wxString data = "/Data/";
    if (!relative)
        return OnMedium(data);
    return subFolder.empty() ? data : data + wxString::FromUTF8(subFolder) + "/";
}

wxString ExportManager::OnMedium(const wxString& path) const {
    wxString root = m_ExportRoot;
    while (root.EndsWith("/") && root.length() > 1)
        root.RemoveLast();
    wxString below = path;
    while (below.StartsWith("/"))
        below.Remove(0, 1);
    return root.EndsWith("/") ? root + below : root + "/" + below;
}

bool ExportManager::NeedsViewerCopy() const {
    int major = 0, minor = 0, build = 0, revision = 0;
    AppManager::GetInstance().GetVersion(major, minor, build, revision);
    const wxFileName target(OnMedium(m_ApplicationFolder + wxFileName(m_ViewerExecutable).GetFullName()));
    if (!target.FileExists())
        return true;
    // A viewer of this or a newer version stays, and so does one whose version cannot be read.
    return VersionManager::CompareFileVersion(target, static_cast<unsigned>(major), static_cast<unsigned>(minor),
                                              static_cast<unsigned>(build), static_cast<unsigned>(revision)) == -1;
}

bool ExportManager::WriteExportConfiguration() {
    if (!EnsureGeneratedFile(m_GlobalConfigCopy, "GlobalConfig-", ".ini") ||
        !EnsureGeneratedFile(m_LocalConfigCopy, "LocalConfig-", ".ini"))
        return false;
    // Every export copies the stores as they are now, nothing of an earlier one.
    if (!WriteGeneratedFile(m_GlobalConfigCopy, std::string()) || !WriteGeneratedFile(m_LocalConfigCopy, std::string()))
        return false;
    wxString global = m_GlobalConfigCopy, local = m_LocalConfigCopy;
    if (!VeloConfigPaths::GetInstance().ExportToFiles(global, local) || global != m_GlobalConfigCopy ||
        local != m_LocalConfigCopy) {
        std::remove(Utf8(m_GlobalConfigCopy).c_str());
        return false;
    }
    VeloConfigPaths copies(m_GlobalConfigCopy, m_LocalConfigCopy);
    copies.SetRootPath(wxString());
    for (const bool local : {false, true}) {
        Vantel::Settings store = copies.GetStore(local);
        LeaveOutThisMachinesPaths(store);
    }
    // The copied viewer starts in easy mode, stand-alone and without 3D.
    VeloParamApplication application;
    application.Load(wxString());
    application.m_EasyMode = true;
    application.m_StandAlone = true;
    application.SaveTo(copies, wxString());
    VeloParam3DScene scene;
    scene.Load(wxString());
    scene.m_No3D = true;
    scene.m_InitNo3D = true;
    scene.SaveTo(copies, wxString());
    if (!copies.Sync(false) || !copies.Sync(true)) {
        std::remove(Utf8(m_LocalConfigCopy).c_str());
        return false;
    }
    return true;
}

bool ExportManager::WriteViewerConfig() {
    if (!m_ViewerConfigFile.empty() && wxFileName::FileExists(m_ViewerConfigFile))
        return true;
    wxXmlDocument document;
    wxXmlNode* browser = AppendElement(StartVantelDocument(document, "Glimmer"), "Glimmer");
    browser->AddAttribute("Version", "1.0");
    AppendElement(browser, "Data")->AddAttribute("FilePath", "." + GetDataFolder(std::string(), true));
    AppendElement(browser, "Documents")->AddAttribute("FilePath", "./Documents/");
    // The browser reads the program paths with the separators of the system it was made for.
    const wxString application = "." + Backslashed(m_ApplicationFolder);
    AppendElement(browser, "Setup")->AddAttribute("FilePath", application + GetSetupName());
    wxXmlNode* viewer = AppendElement(browser, "Application");
    viewer->AddAttribute("FilePath", application + wxFileName(m_ViewerExecutable).GetFullName());
    viewer->AddAttribute("Options", "-l:" + m_LanguageCode + " -hl:" + m_HelpLanguage);
    std::string bytes;
    return ExportXmlBytes(document, bytes) && EnsureGeneratedFile(m_ViewerConfigFile, "Glimmer-", ".xml") &&
           WriteGeneratedFile(m_ViewerConfigFile, bytes);
}

bool ExportManager::WriteAutorun() {
    if (!m_AutorunFile.empty() && wxFileName::FileExists(m_AutorunFile))
        return true;
    const std::string browser = Utf8(GetBrowserName());
    const std::string bytes = "[autorun]\r\n"
                              "open=" + browser + " Glimmer.xml\r\n"
                              "icon=" + browser + ",0\r\n"
                              "action=Launch Glimmer application\r\n";
    return EnsureGeneratedFile(m_AutorunFile, "Autorun-", ".inf") && WriteGeneratedFile(m_AutorunFile, bytes);
}

bool ExportManager::BuildCopyList(ExportCopyList& list, wxString* invalid) {
    if (!NeedsViewerCopy())
        return true;
    // A generated file that could not be written is missing from the list's sources.
    WriteExportConfiguration();
    WriteViewerConfig();
    WriteAutorun();
    const wxString program = m_ApplicationFolder;
    const wxString programFolder = FolderOf(m_ViewerExecutable);
    // A folder the start-up did not find is named where it is looked for: the failure then says what
    // the installation lacks.
    const wxString languages = !m_LanguageFolder.empty()
                                   ? m_LanguageFolder
                                   : WithSeparator(programFolder) + "languages/" + WithSeparator(m_LanguageCode);
    const wxString help =
        !m_HelpFolder.empty() ? m_HelpFolder : WithSeparator(programFolder) + "Help/" + WithSeparator(m_HelpLanguage);
    list.push_back({m_ViewerExecutable, program + wxFileName(m_ViewerExecutable).GetFullName()});
    list.push_back({m_BrowserExecutable, GetBrowserName()});
    list.push_back({m_SetupExecutable, program + GetSetupName()});
    list.push_back({WithSeparator(languages), program + BelowProgramFolder(languages, programFolder)});
    list.push_back({WithSeparator(help), program + BelowProgramFolder(help, programFolder)});
    list.push_back({WithSeparator(m_RenderingConfigFolder), program + "RenderingParameters/"});
    list.push_back({WithSeparator(m_WindowingPresetsFolder), program + "WindowingPresets/"});
    list.push_back({m_GlobalConfigCopy, program + "GlobalConfig.ini"});
    list.push_back({m_LocalConfigCopy, program + "LocalConfig.ini"});
    list.push_back({m_ViewerConfigFile, "Glimmer.xml"});
    list.push_back({m_AutorunFile, "Autorun.inf"});
    return CheckCopyList(list, invalid);
}

bool ExportManager::CheckCopyList(const ExportCopyList& list, wxString* invalid) const {
    for (const ExportCopyPair& pair : list) {
        const bool present = !pair.source.empty() && (pair.IsFolder() ? wxFileName::DirExists(pair.source)
                                                                       : wxFileName::FileExists(pair.source));
        // Nothing of an export is written outside its medium.
        if (!present || ClimbsOut(pair.destination)) {
            const wxString path = present ? pair.destination : pair.source;
            AppManager::GetInstance().Log(1, "ExportManager: invalid path %s", Utf8(path).c_str());
            if (invalid != nullptr)
                *invalid = path;
            return false;
        }
    }
    return true;
}

bool ExportManager::BuildDiscCopyList(const wxString& stagingFolder, ExportCopyList& list, wxString* invalid) {
    if (!BuildCopyList(list, invalid))
        return false;
    list.push_back({WithSeparator(stagingFolder), GetDataFolder(std::string(), true)});
    return wxFileName::DirExists(stagingFolder);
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
    AppManager::GetInstance().Log(1, "wxExecute call: %s \"%s\"", Utf8(tool).c_str(), Utf8(dataFile).c_str());
    if (!tool.empty() && Platform::Win32::StartProcess(Utf8(tool), {Utf8(dataFile)}))
        return true;
    AppManager::GetInstance().Log(1, "Failed to launch AdvancedExportTool \"%s\"",
                                  Utf8(wxFileName(dataFile).GetFullName()).c_str());
    return false;
}

} // namespace VeloCore
