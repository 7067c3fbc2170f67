/*
 * Checks the arithmetic of a pixel type, described by channels, significant bits and signedness.
 * Storage size, value range, clamping and compatibility all derive from these three, and the free
 * functions shift values or count the bits they need.
 */
#include "Image/NxPixelType.h"

#include <gtest/gtest.h>

namespace {

TEST(PixelType, StoresSignificantBitsInPowerOfTwoBytes) {
    // Both sides of each step are listed: 8 bits take one byte, 9 already take two. Zero bits need
    // no storage.
    const std::pair<unsigned, unsigned> cases[] = {{0, 0},   {1, 8},   {8, 8},   {9, 16},  {12, 16}, {16, 16},
                                                   {17, 32}, {24, 32}, {32, 32}, {33, 64}, {64, 64}};
    for (auto [bits, storage] : cases)
        EXPECT_EQ(NxPixelType(1, bits, true).GetStorageBits(), storage) << bits;
}

TEST(PixelType, ValueRangesFollowBitsAndSignedness) {
    struct Case {
        unsigned bits;
        bool isUnsigned;
        // maxInt is the limit when the result must fit an int, maxAll the true one; they differ
        // here just for 32 unsigned bits.
        int64_t min, maxInt, maxAll;
    };
    const Case cases[] = {
        {8, true, 0, 255, 255},
        {12, true, 0, 4095, 4095},
        {16, false, -32768, 32767, 32767},
        {8, false, -128, 127, 127},
        {32, true, 0, 2147483647, 4294967295LL},
        {32, false, -2147483648LL, 2147483647, 2147483647},
    };
    for (const Case& c : cases) {
        NxPixelType type(1, c.bits, c.isUnsigned);
        EXPECT_EQ(type.GetMinValue(), c.min) << c.bits;
        EXPECT_EQ(type.GetMaxValue(true), c.maxInt) << c.bits;
        EXPECT_EQ(type.GetMaxValue(false), c.maxAll) << c.bits;
    }
}

TEST(PixelType, ClampsIntoTheRangeAndShiftsTowardZero) {
    const NxPixelType u12(1, 12, true);
    EXPECT_EQ(u12.Clamp(4500), 4095);
    EXPECT_EQ(u12.Clamp(-3), 0);
    EXPECT_EQ(u12.Clamp(100), 100);
    // The shift comes before the clamp: 40000 >> 2 = 10000, then 4095. Likewise -1000 becomes
    // -250, then -128.
    EXPECT_EQ(u12.ShiftAndClamp(40000, 2), 4095);
    EXPECT_EQ(NxPixelType(1, 8, false).ShiftAndClamp(-1000, 2), -128);

    // A plain arithmetic shift would give -3, rounding down. A negative count shifts left: -5 * 4
    // = -20.
    EXPECT_EQ(NxShiftSigned(-5, 1), -2);
    EXPECT_EQ(NxShiftSigned(5, 1), 2);
    EXPECT_EQ(NxShiftSigned(-5, -2), -20);
    EXPECT_EQ(NxShiftSigned(7, 0), 7);
}

TEST(PixelType, CountsTheBitsAValueNeeds) {
    EXPECT_EQ(NxBitsForValue(0), 0u);
    EXPECT_EQ(NxBitsForValue(1), 1u);
    EXPECT_EQ(NxBitsForValue(255), 8u);
    EXPECT_EQ(NxBitsForValue(256), 9u);
    EXPECT_EQ(NxBitsForValue(4095), 12u);
    EXPECT_EQ(NxBitsForValue(0xFFFFFFFFu), 32u); // value + 1 wraps in 32 bits
    EXPECT_EQ(NxBitsForSignedValue(-256), 9u);
    EXPECT_EQ(NxBitsForSignedValue(INT32_MIN), 32u);
    // Counted by magnitude, since 8 signed bits would stop at -128. 255.5 lies above 255 and takes
    // a ninth bit; huge values stop at 32.
    EXPECT_EQ(NxBitsForFloatValue(-254.2), 8u);
    EXPECT_EQ(NxBitsForFloatValue(255.5), 9u);
    EXPECT_EQ(NxBitsForFloatValue(1e30), 32u);
}

TEST(PixelType, FitsOnlyWithSameBitsAndSignednessAndEnoughChannels) {
    const NxPixelType grey(1, 8, true);
    const NxPixelType rgb(3, 8, true);
    EXPECT_TRUE(grey.FitsIn(rgb));
    EXPECT_FALSE(rgb.FitsIn(grey));
    EXPECT_FALSE(NxPixelType(1, 8, false).FitsIn(rgb));
    // Both are stored in 16 bits, but significant bits count, not storage.
    EXPECT_FALSE(NxPixelType(1, 12, true).FitsIn(NxPixelType(1, 16, true)));
    EXPECT_TRUE(rgb.IsSame(NxPixelType(3, 8, true)));
    EXPECT_FALSE(rgb.IsSame(grey));
}

} // namespace
