#pragma once

#include "Volume/CVolumeBuffer.h"

class FilterProgress;

// A filter on a volume, run on the thread that calls Apply (the charging thread or the GUI thread). The
// chain of the 3D charge runs several of them one after the other into one target volume.
class IVolumeFilter {
public:
    IVolumeFilter() = default;
    IVolumeFilter(const IVolumeFilter&) = delete;
    IVolumeFilter& operator=(const IVolumeFilter&) = delete;
    virtual ~IVolumeFilter();

    // The weight of this filter's run on `volume` in a chain's overall progress.
    virtual int GetStepCount(const CVolumeBuffer& volume) const = 0;
    // Filters into `volume`, reporting to `progress`; true on success.
    virtual bool Apply(CVolumeBuffer& volume, FilterProgress& progress) = 0;
};

// The per-slice progress of the volume buffer's tools (slice index, last index, cancel flag) as fractions
// for `sink`, which must outlive the returned callback.
VolumeProgress MakeVolumeProgress(FilterProgress& sink);
