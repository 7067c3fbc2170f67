/*
 * Draws a curved or straight cut in a 2D view, with its displaced copy, band and cross-section
 * lines, and turns mouse and key input into signals about dragging or creating it. DoUpdate reads
 * the manager's interaction state (1 while creating, 2 while the control handles may be shown) and
 * rebuilds the geometry from model data through ModelToScene; input takes the other way, from
 * display to model coordinates, before a signal is emitted. Creation gathers points on button
 * releases, and s_CreationOwner keeps it to one view at a time. PropsRemoved and PropsAdded
 * announce changes to the list of handles.
 */
#include "Visualization/Layouts/SlicerManipulator2DSurface.h"

#include "VisuCore/CutPlanes/CurvedSurface.h"
#include "VisuCore/CutPlanes/CutPlane.h"
#include "VisuCore/Entities/Primitives.h"
#include "VisuCore/Geometry/Tolerances.h"
#include "Visualization/Layouts/SlicerManipulator2DSurfaceManipulator.h"
#include "Visualization/Preferences/CVisuPreferences.h"

#include <vtkActor2D.h>
#include <vtkCellArray.h>
#include <vtkCoordinate.h>
#include <vtkIdList.h>
#include <vtkLineSource.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkProperty.h>
#include <vtkProperty2D.h>
#include <vtkRenderer.h>
#include <vtkTransform.h>
#include <vtkTransformFilter.h>

#include <algorithm>
#include <cmath>

using Visualization::Core::CurvedCut;
using Visualization::Core::CurvedSurface;
using Visualization::Core::CutPlane;
using Visualization::Entities::Color;

namespace {

// The manipulator running a curve or segment creation, null when none. Only compared, never followed:
// a key, which its manipulator clears when it ends the creation or is destroyed.
const void* s_CreationOwner = nullptr;

constexpr double kRadiansToDegrees = 57.29577951308232;
// Sixteen-bit stipple patterns, a set bit standing for a drawn pixel: 12 on and 4 off for the
// dashed one, no gap for the solid one, 8 on and 8 off for the range lines.
constexpr int kDashedPattern = 0x0FFF;
constexpr int kSolidPattern = 0xFFFF;
constexpr int kRangeLinePattern = 0x00FF;

// Makes one cell through all the points, in their order. No points give an empty data set rather
// than null, so the result can be passed to a mapper as it is.
vtkSmartPointer<vtkPolyData> Polyline(const std::vector<Vector3d>& points) {
    auto polyData = vtkSmartPointer<vtkPolyData>::New();
    auto vtkPointList = vtkSmartPointer<vtkPoints>::New();
    auto lines = vtkSmartPointer<vtkCellArray>::New();
    if (!points.empty()) {
        // The cell announces its size first, so exactly that many InsertCellPoint calls have to
        // follow.
        lines->InsertNextCell(static_cast<vtkIdType>(points.size()));
        for (const Vector3d& point : points)
            lines->InsertCellPoint(vtkPointList->InsertNextPoint(point.x, point.y, point.z));
    }
    polyData->SetPoints(vtkPointList);
    polyData->SetLines(lines);
    return polyData;
}

// Edges P0-P1 and P2-P3, and the two ends P0-P2 and P1-P3 when closed.
vtkSmartPointer<vtkPolyData> Outline(const Vector3d& p0, const Vector3d& p1, const Vector3d& p2, const Vector3d& p3,
                                     bool closed) {
    auto polyData = vtkSmartPointer<vtkPolyData>::New();
    auto points = vtkSmartPointer<vtkPoints>::New();
    // The points are two parallel sides, each from start to end, and not a walk round the outline:
    // P2 lies opposite P0 and P3 opposite P1.
    for (const Vector3d* point : {&p0, &p1, &p2, &p3})
        points->InsertNextPoint(point->x, point->y, point->z);
    auto lines = vtkSmartPointer<vtkCellArray>::New();
    auto addLine = [&lines](vtkIdType a, vtkIdType b) {
        const vtkIdType ids[2] = {a, b};
        lines->InsertNextCell(2, ids);
    };
    addLine(0, 1);
    addLine(2, 3);
    if (closed) {
        addLine(0, 2);
        addLine(1, 3);
    }
    polyData->SetPoints(points);
    polyData->SetLines(lines);
    return polyData;
}

vtkSmartPointer<vtkPolyData> LinePolyData(const Vector3d& a, const Vector3d& b) {
    auto source = vtkSmartPointer<vtkLineSource>::New();
    source->SetPoint1(a.x, a.y, a.z);
    source->SetPoint2(b.x, b.y, b.z);
    // The source is not connected to a mapper, so it has to be run here before its output holds
    // the line. The returned smart pointer keeps the output alive after the source is gone.
    source->Update();
    return source->GetOutput();
}

void SetColor(vtkActor* actor, const Color& color) {
    actor->GetProperty()->SetColor(color.GetRed(), color.GetGreen(), color.GetBlue());
}

void SetColor(vtkActor2D* actor, const Color& color) {
    actor->GetProperty()->SetColor(color.GetRed(), color.GetGreen(), color.GetBlue());
}

Color Scaled(const Color& color, double factor) {
    return Color(color.GetRed() * factor, color.GetGreen() * factor, color.GetBlue() * factor);
}

void SetPosition(vtkActor2D* actor, const Vector3d& point) {
    actor->GetPositionCoordinate()->SetValue(point.x, point.y, point.z);
}

void Show(vtkProp* prop, bool shown) {
    prop->SetVisibility(shown ? 1 : 0);
}

// A glyph of the given primitive, through a transform of its own, into a 2D mapper.
void FeedGlyph(MapperActor2D& pair, vtkPolyData* glyph, vtkTransform* transform) {
    // The filter holds on to the transform it is given, so a later RotateZ on that transform turns
    // the glyph without building the pipeline again.
    auto filter = vtkSmartPointer<vtkTransformFilter>::New();
    filter->SetTransform(transform);
    filter->SetInputData(glyph);
    pair.mapper->SetInputConnection(filter->GetOutputPort());
}

// A zero vector comes back as zero, so callers that add a multiple of the result stay at their
// starting point instead of dividing by zero.
Vector3d UnitOrZero(const Vector3d& v) {
    const double length = Norm(v);
    return length > 0.0 ? v / length : Vector3d();
}

} // namespace

// ---------------------------------------------------------------------------------------------------

SlicerManipulator2DSurface::Manager::Manager() = default;

SlicerManipulator2DSurface::Manager::~Manager() = default;

// By default there are no explicit bounds, and the update methods then build the band from
// GetBandSliceCount.
bool SlicerManipulator2DSurface::Manager::GetBandBounds(double&, double&) {
    return false;
}

// With this default UpdateCrossSection places the range lines by the count and spacing of
// GetSliceRange.
bool SlicerManipulator2DSurface::Manager::GetSliceBounds(double&, double&) {
    return false;
}

// Leaves the argument untouched; UpdateCrossSection starts it at 0, which then stays the angle.
bool SlicerManipulator2DSurface::Manager::GetSliceAngle(double&) {
    return false;
}

