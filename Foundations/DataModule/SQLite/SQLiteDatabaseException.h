#pragma once

#include <string>

namespace Orvane::DataModule::SQLiteModule::SQLite {

// The record of one failure of the SQLite access layer: SQLite's result code with its name, where
// it happened and what SQLite (or the layer) said. Never thrown: the layer builds one, keeps its
// text as the last database error (SQLiteLastError.h) and answers failure.
class DatabaseException {
public:
    // The name is the code's ("SQLITE_NOTADB" for 26, "UNKNOWN" for a code without one).
    DatabaseException(int code, const std::string& context, const std::string& message);
    // A failure the layer found itself: code 0, name "no message".
    DatabaseException(const std::string& context, const std::string& message);

    int getCode() const { return m_Code; }
    const std::string& getCodeName() const { return m_CodeName; }
    const std::string& getContext() const { return m_Context; }
    const std::string& getMessage() const { return m_Message; }
    // context "[" code "] : [" name "] : " message, then an end of line.
    std::string toString() const;

    // SQLite's name of a primary result code (0 to 26, 100, 101); "UNKNOWN" for any other.
    static std::string CodeName(int code);

private:
    int m_Code;
    std::string m_CodeName;
    std::string m_Context;
    std::string m_Message;
};

} // namespace Orvane::DataModule::SQLiteModule::SQLite
