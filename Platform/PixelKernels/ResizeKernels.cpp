#include "PixelKernels/ResizeKernels.h"
#include "PixelKernels/PlaneRows.h"
#include "PixelKernels/VectorAssembly.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Every kernel walks the destination in strips of columns: what depends on the column alone (source
// positions, fractions, the monomials of the cubic weights) is computed once per strip into arrays on
// the stack, and what depends on a source row alone (the linear rows, the neighbours of the cubic) once
// per source row, so that the work per destination sample is only what needs both.
namespace PixelKernels {
namespace {

constexpr int32_t Strip = 256;

inline int32_t Lerp14(int32_t a, int32_t b, int32_t f) {
    return ((b - a) * f + (a << 14) + 8192) >> 14;
}

#if defined(__SSE2__)
inline __m128i Load(const void* p) {
    return _mm_loadu_si128(static_cast<const __m128i*>(p));
}
inline void Store(void* p, __m128i v) {
    _mm_storeu_si128(static_cast<__m128i*>(p), v);
}

// 16 bytes of samples picked from a row: 16 8-bit or 8 16-bit samples.
template <class T> inline __m128i Gather16Bytes(const T* s, const int32_t* columns) {
    return AssembleVector<T>([&](int k) -> int { return s[columns[k]]; });
}
#endif

// ---- Nearest neighbour ----

// How a block of 16 destination bytes takes its samples, the same in every row: consecutive source
// samples each repeated 1, 2 or 4 times (an integral zoom), or anything else, picked one by one.
enum class Pick : uint8_t { Gather, Repeat1, Repeat2, Repeat4 };

template <class T> Pick ClassifyBlock(const int32_t* columns) {
    constexpr int32_t n = 16 / static_cast<int32_t>(sizeof(T));
    for (int32_t repeat : {1, 2, 4}) {
        bool match = true;
        for (int32_t k = 0; k < n && match; ++k)
            match = columns[k] == columns[0] + k / repeat;
        if (match)
            return repeat == 1 ? Pick::Repeat1 : repeat == 2 ? Pick::Repeat2 : Pick::Repeat4;
    }
    return Pick::Gather;
}

template <class T> void PickRow(const T* s, const int32_t* columns, const Pick* picks, T* d, int32_t count) {
    int32_t k = 0;
#if defined(__SSE2__)
    constexpr int32_t n = 16 / static_cast<int32_t>(sizeof(T));
    for (int32_t b = 0; k + n <= count; k += n, ++b) {
        const T* from = s + columns[k];
        __m128i v;
        switch (picks[b]) {
        case Pick::Repeat1:
            v = Load(from);
            break;
        case Pick::Repeat2:
            v = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(from));
            v = sizeof(T) == 1 ? _mm_unpacklo_epi8(v, v) : _mm_unpacklo_epi16(v, v);
            break;
        case Pick::Repeat4: {
            int32_t four;
            std::memcpy(&four, from, sizeof four);
            v = _mm_cvtsi32_si128(four);
            v = sizeof(T) == 1 ? _mm_unpacklo_epi8(v, v) : _mm_unpacklo_epi16(v, v);
            v = sizeof(T) == 1 ? _mm_unpacklo_epi16(v, v) : _mm_unpacklo_epi32(v, v);
            break;
        }
        default:
            v = Gather16Bytes(s, columns + k);
            break;
        }
        Store(d + k, v);
    }
#else
    (void)picks;
#endif
    for (; k < count; ++k)
        d[k] = s[columns[k]];
}

// ---- Cubic weights ----

// Twice the Catmull-Rom weights as polynomials in t: coefficients of 1, t, t^2, t^3.
constexpr int32_t CubicCoefficients[4][4] = {{0, -1, 2, -1}, {2, 0, -5, 3}, {0, 1, 4, -3}, {0, 0, -1, 1}};

// The monomials of one fraction (13 fraction bits): t, t^2 and t^3, each product truncated.
struct Powers {
    int32_t p1, p2, p3;
    explicit Powers(int32_t t) : p1(t), p2((t * t) >> 13), p3((t * ((t * t) >> 13)) >> 13) {}
};

// The 16 weights (13 fraction bits) of one position, each the product of two doubled weights
// multiplied out into monomials of the two fractions, each monomial taken in fixed point.
inline void CubicWeights(int32_t tx, int32_t ty, int32_t weights[4][4]) {
    const Powers px(tx), py(ty);
    const int32_t xs[4] = {8192, px.p1, px.p2, px.p3};
    const int32_t ys[4] = {8192, py.p1, py.p2, py.p3};
    int32_t monomial[4][4]; // [m][n]: tx^m ty^n
    for (int m = 0; m < 4; ++m)
        for (int n = 0; n < 4; ++n)
            monomial[m][n] = m == 0 ? ys[n] : n == 0 ? xs[m] : (xs[m] * ys[n]) >> 13;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            int32_t sum = 0;
            for (int m = 0; m < 4; ++m)
                for (int n = 0; n < 4; ++n)
                    sum += CubicCoefficients[c][m] * CubicCoefficients[r][n] * monomial[m][n];
            weights[r][c] = sum >> 2;
        }
}

