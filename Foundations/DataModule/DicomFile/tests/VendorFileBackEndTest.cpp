// The back end of the file adapter over the DICOM access library: which files it takes, its walk of
// sequences and items, elements it adds, what it saves and what it refuses.
#include "FileAdapterTestSupport.h"
#include "VendorTestSupport.h"

#include "DataSet/PatientDataSet.h"
#include "DicomFile/EtiamFileDataAdapter.h"
#include "EtiamCodec/EtiamDcmAcc32Wrapper.h"
#include "LargestAllocation.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>

namespace {

using namespace AdapterTest;
using namespace OrvaneTest;
using VendorTest::Walk;

// gtest builds a new fixture object for each test, so m_Folder belongs to one test alone and file
// names such as "path.dcm" may recur in other tests without clashing.
class VendorBackEnd : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps gtest from running the test body, so the bodies below may
        // rely on the library's entry points being bound.
        ASSERT_TRUE(EnsureDcmAcc32Loaded()) << "the access library is not beside the tests";
    }
    ScopedTempDir m_Folder;
};

TEST_F(VendorBackEnd, DataSetsWithoutHeaderAreTakenByTheirFirstTagWhenAllowed) {
    // The tag bytes are little endian: 08 00 05 00 is (0008,0005). The explicit lengths passed to
    // std::string matter, because a literal with a zero byte in it would otherwise be cut at that
    // byte. The field raw is the answer expected when bare data sets are allowed; when they are
    // not, all six cases must be refused.
    const struct {
        std::string bytes;
        bool raw;
    } cases[] = {
        {std::string("\x08\x00\x05\x00", 4) + "CS", true},
        {std::string("\x02\x00\x00\x00", 4) + "UL", true},
        {std::string("\x08\x00\x08\x00", 4) + "CS", true},
        {std::string("\x08\x00\x10\x00", 4) + "CS", false},
        {std::string(), false},
        {std::string("\x08\x00\x05", 3), false},
    };
    // (0008,0008) is taken but (0008,0010) is not, so the group number alone does not decide. The
    // last two cases hold 0 and 3 bytes, fewer than the four of a tag, and must be refused without
    // an error of another kind.
    for (const auto& one : cases) {
        const std::string path = m_Folder.File("bare.dcm");
        WriteFile(path, one.bytes);
        EtiamFileDataAdapter adapter(path);
        EXPECT_EQ(adapter.IsDicomFile(true), one.raw) << one.bytes.size();
        EXPECT_FALSE(adapter.IsDicomFile(false)) << one.bytes.size();
    }
    // The counterpart: a file with its header is recognised even though bare data sets are not
    // allowed.
    const std::string part10 = m_Folder.File("part10.dcm");
    WriteFile(part10, Part10(Bytes().Short(0x0008, 0x0060, "CS", 2).Text("CT").str()));
    EXPECT_TRUE(EtiamFileDataAdapter(part10).IsDicomFile(false));
}

