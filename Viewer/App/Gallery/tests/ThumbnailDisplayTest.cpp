#include "App/Gallery/Thumbnail.h"
#include "App/Gallery/ThumbnailDisplay.h"

#include "GuiTest.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>

using namespace Gallery::Core;

namespace {

class ThumbnailDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        if (!g_GuiAvailable)
            GTEST_SKIP() << "no X display";
    }
};

// A frame of a lateral view (a sagittal plane): rows along y, columns down along -z.
DicomInfo LateralInfo() {
    DicomInfo info;
    info.columns = info.rows = 128;
    info.frameCount = 1;
    OrientationVector v;
    v.values = {0, 1, 0, 0, 0, -1};
    info.orientations.push_back(v);
    info.viewKind = 6;
    return info;
}

TEST_F(ThumbnailDisplay, TheImagesLateralityOverridesTheLeftToRightPreferenceOnALateralView) {
    DicomInfo info = LateralInfo();
    const bool asLeftToRight = ComputeFlips(info, 0, true, true, true, false).horizontal;
    const bool asRightToLeft = ComputeFlips(info, 0, true, true, false, false).horizontal;
    ASSERT_NE(asLeftToRight, asRightToLeft) << "the preference must matter for this orientation";
    info.isRight = true;
    EXPECT_EQ(ComputeFlips(info, 0, true, true, true, false).horizontal, asRightToLeft);
    info.isRight = false;
    info.isLeft = true;
    EXPECT_EQ(ComputeFlips(info, 0, true, true, false, false).horizontal, asLeftToRight);
    // An ear image of an unclassified view follows its laterality too; an axial one the preference.
    info.viewKind = 10;
    info.isEarOrTmj = true;
    EXPECT_EQ(ComputeFlips(info, 0, true, true, false, false).horizontal, asLeftToRight);
    info.viewKind = 0;
    EXPECT_EQ(ComputeFlips(info, 0, true, true, false, false).horizontal, asRightToLeft);
    // Without an orientation for the frame nothing is mirrored.
    EXPECT_FALSE(ComputeFlips(info, 1, true, true, false, false).horizontal);
    EXPECT_FALSE(ComputeFlips(DicomInfo(), 0, false, false, false, true).vertical);
}

TEST_F(ThumbnailDisplay, TheAcquisitionSideNeedsAnOrientationAndARecordedSide) {
    DicomInfo info = LateralInfo();
    EXPECT_EQ(GetAcquisitionSide(info, 0), 0);
    info.sideKnown = true;
    EXPECT_EQ(GetAcquisitionSide(info, 0), 1);
    info.buccal = false;
    EXPECT_EQ(GetAcquisitionSide(info, 0), 2);
    EXPECT_EQ(GetAcquisitionSide(info, 1), 0);
}

TEST_F(ThumbnailDisplay, DrawingCodesScalesAndFrameKeys) {
    EXPECT_EQ(FlipsToDrawingMode(false, false), 2);
    EXPECT_EQ(FlipsToDrawingMode(true, false), 3);
    EXPECT_EQ(FlipsToDrawingMode(false, true), 0);
    EXPECT_EQ(FlipsToDrawingMode(true, true), 1);
    EXPECT_DOUBLE_EQ(OverlayScale(128, 128, 512, 400), 0.25);
    EXPECT_DOUBLE_EQ(OverlayScale(128, 128, 400, 512), 0.25);
    EXPECT_DOUBLE_EQ(OverlayScale(128, 128, 300, 300), 128.0 / 300);
    const std::map<std::string, std::string> overlays{{"0", "zero"}, {"1", "one"}, {"2", "two"}};
    EXPECT_EQ(GetFrameOverlay(1, overlays), "one");
    EXPECT_EQ(GetFrameOverlay(3, overlays), "");
    wxBitmap bitmap(16, 16);
    EXPECT_FALSE(DrawOverlays(bitmap, "", 128, 128, 16, 16, 1, 1, 2));
    EXPECT_FALSE(DrawOverlays(bitmap, "<overlay/>", 128, 128, 0, 16, 1, 1, 2));
}

TEST_F(ThumbnailDisplay, AMirroredFrameShowsItsPixelsReversedAndTheStoredFrameStaysAsItWas) {
    auto thumbnail = std::make_shared<Thumbnail>("/d/lateral.dcm", "", 1);
    auto frame = std::make_shared<wxImage>(8, 4);
    frame->SetRGB(wxRect(0, 0, 4, 4), 255, 0, 0);
    frame->SetRGB(wxRect(4, 0, 4, 4), 0, 0, 255);
    thumbnail->AddFrame(frame);
    DicomInfo info = LateralInfo();
    info.columns = 8;
    info.rows = 4;
    thumbnail->SetDicomInfo(info);

    std::shared_ptr<wxBitmap> untouched;
    EXPECT_FALSE(thumbnail->GetFrameBitmap(untouched, 1, false, true, true, true, false));
    EXPECT_EQ(untouched, nullptr);

    bool mirrored = false;
    for (bool leftToRight : {true, false}) {
        std::shared_ptr<wxBitmap> shown;
        ASSERT_TRUE(thumbnail->GetFrameBitmap(shown, 0, true, true, true, leftToRight, false));
        const wxImage pixels = shown->ConvertToImage();
        const bool flipped = ComputeFlips(info, 0, true, true, leftToRight, false).horizontal;
        mirrored = mirrored || flipped;
        EXPECT_EQ(pixels.GetRed(0, 0), flipped ? 0 : 255) << leftToRight;
        EXPECT_EQ(pixels.GetBlue(0, 0), flipped ? 255 : 0) << leftToRight;
        EXPECT_EQ(pixels.GetRed(7, 3), flipped ? 255 : 0) << leftToRight;
    }
    EXPECT_TRUE(mirrored);
    EXPECT_EQ(frame->GetRed(0, 0), 255);
}

} // namespace
