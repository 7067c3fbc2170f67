/*
 * Connects a curve or segment manipulator, drawn over a 2D view, with the view's cut-plane manager
 * in both directions. The manipulator pulls planes, ranges and coordinate conversions from Pimpl
 * through the Manager interface, and its edit signals reach Pimpl slots that write to the
 * panoramic or the segment manager. Changes in that manager, the related lists and the linked view
 * come back as a Changed signal or as new group visibility. A view with neither kind of manager
 * gets no Pimpl, and the accessors then answer null or -1.
 */
#include "Visualization/Layouts/View2DSlicerManipulatorSurface.h"

#include "VisuCore/Application/CVisuInterfaceNotification.h"
#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/CutPlanes/CurvedSurface.h"
#include "VisuCore/CutPlanes/CutPlane.h"
#include "VisuCore/GraphicObjects/CGraphicObjectContainer.h"
#include "Visualization/Context/VisuObserver.h"
#include "Visualization/CutPlanes/CutPlanes.h"
#include "Visualization/CutPlanes/CutPlanesPanoManager.h"
#include "Visualization/CutPlanes/CutPlanesSegmentManager.h"
#include "Visualization/Layouts/View2DList.h"
#include "Visualization/Layouts/View2DListItem.h"
#include "Visualization/Preferences/CVisuPreferences.h"

#include <algorithm>
#include <cmath>

using Visualization::Core::CurvedCut;
using Visualization::Core::CurvedSurface;
using Visualization::Core::CutPlane;

namespace {

// Limit of the cross-section tilt on either side of zero, about 0.785, which is 45 degrees in
// radians. Pi is written with its single-precision value, so the limit lies a hair above the
// double-precision pi / 4.
constexpr double QuarterTurn = 3.1415927410125732 / 4.0;
// A linked view in this range mode gives no bounds: GetBandBounds and LinkedSliceRange both refuse
// it, and UpdateGroups hides no group on account of its plane.
constexpr int RangeModeRadial = 3;

} // namespace

// The manager the curved-surface manipulator reads: the answers of the view's panoramic manager (curve
// mode) or segment manager (segment mode), of the view and of the lists around it.
class View2DSlicerManipulatorSurface::Pimpl : public SlicerManipulator2DSurface::Manager {
public:
    Pimpl(View2DSlicerManipulatorSurface* owner, View2DList* view, int index);
    ~Pimpl() override;

    // Manager.
    int GetInteractionState() override;
    int GetBandSliceCount() override;
    void GetBandRange(int& count, double& spacing) override;
    bool GetBandBounds(double& low, double& high) override;
    Vector3d GetBandDirection() override;
    int GetSliceThickness() override;
    void GetSliceRange(int& count, double& spacing) override;
    bool GetSliceBounds(double& first, double& last) override;
    bool GetSliceAngle(double& angle) override;
    int PickRangeEnd(int first, int last) override;
    CutPlane* GetViewPlane() override;
    CutPlane* GetSlicePlane() override;
    int GetSliceOrigin() override;
    CurvedSurface* GetCurvedSurface() override;
    CutPlane* GetSegmentPlane() override;
    int GetSegmentOffset() override;
    bool IsSegmentActive() override;
    bool GetSliceGeometry(int index, double step, double angle, Vector3d& origin, Vector3d& axis1, Vector3d& axis2,
                          Vector3d& centre, double& width, double& height) override;
    void ModelToScene(const Vector3d& in, Vector3d& out) override;
    void DisplayToModel(double x, double y, Vector3d& out) override;
    bool IsInsideImage(double x, double y) override;
    void SceneVectorToDisplay(const Vector3d& in, double& x, double& y) override;

    // Edits.
    void OnCurvePointAdded(CurvedCut curve, double height);
    void OnCurveCreated(CurvedCut curve, double height);
    void OnCurveCreationCancelled();
    void OnSegmentCreationStarted();
    void OnSegmentCreated(Vector3d first, Vector3d second);
    void OnSegmentCreationCancelled();
    void OnSegmentOutsideImage();
    void OnControlPointMoved(int index, Vector2d point);
    void OnCurveTranslated(Vector2d delta);
    void OnWidthChanged(int width);
    void OnPositionChanged(int position);

    // Wiring.
    void ForwardChange();
    void OnCentreItemChanged(View2DListItem* item);
    void SetViewportFromSize(int x, int y, int width, int height);
    void OnRelatedViewAdded(View2DList* related, int);
    void OnRelatedViewRemoved(View2DList* related, int);
    void OnLinkedViewChanged(View2DList* linked, int index);
    void SetLinkedView(View2DList* linked, int index);
    void OnLinkedViewDestroyed();
    void OnActiveChanged(bool active);
    void OnInteractionStarted();
    void OnInteractionEnded();
    void ForwardInteractionStarted();
    void ForwardInteractionEnded();
    void UpdateGroups();

