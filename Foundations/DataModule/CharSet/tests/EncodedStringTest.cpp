/*
 * Checks the conversion of single texts between encodings, from the EncodedString methods down to
 * the free functions that take converter names. The tables pair input bytes with the exact output,
 * and other tests cover failure results, error messages, repeated and concurrent use, name lookup
 * and validity checks. Several expected values, such as UTF-16LE for wide text, hold on a
 * little-endian host.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "CharSet/EncodedString.h"
#include "CharSet/EncodingConverter.h"

using namespace Orvane::DataModule;

namespace Orvane::DataModule {
// GoogleTest finds this printer by argument-dependent lookup, so it has to stand in the namespace
// of EncodedString. PrintToString escapes unprintable bytes, which keeps failure messages readable
// for texts that are not valid UTF-8.
void PrintTo(const EncodedString& value, std::ostream* os) {
    *os << testing::PrintToString(value.GetText()) << " in " << GetEncodingName(value.GetEncoding());
}
} // namespace Orvane::DataModule

namespace {

// One row of a conversion table; the texts are std::string so that they can hold zero bytes.
struct ConversionCase {
    std::string text;
    StringEncoding from;
    StringEncoding to;
    std::string expected;
};

} // namespace

TEST(EncodedStringConversion, ConvertsBetweenTheKnownEncodings) {
    // Texts with zero bytes are given an explicit length, since a plain literal would end at the
    // first zero. "\xFF\xFE" stands apart from "a" because a hex escape takes in every hex digit
    // that follows, and "a" is one. The UTF-16 and UTF-32 targets begin with the mark FF FE, while
    // the LE forms have none: "abc" takes 8 bytes in UTF-16 and 6 in UTF-16LE.
    const std::vector<ConversionCase> cases = {
        {"\xE9", Encoding::ISO_IR_100, Encoding::UTF8, "\xC3\xA9"},
        {"\xC3\xA9", Encoding::UTF8, Encoding::ISO_IR_100, "\xE9"},
        {"abc", Encoding::ASCII, Encoding::UTF32, std::string("\xFF\xFE\0\0a\0\0\0b\0\0\0c\0\0\0", 16)},
        {"abc", Encoding::ASCII, Encoding::UTF32LE, std::string("a\0\0\0b\0\0\0c\0\0\0", 12)},
        {"abc", Encoding::ASCII, Encoding::UTF16,
         std::string("\xFF\xFE"
                     "a\0b\0c\0",
                     8)},
        {"abc", Encoding::ASCII, Encoding::UTF16LE, std::string("a\0b\0c\0", 6)},
        {std::string("\xFF\xFE"
                     "a\0",
                     4),
         Encoding::UTF16, Encoding::UTF8, "a"},
        {std::string("\xFE\xFF\0a", 4), Encoding::UTF16, Encoding::UTF8, "a"},
        {"\xC2\xA4", Encoding::UTF8, Encoding::ISO_IR_101, "\xA4"},
        {"\xD0\x96", Encoding::UTF8, Encoding::ISO_IR_144, "\xB6"},
        {"\xFB\xF3", Encoding::EUC_KR, Encoding::UTF8, "\xE6\xB4\xAA"},
        // The JIS sets without their escape sequences, through EUC-JP and SHIFT_JIS.
        {";3ED", Encoding::JIS_X0208, Encoding::UTF8, "\xE5\xB1\xB1\xE7\x94\xB0"},
        {"\xE5\xB1\xB1\xE7\x94\xB0", Encoding::UTF8, Encoding::JIS_X0208, ";3ED"},
        {"\xD4\xCF\xC0\xDE", Encoding::JIS_X0201, Encoding::UTF8,
         "\xEF\xBE\x94\xEF\xBE\x8F\xEF\xBE\x80\xEF\xBE\x9E"},
        {"Yamada", Encoding::JIS_X0201, Encoding::UTF8, "Yamada"},
        {"\xEF\xBE\x94", Encoding::UTF8, Encoding::JIS_X0201, "\xD4"},
        {"\x30\x21", Encoding::ISO_IR_159, Encoding::UTF8, "\xE4\xB8\x82"},
        {"\xE4\xB8\x82", Encoding::UTF8, Encoding::ISO_IR_159, "\x30\x21"},
        {";3ED", Encoding::JIS_X0208, Encoding::JIS_X0208, ";3ED"},
    };
    for (const auto& c : cases) {
        EncodedString out;
        // The encoding pair is streamed into the message because all rows share these lines, and
        // EXPECT carries on with the next row after a failure.
        EXPECT_TRUE(EncodedString(c.text, c.from).ConvertTo(c.to, out))
            << GetEncodingName(c.from) << " -> " << GetEncodingName(c.to);
        EXPECT_EQ(out, EncodedString(c.expected, c.to))
            << GetEncodingName(c.from) << " -> " << GetEncodingName(c.to);
    }
}

TEST(EncodedStringConversion, RefusesBytesOutsideTheSourceOrTarget) {
    // The expected text is empty in each row, as a refused conversion yields no partial output:
    // "a\xFF" does not even give the "a". The EUC row holds the bytes of ";3" with the high bit
    // set, 3B 33 becoming BB B3.
    const std::vector<ConversionCase> cases = {
        {"a\xFF", Encoding::UTF8, Encoding::UTF16LE, ""},
        {"\xC3\xA9", Encoding::UTF8, Encoding::ASCII, ""},
        {";3E", Encoding::JIS_X0208, Encoding::UTF8, ""},      // half a character
        {"\xBB\xB3", Encoding::JIS_X0208, Encoding::UTF8, ""}, // EUC bytes are no JIS X 0208 bytes
        {"\x81\x40", Encoding::JIS_X0201, Encoding::UTF8, ""}, // a SHIFT_JIS kanji is no JIS X 0201
        {"a", Encoding::UTF8, Encoding::JIS_X0208, ""},        // ASCII is not in the kanji set
        {"\xE5\xB1\xB1", Encoding::UTF8, Encoding::JIS_X0201, ""},
        {"\xE5\xB1\xB1", Encoding::UTF8, Encoding::ISO_IR_159, ""}, // in JIS X 0208, not in 0212
        {"\x1B$A!!", Encoding::ASCII, Encoding::UTF8, ""},          // an escape nobody knew
        {"\x1B-Z\xE9", Encoding::ISO_IR_100, Encoding::UTF8, ""},
    };
    for (const auto& c : cases) {
        // Starts with other content and another encoding, so the check below proves that a failure
        // clears the text and still sets the target encoding.
        EncodedString out("left over", Encoding::ASCII);
        EXPECT_FALSE(EncodedString(c.text, c.from).ConvertTo(c.to, out))
            << testing::PrintToString(c.text) << " " << GetEncodingName(c.from) << " -> "
            << GetEncodingName(c.to);
        EXPECT_EQ(out, EncodedString("", c.to));
    }
}

TEST(EncodedStringConversion, EmptyTextConvertsEvenBetweenUnknownNames) {
    std::string out = "x";
    // The source name is unknown, yet the call succeeds because there is nothing to convert;
    // success on an empty text therefore says nothing about the names.
    EXPECT_TRUE(ConvertEncoding("", "NO-SUCH-CODE", out, "UTF-8"));
    EXPECT_EQ(out, "");
}

TEST(EncodedStringConversion, ErrorMessageNamesTextAndEncodingsAndMarksUnknownNames) {
    std::string out;
    // On failure the output string carries the error message instead of converted text, so a
    // caller must look at the return value before using it. The suffix "(invalid code)" appears
    // for an unknown name, but not for bad bytes between known encodings.
    EXPECT_FALSE(ConvertEncoding("abc", "UTF-8", out, "NO-SUCH-CODE"));
    EXPECT_EQ(out, "Cannot convert 'abc' from 'UTF-8' to 'NO-SUCH-CODE' (invalid code)");
    EXPECT_FALSE(ConvertEncoding("a\xFF", "UTF-8", out, "UTF-16LE"));
    EXPECT_EQ(out, "Cannot convert 'a\xFF' from 'UTF-8' to 'UTF-16LE'");
}

TEST(EncodedStringConversion, ReusedDescriptorsStartEachTextAfresh) {
    // A failed conversion must not leave state behind for the next text of the same pair.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(EncodedString(std::string("\xFF\xFE"
                                            "a\0",
                                            4),
                                Encoding::UTF16)
                      .ToUtf8String(),
                  "a");
        // The mark FF FE is due in every round. A converter writes it only at the start of a text,
        // so a descriptor that was not reset would leave it out from the second round on.
        EXPECT_EQ(EncodedString("ab", Encoding::UTF8).ToUtf16(false).GetText(), std::string("\xFF\xFE"
                                                                                            "a\0b\0",
                                                                                            6));
        // E9 opens a three-byte sequence that FF cannot continue, so this text fails in the middle
        // of a character, and the conversions after it must not notice.
        EXPECT_EQ(EncodedString("\xE9\xFF", Encoding::UTF8).ToUtf8String(), "");
        EXPECT_EQ(EncodedString(";3", Encoding::JIS_X0208).ToUtf8String(), "\xE5\xB1\xB1");
    }
}

TEST(EncodedStringConversion, ThreadsConvertAtTheSameTimeWithTheirOwnDescriptors) {
    std::vector<std::thread> threads;
    // Sized before the threads start and not resized later, so each thread can count in its own
    // element without a lock; the counts are read only after every join.
    std::vector<int> failures(8, 0);
    for (std::size_t t = 0; t < failures.size(); ++t) {
        // t is captured by value because the loop goes on changing it while the threads run.
        threads.emplace_back([&failures, t] {
            for (int i = 0; i < 500; ++i) {
                if (EncodedString("M\xFCller", Encoding::ISO_IR_100).ToUtf8String() != "M\xC3\xBCller" ||
                    EncodedString(";3ED", Encoding::JIS_X0208).ToUtf8String() != "\xE5\xB1\xB1\xE7\x94\xB0") {
                    ++failures[t];
                }
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    for (int failure : failures) {
        EXPECT_EQ(failure, 0);
    }
}

TEST(EncodedStringNames, UnknownValuesNameAsciiAndNamesCompareUpperCased) {
    // 26 equals Encoding::Count, the first value past the table.
    EXPECT_EQ(GetEncodingName(26), "ASCII");
    EXPECT_EQ(GetEncodingName(-1), "ASCII");
    EXPECT_EQ(GetEncodingName(Encoding::JIS_X0208), "JIS_X0208");
    EXPECT_TRUE(IsEncodingSupported("iso-ir-100"));
    EXPECT_TRUE(IsEncodingSupported("JIS_X0208"));
    EXPECT_FALSE(IsEncodingSupported("NO-SUCH-CODE"));
    // An empty list of names counts as unsupported, not as trivially supported.
    EXPECT_FALSE(AreEncodingsSupported({}));
    EXPECT_TRUE(AreEncodingsSupported({"UTF-8", "EUC-KR"}));
}

TEST(EncodedStringWide, WideTextsCarryTheirUnitsInHostOrder) {
    const EncodedString wide(std::u16string(u"ab"), true);
    EXPECT_EQ(wide.GetEncoding(), Encoding::UTF16LE);
    EXPECT_EQ(wide.ToUtf8String(), "ab");
    EXPECT_EQ(ConvertUtf8ToWide("\xC3\xA9"), std::u16string(u"\u00E9"));
    EXPECT_EQ(ConvertWideToUtf8(u"\u00E9"), "\xC3\xA9");
    // Three characters of four bytes each make 12 bytes, which are 6 units of 16 bits; native
    // order adds no mark.
    EXPECT_EQ(EncodedString("abc", Encoding::ASCII).ToUtf32WString(true).size(), 6u);
    // The three bytes hold one whole unit, 61 00, and half of another; the odd byte at the end is
    // dropped.
    EXPECT_EQ(EncodedString(std::string("a\0b", 3), Encoding::UTF16LE).ToWide(), std::u16string(u"a"));
}

TEST(EncodedStringValidity, ChecksBytesAgainstTheirEncoding) {
    EXPECT_TRUE(IsValidUtf8(""));
    EXPECT_TRUE(IsValidUtf8("\xC3\xA9"));
    // C3 announces a second byte that is not there, so a truncated sequence counts as invalid.
    EXPECT_FALSE(IsValidUtf8("\xC3"));
    EXPECT_TRUE(IsValidAscii("abc"));
    EXPECT_FALSE(IsValidAscii("\xE9"));
}
