/*
 * Wraps one database connection and one query object, through which all statements of this layer
 * pass. After Open, a caller uses Run, then Fetch for each row and the Get functions for its
 * columns; Execute serves statements whose rows are not wanted. Since there is a single query,
 * each new statement discards the result of the one before, so a loop over Fetch must not start
 * another statement. Without an open query the operations return false.
 */
#include "Database/cPhysicalLyr.h"

#include "Database/ErrorLog.h"
#include "SQLite/Database.h"
#include "SQLite/Query.h"

#include <sqlcipher/sqlite3.h>

namespace ImplantLibrary {

using Orvane::DataModule::SQLiteModule::Database;
using Orvane::DataModule::SQLiteModule::Query;

cPhysicalLyr::cPhysicalLyr() : m_ErrorLog(std::make_unique<ErrorLog>()) {}

cPhysicalLyr::~cPhysicalLyr() {
    // Closing here destroys the database while the error log, to which it holds a plain pointer,
    // still exists, whatever the order of the members.
    Close();
}

bool cPhysicalLyr::Open(sSession& session) {
    if (m_Database != nullptr) {
        return false;
    }
    m_Session = session;
    // SQLCipher takes an empty key for none and would leave a new file in clear.
    if (m_Session.m_DatabaseKey.empty()) {
        return false;
    }
    m_Database = std::make_unique<Database>(m_Session.m_DatabasePath, m_Session.m_DatabaseKey, m_ErrorLog.get());
    m_Database->set_busy_timeout(BusyTimeoutMilliseconds);
    // A failure from here on keeps the database object, so Close must come before another attempt;
    // the failures above create nothing to close.
    if (!m_Database->is_reachable()) {
        return false;
    }
    if (m_Query == nullptr) {
        m_Query = std::make_unique<Query>(*m_Database);
    }
    return m_Query->is_connected();
}

bool cPhysicalLyr::Open(const std::string& path, const std::string& userName, const std::string& password,
                        const std::string& key) {
    // The open file's session stays as it is.
    if (m_Database != nullptr) {
        return false;
    }
    // A new session: no rights before its log-in.
    sSession session;
    session.m_DatabasePath = path;
    session.m_UserName = userName;
    session.m_UserPassword = password;
    session.m_DatabaseKey = key;
    return Open(session);
}

bool cPhysicalLyr::Close() {
    // The query was built on the database object, so it goes first.
    m_Query.reset();
    m_InTransaction = false;
    const bool wasOpen = m_Database != nullptr;
    m_Database.reset();
    return wasOpen;
}

bool cPhysicalLyr::ChangeKey(const std::string& key) {
    if (m_Query == nullptr) {
        return false;
    }
    // An unfinished result is released before the key changes. The session takes the new key only
    // after success, so it keeps the one still valid when the change fails.
    m_Query->release_result();
    if (!m_Query->change_key(key)) {
        return false;
    }
    m_Session.m_DatabaseKey = key;
    return true;
}

bool cPhysicalLyr::Run(const std::string& statement, const Values& values) {
    if (m_Query == nullptr) {
        return false;
    }
    m_Query->release_result();
    // True means the statement gave a result, not that it has rows; Fetch tells that.
    return m_Query->get_result(statement, values) != nullptr;
}

bool cPhysicalLyr::Execute(const std::string& statement, const Values& values) {
    if (m_Query == nullptr) {
        return false;
    }
    m_Query->release_result();
    return m_Query->execute(statement, values);
}

void cPhysicalLyr::HoldReports(bool hold) {
    // The log forgets its kept report on every call, also when holding ends, so FailureText must
    // be read before the release.
    m_ErrorLog->Hold(hold);
}

std::string cPhysicalLyr::FailureText() {
    if (m_Query != nullptr && m_Query->is_connected()) {
        const int code = m_Query->error_code();
        // These three codes are not failures: success, a row ready and no more rows. With one of
        // them, or without a connected query as when opening failed, the log's held report is the
        // answer, empty if nothing was held.
        if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) {
            return m_Query->error_text();
        }
    }
    return m_ErrorLog->LastHeld();
}

