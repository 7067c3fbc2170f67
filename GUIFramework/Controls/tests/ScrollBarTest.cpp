// The skinned scroll bar's values, geometry and pictures, drawn into bitmaps; the pace of its
// auto-repeat on a clock moved by hand.
#include "Controls/ScrollBar.h"
#include "Controls/RepeatPacing.h"

#include "SkinTest.h"

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/panel.h>

using SkinTesting::PixelOf;
using SkinTesting::SameRgb;
using VantelGUIFramework::Basics::RepeatPacing;
using VantelGUIFramework::Basics::ScrollBar;

namespace {

const wxColour Background(0, 0, 0);

class ScrollBarTest : public SkinTesting::SkinTest {
protected:
    void SetUp() override {
        SkinTest::SetUp();
        if (IsSkipped())
            return;
        m_Frame = new wxFrame(nullptr, wxID_ANY, "scroll bars");
        m_Frame->SetBackgroundColour(Background);
        new wxPanel(m_Frame, wxID_ANY, wxPoint(400, 400), wxSize(5, 5));
    }
    void TearDown() override {
        if (m_Frame != nullptr)
            m_Frame->Destroy();
    }

    ScrollBar* Make(long style, const wxSize& size) {
        return new ScrollBar(m_Frame, wxID_ANY, wxPoint(0, 0), size, style);
    }

    static wxImage Rendered(ScrollBar& bar) {
        const wxSize size = bar.GetClientSize();
        wxBitmap bitmap(size.x, size.y, 24);
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        bar.Render(dc);
        dc.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    }

    // The art picture as drawn on the background, turned as asked.
    static wxImage Art(const char* id, bool flip = false, bool rotate = false) {
        wxImage image = wxArtProvider::GetBitmap(id, wxART_OTHER).ConvertToImage();
        if (flip)
            image = image.Mirror(false);
        if (rotate)
            image = image.Rotate90(false);
        const wxBitmap bitmap(image, -1);
        return SkinTesting::Drawn(bitmap.GetSize(), Background,
                                  [&](wxDC& dc) { dc.DrawBitmap(bitmap, 0, 0, false); })
            .ConvertToImage();
    }

    // Whether `picture` shows in `drawn` with its top-left corner at `at`.
    static bool Shows(const wxImage& drawn, const wxImage& picture, const wxPoint& at) {
        for (int y = 0; y < picture.GetHeight(); ++y)
            for (int x = 0; x < picture.GetWidth(); ++x)
                if (!SameRgb(PixelOf(drawn, at.x + x, at.y + y), PixelOf(picture, x, y)))
                    return false;
        return true;
    }

    wxFrame* m_Frame = nullptr;
};

} // namespace

TEST_F(ScrollBarTest, SetScrollbarTakesRangeThenPositionThenThumbSize) {
    ScrollBar* bar = Make(wxSB_VERTICAL, wxSize(17, 200));
    EXPECT_EQ(bar->GetThumbSize(), 0) << "nothing shown before the owner says";
    EXPECT_EQ(bar->GetRange(), 3);
    EXPECT_EQ(bar->GetThumbPosition(), 0);
    struct Step {
        int position, thumb, range;
        int expectedPosition, expectedThumb, expectedRange;
    };
    const Step steps[] = {
        {5, 10, 100, 5, 10, 100},   {95, 10, 100, 95, 10, 100}, {100, 10, 100, 90, 10, 100},
        {-4, 10, 100, 0, 10, 100},  {7, 10, 0, 7, 10, 100},     {7, 10, -5, 7, 10, 100},
        {7, 150, 100, 7, 100, 100}, {7, -1, 100, 7, 0, 100},    {40, 20, 50, 40, 20, 50},
    };
    for (const Step& s : steps) {
        bar->SetScrollbar(s.position, s.thumb, s.range, 1, true);
        EXPECT_EQ(bar->GetThumbPosition(), s.expectedPosition)
            << s.position << " " << s.thumb << " " << s.range;
        EXPECT_EQ(bar->GetThumbSize(), s.expectedThumb) << s.position << " " << s.thumb << " " << s.range;
        EXPECT_EQ(bar->GetRange(), s.expectedRange) << s.position << " " << s.thumb << " " << s.range;
    }
}

