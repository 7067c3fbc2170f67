// Resizing, mirroring and rotation. The resize runs the kernels the plain operation set runs, so the
// two agree bit for bit.
#include "Ipp/IppImage.h"
#include "PixelKernels/MirrorKernels.h"
#include "PixelKernels/ResizeKernels.h"

#include "IppRows.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace IppRows;

namespace {

template <class T>
IppStatus Resize(const T* src, IppiSize srcSize, int srcStep, IppiRect srcRoi, T* dst, int dstStep,
                 IppiRect dstRoi, double xFactor, double yFactor, double xShift, double yShift,
                 int interpolation, const Ipp8u* buffer) {
    if (!src || !dst || !buffer)
        return ippStsNullPtrErr;
    if (Empty(srcSize) || srcRoi.width <= 0 || srcRoi.height <= 0 || dstRoi.width <= 0 || dstRoi.height <= 0)
        return ippStsSizeErr;
    // Written as a negated comparison so that a NaN factor is refused together with zero and
    // negative ones.
    if (!(xFactor > 0.0) || !(yFactor > 0.0))
        return ippStsResizeFactorErr;
    // Only the whole-rectangle mapping without shifts is supported.
    if (srcRoi.x != 0 || srcRoi.y != 0 || srcRoi.width > srcSize.width || srcRoi.height > srcSize.height ||
        dstRoi.x != 0 || dstRoi.y != 0 || xShift != 0.0 || yShift != 0.0 ||
        std::lround(srcRoi.width * xFactor) != dstRoi.width ||
        std::lround(srcRoi.height * yFactor) != dstRoi.height)
        return ippStsBadArgErr;
    // The kernels receive sizes and not factors, so the effective scale is dw / sw. The check
    // above ties the two together: a width of 5 with factor 0.5 is 2.5, which lround takes to 3,
    // so the destination must be 3 wide.
    const int32_t sw = srcRoi.width, sh = srcRoi.height, dw = dstRoi.width, dh = dstRoi.height;
    switch (interpolation) {
    case IPPI_INTER_NN:
        // Each kernel comes with its own limit on the source sides, and a side equal to the limit
        // is already refused. The test comes before the kernel call, so on failure the destination
        // is left as it was.
        if (sw >= PixelKernels::ResizeNearestLimit || sh >= PixelKernels::ResizeNearestLimit)
            return ippStsSizeErr;
        PixelKernels::ResizeNearest(src, dst, sw, sh, dw, dh, srcStep, dstStep);
        return ippStsNoErr;
    case IPPI_INTER_LINEAR:
        if (sw >= PixelKernels::ResizeLinearLimit || sh >= PixelKernels::ResizeLinearLimit)
            return ippStsSizeErr;
        PixelKernels::ResizeLinear(src, dst, sw, sh, dw, dh, srcStep, dstStep);
        return ippStsNoErr;
    case IPPI_INTER_CUBIC:
        if (sw >= PixelKernels::ResizeCubicLimit || sh >= PixelKernels::ResizeCubicLimit)
            return ippStsSizeErr;
        // Unlike the other two, the cubic kernel is also given the lowest and the highest value of
        // the unsigned sample type T.
        PixelKernels::ResizeCubic(src, dst, sw, sh, dw, dh, srcStep, dstStep, T(0),
                                  std::numeric_limits<T>::max());
        return ippStsNoErr;
    default:
        return ippStsInterpolationErr;
    }
}

template <class T>
IppStatus Mirror(const T* src, int srcStep, T* dst, int dstStep, IppiSize size, IppiAxis flip) {
    if (!src || !dst)
        return ippStsNullPtrErr;
    if (Empty(size))
        return ippStsSizeErr;
    // The flags below are formed by inequality, so a value outside the enumeration would switch
    // both on. This test keeps such a value from passing as ippAxsBoth.
    if (flip != ippAxsHorizontal && flip != ippAxsVertical && flip != ippAxsBoth)
        return ippStsBadArgErr;
    // The first flag is set for the vertical axis and for both, the second for the horizontal axis
    // and for both. ippAxsHorizontal thus gives false, true; ippAxsVertical gives true, false;
    // ippAxsBoth gives true, true.
    PixelKernels::MirrorPlane(src, dst, size.width, size.height, flip != ippAxsHorizontal, flip != ippAxsVertical,
                              srcStep, dstStep);
    return ippStsNoErr;
}

// Same checks and flags as Mirror, for an image that is its own destination.
template <class T> IppStatus MirrorInPlace(T* image, int step, IppiSize size, IppiAxis flip) {
    if (!image)
        return ippStsNullPtrErr;
    if (Empty(size))
        return ippStsSizeErr;
    if (flip != ippAxsHorizontal && flip != ippAxsVertical && flip != ippAxsBoth)
        return ippStsBadArgErr;
    // Source and destination are the same pointer with the same step, so this relies on
    // MirrorPlane accepting a plane that it overwrites while reading.
    PixelKernels::MirrorPlane(image, image, size.width, size.height, flip != ippAxsHorizontal,
                              flip != ippAxsVertical, step, step);
    return ippStsNoErr;
}

// Sine and cosine of an angle in degrees, exact at quarter turns.
void SinCos(double angle, double& s, double& c) {
    const double turns = angle / 90.0;
    // Whole quarter turns are read from a table. In double arithmetic the cosine of pi / 2 is not
    // exactly 0, and such a residue could tip a coordinate lying on a rounding boundary into the
    // neighbouring pixel.
    if (turns == std::floor(turns)) {
        static const double sines[4] = {0, 1, 0, -1};
        // The inner fmod keeps the sign of turns, so 4 is added and the remainder taken again to
        // land in 0 to 3. For -90 degrees, turns is -1, then 3: the sine is sines[3] = -1 and the
        // cosine, one quarter further on, is sines[0] = 0.
        const int quarter = static_cast<int>(std::fmod(std::fmod(turns, 4.0) + 4.0, 4.0));
        s = sines[quarter];
        c = sines[(quarter + 1) % 4];
        return;
    }
    const double radians = angle * 3.14159265358979323846 / 180.0;
    s = std::sin(radians);
    c = std::cos(radians);
}

// Nearest neighbour through the inverse mapping of every destination pixel centre.
template <class T>
IppStatus Rotate(const T* src, IppiSize srcSize, int srcStep, IppiRect srcRoi, T* dst, int dstStep,
                 IppiRect dstRoi, double angle, double xShift, double yShift, int interpolation) {
    if (!src || !dst)
        return ippStsNullPtrErr;
    if (Empty(srcSize) || srcRoi.width <= 0 || srcRoi.height <= 0 || dstRoi.width <= 0 || dstRoi.height <= 0)
        return ippStsSizeErr;
    if (interpolation != IPPI_INTER_NN)
        return ippStsInterpolationErr;
    // Source rectangle cut to the image, with x1 and y1 as the last valid column and row. If
    // nothing is left, x1 < x0 or y1 < y0, no pixel passes the test in the loop and the call still
    // succeeds.
    const int x0 = std::max(srcRoi.x, 0), y0 = std::max(srcRoi.y, 0);
    const int x1 = std::min(srcRoi.x + srcRoi.width, srcSize.width) - 1;
    const int y1 = std::min(srcRoi.y + srcRoi.height, srcSize.height) - 1;
    double s, c;
    SinCos(angle, s, c);
    // u and v are positions in the whole destination image, not offsets into dstRoi, so dst has to
    // point at the image origin. The same holds for src.
    for (int v = dstRoi.y; v < dstRoi.y + dstRoi.height; ++v) {
        T* d = Row(dst, dstStep, v);
        for (int u = dstRoi.x; u < dstRoi.x + dstRoi.width; ++u) {
            // Inverse of x' = x c + y s + xs, y' = -x s + y c + ys.
            const double dx = u - xShift, dy = v - yShift;
            // Adding 0.5 and taking the floor rounds to the nearest pixel, halves upwards. The
            // floor matters below zero: -0.7 becomes -1 and is rejected, while a bare cast would
            // turn -0.2 into 0 and smear the edge pixel outwards. At 90 degrees with shifts 0 and
            // 9, destination (0, 0) reads source (9, 0).
            const int x = static_cast<int>(std::floor(dx * c - dy * s + 0.5));
            const int y = static_cast<int>(std::floor(dx * s + dy * c + 0.5));
            // Destination pixels that map outside the source rectangle keep their old contents, so
            // a caller wanting a plain background has to fill it first.
            if (x >= x0 && x <= x1 && y >= y0 && y <= y1)
                d[u] = Row(src, srcStep, y)[x];
        }
    }
    return ippStsNoErr;
}

} // namespace

