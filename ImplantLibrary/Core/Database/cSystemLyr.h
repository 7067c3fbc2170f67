#pragma once

#include <string>
#include <vector>

#include "Database/cPhysicalLyr.h"

namespace ImplantLibrary {

// The implant database's connect procedure and transactions over the physical layer: the file opened,
// created when it holds no version yet, brought up to date from older versions, and the session's user
// logged in with the rights of its row in the users' table.
//
// Creating the file and each upgrade step run whole or not at all: every statement is checked, and a
// failed one rolls the step back (the file keeps its tables, rows and version). A step opens a
// savepoint, so that it also runs inside a transaction of the caller's; the file is compacted after a
// step only outside such a transaction (VACUUM cannot run inside one).
class cSystemLyr : public cPhysicalLyr {
public:
    // Opens the session's file; creates it when it holds nothing yet (a new file: no statement fails on
    // it), or upgrades a 1.0.0 or 1.0.1 file to 1.1.0 (a 1.1.0 file waits for UpgradeTo111). True when
    // that worked; then, when the log-in succeeds too, the session receives the rights (a failed log-in
    // leaves them false and the answer true). False, nothing written to the file, when it cannot be
    // opened or deciphered, when it holds tables but no readable version (a damaged file, or another
    // program's), when a page of it does not read (SQLite's quick check) or when it cannot be brought
    // up to date: the user's personal implants may be in it, and a new file is made only where there is
    // none. What met the opening is then its failure's reason (GetConnectFailure), not a report on the
    // standard output.
    bool Connect(sSession& session);
    // Why the last Connect failed, in a few words ("file is encrypted or is not a database"); empty
    // after one that worked.
    const std::string& GetConnectFailure() const { return m_ConnectFailure; }

    // The "dbversion" of the status row; false without a status table or row.
    bool ReadVersion(std::string& version);
    // The 1.1.0 to 1.1.1 step for a 1.1.0 file; any other version that can be read stays as it is (true).
    bool UpgradeTo111();

    // A write transaction: BEGIN IMMEDIATE, which takes the file's write lock at once (waiting the busy
    // timeout for another viewer's), so that no statement of it later meets another writer; refused
    // (false, nothing run) while a transaction is begun, false too when it could not begin. COMMIT,
    // refused without a begun transaction; one that fails as busy (readers of another viewer hold the
    // file) leaves the transaction open, to be committed again or rolled back; one that fails otherwise
    // ends it, rolled back. ROLLBACK ends the begun transaction, its changes undone.
    bool BeginTransaction();
    bool CommitTransaction();
    bool RollbackTransaction();
    // Whether the last connect, begin or commit failed because another viewer held the file.
    bool WasBusy() const { return m_Busy; }
    // The lookup indexes of an import (ImplantDatabaseSchema::LookupIndexes) made where missing, inside
    // the begun transaction; false when one could not be made (the import then runs without it).
    bool PrepareImport();

    bool HasAnyRight() const;
    bool HasReadOrWriteRight() const;
    bool HasDeleteRight() const;

private:
    // The file opened, made or brought up to date, its reports held.
    bool ConnectFile(sSession& session);
    // False, with the reason, for Connect.
    bool ConnectionFailed(const std::string& reason);
    // Whether the file holds the status table and how many objects (tables, indexes, triggers) it holds
    // in all; false when its list of them cannot be read.
    bool ReadSchema(bool& hasStatus, int& objects);
    bool CreateNewFile();
    bool UpgradeAtConnect(const std::string& version);
    bool LogIn();
    bool RunStep(const std::vector<std::string>& statements);

    std::string m_ConnectFailure;
    bool m_Busy = false;
};

} // namespace ImplantLibrary
