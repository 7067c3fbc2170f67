/*
 * Checks that SQLCipher is the SQLite library in use, once from outside and once from within. The
 * first test runs ldd over each program named in a list file; the second opens a database and then
 * looks at the libraries loaded in its own process.
 */
#include "SQLite/SQLiteDatabase.h"

#include "ExternalTool.h"
#include "LoadedLibraries.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The plain SQLite library and SQLCipher export the same symbols: a program holding both would
// run whichever the loader found first. Every program of ours links SQLCipher alone.
TEST(Linkage, NoProgramOfOursDependsOnThePlainSqliteLibrary) {
    if (!OrvaneTest::HaveTool("ldd")) {
        GTEST_SKIP() << "ldd is not installed";
    }
    // The variable holds the path of a text file with one program path per line.
    const char* list = std::getenv("ORVANE_PROGRAM_LIST");
    ASSERT_NE(nullptr, list);
    std::ifstream programs(list);
    ASSERT_TRUE(programs.good()) << list;
    int checked = 0;
    bool thisProgramSeen = false;
    std::string program;
    while (std::getline(programs, program)) {
        if (program.empty()) {
            continue;
        }
        ASSERT_TRUE(OrvaneTest::FileExists(program)) << program << " is not built: build everything first";
        const OrvaneTest::ToolResult ldd = OrvaneTest::RunTool({"ldd", program});
        ASSERT_TRUE(ldd.Succeeded()) << program;
        EXPECT_EQ(std::string::npos, ldd.output.find("libsqlite3")) << program << "\n" << ldd.output;
        // Finding libsqlcipher here shows that ldd's output does name such libraries, so the
        // missing libsqlite3 above means something.
        if (program.find("/SQLiteLinkageTests") != std::string::npos) {
            thisProgramSeen = true;
            EXPECT_NE(std::string::npos, ldd.output.find("libsqlcipher")) << ldd.output;
        }
        ++checked;
    }
    EXPECT_TRUE(thisProgramSeen) << "the list misses this very program";
    // A list naming this program alone would prove too little.
    EXPECT_GT(checked, 1);
}

TEST(Linkage, TheSqliteLayersRunOnSqlcipherAlone) {
    OrvaneTest::ScopedTempDir folder;
    Orvane::DataModule::SQLiteModule::SQLite::Database database(folder.File("linkage.db"));
    ASSERT_TRUE(database.open());
    {
        Orvane::DataModule::SQLiteModule::SQLite::Query version;
        ASSERT_TRUE(database.executeQuery("PRAGMA cipher_version;", version));
        EXPECT_FALSE(version.getStringValue(0).empty());
    }
    ASSERT_TRUE(database.close());
    const auto libraries = OrvaneTest::LoadedLibraries();
    EXPECT_TRUE(OrvaneTest::HasLibrary(libraries, "libsqlcipher"));
    EXPECT_FALSE(OrvaneTest::HasLibrary(libraries, "libsqlite3"));
}

} // namespace
