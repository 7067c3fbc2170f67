/*
 * Wraps each frame in a TIFF stream through the shared codec adapter, under one fixed transfer
 * syntax and with the codec's settings left as they are; the caller's pointer owns the result.
 */
#include "DicomFile/DataTransformerEncoderTiff.h"

#include "DicomFile/DataTransformerEncoderTemplate.h"
#include "Tiff/NxEncoderTiff.h"

namespace Orvane {
namespace DataModule {
namespace DataTransformerModule {

DataTransformerEncoderTiff::DataTransformerEncoderTiff() : DataTransformerEncoder(false, TransferSyntax::Tiff) {}

DataTransformerEncoderTiff::~DataTransformerEncoderTiff() = default;

bool DataTransformerEncoderTiff::EncodeFrame(const FrameContainerDataType::Frame& frame, PointerDataType& out) const {
    return EncodeWithCodec<DataTransformerEncoderTiffTemplate<NxEncoderTiff>>(frame, out, [](auto&) {});
}

} // namespace DataTransformerModule
} // namespace DataModule
} // namespace Orvane
