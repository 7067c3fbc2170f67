#include "PixelKernels/MirrorKernels.h"

#include "PixelKernels/PlaneRows.h"

#include <emmintrin.h>

#include <algorithm>

namespace PixelKernels {

namespace {

// The sixteen bytes as samples of T, last first (SSE2 only: dwords, then words, then the bytes of each
// word).
template <class T> __m128i Reversed(__m128i v) {
    v = _mm_shuffle_epi32(v, _MM_SHUFFLE(0, 1, 2, 3));
    v = _mm_shufflelo_epi16(v, _MM_SHUFFLE(2, 3, 0, 1));
    v = _mm_shufflehi_epi16(v, _MM_SHUFFLE(2, 3, 0, 1));
    if constexpr (sizeof(T) == 1)
        v = _mm_or_si128(_mm_slli_epi16(v, 8), _mm_srli_epi16(v, 8));
    return v;
}

constexpr int32_t BlockBytes = 16;

} // namespace

template <class T> void ReverseRow(const T* src, T* dst, int32_t count) {
    constexpr int32_t block = BlockBytes / static_cast<int32_t>(sizeof(T));
    int32_t i = 0;
    for (; i + block <= count; i += block) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + count - i - block), Reversed<T>(v));
    }
    for (; i < count; ++i)
        dst[count - 1 - i] = src[i];
}

template <class T> void ReverseRowInPlace(T* row, int32_t count) {
    constexpr int32_t block = BlockBytes / static_cast<int32_t>(sizeof(T));
    int32_t left = 0, right = count;
    // A block from each end, each stored reversed at the other end, while the two do not meet.
    while (right - left >= 2 * block) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + left));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + right - block));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + left), Reversed<T>(b));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + right - block), Reversed<T>(a));
        left += block;
        right -= block;
    }
    std::reverse(row + left, row + right);
}

template <class T>
void MirrorPlane(const T* src, T* dst, int32_t width, int32_t height, bool flipX, bool flipY, int32_t srcPitch,
                 int32_t dstPitch) {
    if (src == dst) {
        // Rows swapped from both ends, then every row reversed: the middle row and column come out as
        // they would out of place.
        if (flipY)
            for (int32_t k = 0; k < height / 2; ++k)
                std::swap_ranges(RowAt(dst, srcPitch, k), RowAt(dst, srcPitch, k) + width,
                                 RowAt(dst, srcPitch, height - 1 - k));
        if (flipX)
            for (int32_t y = 0; y < height; ++y)
                ReverseRowInPlace(RowAt(dst, srcPitch, y), width);
        return;
    }
    for (int32_t y = 0; y < height; ++y) {
        const T* s = RowAt(src, srcPitch, y);
        T* d = RowAt(dst, dstPitch, flipY ? height - 1 - y : y);
        if (flipX)
            ReverseRow(s, d, width);
        else
            std::copy_n(s, width, d);
    }
}

template void MirrorPlane<uint8_t>(const uint8_t*, uint8_t*, int32_t, int32_t, bool, bool, int32_t, int32_t);
template void MirrorPlane<uint16_t>(const uint16_t*, uint16_t*, int32_t, int32_t, bool, bool, int32_t, int32_t);
template void ReverseRow<uint8_t>(const uint8_t*, uint8_t*, int32_t);
template void ReverseRow<uint16_t>(const uint16_t*, uint16_t*, int32_t);
template void ReverseRowInPlace<uint8_t>(uint8_t*, int32_t);
template void ReverseRowInPlace<uint16_t>(uint16_t*, int32_t);

} // namespace PixelKernels
