/*
 * Builds frames, containers and template pictures in memory, so that tests need no files. Frame
 * sets the display conventions first, then wraps a new picture and its spacing; Container collects
 * such frames.
 */
#include "FcTesting.h"

#include <stdexcept>

#include "FcLib/Data/DisplayConventions.h"
#include "Image/NxImage.h"
#include "ImageBridge/WxImageConversion.h"

#include <wx/image.h>

namespace FcTest {

void UseDefaultDisplayConventions() {
    // Conventions that are already set stay as they are, so repeated calls do no harm.
    if (!FcLib::AreGlobalDisplayConventionsSet())
        FcLib::SetGlobalDisplayConventions(true, false, true);
}

std::shared_ptr<FcLib::ImageData> Frame(int width, int height, double spacingX, double spacingY, double zoom) {
    // Frames are made to fill containers.
    UseDefaultDisplayConventions();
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

// The base takes the first frame, so at(0) throws std::out_of_range for an empty list.
InMemoryContainer::InMemoryContainer(const std::vector<std::shared_ptr<FcLib::ImageData>>& frames)
    : ImageContainer(frames.at(0)) {
    for (size_t i = 1; i < frames.size(); ++i)
        m_Frames.Append(frames[i]);
    // The other frames went straight into m_Frames, so what the base derived from the first one
    // alone has to be made anew.
    ResetDerivedContainers();
    ResetFrameOrder();
}

std::shared_ptr<FcLib::ImageContainer> Container(const std::vector<std::shared_ptr<FcLib::ImageData>>& frames) {
    return std::make_shared<InMemoryContainer>(frames);
}

std::string TemplatePictureText() {
    // The encoding needs the JPEG handler, which is registered only if it is not there yet.
    if (wxImage::FindHandler(wxBITMAP_TYPE_JPEG) == nullptr)
        wxInitAllImageHandlers();
    wxImage picture(12, 8);
    picture.SetRGB(wxRect(0, 0, 12, 8), 200, 100, 50);
    std::string base64;
    if (!VantelGUIFramework::Utils::WxImageToBase64Jpeg(picture, base64))
        return "";
    return base64;
}

} // namespace FcTest