template <class T> inline T CubicResult(int64_t sum, int64_t lowSum, int64_t highSum, T low, T high) {
    if (sum <= lowSum)
        return low;
    if (sum < highSum)
        return static_cast<T>((sum + 4096) >> 13);
    return high;
}

// Sample by sample, as the weights are defined; the vector kernel below gives the same results.
template <class T>
void ResizeCubicEach(const T* src, T* dst, int32_t sw, int32_t sh, int32_t dw, int32_t dh, int32_t srcPitch,
                     int32_t dstPitch, int64_t fx, int64_t fy, T low, T high) {
    const int64_t lowSum = static_cast<int64_t>(low) << 13;
    const int64_t highSum = static_cast<int64_t>(high) << 13;
    for (int32_t i = 0; i < dh; ++i) {
        const int64_t posY = i * fy;
        const int32_t y = static_cast<int32_t>(posY >> 13);
        const int32_t ty = static_cast<int32_t>(posY & 8191);
        const T* rows[4];
        for (int r = 0; r < 4; ++r)
            rows[r] = RowAt(src, srcPitch, std::clamp(y - 1 + r, 0, sh - 1));
        T* d = RowAt(dst, dstPitch, i);
        for (int32_t j = 0; j < dw; ++j) {
            const int64_t posX = j * fx;
            const int32_t x = static_cast<int32_t>(posX >> 13);
            const int32_t tx = static_cast<int32_t>(posX & 8191);
            int32_t columns[4];
            for (int c = 0; c < 4; ++c)
                columns[c] = std::clamp(x - 1 + c, 0, sw - 1);
            int32_t weights[4][4];
            CubicWeights(tx, ty, weights);
            int64_t sum = 0;
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 4; ++c)
                    sum += static_cast<int64_t>(rows[r][columns[c]]) * weights[r][c];
            d[j] = CubicResult(sum, lowSum, highSum, low, high);
        }
    }
}

