/*
 * Draws one line in a 2D view, standing for another cut plane, for a side of the linked view's
 * slice range, or for an implant, and keeps it in step with what it stands for. Many signals from
 * planes, manager and views only set bits in updateFlags and mark the owner modified. Update then
 * works through the bits in the order range, position, direction, because the range step can move
 * the sides that the position step reads. An index of -1 means a plain plane line, 0 or 1 a side
 * of the range, and in implant mode the index selects the implant.
 */
#include "Visualization/Layouts/View2DSlicerManipulatorPlane.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/CutPlanes/CurvedSurface.h"
#include "VisuCore/CutPlanes/CutPlane.h"
#include "Visualization/CutPlanes/CutPlanesOrientedManager.h"
#include "Visualization/CutPlanes/CutPlanesOrthoManager.h"
#include "Visualization/CutPlanes/CutPlanesPanoManager.h"
#include "Visualization/CutPlanes/CutPlanesSegmentManager.h"
#include "Visualization/GraphicObjects/GraphicObjectsSource.h"
#include "Visualization/GraphicObjects/ImplantCollection.h"
#include "Visualization/GraphicObjects/ObjectState.h"
#include "Visualization/GraphicObjects/TypeState.h"
#include "Visualization/Layouts/SlicerManipulator2DPlane.h"
#include "Visualization/Layouts/View2DList.h"
#include "Visualization/Layouts/View2DListItem.h"
#include "Visualization/Layouts/View2DSlicerManipulatorPlaneCurvedSurfaceManager.h"
#include "Visualization/Layouts/View2DSlicerManipulatorPlanePimpl.h"
#include "Visualization/Preferences/CVisuPreferences.h"

#include <algorithm>
#include <climits>
#include <cmath>

using Visualization::Core::CutPlane;
using Visualization::GraphicObjects::GraphicObjectKind;
using Visualization::GraphicObjects::Implant;
using Visualization::GraphicObjects::ImplantCollection;

namespace {

// 45 degrees in radians; UpdateRange keeps the panoramic tilt within this much to either side.
constexpr double QuarterTurn = 3.1415927410125732 / 4.0;

// The item numbers its coordinate systems: here 0 is used for model points, 1 for scene points and
// 2 for the view points the manipulator takes.
Vector3d Convert(View2DListItem* item, int from, int to, const Vector3d& p) {
    Vector3d out;
    item->Convert(from, to, p.x, p.y, p.z, &out.x, &out.y, &out.z);
    return out;
}

// A direction at a point: the image of point + direction less the image of the point.
Vector3d ConvertDelta(View2DListItem* item, int from, int to, const Vector3d& point, const Vector3d& direction) {
    const double at[3] = {point.x, point.y, point.z}, delta[3] = {direction.x, direction.y, direction.z};
    double out[3];
    item->ConvertDelta(from, to, at, delta, out);
    return {out[0], out[1], out[2]};
}

Vector2d Flat(const Vector3d& v) {
    return {v.x, v.y};
}

// The centre of the manager's voxel extent.
Vector3d ExtentCentre(const CutPlanesManagerBase& manager) {
    // The extent holds the lowest and highest index of each axis in pairs: 0 and 99 give 49.5,
    // midway between two voxels.
    const CutPlanesManagerBase::Extent& e = manager.GetExtent();
    return {(e[0] + e[1]) / 2.0, (e[2] + e[3]) / 2.0, (e[4] + e[5]) / 2.0};
}

} // namespace

// Without a view or a manager no Pimpl is made. The object then stays inert, and the getters
// answer null, -1 or false.
View2DSlicerManipulatorPlane::View2DSlicerManipulatorPlane(View2DList* view, int planeId, int index) {
    if (view == nullptr || view->GetCutPlanesManager() == nullptr)
        return;
    m_Pimpl = std::make_unique<Pimpl>(this, view, planeId, index);
}

View2DSlicerManipulatorPlane::~View2DSlicerManipulatorPlane() = default;

SlicerManipulator2DPlane* View2DSlicerManipulatorPlane::GetManipulator() const {
    return m_Pimpl != nullptr ? m_Pimpl->manipulator.get() : nullptr;
}

int View2DSlicerManipulatorPlane::GetPlaneId() const {
    return m_Pimpl != nullptr ? m_Pimpl->planeId : -1;
}

int View2DSlicerManipulatorPlane::GetIndex() const {
    return m_Pimpl != nullptr ? m_Pimpl->index : -1;
}

bool View2DSlicerManipulatorPlane::IsImplantLine() const {
    return m_Pimpl != nullptr && m_Pimpl->implantMode;
}

// Requires an object made with new, and nothing may touch it after the call.
void View2DSlicerManipulatorPlane::DeleteSelf() {
    delete this;
}

void View2DSlicerManipulatorPlane::DoUpdate() {
    if (m_Pimpl != nullptr)
        m_Pimpl->Update();
}

