/*
 * Builds the surroundings of a wizard test: a frame, a library folder whose ".config" names the
 * test's server, a manager and the wizard itself. Tests call UseServer first, then Manager or
 * OpenWizard, because binding the wizard to the manager already asks the server for its listing.
 * TearDown takes things apart in the reverse order.
 */
#include "WizardTesting.h"

#include "GuiTest.h"
#include "Wizard/ManufacturerListPanel.h"
#include "Wizard/ManufacturerPanel.h"

#include <wx/frame.h>

namespace WizardTest {

std::string ServerList(const std::vector<std::array<std::string, 3>>& libraries) {
    std::string text = "<vantel>";
    for (const auto& [name, version, size] : libraries)
        text += "<manufacturer name=\"" + name + "\" version=\"" + version + "\" size=\"" + size + "\"/>";
    return text + "</vantel>";
}

void WizardFixture::SetUp() {
    LibraryTest::SetUp();
    if (IsSkipped())
        return;
    m_Frame = new wxFrame(nullptr, wxID_ANY, "viewer", wxPoint(0, 0), wxSize(1300, 900));
    ShowFrame(100);
}

void WizardFixture::TearDown() {
    // The wizard's destructor unregisters from the manager's observable, so it has to run, by way
    // of the pumped events, before the manager is reset.
    if (m_Wizard != nullptr) {
        m_Wizard->Destroy();
        OrvaneTest::PumpEvents(50);
        m_Wizard = nullptr;
    }
    LibraryTest::TearDown();
    m_Manager.reset();
}

std::string WizardFixture::LibraryFolder() const {
    return m_Folder.File("root") + "/Implant Library";
}

void WizardFixture::UseServer(const UpdateServerTest::HttpUpdateServer& server) {
    std::string config = "[CONFIG]\n";
    for (const auto& [key, value] : server.Configuration())
        config += key + "=" + value + "\n";
    OrvaneTest::WriteFile(LibraryFolder() + "/.config", config);
}

// Made on first use, so a test can write the configuration or replace the data base file
// beforehand. After a reset of m_Manager the next call makes a new one.
TestManager& WizardFixture::Manager() {
    if (!m_Manager)
        m_Manager = std::make_unique<TestManager>();
    return *m_Manager;
}

ImplantLibrary::wxImplantLibraryWizardDialog* WizardFixture::MakeWizard() {
    m_Wizard = new ImplantLibrary::wxImplantLibraryWizardDialog(m_Frame, wxID_ANY, "Implants Library Update");
    return m_Wizard;
}

ImplantLibrary::wxImplantLibraryWizardDialog* WizardFixture::OpenWizard() {
    MakeWizard()->SetImplantManager(&Manager());
    m_Wizard->Show();
    EXPECT_TRUE(OrvaneTest::PumpEventsUntil([this] { return m_Wizard->IsShownOnScreen(); }));
    OrvaneTest::PumpEvents(300);
    return m_Wizard;
}

std::vector<std::string> WizardFixture::RowNames(const ImplantLibrary::ManufacturerListPanel& page) {
    std::vector<std::string> names;
    for (int i = 0; i < page.GetRowCount(); ++i)
        names.push_back(page.GetRow(i)->GetManufacturerName());
    return names;
}

void WizardFixture::ClickOnWindow(wxWindow* window) {
    // The middle is the corner plus half the size: a window at (100, 40) of 80 by 20 pixels is
    // clicked at (140, 50).
    ImplantGuiTest::ClickAt(window->GetScreenRect().GetPosition() + window->GetSize() / 2);
    OrvaneTest::PumpEvents(150);
}

std::string WizardFixture::Sql(const std::string& sql) {
    return ImplantTest::Sqlcipher(LibraryFolder() + "/implantLibrary.db", ImplantTest::Key, sql);
}

} // namespace WizardTest
