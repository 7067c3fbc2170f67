#pragma once

#include <wx/gdicmn.h>

// The rectangles with which the canvas places its views: a rectangle of doubles in the caller's unit,
// and one of fractions of a window kept between 0 and 1, with the overlap test that checks a new view
// against those placed. GUI thread (a clamped value is logged).
namespace VeloCore::CanvasLayout {

class dRect {
public:
    dRect() = default;
    dRect(double x, double y, double width, double height);
    explicit dRect(const wxRect& rect);
    dRect(const dRect& other) = default;
    dRect& operator=(const dRect& other) = default;
    virtual ~dRect();

    // The four values truncated toward zero.
    wxRect ToWxRect() const;

    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
};

class dRectPercent : public dRect {
public:
    // Unclamped (0, 0, 0, 0).
    dRectPercent() = default;
    // Each value clamped into 0..1, each clamped value logged.
    dRectPercent(double x, double y, double width, double height);
    explicit dRectPercent(const wxRect& rect);
    // Copied as it is.
    dRectPercent(const dRectPercent& other) = default;
    dRectPercent& operator=(const dRectPercent& other) = default;

    // ClampToUnit of x, y, width and height, in that order.
    void Clamp();
    // The four values in whole percent, truncated toward zero.
    wxRect ToPercentRect() const;
    // Whether a corner of either rectangle, in whole percent, lies inside the other. Rectangles whose
    // edges only touch do not overlap, and neither do two that cross without a corner inside the other.
    bool Overlaps(const dRectPercent& other) const;
};

// The value limited to 0..1; a value that had to change is logged (information). 0 and 1 pass quietly.
double ClampToUnit(double value);

// The pixel rectangle of fractions of a canvas: each fraction times the canvas's width or height,
// truncated toward zero; the canvas's own position is not added.
wxRect ToPixelRect(const dRect& canvas, const dRectPercent& fractions);

} // namespace VeloCore::CanvasLayout
