#pragma once

#include "ArchiveServerSetup.h"

#include "TarvosServer/FakeArchive.h"
#include "TarvosServer/LoopbackServer.h"

#include <gtest/gtest.h>

#include <wx/string.h>

#include <list>
#include <string>
#include <vector>

// Wide text from UTF-8 and back, as identifiers and paths cross the request functions.
wxString W(const std::string& utf8);
std::string N(const wxString& text);

// The fake archive on the loopback server, at the port that the server's configuration file gives, so that
// the request functions (which always call the local machine at the configured port) reach it.
class ArchiveRequestTest : public ::testing::Test {
protected:
    ArchiveRequestTest();

    // Points the configuration at a port where nothing listens.
    void PointAtNoServer() const;

    // The requests of one operation, in the order received.
    std::vector<Platform::TarvosServer::RecordedRequest> RequestsOf(const std::string& operation) const;
    // The text of a member of the only request of the operation; fails the test when there is not one.
    std::string MemberOf(const std::string& operation, const std::string& member) const;

    // The first value, or every value, of `section`/`key` in a parameter document.
    static std::string ValueOf(const std::string& document, const std::string& section,
                               const std::string& key);
    static std::vector<std::string> ValuesOf(const std::string& document, const std::string& section,
                                             const std::string& key);

    static std::vector<std::string> Narrow(const std::list<wxString>& texts);

    ArchiveServerSetup m_Setup;
    Platform::TarvosServer::LoopbackServer m_Server;
    Platform::TarvosServer::FakeArchive m_Archive{m_Server};
};
