#pragma once

// Plain kernels of the square-mask filters and the convolutions. Internal to BufferTools.
// The callers have checked the pointers and that the mask or kernel fits the region; every kernel
// writes only the inner region and leaves the frame to the caller.

#include "PlaneKernels.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <type_traits>

namespace BufferToolsKernels {

struct MinOp {
    template <class T> static T Apply(T a, T b) { return b < a ? b : a; }
};
struct MaxOp {
    template <class T> static T Apply(T a, T b) { return a < b ? b : a; }
};

// The border frame of a filter with mask m: left and top m - m/2 - 1, right and bottom m/2.
inline int32_t MaskLead(int32_t mask) {
    return mask - mask / 2 - 1;
}

// Reduces the column of m samples below row y into out[0..width).
template <class Op, class T>
inline void ReduceColumns(const T* src, int32_t srcPitch, int32_t y, int32_t mask, int32_t width, T* out) {
    const T* first = RowAt(src, srcPitch, y);
    std::copy_n(first, width, out);
    for (int32_t r = 1; r < mask; ++r) {
        const T* row = RowAt(src, srcPitch, y + r);
        for (int32_t x = 0; x < width; ++x)
            out[x] = Op::Apply(out[x], row[x]);
    }
}

// Reduces runs of m neighbours: out[x] = op(in[x .. x+m-1]) for x in [0, count).
template <class Op, class T> inline void ReduceRuns(const T* in, int32_t mask, int32_t count, T* out) {
    std::copy_n(in, count, out);
    for (int32_t k = 1; k < mask; ++k) {
        const T* shifted = in + k;
        for (int32_t x = 0; x < count; ++x)
            out[x] = Op::Apply(out[x], shifted[x]);
    }
}

// Minimum or maximum of each window, separably: columns first, then runs along the row.
template <class Op, class T>
bool MinMaxFilter(const T* src, T* dst, int32_t width, int32_t height, int32_t mask, int32_t srcPitch,
                  int32_t dstPitch) {
    auto columns = Allocate<T>(width);
    if (!columns)
        return false;
    const int32_t lead = MaskLead(mask);
    const int32_t count = width - mask + 1;
    for (int32_t y = 0; y + mask <= height; ++y) {
        ReduceColumns<Op>(src, srcPitch, y, mask, width, columns.get());
        ReduceRuns<Op>(columns.get(), mask, count, RowAt(dst, dstPitch, y + lead) + lead);
    }
    return true;
}

template <class T>
bool GradientFilter(const T* src, T* dst, int32_t width, int32_t height, int32_t mask, int32_t srcPitch,
                    int32_t dstPitch) {
    const int32_t count = width - mask + 1;
    auto scratch = Allocate<T>(2 * static_cast<size_t>(width) + static_cast<size_t>(count));
    if (!scratch)
        return false;
    T* minColumns = scratch.get();
    T* maxColumns = minColumns + width;
    T* minRuns = maxColumns + width;
    const int32_t lead = MaskLead(mask);
    for (int32_t y = 0; y + mask <= height; ++y) {
        ReduceColumns<MinOp>(src, srcPitch, y, mask, width, minColumns);
        ReduceColumns<MaxOp>(src, srcPitch, y, mask, width, maxColumns);
        ReduceRuns<MinOp>(minColumns, mask, count, minRuns);
        T* out = RowAt(dst, dstPitch, y + lead) + lead;
        ReduceRuns<MaxOp>(maxColumns, mask, count, out);
        for (int32_t x = 0; x < count; ++x)
            out[x] = static_cast<T>(out[x] - minRuns[x]);
    }
    return true;
}

// Truncated mean from running column sums and a sliding row sum.
template <class T>
bool MeanFilter(const T* src, T* dst, int32_t width, int32_t height, int32_t mask, int32_t srcPitch,
                int32_t dstPitch) {
    // 32-bit sums as long as the window cannot overflow them; wider ones for large masks.
    const int64_t area = static_cast<int64_t>(mask) * mask;
    const bool wide = area * std::numeric_limits<T>::max() > std::numeric_limits<int32_t>::max();
    auto run = [&](auto zero) {
        using Acc = decltype(zero);
        auto sums = Allocate<Acc>(width);
        if (!sums)
            return false;
        Acc* columns = sums.get();
        std::fill_n(columns, width, Acc(0));
        for (int32_t r = 0; r < mask; ++r) {
            const T* row = RowAt(src, srcPitch, r);
            for (int32_t x = 0; x < width; ++x)
                columns[x] += row[x];
        }
        const Acc divisor = static_cast<Acc>(area);
        const int32_t lead = MaskLead(mask);
        for (int32_t y = 0;; ++y) {
            T* out = RowAt(dst, dstPitch, y + lead) + lead;
            Acc sum = 0;
            for (int32_t x = 0; x < mask; ++x)
                sum += columns[x];
            out[0] = static_cast<T>(sum / divisor);
            for (int32_t x = 1; x + mask <= width; ++x) {
                sum += columns[x + mask - 1] - columns[x - 1];
                out[x] = static_cast<T>(sum / divisor);
            }
            if (y + mask >= height)
                break;
            const T* leaving = RowAt(src, srcPitch, y);
            const T* entering = RowAt(src, srcPitch, y + mask);
            for (int32_t x = 0; x < width; ++x)
                columns[x] += static_cast<Acc>(entering[x]) - static_cast<Acc>(leaving[x]);
        }
        return true;
    };
    return wide ? run(int64_t(0)) : run(int32_t(0));
}

template <class T> inline void Sort3(T& a, T& b, T& c) {
    if (b < a)
        std::swap(a, b);
    if (c < b)
        std::swap(b, c);
    if (b < a)
        std::swap(a, b);
}

template <class T> inline T Median3(T a, T b, T c) {
    Sort3(a, b, c);
    return b;
}

// 3 x 3 median: each row triple is sorted once and shared by the three windows holding it; the
// median of nine is the median of (largest row minimum, median of row medians, smallest row maximum).
template <class T>
bool Median3x3(const T* src, T* dst, int32_t width, int32_t height, int32_t srcPitch, int32_t dstPitch) {
    const int32_t count = width - 2;
    auto store = Allocate<T>(9 * static_cast<size_t>(count));
    if (!store)
        return false;
    // Three source rows, each as three rows of sorted triples (low, middle, high).
    T* rings[3] = {store.get(), store.get() + 3 * count, store.get() + 6 * count};
    auto sortRow = [&](int32_t y, T* triples) {
        const T* row = RowAt(src, srcPitch, y);
        T* lo = triples;
        T* mid = triples + count;
        T* hi = triples + 2 * count;
        for (int32_t x = 0; x < count; ++x) {
            T a = row[x], b = row[x + 1], c = row[x + 2];
            Sort3(a, b, c);
            lo[x] = a;
            mid[x] = b;
            hi[x] = c;
        }
    };
    sortRow(0, rings[0]);
    sortRow(1, rings[1]);
    for (int32_t y = 0; y + 3 <= height; ++y) {
        sortRow(y + 2, rings[(y + 2) % 3]);
        const T* a = rings[y % 3];
        const T* b = rings[(y + 1) % 3];
        const T* c = rings[(y + 2) % 3];
        T* out = RowAt(dst, dstPitch, y + 1) + 1;
        for (int32_t x = 0; x < count; ++x) {
            const T lows = std::max(std::max(a[x], b[x]), c[x]);
            const T mids = Median3(a[count + x], b[count + x], c[count + x]);
            const T highs = std::min(std::min(a[2 * count + x], b[2 * count + x]), c[2 * count + x]);
            out[x] = Median3(lows, mids, highs);
        }
    }
    return true;
}

// Any other mask: the element of rank m*m/2 (the upper middle one for even masks).
template <class T>
bool MedianAny(const T* src, T* dst, int32_t width, int32_t height, int32_t mask, int32_t srcPitch,
               int32_t dstPitch) {
    const size_t area = static_cast<size_t>(mask) * static_cast<size_t>(mask);
    auto window = Allocate<T>(area);
    if (!window)
        return false;
    const int32_t lead = MaskLead(mask);
    for (int32_t y = 0; y + mask <= height; ++y) {
        T* out = RowAt(dst, dstPitch, y + lead) + lead;
        for (int32_t x = 0; x + mask <= width; ++x) {
            T* w = window.get();
            for (int32_t r = 0; r < mask; ++r, w += mask)
                std::copy_n(RowAt(src, srcPitch, y + r) + x, mask, w);
            std::nth_element(window.get(), window.get() + area / 2, window.get() + area);
            out[x] = window[area / 2];
        }
    }
    return true;
}

template <class T>
bool MedianFilter(const T* src, T* dst, int32_t width, int32_t height, int32_t mask, int32_t srcPitch,
                  int32_t dstPitch) {
    return mask == 3 ? Median3x3(src, dst, width, height, srcPitch, dstPitch)
                     : MedianAny(src, dst, width, height, mask, srcPitch, dstPitch);
}

// Shared checks and fall-backs of the square-mask filters: the kernel runs only when the mask fits.
template <class T, class Kernel>
inline bool RunSquareFilter(const T* src, T* dst, int32_t width, int32_t height, int32_t mask,
                            int32_t srcPitch, int32_t dstPitch, bool zeroFrame, Kernel kernel) {
    if (!src || !dst || static_cast<const void*>(src) == static_cast<const void*>(dst))
        return false;
    if (mask < 2 || mask > width || mask > height)
        return zeroFrame ? SetPlane(dst, width, height, T(0), dstPitch)
                         : CopyPlane(src, dst, width, height, srcPitch, dstPitch);
    if (!kernel())
        return false;
    const int32_t lead = MaskLead(mask);
    const int32_t trail = mask / 2;
    return zeroFrame ? SetBorderPlane(dst, width, height, lead, trail, lead, trail, T(0), dstPitch)
                     : CopyBorderPlane(src, dst, width, height, lead, trail, lead, trail, srcPitch, dstPitch);
}

// Border widths of a kernel from its anchor: an anchor outside the kernel means its centre.
struct KernelBorders {
    int32_t left, right, top, bottom;
};

inline KernelBorders BordersFromAnchor(int32_t kernelWidth, int32_t kernelHeight, int32_t anchorX,
                                       int32_t anchorY) {
    KernelBorders b{};
    b.right = (anchorX >= 0 && anchorX < kernelWidth) ? kernelWidth - anchorX - 1 : kernelWidth / 2;
    b.left = kernelWidth - b.right - 1;
    b.bottom = (anchorY >= 0 && anchorY < kernelHeight) ? kernelHeight - anchorY - 1 : kernelHeight / 2;
    b.top = kernelHeight - b.bottom - 1;
    return b;
}

// Stores one row of sums: divided (truncating toward zero) by a divisor above 1, then saturated.
template <class T, class Acc> inline void StoreSums(const Acc* acc, int32_t count, int32_t divisor, T* out) {
    if constexpr (std::is_floating_point_v<T>) {
        std::copy_n(acc, count, out);
    } else {
        const Acc lo = std::numeric_limits<T>::min();
        const Acc hi = std::numeric_limits<T>::max();
        if (divisor > 1 && (divisor & (divisor - 1)) == 0) {
            // A power of two: a shift, with negative sums moved up first so they truncate toward zero.
            int32_t shift = 0;
            while ((1 << shift) < divisor)
                ++shift;
            const Acc bias = divisor - 1;
            for (int32_t x = 0; x < count; ++x) {
                const Acc v = acc[x];
                out[x] = static_cast<T>(std::clamp<Acc>((v < 0 ? v + bias : v) >> shift, lo, hi));
            }
        } else if (divisor > 1) {
            for (int32_t x = 0; x < count; ++x)
                out[x] = static_cast<T>(std::clamp<Acc>(acc[x] / divisor, lo, hi));
        } else {
            for (int32_t x = 0; x < count; ++x)
                out[x] = static_cast<T>(std::clamp<Acc>(acc[x], lo, hi));
        }
    }
}

template <class T, class Acc, class K>
bool ConvolveRows(const T* src, T* dst, int32_t width, int32_t height, const K* kernel, int32_t kernelWidth,
                  int32_t kernelHeight, int32_t divisor, const KernelBorders& borders, int32_t srcPitch,
                  int32_t dstPitch) {
    const int32_t count = width - kernelWidth + 1;
    auto sums = Allocate<Acc>(count);
    if (!sums)
        return false;
    Acc* acc = sums.get();
    for (int32_t y = 0; y + kernelHeight <= height; ++y) {
        std::fill_n(acc, count, Acc(0));
        for (int32_t r = 0; r < kernelHeight; ++r) {
            const T* row = RowAt(src, srcPitch, y + kernelHeight - 1 - r);
            for (int32_t c = 0; c < kernelWidth; ++c) {
                const Acc k = static_cast<Acc>(kernel[r * kernelWidth + c]);
                if (!std::is_floating_point_v<T> && k == Acc(0))
                    continue;
                const T* s = row + (kernelWidth - 1 - c);
                for (int32_t x = 0; x < count; ++x)
                    acc[x] += k * static_cast<Acc>(s[x]);
            }
        }
        StoreSums(acc, count, divisor, RowAt(dst, dstPitch, y + borders.top) + borders.left);
    }
    return true;
}

// True convolution of the inner region: the kernel turned by half a turn. Integer sums are exact:
// 32-bit while the kernel cannot overflow them, 64-bit otherwise. Floats sum in single precision.
template <class T, class K>
bool ConvolveInner(const T* src, T* dst, int32_t width, int32_t height, const K* kernel, int32_t kernelWidth,
                   int32_t kernelHeight, int32_t divisor, const KernelBorders& borders, int32_t srcPitch,
                   int32_t dstPitch) {
    if constexpr (std::is_floating_point_v<T>) {
        return ConvolveRows<T, float>(src, dst, width, height, kernel, kernelWidth, kernelHeight, divisor,
                                      borders, srcPitch, dstPitch);
    } else {
        const int64_t largest = std::max<int64_t>(std::numeric_limits<T>::max(),
                                                  -static_cast<int64_t>(std::numeric_limits<T>::min()));
        int64_t bound = 0;
        const int64_t area = static_cast<int64_t>(kernelWidth) * kernelHeight;
        for (int64_t i = 0; i < area && bound <= std::numeric_limits<int32_t>::max(); ++i)
            bound += std::abs(static_cast<int64_t>(kernel[i])) * largest;
        if (bound <= std::numeric_limits<int32_t>::max())
            return ConvolveRows<T, int32_t>(src, dst, width, height, kernel, kernelWidth, kernelHeight,
                                            divisor, borders, srcPitch, dstPitch);
        return ConvolveRows<T, int64_t>(src, dst, width, height, kernel, kernelWidth, kernelHeight, divisor,
                                        borders, srcPitch, dstPitch);
    }
}

} // namespace BufferToolsKernels
