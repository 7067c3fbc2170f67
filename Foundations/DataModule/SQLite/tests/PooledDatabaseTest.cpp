/*
 * Tests the pooled access layer, in which a Database hands a connection to each live Query and
 * takes it back when the query goes. The fixture makes an encrypted file with two models; each
 * test then opens its own Database on it and compares the answers and the reported errors.
 * Failures come back as plain values such as 0, an empty text or null, so the list of reports and
 * the error code tell them from real answers. Further tests cover unencrypted files, threads
 * sharing one pool and where the key comes from.
 */
#include "SQLite/Database.h"
#include "SQLite/DatabaseMutex.h"
#include "SQLite/IError.h"
#include "SQLite/ImplantDatabaseKey.h"
#include "SQLite/Query.h"
#include "SQLite/SQLiteDatabase.h"

#include "ScopedTempDir.h"
#include "Settings/Settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sqlcipher/sqlite3.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace Orvane::DataModule::SQLiteModule;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Keeps every report, query reports marked as such.
class RecordedErrors : public IError {
public:
    // The prefix tells which of the two overloads was called, so tests can check that as well as
    // the text.
    void error(Database&, Query&, const std::string& text) override { texts.push_back("query: " + text); }
    void error(Database&, const std::string& text) override { texts.push_back("database: " + text); }
    std::vector<std::string> texts;
};

// The error list is shared by SetUp and the test; it must be empty when SetUp ends, so that a test
// sees only its own reports.
class PooledDatabase : public ::testing::Test {
protected:
    void SetUp() override {
        path = folder.File("implants.db");
        // Both objects are local, so the connection is gone before the test starts. The query is
        // declared second and destroyed first, the order the pool expects.
        Database database(path, Key, &errors);
        Query query(database);
        ASSERT_TRUE(query.execute("CREATE TABLE model (name TEXT, length REAL, favourite TEXT);"));
        // Many tests count from these two rows.
        ASSERT_TRUE(query.execute("INSERT INTO model VALUES ('A 10', 10.0, 'true'), ('B 12', 12.5, 'false');"));
        ASSERT_THAT(errors.texts, IsEmpty());
    }

    static constexpr const char* Key = "pool key";
    OrvaneTest::ScopedTempDir folder;
    std::string path;
    RecordedErrors errors;
};

TEST_F(PooledDatabase, LiveQueriesHoldDistinctConnectionsAndAFreedOneIsReused) {
    Database database(path, Key, &errors);
    // Held by pointer so that the test can free its connection midway.
    auto first = std::make_unique<Query>(database);
    Query second(database);
    ASSERT_TRUE(first->is_connected() && second.is_connected());
    const std::string firstName = first->single_text("SELECT name FROM model WHERE length < 11;");
    EXPECT_EQ("A 10", firstName);

    // Which connection a query holds shows in the row id it reports after its own insert.
    ASSERT_TRUE(first->execute("INSERT INTO model VALUES ('C 8', 8.0, 'false');"));
    // Two rows were there, so the insert gets row id 3. SQLite keeps this number per connection,
    // and the other one, having inserted nothing, still says 0.
    EXPECT_EQ(3, first->last_row_id());
    EXPECT_EQ(0, second.last_row_id());

    first.reset();
    Query third(database);
    EXPECT_EQ(3, third.last_row_id()) << "the third query took the first one's connection";
    EXPECT_THAT(errors.texts, IsEmpty());
}

// SQLite does not read the file when it is opened or given its key, so a wrong key still looks
// reachable and connected. Code that needs to know must run a statement.
TEST_F(PooledDatabase, AWrongKeyFailsAtTheFirstStatementWithNotADatabase) {
    Database database(path, "wrong key", &errors);
    EXPECT_TRUE(database.is_reachable());
    Query query(database);
    ASSERT_TRUE(query.is_connected());
    EXPECT_EQ(nullptr, query.get_result("SELECT name FROM model;"));
    // 26 is SQLite's code for a file that is not a database, which is how undecipherable pages
    // look.
    EXPECT_EQ(26, query.error_code());
    EXPECT_FALSE(query.execute("DELETE FROM model;"));
    EXPECT_THAT(errors.texts,
                ElementsAre("query: get_result: prepare query failed", "query: execute: prepare query failed"));
}

