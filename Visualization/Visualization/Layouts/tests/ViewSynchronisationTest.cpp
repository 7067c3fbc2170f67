/*
 * Builds layouts from description strings on a fake window system and fake views, changes the
 * zoom, pan or a flag of one view, and reads the other views to see which of them followed. The
 * first tests cover zoom and pan links within a layout, the effect of splitting or excluding a
 * view, and the reference zoom after a change of size. The later ones cover the synchronisation
 * modes of segment layouts, zooms restored from or reset in a saved context, and links that reach
 * across two layouts. The fixture supplies the fakes and outlives the layouts, which are locals of
 * the test bodies.
 */
#include "LayoutTestSupport.h"

#include "ContextTestSupport.h"
#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/Enums/SynchronizationMode.h"
#include "Visualization/Layouts/VisuLayout.h"
#include "Visualization/Preferences/CVisuPreferences.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace LayoutTestSupport;
using ContextTestSupport::Attribute;
using P = PipelineType;
using S = SynchronizationMode;

class ViewSynchronisationTest : public ::testing::Test {
protected:
    // An empty context means that no saved state is restored, so the views start from the layout's
    // own defaults. Layouts built by one test share the handler, the factory and the recorded
    // notifications.
    std::unique_ptr<VisuLayout> Build(const std::string& description, const std::string& context = "",
                                      const VisuLayoutOptions& options = VisuLayoutOptions()) {
        return std::make_unique<VisuLayout>(options, context, description, &handler);
    }

    // Looks a 2D view up by its kind. The layout must hold that kind as a 2D view, as the cast's
    // result is dereferenced unchecked. Where a layout has two views of one kind, the tests go
    // through factory.views2D instead.
    static FakeView2D& View(const VisuLayout& layout, int pipelineType) {
        return *dynamic_cast<FakeView2D*>(layout.GetView(pipelineType));
    }

    // Declared ahead of the handler, which is initialised with it; members are built in the order
    // of declaration.
    QueuedWindowSystem windows;
    FakeViewFactory factory;
    TestRecorders::RecordingNotification notes;
    // The 1000 x 800 client area is the basis of the expected fit zooms below: a view of half the
    // width and the full height gets 500 x 800.
    TestWindows handler{windows, 1000, 800};
};

TEST_F(ViewSynchronisationTest, FourViewsZoomTogetherAndPanAlongSharedAxes) {
    const auto layout = Build(FourViews());
    FakeView2D& x = View(*layout, P::PL_X);
    FakeView2D& y = View(*layout, P::PL_Y);
    FakeView2D& z = View(*layout, P::PL_Z);

    x.SetScale(7.0);
    EXPECT_DOUBLE_EQ(y.GetScale(), 7.0);
    EXPECT_DOUBLE_EQ(z.GetScale(), 7.0);

    // X and Y share PanY, Y and Z share PanX, so Y is the only view that follows both of the
    // others. Each step also checks the view that must stay where it was.
    x.SetPanY(0.3);
    EXPECT_DOUBLE_EQ(y.GetPanY(), 0.3);
    EXPECT_DOUBLE_EQ(z.GetPanY(), 0.0);

    z.SetPanX(-0.2);
    EXPECT_DOUBLE_EQ(y.GetPanX(), -0.2);
    EXPECT_DOUBLE_EQ(x.GetPanX(), 0.0);

    // X has no partner for PanX, so Y and Z both keep the -0.2 that Z set before.
    x.SetPanX(0.4);
    EXPECT_DOUBLE_EQ(y.GetPanX(), -0.2) << "X and Y share the vertical axis only";
    EXPECT_DOUBLE_EQ(z.GetPanX(), -0.2);
}

// O2 has the part that Y has among the orthogonal views: it shares PanY with O1 and PanX with O3,
// while O1 and O3 share neither.
TEST_F(ViewSynchronisationTest, ObliqueViewsPanLikeTheOrthogonalOnes) {
    const auto layout = Build(Description("LYT_ORIENTED", {{{"PL_O1"}, {"PL_O2"}, {"PL_O3"}}}));
    View(*layout, P::PL_O1).SetPanY(0.1);
    EXPECT_DOUBLE_EQ(View(*layout, P::PL_O2).GetPanY(), 0.1);
    EXPECT_DOUBLE_EQ(View(*layout, P::PL_O3).GetPanY(), 0.0);
    View(*layout, P::PL_O3).SetPanX(0.2);
    EXPECT_DOUBLE_EQ(View(*layout, P::PL_O2).GetPanX(), 0.2);
    EXPECT_DOUBLE_EQ(View(*layout, P::PL_O1).GetPanX(), 0.0);
}

