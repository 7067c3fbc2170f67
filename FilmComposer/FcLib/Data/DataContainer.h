#pragma once

#include <memory>

#include "FcLib/Data/ImageLoader.h"

class NxImage;

namespace FcLib {

// The base of the film composer's image sources: what a loader thread hands each decoded frame to.
class DataContainer : public IImageLoaderOwner {
public:
    ~DataContainer() override = default;
    // Called on the loader thread.
    virtual void SetFrameImage(std::shared_ptr<NxImage> image, int frameNumber) = 0;
    void OnImageLoaded(std::shared_ptr<NxImage> image, int frame) override { SetFrameImage(std::move(image), frame); }
};

} // namespace FcLib
