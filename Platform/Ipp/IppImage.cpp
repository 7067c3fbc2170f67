// Element-wise functions and reductions of the image domain.
#include "Ipp/IppImage.h"
#include "PixelKernels/LookUpKernels.h"

#include "IppRows.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

using namespace IppRows;

namespace {

// Runs as a map that ignores the old sample, which leaves the handling of the pointer and the size
// to MapInPlace.
template <class T> IppStatus SetRegion(T value, T* dst, int step, IppiSize size) {
    return MapInPlace(dst, step, size, [value](T) { return value; });
}

template <class T> IppStatus CopyRegion(const T* src, int srcStep, T* dst, int dstStep, IppiSize size) {
    if (!src || !dst)
        return ippStsNullPtrErr;
    if (Empty(size))
        return ippStsSizeErr;
    // Bytes of the samples alone. Padding between the end of a row and the next step is not copied
    // and keeps its contents in the destination.
    const size_t rowBytes = static_cast<size_t>(size.width) * sizeof(T);
    // memmove allows overlap within a row, but the rows go from top to bottom. For overlapping
    // images, a source row must therefore not be overwritten by an earlier destination row, as
    // would happen when the destination lies lower in the same buffer.
    for (int y = 0; y < size.height; ++y)
        std::memmove(Row(dst, dstStep, y), Row(src, srcStep, y), rowBytes);
    return ippStsNoErr;
}

// Shift counts from 0 to 31. The integer functions shift 64-bit values, so this range is defined
// for them, while a negative count would not be.
inline bool ValidScale(int scaleFactor) {
    return scaleFactor >= 0 && scaleFactor < 32;
}

// Adds in 64 bits, then shifts, then saturates, so a sum above the sample range can still scale
// back into it: 200 + 100 with scale 1 gives 150. The shift drops the low bit, so 201 + 100 gives
// 150 too. The scale is checked ahead of the pointers and the size.
template <class T> IppStatus AddConstant(const T* s, int ss, T v, T* d, int ds, IppiSize size, int sf) {
    if (!ValidScale(sf))
        return ippStsScaleRangeErr;
    return Map(s, ss, d, ds, size, [v, sf](T x) { return Saturate<T>((int64_t(x) + v) >> sf); });
}

// The difference may be negative, and the shift then rounds downwards: (5 - 8) >> 1 is -2, not -1.
// Saturation comes last, when the value is brought into the sample range.
template <class T> IppStatus SubConstant(const T* s, int ss, T v, T* d, int ds, IppiSize size, int sf) {
    if (!ValidScale(sf))
        return ippStsScaleRangeErr;
    return Map(s, ss, d, ds, size, [v, sf](T x) { return Saturate<T>((int64_t(x) - v) >> sf); });
}

// The product drops the low bits.
template <class T> IppStatus MulConstant(const T* s, int ss, T v, T* d, int ds, IppiSize size, int sf) {
    if (!ValidScale(sf))
        return ippStsScaleRangeErr;
    // For example 200 * 3 with scale 2 is 600 >> 2 = 150, and 7 with scale 2 gives 1. The product
    // is formed unsigned, which suits the 8u and 16u callers; a signed sample type would need a
    // signed product, since a negative value would turn into a huge one before the shift.
    return Map(s, ss, d, ds, size, [v, sf](T x) {
        return Saturate<T>(static_cast<int64_t>((static_cast<uint64_t>(v) * x) >> sf));
    });
}

// Halves go down.
template <class T>
IppStatus Multiply(const T* a, int as, const T* b, int bs, T* d, int ds, IppiSize size, int sf) {
    if (!ValidScale(sf))
        return ippStsScaleRangeErr;
    // Rounding term one below half a unit, so that an exact half stays down and anything above it
    // goes up. With scale 2 the term is 1: a product of 6, or 1.5, gives 7 >> 2 = 1, and 7, or
    // 1.75, gives 8 >> 2 = 2. A product of -6 gives -5 >> 2 = -2, so halves go down for negative
    // values as well. Scales 0 and 1 need no term.
    const int64_t r = sf >= 1 ? (int64_t(1) << (sf - 1)) - 1 : 0;
    return Map2(a, as, b, bs, d, ds, size,
                [r, sf](T x, T y) { return Saturate<T>((int64_t(x) * y + r) >> sf); });
}

// pSrcDst - pSrc, scaled.
template <class T> IppStatus SubInPlace(const T* s, int ss, T* sd, int sds, IppiSize size, int sf) {
    if (!ValidScale(sf))
        return ippStsScaleRangeErr;
    // The image being updated comes first because the first operand is the one subtracted from. It
    // is also the destination, so each result replaces the sample it was computed from.
    return Map2(sd, sds, s, ss, sd, sds, size,
                [sf](T x, T y) { return Saturate<T>((int64_t(x) - y) >> sf); });
}

template <class T, class F> IppStatus ToFloat(const T* s, int ss, Ipp32f* d, int ds, IppiSize size, F) {
    return Map(s, ss, d, ds, size, [](T x) { return static_cast<Ipp32f>(x); });
}

template <class D>
IppStatus FromFloat(const Ipp32f* s, int ss, D* d, int ds, IppiSize size, IppRoundMode mode) {
    // The rounding mode is chosen once, outside the loop over the pixels. Rounding comes before
    // saturation, so the limits of D apply to the whole number that will be stored. Other modes
    // are refused without looking at the image.
    if (mode == ippRndNear)
        return Map(s, ss, d, ds, size, [](Ipp32f x) { return Saturate<D>(RoundNear(x)); });
    if (mode == ippRndZero)
        return Map(s, ss, d, ds, size, [](Ipp32f x) { return Saturate<D>(RoundZero(x)); });
    return ippStsBadArgErr;
}

// Levels must rise; a sample at or above the last level takes the last value.
template <class T>
IppStatus LookUp(const T* s, int ss, T* d, int ds, IppiSize size, const Ipp32s* values, const Ipp32s* levels,
                 int nLevels) {
    if (!values || !levels)
        return ippStsNullPtrErr;
    if (nLevels < 2)
        return ippStsLUTNofLevelsErr;
    // A full table over the sample range, built once per call from the levels.
    constexpr int32_t range = int32_t(std::numeric_limits<T>::max()) + 1;
    // Holds 256 entries for 8-bit and 65536 for 16-bit samples, an equal cost for a small and a
    // large image. It is owned by this call and released on each way out, including the later
    // error returns.
    std::unique_ptr<T[]> table(new (std::nothrow) T[range]);
    if (!table)
        return ippStsMemAllocErr;
    // k is the highest level reached so far. Because v rises, k moves forwards and does not
    // restart, so filling the table takes one pass over the levels.
    int k = 0;
    for (int32_t v = 0; v < range; ++v) {
        // Samples below the first level keep their value. With levels 10, 20 and values 1, 2,
        // sample 5 stays 5, samples 10 to 19 become 1, and 20 and above become 2.
        if (v < levels[0]) {
            table[v] = static_cast<T>(v);
            continue;
        }
        // A loop rather than a single step, because several levels can be passed at once, for
        // instance when levels below 0 precede sample 0. At the end k can be nLevels - 1, so
        // values needs nLevels entries, one per level.
        while (k + 1 < nLevels && v >= levels[k + 1])
            ++k;
        table[v] = Saturate<T>(values[k]);
    }
    // The image is checked after the table has been built. With both bad levels and a bad image,
    // the caller therefore sees the error about the levels.
    if (!s || !d)
        return ippStsNullPtrErr;
    if (Empty(size))
        return ippStsSizeErr;
    PixelKernels::LookUp(s, d, table.get(), uint32_t(range), size.width, size.height, ss, ds);
    return ippStsNoErr;
}

// Direct table lookup, with the caller's own table in place of one built from levels. maxBits is
// the width of the sample type, so the table cannot be declared larger than the samples can index.
template <class T>
IppStatus Palette(const T* s, int ss, T* d, int ds, IppiSize size, const T* table, int bits, int maxBits) {
    if (!table)
        return ippStsNullPtrErr;
    if (bits < 0 || bits > maxBits)
        return ippStsOutOfRangeErr;
    if (!s || !d)
        return ippStsNullPtrErr;
    if (Empty(size))
        return ippStsSizeErr;
    // The table must hold 2^bits entries: 16 for 4 bits, 256 for 8. The range check above also
    // keeps the shift count from being negative.
    PixelKernels::LookUp(s, d, table, 1u << bits, size.width, size.height, ss, ds);
    return ippStsNoErr;
}

// Replaces samples below lt by vlt and samples above gt by vgt, keeping the rest. Each original
// sample is judged once, so a replacement is not tested again: with lt 10, vlt 250 and gt 200,
// sample 5 becomes 250 and stays so.
template <class T>
IppStatus Threshold(const T* s, int ss, T* d, int ds, IppiSize size, T lt, T vlt, T gt, T vgt) {
    // Negated so that a NaN threshold in the float version is refused along with crossed limits.
    // Equal limits are allowed.
    if (!(lt <= gt))
        return ippStsThresholdErr;
    // Both tests are strict, so a sample equal to a threshold passes unchanged. A NaN sample fails
    // both and is kept.
    return Map(s, ss, d, ds, size, [=](T x) { return x < lt ? vlt : x > gt ? vgt : x; });
}

template <class T> IppStatus MeanOf(const T* s, int ss, IppiSize size, Ipp64f* mean) {
    if (!mean)
        return ippStsNullPtrErr;
    // The sum is kept in 64-bit integers, so it is exact and does not depend on the order of the
    // pixels; rounding enters only with the conversion to double.
    uint64_t sum = 0;
    const IppStatus status = Visit(s, ss, size, [&sum](T x) { sum += x; });
    // The division by the pixel count is done after Visit has accepted the size, and on an error
    // *mean keeps its old value. The count is multiplied in double, so a large image cannot
    // overflow int. Multiplying by the reciprocal may differ in the last bit from a direct
    // division, which matters to anyone comparing results exactly.
    if (status == ippStsNoErr)
        *mean = static_cast<double>(sum) * (1.0 / (static_cast<double>(size.width) * size.height));
    return status;
}

// Same accumulation as MeanOf without the scaling. The double result is exact as long as the total
// is at most 2^53, and on an error *result is left alone.
template <class T> IppStatus SumOf(const T* s, int ss, IppiSize size, Ipp64f* result) {
    if (!result)
        return ippStsNullPtrErr;
    uint64_t sum = 0;
    const IppStatus status = Visit(s, ss, size, [&sum](T x) { sum += x; });
    if (status == ippStsNoErr)
        *result = static_cast<double>(sum);
    return status;
}

template <class T> IppStatus Extremes(const T* s, int ss, IppiSize size, T* min, T* max) {
    // One of the two outputs may be null, which is how the separate minimum and maximum functions
    // share this pass; a call with neither is refused.
    if (!s || (!min && !max))
        return ippStsNullPtrErr;
    if (Empty(size))
        return ippStsSizeErr;
    // The first sample seeds both extremes, which is why the pointer and the size are checked here
    // before Visit runs. For floats this also settles NaN: as the first sample it stays, since no
    // comparison with it succeeds, and later ones are passed over.
    T lo = s[0], hi = s[0];
    Visit(s, ss, size, [&](T x) {
        if (x < lo)
            lo = x;
        if (x > hi)
            hi = x;
    });
    if (min)
        *min = lo;
    if (max)
        *max = hi;
    return ippStsNoErr;
}

// Counts samples in nLevels - 1 bins, bin k covering levels[k] up to but not including levels[k +
// 1]. The levels are turned into a table from sample to bin first, so the pass over the image
// costs one lookup per pixel however many levels there are.
template <class T>
IppStatus Histogram(const T* s, int ss, IppiSize size, Ipp32s* hist, const Ipp32s* levels, int nLevels) {
    if (!s || !hist || !levels)
        return ippStsNullPtrErr;
    if (Empty(size))
        return ippStsSizeErr;
    if (nLevels < 2)
        return ippStsHistoNofLevelsErr;
    // Bin of every sample value: -1 for none.
    constexpr int32_t range = int32_t(std::numeric_limits<T>::max()) + 1;
    std::unique_ptr<int32_t[]> bin(new (std::nothrow) int32_t[range]);
    if (!bin)
        return ippStsMemAllocErr;
    // As in LookUp, k follows the rising v through the levels without going back.
    int k = 0;
    for (int32_t v = 0; v < range; ++v) {
        while (k + 1 < nLevels && v >= levels[k + 1])
            ++k;
        // Reaching the last level makes k + 1 equal to nLevels, which marks the sample as outside.
        // With levels 0, 100, 200 there are two bins: 99 falls in bin 0, 100 in bin 1, and 200 in
        // none.
        bin[v] = (v >= levels[0] && k + 1 < nLevels) ? k : -1;
    }
    // Counts start afresh on each call and do not add to earlier ones. The clearing comes after
    // the checks above, so a call they refuse leaves hist untouched.
    std::fill_n(hist, nLevels - 1, 0);
    const int32_t* b = bin.get();
    return Visit(s, ss, size, [b, hist](T x) {
        if (b[x] >= 0)
            ++hist[b[x]];
    });
}

} // namespace

