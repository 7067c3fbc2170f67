// The manufacturer libraries' installation, update and removal, the pending work the library folder
// keeps for the next start, and the check for updates, against an update server of the test's own.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>

#include "ImplantManagerTesting.h"
#include "UpdateServerTesting.h"
#include "Web/TextScrambler.h"

namespace ImplantManagerTest {
namespace {

namespace fs = std::filesystem;
using ImplantLibrary::CImplantManager;
using ImplantLibrary::ImplantSearchCriteria;
using Platform::TarvosServer::ScriptedReply;
using UpdateServerTest::Catalogue;
using UpdateServerTest::HttpUpdateServer;
using UpdateServerTest::ServerTree;
using UpdateServerTest::ZipOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::Pair;

// A manager whose stop request the test raises, or raises itself at the first request to its server,
// or once a catalogue waits for another program (after the test's step, run then).
class TestManager : public CImplantManager {
public:
    using CImplantManager::SetTransferLimits;
    bool IsCancelRequested() override {
        if (whileWaiting && GetMessage() == Waiting) {
            whileWaiting();
            whileWaiting = nullptr;
            cancel = true;
        }
        return cancel.load() || CImplantManager::IsCancelRequested();
    }
    std::atomic<bool> cancel{false};
    std::function<void()> whileWaiting;
};

// The messages in the order shown, each once (the first: the manager's message when the observer came).
std::vector<std::string> Messages(const std::vector<Notification>& notifications) {
    std::vector<std::string> messages;
    for (const Notification& notification : notifications) {
        if (notification.kind == "progress" && (messages.empty() || messages.back() != notification.message)) {
            messages.push_back(notification.message);
        }
    }
    return messages;
}

class MaintenanceTest : public ManagerTest {
protected:
    void SetUp() override {
        ManagerTest::SetUp();
        if (!HaveSqlcipher()) {
            GTEST_SKIP() << "sqlcipher is not installed: the implant database cannot be judged";
        }
        PrepareLibraryFolder();
    }

    // The manager on the library folder, the update server's address and log-in in its ".config".
    std::unique_ptr<TestManager> Manager(const HttpUpdateServer* server = nullptr) {
        if (server != nullptr) {
            std::string config = "[CONFIG]\n";
            for (const auto& [key, value] : server->Configuration()) {
                config += key + "=" + value + "\n";
            }
            OrvaneTest::WriteFile(m_Library + "/.config", config);
        }
        return std::make_unique<TestManager>();
    }

    std::map<std::string, std::string> InstalledVersions(CImplantManager& manager) {
        std::map<std::string, std::string> versions;
        manager.GetManufacturerVersions(versions);
        return versions;
    }

