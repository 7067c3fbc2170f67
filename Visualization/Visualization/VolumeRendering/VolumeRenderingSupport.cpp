#include "Visualization/VolumeRendering/VolumeRenderingSupport.h"

#include "Visualization/Context/VisualizationServices.h"

#include <vtkGPUVolumeRayCastMapper.h>
#include <vtkOpenGLRenderWindow.h>
#include <vtkTextureObject.h>
#include <vtkVolumeMapper.h>

namespace Visualization {
namespace {

class ToolkitSupport : public VolumeRenderingSupport {
public:
    bool IsRenderSupported(vtkVolumeMapper* mapper, vtkRenderWindow* window,
                           vtkVolumeProperty* property) override {
        // The 3D-texture mapper is a GPU ray-cast mapper too.
        auto* gpu = vtkGPUVolumeRayCastMapper::SafeDownCast(mapper);
        if (gpu == nullptr || vtkOpenGLRenderWindow::SafeDownCast(window) == nullptr)
            return false;
        return gpu->IsRenderSupported(window, property) != 0;
    }

    bool IsTextureSizeSupported(vtkRenderWindow* window, const int size[3], int /*components*/) override {
        auto* context = vtkOpenGLRenderWindow::SafeDownCast(window);
        if (context == nullptr || !context->IsCurrent())
            return true;
        const int largest = vtkTextureObject::GetMaximumTextureSize3D(context);
        if (largest <= 0)
            return true;
        return size[0] <= largest && size[1] <= largest && size[2] <= largest;
    }
};

} // namespace

VolumeRenderingSupport::~VolumeRenderingSupport() = default;

VolumeRenderingSupport& VolumeRenderingSupport::Toolkit() {
    static ToolkitSupport support;
    return support;
}

bool VolumeRenderingSupport::RenderSupported(vtkVolumeMapper* mapper, vtkRenderWindow* window,
                                             vtkVolumeProperty* property) {
    const auto installed = Services::RenderingSupport().Acquire();
    VolumeRenderingSupport& support = installed ? *installed.Get() : Toolkit();
    return support.IsRenderSupported(mapper, window, property);
}

bool VolumeRenderingSupport::TextureSizeSupported(vtkRenderWindow* window, const int size[3],
                                                  int components) {
    const auto installed = Services::RenderingSupport().Acquire();
    VolumeRenderingSupport& support = installed ? *installed.Get() : Toolkit();
    return support.IsTextureSizeSupported(window, size, components);
}

} // namespace Visualization
