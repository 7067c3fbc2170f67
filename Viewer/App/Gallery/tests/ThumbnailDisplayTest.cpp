#include "App/Gallery/Thumbnail.h"
#include "App/Gallery/ThumbnailDisplay.h"

#include "GuiTest.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>

#include <array>
#include <string>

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
    // Frames that state each its own side (the slices of both joints) are each seen from that side,
    // whatever the image's.
    info.viewKind = 6;
    info.orientations.push_back(info.orientations.front());
    info.frameSides = {{false, true}, {true, false}};
    EXPECT_EQ(ComputeFlips(info, 0, true, true, true, false).horizontal, asRightToLeft);
    EXPECT_EQ(ComputeFlips(info, 1, true, true, false, false).horizontal, asLeftToRight);
    info.frameSides.clear();
    info.orientations.pop_back();
    // Without an orientation for the frame nothing is mirrored.
    EXPECT_FALSE(ComputeFlips(info, 1, true, true, false, false).horizontal);
    EXPECT_FALSE(ComputeFlips(DicomInfo(), 0, false, false, false, true).vertical);
}

// A stored cross-section of the arch's front, its rows to the face (the cheek on its right) and its
// columns down: with its Patient Orientation it is mirrored exactly when the cheek is to go left (buccal to
// lingual), whatever side its scan description records; without one (as written before) it keeps the rule
// it was shown by, which takes no account of that choice.
TEST_F(ThumbnailDisplay, AStoredCrossSectionThatStatesItsDirectionsShowsTheCheekOnTheSideChosen) {
    DicomInfo info;
    info.columns = info.rows = 128;
    info.frameCount = 1;
    OrientationVector v;
    v.values = {0.1, -0.99, 0, 0, 0, -1};
    info.orientations.push_back(v);
    info.viewKind = 4;
    info.sideKnown = true;
    info.buccal = true;
    const bool earlierBuccalFirst = ComputeFlips(info, 0, true, false, true, true).horizontal;
    const bool earlierLingualFirst = ComputeFlips(info, 0, true, false, true, false).horizontal;
    info.patientOrientationRow = "A";
    EXPECT_EQ(StoredCheekSide(info, 0), 2);
    EXPECT_TRUE(ComputeFlips(info, 0, true, false, true, true).horizontal) << "buccal to lingual";
    EXPECT_FALSE(ComputeFlips(info, 0, true, false, true, false).horizontal) << "lingual to buccal";
    EXPECT_FALSE(ComputeFlips(info, 0, true, false, true, true).vertical) << "stored head up";
    // Rows to the back: the cheek on the left already.
    info.patientOrientationRow = "P";
    EXPECT_FALSE(ComputeFlips(info, 0, true, false, true, true).horizontal);
    EXPECT_TRUE(ComputeFlips(info, 0, true, false, true, false).horizontal);
    // Not a cross-section, or no letters: the earlier rule.
    info.viewKind = 10;
    EXPECT_EQ(StoredCheekSide(info, 0), 0);
    info.viewKind = 4;
    info.patientOrientationRow.clear();
    EXPECT_EQ(ComputeFlips(info, 0, true, false, true, true).horizontal, earlierBuccalFirst);
    EXPECT_EQ(ComputeFlips(info, 0, true, false, true, false).horizontal, earlierLingualFirst);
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

// A measure as the viewer stores it on a slice: a green line across the frame, its rows counted from
// the bottom of the view it was drawn on.
std::string MeasureOverlay(double fromBottom) {
    const std::string y = std::to_string(fromBottom);
    return "<Layers version=\"1.1\"><Layer id=\"3\" name=\"measures\" treatmentfree=\"0\"><GraphicObjects>"
           "<GraphicObject version=\"1\" type=\"note\" visibility=\"1\" unit=\"pixel\" color=\"0,255,0\" "
           "labelsize=\"8\" penwidth=\"2\" penstyle=\"solid\" showarrow=\"false\" label=\"\" labeldecoration=\"none\" "
           "labelcolor=\"255,255,255\"><Point x=\"40\" y=\"" + y + "\"/><Point x=\"88\" y=\"" + y + "\"/>"
           "</GraphicObject></GraphicObjects></Layer></Layers>";
}

// The mean row of the frame's plainly green pixels; -1 without any.
double GreenRow(const wxImage& image) {
    double rows = 0.0;
    int count = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (image.GetGreen(x, y) > 150 && image.GetRed(x, y) < 100 && image.GetBlue(x, y) < 100) {
                rows += y;
                ++count;
            }
    return count > 0 ? rows / count : -1.0;
}

// A sagittal slice whose skull (a bright band) lies at the top of the view, with a measure drawn near
// the top of the view (its row 110 from the bottom): stored top row first, its column going down to the
// feet, as the viewer stores slices, and bottom row first, its column going up to the head, as earlier
// builds stored them. Either way the thumbnail shows the skull and the measure in its upper part, under
// each view orientation (the earlier file's measure had been drawn mirrored, near the bottom, on its
// upright picture).
TEST_F(ThumbnailDisplay, AMeasureShowsOnTheAnatomyItMarksWhicheverRowTheFrameStoredFirst) {
    const struct {
        const char* name;
        std::array<double, 6> directions;
        bool skullInFirstRows;
    } cases[] = {
        {"stored top row first", {0, 1, 0, 0, 0, -1}, true},
        {"stored bottom row first", {0, 1, 0, 0, 0, 1}, false},
    };
    for (const auto& c : cases) {
        auto thumbnail = std::make_shared<Thumbnail>("/d/sagittal.dcm", "", 1);
        auto frame = std::make_shared<wxImage>(128, 128);
        frame->SetRGB(wxRect(0, 0, 128, 128), 60, 60, 60);
        frame->SetRGB(wxRect(0, c.skullInFirstRows ? 0 : 118, 128, 10), 230, 230, 230);
        thumbnail->AddFrame(frame);
        DicomInfo info;
        info.columns = info.rows = 128;
        info.spacingX = info.spacingY = 0.2;
        info.frameCount = 1;
        OrientationVector v;
        v.values = c.directions;
        info.orientations.push_back(v);
        info.viewKind = 2;
        thumbnail->SetDicomInfo(info);
        thumbnail->SetOverlays({{"0", MeasureOverlay(110)}});
        EXPECT_EQ(StoredBottomRowFirst(info, 0, true, false, true, true), !c.skullInFirstRows) << c.name;
        for (const bool leftToRight : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (leftToRight ? ", left to right" : ", right to left"));
            std::shared_ptr<wxBitmap> shown;
            ASSERT_TRUE(thumbnail->GetFrameBitmap(shown, 0, true, true, false, leftToRight, true));
            const wxImage pixels = shown->ConvertToImage();
            EXPECT_GT(pixels.GetRed(4, 3), 200) << "the skull is not at the top";
            const double green = GreenRow(pixels);
            ASSERT_GE(green, 0.0) << "no measure drawn";
            EXPECT_NEAR(green, 127 - 110, 3.0) << "the measure is drawn at row " << green;
        }
    }
}

} // namespace
