// The writer of the annotation layers document: which attributes each type writes, in which order and
// form, its points, and the layer walk around them.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AnnotationTesting.h"
#include "AnnotationXmlTesting.h"
#include "Annotation/Xml/AnnotationLayersDocument.h"
#include "Annotation/Xml/XmlDumper.h"

using namespace Annotation;
using namespace AnnotationTest;

namespace {

// Keeps the order in which Attributes lists them, so comparing two such lists checks the order as
// well as the names.
std::vector<std::string> Names(const TiXmlElement* element) {
    std::vector<std::string> names;
    for (const auto& attribute : Attributes(element))
        names.push_back(attribute.first);
    return names;
}

// Gives "(absent)" for a missing attribute as well as for a null element, so a missing attribute
// is told apart from an empty one and a failed lookup shows up as a failed comparison instead of a
// crash.
std::string Attribute(const TiXmlElement* element, const char* name) {
    const char* value = element != nullptr ? element->Attribute(name) : nullptr;
    return value != nullptr ? value : "(absent)";
}

// One object written alone into a GraphicObject element.
std::unique_ptr<TiXmlElement> Written(const GraphicObjectBase& object) {
    // The dumper gets the bare element and fills it through Accept; the element keeps its
    // attributes and points after the dumper is gone. The check is an EXPECT because ASSERT cannot
    // be used in a function that returns a value.
    auto element = std::make_unique<TiXmlElement>("GraphicObject");
    XmlDumper dumper(element.get());
    EXPECT_TRUE(object.Accept(&dumper));
    return element;
}

TEST(AnnotationXmlWriter, EachTypeWritesItsAttributesInTheirFixedOrder) {
    // These five open the element of each type in the table; the attributes of the type itself
    // follow them.
    const std::vector<std::string> common = {"version", "type", "visibility", "unit", "color"};
    struct Case {
        int type;
        const char* name;
        std::vector<std::string> own;
        std::size_t points;
    };
    // The objects come from MakeObject, and optional attributes such as a note's labelcolor or a
    // text's backgroundColor are missing because nothing has set them. The zeros for polyline,
    // polygon, spline and curved grid mean that these objects hold no points, not that the writer
    // leaves points out.
    const Case cases[] = {
        {GraphicObjectTypePoint, "point", {"crossed", "penwidth"}, 1},
        {GraphicObjectTypeLine, "line", {"penwidth", "penstyle"}, 2},
        {GraphicObjectTypePolyLine, "polyline", {"penwidth", "penstyle"}, 0},
        {GraphicObjectTypePolygon, "polygon", {"penwidth", "penstyle", "brushstyle", "fillingrule"}, 0},
        {GraphicObjectTypeSpline, "spline", {"penwidth", "penstyle"}, 0},
        {GraphicObjectTypeText,
         "text",
         {"angle", "textorigin", "value", "fontsize", "fontfamily", "fontstyle", "fontweight"},
         1},
        {GraphicObjectTypeRectangle, "rectangle", {"penwidth", "penstyle", "brushstyle", "angle"}, 2},
        {GraphicObjectTypeEllipse, "ellipse", {"penwidth", "penstyle", "brushstyle", "angle"}, 2},
        {GraphicObjectTypeArc, "arc", {"penwidth", "penstyle"}, 3},
        {GraphicObjectTypeGrid,
         "grid",
         {"tickstart", "ticksperunit", "tickcount", "tickstep", "tickbranch", "angle", "showlabels",
          "showlabelsbothside", "showsecondarylabels", "fontsize", "fontfamily"},
         1},
        {GraphicObjectTypeRuler,
         "ruler",
         {"placement", "showlabels", "showsecondarylabels", "showbaseline", "showzero", "showfirstunitonly", "units",
          "fontsize", "fontfamily"},
         0},
        {GraphicObjectTypeGridOrient,
         "gridorient",
         {"tickstart", "ticksperunit", "tickcount", "ticklabelstep", "tickspacing", "tickbranch", "showlabels",
          "showlabelsbothside", "showsecondarylabels", "fontsize", "fontfamily", "orientationx", "orientationy",
          "directionx", "directiony"},
         1},
        {GraphicObjectTypeGridCurved,
         "gridcurved",
         {"penwidth", "penstyle", "tickspacing", "tickstart", "ticksperunit", "ticklabelstep", "tickbranch",
          "showlabels", "showlabelsbothside", "showsecondarylabels", "fontsize"},
         0},
        {GraphicObjectTypeNote,
         "note",
         {"labelsize", "penwidth", "penstyle", "showarrow", "label", "labeldecoration"},
         2},
    };
    for (const Case& c : cases) {
        const auto object = MakeObject(c.type);
        ASSERT_NE(object, nullptr);
        const auto element = Written(*object);
        // A copy is extended for each case, so the common list stays at five names.
        std::vector<std::string> expected = common;
        expected.insert(expected.end(), c.own.begin(), c.own.end());
        EXPECT_EQ(Names(element.get()), expected) << "type " << c.type;
        EXPECT_EQ(PointTexts(element.get()).size(), c.points) << "type " << c.type;
        EXPECT_EQ(Attribute(element.get(), "type"), c.name);
    }
}

TEST(AnnotationXmlWriter, TypeNamesAndValueFormsFollowTheDocument) {
    GraphicObjectNote positioner(PointAt(0, 0), PointAt(0, 0), true, "", 12, 7, "", GraphicObjectUnitDisplay,
                                 GraphicObjectColor(255, 0, 0, 128), 2, 9, 0);
    positioner.SetType(GraphicObjectTypeNotePositioner);
    positioner.SetLabel("L");
    positioner.SetShowLabel(false);
    auto element = Written(positioner);
    EXPECT_EQ(Attribute(element.get(), "type"), "notepositioner");
    // A hidden label is said right after the type.
    EXPECT_EQ(Names(element.get())[2], "showlabel");
    // Truth values have no single form: showlabel is "0" here, while crossed is "true" in the test
    // of chains. Using one form for both would change the document.
    EXPECT_EQ(Attribute(element.get(), "showlabel"), "0");
    EXPECT_EQ(Attribute(element.get(), "unit"), "display");
    // The fourth number is the alpha, written because it is not 255.
    EXPECT_EQ(Attribute(element.get(), "color"), "255,0,0,128");
    EXPECT_EQ(Attribute(element.get(), "penstyle"), "???");
    EXPECT_EQ(Attribute(element.get(), "labeldecoration"), "none");

    // The size becomes a second corner: 10+30 and 20+40 give "40,60".
    GraphicObjectRectangle rectangle(10, 20, 30, 40, 0.0f, 0, OpaqueWhite(), 1, 1, 0, 12.345f);
    element = Written(rectangle);
    EXPECT_EQ(Attribute(element.get(), "angle"), "12.35");
    EXPECT_EQ(PointTexts(element.get()), (std::vector<std::string>{"10,20", "40,60"}));
    // An angle that rounds to zero keeps its minus sign in the document.
    rectangle.SetAngle(-0.004f);
    EXPECT_EQ(Attribute(Written(rectangle).get(), "angle"), "-0.00");

    GraphicObjectText text("t", 5, 6, 0.0f, 0, OpaqueWhite(), 12, 0, 0, 0, false, "", 0, 0);
    EXPECT_EQ(PointTexts(Written(text).get()), (std::vector<std::string>{"5,6"}));
    // A text without a background has no such attribute at all, which differs from a black
    // background, written as "0,0,0" below.
    EXPECT_EQ(Attribute(Written(text).get(), "backgroundColor"), "(absent)");
    text.SetBackgroundColor(GraphicObjectColor(0, 0, 0, 255));
    EXPECT_EQ(Attribute(Written(text).get(), "backgroundColor"), "0,0,0");

    const GraphicObjectPoint point = PointAt(5.25f, 6.0f);
    EXPECT_EQ(PointTexts(Written(point).get()), (std::vector<std::string>{"5.25,6"}));

    // The tick count of -1 is written unsigned, as 4294967295. The spacing 0.1f is about
    // 0.1000000015 as a double; the text has few enough digits to give "0.1".
    GraphicObjectGridOrient grid(0, OpaqueWhite(), 0, 0, 10, -1, 0, true, false, 1, 0.1f, 0, 1, 1, 0);
    element = Written(grid);
    EXPECT_EQ(Attribute(element.get(), "tickspacing"), "0.1");
    EXPECT_EQ(Attribute(element.get(), "tickcount"), "4294967295");
    grid.SetTickSpacing(1.0e7f);
    EXPECT_EQ(Attribute(Written(grid).get(), "tickspacing"), "1e+07");

    GraphicObjectArc arc(1, 2, 3, 4, 5, 6, 0, OpaqueWhite(), 1, 1, 0);
    EXPECT_EQ(PointTexts(Written(arc).get()), (std::vector<std::string>{"1,2", "3,4", "5,6"}));
}

// Empty parts of a note leave no trace: no Annotation element, no label and no labelcolor. Once
// set, the annotation becomes a child element with its line breaks as markers, and the label
// colour becomes an attribute.
TEST(AnnotationXmlWriter, ANoteWritesItsAnnotationOnlyWhenItHasOneAfterItsPoints) {
    GraphicObjectNote note(PointAt(1, 2), PointAt(3, 4), true, "", 12, 1, "", 0, OpaqueWhite(), 1, 1, 0);
    auto element = Written(note);
    EXPECT_EQ(element->FirstChildElement("Annotation"), nullptr);
    EXPECT_EQ(Attribute(element.get(), "label"), "(absent)");
    EXPECT_EQ(Attribute(element.get(), "labelcolor"), "(absent)");

    note.SetAnnotation("one\r\ntwo");
    note.SetLabelColor(GraphicObjectColor(1, 2, 3, 255));
    element = Written(note);
    EXPECT_EQ(Attribute(element.get(), "labelcolor"), "1,2,3");
    std::vector<std::string> children;
    // Collects the children in document order, so an Annotation written before the points would
    // fail the comparison.
    for (const TiXmlElement* child = element->FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement())
        children.push_back(child->Value());
    EXPECT_EQ(children, (std::vector<std::string>{"Point", "Point", "Annotation"}));
    EXPECT_EQ(std::string(element->FirstChildElement("Annotation")->GetText()), "one{-cr-}{-eol-}two");
}

TEST(AnnotationXmlWriter, AChainIsWrittenIntoItsHeadsElement) {
    // A point heading a line: one element, the line's type and common values, the point's "crossed",
    // the point's Point before the line's two.
    GraphicObjectPoint point(1.5f, 2.5f, 0, GraphicObjectColor(1, 1, 1, 255), 3, 1, 0);
    point.SetCrossed(true);
    GraphicObjectLine line(PointAt(10, 11), PointAt(12, 13), 0, GraphicObjectColor(2, 2, 2, 255), 4, 2, 0);
    // The chain is linked in both directions by hand. Writing starts at the head and follows the
    // child, so the line needs no call of its own.
    point.SetChild(&line);
    line.SetParent(&point);
    const auto element = Written(point);
    EXPECT_EQ(Attribute(element.get(), "type"), "line");
    EXPECT_EQ(Attribute(element.get(), "color"), "2,2,2");
    EXPECT_EQ(Attribute(element.get(), "crossed"), "true");
    // Both objects have a pen width; the line's 4 is the one that stands, not the point's 3.
    EXPECT_EQ(Attribute(element.get(), "penwidth"), "4");
    EXPECT_EQ(Names(element.get()), (std::vector<std::string>{"version", "type", "visibility", "unit", "color",
                                                             "crossed", "penwidth", "penstyle"}));
    EXPECT_EQ(PointTexts(element.get()), (std::vector<std::string>{"1.5,2.5", "10,11", "12,13"}));

    // A chain running in a circle is written once round.
    line.SetChild(&point);
    // One point from the head and two from the line make three. The walk has to notice that it is
    // back at the head, or it would not end.
    EXPECT_EQ(PointTexts(Written(point).get()).size(), 3u);
    // Opens the circle again before the two local objects go out of scope.
    line.SetChild(nullptr);
}

TEST(AnnotationXmlWriter, LayersAreWrittenInSetOrderWithTheirObjectsInInsertionOrder) {
    OwnedLayers layers;
    // Id 4 is added before id -2, so sorting the layers by id would be noticed. This layer also
    // stays empty, to show that it still gets its GraphicObjects element.
    AddLayer(layers, 4, "Empty", true);
    GraphicObjectContainerSorted* second = AddLayer(layers, -2, "Two");
    second->Add(new GraphicObjectText("d", 1, 1, 0.0f, GraphicObjectUnitDisplay, OpaqueWhite(), 12, 0, 0, 0, false,
                                      "", 0, 0));
    second->Add(new GraphicObjectPoint(PointAt(1, 1)));
    const auto parent = WriteToElement(layers);
    const TiXmlElement* layersElement = parent->FirstChildElement("Layers");
    ASSERT_NE(layersElement, nullptr);
    EXPECT_EQ(Attribute(layersElement, "version"), "1.1");
    const TiXmlElement* first = layersElement->FirstChildElement("Layer");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Attributes(first), (std::vector<std::pair<std::string, std::string>>{
                                     {"id", "4"}, {"name", "Empty"}, {"treatmentfree", "1"}}));
    ASSERT_NE(first->FirstChildElement("GraphicObjects"), nullptr);
    EXPECT_EQ(first->FirstChildElement("GraphicObjects")->FirstChild(), nullptr);
    const TiXmlElement* next = first->NextSiblingElement("Layer");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(Attribute(next, "id"), "-2");
    EXPECT_EQ(Attribute(next, "treatmentfree"), "0");
    // The display object was added first: insertion order, not the unit-sorted lists.
    const TiXmlElement* object = next->FirstChildElement("GraphicObjects")->FirstChildElement("GraphicObject");
    EXPECT_EQ(Attribute(object, "type"), "text");
    EXPECT_EQ(Attribute(object->NextSiblingElement("GraphicObject"), "type"), "point");

