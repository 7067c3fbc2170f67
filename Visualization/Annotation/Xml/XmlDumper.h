#pragma once

#include <string>

#include "Annotation/Model/Dumper.h"
#include "Annotation/Model/GraphicObjectClasses.h"

class TiXmlElement;

namespace Annotation {

// Fills one GraphicObject element of the annotation layers document with the attributes and Point
// children of an object: first the common attributes ("version", "type", "visibility", "unit",
// "color"), then the type's own in their fixed order, then its points. An object heading a chain is
// followed by the objects behind it, each written into the same element: attributes they share with
// the head take their values in place, their other attributes and points are appended. Each object of
// a chain is written once, even where the links run in a circle. Made on the stack for one object.
class XmlDumper : public Dumper {
public:
    // The element is not owned.
    explicit XmlDumper(TiXmlElement* element) : m_Element(element) {}
    ~XmlDumper() override = default;

    // False for a null object or a null element; true once written.
    bool Dump(const GraphicObjectNote* object) override;
    bool Dump(const GraphicObjectArc* object) override;
    bool Dump(const GraphicObjectEllipse* object) override;
    bool Dump(const GraphicObjectRectangle* object) override;
    bool Dump(const GraphicObjectText* object) override;
    bool Dump(const GraphicObjectGridCurved* object) override;
    bool Dump(const GraphicObjectGridOrient* object) override;
    bool Dump(const GraphicObjectGrid* object) override;
    bool Dump(const GraphicObjectRuler* object) override;
    bool Dump(const GraphicObjectSpline* object) override;
    bool Dump(const GraphicObjectPolygon* object) override;
    bool Dump(const GraphicObjectPolyLine* object) override;
    bool Dump(const GraphicObjectLine* object) override;
    bool Dump(const GraphicObjectPoint* object) override;

private:
    // Every type's dump: false for a null object or element; else the common attributes, what the type
    // writes after them, then the chain behind the object.
    template <typename Object, typename Own> bool Write(const Object* object, const char* type, Own writeOwn);
    void WriteCommon(const GraphicObjectBase& object, const std::string& type, bool hiddenLabel);
    void WritePen(const GraphicObjectBasePoint& object, bool style, bool brush);
    // The pen with its style, then the vertices.
    void WritePath(const GraphicObjectBaseMultiPoint& object);
    // Pen and brush, the angle, then the top-left and bottom-right corners.
    template <typename Box> void WriteTurnedBox(const Box& object);
    // The first number, the ticks of a unit and, where asked, the number of ticks.
    void WriteTickUnits(const GraphicObjectGridBase& object, bool count);
    void WriteAxisLabels(const GraphicObjectBaseAxis& object, bool bothSides);
    void WriteFont(const GraphicObjectBaseText& object, bool family);
    void WritePointElement(const GraphicObjectBase* object);
    void WritePointList(const GraphicObjectBaseMultiPoint& object);
    void WriteIntegerPoint(long long x, long long y);
    // Writes the objects chained behind the head, unless this dump is itself one of them.
    bool FollowChain(const GraphicObjectBase& head);

    TiXmlElement* m_Element;
    bool m_InChain = false;
};

} // namespace Annotation