#if defined(__SSE2__)
// The cubic in 16-bit lanes, eight destination samples at a time. Per column: tx^m shifted left by 3,
// so that the high half of its product with ty^n is (tx^m ty^n) >> 13 exactly, and twice the doubled
// weights of the column (2 T(c, 0)). Per source row: the four neighbours of every column as two pairs
// of 16-bit samples, ready for multiply-add. The weights (4 T(c, n) W(r, c) sums of monomials) lie in
// -2439 .. 32778 before the shift by 2: their 16-bit remainders identify them, and the shift is
// arithmetic where they fit a signed lane and logical, after a bias of 28, for the four central ones.
// Samples of 16 bits enter the multiply-add less 32768; the sum gets 32768 times the sum of weights back.
template <class T> class CubicStrip {
public:
    CubicStrip(const T* src, int32_t sw, int32_t sh, int32_t srcPitch, int64_t fx, int32_t first,
               int32_t count)
        : m_Src(src), m_Width(sw), m_Height(sh), m_Pitch(srcPitch), m_Count(count) {
        const int32_t padded = (count + 7) & ~7;
        for (int32_t k = 0; k < padded; ++k) {
            // Padding columns repeat the last one; their results are dropped.
            const int64_t posX = (first + std::min(k, count - 1)) * fx;
            m_X[k] = static_cast<int32_t>(posX >> 13);
            const Powers p(static_cast<int32_t>(posX & 8191));
            m_Shifted[0][k] = static_cast<uint16_t>(p.p1 << 3);
            m_Shifted[1][k] = static_cast<uint16_t>(p.p2 << 3);
            m_Shifted[2][k] = static_cast<uint16_t>(p.p3 << 3);
            const int32_t xs[4] = {8192, p.p1, p.p2, p.p3};
            for (int c = 0; c < 4; ++c) {
                int32_t t = 0;
                for (int m = 0; m < 4; ++m)
                    t += CubicCoefficients[c][m] * xs[m];
                m_TwiceT0[c][k] = static_cast<int16_t>(2 * t + (c == 1 || c == 2 ? CentreBias : 0));
            }
        }
        m_Padded = padded;
        std::fill_n(m_Tags, 4, -1);
    }

    void Row(int32_t y, int32_t ty, T* d, T low, T high) {
        const uint32_t* pairs[4][2];
        for (int r = 0; r < 4; ++r) {
            const int32_t row = std::clamp(y - 1 + r, 0, m_Height - 1);
            const int slot = row & 3;
            if (m_Tags[slot] != row) {
                FillPairs(row, slot);
                m_Tags[slot] = row;
            }
            pairs[r][0] = m_Pairs[slot][0];
            pairs[r][1] = m_Pairs[slot][1];
        }
        const Powers py(ty);
        const __m128i y1 = _mm_set1_epi16(static_cast<int16_t>(py.p1));
        const __m128i y2 = _mm_set1_epi16(static_cast<int16_t>(py.p2));
        const __m128i y3 = _mm_set1_epi16(static_cast<int16_t>(py.p3));
        const __m128i twiceY[3] = {_mm_set1_epi16(static_cast<int16_t>(2 * py.p1)),
                                   _mm_set1_epi16(static_cast<int16_t>(2 * py.p2)),
                                   _mm_set1_epi16(static_cast<int16_t>(2 * py.p3))};
        for (int32_t k = 0; k < m_Padded; k += 8) {
            alignas(16) T block[8];
            T* out = k + 8 <= m_Count ? d + k : block;
            Eight(k, y1, y2, y3, twiceY, pairs, out, low, high);
            if (out == block)
                std::copy_n(block, m_Count - k, d + k);
        }
    }

private:
    static constexpr int16_t CentreBias = 28;

    // The neighbours of each column in one source row, clamped to the edge. Positions grow with the
    // column, so the columns whose four neighbours all lie inside the row form one run, taken four at
    // a time: each one's four samples widened to 16 bits, then split into the two pairs.
    void FillPairs(int32_t row, int slot) {
        const T* s = RowAt(m_Src, m_Pitch, row);
        uint32_t* __restrict low = m_Pairs[slot][0];
        uint32_t* __restrict high = m_Pairs[slot][1];
        const int32_t* __restrict xs = m_X;
        const int32_t width = m_Width;
        const auto lane = [](T v) { return static_cast<uint32_t>(sizeof(T) == 1 ? v : (v ^ 0x8000u)); };
        const auto clamped = [&](int32_t k) {
            const auto at = [&](int32_t c) { return lane(s[std::clamp(xs[k] - 1 + c, 0, width - 1)]); };
            low[k] = at(0) | at(1) << 16;
            high[k] = at(2) | at(3) << 16;
        };
        int32_t k = 0;
        for (; k < m_Padded && xs[k] < 1; ++k)
            clamped(k);
        const __m128i flip = _mm_set1_epi16(sizeof(T) == 1 ? 0 : static_cast<int16_t>(0x8000));
        for (; k + 4 <= m_Padded && xs[k + 3] + 2 < width; k += 4) {
            __m128i a, b; // [k: c0 c1 c2 c3, k + 1: ...], [k + 2: ..., k + 3: ...] in 16-bit lanes
            if constexpr (sizeof(T) == 1) {
                int32_t q[4];
                for (int e = 0; e < 4; ++e)
                    std::memcpy(&q[e], s + xs[k + e] - 1, 4);
                const __m128i v =
                    _mm_unpacklo_epi64(_mm_unpacklo_epi32(_mm_cvtsi32_si128(q[0]), _mm_cvtsi32_si128(q[1])),
                                       _mm_unpacklo_epi32(_mm_cvtsi32_si128(q[2]), _mm_cvtsi32_si128(q[3])));
                a = _mm_unpacklo_epi8(v, _mm_setzero_si128());
                b = _mm_unpackhi_epi8(v, _mm_setzero_si128());
            } else {
                const auto quad = [&](int e) {
                    return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(s + xs[k + e] - 1));
                };
                a = _mm_xor_si128(_mm_unpacklo_epi64(quad(0), quad(1)), flip);
                b = _mm_xor_si128(_mm_unpacklo_epi64(quad(2), quad(3)), flip);
            }
            const __m128 fa = _mm_castsi128_ps(a), fb = _mm_castsi128_ps(b);
            Store(low + k, _mm_castps_si128(_mm_shuffle_ps(fa, fb, _MM_SHUFFLE(2, 0, 2, 0))));
            Store(high + k, _mm_castps_si128(_mm_shuffle_ps(fa, fb, _MM_SHUFFLE(3, 1, 3, 1))));
        }
        for (; k < m_Padded; ++k)
            clamped(k);
    }

    // out[i] = sum over j of CubicCoefficients[i][j] u[j], with twiceU0 = 2 u[0]: the 16-bit sums of
    // both stages of the weights, in ten additions.
    static void Apply(__m128i twiceU0, __m128i u1, __m128i u2, __m128i u3, __m128i out[4]) {
        const __m128i d = _mm_sub_epi16(u3, u2);
        const __m128i d3 = _mm_add_epi16(_mm_add_epi16(d, d), d);
        out[0] = _mm_sub_epi16(_mm_sub_epi16(u2, u1), d);
        out[1] = _mm_add_epi16(_mm_sub_epi16(twiceU0, _mm_add_epi16(u2, u2)), d3);
        out[2] = _mm_sub_epi16(_mm_add_epi16(u1, u2), d3);
        out[3] = d;
    }

    void Eight(int32_t k, __m128i y1, __m128i y2, __m128i y3, const __m128i* twiceY,
               const uint32_t* const (*pairs)[2], T* out, T low, T high) const {
        const __m128i x1 = Load(m_Shifted[0] + k), x2 = Load(m_Shifted[1] + k), x3 = Load(m_Shifted[2] + k);
        const __m128i ys[3] = {y1, y2, y3};
        // T(c, n) for n = 1..3: [n - 1][c].
        __m128i t[3][4];
        for (int n = 0; n < 3; ++n)
            Apply(twiceY[n], _mm_mulhi_epu16(x1, ys[n]), _mm_mulhi_epu16(x2, ys[n]),
                  _mm_mulhi_epu16(x3, ys[n]), t[n]);
        __m128i acc[2] = {_mm_setzero_si128(), _mm_setzero_si128()};
        __m128i weightSum = _mm_setzero_si128();
        for (int half = 0; half < 2; ++half) {
            // Columns 2 half and 2 half + 1, rows 0..3.
            __m128i w[4][2];
            for (int e = 0; e < 2; ++e) {
                const int c = 2 * half + e;
                __m128i v[4]; // W(r, c) for r = 0..3
                Apply(Load(m_TwiceT0[c] + k), t[0][c], t[1][c], t[2][c], v);
                w[0][e] = _mm_srai_epi16(v[0], 2);
                w[3][e] = _mm_srai_epi16(v[3], 2);
                if (c == 1 || c == 2) {
                    const __m128i unbias = _mm_set1_epi16(CentreBias / 4);
                    w[1][e] = _mm_sub_epi16(_mm_srli_epi16(v[1], 2), unbias);
                    w[2][e] = _mm_sub_epi16(
                        _mm_srli_epi16(_mm_add_epi16(v[2], _mm_set1_epi16(CentreBias)), 2), unbias);
                } else {
                    w[1][e] = _mm_srai_epi16(v[1], 2);
                    w[2][e] = _mm_srai_epi16(v[2], 2);
                }
                if constexpr (sizeof(T) == 2)
                    for (int r = 0; r < 4; ++r)
                        weightSum = _mm_add_epi16(weightSum, w[r][e]);
            }
            // Summed as a tree: a chain of additions would make each wait for the one before.
            __m128i products[4][2];
            for (int r = 0; r < 4; ++r) {
                const uint32_t* p = pairs[r][half] + k;
                products[r][0] = _mm_madd_epi16(Load(p), _mm_unpacklo_epi16(w[r][0], w[r][1]));
                products[r][1] = _mm_madd_epi16(Load(p + 4), _mm_unpackhi_epi16(w[r][0], w[r][1]));
            }
            for (int h = 0; h < 2; ++h)
                acc[h] = _mm_add_epi32(acc[h], _mm_add_epi32(_mm_add_epi32(products[0][h], products[1][h]),
                                                             _mm_add_epi32(products[2][h], products[3][h])));
        }
        const __m128i round = _mm_set1_epi32(4096);
        if constexpr (sizeof(T) == 1) {
            const __m128i a = _mm_srai_epi32(_mm_add_epi32(acc[0], round), 13);
            const __m128i b = _mm_srai_epi32(_mm_add_epi32(acc[1], round), 13);
            __m128i v = _mm_packus_epi16(_mm_packs_epi32(a, b), _mm_setzero_si128());
            v = _mm_min_epu8(_mm_max_epu8(v, _mm_set1_epi8(static_cast<char>(low))),
                             _mm_set1_epi8(static_cast<char>(high)));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out), v);
        } else {
            // The sum of weights (8180 .. 8192) times 32768 restores the offset of the samples.
            const __m128i zero = _mm_setzero_si128();
            const __m128i restore[2] = {_mm_slli_epi32(_mm_unpacklo_epi16(weightSum, zero), 15),
                                        _mm_slli_epi32(_mm_unpackhi_epi16(weightSum, zero), 15)};
            const __m128i offset = _mm_set1_epi32(32768);
            __m128i r[2];
            for (int h = 0; h < 2; ++h)
                r[h] = _mm_sub_epi32(
                    _mm_srai_epi32(_mm_add_epi32(_mm_add_epi32(acc[h], restore[h]), round), 13), offset);
            __m128i v = _mm_packs_epi32(r[0], r[1]);
            v = _mm_min_epi16(_mm_max_epi16(v, _mm_set1_epi16(static_cast<int16_t>(low ^ 0x8000))),
                              _mm_set1_epi16(static_cast<int16_t>(high ^ 0x8000)));
            Store(out, _mm_xor_si128(v, _mm_set1_epi16(static_cast<int16_t>(0x8000))));
        }
    }

    const T* m_Src;
    int32_t m_Width, m_Height, m_Pitch, m_Count, m_Padded = 0;
    int32_t m_X[Strip];
    alignas(16) uint16_t m_Shifted[3][Strip];
    alignas(16) int16_t m_TwiceT0[4][Strip];
    alignas(16) uint32_t m_Pairs[4][2][Strip];
    int32_t m_Tags[4];
};
#endif

} // namespace

