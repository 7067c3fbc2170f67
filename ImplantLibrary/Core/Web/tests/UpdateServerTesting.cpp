/*
 * Publishes a small tree of update files to the tests over HTTP or FTP, with helpers that build
 * its content and fetch it by other means. The tree is filled first: the HTTP server keeps a copy
 * in memory and looks paths up in it, while the FTP server has it written to a folder before its
 * program starts, so later changes to the caller's tree reach neither. Both servers and the
 * refusing address give a configuration with the same three keys, so a test can swap one for
 * another. The HTTP overrides and the count of refusals share one lock with the code that chooses
 * replies.
 */
#include "UpdateServerTesting.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Catalogue/ImplantCatalogSerializer.h"
#include "ExternalTool.h"
#include "ImplantDatabaseTesting.h"
#include "Web/TextScrambler.h"
#include "XmlCodec/VantelTiXmlDocument.h"
#include "Zip/ZipArchiveWriter.h"

namespace UpdateServerTest {

using Platform::TarvosServer::RecordedRequest;
using Platform::TarvosServer::ScriptedReply;

// Basic authentication splits the log-in at its first colon, so the user name must not hold one;
// the password may. Its quotes also have to survive the netrc file that CurlFetch writes.
const char* const User = "maker user";
const char* const Password = "p@ss:word \"quoted\"";

namespace {

// Takes three bytes at a time as one 24-bit group and writes it as four 6-bit digits. A short last
// group is filled up with zero bits.
std::string Base64(const std::string& bytes) {
    static const char* const Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
        uint32_t group = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            // Without the cast to unsigned char, a byte above 127 could be sign-extended and
            // overwrite the bytes already in the group.
            group = group << 8 | (i < count ? static_cast<unsigned char>(bytes[at + i]) : 0u);
        }
        for (std::size_t i = 0; i < 4; ++i) {
            // A group of n bytes gives n + 1 digits, the rest being "=". "Ma" is the group
            // 0x4D6100, whose digits 19, 22 and 4 give "TWE=".
            text += i <= count ? Digits[(group >> (18 - 6 * i)) & 63] : '=';
        }
    }
    return text;
}

// Turns "%20" into a blank; a percent sign with fewer than two characters after it is copied as it
// stands. At least one hex digit must follow an escape's percent sign, as stoi throws when it
// finds none.
std::string Unescaped(const std::string& text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '%' && at + 2 < text.size()) {
            plain += static_cast<char>(std::stoi(text.substr(at + 1, 2), nullptr, 16));
            // The loop's own step passes the third character of the escape.
            at += 2;
        } else {
            plain += text[at];
        }
    }
    return plain;
}

// Brings a request's target into the form of the tree's keys: "/A/A_V_2.xml" becomes
// "A/A_V_2.xml". One leading slash at most is removed.
std::string PathOf(const RecordedRequest& request) {
    const std::string path = Unescaped(request.target);
    return !path.empty() && path.front() == '/' ? path.substr(1) : path;
}

} // namespace

// Scrambling happens here, once, so the entries hold the very bytes that are sent and the servers
// need not know which of them are documents.
void ServerTree::Document(const std::string& path, const std::string& plain) {
    ImplantLibrary::TextScrambler scrambler;
    entries[path] = scrambler.Scramble(plain);
}

void ServerTree::File(const std::string& path, const std::string& bytes) {
    entries[path] = bytes;
}

// Splits each name at its first slash only and leaves the rest to the recursion: "a/b/c" becomes
// "b/c" in the sub-folder a, whose own call then makes the folder b.
void ServerTree::Folder(const std::string& folder, const std::map<std::string, std::string>& files) {
    std::map<std::string, std::map<std::string, std::string>> inner;
    std::string listing = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vantel>\n";
    std::string fileElements;
    for (const auto& [name, bytes] : files) {
        const std::string::size_type slash = name.find('/');
        if (slash == std::string::npos) {
            File(folder + "/" + name, bytes);
            fileElements += "  <file name=\"" + name + "\"/>\n";
        } else {
            inner[name.substr(0, slash)][name.substr(slash + 1)] = bytes;
        }
    }
    for (const auto& [name, content] : inner) {
        listing += "  <folder name=\"" + name + "\"/>\n";
        Folder(folder + "/" + name, content);
    }
    // Written last, so the generated listing replaces a given file of the same name. An empty
    // folder still gets a listing, with no elements in it.
    Document(folder + "/ImplList.xml", listing + fileElements + "</vantel>\n");
}

