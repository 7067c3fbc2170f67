#include "StreamTestBytes.h"

#include "Dictionary/DicomDictionary.h"

#include <gtest/gtest.h>

namespace {

using namespace StreamTest;
namespace VR = ValueRepresentation;
using Id = DicomAttributeId;
constexpr int Implicit = DicomDataStream::ImplicitLittleEndian;
constexpr int Explicit = DicomDataStream::ExplicitLittleEndian;
constexpr int BigEndian = DicomDataStream::ExplicitBigEndian;

FrameContainerDataType Frames(bool encapsulated, std::initializer_list<std::string> contents) {
    FrameContainerDataType frames;
    frames.m_Encapsulated.SetValue(encapsulated);
    frames.m_BitsAllocated.SetValue(8);
    std::uint32_t number = 0;
    for (const std::string& bytes : contents) {
        FrameContainerDataType::Frame* frame = frames.AddFrame(number++);
        auto* block = new std::uint8_t[bytes.size()];
        std::memcpy(block, bytes.data(), bytes.size());
        frame->SetPlane(block, std::int32_t(bytes.size()), 0, true);
    }
    return frames;
}

TEST(ElementStreamWrite, GroupTwoBelongsToTheHeader) {
    DicomDataSet dataSet;
    dataSet.Set(Id::TransferSyntaxUID, UIDDataType(std::string("1.2.840.10008.1.2")));
    bool written = false;
    EXPECT_EQ(WriteBytes(dataSet, Explicit, &written), "");
    EXPECT_TRUE(written);
}

TEST(ElementStreamWrite, WritesEncapsulatedFramesAsFragments) {
    DicomDataSet dataSet;
    const FrameContainerDataType frames = Frames(true, {std::string(10, 'a'), std::string(12, 'b')});
    ASSERT_TRUE(dataSet.AddFrame(*frames.GetFrame(0)));
    ASSERT_TRUE(dataSet.AddFrame(*frames.GetFrame(1)));
    const std::string expected = Bytes().Long(0x7FE0, 0x0010, "OB", 0xFFFFFFFF).Item(0).Item(10).Text(std::string(10, 'a'))
                                     .Item(12).Text(std::string(12, 'b')).SequenceEnd().str();
    EXPECT_EQ(WriteBytes(dataSet, Explicit), expected);

    // Read back: one element of undefined length, and each fragment by its frame number.
    const std::string file = Part10(expected, "1.2.840.10008.1.2.4.50");
    MemoryDataStream memory(file.data(), file.size());
    memory.Open();
    DicomFileDataStream stream(&memory, Implicit, false);
    DicomDataSet read;
    DicomDataSetFillCallback fill(&read);
    ASSERT_TRUE(stream.Read(fill, Implicit));
    read.SetSource(stream.GetStream(), OpenPixelItemReader);
    const PointerDataType second = read.ReadFrame(1, 0);
    ASSERT_FALSE(second.IsNull());
    EXPECT_EQ(std::string(static_cast<const char*>(second.GetData()), second.GetSize()), std::string(12, 'b'));
    EXPECT_TRUE(read.ReadFrame(2, 0).IsNull());
}

TEST(ElementStreamWrite, WritesNativeFramesBackToBack) {
    DicomDataSet dataSet;
    const FrameContainerDataType frames = Frames(false, {"01234567", "89abcdef"});
    dataSet.AddFrame(*frames.GetFrame(0));
    dataSet.AddFrame(*frames.GetFrame(1));
    EXPECT_EQ(WriteBytes(dataSet, Explicit), Bytes().Long(0x7FE0, 0x0010, "OB", 16).Text("0123456789abcdef").str());

    DicomDataSet empty;
    const FrameContainerDataType none = Frames(false, {""});
    empty.AddFrame(*none.GetFrame(0));
    bool written = true;
    WriteBytes(empty, Explicit, &written);
    EXPECT_FALSE(written) << "native pixel data without bytes";

    DicomDataSet encapsulatedEmpty;
    const FrameContainerDataType noFrames = Frames(true, {});
    auto element = std::make_unique<DicomDataSetFrameContainerElement>(DicomDictionary::Find(Id::PixelData));
    element->Fragment = true;
    element->Length = DicomDataSetElement::UndefinedLength;
    element->VR = VR::OB;
    std::unique_ptr<DicomDataSetElement> owned(element.release());
    encapsulatedEmpty.Insert(owned);
    EXPECT_EQ(WriteBytes(encapsulatedEmpty, Explicit),
              Bytes().Long(0x7FE0, 0x0010, "OB", 0xFFFFFFFF).Item(0).SequenceEnd().str());
}

TEST(ElementStreamWrite, WritesSequencesWithDefinedLengths) {
    DicomDataSet dataSet;
    auto sequence = std::make_unique<DicomDataSetSequenceElement>(DicomDictionary::Find(Id::ReferencedImageSequence));
    sequence->AddItem()->Set(Id::Rows, NumberDataType<int>(3));
    std::unique_ptr<DicomDataSetElement> owned(sequence.release());
    ASSERT_TRUE(dataSet.Insert(owned));
    EXPECT_EQ(WriteBytes(dataSet, Explicit),
              Bytes().Long(0x0008, 0x1140, "SQ", 18).Item(10).Short(0x0028, 0x0010, "US", 2).U16(3).str());
    EXPECT_EQ(WriteBytes(dataSet, Implicit),
              Bytes().Implicit(0x0008, 0x1140, 18).Item(10).Implicit(0x0028, 0x0010, 2).U16(3).str());
}

TEST(ElementStreamWrite, BigEndianNumbersComeBackUnchanged) {
    DicomDataSet dataSet;
    // Exposure Time in ms, an FD attribute.
    ASSERT_TRUE(dataSet.Set(Id::Rows, NumberDataType<int>(512)));
    const DicomAttribute& fdEntry = DicomDictionary::FindByTag(0x00189328u);
    ASSERT_EQ(fdEntry.VR, VR::FD);
    ASSERT_TRUE(dataSet.Set(static_cast<DicomAttributeId>(fdEntry.Id), NumberDataType<double>(-1234.5625)));
    const std::string bytes = WriteBytes(dataSet, BigEndian);
    EXPECT_NE(bytes.find(std::string("\x00\x28\x00\x10US\x00\x02\x02\x00", 10)), std::string::npos);

    DicomDataSet read;
    DicomDataSetFillCallback fill(&read);
    ASSERT_TRUE(ReadBytes(bytes, BigEndian, fill));
    NumberDataType<double> value;
    ASSERT_TRUE(read.Get(static_cast<DicomAttributeId>(fdEntry.Id), value));
    EXPECT_EQ(value.GetValue(), -1234.5625);
    NumberDataType<int> rows;
    ASSERT_TRUE(read.Get(Id::Rows, rows));
    EXPECT_EQ(rows.GetValue(), 512);
}

TEST(ElementStreamWrite, RefusesWhatItCannotEncode) {
    DicomDataSet dataSet;
    dataSet.Set(Id::StudyDescription, StringDataType(std::string(70000, 'x')));
    bool written = true;
    WriteBytes(dataSet, Explicit, &written);
    EXPECT_FALSE(written) << "an LO beyond the 16-bit length of its explicit header";
    WriteBytes(dataSet, Implicit, &written);
    EXPECT_TRUE(written) << "implicit VR has room for it";

    // Pixel data read from a file keep no bytes: there is nothing to write them from.
    const std::string file = Part10(Bytes().Long(0x7FE0, 0x0010, "OW", 4).Text("abcd").str());
    DicomDataSet read;
    ASSERT_TRUE(ReadFile(file, read));
    WriteBytes(read, Explicit, &written);
    EXPECT_FALSE(written);
}

} // namespace