// The order of the steps matters. The manipulator must exist before the first centre item is
// taken, since that sets its viewport and renderer, and the linked view must be known before
// implantMode is decided. The manager is used without a test because the owner's constructor has
// already checked it.
View2DSlicerManipulatorPlane::Pimpl::Pimpl(View2DSlicerManipulatorPlane* o, View2DList* v, int id, int i)
    : owner(o), view(v), planeId(id), index(i) {
    CutPlanesManagerBase* manager = Manager();
    ownPlaneId = view->GetPlaneId();
    // ownPlane is the plane the view itself shows; plane is the one the line stands for, null for
    // a negative id.
    ownPlane = manager->GetPlane(ownPlaneId);
    plane = planeId >= 0 ? manager->GetPlane(planeId) : nullptr;
    manipulator = std::make_unique<SlicerManipulator2DPlane>(0, 1, 12.0);
    SlicerManipulator2DPlane* m = manipulator.get();

    // ItemShown reports only later items, so the present one is taken by a direct call.
    OnCentreItemChanged(view->GetItemFromCenter(0));
    view->ItemShown.Connect(this, &Pimpl::OnCentreItemChanged);
    for (View2DList* related : view->GetSyncLists())
        OnRelatedViewAdded(related, 0);
    view->SyncListAdded.Connect(this, &Pimpl::OnRelatedViewAdded);
    view->SyncListRemoved.Connect(this, &Pimpl::OnRelatedViewRemoved);
    manager->PlaneReplaced.Connect(this, &Pimpl::OnPlaneReplaced);
    SetLinkedView(view->GetLinkedView(0));
    view->LinkedViewChanged.Connect(this, &Pimpl::OnLinkedViewChanged);

    // An implant line has no plane id and needs a linked view with a locked range. It follows the
    // implant and cannot be dragged, so none of the interaction signals below are connected for
    // it.
    implantMode = planeId == -1 && index >= 0 && linkedView != nullptr && linkedView->IsRangeLocked();
    auto* pano = dynamic_cast<CutPlanesPanoManager*>(manager);
    if (!implantMode) {
        m->Moved.Connect(this, &Pimpl::OnMoved);
        m->Rotated.Connect(this, &Pimpl::OnRotated);
        m->ActiveChanged.Connect(this, &Pimpl::OnActiveChanged);
        view->ManipulationFlagChanged.Connect(this, &Pimpl::UpdateLineStyle);
        // Two handlers each for start and end: the first pair switches the interaction state of
        // the related views, the second passes the event on to the view's own listeners.
        m->InteractionStarted.Connect(this, &Pimpl::OnInteractionStarted);
        m->InteractionEnded.Connect(this, &Pimpl::OnInteractionEnded);
        m->InteractionStarted.Connect(this, &Pimpl::ForwardInteractionStarted);
        m->InteractionEnded.Connect(this, &Pimpl::ForwardInteractionEnded);
        // The list's two display options are its flips: they turn the line in the view.
        view->FlipHorizontalChanged.Connect(m, &SlicerManipulator2D::SetFlag0);
        view->FlipVerticalChanged.Connect(m, &SlicerManipulator2D::SetFlag1);
        view->FlipHorizontalChanged.Connect(this, &Pimpl::OnDirectionUpdate);
        view->FlipVerticalChanged.Connect(this, &Pimpl::OnDirectionUpdate);
    }

    UpdateVisibility();
    manager->VisibilityChanged.Connect(this, &Pimpl::UpdateVisibility);
    CVisuPreferences::Instance().DecorationMaskChanged.Connect(this, &Pimpl::UpdateVisibility);

    if (implantMode) {
        // UpdateRange is what places an implant line, so scrolling or zooming the view must
        // request the range step and not the position step.
        view->ViewportChanged.Connect(this, &Pimpl::OnRangeUpdate);
        view->ViewChanged.Connect(this, &Pimpl::OnRangeUpdate);
        // Hides the whole run of parts from EndMarkersPart to BandsPart, so it depends on the
        // order of those enumerators.
        for (int part = SlicerManipulator2DPlane::EndMarkersPart; part <= SlicerManipulator2DPlane::BandsPart; ++part)
            m->SetPartShown(part, false);
    } else {
        SetFlags(PositionPending | DirectionPending);
        view->ViewportChanged.Connect(this, &Pimpl::OnPositionAndDirectionUpdate);
        view->ViewChanged.Connect(this, &Pimpl::OnPositionAndDirectionUpdate);
        UpdateColor();
        m->SetOrientationKind(SlicerManipulator2DPlane::Oblique);
        if (pano != nullptr) {
            // Of the panoramic manager's lines only that of plane 1 keeps its rotation handles.
            if (planeId == 0) {
                pano->SurfaceChanged.Connect(this, &Pimpl::OnPositionUpdate);
                pano->CurveColorChanged.Connect(this, &Pimpl::OnColorChanged);
                pano->GetCurvedSurface().ColorChanged.Connect(this, &Pimpl::OnColorChanged);
                m->SetPartShown(SlicerManipulator2DPlane::RotationHandlesPart, false);
            } else if (planeId == 1) {
                m->SetOrientationKind(SlicerManipulator2DPlane::Vertical);
            } else {
                m->SetPartShown(SlicerManipulator2DPlane::RotationHandlesPart, false);
            }
        } else if (dynamic_cast<CutPlanesOrientedManager*>(manager) == nullptr) {
            // Among the other managers, only the oriented one lets its lines be turned.
            m->SetPartShown(SlicerManipulator2DPlane::RotationHandlesPart, false);
        }
    }

    // The flag says which role a plane has, and so which signals are connected; disconnecting must
    // pass the same flag.
    ConnectPlane(ownPlane, false);
    ConnectPlane(plane, true);

    if (!implantMode) {
        UpdateSlabSizes();
        view->ScaleChanged.Connect(this, &Pimpl::UpdateSlabSizes);
        view->FitScaleChanged.Connect(this, &Pimpl::UpdateSlabSizes);
        view->LayoutChanged.Connect(this, &Pimpl::OnPositionAndDirectionUpdate);
        if (pano != nullptr && view->GetKind() == View2DList::PathKind && planeId == 2)
            pano->TiltChanged.Connect(this, &Pimpl::UpdateSlabSizes);
    }

    if (index != -1 && linkedView != nullptr) {
        View2DList* linked = linkedView;
        // Side 1 leaves these signals to side 0, so one change of count or spacing does not make
        // both lines fit the same range.
        if (index == 0 || implantMode) {
            linked->RangeCountChanged.Connect(this, &Pimpl::OnRangeUpdate);
            linked->SliceSpacingChanged.Connect(this, &Pimpl::OnRangeUpdate);
            linked->RangeAngleStepChanged.Connect(this, &Pimpl::OnRangeUpdate);
            linked->RangeModeChanged.Connect(this, &Pimpl::OnRangeUpdate);
        }
        if (!implantMode) {
            // Each side follows only its own end of the range.
            if (index == 0)
                linked->RangeStartChanged.Connect(this, &Pimpl::OnPositionAndDirectionUpdate);
            else if (index == 1)
                linked->RangeEndChanged.Connect(this, &Pimpl::OnPositionAndDirectionUpdate);
        }
        // Positions of plane 1 are sample indices on the curve, so a new curve changes how many
        // slices fit.
        if (pano != nullptr && planeId == 1)
            pano->CurveChanged.Connect(this, &Pimpl::OnRangeUpdate);
        if (!implantMode) {
            linked->RangeStateChanged.Connect(this, &Pimpl::UpdateColor);
            m->InteractionEnded.Connect(this, &Pimpl::OnKeepWidthRangeUpdate);
            // The rotation increment of the linked range is kept in its offset.
            linked->RangeOffsetChanged.Connect(this, &Pimpl::OnDirectionUpdate);
            m->InteractionEnded.Connect(this, &Pimpl::OnRangeAndRotationUpdate);
        }
        SetFlags(RangePending);
    }

    if (index != -1) {
        if (implantMode) {
            m->SetFullLine(true);
            // linkedView cannot be null here, as implantMode requires one. In mode 3 an implant
            // has a single line, which stays unbroken; in the other modes it has two, and they are
            // stippled.
            if (linkedView->GetRangeMode() != 3)
                m->SetLineStipple(0x0FFF);
        } else {
            m->SetRightButtonEnabled(true);
            UpdateLineStyle();
        }
    }
    if (!implantMode)
        view->AddInputHandler(m, 20);

    owner->AddDependency(m);
    view->AddDependency(owner);
}

