#pragma once

#include "Visualization/Processing/Volume3DRoutines.h"

#include <cstdint>

class BufferTools;
class NxBuffer3D;

// Differences of volumes along one axis, smoothed gradients, and the divergence of a vector field, by the
// two routes of the smoothing (GaussianVolumeSmoothing.h). A gradient along an axis is the difference
// along it of the volume smoothed along the other two axes.
//
// The plain route works on any sample kind and writes signed differences: half the central difference,
// trunc ((in (p + 1) - in (p - 1)) / 2), the ends read mirrored (MirrorIndex), so that the first sample
// gives 0 and the last half its difference with the one before.
//
// The slice-kernel route works on unsigned 16-bit volumes and writes differences biased by 32767 (a
// sample v stands for v - 32767), as if each slice (other axes brought into the slices by exchanging
// axes) were differenced through the BufferTools instance's biased subtraction, clamped to 0 .. 65535,
// and its margins mirrored: mode 0 gives 32767 + floor((in (p + 1) - in (p - 1)) / 2), the difference
// clamped to -32767 .. 32768 first, and each end repeats the value two samples inward; mode -1 gives
// 32767 - (in (p) - in (p - 1)), the first sample repeating the third; mode 1 gives 32767 + in (p + 1) -
// in (p), the last sample repeating the third from the end. The differenced axis needs 4 samples in mode
// 0 and 3 in modes -1 and 1. The samples are computed directly and equal those of the slice operations
// whatever the instance's kind; the instance must be given.
//
// Volumes must hold their samples in one block (HoldsSampleBlock), outputs in blocks distinct from their
// inputs. A check that fails, an axis too short or a sigma refused answers false before the output is
// written. Slices run on all cores, with results equal to a run on one.
namespace Visualization::Processing {

// Half the central difference along the axis, kept to the sample's bits, for signed and unsigned 8-bit,
// unsigned and signed 16-bit and 32-bit samples; `in` and `out` blocks of dims.Count () samples that do
// not overlap. False, nothing written, for an axis of fewer than 2 samples.
bool CentralDifferenceX(const int8_t* in, int8_t* out, const VolumeDimensionVector& dims);
bool CentralDifferenceX(const uint8_t* in, uint8_t* out, const VolumeDimensionVector& dims);
bool CentralDifferenceX(const uint16_t* in, uint16_t* out, const VolumeDimensionVector& dims);
bool CentralDifferenceX(const int16_t* in, int16_t* out, const VolumeDimensionVector& dims);
bool CentralDifferenceX(const int32_t* in, int32_t* out, const VolumeDimensionVector& dims);
bool CentralDifferenceY(const int8_t* in, int8_t* out, const VolumeDimensionVector& dims);
bool CentralDifferenceY(const uint8_t* in, uint8_t* out, const VolumeDimensionVector& dims);
bool CentralDifferenceY(const uint16_t* in, uint16_t* out, const VolumeDimensionVector& dims);
bool CentralDifferenceY(const int16_t* in, int16_t* out, const VolumeDimensionVector& dims);
bool CentralDifferenceY(const int32_t* in, int32_t* out, const VolumeDimensionVector& dims);
bool CentralDifferenceZ(const int8_t* in, int8_t* out, const VolumeDimensionVector& dims);
bool CentralDifferenceZ(const uint8_t* in, uint8_t* out, const VolumeDimensionVector& dims);
bool CentralDifferenceZ(const uint16_t* in, uint16_t* out, const VolumeDimensionVector& dims);
bool CentralDifferenceZ(const int16_t* in, int16_t* out, const VolumeDimensionVector& dims);
bool CentralDifferenceZ(const int32_t* in, int32_t* out, const VolumeDimensionVector& dims);

// The smoothed gradient along the axis: the input smoothed by the plain passes along the two other axes
// (through a temporary volume of the input's shape), then half its central difference along the axis.
// The output must be signed, of the input's shape and storage size; the input of sample kind 1 to 4.
bool SmoothedGradientX(const NxBuffer3D& input, NxBuffer3D& output, float sigma);
bool SmoothedGradientY(const NxBuffer3D& input, NxBuffer3D& output, float sigma);
bool SmoothedGradientZ(const NxBuffer3D& input, NxBuffer3D& output, float sigma);

// sum += half the central difference of the component along the axis, on signed 16-bit samples, each
// addition kept to 16 bits. False, nothing written, for an axis of fewer than 2 samples.
bool AccumulateDivergenceX(const int16_t* component, int16_t* sum, const VolumeDimensionVector& dims);
bool AccumulateDivergenceY(const int16_t* component, int16_t* sum, const VolumeDimensionVector& dims);
bool AccumulateDivergenceZ(const int16_t* component, int16_t* sum, const VolumeDimensionVector& dims);

// The divergence of a field of signed 16-bit components: the half central differences of x along x, y
// along y and z along z summed from 0, kept to 16 bits. All four volumes signed 16-bit of one shape.
bool Divergence(const NxBuffer3D& componentX, const NxBuffer3D& componentY, const NxBuffer3D& componentZ,
                NxBuffer3D& output);

// The biased difference of the mode (-1, 0 or 1) along the axis.
bool DifferenceXTools(const NxBuffer3D& input, NxBuffer3D& output, int mode, BufferTools* tools);
bool DifferenceYTools(const NxBuffer3D& input, NxBuffer3D& output, int mode, BufferTools* tools);
bool DifferenceZTools(const NxBuffer3D& input, NxBuffer3D& output, int mode, BufferTools* tools);

// The input smoothed by the slice kernels along the two other axes (gaussianSmooth3D with the
// instance), then the biased difference of mode 0 along the axis.
bool SmoothedDifferenceXTools(const NxBuffer3D& input, NxBuffer3D& output, float sigma, BufferTools* tools);
bool SmoothedDifferenceYTools(const NxBuffer3D& input, NxBuffer3D& output, float sigma, BufferTools* tools);
bool SmoothedDifferenceZTools(const NxBuffer3D& input, NxBuffer3D& output, float sigma, BufferTools* tools);

// The gradient along the axis: with sigma > 0 the smoothed difference (the mode unused), else the
// difference of the mode.
bool GradientXTools(const NxBuffer3D& input, NxBuffer3D& output, float sigma, int mode, BufferTools* tools);
bool GradientYTools(const NxBuffer3D& input, NxBuffer3D& output, float sigma, int mode, BufferTools* tools);
bool GradientZTools(const NxBuffer3D& input, NxBuffer3D& output, float sigma, int mode, BufferTools* tools);
// The same along axis 1 x, 2 y or 3 z; another axis answers false.
bool GradientTools(const NxBuffer3D& input, NxBuffer3D& output, float sigma, int mode, int axis,
                   BufferTools* tools);

// output = clamp (a + b + offset, 0, 65535) on unsigned 16-bit volumes of one shape; the output may be
// a or b. Other sample kinds are refused.
bool AddVolumesTools(const NxBuffer3D& a, const NxBuffer3D& b, NxBuffer3D& output, int offset,
                     BufferTools* tools);

// The divergence of a field of biased components: 32767 plus the mode-0 differences of x along x, y
// along y and z along z, the output clamped to 0 .. 65535 after the first and after the second addition.
// All four volumes unsigned 16-bit of one shape, every axis of at least 4 samples, the output distinct
// from the components.
bool DivergenceTools(const NxBuffer3D& componentX, const NxBuffer3D& componentY, const NxBuffer3D& componentZ,
                     NxBuffer3D& output, BufferTools* tools);

} // namespace Visualization::Processing