TEST_F(ViewSynchronisationTest, ViewsOfDifferentGroupsOrOfTheThreeDGroupDoNotFollow) {
    // Three groups: X alone, Y alone, and two Z views together.
    const auto layout = Build(Description("LYT_3DACS", {{{"PL_X"}}, {{"PL_Y"}}, {{"PL_Z"}, {"PL_Z"}}}));
    // The factory keeps its views in the order they were made, here X, Y, Z, Z. The index tells
    // the two Z views apart, which a lookup by kind could not do.
    const std::vector<FakeView2D*>& views = factory.views2D;
    views[0]->SetScale(5.0);
    EXPECT_NE(views[1]->GetScale(), 5.0);
    views[2]->SetPanX(0.5);
    views[2]->SetPanY(0.6);
    EXPECT_DOUBLE_EQ(views[3]->GetPanX(), 0.5) << "two views of one kind pan together";
    EXPECT_DOUBLE_EQ(views[3]->GetPanY(), 0.6);
}

TEST_F(ViewSynchronisationTest, SplitViewTakesPartInNoLinkUntilItShowsOneImageAgain) {
    const auto layout = Build(FourViews());
    FakeView2D& x = View(*layout, P::PL_X);
    FakeView2D& y = View(*layout, P::PL_Y);
    // Nine images in the view break the link in both directions: X's 9 does not reach Y, and Y's
    // own 2 does not reach X.
    y.Split(3, 3);
    x.SetScale(9.0);
    EXPECT_NE(y.GetScale(), 9.0);
    y.SetScale(2.0);
    EXPECT_DOUBLE_EQ(x.GetScale(), 9.0);

    // The returning view adopts the zoom of the others (9) and drops the 2 it was given while
    // split. A view that returns from exclusion does the reverse.
    y.Split(1, 1);
    EXPECT_DOUBLE_EQ(y.GetScale(), 9.0) << "back to one image, it takes the linked zoom";
    x.SetScale(6.0);
    EXPECT_DOUBLE_EQ(y.GetScale(), 6.0);
}

TEST_F(ViewSynchronisationTest, ExcludedViewLeavesTheLinksAndPushesItsStateWhenItReturns) {
    const auto layout = Build(FourViews());
    FakeView2D& x = View(*layout, P::PL_X);
    FakeView2D& z = View(*layout, P::PL_Z);
    // The flag excludes the view. As with a split, zooms then pass neither to it nor from it.
    z.SetFlag(true);
    x.SetScale(8.0);
    EXPECT_NE(z.GetScale(), 8.0);
    z.SetScale(3.0);
    EXPECT_DOUBLE_EQ(x.GetScale(), 8.0);

    // Z's 3 replaces the 8 of the views that stayed linked, so the last view to come back decides
    // the common zoom.
    z.SetFlag(false);
    EXPECT_DOUBLE_EQ(x.GetScale(), 3.0) << "a view leaving its exclusion pushes its zoom";
    EXPECT_DOUBLE_EQ(View(*layout, P::PL_Y).GetScale(), 3.0);
}

