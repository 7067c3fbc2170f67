#include "Win32/FileReplace.h"
#include "Win32/ProcessIdentity.h"
#include "Win32/StoreRecord.h"
#include "Win32/TemporaryFile.h"

#include "CraftedStoreRecord.h"
#include "ExternalTool.h"
#include "NoBirthTimeFileSystem.h"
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
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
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

// A record as a store of this workstation's that is gone leaves it, of that kind, holding the lines.
std::string GoneStoresRecord(const std::string& kind, const std::string& lines) {
    return OrvaneTest::GoneStoresRecord(kind, HostName(), BootId(), lines);
}

using OrvaneTest::MadeLine;

// Every file below the folder as it lies, but those the names leave out.
std::map<std::string, OrvaneTest::StoredFile>
FilesBelowBut(const std::string& folder, const std::function<bool(const std::string&)>& out) {
    std::map<std::string, OrvaneTest::StoredFile> files = OrvaneTest::StoredFilesBelow(folder);
    for (auto file = files.begin(); file != files.end();)
        file = out(file->first) ? files.erase(file) : std::next(file);
    return files;
}

// Shapes that every name of the first two depths has: the sweeps of these tests judge their records by
// what the lines say, not by the names' shapes.
const std::vector<StoreRecord::Shape>& AnyName() {
    static const std::vector<StoreRecord::Shape> shapes = [] {
        std::vector<StoreRecord::Shape> all;
        for (const char* name : {"*", "*/*"}) {
            all.push_back({StoreRecord::Kind::File, name});
            all.push_back({StoreRecord::Kind::Folder, name});
            all.push_back({StoreRecord::Kind::Move, name, name});
        }
        return all;
    }();
    return shapes;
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
        record.Made(unfinished);
        record.Note(kept);
        WriteFile(kept, "<listed elsewhere/>");
        record.Made(kept);
        // A staging folder, what it holds its own.
        std::string staged;
        TemporaryFile::CreateFolder(folder, ".setup.", staged);
        WriteFile(staged + "/0", "a staged copy");
        // A file of the store's that a writer of another process holds.
        record.Note(held);
        WriteFile(held, "<being written/>");
        record.Made(held);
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
    const int removed =
        StoreRecord::RemoveLeftovers(folder, "files", AnyName(), [&](const StoreRecord::Entry& entry) {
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
    EXPECT_EQ(StoreRecord::RemoveLeftovers(folder, "files", AnyName()), 0) << "a second sweep found more";
}

// A record in a folder others write too (a FAT or network drive, a key or disc a colleague made, a copied
// folder) that holds a line no store of ours writes, in the folder of each kind of sweep, each line naming
// what it is after as the store's lines would (the file it is made of told): the record is refused whole,
// nothing it names is removed (not even its own leftover named before that line), it stays, and the sweep
// tells which record and why. A link on the way to a name, or at its end, is never passed: what lies beyond
// stays while the record's own leftover goes. The user's files in the scratch home, every one of them, are
// byte for byte as they were. A record in a volume's folder with "folder ..%00" had removed the patient's
// folder's whole tree (the check that the name lies below saw "..\0", the system ".."), and a link in
// the middle of a name had been followed.
TEST(StoreRecord, ARecordWithALineNoStoreWritesIsRefusedWholeAndNoLinkIsPassedInEverySweepsFolder) {
    ScopedTempDir dir;
    const std::string home = dir.File("home");
    for (const auto& [name, bytes] :
         {std::pair<const char*, const char*>{"Documents/letter.odt", "Dear colleague"},
          {"Patients/P1/head.dcm", "DICM head"},
          {"Patients/P1/ct/slice1.dcm", "DICM slice"},
          {".config/suite/LocalConfig.ini", "[settings]"},
          {"Lumetra/velo2-bellmoor", "the viewer"},
          {"key/notes.txt", "the key's own"},
          {"key/Data/Jaw/ct1.dcm", "DICM exported"}}) {
        fs::create_directories(fs::path(home + "/" + name).parent_path());
        WriteFile(home + "/" + name, bytes);
    }
    // Each sweep's folder: the volume's (an open's "files"), the patient's (an open's and a reformat's
    // "volume"), the settings' (a start's), the installation's (a setup's), the medium's data folder (an
    // export's).
    const std::pair<const char*, const char*> sweeps[] = {{"files", "Patients/P1/ct"},
                                                          {"volume", "Patients/P1"},
                                                          {"settings", ".config/suite"},
                                                          {"setup", "Lumetra"},
                                                          {"export", "key/Data"}};
    const std::string control = "mine\a.txt";
    struct Case {
        const char* what;
        // The record's line after its own leftover's, for the sweep's folder.
        std::function<std::string(const std::string&)> lines;
        // Why it is refused; none for a record that is swept.
        const char* refusal;
    };
    const Case cases[] = {
        {"a NUL", [](const std::string& f) { return "folder ..%00\n" + MadeLine("..%00", f + "/.."); },
         "a byte below 0x20 in a name"},
        {"a NUL as it lies",
         [](const std::string& f) { return std::string("folder ..\0\n", 11) + MadeLine("..%00", f + "/.."); },
         "a byte below 0x20 in a name"},
        {"a control byte",
         [&](const std::string& f) {
             return "file mine%07.txt\n" + MadeLine("mine%07.txt", f + "/" + control);
         },
         "a byte below 0x20 in a name"},
        {"a \"..\"", [](const std::string& f) { return "folder ..\n" + MadeLine("..", f + "/.."); },
         "a part \"..\" in a name"},
        {"an escaped \"..\"",
         [](const std::string& f) { return "folder %2E%2E\n" + MadeLine("%2E%2E", f + "/.."); },
         "a part \"..\" in a name"},
        {"a \".\"",
         [](const std::string& f) { return "file ./own.tmp\n" + MadeLine("./own.tmp", f + "/own.tmp"); },
         "a part \".\" in a name"},
        {"a name from the root",
         [&](const std::string&) { return "folder " + home + "\n" + MadeLine(home, home); },
         "an empty part in a name"},
        {"an empty part",
         [](const std::string& f) { return "file x//own.tmp\n" + MadeLine("x//own.tmp", f + "/own.tmp"); },
         "an empty part in a name"},
        {"a cut escape", [](const std::string&) { return std::string("file own.tmp%2\n"); },
         "an escape that is not %XX"},
        {"a link in the middle",
         [](const std::string& f) {
             return "file link/letter.odt\n" + MadeLine("link/letter.odt", f + "/link/letter.odt");
         },
         nullptr},
        {"a link at the end",
         [](const std::string& f) { return "file last.odt\n" + MadeLine("last.odt", f + "/last.odt"); },
         nullptr},
        {"a folder that is a link",
         [](const std::string& f) { return "folder linked\n" + MadeLine("linked", f + "/linked"); }, nullptr},
    };
    for (const auto& [kind, below] : sweeps) {
        const std::string folder = home + "/" + below;
        // What a case puts in the folder, every record included, is none of the user's files.
        const auto theCases = [&folder, &control](const std::string& path) {
            const std::string name = fs::path(path).filename().string();
            return fs::path(path).parent_path() == folder &&
                   (name == "own.tmp" || name == control || name.rfind(".Store.", 0) == 0);
        };
        const auto users = FilesBelowBut(home, theCases);
        ASSERT_EQ(users.size(), 7u);
        for (const Case& c : cases) {
            const std::string where = std::string(kind) + " sweep, " + c.what;
            WriteFile(folder + "/own.tmp", "the record's own leftover");
            WriteFile(folder + "/" + control, "a name with a control byte");
            fs::create_directory_symlink(home + "/Documents", folder + "/link");
            fs::create_directory_symlink(home + "/Documents", folder + "/linked");
            fs::create_symlink(home + "/Documents/letter.odt", folder + "/last.odt");
            const std::string record = folder + "/.Store.Craft1.record";
            WriteFile(record,
                      GoneStoresRecord(kind, "file own.tmp\n" + MadeLine("own.tmp", folder + "/own.tmp") +
                                                 c.lines(folder)));
            std::vector<std::string> refused;
            const int removed = StoreRecord::RemoveLeftovers(folder, kind, AnyName(), {}, &refused);
            EXPECT_EQ(FilesBelowBut(home, theCases), users)
                << where << ": a file of the user's went or changed";
            EXPECT_EQ(OrvaneTest::FolderTree(home + "/Documents"), "letter.odt\n") << where;
            for (const char* link : {"link", "linked", "last.odt"})
                EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder + "/" + link))) << where << ": " << link;
            if (c.refusal != nullptr) {
                EXPECT_EQ(removed, 0) << where;
                EXPECT_TRUE(FileExists(folder + "/own.tmp")) << where << ": a refused record's leftover went";
                EXPECT_TRUE(FileExists(record)) << where << ": the refused record went";
                ASSERT_EQ(refused.size(), 1u) << where;
                EXPECT_EQ(refused.front().rfind(record + ": line ", 0), 0u)
                    << where << ": " << refused.front();
                EXPECT_NE(refused.front().find(c.refusal), std::string::npos)
                    << where << ": " << refused.front();
            } else {
                EXPECT_EQ(removed, 1) << where;
                EXPECT_FALSE(FileExists(folder + "/own.tmp")) << where << ": the record's own leftover stays";
                EXPECT_FALSE(FileExists(record)) << where;
                EXPECT_TRUE(refused.empty()) << where << ": " << (refused.empty() ? "" : refused.front());
            }
            for (const char* name : {"own.tmp", "link", "linked", "last.odt", ".Store.Craft1.record"})
                fs::remove(folder + "/" + name);
            fs::remove(folder + "/" + control);
        }
    }
}

