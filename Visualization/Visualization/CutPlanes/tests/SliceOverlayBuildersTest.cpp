/*
 * Checks how the Slicing builder functions turn slice data, measures, points and VTK poly data
 * into Annotation objects. Most tests follow one path: build the input, hand it to a builder along
 * with a sorted container that owns its objects, then read the objects back from the container and
 * downcast them to the expected type. The container's count or the cast pointer is asserted before
 * it is relied on, because an ASSERT ends the test at once while an EXPECT lets it run on. The
 * grid and snapping tests need no container: they look at a returned grid or at points changed in
 * place. Transforms are identities or plain shifts along x, so the expected coordinates can be
 * worked out by hand.
 */
#include "Annotation/Containers/GraphicObjectContainerSorted.h"
#include "Annotation/Scales/GraphicObjectGridOrient.h"
#include "Annotation/Scales/GraphicObjectRuler.h"
#include "Annotation/Shapes/GraphicObjectPoint.h"
#include "Annotation/Shapes/GraphicObjectPolyLine.h"
#include "Annotation/Shapes/GraphicObjectPolygon.h"
#include "Annotation/Texts/GraphicObjectNote.h"
#include "Annotation/Texts/GraphicObjectText.h"
#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/Layouts/VisuViewInfo.h"
#include "Visualization/CutPlanes/SliceGridDescription.h"
#include "Visualization/CutPlanes/SliceOverlayBuilders.h"
#include "Visualization/CutPlanes/SlicingInfo.h"
#include "Visualization/GraphicObjects/Measure2D.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <vtkCellArray.h>
#include <vtkCellData.h>
#include <vtkLookupTable.h>
#include <vtkMatrix4x4.h>
#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkUnsignedCharArray.h>

