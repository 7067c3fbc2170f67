#pragma once

#include "Annotation/Scales/GraphicObjectGridOrient.h"
#include "Annotation/Shapes/GraphicObjectPolyLine.h"

namespace Annotation {

// Ticks laid along a poly-line (type 12). The two sides share the unit, colour, pen and box; the
// poly-line side holds the vertices and the offsets.
class GraphicObjectGridCurved : public GraphicObjectGridOrient, public GraphicObjectPolyLine {
public:
    // The vertices are taken as by SetPoints; tick start and count 0, orientation (0, 1), direction
    // (1, 0), version 1.1.
    GraphicObjectGridCurved(const PointList& points, const int& xOffset, const int& yOffset, const int& unit,
                            const GraphicObjectColor& color, const int& spare, const int& ticksPerUnit,
                            const int& tickBranch, const bool& showLabels, const bool& showSecondaryLabels,
                            const int& tickLabelStep, const float& tickSpacing, const int& penWidth,
                            const int& penStyle, const int& brushStyle);
    ~GraphicObjectGridCurved() override = default;

    // Its own unit, then each vertex's, then its own again; false when one refuses.
    bool SetUnit(const int& unit) override;
    bool Accept(GraphicProcessor* processor) const override;
    bool Accept(Dumper* dumper) const override;
    int GetType() const override;
};

} // namespace Annotation
