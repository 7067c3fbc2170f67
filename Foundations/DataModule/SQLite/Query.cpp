#include "SQLite/Query.h"

#include "SQLite/Database.h"
#include "SQLite/OPENDB.h"

#include <sqlcipher/sqlite3.h>

#include <climits>
#include <utility>

namespace Orvane::DataModule::SQLiteModule {
namespace {

constexpr int RowReady = SQLITE_ROW;

} // namespace

Query::Query(Database& database) : m_Database(&database) {
    m_Database->Attach(this);
    m_Connection = m_Database->grabdb();
}

Query::Query(Database& database, const std::string& sql) : Query(database) {
    execute(sql);
}

Query::~Query() {
    if (m_Database == nullptr) {
        return;
    }
    if (m_Result != nullptr) {
        report("sqlite3_finalize in destructor");
        release_result();
    }
    m_Database->release_connection(m_Connection);
    m_Database->Detach(this);
}

void Query::Orphan() {
    sqlite3_finalize(std::exchange(m_Result, nullptr));
    m_Columns.clear();
    m_HasRow = false;
    m_FirstStepWaiting = false;
    m_Connection = nullptr;
    m_Database = nullptr;
}

bool Query::is_connected() const {
    return m_Connection != nullptr;
}

bool Query::Bind(sqlite3_stmt* statement, const Parameters& parameters) {
    if (sqlite3_bind_parameter_count(statement) != static_cast<int>(parameters.size())) {
        return false;
    }
    int position = 1;
    for (const QueryParameter& parameter : parameters) {
        int result = SQLITE_OK;
        switch (parameter.GetKind()) {
        case QueryParameter::Kind::Null:
            result = sqlite3_bind_null(statement, position);
            break;
        case QueryParameter::Kind::Integer:
            result = sqlite3_bind_int64(statement, position, parameter.GetInteger());
            break;
        case QueryParameter::Kind::Real:
            result = sqlite3_bind_double(statement, position, parameter.GetReal());
            break;
        case QueryParameter::Kind::Text: {
            const std::string& text = parameter.GetText();
            result = text.size() > static_cast<std::size_t>(INT_MAX)
                         ? SQLITE_TOOBIG
                         : sqlite3_bind_text(statement, position, text.data(), static_cast<int>(text.size()),
                                             SQLITE_TRANSIENT);
            break;
        }
        }
        if (result != SQLITE_OK) {
            return false;
        }
        ++position;
    }
    return true;
}

// What a step that gave neither a row nor the end means. SQLite's own message is passed as plain
// text, never as a format.
void Query::ReportStep(int code) {
    if (code == SQLITE_BUSY) {
        report("execute: database busy");
    } else if (code == SQLITE_MISUSE) {
        report("execute: database misuse");
    } else if (code > SQLITE_OK && code < SQLITE_ROW) {
        report(sqlite3_errmsg(m_Connection->db));
    } else {
        report("execute: unknown result code");
    }
}

bool Query::execute(const std::string& sql) {
    return execute(sql, Parameters());
}

sqlite3_stmt* Query::Prepare(const std::string& sql, const Parameters& parameters, const std::string& operation) {
    sqlite3_stmt* statement = nullptr;
    if (sql.size() >= static_cast<std::size_t>(INT_MAX) ||
        sqlite3_prepare_v2(m_Connection->db, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) !=
            SQLITE_OK) {
        report(operation + ": prepare query failed");
        sqlite3_finalize(statement);
        return nullptr;
    }
    if (statement == nullptr) {
        report(operation + ": query failed");
        return nullptr;
    }
    if (!Bind(statement, parameters)) {
        report(operation + ": binding parameters failed");
        sqlite3_finalize(statement);
        return nullptr;
    }
    return statement;
}

bool Query::execute(const std::string& sql, const Parameters& parameters) {
    m_LastSql = sql;
    if (m_Result != nullptr) {
        report("execute: query busy");
        return false;
    }
    if (m_Connection == nullptr) {
        return false;
    }
    sqlite3_stmt* statement = Prepare(sql, parameters, "execute");
    if (statement == nullptr) {
        return false;
    }
    const int code = sqlite3_step(statement);
    const bool ran = code == SQLITE_ROW || code == SQLITE_DONE;
    if (!ran) {
        ReportStep(code);
    }
    sqlite3_finalize(statement);
    return ran;
}

sqlite3_stmt* Query::get_result(const std::string& sql) {
    return get_result(sql, Parameters());
}

sqlite3_stmt* Query::get_result(const std::string& sql, const Parameters& parameters) {
    if (m_Result != nullptr) {
        report("get_result: query busy");
        return m_Result;
    }
    if (m_Connection == nullptr) {
        return nullptr;
    }
    sqlite3_stmt* statement = Prepare(sql, parameters, "get_result");
    if (statement == nullptr) {
        return nullptr;
    }
    m_Result = statement;
    for (int column = 0;; ++column) {
        const char* name = sqlite3_column_name(statement, column);
        if (name == nullptr) {
            break;
        }
        m_Columns.emplace(name, column + 1);
    }
    m_FirstStep = sqlite3_step(statement);
    m_FirstStepWaiting = true;
    m_HasFirstRow = m_FirstStep == RowReady;
    return m_Result;
}

bool Query::next_row() {
    m_Cursor = 0;
    m_HasRow = false;
    if (m_Connection == nullptr || m_Result == nullptr) {
        return false;
    }
    const int code = m_FirstStepWaiting ? m_FirstStep : sqlite3_step(m_Result);
    m_FirstStepWaiting = false;
    if (code == SQLITE_ROW) {
        m_HasRow = true;
        return true;
    }
    if (code != SQLITE_DONE) {
        ReportStep(code);
    }
    return false;
}

void Query::release_result() {
    sqlite3_finalize(std::exchange(m_Result, nullptr));
    m_Columns.clear();
    m_HasRow = false;
    m_FirstStepWaiting = false;
    m_HasFirstRow = false;
}

bool Query::HasRow(int column) const {
    return m_Connection != nullptr && m_Result != nullptr && m_HasRow && column >= 0 &&
           column < sqlite3_column_count(m_Result);
}

std::string Query::column_text(int column) {
    if (!HasRow(column)) {
        return std::string();
    }
    const auto* text = sqlite3_column_text(m_Result, column);
    if (text == nullptr) {
        return std::string();
    }
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<std::size_t>(sqlite3_column_bytes(m_Result, column)));
}

