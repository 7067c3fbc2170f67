#pragma once

#include "DataSet/InstanceDataRow.h"
#include "DataTypes/ImagePixelDataType.h"
#include "DataTypes/ValueListTypes.h"

namespace Orvane::DataModule {

// A Raw Data object: the suite keeps its non-image patient data (meshes and their descriptions)
// in the instance's custom data, and here where the data lies in the patient and equipment
// frames, the anatomy it concerns, the exposure it came from and a small icon.
class RawDataDataRow : public InstanceDataRow {
public:
    RawDataDataRow();
    ~RawDataDataRow() override;
    // A null creator-version UID in the source leaves this row's own.
    RawDataDataRow& operator=(const RawDataDataRow& other);

    // The icon stays the icon.
    void Clear(bool releaseCustomData = true) override;

    // (0008,0023) with (0008,0033).
    DateTimeDataType m_ContentDateTime;
    // (0008,002A).
    DateTimeDataType m_AcquisitionDateTime;
    // Reads a UID of its own, of the creator-version kind, until one is set.
    UIDDataType m_CreatorVersionUID;
    NumberDataType<double> m_KVP;
    NumberDataType<double> m_ExposureTimeInMs;
    NumberDataType<double> m_XRayTubeCurrentInuA;
    MappingMatrixDataType m_ImageToEquipmentMappingMatrix;
    ImagePositionDataType m_ImagePositionPatient;
    ImageOrientationDataType m_ImageOrientationPatient;
    PixelSpacingDataType m_PixelSpacing;
    NumberDataType<double> m_SliceThickness;
    AnatomicRegionDataType m_AnatomicRegionSequence;
    ToothListDataType m_PrimaryAnatomicStructureSequence;
    // The item of the Icon Image Sequence (0088,0200); none is written while it is empty.
    ImagePixelDataType m_IconImage;
};

} // namespace Orvane::DataModule
