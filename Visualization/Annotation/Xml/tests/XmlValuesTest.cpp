// The value forms of the annotation layers document: numbers written in the C locale, integers read
// from their leading digits, and the note's line breaks kept as markers.
#include <clocale>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "Annotation/Xml/AnnotationXmlValues.h"
#include "CommaLocale.h"

using namespace Annotation;

namespace {

TEST(AnnotationXmlValues, NumbersAreWrittenInTheirFixedForms) {
    // A German-like global locale must change nothing.
    OrvaneTest::GlobalLocale comma(OrvaneTest::CommaLocale(true));
    // As a float, 12.345 is slightly more than 12.345, so it rounds up to 12.35.
    EXPECT_EQ(FixedText(12.345f), "12.35");
    // The sign stays even when all the digits written are zero.
    EXPECT_EQ(FixedText(-0.004f), "-0.00");
    EXPECT_EQ(FixedText(45.0f), "45.00");
    EXPECT_EQ(FixedText(1234567.0f), "1234567.00");
    // Unlike FixedText, RealText drops trailing zeros and changes to an exponent for large values:
    // 10.5 stays "10.5", while 1.0e7 becomes "1e+07".
    EXPECT_EQ(RealText(1.0), "1");
    EXPECT_EQ(RealText(1.1), "1.1");
    EXPECT_EQ(RealText(0.1), "0.1");
    EXPECT_EQ(RealText(1.0e7), "1e+07");
    EXPECT_EQ(RealText(10.5), "10.5");
    EXPECT_EQ(IntegerText(-42), "-42");
    EXPECT_EQ(UnsignedText(10), "10");
    // A negative number is written modulo 2^32: -1 becomes 4294967296 - 1.
    EXPECT_EQ(UnsignedText(-1), "4294967295");
}

TEST(AnnotationXmlValues, IntegersAreReadFromTheirLeadingDigits) {
    struct Case {
        const char* text;
        bool readable;
        int value;
    };
    // Leading blanks and a sign are accepted, and reading stops at the first character that is no
    // digit, so "12.7" gives 12. The sign must be followed directly by a digit, which rules out "+
    // 4". Too many digits are not an error; the value stops at the limit of the type.
    const Case cases[] = {
        {"12", true, 12},
        {"12.7", true, 12},
        {"  -7", true, -7},
        {"+3px", true, 3},
        {"0", true, 0},
        {"99999999999999999999", true, INT32_MAX},
        {"-99999999999999999999", true, INT32_MIN},
        {"a", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"+ 4", false, 0},
        {".5", false, 0},
        {"true", false, 0},
    };
    for (const Case& c : cases) {
        // The 555 shows that unreadable text leaves the caller's value untouched, so a default set
        // beforehand survives.
        int value = 555;
        EXPECT_EQ(IntegerFromText(c.text, value), c.readable) << c.text;
        EXPECT_EQ(value, c.readable ? c.value : 555) << c.text;
    }
}

// Reading undoes the modulo form: -5 is written as 4294967291 and comes back as -5.
TEST(AnnotationXmlValues, ANegativeCountWrittenUnsignedReadsBackAsItWas) {
    for (const int count : {0, 7, -1, -5, INT32_MIN, INT32_MAX}) {
        int value = 0;
        ASSERT_TRUE(UnsignedFromText(UnsignedText(count), value)) << count;
        EXPECT_EQ(value, count);
    }
    int value = 0;
    // This is 2^32, one more than 32 bits can hold. It is limited to INT32_MAX, where wrapping
    // would give 0.
    ASSERT_TRUE(UnsignedFromText("4294967296", value));
    EXPECT_EQ(value, INT32_MAX);
}

// Both limits of the type are read exactly. Longer numbers stop at the nearer limit and still
// count as readable.
TEST(AnnotationXmlValues, WideIntegersSaturateInsteadOfOverflowing) {
    int64_t value = 0;
    ASSERT_TRUE(Integer64FromText("9223372036854775807", value));
    EXPECT_EQ(value, INT64_MAX);
    ASSERT_TRUE(Integer64FromText("-9223372036854775808", value));
    EXPECT_EQ(value, INT64_MIN);
    ASSERT_TRUE(Integer64FromText("123456789012345678901234567890", value));
    EXPECT_EQ(value, INT64_MAX);
    ASSERT_TRUE(Integer64FromText("-123456789012345678901234567890", value));
    EXPECT_EQ(value, INT64_MIN);
}

// Each "\r" and each "\n" gets its own marker, so "\r\n" is not merged and comes back as the same
// two characters.
TEST(AnnotationXmlValues, LineBreaksOfAnAnnotationBecomeMarkersAndComeBack) {
    struct Case {
        std::string text;
        std::string escaped;
    };
    const Case cases[] = {
        {"one\r\ntwo", "one{-cr-}{-eol-}two"},
        {"\n\n", "{-eol-}{-eol-}"},
        {"\r", "{-cr-}"},
        {"plain", "plain"},
        {"", ""},
        {"a\rb\nc", "a{-cr-}b{-eol-}c"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EscapeAnnotationText(c.text), c.escaped);
        EXPECT_EQ(UnescapeAnnotationText(c.escaped), c.text);
    }
    // A marker typed as such is a line break when read; a broken marker is text.
    EXPECT_EQ(UnescapeAnnotationText("x{-eol-}y{-cr-"), "x\ny{-cr-");
    // The text is replaced in one pass: the inner marker becomes "\r", and the pieces left around
    // it are not looked at again.
    EXPECT_EQ(UnescapeAnnotationText("{-{-cr-}cr-}"), "{-\rcr-}");
}

TEST(AnnotationXmlValues, BytesThatAreNoUtf8AreTakenAsLatin1) {
    struct Case {
        std::string text;
        std::string utf8;
    };
    // Valid sequences of one to four bytes stay as they are. The rest are a lone byte, a sequence
    // cut short, an overlong form (C0 AF), a surrogate (ED A0 80) and a value above U+10FFFF (F4
    // 90 80 80). There each byte from 80 up becomes two: E2 gives C3 A2, 9C gives C2 9C.
    const Case cases[] = {
        {"plain", "plain"},
        {"Z\xC3\xA4hne \xE2\x9C\x93 \xF0\x9F\x98\x80", "Z\xC3\xA4hne \xE2\x9C\x93 \xF0\x9F\x98\x80"},
        {"Z\xE4hne", "Z\xC3\xA4hne"},
        {"\xE9\"", "\xC3\xA9\""},
        {"\xE2\x9C", "\xC3\xA2\xC2\x9C"},
        {"\xC0\xAF", "\xC3\x80\xC2\xAF"},
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80"},
        {"\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xC2\x80\xC2\x80"},
        {"\xFF", "\xC3\xBF"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WellFormedUtf8(c.text), c.utf8);
}

TEST(AnnotationXmlValues, RealsOutsideTheFloatRangeAreLimited) {
    // This is the largest finite float. Converting a double beyond it directly would be undefined,
    // so the value is limited first.
    EXPECT_EQ(ToFloat(1.0e300), 3.40282347e+38f);
    EXPECT_EQ(ToFloat(-1.0e300), -3.40282347e+38f);
    EXPECT_EQ(ToFloat(2.5), 2.5f);
    // The low 32 bits of 2^40 are all zero, so plain truncation would give 0 instead of the limit.
    EXPECT_EQ(ToInt(int64_t{1} << 40), INT32_MAX);
    EXPECT_EQ(ToInt(-(int64_t{1} << 40)), INT32_MIN);
}

} // namespace
