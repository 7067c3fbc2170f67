// Colour conversions of planar 8-bit images, the JPEG luminance and the two vision functions.
#include "Ipp/IppColour.h"
#include "Ipp/IppJpeg.h"
#include "Ipp/IppVision.h"

#include "IppRows.h"

#include <algorithm>
#include <cmath>
#include <mutex>

using namespace IppRows;

namespace {

// Fixed-point tables with 20 fraction bits: i * 2^20 * c in single precision, to the nearest
// integer (ties to even); a negative coefficient negates the entry made with its magnitude.
void Fill(int32_t* table, float coefficient, int32_t offset) {
    const float magnitude = std::fabs(coefficient);
    for (int32_t i = 0; i < 256; ++i) {
        const float product = static_cast<float>(i - offset) * 1048576.0f * magnitude;
        const int32_t entry = static_cast<int32_t>(std::nearbyint(product));
        table[i] = coefficient < 0.0f ? -entry : entry;
    }
}

struct ForwardTables {
    int32_t yr[256], yg[256], yb[256], ur[256], ug[256], ub[256], vr[256], vg[256], vb[256];
};
struct InverseTables {
    int32_t rv[256], gu[256], gv[256], bu[256];
};

const ForwardTables& Forward() {
    static ForwardTables t;
    static std::once_flag built;
    std::call_once(built, [] {
        Fill(t.yr, 0.299f, 0);
        Fill(t.yg, 0.587f, 0);
        Fill(t.yb, 0.114f, 0);
        Fill(t.ur, -0.147f, 0);
        Fill(t.ug, -0.289f, 0);
        Fill(t.ub, 0.436f, 0);
        Fill(t.vr, 0.615f, 0);
        Fill(t.vg, -0.515f, 0);
        Fill(t.vb, -0.1f, 0);
    });
    return t;
}

const InverseTables& Inverse() {
    static InverseTables t;
    static std::once_flag built;
    std::call_once(built, [] {
        Fill(t.rv, 1.14f, 128);
        Fill(t.gu, -0.394f, 128);
        Fill(t.gv, -0.581f, 128);
        Fill(t.bu, 2.032f, 128);
    });
    return t;
}

inline uint8_t ClampByte(int32_t v) {
    return static_cast<uint8_t>(std::clamp(v, 0, 255));
}

template <class Planes> bool Present(const Planes* planes) {
    return planes && planes[0] && planes[1] && planes[2];
}

// Calls convert(x, source rows, destination rows) for every pixel.
template <class F>
IppStatus ThreePlanes(const Ipp8u* const src[3], int srcStep, Ipp8u* const dst[3], int dstStep, IppiSize size,
                      F convert) {
    if (!Present(src) || !Present(dst))
        return ippStsNullPtrErr;
    if (Empty(size))
        return ippStsSizeErr;
    for (int y = 0; y < size.height; ++y) {
        const Ipp8u* s[3] = {Row(src[0], srcStep, y), Row(src[1], srcStep, y), Row(src[2], srcStep, y)};
        Ipp8u* d[3] = {Row(dst[0], dstStep, y), Row(dst[1], dstStep, y), Row(dst[2], dstStep, y)};
        for (int x = 0; x < size.width; ++x)
            convert(s[0][x], s[1][x], s[2][x], d[0][x], d[1][x], d[2][x]);
    }
    return ippStsNoErr;
}

// Hue on 0..254 for a full turn (85 units a third), lightness and saturation on 0..255.
inline void ToHls(int32_t r, int32_t g, int32_t b, Ipp8u& h, Ipp8u& l, Ipp8u& s) {
    const int32_t max = std::max({r, g, b});
    const int32_t min = std::min({r, g, b});
    int32_t sum = max + min;
    l = static_cast<Ipp8u>(sum >> 1);
    if (max == min) {
        h = 0;
        s = 0;
        return;
    }
    const int32_t d = max - min;
    if (sum > 255)
        sum = 510 - sum;
    s = static_cast<Ipp8u>((255 * d) / sum);
    int32_t hue;
    if (max == r)
        hue = (255 * (g - b) + (g < b ? 1530 * d : 0)) / (6 * d);
    else if (max == g)
        hue = (255 * (b - r) + 510 * d) / (6 * d);
    else
        hue = (255 * (r - g) + 1020 * d) / (6 * d);
    h = static_cast<Ipp8u>(hue);
}

inline Ipp8u HlsChannel(int32_t h, int32_t m1, int32_t m2) {
    if (h < 0)
        h += 255;
    else if (h >= 255)
        h -= 255;
    const int32_t t = 6 * h;
    if (t < 255)
        return static_cast<Ipp8u>((255 * m1 + (m2 - m1) * t) / 65025);
    if (t < 765)
        return static_cast<Ipp8u>(m2 / 255);
    if (t < 1020)
        return static_cast<Ipp8u>((255 * m1 + (m2 - m1) * (1020 - t)) / 65025);
    return static_cast<Ipp8u>(m1 / 255);
}

inline void ToRgb(int32_t h, int32_t l, int32_t s, Ipp8u& r, Ipp8u& g, Ipp8u& b) {
    if (s == 0) {
        r = g = b = static_cast<Ipp8u>(l);
        return;
    }
    const int32_t m2 = 2 * l < 255 ? l * (255 + s) : l * (255 - s) + 255 * s;
    const int32_t m1 = 510 * l - m2;
    r = HlsChannel(h + 85, m1, m2);
    g = HlsChannel(h, m1, m2);
    b = HlsChannel(h - 85, m1, m2);
}

template <class T> IppStatus AbsDiff(const T* a, int as, const T* b, int bs, T* d, int ds, IppiSize size) {
    return Map2(a, as, b, bs, d, ds, size, [](T x, T y) { return static_cast<T>(x > y ? x - y : y - x); });
}

template <class T> IppStatus MeanStdDev(const T* src, int step, IppiSize size, Ipp64f* mean, Ipp64f* stdDev) {
    if (!mean || !stdDev)
        return ippStsNullPtrErr;
    uint64_t sum = 0, squares = 0;
    const IppStatus status = Visit(src, step, size, [&](T x) {
        sum += x;
        squares += static_cast<uint64_t>(x) * x;
    });
    if (status != ippStsNoErr)
        return status;
    const double r = 1.0 / (static_cast<double>(size.width) * size.height);
    const double m = static_cast<double>(sum) * r;
    *mean = m;
    *stdDev = std::sqrt(std::max(static_cast<double>(squares) * r - m * m, 0.0));
    return ippStsNoErr;
}

} // namespace

