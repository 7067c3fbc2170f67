#include "Settings/Settings.h"
#include "Win32/FileReplace.h"

#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

using OrvaneTest::FileExists;
using OrvaneTest::ReadFile;
using OrvaneTest::ScopedTempDir;
using OrvaneTest::WriteFile;
using Vantel::Settings;

namespace {

int FailingRename(const char*, const char*) {
    errno = EIO;
    return -1;
}

std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(IniStore, MissingFileReadsEmptyAndIsCreatedOnlyAtSync) {
    ScopedTempDir dir;
    const std::string file = dir.File("deep/er/app.ini");
    Settings settings(file);
    EXPECT_TRUE(settings.ChildKeys().empty());
    settings.SetValue("a/b", 1);
    EXPECT_EQ(settings.Value("a/b", 0), 1);
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("deep/er")));
    EXPECT_FALSE(FileExists(file));
    EXPECT_TRUE(settings.Sync());
    EXPECT_EQ(ReadFile(file), "[a]\nb=1\n");
    EXPECT_EQ(FilesIn(dir.File("deep/er")), std::vector<std::string>{"app.ini"});
}

TEST(IniStore, LocalAndExternalChangesBothSurviveSync) {
    ScopedTempDir dir;
    const std::string file = dir.File("shared.ini");
    WriteFile(file, "[g]\nold=1\n");
    Settings mine(file);
    mine.SetValue("g/x", 2);
    {
        Settings theirs(file); // another writer, e.g. another process
        theirs.SetValue("g/y", 3);
        theirs.Remove("g/old");
        EXPECT_TRUE(theirs.Sync());
    }
    EXPECT_TRUE(mine.Sync());
    EXPECT_EQ(ReadFile(file), "[g]\nx=2\ny=3\n");
    EXPECT_EQ(mine.Value("g/y", 0), 3);
    EXPECT_FALSE(mine.Contains("g/old"));
}

TEST(IniStore, ReadOnlyFileIsNotWritableAndSyncReportsFailure) {
    ScopedTempDir dir;
    const std::string file = dir.File("ro.ini");
    WriteFile(file, "k=1\n");
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
    Settings settings(file);
    EXPECT_FALSE(settings.IsWritable());
    settings.SetValue("k", 2);
    EXPECT_EQ(settings.Value("k", 0), 1);
    EXPECT_FALSE(settings.Sync());
    EXPECT_EQ(ReadFile(file), "k=1\n");
    EXPECT_TRUE(settings.Sync()); // nothing asked for since
}

