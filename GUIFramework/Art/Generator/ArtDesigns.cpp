/*
 * Draws the pictures of the skin by name onto a canvas the caller supplies. DrawDesign splits a
 * design such as "folder+multi" at the plus signs, looks each part up in a table of drawing
 * functions built on first use, and runs them in order on one Glyph, so later parts lie over
 * earlier ones. Glyph turns coordinates of a 16 x 16 grid into canvas pixels and paints in the
 * colours that StyleForState derived from the state letter. Skin pieces such as panels, buttons
 * and tabs go past the grid and paint the canvas in pixels, because neighbouring pieces have to
 * meet exactly.
 */
#include "ArtDesigns.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <map>
#include <sstream>

namespace ArtGenerator {
namespace {

constexpr double Pi = 3.14159265358979323846;

// Colours of the skin.
const Colour Black = Rgb(0, 0, 0);
const Colour White = Rgb(255, 255, 255);
// The selection colour: flat buttons, the top line of a selected tab and the background of
// selected jaw toggles share it.
const Colour Blue = Rgb(96, 143, 183);
// Used for the pressed framed button alone; the flat one takes the blue above.
const Colour PressedBlue = Rgb(89, 143, 186);
// Ink and accent of state I, where the two differ. Some pictures also use them directly, whatever
// the state.
const Colour IconInk = Rgb(226, 226, 226);
const Colour IconAccent = Rgb(112, 190, 232);

// Drawing on a 16 x 16 grid scaled evenly into the canvas and centred in it, in the style's colours.
class Glyph {
public:
    // On a canvas of 32 x 20 the scale is 20 / 16 = 1.25 and the grid takes up 20 x 20 pixels, so
    // m_X is 6 and m_Y is 0. Canvas and style are kept by reference and have to outlive the glyph.
    Glyph(Canvas& canvas, const Style& style) : m_Canvas(canvas), m_Style(style) {
        m_Scale = std::min(canvas.Width(), canvas.Height()) / 16.0;
        m_X = (canvas.Width() - 16 * m_Scale) / 2;
        m_Y = (canvas.Height() - 16 * m_Scale) / 2;
    }

    Canvas& GetCanvas() { return m_Canvas; }
    const Style& GetStyle() const { return m_Style; }
    const std::string& State() const { return m_Style.state; }
    // In the other states accent and ink are the same colour, so designs ask this before adding
    // details that only show up in a second colour.
    bool IsIcon() const { return m_Style.state == "I"; }
    Colour Ink() const { return m_Style.ink; }
    Colour Accent() const { return m_Style.accent; }

    // Grid to canvas pixels; on the 32 x 20 canvas the grid's middle (8, 8) lands on (16, 10). The
    // y axis points down.
    Point P(double x, double y) const { return Point{m_X + x * m_Scale, m_Y + y * m_Scale}; }
    // A stroke width in pixels, never below one: 0.6 grid units are 1.2 pixels on a 32-pixel
    // canvas but would be 0.6 on a 16-pixel one and become 1. Without the limit fine lines would
    // fade out in small pictures.
    double L(double v) const { return std::max(v * m_Scale, 1.0); }

    Shape Seg(double x0, double y0, double x1, double y1, double t = 1.5) const {
        return Segment(P(x0, y0), P(x1, y1), L(t));
    }
    // The points are in grid units and pass through Map, as in the other shape helpers; handing
    // over points already run through P would scale them twice.
    Shape Lines(std::initializer_list<Point> points, double t = 1.5, bool closed = false) const {
        return Polyline(Map(points), L(t), closed);
    }
    Shape Poly(std::initializer_list<Point> points) const { return Polygon(Map(points)); }
    Shape Poly(const std::vector<Point>& points) const { return Polygon(Map(points)); }
    Shape Lines(const std::vector<Point>& points, double t = 1.5, bool closed = false) const {
        return Polyline(Map(points), L(t), closed);
    }
    // Width and height are scaled without the one-pixel minimum of L, so a narrow box can become
    // thinner than a stroke of the same size.
    Shape Box(double x, double y, double w, double h) const {
        const Point p = P(x, y);
        return Rectangle(p.x, p.y, w * m_Scale, h * m_Scale);
    }
    Shape RoundBox(double x, double y, double w, double h, double r) const {
        const Point p = P(x, y);
        return RoundedRectangle(p.x, p.y, w * m_Scale, h * m_Scale, r * m_Scale);
    }
    // The band lies wholly inside the given box: Frame(2, 2, 12, 12, 1.3) leaves a hole 9.4 units
    // wide. Its thickness skips the one-pixel minimum too.
    Shape Frame(double x, double y, double w, double h, double t = 1.5) const {
        return Minus(Box(x, y, w, h), Box(x + t, y + t, w - 2 * t, h - 2 * t));
    }
    // The inner radius shrinks by the thickness, which keeps the band even around the corners;
    // from 4 with a band of 1.2 it becomes 2.8. The limit at 0 covers bands thicker than the
    // radius.
    Shape RoundFrame(double x, double y, double w, double h, double r, double t = 1.5) const {
        return Minus(RoundBox(x, y, w, h, r), RoundBox(x + t, y + t, w - 2 * t, h - 2 * t, std::max(r - t, 0.0)));
    }
    Shape Disc(double cx, double cy, double r) const {
        const Point p = P(cx, cy);
        return Circle(p.x, p.y, r * m_Scale);
    }
    Shape Oval(double cx, double cy, double rx, double ry) const {
        const Point p = P(cx, cy);
        return Ellipse(p.x, p.y, rx * m_Scale, ry * m_Scale);
    }
    Shape Round(double cx, double cy, double r, double t = 1.5) const {
        const Point p = P(cx, cy);
        return Ring(p.x, p.y, r * m_Scale, L(t));
    }
    // The designs count the angles in degrees from the right and upwards, so 0 to 180 is the upper
    // half. They may run below 0 or beyond 360, as in undo and reset.
    Shape Bow(double cx, double cy, double r, double from, double to, double t = 1.5) const {
        const Point p = P(cx, cy);
        return Arc(p.x, p.y, r * m_Scale, L(t), from, to);
    }
    Shape Pie(double cx, double cy, double r, double from, double to) const {
        const Point p = P(cx, cy);
        return Sector(p.x, p.y, r * m_Scale, from, to);
    }

    // Both forms of Paint pass on the style's hard flag. Designs that call the canvas directly
    // have to give the flag themselves where they need it.
    void Paint(const Shape& shape) { m_Canvas.Fill(shape, m_Style.ink, m_Style.hard); }
    void Paint(const Shape& shape, Colour colour) { m_Canvas.Fill(shape, colour, m_Style.hard); }

private:
    // A template because the points come as an initializer list or as a vector. The order is kept,
    // since it defines the outline.
    template <typename Points> std::vector<Point> Map(const Points& points) const {
        std::vector<Point> out;
        for (const Point& p : points)
            out.push_back(P(p.x, p.y));
        return out;
    }

