/*
 * Joins and matches the sides of items to find the borders that two groups of items share. Runs of
 * touching segments on a line are joined into long ones that carry the items of all their parts,
 * and segments of neighbouring lines are then paired when their extents are equal. The joining
 * looks only at the following segment, so lines must arrive sorted. Item pointers are compared and
 * passed on, never followed.
 */
#include "FcLib/Layout/LayoutSegments.h"

#include <functional>
#include <iterator>

namespace Quib {

namespace {

struct Point {
    std::int32_t x;
    std::int32_t y;
    bool operator==(const Point& other) const { return x == other.x && y == other.y; }
};

Point FirstEnd(const EdgeSegment& s) {
    return {s.x1, s.y1};
}

Point SecondEnd(const EdgeSegment& s) {
    return {s.x2, s.y2};
}

EdgeSegment Between(const Point& a, const Point& b) {
    return EdgeSegment(a.x, a.y, b.x, b.y);
}

// The items of both lists in the order of their identity, each list's own order kept among equals.
ItemList MergedByIdentity(const ItemList& into, const ItemList& from) {
    // std::less gives a total order even for pointers to unrelated objects, which a plain < does
    // not promise.
    const std::less<ItemRect*> before;
    ItemList merged;
    auto i = into.begin();
    auto j = from.begin();
    while (i != into.end() && j != from.end()) {
        // Only a strictly smaller item of the second list goes first; on a tie the first list's
        // entry precedes and neither is dropped.
        if (before(*j, *i))
            merged.push_back(*j++);
        else
            merged.push_back(*i++);
    }
    merged.insert(merged.end(), i, into.end());
    merged.insert(merged.end(), j, from.end());
    return merged;
}

bool Continues(const Segment& next, const Segment& current) {
    // Different sides stay apart even when they meet end to end, because a joined segment carries
    // a single side flag.
    if (next.side != current.side)
        return false;
    if (next.segment.IsHorizontal() && current.segment.IsHorizontal() &&
        next.segment.x1 == current.segment.x2)
        return true;
    return next.segment.IsVertical() && current.segment.IsVertical() && next.segment.y1 == current.segment.y2;
}

bool SameExtent(const EdgeSegment& t, const EdgeSegment& s) {
    if (s.IsHorizontal())
        return t.y1 == s.y1 && t.x1 == s.x1 && t.x2 == s.x2;
    return t.x1 == s.x1 && t.y1 == s.y1 && t.y2 == s.y2;
}

} // namespace

bool Touches(const EdgeSegment& segment, const EdgeSegment& other) {
    const bool parallel =
        (segment.IsHorizontal() && other.IsHorizontal()) || (segment.IsVertical() && other.IsVertical());
    if (!parallel)
        return false;
    const Point s1 = FirstEnd(segment), s2 = SecondEnd(segment);
    const Point o1 = FirstEnd(other), o2 = SecondEnd(other);
    return o1 == s1 || o2 == s1 || o1 == s2 || o2 == s2;
}

EdgeSegment Join(const EdgeSegment& segment, const EdgeSegment& other) {
    if (!Touches(segment, other))
        return EdgeSegment(0, 0, 0, 0);
    const Point s1 = FirstEnd(segment), s2 = SecondEnd(segment);
    const Point o1 = FirstEnd(other), o2 = SecondEnd(other);
    // The shared end drops out and the far ends remain: (0, 5)-(9, 5) with (9, 5)-(20, 5) passes
    // the third test and gives (0, 5)-(20, 5).
    if (o1 == s1)
        return Between(s2, o2);
    if (s1 == o2)
        return Between(s2, o1);
    if (o1 == s2)
        return Between(s1, o2);
    return Between(s1, o1);
}

Segment JoinedWith(Segment segment, const Segment& other) {
    Segment joined(Join(segment.segment, other.segment), nullptr, segment.side);
    joined.items = MergedByIdentity(other.items, segment.items);
    return joined;
}

SegmentList MergeTouchingSegments(const SegmentList& sorted) {
    SegmentList merged;
    auto current = sorted.begin();
    while (current != sorted.end()) {
        Segment joined = *current;
        auto next = std::next(current);
        // The comparison is with the segment joined so far, whose second end moves on each time:
        // 0-10, 10-25 and 25-40 become 0-40.
        while (next != sorted.end() && Continues(*next, joined)) {
            joined = JoinedWith(joined, *next);
            ++next;
        }
        merged.push_back(std::move(joined));
        current = next;
    }
    return merged;
}

const Segment* FindSameExtent(const SegmentList& list, const Segment& segment) {
    for (const Segment& candidate : list) {
        if (SameExtent(candidate.segment, segment.segment))
            return &candidate;
    }
    return nullptr;
}

void MatchBorders(const SegmentList& earlier, const SegmentList& next, std::vector<SharedBorder>& out) {
    // Joining comes before matching so that one item of height 100 can pair with two stacked items
    // of height 50 across the border.
    const SegmentList joinedEarlier = MergeTouchingSegments(earlier);
    const SegmentList joinedNext = MergeTouchingSegments(next);
    for (const Segment& s : joinedEarlier) {
        if (const Segment* t = FindSameExtent(joinedNext, s))
            out.push_back(SharedBorder{s.items, t->items, s.segment, s.side});
    }
}

void MatchAdjacentLines(const LineMap& map, std::vector<SharedBorder>& out) {
    for (auto line = map.begin(); line != map.end(); ++line) {
        // Neighbours are consecutive entries of the map, whatever the distance between their keys.
        const auto next = std::next(line);
        if (next == map.end())
            break;
        MatchBorders(line->second, next->second, out);
    }
}

} // namespace Quib
