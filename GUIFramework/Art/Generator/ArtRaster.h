#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// The small rasteriser of the art generator: shapes are inside-tests over continuous pixel space
// ((0, 0) is the top-left corner of the top-left pixel), painted with 4 x 4 samples per pixel.
namespace ArtGenerator {

// Straight (not premultiplied) colour, every component 0..255.
struct Colour {
    double r = 0, g = 0, b = 0, a = 0;
};
Colour Rgb(int r, int g, int b, int a = 255);
Colour WithAlpha(Colour colour, double alpha);
// Linear mix: t = 0 gives `from`, t = 1 gives `to`.
Colour Mix(Colour from, Colour to, double t);

struct Point {
    double x = 0, y = 0;
};

struct Shape {
    std::function<bool(double x, double y)> inside;
    // Bounds that hold every inside point.
    double left = 0, top = 0, right = 0, bottom = 0;
};

Shape Rectangle(double x, double y, double width, double height);
Shape RoundedRectangle(double x, double y, double width, double height, double radius);
Shape Ellipse(double cx, double cy, double rx, double ry);
Shape Circle(double cx, double cy, double r);
// A band of the given thickness centred on the circle.
Shape Ring(double cx, double cy, double r, double thickness);
// The part of a ring between two angles in degrees (0 to the right, 90 up, counter-clockwise).
Shape Arc(double cx, double cy, double r, double thickness, double fromDegrees, double toDegrees);
// The pie slice of a disc between two angles, as for Arc.
Shape Sector(double cx, double cy, double r, double fromDegrees, double toDegrees);
// A segment with round ends.
Shape Segment(Point from, Point to, double thickness);
Shape Polyline(const std::vector<Point>& points, double thickness, bool closed = false);
// Non-zero winding.
Shape Polygon(const std::vector<Point>& points);
Shape Union(const Shape& a, const Shape& b);
Shape Minus(const Shape& a, const Shape& b);
Shape Intersection(const Shape& a, const Shape& b);

class Canvas {
public:
    Canvas(int width, int height);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }

    // Paints the shape with its coverage as alpha; `hard` paints only pixels at least half covered,
    // at full strength (the two-colour pictures have no partial pixels).
    void Fill(const Shape& shape, Colour colour, bool hard = false);
    // The colour taken at each pixel centre.
    void Fill(const Shape& shape, const std::function<Colour(double x, double y)>& colour, bool hard = false);
    void FillAll(Colour colour);
    void Set(int x, int y, Colour colour);
    Colour Get(int x, int y) const;
    void MirrorLeftRight();
    void MirrorTopBottom();

    std::vector<std::uint8_t> ToRgba8() const;

private:
    void Blend(int x, int y, Colour colour, double coverage);

    int m_Width;
    int m_Height;
    std::vector<Colour> m_Pixels;
};

} // namespace ArtGenerator
