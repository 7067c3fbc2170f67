#include "Annotation/Shapes/GraphicObjectArc.h"

#include "Annotation/Model/Dumper.h"
#include "Annotation/Model/GraphicProcessor.h"

namespace Annotation {

GraphicObjectArc::GraphicObjectArc(const int& centerX, const int& centerY, const int& startX, const int& startY,
                                   const int& endX, const int& endY, const int& unit, const GraphicObjectColor& color,
                                   const int& penWidth, const int& penStyle, const int& brushStyle)
    : GraphicObjectBaseRectangle(centerX, centerY, 0, 0), m_StartX(startX), m_StartY(startY), m_EndX(endX),
      m_EndY(endY) {
    SetUnit(unit);
    SetColor(color);
    SetPenWidth(penWidth);
    SetPenStyle(penStyle);
    SetBrushStyle(brushStyle);
}

void GraphicObjectArc::SetStartX(const int& x) { m_StartX = x; }

void GraphicObjectArc::SetStartY(const int& y) { m_StartY = y; }

void GraphicObjectArc::SetEndX(const int& x) { m_EndX = x; }

void GraphicObjectArc::SetEndY(const int& y) { m_EndY = y; }

int GraphicObjectArc::GetStartX() const { return m_StartX; }

int GraphicObjectArc::GetStartY() const { return m_StartY; }

int GraphicObjectArc::GetEndX() const { return m_EndX; }

int GraphicObjectArc::GetEndY() const { return m_EndY; }

bool GraphicObjectArc::Accept(GraphicProcessor* processor) const {
    return processor != nullptr && processor->Process(this);
}

bool GraphicObjectArc::Accept(Dumper* dumper) const { return dumper != nullptr && dumper->Dump(this); }

int GraphicObjectArc::GetType() const { return GraphicObjectTypeArc; }

} // namespace Annotation
