#pragma once

#include "Tools/Dialogs/ManagerComponent.h"

class ColorSetEntry;

// What the colour-set manager's pages and their dialog see of each other. GUI thread.
namespace Velo::Adjustement3d {

class IHost;
using IComponent = ManagerComponent<IHost>;

// The dialog as its pages reach it: commands by code (1 apply, 2 cancel, 3 show the selection, 4 new
// from the opening colour set, 5 edit the chosen one, 6 the edited one becomes the selected one), the
// live preview of a colour set (notification 58) and the bracket of an interactive change (27, 28).
class IHost {
public:
    virtual ~IHost() = default;
    virtual void RegisterComponent(IComponent* component) = 0;
    virtual void OnCommand(int code) = 0;
    virtual void PreviewAdjustment(const ColorSetEntry& entry) = 0;
    virtual void SetInteraction(bool start) = 0;
};

} // namespace Velo::Adjustement3d
