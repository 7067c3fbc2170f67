#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

class BufferTools;
class NxBuffer3D;

// The volume kernels the 3D algorithms call (Gaussian smoothing before a derivative, derivatives,
// divergence, and the per-sample steps of the diffusion), in plain forms: the smoothing is separable,
// along y, x then z, with the weights of GaussianWeights, and derivatives and divergences are half
// central differences; every border is mirrored (MirrorIndex). Two sample forms run them: the offset form
// of the algorithms given a BufferTools instance (unsigned 16-bit values, 32767 standing for 0, every
// step clamped to 0 .. 65535) and the signed form of the others (signed 16-bit values, kept to their low
// 16 bits).
namespace Visualization::Processing {

// GaussianKernelSize (sigma) weights exp(-(i - r)^2 / (2 sigma^2)), i = 0 .. 2r, divided by their sum;
// the single weight 1 for sigma <= 0.
std::vector<float> GaussianWeights(float sigma);

// The index of a neighbour at i along an axis of n samples, mirrored as MirrorIndex does and kept inside
// axes shorter than the reach of a kernel.
inline int ReflectIndex(int i, int n) {
    while (i < 0 || i >= n) {
        if (n == 1)
            return 0;
        i = i < 0 ? -i : 2 * n - i - 1;
    }
    return i;
}

// One slice smoothed along y and x into `out` (height rows of width samples), rounded to 16 bits. The
// slice's rows lie `pitch` bytes apart. `scratch` is resized to twice width values.
void SmoothSliceXY(const unsigned char* slice, int pitch, int width, int height,
                   const std::vector<float>& weights, uint16_t* out, std::vector<float>& scratch);
// One slice smoothed along z into `out`, rounded to 16 bits, from the slices around it already smoothed
// along x and y: slices[k] is the slice at offset k - r (r = weights.size() / 2), each height rows of
// width samples. `scratch` is resized to width values.
void SmoothSliceZ(const uint16_t* const* slices, int width, int height, const std::vector<float>& weights,
                  uint16_t* out, std::vector<float>& scratch);

// The input (unsigned 16-bit, one channel, width x height x depth) smoothed with a Gaussian of standard
// deviation sigma into `smoothed`, a block of width x height x depth samples with rows of width samples
// that the caller owns; sigma <= 0 copies it. False, the block untouched, for another input or when
// scratch memory cannot be had. Slices run on all cores.
bool SmoothForDerivatives(const NxBuffer3D& input, float sigma, uint16_t* smoothed);

// The first derivative along an axis (1 x, 2 y, 3 z) of an unsigned 16-bit volume into an unsigned 16-bit
// volume of the same size, with the offset 32767. With sigma > 0 the input is smoothed first and half the
// central difference taken (mode 0); without, the difference of `mode` on the input itself: 0 half the
// central difference, -1 the difference with the sample before, 1 with the sample after. False for other
// volumes, axes or modes.
bool ToolsDerivative(const NxBuffer3D& input, NxBuffer3D& output, int axis, float sigma, int mode,
                     BufferTools* tools);

// Half the central difference along an axis (1 x, 2 y, 3 z) of the input smoothed by sigma, truncated
// toward zero, into a signed 16-bit volume of the same size. The input must be unsigned 16-bit. False for
// other volumes or axes.
bool PlainGradient(const NxBuffer3D& input, NxBuffer3D& output, int axis, float sigma);

// The diffusion's steps on one sample, in the form of the algorithms given a BufferTools instance.
struct OffsetSamples {
    using Sample = uint16_t;
    static constexpr int Zero = 32767;

    static int Clamp16(int v) { return v < 0 ? 0 : (v > 65535 ? 65535 : v); }
    // 32767 + floor((next - previous) / 2), the difference clamped to -32767 .. 32768 first.
    static Sample HalfDifference(int next, int previous) {
        return static_cast<Sample>((Clamp16(Zero + next - previous) + Zero) >> 1);
    }
    static int Value(Sample s) { return static_cast<int>(s) - Zero; }
    // The root computed in 32-bit floats (exact squares and sums for 12-bit data), truncated.
    static int Magnitude(int dx, int dy, int dz) {
        const float x = static_cast<float>(dx), y = static_cast<float>(dy), z = static_cast<float>(dz);
        return static_cast<int>(std::sqrt(x * x + y * y + z * z));
    }
    // 32767 + trunc(g x 2^-11 x (component - 32767)), g the diffusivity (2048 for 1).
    static Sample Flux(Sample component, int diffusivity) {
        return static_cast<Sample>(Zero + diffusivity * Value(component) / 2048);
    }
    // The three half differences summed with the offset kept once, clamped after each addition.
    static Sample Divergence(Sample hx, Sample hy, Sample hz) {
        const int xy = Clamp16(static_cast<int>(hy) + hx - Zero);
        return static_cast<Sample>(Clamp16(static_cast<int>(hz) + xy - Zero));
    }
    static uint16_t Update(uint16_t u, Sample divergence, float dT) {
        return Clip12(static_cast<float>(u) + dT * static_cast<float>(Value(divergence)));
    }
    static uint16_t Clip12(float v) {
        return static_cast<uint16_t>(v < 0.0f ? 0.0f : (v > 4095.0f ? 4095.0f : v));
    }
};

// The same steps in the form of the algorithms without a BufferTools instance: signed values without
// offset.
struct SignedSamples {
    using Sample = int16_t;

    static Sample Wrap(int v) { return static_cast<Sample>(static_cast<uint16_t>(v & 0xFFFF)); }
    // trunc((next - previous) / 2).
    static Sample HalfDifference(int next, int previous) { return Wrap((next - previous) / 2); }
    static int Value(Sample s) { return s; }
    static int Magnitude(int dx, int dy, int dz) {
        const double squares =
            static_cast<double>(dx) * dx + static_cast<double>(dy) * dy + static_cast<double>(dz) * dz;
        return static_cast<int>(std::sqrt(squares));
    }
    static Sample Flux(Sample component, int diffusivity) { return Wrap(diffusivity * component / 2048); }
    static Sample Divergence(Sample hx, Sample hy, Sample hz) { return Wrap(Wrap(hx + hy) + hz); }
    static uint16_t Update(uint16_t u, Sample divergence, float dT) {
        return OffsetSamples::Clip12(static_cast<float>(u) + dT * static_cast<float>(divergence));
    }
};

} // namespace Visualization::Processing
