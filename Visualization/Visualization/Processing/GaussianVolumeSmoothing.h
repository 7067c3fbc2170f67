#pragma once

#include "Visualization/Processing/Volume3DRoutines.h"

#include <cstdint>

class BufferTools;
class NxBuffer3D;

// Smoothing of a one-channel volume with a sampled Gaussian along one, two or three axes, by two routes
// that differ at the borders.
//
// The plain route runs one separable pass per axis on any sample kind: each output sample is the float
// sum of the weights (GaussianKernelWeights) times the input along the axis, in increasing order,
// truncated toward zero and stored without clamping (kept to the sample's bits). Positions within the
// radius r of an end read the input mirrored (MirrorIndex: -1 reads 1, L reads L - 1). Every smoothed
// axis must be longer than r.
//
// The slice-kernel route smooths unsigned 16-bit volumes with the integer kernels of
// NxConvolutionKernel2D, as if each slice (axes that cross slices brought into them by exchanging axes)
// were convolved through the BufferTools instance and its margins mirrored (ConvolveSlice): within the
// kernel's reach of an end the output repeats the output reflected about the last position the kernel
// covers. Each smoothed axis needs 3r + 1 samples. The samples are computed directly, without exchanging
// the volume's axes, and equal those of the slice convolutions whatever the instance's kind; the instance
// must be given.
//
// Volumes must hold their samples in one block of width x height x depth samples (HoldsSampleBlock);
// input and output have the same width, height, depth, storage bytes and signedness, and distinct
// blocks. Any other volume, a sigma that is not positive (or above MaximumKernelSigma), or an axis too
// short answers false before anything is written. Sample kinds are those of SampleKind; unsigned 8-bit
// samples are read and written unsigned. Slices run on all cores, with results equal to a run on one.
namespace Visualization::Processing {

// The plain passes along one axis, from `in` to `out` (blocks of dims.Count () samples that do not
// overlap): for signed and unsigned 8-bit, unsigned and signed 16-bit and 32-bit (signed) samples. False,
// nothing written, for sigma refused or an axis not longer than the radius.
bool GaussianPassX(const int8_t* in, int8_t* out, const VolumeDimensionVector& dims, float sigma);
bool GaussianPassX(const uint8_t* in, uint8_t* out, const VolumeDimensionVector& dims, float sigma);
bool GaussianPassX(const uint16_t* in, uint16_t* out, const VolumeDimensionVector& dims, float sigma);
bool GaussianPassX(const int16_t* in, int16_t* out, const VolumeDimensionVector& dims, float sigma);
bool GaussianPassX(const int32_t* in, int32_t* out, const VolumeDimensionVector& dims, float sigma);
bool GaussianPassY(const int8_t* in, int8_t* out, const VolumeDimensionVector& dims, float sigma);
bool GaussianPassY(const uint8_t* in, uint8_t* out, const VolumeDimensionVector& dims, float sigma);
bool GaussianPassY(const uint16_t* in, uint16_t* out, const VolumeDimensionVector& dims, float sigma);
bool GaussianPassY(const int16_t* in, int16_t* out, const VolumeDimensionVector& dims, float sigma);
bool GaussianPassY(const int32_t* in, int32_t* out, const VolumeDimensionVector& dims, float sigma);
bool GaussianPassZ(const int8_t* in, int8_t* out, const VolumeDimensionVector& dims, float sigma);
bool GaussianPassZ(const uint8_t* in, uint8_t* out, const VolumeDimensionVector& dims, float sigma);
bool GaussianPassZ(const uint16_t* in, uint16_t* out, const VolumeDimensionVector& dims, float sigma);
bool GaussianPassZ(const int16_t* in, int16_t* out, const VolumeDimensionVector& dims, float sigma);
bool GaussianPassZ(const int32_t* in, int32_t* out, const VolumeDimensionVector& dims, float sigma);

// The plain route between volumes.
bool SmoothAlongX(const NxBuffer3D& input, NxBuffer3D& output, float sigma);
bool SmoothAlongY(const NxBuffer3D& input, NxBuffer3D& output, float sigma);
bool SmoothAlongZ(const NxBuffer3D& input, NxBuffer3D& output, float sigma);

// The slice-kernel route. Volumes of sample kinds 1, 3 and 4 take the plain route in the one-axis forms;
// the two- and three-axis forms refuse them.
bool SmoothAlongXTools(const NxBuffer3D& input, NxBuffer3D& output, float sigma, BufferTools* tools);
bool SmoothAlongYTools(const NxBuffer3D& input, NxBuffer3D& output, float sigma, BufferTools* tools);
bool SmoothAlongZTools(const NxBuffer3D& input, NxBuffer3D& output, float sigma, BufferTools* tools);
// The square kernel on every slice (x and y).
bool SmoothXYTools(const NxBuffer3D& input, NxBuffer3D& output, float sigma, BufferTools* tools);
// The square kernel across x and z, and across y and z.
bool SmoothXZTools(const NxBuffer3D& input, NxBuffer3D& output, float sigma, BufferTools* tools);
bool SmoothYZTools(const NxBuffer3D& input, NxBuffer3D& output, float sigma, BufferTools* tools);
// The square kernel on every slice, then the column kernel along z.
bool SmoothXYZTools(const NxBuffer3D& input, NxBuffer3D& output, float sigma, BufferTools* tools);

} // namespace Visualization::Processing
