// The 2D view that renders, made by the rendering factory for the layouts of the facade: its list kind,
// the signals and thresholds of its list, its sizing, its links, the facade's relays and the preferences'
// background (the lists draw off the screen: an X display is needed, the cases skip without one).
#include "Visualization/Layouts/RenderingView2D.h"

#include "LayoutTestSupport.h"
#include "RenderingTestSupport.h"
#include "VisuCore/CutPlanes/CurvedCut.h"
#include "VisuCore/Enums/CutToolType.h"
#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "Visualization/Context/VisuContext.h"
#include "Visualization/CutPlanes/CutPlanes.h"
#include "Visualization/CutPlanes/CutPlanesOrthoManager.h"
#include "Visualization/CutPlanes/CutPlanesPanoManager.h"
#include "Visualization/Layouts/RenderingViewFactory.h"
#include "Visualization/Layouts/SlicerManipulator2DBox.h"
#include "Visualization/Layouts/View2DList.h"
#include "Visualization/Layouts/View2DListItem.h"
#include "Visualization/Layouts/View2DManipulators.h"
#include "Visualization/Layouts/View2DSlicerManipulators.h"
#include "Visualization/Layouts/VisuLayout.h"
#include "Visualization/Preferences/CVisuPreferences.h"
#include "Visualization/Volume/VolumeChargingSettings.h"

#include <vtkRenderer.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace LayoutTestSupport;
using P = PipelineType;
using L = LayoutType;

// The pipeline type alone does not settle the kind. PL_Z gives an axial, panoramic axial or
// segment axial list depending on the layout, and no list kind in LYT_ORIENTED; PL_X becomes a
// review list once the layout flag is set. PL_3D has no 2D list at all.
TEST(RenderingView2DKind, TheDescriptionChoosesTheListKind) {
    struct Case {
        int pipelineType;
        int layoutType;
        bool layoutFlag;
        int kind;
    };
    const Case cases[] = {
        {P::PL_Z, L::LYT_3DACS, false, View2DList::AxialKind},
        {P::PL_Z, L::LYT_3DACS_NO3D, false, View2DList::AxialKind},
        {P::PL_Z, L::LYT_PANORAMIC, false, View2DList::PanoramicAxialKind},
        {P::PL_Z, L::LYT_SEGMENT, false, View2DList::SegmentAxialKind},
        {P::PL_Z, L::LYT_ORIENTED, false, View2DList::NoKind},
        {P::PL_Y, L::LYT_3DACS, false, View2DList::CoronalKind},
        {P::PL_X, L::LYT_3DACS, false, View2DList::SagittalKind},
        {P::PL_X, L::LYT_3DACS, true, View2DList::ReviewKind},
        {P::PL_PANO, L::LYT_PANORAMIC, false, View2DList::PanoramicKind},
        {P::PL_PATH, L::LYT_PANORAMIC, false, View2DList::PathKind},
        {P::PL_SEG1, L::LYT_SEGMENT, false, View2DList::Segment1Kind},
        {P::PL_SEG2, L::LYT_SEGMENT, false, View2DList::Segment2Kind},
        {P::PL_PATH1, L::LYT_SEGMENT, false, View2DList::Path1Kind},
        {P::PL_PATH2, L::LYT_SEGMENT, false, View2DList::Path2Kind},
        {P::PL_O1, L::LYT_ORIENTED, false, View2DList::Oblique1Kind},
        {P::PL_O2, L::LYT_ORIENTED, false, View2DList::Oblique2Kind},
        {P::PL_O3, L::LYT_ORIENTED, false, View2DList::Oblique3Kind},
        {P::PL_STACK, L::LYT_REVIEW, false, View2DList::StackKind},
        {P::PL_LOCALIZER1, L::LYT_REVIEW, false, View2DList::Localizer1Kind},
        {P::PL_LOCALIZER2, L::LYT_REVIEW, false, View2DList::Localizer2Kind},
        {P::PL_3D, L::LYT_3DACS, false, View2DList::NoKind},
    };
    // ListKindOf needs only a description and no view, so this test does without the display that
    // the fixture below asks for.
    for (const Case& c : cases)
        EXPECT_EQ(RenderingView2D::ListKindOf(VisuViewInfo(c.pipelineType, c.layoutType, c.layoutFlag, 0, 0, 1, 1)),
                  c.kind)
            << "pipeline " << c.pipelineType << ", layout " << c.layoutType << (c.layoutFlag ? ", flag" : "");
}

