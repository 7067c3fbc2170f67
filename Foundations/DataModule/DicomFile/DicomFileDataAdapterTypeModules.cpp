// The modules that follow the general image (by image type), and those of raw data and presentation
// states.
#include "DicomFile/DicomFileDataAdapter.h"

#include <climits>
#include <cmath>
#include <cstdint>

#include "DataSet/CrImageDataRow.h"
#include "DataSet/CtImageDataRow.h"
#include "DataSet/DataRowType.h"
#include "DataSet/DxImageDataRow.h"
#include "DataSet/GrayscalePresentationStateDataRow.h"
#include "DataSet/IoImageDataRow.h"
#include "DataSet/ScImageDataRow.h"
#include "DataSet/VlImageDataRow.h"
#include "DataSet/XRay3DCraniofacialImageDataRow.h"
#include "DataSet/ImageDataRow.h"
#include "DataSet/PresentationStateDataRow.h"
#include "DataSet/RawDataDataRow.h"
#include "DicomCodec/DicomCodecValueTypes.h"
#include "DicomFile/DicomFileDataAdapterSequences.h"
#include "Dictionary/DicomAttributeId.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

using Id = DicomAttributeId;

namespace {

// A decimal of a file in the integer form of an IS attribute: truncated, and held to the int range
// (a value as large as DS allows has no int). NaN has no integer form and gives none.
bool ToInt(double value, int& whole) {
    if (std::isnan(value)) {
        return false;
    }
    if (value <= double(INT_MIN)) {
        whole = INT_MIN;
    } else if (value >= double(INT_MAX)) {
        whole = INT_MAX;
    } else {
        whole = static_cast<int>(value);
    }
    return true;
}

} // namespace

// ---- Image types ----

bool DicomFileDataAdapter::ReadImageTypeModule(ImageDataRow& row, const std::int32_t&) {
    switch (row.GetRowType()) {
    case DataRowType::DxImage:
    case DataRowType::IoImage:
        return ReadDxImageModule(dynamic_cast<DxImageDataRow&>(row));
    case DataRowType::CtImage:
        return ReadCtImageModule(dynamic_cast<CtImageDataRow&>(row));
    case DataRowType::ScImage:
        return ReadScImageModule(dynamic_cast<ScImageDataRow&>(row));
    case DataRowType::VlImage:
        return ReadVlImageModule(dynamic_cast<VlImageDataRow&>(row));
    case DataRowType::CrImage:
        return ReadCrImageModule(dynamic_cast<CrImageDataRow&>(row));
    case DataRowType::XRay3DCraniofacialImage:
        return ReadXRay3DCraniofacialImageModule(dynamic_cast<XRay3DCraniofacialImageDataRow&>(row));
    default:
        return true;
    }
}

bool DicomFileDataAdapter::WriteImageTypeModule(const ImageDataRow& row) {
    switch (row.GetRowType()) {
    case DataRowType::DxImage:
    case DataRowType::IoImage:
        return WriteDxImageModule(dynamic_cast<const DxImageDataRow&>(row));
    case DataRowType::CtImage:
        return WriteCtImageModule(dynamic_cast<const CtImageDataRow&>(row));
    case DataRowType::ScImage:
        return WriteScImageModule(dynamic_cast<const ScImageDataRow&>(row));
    case DataRowType::VlImage:
        return WriteVlImageModule(dynamic_cast<const VlImageDataRow&>(row));
    case DataRowType::CrImage:
        return WriteCrImageModule(dynamic_cast<const CrImageDataRow&>(row));
    case DataRowType::XRay3DCraniofacialImage:
        return WriteXRay3DCraniofacialImageModule(dynamic_cast<const XRay3DCraniofacialImageDataRow&>(row));
    default:
        return true;
    }
}

// Older files hold the spacing and its calibration where a draft of the standard had them.
bool DicomFileDataAdapter::ReadPixelSpacingFallBacks(
    PixelSpacingDataType& spacing, CodedStringDataType<PixelSpacingCalibrationType::Enum>& calibrationType,
    WStringDataType& calibrationDescription) {
    return (!spacing.IsNull() || ReadElementValue(Id::CorrectedPatientPixelSpacing, spacing, nullptr)) &&
           (!calibrationType.IsNull() ||
            ReadElementValue(Id::WrongPixelSpacingCalibrationType, calibrationType, nullptr)) &&
           (!calibrationDescription.IsNull() ||
            ReadElementValue(Id::WrongPixelSpacingCalibrationDescription, calibrationDescription, nullptr));
}

// A current of the older milliampere attribute (an integer) in microamperes.
bool DicomFileDataAdapter::ReadTubeCurrentFallBack(NumberDataType<double>& microampere) {
    if (microampere.IsModified()) {
        return true;
    }
    NumberDataType<double> milliampere;
    if (!ReadElementValue(Id::XRayTubeCurrent, milliampere, nullptr)) {
        return false;
    }
    if (milliampere.IsModified()) {
        microampere = milliampere;
        if (!milliampere.IsNull()) {
            microampere.SetValue(milliampere.GetValue() * 1000.0);
        }
        microampere.SetModified(true);
    }
    return true;
}

