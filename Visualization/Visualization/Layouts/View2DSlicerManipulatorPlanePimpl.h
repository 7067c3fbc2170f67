#pragma once

#include "VisuCore/Entities/Color.h"
#include "VisuCore/Geometry/Vector2d.h"
#include "VisuCore/Geometry/Vector3d.h"
#include "Visualization/Layouts/View2DSlicerManipulatorPlane.h"

#include <cstdint>
#include <memory>

class CutPlanesManagerBase;
class SlicerManipulator2DPlane;
class View2DList;
class View2DListItem;

namespace Visualization::Core {
class CutPlane;
}

// The private part of a plane line of a 2D view: what it stands for, its manipulator, the pending work
// as bits of a byte, the slots connected to the signals around it, and the operations that write the
// manipulator's gestures back and feed it its direction, slab sizes, colour, line style and visibility.
class View2DSlicerManipulatorPlane::Pimpl : public VisuObject {
public:
    // The bits of the update flags.
    enum Flag : std::uint8_t {
        RangePending = 2,
        KeepWidth = 4,
        PositionPending = 8,
        DirectionPending = 16,
        RotationPending = 32
    };

    Pimpl(View2DSlicerManipulatorPlane* owner, View2DList* view, int planeId, int index);
    ~Pimpl() override;

    CutPlanesManagerBase* Manager() const;
    View2DListItem* CentreItem() const;
    // The update: range, position, direction, each when pending.
    void Update();

    // Flag slots.
    void SetFlags(std::uint8_t flags);
    void OnRangeUpdate() { SetFlags(RangePending); }
    void OnKeepWidthRangeUpdate() { SetFlags(RangePending | KeepWidth); }
    void OnPositionUpdate() { SetFlags(PositionPending); }
    void OnDirectionUpdate() { SetFlags(DirectionPending); }
    void OnPositionAndDirectionUpdate() { SetFlags(PositionPending | DirectionPending); }
    void OnOriginChanged(int) { SetFlags(PositionPending | DirectionPending); }
    void OnRangeAndRotationUpdate() { SetFlags(RangePending | RotationPending); }
    // A range update when the linked view follows the plane.
    void OnOwnPlaneSizeChanged();

    // Wiring.
    void OnCentreItemChanged(View2DListItem* item);
    void SetViewportFromSize(int x, int y, int width, int height);
    void OnRelatedViewAdded(View2DList* view, int);
    void OnRelatedViewRemoved(View2DList* view, int);
    void OnLinkedViewChanged(View2DList*, int index);
    void SetLinkedView(View2DList* view);
    void OnPlaneReplaced(int id, Visualization::Core::CutPlane* plane);
    void OnActiveChanged(bool active);
    void OnInteractionStarted();
    void OnInteractionEnded();
    void ForwardInteractionStarted();
    void ForwardInteractionEnded();
    void ConnectPlane(Visualization::Core::CutPlane* plane, bool manipulated);
    void DisconnectPlane(Visualization::Core::CutPlane* plane, bool manipulated);
    bool AgreesOnRange(const View2DList* other) const;

    // Placement.
    void UpdatePosition();
    Vector2d MapPlanePosition(double value) const;
    void UpdateRange();

    // Write-back and refreshes.
    void OnMoved(Vector2d point);
    void OnRotated(Vector2d from, Vector2d to);
    double PositionFromPoint(const Vector2d& point) const;
    void UpdateDirection();
    void UpdateSlabSizes();
    void UpdateColor();
    void OnColorChanged(Visualization::Entities::Color) { UpdateColor(); }
    void UpdateLineStyle();
    void UpdateVisibility();
    void CentreRange();
    void SyncRangeCentre();
    bool ConcernsView(const View2DList* other) const;
    // The linked view follows the plane: its plane id is the line's.
    bool LinkedViewFollowsPlane() const;
    static void SetRangeSide(View2DList* view, int side, double value);
    static double GetRangeSide(const View2DList* view, int side);

    View2DSlicerManipulatorPlane* owner;
    View2DList* view;
    int ownPlaneId = -1;
    Visualization::Core::CutPlane* ownPlane = nullptr;
    int planeId;
    Visualization::Core::CutPlane* plane = nullptr;
    int index;
    View2DList* linkedView = nullptr;
    std::unique_ptr<SlicerManipulator2DPlane> manipulator;
    std::uint8_t updateFlags = 0;
    bool implantMode = false;
    // The item whose size the viewport follows.
    View2DListItem* watchedItem = nullptr;
};
