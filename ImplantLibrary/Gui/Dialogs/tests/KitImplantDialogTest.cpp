// The implant dialog in a real window over a real implant database, driven through XTest: its page
// sets by mode, the implant it gives, the end through "Manage Library", the warning about an implant
// to replace that is not in the list, the loading page while the library works, and how it shows.
#include "Dialogs/KitImplantDialog.h"

#include "Controls/Button2.h"
#include "Controls/ToggleButton2.h"
#include "ImplantGuiTesting.h"
#include "Panels/ImplantInfoPanel.h"
#include "Panels/ImplantLibraryPanel.h"
#include "Panels/wxImplantListEx.h"
#include "Pages/wxImplantEditPanel.h"
#include "Pages/wxImplantLibraryStatut.h"
#include "Preview/wxImplantRenderGDI3d.h"
#include "Windows/Notebook.h"

#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>

#include "Controls/CheckBox.h"
#include "Pages/wxImplantAddAbutmentPanel.h"
#include "Pages/wxImplantAddSleevePanel.h"

using ImplantGuiTest::Click;
using ImplantGuiTest::ClickOn;
using ImplantGuiTest::ModalAnswers;
using ImplantGuiTest::Model;
using ImplantGuiTest::WhenShown;
using namespace ImplantLibrary;
using OrvaneTest::PumpEvents;

