/*
 * Adds a horizontal and a vertical offset to the vertex list held by the base. The base takes the
 * vertices and handles the unit, and the offsets are stored beside them without changing any
 * vertex.
 */
#include "Annotation/Shapes/GraphicObjectPolyLine.h"

#include "Annotation/Model/Dumper.h"
#include "Annotation/Model/GraphicProcessor.h"

namespace Annotation {

// If the base refuses the container, construction still completes with an empty vertex list. A
// caller can tell by checking GetPoints.
GraphicObjectPolyLine::GraphicObjectPolyLine(const PointList& points, const int& xOffset, const int& yOffset,
                                             const int& unit, const GraphicObjectColor& color, const int& penWidth,
                                             const int& penStyle, const int& brushStyle)
    : GraphicObjectBaseMultiPoint(points, unit, color, penWidth, penStyle, brushStyle), m_XOffset(xOffset),
      m_YOffset(yOffset) {}

// Replaces the earlier offset rather than adding to it: 3 and then 5 gives 5.
void GraphicObjectPolyLine::SetXOffset(const int& offset) { m_XOffset = offset; }

void GraphicObjectPolyLine::SetYOffset(const int& offset) { m_YOffset = offset; }

int GraphicObjectPolyLine::GetXOffset() const { return m_XOffset; }

int GraphicObjectPolyLine::GetYOffset() const { return m_YOffset; }

bool GraphicObjectPolyLine::Accept(GraphicProcessor* processor) const {
    return processor != nullptr && processor->Process(this);
}

bool GraphicObjectPolyLine::Accept(Dumper* dumper) const { return dumper != nullptr && dumper->Dump(this); }

int GraphicObjectPolyLine::GetType() const { return GraphicObjectTypePolyLine; }

} // namespace Annotation
