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
struct VectorMaxUnsigned {
    using Scalar = MaxOp;
    static __m128i Apply(__m128i a, __m128i b) { return _mm_max_epu8(a, b); }
};
inline __m128i GreaterUnsigned(__m128i a, __m128i b) {
    const __m128i flip = _mm_set1_epi8(static_cast<char>(0x80));
    return _mm_cmpgt_epi8(_mm_xor_si128(a, flip), _mm_xor_si128(b, flip));
}
struct VectorMinFlipped {
    using Scalar = MinOp;
    static __m128i Apply(__m128i a, __m128i b) {
        const __m128i aAbove = GreaterUnsigned(a, b);
        return _mm_or_si128(_mm_and_si128(aAbove, b), _mm_andnot_si128(aAbove, a));
    }
};
struct VectorMaxFlipped {
    using Scalar = MaxOp;
    static __m128i Apply(__m128i a, __m128i b) {
        const __m128i aAbove = GreaterUnsigned(a, b);
        return _mm_or_si128(_mm_and_si128(aAbove, a), _mm_andnot_si128(aAbove, b));
    }
};

inline __m128i Load(const uint8_t* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
inline void Store(uint8_t* p, __m128i v) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
}

// Row by row, like the plain kernel, so every source row is read once from the front.
template <class V>
void ReduceColumnsVector(const uint8_t* src, int32_t srcPitch, int32_t y, int32_t mask, int32_t width,
                         uint8_t* out) {
    std::copy_n(RowAt(src, srcPitch, y), width, out);
    const int32_t vectorEnd = width & ~15;
    for (int32_t r = 1; r < mask; ++r) {
        const uint8_t* row = RowAt(src, srcPitch, y + r);
        int32_t x = 0;
        for (; x < vectorEnd; x += 16)
            Store(out + x, V::Apply(Load(out + x), Load(row + x)));
        for (; x < width; ++x)
            out[x] = V::Scalar::Apply(out[x], row[x]);
    }
}

template <class V> void ReduceRunsVector(const uint8_t* in, int32_t mask, int32_t count, uint8_t* out) {
    const int32_t vectorEnd = count & ~15;
    int32_t x = 0;
    for (; x < vectorEnd; x += 16) {
        __m128i acc = Load(in + x);
        for (int32_t k = 1; k < mask; ++k)
            acc = V::Apply(acc, Load(in + x + k));
        Store(out + x, acc);
    }
    for (; x < count; ++x) {
        uint8_t acc = in[x];
        for (int32_t k = 1; k < mask; ++k)
            acc = V::Scalar::Apply(acc, in[x + k]);
        out[x] = acc;
    }
}

template <class V>
bool MinMaxFilterVector(const uint8_t* src, uint8_t* dst, int32_t width, int32_t height, int32_t mask,
                        int32_t srcPitch, int32_t dstPitch) {
    auto columns = Allocate<uint8_t>(width);
    if (!columns)
        return false;
    const int32_t lead = MaskLead(mask);
    const int32_t count = width - mask + 1;
    for (int32_t y = 0; y + mask <= height; ++y) {
        ReduceColumnsVector<V>(src, srcPitch, y, mask, width, columns.get());
        ReduceRunsVector<V>(columns.get(), mask, count, RowAt(dst, dstPitch, y + lead) + lead);
    }
    return true;
}

