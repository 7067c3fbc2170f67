// The fuzz entry of the compressed frames of Pixel Data: RLE frames and the streams the JPEG syntaxes'
// decoder looks into before it picks a codec. Built as a libFuzzer target where the compiler supports
// -fsanitize=fuzzer, else as a program that replays the files named on its command line.
//
// Input: byte 0 picks the decoder and the frame's layout, bytes 1 and 2 the rows and columns, the
// rest is the frame's data.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "DataTypes/ImagePixelDataType.h"
#include "DicomFile/DataTransformerDecoderJpeg.h"
#include "DicomFile/DataTransformerDecoderRLE.h"

namespace {

using namespace Orvane::DataModule;
using namespace Orvane::DataModule::DataTransformerModule;

// bit 0: the JPEG syntaxes' decoder instead of the RLE one; bit 1: three samples (YBR_FULL, so the
// RLE output is converted); bit 2: 16-bit samples; bits 3 and 4: the interlacing asked for; bit 5:
// rows bottom-up; bit 6: rows padded to 8 bytes.
void DecodeFrame(const uint8_t* data, size_t size) {
    if (size < 3)
        return;
    const uint8_t layout = data[0];
    const unsigned samples = (layout & 0x02) != 0 ? 3 : 1;
    const unsigned bits = (layout & 0x04) != 0 ? 16 : 8;
    const auto interlacing = static_cast<Interlacing::Enum>(((layout >> 3) & 0x03) % 3);
    const std::int32_t alignment = ((layout & 0x40) != 0 ? 8 : 1) * ((layout & 0x20) != 0 ? -1 : 1);
    const unsigned rows = data[1] % 64 + 1;
    const unsigned columns = data[2] % 64 + 1;

    ImagePixelDataType pixels;
    pixels.m_SamplesPerPixel.SetValue(int(samples));
    pixels.m_PhotometricInterpretation.SetValue(samples == 3 ? PhotometricInterpretation::YBRFull
                                                             : PhotometricInterpretation::Monochrome2);
    FrameContainerDataType& frames = pixels.m_Frames;
    frames.m_Rows.SetValue(rows);
    frames.m_Columns.SetValue(columns);
    frames.m_RowPitch.SetValue(int(columns * samples * bits / 8));
    frames.m_BitsAllocated.SetValue(bits);
    frames.m_BitsStored.SetValue(bits);
    frames.m_SamplesPerPixel.SetValue(samples);
    frames.m_Interlacing.SetValue(Interlacing::Interlaced);
    frames.m_Encapsulated.SetValue(true);
    FrameContainerDataType::Frame* frame = frames.AddFrame(0);
    const size_t length = size - 3;
    auto* block = new uint8_t[length + 4]();
    std::copy(data + 3, data + size, block);
    frame->SetPlane(block, static_cast<std::int32_t>(length), 0, true);
    if ((layout & 0x01) != 0)
        DataTransformerDecoderJpeg(alignment, interlacing).Decode(pixels);
    else
        DataTransformerDecoderRLE(alignment, interlacing).Decode(pixels);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    DecodeFrame(data, size);
    return 0;
}
