// The burned copies of a group of images: windowed to 8 bits through the volume's rescale, mirrored as
// shown, with their overlays drawn in the mirror's orientation; the images handed in stay as they were.
#include "Core/Overlays/ImageOverlayBurner.h"

#include "AnnotationTesting.h"
#include "AnnotationXmlTesting.h"
#include "DrawingTesting.h"
#include "GuiTest.h"

#include "DicomImageLoader/DicomImageLoader.h"
#include "Image/NxImage.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace VeloCore;

namespace {

// The sides differ, so swapped axes would show, and both are even, so the image splits into halves
// without a middle row or column.
constexpr int Width = 16, Height = 10;

// A 12-bit image in which no two pixels are equal: a column adds 250, while all the rows together
// add at most 63. A misplaced row or column therefore changes the values.
std::shared_ptr<NxImage> Ramp() {
    auto image = std::make_shared<NxImage>();
    image->Create(NxBuffer2DInfo(Width, Height, 1, 12, true));
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            // The largest value is 15 * 250 + 9 * 7 = 3813, which still fits 12 bits (4095).
            const uint16_t value = static_cast<uint16_t>(x * 250 + y * 7);
            // The pitch is the distance between rows in bytes, and a sample takes two bytes, hence
            // 2 * x.
            std::memcpy(image->GetPlane(0) + y * image->GetPitch() + 2 * x, &value, 2);
        }
    return image;
}

// Reads one byte per sample, so it suits only the 8-bit images; each channel has a plane of its
// own.
int At(const NxImage& image, int channel, int x, int y) {
    return image.GetPlane(channel)[y * image.GetPitch() + x];
}

// A red point of one pixel in pixel units at (x, y).
std::string RedDot(float x, float y) {
    AnnotationTest::OwnedLayers layers;
    AnnotationTest::AddLayer(layers, 1)
        ->Add(new Annotation::GraphicObjectLine(AnnotationTest::PointAt(x, y), AnnotationTest::PointAt(x + 2, y),
                                               Annotation::GraphicObjectUnitPixel,
                                               AnnotationTest::ModelColour(wxColour(255, 0, 0)), 1,
                                               Annotation::PenStyleSolid, Annotation::BrushStyleTransparent));
    // The burner is given the "Layers" element alone, not the element that WriteToElement puts
    // around it.
    return AnnotationTest::PrintNode(*AnnotationTest::WriteToElement(layers)->FirstChildElement("Layers"));
}

DisplayFlip Flip(bool leftRight, bool topBottom) {
    DisplayFlip flip;
    flip.leftRight = leftRight ? 1 : 0;
    flip.topBottom = topBottom ? 1 : 0;
    return flip;
}

} // namespace

TEST(ImageOverlayBurner, WithoutFlipOrOverlayAnImageIsOnlyWindowed) {
    const std::shared_ptr<NxImage> source = Ramp();
    ImageOverlayBurner burner;
    burner.SetImages({source});
    burner.SetFlips({DisplayFlip()});
    burner.SetOverlayTexts({std::string()});
    // A width of 2000 around 1500 covers roughly 500 to 2500. The ramp runs from 0 to 3813, so
    // samples below, inside and above the window are compared.
    burner.SetWindow(2000, 1500, 1.0, 0.0);
    ASSERT_TRUE(burner.Burn());
    std::vector<std::shared_ptr<NxImage>> burned;
    burner.TakeImages(burned);
    ASSERT_EQ(burned.size(), 1u);
    // The list must hold a new image, not the source altered in place.
    ASSERT_NE(burned[0], source);
    EXPECT_EQ(burned[0]->channels, 3u);
    EXPECT_EQ(burned[0]->bits, 8u);
    NxImage windowed;
    ASSERT_TRUE(windowed.Create(NxBuffer2DInfo(Width, Height, 1, 8, true)));
    // The expected greys come from the loader's own windowing with the same numbers; here the
    // centre (1500) is passed before the width (2000).
    ASSERT_TRUE(DicomImageLoader::ApplyRescaleAndWindow(*source, windowed, 1.0, 0.0, 1500, 2000, 0, false));
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(At(*burned[0], c, x, y), At(windowed, 0, x, y)) << x << "," << y << " channel " << c;
    // The image handed in keeps its 12-bit samples.
    EXPECT_EQ(source->bits, 12u);
    EXPECT_EQ(source->channels, 1u);
}

