/*
 * Pins down the text helpers at their edges: empty input, counts past the end, numeric extremes,
 * bytes outside ASCII and a changed C locale. Simple cases compare one call with a literal, while
 * larger sets run through a table of a local Case struct. The C locale is state of the whole
 * process: the test that changes it to a comma locale puts "C" back after its loop, and the last
 * test sets "C" itself, so it does not depend on the order of the tests.
 */
#include "Common/TextHelpers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cwchar>
#include <locale>
#include <stdexcept>

using namespace Orvane::DataModule;
using namespace std::string_literals;

TEST(TextHelpers, TrimsOnlyTheGivenSetAtTheEnds) {
    EXPECT_EQ(Trim(" \t a b\r\n"), "a b");
    // An empty set trims nothing, while the null set in the next check still removes blanks.
    EXPECT_EQ(Trim("  ab  ", std::string()), "  ab  ");
    EXPECT_EQ(TrimLeft("   ", static_cast<const char*>(nullptr)), "");
    // The s suffix keeps both zero bytes in the text; a plain literal would end after "AB" and
    // leave nothing to trim.
    EXPECT_EQ(TrimRight("AB\0\0"s, '\0'), "AB");
    EXPECT_EQ(Trim("xxaxx", "x"), "a");
}

TEST(TextHelpers, SlicesClipCountsButMidRefusesAPositionPastTheEnd) {
    EXPECT_EQ(Left("abc", 10), "abc");
    EXPECT_EQ(Mid("abcdef", 4, 10), "ef");
    // A position equal to the length is allowed and gives an empty text; one further throws, as
    // std::string::substr does.
    EXPECT_EQ(Mid("abc", 3, 1), "");
    EXPECT_THROW(Mid("abc", 4, 1), std::out_of_range);
    EXPECT_EQ(Right("abc", 3), "abc");
    EXPECT_EQ(Right("abc", 0), "");
    EXPECT_EQ(DropRight("abc", 1), "ab");
    EXPECT_EQ(DropRight("abc", 3), "");
    // The storage adapters cut date-time texts this way.
    const std::string stamp = "20141222101530";
    EXPECT_EQ(Left(stamp, 4) + Mid(stamp, 4, 2) + Mid(stamp, 12, 2), "20141230");
}

TEST(TextHelpers, FitsTextsToAColumn) {
    struct Case {
        std::string text;
        std::size_t width;
        std::string ellipsis;
        std::string expected;
    };
    // The result is exactly as wide as asked. For width 6 the three dots leave room for 6 - 3 = 3
    // characters of text; for width 2 the ellipsis itself is cut.
    const Case cases[] = {
        {"abc", 5, "", "abc  "},
        {"abcdefgh", 6, "...", "abc..."},
        {"abcdefgh", 2, "...", ".."},
        {"abcdefgh", 4, "", "abcd"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FitToWidth(c.text, ' ', c.width, c.ellipsis), c.expected) << c.text << " " << c.width;
    }
}

