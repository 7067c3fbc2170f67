/*
 * Converts rows of planar 8-bit RGB to and from HLS and YUV, one pixel at a time. The HLS pair
 * works in plain integer arithmetic and shares no state. The YUV pair adds up entries of shared
 * fixed-point tables, which the first caller fills and later callers just read. A width of zero or
 * less leaves the outputs untouched.
 */
#include "PixelKernels/ColourKernels.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace PixelKernels {
namespace {

// i * 2^20 * c in single precision, then to the nearest integer (ties to even); a negative
// coefficient is the negation of the entry made with its magnitude.
void Fill(int32_t* table, float coefficient, int32_t offset) {
    const float magnitude = std::fabs(coefficient);
    for (int32_t i = 0; i < 256; ++i) {
        // The largest magnitude, 128 * 2.032 * 2^20, is about 273 million, so entries fit 32 bits,
        // as do the sums of two or three made from them.
        const float product = static_cast<float>(i - offset) * 1048576.0f * magnitude;
        const int32_t entry = static_cast<int32_t>(std::nearbyint(product));
        table[i] = coefficient < 0.0f ? -entry : entry;
    }
}

struct YuvTables {
    int32_t yr[256], yg[256], yb[256], ur[256], ug[256], ub[256], vr[256], vg[256], vb[256];
    int32_t rv[256], gu[256], gv[256], bu[256];
};

// Built once, under a once-guard, so that no conversion reads a partial table.
const YuvTables& Tables() {
    static YuvTables t;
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
        // The inverse tables are indexed by the stored U or V byte, so the offset of 128 is
        // removed here and entry 128 is zero.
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

inline void ToHls(int32_t r, int32_t g, int32_t b, uint8_t& h, uint8_t& l, uint8_t& s) {
    const int32_t max = std::max({r, g, b});
    const int32_t min = std::min({r, g, b});
    int32_t sum = max + min;
    l = static_cast<uint8_t>(sum >> 1);
    if (max == min) {
        h = 0;
        s = 0;
        return;
    }
    const int32_t d = max - min;
    // The divisor cannot be zero: a sum of 0 or 510 means equal channels, which returned above.
    // RGB (200, 100, 50) has sum 250 and d 150, giving lightness 125, saturation 38250 / 250 = 153
    // and hue 12750 / 900 = 14.
    if (sum > 255)
        sum = 510 - sum;
    s = static_cast<uint8_t>((255 * d) / sum);
    int32_t hue;
    if (max == r)
        hue = (255 * (g - b) + (g < b ? 1530 * d : 0)) / (6 * d);
    else if (max == g)
        hue = (255 * (b - r) + 510 * d) / (6 * d);
    else
        hue = (255 * (r - g) + 1020 * d) / (6 * d);
    h = static_cast<uint8_t>(hue);
}

inline uint8_t HlsChannel(int32_t h, int32_t m1, int32_t m2) {
    if (h < 0)
        h += 255;
    else if (h >= 255)
        h -= 255;
    // Six times the hue makes each sixth of the turn 255 units long: the channel rises from m1 to
    // m2, holds for two sixths, falls back, then stays at m1. Dividing by 65025 removes the 255 of
    // t and the extra 255 in m1 and m2.
    const int32_t t = 6 * h;
    if (t < 255)
        return static_cast<uint8_t>((255 * m1 + (m2 - m1) * t) / 65025);
    if (t < 765)
        return static_cast<uint8_t>(m2 / 255);
    if (t < 1020)
        return static_cast<uint8_t>((255 * m1 + (m2 - m1) * (1020 - t)) / 65025);
    return static_cast<uint8_t>(m1 / 255);
}

inline void ToRgb(int32_t h, int32_t l, int32_t s, uint8_t& r, uint8_t& g, uint8_t& b) {
    if (s == 0) {
        r = g = b = static_cast<uint8_t>(l);
        return;
    }
    // Both scaled by 255 x 255, never negative.
    const int32_t m2 = 2 * l < 255 ? l * (255 + s) : l * (255 - s) + 255 * s;
    // HLS (14, 125, 153) gives m2 = 51000 and m1 = 12750, and comes back as RGB (200, 99, 50):
    // truncation can cost a unit on a round trip.
    const int32_t m1 = 510 * l - m2;
    r = HlsChannel(h + 85, m1, m2);
    g = HlsChannel(h, m1, m2);
    b = HlsChannel(h - 85, m1, m2);
}

} // namespace

void RgbToHlsRow(const uint8_t* r, const uint8_t* g, const uint8_t* b, uint8_t* h, uint8_t* l, uint8_t* s,
                 int32_t width) {
    for (int32_t x = 0; x < width; ++x)
        ToHls(r[x], g[x], b[x], h[x], l[x], s[x]);
}

void HlsToRgbRow(const uint8_t* h, const uint8_t* l, const uint8_t* s, uint8_t* r, uint8_t* g, uint8_t* b,
                 int32_t width) {
    for (int32_t x = 0; x < width; ++x)
        ToRgb(h[x], l[x], s[x], r[x], g[x], b[x]);
}

void RgbToYuvRow(const uint8_t* r, const uint8_t* g, const uint8_t* b, uint8_t* y, uint8_t* u, uint8_t* v,
                 int32_t width) {
    const YuvTables& t = Tables();
    constexpr int32_t yLimit = 1 << 28;
    constexpr int32_t uvLimit = 1 << 27;
    for (int32_t x = 0; x < width; ++x) {
        const int32_t sy = t.yr[r[x]] + t.yg[g[x]] + t.yb[b[x]];
        const int32_t su = t.ur[r[x]] + t.ug[g[x]] + t.ub[b[x]];
        const int32_t sv = t.vr[r[x]] + t.vg[g[x]] + t.vb[b[x]];
        // The limits are 256 and 128 in 20-bit fixed point, tested before the narrowing cast so
        // that it cannot wrap. Full red, for example, has V near 156.8, beyond 128, and stores
        // 255.
        y[x] = sy < 0 ? 0 : sy >= yLimit ? 255 : static_cast<uint8_t>(sy >> 20);
        u[x] = su < -uvLimit ? 0 : su >= uvLimit ? 255 : static_cast<uint8_t>((su >> 20) + 128);
        v[x] = sv < -uvLimit ? 0 : sv >= uvLimit ? 255 : static_cast<uint8_t>((sv >> 20) + 128);
    }
}

void YuvToRgbRow(const uint8_t* y, const uint8_t* u, const uint8_t* v, uint8_t* r, uint8_t* g, uint8_t* b,
                 int32_t width) {
    const YuvTables& t = Tables();
    for (int32_t x = 0; x < width; ++x) {
        const int32_t luma = y[x];
        r[x] = ClampByte(luma + (t.rv[v[x]] >> 20));
        // Both green terms are added before the shift, so their fractions are dropped once. U and
        // V are read again after earlier outputs are stored, so r must not overlie u or v, nor g
        // overlie u.
        g[x] = ClampByte(luma + ((t.gu[u[x]] + t.gv[v[x]]) >> 20));
        b[x] = ClampByte(luma + (t.bu[u[x]] >> 20));
    }
}

void PrepareYuvTables() {
    Tables();
}

} // namespace PixelKernels
