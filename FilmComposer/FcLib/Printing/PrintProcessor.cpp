/*
 * Draws a page's tree of controls onto a device context as a visitor. A stack of offsets turns
 * each control's position, relative to its parent, into a position on the context, so every push
 * needs its pop. Pictures of images and texts go through a cache that compares time stamps, while
 * image overlays are drawn on the page itself, over the picture. RenderImageCell and the picture
 * makers must agree on where an image lies, which is why they all take it from GeometryOf.
 * PrintPageOnDc starts the process for one page, working on a copy of its controls.
 */
#include "FcLib/Printing/PrintProcessor.h"
#include "FcLib/Printing/AdjustmentScales.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <string>

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/intl.h>

#include "Annotation/Drawing/wxRenderer.h"
#include "Annotation/Overlays/OverlayLayers.h"
#include "FcLib/Controls/CaptureRecord.h"
#include "FcLib/Controls/CtrlButton.h"
#include "FcLib/Controls/CtrlImage.h"
#include "FcLib/Controls/CtrlList.h"
#include "FcLib/Controls/CtrlPage.h"
#include "FcLib/Controls/CtrlRoot.h"
#include "FcLib/Controls/CtrlText.h"
#include "FcLib/Controls/CtrlToolBox.h"
#include "FcLib/Controls/CtrlZoom.h"
#include "FcLib/Controls/CtrlZoomViewer.h"
#include "FcLib/Controls/IFunctor.h"
#include "FcLib/Controls/IUserMessage.h"
#include "FcLib/Data/DisplayConventions.h"
#include "FcLib/Data/ImageContainer.h"
#include "FcLib/Data/ImageData.h"
#include "FcLib/Document/IParameters.h"
#include "FcLib/Document/ParamImage.h"
#include "FcLib/Document/ParamPage.h"
#include "FcLib/Document/ParamText.h"
#include "FcLib/Document/TextProcessor.h"
#include "FcLib/Printing/DCStateSaver.h"
#include "FcLib/Printing/DrawingSettings.h"
#include "Image/NxImage.h"
#include "ImageBridge/WxImageConversion.h"
#include "TraceLog/TraceLogFormatter.h"

namespace FcLib {

namespace {

const wxColour Grey(190, 190, 190, 255);

// x and y multiplied and cut toward zero, width and height multiplied and floored.
wxRect ScaledRect(const wxRect& rect, double scaleX, double scaleY) {
    // Position and size are scaled separately, so the far edge may differ by a pixel from the
    // scaled far edge: x 3 and width 3 at 1.5 give 4 and 4, ending at 8 instead of 9.
    return wxRect(static_cast<int>(rect.x * scaleX), static_cast<int>(rect.y * scaleY),
                  static_cast<int>(std::floor(rect.width * scaleX)), static_cast<int>(std::floor(rect.height * scaleY)));
}

wxRect Shifted(const wxRect& rect, const wxPoint& by) {
    return wxRect(rect.x + by.x, rect.y + by.y, rect.width, rect.height);
}

} // namespace

// Answers 0 for a key not stored, so a stamp of 0 cannot be told from a missing entry; callers
// make the picture again in both cases.
int32_t PrintImageCache::GetStamp(uint32_t key) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    const auto found = m_Entries.find(key);
    return found != m_Entries.end() ? found->second.stamp : 0;
}

// Answers an image of its own, sharing the pixels by reference count, which stays usable after the
// lock is released and the entry replaced. A missing key gives an image that is not IsOk.
wxImage PrintImageCache::GetImage(uint32_t key) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    const auto found = m_Entries.find(key);
    return found != m_Entries.end() ? found->second.image : wxImage();
}

// Replaces what the key held. Image and stamp change under one lock, so that no single lookup
// meets a half-written entry.
void PrintImageCache::Store(uint32_t key, int32_t stamp, wxImage image) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    Entry& entry = m_Entries[key];
    entry.image = std::move(image);
    entry.stamp = stamp;
}

// The context is asked for its resolution at once and must not be null. The horizontal value
// stands for both directions.
PrintProcessor::PrintProcessor(wxDC* dc, const wxPoint& origin, PrintImageCache* cache, bool colour)
    : PrintProcessor(dc, dc->GetPPI().x, origin, cache, colour) {}

PrintProcessor::PrintProcessor(wxDC* dc, double resolution, const wxPoint& origin, PrintImageCache* cache, bool colour)
    : m_Dc(dc), m_Colour(colour), m_Cache(cache), m_Resolution(resolution), m_Brush(Grey, wxBRUSHSTYLE_SOLID),
      m_Pen(Grey, 1, wxPENSTYLE_SOLID), m_SelBrush(Grey, wxBRUSHSTYLE_SOLID), m_SelPen(Grey, 1, wxPENSTYLE_SOLID) {
    // The origin stays at the bottom of the stack for the processor's life, so a position can be
    // worked out before any control has pushed its own.
    m_Offsets.push_back(origin);
}

PrintProcessor::~PrintProcessor() = default;

