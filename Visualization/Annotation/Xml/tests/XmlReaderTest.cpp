// The reader of the annotation layers document: what is required, what falls back to the default
// object's values, what drops one object and what ends the whole read.
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "AnnotationTesting.h"
#include "AnnotationXmlTesting.h"
#include "Annotation/Xml/AnnotationLayersDocument.h"
#include "Annotation/Xml/XMLParserState.h"

using namespace Annotation;
using namespace AnnotationTest;

namespace {

// Throws for a wrong class and for a null object alike, which GoogleTest reports as a failure of
// the test.
template <typename T> const T& As(const GraphicObjectBase* object) {
    const T* typed = dynamic_cast<const T*>(object);
    if (typed == nullptr)
        throw std::runtime_error("not the expected class");
    return *typed;
}

// Gives null when there is no layer or the first layer is empty, so the case loop can leave out
// the check for dropped objects.
const GraphicObjectBase* FirstObject(const LayerSet& layers) {
    if (layers.IsEmpty() || layers.GetObjects().front()->IsEmpty())
        return nullptr;
    return layers.GetObjects().front()->GetObjects().front();
}

TEST(AnnotationXmlReader, ReadsEachObjectAsTheDocumentSays) {
    struct Case {
        const char* what;
        // The text is placed inside a GraphicObjects element. One case uses this to close that
        // element and open a second one.
        std::string objects;
        // The number of objects expected in the single layer; 0 means that the object was dropped
        // while the read went on.
        int count;
        // Runs on the first object of the layer. It is null where the count alone says enough.
        std::function<void(const GraphicObjectBase*)> check;
    };
    // Unit and colour are required, and leaving one out ends the whole read. Cases about something
    // else therefore take both from here, while cases about these two spell them out.
    const std::string common = R"(unit="pixel" color="255,0,0")";
    const Case cases[] = {
        {"an integer coordinate is read from its leading digits",
         R"(<GraphicObject type="rectangle" )" + common + R"(><Point x="12.7" y="3"/><Point x="20" y="13"/></GraphicObject>)",
         1,
         [](const GraphicObjectBase* o) {
             // 12.7 is cut to 12, not rounded to 13. The width is then 20 - 12 = 8 and the height
             // 13 - 3 = 10.
             EXPECT_EQ(As<GraphicObjectRectangle>(o).GetX(), 12);
             EXPECT_EQ(As<GraphicObjectRectangle>(o).GetWidth(), 8);
             EXPECT_EQ(As<GraphicObjectRectangle>(o).GetHeight(), 10);
         }},
        {"an integer coordinate that is no number drops the object",
         R"(<GraphicObject type="rectangle" )" + common + R"(><Point x="a" y="3"/></GraphicObject>)", 0, nullptr},
        {"a real coordinate that is no number reads 0",
         R"(<GraphicObject type="point" )" + common + R"(><Point x="a" y="2,5"/></GraphicObject>)",
         1,
         [](const GraphicObjectBase* o) {
             // A real coordinate is more lenient than an integer one: "a" gives 0 and the object
             // stays. The comma in "2,5" counts as a decimal point.
             EXPECT_EQ(As<GraphicObjectPoint>(o).GetX(), 0.0f);
             EXPECT_EQ(As<GraphicObjectPoint>(o).GetY(), 2.5f);
         }},
        {"visibility given as a word reads visible",
         R"(<GraphicObject type="point" visibility="true" )" + common + "/>",
         1,
         [](const GraphicObjectBase* o) { EXPECT_TRUE(o->GetVisibility()); }},
        {"visibility 0 reads hidden", R"(<GraphicObject type="point" visibility="0" )" + common + "/>", 1,
         [](const GraphicObjectBase* o) { EXPECT_FALSE(o->GetVisibility()); }},
        {"a unit other than pixel or display drops the object",
         R"(<GraphicObject type="point" unit="mm" color="1,2,3"/>)", 0, nullptr},
        {"a colour that cannot be read is opaque white",
         R"(<GraphicObject type="point" unit="display" color="red"/>)",
         1,
         [](const GraphicObjectBase* o) {
             // An unreadable colour is replaced and the object is kept, unlike an unknown unit,
             // which drops it, or an absent colour, which ends the read.
             EXPECT_EQ(o->GetColor(), OpaqueWhite());
             EXPECT_EQ(o->GetUnit(), GraphicObjectUnitDisplay);
         }},
        {"a rectangle with one point takes the missing one as the origin",
         R"(<GraphicObject type="rectangle" )" + common + R"(><Point x="7" y="9"/></GraphicObject>)",
         1,
         [](const GraphicObjectBase* o) {
             const auto& r = As<GraphicObjectRectangle>(o);
             // The second corner defaults to (0, 0), so the size is 0 - 7 = -7 by 0 - 9 = -9.
             // Negative sizes are kept and the corners are not swapped.
             EXPECT_EQ(std::vector<int>({r.GetX(), r.GetY(), r.GetWidth(), r.GetHeight()}),
                       std::vector<int>({7, 9, -7, -9}));
         }},
        {"a box whose corners lie beyond the int range keeps a limited size",
         R"(<GraphicObject type="ellipse" )" + common +
             R"(><Point x="-2147483648" y="0"/><Point x="2147483647" y="99999999999"/></GraphicObject>)",
         1,
         [](const GraphicObjectBase* o) {
             // The true width is 2147483647 + 2147483648 = 4294967295, which does not fit an int
             // and is held at the largest one. The y of 99999999999 is too large as well, so the
             // height ends at the same limit.
             EXPECT_EQ(As<GraphicObjectEllipse>(o).GetWidth(), INT32_MAX);
             EXPECT_EQ(As<GraphicObjectEllipse>(o).GetHeight(), INT32_MAX);
         }},
        {"corners too far apart for a 64-bit difference give the limits",
         R"(<GraphicObject type="rectangle" )" + common +
             R"(><Point x="-99999999999999999999" y="99999999999999999999"/>)"
             R"(<Point x="99999999999999999999" y="-99999999999999999999"/></GraphicObject>)",
         1,
         [](const GraphicObjectBase* o) {
             const auto& r = As<GraphicObjectRectangle>(o);
             // The coordinates themselves exceed 64 bits, so each is held at an int limit. The
             // size keeps its sign: x runs from the lowest to the highest value and gives the
             // upper limit, while y runs the other way and gives the lower one.
             EXPECT_EQ(std::vector<int>({r.GetX(), r.GetY(), r.GetWidth(), r.GetHeight()}),
                       std::vector<int>({INT32_MIN, INT32_MAX, INT32_MAX, INT32_MIN}));
         }},
        {"an arc point without y drops the arc",
         R"(<GraphicObject type="arc" )" + common + R"(><Point x="1" y="1"/><Point x="2"/></GraphicObject>)", 0,
         nullptr},
        {"a line point without y reads y 0",
         R"(<GraphicObject type="line" )" + common + R"(><Point x="4" y="5"/><Point x="6"/></GraphicObject>)",
         1,
         [](const GraphicObjectBase* o) {
             // The same gap that drops an arc is filled with 0 for a line.
             EXPECT_EQ(As<GraphicObjectLine>(o).GetEnd().GetX(), 6.0f);
             EXPECT_EQ(As<GraphicObjectLine>(o).GetEnd().GetY(), 0.0f);
             // The colour stands on the line element, and the end points have to take it over.
             EXPECT_EQ(As<GraphicObjectLine>(o).GetStart().GetColor(), GraphicObjectColor(255, 0, 0, 255));
         }},
        {"a poly-line without points has no vertices",
         R"(<GraphicObject type="polyline" )" + common + "/>",
         1,
         [](const GraphicObjectBase* o) { EXPECT_TRUE(As<GraphicObjectPolyLine>(o).GetPoints().IsEmpty()); }},
        {"vertices take the object's unit and colour",
         R"(<GraphicObject type="spline" unit="display" color="1,2,3"><Point x="1" y="2"/><Point x="3" y="4"/>)"
         R"(<Point/></GraphicObject>)",
         1,
         [](const GraphicObjectBase* o) {
             // The element without x and y still counts as a vertex and lies at 0, so three
             // vertices are expected and not two.
             const auto& vertices = As<GraphicObjectSpline>(o).GetPoints().GetObjects();
             // Inside the lambda a failed ASSERT leaves just this check, and the loop over the
             // cases continues.
             ASSERT_EQ(vertices.size(), 3u);
             for (const GraphicObjectBase* vertex : vertices) {
                 EXPECT_EQ(vertex->GetUnit(), GraphicObjectUnitDisplay);
                 EXPECT_EQ(vertex->GetColor(), GraphicObjectColor(1, 2, 3, 255));
             }
             EXPECT_EQ(As<GraphicObjectPoint>(vertices.back()).GetX(), 0.0f);
         }},
        {"a note with a hidden label forgets the label",
         R"(<GraphicObject type="note" showlabel="0" label="Tooth" )" + common + "/>",
         1,
         [](const GraphicObjectBase* o) {
             // The text "Tooth" is in the document but is not stored once showlabel is 0, so it
             // would also be absent from a later save.
             EXPECT_EQ(As<GraphicObjectNote>(o).GetLabel(), "");
             EXPECT_FALSE(As<GraphicObjectNote>(o).GetShowLabel());
         }},
        {"a note positioner becomes a note",
         R"(<GraphicObject type="NotePositioner" )" + common + "/>",
         1,
         [](const GraphicObjectBase* o) { EXPECT_EQ(o->GetType(), GraphicObjectTypeNote); }},
        {"a note's annotation markers become line breaks",
         R"(<GraphicObject type="note" )" + common + R"(><Annotation>one{-cr-}{-eol-}two</Annotation></GraphicObject>)",
         1,
         [](const GraphicObjectBase* o) { EXPECT_EQ(As<GraphicObjectNote>(o).GetAnnotation(), "one\r\ntwo"); }},
        {"a note without its own label colour follows its colour",
         R"(<GraphicObject type="note" )" + common + "/>",
         1,
         [](const GraphicObjectBase* o) {
             // The label takes the note's own red instead of the white a new note starts with.
             EXPECT_EQ(As<GraphicObjectNote>(o).GetLabelColor(), GraphicObjectColor(255, 0, 0, 255));
         }},
        {"names outside their tables give the documented defaults",
         R"(<GraphicObject type="polygon" penstyle="wavy" brushstyle="x" fillingrule="y" )" + common + "/>",
         1,
         [](const GraphicObjectBase* o) {
             // Unknown names change neither the count nor the result of the read; they fall back
             // one by one to their defaults.
             EXPECT_EQ(As<GraphicObjectPolygon>(o).GetPenStyle(), PenStyleSolid);
             EXPECT_EQ(As<GraphicObjectPolygon>(o).GetBrushStyle(), BrushStyleTransparent);
             EXPECT_EQ(As<GraphicObjectPolygon>(o).GetFillingRule(), FillingRuleOddEven);
         }},
        {"a ruler placement outside its table is the top",
         R"(<GraphicObject type="ruler" placement="middle" showlabelsbothside="TRUE" )" + common + "/>",
         1,
         [](const GraphicObjectBase* o) {
             // The bad placement does not disturb the attributes after it: the flag of the same
             // element is still read, in capitals too.
             EXPECT_EQ(As<GraphicObjectRuler>(o).GetPlacement(), PlacementTop);
             EXPECT_TRUE(As<GraphicObjectRuler>(o).GetShowLabelsBothSide());
         }},
        {"pen widths are limited and flags read in any case",
         R"(<GraphicObject type="point" penwidth="99" crossed="TRUE" )" + common + "/>",
         1,
         [](const GraphicObjectBase* o) {
             // 99 is cut to the upper limit of 20 instead of being refused.
             EXPECT_EQ(As<GraphicObjectPoint>(o).GetPenWidth(), 20);
             EXPECT_TRUE(As<GraphicObjectPoint>(o).GetCrossed());
         }},
        {"an absent or unreadable version is 1.0",
         R"(<GraphicObject type="point" version="new" )" + common + "/>",
         1,
         [](const GraphicObjectBase* o) { EXPECT_DOUBLE_EQ(o->GetVersion(), 1.0); }},
        {"a text without a point lies at the origin, a white background is still set",
         R"(<GraphicObject type="text" backgroundColor="255,255,255" fontsize="0" )" + common + "/>",
         1,
         [](const GraphicObjectBase* o) {
             EXPECT_EQ(As<GraphicObjectText>(o).GetX(), 0);
             // White is also the colour of a text without background, so the flag has to come from
             // the presence of the attribute and not from its value.
             EXPECT_TRUE(As<GraphicObjectText>(o).HasBackgroundColor());
             // A font size of 0 is raised to 1 and not replaced by the default of 12.
             EXPECT_EQ(As<GraphicObjectText>(o).GetFontSize(), 1);
         }},
        {"an oriented grid without its vectors has zero vectors and spacing",
         R"(<GraphicObject type="gridorient" )" + common + "/>",
         1,
         [](const GraphicObjectBase* o) {
             // Here an absent attribute does not keep the default. A new oriented grid has the
             // orientation (0, 1), the direction (1, 0) and a spacing of 1, and the reader
             // replaces all of them with zeros.
             float x = 1.0f;
             float y = 1.0f;
             As<GraphicObjectGridOrient>(o).GetOrientation(x, y);
             EXPECT_EQ(x + y, 0.0f);
             As<GraphicObjectGridOrient>(o).GetDirection(x, y);
             EXPECT_EQ(x + y, 0.0f);
             EXPECT_EQ(As<GraphicObjectGridOrient>(o).GetTickSpacing(), 0.0f);
         }},
        {"points beyond those of the type are ignored, even unreadable ones",
         R"(<GraphicObject type="text" )" + common + R"(><Point x="1" y="2"/><Point x="a"/></GraphicObject>)",
         1,
         [](const GraphicObjectBase* o) { EXPECT_EQ(As<GraphicObjectText>(o).GetY(), 2); }},
        {"two GraphicObjects elements are both read in document order",
         R"(<GraphicObject type="point" )" + common + R"(/></GraphicObjects><GraphicObjects>)"
         R"(<GraphicObject type="line" )" + common + "/>",
         2,
         [](const GraphicObjectBase* o) { EXPECT_EQ(o->GetType(), GraphicObjectTypePoint); }},
        {"other elements and text are passed over",
         R"(<Comment/>text<!-- c --><GraphicObject type="arc" )" + common + "/>",
         1,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OwnedLayers layers;
        // The read succeeds in all these cases, even where the object is dropped: a bad object
        // costs itself, not its layer.
        ASSERT_TRUE(ReadLayersText(LayersWithObjects(c.objects), layers));
        ASSERT_EQ(layers.Count(), 1);
        EXPECT_EQ(layers.GetObjects().front()->Count(), c.count);
        // If an expected object is missing, the count above has already failed, and this guard
        // keeps the check from running on a null pointer.
        if (c.check != nullptr && FirstObject(layers) != nullptr)
            c.check(FirstObject(layers));
    }
}

TEST(AnnotationXmlReader, AMissingRequiredValueEndsTheReadKeepingEarlierLayers) {
    struct Case {
        const char* what;
        std::string text;
        // Layers taken from the text, not counting the one the set held before.
        int layersKept;
    };
    const std::string object = R"(<GraphicObject type="point" unit="pixel" color="1,1,1"/>)";
    // A layer is kept once it has been read to its end. In the first case layer A is complete
    // before the layer without id stops the read, so 1 remains. In the last case a valid point
    // comes before the object without colour, yet their layer is lost with it, so 0 remain.
    const Case cases[] = {
        {"a second layer without id",
         R"(<Layers><Layer id="1" name="A"><GraphicObjects>)" + object +
             R"(</GraphicObjects></Layer><Layer name="B"/></Layers>)",
         1},
        {"a layer id that is no integer", R"(<Layers><Layer id="x"/></Layers>)", 0},
        {"an object without type", LayersWithObjects(R"(<GraphicObject unit="pixel" color="1,1,1"/>)"), 0},
        {"an object without unit", LayersWithObjects(R"(<GraphicObject type="point" color="1,1,1"/>)"), 0},
        {"an object without colour", LayersWithObjects(object + R"(<GraphicObject type="point" unit="pixel"/>)"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int deleted = 0;
        OwnedLayers layers;
        // This layer is in the set before the read and shows whether a failed read touches what
        // the caller already had.
        GraphicObjectContainerSorted* before = AddLayer(layers, 99);
        before->Add(new CountedPoint(deleted));
        EXPECT_FALSE(ReadLayersText(c.text, layers));
        // Appended to, never emptied.
        ASSERT_EQ(layers.Count(), 1 + c.layersKept);
        // The same address proves that the earlier layer is still there itself and not a copy, and
        // the counter proves that its point was not deleted.
        EXPECT_EQ(layers.GetObjects().front(), before);
        EXPECT_EQ(deleted, 0);
        if (c.layersKept > 0) {
            // The kept layer must be complete, with its name and its point, and stand after the
            // earlier one.
            EXPECT_EQ(layers.GetObjects().back()->GetName(), "A");
            EXPECT_EQ(layers.GetObjects().back()->Count(), 1);
        }
    }
}

TEST(AnnotationXmlReader, LayersCarryTheirIdNameAndTreatmentFreeFlag) {
    OwnedLayers layers;
    // The id skips the leading blank, reads -3 and ignores "xyz". An id that does not begin with a
    // number, such as "x", ends the read instead.
    ASSERT_TRUE(ReadLayersText(R"(<Layers><Layer id=" -3xyz" name="Measures" treatmentfree="1"/>)"
                               R"(<Layer id="4" treatmentfree="maybe"/><Layer id="5" treatmentfree="TRUE"/></Layers>)",
                               layers));
    ASSERT_EQ(layers.Count(), 3);
    const auto& list = layers.GetObjects();
    EXPECT_EQ(list.front()->GetId(), -3);
    EXPECT_EQ(list.front()->GetName(), "Measures");
    // The flag is set by "1" and by "TRUE", while a word like "maybe" counts as false and is no
    // error.
    EXPECT_TRUE(list.front()->IsTreatmentFree());
    EXPECT_EQ((*std::next(list.begin()))->GetName(), "");
    EXPECT_FALSE((*std::next(list.begin()))->IsTreatmentFree());
    EXPECT_TRUE(list.back()->IsTreatmentFree());
    // The layers own their objects, so deleting a layer also frees what the reader created for it.
    EXPECT_TRUE(list.back()->IsOwner());

    OwnedLayers none;
    // An empty Layers element is a success with nothing in it, whereas a null element is a
    // failure. Callers can tell the two apart by the result.
    EXPECT_TRUE(ReadLayersText("<Layers/>", none));
    EXPECT_TRUE(none.IsEmpty());
    EXPECT_FALSE(ReadAnnotationLayers(nullptr, none));
    EXPECT_FALSE(LoadAnnotationLayersFromElement(nullptr, none));
}

TEST(AnnotationXmlReader, AnUnknownTypeIsSkippedAndNotedForTheReadingThreadOnly) {
    // Notes of earlier reads on this thread would otherwise still be present, because reading from
    // an element does not clear them.
    XMLParserState::Clear();
    OwnedLayers layers;
    ASSERT_TRUE(ReadLayersText(LayersWithObjects(R"(<GraphicObject type="hexagon" unit="pixel" color="1,1,1"/>)"
                                                 R"(<GraphicObject type="point" unit="pixel" color="1,1,1"/>)"),
                               layers));
    // The unknown type costs one object; the point after it is still read.
    EXPECT_EQ(layers.GetObjects().front()->Count(), 1);
    EXPECT_TRUE(XMLParserState::HasUnrecognisedTypes());
    EXPECT_FALSE(XMLParserState::IsNewerVersion());
    EXPECT_FALSE(XMLParserState::IsOk());

    // Both start values are the opposite of what is expected, so the test cannot pass without the
    // thread having set them.
    bool otherSaw = true;
    bool otherSetIt = false;
    std::thread other([&] {
        // Asked before the thread reads anything, so a true here could come only from the notes of
        // the first thread.
        otherSaw = XMLParserState::HasUnrecognisedTypes();
        OwnedLayers mine;
        ReadLayersText(LayersWithObjects(R"(<GraphicObject type="x" unit="pixel" color="1,1,1"/>)"), mine);
        otherSetIt = XMLParserState::HasUnrecognisedTypes();
        // Cleared at the end so that the checks below can tell whether this reaches the notes of
        // the first thread.
        XMLParserState::Clear();
    });
    // The join must come before the two flags are looked at: they are plain bools, and it makes
    // the thread's writes visible here.
    other.join();
    EXPECT_FALSE(otherSaw);
    EXPECT_TRUE(otherSetIt);
    // The other thread's clearing left this thread's word alone; reading an element never clears it.
    EXPECT_TRUE(XMLParserState::HasUnrecognisedTypes());
    // A read that meets nothing unknown still leaves the older note in place, so a caller who
    // reads elements has to clear the notes first.
    OwnedLayers clean;
    ASSERT_TRUE(ReadLayersText("<Layers/>", clean));
    EXPECT_TRUE(XMLParserState::HasUnrecognisedTypes());
    XMLParserState::Clear();
    EXPECT_TRUE(XMLParserState::IsOk());
}

TEST(AnnotationXmlReader, LoadingFromAnElementEmptiesTheSetFirst) {
    int deleted = 0;
    OwnedLayers owned;
    AddLayer(owned, 1)->Add(new CountedPoint(deleted));
    // The document owns the element handed to both loads, so it is kept until the end of the test.
    const auto document = ParseXml(R"(<Layers><Layer id="2"/></Layers>)");
    ASSERT_TRUE(LoadAnnotationLayersFromElement(document->RootElement(), owned));
    // An owning set deletes the layers it drops.
    EXPECT_EQ(deleted, 1);
    ASSERT_EQ(owned.Count(), 1);
    EXPECT_EQ(owned.GetObjects().front()->GetId(), 2);

    // One that does not own them only forgets them.
    GraphicObjectContainerSorted kept(7);
    // With false the set merely borrows its layers.
    LayerSet borrowed(false);
    borrowed.Add(&kept);
    ASSERT_TRUE(LoadAnnotationLayersFromElement(document->RootElement(), borrowed));
    ASSERT_EQ(borrowed.Count(), 1);
    EXPECT_EQ(borrowed.GetObjects().front()->GetId(), 2);
    // The reader allocated this layer and the borrowing set will not delete it, so the caller has
    // to.
    delete borrowed.GetObjects().front();
}

} // namespace
