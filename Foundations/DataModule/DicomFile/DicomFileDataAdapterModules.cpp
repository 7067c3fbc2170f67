// The patient, study, series and equipment modules of the file adapter, with the attributes only one
// kind of series or equipment holds, and the encapsulated document module. Every attribute lies in
// the root data set.
#include "DicomFile/DicomFileDataAdapter.h"

#include "DataSet/CrSeriesDataRow.h"
#include "DataSet/CtSeriesDataRow.h"
#include "DataSet/DataRowType.h"
#include "DataSet/DxEquipmentDataRow.h"
#include "DataSet/DxSeriesDataRow.h"
#include "DataSet/EncapsulatedDocumentDataRow.h"
#include "DataSet/EquipmentDataRow.h"
#include "DataSet/PatientDataRow.h"
#include "DataSet/ScEquipmentDataRow.h"
#include "DataSet/ScSeriesDataRow.h"
#include "DataSet/SeriesDataRow.h"
#include "DataSet/StudyDataRow.h"
#include "DataSet/XRay3DCraniofacialSeriesDataRow.h"
#include "DicomFile/DicomFileDataAdapterFields.h"
#include "Dictionary/DicomAttributeId.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

using Id = DicomAttributeId;

namespace {

// The hottest of the temperatures above 0 degrees; null when none is.
NumberDataType<double> HottestTemperature(const DxEquipmentDataRow::Doubles& temperatures) {
    NumberDataType<double> hottest;
    // Starting at 0 with a strict comparison is what leaves out readings of 0 degrees and below.
    // Sensors at -5, null, 31.5 and 29 give 31.5; sensors at -5 and 0 give null, because hottest
    // is set only inside the branch.
    double highest = 0.0;
    for (const auto& entry : temperatures.GetValues()) {
        // The null test comes first, so an entry without a reading is passed over before its value
        // is compared.
        if (!entry.second.IsNull() && entry.second.GetValue() > highest) {
            highest = entry.second.GetValue();
            hottest.SetValue(highest);
        }
    }
    return hottest;
}

// ---- Patient and study ----

// The birth time is read beside the date but never written: the date alone goes to the file.
template <typename Fields, typename Row> bool PatientFields(Fields& f, Row& row) {
    // One chain serves both directions: Fields is the module reader or the module writer, and Row
    // is const when writing, so an attribute added here is at once read and written. The chain
    // stops at the first step that returns false, with the steps before it already carried out.
    return f.Value(Id::PatientsName, row.m_PatientName) && f.Value(Id::PatientID, row.m_PatientID) &&
           f.Date(Id::PatientsBirthDate, Id::PatientsBirthTime, row.m_PatientBirthDate) &&
           f.Value(Id::PatientsSex, row.m_PatientSex) && f.Texts(Id::OtherPatientIDs, row.m_OtherPatientIDs) &&
           f.Value(Id::OtherPatientNames, row.m_OtherPatientNames) && f.Value(Id::EthnicGroup, row.m_EthnicGroup) &&
           f.Value(Id::PatientComments, row.m_PatientComments) &&
           f.Value(Id::PatientsBirthName, row.m_PatientBirthName) && f.Value(Id::Occupation, row.m_Occupation) &&
           f.Value(Id::PatientsSize, row.m_PatientSize) && f.Value(Id::PatientsWeight, row.m_PatientWeight) &&
           f.Texts(Id::PatientsAddress, row.m_PatientAddress) &&
           f.Texts(Id::PatientsTelephoneNumbers, row.m_PatientTelephoneNumbers) &&
           f.Texts(Id::MedicalAlerts, row.m_MedicalAlerts) &&
           f.Value(Id::AdditionalPatientHistory, row.m_AdditionalPatientHistory) &&
           f.Value(Id::PregnancyStatus, row.m_PregnancyStatus);
}

// Runs the study attributes through the reader or writer it is given. Date and time are two
// elements in the file but one field in the row, so they go through a single DateTime step. The
// procedure code sequence is last and is reached only when the attributes before it went through.
template <typename Fields, typename Row> bool StudyFields(Fields& f, Row& row) {
    return f.Value(Id::StudyInstanceUID, row.m_StudyInstanceUID) &&
           f.DateTime(Id::StudyDate, Id::StudyTime, row.m_StudyDateTime) &&
           f.Value(Id::ReferringPhysiciansName, row.m_ReferringPhysicianName) && f.Value(Id::StudyID, row.m_StudyID) &&
           f.Value(Id::AccessionNumber, row.m_AccessionNumber) &&
           f.Value(Id::StudyDescription, row.m_StudyDescription) &&
           f.Value(Id::PhysiciansOfRecord, row.m_PhysiciansOfRecord) &&
           f.Value(Id::NameOfPhysiciansReadingStudy, row.m_NameOfPhysiciansReadingStudy) &&
           f.Sequence(Id::ProcedureCodeSequence, row.m_ProcedureCodeSequence);
}

// ---- Series ----

// The frame of reference the DX, CT, SC and X-ray 3D craniofacial series share.
template <typename Fields, typename Row> bool FrameOfReferenceFields(Fields& f, Row& row) {
    // The row type is bound by these two member names alone, not by a common base class, which is
    // how unrelated series rows can share the function.
    return f.Value(Id::FrameOfReferenceUID, row.m_FrameOfReferenceUID) &&
           f.Value(Id::PositionReferenceIndicator, row.m_PositionReferenceIndicator);
}

// The DX series adds its presentation intent to the shared frame of reference. SeriesTypeFields
// also sends intra-oral rows tagged IoSeries here, so a field added to this chain applies to both
// kinds.
template <typename Fields, typename Row> bool DxSeriesFields(Fields& f, Row& row) {
    return f.Value(Id::PresentationIntentType, row.m_PresentationIntentType) && FrameOfReferenceFields(f, row);
}

// A CR series takes no frame of reference, so unlike the other typed series this chain does not
// call FrameOfReferenceFields.
template <typename Fields, typename Row> bool CrSeriesFields(Fields& f, Row& row) {
    return f.Value(Id::ViewPosition, row.m_ViewPosition) && f.Value(Id::FilterType, row.m_FilterType) &&
           f.Value(Id::PlateType, row.m_PlateType);
}

// The attributes of the row's series type; none for a plain series.
template <typename Fields, typename Row> bool SeriesTypeFields(Fields& f, Row& row) {
    // The row's type tag chooses the case, and the cast then checks that the object really is of
    // that class. Both have to agree before a typed field is touched.
    switch (row.GetRowType()) {
    case DataRowType::DxSeries:
    case DataRowType::IoSeries:
        // SameConst gives the target class the constness of Row. The same line must compile for
        // the const row of a write and for the changeable row of a read, and a plain target type
        // would not do for the const one.
        if (auto* dx = dynamic_cast<SameConst<Row, DxSeriesDataRow>*>(&row)) {
            return DxSeriesFields(f, *dx);
        }
        // A failed cast ends here and falls through to the true below: the typed attributes are
        // skipped and the row counts as a plain series, not as a failure.
        break;
    case DataRowType::CtSeries:
        if (auto* ct = dynamic_cast<SameConst<Row, CtSeriesDataRow>*>(&row)) {
            return FrameOfReferenceFields(f, *ct);
        }
        break;
    case DataRowType::CrSeries:
        if (auto* cr = dynamic_cast<SameConst<Row, CrSeriesDataRow>*>(&row)) {
            return CrSeriesFields(f, *cr);
        }
        break;
    case DataRowType::ScSeries:
        if (auto* sc = dynamic_cast<SameConst<Row, ScSeriesDataRow>*>(&row)) {
            return FrameOfReferenceFields(f, *sc);
        }
        break;
    case DataRowType::XRay3DCraniofacialSeries:
        if (auto* volume = dynamic_cast<SameConst<Row, XRay3DCraniofacialSeriesDataRow>*>(&row)) {
            return FrameOfReferenceFields(f, *volume);
        }
        break;
    default:
        break;
    }
    // True means there was nothing more to do, so the common attributes that SeriesFields has
    // already handled still count as a success.
    return true;
}

// Handles the attributes common to every series, then hands the same reader or writer to
// SeriesTypeFields. That call is last in the chain, so typed attributes are reached only after the
// common ones went through.
template <typename Fields, typename Row> bool SeriesFields(Fields& f, Row& row) {
    return f.Value(Id::Modality, row.m_Modality) && f.Value(Id::SeriesInstanceUID, row.m_SeriesInstanceUID) &&
           f.Value(Id::SeriesNumber, row.m_SeriesNumber) && f.Value(Id::Laterality, row.m_Laterality) &&
           f.DateTime(Id::SeriesDate, Id::SeriesTime, row.m_SeriesDateTime) &&
           f.Value(Id::PerformingPhysiciansName, row.m_PerformingPhysicianName) &&
           f.Value(Id::ProtocolName, row.m_ProtocolName) && f.Value(Id::SeriesDescription, row.m_SeriesDescription) &&
           f.Value(Id::OperatorsName, row.m_OperatorsName) && f.Value(Id::BodyPartExamined, row.m_BodyPartExamined) &&
           f.Value(Id::PatientPosition, row.m_PatientPosition) &&
           f.Sequence(Id::RelatedSeriesSequence, row.m_RelatedSeriesSequence) && SeriesTypeFields(f, row);
}

// ---- Equipment ----

// The DX detector. Its spacing and calibration are read from the tags older files hold them at as
// well, and written under the standard ones only; the private temperatures and voltages go with
// their creator, and a detector without a temperature of its own is given the hottest of its
// sensors'.
template <typename Fields, typename Row> bool DxDetectorFields(Fields& f, Row& row) {
    // The order matters near the end of this chain. Pixel spacing and its calibration are taken
    // from their standard elements first, and PixelSpacingFallBacks then receives the fields those
    // steps have filled. The detector's own temperature is likewise handled before the sensors are
    // consulted for a substitute.
    return f.Value(Id::ImagerPixelSpacing, row.m_ImagerPixelSpacing) &&
           f.Value(Id::FieldOfViewOrigin, row.m_FieldOfViewOrigin) &&
           f.Value(Id::FieldOfViewRotation, row.m_FieldOfViewRotation) &&
           f.Value(Id::FieldOfViewHorizontalFlip, row.m_FieldOfViewHorizontalFlip) &&
           f.Value(Id::DetectorType, row.m_DetectorType) && f.Value(Id::DetectorID, row.m_DetectorID) &&
           f.Value(Id::DetectorManufacturerName, row.m_DetectorManufacturerName) &&
           f.Value(Id::DetectorManufacturersModelName, row.m_DetectorManufacturerModelName) &&
           f.Date(Id::DateOfLastDetectorCalibration, Id::TimeOfLastDetectorCalibration,
                  row.m_DateOfLastDetectorCalibration) &&
           f.Value(Id::DetectorBinning, row.m_DetectorBinning) &&
           f.Value(Id::DetectorActiveShape, row.m_DetectorActiveShape) &&
           f.Value(Id::DetectorActiveDimensions, row.m_DetectorActiveDimensions) &&
           f.Value(Id::DetectorMode, row.m_DetectorMode) && f.Value(Id::DetectorTemperature, row.m_DetectorTemperature) &&
           f.Value(Id::PixelSpacing, row.m_PixelSpacing) &&
           f.Value(Id::PixelSpacingCalibrationType, row.m_PixelSpacingCalibrationType) &&
           f.Value(Id::PixelSpacingCalibrationDescription, row.m_PixelSpacingCalibrationDescription) &&
           f.PixelSpacingFallBacks(row.m_PixelSpacing, row.m_PixelSpacingCalibrationType,
                                   row.m_PixelSpacingCalibrationDescription) &&
           f.Private(!row.m_DetectorTemperatures.IsNull() || !row.m_DetectorVoltages.IsNull(),
                     [&] {
                         // The condition above holds when either list is filled, so one of the two
                         // may still be null when these steps run.
                         return f.Value(Id::DetectorTemperaturesInCelsiusDegrees, row.m_DetectorTemperatures) &&
                                f.Value(Id::DetectorVoltagesInV, row.m_DetectorVoltages);
                     }) &&
           f.WriteOnly([&] {
               // Worked out from the sensors and kept in a local, because the row is const when
               // writing and must not gain a temperature it did not have.
               const NumberDataType<double> hottest = HottestTemperature(row.m_DetectorTemperatures);
               // The order of the tests decides the outcome. A detector with its own temperature
               // was already written by the Value step above, so nothing is computed; sensors with
               // no reading above 0 also end in success without an element. With no temperature of
               // its own and sensors at 31.5 and 36, 36 is written.
               return !row.m_DetectorTemperature.IsNull() || hottest.IsNull() ||
                      f.Computed(Id::DetectorTemperature, hottest);
           });
}

// Handles the attributes of the secondary capture device. They are separate from the manufacturer
// and model of the common equipment attributes, which EquipmentFields has already passed through.
template <typename Fields, typename Row> bool ScEquipmentFields(Fields& f, Row& row) {
    return f.Value(Id::ConversionType, row.m_ConversionType) &&
           f.Value(Id::SecondaryCaptureDeviceID, row.m_SecondaryCaptureDeviceID) &&
           f.Value(Id::SecondaryCaptureDeviceManufacturer, row.m_SecondaryCaptureDeviceManufacturer) &&
           f.Value(Id::SecondaryCaptureDeviceManufacturersModelName,
                   row.m_SecondaryCaptureDeviceManufacturerModelName) &&
           f.Value(Id::SecondaryCaptureDeviceSoftwareVersions, row.m_SecondaryCaptureDeviceSoftwareVersions);
}

// The common attributes, then those of the row's equipment type.
template <typename Fields, typename Row> bool EquipmentFields(Fields& f, Row& row) {
    // The padding sign step has to follow the padding value: it corrects the number that the step
    // before it put into the row.
    const bool common =
        f.Value(Id::Manufacturer, row.m_Manufacturer) && f.Value(Id::InstitutionName, row.m_InstitutionName) &&
        f.Value(Id::InstitutionAddress, row.m_InstitutionAddress) && f.Value(Id::StationName, row.m_StationName) &&
        f.Value(Id::InstitutionalDepartmentName, row.m_InstitutionalDepartmentName) &&
        f.Value(Id::ManufacturersModelName, row.m_ManufacturerModelName) &&
        f.Value(Id::DeviceSerialNumber, row.m_DeviceSerialNumber) &&
        f.Value(Id::SoftwareVersions, row.m_SoftwareVersions) &&
        f.Value(Id::PixelPaddingValue, row.m_PixelPaddingValue) && f.PixelPaddingSign(row.m_PixelPaddingValue);
    // A failure among the common attributes ends the work here, before any typed attribute is
    // tried.
    if (!common) {
        return false;
    }
    // Follows the same rule as the series: the tag selects, the cast confirms, and a row whose
    // class does not match its tag is handled with the common attributes only.
    switch (row.GetRowType()) {
    case DataRowType::DxEquipment:
        if (auto* dx = dynamic_cast<SameConst<Row, DxEquipmentDataRow>*>(&row)) {
            return DxDetectorFields(f, *dx);
        }
        break;
    case DataRowType::ScEquipment:
        if (auto* sc = dynamic_cast<SameConst<Row, ScEquipmentDataRow>*>(&row)) {
            return ScEquipmentFields(f, *sc);
        }
        break;
    default:
        break;
    }
    return true;
}

// ---- Encapsulated documents ----

// The document itself may be large: read only when asked for.
template <typename Fields, typename Row> bool EncapsulatedDocumentFields(Fields& f, Row& row) {
    // The small descriptive attributes come first and the document bytes last, through Block
    // instead of Value, so that step alone deals with the large element.
    return f.DateTime(Id::ContentDate, Id::ContentTime, row.m_ContentDateTime) &&
           f.Value(Id::AcquisitionDateTime, row.m_AcquisitionDateTime) &&
           f.Value(Id::BurnedInAnnotation, row.m_BurnedInAnnotation) && f.Value(Id::DocumentTitle, row.m_DocumentTitle) &&
           f.Value(Id::MIMETypeOfEncapsulatedDocument, row.m_MIMETypeOfEncapsulatedDocument) &&
           f.Block(Id::EncapsulatedDocument, row.m_EncapsulatedDocument);
}

} // namespace

