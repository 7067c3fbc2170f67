#pragma once

#include "SQLite/SQLiteEntity.h"

namespace Orvane::DataModule {
class InstanceDataRow;
}

namespace Orvane::DataModule::DataAdapterModule::SQLiteModule {

// A record of the Instance table, under a series record: what any kind of instance has, with the
// file it was read from.
class SQLiteInstanceEntity : public SQLiteEntity {
public:
    // The kinds of instance records.
    static constexpr int32_t OrdinaryInstance = 1;
    static constexpr int32_t GrayscalePresentationState = 2;

    explicit SQLiteInstanceEntity(const SQLite::Database& database) : SQLiteEntity(database) {}

    // A row of the grayscale presentation-state class, or one made for its SOP class.
    static bool IsGrayscalePresentationState(const InstanceDataRow& row);

    void FromRow(const InstanceDataRow& row);
    void ToRow(InstanceDataRow& row) const;
    bool Insert(int64_t seriesKey, int64_t& key);
    // The first instance of the patient; its kind is not read.
    bool Load(int32_t patientKey);
    // The SOP class UID of the patient's first instance ("" when there is none); false when the
    // statement fails.
    bool LoadSOPClass(int32_t patientKey, std::string& sopClassUID);

    int32_t Type = OrdinaryInstance;
    std::string UID;
    std::string SOPClassUID;
    std::string Date;
    std::string Number;
    std::string SourceFile;
    std::string TransferSyntaxUID;
};

} // namespace Orvane::DataModule::DataAdapterModule::SQLiteModule
