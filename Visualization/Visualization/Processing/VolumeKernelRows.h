#pragma once

// What the volume kernels' sources share and no caller needs: ranges of slices spread over the cores,
// the volume checks, and the row loops the kernels are built of. The row loops are written so that the
// compiler runs them on whole vectors (no branch inside, the same operation on every sample) and are
// inlined into the kernels' range functions, which are compiled twice: for the x86-64 base and for
// AVX2, chosen at run time. Both give the same samples: integer sums are exact, and every float or
// double sample is formed by the same operations in the same order, without fused multiply-adds.

#include "Image/NxConvolutionKernel.h"
#include "Visualization/Processing/Volume3DRoutines.h"
#include "Volume/NxBuffer3D.h"
#include "Volume/VolumeParallel.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#define KERNEL_ROW_INLINE inline __attribute__((always_inline))
#define KERNEL_AVX2 __attribute__((target("avx2")))

namespace Visualization::Processing::KernelRows {

// A block of `bytes` for a scratch volume. A large one is aligned to 2 MiB and marked for transparent
// huge pages: the system then zeroes, maps and releases it a huge page at a time rather than 4 KiB at
// a time, which on many cores costs a scratch volume more than the work done in it. Throws std::bad_alloc
// when the block cannot be had.
struct FreeBlock {
    void operator()(void* block) const { std::free(block); }
};
using ScratchBlock = std::unique_ptr<unsigned char[], FreeBlock>;
ScratchBlock AllocateScratch(size_t bytes);

// Whether the range functions take their AVX2 form: when the processor has it, unless switched off
// (for tests comparing the two forms).
bool WideVectors();
void SetWideVectors(bool allowed);

// work(first, last, worker) over consecutive ranges of 0 .. count - 1, a few per worker so that the
// cores stay busy when ranges take unequal times.
template <class Work> void ForRanges(int count, Work&& work, int piecesPerWorker = 4) {
    if (count <= 0)
        return;
    const int workers = VolumeParallel::WorkerCount(count);
    const int pieces = std::min(count, workers * piecesPerWorker);
    VolumeParallel::For(pieces, [&](int piece, int worker) {
        const int first = static_cast<int>(static_cast<int64_t>(count) * piece / pieces);
        const int last = static_cast<int>(static_cast<int64_t>(count) * (piece + 1) / pieces);
        work(first, last, worker);
    });
}

inline bool SameShape(const NxBuffer3D& a, const NxBuffer3D& b) {
    return a.width == b.width && a.height == b.height && a.depth == b.depth;
}

inline bool SameSamples(const NxBuffer3D& a, const NxBuffer3D& b) {
    return a.GetStorageBytes() == b.GetStorageBytes() && a.isUnsigned == b.isUnsigned;
}

inline bool Disjoint(const NxBuffer3D& a, const NxBuffer3D& b) {
    const unsigned char* pa = a.GetData();
    const unsigned char* pb = b.GetData();
    return pa + a.GetVolumeBytes() <= pb || pb + b.GetVolumeBytes() <= pa;
}

template <class T> T* Samples(NxBuffer3D& volume) {
    return reinterpret_cast<T*>(volume.GetData());
}

template <class T> const T* Samples(const NxBuffer3D& volume) {
    return reinterpret_cast<const T*>(volume.GetData());
}

// run(sample) with a value of the volume's sample type (SampleKind 1 to 4; 8-bit samples signed or
// unsigned as the volume says); false for any other kind.
template <class Run> bool ForSampleType(const NxBuffer3D& volume, Run&& run) {
    switch (SampleKind(volume)) {
    case 1:
        return volume.isUnsigned ? run(uint8_t{}) : run(int8_t{});
    case 2:
        return run(uint16_t{});
    case 3:
        return run(int16_t{});
    case 4:
        return run(int32_t{});
    default:
        return false;
    }
}

// A packed block of width x height x depth samples.
template <class T> struct Block {
    T* samples;
    int width, height, depth;

    T* Row(int y, int z) const {
        return samples + (static_cast<size_t>(z) * static_cast<size_t>(height) + static_cast<size_t>(y)) *
                             static_cast<size_t>(width);
    }
};

enum class Axis { X, Y, Z };

inline int Length(const VolumeDimensionVector& dims, Axis axis) {
    return axis == Axis::X ? dims.width : (axis == Axis::Y ? dims.height : dims.depth);
}

// The position a margin position takes its value from, along an axis whose computed region is
// first .. last: reflected about the region's end, the end itself not repeated.
inline int Reflect(int i, int first, int last) {
    return i < first ? 2 * first - i : (i > last ? 2 * last - i : i);
}

// ---- Biased samples ----

KERNEL_ROW_INLINE int ClampTo16(int v) {
    return v < 0 ? 0 : (v > 65535 ? 65535 : v);
}

// out = clamp(a - b + offset, 0, 65535), as the biased subtraction of BufferTools.
KERNEL_ROW_INLINE void SubtractWithOffsetRow(const uint16_t* a, const uint16_t* b, uint16_t* out, int n,
                                             int offset) {
    for (int i = 0; i < n; ++i)
        out[i] = static_cast<uint16_t>(ClampTo16(static_cast<int>(a[i]) - static_cast<int>(b[i]) + offset));
}

// out = clamp(a + b + offset, 0, 65535), as the biased addition of BufferTools.
KERNEL_ROW_INLINE void AddWithOffsetRow(const uint16_t* a, const uint16_t* b, uint16_t* out, int n,
                                        int offset) {
    for (int i = 0; i < n; ++i)
        out[i] = static_cast<uint16_t>(ClampTo16(static_cast<int>(a[i]) + static_cast<int>(b[i]) + offset));
}

// The halving of the central difference: v = (v + 32767) >> 1, so that 32767 + d becomes
// 32767 + floor(d / 2).
KERNEL_ROW_INLINE void HalveBiasedRow(uint16_t* v, int n) {
    for (int i = 0; i < n; ++i)
        v[i] = static_cast<uint16_t>((static_cast<int>(v[i]) + 32767) >> 1);
}

// 32767 + floor(clamp(a - b, -32767, 32768) / 2): the biased difference of mode 0, halved.
KERNEL_ROW_INLINE void HalfDifferenceRow(const uint16_t* a, const uint16_t* b, uint16_t* out, int n) {
    for (int i = 0; i < n; ++i)
        out[i] = static_cast<uint16_t>(
            (ClampTo16(static_cast<int>(a[i]) - static_cast<int>(b[i]) + 32767) + 32767) >> 1);
}

// The samples a biased difference of a mode subtracts, and its margins: mode 0 (a half central
// difference, both ends repeating the value two samples inward), -1 (with the sample before, negated;
// the first sample repeating the third), 1 (with the sample after; the last repeating the third from the
// end).
struct DifferenceMode {
    int after, before;
    bool halve, start, end;
};

inline bool MakeDifferenceMode(int mode, DifferenceMode& m) {
    switch (mode) {
    case -1:
        m = {-1, 0, false, true, false};
        return true;
    case 0:
        m = {1, -1, true, true, true};
        return true;
    case 1:
        m = {1, 0, false, false, true};
        return true;
    default:
        return false;
    }
}

// The samples a difference of mode 0 needs along its axis, and those of modes -1 and 1.
inline int ShortestDifferenceAxis(int mode) {
    return mode == 0 ? 4 : 3;
}

// The position whose difference a position of an axis of `length` samples carries.
inline int DifferenceCentre(int c, int length, const DifferenceMode& m) {
    return m.start && c == 0 ? 2 : (m.end && c == length - 1 ? length - 3 : c);
}

// The biased difference of a mode along one row of w samples.
KERNEL_ROW_INLINE void DifferenceAlongRow(const uint16_t* row, uint16_t* out, int w,
                                          const DifferenceMode& m) {
    const int first = m.start ? 1 : 0;
    const int last = m.end ? w - 2 : w - 1;
    const int n = last - first + 1;
    if (m.halve) {
        HalfDifferenceRow(row + first + m.after, row + first + m.before, out + first, n);
    } else {
        SubtractWithOffsetRow(row + first + m.after, row + first + m.before, out + first, n, 32767);
    }
    if (m.start)
        out[0] = out[2];
    if (m.end)
        out[w - 1] = out[w - 3];
}

// The biased difference of two rows (after, before) of a mode.
KERNEL_ROW_INLINE void DifferenceOfRows(const uint16_t* after, const uint16_t* before, uint16_t* out, int n,
                                        const DifferenceMode& m) {
    if (m.halve) {
        HalfDifferenceRow(after, before, out, n);
    } else {
        SubtractWithOffsetRow(after, before, out, n, 32767);
    }
}

// ---- Integer plane kernels ----

// Exact division of sums 0 .. 2^31 - 1 by a fixed divisor d through a multiplication: with l = ceil(log2
// d) and m = ceil(2^(31 + l) / d), floor(n / d) = floor(n m / 2^(31 + l)) for every such n (the
// multiplier of Granlund and Montgomery for 31-bit numerators; m stays below 2^32 for divisors up to
// 2^17). A loop of multiplications runs on whole vectors where divisions would run one at a time.
struct Divider {
    uint32_t multiplier = 0;
    int shift = 0;
    bool one = true;

