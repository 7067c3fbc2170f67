/*
 * Stores a box with a corner radius and a turning angle, and sends visitors to the rectangle
 * overloads. Geometry is kept as given, both at construction and in the setters here. The style
 * values go through the base's setters, which may refuse them.
 */
#include "Annotation/Shapes/GraphicObjectRectangle.h"

#include "Annotation/Model/Dumper.h"
#include "Annotation/Model/GraphicProcessor.h"

namespace Annotation {

GraphicObjectRectangle::GraphicObjectRectangle(const int& x, const int& y, const int& width, const int& height,
                                               const float& radius, const int& unit, const GraphicObjectColor& color,
                                               const int& penWidth, const int& penStyle, const int& brushStyle,
                                               const float& angle)
    : GraphicObjectBaseRectangle(x, y, width, height), m_Radius(radius), m_Angle(angle) {
    // These run after the base is built with its defaults, so a refused value falls back to them:
    // a unit of 2 leaves the rectangle in pixels.
    SetUnit(unit);
    SetColor(color);
    SetPenWidth(penWidth);
    SetPenStyle(penStyle);
    SetBrushStyle(brushStyle);
}

void GraphicObjectRectangle::SetRadius(const float& radius) { m_Radius = radius; }

float GraphicObjectRectangle::GetRadius() const { return m_Radius; }

// Stored without bringing it into a single turn, so 405 is returned as 405 and not as 45.
void GraphicObjectRectangle::SetAngle(const float& angle) { m_Angle = angle; }

float GraphicObjectRectangle::GetAngle() const { return m_Angle; }

bool GraphicObjectRectangle::Accept(GraphicProcessor* processor) const {
    return processor != nullptr && processor->Process(this);
}

bool GraphicObjectRectangle::Accept(Dumper* dumper) const { return dumper != nullptr && dumper->Dump(this); }

int GraphicObjectRectangle::GetType() const { return GraphicObjectTypeRectangle; }

} // namespace Annotation
