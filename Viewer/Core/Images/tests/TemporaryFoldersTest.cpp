// The screenshot and print folders of a program of their own, run with a temporary folder of the test's:
// both private to the user, the screenshots gone with the program and the print jobs kept for the print
// application, a folder of the usual name left in the shared folder never used.
#include "Core/Images/TemporaryFolders.h"

#include "ExternalTool.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

mode_t ModeOf(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

} // namespace

TEST(TemporaryFolders, ScreenshotsGoWithTheProgramAndPrintJobsStayBothPrivateToTheUser) {
    const OrvaneTest::ScopedTempDir shared;
    // A folder anyone could have made in the shared folder under the name the images once went to.
    fs::create_directory(shared.File("Screenshots"));
    const OrvaneTest::ToolResult probe =
        OrvaneTest::RunTool({"env", "TMPDIR=" + shared.Path(), TEMPORARY_FOLDERS_PROBE});
    ASSERT_TRUE(probe.Succeeded()) << probe.output;
    std::vector<std::string> lines;
    std::istringstream text(probe.output);
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 4u) << probe.output;
    const std::string screenshots = lines[0], print = lines[1], snapshot = lines[2], job = lines[3];

    for (const std::string& folder : {fs::path(screenshots).parent_path().string(), print}) {
        SCOPED_TRACE(folder);
        EXPECT_EQ(fs::path(folder).parent_path(), fs::path(shared.Path()));
        EXPECT_NE(fs::path(folder).filename(), "Screenshots");
    }
    EXPECT_EQ(fs::path(screenshots).filename(), "Screenshots");
    EXPECT_EQ(fs::path(snapshot).parent_path(), fs::path(screenshots));
    EXPECT_EQ(fs::path(job).parent_path(), fs::path(print));
    EXPECT_TRUE(fs::is_empty(shared.File("Screenshots")));

    // The program has ended: its private folder went with it, its print folder stays, 0700, with the
    // job's file, 0600.
    EXPECT_FALSE(fs::exists(fs::path(screenshots).parent_path()));
    ASSERT_TRUE(fs::is_directory(print));
    EXPECT_EQ(ModeOf(print), 0700u);
    EXPECT_TRUE(fs::is_regular_file(job));
    EXPECT_EQ(ModeOf(job), 0600u);
}

TEST(TemporaryFolders, TheScreenshotsFolderAndItsFolderArePrivateToTheUser) {
    const std::string screenshots = VeloCore::TemporaryFolders::ScreenshotsFolder();
    ASSERT_FALSE(screenshots.empty());
    EXPECT_EQ(ModeOf(screenshots), 0700u);
    EXPECT_EQ(ModeOf(fs::path(screenshots).parent_path().string()), 0700u);
    EXPECT_EQ(VeloCore::TemporaryFolders::NewFile("", "a", "b"), "");
    EXPECT_EQ(VeloCore::TemporaryFolders::NewFile(screenshots + "/missing", "a", "b"), "");
}
