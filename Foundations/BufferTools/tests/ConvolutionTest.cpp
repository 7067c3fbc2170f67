/*
 * Checks two-dimensional convolution with integer kernels, which take a divisor, and with float
 * kernels, which do not. Where the kernel does not fit inside the image, the destination receives
 * the source sample unchanged, so the tests treat border and interior separately. After the kernel
 * pointer come its width and height, the divisor where there is one, and the anchor, with -1
 * selecting the default position. Expected values are computed in place or worked out from tiny
 * rows.
 */
#include "BufferTools/BufferToolsGeneric.h"
#include "TestPlane.h"

#include <gtest/gtest.h>

namespace {

class Convolution : public testing::Test {
protected:
    BufferToolsGeneric tools{false};
};

TEST_F(Convolution, SmoothingRowCopiesTheEdgeColumns) {
    TestPlane<uint8_t> src(6, 3);
    src.Randomise(1, 0, 255);
    TestPlane<uint8_t> dst(6, 3);
    const int32_t kernel[] = {1, 2, 1};
    // The default anchor of a kernel 3 wide is its middle, which leaves one border column on each
    // side. With a height of 1 there are no border rows. The weights add up to 4, so the divisor
    // keeps the brightness.
    ASSERT_TRUE(
        tools.Convolve8u(src.data(), dst.data(), 6, 3, kernel, 3, 1, 4, -1, -1, src.pitch, dst.pitch));
    for (int32_t y = 0; y < 3; ++y) {
        EXPECT_EQ(dst.at(0, y), src.at(0, y));
        EXPECT_EQ(dst.at(5, y), src.at(5, y));
        for (int32_t x = 1; x < 5; ++x)
            EXPECT_EQ(dst.at(x, y), (src.at(x - 1, y) + 2 * src.at(x, y) + src.at(x + 1, y)) / 4) << x;
    }
}

TEST_F(Convolution, KernelIsTurnedByHalfATurnAndPlacedByItsAnchor) {
    TestPlane<uint8_t> src(5, 4);
    src.Randomise(2, 0, 255);
    TestPlane<uint8_t> dst(5, 4);
    // Anchor (0, 0): no left or top border; the first coefficient meets the farthest sample.
    const int32_t kernel[] = {1, 0, 0, 0};
    // Applied without the half turn, this kernel would reproduce the source at (x, y). Turned, it
    // picks the sample one column right and one row down.
    ASSERT_TRUE(tools.Convolve8u(src.data(), dst.data(), 5, 4, kernel, 2, 2, 1, 0, 0, src.pitch, dst.pitch));
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 4; ++x)
            EXPECT_EQ(dst.at(x, y), src.at(x + 1, y + 1));
    // The last column and last row have no neighbour at x + 1 or y + 1, so they are border and are
    // copied.
    for (int32_t y = 0; y < 4; ++y)
        EXPECT_EQ(dst.at(4, y), src.at(4, y));
    for (int32_t x = 0; x < 5; ++x)
        EXPECT_EQ(dst.at(x, 3), src.at(x, 3));
}

TEST_F(Convolution, RefusesDivisorsBelowOneAndSharedPlanes) {
    TestPlane<uint8_t> src(4, 4), dst(4, 4);
    const int32_t kernel[] = {1, 2, 1};
    for (int32_t divisor : {0, -3})
        EXPECT_FALSE(tools.Convolve8u(src.data(), dst.data(), 4, 4, kernel, 3, 1, divisor, -1, -1, src.pitch,
                                      dst.pitch));
    // In-place use is refused here, unlike in the sample-wise operations: an output written over
    // the source would become input for its neighbours.
    EXPECT_FALSE(
        tools.Convolve8u(src.data(), src.data(), 4, 4, kernel, 3, 1, 4, -1, -1, src.pitch, src.pitch));
    EXPECT_FALSE(
        tools.Convolve8u(src.data(), dst.data(), 4, 4, nullptr, 3, 1, 4, -1, -1, src.pitch, dst.pitch));
}

TEST_F(Convolution, KernelLargerThanTheRegionCopies) {
    TestPlane<uint16_t> src(3, 3), dst(3, 3);
    src.Randomise(3, 0, 65535);
    // A 4 by 4 kernel fits nowhere in a 3 by 3 image, so the whole image is border. The call still
    // succeeds.
    const int32_t kernel[16] = {1};
    ASSERT_TRUE(
        tools.Convolve16u(src.data(), dst.data(), 3, 3, kernel, 4, 4, 1, -1, -1, src.pitch, dst.pitch));
    EXPECT_EQ(dst.samples, src.samples);
}

