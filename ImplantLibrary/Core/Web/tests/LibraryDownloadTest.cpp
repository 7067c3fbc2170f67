// The download of a library's versions from the update server: the requests in their order, files
// before sub-folders, the bytes as curl fetches them, and the faults that must leave the installed
// library as it was (nothing downloaded counts until it is checked).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "ExternalTool.h"
#include "ImplantManagerTesting.h"
#include "UpdateServerTesting.h"
#include "Web/ServerDocuments.h"
#include "Web/Versionning.h"

namespace UpdateServerTest {
namespace {

namespace fs = std::filesystem;
using ImplantLibrary::TransferLimits;
using ImplantLibrary::Versionning;
using ImplantTest::LogRecords;
using Platform::TarvosServer::ScriptedReply;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The space is deliberate cover for paths: it has to be escaped in the addresses given to curl,
// while the names the servers record carry it as it is.
const std::string Name = "Alpha Dental";

// A manager whose stop request the test raises.
class CancellableManager : public ImplantLibrary::CImplantManager {
public:
    // Atomic because one test raises the flag from a second thread while the download polls it on
    // its own.
    bool IsCancelRequested() override { return cancel.load(); }
    std::atomic<bool> cancel{false};
};

// Versions 3 and 4 of the library: version 4 replaces a.impl, both add files of their own, each has a
// sub-folder, an archive and an empty file.
const std::string& Catalogue3() {
    // Built once, so the text a server publishes and the text a test expects back are the same
    // string.
    static const std::string text = Catalogue(Name, "3", {"A"});
    return text;
}

const std::string& Catalogue4() {
    static const std::string text = Catalogue(Name, "4", {"A", "C"});
    return text;
}

// Each call builds a fresh tree, which a test may then damage without touching the next one.
ServerTree Versions() {
    ServerTree tree;
    tree.Version(Name, 3, Catalogue3(),
                 {{"a.impl", "model A, version 3"},
                  {"models.zip", ZipOf({{"m.impl", "zipped model"}, {"n.impl", std::string(5000, 'n')}})},
                  {"sub/b.impl", "model B"},
                  {"empty.impl", ""}});
    // models.zip and sub/b.impl are not in this version, so after both downloads the installed
    // ones must be those of version 3.
    tree.Version(Name, 4, Catalogue4(),
                 {{"a.impl", "model A, version 4"}, {"c.impl", "model C"}, {"sub/deeper/d.impl", "model D"}});
    return tree;
}

// The requests of versions 3 and 4: each version's catalogue, its listing, its files, then its
// sub-folders (whose listing names them before the files). curl asks an FTP server for the size first
// and fetches no file of none.
std::vector<std::string> ExpectedRequests(bool ftp) {
    // The HTTP list has 14 requests, seven for each version; the FTP list has 13, without
    // empty.impl. In version 4, "sub" holds no file of its own, so its listing is followed
    // directly by that of "sub/deeper".
    const std::string v3 = Name + "/" + Name + "_V_3";
    const std::string v4 = Name + "/" + Name + "_V_4";
    std::vector<std::string> requests = {v3 + ".xml",        v3 + "/ImplList.xml",     v3 + "/a.impl",
            v3 + "/empty.impl", v3 + "/models.zip",       v3 + "/sub/ImplList.xml",
            v3 + "/sub/b.impl", v4 + ".xml",              v4 + "/ImplList.xml",
            v4 + "/a.impl",     v4 + "/c.impl",           v4 + "/sub/ImplList.xml",
            v4 + "/sub/deeper/ImplList.xml", v4 + "/sub/deeper/d.impl"};
    if (ftp) {
        requests.erase(std::find(requests.begin(), requests.end(), v3 + "/empty.impl"));
    }
    return requests;
}

// A library folder with version 2 of the library installed.
class DownloadTest : public ImplantManagerTest::ManagerTest {
protected:
    void SetUp() override {
        ManagerTest::SetUp();
        // The library lies one level down, below "root", so that something written beside it still
        // falls inside the test's folder, where Tree sees it.
        m_Library = m_Folder.File("root/Implant Library");
        fs::create_directories(m_Library + "/" + Name);
        OrvaneTest::WriteFile(m_Library + "/" + Name + "/a.impl", "installed A");
        // Version 3 publishes an empty file of this name; the text here shows whether the
        // installed file was kept or emptied.
        OrvaneTest::WriteFile(m_Library + "/" + Name + "/empty.impl", "installed, kept");
    }

