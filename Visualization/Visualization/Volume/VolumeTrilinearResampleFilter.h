#pragma once

#include "Visualization/Volume/IVolumeFilter.h"

// Scales a volume of 2-byte samples by one factor on every axis with trilinear blending of the source
// samples (the quick reduction of the 3D charge). Output voxel (x, y, z) blends the eight source voxels
// around ((x + 0.5) / f', (y + 0.5) / f', (z + 0.5) / f') with f' the exact ratio of the sizes; voxels
// whose position falls in the last column, row or slice of the source stay 0. Samples keep their
// signedness.
class VolumeTrilinearResampleFilter : public IVolumeFilter {
public:
    // Throws NxBuffer3DToolsException "Invalid resample factor (must be >= 0.01)" for a factor below 0.01.
    VolumeTrilinearResampleFilter(const CVolumeBuffer& source, double factor);
    ~VolumeTrilinearResampleFilter() override;

    // The source's size scaled by the factor (rounded down), one channel of 16 bits with the source's
    // signedness; with `allocate` the samples too, zeroed.
    bool PrepareDestination(CVolumeBuffer& destination, bool allocate) const;

    int GetStepCount(const CVolumeBuffer& volume) const override;
    // False when the destination holds no samples or the source is not of 2-byte samples. A cancel from
    // the sink stops the run after the present slice, later slices left 0; that is still success.
    bool Apply(CVolumeBuffer& destination, FilterProgress& progress) override;

private:
    const CVolumeBuffer& m_Source;
    double m_Factor;
};
