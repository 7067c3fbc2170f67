#pragma once

#include <string>

namespace Orvane::DataModule::SQLiteModule::SQLite {

// The storage class of one column value, as SQLite reports it: one flag set for the codes 1
// (integer), 2 (float), 3 (text), 4 (blob) and 5 (null); none for any other code.
class ColumnType {
public:
    ColumnType() = default;
    explicit ColumnType(int code) { setType(code); }

    void setType(int code);
    // "integer", "float", "blob", "null" or "text"; "unknown" when no flag is set.
    std::string toString() const;

    bool isInteger = false;
    bool isFloat = false;
    bool isBlob = false;
    bool isNull = false;
    bool isText = false;
};

} // namespace Orvane::DataModule::SQLiteModule::SQLite
