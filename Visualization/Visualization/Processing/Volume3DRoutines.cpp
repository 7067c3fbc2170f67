/*
 * Gradient magnitudes of whole volumes and Gaussian smoothing of 1D profiles, with the sample
 * classification they rest on. GradientMagnitude makes its checks first, then picks the typed loop
 * in two steps: the component type, then the output type in MagnitudeInto. The SmoothProfile
 * overloads share one template, which works from a copy of the profile because it writes in place.
 */
#include "Visualization/Processing/Volume3DRoutines.h"

#include "Volume/NxBuffer3D.h"

#include <cmath>
#include <cstddef>
#include <vector>

namespace Visualization::Processing {

namespace {

// The row pitch is in bytes, so it is added before the cast to the sample type. Going through the
// slice pointer lets each volume have its own padding.
template <typename T> const T* Row(const NxBuffer3D& volume, int y, int z) {
    return reinterpret_cast<const T*>(volume.GetSlicePointer(z) + static_cast<size_t>(y) * volume.rowPitch);
}

template <typename T> T* Row(NxBuffer3D& volume, int y, int z) {
    return reinterpret_cast<T*>(volume.GetSlicePointer(z) + static_cast<size_t>(y) * volume.rowPitch);
}

// The root as each output form keeps it: truncated and kept to the sample's bits, the 32-bit form
// rounded to a 32-bit float first.
template <typename Out> Out Root(double squares);

// The float step shows in large roots: 16777217 has no 32-bit float and is stored as 16777216.
template <> int32_t Root<int32_t>(double squares) {
    return static_cast<int32_t>(static_cast<float>(std::sqrt(squares)));
}

template <> uint8_t Root<uint8_t>(double squares) {
    // Kept to its low bits, as a byte store keeps them.
    return static_cast<uint8_t>(static_cast<int64_t>(std::sqrt(squares)) & 0xFF);
}

// Signed 16-bit components give at most 56755 (all three at -32768), which fits; only 32-bit
// components can exceed 65535 and wrap.
template <> uint16_t Root<uint16_t>(double squares) {
    return static_cast<uint16_t>(static_cast<int64_t>(std::sqrt(squares)) & 0xFFFF);
}

// Roots above 32767 turn negative: 56755 is stored as 56755 - 65536 = -8781.
template <> int16_t Root<int16_t>(double squares) {
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<int64_t>(std::sqrt(squares)) & 0xFFFF));
}

// Makes no checks: the loops run over the size of gx, and In must be the components' real sample
// type.
template <typename In, typename Out>
void Magnitude(const NxBuffer3D& gx, const NxBuffer3D& gy, const NxBuffer3D& gz, NxBuffer3D& out) {
    for (int z = 0; z < gx.depth; ++z) {
        for (int y = 0; y < gx.height; ++y) {
            const In* a = Row<In>(gx, y, z);
            const In* b = Row<In>(gy, y, z);
            const In* c = Row<In>(gz, y, z);
            Out* o = Row<Out>(out, y, z);
            for (int x = 0; x < gx.width; ++x) {
                // Doubles, because three squared 32-bit components can reach 3 x 2^62, past the
                // range of int64_t.
                const double u = a[x], v = b[x], w = c[x];
                o[x] = Root<Out>(u * u + v * v + w * w);
            }
        }
    }
}

template <typename In>
bool MagnitudeInto(const NxBuffer3D& gx, const NxBuffer3D& gy, const NxBuffer3D& gz, NxBuffer3D& out) {
    switch (SampleKind(out)) {
    case 1:
        Magnitude<In, uint8_t>(gx, gy, gz, out);
        return true;
    case 2:
        Magnitude<In, uint16_t>(gx, gy, gz, out);
        return true;
    case 3:
        Magnitude<In, int16_t>(gx, gy, gz, out);
        return true;
    case 4:
        Magnitude<In, int32_t>(gx, gy, gz, out);
        return true;
    default:
        return false;
    }
}

// Looks at each slice's pointer, as the loops fetch one per slice. A depth of 0 passes, and the
// loops then do nothing.
bool HasSamples(const NxBuffer3D& volume) {
    for (int z = 0; z < volume.depth; ++z) {
        if (volume.GetSlicePointer(z) == nullptr)
            return false;
    }
    return true;
}

