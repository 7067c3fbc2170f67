#pragma once

#include "Annotation/Containers/CallbackBase.h"
#include "Annotation/Model/GraphicObjectClasses.h"

namespace Annotation {

class GraphicProcessor;

// Hands each object of a layer walk to a processor (not owned).
class ObjCallback : public CallbackBase<GraphicObjectBase> {
public:
    explicit ObjCallback(GraphicProcessor* processor) : m_Processor(processor) {}
    // The object's Accept with the processor; false for a null object.
    bool Call(GraphicObjectBase* object) override;

private:
    GraphicProcessor* m_Processor;
};

} // namespace Annotation
