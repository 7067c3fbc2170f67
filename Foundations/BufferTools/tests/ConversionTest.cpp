/*
 * Checks conversions between sample types and the replacement of samples outside a threshold
 * window, mostly on short rows of hand-picked values. Rounding, saturation and NaN are the main
 * concerns, along with which degenerate calls succeed and which fail. Pitches are given in bytes,
 * so they differ between the two sides when the sample sizes differ. One test compares the plain
 * and SIMD back ends on the same random plane.
 */
#include "BufferTools/BufferToolsGeneric.h"
#include "BufferTools/BufferToolsMMX.h"
#include "TestPlane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

TEST(Conversion, FloatsRoundToNearestTiesToEvenThenSaturate) {
    BufferToolsGeneric t(false);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and 254.5 gives 254. 300 clamps to
    // 255, but 3e9 ends at 0 because it does not fit the 32-bit integer that precedes the clamp.
    const std::vector<float> in = {2.5f, 3.5f, -0.4f, 300.0f, 0.5f, 1.5f, 254.5f, nan, -3e9f, 3e9f};
    std::vector<uint8_t> out8(in.size());
    ASSERT_TRUE(t.Convert32f8u(in.data(), out8.data(), 10, 1, 40, 10));
    EXPECT_EQ(out8, (std::vector<uint8_t>{2, 4, 0, 255, 0, 2, 254, 0, 0, 0}))
        << "NaN and values beyond 32 bits end at the lower end";

    // 32766.5 is a tie just below the int16_t maximum and goes to the even 32766, so the clamp is
    // not what decides it.
    const std::vector<float> wide = {-40000.0f, 40000.0f, -2.5f, 32766.5f};
    std::vector<int16_t> out16(4);
    ASSERT_TRUE(t.Convert32f16s(wide.data(), out16.data(), 4, 1, 16, 8));
    EXPECT_EQ(out16, (std::vector<int16_t>{-32768, 32767, -2, 32766}));
    std::vector<uint16_t> outU(4);
    ASSERT_TRUE(t.Convert32f16u(wide.data(), outU.data(), 4, 1, 16, 8));
    EXPECT_EQ(outU, (std::vector<uint16_t>{0, 40000, 0, 32766}));
}

TEST(Conversion, IntegerTypesSaturateOrFlipTheTopBit) {
    BufferToolsGeneric t(false);
    const uint16_t in16[3] = {300, 255, 65535};
    uint8_t out8[3];
    // Narrowing clamps: keeping the low byte would turn 300 into 44.
    ASSERT_TRUE(t.Convert16u8u(in16, out8, 3, 1, 6, 3));
    EXPECT_EQ(std::vector<uint8_t>(out8, out8 + 3), (std::vector<uint8_t>{255, 255, 255}));

    // Conversions between signed and unsigned of one width shift the range by half instead of
    // clamping, so 200 becomes 200 - 128 = 72 and order is preserved. Convert8s8u reverses this
    // with -56 + 128 = 72.
    const uint8_t u8[4] = {0, 200, 255, 128};
    int8_t s8[4];
    ASSERT_TRUE(t.Convert8u8s(u8, s8, 4, 1, 4, 4));
    EXPECT_EQ(std::vector<int8_t>(s8, s8 + 4), (std::vector<int8_t>{-128, 72, 127, 0}));
    const int8_t back[2] = {-56, -128};
    uint8_t b8[2];
    ASSERT_TRUE(t.Convert8s8u(back, b8, 2, 1, 2, 2));
    EXPECT_EQ(std::vector<uint8_t>(b8, b8 + 2), (std::vector<uint8_t>{72, 0}));

    const int16_t s16[2] = {-32768, 1};
    uint16_t u16[2];
    ASSERT_TRUE(t.Convert16s16u(s16, u16, 2, 1, 4, 4));
    EXPECT_EQ(std::vector<uint16_t>(u16, u16 + 2), (std::vector<uint16_t>{0, 32769}));

    const int16_t neg[1] = {-7};
    float f = 0;
    ASSERT_TRUE(t.Convert16s32f(neg, &f, 1, 1, 2, 4));
    EXPECT_EQ(f, -7.0f);
    EXPECT_FALSE(t.Convert8u16u(u8, nullptr, 4, 1, 4, 8));
    // u16 holds two samples while the width is 4, so success here also relies on no row being
    // written.
    EXPECT_TRUE(t.Convert8u16u(u8, u16, 4, 0, 4, 8)) << "no rows, nothing to do";
}

