#pragma once

// Sixteen bytes of values picked one at a time (sixteen 8-bit or eight 16-bit ones), for the kernels
// whose samples are looked up or picked from scattered columns. The picks are independent loads; what
// bounds them is the number of loads and stores per value, so the vector is assembled in a register and
// stored once, 8-bit values two to an insert.
#if defined(__SSE2__)
#include <emmintrin.h>

namespace PixelKernels {

// `pick(k)` is the k-th value, 0 to 15 for 8-bit values, 0 to 7 for 16-bit ones.
template <class T, class Pick> inline __m128i AssembleVector(const Pick& pick) {
    if constexpr (sizeof(T) == 1) {
        const auto pair = [&](int k) { return static_cast<int>(pick(k) | (pick(k + 1) << 8)); };
        __m128i v = _mm_cvtsi32_si128(pair(0));
        v = _mm_insert_epi16(v, pair(2), 1);
        v = _mm_insert_epi16(v, pair(4), 2);
        v = _mm_insert_epi16(v, pair(6), 3);
        v = _mm_insert_epi16(v, pair(8), 4);
        v = _mm_insert_epi16(v, pair(10), 5);
        v = _mm_insert_epi16(v, pair(12), 6);
        return _mm_insert_epi16(v, pair(14), 7);
    } else {
        __m128i v = _mm_cvtsi32_si128(pick(0));
        v = _mm_insert_epi16(v, pick(1), 1);
        v = _mm_insert_epi16(v, pick(2), 2);
        v = _mm_insert_epi16(v, pick(3), 3);
        v = _mm_insert_epi16(v, pick(4), 4);
        v = _mm_insert_epi16(v, pick(5), 5);
        v = _mm_insert_epi16(v, pick(6), 6);
        return _mm_insert_epi16(v, pick(7), 7);
    }
}

} // namespace PixelKernels
#endif
