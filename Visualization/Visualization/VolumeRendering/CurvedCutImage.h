#pragma once

#include <cstdint>
#include <vector>

class FilterProgress;
class vtkImageData;
class vtkPoints;

namespace VtkExtensionsAPI {

// How a curved cut is sampled.
struct CurvedCutImageParameters {
    // First axial slice (row 0 of the image) and the number of slices covered.
    std::int32_t ZStart = 0;
    std::uint32_t RowCount = 0;
    // Slab thickness in voxels across the curve; 1 or less is a thin cut.
    std::uint32_t Thickness = 1;
    // Kept for the callers; it has no effect.
    bool StopAtMaximum = false;
    // Bilinear sampling in the axial slices when set, nearest otherwise.
    bool Interpolate = true;
    // Thick cuts: 0 the (intensity-weighted, with a weight table) mean, 1 the maximum.
    std::uint32_t ProjectionMode = 0;
    // Voxels between two samples across the slab; anything but a positive step counts as 1.
    float ThicknessStep = 1.0f;
    // Curve points between two columns; below 1 counts as 1. Rows step by its nearest integer.
    float CurveStep = 1.0f;
};

// The image of a curved cut through the volume (one component, short or unsigned short): column c
// follows the curve (x, y in continuous voxel coordinates, z ignored) at curve parameter c x CurveStep,
// row r is the axial slice ZStart + r x round(CurveStep). A thin cut samples the curve itself; a thick
// cut samples, per column, Thickness / ThicknessStep points (made odd) on the curve's normal, from
// +Thickness / 2 on, and keeps their mean, their intensity-weighted mean (weights[v - volume minimum]
// for a non-empty table and a mode other than 1) or their maximum. Samples outside the volume (x or
// y not above 0 or past the last voxel, a slice outside the volume) count as 0.
//
// Images of (volume, position, thickness) are cached process-wide, while the reference points (the
// curve's control points), the slices and, for slabs, the projection mode stay as they were; caching is
// off without interpolation or with a step above 1. Progress goes to the sink, when given, on the
// calling thread. GUI thread only. False, the output untouched, without a curve or for another scalar
// type.
bool BuildCurvedCutImage(vtkImageData* output, vtkImageData* volume, vtkPoints* reference, vtkPoints* curve,
                         int position, const std::vector<double>& weights, const CurvedCutImageParameters& parameters,
                         FilterProgress* progress);

// Empties the cache of curved-cut images; the clean-up registry runs it with the last volume.
void ClearCurvedCutImageCache();
// The number of images the cache holds.
int GetCurvedCutImageCacheSize();

} // namespace VtkExtensionsAPI
