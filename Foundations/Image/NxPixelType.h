#pragma once

#include <cstdint>

// What one pixel of a buffer holds: 1 grey, 2 grey + alpha, 3 RGB, 4 RGB + alpha (0: empty), the bits
// of a sample that carry its value, and whether samples are unsigned. Samples are stored in the
// significant bits raised to a power of two bytes, value in the low bits, machine byte order.
class NxPixelType {
public:
    NxPixelType() = default;
    NxPixelType(unsigned channels, unsigned bits, bool isUnsigned)
        : channels(channels), bits(bits), isUnsigned(isUnsigned) {}

    // 0, 8, 16, 32 or 64.
    unsigned GetStorageBits() const;
    unsigned GetStorageBytes() const { return GetStorageBits() / 8; }

    int64_t GetMinValue() const;
    // `intRange` keeps 32-bit unsigned types within 2^31 - 1.
    int64_t GetMaxValue(bool intRange = true) const;
    int64_t Clamp(int64_t value) const;
    int64_t ShiftAndClamp(int64_t value, int shift) const;

    // Same signedness and bits, and `other` has at least as many channels.
    bool FitsIn(const NxPixelType& other) const;
    bool IsSame(const NxPixelType& other) const;

    unsigned channels = 0;
    unsigned bits = 0;
    bool isUnsigned = true;
};

// Right shift toward zero for shift > 0, left shift by -shift for shift < 0.
int64_t NxShiftSigned(int64_t value, int shift);
// Bits an unsigned value needs: 0 -> 0, 255 -> 8, 256 -> 9.
unsigned NxBitsForValue(uint32_t value);
unsigned NxBitsForSignedValue(int32_t value);
unsigned NxBitsForFloatValue(double value);
