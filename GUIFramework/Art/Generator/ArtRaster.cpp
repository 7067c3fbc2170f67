/*
 * Draws smooth-edged pictures from shapes that are tests on points. Each shape function returns
 * such a test with a bounding box, and Union, Minus and Intersection wrap two shapes into one.
 * Canvas::Fill walks the pixels of the box that lie on the canvas, tests sixteen points in each
 * and hands the share of hits to Blend, which lays the colour over what is there. Later fills
 * therefore cover earlier ones, and a box smaller than its shape would cut the drawing off.
 * Colours stay doubles on a scale of 0 to 255 until ToRgba8 rounds them to bytes.
 */
#include "ArtRaster.h"

#include <algorithm>
#include <cmath>

namespace ArtGenerator {
namespace {

constexpr double Pi = 3.14159265358979323846;
// Sample points per pixel along each axis: 4 by 4 gives coverage in steps of 1/16. The cost of a
// fill grows with its square.
constexpr int Samples = 4;

double Clamp255(double v) {
    return std::min(255.0, std::max(0.0, v));
}

// Angle of (x, y) around (cx, cy), degrees in [0, 360), counter-clockwise with y growing downwards.
double AngleOf(double cx, double cy, double x, double y) {
    // The y difference is negated because rows grow downwards: a point straight above the centre
    // gives 90, one straight below gives -90 and so 270.
    double a = std::atan2(-(y - cy), x - cx) * 180.0 / Pi;
    return a < 0 ? a + 360.0 : a;
}

// Both ends count as inside. The range must run upwards and may pass 360: for 300 to 420, angle 30
// gives fmod(-270) = -270, then 90, within the span of 120. Written as 300 to 60 the span is
// negative and nothing matches.
bool AngleWithin(double angle, double from, double to) {
    double span = to - from;
    if (span >= 360.0)
        return true;
    double d = std::fmod(angle - from, 360.0);
    if (d < 0)
        d += 360.0;
    return d <= span;
}

// Projects p on the line and limits t to the segment, so beyond an end the distance is to that end
// point. A segment of no length uses t = 0, which avoids dividing by zero.
double DistanceToSegment(Point p, Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0.0;
    t = std::min(1.0, std::max(0.0, t));
    const double ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
    return std::sqrt(ex * ex + ey * ey);
}

} // namespace

Colour Rgb(int r, int g, int b, int a) {
    return Colour{double(r), double(g), double(b), double(a)};
}

Colour WithAlpha(Colour colour, double alpha) {
    colour.a = alpha;
    return colour;
}

// Alpha is mixed like the colours, and t outside 0 to 1 gives one of the two ends.
Colour Mix(Colour from, Colour to, double t) {
    t = std::min(1.0, std::max(0.0, t));
    return Colour{from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                  from.a + (to.a - from.a) * t};
}

// The right and bottom edges are excluded, so rectangles side by side never both claim a sample on
// their common edge.
Shape Rectangle(double x, double y, double width, double height) {
    return Shape{[=](double px, double py) { return px >= x && px < x + width && py >= y && py < y + height; },
                 x, y, x + width, y + height};
}

Shape RoundedRectangle(double x, double y, double width, double height, double radius) {
    // A radius above half the shorter side would turn the limits below round, with the low one
    // above the high one.
    radius = std::min(radius, std::min(width, height) / 2);
    return Shape{[=](double px, double py) {
                     if (px < x || px >= x + width || py < y || py >= y + height)
                         return false;
                     // Takes the nearest point of the inner rectangle and measures from there. In
                     // a 10 by 10 square at 0 with radius 3, (1, 1) goes to (3, 3), and 4 + 4 = 8
                     // is within 9; (0.5, 0.5) gives 12.5 and falls outside the corner.
                     const double cx = std::min(std::max(px, x + radius), x + width - radius);
                     const double cy = std::min(std::max(py, y + radius), y + height - radius);
                     const double dx = px - cx, dy = py - cy;
                     return dx * dx + dy * dy <= radius * radius;
                 },
                 x, y, x + width, y + height};
}

// Both radii are divisors and must be above zero.
Shape Ellipse(double cx, double cy, double rx, double ry) {
    return Shape{[=](double px, double py) {
                     const double dx = (px - cx) / rx, dy = (py - cy) / ry;
                     return dx * dx + dy * dy <= 1.0;
                 },
                 cx - rx, cy - ry, cx + rx, cy + ry};
}

Shape Circle(double cx, double cy, double r) {
    return Ellipse(cx, cy, r, r);
}

// The radius is that of the middle of the band: r 6 with thickness 2 covers distances 5 to 7.
Shape Ring(double cx, double cy, double r, double thickness) {
    const double outer = r + thickness / 2;
    return Shape{[=](double px, double py) {
                     const double d = std::hypot(px - cx, py - cy);
                     return std::fabs(d - r) <= thickness / 2;
                 },
                 cx - outer, cy - outer, cx + outer, cy + outer};
}

Shape Arc(double cx, double cy, double r, double thickness, double fromDegrees, double toDegrees) {
    Shape ring = Ring(cx, cy, r, thickness);
    // Keeps the ring's own test before it is replaced; the new one narrows it by angle. The box
    // stays that of the full ring, which is larger than needed but still encloses the arc. Its
    // ends are cut along the radius, not rounded.
    auto inside = ring.inside;
    ring.inside = [=](double px, double py) {
        return inside(px, py) && AngleWithin(AngleOf(cx, cy, px, py), fromDegrees, toDegrees);
    };
    return ring;
}

Shape Sector(double cx, double cy, double r, double fromDegrees, double toDegrees) {
    Shape disc = Circle(cx, cy, r);
    auto inside = disc.inside;
    disc.inside = [=](double px, double py) {
        return inside(px, py) && AngleWithin(AngleOf(cx, cy, px, py), fromDegrees, toDegrees);
    };
    return disc;
}

Shape Segment(Point from, Point to, double thickness) {
    return Polyline({from, to}, thickness);
}

// A point belongs to the line when it is within half the thickness of some segment, which makes
// ends and corners round. A single point becomes a dot.
Shape Polyline(const std::vector<Point>& points, double thickness, bool closed) {
    Shape s;
    if (points.empty())
        return Shape{[](double, double) { return false; }, 0, 0, 0, 0};
    s.left = s.right = points[0].x;
    s.top = s.bottom = points[0].y;
    for (const Point& p : points) {
        s.left = std::min(s.left, p.x);
        s.right = std::max(s.right, p.x);
        s.top = std::min(s.top, p.y);
        s.bottom = std::max(s.bottom, p.y);
    }
    const double h = thickness / 2;
    // The box is widened by half the thickness, otherwise Fill would cut off the outer half of a
    // stroke along the border.
    s.left -= h;
    s.top -= h;
    s.right += h;
    s.bottom += h;
    std::vector<Point> path = points;
    if (closed)
        path.push_back(points.front());
    // The path is captured by value, because the shape outlives the caller's list of points.
    s.inside = [path, h](double px, double py) {
        if (path.size() == 1)
            return std::hypot(px - path[0].x, py - path[0].y) <= h;
        for (std::size_t i = 0; i + 1 < path.size(); ++i) {
            if (DistanceToSegment(Point{px, py}, path[i], path[i + 1]) <= h)
                return true;
        }
        return false;
    };
    return s;
}

Shape Polygon(const std::vector<Point>& points) {
    // Taken for its bounding box; the test is replaced below.
    Shape s = Polyline(points, 0.0);
    // Counts how often the outline winds round the point; anything but zero is inside, so parts
    // overlapped in the same direction stay filled. An empty list winds zero times.
    s.inside = [points](double px, double py) {
        int winding = 0;
        const std::size_t n = points.size();
        for (std::size_t i = 0; i < n; ++i) {
            const Point a = points[i], b = points[(i + 1) % n];
            const double cross = (b.x - a.x) * (py - a.y) - (px - a.x) * (b.y - a.y);
            // An edge includes its upper end and excludes its lower one, so a corner shared by two
            // edges is not counted twice, and level edges count for nothing.
            if (a.y <= py) {
                if (b.y > py && cross > 0)
                    ++winding;
            } else if (b.y <= py && cross < 0) {
                --winding;
            }
        }
        return winding != 0;
    };
    return s;
}

Shape Union(const Shape& a, const Shape& b) {
    return Shape{[a, b](double x, double y) { return a.inside(x, y) || b.inside(x, y); }, std::min(a.left, b.left),
                 std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// Cutting away cannot enlarge a shape, so the box of a is enough.
Shape Minus(const Shape& a, const Shape& b) {
    return Shape{[a, b](double x, double y) { return a.inside(x, y) && !b.inside(x, y); }, a.left, a.top, a.right,
                 a.bottom};
}

// For shapes that lie apart the box may come out reversed, and the test then has no point to
// accept.
Shape Intersection(const Shape& a, const Shape& b) {
    return Shape{[a, b](double x, double y) { return a.inside(x, y) && b.inside(x, y); }, std::max(a.left, b.left),
                 std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

Canvas::Canvas(int width, int height)
    : m_Width(width), m_Height(height), m_Pixels(static_cast<std::size_t>(width) * height) {}

void Canvas::Fill(const Shape& shape, Colour colour, bool hard) {
    Fill(shape, [colour](double, double) { return colour; }, hard);
}

void Canvas::Fill(const Shape& shape, const std::function<Colour(double x, double y)>& colour, bool hard) {
    // Clipping to the canvas lets a shape hang over the border, and Blend relies on it because it
    // does not check its indices.
    const int x0 = std::max(0, static_cast<int>(std::floor(shape.left)));
    const int y0 = std::max(0, static_cast<int>(std::floor(shape.top)));
    const int x1 = std::min(m_Width - 1, static_cast<int>(std::ceil(shape.right)));
    const int y1 = std::min(m_Height - 1, static_cast<int>(std::ceil(shape.bottom)));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            int hits = 0;
            for (int sy = 0; sy < Samples; ++sy) {
                for (int sx = 0; sx < Samples; ++sx) {
                    if (shape.inside(x + (sx + 0.5) / Samples, y + (sy + 0.5) / Samples))
                        ++hits;
                }
            }
            // Eight hits of sixteen give 0.5, so a hard fill paints the pixel in full; with seven
            // it leaves the pixel alone.
            double coverage = double(hits) / (Samples * Samples);
            if (hard)
                coverage = coverage >= 0.5 ? 1.0 : 0.0;
            // The colour is asked once per pixel, at its centre, so a gradient has one value
            // across the pixel.
            if (coverage > 0)
                Blend(x, y, colour(x + 0.5, y + 0.5), coverage);
        }
    }
}

void Canvas::FillAll(Colour colour) {
    std::fill(m_Pixels.begin(), m_Pixels.end(), colour);
}

// Replaces the pixel, alpha included, without blending; positions off the canvas are ignored.
void Canvas::Set(int x, int y, Colour colour) {
    if (x >= 0 && y >= 0 && x < m_Width && y < m_Height)
        m_Pixels[static_cast<std::size_t>(y) * m_Width + x] = colour;
}

// Unlike Set this does not check the position, so the caller must stay on the canvas.
Colour Canvas::Get(int x, int y) const {
    return m_Pixels[static_cast<std::size_t>(y) * m_Width + x];
}

void Canvas::MirrorLeftRight() {
    for (int y = 0; y < m_Height; ++y)
        std::reverse(m_Pixels.begin() + static_cast<std::ptrdiff_t>(y) * m_Width,
                     m_Pixels.begin() + static_cast<std::ptrdiff_t>(y + 1) * m_Width);
}

// Swaps rows from the outside in. With an odd height the middle row stays: of 5 rows, 0 and 4 then
// 1 and 3 change places.
void Canvas::MirrorTopBottom() {
    for (int y = 0; y < m_Height / 2; ++y)
        std::swap_ranges(m_Pixels.begin() + static_cast<std::ptrdiff_t>(y) * m_Width,
                         m_Pixels.begin() + static_cast<std::ptrdiff_t>(y + 1) * m_Width,
                         m_Pixels.begin() + static_cast<std::ptrdiff_t>(m_Height - 1 - y) * m_Width);
}

// Puts the colour over the pixel, with colours stored unmultiplied by alpha. Opaque white at
// coverage 0.5 on a clear pixel gives oa = 0.5, white unchanged and alpha 127.5; without the
// division by oa the edge would turn grey. When both are clear, oa is 0 and the early return
// avoids that division.
void Canvas::Blend(int x, int y, Colour colour, double coverage) {
    Colour& d = m_Pixels[static_cast<std::size_t>(y) * m_Width + x];
    const double sa = colour.a / 255.0 * coverage;
    const double da = d.a / 255.0;
    const double oa = sa + da * (1 - sa);
    if (oa <= 0) {
        d = Colour{};
        return;
    }
    d.r = (colour.r * sa + d.r * da * (1 - sa)) / oa;
    d.g = (colour.g * sa + d.g * da * (1 - sa)) / oa;
    d.b = (colour.b * sa + d.b * da * (1 - sa)) / oa;
    d.a = oa * 255.0;
}

std::vector<std::uint8_t> Canvas::ToRgba8() const {
    std::vector<std::uint8_t> out;
    out.reserve(m_Pixels.size() * 4);
    for (const Colour& c : m_Pixels) {
        // A pixel whose alpha rounds to 0, such as 0.4, is written as four zeros, so that no
        // unseen colour reaches the writers.
        const bool clear = std::lround(Clamp255(c.a)) == 0;
        out.push_back(clear ? 0 : static_cast<std::uint8_t>(std::lround(Clamp255(c.r))));
        out.push_back(clear ? 0 : static_cast<std::uint8_t>(std::lround(Clamp255(c.g))));
        out.push_back(clear ? 0 : static_cast<std::uint8_t>(std::lround(Clamp255(c.b))));
        out.push_back(static_cast<std::uint8_t>(std::lround(Clamp255(c.a))));
    }
    return out;
}

} // namespace ArtGenerator
