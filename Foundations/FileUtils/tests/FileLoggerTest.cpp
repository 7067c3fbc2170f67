/*
 * Drives the file logger on a fixed clock in a temporary folder and compares the files it leaves
 * there. The fixture installs the clock before each test, and a test moves it to cross midnight;
 * the date in a log's file name follows from it. Some tests write entries and check their exact
 * form or which of them get through, while others lay out files of earlier days first and then
 * construct a logger, whose housekeeping packs or deletes them. The last test covers the logger
 * that drops everything.
 */
#include "FileUtils/FileLogger.h"
#include "FileUtils/EmptyLogger.h"
#include "Win32/LocalTime.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <ctime>
#include <regex>

#include "ExternalTool.h"
#include "ScopedTempDir.h"

using namespace Foundations::TraceLog;
using OrvaneTest::FileExists;
using OrvaneTest::ReadFile;
using OrvaneTest::ScopedTempDir;
using OrvaneTest::WriteFile;

namespace {

// tm counts years from 1900 and months from 0, so 2024, 3 becomes 124, 2. A tm_isdst of -1 makes
// mktime work out daylight saving itself, which keeps the wall clock hour as given in any time
// zone.
std::time_t LocalTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm when{};
    when.tm_year = year - 1900, when.tm_mon = month - 1, when.tm_mday = day;
    when.tm_hour = hour, when.tm_min = minute, when.tm_sec = second;
    when.tm_isdst = -1;
    return std::mktime(&when);
}

// Every logger test runs on a clock of its own.
class FileLoggerTest : public ::testing::Test {
protected:
    void SetUp() override { SetClock(LocalTime(2024, 3, 5, 12, 0, 0)); }
    // The installed time source captures this fixture, so it has to be taken out before the
    // fixture is destroyed.
    void TearDown() override { Platform::Win32::SetTimeSource(nullptr); }
    // The source reads m_Now at each call, so time stands still until a test sets it again.
    void SetClock(std::time_t now) {
        m_Now = now;
        Platform::Win32::SetTimeSource([this] { return m_Now; });
    }
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (std::filesystem::directory_iterator entry(m_Dir.Path()), end; entry != end; ++entry)
            names.push_back(entry->path().filename().string());
        // A directory iterator promises no order, and the tests compare whole lists.
        std::sort(names.begin(), names.end());
        return names;
    }

    ScopedTempDir m_Dir;
    std::time_t m_Now = 0;
};

} // namespace

// A message of several lines is kept as it is, begun on the header's line: the record had begun with a
// line of the header alone.
TEST_F(FileLoggerTest, TextFormEscapesFieldsAndKeepsMultiLineMessagesBegunOnTheHeadersLine) {
    {
        FileLogger logger(m_Dir.Path(), "Lumetra", true, {7, 100});
        // Covers three changes at once: ';' becomes '|', a tab becomes a space, and blanks at both
        // ends go, so "  a;b\tc  " is written as "a|b c".
        LogEntry entry("src;1", "ctx\tx", "  a;b\tc  ", SeverityError);
        entry.SetId(17);
        logger.Write(entry);
        logger.Error("first line\nsecond line\n");
        // A message of nothing but white space still makes a record, whose header is followed by
        // one space and the line end.
        logger.Error(" \t\r\n ");
    }
    const std::string text = ReadFile(m_Dir.File("Lumetra_2024-03-05.log"));
    // The time is matched by its form alone: it carries a Z for UTC while the clock is set in
    // local time, so the digits depend on the machine's zone.
    const std::regex expected(
        R"(^\[\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ\] \[17\] \[Error\] \[src\|1\] \[ctx x\] a\|b c\n)"
        R"(\[[^\]]+\] \[0\] \[Error\] \[\] \[\] first line\nsecond line\n)"
        R"(\[[^\]]+\] \[0\] \[Error\] \[\] \[\] \n$)");
    EXPECT_TRUE(std::regex_match(text, expected)) << text;
}

