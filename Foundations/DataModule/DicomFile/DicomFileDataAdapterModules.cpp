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
#include "DicomFile/DicomFileDataAdapterSequences.h"
#include "Dictionary/DicomAttributeId.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

using Id = DicomAttributeId;

namespace {

// The read flags that ask for a raw block (of the icon or of the main image).
constexpr std::int32_t RawBlockOptions = DicomFileDataAdapter::ReadIconBlock | DicomFileDataAdapter::ReadPixelBlock;

// The frame of reference the CT, SC and X-ray 3D craniofacial series share.
template <typename RowT> bool ReadFrameOfReference(DicomFileDataAdapter& file, RowT& row) {
    return file.ReadElementValue(Id::FrameOfReferenceUID, row.m_FrameOfReferenceUID, nullptr) &&
           file.ReadElementValue(Id::PositionReferenceIndicator, row.m_PositionReferenceIndicator, nullptr);
}

template <typename RowT> bool WriteFrameOfReference(DicomFileDataAdapter& file, const RowT& row) {
    return file.WriteElementValue(Id::FrameOfReferenceUID, row.m_FrameOfReferenceUID, nullptr) &&
           file.WriteElementValue(Id::PositionReferenceIndicator, row.m_PositionReferenceIndicator, nullptr);
}

// The hottest of the temperatures above 0 degrees; null when none is.
NumberDataType<double> HottestTemperature(const DxEquipmentDataRow::Doubles& temperatures) {
    NumberDataType<double> hottest;
    double highest = 0.0;
    for (const auto& entry : temperatures.GetValues()) {
        if (!entry.second.IsNull() && entry.second.GetValue() > highest) {
            highest = entry.second.GetValue();
            hottest.SetValue(highest);
        }
    }
    return hottest;
}

} // namespace

// ---- Patient ----

bool DicomFileDataAdapter::ReadPatientRow(PatientDataRow& row) {
    return ReadElementValue(Id::PatientsName, row.m_PatientName, nullptr) &&
           ReadElementValue(Id::PatientID, row.m_PatientID, nullptr) &&
           ReadDateTimePair(Id::PatientsBirthDate, Id::PatientsBirthTime, row.m_PatientBirthDate, nullptr) &&
           ReadElementValue(Id::PatientsSex, row.m_PatientSex, nullptr) &&
           ReadTexts(Id::OtherPatientIDs, row.m_OtherPatientIDs, nullptr) &&
           ReadElementValue(Id::OtherPatientNames, row.m_OtherPatientNames, nullptr) &&
           ReadElementValue(Id::EthnicGroup, row.m_EthnicGroup, nullptr) &&
           ReadElementValue(Id::PatientComments, row.m_PatientComments, nullptr) &&
           ReadElementValue(Id::PatientsBirthName, row.m_PatientBirthName, nullptr) &&
           ReadElementValue(Id::Occupation, row.m_Occupation, nullptr) &&
           ReadElementValue(Id::PatientsSize, row.m_PatientSize, nullptr) &&
           ReadElementValue(Id::PatientsWeight, row.m_PatientWeight, nullptr) &&
           ReadTexts(Id::PatientsAddress, row.m_PatientAddress, nullptr) &&
           ReadTexts(Id::PatientsTelephoneNumbers, row.m_PatientTelephoneNumbers, nullptr) &&
           ReadTexts(Id::MedicalAlerts, row.m_MedicalAlerts, nullptr) &&
           ReadElementValue(Id::AdditionalPatientHistory, row.m_AdditionalPatientHistory, nullptr) &&
           ReadElementValue(Id::PregnancyStatus, row.m_PregnancyStatus, nullptr);
}

