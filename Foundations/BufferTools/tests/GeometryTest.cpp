#include "BufferTools/BufferToolsGeneric.h"
#include "TestPlane.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int32_t Cubic = 0, Linear = 1, Nearest = 2;

TEST(Resize, NearestPicksTheSampleUnderEachPosition) {
    BufferToolsGeneric t(false);
    const uint8_t src[3] = {10, 20, 30};
    uint8_t dst[5] = {};
    ASSERT_TRUE(t.Resize8u(src, dst, 3, 1, 5, 1, Nearest, 3, 5, 0, 255));
    EXPECT_EQ(std::vector<uint8_t>(dst, dst + 5), (std::vector<uint8_t>{10, 20, 20, 30, 30}));
}

TEST(Resize, LinearToOneColumnTakesTheFirstColumnAndNeverInterpolatesTheLastRow) {
    BufferToolsGeneric t(false);
    TestPlane<uint16_t> src(4, 3, 1);
    src.samples = {100, 1, 2, 3, 9, 200, 5, 6, 7, 9, 300, 8, 9, 10, 9};
    TestPlane<uint16_t> dst(1, 3);
    ASSERT_TRUE(t.Resize16u(src.data(), dst.data(), 4, 3, 1, 3, Linear, src.pitch, dst.pitch, 0, 65535));
    EXPECT_EQ(dst.samples, (std::vector<uint16_t>{100, 200, 300}));

    // 2 x 2 to 3 x 3: the middle is the average, the last row and column are copies.
    TestPlane<uint8_t> s(2, 2), d(3, 3);
    s.samples = {0, 100, 100, 200};
    ASSERT_TRUE(t.Resize8u(s.data(), d.data(), 2, 2, 3, 3, Linear, s.pitch, d.pitch, 0, 255));
    EXPECT_EQ(d.at(0, 0), 0);
    EXPECT_EQ(d.at(1, 0), 50);
    EXPECT_EQ(d.at(1, 1), 100);
    EXPECT_EQ(d.at(2, 0), 100) << "the last column is not interpolated";
    EXPECT_EQ(d.at(2, 2), 200);
}

TEST(Resize, CubicStaysInsideTheWindow) {
    BufferToolsGeneric t(false);
    TestPlane<uint8_t> src(13, 11, 3);
    src.Randomise(9, 0, 255);
    for (const auto& size : {std::pair<int32_t, int32_t>{29, 17}, {5, 4}, {13, 11}}) {
        TestPlane<uint8_t> dst(size.first, size.second, 1, 0);
        ASSERT_TRUE(t.Resize8u(src.data(), dst.data(), 13, 11, size.first, size.second, Cubic, src.pitch,
                               dst.pitch, 10, 200));
        for (int32_t y = 0; y < size.second; ++y)
            for (int32_t x = 0; x < size.first; ++x) {
                ASSERT_GE(dst.at(x, y), 10);
                ASSERT_LE(dst.at(x, y), 200);
            }
    }
    // A flat image stays flat: the weights add up to one.
    TestPlane<uint16_t> flat(6, 6, 0, 1234), out(9, 9);
    ASSERT_TRUE(t.Resize16u(flat.data(), out.data(), 6, 6, 9, 9, Cubic, flat.pitch, out.pitch, 0, 65535));
    for (uint16_t v : out.samples)
        ASSERT_NEAR(v, 1234, 1);
}

TEST(Resize, WindowBelowItsLowEndWritesTheImageAndFails) {
    BufferToolsGeneric t(false);
    const uint8_t src[2] = {10, 20};
    uint8_t dst[2] = {};
    EXPECT_FALSE(t.Resize8u(src, dst, 2, 1, 2, 1, Nearest, 2, 2, 50, 40));
    EXPECT_EQ(dst[1], 20);
    EXPECT_FALSE(t.Resize8u(src, dst, 2, 1, 2, 1, Linear, 2, 2, 50, 40));
    ASSERT_TRUE(t.Resize8u(src, dst, 2, 1, 2, 1, Nearest, 2, 2, 12, 15));
    EXPECT_EQ(dst[0], 12);
    EXPECT_EQ(dst[1], 15);
}

TEST(Resize, RefusesWhatItCannotComputeOrRead) {
    BufferToolsGeneric t(false);
    uint8_t s[4] = {}, d[4] = {};
    const struct {
        int32_t sw, sh, dw, dh, method;
    } refused[] = {
        {262144, 1, 2, 1, Cubic},  {1, 262144, 1, 2, Cubic}, {262144, 1, 2, 1, Linear},
        {65536, 1, 2, 1, Nearest}, {0, 1, 2, 1, Cubic},      {2, 0, 2, 1, Linear},
        {2, 1, 0, 1, Nearest},     {2, 1, 2, 1, 3},          {2, 1, 2, 1, -1},
    };
    for (const auto& c : refused)
        EXPECT_FALSE(t.Resize8u(s, d, c.sw, c.sh, c.dw, c.dh, c.method, 4, 4, 0, 255))
            << c.sw << "x" << c.sh << " to " << c.dw << "x" << c.dh << " method " << c.method;
    EXPECT_FALSE(t.Resize8u(s, s, 2, 1, 2, 1, Nearest, 4, 4, 0, 255)) << "in place";
}

