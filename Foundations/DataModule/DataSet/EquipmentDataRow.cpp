/*
 * Sets up, clears and copies the equipment values of a series. Assignment and destruction both go
 * through Clear(false), which resets the values declared here and leaves the base class alone;
 * Clear(true) goes on to the base. A value added to the class needs a line in both Clear and the
 * assignment.
 */
#include "DataSet/EquipmentDataRow.h"

namespace Orvane::DataModule {

EquipmentDataRow::EquipmentDataRow() {
    SetRowType(DataRowType::Equipment);
}

EquipmentDataRow::~EquipmentDataRow() {
    EquipmentDataRow::Clear(false);
}

void EquipmentDataRow::Clear(bool releaseCustomData) {
    m_Manufacturer.SetNull();
    m_InstitutionName.SetNull();
    m_InstitutionAddress.SetNull();
    m_StationName.SetNull();
    m_InstitutionalDepartmentName.SetNull();
    m_ManufacturerModelName.SetNull();
    m_DeviceSerialNumber.SetNull();
    m_SoftwareVersions.Clear();
    m_PixelPaddingValue.SetNull();
    if (releaseCustomData) {
        PatientDataSetDataRow::Clear(true);
    }
}

EquipmentDataRow& EquipmentDataRow::operator=(const EquipmentDataRow& other) {
    // Without this check, assigning a row to itself would wipe its values before they were copied.
    if (this == &other) {
        return *this;
    }
    EquipmentDataRow::Clear(false);
    m_Manufacturer = other.m_Manufacturer;
    m_InstitutionName = other.m_InstitutionName;
    m_InstitutionAddress = other.m_InstitutionAddress;
    m_StationName = other.m_StationName;
    m_InstitutionalDepartmentName = other.m_InstitutionalDepartmentName;
    m_ManufacturerModelName = other.m_ManufacturerModelName;
    m_DeviceSerialNumber = other.m_DeviceSerialNumber;
    m_SoftwareVersions = other.m_SoftwareVersions;
    m_PixelPaddingValue = other.m_PixelPaddingValue;
    return *this;
}

} // namespace Orvane::DataModule
