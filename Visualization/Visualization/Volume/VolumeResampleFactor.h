#pragma once

#include "Volume/CVolumeBuffer.h"

#include <cstdint>

// The factor per axis that brings a volume of 2-byte samples within `budget` bytes: 1.0 when it fits
// (the budget becomes the volume's bytes), else the cube root of budget / bytes (the budget becomes the
// bytes of the reduced volume, sizes rounded down).
double ComputeResampleFactor(const VolumeDimensions& volume, int64_t& budget);
// As ComputeResampleFactor, snapped for the median resampler: above 0.75 to 1.0, above 0.5 or above
// `threshold` to 0.5, otherwise kept; the budget becomes the bytes of the volume reduced by the result.
double ComputeMedianResampleFactor(const VolumeDimensions& volume, int64_t& budget, double threshold);
// Size of an axis of n voxels scaled by the factor, rounded down.
int ScaledDimension(int n, double factor);
// The destination of a resampler: the source's size scaled by the factor, one channel of 16 bits with
// the source's signedness; the samples too (zeroed) with `allocate`.
bool PrepareResampledVolume(const CVolumeBuffer& source, double factor, CVolumeBuffer& destination, bool allocate);
