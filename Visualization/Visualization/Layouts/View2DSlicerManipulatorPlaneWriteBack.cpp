// The plane line's gestures written back to the cut planes and the linked view's range, and the refreshes
// of what the line shows: its direction and side, slab sizes, colour, line style and visibility.
#include "VisuCore/CutPlanes/CurvedSurface.h"
#include "VisuCore/CutPlanes/CutPlane.h"
#include "VisuCore/Geometry/GeometryUtils.h"
#include "Visualization/Context/CVisuManager.h"
#include "Visualization/CutPlanes/CutPlanesOrientedManager.h"
#include "Visualization/CutPlanes/CutPlanesOrthoManager.h"
#include "Visualization/CutPlanes/CutPlanesPanoManager.h"
#include "Visualization/CutPlanes/CutPlanesSegmentManager.h"
#include "Visualization/Layouts/SlicerManipulator2DPlane.h"
#include "Visualization/Layouts/View2DList.h"
#include "Visualization/Layouts/View2DListItem.h"
#include "Visualization/Layouts/View2DSlicerManipulatorPlanePimpl.h"

#include <algorithm>
#include <cmath>

using Visualization::Core::CutPlane;

namespace {

// About 0.785 radians, or 45 degrees: the limit on the tilt in both directions. At this limit the
// cosine is still about 0.707, which keeps the division in UpdateSlabSizes bounded.
constexpr double QuarterTurn = 3.1415927410125732 / 4.0;

// The numbers name the item's coordinate systems. In this code 3 goes with the manipulator's
// points, 0 with the managers' 3D points and normals, and 1 with the coordinates within the view's
// own plane.
Vector3d Convert(View2DListItem* item, int from, int to, const Vector3d& p) {
    Vector3d out;
    item->Convert(from, to, p.x, p.y, p.z, &out.x, &out.y, &out.z);
    return out;
}

// Converts a direction attached to a point, for conversions whose result depends on where the
// direction is taken.
Vector3d ConvertDelta(View2DListItem* item, int from, int to, const Vector3d& point, const Vector3d& direction) {
    const double at[3] = {point.x, point.y, point.z}, delta[3] = {direction.x, direction.y, direction.z};
    double out[3];
    item->ConvertDelta(from, to, at, delta, out);
    return {out[0], out[1], out[2]};
}

// The extent holds a low and a high value for x, then y, then z.
Vector3d ExtentCentre(const CutPlanesManagerBase& manager) {
    const CutPlanesManagerBase::Extent& e = manager.GetExtent();
    return {(e[0] + e[1]) / 2.0, (e[2] + e[3]) / 2.0, (e[4] + e[5]) / 2.0};
}

// The signed angle from u to v, the shorter way round.
double AngleFromTo(const Vector3d& u, const Vector3d& v) {
    return Visualization::SweepAngle(u.x, u.y, v.x, v.y);
}

} // namespace

void View2DSlicerManipulatorPlane::Pimpl::SetRangeSide(View2DList* list, int side, double value) {
    if (side == 0)
        list->SetRangeStart(value);
    else if (side == 1)
        list->SetRangeEnd(value);
}

// A side other than 0 or 1 reads as the middle of the range, and SetRangeSide ignores it.
double View2DSlicerManipulatorPlane::Pimpl::GetRangeSide(const View2DList* list, int side) {
    if (side == 0)
        return list->GetRangeStart();
    if (side == 1)
        return list->GetRangeEnd();
    return 0.5;
}

