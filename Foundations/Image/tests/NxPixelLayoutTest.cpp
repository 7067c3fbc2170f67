/*
 * Covers the conversions between planar buffers and packed bytes: planes to RGB triplets or grey
 * bytes, and back. The expected values come from one rule, a shift by the difference between the
 * sample's bits and 8. Strides and pitches are in bytes throughout, and padding at a row's end
 * must stay untouched. The last test drives the row templates underneath directly and compares a
 * whole row with single-pixel calls.
 */
#include "Image/NxPixelLayout.h"
#include "Image/NxImage.h"
#include "Image/NxInterlacers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// The pitch counts bytes, so x is doubled while the row offset is not. Copying through memcpy
// avoids reading or writing a byte plane through a 16-bit pointer.
void Set16(NxBuffer2D& b, int c, int x, int y, uint16_t v) {
    std::memcpy(b.GetPlane(c) + y * b.GetPitch() + 2 * x, &v, 2);
}

uint16_t Get16(const NxBuffer2D& b, int c, int x, int y) {
    uint16_t v;
    std::memcpy(&v, b.GetPlane(c) + y * b.GetPitch() + 2 * x, 2);
    return v;
}

TEST(PixelLayout, TwelveBitGreyBecomesEachSampleShiftedByFourTripled) {
    NxImage grey;
    ASSERT_TRUE(grey.Create(5, 3, 1, 12));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            Set16(grey, 0, x, y, static_cast<uint16_t>(x * 800 + y * 13 + 7));
    const int stride = 5 * 3 + 1; // one byte of padding a row, left alone
    // The fill value 0xEE makes a write into the padding byte visible.
    std::vector<unsigned char> rgb(stride * 3, 0xEE);
    ASSERT_TRUE(NxBufferToRGB24(&grey, rgb.data(), stride));
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            const unsigned expected = Get16(grey, 0, x, y) >> 4;
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(rgb[y * stride + 3 * x + k], expected) << x << "," << y;
        }
        EXPECT_EQ(rgb[y * stride + 15], 0xEE);
    }
}

TEST(PixelLayout, SevenBitSamplesAreShiftedUpAndAlphaNeverReachesTheOutput) {
    struct Case {
        unsigned channels;
        unsigned bits;
    };
    for (Case c : {Case{1, 7}, Case{3, 7}, Case{2, 8}, Case{4, 8}, Case{4, 16}}) {
        NxImage image;
        ASSERT_TRUE(image.Create(7, 2, c.channels, c.bits));
        // The number of channels without alpha, and at the same time the index of the alpha plane:
        // 1 of 2 channels, 3 of 4. With 1 or 3 channels no plane index reaches it, so none is
        // taken for alpha.
        const unsigned colours = (c.channels == 2 || c.channels == 4) ? c.channels - 1 : c.channels;
        for (unsigned ch = 0; ch < c.channels; ++ch) {
            for (int y = 0; y < 2; ++y) {
                for (int x = 0; x < 7; ++x) {
                    // Staying below 120 matters for 7 bits, where 119 << 1 = 238 still fits in a
                    // byte.
                    const unsigned value = ch == colours ? 0x55u : (x * 9 + y * 5 + ch * 20) % 120;
                    if (c.bits <= 8)
                        image.GetPlane(ch)[y * image.GetPitch() + x] = static_cast<unsigned char>(value);
                    else
                        Set16(image, ch, x, y, static_cast<uint16_t>(value << 8));
                }
            }
        }
        std::vector<unsigned char> rgb(7 * 3 * 2);
        const int stride = 21;
        ASSERT_TRUE(NxBufferToRGB24(&image, rgb.data(), stride));
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 7; ++x) {
                for (int k = 0; k < 3; ++k) {
                    // Grey repeats plane 0 in all three bytes, so k drops out. For colour, x = 6,
                    // y = 1, k = 2 gives 54 + 5 + 40 = 99, or 198 from 7 bits.
                    const unsigned source = (x * 9 + y * 5 + (colours == 1 ? 0 : k) * 20) % 120;
                    const unsigned expected = c.bits == 7 ? source << 1 : source;
                    EXPECT_EQ(rgb[y * stride + 3 * x + k], expected)
                        << c.channels << "ch " << c.bits << " bits";
                }
            }
        }
    }
}

