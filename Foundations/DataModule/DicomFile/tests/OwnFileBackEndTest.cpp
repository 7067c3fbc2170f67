// The back end of the own DICOM file adapter: opening, writing at Close, lookups, adds and the walk.
#include "FileAdapterTestSupport.h"

#include "ExternalTool.h"

#include "DataSet/DataAdapterFactory.h"
#include "DicomCodec/DicomDataElementCodec.h"

#include <gtest/gtest.h>

namespace {

using namespace AdapterTest;
using namespace OrvaneTest;
namespace Kind = DataElementKind;

// A small explicit little-endian data set: Modality, Rows, then what follows.
Bytes Header() {
    Bytes bytes;
    Element(bytes, 0x0008, 0x0060, "CS", "CT");
    return bytes;
}

// The 304 bytes are more than the 132 of preamble and prefix, and there is no DICM at byte 128.
// The first tag is therefore what decides whether the file is taken for a data set.
std::string MetaLessFile(const std::string& firstTag) {
    return firstTag + std::string(300, '\x01');
}

// Recognition has two ways in: the prefix DICM after the preamble, or a plausible first tag when
// there is no preamble.
TEST(OwnFileBackEnd, OpensForReadingOnlyWhatLooksLikeDicom) {
    struct Case {
        const char* what;
        std::string bytes;
        bool opens;
    };
    // 131 bytes is one short of the 128-byte preamble plus the 4-byte prefix. The last case adds
    // 120 blanks because its first two elements take only 28 bytes; with them the file is longer
    // than 132 bytes, and its length cannot be the reason for the answer.
    const Case cases[] = {
        {"an empty file", std::string(), false},
        {"a file shorter than preamble and prefix", std::string(131, '\0'), false},
        {"no DICM and a first tag that starts no data set", MetaLessFile(std::string("\x08\x00\x10\x00", 4)),
         false},
        {"text", std::string(400, 'a'), false},
        {"a Part 10 file", Part10(Header().str()), true},
        {"a data set without preamble starting at (0008,0005)",
         Bytes()
             .Implicit(0x0008, 0x0005, 10)
             .Text("ISO_IR 100")
             .Implicit(0x0008, 0x0060, 2)
             .Text("CT")
             .Implicit(0x0010, 0x4000, 120)
             .Text(std::string(120, ' '))
             .str(),
         true},
    };
    ScopedTempDir folder;
    for (const Case& c : cases) {
        const std::string path = folder.File("probe.dcm");
        WriteFile(path, c.bytes);
        VantelFileDataAdapter adapter(path);
        EXPECT_EQ(adapter.Open(ForReading, std::string()), c.opens) << c.what;
        // The mode asked for is recorded even when Open fails, and Close succeeds after a failed
        // Open too.
        EXPECT_EQ(adapter.GetOpenMode(), ForReading) << c.what;
        EXPECT_TRUE(adapter.Close(nullptr)) << c.what;
    }
    VantelFileDataAdapter missing(folder.File("missing.dcm"));
    EXPECT_FALSE(missing.Open(ForReading, std::string()));
}

// Reading tolerates the cut because the elements before the pixel data are still whole. A rewrite
// has to carry the pixel data over to the new file, so it is refused at Open, before a target is
// produced.
TEST(OwnFileBackEnd, AFileCutInsideItsPixelDataOpensForReadingButNotForRewriting) {
    struct Case {
        const char* what;
        std::string pixelData;
    };
    // The native element announces 24 bytes and has 10. The encapsulated one has an empty offset
    // table, then a fragment that announces 100 bytes and has 7, with no delimiter to end the
    // sequence.
    const Case cases[] = {
        {"native pixel data", Bytes().Long(0x7FE0, 0x0010, "OW", 24).Text("0123456789").str()},
        {"encapsulated pixel data",
         Bytes().Long(0x7FE0, 0x0010, "OB", 0xFFFFFFFF).Item(0).Item(100).Text("partial").str()},
    };
    ScopedTempDir folder;
    for (const Case& c : cases) {
        Bytes body = Header();
        // Header writes Modality alone, so Rows is added here, giving the test a second element
        // ahead of the cut.
        Element(body, 0x0028, 0x0010, "US", U16Bytes(3));
        const std::string path = folder.File("cut.dcm");
        WriteFile(path, Part10(body.str() + c.pixelData));

        VantelFileDataAdapter adapter(path);
        ASSERT_TRUE(adapter.Open(ForReading, std::string())) << c.what;
        EXPECT_TRUE(adapter.HasElement(Id::Modality, nullptr)) << c.what;
        EXPECT_TRUE(adapter.HasElement(Id::Rows, nullptr)) << c.what;
        // The cut element itself stays findable; only reading its bytes can fail.
        EXPECT_NE(adapter.FindRootElement(Id::PixelData), nullptr) << c.what;
        EXPECT_TRUE(adapter.Close(nullptr)) << c.what;

        VantelFileDataAdapter rewriter(folder.File("out.dcm"));
        EXPECT_FALSE(rewriter.Open(ForWriting, path)) << c.what;
        // As with reading, the failed Open leaves the mode that was asked for.
        EXPECT_EQ(rewriter.GetOpenMode(), ForWriting) << c.what;
    }
}

// The codec fills what the file lacks with zeros and says how much that was; the frame read takes no
// such frame for the file's.
TEST(OwnFileBackEnd, ACutNativeFrameIsRefusedNamingTheFileAndTheBytesMissing) {
    ScopedTempDir folder;
    const std::string path = folder.File("cut.dcm");
    WriteFile(path, Part10(Header().str() + Bytes().Long(0x7FE0, 0x0010, "OB", 24).Text("0123456789").str()));
    VantelFileDataAdapter adapter(path);
    ASSERT_TRUE(adapter.Open(ForReading, std::string()));
    PointerDataType frame;
    // The frame wants 24 bytes and 10 are there, so 14 are missing. The message counts frames from
    // one, which makes index 0 frame 1.
    EXPECT_FALSE(adapter.ReadFrameBytes(Id::PixelData, 0, 24, frame, nullptr));
    EXPECT_TRUE(frame.IsNull());
    EXPECT_EQ(adapter.GetError().GetCode(), VantelFileDataAdapter::PixelDataCutShort);
    EXPECT_EQ(adapter.GetError().GetMessage(),
              "The pixel data of " + path + " are cut short: frame 1 lacks 14 of its 24 bytes");
    // The whole frame before the cut still reads.
    EXPECT_TRUE(adapter.ReadFrameBytes(Id::PixelData, 0, 10, frame, nullptr));
    // The failure before does not block later reads: the same adapter fills the same pointer once
    // the request fits into the bytes present.
    EXPECT_EQ(frame.GetBytes(), "0123456789");
}

// The 32-bit little-endian number at an offset.
std::uint32_t U32At(const std::string& bytes, std::size_t at) {
    // There is no range check: four bytes must exist at the offset, which callers have to make
    // sure of first.
    return BytesToUInt32(reinterpret_cast<const std::uint8_t*>(bytes.data() + at), true);
}

// The bytes of group 0002 after (0002,0000), measured by walking its explicit VR headers.
std::uint32_t MeasureMetaGroup(const std::string& file) {
    // The 128-byte preamble and DICM make 132, and (0002,0000) takes 12 more: tag 4, VR 2, length
    // 2, value 4. The group length does not count its own element, so the walk starts behind it.
    std::size_t at = 132 + 12;
    // The meta group is little endian in all syntaxes, so group 0002 reads as 02 00. The first
    // element of another group ends the walk.
    while (at + 8 <= file.size() && file[at] == 0x02 && file[at + 1] == 0x00) {
        const std::string vr = file.substr(at + 4, 2);
        // These VRs have two reserved bytes and then a 32-bit length at offset 8, a header of 12
        // bytes. The others have a 16-bit length at offset 6 and a header of 8. Taking the wrong
        // form would send the walk into the middle of a value.
        const bool longLength =
            vr == "OB" || vr == "OW" || vr == "OF" || vr == "SQ" || vr == "UT" || vr == "UN";
        const std::uint32_t length =
            longLength ? U32At(file, at + 8)
                       : std::uint32_t(std::uint8_t(file[at + 6]) | (std::uint8_t(file[at + 7]) << 8));
        at += (longLength ? 12 : 8) + length;
    }
    return std::uint32_t(at - (132 + 12));
}

// The data set follows the transfer syntax but group 0002 does not, so one file has to hold both
// byte orders. The bytes are checked directly first, and that part needs no outside tool.
TEST(OwnFileBackEnd, BigEndianWritesTheMetaInLittleEndianWithItsGroupLength) {
    ScopedTempDir folder;
    const std::string path = folder.File("big.dcm");
    ASSERT_TRUE(WriteNewFile(path, TransferSyntax::ExplicitVRBigEndian, [](DicomFileDataAdapter& adapter) {
        adapter.WriteElementValue(Id::Modality, CodedStringDataType<Modality::Enum>(Modality::CT), nullptr);
        // The two bytes of 0x0203 differ, so a value left in the wrong order would show. In
        // decimal it is 515, the number looked for in the dump.
        adapter.WriteElementValue(Id::Rows, NumberDataType<int>(0x0203), nullptr);
    }));
    const std::string file = ReadFile(path);
    // The checks below read up to byte 144, the end of (0002,0000), so a shorter file has to stop
    // the test here.
    ASSERT_GT(file.size(), 144u);
    EXPECT_EQ(file.substr(128, 4), "DICM");
    EXPECT_EQ(file.substr(132, 8), std::string("\x02\x00\x00\x00UL\x04\x00", 8));
    EXPECT_EQ(U32At(file, 140), MeasureMetaGroup(file));
    // (0028,0010) US 0x0203 with tag, length and value in big endian.
    EXPECT_NE(file.find(std::string("\x00\x28\x00\x10US\x00\x02\x02\x03", 10)), std::string::npos);

    if (!HaveTool("dcmdump"))
        GTEST_SKIP() << "dcmdump (dcmtk) is not installed";
    const std::string dump = ToolOutput({"dcmdump", "+L", path});
    EXPECT_NE(dump.find("Big Endian Explicit"), std::string::npos) << dump;
    EXPECT_NE(dump.find("(0028,0010) US 515"), std::string::npos) << dump;
    EXPECT_NE(dump.find("(0002,0000) UL " + std::to_string(MeasureMetaGroup(file))), std::string::npos)
        << dump;
}

// The sum is 114 bytes. It leaves out the 12 bytes of (0002,0000) itself, but takes in the headers
// and padding of the four elements after it.
TEST(OwnFileBackEnd, GroupLengthCountsTheHeadersOfTheMetaElements) {
    ScopedTempDir folder;
    const std::string path = folder.File("meta.dcm");
    // The callback adds nothing, so the meta elements come from WriteNewFile alone.
    ASSERT_TRUE(WriteNewFile(path, TransferSyntax::ExplicitVRLittleEndian, [](DicomFileDataAdapter&) {}));
    // OB (0002,0001): 12 + 2; three UIs: 8 + 26 (the CT class, padded), 8 + 30, 8 + 20.
    EXPECT_EQ(U32At(ReadFile(path), 140), 14u + 34u + 38u + 28u);
}

// The label has to name the syntax really written. If it still said deflated, a reader would try
// to inflate plain bytes and lose the data set.
TEST(OwnFileBackEnd, ADeflatedSyntaxIsWrittenPlainAndLabelledAsWritten) {
    ScopedTempDir folder;
    const std::string path = folder.File("deflated.dcm");
    ASSERT_TRUE(
        WriteNewFile(path, TransferSyntax::DeflatedExplicitVRLittleEndian, [](DicomFileDataAdapter& adapter) {
            adapter.WriteElementValue(Id::PatientID, WStringDataType(std::string("ID-7")), nullptr);
        }));
    VantelFileDataAdapter reader(path);
    ASSERT_TRUE(reader.Open(ForReading, std::string()));
    CodedStringDataType<TransferSyntax::Enum> label;
    reader.ReadElementValue(Id::TransferSyntaxUID, label, nullptr);
    EXPECT_EQ(label.GetValue(), TransferSyntax::ExplicitVRLittleEndian);
    WStringDataType patient;
    reader.ReadElementValue(Id::PatientID, patient, nullptr);
    EXPECT_EQ(patient.GetValue(), "ID-7");
    if (!HaveTool("dcmdump"))
        GTEST_SKIP() << "dcmdump (dcmtk) is not installed";
    // An independent reader has to accept label and body together. Its error output is captured,
    // so that a failed check prints the complaint.
    const ToolResult dump = RunTool({"dcmdump", path}, ToolErrors::Capture);
    EXPECT_TRUE(dump.Succeeded()) << dump.output;
    EXPECT_NE(dump.output.find("(0010,0020) LO [ID-7]"), std::string::npos) << dump.output;
}

// Opening for reading still allows adds in memory, but Close drops them, and the file stays the
// same byte for byte.
TEST(OwnFileBackEnd, CloseWritesNothingForAFileOpenedForReading) {
    ScopedTempDir folder;
    const std::string path = folder.File("read.dcm");
    const std::string bytes = Part10(Header().str());
    WriteFile(path, bytes);
    VantelFileDataAdapter adapter(path);
    // Closing an adapter that was not opened is no error.
    EXPECT_TRUE(adapter.Close(nullptr));
    ASSERT_TRUE(adapter.Open(ForReading, std::string()));
    EXPECT_NE(adapter.AddRootElement(Id::PatientID), nullptr);
    EXPECT_TRUE(adapter.Close(nullptr));
    EXPECT_EQ(ReadFile(path), bytes);
    // Close also lets go of the data set, so an element found in the file before is gone from
    // lookups.
    EXPECT_EQ(adapter.FindRootElement(Id::Modality), nullptr);
}

// A file with Modality, a sequence of two items and native pixel data of 24 bytes.
std::string ImageWithSequence(const std::string& pixelData) {
    Bytes body = Header();
    Bytes first;
    Element(first, 0x0008, 0x1155, "UI", "1.2.3.4");
    Bytes second;
    Element(second, 0x0008, 0x1155, "UI", "1.2.3.5");
    // The sequence has undefined length and needs its end delimiter, while the items state their
    // lengths and need none. A reader has to cope with both forms in one sequence.
    body.Long(0x0008, 0x1140, "SQ", 0xFFFFFFFF)
        .Item(std::uint32_t(first.size()))
        .Text(first.str())
        .Item(std::uint32_t(second.size()))
        .Text(second.str())
        .SequenceEnd();
    // An element after the sequence shows whether a reader comes back to the root level. The pixel
    // data are appended last because their tag is the highest, and a data set is in ascending tag
    // order.
    Element(body, 0x0010, 0x0020, "LO", "ID-1");
    return Part10(body.str() + pixelData);
}

std::string NativePixels() {
    return Bytes().Long(0x7FE0, 0x0010, "OW", 24).Text("abcdefghijklmnopqrstuvwx").str();
}

std::string EncapsulatedPixels() {
    // The first item is the offset table, left empty, and the two after it are fragments. Their
    // lengths, 4 and 6, are even as DICOM demands.
    return Bytes()
        .Long(0x7FE0, 0x0010, "OB", 0xFFFFFFFF)
        .Item(0)
        .Item(4)
        .Text("JPG1")
        .Item(6)
        .Text("JPEG-2")
        .SequenceEnd()
        .str();
}

// The walk is flat: it goes down into items by itself and marks where they begin and end, so a
// caller can follow the nesting without recursion. Item ends are reported although these items
// have no delimiter in the file.
TEST(OwnFileBackEnd, TheWalkYieldsElementsAndTheMarksOfSequencesAndItems) {
    ScopedTempDir folder;
    const std::string path = folder.File("walk.dcm");
    WriteFile(path, ImageWithSequence(NativePixels()));
    VantelFileDataAdapter adapter(path);
    ASSERT_TRUE(adapter.Open(ForReading, std::string()));
    const Kinds expected = {Kind::Element, // (0002,0010)
                            Kind::Element,     Kind::Sequence, Kind::Item,    Kind::Element,
                            Kind::ItemEnd,     Kind::Item,     Kind::Element, Kind::ItemEnd,
                            Kind::SequenceEnd, Kind::Element,  Kind::Element};
    EXPECT_EQ(WalkKinds(adapter), expected);
    // Past the end the walk stays at the end and does not start over.
    EXPECT_EQ(adapter.NextElement(), nullptr);
    EXPECT_EQ(adapter.NextElement(), nullptr);

    // The walk's handles carry the element's header; the second item's UID decodes from it.
    DicomDataElement* element = adapter.FirstElement();
    // FirstElement restarts the walk at step 0, (0002,0010). Step 2 is the sequence, step 6 the
    // second item and step 7 the UID inside it.
    for (int step = 0; step < 7; ++step)
        element = adapter.NextElement();
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->Id, Id::ReferencedSOPInstanceUID);
    EXPECT_EQ(element->GetCodec().DecodeUID().GetValue(), "1.2.3.5");
}

