// The side-bar panels' base on an X server of the test's own, used with real input: the title bar
// with and without its fold arrow, the arrow's tooltip, and a subclass's own folding.
#include "Tools/Panels/IToolNotificationHandler.h"
#include "Tools/Panels/ToolBase.h"

#include "Controls/StaticText.h"
#include "Controls/ToggleButton.h"

#include "GuiTest.h"
#include "OnScreenInput.h"
#include "SkinTest.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/tooltip.h>
#include <wx/uiaction.h>

using OrvaneTest::PumpEvents;
using OrvaneTest::PumpEventsUntil;
using VeloDesign::ToolBase;

namespace {

// Folds a content window of its own and tells its page, as the function panel does.
class FoldingPanel : public ToolBase {
public:
    // The closing true asks the base for a fold arrow, which ToggleCollapse then reads without a
    // null check.
    FoldingPanel(wxWindow* parent, const int& tabKind)
        : ToolBase(parent, wxID_ANY, tabKind, "Tools", true) {
        // A child of the panel, so it is destroyed with it. It starts hidden to match the arrow,
        // which starts unpressed.
        content = new wxWindow(this, wxID_ANY, wxDefaultPosition, wxSize(100, 60));
        GetMainSizer()->Add(content, 0, wxEXPAND);
        content->Hide();
    }
    // The arrow has already changed value when this runs, so GetValue gives the new state: pressed
    // shows the content. The page is told after the content has changed, so it can lay out by the
    // new visibility. The base still gets the event last, and the test below expects the tooltip
    // to follow the arrow here too.
    void ToggleCollapse(wxCommandEvent& event) override {
        content->Show(GetCollapseArrow()->GetValue());
        // Null until a page registers itself; the first click of the subclass test comes through
        // here in that state.
        if (GetToolNotificationHandler() != nullptr)
            GetToolNotificationHandler()->OnToolLayoutChanged();
        ToolBase::ToggleCollapse(event);
    }
    wxWindow* content = nullptr;
};

class CountingPage : public VeloDesign::IToolNotificationHandler {
public:
    void OnToolLayoutChanged() override { ++calls; }
    int calls = 0;
};

class ToolPanelOnScreen : public testing::Test {
protected:
    void SetUp() override {
        // The skip leaves SetUp before the frame exists. The test body is then not run but
        // TearDown still is, hence its null check.
        if (!OrvaneTest::HasPrivateDisplay())
            GTEST_SKIP() << "needs an X server of the test's own";
        SkinTesting::UseSkin();
        m_Frame = new wxFrame(nullptr, wxID_ANY, "Side bar", wxPoint(50, 50), wxSize(300, 400));
        m_Sizer = new wxBoxSizer(wxVERTICAL);
        m_Frame->SetSizer(m_Sizer);
    }
    void TearDown() override {
        if (m_Frame != nullptr)
            m_Frame->Destroy();
        // Destroy on a frame only queues the deletion; the event loop has to turn for the frame
        // and its panels to go.
        PumpEvents(50);
    }
    void ShowFrame() { ASSERT_TRUE(ToolsTest::ShowOnScreen(m_Frame, 200)); }
    void ClickOn(wxWindow* window) { ToolsTest::ClickOn(m_Input, window); }
    wxFrame* m_Frame = nullptr;
    wxBoxSizer* m_Sizer = nullptr;
    wxUIActionSimulator m_Input;
};

TEST_F(ToolPanelOnScreen, APanelThatDoesNotFoldHasOnlyItsTitleInTheTitleBar) {
    int kind = 3;
    auto* panel = new ToolBase(m_Frame, wxID_ANY, kind, "Export", false);
    // Changed after construction on purpose: a panel that kept the reference would now report 1
    // instead of 3.
    kind = 1;
    m_Sizer->Add(panel, 0, wxEXPAND);
    ShowFrame();
    EXPECT_EQ(panel->GetCollapseArrow(), nullptr);
    EXPECT_EQ(panel->GetTitleBar()->GetItemCount(), 1u);
    EXPECT_EQ(panel->GetTitleText()->GetLabel(), "Export");
    EXPECT_EQ(panel->GetTabKind(), 3) << "the tab kind is the panel's own copy";
    EXPECT_EQ(panel->GetToolNotificationHandler(), nullptr);
    // Nothing is checked after these two calls; they have to run through without harm on a panel
    // that has no arrow.
    ClickOn(panel->GetTitleText());
    panel->ResetContent();
}

TEST_F(ToolPanelOnScreen, TheArrowOffersExpandUntilPressedAndTheBaseFoldsNothing) {
    auto* panel = new ToolBase(m_Frame, wxID_ANY, 0, "Tools", true);
    auto* below = new wxWindow(panel, wxID_ANY, wxDefaultPosition, wxSize(100, 40));
    panel->GetMainSizer()->Add(below, 0, wxEXPAND);
    m_Sizer->Add(panel, 0, wxEXPAND);
    ShowFrame();
    VantelGUIFramework::Basics::ToggleButton* arrow = panel->GetCollapseArrow();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(panel->GetTitleBar()->GetItemCount(), 2u);
    // Unpressed means folded, and the tooltip names what the next click will do, so false goes
    // with "Expand" and true with "Collapse".
    EXPECT_FALSE(arrow->GetValue());
    ASSERT_NE(arrow->GetToolTip(), nullptr);
    EXPECT_EQ(arrow->GetToolTipText(), "Expand");
    EXPECT_EQ(arrow->GetSize(), wxSize(16, 16));
    EXPECT_TRUE(arrow->GetNormalBitmap().IsOk());

    ClickOn(arrow);
    EXPECT_TRUE(arrow->GetValue());
    EXPECT_EQ(arrow->GetToolTipText(), "Collapse");
    EXPECT_TRUE(below->IsShown()) << "the base leaves the content alone";
    ClickOn(arrow);
    EXPECT_FALSE(arrow->GetValue());
    EXPECT_EQ(arrow->GetToolTipText(), "Expand");
}

TEST_F(ToolPanelOnScreen, ASubclassFoldsItsContentAndTellsItsPageOnlyOnceTheHandlerIsSet) {
    auto* panel = new FoldingPanel(m_Frame, 2);
    m_Sizer->Add(panel, 0, wxEXPAND);
    ShowFrame();
    // No handler is set yet, so this click shows the content and tells nobody.
    ClickOn(panel->GetCollapseArrow());
    EXPECT_TRUE(panel->content->IsShown());
    EXPECT_EQ(panel->GetCollapseArrow()->GetToolTipText(), "Collapse");

    CountingPage page;
    panel->SetToolNotificationHandler(&page);
    ClickOn(panel->GetCollapseArrow());
    EXPECT_FALSE(panel->content->IsShown());
    // Two clicks but one call, since the first came before the page was registered.
    EXPECT_EQ(page.calls, 1);
    EXPECT_EQ(panel->GetCollapseArrow()->GetToolTipText(), "Expand");
}

} // namespace
