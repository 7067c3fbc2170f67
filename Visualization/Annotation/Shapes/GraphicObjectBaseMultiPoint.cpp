/*
 * Takes over vertices from a container that does not own them and passes the shape's unit on to
 * them. The constructor and SetPoints both go through TakePoints, which refuses or replaces the
 * whole list. Only SetPoints then applies the unit, so constructed vertices keep theirs.
 */
#include "Annotation/Shapes/GraphicObjectBaseMultiPoint.h"

namespace Annotation {

GraphicObjectBaseMultiPoint::GraphicObjectBaseMultiPoint(const PointList& points, const int& unit,
                                                         const GraphicObjectColor& color, const int& penWidth,
                                                         const int& penStyle, const int& brushStyle) {
    SetUnit(unit);
    SetColor(color);
    SetPenWidth(penWidth);
    SetPenStyle(penStyle);
    SetBrushStyle(brushStyle);
    TakePoints(points);
}

bool GraphicObjectBaseMultiPoint::TakePoints(const PointList& points) {
    // This also refuses the shape's own list as returned by GetPoints, because m_Points is an
    // owner.
    if (points.IsOwner() || points.IsBorrowed())
        return false;
    // The old pointers are copied because Clear empties the list before the comparison: with a and
    // b held and b and c given, only a is deleted.
    const PointList::ObjectList replaced = m_Points.GetObjects();
    m_Points.Clear(false);
    for (GraphicObjectBase* point : points.GetObjects())
        m_Points.Add(point);
    ContainerOwnership::DeleteReplaced(replaced, m_Points.GetObjects());
    return true;
}

bool GraphicObjectBaseMultiPoint::SetPoints(const PointList& points) {
    if (!TakePoints(points))
        return false;
    SetUnit(GetUnit());
    return true;
}

const PointList& GraphicObjectBaseMultiPoint::GetPoints() const { return m_Points; }

bool GraphicObjectBaseMultiPoint::SetUnit(const int& unit) {
    if (!GraphicObjectBase::SetUnit(unit))
        return false;
    // The loop stops at the first null or refusing vertex; by then the object and the vertices
    // before it have the new unit.
    for (GraphicObjectBase* point : m_Points.GetObjects())
        if (point == nullptr || !point->SetUnit(unit))
            return false;
    return true;
}

} // namespace Annotation
