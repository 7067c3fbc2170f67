// The skinned slider drawn into bitmaps.
#include "Controls/Slider.h"

#include "SkinTest.h"

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/panel.h>

using SkinTesting::PixelOf;
using SkinTesting::SameRgb;
using VantelGUIFramework::Basics::Slider;

namespace {

class SliderTest : public SkinTesting::SkinTest {
protected:
    void SetUp() override {
        SkinTest::SetUp();
        if (IsSkipped())
            return;
        m_Frame = new wxFrame(nullptr, wxID_ANY, "sliders");
        new wxPanel(m_Frame, wxID_ANY, wxPoint(400, 400), wxSize(5, 5));
    }
    void TearDown() override {
        if (m_Frame != nullptr)
            m_Frame->Destroy();
    }

    Slider* Make(int value, int minValue, int maxValue, const wxSize& size, long style = wxSL_HORIZONTAL) {
        return new Slider(m_Frame, wxID_ANY, value, minValue, maxValue, wxPoint(0, 0), size, style);
    }

    static wxImage Rendered(Slider& slider) {
        const wxSize size = slider.GetClientSize();
        wxBitmap bitmap(size.x, size.y, 24);
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        slider.Render(dc);
        dc.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    }

    // The art picture's pixel as it shows drawn on black.
    static wxColour ArtPixel(const char* id, int x, int y, bool turned = false) {
        wxBitmap art = wxArtProvider::GetBitmap(id, wxART_OTHER);
        if (turned)
            art = wxBitmap(art.ConvertToImage().Rotate90(false), -1);
        return PixelOf(
            SkinTesting::Drawn(art.GetSize(), *wxBLACK, [&](wxDC& dc) { dc.DrawBitmap(art, 0, 0, false); }),
            x, y);
    }

    wxFrame* m_Frame = nullptr;
};

class NoArt : public wxArtProvider {
protected:
    wxBitmap CreateBitmap(const wxArtID&, const wxArtClient&, const wxSize&) override { return wxNullBitmap; }
};

} // namespace

TEST_F(SliderTest, TheRailRunsFromEightToTheLastPixelBeforeTheMarginAndTheThumbAlongIt) {
    Slider* slider = Make(0, 0, 100, wxSize(200, 30));
    ASSERT_EQ(slider->GetClientSize(), wxSize(200, 30));
    EXPECT_EQ(slider->ThumbRect(), wxRect(8, 8, 11, 13));
    const wxImage atMinimum = Rendered(*slider);
    // Rail rows 12 to 15: the start cap at 8, the middle piece tiled from 11 to 189, the end cap at 190.
    for (int x = 20; x <= 189; ++x) {
        ASSERT_TRUE(SameRgb(PixelOf(atMinimum, x, 12), ArtPixel("wxART_SLIDERRAILMIDDLE", 0, 0))) << x;
        ASSERT_TRUE(SameRgb(PixelOf(atMinimum, x, 14), ArtPixel("wxART_SLIDERRAILMIDDLE", 0, 2))) << x;
        ASSERT_TRUE(SameRgb(PixelOf(atMinimum, x, 11), *wxBLACK)) << x;
        ASSERT_TRUE(SameRgb(PixelOf(atMinimum, x, 16), *wxBLACK)) << x;
    }
    EXPECT_TRUE(SameRgb(PixelOf(atMinimum, 191, 14), ArtPixel("wxART_SLIDERRAILRIGHT", 1, 2)));
    EXPECT_TRUE(SameRgb(PixelOf(atMinimum, 190, 14), ArtPixel("wxART_SLIDERRAILRIGHT", 0, 2)));
    for (int y = 0; y < 30; ++y)
        ASSERT_TRUE(SameRgb(PixelOf(atMinimum, 192, y), *wxBLACK) &&
                    SameRgb(PixelOf(atMinimum, 7, y), *wxBLACK))
            << y;
    // The thumb at the minimum: its left edge at 8.
    EXPECT_TRUE(SameRgb(PixelOf(atMinimum, 13, 10), ArtPixel("wxART_SLIDERTHUMB", 5, 2)));

    // At the maximum its left edge is at 181 and its right edge on the rail's last pixel.
    slider->SetValue(100);
    EXPECT_EQ(slider->ThumbOffset(), 173);
    EXPECT_EQ(slider->ThumbRect(), wxRect(181, 8, 11, 13));
    const wxImage atMaximum = Rendered(*slider);
    EXPECT_TRUE(SameRgb(PixelOf(atMaximum, 186, 10), ArtPixel("wxART_SLIDERTHUMB", 5, 2)));
    EXPECT_TRUE(SameRgb(PixelOf(atMaximum, 13, 14), ArtPixel("wxART_SLIDERRAILMIDDLE", 0, 2)) ||
                SameRgb(PixelOf(atMaximum, 13, 14), ArtPixel("wxART_SLIDERRAILLEFT", 5, 2)));
    slider->SetValue(50);
    EXPECT_EQ(slider->ThumbOffset(), 87) << "173 / 2 + 0.5, rounded down";
}

