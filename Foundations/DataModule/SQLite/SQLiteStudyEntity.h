#pragma once

#include "SQLite/SQLiteEntity.h"

namespace Orvane::DataModule {
class StudyDataRow;
}

namespace Orvane::DataModule::DataAdapterModule::SQLiteModule {

// A record of the Study table, under a patient record.
class SQLiteStudyEntity : public SQLiteEntity {
public:
    explicit SQLiteStudyEntity(const SQLite::Database& database) : SQLiteEntity(database) {}

    void FromRow(const StudyDataRow& row);
    void ToRow(StudyDataRow& row) const;
    bool Insert(int64_t patientKey, int64_t& key);
    // The first study of the patient.
    bool Load(int32_t patientKey);

    std::string UID;
    std::string Date;
    std::string StudyID;
    std::string AccessionNumber;
    std::string Description;
};

} // namespace Orvane::DataModule::DataAdapterModule::SQLiteModule