IppStatus ippiSet_8u_C1R(Ipp8u value, Ipp8u* pDst, int dstStep, IppiSize roiSize) {
    return SetRegion(value, pDst, dstStep, roiSize);
}
IppStatus ippiSet_16u_C1R(Ipp16u value, Ipp16u* pDst, int dstStep, IppiSize roiSize) {
    return SetRegion(value, pDst, dstStep, roiSize);
}
IppStatus ippiCopy_8u_C1R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize) {
    return CopyRegion(pSrc, srcStep, pDst, dstStep, roiSize);
}
IppStatus ippiCopy_16u_C1R(const Ipp16u* pSrc, int srcStep, Ipp16u* pDst, int dstStep, IppiSize roiSize) {
    return CopyRegion(pSrc, srcStep, pDst, dstStep, roiSize);
}
// Bytes are moved without arithmetic, so NaN patterns and negative zeros arrive unchanged.
IppStatus ippiCopy_32f_C1R(const Ipp32f* pSrc, int srcStep, Ipp32f* pDst, int dstStep, IppiSize roiSize) {
    return CopyRegion(pSrc, srcStep, pDst, dstStep, roiSize);
}

// Widening keeps the number as it is: 255 stays 255 and is not stretched to the 16-bit range.
IppStatus ippiConvert_8u16u_C1R(const Ipp8u* pSrc, int srcStep, Ipp16u* pDst, int dstStep, IppiSize roiSize) {
    return Map(pSrc, srcStep, pDst, dstStep, roiSize, [](Ipp8u x) { return Ipp16u(x); });
}
// Values above 255 are clamped before the narrowing cast; 300 gives 255, where the cast alone
// would wrap round to 44.
IppStatus ippiConvert_16u8u_C1R(const Ipp16u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize) {
    return Map(pSrc, srcStep, pDst, dstStep, roiSize,
               [](Ipp16u x) { return static_cast<Ipp8u>(std::min<Ipp16u>(x, 255)); });
}
IppStatus ippiConvert_8u32f_C1R(const Ipp8u* pSrc, int srcStep, Ipp32f* pDst, int dstStep, IppiSize roiSize) {
    return Map(pSrc, srcStep, pDst, dstStep, roiSize, [](Ipp8u x) { return Ipp32f(x); });
}
// Narrowing from float needs a rounding mode, unlike the conversions to float, and a mode other
// than ippRndNear or ippRndZero returns ippStsBadArgErr.
IppStatus ippiConvert_32f8u_C1R(const Ipp32f* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize,
                                IppRoundMode roundMode) {
    return FromFloat(pSrc, srcStep, pDst, dstStep, roiSize, roundMode);
}
// A float represents each 16-bit integer exactly, so this conversion loses nothing and needs no
// rounding mode.
IppStatus ippiConvert_16u32f_C1R(const Ipp16u* pSrc, int srcStep, Ipp32f* pDst, int dstStep,
                                 IppiSize roiSize) {
    return Map(pSrc, srcStep, pDst, dstStep, roiSize, [](Ipp16u x) { return Ipp32f(x); });
}
IppStatus ippiConvert_32f16u_C1R(const Ipp32f* pSrc, int srcStep, Ipp16u* pDst, int dstStep, IppiSize roiSize,
                                 IppRoundMode roundMode) {
    return FromFloat(pSrc, srcStep, pDst, dstStep, roiSize, roundMode);
}
// Each 8-bit value fits the signed 32-bit type, so there is nothing to saturate.
IppStatus ippiConvert_8u32s_C1R(const Ipp8u* pSrc, int srcStep, Ipp32s* pDst, int dstStep, IppiSize roiSize) {
    return Map(pSrc, srcStep, pDst, dstStep, roiSize, [](Ipp8u x) { return Ipp32s(x); });
}
IppStatus ippiConvert_16u32s_C1R(const Ipp16u* pSrc, int srcStep, Ipp32s* pDst, int dstStep,
                                 IppiSize roiSize) {
    return Map(pSrc, srcStep, pDst, dstStep, roiSize, [](Ipp16u x) { return Ipp32s(x); });
}
IppStatus ippiConvert_16s32f_C1R(const Ipp16s* pSrc, int srcStep, Ipp32f* pDst, int dstStep,
                                 IppiSize roiSize) {
    return Map(pSrc, srcStep, pDst, dstStep, roiSize, [](Ipp16s x) { return Ipp32f(x); });
}
// The signed destination keeps negative values, with saturation to the limits of Ipp16s instead of
// those of the unsigned types.
IppStatus ippiConvert_32f16s_C1R(const Ipp32f* pSrc, int srcStep, Ipp16s* pDst, int dstStep, IppiSize roiSize,
                                 IppRoundMode roundMode) {
    return FromFloat(pSrc, srcStep, pDst, dstStep, roiSize, roundMode);
}

