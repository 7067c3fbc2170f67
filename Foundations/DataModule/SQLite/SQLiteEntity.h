#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "DataTypes/WStringDataType.h"
#include "SQLite/QueryParameter.h"
#include "SQLite/SQLiteDatabase.h"

namespace Orvane::DataModule::DataAdapterModule::SQLiteModule {

namespace SQLite = ::Orvane::DataModule::SQLiteModule::SQLite;
using ::Orvane::DataModule::SQLiteModule::QueryParameter;

// The base of the record classes of the patient index: one table's values as texts, the statements
// of that table run on a copy of the adapter's open database, and the conversions between the
// typed values of the rows and the texts the index keeps (UTF-8, DICOM text forms, codes).
class SQLiteEntity {
public:
    virtual ~SQLiteEntity();

protected:
    explicit SQLiteEntity(const SQLite::Database& database);

    // The texts of the first row the statement gives for the key, from the column on (the records'
    // first column is their LastUpdate), into the fields in order; "" each when there is no row.
    // False when the statement fails.
    bool SelectFirstRow(int queryId, int32_t key, const std::vector<std::string*>& fields, int firstColumn = 1);
    // Inserts a record with the values bound in order; key: its new key.
    bool Insert(int queryId, const std::vector<QueryParameter>& values, int64_t& key);

    // An absent value is kept as an empty text, never as its default (a date of 1900, a 0).
    template <typename T> static std::string TextOf(const T& value) {
        return value.IsNull() ? std::string() : value.ToString();
    }
    // Texts of the data set's character sets are kept in UTF-8.
    static std::string TextOf(const WStringDataType& value);
    template <typename T> static QueryParameter NumberOf(const T& value) {
        return value.IsNull() ? QueryParameter() : QueryParameter(static_cast<int64_t>(value.GetValue()));
    }
    // An empty text leaves the value absent.
    static void SetText(WStringDataType& value, const std::string& text);
    // A text that is no number gives 0; an empty one leaves the value absent.
    template <typename T> static void SetNumber(T& value, const std::string& text) {
        if (!text.empty()) {
            value.SetValue(ToInteger(text));
        }
    }
    // An empty text leaves the value absent.
    template <typename T> static void SetParsed(T& value, const std::string& text) {
        if (!text.empty()) {
            value.FromString(text);
        }
    }

    SQLite::Database m_Database;

private:
    static int ToInteger(const std::string& text);
};

} // namespace Orvane::DataModule::DataAdapterModule::SQLiteModule
