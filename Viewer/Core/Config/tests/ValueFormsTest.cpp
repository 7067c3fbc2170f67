/*
 * Checks the text forms in which colours, numbers and switches are stored, mostly by writing a
 * value and reading it back. The colour tests first load the toolkit's colour names, since without
 * them the named cases could not hold. The number checks run again under a comma locale and must
 * give the same texts.
 */
#include "ConfigTestSupport.h"

#include "Core/Config/ColourText.h"
#include "Core/Config/NumberForms.h"
#include "Core/Config/VeloParameter.h"

#include <gtest/gtest.h>

namespace {

wxString W(const char* text) {
    return wxString::FromUTF8(text);
}

// Each row is tested in both directions. Alpha is written as a fraction with three decimals: 128 /
// 255 gives 0.502, and 0.502 * 255 = 128.01 reads back as 128.
TEST(ColourText, ColoursComeBackAsTheyWereWrittenNamedOrNot) {
    VeloTest::UseColourNames();
    const struct {
        wxColour colour;
        const char* text;
    } cases[] = {
        {wxColour(0, 0, 0), "black"},
        {wxColour(255, 0, 0), "red"},
        // Names the toolkit gives but reads as other colours: the numbers are written instead.
        {wxColour(0, 255, 0), "rgb(0, 255, 0)"},
        {wxColour(204, 50, 50), "rgb(204, 50, 50)"},
        {wxColour(12, 34, 56), "rgb(12, 34, 56)"},
        {wxColour(10, 20, 30, 128), "rgba(10, 20, 30, 0.502)"},
        {wxColour(10, 20, 30, 0), "rgba(10, 20, 30, 0.000)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ColourToText(c.colour), W(c.text)) << c.text;
        // A start colour that is in no row, so a match can only come from the text.
        wxColour read(1, 2, 3);
        EXPECT_TRUE(ColourFromText(W(c.text), read)) << c.text;
        EXPECT_EQ(read, c.colour) << c.text;
    }
    EXPECT_EQ(ColourToText(wxColour()), wxString());
}

// A text that can't be read answers false and must leave the caller's colour whole, with no
// component already replaced.
TEST(ColourText, AnUnknownTextLeavesTheColour) {
    VeloTest::UseColourNames();
    for (const char* text : {"", "no colour", "rgb(1, 2", "#12345", "rgb(a, b, c)"}) {
        wxColour colour(1, 2, 3);
        EXPECT_FALSE(ColourFromText(W(text), colour)) << text;
        EXPECT_EQ(colour, wxColour(1, 2, 3)) << text;
    }
    wxColour colour;
    EXPECT_TRUE(ColourFromText(W("RGB(4, 5, 6)"), colour));
    EXPECT_EQ(colour, wxColour(4, 5, 6));
    EXPECT_TRUE(ColourFromText(W("#0A0B0C"), colour));
    EXPECT_EQ(colour, wxColour(10, 11, 12));
    // The parser keeps finer components of such a text; the colour read holds whole ones only, and
    // so equals the colour its own text reads back as.
    EXPECT_TRUE(ColourFromText(W("rgb(2, .4, 56)"), colour));
    EXPECT_EQ(colour, wxColour(2, 0, 56));
}

TEST(NumberForms, DocumentsAndStoresGetPointsInEveryLocale) {
    // FormatDecimals writes six fixed decimals, so -0.0000004 rounds to zero but keeps its sign.
    // FormatExactNumber uses as many digits as the value needs to read back the same: 4.1 stays
    // short, while 0.1 + 0.2 takes seventeen.
    const auto check = [](const char* locale) {
        EXPECT_EQ(FormatDecimals(4.1), W("4.100000")) << locale;
        EXPECT_EQ(FormatDecimals(-0.0000004), W("-0.000000")) << locale;
        EXPECT_EQ(FormatDecimals(1234567.25), W("1234567.250000")) << locale;
        EXPECT_EQ(FormatExactNumber(0.1 + 0.2), W("0.30000000000000004")) << locale;
        EXPECT_EQ(FormatExactNumber(4.1), W("4.1")) << locale;
        EXPECT_EQ(FormatExactNumber(12345678.0), W("12345678")) << locale;
        double back = 0.0;
        EXPECT_TRUE(ToDoubleAnySeparator(FormatExactNumber(1.0 / 3.0), back)) << locale;
        EXPECT_EQ(back, 1.0 / 3.0) << locale;
    };
    check("point locale");
    const VeloTest::CommaLocales comma;
    check(comma.HaveCLocale() ? "comma locale" : "comma stream locale");
}

// Only the exact text "0" reads as off; an empty text, " 0" and "0.0" read as on. FormatSwitch
// writes words instead, and its "false" would read as on here, so the two forms can't be
// interchanged.
TEST(NumberForms, SwitchesStoredAsText) {
    EXPECT_EQ(SwitchToText(true), W("1"));
    EXPECT_EQ(SwitchToText(false), W("0"));
    for (const char* text : {"1", "", "false", "no", "0.0", " 0"}) {
        EXPECT_TRUE(SwitchFromText(W(text))) << '"' << text << '"';
    }
    EXPECT_FALSE(SwitchFromText(W("0")));
    EXPECT_EQ(FormatSwitch(false), W("false"));
}

} // namespace
