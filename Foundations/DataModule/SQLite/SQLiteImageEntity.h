#pragma once

#include "SQLite/SQLiteEntity.h"

namespace Orvane::DataModule {
class ImageDataRow;
}

namespace Orvane::DataModule::DataAdapterModule::SQLiteModule {

// A record of the Image table: what the index keeps of an image beside its instance record.
// Written only; the fill of the index does not read it.
class SQLiteImageEntity : public SQLiteEntity {
public:
    explicit SQLiteImageEntity(const SQLite::Database& database) : SQLiteEntity(database) {}

    void FromRow(const ImageDataRow& row);
    bool Insert(int64_t instanceKey);

    std::string Comments;
    // NULL for a number the image does not have.
    QueryParameter NumberOfFrames;
    QueryParameter Rows;
    QueryParameter Columns;
    QueryParameter BitsStored;
};

} // namespace Orvane::DataModule::DataAdapterModule::SQLiteModule
