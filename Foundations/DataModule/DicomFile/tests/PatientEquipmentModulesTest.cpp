// The patient, study, series and equipment modules with the attributes of their variants, and the
// encapsulated document module: what a row reads from a file and what it writes back.
#include "ModuleTestSupport.h"

#include "DataSet/CrSeriesDataRow.h"
#include "DataSet/CtSeriesDataRow.h"
#include "DataSet/DxEquipmentDataRow.h"
#include "DataSet/DxSeriesDataRow.h"
#include "DataSet/EncapsulatedDocumentDataRow.h"
#include "DataSet/IoSeriesDataRow.h"
#include "DataSet/PatientDataRow.h"
#include "DataSet/PresentationStateSeriesDataRow.h"
#include "DataSet/ScEquipmentDataRow.h"
#include "DataSet/ScSeriesDataRow.h"
#include "DataSet/StudyDataRow.h"
#include "DataSet/XRay3DCraniofacialSeriesDataRow.h"

namespace {

using namespace ModuleTest;

// Google Test makes a new fixture object for each test, so every test starts with an empty folder
// and may use file names that others use too.
class ModuleFiles : public ::testing::Test {
protected:
    // Wraps hand-made elements in a Part 10 file, so that a test can hold attributes the writer
    // itself would not produce. The elements go in as they were appended, so add them in ascending
    // tag order, as DICOM requires.
    std::string Crafted(const std::string& name, const Bytes& body) {
        const std::string path = folder.File(name);
        WriteFile(path, Part10(body.str()));
        return path;
    }
    ScopedTempDir folder;
};

TEST_F(ModuleFiles, APatientBornAtATimeIsWrittenBackWithTheDateOnly) {
    Bytes body;
    Element(body, 0x0010, 0x0010, "PN", "Doe^Jane");
    Element(body, 0x0010, 0x0030, "DA", "19800229");
    Element(body, 0x0010, 0x0032, "TM", "231500");
    const std::string source = Crafted("born.dcm", body);
    const std::string target = folder.File("born-again.dcm");

    PatientDataRow patient;
    ASSERT_TRUE(ReadModules(source, [&](ModuleAdapter& file) { return file.ReadPatientRow(patient); }));
    // Date and time are two elements in the file but one value in the row: 19800229 and 231500
    // become 19800229231500.
    EXPECT_EQ(patient.m_PatientBirthDate.ToString(DateTimeKind::DateTime), "19800229231500");
    ASSERT_TRUE(WriteModules(target, [&](ModuleAdapter& file) { return file.WritePatientRow(patient); }));
    EXPECT_TRUE(Has(target, Id::PatientsBirthDate));
    // The time is dropped on writing although the row still holds it. That is why the row read
    // back is compared by its date alone.
    EXPECT_FALSE(Has(target, Id::PatientsBirthTime));
    PatientDataRow again;
    ASSERT_TRUE(ReadModules(target, [&](ModuleAdapter& file) { return file.ReadPatientRow(again); }));
    EXPECT_EQ(again.m_PatientBirthDate.ToString(DateTimeKind::Date), "19800229");
}

TEST_F(ModuleFiles, AFileWithoutPatientAttributesGivesAnEmptyPatientThatWritesNothing) {
    Bytes body;
    Element(body, 0x0008, 0x0060, "CS", "CT");
    const std::string source = Crafted("anonymous.dcm", body);
    const std::string target = folder.File("anonymous-again.dcm");

    PatientDataRow patient;
    // A value from an earlier use of the row. Reading a file without the attribute must clear it
    // and leave it unmodified, or one patient's ID would pass to the next.
    patient.m_PatientID = Text("left over");
    ASSERT_TRUE(ReadModules(source, [&](ModuleAdapter& file) { return file.ReadPatientRow(patient); }));
    EXPECT_TRUE(patient.m_PatientID.IsNull() && !patient.m_PatientID.IsModified());
    EXPECT_TRUE(patient.m_PatientName.IsNull());
    EXPECT_TRUE(patient.m_PatientBirthDate.IsNull());
    EXPECT_TRUE(patient.m_OtherPatientNames.IsNull() && !patient.m_OtherPatientNames.IsModified());
    ASSERT_TRUE(WriteModules(target, [&](ModuleAdapter& file) { return file.WritePatientRow(patient); }));
    // The elements must be missing altogether; one that is present with no value would fail here
    // too.
    for (const std::int32_t id : {Id::PatientsName, Id::PatientID, Id::PatientsBirthDate, Id::PatientsSex,
                                  Id::OtherPatientNames, Id::PatientsWeight, Id::PregnancyStatus})
        EXPECT_FALSE(Has(target, id)) << id;
}

TEST_F(ModuleFiles, AStudyDateAndTimeAreWrittenAsTwoElementsOnlyWhenSet) {
    const std::string unset = folder.File("unset.dcm");
    const std::string set = folder.File("set.dcm");
    StudyDataRow study;
    // The row has a value to write besides the date, so the first file is not empty and the
    // missing date and time are the only point in question.
    study.m_StudyInstanceUID = UIDDataType("1.2.3");
    ASSERT_TRUE(WriteModules(unset, [&](ModuleAdapter& file) { return file.WriteStudyRow(study); }));
    EXPECT_FALSE(Has(unset, Id::StudyDate));
    EXPECT_FALSE(Has(unset, Id::StudyTime));

    // The same row is written again with only the date and time added, so the two elements in the
    // second file come from this value.
    ASSERT_TRUE(study.m_StudyDateTime.FromString("20240131101500"));
    ASSERT_TRUE(WriteModules(set, [&](ModuleAdapter& file) { return file.WriteStudyRow(study); }));
    StudyDataRow read;
    ASSERT_TRUE(ReadModules(set, [&](ModuleAdapter& file) {
        // The row joins both elements into one value, so each is also read on its own.
        // ReadElementValue succeeds for an absent element as well, and IsModified is what tells
        // that a value was found.
        DateTimeDataType date;
        DateTimeDataType time;
        return file.ReadStudyRow(read) && file.ReadElementValue(Id::StudyDate, date, nullptr) &&
               file.ReadElementValue(Id::StudyTime, time, nullptr) && date.IsModified() && time.IsModified();
    }));
    EXPECT_EQ(read.m_StudyDateTime.ToString(DateTimeKind::DateTime), "20240131101500");
}

// A file holding the attributes of every series variant.
Bytes SeriesVariantAttributes() {
    Bytes body;
    // Besides the Series Instance UID these are the six attributes of VariantIds, each with a
    // value. What a row fails to write back was therefore left out by its type and not missing
    // from the source.
    Element(body, 0x0008, 0x0068, "CS", "FOR PRESENTATION");
    Element(body, 0x0018, 0x1160, "SH", "ALUMINUM");
    Element(body, 0x0018, 0x1260, "SH", "PLATE1");
    Element(body, 0x0018, 0x5101, "CS", "AP");
    Element(body, 0x0020, 0x000E, "UI", "1.2.826.0.1.3680043.10.543.8.1");
    Element(body, 0x0020, 0x0052, "UI", "1.2.826.0.1.3680043.10.543.8.2");
    Element(body, 0x0020, 0x1040, "LO", "NASION");
    return body;
}

// A case names a row type through a factory, since the types share only their base class. The ids
// in written must stand in the order of VariantIds, because the test compares them as a list.
struct SeriesVariantCase {
    const char* what;
    std::function<std::unique_ptr<SeriesDataRow>()> make;
    std::vector<std::int32_t> written;
};

class SeriesVariant : public ::testing::TestWithParam<SeriesVariantCase> {};

// The test looks for these ids in the target one by one, so an attribute not listed here is not
// checked. A new variant attribute has to be added both here and in SeriesVariantAttributes.
const std::vector<std::int32_t> VariantIds = {Id::PresentationIntentType, Id::FilterType, Id::PlateType,
                                              Id::ViewPosition, Id::FrameOfReferenceUID,
                                              Id::PositionReferenceIndicator};

TEST_P(SeriesVariant, MapsTheAttributesOfItsTypeAndNoOthers) {
    ScopedTempDir folder;
    const std::string source = folder.File("variants.dcm");
    const std::string target = folder.File("variant.dcm");
    WriteFile(source, Part10(SeriesVariantAttributes().str()));
    // All cases read the same source file, so the type made here is the only thing that can make
    // their results differ.
    std::unique_ptr<SeriesDataRow> series = GetParam().make();
    ASSERT_TRUE(ReadModules(source, [&](ModuleAdapter& file) { return file.ReadSeriesRow(*series); }));
    EXPECT_EQ(series->m_SeriesInstanceUID.GetValue(), "1.2.826.0.1.3680043.10.543.8.1");
    ASSERT_TRUE(WriteModules(target, [&](ModuleAdapter& file) { return file.WriteSeriesRow(*series); }));
    // Each type writes this element. For a type that is expected to write none of the variant
    // attributes, it shows that the series was written at all.
    EXPECT_TRUE(Has(target, Id::SeriesInstanceUID));
    // Collected in the order of VariantIds. The comparison of the whole lists catches a missing
    // attribute as well as one that belongs to another type.
    std::vector<std::int32_t> written;
    for (const std::int32_t id : VariantIds)
        if (Has(target, id))
            written.push_back(id);
    EXPECT_EQ(written, GetParam().written);
}

// Returns a factory and not a row. The parameter can then be copied, which a unique_ptr would
// prevent, and each test gets a new row. RowT must derive from SeriesDataRow, which needs a
// virtual destructor because the row is deleted through it.
template <typename RowT> std::function<std::unique_ptr<SeriesDataRow>()> Make() {
    return [] { return std::unique_ptr<SeriesDataRow>(new RowT()); };
}

// DX and IO keep the presentation intent and the frame of reference. CT, SC and XRay3D keep only
// the frame of reference with its position indicator. CR keeps filter, plate and view position but
// no frame of reference, and a presentation state keeps none of the six.
INSTANTIATE_TEST_SUITE_P(
    Types, SeriesVariant,
    ::testing::Values(
        SeriesVariantCase{"DX", Make<DxSeriesDataRow>(),
                          {Id::PresentationIntentType, Id::FrameOfReferenceUID, Id::PositionReferenceIndicator}},
        SeriesVariantCase{"IO", Make<IoSeriesDataRow>(),
                          {Id::PresentationIntentType, Id::FrameOfReferenceUID, Id::PositionReferenceIndicator}},
        SeriesVariantCase{"CT", Make<CtSeriesDataRow>(), {Id::FrameOfReferenceUID, Id::PositionReferenceIndicator}},
        SeriesVariantCase{"SC", Make<ScSeriesDataRow>(), {Id::FrameOfReferenceUID, Id::PositionReferenceIndicator}},
        SeriesVariantCase{"XRay3D", Make<XRay3DCraniofacialSeriesDataRow>(),
                          {Id::FrameOfReferenceUID, Id::PositionReferenceIndicator}},
        SeriesVariantCase{"CR", Make<CrSeriesDataRow>(), {Id::FilterType, Id::PlateType, Id::ViewPosition}},
        SeriesVariantCase{"PresentationState", Make<PresentationStateSeriesDataRow>(), {}}),
    CaseName<SeriesVariantCase>);

TEST_F(ModuleFiles, ADxDetectorReadFromOlderTagsIsWrittenBackUnderTheStandardOnes) {
    Bytes body;
    // A private creator at element 0011 reserves the elements 1100 to 11FF of its group. The
    // spacing at 111B below therefore belongs to this creator and is unknown without this line.
    Element(body, 0x0009, 0x0011, "LO", "VANTEL");
    Element(body, 0x0009, 0x111B, "DS", "0.1\\0.2");
    // Date and time of the calibration are separate elements here; the row joins them into
    // 20240102101010.
    Element(body, 0x0018, 0x700C, "DA", "20240102");
    Element(body, 0x0018, 0x700E, "TM", "101010");
    Element(body, 0x0028, 0x0402, "CS", "GEOMETRY");
    Element(body, 0x0028, 0x0404, "LO", "phantom");
    const std::string source = Crafted("older-detector.dcm", body);
    const std::string target = folder.File("detector.dcm");

    DxEquipmentDataRow equipment;
    ASSERT_TRUE(ReadModules(source, [&](ModuleAdapter& file) { return file.ReadEquipmentRow(equipment); }));
    // Stops the test if the private spacing was not taken over, before its values are used.
    ASSERT_FALSE(equipment.m_PixelSpacing.IsNull());
    EXPECT_DOUBLE_EQ(equipment.m_PixelSpacing.GetValue(PixelAxes::Row).GetValue(), 0.1);
    EXPECT_EQ(equipment.m_PixelSpacingCalibrationType.GetValue(), PixelSpacingCalibrationType::Geometry);
    EXPECT_EQ(Utf8(equipment.m_PixelSpacingCalibrationDescription), "phantom");
    EXPECT_EQ(equipment.m_DateOfLastDetectorCalibration.ToString(DateTimeKind::DateTime), "20240102101010");

    ASSERT_TRUE(WriteModules(target, [&](ModuleAdapter& file) { return file.WriteEquipmentRow(equipment); }));
    // What came from the private element and from group 0028 elements 0402 and 0404 has to appear
    // under the standard tags. Of the calibration only the date is expected.
    for (const std::int32_t id : {Id::PixelSpacing, Id::PixelSpacingCalibrationType,
                                  Id::PixelSpacingCalibrationDescription, Id::DateOfLastDetectorCalibration})
        EXPECT_TRUE(Has(target, id)) << id;
    // The older tags must be gone, or the file would hold the same facts twice and a later change
    // to one of them could make the two disagree.
    for (const std::int32_t id : {Id::CorrectedPatientPixelSpacing, Id::WrongPixelSpacingCalibrationType,
                                  Id::WrongPixelSpacingCalibrationDescription, Id::TimeOfLastDetectorCalibration})
        EXPECT_FALSE(Has(target, id)) << id;
    // A second look with a tool that shares no code with the writer. Without dcmdump the checks
    // above still stand.
    if (HaveTool("dcmdump")) {
        const std::vector<std::string> lines = DumpLines(target);
        const std::vector<std::string> spacing = DumpLinesOf(lines, "(0028,0030)");
        // Exactly one line is asserted first, because the next line takes the first entry without
        // a check of its own.
        ASSERT_EQ(spacing.size(), 1u);
        EXPECT_EQ(DumpValue(spacing[0]), "1.00000000E-001\\2.00000000E-001");
        EXPECT_TRUE(DumpLinesOf(lines, "(0028,0402)").empty());
    }
}

// The private temperatures and voltages and the detector temperature a DX equipment row writes.
struct TemperatureCase {
    const char* what;
    std::vector<double> temperatures;
    std::vector<double> voltages;
    // With 0 standing for none, a case can't express a detector that really reports 0 degrees.
    double own; // 0: none of its own
    bool privateBlock;
    double written; // 0: no Detector Temperature
};

class DetectorTemperature : public ::testing::TestWithParam<TemperatureCase> {};

TEST_P(DetectorTemperature, IsTheDetectorsOwnOrTheHottestOfItsSensors) {
    const TemperatureCase& c = GetParam();
    ScopedTempDir folder;
    const std::string path = folder.File("temperatures.dcm");
    DxEquipmentDataRow equipment;
    // Set in every case, so that the row has something to write even when the case gives neither
    // temperatures nor voltages.
    equipment.m_Manufacturer = Text("Maker");
    // The list of a new row is empty and grows as entries are assigned by index. A case without
    // temperatures leaves it empty, and then its element must not be written.
    for (unsigned int i = 0; i < c.temperatures.size(); ++i)
        equipment.m_DetectorTemperatures[i].SetValue(c.temperatures[i]);
    for (unsigned int i = 0; i < c.voltages.size(); ++i)
        equipment.m_DetectorVoltages[i].SetValue(c.voltages[i]);
    if (c.own != 0)
        equipment.m_DetectorTemperature.SetValue(c.own);
    ASSERT_TRUE(WriteModules(path, [&](ModuleAdapter& file) { return file.WriteEquipmentRow(equipment); }));

    // The private creator is expected as soon as one of the two lists has entries and not
    // otherwise, so no private block is reserved without content.
    EXPECT_EQ(Has(path, Id::PrivateCreatorIdentifier), c.privateBlock);
    EXPECT_EQ(Has(path, Id::DetectorTemperaturesInCelsiusDegrees), !c.temperatures.empty());
    EXPECT_EQ(Has(path, Id::DetectorVoltagesInV), !c.voltages.empty());
    NumberDataType<double> temperature;
    // The read succeeds even where the element is absent. In that case the number stays unmodified
    // with the value 0, which is why written can use 0 for a missing element in both checks below.
    ASSERT_TRUE(ReadModules(
        path, [&](ModuleAdapter& file) { return file.ReadElementValue(Id::DetectorTemperature, temperature, nullptr); }));
    EXPECT_EQ(temperature.IsModified(), c.written != 0);
    EXPECT_DOUBLE_EQ(temperature.GetValue(), c.written);
}

// Of 31.5, 33 and 32 the highest, 33, is written. A temperature of the detector's own wins even if
// it is lower: 20 against 33. With -4 and 0 no sensor is above 0, so the private list is written
// but no Detector Temperature. Voltages alone bring the private block without a temperature, and
// with no lists there is neither.
INSTANTIATE_TEST_SUITE_P(
    Rows, DetectorTemperature,
    ::testing::Values(TemperatureCase{"hottest", {31.5, 33, 32}, {}, 0, true, 33},
                      TemperatureCase{"own wins", {31.5, 33}, {}, 20, true, 20},
                      TemperatureCase{"none above 0", {-4, 0}, {}, 0, true, 0},
                      TemperatureCase{"voltages only", {}, {12, 5}, 0, true, 0},
                      TemperatureCase{"no private lists", {}, {}, 0, false, 0}),
    CaseName<TemperatureCase>);

TEST_F(ModuleFiles, ASecondaryCaptureDeviceSurvivesARoundTrip) {
    const std::string path = folder.File("sc.dcm");
    ScEquipmentDataRow written;
    written.m_ConversionType.SetValue(ConversionType::WSD);
    written.m_SecondaryCaptureDeviceID = Text("SCAN-1");
    // Two versions, because the attribute can hold several values in one element. With a single
    // one, a reader that stops at the first or mixes up their order would go unnoticed.
    written.m_SecondaryCaptureDeviceSoftwareVersions[0] = Text("1.0");
    written.m_SecondaryCaptureDeviceSoftwareVersions[1] = Text("2.1");
    ASSERT_TRUE(WriteModules(path, [&](ModuleAdapter& file) { return file.WriteEquipmentRow(written); }));
    ScEquipmentDataRow read;
    ASSERT_TRUE(ReadModules(path, [&](ModuleAdapter& file) { return file.ReadEquipmentRow(read); }));
    EXPECT_EQ(read.m_ConversionType.GetValue(), ConversionType::WSD);
    EXPECT_EQ(Utf8(read.m_SecondaryCaptureDeviceID), "SCAN-1");
    // The count is asserted before the second entry is used, and it also fails if both versions
    // come back as one text.
    ASSERT_EQ(read.m_SecondaryCaptureDeviceSoftwareVersions.Count(), 2u);
    EXPECT_EQ(Utf8(read.m_SecondaryCaptureDeviceSoftwareVersions[1]), "2.1");
}

TEST_F(ModuleFiles, AnEncapsulatedDocumentCarriesAnEmptyConceptNameAndItsBytesOnlyWhenAsked) {
    const std::string path = folder.File("document.dcm");
    const std::string pdf = "%PDF-1.4\n%%EOF\r\n";
    // The text is 9 + 7 = 16 bytes long. DICOM values have an even length, so an odd one would get
    // a padding byte in the file and could not be expected back unchanged.
    ASSERT_EQ(pdf.size() % 2, 0u);
    EncapsulatedDocumentDataRow written;
    ASSERT_TRUE(written.m_ContentDateTime.FromString("20240301083000"));
    written.m_DocumentTitle = Text("Report");
    written.m_MIMETypeOfEncapsulatedDocument = Text("application/pdf");
    written.m_EncapsulatedDocument.AssignBytes(pdf);
    ASSERT_TRUE(WriteModules(path, [&](ModuleAdapter& file) { return file.WriteEncapsulatedDocument(written); }));
    // The concept name is a Type 2 attribute of the encapsulated document module: it has to be in
    // the file even when nothing is known, here as a sequence without items.
    EXPECT_EQ(Items(path, Id::ConceptNameCodeSequence), 0);
    EXPECT_TRUE(Has(path, Id::ContentDate));
    EXPECT_TRUE(Has(path, Id::ContentTime));

    // Even a document row with nothing in it.
    const std::string bare = folder.File("bare.dcm");
    EncapsulatedDocumentDataRow nothing;
    ASSERT_TRUE(WriteModules(bare, [&](ModuleAdapter& file) { return file.WriteEncapsulatedDocument(nothing); }));
    EXPECT_EQ(Items(bare, Id::ConceptNameCodeSequence), 0);

    // The enumerators are cast to int because all entries of a braced list in a range-based for
    // must have the same type.
    for (const std::int32_t flags : {0, int(DicomFileDataAdapter::ReadPixelBlock), int(DicomFileDataAdapter::ReadIconBlock),
                                     int(DicomFileDataAdapter::ReadAllFrames)}) {
        // A new row for each flag, so that bytes loaded in one pass can't satisfy the check of the
        // next.
        EncapsulatedDocumentDataRow read;
        ASSERT_TRUE(ReadModules(path, [&](ModuleAdapter& file) { return file.ReadEncapsulatedDocument(read, flags); }));
        // Date and title have to arrive with any flags, as only the document's bytes depend on
        // them.
        EXPECT_EQ(read.m_ContentDateTime.ToString(DateTimeKind::DateTime), "20240301083000") << flags;
        EXPECT_EQ(Utf8(read.m_DocumentTitle), "Report");
        // Either the pixel or the icon flag brings the bytes. ReadAllFrames alone does not, and
        // for it as for 0 the document must stay null.
        const bool asked = (flags & (DicomFileDataAdapter::ReadPixelBlock | DicomFileDataAdapter::ReadIconBlock)) != 0;
        EXPECT_EQ(read.m_EncapsulatedDocument.IsNull(), !asked) << flags;
        if (asked) {
            EXPECT_EQ(read.m_EncapsulatedDocument.GetBytes(), pdf);
        }
    }
}

} // namespace
