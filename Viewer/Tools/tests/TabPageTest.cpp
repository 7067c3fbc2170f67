// The main frame's pages as the viewer's tool library makes them, on an X server of the test's own: the
// side bar's panels by the access tables, the review tab's placeholder until a view is asked for, the
// views' tool strips, the gallery toggle of every page following the frame's gallery, and the Display
// panel of the viewer started on a phantom with the delivered rendering catalogue.
#include "Tools/Pages/Tab.h"
#include "Tools/Pages/TabPages.h"

#include "App/Manager/AppManager.h"
#include "App/Views/VeloView3D.h"
#include "App/Views/VeloViewServices.h"
#include "App/Windows/MainFrame.h"
#include "Core/Access/AccessController.h"
#include "Core/Presets/VeloRenderingManager.h"
#include "Tools/Adjustment/ToolAdjustment3D.h"
#include "Tools/Panels/ToolAdjustment.h"
#include "Tools/Panels/ToolExport.h"
#include "Tools/Panels/ToolFunction.h"
#include "Tools/Strips/Tool2DView.h"
#include "Tools/Strips/Tool3DView.h"

#include "Controls/ToggleButton.h"
#include "Windows/Notebook.h"
#include "Windows/ScrolledWin.h"

#include "PanelTestSupport.h"
#include "ViewerInProcess.h"

#include <gtest/gtest.h>

#include <wx/splitter.h>
#include <wx/stattext.h>

#include <filesystem>

using OrvaneTest::PumpEvents;

namespace {

class TabPageOnScreen : public ToolsTest::PanelFixture {
protected:
    TabPageOnScreen() : PanelFixture(wxSize(900, 700)) {}
    // The access controller is made anew for the application type before the tab builds its
    // content, since the panels follow from it and a former test's type must not linger. The
    // graphical object is attached after BuildContent, once there are panels and a view to receive
    // it.
    Velo::Tab* MakeTab(int tabKind, int applicationType = 0) {
        VeloCore::AccessController::DestroyInstance();
        VeloCore::AccessController::GetInstance().Init(true, applicationType, false, false, false);
        auto* tab = new Velo::Tab(m_Frame);
        m_Frame->GetSizer()->Add(tab, 1, wxEXPAND);
        tab->BuildContent(tabKind);
        tab->AttachGraphicalObject(&m_Tab);
        return tab;
    }
    // Copies the child list into a vector in stacking order, so a test can index the panels; the
    // windows still belong to the tab.
    static std::vector<wxWindow*> Stacked(Velo::Tab* tab) {
        const wxWindowList& children = tab->GetToolStack()->GetScrolledWindow()->GetChildren();
        return std::vector<wxWindow*>(children.begin(), children.end());
    }
};

} // namespace

TEST_F(TabPageOnScreen, TheSideBarStacksThePanelsOfTheTabAndTheViewComesAtOnce) {
    Velo::Tab* tab = MakeTab(1);
    ShowFrame();
    const std::vector<wxWindow*> panels = Stacked(tab);
    // The order is checked as well as the number, and a wrong count stops the test before the
    // indexing below.
    ASSERT_EQ(panels.size(), 3u);
    EXPECT_NE(dynamic_cast<Velo::ToolAdjustment*>(panels[0]), nullptr);
    EXPECT_NE(dynamic_cast<Velo::ToolFunction*>(panels[1]), nullptr);
    EXPECT_NE(dynamic_cast<Velo::ToolExport*>(panels[2]), nullptr);
    auto* view = dynamic_cast<VeloView3D*>(tab->GetViewWindow());
    ASSERT_NE(view, nullptr) << "a tab other than the review's has its view at once";
    EXPECT_EQ(view->GetGraphicalObject(), &m_Tab) << "attached with the panels";
    // Asking for the view must not build a second one when it is already there, or whatever holds
    // the first would be left with a stale window.
    tab->ShowViewOrPlaceholder(false);
    EXPECT_EQ(tab->GetViewWindow(), view) << "asked again: the same view";
    EXPECT_EQ(tab->GetSideBar()->GetSize().x, 210);

    auto* display = dynamic_cast<Velo::ToolAdjustment*>(panels[0]);
    // The virtual height is what the stack can scroll over. It is read before the click because
    // opening the 3D section has to enlarge it; otherwise the lower panels could not be scrolled
    // to.
    const int before = tab->GetToolStack()->GetScrolledWindow()->GetVirtualSize().y;
    ClickOn(display->Get3DToggle());
    EXPECT_GT(tab->GetToolStack()->GetScrolledWindow()->GetVirtualSize().y, before)
        << "a section opened: the stack's scrolling is re-fitted";

    // A bare panel stands in for a view container's. The tab itself acts as the strips' creator
    // here: it refuses a null panel, accepts a null handler, and puts the strip in as the panel's
    // first child with the plane it was given.
    auto* strip = new wxPanel(m_Frame);
    int plane = 0x200008;
    EXPECT_FALSE(tab->Create3DTools(nullptr, nullptr));
    EXPECT_FALSE(tab->Create2DTools(nullptr, nullptr, plane));
    EXPECT_TRUE(tab->Create2DTools(strip, nullptr, plane));
    auto* made = dynamic_cast<Velo::Tool2DView*>(strip->GetChildren().GetFirst()->GetData());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetPlaneId(), plane);
    const wxImage shot = OrvaneTest::GrabScreen(m_Frame->GetScreenRect());
    OrvaneTest::SaveScreenshot(shot, "tab-page");
}

