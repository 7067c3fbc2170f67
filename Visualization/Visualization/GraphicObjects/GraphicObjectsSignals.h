#pragma once

#include "VisuCore/Events/VisuObject.h"
#include "VisuCore/Events/VisuSignal.h"
#include "Visualization/GraphicObjects/GraphicObjectRef.h"

namespace Visualization::GraphicObjects {

// The signals through which the library and the application follow the objects of a graphic-objects
// document, emitted with this object as sender. GUI thread only.
class GraphicObjectsSignals : public VisuObject {
public:
    GraphicObjectsSignals();
    ~GraphicObjectsSignals() override;

    // An object became the current one, or was read.
    VisuSignal<GraphicObjectRef> ObjectAdded;
    // An attached object was completed or imported (its id).
    VisuSignal<int> ObjectCompleted;
    // The value of an attached object changed (its id).
    VisuSignal<int> ObjectValueChanged;
    // The 2D contours of the active clip surface changed: the 2D clip masks draw again.
    VisuSignal<> ClipSurfaceCleared;
    // A clip surface was deleted: whether the volume is clipped is decided again.
    VisuSignal<> ClipSurfacesChanged;
    // The clipping of the volume was switched on: the volume clipper clips again.
    VisuSignal<> ClipApplied;
    VisuSignal<int> ActiveClipSurfaceSet;
    VisuSignal<> ActiveClipSurfaceCleared;
};

} // namespace Visualization::GraphicObjects
