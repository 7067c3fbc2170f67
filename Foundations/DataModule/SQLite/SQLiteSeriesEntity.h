#pragma once

#include "SQLite/SQLiteEntity.h"

namespace Orvane::DataModule {
class SeriesDataRow;
}

namespace Orvane::DataModule::DataAdapterModule::SQLiteModule {

// A record of the Series table, under a study record.
class SQLiteSeriesEntity : public SQLiteEntity {
public:
    explicit SQLiteSeriesEntity(const SQLite::Database& database) : SQLiteEntity(database) {}

    void FromRow(const SeriesDataRow& row);
    void ToRow(SeriesDataRow& row) const;
    bool Insert(int64_t studyKey, int64_t& key);
    // The first series of the patient.
    bool Load(int32_t patientKey);

    std::string UID;
    std::string Number;
    std::string Modality;
    std::string Date;
    std::string Description;
};

} // namespace Orvane::DataModule::DataAdapterModule::SQLiteModule
