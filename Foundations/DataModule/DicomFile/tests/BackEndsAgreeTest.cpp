// The two back ends of the DICOM file adapter check each other: the same files, read through the
// external access library (type 0) and through the own stream (type 2), give the same walk, the same
// values, the same rows and the same frames; and a file the library saves again dumps as before.
#include "VendorTestSupport.h"

#include "XmlCodecTesting.h"

#include "DataSet/CorePatientDataSet.h"
#include "DataSet/EquipmentDataRow.h"
#include "DataSet/ImageDataRow.h"
#include "DataSet/PatientDataRow.h"
#include "DataSet/PatientDataSet.h"
#include "DataSet/SeriesDataRow.h"
#include "DataSet/StudyDataRow.h"
#include "DicomFile/EtiamFileDataAdapter.h"
#include "DicomFile/VantelFileDataAdapter.h"
#include "Dictionary/DicomAttributeId.h"
#include "EtiamCodec/EtiamDcmAcc32Wrapper.h"
#include "LargestAllocation.h"

#include <memory>
#include <optional>

namespace {

using namespace VendorTest;
using namespace OrvaneTest;
using Id = DicomAttributeId;

// A null value has no text: some types make one up (a null UID holds a new UID).
template <typename T> std::string Described(const T& value, const std::string& text) {
    // The " read" mark makes the modified flag part of the comparison: a modified 5 gives "5
    // read", an untouched null gives "null". Two back ends that agree on the value but not on the
    // flag therefore differ.
    return (value.IsNull() ? "null" : text) + (value.IsModified() ? " read" : "");
}

// What the element value readers give for the attributes of the fixtures, one line each.
std::vector<std::string> ValueLines(DicomFileDataAdapter& adapter) {
    // The lines carry no attribute names and are compared by their place, so the order of the
    // calls below is fixed for both sides. Each helper adds exactly one line, for a null value
    // too, which keeps the later lines aligned. The callers open the adapter first.
    std::vector<std::string> lines;
    auto text = [&](std::int32_t id, DicomDataElement* parent = nullptr) {
        WStringDataType value;
        adapter.ReadElementValue(id, value, parent);
        lines.push_back(Described(value, value.GetValue(Encoding::UTF8)));
    };
    // Unlike Described, this keeps the text of a null name behind the "null " mark and leaves the
    // modified flag out.
    auto name = [&](std::int32_t id) {
        PersonNameDataType value;
        adapter.ReadElementValue(id, value, nullptr);
        lines.push_back(std::string(value.IsNull() ? "null " : "") +
                        value.ToString("^", "=", Encoding::UTF8));
    };
    auto number = [&](std::int32_t id) {
        NumberDataType<int> value;
        adapter.ReadElementValue(id, value, nullptr);
        lines.push_back(Described(value, value.ToString()));
    };
    auto real = [&](std::int32_t id) {
        NumberDataType<double> value;
        adapter.ReadElementValue(id, value, nullptr);
        lines.push_back(Described(value, value.ToString()));
    };
    // The value is a by-value generic parameter: the type of the argument picks the reader and the
    // text form, and the fresh object passed in is what gets filled. The backslash is the
    // separator DICOM itself uses between multiple values.
    auto list = [&](std::int32_t id, auto value, DicomDataElement* parent = nullptr) {
        adapter.ReadElementValue(id, value, parent);
        lines.push_back(Described(value, value.ToString("\\")));
    };
    auto single = [&](std::int32_t id, auto value) {
        adapter.ReadElementValue(id, value, nullptr);
        lines.push_back(Described(value, value.ToString()));
    };
    name(Id::PatientsName);
    name(Id::ReferringPhysiciansName);
    text(Id::PatientID);
    text(Id::AccessionNumber);
    text(Id::Manufacturer);
    text(Id::ManufacturersModelName);
    text(Id::DocumentTitle);
    text(Id::MIMETypeOfEncapsulatedDocument);
    single(Id::PatientsSex, CodedStringDataType<Sex::Enum>());
    single(Id::PatientsBirthDate, DateTimeDataType());
    // Date and time are two elements that end up in one value, so they go through the paired
    // reader and not through single.
    DateTimeDataType study;
    adapter.ReadDateTimePair(Id::StudyDate, Id::StudyTime, study, nullptr);
    lines.push_back(Described(study, study.ToString()));
    single(Id::StudyInstanceUID, UIDDataType());
    single(Id::SeriesInstanceUID, UIDDataType());
    single(Id::SOPInstanceUID, UIDDataType());
    single(Id::SOPClassUID, CodedStringDataType<SOPClass::Enum>());
    single(Id::Modality, CodedStringDataType<Modality::Enum>());
    single(Id::ImageLaterality, CodedStringDataType<Laterality::Enum>());
    single(Id::ViewPosition, CodedStringDataType<Orvane::DataModule::ViewPosition::Enum>());
    single(Id::DetectorType, CodedStringDataType<Orvane::DataModule::DetectorType::Enum>());
    single(Id::PresentationIntentType,
           CodedStringDataType<Orvane::DataModule::PresentationIntentType::Enum>());
    single(Id::ConversionType, CodedStringDataType<Orvane::DataModule::ConversionType::Enum>());
    single(Id::PhotometricInterpretation, CodedStringDataType<PhotometricInterpretation::Enum>());
    single(Id::PixelRepresentation, CodedNumberDataType<PixelRepresentation::Enum>());
    single(Id::PlanarConfiguration, CodedNumberDataType<PlanarConfiguration::Enum>());
    for (std::int32_t id : {Id::SeriesNumber, Id::InstanceNumber, Id::Rows, Id::Columns, Id::BitsAllocated,
                            Id::NumberOfFrames, Id::SmallestImagePixelValue})
        number(id);
    for (std::int32_t id : {Id::SliceThickness, Id::RescaleIntercept, Id::RescaleSlope})
        real(id);
    // Compared by its text alone, with neither the null nor the modified mark.
    MultiCharSetDataType sets;
    adapter.ReadElementValue(Id::SpecificCharacterSet, sets, nullptr);
    lines.push_back(sets.ToString("\\"));
    list(Id::ImageType, CodecValue::ImageTypeList());
    list(Id::PatientOrientation, CodecValue::PatientOrientationList());
    list(Id::PixelSpacing, CodecValue::DoublePixelPair());
    list(Id::ImagerPixelSpacing, CodecValue::DoubleList());
    list(Id::ImagePositionPatient, CodecValue::PositionCoordinatesList());
    list(Id::ImageOrientationPatient, CodecValue::DirectionCosinesList());
    list(Id::WindowCenter, CodecValue::DoubleList());
    // The raw bytes are the line, so one differing byte of the document is enough to fail the
    // comparison.
    PointerDataType document;
    adapter.ReadElementValue(Id::EncapsulatedDocument, document, nullptr);
    lines.push_back(document.GetBytes());
    // Items of sequences, nested too.
    std::unique_ptr<DicomDataElement> references = adapter.FindRootElement(Id::ReferencedImageSequence);
    // Items count from 0, so this is the second one. Without the sequence the pointer stays null,
    // and the read below then has a null parent, as the root lookups above do.
    std::unique_ptr<DicomDataElement> second = references ? adapter.GetItem(references.get(), 1) : nullptr;
    // Asked at the root as well as in the item below: a back end that wandered into the items of a
    // sequence during a root lookup would give a different line here.
    single(Id::ReferencedSOPInstanceUID, UIDDataType());
    UIDDataType referenced;
    adapter.ReadElementValue(Id::ReferencedSOPInstanceUID, referenced, second.get());
    // The count tells a missing sequence (-1) from an empty one (0), which the value alone would
    // not.
    lines.push_back(std::to_string(references ? references->ItemCount : -1) + " " +
                    Described(referenced, referenced.ToString()));
    // Two levels of nesting: the shared groups at the root, then the pixel measures inside their
    // first item. If either is missing, measures stays null and the PixelSpacing line repeats the
    // root lookup made earlier, still one line.
    std::unique_ptr<DicomDataElement> shared =
        adapter.FindItem(Id::SharedFunctionalGroupsSequence, nullptr, 0);
    std::unique_ptr<DicomDataElement> measures =
        shared ? adapter.FindItem(Id::PixelMeasuresSequence, shared.get(), 0) : nullptr;
    list(Id::PixelSpacing, CodecValue::DoublePixelPair(), measures.get());
    // Nested values again, but reached by the other lookups: FindRootElement, FindElement inside a
    // parent and GetItem, where the lines above use FindItem. Each step is guarded, because the
    // fixtures do not all hold these groups.
    std::unique_ptr<DicomDataElement> frames = adapter.FindRootElement(Id::PerFrameFunctionalGroupsSequence);
    std::unique_ptr<DicomDataElement> position =
        frames ? adapter.FindElement(Id::PlanePositionSequence, frames.get(), 1) : nullptr;
    std::unique_ptr<DicomDataElement> positionItem = position ? adapter.GetItem(position.get(), 0) : nullptr;
    list(Id::ImagePositionPatient, CodecValue::PositionCoordinatesList(), positionItem.get());
    return lines;
}

// Every row the file gave, as the suite's XML writes it, the instance's parents first.
std::vector<std::string> RowTexts(CorePatientDataSet& dataSet) {
    using XmlCodecModule::Testing::WrittenRow;
    // Each instance gives five texts: patient, study, series, equipment and then itself. A parent
    // that was not found still takes its place as "no row", so the two lists stay aligned, and a
    // parent shared by several instances is written again for each of them.
    std::vector<std::string> texts;
    DataCollection<InstanceDataRow*> instances;
    dataSet.GetInstanceRows(instances);
    for (InstanceDataRow* instance : instances) {
        PatientDataRow* patient = nullptr;
        StudyDataRow* study = nullptr;
        SeriesDataRow* series = nullptr;
        EquipmentDataRow* equipment = nullptr;
        dataSet.GetPatient(instance, patient);
        dataSet.GetStudy(instance, study);
        dataSet.GetSeries(instance, series);
        dataSet.GetEquipment(instance, equipment);
        // The casts give the braced list one element type; four different row pointer types would
        // not deduce to a single initializer list.
        for (const DataRow* row : {static_cast<DataRow*>(patient), static_cast<DataRow*>(study),
                                   static_cast<DataRow*>(series), static_cast<DataRow*>(equipment)})
            texts.push_back(row != nullptr ? WrittenRow(*row) : "no row");
        texts.push_back(WrittenRow(*instance) + " class " + std::to_string(instance->GetSOPClass()));
    }
    return texts;
}

// One parameter of the suites: a dump to build a DICOM file from, and how its pixel data is to be
// read. The test names are derived from the dump's path, so the part between the slash and the
// first dot must be unique within a suite.
struct Fixture {
    const char* dump;
    // The length in bytes handed to ReadFrameBytes for each frame. The encapsulated fixture passes
    // 0, as compressed frames have no common length.
    std::uint32_t frameLength;
    // How many frames the loops read, from 0 up. With 0, as for the PDF fixture, the loops make no
    // pass and only the remaining checks of a test count.
    std::uint32_t frames;
};

// GoogleTest makes a new fixture object for each test, so each one builds its own file in its own
// temporary folder and cannot see what another test saved there.
class BackEndsAgree : public testing::TestWithParam<Fixture> {
protected:
    void SetUp() override {
        // A missing dump2dcm only skips the test, while a missing access library or a file that
        // could not be made fails it. In all three cases the test body does not run.
        if (!HaveTool("dump2dcm"))
            GTEST_SKIP() << "dump2dcm (dcmtk) is not installed";
        ASSERT_TRUE(EnsureDcmAcc32Loaded()) << "the access library is not beside the tests";
        m_File = MakeFixture(GetParam().dump, m_Folder.Path());
        ASSERT_FALSE(m_File.empty()) << GetParam().dump;
    }

