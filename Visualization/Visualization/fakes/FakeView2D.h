#pragma once

#include "VisuCore/Layouts/ViewZoomPan.h"
#include "Visualization/Layouts/View2D.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

// A 2D view without rendering, for the tests of layouts and the facade: it keeps the state the layout
// drives, follows the setters' contract (signals only on a change), counts what the facade relays to it
// and "renders" a flat colour. Its image is `imageWidth` x `imageHeight` pixels; its fit zoom follows
// its window's client size (read through the window system) on every size update.
class FakeView2D : public View2D {
public:
    FakeView2D(const VisuViewInfo& info, VisuLayout* layout);
    ~FakeView2D() override;

    // The list a test gives the view; none by default.
    View2DList* GetList() const override { return list; }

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
    void SetManipulatorModeTwo() override;
    void SetManipulatorModeZero() override;
    void SetPlaneInteraction(bool interacting) override;
    void OnScoutToolReset() override;
    void RefreshManipulators() override;
    void OnLayoutsChanged() override;

    void CopyDisplayStateFrom(const View2D& other) override;
    void SetContourDrawing(bool drawing) override;
    void SetContourDrawingParameter(int parameter) override;
    int GetSlicingMode() const override;
    void SetSlicingMode(int mode) override;
    void SetSlicingFlag(bool flag) override;
    void SetSlicedImageCount(int count) override;
    void SetSlicingSpacing(double voxels) override;
    void SetAngularStep(int degrees) override;
    void SetLocalizer(int slot, View2D* view) override;
    // Answers selector * 1000 + argument.
    int Query(int selector, int argument) const override;

    // Test controls: the fit zoom directly (emits FitScaleChanged on a change), the image size, the
    // colour of captures.
    void SetFitScale(double scale);
    void SetImageSize(int width, int height);
    void SetColor(unsigned char red, unsigned char green, unsigned char blue);
    // Called from the destructor, for tests that watch views go.
    static void SetDestroyedCallback(std::function<void(int pipelineType)> callback);

    int rows = 1;
    int columns = 1;
    int listCount = 0;
    bool cropToolVisible = false;
    int linkedLists = 0;
    int sizeUpdates = 0;
    int planeInteraction = -1;
    const View2D* displayStateSource = nullptr;
    bool contourDrawing = false;
    int contourParameter = 0;
    View2DList* list = nullptr;
    int slicingMode = 0;
    bool slicingFlag = false;
    int slicingFlagSignals = 0;
    int slicedImageCount = -1;
    double slicingSpacing = -1.0;
    int angularStep = -1;
    View2D* localizers[2] = {nullptr, nullptr};
    // The relays in the facade's order, as a text of one letter each: 2, 0, i (on), e (off), s (scout
    // reset), m (manipulators), l (layouts changed).
    std::string relays;

private:
    class RelativeZoomPan : public ViewZoomPan {
    public:
        explicit RelativeZoomPan(FakeView2D& view) : m_View(view) {}
        double GetZoom() const override;
        void SetZoom(double zoom) override;
        double GetPanX() const override;
        void SetPanX(double pan) override;
        double GetPanY() const override;
        void SetPanY(double pan) override;

    private:
        FakeView2D& m_View;
    };

    RelativeZoomPan m_Relative;
    double m_Scale = 1.0;
    double m_FitScale = 1.0;
    double m_DisplayScale = -1.0;
    double m_PanX = 0.0;
    double m_PanY = 0.0;
    double m_Scroll = 0.0;
    double m_SliceStep = 1.0;
    int m_SlabThickness = 1;
    int m_IntegrationMode = 0;
    int m_ImageWidth = 100;
    int m_ImageHeight = 100;
    std::array<unsigned char, 3> m_Color{{200, 200, 200}};
};