void PrintProcessor::VisitPage(CtrlPage& page) {
    if (!page.IsPrintable())
        return;
    // Kept for the page number texts, which are visited further down the tree and ask this page
    // for its number.
    m_Page = &page;
    const wxColour background = page.GetDocumentPage() != nullptr ? page.GetDocumentPage()->GetBackgroundColour()
                                                                   : *wxWHITE;
    // The toolkit's printer context hands a colour to its drawing surface only when it differs from
    // the one it handed last, while every sheet of a job starts its surface afresh (drawing black): a
    // colour unlike the page's goes first, so that the page's own colours reach the new sheet.
    const wxColour unlike(255 - background.Red(), 255 - background.Green(), 255 - background.Blue());
    // 255 - c never equals c for a whole number, so each channel really differs: white gives
    // black, and 127 gives 128.
    m_Dc->SetBrush(wxBrush(unlike, wxBRUSHSTYLE_SOLID));
    m_Dc->SetPen(wxPen(unlike, 1, wxPENSTYLE_SOLID));
    m_Dc->SetBrush(wxBrush(background, wxBRUSHSTYLE_SOLID));
    m_Dc->SetPen(wxPen(background, 1, wxPENSTYLE_SOLID));
    // The page's own rectangle: not moved by the origin.
    m_Dc->DrawRectangle(page.GetRect());
    // Taken after the page's own colours are set, so that these belong to the saved state and the
    // children's changes do not.
    DCStateSaver guard(*m_Dc);
    VisitChildren(page);
}

// Visits the children with this control's absolute position on the stack. The first active child
// is held back and drawn after its siblings, so that it lies over them.
void PrintProcessor::VisitChildren(CtrlFrame& control) {
    const wxRect r = Shifted(control.GetRect(), Top());
    m_Offsets.push_back(r.GetPosition());
    CtrlFrame* active = nullptr;
    // Walks a copy of the list, so that a visit changing the control's children cannot invalidate
    // the loop.
    for (CtrlFrame* child : std::vector<CtrlFrame*>(control.GetChildren())) {
        if (child == nullptr)
            continue;
        // Only one child is held back; a second active one is drawn in its turn.
        if (child->IsActive() && active == nullptr) {
            active = child;
            continue;
        }
        child->Dispatch(*this);
    }
    if (active != nullptr)
        active->Dispatch(*this);
    m_Offsets.pop_back();

    // The tool bar lies on top of everything.
    m_Offsets.push_back(r.GetPosition());
    // A tool bar that is set but is not among the control's children is passed over, as is one
    // that is no CtrlToolBox.
    if (control.GetToolbar() != nullptr && control.HasChild(control.GetToolbar()))
        if (auto* box = dynamic_cast<CtrlToolBox*>(control.GetToolbar()))
            VisitToolBox(*box);
    m_Offsets.pop_back();
}

void PrintProcessor::VisitFrame(CtrlFrame& frame) {
    // A frame without a document node is skipped together with all its children.
    if (frame.GetNode() == nullptr)
        return;
    VisitChildren(frame);
}

void PrintProcessor::VisitRoot(CtrlRoot&) {
    // Draws nothing and does not go on to the pages: a page is dispatched by itself, as in
    // PrintPageOnDc.
    DCStateSaver guard(*m_Dc);
}

// Calls the operation once for each shown cell, numbered from 0 on the current sub-page. The
// caller adds the index of the sub-page's first image and the position of the image area.
void LayoutImageCells(const CtrlImage& control, const std::function<void(int cell, const wxRect& rect)>& cellOperation) {
    const int count = control.GetShownCellCount();
    for (int cell = 0; cell < count; ++cell)
        cellOperation(cell, control.GetCellRect(cell));
}

void PrintProcessor::VisitImage(CtrlImage& control) {
    if (!control.IsPrintable())
        return;
    ParameterFrameImage* frame = control.GetImageFrame();
    if (frame != nullptr) {
        const int cells = frame->GetColumns() * frame->GetRows();
        // In a grid of 2 columns and 3 rows, sub-page 1 starts at image 6.
        const int first = control.GetSubPageIndex() * cells;
        const wxRealPoint scale(control.GetScaleX(), control.GetScaleY());
        IParameters* parameters = frame->GetParameters();
        // During a drag the images are rescaled at normal quality, since they are redrawn again
        // and again while the mouse moves.
        const bool dragging = control.IsBrightnessContrastDrag() || control.IsPanDrag();
        const bool highQuality = !dragging && parameters != nullptr && parameters->AllowsHighQuality();
        const wxRect area = frame->GetImageArea();
        const std::shared_ptr<ImageContainer> container = frame->GetImageContainer();
        // A single image in a single cell takes the whole image area. That rectangle already
        // contains the area's position, so the offset is zero; the grid's cells below get the
        // position added.
        if (container != nullptr && container->GetFrameCount() == 1 && cells == 1)
            RenderImageCell(*frame, 0, 0, area, scale, wxPoint(0, 0), highQuality);
        else
            LayoutImageCells(control, [&](int cell, const wxRect& rect) {
                RenderImageCell(*frame, cell, first, rect, scale, area.GetPosition(), highQuality);
            });
        // While the user drags the brightness and contrast of the frame's images, the scales show where
        // their window stands. Never on paper: a page is printed through a copy of its controls, which
        // no drag holds.
        if (control.IsBrightnessContrastDrag() && container != nullptr && first < container->GetFrameCount())
            DrawAdjustmentScales(Shifted(control.GetRect(), Top()), *container->GetFrame(first));
    }
    // After the images, so that child controls lie over them; also reached when the control has no
    // image frame.
    VisitChildren(control);
}

void PrintProcessor::DrawAdjustmentScales(const wxRect& frame, const ImageData& image) {
    const NxWindowWidthLevelTool& window = image.GetInfo().m_WindowTool;
    if (!window.IsValid())
        return;
    const wxString face = m_Dc->GetFont().IsOk() ? m_Dc->GetFont().GetFaceName() : wxString();
    // The window's positions are fractions on a scale from 0 to 100: a centre position of 0.25 is
    // marked at 25.
    DrawHorizontalScale(*m_Dc, frame, 0, 100, static_cast<int>(window.GetCenterPosition() * 100), face);
    DrawVerticalScale(*m_Dc, frame, 0, 100, static_cast<int>(window.GetWidthPosition() * 100), face);
}

