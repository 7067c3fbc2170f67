#pragma once

#include "DicomFile/DataTransformerDecoder.h"

namespace Orvane {
namespace DataModule {
namespace DataTransformerModule {

// The decoder of the JPEG syntaxes (baseline, extended, lossless): the frame's stream is looked at
// first. JPEG-LS and JPEG 2000 streams go to their own codecs; a JPEG stream to the codec of the
// precision its frame header states, whatever the bits stored say (files carry 12 bits stored in
// 16-bit lossless streams, and the reverse), its samples fitted to the frame's width. Bits stored
// above 16 are refused.
class DataTransformerDecoderJpeg : public DataTransformerDecoder {
public:
    DataTransformerDecoderJpeg(std::int32_t rowAlignment, Interlacing::Enum interlacing);
    ~DataTransformerDecoderJpeg() override;

    bool DecodeFrame(const FrameContainerDataType::Frame& frame, PointerDataType& out,
                     std::int32_t rowPitch) const override;
};

} // namespace DataTransformerModule
} // namespace DataModule
} // namespace Orvane
