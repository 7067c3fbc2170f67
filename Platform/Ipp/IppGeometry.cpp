// Resizing, mirroring and rotation. The resize works in fixed point so that its results are exactly
// reproducible: nearest neighbour and linear map the first and last samples onto each other, the
// cubic (Catmull-Rom) spreads the source over the destination.
#include "Ipp/IppImage.h"

#include "IppRows.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace IppRows;

namespace {

constexpr int32_t NearestLimit = 65536;
constexpr int32_t LinearLimit = 262144;
constexpr int32_t CubicLimit = 262144;

template <class T>
void Nearest(const T* src, T* dst, int32_t sw, int32_t sh, int32_t dw, int32_t dh, int ss, int ds) {
    const uint32_t sx = dw > 1 ? (static_cast<uint32_t>(sw - 1) << 16) / static_cast<uint32_t>(dw - 1) : 0;
    const uint32_t sy = dh > 1 ? (static_cast<uint32_t>(sh - 1) << 16) / static_cast<uint32_t>(dh - 1) : 0;
    for (int32_t i = 0; i < dh; ++i) {
        const uint32_t py = 32768u + static_cast<uint32_t>(i) * sy;
        const T* s = Row(src, ss, static_cast<int32_t>(py >> 16));
        T* d = Row(dst, ds, i);
        uint32_t px = 32768u;
        for (int32_t j = 0; j < dw; ++j, px += sx)
            d[j] = s[px >> 16];
    }
}

inline int32_t Lerp14(int32_t a, int32_t b, int32_t f) {
    return ((b - a) * f + (a << 14) + 8192) >> 14;
}

template <class T>
void Linear(const T* src, T* dst, int32_t sw, int32_t sh, int32_t dw, int32_t dh, int ss, int ds) {
    const uint32_t fx = dw > 1 ? (static_cast<uint32_t>(sw - 1) << 14) / static_cast<uint32_t>(dw - 1) : 0;
    const uint32_t fy = dh > 1 ? (static_cast<uint32_t>(sh - 1) << 14) / static_cast<uint32_t>(dh - 1) : 0;
    const int32_t nextColumn = sw > 1 ? 1 : 0;
    for (int32_t i = 0; i < dh; ++i) {
        const uint32_t posY = static_cast<uint32_t>(i) * fy;
        const int32_t y = static_cast<int32_t>(posY >> 14);
        const int32_t wy = static_cast<int32_t>(posY & 0x3FFF);
        const T* top = Row(src, ss, y);
        T* d = Row(dst, ds, i);
        uint32_t posX = 0;
        if (i == dh - 1) {
            for (int32_t j = 0; j < dw; ++j, posX += fx)
                d[j] = top[posX >> 14];
            continue;
        }
        const T* bottom = sh > 1 ? Row(src, ss, y + 1) : top;
        for (int32_t j = 0; j < dw - 1; ++j, posX += fx) {
            const int32_t x = static_cast<int32_t>(posX >> 14);
            const int32_t wx = static_cast<int32_t>(posX & 0x3FFF);
            const int32_t upper = Lerp14(top[x], top[x + nextColumn], wx);
            const int32_t lower = Lerp14(bottom[x], bottom[x + nextColumn], wx);
            d[j] = static_cast<T>(Lerp14(upper, lower, wy));
        }
        d[dw - 1] = top[posX >> 14];
    }
}

// Twice the Catmull-Rom weights as polynomials in t: coefficients of 1, t, t^2, t^3.
constexpr int32_t CubicCoefficients[4][4] = {{0, -1, 2, -1}, {2, 0, -5, 3}, {0, 1, 4, -3}, {0, 0, -1, 1}};

// The 16 weights (13 fraction bits) of one position, multiplied out into monomials of the two
// fractions, each monomial in fixed point.
inline void CubicWeights(int32_t tx, int32_t ty, int32_t weights[4][4]) {
    const int32_t xs[4] = {8192, tx, (tx * tx) >> 13, (tx * ((tx * tx) >> 13)) >> 13};
    const int32_t ys[4] = {8192, ty, (ty * ty) >> 13, (ty * ((ty * ty) >> 13)) >> 13};
    int32_t monomial[4][4];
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

template <class T>
void Cubic(const T* src, T* dst, int32_t sw, int32_t sh, int32_t dw, int32_t dh, int ss, int ds) {
    const int64_t spanX = static_cast<int64_t>(sw) << 13;
    const int64_t spanY = static_cast<int64_t>(sh) << 13;
    const int64_t fx = spanX / dw - spanX / (static_cast<int64_t>(dw) * dw);
    const int64_t fy = spanY / dh - spanY / (static_cast<int64_t>(dh) * dh);
    const int64_t highSum = static_cast<int64_t>(std::numeric_limits<T>::max()) << 13;
    for (int32_t i = 0; i < dh; ++i) {
        const int64_t posY = i * fy;
        const int32_t y = static_cast<int32_t>(posY >> 13);
        const int32_t ty = static_cast<int32_t>(posY & 8191);
        const T* rows[4];
        for (int r = 0; r < 4; ++r)
            rows[r] = Row(src, ss, std::clamp(y - 1 + r, 0, sh - 1));
        T* d = Row(dst, ds, i);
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
            d[j] = sum <= 0        ? T(0)
                   : sum < highSum ? static_cast<T>((sum + 4096) >> 13)
                                   : std::numeric_limits<T>::max();
        }
    }
}

template <class T>
IppStatus Resize(const T* src, IppiSize srcSize, int srcStep, IppiRect srcRoi, T* dst, int dstStep,
                 IppiRect dstRoi, double xFactor, double yFactor, double xShift, double yShift,
                 int interpolation, const Ipp8u* buffer) {
    if (!src || !dst || !buffer)
        return ippStsNullPtrErr;
    if (Empty(srcSize) || srcRoi.width <= 0 || srcRoi.height <= 0 || dstRoi.width <= 0 || dstRoi.height <= 0)
        return ippStsSizeErr;
    if (!(xFactor > 0.0) || !(yFactor > 0.0))
        return ippStsResizeFactorErr;
    // Only the whole-rectangle mapping without shifts is supported.
    if (srcRoi.x != 0 || srcRoi.y != 0 || srcRoi.width > srcSize.width || srcRoi.height > srcSize.height ||
        dstRoi.x != 0 || dstRoi.y != 0 || xShift != 0.0 || yShift != 0.0 ||
        std::lround(srcRoi.width * xFactor) != dstRoi.width ||
        std::lround(srcRoi.height * yFactor) != dstRoi.height)
        return ippStsBadArgErr;
    const int32_t sw = srcRoi.width, sh = srcRoi.height, dw = dstRoi.width, dh = dstRoi.height;
    switch (interpolation) {
    case IPPI_INTER_NN:
        if (sw >= NearestLimit || sh >= NearestLimit)
            return ippStsSizeErr;
        Nearest(src, dst, sw, sh, dw, dh, srcStep, dstStep);
        return ippStsNoErr;
    case IPPI_INTER_LINEAR:
        if (sw >= LinearLimit || sh >= LinearLimit)
            return ippStsSizeErr;
        Linear(src, dst, sw, sh, dw, dh, srcStep, dstStep);
        return ippStsNoErr;
    case IPPI_INTER_CUBIC:
        if (sw >= CubicLimit || sh >= CubicLimit)
            return ippStsSizeErr;
        Cubic(src, dst, sw, sh, dw, dh, srcStep, dstStep);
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
    if (flip != ippAxsHorizontal && flip != ippAxsVertical && flip != ippAxsBoth)
        return ippStsBadArgErr;
    const bool flipX = flip != ippAxsHorizontal;
    const bool flipY = flip != ippAxsVertical;
    for (int y = 0; y < size.height; ++y) {
        const T* s = Row(src, srcStep, y);
        T* d = Row(dst, dstStep, flipY ? size.height - 1 - y : y);
        if (flipX)
            std::reverse_copy(s, s + size.width, d);
        else
            std::copy_n(s, size.width, d);
    }
    return ippStsNoErr;
}

template <class T> IppStatus MirrorInPlace(T* image, int step, IppiSize size, IppiAxis flip) {
    if (!image)
        return ippStsNullPtrErr;
    if (Empty(size))
        return ippStsSizeErr;
    if (flip != ippAxsHorizontal && flip != ippAxsVertical && flip != ippAxsBoth)
        return ippStsBadArgErr;
    if (flip != ippAxsVertical)
        for (int k = 0; k < size.height / 2; ++k)
            std::swap_ranges(Row(image, step, k), Row(image, step, k) + size.width,
                             Row(image, step, size.height - 1 - k));
    if (flip != ippAxsHorizontal)
        for (int y = 0; y < size.height; ++y)
            std::reverse(Row(image, step, y), Row(image, step, y) + size.width);
    return ippStsNoErr;
}

// Sine and cosine of an angle in degrees, exact at quarter turns.
void SinCos(double angle, double& s, double& c) {
    const double turns = angle / 90.0;
    if (turns == std::floor(turns)) {
        static const double sines[4] = {0, 1, 0, -1};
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
    const int x0 = std::max(srcRoi.x, 0), y0 = std::max(srcRoi.y, 0);
    const int x1 = std::min(srcRoi.x + srcRoi.width, srcSize.width) - 1;
    const int y1 = std::min(srcRoi.y + srcRoi.height, srcSize.height) - 1;
    double s, c;
    SinCos(angle, s, c);
    for (int v = dstRoi.y; v < dstRoi.y + dstRoi.height; ++v) {
        T* d = Row(dst, dstStep, v);
        for (int u = dstRoi.x; u < dstRoi.x + dstRoi.width; ++u) {
            // Inverse of x' = x c + y s + xs, y' = -x s + y c + ys.
            const double dx = u - xShift, dy = v - yShift;
            const int x = static_cast<int>(std::floor(dx * c - dy * s + 0.5));
            const int y = static_cast<int>(std::floor(dx * s + dy * c + 0.5));
            if (x >= x0 && x <= x1 && y >= y0 && y <= y1)
                d[u] = Row(src, srcStep, y)[x];
        }
    }
    return ippStsNoErr;
}

} // namespace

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

IppStatus ippiGetRotateShift(double xCenter, double yCenter, double angle, double* xShift, double* yShift) {
    if (!xShift || !yShift)
        return ippStsNullPtrErr;
    double s, c;
    SinCos(angle, s, c);
    *xShift = xCenter - (xCenter * c + yCenter * s);
    *yShift = yCenter - (-xCenter * s + yCenter * c);
    return ippStsNoErr;
}

IppStatus ippiGetRotateBound(IppiRect srcROI, double bound[2][2], double angle, double xShift,
                             double yShift) {
    if (!bound)
        return ippStsNullPtrErr;
    if (srcROI.width <= 0 || srcROI.height <= 0)
        return ippStsSizeErr;
    double s, c;
    SinCos(angle, s, c);
    const double xs[2] = {double(srcROI.x), double(srcROI.x + srcROI.width - 1)};
    const double ys[2] = {double(srcROI.y), double(srcROI.y + srcROI.height - 1)};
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
