// The plane lines of a 2D view list bound to the cut planes: where they are drawn, what their drags and
// turns write back into the manager or the linked view's range, and the slab sizes they show. The lists
// have no slicer: the volume's coordinates are the slice's, so points are placed by the item's own
// conversion.
#include "Visualization/Layouts/View2DSlicerManipulatorPlane.h"

#include "VisuCore/CutPlanes/CurvedCut.h"
#include "VisuCore/CutPlanes/CutPlane.h"
#include "VisuCore/Enums/CutToolType.h"
#include "Visualization/CutPlanes/CutPlanesOrientedManager.h"
#include "Visualization/CutPlanes/CutPlanesOrthoManager.h"
#include "Visualization/CutPlanes/CutPlanesPanoManager.h"
#include "Visualization/CutPlanes/CutToolObjects.h"
#include "Visualization/CutPlanes/PanoramicCurveCache.h"
#include "Visualization/Layouts/SlicerManipulator2DPlane.h"

#include "RenderingTestSupport.h"
#include "ViewInputTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using ViewInputTestSupport::RampImage;

constexpr double Pi = 3.1415927410125732;

// A list of one item showing a 101 x 101 image (scene 0..100 on both axes) in a viewport of the given
// side, following the manager's plane; with a slicing range, so that it has linked views.
class ListOf {
public:
    ListOf(int kind, CutPlanesManagerBase& manager, int planeId, int side = 400) : list(kind, true, true, nullptr) {
        list.SetCutPlanesManager(&manager);
        list.SetPlaneId(planeId);
        list.SetViewport(0, 0, side, side);
        list.Update();
        item = list.GetItem(0);
        EXPECT_NE(item, nullptr);
        if (item != nullptr)
            item->SetImage(RampImage(101, 101, 1.0));
        Settle();
    }
    // The update pass, until nothing is left pending.
    void Settle() {
        for (int pass = 0; pass < 5 && list.IsUpdatePending(); ++pass)
            list.Update();
    }
    Vector2d ToViewport(const Vector3d& model) {
        double x, y;
        item->Convert(0, 2, model.x, model.y, model.z, &x, &y, nullptr);
        return {x, y};
    }
    Vector2d ToDisplay(int from, const Vector3d& p) {
        double x, y;
        item->Convert(from, 3, p.x, p.y, p.z, &x, &y, nullptr);
        return {x, y};
    }

    View2DList list;
    View2DListItem* item = nullptr;
};

// A view whose range the lines of the list follow: the list's linked view 0, showing plane 1.
class Linked {
public:
    explicit Linked(int mode) : list(View2DList::CoronalKind, true, true, nullptr) {
        list.SetPlaneId(1);
        list.SetRangeMode(mode);
    }
    View2DList list;
};

class OrthoLines : public testing::Test {
protected:
    OrthoLines() { ortho.SetVolumeExtent({{0, 100, 0, 100, 0, 100}}); }
    std::unique_ptr<View2DSlicerManipulatorPlane> Line(int planeId, int index) {
        auto line = std::make_unique<View2DSlicerManipulatorPlane>(&axial.list, planeId, index);
        axial.Settle();
        return line;
    }
    void Drag(View2DSlicerManipulatorPlane& line, const Vector3d& model) {
        SlicerManipulator2DPlane* m = line.GetManipulator();
        m->Moved.Emit(m, axial.ToDisplay(0, model));
        axial.Settle();
    }

    CutPlanesOrthoManager ortho;
    ListOf axial{View2DList::AxialKind, ortho, 2};
};

