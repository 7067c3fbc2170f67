#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ExternalTool.h"
#include "ImplantGuiTesting.h"
#include "UpdateServerTesting.h"
#include "Wizard/ManufacturerListPanel.h"
#include "Wizard/wxImplantLibraryWizardDialog.h"

// What the library wizard's tests share: the test's library folder told the address of an update
// server of the test's own, a manager on it and the wizard over the test's frame.
namespace WizardTest {

// A manager whose answers on write access and personal implants a test may replace, and which counts
// the updater's jobs started.
class TestManager : public ImplantLibrary::CImplantManager {
public:
    using CImplantManager::SetTransferLimits;
    ~TestManager() override { WaitForWorkers(true); }
    bool CanWrite() override { return writable < 0 ? CImplantManager::CanWrite() : writable == 1; }
    bool HasPersonalImplants() override {
        return personal < 0 ? CImplantManager::HasPersonalImplants() : personal == 1;
    }
    bool StartUpdater(const std::string& sourceFolder, const Libraries& install, const Libraries& update,
                      const std::vector<std::string>& removals, const std::string& importFolder,
                      const std::string& exportPath) override {
        ++jobs;
        return CImplantManager::StartUpdater(sourceFolder, install, update, removals, importFolder,
                                             exportPath);
    }
    // -1: the manager's own answer.
    int writable = -1;
    int personal = -1;
    int jobs = 0;
};

// "<vantel>" with one "manufacturer" element per (name, version, size).
std::string ServerList(const std::vector<std::array<std::string, 3>>& libraries);

class WizardFixture : public ImplantGuiTest::LibraryTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // The update server's address and log-in written into the library folder's ".config".
    void UseServer(const UpdateServerTest::HttpUpdateServer& server);
    // The manager on the library folder (made once).
    TestManager& Manager();
    // The wizard over the frame, not shown yet.
    ImplantLibrary::wxImplantLibraryWizardDialog* MakeWizard();
    // The wizard bound to the manager and shown, not modally.
    ImplantLibrary::wxImplantLibraryWizardDialog* OpenWizard();
    std::string LibraryFolder() const;
    // The rows' names of a manufacturer list page, in order.
    static std::vector<std::string> RowNames(const ImplantLibrary::ManufacturerListPanel& page);
    // A click (XTest) on the middle of the window; the events run for a while after it.
    static void ClickOnWindow(wxWindow* window);
    std::string Sql(const std::string& sql);

    std::unique_ptr<TestManager> m_Manager;
    ImplantLibrary::wxImplantLibraryWizardDialog* m_Wizard = nullptr;
};

} // namespace WizardTest