TEST_F(SliderTest, AVerticalSliderHasItsMinimumAtTheTop) {
    Slider* slider = Make(5, 0, 100, wxSize(30, 200), wxSL_VERTICAL);
    ASSERT_TRUE(slider->IsVertical());
    EXPECT_EQ(slider->ThumbRect(), wxRect(8, 8 + 9, 13, 11)) << "5 % of 173, rounded";
    slider->SetValue(100);
    EXPECT_EQ(slider->ThumbRect().y, 181);
    const wxImage drawn = Rendered(*slider);
    // The rail stands at x 12 to 15, the thumb turned counter-clockwise.
    for (int y = 30; y <= 170; ++y)
        ASSERT_TRUE(SameRgb(PixelOf(drawn, 13, y), ArtPixel("wxART_SLIDERRAILMIDDLE", 0, 1))) << y;
    EXPECT_TRUE(SameRgb(PixelOf(drawn, 11, 100), *wxBLACK));
    EXPECT_TRUE(SameRgb(PixelOf(drawn, 10, 186), ArtPixel("wxART_SLIDERTHUMB", 2, 5, true)));
}

TEST_F(SliderTest, OddRangesAndSizesDrawWithoutFailing) {
    struct Case {
        const char* what;
        int value, minValue, maxValue;
        wxSize size;
        int offset;
    };
    const Case cases[] = {
        {"minimum equal to maximum", 7, 7, 7, wxSize(200, 30), 0},
        {"a travel of nothing", 80, 0, 100, wxSize(27, 30), 0},
        {"shorter than the caps and margins", 80, 0, 100, wxSize(20, 30), 0},
        {"a maximum below the minimum", 3, 10, 0, wxSize(200, 30), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Slider* slider = Make(c.value, c.minValue, c.maxValue, c.size);
        EXPECT_EQ(slider->ThumbOffset(), c.offset);
        EXPECT_LE(slider->GetMin(), slider->GetMax());
        EXPECT_GE(slider->GetValue(), slider->GetMin());
        EXPECT_LE(slider->GetValue(), slider->GetMax());
        const wxImage drawn = Rendered(*slider);
        EXPECT_TRUE(SameRgb(PixelOf(drawn, 0, 0), *wxBLACK));
        slider->Destroy();
    }
}

TEST_F(SliderTest, MissingArtLeavesAPlainBlackControl) {
    SkinTesting::OtherArt missing(new NoArt);
    Slider* slider = Make(40, 0, 100, wxSize(120, 30));
    const wxImage drawn = Rendered(*slider);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 120; ++x)
            ASSERT_TRUE(SameRgb(PixelOf(drawn, x, y), *wxBLACK)) << x << "," << y;
    EXPECT_TRUE(slider->ThumbRect().IsEmpty());
}

TEST_F(SliderTest, ValuesStayInTheRange) {
    Slider* slider = Make(50, 0, 100, wxSize(200, 30));
    slider->SetValue(140);
    EXPECT_EQ(slider->GetValue(), 100);
    slider->SetValue(-3);
    EXPECT_EQ(slider->GetValue(), 0);
    slider->SetValue(60);
    slider->SetRange(0, 40);
    EXPECT_EQ(slider->GetValue(), 40);
    EXPECT_EQ(slider->GetPageSize(), 10);
    EXPECT_EQ(slider->GetLineSize(), 1);
    EXPECT_EQ(Make(0, 0, 10, wxDefaultSize)->GetBestSize(), wxSize(127, 30));
    EXPECT_EQ(Make(0, 0, 10, wxDefaultSize, wxSL_VERTICAL)->GetBestSize(), wxSize(30, 127));
    auto* named = dynamic_cast<Slider*>(wxCreateDynamicObject("Slider"));
    ASSERT_NE(named, nullptr);
    EXPECT_TRUE(named->Create(m_Frame, wxID_ANY, 1, 0, 10));
}
