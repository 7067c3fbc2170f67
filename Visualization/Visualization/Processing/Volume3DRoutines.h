#pragma once

#include <cstddef>
#include <cstdint>

class NxBuffer3D;

// The small numeric routines the 3D volume algorithms share.
namespace Visualization::Processing {

// The code by which the 3D algorithms pick a typed routine for a sample: 1 for 1 byte (either
// signedness), 2 for 2 bytes unsigned, 3 for 2 bytes signed, 4 for 4 bytes (signed integers), 0 for
// anything else.
int SampleKind(bool isUnsigned, int storageBytes);
int SampleKind(const NxBuffer3D& volume);

// The dimension vector by which the volume kernels address a volume's single block of samples: width,
// height, depth and the row pitch in samples (row pitch in bytes over storage bytes).
struct VolumeDimensionVector {
    int width = 0;
    int height = 0;
    int depth = 0;
    int pitch = 0;

    // width x height x depth; 0 when a dimension is below 1.
    size_t Count() const {
        return width < 1 || height < 1 || depth < 1
                   ? 0
                   : static_cast<size_t>(width) * static_cast<size_t>(height) * static_cast<size_t>(depth);
    }
};
VolumeDimensionVector VolumeDims(const NxBuffer3D& volume);

// Sample (x, y, z) of a block of width x height x depth samples: x + y width + z width height.
inline size_t LinearIndex(int x, int y, int z, const VolumeDimensionVector& dims) {
    return static_cast<size_t>(x) +
           static_cast<size_t>(dims.width) * (static_cast<size_t>(y) + static_cast<size_t>(z) * dims.height);
}

// The border rule of the convolutions: i < 0 gives -i, 0 <= i < n gives i, i >= n gives 2n - i - 1. The
// left border reflects without repeating the edge sample (-1 gives 1), the right border repeats it (n
// gives n - 1).
inline int MirrorIndex(int i, int n) {
    return i < 0 ? -i : (i < n ? i : 2 * n - i - 1);
}

// The taps of a Gaussian kernel of standard deviation sigma (in samples): 2 floor(2 sigma) + 1, with
// 2 sigma formed as a 32-bit float, and at least 3.
int GaussianKernelSize(float sigma);

// Every sample of `out` becomes sqrt(gx^2 + gy^2 + gz^2) of the three components at its place, truncated
// toward zero. The four volumes must have the width, height and depth of gx; the components are all
// signed 16-bit or all 32-bit, never unsigned; the output is 8-bit, unsigned or signed 16-bit, or 32-bit
// (where the root is rounded to a 32-bit float first). Any other combination answers false and writes
// nothing.
bool GradientMagnitude(const NxBuffer3D& gx, const NxBuffer3D& gy, const NxBuffer3D& gz, NxBuffer3D& out);

// 1D Gaussian smoothing of a profile in place with weights exp(-k^2 / (n^2 / 2)), k = -n .. n, divided
// by their sum; the profile is extended by n samples at each end by mirroring that repeats the edge
// sample. Sums are formed in double precision; the integer forms truncate them toward zero. False, the
// profile untouched, for null values, n < 1 or fewer than 2n + 1 values.
bool SmoothProfile(uint8_t* values, int n, int count);
bool SmoothProfile(uint16_t* values, int n, int count);
bool SmoothProfile(int16_t* values, int n, int count);
bool SmoothProfile(int32_t* values, int n, int count);
bool SmoothProfile(double* values, int n, int count);

} // namespace Visualization::Processing
