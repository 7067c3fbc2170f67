/*
 * Performs integer rectangle arithmetic on a start and a size per axis, with start + size as the
 * first position outside. Edges are mostly computed in 64 bits and narrowed afterwards, so that
 * sums near the int limit don't wrap. ClipTo does the clipping for GetView, IsInside and
 * IsOutside, which work on copies because it changes the rectangle in place.
 */
#include "Image/NxRect.h"

#include "Image/NxBuffer2D.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

// Saturates at both ends: -5 gives 0 and 3000000000 gives 2147483647.
int NonNegative(int64_t value) {
    return value < 0 ? 0 : static_cast<int>(std::min<int64_t>(value, INT32_MAX));
}

// Clips one axis, a start and a length, to a bound; false when nothing is left.
bool ClipAxis(int& start, int& length, int boundStart, int boundLength) {
    // Start -3 and length 10 against the bound 0, 8 become 0 and 7. On failure neither argument
    // has been changed.
    int64_t s = start;
    int64_t l = length;
    if (s < boundStart) {
        l -= boundStart - s;
        s = boundStart;
        if (l < 1)
            return false;
    }
    // Room left from the start to the end of the bound; zero or negative when the start lies
    // beyond it, which the last test rejects.
    const int64_t limit = int64_t(boundStart) + boundLength - s;
    if (l > limit)
        l = limit;
    if (l < 1)
        return false;
    start = static_cast<int>(s);
    length = static_cast<int>(l);
    return true;
}

int64_t AlignDown(int64_t value, int step) {
    return value - value % step;
}

// 13 with step 8 gives 16. For negative values the remainder is negative, so subtracting it
// already moves up: -5 with step 4 gives -4.
int64_t AlignUp(int64_t value, int step) {
    const int64_t rest = value % step;
    if (rest == 0)
        return value;
    return value - rest + (value > 0 ? step : 0);
}

} // namespace

NxRect::NxRect(int x, int y, int width, int height)
    : x(x), y(y), width(NonNegative(width)), height(NonNegative(height)) {}

NxRect::NxRect(const NxBufferInfo& description) : NxRect(0, 0, description.width, description.height) {}

void NxRect::Clear() {
    x = y = width = height = 0;
}

bool NxRect::Contains(int px, int py) const {
    // Compares distances rather than x + width. With x = 2 and width = 3, columns 2 to 4 are
    // inside and 5 is not.
    return px >= x && py >= y && int64_t(px) - x < width && int64_t(py) - y < height;
}

bool NxRect::OverlapsColumns(int start, int count) const {
    return Right() >= start && int64_t(x) < int64_t(start) + count;
}

bool NxRect::OverlapsRows(int start, int count) const {
    return Bottom() >= start && int64_t(y) < int64_t(start) + count;
}

// Both corners belong to the rectangle and may come in any order: 5 and 2 give x = 2 and width =
// 4. An extent too large for int becomes 0.
void NxRect::FromCorners(int px, int py, int qx, int qy) {
    auto extent = [](int a, int b) {
        const int64_t difference = std::llabs(int64_t(a) - b);
        return difference >= INT32_MAX ? 0 : static_cast<int>(difference + 1);
    };
    x = std::min(px, qx);
    y = std::min(py, qy);
    width = extent(px, qx);
    height = extent(py, qy);
}

bool NxRect::Intersect(const NxRect& other) {
    const int64_t left = std::max(x, other.x);
    const int64_t top = std::max(y, other.y);
    const int64_t right = std::min(int64_t(x) + width, int64_t(other.x) + other.width);
    const int64_t bottom = std::min(int64_t(y) + height, int64_t(other.y) + other.height);
    x = static_cast<int>(left);
    y = static_cast<int>(top);
    // Without overlap the size is zero but the position stays at the larger starts, whereas ClipTo
    // resets everything.
    if (right <= left || bottom <= top) {
        width = height = 0;
        return false;
    }
    width = static_cast<int>(right - left);
    height = static_cast<int>(bottom - top);
    return true;
}

bool NxRect::ClipTo(int bx, int by, int bw, int bh) {
    // The x axis may already be clipped when y fails, so Clear removes the half-finished result.
    if (!ClipAxis(x, width, bx, bw) || !ClipAxis(y, height, by, bh)) {
        Clear();
        return false;
    }
    return true;
}

bool NxRect::ClipTo(const NxBufferInfo& description) {
    return ClipTo(0, 0, description.width, description.height);
}

bool NxRect::GetView(const NxBuffer2D& buffer, NxBuffer2D& out, int ax, int ay) const {
    NxRect view(*this);
    // Aligning comes before clipping, so the view never leaves the buffer, though its edge may
    // then be unaligned: x 5, width 4 and step 8 in a 12 wide buffer give 0 to 12.
    view.AlignTo(ax, ay);
    if (!view.ClipTo(buffer))
        return false;
    return buffer.SubBuffer(out, view);
}

