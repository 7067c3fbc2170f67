/*
 * Derives the range of a sample from its bit width and signedness, and fits values to it.
 * ShiftAndClamp scales first with NxShiftSigned and then limits with Clamp, which takes its bounds
 * from GetMinValue and GetMaxValue; the signed and floating bit counts pass a magnitude that fits
 * 32 bits to NxBitsForValue.
 */
#include "Image/NxPixelType.h"

#include <cmath>
#include <limits>

unsigned NxPixelType::GetStorageBits() const {
    unsigned n = (bits + 7) / 8;
    // Whole bytes are rounded up to a power of two: 17 bits take 3 bytes, then 4, so 32.
    while ((n & (n - 1)) != 0)
        ++n;
    return 8 * n;
}

int64_t NxPixelType::GetMinValue() const {
    if (isUnsigned || bits == 0)
        return 0;
    if (bits >= 64)
        return std::numeric_limits<int64_t>::min();
    return -(int64_t(1) << (bits - 1));
}

int64_t NxPixelType::GetMaxValue(bool intRange) const {
    if (bits == 0)
        return 0;
    if (isUnsigned) {
        if (bits < 32)
            return (int64_t(1) << bits) - 1;
        return intRange ? int64_t(0x7FFFFFFF) : int64_t(0xFFFFFFFF);
    }
    if (bits >= 64)
        return std::numeric_limits<int64_t>::max();
    return (int64_t(1) << (bits - 1)) - 1;
}

int64_t NxPixelType::Clamp(int64_t value) const {
    // The int range caps an unsigned type of 32 bits or more at 0x7FFFFFFF here.
    const int64_t high = GetMaxValue(true);
    if (value > high)
        return high;
    const int64_t low = GetMinValue();
    return value < low ? low : value;
}

int64_t NxPixelType::ShiftAndClamp(int64_t value, int shift) const {
    return Clamp(NxShiftSigned(value, shift));
}

bool NxPixelType::FitsIn(const NxPixelType& other) const {
    return isUnsigned == other.isUnsigned && bits == other.bits && channels <= other.channels;
}

bool NxPixelType::IsSame(const NxPixelType& other) const {
    return channels == other.channels && bits == other.bits && isUnsigned == other.isUnsigned;
}

int64_t NxShiftSigned(int64_t value, int shift) {
    if (shift > 0) {
        if (shift >= 63)
            return 0;
        // Shifting the magnitude rounds toward zero, so -5 by 1 gives -2; the unsigned negation
        // also holds for the lowest int64_t.
        const uint64_t magnitude =
            value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
        const int64_t shifted = static_cast<int64_t>(magnitude >> shift);
        return value < 0 ? -shifted : shifted;
    }
    if (shift < 0) {
        if (shift <= -63)
            return 0;
        return static_cast<int64_t>(static_cast<uint64_t>(value) << -shift);
    }
    return value;
}

unsigned NxBitsForValue(uint32_t value) {
    // The bit length of value is ceil(log2(value + 1)), exact and without the wrap of value + 1.
    unsigned bits = 0;
    for (; value != 0; value >>= 1)
        ++bits;
    return bits;
}

unsigned NxBitsForSignedValue(int32_t value) {
    // Widened first, since the lowest int32_t has no positive counterpart; no sign bit is counted,
    // so -128 gives 8.
    const int64_t magnitude = value < 0 ? -int64_t(value) : int64_t(value);
    return NxBitsForValue(static_cast<uint32_t>(magnitude));
}

unsigned NxBitsForFloatValue(double value) {
    const double magnitude = std::ceil(std::fabs(value));
    if (!(magnitude < 4294967296.0)) // also NaN
        return 32;
    return NxBitsForValue(static_cast<uint32_t>(magnitude));
}