namespace {

// Where an image of a render request lies in its cell, in device pixels: the cell (W x H), the scaled
// image (S) with its pan offset (ox, oy) from the cell's corner, and the part of the cell it covers.
struct CellGeometry {
    int W = 0, H = 0;
    wxRect S;
    int ox = 0, oy = 0;
    wxRect visible;
};

// Works out the placing that the picture and the page drawing share. A 1000 x 800 picture at a
// factor of 0.5 becomes 500 x 400; view origins of -0.25 and 0.125 put it at (-125, 50), and in a
// cell of 300 x 500 the visible part is (0, 50, 300, 400).
CellGeometry GeometryOf(const RenderRequest& request, const wxSize& picture) {
    CellGeometry g;
    const std::pair<double, double> pixel = ScaleByPixelSpacing(*request.data, request.zoom);
    const double fx = pixel.first * request.scaleX, fy = pixel.second * request.scaleY;
    g.W = static_cast<int>(request.cellSize.x * request.scaleX);
    g.H = static_cast<int>(request.cellSize.y * request.scaleY);
    g.S = ScaledRect(wxRect(0, 0, picture.x, picture.y), fx, fy);
    const ImageDataInfo& info = request.data->GetInfo();
    // The pan is stored as a fraction of the scaled image, so it keeps its meaning at any zoom and
    // printer resolution.
    g.ox = static_cast<int>(g.S.width * info.m_ViewOriginX);
    g.oy = static_cast<int>(g.S.height * info.m_ViewOriginY);
    g.visible = wxRect(0, 0, g.W, g.H).Intersect(wxRect(g.ox, g.oy, g.S.width, g.S.height));
    return g;
}

// Clips the context to the rectangle (device pixels) for its life. A context with a graphics context
// clips through it: a graphics context on a surface of no known size (as printing back ends may hand
// out) would lose all further drawing when its clipping region is destroyed.
class ScopedClip {
public:
    // The graphics context is remembered, so that the destructor undoes the clip by the same way
    // it was set. The device context must outlive this object.
    ScopedClip(wxDC& dc, const wxRect& rect) : m_Dc(dc), m_Gc(dc.GetGraphicsContext()) {
        if (m_Gc != nullptr) {
            m_Gc->PushState();
            m_Gc->Clip(rect.x, rect.y, rect.width, rect.height);
        } else {
            dc.SetClippingRegion(rect);
        }
    }
    // PopState takes back the latest PushState, so states pushed on the graphics context during
    // this object's life must be popped before it ends.
    ~ScopedClip() {
        if (m_Gc != nullptr)
            m_Gc->PopState();
        else
            m_Dc.DestroyClippingRegion();
    }
    // A copy would undo the same clip a second time.
    ScopedClip(const ScopedClip&) = delete;
    ScopedClip& operator=(const ScopedClip&) = delete;

private:
    wxDC& m_Dc;
    wxGraphicsContext* m_Gc;
};

wxSize SourceSize(const ImageData& data) {
    const std::shared_ptr<NxImage> source = data.GetImage();
    // An image without pixels counts as 0 x 0, which leaves its visible part empty.
    return source != nullptr ? wxSize(source->width, source->height) : wxSize(0, 0);
}

// The image converted for display, rescaled to its place; false when the images are not shown.
bool ScaledPicture(const RenderRequest& request, const CellGeometry& g, wxImage& picture) {
    // The conversion comes before the visibility test, so pixels that cannot be converted raise an
    // error even for a hidden image. RenderImageCell catches the string, logs it and leaves the
    // cell blank.
    if (!ConvertImageForDisplay(*request.data, picture, request.windowed))
        throw std::string("Cannot convert to nximage");
    // Also keeps Rescale from a width or height of zero, which it does not accept.
    if (!request.imageVisible || g.S.width <= 0 || g.S.height <= 0)
        return false;
    TraceLog::Formatter(__FILE__, __LINE__, TraceLog::ModuleNone, TraceLog::LevelInformation)(
        "PROCESSING Image => mode quality high = %i", request.highQuality ? 1 : 0);
    picture.Rescale(g.S.width, g.S.height, request.highQuality ? wxIMAGE_QUALITY_HIGH : wxIMAGE_QUALITY_NORMAL);
    return true;
}

wxBitmap Background(int width, int height, const wxColour& colour) {
    // A bitmap needs at least one pixel each way, so a size of zero is raised to 1.
    wxBitmap bitmap(std::max(1, width), std::max(1, height));
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(colour, wxBRUSHSTYLE_SOLID));
    dc.Clear();
    // The bitmap is released from the context before it is handed out, as it cannot be selected
    // into another one while still held here.
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

} // namespace

