#pragma once

#include "Visualization/Volume/IVolumeFilter.h"

#include <string>
#include <utility>
#include <vector>

// Runs its filters in the order they were added on one target volume, with one overall progress in
// which each filter counts for its step count. It does not own the filters: whoever adds one keeps it
// alive while the chain is used.
//
// A run can be cancelled: a filter that passes a cancel flag to the sink stops when the sink sets it,
// and between two filters the chain asks the sink itself (a report of the share done so far, with a
// flag). Either ends the run, without the filters still to come.
class VolumeChainFilter : public IVolumeFilter {
public:
    VolumeChainFilter();
    ~VolumeChainFilter() override;

    // Appends the filter, named in the texts of its failures ("filter <position>" without a name); a
    // null filter or the chain itself is ignored. A filter added twice runs twice.
    void Add(IVolumeFilter* filter, std::string name = std::string());
    std::size_t GetFilterCount() const { return m_Filters.size(); }

    int GetStepCount(const CVolumeBuffer& volume) const override;
    // True when every filter succeeded (an empty chain too). The first filter that fails or throws ends
    // the run with false, as does a cancel; no exception leaves the chain.
    bool Apply(CVolumeBuffer& volume, FilterProgress& progress) override;

    // Why the last run answered false: "<name> failed" for a filter that answered false, "<name>: <the
    // exception's text>" for one that threw, "cancelled"; empty after a run that succeeded.
    const std::string& GetError() const { return m_Error; }
    // Whether the last run ended by a cancel.
    bool WasCancelled() const { return m_Cancelled; }

private:
    std::vector<std::pair<IVolumeFilter*, std::string>> m_Filters;
    std::string m_Error;
    bool m_Cancelled = false;
};
