// The access library's element codec on lists: numbers as texts or binary units, coded lists bound
// to their attributes, character sets, names and image zones.
#include "VendorTestElement.h"

#include "Dictionary/DicomAttributeId.h"
#include "Dictionary/ValueRepresentation.h"

#include <gtest/gtest.h>

namespace {

using namespace VendorCodecTest;
namespace VR = ValueRepresentation;
using Id = DicomAttributeId;

using VendorCodecLists = BoundLibraryTest;

template <typename T> std::string BytesOf(std::initializer_list<T> values) {
    std::string bytes;
    for (T value : values)
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    return bytes;
}

TEST_F(VendorCodecLists, DecimalListsReadEachValueAndWriteAThreeDigitExponent) {
    VendorTestElement position(Id::ImagePositionPatient, VR::DS, Many, "0.5\\0.25\\1 ");
    const CodecValue::DoubleList list = position.Codec().DecodeDoubleList();
    ASSERT_EQ(list.Count(), 3u);
    EXPECT_EQ(list.GetValue(0).GetValue(), 0.5);
    EXPECT_EQ(list.GetValue(1).GetValue(), 0.25);
    EXPECT_EQ(list.GetValue(2).GetValue(), 1.0);
    position.Codec().Encode(list);
    EXPECT_EQ(position.Bytes(), "5.00000000E-001\\2.50000000E-001\\1.00000000E+000 ");
}

TEST_F(VendorCodecLists, HolesBeforeTheFirstDecimalWriteALeadingSeparator) {
    VendorTestElement position(Id::ImagePositionPatient, VR::DS, Many);
    CodecValue::DoubleList list;
    list[1].SetValue(2.0);
    list[2].SetValue(3.0);
    position.Codec().Encode(list);
    EXPECT_EQ(position.Bytes(), "\\2.00000000E+000\\3.00000000E+000");
}

TEST_F(VendorCodecLists, BinaryListsGiveOneItemPerUnitAndAPartialLastOne) {
    VendorTestElement doubles(Id::ImagePositionPatient, VR::FD, Many, BytesOf<double>({1.25, -2.5}));
    const CodecValue::DoubleList twoDoubles = doubles.Codec().DecodeDoubleList();
    ASSERT_EQ(twoDoubles.Count(), 2u);
    EXPECT_EQ(twoDoubles.GetValue(1).GetValue(), -2.5);
    // Six bytes: the second float has only its two low bytes, the others read as zero.
    const std::string floats = BytesOf<float>({1.5f, 3.0f}).substr(0, 6);
    VendorTestElement partial(Id::ImagePositionPatient, VR::FL, Many, floats);
    const CodecValue::DoubleList twoFloats = partial.Codec().DecodeDoubleList();
    ASSERT_EQ(twoFloats.Count(), 2u);
    EXPECT_EQ(twoFloats.GetValue(0).GetValue(), 1.5);
    EXPECT_EQ(twoFloats.GetValue(1).GetValue(), 0.0);
    EXPECT_FALSE(twoFloats.GetValue(1).IsNull());
}

TEST_F(VendorCodecLists, SixteenBitListsAreSignedOrUnsignedAsAsked) {
    VendorTestElement words(Id::WindowCenter, VR::SS, Many, BytesOf<std::uint16_t>({0xFFFE}));
    EXPECT_EQ(words.Codec().DecodeIntList().GetValue(0).GetValue(), -2);
    EXPECT_EQ(words.Codec().DecodeUIntList().GetValue(0).GetValue(), 65534u);
}

TEST_F(VendorCodecLists, ThirtyTwoBitListsGiveTwoItemsOfEightBytes) {
    VendorTestElement longs(Id::WindowCenter, VR::SL, Many, BytesOf<std::int32_t>({-3, 9}));
    const CodecValue::IntList signedList = longs.Codec().DecodeIntList();
    ASSERT_EQ(signedList.Count(), 2u);
    EXPECT_EQ(signedList.GetValue(0).GetValue(), -3);
    VendorTestElement unsignedLongs(Id::WindowCenter, VR::UL, Many, BytesOf<std::uint32_t>({3000000000u, 9}));
    const CodecValue::UIntList unsignedList = unsignedLongs.Codec().DecodeUIntList();
    ASSERT_EQ(unsignedList.Count(), 2u);
    EXPECT_EQ(unsignedList.GetValue(0).GetValue(), 3000000000u);
    EXPECT_EQ(unsignedLongs.Codec().DecodeText(), "3000000000\\9");
}

TEST_F(VendorCodecLists, IntegerListsWriteTheLowSixteenBitsWithoutHoles) {
    VendorTestElement words(Id::WindowCenter, VR::US, Many);
    CodecValue::IntList list;
    list[0].SetValue(70000);
    list[3].SetValue(-1);
    words.Codec().Encode(list);
    EXPECT_EQ(words.Bytes(), BytesOf<std::uint16_t>({4464, 0xFFFF}));
    VendorTestElement empty(Id::WindowCenter, VR::US, Many, BytesOf<std::uint16_t>({5}));
    empty.Codec().Encode(CodecValue::IntList());
    EXPECT_EQ(empty.Bytes(), "");
}

TEST_F(VendorCodecLists, ImageTypeNeedsTwoValuesAndItsOwnAttribute) {
    const struct {
        std::int32_t id;
        const char* text;
        bool isNull;
        std::size_t count;
    } cases[] = {
        {Id::ImageType, "DERIVED", true, 0},
        {Id::ImageType, "DERIVED\\SECONDARY ", false, 2},
        {Id::FrameType, "ORIGINAL\\PRIMARY\\AXIAL ", false, 3},
        {Id::Modality, "DERIVED\\SECONDARY ", true, 0},
    };
    for (const auto& one : cases) {
        VendorTestElement element(one.id, VR::CS, Many, one.text);
        const CodecValue::ImageTypeList list = element.Codec().DecodeImageType();
        EXPECT_EQ(list.IsNull(), one.isNull) << one.text;
        EXPECT_EQ(list.Count(), one.count) << one.text;
    }
}

TEST_F(VendorCodecLists, PatientOrientationNeedsExactlyTwoDirections) {
    const struct {
        const char* text;
        std::size_t count;
    } cases[] = {{"L\\P ", 2}, {"L ", 0}, {"L\\P\\F ", 0}};
    for (const auto& one : cases) {
        VendorTestElement element(Id::PatientOrientation, VR::CS, Two, one.text);
        EXPECT_EQ(element.Codec().DecodePatientOrientation().Count(), one.count) << one.text;
    }
}

TEST_F(VendorCodecLists, CharacterSetsReadTheDefaultRepertoireAndCodeExtensions) {
    VendorTestElement none(Id::SpecificCharacterSet, VR::CS, Many);
    const MultiCharSetDataType defaultSet = none.Codec().DecodeCharSets();
    ASSERT_EQ(defaultSet.Count(), 1u);
    EXPECT_EQ(defaultSet.ToString("\\"), "");
    VendorTestElement extended(Id::SpecificCharacterSet, VR::CS, Many, "\\ISO 2022 IR 87 ");
    EXPECT_EQ(extended.Codec().DecodeCharSets().ToString("\\"), "ISO 2022 IR 6\\ISO 2022 IR 87");
    VendorTestElement other(Id::Modality, VR::CS, Many, "ISO_IR 100");
    EXPECT_EQ(other.Codec().DecodeCharSets().ToString("\\"), "");
}

TEST_F(VendorCodecLists, PersonNameListsKeepTheirHoles) {
    VendorTestElement names(Id::PerformingPhysiciansName, VR::PN, Many, "Doe^John\\\\Roe^Jane");
    const CodecValue::PersonNameList list = names.Codec().DecodePersonNames();
    EXPECT_TRUE(list.Contains(0));
    EXPECT_FALSE(list.Contains(1));
    EXPECT_TRUE(list.Contains(2));
    names.Codec().Encode(list);
    EXPECT_EQ(names.Bytes(), "Doe^John\\\\Roe^Jane");
    CodecValue::PersonNameList first;
    first[0] = list.GetValue(0);
    names.Codec().Encode(first);
    EXPECT_EQ(names.Bytes(), "Doe^John");
}

TEST_F(VendorCodecLists, ImageZonesAreSignedSixteenBitPairs) {
    VendorTestElement zones(Id::LUTData, VR::OW, Many);
    CodecValue::ImageZoneList list;
    list[0].m_Position.SetValue(10);
    list[0].m_Width.SetValue(20);
    list[1].m_Position.SetValue(-1);
    list[1].m_Width.SetValue(5);
    zones.Codec().Encode(list);
    EXPECT_EQ(zones.Bytes(), BytesOf<std::uint16_t>({10, 20, 65535, 5}));
    const CodecValue::ImageZoneList read = zones.Codec().DecodeImageZones();
    ASSERT_EQ(read.Count(), 2u);
    EXPECT_EQ(read.GetValue(1).m_Position.GetValue(), -1);
    EXPECT_EQ(read.GetValue(1).m_Width.GetValue(), 5);
}

TEST_F(VendorCodecLists, ByteListsArePaddedWithAZeroByte) {
    VendorTestElement bytes(Id::FileMetaInformationVersion, VR::OB, Single);
    CodecValue::ByteList list;
    list[0].SetValue(7);
    list[1].SetValue(8);
    list[2].SetValue(9);
    bytes.Codec().Encode(list);
    EXPECT_EQ(bytes.Bytes(), std::string("\7\10\11\0", 4));
    EXPECT_EQ(bytes.Codec().DecodeByteList().Count(), 4u);
}

TEST_F(VendorCodecLists, IndexedListsTakeTheItemsOfThePlainList) {
    VendorTestElement spacing(Id::PixelSpacing, VR::DS, Two, "0.25\\0.5 ");
    const CodecValue::DoublePixelPair pair = spacing.Codec().DecodeDoublePixelPair();
    EXPECT_EQ(pair.ToString("\\"), spacing.Codec().DecodeDoubleList().ToString("\\"));
    EXPECT_EQ(pair.Count(), 2u);

    // Items 0 up to the plain list's count, unlike the own codec: after an empty first value the
    // row's item is a hole and the column's value is lost.
    VendorTestElement holed(Id::PixelSpacing, VR::DS, Two, "\\0.5 ");
    const CodecValue::DoublePixelPair taken = holed.Codec().DecodeDoublePixelPair();
    EXPECT_EQ(taken.Count(), 1u);
    EXPECT_TRUE(taken.Contains(PixelAxes::Row));
    EXPECT_TRUE(taken.GetValue(PixelAxes::Row).IsNull());
    EXPECT_FALSE(taken.Contains(PixelAxes::Column));
}

} // namespace