TEST(IniStore, FailedRenameLeavesTheOldFileWholeAndKeepsTheChangesPending) {
    ScopedTempDir dir;
    const std::string file = dir.File("crash.ini");
    WriteFile(file, "keep=1\n");
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    Settings settings(file);
    settings.SetValue("new", 2);
    const auto previous = Platform::Win32::SetRenameFunction(&FailingRename);
    const bool synced = settings.Sync();
    Platform::Win32::SetRenameFunction(previous);
    EXPECT_FALSE(synced);
    EXPECT_EQ(ReadFile(file), "keep=1\n");
    EXPECT_EQ(FilesIn(dir.Path()), std::vector<std::string>{"crash.ini"});
    EXPECT_EQ(settings.Value("new", 0), 2);

    EXPECT_TRUE(settings.Sync());
    EXPECT_EQ(ReadFile(file), "keep=1\nnew=2\n");
    struct stat st;
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(IniStore, FileWithANulIsNeverOverwritten) {
    ScopedTempDir dir;
    const std::string file = dir.File("nul.ini");
    const std::string content("a=1\n\0b=2\n", 10);
    WriteFile(file, content);
    Settings settings(file);
    EXPECT_FALSE(settings.Contains("a"));
    settings.SetValue("c", 3);
    EXPECT_FALSE(settings.Sync());
    EXPECT_EQ(ReadFile(file), content);
}

TEST(IniStore, RemovalsShowAtOnceAndReachTheFileAtSync) {
    ScopedTempDir dir;
    const std::string file = dir.File("rm.ini");
    WriteFile(file, "k=1\n[g]\nk=2\n[h]\nk=3\n[Foo]\n");
    Settings settings(file);
    settings.Remove("k");
    EXPECT_FALSE(settings.Contains("k"));
    settings.RemoveGroup("g");
    EXPECT_FALSE(settings.ContainsGroup("g"));
    EXPECT_EQ(settings.Value("g/k", 0), 2); // until the removal is written
    settings.RemoveGroup("h");
    settings.SetValue("h/new", 1);
    settings.SetValue("foo/x", 1);
    EXPECT_EQ(settings.ChildGroups(), (std::vector<std::string>{"Foo", "foo", "h"}));
    EXPECT_TRUE(settings.Sync());
    EXPECT_EQ(ReadFile(file), "[Foo]\nx=1\n[h]\nnew=1\n");
    EXPECT_EQ(settings.Value("g/k", 0), 0);
}

TEST(IniStore, ClearOfAnApplicationStoreKeepsTheApplicationDataFolder) {
    ScopedTempDir dir;
    setenv("ORVANE_APPDATA_DIR", dir.File("appdata").c_str(), 1);
    {
        Settings settings("Vendor/Tool", "Org", false, Settings::IniFormat);
        EXPECT_EQ(settings.FileName(), dir.File("appdata/Vendor/Tool.ini"));
        settings.SetValue("k", 1);
        EXPECT_TRUE(settings.Sync());
        EXPECT_TRUE(FileExists(settings.FileName()));
        settings.Clear();
        EXPECT_FALSE(settings.Contains("k"));
    }
    unsetenv("ORVANE_APPDATA_DIR");
    EXPECT_FALSE(FileExists(dir.File("appdata/Vendor")));
    EXPECT_TRUE(FileExists(dir.File("appdata")));
}

TEST(IniStore, FilesInTheHomeFolderArePerUser) {
    ScopedTempDir dir;
    const char* previous = std::getenv("HOME");
    const std::string savedHome = previous ? previous : "";
    setenv("HOME", dir.File("Home").c_str(), 1);
    std::string upper = dir.File("HOME/x/app.ini");
    EXPECT_EQ(Settings(upper).IsSystemWide(), 0);
    EXPECT_EQ(Settings(dir.File("Home\\y.ini")).IsSystemWide(), 0);
    EXPECT_EQ(Settings(dir.File("Homeless/y.ini")).IsSystemWide(), 1);
    EXPECT_EQ(Settings().IsSystemWide(), 0);
    setenv("HOME", savedHome.c_str(), 1);
}

TEST(IniStore, BareFileNameIsWritableOnlyOnceTheFileExists) {
    ScopedTempDir dir;
    const std::string previous = std::filesystem::current_path().string();
    std::filesystem::current_path(dir.Path());
    {
        Settings missing("bare.ini");
        EXPECT_FALSE(missing.IsWritable());
        missing.SetValue("k", 1);
        EXPECT_FALSE(missing.Sync());
    }
    EXPECT_FALSE(FileExists(dir.File("bare.ini")));
    WriteFile(dir.File("bare.ini"), "");
    {
        Settings existing("bare.ini");
        EXPECT_TRUE(existing.IsWritable());
        existing.SetValue("k", 1);
        EXPECT_TRUE(existing.Sync());
    }
    std::filesystem::current_path(previous);
    EXPECT_EQ(ReadFile(dir.File("bare.ini")), "k=1\n");
}

// The reader stops at a NUL byte, so a key or text holding one must never reach the file: one such
// value would make every other setting of the file unreadable.
TEST(IniStore, ValueOrKeyWithANulIsRefusedAndTheFileStaysReadable) {
    ScopedTempDir dir;
    const std::string file = dir.File("nul-value.ini");
    {
        Settings settings(file);
        settings.SetValue("keep", 1);
        settings.SetValue("text", std::string("a\0b", 3));
        settings.SetValue(std::string("g\0/k", 4), 2);
        EXPECT_FALSE(settings.Contains("text"));
        EXPECT_FALSE(settings.Sync()); // what was refused is reported
    }
    EXPECT_EQ(ReadFile(file).find('\0'), std::string::npos);
    Settings reread(file);
    EXPECT_EQ(reread.Value("keep", 0), 1);
    EXPECT_EQ(reread.ChildKeys(), std::vector<std::string>{"keep"});
}

namespace {

size_t OpenDescriptors() {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                                             std::filesystem::directory_iterator()));
}

} // namespace

