/*
 * Checks reading and writing of number texts under a point locale and a comma locale, because the
 * result must not depend on which one the process runs with. The same table of readings is run
 * under both, and the writing cases likewise. Each test installs its locale through a guard object
 * that has to live as long as the checks.
 */
#include "Common/NumberText.h"

#include "CommaLocale.h"

#include <gtest/gtest.h>

#include <locale>
#include <string>

using namespace Foundations::Common;
using OrvaneTest::CommaLocale;
using OrvaneTest::GlobalLocale;

namespace {

// When ok is false the value is not used; ExpectReads then expects the output to be untouched.
struct ReadCase {
    const char* text;
    bool ok;
    double value;
};

// Either separator reads; reading stops at the first character that cannot continue the number.
const ReadCase kReadCases[] = {
    {"1,5", true, 1.5},
    {"1.5", true, 1.5},
    {"1,234.5", true, 1.234},
    {"12abc", true, 12.0},
    {"  -2,25e2 mm", true, -225.0},
    {"abc", false, 0.0},
    {"", false, 0.0},
    {"   ", false, 0.0},
    {",5", true, 0.5},
};

void ExpectReads() {
    for (const ReadCase& c : kReadCases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        // A starting value that no case yields, so a failed read that writes anything is noticed.
        double value = 99.0;
        EXPECT_EQ(StringToDouble(c.text, value), c.ok);
        EXPECT_DOUBLE_EQ(value, c.ok ? c.value : 99.0);
    }
}

} // namespace

TEST(NumberText, ReadsEitherSeparatorUnderAPointLocale) {
    GlobalLocale guard(std::locale::classic());
    EXPECT_EQ(GetDecimalSeparator(), '.');
    ExpectReads();
}

TEST(NumberText, ReadsEitherSeparatorUnderACommaLocale) {
    GlobalLocale guard(CommaLocale(true));
    // Without a comma in force, this test would merely repeat the one before it.
    ASSERT_EQ(GetDecimalSeparator(), ',') << "the test locale must use a comma";
    ExpectReads();
}

TEST(NumberText, FallbackOnlyWhenNothingReads) {
    EXPECT_DOUBLE_EQ(StringToDouble("", 7.0), 7.0);
    // Reading does not skip ahead to the digit: a leading letter means that there is no number.
    EXPECT_DOUBLE_EQ(StringToDouble("x1", 7.0), 7.0);
    EXPECT_DOUBLE_EQ(StringToDouble("0,25", 7.0), 0.25);
}

TEST(NumberText, WritesTheCallersSeparatorWhateverTheLocale) {
    struct WriteCase {
        double value;
        char separator;
        const char* text;
    };
    // Six significant digits are kept, so 1234567 becomes 1.23457e+06. Whole numbers get no
    // separator, so -3 stays "-3" even when a comma is asked for.
    const WriteCase cases[] = {
        {0.1, '.', "0.1"},       {2.5, ',', "2,5"},       {1234567.0, '.', "1.23457e+06"},
        {1234.5, '.', "1234.5"}, {0.00001, '.', "1e-05"}, {-3.0, ',', "-3"},
    };
    for (bool comma : {false, true}) {
        // A grouping locale would otherwise put its thousands separator into the text ("1.234,5").
        GlobalLocale guard(comma ? CommaLocale(true) : std::locale::classic());
        for (const WriteCase& c : cases) {
            SCOPED_TRACE(c.text);
            EXPECT_EQ(DoubleToString(c.value, c.separator), c.text);
        }
    }
}

// Every separator of the current locale is replaced, not just the first. The inner block ends the
// comma locale, since the second half needs the point to be the separator in force.
TEST(NumberText, ReplacesTheLocalesSeparator) {
    {
        GlobalLocale guard(CommaLocale(false));
        std::string text = "1,5;2,5";
        ReplaceDecimalSeparator(text, '.');
        EXPECT_EQ(text, "1.5;2.5");
    }
    std::string text = "1.5";
    ReplaceDecimalSeparator(text, ',');
    EXPECT_EQ(text, "1,5");
}