double Query::column_double(int column) {
    return HasRow(column) ? sqlite3_column_double(m_Result, column) : 0.0;
}

int Query::column_int(int column) {
    return HasRow(column) ? sqlite3_column_int(m_Result, column) : 0;
}

unsigned int Query::column_uint(int column) {
    return static_cast<unsigned int>(column_int(column));
}

int64_t Query::column_int64(int column) {
    return HasRow(column) ? sqlite3_column_int64(m_Result, column) : 0;
}

uint64_t Query::column_uint64(int column) {
    return static_cast<uint64_t>(column_int64(column));
}

int Query::NextColumn() {
    return m_Cursor++;
}

std::string Query::column_text() {
    return column_text(NextColumn());
}

double Query::column_double() {
    return column_double(NextColumn());
}

int Query::column_int() {
    return column_int(NextColumn());
}

unsigned int Query::column_uint() {
    return column_uint(NextColumn());
}

int64_t Query::column_int64() {
    return column_int64(NextColumn());
}

uint64_t Query::column_uint64() {
    return column_uint64(NextColumn());
}

int Query::ColumnOf(const std::string& name) {
    const auto found = m_Columns.find(name);
    if (found == m_Columns.end()) {
        report("Column name lookup failure: " + name);
        return -1;
    }
    return found->second - 1;
}

std::string Query::column_text(const std::string& name) {
    return column_text(ColumnOf(name));
}

double Query::column_double(const std::string& name) {
    return column_double(ColumnOf(name));
}

int Query::column_int(const std::string& name) {
    return column_int(ColumnOf(name));
}

unsigned int Query::column_uint(const std::string& name) {
    return column_uint(ColumnOf(name));
}

int64_t Query::column_int64(const std::string& name) {
    return column_int64(ColumnOf(name));
}

uint64_t Query::column_uint64(const std::string& name) {
    return column_uint64(ColumnOf(name));
}

bool Query::column_is_null(int column) {
    return HasRow(column) && sqlite3_column_type(m_Result, column) == SQLITE_NULL;
}

template <typename T, typename Read> T Query::Single(const std::string& sql, Read read) {
    if (m_Result != nullptr) {
        report("get_result: query busy");
        return T();
    }
    T value = T();
    if (get_result(sql) != nullptr && next_row()) {
        value = (this->*read)(0);
    }
    release_result();
    return value;
}

std::string Query::single_text(const std::string& sql) {
    return Single<std::string>(sql, static_cast<std::string (Query::*)(int)>(&Query::column_text));
}

int Query::single_int(const std::string& sql) {
    return Single<int>(sql, static_cast<int (Query::*)(int)>(&Query::column_int));
}

double Query::single_double(const std::string& sql) {
    return Single<double>(sql, static_cast<double (Query::*)(int)>(&Query::column_double));
}

bool Query::has_first_row() const {
    return m_HasFirstRow;
}

int64_t Query::last_row_id() {
    return m_Connection != nullptr ? sqlite3_last_insert_rowid(m_Connection->db) : 0;
}

const std::string& Query::last_sql() const {
    return m_LastSql;
}

std::string Query::error_text() {
    return m_Connection != nullptr ? sqlite3_errmsg(m_Connection->db) : std::string();
}

int Query::error_code() {
    return m_Connection != nullptr ? sqlite3_errcode(m_Connection->db) : 0;
}

bool Query::change_key(const std::string& key) {
    if (m_Connection == nullptr) {
        return false;
    }
    // Re-keying a connection without a key answers success and leaves every page in clear.
    if (!m_Database->HasKey()) {
        report("change_key: database opened without key");
        return false;
    }
    if (key.empty()) {
        report("change_key: empty key");
        return false;
    }
    const int code = sqlite3_rekey(m_Connection->db, key.data(), static_cast<int>(key.size()));
    switch (code) {
    case SQLITE_OK:
        m_Database->SetKey(key);
        return true;
    case SQLITE_BUSY:
        report("execute: database busy");
        break;
    case SQLITE_NOMEM:
        report("execute: memory failed");
        break;
    case SQLITE_MISUSE:
        report("execute: database misuse");
        break;
    default:
        report("execute: unknown result code");
        break;
    }
    return false;
}

void Query::report(const std::string& text) {
    if (m_Database != nullptr) {
        m_Database->report(*this, "%s", text.c_str());
    }
}

} // namespace Orvane::DataModule::SQLiteModule
