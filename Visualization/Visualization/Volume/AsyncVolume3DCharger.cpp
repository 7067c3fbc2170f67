#include "Visualization/Volume/AsyncVolume3DCharger.h"

#include "VisuCore/Events/WindowSystem.h"
#include "Visualization/Volume/CreateVolume3DThreader.h"
#include "Visualization/Volume/HandleRegistration.h"
#include "Visualization/Volume/Volume3DReduction.h"
#include "Visualization/Volume/VolumeChargingSettings.h"
#include "Visualization/Volume/VolumeImport.h"
#include "Visualization/VolumeRendering/RayCastGradients.h"
#include "Volume/CVolumeBuffer.h"

#include <vtkImageImport.h>
#include <vtkMultiThreader.h>

#include <atomic>
#include <exception>
#include <mutex>
#include <string>
#include <utility>

namespace {

// What a queued hand-over reaches its charger through; the charger drops it when it goes, so a
// hand-over still queued then finds nobody.
struct HandOverTarget {
    AsyncVolume3DCharger* charger;
};

} // namespace

struct AsyncVolume3DCharger::Pimpl {
    CVisuVolume* volume = nullptr;
    // Serialises starting and stopping the job (Load on the GUI thread, Clear possibly on the loader's).
    std::mutex jobLock;
    std::unique_ptr<CreateVolume3DThreader> job;
    // Guards the finished job's result between its thread and the GUI thread.
    std::mutex resultLock;
    // A finished charge not yet handed over: its outcome and, when it succeeded, its samples.
    bool resultReady = false;
    std::unique_ptr<CVolumeBuffer> result;
    std::shared_ptr<const Visualization::RayCastGradients> resultGradients;
    Volume3DReduction reduction;
    Volume3DReduction::Outcome outcome;
    std::shared_ptr<HandOverTarget> handOver;
    std::atomic<bool> done{false};
    // The last charge has been handed over (GUI thread).
    bool ready = false;
    // Read by the running job at each chunk; cleared by Load before a new job starts.
    std::atomic<bool> cancel{false};
    FilterProgress* progress = nullptr;
};

AsyncVolume3DCharger::AsyncVolume3DCharger(CVisuVolume* volume) : m_Pimpl(std::make_unique<Pimpl>()) {
    m_Pimpl->volume = volume;
    m_Pimpl->handOver = std::make_shared<HandOverTarget>(HandOverTarget{this});
}

AsyncVolume3DCharger::~AsyncVolume3DCharger() {
    Clear();
    const std::lock_guard<std::mutex> guard(m_Pimpl->resultLock);
    m_Pimpl->handOver.reset();
}

void AsyncVolume3DCharger::SetProgress(FilterProgress* progress) {
    m_Pimpl->progress = progress;
}

void AsyncVolume3DCharger::Cancel() {
    m_Pimpl->cancel = true;
}

bool AsyncVolume3DCharger::IsCancelRequested() const {
    return m_Pimpl->cancel;
}

CVisuVolume* AsyncVolume3DCharger::GetVolume() const {
    return m_Pimpl->volume;
}

bool AsyncVolume3DCharger::IsCharged() const {
    return m_Pimpl->done;
}

bool AsyncVolume3DCharger::IsReady() const {
    return m_Pimpl->ready && Volume3DCharger::IsReady();
}

bool AsyncVolume3DCharger::IsCharging() const {
    std::lock_guard<std::mutex> guard(m_Pimpl->jobLock);
    return m_Pimpl->job != nullptr && m_Pimpl->job->IsRunning();
}

void AsyncVolume3DCharger::StopJob() {
    std::unique_ptr<CreateVolume3DThreader> job;
    {
        const std::lock_guard<std::mutex> guard(m_Pimpl->jobLock);
        job = std::move(m_Pimpl->job);
        if (job != nullptr)
            job->Terminate();
    }
}

