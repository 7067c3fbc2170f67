#pragma once

#include "DataSet/EquipmentDataRow.h"
#include "DataTypes/BooleanDataType.h"
#include "DataTypes/DateTimeDataType.h"
#include "DataTypes/DetectorActiveShape.h"
#include "DataTypes/DetectorType.h"
#include "DataTypes/MultiCodedStringDataType.h"
#include "DataTypes/PixelSpacingCalibrationType.h"
#include "DataTypes/ValuePositions.h"

namespace Orvane::DataModule {

// The equipment of digital and intra-oral X-ray images: the DX Detector module and the pixel
// spacing of the image.
class DxEquipmentDataRow : public EquipmentDataRow {
public:
    using Doubles = MultiCodedStringDataType<NumberDataType<double>, unsigned int>;
    using Spacing = MultiCodedStringDataType<NumberDataType<double>, PixelAxes::Enum>;

    DxEquipmentDataRow();
    ~DxEquipmentDataRow() override;
    DxEquipmentDataRow& operator=(const DxEquipmentDataRow& other);

    void Clear(bool releaseCustomData = true) override;

    Spacing m_ImagerPixelSpacing;
    Doubles m_FieldOfViewOrigin;
    NumberDataType<double> m_FieldOfViewRotation;
    // Written "YES" or "NO".
    BooleanDataType m_FieldOfViewHorizontalFlip;
    CodedStringDataType<DetectorType::Enum> m_DetectorType;
    WStringDataType m_DetectorID;
    WStringDataType m_DetectorManufacturerName;
    WStringDataType m_DetectorManufacturerModelName;
    // (0018,700C) with (0018,700E).
    DateTimeDataType m_DateOfLastDetectorCalibration;
    Doubles m_DetectorBinning;
    CodedStringDataType<DetectorActiveShape::Enum> m_DetectorActiveShape;
    Doubles m_DetectorActiveDimensions;
    WStringDataType m_DetectorMode;
    NumberDataType<double> m_DetectorTemperature;
    // The suite's private attributes (0009,1160) and (0009,1161): one value per sensor, in
    // degrees Celsius and in volts.
    Doubles m_DetectorTemperatures;
    Doubles m_DetectorVoltages;
    Spacing m_PixelSpacing;
    CodedStringDataType<PixelSpacingCalibrationType::Enum> m_PixelSpacingCalibrationType;
    WStringDataType m_PixelSpacingCalibrationDescription;
};

} // namespace Orvane::DataModule
