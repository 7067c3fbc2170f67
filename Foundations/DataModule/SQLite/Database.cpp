/*
 * Keeps a pool of SQLCipher connections to one database file and lends them out one user at a
 * time. grabdb takes an idle connection or opens, keys and configures a new one;
 * release_connection only marks it idle, so it stays open until the Database is destroyed. Queries
 * sign in with Attach and out with Detach, which lets the destructor orphan those still there.
 * Pool, key, timeout and query set live in Impl, and the calls that change them take a
 * DatabaseLock on the optional mutex. Failures go as formatted text to the error handler, if one
 * is set.
 */
#include "SQLite/Database.h"

#include "SQLite/DatabaseLock.h"
#include "SQLite/IError.h"
#include "SQLite/Query.h"

#include <sqlcipher/sqlite3.h>

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <list>
#include <set>
#include <system_error>

namespace Orvane::DataModule::SQLiteModule {
namespace {

// Formats in two passes: the first only measures, on a copy, because vsnprintf uses up its
// argument list. A text of 5 characters gets 6 bytes for the terminating zero and is cut back to
// 5. Empty output and a formatting error both give an empty string.
std::string Format(const char* format, va_list arguments) {
    va_list measure;
    va_copy(measure, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (length <= 0) {
        return std::string();
    }
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, arguments);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

// A connection that finds the file locked looks again every millisecond, up to the busy timeout (its
// milliseconds, at `timeout`): SQLite's own wait looks at ever longer intervals, up to a tenth of a second,
// and so misses the moment between two short transactions of another connection, waiting on through a
// stream of them.
int WaitAMillisecond(void* timeout, int tries) {
    // SQLite counts the tries from 0. With a timeout of 3 it sleeps at tries 0, 1 and 2 and gives
    // up at 3; returning 0 makes the waiting call end with SQLITE_BUSY.
    if (tries >= *static_cast<const int*>(timeout)) {
        return 0;
    }
    sqlite3_sleep(1);
    return 1;
}

// SQLite keeps the pointer, not the number, so the int must live as long as the connection;
// callers pass the field in Impl. With zero or less no handler is set, and a locked file fails at
// once.
void SetBusyWait(sqlite3* db, int* timeout) {
    if (*timeout > 0) {
        sqlite3_busy_handler(db, WaitAMillisecond, timeout);
    } else {
        sqlite3_busy_handler(db, nullptr, nullptr);
    }
}

} // namespace

struct Database::Impl {
    std::string path;
    std::string key;
    // Not owned; while it is null, reports are dropped.
    IError* handler = nullptr;
    // Not owned; set together with useMutex by the constructors that take a mutex, so it must
    // outlive this object.
    DatabaseMutex* mutex = nullptr;
    bool useMutex = false;
    int busyTimeout = 0;
    // In creation order; a list, so that a connection handed out keeps its address.
    std::list<OPENDB> pool;
    // Not owned either: the pointers are entered by Attach and must be taken out by Detach before
    // a query goes away.
    std::set<Query*> queries;
};

Database::Database(const std::string& path, IError* handler) : Database(path, std::string(), handler) {}

Database::Database(DatabaseMutex& mutex, const std::string& path, IError* handler)
    : Database(mutex, path, std::string(), handler) {}

Database::Database(const std::string& path, const std::string& key, IError* handler)
    : m_Impl(std::make_unique<Impl>()) {
    m_Impl->path = path;
    m_Impl->key = key;
    m_Impl->handler = handler;
}

Database::Database(DatabaseMutex& mutex, const std::string& path, const std::string& key, IError* handler)
    : Database(path, key, handler) {
    m_Impl->mutex = &mutex;
    m_Impl->useMutex = true;
}

Database::~Database() {
    {
        // The inner block ends the lock before the reports below, so the error handler is not
        // called with the mutex held.
        DatabaseLock lock(m_Impl->mutex, m_Impl->useMutex);
        for (Query* query : m_Impl->queries) {
            // Orphan must not call Detach, since erasing from the set would invalidate the
            // iterator of this loop.
            query->Orphan();
        }
        m_Impl->queries.clear();
        for (OPENDB& connection : m_Impl->pool) {
            sqlite3_close(connection.db);
        }
    }
    for (const OPENDB& connection : m_Impl->pool) {
        // The busy flags outlast the closing, so each connection that was never released gives one
        // report.
        if (connection.busy) {
            report("destroying Database object before Query object");
        }
    }
    m_Impl->pool.clear();
}

const std::string& Database::GetPath() const {
    return m_Impl->path;
}

// Searching and marking happen under one lock, so two threads using the mutex cannot get the same
// connection. Returns null after a reported failure; otherwise the caller must give the connection
// back through release_connection.
OPENDB* Database::grabdb() {
    DatabaseLock lock(m_Impl->mutex, m_Impl->useMutex);
    for (OPENDB& connection : m_Impl->pool) {
        if (!connection.busy) {
            connection.busy = true;
            return &connection;
        }
    }
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_PRIVATECACHE;
    if (sqlite3_open_v2(m_Impl->path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        // SQLite's words name no cause ("unable to open database file"): the system's follow them.
        const int system = sqlite3_system_errno(db);
        const std::string cause =
            system != 0 ? ": " + std::error_code(system, std::generic_category()).message() : std::string();
        report("Can't open database: %s%s\n", sqlite3_errmsg(db), cause.c_str());
        sqlite3_close(db);
        return nullptr;
    }
    // SQLCipher refuses an empty key: a database without one is a plain file, opened as it is.
    const std::string& key = m_Impl->key;
    // sqlite3_key takes the length as an int, hence the limit before the cast. It does not test
    // the key against the file: a wrong one shows only at the first read.
    if (!key.empty() && (key.size() > static_cast<std::size_t>(INT_MAX) ||
                         sqlite3_key(db, key.data(), static_cast<int>(key.size())) != SQLITE_OK)) {
        report("Can't decrypt database: %s\n", sqlite3_errmsg(db));
        sqlite3_close(db);
        return nullptr;
    }
    SetBusyWait(db, &m_Impl->busyTimeout);
    m_Impl->pool.push_back(OPENDB{db, true});
    return &m_Impl->pool.back();
}

void Database::release_connection(OPENDB* connection) {
    DatabaseLock lock(m_Impl->mutex, m_Impl->useMutex);
    // Null is accepted, so the result of a failed grabdb may be passed on unchecked.
    if (connection != nullptr) {
        connection->busy = false;
    }
}

// Tests by borrowing a connection; a newly opened one stays idle in the pool for the next grabdb.
bool Database::is_reachable() {
    OPENDB* connection = grabdb();
    if (connection == nullptr) {
        return false;
    }
    release_connection(connection);
    return true;
}

void Database::set_busy_timeout(int milliseconds) {
    DatabaseLock lock(m_Impl->mutex, m_Impl->useMutex);
    m_Impl->busyTimeout = milliseconds;
    // Open connections see a new number through the pointer they hold, but a change between zero
    // and a positive value must add or remove the handler itself.
    for (OPENDB& connection : m_Impl->pool) {
        SetBusyWait(connection.db, &m_Impl->busyTimeout);
    }
}

void Database::set_error_handler(IError* handler) {
    m_Impl->handler = handler;
}

void Database::report(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    Report(nullptr, format, arguments);
    va_end(arguments);
}

void Database::report(Query& query, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    Report(&query, format, arguments);
    va_end(arguments);
}

void Database::Report(Query* query, const char* format, va_list arguments) {
    // Checked before formatting, so reports cost next to nothing without a handler.
    if (m_Impl->handler == nullptr) {
        return;
    }
    const std::string text = Format(format, arguments);
    if (query != nullptr) {
        m_Impl->handler->error(*this, *query, text);
    } else {
        m_Impl->handler->error(*this, text);
    }
}

// Applies to connections opened from now on; those already in the pool keep the key they were
// opened with.
void Database::SetKey(const std::string& key) {
    DatabaseLock lock(m_Impl->mutex, m_Impl->useMutex);
    m_Impl->key = key;
}

bool Database::HasKey() const {
    return !m_Impl->key.empty();
}

void Database::Attach(Query* query) {
    DatabaseLock lock(m_Impl->mutex, m_Impl->useMutex);
    m_Impl->queries.insert(query);
}

void Database::Detach(Query* query) {
    DatabaseLock lock(m_Impl->mutex, m_Impl->useMutex);
    // Erasing a query that is not in the set does nothing, so a second Detach is harmless.
    m_Impl->queries.erase(query);
}

} // namespace Orvane::DataModule::SQLiteModule
