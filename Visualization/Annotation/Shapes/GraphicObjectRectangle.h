#pragma once

#include "Annotation/Model/GraphicObjectBaseRectangle.h"

namespace Annotation {

// A rectangle (type 6): the box, with rounded corners of a radius (0 sharp) and turned by an angle in
// degrees.
class GraphicObjectRectangle : public GraphicObjectBaseRectangle {
public:
    // Box, radius and angle are stored unchecked; unit, colour and pen go through the validating setters.
    GraphicObjectRectangle(const int& x, const int& y, const int& width, const int& height, const float& radius,
                           const int& unit, const GraphicObjectColor& color, const int& penWidth,
                           const int& penStyle, const int& brushStyle, const float& angle);
    GraphicObjectRectangle(const GraphicObjectRectangle& other) = default;
    ~GraphicObjectRectangle() override = default;

    virtual void SetRadius(const float& radius);
    virtual float GetRadius() const;
    virtual void SetAngle(const float& angle);
    virtual float GetAngle() const;

    bool Accept(GraphicProcessor* processor) const override;
    bool Accept(Dumper* dumper) const override;
    int GetType() const override;

private:
    float m_Radius = 0.0f;
    float m_Angle = 0.0f;
};

} // namespace Annotation
