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
    std::vector<int32_t> bins(16, 99);
    ASSERT_TRUE(tools.Histogram8u(src.data(), 4, 2, src.pitch, bins.data(), 16));
    EXPECT_EQ(bins[0], 1);
    EXPECT_EQ(bins[1], 2);
    EXPECT_EQ(bins[3], 1);
    EXPECT_EQ(bins[15], 1);
    EXPECT_EQ(std::accumulate(bins.begin(), bins.end(), 0), 5);

    TestPlane<uint16_t> wide(3, 1);
    wide.samples = {65535, 99, 100};
    std::vector<int32_t> bins16(100, -1);
    ASSERT_TRUE(tools.Histogram16u(wide.data(), 3, 1, wide.pitch, bins16.data(), 100));
    EXPECT_EQ(bins16[99], 1);
    EXPECT_EQ(std::accumulate(bins16.begin(), bins16.end(), 0), 1);
}

TEST_F(Tables, HistogramOfFullRangeCountsEveryPixel) {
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
        for (int32_t width = 0; width <= 70; width += 7)
            for (const bool inPlace : {false, true}) {
                TestPlane<T> src(width, 4, 3);
                // Rows 0 and 2 stay inside the table; rows 1 and 3 have a sample beyond it.
                src.Randomise(unsigned(width), 0, int32_t(std::min<uint32_t>(entries, 65536) - 1));
                for (int32_t y = 1; y < 4 && width > 0; y += 2)
                    src.at(width / 2, y) = std::numeric_limits<T>::max();
                TestPlane<T> expected = src;
                for (int32_t y = 0; y < 4; ++y)
                    for (int32_t x = 0; x < width; ++x)
                        expected.at(x, y) = table[std::min<uint32_t>(src.at(x, y), entries - 1)];
                TestPlane<T> dst(width, 4, 3, 9);
                TestPlane<T>& out = inPlace ? src : dst;
                if (!inPlace)
                    for (int32_t y = 0; y < 4; ++y)
                        for (int32_t x = width; x < width + 3; ++x)
                            expected.at(x, y) = 9;
                bool ok;
                if constexpr (sizeof(T) == 1)
                    ok = tools.ApplyLut8u(src.data(), out.data(), table.data(), int32_t(entries), width, 4,
                                          src.pitch, out.pitch);
                else
                    ok = tools.ApplyLut16u(src.data(), out.data(), table.data(), int32_t(entries), width, 4,
                                           src.pitch, out.pitch);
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

TEST_F(Tables, LookUpRefusesMissingOrEmptyTables) {
    TestPlane<uint8_t> p(2, 2);
    const uint8_t table[1] = {3};
    EXPECT_FALSE(tools.ApplyLut8u(p.data(), p.data(), nullptr, 256, 2, 2, 2, 2));
    EXPECT_FALSE(tools.ApplyLut8u(p.data(), p.data(), table, 0, 2, 2, 2, 2));
    EXPECT_FALSE(tools.ApplyLut8u(nullptr, p.data(), table, 1, 2, 2, 2, 2));
    EXPECT_TRUE(tools.ApplyLut8u(p.data(), p.data(), table, 1, 2, 2, 2, 2));
    EXPECT_EQ(p.samples, std::vector<uint8_t>(4, 3));
}

} // namespace
