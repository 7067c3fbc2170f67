#pragma once

#include "VisuCore/Base/NotCopyable.h"
#include "Visualization/Volume/Threader.h"
#include "Visualization/Volume/Volume3DReduction.h"

#include <atomic>
#include <memory>

class AsyncVolume3DCharger;
class CVolumeBuffer;
class FilterProgress;
class IVolumeFilter;
namespace Visualization {
class RayCastGradients;
}

// One background charge: reduces the source into samples of its own on its thread, makes the processor
// ray caster's gradient tables of them when asked to, then hands them, or why it could not, to its
// charger. The charger, the source, the filters, the cancel flag and the sink
// must stay alive and unchanged until Terminate (the charger terminates before any of them changes).
// The job reads the cancel flag at each chunk of the reduction (slices, filter boundaries) and then
// stops; a cancelled job hands over nothing of use.
class CreateVolume3DThreader : public VtkExtensionsAPI::Threader, public Visualization::NotCopyable {
public:
    // `progress` (may be null) gets the reduction's reports before the cancel flag is read.
    // `gradientThreads`: the thread count of the ray caster the tables are made for; 0 for no tables.
    CreateVolume3DThreader(AsyncVolume3DCharger& charger, const CVolumeBuffer& source, IVolumeFilter* filterA,
                           IVolumeFilter* filterB, const Volume3DReduction& reduction, int gradientThreads,
                           const std::atomic<bool>& cancel, FilterProgress* progress);
    ~CreateVolume3DThreader() override;

    bool IsRunning() const;
    // Whether the finished job produced the reduced volume.
    bool Succeeded() const;

protected:
    bool Run() override;
    void Finished() override;

private:
    AsyncVolume3DCharger& m_Charger;
    const CVolumeBuffer& m_Source;
    IVolumeFilter* m_FilterA;
    IVolumeFilter* m_FilterB;
    Volume3DReduction m_Reduction;
    int m_GradientThreads;
    const std::atomic<bool>& m_Cancel;
    FilterProgress* m_Progress;
    std::unique_ptr<CVolumeBuffer> m_Target;
    std::shared_ptr<const Visualization::RayCastGradients> m_Gradients;
    Volume3DReduction::Outcome m_Outcome;
    std::atomic<bool> m_Running{false};
    std::atomic<bool> m_Success{false};
};
