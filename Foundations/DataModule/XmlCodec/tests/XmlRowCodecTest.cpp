/*
 * Checks that patient, study, series, equipment and transfer rows turn into the expected XML
 * elements and come back with the same values. The early tests compare exact text from WrittenRow
 * or load handwritten XML through a Scratch, which pins down keys, order, null handling and number
 * parsing. The later tests fill a row, pass it with a second row to WriteReadWrite, and compare
 * the two texts as well as single fields. Rows that belong to a data set come from a RowMaker,
 * which is declared before them and stays in scope as long as they are used.
 */
#include <gtest/gtest.h>

#include "DataSet/ScEquipmentDataRow.h"
#include "XmlCodec/XmlRowCodec.h"
#include "XmlCodec/XmlRowDispatch.h"
#include "XmlCodecTesting.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {
namespace {

using namespace Testing;

// Fills two components of the alphabetic representation and leaves the rest unset. Unset
// components still show up in the written element as empty attributes, such as middle="".
void SetName(PersonNameDataType& name, const std::string& family, const std::string& given) {
    name.GetRepresentation(PersonNameDataType::Alphabetic)[PersonNameComponent::FamilyName].SetValue(family);
    name.GetRepresentation(PersonNameDataType::Alphabetic)[PersonNameComponent::GivenName].SetValue(given);
}

// Reads through the const GetValue accessors, so looking at a name cannot add a component to it.
// Returns the alphabetic family name, the same place SetName writes to.
std::string Family(const PersonNameDataType& name) {
    return name.GetRepresentation(PersonNameDataType::Alphabetic)
        .GetValue(PersonNameComponent::FamilyName)
        .ToDisplayString();
}

TEST(XmlRowCodec, APatientIsWrittenFieldByFieldAndNullFieldsLeaveNothing) {
    // Three fields are set and three elements come out. Birth date and other IDs stay null and
    // leave no trace, not even an empty element.
    PatientDataRow patient;
    SetName(patient.m_PatientName, "Doe", "Jane");
    patient.m_PatientID.SetValue("P-7");
    patient.m_PatientSex.FromString("F");
    EXPECT_EQ(WrittenRow(patient),
              "<patient>"
              "<name key=\"name\" family=\"Doe\" given=\"Jane\" middle=\"\" prefix=\"\" suffix=\"\" />"
              "<string key=\"id\" value=\"P-7\" />"
              "<string key=\"sex\" value=\"F\" meaning=\"Female\" />"
              "</patient>");
    // Clear comes before writing so that no field holds a value. A row with nothing to write still
    // yields its own element, here the self-closed transfer.
    TransferDataRow transfer;
    transfer.Clear();
    EXPECT_EQ(WrittenRow(transfer), "<transfer />");
}

TEST(XmlRowCodec, SexMeaningsFollowTheValue) {
    // The value is written as it stands and the meaning is looked up from it. "X" is none of the
    // three known codes, so it keeps value="X" and gets the meaning "Unknown".
    const std::pair<const char*, const char*> cases[] = {
        {"M", "Male"}, {"F", "Female"}, {"O", "Other"}, {"X", "Unknown"}};
    for (const auto& [code, meaning] : cases) {
        PatientDataRow patient;
        patient.m_PatientSex.FromString(code);
        EXPECT_EQ(WrittenRow(patient), std::string("<patient><string key=\"sex\" value=\"") + code +
                                           "\" meaning=\"" + meaning + "\" /></patient>");
    }
}

TEST(XmlRowCodec, OtherPatientIdsAreWrittenUpToTheFirstGapAndReadBackInOrder) {
    PatientDataRow patient;
    // A multi-valued field becomes one element per value, all with the same key, in index order.
    patient.m_OtherPatientIDs[0].SetValue("A");
    patient.m_OtherPatientIDs[1].SetValue("B");
    patient.m_OtherPatientIDs[2].SetValue("C");
    EXPECT_EQ(WrittenRow(patient),
              "<patient><string key=\"otherid\" value=\"A\" /><string key=\"otherid\" value=\"B\" />"
              "<string key=\"otherid\" value=\"C\" /></patient>");
    // Writing stops at the first empty slot: index 0 holds "A", index 1 is null, so "F" at index 5
    // is not written.
    PatientDataRow gap;
    gap.m_OtherPatientIDs[0].SetValue("A");
    gap.m_OtherPatientIDs[5].SetValue("F");
    EXPECT_EQ(WrittenRow(gap), "<patient><string key=\"otherid\" value=\"A\" /></patient>");

    Scratch scratch;
    PatientDataRow read;
    // Elements that repeat the key are appended in document order. The XML comment between them
    // takes no slot, and "OtherID" matches "otherid" because keys ignore case, so X lands at index
    // 0 and Y at index 1.
    ReadPatientFromXml(scratch.Load("<patient><string key=\"otherid\" value=\"X\"/><!--c-->"
                                    "<string key=\"OtherID\" value=\"Y\"/></patient>"),
                       read);
    ASSERT_EQ(read.m_OtherPatientIDs.Count(), 2u);
    EXPECT_EQ(read.m_OtherPatientIDs.GetValue(0).ToDisplayString(), "X");
    EXPECT_EQ(read.m_OtherPatientIDs.GetValue(1).ToDisplayString(), "Y");
}

TEST(XmlRowCodec, KeysAreReadInAnyCaseOnlyUnderTheirOwnElement) {
    Scratch scratch;
    PatientDataRow patient;
    // A value from before the read, to show that reading replaces the row instead of merging into
    // it.
    patient.m_PatientID.SetValue("left over");
    // Each child tests one rule. "BirthDate" matches in any case, but the attribute name itself
    // must be "key", so the element with "Key" is passed over. The id inside the nested study is
    // not a direct child and does not count for the patient. The modality key has no patient
    // field, and loose text is skipped.
    ReadPatientFromXml(scratch.Load("<patient>"
                                    "<date key=\"BirthDate\" year=\"1970\" month=\"02\" day=\"03\"/>"
                                    "<string Key=\"id\" value=\"ignored\"/>"
                                    "<study><string key=\"id\" value=\"study\"/></study>"
                                    "<string key=\"modality\" value=\"CT\"/>"
                                    "text between"
                                    "</patient>"),
                       patient);
    EXPECT_EQ(patient.m_PatientBirthDate.ToString(DateTimeKind::Date), "19700203");
    // The row was cleared first; no child names the patient ID.
    EXPECT_TRUE(patient.m_PatientID.IsNull());

    // The same children go to both a study and a series. The keys "date" and "uid" carry no row
    // type, so the reader that is called decides which members they fill.
    const std::string children = "<datetime key=\"date\" year=\"2001\" month=\"02\" day=\"03\" hour=\"04\" "
                                 "minute=\"05\" second=\"06\"/><string key=\"uid\" value=\"1.2.3\"/>";
    StudyDataRow study;
    ReadStudyFromXml(scratch.Load("<study>" + children + "</study>"), study);
    RowMaker maker;
    SeriesDataRow& series = *maker.DataSet().NewSeriesRow(SOPClass::CTImageStorage);
    ReadSeriesFromXml(scratch.Load("<series>" + children + "</series>"), series);
    EXPECT_EQ(study.m_StudyDateTime.ToString(DateTimeKind::DateTime), "20010203040506");
    EXPECT_EQ(study.m_StudyInstanceUID.GetValue(), "1.2.3");
    EXPECT_EQ(series.m_SeriesDateTime.ToString(DateTimeKind::DateTime), "20010203040506");
    EXPECT_EQ(series.m_SeriesInstanceUID.GetValue(), "1.2.3");
}

TEST(XmlRowCodec, IntegersReadTheirLeadingNumberAndNeverStayNull) {
    // Parsing takes the leading number and ignores what follows: "12abc" gives 12 and " -4" gives
    // -4 after the blank. An empty or missing value gives 0, not null. 99999999999 does not fit in
    // an int and is held at 2147483647. The last case also shows that the element may be called
    // string instead of number, since the key is what selects the field.
    const std::pair<const char*, int> cases[] = {
        {"<number key=\"number\" value=\"12abc\"/>", 12},
        {"<number key=\"number\" value=\" -4\"/>", -4},
        {"<number key=\"number\" value=\"\"/>", 0},
        {"<number key=\"number\"/>", 0},
        {"<string key=\"number\" value=\"99999999999\"/>", 2147483647},
    };
    RowMaker maker;
    for (const auto& [child, number] : cases) {
        Scratch scratch;
        // A new row for every case, so a number from the case before cannot make this one pass.
        SeriesDataRow& series = *maker.DataSet().NewSeriesRow(SOPClass::Unknown);
        ReadSeriesFromXml(scratch.Load(std::string("<series>") + child + "</series>"), series);
        EXPECT_FALSE(series.m_SeriesNumber.IsNull()) << child;
        EXPECT_EQ(series.m_SeriesNumber.GetValue(), number) << child;
    }
}

TEST(XmlRowCodec, ATransferCodeTravelsAsAString) {
    TransferDataRow transfer;
    // Clear empties the row first, so the exact text below can list just the two fields set here.
    transfer.Clear();
    // Code is set before Status but written after it: the order of the elements is fixed by the
    // codec, not by the order of assignment.
    transfer.Code.SetValue(-42);
    transfer.Status.SetValue(TransferStatus::InProgress);
    EXPECT_EQ(WrittenRow(transfer),
              "<transfer><string key=\"status\" value=\"In progress\" /><string key=\"code\" value=\"-42\" />"
              "</transfer>");
    TransferDataRow read;
    Scratch scratch;
    // The code was written as a string element, so this shows that a number is parsed from one on
    // the way back, sign included.
    ReadTransferFromXml(scratch.Load(WrittenRow(transfer)), read);
    EXPECT_EQ(read.Code.GetValue(), -42);
    EXPECT_EQ(read.Status.GetValue(), TransferStatus::InProgress);
}

TEST(XmlRowCodec, OnlyASecondaryCaptureEquipmentWritesItsCaptureDevice) {
    RowMaker maker;
    // Both rows are used as ScEquipmentDataRow, so both have the capture device members. What
    // differs is the row type, and that is what the writer goes by. The static_casts hold only
    // while NewEquipmentRow creates that class for these two SOP classes.
    auto& sc = *static_cast<ScEquipmentDataRow*>(maker.DataSet().NewEquipmentRow(SOPClass::SecondaryCaptureImageStorage));
    auto& pdf = *static_cast<ScEquipmentDataRow*>(maker.DataSet().NewEquipmentRow(SOPClass::EncapsulatedPDFStorage));
    ASSERT_EQ(sc.GetRowType(), DataRowType::ScEquipment);
    ASSERT_EQ(pdf.GetRowType(), DataRowType::EncapsulatedPDFEquipment);
    // Both rows get the same values, so any difference in the texts comes from the row type alone.
    for (ScEquipmentDataRow* row : {&sc, &pdf}) {
        row->m_SecondaryCaptureDeviceID.SetValue("scanner 4");
        row->m_SoftwareVersions[0].SetValue("1.0");
        row->m_SoftwareVersions[1].SetValue("2.1");
    }
    // Unlike other patient IDs, software versions share one element, joined by a blank, a
    // backslash and a blank. The doubled backslash is C++ escaping for a single one.
    EXPECT_EQ(WrittenRow(sc), "<equipment><string key=\"softwareversions\" value=\"1.0 \\ 2.1\" />"
                              "<string key=\"scdeviceid\" value=\"scanner 4\" /></equipment>");
    EXPECT_EQ(WrittenRow(pdf), "<equipment><string key=\"softwareversions\" value=\"1.0 \\ 2.1\" /></equipment>");
}

PatientDataRow& FilledPatient(RowMaker& maker) {
    PatientDataRow& patient = *maker.DataSet().NewPatientRow();
    SetName(patient.m_PatientName, "Müller", "Zoë");
    // Quotes, an ampersand and angle brackets all need escaping inside an attribute, and the
    // umlauts in the name check that non-ASCII text survives. The returned reference belongs to
    // the maker's data set, so the maker must outlive it.
    patient.m_PatientID.SetValue("ID \"1\" & <2>");
    patient.m_PatientBirthDate.SetValue(date_time(1980, 12, 31));
    patient.m_PatientSex.FromString("O");
    patient.m_OtherPatientIDs[0].SetValue("other 1");
    patient.m_OtherPatientIDs[1].SetValue("other 2");
    return patient;
}

StudyDataRow& FilledStudy(RowMaker& maker) {
    StudyDataRow& study = *maker.DataSet().NewStudyRow();
    study.m_StudyInstanceUID.SetValue("1.2.250.1");
    // A leap day one minute and two seconds short of midnight, so a slip in any part of the date
    // or time would move it to another value.
    study.m_StudyDateTime.SetValue(date_time(2020, 2, 29, 23, 59, 58));
    SetName(study.m_ReferringPhysicianName, "House", "Greg");
    study.m_StudyID.SetValue("S1");
    study.m_AccessionNumber.SetValue("A-1");
    // The tab must come back as a tab and not as a blank, which plain attribute values would not
    // guarantee in XML.
    study.m_StudyDescription.SetValue("Cone beam\twith tab");
    return study;
}

TEST(XmlRowCodec, PatientsAndStudiesComeBackEqual) {
    RowMaker maker;
    PatientDataRow& patient = FilledPatient(maker);
    PatientDataRow& readPatient = *maker.DataSet().NewPatientRow();
    const RoundTrip patientTexts = WriteReadWrite(patient, readPatient);
    // Equal texts alone are not enough: a field that the writer leaves out would be missing from
    // both. The comparisons below therefore look at the rows themselves.
    EXPECT_EQ(patientTexts.first, patientTexts.second);
    EXPECT_EQ(Family(readPatient.m_PatientName), "Müller");
    EXPECT_TRUE(readPatient.m_PatientID == patient.m_PatientID);
    EXPECT_TRUE(readPatient.m_PatientBirthDate == patient.m_PatientBirthDate);
    EXPECT_TRUE(readPatient.m_PatientSex == patient.m_PatientSex);
    EXPECT_TRUE(readPatient.m_OtherPatientIDs.GetValue(1) == patient.m_OtherPatientIDs.GetValue(1));

    StudyDataRow& study = FilledStudy(maker);
    StudyDataRow& readStudy = *maker.DataSet().NewStudyRow();
    const RoundTrip studyTexts = WriteReadWrite(study, readStudy);
    EXPECT_EQ(studyTexts.first, studyTexts.second);
    EXPECT_TRUE(readStudy.m_StudyInstanceUID == study.m_StudyInstanceUID);
    EXPECT_TRUE(readStudy.m_StudyDateTime == study.m_StudyDateTime);
    EXPECT_EQ(Family(readStudy.m_ReferringPhysicianName), "House");
    EXPECT_TRUE(readStudy.m_StudyDescription == study.m_StudyDescription);
    EXPECT_TRUE(readStudy.m_AccessionNumber == study.m_AccessionNumber);
}

// The parameter is the SOP class handed to NewSeriesRow and NewEquipmentRow, so each run can meet
// a different row class.
class SeriesRowCodec : public testing::TestWithParam<SOPClass::Enum> {};

TEST_P(SeriesRowCodec, EverySeriesAndEquipmentClassComesBackEqual) {
    RowMaker maker;
    SeriesDataRow& series = *maker.DataSet().NewSeriesRow(GetParam());
    series.m_Modality.FromString("PX");
    series.m_SeriesInstanceUID.SetValue("1.2.3.4");
    series.m_SeriesNumber.SetValue(-3);
    series.m_SeriesDateTime.SetValue(date_time(1999, 1, 2, 3, 4, 5));
    series.m_SeriesDescription.SetValue("Panoramique ä");
    SeriesDataRow& readSeries = *maker.DataSet().NewSeriesRow(GetParam());
    const RoundTrip seriesTexts = WriteReadWrite(series, readSeries);
    EXPECT_EQ(seriesTexts.first, seriesTexts.second);
    // The meaning is derived from the modality on writing, so it is looked for in the text; "PX"
    // must give "Panoramic X-Ray".
    EXPECT_NE(seriesTexts.first.find("meaning=\"Panoramic X-Ray\""), std::string::npos) << seriesTexts.first;
    EXPECT_TRUE(readSeries.m_Modality == series.m_Modality);
    EXPECT_TRUE(readSeries.m_SeriesNumber == series.m_SeriesNumber);
    EXPECT_TRUE(readSeries.m_SeriesDateTime == series.m_SeriesDateTime);
    EXPECT_TRUE(readSeries.m_SeriesDescription == series.m_SeriesDescription);

    EquipmentDataRow& equipment = *maker.DataSet().NewEquipmentRow(GetParam());
    WStringDataType* texts[] = {&equipment.m_Manufacturer,        &equipment.m_InstitutionName,
                                &equipment.m_InstitutionAddress,  &equipment.m_StationName,
                                &equipment.m_InstitutionalDepartmentName, &equipment.m_ManufacturerModelName,
                                &equipment.m_DeviceSerialNumber};
    int number = 0;
    for (WStringDataType* text : texts) {
        // Gives the seven fields "value 1" to "value 7". With distinct values, a field read into
        // the wrong member changes the second text.
        text->SetValue("value " + std::to_string(++number));
    }
    // The ## marks and the empty part in "1.1####W32" belong to the value. The list is split only
    // between versions, so both entries must come back whole.
    equipment.m_SoftwareVersions[0].SetValue("Tessaly##2.0##viewer##W32");
    equipment.m_SoftwareVersions[1].SetValue("Other##1.1####W32");
    // Null for equipment that is not built on ScEquipmentDataRow. Encapsulated PDF equipment does
    // pass the cast and gets device values too, although they are not written.
    auto* sc = dynamic_cast<ScEquipmentDataRow*>(&equipment);
    if (sc != nullptr) {
        sc->m_SecondaryCaptureDeviceID.SetValue("dev");
        sc->m_SecondaryCaptureDeviceManufacturer.SetValue("maker");
        sc->m_SecondaryCaptureDeviceManufacturerModelName.SetValue("model");
        sc->m_SecondaryCaptureDeviceSoftwareVersions[0].SetValue("capture 3");
    }
    EquipmentDataRow& readEquipment = *maker.DataSet().NewEquipmentRow(GetParam());
    const RoundTrip equipmentTexts = WriteReadWrite(equipment, readEquipment);
    EXPECT_EQ(equipmentTexts.first, equipmentTexts.second);
    EXPECT_TRUE(readEquipment.m_DeviceSerialNumber == equipment.m_DeviceSerialNumber);
    EXPECT_EQ(readEquipment.m_SoftwareVersions.ToDisplayString("|"), "Tessaly##2.0##viewer##W32|Other##1.1####W32");
    // Asks for the row type and not for sc != nullptr: for PDF equipment sc is set, but its device
    // fields never reach the XML and could not be equal after reading.
    if (equipment.GetRowType() == DataRowType::ScEquipment) {
        const auto& readSc = static_cast<ScEquipmentDataRow&>(readEquipment);
        EXPECT_TRUE(readSc.m_SecondaryCaptureDeviceManufacturerModelName ==
                    sc->m_SecondaryCaptureDeviceManufacturerModelName);
        EXPECT_EQ(readSc.m_SecondaryCaptureDeviceSoftwareVersions.ToDisplayString("|"), "capture 3");
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryClass, SeriesRowCodec,
    testing::Values(SOPClass::Unknown, SOPClass::ComputedRadiographyImageStorage,
                    SOPClass::DigitalXRayImageStorage_ForPresentation,
                    SOPClass::DigitalIntraoralXRayImageStorage_ForProcessing, SOPClass::CTImageStorage,
                    SOPClass::SecondaryCaptureImageStorage, SOPClass::GrayscaleSoftcopyPresentationStateStorageSOPClass,
                    SOPClass::XRay3DCraniofacialImageStorage, SOPClass::EncapsulatedPDFStorage));

TEST(XmlRowCodec, ATransferComesBackEqual) {
    TransferDataRow transfer;
    // The row is not cleared and its Guid is not assigned, so the Guid comparison below works on
    // what the constructor left there.
    transfer.UserID.SetValue("operator");
    transfer.HostName.SetValue("station-1");
    transfer.Description.SetValue("to the archive");
    transfer.SubmissionDate.SetValue(date_time(2024, 3, 4, 5, 6, 7));
    transfer.Status.SetValue(TransferStatus::Warning);
    transfer.Code.SetValue(1050);
    transfer.Message.SetValue("partly stored");
    transfer.LastAttemptDate.SetValue(date_time(2024, 3, 5, 6, 7, 8));
    transfer.Count.SetValue(4);
    transfer.Success.SetValue(3);
    transfer.Warning.SetValue(1);
    // Zero is a value of its own here, in contrast to a null count, which would be left out.
    transfer.Error.SetValue(0);
    TransferDataRow read;
    const RoundTrip texts = WriteReadWrite(transfer, read);
    EXPECT_EQ(texts.first, texts.second);
    EXPECT_TRUE(read.Guid == transfer.Guid);
    EXPECT_TRUE(read.Status == transfer.Status);
    EXPECT_TRUE(read.LastAttemptDate == transfer.LastAttemptDate);
    EXPECT_TRUE(read.Error == transfer.Error);
    // The request path is no part of the document.
    EXPECT_TRUE(read.DocumentPath.IsNull());
}

} // namespace
} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