// With application type 7, tab kind 0 gets no panels, yet the gallery toggle has to exist. The
// frame is not shown in this test, so IsShown tells just the toggle's own flag, not whether it is
// visible on the screen.
TEST_F(TabPageOnScreen, NoPanelSectionLeavesAnEmptyStackAboveTheGalleryBar) {
    Velo::Tab* tab = MakeTab(0, 7);
    EXPECT_TRUE(Stacked(tab).empty());
    ASSERT_NE(tab->GetGalleryToggle(), nullptr);
    EXPECT_TRUE(tab->GetGalleryToggle()->IsShown());
}

TEST_F(TabPageOnScreen, TheReviewTabShowsItsPlaceholderUntilItsViewIsAskedFor) {
    Velo::Tab* tab = MakeTab(4);
    ShowFrame();
    // GetViewWindow gives a window in either state; the failed cast says that it is not the 3D
    // view yet.
    EXPECT_EQ(dynamic_cast<VeloView3D*>(tab->GetViewWindow()), nullptr);
    // The placeholder is recognised by the start of its text, looked for among the direct children
    // of the window that takes the view's place.
    bool placeholder = false;
    for (wxWindow* child : tab->GetViewWindow()->GetChildren())
        if (auto* text = dynamic_cast<wxStaticText*>(child))
            placeholder = text->GetLabel().StartsWith("Double click on a gallery item");
    EXPECT_TRUE(placeholder);
    // The same call that keeps an existing view in the side bar test replaces the placeholder with
    // a new view here.
    tab->ShowViewOrPlaceholder(false);
    EXPECT_NE(dynamic_cast<VeloView3D*>(tab->GetViewWindow()), nullptr);
}

TEST_F(TabPageOnScreen, TheGalleryToggleOfEveryPageFollowsTheFramesGallery) {
    // Declared before the token and installed before the frame is made, so that the pages outlive
    // their registration and the notebook gets its tabs from them.
    Velo::TabPages pages;
    Orvane::ServiceToken token = Velo::Services::TabPages().Install(&pages);
    VeloCore::AccessController::DestroyInstance();
    VeloCore::AccessController::GetInstance().Init(true, 0, false, false, false);
    auto* frame = new Velo::MainFrame(nullptr, wxID_ANY, "Viewer", wxPoint(0, 0), wxSize(1000, 760));
    Velo::AppManager::GetInstance().SetMainFrame(frame);
    frame->ResetForPatient();
    frame->Show(true);
    // Clicks are real input at screen positions, so the frame has to be on the screen, and its
    // layout settled, before the first one.
    ASSERT_TRUE(OrvaneTest::PumpEventsUntil([frame] { return frame->IsShownOnScreen(); }));
    PumpEvents(200);
    VantelGUIFramework::Advanced::Notebook& notebook = *frame->GetNotebook();
    ASSERT_EQ(notebook.GetPageCount(), 5);
    std::vector<Velo::Tab*> tabs;
    for (int i = 0; i < notebook.GetPageCount(); ++i) {
        // The cast proves that the notebook's pages came from the installed service. All toggles
        // start released, matching a gallery that is not shown yet.
        tabs.push_back(dynamic_cast<Velo::Tab*>(notebook.GetPage(i)));
        ASSERT_NE(tabs.back(), nullptr) << "the installed pages";
        EXPECT_FALSE(tabs.back()->GetGalleryToggle()->GetValue());
    }
    // Just the selected page's toggle can be reached with the mouse. The other tabs' toggles are
    // read by value, so a change there must have come through the frame and not from the click
    // itself.
    Velo::Tab* shown = tabs[notebook.GetSelection()];
    ClickOn(shown->GetGalleryToggle());
    EXPECT_TRUE(frame->IsGalleryShown());
    for (Velo::Tab* tab : tabs)
        EXPECT_TRUE(tab->GetGalleryToggle()->GetValue());
    // The second click checks the way back: hiding the gallery has to release the toggles on the
    // hidden pages too.
    ClickOn(shown->GetGalleryToggle());
    EXPECT_FALSE(frame->IsGalleryShown());
    for (Velo::Tab* tab : tabs)
        EXPECT_FALSE(tab->GetGalleryToggle()->GetValue());
    // The frame's deletion is deferred, so events are pumped before the token is released; the
    // pages service stays installed until the windows it made are gone.
    frame->Destroy();
    PumpEvents(100);
    token.Release();
}