namespace {

using Visualization::Entities::Color;

TEST(OverlayBuilders, RoundsColoursToOpaqueBytes) {
    const Annotation::GraphicObjectColor color = Slicing::ToAnnotationColor(Color(0.5, 1.0, 0.0));
    EXPECT_EQ(color, Annotation::GraphicObjectColor(128, 255, 0, 255));
}

// The first value is brought inside the bounds by whole steps, and the second is then placed a
// whole number of steps from it. The distance is 7 in the first row, which is 3.5 steps of 2, so
// it becomes 4 steps and 8 turns into 9. The second row does the same downwards and ends at 0.
TEST(OverlayBuilders, SnapsARangeOntoWholeStepsInsideTheBounds) {
    struct Case {
        double lower, upper, step, first, second, expectedFirst, expectedSecond;
    };
    // The third row moves -3 up by two steps to 1, the first position on its own step raster
    // inside the bounds. From 9 no further step fits below 10, so the range collapses to 9 .. 9;
    // 12 comes back one step to 10 and collapses there too. The last two rows, with equal bounds
    // and with a step of zero, must leave both values untouched.
    const Case cases[] = {
        {0, 10, 2, 1, 8, 1, 9},
        {0, 10, 2, 8, 1, 8, 0},
        {0, 10, 2, -3, 5, 1, 5},
        {0, 10, 2, 9, 30, 9, 9},
        {0, 10, 2, 12, 30, 10, 10},
        {5, 5, 2, 1, 8, 1, 8},
        {0, 10, 0, 1, 8, 1, 8},
    };
    for (const Case& c : cases) {
        // The points are passed as lvalues and changed in place, so both must be created afresh
        // for each row.
        Vector3d first(c.first, 7.0, 0.0);
        Vector3d second(c.second, 7.0, 0.0);
        Slicing::SnapRangeToStep(c.lower, c.upper, c.step, first, second);
        EXPECT_DOUBLE_EQ(first.x, c.expectedFirst) << c.first << " .. " << c.second;
        EXPECT_DOUBLE_EQ(second.x, c.expectedSecond) << c.first << " .. " << c.second;
        // Snapping works on x alone; the 7.0 is there to show that y is left as it was.
        EXPECT_EQ(first.y, 7.0);
    }
}

// The description's values must reach the matching grid properties, and the remaining properties
// must have the fixed values checked at the end, which this description does not set.
TEST(OverlayBuilders, BuildsAGridFromItsDescription) {
    Slicing::SliceGridDescription description;
    description.color = Color(0.0, 0.5, 1.0);
    description.firstNumber = 4;
    description.count = 9;
    description.labelStep = 2;
    description.spacing = 2.5;
    // The extent is fractional on purpose: the grid's branch length is a whole number, and 40.5
    // has to come out as 41.
    description.extent = 40.5;
    const auto grid = Slicing::CreateOrientedGrid(description);
    EXPECT_EQ(grid->GetColor(), Annotation::GraphicObjectColor(0, 128, 255, 255));
    EXPECT_EQ(grid->GetTickStart(), 4);
    EXPECT_EQ(grid->GetTickCount(), 9);
    EXPECT_EQ(grid->GetTickLabelStep(), 2);
    EXPECT_FLOAT_EQ(grid->GetTickSpacing(), 2.5f);
    EXPECT_EQ(grid->GetTickBranch(), 41);
    EXPECT_TRUE(grid->GetShowLabels());
    EXPECT_FALSE(grid->GetShowSecondaryLabels());
    EXPECT_EQ(grid->GetFontSize(), 8);
    EXPECT_EQ(grid->GetTicksPerUnit(), 10);
    EXPECT_EQ(grid->GetUnit(), 0);
}

// The position passed in is the same for every row, so the expected differences come only from the
// layout and the pair of pipelines. Without an edge case 12.5 and 7.6 are rounded to 13 and 8.
// Where the views lie along the image edge, one coordinate is replaced by 10, which matches half
// the extent of 21 in whole numbers, while the other keeps its rounded value.
TEST(OverlayBuilders, PlacesAGridOnTheImageEdgeWhereTheViewsLieAlongIt) {
    struct Case {
        int layout, sliced, other, x, y;
    };
    const int P = LayoutType::LYT_PANORAMIC;
    const int S = LayoutType::LYT_SEGMENT;
    const int A = LayoutType::LYT_3DACS;
    // The two segment rows share the same sliced view and differ only in the other one: PL_PATH1
    // replaces y, PL_Z replaces x. The choice therefore depends on both views, not on the sliced
    // one alone.
    const Case cases[] = {
        {A, PipelineType::PL_X, PipelineType::PL_Z, 13, 8},
        {P, PipelineType::PL_PANO, PipelineType::PL_Z, 10, 8},
        {P, PipelineType::PL_PATH, PipelineType::PL_PANO, 13, 10},
        {S, PipelineType::PL_SEG1, PipelineType::PL_PATH1, 13, 10},
        {S, PipelineType::PL_SEG1, PipelineType::PL_Z, 10, 8},
    };
    for (const Case& c : cases) {
        Slicing::SliceGridDescription description;
        description.extent = 21;
        auto grid = Slicing::CreateOrientedGrid(description);
        const VisuViewInfo sliced(c.sliced, c.layout, false, 0, 0, 1, 1);
        const VisuViewInfo other(c.other, c.layout, false, 0, 0, 1, 1);
        Slicing::PlaceGridInView(grid.get(), 12.5, 7.6, sliced, other);
        EXPECT_EQ(grid->GetX(), c.x) << c.sliced << " / " << c.other;
        EXPECT_EQ(grid->GetY(), c.y) << c.sliced << " / " << c.other;
    }
    // A null grid must be accepted and ignored; the call passes if it returns without touching the
    // pointer.
    Slicing::PlaceGridInView(nullptr, 0, 0, VisuViewInfo(), VisuViewInfo());
}

// Both builders append to the same layer, and the text is expected in front of the ruler. The
// label is the record's number written as plain decimal text, so 17 gives "17".
TEST(OverlayBuilders, AddsTheSliceNumberAndTheRuler) {
    Slicing::SlicingInfo info;
    info.GetRecord().Label = 17;
    Annotation::GraphicObjectContainerSorted layer(1);
    layer.SetOwner(true);
    Slicing::AddSliceNumberText(info, layer);
    Slicing::AddRuler(layer);
    // Stops the test before front() and back() are used on a list that might be empty.
    ASSERT_EQ(layer.Count(), 2);
    const auto* text = dynamic_cast<const Annotation::GraphicObjectText*>(layer.GetObjects().front());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetValue(), "17");
    EXPECT_EQ(text->GetUnit(), 1);
    EXPECT_EQ(text->GetX(), 2);
    EXPECT_EQ(text->GetY(), 98);
    EXPECT_EQ(text->GetFontSize(), 8);
    const auto* ruler = dynamic_cast<const Annotation::GraphicObjectRuler*>(layer.GetObjects().back());
    ASSERT_NE(ruler, nullptr);
    EXPECT_EQ(ruler->GetPlacement(), 3);
    EXPECT_TRUE(ruler->GetShowFirstUnitOnly());
}

