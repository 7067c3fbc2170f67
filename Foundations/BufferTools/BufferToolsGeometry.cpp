// Resizing, border reflection, quarter turns and mirroring of 8- and 16-bit planes, in fixed point.
#include "BufferTools.h"

#include "PixelKernels/MirrorKernels.h"
#include "PixelKernels/ResizeKernels.h"
#include "PlaneKernels.h"

#include <algorithm>
#include <limits>
#include <utility>

using BufferToolsKernels::CopyPlane;
using BufferToolsKernels::RowAt;

namespace {

// Limits an already resized plane to the window from low to high. The full range returns at once
// without a pass over the samples. A reversed window gives false, but the resize has run by then,
// so the destination holds unclamped samples.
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
    // The kernel header sets the largest source extent for this method; a side equal to the limit
    // is refused as well. Destination extents are not tested against it.
    if (sw >= PixelKernels::ResizeNearestLimit || sh >= PixelKernels::ResizeNearestLimit)
        return false;
    PixelKernels::ResizeNearest(src, dst, sw, sh, dw, dh, srcPitch, dstPitch);
    return ClampToWindow(dst, dw, dh, dstPitch, low, high);
}

template <class T>
bool ResizeLinear(const T* src, T* dst, int32_t sw, int32_t sh, int32_t dw, int32_t dh, int32_t srcPitch,
                  int32_t dstPitch, T low, T high) {
    if (sw >= PixelKernels::ResizeLinearLimit || sh >= PixelKernels::ResizeLinearLimit)
        return false;
    PixelKernels::ResizeLinear(src, dst, sw, sh, dw, dh, srcPitch, dstPitch);
    return ClampToWindow(dst, dw, dh, dstPitch, low, high);
}

// Unlike the other two methods, the cubic kernel receives the window itself, so no ClampToWindow
// pass follows and a reversed window is not reported here.
template <class T>
bool ResizeCubic(const T* src, T* dst, int32_t sw, int32_t sh, int32_t dw, int32_t dh, int32_t srcPitch,
                 int32_t dstPitch, T low, T high) {
    if (sw >= PixelKernels::ResizeCubicLimit || sh >= PixelKernels::ResizeCubicLimit)
        return false;
    PixelKernels::ResizeCubic(src, dst, sw, sh, dw, dh, srcPitch, dstPitch, low, high);
    return true;
}

// Common entry for both sample types: tests the arguments once, then dispatches on the method
// code, 0 for cubic, 1 for linear and 2 for nearest. Source and destination must not be the same
// buffer, since a destination sample would overwrite source samples that later ones still need.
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
        // With flipY the rows are read from the bottom up while the destination is filled from the
        // top down: for h = 3, k = 0 reads row sy + 2 and k = 2 reads row sy.
        const T* s = RowAt(src, srcPitch, sy + (flipY ? h - 1 - k : k)) + sx;
        T* d = RowAt(dst, dstPitch, dy + k) + dx;
        if (flipX)
            for (int32_t i = 0; i < w; ++i)
                d[i] = s[w - 1 - i];
        else
            std::copy_n(s, w, d);
    }
}

// Fills a frame around the inner region from the samples just inside it; the inner region itself
// is not written. With reflect the frame is a mirror image that repeats the edge sample: for left
// = 2, column 1 takes column 2 and column 0 takes column 3. Without it the neighbouring strip is
// shifted out unreversed, so column 0 takes column 2.
template <class T>
bool MirrorBorder(const T* src, T* dst, int32_t W, int32_t H, int32_t left, int32_t right, int32_t top,
                  int32_t bottom, bool reflect, int32_t srcPitch, int32_t dstPitch) {
    // A negative border counts as no border.
    const int32_t L = std::max(left, 0), R = std::max(right, 0);
    const int32_t Tp = std::max(top, 0), B = std::max(bottom, 0);
    if (!src || !dst)
        return false;
    // The inner region must be at least as wide as the thicker side border, and likewise in
    // height, so that each strip is read wholly from inside it. With L = 2 and R = 3, W must be at
    // least 8. This also keeps frame samples already written from being read again when both
    // planes are one buffer. The sums are 64-bit so that huge borders cannot wrap.
    if (static_cast<int64_t>(W) < static_cast<int64_t>(L) + R + std::max(L, R) ||
        static_cast<int64_t>(H) < static_cast<int64_t>(Tp) + B + std::max(Tp, B))
        return false;
    const int32_t innerW = W - L - R, innerH = H - Tp - B;
    const bool r = reflect;
    auto strip = [&](int32_t sx, int32_t sy, int32_t dx, int32_t dy, int32_t w, int32_t h, bool fx, bool fy) {
        CopyStrip(src, dst, srcPitch, dstPitch, sx, sy, dx, dy, w, h, fx, fy);
    };
    // Sides reverse in x, top and bottom in y, corners in both. With W = 10 and R = 3, the right
    // strip reads columns 4 to 6 and writes columns 7 to 9.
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

// The mode holds two independent bits, handed on as two flags: 1 sets the first, 2 the second and
// 3 both. Rotate uses mode 3 for its half turn.
template <class T>
bool Mirror(const T* src, T* dst, int32_t width, int32_t height, int32_t mode, int32_t srcPitch,
            int32_t dstPitch) {
    if (!src || !dst || width < 1 || height < 1 || mode < 0 || mode > 3)
        return false;
    if (mode == 0)
        return CopyPlane(src, dst, width, height, srcPitch, dstPitch);
    PixelKernels::MirrorPlane(src, dst, width, height, (mode & 1) != 0, (mode & 2) != 0, srcPitch, dstPitch);
    return true;
}

// Turns by quarters: 0 is a copy, 2 a double mirror, and 1 and 3 go through the loop below, which
// swaps width and height. The caller must size the destination for the swapped extents.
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
    // A quarter turn moves samples to other rows, so in one buffer it would overwrite samples not
    // read yet.
    if (src == dst || width < 1 || height < 1)
        return false;
    // Destination: height samples wide, width rows high.
    for (int32_t i = 0; i < height; ++i) {
        const T* s = RowAt(src, srcPitch, i);
        for (int32_t j = 0; j < width; ++j) {
            // One turn is counter-clockwise: for a 3 x 2 source, the top-right sample (j = 2, i =
            // 0) lands in row 0, column 0. Three turns are clockwise: the top-left sample lands in
            // row 0, column 1, the last of the two columns.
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
