#pragma once

#include "VisuCore/Events/VisuObject.h"
#include "VisuCore/Events/VisuSignal.h"

class vtkImageData;

namespace Visualization::GraphicObjects {

class VisuGraphicObjects;

// The clipped copy of the volume that the 3D views render while clip surfaces apply, and the volume it
// keeps. The outlines of the clip surfaces of a graphic-objects document (the active one alone while
// there is one, else every displayable one) are extruded through the volume and rasterised into
// run-length stencils: within a surface the regions of its outlines intersect (an outline that removes
// its inside takes the complement), the surfaces' regions unite, and voxels outside the union become 0.
// A handle: copies share one clip state, the last one deletes it. The stencils are made again only when
// the outlines in use changed. GUI thread only: the update runs on the thread that asks for it (its
// rasterisation spreads over threads of its own inside the call).
class VolumeClipper : public VisuObject {
public:
    class ClassSignals : public VisuObject {
    public:
        ClassSignals();
        ~ClassSignals() override;

        // After an update that changed the output: the new output, none when nothing is clipped.
        VisuSignal<vtkImageData*> OutputChanged;
        // During an update, 0 to 1.
        VisuSignal<double> Progress;
    };

    // A new clip state: no input, a new empty document of its own.
    VolumeClipper();
    VolumeClipper(const VolumeClipper& other);
    VolumeClipper& operator=(const VolumeClipper& other);
    ~VolumeClipper() override;

    // A new image drops what was computed from the previous one (nothing is emitted); the next update
    // clips it.
    void SetInput(vtkImageData* image);
    // The document whose clip surfaces clip: its ClipApplied updates at once, reading is lazy.
    void SetGraphicObjects(const VisuGraphicObjects& objects);
    // Clips the input by the outlines now in use, unless they are those of the last update.
    void Update();
    // Update first when the input or the document changed since the last one. None while nothing is
    // clipped (no input, no usable outline, or an empty kept region).
    vtkImageData* GetOutput();
    // The kept voxels times the voxel volume of the input (the cube of its spacing unit); 0 without
    // output.
    double GetVolume();
    ClassSignals& GetSignals() const;

private:
    class State;
    void Release() noexcept;

    State* m_State;
};

} // namespace Visualization::GraphicObjects
