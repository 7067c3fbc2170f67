#pragma once

class NxImageMemory;
class vtkImageData;

// Makes `out` a one-channel view of the scalars of `image` without copying them: 8-, 16- or 32-bit
// integer scalars, width and height of the image, its first slice (and, with several components per
// point, its first width x height samples). False, `out` untouched, for other scalar types. The view
// lives only as long as the image keeps its scalars.
bool NxAttachVtkImage(vtkImageData* image, NxImageMemory* out);