// A measure drawn on an image as the view draws it: its lines without arrow heads, a segment's length
// once (beside its first point), an angle's value once (at its vertex), a polyline's total and each
// part's length.
TEST(OverlayBuilders, AMeasuresLinesEndInNoArrowAndEachValueIsWrittenWhereTheViewWritesIt) {
    using Visualization::GraphicObjects::Measure2D;
    struct Case {
        int variant;
        std::vector<Vector3d> points;
        std::size_t captions;
    };
    // The last column is the number of non-empty labels. The polyline has two parts, so it gets
    // its total plus two lengths, 3 in all; the segment and the angle get one value each.
    const Case cases[] = {
        {Measure2D::Segment, {Vector3d(10, 10, 0), Vector3d(40, 10, 0)}, 1},
        {Measure2D::Angle, {Vector3d(10, 10, 0), Vector3d(30, 40, 0), Vector3d(50, 10, 0)}, 1},
        {Measure2D::Polyline, {Vector3d(10, 10, 0), Vector3d(40, 10, 0), Vector3d(40, 30, 0)}, 3},
    };
    vtkNew<vtkMatrix4x4> identity;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        Measure2D measure = Measure2D::Create(c.variant, PipelineType::PL_Z, 0);
        for (const Vector3d& point : c.points)
            measure.AddPoint(point);
        Annotation::GraphicObjectContainerSorted layer(3);
        layer.SetOwner(true);
        Slicing::AddMeasureAnnotations(layer, measure, identity);
        std::vector<std::string> captions;
        int notes = 0;
        for (const Annotation::GraphicObjectBase* object : layer.GetObjects()) {
            const auto* note = dynamic_cast<const Annotation::GraphicObjectNote*>(object);
            if (note == nullptr)
                continue;
            ++notes;
            EXPECT_FALSE(note->GetShowArrow()) << "a measure's line ends in an arrow head";
            // Lines are notes as well, and one without a value has an empty label, so only notes
            // with text count as captions.
            if (!note->GetLabel().empty())
                captions.push_back(note->GetLabel());
        }
        // Without this check a layer holding no notes would pass the arrow test, since the loop
        // would never reach it.
        EXPECT_GT(notes, 0);
        EXPECT_EQ(captions.size(), c.captions) << "the values written";
    }
}

