#pragma once

#include <cstdint>
#include <cstring>
#include <string>

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {
namespace VantelCodecBytes {

// The unsigned little-endian number of `width` bytes at `offset`; bytes past `count` read as zero,
// so a value cut short by its length never reads outside it.
inline std::uint64_t Load(const std::uint8_t* bytes, std::uint32_t count, std::uint64_t offset, std::uint32_t width) {
    std::uint64_t value = 0;
    for (std::uint32_t i = 0; i < width; ++i) {
        if (offset + i < count)
            value |= static_cast<std::uint64_t>(bytes[offset + i]) << (8 * i);
    }
    return value;
}

inline float LoadFloat(const std::uint8_t* bytes, std::uint32_t count, std::uint64_t offset) {
    const auto raw = static_cast<std::uint32_t>(Load(bytes, count, offset, 4));
    float value;
    std::memcpy(&value, &raw, sizeof value);
    return value;
}

inline double LoadDouble(const std::uint8_t* bytes, std::uint32_t count, std::uint64_t offset) {
    const std::uint64_t raw = Load(bytes, count, offset, 8);
    double value;
    std::memcpy(&value, &raw, sizeof value);
    return value;
}

// Appends the little-endian bytes of a number.
inline void Store(std::string& out, std::uint64_t value, std::uint32_t width) {
    for (std::uint32_t i = 0; i < width; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

inline void StoreFloat(std::string& out, float value) {
    std::uint32_t raw;
    std::memcpy(&raw, &value, sizeof raw);
    Store(out, raw, 4);
}

inline void StoreDouble(std::string& out, double value) {
    std::uint64_t raw;
    std::memcpy(&raw, &value, sizeof raw);
    Store(out, raw, 8);
}

} // namespace VantelCodecBytes
} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