TEST(TextHelpers, ReplacesWithoutRescanningInsertedText) {
    // Three letters become six because the search goes on behind the inserted text; starting again
    // inside it would never end.
    EXPECT_EQ(ReplaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(XmlEscape("&"), "&amp;");
    // The ampersands that escaping inserts must not be escaped in turn, or "<" would come out as
    // "&amp;lt;".
    EXPECT_EQ(XmlEscape("<>"), "&lt;&gt;");
    EXPECT_EQ(XmlEscape("'\""), "&apos;&quot;");
    EXPECT_EQ(ReplaceChar("a\\b\\c", '\\', '/'), "a/b/c");
    EXPECT_EQ(RemoveChar("10:15:30", ':'), "101530");
}

TEST(TextHelpers, TestsAndAffixes) {
    EXPECT_TRUE(StartsWith("abc", ""));
    EXPECT_FALSE(StartsWith("ab", "abc"));
    EXPECT_TRUE(EndsWith("abc", "bc"));
    EXPECT_TRUE(Contains("abc", ""));
    // An empty text holds no character outside the set, so the answer is true.
    EXPECT_TRUE(ContainsOnly("", "x"));
    EXPECT_FALSE(ContainsOnly("xy", "x"));
    EXPECT_EQ(RemovePrefix("\x1b(Babc", "\x1b(B"), "abc");
    EXPECT_EQ(RemovePrefix("abc", ""), "abc");
    EXPECT_EQ(RemoveSuffix("abc", "c"), "ab");
    EXPECT_EQ(RemoveSuffix("abc", "x"), "abc");
}

TEST(TextHelpers, JoinSkipsLeadingEmptiesAndSplitKeepsEveryPiece) {
    // No separator is written while the result is still empty, which drops the first piece; later
    // empty pieces do count, giving "a,,b".
    EXPECT_EQ(Join({"", "a", "", "b"}, ","), "a,,b");
    EXPECT_EQ(Join({"", ""}, ","), "");

    // The old entry shows that Split replaces the list instead of appending to it.
    TextList list{"stale"};
    // Three separators make four pieces, the last two of them empty.
    EXPECT_EQ(Split("a,b,,", ',', list), 4u);
    EXPECT_EQ(list, (TextList{"a", "b", "", ""}));
    EXPECT_EQ(Split("", ",", list), 1u);
    EXPECT_EQ(list, (TextList{""}));
    EXPECT_EQ(Split("a<>b", std::string("<>"), list), 2u);
    EXPECT_EQ(Split("ab", "", list), 1u); // an empty separator must still end

    // The cut falls in front of the separator, which stays at the head of its piece; a separator
    // at the very start makes no empty first piece.
    EXPECT_EQ(SplitBefore("xAyAz", 'A', list), 3u);
    EXPECT_EQ(list, (TextList{"x", "Ay", "Az"}));
    EXPECT_EQ(SplitBefore("AxAy", "A", list), 2u);
    EXPECT_EQ(list, (TextList{"Ax", "Ay"}));
    EXPECT_EQ(SplitBefore("A", "A", list), 1u);
    EXPECT_EQ(list, (TextList{"A"}));
    EXPECT_EQ(SplitBefore("", "A", list), 1u);
    EXPECT_EQ(list, (TextList{""}));
}

TEST(TextHelpers, CaseMappingLeavesNonAsciiBytesAlone) {
    // Covers a lone byte above 127 and a two-byte UTF-8 character; changing either of the latter's
    // bytes would damage the text.
    EXPECT_EQ(ToUpper("aZ\xe4\xc3\xa4"), "AZ\xe4\xc3\xa4");
    EXPECT_EQ(ToLower("Az\xc4"), "az\xc4");
}

TEST(TextHelpers, IntegerTexts) {
    // Hexadecimal shows the 32-bit pattern, so -1 becomes eight f digits; without hexadecimal the
    // prefix request has no effect.
    EXPECT_EQ(IntToString(-1, true, true), "0xffffffff");
    EXPECT_EQ(IntToString(255, false, true), "255");
    EXPECT_EQ(IntToString(INT32_MIN), "-2147483648");
    EXPECT_EQ(UIntToString(4294967295u), "4294967295");
    EXPECT_EQ(UIntToString(255, true, true), "0xff");
    EXPECT_EQ(PaddedIntToString(26, 4, true), "001a");
    // The width covers the digits and not the "0x": 26 is 1a, padded to 001a. A plus or minus sign
    // does count, so 5 in width 4 gives "+005".
    EXPECT_EQ(PaddedIntToString(26, 4, true, true), "0x001a");
    EXPECT_EQ(PaddedIntToString(5, 6), "000005");
    EXPECT_EQ(PaddedIntToString(123456, 4), "123456");
    EXPECT_EQ(PaddedIntToString(5, 4, false, true), "+005");
}

TEST(TextHelpers, NegativePaddedNumbersKeepTheSignInFront) {
    // Zeros in front of the sign ("00-5") would not read back as a number.
    EXPECT_EQ(PaddedIntToString(-5, 4), "-005");
    // INT32_MIN has no positive counterpart in 32 bits, so a sign split off by plain negation
    // would overflow.
    EXPECT_EQ(PaddedIntToString(INT32_MIN, 4), "-2147483648");
}

TEST(TextHelpers, HexDumpLines) {
    unsigned char bytes[20];
    for (int i = 0; i < 20; ++i) {
        bytes[i] = static_cast<unsigned char>(i + 0xf0 - 16);
    }
    EXPECT_EQ(HexDumpLine(1, bytes, 20), "00000010  f0 f1 f2 f3 ");
    EXPECT_EQ(HexDumpLine(2, bytes, 20), "00000020  ");
    EXPECT_EQ(HexDumpLine(0, bytes, 20, "> "),
              "> 00000000  e0 e1 e2 e3 e4 e5 e6 e7  e8 e9 ea eb ec ed ee ef ");
    EXPECT_EQ(HexDumpLine(0, nullptr, 20), "00000000  ");
}

TEST(TextHelpers, DoublesUseThreeExponentDigitsAndAPointInEveryLocale) {
    struct Case {
        double value;
        std::ios_base::fmtflags flags;
        const char* expected;
    };
    // Without flags there are up to eight significant digits and no trailing zeros; scientific
    // gives eight digits after the point. Exponents are padded to three digits, where printf is
    // content with two.
    const Case cases[] = {
        {0.5, {}, "0.5"},
        {123456789.0, {}, "1.2345679E+008"},
        {1234.56789, std::ios_base::scientific, "1.23456789E+003"},
        {-0.0012, std::ios_base::scientific, "-1.20000000E-003"},
        {0.0, std::ios_base::scientific, "0.00000000E+000"},
        {1e300, std::ios_base::scientific, "1.00000000E+300"},
        {1e-5, {}, "1E-005"},
    };
    // A comma locale for the C library and the streams must not change our texts.
    const char* german = std::setlocale(LC_ALL, "de_DE.UTF-8");
    for (const Case& c : cases) {
        EXPECT_EQ(DoubleToString(c.value, c.flags), c.expected);
    }
    std::setlocale(LC_ALL, "C");
    // Only compared with null, since the setlocale call above may have overwritten the text it
    // points to.
    if (!german) {
        GTEST_LOG_(INFO) << "de_DE.UTF-8 is not installed; checked in the C locale only";
    }
}

TEST(TextHelpers, ReadsDoublesWithEitherSeparator) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    // Leading blanks and trailing text are accepted; "inf" is refused although strtod would read
    // it.
    const Case cases[] = {
        {" 2.5mm", true, 2.5}, {"1,5", true, 1.5},  {"-3e2", true, -300.0}, {"+.5", true, 0.5},
        {"", false, 0.0},      {"abc", false, 0.0}, {"inf", false, 0.0},    {"--1", false, 0.0},
    };
    for (const Case& c : cases) {
        // Starts at 99 to show that a failed read sets the value to 0 and does not leave it
        // untouched.
        double value = 99.0;
        EXPECT_EQ(StringToDouble(c.text, value), c.ok) << c.text;
        EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    }
}

TEST(TextHelpers, FormatGrowsItsBufferToFitExactly) {
    const std::string hundred(100, 'x');
    EXPECT_EQ(Format("%s", hundred.c_str()), hundred);
    // Lengths of 100 and 101 compared exactly would reveal a lost last character or a counted
    // terminating zero.
    EXPECT_EQ(Format("%s%d", hundred.c_str(), 7), hundred + "7");
    EXPECT_EQ(Format("%04x|%s", 26, "ab"), "001a|ab");
    EXPECT_EQ(Format("%s", ""), "");
}

TEST(TextHelpers, FormatEndsOnAFormatTheLibraryCannotApply) {
    // In the C locale a wide character outside ASCII cannot be converted: the C library fails
    // whatever the buffer size, which must end the growing loop.
    std::setlocale(LC_ALL, "C");
    char probe[8];
    const wchar_t wide[] = {0x4e2d, 0};
    // A negative result means that the conversion itself failed, so no needed length is known;
    // asking the library first avoids a false failure where it can convert.
    if (std::snprintf(probe, sizeof probe, "%ls", wide) >= 0) {
        GTEST_SKIP() << "this C library converts the character; nothing to check";
    }
    EXPECT_EQ(Format("%ls", wide), "");
}
