#pragma once

#include "Visualization/Volume/IVolumeFilter.h"

// Scales a volume by one factor on all three axes with the toolkit's resampler (cubic interpolation).
class VolumeVtkResampleFilter : public IVolumeFilter {
public:
    // The source is not owned and must outlive Apply.
    VolumeVtkResampleFilter(const CVolumeBuffer& source, double factor);
    ~VolumeVtkResampleFilter() override;

    int GetStepCount(const CVolumeBuffer& volume) const override;
    // The target becomes the source scaled (each size rounded down by the toolkit), of the source's pixel
    // type; a factor of exactly 1 copies the source. Reports 1.0 when done. False when the source cannot
    // be imported, or the toolkit's output or the target cannot be allocated.
    bool Apply(CVolumeBuffer& target, FilterProgress& progress) override;

private:
    const CVolumeBuffer& m_Source;
    double m_Factor;
};
