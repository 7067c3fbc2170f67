/*
 * Checks the conversions between UTF-8 and UTF-16 in both directions, and that input they cannot
 * convert is refused.
 */
#include "Win32/CodePage.h"

#include <gtest/gtest.h>

using namespace Platform::Win32;

// The four characters take 1, 2, 3 and 4 bytes in UTF-8; the last becomes a surrogate pair, so 10
// bytes turn into 5 units and back.
TEST(CodePage, RoundTripsEveryPlaneThroughUtf16) {
    const std::string text = u8"a\u00e9\u4e2d\U0001F600";
    std::u16string wide;
    ASSERT_TRUE(MultiByteToWide(CodePageUtf8, text, wide));
    EXPECT_EQ(wide, u"a\u00e9\u4e2d\U0001F600");
    std::string back;
    ASSERT_TRUE(WideToMultiByte(CodePageAnsi, wide, back));
    EXPECT_EQ(back, text);
}

TEST(CodePage, RefusesMalformedUtf8AndLeavesOutputEmpty) {
    const char* cases[] = {
        "\x80",             // continuation byte alone
        "\xC3",             // truncated two-byte sequence
        "\xE4\xB8",         // truncated three-byte sequence
        "\xC0\xAF",         // overlong "/"
        "\xED\xA0\x80",     // surrogate
        "\xF4\x90\x80\x80", // past U+10FFFF
        "\xFF",
    };
    for (const char* bad : cases) {
        // Filled beforehand, so the check below proves that a refusal clears old output.
        std::u16string wide = u"stale";
        EXPECT_FALSE(MultiByteToWide(CodePageUtf8, bad, wide)) << bad;
        EXPECT_TRUE(wide.empty());
    }
}

TEST(CodePage, RefusesUnpairedSurrogatesAndUnknownCodePages) {
    std::string text = "stale";
    EXPECT_FALSE(WideToMultiByte(CodePageUtf8, std::u16string(1, u'\xD800'), text));
    EXPECT_TRUE(text.empty());
    EXPECT_FALSE(WideToMultiByte(CodePageUtf8, std::u16string(1, u'\xDC00'), text));
    std::u16string wide;
    // Plain ASCII is refused too, so the code page number alone decides.
    EXPECT_FALSE(MultiByteToWide(1252, "abc", wide));
}
