#pragma once

#include <string>

namespace ImplantLibrary {

// What the implant database is opened with: the file, the log-in of a user of the database's own
// table of users, the key of the file's page encryption, and the rights the log-in found for that user.
// The password and the key are secrets: nothing writes them to a log.
class sSession {
public:
    sSession() = default;
    sSession(const sSession&) = default;
    sSession& operator=(const sSession&) = default;
    virtual ~sSession() = default;

    std::string m_DatabasePath;
    std::string m_UserName;
    std::string m_UserPassword;
    std::string m_DatabaseKey;
    bool m_ReadRight = false;
    bool m_WriteRight = false;
    bool m_DeleteRight = false;
};

} // namespace ImplantLibrary