TEST_F(VendorBackEnd, WalkMarksTheItemsAndEndsOfSequences) {
    const std::string path = m_Folder.File("sequences.dcm");
    EtiamFileDataAdapter writer(path);
    ASSERT_TRUE(writer.Open(ForWriting, std::string()));
    AddMeta(writer, TransferSyntax::ExplicitVRLittleEndian);
    // Both passes name the same sequence, and each call adds one more item to it. The returned
    // element stands for the new item and is passed as the parent of the value, so each UID lands
    // in its own item.
    for (const char* uid : {"1.2.3.1", "1.2.3.2"}) {
        std::unique_ptr<DicomDataElement> item = writer.AddRootElement(Id::ReferencedImageSequence);
        ASSERT_NE(item, nullptr);
        writer.WriteElementValue(Id::ReferencedSOPInstanceUID, UIDDataType(uid), item.get());
    }
    // An empty sequence, and a sequence of one empty item.
    ASSERT_NE(writer.AddElement(Id::ReferencedStudySequence, nullptr, true, 0), nullptr);
    // Nothing is written into the returned item, which leaves a sequence of one empty item. The
    // AddElement call before it makes a sequence without items, so the two cases differ only in
    // the Item and ItemEnd marks of the walk.
    ASSERT_NE(writer.AddRootElement(Id::ReferencedSeriesSequence), nullptr);
    // Written last but expected first in the walk below, since (0008,0060) sorts before the
    // referenced sequences: the order of the calls must not show in the file.
    writer.WriteElementValue(Id::Modality, CodedStringDataType<Modality::Enum>(Modality::CT), nullptr);
    ASSERT_TRUE(writer.Close(nullptr));

    EtiamFileDataAdapter vendor(path);
    ASSERT_TRUE(vendor.Open(ForReading, std::string()));
    Kinds kinds = WalkKinds(vendor);
    // The walk starts with the file meta elements, five plain ones here, which are cut off before
    // the comparison. The size check has to come first, as erasing past the end of the vector is
    // undefined.
    const Kinds meta(5, DataElementKind::Element);
    ASSERT_GT(kinds.size(), meta.size());
    kinds.erase(kinds.begin(), kinds.begin() + static_cast<std::ptrdiff_t>(meta.size()));
    // In tag order: Modality, the empty sequence, the sequence of an empty item, the two images.
    const Kinds expected = {
        DataElementKind::Element,     DataElementKind::Sequence, DataElementKind::SequenceEnd,
        DataElementKind::Sequence,    DataElementKind::Item,     DataElementKind::ItemEnd,
        DataElementKind::SequenceEnd, DataElementKind::Sequence, DataElementKind::Item,
        DataElementKind::Element,     DataElementKind::ItemEnd,  DataElementKind::Item,
        DataElementKind::Element,     DataElementKind::ItemEnd,  DataElementKind::SequenceEnd,
    };
    EXPECT_EQ(kinds, expected);
    std::unique_ptr<DicomDataElement> images = vendor.FindRootElement(Id::ReferencedImageSequence);
    ASSERT_NE(images, nullptr);
    EXPECT_EQ(images->ItemCount, 2);
    EXPECT_EQ(images->ElementKind, DataElementKind::Sequence);
    // Items are numbered from 0, so with two items index 2 is the first one past the end and
    // yields null.
    EXPECT_EQ(vendor.GetItem(images.get(), 2), nullptr);
    UIDDataType second;
    vendor.ReadElementValue(Id::ReferencedSOPInstanceUID, second, images.get());
    EXPECT_EQ(second.GetValue(), "1.2.3.1");
    ASSERT_TRUE(vendor.Close(nullptr));
    // The own back end walks the library's file the same way.
    VantelFileDataAdapter own(path);
    // Neither adapter is opened here; Walk hands them straight to ForEachElement and itself
    // expects that call to succeed. The lines compared hold kind, tag, VR, length and texts, which
    // is stricter than the list of kinds above.
    EtiamFileDataAdapter again(path);
    EXPECT_EQ(Walk(again), Walk(own));
}

