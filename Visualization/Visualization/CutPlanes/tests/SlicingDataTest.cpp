/*
 * Checks the holder of one slice's data through its three parts: the info record with its numbers
 * and places, the overlay text that carries the slice's label, and the image that is copied out to
 * an NxImage. Each test builds its own objects, so nothing passes from one test to the next. The
 * image tests first size and fill the vtkImageData inside the holder, then copy or render it and
 * read the samples back by plane.
 */
#include "Image/NxImage.h"
#include "Visualization/CutPlanes/SlicingData.h"

#include <gtest/gtest.h>
#include <vtkImageData.h>

#include <cstdint>
#include <string>

namespace {

using Slicing::SlicingData;

const char* const LabelledOverlay =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n"
    "<Layers version=\"1.1\">\n"
    "  <Layer id=\"1\" name=\"index\" treatmentfree=\"1\">\n"
    "    <GraphicObjects>\n"
    "      <GraphicObject type=\"text\" unit=\"display\" color=\"#ffffffff\" value=\"7\" />\n"
    "    </GraphicObjects>\n"
    "  </Layer>\n"
    "  <Layer id=\"2\" name=\"objects\" treatmentfree=\"0\" />\n"
    "</Layers>\n";

// A fresh record answers 1.0. Once the spacing is set, the voxel count is scaled by the third
// spacing: 5 * 0.3 = 1.5.
TEST(SlicingInfo, ReportsTheSlabInMillimetresOnlyWhenTheSpacingIsKnown) {
    Slicing::SlicingInfo info;
    EXPECT_DOUBLE_EQ(info.GetThickness(), 1.0);
    info.GetRecord().Spacing = {{0.2, 0.2, 0.3}};
    info.GetRecord().Thickness = 5.0;
    EXPECT_DOUBLE_EQ(info.GetThickness(), 1.5);
}

// The argument counts only when a base is set: without one the running number 4 comes back, with
// base 2 the answer is 2 + 10 = 12 and the 4 plays no part.
TEST(SlicingInfo, NumbersAnImplantImageFromTheRunningNumberAndOthersByTheirSeries) {
    Slicing::SlicingInfo info;
    info.GetRecord().Number = 4;
    EXPECT_EQ(info.GetImageNumber(10), 4);
    info.GetRecord().NumberBase = 2;
    EXPECT_EQ(info.GetImageNumber(10), 12);
}

TEST(SlicingInfo, TellsThePrincipalAxisOfEachDirectionClass) {
    // Indexed by the direction class. The classes come in pairs with one axis to a pair; the last
    // pair answers 10, which lies outside the axis indexes 0 to 2.
    const int expected[] = {2, 2, 1, 1, 0, 0, 10, 10};
    for (int direction = 0; direction < 8; ++direction)
        EXPECT_EQ(Slicing::MainAxisOfDirection(direction), expected[direction]) << direction;
}

TEST(SliceLabel, WritesTheNumberIntoTheIndexLayersText) {
    SlicingData data;
    data.GetOverlay().SetText(LabelledOverlay);
    Slicing::SetSliceLabel(data, 12);
    EXPECT_EQ(data.GetInfo().GetLabel(), 12);
    const std::string text = data.GetOverlay().GetText();
    EXPECT_NE(text.find("value=\"12\""), std::string::npos) << text;
    EXPECT_EQ(text.find("value=\"7\""), std::string::npos) << text;
    // The input is indented with two spaces, so a tab shows that the text was parsed and written
    // anew.
    EXPECT_NE(text.find("\n\t<Layer"), std::string::npos) << "indented with tabs: " << text;
}

TEST(SliceLabel, KeepsAnOverlayItCannotLabelByteForByte) {
    // The CRLF line ends and the spaces would not survive parsing and rewriting, so equality below
    // means the text was left alone.
    const std::string withoutIndexLayer = "<Layers version=\"1.1\">\r\n  <Layer id=\"2\" name=\"objects\" "
                                          "treatmentfree=\"0\" />\r\n</Layers>\r\n";
    const std::string notXml = "<Layers><Layer id=\"1\">";
    const std::string withoutText = "<Layers>  <Layer id=\"1\"><GraphicObjects/></Layer></Layers>";
    for (const std::string& overlay : {withoutIndexLayer, notXml, withoutText, std::string()}) {
        SlicingData data;
        data.GetOverlay().SetText(overlay);
        Slicing::SetSliceLabel(data, 3);
        // The label reaches the info even when the overlay has no place for it.
        EXPECT_EQ(data.GetInfo().GetLabel(), 3);
        EXPECT_EQ(data.GetOverlay().GetText(), overlay);
    }
}

// Sets the size and allocates the samples without writing them, so a test that compares samples
// must fill them itself.
void FillRamp(vtkImageData* image, int width, int height, int type, int components) {
    image->SetDimensions(width, height, 1);
    image->AllocateScalars(type, components);
}

TEST(SliceImage, KeepsTheRegionClippedToTheImage) {
    SlicingData data;
    vtkImageData* image = data.GetImage().GetImageData();
    FillRamp(image, 100, 100, VTK_UNSIGNED_SHORT, 1);
    auto* samples = static_cast<uint16_t*>(image->GetScalarPointer());
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            samples[y * 100 + x] = static_cast<uint16_t>(x + 100 * y);
    NxImage kept;
    // The region starts 5 columns left of the image: of its 20 columns 15 remain, beginning at
    // image column 0.
    ASSERT_TRUE(data.GetImage().CopyTo(-5, 0, 20, 10, kept, 16));
    EXPECT_EQ(kept.width, 15);
    EXPECT_EQ(kept.height, 10);
    // The pitch is stepped in bytes, before the cast to 16-bit samples. Row 9 starts at 0 + 100 *
    // 9 = 900.
    const auto* row9 = reinterpret_cast<const uint16_t*>(kept.GetPlane(0) + 9 * kept.GetPitch());
    EXPECT_EQ(row9[0], 900);
    EXPECT_EQ(row9[14], 914);
}

TEST(SliceImage, RendersItsRegionAndDescribesItselfToTheFacade) {
    SlicingData data;
    FillRamp(data.GetImage().GetImageData(), 8, 6, VTK_UNSIGNED_CHAR, 1);
    Slicing::SlicingInfo::Record& record = data.GetInfo().GetRecord();
    record.Region = {{2, 1, 4, 3}};
    record.PipelineType = 4115;
    record.Flag = true;
    record.Label = 3;
    record.NumberBase = 2;
    record.CentreOffset = -1;
    record.AxisU = {{1.0, 0.0, 0.0}};
    NxImage rendered;
    ASSERT_TRUE(data.Render(rendered));
    EXPECT_EQ(rendered.width, 4);
    EXPECT_EQ(rendered.height, 3);
    const auto description = data.GetDescription();
    EXPECT_EQ(description.viewType, 4115);
    EXPECT_TRUE(description.mainImage);
    // The base and the label together: 2 + 3.
    EXPECT_EQ(description.number, 5);
    EXPECT_EQ(description.index, -1);
    EXPECT_EQ(description.rowDirection.x, 1.0);
    EXPECT_EQ(description.originX, 2.0);
    EXPECT_FALSE(description.hasOverlay);
}

TEST(SliceImage, ClampsSamplesAboveTheVolumesBitDepth) {
    Slicing::Image image;
    FillRamp(image.GetImageData(), 2, 1, VTK_UNSIGNED_SHORT, 1);
    auto* samples = static_cast<uint16_t*>(image.GetImageData()->GetScalarPointer());
    samples[0] = 4000;
    samples[1] = 60000;
    NxImage copy;
    ASSERT_TRUE(image.CopyTo(copy, 12));
    EXPECT_EQ(copy.bits, 12u);
    EXPECT_TRUE(copy.isUnsigned);
    const auto* copied = reinterpret_cast<const uint16_t*>(copy.GetPlane(0));
    EXPECT_EQ(copied[0], 4000);
    // The largest value of 12 bits is 2^12 - 1 = 4095.
    EXPECT_EQ(copied[1], 4095);
}

TEST(SliceImage, KeepsTheSampleWidthWhenTheBitDepthWouldNarrowIt) {
    Slicing::Image image;
    FillRamp(image.GetImageData(), 2, 1, VTK_UNSIGNED_SHORT, 1);
    auto* samples = static_cast<uint16_t*>(image.GetImageData()->GetScalarPointer());
    samples[0] = 300;
    samples[1] = 5;
    NxImage copy;
    // 300 does not fit in 8 bits, so the copy stays at 16 and the value survives.
    ASSERT_TRUE(image.CopyTo(copy, 8));
    EXPECT_EQ(copy.bits, 16u);
    const auto* copied = reinterpret_cast<const uint16_t*>(copy.GetPlane(0));
    EXPECT_EQ(copied[0], 300);
    EXPECT_EQ(copied[1], 5);
}

TEST(SliceImage, CopiesColourAsThreeChannelsAndRefusesOtherComponentCounts) {
    Slicing::Image colour;
    FillRamp(colour.GetImageData(), 1, 1, VTK_UNSIGNED_CHAR, 3);
    auto* rgb = static_cast<uint8_t*>(colour.GetImageData()->GetScalarPointer());
    rgb[0] = 10;
    rgb[1] = 20;
    rgb[2] = 30;
    NxImage copy;
    // The interleaved bytes of one pixel come out in three separate planes.
    ASSERT_TRUE(colour.CopyTo(copy, 16));
    ASSERT_EQ(copy.channels, 3u);
    EXPECT_EQ(copy.GetPlane(0)[0], 10);
    EXPECT_EQ(copy.GetPlane(1)[0], 20);
    EXPECT_EQ(copy.GetPlane(2)[0], 30);

    Slicing::Image twoComponents;
    FillRamp(twoComponents.GetImageData(), 1, 1, VTK_UNSIGNED_CHAR, 2);
    NxImage untouched;
    EXPECT_FALSE(twoComponents.CopyTo(untouched, 8));
    EXPECT_FALSE(untouched.IsValid());
    // An image that was given no size is refused as well.
    EXPECT_FALSE(Slicing::Image().CopyTo(untouched, 8));
}

} // namespace
