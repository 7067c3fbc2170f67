#pragma once

#include "Visualization/Layouts/View.h"

#include <array>

namespace Visualization::GraphicObjects {
class VolumeClipper;
}

// A 3D view of a layout: the volume rendered with the layout's cut planes. The layout restores and
// records its camera and reports its volume mapper; the facade follows its planes display; 2D views
// of every layout follow its plane manipulation. The rendering view implements the operations below.
class View3D : public View {
public:
    // The active camera of the view.
    struct Camera {
        std::array<double, 3> position{{0.0, 0.0, 1.0}};
        std::array<double, 3> focalPoint{{0.0, 0.0, 0.0}};
        std::array<double, 3> viewUp{{0.0, 1.0, 0.0}};
        double parallelScale = 1.0;
        bool parallelProjection = false;
    };

    ~View3D() override;

    virtual Camera GetCamera() const = 0;
    // Each camera operation ends with CameraChanged.
    virtual void SetCamera(const Camera& camera) = 0;
    // Camera at (0, 0, 1) looking at the origin, reset to the scene, then turned by the azimuth, the
    // elevation and the roll (degrees), in this order.
    virtual void SetCameraAngles(double elevation, double azimuth, double roll) = 0;
    // The camera fitted to the volume; the view renders.
    virtual void ResetCameraToScene() = 0;
    // Nothing when unchanged.
    virtual void SetParallelProjection(bool parallel) = 0;
    virtual void SetRotationAtCenter(bool atCenter) = 0;
    // The volume mapper in use: 0 GPU ray casting, 1 3D texture, 2 fixed-point ray casting, 3 none.
    virtual int GetSelectedMapper() const = 0;
    // The mapper choice (Visualization::VolumeMapper) numbers its kinds otherwise: 0 GPU, 1 fixed
    // point, 2 3D texture, -1 none. The code above of an installed kind (3 for any other), and the kind
    // a preferred mapper code 0, 1 or 2 requests (-1, which keeps the requested kind, for any other).
    static int SelectedMapperOfKind(int kind);
    static int KindOfPreferredMapper(int code);
    // The display mode and visibility of the layout's cut planes; each emits its signal.
    virtual void SetPlanesMode(unsigned mode) = 0;
    virtual void SetPlanesVisibility(int visibility) = 0;
    // Whether the cut of the visible clip surfaces is shown.
    virtual void SetClipSurfaceCutShown(bool shown) = 0;
    // The display mode and visibility of the cut planes drawn in the volume.
    virtual void SetCutPlanesDisplayMode(int mode) = 0;
    virtual void SetCutPlanesDisplayVisible(bool visible) = 0;
    // The volume clipped by the shown clip surfaces, or not.
    virtual void SetClipping(bool clipping) = 0;
    // A 3D cut of the clip surface under work, with the parameter passed on unchanged.
    virtual void StartClipCut(int parameter) = 0;
    virtual void StopClipCut() = 0;
    // The facade's clipper, whose clipped volume the view renders while clipping is on; the view shares it
    // and follows its output. Views that render nothing keep nothing.
    virtual void SetClipper(const Visualization::GraphicObjects::VolumeClipper& clipper);
    // A 2D view of a layout starts and ends a slicer manipulation.
    virtual void OnSlicerManipulationStarted() = 0;
    virtual void OnSlicerManipulationEnded() = 0;

    VisuSignal<int> PlaneManipulationStarted;
    VisuSignal<int> PlaneManipulationEnded;
    VisuSignal<Camera> CameraChanged;
    VisuSignal<unsigned> PlanesModeChanged;
    VisuSignal<int> PlanesVisibilityChanged;
    VisuSignal<> ClipCutApplied;
    // The mapper code, as GetSelectedMapper answers it.
    VisuSignal<int> MapperSelected;

protected:
    View3D(const VisuViewInfo& info, VisuLayout* layout);
};