TEST_F(VendorBackEnd, AddingASequenceAppendsAnItemEachTime) {
    EtiamFileDataAdapter adapter(m_Folder.File("items.dcm"));
    ASSERT_TRUE(adapter.Open(ForWriting, std::string()));
    for (int i = 0; i < 3; ++i) {
        // The returned element reports the kind Element, not Item, yet it serves as the parent for
        // writing and for looking up values inside the new item.
        std::unique_ptr<DicomDataElement> item = adapter.AddRootElement(Id::ReferencedImageSequence);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->ElementKind, DataElementKind::Element);
        EXPECT_TRUE(adapter.WriteElementValue(Id::ReferencedSOPInstanceUID, UIDDataType("1.2"), item.get()));
        EXPECT_TRUE(adapter.HasElement(Id::ReferencedSOPInstanceUID, item.get()));
    }
    // Looked up from the root, the same tag gives the sequence as a whole, whose count is the
    // number of AddRootElement calls: three passes, three items.
    std::unique_ptr<DicomDataElement> sequence = adapter.FindRootElement(Id::ReferencedImageSequence);
    ASSERT_NE(sequence, nullptr);
    EXPECT_EQ(sequence->ItemCount, 3);
    // Kept as an element, the sequence gains nothing.
    ASSERT_NE(adapter.AddElement(Id::ReferencedImageSequence, nullptr, true, 0), nullptr);
    EXPECT_EQ(adapter.FindRootElement(Id::ReferencedImageSequence)->ItemCount, 3);
    // The first removal takes the sequence with all its items and returns true. The second finds
    // nothing and returns false, so the result tells whether something was removed.
    EXPECT_TRUE(adapter.RemoveElement(Id::ReferencedImageSequence));
    EXPECT_FALSE(adapter.HasElement(Id::ReferencedImageSequence, nullptr));
    EXPECT_FALSE(adapter.RemoveElement(Id::ReferencedImageSequence));
    // The adapter was opened for writing, but the test drops its state here and does not call
    // Close, so it asks for no save.
    adapter.ResetInstanceState();
}

TEST_F(VendorBackEnd, AFileOpenedForReadingIsNeverSaved) {
    const std::string path = m_Folder.File("read.dcm");
    const std::string bytes = Part10(Bytes().Short(0x0008, 0x0060, "CS", 2).Text("CT").str());
    WriteFile(path, bytes);
    EtiamFileDataAdapter adapter(path);
    ASSERT_TRUE(adapter.Open(ForReading, std::string()));
    // Modality is already in the file, and adding it still returns an element. Opening for reading
    // therefore does not forbid changes in memory; the point of the test is that they stay there.
    ASSERT_TRUE(adapter.AddElement(Id::Modality, nullptr, false, 0) != nullptr);
    adapter.WriteElementValue(Id::Modality, CodedStringDataType<Modality::Enum>(Modality::MR), nullptr);
    // Close reports success although CT was replaced by MR in memory, so its result alone proves
    // nothing. The byte comparison after it shows that the file was left alone.
    EXPECT_TRUE(adapter.Close(nullptr));
    EXPECT_EQ(ReadFile(path), bytes);
}

TEST_F(VendorBackEnd, ASaveThatFailsIsReported) {
    // The folder is not created, which Open does not notice: it succeeds, and the failure comes
    // out when Close tries to save. A caller that ignores the result of Close would miss it.
    EtiamFileDataAdapter adapter(m_Folder.File("no-such-folder/new.dcm"));
    ASSERT_TRUE(adapter.Open(ForWriting, std::string()));
    AddMeta(adapter, TransferSyntax::ExplicitVRLittleEndian);
    EXPECT_FALSE(adapter.Close(nullptr));
    EXPECT_FALSE(FileExists(m_Folder.File("no-such-folder/new.dcm")));
    // Nothing opened: nothing to save.
    EtiamFileDataAdapter unopened(m_Folder.File("unopened.dcm"));
    // The second argument of Open names a file to start from. When that file is missing Open
    // fails, and the calls after it must cope with an adapter that holds no data set.
    EXPECT_FALSE(unopened.Open(ForWriting, m_Folder.File("missing.dcm")));
    EXPECT_FALSE(unopened.Close(nullptr));
    EXPECT_EQ(unopened.FindRootElement(Id::Modality), nullptr);
}

