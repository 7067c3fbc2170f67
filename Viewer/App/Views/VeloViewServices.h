#pragma once

#include "Services/ServiceSlot.h"

class ICanvasLibrary;
class IImplantDialogs;
class IImplantModels;
class ISharedCanvas;
namespace Velo {
class IImageGalleryMaker;
class IViewerDialogs;
class ITabPages;
}

// The services the views and windows of the windowed program reach. GUI thread.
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

// The viewer's own dialogs (patient, patient information, analyses), which the viewer's main installs
// from the viewer's tool library. None installed: they do not open.
Orvane::ServiceSlot<IViewerDialogs>& ViewerDialogs();
// The main frame's pages with their side bars, made by the viewer's tool library.
Orvane::ServiceSlot<ITabPages>& TabPages();

// The main frame's snapshot gallery, which the viewer's main installs from the viewer's tool library.
// None installed: the frame shows a plain strip in its place.
Orvane::ServiceSlot<IImageGalleryMaker>& ImageGallery();

} // namespace Velo::Services
