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

// Shared gate of the filters: an Empty destination is reported first, then a mask smaller than 1 x
// 1, then an anchor outside the mask. The rule 0 <= anchor < mask on both axes keeps the
// destination's own position inside its window. Callers size their buffers and write their first
// pixel on the strength of this check, so it has to run before the allocations.
IppStatus CheckMask(IppiSize dst, IppiSize mask, IppiPoint anchor) {
    if (Empty(dst))
        return ippStsSizeErr;
    if (mask.width < 1 || mask.height < 1)
        return ippStsMaskSizeErr;
    if (anchor.x < 0 || anchor.x >= mask.width || anchor.y < 0 || anchor.y >= mask.height)
        return ippStsAnchorErr;
    return ippStsNoErr;
}

// Hands back an owned array, or a null pointer when memory runs out, so that callers can answer
// ippStsMemAllocErr instead of letting an exception out. The numeric elements start without a
// defined value: a caller has to write them before reading them, which is why the summing filters
// fill theirs with zeros.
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
    // Source columns needed for one destination row. The window of x covers columns x - anchor.x
    // to x - anchor.x + mask.width - 1, so a row 5 wide under a mask 3 wide needs 5 + 3 - 1 = 7.
    const int span = size.width + mask.width - 1;
    auto columns = Scratch<T>(static_cast<size_t>(span));
    if (!columns)
        return ippStsMemAllocErr;
    T* c = columns.get();
    // On a tie, or when either value is a NaN, the comparison fails and a, the value gathered so
    // far, is kept.
    auto pick = [](T a, T b) { return IsMax ? (a < b ? b : a) : (b < a ? b : a); };
    // A source row is read again for later destination rows, so with a mask taller than one row
    // the destination must not share memory with the source.
    for (int y = 0; y < size.height; ++y) {
        // Stepping back by anchor.x makes index 0 of the buffer stand for the leftmost column of
        // the first window.
        const T* first = Row(src, srcStep, y - anchor.y) - anchor.x;
        std::copy_n(first, span, c);
        for (int r = 1; r < mask.height; ++r) {
            const T* row = Row(src, srcStep, y - anchor.y + r) - anchor.x;
            for (int x = 0; x < span; ++x)
                c[x] = pick(c[x], row[x]);
        }
        T* d = Row(dst, dstStep, y);
        // Second pass: c[x] to c[x + mask.width - 1] are the column results of window x, and c
        // itself stays unchanged. Column results 4 9 2 7 under a mask 3 wide give the maxima 9 9
        // or the minima 2 2. The highest index read, size.width - 1 + mask.width - 1, is the last
        // one of span.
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
    // One 64-bit sum per source column. It holds the mask.height samples of that column under the
    // current row of windows, and is moved down a row at a time instead of being added up afresh.
    auto sums = Scratch<int64_t>(static_cast<size_t>(span));
    if (!sums)
        return ippStsMemAllocErr;
    int64_t* c = sums.get();
    std::fill_n(c, span, int64_t(0));
    // Prime the sums with the rows under destination row 0, source rows -anchor.y to mask.height -
    // 1 - anchor.y.
    for (int r = 0; r < mask.height; ++r) {
        const T* row = Row(src, srcStep, r - anchor.y) - anchor.x;
        for (int x = 0; x < span; ++x)
            c[x] += row[x];
    }
    // Widened before the multiplication, so that a large mask cannot overflow int.
    const int64_t area = static_cast<int64_t>(mask.width) * mask.height;
    // The loop has no condition because its exit sits between writing a row and moving the sums
    // on. It writes row 0 unconditionally, which relies on CheckMask having refused an Empty size.
    for (int y = 0;; ++y) {
        T* d = Row(dst, dstStep, y);
        int64_t sum = 0;
        for (int k = 0; k < mask.width; ++k)
            sum += c[k];
        // The quotient of a 3 x 3 window with sum 26 is 26 / 9 = 2, the fraction being dropped. A
        // mean cannot exceed the largest sample, so the cast to T needs no saturation.
        d[0] = static_cast<T>(sum / area);
        for (int x = 1; x < size.width; ++x) {
            // Slide one column to the right: with a mask 3 wide, the step to x = 1 adds c[3] and
            // drops c[0].
            sum += c[x + mask.width - 1] - c[x - 1];
            d[x] = static_cast<T>(sum / area);
        }
        // Leave before the sums move on. The entering row for a further step would lie below the
        // last window, where the caller has not promised any source rows.
        if (y + 1 >= size.height)
            break;
        // These rows are read after destination row y has been written, so source and destination
        // must not overlap. With mask.height 3 and anchor.y 1, going from y = 0 to y = 1 drops
        // source row -1 and takes in row 2.
        const T* leaving = Row(src, srcStep, y - anchor.y) - anchor.x;
        const T* entering = Row(src, srcStep, y - anchor.y + mask.height) - anchor.x;
        for (int x = 0; x < span; ++x)
            c[x] += static_cast<int64_t>(entering[x]) - static_cast<int64_t>(leaving[x]);
    }
    return ippStsNoErr;
}

