#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "BackgroundTool.h"
#include "ScopedTempDir.h"
#include "TarvosServer/LoopbackServer.h"

namespace UpdateServerTest {

// The log-in of the tests' servers. Never printed by a test.
extern const char* const User;
extern const char* const Password;

// What an update server publishes: remote paths (below the server's address) and their bytes.
// Documents read into memory travel scrambled; files travel as they are.
class ServerTree {
public:
    // The text scrambled at the path.
    void Document(const std::string& path, const std::string& plain);
    void File(const std::string& path, const std::string& bytes);
    // A folder of files (names relative to the folder; "a/b" puts b into the sub-folder a) with the
    // "ImplList.xml" listing of each of its folders, which names the sub-folders before the files.
    void Folder(const std::string& folder, const std::map<std::string, std::string>& files);
    // Version n of the library: its catalogue "N/N_V_n.xml" and its folder "N/N_V_n".
    void Version(const std::string& name, int version, const std::string& catalogue,
                 const std::map<std::string, std::string>& files);
    // The tree written below a folder of this machine (for a server that serves a folder).
    void WriteTo(const std::string& folder) const;

    std::map<std::string, std::string> entries;
};

// A zip archive of the entries (stored, with their checksums).
std::string ZipOf(const std::map<std::string, std::string>& entries);
// A catalogue document of one system model per name (template "<manufacturer>/<name>"), of the
// manufacturer at the catalogue version.
std::string Catalogue(const std::string& manufacturer, const std::string& version,
                      const std::vector<std::string>& models);

// The tree served over HTTP by the loopback server, to requests with the tests' log-in (Basic
// authentication; 401 without it). A path may be given another reply (an error, a cut-off or paced
// answer, silence).
class HttpUpdateServer {
public:
    explicit HttpUpdateServer(ServerTree tree);
    // The reply for every later request of the path.
    void Override(const std::string& path, Platform::TarvosServer::ScriptedReply reply);
    // The request of that number (from 1) answered by silence: the connection is held without a byte
    // until the client gives up. Set before the first request.
    void StallAt(std::size_t request);
    // "server", "username" and "password" as the library folder's configuration gives them.
    std::map<std::string, std::string> Configuration() const;
    // The paths requested so far, in order (unescaped, without the leading "/").
    std::vector<std::string> Requested() const;
    // How many requests came without the right log-in.
    int Refused() const;
    Platform::TarvosServer::LoopbackServer& Loopback() { return m_Server; }

private:
    Platform::TarvosServer::ScriptedReply Reply(const Platform::TarvosServer::RecordedRequest& request);

    mutable std::mutex m_Lock;
    ServerTree m_Tree;
    std::map<std::string, Platform::TarvosServer::ScriptedReply> m_Overrides;
    int m_Refused = 0;
    Platform::TarvosServer::LoopbackServer m_Server;
};

// The tree served over FTP by pyftpdlib (a program of its own) from a folder of the test, with the
// tests' log-in. Null, with the reason, when pyftpdlib is not installed.
class FtpUpdateServer {
public:
    static std::unique_ptr<FtpUpdateServer> Start(const ServerTree& tree, std::string& failure);
    std::map<std::string, std::string> Configuration() const;
    // The files fetched (RETR) so far, in order, as the server's log names them (without the leading "/").
    std::vector<std::string> Fetched() const;
    const std::string& Folder() const { return m_Root; }

private:
    FtpUpdateServer() = default;
    OrvaneTest::ScopedTempDir m_Folder;
    std::string m_Root;
    std::unique_ptr<OrvaneTest::BackgroundTool> m_Tool;
};

// An address of this machine where nothing answers a connection: a port kept bound, never listening,
// so that every connection to it is refused.
class RefusingAddress {
public:
    RefusingAddress();
    ~RefusingAddress();
    RefusingAddress(const RefusingAddress&) = delete;
    RefusingAddress& operator=(const RefusingAddress&) = delete;
    // "http://127.0.0.1:<port>".
    std::string Server() const;
    // "server", "username" and "password" as the library folder's configuration gives them.
    std::map<std::string, std::string> Configuration() const;

private:
    int m_Socket = -1;
    int m_Port = 0;
};

// What curl itself fetches from the address with the tests' log-in (given through a netrc file, never
// on its command line); false when curl is missing or fails.
bool CurlFetch(const std::string& address, std::string& bytes);

} // namespace UpdateServerTest