template <class VMin, class VMax>
bool GradientFilterVector(const uint8_t* src, uint8_t* dst, int32_t width, int32_t height, int32_t mask,
                          int32_t srcPitch, int32_t dstPitch) {
    const int32_t count = width - mask + 1;
    auto scratch = Allocate<uint8_t>(2 * static_cast<size_t>(width) + static_cast<size_t>(count));
    if (!scratch)
        return false;
    uint8_t* minColumns = scratch.get();
    uint8_t* maxColumns = minColumns + width;
    uint8_t* minRuns = maxColumns + width;
    const int32_t lead = MaskLead(mask);
    for (int32_t y = 0; y + mask <= height; ++y) {
        ReduceColumnsVector<VMin>(src, srcPitch, y, mask, width, minColumns);
        ReduceColumnsVector<VMax>(src, srcPitch, y, mask, width, maxColumns);
        ReduceRunsVector<VMin>(minColumns, mask, count, minRuns);
        uint8_t* out = RowAt(dst, dstPitch, y + lead) + lead;
        ReduceRunsVector<VMax>(maxColumns, mask, count, out);
        int32_t x = 0;
        for (; x + 16 <= count; x += 16)
            Store(out + x, _mm_sub_epi8(Load(out + x), Load(minRuns + x)));
        for (; x < count; ++x)
            out[x] = static_cast<uint8_t>(out[x] - minRuns[x]);
    }
    return true;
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

bool BufferToolsMMX::IsAvailable() const {
    return IsMMXSupported();
}

#if defined(__SSE2__)
bool BufferToolsMMX::FilterMin8u(const uint8_t* src, uint8_t* dst, const int32_t& width,
                                 const int32_t& height, const int32_t& mask, const int32_t& srcPitch,
                                 const int32_t& dstPitch) {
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
// 16 samples a step, interleaved with zero into two vectors of eight 16-bit samples.
bool BufferToolsMMX::Convert8u16u(const uint8_t* src, uint16_t* dst, const int32_t& width,
                                  const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch) {
    if (!src || !dst)
        return false;
    const __m128i zero = _mm_setzero_si128();
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* s = RowAt(src, srcPitch, y);
        uint16_t* d = RowAt(dst, dstPitch, y);
        int32_t x = 0;
        for (; x + 16 <= width; x += 16) {
            const __m128i v = Load(s + x);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), _mm_unpacklo_epi8(v, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x + 8), _mm_unpackhi_epi8(v, zero));
        }
        for (; x < width; ++x)
            d[x] = s[x];
    }
    return true;
}
#endif

// The unsigned byte maximum and minimum came with the SSE integer extension; without it the
// kernels work on signed comparisons of bytes with their top bit flipped.
bool BufferToolsMMX::MaxOf8u(const uint8_t* src1, const uint8_t* src2, uint8_t* dst, const int32_t& width,
                             const int32_t& height, const int32_t& src1Pitch, const int32_t& src2Pitch,
                             const int32_t& dstPitch) {
    return IsSSESupported() ? SelectionOperations::Select<Max2BuffersMMX28u>(src1, src2, dst, width, height,
                                                                             src1Pitch, src2Pitch, dstPitch)
                            : SelectionOperations::Select<Max2BuffersMMX8u>(src1, src2, dst, width, height,
                                                                            src1Pitch, src2Pitch, dstPitch);
}

bool BufferToolsMMX::MinOf8u(const uint8_t* src1, const uint8_t* src2, uint8_t* dst, const int32_t& width,
                             const int32_t& height, const int32_t& src1Pitch, const int32_t& src2Pitch,
                             const int32_t& dstPitch) {
    return IsSSESupported() ? SelectionOperations::Select<Min2BuffersMMX28u>(src1, src2, dst, width, height,
                                                                             src1Pitch, src2Pitch, dstPitch)
                            : SelectionOperations::Select<Min2BuffersMMX8u>(src1, src2, dst, width, height,
                                                                            src1Pitch, src2Pitch, dstPitch);
}

bool BufferToolsMMX::MinMaxOf8u(const uint8_t* src1, const uint8_t* src2, uint8_t* dstMin, uint8_t* dstMax,
                                const int32_t& width, const int32_t& height, const int32_t& src1Pitch,
                                const int32_t& src2Pitch, const int32_t& dstMinPitch,
                                const int32_t& dstMaxPitch) {
    return IsSSESupported()
               ? SelectionOperations::MinMax<MinMax2BuffersMMX28u>(src1, src2, dstMin, dstMax, width, height,
                                                                   src1Pitch, src2Pitch, dstMinPitch,
                                                                   dstMaxPitch)
               : SelectionOperations::MinMax<MinMax2BuffersMMX8u>(src1, src2, dstMin, dstMax, width, height,
                                                                  src1Pitch, src2Pitch, dstMinPitch,
                                                                  dstMaxPitch);
}