    void Prepare(int32_t divisor) {
        one = divisor == 1;
        int l = 0;
        while ((int64_t(1) << l) < divisor)
            ++l;
        shift = l > 0 ? l - 1 : 0;
        // Kernels with 32-bit sums have divisors below 2^15.
        const uint64_t numerator = uint64_t(1) << (31 + std::min(l, 32));
        const uint64_t d = static_cast<uint64_t>(divisor > 0 ? divisor : 1);
        multiplier = static_cast<uint32_t>((numerator + d - 1) / d);
    }
};

// floor(sum / d), saturated at 65535, for a sum of 0 .. 2^31 - 1 and a divisor above 1.
KERNEL_ROW_INLINE uint16_t Quotient(int32_t sum, uint32_t multiplier, int shift) {
    const uint32_t high =
        static_cast<uint32_t>((static_cast<uint64_t>(static_cast<uint32_t>(sum)) * multiplier) >> 32);
    const uint32_t q = high >> shift;
    return static_cast<uint16_t>(q < 65535u ? q : 65535u);
}

// The sum itself, saturated at 65535: the quotient by 1.
KERNEL_ROW_INLINE uint16_t Saturated(int32_t sum) {
    return static_cast<uint16_t>(sum < 65535 ? sum : 65535);
}

// A kernel whose columns run along axis u (x or z) and rows along axis v (y or z), applied as
// BufferTools convolves a slice holding those two axes: the kernel turned by half a turn, each sum over
// the samples where the whole kernel fits divided by the divisor (truncated toward zero) and saturated;
// the margins then mirrored as MirrorMargins does. Every position outside the computed region takes the
// value of its reflection inside it (Reflect), so that a row is computed on its own: a margin row is the
// computed row it reflects, a margin sample within a row the computed sample it reflects.
struct PlaneKernel {
    Axis u = Axis::X, v = Axis::Y;
    int kw = 0, kh = 0, ax = 0, ay = 0;
    int lastU = 0, lastV = 0, width = 0;
    int32_t divisor = 1;
    Divider divider;
    // Centred, without a negative coefficient, and the same mirrored along either axis: the taps are
    // summed in pairs first and every sum lies in 0 .. 2^31 - 1.
    bool folded = false;
    // The sums can leave 32 bits.
    bool wide = false;
    std::vector<int32_t> coefficients;

