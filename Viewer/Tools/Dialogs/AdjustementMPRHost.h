#pragma once

#include "Tools/Dialogs/ManagerComponent.h"

class VeloParamImageAdjustment;

// What the windowing-preset manager's pages and their dialog see of each other. GUI thread.
namespace Velo::AdjustementMPR {

class IHost;
using IComponent = ManagerComponent<IHost>;

// The dialog as its pages reach it: commands by code (0 apply, 1 cancel, 2 show the selection, 3 new
// preset, 4 edit the chosen one, 5 the saved windowing becomes the selected one) and the live preview
// of a windowing (notification 5).
class IHost {
public:
    virtual ~IHost() = default;
    virtual void RegisterComponent(IComponent* component) = 0;
    virtual void OnCommand(int code) = 0;
    virtual void PreviewAdjustment(const VeloParamImageAdjustment& adjustment) = 0;
};

} // namespace Velo::AdjustementMPR