// Draws one image of the frame in three steps: the picture from the cache, made first if it is
// missing or outdated; the background where the picture leaves part of the cell free; then the
// overlays. The cell rectangle and offset are unscaled, and the stack's offset is added after
// scaling.
void PrintProcessor::RenderImageCell(ParameterFrameImage& frame, int cellIndex, int firstIndex, const wxRect& cellRect,
                                     const wxRealPoint& scale, const wxPoint& offset, bool highQuality) {
    DCStateSaver guard(*m_Dc);
    const std::shared_ptr<ImageContainer> container = frame.GetImageContainer();
    const int index = firstIndex + cellIndex;
    // Cells beyond the last image stay untouched: with 7 images on sub-pages of 6, the second
    // sub-page fills cell 0 and leaves here for cells 1 to 5.
    if (container == nullptr || index >= container->GetFrameCount())
        return;
    const std::shared_ptr<ImageData> data = container->GetFrame(index);
    if (data == nullptr)
        return;
    const int32_t stamp = data->GetTimeStamp();
    // The image's id alone is the key and its time stamp alone decides whether the picture is
    // fresh; cell size and zoom take no part.
    const uint32_t key = static_cast<uint32_t>(data->GetId());
    const int32_t cached = m_Cache->GetStamp(key);
    // A cell at (10, 20) with an offset of (5, 5), a scale of 2 and a stack top of (100, 100)
    // lands at (130, 150).
    const wxRect destination = Shifted(ScaledRect(Shifted(cellRect, offset), scale.x, scale.y), Top());
    RenderRequest request;
    {
        request.data = data.get();
        request.cellSize = cellRect.GetSize();
        request.scaleX = scale.x;
        request.scaleY = scale.y;
        request.zoom = frame.GetZoom();
        request.background = frame.GetBackgroundColour();
        request.layerIds = frame.GetShownLayerIds(index);
        // A blank image only fills the last row so that the rulers line up: its cell keeps the frame's
        // background (no black block on paper), with the rulers it carries.
        request.imageVisible = frame.IsOverlayShown(-1) && !container->IsBlankFrame(index);
        // Blank images and embedded pictures are shown with their pixels as they are, without
        // brightness and contrast windowing.
        request.windowed = !container->IsBlankFrame(index) && !frame.IsEmbeddedImage();
        request.withWindow = false;
        request.highQuality = highQuality;
    }
    // An image whose own stamp is 0 is rendered on each visit, because 0 also means that nothing
    // is stored.
    if (cached == 0 || cached < stamp) {
        try {
            // The cached picture is the image alone; its overlays are drawn onto the page over it.
            RenderRequest picture = request;
            picture.layerIds.clear();
            // Stored only once the rendering has succeeded; a failure leaves the cache as it was.
            m_Cache->Store(key, stamp, RenderImage(picture));
        } catch (const std::string& failure) {
            // A cell that cannot be drawn stays blank; the page and the job go on.
            TraceLog::Formatter(__FILE__, __LINE__, TraceLog::ModuleNone, TraceLog::LevelError)(
                "Image %d of a print page left blank: %s", index, failure.c_str());
            return;
        } catch (const std::exception& failure) {
            TraceLog::Formatter(__FILE__, __LINE__, TraceLog::ModuleNone, TraceLog::LevelError)(
                "Image %d of a print page left blank: %s", index, failure.what());
            return;
        }
    }
    const wxImage image = m_Cache->GetImage(key);
    if (!image.IsOk())
        return;
    // The picture holds the part of the cell the image covers; the rest is the frame's background.
    const CellGeometry g = GeometryOf(request, SourceSize(*data));
    if (g.visible != wxRect(0, 0, g.W, g.H)) {
        m_Dc->SetBrush(wxBrush(request.background, wxBRUSHSTYLE_SOLID));
        m_Dc->SetPen(wxPen(request.background, 1, wxPENSTYLE_SOLID));
        m_Dc->DrawRectangle(destination.x, destination.y, g.W, g.H);
    }
    // The picture starts at the visible part, not at the cell's corner. If nothing of the image
    // shows, it is a single pixel of background.
    m_Dc->DrawBitmap(wxBitmap(image), destination.x + std::max(0, g.visible.x), destination.y + std::max(0, g.visible.y),
                     false);
    // The overlays as drawing on the page itself, clipped to the image as in the cell's picture: lines
    // and letters stay sharp at the printer's resolution, and coloured ones do not make the whole
    // picture a colour image.
    if (request.layerIds.empty() || g.visible.IsEmpty())
        return;
    const ScopedClip clip(*m_Dc, wxRect(destination.x + g.visible.x, destination.y + g.visible.y, g.visible.width,
                                        g.visible.height));
    // Two anchors are passed: the scaled image's true corner, which may lie outside the cell, and
    // that corner held inside it. With an x offset of -125 the first is 125 pixels left of the
    // cell and the second on its edge.
    DrawOverlays(*m_Dc, request, SourceSize(*data), wxPoint(destination.x + g.ox, destination.y + g.oy),
                 wxPoint(destination.x + std::max(g.ox, 0), destination.y + std::max(g.oy, 0)));
}

// RenderImageCell asks for the fitted form; the other shows the whole image with the cell's part
// outlined.
wxImage PrintProcessor::RenderImage(const RenderRequest& request) {
    return request.withWindow ? RenderImageWithWindow(request) : RenderImageFitted(request);
}

