#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Database/sSession.h"
#include "SQLite/QueryParameter.h"

namespace Orvane::DataModule::SQLiteModule {
class Database;
class Query;
} // namespace Orvane::DataModule::SQLiteModule

namespace ImplantLibrary {

class ErrorLog;

// The bottom of the implant database's layers: the enciphered file opened through the SQLite wrapper
// with the session's key, and one statement at a time run on one query object. Every value reaches
// SQL as a bound parameter. Reports of the wrapper go to the layer's ErrorLog; nothing throws.
// Not locked: the facade (CImplantLibraryDataBase) serialises its callers. Another viewer may use the
// same file: a statement waits up to BusyTimeoutMilliseconds while the other holds the file locked.
class cPhysicalLyr {
public:
    using Values = std::vector<Orvane::DataModule::SQLiteModule::QueryParameter>;
    // Long enough for another viewer's commit or one of its reads; short enough that a window whose
    // statement meets another viewer's long import is not held up for long.
    static constexpr int BusyTimeoutMilliseconds = 2000;

    cPhysicalLyr();
    cPhysicalLyr(const cPhysicalLyr&) = delete;
    cPhysicalLyr& operator=(const cPhysicalLyr&) = delete;
    virtual ~cPhysicalLyr();

    // Keeps a copy of the session and opens its file with its key. False when a file is open already
    // (until Close), for an empty key (the file would be left in clear) and when no connection can be
    // had; a wrong key is noticed only by the first statement. After a failed connection the database
    // object stays, so that a second Open fails until Close.
    bool Open(sSession& session);
    bool Open(const std::string& path, const std::string& userName, const std::string& password,
              const std::string& key);
    // False when nothing was open.
    bool Close();
    // Re-enciphers the open file with the new key, which later connections use.
    bool ChangeKey(const std::string& key);

    // Releases the previous result, prepares the statement with its values and runs its first step,
    // whose outcome serves the first Fetch. True when the statement could be prepared: a statement
    // without rows that fails while running counts as run, unreported (the catalogue operations look
    // the row up afterwards).
    bool Run(const std::string& statement, const Values& values = Values());
    // The next row; false at the end and on an error (reported).
    bool Fetch();
    // Releases the current result; false only without a query object.
    bool Free();

    // The current row's column by name, or the next column (from the first after each Fetch) for an
    // empty name; false only without a query object. A name the result lacks is reported and reads 0 or
    // "". GetBool is true exactly for the text "true"; a NULL text reads "".
    bool GetUInt64(uint64_t& value, const std::string& column);
    bool GetInt64(int64_t& value, const std::string& column);
    bool GetBool(bool& value, const std::string& column);
    bool GetUInt(unsigned int& value, const std::string& column);
    bool GetInt(int& value, const std::string& column);
    bool GetLong(long& value, const std::string& column);
    bool GetDouble(double& value, const std::string& column);
    bool GetString(std::string& value, const std::string& column);

protected:
    // Runs the statement to its end: true only when it ran without error, a failure being reported.
    // The statements that create and upgrade the file go through it.
    bool Execute(const std::string& statement, const Values& values = Values());

    // While held, the wrapper's reports are kept for FailureText instead of being written.
    void HoldReports(bool hold);
    // What met the last statement or connection: SQLite's own message when the file answered with an
    // error, else the last report kept while held; empty when nothing failed.
    std::string FailureText();
    // Whether the last statement that failed did so because another connection held the file locked
    // for longer than the busy timeout.
    bool FailedBusy();

    // The session the file was opened with; the log-in fills its rights.
    sSession m_Session;
    bool m_InTransaction = false;

private:
    std::unique_ptr<ErrorLog> m_ErrorLog;
    std::unique_ptr<Orvane::DataModule::SQLiteModule::Database> m_Database;
    std::unique_ptr<Orvane::DataModule::SQLiteModule::Query> m_Query;
};

} // namespace ImplantLibrary
