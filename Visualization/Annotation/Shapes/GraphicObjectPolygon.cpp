/*
 * Adds two offsets and a filling rule to the vertex list held by the base. The base owns the
 * vertices and handles the unit, while this class checks the rule in its setter and stores the
 * offsets as given. Accept hands the finished shape to the visitor's polygon overload.
 */
#include "Annotation/Shapes/GraphicObjectPolygon.h"

#include "Annotation/Model/Dumper.h"
#include "Annotation/Model/GraphicProcessor.h"

namespace Annotation {

// The rule bypasses SetFillingRule here, so a 2 passed in is kept and GetFillingRule returns it.
GraphicObjectPolygon::GraphicObjectPolygon(const PointList& points, const int& xOffset, const int& yOffset,
                                           const int& unit, const GraphicObjectColor& color, const int& penWidth,
                                           const int& penStyle, const int& brushStyle, const int& fillingRule)
    : GraphicObjectBaseMultiPoint(points, unit, color, penWidth, penStyle, brushStyle), m_XOffset(xOffset),
      m_YOffset(yOffset), m_FillingRule(fillingRule) {}

bool GraphicObjectPolygon::SetFillingRule(const int& rule) {
    // With winding as 1, a rule of 2 is refused and the earlier rule stays in force.
    if (rule > FillingRuleWinding)
        return false;
    m_FillingRule = rule;
    return true;
}

void GraphicObjectPolygon::SetXOffset(const int& offset) { m_XOffset = offset; }

void GraphicObjectPolygon::SetYOffset(const int& offset) { m_YOffset = offset; }

int GraphicObjectPolygon::GetXOffset() const { return m_XOffset; }

int GraphicObjectPolygon::GetYOffset() const { return m_YOffset; }

int GraphicObjectPolygon::GetFillingRule() const { return m_FillingRule; }

// The result is the processor's own answer, so false means either a null processor or a visit that
// reported failure.
bool GraphicObjectPolygon::Accept(GraphicProcessor* processor) const {
    return processor != nullptr && processor->Process(this);
}

bool GraphicObjectPolygon::Accept(Dumper* dumper) const { return dumper != nullptr && dumper->Dump(this); }

int GraphicObjectPolygon::GetType() const { return GraphicObjectTypePolygon; }

} // namespace Annotation
