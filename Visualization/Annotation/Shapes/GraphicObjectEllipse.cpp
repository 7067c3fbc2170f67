/*
 * Stores a box with a turning angle and sends a visitor to the overload for ellipses. The box and
 * angle are kept as given, while the style values can be refused by their setters.
 */
#include "Annotation/Shapes/GraphicObjectEllipse.h"

#include "Annotation/Model/Dumper.h"
#include "Annotation/Model/GraphicProcessor.h"

namespace Annotation {

GraphicObjectEllipse::GraphicObjectEllipse(const int& x, const int& y, const int& width, const int& height,
                                           const int& unit, const GraphicObjectColor& color, const int& penWidth,
                                           const int& penStyle, const int& brushStyle, const float& angle)
    : GraphicObjectBaseRectangle(x, y, width, height), m_Angle(angle) {
    // A value refused by one of these setters leaves the base's default in place, so a pen width
    // of 25 ends up as 1.
    SetUnit(unit);
    SetColor(color);
    SetPenWidth(penWidth);
    SetPenStyle(penStyle);
    SetBrushStyle(brushStyle);
}

void GraphicObjectEllipse::SetAngle(const float& angle) { m_Angle = angle; }

float GraphicObjectEllipse::GetAngle() const { return m_Angle; }

bool GraphicObjectEllipse::Accept(GraphicProcessor* processor) const {
    return processor != nullptr && processor->Process(this);
}

bool GraphicObjectEllipse::Accept(Dumper* dumper) const { return dumper != nullptr && dumper->Dump(this); }

int GraphicObjectEllipse::GetType() const { return GraphicObjectTypeEllipse; }

} // namespace Annotation