TEST_F(FileLoggerTest, CsvFormEscapesEveryField) {
    {
        FileLogger logger(m_Dir.Path(), "Lumetra", false, {7, 100});
        logger.Critical("source", "con;text", "  a;b\tc  ");
        logger.Warning("two\nlines");
    }
    // This form holds one record to a line, so the line break inside a message turns into a space
    // here, unlike in the text form.
    EXPECT_EQ(ReadFile(m_Dir.File("Lumetra_2024-03-05.csv")),
              "2024-03-05;12:00:00;Critical;source;con|text;a|b c;0\n"
              "2024-03-05;12:00:00;Warning;;;two lines;0\n");
}

TEST_F(FileLoggerTest, VerbosityThresholds) {
    FileLogger logger(m_Dir.Path(), "Lumetra", false, {7, 100});
    const struct {
        int32_t severity;
        int32_t verbosity;
        bool logged;
    } defaults[] = {{SeverityCritical, 0, true},   {SeverityError, DefaultVerbosity, true},
                    {SeverityError, 0, false},     {SeverityWarning, 2, false},
                    {SeverityWarning, 3, true},    {SeverityInformation, 4, false},
                    {SeverityVerbose, 100, false}, {42, 0, true}};
    // DefaultVerbosity is a marker that is swapped for the severity's own default before the
    // question is asked. The rows sit on both sides of a threshold: a warning is refused at 2 and
    // taken at 3.
    for (const auto& c : defaults) {
        SCOPED_TRACE(c.severity * 1000 + c.verbosity);
        const int32_t verbosity =
            c.verbosity == DefaultVerbosity ? SeverityDefaultVerbosity(c.severity) : c.verbosity;
        EXPECT_EQ(logger.IsLogged(c.severity, verbosity), c.logged);
    }
    logger.Information("not yet");
    EXPECT_FALSE(FileExists(logger.DayFilePath())); // nothing logged, no file made
    // Raises the threshold for information: verbosity 4, refused in the table above, now passes.
    logger.EnableInformation();
    EXPECT_TRUE(logger.IsLogged(SeverityInformation, 4));
    logger.Information("now");
    logger.Disable();
    logger.Critical("while disabled");
    logger.Enable();
    logger.DisableError();
    EXPECT_FALSE(logger.IsErrorEnabled());
    logger.Error("error off");
    const std::string text = ReadFile(logger.DayFilePath());
    // Of the four messages sent, one is left: the first came before information was enabled, the
    // third while the whole logger was off, and the fourth after errors were switched off.
    EXPECT_EQ(text, "2024-03-05;12:00:00;Information;;;now;0\n");
}

TEST_F(FileLoggerTest, NextDaysFileOpensWithItsFirstEntry) {
    SetClock(LocalTime(2024, 3, 5, 23, 59, 59));
    FileLogger logger(m_Dir.Path(), "Lumetra", false, {7, 100});
    logger.Error("late");
    SetClock(LocalTime(2024, 3, 6, 0, 0, 1));
    // Neither the clock passing midnight nor an entry below the threshold may create the new day's
    // file; the first entry that is really logged does.
    EXPECT_FALSE(FileExists(m_Dir.File("Lumetra_2024-03-06.csv")));
    logger.Information("not logged");
    EXPECT_FALSE(FileExists(m_Dir.File("Lumetra_2024-03-06.csv")));
    logger.Error("early");
    EXPECT_EQ(ReadFile(m_Dir.File("Lumetra_2024-03-05.csv")), "2024-03-05;23:59:59;Error;;;late;0\n");
    EXPECT_EQ(ReadFile(m_Dir.File("Lumetra_2024-03-06.csv")), "2024-03-06;00:00:01;Error;;;early;0\n");
}