TEST(PixelLayout, RefusesLayoutsItCannotWrite) {
    unsigned char out[64];
    const int stride = 16;
    NxImage image;
    // 32-bit samples are refused by both writers, and so are a null buffer, a null output and a
    // buffer without geometry.
    ASSERT_TRUE(image.Create(2, 2, 1, 32));
    EXPECT_FALSE(NxBufferToRGB24(&image, out, stride));
    EXPECT_FALSE(NxBufferToGray8(&image, out, stride));
    EXPECT_FALSE(NxBufferToRGB24(nullptr, out, stride));
    NxImage rgb;
    ASSERT_TRUE(rgb.Create(2, 2, 3, 8));
    EXPECT_FALSE(NxBufferToRGB24(&rgb, nullptr, stride));
    EXPECT_FALSE(NxBufferToGray8(&rgb, out, stride)); // one channel only
    const NxBuffer2D invalid;
    EXPECT_FALSE(NxBufferToRGB24(&invalid, out, stride));
}

TEST(PixelLayout, GreyBytesOfOneChannelBuffers) {
    NxImage grey;
    ASSERT_TRUE(grey.Create(3, 2, 1, 10));
    Set16(grey, 0, 0, 0, 1023);
    Set16(grey, 0, 2, 1, 4);
    unsigned char out[2 * 4] = {};
    const int stride = 4;
    ASSERT_TRUE(NxBufferToGray8(&grey, out, stride));
    // Ten bits lose two: 1023 >> 2 = 255 and 4 >> 2 = 1. The index 4 + 2 is column 2 of row 1.
    // Just these two samples were set, so the others are not checked.
    EXPECT_EQ(out[0], 255);
    EXPECT_EQ(out[4 + 2], 1);

    NxImage eight;
    ASSERT_TRUE(eight.Create(3, 2, 1, 8));
    eight.Fill(42);
    ASSERT_TRUE(NxBufferToGray8(&eight, out, stride));
    EXPECT_EQ(out[4 + 2], 42);
}

TEST(PixelLayout, TripletsSplitIntoPlanesScaledToTheBitsAsked) {
    const unsigned char rgb[2 * 6] = {1, 2, 3, 200, 100, 255, 16, 32, 64, 0, 128, 8};
    const int stride = 6;
    struct Case {
        int bits;
        int shift; // > 0 left, < 0 right
    };
    // The shift is the bit count minus 8. The byte 200 becomes 3200 at 12 bits, 50 at 6 bits and 1
    // at 1 bit, while 100 becomes 0 at 1 bit.
    for (Case c : {Case{8, 0}, Case{12, 4}, Case{16, 8}, Case{6, -2}, Case{1, -7}}) {
        NxImage image;
        ASSERT_TRUE(image.Create(2, 2, 3, c.bits));
        ASSERT_TRUE(NxRGB24ToBuffer(rgb, 2, 2, stride, &image, c.bits)) << c.bits;
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 2; ++x) {
                for (int k = 0; k < 3; ++k) {
                    const unsigned source = rgb[y * stride + 3 * x + k];
                    const unsigned expected = c.shift >= 0 ? source << c.shift : source >> -c.shift;
                    const unsigned actual =
                        c.bits > 8 ? Get16(image, k, x, y) : image.GetPlane(k)[y * image.GetPitch() + x];
                    EXPECT_EQ(actual, expected) << c.bits;
                }
            }
        }
    }
    NxImage deep;
    ASSERT_TRUE(deep.Create(2, 2, 3, 16));
    // The bit count asked for must lie in 1 to 16 and must match the storage of the target planes;
    // the size and the channel count must fit as well.
    EXPECT_FALSE(NxRGB24ToBuffer(rgb, 2, 2, stride, &deep, 17));
    EXPECT_FALSE(NxRGB24ToBuffer(rgb, 2, 2, stride, &deep, 0));
    EXPECT_FALSE(NxRGB24ToBuffer(rgb, 2, 2, stride, nullptr, 8));
    EXPECT_FALSE(NxRGB24ToBuffer(rgb, 2, 2, stride, &deep, 8));  // 8-bit samples into 16-bit planes
    EXPECT_FALSE(NxRGB24ToBuffer(rgb, 3, 2, stride, &deep, 16)); // wider than the buffer
    NxImage grey;
    ASSERT_TRUE(grey.Create(2, 2, 1, 8));
    EXPECT_FALSE(NxRGB24ToBuffer(rgb, 2, 2, stride, &grey, 8)); // planes 1 and 2 missing
}

