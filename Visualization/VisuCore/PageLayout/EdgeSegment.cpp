/*
 * Normalises segments as they are built, so that equality can compare plain coordinates, and
 * derives the sides of a rectangle through that same constructor.
 */
#include "VisuCore/PageLayout/EdgeSegment.h"

#include <algorithm>

namespace Quib {

// Each axis is ordered on its own: (7, 9)-(3, 1) is stored as (3, 1)-(7, 9). For an axis-parallel
// segment this merely swaps the ends.
EdgeSegment::EdgeSegment(std::int32_t firstX, std::int32_t firstY, std::int32_t secondX, std::int32_t secondY)
    : x1(std::min(firstX, secondX)), y1(std::min(firstY, secondY)), x2(std::max(firstX, secondX)),
      y2(std::max(firstY, secondY)) {}

bool EdgeSegment::operator==(const EdgeSegment& other) const {
    return x1 == other.x1 && y1 == other.y1 && x2 == other.x2 && y2 == other.y2;
}

bool EdgeSegment::operator!=(const EdgeSegment& other) const {
    return !(*this == other);
}

EdgeSegment SideSegment(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                        std::int32_t side) {
    switch (side) {
    case LeftSide:
        return EdgeSegment(x, y, x, y + height);
    case RightSide:
        return EdgeSegment(x + width, y, x + width, y + height);
    case TopSide:
        return EdgeSegment(x, y, x + width, y);
    default:
        return EdgeSegment(x, y + height, x + width, y + height);
    }
}

} // namespace Quib
