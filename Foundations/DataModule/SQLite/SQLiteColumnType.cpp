#include "SQLite/SQLiteColumnType.h"

namespace Orvane::DataModule::SQLiteModule::SQLite {

void ColumnType::setType(int code) {
    isInteger = code == 1;
    isFloat = code == 2;
    isText = code == 3;
    isBlob = code == 4;
    isNull = code == 5;
}

std::string ColumnType::toString() const {
    if (isInteger) {
        return "integer";
    }
    if (isFloat) {
        return "float";
    }
    if (isBlob) {
        return "blob";
    }
    if (isNull) {
        return "null";
    }
    if (isText) {
        return "text";
    }
    return "unknown";
}

} // namespace Orvane::DataModule::SQLiteModule::SQLite
