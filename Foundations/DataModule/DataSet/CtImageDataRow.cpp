/*
 * Row for one CT slice, holding geometry, exposure, anatomy, acquisition program and detector
 * values on top of the general image row. Construction sets the row type; clearing and copying
 * treat the fields declared here first or last, and pass the inherited ones to ImageDataRow.
 */
#include "DataSet/CtImageDataRow.h"

namespace Orvane::DataModule {

CtImageDataRow::CtImageDataRow() {
    SetRowType(DataRowType::CtImage);
}

// Inside a destructor the derived override is no longer reachable, so the call names the class
// outright. False leaves the inherited part to the base destructor.
CtImageDataRow::~CtImageDataRow() {
    CtImageDataRow::Clear(false);
}

// Sequences, spacing and geometry are emptied with Clear, single values with SetNull. Only true
// goes on to the inherited fields.
void CtImageDataRow::Clear(bool releaseCustomData) {
    m_PixelSpacing.Clear();
    m_ImageOrientationPatient.Clear();
    m_ImagePositionPatient.Clear();
    m_SliceThickness.SetNull();
    m_SliceLocation.SetNull();
    m_KVP.SetNull();
    m_ExposureTime.SetNull();
    m_ImageAndFluoroscopyAreaDoseProduct.SetNull();
    m_XRayTubeCurrentInuA.SetNull();
    m_AnatomicRegionSequence.Clear();
    m_PrimaryAnatomicStructureSequence.Clear();
    m_ImageToEquipmentMappingMatrix.Clear();
    m_AcquisitionProgramNumber.SetNull();
    m_AcquisitionProgramUID.SetNull();
    m_DetectorType.SetNull();
    m_DetectorID.SetNull();
    m_DetectorManufacturerName.SetNull();
    m_DetectorManufacturerModelName.SetNull();
    m_DateOfLastDetectorCalibration.SetNull();
    if (releaseCustomData) {
        ImageDataRow::Clear(true);
    }
}

CtImageDataRow& CtImageDataRow::operator=(const CtImageDataRow& other) {
    // Without this check, assigning a row to itself would clear the fields before they are read as
    // the source.
    if (this == &other) {
        return *this;
    }
    CtImageDataRow::Clear(false);
    // Copies the inherited values; the lines below must name each field of this class, since
    // nothing else copies them.
    ImageDataRow::operator=(other);
    m_PixelSpacing = other.m_PixelSpacing;
    m_ImageOrientationPatient = other.m_ImageOrientationPatient;
    m_ImagePositionPatient = other.m_ImagePositionPatient;
    m_SliceThickness = other.m_SliceThickness;
    m_SliceLocation = other.m_SliceLocation;
    m_KVP = other.m_KVP;
    m_ExposureTime = other.m_ExposureTime;
    m_ImageAndFluoroscopyAreaDoseProduct = other.m_ImageAndFluoroscopyAreaDoseProduct;
    m_XRayTubeCurrentInuA = other.m_XRayTubeCurrentInuA;
    m_AnatomicRegionSequence = other.m_AnatomicRegionSequence;
    m_PrimaryAnatomicStructureSequence = other.m_PrimaryAnatomicStructureSequence;
    m_ImageToEquipmentMappingMatrix = other.m_ImageToEquipmentMappingMatrix;
    m_AcquisitionProgramNumber = other.m_AcquisitionProgramNumber;
    m_AcquisitionProgramUID = other.m_AcquisitionProgramUID;
    m_DetectorType = other.m_DetectorType;
    m_DetectorID = other.m_DetectorID;
    m_DetectorManufacturerName = other.m_DetectorManufacturerName;
    m_DetectorManufacturerModelName = other.m_DetectorManufacturerModelName;
    m_DateOfLastDetectorCalibration = other.m_DateOfLastDetectorCalibration;
    return *this;
}

} // namespace Orvane::DataModule
