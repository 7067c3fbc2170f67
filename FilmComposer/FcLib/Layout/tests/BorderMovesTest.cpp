// Moving a border between two groups of items within their minimum sizes, and scaling every border of
// a layout to a new height or width.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FcLib/Layout/BorderMoves.h"
#include "LayoutTesting.h"
#include "VisuCore/PageLayout/QuibException.h"

using namespace LayoutTest;

namespace {

// Compared as a whole with the exception's text, so the wording here has to match it to the
// letter.
const char* const NoRoom = "Something wrong with resize, looks like we have len < minLen for on both sides";

// The rectangle turned a quarter: x for y and width for height.
wxRect Turned(const wxRect& r) {
    // Turning twice gives the rectangle back. It lets the vertical runs reuse the numbers written
    // for a horizontal border.
    return wxRect(r.y, r.x, r.height, r.width);
}

} // namespace

// The 200 rows are shared by two items of at least 15 each, so the border can start the lower item
// anywhere from row 15 to row 185. A target of 10 is held at 15, and targets of 195 and 900 both
// end at 185. Every case runs four times: with the border horizontal and vertical, and with the
// groups passed in either order.
TEST(BorderMoves, ADraggedBorderStopsWhereAnItemWouldFallBelowItsMinimum) {
    struct Case {
        const char* name;
        int position;
        wxRect upper;
        wxRect lower;
        // One less than the row where the lower item starts: a border placed at 150 answers 149.
        int lastRowAbove;
    };
    // Rows 0-99 and 100-199, minimum heights 15.
    const Case cases[] = {
        {"dragged to 150", 150, wxRect(0, 0, 100, 150), wxRect(0, 150, 100, 50), 149},
        {"dragged to 10", 10, wxRect(0, 0, 100, 15), wxRect(0, 15, 100, 185), 14},
        {"dragged to 195", 195, wxRect(0, 0, 100, 185), wxRect(0, 185, 100, 15), 184},
        {"dragged past the layout", 900, wxRect(0, 0, 100, 185), wxRect(0, 185, 100, 15), 184},
        {"left where it is", 100, wxRect(0, 0, 100, 100), wxRect(0, 100, 100, 100), 99},
    };
    for (const Case& c : cases) {
        for (const bool turned : {false, true}) {
            for (const bool lowerFirst : {false, true}) {
                SCOPED_TRACE(std::string(c.name) + (turned ? ", vertical border" : ", horizontal border") +
                             (lowerFirst ? ", lower group first" : ""));
                Page page(wxRect(0, 0, 200, 200));
                // Turns input and expected rectangles alike, so one table serves both directions.
                const auto place = [&](const wxRect& r) { return turned ? Turned(r) : r; };
                Frame* upper = page.Add(place(wxRect(0, 0, 100, 100)));
                Frame* lower = page.Add(place(wxRect(0, 100, 100, 100)));
                // Swaps the arguments but not the geometry: the result has to follow from where
                // the groups lie, not from which is passed first.
                const Quib::ItemList first = Items({lowerFirst ? lower : upper});
                const Quib::ItemList second = Items({lowerFirst ? upper : lower});
                const int answer = turned ? Quib::MoveBorderBetweenX(first, second, wxPoint(c.position, 1))
                                          : Quib::MoveBorderBetweenY(first, second, wxPoint(1, c.position));
                EXPECT_EQ(answer, c.lastRowAbove);
                EXPECT_EQ(upper->GetRect(), place(c.upper));
                EXPECT_EQ(lower->GetRect(), place(c.lower));
            }
        }
    }
}

// PlaceBorderY works on the two boxes handed to it and leaves the items themselves alone; moving
// those is a separate step.
TEST(BorderMoves, PlacingABorderChangesOnlyTheLengthsAndTheLowerStart) {
    Page page(wxRect(0, 0, 300, 300));
    Frame* upper = page.Add(wxRect(20, 0, 100, 100));
    Frame* lower = page.Add(wxRect(20, 100, 100, 100));
    // Copies of the items' rectangles, which the call changes in place.
    wxRect upperBox = upper->GetRect();
    wxRect lowerBox = lower->GetRect();
    // The pointer's x of 7 lies left of both boxes, which start at 20, and must have no influence:
    // both keep x 20 and width 100.
    const int last = Quib::PlaceBorderY(wxPoint(7, 150), Items({upper}), Items({lower}), upperBox, lowerBox,
                                        wxRect(20, 0, 100, 200));
    EXPECT_EQ(last, 149);
    EXPECT_EQ(upperBox, wxRect(20, 0, 100, 150));
    EXPECT_EQ(lowerBox, wxRect(20, 150, 100, 50));
    // No rectangle was set on either item, although both boxes changed.
    EXPECT_EQ(upper->rectsSet + lower->rectsSet, 0);
}

