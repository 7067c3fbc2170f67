/*
 * Tests the 8 x 8 forward and inverse transforms against hand-computed coefficients, against a
 * slow reference in double precision, and against each other in a round trip. Forward results may
 * differ from the rounded reference by 1, but only rarely. The round trip also runs on
 * BufferToolsMMX through the common BufferTools base.
 */
#include "BufferTools/BufferToolsGeneric.h"
#include "BufferTools/BufferToolsMMX.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

// The transform straight from its definition, in double precision.
double Exact(const int16_t* f, int u, int v) {
    const double pi = 3.14159265358979323846;
    double sum = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            sum += f[8 * y + x] * std::cos((2 * x + 1) * u * pi / 16) * std::cos((2 * y + 1) * v * pi / 16);
    // A flat block of 8 sums to 512 at u = v = 0; both factors together give 1/2, so the result is
    // 0.25 * 0.5 * 512 = 64.
    const double cu = u == 0 ? 1 / std::sqrt(2.0) : 1.0;
    const double cv = v == 0 ? 1 / std::sqrt(2.0) : 1.0;
    return 0.25 * cu * cv * sum;
}

TEST(Dct, KnownBlocksGiveTheKnownCoefficients) {
    BufferToolsGeneric t(false);
    // The output starts at -1, so a coefficient that the call failed to write would not pass for a
    // zero.
    std::vector<int16_t> block(64, 8), out(64, -1);
    ASSERT_TRUE(t.Transform8x8Fwd16s(block.data(), out.data()));
    EXPECT_EQ(out[0], 64);
    for (int i = 1; i < 64; ++i)
        ASSERT_EQ(out[i], 0) << i;

    std::fill(block.begin(), block.end(), 0);
    block[0] = 100;
    ASSERT_TRUE(t.Transform8x8Fwd16s(block.data(), out.data()));
    EXPECT_EQ(out[0], 13) << "12.5 goes up";
    EXPECT_EQ(out[1], 17);
    EXPECT_EQ(out[8], 17);

    block[0] = 0;
    // The sample now sits at x = 1, y = 0, so the two directions differ: out[1] is 17.68 * cos(3
    // pi / 16) = 14.7 and out[8] is 17.68 * cos(pi / 16) = 17.3. Swapped rows and columns would
    // show here.
    block[1] = 100;
    ASSERT_TRUE(t.Transform8x8Fwd16s(block.data(), out.data()));
    EXPECT_EQ(out[1], 15);
    EXPECT_EQ(out[8], 17);
    EXPECT_FALSE(t.Transform8x8Fwd16s(nullptr, out.data()));
}

TEST(Dct, ForwardIsTheNearestIntegerToTheExactCoefficient) {
    BufferToolsGeneric t(false);
    std::mt19937 random(11);
    std::uniform_int_distribution<int> pick(0, 255);
    int offByOne = 0;
    for (int n = 0; n < 200; ++n) {
        int16_t block[64], out[64];
        for (int16_t& s : block)
            s = static_cast<int16_t>(pick(random));
        ASSERT_TRUE(t.Transform8x8Fwd16s(block, out));
        for (int v = 0; v < 8; ++v)
            for (int u = 0; u < 8; ++u) {
                // Halves round up, as in the 12.5 to 13 case above.
                const double nearest = std::floor(Exact(block, u, v) + 0.5);
                const double diff = std::abs(out[8 * v + u] - nearest);
                ASSERT_LE(diff, 1) << u << "," << v;
                offByOne += diff > 0 ? 1 : 0;
            }
    }
    // The limit is 128 of the 12800 coefficients, one in a hundred.
    EXPECT_LT(offByOne, 200 * 64 / 100) << "differences of 1 stay rare";
}

TEST(Dct, InverseOfForwardReproducesAnEightBitBlockWithinOne) {
    BufferToolsGeneric plain(false);
    BufferToolsMMX simd(false);
    std::mt19937 random(12);
    std::uniform_int_distribution<int> pick(0, 255);
    // The casts give both pointers one type, without which the braced list has no element type to
    // deduce.
    for (BufferTools* t : {static_cast<BufferTools*>(&plain), static_cast<BufferTools*>(&simd)}) {
        for (int n = 0; n < 200; ++n) {
            // An 8 x 8 window of a wider image.
            std::vector<uint8_t> image(8 * 11), back(8 * 13, 0);
            for (uint8_t& s : image)
                s = static_cast<uint8_t>(pick(random));
            int16_t coefficients[64];
            // The strides 11 and 13 differ from each other and from 8, so a mixed-up or ignored
            // stride breaks the comparison.
            ASSERT_TRUE(t->Transform8x8Fwd8u(image.data(), coefficients, 11));
            ASSERT_TRUE(t->Transform8x8Inv8u(coefficients, back.data(), 13));
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x)
                    ASSERT_LE(std::abs(back[13 * y + x] - image[11 * y + x]), 1) << t->GetName();
        }
    }
}

TEST(Dct, InverseClampsBelowZeroAndOnlyTheEightBitFormAbove255) {
    BufferToolsGeneric t(false);
    int16_t coefficients[64] = {};
    coefficients[0] = 8 * 300; // a flat block of 300
    int16_t samples[64];
    ASSERT_TRUE(t.Transform8x8Inv16s(coefficients, samples));
    EXPECT_EQ(samples[0], 300);
    EXPECT_EQ(samples[63], 300);
    uint8_t window[64];
    ASSERT_TRUE(t.Transform8x8Inv8u(coefficients, window, 8));
    EXPECT_EQ(window[27], 255);
    // -80 / 8 is a flat block of -10, which the 16-bit form raises to 0 although it left 300 as it
    // was.
    coefficients[0] = -80;
    ASSERT_TRUE(t.Transform8x8Inv16s(coefficients, samples));
    EXPECT_EQ(samples[5], 0);
}

} // namespace
