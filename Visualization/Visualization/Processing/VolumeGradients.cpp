/*
 * Axis derivatives and divergence of 3D volumes, by two routes. The plain route stores truncated
 * half differences in Central, after Gaussian passes where smoothing is asked for. The Tools route
 * works on unsigned 16-bit blocks whose differences carry a bias, and hands rows to the KernelRows
 * kernels through an AVX2 or a plain wrapper around one shared body. Both split the volume with
 * ForRanges, and the entry points test shapes, overlap and axis lengths before they write. The
 * BufferTools pointer is only tested for null here.
 */
#include "Visualization/Processing/VolumeGradients.h"

#include "Visualization/Processing/GaussianVolumeSmoothing.h"
#include "Visualization/Processing/NxConvolutionKernel2D.h"
#include "Visualization/Processing/VolumeKernelRows.h"
#include "Visualization/Processing/VolumeLayout.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace Visualization::Processing {

namespace {

using KernelRows::Block;
using KernelRows::ForRanges;
using KernelRows::ForSampleType;

using KernelRows::Axis;
using KernelRows::Disjoint;
using KernelRows::Length;

// The entry test of the Tools route: one block of single-channel, unsigned 16-bit samples.
bool IsUnsigned16Block(const NxBuffer3D& volume) {
    return HoldsSampleBlock(volume) && SampleKind(volume) == 2;
}

// ---- The plain route ----

// trunc (d / 2), as the double-precision half of a whole difference truncates.
template <class T> T HalfDifference(int64_t next, int64_t previous) {
    // The 64-bit arguments keep the difference of two extreme 32-bit samples from overflowing.
    // Division truncates toward zero, where a shift would round down: -3 gives -1, not -2. For an
    // unsigned T a negative half keeps its two's complement bits, so -50 is stored as 65486 in 16
    // bits.
    return static_cast<T>((next - previous) / 2);
}

// The rows of the samples before and after position c along the axis, mirrored at the ends.
template <class T> struct Neighbours {
    // Both point into the input block and are valid for one row of output.
    const T* next;
    const T* previous;
};

template <class T> Neighbours<T> RowsAround(const Block<const T>& in, Axis axis, int y, int z) {
    // Only for y and z; Axis::X would be taken for z, so Central handles it first. At y = 0 both
    // neighbours are row 1 and the difference is 0. At the last row `next` is that row itself,
    // which leaves half of a one-sided difference.
    if (axis == Axis::Y)
        return {in.Row(MirrorIndex(y + 1, in.height), z), in.Row(MirrorIndex(y - 1, in.height), z)};
    return {in.Row(y, MirrorIndex(z + 1, in.depth)), in.Row(y, MirrorIndex(z - 1, in.depth))};
}

// out = half the central difference of in along the axis (Accumulate: out += it, on 16 bits).
template <class T, bool Accumulate>
bool Central(const T* in, T* out, const VolumeDimensionVector& dims, Axis axis) {
    // An axis of one sample has no neighbour: MirrorIndex(-1, 1) gives 1, which is outside the
    // block.
    if (in == nullptr || out == nullptr || dims.Count() == 0 || Length(dims, axis) < 2)
        return false;
    // The blocks are described by width, height and depth only; dims.pitch plays no part, so the
    // samples must lie without row padding.
    const Block<const T> source{in, dims.width, dims.height, dims.depth};
    const Block<T> target{out, dims.width, dims.height, dims.depth};
    const int w = dims.width;
    // The sum is formed as an int and cut back to T, so it wraps instead of saturating: 32000 +
    // 1000 becomes -32536 in 16 bits.
    auto store = [](T& o, T half) {
        if constexpr (Accumulate)
            o = static_cast<T>(static_cast<int>(o) + static_cast<int>(half));
        else
            o = half;
    };
    // Ranges are runs of whole slices. A range reads neighbouring slices of the input but writes
    // only its own slices of the output, so ranges do not depend on each other as long as the two
    // blocks do not overlap.
    ForRanges(dims.depth, [&](int first, int last, int) {
        for (int z = first; z < last; ++z)
            for (int y = 0; y < dims.height; ++y) {
                T* o = target.Row(y, z);
                if (axis == Axis::X) {
                    const T* row = source.Row(y, z);
                    // The inner samples need no mirroring. With a width of 2 this loop is empty
                    // and the two end cases below fill the row.
                    for (int x = 1; x < w - 1; ++x)
                        store(o[x], HalfDifference<T>(row[x + 1], row[x - 1]));
                    // Both neighbours of sample 0 mirror to sample 1, so this stores 0, or adds
                    // nothing when accumulating.
                    store(o[0], HalfDifference<T>(row[1], row[1]));
                    // The right border repeats the edge sample: a row ending in 10, 30 gives (30 -
                    // 10) / 2 = 10.
                    store(o[w - 1], HalfDifference<T>(row[w - 1], row[w - 2]));
                    continue;
                }
                // Mirroring is settled once per row, so the loop over x stays free of border
                // tests.
                const Neighbours<T> around = RowsAround(source, axis, y, z);
                for (int x = 0; x < w; ++x)
                    store(o[x], HalfDifference<T>(around.next[x], around.previous[x]));
            }
    });
    return true;
}

bool SmoothedGradient(const NxBuffer3D& input, NxBuffer3D& output, float sigma, Axis axis) {
    // The output must be signed even for an unsigned input: the passes write it through the
    // input's type, and a falling edge leaves the bits of a negative number there. The input must
    // lie apart because the first pass already writes the output. The negated comparisons on sigma
    // also turn away NaN.
    if (!HoldsSampleBlock(input) || !HoldsSampleBlock(output) || !KernelRows::SameShape(input, output) ||
        input.GetStorageBytes() != output.GetStorageBytes() || output.isUnsigned ||
        !Disjoint(input, output) || !(sigma > 0.0f) || !(sigma <= MaximumKernelSigma))
        return false;
    // Every pass must take its axis before the first one writes.
    const VolumeDimensionVector dims = VolumeDims(input);
    // Sigma 1.3 gives 5 taps and a radius of 2, so both smoothed axes need at least 3 samples,
    // while the differentiated axis needs only 2.
    const int radius = GaussianKernelSize(sigma) / 2;
    for (Axis a : {Axis::X, Axis::Y, Axis::Z}) {
        if (a == axis ? Length(dims, a) < 2 : Length(dims, a) <= radius)
            return false;
    }
    // One block of the input's size, left uninitialised because the second pass writes it before
    // the difference reads it.
    std::unique_ptr<unsigned char[]> temporary(
        new unsigned char[static_cast<size_t>(input.GetVolumeBytes())]);
    return ForSampleType(input, [&](auto sample) {
        using T = decltype(sample);
        const T* in = KernelRows::Samples<T>(input);
        T* out = KernelRows::Samples<T>(output);
        T* between = reinterpret_cast<T*>(temporary.get());
        // The data goes input, output, temporary, output, so the output doubles as the first
        // intermediate and one extra block is enough. The two axes across the derivative are
        // smoothed and the derivative's own axis is not. && fixes the order and stops at the first
        // pass that fails.
        switch (axis) {
        case Axis::X:
            return GaussianPassY(in, out, dims, sigma) && GaussianPassZ(out, between, dims, sigma) &&
                   CentralDifferenceX(between, out, dims);
        case Axis::Y:
            return GaussianPassX(in, out, dims, sigma) && GaussianPassZ(out, between, dims, sigma) &&
                   CentralDifferenceY(between, out, dims);
        default:
            return GaussianPassX(in, out, dims, sigma) && GaussianPassY(out, between, dims, sigma) &&
                   CentralDifferenceZ(between, out, dims);
        }
    });
}

// ---- The slice-kernel route ----

using KernelRows::DifferenceMode;
using KernelRows::DifferenceRow;
using KernelRows::PlaneKernel;
using KernelRows::RowScratch;
using KernelRows::SmoothedDifferenceJob;
using KernelRows::SmoothedDifferenceXBody;
using KernelRows::SmoothedDifferenceYBody;
using KernelRows::SmoothedDifferenceZBody;
using KernelRows::SmoothedScratch;

// What a range of slices needs, passed by reference to either wrapper. The blocks only point at
// samples owned by the two volumes.
struct DifferenceJob {
    Block<const uint16_t> in;
    Block<uint16_t> out;
    Axis axis;
    DifferenceMode mode;
};

// One body for both wrappers, so the AVX2 and plain forms cannot drift apart; change the loops
// here and not in the wrappers.
KERNEL_ROW_INLINE void DifferenceBody(const DifferenceJob& job, int first, int last) {
    for (int z = first; z < last; ++z)
        for (int y = 0; y < job.in.height; ++y)
            DifferenceRow(job.in, job.axis, y, z, job.mode, job.out.Row(y, z));
}

// Chosen only where KernelRows::WideVectors() answers true; elsewhere DifferencePlain does the
// same work.
KERNEL_AVX2 void DifferenceAvx2(const DifferenceJob& job, int first, int last) {
    DifferenceBody(job, first, last);
}

void DifferencePlain(const DifferenceJob& job, int first, int last) {
    DifferenceBody(job, first, last);
}

bool DifferenceTools(const NxBuffer3D& input, NxBuffer3D& output, int mode, BufferTools* tools, Axis axis) {
    DifferenceMode m;
    // MakeDifferenceMode both checks the mode number and fills m, so m has no value to use until
    // this condition has passed.
    if (tools == nullptr || !KernelRows::MakeDifferenceMode(mode, m) || !IsUnsigned16Block(input) ||
        !IsUnsigned16Block(output) || !KernelRows::SameShape(input, output) || !Disjoint(input, output))
        return false;
    const VolumeDimensionVector dims = VolumeDims(input);
    // The shortest axis depends on the mode, so this test has to follow the mode check.
    if (Length(dims, axis) < KernelRows::ShortestDifferenceAxis(mode))
        return false;
    const DifferenceJob job{{KernelRows::Samples<uint16_t>(input), dims.width, dims.height, dims.depth},
                            {KernelRows::Samples<uint16_t>(output), dims.width, dims.height, dims.depth},
                            axis,
                            m};
    // Chosen once per call, so the ranges of one volume run the same form.
    const auto range = KernelRows::WideVectors() ? DifferenceAvx2 : DifferencePlain;
    ForRanges(dims.depth, [&](int first, int last, int) { range(job, first, last); });
    return true;
}

// Same branches as SmoothedDifferencePlain; a change to one must be made in the other, or results
// would depend on the processor.
KERNEL_AVX2 void SmoothedDifferenceAvx2(const SmoothedDifferenceJob& job, Axis axis, int first, int last,
                                        SmoothedScratch& s) {
    if (axis == Axis::X)
        SmoothedDifferenceXBody(job, first, last, s);
    else if (axis == Axis::Y)
        SmoothedDifferenceYBody(job, first, last, s);
    else
        SmoothedDifferenceZBody(job, first, last, s);
}

void SmoothedDifferencePlain(const SmoothedDifferenceJob& job, Axis axis, int first, int last,
                             SmoothedScratch& s) {
    if (axis == Axis::X)
        SmoothedDifferenceXBody(job, first, last, s);
    else if (axis == Axis::Y)
        SmoothedDifferenceYBody(job, first, last, s);
    else
        SmoothedDifferenceZBody(job, first, last, s);
}

bool SmoothedDifferenceTools(const NxBuffer3D& input, NxBuffer3D& output, float sigma, BufferTools* tools,
                             Axis axis) {
    if (tools == nullptr || !IsUnsigned16Block(input) || !IsUnsigned16Block(output) ||
        !KernelRows::SameShape(input, output) || !Disjoint(input, output))
        return false;
    // The square kernel across the two other axes (as gaussianSmooth3D with the instance smooths them:
    // y and z, x and z, x and y), and the difference of mode 0 along the axis.
    NxConvolutionKernel2D kernel;
    const VolumeDimensionVector dims = VolumeDims(input);
    // The plane kernel starts empty and is filled by Prepare below; the job must not reach a range
    // before that.
    SmoothedDifferenceJob job{{},
                              {KernelRows::Samples<uint16_t>(input), dims.width, dims.height, dims.depth},
                              {KernelRows::Samples<uint16_t>(output), dims.width, dims.height, dims.depth}};
    // The kernel lies across the derivative's axis: columns z and rows y for x, columns x and rows
    // z for y, columns x and rows y for z.
    const Axis columns = axis == Axis::X ? Axis::Z : Axis::X;
    const Axis rows = axis == Axis::Y ? Axis::Z : Axis::Y;
    // The order matters: the Gaussian must exist before Prepare lays it out for these two axes.
    // Nothing has been written to the output yet, so a false here leaves it as it was.
    if (!kernel.MakeGaussian2D(sigma) || !job.plane.Prepare(kernel, columns, rows, dims) ||
        Length(dims, axis) < KernelRows::ShortestDifferenceAxis(0))
        return false;
    const auto range = KernelRows::WideVectors() ? SmoothedDifferenceAvx2 : SmoothedDifferencePlain;
    const int w = dims.width;
    // Along z the work is split into bands of rows, otherwise into runs of slices.
    const int count = axis == Axis::Z ? dims.height : dims.depth;
    ForRanges(
        count,
        [&](int first, int last, int) {
            // Each range has its own scratch, so ranges share nothing they write except separate
            // parts of the output.
            SmoothedScratch scratch;
            scratch.rows.Reserve(job.plane);
            // Room for three rows of w samples, or along z for three such rows per row of the
            // band: a band of 64 rows at width 512 takes 3 x 64 x 512 = 98304 elements.
            scratch.held.resize(axis == Axis::Z ? 3 * static_cast<size_t>(last - first) * w
                                                : 3 * static_cast<size_t>(w));
            range(job, axis, first, last, scratch);
        },
        axis == Axis::Z ? 2 : 4);
    return true;
}

bool GradientAxisTools(const NxBuffer3D& input, NxBuffer3D& output, float sigma, int mode, BufferTools* tools,
                       Axis axis) {
    // A positive sigma selects the smoothed form, which works with mode 0 and ignores `mode`, even
    // an invalid one. Zero, negative and NaN sigmas fall through to the unsmoothed difference,
    // where `mode` counts.
    if (sigma > 0.0f)
        return SmoothedDifferenceTools(input, output, sigma, tools, axis);
    return DifferenceTools(input, output, mode, tools, axis);
}

// The divergence's rows: the three half differences summed with the bias kept once.
struct DivergenceJob {
    Block<const uint16_t> fx, fy, fz;
    Block<uint16_t> out;
};

KERNEL_ROW_INLINE void DivergenceBody(const DivergenceJob& job, int first, int last, uint16_t* hx,
                                      uint16_t* hy, uint16_t* hz) {
    // Mode 0, the same difference the smoothed form uses.
    DifferenceMode central;
    KernelRows::MakeDifferenceMode(0, central);
    const int w = job.out.width;
    for (int z = first; z < last; ++z)
        for (int y = 0; y < job.out.height; ++y) {
            // hx, hy and hz are scratch rows of w samples, refilled for each output row.
            DifferenceRow(job.fx, Axis::X, y, z, central, hx);
            DifferenceRow(job.fy, Axis::Y, y, z, central, hy);
            DifferenceRow(job.fz, Axis::Z, y, z, central, hz);
            uint16_t* o = job.out.Row(y, z);
            // Each difference row carries the bias, so adding two rows doubles it and the offset
            // takes one away. With a bias of 32767, halves of 10, -4 and 5 are 32777, 32763 and
            // 32772: the first sum gives 32773, the second 32778, which is the bias plus 11.
            KernelRows::AddWithOffsetRow(hy, hx, o, w, -32767);
            // Adds onto the row just written, which works because each sum uses only the samples
            // at its own position.
            KernelRows::AddWithOffsetRow(hz, o, o, w, -32767);
        }
}

KERNEL_AVX2 void DivergenceAvx2(const DivergenceJob& job, int first, int last, uint16_t* hx, uint16_t* hy,
                                uint16_t* hz) {
    DivergenceBody(job, first, last, hx, hy, hz);
}

void DivergencePlain(const DivergenceJob& job, int first, int last, uint16_t* hx, uint16_t* hy,
                     uint16_t* hz) {
    DivergenceBody(job, first, last, hx, hy, hz);
}

// A block that is the output itself or lies apart from it.
bool SameOrApart(const NxBuffer3D& a, const NxBuffer3D& output) {
    // Adding in place is fine since a sample is read before its own position is written. A partial
    // overlap is not: writing one row would change input that is still to be read.
    return a.GetData() == output.GetData() || Disjoint(a, output);
}

} // namespace

