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
    // Opens the session's file; creates it when it holds no status table yet (a new file: no statement
    // fails on it) or its version cannot be read, or upgrades a 1.0.0 or 1.0.1 file to 1.1.0 (a 1.1.0
    // file waits for UpgradeTo111). True when that worked; then, when the log-in succeeds too, the
    // session receives the rights (a failed log-in leaves them false and the answer true). False when
    // the file cannot be opened or deciphered, nothing written to it.
    bool Connect(sSession& session);

    // The "dbversion" of the status row; false without a status table or row.
    bool ReadVersion(std::string& version);
    // The 1.1.0 to 1.1.1 step for a 1.1.0 file; any other version that can be read stays as it is (true).
    bool UpgradeTo111();

    // BEGIN, refused (false, nothing run) while a transaction is begun; the flag is set even when the
    // statement fails. COMMIT, refused without a begun transaction. There is no rollback.
    bool BeginTransaction();
    bool CommitTransaction();

    bool HasAnyRight() const;
    bool HasReadOrWriteRight() const;
    bool HasDeleteRight() const;

private:
    // Whether the file holds the status table; false when its list of tables cannot be read.
    bool HasStatusTable(bool& found);
    bool CreateNewFile();
    bool UpgradeAtConnect(const std::string& version);
    bool LogIn();
    bool RunStep(const std::vector<std::string>& statements);
};

} // namespace ImplantLibrary
