/*
 * Fits a volume to the texture limits before handing it to the GPU ray caster. The volume's
 * connection is stored on the resampler as well as on the mapper, so each render can start again
 * from the full-size image. Render updates that image, halves its dimensions until
 * IsTextureSizeSupported accepts them, and then connects port 0 either to the source or to the
 * resampler's output before the superclass draws.
 */
#include "Visualization/VolumeRendering/vtkOpenGLVolumeTextureMapper3DEx.h"

#include "Visualization/VolumeRendering/VolumeRenderingSupport.h"

#include <vtkAlgorithmOutput.h>
#include <vtkGarbageCollector.h>
#include <vtkImageData.h>
#include <vtkImageInterpolator.h>
#include <vtkImageResize.h>
#include <vtkNew.h>
#include <vtkObjectFactory.h>
#include <vtkRenderer.h>

#include <cstdint>

vtkObjectFactoryNewMacro(vtkOpenGLVolumeTextureMapper3DEx);

vtkOpenGLVolumeTextureMapper3DEx::vtkOpenGLVolumeTextureMapper3DEx() : Resampler(vtkImageResize::New()) {
    Resampler->SetResizeMethodToOutputDimensions();
    // The texture spans the volume's bounds: the corner voxels keep their places.
    Resampler->BorderOff();
    Resampler->InterpolateOn();
    vtkNew<vtkImageInterpolator> linear;
    linear->SetInterpolationModeToLinear();
    // The resampler takes its own reference, so the interpolator outlives this local holder.
    Resampler->SetInterpolator(linear);
}

vtkOpenGLVolumeTextureMapper3DEx::~vtkOpenGLVolumeTextureMapper3DEx() {
    if (Resampler != nullptr)
        Resampler->Delete();
}

void vtkOpenGLVolumeTextureMapper3DEx::ReportReferences(vtkGarbageCollector* collector) {
    Superclass::ReportReferences(collector);
    vtkGarbageCollectorReport(collector, Resampler, "Resampler");
}

void vtkOpenGLVolumeTextureMapper3DEx::SetLimitTextureSize(bool limit) {
    if (LimitTextureSize == limit)
        return;
    LimitTextureSize = limit;
    Modified();
}

bool vtkOpenGLVolumeTextureMapper3DEx::GetLimitTextureSize() {
    return LimitTextureSize;
}

void vtkOpenGLVolumeTextureMapper3DEx::SetMaximumTextureVoxels(int voxels) {
    if (MaximumTextureVoxels == voxels)
        return;
    MaximumTextureVoxels = voxels;
    Modified();
}

int vtkOpenGLVolumeTextureMapper3DEx::GetMaximumTextureVoxels() {
    return MaximumTextureVoxels;
}

int vtkOpenGLVolumeTextureMapper3DEx::IsTextureSizeSupported(int size[3], int components) {
    // Widening the first factor makes the whole product 64-bit: 2048 x 2048 x 512 is 2^31, one
    // more than a 32-bit int holds.
    const int64_t voxels = int64_t(size[0]) * size[1] * size[2];
    if (LimitTextureSize && voxels > MaximumTextureVoxels)
        return 0;
    return Visualization::VolumeRenderingSupport::TextureSizeSupported(RenderingWindow, size, components) ? 1
                                                                                                          : 0;
}

void vtkOpenGLVolumeTextureMapper3DEx::GetVolumeDimensions(int dimensions[3]) const {
    for (int i = 0; i < 3; ++i)
        dimensions[i] = VolumeDimensions[i];
}

void vtkOpenGLVolumeTextureMapper3DEx::SetInputConnection(int port, vtkAlgorithmOutput* input) {
    if (port == 0 && Resampler != nullptr) {
        // The volume goes to the ray caster as it is until a render finds its texture too large.
        Resampler->SetInputConnection(input);
        // Matches the direct connection made below; a stale true would make Render skip the switch
        // to the resampler.
        Reduced = false;
    }
    Superclass::SetInputConnection(port, input);
}

void vtkOpenGLVolumeTextureMapper3DEx::Render(vtkRenderer* renderer, vtkVolume* volume) {
    // Asked of the resampler because the mapper's own port 0 may already carry the reduced image.
    vtkAlgorithmOutput* source = Resampler != nullptr && Resampler->GetNumberOfInputConnections(0) > 0
                                     ? Resampler->GetInputConnection(0, 0)
                                     : nullptr;
    vtkImageData* image = nullptr;
    if (source != nullptr) {
        source->GetProducer()->Update(source->GetIndex());
        image = vtkImageData::SafeDownCast(source->GetProducer()->GetOutputDataObject(source->GetIndex()));
    }
    if (image == nullptr) {
        // The ray caster reports the missing or unusable input.
        Superclass::Render(renderer, volume);
        return;
    }

    // Publishes the window to IsTextureSizeSupported through a reference to the member, and clears
    // it however the scope is left, exceptions included.
    struct Rendering {
        Rendering(vtkRenderWindow*& slot, vtkRenderWindow* window) : slot(slot) { slot = window; }
        ~Rendering() { slot = nullptr; }
        vtkRenderWindow*& slot;
    } rendering(RenderingWindow, renderer != nullptr ? renderer->GetRenderWindow() : nullptr);

    int size[3];
    image->GetDimensions(size);
    const int volumeSize[3] = {size[0], size[1], size[2]};
    const int components = image->GetNumberOfScalarComponents();
    // With the bound on at 16777216 and a context that accepts the result, 512 x 512 x 300 becomes
    // 256 x 512 x 300, 256 x 256 x 300, then 256 x 256 x 150 (9830400 voxels). The halved axis is
    // at least 2, so no size reaches 0; 1 x 1 x 1 ends the loop even if refused.
    while (!IsTextureSizeSupported(size, components) && (size[0] > 1 || size[1] > 1 || size[2] > 1)) {
        const int axis = size[0] >= size[1] && size[0] >= size[2] ? 0 : size[1] >= size[2] ? 1 : 2;
        size[axis] /= 2;
    }
    const bool reduce = size[0] != volumeSize[0] || size[1] != volumeSize[1] || size[2] != volumeSize[2];
    if (reduce)
        Resampler->SetOutputDimensions(size);
    if (reduce != Reduced) {
        Reduced = reduce;
        // The qualified call bypasses this class's override, which would connect the resampler to
        // its own output.
        Superclass::SetInputConnection(0, reduce ? Resampler->GetOutputPort() : source);
    }
    for (int i = 0; i < 3; ++i)
        VolumeDimensions[i] = size[i];
    Superclass::Render(renderer, volume);
}
