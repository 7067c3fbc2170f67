#include "DataSources/VolumeFolderViewers.h"
#include "ExternalTool.h"
#include "ScopedTempDir.h"
#include "UnwritablePath.h"
#include "Win32/FileReplace.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

using IOWrapper::VolumeFolderViewers;

namespace {

std::string Boot() {
    return OrvaneTest::ReadFile("/proc/sys/kernel/random/boot_id").substr(0, 36);
}

std::string Host() {
    char name[256] = {};
    ::gethostname(name, sizeof name - 1);
    return name;
}

using OrvaneTest::Ago;

class FolderViewers : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* below : {"/Analyses", "/Captures", "/Meshes"})
            std::filesystem::create_directories(Folder() + below);
    }
    std::string Folder() const { return root.File("volume"); }
    std::vector<std::string> Marks() const {
        std::vector<std::string> marks;
        for (const auto& entry : std::filesystem::directory_iterator(Folder()))
            if (entry.path().filename().string().rfind(".Viewer.", 0) == 0)
                marks.push_back(entry.path().filename().string());
        return marks;
    }
    // Another viewer's mark, as its viewer wrote it.
    std::string Mark(const std::string& name, const std::string& host, long process,
                     const std::timespec& started, const std::string& boot,
                     unsigned long long processStart) const {
        VolumeFolderViewers::Viewer viewer;
        viewer.user = "other";
        viewer.host = host;
        viewer.process = process;
        viewer.started = started;
        const std::string path = Folder() + "/" + name;
        OrvaneTest::WriteFile(path, VolumeFolderViewers::MarkText(viewer, boot, processStart));
        return path;
    }
    OrvaneTest::ScopedTempDir root;
};

