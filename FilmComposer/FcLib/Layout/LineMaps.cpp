/*
 * Measures how small a layout can get and by what factor each item scales when the layout's length
 * changes. Items are filed as sides by line, the lines are followed from the near edge of the
 * bounds to build chains of touching items, and minimums and factors are worked out chain by
 * chain. Both directions share one implementation through thin wrappers. The chain search needs
 * sorted lines: the minimum functions sort their own map, while the scaling functions rely on the
 * caller.
 */
#include "FcLib/Layout/LineMaps.h"

#include <algorithm>

#include "FcLib/Layout/DummyItemRect.h"

namespace Quib {

namespace {

// Whether a segment from `first` to `second` (one past its end) touches the lines from `start` to
// `last`: overlapping, or meeting end to end with one line between or none.
bool SpanTouches(int first, int second, int start, int last) {
    return (first <= start && start <= second) || (start <= first && first <= last) || start == second + 1 ||
           first == last + 1;
}

} // namespace

LineMaps EnterItems(const ItemList& items) {
    LineMaps maps;
    for (ItemRect* item : items)
        AddItemEdges(item, maps.horizontal, maps.vertical);
    return maps;
}

std::vector<Chain> Chains(const LineMap& map, const wxRect& bounds, const LayoutAxis& axis) {
    const LayoutAxis across = axis.Across();
    wxRect startRect = bounds;
    // The zero length makes the first lookup fall on the near edge of the bounds itself, so the
    // first step needs no special case.
    axis.Length(startRect) = 0;
    DummyItemRect start(startRect);
    std::vector<Chain> chains{Chain{ItemList{&start}, 0}};
    bool extended = true;
    while (extended) {
        extended = false;
        std::vector<Chain> next;
        for (const Chain& chain : chains) {
            const wxRect r = chain.items.back()->GetRect();
            const auto line = map.find(axis.End(r));
            if (line == map.end()) {
                next.push_back(chain);
                continue;
            }
            const int firstLine = across.Start(r);
            const int lastLine = across.End(r) - 1;
            for (const Segment& s : MergeTouchingSegments(line->second)) {
                if (!SpanTouches(across.First(s.segment), across.Second(s.segment), firstLine, lastLine))
                    continue;
                for (ItemRect* item : s.items) {
                    if (axis.Length(item->GetRect()) < 1)
                        continue;
                    // Each touching item extends its own copy, so a chain branches wherever
                    // several items lie behind its last one.
                    Chain longer = chain;
                    longer.items.push_back(item);
                    longer.minimum += axis.Of(item->GetMinSize());
                    next.push_back(std::move(longer));
                    extended = true;
                }
            }
        }
        chains = std::move(next);
    }
    // The starting item is a local of this function, so its pointer must leave the chains before
    // they are returned.
    for (Chain& chain : chains)
        chain.items.pop_front();
    return chains;
}

std::vector<Chain> RowChains(const LineMap& vertical, const wxRect& bounds) {
    return Chains(vertical, bounds, AlongX);
}

std::vector<Chain> ColumnChains(const LineMap& horizontal, const wxRect& bounds) {
    return Chains(horizontal, bounds, AlongY);
}

namespace {

int MinLength(const ItemList& items, const LayoutAxis& axis) {
    LineMaps maps = EnterItems(items);
    LineMap& map = maps.Across(axis);
    SortEdgeLines(map);
    int minimum = 0;
    for (const Chain& chain : Chains(map, ItemsBoundingBox(items), axis))
        minimum = std::max(minimum, chain.minimum);
    return minimum;
}

} // namespace

int MinWidth(const ItemList& items) {
    return MinLength(items, AlongX);
}

int MinHeight(const ItemList& items) {
    return MinLength(items, AlongY);
}

ScaleFactors ScaleFactorsAlong(const LineMap& map, const wxRect& bounds, int newLength, int oldLength,
                               const LayoutAxis& axis) {
    const std::vector<Chain> chains = Chains(map, bounds, axis);
    // Items of no length never enter a chain, so a chain with items has a layout of some length.
    const double ratio = oldLength > 0 ? static_cast<double>(newLength) / oldLength : 1.0;
    ScaleFactors factors;
    for (const Chain& chain : chains) {
        // One chain that cannot fit voids the whole result, so no partial set of factors comes
        // out.
        if (newLength < chain.minimum)
            return ScaleFactors();
        // Going from 300 to 200, items of 100 (minimum 80) and 200 (minimum 50) would scale to 66
        // and 133: 80 is pinned and the factor becomes (200 - 80) / 200 = 0.6.
        int pinned = 0;
        int flexible = 0;
        for (const ItemRect* item : chain.items) {
            const int length = axis.Length(item->GetRect());
            const int minimum = axis.Of(item->GetMinSize());
            if (static_cast<int>(length * ratio) < minimum)
                pinned += minimum;
            else
                flexible += length;
        }
        // A chain whose items all keep their minimum (possible only where it stepped back onto an
        // item's far side) scales like the layout: the border placement clamps what that asks for.
        const double factor = flexible > 0 ? static_cast<double>(newLength - pinned) / flexible : ratio;
        // Pinned items get the chain's factor too: 0.6 would take the 100 to 60, under its minimum
        // of 80, so the factor alone does not give the final length.
        for (ItemRect* item : chain.items) {
            const auto known = factors.find(item);
            if (known == factors.end())
                factors.emplace(item, factor);
            else if (factor < known->second)
                known->second = factor;
        }
    }
    return factors;
}

ScaleFactors ScaleFactorsX(const LineMap& vertical, const wxRect& bounds, int newWidth, int oldWidth) {
    return ScaleFactorsAlong(vertical, bounds, newWidth, oldWidth, AlongX);
}

ScaleFactors ScaleFactorsY(const LineMap& horizontal, const wxRect& bounds, int newHeight, int oldHeight) {
    return ScaleFactorsAlong(horizontal, bounds, newHeight, oldHeight, AlongY);
}

} // namespace Quib
