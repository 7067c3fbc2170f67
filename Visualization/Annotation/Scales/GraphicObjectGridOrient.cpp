#include "Annotation/Scales/GraphicObjectGridOrient.h"

#include "Annotation/Model/Dumper.h"
#include "Annotation/Model/GraphicProcessor.h"

namespace Annotation {

GraphicObjectGridOrient::GraphicObjectGridOrient(const int& unit, const GraphicObjectColor& color, const int& spare,
                                                 const int& tickStart, const int& ticksPerUnit, const int& tickCount,
                                                 const int& tickBranch, const bool& showLabels,
                                                 const bool& showSecondaryLabels, const int& tickLabelStep,
                                                 const float& tickSpacing, const float& orientationX,
                                                 const float& orientationY, const float& directionX,
                                                 const float& directionY)
    : GraphicObjectGridBase(unit, color, spare, tickStart, ticksPerUnit, tickCount, tickBranch, showLabels,
                            showSecondaryLabels),
      m_OrientationX(orientationX), m_OrientationY(orientationY), m_DirectionX(directionX), m_DirectionY(directionY),
      m_TickLabelStep(tickLabelStep), m_TickSpacing(tickSpacing) {}

void GraphicObjectGridOrient::SetOrientation(const float& x, const float& y) {
    m_OrientationX = x;
    m_OrientationY = y;
}

void GraphicObjectGridOrient::SetDirection(const float& x, const float& y) {
    m_DirectionX = x;
    m_DirectionY = y;
}

void GraphicObjectGridOrient::SetTickLabelStep(const int& step) { m_TickLabelStep = step; }

void GraphicObjectGridOrient::SetTickSpacing(const float& spacing) { m_TickSpacing = spacing; }

void GraphicObjectGridOrient::GetOrientation(float& x, float& y) const {
    x = m_OrientationX;
    y = m_OrientationY;
}

void GraphicObjectGridOrient::GetDirection(float& x, float& y) const {
    x = m_DirectionX;
    y = m_DirectionY;
}

int GraphicObjectGridOrient::GetTickLabelStep() const { return m_TickLabelStep; }

float GraphicObjectGridOrient::GetTickSpacing() const { return m_TickSpacing; }

bool GraphicObjectGridOrient::Accept(GraphicProcessor* processor) const {
    return processor != nullptr && processor->Process(this);
}

bool GraphicObjectGridOrient::Accept(Dumper* dumper) const { return dumper != nullptr && dumper->Dump(this); }

int GraphicObjectGridOrient::GetType() const { return GraphicObjectTypeGridOrient; }

} // namespace Annotation
