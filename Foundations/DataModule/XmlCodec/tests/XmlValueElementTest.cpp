/*
 * Checks the building blocks beneath the row codecs: single elements for plain values, dates,
 * person names and teeth. Elements are written under the parent of a Scratch and compared as text
 * or by attribute, or loaded from handwritten XML and read into a value. Most values to be read
 * into are filled beforehand, which shows that a read replaces old content.
 */
#include <gtest/gtest.h>

#include "XmlCodec/XmlElementId.h"
#include "XmlCodec/XmlKey.h"
#include "XmlCodec/XmlValueElements.h"
#include "XmlCodecTesting.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {
namespace {

using namespace Testing;

// Hands back just the text and drops the result of GetAttribute, which keeps the comparisons below
// to one line.
std::string Attribute(const IXmlElement& element, const std::string& name) {
    std::string value;
    element.GetAttribute(name, value);
    return value;
}

TEST(XmlValueElements, ControlCharactersOfValuesBecomeQuestionMarks) {
    // Tab, line feed, carriage return and 0x7f stay; the other control characters here become the
    // replacement. The literal is split because a hex escape swallows following hex digits:
    // "\x01b" would be one character. The length 12 counts every character, the last being 0x7f.
    EXPECT_EQ(ReplaceControlCharacters(std::string("a\x01" "b\x1f" "c\td\ne\rf\x7f", 12), '?'),
              "a?b?c\td\ne\rf\x7f");
    // The length is needed because a string built from the literal alone would end at the zero
    // character.
    EXPECT_EQ(ReplaceControlCharacters(std::string("nul\0end", 7), '?'), "nul?end");
    // The bytes of non-ASCII letters lie above the control range and must not be replaced one by
    // one.
    EXPECT_EQ(ReplaceControlCharacters("Zoë Ångström", '?'), "Zoë Ångström");

    Scratch scratch;
    ASSERT_TRUE(WriteXmlValueElement(XmlElementId::String, XmlKey::PatientId, "a\x01" "b", scratch.Parent(),
                                     "tab\tand\x02"));
    ASSERT_TRUE(WriteXmlValueElement(XmlElementId::Number, XmlKey::SeriesNumber, "7", scratch.Parent()));
    IXmlElement& first = scratch.Row();
    EXPECT_EQ(first.GetName(), "string");
    EXPECT_EQ(Attribute(first, "key"), "id");
    EXPECT_EQ(Attribute(first, "value"), "a?b");
    // The meaning goes as given.
    EXPECT_EQ(Attribute(first, "meaning"), "tab\tand\x02");
    // Iterating from the first child gives its next sibling, the number element. It was written
    // without a meaning and so has no such attribute at all.
    EXPECT_EQ(scratch.Parent().IterateChildren(&first)->ToString(), "<number key=\"number\" value=\"7\" />");
}

TEST(XmlValueElements, DatesCarryNoFractionAndTheKindDecidesTheParts) {
    DateTimeDataType value(date_time(2014, 5, 6, 7, 8, 9));
    date_time withFraction = value.GetValue();
    // Half a second is added so that the texts below show it being dropped: the seconds stay "09".
    withFraction.SetFraction(500000);
    value.SetValue(withFraction);
    Scratch scratch;
    WriteXmlDateTimeElement(XmlElementId::DateTime, XmlKey::StudyDate, value, scratch.Parent());
    WriteXmlDateTimeElement(XmlElementId::Date, XmlKey::PatientBirthDate, value, scratch.Parent());
    // The element kind picks the parts and the key is independent of it, so a time element can
    // carry the key "date".
    WriteXmlDateTimeElement(XmlElementId::Time, XmlKey::StudyDate, value, scratch.Parent(), "at");
    // Any other kind is a datetime.
    WriteXmlDateTimeElement(XmlElementId::Boolean, XmlKey::StudyDate, value, scratch.Parent());
    EXPECT_EQ(scratch.Parent().ToString(),
              "<root>"
              "<datetime key=\"date\" year=\"2014\" month=\"05\" day=\"06\" hour=\"07\" minute=\"08\" second=\"09\" />"
              "<date key=\"birthdate\" year=\"2014\" month=\"05\" day=\"06\" />"
              "<time key=\"date\" hour=\"07\" minute=\"08\" second=\"09\" meaning=\"at\" />"
              "<datetime key=\"date\" year=\"2014\" month=\"05\" day=\"06\" hour=\"07\" minute=\"08\" second=\"09\" />"
              "</root>");
}

TEST(XmlValueElements, DatesReadBackAsFarAsTheyAreWhole) {
    struct Case {
        const char* xml;
        bool null;
        // Looked at only when the value is expected not to be null.
        const char* text;
    };
    // The element name decides which parts count, in any case. A date ignores its hour and reads
    // as midnight. A time gets the day 1900-01-01. A datetime without its second falls back to the
    // date, while a date without its month is null. A string element gives null even with all date
    // parts present, and so does month 13.
    const Case cases[] = {
        {"<date year=\"2014\" month=\"05\" day=\"06\" hour=\"07\"/>", false, "20140506000000"},
        {"<datetime year=\"2014\" month=\"05\" day=\"06\" hour=\"07\" minute=\"08\" second=\"09\"/>", false,
         "20140506070809"},
        // Without the second the text is 13 characters: the date alone.
        {"<datetime year=\"2014\" month=\"05\" day=\"06\" hour=\"07\" minute=\"08\"/>", false, "20140506000000"},
        {"<date year=\"2014\" day=\"06\"/>", true, ""},
        {"<DateTime year=\"2014\" month=\"05\" day=\"06\" hour=\"07\" minute=\"08\" second=\"09\"/>", false,
         "20140506070809"},
        {"<time hour=\"07\" minute=\"08\" second=\"09\"/>", false, "19000101070809"},
        {"<string year=\"2014\" month=\"05\" day=\"06\"/>", true, ""},
        {"<date year=\"2014\" month=\"13\" day=\"06\"/>", true, ""},
    };
    for (const Case& c : cases) {
        Scratch scratch;
        // Starts as a real date, so a null result proves that the read cleared it.
        DateTimeDataType value(date_time(2000, 1, 1));
        // True is expected even where the value ends up null, so the return value does not tell
        // whether a date was found.
        EXPECT_TRUE(ReadXmlDateTimeElement(scratch.Load(c.xml), value));
        EXPECT_EQ(value.IsNull(), c.null) << c.xml;
        if (!c.null) {
            EXPECT_EQ(value.ToString(DateTimeKind::DateTime), c.text) << c.xml;
        }
    }
}

TEST(XmlValueElements, NamesAreWrittenFromOneRepresentation) {
    PersonNameDataType name;
    name.GetRepresentation(PersonNameDataType::Alphabetic)[PersonNameComponent::FamilyName].SetValue("Yamada");
    name.GetRepresentation(PersonNameDataType::Alphabetic)[PersonNameComponent::GivenName].SetValue("Taro");
    name.GetRepresentation(PersonNameDataType::Alphabetic)[PersonNameComponent::NameSuffix].SetValue("Jr");
    Scratch scratch;
    // The element is called name although the id passed is Unknown.
    WriteXmlPersonNameElement(XmlElementId::Unknown, XmlKey::PatientName, name, scratch.Parent());
    // Once the ideographic representation has content it is used alone: family becomes empty
    // although the alphabetic one still holds "Yamada". Parts are never mixed from two
    // representations.
    name.GetRepresentation(PersonNameDataType::Ideographic)[PersonNameComponent::GivenName].SetValue("太郎");
    WriteXmlPersonNameElement(XmlElementId::Unknown, XmlKey::StudyPhysician, name, scratch.Parent(), "who");
    // At this level an empty name still gives an element with empty attributes. Leaving out null
    // names is up to the row codec.
    WriteXmlPersonNameElement(XmlElementId::Unknown, XmlKey::PatientName, PersonNameDataType(), scratch.Parent());
    EXPECT_EQ(scratch.Parent().ToString(),
              "<root>"
              "<name key=\"name\" family=\"Yamada\" given=\"Taro\" middle=\"\" prefix=\"\" suffix=\"Jr\" />"
              "<name key=\"physician\" family=\"\" given=\"太郎\" middle=\"\" prefix=\"\" suffix=\"\" meaning=\"who\" />"
              "<name key=\"name\" family=\"\" given=\"\" middle=\"\" prefix=\"\" suffix=\"\" />"
              "</root>");
}

TEST(XmlValueElements, ANameReadBackFillsAllThreeRepresentations) {
    Scratch scratch;
    PersonNameDataType name;
    // Set in the phonetic representation, which the XML does not mention, to show that old parts
    // are cleared there too.
    name.GetRepresentation(PersonNameDataType::Phonetic)[PersonNameComponent::MiddleName].SetValue("stale");
    ReadXmlPersonNameElement(scratch.Load("<name key=\"name\" family=\"Doe\" given=\"\" prefix=\"Dr\"/>"), name);
    for (int kind : {PersonNameDataType::Alphabetic, PersonNameDataType::Ideographic, PersonNameDataType::Phonetic}) {
        const auto& representation = name.GetRepresentation(kind);
        EXPECT_EQ(representation.GetValue(PersonNameComponent::FamilyName).ToDisplayString(), "Doe");
        EXPECT_EQ(representation.GetValue(PersonNameComponent::NamePrefix).ToDisplayString(), "Dr");
        // given is present but empty and middle is missing; both read as null, not as an empty
        // text.
        EXPECT_TRUE(representation.GetValue(PersonNameComponent::GivenName).IsNull());
        EXPECT_TRUE(representation.GetValue(PersonNameComponent::MiddleName).IsNull());
    }
}

TEST(XmlValueElements, TeethAreWrittenFromTheToothTableAndReadBack) {
    TeethDataType teeth;
    teeth[0].SetValue(ToothNumber::T_18);
    teeth[1].m_CodeValue.SetValue("T-99999");
    teeth[2].SetValue(ToothNumber::T_85);
    Scratch scratch;
    ASSERT_TRUE(WriteXmlTeethElement(XmlElementId::Teeth, XmlKey::Unknown, teeth, scratch.Parent()));
    // An empty list is still written, as an empty teeth element.
    ASSERT_TRUE(WriteXmlTeethElement(XmlElementId::Teeth, XmlKey::Unknown, TeethDataType(), scratch.Parent()));
    EXPECT_EQ(scratch.Parent().ToString(),
              "<root><teeth>"
              "<tooth key=\"T-54210\" iso=\"18\" us=\"1\" meaning=\"Maxillary right third molar tooth\" />"
              "<tooth key=\"??\" iso=\"\" us=\"\" meaning=\"Unknown\" />"
              "<tooth key=\"T-54750\" iso=\"85\" us=\"T\" meaning=\"Deciduous mandibular right second molar tooth\" />"
              "</teeth><teeth /></root>");

    TeethDataType read;
    // An old entry far behind the new ones; it must be gone after the read, or Count would not be
    // 2.
    read[9].SetValue(ToothNumber::T_11);
    ReadXmlTeethElement(scratch.Row(), read);
    ASSERT_EQ(read.Count(), 2u);
    EXPECT_EQ(read.GetValue(0).GetEnum(), ToothNumber::T_18);
    // The unknown tooth is skipped on reading and leaves no gap, so T_85 moves from index 2 to
    // index 1.
    EXPECT_EQ(read.GetValue(1).GetEnum(), ToothNumber::T_85);
}

} // namespace
} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