    // The manager found at construction, whichever of the two kinds it is; ConcernsView compares
    // it with the managers of other lists.
    CutPlanesManagerBase* Manager() const;
    View2DListItem* CentreItem() const;
    bool CurveMode() const { return pano != nullptr; }
    // Whether a related list counts: it has a slice range exactly when the view has one.
    bool AgreesOnRange(const View2DList* other) const;
    // The related lists of the plane that count, in order; `sameDisplay` also asks for the view's
    // display mode.
    std::vector<View2DList*> RelatedViews(int planeId, bool sameDisplay) const;
    // The largest count x spacing among those with more than one image.
    void LargestRange(int planeId, int& count, double& spacing) const;
    int LargestFormat(int planeId) const;
    View2DList* FirstWithImages(int planeId) const;
    // The plane ids whose lists the manipulator's change concerns.
    bool ConcernsPlane(int planeId) const;
    bool ConcernsView(const View2DList* other) const;
    // The linked view qualifies for the cross-section range: its plane is the cross-section's, its
    // range not radial and not following implants.
    bool LinkedSliceRange() const;
    // The range (lo, hi) and position p of a plane in the linked view's manager, and its range fractions
    // as offsets from p.
    bool LinkedOffsets(int planeId, double& first, double& last) const;
    void Tell(int state) const;

    View2DSlicerManipulatorSurface* owner;
    View2DList* view;
    // Not owned, and null when no view is linked at this index. SetLinkedView keeps its signal
    // connections in step with the pointer, and OnLinkedViewDestroyed clears it when the view
    // goes.
    View2DList* linkedView = nullptr;
    // Exactly one of pano and segments is set, because the outer constructor makes a Pimpl for
    // these two manager kinds and no other. Methods that test one of them may therefore use the
    // other without a check.
    CutPlanesPanoManager* pano = nullptr;
    CutPlanesSegmentManager* segments = nullptr;
    // Selects the segment this surface edits and the linked-view slot it listens to. Parameters of
    // other names are used in the definitions below where a slice or point index is meant, so that
    // this member stays visible.
    int index = -1;
    // Plane id of the lists that give the band its range; 0 in curve mode and for segment index 0,
    // otherwise 1.
    int bandPlaneId = -1;
    // Plane id of the lists that show the cross-sections; 1 in curve mode, 2 for segment index 0,
    // otherwise 3.
    int crossSectionPlaneId = -1;
    // Stands in wherever a plane is asked for and the segment is not active, so the manipulator
    // gets a valid pointer instead of null.
    CutPlane defaultPlane;
    std::unique_ptr<SlicerManipulator2DSurface> manipulator;
    View2DListItem* watchedItem = nullptr;
};

// ---------------------------------------------------------------------------------------------------

View2DSlicerManipulatorSurface::View2DSlicerManipulatorSurface(View2DList* view, int index) {
    if (view == nullptr)
        return;
    CutPlanesManagerBase* manager = view->GetCutPlanesManager();
    // Tests the manager's type before Pimpl is built, since Pimpl dereferences the manager at once
    // and calls the segment manager unchecked whenever the panoramic one is null. On return here
    // m_Pimpl stays empty and the object is not attached to the view.
    if (dynamic_cast<CutPlanesPanoManager*>(manager) == nullptr &&
        dynamic_cast<CutPlanesSegmentManager*>(manager) == nullptr)
        return;
    m_Pimpl = std::make_unique<Pimpl>(this, view, index);
}

View2DSlicerManipulatorSurface::~View2DSlicerManipulatorSurface() {
    if (m_Pimpl != nullptr)
        m_Pimpl->manipulator.reset();
    m_Pimpl.reset();
}

SlicerManipulator2DSurface* View2DSlicerManipulatorSurface::GetManipulator() const {
    return m_Pimpl != nullptr ? m_Pimpl->manipulator.get() : nullptr;
}

SlicerManipulator2DSurface::Manager* View2DSlicerManipulatorSurface::GetManager() const {
    return m_Pimpl.get();
}

int View2DSlicerManipulatorSurface::GetIndex() const {
    return m_Pimpl != nullptr ? m_Pimpl->index : -1;
}

// Needs an object made with new, and the caller must not touch it afterwards.
void View2DSlicerManipulatorSurface::DeleteSelf() {
    delete this;
}

// ---------------------------------------------------------------------------------------------------

