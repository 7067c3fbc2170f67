/*
 * Checks the path of pictures between wxImage, the program's own NxImage buffers, Base64 text and
 * files, and then the image effects. Most conversion tests build a patterned picture, send it
 * through a conversion and back, and compare it pixel by pixel, with a tolerance where the codec
 * is lossy. Tests that need the codecs or buffers use a fixture that registers PNG and JPEG first;
 * the size, turning and effect tests run without it.
 */
#include "ImageBridge/WxImageConversion.h"
#include "ImageBridge/Base64Text.h"
#include "ImageBridge/WxImageEffects.h"

#include "ExternalTool.h"
#include "ScopedTempDir.h"
#include "SkinTest.h"

#include "Codec/Jpeg/NxImageCodecJpeg.h"
#include "Codec/Png/NxImageCodecPng.h"
#include "Image/NxImage.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

using namespace VantelGUIFramework::Utils;
using SkinTesting::PixelOf;

namespace {

class ImageBridgeTest : public SkinTesting::SkinTest {
protected:
    void SetUp() override {
        SkinTest::SetUp();
        // The static runs the registration once per process, although SetUp runs before each test.
        // A failed result is kept as well, so every later test of the fixture then stops here.
        static const bool registered = NxCodecPngRegister() && NxCodecJpegRegister();
        ASSERT_TRUE(registered);
    }
};

// A picture with colours that tell positions apart, optionally with an alpha ramp.
wxImage Picture(int width, int height, bool alpha) {
    wxImage image(width, height);
    // The alpha channel must exist before single alpha values can be set in the loop.
    if (alpha)
        image.SetAlpha();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The masks wrap the products into a byte. At (5, 3) red is 185, green 159, blue 15
            // and alpha 142.
            image.SetRGB(x, y, (x * 37) & 255, (y * 53) & 255, (x * y) & 255);
            if (alpha)
                image.SetAlpha(x, y, (x * 11 + y * 29) & 255);
        }
    return image;
}

// The pitch is added before the cast, so it is not scaled by the sample size, while x counts
// 16-bit samples.
std::uint16_t Sample16(const NxBuffer2D& buffer, int channel, int x, int y) {
    return reinterpret_cast<const std::uint16_t*>(buffer.GetPlane(channel) + y * buffer.GetPitch())[x];
}

// The tolerance applies to the colours only; alpha must match exactly. Sizes are compared first,
// so that the loop never reads outside the second image.
bool SamePixels(const wxImage& a, const wxImage& b, int tolerance = 0) {
    if (a.GetSize() != b.GetSize() || a.HasAlpha() != b.HasAlpha())
        return false;
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x) {
            const wxColour p = PixelOf(a, x, y), q = PixelOf(b, x, y);
            if (std::abs(p.Red() - q.Red()) > tolerance || std::abs(p.Green() - q.Green()) > tolerance ||
                std::abs(p.Blue() - q.Blue()) > tolerance || p.Alpha() != q.Alpha())
                return false;
        }
    return true;
}

} // namespace

TEST(FitImageSize, KeepsTheAspectWithinTheBoxLessItsMargins) {
    struct Case {
        wxSize source, box;
        int margin;
        wxSize fitted;
    };
    // The margin is taken off both sides: 200 less 2 * 10 leaves 180. The enlarged results end one
    // pixel short of that space, at 199 and 179, while shrinking or an equal size fills it. In the
    // fourth case 15 - 16 leaves no room, and the answer is 0 x 0.
    const Case cases[] = {
        {wxSize(100, 50), wxSize(200, 200), 0, wxSize(199, 99)},
        {wxSize(100, 50), wxSize(50, 50), 0, wxSize(50, 25)},
        {wxSize(50, 100), wxSize(200, 200), 10, wxSize(89, 179)},
        {wxSize(100, 50), wxSize(15, 40), 8, wxSize(0, 0)},
        {wxSize(64, 64), wxSize(64, 64), 0, wxSize(64, 64)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.source.x << "x" << c.source.y << " in " << c.box.x << "x" << c.box.y);
        EXPECT_EQ(FitImageSize(c.source, c.box, c.margin), c.fitted);
    }
}