// The milliampere attribute is an integer string: the microamperes truncated, then divided.
bool DicomFileDataAdapter::WriteTubeCurrentInMilliampere(const NumberDataType<double>& microampere) {
    int whole = 0;
    if (microampere.IsNull() || !ToInt(microampere.GetValue(), whole)) {
        return true;
    }
    return WriteElementValue(Id::XRayTubeCurrent, NumberDataType<int>(whole / 1000), nullptr);
}

bool DicomFileDataAdapter::ReadDxImageModule(DxImageDataRow& row) {
    const bool module =
        ReadElementValue(Id::ImageLaterality, row.m_ImageLaterality, nullptr) &&
        ReadAnatomicRegion(Id::AnatomicRegionSequence, row.m_AnatomicRegionSequence, nullptr) &&
        ReadSequence(Id::PrimaryAnatomicStructureSequence, row.m_PrimaryAnatomicStructureSequence, nullptr) &&
        ReadElementValue(Id::PixelIntensityRelationship, row.m_PixelIntensityRelationship, nullptr) &&
        ReadElementValue(Id::PixelIntensityRelationshipSign, row.m_PixelIntensityRelationshipSign, nullptr) &&
        ReadElementValue(Id::CalibrationImage, row.m_CalibrationImage, nullptr) &&
        ReadElementValue(Id::AcquisitionDeviceProcessingCode, row.m_AcquisitionDeviceProcessingCode, nullptr) &&
        ReadElementValue(Id::PositionerType, row.m_PositionerType, nullptr) &&
        ReadElementValue(Id::PositionerPrimaryAngle, row.m_PositionerPrimaryAngle, nullptr) &&
        ReadElementValue(Id::PositionerSecondaryAngle, row.m_PositionerSecondaryAngle, nullptr) &&
        ReadElementValue(Id::KVP, row.m_KVP, nullptr) &&
        ReadElementValue(Id::ExposureTimeInMs, row.m_ExposureTimeInMs, nullptr) &&
        ReadElementValue(Id::ImageAndFluoroscopyAreaDoseProduct, row.m_ImageAndFluoroscopyAreaDoseProduct, nullptr) &&
        ReadElementValue(Id::XRayTubeCurrentInuA, row.m_XRayTubeCurrentInuA, nullptr) &&
        ReadElementValue(Id::RelativeXRayExposure, row.m_RelativeXRayExposure, nullptr) &&
        ReadElementValue(Id::CollimatorShape, row.m_CollimatorShape, nullptr) &&
        ReadElementValue(Id::CollimatorLeftVerticalEdge, row.m_CollimatorLeftVerticalEdge, nullptr) &&
        ReadElementValue(Id::CollimatorRightVerticalEdge, row.m_CollimatorRightVerticalEdge, nullptr) &&
        ReadElementValue(Id::CollimatorUpperHorizontalEdge, row.m_CollimatorUpperHorizontalEdge, nullptr) &&
        ReadElementValue(Id::CollimatorLowerHorizontalEdge, row.m_CollimatorLowerHorizontalEdge, nullptr) &&
        ReadElementValue(Id::CenterOfCircularCollimator, row.m_CenterOfCircularCollimator, nullptr) &&
        ReadElementValue(Id::RadiusOfCircularCollimator, row.m_RadiusOfCircularCollimator, nullptr) &&
        ReadElementValue(Id::VerticesOfThePolygonalCollimator, row.m_VerticesOfThePolygonalCollimator, nullptr) &&
        ReadElementValue(Id::AcquisitionProgramNumber, row.m_AcquisitionProgramNumber, nullptr) &&
        ReadElementValue(Id::AcquisitionProgramUniqueIdentifier, row.m_AcquisitionProgramUID, nullptr) &&
        ReadElementValue(Id::ImageZoneCoordinates, row.m_ImageZoneCoordinates, nullptr) &&
        ReadElementValue(Id::PanoramicImageType, row.m_PanoramicImageType, nullptr) &&
        ReadElementValue(Id::PanoramicAcquisitionMode, row.m_PanoramicAcquisitionMode, nullptr) &&
        ReadElementValue(Id::DentalArchType, row.m_DentalArchType, nullptr) &&
        ReadElementValue(Id::DentalArchSize, row.m_DentalArchSize, nullptr) &&
        ReadElementValue(Id::DentalArchShape, row.m_DentalArchShape, nullptr) &&
        ReadElementValue(Id::ImageLayerPosition, row.m_ImageLayerPosition, nullptr) &&
        ReadElementValue(Id::TrajectoryVersion, row.m_TrajectoryVersion, nullptr) &&
        ReadExtendedOrShort(Id::SensorVDarkValueExtended, Id::SensorVDarkValue, row.m_SensorVDarkValue) &&
        ReadExtendedOrShort(Id::SensorVSatValueExtended, Id::SensorVSatValue, row.m_SensorVSatValue) &&
        ReadElementValue(Id::PositionOfSourceProjection, row.m_PositionOfSourceProjection, nullptr) &&
        ReadElementValue(Id::SourceDetectorTiltMatrix, AsList(row.m_SourceDetectorTiltMatrix), nullptr) &&
        ReadElementValue(Id::DistanceSourceToIsocenter, row.m_DistanceSourceToIsocenter, nullptr) &&
        ReadElementValue(Id::DistanceSourceToDetector, row.m_DistanceSourceToDetector, nullptr) &&
        ReadElementValue(Id::DistanceSourceToPatient, row.m_DistanceSourceToPatient, nullptr) &&
        ReadElementValue(Id::HeadClampRingPosition, row.m_HeadClampRingPosition, nullptr) &&
        ReadElementValue(Id::ImageToEquipmentMappingMatrix, AsList(row.m_ImageToEquipmentMappingMatrix), nullptr) &&
        ReadElementValue(Id::IsocenterProjectionPositionInDecimal, row.m_IsocenterProjectionPositionInDecimal,
                         nullptr) &&
        ReadElementValue(Id::PositionerIsocenterDetectorRotationAngle, row.m_PositionerIsocenterDetectorRotationAngle,
                         nullptr) &&
        ReadElementValue(Id::Pelagor6ImagePanoContrastModeDXCR, row.m_PanoContrastMode, nullptr) &&
        ReadElementValue(Id::DoseWidthProductMGymm, row.m_DoseWidthProduct, nullptr) &&
        ReadTubeCurrentFallBack(row.m_XRayTubeCurrentInuA);
    if (!module) {
        return false;
    }
    if (!row.m_ExposureTimeInMs.IsModified() && !ReadElementValue(Id::ExposureTime, row.m_ExposureTimeInMs, nullptr)) {
        return false;
    }
    // The integer isocentre projection stands for the centre of its pixel.
    if (row.m_IsocenterProjectionPositionInDecimal.IsNull()) {
        IntegerListDataType projection;
        if (!ReadElementValue(Id::PositionOfIsocenterProjection, projection, nullptr)) {
            return false;
        }
        if (!projection.IsNull()) {
            for (unsigned int index = 0; index < 2 && projection.Contains(index); ++index) {
                const NumberDataType<int>& value = projection.GetValue(index);
                if (!value.IsNull()) {
                    row.m_IsocenterProjectionPositionInDecimal[index].SetValue(value.GetValue() + 0.5);
                }
            }
            row.m_IsocenterProjectionPositionInDecimal.SetModified(true);
        }
    }
    auto* io = dynamic_cast<IoImageDataRow*>(&row);
    return io == nullptr ||
           (ReadElementValue(Id::SensaAimlokInformation, io->m_SensaAimlokInformation, nullptr) &&
            ReadElementValue(Id::Pelagor6ImageEnhancedLUTIOCR, io->m_EnhancedLUT, nullptr) &&
            ReadElementValue(Id::Pelagor6RoundedDetectorCornerSize, io->m_RoundedDetectorCornerSize, nullptr));
}

