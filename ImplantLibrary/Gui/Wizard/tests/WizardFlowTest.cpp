// The library wizard as the user goes through it, clicked through XTest: what Next refuses and why,
// Previous back to the options page, the options recomputed after a job, and, end to end against a
// loopback update server, a manufacturer added and a slow download cancelled.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <thread>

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
#include <wx/stattext.h>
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

// A manufacturer the list offers at a version the library cannot take: its version, whether the server
// has its first version's files but one, and what the download asks for that the server lacks.
struct UntakenUpdate {
    const char* version;
    bool firstVersionServed;
    const char* asked;
};

class WizardFlowOfAnUpdate : public WizardFlow, public ::testing::WithParamInterface<UntakenUpdate> {};

// The wizard's last page says that the manufacturer cannot be updated, with the version the list gives,
// the file asked for and the server's answer, and nothing of it is installed. It had said "Cannot
// update : Acme." alone. ("abc" reads as version 0, the first one a new library takes.)
TEST_P(WizardFlowOfAnUpdate, AnUpdateItCannotTakeIsToldWithTheVersionTheFileAskedForAndTheServersAnswer) {
    const UntakenUpdate& test = GetParam();
    ServerTree tree;
    tree.Document("update.xml", ServerList({{"Acme", test.version, "1"}}));
    if (test.firstVersionServed) {
        tree.Version("Acme", 0, Catalogue("Acme", "0", {"A1"}), {{"a0.impl", "Acme 0"}});
        tree.entries.erase("Acme/Acme_V_0/a0.impl");
    }
    HttpUpdateServer server(tree);
    UseServer(server);
    ImplantLibrary::wxImplantLibraryWizardDialog* wizard = OpenWizard();
    ClickOnWindow(wizard->GetNextButton());
    ASSERT_THAT(RowNames(*wizard->GetAddPage()), ElementsAre("Acme"));
    ClickOnWindow(wizard->GetNextButton());
    ASSERT_EQ(wizard->GetProgressPage(), wizard->GetCurrentPage());
    ASSERT_TRUE(WaitForWorkDone());
    EXPECT_EQ("Cannot update : Acme.\nAcme version " + std::string(test.version) + ": " + test.asked +
                  ": The implant library update server " + server.Configuration().at("server") +
                  " answered with the error 404",
              wizard->GetProgressPage()->GetMessage().utf8_string());
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(wizard->GetScreenRect()),
                               std::string("wizard-update-it-cannot-take-") + test.version);
    EXPECT_EQ("", Sql("select manufacturer_name from manufacturer;"));
    EXPECT_FALSE(fs::exists(LibraryFolder() + "/Acme"));
}

INSTANTIATE_TEST_SUITE_P(Version, WizardFlowOfAnUpdate,
                         ::testing::Values(UntakenUpdate{"abc", false, "Acme/Acme_V_0.xml"},
                                           UntakenUpdate{"3", false, "Acme/Acme_V_0.xml"},
                                           UntakenUpdate{"0", true, "Acme/Acme_V_0/a0.impl"}),
                         [](const ::testing::TestParamInfo<UntakenUpdate>& info) {
                             return std::string(info.param.firstVersionServed ? "AFileMissing"
                                                : std::string(info.param.version) == "abc" ? "NoNumber"
                                                                                           : "NoVersionFiles");
                         });