// Draws both groups of layers with their renderers, which belong to this call and go at its end.
// Both get their objects before either draws, and the context's user scale is changed for the
// drawing and then set to 1.
void PrintProcessor::DrawOverlays(wxDC& dc, const RenderRequest& request, const wxSize& imageSize,
                                  const wxPoint& imageAt, const wxPoint& windowAt) {
    const std::shared_ptr<Annotation::OverlayLayers> overlay = request.data->GetOverlays();
    const ImageDataInfo& info = request.data->GetInfo();
    // The size in source pixels, not the scaled size: the enlargement comes from the user scale
    // below.
    const int size[2] = {imageSize.x, imageSize.y};
    std::unique_ptr<Annotation::wxRenderer> onImage(
        CreateOverlayRenderer(info, size, request.zoom * request.scaleX, m_Resolution, m_Colour));
    std::unique_ptr<Annotation::wxRenderer> onCell(
        CreateWindowOverlayRenderer(info, size, wxRect(0, 0, request.cellSize.x, request.cellSize.y), m_Resolution,
                                    request.zoom, m_Colour));
    const bool imageLayers = DrawOverlayObjects(*onImage, 1, overlay.get(), request.layerIds);
    const bool cellLayers = DrawOverlayObjects(*onCell, 0, overlay.get(), request.layerIds);
    // Device pixels per image pixel: a spacing of 0.5 mm at zoom 1 and 4 device pixels per
    // millimetre gives 2.
    dc.SetUserScale(info.m_PixelSpacingX * request.zoom * request.scaleX, info.m_PixelSpacingY * request.zoom * request.scaleY);
    const wxPoint origin = dc.GetDeviceOrigin();
    // The rulers, letters and number of the cell go under the image's own drawings, and a note's
    // number keeps clear of the rulers' words: placed by the labelled ruler, it had stood over its
    // "10 mm", the "1" showing through its frame.
    if (cellLayers)
        onCell->Draw(dc, windowAt.x, windowAt.y, origin.x, origin.y, false);
    // Stands between the two draws on purpose: the image's drawings must know the areas to keep
    // clear before they are placed.
    onImage->GetDrawingInfos().SetKeptClear(onCell->GetDrawingInfos().GetKeptClear());
    if (imageLayers)
        onImage->Draw(dc, imageAt.x, imageAt.y, origin.x, origin.y, false);
    // Later drawing on the same context is given in device pixels and would otherwise be enlarged
    // as well.
    dc.SetUserScale(1.0, 1.0);
}


// The cell's picture is only the part of the cell the image covers: the image and both overlay passes
// are clipped to it, and the rest of the cell is the frame's background, which the cell's drawing
// fills (RenderImageCell). So the picture is made from the rescaled image itself and is no larger than
// what shows of it.
wxImage PrintProcessor::RenderImageFitted(const RenderRequest& request) {
    const CellGeometry g = GeometryOf(request, SourceSize(*request.data));
    wxImage picture;
    const bool shown = ScaledPicture(request, g, picture);
    // An image cannot have a size of zero, so one background pixel stands for an image panned
    // wholly out of its cell.
    if (g.visible.IsEmpty())
        return Background(1, 1, request.background).ConvertToImage();
    wxImage canvas;
    // The visible part is counted from the cell's corner and must be moved into the image's own
    // coordinates: with ox at -125 and visible.x at 0, the cut starts at column 125.
    if (shown)
        canvas = g.visible == wxRect(g.ox, g.oy, g.S.width, g.S.height)
                     ? picture
                     : picture.GetSubImage(
                           wxRect(g.visible.x - g.ox, g.visible.y - g.oy, g.visible.width, g.visible.height));
    else
        canvas = Background(g.visible.width, g.visible.height, request.background).ConvertToImage();
    // The overlays are drawn straight onto the picture: a graphics context on the image writes its
    // drawing back into it when it goes, without a round trip through a bitmap.
    if (!request.layerIds.empty()) {
        // The inner block ends before the canvas is returned, because the overlays reach its
        // pixels only when the context is destroyed. The wxGCDC owns the graphics context it is
        // given.
        wxGCDC dc(wxGraphicsContext::Create(canvas));
        // The canvas begins at the visible part, so both anchors are moved back by its corner.
        DrawOverlays(dc, request, SourceSize(*request.data), wxPoint(g.ox - g.visible.x, g.oy - g.visible.y),
                     wxPoint(std::max(g.ox, 0) - g.visible.x, std::max(g.oy, 0) - g.visible.y));
    }
    return canvas;
}

// Makes a picture large enough for both the whole scaled image and the cell, and outlines the part
// the cell shows. With a cell 300 wide, an image 500 wide and ox at -125, the picture is 500 wide
// and the outline runs 300 from column 125.
wxImage PrintProcessor::RenderImageWithWindow(const RenderRequest& request) {
    const CellGeometry g = GeometryOf(request, SourceSize(*request.data));
    wxImage picture;
    const bool shown = ScaledPicture(request, g, picture);
    const int width = std::max(g.W, g.S.width), height = std::max(g.H, g.S.height);
    wxBitmap bitmap = Background(width, height, request.background);
    wxMemoryDC dc(bitmap);
    // An image reaching over the left or top edge is drawn from 0, so none of it is cut off; the
    // outline moves instead.
    const wxPoint at(std::max(g.ox, 0), std::max(g.oy, 0));
    if (shown)
        dc.DrawBitmap(wxBitmap(picture), at.x, at.y, false);
    DrawOverlays(dc, request, SourceSize(*request.data), at, at);
    // The part the cell shows, from the image's corner.
    DrawWindowOutline(dc, wxRect(-std::min(g.ox, 0), -std::min(g.oy, 0), std::min(g.W, width), std::min(g.H, height)),
                      wxPoint(0, 0));
    // The drawing context lets go of the bitmap before its pixels are read.
    dc.SelectObject(wxNullBitmap);
    return BitmapToImage(bitmap);
}