// The planes come from the manager and can outlive this object, so their connections are removed
// by hand. The manipulator is reset explicitly, so that it goes while the other members still
// exist; otherwise it would be destroyed only after this body.
View2DSlicerManipulatorPlane::Pimpl::~Pimpl() {
    DisconnectPlane(ownPlane, false);
    DisconnectPlane(plane, true);
    manipulator.reset();
    View2DSlicerManipulatorPlaneCurvedSurfaceManager::Instance().Detach();
}

CutPlanesManagerBase* View2DSlicerManipulatorPlane::Pimpl::Manager() const {
    return view->GetCutPlanesManager();
}

// Can be null, which the update steps test before they convert any point.
View2DListItem* View2DSlicerManipulatorPlane::Pimpl::CentreItem() const {
    return view->GetItemFromCenter(0);
}

// Only adds bits; the update steps clear their own. The cast is there because the operator widens
// the result to int.
void View2DSlicerManipulatorPlane::Pimpl::SetFlags(std::uint8_t flags) {
    updateFlags = static_cast<std::uint8_t>(updateFlags | flags);
    owner->Modified();
}

// The size of the view's own plane matters for the range only if the linked view shows the very
// plane this line stands for.
void View2DSlicerManipulatorPlane::Pimpl::OnOwnPlaneSizeChanged() {
    if (LinkedViewFollowsPlane())
        SetFlags(RangePending);
}

