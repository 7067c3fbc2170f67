/*
 * Makes the individual annotations of an overlay and adds them to a layer the caller supplies:
 * slice number, ruler, grids, points, outlines, notes and measures. Objects with defaults come
 * from the annotation factory through CreateDefault, while points in world or slice coordinates
 * pass through ProjectToImage with the caller's matrix. Most adders hold the new object in a
 * unique pointer and let go of it only once the layer has accepted it. A grid is made from its
 * description first and placed afterwards, because placing reads the branch length set from the
 * description.
 */
#include "Visualization/CutPlanes/SliceOverlayBuilders.h"

#include "Annotation/Containers/GraphicObjectContainerSorted.h"
#include "Annotation/Model/GraphicObjectEnumerations.h"
#include "Annotation/Model/GraphicObjectType.h"
#include "Annotation/Scales/GraphicObjectGridOrient.h"
#include "Annotation/Scales/GraphicObjectRuler.h"
#include "Annotation/Shapes/GraphicObjectPoint.h"
#include "Annotation/Shapes/GraphicObjectPolyLine.h"
#include "Annotation/Shapes/GraphicObjectPolygon.h"
#include "Annotation/Texts/GraphicObjectNote.h"
#include "Annotation/Texts/GraphicObjectText.h"
#include "Annotation/Xml/GraphicObjectFactory.h"
#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/Layouts/VisuViewInfo.h"
#include "Visualization/CutPlanes/SliceGridDescription.h"
#include "Visualization/CutPlanes/SlicingGeometry.h"
#include "Visualization/CutPlanes/SlicingInfo.h"
#include "Visualization/GraphicObjects/Measure2D.h"
#include "Visualization/GraphicObjects/Note.h"

#include <vtkCellData.h>
#include <vtkCellType.h>
#include <vtkDataArray.h>
#include <vtkIdList.h>
#include <vtkLookupTable.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkScalarsToColors.h>

#include <cmath>
#include <string>

