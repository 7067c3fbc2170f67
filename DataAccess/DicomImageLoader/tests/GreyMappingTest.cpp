/*
 * Checks how grey images travel from stored samples to displayed values. A test builds a one-row
 * pixel module, sets rescale or window on it where needed, has the loader turn it into an image
 * and compares the row with values worked out by hand. Signed samples are first shifted into an
 * unsigned range, then rescale, window and MONOCHROME1 inversion act on the result. The remaining
 * tests cover the default window, depths below eight bits, frames that must be refused and mapping
 * through a separate window list.
 */
#include <gtest/gtest.h>

#include "DicomImageLoader/DicomImageLoader.h"
#include "LoaderTestSupport.h"

using namespace LoaderTest;
using namespace DicomImageLoader;
using V = std::vector<std::int32_t>;

namespace {

void SetRescale(ImagePixelDataType& pixels, double slope, double intercept) {
    pixels.m_ModalityLUT.m_Rescale.m_Slope.SetValue(slope);
    pixels.m_ModalityLUT.m_Rescale.m_Intercept.SetValue(intercept);
}

// Windows are set by index, and a test may fill window 1 while window 0 stays missing.
void SetWindow(ImagePixelDataType& pixels, unsigned index, double centre, double width) {
    pixels.m_VOILUT.m_Windows[index].m_Center.SetValue(centre);
    pixels.m_VOILUT.m_Windows[index].m_Width.SetValue(width);
}

} // namespace

