#pragma once

#include <functional>
#include <memory>
#include <string>

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/dcmemory.h>
#include <wx/gdicmn.h>
#include <wx/image.h>

#include "Annotation/Model/GraphicObjectColor.h"
#include "Annotation/Placement/DrawingInfos.h"
#include "Annotation/Shapes/GraphicObjectRectangle.h"

extern bool g_GuiAvailable;

namespace AnnotationTest {

// A 24-bit bitmap of its own selected into a memory device context, cleared to a background colour.
// Made only once the toolkit is up: a device context cannot exist without a display.
class Canvas {
public:
    Canvas(int width, int height, const wxColour& background = *wxBLACK);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    wxMemoryDC& Dc() { return *m_Dc; }
    wxBitmap& Bitmap() { return m_Bitmap; }
    // The pixels drawn so far (the bitmap is taken out of the context for that and put back).
    wxImage Image();
    // Writes the pixels as a PNG into the drawings folder of the test run and answers the path.
    std::string Save(const std::string& name);

private:
    wxBitmap m_Bitmap;
    std::unique_ptr<wxMemoryDC> m_Dc;
};

// The model's colour of a toolkit colour, opaque.
Annotation::GraphicObjectColor ModelColour(const wxColour& colour);

// A rectangle filled with a solid brush, outlined with a solid pen of width 1 in the same colour.
std::unique_ptr<Annotation::GraphicObjectRectangle> FilledRectangle(int x, int y, int width, int height,
                                                                    const wxColour& colour,
                                                                    int unit = Annotation::GraphicObjectUnitPixel);

// Valid settings of a drawing area of that size at scale 1, 96 dpi both ways, spacing 1 mm.
Annotation::DrawingInfos Settings(int width, int height, int mirrorMode = 0);

wxColour PixelAt(const wxImage& image, int x, int y);
// Whether the pixel is within `tolerance` of the colour on each channel.
bool IsNear(const wxImage& image, int x, int y, const wxColour& colour, int tolerance = 40);
// The number of pixels of the rectangle within `tolerance` of the colour.
int CountNear(const wxImage& image, const wxRect& area, const wxColour& colour, int tolerance = 40);
// The smallest rectangle holding every pixel within `tolerance` of the colour (empty when none is).
wxRect BoundsOf(const wxImage& image, const wxColour& colour, int tolerance = 40);
// The same with a test of the pixel's red, green and blue.
using PixelTest = std::function<bool(int red, int green, int blue)>;
int CountWhere(const wxImage& image, const wxRect& area, const PixelTest& test);
wxRect BoundsWhere(const wxImage& image, const PixelTest& test);
// Whether each edge of the rectangle lies within `slack` pixels of the expected one's.
bool RectNear(const wxRect& actual, const wxRect& expected, int slack = 1);

// Whether two images have the same size and the same bytes.
bool SameBytes(const wxImage& first, const wxImage& second);

} // namespace AnnotationTest
