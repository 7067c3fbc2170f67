/*
 * Draws one layer of a walk. Null input and hidden ids are settled first, then the objects pass
 * through one shared visitor until the first failure, which ends the call and leaves its place in
 * the stop record.
 */
#include "Annotation/Drawing/wxCallbackEx.h"

#include <algorithm>

#include "Annotation/Containers/GraphicObjectContainerSorted.h"
#include "Annotation/Drawing/wxGraphicProcessor.h"
#include "Annotation/Model/GraphicObjectBase.h"
#include "Annotation/Placement/DrawingInfos.h"

namespace Annotation {

bool wxCallbackEx::Call(GraphicObjectContainerSorted* layer) {
    if (layer == nullptr || m_DC == nullptr || m_Settings == nullptr) {
        // There may be no layer to ask here, so the record carries id 0 and empty names.
        m_Stop = DrawingStop{true, 0, std::string(), std::string()};
        return false;
    }
    const std::list<int>& hidden = m_Settings->GetHiddenIds();
    if (std::find(hidden.begin(), hidden.end(), layer->GetId()) != hidden.end())
        return true;

    wxGraphicProcessor processor(m_Settings, m_DC);
    const auto drawAll = [&](const ObjectContainer& objects) {
        for (const GraphicObjectBase* object : objects.GetObjects()) {
            if (object == nullptr || !object->Accept(&processor)) {
                m_Stop = DrawingStop{true, layer->GetId(), layer->GetName(),
                                     object != nullptr ? object->GetTypeName() : std::string()};
                return false;
            }
        }
        return true;
    };
    const int groups = m_Settings->GetElementGroups();
    // With groups 3 both lists are drawn, the display objects over the pixel ones; with 2 only the
    // display objects are.
    if ((groups & 1) != 0 && !drawAll(layer->GetPixelObjects()))
        return false;
    if ((groups & 2) != 0 && !drawAll(layer->GetDisplayObjects()))
        return false;
    return true;
}

} // namespace Annotation
