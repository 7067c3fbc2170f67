// The page control's tool bar in the first edit mode: removing and turning the page, and the messages
// of their refusals.
#include <gtest/gtest.h>

#include "ControlTesting.h"
#include "FcLib/Controls/CtrlButton.h"
#include "FcLib/Controls/CtrlPage.h"
#include "FcLib/Controls/CtrlRoot.h"
#include "FcLib/Controls/CtrlToolBox.h"
#include "FcLib/Document/ChangeQueue.h"

using namespace FcLib;
using namespace FcControlTest;

namespace {

// A document of pages in the first edit mode, each one cell of `sheets` images, one image a sheet.
struct EditedDocument {
    // Each entry of `sheets` becomes one page, but the root makes a control per sheet: {1, 3, 1}
    // gives three pages and five page controls.
    explicit EditedDocument(const std::vector<int>& sheets) {
        for (int count : sheets) {
            ParameterPage* page = AddPage(document);
            AddImageFrame(page, wxRect(5, 5, 200, 287), count);
            // State 0 is the one that gives page controls a tool bar; with 1 or 2 GetToolbar
            // returns null and Button would have nothing to press.
            page->SetState(0);
            pages.push_back(page);
        }
        messenger = std::make_shared<RecordingMessenger>();
        root = std::make_unique<CtrlRoot>(&document, nullptr, nullptr, messenger);
    }
    // The button of the page control's tool bar: 0 remove, 1 turn.
    CtrlButton* Button(size_t page, size_t button) {
        // The `page` index counts the root's children, that is sheets, not the document's pages:
        // with {1, 3, 1}, index 2 is the middle page's second sheet.
        CtrlPage* control = root->GetChild(page);
        // Activation comes first because the button is looked up in the shown tool bar, which is
        // the control's own one once it is active.
        control->Activate();
        return dynamic_cast<CtrlButton*>(control->GetShownToolbar()->GetChild(button));
    }
    // Declared before the root, which works on its address: members are destroyed in reverse
    // order, so the root goes while the document still exists.
    ParameterRoot document;
    std::vector<ParameterPage*> pages;
    std::shared_ptr<RecordingMessenger> messenger;
    std::unique_ptr<CtrlRoot> root;
};

class PageControls : public ArtTest {};

} // namespace

TEST_F(PageControls, PageInTheFirstEditModeGetsRemoveAndTurnButtonsAboveIt) {
    EditedDocument doc({1});
    CtrlPage* page = doc.root->GetChild(0);
    auto* toolbar = dynamic_cast<CtrlToolBox*>(page->GetToolbar());
    ASSERT_NE(toolbar, nullptr);
    // The tool bar is reached through GetToolbar and is not among the page's children.
    EXPECT_FALSE(page->HasChild(toolbar));
    // Above the page's first row: pulled down onto the page.
    EXPECT_EQ(toolbar->GetRect(), wxRect(0, 0, 210, 18));
    // Stops the test here on a wrong count, before the children are fetched by index.
    ASSERT_EQ(toolbar->GetChildCount(), 2u);
    auto* remove = dynamic_cast<CtrlButton*>(toolbar->GetChild(0));
    auto* turn = dynamic_cast<CtrlButton*>(toolbar->GetChild(1));
    ASSERT_NE(remove, nullptr);
    ASSERT_NE(turn, nullptr);
    EXPECT_EQ(remove->GetLabel(), "Remove Page");
    EXPECT_EQ(turn->GetLabel(), "Rotate Page");
    EXPECT_EQ(remove->GetEnabledImage().GetSize(), wxSize(16, 16));
    // GetRight is the last column inside the rectangle, so + 1 is the first free one and + 2 the
    // gap: a button covering 0 to 17 puts the next at 20.
    EXPECT_EQ(turn->GetRect().x, remove->GetRect().GetRight() + 1 + 2);
    page->Activate();
    EXPECT_EQ(page->GetShownToolbar(), toolbar);
}