// A record tells which file its store made, once it is made: a file of a name the store noted but had
// not made when it was killed is someone else's and stays (a backup the user put there, another
// program's file); the file it made goes; a file that took its name since (the store's moved aside)
// stays, and so does the store's under the other name, which no record names. The same for a folder. A
// noted name alone had been the proof, and the user's backup had gone ("1 removed").
TEST(StoreRecord, ASweepRemovesOnlyTheFileItsStoreMadeNeverALaterOneOfItsName) {
    ScopedTempDir dir;
    const std::string folder = dir.Path();
    fs::create_directories(dir.File("Analyses"));
    const std::string analysis = dir.File("Analyses/9.8.7.xml");
    const std::string captures = dir.File("Captures");
    for (const bool asFolder : {false, true}) {
        const std::string path = asFolder ? captures : analysis;
        const auto make = [&] {
            if (asFolder)
                fs::create_directory(captures);
            else
                WriteFile(analysis, "<unlisted/>");
        };
        const StoreRecord::Kind kind = asFolder ? StoreRecord::Kind::Folder : StoreRecord::Kind::File;
        const auto usersOwn = [&] {
            if (asFolder)
                WriteFile(captures + "/mine.png", "the user's");
            else
                WriteFile(analysis, "<a backup of the user's/>");
        };
        const auto usersOwnIsThere = [&] {
            return asFolder ? ReadFile(captures + "/mine.png") == "the user's"
                            : ReadFile(analysis) == "<a backup of the user's/>";
        };
        const auto killedOnceMade = [&] {
            KilledAfter([&] {
                StoreRecord record(folder, "files");
                record.Note(path, kind);
                make();
                record.Made(path);
                ::_exit(0);
            });
        };
        // Killed after its note, before it made anything: the user's file of that name stays.
        KilledAfter([&] {
            StoreRecord record(folder, "files");
            record.Note(path, kind);
            ::_exit(0);
        });
        fs::create_directories(captures);
        usersOwn();
        EXPECT_EQ(StoreRecord::RemoveLeftovers(folder, "files", AnyName()), 0) << asFolder;
        EXPECT_TRUE(usersOwnIsThere()) << asFolder << ": the user's file under a noted name went";
        fs::remove_all(path);
        // Killed once it had made it: what it made goes.
        killedOnceMade();
        EXPECT_EQ(StoreRecord::RemoveLeftovers(folder, "files", AnyName()), 1) << asFolder;
        EXPECT_FALSE(fs::exists(path)) << asFolder << ": what a killed store made stays";
        // Made, then moved aside, and a file of the user's under its name.
        killedOnceMade();
        fs::rename(path, dir.File("aside"));
        fs::create_directories(captures);
        usersOwn();
        EXPECT_EQ(StoreRecord::RemoveLeftovers(folder, "files", AnyName()), 0) << asFolder;
        EXPECT_TRUE(usersOwnIsThere()) << asFolder << ": a later file of the made one's name went";
        EXPECT_TRUE(fs::exists(dir.File("aside"))) << asFolder;
        EXPECT_TRUE(Records(folder).empty()) << asFolder;
        fs::remove_all(path);
        fs::remove_all(dir.File("aside"));
    }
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

namespace {

// The device and inode a record's "made" line tells for the name, "" when it tells none.
std::string MadeIdentity(const std::string& record, const std::string& name) {
    const std::string text = ReadFile(record);
    const std::string line = "made " + name + " ";
    const std::size_t at = text.find(line);
    if (at == std::string::npos)
        return std::string();
    const std::string rest = text.substr(at + line.size(), text.find('\n', at) - at - line.size());
    return rest.substr(0, rest.rfind(' '));
}

std::string IdentityOf(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0)
        return std::string();
    return std::to_string(status.st_dev) + " " + std::to_string(status.st_ino);
}

// A drive of each kind a store may work on, mounted over a folder of the test's.
struct Drive {
    const char* what;
    // Whether the drive tells a later file from the one made (a birth time, inodes it keeps).
    bool tellsLaterFiles;
};

} // namespace

