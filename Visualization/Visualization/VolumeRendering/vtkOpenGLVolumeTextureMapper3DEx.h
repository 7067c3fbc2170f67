#pragma once

#include "VisuCore/Base/NotCopyable.h"

#include <vtkOpenGLGPUVolumeRayCastMapper.h>

#include <cstring>

class vtkImageResize;

// The system's 3D-texture volume mapper. The toolkit has no 3D-texture mapper any more: this one
// renders through the toolkit's GPU ray caster, from a 3D texture that may be smaller than the volume.
// While the context (VolumeRenderingSupport) or the optional voxel bound refuses the texture size, the
// largest of the three sizes is halved (x on a tie with either other axis, else y on a tie with z),
// and the volume is resampled, over the same bounds, into a texture of the final size. With the bound
// on, the texture never holds more than MaximumTextureVoxels voxels, and the picture is coarser.
//
// It answers IsA for "vtkOpenGLVolumeTextureMapper3DEx", "vtkOpenGLVolumeTextureMapper3D" and
// "vtkVolumeTextureMapper3D", the names under which the volume-mapper choice and the texture-mapper
// pool know a 3D-texture mapper; as a GPU ray-cast mapper it also answers for the ray caster's names,
// so a test for the texture kind comes first. Rendering thread (the GUI thread).
class vtkOpenGLVolumeTextureMapper3DEx : public vtkOpenGLGPUVolumeRayCastMapper,
                                         public Visualization::NotCopyable {
public:
    // An override registered with the toolkit's object factory first.
    static vtkOpenGLVolumeTextureMapper3DEx* New();

    // The toolkit's type information, with the two texture-mapper names it stands for.
    typedef vtkOpenGLGPUVolumeRayCastMapper Superclass;
    static vtkTypeBool IsTypeOf(const char* type) {
        if (std::strcmp("vtkOpenGLVolumeTextureMapper3DEx", type) == 0 ||
            std::strcmp("vtkOpenGLVolumeTextureMapper3D", type) == 0 ||
            std::strcmp("vtkVolumeTextureMapper3D", type) == 0)
            return 1;
        return Superclass::IsTypeOf(type);
    }
    vtkTypeBool IsA(const char* type) override { return IsTypeOf(type); }
    static vtkOpenGLVolumeTextureMapper3DEx* SafeDownCast(vtkObjectBase* object) {
        if (object != nullptr && object->IsA("vtkOpenGLVolumeTextureMapper3DEx"))
            return static_cast<vtkOpenGLVolumeTextureMapper3DEx*>(object);
        return nullptr;
    }
    vtkOpenGLVolumeTextureMapper3DEx* NewInstance() const { return SafeDownCast(NewInstanceInternal()); }
    static vtkIdType GetNumberOfGenerationsFromBaseType(const char* type) {
        if (std::strcmp("vtkOpenGLVolumeTextureMapper3DEx", type) == 0)
            return 0;
        return 1 + Superclass::GetNumberOfGenerationsFromBaseType(type);
    }
    vtkIdType GetNumberOfGenerationsFromBase(const char* type) override {
        return GetNumberOfGenerationsFromBaseType(type);
    }

    // The voxel bound: off, and 2^24 (256 x 256 x 256) voxels, at first. Each setter marks the mapper
    // modified only when the value changes; no range is enforced on the count.
    virtual void SetLimitTextureSize(bool limit);
    virtual bool GetLimitTextureSize();
    virtual void SetMaximumTextureVoxels(int voxels);
    virtual int GetMaximumTextureVoxels();

    // Whether a texture of that size can be loaded: not when the bound is on and the product of the
    // three sizes (formed in 64 bits) exceeds the maximum; otherwise as the context answers (inside a
    // render, the window being rendered; outside, none, which holds any size). The component count
    // plays no part in the bound.
    virtual int IsTextureSizeSupported(int size[3], int components);

    // The size of the texture of the last render (the volume's own size when nothing was halved);
    // zeros before the first render.
    void GetVolumeDimensions(int dimensions[3]) const;

    // Port 0 is the volume: it reaches the ray caster through the resampler when the texture is
    // smaller than the volume.
    void SetInputConnection(int port, vtkAlgorithmOutput* input) override;
    using Superclass::SetInputConnection;

    // Chooses the texture size for the window, then renders as the ray caster does.
    void Render(vtkRenderer* renderer, vtkVolume* volume) override;

protected:
    vtkOpenGLVolumeTextureMapper3DEx();
    ~vtkOpenGLVolumeTextureMapper3DEx() override;

    const char* GetClassNameInternal() const override { return "vtkOpenGLVolumeTextureMapper3DEx"; }
    vtkObjectBase* NewInstanceInternal() const override { return New(); }
    // The resampler shares the volume's producer with the ray caster: the cycle that makes is one the
    // toolkit's garbage collector must see, or neither would ever be freed.
    void ReportReferences(vtkGarbageCollector* collector) override;

private:
    bool LimitTextureSize = false;
    int MaximumTextureVoxels = 16777216;
    int VolumeDimensions[3] = {0, 0, 0};
    // The window of the render in progress; none outside a render.
    vtkRenderWindow* RenderingWindow = nullptr;
    // Holds the volume's connection; its output feeds the ray caster while Reduced. Owned.
    vtkImageResize* Resampler = nullptr;
    bool Reduced = false;
};
