#pragma once

#include "DicomFile/DataTransformerEncoder.h"

namespace Orvane {
namespace DataModule {
namespace DataTransformerModule {

// The encoder of the suite's private TIFF syntax: each frame one complete TIFF file in one strip,
// compressed by the codec library's TIFF setting. Not of the JPEG family: the file adapter stores
// the file as the native value of Pixel Data.
class DataTransformerEncoderTiff : public DataTransformerEncoder {
public:
    DataTransformerEncoderTiff();
    ~DataTransformerEncoderTiff() override;

    bool EncodeFrame(const FrameContainerDataType::Frame& frame, PointerDataType& out) const override;
    using DataTransformerEncoder::EncodeFrame;
};

} // namespace DataTransformerModule
} // namespace DataModule
} // namespace Orvane
