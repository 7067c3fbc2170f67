// The three-part toggle button drawn into bitmaps.
#include "Controls/ToggleButton2.h"

#include "SkinTest.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <wx/artprov.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/tooltip.h>

using VantelGUIFramework::Basics::ToggleButton2;
using SkinTesting::PixelOf;
using SkinTesting::SameRgb;

namespace {

// A strong green, so that places where the button's art is transparent or left out can be told
// from the art itself.
const wxColour Parent(10, 200, 10);

class ToggleButton2Test : public SkinTesting::SkinTest {
protected:
    void SetUp() override {
        SkinTest::SetUp();
        if (IsSkipped())
            return;
        m_Frame = new wxFrame(nullptr, wxID_ANY, "toggles");
        m_Frame->SetBackgroundColour(Parent);
    }
    void TearDown() override {
        if (m_Frame != nullptr)
            m_Frame->Destroy();
    }

    // The bitmap is not cleared first, so the pixel checks rely on Render covering the whole
    // client area. Some tests call this for what a paint leaves in the label and the tool tip.
    static wxImage Rendered(ToggleButton2& button) {
        const wxSize size = button.GetClientSize();
        wxBitmap bitmap(size.x, size.y, 24);
        wxMemoryDC dc(bitmap);
        button.Render(dc);
        dc.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    }

    wxFrame* m_Frame = nullptr;
};

wxImage Art(const char* id) {
    return wxArtProvider::GetBitmap(id, wxART_OTHER).ConvertToImage();
}

// The pixels of the image that differ from all pixels of the undecorated strip: the label's ink, as
// the count of pixels of exactly the colour and the ink's width.
struct Ink {
    int exact = 0;
    int brightest = 0;
    // Both start beyond any real column, so the first ink pixel replaces them. Without ink, right
    // - left stays far below zero and cannot pass for a wide label.
    int left = 1 << 20, right = -1;
};

// Both pictures must have the same size, since plain is read at drawn's coordinates. Ink in
// columns 40 to 95 gives left 40 and right 95. A label pixel that happens to equal the strip
// beneath it is not counted.
Ink InkOf(const wxImage& drawn, const wxImage& plain, const wxColour& colour) {
    Ink ink;
    for (int y = 0; y < drawn.GetHeight(); ++y)
        for (int x = 0; x < drawn.GetWidth(); ++x) {
            if (SameRgb(PixelOf(drawn, x, y), PixelOf(plain, x, y)))
                continue;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.exact += SameRgb(PixelOf(drawn, x, y), colour) ? 1 : 0;
            const wxColour p = PixelOf(drawn, x, y);
            // The largest single channel of all ink pixels, so a tinted pixel counts by its
            // strongest channel.
            ink.brightest = std::max({ink.brightest, int(p.Red()), int(p.Green()), int(p.Blue())});
        }
    return ink;
}

} // namespace

TEST_F(ToggleButton2Test, ReleasedLabelIsRegularGreyAndPressedBoldWhite) {
    auto* button = new ToggleButton2(m_Frame, wxID_ANY, "Implantology", wxDefaultPosition, wxSize(160, 28));
    // A twin of the same size without a label. What differs between the two pictures is then the
    // label alone, not the strip behind it.
    auto* plain = new ToggleButton2(m_Frame, wxID_ANY, "", wxDefaultPosition, wxSize(160, 28));
    const wxImage released = Rendered(*button);
    const Ink releasedInk = InkOf(released, Rendered(*plain), wxColour(170, 170, 170));
    EXPECT_GE(releasedInk.exact, 1) << "label pixels of exactly (170, 170, 170)";
    // Glyph edges blend with the strip, so most shades lie between the two. A maximum of 170 says
    // that the label grey is reached and that no ink goes beyond it.
    EXPECT_EQ(releasedInk.brightest, 170) << "none brighter";
    EXPECT_EQ(InkOf(released, Rendered(*plain), *wxWHITE).exact, 0);

    button->SetValue(true);
    // The twin has to change state too. Compared with a released strip, the pressed strip itself
    // would count as ink.
    plain->SetValue(true);
    const wxImage pressed = Rendered(*button);
    const Ink pressedInk = InkOf(pressed, Rendered(*plain), *wxWHITE);
    EXPECT_GE(pressedInk.exact, 3) << "white label pixels";
    // Both sides leave out the same one column of width, so the differences can be compared
    // directly.
    EXPECT_GT(pressedInk.right - pressedInk.left, releasedInk.right - releasedInk.left) << "bold is wider";
}

