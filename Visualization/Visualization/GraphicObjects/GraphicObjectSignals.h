#pragma once

#include "VisuCore/Events/VisuObject.h"
#include "VisuCore/Events/VisuSignal.h"

namespace Visualization::GraphicObjects {

// The signals of one graphic object, emitted with its implementation as sender. GUI thread only.
class GraphicObjectSignals : public VisuObject {
public:
    GraphicObjectSignals();
    ~GraphicObjectSignals() override;

    // The last handle is going: the implementation is deleted right after; listeners drop their props
    // and representations of the object.
    VisuSignal<> Destroyed;
    // The object's geometry or data changed (a point added, the points of a canal set, ...).
    VisuSignal<> GeometryChanged;
    // Something visible changed (its state, its props removed, ...): listeners render again.
    VisuSignal<> Changed;
    // The creation or edition of the object is finished (its id).
    VisuSignal<int> Completed;
    // A measured value changed (the object's id).
    VisuSignal<int> ValueChanged;
};

} // namespace Visualization::GraphicObjects
