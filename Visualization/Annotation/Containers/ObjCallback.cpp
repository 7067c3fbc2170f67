/*
 * Turns an object's Accept result into the walk's answer to continue or stop.
 */
#include "Annotation/Containers/ObjCallback.h"

#include "Annotation/Model/GraphicObjectBase.h"

namespace Annotation {

bool ObjCallback::Call(GraphicObjectBase* object) { return object != nullptr && object->Accept(m_Processor); }

} // namespace Annotation
