#pragma once

#include "DataSet/ImageDataRow.h"
#include "DataTypes/CodedNumberDataType.h"
#include "DataTypes/CollimatorShape.h"
#include "DataTypes/DentalArchShape.h"
#include "DataTypes/DentalArchType.h"
#include "DataTypes/ImageLayerPosition.h"
#include "DataTypes/ImageZoneDataType.h"
#include "DataTypes/Laterality.h"
#include "DataTypes/PanoramicAcquisitionMode.h"
#include "DataTypes/PanoramicImageType.h"
#include "DataTypes/PixelIntensityRelationship.h"
#include "DataTypes/PixelIntensityRelationshipSign.h"
#include "DataTypes/PositionerType.h"
#include "DataTypes/ValueListTypes.h"

namespace Orvane::DataModule {

// A digital X-ray image (panoramic and cephalometric radiographs, the 2D projections of cone-beam
// units): anatomy, DX image and positioning, dose and collimation, the projection geometry, and
// the private block of the acquisition software (program, panoramic trajectory and dental arch,
// sensor calibration).
class DxImageDataRow : public ImageDataRow {
public:
    DxImageDataRow();
    ~DxImageDataRow() override;
    DxImageDataRow& operator=(const DxImageDataRow& other);

    void Clear(bool releaseCustomData = true) override;

    CodedStringDataType<Laterality::Enum> m_ImageLaterality;
    AnatomicRegionDataType m_AnatomicRegionSequence;
    ToothListDataType m_PrimaryAnatomicStructureSequence;
    CodedStringDataType<PixelIntensityRelationship::Enum> m_PixelIntensityRelationship;
    // Reads 0 (unknown) until a file tells the sign.
    CodedNumberDataType<PixelIntensityRelationshipSign::Enum> m_PixelIntensityRelationshipSign;
    // "YES"/"NO".
    BooleanDataType m_CalibrationImage;
    WStringDataType m_AcquisitionDeviceProcessingCode;
    CodedStringDataType<PositionerType::Enum> m_PositionerType;
    NumberDataType<double> m_PositionerPrimaryAngle;
    NumberDataType<double> m_PositionerSecondaryAngle;
    NumberDataType<double> m_KVP;
    // Milliseconds, whichever of the two exposure time attributes the file had.
    NumberDataType<double> m_ExposureTimeInMs;
    NumberDataType<double> m_ImageAndFluoroscopyAreaDoseProduct;
    // Microamperes: a file with the milliampere attribute only is read times 1000.
    NumberDataType<double> m_XRayTubeCurrentInuA;
    NumberDataType<int> m_RelativeXRayExposure;
    // Private, read only: (0009,115A).
    NumberDataType<double> m_DoseWidthProduct;
    MultiCodedStringDataType<CodedStringDataType<CollimatorShape::Enum>, unsigned int> m_CollimatorShape;
    NumberDataType<int> m_CollimatorLeftVerticalEdge;
    NumberDataType<int> m_CollimatorRightVerticalEdge;
    NumberDataType<int> m_CollimatorUpperHorizontalEdge;
    NumberDataType<int> m_CollimatorLowerHorizontalEdge;
    IntegerListDataType m_CenterOfCircularCollimator;
    NumberDataType<int> m_RadiusOfCircularCollimator;
    IntegerListDataType m_VerticesOfThePolygonalCollimator;

    // The acquisition program and the panoramic description, private; written only with a
    // program number.
    NumberDataType<int> m_AcquisitionProgramNumber;
    // Reads a UID of its own, of the kind of additional UIDs, until one is set.
    UIDDataType m_AcquisitionProgramUID;
    // Their count is the private Number of Image Pixel Zones.
    CoreMultiDataType<ImageZoneDataType, unsigned int> m_ImageZoneCoordinates;
    CodedStringDataType<PanoramicImageType::Enum> m_PanoramicImageType;
    CodedStringDataType<PanoramicAcquisitionMode::Enum> m_PanoramicAcquisitionMode;
    CodedStringDataType<DentalArchType::Enum> m_DentalArchType;
    IntegerListDataType m_DentalArchSize;
    CodedStringDataType<DentalArchShape::Enum> m_DentalArchShape;
    CodedStringDataType<ImageLayerPosition::Enum> m_ImageLayerPosition;
    WStringDataType m_TrajectoryVersion;

    // Sensor calibration and projection, private: the dark and saturation values from their
    // extended attributes when a file has both.
    NumberDataType<int> m_SensorVDarkValue;
    NumberDataType<int> m_SensorVSatValue;
    DecimalListDataType m_PositionOfSourceProjection;
    MatrixDataType<NumberDataType<double>, 3, 3> m_SourceDetectorTiltMatrix;

    NumberDataType<double> m_DistanceSourceToIsocenter;
    NumberDataType<double> m_DistanceSourceToDetector;
    NumberDataType<double> m_DistanceSourceToPatient;
    // Private.
    IntegerListDataType m_HeadClampRingPosition;
    MappingMatrixDataType m_ImageToEquipmentMappingMatrix;
    // Private, in pixel centres; Position of Isocenter Projection is its integer form.
    DecimalListDataType m_IsocenterProjectionPositionInDecimal;
    NumberDataType<double> m_PositionerIsocenterDetectorRotationAngle;
    // Private, read only.
    NumberDataType<int> m_PanoContrastMode;
};

} // namespace Orvane::DataModule
