/*
 * Checks the counts, percentages, means, deviations and extremes of BufferToolsGeneric on small
 * planes whose answers can be worked out by hand. Several planes have padding that would change
 * the answer if it were read. Other cases fix what comes back for empty regions, missing planes,
 * reversed bounds and NaN samples.
 */
#include "BufferTools/BufferToolsGeneric.h"
#include "TestPlane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

TEST(CountInRange, ClampsTheBoundsAndRefusesAnEmptyRange) {
    BufferToolsGeneric t(false);
    TestPlane<uint8_t> p(7, 3, 2);
    p.Randomise(1, 0, 255);
    // The bounds become 0 and 255, so all 7 * 3 = 21 samples count and the padding does not. Cut
    // down to a byte instead, 300 would turn into 44.
    EXPECT_EQ(t.CountInRange8u(p.data(), 7, 3, -5, 300, p.pitch), 21);
    EXPECT_EQ(t.CountInRange8u(p.data(), 7, 3, 10, 9, p.pitch), -1);
    EXPECT_EQ(t.CountInRange8u(p.data(), 0, 3, 0, 255, p.pitch), -1);
    TestPlane<uint16_t> w(4, 1);
    w.samples = {0, 100, 101, 65535};
    EXPECT_EQ(t.CountInRange16u(w.data(), 4, 1, 100, 101, w.pitch), 2) << "both bounds count";
    // Both bounds become 65535, a range of one value and not an empty one.
    EXPECT_EQ(t.CountInRange16u(w.data(), 4, 1, 70000, 80000, w.pitch), 1) << "clamped to 65535";
}

TEST(PercentInRange, FollowsTheCountOfTheSameInstance) {
    class Counting : public BufferToolsGeneric {
    public:
        Counting() : BufferToolsGeneric(false) {}
        int32_t CountInRange8u(const uint8_t*, const int32_t&, const int32_t&, const int32_t&, const int32_t&,
                               const int32_t&) override {
            return 25;
        }
    } counting;
    std::vector<uint8_t> plane(100);
    EXPECT_FLOAT_EQ(counting.PercentInRange8u(plane.data(), 10, 10, 0, 9, 10), 25.0f);

    BufferToolsGeneric plain(false);
    std::vector<uint16_t> wide(100);
    // All 100 samples are 0 and lie within 0 to 9.
    EXPECT_FLOAT_EQ(plain.PercentInRange16u(wide.data(), 10, 10, 0, 9, 20), 100.0f);
    EXPECT_EQ(plain.PercentInRange16u(wide.data(), 10, 10, 10, 9, 20), 0.0f) << "a failed count gives 0";
}

TEST(Mean, OfAnEmptyRegionIsZeroNotNaN) {
    BufferToolsGeneric t(false);
    uint8_t s = 9;
    uint16_t w = 9;
    EXPECT_EQ(t.Mean8u(&s, 0, 5, 1), 0.0f);
    EXPECT_EQ(t.Mean16u(&w, 5, 0, 2), 0.0f);
    float mean = -1, dev = -1;
    EXPECT_FALSE(t.MeanStdDev8u(&s, 0, 0, &mean, &dev, 1));
    // The results are set although the call fails: the starting -1 is replaced by 0.
    EXPECT_EQ(mean, 0.0f);
    EXPECT_EQ(dev, 0.0f);
    EXPECT_EQ(t.Mean8u(nullptr, 1, 1, 1), 0.0f);
}

TEST(Mean, WithStandardDeviationOfKnownPlanes) {
    BufferToolsGeneric t(false);
    TestPlane<uint16_t> p(2, 2, 1);
    // The third and sixth samples are padding. The mean is 14 / 4 = 3.5, the mean of the squares
    // 52 / 4 = 13, and the variance 13 - 12.25 = 0.75, which shows division by n and not n - 1.
    p.samples = {2, 4, 99, 4, 4, 99};
    float mean = 0, dev = 0;
    ASSERT_TRUE(t.MeanStdDev16u(p.data(), 2, 2, &mean, &dev, p.pitch));
    EXPECT_FLOAT_EQ(mean, 3.5f);
    EXPECT_FLOAT_EQ(dev, std::sqrt(0.75f));
    EXPECT_FLOAT_EQ(t.Mean16u(p.data(), 2, 2, p.pitch), 3.5f);

    uint8_t one = 17;
    ASSERT_TRUE(t.MeanStdDev8u(&one, 1, 1, &mean, &dev, 1));
    EXPECT_EQ(mean, 17.0f);
    EXPECT_EQ(dev, 0.0f);
}

