// The element value readers and writers of the file adapter: what null and modified mean after a
// read, what a writer leaves in the file, date and time pairs, sequences, character sets and VRs.
#include "FileAdapterTestSupport.h"

#include "ExternalTool.h"

#include <gtest/gtest.h>

namespace {

using namespace AdapterTest;
using namespace OrvaneTest;

// Patient ID and Accession Number present but empty, Patient's Name and Study Date with values.
std::string FileWithEmptyElements() {
    Bytes body;
    Element(body, 0x0008, 0x0020, "DA", "20240131");
    Element(body, 0x0008, 0x0050, "SH", "");
    Element(body, 0x0010, 0x0010, "PN", "Doe^John");
    Element(body, 0x0010, 0x0020, "LO", "");
    Element(body, 0x0020, 0x0013, "IS", "");
    return Part10(body.str());
}

class ElementValueRules : public ::testing::Test {
protected:
    void SetUp() override {
        source = folder.File("source.dcm");
        WriteFile(source, FileWithEmptyElements());
    }

    ScopedTempDir folder;
    std::string source;
};

TEST_F(ElementValueRules, AnAbsentElementReadsNullAndNotModifiedWhateverTheValueHeldBefore) {
    VantelFileDataAdapter adapter(source);
    ASSERT_TRUE(adapter.Open(ForReading, std::string()));
    WStringDataType text(std::string("before"));
    text.SetModified(true);
    NumberDataType<int> number(5);
    number.SetModified(true);
    PersonNameDataType name;
    name.FromCharSetString(MultiCharSetDataType(CharSet::DefaultRepertoire), "Roe^Jane");
    name.SetPresent(true);
    CodecValue::UIntList list;
    list[0].SetValue(3);
    list.SetModified(true);
    PointerDataType bytes(std::string("abc"));
    bytes.SetPresent(true);

    adapter.ReadElementValue(Id::StudyDescription, text, nullptr);
    adapter.ReadElementValue(Id::SeriesNumber, number, nullptr);
    adapter.ReadElementValue(Id::ReferringPhysiciansName, name, nullptr);
    adapter.ReadElementValue(Id::ReferencedFrameNumber, list, nullptr);
    adapter.ReadElementValue(Id::EncapsulatedDocument, bytes, nullptr);
    EXPECT_TRUE(text.IsNull() && !text.IsModified());
    EXPECT_EQ(text.GetValue(), "");
    EXPECT_TRUE(number.IsNull() && !number.IsModified());
    EXPECT_EQ(number.GetValue(), 0);
    EXPECT_TRUE(name.IsNull() && !name.IsPresent());
    EXPECT_TRUE(list.IsNull() && !list.IsModified());
    EXPECT_EQ(list.Count(), 0u);
    EXPECT_TRUE(bytes.IsNull() && !bytes.IsPresent());
}

TEST_F(ElementValueRules, APresentEmptyElementReadsNullAndModifiedAndIsWrittenBackEmpty) {
    VantelFileDataAdapter reader(source);
    ASSERT_TRUE(reader.Open(ForReading, std::string()));
    WStringDataType patientId;
    WStringDataType accession;
    NumberDataType<int> instanceNumber;
    reader.ReadElementValue(Id::PatientID, patientId, nullptr);
    reader.ReadElementValue(Id::AccessionNumber, accession, nullptr);
    reader.ReadElementValue(Id::InstanceNumber, instanceNumber, nullptr);
    EXPECT_TRUE(patientId.IsNull() && patientId.IsModified());
    EXPECT_TRUE(accession.IsNull() && accession.IsModified());
    // A number without a value is a 0 that was there.
    EXPECT_TRUE(!instanceNumber.IsNull() && instanceNumber.IsModified());
    EXPECT_EQ(instanceNumber.GetValue(), 0);
    ASSERT_TRUE(reader.Close(nullptr));

    const std::string written = folder.File("written.dcm");
    ASSERT_TRUE(
        WriteNewFile(written, TransferSyntax::ExplicitVRLittleEndian, [&](DicomFileDataAdapter& adapter) {
            adapter.WriteElementValue(Id::PatientID, patientId, nullptr);
            adapter.WriteElementValue(Id::AccessionNumber, accession, nullptr);
        }));
    VantelFileDataAdapter check(written);
    ASSERT_TRUE(check.Open(ForReading, std::string()));
    for (const std::int32_t id : {Id::PatientID, Id::AccessionNumber}) {
        std::unique_ptr<DicomDataElement> element = check.FindRootElement(id);
        ASSERT_NE(element, nullptr) << id;
        EXPECT_EQ(element->GetValueText(), "") << id;
    }
    EXPECT_FALSE(check.HasElement(Id::InstanceNumber, nullptr));
}

TEST_F(ElementValueRules, AValueThatWasNeverSetOrLastMadeNullLeavesTheFilesElementAsItIs) {
    const std::string target = folder.File("rewritten.dcm");
    VantelFileDataAdapter adapter(target);
    ASSERT_TRUE(adapter.Open(ForWriting, source));
    PersonNameDataType neverSet;
    WStringDataType madeNull(std::string("changed"));
    madeNull.SetModified(true);
    madeNull.SetNull();
    adapter.WriteElementValue(Id::PatientsName, neverSet, nullptr);
    adapter.WriteElementValue(Id::StudyDate, DateTimeDataType(), nullptr);
    adapter.WriteElementValue(Id::PatientID, madeNull, nullptr);
    adapter.WriteElementValue(Id::StudyDescription, WStringDataType(), nullptr);
    ASSERT_TRUE(adapter.Close(nullptr));

    VantelFileDataAdapter check(target);
    ASSERT_TRUE(check.Open(ForReading, std::string()));
    PersonNameDataType name;
    check.ReadElementValue(Id::PatientsName, name, nullptr);
    EXPECT_EQ(name.ToString(), "Doe^John");
    EXPECT_EQ(check.FindRootElement(Id::StudyDate)->GetValueText(), "20240131");
    EXPECT_TRUE(check.HasElement(Id::PatientID, nullptr));
    EXPECT_FALSE(check.HasElement(Id::StudyDescription, nullptr));
}

TEST_F(ElementValueRules, AValueOverwritesTheElementAlreadyInTheFile) {
    const std::string target = folder.File("rewritten.dcm");
    VantelFileDataAdapter adapter(target);
    ASSERT_TRUE(adapter.Open(ForWriting, source));
    adapter.WriteElementValue(Id::PatientID, WStringDataType(std::string("ID-9")), nullptr);
    ASSERT_TRUE(adapter.Close(nullptr));
    VantelFileDataAdapter check(target);
    ASSERT_TRUE(check.Open(ForReading, std::string()));
    WStringDataType patientId;
    check.ReadElementValue(Id::PatientID, patientId, nullptr);
    EXPECT_EQ(patientId.GetValue(Encoding::UTF8), "ID-9");
}

TEST(ElementValueDateTime, ADateAndATimeJoinOnlyWhenTheDateIsThere) {
    struct Case {
        const char* what;
        const char* date;
        const char* time;
        bool null;
        bool modified;
        const char* text;
    };
    const Case cases[] = {
        {"both", "20240131", "101530", false, true, "20240131101530"},
        {"the date alone", "20240131", nullptr, false, true, "20240131"},
        {"the time alone", nullptr, "101530", true, false, ""},
        {"neither", nullptr, nullptr, true, false, ""},
    };
    ScopedTempDir folder;
    for (const Case& c : cases) {
        Bytes body;
        if (c.date)
            Element(body, 0x0008, 0x0020, "DA", c.date);
        if (c.time)
            Element(body, 0x0008, 0x0030, "TM", c.time);
        Element(body, 0x0008, 0x0060, "CS", "CT");
        const std::string path = folder.File("dates.dcm");
        WriteFile(path, Part10(body.str()));
        VantelFileDataAdapter adapter(path);
        ASSERT_TRUE(adapter.Open(ForReading, std::string())) << c.what;
        DateTimeDataType value(std::string("19990101000000"));
        value.SetModified(true);
        adapter.ReadDateTimePair(Id::StudyDate, Id::StudyTime, value, nullptr);
        EXPECT_EQ(value.IsNull(), c.null) << c.what;
        EXPECT_EQ(value.IsModified(), c.modified) << c.what;
        if (!c.null) {
            EXPECT_EQ(value.ToString(DateTimeKind::DateTime).substr(0, std::string(c.text).size()), c.text)
                << c.what;
        }
    }
}

TEST(ElementValueSequence, AValueUnderASequenceIsReadFromItsFirstItem) {
    ScopedTempDir folder;
    const std::string path = folder.File("sequence.dcm");
    Bytes first;
    Element(first, 0x0008, 0x1155, "UI", "1.2.3.4");
    Bytes second;
    Element(second, 0x0008, 0x1155, "UI", "1.2.3.5");
    Element(second, 0x0008, 0x1160, "IS", "3");
    Bytes body;
    body.Long(0x0008, 0x1140, "SQ", std::uint32_t(first.size() + second.size() + 16))
        .Item(std::uint32_t(first.size()))
        .Text(first.str())
        .Item(std::uint32_t(second.size()))
        .Text(second.str());
    WriteFile(path, Part10(body.str()));
    VantelFileDataAdapter adapter(path);
    ASSERT_TRUE(adapter.Open(ForReading, std::string()));
    std::unique_ptr<DicomDataElement> sequence = adapter.FindRootElement(Id::ReferencedImageSequence);
    ASSERT_NE(sequence, nullptr);
    UIDDataType instance;
    CodecValue::IntList frames;
    adapter.ReadElementValue(Id::ReferencedSOPInstanceUID, instance, sequence.get());
    adapter.ReadElementValue(Id::ReferencedFrameNumber, frames, sequence.get());
    EXPECT_EQ(instance.GetValue(), "1.2.3.4");
    EXPECT_TRUE(frames.IsNull() && !frames.IsModified());
}

TEST(ElementValueCharacterSet, TextsAndNamesAreWrittenInTheAdaptersCharacterSet) {
    ScopedTempDir folder;
    const std::string path = folder.File("latin1.dcm");
    VantelFileDataAdapter adapter(path);
    ASSERT_TRUE(adapter.Open(ForWriting, std::string()));
    AddMeta(adapter, TransferSyntax::ExplicitVRLittleEndian);
    adapter.SetCharacterSet(MultiCharSetDataType(CharSet::ISO_IR_100));
    adapter.WriteElementValue(Id::SpecificCharacterSet, adapter.GetCharacterSet(), nullptr);
    PersonNameDataType name;
    name.FromCharSetString(MultiCharSetDataType(CharSet::ISO_IR_192), "M\xC3\xBCller^J\xC3\xB6rg");
    adapter.WriteElementValue(Id::PatientsName, name, nullptr);
    adapter.WriteElementValue(Id::StudyDescription, WStringDataType(std::string("K\xC3\xA4se")), nullptr);
    const TransferSyntax::Enum syntax = TransferSyntax::ExplicitVRLittleEndian;
    ASSERT_TRUE(adapter.Close(&syntax));

    const std::string file = ReadFile(path);
    EXPECT_NE(file.find("M\xFCller^J\xF6rg"), std::string::npos);
    EXPECT_NE(file.find("K\xE4se"), std::string::npos);
    if (!HaveTool("dcmdump"))
        GTEST_SKIP() << "dcmdump (dcmtk) is not installed";
    const std::string dump = ToolOutput({"dcmdump", "+U8", path});
    EXPECT_NE(dump.find("[M\xC3\xBCller^J\xC3\xB6rg]"), std::string::npos) << dump;
}

TEST(ElementValueRepresentation, AVROverrideDecidesHowTheValueIsStored) {
    if (!HaveTool("dcmdump"))
        GTEST_SKIP() << "dcmdump (dcmtk) is not installed";
    ScopedTempDir folder;
    const std::string path = folder.File("descriptors.dcm");
    CodecValue::IntList descriptor;
    descriptor[0].SetValue(256);
    descriptor[1].SetValue(-100);
    descriptor[2].SetValue(16);
    ASSERT_TRUE(
        WriteNewFile(path, TransferSyntax::ExplicitVRLittleEndian, [&](DicomFileDataAdapter& adapter) {
            adapter.WriteElementValue(Id::RedPaletteColorLookupTableDescriptor, descriptor,
                                      ValueRepresentation::SS, nullptr);
            adapter.WriteElementValue(Id::LUTDescriptor, descriptor, ValueRepresentation::US, nullptr);
        }));
    const std::string dump = ToolOutput({"dcmdump", path});
    EXPECT_NE(dump.find("(0028,1101) SS 256\\-100\\16"), std::string::npos) << dump;
    EXPECT_NE(dump.find("(0028,3002) US 256\\65436\\16"), std::string::npos) << dump;
}

TEST(ElementValueFrames, AFrameIsReadFromItsPlaceInThePixelData) {
    ScopedTempDir folder;
    const std::string path = folder.File("frames.dcm");
    WriteFile(path, Part10(Bytes().Long(0x7FE0, 0x0010, "OB", 8).Text("AAAABBBB").str()));
    VantelFileDataAdapter adapter(path);
    ASSERT_TRUE(adapter.Open(ForReading, std::string()));
    PointerDataType frame;
    adapter.ReadFrameBytes(Id::PixelData, 1, 4, frame, nullptr);
    EXPECT_EQ(frame.GetBytes(), "BBBB");
    EXPECT_TRUE(frame.IsPresent());
    adapter.ReadFrameBytes(Id::PixelData, 2, 4, frame, nullptr);
    EXPECT_TRUE(frame.IsNull());
    EXPECT_TRUE(frame.IsPresent());
}

} // namespace
