// The library wizard as the user goes through it, clicked through XTest: what Next refuses and why,
// Previous back to the options page, the options recomputed after a job, and, end to end against a
// loopback update server, a manufacturer added and a slow download cancelled.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "Controls/Button2.h"
#include "Controls/CheckBox.h"
#include "Controls/RadioButton.h"
#include "GuiTest.h"
#include "Wizard/AddManufacturerPanel.h"
#include "Wizard/ExportPanel.h"
#include "Wizard/ImportPanel.h"
#include "Wizard/LibraryWizardData.h"
#include "Wizard/ManufacturerPanel.h"
#include "Wizard/OptionsPanel.h"
#include "Wizard/ProgressPanel.h"
#include "Wizard/RemoveManufacturerPanel.h"
#include "WizardTesting.h"

#include <wx/filepicker.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

using ImplantGuiTest::ModalAnswers;
using ImplantLibrary::OptionsPanel;
using OrvaneTest::PumpEvents;
using OrvaneTest::PumpEventsUntil;
using Platform::TarvosServer::ScriptedReply;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using UpdateServerTest::Catalogue;
using UpdateServerTest::HttpUpdateServer;
using UpdateServerTest::ServerTree;

namespace WizardTest {
namespace {

namespace fs = std::filesystem;

// Beta 1 on the server: a new manufacturer's library comes from its first version, 0, on, each
// version with its catalogue and a model file.
ServerTree BetaOnServer() {
    ServerTree tree;
    tree.Document("update.xml", ServerList({{"Beta", "1", "1"}}));
    tree.Version("Beta", 0, Catalogue("Beta", "0", {"B1"}), {{"b0.impl", "Beta 0"}});
    tree.Version("Beta", 1, Catalogue("Beta", "1", {"B1", "B2"}), {{"b1.impl", "Beta 1"}});
    return tree;
}

class WizardFlow : public WizardFixture {
protected:
    // The wizard's work finished: OK reads "OK" again and Cancel is off.
    bool WaitForWorkDone(int timeoutMs = 20000) {
        return PumpEventsUntil(
            [this] {
                return m_Wizard->GetOkButton()->GetLabel() == "OK" && m_Wizard->GetOkButton()->IsEnabled() &&
                       !m_Wizard->GetCancelButton()->IsEnabled();
            },
            timeoutMs);
    }
    // Every file below the library folder whose name is that.
    std::vector<std::string> FilesNamed(const std::string& name) {
        std::vector<std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(LibraryFolder()))
            if (entry.path().filename() == name)
                found.push_back(entry.path().string());
        return found;
    }
};

TEST_F(WizardFlow, NextWithNothingCheckedWarnsAndStartsNothing) {
    HttpUpdateServer server(BetaOnServer());
    UseServer(server);
    ImplantLibrary::wxImplantLibraryWizardDialog* wizard = OpenWizard();
    ModalAnswers answers;
    ClickOnWindow(wizard->GetNextButton());
    ASSERT_EQ(wizard->GetAddPage(), wizard->GetCurrentPage());
    ClickOnWindow(wizard->GetAddPage()->GetSelectAllBox());
    ClickOnWindow(wizard->GetNextButton());
    ASSERT_EQ(1u, answers.MessageDialogs().size());
    EXPECT_EQ("Warning", answers.MessageDialogs()[0].title);
    EXPECT_EQ("Please, select manufacturer to add.", answers.MessageDialogs()[0].message);
    EXPECT_EQ(wizard->GetAddPage(), wizard->GetCurrentPage());
    EXPECT_EQ(0, Manager().jobs);
    EXPECT_TRUE(wizard->GetData().downloadSelection.empty());
}

TEST_F(WizardFlow, AnImportPathNamingAFileIsRefused) {
    ImplantLibrary::wxImplantLibraryWizardDialog* wizard = OpenWizard();
    ASSERT_EQ(OptionsPanel::Import, wizard->GetOptionsPage()->GetSelectedOption()) << "nothing to add";
    ClickOnWindow(wizard->GetNextButton());
    ImplantLibrary::ImportPanel& page = *wizard->GetImportPage();
    ASSERT_EQ(&page, wizard->GetCurrentPage());
    const std::string file = m_Folder.File("a-file.xml");
    OrvaneTest::WriteFile(file, "<vantel/>");
    static_cast<wxDirPickerCtrl*>(page.GetPicker())->SetPath(wxString::FromUTF8(file));
    ClickOnWindow(wizard->GetNextButton());
    EXPECT_EQ("Directory doesn't exist. Please choose an existing one.", page.GetError());
    EXPECT_EQ(&page, wizard->GetCurrentPage());
    EXPECT_EQ(0, Manager().jobs);

    // An existing folder typed into the field takes the complaint back at once; Next then starts the
    // import and shows the progress with "Hide".
    wxTextCtrl* field = page.GetPicker()->GetTextCtrl();
    ASSERT_NE(nullptr, field);
    field->ChangeValue(wxString());
    ClickOnWindow(field);
    const std::string folder = m_Folder.File("");
    wxUIActionSimulator().Text(folder.c_str());
    EXPECT_TRUE(PumpEventsUntil([field, &folder] { return field->GetValue() == wxString::FromUTF8(folder); }, 10000))
        << "typed: " << field->GetValue();
    EXPECT_EQ("", page.GetError()) << "the complaint stays under an existing folder";
    ClickOnWindow(wizard->GetNextButton());
    EXPECT_EQ("", page.GetError());
    EXPECT_EQ(1, Manager().jobs);
    EXPECT_EQ(wizard->GetProgressPage(), wizard->GetCurrentPage());
    EXPECT_TRUE(WaitForWorkDone());
    // The page ends saying what the folder held: the file that is no catalogue, and why.
    EXPECT_EQ("Finished importing.\nCatalogues found: 1, implants imported: 0.\nNot imported:\n"
              "a-file.xml: not an implant catalogue",
              wizard->GetProgressPage()->GetMessage().utf8_string());
}

TEST_F(WizardFlow, PreviousFromTheExportPageReturnsToTheOptionsPage) {
    Manager().writable = 0;
    Manager().personal = 1;
    ImplantLibrary::wxImplantLibraryWizardDialog* wizard = OpenWizard();
    ASSERT_EQ(OptionsPanel::Export, wizard->GetOptionsPage()->GetSelectedOption());
    ClickOnWindow(wizard->GetNextButton());
    ASSERT_EQ(wizard->GetExportPage(), wizard->GetCurrentPage());
    ClickOnWindow(wizard->GetNextButton());
    EXPECT_EQ("Incorrect filename", wizard->GetExportPage()->GetError()) << "no name given";
    EXPECT_EQ(0, Manager().jobs);
    ClickOnWindow(wizard->GetPreviousButton());
    EXPECT_EQ(wizard->GetOptionsPage(), wizard->GetCurrentPage());
    EXPECT_FALSE(wizard->GetPreviousButton()->IsEnabled());
    EXPECT_FALSE(wizard->GetOkButton()->IsEnabled());
    EXPECT_TRUE(wizard->GetCancelButton()->IsEnabled());
}

TEST_F(WizardFlow, AfterAJobTheOptionsAreRecomputed) {
    ServerTree tree;
    tree.Document("update.xml", ServerList({{"Alpha", "2", "1"}}));
    HttpUpdateServer server(tree);
    UseServer(server);
    ASSERT_TRUE(Manager().ImportCatalog(Catalogue("Alpha", "2", {"A1"})));
    ImplantLibrary::wxImplantLibraryWizardDialog* wizard = OpenWizard();
    OptionsPanel& options = *wizard->GetOptionsPage();
    ASSERT_FALSE(options.GetRadio(OptionsPanel::Add)->IsEnabled()) << "Alpha 2 is installed";
    ClickOnWindow(options.GetRadio(OptionsPanel::Remove));
    ASSERT_EQ(OptionsPanel::Remove, options.GetSelectedOption());
    ClickOnWindow(wizard->GetNextButton());
    ImplantLibrary::RemoveManufacturerPanel& remove = *wizard->GetRemovePage();
    ASSERT_EQ(&remove, wizard->GetCurrentPage());
    ASSERT_EQ(1, remove.GetRowCount());
    ClickOnWindow(remove.GetRow(0)->GetCheckBox());
    ClickOnWindow(wizard->GetNextButton());
    EXPECT_EQ(1, Manager().jobs);
    ASSERT_TRUE(WaitForWorkDone());
    EXPECT_TRUE(wizard->GetPreviousButton()->IsEnabled());
    EXPECT_EQ("0", Sql("select count(*) from manufacturer where manufacturer_name = 'Alpha';"));

    ClickOnWindow(wizard->GetPreviousButton());
    EXPECT_TRUE(options.GetRadio(OptionsPanel::Add)->IsEnabled());
    EXPECT_EQ(OptionsPanel::Add, options.GetSelectedOption()) << "Alpha is offered again";
    ClickOnWindow(wizard->GetNextButton());
    EXPECT_THAT(RowNames(*wizard->GetAddPage()), ElementsAre("Alpha"));
    EXPECT_THAT(server.Requested(), ElementsAre("update.xml")) << "the server was asked once";
}

TEST_F(WizardFlow, AddingAManufacturerDownloadsInstallsAndImportsIt) {
    if (!OrvaneTest::HaveTool("sqlcipher"))
        GTEST_SKIP() << "sqlcipher is not installed: the implant database cannot be judged";
    HttpUpdateServer server(BetaOnServer());
    UseServer(server);
    ImplantLibrary::wxImplantLibraryWizardDialog* wizard = OpenWizard();
    ClickOnWindow(wizard->GetNextButton());
    ASSERT_THAT(RowNames(*wizard->GetAddPage()), ElementsAre("Beta"));
    ClickOnWindow(wizard->GetNextButton());
    ASSERT_EQ(wizard->GetProgressPage(), wizard->GetCurrentPage());
    ASSERT_TRUE(WaitForWorkDone());
    EXPECT_EQ(100, wizard->GetProgressPage()->GetProgress());
    EXPECT_EQ("Beta|1", Sql("select manufacturer_name, manufacturer_version from manufacturer;"));
    EXPECT_EQ("2", Sql("select count(*) from model;"));
    EXPECT_EQ("Beta 0", OrvaneTest::ReadFile(LibraryFolder() + "/Beta/b0.impl"));
    EXPECT_EQ("Beta 1", OrvaneTest::ReadFile(LibraryFolder() + "/Beta/b1.impl"));
    EXPECT_THAT(server.Requested(), Contains("Beta/Beta_V_1/b1.impl"));
}

TEST_F(WizardFlow, CancelDuringASlowDownloadWaitsForTheUpdaterAndLeavesNoPartialFile) {
    HttpUpdateServer server(BetaOnServer());
    // A minute's download, 2 KB at a time.
    server.Override("Beta/Beta_V_1/b1.impl",
                    ScriptedReply::Paced(ScriptedReply::Verbatim(200, "application/octet-stream",
                                                                 std::string(1200 * 2048, 'b')),
                                         2048, std::chrono::milliseconds(50)));
    UseServer(server);
    MakeWizard()->SetImplantManager(&Manager());
    std::string okDuringWork;
    const auto downloading = [&](wxDialog*) {
        const std::vector<std::string> requested = server.Requested();
        okDuringWork = m_Wizard->GetOkButton()->GetLabel().utf8_string();
        return std::find(requested.begin(), requested.end(), "Beta/Beta_V_1/b1.impl") != requested.end();
    };
    std::chrono::steady_clock::time_point cancelled;
    ModalAnswers answers({ImplantGuiTest::WhenShown(), ImplantGuiTest::Click(wxID_FORWARD),
                          ImplantGuiTest::Click(wxID_FORWARD), downloading, [&](wxDialog* dialog) {
                              cancelled = std::chrono::steady_clock::now();
                              return ImplantGuiTest::Click(wxID_CANCEL)(dialog);
                          }});
    EXPECT_EQ(wxID_CANCEL, m_Wizard->ShowModal());
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - cancelled).count();
    EXPECT_TRUE(answers.Finished());
    EXPECT_EQ("Hide", okDuringWork) << "the work can be left running";
    EXPECT_LT(seconds, 10.0) << "the transfer's cancel keeps the wait short";
    EXPECT_EQ(1, Manager().jobs);
    EXPECT_FALSE(Manager().IsBusy()) << "the updater thread has ended";
    EXPECT_THAT(FilesNamed("b1.impl"), IsEmpty());
    EXPECT_THAT(FilesNamed("b0.impl"), IsEmpty()) << "nothing of a library that did not come whole";
    EXPECT_FALSE(fs::exists(LibraryFolder() + "/Beta"));
}

} // namespace
} // namespace WizardTest
