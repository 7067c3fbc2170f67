// Where two groups of items meet over a whole border: the sides of every item joined along each line
// and matched with the next line's.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "FcLib/Layout/LayoutSegments.h"
#include "FcLib/Layout/LineMaps.h"
#include "LayoutTesting.h"

using namespace LayoutTest;
using Quib::EdgeSegment;

namespace {

// Items in the order of their identity, as joined segments carry them.
Quib::ItemList ByIdentity(Quib::ItemList items) {
    // std::less orders pointers to unrelated objects consistently, which a plain comparison does
    // not guarantee. The list is taken by value, so the caller's order stays as it was.
    items.sort(std::less<Quib::ItemRect*>());
    return items;
}

// Runs the items through the steps in the order they depend on: enter the sides, sort each line,
// then match. Sorting comes before matching because only consecutive sides join. The vertical map
// yields borders between left and right neighbours, the horizontal one those between upper and
// lower.
std::vector<Quib::SharedBorder> Borders(const Quib::ItemList& items, bool vertical) {
    Quib::LineMaps maps = Quib::EnterItems(items);
    Quib::LineMap& map = vertical ? maps.vertical : maps.horizontal;
    Quib::SortEdgeLines(map);
    std::vector<Quib::SharedBorder> borders;
    Quib::MatchAdjacentLines(map, borders);
    return borders;
}

} // namespace