// The expected pixels come from a burn without flips, so the mirroring is the only difference
// between the two results.
TEST(ImageOverlayBurner, MirrorsEachImageAsItsFlipAsks) {
    const std::shared_ptr<NxImage> source = Ramp();
    ImageOverlayBurner plain;
    plain.SetImages({source});
    plain.SetFlips({DisplayFlip()});
    plain.SetOverlayTexts({std::string()});
    // This window spans the whole 12-bit range, so no part of the ramp is clipped to one grey that
    // would hide a wrong mirror.
    plain.SetWindow(4096, 2048, 1.0, 0.0);
    ASSERT_TRUE(plain.Burn());
    std::vector<std::shared_ptr<NxImage>> reference;
    plain.TakeImages(reference);

    ImageOverlayBurner burner;
    // The same source stands in the list three times: a flip made on the source itself would spoil
    // the entries after it.
    burner.SetImages({source, source, source});
    burner.SetFlips({Flip(true, false), Flip(false, true), Flip(true, true)});
    burner.SetOverlayTexts({"", "", ""});
    burner.SetWindow(4096, 2048, 1.0, 0.0);
    ASSERT_TRUE(burner.Burn());
    std::vector<std::shared_ptr<NxImage>> burned;
    burner.TakeImages(burned);
    ASSERT_EQ(burned.size(), 3u);
    const NxImage& r = *reference[0];
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            // Column 0 of the mirrored image is column 15 of the reference, and in the next check
            // row 0 is row 9. One channel is enough, as the three are equal without an overlay.
            EXPECT_EQ(At(*burned[0], 1, x, y), At(r, 1, Width - 1 - x, y));
            EXPECT_EQ(At(*burned[1], 1, x, y), At(r, 1, x, Height - 1 - y));
            EXPECT_EQ(At(*burned[2], 1, x, y), At(r, 1, Width - 1 - x, Height - 1 - y));
        }
}

TEST(ImageOverlayBurner, ListsOfUnequalLengthBurnNothing) {
    const std::shared_ptr<NxImage> source = Ramp();
    ImageOverlayBurner burner;
    burner.SetImages({source, source});
    burner.SetFlips({DisplayFlip()});
    burner.SetOverlayTexts({"", ""});
    EXPECT_FALSE(burner.Burn());
    std::vector<std::shared_ptr<NxImage>> images;
    burner.TakeImages(images);
    // Shared pointers compare by address, so this shows that neither entry was replaced by a copy.
    EXPECT_EQ(images, (std::vector<std::shared_ptr<NxImage>>{source, source}));
    burner.Reset();
    burner.TakeImages(images);
    // TakeImages assigns the whole list, so the two entries taken before are gone from the
    // caller's vector as well.
    EXPECT_TRUE(images.empty());
}

TEST(ImageOverlayBurner, TheOverlayIsDrawnInTheOrientationOfTheImagesMirror) {
    if (!g_GuiAvailable)
        GTEST_SKIP() << "no X display";
    const std::shared_ptr<NxImage> source = Ramp();
    // A line near the overlay's origin: unmirrored, the overlay's rows count up from the bottom
    // (orientation 2); a left-right mirror counts its columns from the right as well (orientation 3); a
    // top-bottom mirror draws it as it is (0), both mirrors from the top right (1).
    const struct {
        DisplayFlip flip;
        // The half of the width and of the height in which the red pixels must lie.
        bool left, top;
    } cases[] = {{Flip(false, false), true, false},
                 {Flip(true, false), false, false},
                 {Flip(false, true), true, true},
                 {Flip(true, true), false, true}};
    for (const auto& c : cases) {
        // The flags are 8-bit integers, which a stream would print as characters without the
        // casts.
        SCOPED_TRACE(testing::Message() << int(c.flip.leftRight) << int(c.flip.topBottom));
        ImageOverlayBurner burner;
        burner.SetImages({source});
        burner.SetFlips({c.flip});
        // The line runs from (3, 3) to (5, 3), inside one quarter of the 16 by 10 image. Mirrored,
        // its columns become 10 to 12 and its row 6, again inside one quarter.
        burner.SetOverlayTexts({RedDot(3, 3)});
        burner.SetWindow(4096, 2048, 1.0, 0.0);
        ASSERT_TRUE(burner.Burn());
        std::vector<std::shared_ptr<NxImage>> burned;
        burner.TakeImages(burned);
        // Every red pixel lies in the quarter of the image the line was mirrored to.
        int red = 0;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x)
                if (At(*burned[0], 0, x, y) > 200 && At(*burned[0], 1, x, y) < 60 && At(*burned[0], 2, x, y) < 60) {
                    // A windowed pixel has three equal channels and cannot be above 200 in one and
                    // below 60 in another, so only the drawn line is counted.
                    ++red;
                    EXPECT_EQ(x < Width / 2, c.left) << x << "," << y;
                    EXPECT_EQ(y < Height / 2, c.top) << x << "," << y;
                }
        // Without a red pixel the checks in the loop would never run, and a missing overlay would
        // pass.
        EXPECT_GT(red, 0);
    }
}
