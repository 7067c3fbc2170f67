// The thumbnail tiles as they show on screen: where the image is drawn, the frame and badge colours of
// the selected, unselected and hovered tile, and the images kept.
#include <gtest/gtest.h>

#include <vector>

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include "DrawingTesting.h"
#include "FcLib/Windows/ThumbnailImage.h"
#include "FcLib/Windows/wxUpdateEvent.h"
#include "GuiTest.h"
#include "ThumbnailTesting.h"

using AnnotationTest::BoundsOf;
using AnnotationTest::CountNear;
using AnnotationTest::IsNear;
using FcLib::ThumbnailImage;
using FcLib::ThumbnailItemWnd;
using OrvaneTest::PumpEvents;
using SkinTesting::PixelOf;

namespace {

// Colours as the tests expect them on screen; each comparison allows a tolerance.
const wxColour Tile(77, 77, 77);
const wxColour Blue(92, 143, 183);
const wxColour Grey(125, 125, 125);
const wxColour Red(255, 0, 0);
const wxColour Green(0, 200, 0);

wxImage Plain(int width, int height, const wxColour& colour) {
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), colour.Red(), colour.Green(), colour.Blue());
    return image;
}

// Each test gets a tile numbered 7, 100 x 100 pixels at (40, 40) of a panel that fills the frame.
// The frame is not shown yet, so a test that reads the screen calls ShowFrame first.
class ThumbnailItems : public FcThumbnailTest::ThumbnailWindowTest {
protected:
    void SetUp() override {
        ThumbnailWindowTest::SetUp();
        // A skip in the base SetUp returns only from there; without this check the windows would
        // still be made.
        if (IsSkipped())
            return;
        m_Frame = new wxFrame(nullptr, wxID_ANY, "thumbnails", wxPoint(0, 0), wxSize(300, 200));
        auto* inner = new wxPanel(m_Frame, wxID_ANY, wxPoint(0, 0), wxSize(300, 200));
        m_Item = new ThumbnailImage(inner, 7);
        m_Item->SetSize(40, 40, 100, 100);
    }
    // The tile as it paints, read from a memory bitmap.
    wxImage Rendered() {
        // As large as the tile, so a position in this picture equals the same position in a screen
        // shot of it.
        wxBitmap bitmap(100, 100, 24);
        wxMemoryDC dc(bitmap);
        m_Item->Render(dc);
        // The bitmap has to leave the device context before its pixels are read.
        dc.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    }
    ThumbnailImage* m_Item = nullptr;
};

} // namespace

TEST_F(ThumbnailItems, AWideImageIsScaledIntoTheFrameAndCentred) {
    m_Item->SetImage(Plain(400, 100, Red));
    // The image gets 90 of the tile's 100 pixels in width, 5 free at each side. That is a factor
    // of 90 / 400 = 0.225, so the height of 100 becomes 22.5, cut to 22, and (100 - 22) / 2 = 39
    // centres it.
    EXPECT_EQ(m_Item->ImageRect(wxSize(100, 100)), wxRect(5, 39, 90, 22));
    EXPECT_EQ(BoundsOf(Rendered(), Red, 30), wxRect(5, 39, 90, 22));

    ShowFrame();
    const wxImage shot = Shot(m_Item);
    OrvaneTest::SaveScreenshot(shot, "thumbnail-wide-image");
    EXPECT_EQ(BoundsOf(shot, Red, 30), wxRect(5, 39, 90, 22));
}

TEST_F(ThumbnailItems, ANewItemIsFramedAsSelectedUntilDeselected) {
    ShowFrame();
    EXPECT_TRUE(m_Item->IsSelected());
    wxImage shot = Shot(m_Item);
    // Column 1 lies in the frame at the left edge, while (50, 80) lies inside, on the bare tile.
    EXPECT_TRUE(IsNear(shot, 1, 50, Blue, 12)) << PixelOf(shot, 1, 50).GetAsString().utf8_string();
    EXPECT_TRUE(IsNear(shot, 50, 80, Tile, 12));

    m_Item->SetSelected(false);
    // Refresh only marks the tile for painting; the events have to run before the screen shows the
    // grey frame.
    m_Item->Refresh();
    PumpEvents(100);
    shot = Shot(m_Item);
    EXPECT_TRUE(IsNear(shot, 1, 50, Grey, 12));
    EXPECT_TRUE(IsNear(shot, 98, 50, Grey, 12));
    EXPECT_TRUE(IsNear(shot, 50, 80, Tile, 12));
}

