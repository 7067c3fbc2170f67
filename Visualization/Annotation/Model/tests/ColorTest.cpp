/*
 * Tests how colours are read from and written to text, how SplitString treats delimiters, and what
 * an unset colour does when it is set, copied or compared. The text tests walk tables of cases
 * under SCOPED_TRACE, so a failure shows the text concerned.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnnotationTesting.h"
#include "Annotation/Model/AnnotationText.h"
#include "Annotation/Model/ColorText.h"
#include "Annotation/Model/GraphicObjectColor.h"

using namespace Annotation;

namespace {

struct Rgba {
    int red, green, blue, alpha;
};

void ExpectColor(const GraphicObjectColor& color, const Rgba& expected) {
    EXPECT_TRUE(color.IsValid());
    EXPECT_EQ(color.GetRed(), expected.red);
    EXPECT_EQ(color.GetGreen(), expected.green);
    EXPECT_EQ(color.GetBlue(), expected.blue);
    EXPECT_EQ(color.GetAlpha(), expected.alpha);
}

} // namespace

TEST(ColorText, ReadsHashAndDecimalFormsAndFallsBackToTheDefault) {
    // No row below is parsed into 1, 2, 3, 4, so this result can only mean the fallback.
    const GraphicObjectColor fallback(1, 2, 3, 4);
    struct Case {
        const char* text;
        Rgba expected;
    };
    // Hash forms need six or eight digits once blanks are dropped; "80" gives alpha 128, and
    // without it alpha is 255. A pair that is not hexadecimal counts as 0. Decimal forms need
    // three or four parts, each limited to 0 to 255, with an empty part read as 0.
    const Case cases[] = {
        {"#FF0000", {255, 0, 0, 255}},
        {"#FF000080", {255, 0, 0, 128}},
        {"#ff000080", {255, 0, 0, 128}},
        {"# FF 00 00", {255, 0, 0, 255}},
        {"#F00", {1, 2, 3, 4}},
        {"#FF00000", {1, 2, 3, 4}},
        {"#GG1000", {0, 16, 0, 255}},
        {"255, 128 ,0", {255, 128, 0, 255}},
        {"300,-5,0,10", {255, 0, 0, 10}},
        {"1,,2", {1, 0, 0, 2}},
        {"99999999999,7,8", {255, 7, 8, 255}},
        {"1,2", {1, 2, 3, 4}},
        {"1,2,3,4,5", {1, 2, 3, 4}},
        {"", {1, 2, 3, 4}},
        {"   ", {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ExpectColor(ColorFromString(c.text, fallback), c.expected);
    }
}

TEST(ColorText, WritesAlphaOnlyBelowOpaqueAndReadsItsOwnTextBack) {
    EXPECT_EQ(ColorToString(GraphicObjectColor(255, 0, 0, 255)), "255,0,0");
    EXPECT_EQ(ColorToString(GraphicObjectColor(1, 2, 3, 4)), "1,2,3,4");
    EXPECT_EQ(ColorToString(GraphicObjectColor()), "255,255,255");
    // Alpha 0 and 254 take the form with four numbers, 255 the one with three, so both forms are
    // read back.
    for (const GraphicObjectColor& color : {GraphicObjectColor(0, 0, 0, 0), GraphicObjectColor(12, 200, 7, 254),
                                            GraphicObjectColor(255, 255, 255, 255)}) {
        SCOPED_TRACE(ColorToString(color));
        EXPECT_EQ(ColorFromString(ColorToString(color), GraphicObjectColor()), color);
    }
}

TEST(ColorText, SplitsRunsOfDelimitersIntoEmptyTokens) {
    struct Case {
        const char* text;
        std::vector<std::string> tokens;
    };
    // Runs do not collapse, and "1,,2" even gives four tokens, in line with the colour 1, 0, 0, 2
    // read from it above. A delimiter after a last token adds nothing, yet a lone "," gives two
    // empty tokens. Blanks are kept.
    const Case cases[] = {
        {"", {}},
        {"a,b", {"a", "b"}},
        {"1,,2", {"1", "", "", "2"}},
        {",1", {"", "1"}},
        {",", {"", ""}},
        {",,", {"", "", ""}},
        {"1,2,", {"1", "2"}},
        {" 1 , 2 ", {" 1 ", " 2 "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SplitString(c.text, ","), c.tokens);
    }
}

TEST(Color, AnUnsetColourIsRefusedCopiesAsOpaqueWhiteAndNeverEqualsAnother) {
    const GraphicObjectColor unset;
    EXPECT_FALSE(unset.IsValid());

    auto point = AnnotationTest::MakeObject(GraphicObjectTypePoint);
    // Must succeed first, or the check that the refused colour changed nothing would have no known
    // value to compare with.
    ASSERT_TRUE(point->SetColor(GraphicObjectColor(10, 20, 30, 40)));
    EXPECT_FALSE(point->SetColor(unset));
    EXPECT_EQ(point->GetColor(), GraphicObjectColor(10, 20, 30, 40));

    // The unset state does not survive a copy: construction and assignment both yield a valid
    // colour, so code that has to detect an unset colour must ask the original.
    const GraphicObjectColor copied(unset);
    ExpectColor(copied, {255, 255, 255, 255});
    GraphicObjectColor assigned(1, 2, 3, 4);
    assigned = unset;
    ExpectColor(assigned, {255, 255, 255, 255});

    const GraphicObjectColor otherUnset;
    // Two unset colours differ although neither holds a value; only the very same object equals
    // itself.
    EXPECT_FALSE(unset == otherUnset);
    EXPECT_TRUE(unset != otherUnset);
    EXPECT_TRUE(unset == unset);
    EXPECT_EQ(GraphicObjectColor(9, 8, 7, 6), GraphicObjectColor(9, 8, 7, 6));
    EXPECT_NE(GraphicObjectColor(9, 8, 7, 6), GraphicObjectColor(9, 8, 7, 5));
}
