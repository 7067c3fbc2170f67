#include "Win32/FileReplace.h"
#include "Win32/ProcessIdentity.h"
#include "Win32/StoreRecord.h"
#include "Win32/TemporaryFile.h"

#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

using namespace Platform::Win32;
using OrvaneTest::FileExists;
using OrvaneTest::ReadFile;
using OrvaneTest::ScopedTempDir;
using OrvaneTest::WriteFile;

namespace fs = std::filesystem;

namespace {

// The records in a folder (their names).
std::vector<std::string> Records(const std::string& folder) {
    std::vector<std::string> records;
    for (const auto& entry : fs::directory_iterator(folder))
        if (TemporaryFile::IsTemporaryName(entry.path().filename().string(), ".Store.", ".record"))
            records.push_back(entry.path().string());
    return records;
}

// Runs the work in a child process that ends at once after it, as a store killed there ends: nothing of
// it is taken back, its record stays.
void KilledAfter(const std::function<void()>& work) {
    const pid_t child = ::fork();
    if (child == 0) {
        work();
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// A record as another workstation's running store leaves it.
std::string OtherWorkstationsRecord(const std::string& names) {
    return std::string("Orvane store record 1\nkind=files\nuser=anna\nhost=desk-2\nboot=other\nprocess=4711\n"
                       "processstart=5\n") +
           names;
}

} // namespace

// What a store killed before its end left, as its record names it, goes at the next sweep, and nothing
// else: files the user named as the stores name theirs (the setup's staging folder, a settings write's
// temporary file, the settings store's probe), files the killed store finished (renamed into place, or
// let go by the store's own rule) and whatever a record of a store that may still run names (this
// process's, another workstation's) stay, whatever their names and dates. Name and date had been the whole
// proof: a user's ".setup.backup/" and "INIFILE01" went with the leftovers.
TEST(StoreRecord, OnlyWhatARecordOfAStoreGoneNamesGoes) {
    ScopedTempDir dir;
    const std::string folder = dir.Path();
    std::map<std::string, std::string> users{
        {folder + "/INIFILE01", "[the user's]"},
        {folder + "/.tmp-Kil123", "a user's file of a temporary file's name"},
        {folder + "/.setup.backup/LocalConfig.ini", "the user's backup"},
        {folder + "/ScreenShot_1.2.3.png", "a picture the user copied in"},
    };
    for (const auto& [path, bytes] : users) {
        fs::create_directories(fs::path(path).parent_path());
        WriteFile(path, bytes);
        OrvaneTest::Date(path, OrvaneTest::Ago(7200));
    }
    const std::string finished = folder + "/finished.xml";
    const std::string unfinished = folder + "/unfinished.xml";
    const std::string kept = folder + "/kept by its store.xml";
    const std::string held = folder + "/held.xml";
    KilledAfter([&] {
        StoreRecord record(folder, "files");
        // A whole file put in place: finished, its temporary file done.
        ReplaceFileContents(finished, "<done/>");
        // One killed before its rename: the temporary file stays, noted.
        TemporaryFile writing(unfinished, ".tmp-", "");
        writing.Write("<half", 5);
        // A file made under its final name, and one the store's own rule will keep.
        record.Note(unfinished);
        WriteFile(unfinished, "<unlisted/>");
        record.Note(kept);
        WriteFile(kept, "<listed elsewhere/>");
        // A staging folder, what it holds its own.
        std::string staged;
        TemporaryFile::CreateFolder(folder, ".setup.", staged);
        WriteFile(staged + "/0", "a staged copy");
        // A file of the store's that a writer of another process holds.
        record.Note(held);
        WriteFile(held, "<being written/>");
        ::_exit(0);
    });
    // What the killed store made under names of its own.
    std::string temporary, staging;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (TemporaryFile::IsTemporaryName(name, ".tmp-", "") && name != ".tmp-Kil123")
            temporary = entry.path().string();
        if (TemporaryFile::IsTemporaryName(name, ".setup.", "") && name != ".setup.backup")
            staging = entry.path().string();
    }
    ASSERT_FALSE(temporary.empty());
    ASSERT_FALSE(staging.empty());
    ASSERT_EQ(Records(folder).size(), 1u) << "the killed store left no record";
    const int holder = ::open(held.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);

    // A store of this process at work in the same folder, and one of another workstation: what they name
    // stays, named by a gone store's record or not.
    StoreRecord running(folder, "files");
    const std::string mine = folder + "/mine.xml";
    ASSERT_TRUE(running.Note(mine));
    WriteFile(mine, "<being stored/>");
    WriteFile(folder + "/.Store.Othr01.record", OtherWorkstationsRecord("file theirs.xml\n"));
    WriteFile(folder + "/theirs.xml", "<another workstation's/>");
    // A record of another kind of store is not this sweep's.
    WriteFile(folder + "/.Store.Kind01.record",
              "Orvane store record 1\nkind=setup\nuser=x\nhost=" + HostName() +
                  "\nboot=" + BootId() + "\nprocess=999999999\nprocessstart=1\nfolder other.kind\n");
    fs::create_directories(folder + "/other.kind");

    std::vector<std::string> asked;
    const int removed = StoreRecord::RemoveLeftovers(folder, "files", [&](const StoreRecord::Entry& entry) {
        asked.push_back(entry.path);
        return entry.path != kept;
    });
    ::close(holder);
    EXPECT_EQ(removed, 3) << "the temporary file, the unlisted file and the staging folder";
    EXPECT_FALSE(FileExists(temporary)) << "a killed write's temporary file stays";
    EXPECT_FALSE(FileExists(unfinished)) << "a killed store's file stays";
    EXPECT_FALSE(fs::exists(staging)) << "a killed store's staging folder stays";
    EXPECT_EQ(ReadFile(kept), "<listed elsewhere/>") << "a file the store's rule keeps was removed";
    EXPECT_EQ(ReadFile(finished), "<done/>");
    EXPECT_EQ(ReadFile(held), "<being written/>") << "a file a writer holds was removed";
    EXPECT_EQ(ReadFile(mine), "<being stored/>") << "a running store's file was removed";
    EXPECT_EQ(ReadFile(folder + "/theirs.xml"), "<another workstation's/>");
    EXPECT_TRUE(fs::exists(folder + "/other.kind")) << "another kind's leftover went";
    for (const auto& [path, bytes] : users)
        EXPECT_EQ(ReadFile(path), bytes) << "a file of the user's was removed or changed: " << path;
    EXPECT_EQ(std::count(asked.begin(), asked.end(), finished), 0) << "a finished file was asked about";
    // The gone store's record went; the others' stay.
    EXPECT_TRUE(FileExists(folder + "/.Store.Othr01.record"));
    EXPECT_TRUE(FileExists(folder + "/.Store.Kind01.record"));
    EXPECT_EQ(Records(folder).size(), 3u);
    EXPECT_EQ(StoreRecord::RemoveLeftovers(folder, "files"), 0) << "a second sweep found more";
}

namespace {

std::string g_Watched;
std::string g_Named;
bool g_NamedBeforeMade = true;
int g_Steps = 0;

// At each line a record takes: the path noted is in a record on disk, and not made yet.
void CheckNamedFirst() {
    ++g_Steps;
    if (g_Named.empty())
        return;
    bool named = false;
    for (const std::string& record : Records(g_Watched))
        named = named || ReadFile(record).find(fs::path(g_Named).filename().string()) != std::string::npos;
    g_NamedBeforeMade = g_NamedBeforeMade && named && !FileExists(g_Named);
    g_Named.clear();
}

} // namespace

// A record names each file before it is made, the temporary files of the one writer among them, and goes
// once nothing it names is left undone; a store that noted nothing writes no record. A record is of its
// folder's tree: a path elsewhere is refused, one inside a folder noted is that folder's.
TEST(StoreRecord, ARecordNamesAFileBeforeItIsMadeAndGoesOnceAllIsDone) {
    ScopedTempDir dir;
    g_Watched = dir.Path();
    {
        StoreRecord record(dir.Path(), "files");
        EXPECT_TRUE(Records(dir.Path()).empty()) << "a record written before anything was noted";
        const StoreRecord::StepHook previous = StoreRecord::SetStepHook(&CheckNamedFirst);
        g_Named = dir.File("analysis.xml");
        ASSERT_TRUE(record.Note(g_Named));
        WriteFile(dir.File("analysis.xml"), "<a/>");
        // The one writer's temporary file, noted as it is made.
        TemporaryFile writing(dir.File("table.xml"), ".tmp.", ".part");
        ASSERT_TRUE(writing.IsOpen());
        EXPECT_NE(ReadFile(Records(dir.Path()).front()).find(fs::path(writing.GetPath()).filename().string()),
                  std::string::npos);
        ASSERT_TRUE(writing.Write("<t/>", 4));
        ASSERT_TRUE(writing.Commit());
        EXPECT_EQ(record.Pending().size(), 1u) << "a temporary file renamed into place is still undone";
        StoreRecord::SetStepHook(previous);
        EXPECT_TRUE(g_NamedBeforeMade) << "a file was made before its record named it";

        errno = 0;
        EXPECT_FALSE(record.Note(dir.Path() + "/../elsewhere.xml"));
        EXPECT_EQ(errno, EINVAL);
        EXPECT_FALSE(record.Note("/tmp/elsewhere.xml"));
        ASSERT_TRUE(record.Note(dir.File("Captures"), StoreRecord::Kind::Folder));
        fs::create_directories(dir.File("Captures"));
        const std::size_t before = ReadFile(Records(dir.Path()).front()).size();
        ASSERT_TRUE(record.Note(dir.File("Captures/1.dcm")));
        EXPECT_EQ(ReadFile(Records(dir.Path()).front()).size(), before) << "a file of a folder noted took a line";
        record.Done(dir.File("Captures"));
        record.Done(dir.File("analysis.xml"));
        EXPECT_TRUE(Records(dir.Path()).empty()) << "a record with nothing undone stays";
        EXPECT_TRUE(record.Pending().empty());
    }
    EXPECT_EQ(ReadFile(dir.File("table.xml")), "<t/>");
    EXPECT_GT(g_Steps, 2);
    // The record of a store that ends with something undone goes with it: what it named stays.
    {
        StoreRecord record(dir.Path(), "files");
        ASSERT_TRUE(record.Note(dir.File("undone.xml")));
        WriteFile(dir.File("undone.xml"), "<u/>");
        EXPECT_EQ(Records(dir.Path()).size(), 1u);
    }
    EXPECT_TRUE(Records(dir.Path()).empty());
    EXPECT_EQ(ReadFile(dir.File("undone.xml")), "<u/>");
}

namespace {

// A file system that keeps no modes, as a FAT drive through FUSE is: fchmod answers ENOSYS while set.
bool g_NoModes = false;

} // namespace

extern "C" int fchmod(int descriptor, mode_t mode) {
    if (g_NoModes) {
        errno = ENOSYS;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_fchmod, descriptor, mode));
}

// On a drive that keeps no modes the whole file is put in place all the same, its bytes and the rename
// being what must succeed; a temporary file's commit had required the mode and stored nothing there
// ("Function not implemented").
TEST(StoreRecord, AFileSystemWithoutModesTakesWholeFiles) {
    ScopedTempDir dir;
    WriteFile(dir.File("a.txt"), "old");
    g_NoModes = true;
    const bool replaced = ReplaceFileContents(dir.File("a.txt"), "new");
    const bool written = TemporaryFile::WriteWhole(dir.File("b.txt"), "fresh", 5);
    std::string failure = std::strerror(errno);
    g_NoModes = false;
    EXPECT_TRUE(replaced) << failure;
    EXPECT_TRUE(written) << failure;
    EXPECT_EQ(ReadFile(dir.File("a.txt")), "new");
    EXPECT_EQ(ReadFile(dir.File("b.txt")), "fresh");
}