// Empty containers must still give their end marks, or a caller that counts nesting would lose its
// level.
TEST(OwnFileBackEnd, EmptySequencesAndItemsWalkAsTheirMarksAlone) {
    ScopedTempDir folder;
    const std::string path = folder.File("empty.dcm");
    Bytes body;
    body.Long(0x0008, 0x1140, "SQ", 0xFFFFFFFF).SequenceEnd();
    // The 8 bytes of this sequence are exactly one item header of length zero. Neither item nor
    // sequence has a delimiter, so both end marks follow from the lengths.
    body.Long(0x0008, 0x2112, "SQ", 8).Item(0);
    WriteFile(path, Part10(body.str()));
    VantelFileDataAdapter adapter(path);
    ASSERT_TRUE(adapter.Open(ForReading, std::string()));
    const Kinds expected = {Kind::Element, Kind::Sequence, Kind::SequenceEnd, Kind::Sequence,
                            Kind::Item,    Kind::ItemEnd,  Kind::SequenceEnd};
    EXPECT_EQ(WalkKinds(adapter), expected);

    // The walk can be asked for before Open and on a new, empty data set; in both states there is
    // no first element.
    VantelFileDataAdapter fresh(folder.File("new.dcm"));
    EXPECT_EQ(fresh.FirstElement(), nullptr);
    ASSERT_TRUE(fresh.Open(ForWriting, std::string()));
    EXPECT_EQ(fresh.FirstElement(), nullptr);
    EXPECT_EQ(fresh.NextElement(), nullptr);
}

