/*
 * Adds the capture device's identity, software versions and conversion type to the general
 * equipment row.
 */
#pragma once

#include "DataSet/EquipmentDataRow.h"
#include "DataTypes/ConversionType.h"

namespace Orvane::DataModule {

// The equipment of secondary capture images: the SC Equipment module.
class ScEquipmentDataRow : public EquipmentDataRow {
public:
    ScEquipmentDataRow();
    ~ScEquipmentDataRow() override;
    ScEquipmentDataRow& operator=(const ScEquipmentDataRow& other);

    // Without an argument the inherited equipment fields are cleared too; with false the reset
    // stops at the fields declared below.
    void Clear(bool releaseCustomData = true) override;

    CodedStringDataType<ConversionType::Enum> m_ConversionType;
    WStringDataType m_SecondaryCaptureDeviceID;
    WStringDataType m_SecondaryCaptureDeviceManufacturer;
    WStringDataType m_SecondaryCaptureDeviceManufacturerModelName;
    MultiCodedWStringDataType<unsigned int> m_SecondaryCaptureDeviceSoftwareVersions;
};

} // namespace Orvane::DataModule
