/*
 * Checks how BufferToolsGeneric copies and fills planes, both whole and as a frame along the
 * edges. The tests call it through the fixture and compare single samples, with row padding
 * included where it matters. Sources for the frame copies hold no 0, so a 0 in the output means a
 * sample that was not written.
 */
#include "BufferTools/BufferToolsGeneric.h"
#include "TestPlane.h"

#include <gtest/gtest.h>

namespace {

class Regions : public testing::Test {
protected:
    BufferToolsGeneric tools{false};
};

TEST_F(Regions, CopyAndSetLeaveRowPaddingAlone) {
    TestPlane<uint8_t> src(5, 4, 3);
    src.Randomise(1, 0, 255);
    TestPlane<uint8_t> dst(5, 4, 2, 0xEE);
    // The paddings of 3 and 2 samples put the rows 8 and 7 bytes apart, so a single block copy
    // would shift every row after the first.
    ASSERT_TRUE(tools.Copy8u(src.data(), dst.data(), 5, 4, src.pitch, dst.pitch));
    for (int32_t y = 0; y < 4; ++y) {
        for (int32_t x = 0; x < 5; ++x)
            EXPECT_EQ(dst.at(x, y), src.at(x, y));
        // Columns 5 and 6 are the padding of the output and must keep the fill value.
        EXPECT_EQ(dst.at(5, y), 0xEE);
        EXPECT_EQ(dst.at(6, y), 0xEE);
    }
    TestPlane<uint16_t> plane(3, 3, 1, 9);
    ASSERT_TRUE(tools.Set16u(plane.data(), 3, 3, 0xBEEF, plane.pitch));
    for (int32_t y = 0; y < 3; ++y) {
        EXPECT_EQ(plane.at(0, y), 0xBEEF);
        EXPECT_EQ(plane.at(2, y), 0xBEEF);
        EXPECT_EQ(plane.at(3, y), 9);
    }
    TestPlane<uint16_t> contiguous(4, 2);
    // Without padding the rows join into one run of 8 samples. 513 is 0x0201, whose two bytes
    // differ, so a fill by single bytes would be noticed.
    ASSERT_TRUE(tools.Set16u(contiguous.data(), 4, 2, 513, contiguous.pitch));
    EXPECT_EQ(contiguous.samples, std::vector<uint16_t>(8, 513));
}

TEST_F(Regions, CopyRefusesMissingPlanesAndSkipsTheSamePlane) {
    TestPlane<uint8_t> p(4, 4);
    EXPECT_FALSE(tools.Copy8u(nullptr, p.data(), 4, 4, 4, 4));
    EXPECT_FALSE(tools.Copy16u(reinterpret_cast<uint16_t*>(p.data()), nullptr, 2, 4, 4, 4));
    // Source and target being the same plane counts as success, unlike a missing plane.
    EXPECT_TRUE(tools.Copy8u(p.data(), p.data(), 4, 4, 4, 4));
    EXPECT_FALSE(tools.Set8u(nullptr, 4, 4, 1, 4));
}

TEST_F(Regions, BorderFrameCopiesOnlyTheFrame) {
    TestPlane<uint8_t> src(7, 6, 1);
    src.Randomise(2, 1, 255);
    TestPlane<uint8_t> dst(7, 6, 2);
    ASSERT_TRUE(tools.CopyBorder8u(src.data(), dst.data(), 7, 6, 1, 2, 2, 1, src.pitch, dst.pitch));
    for (int32_t y = 0; y < 6; ++y)
        for (int32_t x = 0; x < 7; ++x) {
            // The widths run left, right, top, bottom: 1, 2, 2, 1. The right part starts at 7 - 2
            // = 5 and the bottom part at 6 - 1 = 5.
            const bool frame = x < 1 || x >= 5 || y < 2 || y >= 5;
            EXPECT_EQ(dst.at(x, y), frame ? src.at(x, y) : 0) << x << "," << y;
        }
}

TEST_F(Regions, FrameThatMeetsItselfCopiesTheWholeRegion) {
    TestPlane<uint8_t> src(6, 4);
    src.Randomise(3, 1, 255);
    TestPlane<uint8_t> dst(6, 4);
    // Left 3 and right 3 add up to the width of 6, so no interior is left.
    ASSERT_TRUE(tools.CopyBorder8u(src.data(), dst.data(), 6, 4, 3, 3, 0, 0, src.pitch, dst.pitch));
    EXPECT_EQ(dst.samples, src.samples);
    // Widths beyond the region are clamped to it, never walked past.
    TestPlane<uint8_t> dst2(6, 4);
    // A top of 100 becomes the 4 rows there are, and a bottom of -5 counts as none.
    ASSERT_TRUE(tools.CopyBorder8u(src.data(), dst2.data(), 6, 4, 0, 0, 100, -5, src.pitch, dst2.pitch));
    EXPECT_EQ(dst2.samples, src.samples);
}

TEST_F(Regions, SixteenBitFramesCountInSamples) {
    TestPlane<uint16_t> src(5, 5);
    src.Randomise(4, 1, 65535);
    TestPlane<uint16_t> dst(5, 5);
    ASSERT_TRUE(tools.CopyBorder16u(src.data(), dst.data(), 5, 5, 2, 1, 1, 1, src.pitch, dst.pitch));
    TestPlane<uint16_t> filled(5, 5);
    ASSERT_TRUE(tools.SetBorder16u(filled.data(), 5, 5, 2, 1, 1, 1, 4242, filled.pitch));
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 0; x < 5; ++x) {
            // A left width of 2 means two samples, which are four bytes; read as bytes it would
            // cover only column 0.
            const bool frame = x < 2 || x >= 4 || y < 1 || y >= 4;
            EXPECT_EQ(dst.at(x, y), frame ? src.at(x, y) : 0) << x << "," << y;
            EXPECT_EQ(filled.at(x, y), frame ? 4242 : 0) << x << "," << y;
        }
    TestPlane<uint8_t> bytes(4, 4);
    ASSERT_TRUE(tools.SetBorder8u(bytes.data(), 4, 4, 1, 1, 1, 1, 7, bytes.pitch));
    EXPECT_EQ(bytes.at(0, 0), 7);
    EXPECT_EQ(bytes.at(1, 1), 0);
    EXPECT_EQ(bytes.at(3, 2), 7);
}

} // namespace
