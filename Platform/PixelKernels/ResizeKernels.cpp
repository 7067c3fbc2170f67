#include "PixelKernels/ResizeKernels.h"

#include <algorithm>
#include <cstddef>
#include <type_traits>

namespace PixelKernels {
namespace {

template <class T> inline T* RowAt(T* plane, int32_t pitch, int32_t y) {
    using Byte = std::conditional_t<std::is_const_v<T>, const uint8_t, uint8_t>;
    return reinterpret_cast<T*>(reinterpret_cast<Byte*>(plane) + static_cast<ptrdiff_t>(y) * pitch);
}

inline int32_t Lerp14(int32_t a, int32_t b, int32_t f) {
    return ((b - a) * f + (a << 14) + 8192) >> 14;
}

// Twice the Catmull-Rom weights as polynomials in t: coefficients of 1, t, t^2, t^3.
constexpr int32_t CubicCoefficients[4][4] = {{0, -1, 2, -1}, {2, 0, -5, 3}, {0, 1, 4, -3}, {0, 0, -1, 1}};

// The 16 weights (13 fraction bits) of one position, each the product of two doubled weights
// multiplied out into monomials of the two fractions, each monomial taken in fixed point.
inline void CubicWeights(int32_t tx, int32_t ty, int32_t weights[4][4]) {
    const int32_t xs[4] = {8192, tx, (tx * tx) >> 13, (tx * ((tx * tx) >> 13)) >> 13};
    const int32_t ys[4] = {8192, ty, (ty * ty) >> 13, (ty * ((ty * ty) >> 13)) >> 13};
    int32_t monomial[4][4]; // [m][n]: tx^m ty^n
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

} // namespace

template <class T>
void ResizeNearest(const T* src, T* dst, int32_t sw, int32_t sh, int32_t dw, int32_t dh, int32_t srcPitch,
                   int32_t dstPitch) {
    const uint32_t sx = dw > 1 ? (static_cast<uint32_t>(sw - 1) << 16) / static_cast<uint32_t>(dw - 1) : 0;
    const uint32_t sy = dh > 1 ? (static_cast<uint32_t>(sh - 1) << 16) / static_cast<uint32_t>(dh - 1) : 0;
    for (int32_t i = 0; i < dh; ++i) {
        const uint32_t py = 32768u + static_cast<uint32_t>(i) * sy;
        const T* s = RowAt(src, srcPitch, static_cast<int32_t>(py >> 16));
        T* d = RowAt(dst, dstPitch, i);
        uint32_t px = 32768u;
        for (int32_t j = 0; j < dw; ++j, px += sx)
            d[j] = s[px >> 16];
    }
}

template <class T>
void ResizeLinear(const T* src, T* dst, int32_t sw, int32_t sh, int32_t dw, int32_t dh, int32_t srcPitch,
                  int32_t dstPitch) {
    const uint32_t fx = dw > 1 ? (static_cast<uint32_t>(sw - 1) << 14) / static_cast<uint32_t>(dw - 1) : 0;
    const uint32_t fy = dh > 1 ? (static_cast<uint32_t>(sh - 1) << 14) / static_cast<uint32_t>(dh - 1) : 0;
    // A neighbour beyond a one-sample edge has weight 0: it is never read.
    const int32_t nextColumn = sw > 1 ? 1 : 0;
    for (int32_t i = 0; i < dh; ++i) {
        const uint32_t posY = static_cast<uint32_t>(i) * fy;
        const int32_t y = static_cast<int32_t>(posY >> 14);
        const int32_t wy = static_cast<int32_t>(posY & 0x3FFF);
        const T* top = RowAt(src, srcPitch, y);
        T* d = RowAt(dst, dstPitch, i);
        uint32_t posX = 0;
        if (i == dh - 1) {
            for (int32_t j = 0; j < dw; ++j, posX += fx)
                d[j] = top[posX >> 14];
            continue;
        }
        const T* bottom = sh > 1 ? RowAt(src, srcPitch, y + 1) : top;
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

template <class T>
void ResizeCubic(const T* src, T* dst, int32_t sw, int32_t sh, int32_t dw, int32_t dh, int32_t srcPitch,
                 int32_t dstPitch, T low, T high) {
    const int64_t spanX = static_cast<int64_t>(sw) << 13;
    const int64_t spanY = static_cast<int64_t>(sh) << 13;
    const int64_t fx = spanX / dw - spanX / (static_cast<int64_t>(dw) * dw);
    const int64_t fy = spanY / dh - spanY / (static_cast<int64_t>(dh) * dh);
    const int64_t lowSum = static_cast<int64_t>(low) << 13;
    const int64_t highSum = static_cast<int64_t>(high) << 13;
    for (int32_t i = 0; i < dh; ++i) {
        const int64_t posY = i * fy;
        const int32_t y = static_cast<int32_t>(posY >> 13);
        const int32_t ty = static_cast<int32_t>(posY & 8191);
        const T* rows[4];
        for (int r = 0; r < 4; ++r)
            rows[r] = RowAt(src, srcPitch, std::clamp(y - 1 + r, 0, sh - 1));
        T* d = RowAt(dst, dstPitch, i);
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
            if (sum <= lowSum)
                d[j] = low;
            else if (sum < highSum)
                d[j] = static_cast<T>((sum + 4096) >> 13);
            else
                d[j] = high;
        }
    }
}

template void ResizeNearest(const uint8_t*, uint8_t*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t);
template void ResizeNearest(const uint16_t*, uint16_t*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t);
template void ResizeLinear(const uint8_t*, uint8_t*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t);
template void ResizeLinear(const uint16_t*, uint16_t*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t);
template void ResizeCubic(const uint8_t*, uint8_t*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                          uint8_t, uint8_t);
template void ResizeCubic(const uint16_t*, uint16_t*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                          uint16_t, uint16_t);

} // namespace PixelKernels
