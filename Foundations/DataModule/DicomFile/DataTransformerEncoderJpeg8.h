#pragma once

#include "DicomFile/DataTransformerEncoderTemplate.h"
#include "Jpeg/NxEncoderJpeg8.h"

namespace Orvane {
namespace DataModule {
namespace DataTransformerModule {

// The 8-bit JPEG encoder fed with frames of at most 8 significant bits: it codes 8 bits in 8, and
// samples stored in 16-bit words give their low byte. Samples of fewer significant bits keep their
// values (not scaled up to 8 bits), so that a lossless stream gives back what was stored.
class DataTransformerEncoderJpeg8 : public DataTransformerEncoderJpegTemplate<NxEncoderJpeg8> {
public:
    explicit DataTransformerEncoderJpeg8(const FrameContainerDataType::Frame& frame);

    bool GetRow(int row, void* buffer, int size) override;

private:
    unsigned m_SampleBytes;
};

} // namespace DataTransformerModule
} // namespace DataModule
} // namespace Orvane