bool AsyncVolume3DCharger::Load(IVolumeFilter* filterA, IVolumeFilter* filterB, CVolumeBuffer* source) {
    if (source == nullptr)
        return false;
    // The previous charge completes first, so its image never replaces the one of this source.
    WaitUntilCharged();
    ForgetFailure();
    vtkSmartPointer<vtkImageImport> full = Visualization::MakeVolumeImport(*source);
    if (full != nullptr)
        MakeCurrent(full, true);
    const Volume3DReduction reduction =
        Volume3DReduction::Plan(source->GetSize(), Visualization::IsFastCharging());
    // The ray caster's threads as its next instance will have them.
    const int gradientThreads =
        Visualization::AreRayCastGradientsMade() ? vtkMultiThreader::GetGlobalDefaultNumberOfThreads() : 0;
    std::string failure;
    m_Pimpl->ready = false;
    {
        const std::lock_guard<std::mutex> guard(m_Pimpl->jobLock);
        m_Pimpl->done = false;
        m_Pimpl->cancel = false;
        try {
            m_Pimpl->job = std::make_unique<CreateVolume3DThreader>(*this, *source, filterA, filterB, reduction,
                                                                    gradientThreads, m_Pimpl->cancel,
                                                                    m_Pimpl->progress);
            m_Pimpl->job->Start();
        } catch (const std::exception& e) {
            m_Pimpl->job.reset();
            failure = std::string("its thread cannot be started: ") + e.what();
        }
    }
    if (failure.empty())
        return true;
    ReportFailure(failure);
    m_Pimpl->ready = true;
    HandleRegistration::Instance().Broadcast(VisuUtils::MessageVolumeCharged);
    return false;
}

void AsyncVolume3DCharger::Clear() {
    Cancel();
    StopJob();
    {
        const std::lock_guard<std::mutex> guard(m_Pimpl->resultLock);
        // No image points into a result not yet handed over: it can go at once.
        m_Pimpl->result.reset();
        m_Pimpl->resultGradients = nullptr;
        m_Pimpl->resultReady = false;
    }
    m_Pimpl->done = false;
    m_Pimpl->ready = false;
    Volume3DCharger::Clear();
}

void AsyncVolume3DCharger::WaitUntilCharged() {
    StopJob();
    DeliverCharge();
}

void AsyncVolume3DCharger::OnChargeFinished(std::unique_ptr<CVolumeBuffer> samples,
                                            std::shared_ptr<const Visualization::RayCastGradients> gradients,
                                            const Volume3DReduction& reduction,
                                            const Volume3DReduction::Outcome& outcome) {
    std::weak_ptr<HandOverTarget> target;
    {
        const std::lock_guard<std::mutex> guard(m_Pimpl->resultLock);
        m_Pimpl->resultReady = true;
        m_Pimpl->result = std::move(samples);
        m_Pimpl->resultGradients = std::move(gradients);
        m_Pimpl->reduction = reduction;
        m_Pimpl->outcome = outcome;
        target = m_Pimpl->handOver;
    }
    VisuUtils::PostToGuiThread([target] {
        if (const std::shared_ptr<HandOverTarget> live = target.lock())
            live->charger->DeliverCharge();
    });
}

void AsyncVolume3DCharger::DeliverCharge() {
    std::unique_ptr<CVolumeBuffer> samples;
    std::shared_ptr<const Visualization::RayCastGradients> gradients;
    Volume3DReduction reduction;
    Volume3DReduction::Outcome outcome;
    {
        const std::lock_guard<std::mutex> guard(m_Pimpl->resultLock);
        if (!m_Pimpl->resultReady)
            return;
        m_Pimpl->resultReady = false;
        samples = std::move(m_Pimpl->result);
        gradients = std::move(m_Pimpl->resultGradients);
        reduction = m_Pimpl->reduction;
        outcome = std::move(m_Pimpl->outcome);
    }
    // A charge asked to stop after it was done is dropped all the same.
    if (m_Pimpl->cancel)
        return;
    // A charge that ends without a reduced image leaves the full-resolution one to render.
    const auto fullVolumeIsReady = [this] {
        m_Pimpl->ready = true;
        HandleRegistration::Instance().Broadcast(VisuUtils::MessageVolumeCharged);
    };
    switch (outcome.status) {
    case Volume3DReduction::Status::Reduced:
        break;
    case Volume3DReduction::Status::Cancelled:
        return;
    case Volume3DReduction::Status::NotReducible:
        fullVolumeIsReady();
        return;
    case Volume3DReduction::Status::Failed:
        ReportFailure(outcome.error);
        fullVolumeIsReady();
        return;
    }
    // The image holds a share of the samples; the buffer object itself is no longer needed.
    vtkSmartPointer<vtkImageImport> import = samples != nullptr ? reduction.Import(*samples) : nullptr;
    samples.reset();
    // A result the toolkit cannot show leaves the full-resolution image current.
    if (import == nullptr) {
        ReportFailure("the reduced volume cannot be imported");
        fullVolumeIsReady();
        return;
    }
    MakeCurrent(import, false);
    SetRayCastGradients(std::move(gradients));
    m_Pimpl->done = true;
    m_Pimpl->ready = true;
    EmitLoaded();
    HandleRegistration::Instance().Broadcast(VisuUtils::MessageVolumeCharged);
}
