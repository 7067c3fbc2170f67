/*
 * Pins down the states of single attribute values: absent, present without a value, and set. Null
 * and modified are separate flags, and what nulling does to the second depends on whether a value
 * was there before. The tests then follow values through their text forms, including codes that
 * are not in a table, and through defaults that are made late. The last test limits the size of
 * the objects.
 */
#include <gtest/gtest.h>

#include "DataTypes/BooleanDataType.h"
#include "DataTypes/CodedNumberDataType.h"
#include "DataTypes/CodedStringDataType.h"
#include "DataTypes/LossyCompressionMethod.h"
#include "DataTypes/NumberDataType.h"
#include "DataTypes/PlanarConfiguration.h"
#include "DataTypes/StringDataType.h"

using namespace Orvane::DataModule;

TEST(TypedValue, DefaultNumberIsAbsentAndWritesItsDefault) {
    NumberDataType<int> value;
    EXPECT_TRUE(value.IsNull());
    EXPECT_FALSE(value.IsModified());
    EXPECT_EQ(value.GetValue(), 0);
    EXPECT_EQ(value.ToString(), "0");
}

TEST(TypedValue, PresentWithoutValueStaysPresentWhenNulledAgain) {
    NumberDataType<int> value;
    value.SetModified(true);
    // The value was already null, so this call must leave the modified flag alone; null together
    // with modified means present without a value.
    value.SetNull();
    EXPECT_TRUE(value.IsNull());
    EXPECT_TRUE(value.IsModified());
}

TEST(TypedValue, NullingAValueBringsBackTheDefaultAndMakesItAbsent) {
    NumberDataType<int> value;
    value.SetValue(5);
    EXPECT_FALSE(value.IsModified());
    value.SetModified(true);
    // Here there is a value to drop, so the same call also clears the modified flag, unlike on a
    // value that was already null.
    value.SetNull();
    EXPECT_TRUE(value.IsNull());
    EXPECT_FALSE(value.IsModified());
    EXPECT_EQ(value.GetValue(), 0);
}

TEST(TypedValue, NullValuesAreNeverEqual) {
    NumberDataType<int> first;
    NumberDataType<int> second;
    EXPECT_FALSE(first == second);
    EXPECT_TRUE(first != second);
    EXPECT_FALSE(first == 0); // not even to its default
    EXPECT_TRUE(0 != first);
    first.SetValue(3);
    second.SetValue(3);
    EXPECT_TRUE(first == second);
    EXPECT_TRUE(3 == first);
}

TEST(TypedValue, AssignmentCopiesTheStateWithItsFlags) {
    NumberDataType<int> source;
    source.SetModified(true);
    NumberDataType<int> target(42);
    // The source is null but modified. The target takes over both flags and loses its 42, so it
    // reads as the default 0.
    target = source;
    EXPECT_TRUE(target.IsNull());
    EXPECT_TRUE(target.IsModified());
    EXPECT_EQ(target.GetValue(), 0);
}

TEST(TypedValue, NumberTexts) {
    // Doubles have one digit before the point, eight after it and a signed exponent of three
    // digits: 1234.56789 is 1.23456789 times ten to the third.
    EXPECT_EQ(NumberDataType<double>(1234.56789).ToString(), "1.23456789E+003");
    EXPECT_EQ(NumberDataType<double>(-0.0012).ToString(), "-1.20000000E-003");
    EXPECT_EQ(NumberDataType<double>(0.0).ToString(), "0.00000000E+000");
    // The longest form just fits: sign, digit, point, eight decimals, E, exponent sign and three
    // digits make 16 characters.
    EXPECT_LE(NumberDataType<double>(-1.5e-300).ToString().size(), 16u); // a DICOM DS
    // An unsigned char has to be written as a number; streamed as it is, it would come out as a
    // single character.
    EXPECT_EQ(NumberDataType<unsigned char>(200).ToString(), "200");
    EXPECT_EQ(NumberDataType<int>(-7).ToString(), "-7");
    EXPECT_EQ(NumberDataType<unsigned int>(4294967295u).ToDisplayString(), "4294967295");
}

TEST(TypedValue, TextValues) {
    StringDataType text(std::string("ab"));
    EXPECT_EQ(text.ToString(), "ab");
    EXPECT_EQ(text.ToDisplayString(), "'ab'");
    EXPECT_EQ(text.Length(), 2u);
    text.SetNull();
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_EQ(text.GetValue(), "");
}

TEST(TypedValue, CodedStringKeepsAnUnknownCodeForTheRoundTrip) {
    CodedStringDataType<LossyCompressionMethod::Enum> method;
    method.SetModified(true);
    method.FromString("ISO_99999");
    // The code has no enum value, so it reads as Unknown, yet the attribute is not null because
    // its text is kept for writing back.
    EXPECT_EQ(method.GetValue(), LossyCompressionMethod::Unknown);
    EXPECT_FALSE(method.IsNull());
    EXPECT_TRUE(method.IsModified()); // reading leaves the flag alone
    EXPECT_EQ(method.ToString(), "ISO_99999");

    method.SetValue(LossyCompressionMethod::ISO_14495_1); // a set value writes the table's code
    EXPECT_EQ(method.ToString(), "ISO_14495_1");

    CodedStringDataType<LossyCompressionMethod::Enum> empty(std::string(""));
    EXPECT_FALSE(empty.IsNull());
}