TEST_F(ViewSynchronisationTest, ReferenceZoomIsTheSmallestFitZoomOfTheZoomLinkedViews) {
    const auto layout =
        Build(Description("LYT_3DACS", {{{"PL_X", 0.0, 0.0, 0.5, 1.0}, {"PL_Y", 0.5, 0.0, 0.5, 1.0}},
                                        {{"PL_Z", 0.0, 0.0, 1.0, 1.0}}}));
    FakeView2D& x = View(*layout, P::PL_X);
    FakeView2D& y = View(*layout, P::PL_Y);
    FakeView2D& z = View(*layout, P::PL_Z);
    // Only X gets a wide image, so that the fit zooms within the first group differ and the
    // smallest one can be recognised.
    x.SetImageSize(400, 100);
    layout->UpdateSize(nullptr);
    // X: 500 x 800 over 400 x 100 fits at 1.25; Y at 5; Z (alone) at 8.
    EXPECT_DOUBLE_EQ(x.GetDisplayScale(), 1.25);
    EXPECT_DOUBLE_EQ(y.GetDisplayScale(), 1.25);
    EXPECT_DOUBLE_EQ(z.GetDisplayScale(), 8.0);

    // 0.5 is now below X's 1.25 and becomes the reference of both views in the group. Z is in
    // another group and keeps its 8.
    y.SetFitScale(0.5);
    EXPECT_DOUBLE_EQ(y.GetDisplayScale(), 0.5);
    EXPECT_DOUBLE_EQ(x.GetDisplayScale(), 0.5);
    EXPECT_DOUBLE_EQ(z.GetDisplayScale(), 8.0);
}

TEST_F(ViewSynchronisationTest, ResizeKeepsEachViewsZoomRelativeToItsReferenceZoom) {
    const auto layout = Build(FourViews());
    layout->UpdateSize(nullptr);
    FakeView2D& x = View(*layout, P::PL_X);
    EXPECT_DOUBLE_EQ(x.GetDisplayScale(), 4.0);
    // Twice the reference zoom of 4, so 8. The factor of 2 is what has to survive the resize, not
    // the 8: the new reference is 6, which gives 12.
    x.SetScale(2.0 * x.GetDisplayScale());
    handler.Resize(2000, 1200);
    layout->UpdateSize(nullptr);
    EXPECT_DOUBLE_EQ(x.GetDisplayScale(), 6.0);
    EXPECT_DOUBLE_EQ(x.GetScale(), 12.0);
    EXPECT_DOUBLE_EQ(View(*layout, P::PL_Y).GetScale(), 12.0);
    // An absolute zoom set after the resize must reach the other views as it is, without being
    // scaled by the ratio of old and new reference.
    x.SetScale(3.0);
    EXPECT_DOUBLE_EQ(View(*layout, P::PL_Z).GetScale(), 3.0) << "the links are back after the resize";
}

// One synchronisation mode with the links it must produce. Each pair is listed in one order only
// and counts for both directions; a pair that is not listed must stay apart.
struct ModeCase {
    int mode;
    // The zoom-linked pairs among the segment layout's 2D views.
    std::vector<std::pair<int, int>> linked;
};

class SegmentModes : public ViewSynchronisationTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(SegmentModes, ModeDecidesWhichSegmentViewsZoomTogetherAndNonePan) {
    const auto layout = Build(SegmentLayout());
    layout->SetSynchronizationMode(GetParam().mode);
    ASSERT_EQ(layout->GetSynchronizationMode(), GetParam().mode);
    // PL_Z is tried along with the segment views although no case lists it, which proves that it
    // stays independent in every tested mode, SM_ALL included.
    const int kinds[] = {P::PL_SEG1, P::PL_PATH1, P::PL_Z, P::PL_SEG2, P::PL_PATH2};
    double value = 2.0;
    for (const int a : kinds) {
        for (const int b : kinds) {
            if (a == b)
                continue;
            // A new value for each ordered pair, from 2.5 up to 12 over the 20 pairs. No view can
            // still hold it from an earlier round, so equality proves that the zoom was just
            // passed on. Steps of a half are exact in a double, which allows the plain comparison.
            value += 0.5;
            View(*layout, a).SetScale(value);
            View(*layout, a).SetPanX(value);
            const bool expected =
                std::count(GetParam().linked.begin(), GetParam().linked.end(), std::make_pair(a, b)) +
                    std::count(GetParam().linked.begin(), GetParam().linked.end(), std::make_pair(b, a)) >
                0;
            EXPECT_EQ(View(*layout, b).GetScale() == value, expected)
                << P::ToString(a) << " and " << P::ToString(b);
            // Pan is not linked in any of the modes, not even between views that zoom together.
            EXPECT_NE(View(*layout, b).GetPanX(), value);
        }
    }
}