TEST_F(Convolution, SumsSaturateToTheSampleType) {
    const int32_t kernel[] = {-1, 3, -1};
    TestPlane<uint8_t> s8(3, 1), d8(3, 1);
    // Assigning samples replaces the whole vector, which works because these planes have no
    // padding and hold exactly three values. The middle sum is -255 + 0 - 255 = -510 and clamps to
    // 0; the next row gives 3 * 200 = 600 and clamps to 255.
    s8.samples = {255, 0, 255};
    ASSERT_TRUE(tools.Convolve8u(s8.data(), d8.data(), 3, 1, kernel, 3, 1, 1, -1, -1, 3, 3));
    EXPECT_EQ(d8.at(1, 0), 0);
    s8.samples = {0, 200, 0};
    ASSERT_TRUE(tools.Convolve8u(s8.data(), d8.data(), 3, 1, kernel, 3, 1, 1, -1, -1, 3, 3));
    EXPECT_EQ(d8.at(1, 0), 255);

    TestPlane<int8_t> ss(3, 1), ds(3, 1);
    // -100 - 300 - 100 = -500 clamps to -128, the lower end of the signed type.
    ss.samples = {100, -100, 100};
    ASSERT_TRUE(tools.Convolve8s(ss.data(), ds.data(), 3, 1, kernel, 3, 1, 1, -1, -1, 3, 3));
    EXPECT_EQ(ds.at(1, 0), -128);

    TestPlane<int16_t> s16(3, 1), d16(3, 1);
    s16.samples = {-30000, 30000, -30000};
    ASSERT_TRUE(tools.Convolve16s(s16.data(), d16.data(), 3, 1, kernel, 3, 1, 2, -1, -1, 6, 6));
    EXPECT_EQ(d16.at(1, 0), 32767) << "150000 / 2 saturates";
    // -1 * 1 + 3 * -1 + -1 * 7 = -11: divisions truncate toward zero, for powers of two as well.
    s16.samples = {7, -1, 1};
    // An arithmetic right shift would turn -11 into -6, so a divisor of 2 cannot simply be
    // replaced by one.
    ASSERT_TRUE(tools.Convolve16s(s16.data(), d16.data(), 3, 1, kernel, 3, 1, 2, -1, -1, 6, 6));
    EXPECT_EQ(d16.at(1, 0), -5);
    ASSERT_TRUE(tools.Convolve16s(s16.data(), d16.data(), 3, 1, kernel, 3, 1, 3, -1, -1, 6, 6));
    EXPECT_EQ(d16.at(1, 0), -3);

    // Coefficients whose sums leave 32 bits still saturate instead of wrapping.
    const int32_t huge[] = {100000, 100000};
    TestPlane<uint16_t> s16u(2, 1), d16u(2, 1);
    s16u.samples = {65535, 65535};
    // A kernel 2 wide with the default anchor covers columns 0 and 1 when placed at x = 0, so that
    // sample is computed. The sum is 65535 * 200000 = 13107000000, which needs a 64-bit
    // accumulator.
    ASSERT_TRUE(tools.Convolve16u(s16u.data(), d16u.data(), 2, 1, huge, 2, 1, 1, -1, -1, 4, 4));
    EXPECT_EQ(d16u.at(0, 0), 65535);
    // The source sample is 65535 as well, so this in-range quotient is what shows that the sum
    // itself is right before the clamp.
    ASSERT_TRUE(tools.Convolve16u(s16u.data(), d16u.data(), 2, 1, huge, 2, 1, 1000000, -1, -1, 4, 4));
    EXPECT_EQ(d16u.at(0, 0), 13107) << "13107000000 / 1000000";
}

TEST_F(Convolution, FloatKernelsNeedNoDivisor) {
    TestPlane<float> src(4, 1), dst(4, 1);
    src.samples = {1.0f, 2.0f, 4.0f, 8.0f};
    const float kernel[] = {0.25f, 0.5f, 0.25f};
    // The result at x = 1 is 0.25 + 1 + 1 = 2.25 and at x = 2 it is 0.5 + 2 + 2 = 4.5; the end
    // samples are copied. A pitch of 16 bytes is four floats.
    ASSERT_TRUE(tools.Convolve32f(src.data(), dst.data(), 4, 1, kernel, 3, 1, -1, -1, 16, 16));
    EXPECT_FLOAT_EQ(dst.at(0, 0), 1.0f);
    EXPECT_FLOAT_EQ(dst.at(1, 0), 2.25f);
    EXPECT_FLOAT_EQ(dst.at(2, 0), 4.5f);
    EXPECT_FLOAT_EQ(dst.at(3, 0), 8.0f);
}

} // namespace
