#pragma once

// Row walking and the common checks of the one-channel functions. Internal to the library.

#include "Ipp/IppCore.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "PixelKernels/PlaneRows.h"
#include <limits>
#include <type_traits>

namespace IppRows {

template <class T> inline T* Row(T* plane, int step, int y) {
    return PixelKernels::RowAt(plane, step, y);
}

inline bool Empty(IppiSize size) {
    return size.width <= 0 || size.height <= 0;
}

template <class T> inline T Saturate(int64_t v) {
    return static_cast<T>(
        std::clamp<int64_t>(v, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
}

// Nearest, ties to even; NaN and values beyond the 32-bit range give the lowest 32-bit integer.
inline int32_t RoundNear(float v) {
    if (!(v >= -2147483648.0f && v < 2147483648.0f))
        return std::numeric_limits<int32_t>::min();
    constexpr float shifter = 12582912.0f;
    const float rounded = std::fabs(v) < 8388608.0f ? (v + shifter) - shifter : v;
    return static_cast<int32_t>(rounded);
}

inline int32_t RoundZero(float v) {
    if (!(v >= -2147483648.0f && v < 2147483648.0f))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

// d = op(s) over a region; the loop body is simple enough for the compiler to vectorise.
template <class S, class D, class F>
IppStatus Map(const S* src, int srcStep, D* dst, int dstStep, IppiSize size, F op) {
    if (!src || !dst)
        return ippStsNullPtrErr;
    if (Empty(size))
        return ippStsSizeErr;
    for (int y = 0; y < size.height; ++y) {
        const S* s = Row(src, srcStep, y);
        D* d = Row(dst, dstStep, y);
        for (int x = 0; x < size.width; ++x)
            d[x] = op(s[x]);
    }
    return ippStsNoErr;
}

template <class T, class F> IppStatus MapInPlace(T* image, int step, IppiSize size, F op) {
    if (!image)
        return ippStsNullPtrErr;
    if (Empty(size))
        return ippStsSizeErr;
    for (int y = 0; y < size.height; ++y) {
        T* d = Row(image, step, y);
        for (int x = 0; x < size.width; ++x)
            d[x] = op(d[x]);
    }
    return ippStsNoErr;
}

// d = op(a, b).
template <class T, class F>
IppStatus Map2(const T* a, int aStep, const T* b, int bStep, T* dst, int dstStep, IppiSize size, F op) {
    if (!a || !b || !dst)
        return ippStsNullPtrErr;
    if (Empty(size))
        return ippStsSizeErr;
    for (int y = 0; y < size.height; ++y) {
        const T* ra = Row(a, aStep, y);
        const T* rb = Row(b, bStep, y);
        T* d = Row(dst, dstStep, y);
        for (int x = 0; x < size.width; ++x)
            d[x] = op(ra[x], rb[x]);
    }
    return ippStsNoErr;
}

// Reads every sample of a region in order.
template <class T, class F> IppStatus Visit(const T* src, int step, IppiSize size, F visit) {
    if (!src)
        return ippStsNullPtrErr;
    if (Empty(size))
        return ippStsSizeErr;
    for (int y = 0; y < size.height; ++y) {
        const T* s = Row(src, step, y);
        for (int x = 0; x < size.width; ++x)
            visit(s[x]);
    }
    return ippStsNoErr;
}

} // namespace IppRows
