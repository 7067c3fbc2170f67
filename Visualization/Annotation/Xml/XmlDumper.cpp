/*
 * Writes annotation objects into one XML element, acting as a visitor with a Dump overload per
 * class. Each overload passes its type name and a lambda to Write, which sets the common
 * attributes, runs the lambda for the type's own attributes and points, and then lets FollowChain
 * visit the objects linked behind. Those come back through Accept into the Dump overloads of the
 * same dumper, so they land in the same element, and m_InChain keeps them from following the chain
 * a second time. Attribute names and the order of points have to match what the XMLSubParser
 * classes read.
 */
#include "Annotation/Xml/XmlDumper.h"

#include <unordered_set>

#include <tinyxml.h>

#include "Annotation/Model/ColorText.h"
#include "Annotation/Containers/ObjectContainerTemplate.h"
#include "Annotation/Scales/GraphicObjectGrid.h"
#include "Annotation/Scales/GraphicObjectGridCurved.h"
#include "Annotation/Scales/GraphicObjectGridOrient.h"
#include "Annotation/Scales/GraphicObjectRuler.h"
#include "Annotation/Shapes/GraphicObjectArc.h"
#include "Annotation/Shapes/GraphicObjectEllipse.h"
#include "Annotation/Shapes/GraphicObjectLine.h"
#include "Annotation/Shapes/GraphicObjectPoint.h"
#include "Annotation/Shapes/GraphicObjectPolyLine.h"
#include "Annotation/Shapes/GraphicObjectPolygon.h"
#include "Annotation/Shapes/GraphicObjectRectangle.h"
#include "Annotation/Shapes/GraphicObjectSpline.h"
#include "Annotation/Texts/GraphicObjectNote.h"
#include "Annotation/Texts/GraphicObjectText.h"
#include "Annotation/Xml/AnnotationXmlValues.h"

