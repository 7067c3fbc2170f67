/*
 * Computes directional derivatives of unsigned 16-bit volumes, smoothed beforehand by a separable
 * Gaussian when sigma is positive. ToolsDerivative and PlainGradient check both volumes, have
 * MakeSource build a packed private copy through SmoothForDerivatives, then let Differentiate
 * write the output slice by slice. They differ in sample form: the first stores values around
 * 32767, the second signed ones. The smoothing runs as two parallel passes, y and x into a
 * temporary volume and then z from it, and the second reads neighbouring slices, so it relies on
 * the first having finished.
 */
#include "Visualization/Processing/VolumeKernels.h"

#include "Visualization/Processing/Volume3DRoutines.h"
#include "Volume/CVolumeBuffer.h"
#include "Volume/VolumeParallel.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

namespace Visualization::Processing {

namespace {

// Also rejects empty axes, which HasSamples alone would let through: with a depth of 0 its loop
// never runs and it returns true.
bool IsUnsigned16(const NxBuffer3D& volume) {
    return SampleKind(volume) == 2 && volume.width > 0 && volume.height > 0 && volume.depth > 0;
}

bool HasSamples(const NxBuffer3D& volume) {
    for (int z = 0; z < volume.depth; ++z) {
        if (volume.GetSlicePointer(z) == nullptr)
            return false;
    }
    return true;
}

bool SameSize(const NxBuffer3D& a, const NxBuffer3D& b) {
    return a.width == b.width && a.height == b.height && a.depth == b.depth;
}

// rowPitch counts bytes, so the row offset is added before the cast to the sample type. Widening y
// first keeps the product out of int range limits.
template <typename T> const T* Row(const NxBuffer3D& volume, int y, int z) {
    return reinterpret_cast<const T*>(volume.GetSlicePointer(z) + static_cast<size_t>(y) * volume.rowPitch);
}

template <typename T> T* Row(NxBuffer3D& volume, int y, int z) {
    return reinterpret_cast<T*>(volume.GetSlicePointer(z) + static_cast<size_t>(y) * volume.rowPitch);
}

// A neighbour's index along an axis of n samples; an axis of one sample is its own neighbour.
int Neighbour(int i, int n) {
    return n == 1 ? 0 : MirrorIndex(i, n);
}

// A packed block of width x height x depth unsigned 16-bit samples.
struct Packed {
    const uint16_t* samples;
    int width, height, depth;
    // Rows follow each other without padding: with width 4 and height 3, row y = 1 of slice z = 2
    // starts at sample (2 * 3 + 1) * 4 = 28.
    const uint16_t* Row(int y, int z) const {
        return samples + (static_cast<size_t>(z) * height + y) * static_cast<size_t>(width);
    }
};

// out(x) = difference(in(after), in(before)) along the axis, where the difference of `mode` picks the
// samples: 0 the central ones, -1 the sample and the one before, 1 the one after and the sample.
template <typename Out, typename Difference>
void Differentiate(const Packed& in, NxBuffer3D& output, int axis, int mode, Difference difference) {
    const int w = in.width, h = in.height, d = in.depth;
    // For samples 10, 20, 40 and the middle position, mode 0 pairs 40 with 10, mode -1 pairs 20
    // with 10, and mode 1 pairs 40 with 20.
    const int before = mode == 1 ? 0 : -1;
    const int after = mode == -1 ? 0 : 1;
    // Each task writes only its own output slice and reads the shared input block, so the slices
    // need no locking between them.
    VolumeParallel::For(d, [&](int z, int) {
        for (int y = 0; y < h; ++y) {
            Out* out = Row<Out>(output, y, z);
            if (axis == 1) {
                const uint16_t* r = in.Row(y, z);
                for (int x = 0; x < w; ++x)
                    out[x] = difference(r[Neighbour(x + after, w)], r[Neighbour(x + before, w)]);
            } else {
                // Along y and z the neighbours of a whole row lie in two other rows, so the border
                // is resolved once per row and not per sample.
                const uint16_t* next =
                    axis == 2 ? in.Row(Neighbour(y + after, h), z) : in.Row(y, Neighbour(z + after, d));
                const uint16_t* previous =
                    axis == 2 ? in.Row(Neighbour(y + before, h), z) : in.Row(y, Neighbour(z + before, d));
                for (int x = 0; x < w; ++x)
                    out[x] = difference(next[x], previous[x]);
            }
        }
    });
}

// The input copied into a packed block of its own (so that the output may be the input), smoothed when
// asked.
struct Source {
    std::unique_ptr<uint16_t[]> copy;
    // Points into copy, so it is valid only while this Source lives.
    Packed packed{nullptr, 0, 0, 0};
};

bool MakeSource(const NxBuffer3D& input, float sigma, Source& source) {
    const size_t count = static_cast<size_t>(input.width) * input.height * input.depth;
    // The nothrow form turns a failed allocation into a null pointer, which becomes a false result
    // here instead of an exception.
    source.copy.reset(new (std::nothrow) uint16_t[count]);
    if (source.copy == nullptr || !SmoothForDerivatives(input, sigma, source.copy.get()))
        return false;
    source.packed = {source.copy.get(), input.width, input.height, input.depth};
    return true;
}

} // namespace

std::vector<float> GaussianWeights(float sigma) {
    // Written as a negated comparison so that a NaN sigma also gives the single weight.
    if (!(sigma > 0.0f))
        return {1.0f};
    const int size = GaussianKernelSize(sigma);
    const int r = (size - 1) / 2;
    std::vector<float> weights(static_cast<size_t>(size));
    float sum = 0;
    for (int i = 0; i < size; ++i) {
        const double d = i - r;
        weights[static_cast<size_t>(i)] = static_cast<float>(std::exp(-d * d / (2.0 * sigma * sigma)));
        sum += weights[static_cast<size_t>(i)];
    }
    // Dividing by the sum keeps flat regions at their value. Three raw weights at sigma 1 are
    // 0.607, 1, 0.607 with sum 2.213, giving 0.274, 0.452, 0.274.
    for (float& w : weights)
        w /= sum;
    return weights;
}

void SmoothSliceXY(const unsigned char* slice, int pitch, int width, int height,
                   const std::vector<float>& weights, uint16_t* out, std::vector<float>& scratch) {
    const int taps = static_cast<int>(weights.size()), r = taps / 2;
    // One row at a time: the rows around it summed along y, then that sum along x, so that the work
    // stays within a row's length.
    scratch.resize(static_cast<size_t>(width) * 2);
    float* column = scratch.data();
    float* row = scratch.data() + width;
    // With r = 3 and width 10 the interior is x = 3 .. 6. With width 5 it is empty (first = last =
    // 3), and every column takes the border path below.
    const int first = std::min(r, width), last = std::max(first, width - r);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            column[x] = 0.0f;
        for (int k = 0; k < taps; ++k) {
            const float w = weights[static_cast<size_t>(k)];
            const uint16_t* in = reinterpret_cast<const uint16_t*>(
                slice + static_cast<size_t>(ReflectIndex(y + k - r, height)) * pitch);
            for (int x = 0; x < width; ++x)
                column[x] += w * static_cast<float>(in[x]);
        }
        // The columns whose taps all fall inside the row, then the border columns.
        for (int x = first; x < last; ++x)
            row[x] = 0.0f;
        for (int k = 0; k < taps; ++k) {
            const float w = weights[static_cast<size_t>(k)];
            // Shifted by the tap's offset, this may start before column, but x begins at r in a
            // non-empty interior, so source[x] stays inside the row.
            const float* source = column + (k - r);
            for (int x = first; x < last; ++x)
                row[x] += w * source[x];
        }
        for (int x = 0; x < width; ++x) {
            if (x >= first && x < last)
                continue;
            // ReflectIndex keeps folding until the index fits, so a kernel wider than the row
            // still reads valid columns.
            float sum = 0.0f;
            for (int k = 0; k < taps; ++k)
                sum += weights[static_cast<size_t>(k)] * column[ReflectIndex(x + k - r, width)];
            row[x] = sum;
        }
        uint16_t* target = out + static_cast<size_t>(y) * width;
        // Adding 0.5 before the truncating cast rounds to nearest. The cap matters at the top of
        // the range, where 65535 + 0.5 or a slight excess in the weights' sum would not fit the
        // type.
        for (int x = 0; x < width; ++x)
            target[x] = static_cast<uint16_t>(std::min(row[x] + 0.5f, 65535.0f));
    }
}

