#pragma once

#include "SQLite/SQLiteEntity.h"

namespace Orvane::DataModule {
class PatientDataRow;
}

namespace Orvane::DataModule::DataAdapterModule::SQLiteModule {

// A record of the Patient table. The name is kept as its family and given components.
class SQLitePatientEntity : public SQLiteEntity {
public:
    explicit SQLitePatientEntity(const SQLite::Database& database) : SQLiteEntity(database) {}

    void FromRow(const PatientDataRow& row);
    void ToRow(PatientDataRow& row) const;
    // A new record; SSN stays NULL.
    bool Insert(int64_t& key);
    bool Load(int32_t patientKey);

    std::string PatientID;
    std::string LastName;
    std::string FirstName;
    std::string Sex;
    std::string BirthDate;
};

} // namespace Orvane::DataModule::DataAdapterModule::SQLiteModule
