#pragma once

// Kernel objects for the luminance of planar RGB, shared by every back end. An operation makes one
// on its stack and drives it row by row with RunLuminance; the SIMD kernel gives the same bytes as
// the scalar formula for every input.

#include "PlaneKernels.h"

#include <cstdint>
// Where the compiler has no SSE2 (other processors) the vector kernel classes keep the plain kernels
// of their bases.
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

template <class T> class RGB2YConversionBaseTemplate;

template <> class RGB2YConversionBaseTemplate<unsigned char> {
public:
    virtual ~RGB2YConversionBaseTemplate() = default;
    virtual void Begin() {}
    virtual void End() {}
    // Eight luminance samples from eight samples of each plane.
    virtual void Convert8(const unsigned char* r, const unsigned char* g, const unsigned char* b,
                          unsigned char* y) {
        for (int i = 0; i < 8; ++i)
            y[i] = Luminance(r[i], g[i], b[i]);
    }

    // The weights add up to 255, so white gives 254.
    static unsigned char Luminance(unsigned char r, unsigned char g, unsigned char b) {
        return static_cast<unsigned char>((76 * r + 150 * g + 29 * b + 128) >> 8);
    }
};

template <class T> class RGB2YConversionMMXTemplate;

// The SSE2 registers need no emptying before floating-point work, so End stays empty.
template <>
class RGB2YConversionMMXTemplate<unsigned char> : public RGB2YConversionBaseTemplate<unsigned char> {
public:
    void End() override {}
};

class RGB2YConversionMMX8u final : public RGB2YConversionMMXTemplate<unsigned char> {
#if defined(__SSE2__)
public:
    // The weighted sum is at most 65153, so it is exact in unsigned 16-bit lanes.
    void Convert8(const unsigned char* r, const unsigned char* g, const unsigned char* b,
                  unsigned char* y) override {
        const __m128i zero = _mm_setzero_si128();
        const __m128i vr = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(r)), zero);
        const __m128i vg = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(g)), zero);
        const __m128i vb = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(b)), zero);
        __m128i sum = _mm_mullo_epi16(vr, _mm_set1_epi16(76));
        sum = _mm_add_epi16(sum, _mm_mullo_epi16(vg, _mm_set1_epi16(150)));
        sum = _mm_add_epi16(sum, _mm_mullo_epi16(vb, _mm_set1_epi16(29)));
        sum = _mm_srli_epi16(_mm_add_epi16(sum, _mm_set1_epi16(128)), 8);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(y), _mm_packus_epi16(sum, zero));
    }
#endif
};

// Blocks of eight pixels through the kernel, the rest of each row one by one. The three source
// planes share one pitch.
template <class Kernel>
bool RunLuminance(Kernel& kernel, const uint8_t* const* src, uint8_t* dst, int32_t width, int32_t height,
                  int32_t srcPitch, int32_t dstPitch) {
    if (!src || !dst || !src[0] || !src[1] || !src[2])
        return false;
    kernel.Begin();
    const int32_t blockEnd = width > 0 ? width & ~7 : 0;
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* r = BufferToolsKernels::RowAt(src[0], srcPitch, y);
        const uint8_t* g = BufferToolsKernels::RowAt(src[1], srcPitch, y);
        const uint8_t* b = BufferToolsKernels::RowAt(src[2], srcPitch, y);
        uint8_t* out = BufferToolsKernels::RowAt(dst, dstPitch, y);
        int32_t x = 0;
        for (; x < blockEnd; x += 8)
            kernel.Convert8(r + x, g + x, b + x, out + x);
        for (; x < width; ++x)
            out[x] = RGB2YConversionBaseTemplate<unsigned char>::Luminance(r[x], g[x], b[x]);
    }
    kernel.End();
    return true;
}