TEST_F(ThumbnailItems, TheBadgeShowsTheNumberInFourCharactersOrMore) {
    // The number is padded to three characters and a blank follows: 7 and 12 make four characters.
    // 123 keeps a blank on both sides and makes five.
    EXPECT_EQ(ThumbnailItemWnd::BadgeText(7), "  7 ");
    EXPECT_EQ(ThumbnailItemWnd::BadgeText(12), " 12 ");
    EXPECT_EQ(ThumbnailItemWnd::BadgeText(123), " 123 ");
    EXPECT_EQ(m_Item->GetIndex(), 7);
    m_Item->ResetIndex();
    EXPECT_EQ(m_Item->GetIndex(), -1);
}

TEST_F(ThumbnailItems, WithoutImageOnlyTheTileAndTheBadgeArePainted) {
    m_Item->SetSelected(false);
    const wxImage tile = Rendered();
    // The badge lies in the top left corner, white text on dark grey; the rest is the tile.
    EXPECT_GT(CountNear(tile, wxRect(5, 5, 40, 25), *wxWHITE, 60), 3);
    // Columns 10 to 89 and rows 35 to 89, below the badge and inside the frame: all 4400 pixels
    // must be tile.
    EXPECT_EQ(CountNear(tile, wxRect(10, 35, 80, 55), Tile, 12), 80 * 55);
}

TEST_F(ThumbnailItems, AnInvalidImageLeavesTheShownImage) {
    m_Item->SetImage(Plain(50, 50, Green));
    m_Item->SetImage(wxImage());
    // The invalid image does replace the given one, yet the green picture stays on show, enlarged
    // from 50 x 50 to 90 x 90.
    EXPECT_FALSE(m_Item->GetGivenImage().IsOk());
    ShowFrame();
    const wxImage shot = Shot(m_Item);
    EXPECT_EQ(BoundsOf(shot, Green, 30), wxRect(5, 5, 90, 90));
}

TEST_F(ThumbnailItems, UnderThePointerASelectedTileTurnsBlueWithADarkGreyBadge) {
    m_Item->SetImage(Plain(400, 100, Red));
    ShowFrame();
    // (50, 85) is below the image, whose rows end at 60, and away from the badge, so that pixel
    // shows the tile's own colour.
    m_Input.MouseMove(m_Item->GetScreenRect().GetPosition() + wxPoint(50, 85));
    ASSERT_TRUE(OrvaneTest::PumpEventsUntil([this] { return IsNear(Shot(m_Item), 50, 85, Blue, 12); }))
        << "the tile did not turn blue under the pointer";
    const wxImage shot = Shot(m_Item);
    OrvaneTest::SaveScreenshot(shot, "thumbnail-hovered");
    EXPECT_TRUE(IsNear(shot, 1, 50, Blue, 12));
    // The badge now has the grey that the tile has without the pointer, so it stands out from the
    // blue.
    EXPECT_GT(CountNear(shot, wxRect(5, 5, 30, 20), wxColour(77, 77, 77), 12), 20);

    m_Input.MouseMove(wxPoint(250, 170));
    ASSERT_TRUE(OrvaneTest::PumpEventsUntil([this] { return IsNear(Shot(m_Item), 50, 85, Tile, 12); }));
}

TEST_F(ThumbnailItems, TheNewsOfAFrameReachesOnlyTheItemOfItsNumber) {
    std::vector<int> heard;
    m_Item->Bind(FcLib::wxEVT_FC_UPDATE,
                 [&](FcLib::wxUpdateEvent& event) { heard.push_back(event.GetFirst()); });
    m_Item->OnFrameReady(5, wxImage());
    m_Item->OnFrameReady(6, wxImage());
    m_Item->OnFrameReady(7, wxImage());
    // The item numbered 7 answers to frame 6, one less than its number. No events are pumped
    // before this check, so the news has to arrive within OnFrameReady itself.
    EXPECT_EQ(heard, std::vector<int>{6});
}
