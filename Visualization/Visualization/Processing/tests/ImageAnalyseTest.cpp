/*
 * Checks grey-level analysis of a block of samples: stretching it in place to 12 bits, building a
 * normalised histogram, and deriving a low, middle and high level from it. Setup hands over the
 * samples, three sizes and a type code, and the other calls work on what it was last given, so one
 * object can serve several blocks in turn. The codes used with matching samples are 1 for unsigned
 * bytes, 2 for unsigned 16-bit, 3 for signed 16-bit and 4 for signed 32-bit.
 */
#include "TestRecorders.h"

#include "Visualization/Processing/imageAnalyse.h"
#include "Volume/VolumeParallel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace Visualization::Processing;
using TestRecorders::RecordingLogger;

// The type code must match T, because it tells the analysis how to read the samples. A false
// result may come from either Setup or Stretch.
template <typename T> bool StretchOf(std::vector<T>& samples, int typeCode) {
    imageAnalyse analysis;
    const int size[3] = {static_cast<int>(samples.size()), 1, 1};
    return analysis.Setup(samples.data(), size, typeCode) && analysis.Stretch();
}

TEST(ImageAnalysis, StretchMapsTheSampleRangeOntoTwelveBits) {
    std::vector<uint16_t> unsigned16{100, 200, 300, 150};
    ASSERT_TRUE(StretchOf(unsigned16, 2));
    // Each sample becomes (v - 100) x 4095 / 200, truncated: 200 gives 2047.5 and is stored as
    // 2047, 150 gives 1023.75 and is stored as 1023.
    EXPECT_EQ(unsigned16, (std::vector<uint16_t>{0, 2047, 4095, 1023}));

    std::vector<int16_t> signed16{-100, 0, 100};
    ASSERT_TRUE(StretchOf(signed16, 3));
    EXPECT_EQ(signed16, (std::vector<int16_t>{0, 2047, 4095}));

    std::vector<int32_t> wide{-5000, 5000, 0};
    ASSERT_TRUE(StretchOf(wide, 4));
    EXPECT_EQ(wide, (std::vector<int32_t>{0, 4095, 2047}));

    // The range starts as 0 .. 4095: samples all above 4095 stretch from 4095.
    std::vector<uint16_t> high{5000, 6000};
    ASSERT_TRUE(StretchOf(high, 2));
    // With 4095 as the low end, 5000 lies 905 above it in a range of 1905, which gives 1945.
    // Stretching from the true minimum would have made it 0.
    EXPECT_EQ(high, (std::vector<uint16_t>{905 * 4095 / 1905, 4095}));
}

TEST(ImageAnalysis, StretchKeepsEightBitSamplesAtMost255) {
    std::vector<uint8_t> bytes{10, 11, 12, 100, 200};
    ASSERT_TRUE(StretchOf(bytes, 1));
    // 4095 / 190 = 21.5, 2 x 4095 / 190 = 43.1: below 255 they stay as computed; 90 x 4095 / 190 = 1939
    // would keep its low byte, 147.
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0, 21, 43, 255, 255}));
}

TEST(ImageAnalysis, StretchRefusesEqualSamplesAndUnknownTypes) {
    std::vector<uint16_t> equal(10, 700);
    // Equal samples span a range of width 0, which cannot be divided by, so they are refused and
    // left as they were.
    EXPECT_FALSE(StretchOf(equal, 2));
    EXPECT_EQ(equal, std::vector<uint16_t>(10, 700));
    std::vector<uint16_t> samples{1, 2, 3};
    EXPECT_FALSE(StretchOf(samples, 5));
    EXPECT_EQ(samples, (std::vector<uint16_t>{1, 2, 3}));
    imageAnalyse analysis;
    const int size[3] = {3, 1, 1};
    EXPECT_FALSE(analysis.Setup(nullptr, size, 2));
    EXPECT_FALSE(analysis.Stretch());
}

