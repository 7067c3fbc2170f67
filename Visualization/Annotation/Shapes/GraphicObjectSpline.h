/*
 * Declares the curve whose whole state is the vertex list and style of its base.
 */
#pragma once

#include "Annotation/Shapes/GraphicObjectBaseMultiPoint.h"

namespace Annotation {

// A smooth curve (type 4) through the vertices.
class GraphicObjectSpline : public GraphicObjectBaseMultiPoint {
public:
    // A container that owns its objects is refused, which leaves the curve without vertices.
    GraphicObjectSpline(const PointList& points, const int& unit, const GraphicObjectColor& color,
                        const int& penWidth, const int& penStyle, const int& brushStyle);
    ~GraphicObjectSpline() override = default;

    bool Accept(GraphicProcessor* processor) const override;
    bool Accept(Dumper* dumper) const override;
    int GetType() const override;
};

} // namespace Annotation
