/*
 * Runs square-window minimum, maximum and maximum-minus-minimum filters over 8-bit images in
 * 16-byte registers, widens 8-bit samples to 16 bits, and hands blending and two-image min/max to
 * shared kernels chosen by template argument. A filter call passes RunSquareFilter a lambda that
 * picks the byte comparison by SSE support, then an instantiation by mask size. That instantiation
 * allocates its scratch rows, walks the source in pairs of output rows, reduces columns into the
 * scratch and then reduces runs along it into the destination. Scratch lives for one call, and a
 * failed allocation comes back as false.
 */
#include "BufferToolsMMX.h"

#include "BlendKernels.h"
#include "ProcessorFeatures.h"
#include "SelectionKernels.h"
#include "SquareFilters.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

using namespace BufferToolsKernels;

namespace {

#if defined(__SSE2__)
// 16 unsigned bytes at a time. With the SSE integer extension the unsigned minimum and maximum
// exist as such; without it the same result comes from signed comparisons of the bytes with their
// top bit flipped.
struct VectorMinUnsigned {
    using Scalar = MinOp;
    static __m128i Apply(__m128i a, __m128i b) { return _mm_min_epu8(a, b); }
};
// Scalar must name the one-byte form of the same operation as Apply. Rows with fewer than 16
// positions go through Scalar alone, so a mismatch would give narrow images different results from
// wide ones.
struct VectorMaxUnsigned {
    using Scalar = MaxOp;
    static __m128i Apply(__m128i a, __m128i b) { return _mm_max_epu8(a, b); }
};
// Yields 0xFF in each byte where a is above b as unsigned, otherwise 0. Flipping the top bit maps
// 0..255 onto -128..127 in the same order, so the signed compare gives the unsigned answer. For
// 200 against 100 it compares 72 with -28 and finds 200 larger; unflipped, 200 would read as -56
// and lose.
inline __m128i GreaterUnsigned(__m128i a, __m128i b) {
    const __m128i flip = _mm_set1_epi8(static_cast<char>(0x80));
    return _mm_cmpgt_epi8(_mm_xor_si128(a, flip), _mm_xor_si128(b, flip));
}
struct VectorMinFlipped {
    using Scalar = MinOp;
    static __m128i Apply(__m128i a, __m128i b) {
        const __m128i aAbove = GreaterUnsigned(a, b);
        // A byte-wise select: b where a is above it, a elsewhere. Equal bytes leave the mask at 0
        // and take a, which is the same value.
        return _mm_or_si128(_mm_and_si128(aAbove, b), _mm_andnot_si128(aAbove, a));
    }
};
struct VectorMaxFlipped {
    using Scalar = MaxOp;
    static __m128i Apply(__m128i a, __m128i b) {
        const __m128i aAbove = GreaterUnsigned(a, b);
        // The operands are swapped against the minimum: a is kept where it is above b, and b fills
        // the rest.
        return _mm_or_si128(_mm_and_si128(aAbove, a), _mm_andnot_si128(aAbove, b));
    }
};

// The unaligned form is required, because the window loops load from every byte offset (in + 1, in
// + 2 and so on) and the last vector of a row starts wherever the row length puts it.
inline __m128i Load(const uint8_t* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
inline void Store(uint8_t* p, __m128i v) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
}

// Separable windows in one pass each way: every 16 columns of the m rows under an output row are
// reduced in registers and stored once, then every 16 outputs reduce m shifted loads of those column
// results. Two output rows share the m - 1 rows between them, so rows are taken in pairs. The common
// masks 3 and 5 are unrolled (M); M = 0 takes the mask at run time. A row that is not a whole number
// of vectors ends with one vector that overlaps the one before: it writes the same values again.
template <int M> struct Mask {
    int32_t value;
    // A nonzero M wins over the stored value, so Mask<3>{5} would still act as 3. Callers
    // therefore build fixed masks with the matching number.
    int32_t Get() const { return M > 0 ? M : value; }
};

// Combines 16 columns across `count` rows. A fixed M replaces count by M - 1, so this fits only
// callers that pass mask - 1 rows, as ReduceColumnPair does. The first row is loaded
// unconditionally, hence count must be at least 1.
template <class V, int M> inline __m128i ReduceLoads(const uint8_t* const* rows, int32_t count, int32_t x) {
    __m128i acc = Load(rows[0] + x);
    for (int32_t r = 1; r < (M > 0 ? M - 1 : count); ++r)
        acc = V::Apply(acc, Load(rows[r] + x));
    return acc;
}

// Byte i of the result covers in[i] to in[i + mask - 1], since each further load is shifted by one
// column. The call reads mask + 15 bytes from `in`. At the last start, count - 16, that ends
// exactly on the final column: width 20 and mask 5 give count 16, one start at 0, and reads up to
// byte 19.
template <class V, int M> inline __m128i ReduceRun(const uint8_t* in, int32_t mask) {
    __m128i acc = Load(in);
    for (int32_t k = 1; k < (M > 0 ? M : mask); ++k)
        acc = V::Apply(acc, Load(in + k));
    return acc;
}

template <class V> inline uint8_t ReduceRunScalar(const uint8_t* in, int32_t mask) {
    uint8_t acc = in[0];
    for (int32_t k = 1; k < mask; ++k)
        acc = V::Scalar::Apply(acc, in[k]);
    return acc;
}

// Calls step(x) for x = 0, 16, ... and a last overlapping vector; rows narrower than a vector go
// sample by sample through `single`.
template <class Step, class Single> inline void ForVectors(int32_t count, Step step, Single single) {
    // An overlapping last vector needs at least 16 positions; below that, count - 16 would be
    // negative and address memory before the row. A count of zero or less makes no calls.
    if (count < 16) {
        for (int32_t x = 0; x < count; ++x)
            single(x);
        return;
    }
    for (int32_t x = 0; x + 16 <= count; x += 16)
        step(x);
    // With count 37 the steps start at 0, 16 and 21, so positions 21 to 31 are computed twice.
    // That is harmless only while a step reads from buffers it does not write, as the steps here
    // do with their column scratch; an in-place step would process its own output.
    if (count % 16 != 0)
        step(count - 16);
}

// Column results of output rows y and y + 1 (when `pair`): the rows between them are reduced once.
template <class V, int M>
void ReduceColumnPair(const uint8_t* const* rows, Mask<M> m, int32_t width, bool pair, uint8_t* first,
                      uint8_t* second) {
    const int32_t mask = m.Get();
    ForVectors(
        width,
        [&](int32_t x) {
            // Rows 1 to mask - 1 lie under both outputs; row 0 completes the first and row `mask`
            // the second. With mask 5, a pair costs 6 loads per 16 columns instead of 10. Row 1 is
            // read unconditionally, so the mask must be at least 2.
            const __m128i shared = ReduceLoads<V, M>(rows + 1, mask - 1, x);
            Store(first + x, V::Apply(shared, Load(rows[0] + x)));
            // Without a pair, rows[mask] has not been set for this step: it is empty or still
            // points at a row of an earlier pair. Both it and `second` have to stay untouched
            // then.
            if (pair)
                Store(second + x, V::Apply(shared, Load(rows[mask] + x)));
        },
        [&](int32_t x) {
            uint8_t shared = rows[1][x];
            for (int32_t r = 2; r < mask; ++r)
                shared = V::Scalar::Apply(shared, rows[r][x]);
            first[x] = V::Scalar::Apply(shared, rows[0][x]);
            if (pair)
                second[x] = V::Scalar::Apply(shared, rows[mask][x]);
        });
}

// Turns one row of column results into `count` window results. `in` must hold count + mask - 1
// bytes, which is the full image width for the counts used here.
template <class V, int M> void ReduceRunsVector(const uint8_t* in, Mask<M> m, int32_t count, uint8_t* out) {
    const int32_t mask = m.Get();
    ForVectors(
        count, [&](int32_t x) { Store(out + x, ReduceRun<V, M>(in + x, mask)); },
        [&](int32_t x) { out[x] = ReduceRunScalar<V>(in + x, mask); });
}

// The largest minus the smallest of every window, from the two column results.
template <class VMin, class VMax, int M>
void GradientRunsVector(const uint8_t* minColumns, const uint8_t* maxColumns, Mask<M> m, int32_t count,
                        uint8_t* out) {
    const int32_t mask = m.Get();
    ForVectors(
        count,
        [&](int32_t x) {
            // The wrapping byte subtraction cannot go below zero, because both reductions cover
            // the same window and its maximum is at least its minimum. A window spanning 50 to 200
            // gives 150.
            Store(out + x, _mm_sub_epi8(ReduceRun<VMax, M>(maxColumns + x, mask),
                                        ReduceRun<VMin, M>(minColumns + x, mask)));
        },
        [&](int32_t x) {
            out[x] = static_cast<uint8_t>(ReduceRunScalar<VMax>(maxColumns + x, mask) -
                                          ReduceRunScalar<VMin>(minColumns + x, mask));
        });
}

// Walks the output rows in pairs with the m + 1 source rows under them.
template <class Step>
bool ForRowPairs(const uint8_t* src, int32_t srcPitch, int32_t height, int32_t mask, Step step) {
    // One pointer more than the mask, for the extra row the second output of a pair needs. The
    // table is refilled for every step and released on return, so a step must not keep it.
    auto rows = Allocate<const uint8_t*>(static_cast<size_t>(mask) + 1);
    if (!rows)
        return false;
    // Produces height - mask + 1 output rows. Height 5 with mask 3 takes y = 0 as a pair and y = 2
    // alone, because row 5 does not exist: three outputs. A mask taller than the image runs no
    // step and still returns true.
    for (int32_t y = 0; y + mask <= height; y += 2) {
        const bool pair = y + mask + 1 <= height;
        for (int32_t r = 0; r < mask + (pair ? 1 : 0); ++r)
            rows[static_cast<size_t>(r)] = RowAt(src, srcPitch, y + r);
        step(rows.get(), y, pair);
    }
    return true;
}

template <class V, int M>
bool MinMaxFilterWith(const uint8_t* src, uint8_t* dst, int32_t width, int32_t height, Mask<M> m,
                      int32_t srcPitch, int32_t dstPitch) {
    const int32_t mask = m.Get();
    // Widening before the multiplication keeps the size out of 32-bit arithmetic. The two halves
    // hold the column results of the two rows of a pair and are overwritten by the next pair.
    auto columns = Allocate<uint8_t>(2 * static_cast<size_t>(width));
    if (!columns)
        return false;
    uint8_t* first = columns.get();
    uint8_t* second = first + width;
    const int32_t lead = MaskLead(mask);
    // The number of window positions across a row: width 10 and mask 3 give 8. Results are written
    // `lead` rows down and `lead` columns in from the window's top-left corner, so the destination
    // border around them is not written here.
    const int32_t count = width - mask + 1;
    // Later pairs read source rows again after earlier results have been stored. A destination
    // overlapping those rows would feed filtered values into later windows.
    return ForRowPairs(src, srcPitch, height, mask, [&](const uint8_t* const* rows, int32_t y, bool pair) {
        ReduceColumnPair<V>(rows, m, width, pair, first, second);
        ReduceRunsVector<V>(first, m, count, RowAt(dst, dstPitch, y + lead) + lead);
        if (pair)
            ReduceRunsVector<V>(second, m, count, RowAt(dst, dstPitch, y + 1 + lead) + lead);
    });
}

template <class VMin, class VMax, int M>
bool GradientFilterWith(const uint8_t* src, uint8_t* dst, int32_t width, int32_t height, Mask<M> m,
                        int32_t srcPitch, int32_t dstPitch) {
    const int32_t mask = m.Get();
    // Four rows of scratch: minima and maxima for each row of a pair. Both sets must be complete
    // before the gradient step, which reads them side by side.
    auto scratch = Allocate<uint8_t>(4 * static_cast<size_t>(width));
    if (!scratch)
        return false;
    uint8_t* minFirst = scratch.get();
    uint8_t* minSecond = minFirst + width;
    uint8_t* maxFirst = minSecond + width;
    uint8_t* maxSecond = maxFirst + width;
    const int32_t lead = MaskLead(mask);
    const int32_t count = width - mask + 1;
    return ForRowPairs(src, srcPitch, height, mask, [&](const uint8_t* const* rows, int32_t y, bool pair) {
        ReduceColumnPair<VMin>(rows, m, width, pair, minFirst, minSecond);
        ReduceColumnPair<VMax>(rows, m, width, pair, maxFirst, maxSecond);
        GradientRunsVector<VMin, VMax>(minFirst, maxFirst, m, count, RowAt(dst, dstPitch, y + lead) + lead);
        if (pair)
            GradientRunsVector<VMin, VMax>(minSecond, maxSecond, m, count,
                                           RowAt(dst, dstPitch, y + 1 + lead) + lead);
    });
}

template <class V>
bool MinMaxFilterVector(const uint8_t* src, uint8_t* dst, int32_t width, int32_t height, int32_t mask,
                        int32_t srcPitch, int32_t dstPitch) {
    // Each case gives the same result; 3 and 5 merely have loop bounds known at compile time.
    // Another fixed size needs a case whose template argument and braced value agree, while sizes
    // such as 4 or 7 take the run-time path.
    switch (mask) {
    case 3:
        return MinMaxFilterWith<V>(src, dst, width, height, Mask<3>{3}, srcPitch, dstPitch);
    case 5:
        return MinMaxFilterWith<V>(src, dst, width, height, Mask<5>{5}, srcPitch, dstPitch);
    default:
        return MinMaxFilterWith<V>(src, dst, width, height, Mask<0>{mask}, srcPitch, dstPitch);
    }
}

template <class VMin, class VMax>
bool GradientFilterVector(const uint8_t* src, uint8_t* dst, int32_t width, int32_t height, int32_t mask,
                          int32_t srcPitch, int32_t dstPitch) {
    switch (mask) {
    case 3:
        return GradientFilterWith<VMin, VMax>(src, dst, width, height, Mask<3>{3}, srcPitch, dstPitch);
    case 5:
        return GradientFilterWith<VMin, VMax>(src, dst, width, height, Mask<5>{5}, srcPitch, dstPitch);
    default:
        return GradientFilterWith<VMin, VMax>(src, dst, width, height, Mask<0>{mask}, srcPitch, dstPitch);
    }
}

#endif

const char DescriptionWithSse[] = "MMX (with SSE extension) BufferTools library 0.1";
const char DescriptionWithoutSse[] = "MMX BufferTools library 0.1";

} // namespace

