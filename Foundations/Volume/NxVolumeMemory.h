#pragma once

#include "Volume/NxBuffer3D.h"
#include "Volume/NxMemoryVector.h"

class NxVolume;

// A volume that owns its memory: one block for a contiguous volume, one per slice otherwise. Rows are
// never padded (the row pitch is the width times the storage bytes); only block starts are aligned.
class NxVolumeMemory : public NxBuffer3D {
public:
    NxVolumeMemory() = default;
    NxVolumeMemory(int width, int height, int depth, unsigned bits, bool isUnsigned, bool contiguous);
    NxVolumeMemory(const NxBuffer3DInfo& info, bool contiguous);
    NxVolumeMemory(const NxVolumeMemory&) = delete;
    NxVolumeMemory& operator=(const NxVolumeMemory&) = delete;
    ~NxVolumeMemory() override;

    // Alignment 0 is the image library's default. Refused unless there is one channel, every dimension
    // is at least 1 and the alignment is a power of two. With `zeroed` the samples read as zeros.
    bool Allocate(int alignment, bool contiguous, bool zeroed = false);
    bool Free();
    // Keeps memory and samples when the volume already has this description and memory.
    bool Create(int width, int height, int depth, unsigned bits, bool isUnsigned, int alignment,
                bool contiguous);
    bool CreateLike(const NxBuffer3DInfo& info, int alignment, bool contiguous);
    // Free, then an empty description.
    void Release();
    bool CloneTo(NxVolume& destination, int alignment) const;
    const NxMemoryVector& GetMemory() const { return m_Memory; }

protected:
    NxMemoryVector m_Memory;
};