// A cut plane line moves its plane directly. A range line turns the point into a fraction of the
// plane's range and writes that to the linked view, either for one side or for both together.
void View2DSlicerManipulatorPlane::Pimpl::OnMoved(Vector2d point) {
    CutPlanesManagerBase* manager = Manager();
    if (index == -1) {
        if (planeId >= 0)
            manager->SetPlanePosition(planeId, PositionFromPoint(point));
        return;
    }
    View2DList* linked = linkedView;
    if (linked == nullptr)
        return;
    double lo = 0.0, hi = 0.0;
    manager->GetPlaneRange(planeId, lo, hi);
    // With a range of 10 to 50, position 20 becomes 0.25. An empty range gives 0.5, which avoids
    // dividing by zero.
    double a = lo == hi ? 0.5 : (PositionFromPoint(point) - lo) / (hi - lo);
    // The other side of the range: the end for the start and the start for the end.
    const int otherSide = index == 0 ? 1 : index == 1 ? 0 : 2;
    if (!manipulator->IsRightButtonDrag() && linked->GetRangeMode() != 2) {
        // One side dragged alone: the slab count follows its width.
        a = std::clamp(a, 0.0, 1.0);
        SetRangeSide(linked, index, a);
        if (index == 0 || index == 1)
            linked->SetRangeState(index == 0 ? 1 : 2);
        // The width in positions divided by the spacing, plus one for the slice at the start.
        // Sides at 0.25 and 0.75 of a range 40 long with spacing 2 give 20 / 2 + 1 = 11 slices.
        const double e = GetRangeSide(linked, otherSide);
        linked->SetRangeCount(static_cast<int>(std::floor(std::abs((a - e) * (hi - lo) / linked->GetSliceSpacing()))) + 1,
                              false);
        return;
    }
    // The slab moved as a whole, kept inside the range.
    const double w = GetRangeSide(linked, index) - GetRangeSide(linked, otherSide);
    // The width is signed, so the limits depend on which side is held. With w = 0.2 the held side
    // stays in 0.2 to 1 and the other, at a - w, in 0 to 0.8. With w = -0.2 the held side stays in
    // 0 to 0.8 and the other in 0.2 to 1. The width is thus kept at both ends.
    if (w > 0.0) {
        if (a < w)
            a = w;
        else if (a > 1.0)
            a = 1.0;
    } else {
        if (a > w + 1.0)
            a = w + 1.0;
        else if (a < 0.0)
            a = 0.0;
    }
    SetRangeSide(linked, index, a);
    SetRangeSide(linked, otherSide, a - w);
}

// Turns a display point into the position the manager uses for this plane; the unit and zero point
// differ by manager and plane id. Without a centre item, or for an id the manager's branch does
// not know, the result is 0.
double View2DSlicerManipulatorPlane::Pimpl::PositionFromPoint(const Vector2d& point) const {
    View2DListItem* item = CentreItem();
    CutPlanesManagerBase* manager = Manager();
    if (item == nullptr)
        return 0.0;
    const Vector3d display(point.x, point.y, 0.0);
    if (dynamic_cast<CutPlanesOrthoManager*>(manager) != nullptr) {
        if (planeId < 0 || planeId > 2)
            return 0.0;
        // The plane id doubles as the axis: 0 reads x, 1 reads y and 2 reads z, hence the bounds
        // check before indexing.
        return Convert(item, 3, 0, display)[planeId];
    }
    if (auto* pano = dynamic_cast<CutPlanesPanoManager*>(manager)) {
        switch (planeId) {
        case 0:
            // Positions count from the middle of the view's own plane: x = 130 on a plane 200 wide
            // is position 30.
            return Convert(item, 3, 1, display).x - (ownPlane != nullptr ? ownPlane->GetWidth() / 2.0 : 0.0);
        case 1: {
            // Slid along the line onto the horizontal through its origin, where its position is read.
            Vector3d on = display;
            // With origin (100, 50), direction (1, 2) and point (110, 70), x becomes (50 - 70) * 1
            // / 2 + 110 = 100 at y = 50. A horizontal line never meets that level at one point, so
            // the display point is used as it is.
            const Vector2d origin = manipulator->GetOrigin(), direction = manipulator->GetDirection();
            if (direction.y != 0.0) {
                on.x = (origin.y - point.y) * direction.x / direction.y + point.x;
                on.y = origin.y;
            }
            double x = Convert(item, 3, 1, on).x;
            const Visualization::Core::CurvedSurface& surface = pano->GetCurvedSurface();
            const int shown = surface.GetOffsetCurve().GetNumberOfSamples();
            // Rescales from samples of the offset curve to samples of the curved cut: 200 on an
            // offset curve of 400 becomes 250 on a cut of 500. The conversion to double prevents
            // an integer division.
            if (shown > 0)
                x *= double(surface.GetCurvedCut().GetNumberOfSamples()) / shown;
            return x;
        }
        case 2:
            return Convert(item, 3, 0, display).z;
        default:
            return 0.0;
        }
    }
    if (auto* segments = dynamic_cast<CutPlanesSegmentManager*>(manager)) {
        // The view's kind tells which of the two segment planes supplies the half width for ids 0
        // and 1.
        const int kind = view->GetKind();
        const int side = kind == View2DList::Segment1Kind || kind == View2DList::Path1Kind ? 0 : 1;
        switch (planeId) {
        case 0:
        case 1:
            return Convert(item, 3, 1, display).x - segments->GetSegmentPlaneAt(side).GetWidth() / 2.0;
        case 2:
        case 3:
            return Convert(item, 3, 1, display).x;
        case 4:
            return Convert(item, 3, 0, display).z;
        default:
            return 0.0;
        }
    }
    if (dynamic_cast<CutPlanesOrientedManager*>(manager) != nullptr) {
        if (plane == nullptr)
            return 0.0;
        // The signed distance from the extent's centre along the plane's normal. With normal (0,
        // 0, 1) and centre height 50, a point at height 62 gives 12.
        return Dot(Convert(item, 3, 0, display) - ExtentCentre(*manager), plane->GetNormal());
    }
    return 0.0;
}