BufferToolsMMX::BufferToolsMMX(bool buildColourTables) : BufferTools(buildColourTables) {
    IsMMXSupported();
    IsSSESupported();
}

const char* BufferToolsMMX::GetDescription() const {
    return IsSSESupported() ? DescriptionWithSse : DescriptionWithoutSse;
}

const char* BufferToolsMMX::GetName() const {
    return "MMX";
}

BufferToolsKind BufferToolsMMX::GetKind() const {
    return 1;
}

const char* BufferToolsMMX::GetLinkage() const {
    return "Static lib";
}

// MMX alone decides here. SSE support is asked separately in each filter call and in MinMaxOf8u,
// where it selects the kernel.
bool BufferToolsMMX::IsAvailable() const {
    return IsMMXSupported();
}

#if defined(__SSE2__)
bool BufferToolsMMX::FilterMin8u(const uint8_t* src, uint8_t* dst, const int32_t& width,
                                 const int32_t& height, const int32_t& mask, const int32_t& srcPitch,
                                 const int32_t& dstPitch) {
    // The lambda captures the arguments by reference, so it is valid only during this call. The
    // sizes are then passed on by value, and are thus fixed before the first output byte is
    // stored.
    return RunSquareFilter(src, dst, width, height, mask, srcPitch, dstPitch, false, [&] {
        return IsSSESupported()
                   ? MinMaxFilterVector<VectorMinUnsigned>(src, dst, width, height, mask, srcPitch, dstPitch)
                   : MinMaxFilterVector<VectorMinFlipped>(src, dst, width, height, mask, srcPitch, dstPitch);
    });
}