// Adding a sequence at the root yields a handle to its new item, not to the sequence. Writing into
// that handle fills the item, and repeating the call opens the next one.
TEST(OwnFileBackEnd, AddingASequenceAppendsOneItemEachTime) {
    ScopedTempDir folder;
    const std::string path = folder.File("items.dcm");
    ASSERT_TRUE(WriteNewFile(path, TransferSyntax::ExplicitVRLittleEndian, [](DicomFileDataAdapter& adapter) {
        for (const char* uid : {"1.2.3.4", "1.2.3.5"}) {
            std::unique_ptr<DicomDataElement> item = adapter.AddRootElement(Id::ReferencedImageSequence);
            // This ends only the callback, not the test; the failure is recorded all the same.
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->ElementKind, Kind::Element);
            // The new item is a parent for adds and presence, not for finds.
            adapter.WriteElementValue(Id::ReferencedSOPInstanceUID, UIDDataType(std::string(uid)),
                                      item.get());
            EXPECT_TRUE(adapter.HasElement(Id::ReferencedSOPInstanceUID, item.get()));
            EXPECT_EQ(adapter.FindElement(Id::ReferencedSOPInstanceUID, item.get(), 0), nullptr);
        }
        // This form of the call answers with the sequence itself and appends no item: the count is
        // still 2 afterwards.
        std::unique_ptr<DicomDataElement> sequence =
            adapter.AddElement(Id::ReferencedImageSequence, nullptr, true, 0);
        ASSERT_NE(sequence, nullptr);
        EXPECT_EQ(sequence->Id, Id::ReferencedImageSequence);
        EXPECT_EQ(adapter.FindRootElement(Id::ReferencedImageSequence)->ItemCount, 2);
    }));
    VantelFileDataAdapter reader(path);
    ASSERT_TRUE(reader.Open(ForReading, std::string()));
    std::unique_ptr<DicomDataElement> sequence = reader.FindRootElement(Id::ReferencedImageSequence);
    ASSERT_NE(sequence, nullptr);
    EXPECT_EQ(sequence->ElementKind, Kind::Sequence);
    EXPECT_EQ(sequence->ItemCount, 2);
    UIDDataType second;
    // The item handle is a temporary and lives until the end of this statement, long enough for
    // the read.
    reader.ReadElementValue(Id::ReferencedSOPInstanceUID, second, reader.GetItem(sequence.get(), 1).get());
    EXPECT_EQ(second.GetValue(), "1.2.3.5");
    // The same UID is reached without an item handle, by passing the sequence as parent and the
    // item's index.
    std::unique_ptr<DicomDataElement> viaFind =
        reader.FindElement(Id::ReferencedSOPInstanceUID, sequence.get(), 1);
    ASSERT_NE(viaFind, nullptr);
    EXPECT_EQ(viaFind->GetCodec().DecodeUID().GetValue(), "1.2.3.5");
    std::unique_ptr<DicomDataElement> item = reader.FindItem(Id::ReferencedImageSequence, nullptr, 0);
    ASSERT_NE(item, nullptr);
    // An item found in a file has the kind Item, while the handle from adding one had the kind
    // Element.
    EXPECT_EQ(item->ElementKind, Kind::Item);
}

