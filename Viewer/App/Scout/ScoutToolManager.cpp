/*
 * Owns the graphical object that the scout view shows and turns Apply and Reset into mediator
 * requests. SetInput comes first: it keeps the layout mode that both requests carry, which is 0
 * until then.
 */
#include "App/Scout/ScoutToolManager.h"

#include "Core/Notification/VeloGraphicalObject.h"
#include "Core/Notification/VeloMediator.h"
#include "Core/Parameters/VeloParamImageAdjustment.h"
#include "Core/Parameters/VeloParamScoutTool.h"
#include "Core/Parameters/VeloParameters.h"
#include "Core/Presets/VeloWindowingPresetsController.h"

namespace VeloCore::ScoutTool {
namespace {

constexpr int ApplyState = 2;
constexpr int ResetState = 3;

} // namespace

ScoutToolManager::ScoutToolManager() : m_Object(std::make_unique<VeloGraphicalObject>()) {
    m_Object->m_LayoutName = "Scout Tool";
    // The manager handles notifications of its own object, so the object must exist before this
    // call.
    AttachTo(m_Object.get());
}

ScoutToolManager::~ScoutToolManager() {
    // Off the mediator before the object it was registered for goes.
    AttachTo(nullptr);
}

void ScoutToolManager::SetInput(const VeloParameters& parameters, const VeloParamScoutTool& scout) {
    m_Object->ApplyParameters(parameters, false);
    m_LayoutMode = scout.m_Reference;
}

void ScoutToolManager::Apply() {
    VeloMediator::GetInstance().Request(this, VeloNotificationId::ScoutTool, VeloParamScoutTool(ApplyState, m_LayoutMode));
}

// Sends up to two requests. The windowing one goes out only if a presets controller exists and it
// gives a default; HasInstance is asked before GetInstance.
void ScoutToolManager::Reset() {
    VeloMediator::GetInstance().Request(this, VeloNotificationId::ScoutTool, VeloParamScoutTool(ResetState, m_LayoutMode));
    VeloParamImageAdjustment windowing;
    if (VeloWindowingPresetsController::HasInstance() &&
        VeloWindowingPresetsController::GetInstance().GetDefaultAdjustment(windowing))
        VeloMediator::GetInstance().Request(this, VeloNotificationId::ImageAdjustment, windowing);
}

} // namespace VeloCore::ScoutTool
