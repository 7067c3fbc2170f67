/*
 * Draws one line across a 2D view, with its end markers, rotation handles, shifted slab lines and
 * translucent bands, and turns mouse input on it into signals. The setters for geometry and
 * visibility store a value and mark the manipulator modified; DoUpdate then derives the two line
 * ends p1 and p2 and rewrites the geometry, positions and visibility of the actors from them. A
 * button press picks an actor and keeps its part number in activePart, pointer moves emit Moved or
 * Rotated for that part, and EndGrab closes the gesture. Moved and Rotated also start the
 * interaction that EndGrab or a middle release ends.
 */
#include "Visualization/Layouts/SlicerManipulator2DPlane.h"

#include "VisuCore/Entities/Primitives.h"
#include "VisuCore/Events/InputEventDispatcher.h"
#include "VisuCore/Geometry/GeometryUtils.h"

#include <vtkActor2D.h>
#include <vtkCellArray.h>
#include <vtkCoordinate.h>
#include <vtkFloatArray.h>
#include <vtkGlyph2D.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper2D.h>
#include <vtkProperty2D.h>
#include <vtkQuad.h>
#include <vtkRenderer.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

using Visualization::Core::InputEventDispatcher;

// Lengths of the direction and the normal below this count as no vector, which keeps DoUpdate from
// dividing by zero.
constexpr double Tiny = 2.220446049250313e-16;
// In pixels. It is both the length of the ticks and the shift of the handle and slab marker
// glyphs, so a rotation handle sits at the inner tip of its tick.
constexpr double TickLength = 18.0;
// In pixels along the line, measured inward from each line end; the size across the line is
// bandWidth.
constexpr double BandLength = 12.0;

// A marker of the shape centred at (cx, 0, 0); empty when the shape has no code.
vtkSmartPointer<vtkPolyData> Marker(int shape, double cx, double scale) {
    // The shift is baked into the glyph's own points. vtkGlyph2D turns the source by the vector of
    // the point it stands on, so a glyph built with cx = 18 lands 18 pixels from that point along
    // its vector, whatever the line's angle.
    auto marker = vtkSmartPointer<vtkPolyData>::New();
    if (Visualization::Entities::CreatePrimitive(marker, shape, scale) && cx != 0.0 && marker->GetPoints() != nullptr) {
        vtkPoints* points = marker->GetPoints();
        for (vtkIdType i = 0; i < points->GetNumberOfPoints(); ++i) {
            double p[3];
            points->GetPoint(i, p);
            points->SetPoint(i, p[0] + cx, p[1], p[2]);
        }
    }
    return marker;
}

// Two points with one vector each and the line between them.
vtkSmartPointer<vtkPolyData> TwoPointLine() {
    // Points and vectors are allocated once with zeros, so that SetLine can overwrite them in
    // place and the glyph filters keep the same input object.
    auto line = vtkSmartPointer<vtkPolyData>::New();
    auto points = vtkSmartPointer<vtkPoints>::New();
    points->SetNumberOfPoints(2);
    points->SetPoint(0, 0.0, 0.0, 0.0);
    points->SetPoint(1, 0.0, 0.0, 0.0);
    auto cells = vtkSmartPointer<vtkCellArray>::New();
    const vtkIdType ids[2] = {0, 1};
    cells->InsertNextCell(2, ids);
    line->SetPoints(points);
    line->SetLines(cells);
    auto vectors = vtkSmartPointer<vtkFloatArray>::New();
    vectors->SetNumberOfComponents(3);
    vectors->SetNumberOfTuples(2);
    vectors->FillValue(0.0f);
    // As the active vectors of the point data they give vtkGlyph2D the direction of each glyph.
    line->GetPointData()->SetVectors(vectors);
    return line;
}

// The vectors v1 and v2 decide which way the glyphs at p1 and p2 face, and where they land when
// their source is shifted.
void SetLine(vtkPolyData* line, const Vector2d& p1, const Vector2d& p2, const Vector2d& v1, const Vector2d& v2) {
    line->GetPoints()->SetPoint(0, p1.x, p1.y, 0.0);
    line->GetPoints()->SetPoint(1, p2.x, p2.y, 0.0);
    // SetPoint does not raise the modification time, so without the Modified calls here the glyph
    // filters would keep their previous output.
    line->GetPoints()->Modified();
    vtkDataArray* vectors = line->GetPointData()->GetVectors();
    vectors->SetTuple3(0, v1.x, v1.y, 0.0);
    vectors->SetTuple3(1, v2.x, v2.y, 0.0);
    vectors->Modified();
    line->Modified();
}

