/*
 * Checks the shared bitmap helpers and the inherited background colour on small pictures whose
 * resulting pixels can be worked out by hand. Drawing helpers paint onto a black canvas, so that a
 * pixel still black was not touched; the others change a bitmap in place, which is then read back.
 * The button pictures are compared with the art provider's own backgrounds, and the colour search
 * runs over a real frame with nested panels.
 */
#include "Background/BitmapUtils.h"
#include "Background/LayoutUtils.h"

#include "SkinTest.h"

#include <wx/artprov.h>

#include <memory>

#include <wx/frame.h>
#include <wx/panel.h>

using namespace VantelGUIFramework::Utils;
using SkinTesting::Drawn;
using SkinTesting::PixelOf;
using SkinTesting::SameRgb;
using SkinTesting::Solid;

namespace {

class BitmapUtilsTest : public SkinTesting::SkinTest {};

// 3 x 2 pixels, each of another colour.
wxBitmap Pattern() {
    // Red tells the column (40, 100, 160) and green the row (30, 130), so a tiled pixel shows
    // which pixel of the tile it came from and a shifted copy cannot pass.
    wxImage image(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            image.SetRGB(x, y, 40 + x * 60, 30 + y * 100, 200);
    return wxBitmap(image, 24);
}

} // namespace

TEST_F(BitmapUtilsTest, TilesWholeCopiesFromTheRectangleCorner) {
    const wxBitmap tile = Pattern();
    const wxImage tiled =
        Drawn(wxSize(16, 8), *wxBLACK, [&](wxDC& dc) { TileBitmap(dc, tile, wxRect(1, 1, 10, 3)); }).ConvertToImage();
    const wxImage pattern = tile.ConvertToImage();
    // Copies at x = 1, 4, 7, 10 and y = 1, 3: the last column and row run past the rectangle.
    for (int y = 1; y < 5; ++y)
        for (int x = 1; x < 13; ++x)
            EXPECT_EQ(PixelOf(tiled, x, y), PixelOf(pattern, (x - 1) % 3, (y - 1) % 2)) << x << "," << y;
    EXPECT_TRUE(SameRgb(PixelOf(tiled, 13, 1), *wxBLACK));
    EXPECT_TRUE(SameRgb(PixelOf(tiled, 0, 0), *wxBLACK));
    // Width 0 with height 5: one empty side is enough for nothing to be drawn.
    const wxImage untouched =
        Drawn(wxSize(8, 8), *wxBLACK, [&](wxDC& dc) { TileBitmap(dc, tile, wxRect(1, 1, 0, 5)); }).ConvertToImage();
    EXPECT_TRUE(SameRgb(PixelOf(untouched, 1, 1), *wxBLACK)) << "an empty rectangle gets nothing";
}

TEST_F(BitmapUtilsTest, BlendsTheOverlayByItsAlphaOnly) {
    // The same base serves both blends, so the numbers further down hold only if the first one
    // leaves it unchanged.
    wxBitmap base = Solid(wxSize(4, 4), wxColour(100, 50, 0));
    BlendBitmap(base, Solid(wxSize(2, 2), wxColour(200, 200, 200)));
    EXPECT_TRUE(SameRgb(PixelOf(base, 0, 0), wxColour(100, 50, 0))) << "an overlay without alpha changes nothing";

    wxImage overlay(2, 2);
    overlay.SetRGB(wxRect(0, 0, 2, 2), 200, 100, 0);
    // Creates the alpha channel; the calls for single pixels below need it to exist.
    overlay.SetAlpha();
    overlay.SetAlpha(0, 0, 255);
    overlay.SetAlpha(1, 0, 51);
    overlay.SetAlpha(0, 1, 0);
    overlay.SetAlpha(1, 1, 0);
    BlendBitmap(base, wxBitmap(overlay, 32));
    // A screen blend: 255 - (255 - base) * (255 - overlay * a) / 255, truncated.
    EXPECT_TRUE(SameRgb(PixelOf(base, 0, 0), wxColour(221, 130, 0)));
    // Alpha 51 is a fifth of 255, so the overlay's 200 counts as 40 and its 100 as 20: 255 - 155 *
    // 215 / 255 is 124.3, kept as 124, and 255 - 205 * 235 / 255 is 66.1, kept as 66.
    EXPECT_TRUE(SameRgb(PixelOf(base, 1, 0), wxColour(124, 66, 0)));
    EXPECT_TRUE(SameRgb(PixelOf(base, 0, 1), wxColour(100, 50, 0)));
    EXPECT_TRUE(SameRgb(PixelOf(base, 3, 3), wxColour(100, 50, 0))) << "outside the overlay";
}

TEST_F(BitmapUtilsTest, ReplacesExactlyOneColourAndMirrors) {
    wxImage image(3, 1);
    image.SetRGB(0, 0, 128, 128, 128);
    // One step of blue away from the replaced colour, to show that near matches stay.
    image.SetRGB(1, 0, 128, 128, 129);
    image.SetRGB(2, 0, 10, 20, 30);
    wxBitmap bitmap(image, 24);
    ReplaceColour(bitmap, wxColour(128, 128, 128), *wxWHITE);
    EXPECT_TRUE(SameRgb(PixelOf(bitmap, 0, 0), *wxWHITE));
    EXPECT_TRUE(SameRgb(PixelOf(bitmap, 1, 0), wxColour(128, 128, 129)));
    // In a width of 3 the pixels at 0 and 2 change places, so the replaced white one ends at the
    // right.
    MirrorBitmap(bitmap);
    EXPECT_TRUE(SameRgb(PixelOf(bitmap, 0, 0), wxColour(10, 20, 30)));
    EXPECT_TRUE(SameRgb(PixelOf(bitmap, 2, 0), *wxWHITE));
}

TEST_F(BitmapUtilsTest, MakesTheFourButtonPicturesOfAnIcon) {
    wxBitmap normal, hover, selected, disabled;
    EXPECT_FALSE(MakeButtonStateBitmaps(wxNullBitmap, normal, hover, selected, disabled));
    EXPECT_FALSE(normal.IsOk());

    const wxBitmap icon = wxArtProvider::GetBitmap("wxART_FUNCTIONMEASURE", wxART_OTHER);
    ASSERT_TRUE(MakeButtonStateBitmaps(icon, normal, hover, selected, disabled));
    for (const wxBitmap* b : {&normal, &hover, &selected, &disabled})
        EXPECT_EQ(b->GetSize(), icon.GetSize());
    // Away from the glyph each shows its background; the art itself is left as it was.
    EXPECT_TRUE(SameRgb(PixelOf(normal, 24, 2), *wxBLACK));
    EXPECT_TRUE(SameRgb(PixelOf(selected, 24, 2), wxColour(96, 143, 183)));
    // The background is fetched again after the call, which would reveal drawing done into the
    // provider's art instead of into a copy.
    EXPECT_TRUE(SameRgb(PixelOf(wxArtProvider::GetBitmap("wxART_BTNBACKGROUNDS", wxART_OTHER, icon.GetSize()), 2, 24),
                        wxColour(96, 143, 183)));
}

TEST_F(BitmapUtilsTest, InheritsTheNearestExplicitBackgroundColour) {
    EXPECT_EQ(GetInheritedBackgroundColour(nullptr), *wxRED);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "colours");
    // A top-level window is ended by Destroy, not by delete; the panels go with it as its
    // children.
    std::unique_ptr<wxFrame, void (*)(wxFrame*)> closer(frame, [](wxFrame* f) { f->Destroy(); });
    auto* outer = new wxPanel(frame);
    auto* inner = new wxPanel(outer);
    EXPECT_EQ(GetInheritedBackgroundColour(inner), *wxRED) << "no colour set anywhere";
    // The colour is set after both panels exist, so the inner one can get it only by the search
    // through its parents at the call, not by taking it over at creation. Its own colour, set
    // next, is nearer and wins.
    frame->SetBackgroundColour(wxColour(1, 2, 3));
    EXPECT_EQ(GetInheritedBackgroundColour(inner), wxColour(1, 2, 3));
    inner->SetBackgroundColour(wxColour(4, 5, 6));
    EXPECT_EQ(GetInheritedBackgroundColour(inner), wxColour(4, 5, 6));
}
