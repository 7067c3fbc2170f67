/*
 * Tests text values that hold their bytes as segments, each with its own encoding. Raw bytes come
 * in together with the character sets of a data set, are cut at their escape sequences and can be
 * read as UTF-8 or written for other sets. Plain strings passed to the constructor count as UTF-8.
 * The list tests at the end add the separator, whose byte may also occur inside a two-byte
 * character.
 */
#include <gtest/gtest.h>

#include <vector>

#include "DataTypes/MultiCodedWStringDataType.h"
#include "DataTypes/WStringDataType.h"

using namespace Orvane::DataModule;

namespace Orvane::DataModule {
// GoogleTest finds this function through the namespace of its argument, so it has to stand in the
// namespace of EncodedString. PrintToString makes escape bytes and other unprintable bytes
// readable in a failure message.
void PrintTo(const EncodedString& value, std::ostream* os) {
    *os << testing::PrintToString(value.GetText()) << " in " << GetEncodingName(value.GetEncoding());
}
} // namespace Orvane::DataModule

namespace {

MultiCharSetDataType Sets(const std::string& text) {
    MultiCharSetDataType sets;
    sets.FromString(text);
    return sets;
}

std::vector<EncodedString> SegmentsOf(const WStringDataType& value) {
    const auto& list = value.GetSegments().GetSegments();
    return std::vector<EncodedString>(list.begin(), list.end());
}

} // namespace

TEST(TextValue, CutsRawBytesAtTheirEscapeSequences) {
    WStringDataType value;
    // The first character set is left empty, so the text starts as ASCII. ESC $ B switches to JIS
    // X 0208 and ESC ( B back to single bytes. The last escape has no text after it and adds no
    // segment, but ToString still returns it.
    value.SetValue(Sets("\\ISO 2022 IR 87"), "Abc\x1B$B;3ED\x1B(Bx\x1B(B");
    const std::vector<EncodedString> expected = {EncodedString("Abc", Encoding::ASCII),
                                                 EncodedString(";3ED", Encoding::JIS_X0208),
                                                 EncodedString("x", Encoding::ISO_IR_6)};
    EXPECT_EQ(SegmentsOf(value), expected);
    EXPECT_EQ(value.GetValue(Encoding::UTF8), "Abc\xE5\xB1\xB1\xE7\x94\xB0x");
    EXPECT_EQ(value.ToString(), "Abc\x1B$B;3ED\x1B(Bx\x1B(B");
}

TEST(TextValue, ShortTextBeforeTheFirstEscapeIsKept) {
    WStringDataType value;
    value.SetValue(Sets("\\ISO 2022 IR 87"), "A\x1B$B;3");
    EXPECT_EQ(value.GetValue(Encoding::UTF8), "A\xE5\xB1\xB1");
}

TEST(TextValue, RefusesAnUnknownEscapeSequenceInsteadOfCopyingIt) {
    WStringDataType value;
    value.SetValue(Sets("\\ISO 2022 IR 87"), "A\x1B$A!!");
    std::string out = "x";
    // The overload with an output string reports the failure and empties the string, so no old
    // content is left in it. The one returning a string gives what could be read before the
    // unknown escape.
    EXPECT_FALSE(value.GetValue(out, Encoding::UTF8));
    EXPECT_EQ(out, "");
    EXPECT_EQ(value.GetValue(Encoding::UTF8), "A");
}

TEST(TextValue, SingleCharacterSetsReadAsUtf8) {
    WStringDataType latin;
    latin.SetValue(Sets("ISO_IR 100"), "M\xFCller");
    EXPECT_EQ(latin.GetValue(Encoding::UTF8), "M\xC3\xBCller");
    EXPECT_EQ(latin.ToDisplayString(), "M\xC3\xBCller");

    WStringDataType unknown;
    unknown.SetValue(Sets("ISO_IR 999"), "abc");
    // For a character set it does not know, the value falls back to ASCII, and plain text survives
    // reading and writing.
    EXPECT_EQ(SegmentsOf(unknown), std::vector<EncodedString>{EncodedString("abc", Encoding::ASCII)});
    EXPECT_EQ(unknown.GetValue(Sets("ISO_IR 999")), "abc");
}

TEST(TextValue, ALoneCodeExtensionSetKeepsItsTextThroughARoundTrip) {
    // "ISO 2022 IR 100" alone starts with Latin-1 in G1, as "ISO_IR 100" does.
    struct Case {
        const char* sets;
        std::string raw;
        const char* utf8;
    };
    // The second case selects Latin-1 with an explicit ESC - A and must read like the first, which
    // relies on the set that is active from the start.
    const Case cases[] = {
        {"ISO 2022 IR 100", "M\xFCller", "M\xC3\xBCller"},
        {"ISO 2022 IR 100", "\x1B-AM\xFCller", "M\xC3\xBCller"},
        {"ISO 2022 IR 144", "\xB8\xD2\xD0\xDD", "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD"},
    };
    for (const Case& c : cases) {
        WStringDataType value;
        value.SetValue(Sets(c.sets), c.raw);
        std::string utf8;
        EXPECT_TRUE(value.GetValue(utf8, Encoding::UTF8)) << c.sets;
        EXPECT_EQ(utf8, c.utf8) << c.sets;
        WStringDataType again;
        // What was written is read again under the same sets; comparing the UTF-8 and not the raw
        // bytes allows an escape to be dropped on the way.
        again.SetValue(Sets(c.sets), value.GetValue(Sets(c.sets)));
        EXPECT_EQ(again.GetValue(Encoding::UTF8), c.utf8) << c.sets;
    }
    EXPECT_EQ(WStringDataType("M\xC3\xBCller").GetValue(Sets("ISO 2022 IR 100")), "M\xFCller");
}

