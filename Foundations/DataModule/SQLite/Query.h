#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "SQLite/QueryParameter.h"

struct sqlite3_stmt;

namespace Orvane::DataModule::SQLiteModule {

class Database;
struct OPENDB;

// Runs SQL on one connection of a Database's pool, held from construction to destruction. A query
// has at most one open result (get_result ... release_result); execute runs a statement without
// rows. Column positions start at 0. Failures are reported through the database's error handler
// and answer false, none, "" or 0; a query that got no connection fails quietly.
class Query {
public:
    using Parameters = std::vector<QueryParameter>;

    explicit Query(Database& database);
    // Then execute(sql).
    Query(Database& database, const std::string& sql);
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;
    // An open result is reported ("sqlite3_finalize in destructor") and finalised; the connection
    // goes back to the pool.
    ~Query();

    bool is_connected() const;

    // Runs a statement that returns no rows, with its "?" bound to the parameters in order.
    bool execute(const std::string& sql);
    bool execute(const std::string& sql, const Parameters& parameters);
    // Prepares the statement (parameters bound) and reads its first row ahead; next_row then makes
    // it current. Returns the statement, none on failure. With a result still open: reported, and
    // that result is returned.
    sqlite3_stmt* get_result(const std::string& sql);
    sqlite3_stmt* get_result(const std::string& sql, const Parameters& parameters);
    bool next_row();
    void release_result();

    // The current row's values by position; "" or 0 without a row or for a position out of range.
    std::string column_text(int column);
    double column_double(int column);
    int column_int(int column);
    unsigned int column_uint(int column);
    int64_t column_int64(int column);
    uint64_t column_uint64(int column);
    // The same at the column cursor, which then moves on; next_row puts it back to the first.
    std::string column_text();
    double column_double();
    int column_int();
    unsigned int column_uint();
    int64_t column_int64();
    uint64_t column_uint64();
    // The same by column name; a name the result does not have is reported.
    std::string column_text(const std::string& name);
    double column_double(const std::string& name);
    int column_int(const std::string& name);
    unsigned int column_uint(const std::string& name);
    int64_t column_int64(const std::string& name);
    uint64_t column_uint64(const std::string& name);
    bool column_is_null(int column);

    // The first column of the first row of the statement ("" or 0 without a row); the result is
    // released. A query with a result still open reports it and leaves that result alone.
    std::string single_text(const std::string& sql);
    int single_int(const std::string& sql);
    double single_double(const std::string& sql);

    bool has_first_row() const;
    int64_t last_row_id();
    // The last statement given to execute.
    const std::string& last_sql() const;
    std::string error_text();
    int error_code();
    // Re-enciphers the database with the new key; the database's later connections use it. Refused
    // for a database opened without a key (a plain file would stay plain) and for an empty key.
    bool change_key(const std::string& key);
    void report(const std::string& text);

private:
    friend class Database;
    // The database is going away first: the result is dropped, the connection forgotten.
    void Orphan();
    bool HasRow(int column) const;
    // The position of a named column of the result, -1 (reported) when there is none.
    int ColumnOf(const std::string& name);
    int NextColumn();
    void ReportStep(int code);
    bool Bind(sqlite3_stmt* statement, const Parameters& parameters);
    // The statement with its parameters bound; none (reported under the operation's name) when it
    // cannot be prepared or bound, or when the text holds no statement.
    sqlite3_stmt* Prepare(const std::string& sql, const Parameters& parameters, const std::string& operation);
    template <typename T, typename Read> T Single(const std::string& sql, Read read);

    Database* m_Database;
    OPENDB* m_Connection = nullptr;
    sqlite3_stmt* m_Result = nullptr;
    bool m_HasRow = false;
    int m_Cursor = 0;
    std::string m_LastSql;
    int m_FirstStep = 0;
    bool m_FirstStepWaiting = false;
    bool m_HasFirstRow = false;
    std::map<std::string, int> m_Columns;
};

} // namespace Orvane::DataModule::SQLiteModule