    std::string Installed(const std::string& file) const { return m_Library + "/" + Name + "/" + file; }

    // Everything below the test's folder, as paths relative to it.
    std::vector<std::string> Tree() const {
        std::vector<std::string> paths;
        for (const auto& entry : fs::recursive_directory_iterator(m_Folder.Path())) {
            // Paths with this text in them are left out, since the exact comparison of the tree is
            // about the library alone.
            if (entry.path().string().find("registry-machine") == std::string::npos) {
                paths.push_back(fs::relative(entry.path(), m_Folder.Path()).string());
            }
        }
        // Directory iteration has no set order, and the comparison with ElementsAre depends on
        // one.
        std::sort(paths.begin(), paths.end());
        return paths;
    }

    // The installed library as it was before: nothing of the failed download stays.
    void ExpectInstalledLibraryUnchanged() const {
        EXPECT_EQ("installed A", OrvaneTest::ReadFile(Installed("a.impl")));
        // The list is exact, so a staging folder left behind, a new file of either version or a
        // file written beside the library fails it.
        EXPECT_THAT(Tree(), ElementsAre("root", "root/Implant Library", "root/Implant Library/" + Name,
                                        "root/Implant Library/" + Name + "/a.impl",
                                        "root/Implant Library/" + Name + "/empty.impl"));
    }

