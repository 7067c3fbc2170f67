/*
 * Checks what the surface manipulator draws for a given state of its manager. The tests set values
 * on the rig's manager, call Refresh, and then read visibility, colours and line cells from the
 * manipulator's parts. After pointer clicks or visibility changes they call Update on the
 * manipulator instead. Where a test runs through a table, each row builds its own rig, so nothing
 * carries over from one case to the next.
 */
#include "SurfaceManipulatorTestSupport.h"

#include <vtkActor2DCollection.h>
#include <vtkLineSource.h>
#include <vtkProperty.h>
#include <vtkTransform.h>
#include <vtkProperty2D.h>

#include <gtest/gtest.h>

#include <cmath>

using namespace SurfaceManipulatorTestSupport;

namespace {

// Copies the three components out of the array that belongs to the VTK property, so the result
// compares by value and does not change with a later recolouring. The overload below does the same
// for 2D actors.
std::array<double, 3> ColorOf(vtkActor* actor) {
    const double* c = actor->GetProperty()->GetColor();
    return {c[0], c[1], c[2]};
}

std::array<double, 3> ColorOf(vtkActor2D* actor) {
    const double* c = actor->GetProperty()->GetColor();
    return {c[0], c[1], c[2]};
}

// Compared exactly, without a tolerance, so the drawn colours have to be these very values.
const std::array<double, 3> kWhite{1.0, 1.0, 1.0};
const std::array<double, 3> kRed{1.0, 0.0, 0.0};

} // namespace

// Follows a curve from its first click to its second. One point gives a handle but no line cell,
// two points give one cell that runs from the first click at x = 20 to the second at x = 60.
TEST(SurfaceManipulatorDrawing, ACurveInCreationShowsItsFirstHandleAloneThenTheLineFromTheSecondPoint) {
    Rig rig;
    rig.manager.state = 1;
    rig.Refresh();
    rig.Click(20, 30);
    // The click alone is not enough to read the parts: Update brings the handles and the line in
    // step with the new point.
    rig.manipulator->Update();
    SlicerManipulator2DSurfaceManipulator& parts = rig.Parts();
    ASSERT_EQ(parts.handles.size(), 1u);
    EXPECT_TRUE(Shown(parts.handles[0]));
    EXPECT_TRUE(rig.renderer->HasViewProp(parts.handles[0]));
    const double* anchor = parts.handles[0]->GetPositionCoordinate()->GetValue();
    EXPECT_DOUBLE_EQ(anchor[0], 20.0);
    EXPECT_DOUBLE_EQ(anchor[1], 30.0);
    EXPECT_TRUE(Cells(parts.curveLine.mapper.Get()).empty());
    // The rubber band follows the pointer from the placed point.
    EXPECT_TRUE(Shown(parts.rubberBand.actor));
    rig.Move(60, 30);
    // Read straight after the move, with no Update in between: the free end of the rubber band
    // goes along with the pointer itself.
    EXPECT_DOUBLE_EQ(parts.rubberBandSource->GetPoint2()[0], 60.0);

    rig.Click(60, 30);
    rig.manipulator->Update();
    EXPECT_EQ(parts.handles.size(), 2u);
    const auto cells = Cells(parts.curveLine.mapper.Get());
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_NEAR(cells[0].front().x, 20.0, 1e-9);
    EXPECT_NEAR(cells[0].back().x, 60.0, 1e-9);
    EXPECT_TRUE(Shown(parts.curveLine.actor));
    rig.Key(27);
}