// The pieces of the segments that a 16-bit line stipple draws, one pixel a bit from the low bit on, as the
// rendering toolkit's older OpenGL drew them (its current one draws every line solid).
vtkSmartPointer<vtkPolyData> Stippled(const std::vector<std::pair<Vector2d, Vector2d>>& segments, int pattern) {
    // Each segment restarts the pattern at its first point. With 0x00FF (8 pixels on, 8 off) a
    // segment of 18 pixels gives the dashes 0 to 8 and 16 to 18.
    auto points = vtkSmartPointer<vtkPoints>::New();
    auto lines = vtkSmartPointer<vtkCellArray>::New();
    const auto add = [&](const Vector2d& a, const Vector2d& b) {
        const vtkIdType ids[2] = {points->InsertNextPoint(a.x, a.y, 0.0), points->InsertNextPoint(b.x, b.y, 0.0)};
        lines->InsertNextCell(2, ids);
    };
    for (const auto& [from, to] : segments) {
        const double length = Norm(to - from);
        // A solid pattern needs no cutting, and a segment of no length must not reach the division
        // below; both are added whole.
        if ((pattern & 0xFFFF) == 0xFFFF || length <= 0.0) {
            add(from, to);
            continue;
        }
        const Vector2d step = (to - from) / length;
        // A negative value means that no dash is open; pixel numbers start at 0, so the two cannot
        // be confused.
        double dashStart = -1.0;
        // The loop runs up to the rounded-up length, where `on` is forced to false, so a dash
        // still open at the end of the segment is closed and added.
        for (int pixel = 0; pixel <= static_cast<int>(std::ceil(length)); ++pixel) {
            const bool on = pixel < length && ((pattern >> (pixel % 16)) & 1) != 0;
            if (on && dashStart < 0.0) {
                dashStart = pixel;
            } else if (!on && dashStart >= 0.0) {
                // The minimum keeps the last dash within the segment: for a length of 17.5 the
                // dash opened at 16 is closed at pixel 18 but ends at 17.5.
                add(from + dashStart * step, from + std::min<double>(pixel, length) * step);
                dashStart = -1.0;
            }
        }
    }
    auto data = vtkSmartPointer<vtkPolyData>::New();
    data->SetPoints(points);
    data->SetLines(lines);
    return data;
}

vtkSmartPointer<vtkActor2D> ActorOf(vtkAlgorithmOutput* output, bool pickable) {
    auto mapper = vtkSmartPointer<vtkPolyDataMapper2D>::New();
    // A connection rather than a data object: the glyph filter reruns by itself when the line
    // under it changes.
    mapper->SetInputConnection(output);
    auto actor = vtkSmartPointer<vtkActor2D>::New();
    actor->SetMapper(mapper);
    actor->SetPickable(pickable ? 1 : 0);
    return actor;
}

// A translucent quad at one end of the line. The member initialisers create the objects before the
// constructor body wires them together; DoUpdate later moves the four points and marks them
// modified.
struct Band {
    Band() {
        points->SetNumberOfPoints(4);
        for (vtkIdType i = 0; i < 4; ++i) {
            points->SetPoint(i, 0.0, 0.0, 0.0);
            quad->GetPointIds()->SetId(i, i);
        }
        auto cells = vtkSmartPointer<vtkCellArray>::New();
        cells->InsertNextCell(quad);
        data->SetPoints(points);
        data->SetPolys(cells);
        mapper->SetInputData(data);
        actor->SetMapper(mapper);
        actor->SetPickable(0);
        actor->GetProperty()->SetOpacity(0.2);
    }
    vtkSmartPointer<vtkPoints> points = vtkSmartPointer<vtkPoints>::New();
    vtkSmartPointer<vtkQuad> quad = vtkSmartPointer<vtkQuad>::New();
    vtkSmartPointer<vtkPolyData> data = vtkSmartPointer<vtkPolyData>::New();
    vtkSmartPointer<vtkPolyDataMapper2D> mapper = vtkSmartPointer<vtkPolyDataMapper2D>::New();
    vtkSmartPointer<vtkActor2D> actor = vtkSmartPointer<vtkActor2D>::New();
};

} // namespace

