#pragma once

#include "Annotation/Shapes/GraphicObjectBaseMultiPoint.h"

namespace Annotation {

// A closed shape (type 3) through the vertices, moved by the two offsets, filled by the filling rule
// (0 odd-even, 1 winding).
class GraphicObjectPolygon : public GraphicObjectBaseMultiPoint {
public:
    // The filling rule is stored unchecked.
    GraphicObjectPolygon(const PointList& points, const int& xOffset, const int& yOffset, const int& unit,
                         const GraphicObjectColor& color, const int& penWidth, const int& penStyle,
                         const int& brushStyle, const int& fillingRule);
    ~GraphicObjectPolygon() override = default;

    // False above 1.
    virtual bool SetFillingRule(const int& rule);
    virtual void SetXOffset(const int& offset);
    virtual void SetYOffset(const int& offset);
    virtual int GetXOffset() const;
    virtual int GetYOffset() const;
    virtual int GetFillingRule() const;

    bool Accept(GraphicProcessor* processor) const override;
    bool Accept(Dumper* dumper) const override;
    int GetType() const override;

private:
    int m_XOffset = 0;
    int m_YOffset = 0;
    int m_FillingRule = FillingRuleOddEven;
};

} // namespace Annotation