// The value at a measure's first point is written on the side the view writes it, away from the second
// point across and up or down: left of a segment or a polyline that runs to the right, right of one that
// runs to the left or straight up; below one that rises, above one that falls, on the point's row for one
// that runs level. It is written in the measure's colour, as the view writes it. Paper and thumbnails lay
// a label beyond its note's label point, away from the anchor: the caption had its two points on the
// first one, and they wrote every value left of its point, two values of measures drawn leftwards over
// each other; then on the point's row whichever way the line ran, and in white, lost over bright anatomy.
TEST(OverlayBuilders, AMeasuresFirstValueLiesOnTheSideTheViewWritesIt) {
    using Visualization::GraphicObjects::Measure2D;
    // The signs give the label point's position relative to the anchor: side -1 is left and 1 is
    // right, upOrDown -1 is towards smaller y and 1 towards larger y. A line from (10, 10) to (30,
    // 2) runs right and falls, so its value belongs left and above: -1 and 1. The row ending at y
    // 10.3 shows that a rise of 0.3 still counts as level.
    const struct {
        const char* name;
        int variant;
        Vector3d second;
        int side;
        int upOrDown;
    } cases[] = {
        {"rightwards", Measure2D::Segment, Vector3d(40, 10, 0), -1, 0},
        {"leftwards", Measure2D::Segment, Vector3d(2, 10, 0), 1, 0},
        {"leftwards, a fraction of a pixel up", Measure2D::Segment, Vector3d(2, 10.3, 0), 1, 0},
        {"straight up", Measure2D::Segment, Vector3d(10, 30, 0), 1, -1},
        {"falling to the right", Measure2D::Segment, Vector3d(30, 2, 0), -1, 1},
        {"rising to the left", Measure2D::Segment, Vector3d(2, 20, 0), 1, -1},
        {"a polyline leftwards", Measure2D::Polyline, Vector3d(2, 10, 0), 1, 0},
    };
    vtkNew<vtkMatrix4x4> transform;
    // Shifts x by 5, so the first point at x 10 must be anchored at 15. An identity would not show
    // whether the transform had been applied to the caption.
    transform->SetElement(0, 3, 5.0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Measure2D measure = Measure2D::Create(c.variant, PipelineType::PL_Z, 0);
        measure.AddPoint(Vector3d(10, 10, 0));
        measure.AddPoint(c.second);
        Annotation::GraphicObjectContainerSorted layer(3);
        layer.SetOwner(true);
        Slicing::AddMeasureAnnotations(layer, measure, transform);
        // Keeps the first note that has text. A polyline writes more than one value, and the one
        // checked here is the first in the layer's order.
        const Annotation::GraphicObjectNote* caption = nullptr;
        for (const Annotation::GraphicObjectBase* object : layer.GetObjects()) {
            const auto* note = dynamic_cast<const Annotation::GraphicObjectNote*>(object);
            if (note != nullptr && !note->GetLabel().empty() && caption == nullptr)
                caption = note;
        }
        ASSERT_NE(caption, nullptr) << "no value written";
        EXPECT_FLOAT_EQ(caption->GetAnchor().GetX(), 15.0f) << "the value's point is the first one";
        EXPECT_FLOAT_EQ(caption->GetAnchor().GetY(), 10.0f);
        const float across = caption->GetLabelPoint().GetX() - caption->GetAnchor().GetX();
        // Reduces the offset to its sign, because the test fixes the side of the value and not its
        // distance from the point.
        EXPECT_EQ(across > 0.0f ? 1 : across < 0.0f ? -1 : 0, c.side) << "the value on the other side";
        const float up = caption->GetLabelPoint().GetY() - caption->GetAnchor().GetY();
        EXPECT_EQ(up > 0.0f   ? 1
                  : up < 0.0f ? -1
                              : 0,
                  c.upOrDown)
            << "the value off the side the view writes it";
        EXPECT_EQ(caption->GetLabelColor(), Slicing::ToAnnotationColor(measure.GetColor()))
            << "the value not in the measure's colour";
        EXPECT_EQ(caption->GetLabelDecoration(), Annotation::LabelDecorationNone);
    }
}