// The minimums add up to 120 + 100 = 220 while the two items share 200 pixels, so no border
// position can satisfy both. The target of 100 is where the border already lies, which shows that
// even a move to the same place is refused.
TEST(BorderMoves, ABorderWithoutRoomThrowsAndChangesNothing) {
    for (const bool turned : {false, true}) {
        SCOPED_TRACE(turned ? "vertical border" : "horizontal border");
        Page page(wxRect(0, 0, 200, 200));
        const wxRect upperRect = turned ? Turned(wxRect(0, 0, 100, 100)) : wxRect(0, 0, 100, 100);
        const wxRect lowerRect = turned ? Turned(wxRect(0, 100, 100, 100)) : wxRect(0, 100, 100, 100);
        Frame* upper = page.Add(upperRect, wxSize(120, 120));
        Frame* lower = page.Add(lowerRect, wxSize(100, 100));
        try {
            if (turned)
                Quib::MoveBorderBetweenX(Items({upper}), Items({lower}), wxPoint(100, 1));
            else
                Quib::MoveBorderBetweenY(Items({upper}), Items({lower}), wxPoint(1, 100));
            // Reached when the call returns normally; without it a missing exception would let the
            // test pass.
            ADD_FAILURE() << "the border moved";
        } catch (const Quib::Exception& failure) {
            EXPECT_STREQ(failure.what(), NoRoom);
        }
        EXPECT_EQ(upper->GetRect(), upperRect);
        EXPECT_EQ(lower->GetRect(), lowerRect);
        // The rectangles alone would not reveal a change that was made and then undone; the count
        // of calls does.
        EXPECT_EQ(upper->rectsSet + lower->rectsSet, 0);
    }
}