// ---------------------------------------------------------------------------------------------------

SlicerManipulator2DSurfaceManipulator::SlicerManipulator2DSurfaceManipulator(
    int index, SlicerManipulator2DSurface::Manager* managerValue, int modeValue)
    : SlicerManipulator2DPimpl(index), manager(managerValue), mode(modeValue),
      rangeMarkerTransform(vtkSmartPointer<vtkTransform>::New()),
      bandMarkerTransform(vtkSmartPointer<vtkTransform>::New()),
      widthHandleTransforms{vtkSmartPointer<vtkTransform>::New(), vtkSmartPointer<vtkTransform>::New()},
      handleGlyph(vtkSmartPointer<vtkPolyData>::New()), rubberBandSource(vtkSmartPointer<vtkLineSource>::New()),
      handleColor(1.0, 1.0, 1.0) {
    // These three stand for no part that can be dragged, so a pick passes them by.
    slabRectangle.actor->SetPickable(0);
    rangeMarker.actor->SetPickable(0);
    bandMarker.actor->SetPickable(0);
}

SlicerManipulator2DSurfaceManipulator::~SlicerManipulator2DSurfaceManipulator() = default;

// Lists the actors that exist for the whole life of the manipulator. The control handles, whose
// number changes, are listed by CollectDetachableProps instead.
void SlicerManipulator2DSurfaceManipulator::CollectProps(std::vector<vtkProp*>& props) {
    props.clear();
    props.push_back(rangeLines[0].actor);
    props.push_back(rangeLines[1].actor);
    props.push_back(curveLine.actor);
    props.push_back(displacedCurve.actor);
    props.push_back(bandOutline.actor);
    props.push_back(bandMarker.actor);
    props.push_back(crossSectionLine.actor);
    props.push_back(slabRectangle.actor);
    props.push_back(widthHandles[0].actor);
    props.push_back(widthHandles[1].actor);
    props.push_back(rangeMarker.actor);
    props.push_back(rubberBand.actor);
}

// Appends to the list without clearing it, unlike CollectProps.
void SlicerManipulator2DSurfaceManipulator::CollectDetachableProps(std::vector<vtkProp*>& props) {
    for (const vtkSmartPointer<vtkActor2D>& handle : handles)
        props.push_back(handle);
}

// Translates the picked actor into the part a drag would move; both width handles give the same
// part, and so do all control handles. Which control point it is gets worked out from the position
// in OnButtonDown.
int SlicerManipulator2DSurfaceManipulator::PickPart(vtkProp* prop) {
    if (prop == nullptr)
        return SlicerManipulator2DSurface::NoPart;
    if (prop == curveLine.actor)
        return SlicerManipulator2DSurface::CurvePart;
    if (prop == crossSectionLine.actor)
        return SlicerManipulator2DSurface::CrossSectionPart;
    if (prop == widthHandles[0].actor || prop == widthHandles[1].actor)
        return SlicerManipulator2DSurface::WidthHandlePart;
    for (const vtkSmartPointer<vtkActor2D>& handle : handles)
        if (prop == handle)
            return SlicerManipulator2DSurface::ControlPointPart;
    return SlicerManipulator2DSurface::NoPart;
}

void SlicerManipulator2DSurfaceManipulator::SetCurveColor(const Color& color, double offset) {
    SetColor(displacedCurve.actor, color);
    // With a displacement of at least one whole unit the base curve and its handles turn white and
    // the displaced copy carries the colour: 0.4 truncates to 0 and keeps the colour, 1.5 gives
    // white. The result is stored because handles made later in the update need it too.
    handleColor = std::trunc(offset) != 0.0 ? Color(1.0, 1.0, 1.0) : color;
    SetColor(curveLine.actor, handleColor);
    for (const vtkSmartPointer<vtkActor2D>& handle : handles)
        SetColor(handle, handleColor);
    SetColor(bandMarker.actor, Scaled(color, 0.7));
}

// ---------------------------------------------------------------------------------------------------

SlicerManipulator2DSurface::SlicerManipulator2DSurface(int index, Manager* manager, int mode, double handleSize)
    : SlicerManipulator2D(new SlicerManipulator2DSurfaceManipulator(index, manager, mode)) {
    SlicerManipulator2DSurfaceManipulator* pimpl = GetPimpl();
    // The handles enter and leave the view through these two signals, which UpdateCurve and
    // UpdateSegment emit when the list changes.
    PropsAdded.Connect(this, &SlicerManipulator2D::AttachProps);
    PropsRemoved.Connect(this, &SlicerManipulator2D::DetachProps);

    // Without a manager nothing is connected, and DoUpdate and the input methods return early.
    if (manager != nullptr) {
        manager->Changed.Connect(this, &VisuUtils::Updatable::Modified);
        // Curve and segment modes listen to different sources, the curved surface or the segment's
        // plane, while the slice plane and the preferences matter to both.
        if (mode == CurveMode) {
            if (CurvedSurface* surface = manager->GetCurvedSurface()) {
                surface->CurveChanged.Connect(this, &VisuUtils::Updatable::Modified);
                surface->OffsetChanged.Connect(this, &VisuUtils::Updatable::Modified);
                surface->ColorChanged.Connect(this, &VisuUtils::Updatable::Modified);
                surface->ExtentChanged.Connect(this, &VisuUtils::Updatable::Modified);
                surface->ElevationChanged.Connect(this, &VisuUtils::Updatable::Modified);
            }
        } else if (mode == SegmentMode) {
            if (CutPlane* segmentPlane = manager->GetSegmentPlane()) {
                segmentPlane->Changed.Connect(this, &VisuUtils::Updatable::Modified);
                segmentPlane->ColorChanged.Connect(this, &VisuUtils::Updatable::Modified);
            }
        }
        if (CutPlane* slicePlane = manager->GetSlicePlane()) {
            slicePlane->Changed.Connect(this, &VisuUtils::Updatable::Modified);
            slicePlane->ColorChanged.Connect(this, &VisuUtils::Updatable::Modified);
        }
        // What the user may change in the preferences that changes this drawing: whether the slicer
        // manipulators are shown, the orientation of 2D views (it moves the scene), the arch colour.
        CVisuPreferences& preferences = CVisuPreferences::Instance();
        preferences.DecorationMaskChanged.Connect(this, &VisuUtils::Updatable::Modified);
        preferences.LeftToRightChanged.Connect(this, &VisuUtils::Updatable::Modified);
        preferences.HeadToFeetChanged.Connect(this, &VisuUtils::Updatable::Modified);
        preferences.GetColors()
            .GetClassSignals()
            ->ColorChanged(VisuPreferencesColor::Panoramic)
            .Connect(this, &VisuUtils::Updatable::Modified);
    }

    // Both diamond markers share this glyph, each through its own transform, so that they can be
    // turned independently.
    auto diamond = vtkSmartPointer<vtkPolyData>::New();
    Visualization::Entities::CreatePrimitive(diamond, 9, 8.0);
    FeedGlyph(pimpl->rangeMarker, diamond, pimpl->rangeMarkerTransform);
    FeedGlyph(pimpl->bandMarker, diamond, pimpl->bandMarkerTransform);
    for (MapperActor& line : pimpl->rangeLines)
        line.actor->GetProperty()->SetLineStipplePattern(kRangeLinePattern);
    // The control handles share this single glyph; each gets its own actor and position in the
    // update.
    Visualization::Entities::CreatePrimitive(pimpl->handleGlyph, 1, handleSize);
    auto triangle = vtkSmartPointer<vtkPolyData>::New();
    Visualization::Entities::CreatePrimitive(triangle, 6, 2.0 * handleSize);
    for (int i = 0; i < 2; ++i)
        FeedGlyph(pimpl->widthHandles[i], triangle, pimpl->widthHandleTransforms[i]);
    pimpl->rubberBand.mapper->SetInputConnection(pimpl->rubberBandSource->GetOutputPort());

    // A reported drag step opens the interaction by itself; OnButtonUp closes it with
    // EndInteraction.
    ControlPointMoved.Connect(this, &Manipulator2D::StartInteraction);
    CurveTranslated.Connect(this, &Manipulator2D::StartInteraction);
    WidthChanged.Connect(this, &Manipulator2D::StartInteraction);
    PositionChanged.Connect(this, &Manipulator2D::StartInteraction);
    Modified();
}

