/*
 * Turns one image of a frame into a picture for a panel, and mouse drags on it back into changes
 * of the frame. Sizes are worked out first in millimetres from pixels, spacing and zoom, then one
 * scale fits them to the panel; drawing and panning both use that scale, so that a drag matches
 * the picture. No size or scale is kept between calls: each call reads the frame anew and sees its
 * current zoom and cell.
 */
#include "FcLib/Windows/ImageDrawer.h"

#include "FcLib/Controls/CtrlImage.h"
#include "FcLib/Data/ImageContainer.h"
#include "FcLib/Data/ImageData.h"
#include "FcLib/Document/ParamImage.h"
#include "FcLib/Printing/PrintProcessor.h"

#include "Image/NxImage.h"
#include "TraceLog/TraceLogFormatter.h"

#include <algorithm>
#include <cmath>

#include <wx/dcscreen.h>

namespace FcLib {

namespace {

// A pixel spacing of 0 counts as 1 millimetre.
double Spacing(double spacing) {
    return spacing != 0.0 ? spacing : 1.0;
}

} // namespace

ImageDrawer::ImageDrawer(ParameterFrameImage* frame, int image) : m_Frame(frame), m_Image(image) {}

bool ImageDrawer::ContentSize(double& imageWidth, double& imageHeight, double& contentWidth,
                              double& contentHeight) const {
    const std::shared_ptr<ImageContainer> container = m_Frame != nullptr ? m_Frame->GetImageContainer() : nullptr;
    if (container == nullptr || m_Image < 0 || m_Image >= container->GetFrameCount())
        return false;
    const std::shared_ptr<ImageData> data = container->GetFrame(m_Image);
    const std::shared_ptr<NxImage> picture = data != nullptr ? data->GetImage() : nullptr;
    if (picture == nullptr)
        return false;
    const ImageDataInfo& info = data->GetInfo();
    const double zoom = m_Frame->GetZoom();
    // 512 pixels at 0.7 mm and zoom 1 give 358.4, cut to 358; in a cell 400 wide the content is
    // then 400 wide. Width and height each take their larger value separately.
    imageWidth = std::trunc(picture->width * Spacing(info.m_PixelSpacingX) * zoom);
    imageHeight = std::trunc(picture->height * Spacing(info.m_PixelSpacingY) * zoom);
    contentWidth = std::max(imageWidth, static_cast<double>(m_Frame->GetCellWidth()));
    contentHeight = std::max(imageHeight, static_cast<double>(m_Frame->GetCellHeight()));
    // Guards the divisions by the content size in GetFitScale.
    return contentWidth > 0.0 && contentHeight > 0.0;
}

double ImageDrawer::GetFitScale(int panelWidth, int panelHeight) const {
    double imageWidth = 0, imageHeight = 0, contentWidth = 0, contentHeight = 0;
    if (!ContentSize(imageWidth, imageHeight, contentWidth, contentHeight))
        return 0.0;
    const double aspect = contentWidth / contentHeight;
    // The tighter side decides: content of 400 x 200 has aspect 2, and in a panel of 600 x 600 the
    // full height would need a width of 1200, so the height becomes 600 / 2 = 300 and the scale
    // 300 / 200 = 1.5.
    const int fittedHeight = aspect * panelHeight > panelWidth ? static_cast<int>(panelWidth / aspect) : panelHeight;
    return fittedHeight / contentHeight;
}

wxImage ImageDrawer::Draw(int panelWidth, int panelHeight) {
    double imageWidth = 0, imageHeight = 0, contentWidth = 0, contentHeight = 0;
    const double scale = GetFitScale(panelWidth, panelHeight);
    // Written as a negation so that a scale that is not a number is refused too.
    if (!ContentSize(imageWidth, imageHeight, contentWidth, contentHeight) || !(scale > 0.0))
        return wxImage();
    // A very small panel or very flat content can leave less than one whole pixel on a side, and
    // then there is nothing to draw.
    if (static_cast<int>(contentWidth * scale) < 1 || static_cast<int>(contentHeight * scale) < 1)
        return wxImage();
    const std::shared_ptr<ImageContainer> container = m_Frame->GetImageContainer();
    const std::shared_ptr<ImageData> data = container->GetFrame(m_Image);
    // Drawn the way the page prints the frame, overlays included, but whole with the cell's window
    // outlined; the lines are scaled against the screen's resolution.
    wxScreenDC screen;
    PrintImageCache cache;
    PrintProcessor processor(&screen, wxPoint(0, 0), &cache, true);
    RenderRequest request;
    request.data = data.get();
    request.cellSize = wxSize(m_Frame->GetCellWidth(), m_Frame->GetCellHeight());
    request.scaleX = scale;
    request.scaleY = scale;
    request.zoom = m_Frame->GetZoom();
    request.background = m_Frame->GetBackgroundColour().IsOk() ? m_Frame->GetBackgroundColour() : *wxBLACK;
    request.layerIds = m_Frame->GetShownLayerIds(m_Image);
    // A blank frame asks for neither picture nor windowing, whatever the overlay setting.
    request.imageVisible = m_Frame->IsOverlayShown(-1) && !container->IsBlankFrame(m_Image);
    request.windowed = !container->IsBlankFrame(m_Image) && !m_Frame->IsEmbeddedImage();
    request.withWindow = true;
    try {
        return processor.RenderImage(request);
    } catch (const std::string& failure) {
        TraceLog::Formatter(__FILE__, __LINE__, TraceLog::ModuleNone, TraceLog::LevelError)(
            "Magnified image %d not drawn: %s", m_Image, failure.c_str());
        return wxImage();
    }
}

void ImageDrawer::Drag(int dx, int dy, int panelWidth, int panelHeight, bool leftButton) {
    const std::shared_ptr<ImageContainer> container = m_Frame != nullptr ? m_Frame->GetImageContainer() : nullptr;
    if (container == nullptr)
        return;
    if (leftButton) {
        // Passes raw panel pixels, since brightness and contrast do not depend on the scale; this
        // branch needs the container only, not a drawable image.
        container->AdjustWindow(-1, -dx, dy);
        return;
    }
    double imageWidth = 0, imageHeight = 0, contentWidth = 0, contentHeight = 0;
    const double scale = GetFitScale(panelWidth, panelHeight);
    if (!ContentSize(imageWidth, imageHeight, contentWidth, contentHeight) || !(scale > 0.0))
        return;
    // From panel pixels to the frame's millimetres: 30 pixels at a scale of 1.5 are 20.
    double moveX = dx / scale;
    double moveY = dy / scale;
    // Where the image is larger than its cell the drag moves the outlined window over the image, so
    // the image goes the other way.
    if (imageWidth > m_Frame->GetCellWidth())
        moveX = -moveX;
    if (imageHeight > m_Frame->GetCellHeight())
        moveY = -moveY;
    PanFrameImages(*m_Frame, moveX, moveY);
}

} // namespace FcLib
