/*
 * Checks path handling on plain texts, then on a real temporary folder, and finally the local time
 * texts. The text cases accept both slash and backslash and need no file. The folder test is one
 * sequence in which each step uses the files left by the steps before it. The time test changes
 * the process-wide TZ variable and calls tzset, so that the expected offsets do not depend on the
 * machine.
 */
#include "Common/LocalTimeTexts.h"
#include "Common/PathFunctions.h"

#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

using namespace Orvane::DataModule;
using OrvaneTest::ReadFile;
using OrvaneTest::ScopedTempDir;
using OrvaneTest::WriteFile;

TEST(PathFunctions, CutAndJoinPathsOfEitherSeparator) {
    struct Case {
        const char* path;
        const char* parent;
        std::size_t root;
    };
    // The last column is the length of the root in characters: 3 for "C:\", 2 for "C:", 8 for the
    // "\\server" part of a share path. A parent loses its trailing separator unless it is the root
    // itself, as in "C:\" or "/".
    const Case cases[] = {
        {"C:\\data\\a.xml", "C:\\data", 3}, {"C:\\a.xml", "C:\\", 3},  {"C:/data/a.xml", "C:/data", 3},
        {"a.xml", "", 0},                   {"C:\\", "", 3},           {"C:", "", 2},
        {"dir\\sub\\", "dir\\sub", 0},      {"/tmp/x", "/tmp", 1},     {"/x", "/", 1},
        {"\\\\server\\share\\a.xml", "\\\\server\\share", 8},          {"\\\\server", "", 0},
        {"", "", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PathParent(c.path), c.parent) << c.path;
        EXPECT_EQ(PathRootLength(c.path), c.root) << c.path;
    }
    EXPECT_EQ(PathJoin("C:", "x"), "C:x");
    // A second part that starts with a separator replaces the first one.
    EXPECT_EQ(PathJoin("C:\\data", "\\x"), "\\x");
    EXPECT_EQ(PathJoin("/data", "x.dcm"), "/data/x.dcm");
    EXPECT_EQ(PathJoin("/data/", "x.dcm"), "/data/x.dcm");
    EXPECT_EQ(PathJoin("", "x"), "x");
    EXPECT_EQ(PathJoin("d", ""), "d");
    // Stripping stops at the root, so "C:\" keeps its last separator.
    EXPECT_EQ(PathStripTrailingSeparators("C:\\\\\\"), "C:\\");
    EXPECT_EQ(PathStripTrailingSeparators("\\\\"), "\\");
    EXPECT_EQ(PathStripTrailingBackslashes("a\\b\\\\"), "a\\b");
    EXPECT_EQ(PathToForwardSlashes("a\\b/c"), "a/b/c");
    std::string folder;
    std::string name;
    EXPECT_TRUE(PathSplit("a\\b/c.dcm", folder, name));
    EXPECT_EQ(folder, "a\\b");
    EXPECT_EQ(name, "c.dcm");
    // Without a separator the result is false, yet the name still receives the whole text.
    EXPECT_FALSE(PathSplit("c.dcm", folder, name));
    EXPECT_EQ(name, "c.dcm");
}

TEST(PathFunctions, FileOperationsOnARealFolder) {
    ScopedTempDir root;
    const std::string sub = root.File("sub");
    EXPECT_FALSE(PathCreateDirectory(root.File("missing/child"))) << "the parent must exist";
    EXPECT_TRUE(PathCreateDirectory(sub + "\\"));
    EXPECT_TRUE(PathCreateDirectory(sub)) << "an existing folder is fine";
    // The flag selects the kind: true asks for a folder, false for a file.
    EXPECT_TRUE(PathExistsAs(sub + "//", true));
    EXPECT_FALSE(PathExistsAs(sub, false));
    EXPECT_TRUE(PathIsWritable(sub));

    const std::string file = sub + "/a.dcm";
    WriteFile(file, "bytes");
    EXPECT_TRUE(PathIsFile(file));
    EXPECT_TRUE(PathMatches(sub + "/*.dcm"));
    EXPECT_FALSE(PathMatches(sub + "/*.xml"));
    EXPECT_TRUE(PathCopy(file, sub + "/b.dcm", false));
    EXPECT_EQ(ReadFile(sub + "/b.dcm"), "bytes");
    EXPECT_FALSE(PathCopy(file, sub + "/b.dcm", false)) << "no overwrite without asking";
    // The source gets new contents, so that a copy that really overwrites can be told from the
    // earlier one.
    WriteFile(file, "other");
    EXPECT_TRUE(PathCopy(file, sub + "/b.dcm", true));
    EXPECT_EQ(ReadFile(sub + "/b.dcm"), "other");
    EXPECT_TRUE(PathRename(sub + "/b.dcm", sub + "/c.dcm"));
    EXPECT_TRUE(PathIsFile(sub + "/c.dcm"));
    EXPECT_FALSE(PathDelete(sub)) << "a folder is not deleted";
    EXPECT_TRUE(PathDelete(sub + "/c.dcm"));
    EXPECT_FALSE(PathDelete(sub + "/c.dcm"));
    // The file is already gone, and the call still returns true, unlike PathDelete just before.
    EXPECT_TRUE(PathRemove(sub + "/c.dcm")) << "failures are not reported";
}

TEST(LocalTimeTexts, CarryTheOffsetOfTheZone) {
    ::setenv("TZ", "CET-1", 1);
    ::tzset();
    std::tm when{};
    when.tm_year = 2014 - 1900;
    // Months count from 0, so 11 is December, and years count from 1900.
    when.tm_mon = 11;
    when.tm_mday = 22;
    when.tm_hour = 10;
    when.tm_min = 5;
    // The weekday is set by hand because formatting takes it from this field and does not work it
    // out from the date; 1 is Monday.
    when.tm_wday = 1;
    // POSIX zone texts count hours west of UTC, so "CET-1" lies one hour east and gives a positive
    // offset. In the same way "XST+5:30" below gives "-0530".
    EXPECT_EQ(FormatUtcOffset(), "+0100");
    EXPECT_EQ(GetUtcOffsetSeconds(), 3600);
    EXPECT_EQ(FormatIsoDateTime(&when), "2014-12-22T10:05:00+0100");
    EXPECT_EQ(FormatTimeStamp(&when), "2014-12-22 @ 10:05:00");
    EXPECT_EQ(FormatHeaderDateTime(&when), "Mon, 22 Dec 10:05:00 +0100");

    ::setenv("TZ", "XST+5:30", 1);
    ::tzset();
    EXPECT_EQ(FormatUtcOffset(), "-0530");
    ::setenv("TZ", "XST-5:30", 1);
    ::tzset();
    EXPECT_EQ(FormatUtcOffset(), "+0530");
    EXPECT_EQ(FormatLocalTime("", &when), "") << "an empty result is the empty text";
    // The third argument appends the offset directly behind the formatted text, with no blank
    // between.
    EXPECT_EQ(FormatLocalTime("%Y", &when, true), "2014+0530");
}

} // namespace