// Defines the three axis functions for one sample type, each an overload over Central without
// accumulation.
#define CENTRAL_DIFFERENCES(T)                                                                               \
    bool CentralDifferenceX(const T* in, T* out, const VolumeDimensionVector& dims) {                        \
        return Central<T, false>(in, out, dims, Axis::X);                                                    \
    }                                                                                                        \
    bool CentralDifferenceY(const T* in, T* out, const VolumeDimensionVector& dims) {                        \
        return Central<T, false>(in, out, dims, Axis::Y);                                                    \
    }                                                                                                        \
    bool CentralDifferenceZ(const T* in, T* out, const VolumeDimensionVector& dims) {                        \
        return Central<T, false>(in, out, dims, Axis::Z);                                                    \
    }
// For the two unsigned types a negative half difference wraps, so the output has to be read as
// signed to get it back.
CENTRAL_DIFFERENCES(int8_t)
CENTRAL_DIFFERENCES(uint8_t)
CENTRAL_DIFFERENCES(uint16_t)
CENTRAL_DIFFERENCES(int16_t)
CENTRAL_DIFFERENCES(int32_t)
#undef CENTRAL_DIFFERENCES

bool SmoothedGradientX(const NxBuffer3D& input, NxBuffer3D& output, float sigma) {
    return SmoothedGradient(input, output, sigma, Axis::X);
}

