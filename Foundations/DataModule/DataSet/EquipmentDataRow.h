#pragma once

#include "DataSet/PatientDataSetDataRow.h"
#include "DataTypes/CodedStringDataType.h"
#include "DataTypes/MultiCodedWStringDataType.h"
#include "DataTypes/NumberDataType.h"
#include "DataTypes/SOPClass.h"
#include "DataTypes/WStringDataType.h"

namespace Orvane::DataModule {

// The device that produced a series (the General Equipment module), linked one to one to its
// series. As for series, the table picks the class from the SOP class being read and stamps it.
class EquipmentDataRow : public PatientDataSetDataRow {
public:
    EquipmentDataRow();
    ~EquipmentDataRow() override;
    // The SOP class is not copied: a row keeps the one it was made for.
    EquipmentDataRow& operator=(const EquipmentDataRow& other);

    // Leaves the SOP class as it is.
    void Clear(bool releaseCustomData = true) override;

    SOPClass::Enum GetSOPClass() const { return m_SOPClassUID.GetValue(); }
    bool IsSOPClass(SOPClass::Enum sopClass) const { return m_SOPClassUID == sopClass; }

    WStringDataType m_Manufacturer;
    WStringDataType m_InstitutionName;
    WStringDataType m_InstitutionAddress;
    WStringDataType m_StationName;
    WStringDataType m_InstitutionalDepartmentName;
    WStringDataType m_ManufacturerModelName;
    WStringDataType m_DeviceSerialNumber;
    // One value per program that handled the data: name "##" version "##" description "##" platform.
    MultiCodedWStringDataType<unsigned int> m_SoftwareVersions;
    NumberDataType<int> m_PixelPaddingValue;
    // The SOP class of the series' instances (no attribute of its own); set by the table.
    CodedStringDataType<SOPClass::Enum> m_SOPClassUID;
};

} // namespace Orvane::DataModule
