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

void XmlDumper::WriteCommon(const GraphicObjectBase& object, const std::string& type, bool hiddenLabel) {
    m_Element->SetAttribute("version", RealText(object.GetVersion()));
    m_Element->SetAttribute("type", type);
    if (hiddenLabel)
        m_Element->SetAttribute("showlabel", "0");
    m_Element->SetAttribute("visibility", IntegerText(object.GetVisibility() ? 1 : 0));
    m_Element->SetAttribute("unit", object.GetUnit() != GraphicObjectUnitPixel ? "display" : "pixel");
    m_Element->SetAttribute("color", ColorToString(object.GetColor()));
}

void XmlDumper::WritePen(const GraphicObjectBasePoint& object, bool style, bool brush) {
    m_Element->SetAttribute("penwidth", IntegerText(object.GetPenWidth()));
    if (style)
        m_Element->SetAttribute("penstyle", PenStyleToName(object.GetPenStyle()));
    if (brush)
        m_Element->SetAttribute("brushstyle", BrushStyleToName(object.GetBrushStyle()));
}

void XmlDumper::WriteAxisLabels(const GraphicObjectBaseAxis& object, bool bothSides) {
    m_Element->SetAttribute("showlabels", BoolToName(object.GetShowLabels()));
    if (bothSides)
        m_Element->SetAttribute("showlabelsbothside", BoolToName(object.GetShowLabelsBothSide()));
    m_Element->SetAttribute("showsecondarylabels", BoolToName(object.GetShowSecondaryLabels()));
}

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
    m_Element->LinkEndChild(point);
}

