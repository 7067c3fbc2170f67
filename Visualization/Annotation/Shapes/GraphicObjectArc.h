#pragma once

#include "Annotation/Model/GraphicObjectBaseRectangle.h"

namespace Annotation {

// An arc (type 8) around the centre at the box's x and y, from the start point to the end point,
// counter-clockwise. Its box has no size: documents keep only the three points.
class GraphicObjectArc : public GraphicObjectBaseRectangle {
public:
    // The points are stored unchecked; unit, colour and pen go through the validating setters.
    GraphicObjectArc(const int& centerX, const int& centerY, const int& startX, const int& startY, const int& endX,
                     const int& endY, const int& unit, const GraphicObjectColor& color, const int& penWidth,
                     const int& penStyle, const int& brushStyle);
    GraphicObjectArc(const GraphicObjectArc& other) = default;
    ~GraphicObjectArc() override = default;

    virtual void SetStartX(const int& x);
    virtual void SetStartY(const int& y);
    virtual void SetEndX(const int& x);
    virtual void SetEndY(const int& y);
    virtual int GetStartX() const;
    virtual int GetStartY() const;
    virtual int GetEndX() const;
    virtual int GetEndY() const;

    bool Accept(GraphicProcessor* processor) const override;
    bool Accept(Dumper* dumper) const override;
    int GetType() const override;

private:
    int m_StartX = 0;
    int m_StartY = 0;
    int m_EndX = 0;
    int m_EndY = 0;
};

} // namespace Annotation
