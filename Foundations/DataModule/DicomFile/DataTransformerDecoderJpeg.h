#pragma once

#include "DicomFile/DataTransformerDecoder.h"
#include "Jpeg/NxDecoderJpegBuild.h"

namespace Orvane {
namespace DataModule {
namespace DataTransformerModule {

// The decoder of the JPEG syntaxes (baseline, extended, lossless): the frame's stream is looked at
// first. JPEG-LS and JPEG 2000 streams go to their own codecs; a JPEG stream to the codec of the
// precision its frame header states, whatever the bits stored say (files carry 12 bits stored in
// 16-bit lossless streams, and the reverse), its samples fitted to the frame's width. Bits stored
// above 16 are refused.
//
// The colours of a baseline stream of three components: its JFIF or Adobe marker says what they are;
// without one, the pixel module's photometric interpretation does (RGB, or one of the YBR ones),
// except that subsampled chroma is always YCbCr. A frame decoded on its own, without its module,
// follows the stream's component ids as the JPEG library reads them.
class DataTransformerDecoderJpeg : public DataTransformerDecoder {
public:
    DataTransformerDecoderJpeg(std::int32_t rowAlignment, Interlacing::Enum interlacing);
    ~DataTransformerDecoderJpeg() override;

    bool DecodeFrame(const FrameContainerDataType::Frame& frame, PointerDataType& out,
                     std::int32_t rowPitch) const override;

protected:
    bool DecodeFrameOf(const ImagePixelDataType& pixels, const FrameContainerDataType::Frame& frame,
                       PointerDataType& out, std::int32_t rowPitch) const override;

private:
    bool DecodeFrameAs(const FrameContainerDataType::Frame& frame, PointerDataType& out,
                       std::int32_t rowPitch, NxDecoderJpegBuild::UnmarkedColour colour) const;
};

} // namespace DataTransformerModule
} // namespace DataModule
} // namespace Orvane
