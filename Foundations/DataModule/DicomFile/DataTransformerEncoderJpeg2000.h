#pragma once

#include "DicomFile/DataTransformerEncoder.h"

namespace Orvane {
namespace DataModule {
namespace DataTransformerModule {

// The encoder of the JPEG 2000 syntaxes: each frame one codestream, coded as the codec library codes
// (lossless, which both syntaxes allow).
class DataTransformerEncoderJpeg2000 : public DataTransformerEncoder {
public:
    explicit DataTransformerEncoderJpeg2000(TransferSyntax::Enum syntax);
    ~DataTransformerEncoderJpeg2000() override;

    bool EncodeFrame(const FrameContainerDataType::Frame& frame, PointerDataType& out) const override;
    using DataTransformerEncoder::EncodeFrame;
};

} // namespace DataTransformerModule
} // namespace DataModule
} // namespace Orvane
