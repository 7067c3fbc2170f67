// The tests' file-open watch counts every call of a program that opens a file below its folder, however
// the program names the file: in full, from its working folder (through "." and ".." too), from a
// folder's descriptor, and through each call of the C library that opens a file by its name (open,
// openat, their checked forms, creat, fopen, freopen); each open is noted once, under the file's full
// path, and an open elsewhere not at all. A file to hold is held at its open of the number given alone.
// The watch had counted the opens that named the file by the folder's full path only: an open by a
// relative name or through a folder's descriptor went uncounted.
#include "FileOpenWatch.h"
#include "ExternalTool.h"
#include "ScopedTempDir.h"
#include "SpawnChild.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>

#include <signal.h>
#include <sys/wait.h>

namespace {

// Debian's interpreter, whose ctypes reach the C library's calls by their names.
const char* const Python = "/usr/bin/python3";

// Waits (a minute at most) until the condition holds; whether it does.
template <typename Condition> bool WaitFor(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

class FileOpenWatching : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(Python))
            GTEST_SKIP() << Python << " is not installed";
        std::filesystem::create_directories(m_Folder + "/sub");
        for (const char* name : {"absolute", "relative", "dotted", "in-folder", "fopen", "freopen", "checked",
                                 "checked-in-folder", "read-twice"})
            OrvaneTest::WriteFile(m_Folder + "/sub/" + name, "bytes");
    }

    OrvaneTest::ScopedTempDir m_Dir;
    const std::string m_Folder = m_Dir.File("watched");
};

TEST_F(FileOpenWatching, EveryCallThatOpensAFileBelowTheFolderIsCountedOnceUnderItsFullPath) {
    // Each file opened once, each through another call or form of its name; one file outside the folder.
    const std::string script = R"(
import ctypes, os, sys
folder, outside = sys.argv[1], sys.argv[2]
libc = ctypes.CDLL(None, use_errno=True)
libc.fopen.restype = ctypes.c_void_p
libc.freopen.restype = ctypes.c_void_p
libc.freopen.argtypes = [ctypes.c_char_p, ctypes.c_char_p, ctypes.c_void_p]
libc.fclose.argtypes = [ctypes.c_void_p]
def closed(fd):
    assert fd >= 0, ctypes.get_errno()
    os.close(fd)
closed(os.open(folder + "/sub/absolute", os.O_RDONLY))
os.chdir(folder)
closed(os.open("sub/relative", os.O_RDONLY))
closed(os.open("./sub/../sub//dotted", os.O_RDONLY))
sub = os.open("sub", os.O_RDONLY | os.O_DIRECTORY)
closed(os.open("in-folder", os.O_RDONLY, dir_fd=sub))
closed(libc.__openat_2(sub, b"checked-in-folder", os.O_RDONLY))
closed(libc.__open_2(b"sub/checked", os.O_RDONLY))
closed(libc.creat(b"sub/created", 0o600))
stream = libc.fopen(b"sub/fopen", b"r")
assert stream
stream = libc.freopen(b"sub/freopen", b"r", stream)
assert stream
libc.fclose(stream)
closed(os.open(outside, os.O_RDONLY))
)";
    const std::string outside = m_Dir.File("outside");
    OrvaneTest::WriteFile(outside, "bytes");
    OrvaneTest::FileOpenWatch watch(m_Folder, m_Dir.File("opens.log"));
    const OrvaneTest::ToolResult run =
        OrvaneTest::RunTool({Python, "-c", script, m_Folder, outside}, OrvaneTest::ToolErrors::Capture);
    ASSERT_TRUE(run.Succeeded()) << run.output;
    std::map<std::string, int> expected;
    for (const char* name : {"absolute", "relative", "dotted", "in-folder", "checked-in-folder", "checked",
                             "created", "fopen", "freopen"})
        expected[m_Folder + "/sub/" + name] = 1;
    // The interpreter opens the folder itself for the descriptor.
    expected[m_Folder + "/sub"] = 1;
    EXPECT_EQ(watch.Opens(), expected);
}

TEST_F(FileOpenWatching, AHeldFileIsHeldAtItsOpenOfTheNumberGivenAlone) {
    const std::string held = m_Folder + "/sub/read-twice";
    const std::string between = m_Dir.File("first-open-done"), goOn = m_Dir.File("go-on");
    // Opens the file, says so, waits for the word to go on, opens it again.
    const std::string script = R"(
import os, sys, time
held, between, go_on = sys.argv[1], sys.argv[2], sys.argv[3]
os.close(os.open(held, os.O_RDONLY))
open(between, "w").close()
deadline = time.monotonic() + 120
while not os.path.exists(go_on):
    if time.monotonic() > deadline:
        sys.exit(2)
    time.sleep(0.01)
os.close(os.open(os.path.relpath(held), os.O_RDONLY))
)";
    OrvaneTest::FileOpenWatch watch(m_Folder, m_Dir.File("opens.log"), held, 2);
    const pid_t child = OrvaneTest::SpawnChild({Python, "-c", script, held, between, goOn}, -1, -1);
    ASSERT_GT(child, 0);
    // A case that fails on the way leaves no program of its own behind.
    struct Reaped {
        pid_t child;
        ~Reaped() {
            int status = 0;
            if (child > 0 && ::waitpid(child, &status, WNOHANG) == 0) {
                ::kill(child, SIGKILL);
                ::waitpid(child, &status, 0);
            }
        }
    } reaped{child};
    ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(between); })) << "the first open never ended";
    EXPECT_FALSE(watch.Holding()) << "the first open was held";
    OrvaneTest::WriteFile(goOn, "");
    EXPECT_TRUE(WaitFor([&] { return watch.Holding(); })) << "the second open was not held";
    // Held: the program has not ended.
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, WNOHANG), 0) << "the held open went on";
    watch.Release();
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    reaped.child = -1;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(watch.Opens().at(held), 2);
}

} // namespace
