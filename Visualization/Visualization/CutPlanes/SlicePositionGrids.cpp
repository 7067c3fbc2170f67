// The position grids of the other views' series on a localizer or a capture of a view of one image.
#include "Visualization/CutPlanes/SliceOverlay.h"

#include "Annotation/Containers/GraphicObjectContainerSorted.h"
#include "Annotation/Scales/GraphicObjectGridCurved.h"
#include "Annotation/Scales/GraphicObjectGridOrient.h"
#include "Annotation/Shapes/GraphicObjectPoint.h"
#include "Annotation/Texts/GraphicObjectText.h"
#include "Annotation/Xml/GraphicObjectFactory.h"
#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/CutPlanes/CurvedCut.h"
#include "VisuCore/CutPlanes/CurvedSurface.h"
#include "VisuCore/CutPlanes/CutPlane.h"
#include "VisuCore/Display/VisuPreferencesColor.h"
#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/Geometry/Vector2d.h"
#include "Visualization/CutPlanes/CurvedCutSlicesManager.h"
#include "Visualization/CutPlanes/CutPlaneSlicer.h"
#include "Visualization/CutPlanes/CutPlanesManagerBase.h"
#include "Visualization/CutPlanes/CutPlanesPanoManager.h"
#include "Visualization/CutPlanes/SliceGridDescription.h"
#include "Visualization/CutPlanes/SliceGridLayers.h"
#include "Visualization/CutPlanes/SliceOverlayBuilders.h"
#include "Visualization/CutPlanes/SlicingGeometry.h"
#include "Visualization/CutPlanes/SlicingInfo.h"
#include "Visualization/CutPlanes/SlicingTool.h"
#include "Visualization/Layouts/View2DList.h"
#include "Visualization/Preferences/CVisuPreferences.h"

#include <vtkMatrix4x4.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>
#include <vtkTransform.h>

#include <cmath>
#include <memory>

namespace Slicing {

namespace {

using Visualization::Core::CutPlane;
using P = PipelineType;

// Slice turns are worked out in degrees and multiplied by this, because std::cos and std::sin take
// radians.
constexpr double RadiansPerDegree = 0.017453292519943295;

// World points and directions in the pixels of the image the slicer cut, less the kept region's corner:
// through the plane's frame for a plane slicer, along the unrolled curve (its position and the height
// above its bottom) for a panoramic one.
class ImageMapping {
public:
    // Sets up one of two mappings by the slicer's type. A plane slicer fills m_ToPixels and
    // m_Normal and leaves m_Curve null. A panoramic one sets m_Curve and leaves m_ToPixels at the
    // identity it was created with. The region is copied, so the caller's array need not outlive
    // the mapping, but the slicer must, because m_Curve points at it.
    ImageMapping(SlicerBase& slicer, const std::array<int, 4>& region) : m_Region(region) {
        if (auto* plane = dynamic_cast<CutPlaneSlicer*>(&slicer)) {
            // The slice transform leads from pixels to world at the slicer's present offset, so
            // its inverse leads from world to pixels. It is taken once here: a mapping built
            // before the slicer moves does not follow it.
            vtkMatrix4x4::Invert(plane->GetSliceTransform(plane->GetSliceOffset())->GetMatrix(), m_ToPixels);
            m_Normal = plane->GetNormal();
        } else {
            m_Curve = dynamic_cast<CurvedCutSlicesManager*>(&slicer);
        }
        // Combines the pixel mapping with the shift by the region's corner, so that builders which
        // take one matrix get the same origin as Point(). On a panoramic image this rests on the
        // identity and knows nothing of the unrolling. Matrix() is therefore used only by
        // DrawPanoramicOnAxial, which runs for plane images.
        BuildImageTransform(m_ToPixels, region[0], region[1], region[3], false, m_ToImage);
    }
    // World points into the image of a plane slicer, as one matrix.
    const vtkMatrix4x4* Matrix() const { return m_ToImage; }
    // Maps the point to a pixel of the whole cut and then subtracts the region's corner. With a
    // region starting at (20, 10), pixel (50, 40) becomes (30, 30). The result is not clipped, so
    // points outside the region give negative or too large coordinates.
    Vector2d Point(const Vector3d& world) const {
        const Vector2d pixel = Pixel(world);
        return Vector2d(pixel.x - m_Region[0], pixel.y - m_Region[1]);
    }
    // The direction at the point (the origin unless given).
    Vector2d Direction(const Vector3d& world, const Vector3d& at = Vector3d(0.0, 0.0, 0.0)) const {
        // Both ends go through Pixel() rather than Point(), as the region's corner would cancel
        // out in the difference. The result is not of unit length: it carries the image's scale,
        // and it is zero for a direction straight into a plane image, so callers test its length
        // before they normalise it. On a curved image the mapping is not linear and the answer
        // holds for the given place only.
        const Vector2d from = Pixel(at);
        const Vector2d to = Pixel(at + world);
        return Vector2d(to.x - from.x, to.y - from.y);
    }
    const Vector3d& Normal() const { return m_Normal; }

private:
    Vector2d Pixel(const Vector3d& world) const {
        // A null curve is the sign of a plane slicer, and this test is what chooses between the
        // two mappings.
        if (m_Curve == nullptr)
            return ProjectToImage(m_ToPixels, world);
        // VolumeToCurve works on plain arrays. Only the first two results are used, the position
        // along the curve and the height. The third is dropped.
        const double in[3] = {world.x, world.y, world.z};
        double out[3] = {0.0, 0.0, 0.0};
        m_Curve->VolumeToCurve(in, out);
        return Vector2d(out[0], out[1]);
    }

