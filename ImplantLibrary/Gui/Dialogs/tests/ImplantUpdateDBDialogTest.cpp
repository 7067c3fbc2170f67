// The implant database update dialog in a real window over a real 1.1.0 implant database with personal
// implants, its rows ticked and its buttons pressed through XTest: OK waits for every implant's choice,
// a second choice moves an implant, and OK's upgrade measures each catalogue length as chosen
// (sqlcipher reads the file).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Controls/Button2.h"
#include "Dialogs/ImplantUpdateDBDialog.h"
#include "ExternalTool.h"
#include "ImplantGuiTesting.h"
#include "Panels/wxImplantListUpdate.h"

using ImplantGuiTest::ClickAt;
using ImplantGuiTest::ModalAnswers;
using ImplantGuiTest::Model;
using ImplantGuiTest::RowPoint;
using ImplantLibrary::ImplantUpdateDBDialog;
using OrvaneTest::PumpEvents;
using OrvaneTest::PumpEventsUntil;
using ::testing::ElementsAre;

namespace {

// A personal implant whose stored catalogue length (the body's) and head length are given.
Orvane::DataModule::ImplantModelDescription Personal(const std::string& name, double body, double head) {
    Orvane::DataModule::ImplantModelDescription model = Model("Maker", "Line", name);
    // Both stored lengths start as the body's. Choosing head and body adds the head, so 8.0 and
    // 2.0 give 10.0; choosing the body alone leaves 8.0.
    model.m_CatalogueLength = body;
    model.m_SecondCatalogueLength = body;
    model.m_HeadLength = head;
    return model;
}

class UpdateDialog : public ImplantGuiTest::DialogTest {
protected:
    // The dialog has m_Frame as its parent and a plain pointer to the manager, so it goes first;
    // the pumped events let its deferred deletion run before the base fixture tears down.
    void TearDown() override {
        if (m_Update != nullptr)
            m_Update->Destroy();
        PumpEvents(30);
        DialogTest::TearDown();
    }
    // Keeps the dialog in m_Update, through which TearDown() destroys it and the click helpers
    // reach it. A test that makes a second dialog has to destroy the first one itself, or its
    // pointer is lost. The dialog is left hidden for tests that call ShowModal().
    ImplantUpdateDBDialog* MakeDialog() {
        m_Update =
            new ImplantUpdateDBDialog(m_Frame, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(800, 500),
                                      VantelGUIFramework::Advanced::ModalDialog::NoCover);
        m_Update->SetManager(manager.get());
        return m_Update;
    }
    ImplantUpdateDBDialog* OpenUpdateDialog() {
        MakeDialog()->Show();
        // EXPECT and not ASSERT, since GoogleTest's ASSERT macros return without a value and
        // cannot be used in a function that returns one.
        EXPECT_TRUE(PumpEventsUntil([this] { return m_Update->IsShownOnScreen(); }));
        PumpEvents(300);
        return m_Update;
    }
    void ClickRow(long row) {
        ClickAt(RowPoint(*m_Update->GetList(), row, false));
        PumpEvents(100);
    }
    void Press(wxWindow* button) {
        ClickAt(button->GetScreenRect().GetPosition() + button->GetSize() / 2);
        PumpEvents(100);
    }
    static std::vector<std::string> ModelNames(const ImplantLibrary::ImplantCatalogList& list) {
        std::vector<std::string> names;
        for (const auto& item : list)
            names.push_back(item.m_Description.m_ModelName);
        return names;
    }
    // Queries the file with the sqlcipher tool, so the answer does not depend on the manager's own
    // reading of its database.
    std::string Sql(const std::string& sql) {
        return ImplantTest::Sqlcipher(m_Folder.File("root") + "/Implant Library/implantLibrary.db",
                                      ImplantTest::Key, sql);
    }