SlicerManipulator2DSurface::~SlicerManipulator2DSurface() {
    // Nothing else would end the claim of a view closed during a creation, and the other views could
    // never create again.
    if (s_CreationOwner == this)
        s_CreationOwner = nullptr;
}

SlicerManipulator2DSurfaceManipulator* SlicerManipulator2DSurface::GetPimpl() const {
    // Valid because the constructor hands the base class an object of this type.
    return static_cast<SlicerManipulator2DSurfaceManipulator*>(&GetSlicerPimpl());
}

bool SlicerManipulator2DSurface::IsCreationOwned() {
    return s_CreationOwner != nullptr;
}

// False while nobody owns a creation, so any view may then begin one.
bool SlicerManipulator2DSurface::IsOtherCreationOwner() const {
    return s_CreationOwner != nullptr && s_CreationOwner != this;
}

// ---------------------------------------------------------------------------------------------------
// Visibility

namespace {

// Maps a group number to its actors: 0 the curve, 1 its displaced copy, 2 the band, 3 the
// cross-section with its handles, 4 the range lines. Other numbers do nothing.
void ShowGroup(SlicerManipulator2DSurfaceManipulator& p, int group, bool shown) {
    switch (group) {
    case 0:
        // The handles follow at the next update.
        Show(p.curveLine.actor, shown);
        break;
    case 1:
        Show(p.displacedCurve.actor, shown);
        break;
    case 2:
        Show(p.bandOutline.actor, shown);
        Show(p.bandMarker.actor, shown);
        break;
    case 3:
        Show(p.crossSectionLine.actor, shown);
        Show(p.slabRectangle.actor, shown);
        Show(p.widthHandles[0].actor, shown);
        Show(p.widthHandles[1].actor, shown);
        break;
    case 4:
        Show(p.rangeLines[0].actor, shown);
        Show(p.rangeLines[1].actor, shown);
        Show(p.rangeMarker.actor, shown);
        break;
    default:
        break;
    }
}

} // namespace

void SlicerManipulator2DSurface::SetGroupVisible(int group, bool shown) {
    // The mask has 32 bits, and a shift outside 0 to 31 would be undefined.
    if (group < 0 || group > 31)
        return;
    SlicerManipulator2DSurfaceManipulator* p = GetPimpl();
    const std::uint32_t bit = 1u << group;
    if (((p->groupMask & bit) != 0) == shown)
        return;
    p->groupMask = shown ? (p->groupMask | bit) : (p->groupMask & ~bit);
    // While the whole manipulator is hidden just the bit is recorded; SetVisible applies it when
    // the manipulator is shown again.
    if (p->visible)
        ShowGroup(*p, group, shown);
    Modified();
}

bool SlicerManipulator2DSurface::IsGroupVisible(int group) const {
    if (group < 0 || group > 31)
        return false;
    return (GetPimpl()->groupMask & (1u << group)) != 0;
}

void SlicerManipulator2DSurface::SetVisible(bool visible) {
    SlicerManipulator2DSurfaceManipulator* p = GetPimpl();
    if (p->visible == visible)
        return;
    p->visible = visible;
    // Touches just the groups whose bit is set, so a group switched off on its own stays hidden
    // when the manipulator is shown again.
    for (int group = 0; group <= 4; ++group)
        if ((p->groupMask & (1u << group)) != 0)
            ShowGroup(*p, group, visible);
    Modified();
}

bool SlicerManipulator2DSurface::IsVisible() const {
    return GetPimpl()->visible;
}

// The setting is ignored, and IsFullLine answers false whatever was passed.
void SlicerManipulator2DSurface::SetFullLine(bool) {}

bool SlicerManipulator2DSurface::IsFullLine() const {
    return false;
}

int SlicerManipulator2DSurface::GetActivePart() const {
    // Folds the dragged parts into the numbers of the base interface: 1 for the curve or one of
    // its points, 0 for the cross-section or its width, -1 for none.
    switch (GetPimpl()->draggedPart) {
    case ControlPointPart:
    case CurvePart:
        return 1;
    case WidthHandlePart:
    case CrossSectionPart:
        return 0;
    default:
        return -1;
    }
}

// ---------------------------------------------------------------------------------------------------
// Geometry

namespace {

// Where the cross-section `index` steps of `step` samples away meets the plane of the view, over the
// cross-section's width, in scene coordinates. False when the manager refuses it or it is parallel to
// the view.
bool BuildCrossSectionLine(SlicerManipulator2DSurface::Manager& manager, int index, double step, double angle,
                           vtkLineSource* source) {
    Vector3d origin, axis1, axis2, centre;
    double width = 0.0, height = 0.0;
    manager.GetSliceGeometry(index, step, angle, origin, axis1, axis2, centre, width, height);
    const CutPlane* viewPlane = manager.GetViewPlane();
    if (viewPlane == nullptr)
        return false;
    const Vector3d normal = viewPlane->GetNormal();
    // How far one step along axis2 moves along the view's normal. Near zero the cross-section runs
    // parallel to the view, there is no line where they meet, and the division below must not
    // happen.
    const double c = Dot(axis2, normal);
    if (std::fabs(c) < Visualization::Epsilon)
        return false;
    // Slides the origin along axis2 into the view's plane. With the normal (0, 0, 1), the view at
    // z = 5, the origin at z = 20 and axis2 = (0, 0, -1), c is -1 and the distance 15, so the
    // origin moves 15 along axis2 to z = 5.
    origin = origin - (Dot(origin - viewPlane->GetOrigin(), normal) / c) * axis2;
    Vector3d p1, p2;
    manager.ModelToScene(origin, p1);
    manager.ModelToScene(origin + width * axis1, p2);
    // Sets the end points without running the source; the caller has to call Update before it
    // takes the output.
    source->SetPoint1(p1.x, p1.y, p1.z);
    source->SetPoint2(p2.x, p2.y, p2.z);
    return true;
}

// A model point where the view draws it.
Vector3d Scene(SlicerManipulator2DSurface::Manager& manager, const Vector3d& model) {
    Vector3d point = model;
    // The same object is passed as input and output, so an implementation of ModelToScene has to
    // cope with both being one vector.
    manager.ModelToScene(point, point);
    return point;
}

std::vector<Vector3d> ScenePolyline(SlicerManipulator2DSurface::Manager& manager, const std::vector<Vector2d>& samples) {
    std::vector<Vector3d> points;
    points.reserve(samples.size());
    for (const Vector2d& sample : samples) {
        // Curve samples are two-dimensional and enter the model space at z = 0.
        Vector3d point(sample.x, sample.y, 0.0);
        manager.ModelToScene(point, point);
        points.push_back(point);
    }
    return points;
}

// Reads the end point set on the source rather than its output, so it works before Update as well.
Vector3d SourcePoint1(vtkLineSource* source) {
    const double* p = source->GetPoint1();
    return Vector3d(p[0], p[1], p[2]);
}

Vector3d SourcePoint2(vtkLineSource* source) {
    const double* p = source->GetPoint2();
    return Vector3d(p[0], p[1], p[2]);
}

} // namespace

