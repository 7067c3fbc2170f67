// The setup program of an export medium, run as the browser runs it (no argument) and with a folder:
// it installs the viewer beside it with everything of its folder into the user's application data or the
// folder given and says where; the settings already there stay, no link is followed, and what cannot be
// installed is told with a status that is not 0, nothing made.
#include "CraftedStoreRecord.h"
#include "ExternalTool.h"
#include "ScopedTempDir.h"
#include "SmallFileSystem.h"
#include "UnwritablePath.h"

#include "Win32/ProcessIdentity.h"
#include "Win32/ShellFolders.h"
#include "Win32/StoreRecord.h"
#include "Win32/TemporaryFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

using OrvaneTest::FileExists;
using OrvaneTest::FolderTree;
using OrvaneTest::SmallFileSystem;
using OrvaneTest::ReadFile;
using OrvaneTest::WriteFile;

namespace {

namespace fs = std::filesystem;

class Setup : public ::testing::Test {
protected:
    void SetUp() override {
        // The user's application data of the test's own.
        m_AppData = m_Folder.File("appdata");
        setenv(Platform::Win32::EnvUserAppData, m_AppData.c_str(), 1);
        // The application folder of a medium, as the export writes it.
        m_Medium = m_Folder.File("key/Lumetra");
        fs::create_directories(m_Medium + "/languages/en/LC_MESSAGES");
        fs::create_directories(m_Medium + "/Help/en/images");
        fs::create_directories(m_Medium + "/RenderingParameters");
        m_Setup = m_Medium + "/LumetraSetup.exe";
        fs::copy_file(ORVANE_SETUP_PROGRAM_FILE, m_Setup);
        WriteFile(Viewer(), "the viewer");
        fs::permissions(Viewer(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec);
        WriteFile(m_Medium + "/languages/en/LC_MESSAGES/VeloTranslate.mo", "catalogue");
        WriteFile(m_Medium + "/Help/en/LumetraHelp.html", "<html/>");
        WriteFile(m_Medium + "/Help/en/images/logo.png", "png");
        WriteFile(m_Medium + "/RenderingParameters/RenderingConfigParameters.xml", "<RenderingParameters/>");
        WriteFile(m_Medium + "/GlobalConfig.ini", "AppDataPath=\"/root\"\n");
        WriteFile(m_Medium + "/LocalConfig.ini", "[Tessaly/Application]\nStandAlone=\"1\"\n");
    }
    void TearDown() override { unsetenv(Platform::Win32::EnvUserAppData); }

    std::string Viewer() const { return m_Medium + "/" + ORVANE_VIEWER_PROGRAM; }
    OrvaneTest::ToolResult Run(const std::vector<std::string>& arguments = {}) const {
        std::vector<std::string> command{m_Setup};
        command.insert(command.end(), arguments.begin(), arguments.end());
        return OrvaneTest::RunTool(command, OrvaneTest::ToolErrors::Capture);
    }
    // What an installation holds: the medium's application folder without the setup program.
    std::string Installed() const {
        std::string tree = FolderTree(m_Medium);
        const std::string setup = "LumetraSetup.exe*\n";
        tree.erase(tree.find(setup), setup.size());
        return tree;
    }

    OrvaneTest::ScopedTempDir m_Folder;
    std::string m_AppData;
    std::string m_Medium;
    std::string m_Setup;
};

TEST_F(Setup, InstallsTheMediumsViewerIntoTheUsersApplicationDataAsTheBrowserRunsItAndSaysWhere) {
    const OrvaneTest::ToolResult run = Run();
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string folder = m_AppData + "/Lumetra";
    EXPECT_EQ(run.output, "The viewer is installed in " + folder + ": " + folder + "/" + ORVANE_VIEWER_PROGRAM + "\n");
    EXPECT_EQ(FolderTree(folder), Installed()) << "the viewer with its folders and settings, still a program";
    EXPECT_EQ(ReadFile(folder + "/LocalConfig.ini"), ReadFile(m_Medium + "/LocalConfig.ini"));
    EXPECT_EQ(ReadFile(folder + "/Help/en/images/logo.png"), "png");
    EXPECT_EQ(FolderTree(m_Folder.File("key")).find(".setup"), std::string::npos) << "nothing left on the medium";
}

TEST_F(Setup, InstallsIntoTheFolderGivenKeepingTheSettingsThereAndReplacingTheProgram) {
    const std::string folder = m_Folder.File("programs/viewer");
    fs::create_directories(folder);
    WriteFile(folder + "/LocalConfig.ini", "the user's own settings");
    WriteFile(folder + "/" + ORVANE_VIEWER_PROGRAM, "an older viewer");
    const OrvaneTest::ToolResult run = Run({folder + "/"});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("The viewer is installed in " + folder + ": "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Kept the settings already in " + folder + "/LocalConfig.ini"), std::string::npos)
        << run.output;
    EXPECT_EQ(ReadFile(folder + "/LocalConfig.ini"), "the user's own settings");
    EXPECT_EQ(ReadFile(folder + "/GlobalConfig.ini"), ReadFile(m_Medium + "/GlobalConfig.ini"));
    EXPECT_EQ(ReadFile(folder + "/" + ORVANE_VIEWER_PROGRAM), "the viewer");
    EXPECT_EQ(FolderTree(folder), Installed());
    EXPECT_TRUE(FolderTree(m_AppData).empty()) << "nothing in the default folder";
}

TEST_F(Setup, FollowsNoLinkNeitherOnTheMediumNorWhereItInstalls) {
    // A link on the medium names a folder outside it: what it names is not installed.
    fs::create_directories(m_Folder.File("outside"));
    WriteFile(m_Folder.File("outside/secret"), "secret");
    fs::create_directory_symlink(m_Folder.File("outside"), m_Medium + "/Help/en/outside");
    // A link where the help page goes names a file outside the installation: the page replaces the link.
    const std::string folder = m_Folder.File("installed");
    fs::create_directories(folder + "/Help/en");
    WriteFile(m_Folder.File("outside/page"), "outside");
    fs::create_symlink(m_Folder.File("outside/page"), folder + "/Help/en/LumetraHelp.html");
    const OrvaneTest::ToolResult run = Run({folder});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_FALSE(FileExists(folder + "/Help/en/outside"));
    EXPECT_FALSE(fs::is_symlink(folder + "/Help/en/LumetraHelp.html"));
    EXPECT_EQ(ReadFile(folder + "/Help/en/LumetraHelp.html"), "<html/>");
    EXPECT_EQ(ReadFile(m_Folder.File("outside/page")), "outside");

    // A folder of the installation that is a link: the install fails, nothing is written through it.
    const std::string other = m_Folder.File("other");
    fs::create_directories(other);
    fs::create_directories(m_Folder.File("elsewhere"));
    fs::create_directory_symlink(m_Folder.File("elsewhere"), other + "/languages");
    const OrvaneTest::ToolResult linked = Run({other});
    EXPECT_EQ(linked.status, 1) << linked.output;
    EXPECT_NE(linked.output.find(other + "/languages"), std::string::npos) << linked.output;
    EXPECT_TRUE(OrvaneTest::FileNames(m_Folder.File("elsewhere")).empty());
}

TEST_F(Setup, WhatCannotBeInstalledIsToldWithAStatusOtherThanZero) {
    // Into the medium itself, or around it.
    for (const std::string& folder : {m_Medium + "/copy", m_Folder.File("key")}) {
        const OrvaneTest::ToolResult run = Run({folder});
        EXPECT_EQ(run.status, 1) << folder << ": " << run.output;
        EXPECT_NE(run.output.find("cannot be installed into " + folder), std::string::npos) << run.output;
    }
    EXPECT_FALSE(FileExists(m_Medium + "/copy"));
    // Other arguments.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"-x"}, std::vector<std::string>{""}, std::vector<std::string>{"a", "b"}}) {
        const OrvaneTest::ToolResult run = Run(arguments);
        EXPECT_EQ(run.status, 2) << run.output;
        EXPECT_NE(run.output.find("usage: "), std::string::npos) << run.output;
    }
    // No viewer beside the setup program.
    fs::remove(Viewer());
    const OrvaneTest::ToolResult run = Run();
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_EQ(run.output, "No viewer to install: " + Viewer() + " is missing\n");
    EXPECT_FALSE(FileExists(m_AppData + "/Lumetra"));
}

// A folder given that takes no new file (an earlier installation's folder, its sub-folders there, that
// the user may no longer write): the setup says in plain words that it cannot write into that folder and
// why, and changes nothing there. It had read "The folder ... takes no file: Permission denied".
TEST_F(Setup, AFolderThatCannotBeWrittenIntoIsToldInPlainWordsAndKeptAsItWas) {
    const std::string folder = m_Folder.File("installed");
    ASSERT_EQ(Run({folder}).status, 0);
    WriteFile(folder + "/" + ORVANE_VIEWER_PROGRAM, "the earlier viewer");
    const std::string before = FolderTree(folder);
    const OrvaneTest::UnwritablePath locked(folder);
    if (!locked.IsSet())
        GTEST_SKIP() << "the folder cannot be made unwritable here: " << locked.Failure();
    const OrvaneTest::ToolResult run = Run({folder});
    EXPECT_EQ(run.status, 1) << run.output;
    const int why = ::access(folder.c_str(), W_OK) == 0 ? 0 : errno;
    EXPECT_EQ(run.output, "Cannot write into the folder " + folder + ": " + std::strerror(why) + "\n");
    EXPECT_EQ(FolderTree(folder), before);
    EXPECT_EQ(ReadFile(folder + "/" + ORVANE_VIEWER_PROGRAM), "the earlier viewer");
}

// A folder too small for the viewer (a file system of half a megabyte; where none may be mounted, a
// limit on the size of the files the program writes): the installation fails, says which file could not
// be copied where and why, and leaves nothing of itself there, neither the settings nor a folder it
// made; what was there before stays as it was.
TEST_F(Setup, AFolderTooSmallForTheViewerIsToldAndKeepsNothingOfTheInstallation) {
    std::string viewer(1024 * 1024, 'v');
    WriteFile(Viewer(), viewer);
    fs::create_directories(m_AppData);
    const SmallFileSystem small(m_AppData, "512k");
    if (!small.IsMounted())
        std::printf("%s: the setup program may write no file over 256 KiB instead\n", small.Failure().c_str());
    const std::string given = m_AppData + "/programs/viewer";
    const struct Case {
        const char* what;
        std::string folder;
        std::vector<std::string> arguments;
    } cases[] = {
        {"the user's application data, as the browser runs it", m_AppData + "/Lumetra", {}},
        {"a folder given holding an older installation", given, {given}},
    };
    fs::create_directories(given);
    WriteFile(given + "/LocalConfig.ini", "the user's own settings");
    WriteFile(given + "/" + ORVANE_VIEWER_PROGRAM, "an older viewer");
    const std::string before = FolderTree(m_AppData);
    for (const Case& c : cases) {
        std::vector<std::string> command{m_Setup};
        if (!small.IsMounted())
            command = {"sh", "-c", OrvaneTest::LimitedFileSizeScript(256 * 1024), m_Setup};
        command.insert(command.end(), c.arguments.begin(), c.arguments.end());
        const OrvaneTest::ToolResult run = OrvaneTest::RunTool(command, OrvaneTest::ToolErrors::Capture);
        EXPECT_EQ(run.status, 1) << c.what << ": " << run.output;
        EXPECT_EQ(run.output, "Cannot copy " + Viewer() + " to " + c.folder + "/" + ORVANE_VIEWER_PROGRAM + ": " +
                                  small.FullWords() + "\n")
            << c.what;
        EXPECT_EQ(FolderTree(m_AppData), before) << c.what << ": what the failed installation left";
        EXPECT_EQ(ReadFile(given + "/LocalConfig.ini"), "the user's own settings") << c.what;
        EXPECT_EQ(ReadFile(given + "/" + ORVANE_VIEWER_PROGRAM), "an older viewer") << c.what;
    }
}

// A folder made and filled as a setup does, dated an hour back as one a setup killed earlier left.
void StagedAnHourAgo(const std::string& folder, const std::vector<std::string>& files) {
    fs::create_directories(folder);
    for (const std::string& file : files)
        WriteFile(folder + "/" + file, "a whole copy");
    OrvaneTest::Date(folder, OrvaneTest::Ago(3600));
}

// A setup killed once it had made its staging folder and some copies in it, one half written, as it
// leaves it: its record names that folder. The next setup into that folder removes that folder with what
// it holds, and nothing else of the folder's: a staging folder whose setup still runs stays, and so do a
// user's ".setup.backup/" and a folder of a staging folder's name that no record names, whatever their
// dates. Any ".setup." folder older than the setup had gone, the user's backup with it. A record there
// holding a line no setup writes (a name with a NUL, which the system reads as the folder above) is left as
// it is, nothing it names removed, and told: such a record had removed the folder above with all it held.
// So are records a setup would write naming, with their true identity, a file of the user's there and the
// installation's settings file: a setup makes nothing there but its staging folder. They had gone, and the
// setup had said it succeeded.
TEST_F(Setup, TheNextSetupRemovesOnlyTheStagingFolderAKilledSetupsRecordNames) {
    const std::string folder = m_Folder.File("programs/viewer");
    fs::create_directories(folder);
    fs::create_directories(m_Folder.File("programs/other"));
    WriteFile(m_Folder.File("programs/other/program"), "another program");
    WriteFile(folder + "/mine.txt", "the user's");
    WriteFile(folder + "/LocalConfig.ini", "[the installation's settings]");
    const std::string crafted = folder + "/.Store.Craft1.record";
    const auto gone = [](const std::string& lines) {
        return OrvaneTest::GoneStoresRecord("setup", Platform::Win32::HostName(), Platform::Win32::BootId(),
                                            lines);
    };
    WriteFile(crafted, gone("folder ..%00\n"));
    std::vector<std::pair<std::string, std::string>> naming;
    for (const char* name : {"mine.txt", "LocalConfig.ini"}) {
        naming.emplace_back(folder + "/.Store.Named" + std::to_string(naming.size()) + ".record", name);
        WriteFile(naming.back().first,
                  gone(std::string("file ") + name + "\n" + OrvaneTest::MadeLine(name, folder + "/" + name)));
    }
    const pid_t child = ::fork();
    if (child == 0) {
        const Platform::Win32::StoreRecord record(folder, "setup");
        std::string staged;
        Platform::Win32::TemporaryFile::CreateFolder(folder, ".setup.", staged);
        WriteFile(staged + "/0", "a whole copy");
        WriteFile(staged + "/.setupAb12Cd", "a half");
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    std::string killed;
    for (const auto& entry : fs::directory_iterator(folder))
        if (Platform::Win32::TemporaryFile::IsTemporaryName(entry.path().filename().string(), ".setup.", ""))
            killed = entry.path().string();
    ASSERT_FALSE(killed.empty()) << "the killed setup left no staging folder";
    const Platform::Win32::StoreRecord running(folder, "setup");
    std::string held;
    const int holder = Platform::Win32::TemporaryFile::CreateFolder(folder, ".setup.", held);
    ASSERT_GE(holder, 0);
    WriteFile(held + "/0", "being copied");
    const std::string backup = folder + "/.setup.backup";
    StagedAnHourAgo(backup, {"LocalConfig.ini"});
    const std::string unnamed = folder + "/.setup.Kil123";
    StagedAnHourAgo(unnamed, {"0"});

    const OrvaneTest::ToolResult run = Run({folder});
    ::close(holder);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_FALSE(fs::exists(fs::symlink_status(killed))) << "the killed setup's staging folder stays";
    EXPECT_EQ(FolderTree(held), "0\n") << "the running setup's staging folder was touched";
    EXPECT_EQ(ReadFile(backup + "/LocalConfig.ini"), "a whole copy") << "the user's backup was touched";
    EXPECT_EQ(ReadFile(unnamed + "/0"), "a whole copy") << "a folder no record names was touched";
    EXPECT_EQ(ReadFile(folder + "/" + ORVANE_VIEWER_PROGRAM), "the viewer");
    EXPECT_EQ(ReadFile(m_Folder.File("programs/other/program")), "another program");
    EXPECT_TRUE(OrvaneTest::FileExists(crafted)) << "the refused record went";
    EXPECT_NE(run.output.find("A store record left as it is, nothing it names removed: " + crafted +
                              ": line 8 \"folder ..%00\": a byte below 0x20 in a name"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(ReadFile(folder + "/mine.txt"), "the user's");
    EXPECT_EQ(ReadFile(folder + "/LocalConfig.ini"), "[the installation's settings]");
    for (const auto& [record, name] : naming) {
        EXPECT_TRUE(OrvaneTest::FileExists(record)) << name << ": the refused record went";
        EXPECT_NE(run.output.find("A store record left as it is, nothing it names removed: " + record +
                                  ": line 8 \"file " + name + "\": a name no store of this kind makes there"),
                  std::string::npos)
            << run.output;
    }
}

} // namespace