bool BufferToolsMMX::FilterMax8u(const uint8_t* src, uint8_t* dst, const int32_t& width,
                                 const int32_t& height, const int32_t& mask, const int32_t& srcPitch,
                                 const int32_t& dstPitch) {
    return RunSquareFilter(src, dst, width, height, mask, srcPitch, dstPitch, false, [&] {
        return IsSSESupported()
                   ? MinMaxFilterVector<VectorMaxUnsigned>(src, dst, width, height, mask, srcPitch, dstPitch)
                   : MinMaxFilterVector<VectorMaxFlipped>(src, dst, width, height, mask, srcPitch, dstPitch);
    });
}

bool BufferToolsMMX::FilterGradient8u(const uint8_t* src, uint8_t* dst, const int32_t& width,
                                      const int32_t& height, const int32_t& mask, const int32_t& srcPitch,
                                      const int32_t& dstPitch) {
    // Passes true where the minimum and maximum filters pass false. Both operations are taken from
    // the same family, so the SSE test settles them together.
    return RunSquareFilter(src, dst, width, height, mask, srcPitch, dstPitch, true, [&] {
        return IsSSESupported()
                   ? GradientFilterVector<VectorMinUnsigned, VectorMaxUnsigned>(src, dst, width, height, mask,
                                                                                srcPitch, dstPitch)
                   : GradientFilterVector<VectorMinFlipped, VectorMaxFlipped>(src, dst, width, height, mask,
                                                                              srcPitch, dstPitch);
    });
}
#endif

