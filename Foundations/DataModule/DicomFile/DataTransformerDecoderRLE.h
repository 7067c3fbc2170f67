#pragma once

#include <cstddef>
#include <cstdint>

#include "DicomFile/DataTransformerDecoder.h"

namespace Orvane {
namespace DataModule {
namespace DataTransformerModule {

// The decoder of RLE Lossless pixel data: each frame is a 64-byte header of up to 15 segment
// offsets followed by PackBits-coded segments, one per byte of a sample, most significant byte
// first. One or three samples per pixel of 8 or 16 bits (CT stores its 16-bit slices this way).
// Truncated or inconsistent segments are no failure: what they do not fill stays zero.
class DataTransformerDecoderRLE : public DataTransformerDecoder {
public:
    DataTransformerDecoderRLE(std::int32_t rowAlignment, Interlacing::Enum interlacing);
    ~DataTransformerDecoderRLE() override;

    bool DecodeFrame(const FrameContainerDataType::Frame& frame, PointerDataType& out,
                     std::int32_t rowPitch) const override;

    // The segments of `data` into `scratch`, segment i into part i of `size` / (number of segments)
    // bytes. False for data without room for a header and a segment, no scratch, more than 15
    // segments, or a segment starting outside the data.
    static bool DecodeSegments(const std::uint8_t* data, std::size_t length, std::uint8_t* scratch,
                               std::size_t size);
};

} // namespace DataTransformerModule
} // namespace DataModule
} // namespace Orvane
