#pragma once

#include "Visualization/Layouts/View2D.h"

#include <memory>

class View2DList;

// The 2D view that renders, in its least form: the slice of its plane (axial, coronal or sagittal) as
// one image list fitted to its window, with the list's slicer and layers, drawn in the render window
// the toolkit bridge made for its native window (off the screen in one of its own without one). It
// keeps the display values the layout hands it (zoom, pan, split, slab) on its list, renders from the
// deferred update of the views, and takes no input of its own yet. GUI thread only.
class RenderingView2D : public View2D {
public:
    // The list kind of a pipeline type that this view shows (axial, coronal, sagittal), else -1.
    static int ListKindOf(int pipelineType);

    RenderingView2D(const VisuViewInfo& info, VisuLayout* layout);
    ~RenderingView2D() override;

    void UpdateSize() override;
    void SetActive(bool active) override;
    vtkSmartPointer<vtkImageData> CaptureImage(int width, int height) override;
    void SetCropToolVisible(bool visible) override;

    double GetScale() const override;
    void SetScale(double scale) override;
    void SetLinkedScale(double scale) override;
    double GetFitScale() const override;
    double GetDisplayScale() const override;
    void SetDisplayScale(double scale) override;
    double GetPanX() const override;
    double GetPanY() const override;
    void SetPanX(double pan) override;
    void SetPanY(double pan) override;
    void SetPan(double panX, double panY) override;

    void Split(int rows, int columns) override;
    void SetLayout(int rows, int columns, int count) override;
    bool IsSplit() const override;
    int GetColumnCount() const override;
    double GetScrollFraction() const override;
    void SetScrollFraction(double fraction) override;
    double GetSliceStep() const override;
    void SetSliceStep(double step) override;
    int GetSlabThickness() const override;
    void SetSlabThickness(int thickness) override;
    int GetIntegrationMode() const override;
    void SetIntegrationMode(int mode) override;

    void LinkWith(View2D& other) override;
    void OnPlaneInteractionStart(int planeId) override;
    void OnPlaneInteractionEnd(int planeId) override;
    void SetManipulatorModeTwo() override {}
    void SetManipulatorModeZero() override {}
    void SetPlaneInteraction(bool interacting) override;
    void OnScoutToolReset() override {}
    void RefreshManipulators() override;
    void OnLayoutsChanged() override {}
    void CopyDisplayStateFrom(const View2D& other) override;
    void SetContourDrawing(bool) override {}
    void SetContourDrawingParameter(int) override {}
    int GetSlicingMode() const override;
    void SetSlicingMode(int mode) override;
    void SetSlicingFlag(bool flag) override;
    void SetSlicedImageCount(int count) override;
    void SetSlicingSpacing(double voxels) override;
    void SetAngularStep(int degrees) override;
    void SetLocalizer(int slot, View2D* view) override;
    int Query(int selector, int argument) const override;

    View2DList* GetList() const override;

private:
    class Pimpl;
    std::unique_ptr<Pimpl> m_Pimpl;
};