// Pixel Padding Value is US or SS as the pixels are: an implicit VR file gives its words unsigned,
// which the pixel representation turns signed.
bool DicomFileDataAdapter::ModuleReader::PixelPaddingSign(NumberDataType<int>& value) {
    // The representation is needed only for this correction, so it is read into a local and does
    // not reach the equipment row.
    CodedNumberDataType<PixelRepresentation::Enum> representation;
    Value(Id::PixelRepresentation, representation);
    // As 16-bit words, 63536 unsigned and -2000 signed have the same bits, so the number cannot be
    // understood without the representation.
    ApplyPixelRepresentation(value, representation);
    // The result is true whatever was found, so a file without these elements does not break the
    // chain in EquipmentFields.
    return true;
}

// The row is filled in place. When the result is false, fields handled before the failing step may
// already have changed, so the row should not be taken as untouched.
bool DicomFileDataAdapter::ReadPatientRow(PatientDataRow& row) {
    ModuleReader fields(*this);
    return PatientFields(fields, row);
}

// The const row makes the shared chain compile in its writing form, where an attempt to change a
// field would be a compile error.
bool DicomFileDataAdapter::WritePatientRow(const PatientDataRow& row) {
    ModuleWriter fields(*this);
    return PatientFields(fields, row);
}

bool DicomFileDataAdapter::ReadStudyRow(StudyDataRow& row) {
    ModuleReader fields(*this);
    return StudyFields(fields, row);
}