// An import whose result holds more lines than its page (a folder of twenty files that are no
// catalogues): every line is in the page's box, which scrolls to the last one. The label before it had
// shown the first three lines and no scroll bar.
TEST_F(WizardFlow, AnImportResultLongerThanItsPageScrollsToItsLastLine) {
    const std::string folder = m_Folder.File("imports");
    fs::create_directories(folder);
    for (int i = 1; i <= 20; ++i)
        OrvaneTest::WriteFile(folder + "/bad-" + std::to_string(100 + i).substr(1) + ".xml", "<vantel/>");
    ImplantLibrary::wxImplantLibraryWizardDialog* wizard = OpenWizard();
    ASSERT_EQ(OptionsPanel::Import, wizard->GetOptionsPage()->GetSelectedOption()) << "nothing to add";
    ClickOnWindow(wizard->GetNextButton());
    ImplantLibrary::ImportPanel& page = *wizard->GetImportPage();
    ASSERT_EQ(&page, wizard->GetCurrentPage());
    static_cast<wxDirPickerCtrl*>(page.GetPicker())->SetPath(wxString::FromUTF8(folder));
    ClickOnWindow(wizard->GetNextButton());
    ASSERT_EQ(wizard->GetProgressPage(), wizard->GetCurrentPage());
    ASSERT_TRUE(WaitForWorkDone());
    const std::string result = wizard->GetProgressPage()->GetMessage().utf8_string();
    EXPECT_EQ(std::count(result.begin(), result.end(), '\n'), 22) << result;
    EXPECT_NE(result.find("bad-20.xml: not an implant catalogue"), std::string::npos) << result;
    wxWindow* box = wizard->GetProgressPage()->GetMessageBox();
    ASSERT_NE(box, nullptr);
    const wxRect shown = box->GetScreenRect();
    const wxImage first = OrvaneTest::GrabScreen(shown);
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(wizard->GetScreenRect()), "wizard-import-result-first");
    // To the end of the box, as a user reads on.
    ClickOnWindow(box);
    wxUIActionSimulator().KeyDown(WXK_END, wxMOD_CONTROL);
    wxUIActionSimulator().KeyUp(WXK_END, wxMOD_CONTROL);
    // More than a caret's worth of the box drawn anew.
    const auto moved = [&] {
        const wxImage now = OrvaneTest::GrabScreen(shown);
        int differing = 0;
        for (int y = 0; y < now.GetHeight() && y < first.GetHeight(); ++y)
            for (int x = 0; x < now.GetWidth() && x < first.GetWidth(); ++x)
                differing += std::abs(now.GetRed(x, y) - first.GetRed(x, y)) > 60;
        return differing > 200;
    };
    const bool scrolled = PumpEventsUntil(moved, 10000);
    // Once it has come to rest: the same picture for half a second.
    wxImage last = OrvaneTest::GrabScreen(shown);
    auto restSince = std::chrono::steady_clock::now();
    PumpEventsUntil(
        [&] {
            const wxImage now = OrvaneTest::GrabScreen(shown);
            if (!now.IsOk() || memcmp(now.GetData(), last.GetData(), 3 * now.GetWidth() * now.GetHeight()) != 0)
                restSince = std::chrono::steady_clock::now();
            last = now;
            return std::chrono::steady_clock::now() - restSince > std::chrono::milliseconds(500);
        },
        10000);
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(wizard->GetScreenRect()), "wizard-import-result-last");
    EXPECT_TRUE(scrolled) << "the box shows the same lines at its end";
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

