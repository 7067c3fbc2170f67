// Every annotation type written with values other than its defaults and read back through a file:
// equal, except where the document keeps less (a note positioner comes back as a note; a curved grid
// keeps neither its orientation, direction, tick count nor font family; fields the document does not
// hold, such as radii and offsets, are left at their defaults here).
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AnnotationTesting.h"
#include "AnnotationXmlTesting.h"
#include "ExternalTool.h"
#include "ScopedTempDir.h"
#include "Annotation/Xml/AnnotationLayersDocument.h"

using namespace Annotation;
using namespace AnnotationTest;

namespace {

// The four channels differ from each other, so a swapped channel would not compare equal. The
// alpha of 40 makes the colour text carry a fourth number, which is left out for an alpha of 255.
const GraphicObjectColor Color(10, 20, 30, 40);
const int Display = GraphicObjectUnitDisplay;

// A point made as the reader makes the points of an object: its unit and colour, a thin solid pen.
GraphicObjectPoint Vertex(float x, float y) {
    return GraphicObjectPoint(x, y, Display, Color, 1, PenStyleSolid, BrushStyleTransparent);
}

// Makes a separate heap point for each pair, in the order given. The points carry Display and
// Color, so they fit just those objects that are built with the same two values; the note, which
// is orange, makes its own.
PointList Vertices(std::initializer_list<std::pair<float, float>> points) {
    PointList list(false);
    for (const auto& point : points)
        list.Add(new GraphicObjectPoint(Vertex(point.first, point.second)));
    return list;
}

// The object of the type with values other than its defaults; `asRead` gives what reading it back
// yields where the document keeps less.
std::unique_ptr<GraphicObjectBase> RichObject(int type, bool asRead) {
    // The fifteen cases below match the loop from 0 to 14 and the count of 15 in the first test. A
    // type added to the document needs a case here and a change to both numbers.
    std::unique_ptr<GraphicObjectBase> object;
    switch (type) {
    case GraphicObjectTypePoint: {
        auto point = std::make_unique<GraphicObjectPoint>(5.25f, -6.0f, Display, Color, 3, PenStyleSolid,
                                                          BrushStyleTransparent);
        // The constructor has no argument for the cross, so it is set separately.
        point->SetCrossed(true);
        object = std::move(point);
        break;
    }
    case GraphicObjectTypeLine:
        object = std::make_unique<GraphicObjectLine>(Vertex(1.5f, 2.5f), Vertex(3.25f, -4.0f), Display, Color, 4,
                                                     PenStyleLongDash, BrushStyleTransparent);
        break;
    case GraphicObjectTypePolyLine:
        object = std::make_unique<GraphicObjectPolyLine>(Vertices({{1, 2}, {3.5f, 4}, {-5, 6}}), 0, 0, Display, Color,
                                                         2, PenStyleDot, BrushStyleTransparent);
        break;
    case GraphicObjectTypePolygon:
        object = std::make_unique<GraphicObjectPolygon>(Vertices({{0, 0}, {10, 0}, {5, 8.5f}}), 0, 0, Display, Color, 5,
                                                        PenStyleShortDash, BrushStyleCrossHatch, FillingRuleWinding);
        break;
    case GraphicObjectTypeSpline:
        object = std::make_unique<GraphicObjectSpline>(Vertices({{1, 1}, {2, 4}}), Display, Color, 6,
                                                       PenStyleDotDash, BrushStyleTransparent);
        break;
    case GraphicObjectTypeText: {
        // The text goes into an attribute, so it holds the characters that XML has to escape there
        // (<, &, > and both kinds of quote) and a two-byte UTF-8 letter. The arguments false, ""
        // and FontEncodingDefault have no attribute in the document and have to stay as they are
        // for the comparison to hold.
        auto text = std::make_unique<GraphicObjectText>("Tooth 21 <&> \"quoted\" 'single' \xC3\xA9", -5, 7, 12.5f,
                                                        Display, Color, 20, FontFamilySwiss, FontStyleItalic,
                                                        FontWeightBold, false, "", FontEncodingDefault,
                                                        TextOriginCentered);
        // A text gets a background attribute once a background colour has been set. The alpha of
        // 128 also makes the fourth number necessary.
        text->SetBackgroundColor(GraphicObjectColor(0, 0, 0, 128));
        object = std::move(text);
        break;
    }
    case GraphicObjectTypeRectangle:
        // The document stores two corners, not a size: 10,20 and 10+30, 20-40, that is 40,-20. The
        // reader must get the height of -40 back from their difference without turning it
        // positive. The angle has two decimals because angles are written with two; 12.345 would
        // come back as 12.35.
        object = std::make_unique<GraphicObjectRectangle>(10, 20, 30, -40, 0.0f, Display, Color, 2, PenStyleDot,
                                                          BrushStyleBDiagonalHatch, 33.25f);
        break;
    case GraphicObjectTypeEllipse:
        object = std::make_unique<GraphicObjectEllipse>(-10, 20, 5, 6, Display, Color, 7, PenStyleTransparent,
                                                        BrushStyleSolid, -90.5f);
        break;
    case GraphicObjectTypeArc:
        object = std::make_unique<GraphicObjectArc>(1, 2, 3, 4, -5, 6, Display, Color, 3, PenStyleLongDash,
                                                    BrushStyleTransparent);
        break;
    case GraphicObjectTypeGrid: {
        // The tick numbers 3, 5, -1, 7 and 9 all differ, so two of them exchanged on the way
        // cannot look equal. The -1 adds a negative number to the values that have to survive.
        auto grid = std::make_unique<GraphicObjectGrid>(Display, Color, 0, 3, 5, -1, 7, 9, -30.5f, false, true);
        grid->SetShowLabelsBothSide(false);
        grid->SetFontSize(14);
        grid->SetFontFamily(FontFamilyRoman);
        // The position is not among the constructor's arguments; in the document it is the grid's
        // single Point.
        grid->SetX(11);
        grid->SetY(12);
        object = std::move(grid);
        break;
    }
    case GraphicObjectTypeRuler: {
        // A ruler is written without any Point, so everything that has to come back is in its
        // attributes.
        auto ruler = std::make_unique<GraphicObjectRuler>(Display, Color, PlacementRight, false, true, true, true,
                                                          true, "cm");
        ruler->SetFontSize(9);
        ruler->SetFontFamily(FontFamilyModern);
        object = std::move(ruler);
        break;
    }
    case GraphicObjectTypeGridOrient: {
        // The last four numbers are two unit vectors at right angles: 0.6*0.6 + 0.8*0.8 = 1, and
        // 0.6*-0.8 + 0.8*0.6 = 0.
        auto grid = std::make_unique<GraphicObjectGridOrient>(Display, Color, 0, -2, 4, 21, 6, false, true, 3, 0.25f,
                                                              0.6f, 0.8f, -0.8f, 0.6f);
        grid->SetShowLabelsBothSide(false);
        grid->SetFontSize(30);
        grid->SetFontFamily(FontFamilyScript);
        grid->SetX(3);
        grid->SetY(-4);
        object = std::move(grid);
        break;
    }
    case GraphicObjectTypeGridCurved: {
        auto grid = std::make_unique<GraphicObjectGridCurved>(Vertices({{1, 2}, {3, 4}, {5, 7}}), 0, 0, Display,
                                                              Color, 0, 4, 8, false, true, 2, 2.5f, 3,
                                                              PenStyleDot, BrushStyleTransparent);
        grid->SetVersion(1.3);
        grid->SetTickStart(-7);
        grid->SetShowLabelsBothSide(false);
        grid->SetFontSize(11);
        // Tick count and font family are not touched in this branch: what the constructor leaves
        // there is what the reader is expected to leave too. Orientation and direction are set to
        // zero explicitly.
        if (asRead) {
            grid->SetOrientation(0.0f, 0.0f);
            grid->SetDirection(0.0f, 0.0f);
        } else {
            // These four have no attribute for a curved grid. They get values that differ from the
            // expected ones, so the comparison shows that they are dropped and do not disturb the
            // rest.
            grid->SetTickCount(4);
            grid->SetFontFamily(FontFamilySwiss);
            grid->SetOrientation(1.0f, 0.0f);
            grid->SetDirection(0.0f, -1.0f);
        }
        object = std::move(grid);
        break;
    }
    case GraphicObjectTypeNote:
    case GraphicObjectTypeNotePositioner: {
        // The note and both its points share this colour, because a Point element holds just
        // coordinates and the reader takes the unit and colour from the object. The alpha of 255
        // covers the three-number form of the colour text.
        const GraphicObjectColor orange(200, 100, 50, 255);
        // The annotation mixes "\r\n" with a lone "\n" at its end. An XML parser may turn "\r\n"
        // into "\n", so the breaks travel as markers: one{-cr-}{-eol-}two{-eol-}.
        auto note = std::make_unique<GraphicObjectNote>(
            GraphicObjectPoint(1, 2, Display, orange, 1, PenStyleSolid, BrushStyleTransparent),
            GraphicObjectPoint(30.5f, 40, Display, orange, 1, PenStyleSolid, BrushStyleTransparent), false, "Tooth",
            16, LabelDecorationEllipse, "one\r\ntwo\n", Display, orange, 2, PenStyleShortDash, BrushStyleTransparent);
        note->SetLabelColor(GraphicObjectColor(1, 2, 3, 255));
        // The expected object skips this step and so stays a plain note.
        if (type == GraphicObjectTypeNotePositioner && !asRead)
            note->SetType(GraphicObjectTypeNotePositioner);
        object = std::move(note);
        break;
    }
    default:
        return nullptr;
    }
    // This runs after the switch, so it has the last word over a version set inside a case.
    object->SetVersion(type == GraphicObjectTypeGridCurved ? 1.3 : 1.5);
    object->SetVisibility(false);
    return object;
}

// Saves one layer with an object of each type to a file, loads it into a second set and compares
// the objects one by one through their descriptions.
TEST(AnnotationXmlRoundTrip, EveryTypeReadsBackWhatWasWritten) {
    OrvaneTest::ScopedTempDir folder;
    OwnedLayers written;
    GraphicObjectContainerSorted* layer = AddLayer(written, 12, "All \xE2\x9C\x93", true);
    // Objects are added in the order of their type numbers. The comparison below depends on it,
    // since it takes the n-th object read to be of type n.
    for (int type = 0; type <= 14; ++type)
        layer->Add(RichObject(type, false).release());
    const std::string path = folder.File("all.xml");
    ASSERT_TRUE(SaveAnnotationLayersToFile(written, path));

    OwnedLayers read;
    ASSERT_TRUE(LoadAnnotationLayersFromFile(path, read));
    ASSERT_EQ(read.Count(), 1);
    const GraphicObjectContainerSorted* back = read.GetObjects().front();
    EXPECT_EQ(back->GetId(), 12);
    EXPECT_EQ(back->GetName(), "All \xE2\x9C\x93");
    EXPECT_TRUE(back->IsTreatmentFree());
    // Checked before the loop, because one object missing in the middle would shift all later ones
    // against their type numbers.
    ASSERT_EQ(back->Count(), 15);
    int type = 0;
    for (const GraphicObjectBase* object : back->GetObjects()) {
        SCOPED_TRACE("type " + std::to_string(type));
        EXPECT_EQ(Describe(*object), Describe(*RichObject(type, true)));
        ++type;
    }
    // The document keeps display-unit objects as such: all of them sit in that list.
    EXPECT_EQ(back->CountDisplayObjects(), 15);

    // GTEST_SKIP leaves the test function at once, so this check has to stay last. The comparisons
    // above have run by then, and a failure among them still makes the test fail.
    if (!OrvaneTest::HaveTool("xmllint"))
        GTEST_SKIP() << "xmllint is not installed";
    // With --noout the tool prints no document and reports errors alone, so the output shown on
    // failure is the reason for it.
    const OrvaneTest::ToolResult lint = OrvaneTest::RunTool({"xmllint", "--noout", path});
    EXPECT_TRUE(lint.Succeeded()) << lint.output;
}

TEST(AnnotationXmlRoundTrip, AnUnknownPenStyleComesBackSolid) {
    OwnedLayers written;
    AddLayer(written, 1)->Add(
        new GraphicObjectNote(PointAt(0, 0), PointAt(0, 0), true, "", 12, 1, "", 0, OpaqueWhite(), 1, 9, 0));
    const auto element = WriteToElement(written);
    ASSERT_EQ(std::string(FirstObjectElement(element->FirstChildElement("Layers"))->Attribute("penstyle")), "???");
    OwnedLayers read;
    ASSERT_TRUE(ReadAnnotationLayers(element->FirstChildElement("Layers"), read));
    const auto* note = dynamic_cast<const GraphicObjectNote*>(read.GetObjects().front()->GetObjects().front());
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->GetPenStyle(), PenStyleSolid);
}