// A value label the user dragged away from its line is written at the place it was dragged to, the label
// point of a dashed leader that starts where the view starts it (a quarter of the way along the label's
// segment, a polyline's total at its first point); the line itself carries no value then. The values of
// the labels left in place stay where the view writes them. Dragged labels had printed at the line's
// start.
TEST(OverlayBuilders, ADraggedValueIsWrittenWhereItWasDraggedAtTheEndOfItsLeader) {
    using Visualization::GraphicObjects::Measure2D;
    // The key names the label to drag, and in these rows it is also the index of the point from
    // which the leader's start is measured. The angle's key 1 goes a quarter of the way from (30,
    // 50) to (50, 10), giving (35, 40). The polyline's key 2 runs backwards from (50, 50) to (50,
    // 10), giving (50, 40) and not (50, 20). Key 0 of the polyline is its total, which starts at
    // the first point itself.
    const struct {
        const char* name;
        int variant;
        std::vector<Vector3d> points;
        int key;
        Vector2d anchor;
    } cases[] = {
        {"a segment", Measure2D::Segment, {Vector3d(10, 10, 0), Vector3d(50, 10, 0)}, 0, Vector2d(20, 10)},
        {"an angle", Measure2D::Angle, {Vector3d(10, 10, 0), Vector3d(30, 50, 0), Vector3d(50, 10, 0)}, 1,
         Vector2d(35, 40)},
        {"a polyline's total", Measure2D::Polyline, {Vector3d(10, 10, 0), Vector3d(50, 10, 0), Vector3d(50, 50, 0)},
         0, Vector2d(10, 10)},
        {"a polyline's second segment", Measure2D::Polyline,
         {Vector3d(10, 10, 0), Vector3d(50, 10, 0), Vector3d(50, 50, 0)}, 2, Vector2d(50, 40)},
    };
    // Lies well away from every measure point in the table, so no label left in place is likely to
    // be mistaken for the dragged one.
    const Vector3d dragged(120, 80, 0);
    vtkNew<vtkMatrix4x4> identity;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Measure2D measure = Measure2D::Create(c.variant, PipelineType::PL_Z, 0);
        for (const Vector3d& point : c.points)
            measure.AddPoint(point);
        // Draws the measure in its current state and returns the notes that carry text. The
        // measure is captured by reference, so a call after MoveItem sees the moved label.
        const auto captions = [&] {
            Annotation::GraphicObjectContainerSorted layer(3);
            layer.SetOwner(true);
            Slicing::AddMeasureAnnotations(layer, measure, identity);
            std::vector<const Annotation::GraphicObjectNote*> written;
            for (const Annotation::GraphicObjectBase* object : layer.GetObjects()) {
                const auto* note = dynamic_cast<const Annotation::GraphicObjectNote*>(object);
                // The notes are copied because the layer owns the originals and ends with this
                // lambda. The copies belong to the caller, which deletes them at the end of the
                // loop body.
                if (note != nullptr && !note->GetLabel().empty())
                    written.push_back(new Annotation::GraphicObjectNote(*note));
            }
            return written;
        };
        const std::vector<const Annotation::GraphicObjectNote*> before = captions();
        measure.MoveItem(c.key, dragged, 2);
        // Confirms that the key really addressed a label of this variant; otherwise the comparison
        // that follows would set two identical drawings side by side.
        ASSERT_TRUE(measure.HasCustomLabelPosition(c.key));
        const std::vector<const Annotation::GraphicObjectNote*> after = captions();
        ASSERT_EQ(after.size(), before.size()) << "each value written once";
        int atTheDraggedPlace = 0;
        for (const Annotation::GraphicObjectNote* note : after) {
            // Exact comparison is fine here: 120 and 80 are representable as floats and the
            // transform is an identity.
            if (note->GetLabelPoint().GetX() != 120.0f || note->GetLabelPoint().GetY() != 80.0f)
                continue;
            ++atTheDraggedPlace;
            EXPECT_EQ(note->GetType(), Annotation::GraphicObjectTypeNotePositioner);
            EXPECT_EQ(note->GetPenStyle(), 2) << "a dashed leader";
            EXPECT_FLOAT_EQ(note->GetAnchor().GetX(), static_cast<float>(c.anchor.x)) << "the leader's start";
            EXPECT_FLOAT_EQ(note->GetAnchor().GetY(), static_cast<float>(c.anchor.y));
        }
        EXPECT_EQ(atTheDraggedPlace, 1) << "the dragged value not at its place";
        // The labels left in place are written as before.
        int unchanged = 0;
        // Compares each old caption with each new one by text and by label point. The position
        // matters because the polyline's two parts are both 40 long, so text alone could pair one
        // part with the other.
        for (const Annotation::GraphicObjectNote* was : before)
            for (const Annotation::GraphicObjectNote* now : after)
                unchanged += was->GetLabel() == now->GetLabel() &&
                                     was->GetLabelPoint().GetX() == now->GetLabelPoint().GetX() &&
                                     was->GetLabelPoint().GetY() == now->GetLabelPoint().GetY()
                                 ? 1
                                 : 0;
        // All captions but the dragged one must find their match. For the segment and the angle,
        // which have a single value, that means none.
        EXPECT_EQ(unchanged, static_cast<int>(before.size()) - 1);
        for (const auto* note : before)
            delete note;
        for (const auto* note : after)
            delete note;
    }
}

