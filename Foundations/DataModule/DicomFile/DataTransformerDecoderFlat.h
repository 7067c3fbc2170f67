#pragma once

#include "DicomFile/DataTransformerDecoder.h"

namespace Orvane {
namespace DataModule {
namespace DataTransformerModule {

// The decoder of native pixel data (the implicit and explicit little-endian and the explicit
// big-endian syntaxes): frames are plain sample rows, moved into the row pitch, row order and sample
// layout asked for. Samples keep their byte order: the element codec already turned the words of a
// big-endian file into machine order. Also decodes the icons that are not stored encapsulated for
// the other decoders.
class DataTransformerDecoderFlat : public DataTransformerDecoder {
public:
    DataTransformerDecoderFlat(std::int32_t rowAlignment, Interlacing::Enum interlacing);
    ~DataTransformerDecoderFlat() override;

    // Nothing to decode (no frames, or the frame geometry unknown) answers true and changes nothing.
    // Refused: interleaved output of anything but three samples, samples per pixel other than 1 or
    // 3, three samples that are not RGB, and samples that are not whole bytes.
    bool Decode(ImagePixelDataType& pixels) const override;
    bool DecodeFrame(const FrameContainerDataType::Frame& frame, PointerDataType& out,
                     std::int32_t rowPitch) const override;
    // Both pixel modules of an image, and a raw-data row's icon, through this decoder.
    bool DecodeRow(DataRow& row) const override;

    // The frame's samples, from the layout and row pitch its container describes (a missing or zero
    // pitch: packed rows; negative: stored bottom-up), into `destination` in the layout `to`: rows
    // `pitch` bytes apart (negative: written bottom-up), the planes of a planar frame of several
    // samples rows x |pitch| bytes apart. False when the frame's planes are missing or too short, or
    // the layouts cannot be converted.
    static bool MoveSamples(const FrameContainerDataType::Frame& frame, Interlacing::Enum to,
                            std::uint8_t* destination, std::int32_t pitch);

protected:
    // One sample per pixel in packed rows top down at the pitch asked for: the stored bytes are the
    // decoded frame.
    bool LiesDecoded(const FrameContainerDataType::Frame& frame, std::int32_t rowPitch) const override;
};

} // namespace DataTransformerModule
} // namespace DataModule
} // namespace Orvane
