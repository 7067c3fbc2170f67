#pragma once

#include <string>

struct sqlite3;

namespace Orvane::DataModule::SQLiteModule::SQLite {

class DatabaseException;

// The process-wide text of the most recent failure of the SQLite access layer (a
// DatabaseException's toString), empty before the first. Reading it is safe from any thread.
std::string GetLastDatabaseError();

// How the access layer reports a failure: the record's text becomes the last database error.
void ReportDatabaseError(const DatabaseException& error);
// With SQLite's code and the connection's current message (none without a connection).
void ReportDatabaseError(sqlite3* connection, int code, const std::string& context);
// A failure the layer found itself, without a SQLite code.
void ReportDatabaseError(const std::string& context, const std::string& message);

} // namespace Orvane::DataModule::SQLiteModule::SQLite