// Works on an image of its own, leaving the source's pixels as they are. Windowing comes first,
// then the treatment, then the change to the toolkit's format; any step that reports failure ends
// it with false, which ScaledPicture turns into an error.
bool ConvertImageForDisplay(const ImageData& data, wxImage& out, bool windowed) {
    const std::shared_ptr<NxImage> source = data.GetImage();
    if (source == nullptr || !source->IsValid())
        return false;
    NxImage work;
    // The working image takes the source's size and pixel type.
    if (!work.Create(*source))
        return false;
    const ImageDataInfo& info = data.GetInfo();
    if (windowed) {
        // Half the value range for signed samples: 12 bits give 1 << 11 = 2048. The test for
        // positive bits prevents a shift by a negative count.
        const int bias = info.m_SignedSamples && source->bits > 0 ? 1 << (source->bits - 1) : 0;
        if (!info.m_WindowTool.Apply(source.get(), &work, bias))
            return false;
    } else if (!source->CopyPixelsTo(work)) {
        return false;
    }
    // Applied to the windowed values, and to X-ray image types only.
    if (info.IsXRayImageType())
        ApplyTreatmentToImage(work, info.m_Treatment);
    return VantelGUIFramework::Utils::NxBufferToWxImage(out, &work);
}

void DrawGradientRoundedRectangle(wxDC& dc, int x, int y, int w, int h, double radius, const wxColour& top,
                                  const wxColour& bottom) {
    // Bitmaps of zero or negative size cannot be made.
    if (w <= 0 || h <= 0)
        return;
    wxBitmap shape(w, h);
    {
        // The block ends the context, and with it its hold on the bitmap, before the bitmap is
        // used to build the mask.
        wxMemoryDC mask(shape);
        mask.SetBackground(*wxGREEN_BRUSH);
        mask.Clear();
        mask.SetBrush(*wxWHITE_BRUSH);
        mask.SetPen(*wxWHITE_PEN);
        mask.DrawRoundedRectangle(0, 0, w, h, radius);
    }
    wxBitmap filled(w, h);
    {
        wxMemoryDC fill(filled);
        fill.GradientFillLinear(wxRect(0, 0, w, h), top, bottom, wxDOWN);
    }
    // Green marks what stays transparent: the corners outside the white rounded shape. The bitmap
    // takes ownership of the mask, so it is not deleted here.
    filled.SetMask(new wxMask(shape, *wxGREEN));
    wxMemoryDC source(filled);
    // The last argument makes the copy respect the mask; without it the corners would be filled
    // with the gradient too.
    dc.Blit(x, y, w, h, &source, 0, 0, wxCOPY, true);
}

void DrawWindowOutline(wxDC& dc, const wxRect& rect, const wxPoint& offset) {
    DCStateSaver guard(dc);
    dc.SetPen(wxPen(wxColour(0, 255, 0), 1, wxPENSTYLE_SOLID));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    // One pixel less each way keeps the right and bottom lines inside the rectangle, where they
    // would otherwise be cut off at the picture's edge.
    dc.DrawRectangle(rect.x + offset.x, rect.y + offset.y, rect.width - 1, rect.height - 1);
}

wxString ZoomPercentText(double zoom) {
    // The percentage is cut, not rounded: 0.666 reads 66%.
    return wxString::Format("%d%%", static_cast<int>(zoom * 100));
}

wxImage BitmapToImage(const wxBitmap& bitmap) {
    return bitmap.ConvertToImage();
}

void PrintProcessor::VisitText(CtrlText& control) {
    if (!control.IsPrintable())
        return;
    DCStateSaver guard(*m_Dc);
    const wxRect r = Shifted(control.GetRect(), Top());
    ParameterFrameText* frame = control.GetTextFrame();
    wxString text;
    // The number comes from the page being visited, counted from 0 and shown from 1. A text
    // visited before any page shows question marks.
    if (frame != nullptr && frame->GetTextType() == TextPageNumber)
        text = m_Page != nullptr ? wxString::Format(wxGetTranslation("Page %d"), m_Page->GetPageNumber() + 1)
                                 : wxString("??");
    else if (frame != nullptr)
        text = frame->GetText();
    const uint32_t key = static_cast<uint32_t>(control.GetId());
    const int32_t stamp = control.GetTimeStamp();
    // A control with stamp 0 is rendered on every visit; otherwise its picture is made again only
    // when the stored one is older.
    if (stamp == 0 || m_Cache->GetStamp(key) < stamp) {
        TextProcessor processor(*m_Dc, control, text);
        m_Cache->Store(key, stamp, processor.RenderToImage());
    }
    const wxImage image = m_Cache->GetImage(key);
    if (image.IsOk())
        m_Dc->DrawBitmap(wxBitmap(image), r.x, r.y, false);
    VisitChildren(control);
}

void PrintProcessor::VisitButton(CtrlButton& button) {
    if (!button.IsPrintable())
        return;
    const wxRect r = Shifted(button.GetRect(), Top());
    const std::shared_ptr<IFunctor>& command = button.GetCommand();
    // A button without a command looks the same as one whose command is disabled.
    const wxImage& image = command != nullptr && command->IsEnabled() ? button.GetEnabledImage()
                           : button.IsActive()                       ? button.GetDisabledActiveImage()
                                                                     : button.GetDisabledImage();
    // The order of painting is highlight, active mark, image; each may cover what was drawn
    // before.
    if (button.IsHighlighted()) {
        DCStateSaver guard(*m_Dc);
        m_Dc->SetBrush(wxBrush(button.GetHighlightColour(), wxBRUSHSTYLE_SOLID));
        m_Dc->SetPen(wxPen(button.GetHighlightColour(), 1, wxPENSTYLE_SOLID));
        m_Dc->DrawRectangle(r);
    }
    if (button.IsActive()) {
        DCStateSaver guard(*m_Dc);
        m_Dc->SetBrush(m_SelBrush);
        m_Dc->SetPen(m_SelPen);
        m_Dc->DrawRoundedRectangle(r.x, r.y, r.width + 1, r.height, 3.5);
        // Drawn over the lower half of the rounded shape, this squares its bottom corners and
        // leaves only the top ones round.
        m_Dc->DrawRectangle(r.x, r.y + r.height / 2, r.width + 1, r.height / 2);
    }
    if (image.IsOk())
        m_Dc->DrawBitmap(wxBitmap(image), r.x, r.y, false);
}

