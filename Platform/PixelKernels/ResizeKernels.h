#pragma once

#include <cstdint>

// Resizing of one-channel 8- and 16-bit planes in fixed point, so that every result is exactly
// reproducible: nearest neighbour and linear map the first and last samples onto each other, the
// cubic (Catmull-Rom) spreads the source over the destination. Pitches are in bytes; source and
// destination extents are at least 1 and the source below the kernel's limit.
namespace PixelKernels {

// Positions hold 16 (nearest), 14 (linear) and 13 (cubic) fraction bits in 32-bit integers; source
// extents from these on would overflow them.
constexpr int32_t ResizeNearestLimit = 65536;
constexpr int32_t ResizeLinearLimit = 262144;
constexpr int32_t ResizeCubicLimit = 262144;

template <class T>
void ResizeNearest(const T* src, T* dst, int32_t sw, int32_t sh, int32_t dw, int32_t dh, int32_t srcPitch,
                   int32_t dstPitch);
template <class T>
void ResizeLinear(const T* src, T* dst, int32_t sw, int32_t sh, int32_t dw, int32_t dh, int32_t srcPitch,
                  int32_t dstPitch);
// Results are saturated to [low, high].
template <class T>
void ResizeCubic(const T* src, T* dst, int32_t sw, int32_t sh, int32_t dw, int32_t dh, int32_t srcPitch,
                 int32_t dstPitch, T low, T high);

} // namespace PixelKernels