TEST_F(VendorBackEnd, AnUnknownVRTakesTheDictionarys) {
    const std::string path = m_Folder.File("unknown-vr.dcm");
    // In explicit VR a UN element has a length field of 32 bits after two reserved bytes, where CS
    // has one of 16 bits. Hence Long here and Short in the other tests.
    WriteFile(path, Part10(Bytes().Long(0x0008, 0x0060, "UN", 2).Text("DX").str()));
    EtiamFileDataAdapter adapter(path);
    ASSERT_TRUE(adapter.Open(ForReading, std::string()));
    std::unique_ptr<DicomDataElement> modality = adapter.FindRootElement(Id::Modality);
    ASSERT_NE(modality, nullptr);
    EXPECT_EQ(modality->VR, ValueRepresentation::CS);
    EXPECT_EQ(modality->GetValueText(), "DX");
    // The walk is a second way to the same element and must settle on the same VR as the look-up
    // by tag. The loop compares the tag as one number, the group 0008 in the upper half and the
    // element 0060 in the lower.
    DicomDataElement* walked = adapter.FirstElement();
    while (walked != nullptr && walked->Tag() != 0x00080060u)
        walked = adapter.NextElement();
    ASSERT_NE(walked, nullptr);
    EXPECT_EQ(walked->VR, ValueRepresentation::CS);
    EXPECT_TRUE(adapter.Close(nullptr));
}

// The same values written through each back end make files that dump alike.
TEST_F(VendorBackEnd, ValuesWrittenThroughEitherBackEndMakeTheSameFile) {
    if (!HaveTool("dcmdump"))
        GTEST_SKIP() << "dcmdump is not installed";
    // The lambda takes the base class, so both back ends get exactly the same calls in the same
    // order. A failed ASSERT inside it leaves only the lambda; the test itself goes on to the
    // dumps.
    const auto write = [](DicomFileDataAdapter& adapter) {
        ASSERT_TRUE(adapter.Open(ForWriting, std::string()));
        AddMeta(adapter, TransferSyntax::ExplicitVRLittleEndian);
        // Set before the text values are written, because the ü of the patient ID lies outside the
        // default repertoire. The test passes that ID as UTF-8 (C3 BC) while the file is declared
        // as ISO_IR 100.
        adapter.SetCharacterSet(MultiCharSetDataType(CharSet::ISO_IR_100));
        adapter.WriteElementValue(Id::SpecificCharacterSet, MultiCharSetDataType(CharSet::ISO_IR_100),
                                  nullptr);
        PersonNameDataType name;
        name.FromCharSetString(MultiCharSetDataType(CharSet::DefaultRepertoire), "Doe^Jo");
        adapter.WriteElementValue(Id::PatientsName, name, nullptr);
        adapter.WriteElementValue(Id::PatientID, WStringDataType(std::string("M\xC3\xBCller")), nullptr);
        adapter.WriteElementValue(Id::Modality, CodedStringDataType<Modality::Enum>(Modality::CT), nullptr);
        // One moment feeds two elements: StudyDate takes its day, 20240131, and StudyTime its time
        // of day, 101500.
        DateTimeDataType when;
        when.FromString("20240131101500");
        adapter.WriteElementValue(Id::StudyDate, when, nullptr);
        adapter.WriteElementValue(Id::StudyTime, when, nullptr);
        adapter.WriteElementValue(Id::SOPInstanceUID, UIDDataType(InstanceUid), nullptr);
        adapter.WriteElementValue(Id::SliceThickness, NumberDataType<double>(0.625), nullptr);
        adapter.WriteElementValue(Id::InstanceNumber, NumberDataType<int>(12), nullptr);
        adapter.WriteElementValue(Id::Rows, NumberDataType<int>(512), nullptr);
        // The dictionary allows US or SS for this tag, so the VR is named in the call; -12 can
        // only be held by the signed one.
        adapter.WriteElementValue(Id::SmallestImagePixelValue, NumberDataType<int>(-12),
                                  ValueRepresentation::SS, nullptr);
        CodecValue::PositionCoordinatesList position;
        position[PositionCoordinates::X].SetValue(-10.5);
        position[PositionCoordinates::Y].SetValue(0.25);
        position[PositionCoordinates::Z].SetValue(3);
        adapter.WriteElementValue(Id::ImagePositionPatient, position, nullptr);
        std::unique_ptr<DicomDataElement> item = adapter.AddRootElement(Id::ReferencedImageSequence);
        adapter.WriteElementValue(Id::ReferencedSOPInstanceUID, UIDDataType("1.2.3.4"), item.get());
        adapter.WriteElementValue(Id::PixelData, PointerDataType(std::string("\1\0\2\0", 4)), nullptr);
        const TransferSyntax::Enum syntax = TransferSyntax::ExplicitVRLittleEndian;
        EXPECT_TRUE(adapter.Close(&syntax));
    };
    const std::string vendorFile = m_Folder.File("vendor.dcm");
    const std::string ownFile = m_Folder.File("own.dcm");
    EtiamFileDataAdapter vendor(vendorFile);
    VantelFileDataAdapter own(ownFile);
    write(vendor);
    write(own);
    const ToolResult vendorDump = RunTool({"dcmdump", "-dc", "+U8", vendorFile}, ToolErrors::Capture);
    const ToolResult ownDump = RunTool({"dcmdump", "-dc", "+U8", ownFile}, ToolErrors::Capture);
    ASSERT_TRUE(ownDump.Succeeded()) << ownDump.output;
    EXPECT_TRUE(vendorDump.Succeeded()) << vendorDump.output;
    std::vector<std::string> vendorLines;
    std::vector<std::string> ownLines;
    Split(vendorDump.output, '\n', vendorLines);
    Split(ownDump.output, '\n', ownLines);
    VendorTest::ExpectSameLines(vendorLines, ownLines, "dcmdump");
}

