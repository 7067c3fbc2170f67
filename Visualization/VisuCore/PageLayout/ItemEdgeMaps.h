#pragma once

#include "VisuCore/PageLayout/ItemEdge.h"

#include <cstdint>
#include <list>
#include <map>

namespace Quib {

// The sides of the items of a page layout filed by the row (horizontal edges) or column (vertical
// edges) they belong to, ascending. The maps live for one operation of the item manager.
template <class Item> using EdgeMap = std::map<std::int32_t, std::list<ItemEdge<Item>>>;

// Appends the item's four sides: left under its first column x and right under its last column
// x + w - 1 in the vertical map, top under its first row y and bottom under its last row y + h - 1 in
// the horizontal map. The segments lie on the lines just past the item (Quib::SideSegment), so the
// right side of an item and the left side of its neighbour have equal segments under consecutive keys.
// Item::GetRect() answers the rectangle as x, y, width, height members; it is asked once.
template <class Item> void AddItemEdges(Item* item, EdgeMap<Item>& horizontal, EdgeMap<Item>& vertical) {
    const auto rect = item->GetRect();
    const std::int32_t x = rect.x;
    const std::int32_t y = rect.y;
    const std::int32_t w = rect.width;
    const std::int32_t h = rect.height;
    const auto add = [&](EdgeMap<Item>& map, std::int32_t key, std::int32_t side) {
        map[key].push_back(ItemEdge<Item>(SideSegment(x, y, w, h, side), item, side));
    };
    add(vertical, x, LeftSide);
    add(vertical, x + w - 1, RightSide);
    add(horizontal, y, TopSide);
    add(horizontal, y + h - 1, BottomSide);
}

// Sorts every line of the map in ascending key order with SortEdgeLine. A failing comparison leaves
// at once: the lines of lower keys are sorted, the others not.
template <class Item> void SortEdgeLines(EdgeMap<Item>& map) {
    for (auto& line : map) {
        SortEdgeLine<Item>(line);
    }
}

} // namespace Quib