// Failed lookups answer null or false and leave the adapter usable, so callers can probe without
// checking first. The first four calls are made before Open, when there is no data set at all.
TEST(OwnFileBackEnd, LookupsOutsideWhatTheFileHoldsAnswerNothing) {
    ScopedTempDir folder;
    const std::string path = folder.File("lookups.dcm");
    WriteFile(path, ImageWithSequence(NativePixels()));
    VantelFileDataAdapter adapter(path);
    EXPECT_EQ(adapter.FindRootElement(Id::Modality), nullptr);
    EXPECT_FALSE(adapter.HasElement(Id::Modality, nullptr));
    EXPECT_EQ(adapter.AddRootElement(Id::Modality), nullptr);
    EXPECT_FALSE(adapter.RemoveElement(Id::Modality));
    ASSERT_TRUE(adapter.Open(ForReading, std::string()));

    std::unique_ptr<DicomDataElement> sequence = adapter.FindRootElement(Id::ReferencedImageSequence);
    std::unique_ptr<DicomDataElement> modality = adapter.FindRootElement(Id::Modality);
    ASSERT_NE(sequence, nullptr);
    ASSERT_NE(modality, nullptr);
    // The sequence has items 0 and 1, so index 2 is the first one past its end.
    EXPECT_EQ(adapter.FindElement(Id::ReferencedSOPInstanceUID, sequence.get(), 2), nullptr);
    EXPECT_EQ(adapter.GetItem(sequence.get(), 2), nullptr);
    EXPECT_EQ(adapter.GetItem(modality.get(), 0), nullptr);
    EXPECT_EQ(adapter.GetItem(nullptr, 0), nullptr);
    // Modality is a plain element without items, so it cannot serve as a parent.
    EXPECT_EQ(adapter.FindElement(Id::ReferencedSOPInstanceUID, modality.get(), 0), nullptr);
    EXPECT_EQ(adapter.FindRootElement(Id::Unknown), nullptr);
    // An id beyond the attribute table must be turned away before it is used to look up a tag.
    EXPECT_EQ(adapter.FindRootElement(DicomAttributeIdCount + 5), nullptr);
    EXPECT_FALSE(adapter.HasElement(Id::StudyDate, nullptr));
    EXPECT_FALSE(adapter.RemoveElement(Id::Unknown));
    EXPECT_FALSE(adapter.RemoveElement(Id::StudyDate));
    // The raw tag has the group in its upper half: 0x00100020 is (0010,0020), the Patient ID.
    // Removal works in memory on a file opened for reading.
    EXPECT_TRUE(adapter.RemoveTag(0x00100020u));
    EXPECT_FALSE(adapter.HasElement(Id::PatientID, nullptr));
    EXPECT_TRUE(adapter.RemoveElement(Id::Modality));
    EXPECT_FALSE(adapter.HasElement(Id::Modality, nullptr));
}

