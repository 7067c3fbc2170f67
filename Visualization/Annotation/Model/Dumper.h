#pragma once

#include "Annotation/Model/GraphicObjectClasses.h"

namespace Annotation {

// The writing visitor of the annotation classes, in the order of the drawing visitor.
class Dumper {
public:
    virtual ~Dumper() = default;

    virtual bool Dump(const GraphicObjectNote* object) = 0;
    virtual bool Dump(const GraphicObjectArc* object) = 0;
    virtual bool Dump(const GraphicObjectEllipse* object) = 0;
    virtual bool Dump(const GraphicObjectRectangle* object) = 0;
    virtual bool Dump(const GraphicObjectText* object) = 0;
    virtual bool Dump(const GraphicObjectGridCurved* object) = 0;
    virtual bool Dump(const GraphicObjectGridOrient* object) = 0;
    virtual bool Dump(const GraphicObjectGrid* object) = 0;
    virtual bool Dump(const GraphicObjectRuler* object) = 0;
    virtual bool Dump(const GraphicObjectSpline* object) = 0;
    virtual bool Dump(const GraphicObjectPolygon* object) = 0;
    virtual bool Dump(const GraphicObjectPolyLine* object) = 0;
    virtual bool Dump(const GraphicObjectLine* object) = 0;
    virtual bool Dump(const GraphicObjectPoint* object) = 0;
};

} // namespace Annotation
