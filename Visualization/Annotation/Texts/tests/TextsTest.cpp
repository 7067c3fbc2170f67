/*
 * Checks the text and note classes through their public methods: range limits and refusals of the
 * font setters, the background flag, the way a label's colour follows or leaves the note's, and
 * the note's type field against its visitor dispatch. Two helpers build a fresh object for each
 * test, so no state passes from one test to another.
 */
#include <gtest/gtest.h>

#include "AnnotationTesting.h"

using namespace Annotation;
using AnnotationTest::PointAt;

namespace {

GraphicObjectText MakeText() {
    return GraphicObjectText("hello", 50, 25, 0.0f, GraphicObjectUnitPixel, OpaqueWhite(), 12, 0, 0, 0, false, "", 0,
                             TextOriginTopLeft);
}

// The colour is a parameter because the label starts white: a white note has a label that follows
// it, any other colour gives a label with a colour of its own. The differing coordinates let a
// mix-up of anchor and label point show.
GraphicObjectNote MakeNote(const GraphicObjectColor& color) {
    return GraphicObjectNote(PointAt(1, 2), PointAt(30, 40), true, "A", 12, LabelDecorationRectangle, "", 0, color,
                             1, 1, 0);
}

} // namespace

TEST(TextFont, LimitingSettersStoreTheValueBroughtIntoRange) {
    GraphicObjectText text = MakeText();
    struct Case {
        // Pointers to members let one table drive several setter and getter pairs.
        int (GraphicObjectBaseText::*setter)(const int&);
        int (GraphicObjectBaseText::*getter)() const;
        int value;
        int stored;
    };
    // Rows cover values below, inside and above a range: size 0 becomes 1, 37 stays, 900 becomes
    // 500.
    const Case cases[] = {
        {&GraphicObjectBaseText::SetFontSize, &GraphicObjectBaseText::GetFontSize, 0, 1},
        {&GraphicObjectBaseText::SetFontSize, &GraphicObjectBaseText::GetFontSize, 900, 500},
        {&GraphicObjectBaseText::SetFontSize, &GraphicObjectBaseText::GetFontSize, 37, 37},
        {&GraphicObjectBaseText::SetFontFamily, &GraphicObjectBaseText::GetFontFamily, 9, 5},
        {&GraphicObjectBaseText::SetFontFamily, &GraphicObjectBaseText::GetFontFamily, -1, 0},
        {&GraphicObjectBaseText::SetFontStyle, &GraphicObjectBaseText::GetFontStyle, 4, 1},
        {&GraphicObjectBaseText::SetFontWeight, &GraphicObjectBaseText::GetFontWeight, 7, 2},
    };
    for (const Case& c : cases) {
        // Adds the input value to a failure message, since each row fails at the same source line.
        SCOPED_TRACE(c.value);
        // The inner parentheses are required: a call binds tighter than the .* operator. The
        // setter's answer and the getter must both give the limited value.
        EXPECT_EQ((text.*c.setter)(c.value), c.stored);
        EXPECT_EQ((text.*c.getter)(), c.stored);
    }
}

TEST(TextFont, EmptyFaceNamesAndUnknownEncodingsAreRefused) {
    GraphicObjectText text = MakeText();
    EXPECT_EQ(text.GetFaceName(), "");
    // The constructor accepted an empty face name, but the setter refuses one.
    EXPECT_FALSE(text.SetFaceName(""));
    EXPECT_TRUE(text.SetFaceName("Sans"));
    // Repeated after a real name is stored, to show that a refusal leaves "Sans" in place.
    EXPECT_FALSE(text.SetFaceName(""));
    EXPECT_EQ(text.GetFaceName(), "Sans");
    EXPECT_FALSE(text.SetEncoding(2));
    EXPECT_TRUE(text.SetEncoding(FontEncodingSystem));
    EXPECT_EQ(text.GetEncoding(), FontEncodingSystem);
}

