#pragma once

#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace Orvane::DataModule::SQLiteModule::SQLite {

class ColumnType;

// A cursor over the rows of one statement of the SQLite access layer, positioned on its current
// row (none at the end). Made by Database::executeQuery (which hands the statement over) or
// PreparedStmt::executeQuery (which keeps it). Moved, never shared: the query taken over is left
// without statement and at its end. Column positions start at 0. Failures answer "" or 0 and
// become the last database error.
class Query {
public:
    // No statement, at its end.
    Query() = default;
    Query(Query&& other) noexcept;
    // Finalises the statement this query owned, then takes over the other's.
    Query& operator=(Query&& other) noexcept;
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;
    // Finalises an owned statement; a failing finalise is reported.
    ~Query();

    std::string getColumnName(int column);
    bool getColumnType(int column, ColumnType& type);
    double getDoubleValue(int column);
    int getIntValue(int column);
    // A NULL value reads as "".
    std::string getStringValue(int column);
    // Moves to the next row: true on a row and at the end (which isEof then tells), false on a
    // failure.
    bool nextRecord();
    bool isEof() const { return m_Eof; }
    int getColumnCount() const { return m_ColumnCount; }

private:
    friend class Database;
    friend class PreparedStmt;
    Query(sqlite3_stmt* statement, sqlite3* connection, bool atEnd, bool ownsStatement);

    // Whether the column can be read; a bad statement or position is reported under the context.
    bool CanRead(int column, const char* context) const;
    void Finalize();

    sqlite3_stmt* m_Statement = nullptr;
    sqlite3* m_Connection = nullptr;
    int m_ColumnCount = 0;
    bool m_Eof = true;
    bool m_OwnsStatement = false;
};

} // namespace Orvane::DataModule::SQLiteModule::SQLite