// The extended attribute wins when a file has both.
bool DicomFileDataAdapter::ReadExtendedOrShort(std::int32_t extendedId, std::int32_t shortId,
                                               NumberDataType<int>& value) {
    if (!ReadElementValue(extendedId, value, nullptr)) {
        return false;
    }
    return value.IsModified() || ReadElementValue(shortId, value, nullptr);
}

bool DicomFileDataAdapter::WriteDxImageModule(const DxImageDataRow& row) {
    const bool acquisition =
        WriteElementValue(Id::ImageLaterality, row.m_ImageLaterality, nullptr) &&
        WriteAnatomicRegion(row.m_AnatomicRegionSequence, nullptr) &&
        WriteSequence(Id::PrimaryAnatomicStructureSequence, row.m_PrimaryAnatomicStructureSequence, nullptr) &&
        WriteElementValue(Id::PixelIntensityRelationship, row.m_PixelIntensityRelationship, nullptr) &&
        WriteElementValue(Id::PixelIntensityRelationshipSign, row.m_PixelIntensityRelationshipSign, nullptr) &&
        WriteElementValue(Id::CalibrationImage, row.m_CalibrationImage, nullptr) &&
        WriteElementValue(Id::AcquisitionDeviceProcessingCode, row.m_AcquisitionDeviceProcessingCode, nullptr) &&
        WriteElementValue(Id::PositionerType, row.m_PositionerType, nullptr) &&
        WriteElementValue(Id::PositionerPrimaryAngle, row.m_PositionerPrimaryAngle, nullptr) &&
        WriteElementValue(Id::PositionerSecondaryAngle, row.m_PositionerSecondaryAngle, nullptr) &&
        WriteElementValue(Id::KVP, row.m_KVP, nullptr) && WriteExposureTime(row.m_ExposureTimeInMs) &&
        WriteElementValue(Id::ExposureTimeInMs, row.m_ExposureTimeInMs, nullptr) &&
        WriteElementValue(Id::ImageAndFluoroscopyAreaDoseProduct, row.m_ImageAndFluoroscopyAreaDoseProduct, nullptr) &&
        WriteElementValue(Id::XRayTubeCurrentInuA, row.m_XRayTubeCurrentInuA, nullptr) &&
        WriteElementValue(Id::RelativeXRayExposure, row.m_RelativeXRayExposure, nullptr) &&
        WriteElementValue(Id::CollimatorShape, row.m_CollimatorShape, nullptr) &&
        WriteElementValue(Id::CollimatorLeftVerticalEdge, row.m_CollimatorLeftVerticalEdge, nullptr) &&
        WriteElementValue(Id::CollimatorRightVerticalEdge, row.m_CollimatorRightVerticalEdge, nullptr) &&
        WriteElementValue(Id::CollimatorUpperHorizontalEdge, row.m_CollimatorUpperHorizontalEdge, nullptr) &&
        WriteElementValue(Id::CollimatorLowerHorizontalEdge, row.m_CollimatorLowerHorizontalEdge, nullptr) &&
        WriteElementValue(Id::CenterOfCircularCollimator, row.m_CenterOfCircularCollimator, nullptr) &&
        WriteElementValue(Id::RadiusOfCircularCollimator, row.m_RadiusOfCircularCollimator, nullptr) &&
        WriteElementValue(Id::VerticesOfThePolygonalCollimator, row.m_VerticesOfThePolygonalCollimator, nullptr);
    if (!acquisition || !WriteDxProgramValues(row) || !WriteDxSensorValues(row)) {
        return false;
    }
    const bool geometry =
        WriteElementValue(Id::DistanceSourceToIsocenter, row.m_DistanceSourceToIsocenter, nullptr) &&
        WriteElementValue(Id::DistanceSourceToDetector, row.m_DistanceSourceToDetector, nullptr) &&
        WriteElementValue(Id::DistanceSourceToPatient, row.m_DistanceSourceToPatient, nullptr) &&
        (row.m_HeadClampRingPosition.IsNull() ||
         (WritePrivateCreator(nullptr) &&
          WriteElementValue(Id::HeadClampRingPosition, row.m_HeadClampRingPosition, nullptr))) &&
        WriteElementValue(Id::ImageToEquipmentMappingMatrix, AsList(row.m_ImageToEquipmentMappingMatrix), nullptr) &&
        WriteIsocenterProjection(row.m_IsocenterProjectionPositionInDecimal) &&
        WriteElementValue(Id::PositionerIsocenterDetectorRotationAngle, row.m_PositionerIsocenterDetectorRotationAngle,
                          nullptr) &&
        AddElement(Id::AcquisitionContextSequence, nullptr, true, 0) != nullptr;
    if (!geometry) {
        return false;
    }
    const auto* io = dynamic_cast<const IoImageDataRow*>(&row);
    if (io == nullptr || io->m_SensaAimlokInformation.Count() != SensaAimlokInformation::ValueCount) {
        return true;
    }
    return WritePrivateCreator(nullptr) &&
           WriteElementValue(Id::SensaAimlokInformation, io->m_SensaAimlokInformation, nullptr);
}