void PrintProcessor::VisitZoom(CtrlZoom& zoom) {
    if (!zoom.IsPrintable())
        return;
    const wxRect r = Shifted(zoom.GetRect(), Top());
    {
        DCStateSaver guard(*m_Dc);
        m_Dc->SetBrush(wxBrush());
        m_Dc->SetTextForeground(*wxWHITE);
        // A context may have no valid font yet, so the toolkit's normal one stands in; the size is
        // changed on a copy.
        wxFont font = m_Dc->GetFont().IsOk() ? m_Dc->GetFont() : *wxNORMAL_FONT;
        font.SetPointSize(6);
        m_Dc->SetFont(font);
        const wxString text = ZoomPercentText(zoom.GetValue());
        if (zoom.IsActive()) {
            m_Dc->SetBrush(m_SelBrush);
            m_Dc->SetPen(m_SelPen);
            m_Dc->DrawRoundedRectangle(r.x - 1, r.y - 1, r.width + 1, r.height + 1, 3.5);
            m_Dc->DrawRectangle(r.x - 1, r.y - 1 + (r.height + 1) / 2, r.width + 1, (r.height + 1) / 2);
        }
        m_Dc->SetPen(*wxWHITE_PEN);
        wxCoord width = 0, height = 0;
        m_Dc->GetTextExtent(text, &width, &height);
        // The text ends 2 pixels above the bottom edge: a height of 12 in a control of 20 starts 6
        // below the top.
        m_Dc->DrawText(text, r.x - 1, r.y + (r.height - height - 2));
    }
    // The children are drawn only while the control is highlighted, and after the percentage, so
    // they lie over it.
    if (zoom.IsHighlighted())
        VisitChildren(zoom);
}

void PrintProcessor::VisitZoomViewer(CtrlZoomViewer& viewer) {
    if (!viewer.IsPrintable() || !viewer.IsShown())
        return;
    DCStateSaver guard(*m_Dc);
    const wxColour blue(92, 143, 183);
    m_Dc->SetBrush(wxBrush(blue, wxBRUSHSTYLE_SOLID));
    m_Dc->SetTextForeground(*wxWHITE);
    m_Dc->SetPen(wxPen(*wxWHITE, 1, wxPENSTYLE_SOLID));
    wxFont font = m_Dc->GetFont().IsOk() ? m_Dc->GetFont() : *wxNORMAL_FONT;
    font.SetPointSize(7);
    m_Dc->SetFont(font);
    const wxRect r = Shifted(viewer.GetRect(), Top());
    // The bar is moved right by a third of the parent's width, 30 pixels for a parent of 90, and
    // not at all without a parent.
    const int zw = viewer.GetParent() != nullptr ? viewer.GetParent()->GetRect().width : 0;
    const int bx = r.x + zw / 3;
    m_Dc->DrawRoundedRectangle(bx, r.y, r.width, r.height, 8.0);
    // The gradient goes over the solid shape of the same size drawn just before.
    DrawGradientRoundedRectangle(*m_Dc, bx, r.y, r.width, r.height, 8.0, blue, *wxWHITE);
    // A set is sorted, so the smallest zoom stands at the top of the bar and the largest at its
    // bottom.
    const std::set<double> levels = viewer.GetZoomTable();
    const size_t n = levels.size();
    if (n == 0)
        return;
    // The levels span the whole height with one gap fewer than there are levels: 5 levels on 200
    // pixels stand 50 apart. A single level has no gap to divide by and stands at the top.
    const double step = n > 1 ? static_cast<double>(r.height) / static_cast<double>(n - 1) : r.height;
    size_t i = 0;
    for (const double z : levels) {
        // Saved anew for each level, so that the current level's larger font does not carry over
        // to the next.
        DCStateSaver level(*m_Dc);
        const int y = static_cast<int>(r.y + i * step);
        ++i;
        wxString label;
        wxPen pen(*wxWHITE, 1, wxPENSTYLE_SOLID);
        wxColour colour = *wxWHITE;
        // The order decides when values coincide: a fit zoom of exactly 1 is shown as "1 : 1" in
        // red, without the star. The comparisons are exact, so the special zooms must be the very
        // values in the table.
        if (z == 1.0) {
            label = "1 : 1";
            pen = wxPen(*wxRED, 3, wxPENSTYLE_SOLID);
            colour = *wxRED;
        } else if (z == viewer.GetFitZoom()) {
            label = wxString::Format("%.2f *", z);
            pen = wxPen(*wxGREEN, 3, wxPENSTYLE_SOLID);
            colour = *wxGREEN;
        } else if (z == viewer.GetStoredZoom()) {
            label = wxString::Format("%.2f", z);
            pen = wxPen(*wxBLUE, 3, wxPENSTYLE_SOLID);
            colour = *wxBLUE;
        } else {
            label = wxString::Format("%.2f", z);
        }
        const bool current = z == viewer.GetValue();
        if (current) {
            wxFont larger = m_Dc->GetFont();
            larger.SetPointSize(8);
            m_Dc->SetFont(larger);
        }
        wxCoord width = 0, height = 0;
        m_Dc->GetTextExtent(label, &width, &height);
        const int lx = bx + r.width + 8, ly = y - height / 2;
        m_Dc->SetTextForeground(colour);
        m_Dc->DrawText(label, lx, ly);
        // The black text covers the coloured one except for a one-pixel edge at its upper left,
        // which carries the level's colour.
        m_Dc->SetTextForeground(*wxBLACK);
        m_Dc->DrawText(label, lx + 1, ly + 1);
        m_Dc->SetPen(pen);
        m_Dc->DrawLine(bx - 4, y, bx + r.width + 4, y);
        const wxImage& cursor = viewer.GetCursor();
        if (current && cursor.IsOk() && cursor.GetWidth() > 0) {
            // The cursor sticks out 7 pixels on each side of the bar and keeps its proportions:
            // for a bar 10 wide, a 48 x 20 cursor becomes 24 x 10 and is centred on the level's
            // line.
            const int cw = r.width + 14;
            const int ch = static_cast<int>(cw * cursor.GetHeight() / static_cast<double>(cursor.GetWidth()) + 0.5);
            const wxImage scaled = cursor.Scale(cw, std::max(1, ch), wxIMAGE_QUALITY_NORMAL);
            m_Dc->DrawBitmap(wxBitmap(scaled), bx - 7, y - static_cast<int>(std::floor(ch / 2.0)), false);
        }
    }
}

