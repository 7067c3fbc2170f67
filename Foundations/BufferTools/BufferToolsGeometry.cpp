// Resizing, border reflection, quarter turns and mirroring of 8- and 16-bit planes, in fixed point.
#include "BufferTools.h"

#include "PlaneKernels.h"

#include <algorithm>
#include <limits>
#include <utility>

using BufferToolsKernels::CopyPlane;
using BufferToolsKernels::RowAt;

namespace {

// Positions hold 16 (nearest), 14 (linear) and 13 (cubic) fraction bits in 32-bit integers; larger
// source extents would overflow them.
constexpr int32_t NearestLimit = 65536;
constexpr int32_t LinearLimit = 262144;
constexpr int32_t CubicLimit = 262144;

template <class T> bool ClampToWindow(T* dst, int32_t width, int32_t height, int32_t pitch, T low, T high) {
    if (low == 0 && high == std::numeric_limits<T>::max())
        return true;
    if (high < low)
        return false;
    for (int32_t y = 0; y < height; ++y) {
        T* row = RowAt(dst, pitch, y);
        for (int32_t x = 0; x < width; ++x)
            row[x] = std::clamp(row[x], low, high);
    }
    return true;
}

template <class T>
bool ResizeNearest(const T* src, T* dst, int32_t sw, int32_t sh, int32_t dw, int32_t dh, int32_t srcPitch,
                   int32_t dstPitch, T low, T high) {
    if (sw >= NearestLimit || sh >= NearestLimit)
        return false;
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
    return ClampToWindow(dst, dw, dh, dstPitch, low, high);
}

inline int32_t Lerp14(int32_t a, int32_t b, int32_t f) {
    return ((b - a) * f + (a << 14) + 8192) >> 14;
}

template <class T>
bool ResizeLinear(const T* src, T* dst, int32_t sw, int32_t sh, int32_t dw, int32_t dh, int32_t srcPitch,
                  int32_t dstPitch, T low, T high) {
    if (sw >= LinearLimit || sh >= LinearLimit)
        return false;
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
        if (i == dh - 1) {
            uint32_t posX = 0;
            for (int32_t j = 0; j < dw; ++j, posX += fx)
                d[j] = top[posX >> 14];
            continue;
        }
        const T* bottom = sh > 1 ? RowAt(src, srcPitch, y + 1) : top;
        uint32_t posX = 0;
        for (int32_t j = 0; j < dw - 1; ++j, posX += fx) {
            const int32_t x = static_cast<int32_t>(posX >> 14);
            const int32_t wx = static_cast<int32_t>(posX & 0x3FFF);
            const int32_t upper = Lerp14(top[x], top[x + nextColumn], wx);
            const int32_t lower = Lerp14(bottom[x], bottom[x + nextColumn], wx);
            d[j] = static_cast<T>(Lerp14(upper, lower, wy));
        }
        d[dw - 1] = top[posX >> 14];
    }
    return ClampToWindow(dst, dw, dh, dstPitch, low, high);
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

template <class T>
bool ResizeCubic(const T* src, T* dst, int32_t sw, int32_t sh, int32_t dw, int32_t dh, int32_t srcPitch,
                 int32_t dstPitch, T low, T high) {
    if (sw >= CubicLimit || sh >= CubicLimit)
        return false;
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
    return true;
}

template <class T>
bool Resize(const T* src, T* dst, int32_t sw, int32_t sh, int32_t dw, int32_t dh, int32_t method,
            int32_t srcPitch, int32_t dstPitch, T low, T high) {
    // Source extents below 1 have no sample to read.
    if (!src || !dst || static_cast<const void*>(src) == static_cast<const void*>(dst) || sw < 1 || sh < 1 ||
        dw < 1 || dh < 1)
        return false;
    switch (method) {
    case 0:
        return ResizeCubic(src, dst, sw, sh, dw, dh, srcPitch, dstPitch, low, high);
    case 1:
        return ResizeLinear(src, dst, sw, sh, dw, dh, srcPitch, dstPitch, low, high);
    case 2:
        return ResizeNearest(src, dst, sw, sh, dw, dh, srcPitch, dstPitch, low, high);
    default:
        return false;
    }
}

// Copies a w x h strip from (sx, sy) of the source to (dx, dy) of the destination, reversed in
// either direction when asked.
template <class T>
void CopyStrip(const T* src, T* dst, int32_t srcPitch, int32_t dstPitch, int32_t sx, int32_t sy, int32_t dx,
               int32_t dy, int32_t w, int32_t h, bool flipX, bool flipY) {
    for (int32_t k = 0; k < h; ++k) {
        const T* s = RowAt(src, srcPitch, sy + (flipY ? h - 1 - k : k)) + sx;
        T* d = RowAt(dst, dstPitch, dy + k) + dx;
        if (flipX)
            for (int32_t i = 0; i < w; ++i)
                d[i] = s[w - 1 - i];
        else
            std::copy_n(s, w, d);
    }
}

template <class T>
bool MirrorBorder(const T* src, T* dst, int32_t W, int32_t H, int32_t left, int32_t right, int32_t top,
                  int32_t bottom, bool reflect, int32_t srcPitch, int32_t dstPitch) {
    const int32_t L = std::max(left, 0), R = std::max(right, 0);
    const int32_t Tp = std::max(top, 0), B = std::max(bottom, 0);
    if (!src || !dst)
        return false;
    if (static_cast<int64_t>(W) < static_cast<int64_t>(L) + R + std::max(L, R) ||
        static_cast<int64_t>(H) < static_cast<int64_t>(Tp) + B + std::max(Tp, B))
        return false;
    const int32_t innerW = W - L - R, innerH = H - Tp - B;
    const bool r = reflect;
    auto strip = [&](int32_t sx, int32_t sy, int32_t dx, int32_t dy, int32_t w, int32_t h, bool fx, bool fy) {
        CopyStrip(src, dst, srcPitch, dstPitch, sx, sy, dx, dy, w, h, fx, fy);
    };
    strip(L, Tp, 0, Tp, L, innerH, r, false);              // left
    strip(W - 2 * R, Tp, W - R, Tp, R, innerH, r, false);  // right
    strip(L, Tp, L, 0, innerW, Tp, false, r);              // top
    strip(L, H - 2 * B, L, H - B, innerW, B, false, r);    // bottom
    strip(L, Tp, 0, 0, L, Tp, r, r);                       // top-left
    strip(W - 2 * R, Tp, W - R, 0, R, Tp, r, r);           // top-right
    strip(L, H - 2 * B, 0, H - B, L, B, r, r);             // bottom-left
    strip(W - 2 * R, H - 2 * B, W - R, H - B, R, B, r, r); // bottom-right
    return true;
}

template <class T>
bool Mirror(const T* src, T* dst, int32_t width, int32_t height, int32_t mode, int32_t srcPitch,
            int32_t dstPitch) {
    if (!src || !dst || width < 1 || height < 1 || mode < 0 || mode > 3)
        return false;
    if (mode == 0)
        return CopyPlane(src, dst, width, height, srcPitch, dstPitch);
    const bool inPlace = src == dst;
    const bool flipX = mode & 1, flipY = mode & 2;
    if (!inPlace) {
        for (int32_t y = 0; y < height; ++y) {
            const T* s = RowAt(src, srcPitch, y);
            T* d = RowAt(dst, dstPitch, flipY ? height - 1 - y : y);
            if (flipX)
                std::reverse_copy(s, s + width, d);
            else
                std::copy_n(s, width, d);
        }
        return true;
    }
    // In place: swap rows from both ends, then reverse every row; the middle row and column come
    // out as they would out of place.
    T* plane = dst;
    if (flipY)
        for (int32_t k = 0; k < height / 2; ++k)
            std::swap_ranges(RowAt(plane, srcPitch, k), RowAt(plane, srcPitch, k) + width,
                             RowAt(plane, dstPitch, height - 1 - k));
    if (flipX)
        for (int32_t y = 0; y < height; ++y)
            std::reverse(RowAt(plane, srcPitch, y), RowAt(plane, srcPitch, y) + width);
    return true;
}

template <class T>
bool Rotate(const T* src, T* dst, int32_t width, int32_t height, int32_t turns, int32_t srcPitch,
            int32_t dstPitch) {
    if (!src || !dst)
        return false;
    switch (turns) {
    case 0:
        return CopyPlane(src, dst, width, height, srcPitch, dstPitch);
    case 2:
        return Mirror(src, dst, width, height, 3, srcPitch, dstPitch);
    case 1:
    case 3:
        break;
    default:
        return false;
    }
    if (src == dst || width < 1 || height < 1)
        return false;
    // Destination: height samples wide, width rows high.
    for (int32_t i = 0; i < height; ++i) {
        const T* s = RowAt(src, srcPitch, i);
        for (int32_t j = 0; j < width; ++j) {
            if (turns == 1)
                RowAt(dst, dstPitch, width - 1 - j)[i] = s[j];
            else
                RowAt(dst, dstPitch, j)[height - 1 - i] = s[j];
        }
    }
    return true;
}

} // namespace

