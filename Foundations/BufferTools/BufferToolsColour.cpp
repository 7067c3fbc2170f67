// Luminance and the HLS conversions of planar 8-bit colour images.
#include "BufferTools.h"

#include "LuminanceKernels.h"
#include "PlaneKernels.h"

#include <algorithm>

using BufferToolsKernels::RowAt;

namespace {

inline bool PlanesPresent(const uint8_t* const* planes) {
    return planes && planes[0] && planes[1] && planes[2];
}

// Hue on 0..254 for a full turn (85 units a third), lightness and saturation on 0..255.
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
    const int32_t m1 = 510 * l - m2;
    r = HlsChannel(h + 85, m1, m2);
    g = HlsChannel(h, m1, m2);
    b = HlsChannel(h - 85, m1, m2);
}

} // namespace

bool BufferTools::RGBToGray8u(const uint8_t* const* src, uint8_t* dst, const int32_t& width,
                              const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch) {
    RGB2YConversionBaseTemplate<unsigned char> kernel;
    return RunLuminance(kernel, src, dst, width, height, srcPitch, dstPitch);
}

bool BufferTools::RGBToHLS8u(const uint8_t* const* src, uint8_t* const* dst, const int32_t& width,
                             const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch) {
    if (!PlanesPresent(src) || !PlanesPresent(dst))
        return false;
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* r = RowAt(src[0], srcPitch, y);
        const uint8_t* g = RowAt(src[1], srcPitch, y);
        const uint8_t* b = RowAt(src[2], srcPitch, y);
        uint8_t* h = RowAt(dst[0], dstPitch, y);
        uint8_t* l = RowAt(dst[1], dstPitch, y);
        uint8_t* s = RowAt(dst[2], dstPitch, y);
        for (int32_t x = 0; x < width; ++x)
            ToHls(r[x], g[x], b[x], h[x], l[x], s[x]);
    }
    return true;
}

bool BufferTools::HLSToRGB8u(const uint8_t* const* src, uint8_t* const* dst, const int32_t& width,
                             const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch) {
    if (!PlanesPresent(src) || !PlanesPresent(dst))
        return false;
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* h = RowAt(src[0], srcPitch, y);
        const uint8_t* l = RowAt(src[1], srcPitch, y);
        const uint8_t* s = RowAt(src[2], srcPitch, y);
        uint8_t* r = RowAt(dst[0], dstPitch, y);
        uint8_t* g = RowAt(dst[1], dstPitch, y);
        uint8_t* b = RowAt(dst[2], dstPitch, y);
        for (int32_t x = 0; x < width; ++x)
            ToRgb(h[x], l[x], s[x], r[x], g[x], b[x]);
    }
    return true;
}
