/*
 * Adds no state to the multi-point base, only the type and the visitor overloads that set the
 * curve apart from the other vertex shapes.
 */
#include "Annotation/Shapes/GraphicObjectSpline.h"

#include "Annotation/Model/Dumper.h"
#include "Annotation/Model/GraphicProcessor.h"

namespace Annotation {

// The box is a virtual base, so this class constructs it when it is the most derived one.
GraphicObjectSpline::GraphicObjectSpline(const PointList& points, const int& unit, const GraphicObjectColor& color,
                                         const int& penWidth, const int& penStyle, const int& brushStyle)
    : GraphicObjectBaseMultiPoint(points, unit, color, penWidth, penStyle, brushStyle) {}

bool GraphicObjectSpline::Accept(GraphicProcessor* processor) const {
    return processor != nullptr && processor->Process(this);
}

bool GraphicObjectSpline::Accept(Dumper* dumper) const { return dumper != nullptr && dumper->Dump(this); }

int GraphicObjectSpline::GetType() const { return GraphicObjectTypeSpline; }

} // namespace Annotation