bool View2DSlicerManipulatorPlane::Pimpl::LinkedViewFollowsPlane() const {
    return linkedView != nullptr && linkedView->GetPlaneId() == planeId;
}

// Each step clears its bit before it works, so a signal raised by its own changes sets the bit
// again and gets another round. The limit of three stops lines that keep triggering each other;
// bits still set after that remain set.
void View2DSlicerManipulatorPlane::Pimpl::Update() {
    // The work may move planes and ranges, whose signals flag this object again while its update runs;
    // a few rounds take those in too.
    for (int round = 0; round < 3 && (updateFlags & (RangePending | PositionPending | DirectionPending)) != 0;
         ++round) {
        try {
            // Must come first, because it can change the range sides from which UpdatePosition
            // computes its value.
            if ((updateFlags & RangePending) != 0)
                UpdateRange();
            if ((updateFlags & PositionPending) != 0)
                UpdatePosition();
            if ((updateFlags & DirectionPending) != 0)
                UpdateDirection();
        } catch (const Visualization::Exception&) {
            // A geometry that cannot be drawn (no direction, a curve without samples) ends this line's
            // update; the other lines of the pass go on.
            updateFlags = static_cast<std::uint8_t>(updateFlags & ~(RangePending | PositionPending | DirectionPending));
            // The bits are cleared before leaving, so the same failing geometry is not tried again
            // until a signal asks for it.
            return;
        }
    }
}

// Items beside the centre are ignored, so the line is drawn only over the current slice.
// ConnectUnique allows for the same item being shown more than once.
void View2DSlicerManipulatorPlane::Pimpl::OnCentreItemChanged(View2DListItem* item) {
    if (item == nullptr || item->GetOffset() != 0)
        return;
    manipulator->SetViewport(0, 0, item->GetWidth(), item->GetHeight());
    manipulator->SetRenderer(item->GetLayerRenderer(3));
    item->RectChanged.ConnectUnique(this, &Pimpl::SetViewportFromSize);
    watchedItem = item;
}

// The item's position is dropped, since the manipulator's viewport starts at the item's own
// corner.
void View2DSlicerManipulatorPlane::Pimpl::SetViewportFromSize(int, int, int width, int height) {
    manipulator->SetViewport(0, 0, width, height);
}

// True when both views have a slicing range or both have none. Adding and removing a related view
// ask the same question, so connections are undone under the condition that made them.
bool View2DSlicerManipulatorPlane::Pimpl::AgreesOnRange(const View2DList* other) const {
    return other != nullptr && other->HasSlicingRange() == view->HasSlicingRange();
}

void View2DSlicerManipulatorPlane::Pimpl::OnRelatedViewAdded(View2DList* related, int) {
    if (!AgreesOnRange(related))
        return;
    UpdateSlabSizes();
    related->LayoutChanged.Connect(this, &Pimpl::UpdateSlabSizes);
    related->SliceStepChanged.Connect(this, &Pimpl::UpdateSlabSizes);
    related->FormatChanged.Connect(this, &Pimpl::UpdateSlabSizes);
    // Layout and slice step affect the direction as well as the slab sizes; the format affects
    // only the sizes.
    related->LayoutChanged.Connect(this, &Pimpl::OnDirectionUpdate);
    related->SliceStepChanged.Connect(this, &Pimpl::OnDirectionUpdate);
}

void View2DSlicerManipulatorPlane::Pimpl::OnRelatedViewRemoved(View2DList* related, int) {
    if (!AgreesOnRange(related))
        return;
    related->LayoutChanged.Disconnect(this, &Pimpl::UpdateSlabSizes);
    related->SliceStepChanged.Disconnect(this, &Pimpl::UpdateSlabSizes);
    related->FormatChanged.Disconnect(this, &Pimpl::UpdateSlabSizes);
    related->LayoutChanged.Disconnect(this, &Pimpl::OnDirectionUpdate);
    related->SliceStepChanged.Disconnect(this, &Pimpl::OnDirectionUpdate);
    UpdateSlabSizes();
}

// The arguments are ignored and link 0 is asked for again, so a change of some other link ends in
// the early return of SetLinkedView.
void View2DSlicerManipulatorPlane::Pimpl::OnLinkedViewChanged(View2DList*, int) {
    SetLinkedView(view->GetLinkedView(0));
}