TEST(LayoutSegments, GroupsMeetWhereTheirJoinedSidesHaveTheSameExtent) {
    // An expected border. Its items are given as indices into the case's rectangles, since the
    // frames exist only once the case runs.
    struct Border {
        std::vector<int> first;
        std::vector<int> second;
        EdgeSegment extent;
        int orientation;
    };
    struct Case {
        const char* name;
        std::vector<wxRect> rects;
        std::vector<Border> vertical;
        std::vector<Border> horizontal;
    };
    // In "two stacked beside one" the right sides 0 to 50 and 50 to 100 at x 100 join into 0 to
    // 100, which equals the left side of item 2, so {0, 1} meets {2}. With differing extents, 0 to
    // 100 faces 0 to 50 and nothing matches. A side lies at x plus width, here 100, not at the
    // last pixel 99 that wxRect::GetRight gives, which is why neighbours share a coordinate.
    const Case cases[] = {
        {"side by side",
         {wxRect(0, 0, 100, 100), wxRect(100, 0, 100, 100)},
         {{{0}, {1}, EdgeSegment(100, 0, 100, 100), Quib::RightSide}},
         {}},
        {"two stacked beside one",
         {wxRect(0, 0, 100, 50), wxRect(0, 50, 100, 50), wxRect(100, 0, 100, 100)},
         {{{0, 1}, {2}, EdgeSegment(100, 0, 100, 100), Quib::RightSide}},
         {{{0}, {1}, EdgeSegment(0, 50, 100, 50), Quib::BottomSide}}},
        {"two stacked beside two split elsewhere",
         {wxRect(0, 0, 100, 50), wxRect(0, 50, 100, 50), wxRect(100, 0, 100, 60), wxRect(100, 60, 100, 40)},
         {{{0, 1}, {2, 3}, EdgeSegment(100, 0, 100, 100), Quib::RightSide}},
         {{{0}, {1}, EdgeSegment(0, 50, 100, 50), Quib::BottomSide},
          {{2}, {3}, EdgeSegment(100, 60, 200, 60), Quib::BottomSide}}},
        {"a grid of four",
         {wxRect(0, 0, 100, 50), wxRect(100, 0, 80, 50), wxRect(0, 50, 100, 70), wxRect(100, 50, 80, 70)},
         {{{0, 2}, {1, 3}, EdgeSegment(100, 0, 100, 120), Quib::RightSide}},
         {{{0, 1}, {2, 3}, EdgeSegment(0, 50, 180, 50), Quib::BottomSide}}},
        {"sides of differing extents", {wxRect(0, 0, 100, 100), wxRect(100, 0, 100, 50)}, {}, {}},
        // The left column's sides leave a gap at rows 50 to 59: no border spans the whole line.
        {"a gap between the sides",
         {wxRect(0, 0, 100, 50), wxRect(0, 60, 100, 40), wxRect(100, 0, 100, 100)},
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Page page(wxRect(0, 0, 200, 200));
        std::vector<Quib::ItemRect*> frames;
        Quib::ItemList items;
        for (const wxRect& rect : c.rects) {
            frames.push_back(page.Add(rect));
            items.push_back(frames.back());
        }
        // The assertion on the count leaves only this lambda, so a failure among the vertical
        // borders still lets the horizontal ones be checked. It also guards the indexing of the
        // found borders below.
        const auto expect = [&](const std::vector<Quib::SharedBorder>& found,
                                const std::vector<Border>& wanted) {
            ASSERT_EQ(found.size(), wanted.size());
            // Borders are compared by position, so their order counts: in the case with two splits
            // the one at row 50 has to come before the one at row 60.
            for (size_t i = 0; i < wanted.size(); ++i) {
                Quib::ItemList first, second;
                for (int index : wanted[i].first)
                    first.push_back(frames[index]);
                for (int index : wanted[i].second)
                    second.push_back(frames[index]);
                // Joined segments list their items by address, which need not follow the order in
                // which the frames were added, so the expected lists are sorted the same way.
                EXPECT_EQ(found[i].firstItems, ByIdentity(first)) << "border " << i;
                EXPECT_EQ(found[i].secondItems, ByIdentity(second)) << "border " << i;
                EXPECT_EQ(found[i].extent, wanted[i].extent) << "border " << i;
                EXPECT_EQ(found[i].orientation, wanted[i].orientation) << "border " << i;
            }
        };
        expect(Borders(items, true), c.vertical);
        expect(Borders(items, false), c.horizontal);
    }
}

TEST(LayoutSegments, OnlyConsecutiveSidesOfOneKindThatContinueEachOtherJoin) {
    Page page(wxRect(0, 0, 200, 200));
    Frame* upper = page.Add(wxRect(0, 0, 100, 50));
    Frame* lower = page.Add(wxRect(0, 60, 100, 40));
    Frame* below = page.Add(wxRect(0, 100, 100, 30));
    // The first two segments are parted by the gap from 50 to 60. The second and third meet at 100
    // and are both right sides, so they join into 60 to 130. The fourth continues at 130 but is a
    // left side and stays alone. That makes three segments out of four.
    const Quib::SegmentList line{
        Quib::Segment(EdgeSegment(100, 0, 100, 50), upper, Quib::RightSide),
        Quib::Segment(EdgeSegment(100, 60, 100, 100), lower, Quib::RightSide),
        Quib::Segment(EdgeSegment(100, 100, 100, 130), below, Quib::RightSide),
        Quib::Segment(EdgeSegment(100, 130, 100, 150), upper, Quib::LeftSide),
    };
    const Quib::SegmentList merged = Quib::MergeTouchingSegments(line);
    // Must hold before the iterator is advanced twice below, which would otherwise run past the
    // end.
    ASSERT_EQ(merged.size(), 3u);
    auto segment = merged.begin();
    EXPECT_EQ(segment->segment, EdgeSegment(100, 0, 100, 50));
    EXPECT_EQ((++segment)->segment, EdgeSegment(100, 60, 100, 130));
    EXPECT_EQ(segment->items, ByIdentity({lower, below}));
    EXPECT_EQ(segment->side, Quib::RightSide);
    EXPECT_EQ((++segment)->side, Quib::LeftSide);
    EXPECT_EQ(line.size(), 4u);
}

TEST(LayoutSegments, JoiningRunsBetweenTheFarEndsOfTouchingSegments) {
    struct Case {
        const char* name;
        EdgeSegment segment;
        EdgeSegment other;
        bool touches;
        EdgeSegment joined;
    };
    // The joined segment runs between the two ends that are not shared, smaller coordinate first.
    // For 0 to 10 and 0 to 5 the shared end is 0, which leaves 5 to 10: not the union of the two,
    // but what remains of the longer one. Segments that meet at a point but run in different
    // directions do not touch.
    const Case cases[] = {
        {"the other continues it", EdgeSegment(0, 0, 0, 10), EdgeSegment(0, 10, 0, 20), true,
         EdgeSegment(0, 0, 0, 20)},
        {"the other comes before it", EdgeSegment(0, 10, 0, 20), EdgeSegment(0, 0, 0, 10), true,
         EdgeSegment(0, 0, 0, 20)},
        {"horizontal, end to end", EdgeSegment(5, 7, 15, 7), EdgeSegment(15, 7, 40, 7), true,
         EdgeSegment(5, 7, 40, 7)},
        {"same first end", EdgeSegment(0, 0, 0, 10), EdgeSegment(0, 0, 0, 5), true, EdgeSegment(0, 5, 0, 10)},
        {"same second end", EdgeSegment(0, 0, 0, 10), EdgeSegment(0, 5, 0, 10), true,
         EdgeSegment(0, 0, 0, 5)},
        {"apart", EdgeSegment(0, 0, 0, 10), EdgeSegment(0, 20, 0, 30), false, EdgeSegment(0, 0, 0, 0)},
        {"across each other", EdgeSegment(0, 0, 0, 10), EdgeSegment(0, 10, 20, 10), false,
         EdgeSegment(0, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Quib::Touches(c.segment, c.other), c.touches);
        // Join is called for segments that do not touch as well: it then answers a segment of
        // zeros rather than failing, so Touches is what tells whether the result means anything.
        EXPECT_EQ(Quib::Join(c.segment, c.other), c.joined);
    }
}

TEST(LayoutSegments, AJoinedSegmentCarriesTheItemsOfBothAndTheFirstOnesSide) {
    Page page(wxRect(0, 0, 200, 200));
    std::vector<Quib::ItemRect*> frames;
    for (int i = 0; i < 4; ++i)
        frames.push_back(page.Add(wxRect(0, 25 * i, 100, 25)));
    // With the frames sorted by address, the items can be dealt out so that the two lists
    // interleave.
    std::vector<Quib::ItemRect*> sorted = frames;
    std::sort(sorted.begin(), sorted.end(), std::less<Quib::ItemRect*>());
    Quib::Segment first(EdgeSegment(100, 0, 100, 25), sorted[3], Quib::RightSide);
    // The first segment holds items 0 and 3 and the second 1 and 2, each list in ascending order.
    // Merely appending one to the other would give 0, 3, 1, 2; only an ordered merge gives the
    // sequence expected below.
    first.items.push_front(sorted[0]);
    // A side unlike the first one's, so that the check on the result shows which of the two is
    // kept.
    Quib::Segment second(EdgeSegment(100, 25, 100, 50), sorted[2], Quib::LeftSide);
    second.items.push_front(sorted[1]);
    const Quib::Segment joined = Quib::JoinedWith(first, second);
    EXPECT_EQ(joined.segment, EdgeSegment(100, 0, 100, 50));
    EXPECT_EQ(joined.side, Quib::RightSide);
    EXPECT_EQ(joined.items, Quib::ItemList(sorted.begin(), sorted.end()));
}

TEST(LayoutSegments, TheFirstSegmentOfTheSameExtentMatchesWhateverItsSide) {
    Page page(wxRect(0, 0, 200, 200));
    Frame* a = page.Add(wxRect(0, 0, 10, 10));
    Frame* b = page.Add(wxRect(0, 0, 10, 10));
    // The first entry overlaps the wanted extent on the same line but runs from 0 to 30, so
    // overlap is not enough. The other two both run from 10 to 40 and differ in item and side.
    const Quib::SegmentList list{Quib::Segment(EdgeSegment(0, 5, 30, 5), a, Quib::TopSide),
                                 Quib::Segment(EdgeSegment(10, 5, 40, 5), a, Quib::TopSide),
                                 Quib::Segment(EdgeSegment(10, 5, 40, 5), b, Quib::BottomSide)};
    const Quib::Segment* found =
        Quib::FindSameExtent(list, Quib::Segment(EdgeSegment(10, 5, 40, 5), b, Quib::LeftSide));
    ASSERT_NE(found, nullptr);
    // The segment searched for carries item b and a left side, yet the entry of a is found: only
    // the extent is compared, and the earlier entry wins.
    EXPECT_EQ(found->items.front(), a);
    // The same columns one row lower: a single differing coordinate is enough for no match, which
    // is answered with a null pointer.
    EXPECT_EQ(Quib::FindSameExtent(list, Quib::Segment(EdgeSegment(10, 6, 40, 6), b, Quib::TopSide)),
              nullptr);
}
