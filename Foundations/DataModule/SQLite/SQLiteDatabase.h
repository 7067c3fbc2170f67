#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "SQLite/SQLitePreparedStmt.h"
#include "SQLite/SQLiteQuery.h"

namespace Orvane::DataModule::SQLiteModule::SQLite {

// A connection of the SQLite access layer to one database file (the patient index). Nothing
// throws: a failing operation keeps its DatabaseException's text as the last database error
// (SQLiteLastError.h) and answers false, 0, "" or an empty statement.
//
// Copies share one connection: closing it through one copy closes it for all. Destroying a copy
// leaves the connection open for the others; the last one to go closes a connection nobody closed
// (SQLite then frees it once its last statement is finalised). Queries and prepared statements are
// finalised before the connection they were made on is closed.
//
// Making a Database switches SQLite's shared-cache mode on for the whole process. Connections that
// apply a key (openWithKey, the key changes) open with a private cache all the same: in a shared
// cache, a connection with a wrong key or none would read what a keyed connection deciphered.
class Database {
public:
    Database();
    explicit Database(const std::string& path);
    Database(const Database& other);
    Database& operator=(const Database& other);
    virtual ~Database();

    const std::string& getPath() const { return m_Path; }
    // Takes effect at the next open.
    void setPath(const std::string& path);
    // Opens the file at the path, creating an empty database when there is none.
    bool open();
    // As open, then applies the key; an empty key opens the file without one (a plain database).
    // A wrong key is not noticed here: the first statement fails with SQLITE_NOTADB (26).
    bool openWithKey(const std::string& key);
    // True when not open. Fails (and stays open) while statements made on it are alive.
    bool close();
    bool isOpen() const;

    bool setBusyTimeout(int milliseconds);
    // SQL without values from outside: every such value goes through prepare and a setter.
    bool executeCommand(const std::string& sql, int& changes);
    // The row id of the last insert; 0 on failure.
    int32_t executeInsert(const std::string& sql);
    // Runs the statement to its first row; the query owns the statement.
    bool executeQuery(const std::string& sql, Query& query);
    // The integer in the first column of the first row; 0 (reported) when there is none.
    int32_t executeScalarQuery(const std::string& sql);
    PreparedStmt prepare(const std::string& sql);
    int32_t lastInsertId();
    // Reports the context with the connection's current code and message.
    void reportError(const std::string& context);

    // Enciphers a plain database file with the key, in place: its content, user version included,
    // is exported into a new enciphered file beside it, which then replaces it. An empty key, a
    // missing or unreadable file (an enciphered one too) fail and leave the file as it was.
    static bool encryptFile(const std::string& path, const std::string& key);
    // Re-enciphers the file from the old key to the new one. An empty old key means a plain file
    // (encryptFile); a wrong old key or an empty new one fail and leave the file as it was.
    static bool changeFileKey(const std::string& path, const std::string& oldKey, const std::string& newKey);

private:
    struct Connection;

    bool CheckOpen(const std::string& context) const;

    std::string m_Path;
    std::shared_ptr<Connection> m_Connection;
};

} // namespace Orvane::DataModule::SQLiteModule::SQLite
