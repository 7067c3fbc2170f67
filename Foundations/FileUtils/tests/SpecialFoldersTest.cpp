/*
 * Checks where the special folders lead, what the running program is called, and how a file's
 * version and date are read. The fixture sends the shell folders and the registry into a temporary
 * folder through environment variables, and its tests store no paths there, so the answers come
 * from those variables. The program and version tests need no fixture: one asks the system for the
 * running executable, the other uses a copied program.
 */
#include "FileUtils/SpecialFolders.h"
#include "FileUtils/FileUtilsUTF8.h"
#include "Win32/ShellFolders.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utime.h>

#include <cstdlib>
#include <ctime>

#include "ScopedTempDir.h"

using namespace FileUtilsUTF8;
using OrvaneTest::ScopedTempDir;
using OrvaneTest::WriteFile;
namespace Win32 = Platform::Win32;

namespace {

// Moves every shell folder of the suite into a test folder.
class SpecialFolders : public ::testing::Test {
protected:
    // Both hives share one folder that stays without stored paths; a stored path would win over
    // the common folders and change the results.
    void SetUp() override {
        setenv(Win32::EnvCommonFiles, m_Dir.File("common-files").c_str(), 1);
        setenv(Win32::EnvCommonAppData, m_Dir.File("common-appdata").c_str(), 1);
        setenv(Win32::EnvCommonDocuments, m_Dir.File("common-documents").c_str(), 1);
        setenv(Win32::EnvUserDocuments, m_Dir.File("documents").c_str(), 1);
        setenv("ORVANE_REGISTRY_USER_DIR", m_Dir.File("registry").c_str(), 1);
        setenv("ORVANE_REGISTRY_MACHINE_DIR", m_Dir.File("registry").c_str(), 1);
    }
    void TearDown() override {
        for (const char* name :
             {Win32::EnvCommonFiles, Win32::EnvCommonAppData, Win32::EnvCommonDocuments,
              Win32::EnvUserDocuments, "ORVANE_REGISTRY_USER_DIR", "ORVANE_REGISTRY_MACHINE_DIR"})
            unsetenv(name);
    }
    OrvaneTest::ScopedTempDir m_Dir;
};

} // namespace

TEST_F(SpecialFolders, KnownFoldersComeFromTheirOverrides) {
    // The order matters: each position is the index that GetKnownFolder takes.
    const char* expected[] = {"common-files", "common-appdata", "common-documents", "documents"};
    for (int index = 0; index < 4; ++index) {
        std::string folder;
        ASSERT_TRUE(GetKnownFolder(index, folder));
        EXPECT_EQ(folder, m_Dir.File(expected[index]));
        EXPECT_FALSE(IsDirectory(folder)); // only asked, not made
    }
    std::string folder = "stale";
    // The first index past the table is refused and the output is cleared, so the old text cannot
    // pass for a folder.
    EXPECT_FALSE(GetKnownFolder(4, folder));
    EXPECT_TRUE(folder.empty());
    // Unlike GetKnownFolder, this call also makes the folder.
    ASSERT_TRUE(GetSpecialFolderCreate(folder, Win32::CSIDL_COMMON_APPDATA));
    EXPECT_TRUE(IsDirectory(folder));
    ASSERT_TRUE(GetCompanyCommonFilesFolder(folder));
    EXPECT_EQ(folder, m_Dir.File("common-files/Vantel"));
}

TEST_F(SpecialFolders, WithoutStoredPathsTheCommonFoldersServe) {
    std::string folder;
    ASSERT_TRUE(GetAppDataFolder(folder, false));
    EXPECT_EQ(folder, m_Dir.File("common-appdata"));
    // The flag adds the suite's subfolder to the common folder. GetAppDataSubfolder below builds
    // on that longer path and creates the result.
    ASSERT_TRUE(GetAppDataFolder(folder, true));
    EXPECT_EQ(folder, m_Dir.File("common-appdata/Marlo"));
    ASSERT_TRUE(GetAppDataSubfolder("Logs", folder));
    EXPECT_EQ(folder, m_Dir.File("common-appdata/Marlo/Logs"));
    EXPECT_TRUE(IsDirectory(folder));
    ASSERT_TRUE(GetDocumentsFolder(folder, "Exports"));
    EXPECT_EQ(folder, m_Dir.File("common-documents/Exports"));
    EXPECT_TRUE(IsDirectory(folder));
    ASSERT_TRUE(GetUserDocumentsSubfolder("Scans", folder));
    EXPECT_EQ(folder, m_Dir.File("documents/Scans"));
    EXPECT_TRUE(IsDirectory(folder));
}

TEST(ProgramFolder, IsTheFolderOfTheRunningProgram) {
    char buffer[4096];
    // readlink writes no terminator, so the string is built from the returned length.
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    ASSERT_GT(length, 0);
    const std::string program(buffer, static_cast<size_t>(length));
    std::string folder;
    ASSERT_TRUE(GetProgramFolder(folder));
    EXPECT_EQ(folder + "/" + GetProgramFileName(), program);
    EXPECT_EQ(GetProgramFolder(), folder);
    // Holds only while the test executable keeps this name.
    EXPECT_EQ(GetProgramFileName(), "FileUtilsTests");
}

TEST(FileVersions, ProgramsAnswerTheVersionTheyCarryWithTheirUtcDate) {
    ScopedTempDir dir;
    // A copy under the viewer's name answers the version of the build that made it.
    const std::string program = dir.File("velo2-bellmoor");
    WriteFile(program, OrvaneTest::ReadFile(ORVANE_VERSIONED_PROGRAM));
    std::tm when{};
    // tm_year counts from 1900 and tm_mon from 0, so this is 7 March 2014, 23:30. An hour east of
    // UTC it is already 8 March, so a date taken in local time would show there.
    when.tm_year = 2014 - 1900, when.tm_mon = 2, when.tm_mday = 7, when.tm_hour = 23, when.tm_min = 30;
    // timegm reads the fields as UTC, where mktime would apply the local zone.
    const utimbuf times{timegm(&when), timegm(&when)};
    ASSERT_EQ(utime(program.c_str(), &times), 0);
    std::string version, date;
    ASSERT_TRUE(GetFileVersion(program, version, date));
    EXPECT_EQ(version, "3.5.6.9");
    EXPECT_EQ(date, "07/03/14");

    const std::string other = dir.File("velo2-bellmoor-script");
    WriteFile(other, "#!/bin/sh\n");
    // A file that carries no version must leave both outputs as they were.
    version = "before", date = "before";
    EXPECT_FALSE(GetFileVersion(other, version, date));
    EXPECT_EQ(version, "before");
    EXPECT_EQ(date, "before");
}
