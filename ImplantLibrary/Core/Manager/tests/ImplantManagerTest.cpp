// The implant manager: its library folder under the machine-wide "AppDataPath", the folder's
// configuration, the database opened with the key setting (never logged), the 1.1.0 upgrade question,
// the catalogues of the folder imported at start, and the jobs of its workers.
#include "ImplantManagerTesting.h"

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <future>

#include "SQLite/ImplantDatabaseKey.h"

namespace ImplantManagerTest {
namespace {

using ImplantLibrary::CImplantManager;
using ImplantLibrary::ImplantCatalogItem;
using ImplantLibrary::ImplantSearchCriteria;
using Orvane::DataModule::ImplantModelDescription;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// Leaves the other fields of the item at their defaults; UpgradeDataBase takes lists of catalogue
// items, while the tests build bare descriptions.
ImplantCatalogItem Item(const ImplantModelDescription& description) {
    ImplantCatalogItem item;
    item.m_Description = description;
    return item;
}

// Answers whether `done` came true within ten seconds.
template <typename Done> bool WaitFor(Done done) {
    // The steady clock keeps the limit at ten seconds even if the system time is set meanwhile.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asked once more after the loop, so a condition that came true during the last sleep still
    // counts. `done` is therefore called repeatedly and must not change what it asks about.
    return done();
}

// SetUp stores the database key but no "AppDataPath", so the first pass runs with the setting
// absent and the second with it present but empty. Both must end alike: queries answer false, zero
// or an empty text.
TEST_F(ManagerTest, WithoutAnAppDataPathThereIsNeitherFolderNorDatabase) {
    for (const bool emptyValue : {false, true}) {
        SCOPED_TRACE(emptyValue ? "an empty AppDataPath" : "no AppDataPath");
        if (emptyValue) {
            SetAppDataPath("");
        }
        CImplantManager manager;
        EXPECT_FALSE(manager.Initialize());
        EXPECT_FALSE(manager.IsBusy());
        EXPECT_FALSE(manager.CanRead());
        EXPECT_EQ("", manager.GetLibraryFolder());
        EXPECT_FALSE(manager.AddImplant(Model("Maker", "Line", "A")));
        EXPECT_EQ(0, manager.CountImplants(ImplantSearchCriteria(true)));
        EXPECT_FALSE(manager.NeedsDataBaseUpgrade());
        EXPECT_FALSE(manager.SearchImplants(ImplantSearchCriteria(true)));
    }
    // A relative path, looked up in the process's working directory, where a folder name used
    // without a root would end up.
    EXPECT_FALSE(std::filesystem::exists("Implant Library")) << "nothing in the working folder";
}

TEST_F(ManagerTest, AMissingLibraryFolderIsMadeWithItsParentsAndHoldsTheDatabase) {
    if (!HaveSqlcipher()) {
        GTEST_SKIP() << "sqlcipher is not installed: the implant database cannot be judged";
    }
    // Three levels are missing below the temporary folder, so making only the last one would not
    // be enough.
    const std::string root = m_Folder.File("not/yet/there");
    SetAppDataPath(root);
    // Made before the manager, because the missing configuration file is reported while the
    // manager is constructed.
    LogRecords log;
    CImplantManager manager;
    // Set by hand: PrepareLibraryFolder would create the folder that has to be missing here, and
    // Sql finds the database through m_Library.
    m_Library = root + "/Implant Library";
    EXPECT_EQ(m_Library, manager.GetLibraryFolder());
    EXPECT_TRUE(std::filesystem::is_directory(m_Library));
    EXPECT_TRUE(manager.CanRead());
    EXPECT_TRUE(manager.CanWrite());
    EXPECT_TRUE(manager.CanDelete());
    EXPECT_FALSE(manager.IsBusy());
    // The two tables are joined without a condition, so the single line also shows that each holds
    // exactly one row.
    EXPECT_EQ("1.1.0|anonymous", Sql("SELECT dbversion, user_name FROM status, user;"));
    EXPECT_THAT(log.Text(), HasSubstr("Error config file for ImplantLibrary Update not found"));
    EXPECT_TRUE(manager.GetConfiguration().empty());

    ASSERT_TRUE(manager.AddImplant(Model("Maker", "Line", "A")));
    ASSERT_TRUE(manager.SearchImplants(ImplantSearchCriteria(true)));
    ASSERT_EQ(1u, manager.GetCatalogItems().size());
    EXPECT_EQ(0, manager.FindInLastSearch("Maker", "Line", "A"));

    // A folder that does not exist is refused and not created, and the manager keeps the one it
    // had.
    EXPECT_FALSE(manager.SetLibraryFolder(m_Folder.File("missing")));
    EXPECT_EQ(m_Library, manager.GetLibraryFolder());
}

// The viewer's first start on a machine: the manager makes the database with no failed statement
// reported, and the implants made in it are listed by the manager and by the sqlcipher program.
TEST_F(ManagerTest, AFirstStartMakesTheDatabaseQuietlyAndListsTheImplantsMadeInIt) {
    if (!HaveSqlcipher()) {
        GTEST_SKIP() << "sqlcipher is not installed: the implant database cannot be judged";
    }
    m_Library = PrepareLibraryFolder();
    // The folder exists but the file does not, so the manager below has to create the database
    // itself.
    ASSERT_FALSE(std::filesystem::exists(m_Library + "/implantLibrary.db"));
    // The capture spans both managers, so a failed statement printed while creating, writing,
    // reopening or searching shows up in the one comparison below.
    testing::internal::CaptureStdout();
    {
        // The scope destroys the first manager before the second opens the same file.
        CImplantManager manager;
        EXPECT_TRUE(manager.CanWrite());
        // With no personal model in the file this call does not just answer: it raises the
        // version, which is why the last query finds 1.1.1 and not the 1.1.0 of a new file.
        EXPECT_FALSE(manager.NeedsDataBaseUpgrade());
        EXPECT_TRUE(manager.AddImplant(Model("Maker", "Line", "A")));
        EXPECT_TRUE(manager.AddImplant(Model("Maker", "Other line", "B")));
    }
    CImplantManager again;
    // Kept in a variable and asserted only after the capture has ended; an assertion that left the
    // test here would leave the standard output captured for the tests that follow.
    const bool searched = again.SearchImplants(ImplantSearchCriteria(true));
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
    ASSERT_TRUE(searched);
    EXPECT_EQ(2u, again.GetCatalogItems().size());
    // Any index will do, as the order of the search results is not part of this test; a negative
    // one would mean not found.
    EXPECT_GE(again.FindInLastSearch("Maker", "Line", "A"), 0);
    EXPECT_GE(again.FindInLastSearch("Maker", "Other line", "B"), 0);
    EXPECT_EQ("1.1.1|A\n1.1.1|B", Sql("SELECT dbversion, model_name FROM status, model ORDER BY model_name;"));
}

TEST_F(ManagerTest, TheConfigurationFileGivesItsPairsAndNoValueReachesTheLog) {
    using Pairs = std::map<std::string, std::string>;
    // The second case also repeats a key: "server" is given twice and the later line wins. Its
    // line without a pair is dropped without ending the reading, so the lines after it still
    // count.
    const struct {
        const char* name;
        std::string text;
        Pairs pairs;
    } cases[] = {
        {"a header, a carriage return and an empty value", "[CONFIG]\nserver=s\nusername=u\r\npassword=\n",
         Pairs{{"server", "s"}, {"username", "u"}, {"password", ""}}},
        {"the key ends at the first \"=\"; a line without one adds nothing; the last line has no line end",
         "server=http://h/?a=b\nno pair here\npassword=p=w0rd\r\nserver=ftp://later",
         Pairs{{"server", "ftp://later"}, {"password", "p=w0rd"}}},
        {"carriage returns throughout", "[CONFIG]\r\nusername=someone\r\npassword=s3cr3t\r\n",
         Pairs{{"username", "someone"}, {"password", "s3cr3t"}}},
    };
    const std::string library = PrepareLibraryFolder();
    for (const auto& c : cases) {
        // Each case overwrites the same file and then makes a new manager, which reads it during
        // construction.
        OrvaneTest::WriteFile(library + "/.config", c.text);
        LogRecords log;
        CImplantManager manager;
        EXPECT_EQ(c.pairs, manager.GetConfiguration()) << c.name;
        // Every value is looked for in every case, though each occurs in just one of them. The
        // one-letter values of the first case are left out, since they would match ordinary log
        // text.
        for (const char* secret : {"p=w0rd", "s3cr3t", "someone", "ftp://later"}) {
            EXPECT_THAT(log.Text(), Not(HasSubstr(secret))) << c.name;
        }
    }
}

TEST_F(ManagerTest, AWrongKeySettingTellsTheObserversAndLogsNeitherKey) {
    const std::string library = PrepareLibraryFolder();
    {
        // Creates the file under the right key, and is destroyed before the bytes are read for the
        // comparison at the end.
        CImplantManager first;
        ASSERT_TRUE(first.AddImplant(Model("Maker", "Line", "A")));
    }
    const std::string file = library + "/implantLibrary.db";
    const std::string before = OrvaneTest::ReadFile(file);
    // The quotes and the comma make this a key that breaks an SQL text if it is inserted there
    // without escaping.
    const std::string wrong = "another key, 'quoted'";
    // Replaces the setting before the next manager is constructed, since the database is opened in
    // the constructor.
    SetMachineValue(Orvane::DataModule::SQLiteModule::ImplantDatabaseKey::SettingKey, wrong);

    LogRecords log;
    testing::internal::CaptureStdout();
    CImplantManager manager;
    const std::string printed = testing::internal::GetCapturedStdout();
    // The observer comes after the failed opening and still learns of it, because Register first
    // sends the current progress and message.
    PostingObserver observer;
    manager.Register(&observer);
    EXPECT_THAT(Describe(observer.Handle()), ElementsAre("progress 0 Cannot open the data base"));
    manager.Unregister(&observer);
    EXPECT_FALSE(manager.CanRead());
    EXPECT_FALSE(manager.AddImplant(Model("Maker", "Line", "B")));
    const std::string logged = log.Text();
    EXPECT_THAT(logged, HasSubstr("MANAGER::DATABASE::cannot open data base"));
    for (const std::string& key : {std::string(Key), wrong}) {
        EXPECT_EQ(std::string::npos, logged.find(key)) << "a key in the log";
        EXPECT_EQ(std::string::npos, printed.find(key)) << "a key on the standard output";
    }
    // Neither the failed opening nor the refused AddImplant may replace or touch a file that
    // another key can still open.
    EXPECT_EQ(before, OrvaneTest::ReadFile(file)) << "the file stays as it was";
}

TEST_F(ManagerTest, A110FileIsUpgradedAtOnceWithoutPersonalModelsElseWithTheUsersChoice) {
    if (!HaveSqlcipher()) {
        GTEST_SKIP() << "sqlcipher is not installed: the implant database cannot be judged";
    }
    const std::string library = PrepareLibraryFolder();
    {
        CImplantManager manager;
        // Only a system model is stored, so there is nothing to ask the user about.
        ASSERT_TRUE(manager.AddImplant(SystemModel("Maker", "Line", "S", "1")));
        ASSERT_EQ("1.1.0", Sql("SELECT dbversion FROM status;"));
        // The question has a side effect: without personal models it upgrades the file itself and
        // answers false, as the version read next shows.
        EXPECT_FALSE(manager.NeedsDataBaseUpgrade()) << "system models only";
        EXPECT_EQ("1.1.1", Sql("SELECT dbversion FROM status;"));
        EXPECT_FALSE(manager.NeedsDataBaseUpgrade());
    }
    // The first manager is gone by now, so the next one starts again with a new 1.1.0 file.
    std::filesystem::remove(library + "/implantLibrary.db");
    CImplantManager manager;
    // Two personal models, one for each list of UpgradeDataBase. P1 goes in the first and ends
    // with catalogue length 10.0, which is its head length 2.0 plus 8.0; P2 goes in the second and
    // ends with its own 9.0.
    ImplantModelDescription overHeadAndBody = Model("Maker", "Line", "P1");
    overHeadAndBody.m_HeadLength = 2.0;
    overHeadAndBody.m_SecondCatalogueLength = 8.0;
    ImplantModelDescription overBody = Model("Maker", "Line", "P2");
    overBody.m_SecondCatalogueLength = 9.0;
    ASSERT_TRUE(manager.AddImplant(overHeadAndBody));
    ASSERT_TRUE(manager.AddImplant(overBody));
    EXPECT_TRUE(manager.NeedsDataBaseUpgrade());
    EXPECT_EQ("1.1.0", Sql("SELECT dbversion FROM status;")) << "waits for the user's choice";
    // Asking again neither upgrades nor forgets: the answer stays true until UpgradeDataBase has
    // run.
    EXPECT_TRUE(manager.NeedsDataBaseUpgrade());

    EXPECT_TRUE(manager.UpgradeDataBase({Item(overHeadAndBody)}, {Item(overBody)}));
    EXPECT_EQ("1.1.1", Sql("SELECT dbversion FROM status;"));
    EXPECT_EQ("P1|10.0\nP2|9.0", Sql("SELECT model_name, catalog_length FROM model ORDER BY 1;"));
    EXPECT_FALSE(manager.NeedsDataBaseUpgrade());
    // P2 is now passed in the first list, yet its length stays 9.0: on a file already upgraded the
    // call succeeds without converting anything a second time.
    EXPECT_TRUE(manager.UpgradeDataBase({Item(overBody)}, {})) << "a 1.1.1 file: the version was read";
    EXPECT_EQ("P1|10.0\nP2|9.0", Sql("SELECT model_name, catalog_length FROM model ORDER BY 1;"))
        << "and nothing changed";
}

// Wraps the implant elements in one manufacturer and one brand, the same in every catalogue, so
// several files add to the same line. The system mark at the top is what the "issystem" column
// shows after the import. The text is inserted unescaped and must already be valid XML.
std::string Catalogue(const std::string& implants) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<vantel type=\"implantlibrary\" issystem=\"1\">"
           "<manufacturer id=\"m\" name=\"Maker\" version=\"3\"><brand id=\"b\" name=\"Line\" r=\"1\" g=\"2\" b=\"3\">" +
           implants + "</brand></manufacturer></vantel>";
}

// The name also gives the model file. The status selects what the import does: "new" adds the
// implant, "delete" removes an existing one.
std::string Implant(const std::string& name, const std::string& status) {
    return "<implant name=\"" + name + "\" model=\"" + name + ".impl\" version=\"1\" status=\"" + status +
           "\" lenght=\"10\" lowerdiameter=\"3\" upperdiameter=\"4\" r=\"1\" g=\"2\" b=\"3\" cataloglength=\"10\" "
           "headdiameter=\"4\" headlength=\"1\"/>";
}

TEST_F(ManagerTest, TheFolderCataloguesAreImportedAtStartAndOnlyThoseThatWentInWholeAreDeleted) {
    if (!HaveSqlcipher()) {
        GTEST_SKIP() << "sqlcipher is not installed: the implant database cannot be judged";
    }
    const std::string library = PrepareLibraryFolder();
    OrvaneTest::WriteFile(library + "/whole.xml", Catalogue(Implant("A", "new")));
    // The first item deletes a model that is not there; the last one goes in.
    OrvaneTest::WriteFile(library + "/partly.xml", Catalogue(Implant("X", "delete") + Implant("B", "new")));
    // Matches the extension but starts with a dot; it must be neither imported nor deleted, so H
    // is missing from the table below.
    OrvaneTest::WriteFile(library + "/.hidden.xml", Catalogue(Implant("H", "new")));
    LogRecords log;
    CImplantManager manager;
    // The import has already happened in the constructor, without a call to Initialize.
    EXPECT_FALSE(std::filesystem::exists(library + "/whole.xml"));
    EXPECT_TRUE(std::filesystem::exists(library + "/partly.xml")) << "kept for another try";
    EXPECT_TRUE(std::filesystem::exists(library + "/.hidden.xml"));
    // B is stored although X before it failed: one failing item does not undo or stop the others,
    // it only keeps the file from being deleted.
    EXPECT_EQ("A|true\nB|true", Sql("SELECT model_name, issystem FROM model ORDER BY 1;"));
    EXPECT_THAT(log.Text(), HasSubstr("cannot add catalog in data base"));

    // A folder set again imports at the next initialisation, which the observers follow.
    OrvaneTest::WriteFile(library + "/later.xml", Catalogue(Implant("C", "new")));
    // Leaves later.xml as the only catalogue to import, hence the "1/1" in the progress texts.
    std::filesystem::remove(library + "/partly.xml");
    // Setting even the same folder makes the next Initialize import again.
    ASSERT_TRUE(manager.SetLibraryFolder(library));
    PostingObserver observer;
    manager.Register(&observer);
    ASSERT_TRUE(manager.Initialize());
    // The first entry is the state left by the constructor's import, sent on registration. Message
    // and percent are set separately and each change is sent, so a new message first appears with
    // the old percent: "Initialization" comes at 100, then at 20. The repeated last progress shows
    // that setting 100 again is sent too.
    EXPECT_THAT(Describe(observer.Handle()),
                ElementsAre("progress 100 Updating data done", "started 0 ",
                            "progress 100 Initialization of the implant database",
                            "progress 20 Initialization of the implant database",
                            "progress 20 Updating manufacturer data: 1/1", "progress 100 Updating manufacturer data: 1/1",
                            "progress 100 Updating data done", "progress 100 Updating data done", "finished 0 "));
    manager.Unregister(&observer);
    EXPECT_FALSE(std::filesystem::exists(library + "/later.xml"));
    EXPECT_EQ("A\nB\nC", Sql("SELECT model_name FROM model ORDER BY 1;"));
    ASSERT_TRUE(manager.Initialize());
    EXPECT_EQ("A\nB\nC", Sql("SELECT model_name FROM model ORDER BY 1;")) << "no new folder, no import";
}

// A manager whose jobs record their steps; a job may hold until released or until a cancel is asked.
class RecordingManager : public CImplantManager {
public:
    // The wait has to be here and not only in the base class: the workers call the overrides below
    // and use m_Lock and m_Steps, which no longer exist once the base destructor runs. A "held"
    // job does not watch for the cancel, so a test using it must fulfil `release` or this waits
    // forever.
    ~RecordingManager() override { WaitForWorkers(true); }