// The range lines stand at the first and last cross-section of the linked series; the diamond marks
// the end the series advances to, only when the range is wider than one step either side.
TEST(SurfaceManipulatorDrawing, TheRangeMarkerShowsOnlyForARangeWiderThanOneStep) {
    // The range comes either from bounds or from a number of cross-sections around the current
    // one. With a spacing of 5, the bounds reach 4 to each side and get no marker, while three
    // cross-sections reach (3 - 1) / 2 * 5 = 5 and do.
    struct Case {
        const char* name;
        int count;
        bool bounded;
        bool markerShown;
    };
    const Case cases[] = {
        {"bounds from the linked range", 0, true, false},
        {"a single cross-section", 1, false, false},
        {"three cross-sections", 3, false, true},
        {"five cross-sections", 5, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rig.manager.sliceCount = c.count;
        rig.manager.sliceSpacing = 5.0;
        if (c.bounded)
            rig.manager.sliceBounds = std::make_pair(-4.0, 4.0);
        rig.Refresh();
        SlicerManipulator2DSurfaceManipulator& parts = rig.Parts();
        EXPECT_EQ(Shown(parts.rangeMarker.actor), c.markerShown);
        // Both range lines are expected in every row, even for a single cross-section, where the
        // range has no extent; only the marker depends on the width.
        EXPECT_TRUE(Shown(parts.rangeLines[0].actor));
        EXPECT_TRUE(Shown(parts.rangeLines[1].actor));
        // Positions are traced for one row only: the current cross-section stands at x = 50, so
        // the first and last lie at 50 - 5 = 45 and 50 + 5 = 55.
        if (c.count == 3) {
            // At samples 35 and 45 across the arch; the marker 16 along the last line from its start.
            const auto first = Cells(parts.rangeLines[0].mapper.Get());
            const auto last = Cells(parts.rangeLines[1].mapper.Get());
            ASSERT_EQ(first.size(), 1u);
            ASSERT_EQ(last.size(), 1u);
            EXPECT_NEAR(first[0][0].x, 45.0, 1e-9);
            EXPECT_NEAR(last[0][0].x, 55.0, 1e-9);
            const double* marker = parts.rangeMarker.actor->GetPositionCoordinate()->GetValue();
            EXPECT_NEAR(marker[0], 55.0, 1e-9);
            EXPECT_NEAR(marker[1], 40.0 + 16.0, 1e-9);
            EXPECT_EQ(parts.rangeLines[0].actor->GetProperty()->GetLineStipplePattern(), 0x00FF);
        }
    }
}

// Three cross-sections 5 apart around sample 78 put the range lines at samples 73 and 83. The
// curve's samples end at 80, so the first line is drawn and the last one is not.
TEST(SurfaceManipulatorDrawing, RangeLinesOffTheCurveAreHidden) {
    Rig rig;
    rig.manager.sliceOrigin = 78;
    rig.manager.sliceCount = 3;
    rig.manager.sliceSpacing = 5.0;
    rig.Refresh();
    EXPECT_TRUE(Shown(rig.Parts().rangeLines[0].actor));
    EXPECT_FALSE(Shown(rig.Parts().rangeLines[1].actor));
    // The marker belongs to the last line, which is not drawn.
    EXPECT_FALSE(Shown(rig.Parts().rangeMarker.actor));
}

// The rectangle stands for the thickness of one slice, so it needs a thickness above 1 and a range
// without extent. Equal bounds such as 2 and 2 count as no range, even though the number of
// cross-sections is 0 there.
TEST(SurfaceManipulatorDrawing, TheSlabRectangleShowsOnlyForAThickSliceWithoutARange) {
    struct Case {
        const char* name;
        int thickness;
        int count;
        bool bounded;
        bool shown;
    };
    const Case cases[] = {
        {"thin slice", 1, 1, false, false},
        {"thick slice, one cross-section", 3, 1, false, true},
        {"thick slice, three cross-sections", 3, 3, false, false},
        {"thick slice, bounds (first = last)", 4, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rig.manager.sliceThickness = c.thickness;
        rig.manager.sliceCount = c.count;
        rig.manager.sliceSpacing = 2.0;
        if (c.bounded)
            rig.manager.sliceBounds = std::make_pair(2.0, 2.0);
        rig.Refresh();
        SlicerManipulator2DSurfaceManipulator& parts = rig.Parts();
        EXPECT_EQ(Shown(parts.slabRectangle.actor), c.shown);
        EXPECT_TRUE(Shown(parts.crossSectionLine.actor));
        // The row with bounds is tested for visibility only. For thickness 3 the long sides lie at
        // 50 - 1.5 = 48.5 and 50 + 1.5 = 51.5; dividing by 2.0 keeps the half that integer
        // division would drop.
        if (c.shown && !c.bounded) {
            // Half the thickness on each side of the line, the plane's width long.
            const auto edges = Cells(parts.slabRectangle.mapper.Get());
            ASSERT_EQ(edges.size(), 4u);
            EXPECT_NEAR(edges[0][0].x, 50.0 - c.thickness / 2.0, 1e-9);
            EXPECT_NEAR(edges[1][0].x, 50.0 + c.thickness / 2.0, 1e-9);
            EXPECT_NEAR(edges[0][1].y - edges[0][0].y, 20.0, 1e-9);
        }
    }
}

// The cross-section crosses the curve at x = 50 and runs from y = 40 to y = 60, with a width
// handle on each of these two ends.
TEST(SurfaceManipulatorDrawing, TheCrossSectionSitsOnTheCurveWithAWidthHandleAtEachEnd) {
    Rig rig;
    SlicerManipulator2DSurfaceManipulator& parts = rig.Parts();
    const auto line = Cells(parts.crossSectionLine.mapper.Get());
    ASSERT_EQ(line.size(), 1u);
    EXPECT_NEAR(line[0][0].x, 50.0, 1e-9);
    EXPECT_NEAR(line[0][0].y, 40.0, 1e-9);
    EXPECT_NEAR(line[0][1].y, 60.0, 1e-9);
    EXPECT_TRUE(Shown(parts.widthHandles[0].actor));
    EXPECT_TRUE(Shown(parts.widthHandles[1].actor));
    EXPECT_NEAR(parts.widthHandles[1].actor->GetPositionCoordinate()->GetValue()[1], 60.0, 1e-9);
    // The line points up the screen: the handles turn by 90 and 270 degrees.
    double turned[3] = {1.0, 0.0, 0.0};
    parts.widthHandleTransforms[0]->TransformVector(turned, turned);
    EXPECT_NEAR(turned[1], 1.0, 1e-9);
    EXPECT_EQ(ColorOf(parts.crossSectionLine.actor), (std::array<double, 3>{0.0, 1.0, 0.0}));

    // A cross-section parallel to the view cannot be drawn: the handles fall back to the origin.
    rig.manager.viewPlane.SetAxes(Vector3d(1.0, 0.0, 0.0), Vector3d(0.0, 0.0, 1.0));
    rig.Refresh();
    EXPECT_DOUBLE_EQ(parts.widthHandles[0].actor->GetPositionCoordinate()->GetValue()[0], 0.0);
}

// Bounds give two separate long sides, dashed twelve pixels on and four off; a slice count adds
// the two short sides and draws solid. In both forms cells 0 and 1 are the long sides, which the
// width check relies on.
TEST(SurfaceManipulatorDrawing, ABandFromBoundsIsTwoDashedCurvesAndFromASliceCountClosedAndSolid) {
    struct Case {
        const char* name;
        int mode;
        bool bounded;
        std::size_t cells;
        int pattern;
    };
    const Case cases[] = {
        {"curve, bounds", SlicerManipulator2DSurface::CurveMode, true, 2, 0x0FFF},
        {"curve, slice count", SlicerManipulator2DSurface::CurveMode, false, 4, 0xFFFF},
        {"segment, bounds", SlicerManipulator2DSurface::SegmentMode, true, 2, 0x0FFF},
        {"segment, slice count", SlicerManipulator2DSurface::SegmentMode, false, 4, 0xFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig(c.mode);
        // Set in every row, also where bounds are given, to show that bounds win: the width is
        // then 3 - (-2) = 5 and not 6.
        rig.manager.bandSliceCount = 6;
        if (c.bounded)
            rig.manager.bandBounds = std::make_pair(-2.0, 3.0);
        rig.Refresh();
        SlicerManipulator2DSurfaceManipulator& parts = rig.Parts();
        const auto band = Cells(parts.bandOutline.mapper.Get());
        ASSERT_EQ(band.size(), c.cells);
        EXPECT_EQ(parts.bandOutline.actor->GetProperty()->GetLineStipplePattern(), c.pattern);
        // The two long sides lie as far apart as the band is wide.
        const double expectedWidth = c.bounded ? 5.0 : 6.0;
        // The absolute value leaves open which of the two sides comes first.
        EXPECT_NEAR(std::fabs(band[0][0].y - band[1][0].y), expectedWidth, 1e-6);
        if (c.mode == SlicerManipulator2DSurface::CurveMode) {
            // In curve mode a long side has one point for each of the curve's samples, 0 to 80.
            EXPECT_EQ(band[0].size(), 81u);
        }
    }
}

// A single slice has no width to outline, so the outline has no cells and its marker is hidden
// too.
TEST(SurfaceManipulatorDrawing, ACurveWithoutABandDrawsNone) {
    Rig rig;
    rig.manager.bandSliceCount = 1;
    rig.Refresh();
    EXPECT_TRUE(Cells(rig.Parts().bandOutline.mapper.Get()).empty());
    EXPECT_FALSE(Shown(rig.Parts().bandMarker.actor));
}

// Any displacement other than zero draws the second curve, but the original turns white only from
// a distance of one unit: 0.5 leaves it red, -1.0 does not. The sign plays no part in the colour.
TEST(SurfaceManipulatorDrawing, ADisplacedSurfaceDrawsTheCurveWhiteAndTheDisplacedCurveInItsColour) {
    struct Case {
        const char* name;
        double offset;
        std::array<double, 3> curveColour;
        bool displacedDrawn;
    };
    const Case cases[] = {
        {"not displaced", 0.0, kRed, false},
        {"displaced by less than a unit", 0.5, kRed, true},
        {"displaced by two units", 2.0, kWhite, true},
        {"displaced the other way", -1.0, kWhite, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rig.manager.surface.SetOffset(c.offset);
        rig.Refresh();
        SlicerManipulator2DSurfaceManipulator& parts = rig.Parts();
        EXPECT_EQ(ColorOf(parts.curveLine.actor), c.curveColour);
        ASSERT_EQ(parts.handles.size(), 3u);
        EXPECT_EQ(ColorOf(parts.handles[1].Get()), c.curveColour);
        // The displaced curve's actor is red in every row, also where it has no cells and is
        // hidden.
        EXPECT_EQ(ColorOf(parts.displacedCurve.actor), kRed);
        const auto displaced = Cells(parts.displacedCurve.mapper.Get());
        EXPECT_EQ(displaced.size(), c.displacedDrawn ? 1u : 0u);
        EXPECT_EQ(Shown(parts.displacedCurve.actor), c.displacedDrawn);
        if (c.displacedDrawn) {
            // The undisplaced curve runs at y = 50 at this point, so the distance from 50 is the
            // size of the offset, whichever way it goes.
            EXPECT_NEAR(std::fabs(displaced[0][10].y - 50.0), std::fabs(c.offset), 1e-6);
        }
    }
}

// The segment's plane lies at y = 10. Offset 2 against the normal (0, -1, 0) gives 10 - 2 * (-1) =
// 12. As with a displaced surface, the line is white and there is a displaced curve beside it.
TEST(SurfaceManipulatorDrawing, AStraightSegmentIsDrawnFromItsPlaneWithHandlesAtBothEnds) {
    Rig rig(SlicerManipulator2DSurface::SegmentMode);
    rig.manager.segmentOffset = 2;
    rig.manager.bandDirection = Vector3d(0.0, -1.0, 0.0);
    rig.manager.bandSliceCount = 4;
    rig.Refresh();
    SlicerManipulator2DSurfaceManipulator& parts = rig.Parts();
    // The plane's normal is (0, -1, 0): the drawn segment lies 2 along the other way, at y = 12.
    const auto line = Cells(parts.curveLine.mapper.Get());
    ASSERT_EQ(line.size(), 1u);
    EXPECT_NEAR(line[0][0].y, 12.0, 1e-9);
    EXPECT_NEAR(line[0][1].x, 40.0, 1e-9);
    ASSERT_EQ(parts.handles.size(), 2u);
    EXPECT_NEAR(parts.handles[1]->GetPositionCoordinate()->GetValue()[0], 40.0, 1e-9);
    EXPECT_EQ(ColorOf(parts.curveLine.actor), kWhite);
    EXPECT_EQ(Cells(parts.displacedCurve.mapper.Get()).size(), 1u);
    EXPECT_TRUE(Shown(parts.bandMarker.actor));

    // A segment that goes away takes its handles out of the renderer.
    rig.manager.segmentActive = false;
    rig.Refresh();
    // A segment that is no longer active leaves no handles at all, neither in the list nor in the
    // renderer; the four 2D actors that remain are the manipulator's other ones.
    EXPECT_TRUE(parts.handles.empty());
    EXPECT_EQ(rig.renderer->GetActors2D()->GetNumberOfItems(), 4);
}

// Visibility has two levels: a bit for each group and a switch for the whole. A part shows only
// when both allow it, so changing a group while the whole is hidden is remembered but shows
// nothing yet.
TEST(SurfaceManipulatorDrawing, HidingHidesTheShownGroupsAndAGroupShownMeanwhileOnlyTakesItsBit) {
    Rig rig;
    SlicerManipulator2DSurfaceManipulator& parts = rig.Parts();
    rig.manipulator->SetGroupVisible(4, false);
    rig.manipulator->SetVisible(false);
    EXPECT_FALSE(rig.manipulator->IsVisible());
    EXPECT_FALSE(Shown(parts.curveLine.actor));
    EXPECT_FALSE(Shown(parts.crossSectionLine.actor));
    rig.manipulator->SetGroupVisible(4, true);
    EXPECT_TRUE(rig.manipulator->IsGroupVisible(4));
    EXPECT_FALSE(Shown(parts.rangeLines[0].actor));
    // An update while hidden must not bring the handles back.
    rig.manipulator->Update();
    for (const auto& handle : parts.handles)
        EXPECT_FALSE(Shown(handle));
    rig.manipulator->SetVisible(true);
    rig.manipulator->Update();
    EXPECT_TRUE(Shown(parts.curveLine.actor));
    for (const auto& handle : parts.handles)
        EXPECT_TRUE(Shown(handle));
}

// State 0 switches off the input along with the handles; only the drawing of the curve, still one
// cell, is left.
TEST(SurfaceManipulatorDrawing, TheManagersStateTurnsTheInputOnAndOff) {
    Rig rig;
    EXPECT_TRUE(rig.manipulator->IsEnabled());
    rig.manager.state = 0;
    rig.Refresh();
    EXPECT_FALSE(rig.manipulator->IsEnabled());
    // Without edition the handles are hidden, the curve stays.
    for (const auto& handle : rig.Parts().handles)
        EXPECT_FALSE(Shown(handle));
    EXPECT_EQ(Cells(rig.Parts().curveLine.mapper.Get()).size(), 1u);
}

// Twelve actors are there whatever the curve looks like, and three more are the handles of the
// rig's default curve. Destroying the manipulator must take all of them out, since the renderer
// outlives it.
TEST(SurfaceManipulatorDrawing, TheManipulatorsActorsLeaveTheRendererWithIt) {
    Rig rig;
    EXPECT_EQ(rig.renderer->GetViewProps()->GetNumberOfItems(), 12 + 3);
    rig.manipulator.reset();
    EXPECT_EQ(rig.renderer->GetViewProps()->GetNumberOfItems(), 0);
}