// pSrcDst is both the first operand and the destination. Each sum depends on the two samples at
// its own position, so the overwritten pixels are not needed again.
IppStatus ippiAdd_32f_C1IR(const Ipp32f* pSrc, int srcStep, Ipp32f* pSrcDst, int srcDstStep,
                           IppiSize roiSize) {
    return Map2(pSrcDst, srcDstStep, pSrc, srcStep, pSrcDst, srcDstStep, roiSize,
                [](Ipp32f a, Ipp32f b) { return a + b; });
}
// The in-place form passes one image as source and destination to the same helper the two-image
// form uses, so both give the same numbers.
IppStatus ippiAddC_8u_C1IRSfs(Ipp8u value, Ipp8u* pSrcDst, int srcDstStep, IppiSize roiSize,
                              int scaleFactor) {
    return AddConstant<Ipp8u>(pSrcDst, srcDstStep, value, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
IppStatus ippiAddC_16u_C1IRSfs(Ipp16u value, Ipp16u* pSrcDst, int srcDstStep, IppiSize roiSize,
                               int scaleFactor) {
    return AddConstant<Ipp16u>(pSrcDst, srcDstStep, value, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// Float versions take no scale factor and do not clamp: a sum beyond the float range becomes an
// infinity.
IppStatus ippiAddC_32f_C1IR(Ipp32f value, Ipp32f* pSrcDst, int srcDstStep, IppiSize roiSize) {
    return MapInPlace(pSrcDst, srcDstStep, roiSize, [value](Ipp32f x) { return x + value; });
}
IppStatus ippiAdd_32f_C1R(const Ipp32f* pSrc1, int src1Step, const Ipp32f* pSrc2, int src2Step, Ipp32f* pDst,
                          int dstStep, IppiSize roiSize) {
    return Map2(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize,
                [](Ipp32f a, Ipp32f b) { return a + b; });
}
IppStatus ippiAddC_8u_C1RSfs(const Ipp8u* pSrc, int srcStep, Ipp8u value, Ipp8u* pDst, int dstStep,
                             IppiSize roiSize, int scaleFactor) {
    return AddConstant(pSrc, srcStep, value, pDst, dstStep, roiSize, scaleFactor);
}
IppStatus ippiAddC_16u_C1RSfs(const Ipp16u* pSrc, int srcStep, Ipp16u value, Ipp16u* pDst, int dstStep,
                              IppiSize roiSize, int scaleFactor) {
    return AddConstant(pSrc, srcStep, value, pDst, dstStep, roiSize, scaleFactor);
}
IppStatus ippiAddC_32f_C1R(const Ipp32f* pSrc, int srcStep, Ipp32f value, Ipp32f* pDst, int dstStep,
                           IppiSize roiSize) {
    return Map(pSrc, srcStep, pDst, dstStep, roiSize, [value](Ipp32f x) { return x + value; });
}
// Computes pSrcDst - pSrc, so the image being updated is the one subtracted from.
IppStatus ippiSub_8u_C1IRSfs(const Ipp8u* pSrc, int srcStep, Ipp8u* pSrcDst, int srcDstStep, IppiSize roiSize,
                             int scaleFactor) {
    return SubInPlace(pSrc, srcStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
IppStatus ippiSub_16u_C1IRSfs(const Ipp16u* pSrc, int srcStep, Ipp16u* pSrcDst, int srcDstStep,
                              IppiSize roiSize, int scaleFactor) {
    return SubInPlace(pSrc, srcStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
IppStatus ippiSub_32f_C1IR(const Ipp32f* pSrc, int srcStep, Ipp32f* pSrcDst, int srcDstStep,
                           IppiSize roiSize) {
    return Map2(pSrcDst, srcDstStep, pSrc, srcStep, pSrcDst, srcDstStep, roiSize,
                [](Ipp32f a, Ipp32f b) { return a - b; });
}
// Computes pSrc2 - pSrc1: the second image is the one subtracted from, against the order of the
// parameters. With 3 in pSrc1 and 10 in pSrc2 and scale 0 the result is 7. The 16u and 32f
// versions keep the same order.
IppStatus ippiSub_8u_C1RSfs(const Ipp8u* pSrc1, int src1Step, const Ipp8u* pSrc2, int src2Step, Ipp8u* pDst,
                            int dstStep, IppiSize roiSize, int scaleFactor) {
    if (!ValidScale(scaleFactor))
        return ippStsScaleRangeErr;
    return Map2(pSrc2, src2Step, pSrc1, src1Step, pDst, dstStep, roiSize,
                [scaleFactor](Ipp8u a, Ipp8u b) { return Saturate<Ipp8u>((int64_t(a) - b) >> scaleFactor); });
}
IppStatus ippiSub_16u_C1RSfs(const Ipp16u* pSrc1, int src1Step, const Ipp16u* pSrc2, int src2Step,
                             Ipp16u* pDst, int dstStep, IppiSize roiSize, int scaleFactor) {
    if (!ValidScale(scaleFactor))
        return ippStsScaleRangeErr;
    // pSrc2 goes in first on purpose, as the lambda subtracts its second operand; exchanging the
    // two would flip the sign and leave most differences saturated at the wrong end.
    return Map2(pSrc2, src2Step, pSrc1, src1Step, pDst, dstStep, roiSize, [scaleFactor](Ipp16u a, Ipp16u b) {
        return Saturate<Ipp16u>((int64_t(a) - b) >> scaleFactor);
    });
}
// Computes pSrcDst - value, and a negative difference is saturated after the shift.
IppStatus ippiSubC_8u_C1IRSfs(Ipp8u value, Ipp8u* pSrcDst, int srcDstStep, IppiSize roiSize,
                              int scaleFactor) {
    return SubConstant<Ipp8u>(pSrcDst, srcDstStep, value, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
IppStatus ippiSubC_16u_C1IRSfs(Ipp16u value, Ipp16u* pSrcDst, int srcDstStep, IppiSize roiSize,
                               int scaleFactor) {
    return SubConstant<Ipp16u>(pSrcDst, srcDstStep, value, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
IppStatus ippiSubC_32f_C1IR(Ipp32f value, Ipp32f* pSrcDst, int srcDstStep, IppiSize roiSize) {
    return MapInPlace(pSrcDst, srcDstStep, roiSize, [value](Ipp32f x) { return x - value; });
}
IppStatus ippiSub_32f_C1R(const Ipp32f* pSrc1, int src1Step, const Ipp32f* pSrc2, int src2Step, Ipp32f* pDst,
                          int dstStep, IppiSize roiSize) {
    // Second image minus first, as in the integer versions, here with negative results kept.
    return Map2(pSrc2, src2Step, pSrc1, src1Step, pDst, dstStep, roiSize,
                [](Ipp32f a, Ipp32f b) { return a - b; });
}
IppStatus ippiSubC_8u_C1RSfs(const Ipp8u* pSrc, int srcStep, Ipp8u value, Ipp8u* pDst, int dstStep,
                             IppiSize roiSize, int scaleFactor) {
    return SubConstant(pSrc, srcStep, value, pDst, dstStep, roiSize, scaleFactor);
}
IppStatus ippiSubC_16u_C1RSfs(const Ipp16u* pSrc, int srcStep, Ipp16u value, Ipp16u* pDst, int dstStep,
                              IppiSize roiSize, int scaleFactor) {
    return SubConstant(pSrc, srcStep, value, pDst, dstStep, roiSize, scaleFactor);
}
IppStatus ippiSubC_32f_C1R(const Ipp32f* pSrc, int srcStep, Ipp32f value, Ipp32f* pDst, int dstStep,
                           IppiSize roiSize) {
    return Map(pSrc, srcStep, pDst, dstStep, roiSize, [value](Ipp32f x) { return x - value; });
}
// Multiplication by a constant truncates, whereas ippiMul_8u_C1RSfs rounds to nearest with halves
// down. A product of 7 at scale 2 gives 1 here and 2 there, so the two cannot be exchanged without
// changing results.
IppStatus ippiMulC_8u_C1RSfs(const Ipp8u* pSrc, int srcStep, Ipp8u value, Ipp8u* pDst, int dstStep,
                             IppiSize roiSize, int scaleFactor) {
    return MulConstant(pSrc, srcStep, value, pDst, dstStep, roiSize, scaleFactor);
}
IppStatus ippiMulC_16u_C1RSfs(const Ipp16u* pSrc, int srcStep, Ipp16u value, Ipp16u* pDst, int dstStep,
                              IppiSize roiSize, int scaleFactor) {
    return MulConstant(pSrc, srcStep, value, pDst, dstStep, roiSize, scaleFactor);
}
IppStatus ippiMulC_32f_C1R(const Ipp32f* pSrc, int srcStep, Ipp32f value, Ipp32f* pDst, int dstStep,
                           IppiSize roiSize) {
    return Map(pSrc, srcStep, pDst, dstStep, roiSize, [value](Ipp32f x) { return x * value; });
}
// Keeps the truncation of the two-image version, as both run through MulConstant.
IppStatus ippiMulC_8u_C1IRSfs(Ipp8u value, Ipp8u* pSrcDst, int srcDstStep, IppiSize roiSize,
                              int scaleFactor) {
    return MulConstant<Ipp8u>(pSrcDst, srcDstStep, value, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
IppStatus ippiMulC_16u_C1IRSfs(Ipp16u value, Ipp16u* pSrcDst, int srcDstStep, IppiSize roiSize,
                               int scaleFactor) {
    return MulConstant<Ipp16u>(pSrcDst, srcDstStep, value, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
IppStatus ippiMulC_32f_C1IR(Ipp32f value, Ipp32f* pSrcDst, int srcDstStep, IppiSize roiSize) {
    return MapInPlace(pSrcDst, srcDstStep, roiSize, [value](Ipp32f x) { return x * value; });
}
// The full product is formed before scaling, so 255 * 255 = 65025 at scale 8 gives (65025 + 127)
// >> 8 = 254.
IppStatus ippiMul_8u_C1RSfs(const Ipp8u* pSrc1, int src1Step, const Ipp8u* pSrc2, int src2Step, Ipp8u* pDst,
                            int dstStep, IppiSize roiSize, int scaleFactor) {
    return Multiply(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
// The one signed type of this group. -32768 * -32768 is 2^30, which at scale 15 comes to 32768,
// one above the largest Ipp16s, so saturation is needed even at that scale.
IppStatus ippiMul_16s_C1RSfs(const Ipp16s* pSrc1, int src1Step, const Ipp16s* pSrc2, int src2Step,
                             Ipp16s* pDst, int dstStep, IppiSize roiSize, int scaleFactor) {
    return Multiply(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
IppStatus ippiMul_16u_C1RSfs(const Ipp16u* pSrc1, int src1Step, const Ipp16u* pSrc2, int src2Step,
                             Ipp16u* pDst, int dstStep, IppiSize roiSize, int scaleFactor) {
    return Multiply(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
IppStatus ippiMul_32f_C1R(const Ipp32f* pSrc1, int src1Step, const Ipp32f* pSrc2, int src2Step, Ipp32f* pDst,
                          int dstStep, IppiSize roiSize) {
    return Map2(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize,
                [](Ipp32f a, Ipp32f b) { return a * b; });
}
// Multiplication gives the same result in either operand order; pSrcDst is passed first to match
// the other in-place functions.
IppStatus ippiMul_8u_C1IRSfs(const Ipp8u* pSrc, int srcStep, Ipp8u* pSrcDst, int srcDstStep, IppiSize roiSize,
                             int scaleFactor) {
    return Multiply<Ipp8u>(pSrcDst, srcDstStep, pSrc, srcStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
IppStatus ippiMul_16s_C1IRSfs(const Ipp16s* pSrc, int srcStep, Ipp16s* pSrcDst, int srcDstStep,
                              IppiSize roiSize, int scaleFactor) {
    return Multiply<Ipp16s>(pSrcDst, srcDstStep, pSrc, srcStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
IppStatus ippiMul_16u_C1IRSfs(const Ipp16u* pSrc, int srcStep, Ipp16u* pSrcDst, int srcDstStep,
                              IppiSize roiSize, int scaleFactor) {
    return Multiply<Ipp16u>(pSrcDst, srcDstStep, pSrc, srcStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
IppStatus ippiMul_32f_C1IR(const Ipp32f* pSrc, int srcStep, Ipp32f* pSrcDst, int srcDstStep,
                           IppiSize roiSize) {
    return Map2(pSrcDst, srcDstStep, pSrc, srcStep, pSrcDst, srcDstStep, roiSize,
                [](Ipp32f a, Ipp32f b) { return a * b; });
}

// Defines a two-image and an in-place function for one bitwise operator and one sample type, so
// that the pair cannot drift apart. The operator promotes its operands to int, hence the cast back
// to T. No scaling or saturation is involved, because the result of these operators on two values
// of T fits T again.
#define LOGIC_FUNCTIONS(Name, T, op)                                                                         \
    IppStatus ippi##Name##_C1R(const T* pSrc, int srcStep, T value, T* pDst, int dstStep,                    \
                               IppiSize roiSize) {                                                           \
        return Map(pSrc, srcStep, pDst, dstStep, roiSize,                                                    \
                   [value](T x) { return static_cast<T>(x op value); });                                     \
    }                                                                                                        \
    IppStatus ippi##Name##_C1IR(T value, T* pSrcDst, int srcDstStep, IppiSize roiSize) {                     \
        return MapInPlace(pSrcDst, srcDstStep, roiSize,                                                      \
                          [value](T x) { return static_cast<T>(x op value); });                              \
    }
// The first argument lands in the middle of the function name, so this line defines
// ippiXorC_8u_C1R and ippiXorC_8u_C1IR. XOR with the same constant twice restores the image, and
// XOR with 255 inverts an 8-bit one.
LOGIC_FUNCTIONS(XorC_8u, Ipp8u, ^)
LOGIC_FUNCTIONS(XorC_16u, Ipp16u, ^)
LOGIC_FUNCTIONS(OrC_8u, Ipp8u, |)
LOGIC_FUNCTIONS(OrC_16u, Ipp16u, |)
LOGIC_FUNCTIONS(AndC_8u, Ipp8u, &)
LOGIC_FUNCTIONS(AndC_16u, Ipp16u, &)
#undef LOGIC_FUNCTIONS

IppStatus ippiLUT_8u_C1R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize,
                         const Ipp32s* pValues, const Ipp32s* pLevels, int nLevels) {
    // T is Ipp8u here, so the table that LookUp builds from the levels has 256 entries.
    return LookUp(pSrc, srcStep, pDst, dstStep, roiSize, pValues, pLevels, nLevels);
}
// The 16-bit version fills 65536 table entries per call, so many calls on small regions spend
// their time mostly on the table.
IppStatus ippiLUT_16u_C1R(const Ipp16u* pSrc, int srcStep, Ipp16u* pDst, int dstStep, IppiSize roiSize,
                          const Ipp32s* pValues, const Ipp32s* pLevels, int nLevels) {
    return LookUp(pSrc, srcStep, pDst, dstStep, roiSize, pValues, pLevels, nLevels);
}
// Works in place because the table is finished before the first pixel is written and each output
// depends on its own sample alone.
IppStatus ippiLUT_8u_C1IR(Ipp8u* pSrcDst, int srcDstStep, IppiSize roiSize, const Ipp32s* pValues,
                          const Ipp32s* pLevels, int nLevels) {
    return LookUp<Ipp8u>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pValues, pLevels, nLevels);
}
IppStatus ippiLUT_16u_C1IR(Ipp16u* pSrcDst, int srcDstStep, IppiSize roiSize, const Ipp32s* pValues,
                           const Ipp32s* pLevels, int nLevels) {
    return LookUp<Ipp16u>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pValues, pLevels, nLevels);
}
// Accepts nBitSize from 0 to 8, and pTable must hold 2^nBitSize entries. A value outside that
// range returns ippStsOutOfRangeErr.
IppStatus ippiLUTPalette_8u_C1R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize,
                                const Ipp8u* pTable, int nBitSize) {
    return Palette(pSrc, srcStep, pDst, dstStep, roiSize, pTable, nBitSize, 8);
}
// As the 8-bit version, with up to 16 bits and therefore up to 65536 entries in pTable.
IppStatus ippiLUTPalette_16u_C1R(const Ipp16u* pSrc, int srcStep, Ipp16u* pDst, int dstStep, IppiSize roiSize,
                                 const Ipp16u* pTable, int nBitSize) {
    return Palette(pSrc, srcStep, pDst, dstStep, roiSize, pTable, nBitSize, 16);
}

// The parameters come in pairs, a threshold followed by its replacement. With thresholds 50 and
// 200 and values 0 and 255, samples 49, 50, 200 and 201 become 0, 50, 200 and 255.
IppStatus ippiThreshold_LTValGTVal_8u_C1R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep,
                                          IppiSize roiSize, Ipp8u thresholdLT, Ipp8u valueLT,
                                          Ipp8u thresholdGT, Ipp8u valueGT) {
    return Threshold(pSrc, srcStep, pDst, dstStep, roiSize, thresholdLT, valueLT, thresholdGT, valueGT);
}
IppStatus ippiThreshold_LTValGTVal_16u_C1R(const Ipp16u* pSrc, int srcStep, Ipp16u* pDst, int dstStep,
                                           IppiSize roiSize, Ipp16u thresholdLT, Ipp16u valueLT,
                                           Ipp16u thresholdGT, Ipp16u valueGT) {
    return Threshold(pSrc, srcStep, pDst, dstStep, roiSize, thresholdLT, valueLT, thresholdGT, valueGT);
}
// A NaN in either threshold returns ippStsThresholdErr; a NaN in the image is copied through.
IppStatus ippiThreshold_LTValGTVal_32f_C1R(const Ipp32f* pSrc, int srcStep, Ipp32f* pDst, int dstStep,
                                           IppiSize roiSize, Ipp32f thresholdLT, Ipp32f valueLT,
                                           Ipp32f thresholdGT, Ipp32f valueGT) {
    return Threshold(pSrc, srcStep, pDst, dstStep, roiSize, thresholdLT, valueLT, thresholdGT, valueGT);
}
// Source and destination are the same image, which is fine because each sample is read once,
// before its own position is written.
IppStatus ippiThreshold_LTValGTVal_8u_C1IR(Ipp8u* pSrcDst, int srcDstStep, IppiSize roiSize,
                                           Ipp8u thresholdLT, Ipp8u valueLT, Ipp8u thresholdGT,
                                           Ipp8u valueGT) {
    return Threshold<Ipp8u>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, thresholdLT, valueLT,
                            thresholdGT, valueGT);
}
IppStatus ippiThreshold_LTValGTVal_16u_C1IR(Ipp16u* pSrcDst, int srcDstStep, IppiSize roiSize,
                                            Ipp16u thresholdLT, Ipp16u valueLT, Ipp16u thresholdGT,
                                            Ipp16u valueGT) {
    return Threshold<Ipp16u>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, thresholdLT, valueLT,
                             thresholdGT, valueGT);
}
IppStatus ippiThreshold_LTValGTVal_32f_C1IR(Ipp32f* pSrcDst, int srcDstStep, IppiSize roiSize,
                                            Ipp32f thresholdLT, Ipp32f valueLT, Ipp32f thresholdGT,
                                            Ipp32f valueGT) {
    return Threshold<Ipp32f>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, thresholdLT, valueLT,
                             thresholdGT, valueGT);
}

// Both bounds are inclusive, so 10 to 20 counts samples of 10 and of 20, and equal bounds count a
// single value. Crossed bounds return ippStsRangeErr instead of a count of 0.
IppStatus ippiCountInRange_8u_C1R(const Ipp8u* pSrc, int srcStep, IppiSize roiSize, int* counts,
                                  Ipp8u lowerBound, Ipp8u upperBound) {
    if (!counts)
        return ippStsNullPtrErr;
    if (lowerBound > upperBound)
        return ippStsRangeErr;
    // Counted in a local variable and handed over after success, so a failed call leaves *counts
    // as it was.
    int count = 0;
    const IppStatus status = Visit(pSrc, srcStep, roiSize,
                                   [&](Ipp8u x) { count += (x >= lowerBound && x <= upperBound) ? 1 : 0; });
    if (status == ippStsNoErr)
        *counts = count;
    return status;
}
IppStatus ippiMean_8u_C1R(const Ipp8u* pSrc, int srcStep, IppiSize roiSize, Ipp64f* pMean) {
    return MeanOf(pSrc, srcStep, roiSize, pMean);
}
// 16-bit samples leave ample room in the 64-bit sum: overflow would take more than 2^48 pixels.
IppStatus ippiMean_16u_C1R(const Ipp16u* pSrc, int srcStep, IppiSize roiSize, Ipp64f* pMean) {
    return MeanOf(pSrc, srcStep, roiSize, pMean);
}
IppStatus ippiSum_8u_C1R(const Ipp8u* pSrc, int srcStep, IppiSize roiSize, Ipp64f* pSum) {
    return SumOf(pSrc, srcStep, roiSize, pSum);
}
IppStatus ippiSum_16u_C1R(const Ipp16u* pSrc, int srcStep, IppiSize roiSize, Ipp64f* pSum) {
    return SumOf(pSrc, srcStep, roiSize, pSum);
}

// Produces the minimum, the maximum and the combined function for one sample type over a single
// implementation. Extremes accepts one null output, so each wrapper checks its own pointers first;
// without that, a null passed to ippiMinMax for one result would be taken as a request for the
// other alone.
#define EXTREME_FUNCTIONS(T, suffix)                                                                         \
    IppStatus ippiMin_##suffix##_C1R(const T* pSrc, int srcStep, IppiSize roiSize, T* pMin) {                \
        return pMin ? Extremes<T>(pSrc, srcStep, roiSize, pMin, nullptr) : ippStsNullPtrErr;                 \
    }                                                                                                        \
    IppStatus ippiMax_##suffix##_C1R(const T* pSrc, int srcStep, IppiSize roiSize, T* pMax) {                \
        return pMax ? Extremes<T>(pSrc, srcStep, roiSize, nullptr, pMax) : ippStsNullPtrErr;                 \
    }                                                                                                        \
    IppStatus ippiMinMax_##suffix##_C1R(const T* pSrc, int srcStep, IppiSize roiSize, T* pMin, T* pMax) {    \
        return pMin && pMax ? Extremes<T>(pSrc, srcStep, roiSize, pMin, pMax) : ippStsNullPtrErr;            \
    }
// The suffix becomes part of the function names, and T sets the sample and result type, so the
// extremes come back unconverted.
EXTREME_FUNCTIONS(Ipp8u, 8u)
EXTREME_FUNCTIONS(Ipp16u, 16u)
EXTREME_FUNCTIONS(Ipp32f, 32f)
#undef EXTREME_FUNCTIONS

IppStatus ippiMinEvery_8u_C1IR(const Ipp8u* pSrc, int srcStep, Ipp8u* pSrcDst, int srcDstStep,
                               IppiSize roiSize) {
    // Compares the two images position by position and keeps the smaller sample in pSrcDst. This
    // differs from ippiMin, which reduces an image to one value, and from ippiFilterMin, which
    // looks at a neighbourhood.
    return Map2(pSrcDst, srcDstStep, pSrc, srcStep, pSrcDst, srcDstStep, roiSize,
                [](Ipp8u a, Ipp8u b) { return std::min(a, b); });
}
IppStatus ippiMaxEvery_8u_C1IR(const Ipp8u* pSrc, int srcStep, Ipp8u* pSrcDst, int srcDstStep,
                               IppiSize roiSize) {
    // Keeps the larger sample of the two images. Calling it for a series of images over one
    // pSrcDst builds up their running maximum, and the order of the images does not matter.
    return Map2(pSrcDst, srcDstStep, pSrc, srcStep, pSrcDst, srcDstStep, roiSize,
                [](Ipp8u a, Ipp8u b) { return std::max(a, b); });
}
IppStatus ippiMinEvery_16u_C1IR(const Ipp16u* pSrc, int srcStep, Ipp16u* pSrcDst, int srcDstStep,
                                IppiSize roiSize) {
    return Map2(pSrcDst, srcDstStep, pSrc, srcStep, pSrcDst, srcDstStep, roiSize,
                [](Ipp16u a, Ipp16u b) { return std::min(a, b); });
}
IppStatus ippiMaxEvery_16u_C1IR(const Ipp16u* pSrc, int srcStep, Ipp16u* pSrcDst, int srcDstStep,
                                IppiSize roiSize) {
    return Map2(pSrcDst, srcDstStep, pSrc, srcStep, pSrcDst, srcDstStep, roiSize,
                [](Ipp16u a, Ipp16u b) { return std::max(a, b); });
}

// pLevels holds nLevels bounds and pHist receives nLevels - 1 counts, so 256 single-value bins
// over bytes need 257 levels, 0 to 256. With 255 as the last level, samples of 255 would go
// uncounted.
IppStatus ippiHistogramRange_8u_C1R(const Ipp8u* pSrc, int srcStep, IppiSize roiSize, Ipp32s* pHist,
                                    const Ipp32s* pLevels, int nLevels) {
    return Histogram(pSrc, srcStep, roiSize, pHist, pLevels, nLevels);
}
// The table from sample to bin has 65536 entries here and is rebuilt on each call.
IppStatus ippiHistogramRange_16u_C1R(const Ipp16u* pSrc, int srcStep, IppiSize roiSize, Ipp32s* pHist,
                                     const Ipp32s* pLevels, int nLevels) {
    return Histogram(pSrc, srcStep, roiSize, pHist, pLevels, nLevels);
}