TEST(PixelLayout, GreyBytesIntoOnePlane) {
    const unsigned char grey[2 * 3] = {255, 1, 128, 64, 7, 0};
    const int stride = 3;
    NxImage twelve;
    ASSERT_TRUE(twelve.Create(3, 2, 1, 12));
    ASSERT_TRUE(NxGray8ToBuffer(grey, 3, 2, stride, &twelve, 12));
    // Widening shifts without filling the low bits, so white becomes 4080 and not 4095.
    EXPECT_EQ(Get16(twelve, 0, 0, 0), 255 << 4);
    // Column 1 of row 1 is the byte 7, which gives 112.
    EXPECT_EQ(Get16(twelve, 0, 1, 1), 7 << 4);
    NxImage four;
    ASSERT_TRUE(four.Create(3, 2, 1, 4));
    ASSERT_TRUE(NxGray8ToBuffer(grey, 3, 2, stride, &four, 4));
    EXPECT_EQ(four.GetPlane(0)[2], 128 >> 4);
    EXPECT_FALSE(NxGray8ToBuffer(grey, 3, 2, stride, &four, 20));
}

TEST(PixelLayout, RowMoversAgreeWithSinglePixelSteps) {
    // Seven pixels exercise the grouped steps and the remainder.
    uint16_t planes[3][7];
    for (int k = 0; k < 3; ++k)
        for (int x = 0; x < 7; ++x)
            planes[k][x] = static_cast<uint16_t>(1000 * k + 37 * x);
    const RightShifterTemplate<uint16_t, uint8_t> shifter(4);
    const InterlacerTemplateSerial<uint16_t, uint8_t> interlacer(&shifter);
    uint8_t whole[21];
    uint8_t single[21];
    // The arguments after the output are width, height, and the source and destination pitch in
    // bytes: 7 samples of 2 bytes, 7 triplets of 3.
    interlacer.Interlace(planes[0], planes[1], planes[2], whole, 7, 1, 14, 21);
    // Calls of width 1 cannot use a grouped step, so they serve as the reference for the whole
    // row.
    for (int x = 0; x < 7; ++x)
        interlacer.Interlace(planes[0] + x, planes[1] + x, planes[2] + x, single + 3 * x, 1, 1, 14, 21);
    EXPECT_EQ(std::memcmp(whole, single, 21), 0);
    // The last byte of the row is (2000 + 222) >> 4 = 138. As 2222 is the largest sample, nothing
    // overflows the byte.
    EXPECT_EQ(whole[3 * 6 + 2], (2000 + 37 * 6) >> 4);

    const uint8_t triplet[3] = {1, 2, 3};
    uint8_t swapped[3];
    // The first and third bytes trade places, which turns RGB into BGR or back.
    SimpleReinterlacerTemplate<uint8_t>().Reinterlace(triplet, swapped, 1, 1, 3, 3);
    EXPECT_EQ(swapped[0], 3);
    EXPECT_EQ(swapped[1], 2);
    EXPECT_EQ(swapped[2], 1);

    uint16_t values[11];
    for (int i = 0; i < 11; ++i)
        values[i] = static_cast<uint16_t>(0x1234 + i);
    uint8_t cut[11];
    const CastTemplate<uint16_t, uint8_t> cast;
    ASSERT_TRUE(cast.ConvertRun(values, cut, 11));
    // The cast keeps the low byte without scaling or clamping: 0x1234 + 10 = 0x123E becomes 0x3E.
    // The shifting copier below keeps the high byte 0x12 instead.
    EXPECT_EQ(cut[10], 0x3E);
    EXPECT_FALSE(cast.ConvertRun(nullptr, cut, 11));

    uint8_t shiftedDown[11];
    CopierShifterTemplate<uint16_t, uint8_t>(8).Copy(values, shiftedDown, 11, 1, 22, 11);
    EXPECT_EQ(shiftedDown[5], 0x12);
    uint16_t shiftedUp[3];
    const uint16_t small[3] = {1, 2, 3};
    // A negative count shifts left, so 3 becomes 3 << 3 = 24.
    CopierShifterTemplate<uint16_t, uint16_t>(-3).Copy(small, shiftedUp, 3, 1, 6, 6);
    EXPECT_EQ(shiftedUp[2], 24);
}

} // namespace
