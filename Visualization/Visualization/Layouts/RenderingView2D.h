#pragma once

#include "Visualization/Layouts/View2D.h"

#include <memory>

class View2DList;
class View2DManipulators;

// The 2D view that renders: one image list (View2DList) of the kind its description asks for, which
// draws into its native window, with the slicer that fills its images, the layers they are drawn with,
// the input tools of the list and the filters of its slices (the image lists of the review layout get no
// slicer and no filters). Most operations go to the list, whose changes come back as the view's signals;
// the view reports the stack's zoom, the slice counts of its range and the list state of the image lists
// to the application, and keeps the 2D background colour of the preferences. GUI thread only.
class RenderingView2D : public View2D {
public:
    RenderingView2D(const VisuViewInfo& info, VisuLayout* layout);
    // The list goes first, and its tools with it.
    ~RenderingView2D() override;

    // The list kind of a description: review 14; the planes of the orthogonal, panoramic, segment and
    // oblique families; the axial plane only in the axial layouts of the first three; the image lists 15
    // to 17; 255 for anything else.
    static int ListKindOf(const VisuViewInfo& info);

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
    // The list's interaction state 2, 0, and 2 or 0 by the flag.
    void SetManipulatorModeTwo() override;
    void SetManipulatorModeZero() override;
    void SetPlaneInteraction(bool interacting) override;
    // A review list's localizer lines go to the scout range.
    void OnScoutToolReset() override;
    // The slicer manipulators are placed again.
    void RefreshManipulators() override;
    // Nothing in a 2D view depends on the set of layouts.
    void OnLayoutsChanged() override;

    // The other view's zoom and its pans as fractions of the cell.
    void CopyDisplayStateFrom(const View2D& other) override;
    // The list's clip-contour drawing and its option (a parameter not 0 keeps the inside).
    void SetContourDrawing(bool drawing) override;
    void SetContourDrawingParameter(int parameter) override;
    // The list's slicing range: its mode (1 to 3, else 0), its lock, count (at least 1), spacing and
    // angle step (at least 1e-12), and the two linked views (slot 0 or 1).
    int GetSlicingMode() const override;
    void SetSlicingMode(int mode) override;
    void SetSlicingFlag(bool flag) override;
    void SetSlicedImageCount(int count) override;
    void SetSlicingSpacing(double voxels) override;
    void SetAngularStep(int degrees) override;
    void SetLocalizer(int slot, View2D* view) override;
    // No selector is defined: 0.
    int Query(int selector, int argument) const override;

    View2DList* GetList() const override;
    View2DManipulators* GetManipulators() const;
    int GetListKind() const;

private:
    class Pimpl;
    std::unique_ptr<Pimpl> m_Pimpl;
};
