#include "FcTesting.h"

#include <stdexcept>

#include "Image/NxImage.h"

namespace FcTest {

std::shared_ptr<FcLib::ImageData> Frame(int width, int height, double spacingX, double spacingY, double zoom) {
    auto image = std::make_shared<NxImage>();
    if (!image->Create(width, height, 1, 8))
        throw std::runtime_error("no picture");
    FcLib::ImageDataInfo info;
    info.m_PixelSpacingX = spacingX;
    info.m_PixelSpacingY = spacingY;
    info.m_PixelSpacingKnown = true;
    info.SetZoom(zoom);
    return std::make_shared<FcLib::ImageData>(image, nullptr, info);
}

InMemoryContainer::InMemoryContainer(const std::vector<std::shared_ptr<FcLib::ImageData>>& frames)
    : ImageContainer(frames.at(0)) {
    for (size_t i = 1; i < frames.size(); ++i)
        m_Frames.Append(frames[i]);
    ResetFrameOrder();
}

std::shared_ptr<FcLib::ImageContainer> Container(const std::vector<std::shared_ptr<FcLib::ImageData>>& frames) {
    return std::make_shared<InMemoryContainer>(frames);
}

} // namespace FcTest
