#pragma once

#include "VisuCore/Base/NotCopyable.h"
#include "Visualization/Layouts/VolumeMapperSettings.h"

#include <memory>

class vtkImageData;
class vtkRenderer;
class vtkVolume;
class vtkVolumeMapper;

namespace Visualization {

class RayCastGradients;

// Chooses the volume mapper of a 3D view at run time, since which one works depends on the window's
// OpenGL context. Kinds: 0 GPU ray casting (a new mapper through the toolkit's factories, the library's
// own once its extensions are on), 1 fixed-point ray casting on the processor (a new toolkit mapper),
// 2 3D texture (from the process-wide pool); the fixed-point one is the toolkit's ray caster able to take
// gradient tables made ahead (vtkFixedPointVolumeRayCastMapperEx). The requested kind is tried first; one the context cannot
// run (VolumeRenderingSupport, asked before anything renders) falls back: GPU to 3D texture, 3D texture
// to fixed point, which always serves; on a software rasterizer both OpenGL kinds fall back to fixed point
// (they would run on the processor, several times slower than it). A fallback leaves the requested kind as it is, so the next
// attach tries it again; GetVolumeMapperKind tells what was installed. These kinds are not the 3D view's
// mapper codes (View3D translates). GUI thread only; throws nothing.
class VolumeMapper : public NotCopyable {
public:
    // Kind 0, no input, settings of every field zero or false for the three kinds.
    VolumeMapper();
    // A pooled texture mapper installed by this object goes back to the pool.
    ~VolumeMapper() override;

    static VolumeMapperSettings GetDefaultSettings();
    // Makes what the toolkit's processor ray caster builds once per process at its first construction
    // (the table of its spherical direction codes, some 20 ms), so that the first 3D view drawing a
    // volume does not wait for it: the viewer asks while its series loads.
    static void PrepareToolkitTables();

    // Kept for the next AttachMapper; the installed mapper is not touched.
    void SetInput(vtkImageData* image);
    vtkImageData* GetInput() const;
    // The gradient tables made ahead for the input (null for none), handed to the fixed-point ray
    // caster of the next AttachMapper, which takes them at its first render when they fit.
    void SetPrecomputedGradients(std::shared_ptr<const RayCastGradients> gradients);
    // The mapper installed by the last AttachMapper that found an input; null before.
    vtkVolumeMapper* GetMapper() const;
    // -1 keeps the requested kind.
    void SetKind(int kind);
    void SetSettings(int kind, const VolumeMapperSettings& settings);

    // Installs a mapper of the requested kind, or of the kinds it falls back to, on the volume, with
    // the input and the kind's settings, and puts the volume back into the renderer. Without an input
    // holding cells, nothing changes.
    void AttachMapper(vtkVolume* volume, vtkRenderer* renderer);

    // The kind of the installed mapper: 0, 1 or 2; -1 without one.
    int GetVolumeMapperKind() const;

private:
    struct Pimpl;
    std::unique_ptr<Pimpl> m_Pimpl;
};

} // namespace Visualization
