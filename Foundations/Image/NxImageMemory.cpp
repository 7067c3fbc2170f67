/*
 * Carves the planes of an image out of one memory block and keeps the plane pointers in step with
 * it. Allocate works from the width, height, channels and pixel type already set, so Create clears
 * the image, copies the new geometry and only then allocates. Release drops block and planes
 * together, so no plane is left pointing into freed memory.
 */
#include "Image/NxImageMemory.h"

#include "Image/NxImageSettings.h"

#include <cstdint>
#include <limits>

NxImageMemory::NxImageMemory(const NxBufferInfo& description) {
    CopyGeometry(description);
}

NxImageMemory::~NxImageMemory() {
    Release();
}

bool NxImageMemory::Allocate(int alignment) {
    if (alignment == 0)
        alignment = NxIsAlignedAllocation() ? NxGetDefaultAlignment() : 1;
    if (channels < 1 || channels > 4 || width <= 0 || height <= 0 || alignment < 0 ||
        (alignment & (alignment - 1)) != 0)
        return false;
    // Worked out in 64 bits so that the limits below see the true sizes. With alignment 32, 100
    // one-byte samples give a pitch of 128; 10 rows of 3 channels then take 3840 bytes, plus 31
    // spare for shifting the start.
    const int64_t rowBytes = int64_t(width) * GetStorageBytes();
    const int64_t pitch = (rowBytes + alignment - 1) / alignment * alignment;
    const int64_t planeSize = pitch * height;
    const int64_t blockSize = planeSize * channels + alignment - 1;
    // A geometry whose block or pitch does not fit the 32-bit fields is refused rather than wrapped.
    if (rowBytes == 0 || pitch > std::numeric_limits<int>::max() ||
        blockSize > std::numeric_limits<uint32_t>::max())
        return false;
    unsigned char* block = m_Memory.Allocate(static_cast<uint32_t>(blockSize));
    if (block == nullptr) {
        // The old block went with the attempt; its planes must not outlive it.
        Detach();
        return false;
    }
    const uintptr_t address = reinterpret_cast<uintptr_t>(block);
    // An address 8 past a multiple of 32 moves on by 24; the outer modulo leaves an aligned one
    // where it is.
    unsigned char* first = block + ((alignment - address % alignment) % alignment);
    ResetPlanes(static_cast<int>(pitch));
    for (unsigned c = 0; c < channels; ++c)
        m_Planes[c] = first + c * planeSize;
    return true;
}

void NxImageMemory::Release() {
    m_Memory.Free();
    Detach();
    channels = 0;
}

void NxImageMemory::Reset() {
    Release();
    width = 0;
    height = 0;
    bits = 0;
}

bool NxImageMemory::Create(const NxBufferInfo& description, int alignment) {
    // Copied first, because the description may be this very image, which Reset clears.
    const NxBuffer2DInfo wanted(description.width, description.height, description);
    Reset();
    CopyGeometry(wanted);
    return Allocate(alignment);
}

bool NxImageMemory::Holds(const NxBuffer2D& view) const {
    const unsigned char* begin = m_Memory.GetData();
    if (begin == nullptr)
        return false;
    const unsigned char* end = begin + m_Memory.GetSize();
    for (int c = 0; c < MaxPlanes; ++c) {
        const unsigned char* plane = view.GetPlane(c);
        if (plane != nullptr && plane >= begin && plane < end)
            return true;
    }
    return false;
}
