#pragma once

#include "DicomFile/DataTransformerEncoder.h"

namespace Orvane {
namespace DataModule {
namespace DataTransformerModule {

// The encoder of the JPEG syntaxes: by the frame's bits stored the 8-bit (up to 8), 12-bit (9 to 12)
// or 16-bit codec (13 to 16; always lossless). The two lossless syntaxes code lossless with predictor
// 1, the others lossy at the codec library's quality. The mode and quality are the encoder's own:
// the library's process-wide settings are only read, so encodes may run on several threads.
class DataTransformerEncoderJpeg : public DataTransformerEncoder {
public:
    explicit DataTransformerEncoderJpeg(TransferSyntax::Enum syntax);
    ~DataTransformerEncoderJpeg() override;

    bool EncodeFrame(const FrameContainerDataType::Frame& frame, PointerDataType& out) const override;
    using DataTransformerEncoder::EncodeFrame;

    bool IsLossless() const;
};

} // namespace DataTransformerModule
} // namespace DataModule
} // namespace Orvane
