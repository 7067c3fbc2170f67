#pragma once

#include "DicomFile/DataTransformerDecoder.h"

namespace Orvane {
namespace DataModule {
namespace DataTransformerModule {

// The decoder of JPEG-LS pixel data, lossless and near-lossless: each frame one JPEG-LS stream.
class DataTransformerDecoderJpegLS : public DataTransformerDecoder {
public:
    DataTransformerDecoderJpegLS(std::int32_t rowAlignment, Interlacing::Enum interlacing);
    ~DataTransformerDecoderJpegLS() override;

    bool DecodeFrame(const FrameContainerDataType::Frame& frame, PointerDataType& out,
                     std::int32_t rowPitch) const override;
};

} // namespace DataTransformerModule
} // namespace DataModule
} // namespace Orvane
