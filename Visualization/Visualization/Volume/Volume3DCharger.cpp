/*
 * Holds the state that chargers share: the current image, whether it lies over the volume's
 * samples, its gradient tables and the last error. One mutex guards these fields, and each method
 * locks it just long enough to read or exchange them. Replaced images are released and signals
 * emitted after unlocking. A subclass calls MakeCurrent first, then SetRayCastGradients if it has
 * tables, then EmitLoaded.
 */
#include "Visualization/Volume/Volume3DCharger.h"

#include "VisuCore/Diagnostics/Log.h"
#include "Visualization/VolumeRendering/RayCastGradients.h"

#include <vtkImageData.h>
#include <vtkImageImport.h>

#include <mutex>
#include <utility>

struct Volume3DCharger::Pimpl {
    // Clear may come from the volume loader's thread while the GUI thread hands a charge over.
    mutable std::mutex lock;
    vtkSmartPointer<vtkImageImport> current;
    bool currentOverVolume = false;
    std::shared_ptr<const Visualization::RayCastGradients> gradients;
    std::string lastError;
};

Volume3DCharger::Volume3DCharger() : m_Pimpl(std::make_unique<Pimpl>()) {}

Volume3DCharger::~Volume3DCharger() = default;

vtkImageData* Volume3DCharger::GetImageData() {
    const std::lock_guard<std::mutex> guard(m_Pimpl->lock);
    // The pointer carries no reference of its own; a caller that keeps the image must take one.
    return m_Pimpl->current != nullptr ? m_Pimpl->current->GetOutput() : nullptr;
}

bool Volume3DCharger::CopyTo(vtkImageData* target) {
    // Goes through the virtual getter, so a subclass that overrides it also decides what is
    // copied.
    vtkImageData* image = GetImageData();
    if (image == nullptr || target == nullptr)
        return false;
    if (target != image)
        target->ShallowCopy(image);
    return true;
}

void Volume3DCharger::Clear() {
    vtkSmartPointer<vtkImageImport> retired;
    {
        const std::lock_guard<std::mutex> guard(m_Pimpl->lock);
        // A reduced image has samples of its own and stays current when the volume changes.
        if (m_Pimpl->currentOverVolume) {
            retired = std::move(m_Pimpl->current);
            m_Pimpl->current = nullptr;
            m_Pimpl->currentOverVolume = false;
        }
    }
    // Goes outside the lock: the toolkit may run its garbage collection here.
    retired = nullptr;
}

// Nothing runs in the background here; a subclass whose Load returns before the hand-over has to
// override this.
void Volume3DCharger::WaitUntilCharged() {}

bool Volume3DCharger::IsReady() const {
    const std::lock_guard<std::mutex> guard(m_Pimpl->lock);
    return m_Pimpl->current != nullptr;
}

std::shared_ptr<const Visualization::RayCastGradients> Volume3DCharger::GetRayCastGradients() const {
    const std::lock_guard<std::mutex> guard(m_Pimpl->lock);
    return m_Pimpl->gradients;
}

void Volume3DCharger::SetRayCastGradients(std::shared_ptr<const Visualization::RayCastGradients> gradients) {
    const std::lock_guard<std::mutex> guard(m_Pimpl->lock);
    // The old tables leave through the parameter, which is destroyed after the guard has unlocked.
    std::swap(m_Pimpl->gradients, gradients);
}

void Volume3DCharger::EmitLoaded() {
    Loaded.Emit(this);
}

std::string Volume3DCharger::GetLastError() const {
    const std::lock_guard<std::mutex> guard(m_Pimpl->lock);
    return m_Pimpl->lastError;
}

void Volume3DCharger::ReportFailure(const std::string& reason) {
    const std::string text = "The 3D image cannot be charged: " + reason;
    {
        const std::lock_guard<std::mutex> guard(m_Pimpl->lock);
        m_Pimpl->lastError = text;
    }
    Processing3D::Log::Instance()->Error(text, "3D charge");
    // Emitted without the lock, since a handler may well call GetLastError, which locks the same
    // non-recursive mutex.
    Failed.Emit(this);
}

void Volume3DCharger::ForgetFailure() {
    const std::lock_guard<std::mutex> guard(m_Pimpl->lock);
    m_Pimpl->lastError.clear();
}

void Volume3DCharger::MakeCurrent(vtkSmartPointer<vtkImageImport> import, bool overVolume) {
    std::shared_ptr<const Visualization::RayCastGradients> gradients;
    {
        const std::lock_guard<std::mutex> guard(m_Pimpl->lock);
        std::swap(m_Pimpl->current, import);
        m_Pimpl->currentOverVolume = overVolume;
        // Swaps in null: tables belong to one image, so any set before this call are lost.
        std::swap(m_Pimpl->gradients, gradients);
    }
    // The replaced image and its tables go here, outside the lock.
    import = nullptr;
}
