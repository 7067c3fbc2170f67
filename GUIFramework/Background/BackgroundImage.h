#pragma once

#include <vector>

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/region.h>

namespace VantelGUIFramework::Utils {

// A nine-slice skin: four corners, four edges and a centre laid out around the centre for a size,
// composed into one cached bitmap, with the window shape of a borderless shaped window (the corners'
// pixels that are not black, and the other slices' rectangles). Slices are numbered row by row,
// 0 top-left to 8 bottom-right; 0, 2, 6 and 8 are corners. A copy shares the pictures.
// GUI thread only.
class BackgroundImage {
public:
    static constexpr int SliceCount = 9;
    static constexpr int CentreSlice = 4;

    BackgroundImage();
    BackgroundImage(const BackgroundImage&) = default;
    BackgroundImage& operator=(const BackgroundImage&) = default;
    virtual ~BackgroundImage();

    // A complete set (nine entries, all valid but the centre, which may be null) replaces the slices
    // and drops the cached bitmap; another set is ignored. A valid fill colour is taken either way.
    // Nothing is rebuilt until the next size change.
    void SetImages(const std::vector<wxBitmap>& images, const wxColour& fillColour);
    // Rebuilds the bitmap and the shape for a size other than the stored one.
    void SetSize(const wxSize& size);
    // Rebuilds the bitmap when the colour differs from the stored one; the shape stays.
    void SetBackgroundColour(const wxColour& colour);

    const wxBitmap& GetBitmap() const { return m_Bitmap; }
    const wxRegion& GetShape() const { return m_Shape; }
    // What a size change uncovered: the whole area less the top-left slice of the earlier layout.
    const wxRegion& GetUpdateRegion() const { return m_UpdateRegion; }
    const wxSize& GetSize() const { return m_Size; }

    // The window size whose inside has `contentSize`, with complete slices; else `contentSize`.
    virtual wxSize GetSizeWithBorders(const wxSize& contentSize) const;

    static bool HasCompleteImages(const std::vector<wxBitmap>& images);
    static bool IsCornerSlice(int slice);

private:
    void LayoutSlices();
    void RebuildBitmap();
    void RebuildShape();
    int SliceWidth(int slice) const;
    int SliceHeight(int slice) const;

    wxBitmap m_Bitmap;
    wxSize m_Size;
    wxRegion m_Shape;
    wxRegion m_UpdateRegion;
    std::vector<wxBitmap> m_Images;
    std::vector<wxRect> m_Slices;
    wxColour m_FillColour;
    wxColour m_BackgroundColour;
};

} // namespace VantelGUIFramework::Utils
