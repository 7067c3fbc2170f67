#pragma once

#include "Image/NxConvolutionKernel.h"

#include <cstdint>
#include <vector>

class BufferTools;
class NxBuffer2D;

namespace Visualization::Processing {

// The largest standard deviation (in samples) the Gaussian kernels and smoothings take: its kernel of
// 2 floor(2 sigma) + 1 taps still counts in an int. Larger ones, and NaN, are refused.
constexpr float MaximumKernelSigma = 65536.0f;

// The sampled Gaussian of standard deviation sigma over GaussianKernelSize (sigma) taps, centre
// r = (taps - 1) / 2: w[i] = exp(-(i - r)^2 / (2 sigma^2)), each formed in extended precision from float
// operands and kept as a float, then divided by their float sum. Empty for sigma <= 0, NaN or above
// MaximumKernelSigma.
std::vector<float> GaussianKernelWeights(float sigma);

// The integer Gaussian kernels of the slice convolutions: a sampled Gaussian (GaussianKernelWeights)
// scaled to integers and divided by the sum of its coefficients, anchored at its centre. Each builder
// clears the kernel first and answers false, the kernel empty, when sigma is refused or the
// coefficients cannot be allocated.
class NxConvolutionKernel2D : public NxConvolutionKernel {
public:
    NxConvolutionKernel2D() = default;
    ~NxConvolutionKernel2D() override;

    // n x 1, coefficients trunc(1024 g[i]).
    bool MakeGaussianRow(float sigma);
    // 1 x n, coefficients trunc(1024 g[i]) from top to bottom.
    bool MakeGaussianColumn(float sigma);
    // n x n, row k and column j trunc(g[j] s g[k]) with s = trunc(1 / g[0]^2 + 1), so that the corner
    // coefficient is about 1. The products are exact (extended precision) and so the kernel symmetric.
    bool MakeGaussian2D(float sigma);

private:
    bool MakeLine(float sigma, bool row);
};

// Copies the computed region of an image onto its margins, where a kernel of the given shape and anchor
// does not fit: the region is columns ax .. width - kernelWidth + ax and rows ay .. height -
// kernelHeight + ay, and every sample outside it takes the sample reflected about the region's first or
// last column and row (the edge itself not repeated; corners reflect both ways). The image's rows are
// `width` samples apart. False, nothing written, for an image too small for the region to cover its
// reflections (fewer than kernel size + anchor or than 2 kernel size - anchor - 1 samples along an axis;
// for a centred kernel of radius r, 3r + 1), for an anchor outside the kernel or a null image. The two
// 16-bit forms are the same copy of bits.
bool MirrorMargins(uint8_t* samples, int width, int height, int kernelWidth, int kernelHeight, int anchorX,
                   int anchorY);
bool MirrorMargins(uint16_t* samples, int width, int height, int kernelWidth, int kernelHeight, int anchorX,
                   int anchorY);
bool MirrorMargins(int16_t* samples, int width, int height, int kernelWidth, int kernelHeight, int anchorX,
                   int anchorY);
bool MirrorMargins(uint32_t* samples, int width, int height, int kernelWidth, int kernelHeight, int anchorX,
                   int anchorY);

// Convolves a one-channel slice with the kernel through the BufferTools instance (each sample where the
// whole kernel fits: the weighted sum, kernel turned by half a turn, divided by the divisor and
// saturated), then mirrors the margins (MirrorMargins) of the destination. False when the convolution
// fails (no instance, the same slice or samples twice, another geometry), for a destination of sample
// kind 0, for slices whose rows are not exactly width samples apart, or for slices too small for the
// margins (see MirrorMargins). The destination may then be partly written.
bool ConvolveSlice(BufferTools* tools, const NxBuffer2D& source, NxBuffer2D& destination,
                   NxConvolutionKernel& kernel);

} // namespace Visualization::Processing
