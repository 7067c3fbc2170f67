#include "DicomFile/DataTransformerDecoderJpeg2000.h"

#include "DicomFile/DataTransformerDecoderTemplate.h"
#include "Jpeg2000/NxDecoderJpeg2000.h"

namespace Orvane {
namespace DataModule {
namespace DataTransformerModule {

DataTransformerDecoderJpeg2000::DataTransformerDecoderJpeg2000(std::int32_t rowAlignment, Interlacing::Enum interlacing)
    : DataTransformerDecoder(true, rowAlignment, interlacing) {}

DataTransformerDecoderJpeg2000::~DataTransformerDecoderJpeg2000() = default;

bool DataTransformerDecoderJpeg2000::DecodeFrame(const FrameContainerDataType::Frame& frame, PointerDataType& out,
                                               std::int32_t rowPitch) const {
    return DataTransformerDecoderTemplate<NxDecoderJpeg2000>::DecodeStream(frame, out, rowPitch, GetInterlacing());
}

} // namespace DataTransformerModule
} // namespace DataModule
} // namespace Orvane
