#pragma once

#include "Visualization/Volume/IVolumeFilter.h"

#include <vector>

// Runs its filters in the order they were added on one target volume, with one overall progress in
// which each filter counts for its step count. It does not own the filters: whoever adds one keeps it
// alive while the chain is used.
class VolumeChainFilter : public IVolumeFilter {
public:
    VolumeChainFilter();
    ~VolumeChainFilter() override;

    // Appends the filter; a null filter or the chain itself is ignored. A filter added twice runs twice.
    void Add(IVolumeFilter* filter);
    std::size_t GetFilterCount() const { return m_Filters.size(); }

    int GetStepCount(const CVolumeBuffer& volume) const override;
    // True when every filter succeeded (an empty chain too). The first filter that fails or throws
    // ends the run with false; no exception leaves the chain.
    bool Apply(CVolumeBuffer& volume, FilterProgress& progress) override;

private:
    std::vector<IVolumeFilter*> m_Filters;
};