// A store killed on a drive that keeps no birth time and hands inode numbers out afresh (a FAT drive
// through FUSE, stood in by a FUSE file system of the tests' own), and on ext4: a user's backup copied
// (cp -p) under the name of a file the store made, after that file was removed, stays, on the FUSE drive
// though it has the device and inode the record tells; the store's own temporary file and staging folder,
// whose random names no user gives, go on both drives, after a remount too; a file the store made under a
// final name goes where the drive tells it from a later one (ext4) and is left in place, and told so,
// where it cannot. The record's identity had been the whole proof on every drive: the user's backup went.
TEST(StoreRecord, WhereTheDriveCannotTellALaterFileFromTheOneMadeOnlyTheStoresTemporaryNamesGo) {
    using Shape = StoreRecord::Shape;
    const std::vector<Shape> shapes{{StoreRecord::Kind::File, "Analyses/<uid>[#].xml"},
                                    {StoreRecord::Kind::File, "Analyses/.tmp-??????"},
                                    {StoreRecord::Kind::Folder, ".VOL_??????"}};
    for (const Drive& drive : {Drive{"ext4", true}, Drive{"FUSE without birth times", false}}) {
        SCOPED_TRACE(drive.what);
        ScopedTempDir dir;
        fs::create_directories(dir.File("backing"));
        fs::create_directories(dir.File("drive"));
        std::unique_ptr<OrvaneTest::NoBirthTimeFileSystem> fuse;
        std::unique_ptr<OrvaneTest::Ext4Image> ext4;
        if (drive.tellsLaterFiles) {
            ext4 = std::make_unique<OrvaneTest::Ext4Image>(dir.File("ext4.img"), dir.File("drive"), "8M");
            if (!ext4->IsMounted())
                GTEST_SKIP() << ext4->Failure();
        } else {
            fuse =
                std::make_unique<OrvaneTest::NoBirthTimeFileSystem>(dir.File("backing"), dir.File("drive"));
            if (!fuse->IsMounted())
                GTEST_SKIP() << fuse->Failure();
        }
        const std::string folder = dir.File("drive/Patient");
        fs::create_directories(folder + "/Analyses");
        const std::string analysis = folder + "/Analyses/1.2.3.xml";
        const std::string backup = dir.File("backup.xml");
        WriteFile(backup, "<the user's backup/>");
        OrvaneTest::Date(backup, OrvaneTest::Ago(86400));
        // A store killed once it made its analysis, a temporary file beside it and a staging folder.
        const auto killedStore = [&] {
            KilledAfter([&] {
                StoreRecord record(folder, "files");
                record.Note(analysis);
                WriteFile(analysis, "<unlisted/>");
                record.Made(analysis);
                TemporaryFile writing(folder + "/Analyses/table.xml", ".tmp-", "");
                writing.Write("<half", 5);
                std::string staging;
                TemporaryFile::CreateFolder(folder, ".VOL_", staging);
                WriteFile(staging + "/slice.dcm", "DICM staged");
                ::_exit(0);
            });
            ASSERT_EQ(Records(folder).size(), 1u);
        };
        const auto temporaries = [&] {
            std::vector<std::string> left;
            for (const char* below : {"", "/Analyses"})
                for (const auto& entry : fs::directory_iterator(folder + below)) {
                    const std::string name = entry.path().filename().string();
                    if (TemporaryFile::IsTemporaryName(name, ".tmp-", "") ||
                        TemporaryFile::IsTemporaryName(name, ".VOL_", ""))
                        left.push_back(name);
                }
            return left;
        };

        // The user's backup under the name of the analysis the store made, once that one went.
        killedStore();
        const std::string record = Records(folder).front();
        const std::string noted = MadeIdentity(record, "Analyses/1.2.3.xml");
        ASSERT_FALSE(noted.empty());
        fs::remove(analysis);
        ASSERT_TRUE(OrvaneTest::RunTool({"cp", "-p", backup, analysis}).Succeeded());
        if (!drive.tellsLaterFiles) {
            ASSERT_EQ(IdentityOf(analysis), noted)
                << "the drive gave the backup another inode than the one made";
        }
        ASSERT_EQ(temporaries().size(), 2u);
        std::vector<StoreRecord::Swept> swept;
        EXPECT_EQ(StoreRecord::RemoveLeftovers(folder, "files", shapes, {}, nullptr, &swept), 2);
        EXPECT_EQ(ReadFile(analysis), "<the user's backup/>") << "the user's backup went";
        EXPECT_TRUE(temporaries().empty()) << "a temporary leftover of the store's stays";
        EXPECT_TRUE(Records(folder).empty());
        std::vector<std::string> removed, kept;
        for (const StoreRecord::Swept& item : swept) {
            EXPECT_EQ(item.record, record);
            (item.removed ? removed : kept).push_back(item.path);
        }
        EXPECT_EQ(removed.size(), 2u);
        EXPECT_EQ(kept,
                  drive.tellsLaterFiles ? std::vector<std::string>{} : std::vector<std::string>{analysis})
            << "a file under a final name left in place was not told";
        fs::remove(analysis);

        // The store's own analysis, as it made it, after a remount of the drive that tells no later file.
        killedStore();
        if (fuse) {
            ASSERT_TRUE(fuse->Remount()) << fuse->Failure();
        }
        swept.clear();
        EXPECT_EQ(StoreRecord::RemoveLeftovers(folder, "files", shapes, {}, nullptr, &swept),
                  drive.tellsLaterFiles ? 3 : 2);
        EXPECT_EQ(FileExists(analysis), !drive.tellsLaterFiles)
            << (drive.tellsLaterFiles ? "the store's own analysis stays"
                                      : "a final name went on a drive that "
                                        "cannot tell a later file from it");
        EXPECT_TRUE(temporaries().empty()) << "a temporary leftover of the store's stays";
        ASSERT_EQ(swept.size(), 3u);
        EXPECT_TRUE(Records(folder).empty());
    }
}

