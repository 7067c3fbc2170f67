/*
 * Turns the attributes and Point children of one GraphicObject element into values of an
 * annotation object. CreateConfiguredObject makes the object with the values common to all types,
 * and the protected methods, one per group of attributes or form of points, are there for the
 * subclass readers to combine. They share only the element, which they never change. Unit and
 * colour must be set before points are read, because ReadRealPoints and ReadVertices copy both
 * from the object into the points they make.
 */
#include "Annotation/Xml/XMLSubParserBase.h"

#include <tinyxml.h>

#include "Annotation/Containers/GraphicObjectContainerSorted.h"
#include "Annotation/Model/ColorText.h"
#include "Annotation/Model/GraphicObjectChain.h"
#include "Annotation/Scales/GraphicObjectGrid.h"
#include "Annotation/Scales/GraphicObjectGridCurved.h"
#include "Annotation/Scales/GraphicObjectGridOrient.h"
#include "Annotation/Scales/GraphicObjectRuler.h"
#include "Annotation/Shapes/GraphicObjectPoint.h"
#include "Annotation/Shapes/GraphicObjectPolygon.h"
#include "Annotation/Texts/GraphicObjectNote.h"
#include "Annotation/Texts/GraphicObjectText.h"
#include "Annotation/Xml/AnnotationXmlValues.h"
#include "Annotation/Xml/GraphicObjectFactory.h"
#include "Common/NumberText.h"