bool cPhysicalLyr::FailedBusy() {
    // Extended result codes keep the primary code in their low byte: SQLITE_BUSY_SNAPSHOT, 517,
    // masked with 0xff gives 5, which is SQLITE_BUSY.
    return m_Query != nullptr && m_Query->is_connected() && (m_Query->error_code() & 0xff) == SQLITE_BUSY;
}

bool cPhysicalLyr::Fetch() {
    return m_Query != nullptr && m_Query->next_row();
}

bool cPhysicalLyr::Free() {
    if (m_Query == nullptr) {
        return false;
    }
    m_Query->release_result();
    return true;
}

namespace {

// The named column, or the column at the cursor for an empty name.
template <typename T, typename ByName, typename AtCursor>
bool Read(Query* query, T& value, const std::string& column, ByName byName, AtCursor atCursor) {
    // Success only means that a query object exists; whether a row is current or the column is in
    // the result is not checked here.
    if (query == nullptr) {
        return false;
    }
    value = static_cast<T>(column.empty() ? (query->*atCursor)() : (query->*byName)(column));
    return true;
}

} // namespace

bool cPhysicalLyr::GetUInt64(uint64_t& value, const std::string& column) {
    // The casts choose between the two overloads, by name and at the cursor, since the bare member
    // name would be ambiguous to the template.
    return Read(m_Query.get(), value, column, static_cast<uint64_t (Query::*)(const std::string&)>(&Query::column_uint64),
                static_cast<uint64_t (Query::*)()>(&Query::column_uint64));
}

bool cPhysicalLyr::GetInt64(int64_t& value, const std::string& column) {
    return Read(m_Query.get(), value, column, static_cast<int64_t (Query::*)(const std::string&)>(&Query::column_int64),
                static_cast<int64_t (Query::*)()>(&Query::column_int64));
}

bool cPhysicalLyr::GetBool(bool& value, const std::string& column) {
    std::string text;
    if (!GetString(text, column)) {
        return false;
    }
    // Matches the schema's text flags exactly: "TRUE" or "1" reads as false. Without a query the
    // caller's value is untouched.
    value = text == "true";
    return true;
}

bool cPhysicalLyr::GetUInt(unsigned int& value, const std::string& column) {
    return Read(m_Query.get(), value, column,
                static_cast<unsigned int (Query::*)(const std::string&)>(&Query::column_uint),
                static_cast<unsigned int (Query::*)()>(&Query::column_uint));
}

bool cPhysicalLyr::GetInt(int& value, const std::string& column) {
    return Read(m_Query.get(), value, column, static_cast<int (Query::*)(const std::string&)>(&Query::column_int),
                static_cast<int (Query::*)()>(&Query::column_int));
}

bool cPhysicalLyr::GetLong(long& value, const std::string& column) {
    // Reads through the int functions and widens the result, so the range is that of int; GetInt64
    // covers larger values.
    return Read(m_Query.get(), value, column, static_cast<int (Query::*)(const std::string&)>(&Query::column_int),
                static_cast<int (Query::*)()>(&Query::column_int));
}

bool cPhysicalLyr::GetDouble(double& value, const std::string& column) {
    return Read(m_Query.get(), value, column, static_cast<double (Query::*)(const std::string&)>(&Query::column_double),
                static_cast<double (Query::*)()>(&Query::column_double));
}

bool cPhysicalLyr::GetString(std::string& value, const std::string& column) {
    return Read(m_Query.get(), value, column,
                static_cast<std::string (Query::*)(const std::string&)>(&Query::column_text),
                static_cast<std::string (Query::*)()>(&Query::column_text));
}

} // namespace ImplantLibrary