// The stated length decides, not the VR or the transfer syntax. Other elements and a null handle
// are answered with false, so the result of a failed find can be passed straight in.
TEST(OwnFileBackEnd, OnlyPixelDataOfUndefinedLengthIsEncapsulated) {
    ScopedTempDir folder;
    struct Case {
        const char* what;
        std::string pixelData;
        bool encapsulated;
    };
    const Case cases[] = {{"native", NativePixels(), false}, {"fragments", EncapsulatedPixels(), true}};
    for (const Case& c : cases) {
        const std::string path = folder.File("pixels.dcm");
        WriteFile(path, ImageWithSequence(c.pixelData));
        VantelFileDataAdapter adapter(path);
        ASSERT_TRUE(adapter.Open(ForReading, std::string())) << c.what;
        EXPECT_EQ(adapter.IsEncapsulated(adapter.FindRootElement(Id::PixelData).get()), c.encapsulated)
            << c.what;
        EXPECT_FALSE(adapter.IsEncapsulated(adapter.FindRootElement(Id::Modality).get())) << c.what;
        EXPECT_FALSE(adapter.IsEncapsulated(nullptr)) << c.what;
    }
}

// One attribute as dcmdump prints it, with every value and every item.
std::string DumpOf(const std::string& path, const std::string& tag) {
    return ToolOutput({"dcmdump", "+L", "+P", tag, path});
}