    // Takes the first entry without a check, as do the update and the remove, so these may be
    // called with non-empty input only. The job without input in the test below relies on that.
    bool InstallLibraries(const Libraries& libraries, const std::string& source) override {
        return Step("install " + libraries.begin()->first + " from " + source);
    }
    bool UpdateLibraries(const Libraries& libraries) override { return Step("update " + libraries.begin()->first); }
    bool RemoveLibraries(const std::vector<std::string>& names) override { return Step("remove " + names.front()); }
    bool ImportPersonalImplants(const std::string& folder) override {
        Step("import " + folder);
        // Raised after the step is recorded, so a test that sees it knows the job is running and
        // its first step is in the list.
        holding = true;
        if (folder == "held") {
            released.wait();
        } else if (folder == "until cancelled") {
            // Gives up after ten seconds, so a cancel that never comes cannot block the worker for
            // good.
            WaitFor([this] { return IsCancelRequested(); });
            Step("cancel seen");
        }
        return Step("imported " + folder);
    }
    bool ExportPersonalImplants(const std::string& path) override { return Step("export " + path); }

    // Called from workers and from a test's own thread, hence the lock. Always answers true, so an
    // override can return it as its success.
    bool Step(const std::string& step) {
        const std::lock_guard<std::mutex> guard(m_Lock);
        m_Steps.push_back(step);
        return true;
    }
    // Returns a copy made under the lock, so the caller can compare it while jobs still run.
    std::vector<std::string> Steps() {
        const std::lock_guard<std::mutex> guard(m_Lock);
        return m_Steps;
    }