bool BufferTools::Resize8u(const uint8_t* src, uint8_t* dst, const int32_t& srcWidth,
                           const int32_t& srcHeight, const int32_t& dstWidth, const int32_t& dstHeight,
                           const int32_t& interpolation, const int32_t& srcPitch, const int32_t& dstPitch,
                           const uint8_t& low, const uint8_t& high) {
    return Resize(src, dst, srcWidth, srcHeight, dstWidth, dstHeight, interpolation, srcPitch, dstPitch, low,
                  high);
}

bool BufferTools::Resize16u(const uint16_t* src, uint16_t* dst, const int32_t& srcWidth,
                            const int32_t& srcHeight, const int32_t& dstWidth, const int32_t& dstHeight,
                            const int32_t& interpolation, const int32_t& srcPitch, const int32_t& dstPitch,
                            const uint16_t& low, const uint16_t& high) {
    return Resize(src, dst, srcWidth, srcHeight, dstWidth, dstHeight, interpolation, srcPitch, dstPitch, low,
                  high);
}

bool BufferTools::MirrorBorder8u(const uint8_t* src, uint8_t* dst, const int32_t& width,
                                 const int32_t& height, const int32_t& left, const int32_t& right,
                                 const int32_t& top, const int32_t& bottom, const bool& reflect,
                                 const int32_t& srcPitch, const int32_t& dstPitch) {
    return MirrorBorder(src, dst, width, height, left, right, top, bottom, reflect, srcPitch, dstPitch);
}