bool DicomFileDataAdapter::WriteStudyRow(const StudyDataRow& row) {
    ModuleWriter fields(*this);
    return StudyFields(fields, row);
}

// The caller has to pass a row already of the right series type, since its tag and class decide
// which typed attributes are read.
bool DicomFileDataAdapter::ReadSeriesRow(SeriesDataRow& row) {
    ModuleReader fields(*this);
    return SeriesFields(fields, row);
}

bool DicomFileDataAdapter::WriteSeriesRow(const SeriesDataRow& row) {
    ModuleWriter fields(*this);
    return SeriesFields(fields, row);
}

// As with a series, the type of the row passed in decides whether detector or secondary capture
// attributes are read besides the common ones.
bool DicomFileDataAdapter::ReadEquipmentRow(EquipmentDataRow& row) {
    ModuleReader fields(*this);
    return EquipmentFields(fields, row);
}

bool DicomFileDataAdapter::WriteEquipmentRow(const EquipmentDataRow& row) {
    ModuleWriter fields(*this);
    return EquipmentFields(fields, row);
}

// Unlike the other row readers, this one hands the caller's read flags to the module reader, which
// is how the Block step learns whether the document bytes are wanted.
bool DicomFileDataAdapter::ReadEncapsulatedDocument(EncapsulatedDocumentDataRow& row, const std::int32_t& readFlags) {
    ModuleReader fields(*this, nullptr, readFlags);
    return EncapsulatedDocumentFields(fields, row);
}

bool DicomFileDataAdapter::WriteEncapsulatedDocument(const EncapsulatedDocumentDataRow& row) {
    ModuleWriter fields(*this);
    // The concept name sequence is added only once the row's own attributes have gone through, so
    // a failed write returns before it.
    if (!EncapsulatedDocumentFields(fields, row)) {
        return false;
    }
    // The document's concept name is left empty; the sequence is required all the same.
    AddElement(Id::ConceptNameCodeSequence, nullptr, true, 0);
    return true;
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
