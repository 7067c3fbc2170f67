#include "PixelKernels/LookUpKernels.h"
#include "PixelKernels/PlaneRows.h"
#include "PixelKernels/RunLookUp.h"
#include "PixelKernels/VectorAssembly.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <type_traits>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace PixelKernels {
namespace {

struct FlatEnds {
    uint32_t low = 0, high = 0;
};

// How many entries from `from` on, stepping by `step` (1 or -1) and at most `reach`, equal `value`;
// whole vectors are compared where the compiler has SSE2.
template <class TD> uint32_t RunLength(const TD* t, uint32_t from, int step, uint32_t reach, TD value) {
    uint32_t n = 0;
#if defined(__SSE2__)
    constexpr uint32_t lanes = 16 / sizeof(TD);
    const __m128i splat =
        sizeof(TD) == 1 ? _mm_set1_epi8(static_cast<char>(value)) : _mm_set1_epi16(static_cast<short>(value));
    while (n + lanes <= reach) {
        // The vector starts at the entry n steps away, or ends there when stepping down.
        const TD* p = step > 0 ? t + from + n : t + from - n - (lanes - 1);
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(v, splat)) != 0xFFFF)
            break;
        n += lanes;
    }
#endif
    while (n < reach && t[step > 0 ? from + n : from - n] == value)
        ++n;
    return n;
}

// The longest runs of equal entries at the two ends of the table: every index up to `low` reads the
// first entry, every index from `high` on (and beyond the table) the last. Windowing tables are flat
// outside their window, and most samples of a slice (air, bone) fall there. The scan looks at no more
// entries than the plane has samples, so that a small plane never pays for a long table; a shorter run
// than the true one is still a run.
template <class TD> FlatEnds FindFlatEnds(const TD* t, uint32_t entries, uint64_t samples) {
    const uint32_t last = entries - 1;
    const uint32_t reach = static_cast<uint32_t>(std::min<uint64_t>(last, samples));
    FlatEnds ends;
    ends.low = last == 0 ? 0 : RunLength(t, 1, 1, reach, t[0]);
    ends.high = last == 0 ? 0 : last - RunLength(t, last - 1, -1, reach, t[last]);
    return ends;
}

template <class TS, class TD>
inline void LookUpClamped(const TS* s, TD* d, const TD* t, uint32_t last, int32_t n) {
    for (int32_t x = 0; x < n; ++x)
        d[x] = t[std::min<uint32_t>(s[x], last)];
}

#if defined(__SSE2__)
// Sixteen samples as vectors: one of 8-bit samples, two of 16-bit ones.
template <class TS> struct Block;

template <> struct Block<uint8_t> {
    __m128i v;
    explicit Block(const uint8_t* s) : v(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s))) {}
    static __m128i Splat(uint32_t value) { return _mm_set1_epi8(static_cast<char>(value)); }
    // Whether every sample is at most `bound` (splatted), or at least it.
    bool AllAtMost(__m128i bound) const { return IsZero(_mm_subs_epu8(v, bound)); }
    bool AllAtLeast(__m128i bound) const { return IsZero(_mm_subs_epu8(bound, v)); }
    static bool IsZero(__m128i x) {
        return _mm_movemask_epi8(_mm_cmpeq_epi8(x, _mm_setzero_si128())) == 0xFFFF;
    }
};

template <> struct Block<uint16_t> {
    __m128i a, b;
    explicit Block(const uint16_t* s)
        : a(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s))),
          b(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 8))) {}
    static __m128i Splat(uint32_t value) { return _mm_set1_epi16(static_cast<short>(value)); }
    bool AllAtMost(__m128i bound) const {
        return IsZero(_mm_or_si128(_mm_subs_epu16(a, bound), _mm_subs_epu16(b, bound)));
    }
    bool AllAtLeast(__m128i bound) const {
        return IsZero(_mm_or_si128(_mm_subs_epu16(bound, a), _mm_subs_epu16(bound, b)));
    }
    static bool IsZero(__m128i x) {
        return _mm_movemask_epi8(_mm_cmpeq_epi16(x, _mm_setzero_si128())) == 0xFFFF;
    }
};

template <class TD> inline void StoreSplat(TD* d, TD value) {
    if constexpr (sizeof(TD) == 1) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_set1_epi8(static_cast<char>(value)));
    } else {
        const __m128i v = _mm_set1_epi16(static_cast<short>(value));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d), v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 8), v);
    }
}

// Sixteen look-ups of samples inside the table.
template <class TS, class TD> inline void Gather16(const TS* s, TD* d, const TD* t) {
    for (int32_t h = 0; h < 16; h += 16 / int32_t(sizeof(TD)))
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + h),
                         AssembleVector<TD>([&](int k) -> int { return t[s[h + k]]; }));
}
#endif