template <class T>
void ResizeNearest(const T* src, T* dst, int32_t sw, int32_t sh, int32_t dw, int32_t dh, int32_t srcPitch,
                   int32_t dstPitch) {
    const uint32_t sx = dw > 1 ? (static_cast<uint32_t>(sw - 1) << 16) / static_cast<uint32_t>(dw - 1) : 0;
    const uint32_t sy = dh > 1 ? (static_cast<uint32_t>(sh - 1) << 16) / static_cast<uint32_t>(dh - 1) : 0;
    constexpr int32_t blockSamples = 16 / static_cast<int32_t>(sizeof(T));
    int32_t columns[Strip];
    Pick picks[Strip / blockSamples];
    for (int32_t first = 0; first < dw; first += Strip) {
        const int32_t count = std::min(Strip, dw - first);
        uint32_t px = 32768u + static_cast<uint32_t>(first) * sx;
        for (int32_t k = 0; k < count; ++k, px += sx)
            columns[k] = static_cast<int32_t>(px >> 16);
        for (int32_t b = 0; (b + 1) * blockSamples <= count; ++b)
            picks[b] = ClassifyBlock<T>(columns + b * blockSamples);
        int32_t previous = -1;
        for (int32_t i = 0; i < dh; ++i) {
            const int32_t row = static_cast<int32_t>((32768u + static_cast<uint32_t>(i) * sy) >> 16);
            T* d = RowAt(dst, dstPitch, i) + first;
            // Rows that take the same source row are equal.
            if (row == previous)
                std::memmove(d, RowAt(dst, dstPitch, i - 1) + first, static_cast<size_t>(count) * sizeof(T));
            else
                PickRow(RowAt(src, srcPitch, row), columns, picks, d, count);
            previous = row;
        }
    }
}