// The sample at `offset` of the profile extended at both ends by mirroring that repeats the edge sample.
template <typename T> double Extended(const std::vector<T>& original, int offset) {
    // Reflects once only, so the offset must lie in -count .. 2 count - 1. With 5 samples, -1
    // gives 0, -2 gives 1, 5 gives 4 and 6 gives 3.
    const int count = static_cast<int>(original.size());
    if (offset < 0)
        offset = -offset - 1;
    else if (offset >= count)
        offset = 2 * count - offset - 1;
    return static_cast<double>(original[static_cast<size_t>(offset)]);
}

template <typename T> bool Smooth(T* values, int n, int count) {
    // The minimum length also keeps i + k within the single reflection Extended can do.
    if (values == nullptr || n < 1 || count < 2 * n + 1)
        return false;
    std::vector<double> weights(static_cast<size_t>(2 * n + 1));
    double sum = 0;
    // This spread means a standard deviation of n / 2, so the window ends at two deviations. For n
    // = 1 the weights are 0.135, 1, 0.135, and 0.107, 0.787, 0.107 once divided by their sum.
    const double spread = static_cast<double>(n) * n / 2.0;
    for (int k = -n; k <= n; ++k) {
        weights[static_cast<size_t>(k + n)] = std::exp(-static_cast<double>(k) * k / spread);
        sum += weights[static_cast<size_t>(k + n)];
    }
    for (double& w : weights)
        w /= sum;
    // Later sums still need the samples that the loop below has already overwritten.
    const std::vector<T> original(values, values + count);
    for (int i = 0; i < count; ++i) {
        double value = 0;
        for (int k = -n; k <= n; ++k)
            value += weights[static_cast<size_t>(k + n)] * Extended(original, i + k);
        values[i] = static_cast<T>(value);
    }
    return true;
}

} // namespace

int SampleKind(bool isUnsigned, int storageBytes) {
    switch (storageBytes) {
    case 1:
        return 1;
    case 2:
        return isUnsigned ? 2 : 3;
    case 4:
        return 4;
    default:
        return 0;
    }
}

int SampleKind(const NxBuffer3D& volume) {
    return volume.channels == 1 ? SampleKind(volume.isUnsigned, static_cast<int>(volume.GetStorageBytes()))
                                : 0;
}

VolumeDimensionVector VolumeDims(const NxBuffer3D& volume) {
    const int bytes = static_cast<int>(volume.GetStorageBytes());
    return {volume.width, volume.height, volume.depth, bytes > 0 ? volume.rowPitch / bytes : 0};
}

int GaussianKernelSize(float sigma) {
    // Sigma 1.3 gives floor(2.6) = 2 and 5 taps; sigma 0.4 would give a single tap and is raised
    // to 3.
    const float twice = 2.0f * sigma;
    const int size = 2 * static_cast<int>(std::floor(twice)) + 1;
    return size < 3 ? 3 : size;
}

bool GradientMagnitude(const NxBuffer3D& gx, const NxBuffer3D& gy, const NxBuffer3D& gz, NxBuffer3D& out) {
    // The cast gives the list one element type, since only `out` is not const.
    for (const NxBuffer3D* v : {&gy, &gz, static_cast<const NxBuffer3D*>(&out)}) {
        if (v->width != gx.width || v->height != gx.height || v->depth != gx.depth)
            return false;
    }
    const int kind = SampleKind(gx);
    // Kind 4 covers both signednesses, so the kinds alone would let unsigned 32-bit components
    // through.
    if (gx.isUnsigned || SampleKind(gy) != kind || SampleKind(gz) != kind || gy.isUnsigned || gz.isUnsigned)
        return false;
    if (kind != 3 && kind != 4)
        return false;
    if (SampleKind(out) == 0 || !HasSamples(gx) || !HasSamples(gy) || !HasSamples(gz) || !HasSamples(out))
        return false;
    return kind == 3 ? MagnitudeInto<int16_t>(gx, gy, gz, out) : MagnitudeInto<int32_t>(gx, gy, gz, out);
}

bool SmoothProfile(uint8_t* values, int n, int count) {
    return Smooth(values, n, count);
}

bool SmoothProfile(uint16_t* values, int n, int count) {
    return Smooth(values, n, count);
}

bool SmoothProfile(int16_t* values, int n, int count) {
    return Smooth(values, n, count);
}

bool SmoothProfile(int32_t* values, int n, int count) {
    return Smooth(values, n, count);
}

bool SmoothProfile(double* values, int n, int count) {
    return Smooth(values, n, count);
}

} // namespace Visualization::Processing
