/*
 * Tests the two-dimensional buffer type and the image that owns its pixels. Views (channel, region
 * and field) are checked by comparing plane addresses and pitch, which proves that they share
 * memory and copy nothing. Filling, comparing, cropping, masking and copying are checked by sample
 * value, often on images numbered so that a value tells where it came from. Samples are addressed
 * by plane, then row times pitch in bytes, then column.
 */
#include "Image/NxImage.h"
#include "Image/NxRect.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace {

// The pitch counts bytes, so only the column is doubled. Copying with memcpy avoids reading the
// bytes through a pointer of another type.
uint16_t Sample16(const NxBuffer2D& b, int c, int x, int y) {
    uint16_t v;
    std::memcpy(&v, b.GetPlane(c) + y * b.GetPitch() + 2 * x, 2);
    return v;
}

unsigned char Sample8(const NxBuffer2D& b, int c, int x, int y) {
    return b.GetPlane(c)[y * b.GetPitch() + x];
}

// An 8-bit image whose sample (x, y) of channel c is 100 c + 10 y + x.
void Number(NxImage& image) {
    // The formula must stay below 256, or the cast wraps and values stop being unique. The largest
    // image numbered here, 6 by 5 with two channels, ends at 100 + 40 + 5 = 145.
    for (unsigned c = 0; c < image.channels; ++c)
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                image.GetPlane(c)[y * image.GetPitch() + x] =
                    static_cast<unsigned char>(100 * c + 10 * y + x);
}

TEST(Buffer2D, SetPlaneRefusesIndicesAboveThree) {
    NxBuffer2D buffer(4, 4, 1, 8, 4, true);
    unsigned char byte = 0;
    // Setting a plane only stores the address, so one byte can stand in for the pixels. An index
    // of 3 is accepted even though the buffer has one channel.
    EXPECT_TRUE(buffer.SetPlane(&byte, 3));
    EXPECT_FALSE(buffer.SetPlane(&byte, 4));
    EXPECT_FALSE(buffer.IsValid()); // plane 0 is not set
    EXPECT_TRUE(buffer.SetPlane(&byte, 0));
    EXPECT_TRUE(buffer.IsValid());
    buffer.Detach();
    EXPECT_EQ(buffer.GetPitch(), 0);
    EXPECT_EQ(buffer.GetPlane(3), nullptr);

    // This constructor takes the signedness before the pitch, the one above the other way round.
    // The check shows that 64 arrives as the pitch and is not converted to a bool.
    const NxBuffer2D swapped(4, 5, 2, 12, true, 64);
    EXPECT_EQ(swapped.GetPitch(), 64);
    EXPECT_EQ(swapped.channels, 2u);
}

TEST(Buffer2D, ChannelViewsPickPlanesInTheOrderGiven) {
    NxImage rgb;
    ASSERT_TRUE(rgb.Create(4, 4, 3, 8));
    NxBuffer2D view;
    // Index 4 names no plane and ends the list, so the view has two channels.
    ASSERT_TRUE(rgb.SelectChannels(view, 2, 0, 4, 4));
    EXPECT_EQ(view.channels, 2u);
    EXPECT_EQ(view.GetPlane(0), rgb.GetPlane(2));
    EXPECT_EQ(view.GetPlane(1), rgb.GetPlane(0));
    EXPECT_EQ(view.GetPlane(2), nullptr);
    EXPECT_EQ(view.GetPitch(), rgb.GetPitch());

    NxBuffer2D untouched(1, 1, 1, 8, 1, true);
    // A buffer without pixels cannot give a view, and the output keeps its earlier contents.
    EXPECT_FALSE(NxBuffer2D().SelectChannels(untouched, 0, 1, 2, 3));
    EXPECT_EQ(untouched.width, 1);

    NxImage rgba;
    ASSERT_TRUE(rgba.Create(4, 4, 4, 8));
    EXPECT_EQ(rgba.GetAlphaIndex(), 3);
    ASSERT_TRUE(rgba.ColorView(view, false));
    EXPECT_EQ(view.channels, 3u);
    EXPECT_EQ(view.GetPlane(2), rgba.GetPlane(2));
    ASSERT_TRUE(rgba.AlphaView(view));
    EXPECT_EQ(view.GetPlane(0), rgba.GetPlane(3));

    NxImage greyAlpha;
    ASSERT_TRUE(greyAlpha.Create(4, 4, 2, 8));
    // With true, a grey image appears as three channels that all point to the same plane. Writing
    // to one of them changes the others.
    ASSERT_TRUE(greyAlpha.ColorView(view, true));
    EXPECT_EQ(view.channels, 3u);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(view.GetPlane(c), greyAlpha.GetPlane(0));
    EXPECT_TRUE(greyAlpha.HasAlpha());
    EXPECT_FALSE(rgb.HasAlpha());
    // Without alpha the index is 4, one above the highest plane, so it must not be used unchecked.
    EXPECT_EQ(rgb.GetAlphaIndex(), 4);
}

