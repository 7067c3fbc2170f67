/*
 * Charges a volume in one blocking call: plan the reduction, run it, import the result, make it
 * current, then announce it. The import decides which image is shown, while the outcome decides
 * the answer and whether a failure is reported. Both are kept apart because an image is also made
 * current after a cancel or a failure.
 */
#include "Visualization/Volume/SyncVolume3DCharger.h"

#include "VisuCore/Enums/ProgressType.h"
#include "Visualization/Context/VisuFilterProgress.h"
#include "Visualization/Volume/Volume3DReduction.h"
#include "Visualization/Volume/VolumeChargingSettings.h"
#include "Visualization/Volume/VolumeImport.h"
#include "Volume/CVolumeBuffer.h"

#include <vtkImageImport.h>

SyncVolume3DCharger::SyncVolume3DCharger(FilterProgress* progress) : m_Progress(progress) {}

SyncVolume3DCharger::~SyncVolume3DCharger() = default;

void SyncVolume3DCharger::SetProgress(FilterProgress* progress) {
    m_Progress = progress;
}

bool SyncVolume3DCharger::Load(IVolumeFilter* filterA, IVolumeFilter* filterB, CVolumeBuffer* source) {
    if (source == nullptr)
        return false;
    ForgetFailure();
    VisuFilterProgress reported(ProgressType::PROGRESS_FILTER);
    FilterProgress& progress = m_Progress != nullptr ? *m_Progress : reported;
    const Volume3DReduction plan = Volume3DReduction::Plan(source->GetSize(), Visualization::IsFastCharging());
    vtkSmartPointer<vtkImageImport> import;
    Volume3DReduction::Outcome outcome;
    {
        // The reduced image holds a share of these samples; the buffer object goes here.
        CVolumeBuffer samples;
        // Ends in a status instead of an exception, so the fallback below is reached after a
        // failing filter too.
        outcome = plan.Reduce(filterA, filterB, *source, samples, progress);
        if (outcome.status == Volume3DReduction::Status::Reduced) {
            import = plan.Import(samples);
            // Turned into a failure so that the fallback image is shown and the reason still gets
            // reported.
            if (import == nullptr)
                outcome = {Volume3DReduction::Status::Failed, "the reduced volume cannot be imported"};
        }
    }
    bool overVolume = false;
    if (import == nullptr) {
        import = Visualization::MakeVolumeImport(*source);
        // This image points into the source's own samples, so Clear has to retire it before they
        // change.
        overVolume = true;
    }
    if (import != nullptr)
        MakeCurrent(import, overVolume);
    EmitLoaded();
    switch (outcome.status) {
    case Volume3DReduction::Status::Reduced:
    // Showing a volume that is not 2-byte at full resolution counts as success.
    case Volume3DReduction::Status::NotReducible:
        return true;
    case Volume3DReduction::Status::Cancelled:
        return false;
    case Volume3DReduction::Status::Failed:
        break;
    }
    ReportFailure(outcome.error);
    return false;
}
