/*
 * Gives the toolkit's object factory mechanism two overrides, each pairing a requested class name
 * with a function that makes the library's own mapper, so that code asking by the abstract name
 * need not know the replacement.
 */
#include "Visualization/VolumeRendering/VolumeRenderingFactory.h"

#include "Visualization/VolumeRendering/vtkOpenGLGPUVolumeRayCastMapperEx.h"
#include "Visualization/VolumeRendering/vtkOpenGLVolumeTextureMapper3DEx.h"

#include <vtkVersionMacros.h>

namespace VtkExtensionsAPI {
namespace {

vtkObject* CreateGpuMapper() {
    return vtkOpenGLGPUVolumeRayCastMapperEx::New();
}

vtkObject* CreateTextureMapper() {
    return vtkOpenGLVolumeTextureMapper3DEx::New();
}

} // namespace

const char* const VolumeRenderingFactory::GpuClassName = "vtkGPUVolumeRayCastMapper";
const char* const VolumeRenderingFactory::GpuOverrideName = "vtkOpenGLGPUVolumeRayCastMapperEx";
const char* const VolumeRenderingFactory::TextureClassName = "vtkVolumeTextureMapper3D";
const char* const VolumeRenderingFactory::TextureOverrideName = "vtkOpenGLVolumeTextureMapper3DEx";

vtkStandardNewMacro(VolumeRenderingFactory);

VolumeRenderingFactory::VolumeRenderingFactory() {
    // The 1 enables the override from construction on. The table keeps the function's address, and
    // a mapper is made only when its class name is asked for.
    RegisterOverride(TextureClassName, TextureOverrideName, "vtkextensions", 1, &CreateTextureMapper);
    RegisterOverride(GpuClassName, GpuOverrideName, "vtkextensions", 1, &CreateGpuMapper);
}

VolumeRenderingFactory::~VolumeRenderingFactory() = default;

const char* VolumeRenderingFactory::GetVTKSourceVersion() {
    // VTK compares this text with its own when a factory is registered, so it comes from the
    // headers this code is compiled against.
    return VTK_SOURCE_VERSION;
}

const char* VolumeRenderingFactory::GetDescription() {
    return "vtkextensions Volume Rendering Support Factory";
}

} // namespace VtkExtensionsAPI
