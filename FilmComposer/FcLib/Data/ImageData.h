#pragma once

#include <memory>

#include "FcLib/Data/ImageDataInfo.h"
#include "FcLib/Data/TimeStamper.h"

class NxImage;

namespace Annotation {
class OverlayLayers;
}

namespace FcLib {

// One frame of an image container: its picture, the annotation overlay drawn over it (may be none)
// and its description. Lives on the GUI thread.
class ImageData : public TimeStamper {
public:
    ImageData(std::shared_ptr<NxImage> image, std::shared_ptr<Annotation::OverlayLayers> overlays,
              const ImageDataInfo& info);
    ~ImageData() override;

    std::shared_ptr<NxImage> GetImage() const { return m_Image; }
    std::shared_ptr<Annotation::OverlayLayers> GetOverlays() const { return m_Overlays; }
    ImageDataInfo& GetInfo() { return m_Info; }
    const ImageDataInfo& GetInfo() const { return m_Info; }
    void SetZoom(double zoom) { m_Info.SetZoom(zoom); }

private:
    std::shared_ptr<NxImage> m_Image;
    std::shared_ptr<Annotation::OverlayLayers> m_Overlays;
    ImageDataInfo m_Info;
};

} // namespace FcLib