void View2DSlicerManipulatorPlane::Pimpl::OnRotated(Vector2d from, Vector2d to) {
    View2DListItem* item = CentreItem();
    if (item == nullptr)
        return;
    CutPlanesManagerBase* manager = Manager();
    Vector3d f = Convert(item, 3, 1, {from.x, from.y, 0.0});
    const Vector3d t = Convert(item, 3, 1, {to.x, to.y, 0.0});
    if (auto* oblique = dynamic_cast<CutPlanesOrientedManager*>(manager)) {
        // Both drag points are taken relative to the centre of rotation, in the own plane's
        // coordinates, so their distance from it does not affect the angle.
        const Vector3d m = Convert(item, 0, 1, oblique->GetCentre());
        oblique->RotateAround(ownPlaneId, AngleFromTo(f - m, t - m));
        return;
    }
    auto* pano = dynamic_cast<CutPlanesPanoManager*>(manager);
    if (pano == nullptr || planeId != 1)
        return;
    const Vector3d m = Convert(item, 0, 1, pano->GetCrossSectionCentre());
    // Puts the earlier point at the height of the new one, so that the sideways part of the drag
    // alone turns the line. The angle then runs from new to old because UpdateDirection draws the
    // tilt as (sin, cos), which leans from the y axis toward x.
    f.y = t.y;
    const double angle = AngleFromTo(t - m, f - m);
    // While the linked view has a range of its own, the turn goes into that view's offset and the
    // manager's tilt stays unchanged. UpdateDirection adds the two under the same condition.
    if (linkedView != nullptr && linkedView->GetRangeMode() != 3)
        linkedView->SetRangeOffset(linkedView->GetRangeOffset() + angle);
    else
        pano->ChangeTilt(angle);
}

