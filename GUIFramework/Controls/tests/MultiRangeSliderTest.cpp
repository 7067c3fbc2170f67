// The multi-range slider drawn into bitmaps, and its event.
#include "Controls/MultiRangeSlider.h"

#include "SkinTest.h"

#include <memory>

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/panel.h>

using SkinTesting::PixelOf;
using SkinTesting::SameRgb;
using VantelGUIFramework::Basics::MultiRangeEvent;
using VantelGUIFramework::Basics::MultiRangeSlider;
using VantelGUIFramework::Basics::wxEVT_MULTIRANGE_CHANGED;
using VantelGUIFramework::Basics::wxEVT_MULTIRANGE_CHANGING;

namespace {

// The colours of the empty rail and of what lies around it. Background is given to the frame and
// expected around the rail in the slider's drawing.
const wxColour Background(20, 30, 40), RailEdge(114, 114, 114), RailFill(57, 57, 57), Grey(128, 128, 128);
// Three colours for the ranges, unlike any of the rail's own, so a segment cannot be mistaken for
// bare rail.
const wxColour Red(200, 0, 0), Green(0, 200, 0), Blue(0, 0, 200);

class MultiRangeSliderTest : public SkinTesting::SkinTest {
protected:
    void SetUp() override {
        SkinTest::SetUp();
        if (IsSkipped())
            return;
        m_Frame = new wxFrame(nullptr, wxID_ANY, "multi-range sliders");
        m_Frame->SetBackgroundColour(Background);
        // A frame with a single child stretches it over its client area. This second child keeps
        // the sliders at the 200 x 34 pixels that the coordinates below count on.
        new wxPanel(m_Frame, wxID_ANY, wxPoint(400, 400), wxSize(5, 5));
    }
    // The frame is still null when SetUp returned early for a skip. Destroying it takes the
    // remaining sliders with it, as it is their parent.
    void TearDown() override {
        if (m_Frame != nullptr)
            m_Frame->Destroy();
    }

    MultiRangeSlider* Make(int minValue = 0, int maxValue = 100) {
        return new MultiRangeSlider(m_Frame, wxID_ANY, minValue, maxValue, wxPoint(0, 0), wxSize(200, 34));
    }

    // Draws without showing a window. The bitmap is first cleared to white, so pixels found in the
    // background colour prove that Render paints its whole surroundings itself. The bitmap is
    // taken out of the DC before it is read.
    static wxImage Rendered(MultiRangeSlider& slider) {
        const wxSize size = slider.GetClientSize();
        wxBitmap bitmap(size.x, size.y, 24);
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        slider.Render(dc);
        dc.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    }

    wxFrame* m_Frame = nullptr;
};

} // namespace

TEST_F(MultiRangeSliderTest, AThumbAtHalfTheRangeStandsAtPixelOneHundred) {
    MultiRangeSlider* slider = Make();
    ASSERT_EQ(slider->GetClientSize(), wxSize(200, 34));
    // Thumbs travel from pixel 4 to pixel 195, which gives the 191 pixels used in the calculation
    // below.
    EXPECT_EQ(slider->GetTravelLeft(), 4);
    EXPECT_EQ(slider->GetTravelRight(), 195);
    slider->SetValues({50});
    EXPECT_EQ(slider->PositionToPixel(slider->ValueToPosition(50)), 100) << "191 x 0.5 + 0.5, plus 4";
    const wxImage drawn = Rendered(*slider);

    // The rail: its edge from (3, 4) to (196, 22), its inside darker.
    for (const wxPoint& edge :
         {wxPoint(3, 4), wxPoint(196, 22), wxPoint(3, 22), wxPoint(50, 4), wxPoint(50, 22)})
        EXPECT_TRUE(SameRgb(PixelOf(drawn, edge.x, edge.y), RailEdge)) << edge.x << "," << edge.y;
    EXPECT_TRUE(SameRgb(PixelOf(drawn, 50, 12), RailFill));
    // One pixel outside the rail on the left; the next two checks do the same on the right and
    // below, so together they fix its extent.
    EXPECT_TRUE(SameRgb(PixelOf(drawn, 2, 12), Background));
    EXPECT_TRUE(SameRgb(PixelOf(drawn, 197, 12), Background));
    EXPECT_TRUE(SameRgb(PixelOf(drawn, 50, 23), Background));
    // The thumb: a white line over the whole height, a grey triangle pointing up from (100, 24).
    for (int y = 0; y < 24; ++y)
        ASSERT_TRUE(SameRgb(PixelOf(drawn, 100, y), *wxWHITE)) << y;
    EXPECT_TRUE(SameRgb(PixelOf(drawn, 100, 33), *wxWHITE));
    // The pixel beside the line is plain rail, so the line is not wider to the left.
    EXPECT_TRUE(SameRgb(PixelOf(drawn, 99, 12), RailFill));
    EXPECT_TRUE(SameRgb(PixelOf(drawn, 100, 30), Grey)) << PixelOf(drawn, 100, 30).GetAsString();
    EXPECT_TRUE(SameRgb(PixelOf(drawn, 94, 26), Background)) << "outside the triangle";
}