// The transform is applied first and z is then dropped: (12, 4, 9) shifted by -10 in x is drawn at
// (2, 4).
TEST(OverlayBuilders, ProjectsPointsOntoTheImage) {
    vtkNew<vtkMatrix4x4> transform;
    transform->SetElement(0, 3, -10.0);
    Annotation::GraphicObjectContainerSorted layer(3);
    layer.SetOwner(true);
    Slicing::AddPointAnnotations({Vector3d(12, 4, 9), Vector3d(20, 1, 0)}, layer, transform, Color(1, 0, 0));
    ASSERT_EQ(layer.Count(), 2);
    const auto* first = dynamic_cast<const Annotation::GraphicObjectPoint*>(layer.GetObjects().front());
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->GetX(), 2.0f);
    EXPECT_FLOAT_EQ(first->GetY(), 4.0f);
    EXPECT_EQ(first->GetColor(), Annotation::GraphicObjectColor(255, 0, 0, 255));
}

// Builds the shared fixture: points (0, 0), (1, 2), (2, 4) and (3, 6), a line through the first
// two, a line through the last three, and a vertex cell on the last point. The poly data holds
// references to the arrays it is given, so they outlive the local vtkNew handles. The tests rely
// on the order of the lines and on this last point.
vtkNew<vtkPolyData> TwoLinesAndAVertex() {
    vtkNew<vtkPolyData> polyData;
    vtkNew<vtkPoints> points;
    for (int i = 0; i < 4; ++i)
        points->InsertNextPoint(i, 2 * i, 0);
    vtkNew<vtkCellArray> lines;
    const vtkIdType first[2] = {0, 1};
    const vtkIdType second[3] = {1, 2, 3};
    lines->InsertNextCell(2, first);
    lines->InsertNextCell(3, second);
    vtkNew<vtkCellArray> vertices;
    const vtkIdType single = 3;
    vertices->InsertNextCell(1, &single);
    polyData->SetPoints(points);
    polyData->SetLines(lines);
    polyData->SetVerts(vertices);
    return polyData;
}