TEST(Buffer2D, RegionAndFieldViewsPointIntoTheSameMemory) {
    NxImage image;
    ASSERT_TRUE(image.Create(10, 5, 1, 16));
    NxBuffer2D view;
    ASSERT_TRUE(image.SubBuffer(view, 3, 2, 4, 2));
    EXPECT_EQ(view.GetPlane(0), image.GetPlane(0) + 2 * image.GetPitch() + 3 * 2);
    EXPECT_EQ(view.width, 4);

    // Columns -2 to 2 are cut to 0 to 2, and rows 3 to 12 to 3 and 4. A region starting at column
    // 10 of 10 has nothing left and is refused.
    ASSERT_TRUE(image.SubBufferClipped(view, -2, 3, 5, 10));
    EXPECT_EQ(view.GetPlane(0), image.GetPlane(0) + 3 * image.GetPitch());
    EXPECT_EQ(view.width, 3);
    EXPECT_EQ(view.height, 2);
    EXPECT_FALSE(image.SubBufferClipped(view, 10, 0, 3, 3));

    NxBuffer2D even;
    NxBuffer2D odd;
    // Of five rows the even field takes 0, 2 and 4 and the odd field 1 and 3. Both step over the
    // other's rows by doubling the pitch.
    ASSERT_TRUE(image.EvenField(even));
    ASSERT_TRUE(image.OddField(odd));
    EXPECT_EQ(even.height, 3);
    EXPECT_EQ(odd.height, 2);
    EXPECT_EQ(even.GetPitch(), 2 * image.GetPitch());
    EXPECT_EQ(odd.GetPlane(0), image.GetPlane(0) + image.GetPitch());
}

TEST(Buffer2D, FillClampsToThePixelTypeAndZeroClears) {
    NxImage u8;
    ASSERT_TRUE(u8.Create(5, 3, 2, 8));
    ASSERT_TRUE(u8.Fill(300));
    EXPECT_TRUE(u8.IsFilledWith(255));
    EXPECT_EQ(Sample8(u8, 1, 4, 2), 255);
    ASSERT_TRUE(u8.Fill(-1));
    EXPECT_TRUE(u8.IsFilledWith(0));

    NxImage u12;
    ASSERT_TRUE(u12.Create(5, 3, 1, 12));
    ASSERT_TRUE(u12.Fill(5000));
    EXPECT_EQ(Sample16(u12, 0, 4, 2), 4095);

    NxImage s16;
    ASSERT_TRUE(s16.Create(5, 3, 1, 16));
    // Signedness is a flag on the buffer, not a property of the memory, so it can be switched
    // after Create. Fill then clamps to the signed range.
    s16.isUnsigned = false;
    ASSERT_TRUE(s16.Fill(-40000));
    EXPECT_EQ(static_cast<int16_t>(Sample16(s16, 0, 3, 1)), -32768);
    EXPECT_TRUE(s16.IsFilledWith(-32768));

    NxImage u32;
    ASSERT_TRUE(u32.Create(3, 2, 1, 32));
    // 32-bit fills stop at the signed maximum. The sample read back is the last one: row 1, and 8
    // bytes for two columns.
    ASSERT_TRUE(u32.Fill(0x7FFFFFFFLL + 10));
    uint32_t v;
    std::memcpy(&v, u32.GetPlane(0) + u32.GetPitch() + 8, 4);
    EXPECT_EQ(v, 0x7FFFFFFFu);
    EXPECT_FALSE(u32.IsFilledWith(0x7FFFFFFF)); // only 8- and 16-bit samples are inspected

    u8.Zero();
    EXPECT_TRUE(u8.IsFilledWith(0));
}

