#pragma once

#include "Visualization/Volume/IVolumeFilter.h"

// Makes the target a copy of its source (size, pixel type, samples, layout).
class VolumeCopyFilter : public IVolumeFilter {
public:
    explicit VolumeCopyFilter(const CVolumeBuffer& source);
    ~VolumeCopyFilter() override;

    int GetStepCount(const CVolumeBuffer& volume) const override;
    bool Apply(CVolumeBuffer& destination, FilterProgress& progress) override;

private:
    const CVolumeBuffer& m_Source;
};
