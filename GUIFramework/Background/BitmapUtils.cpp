/*
 * Helpers that decode, tile, centre, recolour and combine bitmaps. Work on single pixels goes
 * through a wxImage copy, whose result is assigned back to the caller's bitmap; plain drawing goes
 * through a DC. Each function tests its bitmaps or bytes first and returns early when they are
 * unusable, so MakeButtonStateBitmaps can chain the helpers and judge the results once at the end.
 */
#include "Background/BitmapUtils.h"

#include <algorithm>

#include <wx/artprov.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

namespace VantelGUIFramework::Utils {

wxBitmap BitmapFromImageData(const void* bytes, std::size_t count) {
    if (bytes == nullptr || count == 0)
        return wxBitmap();
    // The stream reads the caller's bytes in place, so they need to stay valid only during this
    // call. LoadFile recognises just the formats whose image handlers the application has
    // registered.
    wxMemoryInputStream stream(bytes, count);
    wxImage image;
    // The toolkit complains about undecodable data in a log dialog; an invalid bitmap says enough.
    wxLogNull quiet;
    if (!image.LoadFile(stream, wxBITMAP_TYPE_ANY, -1) || !image.IsOk())
        return wxBitmap();
    return wxBitmap(image, -1);
}

void TileBitmap(wxDC& dc, const wxBitmap& bitmap, const wxRect& rect) {
    if (!bitmap.IsOk() || rect.width < 1 || rect.height < 1)
        return;
    const int w = bitmap.GetWidth(), h = bitmap.GetHeight();
    if (w < 1 || h < 1)
        return;
    // Whole tiles are drawn without clipping: a 10 pixel tile in a rectangle 25 wide lands at 0,
    // 10 and 20 and reaches 30. Callers must paint over the overrun or set a clipping region.
    for (int x = rect.x; x < rect.x + rect.width; x += w)
        for (int y = rect.y; y < rect.y + rect.height; y += h)
            dc.DrawBitmap(bitmap, x, y, true);
}

void DrawBitmapCentred(wxDC& dc, const wxBitmap& bitmap, const wxRect& rect) {
    if (!bitmap.IsOk())
        return;
    // A bitmap larger than the rectangle gets a negative offset and spills over on both sides: 16
    // in 10 starts 3 pixels to the left.
    dc.DrawBitmap(bitmap, rect.x + (rect.width - bitmap.GetWidth()) / 2,
                  rect.y + (rect.height - bitmap.GetHeight()) / 2, false);
}

void MirrorBitmap(wxBitmap& bitmap) {
    if (!bitmap.IsOk())
        return;
    // Assigns a new bitmap instead of altering the shared pixels, so other holders of the old one
    // keep it unmirrored.
    bitmap = wxBitmap(bitmap.ConvertToImage().Mirror(true), -1);
}

void ReplaceColour(wxBitmap& bitmap, const wxColour& from, const wxColour& to) {
    if (!bitmap.IsOk())
        return;
    wxImage image = bitmap.ConvertToImage();
    // Replaces exact matches only; blended edge pixels near `from` keep their colour.
    image.Replace(from.Red(), from.Green(), from.Blue(), to.Red(), to.Green(), to.Blue());
    bitmap = wxBitmap(image, -1);
}

// Screens the overlay onto the base, so a colour can get lighter but never darker. Only the area
// common to both, from the top-left corner, changes, and the base keeps its own alpha.
void BlendBitmap(wxBitmap& base, const wxBitmap& overlay) {
    if (!base.IsOk() || !overlay.IsOk())
        return;
    wxImage b = base.ConvertToImage();
    const wxImage o = overlay.ConvertToImage();
    const int width = std::min(b.GetWidth(), o.GetWidth());
    const int height = std::min(b.GetHeight(), o.GetHeight());
    const bool alpha = o.HasAlpha();
    unsigned char* bp = b.GetData();
    const unsigned char* op = o.GetData();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double a = alpha ? o.GetAlpha(x, y) / 255.0 : 0.0;
            // Pixels are three packed bytes, and each image needs its own width for the row offset
            // because the two may differ in size.
            unsigned char* target = bp + (static_cast<std::size_t>(y) * b.GetWidth() + x) * 3;
            const unsigned char* source = op + (static_cast<std::size_t>(y) * o.GetWidth() + x) * 3;
            for (int c = 0; c < 3; ++c) {
                // Base 100 under source 200 at half opacity: t is 155, and 255 - 155 * 155 / 255
                // gives 160 after truncation. With a = 0, t is 255 and the base value stays.
                const double t = 255.0 - source[c] * a;
                target[c] = static_cast<unsigned char>(255.0 - (255.0 - target[c]) * t / 255.0);
            }
        }
    }
    base = wxBitmap(b, -1);
}

void DrawBitmapOver(wxBitmap& target, const wxBitmap& source) {
    if (!target.IsOk() || !source.IsOk())
        return;
    wxMemoryDC dc(target);
    dc.DrawBitmap(source, 0, 0, false);
    dc.SelectObject(wxNullBitmap);
}

// Returns false with the four outputs untouched when the icon is invalid. Later failures also
// return false, but by then the outputs have been assigned.
bool MakeButtonStateBitmaps(const wxBitmap& icon, wxBitmap& normal, wxBitmap& hover, wxBitmap& selected,
                            wxBitmap& disabled) {
    if (!icon.IsOk())
        return false;
    const wxSize size = icon.GetSize();
    // Asking for the icon's size makes each background match it, so drawing at (0, 0) covers the
    // whole picture.
    normal = wxArtProvider::GetBitmap("wxART_BTNBACKGROUNDN", wxART_OTHER, size);
    hover = wxArtProvider::GetBitmap("wxART_BTNBACKGROUNDH", wxART_OTHER, size);
    selected = wxArtProvider::GetBitmap("wxART_BTNBACKGROUNDS", wxART_OTHER, size);
    disabled = wxArtProvider::GetBitmap("wxART_BTNBACKGROUNDD", wxART_OTHER, size);
    DrawBitmapOver(normal, icon);
    DrawBitmapOver(hover, icon);
    DrawBitmapOver(selected, icon);
    // Blended rather than drawn over, so that the disabled background's own alpha survives.
    BlendBitmap(disabled, icon);
    return icon.IsOk() && normal.IsOk() && hover.IsOk() && selected.IsOk() && disabled.IsOk();
}

} // namespace VantelGUIFramework::Utils
