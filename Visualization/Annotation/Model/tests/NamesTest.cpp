/*
 * Checks the names of the annotation types and enumerations in both directions, the boolean and
 * pen width texts, and the limits of an object's setters. The enumeration readers share one
 * signature, as do their writers, so function pointers in a table run them through common loops.
 */
#include <gtest/gtest.h>

#include "AnnotationTesting.h"
#include "Annotation/Model/AnnotationText.h"
#include "Annotation/Model/GraphicObjectEnumerations.h"
#include "Annotation/Model/GraphicObjectType.h"

using namespace Annotation;

TEST(TypeNames, EveryTypeReadsBackFromItsNameInAnyCase) {
    // These are all the codes of the type table. The names come out in upper case, so the direct
    // read and the lower-cased one cover both spellings.
    for (int code = 0; code <= 14; ++code) {
        SCOPED_TRACE(code);
        const std::string name = GraphicObjectTypeName(code);
        EXPECT_NE(name, "UNKNOWN");
        EXPECT_EQ(GraphicObjectTypeFromName(name), code);
        EXPECT_EQ(GraphicObjectTypeFromName(ToLowerCopy(name)), code);
    }
    // Reader and writer share one table, so the round trip above would pass even with two names
    // swapped. These fixed pairs tie 12 and 14 to their words.
    EXPECT_EQ(GraphicObjectTypeFromName("GridCurved"), 12);
    EXPECT_EQ(GraphicObjectTypeFromName("gRiDcUrVeD"), 12);
    EXPECT_EQ(GraphicObjectTypeName(12), "GRIDCURVED");
    EXPECT_EQ(GraphicObjectTypeName(14), "NOTEPOSITIONER");
    // Blanks count, whether inside the name or behind it, and the empty text is no name either.
    for (const char* other : {"", "grid curved", "gridcurved ", "circle"})
        EXPECT_EQ(GraphicObjectTypeFromName(other), -1) << other;
    EXPECT_EQ(GraphicObjectTypeName(15), "UNKNOWN");
    EXPECT_EQ(GraphicObjectTypeName(-1), "UNKNOWN");
    EXPECT_FALSE(IsValidGraphicObjectType(15));
}