// The pending bit is cleared before the checks, so a call that returns early keeps the old
// direction until a slot sets the bit again.
void View2DSlicerManipulatorPlane::Pimpl::UpdateDirection() {
    updateFlags = static_cast<std::uint8_t>(updateFlags & ~DirectionPending);
    View2DListItem* item = CentreItem();
    if (item == nullptr || implantMode)
        return;
    CutPlanesManagerBase* manager = Manager();
    auto* pano = dynamic_cast<CutPlanesPanoManager*>(manager);
    Vector3d s;
    if (pano != nullptr) {
        if (!pano->GetCurvedSurface().IsValid())
            return;
        if (planeId == 2) {
            s = {1.0, 0.0, 0.0};
        } else if (planeId == 0) {
            s = {0.0, 1.0, 0.0};
        } else if (planeId == 1) {
            // The line shows tilt plus range offset, limited to 45 degrees either way: 0.6 + 0.4
            // is drawn at about 0.785. Without a range the tilt is used unclamped, and a zero tilt
            // gives a straight vertical without any conversion.
            double alpha = pano->GetTilt();
            const bool withRange = linkedView != nullptr && linkedView->GetRangeMode() != 3;
            if (withRange)
                alpha = std::clamp(alpha + linkedView->GetRangeOffset(), -QuarterTurn, QuarterTurn);
            if (!withRange && alpha == 0.0)
                s = {0.0, 1.0, 0.0};
            else
                s = ConvertDelta(item, 1, 3, {}, {std::sin(alpha), std::cos(alpha), 0.0});
        }
    } else if (dynamic_cast<CutPlanesSegmentManager*>(manager) != nullptr) {
        s = planeId == 4 ? Vector3d(1.0, 0.0, 0.0) : Vector3d(0.0, 1.0, 0.0);
    } else {
        if (plane == nullptr || ownPlane == nullptr)
            return;
        // The line where two planes meet is perpendicular to both normals, so their cross product
        // gives its direction. Both planes must therefore be present.
        s = ConvertDelta(item, 0, 2, plane->GetOrigin(), Cross(plane->GetNormal(), ownPlane->GetNormal()));
    }

    // The side of the slab: toward the images of the first list of this plane that shows several.
    Vector3d d;
    // Passing null starts the search and passing the last list continues it. Lists with a single
    // image are skipped, and d stays at its initial value if none qualifies.
    for (View2DList* related = view->FindSyncListByPlane(planeId, nullptr); related != nullptr;
         related = view->FindSyncListByPlane(planeId, related)) {
        if (!AgreesOnRange(related) || related->GetItemCount() <= 1)
            continue;
        const Vector3d v = related->GetScrollDirection();
        if (pano != nullptr && related->GetKind() == View2DList::PathKind && view->GetKind() == View2DList::PanoramicKind) {
            // True when both tests agree, including when both are false: a backward scroll on a
            // curve running right to left also points toward positive x.
            const bool ahead = (v.x > 0.0) == pano->GetCurvedSurface().IsLeftToRight();
            d = ConvertDelta(item, 1, 2, {}, {ahead ? 1.0 : -1.0, 0.0, 0.0});
        } else {
            d = ConvertDelta(item, 0, 2, {}, v);
        }
        break;
    }
    manipulator->SetDirection({s.x, s.y});
    manipulator->SetNormal({d.x, d.y});
}

// Takes the largest thickness and the largest reach among the lists of this plane that agree on
// the range. With no such list both sizes become zero.
void View2DSlicerManipulatorPlane::Pimpl::UpdateSlabSizes() {
    CutPlanesManagerBase* manager = Manager();
    int thickness = 0;
    double reach = 0.0;
    bool found = false;
    for (View2DList* related = view->FindSyncListByPlane(planeId, nullptr); related != nullptr;
         related = view->FindSyncListByPlane(planeId, related)) {
        if (!AgreesOnRange(related))
            continue;
        found = true;
        thickness = std::max(thickness, related->GetFormat());
        // Counts the images on one side of the middle one, in whole numbers: 5 images with step 2
        // reach 4, and so do 6 images.
        reach = std::max(reach, related->GetSliceStep() * ((related->GetItemCount() - 1) / 2));
    }
    double bandWidth = 0.0, slabOffset = 0.0;
    if (found) {
        auto* pano = dynamic_cast<CutPlanesPanoManager*>(manager);
        // A tilted slab covers more along the view than across itself, so the reach is stretched
        // by the cosine: 10 at a tilt of 0.5 becomes about 11.4.
        if (reach > 0.0 && pano != nullptr && pano->GetCurvedSurface().IsValid() &&
            view->GetKind() == View2DList::PathKind && planeId == 2)
            reach /= std::cos(std::clamp(pano->GetTilt(), -QuarterTurn, QuarterTurn));
        const double scale = view->GetScale();
        // A thickness of 1 is drawn as a bare line without a band.
        bandWidth = thickness == 1 ? 0.0 : scale * thickness;
        slabOffset = scale * reach;
    }
    manipulator->SetBandWidth(bandWidth);
    manipulator->SetSlabOffset(slabOffset);
}

