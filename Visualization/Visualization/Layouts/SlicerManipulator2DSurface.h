#pragma once

#include "VisuCore/CutPlanes/CurvedCut.h"
#include "VisuCore/Events/VisuObject.h"
#include "VisuCore/Events/VisuSignal.h"
#include "VisuCore/Geometry/Vector2d.h"
#include "VisuCore/Geometry/Vector3d.h"
#include "Visualization/Layouts/SlicerManipulator2D.h"

namespace Visualization::Core {
class CurvedSurface;
class CutPlane;
} // namespace Visualization::Core

class SlicerManipulator2DSurfaceManipulator;

// The slicer manipulator of a 2D view that edits a curved cut surface (mode 0: the dental arch drawn on
// an axial slice) or a straight segment (mode 1), and the cross-sections cut across it. It draws the
// curve with its control-point handles, the displaced curve, the band the surface's own series covers,
// the current cross-section with its slab and width handles, and the range of a linked cross-section
// list. The user creates a curve (a click per point, a double click to end, Escape to cancel) or a
// segment (two clicks), drags control points, the whole curve, a width handle or the cross-section
// line. It changes nothing itself: each edit leaves as a signal, and everything it draws comes from its
// Manager. At most one creation runs at a time over all views. GUI thread only.
class SlicerManipulator2DSurface : public SlicerManipulator2D {
public:
    // What the manipulator reads to draw, and how it converts between the volume (model), the renderer's
    // world (scene) and the window's pixels (display). Emits Changed when anything drawn may have
    // changed. The objects answered by pointer belong to the cut-plane managers behind it.
    class Manager : public VisuObject {
    public:
        Manager();
        ~Manager() override;

        // 0 none (the manipulator takes no input), 1 creation, 2 edition.
        virtual int GetInteractionState() = 0;
        // The band of the surface's own series: a slice count spread half on each side of the surface,
        // used when GetBandBounds answers false.
        virtual int GetBandSliceCount() = 0;
        virtual void GetBandRange(int& count, double& spacing) = 0;
        // Offsets of the band's two edges from the surface; false (the default, nothing written) when
        // the band comes from the slice count.
        virtual bool GetBandBounds(double& low, double& high);
        // Where the surface's own series advances; zero when there is none.
        virtual Vector3d GetBandDirection() = 0;
        // Thickness of the current cross-section in slices.
        virtual int GetSliceThickness() = 0;
        // Count and spacing (in curve samples) of the linked cross-section series.
        virtual void GetSliceRange(int& count, double& spacing) = 0;
        // Sample offsets of the first and last cross-section of the linked range from the current one;
        // false (the default, nothing written) without such a range.
        virtual bool GetSliceBounds(double& first, double& last);
        // Rotation of the cross-sections, radians; the default writes nothing.
        virtual bool GetSliceAngle(double& angle);
        // first or last: the range end in the direction the linked series advances; 0 without one.
        virtual int PickRangeEnd(int first, int last) = 0;
        // The plane of the view's slice.
        virtual Visualization::Core::CutPlane* GetViewPlane() = 0;
        // The current cross-section plane.
        virtual Visualization::Core::CutPlane* GetSlicePlane() = 0;
        // Sample index on the base curve of the current cross-section (mode 0).
        virtual int GetSliceOrigin() = 0;
        virtual Visualization::Core::CurvedSurface* GetCurvedSurface() = 0;
        virtual Visualization::Core::CutPlane* GetSegmentPlane() = 0;
        virtual int GetSegmentOffset() = 0;
        virtual bool IsSegmentActive() = 0;
        // The cross-section `index` steps of `step` samples from the current one, turned by `angle`:
        // false, the outputs untouched, when it falls outside the curve.
        virtual bool GetSliceGeometry(int index, double step, double angle, Vector3d& origin, Vector3d& axis1,
                                      Vector3d& axis2, Vector3d& centre, double& width, double& height) = 0;
        // `in` and `out` may be one object.
        virtual void ModelToScene(const Vector3d& in, Vector3d& out) = 0;
        virtual void DisplayToModel(double x, double y, Vector3d& out) = 0;
        virtual bool IsInsideImage(double x, double y) = 0;
        // A direction, not a point: x and y of the converted vector.
        virtual void SceneVectorToDisplay(const Vector3d& in, double& x, double& y) = 0;

        VisuSignal<> Changed;
    };

    enum Mode { CurveMode = 0, SegmentMode = 1 };
    // The parts a press can grab.
    enum Part { NoPart = -1, ControlPointPart = 0, CurvePart = 1, WidthHandlePart = 2, CrossSectionPart = 3 };

    // The manager is not owned and must outlive the manipulator; the handle size is in pixels.
    SlicerManipulator2DSurface(int index, Manager* manager, int mode, double handleSize);
    // A manipulator that runs a creation ends its claim on it, so that the other views can create.
    ~SlicerManipulator2DSurface() override;

    void SetVisible(bool visible) override;
    bool IsVisible() const override;
    void SetFullLine(bool fullLine) override;
    bool IsFullLine() const override;
    // 1 while a control point or the curve is dragged, 0 while a width handle or the cross-section line
    // is, -1 otherwise.
    int GetActivePart() const override;

    // Groups: 0 curve and handles, 1 displaced curve, 2 band, 3 cross-section, 4 range.
    void SetGroupVisible(int group, bool shown);
    bool IsGroupVisible(int group) const;

    bool OnPointerMove(int x, int y) override;
    bool OnButtonDown(int button, int x, int y) override;
    bool OnButtonUp(int button, int x, int y) override;
    bool OnDoubleClick(int button, int x, int y) override;
    bool OnKeyDown(signed char key) override;

    // The private part, for those that inspect what is drawn.
    SlicerManipulator2DSurfaceManipulator* GetPimpl() const;
    // Whether some manipulator of the process runs a creation now.
    static bool IsCreationOwned();

    VisuSignal<Visualization::Core::CurvedCut, double> CurvePointAdded;
    VisuSignal<Visualization::Core::CurvedCut, double> CurveCreated;
    VisuSignal<> CurveCreationCancelled;
    VisuSignal<> SegmentCreationStarted;
    VisuSignal<Vector3d, Vector3d> SegmentCreated;
    VisuSignal<> SegmentCreationCancelled;
    // Both clicks of a segment fell off the image, so that no segment is made: its receivers say why.
    VisuSignal<> SegmentOutsideImage;
    VisuSignal<int, Vector2d> ControlPointMoved;
    VisuSignal<Vector2d> CurveTranslated;
    VisuSignal<int> WidthChanged;
    VisuSignal<int> PositionChanged;
    VisuSignal<> PropsAdded;
    VisuSignal<> PropsRemoved;

protected:
    void DoUpdate() override;

private:
    void UpdateCrossSection();
    void UpdateCurve();
    void UpdateSegment();
    void UpdateRubberBand();
    // The part under the pointer, -1 without a renderer, outside its viewport or over none.
    int PickAt(int x, int y);
    bool IsOtherCreationOwner() const;
    void ResetCreation();
};