// The acquisition program and the panoramic description, only with a program number.
bool DicomFileDataAdapter::WriteDxProgramValues(const DxImageDataRow& row) {
    if (row.m_AcquisitionProgramNumber.IsNull()) {
        return true;
    }
    const std::size_t zones = row.m_ImageZoneCoordinates.Count();
    return WritePrivateCreator(nullptr) &&
           WriteElementValue(Id::AcquisitionProgramNumber, row.m_AcquisitionProgramNumber, nullptr) &&
           WriteElementValue(Id::AcquisitionProgramUniqueIdentifier, row.m_AcquisitionProgramUID, nullptr) &&
           (zones == 0 ||
            (WriteElementValue(Id::NumberOfImagePixelZones, NumberDataType<int>(int(zones)), nullptr) &&
             WriteElementValue(Id::ImageZoneCoordinates, row.m_ImageZoneCoordinates, nullptr))) &&
           WriteElementValue(Id::PanoramicImageType, row.m_PanoramicImageType, nullptr) &&
           WriteElementValue(Id::PanoramicAcquisitionMode, row.m_PanoramicAcquisitionMode, nullptr) &&
           WriteElementValue(Id::DentalArchType, row.m_DentalArchType, nullptr) &&
           WriteElementValue(Id::DentalArchSize, row.m_DentalArchSize, nullptr) &&
           WriteElementValue(Id::DentalArchShape, row.m_DentalArchShape, nullptr) &&
           WriteElementValue(Id::ImageLayerPosition, row.m_ImageLayerPosition, nullptr) &&
           WriteElementValue(Id::TrajectoryVersion, row.m_TrajectoryVersion, nullptr);
}

// The sensor calibration: a value that does not fit the short attribute goes to the extended one.
bool DicomFileDataAdapter::WriteDxSensorValues(const DxImageDataRow& row) {
    if (row.m_SensorVDarkValue.IsNull() && row.m_SensorVSatValue.IsNull() && row.m_PositionOfSourceProjection.IsNull() &&
        row.m_SourceDetectorTiltMatrix.IsNull()) {
        return true;
    }
    const auto attributeFor = [](const NumberDataType<int>& value, std::int32_t shortId, std::int32_t extendedId) {
        const int v = value.GetValue();
        return v >= INT16_MIN && v <= INT16_MAX ? shortId : extendedId;
    };
    return WritePrivateCreator(nullptr) &&
           WriteElementValue(attributeFor(row.m_SensorVDarkValue, Id::SensorVDarkValue, Id::SensorVDarkValueExtended),
                             row.m_SensorVDarkValue, nullptr) &&
           WriteElementValue(attributeFor(row.m_SensorVSatValue, Id::SensorVSatValue, Id::SensorVSatValueExtended),
                             row.m_SensorVSatValue, nullptr) &&
           WriteElementValue(Id::PositionOfSourceProjection, row.m_PositionOfSourceProjection, nullptr) &&
           WriteElementValue(Id::SourceDetectorTiltMatrix, AsList(row.m_SourceDetectorTiltMatrix), nullptr);
}

