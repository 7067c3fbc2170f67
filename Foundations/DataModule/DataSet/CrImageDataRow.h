#pragma once

#include "DataSet/ImageDataRow.h"
#include "DataTypes/PixelSpacingCalibrationType.h"
#include "DataTypes/ValueListTypes.h"

namespace Orvane::DataModule {

// A computed radiography image (a phosphor plate): exposure, anatomy, the calibrated pixel spacing
// and the private holder and display values.
class CrImageDataRow : public ImageDataRow {
public:
    CrImageDataRow();
    ~CrImageDataRow() override;
    CrImageDataRow& operator=(const CrImageDataRow& other);

    void Clear(bool releaseCustomData = true) override;

    PixelSpacingDataType m_ImagerPixelSpacing;
    NumberDataType<double> m_KVP;
    // Milliseconds.
    NumberDataType<int> m_ExposureTime;
    // Microamperes: a file with the milliampere attribute only is read times 1000.
    NumberDataType<double> m_XRayTubeCurrentInuA;
    AnatomicRegionDataType m_AnatomicRegionSequence;
    ToothListDataType m_PrimaryAnatomicStructureSequence;
    // Also read from the private corrected spacing, and the calibration from its retired tags.
    PixelSpacingDataType m_PixelSpacing;
    CodedStringDataType<PixelSpacingCalibrationType::Enum> m_PixelSpacingCalibrationType;
    WStringDataType m_PixelSpacingCalibrationDescription;
    // The holder of the plate, in a private block of its own.
    WStringDataType m_HolderType;
    NumberDataType<int> m_HolderPosition;
    // Private, read only.
    NumberDataType<int> m_EnhancedLUT;
    NumberDataType<int> m_PanoContrastMode;
};

} // namespace Orvane::DataModule