TEST_F(ImageBridgeTest, TwelveBitRgbaRoundTripKeepsPixelsAndAlpha) {
    const wxImage original = Picture(13, 7, true);
    NxImage buffer;
    ASSERT_TRUE(WxImageToNxImage(original, &buffer, 12));
    EXPECT_EQ(buffer.channels, 4u);
    EXPECT_EQ(buffer.bits, 12u);
    // Eight bits become twelve by a shift of 4, so red 185 is stored as 2960 and alpha 142 as
    // 2272. No bits are lost, which is why the way back is compared without tolerance.
    EXPECT_EQ(Sample16(buffer, 0, 5, 3), original.GetRed(5, 3) << 4);
    EXPECT_EQ(Sample16(buffer, 3, 5, 3), original.GetAlpha(5, 3) << 4);
    wxImage back;
    ASSERT_TRUE(NxBufferToWxImage(back, &buffer));
    EXPECT_TRUE(SamePixels(back, original));
}

TEST_F(ImageBridgeTest, GreyBuffersBecomeGreyImagesWithTheirAlpha) {
    NxImage grey;
    // Two channels of 16 bits: plane 0 holds the grey and plane 1 the alpha.
    ASSERT_TRUE(grey.Create(4, 2, 2, 16));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            reinterpret_cast<std::uint16_t*>(grey.GetPlane(0) + y * grey.GetPitch())[x] = static_cast<std::uint16_t>(x * 0x1000 + y * 0x100);
            reinterpret_cast<std::uint16_t*>(grey.GetPlane(1) + y * grey.GetPitch())[x] = 0xFFFF;
        }
    // Starts with another size and no alpha, so both must come from the buffer.
    wxImage image = Picture(9, 9, false);
    ASSERT_TRUE(NxBufferToWxImage(image, &grey));
    ASSERT_EQ(image.GetSize(), wxSize(4, 2));
    ASSERT_TRUE(image.HasAlpha());
    // The sample at (3, 1) is 0x3000 + 0x100 = 0x3100, and its high byte 0x31 goes to all three
    // colours. Reading the second row also tests the pitch.
    EXPECT_EQ(PixelOf(image, 3, 1), wxColour(0x31, 0x31, 0x31, 0xFF));
}

// Each call breaks one precondition: no target, an invalid image, a depth of 0 bits, no buffer, or
// a buffer that was never created.
TEST_F(ImageBridgeTest, RefusesMissingOrEmptyInputsAndLeavesNothingHalfMade) {
    NxImage target;
    EXPECT_FALSE(WxImageToNxImage(Picture(4, 4, false), nullptr, 8));
    EXPECT_FALSE(WxImageToNxImage(wxImage(), &target, 8));
    EXPECT_FALSE(WxImageToNxImage(Picture(4, 4, false), &target, 0));
    EXPECT_EQ(target.width, 0) << "a failed conversion leaves the target empty";
    wxImage image = Picture(4, 4, false);
    EXPECT_FALSE(NxBufferToWxImage(image, nullptr));
    NxImage empty;
    EXPECT_FALSE(NxBufferToWxImage(image, &empty));
    wxBitmap bitmap;
    EXPECT_FALSE(NxBufferToWxBitmap(bitmap, &empty));
    EXPECT_FALSE(bitmap.IsOk());
}