// A damaged file states a fragment of 1.3 GB in its 457 bytes (a finding of the fuzz target): its
// frame is refused without the memory for it being asked for first.
TEST_F(VendorBackEnd, FragmentStatedPastTheEndOfItsFileReservesNothing) {
    const std::string bytes =
        ReadFile(TestDataDir() + "/dicom-file-adapter-corpus/ok-fragment-stated-past-the-file.dcm");
    ASSERT_FALSE(bytes.empty());
    const std::string path = m_Folder.File("stated.dcm");
    // The adapter works on a copy in the temporary folder, so the corpus file itself is not opened
    // by it.
    WriteFile(path, bytes);
    EtiamFileDataAdapter adapter(path);
    // Opening succeeds although the stated length is false; the length matters only once the frame
    // is asked for.
    ASSERT_TRUE(adapter.Open(ForReading, std::string()));
    PointerDataType frame;
    // The result is empty when the allocation could not be measured. The bound below is then left
    // out, while the check that the frame stays null holds either way.
    const std::optional<std::size_t> largest =
        LargestAllocation([&] { adapter.ReadFrameBytes(Id::PixelData, 0, 16, frame, nullptr); });
    EXPECT_TRUE(frame.IsNull());
    if (largest) {
        // The bound of 1,048,576 bytes leaves ample room for a file of 457 bytes and is still more
        // than a thousand times below the stated 1.3 GB.
        EXPECT_LT(*largest, std::size_t(1) << 20);
    }
    adapter.Close(nullptr);
}

