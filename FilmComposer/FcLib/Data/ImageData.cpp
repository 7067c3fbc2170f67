#include "FcLib/Data/ImageData.h"

#include <atomic>
#include <cmath>
#include <utility>

#include "Annotation/Overlays/OverlayLayers.h"
#include "Image/NxImage.h"

namespace FcLib {

ImageData::ImageData(std::shared_ptr<NxImage> image, std::shared_ptr<Annotation::OverlayLayers> overlays,
                     const ImageDataInfo& info)
    : m_Image(std::move(image)), m_Overlays(std::move(overlays)), m_Info(info) {}

ImageData::~ImageData() = default;

// The picture pointer is swapped by the loader thread while the GUI thread reads it.
std::shared_ptr<NxImage> ImageData::GetImage() const {
    return std::atomic_load(&m_Image);
}

void ImageData::SetImage(std::shared_ptr<NxImage> image) {
    std::atomic_store(&m_Image, std::move(image));
}

void ImageData::UpdateImageGeometry() {
    if (const std::shared_ptr<NxImage> image = GetImage())
        m_Info.SetFrameSize(image->width, image->height);
}

void ImageData::ResetWindowing() {
    const std::shared_ptr<NxImage> image = GetImage();
    double low = 0.0;
    double high = 0.0;
    if (image != nullptr && image->bits > 0 && image->bits < 63) {
        const double span = std::ldexp(1.0, static_cast<int>(image->bits));
        if (image->isUnsigned) {
            high = span - 1.0;
        } else {
            low = -span / 2.0;
            high = span / 2.0 - 1.0;
        }
    }
    m_Info.m_WindowTool.Init(m_Info.m_RescaleSlope, m_Info.m_RescaleIntercept, low, high);
    m_Info.m_WindowTool.SetCenter(m_Info.m_WindowCenter);
    m_Info.m_WindowTool.SetWidth(m_Info.m_WindowWidth);
}

} // namespace FcLib
