#pragma once

#include "Image/NxBuffer2D.h"

#include <cstdint>
#include <cstring>

// The 8-bit form of a sample for formats that store 8 bits only: deeper samples lose their low bits,
// shallower ones are raised to the full range; a negative value is shifted as its magnitude. The low
// 8 bits of the result are what such a format stores.
inline uint8_t NxSampleTo8(int64_t value, unsigned significantBits) {
    const bool negative = value < 0;
    int64_t magnitude = negative ? -value : value;
    if (significantBits > 8)
        magnitude >>= (significantBits - 8);
    else if (significantBits < 8)
        magnitude <<= (8 - significantBits);
    return static_cast<uint8_t>((negative ? -magnitude : magnitude) & 0xFF);
}

// Sample (x, y) of channel c of a buffer of 8- or 16-bit storage, by its signedness.
inline int64_t NxBufferSample(const NxBuffer2D& buffer, int channel, int x, int y) {
    const unsigned char* row = buffer.GetPlane(channel) + int64_t(y) * buffer.GetPitch();
    if (buffer.GetStorageBits() == 8)
        return buffer.isUnsigned ? int64_t(row[x]) : int64_t(int8_t(row[x]));
    uint16_t value;
    std::memcpy(&value, row + 2 * x, 2);
    return buffer.isUnsigned ? int64_t(value) : int64_t(int16_t(value));
}
