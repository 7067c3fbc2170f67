#pragma once

#include <string>

#include "Annotation/Containers/CallbackBase.h"

class wxDC;

namespace Annotation {

class DrawingInfos;
class GraphicObjectContainerSorted;

// Where a layer walk stopped: the layer and the object whose drawing failed (its type name; empty for
// an empty place in the layer or a null layer).
struct DrawingStop {
    bool stopped = false;
    int layerId = 0;
    std::string layerName;
    std::string objectType;
};

// Draws each layer of a layer set walk on the context with the settings (neither owned): a layer whose
// id the settings hide is skipped; of the others, the objects of the element groups the settings ask
// for (bit 0 the pixel-unit objects, bit 1 the display-unit ones), in list order.
class wxCallbackEx : public CallbackBase<GraphicObjectContainerSorted> {
public:
    wxCallbackEx(wxDC* dc, DrawingInfos* settings) : m_DC(dc), m_Settings(settings) {}
    ~wxCallbackEx() override = default;

    // False for a null layer, context or settings, and at the first object that cannot be drawn,
    // which is then recorded; true for a hidden layer.
    bool Call(GraphicObjectContainerSorted* layer) override;

    const DrawingStop& GetStop() const { return m_Stop; }

private:
    wxDC* m_DC;
    DrawingInfos* m_Settings;
    DrawingStop m_Stop;
};

} // namespace Annotation