namespace {

// The first window of the kind under the window, depth first, that is shown on the screen.
template <typename Kind> Kind* FindShown(wxWindow* window) {
    // IsShownOnScreen also needs all the parents to be shown, so a panel of the wanted kind on an
    // unselected notebook page is passed over and the search goes on. The window itself is tried
    // before its children; null means that none is visible.
    if (auto* found = dynamic_cast<Kind*>(window); found != nullptr && found->IsShownOnScreen())
        return found;
    for (wxWindow* child : window->GetChildren())
        if (Kind* found = FindShown<Kind>(child))
            return found;
    return nullptr;
}

using TabPageInTheViewer = ToolsTest::ViewerInProcess<>;

} // namespace

// The viewer started on a phantom of a scanner the delivered catalogue of the test data does not list:
// the scanner joins the catalogue with its default colour set, which the shown tab's Display panel
// offers in its 3D section, opened with a click on its toggle; the side bar's screenshot is kept.
TEST_F(TabPageInTheViewer, TheDisplayPanelOffersTheCataloguesColourSetsOfTheVolumesScanner) {
    // The catalogue has to be in place before Start, because the viewer works with it from its
    // start on. Existing files are overwritten so that the delivered ones count.
    std::filesystem::copy(OrvaneTest::TestDataDir() + "/rendering-catalogue", ConfigFile("RenderingParameters", ""),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    PhantomVolume::Device scanner;
    scanner.manufacturer = "Bellmoor";
    scanner.model = "Cone 3D";
    Velo::MainFrame* frame = Start(WritePhantom(File("patient"), 48, 48, 24, scanner));
    ASSERT_NE(frame, nullptr);
    // The scanner is known to the rendering manager under an alias that differs from the
    // manufacturer and model written into the phantom.
    EXPECT_EQ(VeloRenderingManager::GetInstance().GetManufacturerAlias(), "Vantel - BX3D");
    // Several tabs may hold such a panel; this finds the one on the tab being shown.
    Velo::ToolAdjustment* display = FindShown<Velo::ToolAdjustment>(frame);
    ASSERT_NE(display, nullptr);
    ASSERT_NE(display->Get3DPanel(), nullptr);
    // The 3D section is still closed here: its panel and colour sets exist before it is opened,
    // and the click below just makes them visible.
    const auto* combo = display->Get3DPanel()->GetPaletteCombo();
    ASSERT_GE(combo->GetCount(), 1u);
    EXPECT_EQ(combo->GetString(0), "Bone") << "the catalogue's default colour set for the new scanner";

    ToolsTest::ClickOn(m_Input, display->Get3DToggle());
    // The section opens while events are handled, so the test waits for the panel to appear, then
    // pumps a little longer to have it painted before the screenshot.
    ASSERT_TRUE(OrvaneTest::PumpEventsUntil([&] { return display->Get3DPanel()->IsShownOnScreen(); }));
    PumpEvents(300);
    // The panel's parent is taken so that the picture shows the panel among its neighbours.
    const wxRect side = display->GetParent()->GetScreenRect();
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(side), "viewer-display-panel-catalogue");
    EXPECT_TRUE(combo->IsShownOnScreen());
    EXPECT_TRUE(combo->IsEnabled());
}
