/*
 * Reads the rows of a statement that has already been stepped once, so the first row is current
 * from the start and nextRecord moves on from it. The readers check statement and column through
 * CanRead, and m_Eof decides whether there is a row to take values from. Finalize ends the
 * statement only if this query owns it; otherwise the PreparedStmt that made the query does so. A
 * typical loop reads while isEof is false and stops when nextRecord answers false.
 */
#include "SQLite/SQLiteQuery.h"

#include "SQLite/SQLiteColumnType.h"
#include "SQLite/SQLiteLastError.h"

#include <sqlcipher/sqlite3.h>

#include <utility>

namespace Orvane::DataModule::SQLiteModule::SQLite {

Query::Query(sqlite3_stmt* statement, sqlite3* connection, bool atEnd, bool ownsStatement)
    : m_Statement(statement), m_Connection(connection),
      m_ColumnCount(statement != nullptr ? sqlite3_column_count(statement) : 0), m_Eof(atEnd),
      m_OwnsStatement(ownsStatement) {}

// The source loses its ownership flag with its statement, so the statement is finalised once.
Query::Query(Query&& other) noexcept
    : m_Statement(std::exchange(other.m_Statement, nullptr)),
      m_Connection(std::exchange(other.m_Connection, nullptr)),
      m_ColumnCount(std::exchange(other.m_ColumnCount, 0)), m_Eof(std::exchange(other.m_Eof, true)),
      m_OwnsStatement(std::exchange(other.m_OwnsStatement, false)) {}

Query& Query::operator=(Query&& other) noexcept {
    if (this != &other) {
        Finalize();
        m_Statement = std::exchange(other.m_Statement, nullptr);
        m_Connection = std::exchange(other.m_Connection, nullptr);
        m_ColumnCount = std::exchange(other.m_ColumnCount, 0);
        m_Eof = std::exchange(other.m_Eof, true);
        m_OwnsStatement = std::exchange(other.m_OwnsStatement, false);
    }
    return *this;
}

Query::~Query() {
    Finalize();
}

void Query::Finalize() {
    // A borrowed statement is merely let go, since its PreparedStmt still needs it.
    if (m_Statement != nullptr && m_OwnsStatement) {
        const int result = sqlite3_finalize(m_Statement);
        if (result != SQLITE_OK) {
            ReportDatabaseError(m_Connection, result, " closing query ");
        }
    }
    m_Statement = nullptr;
    m_OwnsStatement = false;
}

bool Query::CanRead(int column, const char* context) const {
    if (m_Statement == nullptr) {
        ReportDatabaseError(context, "bad statement");
        return false;
    }
    // With 3 columns, positions 0 to 2 pass and -1 and 3 are refused; with no columns every
    // position is refused.
    if (column < 0 || column > m_ColumnCount - 1) {
        ReportDatabaseError(context, "bad column index");
        return false;
    }
    return true;
}

std::string Query::getColumnName(int column) {
    if (!CanRead(column, "getting column name")) {
        return std::string();
    }
    // Names belong to the statement and not to a row, so they can be read at the end too. SQLite
    // answers null when it runs out of memory.
    const char* name = sqlite3_column_name(m_Statement, column);
    return name != nullptr ? name : std::string();
}

bool Query::getColumnType(int column, ColumnType& type) {
    if (!CanRead(column, "getting column type")) {
        return false;
    }
    // Ask for the type before reading the value: a reader that converts the value leaves SQLite's
    // type answer undefined.
    type.setType(m_Eof ? SQLITE_NULL : sqlite3_column_type(m_Statement, column));
    return true;
}

// Past the last row SQLite leaves column values undefined: they read as NULL.
double Query::getDoubleValue(int column) {
    // CanRead comes first, so a bad column is reported even at the end, whereas a missing row
    // gives 0 without a report.
    if (!CanRead(column, "getDoubleValue") || m_Eof) {
        return 0.0;
    }
    return sqlite3_column_double(m_Statement, column);
}

int Query::getIntValue(int column) {
    if (!CanRead(column, "getIntValue") || m_Eof) {
        return 0;
    }
    return sqlite3_column_int(m_Statement, column);
}

std::string Query::getStringValue(int column) {
    if (!CanRead(column, "getStringValue") || m_Eof) {
        return std::string();
    }
    // The text is fetched before its length, because this call may convert the value and
    // sqlite3_column_bytes then counts the converted form. Taking the length from SQLite keeps
    // zero bytes inside the text.
    const auto* text = sqlite3_column_text(m_Statement, column);
    if (text == nullptr) {
        return std::string();
    }
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<std::size_t>(sqlite3_column_bytes(m_Statement, column)));
}

bool Query::nextRecord() {
    if (m_Statement == nullptr) {
        ReportDatabaseError("nextRecord", "bad statement");
        return false;
    }
    // Do not call this again once isEof is true: SQLite restarts a finished statement on the next
    // step, and the rows would come round again.
    const int result = sqlite3_step(m_Statement);
    if (result == SQLITE_DONE) {
        m_Eof = true;
        return true;
    }
    if (result == SQLITE_ROW) {
        m_Eof = false;
        return true;
    }
    // m_Eof keeps its value on a failure, so a loop that tests isEof alone would not stop.
    ReportDatabaseError(m_Connection, result, "nextRecord");
    return false;
}

} // namespace Orvane::DataModule::SQLiteModule::SQLite
