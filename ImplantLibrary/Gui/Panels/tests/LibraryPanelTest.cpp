// The library page of the implant dialog on a real implant database, clicked through XTest: the list
// the search gives, the current implant following the selected row, the buttons following the row and
// the rights, the sorting by a header, the favourite star stored.
#include "Panels/ImplantLibraryPanel.h"

#include "Controls/Button2.h"
#include "ImplantGuiTesting.h"
#include "Panels/wxImplantListEx.h"

#include <wx/listctrl.h>
#include <wx/stattext.h>

using ImplantGuiTest::ClickAt;
using ImplantGuiTest::Model;
using ImplantGuiTest::RowPoint;
using ImplantGuiTest::SystemModel;
using namespace ImplantLibrary;
using OrvaneTest::PumpEvents;
using OrvaneTest::PumpEventsUntil;

namespace {

// Clicks through the library page in its dialog and checks the effects on the list, the current
// implant, the buttons and the database. A test that needs implants adds them before it opens the
// dialog, so that the first search finds them. The helpers fetch the list through the dialog, name
// rows by their reference and turn rows and headers into screen points. Clicks are handled only
// while events are pumped, so each one is followed by a wait or by a condition to wait for.
class LibraryPage : public ImplantGuiTest::DialogTest {
protected:
    wxImplantListEx& List() { return *dialog->GetLibraryPanel()->GetList(); }
    // Gives the references in the order the rows have now, so it checks a sort as well as a
    // search.
    std::vector<std::string> References() {
        std::vector<std::string> references;
        for (long row = 0; row < List().GetItemCount(); ++row)
            references.push_back(List().GetImplant(row)->m_Description.m_ModelName);
        return references;
    }
    // The wait before the click keeps it from joining an earlier one into a double click; the wait
    // after it lets the list and the buttons react before the test looks at them.
    void ClickRow(long row, bool onStar = false) {
        PumpEvents(600);
        ClickAt(RowPoint(List(), row, onStar));
        PumpEvents(200);
    }
    // Needs at least one row, as half the first row's top gives the height of the header's middle.
    // The x counts 200 for each column before the one clicked: column 3 gives 3 * 200 + 60 = 660,
    // inside the catalogue length column that runs from 600 to 700. The sum holds for columns 0 to
    // 3, since the measure columns are only 100 wide.
    void ClickHeader(int column) {
        wxRect first;
        ASSERT_TRUE(List().GetItemRect(0, first));
        PumpEvents(600);
        ClickAt(List().ClientToScreen(wxPoint(column * 200 + 60, first.y / 2)));
        PumpEvents(200);
    }
    bool Enabled(VantelGUIFramework::Basics::Button2* button) { return button->IsEnabled(); }
};

TEST_F(LibraryPage, AnEmptyResultGivesABlankImplantAndOnlyCreateAndManage) {
    OpenDialog();
    ImplantLibraryPanel* page = dialog->GetLibraryPanel();
    EXPECT_EQ(0, List().GetItemCount());
    // An empty result also resets the current implant: it equals a description made by default,
    // not the last one chosen.
    EXPECT_EQ(ImplantCatalogItem().m_Description, dialog->GetCurrentImplant());
    EXPECT_TRUE(Enabled(page->GetCreateButton())) << "the user may write";
    EXPECT_TRUE(Enabled(page->GetManageButton()));
    EXPECT_FALSE(Enabled(page->GetRemoveButton()));
    EXPECT_FALSE(Enabled(page->GetEditButton()));
    EXPECT_FALSE(Enabled(dialog->GetOkButton())) << "nothing to choose";
    EXPECT_FALSE(page->GetProblem()->IsShown()) << "a library that reads has no problem to tell";

    // A current implant of the dialog's goes blank with the next empty result.
    dialog->GetCurrentImplantForEdit() = Model("Maker", "Line", "Gone");
    dialog->RefreshLibrary();
    EXPECT_EQ(ImplantCatalogItem().m_Description, dialog->GetCurrentImplant());
}

// A library whose file does not read (other bytes in it) says so over its empty list, in red, with the
// file and why, and offers only to manage the library: its list is no empty library.
TEST_F(LibraryPage, ALibraryThatCannotBeReadSaysWhyOverItsEmptyList) {
    // The manager is let go before the file is overwritten and made again afterwards, so that the
    // new one has to open the changed file and not go on with a database already open.
    manager.reset();
    const std::string file = m_Folder.File("root") + "/Implant Library/implantLibrary.db";
    // A run of x has no SQLite header, which is what the message expected below reports.
    OrvaneTest::WriteFile(file, std::string(8192, 'x'));
    manager = MakeManager();
    OpenDialog();
    ImplantLibraryPanel* page = dialog->GetLibraryPanel();
    EXPECT_EQ(0, List().GetItemCount());
    ASSERT_TRUE(PumpEventsUntil([&] { return page->GetProblem()->IsShownOnScreen(); }))
        << "no word of the library";
    // As wrapped to the list's width.
    wxString label = page->GetProblem()->GetLabel();
    // Wrapping puts its breaks where spaces were, so turning them back gives the one-line message
    // whatever the list's width.
    label.Replace("\n", " ");
    EXPECT_EQ("Cannot open the data base " + file + ": file is encrypted or is not a database",
              label.utf8_string());
    EXPECT_FALSE(Enabled(page->GetCreateButton()));
    EXPECT_TRUE(Enabled(page->GetManageButton()));
    EXPECT_FALSE(Enabled(page->GetRemoveButton()));
    EXPECT_FALSE(Enabled(page->GetEditButton()));
    const auto red = [page] { return ImplantGuiTest::ShownRedPixels(*page->GetProblem()); };
    // The result of this wait is left unchecked so that the screenshot is saved even when the red
    // text does not come; the count after it decides.
    PumpEventsUntil([&] { return red() > 100; });
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(page->GetScreenRect()), "library-cannot-be-read");
    EXPECT_GT(red(), 100) << "the reason does not show";
    EXPECT_EQ(std::string(8192, 'x'), OrvaneTest::ReadFile(file)) << "the file was written";
}

