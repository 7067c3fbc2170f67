#include "DicomFile/DataTransformerDecoderJpeg2000.h"

#include "DicomFile/DataTransformerDecoderTemplate.h"
#include "Jpeg2000/NxDecoderJpeg2000.h"

#include <algorithm>
#include <cstring>

namespace Orvane {
namespace DataModule {
namespace DataTransformerModule {

namespace {

// A lossy stream coded at more bits than the frame stores decodes near the ends of the range to values
// past the range of the bits stored. Each such sample becomes the nearest value of that range, so that
// no reader, keeping the bits stored of a sample only, takes a bright sample for a dark one.
void ClampToBitsStored(const FrameContainerDataType::Frame& frame, int streamBits, PointerDataType& out) {
    const unsigned stored = frame.GetBitsStored().IsNull() ? 16u : frame.GetBitsStored().GetValue();
    if (frame.GetBitsAllocated().GetValue() != 16 || stored < 2 || stored >= 16 ||
        streamBits <= int(stored)) {
        return;
    }
    const bool isSigned = !frame.GetSigned().IsNull() && frame.GetSigned().GetValue();
    const int lowest = isSigned ? -(1 << (stored - 1)) : 0;
    const int highest = lowest + (1 << stored) - 1;
    auto* bytes = static_cast<std::uint8_t*>(out.GetWritableData());
    const std::int64_t size = bytes != nullptr ? out.GetSize() : 0;
    for (std::int64_t at = 0; at + 2 <= size; at += 2) {
        std::uint16_t word;
        std::memcpy(&word, bytes + at, 2);
        const int value = isSigned ? int(std::int16_t(word)) : int(word);
        if (value < lowest || value > highest) {
            word = std::uint16_t(std::clamp(value, lowest, highest));
            std::memcpy(bytes + at, &word, 2);
        }
    }
}

} // namespace

DataTransformerDecoderJpeg2000::DataTransformerDecoderJpeg2000(std::int32_t rowAlignment,
                                                               Interlacing::Enum interlacing,
                                                               bool losslessOnly)
    : DataTransformerDecoder(true, rowAlignment, interlacing), m_LosslessOnly(losslessOnly) {}

DataTransformerDecoderJpeg2000::~DataTransformerDecoderJpeg2000() = default;

bool DataTransformerDecoderJpeg2000::DecodeFrame(const FrameContainerDataType::Frame& frame, PointerDataType& out,
                                               std::int32_t rowPitch) const {
    return DataTransformerDecoderTemplate<NxDecoderJpeg2000>::DecodeStream(
        frame, out, rowPitch, GetInterlacing(), 0, [](NxDecoderJpeg2000&) {},
        [&](const NxDecoderJpeg2000& stream) {
            // A lossless stream gives back the words as they were coded, the bits above the high bit
            // among them, which every reader passes over as it passes over those of a native frame.
            if (!m_LosslessOnly)
                ClampToBitsStored(frame, stream.bits, out);
        });
}

} // namespace DataTransformerModule
} // namespace DataModule
} // namespace Orvane