TEST_F(OrthoLines, TheCoronalLineOfAnAxialListIsDrawnAtItsPlaneAndDraggedToThePointersY) {
    auto line = Line(1, -1);
    SlicerManipulator2DPlane* m = line->GetManipulator();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GetRenderer(), axial.item->GetLayerRenderer(3));
    const Vector2d at = axial.ToViewport({0, 50, 0});
    EXPECT_NEAR(m->GetOrigin().y, at.y, 1e-6);
    // Across the view: the coronal plane's normal crossed with the axial one.
    EXPECT_NEAR(m->GetDirection().y, 0.0, 1e-9);
    EXPECT_NE(m->GetDirection().x, 0.0);

    Drag(*line, {30, 42, 0});
    EXPECT_EQ(ortho.GetPosition(1), 42);
    EXPECT_NEAR(m->GetOrigin().y, axial.ToViewport({0, 42, 0}).y, 1e-6);
    EXPECT_EQ(ortho.GetPosition(0), 50) << "the other planes stay";
}

TEST_F(OrthoLines, ASlabSideOfAnotherIndexSitsInTheMiddleOfThePlanesRange) {
    Linked linked(1);
    axial.list.SetLinkedView(&linked.list, 0);
    ortho.SetPosition(1, 20);
    auto line = Line(1, 2);
    EXPECT_NEAR(line->GetManipulator()->GetOrigin().y, axial.ToViewport({0, 50, 0}).y, 1e-6);
}

TEST_F(OrthoLines, ARadialRangeCountsTheStepsOfAHalfTurn) {
    Linked linked(3);
    axial.list.SetLinkedView(&linked.list, 0);
    linked.list.SetRangeAngleStep(7.5);
    auto line = Line(1, 0);
    EXPECT_EQ(linked.list.GetRangeCount(), 24);
    // No step to speak of (the list keeps 1e-12 for 0): one slice, not a count beyond any integer.
    linked.list.SetRangeAngleStep(0.0);
    axial.Settle();
    EXPECT_EQ(linked.list.GetRangeCount(), 1);
}

TEST_F(OrthoLines, ARangeSideDraggedBeyondThePlanesRangeStopsAtItsEnd) {
    Linked linked(1);
    axial.list.SetLinkedView(&linked.list, 0);
    auto line = Line(1, 0);
    Drag(*line, {30, 120, 0});
    EXPECT_EQ(linked.list.GetRangeStart(), 1.0);
    EXPECT_EQ(linked.list.GetRangeState(), 1);
}

TEST_F(OrthoLines, ASlabMovedAsAWholeKeepsItsWidthInsideTheRange) {
    // In mode 2 a side always carries the whole slab, as a right-button drag does in the others.
    Linked linked(2);
    axial.list.SetLinkedView(&linked.list, 0);
    auto line = Line(1, 1);
    struct Case {
        double to, start, end;
    };
    for (const Case& c : {Case{0.9, 0.5, 0.9}, Case{0.3, 0.0, 0.4}}) {
        linked.list.SetRangeStart(0.2);
        linked.list.SetRangeEnd(0.6);
        Drag(*line, {30, 100 * c.to, 0});
        EXPECT_NEAR(linked.list.GetRangeStart(), c.start, 1e-9) << c.to;
        EXPECT_NEAR(linked.list.GetRangeEnd(), c.end, 1e-9) << c.to;
    }
}