// Holds the values given by the setters, the running grab and the VTK objects that DoUpdate fills.
// The part numbers from PickPart are those stored in activePart, and differ from the numbers of
// the Part enumeration.
class SlicerManipulator2DPlane::Pimpl : public SlicerManipulator2DPimpl {
public:
    explicit Pimpl(int index) : SlicerManipulator2DPimpl(index) {}

    void CollectProps(std::vector<vtkProp*>& props) override {
        props = {lineActor, markerActor, handleActor, slabActors[0], slabActors[1], slabMarkerActor,
                 bands[0].actor, bands[1].actor};
    }
    // The end markers give 0 and the rotation handles 1. The line, the slab actors and the bands
    // are made unpickable, so they cannot start a grab.
    int PickPart(vtkProp* prop) override {
        if (prop == nullptr)
            return -1;
        if (prop == markerActor.Get())
            return 0;
        if (prop == handleActor.Get())
            return 1;
        return -1;
    }

    // Is -1 while nothing is held; set by OnButtonDown and reset as the last step of EndGrab.
    int activePart = -1;
    // Recomputed by DoUpdate for an oblique line; for the other kinds it keeps its last value and
    // OnPointerMove does not read it.
    int cursorShape = 0;
    bool shown = true;
    // One bit for each part, all set at the start. A part is drawn when both its bit and `shown`
    // are set.
    unsigned partMask = 0xFFFFFFFFu;
    int orientationKind = Vertical;
    double bandWidth = 0.0;
    double slabOffset = 0.0;
    Visualization::Entities::Color color;
    Vector2d origin;
    Vector2d direction;
    Vector2d normal;
    bool clipToViewport = true;
    bool rightButtonEnabled = false;
    bool rightButtonDrag = false;

    bool fullLine = false;
    // The pattern from which DoUpdate cuts the dashes as real geometry.
    int stipple = 0xFFFF;
    // The line with its end vectors, what both glyph sets stand on; the line actor draws it, or ticks at
    // its ends, through its stipple, and the slab lines draw the same in short dashes.
    vtkSmartPointer<vtkPolyData> line = TwoPointLine();
    vtkSmartPointer<vtkPolyDataMapper2D> lineMapper = vtkSmartPointer<vtkPolyDataMapper2D>::New();
    vtkSmartPointer<vtkPolyDataMapper2D> slabMapper = vtkSmartPointer<vtkPolyDataMapper2D>::New();
    vtkSmartPointer<vtkActor2D> lineActor = vtkSmartPointer<vtkActor2D>::New();
    vtkSmartPointer<vtkGlyph2D> markers = vtkSmartPointer<vtkGlyph2D>::New();
    vtkSmartPointer<vtkActor2D> markerActor;
    vtkSmartPointer<vtkGlyph2D> handles = vtkSmartPointer<vtkGlyph2D>::New();
    vtkSmartPointer<vtkActor2D> handleActor;
    vtkSmartPointer<vtkActor2D> slabActors[2] = {vtkSmartPointer<vtkActor2D>::New(), vtkSmartPointer<vtkActor2D>::New()};
    // Has the same two points as `line`, but both vectors point along +d. At p2 the shifted marker
    // therefore lies inward and at p1 outward: with d = (1, 0) and p1 at x = 400, the marker of p1
    // is centred at x = 418.
    vtkSmartPointer<vtkPolyData> slabMarkerLine = TwoPointLine();
    vtkSmartPointer<vtkGlyph2D> slabMarkers = vtkSmartPointer<vtkGlyph2D>::New();
    vtkSmartPointer<vtkActor2D> slabMarkerActor;
    Band bands[2];
};

