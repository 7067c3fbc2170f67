#pragma once

#include <cstdint>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace Orvane::DataModule::SQLiteModule::SQLite {

class Query;

// One statement of the SQLite access layer with its parameters, made by Database::prepare. Every
// value from outside reaches SQL through the setters, never through the statement's text.
// Parameter positions start at 1, as in SQLite. Moved, never shared; destroying it finalises its
// statement unless close did. Failures answer false and become the last database error.
class PreparedStmt {
public:
    // No statement: every operation fails ("bad statement").
    PreparedStmt() = default;
    PreparedStmt(PreparedStmt&& other) noexcept;
    PreparedStmt& operator=(PreparedStmt&& other) noexcept;
    PreparedStmt(const PreparedStmt&) = delete;
    PreparedStmt& operator=(const PreparedStmt&) = delete;
    ~PreparedStmt();

    bool isValid() const { return m_Statement != nullptr; }
    int getParameterCount() const { return m_ParameterCount; }

    // The whole text, zero bytes included; SQLite keeps its own copy.
    bool setString(int index, const std::string& text);
    bool setInt(int index, int value);
    bool setDouble(int index, double value);
    bool setInt64(int index, int64_t value);
    bool setNull(int index);
    // Makes the statement ready to run again; the bound values stay.
    bool reset();
    // Finalises the statement; true without one.
    bool close();

    // Run once; only a statement that completes (no row) succeeds. Changes: the rows it changed.
    bool executeUpdate(int& changes);
    // As executeUpdate; id: the row id of the last insert on the connection.
    bool executeInsert(int64_t& id);
    // Run once; the query reads the rows without owning the statement, which this object keeps:
    // the query must go before this object is closed or destroyed.
    bool executeQuery(Query& query);

private:
    friend class Database;
    PreparedStmt(sqlite3_stmt* statement, sqlite3* connection);

    // Whether a value can be bound at the position; reported under the context otherwise.
    bool CanBind(int index, const char* context) const;
    bool Bound(int result, const char* context) const;
    // Whether the statement can run; reported under the context otherwise. Steps it once.
    bool Step(const char* context, int& result);
    // Steps once; only a statement that completes succeeds.
    bool Complete(const char* context);

    sqlite3_stmt* m_Statement = nullptr;
    sqlite3* m_Connection = nullptr;
    int m_ParameterCount = 0;
};

} // namespace Orvane::DataModule::SQLiteModule::SQLite