// A label's text as one line: the lines it is wrapped into joined by a blank.
std::string OneLine(const wxString& label) {
    std::string text = label.utf8_string();
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

// The screen's pixels in the rectangle as ImageMagick's import takes them from the X server, as PNG
// bytes; for a thread other than the toolkit's.
std::string ScreenBytes(const wxRect& rect) {
    return OrvaneTest::ToolOutput({"import", "-window", "root", "-crop",
                                   std::to_string(rect.width) + "x" + std::to_string(rect.height) + "+" +
                                       std::to_string(rect.x) + "+" + std::to_string(rect.y),
                                   "png:-"});
}

// A server that takes the connection and never answers: the wizard's wait for its list shows at once
// in a dialog over the frame naming the server, drawn and taking clicks while it waits, and its Cancel
// gives the wait up at once; the wizard then says under its greyed "Add Implant Manufacturer" why.
// (The whole window froze for the transfer's minute, without a word, and the choice was greyed without
// one either.)
TEST_F(WizardFlow, ASilentServerIsWaitedForInADialogThatNamesItAndCancelGivesUp) {
    if (!OrvaneTest::HaveTool("xdotool") || !OrvaneTest::HaveTool("import"))
        GTEST_SKIP() << "xdotool and ImageMagick's import are not installed";
    ServerTree tree;
    tree.Document("update.xml", ServerList({{"Alpha", "2", "1"}}));
    HttpUpdateServer server(tree);
    server.StallAt(1);
    UseServer(server);
    const std::string address = server.Configuration().at("server");
    Manager();
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    // The user's side, on a thread of its own while the wizard waits on the toolkit's.
    Clock::time_point shown, clicked;
    wxRect dialog;
    std::string first, later;
    std::thread user([&] {
        const Clock::time_point end = Clock::now() + std::chrono::seconds(30);
        while (!OrvaneTest::FindShownWindow("^Implant library update server$", dialog) && Clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        shown = Clock::now();
        if (dialog.IsEmpty())
            return;
        first = ScreenBytes(dialog);
        // The dialog goes on drawing its wait (its gauge, its time).
        while (Clock::now() < shown + std::chrono::seconds(3) && (later = ScreenBytes(dialog)) == first)
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const char* folder = std::getenv("ORVANE_SCREENSHOT_DIR");
        OrvaneTest::WriteFile(std::string(folder != nullptr ? folder : ".") + "/wizard-server-wait.png",
                              later);
        // Its Cancel, at the right of its foot.
        OrvaneTest::RunTool({"xdotool", "mousemove", std::to_string(dialog.x + dialog.width - 63),
                             std::to_string(dialog.y + dialog.height - 24), "click", "1"});
        clicked = Clock::now();
    });
    MakeWizard()->SetImplantManager(&Manager());
    const Clock::time_point returned = Clock::now();
    user.join();
    ASSERT_FALSE(dialog.IsEmpty()) << "no dialog showed the wait";
    // Measured against the transfer's own limits, not the machine's speed: the dialog comes while the
    // connection could still be waited for, and Cancel ends the wait long before the stalled transfer
    // would have given up by itself.
    const ImplantLibrary::TransferLimits limits;
    EXPECT_LT(shown - start, std::chrono::seconds(limits.connectSeconds)) << "the wait showed late";
    EXPECT_NE(first, later) << "the dialog was not drawn while it waited";
    EXPECT_LT(returned - clicked, std::chrono::seconds(limits.lowSpeedSeconds / 2))
        << "Cancel did not end the wait";
    EXPECT_LT(returned - start, std::chrono::seconds(limits.lowSpeedSeconds));
    EXPECT_THAT(m_Log->Text(),
                ::testing::HasSubstr("Waiting for the implant library update server " + address));

    m_Wizard->Show();
    ASSERT_TRUE(PumpEventsUntil([this] { return m_Wizard->IsShownOnScreen(); }));
    PumpEvents(300);
    OptionsPanel& options = *m_Wizard->GetOptionsPage();
    EXPECT_FALSE(options.GetRadio(OptionsPanel::Add)->IsEnabled());
    EXPECT_TRUE(options.GetServerProblem()->IsShownOnScreen());
    EXPECT_EQ("The wait for the implant library update server " + address + " was given up",
              OneLine(options.GetServerProblem()->GetLabel()));
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(m_Wizard->GetScreenRect()), "wizard-server-given-up");
}

// Where the update server's list did not come, "Add Implant Manufacturer" is greyed and what the server
// failed with shows under it, in red: no server set, a refused connection, an error status, an answer
// that is no list; a list that came shows nothing there.
TEST_F(WizardFlow, TheGreyedAddOptionSaysWhatTheServerFailedWith) {
    UpdateServerTest::RefusingAddress refusing;
    struct Case {
        const char* what;
        int kind; // 0 no server, 1 refusing, 2 the loopback server with the reply
        std::function<ScriptedReply()> reply;
        std::function<std::string(const std::string&)> told;
    };
    const auto server = [](const std::string& address) {
        return "The implant library update server " + address;
    };
    const std::vector<Case> cases = {
        {"no server set", 0, nullptr,
         [](const std::string&) { return std::string("No implant library update server is set"); }},
        {"a refused connection", 1, nullptr,
         [&](const std::string& address) {
             return server(address) + " cannot be reached: Connection refused";
         }},
        {"an error status", 2, [] { return ScriptedReply::HttpError(500); },
         [&](const std::string& address) { return server(address) + " answered with the error 500"; }},
        {"bytes of garbage", 2,
         [] { return ScriptedReply::Verbatim(200, "text/plain", "garbage, not a list!"); },
         [](const std::string& address) {
             return "The answer of the implant library update server " + address + " is no update list";
         }},
        {"a list", 2, nullptr, [](const std::string&) { return std::string(); }},
    };
    ServerTree tree;
    tree.Document("update.xml", ServerList({{"Alpha", "2", "1"}}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(LibraryFolder() + "/.config");
        HttpUpdateServer http(tree);
        std::string address;
        if (c.kind == 1) {
            std::string config = "[CONFIG]\n";
            for (const auto& [key, value] : refusing.Configuration())
                config += key + "=" + value + "\n";
            OrvaneTest::WriteFile(LibraryFolder() + "/.config", config);
            address = refusing.Server();
        } else if (c.kind == 2) {
            if (c.reply)
                http.Override("update.xml", c.reply());
            UseServer(http);
            address = http.Configuration().at("server");
        }
        m_Manager.reset();
        ImplantLibrary::wxImplantLibraryWizardDialog* wizard = OpenWizard();
        OptionsPanel& options = *wizard->GetOptionsPage();
        const std::string told = c.told(address);
        EXPECT_EQ(!told.empty(), options.GetServerProblem()->IsShownOnScreen());
        EXPECT_EQ(told.empty(), options.GetRadio(OptionsPanel::Add)->IsEnabled());
        if (!told.empty()) {
            EXPECT_EQ(told, OneLine(options.GetServerProblem()->GetLabel()));
            // Between the add option and the next.
            const wxRect problem = options.GetServerProblem()->GetScreenRect();
            EXPECT_GT(problem.y, options.GetRadio(OptionsPanel::Add)->GetScreenRect().GetBottom());
            EXPECT_LT(problem.GetBottom(), options.GetRadio(OptionsPanel::Remove)->GetScreenRect().y);
            EXPECT_GT(ImplantGuiTest::ShownRedPixels(*options.GetServerProblem()), 30) << "not shown in red";
        }
        OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(wizard->GetScreenRect()),
                                   std::string("wizard-server-problem-") + std::to_string(c.kind) +
                                       (c.reply ? "-reply" : ""));
        m_Wizard->Destroy();
        m_Wizard = nullptr;
        PumpEvents(50);
    }
}

} // namespace
} // namespace WizardTest