SlicerManipulator2DPlane::SlicerManipulator2DPlane(int index, int markerShape, double markerScale)
    : SlicerManipulator2D(new Pimpl(index)) {
    Pimpl& p = P();
    // Empty geometry gives the mappers an input until the first DoUpdate replaces it.
    p.lineMapper->SetInputData(Stippled({}, 0xFFFF));
    p.slabMapper->SetInputData(Stippled({}, 0xFFFF));
    p.lineActor->SetMapper(p.lineMapper);
    p.lineActor->SetPickable(0);

    p.markers->SetSourceData(Marker(markerShape, 0.0, markerScale));
    p.markers->SetInputData(p.line);
    // Keeps the glyphs at the size of their source instead of scaling them by the data of the
    // points.
    p.markers->SetScaleModeToDataScalingOff();
    p.markers->SetIndexModeToOff();
    p.markerActor = ActorOf(p.markers->GetOutputPort(), true);

    p.handles->SetSourceData(Marker(1, TickLength, 8.0));
    p.handles->SetInputData(p.line);
    p.handles->SetScaleModeToDataScalingOff();
    p.handles->SetIndexModeToOff();
    p.handleActor = ActorOf(p.handles->GetOutputPort(), true);

    // The slab lines show what the line shows, moved to either side of it.
    for (vtkActor2D* slab : p.slabActors) {
        // Both slab actors share one mapper and differ by their position, so DoUpdate builds their
        // dashes once.
        slab->SetMapper(p.slabMapper);
        slab->SetPickable(0);
        slab->GetProperty()->SetLineStipplePattern(0x00FF);
        // Makes the slab position an offset from the line actor's position, which is why DoUpdate
        // can pass plain shifts to SetPosition.
        slab->GetPositionCoordinate()->SetReferenceCoordinate(p.lineActor->GetPositionCoordinate());
    }
    p.slabMarkers->SetSourceData(Marker(9, TickLength, 8.0));
    p.slabMarkers->SetInputData(p.slabMarkerLine);
    p.slabMarkers->SetIndexModeToOff();
    p.slabMarkerActor = ActorOf(p.slabMarkers->GetOutputPort(), false);
    p.slabMarkerActor->GetPositionCoordinate()->SetReferenceCoordinate(p.lineActor->GetPositionCoordinate());

    SetColor(Visualization::Entities::Color(1.0, 1.0, 1.0));
    SetFullLine(false);
    // Reporting a move or a turn opens the interaction by itself; the matching EndInteraction is
    // in EndGrab, or in OnButtonUp for a middle click.
    Moved.Connect(this, &Manipulator2D::StartInteraction);
    Rotated.Connect(this, &Manipulator2D::StartInteraction);
    Modified();
}

SlicerManipulator2DPlane::~SlicerManipulator2DPlane() = default;

SlicerManipulator2DPlane::Pimpl& SlicerManipulator2DPlane::P() const {
    // Valid because the constructor hands the base class an object of this very type.
    return static_cast<Pimpl&>(GetSlicerPimpl());
}

void SlicerManipulator2DPlane::SetOrigin(const Vector2d& origin) {
    Pimpl& p = P();
    // Setting the same point again asks for no new update, so an owner may feed the value back
    // after every event.
    if (origin.x == p.origin.x && origin.y == p.origin.y)
        return;
    p.origin = origin;
    Modified();
}

Vector2d SlicerManipulator2DPlane::GetOrigin() const {
    return P().origin;
}

void SlicerManipulator2DPlane::SetDirection(const Vector2d& direction) {
    Pimpl& p = P();
    if (direction.x == p.direction.x && direction.y == p.direction.y)
        return;
    // Stored with its length, which matters when clipping is off: the line then ends at origin +
    // direction.
    p.direction = direction;
    Modified();
}

Vector2d SlicerManipulator2DPlane::GetDirection() const {
    return P().direction;
}

void SlicerManipulator2DPlane::SetNormal(const Vector2d& normal) {
    Pimpl& p = P();
    if (normal.x == p.normal.x && normal.y == p.normal.y)
        return;
    // Need not be of unit length; DoUpdate normalises it and uses it to choose a side.
    p.normal = normal;
    Modified();
}

Vector2d SlicerManipulator2DPlane::GetNormal() const {
    return P().normal;
}

void SlicerManipulator2DPlane::SetBandWidth(double width) {
    if (width == P().bandWidth)
        return;
    P().bandWidth = width;
    Modified();
}

double SlicerManipulator2DPlane::GetBandWidth() const {
    return P().bandWidth;
}

void SlicerManipulator2DPlane::SetSlabOffset(double offset) {
    if (offset == P().slabOffset)
        return;
    P().slabOffset = offset;
    Modified();
}

double SlicerManipulator2DPlane::GetSlabOffset() const {
    return P().slabOffset;
}