// The pixel data are compared through their dumps, so nothing of this test can run without the
// tool.
TEST(OwnFileBackEnd, ARewriteKeepsThePixelDataItDoesNotReplace) {
    if (!HaveTool("dcmdump"))
        GTEST_SKIP() << "dcmdump (dcmtk) is not installed";
    ScopedTempDir folder;
    for (const std::string& data : {NativePixels(), EncapsulatedPixels()}) {
        const std::string source = folder.File("source.dcm");
        const std::string target = folder.File("target.dcm");
        WriteFile(source, ImageWithSequence(data));
        VantelFileDataAdapter adapter(target);
        // The elements come from the source, while the result goes to the adapter's own path; the
        // source stays in place for the comparison.
        ASSERT_TRUE(adapter.Open(ForWriting, source));
        adapter.WriteElementValue(Id::PatientID, WStringDataType(std::string("ID-2")), nullptr);
        ASSERT_TRUE(adapter.Close(nullptr));

        const std::string pixels = DumpOf(target, "7fe0,0010");
        // Without this check two empty dumps would count as equal, and a target without pixel data
        // could pass.
        EXPECT_NE(pixels.find("(7fe0,0010)"), std::string::npos) << pixels;
        EXPECT_EQ(pixels, DumpOf(source, "7fe0,0010"));
        EXPECT_NE(DumpOf(target, "0010,0020").find("[ID-2]"), std::string::npos);
    }
}