TEST_F(LibraryPage, TheSelectedImplantIsCurrentAndStaysSelectedThroughARefresh) {
    Add({Model("Maker", "Line", "A", 10.0), Model("Maker", "Line", "B", 11.0), Model("Maker", "Line", "C", 12.0)});
    OpenDialog();
    ASSERT_EQ((std::vector<std::string>{"A", "B", "C"}), References());
    EXPECT_EQ(0, List().GetFirstSelected()) << "the first row without a current implant";
    EXPECT_TRUE(Enabled(dialog->GetOkButton()));

    ClickRow(1);
    ASSERT_EQ(1, List().GetFirstSelected());
    EXPECT_EQ("B", dialog->GetCurrentImplant().m_ModelName);
    EXPECT_DOUBLE_EQ(11.0, dialog->GetCurrentImplant().m_Length);

    dialog->RefreshLibrary();
    EXPECT_EQ(1, List().GetFirstSelected());
    EXPECT_EQ("B", dialog->GetCurrentImplant().m_ModelName);

    // On a list sorted the other way round, the page shown again selects the implant's row, not the
    // place it had in the search.
    ClickRow(2);
    // The first click on the reference column sorts up, which leaves A, B, C as they were; the
    // second turns them round. C, made current by the row click, moves from row 2 to row 0.
    ClickHeader(2);
    ClickHeader(2);
    ASSERT_EQ((std::vector<std::string>{"C", "B", "A"}), References());
    // Leaving for the other mode and coming back shows the page again. Selecting by the place in
    // the search would give row 2, which now holds A.
    dialog->SetMode(0);
    dialog->SetMode(1);
    EXPECT_EQ(0, List().GetFirstSelected());
    EXPECT_EQ("C", dialog->GetCurrentImplant().m_ModelName);
}

