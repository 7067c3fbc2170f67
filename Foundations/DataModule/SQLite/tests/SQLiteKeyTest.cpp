/*
 * Checks that database files are enciphered, re-keyed and opened with a key, judging by the raw
 * bytes on disk as well as by reads through the wrapper. Three tests build a plain database, close
 * it, change the file through the static Database calls and reopen it by path; the last starts
 * from a keyless open. Where the sqlcipher tool is installed, it reads an enciphered file too.
 */
#include "SQLite/SQLiteDatabase.h"
#include "SQLite/SQLiteLastError.h"

#include "ExternalTool.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

namespace {

using namespace Orvane::DataModule::SQLiteModule::SQLite;
using OrvaneTest::ReadFile;

// The explicit length keeps the final zero byte, the sixteenth; without it the string would stop
// at 15.
const std::string PlainHeader("SQLite format 3\0", 16);

// A plain database with a table of two rows and a user version.
void MakePlainDatabase(const std::string& path) {
    Database database(path);
    ASSERT_TRUE(database.open());
    int changes = 0;
    // The user version lies outside any table, so reading 111 later shows that enciphering carries
    // over more than rows.
    ASSERT_TRUE(database.executeCommand("CREATE TABLE Implant (Name TEXT);"
                                        "INSERT INTO Implant VALUES ('alpha'), ('beta');"
                                        "PRAGMA user_version = 111;",
                                        changes));
    ASSERT_TRUE(database.close());
}

// The number of rows read with the key, -1 when the first statement fails.
int CountWithKey(const std::string& path, const std::string& key) {
    Database database(path);
    if (!database.openWithKey(key)) {
        return -1;
    }
    Query query;
    const int count = database.executeQuery("SELECT count(*) FROM Implant;", query) ? query.getIntValue(0) : -1;
    // Replacing the query releases its statement, since a live one would make the close fail.
    query = Query();
    database.close();
    return count;
}

// What the SQLCipher shell prints for the statements run with the key.
std::string ShellWithKey(const std::string& path, const std::string& key, const std::string& sql) {
    // The key is set through -cmd, which the shell runs before the statements. It goes between
    // single quotes as it is, so it must contain none.
    return OrvaneTest::ToolOutput({"sqlcipher", "-batch", "-cmd", "PRAGMA key = '" + key + "';", path, sql});
}

TEST(DatabaseKeys, AnEncipheredFileIsUnreadableWithoutItsKey) {
    OrvaneTest::ScopedTempDir folder;
    const std::string path = folder.File("implants.db");
    MakePlainDatabase(path);
    ASSERT_EQ(0, ReadFile(path).compare(0, 16, PlainHeader));
    ::chmod(path.c_str(), 0640);

    ASSERT_TRUE(Database::encryptFile(path, "s3cret key"));
    const std::string bytes = ReadFile(path);
    // An empty file would also differ from the header, so the size is checked first.
    ASSERT_GE(bytes.size(), 16u);
    EXPECT_NE(0, bytes.compare(0, 16, PlainHeader));
    EXPECT_EQ(std::string::npos, bytes.find("alpha"));
    // Mode 0640 was set beforehand so that a replacement file created with default rights would
    // show.
    struct stat status {};
    ASSERT_EQ(0, ::stat(path.c_str(), &status));
    EXPECT_EQ(0640u, status.st_mode & 0777);
    EXPECT_EQ(std::vector<std::string>{"implants.db"}, OrvaneTest::FileNames(folder.Path()));

    EXPECT_EQ(2, CountWithKey(path, "s3cret key"));
    EXPECT_EQ(-1, CountWithKey(path, "wrong key"));
    // A wrong key cannot be told from a file that is no database, hence code 26.
    EXPECT_NE(std::string::npos, GetLastDatabaseError().find("[26] : [SQLITE_NOTADB]")) << GetLastDatabaseError();
    EXPECT_EQ(-1, CountWithKey(path, ""));

    if (!OrvaneTest::HaveTool("sqlcipher")) {
        GTEST_SKIP() << "sqlcipher is not installed";
    }
    EXPECT_EQ("2\n111\n", ShellWithKey(path, "s3cret key", "SELECT count(*) FROM Implant; PRAGMA user_version;"));
    EXPECT_EQ("", ShellWithKey(path, "wrong key", "SELECT count(*) FROM Implant;"));
}

TEST(DatabaseKeys, AChangedKeyReplacesTheOldOne) {
    OrvaneTest::ScopedTempDir folder;
    const std::string path = folder.File("implants.db");
    MakePlainDatabase(path);
    // From no key: the file is enciphered, not re-keyed in clear.
    ASSERT_TRUE(Database::changeFileKey(path, "", "first"));
    EXPECT_NE(0, ReadFile(path).compare(0, 16, PlainHeader));
    ASSERT_TRUE(Database::changeFileKey(path, "first", "second"));
    EXPECT_EQ(-1, CountWithKey(path, "first"));
    EXPECT_EQ(2, CountWithKey(path, "second"));

    // Taken after the second change, so that both refusals, a wrong old key and an empty new one,
    // can be compared byte for byte.
    const std::string before = ReadFile(path);
    EXPECT_FALSE(Database::changeFileKey(path, "wrong", "third"));
    EXPECT_NE(std::string::npos, GetLastDatabaseError().find("SQLITE_NOTADB"));
    EXPECT_FALSE(Database::changeFileKey(path, "second", ""));
    EXPECT_EQ(before, ReadFile(path));
    EXPECT_EQ(2, CountWithKey(path, "second"));
}

TEST(DatabaseKeys, RefusedEncipheringsLeaveTheFileAsItWas) {
    OrvaneTest::ScopedTempDir folder;
    const std::string path = folder.File("implants.db");
    MakePlainDatabase(path);
    const std::string plain = ReadFile(path);
    // An empty key would leave the file in clear while answering success.
    EXPECT_FALSE(Database::encryptFile(path, ""));
    EXPECT_EQ(plain, ReadFile(path));
    // SQLite normally creates a file when it opens a missing path, so its absence is checked as
    // well as the failure.
    EXPECT_FALSE(Database::encryptFile(folder.File("missing.db"), "key"));
    EXPECT_FALSE(OrvaneTest::FileExists(folder.File("missing.db")));

    ASSERT_TRUE(Database::encryptFile(path, "key"));
    const std::string enciphered = ReadFile(path);
    EXPECT_FALSE(Database::encryptFile(path, "other"));
    EXPECT_EQ(enciphered, ReadFile(path));
    EXPECT_EQ(std::vector<std::string>{"implants.db"}, OrvaneTest::FileNames(folder.Path()));
}

TEST(DatabaseKeys, AKeylessOpenMakesAPlainFile) {
    OrvaneTest::ScopedTempDir folder;
    const std::string path = folder.File("plain.db");
    Database database(path);
    ASSERT_TRUE(database.openWithKey(""));
    int changes = 0;
    // SQLite writes the header with the first content, so a table is needed before the bytes can
    // be compared.
    ASSERT_TRUE(database.executeCommand("CREATE TABLE Implant (Name TEXT);", changes));
    ASSERT_TRUE(database.close());
    EXPECT_EQ(0, ReadFile(path).compare(0, 16, PlainHeader));
}

} // namespace
