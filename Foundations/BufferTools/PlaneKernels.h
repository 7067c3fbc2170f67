/*
 * Works on planes given by a first-sample pointer, a size in samples or bytes and a pitch in
 * bytes, and returns false for a null plane pointer. The typed plane functions turn sample counts
 * into bytes and hand copies to CopyBytes, while fills stay typed. The border functions first pass
 * their widths through ClampFrame, then either treat the whole region or do the top strip, the two
 * sides and the bottom strip. Empty regions succeed without touching memory.
 */
#pragma once

// Row walking, copies, fills and border frames shared by the back ends. Internal to BufferTools.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "PixelKernels/PlaneRows.h"

namespace BufferToolsKernels {

using PixelKernels::RowAt;

// A temporary that reports allocation failure as null instead of throwing.
template <class T> inline std::unique_ptr<T[]> Allocate(size_t count) {
    // A count of zero still allocates one element, so a null result means failure and nothing
    // else. Elements of arithmetic types start uninitialised.
    return std::unique_ptr<T[]>(new (std::nothrow) T[count == 0 ? 1 : count]);
}

// Copies height rows of rowBytes bytes; one block when both planes are contiguous.
inline bool CopyBytes(const void* src, void* dst, int32_t rowBytes, int32_t height, int32_t srcPitch,
                      int32_t dstPitch) {
    if (!src || !dst)
        return false;
    if (src == dst)
        return true;
    if (rowBytes <= 0 || height <= 0)
        return true;
    // The block path needs both pitches equal to the row length. Otherwise the bytes between rows
    // are skipped and the destination's padding keeps its contents.
    if (rowBytes == srcPitch && rowBytes == dstPitch) {
        std::memmove(dst, src, static_cast<size_t>(rowBytes) * static_cast<size_t>(height));
        return true;
    }
    const uint8_t* s = static_cast<const uint8_t*>(src);
    uint8_t* d = static_cast<uint8_t*>(dst);
    for (int32_t y = 0; y < height; ++y, s += srcPitch, d += dstPitch)
        std::memmove(d, s, static_cast<size_t>(rowBytes));
    return true;
}

template <class T>
inline bool CopyPlane(const T* src, T* dst, int32_t width, int32_t height, int32_t srcPitch,
                      int32_t dstPitch) {
    // An empty width is settled before the multiplication, yet null pointers still give false.
    if (width <= 0)
        return src && dst;
    return CopyBytes(src, dst, width * static_cast<int32_t>(sizeof(T)), height, srcPitch, dstPitch);
}

template <class T> inline bool SetPlane(T* dst, int32_t width, int32_t height, T value, int32_t pitch) {
    if (!dst)
        return false;
    if (width <= 0 || height <= 0)
        return true;
    const int32_t rowBytes = width * static_cast<int32_t>(sizeof(T));
    if (pitch == rowBytes) {
        std::fill_n(dst, static_cast<size_t>(width) * static_cast<size_t>(height), value);
        return true;
    }
    for (int32_t y = 0; y < height; ++y)
        std::fill_n(RowAt(dst, pitch, y), width, value);
    return true;
}

// Border widths already limited to the region. When coversRegion is true no inner sample is left,
// and the strips may overlap.
struct Frame {
    int32_t left, right, top, bottom;
    bool coversRegion;
};

// Negative widths become 0 and oversized ones stop at the region's edge. With width 10, left 4 and
// right 7 stay as they are, but 4 + 7 >= 10 sets coversRegion.
inline Frame ClampFrame(int32_t width, int32_t height, int32_t left, int32_t right, int32_t top,
                        int32_t bottom) {
    Frame f{std::clamp(left, 0, std::max(width, 0)), std::clamp(right, 0, std::max(width, 0)),
            std::clamp(top, 0, std::max(height, 0)), std::clamp(bottom, 0, std::max(height, 0)), false};
    f.coversRegion = f.left + f.right >= width || f.top + f.bottom >= height;
    return f;
}

// Copies only the frame; a frame that meets itself copies the whole region.
inline bool CopyBorderBytes(const uint8_t* src, uint8_t* dst, int32_t width, int32_t height, int32_t left,
                            int32_t right, int32_t top, int32_t bottom, int32_t srcPitch, int32_t dstPitch) {
    if (!src || !dst)
        return false;
    const Frame f = ClampFrame(width, height, left, right, top, bottom);
    if (f.coversRegion)
        return CopyBytes(src, dst, width, height, srcPitch, dstPitch);
    // The top and bottom strips span the full width and so include the corners; the loop between
    // them handles only the sides. A strip of zero rows copies nothing.
    CopyBytes(src, dst, width, f.top, srcPitch, dstPitch);
    for (int32_t y = f.top; y < height - f.bottom; ++y) {
        const uint8_t* s = RowAt(src, srcPitch, y);
        uint8_t* d = RowAt(dst, dstPitch, y);
        if (f.left > 0)
            std::memmove(d, s, static_cast<size_t>(f.left));
        if (f.right > 0)
            std::memmove(d + width - f.right, s + width - f.right, static_cast<size_t>(f.right));
    }
    const int32_t firstBottom = height - f.bottom;
    CopyBytes(RowAt(src, srcPitch, firstBottom), RowAt(dst, dstPitch, firstBottom), width, f.bottom, srcPitch,
              dstPitch);
    return true;
}

template <class T>
inline bool SetBorderPlane(T* dst, int32_t width, int32_t height, int32_t left, int32_t right, int32_t top,
                           int32_t bottom, T value, int32_t pitch) {
    if (!dst)
        return false;
    const Frame f = ClampFrame(width, height, left, right, top, bottom);
    if (f.coversRegion)
        return SetPlane(dst, width, height, value, pitch);
    SetPlane(dst, width, f.top, value, pitch);
    for (int32_t y = f.top; y < height - f.bottom; ++y) {
        T* d = RowAt(dst, pitch, y);
        // No test for zero is needed here, as fill_n writes nothing for a count of 0.
        std::fill_n(d, f.left, value);
        std::fill_n(d + width - f.right, f.right, value);
    }
    SetPlane(RowAt(dst, pitch, height - f.bottom), width, f.bottom, value, pitch);
    return true;
}

// Only horizontal measures are scaled to bytes; top and bottom count rows. For a 4-byte T, width
// 10 and left 2 become 40 and 8.
template <class T>
inline bool CopyBorderPlane(const T* src, T* dst, int32_t width, int32_t height, int32_t left, int32_t right,
                            int32_t top, int32_t bottom, int32_t srcPitch, int32_t dstPitch) {
    constexpr int32_t n = static_cast<int32_t>(sizeof(T));
    return CopyBorderBytes(reinterpret_cast<const uint8_t*>(src), reinterpret_cast<uint8_t*>(dst), width * n,
                           height, left * n, right * n, top, bottom, srcPitch, dstPitch);
}

} // namespace BufferToolsKernels