// The decimal projection (private) and its integer form (standard).
bool DicomFileDataAdapter::WriteIsocenterProjection(const DecimalListDataType& projection) {
    if (projection.IsNull()) {
        return true;
    }
    IntegerListDataType whole;
    for (unsigned int index = 0; index < 2 && projection.Contains(index); ++index) {
        const NumberDataType<double>& value = projection.GetValue(index);
        int integer = 0;
        if (!value.IsNull() && ToInt(value.GetValue(), integer)) {
            whole[index].SetValue(integer);
        }
    }
    return WritePrivateCreator(nullptr) &&
           WriteElementValue(Id::IsocenterProjectionPositionInDecimal, projection, nullptr) &&
           WriteElementValue(Id::PositionOfIsocenterProjection, whole, nullptr);
}

// Exposure Time is an integer string of milliseconds.
bool DicomFileDataAdapter::WriteExposureTime(const NumberDataType<double>& milliseconds) {
    int whole = 0;
    if (milliseconds.IsNull() || !ToInt(std::round(milliseconds.GetValue()), whole)) {
        return true;
    }
    return WriteElementValue(Id::ExposureTime, NumberDataType<int>(whole), nullptr);
}

// The anatomy of SC and VL images, with the private sequences older files hold it in.
bool DicomFileDataAdapter::ReadImageAnatomy(AnatomicRegionDataType& region, ToothListDataType& structures) {
    if (!ReadAnatomicRegion(Id::AnatomicRegionSequence, region, nullptr) ||
        !ReadSequence(Id::PrimaryAnatomicStructureSequence, structures, nullptr)) {
        return false;
    }
    return true;
}

bool DicomFileDataAdapter::ReadAnatomyFallBacks(AnatomicRegionDataType& region, ToothListDataType& structures) {
    if (region.IsNull() && !ReadAnatomicRegion(Id::AnatomicRegionSequence_0009, region, nullptr)) {
        return false;
    }
    return !structures.IsNull() || ReadSequence(Id::PrimaryAnatomicStructureSequence_0009, structures, nullptr);
}

bool DicomFileDataAdapter::WriteImageClassification(
    const CodedNumberDataType<VantelImageClassification::Enum>& classification) {
    if (classification.IsNull()) {
        return true;
    }
    return WritePrivateCreator(nullptr) && WriteElementValue(Id::ImageClassification, classification, nullptr);
}

bool DicomFileDataAdapter::ReadScImageModule(ScImageDataRow& row) {
    return ReadDateTimePair(Id::DateOfSecondaryCapture, Id::TimeOfSecondaryCapture, row.m_DateTimeOfSecondaryCapture,
                            nullptr) &&
           ReadImageAnatomy(row.m_AnatomicRegionSequence, row.m_PrimaryAnatomicStructureSequence) &&
           ReadElementValue(Id::ImagePositionPatient, row.m_ImagePositionPatient, nullptr) &&
           ReadElementValue(Id::ImageOrientationPatient, row.m_ImageOrientationPatient, nullptr) &&
           ReadElementValue(Id::SliceThickness, row.m_SliceThickness, nullptr) &&
           ReadElementValue(Id::ImageLaterality, row.m_ImageLaterality, nullptr) &&
           ReadElementValue(Id::PixelSpacing, row.m_PixelSpacing, nullptr) &&
           ReadElementValue(Id::ImageClassification, row.m_ImageClassification, nullptr) &&
           ReadAnatomyFallBacks(row.m_AnatomicRegionSequence, row.m_PrimaryAnatomicStructureSequence);
}

bool DicomFileDataAdapter::WriteScImageModule(const ScImageDataRow& row) {
    return WriteElementValue(Id::DateOfSecondaryCapture, row.m_DateTimeOfSecondaryCapture, nullptr) &&
           WriteElementValue(Id::TimeOfSecondaryCapture, row.m_DateTimeOfSecondaryCapture, nullptr) &&
           WriteAnatomicRegion(row.m_AnatomicRegionSequence, nullptr) &&
           WriteSequence(Id::PrimaryAnatomicStructureSequence, row.m_PrimaryAnatomicStructureSequence, nullptr) &&
           WriteElementValue(Id::ImagePositionPatient, row.m_ImagePositionPatient, nullptr) &&
           WriteElementValue(Id::ImageOrientationPatient, row.m_ImageOrientationPatient, nullptr) &&
           WriteElementValue(Id::SliceThickness, row.m_SliceThickness, nullptr) &&
           WriteElementValue(Id::ImageLaterality, row.m_ImageLaterality, nullptr) &&
           WriteElementValue(Id::PixelSpacing, row.m_PixelSpacing, nullptr) &&
           WriteImageClassification(row.m_ImageClassification);
}

