#include "Settings/SettingsValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using Vantel::SettingsValue;

TEST(SettingsValue, TextReadAsNumberNeedsTheWholeText) {
    const struct {
        const char* text;
        int32_t asInt;
        int64_t asInt64;
    } cases[] = {
        {"42", 42, 42},
        {"7.9", 7, 7}, // the int parse stops at ".", the double parse truncates
        {"-7.9", -7, -7},
        {"2e3", 2000, 2000},
        {"  12", 12, 12}, // leading blanks are skipped
        {"7 ", 5, 5},     // a trailing blank spoils the number
        {"12abc", 5, 5},
        {"seven", 5, 5},
        {"", 5, 5},
        {"4294967297", std::numeric_limits<int32_t>::max(), 4294967297LL},
        {"1e300", std::numeric_limits<int32_t>::max(), std::numeric_limits<int64_t>::max()},
    };
    for (const auto& c : cases) {
        const SettingsValue value(c.text);
        EXPECT_EQ(value.ToInt(5), c.asInt) << '"' << c.text << '"';
        EXPECT_EQ(value.ToInt64(5), c.asInt64) << '"' << c.text << '"';
    }
    EXPECT_EQ(SettingsValue("1,5").ToDouble(9.0), 9.0);
    EXPECT_EQ(SettingsValue("2.5").ToDouble(9.0), 2.5);
}

TEST(SettingsValue, NumbersConvertAcrossKinds) {
    EXPECT_EQ(SettingsValue(int64_t{4294967297}).ToInt(5), 1); // the low 32 bits
    EXPECT_EQ(SettingsValue(int32_t{-3}).ToInt64(0), -3);
    EXPECT_EQ(SettingsValue(-2.7).ToInt(0), -2);
    EXPECT_EQ(SettingsValue(true).ToString("d"), "1");
    EXPECT_EQ(SettingsValue(int32_t{-12}).ToString("d"), "-12");
    EXPECT_EQ(SettingsValue(0.2).ToString("d"), "0.20000000000000001");
    EXPECT_EQ(SettingsValue(2.0).ToString("d"), "2");
    EXPECT_EQ(SettingsValue().ToString("d"), "d");
    EXPECT_EQ(SettingsValue::Null(SettingsValue::Int).ToInt(8), 8);
    // Doubles far outside the integer range, or not a number, do not reach undefined conversions.
    EXPECT_EQ(SettingsValue(1e300).ToInt(0), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(SettingsValue(-1e300).ToInt64(0), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(SettingsValue(std::nan("")).ToInt(4), 4);
}

TEST(SettingsValue, DoublesSurviveTheirTextExactly) {
    const double samples[] = {
        0.1, 1.0 / 3.0, -2.5e-300, 1.7976931348623157e308, 4.9406564584124654e-324, 123456789.125};
    for (const double d : samples) {
        double back = 0.0;
        ASSERT_TRUE(SettingsValue::ParseDouble(SettingsValue::DoubleToText(d), back)) << d;
        EXPECT_EQ(back, d);
        EXPECT_EQ(SettingsValue(SettingsValue(d).ToString("")).ToDouble(0.0), d);
    }
}

TEST(SettingsValue, TextReadAsBool) {
    const struct {
        const char* text;
        bool expected;
    } cases[] = {{"No", false},  {"FALSE ", true}, {"", false}, {"yes", true},
                 {"OFF", false}, {"0", false},     {"x", true}, {"falsey", true}};
    for (const auto& c : cases)
        EXPECT_EQ(SettingsValue(c.text).ToBool(!c.expected), c.expected) << '"' << c.text << '"';
    EXPECT_TRUE(SettingsValue(0.5).ToBool(false));
    EXPECT_FALSE(SettingsValue(int64_t{0}).ToBool(true));
}

TEST(SettingsValue, CopiesShareTextThatOutlivesTheOriginal) {
    auto* original = new SettingsValue(std::string("shared text"));
    SettingsValue copy(*original);
    SettingsValue assigned;
    assigned = copy;
    assigned = assigned;
    delete original;
    EXPECT_EQ(copy.ToString(""), "shared text");
    assigned = SettingsValue(int32_t{3});
    EXPECT_EQ(copy.ToString(""), "shared text");
    EXPECT_EQ(assigned.ToInt(0), 3);
}
