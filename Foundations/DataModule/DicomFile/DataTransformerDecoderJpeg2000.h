#pragma once

#include "DicomFile/DataTransformerDecoder.h"

namespace Orvane {
namespace DataModule {
namespace DataTransformerModule {

// The decoder of JPEG 2000 pixel data, lossless and lossy: each frame one codestream or JP2 file.
class DataTransformerDecoderJpeg2000 : public DataTransformerDecoder {
public:
    DataTransformerDecoderJpeg2000(std::int32_t rowAlignment, Interlacing::Enum interlacing);
    ~DataTransformerDecoderJpeg2000() override;

    bool DecodeFrame(const FrameContainerDataType::Frame& frame, PointerDataType& out,
                     std::int32_t rowPitch) const override;
};

} // namespace DataTransformerModule
} // namespace DataModule
} // namespace Orvane