bool SmoothedGradientY(const NxBuffer3D& input, NxBuffer3D& output, float sigma) {
    return SmoothedGradient(input, output, sigma, Axis::Y);
}

bool SmoothedGradientZ(const NxBuffer3D& input, NxBuffer3D& output, float sigma) {
    return SmoothedGradient(input, output, sigma, Axis::Z);
}

bool AccumulateDivergenceX(const int16_t* component, int16_t* sum, const VolumeDimensionVector& dims) {
    // Adds to what `sum` already holds, so the caller clears it before the first component. `sum`
    // must not be the component itself, whose neighbours are read after earlier samples have been
    // written.
    return Central<int16_t, true>(component, sum, dims, Axis::X);
}

bool AccumulateDivergenceY(const int16_t* component, int16_t* sum, const VolumeDimensionVector& dims) {
    return Central<int16_t, true>(component, sum, dims, Axis::Y);
}

bool AccumulateDivergenceZ(const int16_t* component, int16_t* sum, const VolumeDimensionVector& dims) {
    return Central<int16_t, true>(component, sum, dims, Axis::Z);
}

bool Divergence(const NxBuffer3D& componentX, const NxBuffer3D& componentY, const NxBuffer3D& componentZ,
                NxBuffer3D& output) {
    for (const NxBuffer3D* v :
         {&componentX, &componentY, &componentZ, static_cast<const NxBuffer3D*>(&output)}) {
        if (!HoldsSampleBlock(*v) || SampleKind(*v) != 3 || !KernelRows::SameShape(*v, output))
            return false;
    }
    // Clearing the output would wipe a component that shares its memory. The components are not
    // compared with each other, as they are only read.
    for (const NxBuffer3D* c : {&componentX, &componentY, &componentZ}) {
        if (!Disjoint(*c, output))
            return false;
    }
    const VolumeDimensionVector dims = VolumeDims(output);
    // Checked for all three axes up front; otherwise a short z axis would fail only after x and y
    // had been added.
    if (dims.width < 2 || dims.height < 2 || dims.depth < 2)
        return false;
    int16_t* out = KernelRows::Samples<int16_t>(output);
    // The clear must come first, as the three calls only add. Each half is truncated on its own
    // before it is summed: differences of 1, 1 and 1 give 0 + 0 + 0 = 0, not 3 / 2 = 1.
    return ClearVolume(output) &&
           AccumulateDivergenceX(KernelRows::Samples<int16_t>(componentX), out, dims) &&
           AccumulateDivergenceY(KernelRows::Samples<int16_t>(componentY), out, dims) &&
           AccumulateDivergenceZ(KernelRows::Samples<int16_t>(componentZ), out, dims);
}

