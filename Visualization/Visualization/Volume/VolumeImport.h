#pragma once

#include <vtkSmartPointer.h>

class CVolumeBuffer;
class NxPixelType;
class vtkImageImport;

// The one way a volume buffer becomes a toolkit image: an import over the buffer's samples, without
// copying them and without ever freeing them.
namespace Visualization {

// The toolkit scalar type of a volume's samples by storage size: 8 bits unsigned char (signed char for
// signed samples), 16 bits unsigned short or short, 32 bits int; 0 for any other size.
int VolumeScalarType(const NxPixelType& type);

// Points the import at the buffer's samples: whole and data extent 0 .. n - 1 per axis, spacing 1 (the
// toolkit image is in voxel units; the physical spacing is kept apart), origin 0, one component; then
// Modified and Update. The buffer must hold its samples in one linear block (no bricks) and outlive
// every use of the import's output. False, with the import's pointer cleared and nothing updated,
// for a buffer without such samples or of a storage size the toolkit has no type for.
bool ImportVolumeBuffer(vtkImageImport* import, const CVolumeBuffer& buffer);
// A new import over the buffer, or null when ImportVolumeBuffer refuses it.
vtkSmartPointer<vtkImageImport> MakeVolumeImport(const CVolumeBuffer& buffer);

} // namespace Visualization