TEST(Text, BackgroundIsDrawnOnlyOnceAValidColourWasSet) {
    GraphicObjectText text = MakeText();
    EXPECT_EQ(text.GetX(), 50);
    EXPECT_EQ(text.GetY(), 25);
    EXPECT_EQ(text.GetWidth(), 0);
    EXPECT_EQ(text.GetBackgroundColor(), OpaqueWhite());
    EXPECT_FALSE(text.HasBackgroundColor());
    // A default-constructed colour is not valid, so neither the colour nor the flag may change.
    text.SetBackgroundColor(GraphicObjectColor());
    EXPECT_FALSE(text.HasBackgroundColor());
    text.SetBackgroundColor(GraphicObjectColor(0, 0, 0, 128));
    EXPECT_TRUE(text.HasBackgroundColor());
    EXPECT_EQ(text.GetBackgroundColor(), GraphicObjectColor(0, 0, 0, 128));
}

TEST(Note, ALabelOfItsOwnColourKeepsItWhenTheNoteIsRecoloured) {
    const GraphicObjectColor red(255, 0, 0, 255);
    const GraphicObjectColor blue(0, 0, 255, 255);

    GraphicObjectNote redNote = MakeNote(red);
    EXPECT_TRUE(redNote.HasOwnLabelColor());
    EXPECT_TRUE(redNote.SetColor(blue));
    EXPECT_EQ(redNote.GetColor(), blue);
    EXPECT_EQ(redNote.GetLabelColor(), OpaqueWhite());

    GraphicObjectNote whiteNote = MakeNote(OpaqueWhite());
    EXPECT_FALSE(whiteNote.HasOwnLabelColor());
    EXPECT_TRUE(whiteNote.SetColor(blue));
    EXPECT_EQ(whiteNote.GetColor(), blue);
    EXPECT_EQ(whiteNote.GetLabelColor(), blue);
    EXPECT_FALSE(whiteNote.HasOwnLabelColor());

    // Label and note are both blue here, so SetColor tries the label first; the invalid colour has
    // to be refused for both.
    EXPECT_FALSE(whiteNote.SetColor(GraphicObjectColor()));
    EXPECT_EQ(whiteNote.GetLabelColor(), blue);
    EXPECT_FALSE(whiteNote.SetLabelColor(GraphicObjectColor()));
    EXPECT_EQ(whiteNote.GetLabelColor(), blue);
}

TEST(Note, LabelAndAnnotationTexts) {
    GraphicObjectNote note = MakeNote(OpaqueWhite());
    EXPECT_TRUE(note.HasLabel());
    EXPECT_EQ(note.GetLabel(), "A");
    EXPECT_EQ(note.SetLabelSize(800), 500);
    EXPECT_EQ(note.GetLabelSize(), 500);
    note.SetLabel("");
    EXPECT_FALSE(note.HasLabel());
    EXPECT_FALSE(note.HasAnnotation());
    note.SetAnnotation("line one\nline two");
    EXPECT_TRUE(note.HasAnnotation());
    // Exact comparison of floats works because small whole numbers such as 1 and 40 have exact
    // float forms.
    EXPECT_EQ(note.GetAnchor().GetX(), 1.0f);
    EXPECT_EQ(note.GetLabelPoint().GetY(), 40.0f);
    EXPECT_TRUE(note.GetShowLabel());
}

TEST(Note, APositionerNoteIsNamedSoAndStillVisitedAsANote) {
    GraphicObjectNote note = MakeNote(OpaqueWhite());
    EXPECT_EQ(note.GetType(), GraphicObjectTypeNote);
    EXPECT_EQ(note.GetTypeName(), "NOTE");
    note.SetType(GraphicObjectTypeNotePositioner);
    EXPECT_EQ(note.GetType(), 14);
    EXPECT_EQ(note.GetTypeName(), "NOTEPOSITIONER");
    AnnotationTest::RecordingVisitor visitor;
    // The cast selects the GraphicProcessor overload of Accept rather than the Dumper one.
    EXPECT_TRUE(note.Accept(static_cast<GraphicProcessor*>(&visitor)));
    // Dispatch follows the C++ class, not the type field: the visit is recorded as a note although
    // GetType answers 14.
    EXPECT_EQ(visitor.visits, std::vector<int>{GraphicObjectTypeNote});
}
