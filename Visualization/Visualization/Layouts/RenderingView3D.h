#pragma once

#include "Visualization/Layouts/View3D.h"

#include <memory>

class vtkRenderWindow;
class vtkRenderWindowInteractor;
class vtkRenderer;
class vtkVolume;

// The 3D view that renders: the volume through the chosen volume mapper with its transfer functions,
// the layout's cut planes with their manipulator, the orientation marker, the patient's axes, the crop
// box of oblique layouts and the polyline that cuts the active 3D clip surface. It draws into the render
// window the toolkit bridge made for its native window (RenderWindowProvider), or off the screen into
// one of its own; it renders from the deferred update of the views, the program's first render through
// a volume mapper under the crash guard. It draws the volume once its 3D charge has ended
// (CVisuVolume::GetRenderedImageData), taking the ray caster's gradient tables made with it, and until
// then only the rest of its scene, so that neither the 2D views nor the GUI thread wait for the charge.
// Input comes from the interactor's events, turned into the view's input events. GUI thread only.
class RenderingView3D : public View3D {
public:
    RenderingView3D(const VisuViewInfo& info, VisuLayout* layout);
    ~RenderingView3D() override;

    void UpdateSize() override;
    void SetActive(bool active) override;
    // Rendered off the screen at that size: an RGB image, or none for a size not above 0.
    vtkSmartPointer<vtkImageData> CaptureImage(int width, int height) override;
    void SetCropToolVisible(bool visible) override;

    Camera GetCamera() const override;
    void SetCamera(const Camera& camera) override;
    void SetCameraAngles(double elevation, double azimuth, double roll) override;
    void ResetCameraToScene() override;
    void SetParallelProjection(bool parallel) override;
    bool IsParallelProjection() const;
    void SetRotationAtCenter(bool atCenter) override;
    int GetSelectedMapper() const override;
    void SetPlanesMode(unsigned mode) override;
    void SetPlanesVisibility(int visibility) override;
    void SetClipSurfaceCutShown(bool shown) override;
    void SetCutPlanesDisplayMode(int mode) override;
    void SetCutPlanesDisplayVisible(bool visible) override;
    void SetClipping(bool clipping) override;
    // The parameter is the side kept: not 0 the inside of the line.
    void StartClipCut(int parameter) override;
    void StopClipCut() override;
    void OnSlicerManipulationStarted() override;
    void OnSlicerManipulationEnded() override;
    void SetClipper(const Visualization::GraphicObjects::VolumeClipper& clipper) override;

    // At the render window's size.
    vtkSmartPointer<vtkImageData> CaptureWindowImage();
    bool IsSecondView() const;
    bool IsActive() const;
    // The bounds the camera is fitted to: the input's (the loaded volume's while the view draws none of
    // it yet), cut by the layout's crop box and the clipped bounds; min above max when empty.
    void GetVisibleBounds(double bounds[6]) const;

    vtkRenderer* GetRenderer() const;
    vtkRenderWindow* GetRenderWindow() const;
    vtkRenderWindowInteractor* GetInteractor() const;
    vtkVolume* GetVolumeProp() const;

    // The world bounds of the non-zero samples of an unsigned 16-bit mask; false, the bounds left as the
    // empty box (1, -1, 1, -1, 1, -1), for another image, none, or no non-zero sample.
    static bool ComputeClippedBounds(vtkImageData* mask, double bounds[6]);
    // Only the program's first render through a volume mapper is guarded; tests guard the next one again.
    static void GuardNextRender();

private:
    class Pimpl;
    std::unique_ptr<Pimpl> m_Pimpl;
};
