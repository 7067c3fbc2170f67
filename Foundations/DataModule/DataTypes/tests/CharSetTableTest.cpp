/*
 * Pins how character set terms are read, written and shown, first through the CharSet table
 * functions and then through MultiCharSetDataType, which holds a list of such terms split at
 * backslashes. A term becomes an enumerator, and the enumerator leads to escape sequences,
 * encodings and display text. The list tests add the rules that depend on position, such as what
 * an empty first value means.
 */
#include <gtest/gtest.h>

#include "DataTypes/MultiCharSetDataType.h"

using namespace Orvane::DataModule;

TEST(CharSetTable, ReadsTermsIgnoringBlanksAndCase) {
    EXPECT_EQ(CharSet::FromCode(" iso_ir 100 "), CharSet::ISO_IR_100);
    EXPECT_EQ(CharSet::FromCode("\tISO 2022 IR 87\r\n"), CharSet::ISO_2022_IR_87);
    EXPECT_EQ(CharSet::FromCode(""), CharSet::DefaultRepertoire);
    EXPECT_EQ(CharSet::FromCode("??"), CharSet::Unknown);
    EXPECT_EQ(CharSet::FromCode("ISO_IR 999"), CharSet::Unknown);
    // An unlisted term is written back as it was read.
    EXPECT_EQ(CodedStringDataType<CharSet::Enum>("ISO_IR 999").ToString(), "ISO_IR 999");
    EXPECT_EQ(CodedStringDataType<CharSet::Enum>("iso_ir 192").ToString(), "ISO_IR 192");
}

TEST(CharSetTable, GivesEscapesEncodingsAndForms) {
    EXPECT_EQ(CharSet::GetG0EscapeSequence(CharSet::ISO_2022_IR_87), "\x1B$B");
    EXPECT_EQ(CharSet::GetG1EscapeSequence(CharSet::ISO_2022_IR_149), "\x1B$)C");
    EXPECT_EQ(CharSet::GetG1Encoding(CharSet::ISO_2022_IR_149), Encoding::EUC_KR);
    EXPECT_EQ(CharSet::GetG0Encoding(CharSet::ISO_IR_13), Encoding::JIS_X0201);
    EXPECT_EQ(CharSet::ToCodeExtensionForm(CharSet::ISO_IR_100), CharSet::ISO_2022_IR_100);
    EXPECT_EQ(CharSet::ToBaseForm(CharSet::ISO_2022_IR_13), CharSet::ISO_IR_13);
    EXPECT_TRUE(CharSet::IsMultiByte(CharSet::ISO_IR_192));
    // ISO_IR 192 is multi-byte yet stands outside the escape sequence scheme, so the two questions
    // need separate answers.
    EXPECT_FALSE(CharSet::UsesCodeExtensions(CharSet::ISO_IR_192));
    EXPECT_EQ(CharSet::ToDisplay(CharSet::ISO_IR_100, ""),
              "'ISO_IR 100' (Latin alphabet No. 1 - ISO 646 (G0), ISO 8859 Supplementary Set (G1))");
    // 40 has no row, so the text passed in fills the quotes.
    EXPECT_EQ(CharSet::ToDisplay(static_cast<CharSet::Enum>(40), "X"), "'X' (Unknown Character Set - N/a)");
}

TEST(CharSetList, MultiByteSetsFollowTheDefaultRepertoire) {
    // One value is given but two are written: the default repertoire is put first. ISO_IR 192,
    // also multi-byte, stays alone.
    const MultiCharSetDataType korean(CharSet::ISO_2022_IR_149);
    EXPECT_EQ(korean.ToString("\\"), "ISO 2022 IR 6\\ISO 2022 IR 149");
    EXPECT_EQ(MultiCharSetDataType(CharSet::ISO_IR_192).ToString("\\"), "ISO_IR 192");
}

TEST(CharSetList, LeadingEmptyValueIsTheIso2022DefaultRepertoire) {
    MultiCharSetDataType sets;
    // The text before the backslash is an empty value and still counts, hence 2.
    EXPECT_EQ(sets.FromString("\\ISO 2022 IR 87"), 2u);
    EXPECT_EQ(sets.GetValue(0).GetValue(), CharSet::ISO_2022_IR_6);
    EXPECT_EQ(sets.GetValue(0).GetCode(), "ISO 2022 IR 6");
    EXPECT_EQ(sets.GetValue(1).GetValue(), CharSet::ISO_2022_IR_87);

    EXPECT_EQ(sets.FromString(""), 1u);
    EXPECT_EQ(sets.GetValue(0).GetValue(), CharSet::DefaultRepertoire);
}

TEST(CharSetList, OnlyANonDefaultListIsSpecific) {
    MultiCharSetDataType sets;
    sets.FromString("");
    // The flag decides whether a list holding just the default repertoire counts: true leaves it
    // out, false lets it in.
    EXPECT_FALSE(sets.IsSpecific(true));
    EXPECT_TRUE(sets.IsSpecific(false));
    sets.FromString("ISO_IR 100");
    EXPECT_TRUE(sets.IsSpecific(true));
    EXPECT_FALSE(MultiCharSetDataType().IsSpecific(true));
}