// The birth time is never written: the date alone goes to the file.
bool DicomFileDataAdapter::WritePatientRow(const PatientDataRow& row) {
    return WriteElementValue(Id::PatientsName, row.m_PatientName, nullptr) &&
           WriteElementValue(Id::PatientID, row.m_PatientID, nullptr) &&
           WriteElementValue(Id::PatientsBirthDate, row.m_PatientBirthDate, nullptr) &&
           WriteElementValue(Id::PatientsSex, row.m_PatientSex, nullptr) &&
           WriteTexts(Id::OtherPatientIDs, row.m_OtherPatientIDs, nullptr) &&
           WriteElementValue(Id::OtherPatientNames, row.m_OtherPatientNames, nullptr) &&
           WriteElementValue(Id::EthnicGroup, row.m_EthnicGroup, nullptr) &&
           WriteElementValue(Id::PatientComments, row.m_PatientComments, nullptr) &&
           WriteElementValue(Id::PatientsBirthName, row.m_PatientBirthName, nullptr) &&
           WriteElementValue(Id::Occupation, row.m_Occupation, nullptr) &&
           WriteElementValue(Id::PatientsSize, row.m_PatientSize, nullptr) &&
           WriteElementValue(Id::PatientsWeight, row.m_PatientWeight, nullptr) &&
           WriteTexts(Id::PatientsAddress, row.m_PatientAddress, nullptr) &&
           WriteTexts(Id::PatientsTelephoneNumbers, row.m_PatientTelephoneNumbers, nullptr) &&
           WriteTexts(Id::MedicalAlerts, row.m_MedicalAlerts, nullptr) &&
           WriteElementValue(Id::AdditionalPatientHistory, row.m_AdditionalPatientHistory, nullptr) &&
           WriteElementValue(Id::PregnancyStatus, row.m_PregnancyStatus, nullptr);
}

// ---- Study ----

bool DicomFileDataAdapter::ReadStudyRow(StudyDataRow& row) {
    return ReadElementValue(Id::StudyInstanceUID, row.m_StudyInstanceUID, nullptr) &&
           ReadDateTimePair(Id::StudyDate, Id::StudyTime, row.m_StudyDateTime, nullptr) &&
           ReadElementValue(Id::ReferringPhysiciansName, row.m_ReferringPhysicianName, nullptr) &&
           ReadElementValue(Id::StudyID, row.m_StudyID, nullptr) &&
           ReadElementValue(Id::AccessionNumber, row.m_AccessionNumber, nullptr) &&
           ReadElementValue(Id::StudyDescription, row.m_StudyDescription, nullptr) &&
           ReadElementValue(Id::PhysiciansOfRecord, row.m_PhysiciansOfRecord, nullptr) &&
           ReadElementValue(Id::NameOfPhysiciansReadingStudy, row.m_NameOfPhysiciansReadingStudy, nullptr) &&
           ReadSequence(Id::ProcedureCodeSequence, row.m_ProcedureCodeSequence, nullptr);
}

bool DicomFileDataAdapter::WriteStudyRow(const StudyDataRow& row) {
    return WriteElementValue(Id::StudyInstanceUID, row.m_StudyInstanceUID, nullptr) &&
           WriteElementValue(Id::StudyDate, row.m_StudyDateTime, nullptr) &&
           WriteElementValue(Id::StudyTime, row.m_StudyDateTime, nullptr) &&
           WriteElementValue(Id::ReferringPhysiciansName, row.m_ReferringPhysicianName, nullptr) &&
           WriteElementValue(Id::StudyID, row.m_StudyID, nullptr) &&
           WriteElementValue(Id::AccessionNumber, row.m_AccessionNumber, nullptr) &&
           WriteElementValue(Id::StudyDescription, row.m_StudyDescription, nullptr) &&
           WriteElementValue(Id::PhysiciansOfRecord, row.m_PhysiciansOfRecord, nullptr) &&
           WriteElementValue(Id::NameOfPhysiciansReadingStudy, row.m_NameOfPhysiciansReadingStudy, nullptr) &&
           WriteSequence(Id::ProcedureCodeSequence, row.m_ProcedureCodeSequence, nullptr);
}

// ---- Series ----

