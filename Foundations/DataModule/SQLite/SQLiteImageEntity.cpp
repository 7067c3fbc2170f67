/*
 * Copies an image's comment and pixel figures from its data row and inserts them under the key of
 * an instance record, so that record has to be inserted first.
 */
#include "SQLite/SQLiteImageEntity.h"

#include "DataSet/ImageDataRow.h"
#include "SQLite/SQLiteQueryString.h"

namespace Orvane::DataModule::DataAdapterModule::SQLiteModule {

void SQLiteImageEntity::FromRow(const ImageDataRow& row) {
    Comments = TextOf(row.m_ImageComments);
    NumberOfFrames = NumberOf(row.m_NumberOfFrames);
    Rows = NumberOf(row.m_ImagePixel.m_Rows);
    Columns = NumberOf(row.m_ImagePixel.m_Columns);
    BitsStored = NumberOf(row.m_ImagePixel.m_BitsStored);
}

bool SQLiteImageEntity::Insert(int64_t instanceKey) {
    // The base hands back the new record's key; it is dropped here, and the caller learns only
    // whether the insert succeeded.
    int64_t key = 0;
    return SQLiteEntity::Insert(SQLiteQueryString::InsertImage,
                                {instanceKey, Comments, NumberOfFrames, Rows, Columns, BitsStored}, key);
}

} // namespace Orvane::DataModule::DataAdapterModule::SQLiteModule
