/*
 * Checks the histogram medians, the median and mean resampling and the median filters of 16-bit
 * volumes against answers worked out by hand or by a slower, plainer computation. Most tests fill
 * a small source volume through a shared sample accessor, run one operation into a second volume
 * and compare samples or whole volumes. Random sources come from fixed seeds, so a failure
 * repeats. Progress callbacks record their calls and, in some tests, cancel the run to pin down
 * what the slices not reached contain. The filter's exchange network is also checked by itself, on
 * windows of zeros and ones.
 */
#include "Volume/CVolumeBuffer.h"
#include "Volume/MedianNetwork.h"
#include "Volume/MedianSortHistogram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <random>
#include <string>
#include <vector>

namespace {

// Returns the raw 16 bits of a sample whatever the volume's sign, so callers cast to int16_t where
// signed order or value matters. The row pitch counts bytes, hence the cast to uint16_t only after
// the row offset is added. Coordinates are not checked.
uint16_t& At(CVolumeBuffer& v, int x, int y, int z) {
    return reinterpret_cast<uint16_t*>(v.GetSlicePointer(z) + static_cast<size_t>(y) * v.rowPitch)[x];
}

// Draws 0 .. range - 1 for unsigned volumes and the same span shifted down by range / 2 for signed
// ones: a range of 4000 gives -2000 .. 1999. The range must not be 0, as it is the divisor.
void FillRandom(CVolumeBuffer& v, unsigned seed, int range) {
    std::mt19937 random(seed);
    for (int z = 0; z < v.depth; ++z)
        for (int y = 0; y < v.height; ++y)
            for (int x = 0; x < v.width; ++x)
                At(v, x, y, z) = static_cast<uint16_t>(static_cast<int>(random() % range) -
                                                       (v.IsSigned() ? range / 2 : 0));
}

TEST(MedianHistogram, MediansOfSmallSets) {
    // For an even count the plain median is the lower of the middle two, while the mean form
    // averages them and rounds down: 1, 2, 3, 4 gives 2 both ways, the second from (2 + 3) / 2; 1,
    // 2, 4, 4 gives (2 + 4) / 2 = 3.
    const struct {
        std::vector<unsigned> values;
        int n;
        bool mean;
        unsigned expected;
    } cases[] = {{{1, 1, 3, 7, 9}, 5, false, 3}, {{1, 2, 3, 4}, 4, false, 2}, {{1, 2, 3, 4}, 4, true, 2},
                 {{1, 2, 4, 4}, 4, true, 3},     {{7}, 1, false, 7},          {{7}, 1, true, 7},
                 {{9, 3, 3, 1}, 4, true, 3}};
    MedianSort::Histogram histogram(0xFFFF);
    for (const auto& c : cases) {
        // One histogram serves all cases, so a Reset that left counts behind would spoil the next
        // case's answer.
        histogram.Reset();
        for (unsigned v : c.values)
            histogram.Add(v);
        EXPECT_EQ(c.mean ? histogram.MedianMean(c.n) : histogram.Median(c.n), c.expected);
    }
    histogram.Reset();
    // An empty histogram answers 0 even when the caller claims three values.
    EXPECT_EQ(histogram.Median(3), 0u);
}

TEST(MedianHistogram, RemovedValuesLeaveAndSavedStateComesBack) {
    MedianSort::Histogram histogram(0xFFFF);
    for (unsigned v : {5u, 1u, 9u, 5u, 70000u})
        histogram.Add(v); // 70000 counts in the top bin
    // The state saved here is 1, 5, 5, 9, 65535. The removals below leave 9 and 65535, whose lower
    // middle is 9; after Restore the third of five is 5 again.
    histogram.Save();
    histogram.Remove(5);
    histogram.Remove(5);
    histogram.Remove(1);
    EXPECT_EQ(histogram.Median(2), 9u);
    histogram.Restore();
    EXPECT_EQ(histogram.Median(5), 5u);
    // Removing a value that was never added must leave the list as it is, which the dump below
    // confirms.
    histogram.Remove(42); // absent
    testing::internal::CaptureStdout();
    // The dump counts and prints distinct values, so the two fives make one entry: five samples,
    // four entries.
    EXPECT_EQ(histogram.DumpList(), 4);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "1 -> 5 -> 9 -> 65535 ->  NULL");
}