void SlicerManipulator2DPlane::SetClipToViewport(bool clip) {
    if (clip == P().clipToViewport)
        return;
    P().clipToViewport = clip;
    Modified();
}

bool SlicerManipulator2DPlane::IsClipToViewport() const {
    return P().clipToViewport;
}

void SlicerManipulator2DPlane::SetRightButtonEnabled(bool enabled) {
    // Concerns input handling alone, so no update is requested.
    P().rightButtonEnabled = enabled;
}

bool SlicerManipulator2DPlane::IsRightButtonDrag() const {
    return P().rightButtonDrag;
}

void SlicerManipulator2DPlane::SetOrientationKind(int kind) {
    // Requests no update: OnPointerMove reads the kind directly, and the cursor for an oblique
    // line is worked out in DoUpdate.
    P().orientationKind = kind;
}

int SlicerManipulator2DPlane::GetOrientationKind() const {
    return P().orientationKind;
}

int SlicerManipulator2DPlane::GetCursorShapeForDrag() const {
    return P().cursorShape;
}

void SlicerManipulator2DPlane::SetPartShown(int part, bool shown) {
    // Shifting a 32-bit value by a negative amount or by 32 and more is undefined, hence the range
    // check. Hiding part 3 clears the bit 8 and turns 0xFFFFFFFF into 0xFFFFFFF7.
    if (part < 0 || part > 31)
        return;
    const unsigned bit = 1u << part;
    const unsigned mask = shown ? (P().partMask | bit) : (P().partMask & ~bit);
    if (mask == P().partMask)
        return;
    P().partMask = mask;
    Modified();
}

bool SlicerManipulator2DPlane::IsPartShown(int part) const {
    // Answers from the mask alone, so a part can count as shown while the whole manipulator is
    // hidden.
    return part >= 0 && part <= 31 && (P().partMask & (1u << part)) != 0;
}

void SlicerManipulator2DPlane::SetColor(const Visualization::Entities::Color& color) {
    Pimpl& p = P();
    if (color == p.color)
        return;
    p.color = color;
    double rgb[3];
    color.GetRGB(rgb);
    for (vtkActor2D* actor : {p.markerActor.Get(), p.lineActor.Get(), p.handleActor.Get(), p.bands[0].actor.Get(),
                              p.bands[1].actor.Get()})
        actor->GetProperty()->SetColor(rgb);
    for (vtkActor2D* actor : {p.slabActors[0].Get(), p.slabActors[1].Get(), p.slabMarkerActor.Get()})
        actor->GetProperty()->SetColor(0.7 * rgb[0], 0.7 * rgb[1], 0.7 * rgb[2]);
    p.handleActor->GetProperty()->SetOpacity(0.5);
    // The colours are already on the actors and no geometry depends on them, so this does not go
    // through Modified and DoUpdate.
    RenderModified();
}

Visualization::Entities::Color SlicerManipulator2DPlane::GetColor() const {
    return P().color;
}

void SlicerManipulator2DPlane::SetLineStipple(int pattern) {
    P().lineActor->GetProperty()->SetLineStipplePattern(pattern & 0xFFFF);
    if ((pattern & 0xFFFF) == P().stipple)
        return;
    P().stipple = pattern & 0xFFFF;
    Modified();
}

void SlicerManipulator2DPlane::SetVisible(bool visible) {
    if (visible == P().shown)
        return;
    P().shown = visible;
    Modified();
}

bool SlicerManipulator2DPlane::IsVisible() const {
    return P().shown;
}

void SlicerManipulator2DPlane::SetFullLine(bool full) {
    if (full == P().fullLine)
        return;
    P().fullLine = full;
    Modified();
}

bool SlicerManipulator2DPlane::IsFullLine() const {
    return P().fullLine;
}

int SlicerManipulator2DPlane::GetActivePart() const {
    const int part = P().activePart;
    return part == 0 || part == 1 ? part : -1;
}

