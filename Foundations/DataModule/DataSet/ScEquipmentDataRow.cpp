/*
 * Resets and copies the secondary capture device attributes, leaving inherited ones to
 * EquipmentDataRow. Clear and the assignment both list the fields by hand, so a new field has to
 * be entered in each.
 */
#include "DataSet/ScEquipmentDataRow.h"

namespace Orvane::DataModule {

ScEquipmentDataRow::ScEquipmentDataRow() {
    SetRowType(DataRowType::ScEquipment);
}

ScEquipmentDataRow::~ScEquipmentDataRow() {
    // False limits the reset to this class's fields; the base destructor runs afterwards and deals
    // with its own.
    ScEquipmentDataRow::Clear(false);
}

void ScEquipmentDataRow::Clear(bool releaseCustomData) {
    m_ConversionType.SetNull();
    m_SecondaryCaptureDeviceID.SetNull();
    m_SecondaryCaptureDeviceManufacturer.SetNull();
    m_SecondaryCaptureDeviceManufacturerModelName.SetNull();
    m_SecondaryCaptureDeviceSoftwareVersions.Clear();
    if (releaseCustomData) {
        EquipmentDataRow::Clear(true);
    }
}

ScEquipmentDataRow& ScEquipmentDataRow::operator=(const ScEquipmentDataRow& other) {
    if (this == &other) {
        return *this;
    }
    // The inherited fields are not touched here, because the base assignment that follows handles
    // them.
    ScEquipmentDataRow::Clear(false);
    EquipmentDataRow::operator=(other);
    m_ConversionType = other.m_ConversionType;
    m_SecondaryCaptureDeviceID = other.m_SecondaryCaptureDeviceID;
    m_SecondaryCaptureDeviceManufacturer = other.m_SecondaryCaptureDeviceManufacturer;
    m_SecondaryCaptureDeviceManufacturerModelName = other.m_SecondaryCaptureDeviceManufacturerModelName;
    m_SecondaryCaptureDeviceSoftwareVersions = other.m_SecondaryCaptureDeviceSoftwareVersions;
    return *this;
}

} // namespace Orvane::DataModule
