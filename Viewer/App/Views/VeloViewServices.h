#pragma once

#include "Services/ServiceSlot.h"

class IImplantDialogs;
class IVeloCanvas3D;

// The services the views of the windowed program reach. GUI thread.
namespace Velo::Services {

// The canvas the views of the main frame's tabs share: it shows the layout of the tab whose view was
// initialized last. None installed: those views show no volume.
Orvane::ServiceSlot<IVeloCanvas3D>& SharedCanvas();

// The implant library's dialogs that the view opens. None installed: no implant dialog opens.
Orvane::ServiceSlot<IImplantDialogs>& ImplantDialogs();

} // namespace Velo::Services
