#pragma once

#include <cstdint>

#include "Image/NxInterlacers.h"
#include "Image/NxRowCopiers.h"

namespace Orvane {
namespace DataModule {
namespace DataTransformerModule {

// The row movers of the pixel-data transformers, over the image library's copiers and interlacers,
// for samples of one byte (sampleBytes 1) or two (anything else). Counts are in samples or pixels,
// pitches in bytes; a negative pitch walks the rows upward. Three-sample pixels are the only
// interleaved ones.
namespace SampleRows {

// `samples` samples of every row.
inline void Copy(unsigned sampleBytes, const void* source, void* destination, int samples, int rows,
                 int sourcePitch, int destinationPitch) {
    if (sampleBytes == 1)
        SimpleCopierTemplate<std::uint8_t>().Copy(static_cast<const std::uint8_t*>(source),
                                                  static_cast<std::uint8_t*>(destination), samples, rows,
                                                  sourcePitch, destinationPitch);
    else
        SimpleCopierTemplate<std::uint16_t>().Copy(static_cast<const std::uint16_t*>(source),
                                                   static_cast<std::uint16_t*>(destination), samples, rows,
                                                   sourcePitch, destinationPitch);
}

// Interleaved pixels into three planes that share one pitch.
inline void Deinterlace(unsigned sampleBytes, const void* source, void* plane0, void* plane1, void* plane2,
                        int pixels, int rows, int sourcePitch, int planePitch) {
    if (sampleBytes == 1)
        SimpleDeinterlacerTemplate<std::uint8_t>().Deinterlace(
            static_cast<const std::uint8_t*>(source), static_cast<std::uint8_t*>(plane0),
            static_cast<std::uint8_t*>(plane1), static_cast<std::uint8_t*>(plane2), pixels, rows, sourcePitch,
            planePitch);
    else
        SimpleDeinterlacerTemplate<std::uint16_t>().Deinterlace(
            static_cast<const std::uint16_t*>(source), static_cast<std::uint16_t*>(plane0),
            static_cast<std::uint16_t*>(plane1), static_cast<std::uint16_t*>(plane2), pixels, rows,
            sourcePitch, planePitch);
}

// Interleaved pixels copied with their first and third samples exchanged.
inline void Reinterlace(unsigned sampleBytes, const void* source, void* destination, int pixels, int rows,
                        int sourcePitch, int destinationPitch) {
    if (sampleBytes == 1)
        SimpleReinterlacerTemplate<std::uint8_t>().Reinterlace(static_cast<const std::uint8_t*>(source),
                                                               static_cast<std::uint8_t*>(destination), pixels,
                                                               rows, sourcePitch, destinationPitch);
    else
        SimpleReinterlacerTemplate<std::uint16_t>().Reinterlace(static_cast<const std::uint16_t*>(source),
                                                                static_cast<std::uint16_t*>(destination),
                                                                pixels, rows, sourcePitch, destinationPitch);
}

// Three planes that share one pitch into interleaved pixels.
inline void Interlace(unsigned sampleBytes, const void* plane0, const void* plane1, const void* plane2,
                      void* destination, int pixels, int rows, int planePitch, int destinationPitch) {
    if (sampleBytes == 1)
        SimpleInterlacerTemplate<std::uint8_t>().Interlace(
            static_cast<const std::uint8_t*>(plane0), static_cast<const std::uint8_t*>(plane1),
            static_cast<const std::uint8_t*>(plane2), static_cast<std::uint8_t*>(destination), pixels, rows,
            planePitch, destinationPitch);
    else
        SimpleInterlacerTemplate<std::uint16_t>().Interlace(
            static_cast<const std::uint16_t*>(plane0), static_cast<const std::uint16_t*>(plane1),
            static_cast<const std::uint16_t*>(plane2), static_cast<std::uint16_t*>(destination), pixels, rows,
            planePitch, destinationPitch);
}

// Samples of another width, cast: widened with zeros, or cut to their low byte.
inline void Fit(unsigned sourceBytes, unsigned destinationBytes, const void* source, void* destination,
                int samples) {
    if (sourceBytes == destinationBytes)
        Copy(sourceBytes, source, destination, samples, 1, 0, 0);
    else if (sourceBytes == 1)
        CopierHelperTemplate<std::uint8_t, std::uint16_t>().Copy(static_cast<const std::uint8_t*>(source),
                                                                  static_cast<std::uint16_t*>(destination),
                                                                  samples, 1, 0, 0);
    else
        CopierHelperTemplate<std::uint16_t, std::uint8_t>().Copy(static_cast<const std::uint16_t*>(source),
                                                                  static_cast<std::uint8_t*>(destination),
                                                                  samples, 1, 0, 0);
}

// The start of row `row` of a plane whose rows are `pitch` bytes apart.
inline std::uint8_t* RowAt(void* start, std::int64_t row, std::int64_t pitch) {
    return static_cast<std::uint8_t*>(start) + row * pitch;
}
inline const std::uint8_t* RowAt(const void* start, std::int64_t row, std::int64_t pitch) {
    return static_cast<const std::uint8_t*>(start) + row * pitch;
}

} // namespace SampleRows

} // namespace DataTransformerModule
} // namespace DataModule
} // namespace Orvane