void SmoothSliceZ(const uint16_t* const* slices, int width, int height, const std::vector<float>& weights,
                  uint16_t* out, std::vector<float>& scratch) {
    const int taps = static_cast<int>(weights.size());
    scratch.resize(static_cast<size_t>(width));
    for (int y = 0; y < height; ++y) {
        float* sum = scratch.data();
        for (int x = 0; x < width; ++x)
            sum[x] = 0.0f;
        for (int k = 0; k < taps; ++k) {
            const float w = weights[static_cast<size_t>(k)];
            // These slices are packed, so rows are width samples apart, unlike the byte pitch in
            // SmoothSliceXY. Mirroring is already done by the caller's choice of pointers.
            const uint16_t* source = slices[k] + static_cast<size_t>(y) * width;
            for (int x = 0; x < width; ++x)
                sum[x] += w * static_cast<float>(source[x]);
        }
        uint16_t* target = out + static_cast<size_t>(y) * width;
        for (int x = 0; x < width; ++x)
            target[x] = static_cast<uint16_t>(std::min(sum[x] + 0.5f, 65535.0f));
    }
}

bool SmoothForDerivatives(const NxBuffer3D& input, float sigma, uint16_t* smoothed) {
    if (smoothed == nullptr || !IsUnsigned16(input) || !HasSamples(input))
        return false;
    const int w = input.width, h = input.height, d = input.depth;
    const size_t slice = static_cast<size_t>(w) * h;
    if (!(sigma > 0.0f)) {
        VolumeParallel::For(d, [&](int z, int) {
            // Copied row by row because the input's rows may be padded while the target's are
            // packed.
            for (int y = 0; y < h; ++y)
                std::memcpy(smoothed + z * slice + static_cast<size_t>(y) * w, Row<uint16_t>(input, y, z),
                            static_cast<size_t>(w) * 2);
        });
        return true;
    }
    // A full temporary volume is needed because the z pass reads slices on both sides of the one
    // it writes. Values are rounded here once and again after the z pass.
    std::unique_ptr<uint16_t[]> smoothedXY(new (std::nothrow) uint16_t[slice * static_cast<size_t>(d)]);
    if (smoothedXY == nullptr)
        return false;
    const std::vector<float> weights = GaussianWeights(sigma);
    // One buffer per worker, indexed by the worker number, so that concurrent slices never share
    // one; the second pass reuses them.
    std::vector<std::vector<float>> scratch(static_cast<size_t>(VolumeParallel::WorkerCount(d)));
    VolumeParallel::For(d, [&](int z, int worker) {
        SmoothSliceXY(input.GetSlicePointer(z), input.rowPitch, w, h, weights, smoothedXY.get() + z * slice,
                      scratch[static_cast<size_t>(worker)]);
    });
    VolumeParallel::For(d, [&](int z, int worker) {
        const int taps = static_cast<int>(weights.size()), r = taps / 2;
        // With 5 taps and d = 5, slice 0 is built from slices 2, 1, 0, 1, 2 and slice 4 from 2, 3,
        // 4, 4, 3: the mirror repeats the last slice but not the first.
        std::vector<const uint16_t*> slices(static_cast<size_t>(taps));
        for (int k = 0; k < taps; ++k)
            slices[static_cast<size_t>(k)] =
                smoothedXY.get() + static_cast<size_t>(ReflectIndex(z + k - r, d)) * slice;
        SmoothSliceZ(slices.data(), w, h, weights, smoothed + z * slice,
                     scratch[static_cast<size_t>(worker)]);
    });
    return true;
}