    Canvas& m_Canvas;
    const Style& m_Style;
    double m_Scale;
    double m_X;
    double m_Y;
};

using Drawing = std::function<void(Glyph&)>;

// An arrow head pointing from (x0, y0) to its tip (x1, y1).
Shape ArrowHead(const Glyph& g, double x0, double y0, double x1, double y1, double size) {
    // Start and tip must differ, as their distance is a divisor. For axis-right the tip is (14.5,
    // 8) and the size 5, so the base is centred on (9.5, 8) and its corners lie 5 * 0.6 = 3 units
    // to either side, at y 11 and y 5.
    const double dx = x1 - x0, dy = y1 - y0;
    const double length = std::hypot(dx, dy);
    const double ux = dx / length, uy = dy / length;
    const double bx = x1 - ux * size, by = y1 - uy * size;
    return g.Poly({{x1, y1}, {bx - uy * size * 0.6, by + ux * size * 0.6}, {bx + uy * size * 0.6, by - ux * size * 0.6}});
}

// The shaft stops 0.8 of the head's length before the tip, so that its blunt end is hidden in the
// head: with a tip at 14.5 and a head of 5 it ends at 10.5, one unit inside the head's base at
// 9.5. Start and tip must differ here as well.
void Arrow(Glyph& g, double x0, double y0, double x1, double y1, double t, double head, Colour colour) {
    const double length = std::hypot(x1 - x0, y1 - y0);
    const double sx = x1 - (x1 - x0) / length * head * 0.8, sy = y1 - (y1 - y0) / length * head * 0.8;
    g.Paint(g.Seg(x0, y0, sx, sy, t), colour);
    g.Paint(ArrowHead(g, x0, y0, x1, y1, head), colour);
}

// Gives steps + 1 points, with both ends t = 0 and t = 1 included, so 24 steps make 25 points.
// `steps` has to be positive because it is a divisor.
std::vector<Point> Sampled(const std::function<Point(double)>& curve, int steps) {
    std::vector<Point> points;
    for (int i = 0; i <= steps; ++i)
        points.push_back(curve(double(i) / steps));
    return points;
}

// A cubic curve that starts at a and ends at d; b and c only pull it towards them. At t = 0.5 the
// weights are 1/8, 3/8, 3/8 and 1/8. Designs chain curves by starting one at the end point of
// another.
Point Bezier(Point a, Point b, Point c, Point d, double t) {
    const double u = 1 - t;
    return Point{u * u * u * a.x + 3 * u * u * t * b.x + 3 * u * t * t * c.x + t * t * t * d.x,
                 u * u * u * a.y + 3 * u * u * t * b.y + 3 * u * t * t * c.y + t * t * t * d.y};
}

// An isometric cube outline centred on (cx, cy) with half-width r.
void CubeOutline(Glyph& g, double cx, double cy, double r, double t, Colour colour, bool shadeTop) {
    // 0.58 is close to the tangent of 30 degrees, the slope of isometric edges. With r = 6.5
    // around (8, 8), h is 3.77: the top corner is at y 1.5, the centre at 9.04 and the bottom at
    // 14.5. All three upright edges are then 2r - 2h = 5.46 long.
    const double h = r * 0.58;
    const Point top{cx, cy - r}, left{cx - r, cy - r + h}, right{cx + r, cy - r + h};
    const Point centre{cx, cy - r + 2 * h}, bottom{cx, cy + r}, bottomLeft{cx - r, cy + r - h},
        bottomRight{cx + r, cy + r - h};
    // The shade goes first, so that the edges painted next stay clear on top of it.
    if (shadeTop)
        g.Paint(g.Poly({top, right, centre, left}), WithAlpha(g.Accent(), 200));
    // The closed outline runs through the six outer corners; the two calls after it add the three
    // edges that meet in the centre.
    g.Paint(g.Lines({top, right, bottomRight, bottom, bottomLeft, left}, t, true), colour);
    g.Paint(g.Lines({left, centre, right}, t), colour);
    g.Paint(g.Lines({centre, bottom}, t), colour);
}

// Ink of the mono designs; the pictures of several colours use it for their main lines.
void Gear(Glyph& g, double cx, double cy, double r) {
    // For r = 7 the body reaches 5.04, the teeth 7 and the hole 2.24. Body and teeth are united
    // into one shape before painting, so that translucent ink would not show their overlaps.
    Shape gear = g.Disc(cx, cy, r * 0.72);
    for (int i = 0; i < 8; ++i) {
        const double a = i * Pi / 4;
        const double c = std::cos(a), s = std::sin(a);
        const double w = r * 0.2;
        // A tooth begins at half the radius, well inside the body's 0.72, so that no gap can open
        // between the two. It is 0.4 r wide and runs along the direction (c, s).
        gear = Union(gear, g.Poly({{cx + c * r * 0.5 - s * w, cy + s * r * 0.5 + c * w},
                                   {cx + c * r - s * w, cy + s * r + c * w},
                                   {cx + c * r + s * w, cy + s * r - c * w},
                                   {cx + c * r * 0.5 + s * w, cy + s * r * 0.5 - c * w}}));
    }
    // The hole is cut after the union; cut from the disc alone it would still be right only while
    // the teeth start outside 0.32 r.
    g.Paint(Minus(gear, g.Disc(cx, cy, r * 0.32)));
}

// The dental arch: teeth along a half ellipse opening downwards (upper jaw) or upwards (lower jaw).
void JawArch(Glyph& g, double cy, bool upper, Colour colour) {
    // The half step sets the teeth in the middle of eight equal angles, 22.5 degrees each, so the
    // arch is symmetrical and no tooth sits on its very end. The first one, at 11.25 degrees, lies
    // at x 2.12 and 0.88 units from cy.
    const int teeth = 8;
    for (int i = 0; i < teeth; ++i) {
        const double a = Pi * (i + 0.5) / teeth;
        const double x = 8 - std::cos(a) * 6;
        const double y = upper ? cy - std::sin(a) * 4.5 : cy + std::sin(a) * 4.5;
        g.Paint(g.Disc(x, y, 1.05), colour);
    }
}

// `button` picks the part in the accent colour: 0 left, 1 right, 2 wheel, and -1 none. The body
// and its dividing lines come first and the highlight covers them.
void Mouse(Glyph& g, int button) {
    g.Paint(g.RoundFrame(4, 1.5, 8, 13, 4, 1.2));
    g.Paint(g.Seg(4.5, 6.5, 11.5, 6.5, 1.0));
    g.Paint(g.Seg(8, 2, 8, 6.5, 1.0));
    // The half box would stick out of the rounded body; intersecting it with the body keeps the
    // highlight inside. Its lower edge, 1.5 + 5 = 6.5, is the line under the buttons.
    if (button == 0)
        g.Paint(Intersection(g.RoundBox(4, 1.5, 8, 13, 4), g.Box(4, 1.5, 4, 5)), g.Accent());
    if (button == 1)
        g.Paint(Intersection(g.RoundBox(4, 1.5, 8, 13, 4), g.Box(8, 1.5, 4, 5)), g.Accent());
    if (button == 2)
        g.Paint(g.RoundBox(7.2, 2.8, 1.6, 3, 0.8), g.Accent());
}

// Views A and C have drawings of their own and any other letter gets the third one. The colours
// are fixed instead of coming from the state; just the guide line uses the accent.
void Head(Glyph& g, char view, int variant) {
    Canvas& c = g.GetCanvas();
    const Colour skin = Rgb(150, 150, 150);
    const Colour line = Rgb(230, 230, 230);
    // The backdrop covers the canvas in pixels, margins outside the grid included, and has to come
    // before everything else.
    c.Fill(RoundedRectangle(0, 0, c.Width(), c.Height(), 10), Rgb(36, 36, 36));
    if (view == 'A') {
        g.Paint(g.Oval(8, 8.4, 5, 6), skin);
        g.Paint(g.Poly({{7, 2.7}, {9, 2.7}, {8, 1.4}}), skin);
        g.Paint(g.Oval(2.9, 8.4, 0.6, 1.3), skin);
        g.Paint(g.Oval(13.1, 8.4, 0.6, 1.3), skin);
        g.Paint(g.Seg(1.5, 8.4, 14.5, 8.4, 0.5), g.Accent());
    } else if (view == 'C') {
        g.Paint(g.Oval(8, 7.5, 4.8, 6), skin);
        g.Paint(g.Oval(6.2, 6.8, 0.8, 0.5), Rgb(60, 60, 60));
        g.Paint(g.Oval(9.8, 6.8, 0.8, 0.5), Rgb(60, 60, 60));
        g.Paint(g.Seg(8, 1, 8, 15, 0.5), g.Accent());
    } else {
        g.Paint(g.Oval(8.4, 7.5, 5, 6), skin);
        g.Paint(g.Poly({{3.6, 6.8}, {2.3, 9.2}, {3.9, 9.4}}), skin);
        g.Paint(g.Oval(9.8, 8, 0.7, 1.2), Rgb(60, 60, 60));
        g.Paint(g.Seg(1.5, 8, 14.8, 8, 0.5), g.Accent());
    }
    // The direction the view looks from.
    if (variant == 1)
        Arrow(g, 14.5, 13.5, 11.5, 10.5, 0.6, 1.4, line);
    else
        Arrow(g, 1.5, 13.5, 4.5, 10.5, 0.6, 1.4, line);
}

// Ten points 36 degrees apart, the first one straight up, alternate between the radii 6.5 and 2.8.
// The centre sits at 8.6 because the lower tips reach only 5.26 units down: the star then spans y
// 2.1 to 13.86, nearly centred on 8.
void Star(Glyph& g, bool filled) {
    std::vector<Point> points;
    for (int i = 0; i < 10; ++i) {
        const double a = -Pi / 2 + i * Pi / 5;
        const double r = i % 2 == 0 ? 6.5 : 2.8;
        points.push_back(Point{8 + std::cos(a) * r, 8.6 + std::sin(a) * r});
    }
    if (filled)
        g.Paint(g.Poly(points));
    else
        g.Paint(g.Lines(points, 1.2, true));
}

void Scalpel(Glyph& g) {
    // The handle starts at (10.5, 5.5), the middle of the blade's upper end, so the two parts
    // join.
    g.Paint(g.Poly({{2, 14}, {3, 11}, {9.5, 4.5}, {11.5, 6.5}, {5, 13}}));
    g.Paint(g.Seg(10.5, 5.5, 14.5, 1.5, 1.6));
}

// Rounded skin pieces: a body whose outside is exact black, so that a shaped window leaves it out.
void PanelCorner(Canvas& c, double radius, Colour outline, const std::function<Colour(double y)>& body,
                 bool outlineTop) {
    // Always draws a top left corner; the other corners are made by mirroring the finished canvas.
    // The canvas is blackened first, so whatever the shape leaves out stays black.
    c.FillAll(Black);
    const double w = c.Width(), h = c.Height();
    // The shape runs two radii past the right and bottom edges, which puts its other three rounded
    // corners outside the canvas.
    const Shape inside = RoundedRectangle(0, 0, w + radius * 2, h + radius * 2, radius);
    // The body colour depends on the row alone, so a side strip using the same function continues
    // it without a seam. The hard flag is set here whatever the style says.
    c.Fill(inside, [&](double, double y) { return body(y); }, true);
    // The rim is what remains when the same shape, moved one pixel in and down, is taken away.
    // With outlineTop false it moves sideways only, and the top edge gets no line.
    const Shape rim = Minus(inside, RoundedRectangle(1, outlineTop ? 1 : 0, w + radius * 2, h + radius * 2,
                                                     radius - 1));
    c.Fill(Intersection(rim, inside), outline, true);
}

// One third of a push button: piece 0 is the left end, 1 the middle and 2 the right end. States
// other than H and D share the normal colours.
void ButtonPiece(Canvas& c, const std::string& state, int piece) {
    Colour top = Rgb(96, 96, 96), bottom = Rgb(54, 54, 54), outline = Rgb(24, 24, 24);
    if (state == "H") {
        top = Rgb(132, 132, 132);
        bottom = Rgb(86, 86, 86);
    } else if (state == "D") {
        top = bottom = Rgb(50, 50, 50);
        outline = Rgb(38, 38, 38);
    }
    const double w = c.Width(), h = c.Height();
    // Where a piece joins its neighbour the body runs 20 pixels past the canvas, so its rounded
    // corners fall outside and the cut is straight. The middle piece does so on both sides.
    const double left = piece == 0 ? 0 : -20, right = piece == 2 ? w : w + 20;
    const Shape body = RoundedRectangle(left, 0, right - left, h, 4.5);
    // The body is filled whole in the outline colour; the inner shape, one pixel smaller all
    // round, then leaves a one-pixel edge standing.
    c.Fill(body, outline);
    const Shape inner = RoundedRectangle(left + 1, 1, right - left - 2, h - 2, 3.5);
    // The gradient runs over the inner height: y = 1 gives the top colour and y = h - 1 the bottom
    // one. It does not depend on x, so the three pieces match at their joints.
    c.Fill(inner, [&](double, double y) { return Mix(top, bottom, (y - 1) / (h - 2)); });
    // A light line on the first inner row, clipped to the rounded shape and stronger under the
    // mouse. A disabled button stays flat.
    if (state != "D")
        c.Fill(Intersection(inner, Rectangle(left, 1, right - left, 1)), Rgb(150, 150, 150, state == "H" ? 160 : 90));
}

// One third of a notebook tab, with the pieces numbered as for the push button. Row 0 stays free
// above the tab, since the shapes begin at y = 1.
void TabPiece(Canvas& c, const std::string& state, int piece) {
    const bool selected = state == "S";
    const Colour top = selected ? Rgb(104, 104, 104) : Rgb(62, 62, 62);
    const Colour bottom = selected ? Rgb(72, 72, 72) : Rgb(40, 40, 40);
    const double w = c.Width(), h = c.Height();
    // The end pieces run two pixels past the side where the middle piece joins, so no softened
    // edge shows at the seam. The left one uses up to 26 pixels for its slope, measured from its
    // right edge, so it needs a canvas wider than that.
    Shape body;
    // A sloping left side rounding into the top edge.
    if (piece == 0)
        body = Union(Polygon({{1, h}, {w - 26, 5.5}, {w - 18, 1}, {w + 2, 1}, {w + 2, h}}),
                     Intersection(Circle(w - 17, 9, 8), Rectangle(w - 25, 1, 10, 8)));
    else if (piece == 1)
        body = Rectangle(0, 1, w, h - 1);
    else
        body = Polygon({{-2, 1}, {6, 1}, {w - 1, h}, {-2, h}});
    c.Fill(body, [&](double, double y) { return Mix(top, bottom, y / h); });
    // Intersecting the line with the body makes it follow the tab: on the end pieces it covers
    // just the part of the top edge the tab has.
    c.Fill(Intersection(body, Rectangle(-5, 1, w + 10, 1)), selected ? Blue : Rgb(96, 96, 96));
}

// Works in pixels, and the marks have fixed places. On a canvas 21 pixels wide the box is 15
// pixels, from 3 to 18, and both marks span x 6.5 to 14.5 around its middle, 10.5. With another
// size the marks would have to move too.
void ToggleCheck(Glyph& g, bool checked, bool disabled, bool undetermined) {
    Canvas& c = g.GetCanvas();
    const double w = c.Width();
    const double size = w - 6;
    const Colour frame = disabled ? Rgb(76, 76, 76) : Rgb(160, 160, 160);
    const Colour fill = disabled ? Rgb(40, 40, 40) : Rgb(28, 28, 28);
    // The frame is the larger rectangle showing for one pixel around the fill.
    c.Fill(RoundedRectangle(3, 3, size, size, 2.5), frame);
    c.Fill(RoundedRectangle(4, 4, size - 2, size - 2, 1.8), fill);
    const Colour mark = disabled ? Rgb(100, 100, 100) : White;
    // The two marks are independent of each other; the caller never asks for both, since they come
    // from different states.
    if (checked)
        c.Fill(Polyline({{6.5, 10.5}, {9.3, 13.5}, {14.5, 6.8}}, 2.2), mark);
    if (undetermined)
        c.Fill(Rectangle(6.5, 9.5, size - 7, 2), mark);
}

// Half the width serves as centre for x and y, so the canvas is expected to be square. At 21
// pixels the rings have the radii 9 and 8, which leaves a one-pixel frame, and the dot has 5.
void Radio(Glyph& g, bool checked, bool disabled) {
    Canvas& c = g.GetCanvas();
    const double r = c.Width() / 2.0;
    c.Fill(Circle(r, r, r - 1.5), disabled ? Rgb(76, 76, 76) : Rgb(160, 160, 160));
    c.Fill(Circle(r, r, r - 2.5), disabled ? Rgb(40, 40, 40) : Rgb(28, 28, 28));
    if (checked)
        c.Fill(Circle(r, r, r - 5.5), disabled ? Rgb(100, 100, 100) : White);
}

// The frame's rounded corner: the number of black pixels at the start of each row, from the top.
const int MaskLead[10] = {6, 4, 3, 2, 1, 1, 0, 0, 0, 0};

// Builds the top left corner and mirrors it into place. `bottom` also switches to the darker set
// of three tones, so the lower corners are more than a flipped copy of the upper ones.
void BorderMask(Canvas& c, bool right, bool bottom) {
    const Colour light[3] = {bottom ? Rgb(0xA8, 0xA8, 0xA8) : Rgb(0xDA, 0xDA, 0xDA),
                             bottom ? Rgb(0xA9, 0xA9, 0xA9) : Rgb(0xF5, 0xF5, 0xF5),
                             bottom ? Rgb(0xAA, 0xAA, 0xAA) : Rgb(0xFF, 0xFF, 0xFF)};
    // MaskLead has ten entries and is indexed by row and by column, so neither loop may go beyond
    // ten.
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            Colour colour;
            if (x < MaskLead[y]) {
                colour = Black;
            } else {
                // The table reads the same by rows and by columns, so the smaller of the two
                // distances tells how deep a pixel lies under the curved edge. At (6, 0) it is 0,
                // the edge itself; at (5, 2) it is min(5 - 3, 2 - 1) = 1, the first light tone.
                const int layer = std::min(x - MaskLead[y], y - MaskLead[x]);
                // Layers 1, 2 and 3 take the three tones in turn, and deeper ones stay with the
                // third; the limit keeps the index within the array.
                colour = layer <= 0 ? Rgb(0x87, 0x87, 0x87) : light[std::min(layer, 3) - 1];
            }
            c.Set(x, y, colour);
        }
    }
    // Mirroring turns over the whole canvas, so it has to come after the last pixel is set, and
    // the mask fits a canvas of just 10 x 10.
    if (right)
        c.MirrorLeftRight();
    if (bottom)
        c.MirrorTopBottom();
}

