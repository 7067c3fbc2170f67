#pragma once

#include "Visualization/Layouts/View3D.h"

// A 3D view without rendering, for the tests of layouts and the facade: it keeps its camera and the
// settings the layout and the facade give it, and emits the signals a rendering 3D view would.
class FakeView3D : public View3D {
public:
    FakeView3D(const VisuViewInfo& info, VisuLayout* layout);
    ~FakeView3D() override;

    void UpdateSize() override;
    void SetActive(bool active) override;
    vtkSmartPointer<vtkImageData> CaptureImage(int width, int height) override;
    void SetCropToolVisible(bool visible) override;

    Camera GetCamera() const override;
    void SetCamera(const Camera& camera) override;
    void SetCameraAngles(double elevation, double azimuth, double roll) override;
    void SetParallelProjection(bool parallel) override;
    void SetRotationAtCenter(bool atCenter) override;
    int GetSelectedMapper() const override;
    void SetPlanesMode(unsigned mode) override;
    void SetPlanesVisibility(int visibility) override;
    void SetClipSurfaceCutShown(bool shown) override;
    void ResetCameraToScene() override;
    void SetCutPlanesDisplayMode(int mode) override;
    void SetCutPlanesDisplayVisible(bool visible) override;
    void SetClipping(bool clipping) override;
    void StartClipCut(int parameter) override;
    void StopClipCut() override;
    void OnSlicerManipulationStarted() override;
    void OnSlicerManipulationEnded() override;

    // The angles of the last SetCameraAngles (elevation, azimuth, roll); none before.
    bool anglesSet = false;
    double angles[3] = {0.0, 0.0, 0.0};
    bool rotationAtCenter = false;
    bool clipSurfaceCutShown = false;
    bool cropToolVisible = false;
    unsigned planesMode = 0;
    int planesVisibility = -1;
    int slicerManipulations = 0;
    int mapper = 2;
    int sceneResets = 0;
    int cutPlanesMode = -1;
    int cutPlanesVisible = -1;
    // -1 until set, then 0 or 1.
    int clipping = -1;
    // The parameter of the 3D cut under way, -1 when none.
    int clipCut = -1;

private:
    Camera m_Camera;
};