// SM_ALL lists the six pairs that four views can form: SEG1, PATH1, SEG2 and PATH2. The last
// argument names each test after its mode.
INSTANTIATE_TEST_SUITE_P(
    Modes, SegmentModes,
    ::testing::Values(ModeCase{S::SM_TMJ_BYSIDE, {{P::PL_SEG1, P::PL_PATH1}, {P::PL_SEG2, P::PL_PATH2}}},
                      ModeCase{S::SM_TMJ_BYTYPE, {{P::PL_SEG1, P::PL_SEG2}, {P::PL_PATH1, P::PL_PATH2}}},
                      ModeCase{S::SM_ALL,
                               {{P::PL_SEG1, P::PL_PATH1},
                                {P::PL_SEG1, P::PL_SEG2},
                                {P::PL_SEG1, P::PL_PATH2},
                                {P::PL_PATH1, P::PL_SEG2},
                                {P::PL_PATH1, P::PL_PATH2},
                                {P::PL_SEG2, P::PL_PATH2}}},
                      ModeCase{S::SM_NO, {}}),
    [](const auto& info) { return S::ToString(info.param.mode); });

TEST_F(ViewSynchronisationTest, SegmentLayoutReportsItsModeAndOnlyRealChanges) {
    const auto layout = Build(SegmentLayout());
    EXPECT_EQ(layout->GetSynchronizationMode(), S::SM_NO) << "the preferences' default";
    // Comparing the whole list shows that building the layout reports its mode exactly once.
    // Setting the same mode again below must add no second call.
    EXPECT_EQ(notes.CallsOf("OnSynchronizationMode"), std::vector<std::string>{"OnSynchronizationMode(2)"});
    EXPECT_EQ(Attribute(layout->GetContext(), "//SynchronizationMode", "mode"), "SM_NO");

    layout->SetSynchronizationMode(S::SM_NO);
    EXPECT_EQ(notes.CallsOf("OnSynchronizationMode").size(), 1u);

    FakeView2D& seg1 = View(*layout, P::PL_SEG1);
    // Zoom and pan are moved off their defaults first, otherwise the reset by the new mode could
    // not be seen.
    seg1.SetScale(seg1.GetDisplayScale() * 2.0);
    seg1.SetPan(0.1, 0.2);
    layout->SetSynchronizationMode(S::SM_ALL);
    EXPECT_EQ(notes.CallsOf("OnSynchronizationMode").back(), "OnSynchronizationMode(3)");
    EXPECT_DOUBLE_EQ(seg1.GetScale(), seg1.GetDisplayScale()) << "single views are reset by a new mode";
    EXPECT_DOUBLE_EQ(seg1.GetPanX(), 0.0);
    EXPECT_EQ(Attribute(layout->GetContext(), "//SynchronizationMode", "mode"), "SM_ALL");

    const auto ortho = Build(FourViews());
    ortho->SetSynchronizationMode(S::SM_ALL);
    EXPECT_EQ(ortho->GetSynchronizationMode(), S::SM_UNDEF) << "only segment layouts have a mode";
}

TEST_F(ViewSynchronisationTest, LayoutBuiltWithAFixingFlagNeverChangesItsMode) {
    // Each of the three option sets turns on a single flag, a different one each time, so every
    // flag is shown to fix the mode by itself.
    for (const VisuLayoutOptions& options :
         {VisuLayoutOptions{false, 0, true, false, 2}, VisuLayoutOptions{true, 0, false, false, 2},
          VisuLayoutOptions{false, 0, false, true, 2}}) {
        // The recorder belongs to the fixture and lives through all rounds, so calls from an
        // earlier one must not count in this one.
        notes.calls.clear();
        const auto layout = Build(SegmentLayout(), "", options);
        EXPECT_EQ(layout->GetSynchronizationMode(), S::SM_UNDEF);
        layout->SetSynchronizationMode(S::SM_ALL);
        EXPECT_EQ(layout->GetSynchronizationMode(), S::SM_UNDEF);
        EXPECT_TRUE(notes.CallsOf("OnSynchronizationMode").empty());
    }
}

