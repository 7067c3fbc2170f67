/*
 * Declares the multi-point shape that carries offsets but stays open, leaving vertex ownership and
 * unit changes to its base.
 */
#pragma once

#include "Annotation/Shapes/GraphicObjectBaseMultiPoint.h"

namespace Annotation {

// An open line (type 2) through the vertices, each moved by the two offsets when drawn.
class GraphicObjectPolyLine : public GraphicObjectBaseMultiPoint {
public:
    // Vertices must come in a container that does not own them, and the shape deletes them later.
    GraphicObjectPolyLine(const PointList& points, const int& xOffset, const int& yOffset, const int& unit,
                          const GraphicObjectColor& color, const int& penWidth, const int& penStyle,
                          const int& brushStyle);
    ~GraphicObjectPolyLine() override = default;

    virtual void SetXOffset(const int& offset);
    virtual void SetYOffset(const int& offset);
    virtual int GetXOffset() const;
    virtual int GetYOffset() const;

    bool Accept(GraphicProcessor* processor) const override;
    bool Accept(Dumper* dumper) const override;
    int GetType() const override;

private:
    // Held apart from the vertices, so a changed offset leaves their coordinates as they were.
    int m_XOffset = 0;
    int m_YOffset = 0;
};

} // namespace Annotation
