/*
 * Checks how a nine-slice background is composed, cached and turned into a window shape, by
 * reading single pixels and region points. Slices of one flat colour each tell by a probe's colour
 * which slice was drawn there. Most cases work on a 40 x 30 area with 8 x 6 corners, so the
 * corners end at x = 7 and y = 5 and start again at x = 32 and y = 24. The slices go in first and
 * the size after them, since it is the change of size that composes the picture.
 */
#include "Background/BackgroundImage.h"

#include "SkinTest.h"

#include <vector>

#include <wx/image.h>

using VantelGUIFramework::Utils::BackgroundImage;
using SkinTesting::PixelOf;
using SkinTesting::SameRgb;
using SkinTesting::Solid;

namespace {

class BackgroundImageTest : public SkinTesting::SkinTest {
protected:
    // The layout direction belongs to the whole application, so a test that turns it would
    // otherwise mirror the pictures of the tests after it.
    void TearDown() override { OrvaneTest::SetAppLayoutDirection(wxLayout_LeftToRight); }
};

// Nine slices of one colour each, corners 8 x 6 (so rows and columns show where each slice went), the
// edges 2 pixels thick; the centre as given.
std::vector<wxBitmap> Slices(const wxBitmap& centre = wxNullBitmap) {
    // Row by row from the top left: index 0 is the top-left corner, 2 the top-right one, 4 the
    // centre, 7 the bottom edge and 8 the bottom-right corner. Tests replace single slices by
    // these indexes. A null centre is a valid set; the fill colour and the outline then take its
    // place.
    return {Solid(wxSize(8, 6), wxColour(200, 0, 0)),   Solid(wxSize(2, 6), wxColour(0, 200, 0)),
            Solid(wxSize(8, 6), wxColour(0, 0, 200)),   Solid(wxSize(8, 2), wxColour(200, 200, 0)),
            centre,                                     Solid(wxSize(8, 2), wxColour(0, 200, 200)),
            Solid(wxSize(8, 6), wxColour(200, 0, 200)), Solid(wxSize(2, 6), wxColour(100, 100, 100)),
            Solid(wxSize(8, 6), wxColour(250, 250, 250))};
}

// A corner slice whose top-left 3 x 2 pixels are black, the rest in the colour.
wxBitmap CutCorner(const wxColour& colour) {
    wxImage image(8, 6);
    image.SetRGB(wxRect(0, 0, 8, 6), colour.Red(), colour.Green(), colour.Blue());
    // Has to follow the fill of the whole slice, which would paint over it. The bitmap is made
    // without alpha, so black alone marks the cut.
    image.SetRGB(wxRect(0, 0, 3, 2), 0, 0, 0);
    return wxBitmap(image, 24);
}

} // namespace

TEST_F(BackgroundImageTest, ComposesTheSlicesAroundAFilledAndOutlinedCentre) {
    BackgroundImage background;
    background.SetImages(Slices(), wxColour(0, 255, 0));
    background.SetSize(wxSize(40, 30));
    const wxImage image = background.GetBitmap().ConvertToImage();
    ASSERT_EQ(image.GetSize(), wxSize(40, 30));
    struct Probe {
        int x, y;
        wxColour expected;
    };
    // One probe for each of the eight outer slices, then the centre's four sides and two points
    // inside it. (10, 8) lies close to the centre's corner and shows that the outline is thin.
    const Probe probes[] = {
        {0, 0, wxColour(200, 0, 0)},      {20, 2, wxColour(0, 200, 0)},     {39, 0, wxColour(0, 0, 200)},
        {3, 15, wxColour(200, 200, 0)},   {36, 15, wxColour(0, 200, 200)},  {0, 29, wxColour(200, 0, 200)},
        {20, 27, wxColour(100, 100, 100)}, {39, 29, wxColour(250, 250, 250)},
        // The centre (8, 6) - (31, 23): outlined in black, filled with the fill colour.
        {8, 15, wxColour(0, 0, 0)},       {20, 6, wxColour(0, 0, 0)},       {31, 15, wxColour(0, 0, 0)},
        {20, 23, wxColour(0, 0, 0)},      {20, 15, wxColour(0, 255, 0)},    {10, 8, wxColour(0, 255, 0)},
    };
    for (const Probe& p : probes)
        EXPECT_TRUE(SameRgb(PixelOf(image, p.x, p.y), p.expected)) << p.x << "," << p.y;
    // The corners count on both sides: 100 + 8 + 8 is 116 and 50 + 6 + 6 is 62.
    EXPECT_EQ(background.GetSizeWithBorders(wxSize(100, 50)), wxSize(116, 62));
}