// Compare-exchange: afterwards a <= b. The 3 x 3 median is built from these calls, where the order
// of the arguments decides which variable ends up with the smaller value.
template <class T> inline void Order(T& a, T& b) {
    if (b < a)
        std::swap(a, b);
}

// Windows of up to 32 samples take their median through a selection network run on whole rows: one row
// of samples per window position ("wire"), each compare-exchange a minimum and a maximum over the row,
// which the compiler turns into vector instructions.
constexpr size_t SmallMedianArea = 32;

// One step of the network between two wires. The minimum goes to wire low and the maximum to wire
// high; a half whose flag is clear is not written, and its wire then holds a stale row that no
// later step reads.
struct Exchange {
    int low, high;
    bool keepMin, keepMax;
};

// The compare-exchanges of Batcher's odd-even merge sort of the next power of two of `count` wires (the
// wires after `count` standing for samples above all others) on which wire `rank` depends, each with
// the halves whose result is still read.
std::vector<Exchange> SelectionNetwork(int count, int rank) {
    // Batcher's pattern is laid out for a power of two, so 9 samples use the pattern for 16.
    // Exchanges that touch a wire from count upwards are left out: with the largest samples there
    // already, they would change nothing.
    int n = 1;
    while (n < count)
        n <<= 1;
    std::vector<Exchange> sort;
    for (int p = 1; p < n; p <<= 1)
        for (int k = p; k >= 1; k >>= 1)
            for (int j = k % p; j + k < n; j += 2 * k)
                for (int i = 0; i < std::min(k, n - j - k); ++i)
                    if ((i + j) / (2 * p) == (i + j + k) / (2 * p) && i + j + k < count)
                        sort.push_back({i + j, i + j + k, true, true});
    // Walk backwards from the one wanted wire. An exchange with a needed output makes both its
    // inputs needed; one with no needed output is dropped. For count 3 and rank 1 the sort is
    // (0,1), (0,2), (1,2), and the walk keeps the minimum of (1,2), the maximum of (0,2) and both
    // halves of (0,1). Samples 5 1 3 then become 1 5 3, and min(5, 3) leaves 3 on wire 1.
    std::vector<char> needed(static_cast<size_t>(count), 0);
    needed[static_cast<size_t>(rank)] = 1;
    std::vector<Exchange> kept;
    for (auto e = sort.rbegin(); e != sort.rend(); ++e) {
        const bool low = needed[static_cast<size_t>(e->low)] != 0;
        const bool high = needed[static_cast<size_t>(e->high)] != 0;
        if (!low && !high)
            continue;
        kept.push_back({e->low, e->high, low, high});
        needed[static_cast<size_t>(e->low)] = needed[static_cast<size_t>(e->high)] = 1;
    }
    // The steps were gathered last to first, and the network has to run in sorting order.
    std::reverse(kept.begin(), kept.end());
    return kept;
}

