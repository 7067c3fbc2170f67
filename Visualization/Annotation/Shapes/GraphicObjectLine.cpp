/*
 * Keeps two end points by value and holds them to the line's unit. Setting either end or the unit
 * runs through SetUnit, which writes to the line and both ends. The constructor alone copies the
 * ends after that step, so they may differ in unit until the next setter call.
 */
#include "Annotation/Shapes/GraphicObjectLine.h"

#include "Annotation/Model/Dumper.h"
#include "Annotation/Model/GraphicProcessor.h"

namespace Annotation {

// GraphicObjectPoint has no default constructor, so the ends need a placeholder that SetUnit can
// write to before the real points arrive.
GraphicObjectLine::GraphicObjectLine(const GraphicObjectPoint& start, const GraphicObjectPoint& end, const int& unit,
                                     const GraphicObjectColor& color, const int& penWidth, const int& penStyle,
                                     const int& brushStyle)
    : m_Start(DefaultPoint()), m_End(DefaultPoint()) {
    SetUnit(unit);
    SetColor(color);
    SetPenWidth(penWidth);
    SetPenStyle(penStyle);
    SetBrushStyle(brushStyle);
    m_Start = start;
    m_End = end;
}

void GraphicObjectLine::SetStart(const GraphicObjectPoint& start) {
    m_Start = start;
    // This reaches both ends: in a pixel line built from two display-unit points, setting the
    // start turns the end to pixels too.
    SetUnit(GetUnit());
}

void GraphicObjectLine::SetEnd(const GraphicObjectPoint& end) {
    m_End = end;
    SetUnit(GetUnit());
}

GraphicObjectPoint GraphicObjectLine::GetStart() const { return m_Start; }

GraphicObjectPoint GraphicObjectLine::GetEnd() const { return m_End; }

bool GraphicObjectLine::SetUnit(const int& unit) {
    const bool line = GraphicObjectBase::SetUnit(unit);
    // Each result is stored before they are combined; chaining the calls with && would skip the
    // ends once the line refused.
    const bool start = m_Start.SetUnit(unit);
    const bool end = m_End.SetUnit(unit);
    return line && start && end;
}

bool GraphicObjectLine::Accept(GraphicProcessor* processor) const {
    return processor != nullptr && processor->Process(this);
}

bool GraphicObjectLine::Accept(Dumper* dumper) const { return dumper != nullptr && dumper->Dump(this); }

int GraphicObjectLine::GetType() const { return GraphicObjectTypeLine; }

} // namespace Annotation
