#pragma once

#include "Visualization/Volume/Volume3DCharger.h"

class FilterProgress;

// Charges on the calling thread, reporting the reduction's progress.
class SyncVolume3DCharger : public Volume3DCharger {
public:
    // Reports go to `progress` (not owned); without one, to the application as PROGRESS_FILTER.
    explicit SyncVolume3DCharger(FilterProgress* progress = nullptr);
    ~SyncVolume3DCharger() override;

    void SetProgress(FilterProgress* progress);

    // Reduces the source, makes the result current and emits Loaded. When the reduction yields nothing
    // (a volume it does not take, a cancel from the sink, a failure) the full-resolution volume becomes
    // current instead; a failure is then reported (Failed, after Loaded). False for a null source, a
    // cancel and a failure.
    bool Load(IVolumeFilter* filterA, IVolumeFilter* filterB, CVolumeBuffer* source) override;

private:
    FilterProgress* m_Progress;
};
