#include "Visualization/Volume/Volume3DCharger.h"

#include "Volume/CVolumeBuffer.h"

#include <vtkImageData.h>
#include <vtkImageImport.h>

#include <mutex>
#include <utility>
#include <vector>

namespace {

// An image of the charger with the samples it points into (none when they are the volume's).
// The import is declared last so that it goes first.
struct ChargedImage {
    std::unique_ptr<CVolumeBuffer> samples;
    vtkSmartPointer<vtkImageImport> import;
};

} // namespace

struct Volume3DCharger::Pimpl {
    // Clear may come from the volume loader's thread while the GUI thread hands a charge over.
    mutable std::mutex lock;
    ChargedImage current;
    std::vector<ChargedImage> replaced;
};

Volume3DCharger::Volume3DCharger() : m_Pimpl(std::make_unique<Pimpl>()) {}

Volume3DCharger::~Volume3DCharger() {
    // The replaced images in the order they were replaced, then the current one.
    m_Pimpl->replaced.clear();
    m_Pimpl->current = ChargedImage();
}

vtkImageData* Volume3DCharger::GetImageData() {
    const std::lock_guard<std::mutex> guard(m_Pimpl->lock);
    return m_Pimpl->current.import != nullptr ? m_Pimpl->current.import->GetOutput() : nullptr;
}

bool Volume3DCharger::CopyTo(vtkImageData* target) {
    vtkImageData* image = GetImageData();
    if (image == nullptr || target == nullptr)
        return false;
    if (target != image)
        target->ShallowCopy(image);
    return true;
}

void Volume3DCharger::Clear() {
    const std::lock_guard<std::mutex> guard(m_Pimpl->lock);
    ChargedImage& current = m_Pimpl->current;
    if (current.import != nullptr && current.samples == nullptr) {
        m_Pimpl->replaced.push_back(std::move(current));
        current = ChargedImage();
    }
}

void Volume3DCharger::WaitUntilCharged() {}

std::size_t Volume3DCharger::GetReplacedCount() const {
    const std::lock_guard<std::mutex> guard(m_Pimpl->lock);
    return m_Pimpl->replaced.size();
}

void Volume3DCharger::EmitLoaded() {
    Loaded.Emit(this);
}

void Volume3DCharger::MakeCurrent(vtkSmartPointer<vtkImageImport> import, std::unique_ptr<CVolumeBuffer> samples) {
    const std::lock_guard<std::mutex> guard(m_Pimpl->lock);
    if (m_Pimpl->current.import != nullptr)
        m_Pimpl->replaced.push_back(std::move(m_Pimpl->current));
    m_Pimpl->current = ChargedImage{std::move(samples), std::move(import)};
}