TEST_F(BackgroundImageTest, AnIncompleteSetKeepsThePreviousSlices) {
    // Three ways to be incomplete: a slice too few, a null corner and a null edge. Each set has a
    // valid centre of colour (1, 2, 3), so a set taken over by mistake would show that colour in
    // the middle instead of the green fill.
    std::vector<wxBitmap> eight = Slices(Solid(wxSize(2, 2), wxColour(1, 2, 3)));
    eight.pop_back();
    std::vector<wxBitmap> nullCorner = Slices(Solid(wxSize(2, 2), wxColour(1, 2, 3)));
    nullCorner[2] = wxNullBitmap;
    std::vector<wxBitmap> nullEdge = Slices(Solid(wxSize(2, 2), wxColour(1, 2, 3)));
    nullEdge[7] = wxNullBitmap;
    const std::vector<wxBitmap>* incomplete[] = {&eight, &nullCorner, &nullEdge};
    for (const std::vector<wxBitmap>* set : incomplete) {
        SCOPED_TRACE(set->size());
        BackgroundImage background;
        background.SetImages(Slices(), wxColour(0, 255, 0));
        background.SetSize(wxSize(40, 30));
        background.SetImages(*set, wxNullColour);
        EXPECT_TRUE(background.GetBitmap().IsOk()) << "the cached picture stays";
        // Another size forces a new composition, which shows the slices and the fill colour still
        // held, not just the old cached picture. At width 50 the top-right corner covers x = 42 to
        // 49.
        background.SetSize(wxSize(50, 40));
        const wxImage image = background.GetBitmap().ConvertToImage();
        EXPECT_TRUE(SameRgb(PixelOf(image, 25, 20), wxColour(0, 255, 0))) << "the centre is still filled";
        EXPECT_TRUE(SameRgb(PixelOf(image, 49, 0), wxColour(0, 0, 200)));
    }
}

// The size is still remembered without slices: the shape is the full 30 x 20 rectangle, and with
// no corners to add the size with borders equals the size asked for.
TEST_F(BackgroundImageTest, WithoutACompleteSetThereIsNoBitmapAndTheShapeIsTheWholeArea) {
    BackgroundImage background;
    background.SetSize(wxSize(30, 20));
    EXPECT_FALSE(background.GetBitmap().IsOk());
    EXPECT_EQ(background.GetShape().GetBox(), wxRect(0, 0, 30, 20));
    EXPECT_EQ(background.GetShape().Contains(0, 0), wxInRegion);
    EXPECT_EQ(background.GetSizeWithBorders(wxSize(10, 10)), wxSize(10, 10));
}