TEST(TextValue, WritesUtf8IntoTheCharacterSetsOfADataSet) {
    const WStringDataType smith("Smith^John");
    EXPECT_EQ(smith.GetValue(Sets("\\ISO 2022 IR 87")), "Smith^John");
    const WStringDataType muller("M\xC3\xBCller");
    EXPECT_EQ(muller.GetValue(Sets("ISO_IR 100")), "M\xFCller");
    EXPECT_EQ(muller.GetValue(MultiCharSetDataType()), "M\xC3\xBCller"); // no sets: the stored bytes
    const WStringDataType kanji("\xE5\xB1\xB1\xE7\x94\xB0");
    // The kanji are opened by the escape of their set, and the text returns to single bytes at the
    // end.
    EXPECT_EQ(kanji.GetValue(Sets("\\ISO 2022 IR 87")), "\x1B$B;3ED\x1B(B");
    // Mixed scripts in one UTF-8 segment fit no single set.
    EXPECT_EQ(WStringDataType("Yamada \xE5\xB1\xB1").GetValue(Sets("\\ISO 2022 IR 87")), "");
}

TEST(TextValue, SameTextInTwoEncodingsIsUnequal) {
    WStringDataType latin;
    latin.SetValue(Sets("ISO_IR 100"), "abc");
    // The letters have the same bytes in both, but one segment is marked Latin-1 and the other
    // UTF-8, and the encoding is part of the comparison.
    EXPECT_NE(WStringDataType("abc"), latin);
    EXPECT_EQ(WStringDataType("abc"), WStringDataType("abc"));
    EXPECT_NE(WStringDataType(), WStringDataType());
}

TEST(TextValue, SetNullForgetsTheSegmentsToo) {
    WStringDataType value("Doe");
    value.SetNull();
    EXPECT_TRUE(value.IsNull());
    EXPECT_EQ(value.GetSegments().Count(), 0u);
    EXPECT_EQ(value.GetValue(Encoding::UTF8), "");
    std::string out = "x";
    EXPECT_FALSE(value.GetValue(out, Encoding::UTF8));
}

TEST(TextValue, CopiesAndConvertedCopiesKeepTheirOwnSegments) {
    const WStringDataType value("\xC3\xA9");
    WStringDataType copy = value;
    EXPECT_EQ(copy, value);
    const WStringDataType latin = value.ConvertedTo(Encoding::ISO_IR_100);
    // The two UTF-8 bytes C3 A9 become the single byte E9 in the segment, while ToString gives the
    // same text for both objects.
    EXPECT_EQ(SegmentsOf(latin), std::vector<EncodedString>{EncodedString("\xE9", Encoding::ISO_IR_100)});
    EXPECT_EQ(latin.ToString(), value.ToString());
}

TEST(TextList, SeparatorInsideAKanjiRunDoesNotCutTheValue) {
    // 0x5C is the second byte of a JIS X 0208 character here.
    MultiCodedWStringDataType<unsigned int> list;
    // The raw text has three backslash bytes, but the middle one belongs to the character 30 5C
    // inside the kanji run, so there are three values and not four.
    EXPECT_EQ(list.FromCharSetString(Sets("\\ISO 2022 IR 87"), "A\\\x1B$B0\\\x1B(B\\C", "\\"), 3u);
    EXPECT_EQ(list.GetValue(1).GetValue(Encoding::UTF8), "\xE7\xA7\xBB");
    EXPECT_EQ(list.ToEncodedString("\\", Encoding::UTF8), "A\\\xE7\xA7\xBB\\C");
    EXPECT_EQ(list.ToCharSetString(Sets("\\ISO 2022 IR 87"), "\\"), "A\\\x1B$B0\\\x1B(B\\C");
}

TEST(TextList, PlainTextReadsAsUtf8AndKeepsPositions) {
    MultiCodedWStringDataType<unsigned int> list;
    // The empty value in the middle counts as a position, so the last text stays third and both
    // separators are written again.
    EXPECT_EQ(list.FromString("a\\\\\xC3\xA9"), 3u);
    EXPECT_EQ(list.ToDisplayString("\\"), "a\\\\\xC3\xA9");
    EXPECT_EQ(list.ToCharSetString(Sets("ISO_IR 100"), "\\"), "a\\\\\xE9");
}
