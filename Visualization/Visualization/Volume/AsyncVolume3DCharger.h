#pragma once

#include "Visualization/Volume/Volume3DCharger.h"
#include "Visualization/Volume/Volume3DReduction.h"

class CVisuVolume;
class FilterProgress;

// Makes the full-resolution volume the current image at once and builds the reduced image on a thread
// of its own (CreateVolume3DThreader), with the processor ray caster's gradient tables of it when they
// are asked for (VolumeChargingSettings). The finished image is handed over on the GUI thread, through
// the window system's queue: it becomes current with its tables and ready to render, Loaded is emitted,
// then the volume-charged message is posted to every registered 3D view window (HandleRegistration), in
// that order; the views draw nothing of the volume until then. A charge that failed, or a volume that
// cannot be reduced, is handed over the same way: the failure is reported there, and the
// full-resolution image, which stays, becomes ready and the views are told so. Without a window system
// the hand-over waits for the next Load or WaitUntilCharged.
//
// A charge can be cancelled: it stops at its next chunk (a slice of the reduction, the boundary between
// two filters; a filter of the rendering model that takes no cancel runs to its end) and is never handed
// over. Clear cancels, so a new volume (every buffer operation of the volume clears its charger) waits
// for one chunk of the old charge, not for all of it.
class AsyncVolume3DCharger : public Volume3DCharger {
public:
    // The volume is its owner's (not owned; may be null).
    explicit AsyncVolume3DCharger(CVisuVolume* volume);
    // Cancels a running charge (waiting for its chunk) and drops its result.
    ~AsyncVolume3DCharger() override;

    // Reports of the background charge go to this sink too (not owned; none by default), on the charge's
    // thread; it may cancel, as any sink. Set before Load, and kept alive while a charge runs.
    void SetProgress(FilterProgress* progress);

    // Waits for the previous charge and hands it over, imports the source itself as the current image
    // (no Loaded for it), then starts the reduction. False when the source is null or the job cannot
    // be started (reported as a failed charge); the full-resolution image is current all the same.
    bool Load(IVolumeFilter* filterA, IVolumeFilter* filterB, CVolumeBuffer* source) override;
    // Cancels a running charge and waits for it to stop (at its next chunk); it is never handed over.
    // Retires the full-resolution image. Any thread, but not while a Load runs.
    void Clear() override;
    // Asks a running charge to stop at its next chunk and returns at once; the charge is never handed
    // over. Any thread, but not while a Load runs.
    void Cancel();
    // Whether the charge of the last Load has been asked to stop. Any thread.
    bool IsCancelRequested() const;
    // Waits for the running charge to end (it is not cancelled) and hands it over on this (the GUI)
    // thread.
    void WaitUntilCharged() override;

    // Whether the last charge succeeded and has been handed over.
    bool IsCharged() const;
    // Whether the last charge has been handed over, successful or not.
    bool IsReady() const override;
    // Whether a charge is being reduced right now.
    bool IsCharging() const;
    CVisuVolume* GetVolume() const;

    // Called by the charge's job on its own thread with its outcome and, when it succeeded, the reduced
    // samples and their gradient tables (null when none were asked for): keeps them for the GUI thread
    // and queues the hand-over there.
    void OnChargeFinished(std::unique_ptr<CVolumeBuffer> samples,
                          std::shared_ptr<const Visualization::RayCastGradients> gradients,
                          const Volume3DReduction& reduction, const Volume3DReduction::Outcome& outcome);

private:
    // GUI thread: the kept result becomes current, then Loaded, then the views' message.
    void DeliverCharge();
    void StopJob();

    struct Pimpl;
    std::unique_ptr<Pimpl> m_Pimpl;
};