TEST(Buffer2D, EqualityHonoursTheTolerance) {
    NxImage a;
    NxImage b;
    ASSERT_TRUE(a.Create(6, 4, 1, 8));
    ASSERT_TRUE(b.Create(6, 4, 1, 8));
    a.Fill(100);
    b.Fill(100);
    b.GetPlane(0)[2 * b.GetPitch() + 3] = 102;
    EXPECT_FALSE(a.IsEqual(b, 0));
    EXPECT_FALSE(a.IsEqual(b, 1));
    EXPECT_TRUE(a.IsEqual(b, 2));
    // All samples are 100, within 1 of 101. In b the single 102 is 2 away from 100, so the next
    // check fails.
    EXPECT_TRUE(a.IsFilledWith(101, 1));
    EXPECT_FALSE(b.IsFilledWith(100, 1));

    // Signed samples compare by value: -1 and 1 differ by 2, not by 254.
    a.isUnsigned = b.isUnsigned = false;
    a.Fill(-1);
    b.Fill(1);
    EXPECT_TRUE(a.IsEqual(b, 2));
    EXPECT_FALSE(a.IsEqual(b, 1));

    NxImage rgb;
    ASSERT_TRUE(rgb.Create(6, 4, 3, 8));
    NxImage grey;
    ASSERT_TRUE(grey.Create(6, 4, 1, 8));
    EXPECT_FALSE(rgb.IsEqual(grey)); // it does not fit
}

TEST(Buffer2D, BorderComparisonsLookOnlyAtTheStripsAsked) {
    NxImage a;
    NxImage b;
    ASSERT_TRUE(a.Create(8, 6, 1, 8));
    ASSERT_TRUE(b.Create(8, 6, 1, 8));
    a.Fill(9);
    b.Fill(9);
    b.GetPlane(0)[3 * b.GetPitch() + 4] = 50; // in the middle
    // Strips of 2 leave columns 2 to 5 and rows 2 and 3 unchecked, and the changed sample at (4,
    // 3) lies there. Five columns from the left reach it, as do three rows from the bottom.
    EXPECT_TRUE(a.IsBorderEqual(b, 2, 2, 2, 2));
    EXPECT_FALSE(a.IsBorderEqual(b, 5, 0, 0, 0));
    EXPECT_FALSE(a.IsBorderEqual(b, 9, 0, 0, 0)); // more columns than the buffer has
    EXPECT_TRUE(b.IsBorderFilledWith(9, 1, 1, 1, 1));
    EXPECT_FALSE(b.IsBorderFilledWith(9, 0, 0, 0, 3));
    EXPECT_TRUE(b.IsBorderFilledWith(9, 0, 0, 0, 2));
}

