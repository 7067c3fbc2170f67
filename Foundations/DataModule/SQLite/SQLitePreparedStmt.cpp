/*
 * Wraps one SQLite statement from binding through running to finalising. The setters pass through
 * CanBind before the SQLite call and through Bound after it, and the execute methods run the
 * statement through Step, so failures are reported in a few shared places. The order is bind,
 * execute, then reset before binding again, because SQLite refuses new values on a statement that
 * has been stepped and not reset. The connection is used for messages, change counts and row ids
 * and is not closed here.
 */
#include "SQLite/SQLitePreparedStmt.h"

#include "SQLite/SQLiteLastError.h"
#include "SQLite/SQLiteQuery.h"

#include <sqlcipher/sqlite3.h>

#include <climits>
#include <utility>

namespace Orvane::DataModule::SQLiteModule::SQLite {

PreparedStmt::PreparedStmt(sqlite3_stmt* statement, sqlite3* connection)
    : m_Statement(statement), m_Connection(connection),
      m_ParameterCount(statement != nullptr ? sqlite3_bind_parameter_count(statement) : 0) {}

// The source is left without a statement, so its destructor finalises nothing.
PreparedStmt::PreparedStmt(PreparedStmt&& other) noexcept
    : m_Statement(std::exchange(other.m_Statement, nullptr)),
      m_Connection(std::exchange(other.m_Connection, nullptr)),
      m_ParameterCount(std::exchange(other.m_ParameterCount, 0)) {}

PreparedStmt& PreparedStmt::operator=(PreparedStmt&& other) noexcept {
    if (this != &other) {
        // The statement held so far is finalised first; overwriting the pointer would leak it.
        close();
        m_Statement = std::exchange(other.m_Statement, nullptr);
        m_Connection = std::exchange(other.m_Connection, nullptr);
        m_ParameterCount = std::exchange(other.m_ParameterCount, 0);
    }
    return *this;
}

PreparedStmt::~PreparedStmt() {
    close();
}

bool PreparedStmt::CanBind(int index, const char* context) const {
    if (m_Statement == nullptr) {
        ReportDatabaseError(context, "bad statement");
        return false;
    }
    // Checks the upper end only: with 3 parameters, position 4 stops here as "bad index", while
    // position 0 goes on to SQLite, whose range error Bound reports.
    if (index > m_ParameterCount) {
        ReportDatabaseError(context, "bad index");
        return false;
    }
    return true;
}

bool PreparedStmt::Bound(int result, const char* context) const {
    if (result != SQLITE_OK) {
        ReportDatabaseError(m_Connection, result, context);
        return false;
    }
    return true;
}

bool PreparedStmt::setString(int index, const std::string& text) {
    constexpr const char* context = " setting string parameter ";
    if (!CanBind(index, context)) {
        return false;
    }
    // SQLite takes the length as an int, so a longer text is refused before the cast could change
    // its size.
    if (text.size() > static_cast<std::size_t>(INT_MAX)) {
        return Bound(SQLITE_TOOBIG, context);
    }
    // SQLITE_TRANSIENT makes SQLite copy the text at once, as the caller's string may be gone when
    // the statement runs. An empty text is bound as empty text, not as NULL.
    return Bound(sqlite3_bind_text(m_Statement, index, text.data(), static_cast<int>(text.size()),
                                   SQLITE_TRANSIENT),
                 context);
}

bool PreparedStmt::setInt(int index, int value) {
    return CanBind(index, "setting integer parameter") &&
           Bound(sqlite3_bind_int(m_Statement, index, value), " setting integer parameter ");
}

bool PreparedStmt::setDouble(int index, double value) {
    constexpr const char* context = " setting double parameter ";
    return CanBind(index, context) && Bound(sqlite3_bind_double(m_Statement, index, value), context);
}

bool PreparedStmt::setInt64(int index, int64_t value) {
    constexpr const char* context = " setting int64 parameter ";
    return CanBind(index, context) && Bound(sqlite3_bind_int64(m_Statement, index, value), context);
}

bool PreparedStmt::setNull(int index) {
    constexpr const char* context = " setting null parameter ";
    return CanBind(index, context) && Bound(sqlite3_bind_null(m_Statement, index), context);
}

bool PreparedStmt::reset() {
    constexpr const char* context = " reset parameter ";
    if (m_Statement == nullptr) {
        ReportDatabaseError(context, "bad statement");
        return false;
    }
    // sqlite3_reset repeats the error of a failed last step, so false here can mean that the run
    // before failed, although the statement has been reset.
    return Bound(sqlite3_reset(m_Statement), context);
}

bool PreparedStmt::close() {
    if (m_Statement == nullptr) {
        return true;
    }
    // The pointer is cleared first, so a second close finds nothing to finalise. SQLite frees the
    // statement even when it returns the error of an earlier failed step, so false does not mean
    // it is still open. The connection stays set because Bound needs it for the message.
    const int result = sqlite3_finalize(std::exchange(m_Statement, nullptr));
    m_ParameterCount = 0;
    return Bound(result, " closing statement ");
}

bool PreparedStmt::Step(const char* context, int& result) {
    if (m_Connection == nullptr) {
        ReportDatabaseError(context, "bad database");
        return false;
    }
    if (m_Statement == nullptr) {
        ReportDatabaseError(context, "bad statement");
        return false;
    }
    // True means only that the step was made. The caller must judge the code, which may be a row,
    // the end or an error; on false, result is not written.
    result = sqlite3_step(m_Statement);
    return true;
}

bool PreparedStmt::Complete(const char* context) {
    int result = SQLITE_OK;
    if (!Step(context, result)) {
        return false;
    }
    // A returned row counts as a failure too, so a SELECT that finds something answers false here.
    if (result != SQLITE_DONE) {
        ReportDatabaseError(m_Connection, result, context);
        return false;
    }
    return true;
}

bool PreparedStmt::executeUpdate(int& changes) {
    if (!Complete(" executing statement ")) {
        return false;
    }
    // Read straight after the step, because the count belongs to the connection and the next
    // change on it replaces it. On failure the caller's variable is untouched.
    changes = sqlite3_changes(m_Connection);
    return true;
}

bool PreparedStmt::executeInsert(int64_t& id) {
    if (!Complete(" executing statement and getting ID ")) {
        return false;
    }
    // The row id also belongs to the connection, so another insert before this call would be the
    // one answered.
    id = sqlite3_last_insert_rowid(m_Connection);
    return true;
}

bool PreparedStmt::executeQuery(Query& query) {
    constexpr const char* context = " executing statement and getting query ";
    int result = SQLITE_OK;
    if (!Step(context, result)) {
        return false;
    }
    if (result != SQLITE_ROW && result != SQLITE_DONE) {
        ReportDatabaseError(m_Connection, result, context);
        return false;
    }
    // The first step has already been made, so the query starts on the first row, or at its end
    // when there is none: read first, then call nextRecord. The last argument leaves finalising to
    // this object.
    query = Query(m_Statement, m_Connection, result == SQLITE_DONE, false);
    return true;
}

} // namespace Orvane::DataModule::SQLiteModule::SQLite