    OwnedLayers none;
    // Even a set without layers gives a Layers element, so it can be told from a document that has
    // none.
    const auto empty = WriteToElement(none);
    ASSERT_NE(empty->FirstChildElement("Layers"), nullptr);
    EXPECT_EQ(empty->FirstChildElement("Layers")->FirstChild(), nullptr);
}

// An object that cannot be written.
class Unwritable : public GraphicObjectPoint {
public:
    Unwritable() : GraphicObjectPoint(PointAt(0, 0)) {}
    // Fails without touching the dumper, so the false result is the one sign of failure the walk
    // gets.
    bool Accept(Dumper*) const override { return false; }
};

// The failure comes at the last object, after a whole layer and part of a second could already
// have been written. The parent must still look as before, so new content may be attached to it
// once the entire walk has succeeded, not earlier.
TEST(AnnotationXmlWriter, AFailedWalkAppendsNothing) {
    OwnedLayers layers;
    AddLayer(layers, 1)->Add(new GraphicObjectPoint(PointAt(1, 1)));
    GraphicObjectContainerSorted* second = AddLayer(layers, 2);
    second->Add(new GraphicObjectPoint(PointAt(2, 2)));
    // Has to come after objects that can be written; placed first, it would not show what happens
    // to work already done.
    second->Add(new Unwritable());
    TiXmlElement parent("Parent");
    // An existing child shows that a failure leaves earlier content alone too.
    parent.LinkEndChild(new TiXmlElement("Before"));
    EXPECT_FALSE(WriteAnnotationLayers(layers, &parent));
    EXPECT_EQ(PrintNode(parent), "<Parent><Before /></Parent>");

    // Without a parent, both ways of writing report failure instead of using the null pointer.
    EXPECT_FALSE(WriteAnnotationLayers(layers, nullptr));
    EXPECT_FALSE(SaveAnnotationLayersToElement(layers, nullptr));
    // A dumper without an element refuses a null object as well as a real point. The cast gives
    // the null pointer the type of a point.
    XmlDumper noTarget(nullptr);
    EXPECT_FALSE(noTarget.Dump(static_cast<const GraphicObjectPoint*>(nullptr)));
    const GraphicObjectPoint point = PointAt(0, 0);
    EXPECT_FALSE(noTarget.Dump(&point));
}

} // namespace