TEST(MedianResampling, SignedBlockGivesTheFlooredMeanOfTheMiddleTwo) {
    CVolumeBuffer source({2, 2, 2}, 2, 16, true);
    // Sorted, these are -3, -1, 0, 2, 5, 6, 7, 8; the middle two are 2 and 5, and their mean 3.5
    // becomes 3.
    const int16_t values[] = {8, -3, 6, 0, 5, 2, -1, 7};
    std::memcpy(source.GetData(), values, sizeof values);
    CVolumeBuffer out;
    out.MedianResample_2x2(source, 0.5, nullptr);
    ASSERT_EQ(out.width, 1);
    EXPECT_EQ(static_cast<int16_t>(At(out, 0, 0, 0)), 3);
    EXPECT_TRUE(out.IsSigned());
}

// The halving takes no histogram: every block of every row, in the vector part of a row and in its
// tail, signed and unsigned, with ties and with the extremes of both ranges, against the histogram's
// median mean of the same eight samples.
TEST(MedianResampling, TwoByTwoHalvingIsTheHistogramsMedianMeanOfEveryBlock) {
    // The small ranges force ties within a block. Odd sizes leave a last sample that belongs to no
    // block: 17 x 5 x 3 halves to 8 x 2 x 1.
    const struct {
        int width, height, depth;
        bool isSigned;
        int range; // 0: all 65536 values
    } cases[] = {{35, 6, 4, true, 0},   {35, 6, 4, false, 0}, {16, 4, 4, true, 5},
                 {17, 5, 3, false, 3},  {2, 2, 2, false, 0},  {64, 8, 6, true, 4096},
                 {47, 3, 5, false, 2}};
    MedianSort::Histogram histogram(0xFFFF);
    for (const auto& c : cases) {
        CVolumeBuffer source({c.width, c.height, c.depth}, 2, 16, c.isSigned);
        // The sign is not part of the seed, so the two cases 35 wide hold the same raw bits, once
        // read as signed and once as unsigned.
        std::mt19937 random(static_cast<unsigned>(c.width * 131 + c.range));
        for (int z = 0; z < c.depth; ++z)
            for (int y = 0; y < c.height; ++y)
                for (int x = 0; x < c.width; ++x) {
                    const unsigned draw = c.range == 0 ? random() % 65536 : random() % c.range;
                    // Every fifth sample at an extreme of the range.
                    const unsigned value = random() % 5 == 0 ? (random() % 2 ? 0u : 65535u) : draw;
                    At(source, x, y, z) = static_cast<uint16_t>(value);
                }
        CVolumeBuffer out;
        ASSERT_TRUE(out.MedianResample_2x2(source, 0.5, nullptr));
        ASSERT_EQ(out.width, c.width / 2);
        // Adding 32768 maps signed samples to bins 0 .. 65535 in their numeric order, and makes
        // the histogram's rounding down a true floor: -3 and 0 become 32765 and 32768, their mean
        // 32766, which is -2 after the shift back.
        const unsigned offset = c.isSigned ? 32768u : 0u;
        int wrong = 0;
        for (int z = 0; z < c.depth / 2; ++z)
            for (int y = 0; y < c.height / 2; ++y)
                for (int x = 0; x < c.width / 2; ++x) {
                    histogram.Reset();
                    // The three bits of d are the x, y and z offsets within the block: d = 5 reads
                    // the sample at x + 1, y, z + 1.
                    for (int d = 0; d < 8; ++d) {
                        const uint16_t raw = At(source, 2 * x + (d & 1), 2 * y + (d >> 1 & 1), 2 * z + (d >> 2));
                        histogram.Add(c.isSigned ? static_cast<unsigned>(static_cast<int16_t>(raw) + 32768) : raw);
                    }
                    // For negative results the unsigned subtraction wraps, and the cast keeps the
                    // low 16 bits: 32766 - 32768 ends as 0xFFFE, the pattern of -2.
                    const uint16_t expected = static_cast<uint16_t>(histogram.MedianMean(8) - offset);
                    // Every mismatch is counted but only the first five are printed, so a broken
                    // kernel does not flood the log.
                    if (At(out, x, y, z) != expected && ++wrong <= 5)
                        ADD_FAILURE() << c.width << " x " << c.height << " x " << c.depth
                                      << (c.isSigned ? " signed" : " unsigned") << " block " << x << "," << y
                                      << "," << z << ": " << At(out, x, y, z) << " instead of " << expected;
                }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(MedianResampling, TwoByTwoAcceptsFactorsThatTruncateToHalf) {
    CVolumeBuffer source({4, 4, 4}, 2, 16, false);
    CVolumeBuffer out;
    EXPECT_NO_THROW(out.MedianResample_2x2(source, 0.4, nullptr));
    // A factor of 0.4 still halves: the width is 2, not a size derived from 4 x 0.4.
    EXPECT_EQ(out.width, 2);
    CVolumeBuffer untouched;
    try {
        untouched.MedianResample_2x2(source, 0.3, nullptr);
        FAIL() << "no throw";
    } catch (const std::exception& error) {
        // Caught as the standard library's exceptions are, by the handlers that log their text.
        EXPECT_STREQ(error.what(), "CVolumeBuffer_MedianResample_2x2 factor!=0.5");
    }
    // The refusal comes before the output is given a size, so a caller that catches the exception
    // still holds its empty volume.
    EXPECT_EQ(untouched.width, 0);
}

TEST(MedianResampling, QuarterFactorTakesMediansOfFourCubedBoxes) {
    CVolumeBuffer source({8, 8, 8}, 2, 16, false);
    FillRandom(source, 3, 1000);
    CVolumeBuffer out;
    out.Resample(source, 0.25, nullptr);
    ASSERT_EQ(out.width, 2);
    ASSERT_EQ(out.depth, 2);
    std::vector<uint16_t> box;
    // Output sample (1, 0, 1) covers source x 4 .. 7, y 0 .. 3 and z 4 .. 7. Using a different box
    // index in y than in x and z exposes swapped axes.
    for (int z = 4; z < 8; ++z)
        for (int y = 0; y < 4; ++y)
            for (int x = 4; x < 8; ++x)
                box.push_back(At(source, x, y, z));
    std::sort(box.begin(), box.end());
    // The box holds 64 samples, so index 31 is the lower of the middle two; no mean is taken here.
    EXPECT_EQ(At(out, 1, 0, 1), box[31]);
}

TEST(MedianResampling, CancelInTheFirstProgressCallLeavesLaterSlicesZero) {
    CVolumeBuffer source({16, 16, 96}, 2, 16, false);
    FillRandom(source, 5, 500);
    for (int z = 0; z < 96; ++z)
        At(source, 0, 0, z) = 0; // keep every output box away from an all-zero answer by chance only
    CVolumeBuffer out;
    std::vector<int> calls;
    // The factor is just off one half, yet the 96 source slices still give 48 output slices, so
    // the last index reported is 47.
    out.MedianResample(source, 0.5 + 1e-9, [&](int index, int last, bool* cancel) {
        calls.push_back(index);
        EXPECT_EQ(last, 47);
        *cancel = true;
    });
    ASSERT_EQ(out.depth, 48);
    // After the cancel no further progress call may come, even for slices that were already being
    // worked on.
    EXPECT_EQ(calls, std::vector<int>{0});
    bool firstHasData = false;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            firstHasData = firstHasData || At(out, x, y, 0) != 0;
    EXPECT_TRUE(firstHasData);
    // The output keeps its full depth after a cancel, and the slices not delivered must read as
    // zeros rather than leftover memory.
    for (int z = 1; z < 48; ++z)
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                ASSERT_EQ(At(out, x, y, z), 0) << z;
}

TEST(MedianResampling, ProgressComesInSliceOrder) {
    CVolumeBuffer source({8, 8, 64}, 2, 16, false);
    CVolumeBuffer out;
    std::vector<int> calls;
    out.MedianResample_2x2(source, 0.5, [&](int index, int, bool*) { calls.push_back(index); });
    ASSERT_EQ(calls.size(), 32u);
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(calls[static_cast<size_t>(i)], i);
}

TEST(MeanDownsampling, OnlyHalvingIsDoneAndTheResultIsCentredInBricks) {
    CVolumeBuffer source({10, 10, 10}, 2, 16, false);
    // The first 2 x 2 x 2 block holds four nines (x = 0) and four eights, all others only fives,
    // so one output sample differs from the rest and shows where the result starts.
    for (int z = 0; z < 10; ++z)
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                At(source, x, y, z) = static_cast<uint16_t>(x < 2 && y < 2 && z < 2 ? 8 + (x == 0) : 5);
    CVolumeBuffer out;
    out.DownsampleMean(source, 3);
    EXPECT_EQ(out.width, 0);
    out.DownsampleMean(source, 2);
    // Ten samples halve to five, placed in a brick of 32 from (32 - 5) / 2 = 13 to 17. The samples
    // at 12 and 18 checked below lie just outside and stay 0.
    ASSERT_EQ(out.width, 32);
    ASSERT_EQ(out.depth, 32);
    EXPECT_EQ(At(out, 13, 13, 13), 8); // (4 x 9 + 4 x 8) / 8 = 8.5, shifted down
    EXPECT_EQ(At(out, 17, 17, 17), 5);
    EXPECT_EQ(At(out, 12, 13, 13), 0);
    EXPECT_EQ(At(out, 18, 17, 17), 0);
}

// The exact median of every (2r + 1)^3 window, the border copied.
CVolumeBuffer ReferenceMedian(CVolumeBuffer& source, int r) {
    // The copy supplies the border. Windows are read from the source alone, so medians already
    // written never enter a later window.
    CVolumeBuffer out(source);
    for (int z = r; z < source.depth - r; ++z)
        for (int y = r; y < source.height - r; ++y)
            for (int x = r; x < source.width - r; ++x) {
                std::vector<int> window;
                for (int dz = -r; dz <= r; ++dz)
                    for (int dy = -r; dy <= r; ++dy)
                        for (int dx = -r; dx <= r; ++dx) {
                            const uint16_t v = At(source, x + dx, y + dy, z + dz);
                            window.push_back(source.IsSigned() ? static_cast<int16_t>(v) : v);
                        }
                // The window size is odd, so there is one middle value: index 13 of 27 for radius
                // 1, index 62 of 125 for radius 2. A partial sort is enough to place it.
                std::nth_element(window.begin(), window.begin() + window.size() / 2, window.end());
                At(out, x, y, z) = static_cast<uint16_t>(window[window.size() / 2]);
            }
    return out;
}

TEST(MedianFilter, ChangesOnlyTheCentreOfAThreeCube) {
    CVolumeBuffer source({3, 3, 3}, 2, 16, false);
    FillRandom(source, 1, 100);
    // The other 26 samples are below 100, so the median is too, and the outlier must vanish from
    // the only sample with a whole window.
    At(source, 1, 1, 1) = 60000;
    CVolumeBuffer out;
    out.MedianFilter(source, 1);
    CVolumeBuffer expected = ReferenceMedian(source, 1);
    EXPECT_TRUE(out.IsEqual(expected, 0));
    EXPECT_NE(At(out, 1, 1, 1), 60000);
}

TEST(MedianFilter, MatchesTheExactMedianOnEverySliceForSignedAndUnsignedSamples) {
    const struct {
        bool isSigned;
        int radius;
        int range;
    } cases[] = {{false, 1, 40}, {true, 1, 4000}, {false, 2, 65536}, {true, 2, 30}};
    for (const auto& c : cases) {
        // Three different odd sizes make a mix-up of axes or strides show.
        CVolumeBuffer source({23, 19, 37}, 2, 16, c.isSigned);
        FillRandom(source, 11, c.range);
        CVolumeBuffer out;
        out.MedianFilter(source, c.radius);
        CVolumeBuffer expected = ReferenceMedian(source, c.radius);
        EXPECT_TRUE(out.IsEqual(expected, 0)) << c.isSigned << " r" << c.radius;

        // In place, the filter must still read unfiltered neighbours; the expected volume was
        // computed before the source is overwritten here.
        source.MedianFilter(c.radius);
        EXPECT_TRUE(source.IsEqual(expected, 0)) << "in place";
    }
}

// The exchange network puts the 14th smallest of 27 values on its output wire for every input whose
// three arrays are sorted along both axes. Exchanges commute with every monotone threshold, so the
// inputs of zeros and ones decide it: 20 sorted 3 x 3 arrays of them, 8000 windows. Exchanges whose
// result the flags drop leave the wire as it was, as in the filter.
TEST(MedianFilter, TheExchangeNetworkSelectsTheMedianOfEverySortedWindow) {
    std::vector<uint16_t> sorted;
    for (uint16_t bits = 0; bits < 512; ++bits) {
        bool ok = true;
        for (int k = 0; k < 3; ++k)
            for (int j = 0; j < 3; ++j) {
                const int v = (bits >> (3 * k + j)) & 1;
                // Bit 3k + j is the entry at row k, column j. A pattern is kept when no entry
                // exceeds its right or lower neighbour; the j == 2 and k == 2 tests skip
                // neighbours outside the array.
                ok = ok && (j == 2 || v <= ((bits >> (3 * k + j + 1)) & 1)) &&
                     (k == 2 || v <= ((bits >> (3 * (k + 1) + j)) & 1));
            }
        if (ok)
            sorted.push_back(bits);
    }
    ASSERT_EQ(sorted.size(), 20u);
    for (const uint16_t a : sorted)
        for (const uint16_t b : sorted)
            for (const uint16_t c : sorted) {
                int wires[MedianNetwork::Wires] = {};
                int ones = 0;
                const uint16_t arrays[3] = {a, b, c};
                for (int i = 0; i < 3; ++i)
                    for (int k = 0; k < 3; ++k)
                        for (int j = 0; j < 3; ++j) {
                            const int v = (arrays[i] >> (3 * k + j)) & 1;
                            wires[MedianNetwork::InputWire[i][k][j]] = v;
                            ones += v;
                        }
                // As the filter runs it: a value no later exchange reads is not written.
                for (const MedianNetwork::Exchange& e : MedianNetwork::Exchanges) {
                    // Both results are taken before either wire is written, as the first write
                    // would otherwise change the second comparison.
                    const int low = std::min(wires[e.low], wires[e.high]);
                    const int high = std::max(wires[e.low], wires[e.high]);
                    if (e.keepLow)
                        wires[e.low] = low;
                    if (e.keepHigh)
                        wires[e.high] = high;
                }
                // The 14th smallest of 27 is 1 exactly when at least 14 are ones: with 13 ones
                // there are 14 zeros, and the 14th is still 0.
                ASSERT_EQ(wires[MedianNetwork::OutputWire], ones >= 14 ? 1 : 0) << a << " " << b << " " << c;
            }
}

// Widths below, at and above one vector of medians per row (the vector form overlaps its last group),
// full-range and extreme samples of both signs; the destination's memory is kept when it fits, and
// taken anew, without the old samples, when it does not.
TEST(MedianFilter, RadiusOneMatchesTheExactMedianAtEveryWidthAndRange) {
    // Declared outside the loops so that each call meets the memory and size left by the previous
    // shape.
    CVolumeBuffer out;
    for (const bool isSigned : {false, true})
        for (const int width : {3, 9, 10, 11, 17, 40})
            for (const int height : {3, 6})
                for (const bool extremes : {false, true}) {
                    CVolumeBuffer source({width, height, 5}, 2, 16, isSigned);
                    FillRandom(source, unsigned(width * 10 + height), extremes ? 2 : 65536);
                    // A range of 2 gives 0 and 1, or -1 and 0 when signed; the lowest bit tells
                    // the two apart either way and picks the largest or smallest value of the
                    // type.
                    if (extremes)
                        for (int z = 0; z < 5; ++z)
                            for (int y = 0; y < height; ++y)
                                for (int x = 0; x < width; ++x)
                                    At(source, x, y, z) = At(source, x, y, z) & 1
                                                              ? (isSigned ? 0x7FFF : 0xFFFF)
                                                              : (isSigned ? 0x8000 : 0);
                    const CVolumeBuffer expected = ReferenceMedian(source, 1);
                    out.MedianFilter(source, 1);
                    EXPECT_TRUE(out.IsEqual(expected, 0)) << isSigned << " " << width << "x" << height;
                    EXPECT_EQ(out.IsSigned(), isSigned);
                    const unsigned char* memory = out.GetData();
                    out.MedianFilter(source, 1);
                    EXPECT_EQ(out.GetData(), memory) << "the same description keeps its memory";
                    EXPECT_TRUE(out.IsEqual(expected, 0));
                }
}

TEST(MedianFilter, SlicesAfterACancelAreCopiesOfTheSource) {
    CVolumeBuffer source({12, 7, 9}, 2, 16, false);
    FillRandom(source, 4, 65536);
    CVolumeBuffer expected = ReferenceMedian(source, 1);
    CVolumeBuffer out;
    std::vector<int> reported;
    out.MedianFilter(source, 1, [&](int index, int last, bool* cancel) {
        // Radius 1 leaves slices 1 .. 7 of the nine to compute, reported as indices 0 .. 6. Index
        // 2 therefore stands for slice 3, the last one filtered when the callback cancels there.
        EXPECT_EQ(last, 6);
        reported.push_back(index);
        *cancel = index == 2;
    });
    EXPECT_EQ(reported, (std::vector<int>{0, 1, 2}));
    for (int z = 0; z < 9; ++z)
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 12; ++x)
                ASSERT_EQ(At(out, x, y, z), z <= 3 ? At(expected, x, y, z) : At(source, x, y, z))
                    << x << "," << y << "," << z;
}

TEST(MedianFilter, DownsampleThreeTakesMediansAroundEverySecondSample) {
    CVolumeBuffer source({12, 12, 12}, 2, 16, false);
    FillRandom(source, 9, 1000);
    CVolumeBuffer out;
    out.MedianDownsample3(source);
    ASSERT_EQ(out.width, 6);
    CVolumeBuffer full = ReferenceMedian(source, 1);
    // Output sample (x, y, z) is the median around (2x, 2y, 2z), so 1 .. 4 compares with the full
    // filter at 2 .. 8. The outermost output samples are 0, unlike the full filter, which copies
    // its border.
    for (int z = 1; z <= 4; ++z)
        for (int y = 1; y <= 4; ++y)
            for (int x = 1; x <= 4; ++x)
                ASSERT_EQ(At(out, x, y, z), At(full, 2 * x, 2 * y, 2 * z));
    EXPECT_EQ(At(out, 0, 3, 3), 0);
    EXPECT_EQ(At(out, 5, 3, 3), 0);
}

} // namespace
