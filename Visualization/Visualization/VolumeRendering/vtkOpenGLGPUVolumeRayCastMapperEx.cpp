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
    if (BlendMode == COMPOSITE_BLEND && MaskInput == nullptr) {
        GiveBackGradientOpacity();
        return;
    }
    // Only when the blending changes (or the owner switched it on meanwhile): the toolkit rebuilds its
    // program on a change of the property.
    if (property != nullptr && property->HasGradientOpacity(0) &&
        property->GetDisableGradientOpacity(0) == 0) {
        property->SetDisableGradientOpacity(0, 1);
        Silenced = property;
    }
}

namespace {

// A field set for the length of a frame and given its value back afterwards. Set on the field itself:
// through a setter the mapper would count as modified every frame.
template <class Value> class ForTheFrame {
public:
    ForTheFrame(Value& field, Value value) : m_Field(field), m_Saved(field) { field = value; }
    ~ForTheFrame() { m_Field = m_Saved; }
    ForTheFrame(const ForTheFrame&) = delete;
    ForTheFrame& operator=(const ForTheFrame&) = delete;

private:
    Value& m_Field;
    const Value m_Saved;
};

} // namespace

void vtkOpenGLGPUVolumeRayCastMapperEx::GPURender(vtkRenderer* renderer, vtkVolume* volume) {
    FollowBlending(volume != nullptr ? volume->GetProperty() : nullptr);
    // With the flag on, the toolkit adapts the image sample distance to the frame's allotted time (and
    // the ray's sample distance with it). The adapted image distance is worked out here, with the flag
    // on, and the frame renders at it as a set distance, with the flag off.
    float imageDistance = ImageSampleDistance;
    if (AutoAdjustSampleDistances && volume != nullptr) {
        ComputeReductionFactor(volume->GetAllocatedRenderTime());
        if (ReductionFactor > 0.0)
            imageDistance = static_cast<float>(1.0 / ReductionFactor);
    }
    const ForTheFrame<float> adapted(ImageSampleDistance, imageDistance);
    const ForTheFrame<vtkTypeBool> heldOff(AutoAdjustSampleDistances, 0);
    Superclass::GPURender(renderer, volume);
}