TEST(Mean, EqualSamplesHaveNoDeviationEvenWhenRoundingGoesBelowZero) {
    // 1 / n is inexact for most n; the variance may then come out a hair below 0, which must not
    // turn into NaN.
    BufferToolsGeneric t(false);
    for (int32_t n = 1; n <= 60; ++n)
        for (int v : {1, 3, 7, 77, 201, 255}) {
            std::vector<uint8_t> p(static_cast<size_t>(n), static_cast<uint8_t>(v));
            float mean = 0, dev = -1;
            ASSERT_TRUE(t.MeanStdDev8u(p.data(), n, 1, &mean, &dev, n));
            ASSERT_FALSE(std::isnan(dev)) << n << " samples of " << v;
            // A tiny deviation is allowed, as rounding may also leave the variance slightly above
            // 0.
            ASSERT_LT(dev, 1e-3f) << n << " samples of " << v;
            ASSERT_FLOAT_EQ(mean, static_cast<float>(v));
        }
}

TEST(Extremes, StopAtTheLimitOfTheTypeWithoutReadingFurther) {
    BufferToolsGeneric t(false);
    // A single sample with the sizes of a much larger plane: reading past it would be caught.
    uint8_t zero = 0, full = 255;
    uint8_t out = 1;
    // No 8-bit sample is below 0, so the search can end at the first one.
    EXPECT_TRUE(t.Min8u(&zero, 1000, 1000, &out, 1000));
    EXPECT_EQ(out, 0);
    EXPECT_TRUE(t.Max8u(&full, 1000, 1000, &out, 1000));
    EXPECT_EQ(out, 255);
    std::vector<uint16_t> row = {5, 65535};
    uint16_t out16 = 0;
    // The limit is the last sample of the only real row, so the search must end before the second
    // of the 1000 rows claimed.
    EXPECT_TRUE(t.Max16u(row.data(), 2, 1000, &out16, 4));
    EXPECT_EQ(out16, 65535);
}

TEST(Extremes, OfFloatsAndPairs) {
    BufferToolsGeneric t(false);
    const float f[3] = {1.0f, -5.0f, 0.0f};
    float lo = 0, hi = 0;
    ASSERT_TRUE(t.Min32f(f, 3, 1, &lo, 12));
    EXPECT_EQ(lo, -5.0f);
    ASSERT_TRUE(t.Max32f(f, 3, 1, &hi, 12));
    EXPECT_EQ(hi, 1.0f);
    const float withNaN[3] = {2.0f, std::numeric_limits<float>::quiet_NaN(), -1.0f};
    // Comparisons with NaN are false, so a NaN after the first sample does not replace the extreme
    // found so far.
    ASSERT_TRUE(t.MinMax32f(withNaN, 3, 1, &lo, &hi, 12));
    EXPECT_EQ(lo, -1.0f);
    EXPECT_EQ(hi, 2.0f);

    TestPlane<uint16_t> p(3, 2, 1, 0);
    // Each row ends in a padding sample of 0xFFFF, which would win the maximum over 12 if it were
    // read.
    p.samples = {7, 3, 9, 0xFFFF, 8, 12, 4, 0xFFFF};
    uint16_t a = 0, b = 0;
    ASSERT_TRUE(t.MinMax16u(p.data(), 3, 2, &a, &b, p.pitch));
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 12) << "padding is not part of the plane";
    // An empty region has no smallest sample to report, so the call fails.
    EXPECT_FALSE(t.Min16u(p.data(), 0, 2, &a, p.pitch));
    EXPECT_FALSE(t.MinMax8u(nullptr, 1, 1, nullptr, nullptr, 1));
}

} // namespace