void SlicerManipulator2DSurface::DoUpdate() {
    SlicerManipulator2DSurfaceManipulator* p = GetPimpl();
    // The update methods below use the manager without testing it, so this check has to come
    // first.
    if (p->manager == nullptr)
        return;
    // Interaction state 0 disables the manipulator; the methods below tell states 1 and 2 apart.
    SetEnabled(p->manager->GetInteractionState() != 0);
    UpdateCrossSection();
    if (p->mode == CurveMode)
        UpdateCurve();
    else if (p->mode == SegmentMode)
        UpdateSegment();
    UpdateRubberBand();
}

// Works out the range of slices first, then the two range lines of group 4, then the middle
// cross-section with its slab and width handles of group 3.
void SlicerManipulator2DSurface::UpdateCrossSection() {
    SlicerManipulator2DSurfaceManipulator* p = GetPimpl();
    Manager& manager = *p->manager;
    const bool creating = manager.GetInteractionState() == 1;
    bool valid = false;
    // During a creation there is no finished cut to place cross-sections on, so `valid` stays
    // false and everything here is hidden.
    if (!creating) {
        if (p->mode == SegmentMode) {
            valid = manager.IsSegmentActive();
        } else {
            const CurvedSurface* surface = manager.GetCurvedSurface();
            valid = surface != nullptr && surface->IsValid();
        }
    }
    if (!valid || !p->visible) {
        // The mappers are emptied as well as the actors hidden, so no geometry of the earlier cut
        // is left in them.
        for (MapperActor* pair : {&p->crossSectionLine, &p->slabRectangle, &p->rangeLines[0], &p->rangeLines[1]})
            pair->mapper->SetInputData(nullptr);
        for (vtkProp* prop : std::initializer_list<vtkProp*>{
                 p->rangeLines[0].actor, p->rangeLines[1].actor, p->rangeMarker.actor, p->crossSectionLine.actor,
                 p->slabRectangle.actor, p->widthHandles[0].actor, p->widthHandles[1].actor})
            Show(prop, false);
        return;
    }

    double low = 1.0, high = 1.0, angle = 0.0;
    int first = 1, last = 1;
    // With explicit bounds both indices stay 1 and the steps low and high alone separate the
    // lines. Otherwise the step is the spacing and the indices lie evenly about 0: a count of 5
    // gives -2 and 2.
    if (!manager.GetSliceBounds(low, high)) {
        int count = 0;
        double spacing = 0.0;
        manager.GetSliceRange(count, spacing);
        low = high = spacing;
        last = count / 2;
        first = -(count / 2);
    }
    manager.GetSliceAngle(angle);

    const CutPlane* slicePlane = manager.GetSlicePlane();
    const Color color = slicePlane != nullptr ? slicePlane->GetColor() : Color();
    SetColor(p->crossSectionLine.actor, color);
    SetColor(p->slabRectangle.actor, color);
    SetColor(p->widthHandles[0].actor, color);
    SetColor(p->widthHandles[1].actor, color);
    SetColor(p->rangeLines[0].actor, color);
    SetColor(p->rangeLines[1].actor, color);
    SetColor(p->rangeMarker.actor, Scaled(color, 0.7));

    if (IsGroupVisible(4)) {
        // The manager chooses which end of the range carries the marker.
        const int pick = manager.PickRangeEnd(first, last);
        int reference = 0;
        Vector3d referencePoint, referenceDirection;
        int sampleCount = 0;
        if (p->mode == CurveMode)
            sampleCount = manager.GetCurvedSurface()->GetBaseCurve().GetNumberOfSamples();
        for (int i = 0; i < 2; ++i) {
            const int index = i == 0 ? first : last;
            // The step is cut to whole samples, so a spacing of 2.7 places the lines at multiples
            // of 2.
            const double step = std::trunc(i == 0 ? low : high);
            auto source = vtkSmartPointer<vtkLineSource>::New();
            const bool built = BuildCrossSectionLine(manager, index, step, angle, source);
            if (built) {
                source->Update();
                p->rangeLines[i].mapper->SetInputData(source->GetOutput());
            }
            // When both ends have the same index, both passes come here and the second one
            // decides.
            if (index == pick) {
                reference = i;
                const Vector3d p1 = built ? SourcePoint1(source) : Vector3d();
                const Vector3d p2 = built ? SourcePoint2(source) : Vector3d();
                referenceDirection = UnitOrZero(p2 - p1);
                referencePoint = p1;
            }
            bool shown = true;
            if (p->mode == CurveMode) {
                // A curve has samples from 0 to sampleCount - 1, and a range end beyond them has
                // nothing to stand on. From origin 10, index -2 with step 6 gives -2, so that line
                // is hidden.
                const double position = manager.GetSliceOrigin() + index * step;
                shown = position >= 0.0 && position <= sampleCount - 1;
            }
            Show(p->rangeLines[i].actor, shown);
        }
        // The marker needs its own range line to be visible and the end indices to be more than 1
        // apart, so it never appears with explicit bounds, where both are 1.
        const bool markerShown = p->rangeLines[reference].actor->GetVisibility() != 0 && std::abs(first - last) > 1;
        Show(p->rangeMarker.actor, markerShown);
        // Placed 16 units of the scene from the line's first end, along the line.
        SetPosition(p->rangeMarker.actor, referencePoint + 16.0 * referenceDirection);
    } else {
        Show(p->rangeLines[0].actor, false);
        Show(p->rangeLines[1].actor, false);
        Show(p->rangeMarker.actor, false);
    }

    bool secondHandleShown = false;
    if (IsGroupVisible(3)) {
        auto source = vtkSmartPointer<vtkLineSource>::New();
        double screenAngle = 0.0;
        Vector3d p1, p2;
        if (BuildCrossSectionLine(manager, 0, low, angle, source)) {
            source->Update();
            p->crossSectionLine.mapper->SetInputData(source->GetOutput());
            p1 = SourcePoint1(source);
            p2 = SourcePoint2(source);
            double dx = 0.0, dy = 0.0;
            // The glyph transforms work in display space, so the angle is taken from the projected
            // vector and not from the scene.
            manager.SceneVectorToDisplay(p2 - p1, dx, dy);
            screenAngle = std::atan2(dy, dx) * kRadiansToDegrees;
            const double thickness = manager.GetSliceThickness();
            const Vector3d along = UnitOrZero(p2 - p1);
            // The line's direction turned by a quarter in the scene's x-y plane; the slab
            // rectangle is spread along it.
            const Vector3d across(-along.y, along.x, 0.0);
            const double width = slicePlane != nullptr ? slicePlane->GetWidth() : 0.0;
            const Vector3d half = (thickness / 2.0) * across;
            // Two sides parallel to the line, half the thickness away on either side, and closed
            // at the ends: a thickness of 4 puts them 2 to each side of p1.
            p->slabRectangle.mapper->SetInputData(
                Outline(p1 + half, p1 + half + width * along, p1 - half, p1 - half + width * along, true));
        }
        for (int i = 0; i < 2; ++i) {
            Show(p->widthHandles[i].actor, true);
            p->widthHandles[i].SetPosition(i == 0 ? p1 : p2);
            p->widthHandleTransforms[i]->Identity();
            // The second triangle is turned by a further half turn, so the two handles face
            // opposite ways.
            p->widthHandleTransforms[i]->RotateZ(i == 0 ? screenAngle : screenAngle + 180.0);
        }
        secondHandleShown = true;
        p->rangeMarkerTransform->Identity();
        p->rangeMarkerTransform->RotateZ(screenAngle);
        Show(p->crossSectionLine.actor, true);
        // The thickness rectangle is drawn for a single position of the range; with several slices
        // first and last differ and it is hidden.
        Show(p->slabRectangle.actor, manager.GetSliceThickness() > 1 && first == last);
    } else {
        Show(p->crossSectionLine.actor, false);
        Show(p->slabRectangle.actor, false);
        Show(p->widthHandles[0].actor, false);
    }
    if (!secondHandleShown)
        Show(p->widthHandles[1].actor, false);
}

