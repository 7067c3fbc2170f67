/*
 * Checks histogram filling, analysis and persistence, then the two summing algorithms, on images
 * of a few pixels whose results can be worked out by hand. Histograms are written through SetBins
 * or Fill and read back as vectors through BinsOf. The algorithms follow a fixed order: Init with
 * an image, Add once per frame, then GetResult into a separate output.
 */
#include "ImageToolsTestBuffers.h"

#include "Image/Algorithm_Sum.h"
#include "Image/NxHistogram.h"
#include "Image/NxHistogramTools.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ImageToolsTest;

namespace {

std::vector<uint32_t> BinsOf(const NxHistogram& h, int channel = 0) {
    const uint32_t* b = h.GetBins(channel);
    return std::vector<uint32_t>(b, b + h.GetBinCount());
}

void SetBins(NxHistogram& h, const std::vector<uint32_t>& values) {
    for (size_t i = 0; i < values.size(); ++i)
        h.SetBin(static_cast<uint32_t>(i), values[i], 0);
}

TEST(Histogram, CountsA12BitBufferIntoEightBitBins) {
    NxImage slice;
    Make(slice, 3, 1, 1, 12);
    At<uint16_t>(slice, 0, 0) = 4095;
    At<uint16_t>(slice, 1, 0) = 16;
    At<uint16_t>(slice, 2, 0) = 15;
    NxHistogram h;
    ASSERT_TRUE(h.Create(8, 3));
    // Going from 12 to 8 bits drops the low four bits: 4095 >> 4 is 255, 16 >> 4 is 1 and 15 >> 4
    // is 0, so each sample lands in its own bin.
    ASSERT_TRUE(ComputeHistogramBuffer(Tools(), &slice, &h));
    EXPECT_EQ(BinsOf(h)[255], 1u);
    EXPECT_EQ(BinsOf(h)[1], 1u);
    EXPECT_EQ(BinsOf(h)[0], 1u);
    EXPECT_EQ(BinsOf(h, 2), BinsOf(h, 0)) << "missing buffer channels copy channel 0";

    At<uint16_t>(slice, 2, 0) = 65535;
    EXPECT_FALSE(ComputeHistogramBuffer(Tools(), &slice, &h)) << "a sample beyond 12 bits";
    NxHistogram same;
    ASSERT_TRUE(same.Create(12, 1));
    EXPECT_FALSE(ComputeHistogramBuffer(Tools(), &slice, &same)) << "also without a shift";
}

TEST(Histogram, CreateRefusesOutOfRangeFormats) {
    NxHistogram h;
    EXPECT_FALSE(h.Create(7, 1));
    EXPECT_FALSE(h.Create(17, 1));
    EXPECT_FALSE(h.Create(8, 0));
    EXPECT_FALSE(h.Create(8, 5));
    ASSERT_TRUE(h.Create(12, 2));
    EXPECT_EQ(h.GetBinCount(), 4096u);
    EXPECT_EQ(h.GetBitCount(), 12);
    // With no counts the call still succeeds, and it reports an inverted range (first 4095, last
    // 0). Callers must compare the two before looping.
    uint32_t first = 0, last = 9;
    ASSERT_TRUE(h.GetNonZeroRange(first, last, 1));
    EXPECT_EQ(first, 4095u);
    EXPECT_EQ(last, 0u);
}

TEST(Histogram, ProminencesOfPeaks) {
    NxHistogram source, target;
    ASSERT_TRUE(source.Create(8, 1));
    ASSERT_TRUE(target.Create(8, 1));
    // The peak of 5 stands 5 above its surroundings. The peak of 3 is cut off from the higher one
    // by a valley of 1, so its prominence is 3 - 1 = 2. Bins that are not peaks get 0.
    SetBins(source, {0, 5, 1, 3, 0});
    ASSERT_TRUE(NxHistogramTools::GetProminences(Tools(), &source, &target, 0));
    const std::vector<uint32_t> got = BinsOf(target);
    EXPECT_EQ(std::vector<uint32_t>(got.begin(), got.begin() + 5), (std::vector<uint32_t>{0, 5, 0, 2, 0}));
}

TEST(Histogram, MovingAverageAndPercentiles) {
    NxHistogram h, smoothed;
    ASSERT_TRUE(h.Create(8, 1));
    ASSERT_TRUE(smoothed.Create(8, 1));
    h.Fill(3);
    // A radius of 1 averages three bins. Bins 0 and 255 lack a neighbour on one side and are
    // written as 0, not as a partial average.
    ASSERT_TRUE(NxHistogramTools::MovingAverage(Tools(), &h, 1, &smoothed, 0));
    const std::vector<uint32_t> s = BinsOf(smoothed);
    EXPECT_EQ(s[0], 0u);
    EXPECT_EQ(s[1], 3u);
    EXPECT_EQ(s[254], 3u);
    EXPECT_EQ(s[255], 0u);
    int64_t bin = -1;
    // Percentile 0 of the range 10 to 20 is its first filled bin, 10.
    ASSERT_TRUE(h.GetPercentile(bin, 10, 20, 0.0, true, 0));
    EXPECT_EQ(bin, 10);
    EXPECT_FALSE(h.GetPercentile(bin, 10, 20, 101.0, true, 0));
    double mean = 1;
    NxHistogram empty;
    ASSERT_TRUE(empty.Create(8, 1));
    ASSERT_TRUE(empty.GetMean(0, 256, mean, 0));
    EXPECT_EQ(mean, 0.0);
}

TEST(Histogram, TextFileRoundTripAndAFileCutShort) {
    OrvaneTest::ScopedTempDir dir;
    NxHistogram h;
    ASSERT_TRUE(h.Create(8, 2));
    // The count is above the signed 32-bit maximum, so text parsing through int would not bring it
    // back.
    h.SetBin(7, 4000000000u, 1);
    ASSERT_TRUE(h.Save(dir.File("h.txt")));
    NxHistogram loaded;
    ASSERT_TRUE(loaded.Load(dir.File("h.txt")));
    EXPECT_TRUE(loaded.IsEqual(h));
    const std::string text = OrvaneTest::ReadFile(dir.File("h.txt"));
    OrvaneTest::WriteFile(dir.File("short.txt"), text.substr(0, text.size() / 2));
    EXPECT_FALSE(loaded.Load(dir.File("short.txt")));
    EXPECT_FALSE(loaded.IsValid());
}

TEST(Algorithm, SumSaturatesAndStretchSpreadsOverTheOutput) {
    NxImage a, out;
    Make(a, 2, 1, 1, 8, 100);
    Make(out, 2, 1, 1, 8);
    Algorithm_Sum sum(Tools());
    // Init adds nothing to the sum: three Adds of 100 give 300, which the 8-bit output caps at
    // 255.
    ASSERT_TRUE(sum.Init(&a));
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(sum.Add(&a));
    EXPECT_FLOAT_EQ(At<float>(sum.GetAccumulator(), 0, 0), 300.0f);
    ASSERT_TRUE(sum.GetResult(&out));
    EXPECT_TRUE(out.IsFilledWith(255));
    EXPECT_FALSE(sum.Run(&a, &a)) << "never in place";

    Algorithm_SumStretch stretch(Tools());
    NxImage b;
    Make(b, 2, 1, 1, 8, 0);
    // The sums are 0 and 300, and the stretch maps that span onto 0 to 255.
    At<uint8_t>(b, 1, 0) = 100;
    ASSERT_TRUE(stretch.Init(&b));
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(stretch.Add(&b));
    ASSERT_TRUE(stretch.GetResult(&out));
    EXPECT_EQ(At<uint8_t>(out, 0, 0), 0);
    EXPECT_EQ(At<uint8_t>(out, 1, 0), 255);
}

TEST(Algorithm, StretchOfAConstantSumWritesTheSum) {
    NxImage a, out;
    Make(a, 2, 2, 1, 8, 40);
    // The output starts at 7, so a GetResult that skipped a sum without spread would show. The
    // expected value is 40 + 40 = 80.
    Make(out, 2, 2, 1, 8, 7);
    Algorithm_SumStretch stretch(Tools());
    ASSERT_TRUE(stretch.Init(&a));
    ASSERT_TRUE(stretch.Add(&a));
    ASSERT_TRUE(stretch.Add(&a));
    ASSERT_TRUE(stretch.GetResult(&out));
    EXPECT_TRUE(out.IsFilledWith(80)) << "not left as it was";
    EXPECT_EQ(stretch.GetCount(), 0);
}

} // namespace