template <class T>
void ResizeLinear(const T* src, T* dst, int32_t sw, int32_t sh, int32_t dw, int32_t dh, int32_t srcPitch,
                  int32_t dstPitch) {
    const uint32_t fx = dw > 1 ? (static_cast<uint32_t>(sw - 1) << 14) / static_cast<uint32_t>(dw - 1) : 0;
    const uint32_t fy = dh > 1 ? (static_cast<uint32_t>(sh - 1) << 14) / static_cast<uint32_t>(dh - 1) : 0;
    // A neighbour beyond a one-sample edge has weight 0: it is never read.
    const int32_t nextColumn = sw > 1 ? 1 : 0;
    // Samples of 16 bits enter the vertical multiply-add less 32768 and get it back after the shift.
    constexpr int32_t offset = sizeof(T) == 1 ? 0 : 32768;
    int32_t columns[Strip];
    int32_t fractions[Strip];
    // Per column the weights of the left and right neighbour, (16384 - f, f), as a pair of 16-bit lanes.
    [[maybe_unused]] alignas(16) uint32_t weightPairs[Strip];
    // The horizontally interpolated source rows (less the offset), kept while destination rows use them.
    alignas(16) int16_t lines[2][Strip + 8];
    for (int32_t first = 0; first < dw; first += Strip) {
        const int32_t count = std::min(Strip, dw - first);
        const bool lastStrip = first + count == dw;
        uint32_t posX = static_cast<uint32_t>(first) * fx;
        for (int32_t k = 0; k < count; ++k, posX += fx) {
            columns[k] = static_cast<int32_t>(posX >> 14);
            fractions[k] = static_cast<int32_t>(posX & 0x3FFF);
            weightPairs[k] = static_cast<uint32_t>(16384 - fractions[k]) | static_cast<uint32_t>(fractions[k])
                                                                               << 16;
        }
        // The last destination column takes its sample as it is; its right neighbour may not exist.
        const int32_t interpolated = lastStrip ? count - 1 : count;
        int32_t tags[2] = {-1, -1};
        const auto line = [&](int32_t row) -> const int16_t* {
            const int slot = row & 1;
            if (tags[slot] != row) {
                const T* s = RowAt(src, srcPitch, row);
                int16_t* out = lines[slot];
                int32_t k = 0;
#if defined(__SSE2__)
                // Both neighbours in one load, widened to a pair of 16-bit lanes (less the offset),
                // multiplied and added with the pair of weights: a (16384 - f) + b f.
                if (nextColumn == 1) {
                    const __m128i round = _mm_set1_epi32(8192);
                    for (; k + 8 <= interpolated; k += 8) {
                        __m128i a, b;
                        if constexpr (sizeof(T) == 1) {
                            const auto two = [&](int e) {
                                uint16_t v;
                                std::memcpy(&v, s + columns[k + e], 2);
                                return static_cast<int>(v);
                            };
                            const __m128i v = AssembleVector<uint16_t>(two);
                            a = _mm_unpacklo_epi8(v, _mm_setzero_si128());
                            b = _mm_unpackhi_epi8(v, _mm_setzero_si128());
                        } else {
                            const auto two = [&](int e) {
                                int32_t v;
                                std::memcpy(&v, s + columns[k + e], 4);
                                return _mm_cvtsi32_si128(v);
                            };
                            const __m128i flip = _mm_set1_epi16(static_cast<int16_t>(0x8000));
                            a = _mm_xor_si128(_mm_unpacklo_epi64(_mm_unpacklo_epi32(two(0), two(1)),
                                                                 _mm_unpacklo_epi32(two(2), two(3))),
                                              flip);
                            b = _mm_xor_si128(_mm_unpacklo_epi64(_mm_unpacklo_epi32(two(4), two(5)),
                                                                 _mm_unpacklo_epi32(two(6), two(7))),
                                              flip);
                        }
                        a = _mm_srai_epi32(_mm_add_epi32(_mm_madd_epi16(a, Load(weightPairs + k)), round),
                                           14);
                        b = _mm_srai_epi32(_mm_add_epi32(_mm_madd_epi16(b, Load(weightPairs + k + 4)), round),
                                           14);
                        Store(out + k, _mm_packs_epi32(a, b));
                    }
                }
#endif
                for (; k < interpolated; ++k) {
                    const int32_t x = columns[k];
                    out[k] = static_cast<int16_t>(Lerp14(s[x], s[x + nextColumn], fractions[k]) - offset);
                }
                tags[slot] = row;
            }
            return lines[slot];
        };
        for (int32_t i = 0; i < dh; ++i) {
            const uint32_t posY = static_cast<uint32_t>(i) * fy;
            const int32_t y = static_cast<int32_t>(posY >> 14);
            const T* top = RowAt(src, srcPitch, y);
            T* d = RowAt(dst, dstPitch, i) + first;
            if (i == dh - 1) {
                // The last destination row takes its samples as they are.
                for (int32_t k = 0; k < count; ++k)
                    d[k] = top[columns[k]];
                continue;
            }
            const int32_t wy = static_cast<int32_t>(posY & 0x3FFF);
            const int16_t* upper = line(y);
            const int16_t* lower = line(sh > 1 ? y + 1 : y);
            int32_t k = 0;
#if defined(__SSE2__)
            // upper (16384 - wy) + lower wy equals (lower - upper) wy + (upper << 14).
            const __m128i weights = _mm_set1_epi32(
                static_cast<int32_t>(static_cast<uint32_t>(16384 - wy) | static_cast<uint32_t>(wy) << 16));
            const __m128i round = _mm_set1_epi32(8192);
            for (; k + 8 <= interpolated; k += 8) {
                const __m128i u = Load(upper + k), l = Load(lower + k);
                const __m128i a = _mm_srai_epi32(
                    _mm_add_epi32(_mm_madd_epi16(_mm_unpacklo_epi16(u, l), weights), round), 14);
                const __m128i b = _mm_srai_epi32(
                    _mm_add_epi32(_mm_madd_epi16(_mm_unpackhi_epi16(u, l), weights), round), 14);
                const __m128i v = _mm_packs_epi32(a, b);
                if constexpr (sizeof(T) == 1)
                    _mm_storel_epi64(reinterpret_cast<__m128i*>(d + k), _mm_packus_epi16(v, v));
                else
                    Store(d + k, _mm_xor_si128(v, _mm_set1_epi16(static_cast<int16_t>(0x8000))));
            }
#endif
            for (; k < interpolated; ++k)
                d[k] = static_cast<T>(Lerp14(upper[k] + offset, lower[k] + offset, wy));
            if (lastStrip)
                d[count - 1] = top[columns[count - 1]];
        }
    }
}

