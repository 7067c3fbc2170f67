/*
 * Decodes JPEG-LS frames by running the JPEG-LS codec inside the shared template, which refuses a
 * stream whose size differs from the frame's and lays out the rows.
 */
#include "DicomFile/DataTransformerDecoderJpegLS.h"

#include "DicomFile/DataTransformerDecoderTemplate.h"
#include "JpegLs/NxDecoderJpegLS.h"

namespace Orvane {
namespace DataModule {
namespace DataTransformerModule {

DataTransformerDecoderJpegLS::DataTransformerDecoderJpegLS(std::int32_t rowAlignment, Interlacing::Enum interlacing)
    : DataTransformerDecoder(true, rowAlignment, interlacing) {}

DataTransformerDecoderJpegLS::~DataTransformerDecoderJpegLS() = default;

bool DataTransformerDecoderJpegLS::DecodeFrame(const FrameContainerDataType::Frame& frame, PointerDataType& out,
                                               std::int32_t rowPitch) const {
    // No codec setup is needed and the page stays 0; on failure the template leaves the output
    // empty.
    return DataTransformerDecoderTemplate<NxDecoderJpegLS>::DecodeStream(frame, out, rowPitch, GetInterlacing());
}

} // namespace DataTransformerModule
} // namespace DataModule
} // namespace Orvane
