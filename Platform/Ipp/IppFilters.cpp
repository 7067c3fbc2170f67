// Rank, box and convolution filters. Each destination pixel reads the source around its own
// position; the caller keeps the mask inside the source.
#include "Ipp/IppImage.h"

#include "IppRows.h"

#include <algorithm>
#include <memory>
#include <new>
#include <vector>

using namespace IppRows;

namespace {

IppStatus CheckMask(IppiSize dst, IppiSize mask, IppiPoint anchor) {
    if (Empty(dst))
        return ippStsSizeErr;
    if (mask.width < 1 || mask.height < 1)
        return ippStsMaskSizeErr;
    if (anchor.x < 0 || anchor.x >= mask.width || anchor.y < 0 || anchor.y >= mask.height)
        return ippStsAnchorErr;
    return ippStsNoErr;
}

template <class T> std::unique_ptr<T[]> Scratch(size_t count) {
    return std::unique_ptr<T[]>(new (std::nothrow) T[count == 0 ? 1 : count]);
}

// Minimum or maximum, separably: down the columns of the mask, then along the rows.
template <bool IsMax, class T>
IppStatus Extreme(const T* src, int srcStep, T* dst, int dstStep, IppiSize size, IppiSize mask,
                  IppiPoint anchor) {
    if (!src || !dst)
        return ippStsNullPtrErr;
    if (const IppStatus s = CheckMask(size, mask, anchor))
        return s;
    const int span = size.width + mask.width - 1;
    auto columns = Scratch<T>(static_cast<size_t>(span));
    if (!columns)
        return ippStsMemAllocErr;
    T* c = columns.get();
    auto pick = [](T a, T b) { return IsMax ? (a < b ? b : a) : (b < a ? b : a); };
    for (int y = 0; y < size.height; ++y) {
        const T* first = Row(src, srcStep, y - anchor.y) - anchor.x;
        std::copy_n(first, span, c);
        for (int r = 1; r < mask.height; ++r) {
            const T* row = Row(src, srcStep, y - anchor.y + r) - anchor.x;
            for (int x = 0; x < span; ++x)
                c[x] = pick(c[x], row[x]);
        }
        T* d = Row(dst, dstStep, y);
        std::copy_n(c, size.width, d);
        for (int k = 1; k < mask.width; ++k)
            for (int x = 0; x < size.width; ++x)
                d[x] = pick(d[x], c[x + k]);
    }
    return ippStsNoErr;
}

// Truncated mean from column sums kept over the rows.
template <class T>
IppStatus Box(const T* src, int srcStep, T* dst, int dstStep, IppiSize size, IppiSize mask,
              IppiPoint anchor) {
    if (!src || !dst)
        return ippStsNullPtrErr;
    if (const IppStatus s = CheckMask(size, mask, anchor))
        return s;
    const int span = size.width + mask.width - 1;
    auto sums = Scratch<int64_t>(static_cast<size_t>(span));
    if (!sums)
        return ippStsMemAllocErr;
    int64_t* c = sums.get();
    std::fill_n(c, span, int64_t(0));
    for (int r = 0; r < mask.height; ++r) {
        const T* row = Row(src, srcStep, r - anchor.y) - anchor.x;
        for (int x = 0; x < span; ++x)
            c[x] += row[x];
    }
    const int64_t area = static_cast<int64_t>(mask.width) * mask.height;
    for (int y = 0;; ++y) {
        T* d = Row(dst, dstStep, y);
        int64_t sum = 0;
        for (int k = 0; k < mask.width; ++k)
            sum += c[k];
        d[0] = static_cast<T>(sum / area);
        for (int x = 1; x < size.width; ++x) {
            sum += c[x + mask.width - 1] - c[x - 1];
            d[x] = static_cast<T>(sum / area);
        }
        if (y + 1 >= size.height)
            break;
        const T* leaving = Row(src, srcStep, y - anchor.y) - anchor.x;
        const T* entering = Row(src, srcStep, y - anchor.y + mask.height) - anchor.x;
        for (int x = 0; x < span; ++x)
            c[x] += static_cast<int64_t>(entering[x]) - static_cast<int64_t>(leaving[x]);
    }
    return ippStsNoErr;
}

template <class T> inline void Order(T& a, T& b) {
    if (b < a)
        std::swap(a, b);
}

// The element of rank w h / 2 of each window; 3 x 3 through a sorting network.
template <class T>
IppStatus Median(const T* src, int srcStep, T* dst, int dstStep, IppiSize size, IppiSize mask,
                 IppiPoint anchor) {
    if (!src || !dst)
        return ippStsNullPtrErr;
    if (const IppStatus s = CheckMask(size, mask, anchor))
        return s;
    if (mask.width == 3 && mask.height == 3) {
        for (int y = 0; y < size.height; ++y) {
            const T* r0 = Row(src, srcStep, y - anchor.y) - anchor.x;
            const T* r1 = Row(src, srcStep, y - anchor.y + 1) - anchor.x;
            const T* r2 = Row(src, srcStep, y - anchor.y + 2) - anchor.x;
            T* d = Row(dst, dstStep, y);
            for (int x = 0; x < size.width; ++x) {
                T p0 = r0[x], p1 = r0[x + 1], p2 = r0[x + 2], p3 = r1[x], p4 = r1[x + 1], p5 = r1[x + 2],
                  p6 = r2[x], p7 = r2[x + 1], p8 = r2[x + 2];
                Order(p1, p2), Order(p4, p5), Order(p7, p8), Order(p0, p1), Order(p3, p4), Order(p6, p7);
                Order(p1, p2), Order(p4, p5), Order(p7, p8), Order(p0, p3), Order(p5, p8), Order(p4, p7);
                Order(p3, p6), Order(p1, p4), Order(p2, p5), Order(p4, p7), Order(p4, p2), Order(p6, p4);
                Order(p4, p2);
                d[x] = p4;
            }
        }
        return ippStsNoErr;
    }
    const size_t area = static_cast<size_t>(mask.width) * static_cast<size_t>(mask.height);
    auto window = Scratch<T>(area);
    if (!window)
        return ippStsMemAllocErr;
    for (int y = 0; y < size.height; ++y) {
        T* d = Row(dst, dstStep, y);
        for (int x = 0; x < size.width; ++x) {
            T* w = window.get();
            for (int r = 0; r < mask.height; ++r, w += mask.width)
                std::copy_n(Row(src, srcStep, y - anchor.y + r) + x - anchor.x, mask.width, w);
            std::nth_element(window.get(), window.get() + area / 2, window.get() + area);
            d[x] = window[area / 2];
        }
    }
    return ippStsNoErr;
}

// dst(x, y) = sum of k[r][c] src(x + ax - c, y + ay - r): a row of sums per kernel cell.
template <class T>
IppStatus Convolve(const T* src, int srcStep, T* dst, int dstStep, IppiSize size, const Ipp32s* kernel,
                   IppiSize kernelSize, IppiPoint anchor, int divisor) {
    if (!src || !dst || !kernel)
        return ippStsNullPtrErr;
    if (const IppStatus s = CheckMask(size, kernelSize, anchor))
        return s;
    if (divisor <= 0)
        return ippStsDivisorErr;
    auto sums = Scratch<int64_t>(static_cast<size_t>(size.width));
    if (!sums)
        return ippStsMemAllocErr;
    int64_t* acc = sums.get();
    for (int y = 0; y < size.height; ++y) {
        std::fill_n(acc, size.width, int64_t(0));
        for (int r = 0; r < kernelSize.height; ++r) {
            const T* row = Row(src, srcStep, y + anchor.y - r);
            for (int c = 0; c < kernelSize.width; ++c) {
                const int64_t k = kernel[r * kernelSize.width + c];
                if (k == 0)
                    continue;
                const T* s = row + anchor.x - c;
                for (int x = 0; x < size.width; ++x)
                    acc[x] += k * s[x];
            }
        }
        T* d = Row(dst, dstStep, y);
        for (int x = 0; x < size.width; ++x)
            d[x] = Saturate<T>(acc[x] / divisor);
    }
    return ippStsNoErr;
}

} // namespace