TEST_F(ToggleButton2Test, CapsAndCentreComeFromTheArtWithTheLeftCapMirrored) {
    for (bool pressed : {false, true}) {
        SCOPED_TRACE(pressed ? "pressed" : "released");
        auto* button = new ToggleButton2(m_Frame, wxID_ANY, "", wxDefaultPosition, wxSize(60, 28));
        button->SetValue(pressed);
        const wxImage drawn = Rendered(*button);
        const wxImage right = Art(pressed ? "wxART_TOGGLEBUTTON2PRESSEDRIGHT" : "wxART_TOGGLEBUTTON2NORMALRIGHT");
        const wxImage centre = Art(pressed ? "wxART_TOGGLEBUTTON2PRESSEDCENTER" : "wxART_TOGGLEBUTTON2NORMALCENTER");
        auto over = [](const wxImage& art, int x, int y) {
            // The art's alpha laid over the parent's colour.
            const int a = art.HasAlpha() ? art.GetAlpha(x, y) : 255;
            // Integer blend by alpha: an art channel of 200 with alpha 128 over a parent channel
            // of 10 gives (200 * 128 + 10 * 127) / 255 = 105.
            auto mix = [a](int c, int p) { return (c * a + p * (255 - a)) / 255; };
            return wxColour(mix(art.GetRed(x, y), Parent.Red()), mix(art.GetGreen(x, y), Parent.Green()),
                            mix(art.GetBlue(x, y), Parent.Blue()));
        };
        // Two steps per channel are allowed because the drawing code may round its blend
        // differently from the integer division above.
        auto near = [](const wxColour& a, const wxColour& b) {
            return std::abs(a.Red() - b.Red()) <= 2 && std::abs(a.Green() - b.Green()) <= 2 &&
                   std::abs(a.Blue() - b.Blue()) <= 2;
        };
        for (int y = 0; y < 28; ++y) {
            // The caps are 8 wide on a button of 60, so the right one fills columns 52 to 59. The
            // left one is the same art read backwards: column 0 shows art column 7, and column 7
            // shows art column 0.
            for (int x = 0; x < 8; ++x) {
                EXPECT_TRUE(near(PixelOf(drawn, 52 + x, y), over(right, x, y))) << "right cap " << x << "," << y;
                EXPECT_TRUE(near(PixelOf(drawn, x, y), over(right, 7 - x, y))) << "left cap " << x << "," << y;
            }
            // One column from the middle stretch is compared with the first column of the centre
            // art, row by row.
            EXPECT_TRUE(near(PixelOf(drawn, 30, y), over(centre, 0, y))) << "centre " << y;
        }
    }
}

TEST_F(ToggleButton2Test, WithoutDecorationOnlyTheBackgroundAndLabelShow) {
    auto* button = new ToggleButton2(m_Frame, wxID_ANY, "Tab", wxDefaultPosition, wxSize(80, 28));
    button->SetDecoration(false);
    const wxImage drawn = Rendered(*button);
    int textW = 0, textH = 0;
    // The text is measured with this font instead of the one the button reports. A text of 20 x 14
    // gives a box at (30, 6), which the inflation turns into (29, 5) with a size of 22 x 16.
    const wxFont regular(wxFontInfo(9).Family(wxFONTFAMILY_SWISS));
    button->GetTextExtent("Tab", &textW, &textH, nullptr, nullptr, &regular);
    // Glyphs may reach a pixel past their text box.
    const wxRect label = wxRect((80 - textW) / 2, (28 - textH) / 2 - 1, textW, textH).Inflate(1);
    for (int y = 0; y < 28; ++y)
        for (int x = 0; x < 80; ++x)
            if (!label.Contains(x, y)) {
                // Outside the label box the match has to be exact, with no tolerance, because no
                // art is blended in here.
                ASSERT_TRUE(SameRgb(PixelOf(drawn, x, y), Parent))
                    << x << "," << y << " " << PixelOf(drawn, x, y).GetAsString();
            }
}

TEST_F(ToggleButton2Test, ALabelTooWideIsShortenedAndTheWholeOneBecomesTheToolTip) {
    const wxString full = "Cross-sectional views";
    auto* button = new ToggleButton2(m_Frame, wxID_ANY, full, wxDefaultPosition, wxSize(70, 28));
    // The picture is dropped. The call is there so that the label and the tool tip are read as
    // they stand after a paint.
    Rendered(*button);
    const wxString shown = button->GetLabel();
    // Asserted, because cutting three characters off below makes sense only if they are the dots.
    ASSERT_TRUE(shown.EndsWith("...")) << shown;
    const wxString start = shown.Left(shown.length() - 3);
    EXPECT_TRUE(full.StartsWith(start)) << shown;
    // The longest start that fits between the caps (70 - 2 x 8) with "..." after it.
    int width = 0;
    button->GetTextExtent(shown, &width, nullptr);
    EXPECT_LE(width, 54);
    // One character more has to overflow. If "Cross-s..." is shown, "Cross-se..." must be wider
    // than 54, so a label cut shorter than necessary fails here.
    button->GetTextExtent(full.Left(start.length() + 1) + "...", &width, nullptr);
    EXPECT_GT(width, 54);
    ASSERT_NE(button->GetToolTip(), nullptr);
    EXPECT_EQ(button->GetToolTip()->GetTip(), full);
    EXPECT_EQ(button->GetFullLabel(), full);

    // The inner width is now 400 - 16 = 384. The full text can come back because it is kept apart
    // from the shortened label, and the tool tip has to go again with the shortening.
    button->SetSize(400, 28);
    Rendered(*button);
    EXPECT_EQ(button->GetLabel(), full) << "wide enough again";
    EXPECT_EQ(button->GetToolTip(), nullptr);
}

TEST_F(ToggleButton2Test, IsNeverSmallerThan20By28) {
    auto* button = new ToggleButton2(m_Frame, wxID_ANY, "");
    EXPECT_EQ(button->GetMinSize(), wxSize(20, 28));
    EXPECT_EQ(button->GetBestSize().y, 28);
    // Create is not called, so no parent window will delete this object and the unique_ptr has to.
    std::unique_ptr<wxObject> byName(wxCreateDynamicObject("ToggleButton2"));
    EXPECT_NE(dynamic_cast<ToggleButton2*>(byName.get()), nullptr);
}