template <class T>
IppStatus MedianByNetwork(const T* src, int srcStep, T* dst, int dstStep, IppiSize size, IppiSize mask,
                          IppiPoint anchor) {
    const int count = mask.width * mask.height;
    // The network depends on the window size alone, so it is built once and run for every
    // destination row. Median sends masks of at most SmallMedianArea samples here, which bounds
    // both the product above and the number of wires.
    const std::vector<Exchange> network = SelectionNetwork(count, count / 2);
    const size_t width = static_cast<size_t>(size.width);
    auto scratch = Scratch<T>(width * static_cast<size_t>(count));
    if (!scratch)
        return ippStsMemAllocErr;
    T* wires = scratch.get();
    for (int y = 0; y < size.height; ++y) {
        // Wire r * mask.width + c holds, at index x, the sample at row r and column c of window x.
        // The network overwrites the wires, so they are loaded afresh for each destination row.
        for (int r = 0; r < mask.height; ++r) {
            const T* row = Row(src, srcStep, y - anchor.y + r) - anchor.x;
            for (int c = 0; c < mask.width; ++c)
                std::copy_n(row + c, width, wires + static_cast<size_t>(r * mask.width + c) * width);
        }
        for (const Exchange& e : network) {
            T* a = wires + static_cast<size_t>(e.low) * width;
            T* b = wires + static_cast<size_t>(e.high) * width;
            if (e.keepMin && e.keepMax) {
                for (size_t x = 0; x < width; ++x) {
                    // Both results are taken before either is stored, since writing a[x] first
                    // would spoil the second comparison.
                    const T lo = std::min(a[x], b[x]);
                    const T hi = std::max(a[x], b[x]);
                    a[x] = lo;
                    b[x] = hi;
                }
            } else if (e.keepMin) {
                for (size_t x = 0; x < width; ++x)
                    a[x] = std::min(a[x], b[x]);
            } else {
                // keepMax alone is left here, because SelectionNetwork drops steps with neither
                // flag set.
                for (size_t x = 0; x < width; ++x)
                    b[x] = std::max(a[x], b[x]);
            }
        }
        // The network settles this one wire; the others are not left in sorted order.
        std::copy_n(wires + static_cast<size_t>(count / 2) * width, width, Row(dst, dstStep, y));
    }
    return ippStsNoErr;
}