    std::atomic<bool> holding{false};
    // Must stay declared before `released`, which is initialised from it. The shared future
    // remains ready once set, so a later "held" job would not stop; set_value may be called only
    // once.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();

private:
    std::mutex m_Lock;
    std::vector<std::string> m_Steps;
};

TEST_F(ManagerTest, ANewJobWaitsForTheRunningOneAndRunsItsStepsInOrder) {
    RecordingManager manager;
    ASSERT_TRUE(manager.StartUpdater("", {}, {}, {}, "held", ""));
    // The second job must be asked for while the first is surely running, not merely started.
    ASSERT_TRUE(WaitFor([&manager] { return manager.holding.load(); }));
    std::thread releaser([&manager] {
        // Gives a second job that failed to wait the time to record steps ahead of "released",
        // which the comparison would show.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // Recorded before the promise is set, so "released" always precedes "imported held".
        manager.Step("released");
        manager.release.set_value();
    });
    ASSERT_TRUE(manager.StartUpdater("source/", {{"A", {"2", "10"}}}, {{"B", {"3", ""}}}, {"C"}, "second",
                                     "archive.zip"));
    ASSERT_TRUE(manager.StartUpdater("", {}, {}, {}, "", "")) << "a job without input";
    // Waits without asking for a cancel, so each queued job runs to its end.
    manager.WaitForWorkers(false);
    // A std::thread destroyed while still joinable ends the program.
    releaser.join();
    EXPECT_THAT(manager.Steps(), ElementsAre("import held", "released", "imported held", "install A from source/",
                                             "update B", "remove C", "import second", "imported second",
                                             "export archive.zip"));
}

TEST_F(ManagerTest, WaitingForTheWorkersAsksThemToStopAndClearsTheRequestAfterwards) {
    RecordingManager manager;
    manager.WaitForWorkers(true);
    EXPECT_FALSE(manager.IsCancelRequested()) << "no worker: at once, the request cleared";
    ASSERT_TRUE(manager.StartUpdater("", {}, {}, {}, "until cancelled", ""));
    ASSERT_TRUE(WaitFor([&manager] { return manager.holding.load(); }));
    // Asks for the cancel and returns only when the job has ended by itself, so its last step is
    // in the list too.
    manager.WaitForWorkers(true);
    EXPECT_THAT(manager.Steps(), ElementsAre("import until cancelled", "cancel seen", "imported until cancelled"));
    // A request left standing would cancel the next job as soon as it started.
    EXPECT_FALSE(manager.IsCancelRequested());
}

} // namespace
} // namespace ImplantManagerTest
