#pragma once

#include "VisuCore/Base/NotCopyable.h"

#include <vtkOpenGLGPUVolumeRayCastMapper.h>
#include <vtkWeakPointer.h>

class vtkVolumeProperty;

// The system's GPU ray-cast mapper: the toolkit's OpenGL one, which already weighs composite samples by
// the volume property's gradient-opacity function (of component 0), with two changes:
// - Samples along a ray are always SampleDistance apart. The toolkit derives the distance from the
//   voxel spacing whenever AutoAdjustSampleDistances is on; here that flag is held off while a frame
//   renders and is back on (still reported on) afterwards. The image sample distance still follows
//   the frame's allotted time between MinimumImageSampleDistance and MaximumImageSampleDistance while
//   the flag is on: the toolkit's factor is worked out first and the frame renders at it.
// - Only composite blending without a mask is weighted by the gradient opacity; the other blend modes
//   (maximum, minimum, average, additive) and masked rendering show the volume without it. The toolkit
//   weighs them all, so while this mapper draws one of them it switches the property's gradient
//   opacity off (GetDisableGradientOpacity answers 1 meanwhile) and on again with the next composite
//   frame, or when it goes. A gradient opacity the property's owner switched off stays off.
//
// Made by the toolkit wherever it creates a GPU ray-cast mapper, once the library's extensions are on
// (VolumeRenderingFactory). Rendering thread (the GUI thread), with the view's context current.
class vtkOpenGLGPUVolumeRayCastMapperEx : public vtkOpenGLGPUVolumeRayCastMapper,
                                          public Visualization::NotCopyable {
public:
    // An override registered with the toolkit's object factory first.
    static vtkOpenGLGPUVolumeRayCastMapperEx* New();
    vtkTypeMacro(vtkOpenGLGPUVolumeRayCastMapperEx, vtkOpenGLGPUVolumeRayCastMapper);

protected:
    vtkOpenGLGPUVolumeRayCastMapperEx();
    ~vtkOpenGLGPUVolumeRayCastMapperEx() override;

    void GPURender(vtkRenderer* renderer, vtkVolume* volume) override;

private:
    // Switches the gradient opacity of the property off for a frame that must not be weighted by it,
    // and on again (only where this mapper switched it off) for one that must.
    void FollowBlending(vtkVolumeProperty* property);
    void GiveBackGradientOpacity();

    // The property whose gradient opacity this mapper switched off.
    vtkWeakPointer<vtkVolumeProperty> Silenced;
};