// For the name A and version 2 this makes "A/A_V_2.xml" and the folder "A/A_V_2". The list
// "update.xml" is not touched; a test that needs the version announced there adds it itself.
void ServerTree::Version(const std::string& name, int version, const std::string& catalogue,
                         const std::map<std::string, std::string>& files) {
    const std::string base = name + "/" + name + "_V_" + std::to_string(version);
    Document(base + ".xml", catalogue);
    Folder(base, files);
}

void ServerTree::WriteTo(const std::string& folder) const {
    for (const auto& [path, bytes] : entries) {
        // The paths must be relative: joining an absolute one would drop the folder and write
        // outside it.
        const std::filesystem::path file = std::filesystem::path(folder) / path;
        std::filesystem::create_directories(file.parent_path());
        OrvaneTest::WriteFile(file.string(), bytes);
    }
}

std::string ZipOf(const std::map<std::string, std::string>& entries) {
    Orvane::DataModule::DataAdapterModule::ZipModule::ZipArchiveWriter writer;
    for (const auto& [name, bytes] : entries) {
        writer.Add(name, bytes.data(), bytes.size());
    }
    std::string archive;
    writer.Finish(archive);
    return archive;
}

std::string Catalogue(const std::string& manufacturer, const std::string& version,
                      const std::vector<std::string>& models) {
    ImplantLibrary::ImplantCatalogList items;
    for (const std::string& model : models) {
        ImplantLibrary::ImplantCatalogItem item;
        item.m_Description = ImplantTest::SystemModel(manufacturer, "Line", model, version);
        item.m_Description.m_ModelCode = manufacturer + "/" + model;
        item.m_Description.m_CatalogueVersion = version;
        items.push_back(item);
    }
    Orvane::DataModule::DataAdapterModule::VantelTiXmlDocument document;
    // The root element comes from the serializer, so its attribute can be set only after this
    // call.
    ImplantLibrary::ImplantCatalogSerializer::Serialize(document, items);
    // A maker's catalogue: every model a system model.
    document.RootElement()->SetAttribute("issystem", "1");
    return document.PrintedText();
}

// The callback keeps a pointer to this object, which its mutex makes impossible to copy or move.
// The loopback server is the last member and so is destroyed first, while the tree and lock that
// its callback uses still exist.
HttpUpdateServer::HttpUpdateServer(ServerTree tree) : m_Tree(std::move(tree)) {
    m_Server.SetDefaultReply(ScriptedReply::Chosen([this](const RecordedRequest& request) { return Reply(request); }));
}

// The log-in is checked before anything else, so an override is never given to a request without
// it. Then an override wins over the tree, and a path in neither gives 404, which does not count
// as refused.
ScriptedReply HttpUpdateServer::Reply(const RecordedRequest& request) {
    const std::lock_guard<std::mutex> guard(m_Lock);
    if (request.Header("Authorization") != "Basic " + Base64(std::string(User) + ":" + Password)) {
        ++m_Refused;
        return ScriptedReply::HttpError(401);
    }
    const std::string path = PathOf(request);
    const auto fault = m_Overrides.find(path);
    if (fault != m_Overrides.end()) {
        return fault->second;
    }
    const auto entry = m_Tree.entries.find(path);
    return entry != m_Tree.entries.end() ? ScriptedReply::Verbatim(200, "application/octet-stream", entry->second)
                                         : ScriptedReply::HttpError(404);
}

void HttpUpdateServer::Override(const std::string& path, ScriptedReply reply) {
    const std::lock_guard<std::mutex> guard(m_Lock);
    // A second override of the path replaces the first; a plain insert would keep the old one.
    m_Overrides.insert_or_assign(path, std::move(reply));
}

// With 3, two ordinary replies are queued and then the silence; a fourth connection gets the
// default reply again. The queued replies go through Reply, so they check the log-in as usual.
void HttpUpdateServer::StallAt(std::size_t request) {
    // Scripted replies go before the default one, one a connection.
    for (std::size_t before = 1; before < request; ++before) {
        m_Server.Script(ScriptedReply::Chosen([this](const RecordedRequest& request) { return Reply(request); }));
    }
    m_Server.Script(ScriptedReply::Silence());
}

std::map<std::string, std::string> HttpUpdateServer::Configuration() const {
    return {{"server", "http://127.0.0.1:" + std::to_string(m_Server.Port())}, {"username", User},
            {"password", Password}};
}

std::vector<std::string> HttpUpdateServer::Requested() const {
    std::vector<std::string> paths;
    for (const RecordedRequest& request : m_Server.Requests()) {
        paths.push_back(PathOf(request));
    }
    return paths;
}

