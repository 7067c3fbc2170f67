#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Annotation/Model/GraphicObjectClasses.h"
#include "Annotation/Model/GraphicObjectColor.h"

class TiXmlElement;

namespace Annotation {

class GraphicObjectContainerSorted;

// The reader of one GraphicObject element of an annotation layers document: one subclass per type
// (XMLSubParsers.h). Parse makes the object with the values every object shares, applies the type's
// attributes and points, and adds the object to the layer. An attribute that is absent or unreadable
// leaves the default of CreateGraphicObject; a setter that refuses a value, an integer coordinate
// that is no integer, or a layer that does not take the object drops the object (deleted, with false).
class XMLSubParserBase {
public:
    // The element is not owned; it must outlive the reader.
    explicit XMLSubParserBase(const TiXmlElement* element) : m_Element(element) {}
    virtual ~XMLSubParserBase() = default;
    XMLSubParserBase(const XMLSubParserBase&) = delete;
    XMLSubParserBase& operator=(const XMLSubParserBase&) = delete;

    virtual bool Parse(const int& type, const double& version, const bool& visibility, const int& unit,
                       const GraphicObjectColor& color, GraphicObjectContainerSorted* layer) = 0;

protected:
    // Makes the configured object, requires it to be a T, fills it and adds it to the layer; on any
    // failure the object is deleted with its chain and the answer is false.
    template <typename T>
    bool ParseAs(const int& type, const double& version, const bool& visibility, const int& unit,
                 const GraphicObjectColor& color, GraphicObjectContainerSorted* layer,
                 const std::function<bool(T&)>& fill);

    // The attribute groups; each answers false when a setter refused the value it was given.
    // Pen width, and the pen style and brush style when asked.
    bool ReadPen(GraphicObjectBasePoint& object, bool style, bool brush) const;
    bool ReadCrossed(GraphicObjectBasePoint& object) const;
    bool ReadPolygon(GraphicObjectPolygon& object) const;
    bool ReadText(GraphicObjectText& object) const;
    bool ReadRuler(GraphicObjectRuler& object) const;
    bool ReadGridBase(GraphicObjectGridBase& object) const;
    bool ReadGrid(GraphicObjectGrid& object) const;
    bool ReadGridOrient(GraphicObjectGridOrient& object) const;
    bool ReadNote(GraphicObjectNote& object) const;
    void ReadAnnotation(GraphicObjectNote& object) const;

    // The points. Real coordinates read 0 where absent or unreadable.
    void ReadRealPoint(const TiXmlElement* point, float& x, float& y) const;
    // The first `count` Point children as real points ((0, 0) for missing ones) made like the object's
    // own points: its unit and colour, pen width 1, solid pen, transparent brush.
    std::vector<GraphicObjectPoint> ReadRealPoints(const GraphicObjectBase& object, std::size_t count) const;
    // Every Point child, each a new vertex as above, handed over to the object; false when it refuses.
    bool ReadVertices(GraphicObjectBaseMultiPoint& object) const;
    // The first `count` Point children as integer points ((0, 0) for missing ones); false when one of
    // them has an "x" or "y" that is absent or no integer.
    bool ReadIntegerPoints(std::size_t count, std::vector<std::pair<int64_t, int64_t>>& points) const;
    // The first Point as the box's position, when there is one; false as above.
    bool ReadBoxPosition(GraphicObjectBaseRectangle& object) const;

    const TiXmlElement* Element() const { return m_Element; }

private:
    const TiXmlElement* m_Element;
};

// The reader of a type code's class (both note codes share one); null for a null element or a code
// outside 0..14.
std::unique_ptr<XMLSubParserBase> CreateSubParser(const TiXmlElement* element, const int& type);

// CreateGraphicObject, then the version, visibility, unit and colour set in this order; null, with
// nothing left over, when the code makes nothing or a setter refuses its value.
GraphicObjectBase* CreateConfiguredObject(const int& type, const double& version, const bool& visibility,
                                          const int& unit, const GraphicObjectColor& color);

} // namespace Annotation
