#include "Database/cSystemLyr.h"

#include "Database/ImplantDatabaseSchema.h"

namespace ImplantLibrary {

namespace Schema = ImplantDatabaseSchema;

bool cSystemLyr::Connect(sSession& session) {
    if (!Open(session)) {
        return false;
    }
    // A new file holds no table yet: asked for its version it would answer with a failed statement,
    // reported as the failure of a damaged file. Its tables are made first.
    bool hasStatus = false;
    if (!HasStatusTable(hasStatus)) {
        // Not even the file's list of tables reads: a wrong key, or no database.
        return false;
    }
    std::string version;
    bool connected = false;
    if (hasStatus && ReadVersion(version)) {
        connected = version == Schema::CurrentVersion || UpgradeAtConnect(version);
    } else {
        connected = CreateNewFile();
    }
    if (connected && LogIn()) {
        session = m_Session;
    }
    return connected;
}

bool cSystemLyr::ReadVersion(std::string& version) {
    const bool read = Run("SELECT * FROM status;") && Fetch() && GetString(version, "dbversion");
    Free();
    return read;
}

bool cSystemLyr::HasStatusTable(bool& found) {
    int count = 0;
    const bool read = Run("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'status';") &&
                      Fetch() && GetInt(count, "");
    Free();
    found = count > 0;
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
    if (m_InTransaction) {
        return false;
    }
    m_InTransaction = true;
    return Run("BEGIN;");
}

bool cSystemLyr::CommitTransaction() {
    if (!m_InTransaction) {
        return false;
    }
    m_InTransaction = false;
    const bool committed = Run("COMMIT;");
    Free();
    return committed;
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
