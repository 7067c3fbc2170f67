// Colour conversions of planar 8-bit images, the JPEG luminance and the two vision functions.
#include "Ipp/IppColour.h"
#include "Ipp/IppJpeg.h"
#include "Ipp/IppVision.h"

#include "IppRows.h"
#include "PixelKernels/ColourKernels.h"

#include <algorithm>
#include <cmath>

using namespace IppRows;

namespace {

// Checks the array itself before its three entries, so a null array is not read.
template <class Planes> bool Present(const Planes* planes) {
    return planes && planes[0] && planes[1] && planes[2];
}

// A row kernel of three planes in and three out, run on every row; `in` and `out` say which plane
// goes to which of the kernel's arguments.
using RowKernel = void (*)(const uint8_t*, const uint8_t*, const uint8_t*, uint8_t*, uint8_t*, uint8_t*,
                           int32_t);
// Indices into the caller's plane array, each 0 to 2: `first` is the plane handed to the kernel's
// first argument, and so on.
struct PlaneOrder {
    int first, second, third;
};

// Null pointers are reported before a bad size, and nothing is written in either case. The three
// planes of a side share one step. With `in` as {2, 1, 0} the kernel gets src[2] first, which
// turns blue, green, red planes into the red, green, blue it takes.
IppStatus ThreePlanes(const Ipp8u* const src[3], int srcStep, Ipp8u* const dst[3], int dstStep, IppiSize size,
                      RowKernel kernel, PlaneOrder in, PlaneOrder out = {0, 1, 2}) {
    if (!Present(src) || !Present(dst))
        return ippStsNullPtrErr;
    if (Empty(size))
        return ippStsSizeErr;
    for (int y = 0; y < size.height; ++y)
        kernel(Row(src[in.first], srcStep, y), Row(src[in.second], srcStep, y),
               Row(src[in.third], srcStep, y), Row(dst[out.first], dstStep, y),
               Row(dst[out.second], dstStep, y), Row(dst[out.third], dstStep, y), size.width);
    return ippStsNoErr;
}

// The smaller value is taken from the larger, so the unsigned result cannot wrap: 10 and 250 give
// 240 in either order.
template <class T> IppStatus AbsDiff(const T* a, int as, const T* b, int bs, T* d, int ds, IppiSize size) {
    return Map2(a, as, b, bs, d, ds, size, [](T x, T y) { return static_cast<T>(x > y ? x - y : y - x); });
}

// Gathers the sum and the sum of squares in one pass and derives both results from them. The
// pixels 2 and 4 give 6 and 20: the mean is 3, the variance 20 / 2 - 9 = 1 and the deviation 1. It
// divides by the number of pixels, not by one less. The outputs are written only when Visit
// reports no error.
template <class T> IppStatus MeanStdDev(const T* src, int step, IppiSize size, Ipp64f* mean, Ipp64f* stdDev) {
    if (!mean || !stdDev)
        return ippStsNullPtrErr;
    uint64_t sum = 0, squares = 0;
    const IppStatus status = Visit(src, step, size, [&](T x) {
        sum += x;
        // Widened before multiplying: two 16-bit values would be multiplied as int, and 65535
        // squared does not fit there. In 64 bits the sum has room for 2^32 such squares.
        squares += static_cast<uint64_t>(x) * x;
    });
    if (status != ippStsNoErr)
        return status;
    // Multiplied as double, since width times height may not fit an int.
    const double r = 1.0 / (static_cast<double>(size.width) * size.height);
    // For a flat image the difference below can come out slightly under zero by rounding; it is
    // raised to 0 because the square root of a negative number is NaN.
    const double m = static_cast<double>(sum) * r;
    *mean = m;
    *stdDev = std::sqrt(std::max(static_cast<double>(squares) * r - m * m, 0.0));
    return ippStsNoErr;
}

} // namespace

