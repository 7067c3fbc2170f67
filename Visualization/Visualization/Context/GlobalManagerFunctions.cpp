#include "Visualization/Context/GlobalManagerFunctions.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Diagnostics/Log.h"
#include "VisuCore/Enums/LayoutType.h"
#include "Visualization/Context/CVisuManager.h"
#include "Visualization/CutPlanes/IVolumeCutPlanes.h"

namespace Visualization {

bool ResetZoom2D() {
    try {
        const std::shared_ptr<CVisuManager> manager = CVisuManager::Instance();
        manager->ZoomReset.Emit(manager.get());
        return true;
    } catch (const Exception&) {
        LogCaughtException("Visualization::ResetZoom2D");
        return false;
    }
}

void SetMPRFilterBlend(const float& blend) {
    const std::shared_ptr<CVisuManager> manager = CVisuManager::Instance();
    manager->BlendFactorChanged.Emit(manager.get(), blend);
}

void SetMPRFilterParameters(const std::string& parameters) {
    const std::shared_ptr<CVisuManager> manager = CVisuManager::Instance();
    manager->FilterParametersChanged.Emit(manager.get(), parameters);
}

void ResetCutPlanes(int layoutType) {
    if (LayoutType::IsKindOf(layoutType, LayoutType::LYT_REVIEW))
        return;
    if (IVolumeCutPlanes* cutPlanes = IVolumeCutPlanes::GetInstalled())
        cutPlanes->ResetManager(layoutType);
}

} // namespace Visualization
