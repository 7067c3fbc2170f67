#pragma once

struct SliceKey;
class vtkImageData;

// A thin slice whose pixels all stand on voxel centres (its corner on a voxel, each pixel step a whole
// number of voxels along each axis of the volume, as orthogonal slices at the volume's own resolution
// are) holds the voxels themselves: the linear reslice of such a slice gives each pixel its voxel's
// value, and 0 outside the volume. Copying them gives those pixels bit for bit at the speed of memory.
// Taken only where that holds exactly: samples of 8 or 16 bits and one component (a position off its
// voxel by less than 1e-6 then rounds to the voxel's value in the reslice too), an input without a turn
// of its own (direction matrix the identity). GUI thread; the copy itself runs on the toolkit's threads.
namespace VoxelGridSlice {

// Whether the slice of the key (thin, its corner and axes in the input's world coordinates, pixel
// spacing spacingX, spacingY, last pixel index columns, rows) stands on the input's voxel grid.
bool Applies(vtkImageData* input, const SliceKey& key);

// Fills `output` as the reslice would (origin 0, the key's spacing, extent 0..columns x 0..rows, the
// input's scalar type and array name); false, leaving it untouched, where the slice does not apply.
// Scalars the output already has of the right type and size are written over.
bool Copy(vtkImageData* input, const SliceKey& key, vtkImageData* output);

} // namespace VoxelGridSlice