TEST(ImageAnalysis, StretchGivesTheSameSamplesOnOneThreadAsOnAll) {
    std::vector<uint16_t> all(3 << 20), one;
    std::mt19937 random(3);
    for (uint16_t& v : all)
        v = static_cast<uint16_t>(300 + random() % 2000);
    one = all;
    ASSERT_TRUE(StretchOf(all, 2));
    const int limit = VolumeParallel::GetWorkerLimit();
    VolumeParallel::SetWorkerLimit(1);
    const bool stretched = StretchOf(one, 2);
    // The limit is restored before the assertion, since a failing ASSERT leaves the test at once
    // and would keep later tests on one worker.
    VolumeParallel::SetWorkerLimit(limit);
    ASSERT_TRUE(stretched);
    EXPECT_TRUE(all == one);
}

TEST(ImageAnalysis, HistogramCountsTwelveBitLevelsAsShares) {
    std::vector<uint16_t> samples{0, 7, 7, 4095, 4096, 60000};
    imageAnalyse analysis;
    const int size[3] = {3, 2, 1};
    ASSERT_TRUE(analysis.Setup(samples.data(), size, 2));
    std::vector<double> histogram;
    ASSERT_TRUE(analysis.BuildHistogram(histogram, 0));
    ASSERT_EQ(histogram.size(), 4096u);
    // 4096 and 60000 lie above the last bin and are left out of the total as well: the shares are
    // 1, 2 and 1 out of 4, not out of 6.
    EXPECT_DOUBLE_EQ(histogram[0], 0.25);
    EXPECT_DOUBLE_EQ(histogram[7], 0.5);
    EXPECT_DOUBLE_EQ(histogram[4095], 0.25);

    std::vector<int16_t> negative{-1, -7};
    const int two[3] = {2, 1, 1};
    ASSERT_TRUE(analysis.Setup(negative.data(), two, 3));
    ASSERT_TRUE(analysis.BuildHistogram(histogram, 0));
    // The vector still held the previous histogram, so all zeros also shows that the call clears
    // it. Negative samples fall into no bin.
    EXPECT_TRUE(std::all_of(histogram.begin(), histogram.end(), [](double b) { return b == 0; }));

    // Setup accepts an unknown type code here; the refusal comes when the samples are to be read.
    ASSERT_TRUE(analysis.Setup(negative.data(), two, 9));
    EXPECT_FALSE(analysis.BuildHistogram(histogram, 0));
}

TEST(ImageAnalysis, TheNotchSuppressesTheLevelsNearOne) {
    std::vector<uint16_t> ones(50, 1);
    imageAnalyse analysis;
    const int size[3] = {5, 5, 2};
    ASSERT_TRUE(analysis.Setup(ones.data(), size, 2));
    std::vector<double> histogram;
    ASSERT_TRUE(analysis.BuildHistogram(histogram, 50));
    // Bin 1 is multiplied by 0; the empty histogram is not divided by its sum.
    EXPECT_TRUE(std::all_of(histogram.begin(), histogram.end(), [](double b) { return b == 0; }));

    std::vector<uint16_t> mixed{1, 51, 51, 1001};
    const int four[3] = {4, 1, 1};
    ASSERT_TRUE(analysis.Setup(mixed.data(), four, 2));
    ASSERT_TRUE(analysis.BuildHistogram(histogram, 50));
    // The expected factor is 1 - exp(-d x d / (2 x 50 x 50)), with d the distance from level 1: d
    // = 50 gives exp(-0.5) and d = 1000 gives exp(-200). The shares are then divided by their new
    // sum, so level 51 ends near 0.44.
    const double at51 = 0.5 * (1 - std::exp(-0.5)), at1001 = 0.25 * (1 - std::exp(-200.0));
    EXPECT_DOUBLE_EQ(histogram[1], 0.0);
    EXPECT_NEAR(histogram[51], at51 / (at51 + at1001), 1e-12);
    EXPECT_NEAR(histogram[1001], at1001 / (at51 + at1001), 1e-12);
}

