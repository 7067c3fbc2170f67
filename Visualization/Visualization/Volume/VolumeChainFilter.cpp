#include "Visualization/Volume/VolumeChainFilter.h"

#include "VisuCore/Events/FilterProgress.h"

namespace {

// Maps the running filter's 0..1 onto its share of the whole chain.
class ChainProgress : public FilterProgress {
public:
    explicit ChainProgress(FilterProgress& target) : m_Target(target) {}
    void Select(int offset, int current, int total) {
        m_Offset = offset;
        m_Current = current;
        m_Total = total;
    }
    void OnProgress(double fraction, bool* cancel) override {
        const double whole = m_Total > 0 ? (m_Current * fraction + m_Offset) / m_Total : fraction;
        m_Target.OnProgress(whole, cancel);
    }

private:
    FilterProgress& m_Target;
    int m_Offset = 0;
    int m_Current = 0;
    int m_Total = 0;
};

} // namespace

VolumeChainFilter::VolumeChainFilter() = default;

VolumeChainFilter::~VolumeChainFilter() = default;

void VolumeChainFilter::Add(IVolumeFilter* filter) {
    if (filter != nullptr && filter != this)
        m_Filters.push_back(filter);
}

int VolumeChainFilter::GetStepCount(const CVolumeBuffer& volume) const {
    int steps = 0;
    for (const IVolumeFilter* filter : m_Filters)
        steps += filter->GetStepCount(volume);
    return steps;
}

bool VolumeChainFilter::Apply(CVolumeBuffer& volume, FilterProgress& progress) {
    const int total = GetStepCount(volume);
    int done = 0;
    ChainProgress chain(progress);
    for (IVolumeFilter* filter : m_Filters) {
        // Taken before the filter runs: a resampler changes the volume it is measured on.
        const int steps = filter->GetStepCount(volume);
        chain.Select(done, steps, total);
        bool ok = false;
        try {
            ok = filter->Apply(volume, chain);
        } catch (...) {
            ok = false;
        }
        done += steps;
        if (!ok)
            return false;
    }
    return true;
}