TEST_F(ViewSynchronisationTest, SegmentLayoutFollowsThePreferredDefaultMode) {
    CVisuPreferences& preferences = CVisuPreferences::Instance();
    preferences.SetDefaultSegmentSyncMode(S::SM_TMJ_BYSIDE);
    const auto layout = Build(SegmentLayout());
    EXPECT_EQ(layout->GetSynchronizationMode(), S::SM_TMJ_BYSIDE);
    // The layout already exists here: it follows a change of the preference while it lives, not
    // only when it is built.
    preferences.SetDefaultSegmentSyncMode(S::SM_ALL);
    EXPECT_EQ(layout->GetSynchronizationMode(), S::SM_ALL);
    // The preferences are one object for the whole process. Without this step the tests that
    // expect SM_NO as the default would depend on the order they run in.
    preferences.SetDefaultSegmentSyncMode(S::SM_NO);
}

TEST_F(ViewSynchronisationTest, SegmentZoomsAreCopiedBetweenSingleViewsBeforeTheyApply) {
    // Zooms saved by type: the first side at 2.5, the second at 1 (nothing to apply).
    const auto context = [](const char* mode) {
        std::string entries;
        for (const auto& [kind, zoom] : {std::pair<const char*, const char*>{"PL_SEG1", "2.5"},
                                         {"PL_PATH1", "2.5"},
                                         {"PL_SEG2", "1"},
                                         {"PL_PATH2", "1"}})
            entries += std::string("<PLInfo pipeline=\"") + kind + "\" format=\"LYT_FMT_1x1\" zoom=\"" +
                       zoom + "\"/>";
        return "<LayoutContext version=\"1.3\"><LayoutType type=\"LYT_SEGMENT\"/><PipelineLayoutInfo>" +
               entries + "</PipelineLayoutInfo><SynchronizationMode mode=\"" + mode + "\"/></LayoutContext>";
    };
    // Reads the zoom held in the view's info, which is relative like the saved one, and not the
    // absolute display scale.
    const auto zoomOf = [](const VisuLayout& layout, int kind) {
        return View(layout, kind).GetViewInfo().GetZoom();
    };

    // Applied one by one, the saved zooms leave the two sides apart although they are zoom-linked.
    const auto plain = Build(SegmentLayout(), context("SM_TMJ_BYTYPE"));
    plain->UpdateSize(nullptr);
    EXPECT_NEAR(zoomOf(*plain, P::PL_SEG1), 2.5, 1e-9);
    EXPECT_NEAR(zoomOf(*plain, P::PL_SEG2), 1.0, 1e-9);

    const auto copied = Build(SegmentLayout(), context("SM_TMJ_BYTYPE"));
    // Has to come between building the layout and its first sizing. By type, SEG1 is linked with
    // SEG2 and PATH1 with PATH2, so the 2.5 of the first side replaces the 1 of the second before
    // the saved zooms are applied.
    EXPECT_TRUE(copied->PropagateSegmentZoom(P::PL_3D1));
    copied->UpdateSize(nullptr);
    EXPECT_NEAR(zoomOf(*copied, P::PL_SEG1), 2.5, 1e-9);
    EXPECT_NEAR(zoomOf(*copied, P::PL_SEG2), 2.5, 1e-9);
    EXPECT_NEAR(zoomOf(*copied, P::PL_PATH2), 2.5, 1e-9);

    // The call returns false when the mode links nothing, and also, below, when the kind given is
    // PL_NONE.
    const auto unlinked = Build(SegmentLayout(), context("SM_NO"));
    EXPECT_FALSE(unlinked->PropagateSegmentZoom(P::PL_3D1));
    const auto other = Build(SegmentLayout(), context("SM_ALL"));
    EXPECT_FALSE(other->PropagateSegmentZoom(P::PL_NONE));
    View(*other, P::PL_Z).SetFlag(true);
    EXPECT_TRUE(other->PropagateSegmentZoom(P::PL_3D1)) << "an excluded view ends it";
}