TEST(Buffer2D, CropFillsWhatLiesOutsideTheSource) {
    NxImage source;
    ASSERT_TRUE(source.Create(6, 5, 2, 8));
    Number(source);

    NxImage crop;
    // Crop sample (x, y) comes from source (x + 4, y - 1). So (1, 2) in channel 1 reads source (5,
    // 1), which is 100 + 10 + 5 = 115, while row 0 and columns 2 and 3 lie outside and take the
    // fill value 7.
    ASSERT_TRUE(source.CropTo(crop, NxRect(4, -1, 4, 3), 7));
    EXPECT_EQ(crop.width, 4);
    EXPECT_EQ(crop.height, 3);
    EXPECT_EQ(crop.channels, 2u);
    EXPECT_EQ(Sample8(crop, 0, 0, 0), 7);
    EXPECT_EQ(Sample8(crop, 0, 0, 1), 4);
    EXPECT_EQ(Sample8(crop, 1, 1, 2), 115);
    EXPECT_EQ(Sample8(crop, 1, 2, 2), 7);

    ASSERT_TRUE(source.CropTo(crop, NxRect(50, 50, 3, 2), 33));
    EXPECT_TRUE(crop.IsFilledWith(33));

    // An empty rectangle is refused, and the target loses its earlier picture.
    EXPECT_FALSE(source.CropTo(crop, NxRect(0, 0, 0, 2), 0));
    EXPECT_FALSE(crop.IsValid());
    EXPECT_EQ(crop.width, 0);

    // Cropping an image into itself reads the pixels before the old block goes.
    ASSERT_TRUE(source.CropTo(source, NxRect(1, 1, 2, 2), 0));
    // The new origin is the old (1, 1), so the samples are 10 + 1 = 11 and, in channel 1 at old
    // (2, 2), 100 + 20 + 2 = 122.
    EXPECT_EQ(Sample8(source, 0, 0, 0), 11);
    EXPECT_EQ(Sample8(source, 1, 1, 1), 122);
}

TEST(Buffer2D, CropOfSignedSamplesKeepsTheirSignedness) {
    NxImage source;
    ASSERT_TRUE(source.Create(3, 3, 1, 16));
    source.isUnsigned = false;
    source.Fill(-5);
    NxImage crop;
    // Only the first sample of the crop lies inside the 3 by 3 source; the other three take the
    // fill value, which must also be stored as signed.
    ASSERT_TRUE(source.CropTo(crop, NxRect(2, 2, 2, 2), -100));
    EXPECT_FALSE(crop.isUnsigned);
    EXPECT_EQ(static_cast<int16_t>(Sample16(crop, 0, 0, 0)), -5);
    EXPECT_EQ(static_cast<int16_t>(Sample16(crop, 0, 1, 1)), -100);
}

TEST(Buffer2D, MaskMarksTheOverlapWithTheBuffer) {
    NxBuffer2D geometry(5, 4, 3, 16, 0, true); // needs no pixels
    NxImage mask;
    // The mask has the size of the rectangle, not of the buffer. Its row 0 lies above the buffer,
    // and its column 2 is buffer column 5, one past the last.
    ASSERT_TRUE(geometry.MakeMask(mask, NxRect(3, -1, 4, 3)));
    EXPECT_EQ(mask.channels, 1u);
    EXPECT_EQ(mask.bits, 8u);
    EXPECT_EQ(Sample8(mask, 0, 0, 0), 0);
    EXPECT_EQ(Sample8(mask, 0, 0, 1), 255);
    EXPECT_EQ(Sample8(mask, 0, 1, 2), 255);
    EXPECT_EQ(Sample8(mask, 0, 2, 2), 0);
    EXPECT_FALSE(geometry.MakeMask(mask, NxRect(0, 0, 0, 0)));
    EXPECT_FALSE(mask.IsValid());
}

TEST(Buffer2D, CopyPixelsNeedsATargetItFitsIn) {
    NxImage grey;
    ASSERT_TRUE(grey.Create(4, 3, 1, 8));
    Number(grey);
    NxImage rgb;
    ASSERT_TRUE(rgb.Create(5, 3, 3, 8));
    rgb.Fill(1);
    // The pixels go to the top left corner, and the rest of the larger target stays as it was.
    ASSERT_TRUE(grey.CopyPixelsTo(rgb));
    EXPECT_EQ(Sample8(rgb, 0, 3, 2), 23);
    EXPECT_EQ(Sample8(rgb, 0, 4, 2), 1); // outside the source
    EXPECT_EQ(Sample8(rgb, 1, 0, 0), 1); // channels the source lacks
    EXPECT_FALSE(rgb.CopyPixelsTo(grey));
}

} // namespace
