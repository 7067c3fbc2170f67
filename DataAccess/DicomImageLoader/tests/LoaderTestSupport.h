#pragma once

// Pixel modules of one frame, and the samples of a loaded image, for the loader tests.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "DataTypes/ImagePixelDataType.h"
#include "Image/NxImage.h"
#include "PixelTestSupport.h"

namespace LoaderTest {

using namespace Orvane::DataModule;

// One row of 16-bit words (or bytes) as a frame of a module of `stored` bits, signed or not.
inline void OneRowModule(ImagePixelDataType& pixels, const std::vector<std::int32_t>& samples, unsigned allocated,
                         unsigned stored, bool isSigned,
                         PhotometricInterpretation::Enum photometric = PhotometricInterpretation::Monochrome2) {
    PixelTest::Geometry g = PixelTest::Grey(1, unsigned(samples.size()), allocated, stored);
    g.isSigned = isSigned;
    g.photometric = photometric;
    PixelTest::Describe(pixels, g, Interlacing::Planar);
    std::string bytes;
    for (const std::int32_t value : samples) {
        if (allocated == 8) {
            bytes += char(std::uint8_t(value));
        } else {
            const std::uint16_t word = std::uint16_t(value);
            bytes.append(reinterpret_cast<const char*>(&word), 2);
        }
    }
    PixelTest::AddFrame(pixels.m_Frames, 0, bytes);
}

// The samples of row 0 of one channel.
inline std::vector<std::int32_t> RowOf(const NxImage& image, int channel = 0) {
    std::vector<std::int32_t> values;
    const unsigned char* plane = image.GetPlane(channel);
    for (int x = 0; plane != nullptr && x < image.width; ++x) {
        if (image.GetStorageBytes() == 1) {
            values.push_back(plane[x]);
        } else {
            std::uint16_t word = 0;
            std::memcpy(&word, plane + 2 * x, 2);
            values.push_back(word);
        }
    }
    return values;
}

} // namespace LoaderTest
