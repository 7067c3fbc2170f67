/*
 * Checks the two code tables, value representation and value multiplicity, through their free
 * functions. Both turn text into codes and back, answer for codes outside the table with a
 * fallback row instead of failing, and offer a visit that ends at the first false.
 */
#include "Dictionary/ValueMultiplicity.h"
#include "Dictionary/ValueRepresentation.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Orvane::DataModule::DataAdapterModule::DicomCodecModule;
namespace VR = ValueRepresentation;
namespace VM = ValueMultiplicity;

TEST(ValueRepresentationTable, FindsACodeFromItsTextTrimmedAndUpperCased) {
    struct Case {
        const char* text;
        std::int32_t code;
    };
    // Blanks, tabs and line ends are trimmed at both ends but not inside, so "ae " is found and "A
    // E" is not. Text without a match gives 0.
    const Case cases[] = {{"AE", VR::AE}, {"ae ", VR::AE}, {" AE", VR::AE}, {"\tsq\r\n", VR::SQ},
                          {"UC", 0},      {"", 0},         {"A E", 0},       {"??", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(VR::FromString(c.text), c.code) << "'" << c.text << "'";
}

TEST(ValueRepresentationTable, ReadsCodesOutsideTheTableAsTheUnknownRow) {
    for (std::int32_t code : {31, -1, 1000}) {
        EXPECT_STREQ(VR::ToString(code), "??");
        EXPECT_STREQ(VR::ToName(code), "Unknown");
        EXPECT_FALSE(VR::IsKnown(code));
        EXPECT_EQ(VR::UnitSize(code), 1);
    }
    // Code 0 is a row of the table, yet it is the one that stands for no match, so it does not
    // count as known.
    EXPECT_FALSE(VR::IsKnown(0));
    EXPECT_TRUE(VR::IsKnown(VR::SW));
}

TEST(ValueRepresentationTable, PropertiesThatTheElementRulesRestOn) {
    EXPECT_EQ(VR::PadCharacter(VR::UI), '\0');
    EXPECT_EQ(VR::PadCharacter(VR::CS), ' ');
    EXPECT_EQ(VR::PadCharacter(VR::OB), '\0');
    EXPECT_EQ(VR::PadCharacter(VR::US), '#') << "a VR that is not padded stores '#'";
    EXPECT_FALSE(VR::IsPadded(VR::DA));
    EXPECT_TRUE(VR::IsString(VR::PN));
    EXPECT_FALSE(VR::IsString(VR::OB));
    EXPECT_TRUE(VR::IsNumeric(VR::DS));
    EXPECT_FALSE(VR::IsNumeric(VR::AT));
    EXPECT_EQ(VR::UnitSize(VR::FD), 8);
    EXPECT_EQ(VR::UnitSize(VR::AT), 2);
    EXPECT_EQ(VR::MaxLength(VR::UT), VR::NoMaximumLength);
    EXPECT_STREQ(VR::ToDescription(VR::OX), "OB o OW");
    for (std::int32_t code : {VR::OB, VR::OF, VR::OW, VR::SQ, VR::UN, VR::UT})
        EXPECT_TRUE(VR::HasLongLength(code)) << VR::ToString(code);
    EXPECT_FALSE(VR::HasLongLength(VR::US));

    std::vector<std::int32_t> visited;
    EXPECT_FALSE(VR::ForEach([&](std::int32_t code) {
        visited.push_back(code);
        // Codes 0 and 1 return true and 2 returns false; 2 is still in the list because it is
        // stored before the test.
        return code < 2;
    }));
    EXPECT_EQ(visited, (std::vector<std::int32_t>{0, 1, 2})) << "the visit stops at the first false";
}

TEST(ValueMultiplicityTable, EveryCodeButOneIsMultiValued) {
    EXPECT_FALSE(VM::IsMultiValued(VM::_1));
    EXPECT_TRUE(VM::IsMultiValued(VM::_1_2));
    EXPECT_TRUE(VM::IsMultiValued(VM::_16));
    EXPECT_FALSE(VM::IsMultiValued(18)) << "outside the table reads as \"1\"";
    EXPECT_STREQ(VM::ToName(VM::_2_2n), "_2_2n");
    EXPECT_EQ(VM::FromString(" 1-N "), VM::_1_n);
    EXPECT_EQ(VM::FromString("3-3n"), VM::_3_3n);
    // Text without a match falls back to a single value here, whereas a representation without a
    // match gives the unknown row.
    EXPECT_EQ(VM::FromString("7"), VM::_1);
    int count = 0;
    // The count is positive from the first call on, so the visitor never stops the visit and the
    // total covers the table.
    EXPECT_TRUE(VM::ForEach([&](std::int32_t) { return ++count > 0; }));
    EXPECT_EQ(count, VM::Count);
}