TEST_F(ViewSynchronisationTest, SegmentZoomResetClearsTheContextOfActiveSegments) {
    FakeCutPlanes cutPlanes;
    cutPlanes.segment.segments[0] = true;
    std::string entries;
    for (const char* kind : {"PL_SEG1", "PL_PATH1", "PL_Z", "PL_SEG2", "PL_PATH2"})
        entries += std::string("<PLInfo pipeline=\"") + kind + "\" zoom=\"3\" panX=\"0.5\"/>";
    const auto layout =
        Build(SegmentLayout(),
              "<LayoutContext version=\"1.3\"><LayoutType type=\"LYT_SEGMENT\"/><PipelineLayoutInfo>" +
                  entries + "</PipelineLayoutInfo></LayoutContext>");
    // The reset arrives through the cut planes' signal, not through a call on the layout. Only
    // segment 0 is active, so SEG1, PATH1 and the Z view go back to zoom 1 and pan 0, while SEG2
    // keeps its saved 3.
    cutPlanes.segment.segmentReset.Emit(&cutPlanes.segment);
    const std::string context = layout->GetContext();
    for (const char* kind : {"PL_SEG1", "PL_PATH1", "PL_Z"}) {
        const std::string query = std::string("//PLInfo[@pipeline='") + kind + "']";
        EXPECT_EQ(Attribute(context, query.c_str(), "zoom"), "1") << kind;
        EXPECT_EQ(Attribute(context, query.c_str(), "panX"), "0") << kind;
    }
    EXPECT_EQ(Attribute(context, "//PLInfo[@pipeline='PL_SEG2']", "zoom"), "3") << "segment 1 is not active";
}

TEST_F(ViewSynchronisationTest, ZoomResetOfAPanoramicLayoutSparesViewsWithoutASlice) {
    FakeCutPlanes cutPlanes;
    const auto layout = Build(
        Description("LYT_PANORAMIC", {{{"PL_PANO"}}, {{"PL_PATH"}}, {{"PL_Z"}}}),
        "<LayoutContext version=\"1.3\"><LayoutType type=\"LYT_PANORAMIC\"/><PipelineLayoutInfo>"
        "<PLInfo pipeline=\"PL_PANO\" zoom=\"3\"/><PLInfo pipeline=\"PL_Z\" zoom=\"3\"/></PipelineLayoutInfo>"
        "</LayoutContext>");
    // The first reset runs without a curve: the panoramic view keeps its 3 while Z returns to 1.
    // Once the curve is set, the same call resets the panoramic view too.
    layout->ResetSegmentZoom();
    EXPECT_EQ(Attribute(layout->GetContext(), "//PLInfo[@pipeline='PL_PANO']", "zoom"), "3")
        << "no curve yet";
    EXPECT_EQ(Attribute(layout->GetContext(), "//PLInfo[@pipeline='PL_Z']", "zoom"), "1");
    cutPlanes.pano.curve = true;
    layout->ResetSegmentZoom();
    EXPECT_EQ(Attribute(layout->GetContext(), "//PLInfo[@pipeline='PL_PANO']", "zoom"), "1");
}

TEST_F(ViewSynchronisationTest, NewViewsAreLinkedWithTheViewsOfEveryLayout) {
    const auto first = Build(FourViews());
    const auto second = Build(Description("LYT_3DACS", {{{"PL_Z"}}, {{"PL_3D"}}}));
    FakeView2D& firstX = View(*first, P::PL_X);
    FakeView2D& secondZ = View(*second, P::PL_Z);
    // Four 2D views exist, three in the first layout and one in the second, and each is linked
    // with the three others.
    EXPECT_EQ(secondZ.linkedLists, 3) << "with the three 2D views of the first layout";
    EXPECT_EQ(firstX.linkedLists, 3) << "with the other two of its layout and the new one";

    // The 3D views are numbered across layouts in the order they were made: 0 belongs to the first
    // layout, 1 to the second.
    FakeView3D& secondThreeD = *factory.views3D[1];
    secondThreeD.PlaneManipulationStarted.Emit(&secondThreeD, 2);
    EXPECT_EQ(firstX.planeInteraction, 2);
    EXPECT_EQ(secondZ.planeInteraction, 2);
    // The end signal carries the same plane number as the start, yet the 2D views go back to -1,
    // their value for no interaction.
    secondThreeD.PlaneManipulationEnded.Emit(&secondThreeD, 2);
    EXPECT_EQ(firstX.planeInteraction, -1);

    // The opposite direction: a slicer moved in one 2D view is announced to the 3D views of both
    // layouts, once each.
    firstX.SlicerManipulationStarted.Emit(&firstX);
    EXPECT_EQ(factory.views3D[0]->slicerManipulations, 1);
    EXPECT_EQ(secondThreeD.slicerManipulations, 1);
}

} // namespace