bool DifferenceXTools(const NxBuffer3D& input, NxBuffer3D& output, int mode, BufferTools* tools) {
    return DifferenceTools(input, output, mode, tools, Axis::X);
}

bool DifferenceYTools(const NxBuffer3D& input, NxBuffer3D& output, int mode, BufferTools* tools) {
    return DifferenceTools(input, output, mode, tools, Axis::Y);
}

bool DifferenceZTools(const NxBuffer3D& input, NxBuffer3D& output, int mode, BufferTools* tools) {
    return DifferenceTools(input, output, mode, tools, Axis::Z);
}

bool SmoothedDifferenceXTools(const NxBuffer3D& input, NxBuffer3D& output, float sigma, BufferTools* tools) {
    return SmoothedDifferenceTools(input, output, sigma, tools, Axis::X);
}

bool SmoothedDifferenceYTools(const NxBuffer3D& input, NxBuffer3D& output, float sigma, BufferTools* tools) {
    return SmoothedDifferenceTools(input, output, sigma, tools, Axis::Y);
}

bool SmoothedDifferenceZTools(const NxBuffer3D& input, NxBuffer3D& output, float sigma, BufferTools* tools) {
    return SmoothedDifferenceTools(input, output, sigma, tools, Axis::Z);
}

bool GradientXTools(const NxBuffer3D& input, NxBuffer3D& output, float sigma, int mode, BufferTools* tools) {
    return GradientAxisTools(input, output, sigma, mode, tools, Axis::X);
}