// A file whose folder takes no temporary file is written in place; when flushing it fails (a full
// disk, here a device that cannot be flushed) the write fails and its descriptor is closed.
TEST(IniStore, FailedFlushOfADirectWriteClosesTheFile) {
    const int device = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    ASSERT_GE(device, 0);
    const std::string file = "/proc/self/fd/" + std::to_string(device);
    {
        Settings settings(file, Settings::IniFormat);
        ASSERT_TRUE(settings.IsWritable());
        settings.SetValue("k", 1);
        const size_t before = OpenDescriptors();
        EXPECT_FALSE(settings.Sync());
        EXPECT_EQ(OpenDescriptors(), before);
    }
    ::close(device);
}

// Values set to what the file holds, at a Sync or at the release of the last handle, as a program
// stores its state at its close: the file stays as it was, its time and its inode with it, and no
// temporary file is left; a value that differs is written. The same holds when another writer laid the
// file out otherwise: every value as quoted text, as an export medium's copy of the settings holds them,
// or unquoted, a key in other letters, the groups in another order. Such a file had been written again
// with only its quoting changed.
TEST(IniStore, ValuesSetToWhatTheFileHoldsLeaveTheFileAsItWas) {
    for (const bool ownLayout : {true, false}) {
        SCOPED_TRACE(ownLayout ? "the store's own layout" : "another writer's layout");
        ScopedTempDir dir;
        const std::string file = dir.File("LocalConfig.ini");
        if (ownLayout) {
            Settings first(file);
            first.SetValue("Tessaly/MPR/MPRSpacing", "1000");
            first.SetValue("Tessaly/Frame/Width", 900);
        } else {
            WriteFile(file, "[Tessaly/Frame]\nwidth=\"900\"\n[Tessaly/MPR]\nMPRSpacing=1000\n");
        }
        const std::string written = ReadFile(file);
        OrvaneTest::Date(file, OrvaneTest::Ago(3600));
        struct stat before {};
        ASSERT_EQ(::stat(file.c_str(), &before), 0);
        const auto unchanged = [&](const char* when) {
            struct stat after {};
            ASSERT_EQ(::stat(file.c_str(), &after), 0);
            EXPECT_EQ(ReadFile(file), written) << when;
            EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec) << when << ": the file was written again";
            EXPECT_EQ(after.st_ino, before.st_ino) << when << ": the file was replaced";
            EXPECT_EQ(FilesIn(dir.Path()), std::vector<std::string>{"LocalConfig.ini"}) << when;
        };
        {
            Settings closing(file);
            closing.SetValue("Tessaly/MPR/MPRSpacing", "1000");
            closing.SetValue("Tessaly/Frame/Width", 900);
            EXPECT_TRUE(closing.Sync());
            unchanged("at a Sync");
            closing.SetValue("Tessaly/Frame/Width", 900);
        }
        unchanged("at the release");
        {
            Settings changing(file);
            changing.SetValue("Tessaly/Frame/Width", 1200);
            EXPECT_TRUE(changing.Sync());
        }
        EXPECT_NE(ReadFile(file).find("idth=1200"), std::string::npos) << ReadFile(file);
    }
}
