#pragma once

#include <cstdint>

// The sample order of a row reversed, for the mirroring of planes left to right. The copy reads `count`
// samples from `src` and writes them last first into `dst` (the two must not overlap); the in-place form
// reverses the row where it lies. 8- and 16-bit samples, sixteen bytes at a time.
namespace PixelKernels {

template <class T> void ReverseRow(const T* src, T* dst, int32_t count);
template <class T> void ReverseRowInPlace(T* row, int32_t count);

// A plane mirrored left to right and/or top to bottom into another (out of place), or where it lies
// when src is dst (the pitches are then the same). Neither flip copies the rows.
template <class T>
void MirrorPlane(const T* src, T* dst, int32_t width, int32_t height, bool flipX, bool flipY, int32_t srcPitch,
                 int32_t dstPitch);

} // namespace PixelKernels