bool ToolsDerivative(const NxBuffer3D& input, NxBuffer3D& output, int axis, float sigma, int mode,
                     BufferTools*) {
    if (axis < 1 || axis > 3 || mode < -1 || mode > 1 || !IsUnsigned16(input) || SampleKind(output) != 2 ||
        !SameSize(input, output) || !HasSamples(input) || !HasSamples(output))
        return false;
    const bool smooth = sigma > 0.0f;
    Source source;
    if (!MakeSource(input, smooth ? sigma : 0.0f, source))
        return false;
    // A positive sigma overrides the mode, though an out-of-range mode has already been refused.
    // Half differences round down: 10 after 13 gives 32765, that is -2 for -1.5.
    if (smooth || mode == 0) {
        Differentiate<uint16_t>(source.packed, output, axis, 0, OffsetSamples::HalfDifference);
    } else {
        // One-sided differences are not halved: 10 after 13 gives 32764. Steps beyond the offset's
        // range saturate, so 65535 after 0 gives 65535.
        Differentiate<uint16_t>(source.packed, output, axis, mode, [](int next, int previous) {
            return static_cast<uint16_t>(OffsetSamples::Clamp16(OffsetSamples::Zero + next - previous));
        });
    }
    return true;
}

bool PlainGradient(const NxBuffer3D& input, NxBuffer3D& output, int axis, float sigma) {
    if (axis < 1 || axis > 3 || !IsUnsigned16(input) || SampleKind(output) != 3 || !SameSize(input, output) ||
        !HasSamples(input) || !HasSamples(output))
        return false;
    Source source;
    if (!MakeSource(input, sigma, source))
        return false;
    // Halving keeps even the largest step, 65535, within the signed range at 32767. Odd
    // differences round toward zero, so -3 gives -1 where the offset form gives -2.
    Differentiate<int16_t>(source.packed, output, axis, 0, SignedSamples::HalfDifference);
    return true;
}

} // namespace Visualization::Processing
