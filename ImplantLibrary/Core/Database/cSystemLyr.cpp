#include "Database/cSystemLyr.h"

#include "Database/ImplantDatabaseSchema.h"

namespace ImplantLibrary {

namespace Schema = ImplantDatabaseSchema;

bool cSystemLyr::Connect(sSession& session) {
    m_ConnectFailure.clear();
    m_Busy = false;
    // What the file answers to the look at it is the reason of a failed connection, not a report: a
    // damaged file is told once, by the manager, as such.
    HoldReports(true);
    const bool connected = ConnectFile(session);
    // Another program holding the file while it writes to it (a large change of its, which locks out
    // even the readers) is no damage: the caller may wait for it.
    m_Busy = !connected && FailedBusy();
    HoldReports(false);
    if (connected && LogIn()) {
        session = m_Session;
    }
    return connected;
}

bool cSystemLyr::ConnectionFailed(const std::string& reason) {
    m_ConnectFailure = reason.empty() ? std::string("the file cannot be read") : reason;
    return false;
}

bool cSystemLyr::ConnectFile(sSession& session) {
    if (!Open(session)) {
        return ConnectionFailed(session.m_DatabaseKey.empty() ? "no key" : FailureText());
    }
    // A new file holds nothing yet: asked for its version it would answer with a failed statement,
    // reported as the failure of a damaged file. Its tables are made first.
    bool hasStatus = false;
    int objects = 0;
    if (!ReadSchema(hasStatus, objects)) {
        // Not even the file's list of tables reads: a wrong key, a damaged file or no database.
        return ConnectionFailed(FailureText());
    }
    if (!hasStatus) {
        // Tables without the status table are no implant library of ours: left as they are.
        if (objects > 0) {
            return ConnectionFailed("the file holds no implant library");
        }
        // Statements that fail from here on are real failures, reported as they happen.
        HoldReports(false);
        return CreateNewFile() || ConnectionFailed("the new file could not be made");
    }
    std::string version;
    if (!ReadVersion(version)) {
        const std::string why = FailureText();
        return ConnectionFailed(why.empty() ? std::string("the file holds no version") : why);
    }
    // A file cut short past its status table still reads its version: every page is looked at once,
    // so that a damaged library is told as such rather than as implants gone from it.
    std::string check;
    const bool checked = Run("PRAGMA quick_check;") && Fetch() && GetString(check, "");
    const std::string why = checked ? std::string() : FailureText();
    Free();
    if (check != "ok") {
        return ConnectionFailed(why.empty() ? std::string("database disk image is malformed") : why);
    }
    if (version == Schema::CurrentVersion) {
        return true;
    }
    HoldReports(false);
    return UpgradeAtConnect(version) ||
           ConnectionFailed("the file could not be brought up to date from version " + version);
}

bool cSystemLyr::ReadVersion(std::string& version) {
    const bool read = Run("SELECT * FROM status;") && Fetch() && GetString(version, "dbversion");
    Free();
    return read;
}

bool cSystemLyr::ReadSchema(bool& hasStatus, int& objects) {
    int status = 0;
    const bool read =
        Run("SELECT count(*), coalesce(sum(type = 'table' AND name = 'status'), 0) FROM sqlite_master;") &&
        Fetch() && GetInt(objects, "") && GetInt(status, "");
    Free();
    hasStatus = status > 0;
    return read;
}

bool cSystemLyr::CreateNewFile() {
    return RunStep(Schema::NewFile(m_Session.m_UserPassword));
}

bool cSystemLyr::UpgradeAtConnect(const std::string& version) {
    if (version == Schema::Version100) {
        return RunStep(Schema::Step100To101()) && RunStep(Schema::Step101To110());
    }
    if (version == Schema::Version101) {
        return RunStep(Schema::Step101To110());
    }
    return true;
}

bool cSystemLyr::UpgradeTo111() {
    std::string version;
    if (!ReadVersion(version)) {
        return false;
    }
    return version != Schema::Version110 || RunStep(Schema::Step110To111());
}

bool cSystemLyr::RunStep(const std::vector<std::string>& statements) {
    if (!Execute("SAVEPOINT schema_step;")) {
        return false;
    }
    bool done = true;
    for (const std::string& statement : statements) {
        if (!Execute(statement)) {
            done = false;
            break;
        }
    }
    if (done && Execute("RELEASE schema_step;")) {
        // Inside the caller's transaction VACUUM fails, unreported and without harm.
        Run("VACUUM;");
        Free();
        return true;
    }
    Execute("ROLLBACK TO schema_step;");
    Execute("RELEASE schema_step;");
    return false;
}

bool cSystemLyr::PrepareImport() {
    if (!m_InTransaction)
        return false;
    bool made = true;
    for (const std::string& statement : Schema::LookupIndexes())
        made = Execute(statement) && made;
    return made;
}

bool cSystemLyr::LogIn() {
    bool found = Run("SELECT * FROM user WHERE user_name = ? AND password = ?;",
                     {m_Session.m_UserName, m_Session.m_UserPassword}) &&
                 Fetch();
    if (found) {
        found = GetBool(m_Session.m_ReadRight, "read") && GetBool(m_Session.m_WriteRight, "write") &&
                GetBool(m_Session.m_DeleteRight, "supprime");
    }
    Free();
    return found;
}

bool cSystemLyr::BeginTransaction() {
    m_Busy = false;
    if (m_InTransaction) {
        return false;
    }
    // A busy file is the caller's to tell or wait for, not a report.
    HoldReports(true);
    m_InTransaction = Execute("BEGIN IMMEDIATE;");
    m_Busy = !m_InTransaction && FailedBusy();
    HoldReports(false);
    return m_InTransaction;
}

bool cSystemLyr::CommitTransaction() {
    m_Busy = false;
    if (!m_InTransaction) {
        return false;
    }
    HoldReports(true);
    const bool committed = Execute("COMMIT;");
    m_Busy = !committed && FailedBusy();
    HoldReports(false);
    if (committed) {
        m_InTransaction = false;
    } else if (!m_Busy) {
        RollbackTransaction();
    }
    return committed;
}

bool cSystemLyr::RollbackTransaction() {
    if (!m_InTransaction) {
        return false;
    }
    m_InTransaction = false;
    HoldReports(true);
    // A transaction that SQLite ended itself (a full disk) has nothing left to roll back.
    Execute("ROLLBACK;");
    HoldReports(false);
    return true;
}

bool cSystemLyr::HasAnyRight() const {
    return m_Session.m_ReadRight || m_Session.m_WriteRight || m_Session.m_DeleteRight;
}

bool cSystemLyr::HasReadOrWriteRight() const {
    return m_Session.m_ReadRight || m_Session.m_WriteRight;
}

bool cSystemLyr::HasDeleteRight() const {
    return m_Session.m_DeleteRight;
}

} // namespace ImplantLibrary
