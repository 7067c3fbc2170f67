/*
 * Composes nine pictures into one bitmap and one window region for a given size. SetSize drives
 * the work: it stores the size, then rebuilds the bitmap and the shape, and both lay the slices
 * out afresh from the current pictures. SetImages only swaps the inputs, so new pictures show
 * after a later SetSize or SetBackgroundColour that brings a different value.
 */
#include "Background/BackgroundImage.h"

#include "Background/BitmapUtils.h"
#include "Background/LayoutUtils.h"

#include <wx/brush.h>
#include <wx/dcmemory.h>
#include <wx/pen.h>

namespace VantelGUIFramework::Utils {

// The nine invalid entries let SliceWidth and SliceHeight index any slice before pictures arrive.
// wxDefaultSize is (-1, -1), so the first real size always counts as a change.
BackgroundImage::BackgroundImage()
    : m_Size(wxDefaultSize), m_Images(SliceCount), m_FillColour(0, 0, 0), m_BackgroundColour(0, 0, 0) {}

BackgroundImage::~BackgroundImage() = default;

bool BackgroundImage::HasCompleteImages(const std::vector<wxBitmap>& images) {
    if (images.size() != SliceCount)
        return false;
    for (int i = 0; i < SliceCount; ++i) {
        // The centre may be missing because RebuildBitmap can paint a rectangle in the fill colour
        // there.
        if (i != CentreSlice && !images[i].IsOk())
            return false;
    }
    return true;
}

bool BackgroundImage::IsCornerSlice(int slice) {
    return slice == 0 || slice == 2 || slice == 6 || slice == 8;
}

void BackgroundImage::SetImages(const std::vector<wxBitmap>& images, const wxColour& fillColour) {
    if (HasCompleteImages(images)) {
        m_Bitmap = wxNullBitmap;
        m_Images = images;
    }
    if (fillColour.IsOk())
        m_FillColour = fillColour;
}

void BackgroundImage::SetSize(const wxSize& size) {
    if (size == m_Size)
        return;
    m_Size = size;
    RebuildBitmap();
    RebuildShape();
}

void BackgroundImage::SetBackgroundColour(const wxColour& colour) {
    if (colour == m_BackgroundColour)
        return;
    m_BackgroundColour = colour;
    RebuildBitmap();
}

wxSize BackgroundImage::GetSizeWithBorders(const wxSize& contentSize) const {
    if (!HasCompleteImages(m_Images))
        return contentSize;
    // With side edges 4 wide, a top corner 20 high and a bottom one 6 high, content of 100 x 50
    // needs 108 x 76. This matches the layout only when slices 6 and 8 are equally high, as
    // LayoutSlices takes the bottom height from slice 8.
    return wxSize(contentSize.x + SliceWidth(3) + SliceWidth(5), contentSize.y + SliceHeight(0) + SliceHeight(6));
}

int BackgroundImage::SliceWidth(int slice) const {
    return m_Images[slice].IsOk() ? m_Images[slice].GetWidth() : 0;
}

int BackgroundImage::SliceHeight(int slice) const {
    return m_Images[slice].IsOk() ? m_Images[slice].GetHeight() : 0;
}

void BackgroundImage::LayoutSlices() {
    const int W = m_Size.x, H = m_Size.y;
    m_UpdateRegion = wxRegion(0, 0, W, H);
    // Must run before m_Slices is replaced below, since it subtracts the top-left slice of the
    // previous call; on the first call there is none.
    if (m_Slices.size() == SliceCount)
        m_UpdateRegion.Subtract(m_Slices[0]);
    const int w0 = SliceWidth(0), h0 = SliceHeight(0), w2 = SliceWidth(2), w3 = SliceWidth(3), w5 = SliceWidth(5);
    const int w6 = SliceWidth(6), w8 = SliceWidth(8), h8 = SliceHeight(8);
    // With W = 100, H = 60, corners 10 x 8 and side edges 10 wide, the centre is (10, 8, 80, 44).
    // A size below the borders gives negative widths or heights, which TileBitmap refuses and
    // RebuildShape tests for.
    m_Slices = {
        wxRect(0, 0, w0, h0),
        wxRect(w0, 0, W - w2 - w0, h0),
        wxRect(W - w2, 0, w2, h0),
        wxRect(0, h0, w3, H - h8 - h0),
        wxRect(w3, h0, W - w5 - w3, H - h8 - h0),
        wxRect(W - w5, h0, w5, H - h8 - h0),
        wxRect(0, H - h8, w6, h8),
        wxRect(w6, H - h8, W - w8 - w6, h8),
        wxRect(W - w8, H - h8, w8, h8),
    };
}

void BackgroundImage::RebuildBitmap() {
    if (!HasCompleteImages(m_Images)) {
        m_Bitmap = wxNullBitmap;
        return;
    }
    LayoutSlices();
    // No bitmap can be made for an empty size, but the slices and the update region have already
    // followed it.
    if (m_Size.x <= 0 || m_Size.y <= 0) {
        m_Bitmap = wxNullBitmap;
        return;
    }
    wxBitmap bitmap(m_Size.x, m_Size.y, -1);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(m_BackgroundColour, wxBRUSHSTYLE_SOLID));
        dc.Clear();
        dc.SetBrush(wxBrush(m_FillColour, wxBRUSHSTYLE_SOLID));
        dc.SetPen(*wxBLACK_PEN);
        // The order matters: tiles aren't clipped, so an edge or the centre can spill to the right
        // or downwards, where slices with higher numbers are painted over it.
        for (int i = 0; i < SliceCount; ++i) {
            if (m_Images[i].IsOk())
                TileBitmap(dc, m_Images[i], m_Slices[i]);
            else
                dc.DrawRectangle(m_Slices[i]);
        }
        // The bitmap must leave the DC before MirrorBitmap converts it to an image.
        dc.SelectObject(wxNullBitmap);
    }
    if (GetAppLayoutDirection() == wxLayout_RightToLeft)
        MirrorBitmap(bitmap);
    m_Bitmap = bitmap;
}

void BackgroundImage::RebuildShape() {
    // With incomplete pictures this plain rectangle remains as the shape.
    m_Shape = wxRegion(0, 0, m_Size.x, m_Size.y);
    if (!HasCompleteImages(m_Images))
        return;
    LayoutSlices();
    m_Shape.Clear();
    // The toolkit's stock transparent colour is black.
    const wxColour transparent(0, 0, 0);
    for (int i = 0; i < SliceCount; ++i) {
        const wxRect& slice = m_Slices[i];
        if (IsCornerSlice(i) && m_Images[i].IsOk()) {
            // A tolerance of 0 cuts only exact black, so a corner pixel of (1, 1, 1) still belongs
            // to the window. The region starts at the picture's own origin and has to be moved to
            // its slice.
            wxRegion corner(m_Images[i], transparent, 0);
            corner.Offset(slice.x, slice.y);
            m_Shape.Union(corner);
        } else if (slice.width > 0 && slice.height > 0) {
            // An edge or centre squeezed to nothing by a size below the borders adds nothing.
            m_Shape.Union(slice);
        }
    }
}

} // namespace VantelGUIFramework::Utils
