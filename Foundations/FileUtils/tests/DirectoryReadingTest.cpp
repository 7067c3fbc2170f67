/*
 * Checks opendir, readdir and rewinddir against real temporary folders, comparing whole listings
 * as multisets so that order does not matter but a name delivered twice does.
 */
#include "FileUtils/DirectoryReading.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <set>

#include "ScopedTempDir.h"

using OrvaneTest::ScopedTempDir;
using OrvaneTest::WriteFile;

namespace {

std::multiset<std::string> ReadAll(DIR* dir) {
    std::multiset<std::string> names;
    while (dirent* entry = readdir(dir))
        names.insert(entry->d_name);
    return names;
}

} // namespace

TEST(DirectoryReading, ListsDotsAndHiddenFilesAndRestartsAfterRewind) {
    ScopedTempDir dir;
    WriteFile(dir.File("scan.dcm"), "");
    WriteFile(dir.File(".hidden"), "");
    const std::multiset<std::string> expected{".", "..", ".hidden", "scan.dcm"};
    for (const std::string& name : {dir.Path(), dir.Path() + "/"}) {
        SCOPED_TRACE(name);
        DIR* listing = opendir(name.c_str());
        ASSERT_NE(listing, nullptr);
        EXPECT_EQ(ReadAll(listing), expected);
        // An exhausted listing has to go on answering null until it is rewound.
        EXPECT_EQ(readdir(listing), nullptr);
        EXPECT_EQ(readdir(listing), nullptr);
        rewinddir(listing);
        EXPECT_EQ(ReadAll(listing), expected);
        EXPECT_EQ(closedir(listing), 0);
    }
}

TEST(DirectoryReading, MissingOrEmptyNameOpensNothing) {
    ScopedTempDir dir;
    EXPECT_EQ(opendir(dir.File("missing").c_str()), nullptr);
    // Cleared first, so a nonzero value afterwards comes from the empty name and not from the
    // missing folder above.
    errno = 0;
    EXPECT_EQ(opendir(""), nullptr);
    EXPECT_NE(errno, 0);
}
