// The library wizard's pages as they show: the options enabled as the library allows, the add and
// remove lists with their rows and "Select All" box, clicked through XTest, and the progress page fed
// by notifications from another thread.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "Controls/Button2.h"
#include "Controls/CheckBox.h"
#include "Controls/RadioButton.h"
#include "GuiTest.h"
#include "Manager/ImplantLibraryEvents.h"
#include "Windows/PanelList.h"
#include "Wizard/AddManufacturerPanel.h"
#include "Wizard/LibraryWizardData.h"
#include "Wizard/ManufacturerPanel.h"
#include "Wizard/OptionsPanel.h"
#include "Wizard/ProgressPanel.h"
#include "Wizard/RemoveManufacturerPanel.h"
#include "WizardTesting.h"

#include <wx/gauge.h>
#include <wx/gdicmn.h>
#include <wx/stattext.h>

using ImplantLibrary::ManufacturerCandidate;
using ImplantLibrary::OptionsPanel;
using OrvaneTest::PumpEvents;
using OrvaneTest::PumpEventsUntil;
using ::testing::ElementsAre;
using UpdateServerTest::Catalogue;
using UpdateServerTest::HttpUpdateServer;
using UpdateServerTest::ServerTree;

namespace WizardTest {
namespace {

// Reads a page's state back as plain values, so that one matcher compares a whole page at once.
// The fixture makes the wizard, the manager and the clicks.
class WizardPages : public WizardFixture {
protected:
    std::vector<bool> Checks(const ImplantLibrary::ManufacturerListPanel& page) {
        std::vector<bool> checks;
        for (int i = 0; i < page.GetRowCount(); ++i)
            checks.push_back(page.GetRow(i)->IsChecked());
        return checks;
    }
    // The enabled options as "a r i e" letters, and the selected one.
    static std::string Enabled(const OptionsPanel& options) {
        // The letter is picked by "arie"[option - 1], so the four options must stay numbered 1 to
        // 4 without gaps, in the order add, remove, import, export. With add and import enabled
        // and add selected the text is "a-i- 1"; a 0 at the end means that no option is selected.
        std::string letters;
        for (int option = OptionsPanel::Add; option <= OptionsPanel::Export; ++option)
            letters += options.GetRadio(option)->IsEnabled() ? "arie"[option - 1] : '-';
        return letters + " " + std::to_string(options.GetSelectedOption());
    }
};

TEST_F(WizardPages, TheAddPageListsTheCandidatesInOrderRegardlessOfCaseAllChecked) {
    ImplantLibrary::wxImplantLibraryWizardDialog* wizard = MakeWizard();
    auto& data = wizard->GetData();
    // The candidates are put straight into the wizard's data, so this test needs neither a manager
    // nor a server. Each one carries its version, its size and a flag.
    data.candidates = {{"beta", {"1", "", true}}, {"Alpha", {"2", "12", true}}, {"GAMMA", {"3", "4", true}}};
    ImplantLibrary::AddManufacturerPanel& page = *wizard->GetAddPage();
    page.UpdateList();
    EXPECT_THAT(RowNames(page), ElementsAre("Alpha", "beta", "GAMMA"));
    EXPECT_THAT(Checks(page), ElementsAre(true, true, true));
    EXPECT_TRUE(page.GetSelectAllBox()->GetValue());
    EXPECT_EQ("12 MB", page.GetRow(0)->GetDetails());
    EXPECT_EQ("", page.GetRow(1)->GetDetails()) << "no size, no details";

    // Names differing only in case are one row: the first name with the last one's details; the
    // selection takes the server's offer of the row's name.
    data.candidates = {{"ABC", {"1", "1", true}}, {"abc", {"2", "2", true}}};
    // CollectSelection takes the version and size from this listing and not from the candidates,
    // so both are filled. The row shows "2 MB", yet the selection gets size "1", because the row's
    // name is "ABC" and that is the key looked up.
    data.serverListing = {{"ABC", {"1", "1"}}, {"abc", {"2", "2"}}};
    page.UpdateList();
    EXPECT_THAT(RowNames(page), ElementsAre("ABC"));
    EXPECT_EQ("2 MB", page.GetRow(0)->GetDetails());
    page.CollectSelection();
    // The count is asserted first because operator[] below would insert an empty entry for a
    // missing key.
    ASSERT_EQ(1u, data.downloadSelection.size());
    EXPECT_EQ("1", data.downloadSelection["ABC"].version);
    EXPECT_EQ("1", data.downloadSelection["ABC"].size);
    EXPECT_TRUE(data.folderSelection.empty());
}

// Covers the whole path from a real server listing and a real library to clicks on the shown
// wizard. The server offers two names the library does not hold, so both become rows of the add
// page.
TEST_F(WizardPages, SelectAllTogglesEveryRowAndTheRemovePageStartsUnchecked) {
    ServerTree tree;
    tree.Document("update.xml", ServerList({{"Alpha", "2", "3"}, {"Beta", "1", "5"}}));
    HttpUpdateServer server(tree);
    // The address has to be in the library folder before OpenWizard, which asks the server for its
    // listing.
    UseServer(server);
    // Gamma is imported before Delta, so the order expected below shows that the page sorts its
    // rows rather than keeping the order of import.
    ASSERT_TRUE(Manager().ImportCatalog(Catalogue("Gamma", "1", {"G1"})));
    ASSERT_TRUE(Manager().ImportCatalog(Catalogue("Delta", "1", {"D1"})));
    ImplantLibrary::wxImplantLibraryWizardDialog* wizard = OpenWizard();
    ImplantLibrary::RemoveManufacturerPanel& remove = *wizard->GetRemovePage();
    EXPECT_THAT(RowNames(remove), ElementsAre("Delta", "Gamma"));
    EXPECT_THAT(Checks(remove), ElementsAre(false, false));
    EXPECT_FALSE(remove.GetSelectAllBox()->GetValue());

    ClickOnWindow(wizard->GetNextButton());
    ImplantLibrary::AddManufacturerPanel& add = *wizard->GetAddPage();
    ASSERT_EQ(&add, wizard->GetCurrentPage()) << "add is preselected";
    // The second row may not exist yet on an early poll, hence the null test before its visibility
    // is asked. The pause after it gives the rows time to paint before the screen is grabbed.
    ASSERT_TRUE(
        PumpEventsUntil([&] { return add.GetRow(1) != nullptr && add.GetRow(1)->IsShownOnScreen(); }));
    PumpEvents(200);
    EXPECT_TRUE(wxRect(wxGetDisplaySize()).Contains(wizard->GetScreenRect()))
        << "the wizard and its buttons lie on the screen";
    const wxImage shown = OrvaneTest::GrabScreen(wizard->GetScreenRect());
    OrvaneTest::SaveScreenshot(shown, "wizard-add-page");
    // Both rows drawn: each shows its row colour and its check box's white label pixels.
    for (int i = 0; i < 2; ++i) {
        // Moves the row from screen coordinates into those of the grabbed image, whose origin is
        // the wizard's top left corner: a wizard at (100, 50) and a row at (120, 90) give (20,
        // 40).
        const wxRect row(add.GetRow(i)->GetScreenRect().GetPosition() - wizard->GetScreenPosition(),
                         add.GetRow(i)->GetSize());
        int rowColoured = 0, white = 0;
        // GetBottom and GetRight name the last pixel inside the rectangle, so the loops leave out
        // the row's last line and column.
        for (int y = row.y; y < row.GetBottom(); ++y)
            for (int x = row.x; x < row.GetRight(); ++x) {
                const int r = shown.GetRed(x, y), g = shown.GetGreen(x, y), b = shown.GetBlue(x, y);
                // Each comparison adds 0 or 1. A pixel counts as row colour when its three
                // channels all lie between 31 and 45.
                rowColoured += std::abs(r - 38) < 8 && std::abs(g - 38) < 8 && std::abs(b - 38) < 8;
                white += r > 200 && g > 200 && b > 200;
            }
        // More than a quarter of the area is asked for, which leaves room for the texts and the
        // box: a row of 400 by 40 pixels needs over 4000 of them.
        EXPECT_GT(rowColoured, row.width * row.height / 4) << "row " << i;
        EXPECT_GT(white, 20) << "row " << i << " shows its texts";
    }
    EXPECT_THAT(Checks(add), ElementsAre(true, true));
    // The box starts checked, so the first click clears the rows and the second one checks them
    // again.
    ClickOnWindow(add.GetSelectAllBox());
    EXPECT_THAT(Checks(add), ElementsAre(false, false));
    EXPECT_FALSE(add.GetSelectAllBox()->GetValue());
    ClickOnWindow(add.GetSelectAllBox());
    EXPECT_THAT(Checks(add), ElementsAre(true, true));
    // A click on a row's box unchecks that row alone.
    ClickOnWindow(add.GetRow(1)->GetCheckBox());
    EXPECT_THAT(Checks(add), ElementsAre(true, false));
}

// Each case builds its own server, library and wizard, so that no listing or data base carries
// over from the case before.
TEST_F(WizardPages, TheOptionsFollowTheLibrarysAccessAndContent) {
    struct Case {
        const char* what;
        // 0 and 1 replace the manager's own answers; the -1 it starts with would let the real ones
        // through.
        int writable;
        int personal;
        bool offered;
        bool installed;
        std::string enabled;
    };
    const std::vector<Case> cases = {
        {"something to add", 1, 0, true, false, "a-i- 1"},
        {"nothing new, something installed", 1, 0, false, true, "-ri- 3"},
        {"read-only with personal implants", 0, 1, true, true, "---e 4"},
        {"read-only without personal implants", 0, 0, true, true, "---- 0"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        ServerTree tree;
        // A server that offers just "Alpha" in version 1 has nothing new for a library that
        // already holds it. The read-only cases get an offer and an installed library as well, so
        // it is the missing write access that greys add, remove and import.
        tree.Document("update.xml", ServerList({{each.offered ? "Beta" : "Alpha", "1", "1"}}));
        HttpUpdateServer server(tree);
        UseServer(server);
        // The manager goes before its file: its destructor waits for its workers, and the next
        // call of Manager() then makes a new one on an empty library.
        m_Manager.reset();
        std::filesystem::remove(LibraryFolder() + "/implantLibrary.db");
        if (each.installed) {
            ASSERT_TRUE(Manager().ImportCatalog(Catalogue("Alpha", "1", {"A1"})));
        }
        // Both answers must be set before SetImplantManager, which works out the options from
        // them.
        Manager().writable = each.writable;
        Manager().personal = each.personal;
        MakeWizard()->SetImplantManager(&Manager());
        EXPECT_EQ(each.enabled, Enabled(*m_Wizard->GetOptionsPage()));
        // The last character is the selected option, and Next is enabled exactly when it is not 0.
        EXPECT_EQ(each.enabled.back() != '0', m_Wizard->GetNextButton()->IsEnabled());
        // Destroy leaves the deletion to the event loop, so events are pumped before the next case
        // resets the manager, which the wizard's destructor still uses. The pointer is cleared so
        // that TearDown does not destroy the wizard a second time.
        m_Wizard->Destroy();
        m_Wizard = nullptr;
        PumpEvents(20);
    }
}

// A library whose file does not read greys every option, and the page says why under them: its file and
// SQLite's words.
TEST_F(WizardPages, TheOptionsOfALibraryThatCannotBeReadSayWhyTheyAreGreyed) {
    ServerTree tree;
    tree.Document("update.xml", ServerList({{"Beta", "1", "1"}}));
    HttpUpdateServer server(tree);
    UseServer(server);
    MakeWizard()->SetImplantManager(&Manager());
    // The same library while it still reads is the counterpart: without it a reason that is shown
    // permanently would pass too.
    EXPECT_FALSE(m_Wizard->GetOptionsPage()->GetProblem()->IsShown()) << "a library that reads";
    m_Wizard->Destroy();
    m_Wizard = nullptr;
    PumpEvents(20);

    m_Manager.reset();
    const std::string file = LibraryFolder() + "/implantLibrary.db";
    // 4096 equal bytes have no SQLite header, so the file exists but opening it fails. The old
    // manager is gone by now, and OpenWizard makes one that meets the damaged file.
    OrvaneTest::WriteFile(file, std::string(4096, '\x7f'));
    OpenWizard();
    OptionsPanel& options = *m_Wizard->GetOptionsPage();
    EXPECT_EQ("---- 0", Enabled(options));
    EXPECT_FALSE(m_Wizard->GetNextButton()->IsEnabled());
    ASSERT_TRUE(PumpEventsUntil([&] { return options.GetProblem()->IsShownOnScreen(); }));
    // As wrapped to the page's width.
    wxString label = options.GetProblem()->GetLabel();
    label.Replace("\n", " ");
    EXPECT_EQ("Cannot open the data base " + file + ": file is encrypted or is not a database",
              label.utf8_string());
    const auto red = [&options] { return ImplantGuiTest::ShownRedPixels(*options.GetProblem()); };
    // The result is left unchecked on purpose of order: the screenshot is saved even if the red
    // text does not appear, and the expectation after it then fails.
    PumpEventsUntil([&] { return red() > 50; });
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(options.GetScreenRect()),
                               "wizard-library-cannot-be-read");
    EXPECT_GT(red(), 50) << "the reason does not show";
}

TEST_F(WizardPages, TheProgressPageShowsNotificationsSentFromAnotherThread) {
    ImplantLibrary::wxImplantLibraryWizardDialog* wizard = MakeWizard();
    ImplantLibrary::ProgressPanel& page = *wizard->GetProgressPage();
    // The event lives on the worker's stack and is gone once the thread ends, so the page cannot
    // rely on it later. The join makes sure that OnNotify has returned before the test goes on.
    const auto send = [&page](int percent, const char* message) {
        std::thread([&page, percent, message] {
            wxThreadEvent event(wxEVT_IMPLANT_PROGRESS);
            event.SetInt(percent);
            event.SetString(message);
            page.OnNotify(event);
        }).join();
    };
    send(37, "Downloading");
    // No events have been pumped since the notification, so a gauge that had already moved would
    // mean that the worker's thread touched the control itself.
    EXPECT_EQ(0, page.GetGauge()->GetValue()) << "handled on the GUI thread, later";
    ASSERT_TRUE(PumpEventsUntil([&] { return page.GetGauge()->GetValue() == 37; }));
    EXPECT_EQ("Downloading", page.GetMessage());
    send(100, "Done");
    ASSERT_TRUE(PumpEventsUntil([&] { return page.GetGauge()->GetValue() == 100; }));
    EXPECT_EQ("Done", page.GetMessage());
}

} // namespace
} // namespace WizardTest