TEST_F(VendorBackEnd, EncapsulatedFramesGoOneFragmentEach) {
    const std::string path = m_Folder.File("fragments.dcm");
    EtiamFileDataAdapter writer(path);
    ASSERT_TRUE(writer.Open(ForWriting, std::string()));
    AddMeta(writer, TransferSyntax::JPEGBaseline_Process1);
    std::unique_ptr<DicomDataElement> pixels = writer.AddPixelDataElement(Id::PixelData, nullptr, 2);
    ASSERT_NE(pixels, nullptr);
    // Only a pixel data tag is taken here; for Modality the call returns null instead of an
    // element.
    EXPECT_EQ(writer.AddPixelDataElement(Id::Modality, nullptr, 2), nullptr);
    FrameContainerDataType frames;
    frames.m_Encapsulated.SetValue(true);
    // FF D8 and FF D9 are the start and end markers of a JPEG stream. The lengths, 4 and 6, are
    // even as DICOM requires of fragments, so no padding byte gets in the way of the exact
    // comparison later, and they differ, so swapped frames would show.
    const std::string fragments[] = {std::string("\xFF\xD8\xFF\xD9", 4),
                                     std::string("\xFF\xD8\x01\x02\xFF\xD9", 6)};
    for (std::uint32_t number = 0; number < 2; ++number) {
        FrameContainerDataType::Frame* frame = frames.AddFrame(number);
        ASSERT_NE(frame, nullptr);
        // SetPlane takes a pointer to non-const data, hence the cast. The array fragments outlives
        // the loop, so the pointer stays valid while Encode uses it.
        frame->SetPlane(const_cast<char*>(fragments[number].data()), std::int32_t(fragments[number].size()),
                        0, false);
        pixels->GetCodec().Encode(*frame);
    }
    EXPECT_TRUE(writer.IsEncapsulated(pixels.get()));
    // The element came from the writer, so it is released before the writer is closed and does not
    // outlast the open file.
    pixels.reset();
    ASSERT_TRUE(writer.Close(nullptr));
    for (DicomFileDataAdapter* reader : std::initializer_list<DicomFileDataAdapter*>{
             new EtiamFileDataAdapter(path), new VantelFileDataAdapter(path)}) {
        // Takes ownership of the raw pointer from the list, so the adapter of this pass is deleted
        // at its end.
        std::unique_ptr<DicomFileDataAdapter> owned(reader);
        ASSERT_TRUE(reader->Open(ForReading, std::string()));
        for (std::uint32_t number = 0; number < 2; ++number) {
            PointerDataType bytes;
            reader->ReadFrameBytes(Id::PixelData, number, 0, bytes, nullptr);
            EXPECT_EQ(bytes.GetBytes(), fragments[number]) << number;
        }
        EXPECT_TRUE(reader->IsEncapsulated(reader->FindRootElement(Id::PixelData).get()));
        reader->Close(nullptr);
    }
}

// The crafted corpora of the own reader through the library's back end: whatever DCMTK makes of
// them, the adapter fills or refuses without reading outside what it was given.
TEST_F(VendorBackEnd, CraftedFilesAreFilledOrRefusedSafely) {
    for (const char* folder : {"/dicom-file-adapter-corpus", "/dicom-stream-corpus", "/dicom-corpus"}) {
        const std::string corpus = TestDataDir() + folder;
        const std::vector<std::string> names = FileNames(corpus);
        ASSERT_FALSE(names.empty()) << folder;
        for (const std::string& name : names) {
            const std::string path = m_Folder.File("copy.dcm");
            const std::string bytes = ReadFile(corpus + "/" + name);
            WriteFile(path, bytes);
            EtiamFileDataAdapter adapter(path);
            PatientDataSet dataSet;
            DataCollection<InstanceDataRow*> instances;
            const std::int32_t flags = DicomFileDataAdapter::ReadCustomDataValues;
            // The result is deliberately not checked, as a crafted file may be filled or refused.
            // The same goes for ForEachElement below, which is called directly because Walk would
            // expect it to succeed.
            adapter.Fill(dataSet, instances, &flags, nullptr, nullptr, nullptr, nullptr);
            VendorTest::WalkLines walk;
            adapter.ForEachElement(walk);
            // A frame is asked for only when the file opens, and Close is called only then. What
            // the read returns is left open.
            if (adapter.OpenWithCharacterSet()) {
                PointerDataType frame;
                adapter.ReadFrameBytes(Id::PixelData, 0, 16, frame, nullptr);
                adapter.Close(nullptr);
            }
            // After the fill, the walk and the frame read the copy must still hold its original
            // bytes: reading a damaged file must not rewrite it.
            EXPECT_EQ(ReadFile(path), bytes) << folder << "/" << name;
        }
    }
}

} // namespace