// Redraws the curve being created or the finished one, keeps one handle for each control point,
// and then adds the displaced copy and the band, which a creation does not have.
void SlicerManipulator2DSurface::UpdateCurve() {
    SlicerManipulator2DSurfaceManipulator* p = GetPimpl();
    Manager& manager = *p->manager;
    const int state = manager.GetInteractionState();
    const bool creating = state == 1;
    const CurvedSurface* surface = manager.GetCurvedSurface();
    const bool valid = surface != nullptr && surface->IsValid();
    const Color color = surface != nullptr ? surface->GetColor() : Color();
    const double offset = surface != nullptr ? surface->GetOffset() : 0.0;
    // Has to come before the handle loops below, which read the handleColor it sets.
    p->SetCurveColor(color, offset);

    // While creating, or without a surface, the points clicked so far are drawn; otherwise the
    // surface's base curve.
    const CurvedCut curve = creating || surface == nullptr ? p->creationCurve : surface->GetBaseCurve();
    const int count = curve.GetNumberOfPoints();
    // With fewer points than handles the whole list is dropped and the loop below makes it anew.
    // The signal comes before the clear because CollectDetachableProps finds the handles through
    // that list.
    if (static_cast<int>(p->handles.size()) > count) {
        PropsRemoved.Emit(this);
        p->handles.clear();
    }

    // The line follows the curve's samples, while the handles below stand on its control points.
    const vtkSmartPointer<vtkPolyData> polyline = Polyline(ScenePolyline(manager, curve.GetSamples()));

    bool created = false;
    const bool handlesShown = IsGroupVisible(0) && (state == 2 || creating);
    if (handlesShown) {
        const int existing = static_cast<int>(p->handles.size());
        // The handles stand on the control points as the curve line is drawn through them: in the scene.
        for (int i = 0; i < existing; ++i)
            SetPosition(p->handles[i], Scene(manager, Vector3d(curve.GetPoint(i), 0.0)));
        // Existing handles were moved above; this adds the missing ones. `created` delays the
        // announcement until they have their visibility and colour.
        for (int i = existing; i < count; ++i) {
            MapperActor2D handle;
            handle.SetPosition(Scene(manager, Vector3d(curve.GetPoint(i), 0.0)));
            handle.mapper->SetInputData(p->handleGlyph);
            p->handles.push_back(handle.actor);
            created = true;
        }
    }
    for (const vtkSmartPointer<vtkActor2D>& handle : p->handles) {
        // During a creation the handles appear even when the manipulator is hidden, so the user
        // sees the points clicked.
        Show(handle, handlesShown && (p->visible || creating));
        SetColor(handle, p->handleColor);
    }

    // A curve being created needs two points before there is a line to draw.
    const bool lineDrawn = IsGroupVisible(0) && (creating ? p->creationCurve.GetNumberOfPoints() >= 2 : valid);
    p->curveLine.mapper->SetInputData(lineDrawn ? polyline.Get() : nullptr);
    p->displacedCurve.mapper->SetInputData(nullptr);
    p->bandOutline.mapper->SetInputData(nullptr);

    if (creating) {
        Show(p->curveLine.actor, true);
        Show(p->displacedCurve.actor, false);
    } else {
        if (IsGroupVisible(1) && valid && offset != 0.0) {
            p->displacedCurve.mapper->SetInputData(
                Polyline(ScenePolyline(manager, surface->GetOffsetCurve().GetSamples())));
            // The displaced copy follows the visibility of the curve it belongs to.
            Show(p->displacedCurve.actor, p->curveLine.actor->GetVisibility() != 0);
        } else {
            Show(p->displacedCurve.actor, false);
        }
        if (valid) {
            // Without explicit bounds the band covers k slices centred on the displaced curve: k =
            // 5 and an offset of 2 give borders at -0.5 and 4.5. With bounds k stays 1, so low and
            // high are used as they are.
            double low = -0.5, high = 0.5;
            int k = 1;
            const bool bounded = manager.GetBandBounds(low, high);
            if (!bounded)
                k = manager.GetBandSliceCount();
            // A single slice without bounds has no width worth outlining, so no band is drawn for
            // it.
            if (bounded || k >= 2) {
                p->bandOutline.actor->GetProperty()->SetLineStipplePattern(bounded ? kDashedPattern : kSolidPattern);
                SetColor(p->bandOutline.actor, color);
                // Copies are displaced, so that the surface's own curve is not altered by drawing
                // it.
                CurvedCut lower = surface->GetBaseCurve().Clone();
                CurvedCut upper = surface->GetBaseCurve().Clone();
                lower.Offset(offset + k * low);
                upper.Offset(offset + k * high);
                const std::vector<Vector3d> a = ScenePolyline(manager, lower.GetSamples());
                const std::vector<Vector3d> b = ScenePolyline(manager, upper.GetSamples());
                auto band = vtkSmartPointer<vtkPolyData>::New();
                auto points = vtkSmartPointer<vtkPoints>::New();
                auto lines = vtkSmartPointer<vtkCellArray>::New();
                for (const std::vector<Vector3d>* side : {&a, &b}) {
                    if (side->empty())
                        continue;
                    lines->InsertNextCell(static_cast<vtkIdType>(side->size()));
                    for (const Vector3d& point : *side)
                        lines->InsertCellPoint(points->InsertNextPoint(point.x, point.y, point.z));
                }
                // k exceeds 1 just when there are no explicit bounds, so a bounded band stays open
                // at its ends. Point ids run on from one side to the other: with 3 and 4 points
                // the closing lines are 2-6 and 0-3.
                if (k > 1 && !a.empty() && !b.empty()) {
                    const vtkIdType lastA = static_cast<vtkIdType>(a.size()) - 1;
                    const vtkIdType firstB = static_cast<vtkIdType>(a.size());
                    const vtkIdType lastB = firstB + static_cast<vtkIdType>(b.size()) - 1;
                    const vtkIdType ends[2][2] = {{lastA, lastB}, {0, firstB}};
                    for (const auto& end : ends)
                        lines->InsertNextCell(2, end);
                }
                band->SetPoints(points);
                band->SetLines(lines);
                p->bandOutline.mapper->SetInputData(band);
            }
        }
    }
    // The band marker is used in segment mode only, where UpdateSegment places it.
    Show(p->bandMarker.actor, false);
    // Emitted last, when the new handles already have their position, glyph, colour and
    // visibility.
    if (created)
        PropsAdded.Emit(this);
}