namespace Annotation {

namespace {
const char* const PointElement = "Point";

// Applies the setter to an integer attribute when it reads as one.
template <typename Setter> void ApplyInteger(const TiXmlElement* element, const char* name, Setter setter) {
    int value = 0;
    if (ReadIntegerAttribute(element, name, value))
        setter(value);
}

// As ApplyInteger, for a truth value: when the attribute does not read as one, the setter is not
// called and the object keeps what it had.
template <typename Setter> void ApplyBool(const TiXmlElement* element, const char* name, Setter setter) {
    bool value = false;
    if (ReadBoolAttribute(element, name, value))
        setter(value);
}

// The attribute's text through a name reader with its default, when the attribute is present.
template <typename Setter>
void ApplyName(const TiXmlElement* element, const char* name, int (*reader)(const std::string&, int),
               int defaultCode, Setter setter) {
    // Absent and unknown differ: an absent attribute leaves the setter uncalled, while a present
    // one calls it whatever its text, with defaultCode handed to the reader as the fallback.
    std::string text;
    if (GetAttributeText(element, name, text) == 0)
        setter(reader(text, defaultCode));
}

// An absent attribute gives 0, which a caller cannot tell from a written 0. The setters fed from
// here are therefore called every time, unlike those behind the Apply helpers.
float RealAttribute(const TiXmlElement* element, const char* name) {
    return ToFloat(ReadRealAttribute(element, name, 0.0));
}
} // namespace

bool XMLSubParserBase::ReadPen(GraphicObjectBasePoint& object, bool style, bool brush) const {
    // Each setter stands to the left of "&& taken", so it still runs after an earlier refusal.
    // With a refused width and an accepted style, the style is set and the answer is false.
    bool taken = true;
    std::string text;
    if (GetAttributeText(m_Element, "penwidth", text) == 0)
        taken = object.SetPenWidth(PenWidthFromString(text)) && taken;
    // When the caller passes false for style or brush, that attribute is not looked at, even if
    // the document has it.
    if (style)
        ApplyName(m_Element, "penstyle", PenStyleFromName, PenStyleSolid,
                  [&](int code) { taken = object.SetPenStyle(code) && taken; });
    if (brush)
        ApplyName(m_Element, "brushstyle", BrushStyleFromName, BrushStyleTransparent,
                  [&](int code) { taken = object.SetBrushStyle(code) && taken; });
    return taken;
}

bool XMLSubParserBase::ReadCrossed(GraphicObjectBasePoint& object) const {
    // Stays true when the attribute is absent: no value was given, so none was refused.
    // ReadPolygon, ReadRuler and ReadNote start from the same answer.
    bool taken = true;
    ApplyBool(m_Element, "crossed", [&](bool crossed) { taken = object.SetCrossed(crossed); });
    return taken;
}

bool XMLSubParserBase::ReadPolygon(GraphicObjectPolygon& object) const {
    // The pen's answer is not the group's: only the filling rule's is.
    ReadPen(object, true, true);
    bool taken = true;
    ApplyName(m_Element, "fillingrule", FillingRuleFromName, FillingRuleOddEven,
              [&](int code) { taken = object.SetFillingRule(code); });
    return taken;
}

// Answers true in every case, so none of these attributes can cause the object to be dropped.
bool XMLSubParserBase::ReadText(GraphicObjectText& object) const {
    std::string text;
    // XML names are case sensitive: this one has a capital C, while "labelcolor" in ReadNote has
    // none.
    if (GetAttributeText(m_Element, "backgroundColor", text) == 0)
        object.SetBackgroundColor(ColorFromString(text, OpaqueWhite()));
    if (GetAttributeText(m_Element, "value", text) == 0)
        object.SetValue(text);
    object.SetAngle(RealAttribute(m_Element, "angle"));
    ApplyName(m_Element, "textorigin", TextOriginFromName, TextOriginTopLeft,
              [&](int code) { object.SetTextOrigin(code); });
    ApplyInteger(m_Element, "fontsize", [&](int size) { object.SetFontSize(size); });
    ApplyName(m_Element, "fontfamily", FontFamilyFromName, FontFamilyDefault,
              [&](int code) { object.SetFontFamily(code); });
    ApplyName(m_Element, "fontstyle", FontStyleFromName, FontStyleNormal, [&](int code) { object.SetFontStyle(code); });
    ApplyName(m_Element, "fontweight", FontWeightFromName, FontWeightNormal,
              [&](int code) { object.SetFontWeight(code); });
    return true;
}

bool XMLSubParserBase::ReadRuler(GraphicObjectRuler& object) const {
    // Only the placement decides the answer. A refused placement does not stop the remaining
    // attributes from being applied.
    bool taken = true;
    ApplyName(m_Element, "placement", PlacementFromName, PlacementTop,
              [&](int code) { taken = object.SetPlacement(code); });
    ApplyBool(m_Element, "showlabels", [&](bool show) { object.SetShowLabels(show); });
    ApplyBool(m_Element, "showlabelsbothside", [&](bool show) { object.SetShowLabelsBothSide(show); });
    ApplyBool(m_Element, "showsecondarylabels", [&](bool show) { object.SetShowSecondaryLabels(show); });
    ApplyBool(m_Element, "showbaseline", [&](bool show) { object.SetShowBaseline(show); });
    ApplyBool(m_Element, "showzero", [&](bool show) { object.SetShowZero(show); });
    ApplyBool(m_Element, "showfirstunitonly", [&](bool show) { object.SetShowFirstUnitOnly(show); });
    std::string text;
    // A free text passed on as it stands, distinct from the "unit" attribute that ReadObject
    // requires and turns into a code.
    if (GetAttributeText(m_Element, "units", text) == 0)
        object.SetUnits(text);
    ApplyInteger(m_Element, "fontsize", [&](int size) { object.SetFontSize(size); });
    ApplyName(m_Element, "fontfamily", FontFamilyFromName, FontFamilyDefault,
              [&](int code) { object.SetFontFamily(code); });
    return taken;
}

bool XMLSubParserBase::ReadGridBase(GraphicObjectGridBase& object) const {
    ApplyInteger(m_Element, "tickstart", [&](int start) { object.SetTickStart(start); });
    // Shared by the two reads below, but each setter runs only after its own read has succeeded,
    // so a value of "ticksperunit" cannot end up as the tick count.
    int value = 0;
    if (ReadUnsignedAttribute(m_Element, "ticksperunit", value))
        object.SetTicksPerUnit(value);
    if (ReadUnsignedAttribute(m_Element, "tickcount", value))
        object.SetTickCount(value);
    ApplyInteger(m_Element, "tickbranch", [&](int branch) { object.SetTickBranch(branch); });
    ApplyBool(m_Element, "showlabels", [&](bool show) { object.SetShowLabels(show); });
    ApplyBool(m_Element, "showlabelsbothside", [&](bool show) { object.SetShowLabelsBothSide(show); });
    ApplyBool(m_Element, "showsecondarylabels", [&](bool show) { object.SetShowSecondaryLabels(show); });
    ApplyInteger(m_Element, "fontsize", [&](int size) { object.SetFontSize(size); });
    ApplyName(m_Element, "fontfamily", FontFamilyFromName, FontFamilyDefault,
              [&](int code) { object.SetFontFamily(code); });
    return true;
}

// Reads the angle and the tick step alone. Nothing here calls ReadGridBase, so a reader that needs
// the ticks, labels and font as well must call both.
bool XMLSubParserBase::ReadGrid(GraphicObjectGrid& object) const {
    object.SetAngle(RealAttribute(m_Element, "angle"));
    ApplyInteger(m_Element, "tickstep", [&](int step) { object.SetTickStep(step); });
    return true;
}

bool XMLSubParserBase::ReadGridOrient(GraphicObjectGridOrient& object) const {
    // Both vectors and the spacing are always applied: what a document lacks reads 0.
    object.SetOrientation(RealAttribute(m_Element, "orientationx"), RealAttribute(m_Element, "orientationy"));
    object.SetDirection(RealAttribute(m_Element, "directionx"), RealAttribute(m_Element, "directiony"));
    // Unlike the spacing below, the label step is set only when present, so a new grid keeps its
    // step of 1.
    ApplyInteger(m_Element, "ticklabelstep", [&](int step) { object.SetTickLabelStep(step); });
    object.SetTickSpacing(RealAttribute(m_Element, "tickspacing"));
    return true;
}

bool XMLSubParserBase::ReadNote(GraphicObjectNote& object) const {
    // Becomes false only for a refused label colour; the other attributes of the note do not
    // affect the answer.
    bool taken = true;
    ApplyBool(m_Element, "showarrow", [&](bool show) { object.SetShowArrow(show); });
    std::string text;
    if (GetAttributeText(m_Element, "label", text) == 0)
        object.SetLabel(text);
    ApplyBool(m_Element, "showlabel", [&](bool show) { object.SetShowLabel(show); });
    ApplyInteger(m_Element, "labelsize", [&](int size) { object.SetLabelSize(size); });
    // The fallback for the name is the rectangle that a new note already has.
    ApplyName(m_Element, "labeldecoration", LabelDecorationFromName, LabelDecorationRectangle,
              [&](int code) { object.SetLabelDecoration(code); });
    if (GetAttributeText(m_Element, "labelcolor", text) == 0)
        taken = object.SetLabelColor(ColorFromString(text, OpaqueWhite()));
    return taken;
}

void XMLSubParserBase::ReadAnnotation(GraphicObjectNote& object) const {
    const TiXmlElement* annotation = m_Element->FirstChildElement("Annotation");
    if (annotation == nullptr)
        return;
    // Only the first child counts, and only if it is a text node: with an XML comment or an
    // element ahead of the text, the note keeps the annotation it had.
    const TiXmlNode* first = annotation->FirstChild();
    if (first != nullptr && first->ToText() != nullptr)
        object.SetAnnotation(UnescapeAnnotationText(first->ValueStr()));
}

// Each coordinate falls back on its own and nothing fails: a Point with x="2.5" and no "y" gives
// (2.5, 0).
void XMLSubParserBase::ReadRealPoint(const TiXmlElement* point, float& x, float& y) const {
    std::string text;
    x = GetAttributeText(point, "x", text) == 0 ? ToFloat(Foundations::Common::StringToDouble(text, 0.0)) : 0.0f;
    y = GetAttributeText(point, "y", text) == 0 ? ToFloat(Foundations::Common::StringToDouble(text, 0.0)) : 0.0f;
}

std::vector<GraphicObjectPoint> XMLSubParserBase::ReadRealPoints(const GraphicObjectBase& object,
                                                                 std::size_t count) const {
    // Filled to the full count beforehand, so the result has exactly that many points. With a
    // count of 4 and two Point children, the last two stay at (0, 0); a fifth child would not be
    // read.
    std::vector<GraphicObjectPoint> points(
        count, GraphicObjectPoint(0.0f, 0.0f, object.GetUnit(), object.GetColor(), 1, PenStyleSolid,
                                  BrushStyleTransparent));
    std::size_t index = 0;
    for (const TiXmlElement* point = m_Element->FirstChildElement(PointElement); point != nullptr && index < count;
         point = point->NextSiblingElement(PointElement), ++index) {
        float x = 0.0f;
        float y = 0.0f;
        ReadRealPoint(point, x, y);
        points[index].SetX(x);
        points[index].SetY(y);
    }
    return points;
}

bool XMLSubParserBase::ReadVertices(GraphicObjectBaseMultiPoint& object) const {
    const GraphicObjectBase& base = object;
    PointList vertices(false);
    // There is no upper limit, and without a Point child an empty list goes to SetPoints, which
    // leaves the object to decide whether that is acceptable.
    for (const TiXmlElement* point = m_Element->FirstChildElement(PointElement); point != nullptr;
         point = point->NextSiblingElement(PointElement)) {
        float x = 0.0f;
        float y = 0.0f;
        ReadRealPoint(point, x, y);
        vertices.Add(new GraphicObjectPoint(x, y, base.GetUnit(), base.GetColor(), 1, PenStyleSolid,
                                            BrushStyleTransparent));
    }
    // Once accepted, the vertices belong to the object and must not be deleted here. After a
    // refusal they are still this method's, and Clear(true) frees them.
    if (object.SetPoints(vertices))
        return true;
    vertices.Clear(true);
    return false;
}

bool XMLSubParserBase::ReadIntegerPoints(std::size_t count,
                                         std::vector<std::pair<int64_t, int64_t>>& points) const {
    // Drops what the caller's vector held. After a false answer it may be partly filled and should
    // not be used.
    points.assign(count, {0, 0});
    std::size_t index = 0;
    for (const TiXmlElement* point = m_Element->FirstChildElement(PointElement); point != nullptr && index < count;
         point = point->NextSiblingElement(PointElement), ++index) {
        std::string x;
        std::string y;
        // A missing Point is accepted but an incomplete one is not. With a count of 2, a single
        // Point of x="10" y="20" gives (10, 20) and (0, 0) with true, while a Point without "y" or
        // with x="1.5" gives false. Children beyond the count are not checked.
        if (GetAttributeText(point, "x", x) != 0 || GetAttributeText(point, "y", y) != 0 ||
            !Integer64FromText(x, points[index].first) || !Integer64FromText(y, points[index].second))
            return false;
    }
    return true;
}

bool XMLSubParserBase::ReadBoxPosition(GraphicObjectBaseRectangle& object) const {
    std::vector<std::pair<int64_t, int64_t>> points;
    // Without a Point child this succeeds with (0, 0), so the box is then placed there explicitly.
    // On failure the object has not been touched.
    if (!ReadIntegerPoints(1, points))
        return false;
    object.SetX(ToInt(points[0].first));
    object.SetY(ToInt(points[0].second));
    return true;
}

GraphicObjectBase* CreateConfiguredObject(const int& type, const double& version, const bool& visibility,
                                          const int& unit, const GraphicObjectColor& color) {
    GraphicObjectBase* object = CreateGraphicObject(type);
    if (object == nullptr)
        return nullptr;
    // The first refusal skips the setters after it. The version given replaces the one from
    // creation, so a curved grid made at 1.1 goes to 1.0 when its element has no "version".
    if (!object->SetVersion(version) || !object->SetVisibility(visibility) || !object->SetUnit(unit) ||
        !object->SetColor(color)) {
        // The object is a raw pointer that nothing else holds yet, so each way out before the
        // final return has to free it, along with whatever is linked to it.
        DeleteChain(object);
        return nullptr;
    }
    return object;
}

} // namespace Annotation