TEST_F(LibraryPage, ASystemImplantCannotBeRemovedNorEdited) {
    Add({Model("Maker", "Line", "Own"), SystemModel("Maker", "Line", "System", "1")});
    OpenDialog();
    ImplantLibraryPanel* page = dialog->GetLibraryPanel();
    ASSERT_EQ((std::vector<std::string>{"Own", "System"}), References());
    // The manager's rights are checked first, so that the buttons going off below can only be due
    // to the system row and not to a missing right.
    ASSERT_TRUE(manager->CanWrite());
    ASSERT_TRUE(manager->CanDelete());

    ClickRow(1);
    ASSERT_EQ("System", dialog->GetCurrentImplant().m_ModelName);
    EXPECT_FALSE(Enabled(page->GetRemoveButton()));
    EXPECT_FALSE(Enabled(page->GetEditButton()));
    EXPECT_TRUE(Enabled(page->GetCreateButton()));

    ClickRow(0);
    ASSERT_EQ("Own", dialog->GetCurrentImplant().m_ModelName);
    EXPECT_TRUE(Enabled(page->GetRemoveButton()));
    EXPECT_TRUE(Enabled(page->GetEditButton()));

    // Remove takes the personal implant out of the database and the list, without a question.
    PumpEvents(600);
    ClickAt(page->GetRemoveButton()->GetScreenRect().GetPosition() + page->GetRemoveButton()->GetSize() / 2);
    ASSERT_TRUE(PumpEventsUntil([&] { return List().GetItemCount() == 1; }));
    EXPECT_EQ(std::vector<std::string>{"System"}, References());
    // The count comes from the database, so the implant is gone there too and not just from the
    // list.
    EXPECT_EQ(1, manager->CountImplants(ImplantSearchCriteria(true)));
    // The row that is left becomes current in place of the removed one, and as a system implant it
    // turns Remove off again.
    EXPECT_EQ("System", dialog->GetCurrentImplant().m_ModelName);
    EXPECT_FALSE(Enabled(page->GetRemoveButton()));
}

TEST_F(LibraryPage, AHeaderClickedTwiceSortsUpThenDown) {
    // The lengths 10, 14 and 12 follow neither the names nor the order of adding, so B, C, A can
    // only come from a sort by length.
    Add({Model("Maker", "Line", "B", 10.0), Model("Maker", "Line", "A", 14.0), Model("Maker", "Line", "C", 12.0)});
    OpenDialog();
    // A, the longest at 14, starts at row 1, goes to row 2 when sorted up and to row 0 when sorted
    // down; the selection has to follow it each time.
    ClickRow(1);
    ASSERT_EQ("A", dialog->GetCurrentImplant().m_ModelName);
    ClickHeader(3);
    EXPECT_EQ(3, List().GetSortColumn());
    EXPECT_EQ(1, List().GetSortDirection());
    EXPECT_EQ((std::vector<std::string>{"B", "C", "A"}), References()) << "catalogue lengths up";
    EXPECT_EQ(2, List().GetFirstSelected()) << "the current implant's row stays selected";
    ClickHeader(3);
    EXPECT_EQ(-1, List().GetSortDirection()) << "one click, one sort";
    EXPECT_EQ((std::vector<std::string>{"A", "C", "B"}), References());
    EXPECT_EQ(0, List().GetFirstSelected());
    EXPECT_EQ("A", dialog->GetCurrentImplant().m_ModelName);
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(List().GetScreenRect()), "library-sorted-down");
}

TEST_F(LibraryPage, AClickOnTheStarStoresTheFavourite) {
    Add({Model("Maker", "Line", "A"), Model("Maker", "Line", "B")});
    OpenDialog();
    ASSERT_EQ(0, List().GetFirstSelected());
    // The star clicked is on row 1 while row 0 is selected, so a click that also selected would
    // show.
    ClickRow(1, true);
    ASSERT_TRUE(PumpEventsUntil([&] { return List().IsFavorite(1); }));
    EXPECT_EQ(0, List().GetFirstSelected()) << "the selection stays";

    ImplantSearchCriteria favourites(true);
    // With this flag the search gives favourites only, so of the two implants just B comes back if
    // the click reached the database.
    favourites.m_FirstFlag = true;
    ASSERT_TRUE(manager->SearchImplants(favourites));
    EXPECT_EQ(std::vector<std::string>{"Maker/Line/B"}, Names(manager->GetCatalogItems()));
    dialog->RefreshLibrary();
    EXPECT_FALSE(List().IsFavorite(0));
    EXPECT_TRUE(List().IsFavorite(1)) << "read back from the database";
}

} // namespace
