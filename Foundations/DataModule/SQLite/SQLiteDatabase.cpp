/*
 * Wraps SQLite's C interface, with SQLCipher's key calls, in methods that report a failure and
 * answer with a plain value. open and openWithKey fill a connection record shared by the copies of
 * a Database, and the methods that run SQL check that record before they use its handle. A query
 * goes through prepare, takes its first step in executeQuery and is then handed to a Query. The
 * static key changes use none of this: they open a private connection of their own, prove that the
 * file can be read, and then rewrite or replace it.
 */
#include "SQLite/SQLiteDatabase.h"

#include "SQLite/SQLiteDatabaseException.h"
#include "SQLite/SQLiteLastError.h"
#include "Win32/FileReplace.h"

#include <sqlcipher/sqlite3.h>

#include <sys/stat.h>

#include <climits>
#include <cstdio>
#include <utility>

namespace Orvane::DataModule::SQLiteModule::SQLite {
namespace {

constexpr const char* NotOpenMessage = " unable to open database due to initialization problem";
constexpr int KeyedOpenFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_PRIVATECACHE;

std::string Enclosed(const char* context, const std::string& sql) {
    return context + sql + "> ";
}

// A connection for work on a key: private cache, and an existing file only.
sqlite3* OpenForKeys(const std::string& path) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &connection, KeyedOpenFlags, nullptr);
    if (result != SQLITE_OK) {
        // The report comes before the close because SQLite keeps the error text in the connection,
        // which it usually hands out even when opening fails.
        ReportDatabaseError(connection, result, " opening database file " + path + " ");
        sqlite3_close(connection);
        return nullptr;
    }
    return connection;
}

// sqlite3_key takes the length as an int, so a longer key is refused before the cast could change
// its size.
bool ApplyKey(sqlite3* connection, const std::string& key) {
    return key.size() <= static_cast<std::size_t>(INT_MAX) &&
           sqlite3_key(connection, key.data(), static_cast<int>(key.size())) == SQLITE_OK;
}

// Reading the schema is the first thing that needs the file's pages: a wrong key (or a file that
// is no database) shows here, as SQLITE_NOTADB.
bool CanRead(sqlite3* connection, const std::string& context) {
    const int result = sqlite3_exec(connection, "SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) {
        ReportDatabaseError(connection, result, context);
        return false;
    }
    return true;
}

// A statement still alive makes sqlite3_close fail and keep the connection. It is then given to
// sqlite3_close_v2, which frees it once the last statement is gone. The caller still gets false,
// so encryptFile does not go on to replace the file.
bool CloseKeyed(sqlite3* connection, const std::string& path) {
    const int result = sqlite3_close(connection);
    if (result != SQLITE_OK) {
        ReportDatabaseError(connection, result, "closing database file " + path + " ");
        sqlite3_close_v2(connection);
        return false;
    }
    return true;
}

// Runs one statement whose values are bound, to its end.
bool RunBound(sqlite3* connection, const char* sql, const std::string& first, const std::string& second,
              const std::string& context) {
    sqlite3_stmt* statement = nullptr;
    int result = sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr);
    if (result == SQLITE_OK) {
        result = sqlite3_bind_text(statement, 1, first.data(), static_cast<int>(first.size()), SQLITE_TRANSIENT);
    }
    if (result == SQLITE_OK && sqlite3_bind_parameter_count(statement) > 1) {
        result = sqlite3_bind_text(statement, 2, second.data(), static_cast<int>(second.size()), SQLITE_TRANSIENT);
    }
    if (result == SQLITE_OK) {
        result = sqlite3_step(statement);
        result = result == SQLITE_DONE || result == SQLITE_ROW ? SQLITE_OK : result;
    }
    if (result != SQLITE_OK) {
        ReportDatabaseError(connection, result, context);
    }
    sqlite3_finalize(statement);
    return result == SQLITE_OK;
}

bool Exec(sqlite3* connection, const std::string& sql, const std::string& context) {
    const int result = sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) {
        ReportDatabaseError(connection, result, context);
        return false;
    }
    return true;
}

