#pragma once

#include "Annotation/Model/GraphicObjectBaseRectangle.h"
#include "Annotation/Shapes/GraphicObjectPoint.h"

namespace Annotation {

// A line (type 1) between two points held by value; its box stays zero.
class GraphicObjectLine : public GraphicObjectBaseRectangle {
public:
    // Unit, colour and pen go through the validating setters (the unit reaching both ends), then the
    // given points are copied over the ends whole: each end keeps the unit of the point passed.
    GraphicObjectLine(const GraphicObjectPoint& start, const GraphicObjectPoint& end, const int& unit,
                      const GraphicObjectColor& color, const int& penWidth, const int& penStyle,
                      const int& brushStyle);
    GraphicObjectLine(const GraphicObjectLine& other) = default;
    ~GraphicObjectLine() override = default;

    // Copy the point whole, then give both ends the line's unit again.
    virtual void SetStart(const GraphicObjectPoint& start);
    virtual void SetEnd(const GraphicObjectPoint& end);
    virtual GraphicObjectPoint GetStart() const;
    virtual GraphicObjectPoint GetEnd() const;

    // The line's unit, then the start's, then the end's; true only when all three take it.
    bool SetUnit(const int& unit) override;
    bool Accept(GraphicProcessor* processor) const override;
    bool Accept(Dumper* dumper) const override;
    int GetType() const override;

private:
    GraphicObjectPoint m_Start;
    GraphicObjectPoint m_End;
};

} // namespace Annotation