TEST(OverlayBuilders, OutlinesEachLineCellScaledByTheZoom) {
    vtkNew<vtkPolyData> polyData = TwoLinesAndAVertex();
    vtkNew<vtkMatrix4x4> identity;
    Annotation::GraphicObjectContainerSorted layer(2);
    layer.SetOwner(true);
    // With the fill flag off and the crossed flag on, each line cell becomes a crossed polyline.
    // The zoom of 2 scales the coordinates, so the last point (3, 6) is drawn at (6, 12), while
    // the pen width stays 3 as passed.
    Slicing::AddPolyDataOutline(layer, polyData, Color(0, 1, 0), identity, false, true, 2.0, 3);
    ASSERT_EQ(layer.Count(), 2) << "the vertex cell is no outline";
    const auto* second = dynamic_cast<const Annotation::GraphicObjectPolyLine*>(layer.GetObjects().back());
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(second->GetPoints().Count(), 3);
    const auto* last = dynamic_cast<const Annotation::GraphicObjectPoint*>(second->GetPoints().GetObjects().back());
    EXPECT_FLOAT_EQ(last->GetX(), 6.0f);
    EXPECT_FLOAT_EQ(last->GetY(), 12.0f);
    EXPECT_EQ(second->GetPenWidth(), 3);
    EXPECT_TRUE(second->GetCrossed());
    EXPECT_EQ(second->GetColor(), Annotation::GraphicObjectColor(0, 255, 0, 255));

    // A second layer keeps the filled result apart from the outlines above. With the fill flag on,
    // the same line cells become polygons.
    Annotation::GraphicObjectContainerSorted filled(2);
    filled.SetOwner(true);
    Slicing::AddPolyDataOutline(filled, polyData, Color(0, 1, 0), identity, true, false, 0.25, 1);
    ASSERT_EQ(filled.Count(), 2);
    const auto* polygon = dynamic_cast<const Annotation::GraphicObjectPolygon*>(filled.GetObjects().back());
    ASSERT_NE(polygon, nullptr);
    const auto* unscaled = dynamic_cast<const Annotation::GraphicObjectPoint*>(polygon->GetPoints().GetObjects().back());
    // Scaling by 0.25 would give 0.75; the expected 3 is the point's own x.
    EXPECT_FLOAT_EQ(unscaled->GetX(), 3.0f) << "a zoom below 1 counts as 1";
}

// When the cell scalars carry a lookup table, its colours take precedence over the colour passed
// in: the first line must come out red although green is given.
TEST(OverlayBuilders, ColoursCellsThroughThePolyDatasLookupTable) {
    vtkNew<vtkPolyData> polyData = TwoLinesAndAVertex();
    vtkNew<vtkLookupTable> table;
    table->SetNumberOfTableValues(2);
    table->SetTableValue(0, 1, 0, 0, 1);
    table->SetTableValue(1, 0, 0, 1, 1);
    // The entries were set by hand beforehand, and Build keeps them instead of filling the table
    // with its default colour ramp.
    table->Build();
    vtkNew<vtkUnsignedCharArray> scalars;
    // One value per cell, in VTK's cell order, which puts vertices before lines whatever order
    // they were set in. The first value therefore belongs to the vertex, and the next two to the
    // lines, which select red and blue.
    scalars->InsertNextValue(0);
    scalars->InsertNextValue(0);
    scalars->InsertNextValue(1);
    // The table travels with the scalars; the outline builder gets no separate argument for it.
    scalars->SetLookupTable(table);
    polyData->GetCellData()->SetScalars(scalars);
    vtkNew<vtkMatrix4x4> identity;
    Annotation::GraphicObjectContainerSorted layer(2);
    layer.SetOwner(true);
    Slicing::AddPolyDataOutline(layer, polyData, Color(0, 1, 0), identity, false, false, 1.0, 1);
    ASSERT_EQ(layer.Count(), 2);
    EXPECT_EQ(layer.GetObjects().front()->GetColor(), Annotation::GraphicObjectColor(255, 0, 0, 255));
}

// Covers two kinds of input without lines: poly data with no points or cells at all, and poly data
// that has a point and a vertex cell. Both calls use the same layer, so the single count at the
// end shows that neither added anything.
TEST(OverlayBuilders, OutlinesNothingWithoutLineCells) {
    vtkNew<vtkPolyData> empty;
    vtkNew<vtkMatrix4x4> identity;
    Annotation::GraphicObjectContainerSorted layer(2);
    layer.SetOwner(true);
    Slicing::AddPolyDataOutline(layer, empty, Color(), identity, false, false, 1.0, 1);
    vtkNew<vtkPolyData> verticesOnly;
    vtkNew<vtkPoints> points;
    points->InsertNextPoint(0, 0, 0);
    vtkNew<vtkCellArray> vertices;
    const vtkIdType single = 0;
    vertices->InsertNextCell(1, &single);
    verticesOnly->SetPoints(points);
    verticesOnly->SetVerts(vertices);
    Slicing::AddPolyDataOutline(layer, verticesOnly, Color(), identity, false, false, 1.0, 1);
    EXPECT_EQ(layer.Count(), 0);
}

} // namespace
