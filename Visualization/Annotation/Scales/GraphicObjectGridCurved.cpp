#include "Annotation/Scales/GraphicObjectGridCurved.h"

#include "Annotation/Model/Dumper.h"
#include "Annotation/Model/GraphicProcessor.h"

namespace Annotation {

GraphicObjectGridCurved::GraphicObjectGridCurved(const PointList& points, const int& xOffset, const int& yOffset,
                                                 const int& unit, const GraphicObjectColor& color, const int& spare,
                                                 const int& ticksPerUnit, const int& tickBranch,
                                                 const bool& showLabels, const bool& showSecondaryLabels,
                                                 const int& tickLabelStep, const float& tickSpacing,
                                                 const int& penWidth, const int& penStyle, const int& brushStyle)
    : GraphicObjectGridOrient(unit, color, spare, 0, ticksPerUnit, 0, tickBranch, showLabels, showSecondaryLabels,
                              tickLabelStep, tickSpacing, 0.0f, 1.0f, 1.0f, 0.0f),
      GraphicObjectPolyLine(points, xOffset, yOffset, unit, color, penWidth, penStyle, brushStyle) {
    SetVersion(1.1);
}

bool GraphicObjectGridCurved::SetUnit(const int& unit) {
    if (!GraphicObjectBaseMultiPoint::SetUnit(unit))
        return false;
    return GraphicObjectBase::SetUnit(unit);
}

bool GraphicObjectGridCurved::Accept(GraphicProcessor* processor) const {
    return processor != nullptr && processor->Process(this);
}

bool GraphicObjectGridCurved::Accept(Dumper* dumper) const { return dumper != nullptr && dumper->Dump(this); }

int GraphicObjectGridCurved::GetType() const { return GraphicObjectTypeGridCurved; }

} // namespace Annotation