// The rewrite reads the pixel data from the source only at Close, so the failure comes after Open
// has succeeded. The old target may be replaced only once the new content is complete.
TEST(OwnFileBackEnd, AFailedRewriteLeavesTheOldFile) {
    ScopedTempDir folder;
    const std::string source = folder.File("source.dcm");
    const std::string target = folder.File("target.dcm");
    const std::string whole = ImageWithSequence(NativePixels());
    WriteFile(source, whole);
    WriteFile(target, "old content");
    VantelFileDataAdapter adapter(target);
    ASSERT_TRUE(adapter.Open(ForWriting, source));
    // The pixel data, still in the source, are gone by the time they are to be written.
    WriteFile(source, whole.substr(0, whole.size() - 10));
    EXPECT_FALSE(adapter.Close(nullptr));
    EXPECT_EQ(ReadFile(target), "old content");
    // An unfinished output file left behind would show up as a third name.
    EXPECT_EQ(FileNames(folder.Path()), (std::vector<std::string>{"source.dcm", "target.dcm"}));
}

// DICOM allows US or SS for both attributes, so only the VR in the file can tell. Read as
// unsigned, -1000 would be 64536; read as signed, 60000 would be -5536.
TEST(OwnFileBackEnd, ValuesDecodeWithTheVRTheFileGivesThem) {
    ScopedTempDir folder;
    const std::string path = folder.File("signed.dcm");
    Bytes body;
    Element(body, 0x0028, 0x0106, "SS", U16Bytes(std::uint16_t(-1000)));
    Element(body, 0x0028, 0x0107, "US", U16Bytes(60000));
    WriteFile(path, Part10(body.str()));
    VantelFileDataAdapter adapter(path);
    ASSERT_TRUE(adapter.Open(ForReading, std::string()));
    NumberDataType<int> smallest;
    NumberDataType<int> largest;
    adapter.ReadElementValue(Id::SmallestImagePixelValue, smallest, nullptr);
    adapter.ReadElementValue(Id::LargestImagePixelValue, largest, nullptr);
    EXPECT_EQ(smallest.GetValue(), -1000);
    EXPECT_EQ(largest.GetValue(), 60000);
}

