#pragma once

struct sqlite3;

namespace Orvane::DataModule::SQLiteModule {

// One pooled connection of a Database: the SQLite connection and whether a Query holds it.
struct OPENDB {
    sqlite3* db = nullptr;
    bool busy = false;
};

} // namespace Orvane::DataModule::SQLiteModule
