#include "FcLib/Windows/ImageDrawer.h"

#include "FcLib/Controls/CtrlImage.h"
#include "FcLib/Data/DisplayConventions.h"
#include "FcLib/Data/ImageContainer.h"
#include "FcLib/Data/ImageData.h"
#include "FcLib/Document/ParamImage.h"

#include "ImageBridge/WxImageConversion.h"
#include "Image/NxImage.h"

#include <algorithm>
#include <cmath>

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/dcmemory.h>
#include <wx/pen.h>

namespace FcLib {

namespace {

// A pixel spacing of 0 counts as 1 millimetre.
double Spacing(double spacing) {
    return spacing != 0.0 ? spacing : 1.0;
}

// The picture as the display shows it: grey samples through the frame's window, the X-ray
// conventions' mirroring and flipping applied.
bool DisplayPicture(const ImageData& data, wxImage& result) {
    const std::shared_ptr<NxImage> source = data.GetImage();
    if (source == nullptr || !source->IsValid())
        return false;
    const ImageDataInfo& info = data.GetInfo();
    NxImage working;
    const NxBuffer2D* shown = source.get();
    if (source->channels == 1 && info.m_WindowTool.IsValid()) {
        if (!working.Create(source->width, source->height, 1, 8))
            return false;
        const int bias = info.m_SignedSamples && source->bits > 0 ? 1 << (source->bits - 1) : 0;
        if (!info.m_WindowTool.Apply(source.get(), &working, bias))
            return false;
        shown = &working;
    }
    if (info.IsXRayImageType() && info.m_Treatment != 0) {
        if (shown != &working) {
            if (!source->CopyTo(working))
                return false;
            shown = &working;
        }
        ApplyTreatmentToImage(working, info.m_Treatment);
    }
    return VantelGUIFramework::Utils::NxBufferToWxImage(result, shown);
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
    imageWidth = std::trunc(picture->width * Spacing(info.m_PixelSpacingX) * zoom);
    imageHeight = std::trunc(picture->height * Spacing(info.m_PixelSpacingY) * zoom);
    contentWidth = std::max(imageWidth, static_cast<double>(m_Frame->GetCellWidth()));
    contentHeight = std::max(imageHeight, static_cast<double>(m_Frame->GetCellHeight()));
    return contentWidth > 0.0 && contentHeight > 0.0;
}

double ImageDrawer::GetFitScale(int panelWidth, int panelHeight) const {
    double imageWidth = 0, imageHeight = 0, contentWidth = 0, contentHeight = 0;
    if (!ContentSize(imageWidth, imageHeight, contentWidth, contentHeight))
        return 0.0;
    const double aspect = contentWidth / contentHeight;
    const int fittedHeight = aspect * panelHeight > panelWidth ? static_cast<int>(panelWidth / aspect) : panelHeight;
    return fittedHeight / contentHeight;
}

wxImage ImageDrawer::Draw(int panelWidth, int panelHeight) {
    double imageWidth = 0, imageHeight = 0, contentWidth = 0, contentHeight = 0;
    const double scale = GetFitScale(panelWidth, panelHeight);
    if (!ContentSize(imageWidth, imageHeight, contentWidth, contentHeight) || !(scale > 0.0))
        return wxImage();
    const int width = static_cast<int>(contentWidth * scale);
    const int height = static_cast<int>(contentHeight * scale);
    if (width < 1 || height < 1)
        return wxImage();
    const std::shared_ptr<ImageData> data = m_Frame->GetImageContainer()->GetFrame(m_Image);
    const ImageDataInfo& info = data->GetInfo();
    const int shownWidth = static_cast<int>(imageWidth * scale);
    const int shownHeight = static_cast<int>(imageHeight * scale);
    // The view origin places the image against its cell; here the larger of the two lies at the
    // content's corner and the other where the view puts it.
    const int offsetX = static_cast<int>(shownWidth * info.m_ViewOriginX);
    const int offsetY = static_cast<int>(shownHeight * info.m_ViewOriginY);

    wxBitmap bitmap(width, height, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(m_Frame->GetBackgroundColour().IsOk() ? m_Frame->GetBackgroundColour() : *wxBLACK));
    dc.Clear();
    wxImage picture;
    if (shownWidth > 0 && shownHeight > 0 && DisplayPicture(*data, picture)) {
        picture.Rescale(shownWidth, shownHeight, wxIMAGE_QUALITY_NORMAL);
        dc.DrawBitmap(wxBitmap(picture), std::max(offsetX, 0), std::max(offsetY, 0), false);
    }
    const wxRect window(std::max(-offsetX, 0), std::max(-offsetY, 0),
                        static_cast<int>(m_Frame->GetCellWidth() * scale),
                        static_cast<int>(m_Frame->GetCellHeight() * scale));
    dc.SetPen(wxPen(wxColour(0, 255, 0), 1));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(window.x, window.y, window.width - 1, window.height - 1);
    dc.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}

void ImageDrawer::Drag(int dx, int dy, int panelWidth, int panelHeight, bool leftButton) {
    const std::shared_ptr<ImageContainer> container = m_Frame != nullptr ? m_Frame->GetImageContainer() : nullptr;
    if (container == nullptr)
        return;
    if (leftButton) {
        container->AdjustWindow(-1, -dx, dy);
        return;
    }
    double imageWidth = 0, imageHeight = 0, contentWidth = 0, contentHeight = 0;
    const double scale = GetFitScale(panelWidth, panelHeight);
    if (!ContentSize(imageWidth, imageHeight, contentWidth, contentHeight) || !(scale > 0.0))
        return;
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