void View2DSlicerManipulatorPlane::Pimpl::UpdateColor() {
    if (index != -1 && linkedView != nullptr) {
        // OnMoved sets state 1 after a drag of the start and 2 after one of the end. The side that
        // was not dragged is grey, and in state 0 both are; otherwise the line takes the colour of
        // its plane, of the panoramic surface, or the default.
        const int state = linkedView->GetRangeState();
        if (state == 0 || (state == 1 && index != 0) || (state == 2 && index != 1)) {
            manipulator->SetColor(Visualization::Entities::Color(0.5, 0.5, 0.5));
            return;
        }
    }
    if (plane != nullptr)
        manipulator->SetColor(plane->GetColor());
    else if (auto* pano = dynamic_cast<CutPlanesPanoManager*>(Manager()))
        manipulator->SetColor(pano->GetCurvedSurface().GetColor());
    else
        manipulator->SetColor(Visualization::GetDefaultColor());
}

void View2DSlicerManipulatorPlane::Pimpl::UpdateLineStyle() {
    if (index != -1) {
        manipulator->SetFullLine(true);
        manipulator->SetLineStipple(0x0FFF);
    } else if (LinkedViewFollowsPlane()) {
        // The plane's own line is solid in range mode 3 and otherwise gets the same broken pattern
        // as the range sides.
        manipulator->SetFullLine(true);
        manipulator->SetLineStipple(linkedView->GetRangeMode() == 3 ? 0xFFFF : 0x0FFF);
    } else {
        // While a line of the layout is held, the lines run across the views.
        manipulator->SetFullLine(view->GetManipulationFlag());
        manipulator->SetLineStipple(0xFFFF);
    }
}

void View2DSlicerManipulatorPlane::Pimpl::UpdateVisibility() {
    bool hidden = false;
    if (linkedView != nullptr) {
        const int mode = linkedView->GetRangeMode();
        const bool locked = linkedView->IsRangeLocked();
        // When the linked view follows this plane, the two conditions are opposites: mode 3
        // without a lock shows the plane's line and hides the range sides, and every other case
        // does the reverse. This keeps the two kinds of line from being drawn together.
        hidden = (index != -1 && mode == 3 && !locked) ||
                 (index == -1 && LinkedViewFollowsPlane() && (mode != 3 || locked));
    }
    manipulator->SetVisible(!hidden);
}

// Collapses the linked view's range onto the plane: position 20 in a range of 10 to 50 puts both
// sides at 0.25. State 0 then turns both side lines grey when their colours are refreshed.
void View2DSlicerManipulatorPlane::Pimpl::CentreRange() {
    View2DList* linked = view->GetLinkedView(0);
    if (linked == nullptr || linked->GetPlaneId() != planeId || planeId < 0)
        return;
    CutPlanesManagerBase* manager = Manager();
    double lo = 0.0, hi = 0.0;
    manager->GetPlaneRange(planeId, lo, hi);
    const double c = lo < hi ? (manager->GetPlanePosition(planeId) - lo) / (hi - lo) : 0.5;
    linked->SetRangeStart(c);
    linked->SetRangeEnd(c);
    linked->SetRangeState(0);
    SetFlags(RangePending);
}

// The reverse of CentreRange, moving the plane to the middle of the range: sides at 0.2 and 0.6 of
// 10 to 50 give 10 + 0.8 * 40 * 0.5 = 26.
void View2DSlicerManipulatorPlane::Pimpl::SyncRangeCentre() {
    View2DList* linked = view->GetLinkedView(0);
    if (linked == nullptr || linked->GetPlaneId() != planeId || planeId < 0)
        return;
    CutPlanesManagerBase* manager = Manager();
    double lo = 0.0, hi = 0.0;
    manager->GetPlaneRange(planeId, lo, hi);
    manager->SetPlanePosition(planeId, lo + (linked->GetRangeStart() + linked->GetRangeEnd()) * (hi - lo) * 0.5);
}

bool View2DSlicerManipulatorPlane::Pimpl::ConcernsView(const View2DList* other) const {
    if (other == nullptr || other == view || other->GetCutPlanesManager() != Manager())
        return false;
    // The answer depends on the part of the manipulator being held. Part 1 under an oriented
    // manager concerns every other view of that manager; otherwise parts 0 and 1 concern the views
    // showing this line's plane, and any other value concerns none.
    switch (manipulator->GetActivePart()) {
    case 1:
        if (dynamic_cast<CutPlanesOrientedManager*>(Manager()) != nullptr)
            return true;
        return other->GetPlaneId() == planeId;
    case 0:
        return other->GetPlaneId() == planeId;
    default:
        return false;
    }
}