#if defined(__SSE2__)
// The bounds of the flat ends as vectors. A bound beyond the sample range never holds: the low run then
// takes every sample, the high one none.
template <class TS> class FlatBlocks {
public:
    explicit FlatBlocks(const FlatEnds& ends)
        : m_LowAll(ends.low >= Top), m_HighNone(ends.high > Top),
          m_Low(Block<TS>::Splat(std::min(ends.low, Top))),
          m_High(Block<TS>::Splat(std::min(ends.high, Top))) {}

    // Which entry every sample of the block reads: 0 the first, 1 the last, -1 not one for all.
    int Entry(const TS* s) const {
        const Block<TS> block(s);
        if (m_LowAll || block.AllAtMost(m_Low))
            return 0;
        if (!m_HighNone && block.AllAtLeast(m_High))
            return 1;
        return -1;
    }

private:
    static constexpr uint32_t Top = std::numeric_limits<TS>::max();
    bool m_LowAll, m_HighNone;
    __m128i m_Low, m_High;
};
#endif

// One row in blocks of sixteen samples. Rows of a slice start and end in air or beyond the window, so
// the blocks wholly inside a flat end are looked for from both ends of the row and stored as runs; the
// blocks between are gathered, or clamped sample by sample where one has a sample beyond the table.
// Blocks are written from left to right after the ones to their right are read, so that a destination
// laid over its source of wider samples reads every sample before it is overwritten.
template <class TS, class TD>
void LookUpRow(const TS* s, TD* d, const TD* t, uint32_t last, const FlatEnds& ends, int32_t width) {
    int32_t x = 0;
#if defined(__SSE2__)
    const FlatBlocks<TS> flat(ends);
    const TD runs[2] = {t[0], t[last]};
    int entry;
    for (; x + 16 <= width && (entry = flat.Entry(s + x)) >= 0; x += 16)
        StoreSplat(d + x, runs[entry]);
    const int32_t tail = x + (width - x) / 16 * 16;
    int32_t end = tail;
    while (end - 16 >= x && flat.Entry(s + end - 16) >= 0)
        end -= 16;
    const bool clampNone = last >= std::numeric_limits<TS>::max();
    const __m128i inside = Block<TS>::Splat(std::min<uint32_t>(last, std::numeric_limits<TS>::max()));
    for (; x < end; x += 16) {
        if (clampNone || Block<TS>(s + x).AllAtMost(inside))
            Gather16(s + x, d + x, t);
        else
            LookUpClamped(s + x, d + x, t, last, 16);
    }
    for (; x < tail; x += 16)
        StoreSplat(d + x, runs[flat.Entry(s + x)]);
#else
    (void)ends;
#endif
    LookUpClamped(s + x, d + x, t, last, width - x);
}

constexpr uint64_t RunSearchSamples = 4096;

} // namespace

template <class TS, class TD>
void LookUp(const TS* src, TD* dst, const TD* table, uint32_t entries, int32_t width, int32_t height,
            int32_t srcPitch, int32_t dstPitch) {
    if (width <= 0 || height <= 0)
        return;
    const uint64_t samples = uint64_t(width) * uint64_t(height);
    // Windowing to a display: the search among the runs of the table outruns a load per sample where
    // the processor has it; the runs are found anew on each call, which pays from a few thousand samples.
    if constexpr (std::is_same_v<TS, uint16_t> && std::is_same_v<TD, uint8_t>) {
        if (samples >= RunSearchSamples && samples * 16 >= std::min<uint64_t>(entries, 65536) &&
            LookUpByRuns(src, dst, table, entries, width, height, srcPitch, dstPitch))
            return;
    }
    const FlatEnds ends = FindFlatEnds(table, entries, samples);
    // A table shorter than the sample range is extended with copies of its last entry, so that no
    // sample needs its own check; it pays where the plane has more samples than the extended table.
    constexpr uint64_t span = uint64_t(std::numeric_limits<TS>::max()) + 1;
    thread_local std::vector<TD> extended;
    if (entries < span && samples >= span) {
        extended.resize(span);
        std::copy(table, table + entries, extended.begin());
        std::fill(extended.begin() + entries, extended.end(), table[entries - 1]);
        table = extended.data();
        entries = static_cast<uint32_t>(span);
    }
    const uint32_t last = entries - 1;
    for (int32_t y = 0; y < height; ++y)
        LookUpRow(RowAt(src, srcPitch, y), RowAt(dst, dstPitch, y), table, last, ends, width);
}

template void LookUp(const uint8_t*, uint8_t*, const uint8_t*, uint32_t, int32_t, int32_t, int32_t, int32_t);
template void LookUp(const uint8_t*, uint16_t*, const uint16_t*, uint32_t, int32_t, int32_t, int32_t,
                     int32_t);
template void LookUp(const uint16_t*, uint8_t*, const uint8_t*, uint32_t, int32_t, int32_t, int32_t, int32_t);
template void LookUp(const uint16_t*, uint16_t*, const uint16_t*, uint32_t, int32_t, int32_t, int32_t,
                     int32_t);

} // namespace PixelKernels