TEST_F(ImageBridgeTest, FitsAndResizesThroughTheBufferTools) {
    wxImage image(100, 50);
    // Interpolating a single colour gives the same colour, so the enlarged image can be compared
    // exactly, even at a point outside the old 100 x 50 area.
    image.SetRGB(wxRect(0, 0, 100, 50), 200, 30, 40);
    ASSERT_TRUE(FitWxImage(image, 200, 200, 1));
    EXPECT_EQ(image.GetSize(), wxSize(199, 99));
    EXPECT_EQ(PixelOf(image, 150, 60), wxColour(200, 30, 40));
    for (int quality : {0, 1, 2}) {
        // The resize works in place, so every quality starts from a fresh picture.
        wxImage copy = Picture(40, 30, true);
        ASSERT_TRUE(ResizeWxImage(copy, 20, 15, quality)) << quality;
        EXPECT_EQ(copy.GetSize(), wxSize(20, 15));
        EXPECT_TRUE(copy.HasAlpha());
    }
    wxImage invalid;
    EXPECT_FALSE(FitWxImage(invalid, wxSize(10, 10), 0));
}

TEST_F(ImageBridgeTest, OurBase64JpegIsAJpegThatDjpegReads) {
    const wxImage original = Picture(64, 48, false);
    std::string text;
    ASSERT_TRUE(WxImageToBase64Jpeg(original, text));
    std::vector<unsigned char> bytes;
    ASSERT_TRUE(Base64Decode(text, bytes));
    ASSERT_GE(bytes.size(), 4u);
    // FF D8 is the marker that opens every JPEG stream.
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xD8);

    wxImage decoded;
    ASSERT_TRUE(WxImageFromBase64(text, decoded));
    EXPECT_EQ(decoded.GetSize(), wxSize(64, 48));

    // The skip ends the test here, but the checks above have already run, so a machine without the
    // tool still tests the program's own decoder.
    if (!OrvaneTest::HaveTool("djpeg"))
        GTEST_SKIP() << "djpeg is not installed: the JPEG is not checked by an independent decoder";
    OrvaneTest::ScopedTempDir folder;
    OrvaneTest::WriteFile(folder.File("picture.jpg"), std::string(bytes.begin(), bytes.end()));
    const OrvaneTest::ToolResult result =
        OrvaneTest::RunTool({"djpeg", "-pnm", "-outfile", folder.File("picture.ppm"), folder.File("picture.jpg")});
    ASSERT_TRUE(result.Succeeded());
    // The nine characters are the P6 mark of a binary colour picture and its size. The pixels are
    // not compared, as JPEG is lossy.
    EXPECT_EQ(OrvaneTest::ReadFile(folder.File("picture.ppm")).substr(0, 9), "P6\n64 48\n");
}

TEST_F(ImageBridgeTest, TextThatIsNoPictureGivesNoImage) {
    std::string text;
    ASSERT_TRUE(Base64Encode(std::vector<unsigned char>(40, 'x'), text));
    // Three different failures: valid Base64 whose bytes are no picture, text with a character
    // outside the alphabet, and no text.
    for (const std::string& input : {text, std::string("not base64 at all!"), std::string()}) {
        // Starts valid, to show that a failure also takes away the old picture.
        wxImage image = Picture(4, 4, false);
        EXPECT_FALSE(WxImageFromBase64(input, image));
        EXPECT_FALSE(image.IsOk());
    }
}

TEST_F(ImageBridgeTest, FilesGoThroughTheProgramsCodecs) {
    OrvaneTest::ScopedTempDir folder;
    struct Case {
        const char* name;
        int tolerance;
    };
    const Case cases[] = {{"picture.png", 0}, {"picture.jpg", 12}};
    // Smooth, so that the lossy codec keeps close to it.
    wxImage original(30, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            original.SetRGB(x, y, 40 + x * 4, 60 + y * 5, 120);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.File(c.name);
        ASSERT_TRUE(SaveWxImageFile(original, path));
        wxImage loaded;
        ASSERT_TRUE(LoadWxImageFile(loaded, path, true));
        // SamePixels also compares HasAlpha, so the loaded picture must not gain an alpha channel.
        EXPECT_TRUE(SamePixels(loaded, original, c.tolerance));
        wxBitmap header;
        ASSERT_TRUE(LoadWxBitmapFile(header, path, true, 1));
        EXPECT_EQ(header.GetSize(), wxSize(20, 30)) << "a quarter turn exchanges the sides";
        wxBitmap turned;
        ASSERT_TRUE(LoadWxBitmapFile(turned, path, false, 3));
        EXPECT_EQ(turned.GetSize(), wxSize(20, 30));
    }
    wxImage missing;
    EXPECT_FALSE(LoadWxImageFile(missing, folder.File("none.png"), false));
}