bool DicomFileDataAdapter::ReadVlImageModule(VlImageDataRow& row) {
    return ReadImageAnatomy(row.m_AnatomicRegionSequence, row.m_PrimaryAnatomicStructureSequence) &&
           ReadElementValue(Id::ImageClassification, row.m_ImageClassification, nullptr) &&
           ReadAnatomyFallBacks(row.m_AnatomicRegionSequence, row.m_PrimaryAnatomicStructureSequence);
}

bool DicomFileDataAdapter::WriteVlImageModule(const VlImageDataRow& row) {
    return WriteAnatomicRegion(row.m_AnatomicRegionSequence, nullptr) &&
           WriteSequence(Id::PrimaryAnatomicStructureSequence, row.m_PrimaryAnatomicStructureSequence, nullptr) &&
           WriteImageClassification(row.m_ImageClassification) &&
           AddElement(Id::AcquisitionContextSequence, nullptr, true, 0) != nullptr;
}

bool DicomFileDataAdapter::ReadCtImageModule(CtImageDataRow& row) {
    return ReadElementValue(Id::PixelSpacing, row.m_PixelSpacing, nullptr) &&
           ReadElementValue(Id::ImageOrientationPatient, row.m_ImageOrientationPatient, nullptr) &&
           ReadElementValue(Id::ImagePositionPatient, row.m_ImagePositionPatient, nullptr) &&
           ReadElementValue(Id::SliceThickness, row.m_SliceThickness, nullptr) &&
           ReadElementValue(Id::SliceLocation, row.m_SliceLocation, nullptr) &&
           ReadElementValue(Id::KVP, row.m_KVP, nullptr) &&
           ReadElementValue(Id::ExposureTime, row.m_ExposureTime, nullptr) &&
           ReadElementValue(Id::ImageAndFluoroscopyAreaDoseProduct, row.m_ImageAndFluoroscopyAreaDoseProduct, nullptr) &&
           ReadElementValue(Id::XRayTubeCurrentInuA, row.m_XRayTubeCurrentInuA, nullptr) &&
           ReadAnatomicRegion(Id::AnatomicRegionSequence, row.m_AnatomicRegionSequence, nullptr) &&
           ReadSequence(Id::PrimaryAnatomicStructureSequence, row.m_PrimaryAnatomicStructureSequence, nullptr) &&
           ReadElementValue(Id::ImageToEquipmentMappingMatrix, AsList(row.m_ImageToEquipmentMappingMatrix), nullptr) &&
           ReadElementValue(Id::AcquisitionProgramNumber, row.m_AcquisitionProgramNumber, nullptr) &&
           ReadElementValue(Id::AcquisitionProgramUniqueIdentifier, row.m_AcquisitionProgramUID, nullptr) &&
           ReadElementValue(Id::DetectorType, row.m_DetectorType, nullptr) &&
           ReadElementValue(Id::DetectorID, row.m_DetectorID, nullptr) &&
           ReadElementValue(Id::DetectorManufacturerName, row.m_DetectorManufacturerName, nullptr) &&
           ReadElementValue(Id::DetectorManufacturersModelName, row.m_DetectorManufacturerModelName, nullptr) &&
           ReadElementValue(Id::DateOfLastDetectorCalibration, row.m_DateOfLastDetectorCalibration, nullptr) &&
           ReadTubeCurrentFallBack(row.m_XRayTubeCurrentInuA);
}

bool DicomFileDataAdapter::WriteCtImageModule(const CtImageDataRow& row) {
    return WriteElementValue(Id::PixelSpacing, row.m_PixelSpacing, nullptr) &&
           WriteElementValue(Id::ImageOrientationPatient, row.m_ImageOrientationPatient, nullptr) &&
           WriteElementValue(Id::ImagePositionPatient, row.m_ImagePositionPatient, nullptr) &&
           WriteElementValue(Id::SliceThickness, row.m_SliceThickness, nullptr) &&
           WriteElementValue(Id::SliceLocation, row.m_SliceLocation, nullptr) &&
           WriteElementValue(Id::KVP, row.m_KVP, nullptr) && WriteElementValue(Id::ExposureTime, row.m_ExposureTime, nullptr) &&
           WriteElementValue(Id::ImageAndFluoroscopyAreaDoseProduct, row.m_ImageAndFluoroscopyAreaDoseProduct, nullptr) &&
           WriteTubeCurrentInMilliampere(row.m_XRayTubeCurrentInuA) &&
           WriteElementValue(Id::XRayTubeCurrentInuA, row.m_XRayTubeCurrentInuA, nullptr) &&
           WriteAnatomicRegion(row.m_AnatomicRegionSequence, nullptr) &&
           WriteSequence(Id::PrimaryAnatomicStructureSequence, row.m_PrimaryAnatomicStructureSequence, nullptr) &&
           WriteElementValue(Id::ImageToEquipmentMappingMatrix, AsList(row.m_ImageToEquipmentMappingMatrix), nullptr) &&
           (row.m_AcquisitionProgramNumber.IsNull() ||
            (WritePrivateCreator(nullptr) &&
             WriteElementValue(Id::AcquisitionProgramNumber, row.m_AcquisitionProgramNumber, nullptr) &&
             WriteElementValue(Id::AcquisitionProgramUniqueIdentifier, row.m_AcquisitionProgramUID, nullptr))) &&
           WriteElementValue(Id::DetectorType, row.m_DetectorType, nullptr) &&
           WriteElementValue(Id::DetectorID, row.m_DetectorID, nullptr) &&
           WriteElementValue(Id::DetectorManufacturerName, row.m_DetectorManufacturerName, nullptr) &&
           WriteElementValue(Id::DetectorManufacturersModelName, row.m_DetectorManufacturerModelName, nullptr) &&
           WriteElementValue(Id::DateOfLastDetectorCalibration, row.m_DateOfLastDetectorCalibration, nullptr);
}