// Draws the segment from its plane, flattened to z = 0 in the model, with a handle at each end,
// the displaced segment and the band on both sides of the plane.
void SlicerManipulator2DSurface::UpdateSegment() {
    SlicerManipulator2DSurfaceManipulator* p = GetPimpl();
    Manager& manager = *p->manager;
    const int state = manager.GetInteractionState();
    const bool creating = state == 1;
    const CutPlane* plane = manager.GetSegmentPlane();
    if (plane == nullptr)
        return;
    const Color color = plane->GetColor();
    const int offset = manager.GetSegmentOffset();
    p->SetCurveColor(color, offset);

    const Vector3d origin = plane->GetOrigin();
    const Vector3d axis = plane->GetAxis1();
    const Vector3d normal = plane->GetNormal();
    const double width = plane->GetWidth();
    // The plane stands at the displaced position, so the base segment lies the offset back along
    // the normal: with the normal (0, 1, 0), an origin at y = 10 and an offset of 3 it runs at y =
    // 7.
    const Vector3d a = origin - static_cast<double>(offset) * normal;
    const Vector3d b = a + width * axis;
    const Vector3d flatA = Scene(manager, Vector3d(a.x, a.y, 0.0)), flatB = Scene(manager, Vector3d(b.x, b.y, 0.0));
    const bool active = manager.IsSegmentActive();
    // An inactive segment has no handles. The signal goes out before the list is cleared, so the
    // handles can still be found in it.
    if (!active) {
        PropsRemoved.Emit(this);
        p->handles.clear();
    }

    bool created = false;
    const bool handlesShown = IsGroupVisible(0) && state == 2 && active;
    if (handlesShown) {
        // A segment has exactly two ends, so an existing pair is moved, and any other case here
        // makes a pair and announces it at the end.
        if (p->handles.size() == 2) {
            SetPosition(p->handles[0], flatA);
            SetPosition(p->handles[1], flatB);
        } else {
            for (const Vector3d* end : {&flatA, &flatB}) {
                MapperActor2D handle;
                handle.SetPosition(*end);
                handle.mapper->SetInputData(p->handleGlyph);
                SetColor(handle.actor, color);
                p->handles.push_back(handle.actor);
            }
            created = true;
        }
    }
    for (const vtkSmartPointer<vtkActor2D>& handle : p->handles) {
        Show(handle, handlesShown && (p->visible || creating));
        SetColor(handle, p->handleColor);
    }

    p->curveLine.mapper->SetInputData(IsGroupVisible(0) ? LinePolyData(flatA, flatB).Get() : nullptr);
    // Drawn at the plane's own origin, and just when an offset separates it from the base segment.
    if (IsGroupVisible(1) && !creating && offset != 0 && active) {
        const Vector3d end = origin + width * axis;
        p->displacedCurve.mapper->SetInputData(LinePolyData(Scene(manager, Vector3d(origin.x, origin.y, 0.0)),
                                                            Scene(manager, Vector3d(end.x, end.y, 0.0))));
    } else {
        p->displacedCurve.mapper->SetInputData(nullptr);
    }

    double low = 0.0, high = 0.0;
    const bool bounded = manager.GetBandBounds(low, high);
    bool drawn = true;
    // Without bounds the band reaches half the slice count to each side of the plane: 3 slices
    // give 1.5 and -1.5. One slice gives 0.5, which fails the strict comparison, so no band is
    // drawn.
    if (!bounded) {
        const double count = manager.GetBandSliceCount();
        low = count / 2.0;
        high = -count / 2.0;
        drawn = count / 2.0 > 0.5;
    }
    if (drawn && !creating && active) {
        p->bandOutline.actor->GetProperty()->SetLineStipplePattern(bounded ? kDashedPattern : kSolidPattern);
        SetColor(p->bandOutline.actor, color);
        auto flat = [&manager](const Vector3d& v) { return Scene(manager, Vector3d(v.x, v.y, 0.0)); };
        const Vector3d p0 = origin + low * normal;
        const Vector3d p1 = p0 + width * axis;
        const Vector3d p2 = origin + high * normal;
        const Vector3d p3 = p2 + width * axis;
        // A band built from the slice count is closed at its ends, a bounded one stays as two
        // separate lines.
        p->bandOutline.mapper->SetInputData(Outline(flat(p0), flat(p1), flat(p2), flat(p3), !bounded));
        const Vector3d direction = manager.GetBandDirection();
        if (Norm(direction) > 0.0) {
            // Chooses the border lying on the side of the band direction. The sign decides, so it
            // does not matter which of low and high is the greater.
            const Vector3d start = Dot(p0 - origin, direction) < 0.0 ? p2 : p0;
            // The marker sits 16 units along the border from its start, not on the end itself.
            p->bandMarker.SetPosition(flat(start + 16.0 * UnitOrZero(p1 - p0)));
            Show(p->bandMarker.actor, p->visible);
        } else {
            Show(p->bandMarker.actor, false);
        }
    } else {
        p->bandOutline.mapper->SetInputData(nullptr);
        Show(p->bandMarker.actor, false);
    }
    if (created)
        PropsAdded.Emit(this);
}

void SlicerManipulator2DSurface::UpdateRubberBand() {
    SlicerManipulator2DSurfaceManipulator* p = GetPimpl();
    // The rubber band needs a first point to start from, so it appears after the first click of a
    // creation and not before.
    if (p->manager->GetInteractionState() == 1 && p->pointPlaced) {
        p->rubberBand.mapper->SetInputConnection(p->rubberBandSource->GetOutputPort());
        Show(p->rubberBand.actor, true);
    } else {
        // Cutting the connection keeps the line of a finished creation from being drawn again.
        p->rubberBand.mapper->SetInputConnection(nullptr);
        Show(p->rubberBand.actor, false);
    }
}