TEST(WxImageTurns, QuarterTurnsAndMirrors) {
    wxImage source(2, 1);
    source.SetRGB(0, 0, 10, 0, 0);
    source.SetRGB(1, 0, 20, 0, 0);
    struct Case {
        bool rotate;
        int n;
        wxSize size;
        int firstRed;
    };
    // The two pixels have red 10 and 20, so the first pixel tells the direction: a clockwise turn
    // puts the left one on top, the opposite turn the right one. 5 acts as 1 and -1 as 3. The
    // top-bottom mirror leaves a single row unchanged.
    const Case cases[] = {{true, 0, wxSize(2, 1), 10},  {true, 1, wxSize(1, 2), 10},  {true, 2, wxSize(2, 1), 20},
                          {true, 3, wxSize(1, 2), 20},  {true, 5, wxSize(1, 2), 10},  {false, 1, wxSize(2, 1), 20},
                          {false, 2, wxSize(2, 1), 10}, {false, 3, wxSize(2, 1), 20}, {true, -1, wxSize(1, 2), 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.rotate ? "rotate " : "mirror ") << c.n);
        wxImage target;
        ASSERT_TRUE(c.rotate ? RotateWxImageQuarterTurns(source, target, c.n) : MirrorWxImage(source, target, c.n));
        EXPECT_EQ(target.GetSize(), c.size);
        EXPECT_EQ(target.GetRed(0, 0), c.firstRed);
    }
    wxImage target;
    EXPECT_FALSE(RotateWxImageQuarterTurns(wxImage(), target, 1));
}

TEST(WxImageEffects, ChangePixelsButNotTheMaskColour) {
    EXPECT_EQ(BrightenChannel(200, -64), 100);
    EXPECT_EQ(BrightenChannel(200, 0), 200);
    // 100 + 155 * 64 / 128 = 177, with the half cut off.
    EXPECT_EQ(BrightenChannel(100, 64), 177);
    EXPECT_EQ(BrightenChannel(100, -128), 0);

    wxImage image(3, 1);
    image.SetRGB(0, 0, 100, 150, 200);
    image.SetRGB(1, 0, 255, 0, 255);
    image.SetRGB(2, 0, 100, 150, 200);
    image.SetMaskColour(255, 0, 255);
    // The rectangle hangs over the right and lower edge; clipping leaves pixels 1 and 2.
    GreyWxImage(image, wxRect(1, 0, 5, 5));
    EXPECT_EQ(PixelOf(image, 0, 0), wxColour(100, 150, 200)) << "outside the rectangle";
    EXPECT_EQ(PixelOf(image, 1, 0), wxColour(255, 0, 255)) << "the mask colour stays";
    EXPECT_EQ(PixelOf(image, 2, 0), wxColour(140, 140, 140));
    TintWxImage(image, wxColour(255, 128, 0));
    // Pixel 0 was not greyed, so the tint sees 100, 150, 200 and gives 150 * 128 / 255 = 75 for
    // green.
    EXPECT_EQ(PixelOf(image, 0, 0), wxColour(100, 75, 0));

    double h = 0, s = 0, l = 0;
    // The colours take the blue branch, the red branch with its wrap past zero, and the grey
    // shortcut.
    for (const wxColour& colour : {wxColour(96, 143, 183), wxColour(200, 30, 40), wxColour(128, 128, 128)}) {
        RgbToHsl(colour, h, s, l);
        EXPECT_EQ(HslToColour(h, s, l), colour);
    }
}