void Logo(Glyph& g, bool ring) {
    // A crescent over a disc: the mark of the suite.
    g.Paint(Minus(g.Disc(8, 8, 7), g.Disc(10, 6.5, 5.8)), g.Accent());
    // This disc lies wholly inside the part cut from the crescent: its far edge is about 3.7 units
    // from the cut's centre, against a cut radius of 5.8. A gap therefore stays between the two.
    g.Paint(g.Disc(9.6, 6.9, 3.1), g.Ink());
    if (ring)
        g.Paint(g.Round(8, 8, 7.6, 0.5), g.Ink());
}

// `model` adds the ring around the mark and a thin accent line under the bars.
void Banner(Canvas& c, const Style& style, bool model) {
    // The mark at the left, then bars standing for the name.
    Canvas mark(c.Height(), c.Height());
    // The mark is drawn on a square canvas of its own, as a glyph on the wide banner would centre
    // its grid instead of keeping to the left.
    Glyph mg(mark, style);
    Logo(mg, model);
    const double h = c.Height();
    // Set copies the pixels as they are, transparent ones included, which replaces what the canvas
    // held there.
    for (int y = 0; y < mark.Height(); ++y)
        for (int x = 0; x < mark.Width(); ++x)
            c.Set(x, y, mark.Get(x, y));
    const double x0 = h + 6;
    // Shares of the room right of the mark, 0.84 together, so some space stays free at the end.
    const double widths[] = {0.34, 0.22, 0.28};
    double x = x0;
    for (double w : widths) {
        const double bw = (c.Width() - x0) * w - 6;
        // Each bar is 6 pixels shorter than its share and the step adds them back as the gap. On a
        // canvas of 200 x 40 the room is 154 and the first bar 52.36 - 6 = 46.36 wide. On a small
        // banner a bar of 2 pixels or less is left out, while its place still counts.
        if (bw > 2)
            c.Fill(RoundedRectangle(x, h * 0.34, bw, h * 0.32, h * 0.16), style.ink);
        x += bw + 6;
    }
    if (model)
        c.Fill(Rectangle(x0, h * 0.8, (c.Width() - x0) * 0.5, 1.5), style.accent);
}

