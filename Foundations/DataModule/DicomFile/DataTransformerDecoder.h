#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "DataTypes/FrameContainerDataType.h"
#include "DataTypes/Interlacing.h"
#include "DataTypes/TransferSyntax.h"
#include "DicomFile/DataTransformer.h"

namespace Orvane {
namespace DataModule {
class DataRow;
class ImagePixelDataType;
class PointerDataType;
namespace DataTransformerModule {

// Turns the frames of a pixel module, as they were read from a file, into plain sample buffers laid
// out the way the caller asked: every row padded to a multiple of the row alignment's magnitude
// (rows stored bottom-up, with a negative row pitch, when the alignment is negative) and the
// samples of a colour pixel planar (one plane per sample) or interleaved in stored or reversed
// order. Decoding replaces each frame's planes in place; afterwards the container's row pitch and
// interlacing describe the new layout.
//
// Decoders hold nothing but their two settings: one object may decode any number of frames, on any
// number of threads at once.
class DataTransformerDecoder : public DataTransformer {
public:
    DataTransformerDecoder(bool jpegFamily, std::int32_t rowAlignment, Interlacing::Enum interlacing);
    ~DataTransformerDecoder() override;

    // The decoder of a transfer syntax; null for a syntax without one, and for settings that cannot
    // be honoured (an alignment that is not a power of two in magnitude, an unknown interlacing).
    static std::unique_ptr<DataTransformerDecoder> Create(const TransferSyntax::Enum& syntax,
                                                          const std::int32_t& rowAlignment,
                                                          const Interlacing::Enum& interlacing);
    static bool CanDecode(const TransferSyntax::Enum& syntax);
    // Create for the transfer syntax an instance row was read with; null without one.
    static std::unique_ptr<DataTransformerDecoder> CreateForRow(const DataRow& row,
                                                                const std::int32_t& rowAlignment,
                                                                const Interlacing::Enum& interlacing);

    // Every complete frame of the pixel module, in place; missing and incomplete frames are passed
    // over. Several frames are decoded in parallel. A failed frame fails the whole (frames decoded
    // already keep their new planes, and the container's pitch and interlacing stay as they were).
    virtual bool Decode(ImagePixelDataType& pixels) const;
    // One frame into a new buffer in `out` whose rows lie `rowPitch` bytes apart (negative:
    // bottom-up), planes of several samples one after the other when the output is planar.
    virtual bool DecodeFrame(const FrameContainerDataType::Frame& frame, PointerDataType& out,
                             std::int32_t rowPitch) const = 0;
    // The pixel modules a row carries: an image's own and its icon, a raw-data row's icon. An icon
    // not stored encapsulated goes through the native decoder with this one's settings.
    virtual bool DecodeRow(DataRow& row) const;

    std::int32_t GetRowAlignment() const { return m_RowAlignment; }
    Interlacing::Enum GetInterlacing() const { return m_Interlacing; }
    // The row pitch of this decoder's output for the container's frames; false when it does not fit.
    bool ComputeRowPitch(const FrameContainerDataType& frames, std::int32_t& rowPitch) const;

    // YBR_FULL into RGB, in place, on one decoded planar frame of three 8-bit samples; nothing for
    // any other pixel module.
    static void ConvertYbrFullToRgb(const ImagePixelDataType& pixels, std::uint8_t* frame,
                                    std::int32_t rowPitch);

    // The compressed bytes of a frame: plane 0, with the planes stored right behind it when the frame
    // was split on reading. False for a frame without them.
    static bool EncapsulatedBytes(const FrameContainerDataType::Frame& frame, const std::uint8_t*& data,
                                  std::size_t& length);
    // Why the compressed frames of a pixel module do not decode into it, where one tells another size
    // than the module's (the frame header of a JPEG or JPEG-LS stream, the SIZ of a JPEG 2000 one):
    // "its frame 1 is an image of 512 x 512 pixels, where its header gives 2048 columns x 2048 rows",
    // frames told from 1. Empty when each tells the module's size, or none.
    static std::string DescribeOtherSize(const ImagePixelDataType& pixels);

protected:
    // One frame of the pixel module for the shared decoding: DecodeFrame, unless a decoder reads
    // more of the module than the frame tells (the JPEG decoder the photometric interpretation).
    virtual bool DecodeFrameOf(const ImagePixelDataType& pixels, const FrameContainerDataType::Frame& frame,
                               PointerDataType& out, std::int32_t rowPitch) const;

    // Whether a frame's stored bytes are already what DecodeFrame would make of them at `rowPitch`,
    // so that a frame read into a caller's memory stays there as it is; none are, unless a decoder
    // says so.
    virtual bool LiesDecoded(const FrameContainerDataType::Frame& frame, std::int32_t rowPitch) const;

    // The shared decoding of an image's own pixels, then its icon, or a raw-data row's icon; the
    // icon through this decoder when it is encapsulated or when `iconsToo` says so, else through a
    // native one. `ownOnly` leaves the icons alone.
    bool DecodeRowPixels(DataRow& row, bool iconsToo, bool ownOnly) const;

private:
    // A frame whose stored bytes were read into the caller's memory of this thread and that is not
    // decoded in place: its bytes are moved into a block of its own, which its planes then show, and
    // the memory is free for the decoded frame. False when the memory for them is not there.
    static bool MoveOutOfTarget(FrameContainerDataType::Frame& frame);
    // A decoded frame's buffer as the frame's planes.
    bool PlaceFrame(const ImagePixelDataType& pixels, FrameContainerDataType::Frame& frame,
                    PointerDataType& decoded, std::int32_t rowPitch) const;

    const std::int32_t m_RowAlignment;
    const Interlacing::Enum m_Interlacing;
};

} // namespace DataTransformerModule
} // namespace DataModule
} // namespace Orvane