// The access layer switches SQLite's shared cache on for the whole process. A pooled connection
// with a wrong key must still be refused while another one holds the deciphered pages.
TEST_F(PooledDatabase, AWrongKeyIsRefusedWhileTheRightOneIsInUse) {
    // Made only because this layer turns the shared cache on.
    SQLite::Database patientIndex(folder.File("index.db"));
    Database right(path, Key, &errors);
    Query reading(right);
    ASSERT_NE(nullptr, reading.get_result("SELECT name FROM model;"));
    // The read is left unfinished, so the right connection stays in use during the loop.
    ASSERT_TRUE(reading.next_row());

    for (const std::string key : {"wrong key", ""}) {
        Database wrong(path, key, &errors);
        Query query(wrong);
        EXPECT_EQ(0, query.single_int("SELECT count(*) FROM model;")) << "key '" << key << "'";
        EXPECT_EQ(26, query.error_code()) << "key '" << key << "'";
    }
}

TEST_F(PooledDatabase, ASecondResultWhileOneIsOpenReportsTheBusyQuery) {
    Database database(path, Key, &errors);
    Query query(database);
    sqlite3_stmt* result = query.get_result("SELECT name FROM model ORDER BY name;");
    ASSERT_NE(nullptr, result);
    EXPECT_TRUE(query.has_first_row());
    // A busy query returns the statement that is already open, not null, so a non-null answer does
    // not prove that the new text was run.
    EXPECT_EQ(result, query.get_result("SELECT length FROM model;"));
    EXPECT_FALSE(query.execute("DELETE FROM model;"));
    EXPECT_EQ("", query.single_text("SELECT 'other';"));
    // Asking has_first_row did not use up the row: the first next_row still gives "A 10".
    ASSERT_TRUE(query.next_row());
    EXPECT_EQ("A 10", query.column_text("name")) << "the first result was left as it was";
    EXPECT_THAT(errors.texts, ElementsAre("query: get_result: query busy", "query: execute: query busy",
                                          "query: get_result: query busy"));
    query.release_result();
    // Still two rows, so the refused DELETE did not run, and the query can be used again once
    // released.
    EXPECT_EQ(2, query.single_int("SELECT count(*) FROM model;"));
}

TEST_F(PooledDatabase, ReadsColumnsByPositionCursorAndName) {
    Database database(path, Key, &errors);
    Query query(database);
    ASSERT_NE(nullptr, query.get_result("SELECT name, length, favourite, NULL AS nothing FROM model ORDER BY name;"));
    ASSERT_TRUE(query.next_row());
    // Without an argument, each read takes the next column: name, then length, then favourite.
    EXPECT_EQ("A 10", query.column_text());
    EXPECT_DOUBLE_EQ(10.0, query.column_double());
    EXPECT_EQ("true", query.column_text());
    EXPECT_TRUE(query.column_is_null(3));
    EXPECT_EQ("", query.column_text(4)) << "a position past the last column";
    ASSERT_TRUE(query.next_row());
    EXPECT_EQ("B 12", query.column_text()) << "the cursor starts again on each row";
    EXPECT_DOUBLE_EQ(12.5, query.column_double("length"));
    // Read as an integer, 12.5 loses its fraction.
    EXPECT_EQ(12, query.column_int(1));
    EXPECT_EQ(12, query.column_int64("length"));
    EXPECT_FALSE(query.column_is_null(0));
    // The name is misspelt on purpose: an unknown column gives 0 and a report, whereas a position
    // out of range gives an empty text and no report.
    EXPECT_EQ(0, query.column_int("lenght"));
    EXPECT_EQ("", query.column_text("missing"));
    EXPECT_FALSE(query.next_row());
    EXPECT_EQ("", query.column_text(0)) << "no current row";
    EXPECT_THAT(errors.texts, ElementsAre("query: Column name lookup failure: lenght",
                                          "query: Column name lookup failure: missing"));
}