IppStatus ippiRGBToYUV_8u_P3R(const Ipp8u* const pSrc[3], int srcStep, Ipp8u* const pDst[3], int dstStep,
                              IppiSize roiSize) {
    const ForwardTables& t = Forward();
    constexpr int32_t yLimit = 1 << 28;
    constexpr int32_t uvLimit = 1 << 27;
    return ThreePlanes(
        pSrc, srcStep, pDst, dstStep, roiSize,
        [&t](Ipp8u r, Ipp8u g, Ipp8u b, Ipp8u& oy, Ipp8u& ou, Ipp8u& ov) {
            const int32_t sy = t.yr[r] + t.yg[g] + t.yb[b];
            const int32_t su = t.ur[r] + t.ug[g] + t.ub[b];
            const int32_t sv = t.vr[r] + t.vg[g] + t.vb[b];
            oy = sy < 0 ? 0 : sy >= yLimit ? 255 : static_cast<Ipp8u>(sy >> 20);
            ou = su < -uvLimit ? 0 : su >= uvLimit ? 255 : static_cast<Ipp8u>((su >> 20) + 128);
            ov = sv < -uvLimit ? 0 : sv >= uvLimit ? 255 : static_cast<Ipp8u>((sv >> 20) + 128);
        });
}

IppStatus ippiYUVToRGB_8u_P3R(const Ipp8u* const pSrc[3], int srcStep, Ipp8u* const pDst[3], int dstStep,
                              IppiSize roiSize) {
    const InverseTables& t = Inverse();
    return ThreePlanes(pSrc, srcStep, pDst, dstStep, roiSize,
                       [&t](Ipp8u luma, Ipp8u u, Ipp8u v, Ipp8u& r, Ipp8u& g, Ipp8u& b) {
                           r = ClampByte(luma + (t.rv[v] >> 20));
                           g = ClampByte(luma + ((t.gu[u] + t.gv[v]) >> 20));
                           b = ClampByte(luma + (t.bu[u] >> 20));
                       });
}

IppStatus ippiBGRToHLS_8u_P3R(const Ipp8u* const pSrc[3], int srcStep, Ipp8u* const pDst[3], int dstStep,
                              IppiSize roiSize) {
    return ThreePlanes(
        pSrc, srcStep, pDst, dstStep, roiSize,
        [](Ipp8u b, Ipp8u g, Ipp8u r, Ipp8u& h, Ipp8u& l, Ipp8u& s) { ToHls(r, g, b, h, l, s); });
}

IppStatus ippiHLSToBGR_8u_P3R(const Ipp8u* const pSrc[3], int srcStep, Ipp8u* const pDst[3], int dstStep,
                              IppiSize roiSize) {
    return ThreePlanes(
        pSrc, srcStep, pDst, dstStep, roiSize,
        [](Ipp8u h, Ipp8u l, Ipp8u s, Ipp8u& b, Ipp8u& g, Ipp8u& r) { ToRgb(h, l, s, r, g, b); });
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
    return MeanStdDev(pSrc, srcStep, roiSize, pMean, pStdDev);
}
IppStatus ippiMean_StdDev_16u_C1R(const Ipp16u* pSrc, int srcStep, IppiSize roiSize, Ipp64f* pMean,
                                  Ipp64f* pStdDev) {
    return MeanStdDev(pSrc, srcStep, roiSize, pMean, pStdDev);
}