// An item follows an edge of the box if it touches that edge. When the bottom goes from 100 to
// 120, the last item grows from 30 to 50 and the other two stay. When the top goes to -10, the
// first grows from 30 to 40. All three touch the left and right edges, so a sideways change
// reaches each of them.
TEST(BorderMoves, StretchingAGroupMovesOnlyTheItemsOnTheMovedEdges) {
    struct Case {
        const char* name;
        wxRect newBox;
        std::vector<wxRect> expected;
    };
    // Three items stacked in the box (0, 0, 100, 100).
    const Case cases[] = {
        {"the bottom moves down",
         wxRect(0, 0, 100, 120),
         {wxRect(0, 0, 100, 30), wxRect(0, 30, 100, 40), wxRect(0, 70, 100, 50)}},
        {"the top moves up",
         wxRect(0, -10, 100, 110),
         {wxRect(0, -10, 100, 40), wxRect(0, 30, 100, 40), wxRect(0, 70, 100, 30)}},
        {"the left and right edges move",
         wxRect(-5, 0, 120, 100),
         {wxRect(-5, 0, 120, 30), wxRect(-5, 30, 120, 40), wxRect(-5, 70, 120, 30)}},
        {"nothing moves",
         wxRect(0, 0, 100, 100),
         {wxRect(0, 0, 100, 30), wxRect(0, 30, 100, 40), wxRect(0, 70, 100, 30)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Page page(wxRect(0, 0, 200, 200));
        Frame* top = page.Add(wxRect(0, 0, 100, 30));
        Frame* middle = page.Add(wxRect(0, 30, 100, 40));
        Frame* bottom = page.Add(wxRect(0, 70, 100, 30));
        const Quib::ItemList items = Items({top, middle, bottom});
        // The old box is needed beside the new one to tell which item edges lie on a border that
        // moved.
        Quib::StretchGroup(items, wxRect(0, 0, 100, 100), c.newBox);
        EXPECT_EQ(Rects(items), c.expected);
        // Each item is set exactly once, also those whose rectangle stays the same, as in the last
        // case.
        for (const Frame* frame : {top, middle, bottom})
            EXPECT_EQ(frame->rectsSet, 1);
    }
}

// The border's absolute row or column is scaled, not its distance from the layout's start. Stacked
// items cover rows 5-204; doubling the length moves the border from 105 to 210, leaving 205 rows
// above it and 405 - 210 = 195 below. In the grid 105 becomes 157.5, cut to 157, which gives
// heights of 152 and 148.
TEST(BorderMoves, ALayoutScalesEveryBorderToItsNewLength) {
    struct Case {
        const char* name;
        std::vector<wxRect> rects;
        bool widths;
        int newLength;
        std::vector<wxRect> expected;
    };
    // Starts at 5 rather than 0 so that the two ways of scaling differ: scaling the distance from
    // the start would put the border at 205, not 210.
    const std::vector<wxRect> stacked{wxRect(0, 5, 100, 100), wxRect(0, 105, 100, 100)};
    const std::vector<wxRect> grid{wxRect(5, 5, 100, 100), wxRect(105, 5, 100, 100), wxRect(5, 105, 100, 100),
                                   wxRect(105, 105, 100, 100)};
    // In the case shrunk to 30, scaling row 105 gives about 15, which would leave the upper item
    // 10 rows. The minimum of 15 holds the border at row 20, and the lower item gets the remaining
    // 15.
    const Case cases[] = {
        // The bottom moves first (to row 404); the border goes to twice row 105.
        {"stacked, grown to 400", stacked, false, 400, {wxRect(0, 5, 100, 205), wxRect(0, 210, 100, 195)}},
        {"side by side, grown to 400",
         {wxRect(5, 0, 100, 100), wxRect(105, 0, 100, 100)},
         true,
         400,
         {wxRect(5, 0, 205, 100), wxRect(210, 0, 195, 100)}},
        // The border first, to half of row 105, then the bottom to row 104.
        {"stacked, shrunk to 100", stacked, false, 100, {wxRect(0, 5, 100, 47), wxRect(0, 52, 100, 53)}},
        {"stacked, kept", stacked, false, 200, stacked},
        {"stacked, shrunk to its minimum",
         stacked,
         false,
         30,
         {wxRect(0, 5, 100, 15), wxRect(0, 20, 100, 15)}},
        {"a grid of four, 1.5 times as high",
         grid,
         false,
         300,
         {wxRect(5, 5, 100, 152), wxRect(105, 5, 100, 152), wxRect(5, 157, 100, 148),
          wxRect(105, 157, 100, 148)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Page page(wxRect(0, 0, 1000, 1000));
        Quib::ItemList items;
        for (const wxRect& rect : c.rects)
            items.push_back(page.Add(rect));
        // Asked before the resize, so that the answer and the outcome of the real call are checked
        // against the same starting layout.
        EXPECT_TRUE(c.widths ? Quib::CanResizeWidth(items, c.newLength)
                             : Quib::CanResizeHeight(items, c.newLength));
        EXPECT_TRUE(c.widths ? Quib::ResizeWidth(items, c.newLength)
                             : Quib::ResizeHeight(items, c.newLength));
        EXPECT_EQ(Rects(items), c.expected);
    }
}

// 30 is the smallest length accepted and 29 the largest refused, so the pair pins the limit
// exactly. The refused resize reports false instead of throwing, unlike a single border without
// room.
TEST(BorderMoves, ALayoutRefusesALengthBelowItsMinimumAndStaysAsItWas) {
    for (const bool widths : {false, true}) {
        SCOPED_TRACE(widths ? "widths" : "heights");
        Page page(wxRect(0, 0, 1000, 1000));
        // The third item spans both columns. It needs 15 of the width by itself, so the two items
        // above it set the minimum of 30.
        const std::vector<wxRect> rects{wxRect(0, 0, 100, 100), wxRect(100, 0, 100, 100),
                                        wxRect(0, 100, 200, 50)};
        Quib::ItemList items;
        for (const wxRect& rect : rects)
            items.push_back(page.Add(rect));
        // Minimums: 30 wide (two of 15 side by side), 30 high (15 above 15).
        EXPECT_TRUE(widths ? Quib::CanResizeWidth(items, 30) : Quib::CanResizeHeight(items, 30));
        EXPECT_FALSE(widths ? Quib::CanResizeWidth(items, 29) : Quib::CanResizeHeight(items, 29));
        EXPECT_FALSE(widths ? Quib::ResizeWidth(items, 29) : Quib::ResizeHeight(items, 29));
        EXPECT_EQ(Rects(items), rects);
        // Shows that the refusal comes before the first item is touched, not after a partial
        // resize.
        for (const Quib::ItemRect* item : items)
            EXPECT_EQ(static_cast<const Frame*>(item)->rectsSet, 0);
    }
}
