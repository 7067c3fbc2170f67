#pragma once

class CVisuPoint;

// The test the cut-plane managers put the values they restore from a volume context through: a
// document may hold anything, a cut only numbers it can turn into voxel indices.
namespace Visualization {

// A finite number whose magnitude stays below 2^30: a voxel index or length, or the sum of two, fits
// a 32-bit integer.
bool IsVoxelValue(double value);
bool IsVoxelValue(const CVisuPoint& point);

} // namespace Visualization
