#pragma once

#include "Annotation/Model/GraphicObjectBasePoint.h"

namespace Annotation {

// A point (type 0) at float coordinates in its unit; also the vertex of the multi-point shapes and the
// ends of lines and notes.
class GraphicObjectPoint : public GraphicObjectBasePoint {
public:
    // The base parts are stored unchecked, not crossed, without links.
    GraphicObjectPoint(const float& x, const float& y, const int& unit, const GraphicObjectColor& color,
                       const int& penWidth, const int& penStyle, const int& brushStyle);
    // Copies every field, the links included.
    GraphicObjectPoint(const GraphicObjectPoint& other) = default;
    GraphicObjectPoint& operator=(const GraphicObjectPoint& other) = default;
    ~GraphicObjectPoint() override = default;

    void SetX(const float& x) { m_PointX = x; }
    void SetY(const float& y) { m_PointY = y; }
    float GetX() const { return m_PointX; }
    float GetY() const { return m_PointY; }

    bool Accept(GraphicProcessor* processor) const override;
    bool Accept(Dumper* dumper) const override;
    int GetType() const override;

private:
    float m_PointX = 0.0f;
    float m_PointY = 0.0f;
};

// A point at (0, 0) in pixels, opaque white, pen width 1, solid pen, transparent brush.
GraphicObjectPoint DefaultPoint();

} // namespace Annotation