TEST(FolderViewerMarks, AMarksTextReadsBackAndAnythingElseTellsNoViewer) {
    VolumeFolderViewers::Viewer viewer;
    viewer.user = "anna";
    viewer.host = "desk-2";
    viewer.process = 4711;
    viewer.started = {1700000000, 123456789};
    VolumeFolderViewers::Viewer read;
    std::string boot;
    unsigned long long start = 0;
    ASSERT_TRUE(
        VolumeFolderViewers::ReadMark(VolumeFolderViewers::MarkText(viewer, "b00t", 99), read, boot, start));
    EXPECT_EQ("anna", read.user);
    EXPECT_EQ("desk-2", read.host);
    EXPECT_EQ(4711, read.process);
    EXPECT_EQ(1700000000, read.started.tv_sec);
    EXPECT_EQ(123456789, read.started.tv_nsec);
    EXPECT_EQ("b00t", boot);
    EXPECT_EQ(99u, start);

    struct Case {
        const char* what;
        const char* text;
    };
    const Case cases[] = {
        {"empty", ""},
        {"no process", "user=a\nhost=h\n"},
        {"a process that is no number", "user=a\nhost=h\nprocess=12x\n"},
        {"a process below one", "user=a\nhost=h\nprocess=-3\n"},
        {"no user", "host=h\nprocess=12\n"},
        {"binary", "\x01\x02\xff"},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(VolumeFolderViewers::ReadMark(c.text, read, boot, start)) << c.what;
    // A start that does not parse leaves the viewer's coming untold; a line break cannot be smuggled into
    // a value.
    ASSERT_TRUE(
        VolumeFolderViewers::ReadMark("user=a\rb\nhost=h\nprocess=12\nstarted=soon\n", read, boot, start));
    EXPECT_EQ(0, read.started.tv_sec);
    EXPECT_EQ("ab", read.user);
}

// Two viewers of this workstation on one folder: the second is told of the first, the first's mark goes
// with it, and the second no longer counts it.
TEST_F(FolderViewers, ASecondViewerIsToldOfTheFirstUntilTheFirstGoes) {
    auto first = std::make_unique<VolumeFolderViewers>(Folder());
    ASSERT_TRUE(first->IsMarked());
    EXPECT_TRUE(first->GetOthersAtStart().empty());
    ASSERT_EQ(1u, Marks().size());
    struct stat mark {};
    ASSERT_EQ(0, ::stat((Folder() + "/" + Marks()[0]).c_str(), &mark));
    EXPECT_EQ(Platform::Win32::NewFileMode() & 0777, mark.st_mode & 0777)
        << "the mark is not readable as the folder's other users' new files are";

    VolumeFolderViewers second(Folder() + "/");
    ASSERT_EQ(1u, second.GetOthersAtStart().size());
    const VolumeFolderViewers::Viewer& other = second.GetOthersAtStart()[0];
    EXPECT_EQ(::getpid(), other.process);
    EXPECT_EQ(Host(), other.host);
    EXPECT_NE(0, other.started.tv_sec);
    EXPECT_EQ(2u, Marks().size());

    first.reset();
    EXPECT_EQ(1u, Marks().size());
    EXPECT_TRUE(second.RunningOthers().empty());
}

// A running viewer keeps its mark fresh for the other workstations: the refresh gives it the folder's
// time of now, and makes it again (telling the same coming) when it went.
TEST_F(FolderViewers, ARefreshKeepsTheMarkFreshAndMakesItAgainWhenItWent) {
    VolumeFolderViewers viewer(Folder());
    ASSERT_TRUE(viewer.IsMarked());
    ASSERT_EQ(1u, Marks().size());
    const std::string mark = Folder() + "/" + Marks()[0];
    VolumeFolderViewers::Viewer told;
    std::string boot;
    unsigned long long start = 0;
    ASSERT_TRUE(VolumeFolderViewers::ReadMark(OrvaneTest::ReadFile(mark), told, boot, start));
    OrvaneTest::Date(mark, Ago(VolumeFolderViewers::StaleSeconds + 60));
    viewer.Refresh();
    struct stat refreshed {};
    ASSERT_EQ(0, ::stat(mark.c_str(), &refreshed));
    EXPECT_LT(Ago(0).tv_sec - refreshed.st_mtim.tv_sec, VolumeFolderViewers::StaleSeconds);

    ASSERT_EQ(0, ::unlink(mark.c_str()));
    viewer.Refresh();
    ASSERT_EQ(1u, Marks().size()) << "the mark is not made again";
    VolumeFolderViewers::Viewer again;
    ASSERT_TRUE(
        VolumeFolderViewers::ReadMark(OrvaneTest::ReadFile(Folder() + "/" + Marks()[0]), again, boot, start));
    EXPECT_EQ(told.started.tv_sec, again.started.tv_sec);
    EXPECT_EQ(told.started.tv_nsec, again.started.tv_nsec);
}

// A mark replaced by a link (to a user's letter, to /dev/zero) is no longer the viewer's: its refresh
// gives neither the link's target nor anything else a time, the viewer makes a mark of its own again, and
// its end removes only that one, the link and the letter staying as they are. The refresh had followed
// the link and dated the letter (and /dev/zero).
TEST_F(FolderViewers, AMarkReplacedByALinkIsNeitherRefreshedThroughItNorRemoved) {
    const std::string letter = root.File("letter to the surgeon.txt");
    OrvaneTest::WriteFile(letter, "Dear colleague");
    const std::timespec written = Ago(7200);
    OrvaneTest::Date(letter, written);
    for (const char* target : {"letter", "/dev/zero"}) {
        const std::string linked = std::string(target) == "letter" ? letter : target;
        struct stat before {};
        ASSERT_EQ(0, ::stat(linked.c_str(), &before));
        std::string link;
        {
            VolumeFolderViewers viewer(Folder());
            ASSERT_TRUE(viewer.IsMarked());
            link = Folder() + "/" + Marks()[0];
            ASSERT_EQ(0, ::unlink(link.c_str()));
            ASSERT_EQ(0, ::symlink(linked.c_str(), link.c_str()));
            viewer.Refresh();
            struct stat after {};
            ASSERT_EQ(0, ::stat(linked.c_str(), &after));
            EXPECT_EQ(before.st_mtim.tv_sec, after.st_mtim.tv_sec) << target << " was given the time";
            EXPECT_EQ(before.st_mtim.tv_nsec, after.st_mtim.tv_nsec) << target << " was given the time";
            ASSERT_EQ(2u, Marks().size()) << target << ": no mark of the viewer's own again";
        }
        struct stat left {};
        EXPECT_EQ(0, ::lstat(link.c_str(), &left)) << target << ": the link went";
        EXPECT_TRUE(S_ISLNK(left.st_mode));
        EXPECT_EQ(1u, Marks().size()) << target << ": the viewer's own mark stays";
        ASSERT_EQ(0, ::unlink(link.c_str()));
    }
    EXPECT_EQ(OrvaneTest::ReadFile(letter), "Dear colleague");
}

// A mark whose viewer is gone counts for nothing: one of this workstation whose process ended (or whose
// number another process took since) at once, and goes at the next start of this user's; one of another
// workstation once it was not refreshed for ten minutes. A refreshed one counts.
TEST_F(FolderViewers, AMarkOfAViewerThatCrashedNeitherCountsNorBlocks) {
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(child, ::waitpid(child, &status, 0));
    const std::string ended = Mark(".Viewer.Ended1.open", Host(), child, Ago(100), Boot(), 5);
    const std::string taken = Mark(".Viewer.Taken1.open", Host(), ::getpid(), Ago(100), Boot(), 1);
    const std::string away = Mark(".Viewer.Away01.open", "elsewhere", 77, Ago(3600), "x", 5);
    OrvaneTest::Date(away, Ago(VolumeFolderViewers::StaleSeconds + 60));
    const std::string fresh = Mark(".Viewer.Fresh1.open", "elsewhere", 78, Ago(3600), "x", 5);
    OrvaneTest::Date(fresh, Ago(VolumeFolderViewers::StaleSeconds - 60));

    VolumeFolderViewers viewer(Folder());
    ASSERT_TRUE(viewer.IsMarked()) << "a mark left behind kept the viewer from its own";
    ASSERT_EQ(1u, viewer.GetOthersAtStart().size());
    EXPECT_EQ(78, viewer.GetOthersAtStart()[0].process);
    OrvaneTest::Date(fresh, Ago(VolumeFolderViewers::StaleSeconds + 60));
    EXPECT_TRUE(viewer.RunningOthers().empty());

    viewer.RemoveGoneMarks();
    EXPECT_FALSE(OrvaneTest::FileExists(ended));
    EXPECT_FALSE(OrvaneTest::FileExists(taken));
    // Another workstation's viewer is not proven gone: its mark stays.
    EXPECT_TRUE(OrvaneTest::FileExists(away));
}

// A pipe with no writer or a link in a mark's place, as another program may put one there between the look
// at the folder's names and the read: each read answers at once, and neither is a viewer. The read had
// opened whatever the name was by then and waited on the pipe for ever, the window's thread with it.
TEST_F(FolderViewers, APipeOrALinkInAMarksPlaceIsReadAtOnceAndIsNoViewer) {
    const std::string pipe = Folder() + "/.Viewer.Pipe01.open";
    ASSERT_EQ(0, ::mkfifo(pipe.c_str(), 0644));
    const std::string elsewhere = root.File("mark");
    OrvaneTest::WriteFile(
        elsewhere, OrvaneTest::ReadFile(Mark(".Viewer.Moved1.open", "elsewhere", 12, Ago(60), "x", 5)));
    ASSERT_EQ(0, ::unlink((Folder() + "/.Viewer.Moved1.open").c_str()));
    const std::string toPipe = Folder() + "/.Viewer.Link01.open";
    const std::string toMark = Folder() + "/.Viewer.Link02.open";
    ASSERT_EQ(0, ::symlink(pipe.c_str(), toPipe.c_str()));
    ASSERT_EQ(0, ::symlink(elsewhere.c_str(), toMark.c_str()));

    // On a thread of its own, which a read that waits holds: each read, then a look at the folder.
    std::atomic<int> outcome{-1};
    std::thread reads([&] {
        int failed = 0;
        for (const std::string& path : {pipe, toPipe, toMark}) {
            std::string text;
            struct stat status {};
            if (VolumeFolderViewers::ReadMarkFile(path, text, status) || !text.empty())
                failed = 1;
        }
        {
            VolumeFolderViewers viewer(Folder());
            if (!viewer.GetOthersAtStart().empty())
                failed = 2;
        }
        outcome = failed;
    });
    // A generous bound: the reads answer at once.
    for (int i = 0; i < 600 && outcome < 0; ++i)
        ::usleep(100 * 1000);
    const bool waited = outcome < 0;
    // A read waiting on the pipe goes on once a writer came and went.
    while (outcome < 0) {
        const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0)
            ::close(writer);
        ::usleep(10 * 1000);
    }
    reads.join();
    EXPECT_FALSE(waited) << "the read of a pipe in a mark's place waits";
    EXPECT_EQ(0, outcome) << "1: a pipe or a link read as a mark; 2: counted as a viewer";
    // A plain mark reads.
    std::string text;
    struct stat read {};
    EXPECT_TRUE(VolumeFolderViewers::ReadMarkFile(elsewhere, text, read));
    EXPECT_NE(std::string::npos, text.find("host=elsewhere"));
}