// The orthogonal layout's three 2D views in one group.
std::string ThreePlanes() {
    // The rows place three views in quarters of the window and leave out the quarter at 0, 0.
    return Description("LYT_3DACS", {{{"PL_X", 0.5, 0.5, 0.5, 0.5}, {"PL_Y", 0.0, 0.5, 0.5, 0.5}, {"PL_Z", 0.5, 0.0, 0.5, 0.5}}});
}

// The facade with the rendering views, native windows of a test window system and the cut planes of a
// 100-voxel cube.
class RenderingViews : public testing::Test {
protected:
    void SetUp() override {
        // The check stands before any global change, so a skipped test has installed nothing that
        // would have to be undone.
        if (!RenderingTestSupport::HasDisplay())
            GTEST_SKIP() << "the lists draw off the screen: needs an X display";
        Visualization::SetVolumeChargingOff(true);
        // The token stands for the installation: releasing the tokens in TearDown takes the
        // factory out of the services again.
        tokens.Add(Visualization::Services::Views().Install(&factory));
        Visualization::InstallCutPlanes(tokens);
        // The extents include both ends, so 0 to 99 is 100 voxels along each axis.
        CutPlanes::Instance().SetVolumeExtent({{0, 99, 0, 99, 0, 99}}, 17);
    }
    void TearDown() override {
        // GoogleTest runs TearDown even when SetUp has skipped. Without this return, the lines
        // below would undo things that were never set up.
        if (!RenderingTestSupport::HasDisplay())
            return;
        // The context goes first, so its layouts and views are destroyed while the cut planes and
        // the factory are still in place.
        VisuContext::DestroyInstance();
        // The cut planes are shared by all tests of the program, so the extent shrinks to a single
        // voxel and the shared range is cleared, lest the next test start with this one's values.
        CutPlanes::Instance().SetVolumeExtent({{0, 0, 0, 0, 0, 0}}, 17);
        CutPlanes::Instance().ClearSharedRange();
        tokens.Release();
        Visualization::SetVolumeChargingOff(false);
    }

    VisuLayout* Create(VisuLayoutKey key, const std::string& description,
                       const VisuLayoutOptions& options = VisuLayoutOptions()) {
        // EXPECT and not ASSERT, because ASSERT can be used only in functions that return void.
        // After a failure the function still returns what GetLayout finds.
        EXPECT_TRUE(VisuContext::Instance().CreateLayout(key, &handler, description, "", options));
        return VisuContext::Instance().GetLayout(key);
    }
    static RenderingView2D* ViewOf(VisuLayout* layout, int pipelineType) {
        // Yields null for a null layout, for a pipeline type without a view and for a view of
        // another class, so callers assert on the result before they use it.
        return layout != nullptr ? dynamic_cast<RenderingView2D*>(layout->GetView(pipelineType)) : nullptr;
    }

    // The order of these members matters: the handler is built from windows and so comes after it,
    // and the tokens come last, so that they are destroyed before the factory they installed.
    QueuedWindowSystem windows;
    TestWindows handler{windows, 800, 600};
    RenderingViewFactory factory;
    Orvane::ServiceTokens tokens;
};

TEST_F(RenderingViews, TheFactoryMakesTheViewsOfALayoutWithTheirListsToolsAndLinks) {
    VisuLayout* layout = Create(1, ThreePlanes());
    RenderingView2D* axial = ViewOf(layout, P::PL_Z);
    RenderingView2D* coronal = ViewOf(layout, P::PL_Y);
    ASSERT_NE(axial, nullptr);
    ASSERT_NE(coronal, nullptr);
    EXPECT_EQ(axial->GetListKind(), View2DList::AxialKind);
    // The cast brings both sides to the base class pointer, so that the comparison is about the
    // object and not about two pointer types.
    EXPECT_EQ(axial->GetList()->GetCutPlanesManager(),
              static_cast<CutPlanesManagerBase*>(&CutPlanes::Instance().GetOrthoManager()));
    EXPECT_EQ(axial->GetList()->GetPlaneId(), 2);
    const std::vector<View2DList*>& synchronised = axial->GetList()->GetSyncLists();
    // With three 2D views in the layout, each list is linked to the two others.
    EXPECT_EQ(synchronised.size(), 2u) << "the layout links every pair of its 2D views";
    ASSERT_NE(axial->GetManipulators(), nullptr);
    EXPECT_NE(axial->GetManipulators()->GetSlicerManipulators(), nullptr);
    // The description reads the view's relative zoom.
    axial->GetList()->SetZoomFactor(2.0);
    EXPECT_DOUBLE_EQ(axial->GetViewInfo().GetZoom(), 2.0);
}

