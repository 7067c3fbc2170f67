#include "Visualization/VolumeRendering/vtkOpenGLGPUVolumeRayCastMapperEx.h"

#include <vtkObjectFactory.h>
#include <vtkVolume.h>
#include <vtkVolumeProperty.h>

vtkObjectFactoryNewMacro(vtkOpenGLGPUVolumeRayCastMapperEx);

vtkOpenGLGPUVolumeRayCastMapperEx::vtkOpenGLGPUVolumeRayCastMapperEx() = default;

vtkOpenGLGPUVolumeRayCastMapperEx::~vtkOpenGLGPUVolumeRayCastMapperEx() {
    GiveBackGradientOpacity();
}

void vtkOpenGLGPUVolumeRayCastMapperEx::GiveBackGradientOpacity() {
    if (Silenced != nullptr)
        Silenced->SetDisableGradientOpacity(0, 0);
    Silenced = nullptr;
}

void vtkOpenGLGPUVolumeRayCastMapperEx::FollowBlending(vtkVolumeProperty* property) {
    if (Silenced != property)
        GiveBackGradientOpacity();
    const bool weighted = BlendMode == COMPOSITE_BLEND && MaskInput == nullptr;
    if (weighted) {
        GiveBackGradientOpacity();
    } else if (property != nullptr && Silenced == nullptr && property->HasGradientOpacity(0) &&
               property->GetDisableGradientOpacity(0) == 0) {
        // Only when the blending changes: the toolkit rebuilds its program on a change of the property.
        property->SetDisableGradientOpacity(0, 1);
        Silenced = property;
    }
}

void vtkOpenGLGPUVolumeRayCastMapperEx::GPURender(vtkRenderer* renderer, vtkVolume* volume) {
    FollowBlending(volume != nullptr ? volume->GetProperty() : nullptr);
    // Set on the field itself: through the setter the mapper would count as modified every frame.
    struct HeldOff {
        explicit HeldOff(vtkTypeBool& flag) : flag(flag), saved(flag) { flag = 0; }
        ~HeldOff() { flag = saved; }
        vtkTypeBool& flag;
        const vtkTypeBool saved;
    } heldOff(AutoAdjustSampleDistances);
    Superclass::GPURender(renderer, volume);
}