// ---------------------------------------------------------------------------------------------------
// Input

namespace {

constexpr int kLeftButton = 1;
constexpr signed char kEscape = 27;
constexpr int kDefaultCursor = 0;
constexpr int kMoveCursor = 8;
constexpr int kHandCursor = 9;
constexpr int kNoEntryCursor = 1000;

Vector3d ToModel(SlicerManipulator2DSurface::Manager& manager, double x, double y) {
    Vector3d point;
    manager.DisplayToModel(x, y, point);
    return point;
}

} // namespace

// Returns the creation to its state before the first click. lastPoint keeps its value, which
// pointPlaced = false marks as meaningless, and s_CreationOwner is left as it is.
void SlicerManipulator2DSurface::ResetCreation() {
    SlicerManipulator2DSurfaceManipulator* p = GetPimpl();
    // A new curve, not an emptied one: the receivers of the creation signals keep the curve they got.
    p->creationCurve = CurvedCut();
    p->creationHeight = 0.0;
    p->pointPlaced = false;
    p->clicksOffTheImage = 0;
}

int SlicerManipulator2DSurface::PickAt(int x, int y) {
    SlicerManipulator2DSurfaceManipulator* p = GetPimpl();
    // Without a renderer, or with the pointer outside its viewport, nothing is picked.
    if (p->renderer == nullptr || p->renderer->IsInViewport(x, y) == 0)
        return NoPart;
    return p->PickPart(PickProp(p->renderer));
}

// Has three cases in this order: drawing the rubber band while creating, choosing the cursor while
// hovering, and reporting the step of a running drag.
bool SlicerManipulator2DSurface::OnPointerMove(int x, int y) {
    SlicerManipulator2DSurfaceManipulator* p = GetPimpl();
    if (p->manager == nullptr)
        return false;
    Manager& manager = *p->manager;
    if (manager.GetInteractionState() == 1) {
        // While another view runs the creation this one neither reacts nor changes the cursor.
        if (IsOtherCreationOwner())
            return false;
        SetCursorShape(manager.IsInsideImage(x, y) ? kDefaultCursor : kNoEntryCursor);
        // Before the first click there is no line to stretch; the cursor has been set by then all
        // the same.
        if (!p->pointPlaced)
            return false;
        // The pointer goes to the model and back to the scene, so that it is drawn by the same
        // mapping as the points already placed.
        Vector3d end = ToModel(manager, x, y);
        manager.ModelToScene(end, end);
        const Vector3d start = Scene(manager, Vector3d(p->lastPoint[0], p->lastPoint[1], 0.0));
        p->rubberBandSource->SetPoint1(start.x, start.y, start.z);
        p->rubberBandSource->SetPoint2(end.x, end.y, end.z);
        // The rubber band source is connected to its mapper, so a new rendering is enough and the
        // other geometry need not be rebuilt.
        RenderModified();
        return true;
    }
    if (p->draggedPart == NoPart) {
        // A button held without a drag of this manipulator belongs to some other gesture, so
        // nothing is picked.
        if (GetButtons() != 0)
            return false;
        const int part = PickAt(x, y);
        if (part == NoPart)
            return false;
        SetCursorShape(part == ControlPointPart || part == WidthHandlePart ? kMoveCursor : kHandCursor);
        return true;
    }

    // Both positions are taken in the model, so the reported distances do not depend on the zoom
    // of the view.
    const Vector3d previous = ToModel(manager, GetPreviousX(), GetPreviousY());
    const Vector3d current = ToModel(manager, x, y);
    switch (p->draggedPart) {
    case ControlPointPart:
        ControlPointMoved.Emit(this, p->draggedPoint, Vector2d(current.x, current.y));
        break;
    case CurvePart: {
        // The step since the previous pointer position, not since the grab; a receiver has to add
        // the steps up.
        const Vector3d delta = current - previous;
        CurveTranslated.Emit(this, Vector2d(delta.x, delta.y));
        break;
    }
    case WidthHandlePart:
        if (const CutPlane* plane = manager.GetSlicePlane()) {
            const Vector3d axis = plane->GetAxis1();
            const Vector3d centre = plane->GetOrigin() + (plane->GetWidth() / 2.0) * axis;
            // The width is twice the pointer's distance from the centre along the axis, rounded to
            // whole units, so both handles act alike: 12.3 gives 24.6 and is reported as 25. A
            // result of 0 is not reported.
            const int width = static_cast<int>(2.0 * std::fabs(Dot(current - centre, axis)) + 0.5);
            if (width != 0)
                WidthChanged.Emit(this, width);
        }
        break;
    case CrossSectionPart:
        if (p->mode == CurveMode) {
            if (const CurvedSurface* surface = manager.GetCurvedSurface()) {
                double abscissa = 0.0;
                // ProjectPoint gives a sample index and a fraction beyond it; their sum is rounded
                // down, so sample 7 with 0.6 reports 7.
                const int sample =
                    surface->GetBaseCurve().ProjectPoint(Vector2d(current.x, current.y), abscissa);
                PositionChanged.Emit(this, static_cast<int>(std::floor(sample + abscissa)));
            }
        } else if (const CutPlane* plane = manager.GetSegmentPlane()) {
            double d = Dot(current - plane->GetOrigin(), plane->GetAxis1());
            // Keeps the position on the segment: a pointer past either end reports 0 or the full
            // width rounded down.
            d = std::min(std::max(d, 0.0), plane->GetWidth());
            PositionChanged.Emit(this, static_cast<int>(std::floor(d)));
        }
        break;
    default:
        break;
    }
    return true;
}

// Starts a drag of the part under the pointer. The clicks of a creation are handled on release, in
// OnButtonUp, so a press is passed over then.
bool SlicerManipulator2DSurface::OnButtonDown(int button, int x, int y) {
    SlicerManipulator2DSurfaceManipulator* p = GetPimpl();
    if (button != kLeftButton || p->manager == nullptr)
        return false;
    Manager& manager = *p->manager;
    if (manager.GetInteractionState() == 1)
        return false;
    // A repeated press during a drag is consumed and leaves the dragged part as it is.
    if (p->draggedPart != NoPart)
        return true;
    const int part = PickAt(x, y);
    if (part == NoPart)
        return false;
    // Set before ActiveChanged is emitted, so its receivers already see the part through
    // GetActivePart.
    p->draggedPart = part;
    if (part == ControlPointPart) {
        const Vector3d grabbed = ToModel(manager, x, y);
        if (p->mode == CurveMode) {
            const CurvedSurface* surface = manager.GetCurvedSurface();
            if (surface != nullptr) {
                const CurvedCut& curve = surface->GetBaseCurve();
                double fraction = 0.0;
                // Gives the stretch between two control points and how far along it the grab lies.
                // The nearer end is taken: stretch 2 with 0.7 means point 3, with 0.4 point 2.
                const int segment = curve.ProjectOnControlPoints(Vector2d(grabbed.x, grabbed.y), fraction);
                // Past the last control point the fraction is unbounded: keep to the points there are.
                p->draggedPoint = std::min(fraction > 0.5 ? segment + 1 : segment, curve.GetNumberOfPoints() - 1);
            }
        } else if (const CutPlane* plane = manager.GetSegmentPlane()) {
            // The same two ends as UpdateSegment draws its handles on, so the comparison is with
            // the visible points.
            const Vector3d a = plane->GetOrigin() - static_cast<double>(manager.GetSegmentOffset()) * plane->GetNormal();
            const Vector3d b = a + plane->GetWidth() * plane->GetAxis1();
            const Vector2d g(grabbed.x, grabbed.y);
            const double toA = SquaredNorm(g - Vector2d(a.x, a.y));
            const double toB = SquaredNorm(g - Vector2d(b.x, b.y));
            // The ends of a segment are numbered 1 and 2, whereas the points of a curve count from
            // 0. Equal distances choose 1.
            p->draggedPoint = toA > toB ? 2 : 1;
        }
    }
    ActiveChanged.Emit(this, true);
    return true;
}

