/*
 * Smooths volumes in two ways: Pass sums float weights along one axis for each sample type, while
 * RunPlane and AcrossSlicesBody apply integer kernels to unsigned 16-bit samples. The exported
 * functions pick the axes and the kernel shape; SmoothAlong, SmoothTools and SmoothXYZTools then
 * test volumes and sigma before a sample is written. ForRanges cuts the work into ranges of
 * slices, or into bands of rows in the banded three-axis form. Each range has its own scratch and
 * writes its own output rows, so ranges share nothing but what they read.
 */
#include "Visualization/Processing/GaussianVolumeSmoothing.h"

#include "Visualization/Processing/NxConvolutionKernel2D.h"
#include "Visualization/Processing/VolumeKernelRows.h"
#include "Visualization/Processing/VolumeLayout.h"

#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

namespace Visualization::Processing {

namespace {

using KernelRows::Block;
using KernelRows::ForRanges;
using KernelRows::ForSampleType;

using KernelRows::Axis;
using KernelRows::Length;

// Both comparisons are false for NaN, so a sigma that is not a number is refused as well.
bool SigmaTaken(float sigma) {
    return sigma > 0.0f && sigma <= MaximumKernelSigma;
}

// Input and output as every smoothing needs them.
bool PairFits(const NxBuffer3D& input, const NxBuffer3D& output) {
    // Disjoint blocks matter because an output sample reads neighbours up to the radius away:
    // smoothing in place would feed already smoothed samples into later sums.
    return HoldsSampleBlock(input) && HoldsSampleBlock(output) && KernelRows::SameShape(input, output) &&
           KernelRows::SameSamples(input, output) && KernelRows::Disjoint(input, output);
}

// ---- The plain passes ----

// The float sum stored as the sample type: truncated toward zero and kept to the sample's bits; 32-bit
// samples saturate where the sum leaves their range, which no conversion could hold.
template <class T> T StoreSum(float sum) {
    if constexpr (sizeof(T) == 4) {
        // Written as a negation so that NaN, for which the comparison is false, ends here and does
        // not reach the cast.
        if (!(sum > -2147483648.0f))
            return std::numeric_limits<int32_t>::min();
        // The bound is 2^31 because a float cannot hold 2147483647; the largest float below the
        // bound, 2147483520, still fits.
        if (!(sum < 2147483648.0f))
            return std::numeric_limits<int32_t>::max();
        return static_cast<T>(sum);
    } else {
        // The step through int32_t keeps the low bits, where converting an out-of-range float
        // directly would be undefined: for uint16_t a sum of 70000.5 becomes 70000, then 70000 -
        // 65536 = 4464.
        return static_cast<T>(static_cast<int32_t>(sum));
    }
}

// Builds each output row tap by tap over the whole row instead of sample by sample. Products are
// added in increasing k on both the inside and the mirrored path, so the float rounding follows
// one order throughout. That the blocks hold dims.Count() samples and do not overlap is up to the
// caller.
template <class T> bool Pass(const T* in, T* out, const VolumeDimensionVector& dims, float sigma, Axis axis) {
    const std::vector<float> w = GaussianKernelWeights(sigma);
    const int taps = static_cast<int>(w.size());
    const int r = taps / 2;
    const int length = Length(dims, axis);
    // An axis longer than r keeps a once-mirrored position inside it: with r = 2 the farthest read
    // before the start, -2, becomes 2, which needs at least 3 samples.
    if (taps == 0 || in == nullptr || out == nullptr || dims.Count() == 0 || length <= r)
        return false;
    const Block<const T> source{in, dims.width, dims.height, dims.depth};
    const Block<T> target{out, dims.width, dims.height, dims.depth};
    const int wd = dims.width;
    ForRanges(dims.depth, [&](int firstZ, int lastZ, int) {
        // One float sum per x and one row pointer per tap, allocated once per range and reused for
        // its rows.
        std::vector<float> acc(static_cast<size_t>(wd));
        std::vector<const T*> rows(static_cast<size_t>(taps));
        for (int z = firstZ; z < lastZ; ++z)
            for (int y = 0; y < dims.height; ++y) {
                T* o = target.Row(y, z);
                if (axis == Axis::X) {
                    const T* row = source.Row(y, z);
                    // The inside reads the row directly; only the ends pay for the mirroring.
                    if (wd - r > r) {
                        // These are the samples whose whole window lies in the row: with wd = 10
                        // and r = 2, n is 6 and the sums go to o[2] to o[7]. A row of 2r samples
                        // or fewer skips this block, and the loop below then computes every x with
                        // mirroring.
                        const int n = wd - 2 * r;
                        for (int i = 0; i < n; ++i)
                            acc[static_cast<size_t>(i)] = w[0] * static_cast<float>(row[i]);
                        for (int k = 1; k < taps; ++k) {
                            const float c = w[static_cast<size_t>(k)];
                            const T* s = row + k;
                            for (int i = 0; i < n; ++i)
                                acc[static_cast<size_t>(i)] += c * static_cast<float>(s[i]);
                        }
                        for (int i = 0; i < n; ++i)
                            o[r + i] = StoreSum<T>(acc[static_cast<size_t>(i)]);
                    }
                    for (int x = 0; x < wd; ++x) {
                        // With wd = 10 and r = 2 this leaves x = 0, 1, 8 and 9.
                        if (x >= r && x < wd - r)
                            continue;
                        float sum = 0.0f;
                        for (int k = 0; k < taps; ++k)
                            sum += w[static_cast<size_t>(k)] *
                                   static_cast<float>(row[MirrorIndex(x + k - r, wd)]);
                        o[x] = StoreSum<T>(sum);
                    }
                    continue;
                }
                for (int k = 0; k < taps; ++k) {
                    // Along y and z a tap is a whole row, so mirroring is settled once per row and
                    // not per sample. For y = 0 and r = 2 the taps ask for rows -2 to 2 and get 2,
                    // 1, 0, 1, 2.
                    const int p = (axis == Axis::Y ? y : z) + k - r;
                    const int m = MirrorIndex(p, length);
                    rows[static_cast<size_t>(k)] = axis == Axis::Y ? source.Row(m, z) : source.Row(y, m);
                }
                float* a = acc.data();
                {
                    // The first tap assigns where the others add, which overwrites the sums left
                    // by the previous row.
                    const T* s = rows[0];
                    for (int x = 0; x < wd; ++x)
                        a[x] = w[0] * static_cast<float>(s[x]);
                }
                for (int k = 1; k < taps; ++k) {
                    const T* s = rows[static_cast<size_t>(k)];
                    const float c = w[static_cast<size_t>(k)];
                    for (int x = 0; x < wd; ++x)
                        a[x] += c * static_cast<float>(s[x]);
                }
                for (int x = 0; x < wd; ++x)
                    o[x] = StoreSum<T>(a[x]);
            }
    });
    return true;
}

bool SmoothAlong(const NxBuffer3D& input, NxBuffer3D& output, float sigma, Axis axis) {
    if (!PairFits(input, output) || !SigmaTaken(sigma))
        return false;
    const VolumeDimensionVector dims = VolumeDims(input);
    // Only the type of the lambda's argument counts: it selects the Pass instance for the volume's
    // samples. Pass still makes the last test, that the axis is longer than the radius.
    return ForSampleType(input, [&](auto sample) {
        using T = decltype(sample);
        return Pass(KernelRows::Samples<T>(input), KernelRows::Samples<T>(output), dims, sigma, axis);
    });
}

// ---- The slice-kernel route ----

using KernelRows::PlaneKernel;
using KernelRows::RowScratch;

// Written once and called from the two wrappers below, so that the vector and the plain form share
// one sequence of steps. A change belongs here, not in a wrapper.
KERNEL_ROW_INLINE void PlaneRangeBody(const PlaneKernel& p, const Block<const uint16_t>& in,
                                      const Block<uint16_t>& out, int first, int last, RowScratch& s) {
    for (int z = first; z < last; ++z)
        for (int y = 0; y < in.height; ++y)
            KernelRows::PlaneRow(p, in, y, z, out.Row(y, z), s);
}

KERNEL_AVX2 void PlaneRangeAvx2(const PlaneKernel& p, const Block<const uint16_t>& in,
                                const Block<uint16_t>& out, int first, int last, RowScratch& s) {
    PlaneRangeBody(p, in, out, first, last, s);
}

void PlaneRangePlain(const PlaneKernel& p, const Block<const uint16_t>& in, const Block<uint16_t>& out,
                     int first, int last, RowScratch& s) {
    PlaneRangeBody(p, in, out, first, last, s);
}

// Makes no checks: the kernel must already be prepared for these dimensions, and the two blocks
// must not overlap.
void RunPlane(const PlaneKernel& p, const uint16_t* in, uint16_t* out, const VolumeDimensionVector& dims) {
    const Block<const uint16_t> source{in, dims.width, dims.height, dims.depth};
    const Block<uint16_t> target{out, dims.width, dims.height, dims.depth};
    const auto range = KernelRows::WideVectors() ? PlaneRangeAvx2 : PlaneRangePlain;
    ForRanges(dims.depth, [&](int first, int last, int) {
        RowScratch scratch;
        // Must precede the first row, since PlaneRow works in this scratch.
        scratch.Reserve(p);
        range(p, source, target, first, last, scratch);
    });
}

// The square kernel on every slice, then the column kernel along z, for a band of rows through every
// slice: the band's rows smoothed in x and y are kept for the slices the column kernel reaches, so
// that each is computed once and no smoothed volume is written between the two.
struct AcrossSlices {
    // The order of the fields counts, because SmoothXYZTools initializes the struct by position.
    PlaneKernel square;
    // Stays empty until SmoothXYZTools has settled on the banded form, then receives the
    // coefficients prepared along z.
    std::vector<int32_t> column;
    KernelRows::Divider columnDivider;
    Block<const uint16_t> in;
    Block<uint16_t> out;
};

// Working memory of one band. The ring has one slot per tap, each with the band's rows of one
// smoothed slice; `held` tells which slice a slot contains, and `around` lists the slots in tap
// order for the current z.
struct BandScratch {
    RowScratch rows;
    std::vector<uint16_t> ring;
    std::vector<int> held;
    std::vector<const uint16_t*> around;
};

// Writes only slices r to d - 1 - r, where the column kernel stays inside the volume; the caller
// fills the slices nearer the ends afterwards.
KERNEL_ROW_INLINE void AcrossSlicesBody(const AcrossSlices& job, int firstRow, int lastRow, BandScratch& s) {
    const int taps = static_cast<int>(job.column.size()), r = taps / 2;
    const int w = job.in.width, d = job.in.depth, band = lastRow - firstRow;
    const size_t slice = static_cast<size_t>(band) * w;
    for (int z = r; z <= d - 1 - r; ++z) {
        for (int t = 0; t < taps; ++t) {
            const int k = z - r + t;
            // Consecutive slices, as many as there are taps, fall into different slots, so a new
            // slice replaces just the one no longer needed. With 5 taps, z = 2 fills slots 0 to 4
            // with slices 0 to 4; z = 3 needs slices 1 to 5 and computes only slice 5, into slot 0
            // over slice 0.
            const int slot = k % taps;
            uint16_t* held = s.ring.data() + static_cast<size_t>(slot) * slice;
            if (s.held[static_cast<size_t>(slot)] != k) {
                for (int y = firstRow; y < lastRow; ++y)
                    KernelRows::PlaneRow(job.square, job.in, y, k,
                                         held + static_cast<size_t>(y - firstRow) * w, s.rows);
                s.held[static_cast<size_t>(slot)] = k;
            }
            // The slot of a tap shifts as z advances, so the pointers are set anew for each z: in
            // the example, z = 3 finds taps 0 to 4 in slots 1, 2, 3, 4, 0.
            s.around[static_cast<size_t>(t)] = held;
        }
        for (int y = firstRow; y < lastRow; ++y) {
            const size_t offset = static_cast<size_t>(y - firstRow) * w;
            // One pointer per tap. The size equals MostColumnTaps, by which SmoothXYZTools keeps
            // longer kernels away from here; the two numbers must change together.
            const uint16_t* rows[64];
            for (int t = 0; t < taps; ++t)
                rows[t] = s.around[static_cast<size_t>(t)] + offset;
            // The sums buffer belongs to the scratch given to PlaneRow; the slices this z needs
            // are already finished in the ring, so it is free for reuse.
            KernelRows::ColumnRow(rows, job.column.data(), taps, job.columnDivider, job.out.Row(y, z), w,
                                  s.rows.sums.data());
        }
    }
}

KERNEL_AVX2 void AcrossSlicesAvx2(const AcrossSlices& job, int firstRow, int lastRow, BandScratch& s) {
    AcrossSlicesBody(job, firstRow, lastRow, s);
}

void AcrossSlicesPlain(const AcrossSlices& job, int firstRow, int lastRow, BandScratch& s) {
    AcrossSlicesBody(job, firstRow, lastRow, s);
}

// Kernels of up to this many taps along z keep their rows on the stack.
constexpr int MostColumnTaps = 64;

enum class KernelShape { Row, Column, Square };

bool MakeKernel(NxConvolutionKernel2D& kernel, KernelShape shape, float sigma) {
    switch (shape) {
    case KernelShape::Row:
        return kernel.MakeGaussianRow(sigma);
    case KernelShape::Column:
        return kernel.MakeGaussianColumn(sigma);
    default:
        return kernel.MakeGaussian2D(sigma);
    }
}

// The checks of every slice-kernel smoothing of unsigned 16-bit samples, then the kernel along (u, v).
bool SmoothTools(const NxBuffer3D& input, NxBuffer3D& output, float sigma, BufferTools* tools,
                 KernelShape shape, Axis u, Axis v) {
    if (tools == nullptr || !PairFits(input, output) || !SigmaTaken(sigma) || SampleKind(input) != 2)
        return false;
    NxConvolutionKernel2D kernel;
    PlaneKernel plane;
    const VolumeDimensionVector dims = VolumeDims(input);
    // Building or preparing the kernel can still fail, so both come before RunPlane and a false
    // answer leaves the output unwritten.
    if (!MakeKernel(kernel, shape, sigma) || !plane.Prepare(kernel, u, v, dims))
        return false;
    RunPlane(plane, KernelRows::Samples<uint16_t>(input), KernelRows::Samples<uint16_t>(output), dims);
    return true;
}

// The one-axis forms: unsigned 16-bit samples take the kernel, the other kinds the plain route.
bool SmoothOneAxisTools(const NxBuffer3D& input, NxBuffer3D& output, float sigma, BufferTools* tools,
                        Axis axis) {
    // Sigma is not tested here because both routes test it themselves.
    if (tools == nullptr || !PairFits(input, output))
        return false;
    if (SampleKind(input) != 2)
        return SmoothAlong(input, output, sigma, axis);
    switch (axis) {
    case Axis::X:
        return SmoothTools(input, output, sigma, tools, KernelShape::Row, Axis::X, Axis::Y);
    case Axis::Y:
        return SmoothTools(input, output, sigma, tools, KernelShape::Column, Axis::X, Axis::Y);
    default:
        // The same column kernel as for y: naming z as its second axis makes it run across slices.
        return SmoothTools(input, output, sigma, tools, KernelShape::Column, Axis::X, Axis::Z);
    }
}

} // namespace

// Pass is a template in the unnamed namespace, which other source files cannot name; these
// overloads give them access to it by sample type. Each use of the macro defines the three axis
// functions for one type.
#define PLAIN_PASSES(T)                                                                                      \
    bool GaussianPassX(const T* in, T* out, const VolumeDimensionVector& dims, float sigma) {                \
        return Pass(in, out, dims, sigma, Axis::X);                                                          \
    }                                                                                                        \
    bool GaussianPassY(const T* in, T* out, const VolumeDimensionVector& dims, float sigma) {                \
        return Pass(in, out, dims, sigma, Axis::Y);                                                          \
    }                                                                                                        \
    bool GaussianPassZ(const T* in, T* out, const VolumeDimensionVector& dims, float sigma) {                \
        return Pass(in, out, dims, sigma, Axis::Z);                                                          \
    }
PLAIN_PASSES(int8_t)
PLAIN_PASSES(uint8_t)
PLAIN_PASSES(uint16_t)
PLAIN_PASSES(int16_t)
PLAIN_PASSES(int32_t)
#undef PLAIN_PASSES

bool SmoothAlongX(const NxBuffer3D& input, NxBuffer3D& output, float sigma) {
    return SmoothAlong(input, output, sigma, Axis::X);
}

bool SmoothAlongY(const NxBuffer3D& input, NxBuffer3D& output, float sigma) {
    return SmoothAlong(input, output, sigma, Axis::Y);
}

bool SmoothAlongZ(const NxBuffer3D& input, NxBuffer3D& output, float sigma) {
    return SmoothAlong(input, output, sigma, Axis::Z);
}

bool SmoothAlongXTools(const NxBuffer3D& input, NxBuffer3D& output, float sigma, BufferTools* tools) {
    return SmoothOneAxisTools(input, output, sigma, tools, Axis::X);
}

bool SmoothAlongYTools(const NxBuffer3D& input, NxBuffer3D& output, float sigma, BufferTools* tools) {
    return SmoothOneAxisTools(input, output, sigma, tools, Axis::Y);
}

bool SmoothAlongZTools(const NxBuffer3D& input, NxBuffer3D& output, float sigma, BufferTools* tools) {
    return SmoothOneAxisTools(input, output, sigma, tools, Axis::Z);
}

bool SmoothXYTools(const NxBuffer3D& input, NxBuffer3D& output, float sigma, BufferTools* tools) {
    return SmoothTools(input, output, sigma, tools, KernelShape::Square, Axis::X, Axis::Y);
}

bool SmoothXZTools(const NxBuffer3D& input, NxBuffer3D& output, float sigma, BufferTools* tools) {
    return SmoothTools(input, output, sigma, tools, KernelShape::Square, Axis::X, Axis::Z);
}

// Here z is the kernel's first axis and y its second.
bool SmoothYZTools(const NxBuffer3D& input, NxBuffer3D& output, float sigma, BufferTools* tools) {
    return SmoothTools(input, output, sigma, tools, KernelShape::Square, Axis::Z, Axis::Y);
}

bool SmoothXYZTools(const NxBuffer3D& input, NxBuffer3D& output, float sigma, BufferTools* tools) {
    if (tools == nullptr || !PairFits(input, output) || !SigmaTaken(sigma) || SampleKind(input) != 2)
        return false;
    // Both kernels must fit before anything is written.
    NxConvolutionKernel2D square, column;
    const VolumeDimensionVector dims = VolumeDims(input);
    PlaneKernel along;
    AcrossSlices job{{},
                     {},
                     {},
                     {KernelRows::Samples<uint16_t>(input), dims.width, dims.height, dims.depth},
                     {KernelRows::Samples<uint16_t>(output), dims.width, dims.height, dims.depth}};
    if (!square.MakeGaussian2D(sigma) || !column.MakeGaussianColumn(sigma) ||
        !job.square.Prepare(square, Axis::X, Axis::Y, dims) || !along.Prepare(column, Axis::X, Axis::Z, dims))
        return false;
    const int taps = column.GetHeight();
    // The banded form needs a folded column kernel that is not wide, a square kernel that is not
    // wide, and no more taps than its row pointers allow. The rest take two complete passes.
    if (taps > MostColumnTaps || along.wide || !along.folded || job.square.wide) {
        // Kernels this long: the two passes through a smoothed volume.
        std::unique_ptr<uint16_t[]> smoothedXY(new uint16_t[dims.Count()]);
        // The second pass reads neighbouring slices of smoothedXY, so the first must have finished
        // the whole volume. The buffer starts uncleared, as RunPlane goes through every row of it.
        RunPlane(job.square, KernelRows::Samples<uint16_t>(input), smoothedXY.get(), dims);
        RunPlane(along, smoothedXY.get(), KernelRows::Samples<uint16_t>(output), dims);
        return true;
    }
    job.column = along.coefficients;
    job.columnDivider = along.divider;
    const auto band = KernelRows::WideVectors() ? AcrossSlicesAvx2 : AcrossSlicesPlain;
    const int w = dims.width, d = dims.depth, r = taps / 2;
    // The height is divided here and not the depth: each band runs through the slices in order,
    // which lets its ring carry smoothed rows from one z to the next, and two bands never write
    // the same row.
    ForRanges(
        dims.height,
        [&](int firstRow, int lastRow, int) {
            BandScratch scratch;
            scratch.rows.Reserve(job.square);
            // With 5 taps, a band of 32 rows and a width of 512 this is 5 * 32 * 512 = 81920
            // samples, whatever the depth.
            scratch.ring.resize(static_cast<size_t>(taps) * (lastRow - firstRow) * w);
            // No slice has the number -1, so each slot is computed at its first use; starting from
            // 0 would make slot 0 pass for slice 0 already smoothed.
            scratch.held.assign(static_cast<size_t>(taps), -1);
            scratch.around.resize(static_cast<size_t>(taps));
            band(job, firstRow, lastRow, scratch);
            // The slices within the column kernel's reach of an end repeat the slices they reflect.
            for (int z = 0; z < d; ++z) {
                // With r = 2, slice 1 repeats slice 3 and slice 0 repeats slice 4. The source lies
                // in the range this band has just written, so the copy must follow the call above
                // and needs nothing from other bands.
                const int from = KernelRows::Reflect(z, r, d - 1 - r);
                if (from == z)
                    continue;
                for (int y = firstRow; y < lastRow; ++y)
                    std::memcpy(job.out.Row(y, z), job.out.Row(y, from),
                                static_cast<size_t>(w) * sizeof(uint16_t));
            }
        },
        2);
    return true;
}

} // namespace Visualization::Processing
