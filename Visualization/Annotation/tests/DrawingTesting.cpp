/*
 * Lets tests draw off screen and then examine the pixels. A Canvas owns a bitmap and the context
 * that draws on it, and Image takes a snapshot for the pixel helpers below, which work on images
 * alone. Those helpers either match a colour within a tolerance on each channel or apply a
 * caller's test, and they answer with a count or a bounding rectangle.
 */
#include "DrawingTesting.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <wx/brush.h>

#include "GuiTest.h"

namespace AnnotationTest {

Canvas::Canvas(int width, int height, const wxColour& background)
    : m_Bitmap(width, height, 24), m_Dc(std::make_unique<wxMemoryDC>(m_Bitmap)) {
    // The brush must be set before Clear, which fills the bitmap with it.
    m_Dc->SetBackground(wxBrush(background));
    m_Dc->Clear();
}

// Releases the bitmap while both members still exist; the context is then destroyed before the
// bitmap, in reverse order of declaration.
Canvas::~Canvas() {
    m_Dc->SelectObject(wxNullBitmap);
}

// The result is a separate copy, so later drawing does not change it. Selecting the bitmap again
// lets drawing go on afterwards.
wxImage Canvas::Image() {
    m_Dc->SelectObject(wxNullBitmap);
    const wxImage image = m_Bitmap.ConvertToImage();
    m_Dc->SelectObject(m_Bitmap);
    return image;
}

std::string Canvas::Save(const std::string& name) {
    return OrvaneTest::SaveScreenshot(Image(), name);
}

Annotation::GraphicObjectColor ModelColour(const wxColour& colour) {
    return Annotation::GraphicObjectColor(colour.Red(), colour.Green(), colour.Blue(), 255);
}

std::unique_ptr<Annotation::GraphicObjectRectangle> FilledRectangle(int x, int y, int width, int height,
                                                                    const wxColour& colour, int unit) {
    return std::make_unique<Annotation::GraphicObjectRectangle>(x, y, width, height, 0.0f, unit, ModelColour(colour), 1,
                                                                Annotation::PenStyleSolid, Annotation::BrushStyleSolid,
                                                                0.0f);
}

Annotation::DrawingInfos Settings(int width, int height, int mirrorMode) {
    return Annotation::DrawingInfos(1.0f, 1.0f, width, height, 1.0f, 1.0f, 96, 96, mirrorMode, nullptr, 3, 1.0f, 0, 0,
                                    true);
}

// There is no range check here, unlike in IsNear: x and y must lie inside the image.
wxColour PixelAt(const wxImage& image, int x, int y) {
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// A position outside the image is simply not near, which lets callers pass areas that overlap the
// edge. At tolerance 40 a red of 215 matches 255, but 214 does not.
bool IsNear(const wxImage& image, int x, int y, const wxColour& colour, int tolerance) {
    if (x < 0 || y < 0 || x >= image.GetWidth() || y >= image.GetHeight())
        return false;
    return std::abs(image.GetRed(x, y) - colour.Red()) <= tolerance &&
           std::abs(image.GetGreen(x, y) - colour.Green()) <= tolerance &&
           std::abs(image.GetBlue(x, y) - colour.Blue()) <= tolerance;
}

int CountNear(const wxImage& image, const wxRect& area, const wxColour& colour, int tolerance) {
    int count = 0;
    // GetBottom and GetRight are the last row and column inside the area, hence `<=`.
    for (int y = area.GetTop(); y <= area.GetBottom(); ++y)
        for (int x = area.GetLeft(); x <= area.GetRight(); ++x)
            if (IsNear(image, x, y, colour, tolerance))
                ++count;
    return count;
}

// The first match starts the rectangle and later ones stretch it: (7,2) and then (3,4) give x 3, y
// 2, width 5, height 3.
wxRect BoundsOf(const wxImage& image, const wxColour& colour, int tolerance) {
    wxRect bounds;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (IsNear(image, x, y, colour, tolerance))
                bounds = bounds.IsEmpty() ? wxRect(x, y, 1, 1) : bounds.Union(wxRect(x, y, 1, 1));
    return bounds;
}

int CountWhere(const wxImage& image, const wxRect& area, const PixelTest& test) {
    int count = 0;
    // Clipped first because the pixel reads below do not check their range; an area wholly outside
    // counts 0.
    const wxRect inside = area.Intersect(wxRect(0, 0, image.GetWidth(), image.GetHeight()));
    for (int y = inside.GetTop(); y <= inside.GetBottom(); ++y)
        for (int x = inside.GetLeft(); x <= inside.GetRight(); ++x)
            if (test(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)))
                ++count;
    return count;
}

wxRect BoundsWhere(const wxImage& image, const PixelTest& test) {
    wxRect bounds;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (test(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)))
                bounds = bounds.IsEmpty() ? wxRect(x, y, 1, 1) : bounds.Union(wxRect(x, y, 1, 1));
    return bounds;
}

// Edges are compared, not sizes: with slack 1, columns 9 to 20 pass for 10 to 19.
bool RectNear(const wxRect& actual, const wxRect& expected, int slack) {
    return std::abs(actual.GetLeft() - expected.GetLeft()) <= slack &&
           std::abs(actual.GetTop() - expected.GetTop()) <= slack &&
           std::abs(actual.GetRight() - expected.GetRight()) <= slack &&
           std::abs(actual.GetBottom() - expected.GetBottom()) <= slack;
}

// Sizes are compared first, as memcmp reads the same length from both. That is three bytes a
// pixel, 24 for a 4 by 2 image; a separate alpha channel is not compared.
bool SameBytes(const wxImage& first, const wxImage& second) {
    if (first.GetWidth() != second.GetWidth() || first.GetHeight() != second.GetHeight())
        return false;
    return std::memcmp(first.GetData(), second.GetData(),
                       static_cast<size_t>(first.GetWidth()) * first.GetHeight() * 3) == 0;
}

} // namespace AnnotationTest
