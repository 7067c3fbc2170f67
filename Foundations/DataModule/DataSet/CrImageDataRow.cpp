/*
 * Row for one CR image, adding its own values to those of the image row it derives from. Clear and
 * assignment work in two layers: this class handles the fields it declares, and ImageDataRow
 * handles the rest.
 */
#include "DataSet/CrImageDataRow.h"

namespace Orvane::DataModule {

CrImageDataRow::CrImageDataRow() {
    SetRowType(DataRowType::CrImage);
}

// The qualified call with false empties just this class's fields; the base part is left to its own
// destructor, which runs next.
CrImageDataRow::~CrImageDataRow() {
    CrImageDataRow::Clear(false);
}

// With false the base values survive, which the destructor and assignment rely on. A new field
// must be added here and in operator=, or it keeps stale content or is lost in a copy.
void CrImageDataRow::Clear(bool releaseCustomData) {
    m_ImagerPixelSpacing.Clear();
    m_KVP.SetNull();
    m_ExposureTime.SetNull();
    m_XRayTubeCurrentInuA.SetNull();
    m_AnatomicRegionSequence.Clear();
    m_PrimaryAnatomicStructureSequence.Clear();
    m_PixelSpacing.Clear();
    m_PixelSpacingCalibrationType.SetNull();
    m_PixelSpacingCalibrationDescription.SetNull();
    m_HolderType.SetNull();
    m_HolderPosition.SetNull();
    m_EnhancedLUT.SetNull();
    m_PanoContrastMode.SetNull();
    if (releaseCustomData) {
        ImageDataRow::Clear(true);
    }
}

CrImageDataRow& CrImageDataRow::operator=(const CrImageDataRow& other) {
    if (this == &other) {
        return *this;
    }
    CrImageDataRow::Clear(false);
    ImageDataRow::operator=(other);
    m_ImagerPixelSpacing = other.m_ImagerPixelSpacing;
    m_KVP = other.m_KVP;
    m_ExposureTime = other.m_ExposureTime;
    m_XRayTubeCurrentInuA = other.m_XRayTubeCurrentInuA;
    m_AnatomicRegionSequence = other.m_AnatomicRegionSequence;
    m_PrimaryAnatomicStructureSequence = other.m_PrimaryAnatomicStructureSequence;
    m_PixelSpacing = other.m_PixelSpacing;
    m_PixelSpacingCalibrationType = other.m_PixelSpacingCalibrationType;
    m_PixelSpacingCalibrationDescription = other.m_PixelSpacingCalibrationDescription;
    m_HolderType = other.m_HolderType;
    m_HolderPosition = other.m_HolderPosition;
    m_EnhancedLUT = other.m_EnhancedLUT;
    m_PanoContrastMode = other.m_PanoContrastMode;
    return *this;
}

} // namespace Orvane::DataModule