    ScopedTempDir m_Folder;
    std::string m_File;
};

TEST_P(BackEndsAgree, WalksGiveTheSameElementsAndTexts) {
    EtiamFileDataAdapter vendor(m_File);
    VantelFileDataAdapter own(m_File);
    const std::vector<std::string> lines = Walk(vendor);
    // Two empty walks would agree with each other, so a minimum number of lines is asked for
    // before the comparison.
    EXPECT_GT(lines.size(), 10u);
    ExpectSameLines(lines, Walk(own), "walk");
}

TEST_P(BackEndsAgree, ValueReadersGiveTheSameValues) {
    EtiamFileDataAdapter vendor(m_File);
    VantelFileDataAdapter own(m_File);
    // ValueLines reads through adapters that are already open, so there is no point in going on if
    // either of them fails here.
    ASSERT_TRUE(vendor.OpenWithCharacterSet());
    ASSERT_TRUE(own.OpenWithCharacterSet());
    const std::vector<std::string> expected = ValueLines(own);
    ExpectSameLines(ValueLines(vendor), expected, "values");
    EXPECT_TRUE(vendor.Close(nullptr));
    EXPECT_TRUE(own.Close(nullptr));
}

// Compares whole rows: whatever the module mappings fill, both back ends must fill alike.
TEST_P(BackEndsAgree, FillGivesTheSameRows) {
    EtiamFileDataAdapter vendor(m_File);
    VantelFileDataAdapter own(m_File);
    PatientDataSet vendorRows;
    PatientDataSet ownRows;
    DataCollection<InstanceDataRow*> vendorInstances;
    DataCollection<InstanceDataRow*> ownInstances;
    // The own back end's answer is kept as the expectation for the other, so the result of Fill is
    // compared as well as the rows. The instance collections only satisfy the call: RowTexts asks
    // the data sets for their instances.
    const bool ownFilled = own.Fill(ownRows, ownInstances, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(ownFilled);
    EXPECT_EQ(vendor.Fill(vendorRows, vendorInstances, nullptr, nullptr, nullptr, nullptr, nullptr),
              ownFilled);
    ExpectSameLines(RowTexts(vendorRows), RowTexts(ownRows), "rows");
}

TEST_P(BackEndsAgree, FramesReadTheSameBytes) {
    EtiamFileDataAdapter vendor(m_File);
    VantelFileDataAdapter own(m_File);
    ASSERT_TRUE(vendor.OpenWithCharacterSet());
    ASSERT_TRUE(own.OpenWithCharacterSet());
    for (std::uint32_t frame = 0; frame < GetParam().frames; ++frame) {
        PointerDataType vendorBytes;
        PointerDataType ownBytes;
        vendor.ReadFrameBytes(Id::PixelData, frame, GetParam().frameLength, vendorBytes, nullptr);
        own.ReadFrameBytes(Id::PixelData, frame, GetParam().frameLength, ownBytes, nullptr);
        // If both back ends read nothing, their bytes would still compare equal; this makes sure
        // there was a frame to compare.
        EXPECT_FALSE(ownBytes.IsNull()) << frame;
        EXPECT_EQ(vendorBytes.GetBytes(), ownBytes.GetBytes()) << frame;
        EXPECT_EQ(vendorBytes.IsFromOW(), ownBytes.IsFromOW()) << frame;
    }
    // The decoded reads below are made after this close, so ReadFrames runs here on adapters the
    // test no longer holds open.
    vendor.Close(nullptr);
    own.Close(nullptr);
    // Decoded frames, as far as decoders exist: both back ends succeed or fail alike.
    for (std::uint32_t frame = 0; frame < GetParam().frames; ++frame) {
        // Each frame gets a new data set with one image row per back end, so neither sees frames
        // left by the other or by the previous pass. The cast and the assertion check that the
        // storage class really gave image rows.
        PatientDataSet scratch;
        auto* vendorImage =
            dynamic_cast<ImageDataRow*>(scratch.NewInstanceRow(SOPClass::UnknownImageStorage));
        auto* ownImage = dynamic_cast<ImageDataRow*>(scratch.NewInstanceRow(SOPClass::UnknownImageStorage));
        ASSERT_TRUE(vendorImage && ownImage);
        const bool ownRead = own.ReadFrames(*ownImage, DicomFileDataAdapter::ReadOneFrame, frame, 1, 0);
        EXPECT_EQ(vendor.ReadFrames(*vendorImage, DicomFileDataAdapter::ReadOneFrame, frame, 1, 0), ownRead);
        const FrameContainerDataType::Frame* vendorFrame = vendorImage->m_ImagePixel.m_Frames.GetFrame(frame);
        const FrameContainerDataType::Frame* ownFrame = ownImage->m_ImagePixel.m_Frames.GetFrame(frame);
        // This has to be an assertion: once both frames are known to be present or absent
        // together, the test of ownFrame below also covers the use of vendorFrame.
        ASSERT_EQ(vendorFrame != nullptr, ownFrame != nullptr) << frame;
        if (ownFrame != nullptr && ownFrame->GetPlaneEntry(0) != nullptr &&
            vendorFrame->GetPlaneEntry(0) != nullptr) {
            EXPECT_EQ(vendorFrame->GetPlaneEntry(0)->GetBytes(), ownFrame->GetPlaneEntry(0)->GetBytes())
                << frame;
        }
    }
}

TEST_P(BackEndsAgree, FileSavedAgainDumpsAsBefore) {
    if (!HaveTool("dcmdump"))
        GTEST_SKIP() << "dcmdump is not installed";
    const std::string saved = m_Folder.File("saved.dcm");
    EtiamFileDataAdapter vendor(saved);
    // The saved file is opened for writing with the fixture as its source and closed with no
    // change in between. It is read only after Close has succeeded, when the library is done with
    // it.
    ASSERT_TRUE(vendor.Open(DicomFileDataAdapter::OpenForWriting, m_File));
    ASSERT_TRUE(vendor.Close(nullptr));
    // With -dc dcmdump does not correct the data it reads, so a difference it would otherwise even
    // out remains visible in the lines.
    const ToolResult before = RunTool({"dcmdump", "-dc", m_File}, ToolErrors::Capture);
    const ToolResult after = RunTool({"dcmdump", "-dc", saved}, ToolErrors::Capture);
    // Without the original's dump there is nothing to compare with, so that failure ends the test.
    // A failed dump of the copy lets it go on, and the line comparison then shows how far the copy
    // could be read.
    ASSERT_TRUE(before.Succeeded()) << before.output;
    EXPECT_TRUE(after.Succeeded()) << after.output;
    std::vector<std::string> beforeLines;
    std::vector<std::string> afterLines;
    Split(before.output, '\n', beforeLines);
    Split(after.output, '\n', afterLines);
    ExpectSameLines(afterLines, beforeLines, "dcmdump");
    // And the own back end reads the saved file as the original.
    VantelFileDataAdapter original(m_File);
    VantelFileDataAdapter again(saved);
    EXPECT_EQ(Walk(again), Walk(original));
}

// The rows without the transfer syntax the instance records.
std::vector<std::string> RowTextsBesidesTheSyntax(CorePatientDataSet& dataSet) {
    std::vector<std::string> texts = RowTexts(dataSet);
    for (std::string& text : texts) {
        // A deflated copy differs from its source in this entry by design. The erase runs from the
        // start of the element through its closing "/>": with at = 10 and "/>" found at 60 it
        // takes 60 + 2 - 10 = 52 characters. A row without the entry stays as it is.
        const std::size_t at = text.find("<string key=\"transfersyntax\"");
        if (at != std::string::npos)
            text.erase(at, text.find("/>", at) + 2 - at);
    }
    return texts;
}

// The deflated syntax holds native pixel data only: its fixtures are those without encapsulated frames.
class DeflatedCopy : public BackEndsAgree {};

// A deflated copy (DCMTK's dcmconv +td) reads to the same values, rows and frames as the file itself
// through either back end.
TEST_P(DeflatedCopy, ReadsAsTheFileItself) {
    if (!HaveTool("dcmconv"))
        GTEST_SKIP() << "dcmconv (dcmtk) is not installed";
    const std::string deflated = m_Folder.File("deflated.dcm");
    const ToolResult made = RunTool({"dcmconv", "+td", m_File, deflated}, ToolErrors::Capture);
    ASSERT_TRUE(made.Succeeded()) << made.output;
    // Each back end is compared with itself, plain file against deflated copy, and not with the
    // other one. The label in the messages tells which of the two failed.
    for (const bool vendorBackEnd : {true, false}) {
        const char* which = vendorBackEnd ? "vendor" : "own";
        std::unique_ptr<DicomFileDataAdapter> plain, copy;
        if (vendorBackEnd) {
            plain = std::make_unique<EtiamFileDataAdapter>(m_File);
            copy = std::make_unique<EtiamFileDataAdapter>(deflated);
        } else {
            plain = std::make_unique<VantelFileDataAdapter>(m_File);
            copy = std::make_unique<VantelFileDataAdapter>(deflated);
        }
        ASSERT_TRUE(plain->OpenWithCharacterSet()) << which;
        ASSERT_TRUE(copy->OpenWithCharacterSet()) << which;
        // The plain file's lines are the expected side throughout this test, as the copy was
        // derived from it.
        ExpectSameLines(ValueLines(*copy), ValueLines(*plain), std::string(which) + " values");
        for (std::uint32_t frame = 0; frame < GetParam().frames; ++frame) {
            PointerDataType plainBytes;
            PointerDataType copyBytes;
            plain->ReadFrameBytes(Id::PixelData, frame, GetParam().frameLength, plainBytes, nullptr);
            copy->ReadFrameBytes(Id::PixelData, frame, GetParam().frameLength, copyBytes, nullptr);
            EXPECT_EQ(copyBytes.GetBytes(), plainBytes.GetBytes()) << which << " " << frame;
        }
        // Both adapters are closed before Fill, which is called in this suite on adapters the test
        // does not hold open.
        plain->Close(nullptr);
        copy->Close(nullptr);
        PatientDataSet plainRows;
        PatientDataSet copyRows;
        DataCollection<InstanceDataRow*> plainInstances;
        DataCollection<InstanceDataRow*> copyInstances;
        ASSERT_TRUE(plain->Fill(plainRows, plainInstances, nullptr, nullptr, nullptr, nullptr, nullptr))
            << which;
        ASSERT_TRUE(copy->Fill(copyRows, copyInstances, nullptr, nullptr, nullptr, nullptr, nullptr))
            << which;
        ExpectSameLines(RowTextsBesidesTheSyntax(copyRows), RowTextsBesidesTheSyntax(plainRows),
                        std::string(which) + " rows");
    }
}

// GoogleTest allows only letters, digits and underscores in these names.
// "dicom-file-adapter/ct-slice.dump" loses its folder, then all from the first dot, and the dash
// becomes an underscore: "ct_slice". A path without a slash is kept whole, since npos + 1 wraps to
// 0.
std::string FixtureName(const testing::TestParamInfo<Fixture>& info) {
    std::string name = info.param.dump;
    name = name.substr(name.find('/') + 1);
    name = name.substr(0, name.find('.'));
    for (char& c : name)
        c = c == '-' ? '_' : c;
    return name;
}

const Fixture kNativeFixtures[] = {{"dicom-file-adapter/ct-slice.dump", 24, 1},
                                   {"dicom-vendor/dx.dump", 12, 1},
                                   {"dicom-vendor/xray3d.dump", 8, 2},
                                   {"dicom-vendor/sc.dump", 12, 1},
                                   {"dicom-vendor/pdf.dump", 0, 0}};

// The native fixtures are listed here one by one, because the encapsulated one is added behind
// them. A new entry in kNativeFixtures reaches DeflatedCopy by itself, but this suite only when
// its index is added here.
INSTANTIATE_TEST_SUITE_P(Fixtures, BackEndsAgree,
                         testing::Values(kNativeFixtures[0], kNativeFixtures[1], kNativeFixtures[2],
                                         kNativeFixtures[3], kNativeFixtures[4],
                                         Fixture{"dicom-vendor/encapsulated.dump", 0, 2}),
                         FixtureName);

// DeflatedCopy inherits the set-up of BackEndsAgree but not its tests: only the tests declared for
// DeflatedCopy run here. The same prefix may be used twice, since the suite's name is part of the
// full test name.
INSTANTIATE_TEST_SUITE_P(Fixtures, DeflatedCopy, testing::ValuesIn(kNativeFixtures), FixtureName);

} // namespace

namespace {

// A deflated data set whose one text element claims 0x41414141 bytes, inflating to a few dozen (a
// finding of the fuzz target): refused by either back end, with an error that says so, before anything
// of that size is allocated.
TEST(DeflatedFiles, AValueClaimingMoreThanTheDataSetInflatesToIsRefusedUnallocated) {
    ASSERT_TRUE(EnsureDcmAcc32Loaded()) << "the access library is not beside the tests";
    ScopedTempDir folder;
    const std::string path = folder.File("claims.dcm");
    // The corpus file is copied into the temporary folder, and the expected message below is built
    // from the path of that copy.
    WriteFile(path, ReadFile(TestDataDir() +
                             "/dicom-file-adapter-corpus/bad-deflated-value-longer-than-data-set.dcm"));
    // Each back end gives its own reason. The own reader names the claimed length and the element:
    // 1094795585 is 0x41414141 in decimal. The library's side reports only that no data set could
    // be read.
    const struct {
        bool vendorBackEnd;
        const char* reason;
    } cases[] = {{true, "the DICOM access library reads no data set from it"},
                 {false, "the length 1094795585 of (0010,4000)"}};
    for (const auto& c : cases) {
        const bool vendorBackEnd = c.vendorBackEnd;
        std::unique_ptr<DicomFileDataAdapter> adapter;
        if (vendorBackEnd)
            adapter = std::make_unique<EtiamFileDataAdapter>(path);
        else
            adapter = std::make_unique<VantelFileDataAdapter>(path);
        PatientDataSet rows;
        DataCollection<InstanceDataRow*> instances;
        // Starts as true, so the check below passes only if Fill ran and answered false.
        bool filled = true;
        // Fill runs inside the measurement. If no figure comes back, only the size check is left
        // out; the refusal, the error code and the message are still checked.
        const std::optional<std::size_t> largest = LargestAllocation(
            [&] { filled = adapter->Fill(rows, instances, nullptr, nullptr, nullptr, nullptr, nullptr); });
        EXPECT_FALSE(filled) << vendorBackEnd;
        if (largest) {
            // The limit is 4 MiB, while the claimed length is about 1044 MiB, so allocating the
            // value at its claimed size could not pass unnoticed.
            EXPECT_LT(*largest, std::size_t(4) << 20) << vendorBackEnd;
        }
        EXPECT_EQ(adapter->GetError().GetCode(), DicomFileDataAdapter::FileUnreadable) << vendorBackEnd;
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test: the result is 0 or npos. Text after the reason may vary.
        EXPECT_EQ(adapter->GetError().GetMessage().rfind(
                      "The DICOM file " + path + " cannot be read: " + c.reason, 0),
                  0u)
            << adapter->GetError().GetMessage();
    }
}

} // namespace
