// The access library's element codec on single values: texts padded as their VR wants, numbers
// neither clamped nor rounded, and the neutral values of an element without value.
#include "VendorTestElement.h"

#include "Dictionary/DicomAttributeId.h"
#include "Dictionary/ValueRepresentation.h"

#include <gtest/gtest.h>

namespace {

using namespace VendorCodecTest;
namespace VR = ValueRepresentation;
using Id = DicomAttributeId;

using VendorCodec = BoundLibraryTest;

std::string U16(std::uint16_t value) {
    return std::string(reinterpret_cast<const char*>(&value), 2);
}

TEST_F(VendorCodec, TextsArePaddedToEvenLengthWithTheirVRsPad) {
    const struct {
        std::int32_t id;
        std::int32_t vr;
        const char* text;
        std::string stored;
    } cases[] = {
        {Id::Modality, VR::CS, "CT", "CT"},
        {Id::Modality, VR::CS, "MR1", "MR1 "},
        {Id::SOPInstanceUID, VR::UI, "1.2.3", std::string("1.2.3\0", 6)},
        {Id::StudyDate, VR::DA, "20240131", "20240131"},
    };
    for (const auto& one : cases) {
        VendorTestElement element(one.id, one.vr, Single);
        element.Codec().Encode(StringDataType(std::string(one.text)));
        EXPECT_EQ(element.Bytes(), one.stored) << one.text;
        EXPECT_EQ(element.Element().ValueLength, one.stored.size()) << one.text;
    }
}

TEST_F(VendorCodec, NumberTextsLoseTheirPaddingWhenRead) {
    VendorTestElement thickness(Id::SliceThickness, VR::DS, Single, " 1.5 ");
    EXPECT_EQ(thickness.Codec().DecodeDouble().GetValue(), 1.5);
    EXPECT_EQ(thickness.Codec().DecodeText(), "1.5");
    VendorTestElement number(Id::InstanceNumber, VR::IS, Single, "12 ");
    EXPECT_EQ(number.Codec().DecodeInt().GetValue(), 12);
    VendorTestElement notANumber(Id::InstanceNumber, VR::IS, Single, "x7");
    EXPECT_EQ(notANumber.Codec().DecodeInt().GetValue(), 0);
    EXPECT_EQ(notANumber.Codec().DecodeDouble().GetValue(), 0.0);
}

TEST_F(VendorCodec, NumbersAreTruncatedOrCutToTheirVRNotClamped) {
    VendorTestElement number(Id::InstanceNumber, VR::IS, Single);
    number.Codec().Encode(NumberDataType<double>(2.9));
    EXPECT_EQ(number.Bytes(), "2 ");
    VendorTestElement thickness(Id::SliceThickness, VR::DS, Single);
    thickness.Codec().Encode(NumberDataType<double>(2.9));
    EXPECT_EQ(thickness.Bytes(), "2.9 ");
    VendorTestElement rows(Id::Rows, VR::US, Single);
    rows.Codec().Encode(NumberDataType<int>(70000));
    EXPECT_EQ(rows.Bytes(), U16(4464));
    VendorTestElement smallest(Id::SmallestImagePixelValue, VR::SS, Single);
    smallest.Codec().Encode(NumberDataType<int>(-40000));
    EXPECT_EQ(smallest.Bytes(), U16(static_cast<std::uint16_t>(-40000)));
}

TEST_F(VendorCodec, SixteenBitValuesKeepTheirSign) {
    VendorTestElement signedValue(Id::SmallestImagePixelValue, VR::SS, Single, U16(0xFFFF));
    EXPECT_EQ(signedValue.Codec().DecodeInt().GetValue(), -1);
    VendorTestElement unsignedValue(Id::Rows, VR::US, Single, U16(0xFFFF));
    EXPECT_EQ(unsignedValue.Codec().DecodeInt().GetValue(), 65535);
    EXPECT_EQ(unsignedValue.Codec().DecodeText(), "65535");
}

TEST_F(VendorCodec, UnsignedThirtyTwoBitValuesOnlyForUL) {
    VendorTestElement rows(Id::Rows, VR::US, Single, U16(12));
    const NumberDataType<unsigned int> read = rows.Codec().DecodeUInt();
    EXPECT_EQ(read.GetValue(), 0u);
    EXPECT_FALSE(read.IsNull());
    rows.Codec().Encode(NumberDataType<unsigned int>(77u));
    EXPECT_EQ(rows.Bytes(), U16(12));
    // Not into a tag either, unlike the own codec.
    VendorTestElement pointer(Id::FrameIncrementPointer, VR::AT, Single, U16(0x0028) + U16(0x1050));
    pointer.Codec().Encode(NumberDataType<unsigned int>(0x00181063u));
    EXPECT_EQ(pointer.Bytes(), U16(0x0028) + U16(0x1050));
}

TEST_F(VendorCodec, ElementWithoutValueDecodesAsZeroNotNull) {
    VendorTestElement rows(Id::Rows, VR::US, Single);
    const NumberDataType<int> number = rows.Codec().DecodeInt();
    EXPECT_FALSE(number.IsNull());
    EXPECT_EQ(number.GetValue(), 0);
    EXPECT_FALSE(rows.Codec().DecodePixelRepresentation().IsNull());
    EXPECT_EQ(rows.Codec().DecodeText(), "");
}

TEST_F(VendorCodec, LongTextsLoseSpacesAtBothEndsAsTextButOnlyAtTheEndAsTexts) {
    VendorTestElement comments(Id::ImageComments, VR::LT, Single, "  two lines  ");
    EXPECT_EQ(comments.Codec().DecodeText(), "two lines");
    EXPECT_EQ(comments.Codec().DecodeWString().GetValue(Encoding::UTF8), "  two lines");
}

TEST_F(VendorCodec, BinaryNumbersReadAsText) {
    double tenth = 0.1;
    VendorTestElement single(Id::SliceThickness, VR::FD, Single,
                             std::string(reinterpret_cast<char*>(&tenth), 8));
    EXPECT_EQ(single.Codec().DecodeText(), "0.1");
    float values[] = {1.5f, 2.0f};
    VendorTestElement list(Id::ImagePositionPatient, VR::FL, Many,
                           std::string(reinterpret_cast<char*>(values), 8));
    EXPECT_EQ(list.Codec().DecodeText(), "1.5\\2");
    std::uint32_t longs[] = {7, 4000000000u};
    VendorTestElement unsignedList(Id::ImagePositionPatient, VR::UL, Many,
                                   std::string(reinterpret_cast<char*>(longs), 8));
    EXPECT_EQ(unsignedList.Codec().DecodeText(), "7\\4000000000");
}

TEST_F(VendorCodec, UnknownValuesReadAsTheirBytesAndOtherBytesAsNothing) {
    const std::string bytes("a\0b\0", 4);
    VendorTestElement custom(Id::VantelCustomDataValue, VR::UN, Single, bytes);
    EXPECT_EQ(custom.Codec().DecodeText(), bytes);
    VendorTestElement version(Id::FileMetaInformationVersion, VR::OB, Single, std::string("\0\1", 2));
    EXPECT_EQ(version.Codec().DecodeText(), "");
}

TEST_F(VendorCodec, DatesAndTimesAreWrittenAsTheirVRWants) {
    DateTimeDataType when;
    ASSERT_TRUE(when.FromString("20240131101500"));
    VendorTestElement time(Id::StudyTime, VR::TM, Single);
    time.Codec().Encode(when);
    EXPECT_EQ(time.Bytes(), "101500");
    VendorTestElement date(Id::StudyDate, VR::DA, Single);
    date.Codec().Encode(when);
    EXPECT_EQ(date.Bytes(), "20240131");
    VendorTestElement dateTime(Id::AcquisitionDateTime, VR::DT, Single);
    dateTime.Codec().Encode(when);
    const std::string own = when.ToString();
    EXPECT_EQ(dateTime.Bytes(), own.size() % 2 ? own + " " : own);
}

TEST_F(VendorCodec, PersonNamesOfSeveralValuesAreNoSingleName) {
    VendorTestElement several(Id::PerformingPhysiciansName, VR::PN, Many, "Doe^John\\Roe^Jane ");
    EXPECT_TRUE(several.Codec().DecodePersonName().IsNull());
    VendorTestElement one(Id::PatientsName, VR::PN, Single, "Doe^John");
    EXPECT_EQ(one.Codec().DecodePersonName().ToString("^", "=", Encoding::UTF8), "Doe^John");
}

TEST_F(VendorCodec, CodedValuesTravelAsTheirCodes) {
    VendorTestElement modality(Id::Modality, VR::CS, Single, "DX");
    EXPECT_EQ(modality.Codec().DecodeModality().GetValue(), Modality::DX);
    modality.Codec().Encode(CodedStringDataType<Modality::Enum>(Modality::CT));
    EXPECT_EQ(modality.Bytes(), "CT");
    VendorTestElement representation(Id::Rows, VR::US, Single, U16(1));
    EXPECT_EQ(representation.Codec().DecodePixelRepresentation().GetValue(),
              PixelRepresentation::TwosComplement);
}

} // namespace
