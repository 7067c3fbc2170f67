// Viewers importing personal implants into one machine-wide library while another program writes to it:
// two child processes of this test program, each with a home of its own, importing at once, and an
// import that cannot write within its wait.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Catalogue/ImplantCatalogSerializer.h"
#include "ImplantManagerTesting.h"
#include "ScopedVariable.h"
#include "SpawnChild.h"
#include "XmlCodec/VantelTiXmlDocument.h"

namespace ImplantManagerTest {
namespace {

namespace fs = std::filesystem;
using ImplantLibrary::CImplantManager;

// Names the folder a child run of this program imports.
const char* const ImportSwitch = "ORVANE_TEST_IMPORT_FOLDER";

// Name the library a child run of this program holds, and the file whose making lets it go; its key,
// when it is not the tests' own (a viewer's library, which the viewer's tests hold so too).
const char* const HoldSwitch = "ORVANE_TEST_HOLD_LIBRARY";
const char* const ReleaseSwitch = "ORVANE_TEST_RELEASE_LIBRARY";
const char* const HoldKeySwitch = "ORVANE_TEST_HOLD_KEY";

// A personal catalogue of the models "<prefix> 1" to "<prefix> <count>" of one maker.
std::string LargeCatalogue(const std::string& prefix, int count) {
    ImplantLibrary::ImplantCatalogList items(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        items[static_cast<std::size_t>(i)].m_Description =
            Model("Own " + prefix, "Mine", prefix + " " + std::to_string(i + 1));
    Orvane::DataModule::DataAdapterModule::VantelTiXmlDocument document;
    ImplantLibrary::ImplantCatalogSerializer::Serialize(document, items);
    return document.PrintedText();
}

// A manager whose wait for another writer the test shortens.
class WaitingManager : public CImplantManager {
public:
    using CImplantManager::SetWriteWait;
    ~WaitingManager() override { WaitForWorkers(true); }
};

// The child's part, run only under the switch: the folder imported by a manager of its own; "waiting"
// printed once the import waits for another program, then its answer and the last message the user was
// shown between "<<" and ">>".
TEST(ImportingViewer, ImportsTheFolderItIsGiven) {
    const char* folder = std::getenv(ImportSwitch);
    if (folder == nullptr)
        GTEST_SKIP() << "a child of the concurrent import test only";
    LogRecords log;
    CImplantManager manager;
    PostingObserver observer;
    manager.Register(&observer);
    std::atomic<bool> ended{false};
    std::thread watch([&] {
        while (!ended && manager.GetMessage() != Waiting)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (!ended)
            std::cout << "waiting" << std::endl;
    });
    const bool imported = manager.ImportPersonalImplants(folder);
    ended = true;
    watch.join();
    manager.Unregister(&observer);
    std::cout << "<<" << (imported ? "imported" : "failed") << "\n"
              << LastMessage(observer.Handle()) << ">>\nlog:\n"
              << log.Text().substr(0, 4000) << std::endl;
}

// The other program's part, run only under the switch: the library write-locked as a large change of
// another viewer's holds it, readers locked out too; "holding" printed, then the lock kept until the
// release file is there.
TEST(HoldingProgram, HoldsTheLibraryUntilReleased) {
    const char* library = std::getenv(HoldSwitch);
    const char* release = std::getenv(ReleaseSwitch);
    if (library == nullptr || release == nullptr)
        GTEST_SKIP() << "a child of the held library test only";
    const char* key = std::getenv(HoldKeySwitch);
    Orvane::DataModule::SQLiteModule::Database database(library, key != nullptr ? key : Key, nullptr);
    Orvane::DataModule::SQLiteModule::Query query(database);
    ASSERT_TRUE(query.execute("BEGIN EXCLUSIVE;"));
    std::cout << "holding" << std::endl;
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(10);
    while (!fs::exists(release) && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(query.execute("COMMIT;"));
}

class ConcurrentImport : public ManagerTest {
protected:
    void SetUp() override {
        ManagerTest::SetUp();
        if (!HaveSqlcipher())
            GTEST_SKIP() << "sqlcipher is not installed: the implant database cannot be judged";
        PrepareLibraryFolder();
        // The library exists before the viewers come, as on a machine in use.
        CImplantManager manager;
        ASSERT_TRUE(manager.CanWrite());
    }

    // A folder holding one personal catalogue of the count's models of the prefix.
    std::string ImportFolder(const std::string& prefix, int count) {
        const std::string folder = m_Folder.File("import-" + prefix);
        fs::create_directories(folder);
        OrvaneTest::WriteFile(folder + "/personal.xml", LargeCatalogue(prefix, count));
        return folder;
    }

    // This program run as a child importing the folder, with a home of its own; its output into the file.
    pid_t StartViewer(const std::string& folder, const std::string& home, const std::string& output) {
        fs::create_directories(home);
        const int fd = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        EXPECT_GE(fd, 0);
        const OrvaneTest::ScopedVariable importing(ImportSwitch, folder.c_str());
        const OrvaneTest::ScopedVariable ownHome("HOME", home.c_str());
        const OrvaneTest::ScopedVariable ownConfig("XDG_CONFIG_HOME", (home + "/.config").c_str());
        const pid_t child = OrvaneTest::SpawnChild(
            {fs::read_symlink("/proc/self/exe").string(), "--gtest_filter=ImportingViewer.*"}, fd, fd);
        ::close(fd);
        return child;
    }

    // Until the child's output holds the text, or the deadline.
    static bool WaitForOutput(const std::string& output, const std::string& text,
                              std::chrono::seconds deadline) {
        const auto end = std::chrono::steady_clock::now() + deadline;
        while (OrvaneTest::ReadFile(output).find(text) == std::string::npos) {
            if (std::chrono::steady_clock::now() >= end)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return true;
    }

    // The child's exit status once it ended, within the deadline; -1 (the child killed) when it did not.
    static int WaitFor(pid_t child, std::chrono::seconds deadline) {
        const auto end = std::chrono::steady_clock::now() + deadline;
        int status = 0;
        while (std::chrono::steady_clock::now() < end) {
            if (::waitpid(child, &status, WNOHANG) == child)
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        return -1;
    }

    // What a child printed between its markers: its answer, then the message it was shown.
    static std::string Told(const std::string& output) {
        const std::string text = OrvaneTest::ReadFile(output);
        const std::size_t begin = text.find("<<");
        const std::size_t end = text.find(">>", begin);
        return begin == std::string::npos || end == std::string::npos
                   ? "(nothing told)\n" + text
                   : text.substr(begin + 2, end - begin - 2);
    }

    // This program run as the other program holding the library until the release file is made, once
    // it holds it; its process.
    pid_t HoldTheLibrary(const std::string& release) {
        const std::string output = m_Folder.File("holder.txt");
        const int fd = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        EXPECT_GE(fd, 0);
        const OrvaneTest::ScopedVariable holding(HoldSwitch, Database().c_str());
        const OrvaneTest::ScopedVariable released(ReleaseSwitch, release.c_str());
        const pid_t child = OrvaneTest::SpawnChild(
            {fs::read_symlink("/proc/self/exe").string(), "--gtest_filter=HoldingProgram.*"}, fd, fd);
        ::close(fd);
        EXPECT_TRUE(WaitForOutput(output, "holding", std::chrono::seconds(120))) << OrvaneTest::ReadFile(output);
        return child;
    }

    // Until the condition holds, or the deadline.
    static bool WaitUntil(const std::function<bool()>& done, std::chrono::seconds deadline) {
        const auto end = std::chrono::steady_clock::now() + deadline;
        while (!done()) {
            if (std::chrono::steady_clock::now() >= end)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }

    int Stored(const std::string& prefix) {
        return std::atoi(Sql("SELECT count(*) FROM model WHERE model_name LIKE '" + prefix + " %';").c_str());
    }

    std::string Database() const { return m_Library + "/implantLibrary.db"; }
};

// Viewers B and A import personal implants of their own while the library is written to: both start
// while another program holds it, then contend for it once it is free. Each import waits for the other
// writer and takes every implant it read. (The second writer's import failed whole at once, every
// implant logged as not added, the library busy with the first one's write.)
TEST_F(ConcurrentImport, TwoViewersImportingAtOnceEachTakeEveryImplant) {
    constexpr int Count = 3000;
    const std::string b = ImportFolder("B", Count);
    const std::string a = ImportFolder("A", Count);
    auto other = std::make_unique<OtherWriter>(Database());
    ASSERT_TRUE(other->Holding());
    const std::string outputB = m_Folder.File("B.txt");
    const std::string outputA = m_Folder.File("A.txt");
    const pid_t viewerB = StartViewer(b, m_Folder.File("home-B"), outputB);
    ASSERT_GT(viewerB, 0);
    // Each viewer's import has begun (and waits), or has ended, before the next comes.
    EXPECT_TRUE(WaitForOutput(outputB, "waiting", std::chrono::seconds(120)) ||
                OrvaneTest::ReadFile(outputB).find("<<") != std::string::npos);
    const pid_t viewerA = StartViewer(a, m_Folder.File("home-A"), outputA);
    ASSERT_GT(viewerA, 0);
    EXPECT_TRUE(WaitForOutput(outputA, "waiting", std::chrono::seconds(120)) ||
                OrvaneTest::ReadFile(outputA).find("<<") != std::string::npos);
    other.reset();
    EXPECT_EQ(0, WaitFor(viewerB, std::chrono::seconds(600))) << Told(outputB);
    EXPECT_EQ(0, WaitFor(viewerA, std::chrono::seconds(600))) << Told(outputA);
    for (const auto& [prefix, output] : {std::make_pair("A", outputA), std::make_pair("B", outputB)}) {
        SCOPED_TRACE(prefix);
        EXPECT_EQ(Count, Stored(prefix));
        EXPECT_EQ("imported\nFinished importing.\nCatalogues found: 1, implants imported: " +
                      std::to_string(Count) + ".",
                  Told(output));
        EXPECT_THAT(OrvaneTest::ReadFile(output), ::testing::Not(::testing::HasSubstr("cannot be added")));
    }
}

// An import that cannot write within its wait, or whose wait is given up by the wizard's Cancel, takes
// nothing and says so, and why; the library takes the implants once the other program is done.
TEST_F(ConcurrentImport, AnImportThatCannotWriteTakesNothingAndSaysWhy) {
    const std::string folder = ImportFolder("A", 50);
    const std::string before = Sql("SELECT count(*) FROM model;");
    LogRecords log;
    const std::string notImported =
        "Finished importing.\nCatalogues found: 1, implants imported: 0.\nNot imported:\n"
        "personal.xml: ";
    {
        OtherWriter other(Database());
        ASSERT_TRUE(other.Holding());
        WaitingManager manager;
        manager.SetWriteWait(std::chrono::milliseconds(3000));
        PostingObserver observer;
        manager.Register(&observer);
        EXPECT_FALSE(manager.ImportPersonalImplants(folder));
        manager.Unregister(&observer);
        std::vector<std::string> messages;
        for (const Notification& notification : observer.Handle())
            messages.push_back(notification.message);
        EXPECT_THAT(messages, ::testing::Contains(Waiting));
        EXPECT_EQ(notImported + "the implant library is busy with another program's changes",
                  LastMessage(observer.Handle()));

        // The wizard's Cancel during the wait.
        manager.SetWriteWait(std::chrono::minutes(5));
        PostingObserver cancelled;
        manager.Register(&cancelled);
        ASSERT_TRUE(manager.StartUpdater("", {}, {}, {}, folder, ""));
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (manager.GetMessage() != Waiting && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_EQ(Waiting, manager.GetMessage().utf8_string());
        manager.WaitForWorkers(true);
        manager.Unregister(&cancelled);
        EXPECT_EQ(notImported + "the wait for another program's changes to the implant library was given up",
                  LastMessage(cancelled.Handle()));
    }
    // The log says why too (the worker's lines included), once each import ended.
    EXPECT_THAT(log.Text(), ::testing::HasSubstr(
                                "personal.xml: the implant library is busy with another program's changes"));
    EXPECT_THAT(log.Text(),
                ::testing::HasSubstr("personal.xml: the wait for another program's changes to the implant "
                                     "library was given up"));
    EXPECT_EQ(before, Sql("SELECT count(*) FROM model;"))
        << "an import that said nothing was taken took some";
    CImplantManager manager;
    EXPECT_TRUE(manager.ImportPersonalImplants(folder));
    EXPECT_EQ(50, Stored("A"));
}

// Another program holds the library for a few seconds while the viewer starts: the library is waited
// for, the wait told as an import's is, and opened once free, its implants listed, and nothing told of
// a library that cannot be opened. One that stays held past the wait is told, and the next use opens it
// once free. The start had said "Cannot open the data base ...: database is locked" and left the library
// empty for the session.
TEST_F(ConcurrentImport, ALibraryHeldAtTheStartIsWaitedForAndOpenedOnceFree) {
    {
        CImplantManager manager;
        ASSERT_TRUE(manager.AddImplant(Model("Own", "Mine", "Kept")));
    }
    const auto listed = [](CImplantManager& manager) {
        std::string names;
        if (manager.LoadAllImplants())
            for (const ImplantLibrary::ImplantCatalogItem& item : manager.GetCatalogItems())
                names += item.m_Description.m_ModelName + ";";
        return names;
    };
    LogRecords log;
    const std::string release = m_Folder.File("release");
    {
        const pid_t holder = HoldTheLibrary(release);
        ASSERT_GT(holder, 0);
        WaitingManager manager;
        PostingObserver observer;
        manager.Register(&observer);
        manager.WaitForTheLibraryWhenHeld();
        EXPECT_TRUE(WaitUntil([&] { return manager.GetMessage() == Waiting; }, std::chrono::seconds(60)))
            << "the wait is not told: " << manager.GetMessage().utf8_string();
        EXPECT_EQ("", manager.GetDataBaseProblem()) << "a library held a moment is told as a problem";
        EXPECT_FALSE(manager.CanRead());
        OrvaneTest::WriteFile(release, "\n");
        EXPECT_EQ(0, WaitFor(holder, std::chrono::seconds(60)));
        EXPECT_TRUE(WaitUntil([&] { return manager.CanRead(); }, std::chrono::seconds(120)))
            << "the library did not open once free";
        manager.WaitForWorkers(false);
        EXPECT_EQ("", manager.GetDataBaseProblem());
        EXPECT_EQ("Kept;", listed(manager));
        manager.Unregister(&observer);
        std::vector<std::string> messages;
        for (const Notification& notification : observer.Handle())
            messages.push_back(notification.message);
        EXPECT_THAT(messages, ::testing::Contains(Waiting));
        EXPECT_THAT(messages, ::testing::Not(::testing::Contains("Cannot open the data base")));
    }
    EXPECT_THAT(log.Text(), ::testing::Not(::testing::HasSubstr("cannot open data base")));

    // Held past the wait: told, then opened by the next use once free.
    fs::remove(release);
    const pid_t holder = HoldTheLibrary(release);
    ASSERT_GT(holder, 0);
    WaitingManager manager;
    manager.SetWriteWait(std::chrono::milliseconds(3000));
    manager.WaitForTheLibraryWhenHeld();
    EXPECT_TRUE(WaitUntil([&] { return !manager.GetDataBaseProblem().empty(); }, std::chrono::seconds(120)))
        << "a library held past the wait is not told";
    EXPECT_THAT(manager.GetDataBaseProblem(), ::testing::HasSubstr("implantLibrary.db: database is locked"));
    EXPECT_EQ("", listed(manager)) << "a library still held lists implants";
    OrvaneTest::WriteFile(release, "\n");
    EXPECT_EQ(0, WaitFor(holder, std::chrono::seconds(60)));
    EXPECT_EQ("Kept;", listed(manager)) << "the next use did not open the library once free";
    EXPECT_EQ("", manager.GetDataBaseProblem());
}

} // namespace
} // namespace ImplantManagerTest