// Checks the rectangles, the channel count and the interpolation kind, then reports one size that
// does not depend on them. Resize refuses a null buffer, so the caller has to allocate and pass
// one. On an error *pBufferSize is left unwritten.
IppStatus ippiResizeGetBufSize(IppiRect srcROI, IppiRect dstROI, int nChannel, int interpolation,
                               int* pBufferSize) {
    if (!pBufferSize)
        return ippStsNullPtrErr;
    if (srcROI.width <= 0 || srcROI.height <= 0 || dstROI.width <= 0 || dstROI.height <= 0 || nChannel < 1)
        return ippStsSizeErr;
    if (interpolation != IPPI_INTER_NN && interpolation != IPPI_INTER_LINEAR &&
        interpolation != IPPI_INTER_CUBIC)
        return ippStsInterpolationErr;
    *pBufferSize = 64;
    return ippStsNoErr;
}

IppStatus ippiResizeSqrPixel_8u_C1R(const Ipp8u* pSrc, IppiSize srcSize, int srcStep, IppiRect srcROI,
                                    Ipp8u* pDst, int dstStep, IppiRect dstROI, double xFactor, double yFactor,
                                    double xShift, double yShift, int interpolation, Ipp8u* pBuffer) {
    return Resize(pSrc, srcSize, srcStep, srcROI, pDst, dstStep, dstROI, xFactor, yFactor, xShift, yShift,
                  interpolation, pBuffer);
}
IppStatus ippiResizeSqrPixel_16u_C1R(const Ipp16u* pSrc, IppiSize srcSize, int srcStep, IppiRect srcROI,
                                     Ipp16u* pDst, int dstStep, IppiRect dstROI, double xFactor,
                                     double yFactor, double xShift, double yShift, int interpolation,
                                     Ipp8u* pBuffer) {
    return Resize(pSrc, srcSize, srcStep, srcROI, pDst, dstStep, dstROI, xFactor, yFactor, xShift, yShift,
                  interpolation, pBuffer);
}