    // False when the kernel is not valid or does not fit the volume's axes with its margins.
    bool Prepare(const NxConvolutionKernel& kernel, Axis columns, Axis rows,
                 const VolumeDimensionVector& dims);
    int32_t At(int row, int column) const { return coefficients[static_cast<size_t>(row) * kw + column]; }
};

// What one worker keeps while it computes rows of a plane kernel.
struct RowScratch {
    std::vector<int32_t> folds;
    std::vector<int32_t> sums;
    std::vector<int64_t> wideSums;
    void Reserve(const PlaneKernel& p) {
        folds.resize(static_cast<size_t>(p.kh / 2 + 1) * p.width + 8);
        sums.resize(static_cast<size_t>(p.width) + 8);
        if (p.wide || !p.folded)
            wideSums.resize(static_cast<size_t>(p.width) + 8);
    }
};

// out[i] = floor(sums[i] / divisor), saturated to 65535, for sums of 0 .. 2^31 - 1.
KERNEL_ROW_INLINE void DivideSums(const int32_t* sums, uint16_t* out, int n, const Divider& divider) {
    if (divider.one) {
        for (int i = 0; i < n; ++i)
            out[i] = Saturated(sums[i]);
        return;
    }
    const uint32_t multiplier = divider.multiplier;
    const int shift = divider.shift;
    for (int i = 0; i < n; ++i)
        out[i] = Quotient(sums[i], multiplier, shift);
}

// The sums of a kernel that is not folded, or whose sums need 64 bits: tap by tap.
KERNEL_ROW_INLINE void TapSums(const PlaneKernel& p, const Block<const uint16_t>& in, int sy, int sz,
                               int first, int n, RowScratch& s) {
    int64_t* sums = s.wideSums.data();
    for (int i = 0; i < n; ++i)
        sums[i] = 0;
    for (int row = 0; row < p.kh; ++row)
        for (int column = 0; column < p.kw; ++column) {
            const int64_t c = p.At(row, column);
            if (c == 0)
                continue;
            const int du = p.kw - 1 - column - p.ax, dv = p.kh - 1 - row - p.ay;
            const int y = sy + (p.v == Axis::Y ? dv : 0);
            const int z = sz + (p.v == Axis::Z ? dv : 0) + (p.u == Axis::Z ? du : 0);
            const uint16_t* src = in.Row(y, z) + first + (p.u == Axis::X ? du : 0);
            for (int i = 0; i < n; ++i)
                sums[i] += c * src[i];
        }
}

// A folded square kernel of radius R whose columns run along the rows: every sample's taps summed and
// divided in one loop, over the folds (rows above and below summed in pairs) of the R + 1 distances.
template <int R>
KERNEL_ROW_INLINE int32_t AlongRowsSum(const int32_t (&k)[R + 1][R + 1], const int32_t* const (&f)[R + 1],
                                       int i) {
    int32_t sum = 0;
#pragma GCC unroll 4
    for (int d = 0; d <= R; ++d) {
        sum += k[d][0] * f[d][i];
#pragma GCC unroll 4
        for (int e = 1; e <= R; ++e)
            sum += k[d][e] * (f[d][i - e] + f[d][i + e]);
    }
    return sum;
}

template <int R>
KERNEL_ROW_INLINE void FoldedSquareAlongRows(const PlaneKernel& p, const int32_t* folds, int w, int first,
                                             int n, uint16_t* __restrict out) {
    int32_t k[R + 1][R + 1];
    for (int d = 0; d <= R; ++d)
        for (int e = 0; e <= R; ++e)
            k[d][e] = p.At(R + d, R + e);
    const int32_t* f[R + 1];
    for (int d = 0; d <= R; ++d)
        f[d] = folds + static_cast<size_t>(d) * w + first;
    uint16_t* __restrict o = out + first;
    if (p.divider.one) {
        for (int i = 0; i < n; ++i)
            o[i] = Saturated(AlongRowsSum<R>(k, f, i));
        return;
    }
    const uint32_t multiplier = p.divider.multiplier;
    const int shift = p.divider.shift;
    for (int i = 0; i < n; ++i)
        o[i] = Quotient(AlongRowsSum<R>(k, f, i), multiplier, shift);
}

// A folded square kernel of radius R whose columns run along z and rows along y: the four rows mirrored
// about the centre summed for each distance, in one loop.
template <int R>
KERNEL_ROW_INLINE int32_t AcrossRowsSum(const int32_t (&k)[R + 1][R + 1],
                                        const uint16_t* const (&rows)[R + 1][R + 1][4], int i) {
    int32_t sum = k[0][0] * static_cast<int32_t>(rows[0][0][0][i]);
#pragma GCC unroll 4
    for (int e = 1; e <= R; ++e)
        sum += k[0][e] * (static_cast<int32_t>(rows[0][e][0][i]) + static_cast<int32_t>(rows[0][e][2][i]));
#pragma GCC unroll 4
    for (int d = 1; d <= R; ++d) {
        sum += k[d][0] * (static_cast<int32_t>(rows[d][0][0][i]) + static_cast<int32_t>(rows[d][0][1][i]));
#pragma GCC unroll 4
        for (int e = 1; e <= R; ++e)
            sum +=
                k[d][e] * (static_cast<int32_t>(rows[d][e][0][i]) + static_cast<int32_t>(rows[d][e][1][i]) +
                           static_cast<int32_t>(rows[d][e][2][i]) + static_cast<int32_t>(rows[d][e][3][i]));
    }
    return sum;
}

template <int R>
KERNEL_ROW_INLINE void FoldedSquareAcrossRows(const PlaneKernel& p, const Block<const uint16_t>& in, int sy,
                                              int sz, int n, uint16_t* __restrict out) {
    int32_t k[R + 1][R + 1];
    const uint16_t* rows[R + 1][R + 1][4];
    for (int d = 0; d <= R; ++d)
        for (int e = 0; e <= R; ++e) {
            k[d][e] = p.At(R + d, R + e);
            rows[d][e][0] = in.Row(sy + d, sz + e);
            rows[d][e][1] = in.Row(sy - d, sz + e);
            rows[d][e][2] = in.Row(sy + d, sz - e);
            rows[d][e][3] = in.Row(sy - d, sz - e);
        }
    if (p.divider.one) {
        for (int i = 0; i < n; ++i)
            out[i] = Saturated(AcrossRowsSum<R>(k, rows, i));
        return;
    }
    const uint32_t multiplier = p.divider.multiplier;
    const int shift = p.divider.shift;
    for (int i = 0; i < n; ++i)
        out[i] = Quotient(AcrossRowsSum<R>(k, rows, i), multiplier, shift);
}

// The row (y, z) of the kernel's output into `out` (width samples).
KERNEL_ROW_INLINE void PlaneRow(const PlaneKernel& p, const Block<const uint16_t>& in, int y, int z,
                                uint16_t* out, RowScratch& s) {
    int sy = y, sz = z;
    if (p.v == Axis::Y)
        sy = Reflect(y, p.ay, p.lastV);
    else
        sz = Reflect(z, p.ay, p.lastV);
    if (p.u == Axis::Z)
        sz = Reflect(sz, p.ax, p.lastU);
    const bool alongRows = p.u == Axis::X;
    const int w = p.width;
    const int first = alongRows ? p.ax : 0;
    const int last = alongRows ? p.lastU : w - 1;
    const int n = last - first + 1;
    if (p.wide || !p.folded) {
        TapSums(p, in, sy, sz, first, n, s);
        const int64_t* sums = s.wideSums.data();
        for (int i = 0; i < n; ++i) {
            const int64_t t = sums[i] / p.divisor;
            out[first + i] = static_cast<uint16_t>(t < 0 ? 0 : (t > 65535 ? 65535 : t));
        }
    } else {
        const int rv = p.ay, ru = p.ax;
        const bool square = rv == ru && rv >= 1 && rv <= 3;
        auto sourceRow = [&](int dv, int du) {
            const int yy = sy + (p.v == Axis::Y ? dv : 0);
            const int zz = sz + (p.v == Axis::Z ? dv : 0) + (p.u == Axis::Z ? du : 0);
            return in.Row(yy, zz);
        };
        if (alongRows) {
            // Rows above and below summed in pairs over the whole row, then the columns left and right.
            for (int d = 0; d <= rv; ++d) {
                int32_t* f = s.folds.data() + static_cast<size_t>(d) * w;
                const uint16_t* a = sourceRow(d, 0);
                if (d == 0) {
                    for (int x = 0; x < w; ++x)
                        f[x] = a[x];
                } else {
                    const uint16_t* b = sourceRow(-d, 0);
                    for (int x = 0; x < w; ++x)
                        f[x] = static_cast<int32_t>(a[x]) + static_cast<int32_t>(b[x]);
                }
            }
        }
        if (square && alongRows) {
            if (rv == 1)
                FoldedSquareAlongRows<1>(p, s.folds.data(), w, first, n, out);
            else if (rv == 2)
                FoldedSquareAlongRows<2>(p, s.folds.data(), w, first, n, out);
            else
                FoldedSquareAlongRows<3>(p, s.folds.data(), w, first, n, out);
        } else if (square) {
            if (rv == 1)
                FoldedSquareAcrossRows<1>(p, in, sy, sz, n, out);
            else if (rv == 2)
                FoldedSquareAcrossRows<2>(p, in, sy, sz, n, out);
            else
                FoldedSquareAcrossRows<3>(p, in, sy, sz, n, out);
        } else {
            int32_t* sums = s.sums.data();
            for (int i = 0; i < n; ++i)
                sums[i] = 0;
            for (int d = 0; d <= rv; ++d)
                for (int e = 0; e <= ru; ++e) {
                    const int32_t c = p.At(p.ay + d, p.ax + e);
                    if (alongRows) {
                        const int32_t* f = s.folds.data() + static_cast<size_t>(d) * w + first;
                        if (e == 0) {
                            for (int i = 0; i < n; ++i)
                                sums[i] += c * f[i];
                        } else {
                            const int32_t* left = f - e;
                            const int32_t* right = f + e;
                            for (int i = 0; i < n; ++i)
                                sums[i] += c * (left[i] + right[i]);
                        }
                        continue;
                    }
                    // Columns along z: the four rows mirrored about the centre summed first.
                    const uint16_t* a = sourceRow(d, e);
                    const uint16_t* b = sourceRow(-d, e);
                    const uint16_t* cc = sourceRow(d, -e);
                    const uint16_t* dd = sourceRow(-d, -e);
                    if (d == 0 && e == 0) {
                        for (int i = 0; i < n; ++i)
                            sums[i] += c * static_cast<int32_t>(a[i]);
                    } else if (d == 0 || e == 0) {
                        const uint16_t* other = d == 0 ? cc : b;
                        for (int i = 0; i < n; ++i)
                            sums[i] += c * (static_cast<int32_t>(a[i]) + static_cast<int32_t>(other[i]));
                    } else {
                        for (int i = 0; i < n; ++i)
                            sums[i] += c * (static_cast<int32_t>(a[i]) + static_cast<int32_t>(b[i]) +
                                            static_cast<int32_t>(cc[i]) + static_cast<int32_t>(dd[i]));
                    }
                }
            DivideSums(sums, out + first, n, p.divider);
        }
    }
    if (alongRows) {
        for (int x = 0; x < p.ax; ++x)
            out[x] = out[2 * p.ax - x];
        for (int x = p.lastU + 1; x < w; ++x)
            out[x] = out[2 * p.lastU - x];
    }
}

// The column kernel (`taps` coefficients, centred and symmetric) over rows[0 .. taps - 1], divided.
KERNEL_ROW_INLINE void ColumnRow(const uint16_t* const* rows, const int32_t* coefficients, int taps,
                                 const Divider& divider, uint16_t* out, int n, int32_t* sums) {
    const int r = taps / 2;
    {
        const int32_t c = coefficients[r];
        const uint16_t* a = rows[r];
        for (int i = 0; i < n; ++i)
            sums[i] = c * static_cast<int32_t>(a[i]);
    }
    for (int e = 1; e <= r; ++e) {
        const int32_t c = coefficients[r + e];
        const uint16_t* a = rows[r + e];
        const uint16_t* b = rows[r - e];
        for (int i = 0; i < n; ++i)
            sums[i] += c * (static_cast<int32_t>(a[i]) + static_cast<int32_t>(b[i]));
    }
    DivideSums(sums, out, n, divider);
}

// ---- Differences ----

// The biased difference of a mode, along the axis, of the row (y, z).
KERNEL_ROW_INLINE void DifferenceRow(const Block<const uint16_t>& in, Axis axis, int y, int z,
                                     const DifferenceMode& m, uint16_t* out) {
    if (axis == Axis::X) {
        DifferenceAlongRow(in.Row(y, z), out, in.width, m);
        return;
    }
    const uint16_t *a, *b;
    if (axis == Axis::Y) {
        const int c = DifferenceCentre(y, in.height, m);
        a = in.Row(c + m.after, z);
        b = in.Row(c + m.before, z);
    } else {
        const int c = DifferenceCentre(z, in.depth, m);
        a = in.Row(y, c + m.after);
        b = in.Row(y, c + m.before);
    }
    DifferenceOfRows(a, b, out, in.width, m);
}

// The smoothed difference in one pass: each row smoothed across the two other axes as it is needed and
// differenced at once, no smoothed volume written between the two. Along y and z the smoothed rows are
// kept while the difference reaches them.
struct SmoothedDifferenceJob {
    PlaneKernel plane;
    Block<const uint16_t> in;
    Block<uint16_t> out;
};

struct SmoothedScratch {
    RowScratch rows;
    std::vector<uint16_t> held;
};

// Along x: rows (y, z) of the slices first .. last - 1.
KERNEL_ROW_INLINE void SmoothedDifferenceXBody(const SmoothedDifferenceJob& job, int first, int last,
                                               SmoothedScratch& s) {
    DifferenceMode central;
    MakeDifferenceMode(0, central);
    uint16_t* smoothed = s.held.data();
    for (int z = first; z < last; ++z)
        for (int y = 0; y < job.in.height; ++y) {
            PlaneRow(job.plane, job.in, y, z, smoothed, s.rows);
            DifferenceAlongRow(smoothed, job.out.Row(y, z), job.in.width, central);
        }
}

// Along y: the slices first .. last - 1, each walked down its rows with the last three smoothed rows.
KERNEL_ROW_INLINE void SmoothedDifferenceYBody(const SmoothedDifferenceJob& job, int first, int last,
                                               SmoothedScratch& s) {
    const int w = job.in.width, h = job.in.height;
    for (int z = first; z < last; ++z) {
        for (int y = 0; y < h; ++y) {
            uint16_t* row = s.held.data() + static_cast<size_t>(y % 3) * w;
            PlaneRow(job.plane, job.in, y, z, row, s.rows);
            if (y >= 2)
                HalfDifferenceRow(row, s.held.data() + static_cast<size_t>((y - 2) % 3) * w,
                                  job.out.Row(y - 1, z), w);
        }
        std::memcpy(job.out.Row(0, z), job.out.Row(2, z), static_cast<size_t>(w) * sizeof(uint16_t));
        std::memcpy(job.out.Row(h - 1, z), job.out.Row(h - 3, z), static_cast<size_t>(w) * sizeof(uint16_t));
    }
}

// Along z: the rows first .. last - 1 through every slice, with the last three smoothed slices of them.
KERNEL_ROW_INLINE void SmoothedDifferenceZBody(const SmoothedDifferenceJob& job, int first, int last,
                                               SmoothedScratch& s) {
    const int w = job.in.width, d = job.in.depth, band = last - first;
    const size_t slice = static_cast<size_t>(band) * w;
    for (int z = 0; z < d; ++z) {
        uint16_t* held = s.held.data() + static_cast<size_t>(z % 3) * slice;
        for (int y = first; y < last; ++y)
            PlaneRow(job.plane, job.in, y, z, held + static_cast<size_t>(y - first) * w, s.rows);
        if (z < 2)
            continue;
        const uint16_t* before = s.held.data() + static_cast<size_t>((z - 2) % 3) * slice;
        for (int y = first; y < last; ++y) {
            const size_t offset = static_cast<size_t>(y - first) * w;
            HalfDifferenceRow(held + offset, before + offset, job.out.Row(y, z - 1), w);
        }
    }
    for (int y = first; y < last; ++y) {
        std::memcpy(job.out.Row(y, 0), job.out.Row(y, 2), static_cast<size_t>(w) * sizeof(uint16_t));
        std::memcpy(job.out.Row(y, d - 1), job.out.Row(y, d - 3), static_cast<size_t>(w) * sizeof(uint16_t));
    }
}

// Along z, for the slices first .. last - 1 (a run of slices rather than a band of rows, for passes that
// compute the other components of the same slices beside it): the smoothed slices its differences reach
// are kept in `held`, four slices, each computed once a run (the two beyond the run's ends apart).
struct SliceCache {
    int slots[4] = {-1, -1, -1, -1};
};

// Smoothed slice k, from the cache or computed into a slot whose slice is neither k nor `keep`.
KERNEL_ROW_INLINE const uint16_t* CachedSmoothedSlice(const SmoothedDifferenceJob& job, int k, int keep,
                                                      SliceCache& cache, SmoothedScratch& s) {
    const int w = job.in.width, h = job.in.height;
    const size_t slice = static_cast<size_t>(w) * h;
    int free = -1;
    for (int i = 0; i < 4; ++i) {
        if (cache.slots[i] == k)
            return s.held.data() + static_cast<size_t>(i) * slice;
        // The slices are asked for in rising order: the lowest one is the one no longer needed.
        if (cache.slots[i] != keep && (free < 0 || cache.slots[i] < cache.slots[free]))
            free = i;
    }
    uint16_t* target = s.held.data() + static_cast<size_t>(free) * slice;
    for (int y = 0; y < h; ++y)
        PlaneRow(job.plane, job.in, y, k, target + static_cast<size_t>(y) * w, s.rows);
    cache.slots[free] = k;
    return target;
}

KERNEL_ROW_INLINE void SmoothedDifferenceZSlicesBody(const SmoothedDifferenceJob& job, int first, int last,
                                                     SmoothedScratch& s) {
    const int w = job.in.width, h = job.in.height, d = job.in.depth;
    SliceCache cache;
    DifferenceMode central;
    MakeDifferenceMode(0, central);
    for (int z = first; z < last; ++z) {
        const int c = DifferenceCentre(z, d, central);
        const uint16_t* before = CachedSmoothedSlice(job, c - 1, c + 1, cache, s);
        const uint16_t* after = CachedSmoothedSlice(job, c + 1, c - 1, cache, s);
        for (int y = 0; y < h; ++y)
            HalfDifferenceRow(after + static_cast<size_t>(y) * w, before + static_cast<size_t>(y) * w,
                              job.out.Row(y, z), w);
    }
}

// ---- The diffusion's sample operations ----

KERNEL_ROW_INLINE void LookUpRow(const uint16_t* indices, uint16_t* out, size_t n, const uint16_t* table) {
    for (size_t i = 0; i < n; ++i)
        out[i] = table[indices[i]];
}

// out = bias + trunc(scale w (v - bias)), kept to 16 bits (`out` may be `values`). Only a scale far
// from the diffusion's could leave the 32-bit range (or give NaN): there the product is held at its
// ends rather than converted out of range.
KERNEL_ROW_INLINE void FluxWeightsRow(const uint16_t* weights, const uint16_t* values, uint16_t* out,
                                      size_t n, double scale, int bias) {
    const double b = bias;
    for (size_t i = 0; i < n; ++i) {
        double product = scale * static_cast<double>(weights[i]) * (static_cast<double>(values[i]) - b);
        product = product < 2147483647.0 ? product : 2147483647.0;
        product = product > -2147483648.0 ? product : -2147483648.0;
        out[i] = static_cast<uint16_t>(static_cast<uint32_t>(bias) +
                                       static_cast<uint32_t>(static_cast<int32_t>(product)));
    }
}

// v = clamp(v + dt (u - 32767), 0, 4095), in single precision, truncated; NaN gives 0.
KERNEL_ROW_INLINE void BiasedUpdateRow(uint16_t* values, const uint16_t* update, size_t n, float dt) {
    for (size_t i = 0; i < n; ++i) {
        float r = static_cast<float>(values[i]) + dt * (static_cast<float>(update[i]) - 32767.0f);
        r = r > 0.0f ? r : 0.0f;
        r = r < 4095.0f ? r : 4095.0f;
        values[i] = static_cast<uint16_t>(static_cast<int32_t>(r));
    }
}

// The magnitude of three biased components: sqrt of the sum of squares in double precision, rounded to a
// float and truncated.
KERNEL_ROW_INLINE void BiasedMagnitudeRow(const uint16_t* gx, const uint16_t* gy, const uint16_t* gz,
                                          uint16_t* out, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        const double x = static_cast<double>(gx[i]) - 32767.0;
        const double y = static_cast<double>(gy[i]) - 32767.0;
        const double z = static_cast<double>(gz[i]) - 32767.0;
        out[i] =
            static_cast<uint16_t>(static_cast<int32_t>(static_cast<float>(std::sqrt(x * x + y * y + z * z))));
    }
}

} // namespace Visualization::Processing::KernelRows
