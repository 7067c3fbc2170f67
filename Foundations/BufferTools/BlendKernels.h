#pragma once

// Kernel objects for blending two images with 8-bit weights that belong to A, shared by every back
// end: result = b + (((a - b) w + 128) >> 8). RunBlend drives one of them row by row; a constant
// operand is a block of 16 equal values that the driver never advances.

#include "PlaneKernels.h"

#include <cstdint>
// Where the compiler has no SSE2 (other processors) the vector kernel classes keep the plain kernels
// of their bases.
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

template <class T, class W> class BlendBaseTemplate {
public:
    virtual ~BlendBaseTemplate() = default;
    virtual void Begin() {}
    virtual void End() {}
    virtual void Blend16(const T* a, const T* b, const W* w, T* d) {
        Blend8(a, b, w, d);
        Blend8(a + 8, b + 8, w + 8, d + 8);
    }
    virtual void Blend8(const T* a, const T* b, const W* w, T* d) { BlendScalar(a, b, w, d, 8); }
    virtual void Blend4(const T* a, const T* b, const W* w, T* d) { BlendScalar(a, b, w, d, 4); }
    virtual void Blend2(const T* a, const T* b, const W* w, T* d) { BlendScalar(a, b, w, d, 2); }

    // The exact value lies between 0 and 256 times the largest sample, so it always fits T.
    static T BlendOne(T a, T b, W w) {
        const int32_t ib = b;
        return static_cast<T>(ib + (((static_cast<int32_t>(a) - ib) * static_cast<int32_t>(w) + 128) >> 8));
    }

protected:
    static void BlendScalar(const T* a, const T* b, const W* w, T* d, int n) {
        for (int i = 0; i < n; ++i)
            d[i] = BlendOne(a[i], b[i], w[i]);
    }
};

template <class T, class W> class BlendBaseMMXTemplate : public BlendBaseTemplate<T, W> {
public:
    // SSE2 registers need no emptying.
    void End() override {}
};

class BlendMMX8u8u final : public BlendBaseMMXTemplate<unsigned char, unsigned char> {
#if defined(__SSE2__)
public:
    // (a - b) w + 256 b + 128 lies in 0..65408, so its 16-bit lanes hold it exactly even though
    // the product and the sum are taken modulo 2^16.
    void Blend8(const unsigned char* a, const unsigned char* b, const unsigned char* w,
                unsigned char* d) override {
        const __m128i zero = _mm_setzero_si128();
        const __m128i va = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(a)), zero);
        const __m128i vb = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(b)), zero);
        const __m128i vw = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(w)), zero);
        __m128i sum = _mm_mullo_epi16(_mm_sub_epi16(va, vb), vw);
        sum = _mm_add_epi16(sum, _mm_slli_epi16(vb, 8));
        sum = _mm_srli_epi16(_mm_add_epi16(sum, _mm_set1_epi16(128)), 8);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(d), _mm_packus_epi16(sum, zero));
    }
#endif
};

class BlendMMX16u8u final : public BlendBaseMMXTemplate<unsigned short, unsigned char> {
#if defined(__SSE2__)
public:
    // 256 b + (a - b) w + 128 is a w + b (256 - w) + 128; with both samples less 32768 the pairs (a, b)
    // and (w, 256 - w) fit signed 16-bit lanes for one multiply-add, and 32768 times 256 drops out
    // of the shift by 8 as 32768.
    void Blend8(const unsigned short* a, const unsigned short* b, const unsigned char* w,
                unsigned short* d) override {
        const __m128i flip = _mm_set1_epi16(static_cast<short>(0x8000));
        const __m128i va = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a)), flip);
        const __m128i vb = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(b)), flip);
        const __m128i vw =
            _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(w)), _mm_setzero_si128());
        const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(256), vw);
        const __m128i round = _mm_set1_epi32(128);
        const __m128i low = _mm_srai_epi32(
            _mm_add_epi32(_mm_madd_epi16(_mm_unpacklo_epi16(va, vb), _mm_unpacklo_epi16(vw, rest)), round),
            8);
        const __m128i high = _mm_srai_epi32(
            _mm_add_epi32(_mm_madd_epi16(_mm_unpackhi_epi16(va, vb), _mm_unpackhi_epi16(vw, rest)), round),
            8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_xor_si128(_mm_packs_epi32(low, high), flip));
    }
    void Blend16(const unsigned short* a, const unsigned short* b, const unsigned char* w,
                 unsigned short* d) override {
        BlendMMX16u8u::Blend8(a, b, w, d);
        BlendMMX16u8u::Blend8(a + 8, b + 8, w + 8, d + 8);
    }
#endif
};

