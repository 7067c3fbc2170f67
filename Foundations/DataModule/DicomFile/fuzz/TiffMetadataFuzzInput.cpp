#include "TiffMetadataFuzzInput.h"

#include "DicomFile/TiffImageInfo.h"

#include <string>

namespace OrvaneFuzz {

namespace {

struct Image {
    int channels;
    int width;
    int height;
};

// X-ray images of the sizes with a known pixel size and of one without, a wide one that holds any
// panoramic segment and a narrow one that holds few; a camera image.
constexpr Image Images[] = {
    {1, 480, 380}, {1, 380, 480},   {1, 768, 512}, {1, 240, 190},
    {1, 500, 500}, {1, 3000, 1400}, {1, 16, 16},   {3, 640, 480},
};

} // namespace

bool ReadTiffMetadataInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return false;
    const Image& image = Images[data[0] % (sizeof Images / sizeof Images[0])];
    Orvane::DataModule::TiffImageInfo info;
    return info.ReadMetadataRecord(std::string(reinterpret_cast<const char*>(data + 1), size - 1),
                                   image.width, image.height, 8, image.channels);
}

} // namespace OrvaneFuzz