TEST_F(MultiRangeSliderTest, ValuesAreSortedClampedAndReadBack) {
    struct Case {
        int minValue, maxValue;
        std::vector<int> set, read;
    };
    // In turn: sorting, clamping at both ends, a range that goes below zero, and a range of one
    // single value, where 9 is pulled down to 5.
    const Case cases[] = {
        {0, 100, {30, 10, 20}, {10, 20, 30}},
        {0, 100, {-20, 50, 130}, {0, 50, 100}},
        {-10, 10, {-5, 7}, {-5, 7}},
        {5, 5, {5, 9}, {5, 5}},
    };
    for (const Case& c : cases) {
        MultiRangeSlider* slider = Make(c.minValue, c.maxValue);
        slider->SetValues(c.set);
        EXPECT_EQ(slider->GetValues(), c.read);
        slider->SetValues({});
        EXPECT_EQ(slider->GetValues(), c.read) << "an empty sequence changes nothing";
        // Each round makes a slider at the same place, so the old one is removed first.
        slider->Destroy();
    }
    MultiRangeSlider* slider = Make();
    // Given out of order on purpose; the drawing must show a line at each of the sorted values.
    slider->SetValues({30, 10, 20});
    const wxImage drawn = Rendered(*slider);
    for (int value : {10, 20, 30}) {
        const int x = slider->PositionToPixel(slider->ValueToPosition(value));
        EXPECT_TRUE(SameRgb(PixelOf(drawn, x, 12), *wxWHITE)) << value;
    }
}

TEST_F(MultiRangeSliderTest, RangesColourTheSegmentsBetweenTheThumbs) {
    struct Case {
        const char* what;
        std::vector<int> values;
        std::vector<MultiRangeSlider::Range> ranges;
        // Expected colours at x 20, 100 and 180 (thumbs at 50 and 150 or as given).
        wxColour left, middle, right;
    };
    // Segments without a range keep the rail's fill and surplus ranges are ignored. A range with
    // an unset colour is different from a missing one: it shows the background. With the last
    // thumb at 100 the third segment has no width, so x = 180 still lies in the second.
    const Case cases[] = {
        {"one range per segment",
         {25, 75},
         {{Red, "Trimmed"}, {Green, "Soft"}, {Blue, "Bone"}},
         Red,
         Green,
         Blue},
        {"fewer ranges", {25, 75}, {{Red, ""}}, Red, RailFill, RailFill},
        {"more ranges", {25, 75}, {{Red, ""}, {Green, ""}, {Blue, ""}, {*wxWHITE, ""}}, Red, Green, Blue},
        {"an unset colour", {25, 75}, {{Red, ""}, {wxNullColour, ""}, {Blue, ""}}, Red, Background, Blue},
        {"the last thumb at the right end",
         {25, 100},
         {{Red, ""}, {Green, ""}, {Blue, ""}},
         Red,
         Green,
         Green},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MultiRangeSlider* slider = Make();
        slider->SetValues(c.values);
        slider->SetRanges(c.ranges);
        const wxImage drawn = Rendered(*slider);
        // Segments fill y 5 to 21; the rail's edge stays at 4 and 22.
        for (int y : {5, 12, 21}) {
            EXPECT_TRUE(SameRgb(PixelOf(drawn, 20, y), c.left))
                << y << " " << PixelOf(drawn, 20, y).GetAsString();
            EXPECT_TRUE(SameRgb(PixelOf(drawn, 100, y), c.middle))
                << y << " " << PixelOf(drawn, 100, y).GetAsString();
            EXPECT_TRUE(SameRgb(PixelOf(drawn, 180, y), c.right))
                << y << " " << PixelOf(drawn, 180, y).GetAsString();
        }
        EXPECT_TRUE(SameRgb(PixelOf(drawn, 20, 4), RailEdge));
        EXPECT_TRUE(SameRgb(PixelOf(drawn, 180, 22), RailEdge));
        slider->Destroy();
    }
}

