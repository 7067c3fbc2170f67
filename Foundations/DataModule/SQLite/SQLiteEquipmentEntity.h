#pragma once

#include "SQLite/SQLiteEntity.h"

namespace Orvane::DataModule {
class EquipmentDataRow;
}

namespace Orvane::DataModule::DataAdapterModule::SQLiteModule {

// A record of the Equipment table, beside the instance records of its series.
class SQLiteEquipmentEntity : public SQLiteEntity {
public:
    explicit SQLiteEquipmentEntity(const SQLite::Database& database) : SQLiteEntity(database) {}

    void FromRow(const EquipmentDataRow& row);
    void ToRow(EquipmentDataRow& row) const;
    bool Insert(int64_t seriesKey, int64_t& key);
    // The first equipment of the patient.
    bool Load(int32_t patientKey);

    std::string ManufacturerName;
    std::string ModelName;
    std::string InstitutionName;
    std::string DepartmentName;
    std::string StationName;
};

} // namespace Orvane::DataModule::DataAdapterModule::SQLiteModule
