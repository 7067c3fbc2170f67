#include "Annotation/Scales/GraphicObjectGrid.h"

#include "Annotation/Model/Dumper.h"
#include "Annotation/Model/GraphicProcessor.h"

namespace Annotation {

GraphicObjectGrid::GraphicObjectGrid(const int& unit, const GraphicObjectColor& color, const int& spare,
                                     const int& tickStart, const int& ticksPerUnit, const int& tickCount,
                                     const int& tickStep, const int& tickBranch, const float& angle,
                                     const bool& showLabels, const bool& showSecondaryLabels)
    : GraphicObjectGridBase(unit, color, spare, tickStart, ticksPerUnit, tickCount, tickBranch, showLabels,
                            showSecondaryLabels),
      m_TickStep(tickStep), m_Angle(angle) {}

void GraphicObjectGrid::SetTickStep(const int& step) { m_TickStep = step; }

void GraphicObjectGrid::SetAngle(const float& angle) { m_Angle = angle; }

int GraphicObjectGrid::GetTickStep() const { return m_TickStep; }

float GraphicObjectGrid::GetAngle() const { return m_Angle; }

bool GraphicObjectGrid::Accept(GraphicProcessor* processor) const {
    return processor != nullptr && processor->Process(this);
}

bool GraphicObjectGrid::Accept(Dumper* dumper) const { return dumper != nullptr && dumper->Dump(this); }

int GraphicObjectGrid::GetType() const { return GraphicObjectTypeGrid; }

} // namespace Annotation
