#pragma once

#include "Visualization/Volume/IVolumeFilter.h"

// Reduces a volume of 2-byte samples by one factor on every axis, each output voxel the median of its
// box of source voxels (2 x 2 x 2 for the factor 0.5). A factor above 0.5 reduces nothing: the source is
// copied.
class VolumeMedianResampleFilter : public IVolumeFilter {
public:
    VolumeMedianResampleFilter(const CVolumeBuffer& source, double factor);
    ~VolumeMedianResampleFilter() override;

    // The source's size scaled by the factor (rounded down), one channel of 16 bits with the source's
    // signedness, without samples.
    bool PrepareDestination(CVolumeBuffer& destination) const;

    int GetStepCount(const CVolumeBuffer& volume) const override;
    // False when the source holds no samples or anything fails, the destination's memory included.
    bool Apply(CVolumeBuffer& destination, FilterProgress& progress) override;

private:
    const CVolumeBuffer& m_Source;
    double m_Factor;
};