bool DicomFileDataAdapter::ReadSeriesRow(SeriesDataRow& row) {
    const bool common =
        ReadElementValue(Id::Modality, row.m_Modality, nullptr) &&
        ReadElementValue(Id::SeriesInstanceUID, row.m_SeriesInstanceUID, nullptr) &&
        ReadElementValue(Id::SeriesNumber, row.m_SeriesNumber, nullptr) &&
        ReadElementValue(Id::Laterality, row.m_Laterality, nullptr) &&
        ReadDateTimePair(Id::SeriesDate, Id::SeriesTime, row.m_SeriesDateTime, nullptr) &&
        ReadElementValue(Id::PerformingPhysiciansName, row.m_PerformingPhysicianName, nullptr) &&
        ReadElementValue(Id::ProtocolName, row.m_ProtocolName, nullptr) &&
        ReadElementValue(Id::SeriesDescription, row.m_SeriesDescription, nullptr) &&
        ReadElementValue(Id::OperatorsName, row.m_OperatorsName, nullptr) &&
        ReadElementValue(Id::BodyPartExamined, row.m_BodyPartExamined, nullptr) &&
        ReadElementValue(Id::PatientPosition, row.m_PatientPosition, nullptr) &&
        ReadSequence(Id::RelatedSeriesSequence, row.m_RelatedSeriesSequence, nullptr);
    if (!common) {
        return false;
    }
    switch (row.GetRowType()) {
    case DataRowType::DxSeries:
    case DataRowType::IoSeries:
        if (auto* dx = dynamic_cast<DxSeriesDataRow*>(&row)) {
            return ReadDxSeries(*dx);
        }
        break;
    case DataRowType::CtSeries:
        if (auto* ct = dynamic_cast<CtSeriesDataRow*>(&row)) {
            return ReadCtSeries(*ct);
        }
        break;
    case DataRowType::CrSeries:
        if (auto* cr = dynamic_cast<CrSeriesDataRow*>(&row)) {
            return ReadCrSeries(*cr);
        }
        break;
    case DataRowType::ScSeries:
        if (auto* sc = dynamic_cast<ScSeriesDataRow*>(&row)) {
            return ReadScSeries(*sc);
        }
        break;
    case DataRowType::XRay3DCraniofacialSeries:
        if (auto* volume = dynamic_cast<XRay3DCraniofacialSeriesDataRow*>(&row)) {
            return ReadXRay3DCraniofacialSeries(*volume);
        }
        break;
    default:
        break;
    }
    return true;
}

bool DicomFileDataAdapter::WriteSeriesRow(const SeriesDataRow& row) {
    const bool common =
        WriteElementValue(Id::Modality, row.m_Modality, nullptr) &&
        WriteElementValue(Id::SeriesInstanceUID, row.m_SeriesInstanceUID, nullptr) &&
        WriteElementValue(Id::SeriesNumber, row.m_SeriesNumber, nullptr) &&
        WriteElementValue(Id::Laterality, row.m_Laterality, nullptr) &&
        WriteElementValue(Id::SeriesDate, row.m_SeriesDateTime, nullptr) &&
        WriteElementValue(Id::SeriesTime, row.m_SeriesDateTime, nullptr) &&
        WriteElementValue(Id::PerformingPhysiciansName, row.m_PerformingPhysicianName, nullptr) &&
        WriteElementValue(Id::ProtocolName, row.m_ProtocolName, nullptr) &&
        WriteElementValue(Id::SeriesDescription, row.m_SeriesDescription, nullptr) &&
        WriteElementValue(Id::OperatorsName, row.m_OperatorsName, nullptr) &&
        WriteElementValue(Id::BodyPartExamined, row.m_BodyPartExamined, nullptr) &&
        WriteElementValue(Id::PatientPosition, row.m_PatientPosition, nullptr) &&
        WriteSequence(Id::RelatedSeriesSequence, row.m_RelatedSeriesSequence, nullptr);
    if (!common) {
        return false;
    }
    switch (row.GetRowType()) {
    case DataRowType::DxSeries:
    case DataRowType::IoSeries:
        if (const auto* dx = dynamic_cast<const DxSeriesDataRow*>(&row)) {
            return WriteDxSeries(*dx);
        }
        break;
    case DataRowType::CtSeries:
        if (const auto* ct = dynamic_cast<const CtSeriesDataRow*>(&row)) {
            return WriteCtSeries(*ct);
        }
        break;
    case DataRowType::CrSeries:
        if (const auto* cr = dynamic_cast<const CrSeriesDataRow*>(&row)) {
            return WriteCrSeries(*cr);
        }
        break;
    case DataRowType::ScSeries:
        if (const auto* sc = dynamic_cast<const ScSeriesDataRow*>(&row)) {
            return WriteScSeries(*sc);
        }
        break;
    case DataRowType::XRay3DCraniofacialSeries:
        if (const auto* volume = dynamic_cast<const XRay3DCraniofacialSeriesDataRow*>(&row)) {
            return WriteXRay3DCraniofacialSeries(*volume);
        }
        break;
    default:
        break;
    }
    return true;
}