// The element of rank w h / 2 of each window; 3 x 3 through a sorting network,
// small windows through a selection network.
template <class T>
IppStatus Median(const T* src, int srcStep, T* dst, int dstStep, IppiSize size, IppiSize mask,
                 IppiPoint anchor) {
    if (!src || !dst)
        return ippStsNullPtrErr;
    if (const IppStatus s = CheckMask(size, mask, anchor))
        return s;
    // Handled ahead of the general small-window path, with nine local variables per pixel and no
    // scratch memory, so this branch cannot fail for lack of memory.
    if (mask.width == 3 && mask.height == 3) {
        for (int y = 0; y < size.height; ++y) {
            const T* r0 = Row(src, srcStep, y - anchor.y) - anchor.x;
            const T* r1 = Row(src, srcStep, y - anchor.y + 1) - anchor.x;
            const T* r2 = Row(src, srcStep, y - anchor.y + 2) - anchor.x;
            T* d = Row(dst, dstStep, y);
            for (int x = 0; x < size.width; ++x) {
                T p0 = r0[x], p1 = r0[x + 1], p2 = r0[x + 2], p3 = r1[x], p4 = r1[x + 1], p5 = r1[x + 2],
                  p6 = r2[x], p7 = r2[x + 1], p8 = r2[x + 2];
                // The first nine exchanges sort each row of three. The next ones leave the largest
                // of the row minima in p6, the median of the row middles in p4 and the smallest of
                // the row maxima in p2; the last three take the median of those. Rows 1 2 9, 4 5 6
                // and 3 7 8 give 4, 5 and 6, hence 5.
                Order(p1, p2), Order(p4, p5), Order(p7, p8), Order(p0, p1), Order(p3, p4), Order(p6, p7);
                Order(p1, p2), Order(p4, p5), Order(p7, p8), Order(p0, p3), Order(p5, p8), Order(p4, p7);
                Order(p3, p6), Order(p1, p4), Order(p2, p5), Order(p4, p7), Order(p4, p2), Order(p6, p4);
                Order(p4, p2);
                d[x] = p4;
            }
        }
        return ippStsNoErr;
    }
    // An even area has no middle sample, and rank area / 2 counted from 0 picks the upper of the
    // two central ones: 4 x 2 samples use rank 4, the fifth smallest.
    const size_t area = static_cast<size_t>(mask.width) * static_cast<size_t>(mask.height);
    if (area <= SmallMedianArea)
        return MedianByNetwork(src, srcStep, dst, dstStep, size, mask, anchor);
    // Larger windows, such as 7 x 5 with 35 samples, are gathered into one buffer and partly
    // ordered per pixel. nth_element shuffles the buffer, so it is refilled for each pixel.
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
    // Zero would divide by zero below, and negative divisors are refused as well.
    if (divisor <= 0)
        return ippStsDivisorErr;
    // 64-bit sums: a 32-bit coefficient times a 16-bit sample stays below 2^47 in magnitude, which
    // leaves room for 65536 kernel cells.
    auto sums = Scratch<int64_t>(static_cast<size_t>(size.width));
    if (!sums)
        return ippStsMemAllocErr;
    int64_t* acc = sums.get();
    for (int y = 0; y < size.height; ++y) {
        std::fill_n(acc, size.width, int64_t(0));
        for (int r = 0; r < kernelSize.height; ++r) {
            // The kernel is applied mirrored: cell (0, 0) meets the source at (x + anchor.x, y +
            // anchor.y), and rising r and c move up and left. The anchor therefore counts from the
            // opposite corner to the one the rank and box filters use.
            const T* row = Row(src, srcStep, y + anchor.y - r);
            for (int c = 0; c < kernelSize.width; ++c) {
                const int64_t k = kernel[r * kernelSize.width + c];
                // Adding zero products would not change an integer sum, so sparse kernels skip a
                // whole row pass per empty cell.
                if (k == 0)
                    continue;
                const T* s = row + anchor.x - c;
                for (int x = 0; x < size.width; ++x)
                    acc[x] += k * s[x];
            }
        }
        T* d = Row(dst, dstStep, y);
        // Integer division drops the fraction towards zero, so a sum of -7 with divisor 2 gives
        // -3. Saturation comes after the division, letting large intermediate sums scale back into
        // range.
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
// Floating-point counterpart of Convolve with the same mirrored kernel. It takes no divisor and
// does not saturate, so the caller scales the kernel beforehand.
IppStatus ippiFilter_32f_C1R(const Ipp32f* pSrc, int srcStep, Ipp32f* pDst, int dstStep, IppiSize dstRoiSize,
                             const Ipp32f* pKernel, IppiSize kernelSize, IppiPoint anchor) {
    if (!pSrc || !pDst || !pKernel)
        return ippStsNullPtrErr;
    // Has to come before the buffer is made, because its length is the destination width converted
    // to an unsigned type.
    if (const IppStatus s = CheckMask(dstRoiSize, kernelSize, anchor))
        return s;
    std::vector<Ipp32f> acc(static_cast<size_t>(dstRoiSize.width));
    for (int y = 0; y < dstRoiSize.height; ++y) {
        std::fill(acc.begin(), acc.end(), 0.0f);
        for (int r = 0; r < kernelSize.height; ++r) {
            const Ipp32f* row = Row(pSrc, srcStep, y + anchor.y - r);
            // Zero coefficients are multiplied too, so an infinity or NaN in the source reaches
            // the result even under a zero cell. The order of the additions is fixed by r and then
            // c, which matters for the rounding of the float sum.
            for (int c = 0; c < kernelSize.width; ++c) {
                const Ipp32f k = pKernel[r * kernelSize.width + c];
                const Ipp32f* s = row + anchor.x - c;
                for (int x = 0; x < dstRoiSize.width; ++x)
                    acc[x] += k * s[x];
            }
        }
        // The row is stored once its sum is complete. Source rows are reused by neighbouring
        // destination rows, so the filter is not meant to run in place.
        std::copy(acc.begin(), acc.end(), Row(pDst, dstStep, y));
    }
    return ippStsNoErr;
}