// Copies the open plain database into a new enciphered file. A plain rekey would answer success
// and leave every page in clear, so the content is exported instead; the export leaves the user
// version behind, which is copied on its own.
bool ExportEnciphered(sqlite3* plain, const std::string& target, const std::string& key,
                      const std::string& context) {
    sqlite3_stmt* statement = nullptr;
    int userVersion = 0;
    if (sqlite3_prepare_v2(plain, "PRAGMA main.user_version;", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        userVersion = sqlite3_column_int(statement, 0);
    }
    sqlite3_finalize(statement);
    if (!RunBound(plain, "ATTACH DATABASE ? AS enciphered KEY ?;", target, key, context)) {
        return false;
    }
    const bool exported = Exec(plain, "SELECT sqlcipher_export('enciphered');", context) &&
                          Exec(plain, "PRAGMA enciphered.user_version = " + std::to_string(userVersion) + ";",
                               context);
    // Detaching also runs after a failed export, so that the new file is released before
    // encryptFile deletes or renames it.
    const bool detached = Exec(plain, "DETACH DATABASE enciphered;", context);
    return exported && detached;
}

} // namespace

// The handle and its flag are kept together behind a shared pointer, so that a close or reopen
// through one Database is seen by its copies.
struct Database::Connection {
    ~Connection() {
        // Statements still alive keep a zombie connection until they are finalised.
        sqlite3_close_v2(handle);
    }
    sqlite3* handle = nullptr;
    bool open = false;
};

Database::Database() : Database(std::string()) {}

// Touches no file: the handle stays null until open or openWithKey. The shared-cache switch
// affects only connections opened after it, so it is set here, before this object can open one.
Database::Database(const std::string& path) : m_Path(path), m_Connection(std::make_shared<Connection>()) {
    sqlite3_enable_shared_cache(1);
}

Database::Database(const Database& other) = default;
Database& Database::operator=(const Database& other) = default;
Database::~Database() = default;

void Database::setPath(const std::string& path) {
    m_Path = path;
}

bool Database::open() {
    Connection& connection = *m_Connection;
    // Reopening drops the old handle first. sqlite3_close_v2 accepts null and lets statements made
    // on the old connection live until they are finalised, where sqlite3_close would refuse while
    // they exist.
    sqlite3_close_v2(std::exchange(connection.handle, nullptr));
    const int result = sqlite3_open(m_Path.c_str(), &connection.handle);
    connection.open = result == SQLITE_OK;
    if (!connection.open) {
        ReportDatabaseError(connection.handle, result, " opening database file " + m_Path + " ");
        sqlite3_close(std::exchange(connection.handle, nullptr));
    }
    return connection.open;
}

bool Database::openWithKey(const std::string& key) {
    Connection& connection = *m_Connection;
    sqlite3_close_v2(std::exchange(connection.handle, nullptr));
    const int result = sqlite3_open_v2(m_Path.c_str(), &connection.handle, KeyedOpenFlags | SQLITE_OPEN_CREATE,
                                       nullptr);
    if (result != SQLITE_OK) {
        ReportDatabaseError(connection.handle, result, " opening database file " + m_Path + " ");
        sqlite3_close(std::exchange(connection.handle, nullptr));
        connection.open = false;
        return false;
    }
    // An empty key skips ApplyKey through the short circuit and counts as success. Otherwise the
    // key must be applied right after opening, before a statement touches the file's pages.
    connection.open = key.empty() || ApplyKey(connection.handle, key);
    if (!connection.open) {
        ReportDatabaseError(connection.handle, sqlite3_errcode(connection.handle),
                            " applying key to database file " + m_Path + " ");
        sqlite3_close(std::exchange(connection.handle, nullptr));
    }
    return connection.open;
}

