/*
 * Checks the push button by drawing it into a bitmap in a chosen look and comparing pixels and
 * text colour with the art pieces it should be made of. The look is passed to the drawing
 * directly, so neither a visible window nor the mouse plays a part. The fixture's frame has a
 * strong green background that shows wherever the button paints nothing. Further tests cover the
 * best size, stock labels and the dotted focus frame.
 */
#include "Controls/Button2.h"
#include "Controls/ControlDrawing.h"

#include "Art/ArtProvider.h"
#include "SkinTest.h"

#include "GuiTest.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <wx/artprov.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

using VantelGUIFramework::Basics::Button2;
using SkinTesting::PixelOf;
using SkinTesting::Contrast;
using SkinTesting::Luminance;
using SkinTesting::SameRgb;

namespace {

// The suite's art without the middle pieces of the push button.
class ArtWithoutMiddles : public VantelGUIFramework::Managers::ArtProvider {
protected:
    wxBitmap CreateBitmap(const wxArtID& id, const wxArtClient& client, const wxSize& size) override {
        // The fragment occurs in the ids of all three looks, so every middle piece is missing
        // while the end caps are still found.
        if (id.Contains("STDBTNMIDDLE"))
            return wxBitmap();
        return ArtProvider::CreateBitmap(id, client, size);
    }
};

class Button2Test : public SkinTesting::SkinTest {
protected:
    void SetUp() override {
        SkinTest::SetUp();
        if (IsSkipped())
            return;
        m_Frame = new wxFrame(nullptr, wxID_ANY, "buttons");
        // A button's drawing is expected to show this colour wherever it has no art, such as the
        // rows above the caps.
        m_Frame->SetBackgroundColour(wxColour(10, 200, 10));
    }
    void TearDown() override {
        if (m_Frame != nullptr)
            m_Frame->Destroy();
    }

    // The button drawn in a look state, with the text colour the drawing used.
    wxImage Rendered(Button2& button, int state, wxColour* textColour = nullptr) {
        const wxSize size = button.GetClientSize();
        wxBitmap bitmap(size.x, size.y, 24);
        wxMemoryDC dc(bitmap);
        button.Render(dc, state);
        // Reads back the colour that the drawing left set on the device context, which tells the
        // look's text colour even when the label is empty.
        if (textColour != nullptr)
            *textColour = dc.GetTextForeground();
        // The bitmap has to be released from the device context before it is converted, or the
        // drawing may not have reached it yet.
        dc.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    }

    wxFrame* m_Frame = nullptr;
};

wxImage Art(const char* id) {
    return wxArtProvider::GetBitmap(id, wxART_OTHER).ConvertToImage();
}

} // namespace

TEST_F(Button2Test, EachLookDrawsItsPiecesAndTextColour) {
    struct Case {
        int state;
        const char* left;
        const char* middle;
        const char* right;
        wxColour text;
    };
    const Case cases[] = {
        {Button2::Normal, "wxART_STDBTNLEFTN", "wxART_STDBTNMIDDLEN", "wxART_STDBTNRIGHTN", wxColour(255, 255, 255)},
        {Button2::Hover, "wxART_STDBTNLEFTH", "wxART_STDBTNMIDDLEH", "wxART_STDBTNRIGHTH", wxColour(255, 255, 255)},
        {Button2::Disabled, "wxART_STDBTNLEFTD", "wxART_STDBTNMIDDLED", "wxART_STDBTNRIGHTD",
         wxColour(150, 150, 150)},
    };
    // An empty label leaves column 40 free of text, so it shows the bare middle art.
    auto* button = new Button2(m_Frame, wxID_ANY, "", wxDefaultPosition, wxSize(80, 25));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        wxColour text;
        const wxImage drawn = Rendered(*button, c.state, &text);
        EXPECT_EQ(text, c.text);
        // Caps 9 x 19 centred in height: rows 3 to 21.
        const wxImage left = Art(c.left), middle = Art(c.middle), right = Art(c.right);
        // Column 75 is the right cap's column 4, since that cap starts at 80 - 9 = 71. The middle
        // is compared through its column 0, which holds because the piece looks the same across
        // its width.
        for (int y = 0; y < 19; ++y) {
            EXPECT_TRUE(SameRgb(PixelOf(drawn, 4, y + 3), PixelOf(left, 4, y))) << y;
            EXPECT_TRUE(SameRgb(PixelOf(drawn, 40, y + 3), PixelOf(middle, 0, y))) << y;
            EXPECT_TRUE(SameRgb(PixelOf(drawn, 75, y + 3), PixelOf(right, 4, y))) << y;
        }
        EXPECT_TRUE(SameRgb(PixelOf(drawn, 40, 0), wxColour(10, 200, 10))) << "the parent's colour above the art";
    }
    button->Enable(false);
    EXPECT_EQ(button->GetLookState(), Button2::Disabled) << "disabled whatever the pointer does";
}

