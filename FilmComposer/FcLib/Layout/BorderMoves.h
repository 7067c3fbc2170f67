#pragma once

#include <wx/gdicmn.h>

#include "FcLib/Layout/ItemRect.h"
#include "FcLib/Layout/LayoutAxis.h"

namespace Quib {

// Border moves: a straight border with a group of items on each side moves, the items of one side
// grow and those of the other shrink, none below its minimum size. The Y operations move a horizontal
// border (groups above and below), the X operations a vertical one (left and right); a position counts
// only by its y (Y) or x (X): the first row (column) of the second group after the move. GUI thread only,
// like the items.

// The new upper and lower boxes (left and right) of a move of their border to the position, clamped
// so that no item of either group falls below its minimum height (width); only the lengths of both
// boxes and the start of the lower one change. Answers the last row (column) of the upper box. Throws
// Quib::Exception "Something wrong with resize, looks like we have len < minLen for on both sides",
// before changing anything, when the minimums leave no room for the border.
int PlaceBorderY(const wxPoint& position, const ItemList& upper, const ItemList& lower, wxRect& upperBox,
                 wxRect& lowerBox, const wxRect& totalBox);
int PlaceBorderX(const wxPoint& position, const ItemList& left, const ItemList& right, wxRect& leftBox,
                 wxRect& rightBox, const wxRect& totalBox);
int PlaceBorder(const wxPoint& position, const ItemList& before, const ItemList& after, wxRect& beforeBox,
                wxRect& afterBox, const wxRect& totalBox, const LayoutAxis& axis);

// Moves each side of an item that lies on a side of the old box to the new box's side; every item
// gets its rectangle again (SetRect), also unchanged.
void StretchGroup(const ItemList& items, const wxRect& oldBox, const wxRect& newBox);

// Moves the border between the groups (whichever lies first) and stretches both; answers the last row
// (column) of the group before the border.
int MoveBorderY(const ItemList& first, const ItemList& second, const wxRect& firstBox,
                const wxRect& secondBox, const wxPoint& position);
int MoveBorderX(const ItemList& first, const ItemList& second, const wxRect& firstBox,
                const wxRect& secondBox, const wxPoint& position);
int MoveBorder(const ItemList& first, const ItemList& second, const wxRect& firstBox, const wxRect& secondBox,
               const wxPoint& position, const LayoutAxis& axis);
// The same with the groups' bounding boxes.
int MoveBorderBetweenY(const ItemList& first, const ItemList& second, const wxPoint& position);
int MoveBorderBetweenX(const ItemList& first, const ItemList& second, const wxPoint& position);

// Whether the layout of the items can take the new height (width) without an item below its minimum.
bool CanResizeHeight(const ItemList& items, int height);
bool CanResizeWidth(const ItemList& items, int width);
// Scales every border of the layout to the new height (width), keeping its top (left); false, with
// nothing changed, when the minimums forbid the new length.
bool ResizeHeight(const ItemList& items, int height);
bool ResizeWidth(const ItemList& items, int width);

} // namespace Quib