bool GradientYTools(const NxBuffer3D& input, NxBuffer3D& output, float sigma, int mode, BufferTools* tools) {
    return GradientAxisTools(input, output, sigma, mode, tools, Axis::Y);
}

bool GradientZTools(const NxBuffer3D& input, NxBuffer3D& output, float sigma, int mode, BufferTools* tools) {
    return GradientAxisTools(input, output, sigma, mode, tools, Axis::Z);
}

bool GradientTools(const NxBuffer3D& input, NxBuffer3D& output, float sigma, int mode, int axis,
                   BufferTools* tools) {
    // The axis number counts from 1 (x, y, z); 0 is refused and does not mean x.
    switch (axis) {
    case 1:
        return GradientXTools(input, output, sigma, mode, tools);
    case 2:
        return GradientYTools(input, output, sigma, mode, tools);
    case 3:
        return GradientZTools(input, output, sigma, mode, tools);
    default:
        return false;
    }
}

bool AddVolumesTools(const NxBuffer3D& a, const NxBuffer3D& b, NxBuffer3D& output, int offset,
                     BufferTools* tools) {
    // Unlike the differences, either input may be the output itself, because no neighbouring
    // samples are read.
    if (tools == nullptr || !IsUnsigned16Block(a) || !IsUnsigned16Block(b) || !IsUnsigned16Block(output) ||
        !KernelRows::SameShape(a, output) || !KernelRows::SameShape(b, output) || !SameOrApart(a, output) ||
        !SameOrApart(b, output))
        return false;
    const VolumeDimensionVector dims = VolumeDims(output);
    const Block<const uint16_t> first{KernelRows::Samples<uint16_t>(a), dims.width, dims.height, dims.depth};
    const Block<const uint16_t> second{KernelRows::Samples<uint16_t>(b), dims.width, dims.height, dims.depth};
    const Block<uint16_t> out{KernelRows::Samples<uint16_t>(output), dims.width, dims.height, dims.depth};
    // Offsets beyond these saturate every sum alike; within them no sum leaves an int.
    const int bounded = std::clamp(offset, -2 * 65535, 65535);
    // Two samples sum to 0 .. 131070, so an offset of -131070 already brings every sum to 0 or
    // below and 65535 brings every sum to at least 65535. Clamping to these ends therefore changes
    // no result.
    ForRanges(dims.depth, [&](int firstZ, int lastZ, int) {
        for (int z = firstZ; z < lastZ; ++z)
            for (int y = 0; y < dims.height; ++y)
                KernelRows::AddWithOffsetRow(first.Row(y, z), second.Row(y, z), out.Row(y, z), dims.width,
                                             bounded);
    });
    return true;
}

