#pragma once

#include <vtkSmartPointer.h>

class CVolumeBuffer;
class NxPixelType;
class vtkImageImport;

// The one way a volume buffer becomes a toolkit image: an import over the buffer's samples, without
// copying them. The image owns the samples jointly with the buffer: the import and every image made from
// it (its output, shallow copies of that output, anything that holds the output's scalars) keep a share
// of them, so such an image stays readable after the buffer frees, reallocates or swaps the samples.
namespace Visualization {

// The toolkit scalar type of a volume's samples by storage size: 8 bits unsigned char (signed char for
// signed samples), 16 bits unsigned short or short, 32 bits int; 0 for any other size.
int VolumeScalarType(const NxPixelType& type);

// A new import over the buffer: whole and data extent 0 .. n - 1 per axis, spacing 1 (the toolkit image
// is in voxel units; the physical spacing is kept apart), origin 0, one component; Modified and Update
// done. Null for a buffer whose samples are not one linear block (none, bricks, one block per slice) or
// of a storage size the toolkit has no type for. A buffer that borrows its samples (WrapData) is
// imported without a share: their owner must keep them alive while the image is used.
vtkSmartPointer<vtkImageImport> MakeVolumeImport(const CVolumeBuffer& buffer);

} // namespace Visualization
