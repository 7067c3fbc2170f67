/*
 * Checks how lists pass between typed values and stored bytes in the own codec. Most cases lay a
 * TestElement with a chosen VR and VM over literal bytes, decode it and compare the items, or
 * encode a list and compare the bytes. The expectations fix which VR and VM a list is accepted
 * for, how cut, empty and padded values are treated, and which item belongs to which enumerator.
 * An encode that is refused shows as a stored length of 0, since those elements start empty.
 */
#include "CodecTestElement.h"

#include <gtest/gtest.h>

namespace {

using namespace CodecTest;
namespace VR = ValueRepresentation;
namespace VM = ValueMultiplicity;
using Id = DicomAttributeId;

// Built from a range, so zero bytes inside the value are kept, where a string literal would end at
// the first one.
std::string Bytes(std::initializer_list<unsigned char> bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// Turns a list of numbers into index and value pairs, so that one comparison covers both; a hole
// in the list shows as a missing index. Double holds every 32-bit integer exactly, so the integer
// lists lose nothing.
template <typename List> std::vector<std::pair<unsigned, double>> Items(const List& list) {
    std::vector<std::pair<unsigned, double>> items;
    for (const auto& entry : list.GetValues())
        items.emplace_back(static_cast<unsigned>(entry.first), static_cast<double>(entry.second.GetValue()));
    return items;
}

using ItemList = std::vector<std::pair<unsigned, double>>;

TEST(OwnCodecNumberLists, ActOnlyOnNumericVRsWhoseMultiplicityAllowsSeveralValues) {
    // 1.0, 2.0 and 3.0 as 64-bit floats with the low byte first: 1.0 is 0x3FF0000000000000, so F0
    // 3F comes last.
    const std::string threeDoubles = Bytes({0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 0, 0, 0, 0, 0, 0, 0, 0x40,
                                            0, 0, 0, 0, 0, 0, 0x08, 0x40});
    // The value is a valid 1.0; the list is empty only because the VM is 1.
    TestElement single(Id::SmallestImagePixelValue, VR::FD, VM::_1, threeDoubles.substr(0, 8));
    EXPECT_TRUE(single.Codec().DecodeDoubleList().GetValues().empty());
    TestElement three(Id::SmallestImagePixelValue, VR::FD, VM::_3, threeDoubles);
    EXPECT_EQ(Items(three.Codec().DecodeDoubleList()), (ItemList{{0, 1.0}, {1, 2.0}, {2, 3.0}}));

    TestElement dsSingle(Id::RescaleSlope, VR::DS, VM::_1);
    CodecValue::DoubleList list;
    list[0].SetValue(1.5);
    dsSingle.Codec().Encode(list);
    EXPECT_EQ(dsSingle.Holder().Length, 0u) << "a list is not written into a single-valued element";

    // The space at the end is padding to an even length and must not disturb the second number.
    TestElement text(Id::ImagerPixelSpacing, VR::DS, VM::_2, "0.1\\0.2 ");
    EXPECT_EQ(Items(text.Codec().DecodeDoubleList()), (ItemList{{0, 0.1}, {1, 0.2}}));

    TestElement fl(Id::SmallestImagePixelValue, VR::FL, VM::_1_n);
    // Item 0 still holds 1.5 from above. As 32-bit floats 1.5 is 0x3FC00000 and -2.0 is
    // 0xC0000000, stored low byte first.
    list[1].SetValue(-2.0);
    fl.Codec().Encode(list);
    EXPECT_EQ(fl.Bytes(), Bytes({0x00, 0x00, 0xC0, 0x3F, 0x00, 0x00, 0x00, 0xC0}));
}

TEST(OwnCodecNumberLists, ReadSignedAndUnsignedFromTheSameBytes) {
    TestElement ss(Id::SmallestImagePixelValue, VR::SS, VM::_1_n, Bytes({0xFF, 0xFF, 0x01, 0x00}));
    EXPECT_EQ(Items(ss.Codec().DecodeIntList()), (ItemList{{0, -1}, {1, 1}}));
    // Nothing is clamped or refused for the sign: FF FF is -1 as a signed and 65535 as an unsigned
    // 16-bit number.
    EXPECT_EQ(Items(ss.Codec().DecodeUIntList()), (ItemList{{0, 65535}, {1, 1}}));

    TestElement ul(Id::SmallestImagePixelValue, VR::UL, VM::_1_n, Bytes({2, 0, 0, 0, 3, 0, 0, 0}));
    EXPECT_EQ(Items(ul.Codec().DecodeUIntList()), (ItemList{{0, 2}, {1, 3}}));
    // Unsigned 32-bit values are offered by the unsigned list alone, even small ones such as 2 and
    // 3 that an int could hold.
    EXPECT_TRUE(ul.Codec().DecodeIntList().GetValues().empty());

    TestElement at(Id::FrameIncrementPointer, VR::AT, VM::_1_n, Bytes({0x18, 0x00, 0x63, 0x10}));
    // The group 0x0018 is stored first and goes into the high half, the element 0x1063 into the
    // low half.
    EXPECT_EQ(Items(at.Codec().DecodeUIntList()), (ItemList{{0, 0x00181063}}));

    // An odd byte at the end is a last item cut short: its missing byte reads as zero.
    TestElement odd(Id::SmallestImagePixelValue, VR::US, VM::_1_n, Bytes({1, 0, 0x7F}));
    EXPECT_EQ(Items(odd.Codec().DecodeIntList()), (ItemList{{0, 1}, {1, 0x7F}}));
}

TEST(OwnCodecNumberLists, WriteTheLowSixteenBitsWithoutClamping) {
    TestElement us(Id::SmallestImagePixelValue, VR::US, VM::_1_n);
    CodecValue::IntList list;
    // 70000 is 0x11170; its low sixteen bits, 0x1170, are stored as 70 11. For -1 they are FF FF.
    list[0].SetValue(70000);
    list[1].SetValue(-1);
    us.Codec().Encode(list);
    EXPECT_EQ(us.Bytes(), Bytes({0x70, 0x11, 0xFF, 0xFF}));

    // The same list in a text VR keeps its full values, as no 16-bit field limits them.
    TestElement is(Id::ReferencedFrameNumber, VR::IS, VM::_1_n);
    is.Codec().Encode(list);
    EXPECT_EQ(is.Bytes(), "70000\\-1");

    // SL is numeric and the VM allows several values, so the refusal comes from the choice of form
    // for the list, not from the first test in Encode.
    TestElement sl(Id::SmallestImagePixelValue, VR::SL, VM::_1_n);
    sl.Codec().Encode(list);
    EXPECT_EQ(sl.Holder().Length, 0u) << "32-bit lists are not written";
}

TEST(OwnCodecCodedLists, KeepTheCountsTheirAttributesAllow) {
    TestElement two(Id::ImageType, VR::CS, VM::_2_n, "ORIGINAL\\PRIMARY ");
    EXPECT_EQ(two.Codec().DecodeImageType().Count(), 2u);
    // Image Type needs at least two values, so a single one gives a null list and not a list of
    // one.
    TestElement one(Id::ImageType, VR::CS, VM::_2_n, "ORIGINAL");
    EXPECT_TRUE(one.Codec().DecodeImageType().IsNull());
    TestElement frame(Id::FrameType, VR::CS, VM::_4, "ORIGINAL\\PRIMARY\\VOLUME\\NONE");
    EXPECT_EQ(frame.Codec().DecodeImageType().Count(), 4u);
    TestElement other(Id::Modality, VR::CS, VM::_1, "ORIGINAL\\PRIMARY");
    EXPECT_TRUE(other.Codec().DecodeImageType().IsNull()) << "bound to Image Type and Frame Type";

    TestElement orientation(Id::PatientOrientation, VR::CS, VM::_2, "A\\FR");
    const CodecValue::PatientOrientationList letters = orientation.Codec().DecodePatientOrientation();
    ASSERT_EQ(letters.Count(), 2u);
    // The second value is looked up by enumerator: the first direction is the row's, the second
    // the column's.
    EXPECT_EQ(letters.GetValue(DirectionAxes::Column).ToString(), "FR");
    TestElement three(Id::PatientOrientation, VR::CS, VM::_2, "A\\F\\R");
    EXPECT_TRUE(three.Codec().DecodePatientOrientation().IsNull());

    TestElement written(Id::ImageType, VR::CS, VM::_2_n);
    written.Codec().Encode(two.Codec().DecodeImageType());
    // The decoded list no longer has the padding space, and the text's sixteen characters are
    // even, so none is added.
    EXPECT_EQ(written.Bytes(), "ORIGINAL\\PRIMARY");
}

TEST(OwnCodecPersonNames, KeepThePositionOfAnEmptyValue) {
    // The literal holds two backslashes in a row, so there are three values and the middle one is
    // empty.
    TestElement names(Id::PerformingPhysiciansName, VR::PN, VM::_1_n, "A^B\\\\C^D");
    const CodecValue::PersonNameList list = names.Codec().DecodePersonNames();
    // Count tells the stored names, not the highest position: two names, at 0 and 2. Code that
    // walks such a list by index up to Count would miss the last one.
    ASSERT_EQ(list.Count(), 2u);
    EXPECT_TRUE(list.Contains(0));
    EXPECT_FALSE(list.Contains(1));
    EXPECT_TRUE(list.Contains(2));
    EXPECT_EQ(list.GetValue(2).ToString("^", "=", Encoding::UTF8), "C^D");

    TestElement written(Id::PerformingPhysiciansName, VR::PN, VM::_1_n);
    written.Codec().Encode(list);
    EXPECT_EQ(written.Bytes(), "A^B\\\\C^D");

    CodecValue::PersonNameList trailing = list;
    // Indexing alone creates an entry without a value. Positions 3 and 4 are not even created, and
    // neither kind may add a backslash behind the last name.
    trailing[5];
    trailing[6];
    written.Codec().Encode(trailing);
    EXPECT_EQ(written.Bytes(), "A^B\\\\C^D") << "empty values at the end leave no backslash";

    TestElement notPn(Id::StudyDescription, VR::LO, VM::_1_n, "A^B");
    EXPECT_TRUE(notPn.Codec().DecodePersonNames().GetValues().empty());
}

TEST(OwnCodecLists, BytesZonesAndTextLists) {
    // The closing zero is an ordinary item: nothing in an OB value tells a pad byte from data.
    TestElement ob(Id::Pelagor6ImageDrawDataBuffer, VR::OB, VM::_1, Bytes({1, 2, 3, 0}));
    EXPECT_EQ(Items(ob.Codec().DecodeByteList()), (ItemList{{0, 1}, {1, 2}, {2, 3}, {3, 0}}));
    TestElement written(Id::Pelagor6ImageDrawDataBuffer, VR::OB, VM::_1);
    CodecValue::ByteList bytes;
    bytes[0].SetValue(7);
    bytes[1].SetValue(8);
    bytes[2].SetValue(9);
    written.Codec().Encode(bytes);
    EXPECT_EQ(written.Bytes(), Bytes({7, 8, 9, 0})) << "an odd count gets a NUL pad byte";

    // Six bytes are one and a half zones: the integers 1 and -1, then 3 with its partner missing.
    TestElement zones(Id::SmallestImagePixelValue, VR::OW, VM::_1, Bytes({1, 0, 0xFF, 0xFF, 3, 0}));
    const CodecValue::ImageZoneList read = zones.Codec().DecodeImageZones();
    ASSERT_EQ(read.Count(), 2u);
    EXPECT_EQ(read.GetValue(0).m_Width.GetValue(), -1);
    EXPECT_EQ(read.GetValue(1).m_Position.GetValue(), 3);
    EXPECT_EQ(read.GetValue(1).m_Width.GetValue(), 0) << "the cut second zone reads its missing integer as 0";

    // The first space goes because it starts the whole text, the last because it ends it; the one
    // after the backslash stays.
    TestElement texts(Id::StudyDescription, VR::LO, VM::_1_n, " a\\ b ");
    const CodecValue::WStringList list = texts.Codec().DecodeWStringList();
    ASSERT_EQ(list.Count(), 2u);
    EXPECT_EQ(list.GetValue(1).GetValue(Encoding::UTF8), " b") << "only the ends of the whole text are trimmed";
}

TEST(OwnCodecLists, EnumeratorIndexedListsFollowThePlainList) {
    TestElement spacing(Id::ImagerPixelSpacing, VR::DS, VM::_2, "0.25\\0.5 ");
    const CodecValue::DoublePixelPair pair = spacing.Codec().DecodeDoublePixelPair();
    EXPECT_DOUBLE_EQ(pair.GetValue(PixelAxes::Row).GetValue(), 0.25);
    EXPECT_DOUBLE_EQ(pair.GetValue(PixelAxes::Column).GetValue(), 0.5);

    TestElement written(Id::ImagerPixelSpacing, VR::DS, VM::_2);
    written.Codec().Encode(pair);
    // Reads back what was just written, so the text form and the order of row and column must
    // agree in both directions.
    EXPECT_EQ(written.Codec().DecodeDoublePixelPair().GetValue(PixelAxes::Column).GetValue(), 0.5);

    // An empty first value leaves a hole: the second value stays the column's.
    TestElement holed(Id::ImagerPixelSpacing, VR::DS, VM::_2, "\\0.5 ");
    const CodecValue::DoublePixelPair kept = holed.Codec().DecodeDoublePixelPair();
    // Contains is the way to tell a missing row spacing from a stored one; moving the second value
    // down would make the column's spacing the row's.
    EXPECT_FALSE(kept.Contains(PixelAxes::Row));
    EXPECT_DOUBLE_EQ(kept.GetValue(PixelAxes::Column).GetValue(), 0.5);
}

} // namespace