View2DSlicerManipulatorSurface::Pimpl::Pimpl(View2DSlicerManipulatorSurface* o, View2DList* v, int i)
    : owner(o), view(v) {
    CutPlanesManagerBase* manager = view->GetCutPlanesManager();
    pano = dynamic_cast<CutPlanesPanoManager*>(manager);
    segments = pano == nullptr ? dynamic_cast<CutPlanesSegmentManager*>(manager) : nullptr;
    index = i;
    // The index picks one of two pairs of planes in segment mode: index 0 gives band 0 and
    // cross-section 2, another index gives band 1 and cross-section 3. Curve mode has the single
    // pair 0 and 1 whatever the index. ConcernsPlane spells out the same pairs and must change
    // together with these two lines.
    bandPlaneId = segments != nullptr && index != 0 ? 1 : 0;
    crossSectionPlaneId = pano != nullptr ? 1 : (index != 0 ? 3 : 2);

    // Must come before the centre item and the linked view are handled below: OnCentreItemChanged
    // and UpdateGroups dereference the manipulator without a check.
    manipulator = std::make_unique<SlicerManipulator2DSurface>(
        0, this, pano != nullptr ? SlicerManipulator2DSurface::CurveMode : SlicerManipulator2DSurface::SegmentMode,
        7.0);
    SlicerManipulator2DSurface* m = manipulator.get();

    manager->Changed.Connect(this, &Pimpl::ForwardChange);

    // The signal reports items shown from now on, so the item already in the centre is handed over
    // by hand first; the related lists and the linked view below are treated the same way.
    OnCentreItemChanged(view->GetItemFromCenter(0));
    view->ItemShown.Connect(this, &Pimpl::OnCentreItemChanged);

    for (View2DList* related : view->GetSyncLists())
        OnRelatedViewAdded(related, 0);
    view->SyncListAdded.Connect(this, &Pimpl::OnRelatedViewAdded);
    view->SyncListRemoved.Connect(this, &Pimpl::OnRelatedViewRemoved);
    // The index must be set by now, because SetLinkedView ignores a call whose link index differs
    // from it.
    SetLinkedView(view->GetLinkedView(index), index);
    view->LinkedViewChanged.Connect(this, &Pimpl::OnLinkedViewChanged);

    m->CurvePointAdded.Connect(this, &Pimpl::OnCurvePointAdded);
    m->CurveCreated.Connect(this, &Pimpl::OnCurveCreated);
    m->CurveCreationCancelled.Connect(this, &Pimpl::OnCurveCreationCancelled);
    m->SegmentCreationStarted.Connect(this, &Pimpl::OnSegmentCreationStarted);
    m->SegmentCreated.Connect(this, &Pimpl::OnSegmentCreated);
    m->SegmentCreationCancelled.Connect(this, &Pimpl::OnSegmentCreationCancelled);
    m->SegmentOutsideImage.Connect(this, &Pimpl::OnSegmentOutsideImage);
    m->ControlPointMoved.Connect(this, &Pimpl::OnControlPointMoved);
    m->CurveTranslated.Connect(this, &Pimpl::OnCurveTranslated);
    m->WidthChanged.Connect(this, &Pimpl::OnWidthChanged);
    m->PositionChanged.Connect(this, &Pimpl::OnPositionChanged);
    m->ActiveChanged.Connect(this, &Pimpl::OnActiveChanged);
    m->InteractionStarted.Connect(this, &Pimpl::OnInteractionStarted);
    m->InteractionEnded.Connect(this, &Pimpl::OnInteractionEnded);
    m->InteractionStarted.Connect(this, &Pimpl::ForwardInteractionStarted);
    m->InteractionEnded.Connect(this, &Pimpl::ForwardInteractionEnded);

    view->ManipulationFlagChanged.Connect(static_cast<SlicerManipulator2D*>(m), &SlicerManipulator2D::SetFullLine);
    // The drawing is in the scene, its handles and their angles on the screen: a zoom or pan turns them.
    view->ViewChanged.Connect(static_cast<VisuUtils::Updatable*>(m), &VisuUtils::Updatable::Modified);

    // Called here although SetLinkedView also does it, because SetLinkedView returns early when
    // there is no linked view and the first visibility would then stay unset.
    UpdateGroups();
    manager->VisibilityChanged.Connect(this, &Pimpl::UpdateGroups);
    view->DisplayModeChanged.Connect(this, &Pimpl::UpdateGroups);
    CVisuPreferences::Instance().DecorationMaskChanged.Connect(this, &Pimpl::UpdateGroups);

    view->AddInputHandler(m, 10);
    owner->AddDependency(m);
    view->AddDependency(owner);
}

View2DSlicerManipulatorSurface::Pimpl::~Pimpl() {
    if (manipulator != nullptr)
        view->RemoveInputHandler(manipulator.get());
    manipulator.reset();
}

CutPlanesManagerBase* View2DSlicerManipulatorSurface::Pimpl::Manager() const {
    return pano != nullptr ? static_cast<CutPlanesManagerBase*>(pano) : segments;
}

View2DListItem* View2DSlicerManipulatorSurface::Pimpl::CentreItem() const {
    return view->GetItemFromCenter(0);
}

// Keeps lists with a slicing range apart from lists without one; a null list does not agree.
bool View2DSlicerManipulatorSurface::Pimpl::AgreesOnRange(const View2DList* other) const {
    return other != nullptr && other->HasSlicingRange() == view->HasSlicingRange();
}

std::vector<View2DList*> View2DSlicerManipulatorSurface::Pimpl::RelatedViews(int planeId, bool sameDisplay) const {
    std::vector<View2DList*> related;
    // Walks the matching lists by handing the last one found back as the starting point, until the
    // view answers null. The list just found is passed on even when the filter drops it, otherwise
    // the search would not move forward.
    for (View2DList* other = view->FindSyncListByPlane(planeId, nullptr); other != nullptr;
         other = view->FindSyncListByPlane(planeId, other))
        if (AgreesOnRange(other) && (!sameDisplay || other->GetDisplayMode() == view->GetDisplayMode()))
            related.push_back(other);
    return related;
}

int View2DSlicerManipulatorSurface::Pimpl::LargestFormat(int planeId) const {
    int largest = 0;
    // Lists in another display mode are left out, and 0 is the answer when no list matches.
    for (View2DList* other : RelatedViews(planeId, true))
        largest = std::max(largest, other->GetFormat());
    return largest;
}

void View2DSlicerManipulatorSurface::Pimpl::LargestRange(int planeId, int& count, double& spacing) const {
    count = 0;
    spacing = 0.0;
    double largest = 0.0;
    bool found = false;
    // Compares count times step, not the count alone: 5 images at 2.0 reach 10 and win over 3
    // images at 3.0, which reach 9, so the result is count 5 and spacing 2.0. On a tie the earlier
    // list stays. Without a list of at least two images the result is 0 and 0.0, which
    // GetBandBounds takes as no range.
    for (View2DList* other : RelatedViews(planeId, true)) {
        const int images = other->GetItemCount();
        if (images <= 1)
            continue;
        const double reach = images * other->GetSliceStep();
        if (!found || reach > largest) {
            found = true;
            largest = reach;
            count = images;
            spacing = other->GetSliceStep();
        }
    }
}