TEST_F(RenderingViews, ASliceStepChangeUnderTheThresholdIsNoChange) {
    RenderingView2D* axial = ViewOf(Create(1, ThreePlanes()), P::PL_Z);
    ASSERT_NE(axial, nullptr);
    TestRecorders::SignalCounter steps;
    axial->SliceStepChanged.Connect(&steps, &TestRecorders::SignalCounter::OnSignal);
    const double step = axial->GetSliceStep();
    // The threshold lies somewhere between this 0.004 and the 0.006 tried below.
    axial->SetSliceStep(step + 0.004);
    EXPECT_EQ(steps.count, 0);
    // A change that is too small is dropped altogether: it emits no signal, and the old step stays
    // exactly as it was.
    EXPECT_EQ(axial->GetSliceStep(), step);
    axial->SetSliceStep(step + 0.006);
    EXPECT_EQ(steps.count, 1);
    EXPECT_EQ(axial->GetSliceStep(), step + 0.006);
}

TEST_F(RenderingViews, AMinimisedWindowSizesTheViewToNothingOnlyTheFirstTime) {
    // An invented handle that belongs to no real window. It only serves as the key under which the
    // test window system looks up the client rectangle.
    const auto handle = reinterpret_cast<VisuUtils::WindowHandle>(static_cast<std::uintptr_t>(0x7000));
    VisuViewInfo info(P::PL_Z, L::LYT_3DACS, false, 0, 0, 1, 1);
    info.SetWindowHandle(handle);
    windows.SetClientRect(handle, 0, 0, 0, 0);
    // The view works on info itself and not on a copy, as the sizes read back from info below
    // show. So info is declared first and outlives the view.
    RenderingView2D view(info, nullptr);
    view.UpdateSize();
    // No earlier size exists that could be kept, so the empty rectangle is taken as it is.
    EXPECT_EQ(info.GetWindowWidth(), 0);
    windows.SetClientRect(handle, 0, 0, 240, 160);
    view.UpdateSize();
    EXPECT_EQ(info.GetWindowWidth(), 240);
    EXPECT_EQ(info.GetWindowHeight(), 160);
    windows.SetClientRect(handle, 0, 0, 0, 0);
    // The same empty rectangle as at the start, but now there is a size of 240 x 160 to hold on
    // to.
    view.UpdateSize();
    EXPECT_EQ(info.GetWindowWidth(), 240) << "a minimised window keeps the view's size";
    int x, y, width, height;
    view.GetList()->GetItemRect(0, x, y, width, height);
    // The list's first item has kept the width as well, not just the description.
    EXPECT_EQ(width, 240);
}

TEST_F(RenderingViews, LocalizersGoToSlotsZeroAndOneOnly) {
    VisuLayoutOptions options;
    // The slicing range asserted below is what this test needs from the lists, and the option is
    // set before the layout is created because Create passes it on.
    options.sliceMakerFlag = true;
    VisuLayout* layout = Create(1, ThreePlanes(), options);
    RenderingView2D* axial = ViewOf(layout, P::PL_Z);
    RenderingView2D* coronal = ViewOf(layout, P::PL_Y);
    RenderingView2D* sagittal = ViewOf(layout, P::PL_X);
    ASSERT_TRUE(axial != nullptr && coronal != nullptr && sagittal != nullptr);
    ASSERT_TRUE(axial->GetList()->HasSlicingRange());
    TestRecorders::SignalCounter changes;
    axial->GetList()->LinkedViewChanged.Connect(&changes, &TestRecorders::SignalCounter::OnSignal);
    axial->SetLocalizer(0, coronal);
    axial->SetLocalizer(1, sagittal);
    EXPECT_EQ(changes.count, 2);
    // Slots outside 0 and 1 are ignored without a signal: the count stays at 2, one for each of
    // the two valid calls above.
    axial->SetLocalizer(2, sagittal);
    axial->SetLocalizer(-1, coronal);
    EXPECT_EQ(changes.count, 2);
    EXPECT_EQ(axial->GetList()->GetLinkedView(0), coronal->GetList());
    EXPECT_EQ(axial->GetList()->GetLinkedView(1), sagittal->GetList());
    // Null is a valid argument and empties the slot.
    axial->SetLocalizer(0, nullptr);
    EXPECT_EQ(axial->GetList()->GetLinkedView(0), nullptr);
}