bool DivergenceTools(const NxBuffer3D& componentX, const NxBuffer3D& componentY, const NxBuffer3D& componentZ,
                     NxBuffer3D& output, BufferTools* tools) {
    if (tools == nullptr)
        return false;
    for (const NxBuffer3D* v :
         {&componentX, &componentY, &componentZ, static_cast<const NxBuffer3D*>(&output)}) {
        if (!IsUnsigned16Block(*v) || !KernelRows::SameShape(*v, output))
            return false;
    }
    for (const NxBuffer3D* c : {&componentX, &componentY, &componentZ}) {
        if (!Disjoint(*c, output))
            return false;
    }
    const VolumeDimensionVector dims = VolumeDims(output);
    // Tested here because DivergenceBody has no way to report failure once the ranges are running.
    if (dims.width < 4 || dims.height < 4 || dims.depth < 4)
        return false;
    const int w = dims.width;
    auto blockOf = [&](const NxBuffer3D& v) {
        return Block<const uint16_t>{KernelRows::Samples<uint16_t>(v), w, dims.height, dims.depth};
    };
    const DivergenceJob job{blockOf(componentX),
                            blockOf(componentY),
                            blockOf(componentZ),
                            {KernelRows::Samples<uint16_t>(output), w, dims.height, dims.depth}};
    const auto range = KernelRows::WideVectors() ? DivergenceAvx2 : DivergencePlain;
    ForRanges(dims.depth, [&](int first, int last, int) {
        // One allocation per range, cut into three rows of w samples for hx, hy and hz. Sharing it
        // between ranges would let them overwrite each other's differences.
        std::vector<uint16_t> rows(3 * static_cast<size_t>(w));
        range(job, first, last, rows.data(), rows.data() + w, rows.data() + 2 * w);
    });
    return true;
}

} // namespace Visualization::Processing