bool BufferTools::MirrorBorder16u(const uint16_t* src, uint16_t* dst, const int32_t& width,
                                  const int32_t& height, const int32_t& left, const int32_t& right,
                                  const int32_t& top, const int32_t& bottom, const bool& reflect,
                                  const int32_t& srcPitch, const int32_t& dstPitch) {
    return MirrorBorder(src, dst, width, height, left, right, top, bottom, reflect, srcPitch, dstPitch);
}

bool BufferTools::Rotate8u(const uint8_t* src, uint8_t* dst, const int32_t& width, const int32_t& height,
                           const int32_t& quarterTurns, const int32_t& srcPitch, const int32_t& dstPitch) {
    return Rotate(src, dst, width, height, quarterTurns, srcPitch, dstPitch);
}

bool BufferTools::Rotate16u(const uint16_t* src, uint16_t* dst, const int32_t& width, const int32_t& height,
                            const int32_t& quarterTurns, const int32_t& srcPitch, const int32_t& dstPitch) {
    return Rotate(src, dst, width, height, quarterTurns, srcPitch, dstPitch);
}

bool BufferTools::Mirror8u(const uint8_t* src, uint8_t* dst, const int32_t& width, const int32_t& height,
                           const int32_t& mode, const int32_t& srcPitch, const int32_t& dstPitch) {
    return Mirror(src, dst, width, height, mode, srcPitch, dstPitch);
}

bool BufferTools::Mirror16u(const uint16_t* src, uint16_t* dst, const int32_t& width, const int32_t& height,
                            const int32_t& mode, const int32_t& srcPitch, const int32_t& dstPitch) {
    return Mirror(src, dst, width, height, mode, srcPitch, dstPitch);
}