// Does the same for the objects of MakeObject, through an element in memory instead of a file. The
// types run from 0 to 13, hence the count of 14.
TEST(AnnotationXmlRoundTrip, PlainObjectsReadBackEqual) {
    OwnedLayers written;
    GraphicObjectContainerSorted* layer = AddLayer(written, 0);
    for (int type = 0; type <= 13; ++type)
        layer->Add(MakeObject(type).release());
    const auto element = WriteToElement(written);
    OwnedLayers read;
    ASSERT_TRUE(ReadAnnotationLayers(element->FirstChildElement("Layers"), read));
    ASSERT_EQ(read.GetObjects().front()->Count(), 14);
    int type = 0;
    for (const GraphicObjectBase* object : read.GetObjects().front()->GetObjects()) {
        SCOPED_TRACE("type " + std::to_string(type));
        const auto expected = MakeObject(type);
        // The document keeps neither of these two pairs for a curved grid, so the expected object
        // is brought to the zeros that the reader leaves.
        if (auto* curved = dynamic_cast<GraphicObjectGridCurved*>(expected.get())) {
            curved->SetOrientation(0.0f, 0.0f);
            curved->SetDirection(0.0f, 0.0f);
        }
        EXPECT_EQ(Describe(*object), Describe(*expected));
        ++type;
    }
}

} // namespace
