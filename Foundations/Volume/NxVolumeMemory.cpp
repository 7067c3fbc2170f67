/*
 * Reserves, describes and frees the memory behind a volume. Create writes the description first,
 * because Allocate takes the sizes from those fields, then points the base class at aligned
 * addresses inside m_Memory. Free drops the memory but keeps the dimensions, while Release clears
 * both.
 */
#include "Volume/NxVolumeMemory.h"

#include "Image/NxImageSettings.h"
#include "Volume/NxVolume.h"
#include "Volume/VolumeFileIo.h"

#include <cstdint>

namespace {

unsigned char* AlignUp(unsigned char* p, int alignment) {
    const uintptr_t a = static_cast<uintptr_t>(alignment);
    // Works only for powers of two, which Allocate checks first: address 1003 with alignment 16
    // gives 1018, masked down to 1008.
    return reinterpret_cast<unsigned char*>((reinterpret_cast<uintptr_t>(p) + a - 1) & ~(a - 1));
}

} // namespace

NxVolumeMemory::NxVolumeMemory(int width, int height, int depth, unsigned bits, bool isUnsigned,
                               bool contiguous)
    : NxBuffer3D(width, height, depth, bits, isUnsigned, contiguous) {}

NxVolumeMemory::NxVolumeMemory(const NxBuffer3DInfo& info, bool contiguous) : NxBuffer3D(info, contiguous) {}

NxVolumeMemory::~NxVolumeMemory() {
    Free();
}

bool NxVolumeMemory::Allocate(int alignment, bool contiguous, bool zeroed) {
    if (alignment == 0)
        alignment = NxIsAlignedAllocation() ? NxGetDefaultAlignment() : 1;
    if (channels != 1 || width < 1 || height < 1 || depth < 1 || alignment < 1 ||
        (alignment & (alignment - 1)) != 0 || GetStorageBytes() == 0)
        return false;
    const int64_t pitch = static_cast<int64_t>(width) * GetStorageBytes();
    int64_t sliceBytes = 0, totalBytes = 0;
    // rowPitch is an int, so a wider row is refused before the cast below could cut it.
    if (pitch > INT32_MAX || !VolumeIo::CheckedProduct(pitch, height, 1, 1, sliceBytes) ||
        !VolumeIo::CheckedProduct(sliceBytes, depth, 1, 1, totalBytes))
        return false;
    if (contiguous) {
        // The extra alignment - 1 bytes let the start move up to an aligned address with
        // totalBytes still behind it.
        if (!m_Memory.Resize(totalBytes + alignment - 1, 1, zeroed))
            return false;
        rowPitch = static_cast<int>(pitch);
        SetData(AlignUp(m_Memory.GetBlock(0), alignment));
        return true;
    }
    if (!m_Memory.Resize(sliceBytes + alignment - 1, depth, zeroed))
        return false;
    rowPitch = static_cast<int>(pitch);
    ResizeSliceTable(depth);
    bool ok = true;
    for (int z = 0; z < depth; ++z)
        ok = SetSlice(AlignUp(m_Memory.GetBlock(z), alignment), z) && ok;
    return ok;
}

bool NxVolumeMemory::Free() {
    const bool result = m_Memory.Clear();
    rowPitch = 0;
    SetData(nullptr);
    return result;
}

bool NxVolumeMemory::Create(int w, int h, int d, unsigned b, bool u, int alignment, bool contiguous) {
    if (m_Memory.GetCount() > 0 && channels == 1 && bits == b && isUnsigned == u && width == w &&
        height == h && depth == d)
        return true;
    // Has to come before the assignments, since it zeroes the same fields.
    Release();
    width = w;
    height = h;
    depth = d;
    channels = 1;
    bits = b;
    isUnsigned = u;
    ResizeSliceTable(d);
    // On failure the new description stays without memory; ReadInfo calls Release in that case.
    return Allocate(alignment, contiguous);
}

bool NxVolumeMemory::CreateLike(const NxBuffer3DInfo& info, int alignment, bool contiguous) {
    return Create(info.width, info.height, info.depth, info.bits, info.isUnsigned, alignment, contiguous);
}

void NxVolumeMemory::Release() {
    Free();
    width = 0;
    height = 0;
    depth = 0;
    m_Slices.clear();
    // With no channels, Allocate refuses until the volume is described again.
    channels = 0;
    bits = 0;
}

bool NxVolumeMemory::CloneTo(NxVolume& destination, int alignment) const {
    // Cloning onto itself must stop here, or the Free below would drop the source's own samples.
    if (static_cast<const NxVolumeMemory*>(&destination) == this)
        return true;
    destination.Free();
    destination.CopyInfo(*this);
    // The copy is contiguous even when the source holds one block per slice.
    if (!destination.Allocate(alignment, true) || !CopyTo(destination)) {
        destination.Free();
        return false;
    }
    return true;
}