bool Database::close() {
    Connection& connection = *m_Connection;
    if (!connection.open) {
        return true;
    }
    // The handle and the flag are cleared only after success. When sqlite3_close answers
    // SQLITE_BUSY because of a live statement, the connection is still usable and the close can be
    // tried again later.
    const int result = sqlite3_close(connection.handle);
    if (result != SQLITE_OK) {
        ReportDatabaseError(connection.handle, result, " closing database file " + m_Path + " ");
        return false;
    }
    connection.handle = nullptr;
    connection.open = false;
    return true;
}

bool Database::isOpen() const {
    return m_Connection->open && m_Connection->handle != nullptr;
}

bool Database::CheckOpen(const std::string& context) const {
    if (!isOpen()) {
        ReportDatabaseError(context, NotOpenMessage);
        return false;
    }
    return true;
}

// The timeout belongs to the connection, not to the Database: a later open makes a new handle, on
// which it must be set again.
bool Database::setBusyTimeout(int milliseconds) {
    constexpr const char* context = "executing setBusyTimeout ";
    if (!CheckOpen(context)) {
        return false;
    }
    const int result = sqlite3_busy_timeout(m_Connection->handle, milliseconds);
    if (result != SQLITE_OK) {
        ReportDatabaseError(m_Connection->handle, result, context);
        return false;
    }
    return true;
}

bool Database::executeCommand(const std::string& sql, int& changes) {
    if (!CheckOpen(Enclosed("executing command <", sql))) {
        return false;
    }
    const int result = sqlite3_exec(m_Connection->handle, sql.c_str(), nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) {
        ReportDatabaseError(m_Connection->handle, result, Enclosed(" executing <", sql));
        return false;
    }
    // SQLite counts the rows of the last INSERT, UPDATE or DELETE, so a CREATE TABLE leaves the
    // earlier number here. On failure, changes keeps the caller's value.
    changes = sqlite3_changes(m_Connection->handle);
    return true;
}

int32_t Database::executeInsert(const std::string& sql) {
    if (!CheckOpen(Enclosed("executing insert <", sql))) {
        return 0;
    }
    char* message = nullptr;
    const int result = sqlite3_exec(m_Connection->handle, sql.c_str(), nullptr, nullptr, &message);
    if (result != SQLITE_OK) {
        ReportDatabaseError(DatabaseException(result, Enclosed(" executing <", sql),
                                              message != nullptr ? message : ""));
        sqlite3_free(message);
        return 0;
    }
    return lastInsertId();
}

bool Database::executeQuery(const std::string& sql, Query& query) {
    if (!CheckOpen(Enclosed("executing query <", sql))) {
        return false;
    }
    PreparedStmt statement = prepare(sql);
    if (!statement.isValid()) {
        return false;
    }
    // The first step is taken here so that an execution error shows at once and not when rows are
    // read. An empty result ends with SQLITE_DONE and still counts as success, with the query
    // already at its end.
    const int result = sqlite3_step(statement.m_Statement);
    if (result != SQLITE_ROW && result != SQLITE_DONE) {
        ReportDatabaseError(m_Connection->handle, result, Enclosed(" executing query <", sql));
        return false;
    }
    // The exchange leaves null in the prepared statement, so only the query holds the handle; with
    // both holding it, it could be finalised twice.
    query = Query(std::exchange(statement.m_Statement, nullptr), m_Connection->handle, result == SQLITE_DONE, true);
    return true;
}

int32_t Database::executeScalarQuery(const std::string& sql) {
    if (!CheckOpen(Enclosed("executing executeScalarQuery <", sql))) {
        return 0;
    }
    Query query;
    if (!executeQuery(sql, query)) {
        return 0;
    }
    if (query.isEof()) {
        ReportDatabaseError(Enclosed(" executeScalarQuery <", sql), " No row returned ");
        return 0;
    }
    if (query.getColumnCount() == 0) {
        ReportDatabaseError(Enclosed(" executeScalarQuery <", sql), " No column returned ");
        return 0;
    }
    return query.getIntValue(0);
}

