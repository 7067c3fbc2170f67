/*
 * Keeps one last-error text for the whole process behind a mutex. The overloads that take a
 * context build a DatabaseException and pass it to the one that stores its text; a later failure
 * replaces an earlier one, and no success clears it.
 */
#include "SQLite/SQLiteLastError.h"

#include "SQLite/SQLiteDatabaseException.h"

#include <sqlcipher/sqlite3.h>

#include <mutex>

namespace Orvane::DataModule::SQLiteModule::SQLite {
namespace {

struct LastError {
    std::mutex lock;
    std::string text;
};

LastError& TheLastError() {
    static LastError last;
    return last;
}

} // namespace

std::string GetLastDatabaseError() {
    LastError& last = TheLastError();
    std::lock_guard<std::mutex> guard(last.lock);
    return last.text;
}

void ReportDatabaseError(const DatabaseException& error) {
    // Formatted before the lock is taken; after the swap this local holds the old text, which is
    // freed once the guard has released the lock.
    std::string text = error.toString();
    LastError& last = TheLastError();
    std::lock_guard<std::mutex> guard(last.lock);
    last.text.swap(text);
}

void ReportDatabaseError(sqlite3* connection, int code, const std::string& context) {
    // sqlite3_errmsg describes the connection's latest call, so report a failure before making
    // another one. Without a connection the general text for the code is used.
    const char* message = connection != nullptr ? sqlite3_errmsg(connection) : sqlite3_errstr(code);
    ReportDatabaseError(DatabaseException(code, context, message != nullptr ? message : ""));
}

void ReportDatabaseError(const std::string& context, const std::string& message) {
    ReportDatabaseError(DatabaseException(context, message));
}

} // namespace Orvane::DataModule::SQLiteModule::SQLite
