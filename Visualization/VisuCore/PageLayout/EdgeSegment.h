#pragma once

#include <cstdint>

namespace Quib {

// An axis-parallel segment between two points of the page layout, stored with x1 <= x2 and y1 <= y2
// whatever order its ends were given in. A segment of length 0 is both vertical and horizontal.
struct EdgeSegment {
    EdgeSegment(std::int32_t firstX, std::int32_t firstY, std::int32_t secondX, std::int32_t secondY);

    bool IsVertical() const { return x1 == x2; }
    bool IsHorizontal() const { return y1 == y2; }
    bool operator==(const EdgeSegment& other) const;
    bool operator!=(const EdgeSegment& other) const;

    std::int32_t x1;
    std::int32_t y1;
    std::int32_t x2;
    std::int32_t y2;
};

// Side flags of a rectangle, as the page layout names directions.
enum Side : std::int32_t { LeftSide = 16, RightSide = 32, TopSide = 64, BottomSide = 128 };

// One side of the rectangle (x, y, width, height) on the lines just past its last column and row:
// left (x, y)-(x, y + h), right (x + w, y)-(x + w, y + h), top (x, y)-(x + w, y), and for any other
// flag the bottom (x, y + h)-(x + w, y + h).
EdgeSegment SideSegment(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                        std::int32_t side);

} // namespace Quib
