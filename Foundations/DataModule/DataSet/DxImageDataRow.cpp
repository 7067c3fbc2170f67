/*
 * Sets up, empties and copies the values a digital X-ray image adds to ImageDataRow. Assignment
 * empties this class's members, lets the base copy its part and then copies member by member.
 * Clear and assignment list the same members, and nothing ties the two lists together: a member
 * left out of Clear would keep its old value, and one left out of the assignment would be lost in
 * a copy.
 */
#include "DataSet/DxImageDataRow.h"

namespace Orvane::DataModule {

// The YES/NO form of the calibration flag is chosen once, here; Clear only nulls the value and
// names no form.
DxImageDataRow::DxImageDataRow() : m_CalibrationImage(BooleanRepresentation::YesNo) {
    // Only generates a default. DestinationSettingsDataRow also calls UseDefault on its identifier
    // to take the default as the value; that step is not done here.
    m_AcquisitionProgramUID.GenerateDefault(UIDGenerator::Additional);
    SetRowType(DataRowType::DxImage);
}

DxImageDataRow::~DxImageDataRow() {
    // Named with its class because a virtual call in a destructor would not go below this class
    // anyway. False leaves the inherited part to the base destructor.
    DxImageDataRow::Clear(false);
}

// Single values are set to null, while lists, matrices and sequences are emptied with their own
// Clear. With false the inherited image values survive, which the destructor and the assignment
// rely on; with true the call goes on up the base classes.
void DxImageDataRow::Clear(bool releaseCustomData) {
    m_ImageLaterality.SetNull();
    m_AnatomicRegionSequence.Clear();
    m_PrimaryAnatomicStructureSequence.Clear();
    m_PixelIntensityRelationship.SetNull();
    m_PixelIntensityRelationshipSign.SetNull();
    m_CalibrationImage.SetNull();
    m_AcquisitionDeviceProcessingCode.SetNull();
    m_PositionerType.SetNull();
    m_PositionerPrimaryAngle.SetNull();
    m_PositionerSecondaryAngle.SetNull();
    m_KVP.SetNull();
    m_ExposureTimeInMs.SetNull();
    m_ImageAndFluoroscopyAreaDoseProduct.SetNull();
    m_XRayTubeCurrentInuA.SetNull();
    m_RelativeXRayExposure.SetNull();
    m_DoseWidthProduct.SetNull();
    m_CollimatorShape.Clear();
    m_CollimatorLeftVerticalEdge.SetNull();
    m_CollimatorRightVerticalEdge.SetNull();
    m_CollimatorUpperHorizontalEdge.SetNull();
    m_CollimatorLowerHorizontalEdge.SetNull();
    m_CenterOfCircularCollimator.Clear();
    m_RadiusOfCircularCollimator.SetNull();
    m_VerticesOfThePolygonalCollimator.Clear();
    m_AcquisitionProgramNumber.SetNull();
    // Drops a UID that was set; the constructor's GenerateDefault is not repeated here.
    m_AcquisitionProgramUID.SetNull();
    m_ImageZoneCoordinates.Clear();
    m_PanoramicImageType.SetNull();
    m_PanoramicAcquisitionMode.SetNull();
    m_DentalArchType.SetNull();
    m_DentalArchSize.Clear();
    m_DentalArchShape.SetNull();
    m_ImageLayerPosition.SetNull();
    m_TrajectoryVersion.SetNull();
    m_SensorVDarkValue.SetNull();
    m_SensorVSatValue.SetNull();
    m_PositionOfSourceProjection.Clear();
    m_SourceDetectorTiltMatrix.Clear();
    m_DistanceSourceToIsocenter.SetNull();
    m_DistanceSourceToDetector.SetNull();
    m_DistanceSourceToPatient.SetNull();
    m_HeadClampRingPosition.Clear();
    m_ImageToEquipmentMappingMatrix.Clear();
    m_IsocenterProjectionPositionInDecimal.Clear();
    m_PositionerIsocenterDetectorRotationAngle.SetNull();
    m_PanoContrastMode.SetNull();
    if (releaseCustomData) {
        ImageDataRow::Clear(true);
    }
}

// Leaves the target with the source's values in both the inherited and the own members, whatever
// it held before.
DxImageDataRow& DxImageDataRow::operator=(const DxImageDataRow& other) {
    // Must come before the Clear below, which on a self-assignment would empty the source as well.
    if (this == &other) {
        return *this;
    }
    DxImageDataRow::Clear(false);
    // Handles the inherited part as a whole, so only members declared in this class follow.
    ImageDataRow::operator=(other);
    m_ImageLaterality = other.m_ImageLaterality;
    m_AnatomicRegionSequence = other.m_AnatomicRegionSequence;
    m_PrimaryAnatomicStructureSequence = other.m_PrimaryAnatomicStructureSequence;
    m_PixelIntensityRelationship = other.m_PixelIntensityRelationship;
    m_PixelIntensityRelationshipSign = other.m_PixelIntensityRelationshipSign;
    m_CalibrationImage = other.m_CalibrationImage;
    m_AcquisitionDeviceProcessingCode = other.m_AcquisitionDeviceProcessingCode;
    m_PositionerType = other.m_PositionerType;
    m_PositionerPrimaryAngle = other.m_PositionerPrimaryAngle;
    m_PositionerSecondaryAngle = other.m_PositionerSecondaryAngle;
    m_KVP = other.m_KVP;
    m_ExposureTimeInMs = other.m_ExposureTimeInMs;
    m_ImageAndFluoroscopyAreaDoseProduct = other.m_ImageAndFluoroscopyAreaDoseProduct;
    // Copied without scaling, as the member already holds microamperes: 8 mA read from a file is
    // 8000 in both rows.
    m_XRayTubeCurrentInuA = other.m_XRayTubeCurrentInuA;
    m_RelativeXRayExposure = other.m_RelativeXRayExposure;
    m_DoseWidthProduct = other.m_DoseWidthProduct;
    m_CollimatorShape = other.m_CollimatorShape;
    m_CollimatorLeftVerticalEdge = other.m_CollimatorLeftVerticalEdge;
    m_CollimatorRightVerticalEdge = other.m_CollimatorRightVerticalEdge;
    m_CollimatorUpperHorizontalEdge = other.m_CollimatorUpperHorizontalEdge;
    m_CollimatorLowerHorizontalEdge = other.m_CollimatorLowerHorizontalEdge;
    m_CenterOfCircularCollimator = other.m_CenterOfCircularCollimator;
    m_RadiusOfCircularCollimator = other.m_RadiusOfCircularCollimator;
    m_VerticesOfThePolygonalCollimator = other.m_VerticesOfThePolygonalCollimator;
    m_AcquisitionProgramNumber = other.m_AcquisitionProgramNumber;
    m_AcquisitionProgramUID = other.m_AcquisitionProgramUID;
    // The number of zones has no member of its own; it travels as the length of this list.
    m_ImageZoneCoordinates = other.m_ImageZoneCoordinates;
    m_PanoramicImageType = other.m_PanoramicImageType;
    m_PanoramicAcquisitionMode = other.m_PanoramicAcquisitionMode;
    m_DentalArchType = other.m_DentalArchType;
    m_DentalArchSize = other.m_DentalArchSize;
    m_DentalArchShape = other.m_DentalArchShape;
    m_ImageLayerPosition = other.m_ImageLayerPosition;
    m_TrajectoryVersion = other.m_TrajectoryVersion;
    m_SensorVDarkValue = other.m_SensorVDarkValue;
    m_SensorVSatValue = other.m_SensorVSatValue;
    m_PositionOfSourceProjection = other.m_PositionOfSourceProjection;
    m_SourceDetectorTiltMatrix = other.m_SourceDetectorTiltMatrix;
    m_DistanceSourceToIsocenter = other.m_DistanceSourceToIsocenter;
    m_DistanceSourceToDetector = other.m_DistanceSourceToDetector;
    m_DistanceSourceToPatient = other.m_DistanceSourceToPatient;
    m_HeadClampRingPosition = other.m_HeadClampRingPosition;
    m_ImageToEquipmentMappingMatrix = other.m_ImageToEquipmentMappingMatrix;
    // The decimal form is the one kept, so the integer position needs no copy of its own.
    m_IsocenterProjectionPositionInDecimal = other.m_IsocenterProjectionPositionInDecimal;
    m_PositionerIsocenterDetectorRotationAngle = other.m_PositionerIsocenterDetectorRotationAngle;
    m_PanoContrastMode = other.m_PanoContrastMode;
    return *this;
}

} // namespace Orvane::DataModule