    vtkSmartPointer<vtkMatrix4x4> m_ToPixels = vtkSmartPointer<vtkMatrix4x4>::New();
    vtkSmartPointer<vtkMatrix4x4> m_ToImage = vtkSmartPointer<vtkMatrix4x4>::New();
    // Not owned. Null for a plane slicer.
    CurvedCutSlicesManager* m_Curve = nullptr;
    std::array<int, 4> m_Region;
    // The world normal of a plane slicer's image. A panoramic mapping keeps this default, which
    // nothing reads, since only DrawPlaneGrid asks for the normal and it runs for plane images
    // alone.
    Vector3d m_Normal{0.0, 0.0, 1.0};
};

// The slices a series of that spacing holds over that distance, its ends included. A view that shows
// one image may have no spacing: its one slice, where the division made no number and the grid a count
// that no grid draws (a layout print had left the segments out of the axial view).
int SlicesAlong(double distance, double spacing) {
    // Written as a negated comparison so that a spacing that is not a number also ends here, along
    // with zero and negative ones.
    if (!(spacing > 0.0))
        return 1;
    // The 1.0 counts the slice at the far end, and the 0.5 rounds to the nearest whole number, so
    // that a quotient just under a whole one does not lose a slice. A distance of 8 at spacing 2
    // gives floor(5.5) = 5, and a quotient of 3.9999 still gives 5.
    return static_cast<int>(std::floor(distance / spacing + 1.0 + 0.5));
}

// Tells whether the list is the first of the views linked to it. The drawing functions use this to
// choose between the list's whole range (first list, no layout capture) and just the slices the
// view shows.
bool IsFirstLinkedList(View2DList& list) {
    return list.GetLinkedView(0) == &list;
}

// How far the other view's plane reaches across the way the image's series runs.
double SliceExtentAcross(int imageType, int otherType, const CutPlane& other) {
    // Pairs that are not named in a case fall back to the other plane's width. On a PL_X image,
    // for example, PL_Y and PL_Z planes give their height and anything else its width, while a
    // PL_Z image takes the width for every other type.
    switch (imageType) {
    case P::PL_X:
        return otherType == P::PL_Y || otherType == P::PL_Z ? other.GetHeight() : other.GetWidth();
    case P::PL_Y:
        return otherType == P::PL_X ? other.GetHeight() : other.GetWidth();
    case P::PL_O1:
        return otherType == P::PL_O2 || otherType == P::PL_O3 ? other.GetHeight() : other.GetWidth();
    case P::PL_O2:
        return otherType == P::PL_O1 ? other.GetHeight() : other.GetWidth();
    default:
        return other.GetWidth();
    }
}

// How far the panoramic layout's other view reaches across the image's series: on a panoramic image the
// curve's samples (axial slices) or the surface's depth (cross-sections), on a cross-section image the
// cross-section's width (axial slices) or height (panoramic slices); -1 for other pairs.
double PanoramicExtentAcross(int imageType, int otherType, View2DList& list) {
    // The cast also fails for a null manager. The -1 returned here and at the end is a marker, not
    // a length: DrawPositionGrids tests for a negative extent and then asks SliceExtentAcross.
    auto* pano = dynamic_cast<CutPlanesPanoManager*>(list.GetCutPlanesManager());
    if (pano == nullptr)
        return -1.0;
    if (imageType == P::PL_PANO && otherType == P::PL_Z)
        return pano->GetCurvedSurface().GetBaseCurve().GetNumberOfSamples();
    if (imageType == P::PL_PANO && otherType == P::PL_PATH)
        return pano->GetCurvedSurface().GetExtent();
    if (imageType == P::PL_PATH && otherType == P::PL_Z)
        return pano->GetCrossSectionPlane().GetWidth();
    if (imageType == P::PL_PATH && otherType == P::PL_PANO)
        return pano->GetCrossSectionPlane().GetHeight();
    return -1.0;
}

// Rodrigues' rotation about an axis through the origin. The axis must have unit length, or the
// result is scaled as well as turned. A quarter turn of (1, 0, 0) about (0, 0, 1) gives (0, 1, 0).
// To turn a point about another centre, subtract the centre first and add it afterwards, as
// DrawRadialGrid does with the plane's origin.
Vector3d Rotated(const Vector3d& v, const Vector3d& unitAxis, double radians) {
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    return v * c + Cross(unitAxis, v) * s + unitAxis * (Dot(unitAxis, v) * (1.0 - c));
}

// One line a group of slices of a radial series about the plane: where each turned plane's rectangle
// meets the image's plane.
void DrawRadialGrid(Annotation::GraphicObjectContainerSorted& layer, const SliceGridDescription& description,
                    int count, const CutPlane& plane, const CutPlane& imagePlane, const ImageMapping& image) {
    // Long series are thinned: one line stands for grouping.step slices, and the loop below runs
    // over lines, not slices.
    const RadialGrouping grouping = GroupRadialLines(count);
    const Vector3d centre = plane.GetCenter();
    // The series turns about the plane's second axis through its centre, so that axis stays fixed
    // and only the first axis and the origin are rotated.
    const Vector3d axis = Normalized(plane.GetAxis2());
    const Vector3d normal = Normalized(imagePlane.GetNormal());
    for (int k = 0; k < grouping.lines; ++k) {
        // The last group may reach beyond the series, so its index is held at the last slice.
        const int t = std::min(k * grouping.step, count - 1);
        // The slices share half a turn, because a plane turned by 180 degrees lies on itself
        // again. With 12 slices, slice 3 stands at 3 * 180 / 12 = 45 degrees and the last one at
        // 165.
        const double radians = t * 180.0 / count * RadiansPerDegree;
        const Vector3d a1 = Rotated(Normalized(plane.GetAxis1()), axis, radians) * plane.GetWidth();
        const Vector3d a2 = axis * plane.GetHeight();
        // The origin is a corner of the rectangle, so it has to swing about the centre together
        // with the axes. Left where it was, the turned rectangle would no longer be centred on the
        // rotation axis.
        const Vector3d origin = centre + Rotated(plane.GetOrigin() - centre, axis, radians);
        const Vector3d corners[4] = {origin, origin + a1, origin + a1 + a2, origin + a2};
        std::vector<Vector3d> met;
        // Cuts each of the four edges with the image's plane. The edge is written as from + (to -
        // from) * s, and only a cut with s from 0 to 1 lies on the edge itself rather than on its
        // extension.
        for (int e = 0; e < 4; ++e) {
            const Vector3d& from = corners[e];
            const Vector3d& to = corners[(e + 1) % 4];
            const double denominator = Dot(to - from, normal);
            // An edge parallel to the image's plane has no single cut point, and the division
            // below would blow up.
            if (std::abs(denominator) < 1e-12)
                continue;
            const double s = Dot(imagePlane.GetOrigin() - from, normal) / denominator;
            if (s >= 0.0 && s <= 1.0)
                met.push_back(from + (to - from) * s);
        }
        // A line needs exactly two end points. A turned rectangle that misses the image's plane
        // yields none and gets no line.
        if (met.size() != 2)
            continue;
        const Vector2d p = image.Point(met[0]);
        const Vector2d q = image.Point(met[1]);
        const Vector2d u = Normalize(Vector2d(q.x - p.x, q.y - p.y));
        // Each line is a grid of its own with a single tick, which is stretched below to the
        // length of the cut. The tick starts at the slice's own number, so the label fits even
        // when slices are grouped: slice 3 of a series numbered from 1 is labelled 4.
        auto grid = CreateOrientedGrid(description);
        grid->SetTicksPerUnit(1);
        grid->SetTickStart(t + description.firstNumber);
        grid->SetTickCount(1);
        grid->SetShowLabelsBothSide(false);
        Annotation::GraphicObjectColor color = grid->GetColor();
        color.SetAlpha(0);
        grid->SetColor(color);
        const Vector2d orientation = FlipY2D(u.x, u.y);
        // A quarter turn of the line's unit vector. The grid thus gets its tick along the line and
        // its running direction at right angles to it.
        const Vector2d across = Rotate2D(u, 3.14159265358979323846 / 2.0);
        const Vector2d direction = FlipY2D(across.x, across.y);
        grid->SetOrientation(static_cast<float>(orientation.x), static_cast<float>(orientation.y));
        grid->SetDirection(static_cast<float>(direction.x), static_cast<float>(direction.y));
        // The tick's length is the pixel distance between the two cut points, and the position
        // below is their midpoint. Adding 0.5 before floor rounds to the nearest pixel for
        // negative coordinates too, where a bare cast would pull them towards zero.
        grid->SetTickBranch(static_cast<int>(std::floor(std::hypot(q.x - p.x, q.y - p.y) + 0.5)));
        grid->SetX(static_cast<int>(std::floor((p.x + q.x) / 2.0 + 0.5)));
        grid->SetY(static_cast<int>(std::floor((p.y + q.y) / 2.0 + 0.5)));
        layer.Add(grid.release());
    }
}

// The series of a view of a plane layout, as the image shows where it cuts.
void DrawPlaneGrid(Annotation::GraphicObjectContainerSorted& layer, const OverlayRequest& request,
                   const VisuViewInfo& other, View2DList& list, SliceGridDescription description,
                   const ImageMapping& image, const CutPlane& imagePlane) {
    CutPlanesManagerBase* manager = list.GetCutPlanesManager();
    // The plane belongs to the manager and is shared with it, so it is only read here. What has to
    // be moved is a copy.
    CutPlane* plane = manager != nullptr ? manager->GetPlane(list.GetPlaneId()) : nullptr;
    if (plane == nullptr)
        return;
    // A capture of a segment layout's axial view shows no segment while the segments are off.
    if (request.layoutCapture && request.view.GetPipelineType() == P::PL_Z &&
        other.GetLayoutType() == LayoutType::LYT_SEGMENT && !manager->IsEnabled())
        return;
    const bool firstLinked = IsFirstLinkedList(list);
    const bool radial = list.GetRangeMode() == 3;
    // A view that reports no images is counted as showing one, so that the half width below does
    // not come out negative.
    const int shown = other.GetImageCount() > 0 ? other.GetImageCount() : 1;
    // Only an axial image shows a radial series as a fan of turned lines. On the others the code
    // goes on and draws a single tick at the plane's present place.
    if (request.view.GetPipelineType() == P::PL_Z && radial) {
        DrawRadialGrid(layer, description, description.count, *plane, imagePlane, image);
        return;
    }
    const double spacing = list.GetSliceSpacing();
    const Vector3d normal = Normalized(plane->GetNormal());
    // A plane parallel to the image (a segment's mirror drawn straight across, or at right angles to
    // it) never crosses it along a line: it has no grid there.
    const Vector2d acrossImage = image.Direction(Cross(image.Normal(), normal));
    // The cross product of the two normals runs along the line where the planes meet, and it
    // vanishes when they are parallel. The test must come before the normalising further down,
    // which needs a length above zero. The negated comparison also stops values that are not
    // numbers.
    if (!(std::hypot(acrossImage.x, acrossImage.y) > 1e-9))
        return;
    Vector3d first;
    Vector3d last;
    // The first linked list outside a capture shows its whole planned range, and description.count
    // stays the range count set by the caller. In the other cases the grid covers the shown slices
    // around the plane.
    if (!request.layoutCapture && firstLinked) {
        double minimum = 0.0;
        double maximum = 0.0;
        manager->GetPlaneRange(list.GetPlaneId(), minimum, maximum);
        // The plane moved to the range's ends along its normal.
        const double position = manager->GetPlanePosition(list.GetPlaneId());
        // The range's start and end are fractions of the plane's way, and the plane already stands
        // at its position, so only the difference is travelled. With a way from -50 to 50, a start
        // of 0.25 and a position of 10, the origin moves by -50 + 25 - 10 = -35 along the normal.
        first =
            plane->GetOrigin() + normal * (minimum + (maximum - minimum) * list.GetRangeStart() - position);
        last = plane->GetOrigin() + normal * (minimum + (maximum - minimum) * list.GetRangeEnd() - position);
    } else {
        // Centres the shown slices on the plane. Five slices at spacing 2 reach 4 to either side,
        // and SlicesAlong finds five again over the distance of 8. The description is this
        // function's own copy, so the new count does not reach the caller.
        const double half = (shown - 1) / 2.0 * spacing;
        first = plane->GetOrigin() - normal * half;
        last = plane->GetOrigin() + normal * half;
        description.count = SlicesAlong(Norm(last - first), spacing);
    }
    const int code = list.GetDirectionCode();
    // Codes 0 to 5 name a fixed direction. With any other code the series counts along the plane's
    // own normal.
    const Vector3d way = code >= 0 && code <= 5 ? View2DList::DirectionVector(code) : normal;
    // Decides which end carries the first number: the one from which the series runs the way the
    // list asks. For a single slice both ends coincide and the distance is zero, so either choice
    // gives the same start.
    const bool forwards = Dot(last - first, way) > 0.0;
    const Vector3d start = forwards ? first : last;
    const Vector3d along = forwards ? last - first : first - last;
    auto grid = CreateOrientedGrid(description);
    if ((request.layoutCapture && shown == 1) || (!request.layoutCapture && !firstLinked))
        grid->SetShowLabels(false);
    // Works on a copy, since setting the origin on the manager's plane would move the cut the user
    // sees. Moving the origin takes the centre along, and the grid is placed at the centre of the
    // first slice.
    CutPlane moved;
    moved.Copy(*plane);
    if (radial)
        grid->SetTickCount(1);
    else
        moved.SetOrigin(start);
    const Vector2d position = image.Point(moved.GetCenter());
    PlaceGridInView(grid.get(), position.x, position.y, request.view, other);
    // The ticks run and lie as the slices do in the image's pixels, whose rows count from the bottom as
    // its position's do: turned upside down, the grid ran from its first slice away from the others,
    // across the image from where they were cut.
    const Vector2d way2D = image.Direction(along);
    // A single slice has no length to run along, and normalising a zero vector would not give a
    // direction. The grid then keeps the one it was created with.
    if (std::hypot(way2D.x, way2D.y) > 0.0) {
        const Vector2d unit = Normalize(way2D);
        grid->SetDirection(static_cast<float>(unit.x), static_cast<float>(unit.y));
    }
    const Vector2d across = Normalize(acrossImage);
    grid->SetOrientation(static_cast<float>(across.x), static_cast<float>(across.y));
    layer.Add(grid.release());
}

// One scale line at the point, its ticks along the line direction.
void DrawSingleLineGrid(Annotation::GraphicObjectContainerSorted& layer, const OverlayRequest& request,
                        const SliceGridDescription& description, const Vector3d& point, const Vector3d& line,
                        const ImageMapping& image) {
    auto grid = CreateOrientedGrid(description);
    if (request.layoutCapture)
        grid->SetShowLabels(false);
    const Vector2d at = image.Point(point);
    // Rounded to the nearest pixel. The point is set directly rather than through PlaceGridInView,
    // so the line stays where the slice cuts the image.
    grid->SetX(static_cast<int>(std::floor(at.x + 0.5)));
    grid->SetY(static_cast<int>(std::floor(at.y + 0.5)));
    // There is one slice only, hence no second tick that would show which way the series runs, and
    // a fixed direction will do.
    grid->SetDirection(1.0f, 0.0f);
    const Vector2d across = image.Direction(line);
    grid->SetOrientation(static_cast<float>(across.x), static_cast<float>(-across.y));
    layer.Add(grid.release());
}

// The number of a panoramic slice written beyond both ends of its curve.
void AddCurveEndNumbers(Annotation::GraphicObjectContainerSorted& layer, const std::vector<Vector3d>& curve,
                        int number, const Visualization::Entities::Color& color, const ImageMapping& image) {
    // The way out of each end is taken from its two outermost points, so a shorter curve has no
    // direction to follow.
    if (curve.size() < 2)
        return;
    const Vector3d& p0 = curve[0];
    const Vector3d& p1 = curve[1];
    const Vector3d& pm = curve[curve.size() - 2];
    const Vector3d& pn = curve.back();
    // Carries each end on by ten times its last segment. With p0 at (0, 0) and p1 at (1, 0) the
    // number stands at (-10, 0). The distance thus depends on how densely the curve is sampled.
    for (const Vector3d& place : {p0 + (p0 - p1) * 10.0, pn + (pn - pm) * 10.0}) {
        std::unique_ptr<Annotation::GraphicObjectBase> made(
            Annotation::CreateGraphicObject(Annotation::GraphicObjectTypeText));
        // The factory returns the base type, and the text setters need the derived one. On a
        // failed cast, made still owns the object and frees it.
        auto* text = dynamic_cast<Annotation::GraphicObjectText*>(made.get());
        if (text == nullptr)
            continue;
        const Vector2d at = image.Point(place);
        text->SetValue(std::to_string(number));
        text->SetColor(ToAnnotationColor(color));
        text->SetUnit(Annotation::GraphicObjectUnitPixel);
        text->SetX(static_cast<int>(at.x));
        text->SetY(static_cast<int>(at.y));
        // Ownership passes to the layer only when it accepts the text. If it refuses, made keeps
        // the object and deletes it at the end of the turn.
        if (layer.Add(text))
            made.release();
    }
}

// The series of a view of a panoramic layout on an axial image: the panoramic slices' curves with their
// numbers, the cross-sections as a curved scale through the points where they cross the image (one line
// for a single one, turned lines for a radial series).
void DrawPanoramicOnAxial(Annotation::GraphicObjectContainerSorted& layer, const OverlayRequest& request,
                          const VisuViewInfo& other, View2DList& list, SliceGridDescription description,
                          const ImageMapping& image, const CutPlane& imagePlane) {
    auto* pano = dynamic_cast<CutPlanesPanoManager*>(list.GetCutPlanesManager());
    // Without a curve there is nothing to place slices along. A capture also leaves the series out
    // while the panoramic planes are switched off.
    if (pano == nullptr || !pano->HasCurve() || (request.layoutCapture && !pano->IsEnabled()))
        return;
    const bool firstLinked = IsFirstLinkedList(list);
    const int code = list.GetDirectionCode();
    const Vector3d way = code >= 0 && code <= 5 ? View2DList::DirectionVector(code) : Vector3d(1.0, 0.0, 0.0);
    const Visualization::Core::CurvedSurface& surface = pano->GetCurvedSurface();
    double minimum = 0.0;
    double maximum = 0.0;
    pano->GetPlaneRange(list.GetPlaneId(), minimum, maximum);
    if (other.GetPipelineType() == P::PL_PANO) {
        // Draws the panoramic slice at the given offset as a thin open line and returns its world
        // points, which the callers need for the end numbers. Every call adds an outline to the
        // layer. The offset is set on a copy, so the manager's surface, and with it the panoramic
        // view, stays as it was.
        const auto curveAt = [&](double offset) {
            Visualization::Core::CurvedSurface copy;
            copy.Copy(surface);
            copy.SetOffset(offset);
            std::vector<Vector3d> points;
            for (const Vector2d& sample : copy.GetOffsetCurve().GetSamples())
                points.emplace_back(sample.x, sample.y, 0.0);
            auto line = vtkSmartPointer<vtkPolyData>::New();
            MakePolyLine(points, line);
            AddPolyDataOutline(layer, line, description.color, image.Matrix(), false, false, 1.0, 1);
            return points;
        };
        // A capture and a list that is not the first show just the present slice, without numbers.
        if (request.layoutCapture || !firstLinked) {
            curveAt(surface.GetOffset());
            return;
        }
        double first = minimum + (maximum - minimum) * list.GetRangeStart();
        double last = minimum + (maximum - minimum) * list.GetRangeEnd();
        // Puts the offset that carries the first number into first. When the list's way and the
        // curve's sense agree this is the smaller one, otherwise the larger. Offsets -5 and 5
        // start at -5 in the one case and at 5 in the other.
        if ((way.y > 0.0) == surface.IsLeftToRight()) {
            if (first > last)
                std::swap(first, last);
        } else if (first < last) {
            std::swap(first, last);
        }
        // Only the two outermost slices are drawn and numbered, not those between. A series of 20
        // numbered from 1 shows 1 on one curve and 20 on the other.
        AddCurveEndNumbers(layer, curveAt(first), description.firstNumber, description.color, image);
        AddCurveEndNumbers(layer, curveAt(last), description.firstNumber + description.count - 1,
                           description.color, image);
        return;
    }
    if (other.GetPipelineType() != P::PL_PATH)
        return;
    CutPlane& crossSection = pano->GetCrossSectionPlane();
    if (list.GetRangeMode() == 3) {
        // The turning centre is the cross-section's centre shifted by the panoramic offset along
        // its width. The shift is made on a copy, because GetCrossSectionPlane returns the
        // manager's own plane.
        CutPlane moved;
        moved.Copy(crossSection);
        moved.SetOrigin(crossSection.GetOrigin() + Normalized(crossSection.GetAxis1()) * pano->GetOffset());
        DrawRadialGrid(layer, description, description.count, moved, imagePlane, image);
        return;
    }
    if (!request.layoutCapture && !firstLinked)
        return;
    const double spacing = description.spacing;
    // From here on the x component holds a position along the curve, counted in samples, and y and
    // z are unused. The vector type is what SnapRangeToStep takes.
    Vector3d first(minimum + (maximum - minimum) * list.GetRangeStart(), 0.0, 0.0);
    Vector3d last(minimum + (maximum - minimum) * list.GetRangeEnd(), 0.0, 0.0);
    // A capture covers the shown slices around the present cross-section. Five slices at spacing 2
    // around index 40 reach from 36 to 44. Near an end of the curve the range is cut to what the
    // curve holds, so the count has to be taken again afterwards: around index 2 with a lower
    // limit of 0, the range -2 to 6 shrinks to 0 to 6 and holds 4.
    if (request.layoutCapture) {
        const int shown = other.GetImageCount() > 0 ? other.GetImageCount() : 1;
        const double half = spacing * (shown - 1) * 0.5;
        first.x = pano->GetCrossSectionIndex() - half;
        last.x = pano->GetCrossSectionIndex() + half;
        SnapRangeToStep(minimum, maximum, spacing, first, last);
        description.count = SlicesAlong(std::abs(last.x - first.x), spacing);
    }
    // A curved scale needs several points, so a single slice is drawn as a straight line where the
    // present cross-section meets the image. This test has to follow the recount above, which can
    // bring the count down to 1.
    if (description.count == 1) {
        DrawSingleLineGrid(layer, request, description, IntersectLineWithPlane(imagePlane, crossSection),
                           crossSection.GetAxis1(), image);
        return;
    }
    // Positions grow along the curve's own sense, which may run against the list's way. Over 10 to
    // 30 at spacing 5 the slices are placed at 10, 15 and so on up to 30 when both agree, and from
    // 30 down to 10 when they do not.
    const bool forwards = (way.x > 0.0) == surface.IsLeftToRight();
    const double sign = forwards ? 1.0 : -1.0;
    const double start = forwards ? std::min(first.x, last.x) : std::max(first.x, last.x);
    const int samples = surface.GetBaseCurve().GetNumberOfSamples();
    Annotation::PointList vertices(false);
    for (int k = 0; k < description.count; ++k) {
        const double position = start + k * sign * spacing;
        // The curve has samples from 0 to samples - 1 only, so a position beyond either end has no
        // cross-section to place.
        if (position < 0.0 || position > samples - 1)
            continue;
        // Each slice is placed on a fresh copy of the cross-section, which keeps the manager's own
        // plane where it is. The vertex is the point where the placed plane's line meets the
        // image.
        CutPlane placed;
        placed.Copy(crossSection);
        PlacePanoramicCrossSection(*pano, position, placed);
        const Vector2d at = image.Point(IntersectLineWithPlane(imagePlane, placed));
        vertices.Add(new Annotation::GraphicObjectPoint(static_cast<float>(at.x), static_cast<float>(at.y), 0,
                                                        Annotation::GraphicObjectColor(255, 255, 255, 255), 1,
                                                        1, 0));
    }
    // The tick length is a quarter of the cross-section's width, rounded to a whole number: a
    // width of 42 gives 11.
    const int branch = static_cast<int>(std::floor(std::floor(crossSection.GetWidth() * 0.25 + 0.5) + 0.5));
    // This scale is not made by CreateOrientedGrid, so the colour, spacing, font and first number
    // have to be handed over here one by one. A new field in the description that should affect
    // all grids must be added here as well.
    auto grid = std::make_unique<Annotation::GraphicObjectGridCurved>(
        vertices, 0, 0, Annotation::GraphicObjectUnitPixel, ToAnnotationColor(description.color), 0, 10,
        branch, true, false, 1, static_cast<float>(spacing), 1, 1, 0);
    grid->SetFontFamily(0);
    grid->SetFontSize(8);
    grid->SetTickStart(description.firstNumber);
    layer.Add(grid.release());
}

// The axial slices of a second series on a cross-section image: one scale up the cross-section from
// where its vertical line meets the first axial slice, a tick a slice.
void DrawAxialOnCrossSection(Annotation::GraphicObjectContainerSorted& layer, const VisuViewInfo& other,
                             View2DList& list, SliceGridDescription description, const ImageMapping& image) {
    auto* pano = dynamic_cast<CutPlanesPanoManager*>(list.GetCutPlanesManager());
    // Serves further axial series only. The first linked list gets no scale on a cross-section
    // image.
    if (pano == nullptr || !pano->HasCurve() || IsFirstLinkedList(list))
        return;
    CutPlane* axial = pano->GetPlane(list.GetPlaneId());
    if (axial == nullptr)
        return;
    const int shown = other.GetImageCount() > 0 ? other.GetImageCount() : 1;
    const double spacing = list.GetSliceSpacing();
    const Vector3d normal = Normalized(axial->GetNormal());
    // Half the distance between the outermost shown slices, which lie evenly about the present
    // axial plane. A single slice gives zero.
    const double half = (shown - 1) / 2.0 * spacing;
    const Vector3d first = axial->GetOrigin() - normal * half;
    const Vector3d last = axial->GetOrigin() + normal * half;
    const int code = list.GetDirectionCode();
    const Vector3d way = code >= 0 && code <= 5 ? View2DList::DirectionVector(code) : normal;
    const bool forwards = Dot(last - first, way) > 0.0;
    const Vector3d start = forwards ? first : last;
    const Vector3d along = forwards ? last - first : first - last;
    description.count = SlicesAlong(Norm(last - first), spacing);
    auto grid = CreateOrientedGrid(description);
    if (shown == 1)
        grid->SetShowLabels(false);
    const CutPlane& crossSection = pano->GetCrossSectionPlane();
    const Vector3d up = Normalized(crossSection.GetAxis2());
    // The cosine of the angle between the cross-section's vertical and the axial normal, as both
    // have unit length. It is 1 for untilted slices.
    const double d = Dot(up, normal);
    // When the vertical lies within the axial slices it does not cross them at one point, and both
    // divisions by d below would fail.
    if (std::abs(d) > 2.220446049250313e-16) {
        // Follows the vertical from the cross-section's origin until it reaches the plane of the
        // first slice: the gap along the normal, divided by d, is the way to go along the
        // vertical.
        const Vector3d position =
            crossSection.GetOrigin() + up * (Dot(start - crossSection.GetOrigin(), normal) / d);
        const Vector2d at = image.Point(position);
        grid->SetX(static_cast<int>(std::floor(at.x + 0.5)));
        grid->SetY(static_cast<int>(std::floor(at.y + 0.5)));
        // Along a slanted vertical the slices lie further apart than along their normal. At
        // spacing 2 and d = 0.5 the ticks stand 4 apart.
        grid->SetTickSpacing(static_cast<float>(description.spacing / std::abs(d)));
    }
    const Vector2d way2D = image.Direction(along);
    if (std::hypot(way2D.x, way2D.y) > 0.0) {
        const Vector2d unit = Normalize(way2D);
        grid->SetDirection(static_cast<float>(unit.x), static_cast<float>(-unit.y));
    }
    grid->SetOrientation(1.0f, 0.0f);
    layer.Add(grid.release());
}

// The series of the other views of a panoramic layout on a panoramic image: the axial slices as one
// scale up the image, the cross-sections as one scale along it.
void DrawOnPanoramic(Annotation::GraphicObjectContainerSorted& layer, const OverlayRequest& request,
                     const VisuViewInfo& other, View2DList& list, SliceGridDescription description,
                     const ImageMapping& image) {
    auto* pano = dynamic_cast<CutPlanesPanoManager*>(list.GetCutPlanesManager());
    if (pano == nullptr || !pano->HasCurve())
        return;
    const bool firstLinked = IsFirstLinkedList(list);
    const int shown = other.GetImageCount() > 0 ? other.GetImageCount() : 1;
    const int code = list.GetDirectionCode();
    const Vector3d way = code >= 0 && code <= 5 ? View2DList::DirectionVector(code) : Vector3d(1.0, 0.0, 0.0);
    const double spacing = list.GetSliceSpacing();
    // The axial slices are taken as the shown ones around the present plane, whatever the list's
    // range says, so the count set by the caller is replaced.
    if (other.GetPipelineType() == P::PL_Z) {
        CutPlane* axial = pano->GetPlane(list.GetPlaneId());
        if (axial == nullptr)
            return;
        const Vector3d normal = Normalized(axial->GetNormal());
        const double half = (shown - 1) / 2.0 * spacing;
        const Vector3d first = axial->GetOrigin() - normal * half;
        const Vector3d last = axial->GetOrigin() + normal * half;
        const bool forwards = Dot(last - first, way) > 0.0;
        const Vector3d along = forwards ? last - first : first - last;
        description.count = SlicesAlong(Norm(last - first), spacing);
        auto grid = CreateOrientedGrid(description);
        if ((request.layoutCapture && shown == 1) || (!request.layoutCapture && !firstLinked))
            grid->SetShowLabels(false);
        // The scale begins at the centre of the first slice in counting order. The manager's plane
        // must not move, hence the copy.
        CutPlane moved;
        moved.Copy(*axial);
        moved.SetOrigin(forwards ? first : last);
        const Vector2d at = image.Point(moved.GetCenter());
        PlaceGridInView(grid.get(), at.x, at.y, request.view, other);
        const Vector2d up = image.Direction(along);
        if (std::hypot(up.x, up.y) > 0.0) {
            const Vector2d unit = Normalize(up);
            grid->SetDirection(static_cast<float>(unit.x), static_cast<float>(-unit.y));
        }
        grid->SetOrientation(1.0f, -0.0f);
        layer.Add(grid.release());
        return;
    }
    if (other.GetPipelineType() != P::PL_PATH)
        return;
    double minimum = 0.0;
    double maximum = 0.0;
    pano->GetPlaneRange(list.GetPlaneId(), minimum, maximum);
    Vector3d first(minimum + (maximum - minimum) * list.GetRangeStart(), 0.0, 0.0);
    Vector3d last(minimum + (maximum - minimum) * list.GetRangeEnd(), 0.0, 0.0);
    // Unlike on an axial image, a list that is not the first is drawn here too, over its shown
    // slices around the present cross-section. The first list outside a capture keeps the full
    // range and the caller's count.
    if (request.layoutCapture || !firstLinked) {
        const double half = spacing * (shown - 1) * 0.5;
        first.x = pano->GetCrossSectionIndex() - half;
        last.x = pano->GetCrossSectionIndex() + half;
        SnapRangeToStep(minimum, maximum, spacing, first, last);
        description.count = SlicesAlong(std::abs(last.x - first.x), spacing);
    }
    const Visualization::Core::CurvedSurface& surface = pano->GetCurvedSurface();
    const bool forwards = surface.IsLeftToRight() == (way.x > 0.0);
    // The smaller position comes first when the curve's sense and the list's way agree, otherwise
    // the larger, so that the first tick carries the first number.
    const double start = forwards ? std::min(first.x, last.x) : std::max(first.x, last.x);
    auto grid = CreateOrientedGrid(description);
    if (request.layoutCapture && shown == 1)
        grid->SetShowLabels(false);
    CutPlane placed;
    placed.Copy(pano->GetCrossSectionPlane());
    // A radial series turns about one place on the curve, so it gets a single tick at the present
    // cross-section. The copy is then left unplaced.
    if (list.GetRangeMode() == 3) {
        grid->SetTickCount(1);
    } else {
        PlacePanoramicCrossSection(*pano, start, placed);
        // The slices' spacing along the offset curve the image unrolls.
        const Visualization::Core::CurvedCut& base = surface.GetBaseCurve();
        // The slices are spaced evenly on the base curve, but the image unrolls the offset curve,
        // which is longer or shorter round a bend. Both ends of the range are therefore carried
        // over to the offset curve and the ticks spread between them.
        const Visualization::Core::CurvedCut& offset = surface.GetOffsetCurve();
        double fraction = 0.0;
        const Vector2d a = base.GetPointAt(first.x);
        const Vector2d b = base.GetPointAt(last.x);
        const double from = offset.ProjectPoint(a, fraction) + fraction;
        const double to = offset.ProjectPoint(b, fraction) + fraction;
        // There is one gap fewer than there are slices, and a single slice would divide by zero.
        // Over a length of 20, 11 slices give a tick spacing of 2.
        if (description.count > 1)
            grid->SetTickSpacing(static_cast<float>(std::abs(to - from) / (description.count - 1)));
    }
    const Vector2d at = image.Point(placed.GetCenter());
    PlaceGridInView(grid.get(), at.x, at.y, request.view, other);
    grid->SetDirection(forwards ? 1.0f : -1.0f, -0.0f);
    const double tilt = pano->GetTilt();
    // The ticks lean with the cross-sections. Without tilt this is (0, -1), the upright line that
    // DrawPanoramicOnCrossSection uses as well.
    grid->SetOrientation(static_cast<float>(std::sin(tilt)), static_cast<float>(-std::cos(tilt)));
    layer.Add(grid.release());
}

// The panoramic slices on a cross-section image: one scale across the cross-section through its centre,
// a tick a slice's offset from the arch.
void DrawPanoramicOnCrossSection(Annotation::GraphicObjectContainerSorted& layer,
                                 const OverlayRequest& request, const VisuViewInfo& other, View2DList& list,
                                 const SliceGridDescription& description, const ImageMapping& image) {
    auto* pano = dynamic_cast<CutPlanesPanoManager*>(list.GetCutPlanesManager());
    if (pano == nullptr || !pano->HasCurve())
        return;
    double first = pano->GetOffset();
    double last = first + 1.0;
    if (!request.layoutCapture && IsFirstLinkedList(list)) {
        double minimum = 0.0;
        double maximum = 0.0;
        pano->GetPlaneRange(list.GetPlaneId(), minimum, maximum);
        // The range's start and end are fractions of the allowed offsets: from -10 to 10, a start
        // of 0.25 gives an offset of -5.
        first = minimum + (maximum - minimum) * list.GetRangeStart();
        last = minimum + (maximum - minimum) * list.GetRangeEnd();
    }
    const int code = list.GetDirectionCode();
    const Vector3d way = code >= 0 && code <= 5 ? View2DList::DirectionVector(code) : Vector3d(0.0, 1.0, 0.0);
    const bool forwards = pano->GetCurvedSurface().IsLeftToRight() == (way.y > 0.0);
    const double start = forwards ? std::min(first, last) : std::max(first, last);
    auto grid = CreateOrientedGrid(description);
    const int shown = other.GetImageCount() > 0 ? other.GetImageCount() : 1;
    if (request.layoutCapture && shown == 1)
        grid->SetShowLabels(false);
    const CutPlane& crossSection = pano->GetCrossSectionPlane();
    // Offsets are measured along the cross-section's width from its centre, so offset 0 lies in
    // the middle of the image's cross-section. The axis is normalised first, because it would
    // otherwise scale the offset.
    const Vector2d at = image.Point(crossSection.GetCenter() + Normalized(crossSection.GetAxis1()) * start);
    PlaceGridInView(grid.get(), at.x, at.y, request.view, other);
    grid->SetDirection(forwards ? 1.0f : -1.0f, -0.0f);
    grid->SetOrientation(0.0f, -1.0f);
    layer.Add(grid.release());
}

} // namespace

// Goes through the other views of the request and gives each one that can be shown on this image a
// grid or curve in its own colour. The kind of image and the other view's layout choose the
// drawing function. Views that do not fit are passed over without stopping the rest, and without a
// slicer nothing is drawn.
void DrawPositionGrids(Annotation::GraphicObjectContainerSorted& layer, const OverlayRequest& request,
                       const SlicingInfo& info) {
    if (request.slicer == nullptr)
        return;
    // Filled for a plane slicer only. On a panoramic image it stays as constructed, which does no
    // harm because DrawOnPanoramic does not take it.
    CutPlane imagePlane;
    if (auto* slicer = dynamic_cast<CutPlaneSlicer*>(request.slicer)) {
        imagePlane.SetAxes(Normalized(slicer->GetAxis1()), Normalized(slicer->GetAxis2()));
        imagePlane.SetOrigin(slicer->GetOrigin());
    } else if (dynamic_cast<CurvedCutSlicesManager*>(request.slicer) == nullptr) {
        return;
    }
    const bool curvedImage = dynamic_cast<CurvedCutSlicesManager*>(request.slicer) != nullptr;
    // Built once and shared by all the grids, as they are drawn on the same image and region.
    const ImageMapping image(*request.slicer, info.GetRegion());
    for (const VisuViewInfo& other : request.others) {
        View2DList* list = nullptr;
        // A view without a 2D list is reported by this exception. It has no series to draw, so the
        // loop goes on with the next view. Other exceptions are not held back here.
        try {
            list = &GetView2DList(other);
        } catch (const Visualization::VisuNullPointerException&) {
            continue;
        }
        const int layout = other.GetLayoutType();
        // These flags sort the pairs of image and series. At most one of them holds for a view, as
        // the panoramic ones ask for different view or series types and the plane layouts exclude
        // the panoramic layout.
        const bool planes = layout == LayoutType::LYT_3DACS || layout == LayoutType::LYT_ORIENTED ||
                            layout == LayoutType::LYT_SEGMENT;
        const bool panoramicOnAxial =
            layout == LayoutType::LYT_PANORAMIC && request.view.GetPipelineType() == P::PL_Z;
        const bool axialOnCrossSection = layout == LayoutType::LYT_PANORAMIC &&
                                         request.view.GetPipelineType() == P::PL_PATH &&
                                         other.GetPipelineType() == P::PL_Z;
        const bool panoramicOnCrossSection = layout == LayoutType::LYT_PANORAMIC &&
                                             request.view.GetPipelineType() == P::PL_PATH &&
                                             other.GetPipelineType() == P::PL_PANO;
        const bool onPanoramic =
            layout == LayoutType::LYT_PANORAMIC && request.view.GetPipelineType() == P::PL_PANO;
        // A panoramic image takes the panoramic layout's series only; the others need a plane image.
        if (curvedImage ? !onPanoramic
                        : (!planes && !panoramicOnAxial && !axialOnCrossSection && !panoramicOnCrossSection))
            continue;
        CutPlanesManagerBase* manager = list->GetCutPlanesManager();
        CutPlane* plane = manager != nullptr ? manager->GetPlane(list->GetPlaneId()) : nullptr;
        // The panoramic surface has no plane of its own.
        if (plane == nullptr && !panoramicOnAxial && !onPanoramic && !panoramicOnCrossSection)
            continue;
        const bool firstLinked = IsFirstLinkedList(*list);
        SliceGridDescription description;
        // The first linked list outside a capture counts its whole range, the others the images
        // shown, with at least one. Several drawing functions count again once they know the
        // distance covered.
        if (!request.layoutCapture && firstLinked) {
            description.count = list->GetRangeCount();
        } else {
            description.count = other.GetImageCount() > 0 ? other.GetImageCount() : 1;
        }
        description.spacing = list->GetSliceSpacing();
        // The first numbers are kept by pipeline type. A missing entry and numbers below 1 both
        // give 1, so a stored 0 becomes 1 while a 7 stays 7.
        const auto found = request.firstNumbers.find(other.GetPipelineType());
        description.firstNumber =
            found != request.firstNumbers.end() && found->second > 1 ? found->second : 1;
        description.color =
            CVisuPreferences::Instance().GetColors().GetColorByPipelineType(other.GetPipelineType());
        description.extent =
            PanoramicExtentAcross(request.view.GetPipelineType(), other.GetPipelineType(), *list);
        // Negative means that the pair has no panoramic extent. The plane's own size is used then,
        // or 0 where the series has no plane, so that the marker does not reach the grid as a
        // length.
        if (description.extent < 0.0)
            description.extent = plane != nullptr ? SliceExtentAcross(request.view.GetPipelineType(),
                                                                      other.GetPipelineType(), *plane)
                                                  : 0.0;
        description.labelStep = 1;
        // The order of these tests follows the flags above, and the last branch is left for the
        // plane layouts. A new kind of pair needs its flag, its place in the filter that skips
        // views, and a branch here before the last one.
        if (onPanoramic)
            DrawOnPanoramic(layer, request, other, *list, description, image);
        else if (panoramicOnCrossSection)
            DrawPanoramicOnCrossSection(layer, request, other, *list, description, image);
        else if (axialOnCrossSection)
            DrawAxialOnCrossSection(layer, other, *list, description, image);
        else if (panoramicOnAxial)
            DrawPanoramicOnAxial(layer, request, other, *list, description, image, imagePlane);
        else
            DrawPlaneGrid(layer, request, other, *list, description, image, imagePlane);
    }
}

} // namespace Slicing