IppStatus ippiRGBToYUV_8u_P3R(const Ipp8u* const pSrc[3], int srcStep, Ipp8u* const pDst[3], int dstStep,
                              IppiSize roiSize) {
    return ThreePlanes(pSrc, srcStep, pDst, dstStep, roiSize, PixelKernels::RgbToYuvRow, {0, 1, 2});
}

IppStatus ippiYUVToRGB_8u_P3R(const Ipp8u* const pSrc[3], int srcStep, Ipp8u* const pDst[3], int dstStep,
                              IppiSize roiSize) {
    return ThreePlanes(pSrc, srcStep, pDst, dstStep, roiSize, PixelKernels::YuvToRgbRow, {0, 1, 2});
}

// The planes in blue, green, red order: the kernels take red first.
IppStatus ippiBGRToHLS_8u_P3R(const Ipp8u* const pSrc[3], int srcStep, Ipp8u* const pDst[3], int dstStep,
                              IppiSize roiSize) {
    return ThreePlanes(pSrc, srcStep, pDst, dstStep, roiSize, PixelKernels::RgbToHlsRow, {2, 1, 0});
}

IppStatus ippiHLSToBGR_8u_P3R(const Ipp8u* const pSrc[3], int srcStep, Ipp8u* const pDst[3], int dstStep,
                              IppiSize roiSize) {
    // The kernel writes red first, so its first output goes to dst[2] and its third, blue, to
    // dst[0].
    return ThreePlanes(pSrc, srcStep, pDst, dstStep, roiSize, PixelKernels::HlsToRgbRow, {0, 1, 2},
                       {2, 1, 0});
}

IppStatus ippiRGBToY_JPEG_8u_P3C1R(const Ipp8u* const pSrcRGB[3], int srcStep, Ipp8u* pDstY, int dstStep,
                                   IppiSize roiSize) {
    if (!Present(pSrcRGB) || !pDstY)
        return ippStsNullPtrErr;
    if (Empty(roiSize))
        return ippStsSizeErr;
    for (int y = 0; y < roiSize.height; ++y) {
        const Ipp8u* r = Row(pSrcRGB[0], srcStep, y);
        const Ipp8u* g = Row(pSrcRGB[1], srcStep, y);
        const Ipp8u* b = Row(pSrcRGB[2], srcStep, y);
        Ipp8u* d = Row(pDstY, dstStep, y);
        // Fixed-point weights in 256ths, with 128 added to round to nearest. They add up to 255,
        // so the sum is at most 255 * 255 + 128 = 65153 and the shifted result at most 254, which
        // fits the byte without clamping. Pure red gives (76 * 255 + 128) >> 8 = 76.
        for (int x = 0; x < roiSize.width; ++x)
            d[x] = static_cast<Ipp8u>((76 * r[x] + 150 * g[x] + 29 * b[x] + 128) >> 8);
    }
    return ippStsNoErr;
}

IppStatus ippiAbsDiff_8u_C1R(const Ipp8u* pSrc1, int src1Step, const Ipp8u* pSrc2, int src2Step, Ipp8u* pDst,
                             int dstStep, IppiSize roiSize) {
    return AbsDiff(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
IppStatus ippiAbsDiff_16u_C1R(const Ipp16u* pSrc1, int src1Step, const Ipp16u* pSrc2, int src2Step,
                              Ipp16u* pDst, int dstStep, IppiSize roiSize) {
    return AbsDiff(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
IppStatus ippiMean_StdDev_8u_C1R(const Ipp8u* pSrc, int srcStep, IppiSize roiSize, Ipp64f* pMean,
                                 Ipp64f* pStdDev) {
    // The pixel type is deduced from pSrc; mean and deviation come back as doubles in pixel
    // values, not scaled to a range.
    return MeanStdDev(pSrc, srcStep, roiSize, pMean, pStdDev);
}
IppStatus ippiMean_StdDev_16u_C1R(const Ipp16u* pSrc, int srcStep, IppiSize roiSize, Ipp64f* pMean,
                                  Ipp64f* pStdDev) {
    return MeanStdDev(pSrc, srcStep, roiSize, pMean, pStdDev);
}