bool BufferToolsMMX::BlendConstant8u(const uint8_t* a, const uint8_t* b, const uint8_t& weight, uint8_t* dst,
                                     const int32_t& width, const int32_t& height, const int32_t& aPitch,
                                     const int32_t& bPitch, const int32_t& dstPitch) {
    return BlendOperations::Constant<BlendMMX8u8u>(a, b, weight, dst, width, height, aPitch, bPitch,
                                                   dstPitch);
}

bool BufferToolsMMX::BlendValue8u(const uint8_t* a, const uint8_t& b, const uint8_t* weights, uint8_t* dst,
                                  const int32_t& width, const int32_t& height, const int32_t& aPitch,
                                  const int32_t& weightPitch, const int32_t& dstPitch) {
    // The constant operand has no pitch, so the pitches are those of a, the weights and dst, in
    // that order. All are plain 32-bit integers, and a swapped pair would compile without
    // complaint.
    return BlendOperations::Value<BlendMMX8u8u>(a, b, weights, dst, width, height, aPitch, weightPitch,
                                                dstPitch);
}

bool BufferToolsMMX::BlendOnValue8u(const uint8_t& a, const uint8_t* b, const uint8_t* weights, uint8_t* dst,
                                    const int32_t& width, const int32_t& height, const int32_t& bPitch,
                                    const int32_t& weightPitch, const int32_t& dstPitch) {
    return BlendOperations::OnValue<BlendMMX8u8u>(a, b, weights, dst, width, height, bPitch, weightPitch,
                                                  dstPitch);
}