namespace Annotation {

namespace {

// Only a note can hide its label.
bool LabelHidden(const GraphicObjectBase&) {
    return false;
}

// The overload is picked at compile time from the static type. It works because Write is a
// template that still knows the concrete class; through a GraphicObjectBase reference a note would
// get the overload above.
bool LabelHidden(const GraphicObjectNote& note) {
    return !note.GetShowLabel();
}

} // namespace

template <typename Object, typename Own>
bool XmlDumper::Write(const Object* object, const char* type, Own writeOwn) {
    // Tested before anything is written, so a refused dump leaves the element untouched and the
    // helpers below can use m_Element without testing it.
    if (object == nullptr || m_Element == nullptr)
        return false;
    WriteCommon(*object, type, LabelHidden(*object));
    writeOwn(*object);
    // Comes after the object's own data, so where a chained object sets the same attribute, the
    // chained object's value is the one that stays.
    return FollowChain(*object);
}

void XmlDumper::WriteCommon(const GraphicObjectBase& object, const std::string& type, bool hiddenLabel) {
    m_Element->SetAttribute("version", RealText(object.GetVersion()));
    m_Element->SetAttribute("type", type);
    // Written only for a hidden label; a visible one leaves no attribute.
    if (hiddenLabel)
        m_Element->SetAttribute("showlabel", "0");
    m_Element->SetAttribute("visibility", IntegerText(object.GetVisibility() ? 1 : 0));
    // Only the pixel unit has a name of its own here; any other unit value is written as
    // "display".
    m_Element->SetAttribute("unit", object.GetUnit() != GraphicObjectUnitPixel ? "display" : "pixel");
    m_Element->SetAttribute("color", ColorToString(object.GetColor()));
}

// The pen width is always written; style and brush only on request. The flags of each caller agree
// with those given to ReadPen for the same type.
void XmlDumper::WritePen(const GraphicObjectBasePoint& object, bool style, bool brush) {
    m_Element->SetAttribute("penwidth", IntegerText(object.GetPenWidth()));
    if (style)
        m_Element->SetAttribute("penstyle", PenStyleToName(object.GetPenStyle()));
    if (brush)
        m_Element->SetAttribute("brushstyle", BrushStyleToName(object.GetBrushStyle()));
}

void XmlDumper::WritePath(const GraphicObjectBaseMultiPoint& object) {
    WritePen(object, true, false);
    WritePointList(object);
}

// Stores the far corner instead of the size; the reader subtracts the corners to get the size
// back.
template <typename Box> void XmlDumper::WriteTurnedBox(const Box& object) {
    WritePen(object, true, true);
    m_Element->SetAttribute("angle", FixedText(object.GetAngle()));
    // Held as long long so that the sums below are made in 64 bits. With x = 2147483000 and a
    // width of 1000 the corner is 2147484000, which an int could not hold; reading subtracts
    // 2147483000 again and gets 1000.
    const long long x = object.GetX();
    const long long y = object.GetY();
    WriteIntegerPoint(x, y);
    WriteIntegerPoint(x + object.GetWidth(), y + object.GetHeight());
}

// The curved grid passes false for count and so gets no "tickcount".
void XmlDumper::WriteTickUnits(const GraphicObjectGridBase& object, bool count) {
    m_Element->SetAttribute("tickstart", IntegerText(object.GetTickStart()));
    m_Element->SetAttribute("ticksperunit", UnsignedText(object.GetTicksPerUnit()));
    if (count)
        m_Element->SetAttribute("tickcount", UnsignedText(object.GetTickCount()));
}

// The ruler passes false for bothSides, the grids pass true.
void XmlDumper::WriteAxisLabels(const GraphicObjectBaseAxis& object, bool bothSides) {
    m_Element->SetAttribute("showlabels", BoolToName(object.GetShowLabels()));
    if (bothSides)
        m_Element->SetAttribute("showlabelsbothside", BoolToName(object.GetShowLabelsBothSide()));
    m_Element->SetAttribute("showsecondarylabels", BoolToName(object.GetShowSecondaryLabels()));
}

// The curved grid is the caller that leaves out the font family.
void XmlDumper::WriteFont(const GraphicObjectBaseText& object, bool family) {
    m_Element->SetAttribute("fontsize", IntegerText(object.GetFontSize()));
    if (family)
        m_Element->SetAttribute("fontfamily", FontFamilyToName(object.GetFontFamily()));
}

// Takes any object, since points, vertices and box-like objects all come here. One that is neither
// a point nor a box yields a Point element without coordinates.
void XmlDumper::WritePointElement(const GraphicObjectBase* object) {
    auto* point = new TiXmlElement("Point");
    // The class decides the form: points and vertices have float coordinates, boxes integer ones.
    if (const auto* floating = dynamic_cast<const GraphicObjectPoint*>(object)) {
        point->SetAttribute("x", RealText(floating->GetX()));
        point->SetAttribute("y", RealText(floating->GetY()));
    } else if (const auto* box = dynamic_cast<const GraphicObjectBaseRectangle*>(object)) {
        point->SetAttribute("x", IntegerText(box->GetX()));
        point->SetAttribute("y", IntegerText(box->GetY()));
    }
    // LinkEndChild hands the new element to m_Element, which deletes it with its other children,
    // so it must not be deleted here.
    m_Element->LinkEndChild(point);
}

void XmlDumper::WritePointList(const GraphicObjectBaseMultiPoint& object) {
    for (const GraphicObjectBase* vertex : object.GetPoints().GetObjects()) {
        // The list ends at its first null entry: of a, b, null, c only a and b are written.
        if (vertex == nullptr)
            break;
        WritePointElement(vertex);
    }
}

void XmlDumper::WriteIntegerPoint(long long x, long long y) {
    // Corners are summed wide: a box reaching past the int range is written as it is and read back
    // with its size intact.
    auto* point = new TiXmlElement("Point");
    point->SetAttribute("x", std::to_string(x));
    point->SetAttribute("y", std::to_string(y));
    m_Element->LinkEndChild(point);
}

bool XmlDumper::FollowChain(const GraphicObjectBase& head) {
    // Set while a chain is being walked. A chained object's own Dump also arrives here and has to
    // return at once, or each link would start another walk over the rest of the chain.
    if (m_InChain)
        return true;
    // Iterative, so a long chain needs no deep stack; the chain's results are not the head's.
    m_InChain = true;
    // The head counts as written from the start, so a link back to it ends the loop. For A to B to
    // C to A, B and C are inserted and dumped, then inserting A fails and the walk stops; a loop
    // from C back to B ends the same way.
    std::unordered_set<const GraphicObjectBase*> written{&head};
    for (const GraphicObjectBase* child = head.GetChild(); child != nullptr && written.insert(child).second;
         child = child->GetChild())
        child->Accept(this);
    // Cleared so that the next object dumped with this dumper has its chain followed too.
    m_InChain = false;
    return true;
}

bool XmlDumper::Dump(const GraphicObjectPoint* object) {
    return Write(object, "point", [this](const GraphicObjectPoint& point) {
        m_Element->SetAttribute("crossed", BoolToName(point.GetCrossed()));
        // The point is its own coordinate source, so it passes itself. Attributes and child
        // elements are kept apart in the element, so setting the pen after adding the child does
        // not change the result.
        WritePointElement(&point);
        WritePen(point, false, false);
    });
}

bool XmlDumper::Dump(const GraphicObjectLine* object) {
    return Write(object, "line", [this](const GraphicObjectLine& line) {
        WritePen(line, true, false);
        // Local objects are enough here, because WritePointElement reads the coordinates at once
        // and does not keep the pointer.
        const GraphicObjectPoint start = line.GetStart();
        const GraphicObjectPoint end = line.GetEnd();
        WritePointElement(&start);
        WritePointElement(&end);
    });
}

bool XmlDumper::Dump(const GraphicObjectPolyLine* object) {
    return Write(object, "polyline", [this](const GraphicObjectPolyLine& polyLine) { WritePath(polyLine); });
}

bool XmlDumper::Dump(const GraphicObjectPolygon* object) {
    return Write(object, "polygon", [this](const GraphicObjectPolygon& polygon) {
        WritePen(polygon, true, true);
        // Written beside the pen and brush, which is why a polygon does not go through WritePath
        // like the polyline and the spline.
        m_Element->SetAttribute("fillingrule", FillingRuleToName(polygon.GetFillingRule()));
        WritePointList(polygon);
    });
}

bool XmlDumper::Dump(const GraphicObjectSpline* object) {
    return Write(object, "spline", [this](const GraphicObjectSpline& spline) { WritePath(spline); });
}

bool XmlDumper::Dump(const GraphicObjectText* object) {
    return Write(object, "text", [this](const GraphicObjectText& text) {
        // Opaque white counts as the default background and is left out, so a missing attribute
        // stands for it.
        if (text.GetBackgroundColor() != OpaqueWhite())
            m_Element->SetAttribute("backgroundColor", ColorToString(text.GetBackgroundColor()));
        m_Element->SetAttribute("angle", FixedText(text.GetAngle()));
        m_Element->SetAttribute("textorigin", TextOriginToName(text.GetTextOrigin()));
        m_Element->SetAttribute("value", text.GetValue());
        WriteFont(text, true);
        m_Element->SetAttribute("fontstyle", FontStyleToName(text.GetFontStyle()));
        m_Element->SetAttribute("fontweight", FontWeightToName(text.GetFontWeight()));
        WritePointElement(&text);
    });
}

bool XmlDumper::Dump(const GraphicObjectRectangle* object) {
    // Shares WriteTurnedBox with the ellipse; only the type name tells the two apart in the
    // document.
    return Write(object, "rectangle", [this](const GraphicObjectRectangle& box) { WriteTurnedBox(box); });
}

bool XmlDumper::Dump(const GraphicObjectEllipse* object) {
    return Write(object, "ellipse", [this](const GraphicObjectEllipse& box) { WriteTurnedBox(box); });
}

bool XmlDumper::Dump(const GraphicObjectArc* object) {
    return Write(object, "arc", [this](const GraphicObjectArc& arc) {
        WritePen(arc, true, false);
        // The reader assigns the three points by position, so this order of position, start and
        // end must be kept.
        WriteIntegerPoint(arc.GetX(), arc.GetY());
        WriteIntegerPoint(arc.GetStartX(), arc.GetStartY());
        WriteIntegerPoint(arc.GetEndX(), arc.GetEndY());
    });
}

bool XmlDumper::Dump(const GraphicObjectGrid* object) {
    return Write(object, "grid", [this](const GraphicObjectGrid& grid) {
        WriteTickUnits(grid, true);
        m_Element->SetAttribute("tickstep", IntegerText(grid.GetTickStep()));
        m_Element->SetAttribute("tickbranch", IntegerText(grid.GetTickBranch()));
        m_Element->SetAttribute("angle", FixedText(grid.GetAngle()));
        WriteAxisLabels(grid, true);
        WriteFont(grid, true);
        WritePointElement(&grid);
    });
}

bool XmlDumper::Dump(const GraphicObjectRuler* object) {
    return Write(object, "ruler", [this](const GraphicObjectRuler& ruler) {
        // The ruler has no tick numbers to write, so it skips WriteTickUnits, which the three
        // grids use.
        m_Element->SetAttribute("placement", PlacementToName(ruler.GetPlacement()));
        WriteAxisLabels(ruler, false);
        m_Element->SetAttribute("showbaseline", BoolToName(ruler.GetShowBaseline()));
        m_Element->SetAttribute("showzero", BoolToName(ruler.GetShowZero()));
        m_Element->SetAttribute("showfirstunitonly", BoolToName(ruler.GetShowFirstUnitOnly()));
        m_Element->SetAttribute("units", ruler.GetUnits());
        WriteFont(ruler, true);
    });
}

bool XmlDumper::Dump(const GraphicObjectGridOrient* object) {
    return Write(object, "gridorient", [this](const GraphicObjectGridOrient& grid) {
        WriteTickUnits(grid, true);
        m_Element->SetAttribute("ticklabelstep", IntegerText(grid.GetTickLabelStep()));
        m_Element->SetAttribute("tickspacing", RealText(grid.GetTickSpacing()));
        m_Element->SetAttribute("tickbranch", IntegerText(grid.GetTickBranch()));
        WriteAxisLabels(grid, true);
        WriteFont(grid, true);
        float x = 0.0f;
        float y = 0.0f;
        grid.GetOrientation(x, y);
        m_Element->SetAttribute("orientationx", RealText(x));
        m_Element->SetAttribute("orientationy", RealText(y));
        // Reuses x and y, so the orientation has to be written before this call overwrites them.
        grid.GetDirection(x, y);
        m_Element->SetAttribute("directionx", RealText(x));
        m_Element->SetAttribute("directiony", RealText(y));
        WritePointElement(&grid);
    });
}

bool XmlDumper::Dump(const GraphicObjectGridCurved* object) {
    return Write(object, "gridcurved", [this](const GraphicObjectGridCurved& grid) {
        // The vertices place the curved grid, so no single position point follows as it does for
        // the other grids.
        WritePath(grid);
        m_Element->SetAttribute("tickspacing", RealText(grid.GetTickSpacing()));
        WriteTickUnits(grid, false);
        m_Element->SetAttribute("ticklabelstep", IntegerText(grid.GetTickLabelStep()));
        m_Element->SetAttribute("tickbranch", IntegerText(grid.GetTickBranch()));
        WriteAxisLabels(grid, true);
        WriteFont(grid, false);
    });
}

bool XmlDumper::Dump(const GraphicObjectNote* object) {
    // Evaluated before Write makes its null test, hence the separate check. A null object simply
    // counts as a plain note here and is then refused by Write.
    const bool positioner = object != nullptr && object->GetType() == GraphicObjectTypeNotePositioner;
    return Write(object, positioner ? "notepositioner" : "note", [this](const GraphicObjectNote& note) {
        m_Element->SetAttribute("labelsize", IntegerText(note.GetLabelSize()));
        WritePen(note, true, false);
        m_Element->SetAttribute("showarrow", BoolToName(note.GetShowArrow()));
        // The decoration goes with the label: a note without a label gets neither attribute.
        if (note.HasLabel()) {
            m_Element->SetAttribute("label", note.GetLabel());
            m_Element->SetAttribute("labeldecoration", LabelDecorationToName(note.GetLabelDecoration()));
        }
        // Written only for a colour set on the label itself, so that a label without one is not
        // given a fixed colour by saving.
        if (note.HasOwnLabelColor())
            m_Element->SetAttribute("labelcolor", ColorToString(note.GetLabelColor()));
        const GraphicObjectPoint anchor = note.GetAnchor();
        const GraphicObjectPoint labelPoint = note.GetLabelPoint();
        // Anchor first, label point second: the reader tells the two apart by order alone.
        WritePointElement(&anchor);
        WritePointElement(&labelPoint);
        // The annotation is stored as the text of a child element, not as an attribute. Linking
        // passes the text node to the Annotation element and that element to m_Element, so nothing
        // is deleted here.
        if (note.HasAnnotation()) {
            auto* annotation = new TiXmlElement("Annotation");
            annotation->LinkEndChild(new TiXmlText(EscapeAnnotationText(note.GetAnnotation())));
            m_Element->LinkEndChild(annotation);
        }
    });
}

} // namespace Annotation