// The slab carried by its end side with the right button, through the list's own input as the window
// gives it: the list is drawn, so that the press picks the line's end marker.
TEST_F(OrthoLines, ARightButtonDragOfASideCarriesTheWholeSlabInsideTheRange) {
    if (!RenderingTestSupport::HasDisplay())
        GTEST_SKIP() << "picking draws the list: it needs an X display";
    Linked linked(1);
    axial.list.SetLinkedView(&linked.list, 0);
    auto line = Line(1, 1);
    using D = Visualization::Core::InputEventDispatcher;
    D& events = *axial.list.GetPimpl();
    struct Case {
        double to, start, end;
    };
    for (const Case& c : {Case{0.9, 0.5, 0.9}, Case{0.3, 0.0, 0.4}}) {
        SCOPED_TRACE(c.to);
        linked.list.SetRangeStart(0.2);
        linked.list.SetRangeEnd(0.6);
        linked.list.SetRangeCount(41, false);
        axial.Settle();
        ASSERT_NEAR(linked.list.GetRangeStart(), 0.2, 1e-9);
        axial.list.Render();
        RenderingTestSupport::PinGraphicsDriver();
        // The end marker sits on the viewport's left border, on the end side's line.
        const Vector2d end = line->GetManipulator()->GetOrigin();
        ASSERT_NEAR(end.y, axial.ToViewport({0, 60, 0}).y, 1e-6);
        const int y = static_cast<int>(std::lround(end.y));
        events.PointerEvent(D::PointerMove, 3, y);
        events.ButtonEvent(D::ButtonDown, D::RightButton, 3, y);
        ASSERT_TRUE(line->GetManipulator()->IsRightButtonDrag());
        ASSERT_EQ(line->GetManipulator()->GetActivePart(), 0) << "the press picked the end marker";
        const Vector2d to = axial.ToDisplay(0, {30, 100 * c.to, 0});
        events.PointerEvent(D::PointerMove, 3, static_cast<int>(std::lround(to.y)));
        EXPECT_NEAR(linked.list.GetRangeStart(), c.start, 0.011);
        EXPECT_NEAR(linked.list.GetRangeEnd(), c.end, 0.011);
        events.ButtonEvent(D::ButtonUp, D::RightButton, 3, static_cast<int>(std::lround(to.y)));
        axial.Settle();
        // Let go, the slab keeps its place and width and the plane goes to its middle.
        EXPECT_NEAR(linked.list.GetRangeEnd() - linked.list.GetRangeStart(), 0.4, 1e-9);
        EXPECT_NEAR(linked.list.GetRangeStart(), c.start, 0.011);
        EXPECT_EQ(ortho.GetPosition(1), static_cast<int>(std::floor(50 * (linked.list.GetRangeStart() +
                                                                          linked.list.GetRangeEnd()) + 0.5)));
    }
}

TEST_F(OrthoLines, TheSlabOfTheListOfThePlaneShowsAsOffsetLinesAndItsThicknessAsBands) {
    ListOf axial3(View2DList::AxialKind, ortho, 2, 303);
    ASSERT_DOUBLE_EQ(axial3.list.GetScale(), 3.0);
    // Only lists that have a slicing range as the view has count.
    View2DList unlike(View2DList::CoronalKind, false, true, nullptr);
    unlike.SetPlaneId(1);
    unlike.SetLayout(1, 9, 9);
    unlike.SetSliceStep(5.0);
    axial3.list.AddSyncList(&unlike);
    View2DList coronal(View2DList::CoronalKind, true, true, nullptr);
    coronal.SetPlaneId(1);
    coronal.SetLayout(1, 5, 5);
    coronal.SetSliceStep(2.0);
    axial3.list.AddSyncList(&coronal);
    View2DSlicerManipulatorPlane line(&axial3.list, 1, -1);
    axial3.Settle();
    SlicerManipulator2DPlane* m = line.GetManipulator();
    EXPECT_DOUBLE_EQ(m->GetSlabOffset(), 12.0);
    EXPECT_DOUBLE_EQ(m->GetBandWidth(), 0.0) << "thin slices have no bands";
    EXPECT_NE(m->GetNormal().y, 0.0) << "the slab lines' side follows the list's images";
    coronal.SetFormat(3);
    axial3.Settle();
    EXPECT_DOUBLE_EQ(m->GetBandWidth(), 9.0);
}

TEST_F(OrthoLines, AnImplantLineHasNoPlaneToBePlacedAtAndTakesNoInput) {
    Linked linked(3);
    linked.list.SetRangeLocked(true);
    axial.list.SetLinkedView(&linked.list, 0);
    auto line = Line(-1, 0);
    ASSERT_TRUE(line->IsImplantLine());
    SlicerManipulator2DPlane* m = line->GetManipulator();
    EXPECT_EQ(m->GetDispatcher(), nullptr);
    // The own plane moves: the position and direction updates that follow leave the line alone.
    ortho.SetPosition(2, 40);
    axial.Settle();
    EXPECT_EQ(m->GetOrigin().x, 0.0);
    EXPECT_EQ(m->GetOrigin().y, 0.0);
    EXPECT_FALSE(m->IsPartShown(SlicerManipulator2DPlane::EndMarkersPart));
    EXPECT_TRUE(m->IsFullLine());
}

