/*
 * Runs records through the real file outputter into temporary folders and checks the lines, the
 * moving aside of large files, the open and closed states and writing from several threads; the
 * last test checks the text composed for the debugger. Some tests install the outputter in the
 * manager, which then owns it, and call RemoveOutputters before they read the file. The others
 * hold an outputter directly and bypass the manager and its level filter.
 */
#include "TraceLog/OutputterDebugger.h"
#include "TraceLog/OutputterFileText.h"
#include "TraceLog/TextRoutines.h"
#include "TraceLog/TraceLogManager.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <thread>

#include "CapturingOutputter.h"
#include "ScopedTempDir.h"

using namespace TraceLog;
using OrvaneTest::FileExists;
using OrvaneTest::ReadFile;
using OrvaneTest::ScopedTempDir;
using OrvaneTest::WriteFile;

using TraceFile = TraceManagerTest;

TEST_F(TraceFile, WritesOneSemicolonLinePerRecord) {
    ScopedTempDir dir;
    const std::string path = dir.File("Application.log");
    ASSERT_TRUE(SetOutputter(new OutputterFileText(path, 0)));
    EXPECT_FALSE(FileExists(path)); // opened by the first record, not by installation
    Formatter("", -1, 0, 0)("m");
    Formatter("view1.cpp", 12, 3, LevelError)("a;b");
    // Closes and deletes the outputter, so that the file is complete before it is read.
    RemoveOutputters();

    const std::string text = ReadFile(path);
    const std::regex line1(R"(^\d{4}-\d{2}-\d{2};\d{2}:\d{2}:\d{2};;-1;Level\(0,None\);Id\(0,None\);m\n)");
    // The semicolon inside the message is written as it is; the message can hold one because it is
    // the last field.
    const std::regex line2(R"(\n\d{4}-\d{2}-\d{2};\d{2}:\d{2}:\d{2};view1\.cpp;12;Level\(4,Error\);Id\(3,Nximage\);a;b\n$)");
    EXPECT_TRUE(std::regex_search(text, line1)) << text;
    EXPECT_TRUE(std::regex_search(text, line2)) << text;
}

// A limit of 0 acts as 1048576 bytes here: a file of exactly that size stays and is appended to,
// while one byte more moves it to .old, replacing the previous .old file.
TEST(TraceFileRotation, MovesAsideOnlyAFileFoundOverItsLimitAtOpen) {
    struct Case {
        size_t existing;
        bool moved;
    } cases[] = {{1048577, true}, {1048576, false}};
    for (const auto& c : cases) {
        ScopedTempDir dir;
        const std::string path = dir.File("t.log");
        WriteFile(path, std::string(c.existing, 'x'));
        WriteFile(path + ".old", "previous");
        OutputterFileText outputter(path, 0);
        ASSERT_TRUE(outputter.Output(Formatter("", -1, 0, 0, "m")));
        outputter.Close();
        const std::string now = ReadFile(path);
        if (c.moved) {
            EXPECT_EQ(ReadFile(path + ".old").size(), c.existing);
            EXPECT_EQ(now.substr(now.size() - 2), "m\n");
            EXPECT_LT(now.size(), 100u);
        } else {
            EXPECT_EQ(ReadFile(path + ".old"), "previous");
            EXPECT_EQ(now.substr(0, 3), "xxx");
            EXPECT_GT(now.size(), c.existing);
        }
    }
}

TEST(TraceFileRotation, AFileGrowingPastItsLimitWhileOpenIsNotMoved) {
    ScopedTempDir dir;
    const std::string path = dir.File("t.log");
    OutputterFileText outputter(path, 100);
    // Twenty messages of 21 bytes make at least 420 bytes, well over the limit of 100, yet the
    // file stays, because the size counts only when a file is opened.
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(outputter.Output(Formatter("", -1, 0, 0, "a long enough message")));
    EXPECT_FALSE(FileExists(path + ".old"));
    outputter.Close();
    OutputterFileText reopened(path, 100);
    ASSERT_TRUE(reopened.Output(Formatter("", -1, 0, 0, "m")));
    EXPECT_TRUE(FileExists(path + ".old"));
}

TEST(TraceFileRotation, ClosedOutputterRefusesWritesAndASecondClose) {
    ScopedTempDir dir;
    OutputterFileText file(dir.File("x.log"), 0);
    EXPECT_FALSE(file.Write("x"));
    EXPECT_FALSE(file.Close());
    EXPECT_FALSE(file.Flush());
    EXPECT_FALSE(file.Seek(0, SEEK_SET));
    // The qualified call reaches the base class, which opens the file at once; the outputter's own
    // Open leaves that to the first record.
    ASSERT_TRUE(file.OutputterFile::Open());
    EXPECT_TRUE(file.Write("x"));
    EXPECT_TRUE(file.Close());
    EXPECT_FALSE(file.Close());
}

TEST(TraceFileRotation, OpenInAMissingFolderFailsAndEveryRecordRetries) {
    ScopedTempDir dir;
    OutputterFileText outputter(dir.File("missing/t.log"), 0);
    // Succeeds although the folder is missing, because no file is touched yet; the failure shows
    // in Output.
    EXPECT_TRUE(outputter.Open());
    EXPECT_FALSE(outputter.Output(Formatter("", -1, 0, 0, "lost")));
    EXPECT_FALSE(outputter.IsOpen());
}

TEST_F(TraceFile, EightThreadsNeverInterleaveWithinALine) {
    ScopedTempDir dir;
    const std::string path = dir.File("threads.log");
    ASSERT_TRUE(SetOutputter(new OutputterFileText(path, 0)));
    constexpr int kThreads = 8, kRecords = 300;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t] {
            const std::string payload(200, static_cast<char>('A' + t));
            for (int i = 0; i < kRecords; ++i)
                Formatter("thread.cpp", t, 0, LevelUser)("%d:%s", t, payload.c_str());
        });
    for (auto& thread : threads)
        thread.join();
    RemoveOutputters();

    std::istringstream lines(ReadFile(path));
    std::string line;
    int count = 0;
    const std::regex form(R"(^[^;]*;[^;]*;thread\.cpp;(\d);Level\(1,User\);Id\(0,None\);(\d):([A-H]{200})$)");
    while (std::getline(lines, line)) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(line, m, form)) << line;
        EXPECT_EQ(m[1], m[2]);
        EXPECT_EQ(m[3].str(), std::string(200, static_cast<char>('A' + std::stoi(m[1]))));
        ++count;
    }
    // 8 threads with 300 records each must give 2400 lines, so a lost record is noticed too.
    EXPECT_EQ(count, kThreads * kRecords);
}

TEST_F(TraceFile, DebuggerTextNamesModuleAndLevelOnlyForOtherModules) {
    EXPECT_EQ(OutputterDebugger::ComposeText(Formatter("view1", 12, 0, LevelError, "m")), "view1(12) : m\n");
    EXPECT_EQ(OutputterDebugger::ComposeText(Formatter("", -1, 3, LevelWarning, "m")),
              "Id(3,Nximage) : Level(2,Warning) : m\n");
    EXPECT_EQ(OutputterDebugger::ComposeText(Formatter("f", -1, 3, LevelWarning, "m")),
              "f : Id(3,Nximage) : Level(2,Warning) : m\n");
    // ComposeText does not drop the record of a disabled level; it adds a word to the level text.
    DisableLevels(3, LevelWarning);
    EXPECT_EQ(OutputterDebugger::ComposeText(Formatter("", -1, 3, LevelWarning, "m")),
              "Id(3,Nximage) : Level(2,Warning) disabled : m\n");
}