template <class T>
void ResizeCubic(const T* src, T* dst, int32_t sw, int32_t sh, int32_t dw, int32_t dh, int32_t srcPitch,
                 int32_t dstPitch, T low, T high) {
    const int64_t spanX = static_cast<int64_t>(sw) << 13;
    const int64_t spanY = static_cast<int64_t>(sh) << 13;
    const int64_t fx = spanX / dw - spanX / (static_cast<int64_t>(dw) * dw);
    const int64_t fy = spanY / dh - spanY / (static_cast<int64_t>(dh) * dh);
#if defined(__SSE2__)
    // A window whose ends are crossed (low above high) is left to the sample-by-sample form.
    if (low <= high) {
        for (int32_t first = 0; first < dw; first += Strip) {
            const int32_t count = std::min(Strip, dw - first);
            CubicStrip<T> strip(src, sw, sh, srcPitch, fx, first, count);
            for (int32_t i = 0; i < dh; ++i) {
                const int64_t posY = i * fy;
                strip.Row(static_cast<int32_t>(posY >> 13), static_cast<int32_t>(posY & 8191),
                          RowAt(dst, dstPitch, i) + first, low, high);
            }
        }
        return;
    }
#endif
    ResizeCubicEach(src, dst, sw, sh, dw, dh, srcPitch, dstPitch, fx, fy, low, high);
}

template void ResizeNearest(const uint8_t*, uint8_t*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t);
template void ResizeNearest(const uint16_t*, uint16_t*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t);
template void ResizeLinear(const uint8_t*, uint8_t*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t);
template void ResizeLinear(const uint16_t*, uint16_t*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t);
template void ResizeCubic(const uint8_t*, uint8_t*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                          uint8_t, uint8_t);
template void ResizeCubic(const uint16_t*, uint16_t*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                          uint16_t, uint16_t);

} // namespace PixelKernels
