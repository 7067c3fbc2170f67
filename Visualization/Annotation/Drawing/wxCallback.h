#pragma once

#include "Annotation/Containers/CallbackBase.h"
#include "Annotation/Model/GraphicObjectClasses.h"

class wxDC;

namespace Annotation {

class DrawingInfos;

// Draws each object of a container walk with a drawing visitor on the context and settings (neither
// owned).
class wxCallback : public CallbackBase<GraphicObjectBase> {
public:
    wxCallback(wxDC* dc, DrawingInfos* settings) : m_DC(dc), m_Settings(settings) {}
    ~wxCallback() override = default;

    // The object's Accept with a wxGraphicProcessor; false for a null object, context or settings.
    bool Call(GraphicObjectBase* object) override;

private:
    wxDC* m_DC;
    DrawingInfos* m_Settings;
};

} // namespace Annotation
