/*
 * Forwards the operations common to all kinds to the implementation that the virtual GetPimpl
 * returns. Nothing is cached in the handle, so a change made through one copy is seen at once
 * through the others. Only the view index is answered here, with a default that a kind may
 * override.
 */
#include "Visualization/GraphicObjects/GraphicObject.h"

#include "Visualization/GraphicObjects/GraphicObjectPimpl.h"
#include "Visualization/GraphicObjects/TypeState.h"

namespace Visualization::GraphicObjects {

GraphicObject::~GraphicObject() = default;

int GraphicObject::GetId() const {
    return GetPimpl().GetId();
}

int GraphicObject::GetViewIndex() const {
    return 0;
}

GraphicObjectSignals& GraphicObject::GetSignals() const {
    return GetPimpl().GetSignals();
}

ObjectState& GraphicObject::GetState() {
    return GetPimpl().GetState();
}

const ObjectState& GraphicObject::GetState() const {
    return GetPimpl().GetState();
}

TypeState& GraphicObject::GetTypeState() {
    return GetPimpl().GetTypeState();
}

const TypeState& GraphicObject::GetTypeState() const {
    return GetPimpl().GetTypeState();
}

bool GraphicObject::RemoveFromRenderer(vtkRenderer* renderer) {
    return GetPimpl().RemoveActorsFrom(renderer);
}

} // namespace Visualization::GraphicObjects