bool DicomFileDataAdapter::ReadCrImageModule(CrImageDataRow& row) {
    const bool module =
        ReadElementValue(Id::ImagerPixelSpacing, row.m_ImagerPixelSpacing, nullptr) &&
        ReadElementValue(Id::KVP, row.m_KVP, nullptr) && ReadElementValue(Id::ExposureTime, row.m_ExposureTime, nullptr) &&
        ReadElementValue(Id::XRayTubeCurrentInuA, row.m_XRayTubeCurrentInuA, nullptr) &&
        ReadAnatomicRegion(Id::AnatomicRegionSequence, row.m_AnatomicRegionSequence, nullptr) &&
        ReadSequence(Id::PrimaryAnatomicStructureSequence, row.m_PrimaryAnatomicStructureSequence, nullptr) &&
        ReadElementValue(Id::PixelSpacing, row.m_PixelSpacing, nullptr) &&
        ReadElementValue(Id::PixelSpacingCalibrationType, row.m_PixelSpacingCalibrationType, nullptr) &&
        ReadElementValue(Id::PixelSpacingCalibrationDescription, row.m_PixelSpacingCalibrationDescription, nullptr) &&
        ReadElementValue(Id::HolderType, row.m_HolderType, nullptr) &&
        ReadElementValue(Id::HolderPosition, row.m_HolderPosition, nullptr) &&
        ReadElementValue(Id::Pelagor6ImageEnhancedLUTIOCR, row.m_EnhancedLUT, nullptr) &&
        ReadElementValue(Id::Pelagor6ImagePanoContrastModeDXCR, row.m_PanoContrastMode, nullptr) &&
        ReadTubeCurrentFallBack(row.m_XRayTubeCurrentInuA);
    if (!module) {
        return false;
    }
    return ReadPixelSpacingFallBacks(row.m_PixelSpacing, row.m_PixelSpacingCalibrationType,
                                     row.m_PixelSpacingCalibrationDescription);
}

bool DicomFileDataAdapter::WriteCrImageModule(const CrImageDataRow& row) {
    const bool module =
        WriteElementValue(Id::ImagerPixelSpacing, row.m_ImagerPixelSpacing, nullptr) &&
        WriteElementValue(Id::KVP, row.m_KVP, nullptr) && WriteElementValue(Id::ExposureTime, row.m_ExposureTime, nullptr) &&
        WriteTubeCurrentInMilliampere(row.m_XRayTubeCurrentInuA) &&
        WriteElementValue(Id::XRayTubeCurrentInuA, row.m_XRayTubeCurrentInuA, nullptr) &&
        WriteAnatomicRegion(row.m_AnatomicRegionSequence, nullptr) &&
        WriteSequence(Id::PrimaryAnatomicStructureSequence, row.m_PrimaryAnatomicStructureSequence, nullptr) &&
        WriteElementValue(Id::PixelSpacing, row.m_PixelSpacing, nullptr) &&
        WriteElementValue(Id::PixelSpacingCalibrationType, row.m_PixelSpacingCalibrationType, nullptr) &&
        WriteElementValue(Id::PixelSpacingCalibrationDescription, row.m_PixelSpacingCalibrationDescription, nullptr);
    if (!module || (row.m_HolderType.IsNull() && row.m_HolderPosition.IsNull())) {
        return module;
    }
    return WriteElementValue(Id::PrivateCreatorIdentifier, WStringDataType(std::string("TabrinDentalPrivate")), nullptr) &&
           WriteElementValue(Id::HolderType, row.m_HolderType, nullptr) &&
           WriteElementValue(Id::HolderPosition, row.m_HolderPosition, nullptr);
}

// ---- Raw data ----