TEST(ImageAnalysis, RangeWithoutSamplesIsZero) {
    imageAnalyse analysis;
    // The levels start out nonzero, so the zeros below prove that a failed call still overwrites
    // its result.
    GreyLevelRange range{10, 20, 30};
    EXPECT_FALSE(analysis.AnalyseRange(50, range));
    EXPECT_EQ(range.low, 0);
    EXPECT_EQ(range.middle, 0);
    EXPECT_EQ(range.high, 0);

    std::vector<uint16_t> samples(8, 100);
    // One size of 0 makes the volume empty even though the vector holds 8 samples.
    const int flat[3] = {8, 0, 1};
    analysis.Setup(samples.data(), flat, 2);
    range = GreyLevelRange{10, 20, 30};
    EXPECT_FALSE(analysis.AnalyseRange(50, range));
    EXPECT_EQ(range.high, 0);
}

// A volume of 12-bit levels shaped like a cone-beam scan: air near 0, a soft-tissue peak at 800, a bone
// plateau falling off to 3000.
std::vector<uint16_t> ScanLikeSamples() {
    std::vector<uint16_t> samples;
    // A fixed seed gives each test that calls this the same volume.
    std::mt19937 random(11);
    std::normal_distribution<double> tissue(800, 60), air(20, 8);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int i = 0; i < 200000; ++i) {
        // Of every ten samples, six are tissue, two air and two bone.
        const int kind = i % 10;
        // Bone: a density falling linearly from 1200 to 3000.
        const double v = kind < 6   ? tissue(random)
                         : kind < 8 ? air(random)
                                    : 1200 + 1800 * (1 - std::sqrt(unit(random)));
        // The normal distribution around 20 can go below 0, and converting a negative double to an
        // unsigned type is undefined, so the value is clamped first.
        samples.push_back(static_cast<uint16_t>(std::clamp(v, 0.0, 4095.0)));
    }
    return samples;
}

TEST(ImageAnalysis, RangeFindsThePeakAndOrdersItsLevels) {
    std::vector<uint16_t> samples = ScanLikeSamples();
    imageAnalyse analysis;
    // The sizes multiply to 200000, the number of samples generated.
    const int size[3] = {100, 100, 20};
    ASSERT_TRUE(analysis.Setup(samples.data(), size, 2));
    GreyLevelRange range;
    ASSERT_TRUE(analysis.AnalyseRange(50, range));
    // The notch takes the air away: the tissue peak is the low level.
    EXPECT_NEAR(range.low, 800.5, 15);
    EXPECT_GT(range.high, 1500);
    EXPECT_LE(range.high, 3000);
    EXPECT_GT(range.middle, range.low);
    EXPECT_LT(range.middle, range.high);
    GreyLevelRange again;
    // A second call without a new Setup must find the same level, so the analysis may not alter
    // what it works from.
    ASSERT_TRUE(analysis.AnalyseRange(50, again));
    EXPECT_EQ(again.middle, range.middle);
}

TEST(ImageAnalysis, WritesItsDiagnosticsToTheLogOnlyWhenDebugging) {
    std::vector<uint16_t> samples = ScanLikeSamples();
    const int size[3] = {100, 100, 20};
    RecordingLogger logger;
    imageAnalyse analysis;
    ASSERT_TRUE(analysis.Setup(samples.data(), size, 2));
    GreyLevelRange range;
    ASSERT_TRUE(analysis.AnalyseRange(50, range));
    EXPECT_TRUE(logger.texts.empty());
    // Debugging can be switched on after Setup; the next analysis then writes its messages without
    // the samples being handed over again.
    analysis.SetDebug(true);
    ASSERT_TRUE(analysis.AnalyseRange(50, range));
    EXPECT_TRUE(logger.Holds("imageAnalyse: peak"));
    EXPECT_TRUE(logger.Holds("plot $levels"));
}

} // namespace
