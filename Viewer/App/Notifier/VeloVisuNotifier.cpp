#include "App/Notifier/VeloVisuNotifier.h"

#include "VisuCore/Application/VisuCoreServices.h"

#include <memory>

namespace {

std::unique_ptr<VeloVisuNotifier>& Instance() {
    static std::unique_ptr<VeloVisuNotifier> instance;
    return instance;
}

} // namespace

VeloVisuNotifier& VeloVisuNotifier::GetInstance() {
    std::unique_ptr<VeloVisuNotifier>& instance = Instance();
    if (!instance)
        instance.reset(new VeloVisuNotifier());
    return *instance;
}

void VeloVisuNotifier::DestroyInstance() {
    Instance().reset();
}

bool VeloVisuNotifier::HasInstance() {
    return Instance() != nullptr;
}

VeloVisuNotifier::VeloVisuNotifier()
    : m_Installation(Visualization::CoreServices::Notification().Install(this)) {}

VeloVisuNotifier::~VeloVisuNotifier() = default;