namespace {

// What a record held each time it was flushed, while watched.
bool g_WatchFlushes = false;
std::vector<std::string> g_Flushed;

} // namespace

extern "C" int fdatasync(int descriptor) {
    if (g_WatchFlushes) {
        std::string held;
        char block[4096];
        for (off_t at = 0;;) {
            const ssize_t got = ::pread(descriptor, block, sizeof block, at);
            if (got <= 0)
                break;
            held.append(block, static_cast<std::size_t>(got));
            at += got;
        }
        g_Flushed.push_back(held);
    }
    return static_cast<int>(::syscall(SYS_fdatasync, descriptor));
}

// Each "done" line is on the disk before the store goes on, the last one before the record goes: what
// follows relies on it (the next step, a sweep of another store, a drive pulled once an export's folder
// was renamed into place). The done lines had not been flushed: a key pulled after the rename left a
// record naming the finished guides' folders as unfinished, for the next export's sweep to take.
TEST(StoreRecord, EveryDoneLineIsOnTheDiskBeforeTheStoreGoesOn) {
    ScopedTempDir dir;
    StoreRecord record(dir.Path(), "export");
    const std::vector<std::string> guides{dir.File("Guide1"), dir.File("Guide2"), dir.File("Guide3")};
    for (const std::string& guide : guides) {
        ASSERT_TRUE(record.Note(guide, StoreRecord::Kind::Folder));
        fs::create_directory(guide);
        ASSERT_TRUE(record.Made(guide));
    }
    ASSERT_EQ(Records(dir.Path()).size(), 1u);
    g_Flushed.clear();
    g_WatchFlushes = true;
    for (const std::string& guide : guides) {
        const std::string name = fs::path(guide).filename().string();
        const std::size_t before = g_Flushed.size();
        record.Done(guide);
        EXPECT_GT(g_Flushed.size(), before) << name << ": the done line was not flushed";
        EXPECT_NE(g_Flushed.empty() ? std::string::npos : g_Flushed.back().find("done " + name + "\n"),
                  std::string::npos)
            << name << ": the record reached the disk without its done line";
    }
    g_WatchFlushes = false;
    EXPECT_TRUE(Records(dir.Path()).empty()) << "a record with nothing undone stays";
}

