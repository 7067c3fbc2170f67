/*
 * Inserts one custom-data item of a presentation state under the key of its instance record; the
 * caller sets the two members first, and the new record's own key is dropped.
 */
#include "SQLite/SQLitePresentationStateEntity.h"

#include "SQLite/SQLiteQueryString.h"

namespace Orvane::DataModule::DataAdapterModule::SQLiteModule {

bool SQLitePresentationStateEntity::Insert(int64_t instanceKey) {
    int64_t key = 0;
    return SQLiteEntity::Insert(SQLiteQueryString::InsertPresentationState,
                                {instanceKey, CustomDataKey, CustomDataItem}, key);
}

} // namespace Orvane::DataModule::DataAdapterModule::SQLiteModule