namespace {

class ImplantDialog : public ImplantGuiTest::DialogTest {
protected:
    // The dialog made and given the manager, not shown.
    KitImplantDialog* MakeDialog() {
        // The false leaves out the sleeve page; the test that needs that page builds its dialog
        // itself with true.
        dialog = new KitImplantDialog(m_Frame, wxID_ANY, false, "Implant Library", wxDefaultPosition,
                                      wxSize(1200, 700));
        // The manager's state is taken up here, before the dialog shows: with a busy library the
        // dialog is in mode 2 as soon as this returns.
        dialog->SetManager(manager.get());
        return dialog;
    }
    // Looks the list up through the current dialog at each call, so it may be used only while
    // dialog is set, and a reference kept from it ends with that dialog.
    wxImplantListEx& List() { return *dialog->GetLibraryPanel()->GetList(); }
    // Only the description is filled in; sleeve and abutment keep their defaults.
    static ImplantCatalogItem Item(const Orvane::DataModule::ImplantModelDescription& description) {
        ImplantCatalogItem item;
        item.m_Description = description;
        return item;
    }
};

TEST_F(ImplantDialog, EachModeShowsItsPagesAndButtons) {
    Add({Model("Maker", "Line", "A"), Model("Maker", "Line", "B")});
    OpenDialog();
    ImplantLibraryPanel* library = dialog->GetLibraryPanel();
    EXPECT_EQ(1, dialog->GetMode());
    EXPECT_EQ("Implant", dialog->GetNotebook()->GetTab(0)->GetLabel());
    ASSERT_EQ(2, dialog->GetNotebook()->GetPageCount()) << "no sleeve page asked for";
    EXPECT_EQ("Abutment", dialog->GetNotebook()->GetTab(1)->GetLabel());

    // What each mode must show. The notebook flag stands for the preview and the information panel
    // as well, since the three appear and vanish together; cancel and ok tell whether the buttons
    // are enabled, hide whether its button is visible.
    struct Expected {
        int mode;
        bool library;
        bool notebook;
        bool cancel;
        bool ok;
        bool hide;
    };
    // Mode 1 comes back after each of the others, so whatever mode 0 or mode 2 hid or disabled
    // must be restored. In mode 0 neither Cancel nor OK can be used; in mode 2 Cancel still can,
    // and Hide appears.
    const Expected modes[] = {
        {1, true, true, true, true, false},   {0, false, true, false, false, false},
        {1, true, true, true, true, false},   {2, false, false, true, false, true},
        {1, true, true, true, true, false},
    };
    for (const Expected& expected : modes) {
        SCOPED_TRACE(expected.mode);
        dialog->SetMode(expected.mode);
        PumpEvents(100);
        EXPECT_EQ(expected.mode, dialog->GetMode());
        EXPECT_EQ(expected.library, library->IsShownOnScreen());
        EXPECT_EQ(expected.mode == 0, dialog->GetEditPanel()->IsShownOnScreen());
        EXPECT_EQ(expected.mode == 2, dialog->GetStatusPanel()->IsShownOnScreen());
        EXPECT_EQ(expected.notebook, dialog->GetPreview()->IsShownOnScreen());
        EXPECT_EQ(expected.notebook, dialog->GetNotebook()->IsShownOnScreen());
        EXPECT_EQ(expected.notebook, dialog->GetInfoPanel()->IsShownOnScreen());
        EXPECT_EQ(expected.cancel, dialog->GetCancelButton()->IsEnabled());
        EXPECT_EQ(expected.ok, dialog->GetOkButton()->IsEnabled());
        EXPECT_EQ(expected.hide, dialog->GetHideButton()->IsShownOnScreen());
    }
}

// On the edit page (mode 0) the part pages cannot be used: each is switched off, its create box
// disabled and its status line tells why; back on the library page (mode 1) both are usable again.
TEST_F(ImplantDialog, OnTheEditPageThePartPagesAreDisabledWithTheReasonInTheirStatus) {
    Add({Model("Maker", "Line", "A")});
    dialog = new KitImplantDialog(m_Frame, wxID_ANY, true, "Implant Library", wxDefaultPosition, wxSize(1200, 700));
    dialog->SetManager(manager.get());
    dialog->Show();
    ASSERT_TRUE(OrvaneTest::PumpEventsUntil([this] { return dialog->IsShownOnScreen(); }));
    // Both pages are held through their common base, so the same checks run on each.
    std::vector<wxImplantAddPanelBase*> pages = {dialog->GetAbutmentPage(), dialog->GetSleevePage()};
    ASSERT_NE(pages[0], nullptr);
    ASSERT_NE(pages[1], nullptr) << "the sleeve page asked for";
    // Both parts are switched on first; without that, finding them inactive in mode 0 would prove
    // nothing.
    dialog->SetPartOptions(true, true);
    for (wxImplantAddPanelBase* page : pages)
        ASSERT_TRUE(page->IsActive());
    // The last step goes from the edit page straight to mode 2, so the reason must be cleared
    // there too and not only on the way back to the library page.
    const struct {
        int mode;
        const char* status;
        bool enabled;
    } modes[] = {{0, "Need a selected implant before editing this option.", false}, {1, "", true},
                 {0, "Need a selected implant before editing this option.", false}, {2, "", true}};
    for (const auto& expected : modes) {
        SCOPED_TRACE(expected.mode);
        dialog->SetMode(expected.mode);
        PumpEvents(100);
        for (wxImplantAddPanelBase* page : pages) {
            SCOPED_TRACE(std::string(page->GetName().utf8_str()));
            EXPECT_EQ(std::string(page->GetStatusText()->GetLabel().utf8_str()), expected.status);
            EXPECT_EQ(page->GetCreateCheckBox()->IsEnabled(), expected.enabled);
            // Whether a part is active is checked only where it must be off; for the other modes
            // the test asks only that the box can be used again.
            if (!expected.enabled) {
                EXPECT_FALSE(page->IsActive()) << "a part left switched on where it cannot be edited";
            }
        }
    }
}

TEST_F(ImplantDialog, TheChosenImplantHasNoSleeveAndAnAbutmentOnlyWhenItComesWithOne) {
    MakeDialog();
    dialog->GetCurrentImplantForEdit() = Model("Maker", "Line", "A");
    // The values differ from the -1 and 0 of an absent abutment, so the checks below can tell a
    // copied part from a reset one: base diameter 4.0, output diameter 3.5, axis angle 10.0.
    dialog->GetAbutmentData() = AbutmentData{1, 4.0, 2.0, 15.0, 6.0, 3.5, 10.0};
    dialog->GetSleeveData() = SleeveData{2.0, 5.0, 9.0, 4.0};
    // The same dialog is asked twice, first without the abutment. The second answer still has its
    // values, so leaving the part out of a result must not erase it from the dialog.
    for (const bool withAbutment : {false, true}) {
        SCOPED_TRACE(withAbutment);
        dialog->GetCurrentImplantForEdit().m_AbutmentFlag = withAbutment;
        ImplantCatalogItem chosen;
        // A value left in the caller's item must be overwritten: 99.0 has to come back as -1,
        // although the dialog holds a sleeve of its own.
        chosen.m_Sleeve.length = 99.0;
        ASSERT_TRUE(dialog->GetChosenImplant(chosen));
        EXPECT_EQ("A", chosen.m_Description.m_ModelName);
        for (const double measure : {chosen.m_Sleeve.internalDiameter, chosen.m_Sleeve.externalDiameter,
                                     chosen.m_Sleeve.distanceToImplant, chosen.m_Sleeve.length})
            EXPECT_DOUBLE_EQ(-1.0, measure) << "a sleeve of four times -1";
        // An implant without an abutment gives mode 0, diameters of -1 and an axis angle of 0, not
        // -1.
        EXPECT_EQ(withAbutment ? 1 : 0, chosen.m_Abutment.mode);
        EXPECT_DOUBLE_EQ(withAbutment ? 4.0 : -1.0, chosen.m_Abutment.baseDiameter);
        EXPECT_DOUBLE_EQ(withAbutment ? 3.5 : -1.0, chosen.m_Abutment.outputDiameter);
        EXPECT_DOUBLE_EQ(withAbutment ? 10.0 : 0.0, chosen.m_Abutment.axisAngle);
    }
}

TEST_F(ImplantDialog, ManageLibraryEndsWithOkAndAsksForTheWizard) {
    Add({Model("Maker", "Line", "A")});
    MakeDialog();
    // The steps are set up before ShowModal(), which returns only when the click on the manage
    // button has ended the dialog.
    ModalAnswers answers({WhenShown(), ClickOn([](wxDialog* shown) -> wxWindow* {
                              auto* kit = dynamic_cast<KitImplantDialog*>(shown);
                              return kit != nullptr ? kit->GetLibraryPanel()->GetManageButton() : nullptr;
                          })});
    EXPECT_EQ(wxID_OK, dialog->ShowModal());
    EXPECT_TRUE(answers.Finished());
    // The result is wxID_OK, as for a chosen implant, so a caller needs this flag to tell the two
    // endings apart.
    EXPECT_TRUE(dialog->IsLibraryManagementRequested());
}

TEST_F(ImplantDialog, AnImplantToReplaceMissingFromTheListWarnsOnceAfterShowingAndTheFirstRowIsTaken) {
    Add({Model("Maker", "Line", "A"), Model("Maker", "Line", "B")});
    // The replaced name, whether a warning is due, and the row that must be selected afterwards.
    // An empty name stands for a description with no names at all, which selects the first row
    // without a warning.
    struct Case {
        const char* what;
        std::string replaced;
        bool warned;
        long row;
    };
    const Case cases[] = {
        {"an implant not in the list", "Gone", true, 0},
        {"an implant in the list", "B", false, 1},
        {"an implant without names", "", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a new dialog, because one that has warned stays silent when it is shown
        // again.
        MakeDialog();
        const ImplantCatalogItem replaced =
            Item(c.replaced.empty() ? Orvane::DataModule::ImplantModelDescription() : Model("Maker", "Line", c.replaced));
        // Set before the dialog shows; the warning itself has to wait until the dialog is on
        // screen, which overShownParent checks below.
        dialog->SetImplantToReplace(replaced);
        ModalAnswers answers({WhenShown(), Click(wxID_CANCEL)});
        EXPECT_EQ(wxID_CANCEL, dialog->ShowModal());
        // An ASSERT, because the first message is read by index below.
        ASSERT_EQ(c.warned ? 1u : 0u, answers.MessageDialogs().size());
        if (c.warned) {
            EXPECT_EQ("Warning", answers.MessageDialogs()[0].title);
            EXPECT_EQ("The implant that you want to replace is not in the list. We have selected another one instead.",
                      answers.MessageDialogs()[0].message);
            EXPECT_TRUE(answers.MessageDialogs()[0].overShownParent) << "after the dialog shows";
        }
        EXPECT_EQ(c.row, List().GetFirstSelected());
        // The selected row and the dialog's current implant must agree, also when the first row
        // was taken as a substitute.
        EXPECT_EQ(List().GetImplant(c.row)->m_Description.m_ModelName, dialog->GetCurrentImplant().m_ModelName);

        // Shown again, it says nothing more.
        ModalAnswers again({WhenShown(), Click(wxID_CANCEL)});
        dialog->ShowModal();
        EXPECT_TRUE(again.MessageDialogs().empty());
        // The window is deleted while events are pumped, and dialog is cleared so that nothing
        // uses the old pointer before the next case sets it.
        dialog->Destroy();
        PumpEvents(50);
        dialog = nullptr;
    }
}

// Answers the toolkit's message boxes with one button, recording their questions.
class QuestionAnswers : public wxModalDialogHook {
public:
    // The hook works from construction to destruction, so the scope of the object decides which
    // boxes it answers.
    explicit QuestionAnswers(int answer) : m_Answer(answer) { Register(); }
    ~QuestionAnswers() override { Unregister(); }
    std::vector<std::string> asked;

protected:
    // Returning wxID_NONE lets a dialog open as usual. Any other value becomes the result of its
    // ShowModal() without the box being shown, so the test does not block on it.
    int Enter(wxDialog* shown) override {
        auto* box = dynamic_cast<wxMessageDialog*>(shown);
        if (box == nullptr)
            return wxID_NONE;
        asked.push_back(box->GetTitle().utf8_string() + ": " + box->GetMessage().utf8_string());
        return m_Answer;
    }
    // Nothing to do on leaving, but the base class declares this pure virtual.
    void Exit(wxDialog*) override {}

private:
    int m_Answer;
};

TEST_F(ImplantDialog, LeavingAnActiveAbutmentPageWithInvalidValuesAsksWhetherToGiveThePartUp) {
    Add({Model("Maker", "Line", "A")});
    OpenDialog();
    VantelGUIFramework::Advanced::Notebook& notebook = *dialog->GetNotebook();
    const auto click = [](wxWindow* window) {
        ImplantGuiTest::ClickAt(window->GetScreenRect().GetPosition() + window->GetSize() / 2);
        PumpEvents(200);
    };
    click(notebook.GetTab(1));
    ASSERT_EQ(1, notebook.GetSelection());
    click(dialog->GetAbutmentPage()->GetCreateCheckBox());
    ASSERT_TRUE(dialog->GetAbutmentPage()->IsActive());
    EXPECT_EQ(1, dialog->GetPartFlags()[0]);
    // The part is switched on but incomplete, which is the state that makes leaving the page raise
    // a question.
    EXPECT_FALSE(dialog->GetOkButton()->IsEnabled()) << "no height given";
    {
        // The block ends this hook before the next one registers, so each click on the tab meets a
        // single answer.
        QuestionAnswers no(wxID_NO);
        click(notebook.GetTab(0));
        EXPECT_EQ(std::vector<std::string>{"Confirm: Cancel creation?"}, no.asked);
        EXPECT_EQ(1, notebook.GetSelection()) << "No keeps the page";
        EXPECT_TRUE(dialog->GetAbutmentPage()->IsActive());
    }
    {
        QuestionAnswers yes(wxID_YES);
        click(notebook.GetTab(0));
        // Asked again on the second try: the earlier No was not remembered. Yes lets the page
        // change and switches the part off, in the page and in the dialog's flags alike.
        EXPECT_EQ(1u, yes.asked.size());
        EXPECT_EQ(0, notebook.GetSelection());
        EXPECT_FALSE(dialog->GetAbutmentPage()->IsActive());
        EXPECT_EQ(0, dialog->GetPartFlags()[0]);
    }
}

TEST_F(ImplantDialog, WhileTheLibraryWorksTheLoadingPageShowsAndHideLeavesTheWorkRunning) {
    Add({Model("Maker", "Line", "A")});
    // The work has to start before MakeDialog(), so that the dialog finds the library busy when it
    // is given the manager.
    manager->NotifyWorkStarted();
    MakeDialog();
    EXPECT_EQ(2, dialog->GetMode());
    EXPECT_FALSE(dialog->GetOkButton()->IsEnabled());
    EXPECT_EQ(0, List().GetItemCount()) << "no search while the library works";
    ModalAnswers answers({WhenShown(), ClickOn([](wxDialog* shown) -> wxWindow* {
                              auto* kit = dynamic_cast<KitImplantDialog*>(shown);
                              return kit != nullptr ? kit->GetHideButton() : nullptr;
                          })});
    EXPECT_EQ(wxID_CANCEL, dialog->ShowModal());
    EXPECT_TRUE(answers.Finished());
    // Hide closes the dialog with wxID_CANCEL but does not end the work, so the manager is still
    // busy.
    EXPECT_TRUE(manager->IsBusy());
    EXPECT_FALSE(dialog->IsLibraryManagementRequested());
    // Pairs with NotifyWorkStarted() above, so the manager is not left busy when the fixture ends.
    manager->NotifyWorkFinished();
}

// The rows of a small catalogue each show as a band of their own against the list's black.
TEST_F(ImplantDialog, ShowsItsLibraryPageWithEveryRowVisible) {
    // Nordic is added before Helix, yet row 0 must be "HT 4.0": the list sorts by manufacturer and
    // does not keep the order of adding.
    Add({Model("Nordic", "Conic", "NC 3.5", 10.0, 3.5), Model("Nordic", "Conic", "NC 4.3", 11.5, 4.3),
         Model("Helix", "Tapered", "HT 4.0", 12.0, 4.0), Model("Helix", "Tapered", "HT 5.0", 13.0, 5.0)});
    OpenDialog();
    PumpEvents(300);
    const wxImage screen = OrvaneTest::GrabScreen(dialog->GetScreenRect());
    OrvaneTest::SaveScreenshot(screen, "implant-dialog-library-page");
    wxImplantListEx& list = List();
    ASSERT_EQ(4, list.GetItemCount());
    // Item rectangles are relative to the list and the image to the dialog, so this offset turns
    // one into the other: with an origin of (20, 100), the list's point (5, 30) is pixel (25,
    // 130).
    const wxPoint origin = list.GetScreenPosition() - dialog->GetScreenPosition();
    for (long row = 0; row < list.GetItemCount(); ++row) {
        SCOPED_TRACE(row);
        wxRect rect;
        ASSERT_TRUE(list.GetItemRect(row, rect));
        int differing = 0;
        // The row's edges are left out so that its borders do not count as content, and the width
        // stops at the client area, since a row wider than the list would lead to pixels outside
        // it.
        for (int y = rect.y + 2; y < rect.GetBottom() - 1; ++y)
            for (int x = rect.x; x < std::min(rect.GetRight(), list.GetClientSize().x); ++x) {
                const int sx = origin.x + x;
                const int sy = origin.y + y;
                // A pixel differs from the black when any one channel exceeds 60, so coloured
                // bands and texts count as well as white.
                differing += screen.GetRed(sx, sy) > 60 || screen.GetGreen(sx, sy) > 60 || screen.GetBlue(sx, sy) > 60;
            }
        EXPECT_GT(differing, 100) << "the row's band shows its texts against the black";
    }
    // Below the rows the list is its black background.
    wxRect last;
    // The sample lies 20 pixels under the last row, clear of its edge.
    list.GetItemRect(list.GetItemCount() - 1, last);
    const int below = origin.y + last.GetBottom() + 20;
    EXPECT_TRUE(SkinTesting::SameRgb(*wxBLACK, SkinTesting::PixelOf(screen, origin.x + 300, below)));
    // The information panel shows the selected implant.
    EXPECT_EQ("HT 4.0", list.GetImplant(0)->m_Description.m_ModelName) << "in the manufacturers' order";
    // Value 2 is the model name, after the manufacturer (0) and the brand (1).
    EXPECT_EQ("HT 4.0", dialog->GetInfoPanel()->GetValue(2)->GetLabelText());
}

} // namespace
