#pragma once

// The slices a slicing result of a view stands for: their spacing and their count, from the layout's
// mode code, the slice type of the result's first view, the view's voxel size and the volume's sizes in
// voxels. False when nothing is to be stored: a layout without sliced results, or a count that is not
// positive (a voxel size not yet known, -1, would give a negative count along a curve).
bool GetSlicingResultSlices(int modeCode, int sliceType, const double voxelSize[3], const int sizes[3],
                            double& spacing, int& count);