int HttpUpdateServer::Refused() const {
    const std::lock_guard<std::mutex> guard(m_Lock);
    return m_Refused;
}

std::unique_ptr<FtpUpdateServer> FtpUpdateServer::Start(const ServerTree& tree, std::string& failure) {
    // Only the system package's folder is looked at; a pyftpdlib installed elsewhere counts as
    // missing.
    if (!std::filesystem::exists("/usr/lib/python3/dist-packages/pyftpdlib")) {
        failure = "pyftpdlib (python3-pyftpdlib) is not installed";
        return nullptr;
    }
    // The constructor is private, so make_unique could not call it.
    std::unique_ptr<FtpUpdateServer> server(new FtpUpdateServer);
    server->m_Root = server->m_Folder.File("served");
    std::filesystem::create_directories(server->m_Root);
    tree.WriteTo(server->m_Root);
    // The log lies beside the served folder, not in it, so it is not published. On failure the
    // unfinished server goes, and its temporary folder with it.
    server->m_Tool = OrvaneTest::BackgroundTool::Start({"/usr/bin/python3", "-m", "pyftpdlib", "-i", "127.0.0.1", "-p",
                                                        "{port}", "-d", server->m_Root, "-u", User, "-P", Password},
                                                       server->m_Folder.File("ftp.log"), failure);
    if (server->m_Tool == nullptr) {
        return nullptr;
    }
    return server;
}

std::map<std::string, std::string> FtpUpdateServer::Configuration() const {
    return {{"server", "ftp://127.0.0.1:" + std::to_string(m_Tool->Port())}, {"username", User},
            {"password", Password}};
}

std::vector<std::string> FtpUpdateServer::Fetched() const {
    // pyftpdlib logs each completed transfer: "... RETR /path completed=1 bytes=... seconds=...".
    std::vector<std::string> paths;
    std::istringstream lines(m_Tool->Output());
    for (std::string line; std::getline(lines, line);) {
        // The line is cut between "RETR " and the last " completed=", so a path that holds that
        // text itself stays whole.
        const std::string::size_type at = line.find("RETR /");
        const std::string::size_type end = line.rfind(" completed=");
        if (at != std::string::npos && end != std::string::npos && end > at) {
            // The server names the file by its path on this machine.
            std::string path = line.substr(at + 5, end - at - 5);
            // The slash is part of the comparison, so a neighbour such as "served2" is not taken
            // for the root. With the root "/tmp/x/served", "/tmp/x/served/A/A_V_2.xml" becomes
            // "A/A_V_2.xml".
            if (path.compare(0, m_Root.size() + 1, m_Root + "/") == 0) {
                path.erase(0, m_Root.size() + 1);
            }
            paths.push_back(path);
        }
    }
    return paths;
}

// Binding to port 0 lets the system pick a free port, which getsockname then tells. The socket
// stays open for the object's life, which keeps the port taken; if a step fails, the port stays 0.
RefusingAddress::RefusingAddress() {
    m_Socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (m_Socket >= 0 && ::bind(m_Socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        m_Port = ntohs(address.sin_port);
    }
}

RefusingAddress::~RefusingAddress() {
    if (m_Socket >= 0) {
        ::close(m_Socket);
    }
}

std::string RefusingAddress::Server() const {
    return "http://127.0.0.1:" + std::to_string(m_Port);
}

std::map<std::string, std::string> RefusingAddress::Configuration() const {
    return {{"server", Server()}, {"username", User}, {"password", Password}};
}

bool CurlFetch(const std::string& address, std::string& bytes) {
    if (!OrvaneTest::HaveTool("curl")) {
        return false;
    }
    const OrvaneTest::ScopedTempDir folder;
    // Quoted as the netrc format reads quoted tokens, so that the blank and the quotes stay.
    std::string password;
    for (const char c : std::string(Password)) {
        // A quote or backslash gets a backslash before it: a"b is written as a\"b.
        password += c == '"' || c == '\\' ? std::string("\\") + c : std::string(1, c);
    }
    OrvaneTest::WriteFile(folder.File("netrc"), "machine 127.0.0.1 login \"" + std::string(User) + "\" password \"" +
                                                    password + "\"\n");
    const OrvaneTest::ToolResult result =
        OrvaneTest::RunTool({"curl", "--silent", "--fail", "--netrc-file", folder.File("netrc"), "--output",
                             folder.File("fetched"), address});
    if (!result.Succeeded()) {
        return false;
    }
    bytes = OrvaneTest::ReadFile(folder.File("fetched"));
    return true;
}

} // namespace UpdateServerTest
