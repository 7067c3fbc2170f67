#include "ExportTestSupport.h"

#include "App/Export/ExportManager.h"
#include "RemovableDrives/RemovableDrives.h"
#include "ScopedTempDir.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>

#include <wx/dialog.h>

namespace ViewerTest {

int PressOk(wxDialog* dialog) {
    // A dialog without an OK button gets no click, and wxID_OK is returned all the same.
    wxWindow* button = dialog->FindWindow(wxID_OK);
    if (button != nullptr) {
        wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    }
    return wxID_OK;
}

std::string VersionedProgram(const std::string& version) {
    return std::string(ORVANE_VERSIONED_PROGRAMS) + "/versioned-" + version;
}

ExportInstallation::ExportInstallation(const std::string& folder, const std::string& configRoot,
                                       const InstalledPrograms& programs)
    : m_Folder(folder) {
    namespace fs = std::filesystem;
    const std::string languages = folder + "/languages/" + programs.language;
    const std::string help = folder + "/Help/" + programs.helpLanguage;
    // Making the subfolders also makes the installation folder itself, which the copies below
    // need.
    fs::create_directories(languages);
    fs::create_directories(help);
    const auto program = [](const std::string& given) { return given.empty() ? VersionedProgram("3.5.7.0") : given; };
    fs::copy_file(program(programs.viewer), Viewer(), fs::copy_options::overwrite_existing);
    const std::string browser = folder + "/" + std::string(VeloCore::ExportManager::GetBrowserName().utf8_str());
    fs::copy_file(program(programs.browser), browser, fs::copy_options::overwrite_existing);
    OrvaneTest::WriteFile(folder + "/" + std::string(VeloCore::ExportManager::GetSetupName().utf8_str()), "setup");
    OrvaneTest::WriteFile(languages + "/velo.mo", "catalogue");
    OrvaneTest::WriteFile(help + "/LumetraHelp.html", "<html/>");
    // Held here until fully configured, so that the process does not see a manager with half of
    // its folders registered.
    auto manager = std::make_unique<VeloCore::ExportManager>(wxString::FromUTF8(Viewer()));
    manager->SetRenderingConfigFolder(
        wxString::FromUTF8(configRoot + "/Tessaly/RenderingParameters/RenderingConfigParameters.xml"));
    manager->SetWindowingPresetsFolder(
        wxString::FromUTF8(configRoot + "/Tessaly/WindowingPresets/WindowingPresetsConfig.xml"));
    manager->SetLanguage(wxString::FromUTF8(languages + "/"), wxString::FromUTF8(programs.language));
    manager->SetHelp(wxString::FromUTF8(help + "/"), wxString::FromUTF8(programs.helpLanguage));
    manager->SetApplicationFolderName("Lumetra");
    VeloCore::ExportManager::ReplaceInstance(std::move(manager));
}

ExportInstallation::~ExportInstallation() {
    VeloCore::ExportManager::DestroyInstance();
}

RemovableDrives::RemovableDrives(const std::string& folders) {
    std::istringstream list(folders);
    std::string folder;
    // Empty parts are skipped: "/a::/b" makes /a and /b.
    while (std::getline(list, folder, ':'))
        if (!folder.empty())
            std::filesystem::create_directories(folder);
    setenv(Platform::RemovableDrives::EnvRemovableMounts, folders.c_str(), 1);
}

// The variable is one for the process, so two of these objects should not overlap: the first to go
// would clear it for both.
RemovableDrives::~RemovableDrives() {
    unsetenv(Platform::RemovableDrives::EnvRemovableMounts);
}

} // namespace ViewerTest