TEST(TypedValue, NullingACodedStringForgetsTheKeptText) {
    CodedStringDataType<LossyCompressionMethod::Enum> method(std::string("X"));
    method.SetNull();
    EXPECT_EQ(method.ToString(), "");
    // Also when it was already null.
    CodedStringDataType<LossyCompressionMethod::Enum> again(std::string("Y"));
    again.SetNull();
    again.SetModified(true);
    // The first SetNull made the value null and the flag was set afterwards, so this second call
    // meets a null value. It must keep the flag and still have no text left.
    again.SetNull();
    EXPECT_EQ(again.GetCode(), "");
    EXPECT_TRUE(again.IsModified());
}

TEST(TypedValue, CodedNumberWritesAnUnknownNumberBack) {
    CodedNumberDataType<PlanarConfiguration::Enum> planar;
    EXPECT_EQ(planar.GetValue(), PlanarConfiguration::Unknown);
    EXPECT_TRUE(planar.IsNull());
    planar.FromNumber(5);
    EXPECT_EQ(planar.GetValue(), PlanarConfiguration::Unknown);
    EXPECT_EQ(planar.ToString(), "5");
    EXPECT_EQ(planar.ToDisplayString(), "'5' (Unknown)");
    planar.SetNull();
    // Nulling also forgets the kept 5, so the text goes back to that of the default.
    EXPECT_EQ(planar.ToString(), "-1");
    CodedNumberDataType<PlanarConfiguration::Enum> fromNumber(1);
    EXPECT_EQ(fromNumber.GetValue(), PlanarConfiguration::ColorByPlane);
    EXPECT_EQ(fromNumber.ToDisplayString(), "'1' (Color by Plane (non-interlaced))");
}

TEST(TypedValue, BooleansKeepTheirPairOfWords) {
    BooleanDataType no(std::string("no"));
    EXPECT_EQ(no.GetRepresentation(), BooleanRepresentation::YesNo);
    EXPECT_FALSE(no.GetValue());
    EXPECT_FALSE(no.IsNull());
    EXPECT_EQ(no.ToString(), "NO");
    EXPECT_EQ(no.ToDisplayString(), "'NO' (False)");

    BooleanDataType flag(BooleanRepresentation::TrueFalse);
    flag.FromString("yes");
    // Only the words of the chosen pair are read as true, so "yes" means nothing to a TrueFalse
    // value. Case does not matter, as the next word shows.
    EXPECT_FALSE(flag.GetValue());
    flag.FromString("tRuE");
    EXPECT_TRUE(flag.GetValue());
    EXPECT_EQ(BooleanDataType(true, BooleanRepresentation::ZeroOne).ToString(), "01");
    EXPECT_EQ(BooleanDataType(false, 7).ToString(), "FALSE");

    CodedStringDataType<bool> plain;
    plain.FromString("YES");
    // Without a pair of words this type does not recognise "YES", and it stays null with no text.
    EXPECT_TRUE(plain.IsNull());
    EXPECT_EQ(plain.ToString(), "");
}

namespace {
// A text value whose default is costly to make, like a newly generated UID.
class CountedDefault : public StringDataType {
public:
    static inline int made = 0;
    // A virtual call made while the base class is being constructed would not reach the
    // MakeDefault below, so the constructor only notes that the default is still to be made.
    CountedDefault() { DeferDefault(); }

protected:
    std::string MakeDefault() const override { return "made-" + std::to_string(++made); }
};
} // namespace

TEST(TypedValue, ACostlyDefaultIsMadeOnlyWhenRead) {
    // The counter is shared by all objects of the class, and the texts expected below depend on it
    // starting at 0.
    CountedDefault::made = 0;
    {
        std::vector<CountedDefault> rows(1000);
        EXPECT_EQ(CountedDefault::made, 0);
        EXPECT_TRUE(rows[0].IsNull());
        EXPECT_EQ(rows[0].GetValue(), "made-1");
        // The second read of the same object must reuse "made-1"; a new call would have given
        // "made-2", which goes to rows[1] instead.
        EXPECT_EQ(rows[0].GetDefault(), "made-1");
        EXPECT_EQ(rows[1].ToString(), "made-2");
        EXPECT_EQ(CountedDefault::made, 2);
    }
    CountedDefault original;
    CountedDefault copy(original); // a copy carries the same default
    // This holds only if the two objects do not each call MakeDefault, because every call gives a
    // different number.
    EXPECT_EQ(copy.GetValue(), original.GetValue());

    CountedDefault set;
    set.SetValue("1.2.3");
    EXPECT_EQ(set.GetValue(), "1.2.3");
    set.SetNull(); // nulling brings back the (now made) default
    // Searching backwards from position 0 can match only at the start, so this is a test for the
    // prefix.
    EXPECT_EQ(set.GetValue().rfind("made-", 0), 0u);
}

TEST(TypedValue, ValuesStaySmall) {
    // Dozens per row, hundreds of rows per volume.
    EXPECT_LE(sizeof(NumberDataType<int>), 24u);
    EXPECT_LE(sizeof(NumberDataType<double>), 32u);
    EXPECT_LE(sizeof(CodedNumberDataType<PlanarConfiguration::Enum>), 24u);
    EXPECT_LE(sizeof(StringDataType), 80u);
    EXPECT_LE(sizeof(CodedStringDataType<LossyCompressionMethod::Enum>), 56u);
}
