#pragma once

#include "Annotation/Containers/ObjectContainerTemplate.h"
#include "Annotation/Model/GraphicObjectBaseRectangle.h"

namespace Annotation {

// The base of the shapes drawn through a list of vertices (GraphicObjectPoint objects, in order). Its
// box stays zero; it is a virtual base, so that the curved grid has one box, its text side's.
// The object owns its vertices (its list is an owner): it deletes them, with their chains, when it is
// destroyed or given other ones. They are handed over in a container that does not own them, which
// keeps pointing at them and must not be used to delete them. A container whose objects are owned
// elsewhere (an owner, or a copy of one such as another shape's vertex list) is refused, since both
// would delete them. Not copyable: a copy would delete the same vertices again.
class GraphicObjectBaseMultiPoint : public virtual GraphicObjectBaseRectangle {
public:
    GraphicObjectBaseMultiPoint(const GraphicObjectBaseMultiPoint&) = delete;
    GraphicObjectBaseMultiPoint& operator=(const GraphicObjectBaseMultiPoint&) = delete;
    ~GraphicObjectBaseMultiPoint() override = default;

    // Takes the vertices of the container (the pointers, not copies), deletes the held ones it does not
    // list again, and gives them all the object's unit. False, with nothing changed, for a container
    // whose objects are owned elsewhere.
    virtual bool SetPoints(const PointList& points);
    virtual const PointList& GetPoints() const;

    // The object's unit, then each vertex's in order; false when the object or a vertex refuses it.
    bool SetUnit(const int& unit) override;

protected:
    // Unit, colour and pen go through the validating setters while the list is empty; the vertices are
    // taken last (a container whose objects are owned elsewhere is refused and leaves the list empty),
    // so they keep their units.
    GraphicObjectBaseMultiPoint(const PointList& points, const int& unit, const GraphicObjectColor& color,
                                const int& penWidth, const int& penStyle, const int& brushStyle);

private:
    bool TakePoints(const PointList& points);

    PointList m_Points{true};
};

} // namespace Annotation
