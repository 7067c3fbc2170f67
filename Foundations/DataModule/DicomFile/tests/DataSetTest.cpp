/*
 * Exercises data set elements in memory, with no file involved. Elements built from raw bytes go
 * into a DicomDataSet through Insert, which keeps them in tag order, while Set and Get convert
 * typed values to and from the stored bytes. The walks keep their position inside the object, so
 * First or FirstItem has to come before the matching Next or NextItem.
 */
#include "StreamTestBytes.h"

#include "DicomCodec/DicomDataSetFrameContainerElement.h"
#include "Dictionary/DicomDictionary.h"

#include <gtest/gtest.h>

namespace {

using namespace StreamTest;
namespace VR = ValueRepresentation;
using Id = DicomAttributeId;

// Splits the tag into its halves: 0x00080060 gives group 0x0008 and element 0x0060. The value is
// stored as given, without padding, and an empty one asks for no buffer and gets Length 0.
std::unique_ptr<DicomDataSetElement> Element(std::uint32_t tag, std::int32_t vr, const std::string& value) {
    auto element = std::make_unique<DicomDataSetElement>();
    element->Group = std::uint16_t(tag >> 16);
    element->Element = std::uint16_t(tag & 0xFFFF);
    element->VR = vr;
    if (!value.empty())
        std::memcpy(element->GetBuffer(std::uint32_t(value.size())), value.data(), value.size());
    element->Length = std::uint32_t(value.size());
    return element;
}

TEST(DicomDataSetModel, KeepsTheFirstElementOfATagAndWalksInTagOrder) {
    DicomDataSet dataSet;
    auto later = Element(0x00100010u, VR::PN, "B");
    auto first = Element(0x00080060u, VR::CS, "CT");
    auto twin = Element(0x00080060u, VR::CS, "MR");
    auto privateOne = Element(0x00091001u, VR::LO, "p");
    // Inserted out of tag order on purpose, so that the walk below shows sorting and not the order
    // of insertion.
    ASSERT_TRUE(dataSet.Insert(later));
    ASSERT_TRUE(dataSet.Insert(first));
    ASSERT_TRUE(dataSet.Insert(privateOne));
    EXPECT_FALSE(dataSet.Insert(twin));
    ASSERT_NE(twin, nullptr) << "a refused element stays the caller's";
    EXPECT_EQ(dataSet.Find(0x00080060u)->GetTextValue(), "CT");
    EXPECT_EQ(dataSet.Find(Id::Modality)->GetTextValue(), "CT");

    std::vector<std::uint32_t> order;
    for (DicomDataSetElement* element = dataSet.First(); element; element = dataSet.Next())
        order.push_back(element->Tag());
    EXPECT_EQ(order, (std::vector<std::uint32_t>{0x00080060u, 0x00091001u, 0x00100010u}));
    EXPECT_TRUE(dataSet.Remove(Id::Modality));
    EXPECT_FALSE(dataSet.Remove(Id::Modality));
    EXPECT_FALSE(dataSet.Insert(static_cast<DicomDataSetElement*>(nullptr)));
}

TEST(DicomDataSetModel, EncodedLengthsFollowTheHeaderForms) {
    // The argument chooses implicit VR. Explicit UT has a 12-byte header, 12 + 10 = 22; implicit
    // has tag and length only, 8 + 10 = 18. US has an 8-byte header in both forms, hence 10 twice.
    EXPECT_EQ(Element(0x00080119u, VR::UT, std::string(10, 'x'))->GetEncodedLength(false), 22u);
    EXPECT_EQ(Element(0x00080119u, VR::UT, std::string(10, 'x'))->GetEncodedLength(true), 18u);
    EXPECT_EQ(Element(0x00280010u, VR::US, "ab")->GetEncodedLength(false), 10u);
    EXPECT_EQ(Element(0x00280010u, VR::US, "ab")->GetEncodedLength(true), 10u);
    EXPECT_EQ(Element(0x7FE00010u, VR::OX, "ab")->GetEncodedLength(false), 14u)
        << "pixel data of either VR are written with the long header";

    DicomDataSetSequenceElement sequence(DicomDictionary::Find(Id::ReferencedImageSequence));
    sequence.AddItem();
    sequence.AddItem();
    // An empty item is a bare 8-byte item header: 12 + 2 * 8 = 28 explicit, 8 + 2 * 8 = 24
    // implicit.
    EXPECT_EQ(sequence.GetEncodedLength(false), 28u);
    EXPECT_EQ(sequence.GetEncodedLength(true), 24u);
    EXPECT_EQ(sequence.FirstItem(), sequence.GetItems()[0].get());
    EXPECT_EQ(sequence.NextItem(), sequence.GetItems()[1].get());
    EXPECT_EQ(sequence.NextItem(), nullptr);

    DicomDataSet meta;
    // Of the four elements only 0002,0001 and 0002,0010 count, at 8 + 4 bytes each; 0008,0016
    // belongs to another group.
    for (std::uint32_t tag : {0x00020000u, 0x00020001u, 0x00020010u, 0x00080016u}) {
        auto element = Element(tag, tag == 0x00020000u ? VR::UL : VR::UI, "1234");
        meta.Insert(element);
    }
    EXPECT_EQ(meta.GetGroupLength(false, 0x0002), 2u * 12u) << "the group length element is left out";
}

TEST(DicomDataSetModel, ReadsTheFirstIntegerAndTextOfAnElement) {
    // The same two little endian bytes, 0xFFFE, read as -2 or 65534 depending on the VR alone.
    EXPECT_EQ(Element(0x00280106u, VR::SS, std::string("\xFE\xFF", 2))->GetIntegerValue(), -2);
    EXPECT_EQ(Element(0x00280106u, VR::US, std::string("\xFE\xFF", 2))->GetIntegerValue(), 65534);
    // DS is text, which GetIntegerValue does not parse: "2" gives 0.
    EXPECT_EQ(Element(0x00281053u, VR::DS, "2")->GetIntegerValue(), 0);
    EXPECT_EQ(Element(0x00080060u, VR::CS, std::string("CT\0\0", 4))->GetTextValue(), "CT");
    EXPECT_EQ(Element(0x7FE00010u, VR::OB, "ab")->GetTextValue(), "");
}

TEST(DicomDataSetModel, TypedValuesGoThroughTheOwnCodec) {
    DicomDataSet dataSet;
    // Set before the name, because the name is encoded in the character set the data set holds at
    // that moment.
    ASSERT_TRUE(dataSet.Set(Id::SpecificCharacterSet, MultiCharSetDataType(CharSet::ISO_IR_100)));
    EXPECT_EQ(dataSet.GetCharacterSets().ValueAt(0), CharSet::ISO_IR_100);
    ASSERT_TRUE(dataSet.Set(Id::PatientsName, WStringDataType(std::string("M\xC3\xBCller"))));
    EXPECT_EQ(dataSet.Find(Id::PatientsName)->GetTextValue(), "M\xFCller") << "stored in ISO 8859-1";
    ASSERT_TRUE(dataSet.Set(Id::Rows, NumberDataType<int>(512)));
    ASSERT_TRUE(dataSet.Set(Id::Rows, NumberDataType<int>(256))) << "a setter replaces the element";
    NumberDataType<int> rows;
    ASSERT_TRUE(dataSet.Get(Id::Rows, rows));
    EXPECT_EQ(rows.GetValue(), 256);

    NumberDataType<int> absent(7);
    EXPECT_FALSE(dataSet.Get(Id::Columns, absent));
    EXPECT_EQ(absent.GetValue(), 7) << "an absent attribute leaves the value as it was";
    EXPECT_FALSE(dataSet.Set(Id::Unknown, NumberDataType<int>(1)));
    EXPECT_EQ(dataSet.GetText(Id::Rows), "256");
}

} // namespace