TEST_F(PooledDatabase, BindsEveryValueAsAParameter) {
    Database database(path, Key, &errors);
    Query query(database);
    // The quotes and the DROP must arrive as part of the name.
    const std::string name = "O'Neil\"; DROP TABLE model; --";
    ASSERT_TRUE(query.execute("INSERT INTO model VALUES (?, ?, ?);", {name, 4.5, "false"}));
    ASSERT_TRUE(query.execute("INSERT INTO model VALUES (?, ?, ?);", {"N", int64_t{7}, nullptr}));
    ASSERT_NE(nullptr, query.get_result("SELECT name, length FROM model WHERE name = ?;", {name}));
    ASSERT_TRUE(query.next_row());
    EXPECT_EQ(name, query.column_text(0));
    EXPECT_DOUBLE_EQ(4.5, query.column_double(1));
    query.release_result();
    // The two rows of SetUp and the two inserted here.
    EXPECT_EQ(4, query.single_int("SELECT count(*) FROM model;"));
    // The text is that of the last execute, with its marks and not the values; the reads in
    // between did not replace it.
    EXPECT_EQ("INSERT INTO model VALUES (?, ?, ?);", query.last_sql());

    // The number of values must equal the number of marks: one for three fails, and so does none
    // for one.
    EXPECT_FALSE(query.execute("INSERT INTO model VALUES (?, ?, ?);", {"too few"}));
    EXPECT_EQ(nullptr, query.get_result("SELECT ?;"));
    EXPECT_THAT(errors.texts, ElementsAre("query: execute: binding parameters failed",
                                          "query: get_result: binding parameters failed"));
}

TEST_F(PooledDatabase, ReportsFailuresOfStatementsThatRun) {
    Database database(path, Key, &errors);
    Query query(database);
    ASSERT_TRUE(query.execute("CREATE TABLE unique_name (name TEXT UNIQUE);"));
    ASSERT_TRUE(query.execute("INSERT INTO unique_name VALUES ('a');"));
    EXPECT_FALSE(query.execute("INSERT INTO unique_name VALUES ('a');"));
    // No row gives 0 without a report, so 0 alone does not mean failure.
    EXPECT_EQ(0, query.single_int("SELECT count(*) FROM model WHERE 0;"));
    // A blank text compiles to no statement at all, which is reported as a failed query.
    EXPECT_EQ(nullptr, query.get_result(" "));
    EXPECT_THAT(errors.texts, ElementsAre("query: UNIQUE constraint failed: unique_name.name",
                                          "query: get_result: query failed"));
}

// A write while another connection holds the file's write lock fails at once without a busy timeout;
// with one, every connection of the pool, made before or after it was set, waits that long first.
TEST_F(PooledDatabase, ABusyTimeoutHoldsForEveryConnectionOfThePool) {
    Database holder(path, Key, &errors);
    Query holding(holder);
    // Takes the write lock at once, without waiting for a first write.
    ASSERT_TRUE(holding.execute("BEGIN IMMEDIATE;"));
    Database waiting(path, Key, &errors);
    {
        Query early(waiting);
        EXPECT_FALSE(early.execute("INSERT INTO model VALUES ('w', 1, 1.0);"));
        // The low byte is the basic result code; extended codes put more detail in the bits above
        // it.
        EXPECT_EQ(SQLITE_BUSY, early.error_code() & 0xff);
        waiting.set_busy_timeout(300);
        Query later(waiting);
        for (Query* query : {&early, &later}) {
            const auto start = std::chrono::steady_clock::now();
            EXPECT_FALSE(query->execute("INSERT INTO model VALUES ('w', 1, 1.0);"));
            EXPECT_EQ(SQLITE_BUSY, query->error_code() & 0xff);
            // Somewhat less than the 300 set, to leave room for how SQLite divides its waiting.
            EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(250))
                << (query == &early ? "the connection made before" : "the connection made after") << " did not wait";
        }
    }
    ASSERT_TRUE(holding.execute("COMMIT;"));
    Query free(waiting);
    EXPECT_TRUE(free.execute("INSERT INTO model VALUES ('w', 1, 1.0);"));
}

TEST_F(PooledDatabase, AQueryOutlivingItsDatabaseFailsQuietly) {
    auto database = std::make_unique<Database>(path, Key, &errors);
    Query query(*database);
    ASSERT_NE(nullptr, query.get_result("SELECT name FROM model;"));
    // The database goes first, with a result still open. That is reported once; afterwards each
    // call on the query fails without a further report.
    database.reset();
    EXPECT_THAT(errors.texts, ElementsAre("database: destroying Database object before Query object"));
    EXPECT_FALSE(query.is_connected());
    EXPECT_FALSE(query.next_row());
    EXPECT_EQ("", query.single_text("SELECT 1;"));
    EXPECT_FALSE(query.execute("SELECT 1;"));
    EXPECT_EQ(1u, errors.texts.size());
}

TEST_F(PooledDatabase, AnOpenResultIsFinalisedWhenItsQueryGoes) {
    Database database(path, Key, &errors);
    {
        // The query goes before its database here, so the forgotten result is reported by the
        // query itself.
        Query query(database);
        ASSERT_NE(nullptr, query.get_result("SELECT name FROM model;"));
    }
    EXPECT_THAT(errors.texts, ElementsAre("query: sqlite3_finalize in destructor"));
}