// Signed samples move up by half the range: with 12 bits, -2048 becomes 0 and 2047 becomes 4095.
// Bits above the stored ones must not matter, so 0x800 loads like -2048, and unsigned 0xF00F is
// cut to 0x00F.
TEST(DicomImageLoaderGrey, SignedSamplesMoveIntoTheUnsignedRangeAndNeverPastTheirBits) {
    const struct {
        const char* name;
        V stored;
        unsigned allocated, bits;
        bool isSigned;
        V loaded;
    } cases[] = {
        {"signed 12 bits, sign-extended words", {-2048, -1, 0, 2047}, 16, 12, true, {0, 2047, 2048, 4095}},
        {"signed 12 bits, words holding only the 12 bits", {0x800, 0xFFF, 0, 0x7FF}, 16, 12, true, {0, 2047, 2048, 4095}},
        {"unsigned 12 bits with bits above the stored ones", {0xF00F, 0x1FFF, 0x0800}, 16, 12, false, {0x00F, 0xFFF, 0x800}},
        {"signed 8 bits", {-128, 127, 0}, 8, 8, true, {0, 255, 128}},
        {"signed 16 bits", {-32768, 32767}, 16, 16, true, {0, 65535}},
        {"unsigned 16 bits", {0, 65535, 1234}, 16, 16, false, {0, 65535, 1234}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ImagePixelDataType pixels;
        OneRowModule(pixels, c.stored, c.allocated, c.bits, c.isSigned);
        NxImage image;
        ASSERT_TRUE(LoadImage(pixels, image, 0, 0, true));
        EXPECT_EQ(image.bits, c.bits);
        // Holds for the signed cases too, because the shift leaves no negative samples.
        EXPECT_TRUE(image.isUnsigned);
        EXPECT_EQ(RowOf(image), c.loaded) << "no mapping asked for by the module: the samples as loaded";
    }
}

// Window example: for centre 201, width 201 and 12 bits, stored 200 gives ((200 - 200.5) / 200 +
// 0.5) * 4095 = 2037.3, shown as 2037, while 100 lies below the lower edge of 100.5 and gives 0.
// With slope 2, stored 50 is first rescaled to 100 and then windowed to 128.
TEST(DicomImageLoaderGrey, RescaleWindowAndInversionGoThroughOneTable) {
    // Expected values by the DICOM linear window of the rescaled value, rounded.
    const struct {
        const char* name;
        V stored;
        unsigned allocated, bits;
        bool isSigned;
        PhotometricInterpretation::Enum photometric;
        bool rescale;
        double slope, intercept;
        bool window;
        double centre, width;
        V shown;
    } cases[] = {
        {"intercept -1024 without window: centre 0, width 4096, offset 2048",
         {-2048, -1, 0, 2047}, 16, 12, true, PhotometricInterpretation::Monochrome2, true, 1, -1024, false, 0, 0,
         {0, 1023, 1024, 3071}},
        {"a window of the file", {0, 100, 200, 300}, 16, 12, false, PhotometricInterpretation::Monochrome2, false, 1, 0,
         true, 201, 201, {0, 0, 2037, 4085}},
        {"MONOCHROME1 without rescale or window is inverted", {0, 10, 255}, 8, 8, false,
         PhotometricInterpretation::Monochrome1, false, 1, 0, false, 0, 0, {255, 245, 0}},
        {"slope 2", {0, 50, 100}, 8, 8, false, PhotometricInterpretation::Monochrome2, true, 2, 0, true, 100, 200,
         {0, 128, 255}},
        {"a rescale that changes nothing", {0, 7, 255}, 8, 8, false, PhotometricInterpretation::Monochrome2, true, 1, 0,
         false, 0, 0, {0, 7, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ImagePixelDataType pixels;
        OneRowModule(pixels, c.stored, c.allocated, c.bits, c.isSigned, c.photometric);
        // Cases without a rescale or window leave those attributes untouched, so the absence
        // itself is under test and not a neutral value.
        if (c.rescale)
            SetRescale(pixels, c.slope, c.intercept);
        if (c.window)
            SetWindow(pixels, 0, c.centre, c.width);
        NxImage image;
        ASSERT_TRUE(LoadImage(pixels, image, 0, 0, true));
        EXPECT_EQ(RowOf(image), c.shown);
        // Loading with the last argument false skips the mapping; here just the number of samples
        // is compared, not their values.
        NxImage raw;
        ASSERT_TRUE(LoadImage(pixels, raw, 0, 0, false));
        EXPECT_EQ(RowOf(raw).size(), c.stored.size());
    }
}

TEST(DicomImageLoaderGrey, WindowDefaultsFollowTheBitsAndTheSign) {
    ImagePixelDataType pixels;
    OneRowModule(pixels, {0}, 16, 12, true);
    // The starting values differ from the expected defaults, so a result that was never written
    // shows up.
    std::int32_t offset = -1;
    double width = 0;
    double centre = -1;
    EXPECT_FALSE(GetWindowOrDefault(pixels, offset, width, centre, 0)) << "no VOI module";
    // For 12 signed bits the defaults are offset 2^11 = 2048, centre 0 and width 2^12 = 4096.
    EXPECT_EQ(offset, 2048);
    EXPECT_EQ(centre, 0.0);
    EXPECT_EQ(width, 4096.0);
    SetWindow(pixels, 1, 40, 400);
    EXPECT_FALSE(GetWindowOrDefault(pixels, offset, width, centre, 0)) << "window 0 missing";
    EXPECT_TRUE(GetWindowOrDefault(pixels, offset, width, centre, 1));
    EXPECT_EQ(centre, 40.0);
    EXPECT_EQ(width, 400.0);
    // Without the number of stored bits the call fails even though window 1 is still present, and
    // it resets the offset to 0; the 7 set below makes that visible.
    pixels.m_BitsStored.SetNull();
    offset = 7;
    EXPECT_FALSE(GetWindowOrDefault(pixels, offset, width, centre, 1));
    EXPECT_EQ(offset, 0);
}

TEST(DicomImageLoaderGrey, ImagesOfFewerThanEightBitsLoadUnwindowed) {
    ImagePixelDataType pixels;
    // MONOCHROME1 would turn 0, 5, 63 into 63, 58, 0 if inversion took place, so unchanged samples
    // prove that no mapping ran.
    OneRowModule(pixels, {0, 5, 63}, 8, 6, false, PhotometricInterpretation::Monochrome1);
    NxImage image;
    ASSERT_TRUE(LoadImage(pixels, image, 0, 0, true));
    EXPECT_EQ(RowOf(image), (V{0, 5, 63})) << "no table exists for 6 bits";
}

TEST(DicomImageLoaderGrey, RefusesMissingAndIncompleteFrames) {
    ImagePixelDataType pixels;
    OneRowModule(pixels, {1, 2}, 8, 8, false);
    NxImage image;
    // The module holds frame 0 alone, so asking for frame 1 must fail and leave the image invalid.
    EXPECT_FALSE(LoadFrame(pixels, image, 1));
    EXPECT_FALSE(image.IsValid());
    pixels.m_Frames.FindFrame(0)->Clear();
    EXPECT_FALSE(LoadImage(pixels, image, 0, 0, true));
    ImagePixelDataType empty;
    EXPECT_FALSE(LoadImage(empty, image, 0, 0, true));
}

TEST(DicomImageLoaderGrey, AStoredWindowMapsAnotherImageThroughTheWindowList) {
    ImagePixelDataType pixels;
    OneRowModule(pixels, {0, 100, 200, 300}, 16, 12, false);
    NxImage image;
    ASSERT_TRUE(LoadFrame(pixels, image, 0));
    DicomWindowList windows;
    // The pairs are centre and width; index 1 picks the same window as the table test above, hence
    // the same expected row.
    windows.windows = {{2048, 4096}, {201, 201}};
    // Source and target are the same image, so the mapping has to work in place.
    ASSERT_TRUE(ApplyRescaleAndWindow(image, image, windows, 1));
    EXPECT_EQ(RowOf(image), (V{0, 0, 2037, 4085}));
    EXPECT_FALSE(ApplyRescaleAndWindow(image, image, windows, 2));
    NxImage other;
    ASSERT_TRUE(other.Create(2, 1, 1, 12));
    EXPECT_FALSE(ApplyRescaleAndWindow(image, other, 1, 0, 0, 1, 0, false)) << "sizes differ";
}