// Builds the table from design name to drawing function. DrawDesign splits at plus signs, so a
// name must not contain one; assigning a name twice would silently replace the first drawing.
std::map<std::string, Drawing> MakeDrawings() {
    std::map<std::string, Drawing> d;

    // View directions.
    d["axis-right"] = [](Glyph& g) { Arrow(g, 1.5, 8, 14.5, 8, 1.6, 5, g.Ink()); };
    d["axis-left"] = [](Glyph& g) { Arrow(g, 14.5, 8, 1.5, 8, 1.6, 5, g.Ink()); };
    d["axis-down"] = [](Glyph& g) { Arrow(g, 8, 1.5, 8, 14.5, 1.6, 5, g.Ink()); };
    d["axis-up"] = [](Glyph& g) { Arrow(g, 8, 14.5, 8, 1.5, 1.6, 5, g.Ink()); };
    // Follows the usual sign for arrows across the page: a dot is the tip coming towards the
    // viewer, and the cross in axis-away is the tail going away.
    d["axis-toward"] = [](Glyph& g) {
        g.Paint(g.Round(8, 8, 5.5));
        g.Paint(g.Disc(8, 8, 2));
    };
    d["axis-away"] = [](Glyph& g) {
        g.Paint(g.Round(8, 8, 5.5));
        g.Paint(g.Seg(5.6, 5.6, 10.4, 10.4, 1.3));
        g.Paint(g.Seg(10.4, 5.6, 5.6, 10.4, 1.3));
    };
    // The top face is shaded for icons alone; elsewhere the accent equals the ink and the edges
    // would sink into the shade.
    d["axis-oblique"] = [](Glyph& g) { CubeOutline(g, 8, 8, 6, 1.3, g.Ink(), g.IsIcon()); };

    d["maximize"] = [](Glyph& g) {
        g.Paint(g.Frame(2, 2, 12, 12, 1.3));
        g.Paint(g.Box(2, 2, 12, 3));
    };
    d["minimize"] = [](Glyph& g) { g.Paint(g.Box(3, 11, 10, 2.5)); };

    // Layout glyphs: an outline of rows x columns, drawn as crisp pixel lines.
    for (int rows : {1, 3, 5}) {
        for (int columns : {1, 3, 5}) {
            // The counts are captured by value because the function runs long after the loops have
            // ended.
            d["grid" + std::to_string(rows) + "x" + std::to_string(columns)] = [rows, columns](Glyph& g) {
                Canvas& c = g.GetCanvas();
                const int lo = 1, hi = 14; // outer lines on pixels 1 and 14
                // Pixels and not grid units, so this fits a canvas of 16 x 16. A square of 14
                // minus one of 12 leaves the one-pixel outline.
                c.Fill(Minus(Rectangle(lo, lo, hi - lo + 1, hi - lo + 1), Rectangle(lo + 1, lo + 1, hi - lo - 1, hi - lo - 1)),
                       g.Ink(), true);
                for (int i = 1; i < columns; ++i) {
                    // Multiplying before the whole-number division keeps the lines on whole pixels
                    // and spreads the rest: three columns give x 5 and 9, five give 3, 6, 8 and
                    // 11. One column gives no inner line.
                    const int x = lo + (hi - lo) * i / columns;
                    c.Fill(Rectangle(x, lo, 1, hi - lo + 1), g.Ink(), true);
                }
                for (int i = 1; i < rows; ++i) {
                    const int y = lo + (hi - lo) * i / rows;
                    c.Fill(Rectangle(lo, y, hi - lo + 1, 1), g.Ink(), true);
                }
            };
        }
    }

    d["screens"] = [](Glyph& g) {
        g.Paint(g.Frame(1, 2.5, 8.5, 6.5, 1.2));
        g.Paint(g.Frame(6.5, 6.5, 8.5, 6.5, 1.2));
        g.Paint(g.Seg(9, 14.5, 12.5, 14.5, 1.0));
    };
    d["camera"] = [](Glyph& g) {
        g.Paint(g.RoundFrame(1.5, 4.5, 13, 9, 1.5, 1.3));
        g.Paint(g.Round(8, 9, 2.4, 1.3));
        g.Paint(g.Box(5, 2.5, 4.5, 2));
        if (g.IsIcon())
            g.Paint(g.Disc(8, 9, 1.2), g.Accent());
    };
    d["slab"] = [](Glyph& g) {
        g.Paint(g.Seg(2, 3, 14, 3, 1.4));
        g.Paint(g.Seg(2, 13, 14, 13, 1.4));
        Arrow(g, 8, 8, 8, 4.5, 1.2, 2.6, g.Ink());
        Arrow(g, 8, 8, 8, 11.5, 1.2, 2.6, g.Ink());
    };
    d["spacing"] = [](Glyph& g) {
        for (double y : {3.0, 8.0, 13.0})
            g.Paint(g.Seg(2, y, 11, y, 1.4));
        g.Paint(g.Seg(13.5, 3, 13.5, 13, 1.0));
    };
    // Drawn in pixels with the hard flag set, for a canvas of 16 x 16; on a larger one it would
    // stay small in the top left corner.
    d["offset"] = [](Glyph& g) {
        Canvas& c = g.GetCanvas();
        c.Fill(Rectangle(2, 12, 12, 2), g.Ink(), true);
        c.Fill(Rectangle(7, 4, 2, 7), g.Ink(), true);
        c.Fill(Polygon({{8, 1}, {12, 5}, {4, 5}}), g.Ink(), true);
    };

    d["cube"] = [](Glyph& g) { CubeOutline(g, 8, 8, 6.5, 1.0, g.Ink(), true); };
    d["voxel"] = [](Glyph& g) { CubeOutline(g, 8, 8, 6, 1.2, g.Ink(), false); };
    d["mpr"] = [](Glyph& g) {
        g.Paint(g.Frame(1.5, 1.5, 6, 6, 1.0));
        g.Paint(g.Frame(8.5, 1.5, 6, 6, 1.0));
        g.Paint(g.Frame(1.5, 8.5, 6, 6, 1.0));
        g.Paint(g.Frame(8.5, 8.5, 6, 6, 1.0));
        g.Paint(g.Seg(2.5, 4.5, 6.5, 4.5, 0.6), g.Accent());
        g.Paint(g.Seg(11.5, 2.5, 11.5, 6.5, 0.6), g.Accent());
        g.Paint(g.Seg(2.5, 13.5, 6.5, 9.5, 0.6), g.Accent());
        g.Paint(g.Disc(11.5, 11.5, 1.6), g.Accent());
    };
    d["mouse"] = [](Glyph& g) { Mouse(g, -1); };
    d["mouse-left"] = [](Glyph& g) { Mouse(g, 0); };
    d["mouse-right"] = [](Glyph& g) { Mouse(g, 1); };
    d["mouse-wheel"] = [](Glyph& g) { Mouse(g, 2); };
    d["planes"] = [](Glyph& g) {
        g.Paint(g.Lines({{1.5, 9}, {9, 6}, {14.5, 9}, {7, 12}}, 1.0, true));
        g.Paint(g.Lines({{8, 1.5}, {8, 14.5}}, 1.0), g.Accent());
        g.Paint(g.Lines({{3, 4}, {13, 4}, {13, 13}, {3, 13}}, 0.8, true));
    };

    d["triangle-down"] = [](Glyph& g) { g.Paint(g.Poly({{2, 5}, {14, 5}, {8, 12}})); };
    d["triangle-up"] = [](Glyph& g) { g.Paint(g.Poly({{2, 11}, {14, 11}, {8, 4}})); };
    d["triangle-right"] = [](Glyph& g) { g.Paint(g.Poly({{5, 2}, {12, 8}, {5, 14}})); };
    d["triangle-left"] = [](Glyph& g) { g.Paint(g.Poly({{11, 2}, {4, 8}, {11, 14}})); };

    // The dark panel of the dialogs: a 1-pixel rim, a header band and a near-black body.
    const Colour panelRim = Rgb(84, 84, 84);
    // The gradient reaches its dark end 18 pixels down. Corners and middle strip share this
    // function, so they show the same colour in the same row.
    auto header = [](double y) { return Mix(Rgb(66, 66, 66), Rgb(14, 14, 14), y / 18.0); };
    // Takes a row it does not use, to fit the body parameter of PanelCorner. Being one flat
    // colour, it also survives the top-to-bottom mirroring of the bottom corners.
    auto footer = [](double) { return Rgb(10, 10, 10); };
    // These functions copy the rim colour and the shading functions, since both are locals that
    // are gone once the table has been returned.
    d["blackpanel-topleft"] = [=](Glyph& g) { PanelCorner(g.GetCanvas(), 8, panelRim, header, true); };
    d["blackpanel-topright"] = [=](Glyph& g) {
        PanelCorner(g.GetCanvas(), 8, panelRim, header, true);
        g.GetCanvas().MirrorLeftRight();
    };
    d["blackpanel-bottomleft"] = [=](Glyph& g) {
        PanelCorner(g.GetCanvas(), 8, panelRim, footer, true);
        g.GetCanvas().MirrorTopBottom();
    };
    d["blackpanel-bottomright"] = [=](Glyph& g) {
        PanelCorner(g.GetCanvas(), 8, panelRim, footer, true);
        g.GetCanvas().MirrorTopBottom();
        g.GetCanvas().MirrorLeftRight();
    };
    // Sets column 0 alone, so the picture is meant to be one pixel wide. The half moves the
    // gradient to the middle of the pixel row.
    d["blackpanel-topmiddle"] = [=](Glyph& g) {
        Canvas& c = g.GetCanvas();
        for (int y = 0; y < c.Height(); ++y)
            c.Set(0, y, y == 0 ? panelRim : header(y + 0.5));
    };
    // The rim is in the last row here, matching the mirrored bottom corners.
    d["blackpanel-bottommiddle"] = [=](Glyph& g) {
        Canvas& c = g.GetCanvas();
        for (int y = 0; y < c.Height(); ++y)
            c.Set(0, y, y == c.Height() - 1 ? panelRim : footer(y));
    };
    d["blackpanel-side"] = [=](Glyph& g) { g.GetCanvas().Set(0, 0, panelRim); };

    // The lighter panel is put together the same way, with a corner radius of 6 and a flat body,
    // so its four corners come from one drawing.
    const Colour greyRim = Rgb(104, 104, 104);
    auto greyBody = [](double) { return Rgb(58, 58, 58); };
    d["greypanel-topleft"] = [=](Glyph& g) { PanelCorner(g.GetCanvas(), 6, greyRim, greyBody, true); };
    d["greypanel-topright"] = [=](Glyph& g) {
        PanelCorner(g.GetCanvas(), 6, greyRim, greyBody, true);
        g.GetCanvas().MirrorLeftRight();
    };
    d["greypanel-bottomleft"] = [=](Glyph& g) {
        PanelCorner(g.GetCanvas(), 6, greyRim, greyBody, true);
        g.GetCanvas().MirrorTopBottom();
    };
    d["greypanel-bottomright"] = [=](Glyph& g) {
        PanelCorner(g.GetCanvas(), 6, greyRim, greyBody, true);
        g.GetCanvas().MirrorTopBottom();
        g.GetCanvas().MirrorLeftRight();
    };
    // A strip one pixel wide or high for the panel's four sides. `vertical` runs it down a column,
    // and `far` puts the rim at the last pixel instead of the first, as the bottom and right sides
    // need.
    auto greyEdge = [=](Glyph& g, bool vertical, bool far) {
        Canvas& c = g.GetCanvas();
        const int n = vertical ? c.Height() : c.Width();
        for (int i = 0; i < n; ++i) {
            const bool rim = far ? i == n - 1 : i == 0;
            if (vertical)
                c.Set(0, i, rim ? greyRim : greyBody(i));
            else
                c.Set(i, 0, rim ? greyRim : greyBody(i));
        }
    };
    d["greypanel-topmiddle"] = [=](Glyph& g) { greyEdge(g, true, false); };
    d["greypanel-bottommiddle"] = [=](Glyph& g) { greyEdge(g, true, true); };
    d["greypanel-middleleft"] = [=](Glyph& g) { greyEdge(g, false, false); };
    d["greypanel-middleright"] = [=](Glyph& g) { greyEdge(g, false, true); };

    // Button backgrounds: the flat set and the framed set.
    d["button-flat"] = [](Glyph& g) {
        // Normal is plain black and disabled is black with alpha 128. The last branch takes what
        // remains: grey under the mouse and blue for any other state, selected among them.
        Canvas& c = g.GetCanvas();
        const std::string& s = g.State();
        if (s == "N")
            c.FillAll(Black);
        else if (s == "D")
            c.FillAll(Rgb(0, 0, 0, 128));
        else
            c.Fill(RoundedRectangle(0, 0, c.Width(), c.Height(), 4), s == "H" ? Rgb(102, 102, 102) : Blue);
    };
    d["button-framed"] = [](Glyph& g) {
        Canvas& c = g.GetCanvas();
        const std::string& s = g.State();
        // H and D have a rim of their own, lighter and darker; the selected button shares the
        // normal rim and is told apart by its fill.
        const Colour rim = s == "H" ? Rgb(170, 170, 170) : s == "D" ? Rgb(70, 70, 70) : Rgb(110, 110, 110);
        // The outer shape is set in by 0.5 and the inner one by 2, so the rim is 1.5 pixels wide.
        const Shape outer = RoundedRectangle(0.5, 0.5, c.Width() - 1, c.Height() - 1, 5);
        const Shape inner = RoundedRectangle(2, 2, c.Width() - 4, c.Height() - 4, 3.5);
        if (s == "S")
            c.Fill(inner, PressedBlue);
        c.Fill(Minus(outer, inner), rim);
        // Unless pressed, the inside gets a white veil of alpha 14 out of 255, so what lies behind
        // the button shows through.
        if (s != "S")
            c.Fill(inner, Rgb(255, 255, 255, 14));
    };

    d["collapse"] = [](Glyph& g) {
        Canvas& c = g.GetCanvas();
        c.Fill(RoundedRectangle(0, 0, c.Width(), c.Height(), 2.5), g.State() == "H" ? Rgb(96, 96, 96) : Rgb(62, 62, 62));
        c.Fill(Polyline({{5, 5}, {2.5, 8.5}, {5, 12}}, 1.3), g.State() == "H" ? White : Rgb(170, 170, 170));
    };

    d["cutplane-mpr"] = [](Glyph& g) {
        g.Paint(g.Frame(1.5, 1.5, 13, 13, 1.2));
        g.Paint(g.Seg(2, 8, 14, 8, 1.2));
        g.Paint(g.Seg(8, 2, 8, 14, 1.2));
    };
    d["cutplane-plain"] = [](Glyph& g) {
        g.Paint(g.Poly({{1.5, 11}, {6, 3.5}, {14.5, 5}, {10, 12.5}}));
    };
    // The same four corners as cutplane-plain, and cutplane-none uses them as well, so the plane
    // stays in place when the pictures take turns.
    d["cutplane-wire"] = [](Glyph& g) {
        g.Paint(g.Lines({{1.5, 11}, {6, 3.5}, {14.5, 5}, {10, 12.5}}, 1.2, true));
        g.Paint(g.Seg(3.8, 7.3, 12.2, 8.8, 0.8));
        g.Paint(g.Seg(8.2, 4.2, 5.8, 11.8, 0.8));
    };
    d["cutplane-none"] = [](Glyph& g) {
        g.Paint(g.Lines({{1.5, 11}, {6, 3.5}, {14.5, 5}, {10, 12.5}}, 1.0, true));
        g.Paint(g.Seg(2.5, 13.5, 13.5, 2.5, 1.4));
    };

    // Measures and drawings.
    d["angle"] = [](Glyph& g) {
        g.Paint(g.Lines({{14, 3}, {2.5, 13}, {14.5, 13}}, 1.4));
        // 41 degrees is the angle between the two lines: the slanted one rises 10 units over 11.5.
        // Moving its end point means changing this number as well.
        g.Paint(g.Bow(2.5, 13, 6.5, 0, 41, 1.1), g.Accent());
    };
    d["arch"] = [](Glyph& g) {
        g.Paint(g.Bow(8, 12, 6, 0, 180, 1.6));
        g.Paint(g.Seg(2, 12, 2, 14.5, 1.6));
        g.Paint(g.Seg(14, 12, 14, 14.5, 1.6));
        // Five dots at 18, 54, 90, 126 and 162 degrees on a radius of 4, inside the arch of 6.
        if (g.IsIcon())
            for (int i = 0; i < 5; ++i) {
                const double a = Pi * (i + 0.5) / 5;
                g.Paint(g.Disc(8 - std::cos(a) * 4, 12 - std::sin(a) * 4, 0.8), g.Accent());
            }
    };
    d["temporal-bone"] = [](Glyph& g) {
        g.Paint(g.Lines(Sampled([](double t) {
                            return Bezier({2, 12}, {2, 2}, {14, 1}, {14, 9}, t);
                        }, 24), 1.4));
        // Starts at (14, 9), where the curve ends, so the outline runs on without a gap.
        g.Paint(g.Lines({{14, 9}, {11, 13}, {6, 13.5}}, 1.4));
        g.Paint(g.Bow(8.5, 8, 1.8, 0, 300, 1.0), g.Accent());
    };
    d["disc"] = [](Glyph& g) {
        g.Paint(Minus(g.Disc(8, 8, 6.8), g.Disc(8, 8, 1.8)));
        g.Paint(g.Bow(8, 8, 4.5, 20, 110, 1.0), g.IsIcon() ? g.Accent() : Rgb(0, 0, 0, 0));
    };
    d["folder"] = [](Glyph& g) {
        g.Paint(g.Lines({{1.5, 3.5}, {6, 3.5}, {7.5, 5}, {14.5, 5}, {14.5, 13.5}, {1.5, 13.5}}, 1.3, true));
        g.Paint(g.Seg(1.5, 7, 14.5, 7, 1.0));
    };
    d["plug"] = [](Glyph& g) {
        g.Paint(g.RoundFrame(3, 6, 10, 8.5, 1.5, 1.3));
        g.Paint(g.Box(5, 2, 1.5, 4));
        g.Paint(g.Box(9.5, 2, 1.5, 4));
    };
    d["guide"] = [](Glyph& g) {
        g.Paint(Minus(g.Bow(8, 12.5, 5.8, 0, 180, 3.2), Union(g.Disc(3.8, 9, 0.9), g.Disc(12.2, 9, 0.9))));
        g.Paint(g.Seg(3.8, 8, 3.8, 2.5, 0.9), g.Accent());
        g.Paint(g.Seg(12.2, 8, 12.2, 2.5, 0.9), g.Accent());
    };
    d["guide-xray"] = [](Glyph& g) {
        g.Paint(g.Bow(8, 12.5, 5.8, 0, 180, 2.6));
        g.Paint(g.Disc(4.5, 8.5, 1.1), g.Accent());
        g.Paint(g.Disc(11.5, 8.5, 1.1), g.Accent());
        g.Paint(g.Disc(8, 7, 1.1), g.Accent());
    };
    d["joint"] = [](Glyph& g) {
        g.Paint(g.Bow(8, 8, 5, 10, 170, 1.4));
        g.Paint(g.Disc(8, 8.5, 3));
        g.Paint(g.Box(6.7, 10, 2.6, 5));
    };
    d["ear"] = [](Glyph& g) {
        // The two curves meet in (11, 3) and the line below goes on from (9, 10.5). The shared
        // points have to be moved together.
        g.Paint(g.Lines(Sampled([](double t) {
                            return Bezier({5, 12.5}, {1, 5}, {6, 0.5}, {11, 3}, t);
                        }, 24), 1.4));
        g.Paint(g.Lines(Sampled([](double t) {
                            return Bezier({11, 3}, {15, 6}, {11, 9}, {9, 10.5}, t);
                        }, 24), 1.4));
        g.Paint(g.Lines({{9, 10.5}, {8.5, 14}, {6, 14.5}}, 1.4));
        g.Paint(g.Bow(8, 7, 1.8, 90, 330, 1.0), g.Accent());
    };
    d["implant"] = [](Glyph& g) {
        g.Paint(g.Poly({{5, 5}, {11, 5}, {9.5, 14.5}, {6.5, 14.5}}));
        // The threads are wider than the body, 4.8 to 11.2 against 5 to 11 at its top, so they
        // stick out on both sides even in states where their colour is that of the body.
        for (double y : {7.0, 9.3, 11.6})
            g.Paint(g.Seg(4.8, y, 11.2, y - 0.8, 0.8), g.IsIcon() ? g.Accent() : g.Ink());
        g.Paint(g.Box(6, 1.5, 4, 2.6), g.IsIcon() ? g.Accent() : g.Ink());
    };
    d["measure"] = [](Glyph& g) {
        g.Paint(g.Seg(3, 13, 13, 3, 1.3));
        // The end marks stand at right angles to the line and are centred on its ends: (1.2, 11.2)
        // to (4.8, 14.8) has its middle in (3, 13).
        g.Paint(g.Seg(1.2, 11.2, 4.8, 14.8, 1.3), g.Accent());
        g.Paint(g.Seg(11.2, 1.2, 14.8, 4.8, 1.3), g.Accent());
    };
    d["polyline"] = [](Glyph& g) {
        g.Paint(g.Lines({{2, 12.5}, {5.5, 4}, {10, 10}, {14, 3}}, 1.2));
        // The handles repeat the four points of the line, so both lists have to change together.
        // The offset of 1.2 centres the 2.4-unit squares.
        for (Point p : {Point{2, 12.5}, Point{5.5, 4}, Point{10, 10}, Point{14, 3}})
            g.Paint(g.Box(p.x - 1.2, p.y - 1.2, 2.4, 2.4), g.Accent());
    };
    d["spline"] = [](Glyph& g) {
        // The curve touches its first and last point only, and these get the two dots.
        g.Paint(g.Lines(Sampled([](double t) { return Bezier({2, 13}, {3, 1}, {13, 15}, {14, 3}, t); }, 32), 1.3));
        g.Paint(g.Disc(2, 13, 1.3), g.Accent());
        g.Paint(g.Disc(14, 3, 1.3), g.Accent());
    };
    d["nerve"] = [](Glyph& g) {
        // One full wave over 13 units, 3.5 up and down around the middle row.
        g.Paint(g.Lines(Sampled([](double t) { return Point{1.5 + 13 * t, 8 + 3.5 * std::sin(t * 2 * Pi)}; }, 32),
                        2.0));
        // The thin line follows the same wave and is painted second, so it runs as a bright core
        // inside the thick one.
        if (g.IsIcon())
            g.Paint(g.Lines(Sampled([](double t) { return Point{1.5 + 13 * t, 8 + 3.5 * std::sin(t * 2 * Pi)}; },
                                    32),
                            0.7),
                    g.Accent());
    };
    d["pointer"] = [](Glyph& g) {
        const std::vector<Point> arrow = {{4, 1.5}, {4, 13}, {6.8, 10.4}, {9, 14.8}, {10.8, 14}, {8.6, 9.6}, {12.4, 9.6}};
        g.Paint(g.Poly(arrow), g.IsIcon() ? g.Ink() : g.Ink());
        // A dark edge keeps the light pointer of the icon state readable on light ground.
        if (g.IsIcon())
            g.Paint(g.Lines(arrow, 0.5, true), Rgb(40, 40, 40));
    };
    d["analyses"] = [](Glyph& g) {
        g.Paint(g.Seg(1.5, 14, 14.5, 14, 1.0));
        // The three bars end at y 13.5, the upper edge of the one-unit base line at 14, so they
        // stand on it.
        g.Paint(g.Box(2.5, 8, 2.6, 5.5));
        g.Paint(g.Box(6.7, 4, 2.6, 9.5), g.Accent());
        g.Paint(g.Box(10.9, 6, 2.6, 7.5));
    };
    d["slicer"] = [](Glyph& g) {
        for (int i = 0; i < 3; ++i) {
            const double y = 3 + i * 3.6;
            g.Paint(g.Lines({{1.5, y + 2.5}, {5, y}, {14.5, y}, {11, y + 2.5}}, 1.0, true),
                    i == 1 ? g.Accent() : g.Ink());
        }
    };
    d["scout"] = [](Glyph& g) {
        g.Paint(g.Frame(1.5, 2.5, 13, 11, 1.2));
        g.Paint(g.Seg(2, 8, 14, 8, 1.2), g.Accent());
        g.Paint(g.Seg(5, 4.5, 5, 11.5, 0.8));
        g.Paint(g.Seg(11, 4.5, 11, 11.5, 0.8));
    };
    d["usb"] = [](Glyph& g) {
        g.Paint(g.Seg(8, 3.5, 8, 12.5, 1.3));
        g.Paint(g.Poly({{8, 1}, {10, 3.8}, {6, 3.8}}));
        g.Paint(g.Lines({{8, 9.5}, {4.5, 7}, {4.5, 5.5}}, 1.1));
        g.Paint(g.Disc(4.5, 5, 1.1));
        g.Paint(g.Lines({{8, 11}, {11.5, 8.5}, {11.5, 6.5}}, 1.1));
        g.Paint(g.Box(10.5, 5, 2, 2));
        g.Paint(g.Disc(8, 13.3, 1.5));
    };
    d["annotation"] = [](Glyph& g) {
        g.Paint(g.RoundFrame(1.5, 2, 13, 9, 2, 1.2));
        g.Paint(g.Poly({{4, 10.5}, {4, 14.5}, {8, 10.5}}));
        g.Paint(g.Seg(4, 5, 12, 5, 1.0), g.Accent());
        g.Paint(g.Seg(4, 7.8, 10, 7.8, 1.0), g.Accent());
    };
    d["arrow"] = [](Glyph& g) { Arrow(g, 2.5, 13.5, 13.5, 2.5, 1.5, 5, g.Ink()); };
    d["object3d"] = [](Glyph& g) {
        g.Paint(g.Round(8, 8, 6, 1.2));
        // The band around the equator would reach 0.6 units past the ball; intersecting it with an
        // oval as wide as the ball trims it to the outline.
        g.Paint(Intersection(g.Oval(8, 8, 6, 2.2), Minus(g.Oval(8, 8, 6.6, 2.8), g.Oval(8, 8, 5.4, 1.6))), g.Accent());
        g.Paint(Minus(g.Oval(8, 8, 2.8, 6.4), g.Oval(8, 8, 1.8, 5.6)));
    };
    d["scalpel"] = [](Glyph& g) { Scalpel(g); };
    d["cropbox"] = [](Glyph& g) {
        CubeOutline(g, 8, 8, 5.8, 1.0, g.Ink(), false);
        // The handles sit near the six outer corners of the cube drawn above, with places worked
        // out for its centre and its size of 5.8. They do not follow if the cube changes.
        for (Point p : {Point{8, 2.2}, Point{2.2, 5.3}, Point{13.8, 5.3}, Point{2.2, 10.7}, Point{13.8, 10.7},
                        Point{8, 13.8}})
            g.Paint(g.Box(p.x - 1.1, p.y - 1.1, 2.2, 2.2), g.Accent());
    };
    d["undo"] = [](Glyph& g) {
        g.Paint(g.Bow(8.5, 9, 5, -90, 160, 1.5));
        g.Paint(g.Poly({{0.8, 8.8}, {6.2, 8.8}, {3.5, 4.5}}), g.IsIcon() ? g.Accent() : g.Ink());
    };
    // The mirror image of undo about x = 8: the centre 8.5 becomes 7.5, and the angles -90 to 160
    // become 180 - 160 = 20 to 180 + 90 = 270.
    d["redo"] = [](Glyph& g) {
        g.Paint(g.Bow(7.5, 9, 5, 20, 270, 1.5));
        g.Paint(g.Poly({{15.2, 8.8}, {9.8, 8.8}, {12.5, 4.5}}), g.IsIcon() ? g.Accent() : g.Ink());
    };
    d["orbit"] = [](Glyph& g) {
        CubeOutline(g, 8, 8, 3.6, 1.0, g.Ink(), true);
        // The box cuts a gap into the upper part of the ring, so that it seems to pass behind the
        // cube.
        g.Paint(Minus(Minus(g.Oval(8, 8.5, 7.2, 3.2), g.Oval(8, 8.5, 6.2, 2.3)), g.Box(6.5, 4.5, 3.5, 4)), g.Accent());
        g.Paint(g.Poly({{13.5, 11.5}, {15.6, 8.2}, {11.6, 9.5}}), g.Accent());
    };
    d["segmentation"] = [](Glyph& g) {
        const std::vector<Point> blob = Sampled(
            [](double t) {
                const double a = t * 2 * Pi;
                // Whole multiples of the angle bring the curve back to its start, so the outline
                // closes. The radius stays between 3.5 and 6.9 and the shape within the grid.
                const double r = 5.2 + 1.1 * std::sin(3 * a) + 0.6 * std::cos(5 * a);
                return Point{8 + r * std::cos(a), 8 + r * std::sin(a)};
            },
            48);
        // The translucent area goes under the outline, and is fainter where accent and ink are the
        // same colour.
        g.Paint(g.Poly(blob), WithAlpha(g.Accent(), g.IsIcon() ? 150 : 90));
        g.Paint(g.Lines(blob, 1.2, true));
    };
    d["printer"] = [](Glyph& g) {
        g.Paint(g.Frame(4, 1.5, 8, 4.5, 1.1));
        g.Paint(g.RoundFrame(1.5, 6, 13, 6, 1.2, 1.3));
        g.Paint(g.Box(4, 10, 8, 4.5));
        g.Paint(g.Disc(12, 8, 0.7), g.Accent());
    };
    d["ruler"] = [](Glyph& g) {
        g.Paint(g.Box(6, 12.8, 9.5, 2.7), g.Accent());
        // Ticks at steps of 1.9 units, every other one longer. They are dark in any state because
        // they lie on the accent colour.
        for (int i = 0; i < 5; ++i)
            g.Paint(g.Box(6.8 + i * 1.9, 12.8, 0.6, i % 2 == 0 ? 1.5 : 1.0), Rgb(30, 30, 30));
    };

    // Modifiers drawn over another design.
    d["multi"] = [](Glyph& g) {
        // Meant to follow another name, as in "measure+multi": the plus sign keeps to the lower
        // right corner, x 10.5 to 15.5, and leaves the design under it visible elsewhere.
        g.Paint(g.Seg(10.5, 13.2, 15.5, 13.2, 1.4), g.Accent());
        g.Paint(g.Seg(13, 10.7, 13, 15.7, 1.4), g.Accent());
    };
    d["spark"] = [](Glyph& g) {
        g.Paint(g.Poly({{12.5, 1}, {13.4, 3.6}, {16, 4.5}, {13.4, 5.4}, {12.5, 8}, {11.6, 5.4}, {9, 4.5}, {11.6, 3.6}}),
                g.Accent());
    };
    d["arrow-out"] = [](Glyph& g) { Arrow(g, 9, 13, 15.5, 9, 1.3, 3.2, g.Accent()); };
    d["grid"] = [](Glyph& g) {
        g.Paint(g.Frame(9.5, 9.5, 6.5, 6.5, 0.9), g.Accent());
        // The inner lines run at 12.75, the middle of a frame that starts at 9.5 and is 6.5 wide.
        g.Paint(g.Seg(12.75, 9.5, 12.75, 16, 0.9), g.Accent());
        g.Paint(g.Seg(9.5, 12.75, 16, 12.75, 0.9), g.Accent());
    };
    d["inside"] = [](Glyph& g) {
        g.Paint(g.Frame(8.5, 8.5, 7, 7, 0.9));
        g.Paint(g.Box(10, 10, 4, 4), g.Accent());
    };
    d["outside"] = [](Glyph& g) {
        g.Paint(Minus(g.Box(8.5, 8.5, 7, 7), g.Box(10.5, 10.5, 3, 3)), g.Accent());
    };
    d["plane"] = [](Glyph& g) { g.Paint(g.Lines({{8, 15}, {10, 11}, {16, 11}, {14, 15}}, 0.9, true), g.Accent()); };
    d["cube-small"] = [](Glyph& g) { CubeOutline(g, 12.5, 12.2, 3.4, 0.8, g.Accent(), false); };

    // Header and information glyphs.
    d["download"] = [](Glyph& g) {
        Arrow(g, 8, 1.5, 8, 10.5, 1.6, 4.5, g.Ink());
        g.Paint(g.Lines({{2, 10}, {2, 14}, {14, 14}, {14, 10}}, 1.4));
    };
    d["help"] = [](Glyph& g) {
        g.Paint(g.Bow(8, 5.5, 3.2, -60, 180, 1.7));
        g.Paint(g.Lines({{9.6, 8.3}, {8, 9.6}, {8, 11}}, 1.7));
        g.Paint(g.Disc(8, 13.6, 1.1));
    };
    d["information"] = [](Glyph& g) {
        g.Paint(g.Disc(8, 3.2, 1.3));
        g.Paint(g.Box(7, 6, 2, 8));
        g.Paint(g.Box(5.5, 6, 3.5, 1.4));
        g.Paint(g.Box(5.5, 12.6, 5, 1.4));
    };
    d["about"] = [](Glyph& g) {
        g.Paint(g.Round(8, 8, 6.5, 1.2));
        g.Paint(g.Disc(8, 4.8, 1.0));
        g.Paint(g.Box(7.2, 6.8, 1.6, 5.5));
    };
    d["information-plus"] = [](Glyph& g) {
        g.Paint(g.Disc(5, 3.2, 1.2));
        g.Paint(g.Box(4.1, 5.5, 1.8, 8.5));
        g.Paint(g.Seg(9.5, 8, 15, 8, 1.5));
        g.Paint(g.Seg(12.25, 5.25, 12.25, 10.75, 1.5));
    };
    d["gear"] = [](Glyph& g) { Gear(g, 8, 8, 7); };
    d["gear-small"] = [](Glyph& g) { Gear(g, 6.5, 6.5, 6); };
    d["contrast"] = [](Glyph& g) {
        g.Paint(g.Round(8, 8, 6, 1.2));
        // From -90 to 90 degrees is the right half of the disc.
        g.Paint(g.Pie(8, 8, 6, -90, 90));
    };
    d["crosshair"] = [](Glyph& g) {
        g.Paint(g.Round(8, 8, 4.2, 1.2));
        g.Paint(g.Seg(8, 1, 8, 5, 1.2));
        g.Paint(g.Seg(8, 11, 8, 15, 1.2));
        g.Paint(g.Seg(1, 8, 5, 8, 1.2));
        g.Paint(g.Seg(11, 8, 15, 8, 1.2));
    };
    d["funnel"] = [](Glyph& g) { g.Paint(g.Poly({{1.5, 2}, {14.5, 2}, {9.5, 8}, {9.5, 14.5}, {6.5, 12.5}, {6.5, 8}})); };
    d["clock"] = [](Glyph& g) {
        g.Paint(g.Round(8, 8, 6.2, 1.3));
        g.Paint(g.Lines({{8, 3.8}, {8, 8}, {11, 10}}, 1.3));
    };
    d["dose"] = [](Glyph& g) {
        // Three blades of 60 degrees with gaps as wide: 60 to 120, 180 to 240 and 300 to 360.
        // Taking out a disc of 2.3 leaves a clear ring around the dot of 1.3.
        for (int i = 0; i < 3; ++i)
            g.Paint(Minus(g.Pie(8, 8, 6.5, 60 + i * 120, 120 + i * 120), g.Disc(8, 8, 2.3)));
        g.Paint(g.Disc(8, 8, 1.3));
    };
    d["exposure"] = [](Glyph& g) { g.Paint(g.Poly({{9.5, 1}, {3.5, 9}, {7.5, 9}, {6, 15}, {12.5, 6.5}, {8.5, 6.5}})); };
    d["document"] = [](Glyph& g) {
        g.Paint(g.Lines({{3, 1.5}, {9.5, 1.5}, {13, 5}, {13, 14.5}, {3, 14.5}}, 1.2, true));
        g.Paint(g.Lines({{9.5, 1.5}, {9.5, 5}, {13, 5}}, 1.0));
        for (double y : {7.5, 10.0, 12.3})
            g.Paint(g.Seg(5, y, 11, y, 0.9));
    };
    d["identifier"] = [](Glyph& g) {
        g.Paint(g.RoundFrame(1, 3, 14, 10, 1.5, 1.1));
        g.Paint(g.Disc(5, 7, 1.6));
        g.Paint(g.Pie(5, 11.8, 2.8, 0, 180));
        g.Paint(g.Seg(9, 6.5, 13, 6.5, 1.0));
        g.Paint(g.Seg(9, 9.5, 12, 9.5, 1.0));
    };
    d["sun"] = [](Glyph& g) {
        g.Paint(g.Disc(8, 8, 3));
        for (int i = 0; i < 8; ++i) {
            const double a = i * Pi / 4;
            g.Paint(g.Seg(8 + std::cos(a) * 4.6, 8 + std::sin(a) * 4.6, 8 + std::cos(a) * 6.8, 8 + std::sin(a) * 6.8, 1.2));
        }
    };
    d["opacity"] = [](Glyph& g) {
        g.Paint(g.Frame(1.5, 1.5, 13, 13, 1.1));
        // A chequered field of two by four cells, 2.6 to 8 across and 2.6 to 13.4 down. The
        // translucent box then begins at 8, so the two halves meet.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 2; ++x)
                if ((x + y) % 2 == 0)
                    g.Paint(g.Box(2.6 + x * 2.7, 2.6 + y * 2.7, 2.7, 2.7));
        g.Paint(g.Box(8, 2.6, 5.4, 10.8), WithAlpha(g.Ink(), 110));
    };
    d["gradient"] = [](Glyph& g) {
        Canvas& c = g.GetCanvas();
        // The fill function receives canvas pixels, so the grid corners are mapped first. The
        // ink's alpha then grows from 0 at a.x to 255 at b.x.
        const Point a = g.P(1.5, 1.5), b = g.P(14.5, 14.5);
        c.Fill(Rectangle(a.x, a.y, b.x - a.x, b.y - a.y),
               [&](double x, double) { return WithAlpha(g.Ink(), 255 * (x - a.x) / (b.x - a.x)); });
        g.Paint(g.Frame(1.5, 1.5, 13, 13, 1.0));
    };
    d["palette"] = [](Glyph& g) {
        g.Paint(Minus(Minus(g.Oval(8, 8, 7, 6), g.Disc(10.5, 11, 1.6)),
                      Union(Union(g.Disc(5, 6, 1.1), g.Disc(8.5, 4.5, 1.1)), g.Disc(11.8, 6.8, 1.1))));
    };
    d["histogram"] = [](Glyph& g) {
        const double heights[] = {3, 6, 10, 12, 8, 5, 7, 3};
        // The bars hang from 14.5 - height, which gives them a common foot at 14.5. The loop's
        // eight has to match the number of heights.
        for (int i = 0; i < 8; ++i)
            g.Paint(g.Box(1 + i * 1.8, 14.5 - heights[i], 1.4, heights[i]));
        g.Paint(g.Seg(0.8, 15, 15.2, 15, 0.8));
    };
    d["magnifier"] = [](Glyph& g) {
        g.Paint(g.Round(6.5, 6.5, 4.5, 1.5));
        g.Paint(g.Seg(10, 10, 14.5, 14.5, 2.2));
    };
    d["pencil"] = [](Glyph& g) {
        g.Paint(g.Poly({{10.5, 1.5}, {14.5, 5.5}, {6, 14}, {2, 10}}));
        g.Paint(g.Poly({{2, 10}, {6, 14}, {1, 15}}));
        // The line across the pencil is nearly black and would stand out from the dim ink of state
        // D, so it gets less alpha there.
        g.Paint(g.Seg(9.3, 2.7, 13.3, 6.7, 0.7), Rgb(30, 30, 30, g.State() == "D" ? 90 : 200));
    };
    d["dropdown-strip"] = [](Glyph& g) {
        Canvas& c = g.GetCanvas();
        // Starting four pixels above the canvas cuts off the upper rounding, so only the lower
        // corners are round.
        c.Fill(RoundedRectangle(0, -4, c.Width(), c.Height() + 4, 4), Rgb(70, 70, 70));
        c.Fill(Polygon({{c.Width() / 2.0 - 4, 3}, {c.Width() / 2.0 + 4, 3}, {c.Width() / 2.0, 7.5}}), White);
    };
    d["open-patient"] = [](Glyph& g) {
        Canvas& c = g.GetCanvas();
        // In pixels, with margins and the tooth at fixed sizes; the width and height just place
        // them. It therefore needs a canvas much larger than the 16-unit glyphs.
        const double w = c.Width(), h = c.Height();
        const Shape page = Polygon({{4, 4}, {w - 18, 4}, {w - 4, 18}, {w - 4, h - 4}, {4, h - 4}});
        c.Fill(page, Rgb(58, 58, 58));
        // The rim is the page minus the same outline about two pixels further in, with the slanted
        // corner moved along.
        c.Fill(Minus(page, Polygon({{6, 6}, {w - 19, 6}, {w - 6, 19}, {w - 6, h - 6}, {6, h - 6}})), IconInk);
        c.Fill(Polygon({{w - 18, 4}, {w - 18, 18}, {w - 4, 18}}), Rgb(150, 150, 150));
        // A tooth on the page.
        const double cx = w / 2, cy = h * 0.45;
        // A rounded crown with two tapering roots, united so that they are painted as one shape.
        c.Fill(Union(RoundedRectangle(cx - 13, cy - 14, 26, 16, 7),
                     Union(Polygon({{cx - 12, cy}, {cx - 3, cy}, {cx - 6, cy + 18}, {cx - 9, cy + 18}}),
                           Polygon({{cx + 3, cy}, {cx + 12, cy}, {cx + 9, cy + 18}, {cx + 6, cy + 18}}))),
               IconAccent);
        for (int i = 0; i < 3; ++i)
            c.Fill(Rectangle(12, h * 0.72 + i * 6, w - 24 - i * 6, 2), Rgb(150, 150, 150));
    };
    d["cross"] = [](Glyph& g) {
        g.Paint(g.Seg(3, 3, 13, 13, 2));
        g.Paint(g.Seg(13, 3, 3, 13, 2));
    };
    d["reset"] = [](Glyph& g) {
        // From 120 to 420 degrees makes an arc of 300 that passes the full circle; the open 60
        // degrees are at the top, beside the arrow head.
        g.Paint(g.Bow(8, 8.5, 5.2, 120, 420, 1.6));
        g.Paint(g.Poly({{1.2, 4.6}, {7.2, 3.2}, {3.6, 8.9}}));
    };

    // Slider, scroll bar, status bar and toggle pieces.
    d["rail-left"] = [](Glyph& g) {
        Canvas& c = g.GetCanvas();
        c.Fill(RoundedRectangle(0, 0, 8, 4, 2), Rgb(28, 28, 28));
        c.Fill(RoundedRectangle(1, 1, 8, 3, 1.5), Rgb(96, 96, 96));
    };
    d["rail-middle"] = [](Glyph& g) {
        Canvas& c = g.GetCanvas();
        // One column: a dark row above three grey ones, the same rows the two rail ends use, so
        // the rail goes through evenly.
        c.Set(0, 0, Rgb(28, 28, 28));
        for (int y = 1; y < 4; ++y)
            c.Set(0, y, Rgb(96, 96, 96));
    };
    d["rail-right"] = [](Glyph& g) {
        Canvas& c = g.GetCanvas();
        // The shape ends at x = 2 and starts at -6, so only its rounded right end is on the
        // canvas.
        c.Fill(RoundedRectangle(-6, 0, 8, 4, 2), Rgb(28, 28, 28));
        c.Fill(RoundedRectangle(-6, 1, 7, 3, 1.5), Rgb(96, 96, 96));
    };
    d["slider-thumb"] = [](Glyph& g) {
        Canvas& c = g.GetCanvas();
        const Shape body = Polygon({{0.5, 0.5}, {10.5, 0.5}, {10.5, 8}, {5.5, 12.5}, {0.5, 8}});
        c.Fill(body, Rgb(40, 40, 40));
        c.Fill(Polygon({{1.5, 1.5}, {9.5, 1.5}, {9.5, 7.6}, {5.5, 11.2}, {1.5, 7.6}}),
               [](double, double y) { return Mix(Rgb(230, 230, 230), Rgb(160, 160, 160), y / 12); });
    };
    // Shared by the arrow and both thumb pieces, so that they change colour together. States other
    // than H and D get the middle grey.
    auto scrollColour = [](const std::string& s) {
        return s == "H" ? Rgb(170, 170, 170) : s == "D" ? Rgb(64, 64, 64) : Rgb(120, 120, 120);
    };
    d["scroll-arrow"] = [=](Glyph& g) {
        g.GetCanvas().Fill(Polygon({{1, 7}, {8, 7}, {4.5, 2}}), scrollColour(g.State()));
    };
    d["scroll-thumbend"] = [=](Glyph& g) {
        g.GetCanvas().Fill(RoundedRectangle(1, 0, 7, 8, 3.5), scrollColour(g.State()));
    };
    d["scroll-thumbcentre"] = [=](Glyph& g) {
        // Pixels 1 to 7, exactly the width of the thumb's rounded end, so the stretch between the
        // ends has no step.
        for (int x = 1; x < 8; ++x)
            g.GetCanvas().Set(x, 0, scrollColour(g.State()));
    };
    d["statusbar"] = [](Glyph& g) {
        Canvas& c = g.GetCanvas();
        for (int y = 0; y < c.Height(); ++y)
            c.Set(0, y, y == 0 ? Rgb(90, 90, 90) : Mix(Rgb(64, 64, 64), Rgb(34, 34, 34), y / double(c.Height())));
    };
    d["toggle-centre"] = [](Glyph& g) {
        Canvas& c = g.GetCanvas();
        const bool pressed = g.State() == "S";
        for (int y = 0; y < c.Height(); ++y) {
            // The dark rows at top and bottom go on in toggle-right, which uses the same gradient
            // over the same height.
            const bool rim = y == 0 || y == c.Height() - 1;
            c.Set(0, y, rim ? Rgb(24, 24, 24)
                            : Mix(pressed ? Rgb(116, 160, 198) : Rgb(86, 86, 86), pressed ? Rgb(76, 120, 160) : Rgb(50, 50, 50),
                                  y / double(c.Height())));
        }
    };
    d["toggle-right"] = [](Glyph& g) {
        Canvas& c = g.GetCanvas();
        const bool pressed = g.State() == "S";
        const double w = c.Width(), h = c.Height();
        // Starting at -8 keeps the left rounding off the canvas. The second shape ends one pixel
        // before the right edge, and that pixel becomes the dark rim.
        c.Fill(RoundedRectangle(-8, 0, w + 8, h, 4), Rgb(24, 24, 24));
        c.Fill(RoundedRectangle(-8, 1, w + 7, h - 2, 3), [&](double, double y) {
            return Mix(pressed ? Rgb(116, 160, 198) : Rgb(86, 86, 86), pressed ? Rgb(76, 120, 160) : Rgb(50, 50, 50), y / h);
        });
    };

    d["pushbutton-left"] = [](Glyph& g) { ButtonPiece(g.GetCanvas(), g.State(), 0); };
    d["pushbutton-middle"] = [](Glyph& g) { ButtonPiece(g.GetCanvas(), g.State(), 1); };
    d["pushbutton-right"] = [](Glyph& g) { ButtonPiece(g.GetCanvas(), g.State(), 2); };
    d["tab-left"] = [](Glyph& g) { TabPiece(g.GetCanvas(), g.State(), 0); };
    d["tab-middle"] = [](Glyph& g) { TabPiece(g.GetCanvas(), g.State(), 1); };
    d["tab-right"] = [](Glyph& g) { TabPiece(g.GetCanvas(), g.State(), 2); };
    d["checkbox"] = [](Glyph& g) {
        const std::string& s = g.State();
        // The states overlap: DS is both checked and disabled, DN disabled only, U undetermined.
        // Any other state shows an empty, enabled box.
        ToggleCheck(g, s == "S" || s == "DS", s == "DN" || s == "DS", s == "U");
    };
    d["radiobutton"] = [](Glyph& g) {
        const std::string& s = g.State();
        Radio(g, s == "S" || s == "DS", s == "DN" || s == "DS");
    };

    // Object list and region glyphs.
    d["region2d"] = [](Glyph& g) {
        const std::vector<Point> outline = {{2, 5}, {7, 1.5}, {14, 4}, {12.5, 12}, {5, 14.5}, {1.5, 10}};
        // The translucent area first and the outline over it; the reverse would tint the inner
        // half of the line.
        g.Paint(g.Poly(outline), WithAlpha(g.Ink(), 90));
        g.Paint(g.Lines(outline, 1.1, true));
    };
    d["region3d"] = [](Glyph& g) {
        g.Paint(g.Disc(8, 8, 6.3), WithAlpha(g.Ink(), 90));
        g.Paint(g.Round(8, 8, 6.3, 1.1));
        g.Paint(g.Bow(8, 8, 3.5, 100, 170, 1.2));
    };
    d["region-inverse"] = [](Glyph& g) {
        g.Paint(g.Frame(1.5, 1.5, 13, 13, 1.1));
        g.Paint(g.Poly({{2.6, 2.6}, {13.4, 2.6}, {2.6, 13.4}}));
    };
    d["region-delete"] = [](Glyph& g) {
        // Four dashes of 2 units at steps of 3.5 run along each side, the last from 12 to 14.
        // Opposite sides use the same steps, so the dashed square is even.
        for (int i = 0; i < 4; ++i) {
            g.Paint(g.Box(1.5 + i * 3.5, 1.5, 2, 1.1));
            g.Paint(g.Box(1.5 + i * 3.5, 13.4, 2, 1.1));
            g.Paint(g.Box(1.5, 1.5 + i * 3.5, 1.1, 2));
            g.Paint(g.Box(13.4, 1.5 + i * 3.5, 1.1, 2));
        }
        g.Paint(g.Seg(5, 5, 11, 11, 1.6));
        g.Paint(g.Seg(11, 5, 5, 11, 1.6));
    };
    d["eye-open"] = [](Glyph& g) {
        // Two discs of radius 8.5 around y 13 and y 3 overlap in a lens from 4.5 to 11.5. Taking
        // out the same lens made with 7.3, from 5.7 to 10.3, leaves the lids.
        g.Paint(Minus(Intersection(g.Disc(8, 13, 8.5), g.Disc(8, 3, 8.5)), Intersection(g.Disc(8, 13, 7.3), g.Disc(8, 3, 7.3))));
        g.Paint(g.Disc(8, 8, 2.4));
    };
    d["eye-closed"] = [](Glyph& g) {
        g.Paint(g.Bow(8, 2.5, 8, 215, 325, 1.2));
        // The lashes spread away from the middle: the outer ones end a unit further out, at 3 and
        // 13, and the middle one goes straight down.
        for (double x : {4.0, 8.0, 12.0})
            g.Paint(g.Seg(x, 10.3, x + (x - 8) * 0.25, 13, 1.0));
    };
    d["warning"] = [](Glyph& g) {
        Canvas& c = g.GetCanvas();
        const double w = c.Width(), h = c.Height();
        c.Fill(Polygon({{w / 2, 2}, {w - 2, h - 2}, {2, h - 2}}), Rgb(40, 40, 40));
        c.Fill(Polygon({{w / 2, 6}, {w - 6.5, h - 4.5}, {6.5, h - 4.5}}), Rgb(236, 178, 46));
        // The bar and the dot have fixed heights, 17 to 36 and around 41.5, while the triangle
        // follows the canvas. They fit together on a canvas of roughly 48 pixels or a little more.
        c.Fill(RoundedRectangle(w / 2 - 2.5, 17, 5, 19, 2.5), Rgb(40, 40, 40));
        c.Fill(Circle(w / 2, 41.5, 3), Rgb(40, 40, 40));
    };
    d["colours"] = [](Glyph& g) {
        // Alpha 210 lets the three discs mix a little where they overlap; the later ones lie on
        // top.
        g.Paint(g.Disc(8, 5.8, 4.4), Rgb(220, 70, 70, 210));
        g.Paint(g.Disc(5.6, 10, 4.4), Rgb(70, 190, 90, 210));
        g.Paint(g.Disc(10.4, 10, 4.4), Rgb(80, 130, 230, 210));
    };
    auto templateView = [](Glyph& g, int quadrant) {
        // The remainder gives the column and the quotient the row, so 0 is top left, 1 top right,
        // 2 bottom left and 3 bottom right, as the four names below rely on. The tint and cube
        // come before the frame of the same pane.
        for (int i = 0; i < 4; ++i) {
            const double x = 1.5 + (i % 2) * 7, y = 1.5 + (i / 2) * 7;
            if (i == quadrant) {
                g.Paint(g.Box(x, y, 6, 6), WithAlpha(g.Accent(), 120));
                CubeOutline(g, x + 3, y + 3, 2.2, 0.6, g.Ink(), false);
            }
            g.Paint(g.Frame(x, y, 6, 6, 0.8));
        }
    };
    d["template-topleft"] = [=](Glyph& g) { templateView(g, 0); };
    d["template-topright"] = [=](Glyph& g) { templateView(g, 1); };
    d["template-bottomleft"] = [=](Glyph& g) { templateView(g, 2); };
    d["template-bottomright"] = [=](Glyph& g) { templateView(g, 3); };

    d["logo-mark"] = [](Glyph& g) { Logo(g, false); };
    // The ring alone, equal to the one Logo adds, so "logo-mark+model" draws the same as the logo
    // with its ring.
    d["model"] = [](Glyph& g) { g.Paint(g.Round(8, 8, 7.6, 0.5), g.Ink()); };
    d["logo-small"] = [](Glyph& g) { Logo(g, false); };
    d["logo-converter"] = [](Glyph& g) {
        Logo(g, false);
        Arrow(g, 9, 14, 15.5, 14, 1.2, 3, g.Ink());
    };
    d["logo-banner"] = [](Glyph& g) { Banner(g.GetCanvas(), g.GetStyle(), false); };
    d["logo-banner-model"] = [](Glyph& g) { Banner(g.GetCanvas(), g.GetStyle(), true); };
    d["logo-plate"] = [](Glyph& g) {
        Canvas& c = g.GetCanvas();
        c.Fill(RoundedRectangle(0, 0, c.Width(), c.Height(), 8), Rgb(30, 30, 30));
        // The mark gets a canvas of its own, as in the banner, and is then placed at (12, 17) on
        // the plate.
        Canvas mark(56, 56);
        Glyph mg(mark, g.GetStyle());
        Logo(mg, false);
        for (int y = 0; y < 56; ++y)
            for (int x = 0; x < 56; ++x) {
                const Colour p = mark.Get(x, y);
                // Transparent pixels are skipped and the others go through Fill as one-pixel
                // squares; copying them with Set, as the banner does, would punch holes into the
                // plate.
                if (p.a > 0)
                    c.Fill(Rectangle(x + 12, y + 17, 1, 1), p);
            }
        // Three bars, 62, 48 and 34 pixels wide, the first one in ink.
        for (int i = 0; i < 3; ++i)
            c.Fill(RoundedRectangle(78, 30 + i * 12, 62 - i * 14, 6, 3), i == 0 ? g.Ink() : Rgb(150, 150, 150));
    };

    d["combo-arrow"] = [](Glyph& g) {
        g.GetCanvas().Fill(Polygon({{1.5, 8}, {7.5, 8}, {4.5, 12}}), g.Ink(), true);
    };
    d["head-axial-1"] = [](Glyph& g) { Head(g, 'A', 1); };
    d["head-axial-2"] = [](Glyph& g) { Head(g, 'A', 2); };
    d["head-coronal-1"] = [](Glyph& g) { Head(g, 'C', 1); };
    d["head-coronal-2"] = [](Glyph& g) { Head(g, 'C', 2); };
    d["head-sagittal-1"] = [](Glyph& g) { Head(g, 'S', 1); };
    d["head-sagittal-2"] = [](Glyph& g) { Head(g, 'S', 2); };
    // Only the selected star is filled; the other states show its outline.
    d["star"] = [](Glyph& g) { Star(g, g.State() == "S"); };
    d["properties"] = [](Glyph& g) {
        for (int i = 0; i < 3; ++i) {
            g.Paint(g.Box(2, 3 + i * 4, 2.2, 2.2));
            g.Paint(g.Box(6, 3.5 + i * 4, 8, 1.3));
        }
    };

    // Caption buttons of the frame.
    d["caption-iconize"] = [](Glyph& g) { g.Paint(g.Box(4, 11, 8, 1.6)); };
    d["caption-maximize"] = [](Glyph& g) {
        g.Paint(g.Frame(4, 4, 8, 8, 1.0));
        g.Paint(g.Box(4, 4, 8, 1.8));
    };
    d["caption-restore"] = [](Glyph& g) {
        // The rear window loses the area of the front one, which is drawn next, so no line shows
        // through.
        g.Paint(Minus(g.Frame(6, 3.5, 6.5, 6.5, 0.9), g.Box(3.5, 6, 6.5, 6.5)));
        g.Paint(g.Frame(3.5, 6, 6.5, 6.5, 0.9));
    };
    d["caption-close"] = [](Glyph& g) {
        g.Paint(g.Seg(4.5, 4.5, 11.5, 11.5, 1.3));
        g.Paint(g.Seg(11.5, 4.5, 4.5, 11.5, 1.3));
    };
    auto corners = [](Glyph& g, bool outwards) {
        // In each corner the line goes through (a, b), (a, a) and (b, a), counted from that
        // corner. Outwards that is (3, 6), (3, 3), (6, 3), an elbow near the edge; inwards it is
        // (6.5, 3.5), (6.5, 6.5), (3.5, 6.5), an elbow near the middle.
        const double a = outwards ? 3 : 6.5, b = outwards ? 6 : 3.5;
        for (int i = 0; i < 4; ++i) {
            // The signs and the origin turn the one bracket into all four: for i = 3 the point (3,
            // 6) becomes (16 - 3, 16 - 6) = (13, 10).
            const double sx = i % 2 == 0 ? 1 : -1, sy = i / 2 == 0 ? 1 : -1;
            const double cx = i % 2 == 0 ? 0 : 16, cy = i / 2 == 0 ? 0 : 16;
            g.Paint(g.Lines({{cx + sx * a, cy + sy * (a + b - a)}, {cx + sx * a, cy + sy * a}, {cx + sx * (a + b - a), cy + sy * a}},
                            1.1));
        }
    };
    d["caption-enterfullscreen"] = [=](Glyph& g) { corners(g, true); };
    d["caption-exitfullscreen"] = [=](Glyph& g) { corners(g, false); };

    d["bordermask-topleft"] = [](Glyph& g) { BorderMask(g.GetCanvas(), false, false); };
    d["bordermask-topright"] = [](Glyph& g) { BorderMask(g.GetCanvas(), true, false); };
    d["bordermask-bottomleft"] = [](Glyph& g) { BorderMask(g.GetCanvas(), false, true); };
    d["bordermask-bottomright"] = [](Glyph& g) { BorderMask(g.GetCanvas(), true, true); };

    // Jaws: selected toggles show the glyph white on the selection blue.
    auto jaw = [](Glyph& g, bool upper, bool lower) {
        if (g.State() == "S")
            g.GetCanvas().Fill(RoundedRectangle(0, 0, g.GetCanvas().Width(), g.GetCanvas().Height(), 4), Blue);
        // A jaw on its own is moved towards the middle of the grid, to 10 or 6; with both shown
        // the centres are 7.6 and 8.4, which leaves room for the line between them.
        if (upper)
            JawArch(g, lower ? 7.6 : 10, true, g.Ink());
        if (lower)
            JawArch(g, upper ? 8.4 : 6, false, g.Ink());
        if (upper && lower)
            g.Paint(g.Seg(1.5, 8, 14.5, 8, 0.6));
    };
    d["mandible"] = [=](Glyph& g) { jaw(g, false, true); };
    d["maxilla"] = [=](Glyph& g) { jaw(g, true, false); };
    d["occlusion"] = [=](Glyph& g) { jaw(g, true, true); };

    d["lock-closed"] = [](Glyph& g) {
        g.Paint(g.Bow(8, 6.5, 3.2, 0, 180, 1.5));
        g.Paint(g.Seg(4.8, 6.5, 4.8, 8, 1.5));
        g.Paint(g.Seg(11.2, 6.5, 11.2, 8, 1.5));
        g.Paint(g.RoundBox(3, 7.5, 10, 7.5, 1.2));
    };
    d["lock-open"] = [](Glyph& g) {
        // The shackle is moved to the right of the closed one: its left leg still enters the body,
        // while the right one, at x 14.2, hangs beside the body's edge at 11.5.
        g.Paint(g.Bow(11, 5, 3.2, 0, 180, 1.5));
        g.Paint(g.Seg(14.2, 5, 14.2, 7, 1.5));
        g.Paint(g.Seg(7.8, 5, 7.8, 8, 1.5));
        g.Paint(g.RoundBox(1.5, 7.5, 10, 7.5, 1.2));
    };
    d["decorative"] = [](Glyph& g) {
        Canvas& c = g.GetCanvas();
        const double w = c.Width(), h = c.Height();
        // The weights add up to 1, so the gradient runs from the top left corner to the bottom
        // right and changes more downwards than across.
        c.Fill(Rectangle(0, 0, w, h), [&](double x, double y) {
            return Mix(Rgb(44, 50, 58), Rgb(14, 16, 20), (x / w) * 0.4 + (y / h) * 0.6);
        });
        // Six quarter arcs around a point below the canvas, with radii from 60 to 190 and an alpha
        // falling from 60 to 20, so the outer ones fade.
        for (int i = 0; i < 6; ++i)
            c.Fill(Arc(w * 0.82, h * 1.1, 60 + i * 26, 1.5, 90, 180), WithAlpha(IconAccent, 60 - i * 8));
    };

    d["zoomsync-all"] = [](Glyph& g) {
        for (int i = 0; i < 4; ++i)
            g.Paint(g.Box(1.5 + (i % 2) * 7, 1.5 + (i / 2) * 7, 6, 6));
    };
    d["zoomsync-side"] = [](Glyph& g) {
        g.Paint(g.Box(1.5, 1.5, 6, 13));
        g.Paint(g.Frame(8.5, 1.5, 6, 13, 1.2));
    };
    d["zoomsync-single"] = [](Glyph& g) {
        g.Paint(g.Frame(1.5, 1.5, 13, 13, 1.2));
        g.Paint(g.Box(4.5, 4.5, 7, 7));
    };
    d["zoomsync-viewtype"] = [](Glyph& g) {
        g.Paint(g.Box(1.5, 4.5, 5.5, 7));
        g.Paint(g.Box(9, 4.5, 5.5, 7));
        g.Paint(g.Seg(7, 8, 9, 8, 1.2));
    };
    return d;
}

