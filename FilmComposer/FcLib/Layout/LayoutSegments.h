#pragma once

#include <cstdint>
#include <list>
#include <vector>

#include "FcLib/Layout/ItemRect.h"
#include "VisuCore/PageLayout/ItemEdgeMaps.h"

namespace Quib {

// One side of one or more items (segment, items, side flag 16, 32, 64 or 128), and the lines of sides
// filed by row or column (a line map, LineMaps.h). Values that only point at items: any thread.
using Segment = ItemEdge<ItemRect>;
using SegmentList = std::list<Segment>;
using LineMap = EdgeMap<ItemRect>;

// A border along which two groups of items meet over exactly the same stretch: the items before it
// (left or above) and those after it, with the extent and side of the earlier line's segment.
struct SharedBorder {
    ItemList firstItems;
    ItemList secondItems;
    EdgeSegment extent;
    std::int32_t orientation;
};

// Whether both are horizontal or both vertical and they share an end point.
bool Touches(const EdgeSegment& segment, const EdgeSegment& other);
// The segment between the far ends of two touching segments; (0, 0, 0, 0) when they do not touch.
EdgeSegment Join(const EdgeSegment& segment, const EdgeSegment& other);
// The joined segment with the first one's side and the items of both, merged in the order of the
// items' identity.
Segment JoinedWith(Segment segment, const Segment& other);
// The sorted line with every run of consecutive segments of one side that continue each other joined
// into one.
SegmentList MergeTouchingSegments(const SegmentList& sorted);
// The first segment of the list with the segment's extent (the side is not compared); none when no
// segment has it.
const Segment* FindSameExtent(const SegmentList& list, const Segment& segment);
// Appends a shared border for every joined segment of the earlier line that a joined segment of the
// next line matches in extent.
void MatchBorders(const SegmentList& earlier, const SegmentList& next, std::vector<SharedBorder>& out);
// MatchBorders over every two consecutive lines of the map, in ascending order.
void MatchAdjacentLines(const LineMap& map, std::vector<SharedBorder>& out);

} // namespace Quib
