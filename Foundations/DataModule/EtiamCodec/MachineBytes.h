#pragma once

#include <cstddef>
#include <cstring>
#include <string>

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {
namespace MachineBytes {

// The number at the offset in the machine's byte order; bytes past the end read as zero, so that a
// value cut short never reads outside it.
template <typename T> T Load(const std::string& bytes, std::size_t offset) {
    unsigned char raw[sizeof(T)] = {};
    if (offset < bytes.size())
        std::memcpy(raw, bytes.data() + offset, std::min(sizeof(T), bytes.size() - offset));
    T value;
    std::memcpy(&value, raw, sizeof(T));
    return value;
}

// Appends the number's bytes in the machine's byte order.
template <typename T> void Store(std::string& bytes, T value) {
    char raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    bytes.append(raw, sizeof(T));
}

// Calls read(index, offset) for the units at 0, width, 2 * width ... below the length.
template <typename Read> void ForEachUnit(std::size_t length, std::size_t width, Read read) {
    unsigned int index = 0;
    for (std::size_t offset = 0; offset < length; offset += width, ++index)
        read(index, offset);
}

} // namespace MachineBytes
} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
