#include "Volume/MedianNetwork.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Samples are compared as signed 16-bit keys: signed samples as they are, unsigned ones with the top bit
// flipped, which maps their order onto the signed one and back.
namespace MedianNetwork {
namespace {

struct ScalarLanes {
    using V = int16_t;
    static constexpr int Count = 1;
    static V Load(const int16_t* p) { return *p; }
    static void Store(int16_t* p, V v) { *p = v; }
    static V Min(V a, V b) { return std::min(a, b); }
    static V Max(V a, V b) { return std::max(a, b); }
    static V Flip(V v, int16_t flip) { return static_cast<V>(v ^ flip); }
};

#if defined(__SSE2__)
struct VectorLanes {
    using V = __m128i;
    static constexpr int Count = 8;
    static V Load(const int16_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
    static void Store(int16_t* p, V v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
    static V Min(V a, V b) { return _mm_min_epi16(a, b); }
    static V Max(V a, V b) { return _mm_max_epi16(a, b); }
    static V Flip(V v, int16_t flip) { return _mm_xor_si128(v, _mm_set1_epi16(flip)); }
};
#endif

template <class L> inline void Sort3(typename L::V& a, typename L::V& b, typename L::V& c) {
    const auto ab = L::Min(a, b);
    b = L::Max(a, b);
    a = ab;
    const auto bc = L::Min(b, c);
    c = L::Max(b, c);
    b = bc;
    const auto ab2 = L::Min(a, b);
    b = L::Max(a, b);
    a = ab2;
}

template <class L, size_t I> inline void Step(typename L::V* w) {
    constexpr MedianNetwork::Exchange e = Exchanges[I];
    const auto a = w[e.low], b = w[e.high];
    if constexpr (e.keepLow)
        w[e.low] = L::Min(a, b);
    if constexpr (e.keepHigh)
        w[e.high] = L::Max(a, b);
}

template <class L, size_t... I> inline void RunExchanges(typename L::V* w, std::index_sequence<I...>) {
    (Step<L, I>(w), ...);
}

// f(x) for lane groups from `begin` up to `end`; the last group ends at `end`, overlapping the one
// before when the span is no whole number of groups (every group writes what depends on its own
// positions only, so the overlap writes the same values again). The span holds at least one group.
template <class L, class F> inline void ForGroups(int begin, int end, F f) {
    int x = begin;
    for (; x + L::Count <= end; x += L::Count)
        f(x);
    if (x < end)
        f(end - L::Count);
}

template <class L>
void Filter(const unsigned char* const slices[3], unsigned char* out, int width, int height, size_t pitch,
            int16_t flip) {
    const auto row = [pitch](const unsigned char* slice, int y) {
        return reinterpret_cast<const int16_t*>(slice + static_cast<size_t>(y) * pitch);
    };
    const auto outRow = [out, pitch](int y) {
        return reinterpret_cast<int16_t*>(out + static_cast<size_t>(y) * pitch);
    };
    const size_t w = static_cast<size_t>(width);
    // Three source rows of the three slices sorted at every position (ranks across slices), in a ring;
    // then for the output row, each rank sorted across the three rows: planes [3 k + j] of rank k
    // across slices and j across rows.
    std::vector<int16_t> scratch(18 * w);
    int16_t* ring = scratch.data();
    int16_t* ranks = ring + 9 * w;
    const auto ringPlane = [&](int y, int k) { return ring + (static_cast<size_t>(y % 3) * 3 + k) * w; };
    const auto fillRing = [&](int y) {
        const int16_t *a = row(slices[0], y), *b = row(slices[1], y), *c = row(slices[2], y);
        int16_t *lo = ringPlane(y, 0), *mid = ringPlane(y, 1), *hi = ringPlane(y, 2);
        ForGroups<L>(0, width, [&](int x) {
            auto va = L::Flip(L::Load(a + x), flip), vb = L::Flip(L::Load(b + x), flip),
                 vc = L::Flip(L::Load(c + x), flip);
            Sort3<L>(va, vb, vc);
            L::Store(lo + x, va);
            L::Store(mid + x, vb);
            L::Store(hi + x, vc);
        });
    };

    // The frame keeps the source slice z.
    std::memcpy(outRow(0), row(slices[1], 0), w * 2);
    std::memcpy(outRow(height - 1), row(slices[1], height - 1), w * 2);
    fillRing(0);
    fillRing(1);
    for (int y = 1; y < height - 1; ++y) {
        fillRing(y + 1);
        for (int k = 0; k < 3; ++k) {
            const int16_t *up = ringPlane(y - 1, k), *at = ringPlane(y, k), *down = ringPlane(y + 1, k);
            int16_t* planes = ranks + static_cast<size_t>(3 * k) * w;
            ForGroups<L>(0, width, [&](int x) {
                auto a = L::Load(up + x), b = L::Load(at + x), c = L::Load(down + x);
                Sort3<L>(a, b, c);
                L::Store(planes + x, a);
                L::Store(planes + w + x, b);
                L::Store(planes + 2 * w + x, c);
            });
        }
        int16_t* target = outRow(y);
        const int16_t* source = row(slices[1], y);
        target[0] = source[0];
        target[width - 1] = source[width - 1];
        ForGroups<L>(1, width - 1, [&](int x) {
            typename L::V wires[Wires];
            for (int i = 0; i < 3; ++i)
                for (int k = 0; k < 3; ++k)
                    for (int j = 0; j < 3; ++j)
                        wires[InputWire[i][k][j]] =
                            L::Load(ranks + static_cast<size_t>(3 * k + j) * w + x - 1 + i);
            RunExchanges<L>(wires, std::make_index_sequence<std::size(Exchanges)>());
            L::Store(target + x, L::Flip(wires[OutputWire], flip));
        });
    }
}

} // namespace

int VectorMinimumWidth() {
#if defined(__SSE2__)
    return VectorLanes::Count + 2;
#else
    return 1 << 30;
#endif
}

void FilterSlice(const unsigned char* const slices[3], unsigned char* out, int width, int height,
                 size_t pitch, bool isSigned) {
    const int16_t flip = isSigned ? int16_t(0) : static_cast<int16_t>(0x8000);
#if defined(__SSE2__)
    if (width >= VectorMinimumWidth()) {
        Filter<VectorLanes>(slices, out, width, height, pitch, flip);
        return;
    }
#endif
    Filter<ScalarLanes>(slices, out, width, height, pitch, flip);
}

} // namespace MedianNetwork
