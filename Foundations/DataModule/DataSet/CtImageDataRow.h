#pragma once

#include "DataSet/ImageDataRow.h"
#include "DataTypes/DetectorType.h"
#include "DataTypes/ValueListTypes.h"

namespace Orvane::DataModule {

// A CT image (one slice of a volume): the slice geometry, exposure, anatomy, the acquisition
// program of the suite's units and the detector.
class CtImageDataRow : public ImageDataRow {
public:
    CtImageDataRow();
    ~CtImageDataRow() override;
    CtImageDataRow& operator=(const CtImageDataRow& other);

    void Clear(bool releaseCustomData = true) override;

    PixelSpacingDataType m_PixelSpacing;
    ImageOrientationDataType m_ImageOrientationPatient;
    ImagePositionDataType m_ImagePositionPatient;
    NumberDataType<double> m_SliceThickness;
    NumberDataType<double> m_SliceLocation;
    NumberDataType<double> m_KVP;
    // Milliseconds.
    NumberDataType<int> m_ExposureTime;
    NumberDataType<double> m_ImageAndFluoroscopyAreaDoseProduct;
    // Microamperes: a file with the milliampere attribute only is read times 1000.
    NumberDataType<double> m_XRayTubeCurrentInuA;
    AnatomicRegionDataType m_AnatomicRegionSequence;
    ToothListDataType m_PrimaryAnatomicStructureSequence;
    MappingMatrixDataType m_ImageToEquipmentMappingMatrix;
    // Private; written only with a program number.
    NumberDataType<int> m_AcquisitionProgramNumber;
    // Reads a UID of its own until one is set.
    UIDDataType m_AcquisitionProgramUID;
    CodedStringDataType<DetectorType::Enum> m_DetectorType;
    WStringDataType m_DetectorID;
    WStringDataType m_DetectorManufacturerName;
    WStringDataType m_DetectorManufacturerModelName;
    // The date part only.
    DateTimeDataType m_DateOfLastDetectorCalibration;
};

} // namespace Orvane::DataModule