// The table is built at the first call and stays until the program ends, so references into it
// remain valid. Nothing is built while static objects are still being set up, when the colours
// above might not be ready.
const std::map<std::string, Drawing>& Drawings() {
    static const std::map<std::string, Drawing> drawings = MakeDrawings();
    return drawings;
}

} // namespace

Style StyleForState(const std::string& state, bool hard) {
    Style style;
    style.state = state;
    style.hard = hard;
    if (state == "I") {
        style.ink = IconInk;
        style.accent = IconAccent;
        return style;
    }
    if (state == "H" || state == "S")
        style.ink = Rgb(255, 255, 255);
    else if (state == "D" || state == "DN" || state == "DS")
        style.ink = Rgb(64, 64, 64);
    else
        style.ink = Rgb(128, 128, 128);
    // With accent equal to ink the designs come out in one colour, which is what IsIcon lets them
    // allow for.
    style.accent = style.ink;
    return style;
}

// The result is false as soon as a part is unknown, and the parts before it are then already on
// the canvas, so the caller should not use the picture. An empty design draws nothing and gives
// true.
bool DrawDesign(const std::string& design, Canvas& canvas, const Style& style) {
    std::stringstream parts(design);
    std::string name;
    // One glyph serves all parts, so a modifier shares the grid, scale and colours of the design
    // under it.
    Glyph glyph(canvas, style);
    while (std::getline(parts, name, '+')) {
        // Names are compared whole and case-sensitively, and spaces around a plus sign would count
        // as part of the name. Two plus signs in a row give an empty name, which is not in the
        // table.
        const auto found = Drawings().find(name);
        if (found == Drawings().end())
            return false;
        found->second(glyph);
    }
    return true;
}

} // namespace ArtGenerator