TEST_F(RenderingViews, TheFacadesRelaysSetTheListsInteractionStates) {
    VisuLayout* layout = Create(1, ThreePlanes());
    // The order X, Y, Z matters: the position in the vector is also the plane's number, so
    // views[2] is the axial view of plane 2.
    std::vector<RenderingView2D*> views = {ViewOf(layout, P::PL_X), ViewOf(layout, P::PL_Y), ViewOf(layout, P::PL_Z)};
    // Reads the lists afresh on each call, so every comparison below sees the state after the
    // relay just before it.
    const auto states = [&views] {
        std::vector<int> all;
        for (RenderingView2D* view : views)
            all.push_back(view->GetList()->GetInteractionState());
        return all;
    };
    VisuContext& facade = VisuContext::Instance();
    EXPECT_TRUE(facade.RelayManipulatorModeTwo());
    EXPECT_EQ(states(), (std::vector<int>{2, 2, 2}));
    EXPECT_TRUE(facade.RelayManipulatorModeZero());
    EXPECT_EQ(states(), (std::vector<int>{0, 0, 0}));
    // Starting an interaction has the same effect on the lists as mode two, and ending it the same
    // as mode zero.
    EXPECT_TRUE(facade.StartInteraction());
    EXPECT_EQ(states(), (std::vector<int>{2, 2, 2}));
    EXPECT_TRUE(facade.EndInteraction());
    EXPECT_EQ(states(), (std::vector<int>{0, 0, 0}));
    // A 3D view's drag of one plane concerns the view of that plane only.
    views[2]->OnPlaneInteractionStart(2);
    // The coronal view is told about plane 2 as well and has to ignore it, which is why the middle
    // state stays 0.
    views[1]->OnPlaneInteractionStart(2);
    EXPECT_EQ(states(), (std::vector<int>{0, 0, 2}));
    views[2]->OnPlaneInteractionEnd(2);
    EXPECT_EQ(states(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(views[2]->Query(1, 5), 0);
    // A refresh places the slicer manipulators again.
    View2DSlicerManipulators* lines = views[2]->GetManipulators()->GetSlicerManipulators();
    // Clears what is still pending from the creation. Otherwise the check after
    // RefreshManipulators would hold even if the refresh did nothing.
    lines->Update();
    ASSERT_FALSE(lines->IsUpdatePending());
    views[2]->RefreshManipulators();
    EXPECT_TRUE(lines->IsUpdatePending());
    // No check follows: the call only has to complete on a finished layout.
    views[2]->OnLayoutsChanged();
}

TEST_F(RenderingViews, TheScoutResetMovesAReviewListsLocalizerLinesToTheScoutRange) {
    CutPlanesPanoManager* pano = CutPlanes::Instance().GetPanoManager();
    Visualization::Core::CurvedCut curve;
    // Three points inside the 100-voxel extent form the arch on which the panoramic planes are
    // built.
    curve.SetPoints({Vector2d(20.0, 60.0), Vector2d(50.0, 30.0), Vector2d(80.0, 60.0)});
    ASSERT_TRUE(pano->SetCurve(curve, 50.0, CutToolType::e_Arch));
    VisuLayoutOptions options;
    // This flag makes the PL_X view of an orthogonal layout a review list, the kind asserted
    // below.
    options.layoutFlag = true;
    options.relatedLayoutType = L::LYT_PANORAMIC;
    RenderingView2D* review = ViewOf(Create(1, Description("LYT_3DACS", {{{"PL_X"}}}), options), P::PL_X);
    ASSERT_NE(review, nullptr);
    ASSERT_EQ(review->GetListKind(), View2DList::ReviewKind);
    View2DSlicerManipulators* slicerManipulators = review->GetManipulators()->GetSlicerManipulators();
    ASSERT_NE(slicerManipulators, nullptr);
    CutPlanes::Instance().SetScoutRange(3.0, 7.0, 1.0);
    // Setting the scout range is not the last step: the test looks at the localizer lines only
    // after this reset of the panoramic layout's scout tool.
    ASSERT_TRUE(VisuContext::Instance().ResetScoutTool(L::LYT_PANORAMIC));
    double lower = 0.0, upper = 0.0;
    ASSERT_TRUE(slicerManipulators->GetLocalizerRange(lower, upper));
    // Compared exactly, because the lines have to take over the panoramic manager's own limits.
    EXPECT_EQ(lower, pano->GetRangeMin());
    EXPECT_EQ(upper, pano->GetRangeMax());
    // Shows that the limits are not simply the 3.0 handed to SetScoutRange. Without this line, the
    // test would also pass if that number had been handed through unchanged.
    EXPECT_NE(lower, 3.0);
}

TEST_F(RenderingViews, AChangeOfThe2DBackgroundRepaintsEvery2DView) {
    VisuLayout* layout = Create(1, ThreePlanes());
    std::vector<RenderingView2D*> views = {ViewOf(layout, P::PL_X), ViewOf(layout, P::PL_Y), ViewOf(layout, P::PL_Z)};
    TestRecorders::SignalCounter repaints;
    for (RenderingView2D* view : views) {
        view->GetList()->BackgroundChanged.Connect(&repaints, &TestRecorders::SignalCounter::OnSignal);
        // One update may leave another pending, so the list is updated until it is quiet. The
        // limit of five passes turns a list that never settles into a failure instead of an
        // endless loop.
        for (int pass = 0; pass < 5 && view->GetList()->IsUpdatePending(); ++pass)
            view->GetList()->Update();
        // The lists must be quiet before the colour changes, or the pending update expected below
        // could be left over from the creation.
        ASSERT_FALSE(view->GetList()->IsUpdatePending());
    }
    VisuPreferencesColor& colors = CVisuPreferences::Instance().GetColors();
    // Held by value, so that it keeps the old colour when the preference is overwritten on the
    // next line.
    const Visualization::Entities::Color before = colors.GetColor(VisuPreferencesColor::Background2D);
    colors.SetColor(VisuPreferencesColor::Background2D, Visualization::Entities::Color(0.2, 0.4, 0.6));
    // One signal for each of the three lists, and no second one from any of them.
    EXPECT_EQ(repaints.count, 3);
    for (RenderingView2D* view : views) {
        EXPECT_TRUE(view->GetList()->IsUpdatePending()) << "each list draws again";
        double background[3];
        view->GetList()->GetItem(0)->GetBaseRenderer()->GetBackground(background);
        EXPECT_DOUBLE_EQ(background[2], 0.6);
    }
    // The preferences are shared by the whole program and TearDown does not reset them, so the
    // test puts the old colour back itself.
    colors.SetColor(VisuPreferencesColor::Background2D, before);
}

// The crop box's cut shows in an oblique view while the view is active or the crop tool is shown (the
// reformat preview has no 3D view: its planes' views are where the box is drawn and moved).
TEST_F(RenderingViews, OnlyTheSliceViewsShowTheCropBoxWhileActiveOrWhileTheCropToolIsShown) {
    RenderingView2D* oblique = ViewOf(Create(1, Description("LYT_ORIENTED", {{{"PL_O1"}, {"PL_O2"}}})), P::PL_O1);
    ASSERT_NE(oblique, nullptr);
    std::vector<SlicerManipulator2D*> boxes = oblique->GetManipulators()->GetSlicerManipulators()->GetManipulators();
    // The oblique view has a single slicer manipulator, the crop box, so boxes[0] stands for it in
    // all the checks below.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_FALSE(boxes[0]->IsVisible());
    oblique->SetActive(true);
    EXPECT_TRUE(boxes[0]->IsVisible());
    oblique->SetActive(false);
    EXPECT_FALSE(boxes[0]->IsVisible());
    oblique->SetCropToolVisible(true);
    EXPECT_TRUE(boxes[0]->IsVisible()) << "the crop tool shown";
    // Activity and the crop tool are two separate reasons to show the box. Switching activity on
    // and off again takes away only the first, so the box stays until the tool is hidden as well.
    oblique->SetActive(true);
    oblique->SetActive(false);
    EXPECT_TRUE(boxes[0]->IsVisible()) << "still shown by the crop tool";
    oblique->SetCropToolVisible(false);
    // Neither reason is left: the view is inactive and the tool is hidden.
    EXPECT_FALSE(boxes[0]->IsVisible());

    // A second layout under its own key, created next to the first one, which stays in place.
    RenderingView2D* stack = ViewOf(Create(2, Description("LYT_REVIEW", {{{"PL_STACK"}}})), P::PL_STACK);
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->GetManipulators()->GetSlicerManipulators(), nullptr);
    // A view without slicer manipulators has no box to show or hide, so nothing listens to its
    // activity.
    EXPECT_FALSE(stack->ActiveChanged.HasConnections());
}

} // namespace
