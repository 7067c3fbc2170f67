#pragma once

#include <cstdint>

struct VeloVolumeDescription;

// What every volume reader fills: the 3D medical object of the application receives the volume's
// size, its slices in volume order, its description, or a reset after a failed read.
class VeloMedicalObject3DCallback {
public:
    virtual ~VeloMedicalObject3DCallback() = default;
    virtual bool AllocateVolume(int width, int height, int depth, int bits, bool isSigned) = 0;
    virtual bool SetSlice(int index, const void* data, int64_t byteCount) = 0;
    virtual bool SetDescription(const VeloVolumeDescription& description) = 0;
    virtual bool Reset() = 0;
};
