/*
 * Decodes frames held as pages of a TIFF file by running the TIFF codec inside the shared
 * template, and passes whole rows on to DecodeRowPixels.
 */
#include "DicomFile/DataTransformerDecoderTiff.h"

#include "DicomFile/DataTransformerDecoderTemplate.h"
#include "Tiff/NxDecoderTiff.h"

namespace Orvane {
namespace DataModule {
namespace DataTransformerModule {

DataTransformerDecoderTiff::DataTransformerDecoderTiff(std::int32_t rowAlignment, Interlacing::Enum interlacing)
    : DataTransformerDecoder(false, rowAlignment, interlacing) {}

DataTransformerDecoderTiff::~DataTransformerDecoderTiff() = default;

bool DataTransformerDecoderTiff::DecodeFrame(const FrameContainerDataType::Frame& frame, PointerDataType& out,
                                             std::int32_t rowPitch) const {
    // The frame number is set as the codec's page before the stream is opened, so frame 3 comes
    // from page 3.
    return DataTransformerDecoderTemplate<NxDecoderTiff>::DecodeStream(frame, out, rowPitch, GetInterlacing(),
                                                                       static_cast<int>(frame.GetNumber()));
}

bool DataTransformerDecoderTiff::DecodeRow(DataRow& row) const {
    return DecodeRowPixels(row, false, true);
}

} // namespace DataTransformerModule
} // namespace DataModule
} // namespace Orvane