void XmlDumper::WritePointList(const GraphicObjectBaseMultiPoint& object) {
    for (const GraphicObjectBase* vertex : object.GetPoints().GetObjects()) {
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
    if (m_InChain)
        return true;
    // Iterative, so a long chain needs no deep stack; the chain's results are not the head's.
    m_InChain = true;
    std::unordered_set<const GraphicObjectBase*> written{&head};
    for (const GraphicObjectBase* child = head.GetChild(); child != nullptr && written.insert(child).second;
         child = child->GetChild())
        child->Accept(this);
    m_InChain = false;
    return true;
}

bool XmlDumper::Dump(const GraphicObjectPoint* object) {
    if (object == nullptr || m_Element == nullptr)
        return false;
    WriteCommon(*object, "point", false);
    m_Element->SetAttribute("crossed", BoolToName(object->GetCrossed()));
    WritePointElement(object);
    WritePen(*object, false, false);
    return FollowChain(*object);
}

bool XmlDumper::Dump(const GraphicObjectLine* object) {
    if (object == nullptr || m_Element == nullptr)
        return false;
    WriteCommon(*object, "line", false);
    WritePen(*object, true, false);
    const GraphicObjectPoint start = object->GetStart();
    const GraphicObjectPoint end = object->GetEnd();
    WritePointElement(&start);
    WritePointElement(&end);
    return FollowChain(*object);
}

bool XmlDumper::Dump(const GraphicObjectPolyLine* object) {
    if (object == nullptr || m_Element == nullptr)
        return false;
    WriteCommon(*object, "polyline", false);
    WritePen(*object, true, false);
    WritePointList(*object);
    return FollowChain(*object);
}

bool XmlDumper::Dump(const GraphicObjectPolygon* object) {
    if (object == nullptr || m_Element == nullptr)
        return false;
    WriteCommon(*object, "polygon", false);
    WritePen(*object, true, true);
    m_Element->SetAttribute("fillingrule", FillingRuleToName(object->GetFillingRule()));
    WritePointList(*object);
    return FollowChain(*object);
}

bool XmlDumper::Dump(const GraphicObjectSpline* object) {
    if (object == nullptr || m_Element == nullptr)
        return false;
    WriteCommon(*object, "spline", false);
    WritePen(*object, true, false);
    WritePointList(*object);
    return FollowChain(*object);
}

bool XmlDumper::Dump(const GraphicObjectText* object) {
    if (object == nullptr || m_Element == nullptr)
        return false;
    WriteCommon(*object, "text", false);
    if (object->GetBackgroundColor() != OpaqueWhite())
        m_Element->SetAttribute("backgroundColor", ColorToString(object->GetBackgroundColor()));
    m_Element->SetAttribute("angle", FixedText(object->GetAngle()));
    m_Element->SetAttribute("textorigin", TextOriginToName(object->GetTextOrigin()));
    m_Element->SetAttribute("value", object->GetValue());
    m_Element->SetAttribute("fontsize", IntegerText(object->GetFontSize()));
    m_Element->SetAttribute("fontfamily", FontFamilyToName(object->GetFontFamily()));
    m_Element->SetAttribute("fontstyle", FontStyleToName(object->GetFontStyle()));
    m_Element->SetAttribute("fontweight", FontWeightToName(object->GetFontWeight()));
    WritePointElement(object);
    return FollowChain(*object);
}

bool XmlDumper::Dump(const GraphicObjectRectangle* object) {
    if (object == nullptr || m_Element == nullptr)
        return false;
    WriteCommon(*object, "rectangle", false);
    WritePen(*object, true, true);
    m_Element->SetAttribute("angle", FixedText(object->GetAngle()));
    const long long x = object->GetX();
    const long long y = object->GetY();
    WriteIntegerPoint(x, y);
    WriteIntegerPoint(x + object->GetWidth(), y + object->GetHeight());
    return FollowChain(*object);
}

bool XmlDumper::Dump(const GraphicObjectEllipse* object) {
    if (object == nullptr || m_Element == nullptr)
        return false;
    WriteCommon(*object, "ellipse", false);
    WritePen(*object, true, true);
    m_Element->SetAttribute("angle", FixedText(object->GetAngle()));
    const long long x = object->GetX();
    const long long y = object->GetY();
    WriteIntegerPoint(x, y);
    WriteIntegerPoint(x + object->GetWidth(), y + object->GetHeight());
    return FollowChain(*object);
}

bool XmlDumper::Dump(const GraphicObjectArc* object) {
    if (object == nullptr || m_Element == nullptr)
        return false;
    WriteCommon(*object, "arc", false);
    WritePen(*object, true, false);
    WriteIntegerPoint(object->GetX(), object->GetY());
    WriteIntegerPoint(object->GetStartX(), object->GetStartY());
    WriteIntegerPoint(object->GetEndX(), object->GetEndY());
    return FollowChain(*object);
}

bool XmlDumper::Dump(const GraphicObjectGrid* object) {
    if (object == nullptr || m_Element == nullptr)
        return false;
    WriteCommon(*object, "grid", false);
    m_Element->SetAttribute("tickstart", IntegerText(object->GetTickStart()));
    m_Element->SetAttribute("ticksperunit", UnsignedText(object->GetTicksPerUnit()));
    m_Element->SetAttribute("tickcount", UnsignedText(object->GetTickCount()));
    m_Element->SetAttribute("tickstep", IntegerText(object->GetTickStep()));
    m_Element->SetAttribute("tickbranch", IntegerText(object->GetTickBranch()));
    m_Element->SetAttribute("angle", FixedText(object->GetAngle()));
    WriteAxisLabels(*object, true);
    m_Element->SetAttribute("fontsize", IntegerText(object->GetFontSize()));
    m_Element->SetAttribute("fontfamily", FontFamilyToName(object->GetFontFamily()));
    WritePointElement(object);
    return FollowChain(*object);
}

bool XmlDumper::Dump(const GraphicObjectRuler* object) {
    if (object == nullptr || m_Element == nullptr)
        return false;
    WriteCommon(*object, "ruler", false);
    m_Element->SetAttribute("placement", PlacementToName(object->GetPlacement()));
    WriteAxisLabels(*object, false);
    m_Element->SetAttribute("showbaseline", BoolToName(object->GetShowBaseline()));
    m_Element->SetAttribute("showzero", BoolToName(object->GetShowZero()));
    m_Element->SetAttribute("showfirstunitonly", BoolToName(object->GetShowFirstUnitOnly()));
    m_Element->SetAttribute("units", object->GetUnits());
    m_Element->SetAttribute("fontsize", IntegerText(object->GetFontSize()));
    m_Element->SetAttribute("fontfamily", FontFamilyToName(object->GetFontFamily()));
    return FollowChain(*object);
}

bool XmlDumper::Dump(const GraphicObjectGridOrient* object) {
    if (object == nullptr || m_Element == nullptr)
        return false;
    WriteCommon(*object, "gridorient", false);
    m_Element->SetAttribute("tickstart", IntegerText(object->GetTickStart()));
    m_Element->SetAttribute("ticksperunit", UnsignedText(object->GetTicksPerUnit()));
    m_Element->SetAttribute("tickcount", UnsignedText(object->GetTickCount()));
    m_Element->SetAttribute("ticklabelstep", IntegerText(object->GetTickLabelStep()));
    m_Element->SetAttribute("tickspacing", RealText(object->GetTickSpacing()));
    m_Element->SetAttribute("tickbranch", IntegerText(object->GetTickBranch()));
    WriteAxisLabels(*object, true);
    m_Element->SetAttribute("fontsize", IntegerText(object->GetFontSize()));
    m_Element->SetAttribute("fontfamily", FontFamilyToName(object->GetFontFamily()));
    float x = 0.0f;
    float y = 0.0f;
    object->GetOrientation(x, y);
    m_Element->SetAttribute("orientationx", RealText(x));
    m_Element->SetAttribute("orientationy", RealText(y));
    object->GetDirection(x, y);
    m_Element->SetAttribute("directionx", RealText(x));
    m_Element->SetAttribute("directiony", RealText(y));
    WritePointElement(object);
    return FollowChain(*object);
}

bool XmlDumper::Dump(const GraphicObjectGridCurved* object) {
    if (object == nullptr || m_Element == nullptr)
        return false;
    WriteCommon(*object, "gridcurved", false);
    WritePen(*object, true, false);
    WritePointList(*object);
    m_Element->SetAttribute("tickspacing", RealText(object->GetTickSpacing()));
    m_Element->SetAttribute("tickstart", IntegerText(object->GetTickStart()));
    m_Element->SetAttribute("ticksperunit", UnsignedText(object->GetTicksPerUnit()));
    m_Element->SetAttribute("ticklabelstep", IntegerText(object->GetTickLabelStep()));
    m_Element->SetAttribute("tickbranch", IntegerText(object->GetTickBranch()));
    WriteAxisLabels(*object, true);
    m_Element->SetAttribute("fontsize", IntegerText(object->GetFontSize()));
    return FollowChain(*object);
}

bool XmlDumper::Dump(const GraphicObjectNote* object) {
    if (object == nullptr || m_Element == nullptr)
        return false;
    WriteCommon(*object, object->GetType() == GraphicObjectTypeNotePositioner ? "notepositioner" : "note",
                !object->GetShowLabel());
    m_Element->SetAttribute("labelsize", IntegerText(object->GetLabelSize()));
    WritePen(*object, true, false);
    m_Element->SetAttribute("showarrow", BoolToName(object->GetShowArrow()));
    if (object->HasLabel()) {
        m_Element->SetAttribute("label", object->GetLabel());
        m_Element->SetAttribute("labeldecoration", LabelDecorationToName(object->GetLabelDecoration()));
    }
    if (object->HasOwnLabelColor())
        m_Element->SetAttribute("labelcolor", ColorToString(object->GetLabelColor()));
    const GraphicObjectPoint anchor = object->GetAnchor();
    const GraphicObjectPoint labelPoint = object->GetLabelPoint();
    WritePointElement(&anchor);
    WritePointElement(&labelPoint);
    if (object->HasAnnotation()) {
        auto* annotation = new TiXmlElement("Annotation");
        annotation->LinkEndChild(new TiXmlText(EscapeAnnotationText(object->GetAnnotation())));
        m_Element->LinkEndChild(annotation);
    }
    return FollowChain(*object);
}

} // namespace Annotation
