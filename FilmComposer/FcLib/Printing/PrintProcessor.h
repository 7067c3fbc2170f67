#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>

#include <wx/brush.h>
#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/pen.h>
#include <wx/string.h>

#include "FcLib/Controls/TreeProcessor.h"

class wxBitmap;
class wxDC;

namespace FcLib {

class CtrlFrame;
class CtrlPage;
class ImageData;
class ParameterFrameImage;

// The rendered images of the image cells and text frames of one print job (or of one page drawn on its
// own), by the identifier of their source, each with the source's change stamp when it was rendered.
// An entry is replaced when its source's stamp grows; nothing is removed. Each operation holds the
// cache's lock for its whole run and no longer: rendering happens outside it. Any thread.
class PrintImageCache {
public:
    // 0 for an absent key.
    int32_t GetStamp(uint32_t key);
    // A copy of the stored image; an empty image for an absent key.
    wxImage GetImage(uint32_t key);
    void Store(uint32_t key, int32_t stamp, wxImage image);

private:
    struct Entry {
        wxImage image;
        int32_t stamp = 0;
    };
    std::mutex m_Mutex;
    std::map<uint32_t, Entry> m_Entries;
};

// What RenderImage renders: one image of an image frame in a cell of `cellSize` millimetres at `scale`
// device pixels per millimetre, with the overlay layers of `layerIds`.
struct RenderRequest {
    const ImageData* data = nullptr;
    wxSize cellSize;
    double scaleX = 1.0;
    double scaleY = 1.0;
    double zoom = 1.0;
    wxColour background;
    std::set<int> layerIds;
    bool imageVisible = true;
    // Through the image's display window (not for blank images and pictures held in templates).
    bool windowed = true;
    // False: the cell's part of the image; true: the whole image with the cell's window outlined.
    bool withWindow = false;
    bool highQuality = false;
};

// Draws the controls of a film composer page on a device context at the device's resolution: the
// page's background, each image frame's cells rendered from their images and overlays, each text frame
// rendered as an image, and the page's interface controls as the screen shows them, each only when its
// printable flag is set. Rendered images come from and go into the cache given, so an image or text is
// rendered again only when its source changed. Made for one traversal. GUI thread.
class PrintProcessor : public TreeProcessor {
public:
    // The resolution is the context's own (its horizontal pixels per inch).
    PrintProcessor(wxDC* dc, const wxPoint& origin, PrintImageCache* cache, bool colour);
    PrintProcessor(wxDC* dc, double resolution, const wxPoint& origin, PrintImageCache* cache, bool colour);
    ~PrintProcessor() override;

    void VisitList(CtrlList& list) override;
    void VisitZoomViewer(CtrlZoomViewer& viewer) override;
    void VisitZoom(CtrlZoom& zoom) override;
    void VisitButton(CtrlButton& button) override;
    void VisitToolBox(CtrlToolBox& toolBox) override;
    void VisitText(CtrlText& text) override;
    void VisitImage(CtrlImage& image) override;
    void VisitFrame(CtrlFrame& frame) override;
    void VisitPage(CtrlPage& page) override;
    void VisitRoot(CtrlRoot& root) override;

    // The control's children in their order, the active one last, then its tool bar once more.
    void VisitChildren(CtrlFrame& control);
    // Renders (or takes from the cache) image firstIndex + cellIndex of the frame and draws it in the
    // cell (millimetres, relative to offset). An image that cannot be rendered is logged and its cell
    // left blank.
    void RenderImageCell(ParameterFrameImage& frame, int cellIndex, int firstIndex, const wxRect& cellRect,
                         const wxRealPoint& scale, const wxPoint& offset, bool highQuality);
    // std::string "Cannot convert to nximage" when the image cannot go through its display window.
    wxImage RenderImage(const RenderRequest& request);

    // Prints the page on the context through a copy of its controls (the page shown is not touched),
    // turned by 90 degrees clockwise when asked. True.
    static bool PrintPageOnDc(const CtrlPage& page, wxDC* dc, const double ppi[2], const wxPoint& origin, bool colour,
                              bool rotate);

private:
    // The brightness scale along the frame's top (the image window's centre position) and the contrast
    // scale along its right edge (its width position), 0 to 100, over the frame (device pixels).
    void DrawAdjustmentScales(const wxRect& frame, const ImageData& image);
    wxImage RenderImageFitted(const RenderRequest& request);
    wxImage RenderImageWithWindow(const RenderRequest& request);
    void DrawOverlays(wxDC& dc, const RenderRequest& request, const wxSize& imageSize, const wxPoint& imageAt,
                      const wxPoint& windowAt);
    wxPoint Top() const { return m_Offsets.back(); }

    wxDC* m_Dc;
    std::deque<wxPoint> m_Offsets;
    bool m_Colour;
    PrintImageCache* m_Cache;
    double m_Resolution;
    wxBrush m_Brush;
    wxPen m_Pen;
    wxBrush m_SelBrush;
    wxPen m_SelPen;
    CtrlPage* m_Page = nullptr;
};

// Calls the cell operation with every shown cell of the image control and its rectangle relative to
// the frame's image area (millimetres).
void LayoutImageCells(const CtrlImage& control, const std::function<void(int cell, const wxRect& rect)>& cellOperation);
// The image through its display window (or unchanged), its display convention applied to X-ray images,
// as a toolkit image; false when it cannot be converted.
bool ConvertImageForDisplay(const ImageData& data, wxImage& out, bool windowed);
// A rounded rectangle filled with a gradient from the top colour down to the bottom one.
void DrawGradientRoundedRectangle(wxDC& dc, int x, int y, int w, int h, double radius, const wxColour& top,
                                  const wxColour& bottom);
// A green outline one pixel inside the rectangle, shifted by the offset.
void DrawWindowOutline(wxDC& dc, const wxRect& rect, const wxPoint& offset);
wxImage BitmapToImage(const wxBitmap& bitmap);
// The zoom as the zoom button shows it: its percentage cut to a whole number ("99%" for 0.999).
wxString ZoomPercentText(double zoom);

} // namespace FcLib
