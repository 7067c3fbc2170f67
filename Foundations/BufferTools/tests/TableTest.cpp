#include "BufferTools/BufferToolsGeneric.h"
#include "TestPlane.h"

#include <gtest/gtest.h>

#include <numeric>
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
