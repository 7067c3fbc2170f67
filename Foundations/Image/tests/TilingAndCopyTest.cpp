/*
 * Checks the tools that work on whole buffers: splitting into blocks, median filtering, copying,
 * plane arithmetic and float conversion. Make prepares the images and At reads or writes single
 * samples, while Tools() supplies the first argument the buffer functions take. A refused call
 * answers false, and several tests plant a value beforehand to see what a call left alone.
 */
#include "ImageToolsTestBuffers.h"

#include "Image/BufferToolsBlocks.h"
#include "Image/MedianFilterBuffer1D.h"
#include "Image/NxCopyBuffer.h"
#include "Image/NxPlaneOperations.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ImageToolsTest;

namespace {

// The tests ask how Split divided the image and do not run the work, so processing a block has
// nothing to do.
class CountingBlocks : public NxBlocks2D {
protected:
    bool ProcessBlock(const NxBuffer2D&, const NxBuffer2D&, int) override { return true; }
};

TEST(Tiling, SplitsTenByTenIntoThreeColumnsAndTwoRowsWithANarrowLastColumn) {
    NxImage s, d;
    Make(s, 10, 10, 1, 8);
    Make(d, 10, 10, 1, 8);
    CountingBlocks blocks;
    ASSERT_TRUE(blocks.Split(s, d, 3, 2, 0, 0));
    ASSERT_EQ(blocks.GetBlockCount(), 6);
    // Blocks are numbered row by row. Three columns over 10 pixels come out as 4, 4 and 2, two
    // rows as 5 and 5.
    const int widths[] = {4, 4, 2, 4, 4, 2};
    for (int i = 0; i < 6; ++i) {
        NxBuffer2D bs, bd;
        ASSERT_TRUE(blocks.GetBlock(i, bs, bd));
        EXPECT_EQ(bs.width, widths[i]) << i;
        EXPECT_EQ(bs.height, 5) << i;
        // Both images have the same geometry and pitch, so equal byte offsets mean the same pixel
        // position.
        EXPECT_EQ(bs.GetPlane(0) - s.GetPlane(0), bd.GetPlane(0) - d.GetPlane(0)) << "matching places";
    }
}

TEST(Tiling, FallsBackToOneWholeBlock) {
    NxImage s, d, narrow, narrowDst;
    Make(s, 10, 10, 1, 8);
    Make(d, 10, 10, 1, 8);
    Make(narrow, 2, 4, 1, 8);
    Make(narrowDst, 2, 4, 1, 8);
    struct Case {
        const char* what;
        const NxBuffer2D* source;
        const NxBuffer2D* destination;
        // With overlap in place, a block could read neighbouring pixels that another block has
        // already overwritten. The last case asks for 4 columns from an image 2 pixels wide.
        int columns, rows, overlap;
    } cases[] = {
        {"overlap in place", &s, &s, 2, 2, 2},
        {"no columns", &s, &d, 0, 3, 0},
        {"columns clipped away", &narrow, &narrowDst, 4, 1, 0},
    };
    for (const Case& c : cases) {
        CountingBlocks blocks;
        // Split still succeeds in these cases, so a caller gets one block covering the whole image
        // instead of an error.
        ASSERT_TRUE(blocks.Split(*c.source, *c.destination, c.columns, c.rows, c.overlap, c.overlap)) << c.what;
        ASSERT_EQ(blocks.GetBlockCount(), 1) << c.what;
        NxBuffer2D bs, bd;
        blocks.GetBlock(0, bs, bd);
        EXPECT_EQ(bs.width, c.source->width) << c.what;
        EXPECT_EQ(bs.height, c.source->height) << c.what;
    }
}

TEST(MedianFilter, SmoothsInsideAndKeepsTheEdges) {
    struct Case {
        std::vector<uint8_t> in;
        uint32_t window;
        std::vector<uint8_t> out;
    } cases[] = {
        {{5, 1, 9, 3, 7}, 3, {5, 5, 3, 7, 7}},
        {{5, 1, 9, 3, 7}, 5, {5, 1, 5, 3, 7}},
        {{5, 1, 9, 3, 7}, 7, {5, 1, 9, 3, 7}},   // wider than the data
        {{5, 1, 9, 3, 7}, 13, {5, 1, 9, 3, 7}},  // half wider than the data
        {{9, 8, 7, 6, 5, 4, 3, 2, 1}, 7, {9, 8, 7, 6, 5, 4, 3, 2, 1}},
        {{1, 9, 1, 9, 1, 9, 1, 9, 1}, 7, {1, 9, 1, 1, 9, 1, 1, 9, 1}},
    };
    for (const Case& c : cases) {
        // The filter works in place on this memory, so the const case is copied first.
        std::vector<uint8_t> data = c.in;
        MedianFilterBuffer1D filter(data.data(), static_cast<uint32_t>(data.size()), 1, c.window);
        ASSERT_TRUE(filter.Init());
        ASSERT_TRUE(filter.Apply());
        EXPECT_EQ(data, c.out) << "window " << c.window;
    }
    uint16_t wide[5] = {500, 100, 900, 300, 700};
    // The third argument is the sample size in bytes, the fourth the window. The medians are 500
    // of 500, 100, 900 and 300 of 100, 900, 300.
    MedianFilterBuffer1D filter16(wide, 5, 2, 3);
    ASSERT_TRUE(filter16.Init() && filter16.Apply());
    EXPECT_EQ(wide[1], 500);
    EXPECT_EQ(wide[2], 300);
}

TEST(MedianFilter, RefusesAnEvenWindowAndApplyBeforeInit) {
    uint8_t data[5] = {1, 2, 3, 4, 5};
    // An even window has no middle sample, so Init refuses it.
    MedianFilterBuffer1D even(data, 5, 1, 4);
    EXPECT_FALSE(even.Init());
    MedianFilterBuffer1D notReady(data, 5, 1, 3);
    // Apply needs a successful Init first. The early call does no harm to the Init that follows,
    // but Init succeeds just once per object.
    EXPECT_FALSE(notReady.Apply());
    ASSERT_TRUE(notReady.Init());
    EXPECT_FALSE(notReady.Init()) << "a second Init";
}

TEST(CopyBuffer, RepeatsAGreySourceIntoEveryChannelOnlyWhenAsked) {
    NxImage grey, colour;
    Make(grey, 4, 3, 1, 8, 77);
    // One column wider than the source and filled with 1, so pixels and channels the copy skips
    // can be told apart from the 77 it writes.
    Make(colour, 5, 3, 3, 8, 1);
    ASSERT_TRUE(CopyBuffer(Tools(), &grey, &colour, false));
    EXPECT_EQ(At<uint8_t>(colour, 3, 2, 0), 77);
    EXPECT_EQ(At<uint8_t>(colour, 3, 2, 1), 1) << "only channel 0 without allChannels";
    EXPECT_EQ(At<uint8_t>(colour, 4, 2, 0), 1) << "outside the source stays";
    ASSERT_TRUE(CopyBuffer(Tools(), &grey, &colour, true));
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(At<uint8_t>(colour, 0, 0, c), 77) << c;
}

TEST(CopyBuffer, RefusesWhatDoesNotFit) {
    NxImage a, narrow, deep, wide32;
    Make(a, 4, 4, 1, 8, 3);
    Make(narrow, 3, 4, 1, 8);
    Make(deep, 4, 4, 1, 12);
    Make(wide32, 4, 4, 1, 32);
    // Copying a buffer onto itself counts as success. A narrower target, other significant bits or
    // 32-bit storage is refused, the last even when both buffers match.
    EXPECT_TRUE(CopyBuffer(Tools(), &a, &a));
    EXPECT_FALSE(CopyBuffer(Tools(), &a, &narrow));
    EXPECT_FALSE(CopyBuffer(Tools(), &a, &deep));
    NxImage other32;
    Make(other32, 4, 4, 1, 32);
    EXPECT_FALSE(CopyBuffer(Tools(), &wide32, &other32)) << "32-bit storage";
}

TEST(PlaneOperations, SetBufferTakesValuesInTurnAndClampsThem) {
    NxImage image;
    Make(image, 3, 2, 3, 8);
    const int values[] = {10, 20};
    ASSERT_TRUE(SetBuffer(Tools(), &image, values, 2, 0));
    EXPECT_EQ(At<uint8_t>(image, 2, 1, 0), 10);
    EXPECT_EQ(At<uint8_t>(image, 2, 1, 1), 20);
    // Two values serve three channels, so the third starts again with 10.
    EXPECT_EQ(At<uint8_t>(image, 2, 1, 2), 10);
    // The last argument is a right shift applied before the clamp: 300 becomes 255 without it, and
    // 300 >> 1 = 150 with a shift of 1.
    ASSERT_TRUE(SetBuffer(Tools(), &image, 300, 0));
    EXPECT_TRUE(image.IsFilledWith(255));
    ASSERT_TRUE(SetBuffer(Tools(), &image, 300, 1));
    EXPECT_TRUE(image.IsFilledWith(150));
}

TEST(PlaneOperations, DivisionByZeroFailsWithoutTouchingTheDestination) {
    NxImage a, b;
    Make(a, 4, 4, 1, 32);
    Make(b, 4, 4, 1, 32);
    At<float>(a, 0, 0) = 6.0f;
    // The 42 is there to prove that the refusal came before any write.
    At<float>(b, 0, 0) = 42.0f;
    EXPECT_FALSE(DivC32fBuffer(Tools(), &a, &b, 0.0f));
    EXPECT_EQ(At<float>(b, 0, 0), 42.0f);
    ASSERT_TRUE(DivC32fBuffer(Tools(), &a, &b, 2.0f));
    EXPECT_FLOAT_EQ(At<float>(b, 0, 0), 3.0f);
}

TEST(PlaneOperations, WeightedSumAddsAHalfOnlyFromShiftTwo) {
    NxImage a, b, d;
    Make(a, 2, 2, 1, 8, 3);
    Make(b, 2, 2, 1, 8, 4);
    Make(d, 2, 2, 1, 8);
    ASSERT_TRUE(WeightedSumBuffer(Tools(), &a, &b, &d, 1, 1, 1));
    // (3 + 4) >> 1 = 3, with the half cut off.
    EXPECT_TRUE(d.IsFilledWith(3));
    ASSERT_TRUE(WeightedSumBuffer(Tools(), &a, &b, &d, 2, 2, 2));
    // The sum is 2 * 3 + 2 * 4 = 14. Adding 2, half of 4, gives 16 >> 2 = 4; without it the result
    // would be 3.
    EXPECT_TRUE(d.IsFilledWith(4));
}

TEST(PlaneOperations, MinMaxOfAFloatBufferSpansAllChannels) {
    NxImage f;
    Make(f, 3, 3, 3, 32);
    // The two extremes lie in different channels, so a search through one channel would miss at
    // least one of them.
    At<float>(f, 1, 1, 1) = -5.0f;
    At<float>(f, 2, 0, 2) = 9.5f;
    float lo = 0, hi = 0;
    ASSERT_TRUE(MinMax32fBuffer(Tools(), &f, &lo, &hi));
    EXPECT_EQ(lo, -5.0f);
    EXPECT_EQ(hi, 9.5f);
}

TEST(PlaneOperations, ABufferOf31BitsIsRefused) {
    NxImage odd, other;
    // 31 bits are stored in 32, the same size as a float sample, so a check of the storage size
    // alone would let this buffer through.
    Make(odd, 2, 2, 1, 31);
    Make(other, 2, 2, 1, 31);
    EXPECT_FALSE(SetBuffer(Tools(), &odd, 1, 0));
    EXPECT_FALSE(AddC32fBuffer(Tools(), &odd, &other, 1.0f));
    int v = 0;
    EXPECT_FALSE(MinPlane(Tools(), &odd, &v, 0));
}

TEST(FloatConversion, ClampsIntoTheSignificantBits) {
    NxImage f, d;
    Make(f, 2, 1, 1, 32);
    Make(d, 2, 1, 1, 12);
    At<float>(f, 0, 0) = 4500.0f;
    At<float>(f, 1, 0) = -3.0f;
    ASSERT_TRUE(ConvertFrom32fBuffer(Tools(), &f, &d, true));
    // The limit comes from the 12 significant bits, not from the 16 bits of storage, which could
    // hold 4500. Negative values stop at 0.
    EXPECT_EQ(At<uint16_t>(d, 0, 0), 4095);
    EXPECT_EQ(At<uint16_t>(d, 1, 0), 0);
    EXPECT_FALSE(ConvertTo32fBuffer(Tools(), &f, &f));
}

} // namespace