bool NxRect::AlignTo(int ax, int ay) {
    if (ax >= 2) {
        const int64_t left = AlignDown(x, ax);
        // Uses the old x, so it must precede the assignment. With x 5, width 4 and step 4 the span
        // becomes 4 to 12.
        const int64_t right = AlignUp(int64_t(x) + width, ax);
        x = static_cast<int>(left);
        width = NonNegative(right - left);
    }
    if (ay >= 2) {
        const int64_t top = AlignDown(y, ay);
        const int64_t bottom = AlignUp(int64_t(y) + height, ay);
        y = static_cast<int>(top);
        height = NonNegative(bottom - top);
    }
    return !IsEmpty();
}

void NxRect::Offset(int dx, int dy) {
    x += dx;
    y += dy;
}

void NxRect::Inflate(int left, int top, int right, int bottom) {
    const int64_t newWidth = int64_t(width) + left + right;
    const int64_t newHeight = int64_t(height) + top + bottom;
    // Negative amounts shrink the rectangle; once an axis has nothing left, the position is reset
    // as well.
    if (newWidth < 1 || newHeight < 1) {
        Clear();
        return;
    }
    x -= left;
    y -= top;
    width = NonNegative(newWidth);
    height = NonNegative(newHeight);
}

void NxRect::Deflate(int left, int top, int right, int bottom) {
    Inflate(-left, -top, -right, -bottom);
}

void NxRect::Scale(double factor) {
    if (factor == 1.0)
        return;
    // Position and size are rounded separately: x 1 and width 1 scaled by 0.5 both stay 1.
    auto scaled = [factor](int value) { return static_cast<int>(factor * value + 0.5); };
    x = scaled(x);
    y = scaled(y);
    width = NonNegative(scaled(width));
    height = NonNegative(scaled(height));
}

void NxRect::Flip(int frameWidth, int frameHeight, bool horizontal, bool vertical) {
    // Mirrors within the frame: width 10, x 2 and rectangle width 3 give x 5. A second flip
    // restores it.
    if (horizontal)
        x = frameWidth - width - x;
    if (vertical)
        y = frameHeight - height - y;
}

void NxRect::Rotate(int frameWidth, int frameHeight, int quarterTurns) {
    // Maps any count to 0 to 3, so -1 becomes 3.
    const int turns = ((quarterTurns % 4) + 4) % 4;
    // The copy is needed because x and width are overwritten before their old values are used.
    const NxRect was(*this);
    switch (turns) {
    // The frame size is the one before turning. In a 100 wide frame, x 10, y 5, size 20 by 8
    // becomes x 5, y 70, size 8 by 20.
    case 1:
        x = was.y;
        y = frameWidth - was.width - was.x;
        width = was.height;
        height = was.width;
        break;
    case 2:
        x = frameWidth - was.width - was.x;
        y = frameHeight - was.height - was.y;
        break;
    case 3:
        x = frameHeight - was.height - was.y;
        y = was.x;
        width = was.height;
        height = was.width;
        break;
    default:
        break;
    }
}

void NxRect::Union(const NxRect& other) {
    // Empty rectangles are ignored, otherwise a cleared one would stretch the result to the
    // origin.
    if (other.IsEmpty())
        return;
    if (IsEmpty()) {
        *this = other;
        return;
    }
    const int64_t right = std::max(int64_t(x) + width, int64_t(other.x) + other.width);
    const int64_t bottom = std::max(int64_t(y) + height, int64_t(other.y) + other.height);
    x = std::min(x, other.x);
    y = std::min(y, other.y);
    width = NonNegative(right - x);
    height = NonNegative(bottom - y);
}

bool NxRect::Intersects(const NxRect& other) const {
    NxRect common(*this);
    return common.Intersect(other);
}

bool NxRect::IsInside(const NxRect& other) const {
    if (IsEmpty() || other.IsEmpty())
        return false;
    NxRect clipped(*this);
    // Inside means that clipping to the other rectangle changes nothing.
    return clipped.ClipTo(other.x, other.y, other.width, other.height) && clipped.Equals(*this);
}

bool NxRect::IsOutside(const NxRect& other) const {
    // An empty rectangle is neither inside nor outside.
    if (IsEmpty() || other.IsEmpty())
        return false;
    NxRect clipped(*this);
    return !clipped.ClipTo(other.x, other.y, other.width, other.height);
}

bool NxRect::Equals(const NxRect& other) const {
    // Negative sizes count as 0, but positions still matter, so two empty rectangles can differ.
    return x == other.x && y == other.y && std::max(width, 0) == std::max(other.width, 0) &&
           std::max(height, 0) == std::max(other.height, 0);
}