IppStatus ippiFilterMin_8u_C1R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize dstRoiSize,
                               IppiSize maskSize, IppiPoint anchor) {
    return Extreme<false>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, anchor);
}
IppStatus ippiFilterMin_16u_C1R(const Ipp16u* pSrc, int srcStep, Ipp16u* pDst, int dstStep,
                                IppiSize dstRoiSize, IppiSize maskSize, IppiPoint anchor) {
    return Extreme<false>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, anchor);
}
IppStatus ippiFilterMin_32f_C1R(const Ipp32f* pSrc, int srcStep, Ipp32f* pDst, int dstStep,
                                IppiSize dstRoiSize, IppiSize maskSize, IppiPoint anchor) {
    return Extreme<false>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, anchor);
}
IppStatus ippiFilterMax_8u_C1R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize dstRoiSize,
                               IppiSize maskSize, IppiPoint anchor) {
    return Extreme<true>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, anchor);
}
IppStatus ippiFilterMax_16u_C1R(const Ipp16u* pSrc, int srcStep, Ipp16u* pDst, int dstStep,
                                IppiSize dstRoiSize, IppiSize maskSize, IppiPoint anchor) {
    return Extreme<true>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, anchor);
}
IppStatus ippiFilterMax_32f_C1R(const Ipp32f* pSrc, int srcStep, Ipp32f* pDst, int dstStep,
                                IppiSize dstRoiSize, IppiSize maskSize, IppiPoint anchor) {
    return Extreme<true>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, anchor);
}
IppStatus ippiFilterBox_8u_C1R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize dstRoiSize,
                               IppiSize maskSize, IppiPoint anchor) {
    return Box(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, anchor);
}
IppStatus ippiFilterBox_16u_C1R(const Ipp16u* pSrc, int srcStep, Ipp16u* pDst, int dstStep,
                                IppiSize dstRoiSize, IppiSize maskSize, IppiPoint anchor) {
    return Box(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, anchor);
}
IppStatus ippiFilterMedian_8u_C1R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep,
                                  IppiSize dstRoiSize, IppiSize maskSize, IppiPoint anchor) {
    return Median(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, anchor);
}
IppStatus ippiFilterMedian_16u_C1R(const Ipp16u* pSrc, int srcStep, Ipp16u* pDst, int dstStep,
                                   IppiSize dstRoiSize, IppiSize maskSize, IppiPoint anchor) {
    return Median(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, anchor);
}