bool DicomFileDataAdapter::ReadDxSeries(DxSeriesDataRow& row) {
    return ReadElementValue(Id::PresentationIntentType, row.m_PresentationIntentType, nullptr) &&
           ReadFrameOfReference(*this, row);
}

bool DicomFileDataAdapter::WriteDxSeries(const DxSeriesDataRow& row) {
    return WriteElementValue(Id::PresentationIntentType, row.m_PresentationIntentType, nullptr) &&
           WriteFrameOfReference(*this, row);
}

bool DicomFileDataAdapter::ReadCtSeries(CtSeriesDataRow& row) {
    return ReadFrameOfReference(*this, row);
}

bool DicomFileDataAdapter::WriteCtSeries(const CtSeriesDataRow& row) {
    return WriteFrameOfReference(*this, row);
}

bool DicomFileDataAdapter::ReadScSeries(ScSeriesDataRow& row) {
    return ReadFrameOfReference(*this, row);
}

bool DicomFileDataAdapter::WriteScSeries(const ScSeriesDataRow& row) {
    return WriteFrameOfReference(*this, row);
}

bool DicomFileDataAdapter::ReadXRay3DCraniofacialSeries(XRay3DCraniofacialSeriesDataRow& row) {
    return ReadFrameOfReference(*this, row);
}

bool DicomFileDataAdapter::WriteXRay3DCraniofacialSeries(const XRay3DCraniofacialSeriesDataRow& row) {
    return WriteFrameOfReference(*this, row);
}

bool DicomFileDataAdapter::ReadCrSeries(CrSeriesDataRow& row) {
    return ReadElementValue(Id::ViewPosition, row.m_ViewPosition, nullptr) &&
           ReadElementValue(Id::FilterType, row.m_FilterType, nullptr) &&
           ReadElementValue(Id::PlateType, row.m_PlateType, nullptr);
}

bool DicomFileDataAdapter::WriteCrSeries(const CrSeriesDataRow& row) {
    return WriteElementValue(Id::ViewPosition, row.m_ViewPosition, nullptr) &&
           WriteElementValue(Id::FilterType, row.m_FilterType, nullptr) &&
           WriteElementValue(Id::PlateType, row.m_PlateType, nullptr);
}

// ---- Equipment ----

