#pragma once

#include <string>

class vtkRenderWindow;
class vtkVolumeMapper;
class vtkVolumeProperty;

namespace Visualization {

// What the graphics context of a window can do for the volume mappers. The mapper choice of the 3D
// views asks it before it installs a mapper (a mapper the context cannot run may end the process in
// the driver, where nothing can catch it), and the 3D-texture mapper asks it how large a texture may
// be. The program may install another answer (Services::VolumeRenderingSupport); the toolkit's own
// answers serve while none is installed. GUI thread.
class VolumeRenderingSupport {
public:
    virtual ~VolumeRenderingSupport();

    // Whether the GPU or 3D-texture mapper can render the property into the window. False for a null
    // mapper or window and for any other kind of mapper.
    virtual bool IsRenderSupported(vtkVolumeMapper* mapper, vtkRenderWindow* window,
                                   vtkVolumeProperty* property) = 0;
    // Whether the window's context holds a 3D texture of that size (voxels per axis) and component
    // count. A window without a current context yet (or none) is not asked: the size counts as held.
    virtual bool IsTextureSizeSupported(vtkRenderWindow* window, const int size[3], int components) = 0;
    // Whether the window's OpenGL is drawn by the processor (a software rasterizer such as Mesa's
    // llvmpipe, as under Xvfb). There the GPU ray caster runs on the processor too, several times slower
    // than the processor's own ray caster, which skips empty space: the mapper choice installs the latter.
    // The toolkit's answer reads the renderer of the window's context, or, before the window has one, of
    // a small off-screen window of the same display (asked once per process).
    virtual bool RendersInSoftware(vtkRenderWindow* window);

    // The answers of the installed service, else the toolkit's.
    static bool RenderSupported(vtkVolumeMapper* mapper, vtkRenderWindow* window,
                                vtkVolumeProperty* property);
    static bool TextureSizeSupported(vtkRenderWindow* window, const int size[3], int components);
    static bool SoftwareRendering(vtkRenderWindow* window);
    // Whether the toolkit's report of a context's capabilities names a software rasterizer.
    static bool NamesSoftwareRasterizer(const std::string& capabilities);
    // The toolkit's answers: an OpenGL window, the mapper's own IsRenderSupported, and the context's
    // largest 3D texture side.
    static VolumeRenderingSupport& Toolkit();
};

} // namespace Visualization
