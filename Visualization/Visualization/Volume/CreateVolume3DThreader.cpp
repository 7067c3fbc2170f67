#include "Visualization/Volume/CreateVolume3DThreader.h"

#include "VisuCore/Events/VoidProgress.h"
#include "Visualization/Volume/AsyncVolume3DCharger.h"
#include "Volume/CVolumeBuffer.h"

#include <exception>
#include <utility>

CreateVolume3DThreader::CreateVolume3DThreader(AsyncVolume3DCharger& charger, const CVolumeBuffer& source,
                                               IVolumeFilter* filterA, IVolumeFilter* filterB,
                                               const Volume3DReduction& reduction)
    : m_Charger(charger), m_Source(source), m_FilterA(filterA), m_FilterB(filterB), m_Reduction(reduction) {}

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
        // Nobody listens to a background charge's progress.
        VoidProgress progress;
        m_Outcome = m_Reduction.Reduce(m_FilterA, m_FilterB, m_Source, *m_Target, progress);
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
    if (!m_Success)
        m_Target.reset();
    m_Charger.OnChargeFinished(std::move(m_Target), m_Reduction, m_Outcome);
}
