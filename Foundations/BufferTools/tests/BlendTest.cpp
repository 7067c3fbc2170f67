/*
 * Runs the two-image operations, weighted blends and per-sample minimum and maximum, through the
 * same tests on the plain back end and on the SIMD one with and without SSE. The fixture selects
 * the back end from the test parameter, and the test bodies talk to it through the BufferTools
 * interface. Expected values come from a scalar formula, from std::max and std::min, or from a
 * second call that must agree. Row widths are chosen to leave remainders after the wide blocks,
 * and padded rows expose writes past the width.
 */
#include "BufferTools/BufferToolsGeneric.h"
#include "BufferTools/BufferToolsMMX.h"
#include "BufferTools/ProcessorFeatures.h"
#include "TestPlane.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

enum class Backend { Plain, SimdWithSse, SimdWithoutSse };

// Forcing processor features lets one machine test both SIMD paths. The setting lives outside the
// fixture, so it has to be undone after a test or it would carry over into later ones.
class TwoImages : public testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        if (GetParam() == Backend::Plain) {
            tools = std::make_unique<BufferToolsGeneric>(false);
        } else {
            // The features are set before the back end is constructed, so the object does not
            // exist under any other setting.
            ForceProcessorFeatures(1, GetParam() == Backend::SimdWithSse ? 1 : 0);
            tools = std::make_unique<BufferToolsMMX>(false);
        }
    }
    // Passing -1 for both withdraws the forced values. This also runs for the plain back end,
    // where nothing was forced.
    void TearDown() override { ForceProcessorFeatures(-1, -1); }
    std::unique_ptr<BufferTools> tools;
};

// Reference for the masked blends: w weights a in 256ths, with 128 added to round. Weight 0 gives
// exactly b, but weight 255 does not quite reach a: for a = 255 and b = 0, (65025 + 128) >> 8 =
// 254. For a < b the shifted value is negative and rounds down.
int Blend(int a, int b, int w) {
    return b + (((a - b) * w + 128) >> 8);
}

TEST_P(TwoImages, ConstantWeight255CopiesAWhereTheMaskGives254) {
    // 23 samples a row: a block of 16, then blocks of 4 and 2 and one sample.
    TestPlane<uint8_t> a(23, 2, 3, 255), b(23, 2, 1, 0), w(23, 2, 0, 255), d(23, 2, 2, 7);
    // A constant weight of 255 is treated as fully a and copies it, unlike a mask sample of 255,
    // which goes through the formula. The two calls must therefore not be folded into one path.
    ASSERT_TRUE(tools->BlendConstant8u(a.data(), b.data(), 255, d.data(), 23, 2, a.pitch, b.pitch, d.pitch));
    for (int32_t y = 0; y < 2; ++y)
        for (int32_t x = 0; x < 23; ++x)
            ASSERT_EQ(d.at(x, y), 255) << x;
    ASSERT_TRUE(tools->BlendMask8u(a.data(), b.data(), w.data(), d.data(), 23, 2, a.pitch, b.pitch, w.pitch,
                                   d.pitch));
    for (int32_t y = 0; y < 2; ++y)
        for (int32_t x = 0; x < 23; ++x)
            ASSERT_EQ(d.at(x, y), 254) << x;
    EXPECT_EQ(d.samples[23], 7) << "padding untouched";
}

TEST_P(TwoImages, BlendMaskFollowsTheFormulaForEveryWeight) {
    // 31 is 16 + 8 + 4 + 2 + 1, so a row has room for a block of each of these sizes. The four
    // planes differ in padding, which would show up a mixed-up pitch.
    TestPlane<uint8_t> a(31, 5, 1), b(31, 5, 2), w(31, 5, 0), d(31, 5, 1);
    a.Randomise(1, 0, 255);
    b.Randomise(2, 0, 255);
    w.Randomise(3, 0, 255);
    ASSERT_TRUE(tools->BlendMask8u(a.data(), b.data(), w.data(), d.data(), 31, 5, a.pitch, b.pitch, w.pitch,
                                   d.pitch));
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 0; x < 31; ++x)
            ASSERT_EQ(d.at(x, y), Blend(a.at(x, y), b.at(x, y), w.at(x, y))) << x << "," << y;

    // The mask stays 8 bits wide for 16-bit images: (65535 * 255 + 128) >> 8 = 65279. The last
    // four arguments are byte pitches, hence 1 for the mask and 2 for the images.
    TestPlane<uint16_t> a16(1, 1, 0, 65535), b16(1, 1, 0, 0), d16(1, 1);
    const uint8_t full = 255;
    ASSERT_TRUE(tools->BlendMask16u(a16.data(), b16.data(), &full, d16.data(), 1, 1, 2, 2, 1, 2));
    EXPECT_EQ(d16.at(0, 0), 65279);
}

// A null mask is a valid call that yields b, while a null image or destination makes the call
// fail.
TEST_P(TwoImages, MissingWeightsOrOneImageForBothGiveB) {
    TestPlane<uint8_t> a(5, 2, 0, 200), b(5, 2, 0, 10), d(5, 2, 0, 0);
    ASSERT_TRUE(tools->BlendMask8u(a.data(), b.data(), nullptr, d.data(), 5, 2, 5, 5, 5, 5));
    EXPECT_EQ(d.samples, b.samples);
    TestPlane<uint8_t> w(5, 2, 0, 128), e(5, 2, 0, 0);
    // Both sources are the same pointer, and the formula agrees with a plain copy: (0 * 128 + 128)
    // >> 8 = 0, which leaves b.
    ASSERT_TRUE(tools->BlendMask8u(b.data(), b.data(), w.data(), e.data(), 5, 2, 5, 5, 5, 5));
    EXPECT_EQ(e.samples, b.samples);
    // The constant stands in the place of b here, so a missing mask fills the destination with 42.
    ASSERT_TRUE(tools->BlendValue8u(a.data(), 42, nullptr, d.data(), 5, 2, 5, 5, 5));
    EXPECT_EQ(d.samples, std::vector<uint8_t>(10, 42));
    EXPECT_FALSE(tools->BlendMask8u(nullptr, b.data(), w.data(), d.data(), 5, 2, 5, 5, 5, 5));
    EXPECT_FALSE(tools->BlendOnValue8u(1, b.data(), w.data(), nullptr, 5, 2, 5, 5, 5));
}