// Setting the same view again does nothing, which keeps the connections single. Null is allowed
// and leaves the line without a linked range.
void View2DSlicerManipulatorPlane::Pimpl::SetLinkedView(View2DList* linked) {
    if (linked == linkedView)
        return;
    if (linkedView != nullptr) {
        linkedView->RangeModeChanged.Disconnect(this, &Pimpl::UpdateVisibility);
        linkedView->RangeLockChanged.Disconnect(this, &Pimpl::UpdateVisibility);
        linkedView->RangeLockChanged.Disconnect(this, &Pimpl::UpdateColor);
    }
    linkedView = linked;
    UpdateVisibility();
    if (linked != nullptr) {
        CentreRange();
        linked->RangeModeChanged.Connect(this, &Pimpl::UpdateVisibility);
        linked->RangeLockChanged.Connect(this, &Pimpl::UpdateVisibility);
        linked->RangeLockChanged.Connect(this, &Pimpl::UpdateColor);
    }
    if (index == -1)
        UpdateLineStyle();
}

// The old plane must still exist during this call, since its signals are disconnected before the
// pointer is exchanged. The two ids are tested separately, so a replacement that matches both is
// handled in both roles.
void View2DSlicerManipulatorPlane::Pimpl::OnPlaneReplaced(int id, CutPlane* replacement) {
    if (id == ownPlaneId) {
        DisconnectPlane(ownPlane, false);
        ownPlane = replacement;
        SetFlags(PositionPending | DirectionPending);
        ConnectPlane(ownPlane, false);
    }
    if (id == planeId && planeId >= 0) {
        DisconnectPlane(plane, true);
        UpdateVisibility();
        plane = replacement;
        SetFlags(PositionPending | DirectionPending);
        UpdateColor();
        ConnectPlane(plane, true);
    }
}

// The related views that get the flag are those ConcernsView rejects, the opposite choice to the
// interaction handlers below.
void View2DSlicerManipulatorPlane::Pimpl::OnActiveChanged(bool active) {
    view->SetManipulationFlag(active);
    for (View2DList* related : view->GetSyncLists())
        if (!ConcernsView(related))
            related->SetManipulationFlag(active);
}

// State 2 makes the slicing stage of the related views sample more coarsely while the line is
// dragged; state 0 at the end brings the full quality back.
void View2DSlicerManipulatorPlane::Pimpl::OnInteractionStarted() {
    for (View2DList* related : view->GetSyncLists())
        if (ConcernsView(related))
            related->SetInteractionState(2);
}

void View2DSlicerManipulatorPlane::Pimpl::OnInteractionEnded() {
    for (View2DList* related : view->GetSyncLists())
        if (ConcernsView(related))
            related->SetInteractionState(0);
}

void View2DSlicerManipulatorPlane::Pimpl::ForwardInteractionStarted() {
    view->SlicerManipulationStarted.Emit(view);
}

void View2DSlicerManipulatorPlane::Pimpl::ForwardInteractionEnded() {
    view->SlicerManipulationEnded.Emit(view);
}

// Colour counts only for the plane the line stands for, size only for the view's own plane. A
// signal added here must be added to DisconnectPlane too, or a replaced plane would go on calling
// this object.
void View2DSlicerManipulatorPlane::Pimpl::ConnectPlane(CutPlane* cut, bool manipulated) {
    if (cut == nullptr)
        return;
    cut->OriginChanged.Connect(this, &Pimpl::OnOriginChanged);
    cut->AxesChanged.Connect(this, &Pimpl::OnPositionAndDirectionUpdate);
    if (manipulated)
        cut->ColorChanged.Connect(this, &Pimpl::OnColorChanged);
    else
        cut->SizeChanged.Connect(this, &Pimpl::OnOwnPlaneSizeChanged);
}

void View2DSlicerManipulatorPlane::Pimpl::DisconnectPlane(CutPlane* cut, bool manipulated) {
    if (cut == nullptr)
        return;
    cut->OriginChanged.Disconnect(this, &Pimpl::OnOriginChanged);
    cut->AxesChanged.Disconnect(this, &Pimpl::OnPositionAndDirectionUpdate);
    if (manipulated)
        cut->ColorChanged.Disconnect(this, &Pimpl::OnColorChanged);
    else
        cut->SizeChanged.Disconnect(this, &Pimpl::OnOwnPlaneSizeChanged);
}

// Finds the line's position in the manager's units, then lets MapPlanePosition turn it into a view
// point.
void View2DSlicerManipulatorPlane::Pimpl::UpdatePosition() {
    updateFlags = static_cast<std::uint8_t>(updateFlags & ~PositionPending);
    // Implant lines have no plane of the manager: the range update alone places them.
    if (CentreItem() == nullptr || planeId < 0)
        return;
    double value = 0.0;
    if (index == -1) {
        value = Manager()->GetPlanePosition(planeId);
    } else {
        if (linkedView == nullptr)
            return;
        double lo = 0.0, hi = 0.0;
        Manager()->GetPlaneRange(planeId, lo, hi);
        // The side is a fraction of the plane's range: with a range from -100 to 100, a side at
        // 0.25 gives -50.
        value = lo + GetRangeSide(linkedView, index) * (hi - lo);
    }
    manipulator->SetOrigin(MapPlanePosition(value));
}