PreparedStmt Database::prepare(const std::string& sql) {
    const std::string context = Enclosed("preparing query <", sql);
    if (!CheckOpen(context)) {
        return PreparedStmt();
    }
    if (sql.size() >= static_cast<std::size_t>(INT_MAX)) {
        ReportDatabaseError(context, "statement too long");
        return PreparedStmt();
    }
    sqlite3_stmt* statement = nullptr;
    const int result = sqlite3_prepare_v2(m_Connection->handle, sql.data(), static_cast<int>(sql.size()),
                                          &statement, nullptr);
    if (result != SQLITE_OK) {
        ReportDatabaseError(m_Connection->handle, result, context);
        sqlite3_finalize(statement);
        return PreparedStmt();
    }
    // SQLite answers SQLITE_OK with a null statement for text that holds no SQL, such as an empty
    // string or only a comment, so this is tested apart from the result code.
    if (statement == nullptr) {
        ReportDatabaseError(context, "empty statement");
        return PreparedStmt();
    }
    return PreparedStmt(statement, m_Connection->handle);
}

int32_t Database::lastInsertId() {
    return isOpen() ? static_cast<int32_t>(sqlite3_last_insert_rowid(m_Connection->handle)) : 0;
}

void Database::reportError(const std::string& context) {
    if (!CheckOpen(context)) {
        return;
    }
    ReportDatabaseError(m_Connection->handle, sqlite3_errcode(m_Connection->handle), context);
}

bool Database::encryptFile(const std::string& path, const std::string& key) {
    const std::string context = " encrypting database file " + path + " ";
    if (key.empty()) {
        ReportDatabaseError(context, "empty key");
        return false;
    }
    // The mode is read now because the new file is given the same one later. This also settles
    // that the file exists before anything is opened.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        ReportDatabaseError(context, "no such file");
        return false;
    }
    sqlite3* plain = OpenForKeys(path);
    if (plain == nullptr) {
        return false;
    }
    std::string enciphered;
    // Reading first turns away a file that is already enciphered, before a temporary file is made.
    // The temporary file goes into the same folder so that the rename stays within one file
    // system.
    if (!CanRead(plain, context) ||
        !Platform::Win32::CreateTemporaryFile(Platform::Win32::FolderOf(path), ".tmp.", enciphered)) {
        CloseKeyed(plain, path);
        return false;
    }
    const bool exported = ExportEnciphered(plain, enciphered, key, context);
    const bool closed = CloseKeyed(plain, path);
    // The mask keeps the permission bits and drops the file type: mode 0100640 becomes 0640. The
    // tests run in order and stop at the first failure, so the original is untouched until the
    // rename, and a failure before that only costs the temporary file.
    if (!exported || !closed || ::chmod(enciphered.c_str(), status.st_mode & 07777) != 0 ||
        Platform::Win32::RenameIntoPlace(enciphered.c_str(), path.c_str()) != 0) {
        std::remove(enciphered.c_str());
        return false;
    }
    return true;
}

bool Database::changeFileKey(const std::string& path, const std::string& oldKey, const std::string& newKey) {
    const std::string context = " changing key of database file " + path + " ";
    if (newKey.empty()) {
        ReportDatabaseError(context, "empty key");
        return false;
    }
    if (oldKey.empty()) {
        return encryptFile(path, newKey);
    }
    sqlite3* connection = OpenForKeys(path);
    if (connection == nullptr) {
        return false;
    }
    if (!ApplyKey(connection, oldKey)) {
        ReportDatabaseError(connection, sqlite3_errcode(connection), context);
        CloseKeyed(connection, path);
        return false;
    }
    // sqlite3_key does not check the key, so a read comes before sqlite3_rekey: a wrong old key
    // ends here, before a page is rewritten.
    if (!CanRead(connection, context)) {
        CloseKeyed(connection, path);
        return false;
    }
    const int result = sqlite3_rekey(connection, newKey.data(), static_cast<int>(newKey.size()));
    if (result != SQLITE_OK) {
        ReportDatabaseError(connection, result, context);
        CloseKeyed(connection, path);
        return false;
    }
    return CloseKeyed(connection, path);
}

} // namespace Orvane::DataModule::SQLiteModule::SQLite
