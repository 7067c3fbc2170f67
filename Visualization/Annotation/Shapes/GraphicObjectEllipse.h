#pragma once

#include "Annotation/Model/GraphicObjectBaseRectangle.h"

namespace Annotation {

// An ellipse (type 7) inscribed in the box, turned by an angle in degrees.
class GraphicObjectEllipse : public GraphicObjectBaseRectangle {
public:
    // Box and angle are stored unchecked; unit, colour and pen go through the validating setters.
    GraphicObjectEllipse(const int& x, const int& y, const int& width, const int& height, const int& unit,
                         const GraphicObjectColor& color, const int& penWidth, const int& penStyle,
                         const int& brushStyle, const float& angle);
    GraphicObjectEllipse(const GraphicObjectEllipse& other) = default;
    ~GraphicObjectEllipse() override = default;

    virtual void SetAngle(const float& angle);
    virtual float GetAngle() const;

    bool Accept(GraphicProcessor* processor) const override;
    bool Accept(Dumper* dumper) const override;
    int GetType() const override;

private:
    float m_Angle = 0.0f;
};

} // namespace Annotation
