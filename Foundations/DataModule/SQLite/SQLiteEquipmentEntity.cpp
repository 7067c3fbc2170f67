/*
 * Carries equipment data between a data row and the Equipment table by way of text members.
 * FromRow followed by Insert writes a record, and Load followed by ToRow brings one back; the
 * members hold the values between the two calls of each pair.
 */
#include "SQLite/SQLiteEquipmentEntity.h"

#include "DataSet/EquipmentDataRow.h"
#include "SQLite/SQLiteQueryString.h"

namespace Orvane::DataModule::DataAdapterModule::SQLiteModule {

void SQLiteEquipmentEntity::FromRow(const EquipmentDataRow& row) {
    ManufacturerName = TextOf(row.m_Manufacturer);
    ModelName = TextOf(row.m_ManufacturerModelName);
    InstitutionName = TextOf(row.m_InstitutionName);
    DepartmentName = TextOf(row.m_InstitutionalDepartmentName);
    StationName = TextOf(row.m_StationName);
}

void SQLiteEquipmentEntity::ToRow(EquipmentDataRow& row) const {
    SetText(row.m_Manufacturer, ManufacturerName);
    SetText(row.m_ManufacturerModelName, ModelName);
    SetText(row.m_InstitutionName, InstitutionName);
    SetText(row.m_InstitutionalDepartmentName, DepartmentName);
    SetText(row.m_StationName, StationName);
}

bool SQLiteEquipmentEntity::Insert(int64_t seriesKey, int64_t& key) {
    // The values fill the statement's six placeholders by position, the series key first, so a
    // changed order here would put texts into the wrong columns.
    return SQLiteEntity::Insert(SQLiteQueryString::InsertEquipment,
                                {seriesKey, ManufacturerName, ModelName, InstitutionName, DepartmentName, StationName},
                                key);
}

bool SQLiteEquipmentEntity::Load(int32_t patientKey) {
    // The fields follow the SELECT's column order after LastUpdate, which the default first column
    // of 1 skips.
    return SelectFirstRow(SQLiteQueryString::SelectPatientEquipment, patientKey,
                          {&ManufacturerName, &ModelName, &InstitutionName, &DepartmentName, &StationName});
}

} // namespace Orvane::DataModule::DataAdapterModule::SQLiteModule