bool DicomFileDataAdapter::ReadEquipmentRow(EquipmentDataRow& row) {
    const bool common = ReadElementValue(Id::Manufacturer, row.m_Manufacturer, nullptr) &&
                        ReadElementValue(Id::InstitutionName, row.m_InstitutionName, nullptr) &&
                        ReadElementValue(Id::InstitutionAddress, row.m_InstitutionAddress, nullptr) &&
                        ReadElementValue(Id::StationName, row.m_StationName, nullptr) &&
                        ReadElementValue(Id::InstitutionalDepartmentName, row.m_InstitutionalDepartmentName,
                                         nullptr) &&
                        ReadElementValue(Id::ManufacturersModelName, row.m_ManufacturerModelName, nullptr) &&
                        ReadElementValue(Id::DeviceSerialNumber, row.m_DeviceSerialNumber, nullptr) &&
                        ReadElementValue(Id::SoftwareVersions, row.m_SoftwareVersions, nullptr) &&
                        ReadElementValue(Id::PixelPaddingValue, row.m_PixelPaddingValue, nullptr);
    if (!common) {
        return false;
    }
    // Pixel Padding Value is US or SS as the pixels are: an implicit VR file gives its words
    // unsigned, which the pixel representation turns signed.
    CodedNumberDataType<PixelRepresentation::Enum> representation;
    ReadElementValue(Id::PixelRepresentation, representation, nullptr);
    ApplyPixelRepresentation(row.m_PixelPaddingValue, representation);
    switch (row.GetRowType()) {
    case DataRowType::DxEquipment:
        if (auto* dx = dynamic_cast<DxEquipmentDataRow*>(&row)) {
            return ReadDxDetector(*dx);
        }
        break;
    case DataRowType::ScEquipment:
        if (auto* sc = dynamic_cast<ScEquipmentDataRow*>(&row)) {
            return ReadScEquipment(*sc);
        }
        break;
    default:
        break;
    }
    return true;
}

bool DicomFileDataAdapter::WriteEquipmentRow(const EquipmentDataRow& row) {
    const bool common = WriteElementValue(Id::Manufacturer, row.m_Manufacturer, nullptr) &&
                        WriteElementValue(Id::InstitutionName, row.m_InstitutionName, nullptr) &&
                        WriteElementValue(Id::InstitutionAddress, row.m_InstitutionAddress, nullptr) &&
                        WriteElementValue(Id::StationName, row.m_StationName, nullptr) &&
                        WriteElementValue(Id::InstitutionalDepartmentName, row.m_InstitutionalDepartmentName,
                                          nullptr) &&
                        WriteElementValue(Id::ManufacturersModelName, row.m_ManufacturerModelName, nullptr) &&
                        WriteElementValue(Id::DeviceSerialNumber, row.m_DeviceSerialNumber, nullptr) &&
                        WriteElementValue(Id::SoftwareVersions, row.m_SoftwareVersions, nullptr) &&
                        WriteElementValue(Id::PixelPaddingValue, row.m_PixelPaddingValue, nullptr);
    if (!common) {
        return false;
    }
    switch (row.GetRowType()) {
    case DataRowType::DxEquipment:
        if (const auto* dx = dynamic_cast<const DxEquipmentDataRow*>(&row)) {
            return WriteDxDetector(*dx);
        }
        break;
    case DataRowType::ScEquipment:
        if (const auto* sc = dynamic_cast<const ScEquipmentDataRow*>(&row)) {
            return WriteScEquipment(*sc);
        }
        break;
    default:
        break;
    }
    return true;
}

bool DicomFileDataAdapter::ReadDxDetector(DxEquipmentDataRow& row) {
    const bool read =
        ReadElementValue(Id::ImagerPixelSpacing, row.m_ImagerPixelSpacing, nullptr) &&
        ReadElementValue(Id::FieldOfViewOrigin, row.m_FieldOfViewOrigin, nullptr) &&
        ReadElementValue(Id::FieldOfViewRotation, row.m_FieldOfViewRotation, nullptr) &&
        ReadElementValue(Id::FieldOfViewHorizontalFlip, row.m_FieldOfViewHorizontalFlip, nullptr) &&
        ReadElementValue(Id::DetectorType, row.m_DetectorType, nullptr) &&
        ReadElementValue(Id::DetectorID, row.m_DetectorID, nullptr) &&
        ReadElementValue(Id::DetectorManufacturerName, row.m_DetectorManufacturerName, nullptr) &&
        ReadElementValue(Id::DetectorManufacturersModelName, row.m_DetectorManufacturerModelName, nullptr) &&
        ReadDateTimePair(Id::DateOfLastDetectorCalibration, Id::TimeOfLastDetectorCalibration,
                         row.m_DateOfLastDetectorCalibration, nullptr) &&
        ReadElementValue(Id::DetectorBinning, row.m_DetectorBinning, nullptr) &&
        ReadElementValue(Id::DetectorActiveShape, row.m_DetectorActiveShape, nullptr) &&
        ReadElementValue(Id::DetectorActiveDimensions, row.m_DetectorActiveDimensions, nullptr) &&
        ReadElementValue(Id::DetectorMode, row.m_DetectorMode, nullptr) &&
        ReadElementValue(Id::DetectorTemperature, row.m_DetectorTemperature, nullptr) &&
        ReadElementValue(Id::DetectorTemperaturesInCelsiusDegrees, row.m_DetectorTemperatures, nullptr) &&
        ReadElementValue(Id::DetectorVoltagesInV, row.m_DetectorVoltages, nullptr) &&
        ReadElementValue(Id::PixelSpacing, row.m_PixelSpacing, nullptr) &&
        ReadElementValue(Id::PixelSpacingCalibrationType, row.m_PixelSpacingCalibrationType, nullptr) &&
        ReadElementValue(Id::PixelSpacingCalibrationDescription, row.m_PixelSpacingCalibrationDescription, nullptr);
    return read && ReadPixelSpacingFallBacks(row.m_PixelSpacing, row.m_PixelSpacingCalibrationType,
                                             row.m_PixelSpacingCalibrationDescription);
}