TEST(Resize, OneSampleWideOrHighReadsNothingOutsideTheImage) {
    BufferToolsGeneric t(false);
    // Exactly sized sources: any read beyond them is caught by AddressSanitizer.
    for (int32_t method : {Cubic, Linear, Nearest})
        for (const auto& src : {std::pair<int32_t, int32_t>{1, 1}, {1, 5}, {5, 1}})
            for (const auto& dst : {std::pair<int32_t, int32_t>{1, 1}, {4, 3}, {7, 9}}) {
                std::vector<uint8_t> s(static_cast<size_t>(src.first * src.second), 77);
                std::vector<uint8_t> d(static_cast<size_t>(dst.first * dst.second), 0);
                ASSERT_TRUE(t.Resize8u(s.data(), d.data(), src.first, src.second, dst.first, dst.second,
                                       method, src.first, dst.first, 0, 255));
                for (uint8_t v : d)
                    ASSERT_NEAR(v, 77, 1) << "method " << method;
            }
}

TEST(MirrorBorder, ReflectsTheInnerStripsIntoTheFrame) {
    BufferToolsGeneric t(false);
    TestPlane<uint8_t> src(8, 6, 1), dst(8, 6, 1, 0);
    for (int32_t y = 0; y < 6; ++y)
        for (int32_t x = 0; x < 8; ++x)
            src.at(x, y) = static_cast<uint8_t>(10 * y + x);
    ASSERT_TRUE(t.MirrorBorder8u(src.data(), dst.data(), 8, 6, 2, 1, 1, 2, true, src.pitch, dst.pitch));
    EXPECT_EQ(dst.at(0, 2), src.at(3, 2));
    EXPECT_EQ(dst.at(1, 2), src.at(2, 2));
    EXPECT_EQ(dst.at(7, 3), src.at(6, 3));
    EXPECT_EQ(dst.at(4, 0), src.at(4, 1));
    EXPECT_EQ(dst.at(4, 4), src.at(4, 3)) << "bottom rows mirror the inner edge row";
    EXPECT_EQ(dst.at(4, 5), src.at(4, 2));
    EXPECT_EQ(dst.at(0, 0), src.at(3, 1)) << "corner reversed both ways";
    EXPECT_EQ(dst.at(3, 3), 0) << "the inner area is not written";

    ASSERT_TRUE(t.MirrorBorder8u(src.data(), dst.data(), 8, 6, 2, 1, 1, 2, false, src.pitch, dst.pitch));
    EXPECT_EQ(dst.at(0, 2), src.at(2, 2)) << "straight copy of the strip";
    EXPECT_EQ(dst.at(1, 2), src.at(3, 2));

    // W = L + R + max(L, R) - 1 leaves too little inside to reflect.
    EXPECT_FALSE(t.MirrorBorder8u(src.data(), dst.data(), 8, 6, 3, 3, 0, 0, true, src.pitch, dst.pitch));
    EXPECT_FALSE(t.MirrorBorder8u(src.data(), dst.data(), 8, 6, 0, 0, 2, 3, true, src.pitch, dst.pitch));
    EXPECT_TRUE(t.MirrorBorder8u(src.data(), dst.data(), 8, 6, -4, 0, 2, 0, true, src.pitch, dst.pitch));
}

TEST(Rotate, QuarterTurnsMoveTheCorners) {
    BufferToolsGeneric t(false);
    // 2 wide, 3 high.
    const uint16_t src[6] = {1, 2, 3, 4, 5, 6};
    uint16_t dst[6] = {};
    ASSERT_TRUE(t.Rotate16u(src, dst, 2, 3, 1, 4, 6));
    EXPECT_EQ(std::vector<uint16_t>(dst, dst + 6), (std::vector<uint16_t>{2, 4, 6, 1, 3, 5}));
    ASSERT_TRUE(t.Rotate16u(src, dst, 2, 3, 3, 4, 6));
    EXPECT_EQ(std::vector<uint16_t>(dst, dst + 6), (std::vector<uint16_t>{5, 3, 1, 6, 4, 2}));
    ASSERT_TRUE(t.Rotate16u(src, dst, 2, 3, 2, 4, 4));
    EXPECT_EQ(std::vector<uint16_t>(dst, dst + 6), (std::vector<uint16_t>{6, 5, 4, 3, 2, 1}));
    uint16_t same[6] = {1, 2, 3, 4, 5, 6};
    EXPECT_FALSE(t.Rotate16u(same, same, 2, 3, 1, 4, 4)) << "a quarter turn cannot run in place";
    EXPECT_FALSE(t.Rotate16u(src, dst, 2, 3, 4, 4, 4));
}

TEST(Mirror, InPlaceEqualsOutOfPlace) {
    BufferToolsGeneric t(false);
    for (const auto& size : {std::pair<int32_t, int32_t>{3, 3}, {5, 4}, {1, 1}, {4, 1}, {1, 5}})
        for (int32_t mode = 0; mode <= 3; ++mode) {
            TestPlane<uint8_t> src(size.first, size.second, 2), out(size.first, size.second, 2);
            src.Randomise(static_cast<unsigned>(mode + size.first), 0, 255);
            TestPlane<uint8_t> in = src;
            ASSERT_TRUE(
                t.Mirror8u(src.data(), out.data(), size.first, size.second, mode, src.pitch, out.pitch));
            ASSERT_TRUE(t.Mirror8u(in.data(), in.data(), size.first, size.second, mode, in.pitch, in.pitch));
            for (int32_t y = 0; y < size.second; ++y)
                for (int32_t x = 0; x < size.first; ++x) {
                    ASSERT_EQ(in.at(x, y), out.at(x, y)) << "mode " << mode;
                    const int32_t sx = mode & 1 ? size.first - 1 - x : x;
                    const int32_t sy = mode & 2 ? size.second - 1 - y : y;
                    ASSERT_EQ(out.at(x, y), src.at(sx, sy)) << "mode " << mode;
                }
        }
    uint8_t p = 0;
    EXPECT_FALSE(t.Mirror8u(&p, &p, 1, 1, 4, 1, 1));
    EXPECT_FALSE(t.Mirror8u(&p, &p, 0, 1, 1, 1, 1));
}

} // namespace