TEST_F(FileLoggerTest, DayFileOverTenMebibytesMovesToOld) {
    const std::string path = m_Dir.File("Lumetra_2024-03-05.log");
    // 10 * 1024 * 1024 is 10485760, so this file is one byte over the limit.
    WriteFile(path, std::string(10485761, 'x'));
    FileLogger logger(m_Dir.Path(), "Lumetra", true, {7, 100});
    logger.Error("fresh");
    EXPECT_EQ(std::filesystem::file_size(path + ".old"), 10485761u);
    // A size this small shows that the day file was begun anew and holds just the fresh entry.
    EXPECT_LT(std::filesystem::file_size(path), 200u);
}

TEST_F(FileLoggerTest, HousekeepingPacksOlderDaysIntoArchivesThatUnzipAccepts) {
    for (int day = 1; day <= 4; ++day) {
        // Each day gets its own fill letter, 'a' + day, so day 2 is filled with 'c' and a mixed-up
        // archive would show below.
        WriteFile(m_Dir.File("Lumetra_2024-03-0" + std::to_string(day) + ".log"),
                  "day " + std::to_string(day) + "\n" + std::string(5000, 'a' + day));
    }
    WriteFile(m_Dir.File("Lumetra_2024-03-01.csv"), "other form");
    WriteFile(m_Dir.File("Other_2024-03-01.log"), "other base");
    WriteFile(m_Dir.File("Lumetra_2024-03-05.log"), "today\n");
    { FileLogger logger(m_Dir.Path(), "Lumetra", true, {3, 100}); }
    // With 3 days kept, the 3rd to the 5th stay as logs and the two older days are packed. The
    // other extension and the other base name are left alone, even though their dates are just as
    // old.
    EXPECT_EQ(Files(), (std::vector<std::string>{"Lumetra_2024-03-01.csv", "Lumetra_2024-03-01.zip",
                                                 "Lumetra_2024-03-02.zip", "Lumetra_2024-03-03.log",
                                                 "Lumetra_2024-03-04.log", "Lumetra_2024-03-05.log",
                                                 "Other_2024-03-01.log"}));
    // The file list has been checked by now, so a machine without the tool skips just the look
    // inside the archives.
    if (!OrvaneTest::HaveTool("unzip"))
        GTEST_SKIP() << "unzip is not installed; the archives are not checked";
    for (const char* archive : {"Lumetra_2024-03-01.zip", "Lumetra_2024-03-02.zip"})
        EXPECT_EQ(OrvaneTest::RunTool({"unzip", "-tq", m_Dir.File(archive)}).status, 0) << archive;
    const OrvaneTest::ToolResult listing =
        OrvaneTest::RunTool({"unzip", "-p", m_Dir.File("Lumetra_2024-03-02.zip"), "Lumetra_2024-03-02.log"});
    ASSERT_EQ(listing.status, 0);
    EXPECT_EQ(listing.output, "day 2\n" + std::string(5000, 'c'));
}

TEST_F(FileLoggerTest, HousekeepingDeletesAllButTheNewestKeptFiles) {
    WriteFile(m_Dir.File("Lumetra_2024-03-01.zip"), "old archive");
    WriteFile(m_Dir.File("Lumetra_2024-03-02.log"), "old day");
    WriteFile(m_Dir.File("Lumetra_2024-03-03.log"), "old day");
    WriteFile(m_Dir.File("Lumetra_2024-03-05.log"), "today\n");
    { FileLogger logger(m_Dir.Path(), "Lumetra", true, {100, 1}); }
    // Keeping 100 days leaves nothing to pack, so the limit of one file does the work here;
    // archives count towards it just as logs do.
    EXPECT_EQ(Files(), std::vector<std::string>{"Lumetra_2024-03-05.log"});
}

TEST(EmptyLoggers, LogNothing) {
    VeloCore::EmptyLogger logger;
    EXPECT_FALSE(logger.IsEnabled());
    EXPECT_EQ(logger.GetThreshold(SeverityCritical), 1);
    EXPECT_FALSE(logger.IsLogged(SeverityCritical, 100));
    // Enabling has no effect on this logger, which the last check confirms.
    logger.Enable();
    logger.Critical("ignored");
    EXPECT_FALSE(logger.IsEnabled());
}