// One blend operand: an image row cursor, or a constant block that stays where it is.
template <class T> struct BlendOperand {
    const T* start;
    int32_t pitch; // bytes between rows; ignored for a constant
    bool constant;

    const T* Row(int32_t y) const { return constant ? start : BufferToolsKernels::RowAt(start, pitch, y); }
    const T* At(const T* row, int32_t x) const { return constant ? row : row + x; }
};

// Per row: blocks of 16, then one block of 8, 4 and 2 and one sample for the bits 3, 2, 1 and 0
// of the width, in that order.
template <class Kernel, class T, class W>
void RunBlend(Kernel& kernel, BlendOperand<T> a, BlendOperand<T> b, BlendOperand<W> w, T* dst, int32_t width,
              int32_t height, int32_t dstPitch) {
    kernel.Begin();
    if (width > 0) {
        for (int32_t y = 0; y < height; ++y) {
            const T* ra = a.Row(y);
            const T* rb = b.Row(y);
            const W* rw = w.Row(y);
            T* rd = BufferToolsKernels::RowAt(dst, dstPitch, y);
            int32_t x = 0;
            for (; x + 16 <= width; x += 16)
                kernel.Blend16(a.At(ra, x), b.At(rb, x), w.At(rw, x), rd + x);
            if (width & 8) {
                kernel.Blend8(a.At(ra, x), b.At(rb, x), w.At(rw, x), rd + x);
                x += 8;
            }
            if (width & 4) {
                kernel.Blend4(a.At(ra, x), b.At(rb, x), w.At(rw, x), rd + x);
                x += 4;
            }
            if (width & 2) {
                kernel.Blend2(a.At(ra, x), b.At(rb, x), w.At(rw, x), rd + x);
                x += 2;
            }
            if (width & 1)
                rd[x] = BlendBaseTemplate<T, W>::BlendOne(*a.At(ra, x), *b.At(rb, x), *w.At(rw, x));
        }
    }
    kernel.End();
}

// The four blend operations with their checks and shortcuts, for any kernel class.
namespace BlendOperations {

template <class T> struct ConstantBlock {
    T values[16];
    explicit ConstantBlock(T v) {
        for (T& s : values)
            s = v;
    }
};

template <class Kernel, class T>
bool Mask(const T* a, const T* b, const uint8_t* w, T* d, int32_t width, int32_t height, int32_t aPitch,
          int32_t bPitch, int32_t wPitch, int32_t dPitch) {
    if (!a || !b || !d)
        return false;
    if (a == b || !w)
        return BufferToolsKernels::CopyPlane(b, d, width, height, bPitch, dPitch);
    Kernel kernel;
    RunBlend(kernel, BlendOperand<T>{a, aPitch, false}, BlendOperand<T>{b, bPitch, false},
             BlendOperand<uint8_t>{w, wPitch, false}, d, width, height, dPitch);
    return true;
}

template <class Kernel, class T>
bool OnValue(T a, const T* b, const uint8_t* w, T* d, int32_t width, int32_t height, int32_t bPitch,
             int32_t wPitch, int32_t dPitch) {
    if (!b || !d)
        return false;
    if (!w)
        return BufferToolsKernels::CopyPlane(b, d, width, height, bPitch, dPitch);
    const ConstantBlock<T> ca(a);
    Kernel kernel;
    RunBlend(kernel, BlendOperand<T>{ca.values, 0, true}, BlendOperand<T>{b, bPitch, false},
             BlendOperand<uint8_t>{w, wPitch, false}, d, width, height, dPitch);
    return true;
}

template <class Kernel, class T>
bool Value(const T* a, T b, const uint8_t* w, T* d, int32_t width, int32_t height, int32_t aPitch,
           int32_t wPitch, int32_t dPitch) {
    if (!a || !d)
        return false;
    if (!w)
        return BufferToolsKernels::SetPlane(d, width, height, b, dPitch);
    const ConstantBlock<T> cb(b);
    Kernel kernel;
    RunBlend(kernel, BlendOperand<T>{a, aPitch, false}, BlendOperand<T>{cb.values, 0, true},
             BlendOperand<uint8_t>{w, wPitch, false}, d, width, height, dPitch);
    return true;
}

template <class Kernel, class T>
bool Constant(const T* a, const T* b, uint8_t w, T* d, int32_t width, int32_t height, int32_t aPitch,
              int32_t bPitch, int32_t dPitch) {
    if (!a || !b || !d)
        return false;
    if (a == b || w == 0)
        return BufferToolsKernels::CopyPlane(b, d, width, height, bPitch, dPitch);
    if (w == 255)
        return BufferToolsKernels::CopyPlane(a, d, width, height, aPitch, dPitch);
    const ConstantBlock<uint8_t> cw(w);
    Kernel kernel;
    RunBlend(kernel, BlendOperand<T>{a, aPitch, false}, BlendOperand<T>{b, bPitch, false},
             BlendOperand<uint8_t>{cw.values, 0, true}, d, width, height, dPitch);
    return true;
}

} // namespace BlendOperations
