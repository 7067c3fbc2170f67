#include "Win32/CompareText.h"

#include <gtest/gtest.h>

#include <string>

using Platform::Win32::CompareTextNoCase;

TEST(CompareText, EqualityIgnoresCaseBeyondAscii) {
    const struct {
        std::string a, b;
    } equal[] = {
        {"Colour", "COLOUR"},
        {"\xC3\x84rger", "\xC3\xA4RGER"}, // Ärger / äRGER
        {"\xCE\xA9mega", "\xCF\x89MEGA"}, // Ωmega / ωMEGA
        {"\xD0\x96", "\xD0\xB6"},         // Ж / ж
        {"\xE2\x84\xAA", "k"},            // Kelvin sign / k
        {"", ""},
    };
    for (const auto& c : equal)
        EXPECT_EQ(CompareTextNoCase(c.a, c.b), 0) << c.a << " / " << c.b;
}

TEST(CompareText, OrdersWithoutRegardToCaseAndKeepsDistinctTextsApart) {
    EXPECT_LT(CompareTextNoCase("apple", "Banana"), 0);
    EXPECT_GT(CompareTextNoCase("Banana", "apple"), 0);
    EXPECT_LT(CompareTextNoCase("ab", "ABC"), 0);
    EXPECT_NE(CompareTextNoCase("a", "b"), 0);
    // Malformed bytes are neither equal to each other nor to valid text.
    EXPECT_NE(CompareTextNoCase("\xFF", "\xFE"), 0);
    EXPECT_NE(CompareTextNoCase("\xC3", ""), 0);
    EXPECT_GT(CompareTextNoCase("\xFF", "\xF4\x8F\xBF\xBF"), 0); // after U+10FFFF
    // Antisymmetric on a mixed sample, as an ordering must be.
    const std::string sample[] = {"a", "B", "\xC3\xA4", "\xFF", "", "aB", "Ab", "z"};
    for (const auto& x : sample)
        for (const auto& y : sample)
            EXPECT_EQ(CompareTextNoCase(x, y) < 0, CompareTextNoCase(y, x) > 0) << x << " / " << y;
}
