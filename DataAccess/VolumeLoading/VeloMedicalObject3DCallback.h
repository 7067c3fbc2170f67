#pragma once

#include <cstdint>

struct VeloVolumeDescription;

// What every volume reader fills: the 3D medical object of the application receives the volume's
// size, its slices in volume order, its description, or a reset after a failed read.
class VeloMedicalObject3DCallback {
public:
    virtual ~VeloMedicalObject3DCallback() = default;
    // False when the volume's memory cannot be had: the read tells it as such.
    virtual bool AllocateVolume(int width, int height, int depth, int bits, bool isSigned) = 0;
    virtual bool SetSlice(int index, const void* data, int64_t byteCount) = 0;
    virtual bool SetDescription(const VeloVolumeDescription& description) = 0;
    virtual bool Reset() = 0;

    // Where slice `index` of the allocated volume lies when it holds byteCount packed bytes, so that
    // a reader decodes into place on its own threads; SetSlice still follows in volume order, with
    // data pointing there. Called from any thread between AllocateVolume and the end of the read: it
    // only computes an address. Null (the default) has every slice copied by SetSlice.
    virtual void* GetSliceBuffer(int index, int64_t byteCount) {
        (void)index;
        (void)byteCount;
        return nullptr;
    }
};
