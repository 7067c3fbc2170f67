#pragma once

#include <wx/gdicmn.h>

#include "VisuCore/PageLayout/EdgeSegment.h"

namespace Quib {

// One direction of the layout: along x (columns, widths, minimum widths) or along y (rows, heights,
// minimum heights). The operations on vertical borders and on horizontal ones are the same code with
// the axis swapped.
struct LayoutAxis {
    bool alongX;

    int& Start(wxRect& rect) const { return alongX ? rect.x : rect.y; }
    int Start(const wxRect& rect) const { return alongX ? rect.x : rect.y; }
    int& Length(wxRect& rect) const { return alongX ? rect.width : rect.height; }
    int Length(const wxRect& rect) const { return alongX ? rect.width : rect.height; }
    // One past the last column (row).
    int End(const wxRect& rect) const { return Start(rect) + Length(rect); }
    int Of(const wxSize& size) const { return alongX ? size.GetWidth() : size.GetHeight(); }
    int Of(const wxPoint& point) const { return alongX ? point.x : point.y; }
    // The segment's first and second end on this axis.
    int First(const EdgeSegment& segment) const { return alongX ? segment.x1 : segment.y1; }
    int Second(const EdgeSegment& segment) const { return alongX ? segment.x2 : segment.y2; }
    // A point at that coordinate of this axis, 1 on the other.
    wxPoint At(int coordinate) const { return alongX ? wxPoint(coordinate, 1) : wxPoint(1, coordinate); }
    LayoutAxis Across() const { return LayoutAxis{!alongX}; }
};

constexpr LayoutAxis AlongX{true};
constexpr LayoutAxis AlongY{false};

} // namespace Quib
