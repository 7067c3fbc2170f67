#pragma once

#include <cstdint>
#include <string>

// Byte-level helpers of the volume files. Not part of the library's surface.
namespace VolumeIo {

inline int32_t ReadLe32(const unsigned char* p) {
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                                static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}
inline void WriteLe32(unsigned char* p, int32_t value) {
    const uint32_t v = static_cast<uint32_t>(value);
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
    p[2] = static_cast<unsigned char>(v >> 16);
    p[3] = static_cast<unsigned char>(v >> 24);
}
inline int32_t Swap32(int32_t value) {
    return static_cast<int32_t>(__builtin_bswap32(static_cast<uint32_t>(value)));
}
void SwapBytes16(void* samples, size_t count);

// a x b x c x d, false when a factor is negative or the product passes 2^62.
bool CheckedProduct(int64_t a, int64_t b, int64_t c, int64_t d, int64_t& product);

// Size of the file in bytes, -1 when it cannot be had.
int64_t FileSize(const std::string& path);

} // namespace VolumeIo