void PrintProcessor::VisitToolBox(CtrlToolBox& box) {
    if (!box.IsPrintable())
        return;
    // The box paints nothing of its own, just its children.
    VisitChildren(box);
}

void PrintProcessor::VisitList(CtrlList& list) {
    if (!list.IsPrintable())
        return;
    const wxRect r = Shifted(list.GetRect(), Top());
    CtrlButton* button = list.GetButton();
    // Without a button this rectangle is empty, so the background of an open list starts at the
    // list's own top.
    const wxRect b = button != nullptr ? button->GetRect() : wxRect();
    if (list.IsActive()) {
        m_Dc->SetBrush(m_SelBrush);
        m_Dc->SetPen(m_SelPen);
        m_Dc->DrawRoundedRectangle(r.x, r.y, b.width + 1, b.height, 3.5);
        m_Dc->DrawRectangle(r.x, r.y + b.height / 2, b.width + 1, b.height / 2);
    }
    if (list.IsOpen()) {
        const wxColour grey(128, 128, 128);
        m_Dc->SetBrush(wxBrush(grey, wxBRUSHSTYLE_SOLID));
        m_Dc->SetPen(wxPen(grey, 1, wxPENSTYLE_SOLID));
        // The background starts below the button and is shorter by its height, reaching one pixel
        // beyond the list on the left and right.
        m_Dc->DrawRectangle(r.x - 1, r.y + b.y + b.height, r.width + 2, r.height + 1 - b.height);
    }
    if (button != nullptr) {
        const wxPoint at = list.GetButtonPosition();
        // VisitButton adds the stack's top to the button's own rectangle, so the place the list
        // gives it has to go onto the stack for this call.
        m_Offsets.push_back(wxPoint(Top().x + at.x, Top().y + at.y));
        VisitButton(*button);
        m_Offsets.pop_back();
    }
    if (list.IsOpen())
        VisitChildren(list);
}

// Builds a second set of controls from the same document page, so that scaling to the printer
// leaves the given page unchanged. Without rotation it draws directly; with it, the page is drawn
// into a bitmap, turned and copied.
bool PrintProcessor::PrintPageOnDc(const CtrlPage& page, wxDC* dc, const double ppi[2], const wxPoint& origin,
                                   bool colour, bool rotate) {
    CtrlPage copy(nullptr, page.GetDocumentPage(), page.GetPageNumber(), page.GetSubPageIndex(), nullptr,
                  std::make_shared<CaptureRecord>(nullptr), std::make_shared<FocusCell>(),
                  std::make_shared<DummyMessanger>());
    // Document millimetres become device pixels: at 300 per inch the factor is 11.81, and a width
    // of 210 mm takes about 2480 pixels.
    copy.SetScale(ppi[0] / 25.4, ppi[1] / 25.4);
    // Lives for this one page, so pictures made at another scale cannot be reused by mistake.
    PrintImageCache cache;
    if (!rotate) {
        PrintProcessor processor(dc, ppi[0], origin, &cache, colour);
        copy.Dispatch(processor);
        return true;
    }
    const wxRect r = copy.GetRect();
    wxBitmap bitmap(std::max(1, r.width), std::max(1, r.height));
    {
        wxMemoryDC memory(bitmap);
        // Drawn from the bitmap's corner; the caller's origin is applied once, in the Blit below.
        PrintProcessor processor(&memory, ppi[0], wxPoint(0, 0), &cache, colour);
        copy.Dispatch(processor);
        memory.SelectObject(wxNullBitmap);
    }
    wxBitmap turned(bitmap.ConvertToImage().Rotate90(true));
    wxMemoryDC source(turned);
    // Width and height are swapped after the quarter turn: a page of 2480 x 3508 covers 3508 x
    // 2480 on the sheet.
    dc->Blit(origin.x, origin.y, r.height, r.width, &source, 0, 0, wxCOPY, false);
    return true;
}

} // namespace FcLib