bool BufferToolsMMX::BlendMask8u(const uint8_t* a, const uint8_t* b, const uint8_t* weights, uint8_t* dst,
                                 const int32_t& width, const int32_t& height, const int32_t& aPitch,
                                 const int32_t& bPitch, const int32_t& weightPitch, const int32_t& dstPitch) {
    return BlendOperations::Mask<BlendMMX8u8u>(a, b, weights, dst, width, height, aPitch, bPitch, weightPitch,
                                               dstPitch);
}

bool BufferToolsMMX::BlendConstant16u(const uint16_t* a, const uint16_t* b, const uint8_t& weight,
                                      uint16_t* dst, const int32_t& width, const int32_t& height,
                                      const int32_t& aPitch, const int32_t& bPitch, const int32_t& dstPitch) {
    // The 16-bit variants differ from the 8-bit ones in the kernel type and the sample type; the
    // weights stay 8-bit, one per call here and a plane of them in the other three.
    return BlendOperations::Constant<BlendMMX16u8u>(a, b, weight, dst, width, height, aPitch, bPitch,
                                                    dstPitch);
}

bool BufferToolsMMX::BlendValue16u(const uint16_t* a, const uint16_t& b, const uint8_t* weights,
                                   uint16_t* dst, const int32_t& width, const int32_t& height,
                                   const int32_t& aPitch, const int32_t& weightPitch,
                                   const int32_t& dstPitch) {
    return BlendOperations::Value<BlendMMX16u8u>(a, b, weights, dst, width, height, aPitch, weightPitch,
                                                 dstPitch);
}

