// The fuzz entry of the texts images and views bring back from the application: the review information
// of an image (any decoded payload must survive being written and read again) and the camera text of
// a 3D view (what was read must be written and read back unchanged).
#include "Visualization/Documents/CameraText.h"
#include "Visualization/Documents/ReviewInfo.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string objects;
    if (ReviewInfo::Read(text, objects)) {
        std::string again;
        if (!objects.empty() && (!ReviewInfo::Read(ReviewInfo::Write(objects), again) || again != objects))
            std::abort();
    }
    const View3D::Camera camera = CameraText::Read(text);
    const std::string written = CameraText::Write(camera);
    if (CameraText::Write(CameraText::Read(written)) != written)
        std::abort();
    return 0;
}
