/*
 * Holds rectangles as doubles and turns them into integers only by truncation, for pixels and for
 * whole percents alike. Fractions pass through ClampToUnit when built from values, and the overlap
 * test works on their whole percents.
 */
#include "Core/Layouts/dRect.h"

#include "Core/Application/AppManager.h"

namespace VeloCore::CanvasLayout {
namespace {

int Truncated(double value) {
    return static_cast<int>(value);
}

// Whether the point lies inside the rectangle: on its left or top edge, short of its right and bottom.
bool Contains(const wxRect& rect, int px, int py) {
    return rect.x <= px && rect.y <= py && px - rect.x < rect.width && py - rect.y < rect.height;
}

// The last column inside is x + width - 1: a rectangle from 0 with width 50 has corners at 0 and
// 49, so one starting at 50 is not hit.
bool HasCornerInside(const wxRect& corners, const wxRect& rect) {
    const int right = corners.x + corners.width - 1, bottom = corners.y + corners.height - 1;
    return Contains(rect, corners.x, corners.y) || Contains(rect, right, corners.y) ||
           Contains(rect, corners.x, bottom) || Contains(rect, right, bottom);
}

} // namespace

dRect::dRect(double x, double y, double width, double height) : x(x), y(y), width(width), height(height) {}

dRect::dRect(const wxRect& rect) : dRect(rect.x, rect.y, rect.width, rect.height) {}

dRect::~dRect() = default;

wxRect dRect::ToWxRect() const {
    return wxRect(Truncated(x), Truncated(y), Truncated(width), Truncated(height));
}

dRectPercent::dRectPercent(double x, double y, double width, double height) : dRect(x, y, width, height) {
    Clamp();
}

dRectPercent::dRectPercent(const wxRect& rect) : dRect(rect) {
    Clamp();
}

void dRectPercent::Clamp() {
    x = ClampToUnit(x);
    y = ClampToUnit(y);
    width = ClampToUnit(width);
    height = ClampToUnit(height);
}

// Position and size are truncated separately: x and width of 0.335 give 33 and 33, a right edge of
// 66.
wxRect dRectPercent::ToPercentRect() const {
    return wxRect(Truncated(x * 100), Truncated(y * 100), Truncated(width * 100), Truncated(height * 100));
}

bool dRectPercent::Overlaps(const dRectPercent& other) const {
    const wxRect a = ToPercentRect(), b = other.ToPercentRect();
    // Both directions are needed: when one rectangle encloses the other, only the inner one has
    // corners inside.
    return HasCornerInside(b, a) || HasCornerInside(a, b);
}

double ClampToUnit(double value) {
    const double clamped = value > 1.0 ? 1.0 : value < 0.0 ? 0.0 : value;
    // CanvasRectsTest compares this message and its level literally.
    if (clamped != value)
        AppManager::GetInstance().Log(3, "Invalid value, entry must be greater than 0. and less than 1.");
    return clamped;
}

// Truncation can leave a strip uncovered: two halves of a canvas 5 wide take 2 pixels each.
wxRect ToPixelRect(const dRect& canvas, const dRectPercent& fractions) {
    return wxRect(Truncated(fractions.x * canvas.width), Truncated(fractions.y * canvas.height),
                  Truncated(fractions.width * canvas.width), Truncated(fractions.height * canvas.height));
}

} // namespace VeloCore::CanvasLayout
