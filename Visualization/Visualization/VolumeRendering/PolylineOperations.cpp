/*
 * Thins and evens out polylines in the xy plane. Each reduction pass rates the inner points
 * against the current mean spacing, drops the cheapest and shifts its two neighbours, so spacing
 * and costs are worked out afresh every pass.
 */
#include "Visualization/VolumeRendering/PolylineOperations.h"

#include <algorithm>
#include <cmath>

namespace VtkExtensionsAPI::Geometry {
namespace {

// A pass only removes a point that costs less.
constexpr float NoCandidate = 1000000.0f;

float PlanarDistance(const Point& a, const Point& b) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

Point Midpoint(const Point& a, const Point& b) {
    Point middle = a;
    Lerp2D(a, b, 0.5f, middle);
    return middle;
}

} // namespace

float MeanSpacing(const PointCollection& points) {
    const std::size_t n = points.size();
    const float divisor = n > 1 ? static_cast<float>(n - 1) : 1.0f;
    float sum = 0.0f;
    // Steps over every second point: five points 1 apart on a line give 2 + 2 over 4 intervals, a
    // mean of 1.
    for (std::size_t i = 0; i + 2 < n; i += 2)
        sum += PlanarDistance(points[i], points[i + 2]);
    return sum / divisor;
}

float Normalize2D(Point& v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    v.x /= length;
    v.y /= length;
    return length;
}

float TurnCost(const Point& a, const Point& b, const Point& c, float spacing) {
    Point d1{b.x - a.x, b.y - a.y, 0.0f};
    Point d2{c.x - a.x, c.y - a.y, 0.0f};
    const float length = Normalize2D(d1);
    Normalize2D(d2);
    // NaN when a coincides with b or c (0 / 0). For (0, 0), (1, 0), (1, 1) and spacing 1 the cost
    // is about 0.785.
    return std::acos(d1.x * d2.x + d1.y * d2.y) * (length / spacing);
}

// `target` may be a or b, as callers here rely on: y is computed without the x just written.
void Lerp2D(const Point& a, const Point& b, float t, Point& target) {
    target.x = a.x + (b.x - a.x) * t;
    target.y = a.y + (b.y - a.y) * t;
}

PointCollection Reduce(const PointCollection& input, int count) {
    PointCollection result = input;
    while (static_cast<long long>(result.size()) > count) {
        const std::size_t n = result.size();
        // The first two and last two points are never candidates.
        if (n <= 4)
            break;
        const float spacing = MeanSpacing(result);
        std::size_t chosen = 0;
        float lowest = NoCandidate;
        for (std::size_t o = 2; o + 3 <= n; ++o) {
            const float cost = TurnCost(result[o - 1], result[o], result[o + 1], spacing);
            // Strictly below: the first of equal costs wins, and an undefined cost never does.
            if (cost < lowest) {
                lowest = cost;
                chosen = o;
            }
        }
        // A pass that removes nothing would be repeated for ever.
        if (chosen == 0)
            break;
        const Point before = result[chosen - 1];
        const Point removed = result[chosen];
        const Point after = result[chosen + 1];
        // Both neighbours move halfway to the removed point: x of 0, 2, 6 leaves 1 and 4. As
        // `chosen` lies in 2 to n - 3, the end points are not touched.
        Lerp2D(before, removed, 0.5f, result[chosen - 1]);
        Point moved = Midpoint(removed, after);
        moved.z = removed.z;
        result[chosen + 1] = moved;
        result.erase(result.begin() + static_cast<std::ptrdiff_t>(chosen));
    }
    return result;
}

void Smooth(const PointCollection& input, float factor, PointCollection& output) {
    factor = std::clamp(factor, 0.0f, 1.0f);
    // Copied before `output` is assigned, since both may be the same object.
    const PointCollection source = input;
    output = source;
    const std::size_t n = source.size();
    if (n < 3)
        return;
    Point cur = source[0];
    Point next = source[1];
    for (std::size_t i = 1; i + 1 < n; ++i) {
        Point prev = cur;
        cur = next;
        next = source[i + 1];
        Lerp2D(cur, prev, factor, prev);
        Lerp2D(cur, next, factor, next);
        // For three points with x of 0, 3, 0 and factor 0.5, the neighbours become 1.5 and the
        // middle 2.
        output[i].x = (cur.x + prev.x + next.x) / 3.0f;
        output[i].y = (cur.y + prev.y + next.y) / 3.0f;
    }
}

} // namespace VtkExtensionsAPI::Geometry