TEST(EnumerationNames, ReadTheLastNameOfEachTableAndFallBackToTheDefault) {
    using Reader = int (*)(const std::string&, int);
    struct Case {
        Reader reader;
        const char* name;
        int code;
    };
    // The last name of a table gets its code only if the number of entries before it is right:
    // "VerticalHatch" reads as 7 because seven names precede it.
    const Case cases[] = {
        {PenStyleFromName, "DotDash", 5},        {PenStyleFromName, "transparent", 0},
        {BrushStyleFromName, "VerticalHatch", 7}, {BrushStyleFromName, "crosshatch", 5},
        {FillingRuleFromName, "Winding", 1},     {PlacementFromName, "BOTTOM", 3},
        {TextOriginFromName, "centered", 4},     {FontFamilyFromName, "modern", 5},
        {FontStyleFromName, "Italic", 1},        {FontWeightFromName, "bold", 2},
        {FontEncodingFromName, "system", 1},     {LabelDecorationFromName, "ellipse", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No enumeration uses -7, so it can only come from the default passed in. The added "x"
        // shows that a text merely starting with a name is not matched.
        EXPECT_EQ(c.reader(c.name, -7), c.code);
        EXPECT_EQ(c.reader(std::string(c.name) + "x", -7), -7);
        EXPECT_EQ(c.reader("", -7), -7);
    }
    EXPECT_EQ(GraphicObjectUnitFromName("Display"), 1);
    EXPECT_EQ(GraphicObjectUnitFromName("PIXEL"), 0);
    EXPECT_EQ(GraphicObjectUnitFromName("mm"), -1);
}

TEST(EnumerationNames, EveryCodeIsWrittenAsTheNameItIsReadFrom) {
    using Reader = int (*)(const std::string&, int);
    using Writer = std::string (*)(int);
    struct Case {
        Reader reader;
        Writer writer;
        // Number of names, and thereby also the first code outside the table: it ends the loop and
        // then serves as the out-of-range probe.
        int count;
    };
    const Case cases[] = {
        {PenStyleFromName, PenStyleToName, 6},       {BrushStyleFromName, BrushStyleToName, 8},
        {FillingRuleFromName, FillingRuleToName, 2}, {PlacementFromName, PlacementToName, 4},
        {TextOriginFromName, TextOriginToName, 5},   {FontFamilyFromName, FontFamilyToName, 6},
        {FontStyleFromName, FontStyleToName, 2},     {FontWeightFromName, FontWeightToName, 3},
    };
    for (const Case& c : cases) {
        for (int code = 0; code < c.count; ++code) {
            const std::string name = c.writer(code);
            EXPECT_EQ(name, ToLowerCopy(name));
            EXPECT_EQ(c.reader(name, -7), code) << name;
        }
        EXPECT_EQ(c.writer(c.count), "???");
        EXPECT_EQ(c.writer(-1), "???");
    }
    EXPECT_EQ(PenStyleToName(1), "solid");
    EXPECT_EQ(LabelDecorationToName(1), "rectangle");
    EXPECT_EQ(LabelDecorationToName(2), "ellipse");
    // Here 0 is the real code of "none", while 3, 7 and -1 lie outside the table. Reading the word
    // back gives 0 for all four, so an unknown decoration code does not survive the round trip.
    for (const int code : {0, 3, 7, -1})
        EXPECT_EQ(LabelDecorationToName(code), "none") << code;
    EXPECT_EQ(BoolToName(true), "true");
    EXPECT_EQ(BoolToName(false), "false");
}

TEST(EnumerationNames, BooleanWordsSetTheValueOnlyWhenRecognised) {
    struct Case {
        const char* text;
        bool recognised;
        bool value;
    };
    // In the unrecognised rows the value column is not used; the check then compares with the
    // value held before the call.
    const Case cases[] = {{"true", true, true},   {"TRUE", true, true},  {"1", true, true},    {"false", true, false},
                          {"False", true, false}, {"0", true, false},    {"yes", false, false}, {"", false, false},
                          {" 1", false, false},   {"2", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Both starting values are needed: with false alone, a reader that wrongly stored false
        // for "yes" would go unnoticed.
        for (const bool before : {false, true}) {
            bool value = before;
            EXPECT_EQ(BoolFromName(c.text, value), c.recognised);
            EXPECT_EQ(value, c.recognised ? c.value : before);
        }
    }
}

TEST(EnumerationNames, PenWidthTextsAreLimitedToOneThroughTwenty) {
    struct Case {
        const char* text;
        int width;
    };
    // Eleven nines exceed a 32-bit int, yet the sign still decides: the positive text ends at the
    // upper limit 20, the negative one at 1.
    const Case cases[] = {{"35", 20}, {"20", 20}, {"7", 7},      {" 7px", 7},  {"0", 1},
                          {"-3", 1},  {"abc", 1}, {"", 1},       {"99999999999", 20}, {"-99999999999", 1}};
    for (const Case& c : cases)
        EXPECT_EQ(PenWidthFromString(c.text), c.width) << c.text;
}

TEST(ObjectSetters, OutOfRangeValuesAreRefusedAndChangeNothing) {
    auto object = AnnotationTest::MakeObject(GraphicObjectTypePoint);
    // A cast to a reference throws when the object is of another class, so the test stops here
    // instead of going on with a null pointer.
    auto& point = dynamic_cast<GraphicObjectPoint&>(*object);
    EXPECT_FALSE(point.SetUnit(2));
    EXPECT_EQ(point.GetUnit(), 0);
    EXPECT_TRUE(point.SetUnit(1));
    EXPECT_EQ(point.GetUnit(), 1);

    // Asserted because the check after the refused 21 relies on 20 being stored.
    ASSERT_TRUE(point.SetPenWidth(20));
    EXPECT_FALSE(point.SetPenWidth(21));
    EXPECT_EQ(point.GetPenWidth(), 20);
    // Each pair tries the highest code and then the one above it: 5 and 6 for the pen, 7 and 8 for
    // the brush. The getter then shows that the refused call kept the earlier value.
    EXPECT_TRUE(point.SetPenStyle(5));
    EXPECT_FALSE(point.SetPenStyle(6));
    EXPECT_EQ(point.GetPenStyle(), 5);
    EXPECT_TRUE(point.SetBrushStyle(7));
    EXPECT_FALSE(point.SetBrushStyle(8));
    EXPECT_EQ(point.GetBrushStyle(), 7);
}
