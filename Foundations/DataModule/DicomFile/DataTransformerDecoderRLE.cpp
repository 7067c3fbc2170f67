/*
 * Turns an RLE frame into pixel rows in three stages. DecodeSegments unpacks the segments into a
 * zeroed scratch buffer of byte planes, DecodeFrame joins the high and low planes of 16-bit
 * samples into words, and SampleRows copies or interlaces the sample planes into the output. The
 * geometry is checked before anything is allocated, because all later sizes and offsets are
 * computed from it.
 */
#include "DicomFile/DataTransformerDecoderRLE.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "DataTypes/PointerDataType.h"
#include "DicomFile/SampleRows.h"

namespace Orvane {
namespace DataModule {
namespace DataTransformerModule {

namespace {

// Sixteen words of 4 bytes: the segment count, then 15 offsets.
constexpr std::size_t HeaderSize = 64;
constexpr std::uint32_t MaxSegments = 15;

// Header words are little-endian; building them byte by byte works for any alignment and machine
// order. Index 0 is the count and index i + 1 the offset of segment i.
std::uint32_t HeaderWord(const std::uint8_t* data, std::uint32_t index) {
    const std::uint8_t* word = data + 4 * index;
    return std::uint32_t(word[0]) | (std::uint32_t(word[1]) << 8) | (std::uint32_t(word[2]) << 16) |
           (std::uint32_t(word[3]) << 24);
}

// PackBits from `in` (at most `inLength` bytes, control bytes included) into `out` (at most `outLength`
// bytes). A run is written whole or not at all; the segment ends before a run that would read past
// its end or write past its part.
void UnpackSegment(const std::uint8_t* in, std::size_t inLength, std::uint8_t* out, std::size_t outLength) {
    std::size_t read = 0;
    std::size_t written = 0;
    while (written < outLength && read < inLength) {
        // Read as signed: 0 to 127 announces literal bytes, -127 to -1 a repeated byte, and -128
        // nothing.
        const auto control = static_cast<std::int8_t>(in[read]);
        if (control >= 0) {
            // A control of 2 copies the 3 bytes after it, and the read position moves on by 4.
            const std::size_t count = std::size_t(control) + 1;
            if (read + 1 + count > inLength || written + count > outLength) {
                return;
            }
            std::memcpy(out + written, in + read + 1, count);
            read += 1 + count;
            written += count;
        } else if (control != -128) {
            // A control byte of 0xFE is -2, so the next byte is written 1 + 2 = 3 times and two
            // input bytes are used up.
            const std::size_t count = std::size_t(1 - control);
            if (read + 2 > inLength || written + count > outLength) {
                return;
            }
            std::memset(out + written, in[read + 1], count);
            read += 2;
            written += count;
        } else {
            // A filler byte; it must still be consumed or the loop would never end.
            ++read;
        }
    }
}

} // namespace

DataTransformerDecoderRLE::DataTransformerDecoderRLE(std::int32_t rowAlignment, Interlacing::Enum interlacing)
    : DataTransformerDecoder(false, rowAlignment, interlacing) {}

DataTransformerDecoderRLE::~DataTransformerDecoderRLE() = default;

bool DataTransformerDecoderRLE::DecodeSegments(const std::uint8_t* data, std::size_t length, std::uint8_t* scratch,
                                               std::size_t size) {
    if (data == nullptr || length <= HeaderSize || scratch == nullptr || size == 0) {
        return false;
    }
    const std::uint32_t segments = HeaderWord(data, 0);
    // No segments counts as success with the scratch left untouched, which gives DecodeFrame an
    // all-zero picture.
    if (segments == 0) {
        return true;
    }
    // Only 15 offsets fit the header.
    if (segments > MaxSegments) {
        return false;
    }
    // A 100 by 100 frame of one 16-bit sample has 20000 bytes, so its two segments fill 10000
    // each.
    const std::size_t part = size / segments;
    for (std::uint32_t i = 0; i < segments; ++i) {
        const std::size_t at = i * part;
        // The part is 0 when there are more segments than bytes to fill; there is nothing to write
        // then.
        if (at >= size || part == 0) {
            return true;
        }
        const std::size_t start = HeaderWord(data, i + 1);
        if (start >= length) {
            return false;
        }
        // A segment runs to the start of the next one; the last, or one followed by a zero offset,
        // runs to the end of the data.
        std::size_t end = length;
        if (i + 1 < segments) {
            const std::size_t next = HeaderWord(data, i + 2);
            if (next != 0) {
                end = next;
            }
        }
        // A segment never reads past the frame's data, whatever its end offset says.
        end = std::min(end, length);
        // An end at or before the start leaves this part as it was, and the later segments are
        // still unpacked.
        if (end > start) {
            UnpackSegment(data + start, end - start, scratch + at, part);
        }
    }
    return true;
}

bool DataTransformerDecoderRLE::DecodeFrame(const FrameContainerDataType::Frame& frame, PointerDataType& out,
                                            std::int32_t rowPitch) const {
    out.Reset();
    const std::int64_t columns = frame.GetColumns().GetValue();
    const std::int64_t rows = frame.GetRows().GetValue();
    const std::uint32_t samples = frame.GetSamplesPerPixel().GetValue();
    const std::uint32_t allocated = frame.GetBitsAllocated().GetValue();
    if ((allocated != 8 && allocated != 16) || (samples != 1 && samples != 3) || columns <= 0 || rows <= 0) {
        return false;
    }
    const unsigned bytes = allocated / 8;
    // With a single sample there is nothing to interleave, so such frames take the plane copy
    // whatever the interlacing.
    const bool planar = GetInterlacing() == Interlacing::Planar || samples == 1;
    // The size of the pitch is the distance between rows; its sign only says whether they run top
    // down or bottom up.
    const std::int64_t step = std::llabs(static_cast<std::int64_t>(rowPitch));
    const std::int64_t rowBytes = columns * bytes * (planar ? 1 : samples);
    if (rowBytes > step) {
        return false;
    }
    // Byte planes, then (for wider samples) sample planes in machine order.
    const std::int64_t planeSamples = columns * rows;
    const std::int64_t scratchSize = planeSamples * samples * bytes;
    // This bound also keeps the width, height and packed pitch within int when they are cast
    // below.
    if (scratchSize > INT32_MAX) {
        return false;
    }
    std::vector<std::uint8_t> scratch;
    std::vector<std::uint8_t> wide;
    const std::uint8_t* data = nullptr;
    std::size_t length = 0;
    try {
        // The zero fill is what truncated or skipped segments leave visible.
        scratch.assign(std::size_t(scratchSize), 0);
        if (!EncapsulatedBytes(frame, data, length) || !DecodeSegments(data, length, scratch.data(), scratch.size())) {
            return false;
        }
        if (bytes == 2) {
            wide.resize(scratch.size());
            for (std::uint32_t k = 0; k < samples; ++k) {
                // Sample k owns byte planes 2k and 2k + 1, high byte first: sample 1 of a colour
                // frame uses planes 2 and 3, and bytes 0x12 and 0x34 become 0x1234.
                const std::uint8_t* high = scratch.data() + std::size_t(2 * k) * std::size_t(planeSamples);
                const std::uint8_t* low = high + planeSamples;
                auto* target = reinterpret_cast<std::uint16_t*>(wide.data()) + std::size_t(k) * std::size_t(planeSamples);
                for (std::int64_t i = 0; i < planeSamples; ++i) {
                    target[i] = std::uint16_t((std::uint16_t(high[i]) << 8) | low[i]);
                }
            }
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    const std::uint8_t* packed = bytes == 2 ? wide.data() : scratch.data();
    const std::int64_t planeCount = GetInterlacing() == Interlacing::Planar ? samples : 1;
    std::uint8_t* buffer = NewBuffer(rows * step * planeCount, out, rowBytes < step);
    if (buffer == nullptr) {
        return false;
    }
    const std::int64_t packedPlane = planeSamples * bytes;
    const int width = static_cast<int>(columns);
    const int height = static_cast<int>(rows);
    const int packedPitch = static_cast<int>(columns * bytes);
    // Bottom-up rows start at the last row of each plane.
    const auto planeStart = [&](std::int64_t plane) {
        // With 4 rows and a pitch of -512, plane 0 starts at 3 * 512 = 1536 and each following row
        // lies 512 bytes lower.
        return buffer + plane * rows * step + (rowPitch < 0 ? (rows - 1) * step : 0);
    };
    if (planar) {
        for (std::uint32_t k = 0; k < samples; ++k) {
            SampleRows::Copy(1, packed + k * packedPlane, planeStart(GetInterlacing() == Interlacing::Planar ? k : 0),
                             packedPitch, height, packedPitch, rowPitch);
        }
    } else {
        // Reversed order is had by swapping the first and third source planes; the middle one
        // stays.
        const bool reversed = GetInterlacing() == Interlacing::InterlacedReversed;
        SampleRows::Interlace(bytes, packed + (reversed ? 2 : 0) * packedPlane, packed + packedPlane,
                              packed + (reversed ? 0 : 2) * packedPlane, planeStart(0), width, height, packedPitch,
                              rowPitch);
    }
    return true;
}

} // namespace DataTransformerModule
} // namespace DataModule
} // namespace Orvane