// A gone store's record that names, with the true identity of each (as a record the program would write
// names it, this user's, of this workstation), a file or folder of no shape its kind of store makes there,
// or one that a shape's own test says is none of the store's: the record is refused whole, told with the
// line and why, and nothing it names goes, its own temporary leftover neither; a record naming only what its
// store makes, where it makes it, removes it. A record had removed whatever its lines named: a user's
// letter, a backup analysis, the file table, an exported volume's folder, a running viewer's mark.
TEST(StoreRecord, ARecordNamingWhatItsKindOfStoreNeverMakesThereIsRefusedWholeAndTold) {
    using Shape = StoreRecord::Shape;
    std::vector<Shape> shapes{{StoreRecord::Kind::File, ".tmp-??????"},
                              {StoreRecord::Kind::File, "Analyses/<uid>[#].xml"},
                              {StoreRecord::Kind::Folder, "*", {}, {"*.dcm"}}};
    Shape mark(StoreRecord::Kind::File, ".mark.??????");
    mark.ours = [](const std::string& path) { return ReadFile(path) != "a running viewer's"; };
    shapes.push_back(mark);
    struct Case {
        const char* what;
        // The name the record's second line notes, and whether that record is swept.
        const char* name;
        bool folder;
        const char* refusal;
    };
    const Case cases[] = {
        {"a letter of the user's", "Documents/letter.odt", false, "a name no store of this kind makes there"},
        {"a backup analysis", "Analyses/backup-analysis.xml", false,
         "a name no store of this kind makes there"},
        {"the file table", "FilesManager.xml", false, "a name no store of this kind makes there"},
        {"an exported volume's folder", "ct", true,
         "a folder that holds what no store of this kind puts in it"},
        {"a running viewer's mark", ".mark.Run001", false, "a file no store of this kind made"},
        {"a guide's folder of the store's", "Guide1", true, nullptr},
        {"an analysis of the store's", "Analyses/1.2.3#0002.xml", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedTempDir dir;
        const std::string folder = dir.Path();
        for (const auto& [name, bytes] :
             {std::pair<const char*, const char*>{"Documents/letter.odt", "Dear colleague"},
              {"Analyses/backup-analysis.xml", "<a backup/>"},
              {"Analyses/1.2.3#0002.xml", "<the store's/>"},
              {"FilesManager.xml", "<the table/>"},
              {"ct/FilesManager.xml", "<the exported volume's table/>"},
              {"ct/ct1.dcm", "DICM exported"},
              {".mark.Run001", "a running viewer's"},
              {"Guide1/guide.dcm", "DICM the store's guide"},
              {".tmp-Own001", "the record's own leftover"}}) {
            fs::create_directories(fs::path(dir.File(name)).parent_path());
            WriteFile(dir.File(name), bytes);
        }
        const std::string record = dir.File(".Store.Craft1.record");
        WriteFile(record, GoneStoresRecord("files", "file .tmp-Own001\n" +
                                                        MadeLine(".tmp-Own001", dir.File(".tmp-Own001")) +
                                                        (c.folder ? "folder " : "file ") + c.name + "\n" +
                                                        MadeLine(c.name, dir.File(c.name))));
        std::vector<std::string> refused;
        const int removed = StoreRecord::RemoveLeftovers(folder, "files", shapes, {}, &refused);
        if (c.refusal != nullptr) {
            EXPECT_EQ(removed, 0);
            EXPECT_TRUE(fs::exists(dir.File(c.name))) << "what the record named went";
            EXPECT_TRUE(FileExists(dir.File(".tmp-Own001"))) << "a refused record's own leftover went";
            EXPECT_TRUE(FileExists(record)) << "the refused record went";
            ASSERT_EQ(refused.size(), 1u);
            EXPECT_EQ(refused.front(), record + ": line 10 \"" + (c.folder ? "folder " : "file ") + c.name +
                                           "\": " + c.refusal);
        } else {
            EXPECT_EQ(removed, 2);
            EXPECT_FALSE(fs::exists(dir.File(c.name))) << "what the store made stays";
            EXPECT_FALSE(FileExists(dir.File(".tmp-Own001")));
            EXPECT_FALSE(FileExists(record));
            EXPECT_TRUE(refused.empty()) << refused.front();
        }
        for (const char* users : {"Documents/letter.odt", "Analyses/backup-analysis.xml", "FilesManager.xml",
                                  "ct/FilesManager.xml", "ct/ct1.dcm", ".mark.Run001"})
            EXPECT_TRUE(FileExists(dir.File(users))) << users;
    }
}
