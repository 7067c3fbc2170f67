/*
 * Builds synthetic frames and one-slot layouts for print tests and measures the outcome.
 * WindowedFrame makes samples whose values can be worked out, and WindowedPicture shows such a
 * frame without any page code. MeanGrey reduces a region of a picture to one number, and
 * ImageRectsMm tells where on a page the images lie.
 */
#include "PrintTesting.h"

#include <algorithm>
#include <cstring>

#include "FcLib/Controls/CtrlImage.h"
#include "FcLib/Data/ImageContainer.h"
#include "FcLib/Document/ParamImage.h"
#include "FcTesting.h"
#include "Image/NxImage.h"
#include "ImageBridge/WxImageConversion.h"

namespace FcTest {

std::shared_ptr<FcLib::ImageData> WindowedFrame(int size, std::uint16_t value, double spacing,
                                                const std::string& source, bool gradient) {
    UseDefaultDisplayConventions();
    auto picture = std::make_shared<NxImage>();
    if (!picture->Create(size, size, 1, 12))
        return nullptr;
    for (int y = 0; y < size; ++y) {
        auto* row = reinterpret_cast<std::uint16_t*>(picture->GetPlane(0) + std::ptrdiff_t(y) * picture->GetPitch());
        // The sum is held at 4095, the top of 12 bits: a gradient from 4090 stays flat once x + y
        // reaches 5.
        for (int x = 0; x < size; ++x)
            row[x] = static_cast<std::uint16_t>(std::min(4095, value + (gradient ? x + y : 0)));
    }
    FcLib::ImageDataInfo info;
    info.m_PixelSpacingX = info.m_PixelSpacingY = spacing;
    info.m_PixelSpacingKnown = true;
    info.m_WindowTool.Init(1.0, 0.0, 0.0, 4095.0);
    info.SetSourceName(wxString::FromUTF8(source));
    return std::make_shared<FcLib::ImageData>(picture, nullptr, info);
}

wxImage WindowedPicture(const FcLib::ImageData& frame) {
    const std::shared_ptr<NxImage> source = frame.GetImage();
    NxImage windowed;
    wxImage out;
    // Each step runs only when the one before it succeeded, with the null test first; any failure
    // gives an empty image.
    if (source == nullptr || !windowed.Create(*source) ||
        !frame.GetInfo().m_WindowTool.Apply(source.get(), &windowed, 0) ||
        !VantelGUIFramework::Utils::NxBufferToWxImage(out, &windowed))
        return wxImage();
    return out;
}

FcLib::PageLayout OneSlotLayout(const std::string& uid, int rows, int columns, const std::string& header) {
    FcLib::PageLayout layout;
    if (!header.empty())
        layout.headerTables = {{FcLib::TextColumn{FcLib::TextCell{header, 0}}}};
    layout.footerTables = {{FcLib::TextColumn{FcLib::TextCell{"PageNumber", 1}}}};
    FcLib::ImageSlot slot;
    slot.view = uid;
    slot.x = 0;
    slot.y = 0;
    slot.width = 1;
    slot.height = 1;
    slot.firstCount = rows;
    slot.secondCount = columns;
    slot.reserved = 0;
    slot.mode = 3;
    layout.frames = {slot};
    return layout;
}

double MeanGrey(const wxImage& image, const wxRect& region) {
    // Clipping keeps the pixel reads inside the image, and the sum is divided by the clipped size:
    // a region 10 wide from x = 95 of an image 100 wide averages 5 columns.
    const wxRect r = region.Intersect(wxRect(0, 0, image.GetWidth(), image.GetHeight()));
    if (r.IsEmpty())
        return -1.0;
    double sum = 0;
    for (int y = r.y; y < r.y + r.height; ++y)
        for (int x = r.x; x < r.x + r.width; ++x)
            sum += (image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y)) / 3.0;
    return sum / (static_cast<double>(r.width) * r.height);
}

std::vector<wxRect> ImageRectsMm(const FcLib::CtrlImage& control) {
    std::vector<wxRect> rects;
    const FcLib::ParameterFrameImage& frame = *control.GetImageFrame();
    const std::shared_ptr<FcLib::ImageContainer> container = frame.GetImageContainer();
    const wxRect area = frame.GetImageArea();
    // Frames are numbered on through the sub-pages: at sub-page index 2 of a 3 by 2 grid the first
    // cell shows frame 12.
    const int first = control.GetSubPageIndex() * frame.GetColumns() * frame.GetRows();
    for (int cell = 0; cell < control.GetShownCellCount(); ++cell) {
        const int index = first + cell;
        wxRect rect = control.GetCellRect(cell);
        // Cell rectangles are relative to the image area; this moves them onto the page.
        rect.Offset(area.GetPosition());
        const wxRealPoint size = frame.ImageSizeAt(frame.GetZoom(), index);
        const FcLib::ImageDataInfo& info = container->GetFrame(index)->GetInfo();
        // The view origin is a share of the image's size: at -0.25 an image 80 mm wide starts 20
        // mm left of its cell, and the intersection below cuts that part off.
        const wxRect image(rect.x + static_cast<int>(info.m_ViewOriginX * size.x),
                           rect.y + static_cast<int>(info.m_ViewOriginY * size.y), static_cast<int>(size.x),
                           static_cast<int>(size.y));
        rects.push_back(image.Intersect(rect));
    }
    return rects;
}

} // namespace FcTest
