#pragma once

#include "VisuCore/PageLayout/EdgeSegment.h"
#include "VisuCore/PageLayout/QuibException.h"

#include <cstdint>
#include <list>
#include <utility>

namespace Quib {

// One side of one or more page-layout items: its segment, the items (not owned) and the side flag.
// Item is the layout's item class; a value copies the segment, the flag and the list of pointers.
template <class Item> struct ItemEdge {
    ItemEdge(const EdgeSegment& edgeSegment, Item* item, std::int32_t edgeSide)
        : segment(edgeSegment), items{item}, side(edgeSide) {}

    EdgeSegment segment;
    std::list<Item*> items;
    std::int32_t side;
};

// The order of edges along one row or column: vertical edges by their top end, horizontal edges by
// their left end. Comparing a vertical with a horizontal edge, which includes every comparison with a
// zero-length edge, throws Quib::Exception "Orthogonal segment comparison!".
template <class Item> bool OrthogonalSegmentLess(const ItemEdge<Item>& a, const ItemEdge<Item>& b) {
    if (a.segment.IsVertical() && b.segment.IsHorizontal()) {
        throw Exception("Orthogonal segment comparison!");
    }
    if (!a.segment.IsHorizontal()) {
        return a.segment.y1 < b.segment.y1;
    }
    if (b.segment.IsVertical()) {
        throw Exception("Orthogonal segment comparison!");
    }
    return a.segment.x1 < b.segment.x1;
}

// A row or column of an edge map: its coordinate and its edges.
template <class Item> using EdgeLine = std::pair<const std::int32_t, std::list<ItemEdge<Item>>>;

// Sorts the line's edges stably (edges with equal starts keep their order); a line of fewer than two
// edges is not compared. The predicate's exception passes to the caller, and the line's content is
// then not defined.
template <class Item> void SortEdgeLine(EdgeLine<Item>& line) {
    line.second.sort(OrthogonalSegmentLess<Item>);
}

} // namespace Quib
