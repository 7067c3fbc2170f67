#include "Visualization/Volume/CreateVolume3DThreader.h"

#include "VisuCore/Events/FilterProgress.h"
#include "Visualization/Volume/AsyncVolume3DCharger.h"
#include "Visualization/VolumeRendering/RayCastGradients.h"
#include "Volume/CVolumeBuffer.h"

#include <exception>
#include <utility>

namespace {

// The job's sink: passes each report on, then asks the chunk that reported to stop when the charge has
// been cancelled meanwhile.
class ChargeProgress : public FilterProgress {
public:
    ChargeProgress(const std::atomic<bool>& cancel, FilterProgress* forward) : m_Cancel(cancel), m_Forward(forward) {}
    void OnProgress(double fraction, bool* cancel) override {
        if (m_Forward != nullptr)
            m_Forward->OnProgress(fraction, cancel);
        if (cancel != nullptr && m_Cancel)
            *cancel = true;
    }

private:
    const std::atomic<bool>& m_Cancel;
    FilterProgress* m_Forward;
};

} // namespace

CreateVolume3DThreader::CreateVolume3DThreader(AsyncVolume3DCharger& charger, const CVolumeBuffer& source,
                                               IVolumeFilter* filterA, IVolumeFilter* filterB,
                                               const Volume3DReduction& reduction, int gradientThreads,
                                               const std::atomic<bool>& cancel, FilterProgress* progress)
    : m_Charger(charger), m_Source(source), m_FilterA(filterA), m_FilterB(filterB), m_Reduction(reduction),
      m_GradientThreads(gradientThreads), m_Cancel(cancel), m_Progress(progress) {}

CreateVolume3DThreader::~CreateVolume3DThreader() {
    Terminate();
}

bool CreateVolume3DThreader::IsRunning() const {
    return m_Running;
}

bool CreateVolume3DThreader::Succeeded() const {
    return m_Success;
}

bool CreateVolume3DThreader::Run() {
    m_Running = true;
    try {
        m_Target = std::make_unique<CVolumeBuffer>();
        ChargeProgress progress(m_Cancel, m_Progress);
        m_Outcome = m_Reduction.Reduce(m_FilterA, m_FilterB, m_Source, *m_Target, progress);
        if (m_Outcome.status == Volume3DReduction::Status::Reduced && m_GradientThreads > 0 && !m_Cancel) {
            // As the image of the reduced samples will be spaced (Volume3DReduction::Import).
            const double spacing = 1.0 / m_Reduction.factor;
            const double spacings[3] = {spacing, spacing, spacing};
            // Without tables (the samples are not 16-bit) the ray caster makes its own.
            m_Gradients = Visualization::RayCastGradients::Compute(*m_Target, spacings, m_GradientThreads, &m_Cancel);
        }
        // A cancel that came after the last chunk still drops the result.
        if (m_Cancel)
            m_Outcome = {Volume3DReduction::Status::Cancelled, "cancelled"};
    } catch (const std::exception& e) {
        m_Outcome = {Volume3DReduction::Status::Failed, e.what()};
    } catch (...) {
        m_Outcome = {Volume3DReduction::Status::Failed, "an unknown error"};
    }
    m_Success = m_Outcome.status == Volume3DReduction::Status::Reduced;
    return m_Success;
}

void CreateVolume3DThreader::Finished() {
    m_Running = false;
    if (!m_Success) {
        m_Target.reset();
        m_Gradients = nullptr;
    }
    m_Charger.OnChargeFinished(std::move(m_Target), std::move(m_Gradients), m_Reduction, m_Outcome);
}