bool DicomFileDataAdapter::ReadRawDataModule(RawDataDataRow& row, const std::int32_t& readFlags) {
    const bool module =
        ReadDateTimePair(Id::ContentDate, Id::ContentTime, row.m_ContentDateTime, nullptr) &&
        ReadElementValue(Id::AcquisitionDateTime, row.m_AcquisitionDateTime, nullptr) &&
        ReadElementValue(Id::CreatorVersionUID, row.m_CreatorVersionUID, nullptr) &&
        ReadElementValue(Id::KVP, row.m_KVP, nullptr) &&
        ReadElementValue(Id::ExposureTimeInMs, row.m_ExposureTimeInMs, nullptr) &&
        ReadElementValue(Id::XRayTubeCurrentInuA, row.m_XRayTubeCurrentInuA, nullptr) &&
        ReadElementValue(Id::ImageToEquipmentMappingMatrix, AsList(row.m_ImageToEquipmentMappingMatrix), nullptr) &&
        ReadElementValue(Id::ImagePositionPatient, row.m_ImagePositionPatient, nullptr) &&
        ReadElementValue(Id::ImageOrientationPatient, row.m_ImageOrientationPatient, nullptr) &&
        ReadElementValue(Id::PixelSpacing, row.m_PixelSpacing, nullptr) &&
        ReadElementValue(Id::SliceThickness, row.m_SliceThickness, nullptr) &&
        ReadAnatomicRegion(Id::AnatomicRegionSequence, row.m_AnatomicRegionSequence, nullptr) &&
        ReadSequence(Id::PrimaryAnatomicStructureSequence, row.m_PrimaryAnatomicStructureSequence, nullptr);
    if (!module) {
        return false;
    }
    // The thumbnail is always read as one frame, whatever the caller asked for: it is small and it is
    // all a raw-data instance shows. Its pixel data lie in an item, which is never encapsulated.
    std::unique_ptr<DicomDataElement> sequence = FindRootElement(Id::IconImageSequence);
    std::unique_ptr<DicomDataElement> item = sequence ? GetItem(sequence.get(), 0) : nullptr;
    return !item || ReadImagePixelModule(row.m_IconImage, readFlags | ReadIconFrame, 0, 1,
                                         TransferSyntax::ExplicitVRLittleEndian, item.get());
}

bool DicomFileDataAdapter::WriteRawDataModule(const RawDataDataRow& row) {
    const bool module =
        WriteElementValue(Id::ContentDate, row.m_ContentDateTime, nullptr) &&
        WriteElementValue(Id::ContentTime, row.m_ContentDateTime, nullptr) &&
        WriteElementValue(Id::AcquisitionDateTime, row.m_AcquisitionDateTime, nullptr) &&
        WriteElementValue(Id::CreatorVersionUID, row.m_CreatorVersionUID, nullptr) &&
        WriteElementValue(Id::KVP, row.m_KVP, nullptr) &&
        WriteElementValue(Id::ExposureTimeInMs, row.m_ExposureTimeInMs, nullptr) &&
        WriteElementValue(Id::XRayTubeCurrentInuA, row.m_XRayTubeCurrentInuA, nullptr) &&
        WriteElementValue(Id::ImageToEquipmentMappingMatrix, AsList(row.m_ImageToEquipmentMappingMatrix), nullptr) &&
        WriteElementValue(Id::ImagePositionPatient, row.m_ImagePositionPatient, nullptr) &&
        WriteElementValue(Id::ImageOrientationPatient, row.m_ImageOrientationPatient, nullptr) &&
        WriteElementValue(Id::PixelSpacing, row.m_PixelSpacing, nullptr) &&
        WriteElementValue(Id::SliceThickness, row.m_SliceThickness, nullptr) &&
        WriteAnatomicRegion(row.m_AnatomicRegionSequence, nullptr) &&
        WriteSequence(Id::PrimaryAnatomicStructureSequence, row.m_PrimaryAnatomicStructureSequence, nullptr) &&
        WriteIconImage(row.m_IconImage);
    return module && AddElement(Id::AcquisitionContextSequence, nullptr, true, 0) != nullptr;
}

bool DicomFileDataAdapter::WriteIconImage(const ImagePixelDataType& icon) {
    if (icon.m_Frames.GetFrameCount() == 0 && icon.m_PixelData.IsNull()) {
        RemoveElement(Id::IconImageSequence);
        return true;
    }
    return WriteImagePixelModule(icon);
}

// ---- Presentation states ----

bool DicomFileDataAdapter::ReadPresentationStateModule(PresentationStateDataRow& row) {
    const bool module =
        ReadDateTimePair(Id::PresentationCreationDate, Id::PresentationCreationTime, row.m_PresentationCreationDateTime,
                         nullptr) &&
        ReadElementValue(Id::ContentLabel, row.m_ContentLabel, nullptr) &&
        ReadElementValue(Id::ContentDescription, row.m_ContentDescription, nullptr) &&
        ReadElementValue(Id::ContentCreatorsName, row.m_ContentCreatorName, nullptr);
    if (!module) {
        return false;
    }
    auto* grayscale = dynamic_cast<GrayscalePresentationStateDataRow*>(&row);
    return grayscale == nullptr ||
           ReadSequence(Id::ReferencedSeriesSequence, grayscale->m_ReferencedSeriesSequence, nullptr);
}

bool DicomFileDataAdapter::WritePresentationStateModule(const PresentationStateDataRow& row) {
    const bool module =
        WriteElementValue(Id::PresentationCreationDate, row.m_PresentationCreationDateTime, nullptr) &&
        WriteElementValue(Id::PresentationCreationTime, row.m_PresentationCreationDateTime, nullptr) &&
        WriteElementValue(Id::ContentLabel, row.m_ContentLabel, nullptr) &&
        WriteElementValue(Id::ContentDescription, row.m_ContentDescription, nullptr) &&
        WriteElementValue(Id::ContentCreatorsName, row.m_ContentCreatorName, nullptr);
    if (!module) {
        return false;
    }
    const auto* grayscale = dynamic_cast<const GrayscalePresentationStateDataRow*>(&row);
    return grayscale == nullptr ||
           WriteSequence(Id::ReferencedSeriesSequence, grayscale->m_ReferencedSeriesSequence, nullptr);
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