TEST_F(ScrollBarTest, APositionMapsToItsPixelAlongTheFreeTrack) {
    ScrollBar* bar = Make(wxSB_VERTICAL, wxSize(17, 200));
    bar->SetScrollbar(45, 10, 100, 1, false);
    // 166 x 10 / 100 = 16, raised to 17; free track 200 - 34 - 17 = 149; 45 x 149 / 90 + 17 = 91.5.
    EXPECT_EQ(bar->GetThumbRect(), wxRect(0, 91, 17, 17));
    EXPECT_EQ(bar->FreeTrack(), 149);
    EXPECT_EQ(bar->PixelToPosition(91), 45);
    EXPECT_EQ(bar->PixelToPosition(17), 0);
    EXPECT_EQ(bar->PixelToPosition(166), 90);
    EXPECT_EQ(bar->GetFirstArrowRect(), wxRect(0, 0, 17, 17));
    EXPECT_EQ(bar->GetSecondArrowRect(), wxRect(0, 183, 17, 17));

    const wxImage drawn = Rendered(*bar);
    // The thumb's end (9 x 4) centred in its first 4 rows; the middle strip overlaps each end by a pixel,
    // so the flipped end starts at 91 + 4 - 1 + 9 - 1.
    EXPECT_TRUE(Shows(drawn, Art("wxART_SCROLLTHUMBUPN"), wxPoint(4, 91)));
    EXPECT_TRUE(Shows(drawn, Art("wxART_SCROLLTHUMBUPN", true), wxPoint(4, 102)));
    for (int x = 0; x < 17; ++x)
        ASSERT_TRUE(SameRgb(PixelOf(drawn, x, 90), Background)) << x;
    // The arrows: up at the top, flipped at the bottom.
    EXPECT_TRUE(Shows(drawn, Art("wxART_SCROLLARROWUPN"), wxPoint(4, 4)));
    EXPECT_TRUE(Shows(drawn, Art("wxART_SCROLLARROWUPN", true), wxPoint(4, 187)));
}