// Turns a position along the line's plane into a point of the view. What the value means depends
// on the manager, so each type of manager has its own branch. Where no point can be found, for
// lack of an item, a plane, a valid surface or an active segment, the result is a default
// Vector2d.
Vector2d View2DSlicerManipulatorPlane::Pimpl::MapPlanePosition(double value) const {
    View2DListItem* item = CentreItem();
    CutPlanesManagerBase* manager = Manager();
    if (item == nullptr || manager == nullptr)
        return {};
    const int kind = view->GetKind();
    const auto fromModel = [item](const Vector3d& p) { return Flat(Convert(item, 0, 2, p)); };
    const auto fromScene = [item](const Vector3d& p) { return Flat(Convert(item, 1, 2, p)); };
    // The point of the own plane, up its second axis from its origin, where the line's plane cuts it.
    const auto alongOwnPlane = [this](Vector3d o, double level, const Vector3d& n) -> Vector3d {
        const Vector3d a2 = ownPlane->GetAxis2();
        // Solves for the step t at which o + t * a2 meets the plane through (0, 0, level) with
        // normal n. With n and a2 both (0, 0, 1), an origin at height 10 and level 25, t is 15.
        // The own plane's second axis must not run parallel to the cutting plane, since the
        // divisor would then be zero.
        const double t = ((level - o.z) * n.z - o.x * n.x - o.y * n.y) / Dot(n, a2);
        return o + t * a2;
    };

    if (dynamic_cast<CutPlanesOrthoManager*>(manager) != nullptr) {
        if (planeId < 0 || planeId > 2)
            return {};
        // An orthogonal plane's position is simply its coordinate on its own axis: id 2 at 40
        // gives the model point (0, 0, 40).
        Vector3d p;
        p[planeId] = value;
        return fromModel(p);
    }
    if (auto* pano = dynamic_cast<CutPlanesPanoManager*>(manager)) {
        const Visualization::Core::CurvedSurface& surface = pano->GetCurvedSurface();
        if (!surface.IsValid())
            return {};
        switch (planeId) {
        case 2:
            if (kind == View2DList::PanoramicKind)
                return fromModel({0.0, 0.0, value});
            // The remaining views need both planes, because the height must be followed along the
            // view's own, possibly tilted, plane.
            if (ownPlane == nullptr || plane == nullptr)
                return {};
            return fromModel(alongOwnPlane(ownPlane->GetOrigin(), value, plane->GetNormal()));
        case 0: {
            // The value counts from the middle of the image, so half the width is added. A plane
            // without a usable width is given a sixth of the curve's samples: 600 samples give
            // 100, and value 0 lands at 50.
            double width = ownPlane != nullptr ? ownPlane->GetWidth() : 0.0;
            if (width <= 1.0)
                width = surface.GetBaseCurve().GetNumberOfSamples() / 6.0;
            return fromScene({width / 2.0 + value, 0.0, 0.0});
        }
        case 1: {
            const Visualization::Core::CurvedCut& curve = surface.GetBaseCurve();
            if (curve.GetNumberOfSamples() < 2)
                return {};
            // Rounded to the nearest sample before clamping: 41.5 becomes 42.
            const int m = surface.ClampBaseIndex(static_cast<int>(std::floor(value + 0.5)));
            // The sample is moved along its normal by the surface's offset and then projected onto
            // the offset curve, because the image's columns follow that curve and not the base
            // curve. Only the segment number is used, not the fraction within it.
            const Vector2d p = curve.GetSample(m) + surface.GetOffset() * curve.GetNormal(m);
            double abscissa = 0.0;
            const auto segment = static_cast<unsigned>(surface.GetOffsetCurve().ProjectPoint(p, abscissa));
            return fromScene({double(segment), surface.GetExtent() / 2.0, 0.0});
        }
        default:
            return {};
        }
    }
    if (auto* segments = dynamic_cast<CutPlanesSegmentManager*>(manager)) {
        // Side 0 belongs to Segment1Kind and Path1Kind; the other kinds take side 1.
        const int side = kind == View2DList::Segment1Kind || kind == View2DList::Path1Kind ? 0 : 1;
        if (!segments->IsSegmentActive(side))
            return {};
        switch (planeId) {
        case 4: {
            if (ownPlane == nullptr || plane == nullptr)
                return {};
            Vector3d o = ownPlane->GetOrigin();
            // The segment views' planes stand their offset away from the drawn segment.
            if (kind == View2DList::Segment1Kind || kind == View2DList::Segment2Kind)
                o -= segments->GetSegmentOffset(side) * ownPlane->GetNormal();
            return fromModel(alongOwnPlane(o, value, plane->GetNormal()));
        }
        case 0:
        case 1:
            // Positions of planes 0 and 1 count from the middle of the cross plane, those of
            // planes 2 and 3 directly from the scene's origin.
            return fromScene({segments->GetCrossPlaneAt(side).GetWidth() / 2.0 + value, 0.0, 0.0});
        case 2:
        case 3:
            return fromScene({value, 0.0, 0.0});
        default:
            return {};
        }
    }
    if (dynamic_cast<CutPlanesOrientedManager*>(manager) != nullptr) {
        if (plane == nullptr)
            return {};
        // An oriented plane's position is its distance from the centre of the extent, measured
        // along its normal.
        return fromModel(ExtentCentre(*manager) + value * plane->GetNormal());
    }
    return {};
}

