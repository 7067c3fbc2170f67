#pragma once

#include "Annotation/Model/GraphicObjectClasses.h"

namespace Annotation {

// The drawing visitor of the annotation classes: one operation per concrete class (both note types
// use the note's). An object reaches its operation through GraphicObjectBase::Accept.
class GraphicProcessor {
public:
    virtual ~GraphicProcessor() = default;

    virtual bool Process(const GraphicObjectNote* object) = 0;
    virtual bool Process(const GraphicObjectArc* object) = 0;
    virtual bool Process(const GraphicObjectEllipse* object) = 0;
    virtual bool Process(const GraphicObjectRectangle* object) = 0;
    virtual bool Process(const GraphicObjectText* object) = 0;
    virtual bool Process(const GraphicObjectGridCurved* object) = 0;
    virtual bool Process(const GraphicObjectGridOrient* object) = 0;
    virtual bool Process(const GraphicObjectGrid* object) = 0;
    virtual bool Process(const GraphicObjectRuler* object) = 0;
    virtual bool Process(const GraphicObjectSpline* object) = 0;
    virtual bool Process(const GraphicObjectPolygon* object) = 0;
    virtual bool Process(const GraphicObjectPolyLine* object) = 0;
    virtual bool Process(const GraphicObjectLine* object) = 0;
    virtual bool Process(const GraphicObjectPoint* object) = 0;
};

} // namespace Annotation
