#include "DataSet/RawDataDataRow.h"

namespace Orvane::DataModule {

RawDataDataRow::RawDataDataRow() {
    m_IconImage.m_Icon = true;
    SetRowType(DataRowType::RawData);
    m_CreatorVersionUID.GenerateDefault(UIDGenerator::FileMetaInformation);
}

RawDataDataRow::~RawDataDataRow() {
    RawDataDataRow::Clear(false);
}

void RawDataDataRow::Clear(bool releaseCustomData) {
    m_ContentDateTime.SetNull();
    m_AcquisitionDateTime.SetNull();
    m_CreatorVersionUID.SetNull();
    m_KVP.SetNull();
    m_ExposureTimeInMs.SetNull();
    m_XRayTubeCurrentInuA.SetNull();
    m_ImageToEquipmentMappingMatrix.Clear();
    m_ImagePositionPatient.Clear();
    m_ImageOrientationPatient.Clear();
    m_PixelSpacing.Clear();
    m_SliceThickness.SetNull();
    m_AnatomicRegionSequence.Clear();
    m_PrimaryAnatomicStructureSequence.Clear();
    // The pixel module's own clear forgets that it is an icon; this one always is.
    m_IconImage.SetNull();
    m_IconImage.m_Icon = true;
    if (releaseCustomData) {
        InstanceDataRow::Clear(true);
    }
}

RawDataDataRow& RawDataDataRow::operator=(const RawDataDataRow& other) {
    if (this == &other) {
        return *this;
    }
    RawDataDataRow::Clear(false);
    InstanceDataRow::operator=(other);
    m_ContentDateTime = other.m_ContentDateTime;
    m_AcquisitionDateTime = other.m_AcquisitionDateTime;
    m_CreatorVersionUID = other.m_CreatorVersionUID;
    m_KVP = other.m_KVP;
    m_ExposureTimeInMs = other.m_ExposureTimeInMs;
    m_XRayTubeCurrentInuA = other.m_XRayTubeCurrentInuA;
    m_ImageToEquipmentMappingMatrix = other.m_ImageToEquipmentMappingMatrix;
    m_ImagePositionPatient = other.m_ImagePositionPatient;
    m_ImageOrientationPatient = other.m_ImageOrientationPatient;
    m_PixelSpacing = other.m_PixelSpacing;
    m_SliceThickness = other.m_SliceThickness;
    m_AnatomicRegionSequence = other.m_AnatomicRegionSequence;
    m_PrimaryAnatomicStructureSequence = other.m_PrimaryAnatomicStructureSequence;
    m_IconImage = other.m_IconImage;
    return *this;
}

} // namespace Orvane::DataModule
