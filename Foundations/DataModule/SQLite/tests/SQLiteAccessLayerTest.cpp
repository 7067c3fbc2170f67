/*
 * Runs the SQLite wrapper against real database files and checks rows, bound parameters, moved
 * queries, shared connections and error texts. Calls report failure through a false or neutral
 * result, and the detail is then read from GetLastDatabaseError, so an error check has to follow
 * the call it concerns before another one fails. Tests on the fixture start from a freshly filled
 * table T; the others work on an unopened database, on exceptions or on column types alone.
 */
#include "SQLite/SQLiteColumnType.h"
#include "SQLite/SQLiteDatabase.h"
#include "SQLite/SQLiteDatabaseException.h"
#include "SQLite/SQLiteLastError.h"

#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace Orvane::DataModule::SQLiteModule::SQLite;

// A database with one table of three rows, the middle one holding NULLs.
class AccessLayer : public ::testing::Test {
protected:
    // A fatal failure here makes googletest skip the test body, so the tests may rely on an open
    // database and its three rows.
    void SetUp() override {
        database.setPath(folder.File("layer.db"));
        ASSERT_TRUE(database.open());
        int changes = 0;
        ASSERT_TRUE(database.executeCommand("CREATE TABLE T (Name TEXT, Number INTEGER, Real REAL);"
                                            "INSERT INTO T VALUES ('one', 1, 1.5), (NULL, NULL, NULL), ('three', 3, 3.5);",
                                            changes));
        EXPECT_EQ(3, changes);
    }
    // Closing fails while a query is alive, so a test must let its queries go out of scope first;
    // a database already closed still answers true.
    void TearDown() override { EXPECT_TRUE(database.close()); }

    OrvaneTest::ScopedTempDir folder;
    Database database;
};

// executeQuery already stands on the first row, which is why values are read before any
// nextRecord; a loop that advanced first would lose that row.
TEST_F(AccessLayer, WalksTheRowsAndReadsNullsAsEmptyWithoutError) {
    Query query;
    ASSERT_TRUE(database.executeQuery("SELECT Name, Number, Real FROM T ORDER BY rowid;", query));
    ASSERT_EQ(3, query.getColumnCount());
    EXPECT_EQ("Name", query.getColumnName(0));
    EXPECT_EQ("one", query.getStringValue(0));
    EXPECT_EQ(1, query.getIntValue(1));
    EXPECT_DOUBLE_EQ(1.5, query.getDoubleValue(2));
    ColumnType type;
    ASSERT_TRUE(query.getColumnType(1, type));
    EXPECT_EQ("integer", type.toString());

    ASSERT_TRUE(query.nextRecord());
    // Reading a NULL gives the same value as a failed read, so the unchanged last error is what
    // tells the two apart.
    const std::string before = GetLastDatabaseError();
    EXPECT_EQ("", query.getStringValue(0));
    EXPECT_EQ(0, query.getIntValue(1));
    EXPECT_EQ(0.0, query.getDoubleValue(2));
    ASSERT_TRUE(query.getColumnType(0, type));
    EXPECT_TRUE(type.isNull);
    EXPECT_EQ(before, GetLastDatabaseError());

    ASSERT_TRUE(query.nextRecord());
    EXPECT_EQ("three", query.getStringValue(0));
    // Stepping past the third row still succeeds; the end shows in isEof, not in the result of
    // nextRecord.
    ASSERT_TRUE(query.nextRecord());
    EXPECT_TRUE(query.isEof());
}

