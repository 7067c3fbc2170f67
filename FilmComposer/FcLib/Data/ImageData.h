#pragma once

#include <memory>
#include <utility>

#include "FcLib/Data/ImageDataInfo.h"
#include "FcLib/Data/TimeStamper.h"

class NxImage;

namespace Annotation {
class OverlayLayers;
}

namespace FcLib {

// One frame of an image container: its picture, the annotation overlay drawn over it (may be none)
// and its description. Lives on the GUI thread, but for the hand-over of a decoded picture, which the
// frame list does under its lock on the loader thread: the picture itself may be read on any thread.
class ImageData : public TimeStamper {
public:
    ImageData(std::shared_ptr<NxImage> image, std::shared_ptr<Annotation::OverlayLayers> overlays,
              const ImageDataInfo& info);
    ~ImageData() override;

    std::shared_ptr<NxImage> GetImage() const;
    void SetImage(std::shared_ptr<NxImage> image);
    std::shared_ptr<Annotation::OverlayLayers> GetOverlays() const { return m_Overlays; }
    void SetOverlays(std::shared_ptr<Annotation::OverlayLayers> overlays) { m_Overlays = std::move(overlays); }
    ImageDataInfo& GetInfo() { return m_Info; }
    const ImageDataInfo& GetInfo() const { return m_Info; }
    void SetZoom(double zoom) { m_Info.SetZoom(zoom); }
    // The description's frame size taken from the picture.
    void UpdateImageGeometry();
    // The window tool set up again: the rescale, the whole sample range of the picture's pixel type
    // (unsigned 0 .. 2^b - 1, signed -2^(b-1) .. 2^(b-1) - 1), then the description's centre and width.
    void ResetWindowing();

private:
    std::shared_ptr<NxImage> m_Image;
    std::shared_ptr<Annotation::OverlayLayers> m_Overlays;
    ImageDataInfo m_Info;
};

} // namespace FcLib
