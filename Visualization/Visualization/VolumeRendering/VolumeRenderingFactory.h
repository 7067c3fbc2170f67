#pragma once

#include "VisuCore/Base/NotCopyable.h"

#include <vtkObjectFactory.h>

namespace VtkExtensionsAPI {

// The object factory through which the toolkit hands out the library's volume mappers: a request for
// a "vtkGPUVolumeRayCastMapper" yields a vtkOpenGLGPUVolumeRayCastMapperEx, one for a
// "vtkVolumeTextureMapper3D" a vtkOpenGLVolumeTextureMapper3DEx (descriptions "vtkextensions"). The
// toolkit's OpenGL volume module answers the first request too; the extensions object
// (CVtkExtensions) switches that answer off while it lives, and ours with it when the last one goes.
class VolumeRenderingFactory : public vtkObjectFactory, public Visualization::NotCopyable {
public:
    static VolumeRenderingFactory* New();
    vtkTypeMacro(VolumeRenderingFactory, vtkObjectFactory);

    // The version text of the toolkit the library is built with.
    const char* GetVTKSourceVersion() override;
    // "vtkextensions Volume Rendering Support Factory".
    const char* GetDescription() override;

    // The overridden class names and the classes that replace them.
    static const char* const GpuClassName;
    static const char* const GpuOverrideName;
    static const char* const TextureClassName;
    static const char* const TextureOverrideName;

protected:
    VolumeRenderingFactory();
    ~VolumeRenderingFactory() override;
};

} // namespace VtkExtensionsAPI