// Outside a creation this ends the drag; during one each release is a click that places a point,
// or ends the segment.
bool SlicerManipulator2DSurface::OnButtonUp(int button, int x, int y) {
    SlicerManipulator2DSurfaceManipulator* p = GetPimpl();
    if (button != kLeftButton || p->manager == nullptr)
        return false;
    Manager& manager = *p->manager;
    if (manager.GetInteractionState() != 1) {
        p->pointPlaced = false;
        if (p->draggedPart == NoPart)
            return false;
        // The dragged part is reset after the signal, so its receivers can still ask which part is
        // being released.
        ActiveChanged.Emit(this, false);
        EndInteraction();
        p->draggedPart = NoPart;
        p->draggedPoint = -1;
        return true;
    }

    if (IsOtherCreationOwner())
        return false;
    if (p->renderer == nullptr || p->renderer->IsInViewport(x, y) == 0)
        return false;
    if (!manager.IsInsideImage(x, y)) {
        // A segment whose two clicks both fell off the image ends there, as a curve of no point does at
        // its double click, so that its receivers can say why no segment came.
        if (p->mode == SegmentMode && !p->pointPlaced && ++p->clicksOffTheImage == 2) {
            p->clicksOffTheImage = 0;
            SegmentOutsideImage.Emit(this);
        }
        return true;
    }
    // An accepted click starts the count afresh, so the two clicks that end a segment have to fall
    // off the image one after the other.
    p->clicksOffTheImage = 0;
    // The first click on the image claims the creation for this view; from then on other views
    // turn their clicks, moves and keys away until the claim is released.
    s_CreationOwner = this;
    const Vector3d g = ToModel(manager, x, y);
    // Copied before placePoint overwrites lastPoint, because the tests and the signal below need
    // the earlier click.
    const Vector3d last(p->lastPoint[0], p->lastPoint[1], p->lastPoint[2]);
    auto placePoint = [p, &g, &manager] {
        p->lastPoint[0] = g.x;
        p->lastPoint[1] = g.y;
        p->lastPoint[2] = g.z;
        const Vector3d scene = Scene(manager, Vector3d(g.x, g.y, 0.0));
        // Both ends start at the clicked point, so the rubber band has no length until the pointer
        // moves.
        p->rubberBandSource->SetPoint1(scene.x, scene.y, scene.z);
        p->rubberBandSource->SetPoint2(scene.x, scene.y, scene.z);
        p->pointPlaced = true;
    };
    if (p->mode == SegmentMode) {
        if (!p->pointPlaced) {
            SetCursorShape(kHandCursor);
            placePoint();
            SegmentCreationStarted.Emit(this);
        } else {
            SetCursorShape(kDefaultCursor);
            // The second click has to be more than 1 unit from the first. A closer one keeps the
            // creation open, and the next click is tried as the end again.
            if (Norm(g - last) > 1.0) {
                SegmentCreated.Emit(this, last, g);
                p->pointPlaced = false;
                s_CreationOwner = nullptr;
            }
        }
    } else if (p->mode == CurveMode) {
        // A click within 1 unit of the last point adds nothing, so the second release of a double
        // click does not leave a duplicate point at the end of the curve.
        if (!p->creationCurve.IsEmpty() && Norm(g - last) < 1.0) {
            EndInteraction();
            return true;
        }
        placePoint();
        p->creationCurve.AddPoint(Vector2d(g.x, g.y));
        // The height is read from the view's plane once, when the second point makes the curve a
        // line; with fewer points it stays 0.
        if (p->creationCurve.GetNumberOfPoints() == 2)
            if (const CutPlane* viewPlane = manager.GetViewPlane())
                p->creationHeight = viewPlane->GetOrigin().z;
        CurvePointAdded.Emit(this, p->creationCurve, p->creationHeight);
    } else {
        EndInteraction();
        return true;
    }
    // Brings the handles and the curve up to date with the point just placed.
    Modified();
    EndInteraction();
    return true;
}

// Finishes a curve. The point under the pointer has been handled by OnButtonUp, so none is added
// here.
bool SlicerManipulator2DSurface::OnDoubleClick(int button, int x, int y) {
    SlicerManipulator2DSurfaceManipulator* p = GetPimpl();
    if (button != kLeftButton || p->mode != CurveMode || p->manager == nullptr)
        return false;
    Manager& manager = *p->manager;
    if (manager.GetInteractionState() != 1) {
        // A double click outside a creation discards any points left from an earlier one.
        ResetCreation();
        return false;
    }
    if (IsOtherCreationOwner() || p->renderer == nullptr || p->renderer->IsInViewport(x, y) == 0)
        return false;
    // Off the image a curve with points goes on; one without any, every click of it off the image,
    // ends there, so that its receivers can say why no curve came.
    if (!manager.IsInsideImage(x, y) && !p->creationCurve.IsEmpty())
        return true;
    // Released before the signal, so its receivers already find no creation owned. The curve
    // itself is reset after the signal, which still has to carry it.
    s_CreationOwner = nullptr;
    CurveCreated.Emit(this, p->creationCurve, p->creationHeight);
    ResetCreation();
    return true;
}

bool SlicerManipulator2DSurface::OnKeyDown(signed char key) {
    SlicerManipulator2DSurfaceManipulator* p = GetPimpl();
    // Escape works for the owning view, and also before any view has claimed the creation; other
    // keys are not consumed.
    if (p->manager == nullptr || p->manager->GetInteractionState() != 1 || IsOtherCreationOwner() || key != kEscape)
        return false;
    if (p->mode == CurveMode)
        CurveCreationCancelled.Emit(this);
    else
        SegmentCreationCancelled.Emit(this);
    // The claim and the collected points are dropped together, so that any view can begin anew;
    // Modified then removes the abandoned drawing at the next update.
    s_CreationOwner = nullptr;
    ResetCreation();
    Modified();
    return true;
}
