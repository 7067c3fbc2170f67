#include "FcLib/Data/ImageData.h"

#include <utility>

#include "Annotation/Overlays/OverlayLayers.h"
#include "Image/NxImage.h"

namespace FcLib {

ImageData::ImageData(std::shared_ptr<NxImage> image, std::shared_ptr<Annotation::OverlayLayers> overlays,
                     const ImageDataInfo& info)
    : m_Image(std::move(image)), m_Overlays(std::move(overlays)), m_Info(info) {}

ImageData::~ImageData() = default;

} // namespace FcLib
