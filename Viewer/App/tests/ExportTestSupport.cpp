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

ExportInstallation::ExportInstallation(const std::string& folder, const std::string& configRoot)
    : m_Folder(folder) {
    namespace fs = std::filesystem;
    fs::create_directories(folder + "/languages/fr");
    fs::create_directories(folder + "/Help/FR");
    fs::copy_file(VersionedProgram("3.5.7.0"), Viewer(), fs::copy_options::overwrite_existing);
    const std::string browser = folder + "/" + std::string(VeloCore::ExportManager::GetBrowserName().utf8_str());
    fs::copy_file(VersionedProgram("3.5.7.0"), browser, fs::copy_options::overwrite_existing);
    OrvaneTest::WriteFile(folder + "/" + std::string(VeloCore::ExportManager::GetSetupName().utf8_str()), "setup");
    OrvaneTest::WriteFile(folder + "/languages/fr/velo.mo", "catalogue");
    OrvaneTest::WriteFile(folder + "/Help/FR/LumetraHelp.html", "<html/>");
    auto manager = std::make_unique<VeloCore::ExportManager>(wxString::FromUTF8(Viewer()));
    manager->SetRenderingConfigFolder(
        wxString::FromUTF8(configRoot + "/Tessaly/RenderingParameters/RenderingConfigParameters.xml"));
    manager->SetWindowingPresetsFolder(
        wxString::FromUTF8(configRoot + "/Tessaly/WindowingPresets/WindowingPresetsConfig.xml"));
    manager->SetLanguage(wxString::FromUTF8(folder + "/languages/fr/"), "fr");
    manager->SetHelp(wxString::FromUTF8(folder + "/Help/FR/"), "FR");
    manager->SetApplicationFolderName("Lumetra");
    VeloCore::ExportManager::ReplaceInstance(std::move(manager));
}

ExportInstallation::~ExportInstallation() {
    VeloCore::ExportManager::DestroyInstance();
}

RemovableDrives::RemovableDrives(const std::string& folders) {
    std::istringstream list(folders);
    std::string folder;
    while (std::getline(list, folder, ':'))
        if (!folder.empty())
            std::filesystem::create_directories(folder);
    setenv(Platform::RemovableDrives::EnvRemovableMounts, folders.c_str(), 1);
}

RemovableDrives::~RemovableDrives() {
    unsetenv(Platform::RemovableDrives::EnvRemovableMounts);
}

} // namespace ViewerTest