TEST_F(OrthoLines, WithoutAManagerTheLineIsInert) {
    View2DList bare(View2DList::AxialKind, false, true, nullptr);
    View2DSlicerManipulatorPlane line(&bare, 1, -1);
    EXPECT_EQ(line.GetManipulator(), nullptr);
    View2DSlicerManipulatorPlane none(nullptr, 1, -1);
    EXPECT_EQ(none.GetManipulator(), nullptr);
}

TEST(ObliqueLine, ATurnOfItsHandleTurnsTheOtherPlanesAboutTheViewsNormal) {
    CutPlanesOrientedManager oblique;
    oblique.SetVolumeExtent({{0, 100, 0, 100, 0, 100}});
    ListOf view(View2DList::Oblique1Kind, oblique, 0);
    View2DSlicerManipulatorPlane line(&view.list, 1, -1);
    view.Settle();
    SlicerManipulator2DPlane* m = line.GetManipulator();
    ASSERT_TRUE(m->IsPartShown(SlicerManipulator2DPlane::RotationHandlesPart));
    const Vector3d before = oblique.GetPlane(1)->GetNormal();
    const Vector3d centre = oblique.GetCentre();
    m->Rotated.Emit(m, view.ToDisplay(1, centre + Vector3d(10, 0, 0)), view.ToDisplay(1, centre + Vector3d(0, 10, 0)));
    const Vector3d turned = oblique.GetPlane(1)->GetNormal();
    EXPECT_GT(Norm(turned - before), 1.0) << "a quarter turn";
    // A quarter turn back about the same normal restores it: the turn was +pi/2.
    oblique.RotateAround(0, -Pi / 2);
    const Vector3d back = oblique.GetPlane(1)->GetNormal();
    EXPECT_NEAR(back.x, before.x, 1e-6);
    EXPECT_NEAR(back.y, before.y, 1e-6);
    EXPECT_NEAR(back.z, before.z, 1e-6);
}

class SilentCurveCache : public PanoramicCurveCache {
public:
    void TakeCurve(const Visualization::Core::CurvedCut&) override {}
    void Clear() override {}
};

class SilentCutToolObjects : public CutToolObjects {
public:
    bool CreateResampleObject(bool) override { return true; }
    void CreateSegmentObject() override {}
    void RemoveResampleObjects() override {}
    void RemoveSegmentObjects() override {}
};

TEST(PanoramicLine, TheCrossSectionTurnedInThePanoramicViewTiltsByTheAngleFromTheOldPointsHeight) {
    SilentCurveCache cache;
    SilentCutToolObjects objects;
    CutPlanesPanoManager pano;
    pano.SetCurveCache(&cache);
    pano.SetCutToolObjects(&objects);
    pano.SetVolumeExtent({{0, 300, 0, 300, 0, 200}});
    Visualization::Core::CurvedCut curve;
    curve.SetPoints({{100, 150}, {200, 150}});
    ASSERT_TRUE(pano.SetCurve(curve, 100.0, CutToolType::e_Arch));
    ListOf view(View2DList::PanoramicKind, pano, 0);
    View2DSlicerManipulatorPlane line(&view.list, 1, -1);
    view.Settle();
    SlicerManipulator2DPlane* m = line.GetManipulator();
    const Vector3d centre = pano.GetCrossSectionCentre();
    // From (10, 0) to (0, 10) about the centre: the from point is taken at the height of the to point.
    m->Rotated.Emit(m, view.ToDisplay(1, centre + Vector3d(10, 0, 0)), view.ToDisplay(1, centre + Vector3d(0, 10, 0)));
    EXPECT_NEAR(pano.GetTilt(), -Pi / 4, 1e-6);
}

} // namespace