TEST_F(PageControls, PagesOutsideTheFirstEditModeHaveNoToolBar) {
    for (int state : {1, 2}) {
        ParameterRoot document;
        ParameterPage* page = AddPage(document);
        AddImageFrame(page, wxRect(5, 5, 200, 287), 1);
        page->SetState(state);
        CtrlRoot root(&document, nullptr);
        EXPECT_EQ(root.GetChild(0)->GetToolbar(), nullptr) << state;
    }
}

TEST_F(PageControls, RemovingTheOnlyPageKeepsItAndSaysSo) {
    EditedDocument doc({1});
    doc.Button(0, 0)->OnPointerUp(wxPoint(1, 1));
    // A refusal must leave both the document and the control tree as they were.
    EXPECT_EQ(doc.document.GetChildren().size(), 1u);
    EXPECT_EQ(doc.root->GetChildCount(), 1u);
    EXPECT_EQ(doc.messenger->texts, (std::vector<std::string>{"It's the last page, genius! Leave it be!"}));
}

TEST_F(PageControls, RemovingAPageDeletesAllItsSheetsControlsAndRenumbersTheOthers) {
    EditedDocument doc({1, 3, 1});
    ASSERT_EQ(doc.root->GetChildCount(), 5u);
    // Kept from before the removal, to prove that the other page's control survives as the same
    // object and is not rebuilt.
    CtrlPage* last = doc.root->GetChild(4);
    // The button of the middle page's second sheet: its own control goes with the others.
    doc.Button(2, 0)->OnPointerUp(wxPoint(1, 1));
    EXPECT_EQ(doc.document.GetChildren().size(), 2u);
    // Three of the five controls go, one for each sheet of the removed page.
    ASSERT_EQ(doc.root->GetChildCount(), 2u);
    EXPECT_EQ(doc.root->GetChild(1), last);
    EXPECT_TRUE(doc.messenger->texts.empty());
    // The page number is checked after the queued changes are delivered; it counts from 0, so 1 is
    // the second of the two remaining pages.
    doc.document.GetChangeQueue()->Flush();
    EXPECT_EQ(last->GetPageNumber(), 1);
}

TEST_F(PageControls, TurningAPageExchangesItsWidthAndHeightAndTurningAgainBringsItBack) {
    EditedDocument doc({1});
    // The same button is pressed twice, so turning must not replace the tool bar's buttons.
    CtrlButton* turn = doc.Button(0, 1);
    turn->OnPointerUp(wxPoint(1, 1));
    EXPECT_EQ(doc.pages[0]->GetPageRect(), wxRect(0, 0, 297, 210));
    EXPECT_EQ(doc.root->GetChild(0)->GetRect(), wxRect(0, 0, 297, 210));
    turn->OnPointerUp(wxPoint(1, 1));
    EXPECT_EQ(doc.pages[0]->GetPageRect(), wxRect(0, 0, 210, 297));
    EXPECT_TRUE(doc.messenger->texts.empty());
}

TEST_F(PageControls, PageWhoseCellsCannotFitTheTurnedPageStaysAndSaysSo) {
    // Built by hand for its own page size and several cells; upright they fit, the last ending at
    // 5 + 36 * 8 = 293 of 300.
    ParameterRoot document;
    ParameterPage* page = AddPage(document, 100, 300);
    // Eight cells of 15 mm stacked: 120 mm never fit the 90 mm of the turned page.
    for (int i = 0; i < 8; ++i)
        AddImageFrame(page, wxRect(5, 5 + 36 * i, 90, 36), 1);
    page->SetState(0);
    auto messenger = std::make_shared<RecordingMessenger>();
    CtrlRoot root(&document, nullptr, nullptr, messenger);
    CtrlPage* control = root.GetChild(0);
    control->Activate();
    dynamic_cast<CtrlButton*>(control->GetShownToolbar()->GetChild(1))->OnPointerUp(wxPoint(1, 1));
    EXPECT_EQ(page->GetPageRect(), wxRect(0, 0, 100, 300));
    EXPECT_EQ(messenger->texts, (std::vector<std::string>{
                                    "impossible to rotate the page, too many frames. Please remove some"}));
}