// The label "Edit" in each look, as its pixels show it over the look's own art: in every look some of its
// strokes stand out from the art (a contrast of 3 or more, as large text needs), the disabled one
// greyed, dimmer than the others. The disabled label had been drawn in nearly the art's own grey, and a
// dialog's disabled buttons showed no label at all.
TEST_F(Button2Test, EveryLookDrawsItsLabelReadablyTheDisabledOneGreyed) {
    auto* button = new Button2(m_Frame, wxID_ANY, "Edit", wxDefaultPosition, wxSize(80, 25));
    int textW = 0, textH = 0;
    button->GetTextExtent("Edit", &textW, &textH);
    // The label is expected in the centre: a text of 30 by 15 gives a rectangle at (25, 5).
    const wxRect label((80 - textW) / 2, (25 - textH) / 2, textW, textH);
    ASSERT_GT(textW, 0);
    const struct Case {
        int state;
        const char* middle;
    } cases[] = {{Button2::Normal, "wxART_STDBTNMIDDLEN"},
                 {Button2::Hover, "wxART_STDBTNMIDDLEH"},
                 {Button2::Disabled, "wxART_STDBTNMIDDLED"}};
    // Indexed by the look state itself, so the three states must have the values 0 to 2.
    double brightest[3] = {0, 0, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        const wxImage drawn = Rendered(*button, c.state);
        // The art starts at row 3 of the button, so row 10 of the button lies over art row 7. Text
        // rows above or below the art are compared with its nearest row, 0 or 18.
        const wxImage middle = Art(c.middle);
        // Counts single pixels, not strokes of letters.
        int strokes = 0;
        for (int y = label.y; y < label.GetBottom(); ++y) {
            // The art's colour on this row behind the text.
            const wxColour art = PixelOf(middle, 0, std::clamp(y - (25 - 19) / 2, 0, 18));
            for (int x = label.x; x <= label.GetRight(); ++x) {
                const wxColour pixel = PixelOf(drawn, x, y);
                if (Contrast(pixel, art) >= 3.0)
                    ++strokes;
                brightest[c.state] = std::max(brightest[c.state], Luminance(pixel));
            }
        }
        if (c.state == Button2::Disabled)
            OrvaneTest::SaveScreenshot(drawn, "button-disabled-label");
        EXPECT_GE(strokes, 10) << "the label's strokes that stand out from the art";
    }
    EXPECT_LT(brightest[Button2::Disabled], brightest[Button2::Normal]) << "the disabled label greyed";
}

TEST_F(Button2Test, WithoutMiddleArtOnlyTheLabelShows) {
    Button2* button = nullptr;
    {
        // The other art is in place only while the button is created, and the suite's own is back
        // before the drawing. The missing middles therefore show only because the button takes its
        // pieces when it is created.
        SkinTesting::OtherArt art(new ArtWithoutMiddles);
        button = new Button2(m_Frame, wxID_ANY, "Apply", wxDefaultPosition, wxSize(90, 25));
    }

    const wxImage drawn = Rendered(*button, Button2::Normal);
    int textW = 0, textH = 0;
    button->GetTextExtent("Apply", &textW, &textH);
    const wxRect label((90 - textW) / 2, (25 - textH) / 2, textW, textH);
    for (int y = 0; y < 25; ++y) {
        for (int x = 0; x < 90; ++x) {
            // This covers the columns of the end caps too: their art exists, but without a middle
            // they must not be drawn either.
            if (!label.Contains(x, y)) {
                ASSERT_TRUE(SameRgb(PixelOf(drawn, x, y), wxColour(10, 200, 10))) << x << "," << y;
            }
        }
    }
}

TEST_F(Button2Test, BestSizeMeasuresTheLabelWithItsAmpersand) {
    auto* button = new Button2(m_Frame, wxID_ANY, "&Apply");
    int textW = 0, textH = 0;
    button->GetTextExtent("&Apply", &textW, &textH);
    // A 9-pixel cap on each side of the text, and at least the art's height: a text of 38 by 15
    // gives 56 by 19. The ampersand counts as a character although it is not shown as one.
    EXPECT_EQ(button->GetBestSize(), wxSize(9 + 9 + textW, std::max(textH, 19)));
}

TEST_F(Button2Test, AStockIdWithoutLabelShowsTheStockLabel) {
    auto* ok = new Button2(m_Frame, wxID_OK);
    // A stock label can carry a mnemonic ampersand, so it is removed before comparing.
    EXPECT_EQ(wxControl::RemoveMnemonics(ok->GetLabel()), "OK");
    auto* named = new Button2(m_Frame, wxID_OK, "Fine");
    EXPECT_EQ(named->GetLabel(), "Fine");
}

TEST_F(Button2Test, FocusFrameIsDottedInOneColourWithoutInverting) {
    const wxImage frame = SkinTesting::Drawn(wxSize(20, 12), wxColour(90, 90, 90), [](wxDC& dc) {
                              VantelGUIFramework::Basics::DrawDottedFocusFrame(dc, wxRect(2, 2, 14, 8));
                          }).ConvertToImage();
    int dots = 0, gaps = 0;
    // The frame's top edge covers columns 2 to 15. A dot must have the fixed frame colour; an
    // inverted background pixel would be (165, 165, 165) and count as neither dot nor gap. Strict
    // alternation would give seven of each, so five leaves room for another dot pattern.
    for (int x = 2; x < 16; ++x) {
        const wxColour p = PixelOf(frame, x, 2);
        if (SameRgb(p, VantelGUIFramework::Basics::FocusFrameColour))
            ++dots;
        else if (SameRgb(p, wxColour(90, 90, 90)))
            ++gaps;
    }
    EXPECT_GE(dots, 5);
    EXPECT_GE(gaps, 5) << "dotted, not solid";
    // The frame spans rows 2 to 9, so this point is well inside and would change if the rectangle
    // were filled.
    EXPECT_TRUE(SameRgb(PixelOf(frame, 9, 6), wxColour(90, 90, 90))) << "the inside stays";
    // A button never shows the frame: nothing turns its switch on.
    auto* button = new Button2(m_Frame, wxID_ANY, "Go", wxDefaultPosition, wxSize(40, 20));
    const wxImage untouched = SkinTesting::Drawn(wxSize(20, 12), wxColour(90, 90, 90), [&](wxDC& dc) {
                                  button->DrawFocusFrame(dc, wxRect(2, 2, 14, 8));
                              }).ConvertToImage();
    EXPECT_TRUE(SameRgb(PixelOf(untouched, 2, 2), wxColour(90, 90, 90)));
}
