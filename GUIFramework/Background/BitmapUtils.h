#pragma once

#include <cstddef>

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/gdicmn.h>

// The bitmap helpers the skinned controls share. GUI thread only.
namespace VantelGUIFramework::Utils {

// An image file held in memory (the format found from its bytes) as a bitmap of screen depth;
// invalid when the bytes do not decode.
wxBitmap BitmapFromImageData(const void* bytes, std::size_t count);

// Copies of the bitmap over the rectangle, with mask, from its top-left corner in whole copies (the
// last column and row are not clipped). Nothing for an invalid bitmap or an empty rectangle.
void TileBitmap(wxDC& dc, const wxBitmap& bitmap, const wxRect& rect);
// The bitmap centred in the rectangle, without mask.
void DrawBitmapCentred(wxDC& dc, const wxBitmap& bitmap, const wxRect& rect);
// Left and right swapped, at screen depth.
void MirrorBitmap(wxBitmap& bitmap);
// Every pixel of exactly that red, green and blue takes the new colour's; alpha stays.
void ReplaceColour(wxBitmap& bitmap, const wxColour& from, const wxColour& to);
// A screen blend of the overlay, weighted by its alpha, onto the base over their common area; an
// overlay without alpha leaves the base as it was.
void BlendBitmap(wxBitmap& base, const wxBitmap& overlay);
// The source drawn over the target at (0, 0), without mask.
void DrawBitmapOver(wxBitmap& target, const wxBitmap& source);
// The four pictures of an icon button: the icon over the button backgrounds of the art provider
// (normal, hover, selected) and blended into the disabled one. False, with the outputs untouched,
// for an invalid icon; otherwise whether all four came out valid.
bool MakeButtonStateBitmaps(const wxBitmap& icon, wxBitmap& normal, wxBitmap& hover, wxBitmap& selected,
                            wxBitmap& disabled);

} // namespace VantelGUIFramework::Utils
