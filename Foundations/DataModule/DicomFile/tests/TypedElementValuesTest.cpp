// Single attributes between an own data set and typed values, and whether a text survives being
// written in a character set.
#include "DicomDirTestSupport.h"

#include "DicomFile/TypedElementValues.h"

#include <gtest/gtest.h>

namespace {

using namespace DicomDirTest;

const MultiCharSetDataType Default(CharSet::DefaultRepertoire);
const MultiCharSetDataType Latin1(CharSet::ISO_IR_100);
const MultiCharSetDataType Utf8(CharSet::ISO_IR_192);

// Reads the raw bytes, not through the readers under test, so a writer is checked on its own. An
// absent element and one without bytes both give an empty string; a test that must tell them apart
// looks at Find and Length.
std::string Stored(const DicomDataSet& dataSet, Id id) {
    const DicomDataSetElement* element = dataSet.Find(id);
    if (!element || !element->GetBytes())
        return std::string();
    // Without the pad of an odd length.
    return TrimRight(std::string(reinterpret_cast<const char*>(element->GetBytes()), element->Length), ' ');
}

TEST(DirectoryTypedValues, WritersReplaceSkipOrEmptyAsTheFlagSays) {
    DicomDataSet item;
    WriteText(Id::StudyID, true, Default, Text("FIRST"), item);
    WriteText(Id::StudyID, true, Default, Text("SECOND"), item);
    EXPECT_EQ(item.Count(), 1u) << "a second write leaves one element";
    EXPECT_EQ(Stored(item, Id::StudyID), "SECOND");

    WriteText(Id::StudyID, false, Default, WStringDataType(), item);
    EXPECT_EQ(Stored(item, Id::StudyID), "SECOND") << "a null value without the flag changes nothing";

    // A null UID reads as a UID of its own making: written with the flag it must stay empty.
    WriteUID(Id::StudyInstanceUID, true, Default, UIDDataType(), item);
    // Stored would give an empty string for a missing element too, so presence and length are
    // checked apart. The assertion stops the test before the next line could dereference null.
    ASSERT_NE(item.Find(Id::StudyInstanceUID), nullptr);
    EXPECT_EQ(item.Find(Id::StudyInstanceUID)->Length, 0u);
    NumberDataType<int> count;
    WriteInt(Id::NumberOfFrames, true, Default, count, item);
    EXPECT_EQ(item.Find(Id::NumberOfFrames)->Length, 0u);
}

TEST(DirectoryTypedValues, ReadersLeaveTheValueAloneForAnAbsentOrEmptyElement) {
    DicomDataSet item;
    // The flag makes a null number leave an element of length 0, the empty case; StudyDescription
    // is never written and is the absent case.
    WriteInt(Id::NumberOfFrames, true, Default, NumberDataType<int>(), item);
    NumberDataType<int> frames;
    ReadInt(Id::NumberOfFrames, Default, item, frames);
    EXPECT_TRUE(frames.IsNull()) << "an element of length 0 is no value";
    // Starts with a value, so that a reader clearing its target on an absent element would show.
    WStringDataType text(std::string("kept"));
    ReadText(Id::StudyDescription, Default, item, text);
    EXPECT_EQ(text.GetValue(Encoding::UTF8), "kept");

    WriteInt(Id::NumberOfFrames, true, Default, NumberDataType<int>(7), item);
    ReadInt(Id::NumberOfFrames, Default, item, frames);
    EXPECT_EQ(frames.GetValue(), 7);
}

TEST(DirectoryTypedValues, DateAndTimeComeTogetherAndNoTimeWithoutADate) {
    DicomDataSet item;
    DateTimeDataType when;
    ASSERT_TRUE(when.FromString("20230405112233"));
    // The full date and time is passed for either element, and the id decides the part stored:
    // 112233 here, 20230405 for StudyDate. The time has to go in first, or the read below would
    // find a date as well.
    WriteDateTime(Id::StudyTime, true, Default, when, item);
    DateTimeDataType read;
    ReadDateAndTime(Id::StudyDate, Id::StudyTime, Default, item, read);
    EXPECT_TRUE(read.IsNull()) << "the time alone is not read";

    WriteDateTime(Id::StudyDate, true, Default, when, item);
    EXPECT_EQ(Stored(item, Id::StudyDate), "20230405");
    EXPECT_EQ(Stored(item, Id::StudyTime), "112233");
    ReadDateAndTime(Id::StudyDate, Id::StudyTime, Default, item, read);
    EXPECT_EQ(read.ToString(DateTimeKind::DateTime), "20230405112233");
}

TEST(DirectoryTypedValues, NamesAndTextsRoundTripInTheirCharacterSet) {
    DicomDataSet item;
    const PersonNameDataType name = Name("M\xC3\xBCller^J\xC3\xB6rg", Utf8);
    WritePersonName(Id::PatientsName, true, Latin1, name, item);
    // The two UTF-8 bytes C3 BC have become the single Latin-1 byte FC, so the text was converted
    // and not copied. The name is 11 bytes long, an odd length, so Stored also has a pad to trim.
    EXPECT_EQ(Stored(item, Id::PatientsName), "M\xFCller^J\xF6rg");
    PersonNameDataType read;
    ReadPersonName(Id::PatientsName, Latin1, item, read);
    EXPECT_EQ(read.ToDisplayString(), "M\xC3\xBCller J\xC3\xB6rg");

    MultiCharSetDataType sets;
    // Utf8 is the value stored here, while Default is still the set the element is written in.
    WriteCharacterSets(Id::SpecificCharacterSet, true, Default, Utf8, item);
    ReadCharacterSets(Id::SpecificCharacterSet, Default, item, sets);
    EXPECT_EQ(sets.ValueAt(0), CharSet::ISO_IR_192);
}

// One row serves the single name, the text and the name list alike. The text is UTF-8 whatever the
// set, which is only the one asked about.
struct Representable {
    const char* text;
    CharSet::Enum set;
    bool expected;
};

// A text with one character the set lacks must not pass because another part of it encodes.
const Representable kRepresentable[] = {
    {"", CharSet::DefaultRepertoire, true},
    {"Doe^Jane", CharSet::DefaultRepertoire, true},
    {"M\xC3\xBCller^Hans", CharSet::DefaultRepertoire, false},
    {"Hans^M\xC3\xBCller", CharSet::DefaultRepertoire, false},
    {"M\xC3\xBCller^Hans", CharSet::ISO_IR_100, true},
    {"\xE5\xB1\xB1\xE7\x94\xB0^Hans", CharSet::ISO_IR_100, false},
    {"\xE5\xB1\xB1\xE7\x94\xB0^Hans", CharSet::ISO_IR_192, true},
};

TEST(DirectoryTypedValues, TellsWhetherATextSurvivesItsCharacterSet) {
    for (const Representable& row : kRepresentable) {
        const MultiCharSetDataType sets(row.set);
        EXPECT_EQ(IsPersonNameRepresentable(Name(row.text, Utf8), sets), row.expected) << row.text;
        EXPECT_EQ(IsTextRepresentable(Text(row.text), sets), row.expected) << row.text;
        CodecValue::PersonNameList names;
        // This name fits each set in the table, so the answer hangs on the second one: a check
        // ending at the first name would wrongly pass "Müller^Hans" in the default repertoire.
        names[0] = Name("Doe^Jane", Utf8);
        names[1] = Name(row.text, Utf8);
        EXPECT_EQ(ArePersonNamesRepresentable(sets, names), row.expected) << row.text;
    }
    // With no name that could fail, the answer is true.
    CodecValue::PersonNameList none;
    EXPECT_TRUE(ArePersonNamesRepresentable(Default, none));
}

TEST(DirectoryTypedValues, NameWalkClearsTheNameAndEnds) {
    CodecValue::PersonNameList names;
    names[0] = Name("A^B", Utf8);
    // Index 1 gets no name, and the walk must go from 0 to 2 without yielding an empty one.
    names[2] = Name("C^D", Utf8);
    PersonNameDataType name = Name("Left^Over", Utf8);
    std::vector<std::string> walked;
    // Both calls answer whether they put a name into the variable, so the body runs twice here;
    // the third answer is false and leaves the variable null instead of holding "C^D".
    for (bool more = FirstPersonName(names, name); more; more = NextPersonName(names, name))
        walked.push_back(name.ToDisplayString());
    EXPECT_EQ(walked, (std::vector<std::string>{"A B", "C D"}));
    EXPECT_TRUE(name.IsNull());
}

} // namespace
