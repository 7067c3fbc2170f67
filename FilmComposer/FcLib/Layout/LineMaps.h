#pragma once

#include <map>
#include <vector>

#include <wx/gdicmn.h>

#include "FcLib/Layout/LayoutAxis.h"
#include "FcLib/Layout/LayoutSegments.h"

namespace Quib {

// The sides of a list of items: the top and bottom sides filed by row (horizontal), the left and right
// sides by column (vertical), each side under the first or last row or column the item occupies (see
// AddItemEdges). Built for one operation and dropped; like the items, GUI thread only.
struct LineMaps {
    // The map of the lines that cross the axis: the columns (vertical) along x, the rows along y.
    LineMap& Across(const LayoutAxis& axis) { return axis.alongX ? vertical : horizontal; }

    LineMap horizontal;
    LineMap vertical;
};

// The sides of every item in list order (EnterItemSides); the maps' lines are not sorted.
LineMaps EnterItems(const ItemList& items);

// A path of touching items across the layout, left to right (row chain) or top to bottom (column
// chain), with the sum of their minimum widths (heights).
struct Chain {
    ItemList items;
    int minimum = 0;
};

// Every path of touching items across the bounds from their left edge (row chains, over the sorted
// vertical map) or from their top (column chains, over the sorted horizontal map). Items one pixel
// apart or touching at a corner count as touching. Items without width (row chains) or height (column
// chains) are stepped over: a chain would find them again under the same column for ever.
std::vector<Chain> RowChains(const LineMap& vertical, const wxRect& bounds);
std::vector<Chain> ColumnChains(const LineMap& horizontal, const wxRect& bounds);
// The chains along the axis: row chains along x, column chains along y.
std::vector<Chain> Chains(const LineMap& map, const wxRect& bounds, const LayoutAxis& axis);

// The largest chain minimum of the items (their bounding box as bounds); 0 for no items.
int MinWidth(const ItemList& items);
int MinHeight(const ItemList& items);

// The factor by which each item's width (height) scales when the layout goes from the old to the new
// width (height): an item whose scaled length would fall below its minimum keeps the minimum, the
// others of its chain share the rest; an item in several chains keeps the smallest factor. Empty when
// the new length is below a chain's minimum.
using ScaleFactors = std::map<ItemRect*, double>;
ScaleFactors ScaleFactorsX(const LineMap& vertical, const wxRect& bounds, int newWidth, int oldWidth);
ScaleFactors ScaleFactorsY(const LineMap& horizontal, const wxRect& bounds, int newHeight, int oldHeight);
ScaleFactors ScaleFactorsAlong(const LineMap& map, const wxRect& bounds, int newLength, int oldLength,
                               const LayoutAxis& axis);

} // namespace Quib
