/*
 * Checks that DicomFileDataStream reads and writes DICOM files with and without the Part 10
 * header, in each syntax it writes. Most round trips take the same path: BuildImage fills a data
 * set, WritePath writes it, a second stream reads it through a DicomDataSetFillCallback into
 * another data set, and Describe turns both sets into lines of text to compare. Pixel data is left
 * out of those lines and compared by PixelBytes, which needs the reading stream to be still open.
 * Further tests set the files against DCMTK, dciodvfy and pydicom, and are skipped or shortened
 * where those tools are not installed.
 */
#include "StreamTestBytes.h"

#include "ExternalTool.h"
#include "ScopedTempDir.h"

#include "DicomCodec/VantelDataElement.h"
#include "Dictionary/DicomDictionary.h"

#include <gtest/gtest.h>

#include <dirent.h>

namespace {

using namespace StreamTest;
using namespace OrvaneTest;
namespace VR = ValueRepresentation;
using Id = DicomAttributeId;
using Lines = std::vector<std::string>;
// Plain ints, so that the case tables can hold them and the tests can compare them with GetSyntax.
constexpr int Implicit = DicomDataStream::ImplicitLittleEndian;
constexpr int Explicit = DicomDataStream::ExplicitLittleEndian;
constexpr int BigEndian = DicomDataStream::ExplicitBigEndian;

// When the file can't be opened the defaults stay as they are: not read, no error text, syntax -1.
// An error text therefore shows that the failure came from Read and not from Open.
struct ReadResult {
    bool read = false;
    std::string error;
    int syntax = -1;
};

// Reads a file by its path as the own back end does.
ReadResult ReadPath(const std::string& path, DicomDataSet& dataSet) {
    // The stream ends with this function, so a data set filled here serves only for checks of its
    // elements. Tests that fetch pixel frames keep a stream of their own open.
    DicomFileDataStream stream(path, true);
    ReadResult result;
    if (!stream.Open())
        return result;
    DicomDataSetFillCallback fill(&dataSet);
    // Implicit is passed whatever the file's encoding is. For a file with meta information the
    // transfer syntax named there decides, and GetSyntax tells afterwards which one was used.
    result.read = stream.Read(fill, Implicit);
    result.error = stream.GetError();
    result.syntax = stream.GetSyntax();
    return result;
}

// True only if opening, writing and closing all succeed. The error text is taken after Write and
// before Close; if the file can't be opened, the caller's string is left untouched.
bool WritePath(const std::string& path, DicomDataSet& dataSet, int mode, std::string* error = nullptr) {
    DicomFileDataStream stream(path, false);
    if (!stream.Open())
        return false;
    const bool written = stream.Write(dataSet, mode);
    if (error)
        *error = stream.GetError();
    // Close stands on the left so that it also runs after a failed write; the other way round, &&
    // would skip it.
    return stream.Close() && written;
}

// Every element but the file meta information and pixel data, as "tag text", items indented.
void Describe(DicomDataSet& dataSet, const std::string& indent, Lines& lines) {
    // First and Next keep their place in the data set itself, so nothing in this loop may start a
    // second walk over the same set. The recursion is fine because each item is a data set of its
    // own.
    for (DicomDataSetElement* element = dataSet.First(); element; element = dataSet.Next()) {
        // Group 0002 changes with the transfer syntax, and pixel data has its own check. Without
        // these two, one list of lines can stand for the same image in every encoding.
        if (element->Group == 0x0002 || element->Tag() == 0x7FE00010u)
            continue;
        const std::string tag = indent + Format("(%04X,%04X)", element->Group, element->Element);
        // A sequence gives a line with its item count, then the lines of its items two spaces
        // deeper. Two items start as "(0008,1140) items 2". The count lets a lost item show even
        // if that item held no elements.
        if (auto* sequence = dynamic_cast<DicomDataSetSequenceElement*>(element)) {
            lines.push_back(tag + " items " + std::to_string(sequence->GetItemCount()));
            for (const auto& item : sequence->GetItems())
                Describe(*item, indent + "  ", lines);
            continue;
        }
        // The text is decoded with the character sets of the data set being walked and given as
        // UTF-8, so a set that was read from a file needs ReadCharacterSets before it is
        // described.
        VantelDataElement view(element, dataSet.GetCharacterSets());
        lines.push_back(tag + " " + view.GetDisplayText(Encoding::UTF8));
    }
}

Lines Describe(DicomDataSet& dataSet) {
    Lines lines;
    Describe(dataSet, "", lines);
    return lines;
}

// A secondary-capture image of 4 x 3 pixels of 16 bits with the file meta information, as the
// own back end would build it.
void BuildImage(DicomDataSet& dataSet, const std::string& transferSyntax, bool encapsulated = false) {
    const std::string sopClass = "1.2.840.10008.5.1.4.1.1.7";
    const std::string instance = "1.2.826.0.1.3680043.10.543.1.1";
    CodecValue::ByteList version;
    version[0].SetValue(0);
    version[1].SetValue(1);
    dataSet.Set(Id::FileMetaInformationVersion, version);
    dataSet.Set(Id::MediaStorageSOPClassUID, UIDDataType(sopClass));
    dataSet.Set(Id::MediaStorageSOPInstanceUID, UIDDataType(instance));
    dataSet.Set(Id::TransferSyntaxUID, UIDDataType(transferSyntax));
    dataSet.Set(Id::ImplementationClassUID, UIDDataType(std::string("1.2.826.0.1.3680043.10.543.9")));
    dataSet.Set(Id::ImplementationVersionName, StringDataType(std::string("ORVANE_2")));
    // The length is worked out from the group 0002 elements the data set holds at this moment, so
    // it has to be set after all the others of that group.
    dataSet.Set(Id::GroupLength_0002, NumberDataType<unsigned int>(unsigned(dataSet.GetGroupLength(false, 0x0002))));

    dataSet.Set(Id::SpecificCharacterSet, MultiCharSetDataType(CharSet::ISO_IR_100));
    CodecValue::ImageTypeList imageType;
    imageType.FromString("DERIVED\\SECONDARY", "\\");
    dataSet.Set(Id::ImageType, imageType);
    dataSet.Set(Id::SOPClassUID, UIDDataType(sopClass));
    dataSet.Set(Id::SOPInstanceUID, UIDDataType(instance));
    dataSet.Set(Id::StudyDate, StringDataType(std::string("20141222")));
    dataSet.Set(Id::StudyTime, StringDataType(std::string("100500")));
    dataSet.Set(Id::AccessionNumber, StringDataType(std::string()));
    dataSet.Set(Id::Modality, CodedStringDataType<Modality::Enum>(Modality::OT));
    dataSet.Set(Id::ConversionType, StringDataType(std::string("WSD")));
    dataSet.Set(Id::ReferringPhysiciansName, StringDataType(std::string()));
    // The name is given in UTF-8, where C3 BC is one letter, while the data set declares ISO_IR
    // 100, in which the same letter is the single byte FC. A round trip therefore also tests the
    // conversion between the two.
    dataSet.Set(Id::PatientsName, WStringDataType(std::string("M\xC3\xBCller^J\xC3\xB6rg")));
    dataSet.Set(Id::PatientID, StringDataType(std::string("ID-42")));
    dataSet.Set(Id::PatientsBirthDate, StringDataType(std::string()));
    dataSet.Set(Id::PatientsSex, CodedStringDataType<Sex::Enum>(std::string("O")));
    dataSet.Set(Id::StudyInstanceUID, UIDDataType(std::string("1.2.826.0.1.3680043.10.543.2")));
    dataSet.Set(Id::SeriesInstanceUID, UIDDataType(std::string("1.2.826.0.1.3680043.10.543.3")));
    dataSet.Set(Id::StudyID, StringDataType(std::string("S1")));
    dataSet.Set(Id::SeriesNumber, NumberDataType<int>(1));
    dataSet.Set(Id::Laterality, StringDataType(std::string()));
    dataSet.Set(Id::InstanceNumber, NumberDataType<int>(1));
    dataSet.Set(Id::PatientOrientation, StringDataType(std::string()));
    dataSet.Set(Id::SamplesPerPixel, NumberDataType<int>(1));
    dataSet.Set(Id::PhotometricInterpretation, StringDataType(std::string("MONOCHROME2")));
    // 4 rows of 3 columns at 16 bits make 4 x 3 x 2 = 24 bytes, the size of the plane set below.
    // These values and that size have to change together.
    dataSet.Set(Id::Rows, NumberDataType<int>(4));
    dataSet.Set(Id::Columns, NumberDataType<int>(3));
    dataSet.Set(Id::BitsAllocated, NumberDataType<int>(16));
    dataSet.Set(Id::BitsStored, NumberDataType<int>(12));
    dataSet.Set(Id::HighBit, NumberDataType<int>(11));
    dataSet.Set(Id::PixelRepresentation, NumberDataType<int>(0));
    // Two different values, so that swapped axes show: the row spacing comes first in the file,
    // which gives 0.25 and then 0.5.
    CodecValue::DoublePixelPair spacing;
    spacing[PixelAxes::Row].SetValue(0.25);
    spacing[PixelAxes::Column].SetValue(0.5);
    dataSet.Set(Id::PixelSpacing, spacing);

    FrameContainerDataType frames;
    frames.m_BitsAllocated.SetValue(16);
    // An encapsulated frame is only marked as such. Its bytes are the same plain ramp and no JPEG
    // stream, which is enough here because the tests compare the bytes without decoding them.
    frames.m_Encapsulated.SetValue(encapsulated);
    FrameContainerDataType::Frame* frame = frames.AddFrame(0);
    // Each byte holds its own offset, 0 to 23, so a swapped, shifted or lost byte shows up in a
    // comparison. NaturalPixels builds the same ramp and must stay in step with it.
    auto* bytes = new std::uint8_t[24];
    for (int i = 0; i < 24; ++i)
        bytes[i] = std::uint8_t(i);
    frame->SetPlane(bytes, 24, 0, true);
    dataSet.AddFrame(*frame);
}

// Fetches one frame through the stream the data set was read from. The source must be set before
// ReadFrame, and the last argument of SetSource tells it whether the file's words are big endian.
std::string PixelBytes(DicomDataSet& dataSet, DicomFileDataStream& stream, std::int32_t index, std::int32_t length) {
    dataSet.SetSource(stream.GetStream(), OpenPixelItemReader, stream.GetSyntax() == BigEndian);
    const PointerDataType frame = dataSet.ReadFrame(index, length);
    // The text for a null frame can't equal the 24 expected bytes, so a missing frame fails the
    // comparison and is named in its message.
    return frame.IsNull() ? "<null>" : std::string(static_cast<const char*>(frame.GetData()), frame.GetSize());
}

std::string NaturalPixels() {
    std::string bytes;
    for (int i = 0; i < 24; ++i)
        bytes.push_back(char(i));
    return bytes;
}

// Every syntax the writer writes: the three uncompressed ones and an encapsulated one.
struct WrittenSyntax {
    const char* syntax;
    int mode;
    bool encapsulated;
};
// The first entry also supplies the reference in the round trip test. The last one is JPEG
// Lossless, whose data set is encoded in explicit little endian like that of the other
// encapsulated syntaxes, hence the mode Explicit.
const WrittenSyntax WrittenSyntaxes[] = {{"1.2.840.10008.1.2", Implicit, false},
                                         {"1.2.840.10008.1.2.1", Explicit, false},
                                         {"1.2.840.10008.1.2.2", BigEndian, false},
                                         {"1.2.840.10008.1.2.4.70", Explicit, true}};

// Whether a DCMTK tool complained: its messages start with "E:" (error) or "W:" (warning).
bool Complains(const std::string& output) {
    return output.find("E: ") != std::string::npos || output.find("W: ") != std::string::npos;
}

TEST(Part10File, RefusesShortFilesAndUnknownStarts) {
    ScopedTempDir folder;
    // The flags are the expected results: probe for IsDicomFile with false, probeBare for the same
    // call with true, which also accepts some files without a preamble, and read for a full read.
    struct Case {
        const char* what;
        std::string bytes;
        bool probe;
        bool probeBare;
        bool read;
    };
    // With 8 bytes for each implicit header this is 8 + 10 + 8 + 120 = 146 bytes, more than the
    // 132 that preamble and "DICM" take. The size can't be the reason if it is refused. The next
    // one has 8 + 124 = 132 bytes, just enough.
    const std::string bareCharSet =
        Bytes().Implicit(0x0008, 0x0005, 10).Text("ISO_IR 100").Implicit(0x0010, 0x0020, 120).Text(std::string(120, 'x')).str();
    const std::string bareName = Bytes().Implicit(0x0010, 0x0010, 124).Text(std::string(124, 'x')).str();
    // The UID has 19 characters and is padded with a null to an even 20. The explicit length keeps
    // that null, since a std::string made from the literal alone would end before it.
    const std::string bareMeta = Bytes().Short(0x0002, 0x0000, "UL", 4).U32(12).Short(0x0002, 0x0010, "UI", 20)
                                     .Text(std::string("1.2.840.10008.1.2.1\0", 20)).Short(0x0008, 0x0060, "CS", 100)
                                     .Text(std::string(100, 'O')).str();
    // The probes judge a file by its start and the read by its content. Files with an unknown or
    // empty transfer syntax, or with nothing after the meta information, therefore pass both
    // probes and still fail to read.
    const Case cases[] = {
        {"a file under 132 bytes", std::string(100, '\0'), false, false, false},
        {"a Part 10 file", Part10(Bytes().Short(0x0008, 0x0060, "CS", 2).Text("OT").str()), true, true, true},
        {"a bare implicit data set", bareCharSet, false, true, true},
        {"a bare data set starting with group 0002", bareMeta, false, true, true},
        {"a bare data set of another start", bareName, false, false, false},
        {"an unknown transfer syntax", Part10(Bytes().Short(0x0008, 0x0060, "CS", 2).Text("OT").str(), "1.2.3.4"), true,
         true, false},
        {"an empty transfer syntax", Part10(Bytes().Short(0x0008, 0x0060, "CS", 2).Text("OT").str(), ""), true, true,
         false},
        {"only file meta information", Part10(""), true, true, false},
    };
    for (const Case& c : cases) {
        const std::string path = folder.File("case.dcm");
        WriteFile(path, c.bytes);
        EXPECT_EQ(IsDicomFile(path, false), c.probe) << c.what;
        EXPECT_EQ(IsDicomFile(path, true), c.probeBare) << c.what;
        DicomDataSet dataSet;
        const ReadResult result = ReadPath(path, dataSet);
        EXPECT_EQ(result.read, c.read) << c.what << ": " << result.error;
        if (!c.read) {
            // ReadPath gives no error text when Open fails, so this also shows that the file was
            // opened and then refused by Read.
            EXPECT_FALSE(result.error.empty()) << c.what << " gives a reason";
        }
    }
    EXPECT_FALSE(IsDicomFile(folder.File("missing.dcm"), true));
}

TEST(Part10File, ReadsABareImplicitDataSetFromTheStart) {
    ScopedTempDir folder;
    const std::string path = folder.File("bare.dcm");
    // A reader that skipped 132 bytes here would land among the x characters of the second
    // element, 14 bytes before the end. Finding the character set, which is the first element,
    // proves that reading began at offset 0.
    WriteFile(path, Bytes().Implicit(0x0008, 0x0005, 10).Text("ISO_IR 100").Implicit(0x0010, 0x0020, 120)
                        .Text(std::string(120, 'x')).str());
    DicomDataSet dataSet;
    const ReadResult result = ReadPath(path, dataSet);
    ASSERT_TRUE(result.read) << result.error;
    EXPECT_EQ(result.syntax, Implicit);
    EXPECT_EQ(dataSet.Find(Id::SpecificCharacterSet)->GetTextValue(), "ISO_IR 100");
}

TEST(Part10File, WritesMetaInformationExplicitAndTheDataSetInItsSyntax) {
    ScopedTempDir folder;
    DicomDataSet dataSet;
    dataSet.Set(Id::TransferSyntaxUID, UIDDataType(std::string("1.2.840.10008.1.2")));
    dataSet.Set(Id::Rows, NumberDataType<int>(2));
    const std::string path = folder.File("implicit.dcm");
    ASSERT_TRUE(WritePath(path, dataSet, Implicit));
    const std::string bytes = ReadFile(path);
    // A Part 10 file starts with 128 preamble bytes, zero here, and the four letters "DICM", so
    // the first element is at offset 132.
    EXPECT_EQ(bytes.substr(0, 132), std::string(128, '\0') + "DICM");
    // The meta element carries its VR although the mode is Implicit, and the element after it has
    // none. The UID's 17 characters are padded with a null to 18. The comparison runs to the end
    // of the file, so an extra element would fail it.
    EXPECT_EQ(bytes.substr(132), Bytes().Short(0x0002, 0x0010, "UI", 18).Text(std::string("1.2.840.10008.1.2\0", 18))
                                     .Implicit(0x0028, 0x0010, 2).U16(2).str());

    DicomDataSet bare;
    bare.Set(Id::Rows, NumberDataType<int>(2));
    // This goes to the same path as the longer file before. The exact comparison also shows that
    // nothing of the old content remains after the 10 new bytes.
    ASSERT_TRUE(WritePath(path, bare, Explicit));
    EXPECT_EQ(ReadFile(path), Bytes().Short(0x0028, 0x0010, "US", 2).U16(2).str()) << "no preamble without group 0002";
}

TEST(Part10File, AFailedWriteKeepsTheOldFile) {
    ScopedTempDir folder;
    const std::string path = folder.File("kept.dcm");
    WriteFile(path, "old content");
    DicomDataSet dataSet;
    dataSet.Set(Id::Rows, NumberDataType<int>(2));
    // Study Description is an LO, whose explicit header has a 16-bit length field. 70000 is above
    // its limit of 65535, so the element can't be written in this mode.
    dataSet.Set(Id::StudyDescription, StringDataType(std::string(70000, 'x')));
    std::string error;
    EXPECT_FALSE(WritePath(path, dataSet, Explicit, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ReadFile(path), "old content");
    int entries = 0;
    if (DIR* dir = opendir(folder.Path().c_str())) {
        // Leaves out "." and ".." by their leading dot and a length of at most 2. A longer hidden
        // name such as ".tmp" is counted, so a hidden leftover would be noticed too.
        while (dirent* entry = readdir(dir))
            entries += entry->d_name[0] != '.' || std::string(entry->d_name).size() > 2 ? 1 : 0;
        closedir(dir);
    }
    EXPECT_EQ(entries, 1) << "no temporary file is left behind";
}

TEST(Part10File, ReadsWhatItWritesInEverySyntaxWithItsPixelFrames) {
    ScopedTempDir folder;
    DicomDataSet reference;
    // One reference is enough for the whole table, since Describe leaves out the parts that depend
    // on the transfer syntax.
    BuildImage(reference, WrittenSyntaxes[0].syntax);
    const Lines expected = Describe(reference);
    for (const WrittenSyntax& c : WrittenSyntaxes) {
        DicomDataSet written;
        BuildImage(written, c.syntax, c.encapsulated);
        const std::string path = folder.File("image.dcm");
        std::string error;
        ASSERT_TRUE(WritePath(path, written, c.mode, &error)) << c.syntax << ": " << error;

        // Declared before the data set and so destroyed after it, because the data set takes its
        // pixel frame from this stream.
        DicomFileDataStream stream(path, true);
        ASSERT_TRUE(stream.Open());
        DicomDataSet read;
        DicomDataSetFillCallback fill(&read);
        ASSERT_TRUE(stream.Read(fill, Implicit)) << c.syntax << ": " << stream.GetError();
        EXPECT_EQ(stream.GetSyntax(), c.mode);
        read.ReadCharacterSets();
        EXPECT_EQ(Describe(read), expected) << c.syntax;
        EXPECT_EQ(PixelBytes(read, stream, 0, 24), NaturalPixels()) << c.syntax;
    }
}

TEST(Part10File, WrittenFilesPassTheIndependentChecks) {
    if (!HaveTool("dcmdump"))
        GTEST_SKIP() << "dcmdump is not installed";
    ScopedTempDir folder;
    for (const WrittenSyntax& c : WrittenSyntaxes) {
        DicomDataSet dataSet;
        BuildImage(dataSet, c.syntax, c.encapsulated);
        const std::string path = folder.File("checked.dcm");
        ASSERT_TRUE(WritePath(path, dataSet, c.mode)) << c.syntax;
        // With +E dcmdump goes on past damage it finds, so success alone proves little and its
        // messages are searched as well.
        const ToolResult dump = RunTool({"dcmdump", "+E", path}, ToolErrors::Capture);
        EXPECT_TRUE(dump.Succeeded()) << c.syntax << "\n" << dump.output;
        EXPECT_FALSE(Complains(dump.output)) << c.syntax << "\n" << dump.output;
        EXPECT_NE(dump.output.find("(0010,0020) LO [ID-42]"), std::string::npos) << dump.output;
        // Each number takes 15 characters in this form, within the 16 that a DS value may have.
        EXPECT_NE(dump.output.find("(0028,0030) DS [2.50000000E-001\\5.00000000E-001]"), std::string::npos)
            << dump.output;
        // The encapsulated file gets no dciodvfy check, as its frame is not real JPEG data. Where
        // dciodvfy is missing, the dcmdump checks still count.
        if (c.encapsulated || !HaveTool("dciodvfy"))
            continue;
        const ToolResult verify = RunTool({"dciodvfy", path}, ToolErrors::Capture);
        // Only the word "Error" fails the test; warnings in the output are let through.
        EXPECT_EQ(verify.output.find("Error"), std::string::npos) << c.syntax << "\n" << verify.output;
    }
}

TEST(Part10File, ReadsTheSameElementsFromDcmconvInEveryEncoding) {
    if (!HaveTool("dcmconv"))
        GTEST_SKIP() << "dcmconv is not installed";
    ScopedTempDir folder;
    DicomDataSet original;
    BuildImage(original, "1.2.840.10008.1.2.1");
    const std::string source = folder.File("source.dcm");
    ASSERT_TRUE(WritePath(source, original, Explicit));
    const Lines expected = Describe(original);

    struct Case {
        const char* option;
        int mode;
    };
    // The options ask dcmconv for implicit, explicit, big endian and deflated output. A deflated
    // data set is explicit little endian once inflated, so the stream is expected to report
    // Explicit for it.
    for (const Case& c : {Case{"+ti", Implicit}, Case{"+te", Explicit}, Case{"+tb", BigEndian}, Case{"+td", Explicit}}) {
        const std::string converted = folder.File(std::string("converted") + c.option + ".dcm");
        const ToolResult conversion = RunTool({"dcmconv", c.option, source, converted}, ToolErrors::Capture);
        ASSERT_TRUE(conversion.Succeeded()) << c.option << "\n" << conversion.output;
        DicomFileDataStream stream(converted, true);
        ASSERT_TRUE(stream.Open());
        DicomDataSet read;
        DicomDataSetFillCallback fill(&read);
        ASSERT_TRUE(stream.Read(fill, Implicit)) << c.option << ": " << stream.GetError();
        EXPECT_EQ(stream.GetSyntax(), c.mode) << c.option;
        read.ReadCharacterSets();
        EXPECT_EQ(Describe(read), expected) << c.option;
        // dcmconv swaps the 16-bit words for big endian: 00 01 is stored as 01 00. Reading swaps
        // them back, so the plain ramp is expected for all four options.
        EXPECT_EQ(PixelBytes(read, stream, 0, 24), NaturalPixels()) << c.option;
    }
}

// The interpreter that has pydicom: Debian's, which a tool chain manager may hide behind its own.
std::string PydicomPython() {
    // The first interpreter that can import the module wins. An empty result means that neither
    // can, and the caller skips its test.
    for (const char* python : {"python3", "/usr/bin/python3"}) {
        if (RunTool({python, "-c", "import pydicom"}, ToolErrors::Capture).Succeeded())
            return python;
    }
    return std::string();
}

TEST(Part10File, ReadsFilesMadeByPydicom) {
    const std::string python = PydicomPython();
    if (python.empty())
        GTEST_SKIP() << "python3-pydicom is not installed";
    ScopedTempDir folder;
    const std::string script = TestDataDir() + "/dicom-stream/make_pydicom_fixture.py";
    for (const char* syntax : {"implicit", "explicit", "big"}) {
        const std::string path = folder.File(std::string(syntax) + ".dcm");
        const ToolResult made = RunTool({python, script, path, syntax}, ToolErrors::Capture);
        ASSERT_TRUE(made.Succeeded()) << made.output;
        DicomFileDataStream stream(path, true);
        ASSERT_TRUE(stream.Open());
        DicomDataSet read;
        DicomDataSetFillCallback fill(&read);
        ASSERT_TRUE(stream.Read(fill, Implicit)) << syntax << ": " << stream.GetError();
        read.ReadCharacterSets();

        PersonNameDataType name;
        ASSERT_TRUE(read.Get(Id::PatientsName, name));
        EXPECT_EQ(name.ToString("^", "=", Encoding::UTF8), "M\xC3\xBCller^J\xC3\xB6rg") << syntax;
        CodecValue::DoublePixelPair spacing;
        ASSERT_TRUE(read.Get(Id::PixelSpacing, spacing));
        EXPECT_EQ(spacing.GetValue(PixelAxes::Column).GetValue(), 0.5) << syntax;
        // This value is a tag, stored as two 16-bit numbers that each have their own byte order.
        // Swapped as one 32-bit number, the big endian bytes 00 18 10 63 would come out as
        // 10630018.
        EXPECT_EQ(read.GetText(Id::FrameIncrementPointer), "00181063") << syntax;
        NumberDataType<int> columns;
        ASSERT_TRUE(read.Get(Id::Columns, columns));
        EXPECT_EQ(columns.GetValue(), 3) << syntax;
        // The cast gives null both for a missing element and for one that is not a sequence, so
        // the one assertion below covers both before the pointer is used.
        auto* sequence = dynamic_cast<DicomDataSetSequenceElement*>(read.Find(Id::ReferencedImageSequence));
        ASSERT_NE(sequence, nullptr) << syntax;
        ASSERT_EQ(sequence->GetItemCount(), 2u) << syntax;
        UIDDataType referenced;
        ASSERT_TRUE(sequence->FirstItem()->Get(Id::ReferencedSOPInstanceUID, referenced));
        // The UID has 13 characters and is padded to 14 in the file; the padding must not show in
        // the value.
        EXPECT_EQ(referenced.GetValue(), "1.2.3.4.5.6.8") << syntax;
        // pydicom stores the bytes given as the file's own words: in big endian the words
        // 0x0001, 0x0203 ..., which read into the machine's order as 01 00 03 02 ... (as dcmdump shows).
        std::string words = NaturalPixels();
        if (std::string(syntax) == "big") {
            for (std::size_t i = 0; i + 1 < words.size(); i += 2)
                std::swap(words[i], words[i + 1]);
        }
        EXPECT_EQ(PixelBytes(read, stream, 0, 24), words) << syntax;
    }
}

} // namespace
