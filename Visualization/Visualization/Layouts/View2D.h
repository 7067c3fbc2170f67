#pragma once

#include "Visualization/Layouts/View.h"

// A 2D view of a layout: one slice, a grid of slices (split view) or a list of stored images. What the
// layout keeps in step between views (zoom, pan, reference zoom, list links), what it records into
// its context (split, step, slab, list position) and what the facade relays to every 2D view are the
// operations below; the rendering view implements them.
//
// Contract the links rely on: a setter emits its change signal only when the value changes (zoom and
// pans compared within 0.00001, the reference zoom within 0.005), with the view as sender, so that two
// views linked both ways settle after one exchange. A concrete view hands its relative zoom and pan to
// its description (VisuViewInfo::SetView with its ViewZoomPan) once it is built.
class View2DList;

class View2D : public View {
public:
    ~View2D() override;

    // The list of the view's images, which the slicing tool reads its series from; none in the base.
    virtual View2DList* GetList() const;

    // Zoom: view pixels per image pixel. SetLinkedScale sets it keeping the pan: the slot of zoom links.
    virtual double GetScale() const = 0;
    virtual void SetScale(double scale) = 0;
    virtual void SetLinkedScale(double scale) = 0;
    // The zoom at which the whole image just fits into the view.
    virtual double GetFitScale() const = 0;
    // The zoom a reset returns to (the fit zoom until set); a change under 0.005 is ignored.
    virtual double GetDisplayScale() const = 0;
    virtual void SetDisplayScale(double scale) = 0;
    // Pans in the view's own unit; (0, 0) is the reset pan.
    virtual double GetPanX() const = 0;
    virtual double GetPanY() const = 0;
    virtual void SetPanX(double pan) = 0;
    virtual void SetPanY(double pan) = 0;
    virtual void SetPan(double panX, double panY) = 0;

    // Shows a grid of rows x columns images; SetLayout also gives the number of images of a list
    // (rows -1 for a list of that many columns). Emit SplitChanged with the new grid.
    virtual void Split(int rows, int columns) = 0;
    virtual void SetLayout(int rows, int columns, int count) = 0;
    // More than one row or column of images: such a view takes part in no link.
    virtual bool IsSplit() const = 0;
    virtual int GetColumnCount() const = 0;
    // The scroll position of an image list, 0 to 1; emits ListPositionChanged.
    virtual double GetScrollFraction() const = 0;
    virtual void SetScrollFraction(double fraction) = 0;
    // The slice step between the images of a split view, the slab thickness in slices and the
    // integration mode (0 average, 1 maximum); each emits its signal when it changes.
    virtual double GetSliceStep() const = 0;
    virtual void SetSliceStep(double step) = 0;
    virtual int GetSlabThickness() const = 0;
    virtual void SetSlabThickness(int thickness) = 0;
    virtual int GetIntegrationMode() const = 0;
    virtual void SetIntegrationMode(int mode) = 0;

    // Links the image lists of two 2D views (the layouts call it both ways for every pair).
    virtual void LinkWith(View2D& other) = 0;
    // A 3D view of the layout starts and ends moving the cut plane of that id.
    virtual void OnPlaneInteractionStart(int planeId) = 0;
    virtual void OnPlaneInteractionEnd(int planeId) = 0;

    // The facade's relays, in its order: the manipulators' interaction mode to 2, to 0, and by the flag
    // (true 2, false 0); the scout tool was reset; a manipulator refresh; the set of layouts changed.
    virtual void SetManipulatorModeTwo() = 0;
    virtual void SetManipulatorModeZero() = 0;
    virtual void SetPlaneInteraction(bool interacting) = 0;
    virtual void OnScoutToolReset() = 0;
    virtual void RefreshManipulators() = 0;
    virtual void OnLayoutsChanged() = 0;

    // Copies the other view's display state (slice, window, filters, annotations) into this one.
    virtual void CopyDisplayStateFrom(const View2D& other) = 0;

    // Drawing of clip contours in the view, with the drawing parameter passed on unchanged.
    virtual void SetContourDrawing(bool drawing) = 0;
    virtual void SetContourDrawingParameter(int parameter) = 0;

    // The list of sliced images of the view: slicing mode (0 to 3, 3 rotation), a flag (its signal is
    // emitted only on a change), image count, spacing in voxels, angular step (degrees) and the two
    // localizer views (slot 0 and 1, none for none); four queries chosen by a selector 0 to 3.
    virtual int GetSlicingMode() const = 0;
    virtual void SetSlicingMode(int mode) = 0;
    virtual void SetSlicingFlag(bool flag) = 0;
    virtual void SetSlicedImageCount(int count) = 0;
    virtual void SetSlicingSpacing(double voxels) = 0;
    virtual void SetAngularStep(int degrees) = 0;
    virtual void SetLocalizer(int slot, View2D* view) = 0;
    virtual int Query(int selector, int argument) const = 0;

    VisuSignal<int, int> SplitChanged;
    VisuSignal<double> ScaleChanged;
    VisuSignal<double> PanXChanged;
    VisuSignal<double> PanYChanged;
    VisuSignal<double, double> PanChanged;
    VisuSignal<double> SliceStepChanged;
    VisuSignal<int> IntegrationModeChanged;
    VisuSignal<int> SlabThicknessChanged;
    VisuSignal<double> FitScaleChanged;
    VisuSignal<> VirtualSizeChanged;
    VisuSignal<double> ListPositionChanged;
    // A slicer manipulation (crop box or oblique plane) in the view starts and ends.
    VisuSignal<> SlicerManipulationStarted;
    VisuSignal<> SlicerManipulationEnded;
    // The cut plane the view shows moved; a clip contour drawn in the view changed.
    VisuSignal<> CutPlaneChanged;
    VisuSignal<> ClipContourChanged;

protected:
    View2D(const VisuViewInfo& info, VisuLayout* layout);
};
