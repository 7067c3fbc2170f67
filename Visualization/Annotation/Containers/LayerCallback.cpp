/*
 * Walks one layer by wrapping the processor in an ObjCallback and passing the result of the
 * layer's ForEach on.
 */
#include "Annotation/Containers/LayerCallback.h"

#include "Annotation/Containers/GraphicObjectContainerSorted.h"
#include "Annotation/Containers/ObjCallback.h"

namespace Annotation {

bool LayerCallback::Call(GraphicObjectContainerSorted* layer) {
    if (layer == nullptr)
        return false;
    ObjCallback objects(m_Processor);
    return layer->ForEach(objects);
}

} // namespace Annotation