    CancellableManager m_Manager;
};

// One transport to run the versions test over: the flag chooses the server and the list of
// requests expected from it, the name becomes the test's suffix.
struct Transport {
    const char* name;
    bool ftp;
};

class VersionsDownload : public DownloadTest, public ::testing::WithParamInterface<Transport> {};

// Runs the whole path from version 2 to 4 over each transport: the returned catalogues, the order
// of requests, the installed bytes and the clearing of the staging folder.
TEST_P(VersionsDownload, FetchesEachNewerVersionInOrderWithTheBytesCurlFetches) {
    std::unique_ptr<HttpUpdateServer> http;
    std::unique_ptr<FtpUpdateServer> ftp;
    std::map<std::string, std::string> configuration;
    if (GetParam().ftp) {
        std::string failure;
        ftp = FtpUpdateServer::Start(Versions(), failure);
        // Where the FTP server cannot be started the test is skipped with the reason, not failed.
        if (ftp == nullptr) {
            GTEST_SKIP() << failure;
        }
        configuration = ftp->Configuration();
    } else {
        http = std::make_unique<HttpUpdateServer>(Versions());
        configuration = http->Configuration();
    }
    std::vector<std::string> texts;
    ASSERT_TRUE(Versionning(&m_Manager, configuration, m_Library).DownloadVersions(texts, Name, "2", "4"));
    EXPECT_THAT(texts, ElementsAre(Catalogue3(), Catalogue4()));
    // Compared in order and in full, so a repeated, missing or extra request fails as well as one
    // out of place.
    EXPECT_THAT(GetParam().ftp ? ftp->Fetched() : http->Requested(), ElementsAreArray(ExpectedRequests(GetParam().ftp)));

    // Later versions replace earlier files; an empty file writes nothing, so the installed one stays.
    const std::string v3 = configuration["server"] + "/Alpha%20Dental/Alpha%20Dental_V_3/";
    const std::string v4 = configuration["server"] + "/Alpha%20Dental/Alpha%20Dental_V_4/";
    // Each installed file is paired with the version it must come from: a.impl is in both versions
    // and is expected from version 4, models.zip only in version 3.
    const std::vector<std::pair<std::string, std::string>> files = {
        {"a.impl", v4 + "a.impl"},         {"models.zip", v3 + "models.zip"},
        {"sub/b.impl", v3 + "sub/b.impl"}, {"c.impl", v4 + "c.impl"},
        {"sub/deeper/d.impl", v4 + "sub/deeper/d.impl"}};
    if (!OrvaneTest::HaveTool("curl")) {
        std::cout << "curl is not installed: the downloaded bytes are not compared with its" << std::endl;
    }
    for (const auto& [file, address] : files) {
        SCOPED_TRACE(file);
        std::string fetched;
        if (OrvaneTest::HaveTool("curl")) {
            // curl fetches the published file on its own, which gives a reference that does not
            // pass through the transfer code under test.
            ASSERT_TRUE(CurlFetch(address, fetched));
            EXPECT_EQ(fetched, OrvaneTest::ReadFile(Installed(file)));
        }
    }
    // These two hold without curl as well, so the order of versions and the kept file are checked
    // on a machine that lacks it.
    EXPECT_EQ("model A, version 4", OrvaneTest::ReadFile(Installed("a.impl")));
    EXPECT_EQ("installed, kept", OrvaneTest::ReadFile(Installed("empty.impl")));
    if (OrvaneTest::HaveTool("unzip")) {
        EXPECT_TRUE(OrvaneTest::RunTool({"unzip", "-tq", Installed("models.zip")}).Succeeded());
    } else {
        std::cout << "unzip is not installed: the archive is not tested by it" << std::endl;
    }
    // No staging folder stays behind.
    for (const auto& entry : fs::directory_iterator(m_Library)) {
        EXPECT_EQ(Name, entry.path().filename().string());
    }
}

INSTANTIATE_TEST_SUITE_P(OverHttpAndFtp, VersionsDownload,
                         ::testing::Values(Transport{"Http", false}, Transport{"Ftp", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Takes one of the three log-in entries away at a time; each must be enough to make both
// operations fail on this side, before anything is sent.
TEST_F(DownloadTest, WithoutTheLogInNoRequestReachesTheServer) {
    HttpUpdateServer server(Versions());
    for (const char* missing : {"password", "username", "server"}) {
        SCOPED_TRACE(missing);
        std::map<std::string, std::string> configuration = server.Configuration();
        // The configuration is a fresh copy in each round, so exactly one entry is missing.
        configuration.erase(missing);
        LogRecords log;
        std::string text;
        std::vector<std::string> texts;
        Versionning versionning(&m_Manager, configuration, m_Library);
        EXPECT_FALSE(versionning.DownloadUpdateList(text));
        EXPECT_FALSE(versionning.DownloadVersions(texts, Name, "2", "4"));
        EXPECT_EQ("", log.Text());
    }
    EXPECT_THAT(server.Requested(), IsEmpty());
    ExpectInstalledLibraryUnchanged();
}

TEST_F(DownloadTest, AVersionNotAboveTheInstalledOneNeedsNoTransfer) {
    HttpUpdateServer server(Versions());
    // The pairs are an equal version, a lower one, and one that differs only after the leading
    // integer: "4.9" counts as 4, so the first version to fetch would be 5, above the target 4.
    for (const auto& [current, target] : {std::pair{"4", "4"}, {"4", "3"}, {"4.9", "4"}}) {
        std::vector<std::string> texts;
        EXPECT_TRUE(Versionning(&m_Manager, server.Configuration(), m_Library).DownloadVersions(texts, Name, current,
                                                                                                target));
        EXPECT_THAT(texts, IsEmpty());
    }
    // One server serves all three pairs, so a request made for any of them shows here.
    EXPECT_THAT(server.Requested(), IsEmpty());
}

// Each fault fails the download and leaves the installed library as it was: nothing of either version
// reaches it, nothing is written outside the library folder.
TEST_F(DownloadTest, AFaultyDownloadLeavesTheInstalledLibraryAsItWas) {
    const std::string v3 = Name + "/" + Name + "_V_3";
    const std::string v4 = Name + "/" + Name + "_V_4";
    // One case of the table: its name for the trace, the damage it does, and a text the log must
    // contain.
    struct Fault {
        const char* name;
        std::function<void(ServerTree&, HttpUpdateServer*)> make;
        const char* logged;
    };
    // A change of the published tree (made before the server starts), or of the server's replies.
    const auto OnTree = [](std::function<void(ServerTree&)> change) {
        return [change](ServerTree& tree, HttpUpdateServer* server) {
            if (server == nullptr) {
                change(tree);
            }
        };
    };
    const auto OnServer = [](std::function<void(ServerTree&, HttpUpdateServer&)> change) {
        return [change](ServerTree& tree, HttpUpdateServer* server) {
            if (server != nullptr) {
                change(tree, *server);
            }
        };
    };
    const std::vector<Fault> faults = {
        {"an odd-length listing", OnTree([&](ServerTree& tree) { tree.File(v4 + "/ImplList.xml", "odd"); }),
         "ImplantWebFTP:: cannot understand the flux"},
        {"a listing that is no XML",
         OnTree([&](ServerTree& tree) { tree.Document(v4 + "/ImplList.xml", "<vantel><file"); }), ""},
        {"a missing file (404)", OnTree([&](ServerTree& tree) { tree.entries.erase(v4 + "/c.impl"); }), ""},
        {"a missing catalogue (404)", OnTree([&](ServerTree& tree) { tree.entries.erase(v4 + ".xml"); }), ""},
        {"a server error on a listing", OnServer([&](ServerTree&, HttpUpdateServer& server) {
             server.Override(v3 + "/sub/ImplList.xml", ScriptedReply::HttpError(500));
         }),
         ""},
        {"a redirect in place of a catalogue", OnServer([&](ServerTree& tree, HttpUpdateServer& server) {
             // The body is the valid catalogue, so only the status 302 can be what makes the
             // download fail.
             server.Override(v4 + ".xml", ScriptedReply::Verbatim(302, "text/plain", tree.entries[v4 + ".xml"]));
         }),
         ""},
        {"a cut-off file", OnServer([&](ServerTree& tree, HttpUpdateServer& server) {
             server.Override(v3 + "/models.zip", ScriptedReply::CutOff(ScriptedReply::Verbatim(200, "application/zip",
                                                                                             tree.entries[v3 + "/models.zip"]),
                                                                      40));
         }),
         ""},
        {"a damaged archive", OnTree([&](ServerTree& tree) {
             // One flipped bit turns the "z" into "Z" inside the entry's data. The archive's
             // structure stays whole, so only the entry's checksum can tell. The search works
             // because the text stands in the archive as it is, not compressed.
             std::string& archive = tree.entries[v3 + "/models.zip"];
             archive[archive.find("zipped model")] ^= 0x20;
         }),
         "VERSIONNING::damaged archive"},
        {"a catalogue that is no XML", OnTree([&](ServerTree& tree) { tree.Document(v4 + ".xml", "<vantel>"); }),
         "VERSIONNING::unreadable catalogue of version 4"},
        {"a file of the version that is no XML", OnTree([&](ServerTree& tree) {
             // Publishes version 4 anew with a single file whose listing is sound; the fault shows
             // only when the staged files are parsed, after all transfers have succeeded.
             tree.Version(Name, 4, Catalogue4(), {{"list.xml", "<vantel"}});
         }),
         "VERSIONNING::unreadable document"},
        {"a listed name climbing out of the folder", OnTree([&](ServerTree& tree) {
             // The file is really published under the climbing path, so the download has to fail
             // by refusing the name and not because the server lacks the file.
             tree.File(v4 + "/../x", "outside");
             tree.Document(v4 + "/ImplList.xml",
                           "<vantel><file name=\"../x\"/><file name=\"c.impl\"/><folder name=\"..\"/></vantel>");
         }),
         "VERSIONNING::refused the listed name ../x"},
        {"an absolute listed name", OnTree([&](ServerTree& tree) {
             tree.Document(v4 + "/ImplList.xml", "<vantel><file name=\"/etc/x\"/><folder name=\"/tmp\"/></vantel>");
         }),
         "VERSIONNING::refused the listed name /etc/x"},
        {"a listed name with a separator", OnTree([&](ServerTree& tree) {
             tree.Document(v4 + "/ImplList.xml", "<vantel><file name=\"sub\\..\\..\\x\"/></vantel>");
         }),
         "VERSIONNING::refused the listed name"},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        ServerTree tree = Versions();
        std::unique_ptr<HttpUpdateServer> server;
        // Each fault is made twice. Without a server, an OnTree fault changes the tree before the
        // server is built from it; with the server, an OnServer fault overrides replies. The
        // helper that is not meant does nothing in the other call.
        fault.make(tree, nullptr);
        server = std::make_unique<HttpUpdateServer>(tree);
        fault.make(tree, server.get());
        LogRecords log;
        std::vector<std::string> texts;
        // Each fault starts from the same installed version 2, which holds only because the one
        // before it left the library unchanged.
        EXPECT_FALSE(Versionning(&m_Manager, server->Configuration(), m_Library).DownloadVersions(texts, Name, "2",
                                                                                                 "4"));
        EXPECT_THAT(log.Text(), HasSubstr(fault.logged));
        ExpectInstalledLibraryUnchanged();
        EXPECT_FALSE(fs::exists("/etc/x"));
        // A refused name must not reach the server either: no request may contain a climbing part.
        for (const std::string& requested : server->Requested()) {
            EXPECT_EQ(std::string::npos, requested.find("..")) << requested;
        }
    }
}

// A stop request during a slow file ends that transfer at once; a server that stops sending times out.
TEST_F(DownloadTest, AStopOrAStalledServerEndsTheTransfer) {
    // This is the fifth request of version 3, after the catalogue, the listing, a.impl and
    // empty.impl; the fives and the index 4 below all rest on that order.
    const std::string slow = Name + "/" + Name + "_V_3/models.zip";
    for (const bool stalled : {false, true}) {
        SCOPED_TRACE(stalled ? "stalled" : "stopped");
        ServerTree tree = Versions();
        HttpUpdateServer server(tree);
        // About a minute to send in whole.
        if (stalled) {
            server.StallAt(5);
        } else {
            server.Override(slow, ScriptedReply::Paced(ScriptedReply::Verbatim(200, "application/zip", tree.entries[slow]),
                                                       64, std::chrono::milliseconds(500)));
        }
        // The stopped round runs first and leaves the flag raised; without this reset the stalled
        // round would end by the stop and never try the time limit.
        m_Manager.cancel = false;
        std::thread stopper;
        if (!stalled) {
            // Waits for the fifth request and a little longer, so the stop falls in the middle of
            // the slow file and not between two files.
            stopper = std::thread([&] {
                server.Loopback().WaitForRequests(5);
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                m_Manager.cancel = true;
            });
        }
        TransferLimits limits;
        limits.connectSeconds = 2;
        // Two seconds below one byte a second end a stalled transfer. The paced reply sends far
        // more than that, so the limit leaves it alone and only the stop can end it.
        limits.lowSpeedBytesPerSecond = 1;
        limits.lowSpeedSeconds = 2;
        const auto start = std::chrono::steady_clock::now();
        std::vector<std::string> texts;
        EXPECT_FALSE(Versionning(&m_Manager, server.Configuration(), m_Library, limits)
                         .DownloadVersions(texts, Name, "2", "4"));
        // Well below the time the paced file needs in whole, so waiting for its end would fail
        // here.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
        // Joined before the assertions: ASSERT_LE may leave the test early, and destroying a
        // thread that is still joinable ends the program. The thread also refers to the server of
        // this round.
        if (stopper.joinable()) {
            stopper.join();
        }
        const std::vector<std::string> requested = server.Requested();
        // An assertion and not an expectation, because the next check reads the fifth element.
        ASSERT_LE(5u, requested.size());
        EXPECT_EQ(slow, requested[4]);
        if (!stalled) {
            EXPECT_EQ(5u, requested.size()) << "nothing is asked for after the stop";
        }
        ExpectInstalledLibraryUnchanged();
    }
}

// The folder walk on its own, as the Part gives it: files before sub-folders, a listing without entries
// makes the folder, one failed entry fails the folder but the walk goes on.
TEST_F(DownloadTest, AFolderWalkGoesOnPastAFailedEntry) {
    ServerTree tree;
    tree.Folder("pack", {{"one.impl", "1"}, {"two.impl", "2"}, {"inner/three.impl", "3"}});
    tree.Folder("bare", {});
    // Removed after the listing was made, so the listing still names one.impl and its request is
    // the one that fails.
    tree.entries.erase("pack/one.impl");
    HttpUpdateServer server(tree);
    Versionning versionning(&m_Manager, server.Configuration(), m_Library);
    // The folder is made from the listing alone, before any entry is looked at.
    EXPECT_TRUE(versionning.DownloadFolder("bare", "bare"));
    EXPECT_TRUE(fs::is_directory(m_Library + "/bare"));
    EXPECT_FALSE(versionning.DownloadFolder("pack", "pack"));
    // Called directly, DownloadFolder writes straight into the library folder without staging, so
    // what did come stays although the call failed.
    EXPECT_EQ("2", OrvaneTest::ReadFile(m_Library + "/pack/two.impl"));
    EXPECT_EQ("3", OrvaneTest::ReadFile(m_Library + "/pack/inner/three.impl"));
    // The remote folder exists; the local path alone is refused, before any request.
    EXPECT_FALSE(versionning.DownloadFolder("pack", "../outside"));
    EXPECT_FALSE(fs::exists(m_Folder.File("root/outside")));
}

TEST_F(DownloadTest, OnlyTheUpdateServersProtocolsAreSpoken) {
    OrvaneTest::WriteFile(m_Folder.File("update.xml"), "<vantel/>");
    std::string text;
    // The log-in is complete in both rounds, so a missing entry is not what makes them fail, as it
    // is in the log-in test above.
    for (const std::string& server : std::vector<std::string>{"file://" + m_Folder.Path(), "dict://127.0.0.1:1"}) {
        EXPECT_FALSE(Versionning(&m_Manager, {{"server", server}, {"username", User}, {"password", Password}},
                                 m_Library)
                         .DownloadUpdateList(text));
    }
}

} // namespace
} // namespace UpdateServerTest
