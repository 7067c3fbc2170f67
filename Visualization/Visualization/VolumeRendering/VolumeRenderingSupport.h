#pragma once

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

    // The answers of the installed service, else the toolkit's.
    static bool RenderSupported(vtkVolumeMapper* mapper, vtkRenderWindow* window,
                                vtkVolumeProperty* property);
    static bool TextureSizeSupported(vtkRenderWindow* window, const int size[3], int components);
    // The toolkit's answers: an OpenGL window, the mapper's own IsRenderSupported, and the context's
    // largest 3D texture side.
    static VolumeRenderingSupport& Toolkit();
};

} // namespace Visualization
