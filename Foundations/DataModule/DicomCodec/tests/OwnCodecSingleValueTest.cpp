/*
 * Drives the codec of single data elements in both directions: a test builds a TestElement from an
 * attribute, a VR, a multiplicity and, where needed, stored bytes and a character set. It then
 * encodes a typed value and compares the raw bytes, or decodes the bytes and compares the typed
 * value. Two tables carry the per-VR rules, and the remaining tests take the cases that need
 * several steps or another attribute. The last test runs codecs that have no element behind them.
 * Binary expectations are spelled in little-endian order, and text expectations include their pad
 * character.
 */
#include "CodecTestElement.h"

#include <gtest/gtest.h>

namespace {

using namespace CodecTest;
namespace VR = ValueRepresentation;
namespace VM = ValueMultiplicity;
using Id = DicomAttributeId;

// Goes through the iterator pair so that zero bytes stay in the string; built from a plain literal
// it would end at the first zero.
std::string Bytes(std::initializer_list<unsigned char> bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// DICOM values have an even length, so an odd text gains one character: a space for CS, a NUL for
// UI. The three characters of "ABC" become four bytes, the five of "1.2.3" become six.
TEST(OwnCodecText, PadsOddTextsWithTheCharacterOfTheirVR) {
    TestElement code(Id::Modality, VR::CS, VM::_1);
    code.Codec().Encode(StringDataType(std::string("ABC")));
    EXPECT_EQ(code.Bytes(), "ABC ");
    // The stored length counts the pad character, not just the text.
    EXPECT_EQ(code.Holder().Length, 4u);

    TestElement uid(Id::SOPInstanceUID, VR::UI, VM::_1);
    uid.Codec().Encode(UIDDataType(std::string("1.2.3")));
    // The length is passed explicitly because the expected value ends in a NUL, which the
    // constructor without a length would drop.
    EXPECT_EQ(uid.Bytes(), std::string("1.2.3\0", 6));
    // The NUL is padding only, so the decoded UID has five characters again.
    EXPECT_EQ(uid.Codec().DecodeUID().GetValue(), "1.2.3");

    TestElement even(Id::Modality, VR::CS, VM::_1);
    even.Codec().Encode(StringDataType(std::string("AB")));
    EXPECT_EQ(even.Bytes(), "AB") << "an even text is stored as it is";
}

// Every number rule in one table: the value encoded, the VR before and after, the bytes stored.
TEST(OwnCodecNumbers, StoresEachNumberInTheFormItsVRAsksForClampingWhatDoesNotFit) {
    // The value is a double for every row, which holds each integer used here exactly; the integer
    // flag picks whether the codec is given an int or a double, since the two follow different
    // rules.
    struct Case {
        const char* what;
        std::int32_t vr;
        double value;
        bool integer;
        std::int32_t vrAfter;
        std::string stored;
    };
    // Clamping goes to the nearest end of the VR's range: 70000 into US gives 65535, stored FF FF,
    // and 40000 into SS gives 32767, stored FF 7F. A negative SS is two's complement, so -5 is
    // 0xFFFB, stored FB FF. Number texts follow the even-length rule, hence "2 " and "0.1 ". The
    // last two rows expect an empty value and an unchanged VR, because those pairs of number and
    // VR store nothing.
    const Case cases[] = {
        {"negative into XS becomes SS", VR::XS, -5, true, VR::SS, Bytes({0xFB, 0xFF})},
        {"positive into XS becomes US", VR::XS, 5, true, VR::US, Bytes({0x05, 0x00})},
        {"US above its range", VR::US, 70000, true, VR::US, Bytes({0xFF, 0xFF})},
        {"US below its range", VR::US, -1, true, VR::US, Bytes({0x00, 0x00})},
        {"SS above its range", VR::SS, 40000, true, VR::SS, Bytes({0xFF, 0x7F})},
        {"SS below its range", VR::SS, -40000, true, VR::SS, Bytes({0x00, 0x80})},
        {"negative UL", VR::UL, -1, true, VR::UL, Bytes({0, 0, 0, 0})},
        {"SL", VR::SL, -2, true, VR::SL, Bytes({0xFE, 0xFF, 0xFF, 0xFF})},
        {"integer into IS", VR::IS, 12, true, VR::IS, "12"},
        {"IS truncates toward zero", VR::IS, 2.5, false, VR::IS, "2 "},
        {"IS truncates negative toward zero", VR::IS, -2.5, false, VR::IS, "-2"},
        {"DS in general notation", VR::DS, 0.1, false, VR::DS, "0.1 "},
        {"DS of a large number", VR::DS, 123456789.0, false, VR::DS, "1.2345679E+008"},
        {"FL", VR::FL, 1.5, false, VR::FL, Bytes({0x00, 0x00, 0xC0, 0x3F})},
        {"FD", VR::FD, 2.0, false, VR::FD, Bytes({0, 0, 0, 0, 0, 0, 0, 0x40})},
        {"integer into a text VR", VR::LO, 5, true, VR::LO, ""},
        {"double into a binary integer VR", VR::US, 5.0, false, VR::US, ""},
    };
    for (const Case& c : cases) {
        // One attribute serves every row, so the VR handed to the element, not the attribute,
        // decides the stored form.
        TestElement element(Id::SmallestImagePixelValue, c.vr, VM::_1);
        if (c.integer)
            element.Codec().Encode(NumberDataType<int>(static_cast<int>(c.value)));
        else
            element.Codec().Encode(NumberDataType<double>(c.value));
        EXPECT_EQ(element.Bytes(), c.stored) << c.what;
        EXPECT_EQ(element.View().VR, c.vrAfter) << c.what;
        EXPECT_EQ(element.Holder().VR, c.vrAfter) << c.what << ": the file is written with the value holder's VR";
    }
}

// An AT is two 16-bit words, group before element, each little-endian. 0x00281050 is therefore
// stored as 28 00 50 10, where a UL would hold 50 10 28 00.
TEST(OwnCodecNumbers, UnsignedNumbersGoIntoULAndIntoATGroupFirst) {
    TestElement count(Id::SmallestImagePixelValue, VR::UL, VM::_1);
    count.Codec().Encode(NumberDataType<unsigned int>(0x01020304u));
    EXPECT_EQ(count.Bytes(), Bytes({0x04, 0x03, 0x02, 0x01}));
    TestElement pointer(Id::FrameIncrementPointer, VR::AT, VM::_1);
    pointer.Codec().Encode(NumberDataType<unsigned int>(0x00281050u));
    EXPECT_EQ(pointer.Bytes(), Bytes({0x28, 0x00, 0x50, 0x10}));
    EXPECT_EQ(pointer.Codec().DecodeText(), "00281050");
    // A text VR takes no unsigned number, just as it takes no int in the table above: the value
    // stays empty.
    TestElement text(Id::SmallestImagePixelValue, VR::LO, VM::_1);
    text.Codec().Encode(NumberDataType<unsigned int>(7u));
    EXPECT_EQ(text.Bytes(), "");
}

TEST(OwnCodecNumbers, ReadsBinaryNumbersByTheirVRAndNeverGivesANullNumber) {
    // The same two bytes are used twice to show that the VR alone decides the sign: FF FF is -1 as
    // SS and 65535 as US.
    TestElement ss(Id::SmallestImagePixelValue, VR::SS, VM::_1, Bytes({0xFF, 0xFF}));
    EXPECT_EQ(ss.Codec().DecodeInt().GetValue(), -1);
    TestElement us(Id::SmallestImagePixelValue, VR::US, VM::_1, Bytes({0xFF, 0xFF}));
    EXPECT_EQ(us.Codec().DecodeInt().GetValue(), 65535);
    EXPECT_EQ(us.Codec().DecodeUInt().GetValue(), 0u) << "only UL decodes as an unsigned number";
    TestElement ul(Id::SmallestImagePixelValue, VR::UL, VM::_1, Bytes({0x00, 0x00, 0x00, 0x80}));
    EXPECT_EQ(ul.Codec().DecodeUInt().GetValue(), 0x80000000u);
    // Reading a UL as an int keeps the bit pattern instead of clamping, so 0x80000000 comes out as
    // the smallest int.
    EXPECT_EQ(ul.Codec().DecodeInt().GetValue(), INT32_MIN);

    TestElement ds(Id::RescaleSlope, VR::DS, VM::_1, " 2,5 ");
    EXPECT_DOUBLE_EQ(ds.Codec().DecodeDouble().GetValue(), 2.5) << "a comma reads as the decimal point";
    TestElement is(Id::InstanceNumber, VR::IS, VM::_1, " 42 ");
    EXPECT_EQ(is.Codec().DecodeInt().GetValue(), 42);
    // Text that is no number decodes to 0 rather than to null or an error, so a caller cannot tell
    // it from a stored "0" by the number alone.
    TestElement garbage(Id::InstanceNumber, VR::IS, VM::_1, "xy");
    EXPECT_EQ(garbage.Codec().DecodeInt().GetValue(), 0);

    // An element with no stored value also gives a 0 that is not null; a caller that must know
    // whether a value was there has to look at the element itself.
    TestElement empty(Id::RescaleSlope, VR::DS, VM::_1);
    const NumberDataType<double> none = empty.Codec().DecodeDouble();
    EXPECT_FALSE(none.IsNull());
    EXPECT_EQ(none.GetValue(), 0.0);

    // A value shorter than its VR's width reads the missing bytes as zero, not past the value.
    TestElement shortFd(Id::SmallestImagePixelValue, VR::FD, VM::_1, Bytes({0, 0}));
    EXPECT_EQ(shortFd.Codec().DecodeDouble().GetValue(), 0.0);
}

TEST(OwnCodecText, DecodeTextGivesEveryVRItsOwnTextForm) {
    // The multiplicity belongs to the case because a multi-valued binary element decodes to a
    // list, its values joined by a backslash.
    struct Case {
        const char* what;
        std::int32_t vr;
        std::int32_t vm;
        std::string stored;
        std::string text;
    };
    // Each binary row can be worked out from its bytes: 00 02 is 0x0200, or 512; the FD row holds
    // 0x3FF8000000000000 and 0x4002000000000000, which are 1.5 and 2.25. FF FF FF FF in a UL must
    // print as 4294967295 and not as -1. The rows with embedded NULs give their length explicitly,
    // or the literal would be cut short.
    const Case cases[] = {
        {"LO loses the spaces around it", VR::LO, VM::_1, "  Ab  ", "Ab"},
        {"LT loses them too", VR::LT, VM::_1, "  Ab  ", "Ab"},
        {"UI ends at its NUL", VR::UI, VM::_1, std::string("1.2\0", 4), "1.2"},
        {"DA stays untrimmed", VR::DA, VM::_1, "20140101", "20140101"},
        {"single US", VR::US, VM::_1, Bytes({0x00, 0x02}), "512"},
        {"multi-valued FD", VR::FD, VM::_1_n, Bytes({0, 0, 0, 0, 0, 0, 0xF8, 0x3F, 0, 0, 0, 0, 0, 0, 0x02, 0x40}),
         "1.5\\2.25"},
        {"single FL", VR::FL, VM::_1, Bytes({0x00, 0x00, 0xC0, 0x3F}), "1.5"},
        {"multi-valued UL", VR::UL, VM::_1_n, Bytes({1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}), "1\\4294967295"},
        {"multi-valued SS", VR::SS, VM::_1_n, Bytes({0xFF, 0xFF, 0x01, 0x00}), "-1\\1"},
        {"single AT", VR::AT, VM::_1, Bytes({0x28, 0x00, 0x50, 0x10}), "00281050"},
        {"multi-valued AT", VR::AT, VM::_1_n, Bytes({0x28, 0x00, 0x50, 0x10, 0x08, 0x00, 0x05, 0x00}),
         "00281050\\00080005"},
        {"UN keeps its NULs", VR::UN, VM::_1, std::string("a\0b\0", 4), std::string("a\0b\0", 4)},
        {"OB has no text", VR::OB, VM::_1, "abcd", ""},
        {"SW reads as 0", VR::SW, VM::_1, Bytes({5, 0}), "0"},
    };
    for (const Case& c : cases) {
        TestElement element(Id::SmallestImagePixelValue, c.vr, c.vm, c.stored);
        EXPECT_EQ(element.Codec().DecodeText(), c.text) << c.what;
    }
}

// Blanks at the start of an LT can be layout, so the wide string drops only those at its end,
// whereas DecodeText strips both ends, as the table above expects. An LO loses both in either
// form.
TEST(OwnCodecText, WideStringsKeepLeadingBlanksOnlyInTexts) {
    TestElement lo(Id::StudyDescription, VR::LO, VM::_1, "  Ab  ");
    EXPECT_EQ(lo.Codec().DecodeWString().GetValue(Encoding::UTF8), "Ab");
    TestElement lt(Id::StudyDescription, VR::LT, VM::_1, "  Ab  ");
    EXPECT_EQ(lt.Codec().DecodeWString().GetValue(Encoding::UTF8), "  Ab");
    TestElement cs(Id::Modality, VR::CS, VM::_1, "CT");
    EXPECT_TRUE(cs.Codec().DecodeWString().IsNull()) << "only the five text VRs decode as wide strings";
}

TEST(OwnCodecText, TextsInACharacterSetTravelInIt) {
    const MultiCharSetDataType latin1(CharSet::ISO_IR_100);
    // "Müller^Jörg" in ISO 8859-1.
    const std::string raw = "M\xFCller^J\xF6rg";
    TestElement name(Id::PatientsName, VR::PN, VM::_1, raw + " ", latin1);
    const PersonNameDataType decoded = name.Codec().DecodePersonName();
    EXPECT_EQ(decoded.ToString("^", "=", Encoding::UTF8), "M\xC3\xBCller^J\xC3\xB6rg");

    // Writing the decoded name back through the same character set must give the original bytes,
    // pad included.
    TestElement written(Id::PatientsName, VR::PN, VM::_1, std::string(), latin1);
    written.Codec().Encode(decoded);
    EXPECT_EQ(written.Bytes(), raw + " ");

    TestElement described(Id::StudyDescription, VR::LO, VM::_1, std::string(), latin1);
    // The input is five bytes of UTF-8 but four characters, and so four bytes in ISO 8859-1: the
    // evenness is judged on the converted text and no pad is added.
    described.Codec().Encode(WStringDataType(std::string("K\xC3\xA4se")));
    EXPECT_EQ(described.Bytes(), "K\xE4se");

    TestElement multi(Id::PatientsName, VR::PN, VM::_1_n, "A^B");
    EXPECT_TRUE(multi.Codec().DecodePersonName().IsNull()) << "a multi-valued PN is a list, not a name";
}

TEST(OwnCodecText, CharacterSetsAreReadOnlyFromSpecificCharacterSet) {
    TestElement sets(Id::SpecificCharacterSet, VR::CS, VM::_1_n, "\\ISO 2022 IR 87 ");
    const MultiCharSetDataType read = sets.Codec().DecodeCharSets();
    // An ASSERT, because the indexed reads below need both entries to exist.
    ASSERT_EQ(read.Count(), 2u);
    EXPECT_EQ(read.ValueAt(0), CharSet::ISO_2022_IR_6) << "an empty first term means code extensions";
    EXPECT_EQ(read.ValueAt(1), CharSet::ISO_2022_IR_87);

    // A valid character set term under another attribute is ignored, and the answer is the single
    // default repertoire.
    TestElement other(Id::Modality, VR::CS, VM::_1, "ISO_IR 100");
    const MultiCharSetDataType fallback = other.Codec().DecodeCharSets();
    ASSERT_EQ(fallback.Count(), 1u);
    EXPECT_EQ(fallback.ValueAt(0), CharSet::DefaultRepertoire);

    // The round trip is not byte for byte: the empty first term was read as ISO 2022 IR 6 and is
    // now written out by name. The result has 28 characters, so it needs no pad.
    TestElement written(Id::SpecificCharacterSet, VR::CS, VM::_1_n);
    written.Codec().Encode(read);
    EXPECT_EQ(written.Bytes(), "ISO 2022 IR 6\\ISO 2022 IR 87");
}

TEST(OwnCodecCodedValues, TravelAsTheirCodesAndAnEmptyElementIsNull) {
    TestElement modality(Id::Modality, VR::CS, VM::_1, "CT");
    EXPECT_EQ(modality.Codec().DecodeModality().GetValue(), Modality::CT);
    modality.Codec().Encode(CodedStringDataType<Modality::Enum>(Modality::PX));
    EXPECT_EQ(modality.Bytes(), "PX");

    TestElement unknown(Id::Modality, VR::CS, VM::_1, "ZZ");
    EXPECT_EQ(unknown.Codec().DecodeModality().ToString(), "ZZ") << "an unknown code is kept to be written back";

    // Here an empty element is null, unlike the numbers, which decode to 0.
    TestElement empty(Id::Modality, VR::CS, VM::_1);
    EXPECT_TRUE(empty.Codec().DecodeModality().IsNull());
    EXPECT_TRUE(empty.Codec().DecodeString().IsNull());

    // The UID has 25 characters, so its stored form is 26 bytes with the NUL, which must be gone
    // before the code is looked up.
    TestElement sop(Id::SOPClassUID, VR::UI, VM::_1, std::string("1.2.840.10008.5.1.4.1.1.7\0", 26));
    EXPECT_EQ(sop.Codec().DecodeSOPClass().GetValue(), SOPClass::FromCode("1.2.840.10008.5.1.4.1.1.7"));

    TestElement representation(Id::PixelRepresentation, VR::US, VM::_1, Bytes({1, 0}));
    EXPECT_EQ(representation.Codec().DecodePixelRepresentation().GetValue(), PixelRepresentation::TwosComplement);
    TestElement planar(Id::PlanarConfiguration, VR::US, VM::_1);
    // A coded number is given by its numeric code, and as US it takes two bytes: 1 becomes 01 00.
    planar.Codec().Encode(CodedNumberDataType<PlanarConfiguration::Enum>(1));
    EXPECT_EQ(planar.Bytes(), Bytes({1, 0}));
}

// One date-time value is encoded three times, and the VR of each element picks the part that is
// written. The DA text has 8 characters; the TM text has 13 and is padded to 14.
TEST(OwnCodecDates, WriteTheFormOfTheElementsVR) {
    DateTimeDataType when;
    // An ASSERT, since every check below compares against this parsed value.
    ASSERT_TRUE(when.FromString("20141222100500.250000"));
    TestElement date(Id::StudyDate, VR::DA, VM::_1);
    date.Codec().Encode(when);
    EXPECT_EQ(date.Bytes(), "20141222");
    TestElement time(Id::StudyTime, VR::TM, VM::_1);
    time.Codec().Encode(when);
    EXPECT_EQ(time.Bytes(), "100500.250000 ");
    TestElement stamp(Id::AcquisitionDateTime, VR::DT, VM::_1);
    stamp.Codec().Encode(when);
    // Compared after decoding instead of as bytes, so the test fixes the value that comes back and
    // not the exact DT text.
    EXPECT_EQ(stamp.Codec().DecodeDateTime().ToString(DateTimeKind::DateTime), when.ToString(DateTimeKind::DateTime));
}

TEST(OwnCodecUnbound, DecodesNeutralValuesAndWritesNothing) {
    VantelDataElementCodec codec;
    const NumberDataType<double> number = codec.DecodeDouble();
    EXPECT_FALSE(number.IsNull()) << "the own codec's numbers are never null";
    EXPECT_EQ(number.GetValue(), 0.0);
    EXPECT_EQ(codec.DecodeText(), "");
    EXPECT_TRUE(codec.DecodePointer().IsNull());
    // The calls chain because Encode returns the codec; with no element bound, both writes must
    // simply do nothing.
    codec.Encode(NumberDataType<int>(3)).Encode(StringDataType(std::string("x")));

    // A view without a stored element: nothing to read or write either.
    VantelDataElement view;
    EXPECT_EQ(view.GetCodec().DecodeInt().GetValue(), 0);
    view.GetCodec().Encode(NumberDataType<int>(3));
    // The length stays 0, which shows that the write left no trace in the view.
    EXPECT_EQ(view.ValueLength, 0u);
}

} // namespace
