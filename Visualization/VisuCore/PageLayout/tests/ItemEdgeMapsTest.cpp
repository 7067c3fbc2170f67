/*
 * Checks how the sides of layout items are filed by row and column and then sorted along each
 * line. Small fake items go through Enter, which fills both maps, and the cases read keys,
 * segments, side flags and owners back. Odd rectangles are covered too: one column wide, zero
 * width, negative width and the same item entered twice. Sorting is a separate step that the cases
 * call themselves, so unsorted maps show the order of entry.
 */
#include "VisuCore/PageLayout/ItemEdgeMaps.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using Quib::EdgeSegment;

// The member names matter: AddItemEdges reads x, y, width and height from whatever GetRect
// returns.
struct Rect {
    std::int32_t x;
    std::int32_t y;
    std::int32_t width;
    std::int32_t height;
};

// A page-layout item that answers its rectangle and counts how often it was asked.
class Item {
public:
    Item(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) : m_Rect{x, y, w, h} {}
    Rect GetRect() const {
        ++asked;
        return m_Rect;
    }
    // Mutable so that the const GetRect can count its calls.
    mutable int asked = 0;

private:
    Rect m_Rect;
};

using Map = Quib::EdgeMap<Item>;
using Edge = Quib::ItemEdge<Item>;

// Both maps of an arrangement, the items entered in order.
struct Maps {
    Map horizontal;
    Map vertical;
};

// The edges store the item pointers without owning them, so the items must outlive the returned
// maps.
Maps Enter(std::initializer_list<Item*> items) {
    Maps maps;
    for (Item* item : items) {
        Quib::AddItemEdges(item, maps.horizontal, maps.vertical);
    }
    return maps;
}

// The map iterates in ascending key order, so expected keys are listed ascending, whatever order
// the items were entered in.
std::vector<std::int32_t> Keys(const Map& map) {
    std::vector<std::int32_t> keys;
    for (const auto& line : map) {
        keys.push_back(line.first);
    }
    return keys;
}

// x1 of each edge of a row, or y1 of each edge of a column.
std::vector<std::int32_t> Starts(const std::list<Edge>& edges, bool row) {
    std::vector<std::int32_t> starts;
    for (const Edge& edge : edges) {
        starts.push_back(row ? edge.segment.x1 : edge.segment.y1);
    }
    return starts;
}

// For x 10 and width 30 the last column is 10 + 30 - 1 = 39, which is the key of the right side,
// while its segment lies one further, at x 40. Rows work alike: 20 + 40 - 1 = 59 is the key and 60
// the line.
TEST(ItemEdgeMaps, AnItemFilesItsFourSidesUnderItsFirstAndLastRowsAndColumns) {
    Item item(10, 20, 30, 40);
    const auto [horizontal, vertical] = Enter({&item});
    EXPECT_EQ(item.asked, 1);
    EXPECT_EQ(Keys(vertical), (std::vector<std::int32_t>{10, 39}));
    EXPECT_EQ(Keys(horizontal), (std::vector<std::int32_t>{20, 59}));
    const struct {
        const Map& map;
        std::int32_t key;
        EdgeSegment segment;
        std::int32_t side;
    } expected[] = {{vertical, 10, EdgeSegment(10, 20, 10, 60), Quib::LeftSide},
                    {vertical, 39, EdgeSegment(40, 20, 40, 60), Quib::RightSide},
                    {horizontal, 20, EdgeSegment(10, 20, 40, 20), Quib::TopSide},
                    {horizontal, 59, EdgeSegment(10, 60, 40, 60), Quib::BottomSide}};
    for (const auto& e : expected) {
        const auto& edges = e.map.at(e.key);
        ASSERT_EQ(edges.size(), 1u) << e.key;
        EXPECT_EQ(edges.front().segment, e.segment) << e.key;
        EXPECT_EQ(edges.front().side, e.side);
        EXPECT_EQ(edges.front().items, (std::list<Item*>{&item}));
    }
}

// The left item ends in column 9 and its neighbour starts in column 10, yet both border segments
// lie at x 10. Finding a shared border thus means comparing the lines under keys k and k + 1.
TEST(ItemEdgeMaps, NeighboursShareTheirBorderSegmentUnderConsecutiveKeys) {
    Item left(0, 0, 10, 10);
    Item right(10, 0, 10, 10);
    Item below(0, 10, 10, 5);
    const auto [horizontal, vertical] = Enter({&left, &right, &below});
    EXPECT_EQ(vertical.at(9).front().segment, EdgeSegment(10, 0, 10, 10));
    EXPECT_EQ(vertical.at(9).front().side, Quib::RightSide);
    EXPECT_EQ(vertical.at(10).front().segment, EdgeSegment(10, 0, 10, 10));
    EXPECT_EQ(vertical.at(10).front().side, Quib::LeftSide);
    // The same holds downwards: the bottom of the left item, under row 9, equals the top of the
    // item below, under row 10.
    EXPECT_EQ(horizontal.at(9).front().segment, horizontal.at(10).back().segment);
    EXPECT_EQ(horizontal.at(10).back().items.front(), &below);
}