// A folder this user may not write takes no mark: the viewer still reads the others'.
TEST_F(FolderViewers, AFolderThatCannotBeWrittenTakesNoMarkAndStillTellsTheOthers) {
    Mark(".Viewer.Other1.open", "elsewhere", 12, Ago(60), "x", 5);
    OrvaneTest::UnwritablePath locked(Folder());
    if (!locked.IsSet())
        GTEST_SKIP() << locked.Failure();
    VolumeFolderViewers viewer(Folder());
    EXPECT_FALSE(viewer.IsMarked());
    EXPECT_EQ(1u, viewer.GetOthersAtStart().size());
}

// Another workstation's mark dated in the future (its clock ahead of the folder's), with its coming told or
// not, counts while the folder sees it refreshed and stops counting the stale time after its last refresh,
// whatever its dates say. It had counted until its date.
TEST_F(FolderViewers, AMarkDatedInTheFutureStopsCountingTheStaleTimeAfterItWasLastRefreshed) {
    std::timespec tomorrow = Ago(0);
    tomorrow.tv_sec += 86400;
    const std::string told = Mark(".Viewer.Ahead1.open", "elsewhere", 31, tomorrow, "x", 5);
    const std::string untold = Mark(".Viewer.Ahead2.open", "elsewhere", 32, std::timespec{}, "x", 5);
    for (const std::string& mark : {told, untold})
        OrvaneTest::Date(mark, tomorrow);
    constexpr int Stale = 3;
    VolumeFolderViewers viewer(Folder(), Stale);
    ASSERT_TRUE(viewer.IsMarked());
    EXPECT_EQ(2u, viewer.GetOthersAtStart().size()) << "a mark just refreshed does not count";

    // Waited for with a bound far beyond the stale time.
    const auto waitUntilNoneRuns = [&] {
        for (int i = 0; i < 600 && !viewer.RunningOthers().empty(); ++i)
            ::usleep(100 * 1000);
        return viewer.RunningOthers().empty();
    };
    EXPECT_TRUE(waitUntilNoneRuns()) << "a mark dated in the future counts until its date";

    // Refreshed again, still in the future: it counts again, for the stale time.
    std::timespec later = tomorrow;
    later.tv_sec += 60;
    OrvaneTest::Date(told, later);
    const std::vector<VolumeFolderViewers::Viewer> running = viewer.RunningOthers();
    ASSERT_EQ(1u, running.size());
    EXPECT_EQ(31, running[0].process);
    EXPECT_TRUE(waitUntilNoneRuns());
}

} // namespace
