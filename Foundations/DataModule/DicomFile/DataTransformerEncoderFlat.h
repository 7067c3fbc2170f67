#pragma once

#include "DicomFile/DataTransformerEncoder.h"

namespace Orvane {
namespace DataModule {
namespace DataTransformerModule {

// The encoder of native pixel data: a frame of any row pitch, row order and layout becomes the
// packed, top-down rows one native frame of Pixel Data holds, colour pixels either interleaved in
// R, G, B order or plane after plane. It also flattens every frame for the codec-backed encoders.
class DataTransformerEncoderFlat : public DataTransformerEncoder {
public:
    // Interleaved output exactly when `planarConfiguration` is 0 (colour by pixel).
    DataTransformerEncoderFlat(TransferSyntax::Enum syntax, int planarConfiguration);
    // Labelled explicit VR little endian, for the codec-backed encoders.
    explicit DataTransformerEncoderFlat(int planarConfiguration);
    ~DataTransformerEncoderFlat() override;

    bool EncodeFrame(const FrameContainerDataType::Frame& frame, PointerDataType& out) const override;
    using DataTransformerEncoder::EncodeFrame;

    bool IsInterleaved() const { return m_Interleaved; }

private:
    const bool m_Interleaved;
};

} // namespace DataTransformerModule
} // namespace DataModule
} // namespace Orvane