TEST_F(ScrollBarTest, ThumbsThatCannotMoveDivideByNothing) {
    struct Case {
        const char* what;
        wxSize size;
        int position, thumb, range;
    };
    const Case cases[] = {
        {"the thumb fills the range", wxSize(17, 200), 0, 100, 100},
        {"no room beside the arrows", wxSize(17, 40), 3, 10, 100},
        {"a bar shorter than its arrows", wxSize(17, 20), 3, 10, 100},
        {"no thumb size yet", wxSize(17, 200), 2, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScrollBar* bar = Make(wxSB_VERTICAL, c.size);
        bar->SetScrollbar(c.position, c.thumb, c.range, 1, false);
        const int pixel = bar->PositionToPixel(bar->GetThumbPosition());
        EXPECT_GE(pixel, 0);
        const int position = bar->PixelToPosition(bar->GetThumbRect().y + 5);
        EXPECT_GE(position, 0);
        EXPECT_LE(position, c.range);
        Rendered(*bar);
        bar->Destroy();
    }
}

TEST_F(ScrollBarTest, BestSizeIsTheArrowWideAndAHundredLong) {
    EXPECT_EQ(Make(wxSB_VERTICAL, wxDefaultSize)->GetBestSize(), wxSize(9, 100));
    EXPECT_EQ(Make(wxSB_HORIZONTAL, wxDefaultSize)->GetBestSize(), wxSize(100, 9));
    ScrollBar* sized = Make(wxSB_VERTICAL, wxSize(-1, 160));
    EXPECT_EQ(sized->GetSize(), wxSize(9, 160)) << "a width left open takes the best width";
    EXPECT_EQ(Make(wxSB_HORIZONTAL, wxSize(160, -1))->GetSize(), wxSize(160, 9));
}

TEST_F(ScrollBarTest, AHorizontalBarTurnsItsPicturesAndADisabledBarShowsTheDisabledOnes) {
    ScrollBar* bar = Make(wxSB_HORIZONTAL, wxSize(200, 17));
    bar->SetScrollbar(0, 10, 100, 1, false);
    EXPECT_EQ(bar->GetThumbRect(), wxRect(17, 0, 17, 17));
    wxImage drawn = Rendered(*bar);
    EXPECT_TRUE(Shows(drawn, Art("wxART_SCROLLARROWUPN", false, true), wxPoint(4, 4))) << "left arrow";
    EXPECT_TRUE(Shows(drawn, Art("wxART_SCROLLARROWUPN", true, true), wxPoint(187, 4))) << "right arrow";
    EXPECT_TRUE(Shows(drawn, Art("wxART_SCROLLTHUMBUPN", false, true), wxPoint(17, 4)));

    bar->Enable(false);
    drawn = Rendered(*bar);
    EXPECT_TRUE(Shows(drawn, Art("wxART_SCROLLARROWUPD", false, true), wxPoint(4, 4)));
    EXPECT_TRUE(Shows(drawn, Art("wxART_SCROLLTHUMBUPD", false, true), wxPoint(17, 4)));
    bar->Enable(true);
    EXPECT_TRUE(Shows(Rendered(*bar), Art("wxART_SCROLLARROWUPN", false, true), wxPoint(4, 4)));
}

TEST_F(ScrollBarTest, KeysStepAndTheirReleaseReportsTheChange) {
    ScrollBar* bar = Make(wxSB_VERTICAL, wxSize(17, 200));
    bar->SetScrollbar(1, 10, 12, 1, false);
    std::vector<std::pair<wxEventType, int>> events;
    for (const auto& type : {wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_LINEDOWN, wxEVT_SCROLL_CHANGED})
        m_Frame->Bind(type, [&](wxScrollEvent& event) {
            EXPECT_EQ(event.GetOrientation(), wxVERTICAL);
            events.emplace_back(event.GetEventType(), event.GetPosition());
        });
    auto key = [&](wxEventType type, int code) {
        wxKeyEvent event(type);
        event.m_keyCode = code;
        bar->GetEventHandler()->ProcessEvent(event);
    };
    for (int code : {WXK_UP, WXK_UP, WXK_RIGHT, WXK_DOWN})
        key(wxEVT_KEY_DOWN, code);
    key(wxEVT_KEY_UP, WXK_DOWN);
    const std::vector<std::pair<wxEventType, int>> expected = {{wxEVT_SCROLL_LINEUP, 0},
                                                               {wxEVT_SCROLL_LINEDOWN, 1},
                                                               {wxEVT_SCROLL_LINEDOWN, 2},
                                                               {wxEVT_SCROLL_CHANGED, 2}};
    EXPECT_EQ(events, expected) << "the second up at 0 sends nothing";
}

TEST_F(ScrollBarTest, ARepeatStepsAfterHalfASecondThenEveryFiftyMilliseconds) {
    auto clock = std::make_shared<SkinTesting::FakeClock>();
    RepeatPacing pacing(clock);
    EXPECT_EQ(pacing.NextTickMs(), -1);
    EXPECT_FALSE(pacing.Tick());
    pacing.Start();
    EXPECT_EQ(pacing.NextTickMs(), 500);
    struct Tick {
        int advance;
        bool step;
    };
    const Tick ticks[] = {{499, false}, {1, true},   {49, false}, {1, true},
                          {50, true},   {120, true}, {10, false}, {40, true}};
    for (const Tick& t : ticks) {
        clock->Advance(t.advance);
        EXPECT_EQ(pacing.Tick(), t.step) << t.advance;
    }
    pacing.Stop();
    clock->Advance(1000);
    EXPECT_FALSE(pacing.Tick());
}