TEST(OwnFileBackEnd, BigEndianPixelWordsReadInTheMachinesOrder) {
    ScopedTempDir folder;
    const std::string path = folder.File("big.dcm");
    // The explicit OW header is built by hand in big endian: tag, VR, two reserved bytes, 32-bit
    // length, then two words.
    const Bytes body = Bytes(true).Tag(0x7FE0, 0x0010).Text("OW").U16(0).U32(4).U16(0x0102).U16(0x0304);
    WriteFile(path, Part10(body.str(), "1.2.840.10008.1.2.2"));
    VantelFileDataAdapter adapter(path);
    ASSERT_TRUE(adapter.Open(ForReading, std::string()));
    PointerDataType frame;
    adapter.ReadFrameBytes(Id::PixelData, 0, 4, frame, nullptr);
    // The bytes are swapped within each 16-bit word and the words keep their places. The expected
    // string is the order of a little-endian machine.
    EXPECT_EQ(frame.GetBytes(), std::string("\x02\x01\x04\x03", 4));
}

TEST(OwnFileBackEnd, TheFactoryMakesTheOwnAdapterForTypeTwo) {
    // The factory knows the adapter through this registration, so it has to come before the create
    // call.
    ASSERT_TRUE(RegisterVantelFileDataAdapter());
    std::unique_ptr<DataAdapter> adapter = CreateDataAdapter(DataAdapterType::VantelFile, "some.dcm");
    ASSERT_NE(adapter, nullptr);
    EXPECT_EQ(adapter->GetAdapterType(), DataAdapterType::VantelFile);
    // The factory returns the general interface, which is cast back to reach the file name. No
    // such file exists: creating an adapter does not open it.
    auto* file = dynamic_cast<VantelFileDataAdapter*>(adapter.get());
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetFileName(), "some.dcm");
}

} // namespace
