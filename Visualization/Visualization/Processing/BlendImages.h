#pragma once

class vtkImageData;

namespace Visualization::Processing {

// Fills `target` with weight x second + (1 - weight) x first: a weight of 0 or less makes it share the
// first image's samples, 1 or more the second's. Both images have the same extent, scalar type and
// components. The caller marks the target modified. Called on the thread that updates the views.
void BlendImages(vtkImageData* target, vtkImageData* first, vtkImageData* second, float weight);

} // namespace Visualization::Processing