// Each failing call answers its neutral value and leaves this text (or one it begins) as the last error.
TEST_F(AccessLayer, ReportsEachFailureAsTheLastDatabaseError) {
    struct Case {
        const char* what;
        std::function<bool(Database&)> fails;
        std::string error;
    };
    const std::string notOpen = "[0] : [no message] :  unable to open database due to initialization problem\n";
    // The cases run in order on one database, so table U stays behind for the later ones, and the
    // last case must open the database again.
    const Case cases[] = {
        {"a scalar query without row",
         [](Database& db) { return db.executeScalarQuery("SELECT Number FROM T WHERE 0;") == 0; },
         " executeScalarQuery <SELECT Number FROM T WHERE 0;> [0] : [no message] :  No row returned \n"},
        {"a statement SQLite cannot prepare",
         [](Database& db) { return !db.prepare("SELEC Name FROM T;").isValid(); },
         "preparing query <SELEC Name FROM T;> [1] : [SQLITE_ERROR] : near \"SELEC\": syntax error\n"},
        {"a command on a missing table",
         [](Database& db) {
             // Starting at -1 shows that a failed command leaves the count untouched, since a
             // written 0 would be noticed.
             int changes = -1;
             return !db.executeCommand("DELETE FROM Missing;", changes) && changes == -1;
         },
         " executing <DELETE FROM Missing;> [1] : [SQLITE_ERROR] : no such table: Missing\n"},
        {"an insert breaking a constraint",
         [](Database& db) {
             // Key 1 is stored first, so the second insert collides and gives 0 in place of a row
             // id.
             int changes = 0;
             return db.executeCommand("CREATE TABLE U (K INTEGER PRIMARY KEY);INSERT INTO U VALUES (1);", changes) &&
                    db.executeInsert("INSERT INTO U VALUES (1);") == 0;
         },
         " executing <INSERT INTO U VALUES (1);> [19] : [SQLITE_CONSTRAINT] : UNIQUE constraint failed: U.K\n"},
        {"a column index equal to the column count",
         [](Database& db) {
             Query query;
             return db.executeQuery("SELECT Name, Number FROM T;", query) && query.getStringValue(2).empty();
         },
         "getStringValue[0] : [no message] : bad column index\n"},
        {"an update that returns a row",
         [](Database& db) {
             // Stepping a SELECT yields SQLITE_ROW, where an update should end with SQLITE_DONE,
             // so it counts as a failure.
             PreparedStmt statement = db.prepare("SELECT Name FROM T;");
             int changes = -1;
             return !statement.executeUpdate(changes) && changes == -1;
         },
         " executing statement [100] : [SQLITE_ROW] : "},
        {"a parameter position past the last",
         [](Database& db) { return !db.prepare("SELECT ? ;").setString(2, "x"); },
         " setting string parameter [0] : [no message] : bad index\n"},
        {"a parameter position below 1, which SQLite refuses",
         [](Database& db) { return !db.prepare("SELECT ?;").setInt(0, 5); },
         " setting integer parameter [25] : [SQLITE_RANGE] : bind or column index out of range\n"},
        {"an operation on a closed database",
         [](Database& db) { return db.close() && !db.prepare("SELECT 1;").isValid() && db.open(); },
         "preparing query <SELECT 1;> " + notOpen},
    };
    // Cutting the error to the expected length compares its beginning, and a shorter text still
    // fails. In the last case a successful open precedes the check, so success must not clear the
    // error.
    for (const Case& c : cases) {
        EXPECT_TRUE(c.fails(database)) << c.what;
        EXPECT_EQ(c.error, GetLastDatabaseError().substr(0, c.error.size())) << c.what;
    }
}

TEST(AccessLayerLifetime, OperationsOnANeverOpenedDatabaseFail) {
    Database database;
    int changes = 0;
    Query query;
    EXPECT_TRUE(database.close());
    EXPECT_FALSE(database.setBusyTimeout(10));
    EXPECT_EQ("executing setBusyTimeout [0] : [no message] :  unable to open database due to initialization problem\n",
              GetLastDatabaseError());
    EXPECT_FALSE(database.executeCommand("SELECT 1;", changes));
    EXPECT_EQ(0, database.executeInsert("SELECT 1;"));
    EXPECT_FALSE(database.executeQuery("SELECT 1;", query));
    EXPECT_EQ(0, database.executeScalarQuery("SELECT 1;"));
    EXPECT_EQ("executing executeScalarQuery <SELECT 1;> [0] : [no message] :  unable to open database due to "
              "initialization problem\n",
              GetLastDatabaseError());
    EXPECT_FALSE(database.isOpen());
}

// Closing or opening through one object takes effect in the other, so closing a copy ends the
// connection for the original too.
TEST_F(AccessLayer, CopiesShareOneConnection) {
    Database copy(database);
    EXPECT_TRUE(copy.isOpen());
    EXPECT_EQ(3, copy.executeScalarQuery("SELECT count(*) FROM T;"));
    EXPECT_TRUE(copy.close());
    EXPECT_FALSE(database.isOpen());
    ASSERT_TRUE(database.open());
    EXPECT_TRUE(copy.isOpen());
}

TEST_F(AccessLayer, ACloseWithALiveQueryFailsAndStaysOpen) {
    {
        // The inner block destroys the query before the next close, since its open statement is
        // what makes this one fail.
        Query query;
        ASSERT_TRUE(database.executeQuery("SELECT Name FROM T;", query));
        EXPECT_FALSE(database.close());
        EXPECT_TRUE(database.isOpen());
        EXPECT_NE(std::string::npos, GetLastDatabaseError().find(" closing database file "));
    }
    EXPECT_TRUE(database.close());
    EXPECT_TRUE(database.close());
    ASSERT_TRUE(database.open());
}

// The move carries the statement with its current row, so second reads "one" without advancing.
// The source then reports its end and refuses reads and steps with an error.
TEST_F(AccessLayer, AQueryTakenOverLeavesTheOtherWithoutStatement) {
    Query first;
    ASSERT_TRUE(database.executeQuery("SELECT Name FROM T ORDER BY rowid;", first));
    Query second(std::move(first));
    EXPECT_EQ("one", second.getStringValue(0));
    EXPECT_TRUE(first.isEof());
    EXPECT_EQ("", first.getStringValue(0));
    EXPECT_EQ("getStringValue[0] : [no message] : bad statement\n", GetLastDatabaseError());
    EXPECT_FALSE(first.nextRecord());
    EXPECT_EQ("nextRecord[0] : [no message] : bad statement\n", GetLastDatabaseError());
}

