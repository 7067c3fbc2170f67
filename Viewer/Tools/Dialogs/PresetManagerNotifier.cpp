#include "Tools/Dialogs/PresetManagerNotifier.h"

#include "Core/Notification/VeloGraphicalObject.h"
#include "Core/Notification/VeloMediator.h"

namespace Velo {

PresetManagerNotifier::PresetManagerNotifier() : m_Object(std::make_unique<VeloGraphicalObject>()) {
    AttachTo(m_Object.get());
}

PresetManagerNotifier::~PresetManagerNotifier() {
    // The object goes first, so that it never notifies a handler half torn down.
    m_Object.reset();
}

void PresetManagerNotifier::ApplyParameters(const VeloParameters& parameters) {
    m_Object->ApplyParameters(parameters, false);
}

void PresetManagerNotifier::Request(int id, const VeloParameter& parameter) {
    VeloMediator::GetInstance().Request(this, id, parameter);
}

} // namespace Velo