void SlicerManipulator2DPlane::DoUpdate() {
    Pimpl& p = P();
    const double length = std::hypot(p.direction.x, p.direction.y);
    // Written as a negated comparison so that a NaN length is caught as well. The visibilities
    // hidden here are all set again by the next update that has a direction.
    if (!(length >= Tiny)) {
        // No direction yet: there is no line to draw.
        for (vtkActor2D* actor : {p.lineActor.Get(), p.markerActor.Get(), p.handleActor.Get(), p.slabActors[0].Get(),
                                  p.slabActors[1].Get(), p.slabMarkerActor.Get(), p.bands[0].actor.Get(),
                                  p.bands[1].actor.Get()})
            actor->SetVisibility(0);
        return;
    }
    const Vector2d d = p.direction / length;

    if (p.orientationKind == Oblique) {
        // About 0.94: a line within about 0.349 radians of an axis takes that axis's cursor,
        // otherwise the signs of d choose. So (0.95, 0.31) gives 6, (0.6, 0.8) gives 3 and (0.6,
        // -0.8) gives 4.
        const double c = std::cos(0.3488888888888889);
        if (std::abs(d.x) >= c)
            p.cursorShape = 6;
        else if (std::abs(d.y) >= c)
            p.cursorShape = 7;
        else if (d.x >= 0.0)
            p.cursorShape = d.y >= 0.0 ? 3 : 4;
        else
            p.cursorShape = d.y >= 0.0 ? 2 : 5;
    }

    // p1 is the end on the +d side and p2 the one on the -d side. The ticks, glyph vectors and
    // bands below rely on this order.
    Vector2d p1 = p.origin, p2 = p.origin;
    if (p.clipToViewport) {
        const double width = p.viewport[2], height = p.viewport[3];
        // An origin outside the viewport finds no edge crossed outwards within its ends: then the
        // edges' lines count.
        if (!Visualization::IntersectRayRectangle(width, height, p.origin, d, p1, false))
            Visualization::IntersectRayRectangle(width, height, p.origin, d, p1, true);
        if (!Visualization::IntersectRayRectangle(width, height, p.origin, -d, p2, false))
            Visualization::IntersectRayRectangle(width, height, p.origin, -d, p2, true);
    } else {
        p1 = p.origin + p.direction;
    }
    // The vectors point from each end into the line, so the shifted rotation handles land inside
    // it at both ends.
    SetLine(p.line, p1, p2, -d, d);
    SetLine(p.slabMarkerLine, p1, p2, d, d);
    // A full line, or ticks reaching inward from both ends.
    std::vector<std::pair<Vector2d, Vector2d>> shown;
    if (p.fullLine)
        shown = {{p1, p2}};
    else
        shown = {{p1, p1 - TickLength * d}, {p2, p2 + TickLength * d}};
    // The same segments are cut twice, once in the line's pattern and once in the short dashes of
    // the slab lines.
    p.lineMapper->SetInputData(Stippled(shown, p.stipple));
    p.slabMapper->SetInputData(Stippled(shown, 0x00FF));

    const auto has = [&p](int part) { return p.shown && (p.partMask & (1u << part)) != 0; };
    p.lineActor->SetVisibility(has(LinePart) ? 1 : 0);
    p.markerActor->SetVisibility(has(EndMarkersPart) ? 1 : 0);
    p.handleActor->SetVisibility(has(RotationHandlesPart) ? 1 : 0);

    const double normalLength = std::hypot(p.normal.x, p.normal.y);
    if (p.slabOffset > 0.0 && has(SlabLinesPart) && normalLength >= Tiny) {
        // A perpendicular of d, flipped when it points away from the normal. With d = (1, 0), an
        // offset of 10 and the normal (0, -1), (0, 10) becomes (0, -10), so the second slab line
        // and its markers go to the normal's side.
        Vector2d o = p.slabOffset * Vector2d(-d.y, d.x);
        if (Dot(o, p.normal / normalLength) < 0.0)
            o = -o;
        p.slabActors[0]->SetPosition(-o.x, -o.y);
        p.slabActors[1]->SetPosition(o.x, o.y);
        p.slabMarkerActor->SetPosition(o.x, o.y);
        p.slabActors[0]->SetVisibility(1);
        p.slabActors[1]->SetVisibility(1);
        p.slabMarkerActor->SetVisibility(1);
    } else {
        p.slabActors[0]->SetVisibility(0);
        p.slabActors[1]->SetVisibility(0);
        p.slabMarkerActor->SetVisibility(0);
    }

    const bool bands = p.bandWidth > 0.0 && has(BandsPart);
    for (int i = 0; i < 2; ++i) {
        Band& band = p.bands[i];
        band.actor->SetVisibility(bands ? 1 : 0);
        if (!bands)
            continue;
        // The band at p2 extends along +d and the one at p1 along -d, so both reach inward.
        const double s = i == 0 ? 1.0 : -1.0;
        const Vector2d e = i == 0 ? p2 : p1;
        const Vector2d h = s * d * (p.bandWidth / 2.0);
        const Vector2d w(-h.y, h.x), w2(h.y, -h.x), a = s * d * BandLength;
        // The corners go round the quad so that its edges do not cross. With p2 = (0, 100), d =
        // (1, 0) and a width of 20 they are (0, 110), (0, 90), (12, 90) and (12, 110).
        const Vector2d corners[4] = {e + w, e + w2, e + w2 + a, e + w + a};
        for (int k = 0; k < 4; ++k)
            band.points->SetPoint(k, corners[k].x, corners[k].y, 0.0);
        band.points->Modified();
        band.data->Modified();
    }
}

