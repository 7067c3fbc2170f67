#pragma once

#include "Services/ServiceSlot.h"

class ICanvasLibrary;
class IImplantDialogs;
class IImplantModels;
class ISharedCanvas;

// The services the views of the windowed program reach. GUI thread.
namespace Velo::Services {

// The canvas the views of the main frame's tabs share: made for the first view that asks, moved into
// the view that asks next, gone with the last one. None installed: those views show no volume.
Orvane::ServiceSlot<ISharedCanvas>& SharedCanvas();

// The implant library's dialogs that the view opens. None installed: no implant dialog opens.
Orvane::ServiceSlot<IImplantDialogs>& ImplantDialogs();

// The library the canvases call; none installed: the visualization library itself.
Orvane::ServiceSlot<ICanvasLibrary>& CanvasLibrary();

// The implant library as the data importer and the views read it: implant models and stored mesh
// texts. None installed: no model and no mesh text is found.
Orvane::ServiceSlot<IImplantModels>& ImplantModels();

} // namespace Velo::Services
