#include "Win32/ProcessLauncher.h"

#include "FakeProgram.h"
#include "ScopedTempDir.h"
#include "SpawnChild.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Platform::Win32;
using OrvaneTest::FakeProgram;
using OrvaneTest::ScopedTempDir;

namespace {

// PATH set for the object's life.
class ScopedPath {
public:
    explicit ScopedPath(const std::string& path) {
        const char* old = std::getenv("PATH");
        m_Had = old != nullptr;
        if (m_Had)
            m_Old = old;
        setenv("PATH", path.c_str(), 1);
    }
    ~ScopedPath() {
        if (m_Had)
            setenv("PATH", m_Old.c_str(), 1);
        else
            unsetenv("PATH");
    }

private:
    bool m_Had = false;
    std::string m_Old;
};

// The current folder for the object's life.
class ScopedWorkingFolder {
public:
    explicit ScopedWorkingFolder(const std::string& folder) {
        char* old = ::getcwd(nullptr, 0);
        m_Old = old != nullptr ? old : "/";
        std::free(old);
        EXPECT_EQ(::chdir(folder.c_str()), 0);
    }
    ~ScopedWorkingFolder() { EXPECT_EQ(::chdir(m_Old.c_str()), 0); }

private:
    std::string m_Old;
};

bool WaitForRuns(const FakeProgram& program, std::size_t count) {
    for (int i = 0; i < 200; ++i) {
        if (program.Runs().size() >= count)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// The descriptors a process holds beyond the standard three, as `ls -l` of its /proc/<pid>/fd lists
// them: "number -> what it is" each.
std::vector<std::string> DescriptorsBeyondTheStandardThree(const std::string& listing) {
    std::vector<std::string> held;
    std::size_t start = 0;
    while (start < listing.size()) {
        std::size_t end = listing.find('\n', start);
        if (end == std::string::npos)
            end = listing.size();
        const std::string line = listing.substr(start, end - start);
        start = end + 1;
        const std::size_t arrow = line.find(" -> ");
        if (arrow == std::string::npos)
            continue;
        const std::size_t number = line.rfind(' ', arrow - 1) + 1;
        const std::string entry = line.substr(number);
        if (std::stoi(line.substr(number, arrow - number)) > 2)
            held.push_back(entry);
    }
    return held;
}

} // namespace

TEST(ProcessLauncher, HandsEveryArgumentOverAsItIsWithoutAShell) {
    ScopedTempDir dir;
    FakeProgram program(dir.Path(), "recorder", 3);
    const std::string marker = dir.File("made-by-a-shell");
    // Texts a shell would split, expand, redirect or run.
    const std::vector<std::string> arguments = {
        "two words",
        "",
        "\"quoted\"",
        "it's",
        "a;touch " + marker,
        "$(touch " + marker + ")",
        "`touch " + marker + "`",
        "*",
        "> " + marker,
        "line\nbreak",
        "-CopyFileCommand:C:\\x y\\f.xml",
        "$HOME",
    };
    const ProcessResult result = RunProcess(program.Path(), arguments);
    ASSERT_TRUE(result.started);
    EXPECT_EQ(result.exitCode, 3);
    ASSERT_EQ(program.Runs().size(), 1u);
    EXPECT_EQ(program.Runs()[0], arguments);
    EXPECT_FALSE(OrvaneTest::FileExists(marker));
}

TEST(ProcessLauncher, CapturesTheStandardOutputWhenAsked) {
    ScopedTempDir dir;
    FakeProgram program(dir.Path(), "answerer", 1, "<ResponseBuzzy IsBuzzy=\"false\"/>\nsecond line\n");
    const ProcessResult captured = RunProcess(program.Path(), {"-QueryAvailable"}, true);
    ASSERT_TRUE(captured.started);
    EXPECT_EQ(captured.exitCode, 1);
    EXPECT_EQ(captured.output, "<ResponseBuzzy IsBuzzy=\"false\"/>\nsecond line\n");

    int calls = 0;
    const ProcessResult waited = RunProcess(program.Path(), {}, true, [&calls] { ++calls; });
    EXPECT_EQ(waited.output, captured.output);
    EXPECT_EQ(waited.exitCode, 1);
}

TEST(ProcessLauncher, FindsBareNamesOnlyInAbsoluteFoldersOfThePath) {
    ScopedTempDir dir;
    const std::string bin = dir.File("bin");
    const std::string here = dir.File("here");
    ::mkdir(bin.c_str(), 0755);
    ::mkdir(here.c_str(), 0755);
    FakeProgram onPath(bin, "tool");
    FakeProgram inWorkingFolder(here, "local-tool");
    ScopedWorkingFolder working(here);

    struct Case {
        const char* path;
        const char* program;
        bool found;
    } cases[] = {
        {"", "tool", false},
        {nullptr, "tool", true},
        {".", "local-tool", false},
        {"::.", "local-tool", false},
        {"here", "local-tool", false},
        {nullptr, "./local-tool", false},
        {nullptr, "here/local-tool", false},
        {nullptr, "missing-tool", false},
    };
    for (const Case& c : cases) {
        const ScopedPath path(c.path != nullptr ? c.path : "/nonexistent:" + bin);
        const std::string found = FindProgram(c.program);
        EXPECT_EQ(!found.empty(), c.found) << c.program << " with PATH " << (c.path ? c.path : bin);
        EXPECT_EQ(RunProcess(c.program, {}).started, c.found) << c.program;
    }
    EXPECT_TRUE(inWorkingFolder.Runs().empty()) << "nothing runs from the current folder";
    EXPECT_EQ(FindProgram(onPath.Path()), onPath.Path());
}

TEST(ProcessLauncher, ReportsAProgramThatIsNoExecutableFileAsNotStartedWithTheSystemsReason) {
    ScopedTempDir dir;
    OrvaneTest::WriteFile(dir.File("plain"), "#!/bin/sh\nexit 0\n");
    // A file that may not be run is refused access; one that is not there is not found.
    const struct Case {
        std::string program;
        int error;
    } cases[] = {{dir.File("plain"), EACCES},
                 {dir.Path(), EACCES},
                 {dir.File("missing"), ENOENT},
                 {"no-such-program-anywhere", ENOENT},
                 {std::string(), ENOENT}};
    for (const Case& c : cases) {
        const ProcessResult result = RunProcess(c.program, {});
        EXPECT_FALSE(result.started) << c.program;
        EXPECT_EQ(result.error, c.error) << c.program;
        EXPECT_FALSE(StartProcess(c.program, {})) << c.program;
    }
    FakeProgram runs(dir.Path(), "runs");
    EXPECT_EQ(RunProcess(runs.Path(), {}).error, 0);
}

// Ours then are a folder opened without close-on-exec, and the launcher's own for a program it started
// without waiting (its process descriptor and the reaper thread's wake-up event); ls itself holds one,
// the folder it lists, whatever number it gets (the first free one, which a test run alone also gives
// our folder).
TEST(ProcessLauncher, GivesTheProgramNoDescriptorOfOursBeyondTheStandardThree) {
    ScopedTempDir dir;
    // Runs as long as its file is there: the test removes it at its end, its folder's removal at the latest.
    const std::string waiting = dir.File("waiting");
    OrvaneTest::WriteFile(waiting, "#!/bin/sh\nwhile [ -e '" + waiting + "' ]; do sleep 0.05; done\n");
    ::chmod(waiting.c_str(), 0755);
    ASSERT_TRUE(StartProcess(waiting, {}));
    const int leaky = ::open(dir.Path().c_str(), O_RDONLY);
    ASSERT_GE(leaky, 3);
    const std::string ours =
        RunProcess("/bin/ls", {"-l", "/proc/" + std::to_string(::getpid()) + "/fd"}, true).output;
    const ProcessResult listed = RunProcess("/bin/ls", {"-l", "/proc/self/fd"}, true);
    ::close(leaky);
    ::unlink(waiting.c_str());
    const std::vector<std::string> held = DescriptorsBeyondTheStandardThree(ours);
    for (const char* kind : {"anon_inode:[pidfd]", "anon_inode:[eventfd]"})
        EXPECT_TRUE(
            std::any_of(held.begin(), held.end(),
                        [&](const std::string& entry) { return entry.find(kind) != std::string::npos; }))
            << kind << " not among ours:\n"
            << ours;
    ASSERT_TRUE(listed.started);
    ASSERT_EQ(listed.exitCode, 0);
    std::vector<std::string> inherited;
    for (const std::string& entry : DescriptorsBeyondTheStandardThree(listed.output)) {
        const std::string target = entry.substr(entry.find(" -> ") + 4);
        const bool listedFolder = target.compare(0, 6, "/proc/") == 0 && target.size() > 9 &&
                                  target.compare(target.size() - 3, 3, "/fd") == 0 &&
                                  target.find_first_not_of("0123456789", 6) == target.size() - 3;
        if (!listedFolder)
            inherited.push_back(entry);
    }
    EXPECT_TRUE(inherited.empty()) << ::testing::PrintToString(inherited) << "\n" << listed.output;
}

TEST(ProcessLauncher, StartsWithoutWaiting) {
    ScopedTempDir dir;
    FakeProgram program(dir.Path(), "background");
    ASSERT_TRUE(StartProcess(program.Path(), {"--Language=fr", "--CommandFile=/tmp/a b.xml"}));
    ASSERT_TRUE(WaitForRuns(program, 1));
    EXPECT_EQ(program.Runs()[0], (std::vector<std::string>{"--Language=fr", "--CommandFile=/tmp/a b.xml"}));
}

TEST(ProcessLauncher, OpensPagesFilesAndFoldersWithTheDesktopHandler) {
    ScopedTempDir dir;
    const std::string bin = dir.File("bin");
    ::mkdir(bin.c_str(), 0755);
    FakeProgram opener(bin, "xdg-open");
    const ScopedPath path(bin);
    ScopedWorkingFolder working(dir.Path());

    struct Case {
        std::string target;
        std::string opened;
    } cases[] = {
        {"https://example.org/help?a=1&b=2", "https://example.org/help?a=1&b=2"},
        {"/data/Help/EN/LumetraHelp.html", "/data/Help/EN/LumetraHelp.html"},
        {"export folder", dir.Path() + "/export folder"},
        {"file:///data/x.pdf", "file:///data/x.pdf"},
    };
    std::size_t runs = 0;
    for (const Case& c : cases) {
        ASSERT_TRUE(OpenWithDesktop(c.target).Started()) << c.target;
        ASSERT_TRUE(WaitForRuns(opener, ++runs));
        EXPECT_EQ(opener.Runs().back(), std::vector<std::string>{c.opened});
    }
    for (const std::string& refused : {std::string("--manual"), std::string("-x"), std::string()}) {
        const WatchedProcess opener = OpenWithDesktop(refused);
        EXPECT_FALSE(opener.Started()) << refused;
        EXPECT_EQ(opener.Result().error, EINVAL) << refused;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(opener.Runs().size(), runs);
}

// The desktop's opener that finds no program for the target says so on its standard error and ends with
// 3: the watched opener answers that status and those words once it has ended, and is reaped then, as
// one that succeeds is; neither stays behind defunct.
TEST(ProcessLauncher, AWatchedOpenerIsReapedAtItsEndWithItsStatusAndItsWords) {
    ScopedTempDir dir;
    const std::string bin = dir.File("bin");
    ::mkdir(bin.c_str(), 0755);
    FakeProgram opener(bin, "xdg-open");
    const ScopedPath path(bin);
    const struct Case {
        int status;
        std::string words;
    } cases[] = {{3, "xdg-open: no method available for opening '/data/Help/en/LumetraHelp.html'\n"},
                 {0, ""}};
    for (const Case& c : cases) {
        opener.SetAnswer("", c.status, c.words);
        WatchedProcess watched = OpenWithDesktop("/data/Help/en/LumetraHelp.html");
        ASSERT_TRUE(watched.Started());
        bool ended = false;
        for (int i = 0; i < 600 && !(ended = watched.HasEnded()); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ASSERT_TRUE(ended) << "the opener does not end";
        EXPECT_EQ(watched.Result().exitCode, c.status);
        EXPECT_EQ(watched.Result().errorOutput, c.words);
        EXPECT_TRUE(OrvaneTest::DefunctChildren().empty()) << "the ended opener stays defunct";
    }
}

namespace {

bool Contains(const std::vector<pid_t>& pids, pid_t pid) {
    return std::find(pids.begin(), pids.end(), pid) != pids.end();
}

} // namespace

// A program started without waiting (as the print application is), and a watched one let go while it
// still runs, are reaped by the launcher as soon as they end, with no further call of the launcher: each
// is waited for until it has ended, then it must be gone, not left defunct. Each had stayed defunct until
// the launcher was next used, which after a print may be never while the viewer runs.
TEST(ProcessLauncher, AProgramNothingWaitsForIsReapedAsSoonAsItEnds) {
    ScopedTempDir dir;
    // The program writes its id, then ends once the test writes a line into its pipe.
    const std::string program = dir.File("held");
    OrvaneTest::WriteFile(program, "#!/bin/sh\necho $$ > \"$1.part\" && mv \"$1.part\" \"$1\"\nread line < \"$2\"\n");
    ::chmod(program.c_str(), 0755);
    const struct Case {
        const char* name;
        std::function<void(const std::vector<std::string>&)> start;
    } cases[] = {
        {"started", [&program](const std::vector<std::string>& arguments) {
             ASSERT_TRUE(StartProcess(program, arguments));
         }},
        {"watched, let go", [&program](const std::vector<std::string>& arguments) {
             WatchedProcess watched = StartWatchedProcess(program, arguments);
             ASSERT_TRUE(watched.Started());
             EXPECT_FALSE(watched.HasEnded());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string idFile = dir.File(std::string(c.name) + ".pid");
        const std::string pipe = dir.File(std::string(c.name) + ".pipe");
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
        c.start({idFile, pipe});
        for (int i = 0; i < 600 && OrvaneTest::ReadFile(idFile).empty(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const pid_t pid = static_cast<pid_t>(std::atol(OrvaneTest::ReadFile(idFile).c_str()));
        ASSERT_GT(pid, 0) << "the program did not start";
        ASSERT_TRUE(Contains(OrvaneTest::LivingChildren(), pid)) << "the program is no child of ours";
        // Its end: a line through the pipe, once it reads it.
        int writer = -1;
        for (int i = 0; i < 600 && (writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK)) < 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ASSERT_GE(writer, 0) << "the program does not read its pipe";
        ASSERT_EQ(::write(writer, "\n", 1), 1);
        ::close(writer);
        bool ended = false;
        for (int i = 0; i < 600 && !(ended = !Contains(OrvaneTest::LivingChildren(), pid)); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ASSERT_TRUE(ended) << "the program does not end";
        // Ended: reaped at once, by nothing the test calls (ten seconds at most).
        bool reaped = false;
        for (int i = 0; i < 500 && !(reaped = !Contains(OrvaneTest::DefunctChildren(), pid)); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_TRUE(reaped) << "the ended program stays defunct";
    }
}

TEST(ProcessLauncher, GivesAWaitedProgramsOutputAsItComesAndKeepsItsErrorsWhenAsked) {
    ScopedTempDir dir;
    const std::string writer = dir.File("writer");
    OrvaneTest::WriteFile(
        writer, "#!/bin/sh\necho 'Progress: 10%'\necho 'Progress: 90%'\necho 'no room left' >&2\nexit 2\n");
    ::chmod(writer.c_str(), 0755);
    RunOptions options;
    options.captureOutput = true;
    options.captureErrors = true;
    std::string pieces;
    options.onOutput = [&pieces](const std::string& piece) { pieces += piece; };
    const ProcessResult result = RunProcess(writer, {}, options);
    ASSERT_TRUE(result.started);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(pieces, "Progress: 10%\nProgress: 90%\n");
    EXPECT_EQ(result.output, pieces);
    EXPECT_EQ(result.errorOutput, "no room left\n");
}
