/*
 * Implements the single point, which passes its style to the base and keeps only its coordinates,
 * and builds the default point that a line uses to fill its ends before the real ones are copied
 * in.
 */
#include "Annotation/Shapes/GraphicObjectPoint.h"

#include "Annotation/Model/Dumper.h"
#include "Annotation/Model/GraphicProcessor.h"

namespace Annotation {

GraphicObjectPoint::GraphicObjectPoint(const float& x, const float& y, const int& unit,
                                       const GraphicObjectColor& color, const int& penWidth, const int& penStyle,
                                       const int& brushStyle)
    : GraphicObjectBasePoint(unit, color, penWidth, penStyle, brushStyle), m_PointX(x), m_PointY(y) {}

bool GraphicObjectPoint::Accept(GraphicProcessor* processor) const {
    // The type of this selects the Process overload for points; a null processor gives false
    // without a visit.
    return processor != nullptr && processor->Process(this);
}

bool GraphicObjectPoint::Accept(Dumper* dumper) const { return dumper != nullptr && dumper->Dump(this); }

int GraphicObjectPoint::GetType() const { return GraphicObjectTypePoint; }

// Returned by value, so each caller gets its own point to change.
GraphicObjectPoint DefaultPoint() {
    return GraphicObjectPoint(0.0f, 0.0f, GraphicObjectUnitPixel, OpaqueWhite(), 1, PenStyleSolid,
                              BrushStyleTransparent);
}

} // namespace Annotation
