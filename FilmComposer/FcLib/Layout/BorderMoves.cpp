/*
 * Moves the border between two groups of layout items and resizes a whole layout to a new width or
 * height. Each routine is written once for a LayoutAxis, and the X and Y functions only choose the
 * direction. A resize first collects the shared borders and scale factors from the untouched
 * layout and then moves one border after another. Each move goes through MoveBorder, where
 * PlaceBorder computes the two new boxes within the items' minimum sizes and StretchGroup writes
 * them into the items. The item rectangles are the state that the moves share, so the order of the
 * moves matters.
 */
#include "FcLib/Layout/BorderMoves.h"

#include <algorithm>
#include <vector>

#include "FcLib/Layout/DummyItemRect.h"
#include "FcLib/Layout/LineMaps.h"
#include "VisuCore/PageLayout/QuibException.h"

namespace Quib {

namespace {

// How far below (right of) the layout the stand-in neighbour of its outer border reaches: the outer
// border moves at most one less in one call.
constexpr int OuterRoom = 1000;

// The boxes are measured from the items at the time of the call, so a move starts from where
// earlier moves have left the items.
int MoveBorderBetween(const ItemList& first, const ItemList& second, const wxPoint& position,
                      const LayoutAxis& axis) {
    return MoveBorder(first, second, ItemsBoundingBox(first), ItemsBoundingBox(second), position, axis);
}

// Moves the layout's last row (column) to one before newEnd against a stand-in item beyond it.
void MoveOuterBorder(const LineMap& map, const wxRect& bounds, int newEnd, const LayoutAxis& axis) {
    // End lies one past the last row, so a layout that starts at 0 with length 100 is looked up at
    // 99.
    const auto line = map.find(axis.End(bounds) - 1);
    if (line == map.end())
        return;
    const SegmentList merged = MergeTouchingSegments(line->second);
    if (merged.empty())
        return;
    const Segment& s = merged.front();
    wxRect beyond(s.segment.x1, s.segment.y1, 0, 0);
    axis.Length(beyond) = OuterRoom;
    axis.Across().Length(beyond) = axis.Across().Length(bounds);
    DummyItemRect stand(beyond);
    MoveBorderBetween(s.items, ItemList{&stand}, axis.At(newEnd), axis);
}

// Moves a shared border to its stored first row (column) after it times the factor of the last item
// before it. A border whose item has no factor stays.
void MoveSharedBorder(const SharedBorder& border, const ScaleFactors& factors, const LayoutAxis& axis) {
    if (border.firstItems.empty())
        return;
    // The test for an empty list has to come first, since back() on an empty list is undefined.
    const auto factor = factors.find(border.firstItems.back());
    if (factor == factors.end())
        return;
    // The target comes from the border's stored extent, not from where its items are now, so moves
    // already made do not shift it. The cast cuts the fraction: 1.5 times 101 gives 151.
    const int target = static_cast<int>(factor->second * axis.First(border.extent));
    MoveBorderBetween(border.firstItems, border.secondItems, axis.At(target), axis);
}

// Runs the same calculation as Resize but moves nothing; having no scale factors is the answer no.
bool CanResize(const ItemList& items, int length, const LayoutAxis& axis) {
    const wxRect bounds = ItemsBoundingBox(items);
    LineMaps maps = EnterItems(items);
    LineMap& map = maps.Across(axis);
    SortEdgeLines(map);
    return !ScaleFactorsAlong(map, bounds, length, axis.Length(bounds), axis).empty();
}

bool Resize(const ItemList& items, int length, const LayoutAxis& axis) {
    const wxRect bounds = ItemsBoundingBox(items);
    LineMaps maps = EnterItems(items);
    LineMap& map = maps.Across(axis);
    SortEdgeLines(map);
    std::vector<SharedBorder> borders;
    MatchAdjacentLines(map, borders);
    const ScaleFactors factors = ScaleFactorsAlong(map, bounds, length, axis.Length(bounds), axis);
    // This exit comes before the first move, so a refused resize leaves all items as they were.
    if (factors.empty())
        return false;
    const int newEnd = axis.Start(bounds) + length;
    // Growing, the outer border goes first and the inner ones follow from the last; shrinking, the
    // inner ones go first: so that each border has the room to move.
    if (axis.Length(bounds) < length) {
        // For example, growing from 100 to 200 with an inner border at 50 and a factor of 2: the
        // end must go to 200 first, because the inner border, on its way to 100, would otherwise
        // be stopped by the minimum size of the items after it.
        MoveOuterBorder(map, bounds, newEnd, axis);
        for (auto border = borders.rbegin(); border != borders.rend(); ++border)
            MoveSharedBorder(*border, factors, axis);
    } else {
        for (const SharedBorder& border : borders)
            MoveSharedBorder(border, factors, axis);
        MoveOuterBorder(map, bounds, newEnd, axis);
    }
    return true;
}

} // namespace

// The group in before must be the one that starts first along the axis. Both boxes are rewritten
// to share the length of totalBox, and the result is the last row (column) of the first box.
int PlaceBorder(const wxPoint& position, const ItemList& before, const ItemList& after, wxRect& beforeBox,
                wxRect& afterBox, const wxRect& totalBox, const LayoutAxis& axis) {
    int minEnd = axis.Start(beforeBox);
    int maxMinBefore = 0;
    for (const ItemRect* item : before) {
        const int minimum = axis.Of(item->GetMinSize());
        maxMinBefore = std::max(maxMinBefore, minimum);
        // The item that needs the most room decides: one starting at 0 with minimum 30 and one at
        // 20 with minimum 25 give 30 and 45, so the border may not go below 45.
        minEnd = std::max(minEnd, axis.Start(item->GetRect()) + minimum);
    }
    int maxStart = axis.End(afterBox);
    int maxMinAfter = 0;
    for (const ItemRect* item : after) {
        const int minimum = axis.Of(item->GetMinSize());
        maxMinAfter = std::max(maxMinAfter, minimum);
        maxStart = std::min(maxStart, axis.End(item->GetRect()) - minimum);
    }
    // Thrown before either box is written, so the caller's boxes are still unchanged.
    if (minEnd > maxStart)
        throw Exception("Something wrong with resize, looks like we have len < minLen for on both sides");
    // With limits 45 and 80, a position of 100 is pulled back to 80 and one of 10 is raised to 45.
    const int border = std::max(std::min(axis.Of(position), maxStart), minEnd);
    axis.Length(beforeBox) = std::max(border - axis.Start(beforeBox), maxMinBefore);
    // The second box gets what the first leaves: with a total of 200 from 0 and a border at 80,
    // the lengths are 80 and 120, the second box starts at 80 and 79 is returned.
    axis.Length(afterBox) = axis.Length(totalBox) - axis.Length(beforeBox);
    // When the rest is too short for the largest minimum after the border, that minimum is granted
    // and the first box gives up the difference.
    if (axis.Length(afterBox) < maxMinAfter) {
        axis.Length(afterBox) = maxMinAfter;
        axis.Length(beforeBox) = axis.Length(totalBox) - maxMinAfter;
    }
    // Must follow the correction above, which can still change where the first box ends.
    axis.Start(afterBox) = axis.End(beforeBox);
    return axis.End(beforeBox) - 1;
}

int PlaceBorderY(const wxPoint& position, const ItemList& upper, const ItemList& lower, wxRect& upperBox,
                 wxRect& lowerBox, const wxRect& totalBox) {
    return PlaceBorder(position, upper, lower, upperBox, lowerBox, totalBox, AlongY);
}

int PlaceBorderX(const wxPoint& position, const ItemList& left, const ItemList& right, wxRect& leftBox,
                 wxRect& rightBox, const wxRect& totalBox) {
    return PlaceBorder(position, left, right, leftBox, rightBox, totalBox, AlongX);
}

// Only edges that lie on the edge of the old box follow it to the new one. If the box 0 to 100
// grows to 120, an item from 50 to 100 then ends at 120, while one from 0 to 50 stays as it is.
void StretchGroup(const ItemList& items, const wxRect& oldBox, const wxRect& newBox) {
    for (ItemRect* item : items) {
        wxRect r = item->GetRect();
        for (const LayoutAxis& axis : {AlongX, AlongY}) {
            if (axis.Start(r) == axis.Start(oldBox) && axis.Start(oldBox) != axis.Start(newBox)) {
                // The length is changed before the start because it needs the old start: going
                // from 10 to 4 adds 6, which keeps the far end in place.
                axis.Length(r) += axis.Start(r) - axis.Start(newBox);
                axis.Start(r) = axis.Start(newBox);
            }
        }
        for (const LayoutAxis& axis : {AlongX, AlongY}) {
            if (axis.End(r) == axis.End(oldBox) && axis.End(oldBox) != axis.End(newBox))
                axis.Length(r) = axis.End(newBox) - axis.Start(r);
        }
        item->SetRect(r);
    }
}

int MoveBorder(const ItemList& first, const ItemList& second, const wxRect& firstBox, const wxRect& secondBox,
               const wxPoint& position, const LayoutAxis& axis) {
    const wxRect total = wxRect(firstBox).Union(secondBox);
    wxRect newFirst = firstBox;
    wxRect newSecond = secondBox;
    // The groups may come in either order. The one that starts later is passed as the second,
    // together with its own box, so each result still belongs to its group.
    const int border = axis.Start(firstBox) >= axis.Start(secondBox)
                           ? PlaceBorder(position, second, first, newSecond, newFirst, total, axis)
                           : PlaceBorder(position, first, second, newFirst, newSecond, total, axis);
    // The old box is measured again from the items, because StretchGroup compares their edges with
    // it exactly and the box passed in may differ from their extent.
    StretchGroup(first, ItemsBoundingBox(first), newFirst);
    StretchGroup(second, ItemsBoundingBox(second), newSecond);
    return border;
}

int MoveBorderY(const ItemList& first, const ItemList& second, const wxRect& firstBox,
                const wxRect& secondBox, const wxPoint& position) {
    return MoveBorder(first, second, firstBox, secondBox, position, AlongY);
}

int MoveBorderX(const ItemList& first, const ItemList& second, const wxRect& firstBox,
                const wxRect& secondBox, const wxPoint& position) {
    return MoveBorder(first, second, firstBox, secondBox, position, AlongX);
}

int MoveBorderBetweenY(const ItemList& first, const ItemList& second, const wxPoint& position) {
    return MoveBorderBetween(first, second, position, AlongY);
}

int MoveBorderBetweenX(const ItemList& first, const ItemList& second, const wxPoint& position) {
    return MoveBorderBetween(first, second, position, AlongX);
}

bool CanResizeHeight(const ItemList& items, int height) {
    return CanResize(items, height, AlongY);
}

bool CanResizeWidth(const ItemList& items, int width) {
    return CanResize(items, width, AlongX);
}

// False means that no item was changed. True follows from scale factors having been found; where
// the borders ended up within the minimum sizes is not reported.
bool ResizeHeight(const ItemList& items, int height) {
    return Resize(items, height, AlongY);
}

bool ResizeWidth(const ItemList& items, int width) {
    return Resize(items, width, AlongX);
}

} // namespace Quib
