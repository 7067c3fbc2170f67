#pragma once

#include "DicomFile/DataTransformerDecoder.h"

namespace Orvane {
namespace DataModule {
namespace DataTransformerModule {

// The decoder of the suite's private TIFF transfer syntax: frame n of an image is page n of the TIFF
// file its bytes hold. Not of the JPEG family: YBR_FULL frames decoded planar become RGB. Only an
// image's own pixels are decoded this way; icons are left as they are.
class DataTransformerDecoderTiff : public DataTransformerDecoder {
public:
    DataTransformerDecoderTiff(std::int32_t rowAlignment, Interlacing::Enum interlacing);
    ~DataTransformerDecoderTiff() override;

    bool DecodeFrame(const FrameContainerDataType::Frame& frame, PointerDataType& out,
                     std::int32_t rowPitch) const override;
    bool DecodeRow(DataRow& row) const override;
};

} // namespace DataTransformerModule
} // namespace DataModule
} // namespace Orvane