    // Null while there is no dialog for TearDown() to destroy.
    ImplantUpdateDBDialog* m_Update = nullptr;
};

TEST_F(UpdateDialog, OkWaitsForEveryImplantsChoiceAndASecondChoiceMovesTheImplant) {
    Add({Personal("P1", 8.0, 2.0), Personal("P2", 9.0, 1.0), Personal("P3", 7.0, 1.5)});
    // Precondition: the dialog's choices matter only while the file still waits for its upgrade.
    ASSERT_TRUE(manager->NeedsDataBaseUpgrade());
    ImplantUpdateDBDialog* dialog = OpenUpdateDialog();
    ImplantLibrary::wxImplantListUpdate& list = *dialog->GetList();
    ASSERT_EQ(3, list.GetItemCount());
    EXPECT_FALSE(dialog->GetOkButton()->IsEnabled());
    EXPECT_FALSE(dialog->GetHeadAndBodyButton()->IsEnabled()) << "nothing ticked yet";
    // Column 5 is the catalogue length; it shows a number only after the row's choice is made.
    EXPECT_EQ("--", list.GetItemText(0, 5)) << "the catalogue length waits for the choice";

    ClickRow(0);
    EXPECT_TRUE(list.IsChecked(0));
    EXPECT_TRUE(dialog->GetBodyButton()->IsEnabled());
    Press(dialog->GetBodyButton());
    EXPECT_FALSE(list.IsChecked(0)) << "a chosen row is unticked";
    EXPECT_FALSE(dialog->GetBodyButton()->IsEnabled());
    EXPECT_EQ("8.00 mm", list.GetItemText(0, 5));
    ClickRow(1);
    Press(dialog->GetHeadAndBodyButton());
    EXPECT_FALSE(dialog->GetOkButton()->IsEnabled()) << "P3 has no choice yet";
    // P2's body of 9.0 and head of 1.0 add up to 10.00.
    EXPECT_EQ("10.00 mm", list.GetItemText(1, 5));

    // Body, then head and body: the implant moves between the lists.
    ClickRow(0);
    Press(dialog->GetHeadAndBodyButton());
    EXPECT_EQ("10.00 mm", list.GetItemText(0, 5));
    // P1 joins behind P2 because the list keeps the order of the choices, not of the rows; the
    // other list must have let P1 go, or it would be upgraded under two choices.
    EXPECT_THAT(ModelNames(dialog->GetHeadAndBodyList()), ElementsAre("P2", "P1"));
    EXPECT_THAT(ModelNames(dialog->GetBodyOnlyList()), ElementsAre());
    // Three choices have been made by now, but for two implants. Counting button presses would
    // reach 3 and turn OK on while P3 has none.
    EXPECT_FALSE(dialog->GetOkButton()->IsEnabled());

    // The choice button pressed with no row ticked changes nothing but turns the buttons off.
    Press(dialog->GetSelectAllButton());
    EXPECT_EQ(3, list.GetCheckedCount());
    Press(dialog->GetUnselectAllButton());
    EXPECT_FALSE(dialog->GetBodyButton()->IsEnabled());
    // Unticking every row turned the choice buttons off, so they are turned on by hand; otherwise
    // the click could not reach the handler with nothing ticked.
    dialog->EnableChoiceButtons(true);
    Press(dialog->GetBodyButton());
    EXPECT_THAT(ModelNames(dialog->GetBodyOnlyList()), ElementsAre());
    EXPECT_FALSE(dialog->GetHeadAndBodyButton()->IsEnabled());

    ClickRow(2);
    Press(dialog->GetBodyButton());
    EXPECT_TRUE(dialog->GetOkButton()->IsEnabled()) << "every implant has its choice";
    const wxImage shown = OrvaneTest::GrabScreen(dialog->GetScreenRect());
    OrvaneTest::SaveScreenshot(shown, "implant-database-update");
    // The list shows its rows: white texts on its black ground.
    const wxRect rows(list.GetScreenPosition() - dialog->GetScreenPosition(), list.GetSize());
    int white = 0;
    // White means all three channels above 200; more than 100 such pixels are asked for, so a few
    // stray ones do not pass for text.
    for (int y = rows.y; y < rows.GetBottom(); ++y)
        for (int x = rows.x; x < rows.GetRight(); ++x)
            white += shown.GetRed(x, y) > 200 && shown.GetGreen(x, y) > 200 && shown.GetBlue(x, y) > 200;
    EXPECT_GT(white, 100);
}

TEST_F(UpdateDialog, OkUpgradesTheFileWithTheCatalogueLengthsMeasuredAsChosen) {
    if (!OrvaneTest::HaveTool("sqlcipher"))
        GTEST_SKIP() << "sqlcipher is not installed: the implant database cannot be judged";
    Add({Personal("P1", 8.0, 2.0), Personal("P2", 9.0, 1.0)});
    // Not shown here, as ShowModal() does that; m_Update is set already, so the steps below can
    // use ClickRow() and Press().
    ImplantUpdateDBDialog* dialog = MakeDialog();
    // Wraps the fixture's helpers as steps that run inside the modal loop.
    const auto clickRow = [this](long row) {
        return [this, row](wxDialog*) {
            ClickRow(row);
            return true;
        };
    };
    // The button is passed as a function, so it is looked up when the step runs and not when the
    // list of steps is built.
    const auto press = [this](std::function<wxWindow*()> button) {
        return [this, button](wxDialog*) {
            Press(button());
            return true;
        };
    };
    ModalAnswers answers(
        {ImplantGuiTest::WhenShown(), clickRow(0), press([dialog] { return dialog->GetHeadAndBodyButton(); }),
         clickRow(1), press([dialog] { return dialog->GetBodyButton(); }), ImplantGuiTest::Click(wxID_OK)});
    EXPECT_EQ(wxID_OK, dialog->ShowModal());
    EXPECT_TRUE(answers.Finished());
    EXPECT_EQ("1.1.1", Sql("SELECT dbversion FROM status;"));
    // P1 was measured with its head, 8.0 + 2.0 = 10.0, and P2 by its body alone, 9.0. Sorting by
    // the first column fixes the order of the output.
    EXPECT_EQ("P1|10.0\nP2|9.0", Sql("SELECT model_name, catalog_length FROM model ORDER BY 1;"));
    EXPECT_FALSE(manager->NeedsDataBaseUpgrade());
}

TEST_F(UpdateDialog, WithoutPersonalImplantsOkIsEnabledAtOnceAndCloseChangesNothing) {
    // A system implant gets no row, so there is no choice for OK to wait for.
    Add({ImplantGuiTest::SystemModel("Maker", "Line", "S", "1")});
    ImplantUpdateDBDialog* dialog = OpenUpdateDialog();
    EXPECT_EQ(0, dialog->GetList()->GetItemCount());
    EXPECT_TRUE(dialog->GetOkButton()->IsEnabled());
    // Destroyed and cleared here because MakeDialog() below overwrites m_Update, and TearDown()
    // must not destroy the same window twice.
    m_Update->Destroy();
    m_Update = nullptr;
    PumpEvents(30);

    Add({Personal("P1", 8.0, 2.0)});
    ASSERT_TRUE(manager->NeedsDataBaseUpgrade());
    dialog = MakeDialog();
    ModalAnswers answers({ImplantGuiTest::WhenShown(), ImplantGuiTest::Click(wxID_CANCEL)});
    EXPECT_EQ(wxID_CANCEL, dialog->ShowModal());
    EXPECT_TRUE(manager->NeedsDataBaseUpgrade()) << "the file still waits for the choice";
}

} // namespace
