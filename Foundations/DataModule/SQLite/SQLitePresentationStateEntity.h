#pragma once

#include "SQLite/SQLiteEntity.h"

namespace Orvane::DataModule::DataAdapterModule::SQLiteModule {

// A record of the PresentationState table: one item of a grayscale presentation state's custom
// data, by its key. Written only; the fill of the index does not read it.
class SQLitePresentationStateEntity : public SQLiteEntity {
public:
    explicit SQLitePresentationStateEntity(const SQLite::Database& database) : SQLiteEntity(database) {}

    bool Insert(int64_t instanceKey);

    std::string CustomDataKey;
    // The item's bytes, kept whole as text.
    std::string CustomDataItem;
};

} // namespace Orvane::DataModule::DataAdapterModule::SQLiteModule