// Has three outcomes. A locked range places an implant line and returns, an unlocked range in mode
// 1 or 2 is fitted to the plane's range, and in other modes the work ends after the slice count.
// Nothing happens without a linked view.
void View2DSlicerManipulatorPlane::Pimpl::UpdateRange() {
    updateFlags = static_cast<std::uint8_t>(updateFlags & ~RangePending);
    View2DList* linked = linkedView;
    if (linked == nullptr)
        return;
    CutPlanesManagerBase* manager = Manager();
    const int mode = linked->GetRangeMode();
    if (mode == 3) {
        // A radial series: as many slices as the angle step fits in a half turn. A step so small that
        // the count does not fit counts as none.
        const double step = linked->GetRangeAngleStep();
        // A step of 7 degrees gives 25 slices, from 25.7; a step of zero or less gives 0.
        const double slices = step > 0.0 ? std::floor(180.0 / step) : 0.0;
        // Compared as a double first, because converting a value too large for int is undefined.
        linked->SetRangeCount(slices < double(INT_MAX) ? static_cast<int>(slices) : 0, false);
    }
    const double spacing = linked->GetSliceSpacing();

    if (linked->IsRangeLocked()) {
        if (mode == 1 || mode == 2) {
            double lo = 0.0, hi = 0.0;
            manager->GetPlaneRange(1, lo, hi);
            // A range 50 long at spacing 2 holds 25 steps, hence at most 26 slices. The count is
            // only ever lowered here, not raised.
            const int n = std::max(0, static_cast<int>(std::floor((hi - lo) / spacing)));
            if (n + 1 < linked->GetRangeCount())
                linked->SetRangeCount(n + 1, false);
        }
        // In mode 3 each implant has one line, otherwise two neighbouring indices share an
        // implant: index 5 is side 1 of implant 2.
        const int implantNumber = mode == 3 ? index : index / 2;
        const int side = mode == 3 ? 0 : index % 2;
        View2DListItem* item = CentreItem();
        const ImplantCollection implants(
            Visualization::GraphicObjects::GraphicObjectsSource::Instance().GetGraphicObjects().GetCollection(
                GraphicObjectKind::Implant));
        // The negative test comes before the cast, which would turn a negative number into a huge
        // one.
        if (item == nullptr || implantNumber < 0 || static_cast<unsigned>(implantNumber) >= implants.GetCount())
            return;
        const Implant implant = implants.GetAt(static_cast<unsigned>(implantNumber));
        manipulator->SetColor(implant.GetColor());
        // A selected implant is shown even when hidden; otherwise both the implant and its type
        // must be visible.
        const bool shown = (implant.GetState().IsSelected() ||
                            (implant.GetState().IsVisible() && implant.GetTypeState().IsVisible())) &&
                           planeId == -1;
        manipulator->SetVisible(shown);
        if (!shown)
            return;
        const Vector3d p = implant.GetPosition();
        const Vector3d axis = implant.GetAxis();
        const int count = linked->GetRangeCount();
        Vector3d q, direction;
        auto* pano = dynamic_cast<CutPlanesPanoManager*>(manager);
        // The panoramic image is unrolled along the curve, so a point is located by its place on
        // the curve and its height, not by the item's model conversion.
        if (pano != nullptr && view->GetKind() == View2DList::PanoramicKind) {
            const Visualization::Core::CurvedSurface& surface = pano->GetCurvedSurface();
            const Visualization::Core::CurvedCut& curve = surface.GetBaseCurve();
            const int samples = curve.GetNumberOfSamples();
            if (samples < 2)
                return;
            Vector2d flat(p.x, p.y);
            if (mode != 3) {
                // Half the length of the series: 5 slices at spacing 2 span 8, so the two lines
                // lie 4 to either side of the implant.
                const double shift = (count - 1) / 2.0 * spacing;
                View2DSlicerManipulatorPlaneCurvedSurfaceManager::Instance().Lookup(pano, flat, side == 0 ? shift : -shift,
                                                                                   flat);
            }
            const auto positionOn = [&curve, samples](const Vector2d& point) {
                double abscissa = 0.0;
                const int segment = curve.ProjectPoint(point, abscissa);
                // A fractional sample index: segment 12 with abscissa 0.25 gives 12.25. The clamp
                // keeps points beyond the ends of the curve on its first or last sample.
                return std::clamp(segment + abscissa, 0.0, samples - 1.0);
            };
            const double x = positionOn(flat);
            q = {x, p.z - surface.GetElevation(), 0.0};
            // Taken from the implant itself and not from the shifted point, so both lines of a
            // pair get the same direction.
            const double x2 = positionOn({p.x, p.y});
            // The curve's direction at x2, turned from its normal there.
            const Vector2d normal = curve.GetNormalAt(x2);
            // A quarter turn of the normal: (0, 1) becomes (1, 0).
            const Vector3d d(normal.y, -normal.x, 0.0);
            const Vector3d c = Normalized(Cross(d, axis));
            const double sign = axis.z > 0.0 ? -1.0 : 1.0;
            // Rounding can push a component of a unit vector slightly past 1, for which acos has
            // no result; hence the clamp.
            const double theta = sign * std::acos(std::clamp(c.z, -1.0, 1.0));
            direction = {std::cos(theta), std::sin(theta), 0.0};
        } else {
            q = Convert(item, 0, 1, p);
            // Converted at the implant's position, since the image of a direction is taken
            // relative to a point.
            direction = ConvertDelta(item, 0, 1, p, axis);
            if (mode != 3) {
                const Vector3d across(direction.y, -direction.x, 0.0);
                q += (side == 0 ? 1.0 : -1.0) * (count * spacing) * across;
            }
        }
        const Vector3d origin = Convert(item, 1, 2, q);
        // The direction is the difference of two converted points, so it includes whatever the
        // conversion to the view does to the line.
        const Vector3d tip = Convert(item, 1, 2, q + direction);
        manipulator->SetOrigin(Flat(origin));
        manipulator->SetDirection(Flat(tip - origin));
        // The locked range itself is left alone: the fitting of start and end below applies only
        // to unlocked ranges.
        return;
    }

    if (mode != 1 && mode != 2)
        return;
    double lo = 0.0, hi = 0.0;
    manager->GetPlaneRange(planeId, lo, hi);
    // A plane range 40 long at spacing 3 holds 13 whole steps, so 14 slices fit, counting the one
    // at the start.
    const int fits = std::max(0, static_cast<int>(std::floor((hi - lo) / spacing))) + 1;
    int count = linked->GetRangeCount();
    if (fits < count) {
        linked->SetRangeCount(fits, false);
        count = fits;
    }
    const double start = linked->GetRangeStart(), end = linked->GetRangeEnd();
    // The slab's width as a fraction of the plane's range, the unit of start and end: 5 slices at
    // spacing 2 in a range of 40 give 8 / 40 = 0.2. An empty range gives 0 and avoids the
    // division.
    const double width = lo < hi ? spacing * (count - 1) / (hi - lo) : 0.0;
    const int state = linked->GetRangeState();
    // In states 1 and 2 the sides stay where they are until KeepWidth is set, so the other line
    // does not move before then.
    if (state == 1 || state == 2) {
        if ((index == 0 || index == 1) && (updateFlags & KeepWidth) != 0) {
            // A side was dragged: the other side follows at the slab's width.
            updateFlags = static_cast<std::uint8_t>(updateFlags & ~KeepWidth);
            const double here = GetRangeSide(linked, index), there = GetRangeSide(linked, 1 - index);
            // The other side stays on the side where it was: with this one at 0.7, the other at
            // 0.4 and a width of 0.2, it goes to 0.5.
            const double other = here >= there ? here - width : here + width;
            SetRangeSide(linked, 1 - index, other);
            // From state 3 on, later updates take the centring branch below.
            linked->SetRangeState(3);
            SyncRangeCentre();
        }
    } else {
        // Keeps the centre and sets the width anew, shifting the slab where it would leave 0 to 1.
        // Centre 0.05 with width 0.4 gives 0 to 0.4; centre 0.95 gives 0.6 to 1. The count was cut
        // to what fits, so the width does not exceed 1 and the lower side stays at or above 0.
        double lower = std::max(0.0, (start + end) / 2.0 - width / 2.0);
        double upper = lower + width;
        if (lower + width > 1.0) {
            lower = 1.0 - width;
            upper = 1.0;
        }
        // A range whose start lies above its end stays reversed, so the two lines do not swap
        // places.
        if (start <= end) {
            linked->SetRangeStart(lower);
            linked->SetRangeEnd(upper);
        } else {
            linked->SetRangeStart(upper);
            linked->SetRangeEnd(lower);
        }
        linked->SetRangeState(3);
        SyncRangeCentre();
    }
    // The request is dropped even when the manager is not panoramic, as only that one has a tilt
    // to set.
    if ((updateFlags & RotationPending) != 0) {
        updateFlags = static_cast<std::uint8_t>(updateFlags & ~RotationPending);
        if (auto* pano = dynamic_cast<CutPlanesPanoManager*>(manager)) {
            // The turn gathered during the drag goes to the cross-sections.
            pano->SetTilt(std::clamp(pano->GetTilt() + linked->GetRangeOffset(), -QuarterTurn, QuarterTurn));
            // Set back to zero once it is part of the tilt, or the next request would add the same
            // turn again.
            linked->SetRangeOffset(0.0);
        }
    }
}