bool DicomFileDataAdapter::WriteDxDetector(const DxEquipmentDataRow& row) {
    const bool written =
        WriteElementValue(Id::ImagerPixelSpacing, row.m_ImagerPixelSpacing, nullptr) &&
        WriteElementValue(Id::FieldOfViewOrigin, row.m_FieldOfViewOrigin, nullptr) &&
        WriteElementValue(Id::FieldOfViewRotation, row.m_FieldOfViewRotation, nullptr) &&
        WriteElementValue(Id::FieldOfViewHorizontalFlip, row.m_FieldOfViewHorizontalFlip, nullptr) &&
        WriteElementValue(Id::DetectorType, row.m_DetectorType, nullptr) &&
        WriteElementValue(Id::DetectorID, row.m_DetectorID, nullptr) &&
        WriteElementValue(Id::DetectorManufacturerName, row.m_DetectorManufacturerName, nullptr) &&
        WriteElementValue(Id::DetectorManufacturersModelName, row.m_DetectorManufacturerModelName, nullptr) &&
        WriteElementValue(Id::DateOfLastDetectorCalibration, row.m_DateOfLastDetectorCalibration, nullptr) &&
        WriteElementValue(Id::DetectorBinning, row.m_DetectorBinning, nullptr) &&
        WriteElementValue(Id::DetectorActiveShape, row.m_DetectorActiveShape, nullptr) &&
        WriteElementValue(Id::DetectorActiveDimensions, row.m_DetectorActiveDimensions, nullptr) &&
        WriteElementValue(Id::DetectorMode, row.m_DetectorMode, nullptr) &&
        WriteElementValue(Id::DetectorTemperature, row.m_DetectorTemperature, nullptr) &&
        WriteElementValue(Id::PixelSpacing, row.m_PixelSpacing, nullptr) &&
        WriteElementValue(Id::PixelSpacingCalibrationType, row.m_PixelSpacingCalibrationType, nullptr) &&
        WriteElementValue(Id::PixelSpacingCalibrationDescription, row.m_PixelSpacingCalibrationDescription, nullptr);
    if (!written) {
        return false;
    }
    if (!row.m_DetectorTemperatures.IsNull() || !row.m_DetectorVoltages.IsNull()) {
        if (!WritePrivateCreator(nullptr) ||
            !WriteElementValue(Id::DetectorTemperaturesInCelsiusDegrees, row.m_DetectorTemperatures, nullptr) ||
            !WriteElementValue(Id::DetectorVoltagesInV, row.m_DetectorVoltages, nullptr)) {
            return false;
        }
    }
    // A detector without a temperature of its own gives the hottest of its sensors'.
    if (row.m_DetectorTemperature.IsNull() && !row.m_DetectorTemperatures.IsNull()) {
        const NumberDataType<double> hottest = HottestTemperature(row.m_DetectorTemperatures);
        if (!hottest.IsNull()) {
            return WriteElementValue(Id::DetectorTemperature, hottest, nullptr);
        }
    }
    return true;
}

