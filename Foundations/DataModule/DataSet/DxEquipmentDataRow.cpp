/*
 * Manages the detector and pixel spacing values that this row adds to EquipmentDataRow. Clear and
 * assignment each walk the same members, so a new one needs a line in both. The base's share is
 * handled by the base's own Clear and assignment, called from here.
 */
#include "DataSet/DxEquipmentDataRow.h"

namespace Orvane::DataModule {

DxEquipmentDataRow::DxEquipmentDataRow() : m_FieldOfViewHorizontalFlip(BooleanRepresentation::YesNo) {
    // Runs after the base constructor, so this type replaces one set there.
    SetRowType(DataRowType::DxEquipment);
}

DxEquipmentDataRow::~DxEquipmentDataRow() {
    // Empties this class's members only; the base destructor runs next and sees to its own.
    DxEquipmentDataRow::Clear(false);
}

void DxEquipmentDataRow::Clear(bool releaseCustomData) {
    m_ImagerPixelSpacing.Clear();
    m_FieldOfViewOrigin.Clear();
    m_FieldOfViewRotation.SetNull();
    m_FieldOfViewHorizontalFlip.SetNull();
    m_DetectorType.SetNull();
    m_DetectorID.SetNull();
    m_DetectorManufacturerName.SetNull();
    m_DetectorManufacturerModelName.SetNull();
    m_DateOfLastDetectorCalibration.SetNull();
    m_DetectorBinning.Clear();
    m_DetectorActiveShape.SetNull();
    m_DetectorActiveDimensions.Clear();
    m_DetectorMode.SetNull();
    m_DetectorTemperature.SetNull();
    m_DetectorTemperatures.Clear();
    m_DetectorVoltages.Clear();
    m_PixelSpacing.Clear();
    m_PixelSpacingCalibrationType.SetNull();
    m_PixelSpacingCalibrationDescription.SetNull();
    // The flag also decides whether the base is cleared: with false, the inherited equipment
    // values stay as they are.
    if (releaseCustomData) {
        EquipmentDataRow::Clear(true);
    }
}

DxEquipmentDataRow& DxEquipmentDataRow::operator=(const DxEquipmentDataRow& other) {
    // Without this check, assigning a row to itself would clear the very values about to be
    // copied.
    if (this == &other) {
        return *this;
    }
    DxEquipmentDataRow::Clear(false);
    // Replaces the inherited values, which the Clear(false) above left untouched.
    EquipmentDataRow::operator=(other);
    m_ImagerPixelSpacing = other.m_ImagerPixelSpacing;
    m_FieldOfViewOrigin = other.m_FieldOfViewOrigin;
    m_FieldOfViewRotation = other.m_FieldOfViewRotation;
    m_FieldOfViewHorizontalFlip = other.m_FieldOfViewHorizontalFlip;
    m_DetectorType = other.m_DetectorType;
    m_DetectorID = other.m_DetectorID;
    m_DetectorManufacturerName = other.m_DetectorManufacturerName;
    m_DetectorManufacturerModelName = other.m_DetectorManufacturerModelName;
    m_DateOfLastDetectorCalibration = other.m_DateOfLastDetectorCalibration;
    m_DetectorBinning = other.m_DetectorBinning;
    m_DetectorActiveShape = other.m_DetectorActiveShape;
    m_DetectorActiveDimensions = other.m_DetectorActiveDimensions;
    m_DetectorMode = other.m_DetectorMode;
    m_DetectorTemperature = other.m_DetectorTemperature;
    m_DetectorTemperatures = other.m_DetectorTemperatures;
    m_DetectorVoltages = other.m_DetectorVoltages;
    m_PixelSpacing = other.m_PixelSpacing;
    m_PixelSpacingCalibrationType = other.m_PixelSpacingCalibrationType;
    m_PixelSpacingCalibrationDescription = other.m_PixelSpacingCalibrationDescription;
    return *this;
}

} // namespace Orvane::DataModule
