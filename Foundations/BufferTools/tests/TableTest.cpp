/*
 * Checks the histogram and look-up-table calls of BufferToolsGeneric on 8-bit and 16-bit samples.
 * The first tests use small planes whose results can be worked out by hand; the wider ones go
 * through two templates that build a random table and plane, compute the expected plane with a
 * plain scalar loop and compare whole sample vectors, padding included. A sample past the end of a
 * look-up table must read the last entry, whereas a histogram leaves out a sample that has no bin.
 * The random data comes from fixed seeds, so a failing case fails again on the next run.
 */
#include "BufferTools/BufferToolsGeneric.h"
#include "TestPlane.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <numeric>
#include <random>
#include <vector>

namespace {

// Tables live in exactly sized blocks: a sample that indexes past one shows up under AddressSanitizer.
class Tables : public testing::Test {
protected:
    BufferToolsGeneric tools{false};
};

TEST_F(Tables, HistogramCountsOnlySamplesThatHaveABin) {
    TestPlane<uint8_t> src(4, 2);
    src.samples = {0, 1, 1, 15, 16, 200, 255, 3};
    // The bins start at 99 and not at 0, so the exact counts below also show that the call clears
    // them before counting. Of the eight samples 16, 200 and 255 have no bin, which leaves a total
    // of 5.
    std::vector<int32_t> bins(16, 99);
    ASSERT_TRUE(tools.Histogram8u(src.data(), 4, 2, src.pitch, bins.data(), 16));
    EXPECT_EQ(bins[0], 1);
    EXPECT_EQ(bins[1], 2);
    EXPECT_EQ(bins[3], 1);
    EXPECT_EQ(bins[15], 1);
    EXPECT_EQ(std::accumulate(bins.begin(), bins.end(), 0), 5);

    TestPlane<uint16_t> wide(3, 1);
    // With 100 bins the last index is 99, so 100 is the first value to be left out.
    wide.samples = {65535, 99, 100};
    std::vector<int32_t> bins16(100, -1);
    ASSERT_TRUE(tools.Histogram16u(wide.data(), 3, 1, wide.pitch, bins16.data(), 100));
    EXPECT_EQ(bins16[99], 1);
    EXPECT_EQ(std::accumulate(bins16.begin(), bins16.end(), 0), 1);
}

TEST_F(Tables, HistogramOfFullRangeCountsEveryPixel) {
    // Five padding samples per row: a count that walked the pitch instead of the width would total
    // 305 * 7 = 2135, not 2100.
    TestPlane<uint8_t> src(300, 7, 5);
    src.Randomise(1, 0, 255);
    std::vector<int32_t> bins(256);
    ASSERT_TRUE(tools.Histogram8u(src.data(), 300, 7, src.pitch, bins.data(), 256));
    EXPECT_EQ(std::accumulate(bins.begin(), bins.end(), 0), 2100);
    EXPECT_EQ(bins[src.at(17, 3)] > 0, true);
    EXPECT_FALSE(tools.Histogram8u(nullptr, 300, 7, src.pitch, bins.data(), 256));
    EXPECT_FALSE(tools.Histogram8u(src.data(), 300, 7, src.pitch, nullptr, 256));
}

TEST_F(Tables, LookUpMapsEverySampleAndClampsToTheLastEntry) {
    TestPlane<uint8_t> src(5, 2, 1);
    // Six values per row, the sixth being padding: row 0 is 0, 5, 15, 16, 255 and row 1 is 1, 2,
    // 3, 200, 254. With 16 entries everything from 15 up gives table[15] = 115. dst has no
    // padding, so the two pitches differ (6 and 5).
    src.samples = {0, 5, 15, 16, 255, 0, 1, 2, 3, 200, 254, 0};
    std::vector<uint8_t> table(16);
    for (size_t i = 0; i < table.size(); ++i)
        table[i] = static_cast<uint8_t>(100 + i);
    TestPlane<uint8_t> dst(5, 2);
    ASSERT_TRUE(tools.ApplyLut8u(src.data(), dst.data(), table.data(), 16, 5, 2, src.pitch, dst.pitch));
    EXPECT_EQ(dst.samples, (std::vector<uint8_t>{100, 105, 115, 115, 115, 101, 102, 103, 115, 115}));

    std::vector<uint8_t> inverse(256);
    for (int i = 0; i < 256; ++i)
        inverse[i] = static_cast<uint8_t>(255 - i);
    ASSERT_TRUE(tools.ApplyLut8u(src.data(), dst.data(), inverse.data(), 256, 5, 2, src.pitch, dst.pitch));
    EXPECT_EQ(dst.at(4, 0), 0);
    EXPECT_EQ(dst.at(4, 1), 1);
}

TEST_F(Tables, SixteenBitLookUpStaysInsideItsTable) {
    TestPlane<uint16_t> src(4, 1);
    // Both sides of the table's end: 999 is the last index and holds 7 + 999 = 1006; 1000 and
    // 65535 must give that same entry.
    src.samples = {0, 999, 1000, 65535};
    std::vector<uint16_t> table(1000);
    std::iota(table.begin(), table.end(), uint16_t(7));
    TestPlane<uint16_t> dst(4, 1);
    ASSERT_TRUE(tools.ApplyLut16u(src.data(), dst.data(), table.data(), 1000, 4, 1, src.pitch, dst.pitch));
    EXPECT_EQ(dst.samples, (std::vector<uint16_t>{7, 1006, 1006, 1006}));

    // In place works too: every sample reads its own position only.
    std::vector<uint16_t> full(65536);
    for (size_t i = 0; i < full.size(); ++i)
        full[i] = static_cast<uint16_t>(65535 - i);
    ASSERT_TRUE(tools.ApplyLut16u(src.data(), src.data(), full.data(), 65536, 4, 1, src.pitch, src.pitch));
    EXPECT_EQ(src.samples, (std::vector<uint16_t>{65535, 64536, 64535, 0}));
}

// Rows of every width around the vector blocks, in place and not, with short tables that some rows
// overrun: each sample must read table[min(sample, last)].
template <class T>
void ExpectEntryOfEverySample(BufferTools& tools, const std::vector<uint32_t>& entryCounts) {
    std::mt19937 random(5);
    for (const uint32_t entries : entryCounts) {
        std::vector<T> table(entries);
        for (T& v : table)
            v = static_cast<T>(random());
        // Width 0 is included: the call must still return true and leave the padding alone.
        for (int32_t width = 0; width <= 70; width += 7)
            for (const bool inPlace : {false, true}) {
                TestPlane<T> src(width, 4, 3);
                // Rows 0 and 2 stay inside the table; rows 1 and 3 have a sample beyond it.
                src.Randomise(unsigned(width), 0, int32_t(std::min<uint32_t>(entries, 65536) - 1));
                // At width 0 column 0 would already be padding, hence the guard. With 256 or 65536
                // entries the largest T is itself the last index, so those tables are not overrun.
                for (int32_t y = 1; y < 4 && width > 0; y += 2)
                    src.at(width / 2, y) = std::numeric_limits<T>::max();
                // Taken before the call, because in place the call overwrites the samples the
                // expected values come from. The copy also carries src's zero padding, which the
                // in-place comparison needs.
                TestPlane<T> expected = src;
                for (int32_t y = 0; y < 4; ++y)
                    for (int32_t x = 0; x < width; ++x)
                        expected.at(x, y) = table[std::min<uint32_t>(src.at(x, y), entries - 1)];
                TestPlane<T> dst(width, 4, 3, 9);
                TestPlane<T>& out = inPlace ? src : dst;
                // Out of place the padding belongs to dst, which was filled with 9; expecting 9
                // there makes a write past the row's width fail the comparison.
                if (!inPlace)
                    for (int32_t y = 0; y < 4; ++y)
                        for (int32_t x = width; x < width + 3; ++x)
                            expected.at(x, y) = 9;
                bool ok;
                // Only the branch that fits T is compiled; the other would pass pointers of the
                // wrong sample type.
                if constexpr (sizeof(T) == 1)
                    ok = tools.ApplyLut8u(src.data(), out.data(), table.data(), int32_t(entries), width, 4,
                                          src.pitch, out.pitch);
                else
                    ok = tools.ApplyLut16u(src.data(), out.data(), table.data(), int32_t(entries), width, 4,
                                           src.pitch, out.pitch);
                // A failed ASSERT leaves this helper only; the calling test goes on with its next
                // statement.
                ASSERT_TRUE(ok);
                EXPECT_EQ(out.samples, expected.samples)
                    << entries << " entries, width " << width << (inPlace ? " in place" : "");
            }
    }
}

TEST_F(Tables, WideRowsReadTheEntryOfEverySampleAndTheLastEntryBeyondTheTable) {
    ExpectEntryOfEverySample<uint8_t>(tools, {1, 16, 200, 256});
    ExpectEntryOfEverySample<uint16_t>(tools, {1, 4096, 60000, 65536});
}

// A windowing table: the first entry up to `lowEnd`, the last from `highStart` on, other values
// between. Rows are runs of samples in the low part, in the high part, beyond the table and anywhere,
// with lengths around the vector blocks and values at and next to the bounds, so that whole blocks, rows and
// their ends fall in the flat parts or straddle them; planes of more samples than the sample range have the
// table extended behind the scenes. Each sample must read table[min(sample, last)].
struct WindowCase {
    uint32_t entries, lowEnd, highStart;
    int32_t width, height;
};

template <class T> void ExpectWindowedPlane(BufferTools& tools, const WindowCase& c, bool inPlace) {
    std::mt19937 random(c.entries + c.lowEnd + unsigned(c.width));
    const uint32_t last = c.entries - 1, top = std::numeric_limits<T>::max();
    std::vector<T> table(c.entries);
    // Both bounds are inclusive and lowEnd is tested first, so {256, 255, 255} is 11 throughout
    // and {256, 0, 255} is fixed only at its two outermost entries.
    for (uint32_t i = 0; i < c.entries; ++i)
        table[i] = i <= c.lowEnd ? T(11) : i >= c.highStart ? T(200) : static_cast<T>(random());
    const auto pickIn = [&](uint32_t low, uint32_t high) {
        // Values at the bounds of each part half of the time.
        const uint32_t r = random();
        // Bits 0 and 1 choose between a bound and a spread value; r / 4 drops them, so they do not
        // influence the spread value.
        return (r & 1) ? ((r & 2) ? low : high) : low + r / 4 % (high - low + 1);
    };
    TestPlane<T> src(c.width, c.height, 5);
    for (int32_t y = 0; y < c.height; ++y)
        for (int32_t x = 0; x < c.width;) {
            // A run of 0 samples is possible: it places nothing and the loop draws again.
            const int32_t run = int32_t(random() % 4 == 0 ? random() % 3 : 8 + random() % 40);
            const uint32_t kind = random() % 4;
            for (int32_t i = 0; i < run && x < c.width; ++i, ++x) {
                // The low and high runs reach one past their part, where the table changes.
                const uint32_t v = kind == 0 ? pickIn(0, std::min(c.lowEnd + 1, top))
                                   : kind == 1
                                       ? pickIn(c.highStart > 0 ? std::min(c.highStart - 1, top) : 0, top)
                                   : kind == 2 && last < top ? pickIn(last + 1, top)
                                                             : pickIn(0, top);
                src.at(x, y) = static_cast<T>(v);
            }
        }
    TestPlane<T> expected = src;
    for (int32_t y = 0; y < c.height; ++y)
        for (int32_t x = 0; x < c.width; ++x)
            expected.at(x, y) = table[std::min<uint32_t>(src.at(x, y), last)];
    TestPlane<T> dst(c.width, c.height, 5, 9);
    TestPlane<T>& out = inPlace ? src : dst;
    if (!inPlace)
        for (int32_t y = 0; y < c.height; ++y)
            for (int32_t x = c.width; x < c.width + 5; ++x)
                expected.at(x, y) = 9;
    bool ok;
    if constexpr (sizeof(T) == 1)
        ok = tools.ApplyLut8u(src.data(), out.data(), table.data(), int32_t(c.entries), c.width, c.height,
                              src.pitch, out.pitch);
    else
        ok = tools.ApplyLut16u(src.data(), out.data(), table.data(), int32_t(c.entries), c.width, c.height,
                               src.pitch, out.pitch);
    ASSERT_TRUE(ok);
    EXPECT_EQ(out.samples, expected.samples)
        << c.entries << " entries, flat to " << c.lowEnd << " and from " << c.highStart << ", " << c.width
        << " x " << c.height << (inPlace ? " in place" : "");
}

TEST_F(Tables, WindowTablesGiveEveryEntryWhereRowsRunInAndOutOfTheirFlatParts) {
    const WindowCase bytes[] = {
        {256, 60, 180, 77, 5},  {256, 0, 255, 64, 6}, {200, 30, 120, 333, 4}, {120, 20, 100, 48, 9},
        {256, 255, 255, 40, 3}, {1, 0, 0, 35, 3},     {16, 3, 12, 31, 16},
    };
    // 301 x 220 = 66220 samples is just over the 65536 values of a 16-bit sample, and 77 x 5 = 385
    // is far below, so the table {4096, 600, 2600} is tried on both sides of that limit. For bytes
    // the limit is 256 samples.
    const WindowCase words[] = {
        {4096, 600, 2600, 77, 5},      {4096, 600, 2600, 301, 220}, {65536, 9000, 40000, 300, 220},
        {60000, 100, 59000, 256, 257}, {4096, 4095, 4095, 64, 3},   {65536, 0, 65535, 33, 4},
        {1000, 10, 20, 48, 3},         {1, 0, 0, 290, 230},
    };
    for (const bool inPlace : {false, true}) {
        for (const WindowCase& c : bytes)
            ExpectWindowedPlane<uint8_t>(tools, c, inPlace);
        for (const WindowCase& c : words)
            ExpectWindowedPlane<uint16_t>(tools, c, inPlace);
    }
}

TEST_F(Tables, LookUpRefusesMissingOrEmptyTables) {
    TestPlane<uint8_t> p(2, 2);
    const uint8_t table[1] = {3};
    // One argument is bad in each refused call: no table, no entries, no source. The last call has
    // all three and turns the four zero samples into 3.
    EXPECT_FALSE(tools.ApplyLut8u(p.data(), p.data(), nullptr, 256, 2, 2, 2, 2));
    EXPECT_FALSE(tools.ApplyLut8u(p.data(), p.data(), table, 0, 2, 2, 2, 2));
    EXPECT_FALSE(tools.ApplyLut8u(nullptr, p.data(), table, 1, 2, 2, 2, 2));
    EXPECT_TRUE(tools.ApplyLut8u(p.data(), p.data(), table, 1, 2, 2, 2, 2));
    EXPECT_EQ(p.samples, std::vector<uint8_t>(4, 3));
}

} // namespace