TEST(Conversion, WideningGivesTheSameRowOnEveryBackEnd) {
    BufferToolsGeneric plain(false);
    BufferToolsMMX simd(false);
    TestPlane<uint8_t> src(20, 2, 3);
    src.Randomise(5, 0, 255);
    // Both destinations start filled with 9 and share one layout, so comparing the whole vectors
    // covers the padding too. The source has different padding, which separates the two pitches.
    TestPlane<uint16_t> a(20, 2, 1, 9), b(20, 2, 1, 9);
    ASSERT_TRUE(plain.Convert8u16u(src.data(), a.data(), 20, 2, src.pitch, a.pitch));
    ASSERT_TRUE(simd.Convert8u16u(src.data(), b.data(), 20, 2, src.pitch, b.pitch));
    EXPECT_EQ(a.samples, b.samples);
    EXPECT_EQ(a.at(19, 1), src.at(19, 1));
    EXPECT_EQ(a.samples[20], 9) << "padding untouched";
}

TEST(Threshold, ReplacesSamplesOutsideTheWindow) {
    BufferToolsGeneric t(false);
    const uint8_t in[4] = {9, 10, 20, 21};
    uint8_t out[4];
    // The bounds 10 and 20 belong to the window and stay. Samples below it take the first
    // replacement, 0, and samples above it the second, 255.
    ASSERT_TRUE(t.Threshold8u(in, out, 4, 1, 10, 20, 0, 255, 4, 4));
    EXPECT_EQ(std::vector<uint8_t>(out, out + 4), (std::vector<uint8_t>{0, 10, 20, 255}));
    ASSERT_TRUE(t.Threshold8u(in, out, 4, 1, 0, 255, 7, 7, 4, 4));
    EXPECT_EQ(std::vector<uint8_t>(out, out + 4), std::vector<uint8_t>(in, in + 4)) << "whole range: a copy";
    // A lower bound above the upper one is refused, and so is a width of 0 on the next line,
    // unlike the conversion with no rows above.
    EXPECT_FALSE(t.Threshold8u(in, out, 4, 1, 20, 10, 0, 255, 4, 4));
    EXPECT_FALSE(t.Threshold8u(in, out, 0, 1, 10, 20, 0, 255, 4, 4));

    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN compares false with both bounds, so it counts as neither below nor above. A NaN bound
    // could not classify a sample at all.
    float f[3] = {nan, -5.0f, 5.0f};
    ASSERT_TRUE(t.ThresholdInPlace32f(f, 3, 1, 0.0f, 1.0f, -1.0f, 2.0f, 12));
    EXPECT_TRUE(std::isnan(f[0])) << "NaN samples stay";
    EXPECT_EQ(f[1], -1.0f);
    EXPECT_EQ(f[2], 2.0f);
    EXPECT_FALSE(t.ThresholdInPlace32f(f, 3, 1, nan, 1.0f, 0.0f, 0.0f, 12)) << "a NaN bound fails";

    uint16_t w[3] = {100, 500, 1000};
    ASSERT_TRUE(t.ThresholdInPlace16u(w, 3, 1, 200, 800, 1, 2, 6));
    EXPECT_EQ(std::vector<uint16_t>(w, w + 3), (std::vector<uint16_t>{1, 500, 2}));
}

} // namespace
