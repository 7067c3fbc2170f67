#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

// The binary units of element values, in the byte order of whatever holds them.
namespace CodecBytes {

// The order of the bytes of binary values as the codec's back end holds them: the own data set
// keeps the file's little-endian order, the access library the machine's own.
enum class ByteOrder { LittleEndian, Machine };

inline bool MachineIsLittleEndian() {
    const std::uint16_t probe = 1;
    unsigned char first;
    std::memcpy(&first, &probe, 1);
    return first == 1;
}

// Byte k of a unit of `width` bytes in the order: k counts from the least significant byte.
inline std::size_t ByteOfUnit(std::size_t k, std::size_t width, ByteOrder order) {
    return order == ByteOrder::Machine && !MachineIsLittleEndian() ? width - 1 - k : k;
}

// The unsigned bits of the unit at the offset; bytes past the count read as zero, so that a value
// cut short by its length never reads outside it.
inline std::uint64_t Bits(const std::uint8_t* bytes, std::size_t count, std::size_t offset, std::size_t width,
                          ByteOrder order) {
    std::uint64_t value = 0;
    for (std::size_t k = 0; k < width; ++k) {
        const std::size_t at = offset + ByteOfUnit(k, width, order);
        if (at < count)
            value |= static_cast<std::uint64_t>(bytes[at]) << (8 * k);
    }
    return value;
}

inline std::uint64_t Bits(const std::string& bytes, std::size_t offset, std::size_t width, ByteOrder order) {
    return Bits(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), offset, width, order);
}

// Appends the low `width` bytes of the value.
inline void AppendBits(std::string& out, std::uint64_t value, std::size_t width, ByteOrder order) {
    const std::size_t start = out.size();
    out.resize(start + width);
    for (std::size_t k = 0; k < width; ++k)
        out[start + ByteOfUnit(k, width, order)] = static_cast<char>((value >> (8 * k)) & 0xFF);
}

inline float FloatOfBits(std::uint64_t bits) {
    const auto raw = static_cast<std::uint32_t>(bits);
    float value;
    std::memcpy(&value, &raw, sizeof value);
    return value;
}

inline double DoubleOfBits(std::uint64_t bits) {
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

inline std::uint32_t BitsOfFloat(float value) {
    std::uint32_t raw;
    std::memcpy(&raw, &value, sizeof raw);
    return raw;
}

inline std::uint64_t BitsOfDouble(double value) {
    std::uint64_t raw;
    std::memcpy(&raw, &value, sizeof raw);
    return raw;
}

} // namespace CodecBytes
} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
