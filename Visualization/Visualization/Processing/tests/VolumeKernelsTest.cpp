/*
 * Pins the integer arithmetic of the volume kernels with hand-computed numbers, then runs the
 * derivative filters on one short row. Two sample conventions are compared: unsigned values that
 * carry an offset of 32767 and stop at the ends of their range, and signed values that carry none
 * and may wrap. The filter test reads the same row through both, so its expected lists differ by
 * the offset in the centred case.
 */
#include "Visualization/Processing/VolumeKernels.h"

#include "Volume/CVolumeBuffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using namespace Visualization::Processing;

TEST(VolumeKernels, OffsetSamplesKeepTheOffsetAndClampEachStep) {
    // Half differences: 32767 + floor(difference / 2), the difference clamped to -32767 .. 32768 first.
    EXPECT_EQ(OffsetSamples::HalfDifference(40, 10), 32767 + 15);
    // Floor takes -3 / 2 to -2; the signed variant below gives -1 for the same input.
    EXPECT_EQ(OffsetSamples::HalfDifference(0, 3), 32767 - 2);
    EXPECT_EQ(OffsetSamples::HalfDifference(0, 60000), (0 + 32767) >> 1);
    EXPECT_EQ(OffsetSamples::HalfDifference(60000, 0), (65535 + 32767) >> 1);
    // Flux: the diffusivity 1024 halves the component.
    EXPECT_EQ(OffsetSamples::Flux(32767 + 100, 1024), 32767 + 50);
    // The product is cut toward zero, unlike the half difference: -50.5 becomes -50, not -51.
    EXPECT_EQ(OffsetSamples::Flux(32767 - 101, 1024), 32767 - 50);
    EXPECT_EQ(OffsetSamples::Flux(65535, 2048), 65535);
    // The divergence keeps one offset and clamps after each addition.
    EXPECT_EQ(OffsetSamples::Divergence(32767 + 5, 32767 - 2, 32767 + 10), 32767 + 13);
    // 60000 + 60000 - 32767 is 87233 and stops at 65535 before the last term takes off 32767.
    // Clamping just once at the end would give 54466.
    EXPECT_EQ(OffsetSamples::Divergence(60000, 60000, 0), 65535 - 32767);
    // Updates stay within 12 bits.
    EXPECT_EQ(OffsetSamples::Update(4000, 32767 + 200, 1.0f), 4095);
    EXPECT_EQ(OffsetSamples::Update(10, 32767 - 50, 1.0f), 0);
    EXPECT_EQ(OffsetSamples::Update(1000, 32767 - 50, 0.5f), 975);
}

TEST(VolumeKernels, SignedSamplesTruncateTowardZero) {
    EXPECT_EQ(SignedSamples::HalfDifference(40, 10), 15);
    EXPECT_EQ(SignedSamples::HalfDifference(0, 3), -1);
    EXPECT_EQ(SignedSamples::Flux(-101, 1024), -50);
    // Here the sum wraps instead of clamping: 60000 - 65536 = -5536.
    EXPECT_EQ(SignedSamples::Divergence(30000, 30000, 0), static_cast<int16_t>(-5536));
    EXPECT_EQ(SignedSamples::Update(4000, 200, 1.0f), 4095);
    EXPECT_EQ(SignedSamples::Update(10, -50, 1.0f), 0);
}

TEST(VolumeKernels, DerivativesOfARowMirrorTheirBorders) {
    // The row 10, 20, 40, 70, 110 along x.
    CVolumeBuffer input({5, 1, 1}, 2, 12, false), biased({5, 1, 1}, 2, 16, false),
        plain({5, 1, 1}, 2, 16, true);
    const uint16_t row[] = {10, 20, 40, 70, 110};
    std::copy(row, row + 5, reinterpret_cast<uint16_t*>(input.GetData()));
    ASSERT_TRUE(ToolsDerivative(input, biased, 1, 0.0f, 0, nullptr));
    ASSERT_TRUE(PlainGradient(input, plain, 1, 0.0f));
    const uint16_t* b = reinterpret_cast<const uint16_t*>(biased.GetData());
    const int16_t* p = reinterpret_cast<const int16_t*>(plain.GetData());
    // The second entry is (40 - 10) / 2 = 15 above the offset. At the front, sample 20 stands on
    // both sides and gives 0; at the end, 110 serves as its own successor, giving (110 - 70) / 2 =
    // 20.
    EXPECT_EQ(std::vector<int>(b, b + 5), (std::vector<int>{32767, 32782, 32792, 32802, 32787}));
    EXPECT_EQ(std::vector<int>(p, p + 5), (std::vector<int>{0, 15, 25, 35, 20}));
    // One-sided differences with the sample before and after.
    ASSERT_TRUE(ToolsDerivative(input, biased, 1, 0.0f, -1, nullptr));
    // One-sided differences are not halved: 20 - 10 gives 10, and the mirrored front gives 10 - 20
    // = -10.
    EXPECT_EQ(std::vector<int>(b, b + 5), (std::vector<int>{32757, 32777, 32787, 32797, 32807}));
    ASSERT_TRUE(ToolsDerivative(input, biased, 1, 0.0f, 1, nullptr));
    EXPECT_EQ(std::vector<int>(b, b + 5), (std::vector<int>{32777, 32787, 32797, 32807, 32767}));
    // This call and the next two each change one thing in an accepted call: the side, the third
    // argument, then the signedness of the output.
    EXPECT_FALSE(ToolsDerivative(input, biased, 1, 0.0f, 2, nullptr));
    EXPECT_FALSE(ToolsDerivative(input, biased, 0, 0.0f, 0, nullptr));
    EXPECT_FALSE(ToolsDerivative(input, plain, 1, 0.0f, 0, nullptr));
    EXPECT_FALSE(PlainGradient(input, biased, 1, 1.0f));
}

} // namespace