IppStatus ippiFilter_8u_C1R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize dstRoiSize,
                            const Ipp32s* pKernel, IppiSize kernelSize, IppiPoint anchor, int divisor) {
    return Convolve(pSrc, srcStep, pDst, dstStep, dstRoiSize, pKernel, kernelSize, anchor, divisor);
}
IppStatus ippiFilter_16s_C1R(const Ipp16s* pSrc, int srcStep, Ipp16s* pDst, int dstStep, IppiSize dstRoiSize,
                             const Ipp32s* pKernel, IppiSize kernelSize, IppiPoint anchor, int divisor) {
    return Convolve(pSrc, srcStep, pDst, dstStep, dstRoiSize, pKernel, kernelSize, anchor, divisor);
}
IppStatus ippiFilter_16u_C1R(const Ipp16u* pSrc, int srcStep, Ipp16u* pDst, int dstStep, IppiSize dstRoiSize,
                             const Ipp32s* pKernel, IppiSize kernelSize, IppiPoint anchor, int divisor) {
    return Convolve(pSrc, srcStep, pDst, dstStep, dstRoiSize, pKernel, kernelSize, anchor, divisor);
}
IppStatus ippiFilter_32f_C1R(const Ipp32f* pSrc, int srcStep, Ipp32f* pDst, int dstStep, IppiSize dstRoiSize,
                             const Ipp32f* pKernel, IppiSize kernelSize, IppiPoint anchor) {
    if (!pSrc || !pDst || !pKernel)
        return ippStsNullPtrErr;
    if (const IppStatus s = CheckMask(dstRoiSize, kernelSize, anchor))
        return s;
    std::vector<Ipp32f> acc(static_cast<size_t>(dstRoiSize.width));
    for (int y = 0; y < dstRoiSize.height; ++y) {
        std::fill(acc.begin(), acc.end(), 0.0f);
        for (int r = 0; r < kernelSize.height; ++r) {
            const Ipp32f* row = Row(pSrc, srcStep, y + anchor.y - r);
            for (int c = 0; c < kernelSize.width; ++c) {
                const Ipp32f k = pKernel[r * kernelSize.width + c];
                const Ipp32f* s = row + anchor.x - c;
                for (int x = 0; x < dstRoiSize.width; ++x)
                    acc[x] += k * s[x];
            }
        }
        std::copy(acc.begin(), acc.end(), Row(pDst, dstStep, y));
    }
    return ippStsNoErr;
}
