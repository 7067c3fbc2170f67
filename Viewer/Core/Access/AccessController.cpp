#include "Core/Access/AccessController.h"

#include <memory>

namespace VeloCore {
namespace {

std::unique_ptr<AccessController>& Instance() {
    static std::unique_ptr<AccessController> instance;
    return instance;
}

} // namespace

AccessController& AccessController::GetInstance() {
    std::unique_ptr<AccessController>& instance = Instance();
    if (!instance)
        instance.reset(new AccessController());
    return *instance;
}

void AccessController::DestroyInstance() {
    Instance().reset();
}

bool AccessController::HasInstance() {
    return Instance() != nullptr;
}

void AccessController::Init(bool advanced, int applicationType, bool standAlone, bool archiveReference,
                            bool crossSectionOutput) {
    m_Initialised = true;
    m_Advanced = advanced;
    m_ApplicationType = applicationType;
    m_StandAlone = standAlone;
    m_ArchiveReference = archiveReference;
    m_CrossSectionOutput = crossSectionOutput;
}

} // namespace VeloCore
