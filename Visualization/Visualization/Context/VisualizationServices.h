#pragma once

#include "Services/ServiceSlot.h"
#include "Visualization/GraphicObjects/IGraphicObjectSet.h"

#include <string>

class CutToolObjects;
class IArchAlgorithms;
class ILayoutCutPlanes;
class IVolumeCutPlanes;
class RenderingModel;
class RenderWindowProvider;
class ViewFactory;

namespace Visualization {
class VolumeRenderingSupport;
}

// The services the visualization library calls in the libraries above it (the rendering views, the cut
// planes, the graphic objects) and in the program, beside those of its base
// (Visualization::CoreServices). The program's start-up installs each (slot.Install(&object)) and its
// main holds the tokens, in this order; exit drops them in reverse. All are called on the GUI thread.
namespace Visualization::Services {

// Makes the views of every layout; without one a layout has no views.
Orvane::ServiceSlot<ViewFactory>& Views();

// The process-wide cut planes as the layouts, the facade and the slicing of images use them.
Orvane::ServiceSlot<ILayoutCutPlanes>& LayoutCutPlanes();

// The process-wide cut planes as the visualization manager's volume set-up and the reset of a layout
// type's cut planes use them.
Orvane::ServiceSlot<IVolumeCutPlanes>& VolumeCutPlanes();

// The graphic objects the panoramic and segment cut-plane managers create for a new cut (a resample, a
// segment), where a manager was given none of its own; without one a new cut makes no object.
Orvane::ServiceSlot<CutToolObjects>& CutTools();

// Makes the facade's two object sets (the volume's and the review's) when the facade is made; without
// one the facade holds no object sets.
Orvane::ServiceSlot<IGraphicObjectSet::Factory>& GraphicObjectSets();

// The two algorithms of the automatic arch line; without them it finds no arch.
Orvane::ServiceSlot<IArchAlgorithms>& ArchAlgorithms();

// What the graphics context can do for the volume mappers; the toolkit's answers while none is installed.
Orvane::ServiceSlot<VolumeRenderingSupport>& RenderingSupport();

// The render windows and interactors the toolkit bridge made for the native windows of 3D views; without
// it the views draw off the screen.
Orvane::ServiceSlot<RenderWindowProvider>& RenderWindows();

// The current rendering model's transfer functions; a grey ramp without one.
Orvane::ServiceSlot<RenderingModel>& RenderingModels();

// The application's trace hook: one text record at a time (TraceRecord).
Orvane::ServiceSlot<void(const std::string& record)>& TraceHook();

} // namespace Visualization::Services