IppStatus ippiMirror_8u_C1R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize,
                            IppiAxis flip) {
    return Mirror(pSrc, srcStep, pDst, dstStep, roiSize, flip);
}
IppStatus ippiMirror_16u_C1R(const Ipp16u* pSrc, int srcStep, Ipp16u* pDst, int dstStep, IppiSize roiSize,
                             IppiAxis flip) {
    return Mirror(pSrc, srcStep, pDst, dstStep, roiSize, flip);
}
IppStatus ippiMirror_8u_C1IR(Ipp8u* pSrcDst, int srcDstStep, IppiSize roiSize, IppiAxis flip) {
    return MirrorInPlace(pSrcDst, srcDstStep, roiSize, flip);
}
IppStatus ippiMirror_16u_C1IR(Ipp16u* pSrcDst, int srcDstStep, IppiSize roiSize, IppiAxis flip) {
    return MirrorInPlace(pSrcDst, srcDstStep, roiSize, flip);
}

IppStatus ippiRotate_8u_C1R(const Ipp8u* pSrc, IppiSize srcSize, int srcStep, IppiRect srcROI, Ipp8u* pDst,
                            int dstStep, IppiRect dstROI, double angle, double xShift, double yShift,
                            int interpolation) {
    return Rotate(pSrc, srcSize, srcStep, srcROI, pDst, dstStep, dstROI, angle, xShift, yShift,
                  interpolation);
}
IppStatus ippiRotate_16u_C1R(const Ipp16u* pSrc, IppiSize srcSize, int srcStep, IppiRect srcROI, Ipp16u* pDst,
                             int dstStep, IppiRect dstROI, double angle, double xShift, double yShift,
                             int interpolation) {
    return Rotate(pSrc, srcSize, srcStep, srcROI, pDst, dstStep, dstROI, angle, xShift, yShift,
                  interpolation);
}

// Finds the shifts that make (xCenter, yCenter) a fixed point of the mapping Rotate inverts: the
// centre is rotated without a shift and the difference is returned. For centre (2, 1) at 90
// degrees the rotated point is (1, -2), so the shifts are 1 and 3, and adding them gives (2, 1)
// again.
IppStatus ippiGetRotateShift(double xCenter, double yCenter, double angle, double* xShift, double* yShift) {
    if (!xShift || !yShift)
        return ippStsNullPtrErr;
    double s, c;
    SinCos(angle, s, c);
    *xShift = xCenter - (xCenter * c + yCenter * s);
    *yShift = yCenter - (-xCenter * s + yCenter * c);
    return ippStsNoErr;
}

// Maps the four corner pixels forward with the formula Rotate inverts and keeps their extremes.
// bound[0] receives the smallest x and y, bound[1] the largest. A 4 x 2 rectangle at the origin,
// turned by 90 degrees without shifts, gives (0, -3) and (1, 0).
IppStatus ippiGetRotateBound(IppiRect srcROI, double bound[2][2], double angle, double xShift,
                             double yShift) {
    if (!bound)
        return ippStsNullPtrErr;
    if (srcROI.width <= 0 || srcROI.height <= 0)
        return ippStsSizeErr;
    double s, c;
    SinCos(angle, s, c);
    // The far corners are the last pixels inside the rectangle, hence the - 1: width 4 from x = 0
    // ends at 3.
    const double xs[2] = {double(srcROI.x), double(srcROI.x + srcROI.width - 1)};
    const double ys[2] = {double(srcROI.y), double(srcROI.y + srcROI.height - 1)};
    // Start from the opposite ends of the range so that the first corner replaces all four values.
    // lowest() is needed for the maxima, because min() of a double is a tiny positive number and
    // would win over negative coordinates.
    bound[0][0] = bound[0][1] = std::numeric_limits<double>::max();
    bound[1][0] = bound[1][1] = std::numeric_limits<double>::lowest();
    for (double x : xs)
        for (double y : ys) {
            const double u = x * c + y * s + xShift;
            const double v = -x * s + y * c + yShift;
            bound[0][0] = std::min(bound[0][0], u);
            bound[0][1] = std::min(bound[0][1], v);
            bound[1][0] = std::max(bound[1][0], u);
            bound[1][1] = std::max(bound[1][1], v);
        }
    return ippStsNoErr;
}
