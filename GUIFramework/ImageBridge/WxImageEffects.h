#pragma once

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/gdicmn.h>
#include <wx/image.h>

// Turning, mirroring and per-pixel changes of toolkit images. The per-pixel operations clip the
// rectangle to the image and leave pixels of the image's mask colour as they are; the forms without a
// rectangle act on the whole image. The image forms may run on any thread, each image on one at a
// time; the bitmap forms on the GUI thread only.
namespace VantelGUIFramework::Utils {

// n modulo 4: 0 copies, 1 turns 90 degrees clockwise, 2 half a turn, 3 90 degrees counter-clockwise.
bool RotateWxImageQuarterTurns(const wxImage& source, wxImage& target, int n);
// n modulo 4: 0 copies, 1 mirrors left-right, 2 top-bottom, 3 both.
bool MirrorWxImage(const wxImage& source, wxImage& target, int n);

// Amount -128 .. 127: toward black below 0, toward white above.
unsigned char BrightenChannel(unsigned char value, int amount);
void BrightenWxImage(wxImage& image, const wxRect& rect, int amount);
void BrightenWxImage(wxImage& image, int amount);
void TintWxImage(wxImage& image, const wxRect& rect, const wxColour& colour);
void TintWxImage(wxImage& image, const wxColour& colour);
void GreyWxImage(wxImage& image, const wxRect& rect);
void GreyWxImage(wxImage& image);
void ContrastWxImage(wxImage& image, const wxRect& rect, int amount);
void ContrastWxImage(wxImage& image, int amount);

// Hue, saturation and lightness, each 0 .. 1.
void RgbToHsl(const wxColour& colour, double& hue, double& saturation, double& lightness);
wxColour HslToColour(double hue, double saturation, double lightness);

// The part of the source inside the rectangle (clipped to the source) as a new target bitmap.
bool CopyBitmapRect(const wxBitmap& source, const wxRect& rect, wxBitmap& target,
                    wxRasterOperationMode operation = wxCOPY);
// The source into the target at the position, clipped to both.
bool BlitBitmap(const wxBitmap& source, wxBitmap& target, const wxPoint& position,
                wxRasterOperationMode operation = wxCOPY);

} // namespace VantelGUIFramework::Utils
