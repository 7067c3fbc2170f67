/*
 * Draws one object of a walk by sending a short-lived visitor through its Accept, whose result
 * becomes the walk's.
 */
#include "Annotation/Drawing/wxCallback.h"

#include "Annotation/Drawing/wxGraphicProcessor.h"
#include "Annotation/Model/GraphicObjectBase.h"

namespace Annotation {

bool wxCallback::Call(GraphicObjectBase* object) {
    if (object == nullptr || m_DC == nullptr || m_Settings == nullptr)
        return false;
    wxGraphicProcessor processor(m_Settings, m_DC);
    return object->Accept(&processor);
}

} // namespace Annotation
