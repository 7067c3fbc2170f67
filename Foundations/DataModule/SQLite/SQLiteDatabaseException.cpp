/*
 * Builds the text of one failure from a result code, its name, the context and a message; the name
 * is looked up once, when the record is made.
 */
#include "SQLite/SQLiteDatabaseException.h"

namespace Orvane::DataModule::SQLiteModule::SQLite {
namespace {

// The position is the code, so the order must follow SQLite's numbering from 0 without gaps: entry
// 5 is SQLITE_BUSY and entry 26 SQLITE_NOTADB.
constexpr const char* PrimaryCodeNames[] = {
    "SQLITE_OK",       "SQLITE_ERROR",    "SQLITE_INTERNAL", "SQLITE_PERM",     "SQLITE_ABORT",
    "SQLITE_BUSY",     "SQLITE_LOCKED",   "SQLITE_NOMEM",    "SQLITE_READONLY", "SQLITE_INTERRUPT",
    "SQLITE_IOERR",    "SQLITE_CORRUPT",  "SQLITE_NOTFOUND", "SQLITE_FULL",     "SQLITE_CANTOPEN",
    "SQLITE_PROTOCOL", "SQLITE_EMPTY",    "SQLITE_SCHEMA",   "SQLITE_TOOBIG",   "SQLITE_CONSTRAINT",
    "SQLITE_MISMATCH", "SQLITE_MISUSE",   "SQLITE_NOLFS",    "SQLITE_AUTH",     "SQLITE_FORMAT",
    "SQLITE_RANGE",    "SQLITE_NOTADB"};

} // namespace

DatabaseException::DatabaseException(int code, const std::string& context, const std::string& message)
    : m_Code(code), m_CodeName(CodeName(code)), m_Context(context), m_Message(message) {}

DatabaseException::DatabaseException(const std::string& context, const std::string& message)
    : m_Code(0), m_CodeName("no message"), m_Context(context), m_Message(message) {}

std::string DatabaseException::toString() const {
    return m_Context + "[" + std::to_string(m_Code) + "] : [" + m_CodeName + "] : " + m_Message + "\n";
}

// Codes 100 and 101 lie outside the table and are tested on their own. Extended codes are not
// reduced to their primary code: 266, a read error of the SQLITE_IOERR family, gives "UNKNOWN".
std::string DatabaseException::CodeName(int code) {
    constexpr int primaryCount = static_cast<int>(sizeof(PrimaryCodeNames) / sizeof(PrimaryCodeNames[0]));
    if (code >= 0 && code < primaryCount) {
        return PrimaryCodeNames[code];
    }
    if (code == 100) {
        return "SQLITE_ROW";
    }
    if (code == 101) {
        return "SQLITE_DONE";
    }
    return "UNKNOWN";
}

} // namespace Orvane::DataModule::SQLiteModule::SQLite