    int64_t Models(CImplantManager& manager, const std::string& manufacturer) {
        ImplantSearchCriteria criteria(true);
        criteria.m_ManufacturerName = manufacturer;
        criteria.ignoreManufacturer = false;
        criteria.exactManufacturer = true;
        return manager.CountImplants(criteria);
    }
};

TEST_F(MaintenanceTest, AnInstallationGoesOnPastALibraryWhoseFolderCannotBeMade) {
    const std::string source = m_Folder.File("medium") + "/";
    ImplantLibrary::TextScrambler scrambler;
    for (const std::string name : {"Alpha", "Beta"}) {
        OrvaneTest::WriteFile(source + name + ".xml", scrambler.Scramble(Catalogue(name, "5", {"M1", "M2"})));
        fs::create_directories(source + name + "/.hidden");
        OrvaneTest::WriteFile(source + name + "/m1.impl", "model one");
        OrvaneTest::WriteFile(source + name + "/.hidden/h.impl", "hidden model");
    }
    // A file where the first library's folder would go.
    OrvaneTest::WriteFile(m_Library + "/Alpha", "in the way");
    auto manager = Manager();
    PostingObserver observer;
    manager->Register(&observer);
    EXPECT_TRUE(manager->InstallLibraries({{"Alpha", {"5", "10"}}, {"Beta", {"5", "10"}}}, source));
    manager->Unregister(&observer);
    EXPECT_THAT(Messages(observer.Handle()),
                ElementsAre("Updating data done", "Installation in progress", "Installation in progress : \"Alpha\"",
                            "Cannot create directory. Manufacturer library \"Alpha\" was not added",
                            "Installation in progress : \"Beta\"", "Installation in progress : \"Beta\" done",
                            "The installation is finished"));
    EXPECT_EQ("in the way", OrvaneTest::ReadFile(m_Library + "/Alpha"));
    EXPECT_EQ(0, Models(*manager, "Alpha"));
    EXPECT_EQ(2, Models(*manager, "Beta"));
    EXPECT_EQ("model one", OrvaneTest::ReadFile(m_Library + "/Beta/m1.impl"));
    EXPECT_EQ("hidden model", OrvaneTest::ReadFile(m_Library + "/Beta/.hidden/h.impl"));
    EXPECT_THAT(InstalledVersions(*manager), ElementsAre(Pair("Beta", "5")));
}

TEST_F(MaintenanceTest, ARefusedRemovalIsNamedAndOnlyTheLibrarysOwnFolderGoes) {
    auto manager = Manager();
    ASSERT_TRUE(manager->ImportCatalog(Catalogue("Alpha", "3", {"M1"})));
    fs::create_directories(m_Library + "/Alpha/inner");
    OrvaneTest::WriteFile(m_Library + "/Alpha/inner/m.impl", "model");
    OrvaneTest::WriteFile(m_Library + "/Alpha/.settings", "hidden file");
    // A catalogue whose template climbs out of the library folder: its folder is not touched.
    std::string climbing = Catalogue("Gamma", "1", {"G"});
    climbing.replace(climbing.find("Gamma/G"), 7, "../Gamma/G");
    ASSERT_TRUE(manager->ImportCatalog(climbing));
    fs::create_directories(m_Folder.File("root/Gamma"));
    ImplantTest::LogRecords log;
    PostingObserver observer;
    manager->Register(&observer);
    EXPECT_FALSE(manager->RemoveLibraries({"Alpha", "B", "Gamma"}));
    manager->Unregister(&observer);
    const std::vector<std::string> messages = Messages(observer.Handle());
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ("Cannot delete : B.", messages.back());
    EXPECT_FALSE(fs::exists(m_Library + "/Alpha"));
    EXPECT_TRUE(fs::is_directory(m_Folder.File("root/Gamma")));
    EXPECT_THAT(log.Text(), HasSubstr("Wrong path for directory to remove template file name:../Gamma/G"));
    EXPECT_THAT(log.Text(), HasSubstr("cannot remove catalog from data base"));
    EXPECT_THAT(InstalledVersions(*manager), IsEmpty());
    EXPECT_TRUE(fs::exists(m_Library + "/implantLibrary.db"));

    EXPECT_TRUE(manager->RemoveLibraries({}));
}

TEST_F(MaintenanceTest, PendingRemovalsAreReadWithoutCarriageReturnsAndTheFileGoesFirst) {
    auto manager = Manager();
    ASSERT_TRUE(manager->ImportCatalog(Catalogue("Alpha", "3", {"M1"})));
    ASSERT_TRUE(manager->ImportCatalog(Catalogue("Beta", "3", {"M1"})));
    EXPECT_FALSE(manager->RunPendingRemovals()) << "no file";
    OrvaneTest::WriteFile(m_Library + "/deleteLibrary.tmp", "Alpha\r\nBeta\n");
    EXPECT_TRUE(manager->RunPendingRemovals());
    EXPECT_FALSE(fs::exists(m_Library + "/deleteLibrary.tmp"));
    EXPECT_THAT(InstalledVersions(*manager), IsEmpty());
}

// Versions 2 of Alpha and 3 of Beta on the server; Alpha 1 and Beta 2 installed.
ServerTree TwoLibraries() {
    ServerTree tree;
    tree.Version("Alpha", 2, Catalogue("Alpha", "2", {"A1", "A2"}), {{"a2.impl", "Alpha 2"}});
    tree.Version("Beta", 3, Catalogue("Beta", "3", {"B1", "B2", "B3"}), {{"b3.zip", ZipOf({{"b3.impl", "Beta 3"}})}});
    return tree;
}

TEST_F(MaintenanceTest, PendingUpdatesAreResumedOnceAtStart) {
    HttpUpdateServer server(TwoLibraries());
    auto manager = Manager(&server);
    ASSERT_TRUE(manager->ImportCatalog(Catalogue("Alpha", "1", {"A1"})));
    ASSERT_TRUE(manager->ImportCatalog(Catalogue("Beta", "2", {"B1"})));
    OrvaneTest::WriteFile(m_Library + "/updateLibrary.tmp", "2.1;Alpha\n\nno separator\n3.0;Beta\r\n");
    EXPECT_TRUE(manager->RunStartupTasks());
    EXPECT_FALSE(fs::exists(m_Library + "/updateLibrary.tmp"));
    EXPECT_THAT(InstalledVersions(*manager), ElementsAre(Pair("Alpha", "2"), Pair("Beta", "3")));
    EXPECT_EQ(2, Models(*manager, "Alpha"));
    EXPECT_EQ(3, Models(*manager, "Beta"));
    EXPECT_EQ("Alpha 2", OrvaneTest::ReadFile(m_Library + "/Alpha/a2.impl"));
    EXPECT_TRUE(fs::exists(m_Library + "/Beta/b3.zip"));
    EXPECT_THAT(server.Requested(), Contains("update.xml")) << "the check for updates follows";
    EXPECT_FALSE(manager->IsUpdateAvailable());
}

TEST_F(MaintenanceTest, ADamagedDownloadKeepsTheInstalledVersion) {
    ServerTree tree = TwoLibraries();
    std::string& archive = tree.entries["Beta/Beta_V_3/b3.zip"];
    archive[archive.find("Beta 3")] ^= 1;
    // Alpha's catalogue cut short on the way: it no longer reads.
    std::string& catalogue = tree.entries["Alpha/Alpha_V_2.xml"];
    catalogue.resize(catalogue.size() - 40);
    HttpUpdateServer server(tree);
    auto manager = Manager(&server);
    ASSERT_TRUE(manager->ImportCatalog(Catalogue("Alpha", "1", {"A1"})));
    ASSERT_TRUE(manager->ImportCatalog(Catalogue("Beta", "2", {"B1"})));
    const std::string database = OrvaneTest::ReadFile(m_Library + "/implantLibrary.db");
    PostingObserver observer;
    manager->Register(&observer);
    EXPECT_FALSE(manager->UpdateLibraries({{"Alpha", {"2", ""}}, {"Beta", {"3", ""}}}));
    manager->Unregister(&observer);
    EXPECT_THAT(InstalledVersions(*manager), ElementsAre(Pair("Alpha", "1"), Pair("Beta", "2")));
    EXPECT_EQ(1, Models(*manager, "Alpha"));
    EXPECT_EQ(1, Models(*manager, "Beta"));
    EXPECT_FALSE(fs::exists(m_Library + "/Alpha"));
    EXPECT_FALSE(fs::exists(m_Library + "/Beta"));
    EXPECT_TRUE(OrvaneTest::ReadFile(m_Library + "/implantLibrary.db") == database) << "the stored library was written";
    // The user is told which libraries were not updated, and why, not that the update is done.
    const std::vector<std::string> messages = Messages(observer.Handle());
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ("Cannot update : Alpha, Beta.\nAlpha version 2: Alpha/Alpha_V_2.xml: The answer of the implant library "
              "update server " + server.Configuration().at("server") + " cannot be read\n"
              "Beta version 3: the downloaded files could not be checked or put in place",
              messages.back());
}

TEST_F(MaintenanceTest, AVersionNotAboveTheInstalledOneIsSkipped) {
    HttpUpdateServer server(TwoLibraries());
    auto manager = Manager(&server);
    ASSERT_TRUE(manager->ImportCatalog(Catalogue("Beta", "4", {"B1"})));
    PostingObserver observer;
    manager->Register(&observer);
    EXPECT_TRUE(manager->UpdateLibraries({{"Beta", {"4.9", ""}}, {"Alpha", {"-1", ""}}}));
    manager->Unregister(&observer);
    EXPECT_THAT(server.Requested(), IsEmpty());
    // Nothing to bring moves the progress by its share only, never by a step divided by no versions.
    std::vector<int> percents;
    for (const Notification& told : observer.Handle()) {
        if (told.kind == "progress" && told.message != "Updating libraries done") {
            percents.push_back(told.percent);
        }
    }
    EXPECT_THAT(percents, ElementsAre(100, 10, 10, 10, 25, 25, 40));
}

TEST_F(MaintenanceTest, ACancelStopsTheUpdatesAfterTheCurrentLibrary) {
    HttpUpdateServer server(TwoLibraries());
    auto manager = Manager(&server);
    ASSERT_TRUE(manager->ImportCatalog(Catalogue("Alpha", "1", {"A1"})));
    ASSERT_TRUE(manager->ImportCatalog(Catalogue("Beta", "2", {"B1"})));
    // The stop comes while Alpha's catalogue is fetched: Alpha's download ends, Beta is not started.
    server.Override("Alpha/Alpha_V_2.xml", ScriptedReply::Chosen([&](const auto&) {
                        manager->cancel = true;
                        return ScriptedReply::HttpError(503);
                    }));
    PostingObserver observer;
    manager->Register(&observer);
    EXPECT_FALSE(manager->UpdateLibraries({{"Alpha", {"2", ""}}, {"Beta", {"3", ""}}}));
    manager->Unregister(&observer);
    const std::vector<Notification> told = observer.Handle();
    EXPECT_THAT(Messages(told), ElementsAre("Updating data done", "Updating libraries in progress... (can take several minutes)",
                                            "Updating library : \"Alpha\"", "Updating libraries done"));
    ASSERT_EQ("finished", told.back().kind);
    EXPECT_EQ(100, told[told.size() - 2].percent);
    EXPECT_THAT(server.Requested(), ElementsAre("Alpha/Alpha_V_2.xml"));
    EXPECT_THAT(InstalledVersions(*manager), ElementsAre(Pair("Alpha", "1"), Pair("Beta", "2")));
}

// Versions 2 and 3 of Alpha fetched, Alpha 1 installed, the library held by another program: the update
// is given up while version 2 waits, the other program done by then. The library stays at version 1, so
// that the next update brings both. (Version 3 had gone in after it and been recorded as installed:
// version 2's changes lost, the next check finding nothing to update.)
TEST_F(MaintenanceTest, AVersionTheLibraryDidNotTakeStopsTheUpdateOfItsLibrary) {
    ServerTree tree;
    tree.Version("Alpha", 2, Catalogue("Alpha", "2", {"A2"}), {{"a2.impl", "Alpha 2"}});
    tree.Version("Alpha", 3, Catalogue("Alpha", "3", {"A3"}), {{"a3.impl", "Alpha 3"}});
    HttpUpdateServer server(tree);
    auto manager = Manager(&server);
    ASSERT_TRUE(manager->ImportCatalog(Catalogue("Alpha", "1", {"A1"})));
    {
        OtherWriter other(m_Library + "/implantLibrary.db");
        ASSERT_TRUE(other.Holding());
        manager->whileWaiting = [&] { other.Release(); };
        EXPECT_FALSE(manager->UpdateLibraries({{"Alpha", {"3", ""}}}));
        EXPECT_FALSE(static_cast<bool>(manager->whileWaiting))
            << "the update did not wait for the other program";
    }
    EXPECT_THAT(InstalledVersions(*manager), ElementsAre(Pair("Alpha", "1")));
    EXPECT_EQ("A1", Sql("SELECT model_name FROM model ORDER BY model_name;"));

    manager->cancel = false;
    EXPECT_TRUE(manager->UpdateLibraries({{"Alpha", {"3", ""}}}));
    EXPECT_THAT(InstalledVersions(*manager), ElementsAre(Pair("Alpha", "3")));
    EXPECT_EQ("A1\nA2\nA3", Sql("SELECT model_name FROM model ORDER BY model_name;"));
}

TEST_F(MaintenanceTest, TheCheckForUpdatesComparesTheInstalledVersionsWithTheServersList) {
    ServerTree tree;
    tree.Document("update.xml", "<vantel><manufacturer name=\"Alpha\" version=\"4.9\" size=\"1\"/>"
                                "<manufacturer name=\"Beta\" version=\"3\" size=\"2\"/></vantel>");
    HttpUpdateServer server(tree);
    auto manager = Manager(&server);
    ASSERT_TRUE(manager->ImportCatalog(Catalogue("Alpha", "4", {"A1"})));
    std::map<std::string, std::string> versions;
    EXPECT_EQ(CImplantManager::UpdateCheck::NotMade, manager->GetUpdateCheck());
    EXPECT_FALSE(manager->CheckUpdates(versions)) << "4.9 is version 4, Beta is not installed";
    EXPECT_FALSE(manager->IsUpdateAvailable());
    EXPECT_EQ(CImplantManager::UpdateCheck::UpToDate, manager->GetUpdateCheck());
    ASSERT_TRUE(manager->ImportCatalog(Catalogue("Beta", "2", {"B1"})));
    EXPECT_TRUE(manager->CheckUpdates(versions));
    EXPECT_TRUE(manager->IsUpdateAvailable());
    EXPECT_EQ(CImplantManager::UpdateCheck::Available, manager->GetUpdateCheck());
    EXPECT_THAT(versions, ElementsAre(Pair("Beta", "3")));
    ImplantLibrary::InterfaceManager::Libraries libraries;
    EXPECT_TRUE(manager->GetServerLibraries(libraries));
    EXPECT_THAT(libraries, ElementsAre(Pair("Alpha", Pair("4.9", "1")), Pair("Beta", Pair("3", "2"))));
}

// A server whose list does not come: the check finds no update and why, which the start-up tells its
// observers last, after its work is done, in the user's words, the server named without its log-in, and
// the log says it too. Each had been told "The implant library update server cannot be reached" alike,
// with "cannot get update implant xml" and no reason in the log, and an answer that is no list
// "No implant library update is available".
TEST_F(MaintenanceTest, AnUpdateListThatDoesNotComeIsToldWithWhy) {
    ServerTree tree;
    tree.Document("update.xml", "<vantel><manufacturer name=\"Alpha\" version=\"5\" size=\"1\"/></vantel>");
    UpdateServerTest::RefusingAddress refusing;
    enum class Server { None, Refusing, Http };
    struct Case {
        const char* what;
        Server server;
        std::function<ScriptedReply()> reply;
        // What the user is told, of the server's address.
        std::function<std::string(const std::string&)> told;
    };
    const auto server = [](const std::string& address) {
        return "The implant library update server " + address;
    };
    const auto answer = [](const std::string& address) {
        return "The answer of the implant library update server " + address + " is no update list";
    };
    const std::vector<Case> cases = {
        {"no server set", Server::None, nullptr,
         [](const std::string&) { return std::string("No implant library update server is set"); }},
        {"a refused connection", Server::Refusing, nullptr,
         [&](const std::string& address) {
             return server(address) + " cannot be reached: Connection refused";
         }},
        {"an error status", Server::Http, [] { return ScriptedReply::HttpError(500); },
         [&](const std::string& address) { return server(address) + " answered with the error 500"; }},
        {"bytes of garbage", Server::Http,
         [] { return ScriptedReply::Verbatim(200, "text/plain", "\x01\x7f garbage, not a list"); }, answer},
        {"a scrambled text that is no list", Server::Http,
         [] {
             return ScriptedReply::Verbatim(200, "text/plain",
                                            ImplantLibrary::TextScrambler().Scramble("{not xml"));
         },
         answer},
        {"a silent server", Server::Http, nullptr,
         [&](const std::string& address) { return server(address) + " did not answer within 2 seconds"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(m_Library + "/.config");
        HttpUpdateServer http(tree);
        std::string address;
        std::unique_ptr<TestManager> manager;
        if (c.server == Server::Http) {
            if (c.reply)
                http.Override("update.xml", c.reply());
            else
                http.StallAt(1);
            manager = Manager(&http);
            address = http.Configuration().at("server");
        } else if (c.server == Server::Refusing) {
            // A log-in given in the address is not told.
            address = refusing.Server();
            std::string config = "[CONFIG]\nserver=http://maker:secret@" + address.substr(7) + "\n";
            for (const auto& [key, value] : refusing.Configuration())
                if (key != "server")
                    config += key + "=" + value + "\n";
            OrvaneTest::WriteFile(m_Library + "/.config", config);
            manager = Manager();
        } else {
            manager = Manager();
        }
        manager->SetTransferLimits({2, 1, 2, nullptr});
        ASSERT_TRUE(manager->ImportCatalog(Catalogue("Alpha", "4", {"A1"})));
        const std::string told = c.told(address);
        ImplantTest::LogRecords log;
        PostingObserver observer;
        manager->Register(&observer);
        EXPECT_TRUE(manager->RunStartupTasks());
        manager->Unregister(&observer);
        EXPECT_FALSE(manager->IsUpdateAvailable());
        EXPECT_EQ(CImplantManager::UpdateCheck::ServerUnreachable, manager->GetUpdateCheck());
        const std::vector<Notification> notifications = observer.Handle();
        ASSERT_FALSE(notifications.empty());
        EXPECT_EQ("progress", notifications.back().kind);
        EXPECT_EQ(told, notifications.back().message);
        EXPECT_EQ(told, manager->DescribeUpdateCheck().utf8_string());
        EXPECT_THAT(log.Text(), HasSubstr(told));
        EXPECT_THAT(log.Text(), Not(HasSubstr("secret")));
        // No server set is the normal work of a workstation without updates: information, which no log
        // target shows in a box; a server that fails is a warning.
        EXPECT_EQ(log.LevelOf(told), c.server == Server::None ? wxLOG_Info : wxLOG_Warning);
    }
}

} // namespace
} // namespace ImplantManagerTest