// With width 1 the first and last column are both 5, so the two sides share one line. Both start
// at y 0, so their order rests on AddItemEdges adding the left side first and on the sort being
// stable.
TEST(ItemEdgeMaps, AOneColumnItemKeepsItsLeftEdgeFirst) {
    Item thin(5, 0, 1, 8);
    auto [horizontal, vertical] = Enter({&thin});
    ASSERT_EQ(vertical.at(5).size(), 2u);
    Quib::SortEdgeLines(vertical);
    EXPECT_EQ(vertical.at(5).front().side, Quib::LeftSide);
    EXPECT_EQ(vertical.at(5).back().side, Quib::RightSide);
}

// All four tops lie in row 0. Items c and d both start at 20 and differ in width, which the
// comparison ignores, so they stay in the order they were entered.
TEST(ItemEdgeMaps, LinesAreSortedAlongThemselvesKeepingEqualStartsInOrder) {
    Item a(30, 0, 5, 10);
    Item b(10, 0, 5, 10);
    Item c(20, 0, 5, 10);
    Item d(20, 0, 3, 4);
    Map horizontal = Enter({&a, &b, &c, &d}).horizontal;
    Quib::SortEdgeLines(horizontal);
    EXPECT_EQ(Starts(horizontal.at(0), true), (std::vector<std::int32_t>{10, 20, 20, 30}));
    std::vector<Item*> owners;
    for (const Edge& edge : horizontal.at(0)) {
        owners.push_back(edge.items.front());
    }
    EXPECT_EQ(owners, (std::vector<Item*>{&b, &c, &d, &a}));

    // A column is sorted by the top ends.
    Item upper(0, 50, 10, 10);
    Item lower(0, 5, 10, 10);
    Item middle(0, 30, 10, 10);
    Map columns = Enter({&upper, &lower, &middle}).vertical;
    Quib::SortEdgeLines(columns);
    EXPECT_EQ(Starts(columns.at(0), false), (std::vector<std::int32_t>{5, 30, 50}));
}

// A width of 0 turns the top and bottom sides into points, which count as vertical and horizontal
// at once.
TEST(ItemEdgeMaps, ComparingAZeroLengthEdgeFails) {
    Item flat(10, 0, 0, 10);
    Item other(0, 0, 5, 5);
    auto [horizontal, vertical] = Enter({&flat});
    // Alone on their rows, the zero-length top and bottom edges sort without a comparison.
    EXPECT_NO_THROW(Quib::SortEdgeLines(horizontal));
    // This puts a second edge into row 0, so the sort must now compare the point with a real
    // horizontal edge; that throws whichever of the two comes first.
    Quib::AddItemEdges(&other, horizontal, vertical);
    try {
        Quib::SortEdgeLines(horizontal);
        FAIL() << "no exception";
    } catch (const Quib::Exception& e) {
        EXPECT_STREQ(e.what(), "Orthogonal segment comparison!");
    }
}

// The segment runs from 10 to 10 - 4 = 6 and is stored as 6 to 10. The keys are not normalised:
// the right side gets 10 - 4 - 1 = 5, below the left side's 10.
TEST(ItemEdgeMaps, ANegativeWidthIsStoredNormalisedAndKeyedFromTheRectangle) {
    Item inverted(10, 3, -4, 2);
    const auto [horizontal, vertical] = Enter({&inverted});
    EXPECT_EQ(horizontal.at(3).front().segment, EdgeSegment(6, 3, 10, 3));
    EXPECT_EQ(Keys(vertical), (std::vector<std::int32_t>{5, 10}));
    EXPECT_EQ(vertical.at(5).front().side, Quib::RightSide);
}

TEST(ItemEdgeMaps, SortingAnEmptyMapDoesNothingAndDuplicatesAreKept) {
    Map empty;
    Quib::SortEdgeLines(empty);
    EXPECT_TRUE(empty.empty());

    Item item(0, 0, 4, 4);
    // Entering the same item twice does not merge anything: each of the four lines ends up with
    // two equal edges.
    const auto [horizontal, vertical] = Enter({&item, &item});
    for (const Map* map : {&horizontal, &vertical}) {
        for (const auto& line : *map) {
            ASSERT_EQ(line.second.size(), 2u);
            EXPECT_EQ(line.second.front().segment, line.second.back().segment);
        }
    }
}

TEST(ItemEdgeMaps, SegmentsAreNormalisedAndSidesFollowTheFlags) {
    const EdgeSegment reversed(7, 9, 3, 1);
    EXPECT_EQ(reversed.x1, 3);
    EXPECT_EQ(reversed.y1, 1);
    EXPECT_EQ(reversed.x2, 7);
    EXPECT_EQ(reversed.y2, 9);
    const EdgeSegment point(2, 2, 2, 2);
    EXPECT_TRUE(point.IsVertical());
    EXPECT_TRUE(point.IsHorizontal());
    EXPECT_EQ(Quib::SideSegment(10, 20, 30, 40, Quib::RightSide), EdgeSegment(40, 20, 40, 60));
    // 999 is no side flag, so it takes the default branch and gives the bottom side.
    EXPECT_EQ(Quib::SideSegment(10, 20, 30, 40, 999), EdgeSegment(10, 60, 40, 60));
    EXPECT_EQ(Quib::SideSegment(10, 20, 30, 40, Quib::TopSide), EdgeSegment(10, 20, 40, 20));
}

} // namespace
