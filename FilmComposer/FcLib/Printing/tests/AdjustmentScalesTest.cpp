// The brightness and contrast scales drawn over an image frame: where the pointer stands for a value,
// values outside the range drawn outside the track, the context left as it was.
#include <gtest/gtest.h>

#include <vector>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "FcLib/Printing/AdjustmentScales.h"

using namespace FcLib;

namespace {

const wxRect Frame(20, 40, 240, 200);

struct Canvas {
    Canvas() : bitmap(320, 300, 24), dc(bitmap) {
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
    }
    wxImage Picture() {
        dc.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    }
    wxBitmap bitmap;
    wxMemoryDC dc;
};

bool White(const wxImage& image, int x, int y) {
    return image.GetRed(x, y) > 200 && image.GetGreen(x, y) > 200 && image.GetBlue(x, y) > 200;
}

// The middle of the white run along a row (horizontal) or a column, -1 without one: across the
// pointer's base, where nothing else is drawn.
int WhiteMiddle(const wxImage& image, int line, bool row) {
    std::vector<int> at;
    const int length = row ? image.GetWidth() : image.GetHeight();
    for (int i = 0; i < length; ++i)
        if (row ? White(image, i, line) : White(image, line, i))
            at.push_back(i);
    return at.empty() ? -1 : (at.front() + at.back()) / 2;
}

} // namespace

TEST(AdjustmentScales, HorizontalPointerStandsAtItsValueAlongTheTrack) {
    struct Case {
        int value, expectedX;
    };
    // L = 240 - 40 = 200: 37 of 0..100 at x + 10 + 74; values outside the range outside the track.
    const std::vector<Case> cases{{0, 30}, {100, 230}, {37, 104}, {-10, 10}, {110, 250}};
    for (const Case& c : cases) {
        Canvas canvas;
        DrawHorizontalScale(canvas.dc, Frame, 0, 100, c.value, "DejaVu Sans");
        const wxImage image = canvas.Picture();
        // Above the bar only the pointer's base is drawn.
        EXPECT_NEAR(WhiteMiddle(image, Frame.y + 1, true), c.expectedX, 1) << c.value;
        // The number stands on white under the track, centred on the pointer.
        int white = 0;
        for (int x = c.expectedX - 6; x <= c.expectedX + 6; ++x)
            white += White(image, x, Frame.y + 22);
        EXPECT_GT(white, 0) << c.value;
    }
}

TEST(AdjustmentScales, VerticalPointerRisesFromTheTracksBottomToItsTop) {
    struct Case {
        int value, expectedY;
    };
    // t = y + 30 = 70, L = 200 - 40 = 160.
    const std::vector<Case> cases{{0, 230}, {100, 70}, {50, 150}, {-25, 270}};
    for (const Case& c : cases) {
        Canvas canvas;
        DrawVerticalScale(canvas.dc, Frame, 0, 100, c.value, "DejaVu Sans");
        const wxImage image = canvas.Picture();
        // Right of the bar only the pointer's base is drawn.
        EXPECT_NEAR(WhiteMiddle(image, Frame.GetRight(), false), c.expectedY, 1) << c.value;
    }
}

TEST(AdjustmentScales, ContextKeepsItsPenBrushAndTextColours) {
    Canvas canvas;
    canvas.dc.SetPen(*wxRED_PEN);
    canvas.dc.SetBrush(*wxBLUE_BRUSH);
    canvas.dc.SetTextBackground(*wxGREEN);
    canvas.dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    DrawHorizontalScale(canvas.dc, Frame, 0, 100, 50, "DejaVu Sans");
    DrawVerticalScale(canvas.dc, Frame, 0, 100, 50, "DejaVu Sans");
    EXPECT_EQ(canvas.dc.GetPen().GetColour(), *wxRED);
    EXPECT_EQ(canvas.dc.GetBrush().GetColour(), *wxBLUE);
    EXPECT_EQ(canvas.dc.GetTextBackground(), *wxGREEN);
    EXPECT_EQ(canvas.dc.GetBackgroundMode(), wxBRUSHSTYLE_TRANSPARENT);
}
