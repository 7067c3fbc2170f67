#pragma once

#include "DicomFile/DataTransformerDecoder.h"

namespace Orvane {
namespace DataModule {
namespace DataTransformerModule {

// The decoder of JPEG 2000 pixel data, lossless and lossy: each frame one codestream or JP2 file. The
// samples of a stream that may be lossy, coded at more bits than the frame stores, are held to the range
// of the bits stored; those of the lossless-only syntax come as they were coded.
class DataTransformerDecoderJpeg2000 : public DataTransformerDecoder {
public:
    DataTransformerDecoderJpeg2000(std::int32_t rowAlignment, Interlacing::Enum interlacing,
                                   bool losslessOnly = false);
    ~DataTransformerDecoderJpeg2000() override;

    bool DecodeFrame(const FrameContainerDataType::Frame& frame, PointerDataType& out,
                     std::int32_t rowPitch) const override;

private:
    const bool m_LosslessOnly;
};

} // namespace DataTransformerModule
} // namespace DataModule
} // namespace Orvane
