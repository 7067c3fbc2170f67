#include "PixelKernels/LookUpKernels.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace PixelKernels {
namespace {

template <class T> inline T* RowAt(T* plane, int32_t pitch, int32_t y) {
    using Byte = std::conditional_t<std::is_const_v<T>, const uint8_t, uint8_t>;
    return reinterpret_cast<T*>(reinterpret_cast<Byte*>(plane) + static_cast<ptrdiff_t>(y) * pitch);
}

// Whether no sample of the row lies beyond the table: the bitwise or of the row is at least its
// largest sample, and it vectorises where a maximum of unsigned words would not.
template <class TS> inline bool RowWithinTable(const TS* s, int32_t width, uint32_t entries) {
    if (entries > std::numeric_limits<TS>::max())
        return true;
    uint32_t any = 0;
    int32_t x = 0;
#if defined(__SSE2__)
    // Four independent chains: one would wait on itself for every vector.
    constexpr int32_t step = 64 / static_cast<int32_t>(sizeof(TS));
    if (width >= step) {
        const auto load = [](const TS* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); };
        __m128i a = _mm_setzero_si128(), b = a, c = a, e = a;
        for (; x + step <= width; x += step) {
            a = _mm_or_si128(a, load(s + x));
            b = _mm_or_si128(b, load(s + x + step / 4));
            c = _mm_or_si128(c, load(s + x + step / 2));
            e = _mm_or_si128(e, load(s + x + 3 * step / 4));
        }
        a = _mm_or_si128(_mm_or_si128(a, b), _mm_or_si128(c, e));
        a = _mm_or_si128(a, _mm_srli_si128(a, 8));
        a = _mm_or_si128(a, _mm_srli_si128(a, 4));
        a = _mm_or_si128(a, _mm_srli_si128(a, 2));
        if constexpr (sizeof(TS) == 1)
            a = _mm_or_si128(a, _mm_srli_si128(a, 1));
        any = static_cast<uint32_t>(_mm_cvtsi128_si32(a)) & std::numeric_limits<TS>::max();
    }
#endif
    for (; x < width; ++x)
        any |= s[x];
    return any < entries;
}

// The look-ups are independent loads; what bounds them is the number of loads and stores per sample,
// so the entries are gathered into whole vectors and each vector is stored once.
template <class TS, class TD> void LookUpRow(const TS* s, TD* d, const TD* t, int32_t width) {
    int32_t x = 0;
#if defined(__SSE2__)
    if constexpr (sizeof(TD) == 1) {
        const auto pair = [&](int32_t i) { return static_cast<int>(t[s[i]] | (t[s[i + 1]] << 8)); };
        for (; x + 16 <= width; x += 16) {
            __m128i v = _mm_cvtsi32_si128(pair(x));
            v = _mm_insert_epi16(v, pair(x + 2), 1);
            v = _mm_insert_epi16(v, pair(x + 4), 2);
            v = _mm_insert_epi16(v, pair(x + 6), 3);
            v = _mm_insert_epi16(v, pair(x + 8), 4);
            v = _mm_insert_epi16(v, pair(x + 10), 5);
            v = _mm_insert_epi16(v, pair(x + 12), 6);
            v = _mm_insert_epi16(v, pair(x + 14), 7);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), v);
        }
    } else {
        for (; x + 8 <= width; x += 8) {
            __m128i v = _mm_cvtsi32_si128(t[s[x]]);
            v = _mm_insert_epi16(v, t[s[x + 1]], 1);
            v = _mm_insert_epi16(v, t[s[x + 2]], 2);
            v = _mm_insert_epi16(v, t[s[x + 3]], 3);
            v = _mm_insert_epi16(v, t[s[x + 4]], 4);
            v = _mm_insert_epi16(v, t[s[x + 5]], 5);
            v = _mm_insert_epi16(v, t[s[x + 6]], 6);
            v = _mm_insert_epi16(v, t[s[x + 7]], 7);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), v);
        }
    }
#endif
    for (; x < width; ++x)
        d[x] = t[s[x]];
}

} // namespace

template <class TS, class TD>
void LookUp(const TS* src, TD* dst, const TD* table, uint32_t entries, int32_t width, int32_t height,
            int32_t srcPitch, int32_t dstPitch) {
    const uint32_t last = entries - 1;
    for (int32_t y = 0; y < height; ++y) {
        const TS* s = RowAt(src, srcPitch, y);
        TD* d = RowAt(dst, dstPitch, y);
        if (RowWithinTable(s, width, entries)) {
            LookUpRow(s, d, table, width);
        } else {
            for (int32_t x = 0; x < width; ++x)
                d[x] = table[std::min<uint32_t>(s[x], last)];
        }
    }
}

template void LookUp(const uint8_t*, uint8_t*, const uint8_t*, uint32_t, int32_t, int32_t, int32_t, int32_t);
template void LookUp(const uint8_t*, uint16_t*, const uint16_t*, uint32_t, int32_t, int32_t, int32_t,
                     int32_t);
template void LookUp(const uint16_t*, uint8_t*, const uint8_t*, uint32_t, int32_t, int32_t, int32_t, int32_t);
template void LookUp(const uint16_t*, uint16_t*, const uint16_t*, uint32_t, int32_t, int32_t, int32_t,
                     int32_t);

} // namespace PixelKernels
