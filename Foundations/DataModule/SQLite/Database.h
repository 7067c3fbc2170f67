#pragma once

#include <cstdarg>
#include <memory>
#include <string>

#include "SQLite/OPENDB.h"

namespace Orvane::DataModule::SQLiteModule {

class DatabaseMutex;
class IError;
class Query;

// A database file with an optional key and a pool of open connections (the implant database's
// access). Each Query takes one connection from the pool for its lifetime; a free one is reused,
// otherwise a new one is opened and the key applied at once, so the file may be enciphered.
// Failures go to the installed error handler (none: silent) and answer false or none; nothing
// throws.
//
// Without a DatabaseMutex the database and its queries belong to one thread; with one, taking and
// giving back connections are serialised by it. Connections are opened with a cache of their own:
// the process-wide shared cache of the SQLite access layer would let a connection with a wrong key
// (or none) read what another connection deciphered.
class Database {
public:
    Database(const std::string& path, IError* handler = nullptr);
    Database(DatabaseMutex& mutex, const std::string& path, IError* handler = nullptr);
    Database(const std::string& path, const std::string& key, IError* handler);
    Database(DatabaseMutex& mutex, const std::string& path, const std::string& key, IError* handler);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    // Reports "destroying Database object before Query object" for each connection a query still
    // holds; such a query loses its result and its connection and fails quietly from then on.
    // Then closes every pooled connection.
    virtual ~Database();

    const std::string& GetPath() const;
    // A free pooled connection, or a new one with the key applied (an empty key applies none);
    // none when the file cannot be opened or the key not applied. The connection stays busy until
    // release_connection.
    OPENDB* grabdb();
    void release_connection(OPENDB* connection);
    // Whether a connection can be had: opens (and keys) one when the pool has none free, and gives
    // it back. A wrong key is not noticed here.
    bool is_reachable();
    // How long a statement of a connection waits for the file while another connection (of this
    // process or another) holds it locked, before it fails as busy; for the pooled connections and those
    // made later, looking again every millisecond. None (0) unless set.
    void set_busy_timeout(int milliseconds);
    void set_error_handler(IError* handler);
    // printf-style; the texts go to the handler's database or query form.
    void report(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void report(Query& query, const char* format, ...) __attribute__((format(printf, 3, 4)));

private:
    friend class Query;
    // Connections made from now on use the new key (after the file was re-enciphered with it).
    void SetKey(const std::string& key);
    bool HasKey() const;
    // The formatted text to the handler's query form (with a query) or database form.
    void Report(Query* query, const char* format, va_list arguments);
    void Attach(Query* query);
    void Detach(Query* query);

    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

} // namespace Orvane::DataModule::SQLiteModule