View2DList* View2DSlicerManipulatorSurface::Pimpl::FirstWithImages(int planeId) const {
    // Unlike LargestRange this accepts lists in any display mode, since its callers want a scroll
    // direction and not a size.
    for (View2DList* other : RelatedViews(planeId, false))
        if (other->GetItemCount() > 1)
            return other;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------------
// Answers.

int View2DSlicerManipulatorSurface::Pimpl::GetInteractionState() {
    // Edit modes other than 1 and 2 are reported as 0, so the manipulator has three states to deal
    // with.
    const int mode = pano != nullptr ? pano->GetEditMode() : segments->GetEditMode();
    return mode == 1 || mode == 2 ? mode : 0;
}

int View2DSlicerManipulatorSurface::Pimpl::GetBandSliceCount() {
    return LargestFormat(bandPlaneId);
}

void View2DSlicerManipulatorSurface::Pimpl::GetBandRange(int& count, double& spacing) {
    LargestRange(bandPlaneId, count, spacing);
}

// Turns the range fractions of the linked view into distances from the current plane position.
// With a plane range of 0 to 100, fractions 0.25 and 0.75 and position 40, first is 25 - 40 = -15
// and last is 75 - 40 = 35. The caller must have checked linkedView for null; without a manager
// the outputs are left alone and the answer is false.
bool View2DSlicerManipulatorSurface::Pimpl::LinkedOffsets(int planeId, double& first, double& last) const {
    CutPlanesManagerBase* manager = linkedView->GetCutPlanesManager();
    if (manager == nullptr)
        return false;
    double lo = 0.0, hi = 0.0;
    manager->GetPlaneRange(planeId, lo, hi);
    const double p = manager->GetPlanePosition(planeId);
    first = lo + linkedView->GetRangeStart() * (hi - lo) - p;
    last = lo + linkedView->GetRangeEnd() * (hi - lo) - p;
    return true;
}

bool View2DSlicerManipulatorSurface::Pimpl::GetBandBounds(double& low, double& high) {
    // A linked view takes over completely: if its plane or range mode does not fit, the answer is
    // no bounds, and the related lists are not tried instead. A locked range is still accepted
    // here, whereas LinkedSliceRange refuses it.
    if (linkedView != nullptr) {
        if (linkedView->GetPlaneId() != bandPlaneId || linkedView->GetRangeMode() == RangeModeRadial)
            return false;
        return LinkedOffsets(bandPlaneId, low, high);
    }
    CutPlanesManagerBase* manager = view->GetCutPlanesManager();
    if (manager == nullptr)
        return false;
    int count = 0;
    double spacing = 0.0;
    GetBandRange(count, spacing);
    // A single image spans no band, so there is nothing to bound.
    if (count <= 1)
        return false;
    const double p = manager->GetPlanePosition(bandPlaneId);
    // Asks the manager for the plane positions count / 2 steps to either side and makes them
    // relative to the current one. The division drops the remainder, so 4 and 5 images both give
    // steps 2 and -2. The positive step goes to low and the negative one to high.
    low = manager->GetPlanePositionAt(bandPlaneId, spacing, count / 2) - p;
    high = manager->GetPlanePositionAt(bandPlaneId, spacing, -(count / 2)) - p;
    return true;
}

// A zero-argument Vector3d is returned when no related list of the band has more than one image.
Vector3d View2DSlicerManipulatorSurface::Pimpl::GetBandDirection() {
    View2DList* first = FirstWithImages(bandPlaneId);
    return first != nullptr ? first->GetScrollDirection() : Vector3d();
}

int View2DSlicerManipulatorSurface::Pimpl::GetSliceThickness() {
    return LargestFormat(crossSectionPlaneId);
}

void View2DSlicerManipulatorSurface::Pimpl::GetSliceRange(int& count, double& spacing) {
    LargestRange(crossSectionPlaneId, count, spacing);
}

bool View2DSlicerManipulatorSurface::Pimpl::LinkedSliceRange() const {
    return linkedView != nullptr && linkedView->GetPlaneId() == crossSectionPlaneId &&
           linkedView->GetRangeMode() != RangeModeRadial && !linkedView->IsRangeLocked();
}

bool View2DSlicerManipulatorSurface::Pimpl::GetSliceBounds(double& first, double& last) {
    if (!LinkedSliceRange() || !LinkedOffsets(crossSectionPlaneId, first, last))
        return false;
    // Segment mode counts offsets in the opposite sense, so -15 and 35 become 15 and -35. Both
    // signs turn but the two values keep their places, so first can be larger than last and
    // callers must not rely on their order.
    if (segments != nullptr) {
        first = -first;
        last = -last;
    }
    return true;
}

bool View2DSlicerManipulatorSurface::Pimpl::GetSliceAngle(double& angle) {
    // Segments have no tilt, yet the answer is true with angle 0, so the angle counts as known.
    if (pano == nullptr) {
        angle = 0.0;
        return true;
    }
    // The turn a drag of the linked range's lines gathers is kept in its offset until it ends.
    double value = pano->GetTilt();
    if (LinkedSliceRange())
        value += linkedView->GetRangeOffset();
    // Clamped after the offset is added, so an unfinished drag cannot show a steeper turn than the
    // limit: a tilt of 0.7 with an offset of 0.2 gives about 0.785 and not 0.9.
    angle = std::clamp(value, -QuarterTurn, QuarterTurn);
    return true;
}

// Chooses which of two slice indices lies towards the scroll direction of the first cross-section
// list with several images. Without such a list, a valid curve or an active segment it answers 0.
int View2DSlicerManipulatorSurface::Pimpl::PickRangeEnd(int first, int last) {
    View2DList* related = FirstWithImages(crossSectionPlaneId);
    if (related == nullptr)
        return 0;
    const Vector3d d = related->GetScrollDirection();
    if (pano != nullptr) {
        const CurvedSurface& surface = pano->GetCurvedSurface();
        if (!surface.IsValid())
            return 0;
        // Indices grow along the curve, so the x sign of the scroll direction, compared with the
        // way the curve runs, is enough. For indices 3 and 9 on a left-to-right curve, a positive
        // x gives 9 and a negative or zero x gives 3.
        return (d.x > 0.0) == surface.IsLeftToRight() ? std::max(first, last) : std::min(first, last);
    }
    if (!segments->IsSegmentActive(index))
        return 0;
    Vector3d a, b, axis1, axis2, normal;
    double width = 0.0, height = 0.0;
    // For a segment the two slice origins are compared in space: if the way from first to last has
    // a positive component along the scroll direction, last is the answer. The other outputs are
    // scratch, overwritten by the second call and not read. A step at right angles to the scroll
    // direction gives first.
    segments->GetCrossSliceGeometry(index, first, 1.0, a, axis1, axis2, normal, width, height);
    segments->GetCrossSliceGeometry(index, last, 1.0, b, axis1, axis2, normal, width, height);
    return Dot(b - a, d) > 0.0 ? last : first;
}

// The pointers this and the next getters return belong to the manager or to this object, so the
// caller must not delete them.
CutPlane* View2DSlicerManipulatorSurface::Pimpl::GetViewPlane() {
    return pano != nullptr ? pano->GetPlane(2) : &segments->GetAxialPlane();
}

CutPlane* View2DSlicerManipulatorSurface::Pimpl::GetSlicePlane() {
    if (pano != nullptr)
        return pano->GetPlane(1);
    // The activity test comes first because the manager is asked for the plane at this index just
    // when the segment is active.
    return segments->IsSegmentActive(index) ? &segments->GetCrossPlaneAt(index) : &defaultPlane;
}

int View2DSlicerManipulatorSurface::Pimpl::GetSliceOrigin() {
    if (pano != nullptr)
        return pano->GetCrossSectionIndex();
    return segments->IsSegmentActive(index) ? segments->GetCrossPositionAt(index) : 0;
}

// Null in segment mode, unlike the plane getters, which fall back on defaultPlane; callers have to
// check it.
CurvedSurface* View2DSlicerManipulatorSurface::Pimpl::GetCurvedSurface() {
    return pano != nullptr ? &pano->GetCurvedSurface() : nullptr;
}

CutPlane* View2DSlicerManipulatorSurface::Pimpl::GetSegmentPlane() {
    if (segments == nullptr)
        return &defaultPlane;
    return segments->IsSegmentActive(index) ? &segments->GetSegmentPlaneAt(index) : &defaultPlane;
}

int View2DSlicerManipulatorSurface::Pimpl::GetSegmentOffset() {
    return segments != nullptr && segments->IsSegmentActive(index) ? segments->GetSegmentOffset(index) : 0;
}

bool View2DSlicerManipulatorSurface::Pimpl::IsSegmentActive() {
    return segments != nullptr && segments->IsSegmentActive(index);
}

// The angle matters in curve mode alone; the segment manager is not given it. When the segment is
// inactive the answer is false and no output has been written.
bool View2DSlicerManipulatorSurface::Pimpl::GetSliceGeometry(int sliceIndex, double step, double angle,
                                                            Vector3d& origin, Vector3d& axis1, Vector3d& axis2,
                                                            Vector3d& centre, double& width, double& height) {
    if (pano != nullptr)
        return pano->GetCrossSectionGeometry(sliceIndex, step, angle, origin, axis1, axis2, centre, width, height);
    if (!segments->IsSegmentActive(index))
        return false;
    return segments->GetCrossSliceGeometry(index, sliceIndex, step, origin, axis1, axis2, centre, width, height);
}

void View2DSlicerManipulatorSurface::Pimpl::ModelToScene(const Vector3d& in, Vector3d& out) {
    View2DListItem* item = CentreItem();
    // With no item in the centre there is no transform, so the point is passed through unchanged.
    if (item == nullptr) {
        out = in;
        return;
    }
    // The result is gathered in a local, so out changes after the conversion is done, even when in
    // and out are the same vector.
    Vector3d converted;
    item->Convert(View2DConversion::VolumeSpace, View2DConversion::SliceSpace, in.x, in.y, in.z, &converted.x,
                  &converted.y, &converted.z);
    out = converted;
}

void View2DSlicerManipulatorSurface::Pimpl::DisplayToModel(double x, double y, Vector3d& out) {
    View2DListItem* item = CentreItem();
    // Without an item the screen coordinates themselves are returned with z 0, so the result is
    // not a volume position in that case.
    if (item == nullptr) {
        out = Vector3d(x, y, 0.0);
        return;
    }
    item->Convert(View2DConversion::DisplaySpace, View2DConversion::VolumeSpace, x, y, 0.0, &out.x, &out.y, &out.z);
}

bool View2DSlicerManipulatorSurface::Pimpl::IsInsideImage(double x, double y) {
    View2DListItem* item = CentreItem();
    if (item == nullptr)
        return false;
    double sx = 0.0, sy = 0.0;
    item->Convert(View2DConversion::DisplaySpace, View2DConversion::SliceSpace, x, y, 0.0, &sx, &sy, nullptr);
    // The lower edges belong to the image and the upper ones do not: with a physical width of 200,
    // x = 0 is inside and x = 200 is outside. The comparison is in slice space, so zoom and pan
    // are already accounted for.
    return sx >= 0.0 && sy >= 0.0 && sx < item->GetPhysicalWidth() && sy < item->GetPhysicalHeight();
}

void View2DSlicerManipulatorSurface::Pimpl::SceneVectorToDisplay(const Vector3d& in, double& x, double& y) {
    View2DListItem* item = CentreItem();
    // Leaves x and y as they were, so callers should give them a value before the call.
    if (item == nullptr)
        return;
    const double vector[3] = {in.x, in.y, in.z};
    double out[3] = {0.0, 0.0, 0.0};
    // Uses ConvertVector and not Convert because a direction must be turned and scaled without
    // being shifted by the view's origin.
    item->ConvertVector(View2DConversion::SliceSpace, View2DConversion::DisplaySpace, vector, out);
    x = out[0];
    y = out[1];
}

// ---------------------------------------------------------------------------------------------------
// Edits.

void View2DSlicerManipulatorSurface::Pimpl::Tell(int state) const {
    // The curve and the segments are the volume's objects: the application answers their creation
    // through the volume's requester, as it does for every object of the volume's set.
    CGraphicObjectContainer empty;
    empty.objectSet = 0;
    VisuObserver::Instance().NotifyCreation(state, &empty);
}

void View2DSlicerManipulatorSurface::Pimpl::OnCurvePointAdded(CurvedCut curve, double height) {
    const int points = curve.GetNumberOfPoints();
    // The first point announces the start of the creation, in either mode. A preview needs at
    // least two points, so it begins with the second one; a curve with no point yet causes
    // nothing.
    if (points == 1)
        Tell(0);
    else if (points > 1 && pano != nullptr)
        pano->PreviewCurve(curve, height);
}

// Ends a curve in one of three ways. An accepted curve of two or more points emits ObjectCreated.
// An empty curve is restored and refused with a reason. Anything else, such as a single point or a
// curve SetFinalCurve turns down, is restored and reported like a cancelled creation.
void View2DSlicerManipulatorSurface::Pimpl::OnCurveCreated(CurvedCut curve, double height) {
    if (pano == nullptr)
        return;
    if (curve.GetNumberOfPoints() > 1) {
        // Done before the final curve is set, so the shared range is already cleared when the
        // manager and its listeners react to the new curve.
        CutPlanes::Instance().ClearSharedRange();
        if (pano->SetFinalCurve(curve, height)) {
            view->ObjectCreated.Emit(view);
            return;
        }
    }
    // Reached after a failed SetFinalCurve as well as with too few points; in both cases the
    // preview made by OnCurvePointAdded has to give way to the earlier curve.
    pano->RestoreCurve();
    if (curve.IsEmpty()) {
        // Every point was clicked off the image: the user is told that no curve was made, and why.
        CGraphicObjectContainer refused;
        refused.objectSet = 0;
        refused.objectType = CutPlanesPanoManager::ToObjectType(pano->GetToolKind());
        VisuObserver::Instance().NotifyCreation(2, &refused, CVisuInterfaceNotification::CurveOutsideVolume);
        return;
    }
    Tell(1);
}

void View2DSlicerManipulatorSurface::Pimpl::OnCurveCreationCancelled() {
    if (pano != nullptr)
        pano->RestoreCurve();
    Tell(1);
}

void View2DSlicerManipulatorSurface::Pimpl::OnSegmentCreationStarted() {
    Tell(0);
}

void View2DSlicerManipulatorSurface::Pimpl::OnSegmentCreated(Vector3d first, Vector3d second) {
    if (segments == nullptr)
        return;
    bool created = false;
    // The exception is caught here so that a failed creation ends in the same cancel notice as a
    // false result. Exceptions not derived from Visualization::Exception pass through.
    try {
        created = segments->CreateSegmentsAndNotify(first, second, static_cast<double>(segments->GetAxialPosition()));
    } catch (const Visualization::Exception&) {
        // Two equal ends make no segment.
        created = false;
    }
    // Runs whether or not a segment was made, unlike the curve case, where fewer than two points
    // leave the shared range alone.
    CutPlanes::Instance().ClearSharedRange();
    if (created)
        view->ObjectCreated.Emit(view);
    else
        Tell(1);
}

void View2DSlicerManipulatorSurface::Pimpl::OnSegmentCreationCancelled() {
    Tell(1);
}

void View2DSlicerManipulatorSurface::Pimpl::OnSegmentOutsideImage() {
    if (segments == nullptr)
        return;
    // Both ends were clicked off the image: the user is told that no segment was made, and why, as for
    // a curve of no point.
    CGraphicObjectContainer refused;
    refused.objectSet = 0;
    refused.objectType = CutPlanesSegmentManager::ToObjectType(segments->GetToolKind());
    VisuObserver::Instance().NotifyCreation(2, &refused, CVisuInterfaceNotification::CurveOutsideVolume);
}

// In curve mode the point is a control point of the curve; in segment mode it names the end of the
// segment that the member index selects.
void View2DSlicerManipulatorSurface::Pimpl::OnControlPointMoved(int point, Vector2d position) {
    if (pano != nullptr)
        pano->MoveControlPoint(point, position);
    else
        segments->MoveSegmentEnd(index, point, position);
}

void View2DSlicerManipulatorSurface::Pimpl::OnCurveTranslated(Vector2d delta) {
    if (pano != nullptr)
        pano->TranslateCurve(delta);
    else
        segments->TranslateSegment(index, delta);
}

// The segment call takes no index, in contrast to the other segment edits here, so the width is
// not set for this segment in particular.
void View2DSlicerManipulatorSurface::Pimpl::OnWidthChanged(int width) {
    if (pano != nullptr)
        pano->SetCrossSectionWidth(static_cast<double>(width));
    else
        segments->SetCrossWidths(static_cast<double>(width));
}

void View2DSlicerManipulatorSurface::Pimpl::OnPositionChanged(int position) {
    if (pano != nullptr) {
        // Keeps the position within the samples of the curve: with 120 samples, 130 becomes 119
        // and -5 becomes 0. The inner max matters for a curve without samples, where the upper
        // bound would be -1, and std::clamp is undefined when the upper bound is below the lower
        // one.
        pano->SetCrossSectionIndex(std::clamp(position, 0, std::max(0, pano->GetSampleCount() - 1)));
    } else if (segments->IsSegmentActive(index)) {
        // The position goes on unclamped here, and an inactive segment ignores the change.
        segments->SetCrossPositionAt(index, position);
    }
}

// ---------------------------------------------------------------------------------------------------
// Wiring.

void View2DSlicerManipulatorSurface::Pimpl::ForwardChange() {
    Changed.Emit(this);
}

void View2DSlicerManipulatorSurface::Pimpl::OnCentreItemChanged(View2DListItem* item) {
    // ItemShown can report items away from the centre; those have a non-zero offset and must not
    // take over the viewport and the renderer.
    if (item == nullptr || item->GetOffset() != 0)
        return;
    manipulator->SetViewport(0, 0, item->GetWidth(), item->GetHeight());
    manipulator->SetRenderer(item->GetLayerRenderer(3));
    // The same item can be shown more than once, and a plain Connect would then call the slot
    // several times per resize.
    item->RectChanged.ConnectUnique(this, &Pimpl::SetViewportFromSize);
    watchedItem = item;
    // The conversions go through the new item.
    manipulator->Modified();
}

// The item's position is ignored: the viewport starts at 0, 0 because the manipulator draws in the
// item's own renderer.
void View2DSlicerManipulatorSurface::Pimpl::SetViewportFromSize(int, int, int width, int height) {
    manipulator->SetViewport(0, 0, width, height);
}

bool View2DSlicerManipulatorSurface::Pimpl::ConcernsPlane(int planeId) const {
    if (pano != nullptr)
        return planeId == 0 || planeId == 1;
    return index != 0 ? (planeId == 1 || planeId == 3) : (planeId == 0 || planeId == 2);
}

void View2DSlicerManipulatorSurface::Pimpl::OnRelatedViewAdded(View2DList* related, int) {
    // Lists of other planes cannot change the answers given here, so they are not listened to.
    // OnRelatedViewRemoved applies the same test, and the two have to stay alike for each
    // connection to be undone.
    if (!AgreesOnRange(related) || !ConcernsPlane(related->GetPlaneId()))
        return;
    related->LayoutChanged.Connect(this, &Pimpl::ForwardChange);
    related->SliceStepChanged.Connect(this, &Pimpl::ForwardChange);
    related->FormatChanged.Connect(this, &Pimpl::ForwardChange);
    // The new list may change the largest range or format even before it sends a signal of its
    // own.
    ForwardChange();
}

void View2DSlicerManipulatorSurface::Pimpl::OnRelatedViewRemoved(View2DList* related, int) {
    if (!AgreesOnRange(related) || !ConcernsPlane(related->GetPlaneId()))
        return;
    related->LayoutChanged.Disconnect(this, &Pimpl::ForwardChange);
    related->SliceStepChanged.Disconnect(this, &Pimpl::ForwardChange);
    related->FormatChanged.Disconnect(this, &Pimpl::ForwardChange);
    ForwardChange();
}

void View2DSlicerManipulatorSurface::Pimpl::OnLinkedViewChanged(View2DList*, int changed) {
    // The signal's list argument is not used; the view is asked for the current link instead, and
    // SetLinkedView drops changes of other slots.
    SetLinkedView(view->GetLinkedView(changed), changed);
}

void View2DSlicerManipulatorSurface::Pimpl::SetLinkedView(View2DList* linked, int linkIndex) {
    // Returning for an unchanged view also prevents its signals from being connected a second
    // time.
    if (linkIndex != index || linked == linkedView)
        return;
    // The old view is released before the pointer is replaced, otherwise its changes would still
    // arrive here. A signal added to this block needs its counterpart in the connecting block
    // below.
    if (linkedView != nullptr) {
        linkedView->RangeStartChanged.Disconnect(this, &Pimpl::ForwardChange);
        linkedView->RangeEndChanged.Disconnect(this, &Pimpl::ForwardChange);
        linkedView->RangeCountChanged.Disconnect(this, &Pimpl::ForwardChange);
        linkedView->RangeOffsetChanged.Disconnect(this, &Pimpl::ForwardChange);
        // Mode and lock decide which groups are shown, so they lead to UpdateGroups, while the
        // start, end, count and offset signals change values and lead to ForwardChange.
        linkedView->RangeModeChanged.Disconnect(this, &Pimpl::UpdateGroups);
        linkedView->RangeLockChanged.Disconnect(this, &Pimpl::UpdateGroups);
        linkedView->Destroyed.Disconnect(this, &Pimpl::OnLinkedViewDestroyed);
    }
    linkedView = linked;
    UpdateGroups();
    if (linked != nullptr) {
        linked->RangeStartChanged.Connect(this, &Pimpl::ForwardChange);
        linked->RangeEndChanged.Connect(this, &Pimpl::ForwardChange);
        linked->RangeCountChanged.Connect(this, &Pimpl::ForwardChange);
        linked->RangeOffsetChanged.Connect(this, &Pimpl::ForwardChange);
        linked->RangeModeChanged.Connect(this, &Pimpl::UpdateGroups);
        linked->RangeLockChanged.Connect(this, &Pimpl::UpdateGroups);
        linked->Destroyed.Connect(this, &Pimpl::OnLinkedViewDestroyed);
    }
    ForwardChange();
}

void View2DSlicerManipulatorSurface::Pimpl::OnLinkedViewDestroyed() {
    // A linked view that goes leaves no pointer behind; its list tells the view of the change too.
    linkedView = nullptr;
    // The pointer has to be cleared before this call, since UpdateGroups reads the plane, the mode
    // and the lock from the linked view.
    UpdateGroups();
    ForwardChange();
}

bool View2DSlicerManipulatorSurface::Pimpl::ConcernsView(const View2DList* other) const {
    // The view itself is excluded, as are lists that work on another cut-plane manager, since an
    // edit here does not move their planes.
    if (other == nullptr || other == view || other->GetCutPlanesManager() != Manager())
        return false;
    // The answer depends on the part active at the time of the call. In curve mode, part 0
    // concerns lists of plane 1 and part 1 concerns lists of planes 0 and 1; another part concerns
    // no list.
    switch (manipulator->GetActivePart()) {
    case 0:
        return other->GetPlaneId() == crossSectionPlaneId;
    case 1:
        return other->GetPlaneId() == bandPlaneId || other->GetPlaneId() == crossSectionPlaneId;
    default:
        return false;
    }
}

void View2DSlicerManipulatorSurface::Pimpl::OnActiveChanged(bool active) {
    view->SetManipulationFlag(active);
    // Sets the flag on the lists the edit does not concern. The concerned ones are left out here
    // and get an interaction state from OnInteractionStarted instead.
    for (View2DList* related : view->GetSyncLists())
        if (!ConcernsView(related))
            related->SetManipulationFlag(active);
}

void View2DSlicerManipulatorSurface::Pimpl::OnInteractionStarted() {
    for (View2DList* related : view->GetSyncLists())
        if (ConcernsView(related))
            related->SetInteractionState(2);
}

void View2DSlicerManipulatorSurface::Pimpl::OnInteractionEnded() {
    for (View2DList* related : view->GetSyncLists())
        if (ConcernsView(related))
            related->SetInteractionState(0);
}

void View2DSlicerManipulatorSurface::Pimpl::ForwardInteractionStarted() {
    view->SlicerManipulationStarted.Emit(view);
}

void View2DSlicerManipulatorSurface::Pimpl::ForwardInteractionEnded() {
    view->SlicerManipulationEnded.Emit(view);
}

void View2DSlicerManipulatorSurface::Pimpl::UpdateGroups() {
    // All groups start visible, and a linked view can just take some away. This avoids showing the
    // same thing twice where the linked view's own range supplies it.
    bool curve = true, crossSection = true, range = true;
    if (linkedView != nullptr) {
        const int plane = linkedView->GetPlaneId();
        const bool radial = linkedView->GetRangeMode() == RangeModeRadial;
        if (pano != nullptr) {
            // In curve mode a locked range is tested first and hides groups 3 and 4 whatever the
            // plane or mode, while the curve stays. Otherwise a non-radial link hides the group of
            // its own plane: plane 1 hides group 3, and plane 0 hides groups 0 and 1.
            if (linkedView->IsRangeLocked()) {
                crossSection = false;
                range = false;
            } else if (!radial) {
                crossSection = plane != 1;
                curve = plane != 0;
            }
        } else if (!radial) {
            // Segment mode does not look at the lock, so group 4 stays visible here. Both plane
            // pairs are tested because the index may select either one.
            if (plane == 2 || plane == 3)
                crossSection = false;
            if (plane == 0 || plane == 1)
                curve = false;
        }
    }
    manipulator->SetGroupVisible(3, crossSection);
    manipulator->SetGroupVisible(4, range);
    manipulator->SetGroupVisible(0, curve);
    manipulator->SetGroupVisible(1, curve);
    // A linked view shows the manipulator even when the manager is hidden, but the decoration
    // preference can still turn it off. That preference has separate settings for display mode 1
    // and for the other modes, which is why a change of display mode also calls this method.
    const bool shown = (Manager()->IsVisible() || linkedView != nullptr) &&
                       CVisuPreferences::Instance().IsDecorationBitSet(4, view->GetDisplayMode() == 1 ? 1 : 0);
    manipulator->SetVisible(shown);
}