TEST_F(BackgroundImageTest, BlackCornerPixelsLeaveTheShapeButStayInTheBitmap) {
    std::vector<wxBitmap> slices = Slices();
    slices[0] = CutCorner(wxColour(200, 0, 0));
    slices[8] = CutCorner(wxColour(250, 250, 250));
    BackgroundImage background;
    background.SetImages(slices, wxColour(0, 255, 0));
    background.SetSize(wxSize(40, 30));
    const wxRegion& shape = background.GetShape();
    const wxImage image = background.GetBitmap().ConvertToImage();
    struct Probe {
        int x, y;
        bool inShape;
    };
    // (2, 1) is the last pixel of the 3 x 2 cut, (3, 0) and (0, 2) the first ones beyond it. The
    // bottom-right slice starts at (32, 24), so its cut covers x = 32 to 34 and y = 24 to 25.
    const Probe probes[] = {{0, 0, false}, {2, 1, false}, {3, 0, true}, {0, 2, true},
                            // The bottom-right corner's black pixels sit at its own top-left.
                            {32, 24, false}, {34, 25, false}, {35, 24, true}, {39, 29, true}, {20, 15, true}};
    for (const Probe& p : probes) {
        EXPECT_EQ(shape.Contains(p.x, p.y) == wxInRegion, p.inShape) << p.x << "," << p.y;
    }
    EXPECT_TRUE(SameRgb(PixelOf(image, 0, 0), *wxBLACK));
    EXPECT_TRUE(SameRgb(PixelOf(image, 33, 25), *wxBLACK));
    EXPECT_TRUE(SameRgb(PixelOf(image, 3, 0), wxColour(200, 0, 0)));
}

// Mirroring takes x to 39 - x: the cut at x = 0 to 2 appears at 39 to 37, 36 is the first red
// pixel, and the blue top-right slice shows at the left.
TEST_F(BackgroundImageTest, RightToLeftMirrorsTheBitmapButNotTheShape) {
    std::vector<wxBitmap> slices = Slices();
    slices[0] = CutCorner(wxColour(200, 0, 0));
    OrvaneTest::SetAppLayoutDirection(wxLayout_RightToLeft);
    BackgroundImage background;
    background.SetImages(slices, wxColour(0, 255, 0));
    background.SetSize(wxSize(40, 30));
    const wxImage image = background.GetBitmap().ConvertToImage();
    EXPECT_TRUE(SameRgb(PixelOf(image, 39, 0), *wxBLACK)) << "the cut corner drawn at the right";
    EXPECT_TRUE(SameRgb(PixelOf(image, 36, 0), wxColour(200, 0, 0)));
    EXPECT_TRUE(SameRgb(PixelOf(image, 0, 0), wxColour(0, 0, 200)));
    EXPECT_EQ(background.GetShape().Contains(0, 0), wxOutRegion) << "the shape keeps the cut at the left";
    EXPECT_EQ(background.GetShape().Contains(39, 0), wxInRegion);
}

// The steps build on each other: new slices empty the cache, the unchanged size leaves it empty,
// and the changed colour fills it again. The update region is then read from that last rebuild;
// (8, 0) is the first pixel right of the top-left corner.
TEST_F(BackgroundImageTest, RebuildsOnlyForAnotherSizeOrColour) {
    BackgroundImage background;
    background.SetImages(Slices(), wxColour(0, 255, 0));
    background.SetSize(wxSize(40, 30));
    background.SetImages(Slices(), wxNullColour);
    EXPECT_FALSE(background.GetBitmap().IsOk()) << "new slices drop the cached picture";
    background.SetSize(wxSize(40, 30));
    EXPECT_FALSE(background.GetBitmap().IsOk()) << "the same size rebuilds nothing";
    background.SetBackgroundColour(wxColour(9, 9, 9));
    EXPECT_TRUE(background.GetBitmap().IsOk()) << "another colour rebuilds";
    EXPECT_EQ(background.GetUpdateRegion().Contains(0, 0), wxOutRegion) << "the top-left slice needs no repaint";
    EXPECT_EQ(background.GetUpdateRegion().Contains(8, 0), wxInRegion);
}

// The corners alone need 16 x 12, so at 10 x 8 they overlap; the bitmap must still have the size
// asked for. An empty size gives no bitmap and also drops the one before it.
TEST_F(BackgroundImageTest, ASizeBelowTheBordersStillComposes) {
    BackgroundImage background;
    background.SetImages(Slices(), wxColour(0, 255, 0));
    background.SetSize(wxSize(10, 8));
    EXPECT_EQ(background.GetBitmap().GetSize(), wxSize(10, 8));
    background.SetSize(wxSize(0, 0));
    EXPECT_FALSE(background.GetBitmap().IsOk());
}
