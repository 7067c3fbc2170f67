#include "FcLib/Data/ImageDataInfo.h"

namespace FcLib {

ImageDataInfo::ImageDataInfo() {
    Reset();
}

void ImageDataInfo::Reset() {
    m_PixelSpacingX = 0.0;
    m_PixelSpacingY = 0.0;
    m_PixelSpacingKnown = false;
    m_Zoom = 1.0;
}

void ImageDataInfo::SetViewOrigin(double x, double y) {
    m_ViewOriginX = x;
    m_ViewOriginY = y;
}

bool ImageDataInfo::GetPixelSpacing(double& x, double& y) const {
    x = m_PixelSpacingX;
    y = m_PixelSpacingY;
    return m_PixelSpacingKnown;
}

} // namespace FcLib