namespace Slicing {

namespace {

const Annotation::GraphicObjectColor White(255, 255, 255, 255);

// The factory returns the base type for a type number. If that object is missing or not a T, the
// function throws while the first pointer still owns it, so nothing leaks; ownership moves to the
// typed pointer only after the cast has succeeded.
template <typename T> std::unique_ptr<T> CreateDefault(int type) {
    std::unique_ptr<Annotation::GraphicObjectBase> object(Annotation::CreateGraphicObject(type));
    auto* typed = dynamic_cast<T*>(object.get());
    if (typed == nullptr)
        throw std::bad_alloc();
    object.release();
    return std::unique_ptr<T>(typed);
}

// Halves go up, towards positive infinity: 2.5 gives 3 and -2.5 gives -2.
int RoundToInt(double value) {
    return static_cast<int>(std::floor(value + 0.5));
}

// Takes a colour fraction from 0 to 1 and clamps what lies outside: 0.5 gives 128, 1.2 would be
// 306 and gives 255, and -0.1 gives 0. Without the clamp the cast to a byte could not hold such
// values.
uint8_t ToByte(double value) {
    const double scaled = std::floor(value * 255.0 + 0.5);
    return static_cast<uint8_t>(scaled < 0.0 ? 0.0 : scaled > 255.0 ? 255.0 : scaled);
}

// The projected position keeps its fraction of a pixel; it is narrowed to float but not rounded.
Annotation::GraphicObjectPoint ImagePoint(const vtkMatrix4x4* transform, const Vector3d& point) {
    const Vector2d projected = ProjectToImage(transform, point);
    return Annotation::GraphicObjectPoint(static_cast<float>(projected.x), static_cast<float>(projected.y), 0,
                                          Annotation::GraphicObjectColor(255, 255, 255, 255), 1, 1, 0);
}

// A note between two projected points, as the annotation layers draw a caption or its positioner.
Annotation::GraphicObjectNote* NewNote(const vtkMatrix4x4* transform, const Vector3d& from,
                                       const Vector3d& to, const std::string& label, int decoration,
                                       int penStyle, const Annotation::GraphicObjectColor& color) {
    // The first point is the anchor and the second the label point. The caller owns the returned
    // note until it hands it to a layer.
    return new Annotation::GraphicObjectNote(ImagePoint(transform, from), ImagePoint(transform, to), true,
                                             label, 8, decoration, std::string(),
                                             Annotation::GraphicObjectUnitPixel, color, 2, penStyle, 0);
}

} // namespace

// The result is fully opaque whatever the source colour, as only its red, green and blue are read.
Annotation::GraphicObjectColor ToAnnotationColor(const Visualization::Entities::Color& color) {
    double rgb[3] = {0.0, 0.0, 0.0};
    color.GetRGB(rgb);
    return Annotation::GraphicObjectColor(ToByte(rgb[0]), ToByte(rgb[1]), ToByte(rgb[2]), 255);
}

// Gives a grid that can be drawn but has no ticks of its own choosing: CreateOrientedGrid replaces
// the colour and sets the tick numbers, while fonts, unit and label settings stay as they are
// here.
std::unique_ptr<Annotation::GraphicObjectGridOrient> CreateDefaultOrientedGrid() {
    auto grid = CreateDefault<Annotation::GraphicObjectGridOrient>(Annotation::GraphicObjectTypeGridOrient);
    grid->SetColor(White);
    grid->SetShowLabels(true);
    grid->SetShowSecondaryLabels(false);
    grid->SetFontFamily(0);
    grid->SetFontSize(8);
    grid->SetUnit(Annotation::GraphicObjectUnitPixel);
    grid->SetTicksPerUnit(10);
    return grid;
}

std::unique_ptr<Annotation::GraphicObjectGridOrient>
CreateOrientedGrid(const SliceGridDescription& description) {
    auto grid = CreateDefaultOrientedGrid();
    grid->SetColor(ToAnnotationColor(description.color));
    grid->SetTickStart(description.firstNumber);
    grid->SetTickCount(description.count);
    grid->SetTickLabelStep(description.labelStep);
    grid->SetTickSpacing(static_cast<float>(description.spacing));
    // The branch is a whole number: an extent of 40.5 becomes 41. PlaceGridInView later halves it,
    // so this must be set before the grid is placed.
    grid->SetTickBranch(RoundToInt(description.extent));
    return grid;
}

// Places the grid at the rounded x and y, except where the grid runs across the whole image: there
// the coordinate is replaced by half the branch length, and the value passed in is ignored. A null
// grid is left alone.
void PlaceGridInView(Annotation::GraphicObjectGridOrient* grid, double x, double y,
                     const VisuViewInfo& slicedView, const VisuViewInfo& gridView) {
    if (grid == nullptr)
        return;
    const int layout = slicedView.GetLayoutType();
    const bool alongCurve = layout == LayoutType::LYT_PANORAMIC || layout == LayoutType::LYT_SEGMENT;
    const bool gridAxial = gridView.GetPipelineType() == PipelineType::PL_Z;
    // Whole-number division: a branch of 41 gives 20.
    const int halfBranch = grid->GetTickBranch() / 2;
    // Axial positions on a panoramic or segment layout fix x at half the branch; y may still come
    // from the caller.
    grid->SetX(alongCurve && gridAxial ? halfBranch : RoundToInt(x));
    const bool pathOnPanoramic = slicedView.GetPipelineType() == PipelineType::PL_PATH &&
                                 gridView.GetPipelineType() == PipelineType::PL_PANO;
    // On a segment layout y is fixed only when neither view is axial. With an axial grid view x is
    // fixed instead, so on that layout the two replacements exclude each other.
    const bool segmentAcross =
        layout == LayoutType::LYT_SEGMENT && slicedView.GetPipelineType() != PipelineType::PL_Z && !gridAxial;
    // For example, with a branch of 41 and y = 130.6 the grid lies at 20 in these two cases and at
    // 131 in all others.
    grid->SetY(pathOnPanoramic || segmentAcross ? halfBranch : RoundToInt(y));
}

void AddGridCopies(Annotation::GraphicObjectContainerSorted& layer,
                   const std::vector<Annotation::GraphicObjectGridOrient>& grids) {
    for (const Annotation::GraphicObjectGridOrient& grid : grids) {
        // The layer gets its own copies, so the caller's grids stay untouched and may be destroyed
        // afterwards.
        auto copy = std::make_unique<Annotation::GraphicObjectGridOrient>(grid);
        // The copy would otherwise still be linked to the parent and child of the grid it came
        // from, which are not the ones in this layer.
        copy->SetParent(nullptr);
        copy->SetChild(nullptr);
        // When the layer refuses the copy, the unique pointer keeps it and frees it at the end of
        // the turn.
        if (layer.Add(copy.get()))
            copy.release();
    }
}

void AddSliceNumberText(const SlicingInfo& info, Annotation::GraphicObjectContainerSorted& layer) {
    auto text = CreateDefault<Annotation::GraphicObjectText>(Annotation::GraphicObjectTypeText);
    text->SetValue(std::to_string(info.GetLabel()));
    text->SetColor(White);
    // Display units, unlike the pixels used for outlines and notes, so 2 and 98 do not depend on
    // the region's size in pixels.
    text->SetUnit(Annotation::GraphicObjectUnitDisplay);
    text->SetX(2);
    text->SetY(98);
    text->SetFontSize(8);
    text->SetFontFamily(0);
    text->SetFontStyle(0);
    text->SetFontWeight(0);
    // Released only on success; a refused text is freed on return.
    if (layer.Add(text.get()))
        text.release();
}

void AddRuler(Annotation::GraphicObjectContainerSorted& layer) {
    auto ruler = CreateDefault<Annotation::GraphicObjectRuler>(Annotation::GraphicObjectTypeRuler);
    ruler->SetColor(White);
    // The ruler is given a side of the image and no coordinates or length, so no transform is
    // needed here.
    ruler->SetPlacement(Annotation::PlacementBottom);
    ruler->SetShowFirstUnitOnly(true);
    ruler->SetFontSize(8);
    if (layer.Add(ruler.get()))
        ruler.release();
}

void AddPointAnnotations(const std::vector<Vector3d>& points, Annotation::GraphicObjectContainerSorted& layer,
                         const vtkMatrix4x4* transform, const Visualization::Entities::Color& color) {
    const Annotation::GraphicObjectColor pointColor = ToAnnotationColor(color);
    for (const Vector3d& point : points) {
        // Each point becomes an object of its own, in the order given; an empty list adds nothing.
        const Vector2d at = ProjectToImage(transform, point);
        auto object = CreateDefault<Annotation::GraphicObjectPoint>(Annotation::GraphicObjectTypePoint);
        object->SetX(static_cast<float>(at.x));
        object->SetY(static_cast<float>(at.y));
        object->SetColor(pointColor);
        if (layer.Add(object.get()))
            object.release();
    }
}

// Draws each line cell of the geometry as a separate shape. The points are only read, so the
// geometry keeps its coordinates and can be transformed by the caller afterwards; the colour table
// of its cell scalars may, however, get a new range.
void AddPolyDataOutline(Annotation::GraphicObjectContainerSorted& layer, vtkPolyData* polyData,
                        const Visualization::Entities::Color& color, const vtkMatrix4x4* transform,
                        bool filled, bool crossed, double zoom, int penWidth) {
    if (polyData == nullptr || polyData->GetNumberOfPoints() == 0 || polyData->GetNumberOfCells() == 0)
        return;
    // The zoom can enlarge but not shrink: 0.5 is taken as 1.
    const double scale = zoom < 1.0 ? 1.0 : zoom;
    // Only cell scalars count here, because each shape has a single colour; colours per point are
    // ignored and the plain colour is used.
    vtkDataArray* scalars =
        polyData->GetCellData() != nullptr ? polyData->GetCellData()->GetScalars() : nullptr;
    vtkScalarsToColors* table = scalars != nullptr ? scalars->GetLookupTable() : nullptr;
    if (table != nullptr) {
        double range[2] = {0.0, 0.0};
        scalars->GetRange(range);
        // Scalars that span at least 1 are taken as indices into the table. With 256 table values
        // the range becomes 0 to 256, so scalar 5 picks entry 5 and not a colour stretched over
        // the data's own range. The change is made in the scalars' own table and outlasts this
        // call.
        if (range[1] - range[0] >= 1.0) {
            auto* lookup = vtkLookupTable::SafeDownCast(table);
            const double values = lookup != nullptr
                                      ? static_cast<double>(lookup->GetNumberOfTableValues())
                                      : static_cast<double>(table->GetNumberOfAvailableColors());
            table->SetRange(0.0, values);
        }
    }
    const Annotation::GraphicObjectColor plain = ToAnnotationColor(color);
    vtkNew<vtkIdList> cellPoints;
    for (vtkIdType cell = 0; cell < polyData->GetNumberOfCells(); ++cell) {
        const int type = polyData->GetCellType(cell);
        // Vertices, triangles and other cells are passed over, so even a filled section must
        // arrive as its border lines.
        if (type != VTK_LINE && type != VTK_POLY_LINE)
            continue;
        polyData->GetCellPoints(cell, cellPoints);
        Annotation::PointList vertices(false);
        for (vtkIdType i = 0; i < cellPoints->GetNumberOfIds(); ++i) {
            double p[3];
            polyData->GetPoint(cellPoints->GetId(i), p);
            const Vector2d at = ProjectToImage(transform, Vector3d(p[0], p[1], p[2]));
            auto vertex = CreateDefault<Annotation::GraphicObjectPoint>(Annotation::GraphicObjectTypePoint);
            // Scaling follows the projection, so it enlarges image positions from the image's
            // origin: with a zoom of 2, a point at 10.5 goes to 21.
            vertex->SetX(static_cast<float>(at.x * scale));
            vertex->SetY(static_cast<float>(at.y * scale));
            vertices.Add(vertex.release());
        }
        Annotation::GraphicObjectColor cellColor = plain;
        if (table != nullptr) {
            // The cell's index is also the index of its scalar, which holds because these are cell
            // data and no cell is removed from the count when skipped.
            const double value = scalars->GetComponent(cell, 0);
            const unsigned char* rgba = table->MapValue(value);
            // The bytes are copied at once, as MapValue returns a pointer into storage of the
            // table. The table's alpha is dropped and the line drawn opaque.
            cellColor = Annotation::GraphicObjectColor(rgba[0], rgba[1], rgba[2], 255);
        }
        std::unique_ptr<Annotation::GraphicObjectBaseMultiPoint> shape;
        if (filled)
            shape = std::make_unique<Annotation::GraphicObjectPolygon>(
                vertices, 0, 0, Annotation::GraphicObjectUnitPixel, White, 1, 1, 0, 0);
        else
            shape = std::make_unique<Annotation::GraphicObjectPolyLine>(
                vertices, 0, 0, Annotation::GraphicObjectUnitPixel, White, 1, 1, 0);
        // Replaces the white passed to either constructor, so both kinds of shape get colour, unit
        // and pen in one place.
        shape->SetColor(cellColor);
        shape->SetUnit(Annotation::GraphicObjectUnitPixel);
        shape->SetPenWidth(penWidth);
        shape->SetPenStyle(1);
        shape->SetCrossed(crossed);
        if (layer.Add(shape.get()))
            shape.release();
    }
}

// Shortens a row of evenly spaced positions along x to those within the bounds, keeping its
// direction and spacing. With bounds 0 to 100, step 30 and x from -20 to 130, the positions are
// -20, 10, 40, 70, 100 and 130, and the range becomes 10 to 100. Only x changes; empty bounds or a
// step of zero or less change nothing.
void SnapRangeToStep(double lower, double upper, double step, Vector3d& first, Vector3d& second) {
    if (upper <= lower || step <= 0.0)
        return;
    const double sign = second.x > first.x ? 1.0 : -1.0;
    // The nearest whole number of steps, plus one because both ends are positions: a length of 150
    // with step 30 is 5 steps and 6 positions.
    const int count = static_cast<int>(std::floor(std::fabs(second.x - first.x) / step + 0.5 + 1.0));
    const double start = first.x;
    bool found = false;
    double firstInside = first.x;
    double lastInside = second.x;
    for (int k = 0; k < count; ++k) {
        const double position = start + k * step * sign;
        // A position exactly on a bound is kept.
        if (position < lower || position > upper)
            continue;
        if (!found)
            firstInside = position;
        found = true;
        // Overwritten by each later hit, so the end lands on a position of the row: from 0 to 95
        // with step 30 it becomes 90.
        lastInside = position;
    }
    if (found) {
        first.x = firstInside;
        second.x = lastInside;
    }
    // Matters when no position lies inside: the ends then keep their own values up to here and are
    // pulled to the nearest bound, for example -20 and -10 both to 0.
    ClampInPlace(first.x, lower, upper);
    ClampInPlace(second.x, lower, upper);
}

void AddNoteAnnotation(Annotation::GraphicObjectContainerSorted& layer,
                       const Visualization::GraphicObjects::Note& note, const vtkMatrix4x4* transform) {
    const int shape = note.GetShape();
    // Any shape other than 0 and 1 gets no frame.
    const int decoration = shape == 0   ? Annotation::LabelDecorationRectangle
                           : shape == 1 ? Annotation::LabelDecorationEllipse
                                        : Annotation::LabelDecorationNone;
    Annotation::GraphicObjectNote* added =
        NewNote(transform, note.GetArrowPoint(), note.GetCaptionPoint(), note.GetLabel(), decoration, 1,
                ToAnnotationColor(note.GetColor()));
    // The label was given to the note when it was made; the longer text is kept apart from it, as
    // the annotation.
    added->SetAnnotation(note.GetText());
    layer.Add(added);
}

// Writes two notes for each entry, the line and its label positioner. A segment from P0 to P1
// gives an entry from P0 to P0, which is there for the caption, and one from P0 to P1. A measure
// without points writes nothing.
void AddMeasureAnnotations(Annotation::GraphicObjectContainerSorted& layer,
                           const Visualization::GraphicObjects::Measure2D& measure,
                           const vtkMatrix4x4* transform) {
    using Visualization::GraphicObjects::Measure2D;
    const std::vector<Vector3d> points = measure.GetPoints();
    if (points.empty())
        return;
    const Annotation::GraphicObjectColor color = ToAnnotationColor(measure.GetColor());
    const int variant = measure.GetVariant();
    // Gives the caption of entry i, or an empty text. A value that cannot be computed or formatted
    // costs only the caption: the exception ends here and the line is still drawn.
    const auto caption = [&](int i) -> std::string {
        try {
            // An angle has one value, shown at its second point; its other entries stay blank.
            if (variant == Measure2D::Angle)
                return i == 1 ? measure.FormatValue(measure.GetValue(0), true) : std::string();
            // A segment shows its length once, at its first point, as the view draws it.
            if (i >= measure.GetLabelCount() || (variant == Measure2D::Segment && i > 0))
                return std::string();
            const std::string value = measure.FormatValue(measure.GetValue(i), true);
            // The first value of a polyline is its total; the later ones carry no prefix.
            return variant == Measure2D::Polyline && i == 0 ? "Total " + value : value;
        } catch (const Visualization::VisuException&) {
            return std::string();
        }
    };
    const auto add = [&](int i, const Vector3d& from, const Vector3d& to) {
        // A measure's lines end in no arrow head: the view draws plain lines with their end points.
        Annotation::GraphicObjectNote* note = NewNote(transform, from, to, caption(i), 0, 1, color);
        // The caption at the first point (a segment's length, a polyline's total) lies, as the view puts
        // it, on the side of the point away from the second one, across and up or down: left of a measure
        // that runs to the right, else right of it; below one that rises, above one that falls. Paper
        // and thumbnails lay a label beyond its note's label point, away from the anchor: a caption note
        // of one point had them all left of it whichever way the measure ran, and two measures drawn
        // leftwards put their values over each other. The sides are taken in the image's pixels, which a
        // turn of the picture's rows turns with the line; a line within half a pixel of level keeps the
        // label point on its row, which every turn keeps (a capture's view and the review count the rows
        // the other way, and write a level line's value on either side of it).
        if (i == 0 && points.size() >= 2 && !note->GetLabel().empty()) {
            // For a at (10, 20) and b at (50, 30) the line runs right and rises by 10, so the
            // label point goes to (9, 19), one pixel away on each axis. Only the direction counts,
            // not the distance.
            const Vector2d a = ProjectToImage(transform, points[0]);
            const Vector2d b = ProjectToImage(transform, points[1]);
            const double x = a.x + (b.x - a.x > 0.0 ? -1.0 : 1.0);
            const double rise = b.y - a.y;
            const double y = a.y + (rise > 0.5 ? -1.0 : rise < -0.5 ? 1.0 : 0.0);
            note->SetLabelPoint(Annotation::GraphicObjectPoint(static_cast<float>(x), static_cast<float>(y), 0,
                                                               Annotation::GraphicObjectColor(255, 255, 255, 255), 1, 1, 0));
        }
        note->SetType(Annotation::GraphicObjectTypeNote);
        // In the measure's colour, as the view writes it (the drawing lays a frameless label on a dark
        // ground of its own): a white value was lost over bright anatomy.
        note->SetLabelColor(color);
        note->SetShowArrow(false);
        // A label the user dragged elsewhere prints there, joined by its dashed leader from the line as
        // the view draws it; the line keeps no label of its own. It had printed at the line's start.
        Vector3d leaderFrom = from, leaderTo = to;
        std::string leaderLabel;
        try {
            // The extra entry of a polyline has an index equal to the number of points and never
            // takes a dragged label. Entries without a caption are left out too, as there is no
            // label to move.
            if (!note->GetLabel().empty() && i < static_cast<int>(points.size()) &&
                measure.HasCustomLabelPosition(i)) {
                // Both places are read before anything is changed. If either call throws, the line
                // keeps its own label and the positioner keeps the line's ends, without a label.
                const Vector2d place = measure.GetLabelPosition(i);
                const Vector2d anchor = measure.GetLabelLeaderAnchor(i);
                // These places are in the slice's plane, so z is 0 and they go through the same
                // transform as the measure's points.
                leaderFrom = Vector3d(anchor.x, anchor.y, 0.0);
                leaderTo = Vector3d(place.x, place.y, 0.0);
                // Taken over before the line's label is cleared, so the caption is written once,
                // by the positioner.
                leaderLabel = note->GetLabel();
                note->SetLabel(std::string());
            }
        } catch (const Visualization::VisuException&) {
            leaderLabel.clear();
        }
        layer.Add(note);
        // Added for every entry, directly after its line, even when there is no label to place; it
        // then follows the line itself.
        Annotation::GraphicObjectNote* positioner = NewNote(transform, leaderFrom, leaderTo, leaderLabel, 0, 2, color);
        positioner->SetType(Annotation::GraphicObjectTypeNotePositioner);
        positioner->SetLabelColor(color);
        positioner->SetShowArrow(false);
        layer.Add(positioner);
    };
    // Starting with the first point makes entry 0 a line of no length, so that entry i always ends
    // at point i and carries caption i.
    Vector3d previous = points.front();
    for (std::size_t i = 0; i < points.size(); ++i) {
        add(static_cast<int>(i), previous, points[i]);
        previous = points[i];
    }
    // A polyline can have one value more than it has points, with the total in first place. For
    // P0, P1, P2 this is entry 3, drawn from P2 back to P1; its caption is blank unless the
    // measure has more than 3 labels.
    if (variant == Measure2D::Polyline && points.size() >= 2)
        add(static_cast<int>(points.size()), points.back(), points[points.size() - 2]);
}

} // namespace Slicing