bool BufferToolsMMX::BlendOnValue16u(const uint16_t& a, const uint16_t* b, const uint8_t* weights,
                                     uint16_t* dst, const int32_t& width, const int32_t& height,
                                     const int32_t& bPitch, const int32_t& weightPitch,
                                     const int32_t& dstPitch) {
    return BlendOperations::OnValue<BlendMMX16u8u>(a, b, weights, dst, width, height, bPitch, weightPitch,
                                                   dstPitch);
}

bool BufferToolsMMX::BlendMask16u(const uint16_t* a, const uint16_t* b, const uint8_t* weights, uint16_t* dst,
                                  const int32_t& width, const int32_t& height, const int32_t& aPitch,
                                  const int32_t& bPitch, const int32_t& weightPitch,
                                  const int32_t& dstPitch) {
    return BlendOperations::Mask<BlendMMX16u8u>(a, b, weights, dst, width, height, aPitch, bPitch,
                                                weightPitch, dstPitch);
}

#if defined(__SSE2__)
// 32 samples a step, each 16 interleaved with zero into two vectors of eight 16-bit samples. The
// sizes are read once: every store could otherwise change them.
bool BufferToolsMMX::Convert8u16u(const uint8_t* src, uint16_t* dst, const int32_t& width,
                                  const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch) {
    if (!src || !dst)
        return false;
    const int32_t w = width, h = height, sp = srcPitch, dp = dstPitch;
    const __m128i zero = _mm_setzero_si128();
    const auto widen = [zero](const uint8_t* s, uint16_t* d) {
        const __m128i v = Load(s);
        // The sample must be the first operand, so that it lands in the low byte and zero in the
        // high one: 200 stays 200. With the operands exchanged it would become 51200.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_unpacklo_epi8(v, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 8), _mm_unpackhi_epi8(v, zero));
    };
    for (int32_t y = 0; y < h; ++y) {
        const uint8_t* s = RowAt(src, sp, y);
        uint16_t* d = RowAt(dst, dp, y);
        int32_t x = 0;
        // A width of 53 takes one 32-sample step, one 16-sample step and five single samples. The
        // tail goes sample by sample rather than by an overlapping vector, so widths below 16 need
        // no separate path.
        for (; x + 32 <= w; x += 32) {
            widen(s + x, d + x);
            widen(s + x + 16, d + x + 16);
        }
        for (; x + 16 <= w; x += 16)
            widen(s + x, d + x);
        for (; x < w; ++x)
            d[x] = s[x];
    }
    return true;
}
#endif

// The unsigned byte minimum and maximum came with the SSE integer extension; without it the kernel
// works on signed comparisons of bytes with their top bit flipped.
bool BufferToolsMMX::MinMaxOf8u(const uint8_t* src1, const uint8_t* src2, uint8_t* dstMin, uint8_t* dstMax,
                                const int32_t& width, const int32_t& height, const int32_t& src1Pitch,
                                const int32_t& src2Pitch, const int32_t& dstMinPitch,
                                const int32_t& dstMaxPitch) {
    // The branches differ only in the kernel type, and the choice is made once for the whole
    // image. A change to the argument list has to be made in both.
    return IsSSESupported()
               ? SelectionOperations::MinMax<MinMax2BuffersMMX28u>(src1, src2, dstMin, dstMax, width, height,
                                                                   src1Pitch, src2Pitch, dstMinPitch,
                                                                   dstMaxPitch)
               : SelectionOperations::MinMax<MinMax2BuffersMMX8u>(src1, src2, dstMin, dstMax, width, height,
                                                                  src1Pitch, src2Pitch, dstMinPitch,
                                                                  dstMaxPitch);
}
