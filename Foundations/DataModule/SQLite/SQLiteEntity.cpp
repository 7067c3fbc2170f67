/*
 * Turns a query number and values into one select or insert on its database, and converts between
 * text and the data set's values. Both operations take their SQL from SQLiteQueryString and bind
 * by position, so the order of the values must match the placeholders.
 */
#include "SQLite/SQLiteEntity.h"

#include "DataTypes/StringToNumber.h"
#include "SQLite/SQLiteQueryString.h"

namespace Orvane::DataModule::DataAdapterModule::SQLiteModule {

SQLiteEntity::SQLiteEntity(const SQLite::Database& database) : m_Database(database) {}

SQLiteEntity::~SQLiteEntity() = default;

bool SQLiteEntity::SelectFirstRow(int queryId, int32_t key, const std::vector<std::string*>& fields,
                                  int firstColumn) {
    SQLite::PreparedStmt statement = m_Database.prepare(SQLiteQueryString::GetText(queryId));
    SQLite::Query query;
    if (!statement.isValid() || !statement.setInt(1, key) || !statement.executeQuery(query)) {
        return false;
    }
    int column = firstColumn;
    // Finding no row is a success too: the fields are then emptied. Otherwise they take
    // consecutive columns, so with firstColumn 1 three fields get columns 1, 2 and 3.
    for (std::string* field : fields) {
        *field = query.isEof() ? std::string() : query.getStringValue(column++);
    }
    return true;
}

bool SQLiteEntity::Insert(int queryId, const std::vector<QueryParameter>& values, int64_t& key) {
    SQLite::PreparedStmt statement = m_Database.prepare(SQLiteQueryString::GetText(queryId));
    if (!statement.isValid()) {
        return false;
    }
    // Placeholders count from 1. The first value that cannot be bound ends the insert before the
    // statement is run.
    int position = 1;
    for (const QueryParameter& value : values) {
        bool bound = false;
        switch (value.GetKind()) {
        case QueryParameter::Kind::Null:
            bound = statement.setNull(position);
            break;
        case QueryParameter::Kind::Integer:
            bound = statement.setInt64(position, value.GetInteger());
            break;
        case QueryParameter::Kind::Real:
            bound = statement.setDouble(position, value.GetReal());
            break;
        case QueryParameter::Kind::Text:
            bound = statement.setString(position, value.GetText());
            break;
        }
        if (!bound) {
            return false;
        }
        ++position;
    }
    return statement.executeInsert(key);
}

std::string SQLiteEntity::TextOf(const WStringDataType& value) {
    return value.IsNull() ? std::string() : value.GetValue(Encoding::UTF8);
}

// Empty text leaves the value as it was, so a null value stays null and TextOf gives empty text
// for it again.
void SQLiteEntity::SetText(WStringDataType& value, const std::string& text) {
    if (!text.empty()) {
        value.SetValue(text);
    }
}

int SQLiteEntity::ToInteger(const std::string& text) {
    int number = 0;
    StringToNumber(text, number);
    return number;
}

} // namespace Orvane::DataModule::DataAdapterModule::SQLiteModule