TEST_P(TwoImages, ConstantOperandsBlendLikeImagesOfThatValue) {
    TestPlane<uint8_t> img(37, 3, 1), w(37, 3, 2), d(37, 3, 1), e(37, 3, 1);
    img.Randomise(4, 0, 255);
    w.Randomise(5, 0, 255);
    TestPlane<uint8_t> constant(37, 3, 0, 99);
    // BlendValue8u puts the constant in the place of b and BlendOnValue8u, below, in the place of
    // a. Comparing whole sample vectors works because d and e share width, padding and fill value.
    ASSERT_TRUE(tools->BlendValue8u(img.data(), 99, w.data(), d.data(), 37, 3, img.pitch, w.pitch, d.pitch));
    ASSERT_TRUE(tools->BlendMask8u(img.data(), constant.data(), w.data(), e.data(), 37, 3, img.pitch,
                                   constant.pitch, w.pitch, e.pitch));
    EXPECT_EQ(d.samples, e.samples);
    ASSERT_TRUE(
        tools->BlendOnValue8u(99, img.data(), w.data(), d.data(), 37, 3, img.pitch, w.pitch, d.pitch));
    ASSERT_TRUE(tools->BlendMask8u(constant.data(), img.data(), w.data(), e.data(), 37, 3, constant.pitch,
                                   img.pitch, w.pitch, e.pitch));
    EXPECT_EQ(d.samples, e.samples);
}

// As signed bytes 128 is -128 and 255 is -1, so a signed comparison would rank 127 above both. The
// pairs straddle that boundary in both directions, within the block and in the two trailing
// samples, and include one pair of equals.
TEST_P(TwoImages, MaximumAndMinimumKeepUnsignedOrderAcrossTheTopBit) {
    // Width 10: one block of eight and two single samples per row.
    const uint8_t left[10] = {127, 128, 0, 255, 1, 254, 128, 127, 255, 0};
    const uint8_t right[10] = {128, 127, 255, 0, 254, 1, 128, 200, 0, 255};
    uint8_t max[10], min[10], lo[10], hi[10];
    ASSERT_TRUE(tools->MaxOf8u(left, right, max, 10, 1, 10, 10, 10));
    ASSERT_TRUE(tools->MinOf8u(left, right, min, 10, 1, 10, 10, 10));
    ASSERT_TRUE(tools->MinMaxOf8u(left, right, lo, hi, 10, 1, 10, 10, 10, 10));
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(max[i], std::max(left[i], right[i])) << i;
        EXPECT_EQ(min[i], std::min(left[i], right[i])) << i;
        EXPECT_EQ(lo[i], min[i]) << i;
        EXPECT_EQ(hi[i], max[i]) << i;
    }
}

TEST_P(TwoImages, OneImageForBothSidesIsCopied) {
    TestPlane<uint16_t> a(9, 3, 1), lo(9, 3), hi(9, 3);
    a.Randomise(6, 0, 65535);
    // Minimum and maximum of an image with itself are that image, so both destinations must
    // receive it. The sources are padded and the destinations are not.
    ASSERT_TRUE(tools->MinMaxOf16u(a.data(), a.data(), lo.data(), hi.data(), 9, 3, a.pitch, a.pitch, lo.pitch,
                                   hi.pitch));
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 9; ++x) {
            ASSERT_EQ(lo.at(x, y), a.at(x, y));
            ASSERT_EQ(hi.at(x, y), a.at(x, y));
        }
    EXPECT_FALSE(tools->MaxOf16u(a.data(), nullptr, lo.data(), 9, 3, a.pitch, a.pitch, lo.pitch));
}

TEST_P(TwoImages, DestinationMayBeOneOfTheSources) {
    TestPlane<uint8_t> a(21, 2, 1), b(21, 2, 1);
    a.Randomise(7, 0, 255);
    b.Randomise(8, 0, 255);
    // The call below overwrites a, so its original samples are kept for computing the expected
    // maximum.
    const TestPlane<uint8_t> a0 = a;
    ASSERT_TRUE(tools->MaxOf8u(a.data(), b.data(), a.data(), 21, 2, a.pitch, b.pitch, a.pitch));
    for (int32_t x = 0; x < 21; ++x)
        ASSERT_EQ(a.at(x, 1), std::max(a0.at(x, 1), b.at(x, 1)));
}

INSTANTIATE_TEST_SUITE_P(BackEnds, TwoImages,
                         testing::Values(Backend::Plain, Backend::SimdWithSse, Backend::SimdWithoutSse),
                         [](const testing::TestParamInfo<Backend>& info) {
                             // GoogleTest requires parameter names to be unique and made of
                             // letters, digits or underscores, so a new back end needs its own
                             // branch here.
                             return std::string(info.param == Backend::Plain         ? "Plain"
                                                : info.param == Backend::SimdWithSse ? "SimdWithSse"
                                                                                     : "SimdWithoutSse");
                         });

} // namespace