TEST_F(MultiRangeSliderTest, WithoutThumbsOnlyTheRailShows) {
    MultiRangeSlider* slider = Make();
    const wxImage drawn = Rendered(*slider);
    EXPECT_TRUE(SameRgb(PixelOf(drawn, 100, 12), RailFill));
    // Row 28 lies below the rail, where a thumb's triangle would be. No white may appear there
    // over the whole width.
    for (int x = 0; x < 200; ++x)
        ASSERT_FALSE(SameRgb(PixelOf(drawn, x, 28), *wxWHITE)) << x;
}

TEST_F(MultiRangeSliderTest, ADefaultSizeHasNoTravelUntilItIsSized) {
    auto* slider = new MultiRangeSlider(m_Frame, wxID_ANY, 0, 100);
    // Without a size the travel is empty, its two ends equal.
    EXPECT_EQ(slider->GetTravelRight(), slider->GetTravelLeft());
    // With no travel to divide by, any pixel gives position 0.
    EXPECT_EQ(slider->PixelToPosition(150), 0.0);
    EXPECT_EQ(slider->GetBestSize(), wxSize(20, 34));
    slider->SetSize(wxSize(120, 34));
    // The right end stays 5 pixels from the edge: 115 of 120 here, as 195 of 200 above.
    EXPECT_EQ(slider->GetTravelRight(), 115);
}

TEST_F(MultiRangeSliderTest, EventsCompareAndCopyTheirValuesOnly) {
    MultiRangeEvent a(wxEVT_MULTIRANGE_CHANGING, 3, {1, 2, 3});
    // Another type and another id than the first event, yet equal, because only the values are
    // compared.
    MultiRangeEvent b(wxEVT_MULTIRANGE_CHANGED, 9, {1, 2, 3});
    EXPECT_TRUE(a == b);
    MultiRangeEvent c(wxEVT_MULTIRANGE_CHANGED, 4);
    EXPECT_TRUE(a != c);
    // Assignment takes over the values alone, so type and id stay those of the target.
    c = a;
    EXPECT_EQ(c.GetValues(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(c.GetEventType(), wxEVT_MULTIRANGE_CHANGED) << "the command part stays";
    EXPECT_EQ(c.GetId(), 4);
    // Clone hands over a new object, which the pointer deletes. Unlike an assignment, the clone
    // keeps the id of its source.
    std::unique_ptr<wxEvent> clone(a.Clone());
    auto* copy = dynamic_cast<MultiRangeEvent*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetValues(), a.GetValues());
    EXPECT_EQ(copy->GetId(), 3);
    EXPECT_NE(wxEVT_MULTIRANGE_CHANGING, wxEVT_MULTIRANGE_CHANGED);
    // Created by name through the toolkit's run-time class information, without a parent or a
    // window behind it.
    std::unique_ptr<wxObject> named(wxCreateDynamicObject("MultiRangeSlider"));
    EXPECT_NE(dynamic_cast<MultiRangeSlider*>(named.get()), nullptr);
}
