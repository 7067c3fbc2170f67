#include "Visualization/Volume/VolumeChainFilter.h"

#include "VisuCore/Events/FilterProgress.h"

#include <exception>

namespace {

// Maps the running filter's 0..1 onto its share of the whole chain, and notes a cancel the sink asks
// for.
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
        if (cancel != nullptr && *cancel)
            m_Cancelled = true;
    }
    bool IsCancelled() const { return m_Cancelled; }

private:
    FilterProgress& m_Target;
    int m_Offset = 0;
    int m_Current = 0;
    int m_Total = 0;
    bool m_Cancelled = false;
};

} // namespace

VolumeChainFilter::VolumeChainFilter() = default;

VolumeChainFilter::~VolumeChainFilter() = default;

void VolumeChainFilter::Add(IVolumeFilter* filter, std::string name) {
    if (filter == nullptr || filter == this)
        return;
    if (name.empty())
        name = "filter " + std::to_string(m_Filters.size() + 1);
    m_Filters.emplace_back(filter, std::move(name));
}

int VolumeChainFilter::GetStepCount(const CVolumeBuffer& volume) const {
    int steps = 0;
    for (const auto& entry : m_Filters)
        steps += entry.first->GetStepCount(volume);
    return steps;
}

bool VolumeChainFilter::Apply(CVolumeBuffer& volume, FilterProgress& progress) {
    m_Error.clear();
    m_Cancelled = false;
    const int total = GetStepCount(volume);
    int done = 0;
    ChainProgress chain(progress);
    for (std::size_t i = 0; i < m_Filters.size(); ++i) {
        IVolumeFilter* filter = m_Filters[i].first;
        const std::string& name = m_Filters[i].second;
        // Taken before the filter runs: a resampler changes the volume it is measured on.
        const int steps = filter->GetStepCount(volume);
        if (i > 0) {
            // Between two filters: the sink may stop the run before the next one starts.
            chain.Select(done, 0, total);
            bool cancel = false;
            chain.OnProgress(0.0, &cancel);
        }
        bool ok = false;
        if (!chain.IsCancelled()) {
            chain.Select(done, steps, total);
            try {
                ok = filter->Apply(volume, chain);
                if (!ok)
                    m_Error = name + " failed";
            } catch (const std::exception& e) {
                m_Error = name + ": " + e.what();
            } catch (...) {
                m_Error = name + " failed with an unknown error";
            }
        }
        // A filter that stops at a cancel may still answer true: its result is partial all the same.
        if (chain.IsCancelled()) {
            m_Cancelled = true;
            m_Error = "cancelled";
            return false;
        }
        done += steps;
        if (!ok)
            return false;
    }
    return true;
}
