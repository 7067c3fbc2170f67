#pragma once

#include "Annotation/Containers/CallbackBase.h"

namespace Annotation {

class GraphicObjectContainerSorted;
class GraphicProcessor;

// Walks each layer of a layer set with an ObjCallback on the same processor (not owned).
class LayerCallback : public CallbackBase<GraphicObjectContainerSorted> {
public:
    explicit LayerCallback(GraphicProcessor* processor) : m_Processor(processor) {}
    // The layer's ForEach; false for a null layer or at the first object whose visit fails.
    bool Call(GraphicObjectContainerSorted* layer) override;

private:
    GraphicProcessor* m_Processor;
};

} // namespace Annotation