TEST_F(PooledDatabase, AnUnopenableFileGivesQueriesWithoutConnection) {
    // SQLite creates a missing file but not a missing folder, so this open must fail.
    Database database(folder.File("missing/implants.db"), Key, &errors);
    EXPECT_FALSE(database.is_reachable());
    Query query(database, "SELECT 1;");
    EXPECT_FALSE(query.is_connected());
    EXPECT_EQ(0, query.single_int("SELECT 1;"));
    EXPECT_EQ(0, query.last_row_id());
    EXPECT_EQ(0, query.error_code());
    EXPECT_FALSE(query.change_key("new"));
    ASSERT_EQ(2u, errors.texts.size());
    // With the system's reason, which SQLite's words do not give.
    EXPECT_EQ("database: Can't open database: unable to open database file: No such file or directory\n",
              errors.texts[0]);
}

TEST_F(PooledDatabase, AChangedKeyServesTheNextConnections) {
    {
        Database database(path, Key, &errors);
        Query query(database);
        EXPECT_FALSE(query.change_key(""));
        ASSERT_TRUE(query.change_key("new key"));
        // A connection opened after the change must use the new key; with the old one the count
        // would be 0.
        Query second(database);
        EXPECT_EQ(2, second.single_int("SELECT count(*) FROM model;"));
    }
    // The block above has closed its connections, so both keys are tried on the file afresh.
    Database old(path, Key, &errors);
    EXPECT_EQ(0, Query(old).single_int("SELECT count(*) FROM model;"));
    Database renewed(path, "new key", &errors);
    EXPECT_EQ(2, Query(renewed).single_int("SELECT count(*) FROM model;"));
    EXPECT_THAT(errors.texts, ElementsAre("query: change_key: empty key", "query: get_result: prepare query failed"));
}

// Re-keying a connection without a key answers success and leaves the file in clear.
TEST(PooledPlainDatabase, RefusesToRekeyAPlainFile) {
    OrvaneTest::ScopedTempDir folder;
    RecordedErrors errors;
    Database database(folder.File("plain.db"), &errors);
    Query query(database, "CREATE TABLE t (x);");
    EXPECT_EQ(0, query.single_int("SELECT count(*) FROM t;"));
    EXPECT_FALSE(query.change_key("key"));
    EXPECT_THAT(errors.texts, ElementsAre("query: change_key: database opened without key"));
    // An unencrypted SQLite file starts with these 15 characters, so the refused call left the
    // file as it was.
    EXPECT_EQ("SQLite format 3", OrvaneTest::ReadFile(folder.File("plain.db")).substr(0, 15));
}

TEST(PooledPlainDatabase, ThreadsShareThePoolThroughItsLock) {
    OrvaneTest::ScopedTempDir folder;
    // Declared before the database, so the lock outlives the pool that uses it.
    DatabaseMutex mutex;
    Database database(mutex, folder.File("shared.db"), "k", nullptr);
    Query(database, "CREATE TABLE t (x);");
    std::vector<std::thread> threads;
    // Starting from -1 shows a thread that never answered. Each thread writes its own element and
    // the vector keeps its size, so it needs no lock.
    std::vector<int> answers(8, -1);
    for (int i = 0; i < 8; ++i) {
        // The index is copied, as the loop goes on changing it.
        threads.emplace_back([&database, &answers, i] {
            for (int round = 0; round < 20; ++round) {
                // A query per round takes a connection and gives it back, 160 times over the eight
                // threads.
                Query query(database);
                answers[i] = query.single_int("SELECT 40 + 2;");
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_THAT(answers, ::testing::Each(42));
}

TEST(ImplantDatabaseKey, ComesFromTheStoreWithTheFactoryValueAsDefault) {
    Vantel::Settings store;
    EXPECT_EQ("pebRM@k47", ImplantDatabaseKey::Read(store));
    // An empty stored value counts as none, so the default applies again.
    store.SetValue(ImplantDatabaseKey::SettingKey, "");
    EXPECT_EQ("pebRM@k47", ImplantDatabaseKey::Read(store));
    store.SetValue(ImplantDatabaseKey::SettingKey, "site key");
    EXPECT_EQ("site key", ImplantDatabaseKey::Read(store));
}

} // namespace
