/*
 * Compresses each frame through the shared codec adapter, which flattens the frame and feeds it to
 * the codec row by row. The empty configure step leaves the codec's own settings in force, so both
 * syntaxes are coded alike here.
 */
#include "DicomFile/DataTransformerEncoderJpeg2000.h"

#include "DicomFile/DataTransformerEncoderTemplate.h"
#include "Jpeg2000/NxEncoderJpeg2000.h"

namespace Orvane {
namespace DataModule {
namespace DataTransformerModule {

DataTransformerEncoderJpeg2000::DataTransformerEncoderJpeg2000(TransferSyntax::Enum syntax)
    : DataTransformerEncoder(true, syntax) {}

DataTransformerEncoderJpeg2000::~DataTransformerEncoderJpeg2000() = default;

bool DataTransformerEncoderJpeg2000::EncodeFrame(const FrameContainerDataType::Frame& frame,
                                                 PointerDataType& out) const {
    return EncodeWithCodec<DataTransformerEncoderJpeg2000Template<NxEncoderJpeg2000>>(frame, out, [](auto&) {});
}

} // namespace DataTransformerModule
} // namespace DataModule
} // namespace Orvane