bool DicomFileDataAdapter::ReadScEquipment(ScEquipmentDataRow& row) {
    return ReadElementValue(Id::ConversionType, row.m_ConversionType, nullptr) &&
           ReadElementValue(Id::SecondaryCaptureDeviceID, row.m_SecondaryCaptureDeviceID, nullptr) &&
           ReadElementValue(Id::SecondaryCaptureDeviceManufacturer, row.m_SecondaryCaptureDeviceManufacturer,
                            nullptr) &&
           ReadElementValue(Id::SecondaryCaptureDeviceManufacturersModelName,
                            row.m_SecondaryCaptureDeviceManufacturerModelName, nullptr) &&
           ReadElementValue(Id::SecondaryCaptureDeviceSoftwareVersions, row.m_SecondaryCaptureDeviceSoftwareVersions,
                            nullptr);
}

bool DicomFileDataAdapter::WriteScEquipment(const ScEquipmentDataRow& row) {
    return WriteElementValue(Id::ConversionType, row.m_ConversionType, nullptr) &&
           WriteElementValue(Id::SecondaryCaptureDeviceID, row.m_SecondaryCaptureDeviceID, nullptr) &&
           WriteElementValue(Id::SecondaryCaptureDeviceManufacturer, row.m_SecondaryCaptureDeviceManufacturer,
                             nullptr) &&
           WriteElementValue(Id::SecondaryCaptureDeviceManufacturersModelName,
                             row.m_SecondaryCaptureDeviceManufacturerModelName, nullptr) &&
           WriteElementValue(Id::SecondaryCaptureDeviceSoftwareVersions,
                             row.m_SecondaryCaptureDeviceSoftwareVersions, nullptr);
}

// ---- Encapsulated documents ----

bool DicomFileDataAdapter::ReadEncapsulatedDocument(EncapsulatedDocumentDataRow& row, const std::int32_t& readFlags) {
    const bool read = ReadDateTimePair(Id::ContentDate, Id::ContentTime, row.m_ContentDateTime, nullptr) &&
                      ReadElementValue(Id::AcquisitionDateTime, row.m_AcquisitionDateTime, nullptr) &&
                      ReadElementValue(Id::BurnedInAnnotation, row.m_BurnedInAnnotation, nullptr) &&
                      ReadElementValue(Id::DocumentTitle, row.m_DocumentTitle, nullptr) &&
                      ReadElementValue(Id::MIMETypeOfEncapsulatedDocument, row.m_MIMETypeOfEncapsulatedDocument,
                                       nullptr);
    if (!read) {
        return false;
    }
    // The document itself may be large: read only when asked for.
    return (readFlags & RawBlockOptions) == 0 ||
           ReadElementValue(Id::EncapsulatedDocument, row.m_EncapsulatedDocument, nullptr);
}

bool DicomFileDataAdapter::WriteEncapsulatedDocument(const EncapsulatedDocumentDataRow& row) {
    const bool written = WriteElementValue(Id::ContentDate, row.m_ContentDateTime, nullptr) &&
                         WriteElementValue(Id::ContentTime, row.m_ContentDateTime, nullptr) &&
                         WriteElementValue(Id::AcquisitionDateTime, row.m_AcquisitionDateTime, nullptr) &&
                         WriteElementValue(Id::BurnedInAnnotation, row.m_BurnedInAnnotation, nullptr) &&
                         WriteElementValue(Id::DocumentTitle, row.m_DocumentTitle, nullptr) &&
                         WriteElementValue(Id::MIMETypeOfEncapsulatedDocument, row.m_MIMETypeOfEncapsulatedDocument,
                                           nullptr) &&
                         WriteElementValue(Id::EncapsulatedDocument, row.m_EncapsulatedDocument, nullptr);
    if (!written) {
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
