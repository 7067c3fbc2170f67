/*
 * Feeds the 8-bit codec one byte per sample, narrowing rows whose samples are stored in wider
 * words.
 */
#include "DicomFile/DataTransformerEncoderJpeg8.h"

#include "DicomFile/SampleRows.h"

namespace Orvane {
namespace DataModule {
namespace DataTransformerModule {

DataTransformerEncoderJpeg8::DataTransformerEncoderJpeg8(const FrameContainerDataType::Frame& frame)
    : DataTransformerEncoderJpegTemplate<NxEncoderJpeg8>(frame),
      m_SampleBytes(frame.GetBitsAllocated().GetValue() <= 8 ? 1 : 2) {
    // The base constructor has copied the frame's own depths; both are replaced because GetRow
    // delivers single bytes.
    bits = 8;
    bitsAllocated = 8;
}

bool DataTransformerEncoderJpeg8::GetRow(int row, void* buffer, int size) {
    const std::uint8_t* line = FlattenedRow(row);
    const int samples = width * channels;
    // The two sizes differ for wide samples: 512 mono columns in 16-bit words need 1024 flattened
    // bytes but only 512 in the codec's buffer.
    if (line == nullptr || buffer == nullptr || size < samples || m_SampleBytes * samples > unsigned(FlattenedRowSize())) {
        return false;
    }
    SampleRows::Fit(m_SampleBytes, 1, line, buffer, samples);
    return true;
}

} // namespace DataTransformerModule
} // namespace DataModule
} // namespace Orvane
