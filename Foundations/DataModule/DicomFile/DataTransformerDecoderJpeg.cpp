/*
 * Decodes a frame of a JPEG transfer syntax with the codec its bytes call for. DecodeFrame and
 * DecodeFrameOf both end in DecodeFrameAs and differ only in the colour hint they pass. That
 * method probes for JPEG-LS, then for JPEG 2000, and otherwise parses the JPEG header for its
 * precision. The chosen codec then runs inside DataTransformerDecoderTemplate, which checks the
 * size and writes the rows.
 */
#include "DicomFile/DataTransformerDecoderJpeg.h"

#include <cstring>

#include "DataTypes/ImagePixelDataType.h"
#include "DicomFile/DataTransformerDecoderTemplate.h"
#include "Jpeg/NxDecoderJpeg12.h"
#include "Jpeg/NxDecoderJpeg16.h"
#include "Jpeg/NxDecoderJpeg8.h"
#include "Jpeg/NxJpegStream.h"
#include "Jpeg2000/NxDecoderJpeg2000.h"
#include "JpegLs/NxDecoderJpegLS.h"

namespace Orvane {
namespace DataModule {
namespace DataTransformerModule {

namespace {

// Anything shorter is refused before probing; this is also the length of the longer JPEG 2000
// prefix compared below.
constexpr std::size_t ShortestFrame = 8;

bool StartsWith(const std::uint8_t* data, std::size_t length, const std::uint8_t* prefix, std::size_t size) {
    // The length test comes first so that memcmp never reads past a short stream.
    return length >= size && std::memcmp(data, prefix, size) == 0;
}

// True for either form a JPEG 2000 frame may take, a bare codestream or a JP2 file, judged by the
// opening bytes alone.
bool IsJpeg2000Stream(const std::uint8_t* data, std::size_t length) {
    static const std::uint8_t codestream[] = {0xFF, 0x4F, 0xFF, 0x51};
    static const std::uint8_t signatureBox[] = {0x00, 0x00, 0x00, 0x0C, 0x6A, 0x50, 0x20, 0x20};
    return StartsWith(data, length, codestream, sizeof codestream) ||
           StartsWith(data, length, signatureBox, sizeof signatureBox);
}

// Whether the first frame header after the start of image is a JPEG-LS one (SOF55), also behind
// application or preset segments.
bool IsJpegLsStream(const std::uint8_t* data, std::size_t length) {
    if (length < 4 || data[0] != 0xFF || data[1] != 0xD8) {
        return false;
    }
    std::size_t position = 2;
    // Four bytes must remain, two for the marker and two for the segment length read at the bottom
    // of the loop.
    while (position + 4 <= length && data[position] == 0xFF) {
        const unsigned marker = data[position + 1];
        if (marker == 0xF7) {
            return true;
        }
        // C4, C8 and CC lie in the range of the frame headers but are none, so the walk steps over
        // them like any other segment.
        const bool frameHeader = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frameHeader || marker == 0xDA) {
            return false;
        }
        // The length counts its own two bytes but not the marker's: a segment at 2 with length
        // bytes 00 10 puts the next marker at 2 + 2 + 16 = 20. The position grows by at least 2,
        // so the loop ends.
        position += 2 + ((std::size_t(data[position + 2]) << 8) | data[position + 3]);
    }
    return false;
}

// What the pixel module says the colours of an unmarked stream are.
NxDecoderJpegBuild::UnmarkedColour UnmarkedColourOf(const ImagePixelDataType& pixels) {
    using Colour = NxDecoderJpegBuild::UnmarkedColour;
    const auto& photometric = pixels.m_PhotometricInterpretation;
    if (photometric.IsNull()) {
        return Colour::ByStream;
    }
    switch (photometric.GetValue()) {
    case PhotometricInterpretation::RGB:
        return Colour::Rgb;
    case PhotometricInterpretation::YBRFull:
    case PhotometricInterpretation::YBRFull422:
    case PhotometricInterpretation::YBRPartial422:
    case PhotometricInterpretation::YBRPartial420:
        return Colour::YCbCr;
    default:
        return Colour::ByStream;
    }
}

} // namespace

DataTransformerDecoderJpeg::DataTransformerDecoderJpeg(std::int32_t rowAlignment, Interlacing::Enum interlacing)
    : DataTransformerDecoder(true, rowAlignment, interlacing) {}

DataTransformerDecoderJpeg::~DataTransformerDecoderJpeg() = default;

bool DataTransformerDecoderJpeg::DecodeFrame(const FrameContainerDataType::Frame& frame, PointerDataType& out,
                                             std::int32_t rowPitch) const {
    return DecodeFrameAs(frame, out, rowPitch, NxDecoderJpegBuild::UnmarkedColour::ByStream);
}

bool DataTransformerDecoderJpeg::DecodeFrameOf(const ImagePixelDataType& pixels,
                                               const FrameContainerDataType::Frame& frame,
                                               PointerDataType& out, std::int32_t rowPitch) const {
    return DecodeFrameAs(frame, out, rowPitch, UnmarkedColourOf(pixels));
}

bool DataTransformerDecoderJpeg::DecodeFrameAs(const FrameContainerDataType::Frame& frame,
                                               PointerDataType& out, std::int32_t rowPitch,
                                               NxDecoderJpegBuild::UnmarkedColour colour) const {
    // Emptied first, so that a refusal before any codec runs leaves no earlier frame in the
    // output.
    out.Reset();
    const std::uint8_t* data = nullptr;
    std::size_t length = 0;
    const NumberDataType<unsigned int>& bitsStored = frame.GetBitsStored();
    if (!EncapsulatedBytes(frame, data, length) || length < ShortestFrame ||
        (!bitsStored.IsNull() && bitsStored.GetValue() > 16)) {
        return false;
    }
    const Interlacing::Enum interlacing = GetInterlacing();
    // JPEG-LS opens with the same start of image as plain JPEG, so it must be picked out before
    // the JPEG header is parsed.
    if (IsJpegLsStream(data, length)) {
        return DataTransformerDecoderTemplate<NxDecoderJpegLS>::DecodeStream(frame, out, rowPitch, interlacing);
    }
    if (IsJpeg2000Stream(data, length)) {
        return DataTransformerDecoderTemplate<NxDecoderJpeg2000>::DecodeStream(frame, out, rowPitch, interlacing);
    }
    // The codec of the stream's own precision; the samples are fitted to the frame afterwards.
    NxJpegStreamInfo info;
    if (!NxJpegParseHeader(data, length, info)) {
        return false;
    }
    // Each limit takes what the one before left: precision 8 goes here, 10 or 12 to the 12-bit
    // codec, 16 to the last. Only this codec is given the colour hint, set before the stream is
    // opened.
    if (info.precision <= 8) {
        return DataTransformerDecoderTemplate<NxDecoderJpeg8>::DecodeStream(
            frame, out, rowPitch, interlacing, 0,
            [colour](NxDecoderJpeg8& codec) { codec.SetUnmarkedColour(colour); });
    }
    if (info.precision <= 12) {
        return DataTransformerDecoderTemplate<NxDecoderJpeg12>::DecodeStream(frame, out, rowPitch, interlacing);
    }
    if (info.precision <= 16) {
        return DataTransformerDecoderTemplate<NxDecoderJpeg16>::DecodeStream(frame, out, rowPitch, interlacing);
    }
    return false;
}

} // namespace DataTransformerModule
} // namespace DataModule
} // namespace Orvane
