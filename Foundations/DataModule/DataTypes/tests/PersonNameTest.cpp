/*
 * Decodes person names from bytes in given character sets into up to three representations with
 * their components, and encodes them back. The first two tests run over a shared table of examples
 * holding each name as raw bytes and as UTF-8, once in a round trip and once starting from UTF-8.
 * The remaining ones use short names to fix how empty, repeated and surplus parts are treated.
 */
#include <gtest/gtest.h>

#include "AnnexExamples.h"
#include "DataTypes/PersonNameDataType.h"

using namespace Orvane::DataModule;

namespace {

MultiCharSetDataType Sets(const std::string& text) {
    MultiCharSetDataType sets;
    sets.FromString(text);
    return sets;
}

// Carets join the components and equals signs the representations, as in the texts that are read.
std::string Utf8Of(const PersonNameDataType& name) {
    return name.ToString("^", "=", Encoding::UTF8);
}

} // namespace

TEST(PersonName, StandardExamplesDecodeAndEncodeBackToTheirBytes) {
    for (const auto& example : AnnexExamples::Examples) {
        PersonNameDataType name;
        name.FromCharSetString(Sets(example.charSets), example.raw);
        EXPECT_EQ(Utf8Of(name), example.utf8) << example.name;
        EXPECT_EQ(name.ToCharSetString(Sets(example.charSets)), example.raw) << example.name;
    }
}

TEST(PersonName, NamesSetFromUtf8EncodeLikeTheStandardExamples) {
    for (const auto& example : AnnexExamples::Examples) {
        PersonNameDataType name;
        // Starting from UTF-8, the name has not seen the expected bytes, so the encoder must work
        // them out from the character sets alone.
        name.FromCharSetString(Sets("ISO_IR 192"), example.utf8);
        EXPECT_EQ(name.ToCharSetString(Sets(example.charSets)), example.raw) << example.name;
    }
}

TEST(PersonName, ReadsComponentsAndDropsTrailingEmptyOnes) {
    PersonNameDataType name;
    name.FromCharSetString(Sets(""), "Doe^John^^^  ");
    EXPECT_EQ(name.GetRepresentation(PersonNameDataType::Alphabetic)
                  .GetValue(PersonNameComponent::FamilyName)
                  .ToString(),
              "Doe");
    // An index outside the three representations yields the alphabetic one.
    EXPECT_EQ(name.GetRepresentation(7).GetValue(PersonNameComponent::GivenName).ToString(), "John");
    EXPECT_EQ(name.ToString(), "Doe^John");
}

TEST(PersonName, KeepsEveryRepresentationEvenWhenTheyRepeat) {
    PersonNameDataType name;
    name.FromCharSetString(Sets(""), "Doe=Doe=Doe");
    EXPECT_EQ(name.ToString(), "Doe=Doe=Doe");
    // The empty middle part must stay, or the third representation would move up to the second
    // place.
    name.FromCharSetString(Sets(""), "Doe==Doe");
    EXPECT_EQ(name.ToString(), "Doe==Doe");
}

TEST(PersonName, PhoneticAloneKeepsItsPosition) {
    PersonNameDataType name;
    name.FromCharSetString(Sets(""), "==Doe");
    EXPECT_TRUE(name.GetRepresentation(PersonNameDataType::Alphabetic).IsNull());
    EXPECT_EQ(name.ToString(), "==Doe");
}

TEST(PersonName, MoreThanThreeRepresentationsFillOnlyTheAlphabeticOne) {
    PersonNameDataType name;
    name.FromCharSetString(Sets(""), "A=B=C=D");
    // With four parts the text is not split into the usual three: A is kept and the rest is
    // dropped.
    EXPECT_EQ(name.ToString(), "A");
}

TEST(PersonName, DisplayFormJoinsWithBlanks) {
    PersonNameDataType name;
    name.FromCharSetString(Sets(""), "Doe^John");
    EXPECT_EQ(name.ToDisplayString(), "Doe John");
    // The example is picked by its position, so reordering the shared table breaks this check.
    // Blanks replace both kinds of separator in the display form.
    name.FromCharSetString(Sets("\\ISO 2022 IR 149"), AnnexExamples::Examples[2].raw);
    EXPECT_EQ(name.ToDisplayString(), "Hong Gildong \xE6\xB4\xAA \xE5\x90\x89\xE6\xB4\x9E \xED\x99\x8D "
                                      "\xEA\xB8\xB8\xEB\x8F\x99");
}

TEST(PersonName, NullAndCopies) {
    PersonNameDataType name;
    EXPECT_TRUE(name.IsNull());
    name.FromCharSetString(Sets(""), "Doe^John");
    name.SetPresent(true);
    PersonNameDataType copy;
    copy = name;
    EXPECT_EQ(copy.ToString(), "Doe^John");
    EXPECT_TRUE(copy.IsPresent());
    name.SetNull();
    EXPECT_TRUE(name.IsNull());
    // SetNull removes the content but not the present flag, and the copy made earlier keeps its
    // text.
    EXPECT_TRUE(name.IsPresent());
    EXPECT_EQ(copy.ToString(), "Doe^John");
}
