#pragma once

#include "Volume/CVolumeBuffer.h"

#include <cstdint>
#include <vector>

// Volumes the tests of the visualization base build themselves.
namespace TestVolumes {

// A distinct value per voxel, 12 bits (unsigned) or centred on 0 (signed).
inline int PatternValue(int x, int y, int z, bool isSigned) {
    const int v = (x * 7 + y * 13 + z * 29) & 0x0FFF;
    return isSigned ? v - 2048 : v;
}

inline int16_t& At(CVolumeBuffer& v, int x, int y, int z) {
    return reinterpret_cast<int16_t*>(v.GetSlicePointer(z) + static_cast<size_t>(y) * v.rowPitch)[x];
}

inline int At(const CVolumeBuffer& v, int x, int y, int z) {
    const unsigned char* row = v.GetSlicePointer(z) + static_cast<size_t>(y) * v.rowPitch;
    return v.IsSigned() ? reinterpret_cast<const int16_t*>(row)[x] : reinterpret_cast<const uint16_t*>(row)[x];
}

// Fills a 16-bit volume with the pattern.
inline void Fill(CVolumeBuffer& v) {
    for (int z = 0; z < v.depth; ++z)
        for (int y = 0; y < v.height; ++y)
            for (int x = 0; x < v.width; ++x)
                At(v, x, y, z) = static_cast<int16_t>(PatternValue(x, y, z, v.IsSigned()));
}

// A position-sensitive checksum of the samples.
inline uint64_t Checksum(const CVolumeBuffer& v) {
    uint64_t sum = 1469598103934665603ull;
    const unsigned char* p = v.GetData();
    for (int64_t i = 0; p != nullptr && i < v.GetVolumeBytes(); ++i)
        sum = (sum ^ p[i]) * 1099511628211ull;
    return sum;
}

// A volume of 16-bit samples that claims 2^57 bytes over a small block that is never read: a copy of
// it, a filtering or a reduction by up to eight per axis (2^48 bytes) is more than any address space
// holds, so whatever must allocate one fails to, whatever the machine's overcommit policy (the test
// binary lets such allocations fail under the sanitizers: testsupport/FailingAllocations.cpp).
class HugeVolume {
public:
    HugeVolume() {
        volume.WrapData(reinterpret_cast<unsigned char*>(m_Block.data()), {1 << 21, 1 << 20, 1 << 15}, 2, 16, false);
    }
    CVolumeBuffer volume;

private:
    std::vector<uint16_t> m_Block = std::vector<uint16_t>(64, 5);
};

} // namespace TestVolumes