TEST_F(AccessLayer, BoundTextsReachTheTableWhole) {
    // The length 9 is given because the literal alone would stop at the zero byte, after 4
    // characters.
    const std::string texts[] = {"O'Brien", "x'); DROP TABLE T; --", std::string("zero\0byte", 9), ""};
    for (const std::string& text : texts) {
        PreparedStmt insert = database.prepare("INSERT INTO T (Name, Number) VALUES (?, ?);");
        int64_t id = 0;
        ASSERT_TRUE(insert.setString(1, text) && insert.setInt64(2, 7) && insert.executeInsert(id));
        // SQLite's length of a text stops at the first zero byte and would give 4 for the third
        // text; cast to a blob it counts all 9.
        PreparedStmt select = database.prepare("SELECT Name, length(CAST(Name AS BLOB)) FROM T WHERE rowid = ?;");
        Query query;
        ASSERT_TRUE(select.setInt64(1, id) && select.executeQuery(query));
        EXPECT_EQ(text, query.getStringValue(0));
        EXPECT_EQ(static_cast<int>(text.size()), query.getIntValue(1));
    }
    // Three rows from the fixture and four inserted ones make 7, which also shows that the text
    // with DROP TABLE was stored, not run.
    EXPECT_EQ(7, database.executeScalarQuery("SELECT count(*) FROM T;"));
}

TEST_F(AccessLayer, APreparedStatementRunsAgainAfterReset) {
    PreparedStmt update = database.prepare("UPDATE T SET Number = Number + 1 WHERE Name = ?;");
    ASSERT_EQ(1, update.getParameterCount());
    int changes = 0;
    ASSERT_TRUE(update.setString(1, "one") && update.executeUpdate(changes));
    EXPECT_EQ(1, changes);
    // SQLite refuses new bindings on a statement that has run until it is reset. With NULL bound,
    // Name = NULL is not true for any row, not even the one without a name, so the count falls
    // from 1 to 0.
    ASSERT_TRUE(update.reset() && update.setNull(1) && update.executeUpdate(changes));
    EXPECT_EQ(0, changes);
    EXPECT_TRUE(update.close());
    EXPECT_TRUE(update.close());
    EXPECT_FALSE(update.executeUpdate(changes));
    EXPECT_EQ(" executing statement [0] : [no message] : bad statement\n", GetLastDatabaseError());
    // A default-constructed object has no statement either, yet the missing database is what gets
    // reported.
    EXPECT_FALSE(PreparedStmt().executeUpdate(changes));
    EXPECT_EQ(" executing statement [0] : [no message] : bad database\n", GetLastDatabaseError());
    EXPECT_EQ(2, database.executeScalarQuery("SELECT Number FROM T WHERE Name = 'one';"));
}

TEST(DatabaseException, FormatsCodeNameContextAndMessage) {
    const struct {
        int code;
        const char* name;
    } names[] = {{0, "SQLITE_OK"},   {5, "SQLITE_BUSY"},  {21, "SQLITE_MISUSE"}, {26, "SQLITE_NOTADB"},
                 {27, "UNKNOWN"},    {100, "SQLITE_ROW"}, {101, "SQLITE_DONE"},  {-1, "UNKNOWN"}};
    for (const auto& entry : names) {
        EXPECT_EQ(entry.name, DatabaseException(entry.code, "c", "m").getCodeName()) << entry.code;
    }
    EXPECT_EQ("where[26] : [SQLITE_NOTADB] : what\n", DatabaseException(26, "where", "what").toString());
    // Without a code the text shows 0 with no message, whereas an explicit 0 is named SQLITE_OK.
    // Nothing separates the context from the bracket, so a caller wanting a space must put it in
    // the context.
    EXPECT_EQ("where[0] : [no message] : what\n", DatabaseException("where", "what").toString());
}

TEST(ColumnType, NamesTheOneFlagItsCodeSets) {
    const char* names[] = {"unknown", "integer", "float", "text", "blob", "null", "unknown"};
    // Codes 0 and 6 lie just outside the range 1 to 5 and must set no flag. The flags are added as
    // integers, so a code that set two would give 2.
    for (int code = 0; code <= 6; ++code) {
        ColumnType type(code);
        EXPECT_EQ(names[code], type.toString()) << code;
        EXPECT_EQ(code >= 1 && code <= 5 ? 1 : 0,
                  type.isInteger + type.isFloat + type.isText + type.isBlob + type.isNull)
            << code;
    }
    EXPECT_EQ("unknown", ColumnType().toString());
}

} // namespace