bool SlicerManipulator2DPlane::OnButtonDown(int button, int x, int y) {
    Pimpl& p = P();
    switch (button) {
    case InputEventDispatcher::MiddleButton:
        // A middle press reports its position without becoming a grab: activePart stays -1 and the
        // result is false.
        if (p.activePart == -1)
            Moved.Emit(this, Vector2d(x, y));
        return false;
    case InputEventDispatcher::RightButton:
        if (!p.rightButtonEnabled)
            return false;
        p.rightButtonDrag = true;
        break;
    case InputEventDispatcher::LeftButton:
        break;
    default:
        return false;
    }
    // Another button pressed during a grab is consumed and leaves the held part unchanged.
    if (p.activePart != -1)
        return true;
    const int part = p.PickPart(PickProp(p.renderer));
    if (part == -1)
        return false;
    // Set before the signals go out, so that their receivers already read the held part from
    // GetActivePart.
    p.activePart = part;
    ActiveChanged.Emit(this, true);
    if (part == 1)
        RotationBegun.Emit(this);
    return true;
}

bool SlicerManipulator2DPlane::OnPointerMove(int x, int y) {
    Pimpl& p = P();
    if (p.activePart == 0)
        Moved.Emit(this, Vector2d(x, y));
    else if (p.activePart == 1 && Rotated.HasConnections())
        Rotated.Emit(this, Vector2d(GetPreviousX(), GetPreviousY()), Vector2d(x, y));
    // A button held without a grab belongs to some other gesture, so there is no hover picking or
    // cursor change.
    if (GetButtons() != 0 && p.activePart == -1)
        return false;
    // During a grab the held part counts instead of a new pick, so the cursor stays the same when
    // the pointer runs ahead of the marker.
    const int hovered = p.activePart != -1 ? p.activePart : p.PickPart(PickProp(p.renderer));
    if (hovered == 1) {
        SetCursorShape(8);
        return true;
    }
    if (hovered != 0)
        return false;
    switch (p.orientationKind) {
    case Vertical:
        SetCursorShape(7);
        break;
    case Horizontal:
        SetCursorShape(6);
        break;
    case Oblique:
        SetCursorShape(p.cursorShape);
        break;
    default:
        break;
    }
    return true;
}

// Call it with a part held. activePart is reset after the signals, so their receivers can still
// ask which part is being released; the constant result lets OnButtonUp return it directly.
bool SlicerManipulator2DPlane::EndGrab() {
    Pimpl& p = P();
    const int part = p.activePart;
    ActiveChanged.Emit(this, false);
    EndInteraction();
    if (part == 1)
        RotationEnded.Emit(this);
    p.activePart = -1;
    return true;
}

bool SlicerManipulator2DPlane::OnButtonUp(int button, int, int) {
    Pimpl& p = P();
    switch (button) {
    case InputEventDispatcher::LeftButton:
        return p.activePart != -1 && EndGrab();
    case InputEventDispatcher::RightButton:
        // Cleared before EndGrab emits its signals, whose receivers therefore read
        // IsRightButtonDrag as false.
        p.rightButtonDrag = false;
        return p.rightButtonEnabled && p.activePart != -1 && EndGrab();
    case InputEventDispatcher::MiddleButton:
        // A middle click reports the click position as a move, which starts an interaction: its release
        // ends it, unless a grab of the line is running.
        if (p.activePart == -1)
            EndInteraction();
        return false;
    default:
        return false;
    }
}
