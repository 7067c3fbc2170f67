#pragma once

class vtkImageData;

namespace Visualization::Processing {

// Fills `target` with weight x second + (1 - weight) x first: a weight of 0 or less makes it share the
// first image's samples, 1 or more the second's. Both images have the same extent, scalar type and
// components. The caller marks the target modified. Called on the thread that updates the views.
void BlendImages(vtkImageData* target, vtkImageData* first, vtkImageData* second, float weight);

// The vector instructions the blend of 8- and 16-bit samples runs on, in order of width. Every form gives
// the same samples; the widest one the processor has is taken.
enum class BlendVectors { Base, Avx2, Avx512 };

// The form the blend takes now: the processor's widest, held to the limit below.
BlendVectors BlendVectorsInUse();

// Holds the blend to `widest` at most (Avx512, the default, lets the processor choose), so that tests
// and benchmarks can compare each form with the base one. May be called from any thread.
void LimitBlendVectors(BlendVectors widest);

} // namespace Visualization::Processing
