#include "Annotation/Model/GraphicObjectBasePoint.h"

namespace Annotation {

GraphicObjectBasePoint::GraphicObjectBasePoint(const int& unit, const GraphicObjectColor& color, const int& penWidth,
                                               const int& penStyle, const int& brushStyle)
    : m_PenWidth(penWidth), m_PenStyle(penStyle), m_BrushStyle(brushStyle) {
    // The base is virtual: the most derived class builds it, so the values are stored here.
    m_Unit = unit;
    m_Color = color;
    m_Parent = nullptr;
    m_Child = nullptr;
}

bool GraphicObjectBasePoint::SetPenWidth(const int& width) {
    if (width > 20)
        return false;
    m_PenWidth = width;
    return true;
}

bool GraphicObjectBasePoint::SetPenStyle(const int& style) {
    if (style > PenStyleDotDash)
        return false;
    m_PenStyle = style;
    return true;
}

bool GraphicObjectBasePoint::SetBrushStyle(const int& style) {
    if (style > BrushStyleVerticalHatch)
        return false;
    m_BrushStyle = style;
    return true;
}

bool GraphicObjectBasePoint::SetCrossed(const bool& crossed) {
    m_Crossed = crossed;
    return true;
}

int GraphicObjectBasePoint::GetPenWidth() const { return m_PenWidth; }

int GraphicObjectBasePoint::GetPenStyle() const { return m_PenStyle; }

int GraphicObjectBasePoint::GetBrushStyle() const { return m_BrushStyle; }

bool GraphicObjectBasePoint::GetCrossed() const { return m_Crossed; }

} // namespace Annotation
