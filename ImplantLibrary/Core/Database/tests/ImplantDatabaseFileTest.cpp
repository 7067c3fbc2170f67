// The implant database file: what a new file holds as the sqlcipher and sqlite3 programs see it, the
// key and the log-in, open and close, transactions, stored numbers, and one facade shared by threads.
#include "ImplantDatabaseTesting.h"

#include "Database/cPhysicalLyr.h"
#include "ExternalTool.h"
#include "SQLite/Database.h"
#include "SQLite/Query.h"
#include "UnreadableFile.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>
#include <vector>

namespace ImplantTest {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

TEST_F(DatabaseTest, ANewFileIsEncipheredAndHoldsTheTablesIndexesTriggerAndFirstRows) {
    ASSERT_TRUE(Open());
    std::string version;
    ASSERT_TRUE(m_Database->GetDataBaseVersion(version));
    EXPECT_EQ("1.1.0", version);
    EXPECT_TRUE(m_Database->HasAnyRight());
    EXPECT_TRUE(m_Database->HasReadOrWriteRight());
    EXPECT_TRUE(m_Database->HasDeleteRight());
    // The facade lets go of the file before its bytes are read and the outside programs query it,
    // so the checks below see what is really on disk.
    ASSERT_TRUE(m_Database->Close());

    // An SQLite file in clear begins with these 15 characters and a zero byte, which is why 15 are
    // compared. SQLCipher enciphers the header too, so the text must not appear.
    EXPECT_NE("SQLite format 3", OrvaneTest::ReadFile(m_Path).substr(0, 15));
    EXPECT_EQ("ok", Sql("PRAGMA integrity_check;"));
    EXPECT_EQ("abutment_implant\nbrand\nmanufacturer\nmodel\nselection\nstatus\nuser",
              Sql("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name;"));
    // SQLite keeps a NULL sql for the indexes it makes itself for UNIQUE and PRIMARY KEY
    // constraints, so this condition leaves only those created by a CREATE INDEX statement.
    EXPECT_EQ("abutment_dimension_ID|abutment_implant\nabutment_name_ID|abutment_implant\n"
              "brand_name_ID|brand\nmanufacturer_name_ID|manufacturer\nmodel_dimension_ID|model\n"
              "model_name_ID|model\nselection_inserttime_ID|selection\nselection_updatetime_ID|selection",
              Sql("SELECT name, tbl_name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL ORDER BY name;"));
    EXPECT_EQ("update_selection_updatetime|model", Sql("SELECT name, tbl_name FROM sqlite_master WHERE type = 'trigger';"));
    // The row ends with a bar because its last column prints as nothing, as an empty or NULL value
    // does.
    EXPECT_EQ("1|1.1.0|3.0.0|implant library database|", Sql("SELECT * FROM status;"));
    // The password is compared inside the query, so the row shows 1 for a match and not the
    // password itself.
    EXPECT_EQ("1|anonymous|anonymous|0000|true|true|true|1", Sql("SELECT user_pkey, user_name, user_comment, "
                                                                 "localization, read, write, supprime, password = " +
                                                                 Literal(Password) + " FROM user;"));
    for (const char* table : {"manufacturer", "brand", "model", "selection", "abutment_implant"}) {
        EXPECT_EQ("0", Sql(std::string("SELECT count(*) FROM ") + table + ";")) << table;
    }
    if (OrvaneTest::HaveTool("sqlite3")) {
        // The error output is captured because the refusal is told there. This call gives no key,
        // so sqlite3 meets enciphered bytes and must fail.
        const OrvaneTest::ToolResult plain = OrvaneTest::RunTool(
            {"sqlite3", "-batch", m_Path, "SELECT count(*) FROM sqlite_master;"}, OrvaneTest::ToolErrors::Capture);
        EXPECT_FALSE(plain.Succeeded());
        EXPECT_THAT(plain.output, HasSubstr("file is not a database"));
    } else {
        std::cout << "sqlite3 is not installed: the plain library's view of the file is not checked\n";
    }
}

// The reports of failed statements are for real failures: a new file is made whole before anything is
// asked of it, and it opens again as quietly, listing what was put into it.
TEST_F(DatabaseTest, ANewFileIsMadeAndOpenedAgainWithoutAFailedStatement) {
    // Both opens run under one capture, so a report from making the file or from reading it again
    // would show. Their results are kept in variables and asserted after the capture ends, since
    // gtest prints its failures on the same standard output.
    testing::internal::CaptureStdout();
    const bool made = Open();
    ASSERT_TRUE(m_Database->AddImplant(Model("Maker", "Line", "A")));
    ASSERT_TRUE(m_Database->AddImplant(Model("Maker", "Line", "B")));
    ASSERT_TRUE(m_Database->Close());
    // This open finds a file that already has its tables, so it takes the path of an existing
    // library and not that of a new one.
    const bool opened = Open();
    std::string version;
    const bool read = m_Database->GetDataBaseVersion(version);
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
    ASSERT_TRUE(made);
    ASSERT_TRUE(opened);
    EXPECT_TRUE(read);
    EXPECT_EQ("1.1.0", version);
    EXPECT_TRUE(m_Database->HasDeleteRight());
    EXPECT_EQ("A\nB", Sql("SELECT model_name FROM model ORDER BY model_name;"));
}

TEST_F(DatabaseTest, AWrongKeyOpensNothingAndLeavesTheFileAsItWas) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(m_Database->AddImplant(Model("Maker", "Line", "A")));
    ASSERT_TRUE(m_Database->Close());
    const std::string before = OrvaneTest::ReadFile(m_Path);
    // An empty string here means that sha256sum is not installed, and the second check of the file
    // is then left out.
    const std::string sha256 = OrvaneTest::HaveTool("sha256sum") ? OrvaneTest::ToolOutput({"sha256sum", m_Path}) : "";

    testing::internal::CaptureStdout();
    // User and password are the right ones, so the key alone causes the refusal.
    const bool opened = m_Database->Open(m_Path, "anonymous", Password, "another key");
    const std::string reports = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(opened);
    EXPECT_FALSE(m_Database->HasAnyRight());
    // The contents are compared inside EXPECT_TRUE, because EXPECT_EQ would print the whole binary
    // file on a failure.
    EXPECT_TRUE(OrvaneTest::ReadFile(m_Path) == before) << "the file was written";
    if (!sha256.empty()) {
        EXPECT_EQ(sha256, OrvaneTest::ToolOutput({"sha256sum", m_Path}));
    }
    // Told as the open's reason, not as a report; the secrets reach neither.
    EXPECT_EQ("", reports);
    const std::string failure = m_Database->GetOpenFailure();
    // This is the linked library's wording for the error that the sqlite3 program words as "file
    // is not a database". A library with other wording would change this text.
    EXPECT_EQ("file is encrypted or is not a database", failure);
    EXPECT_TRUE(failure.find(Key) == std::string::npos && failure.find("quoted") == std::string::npos);
    // A refused open still leaves something to close: the first Close succeeds and the second
    // finds nothing.
    EXPECT_TRUE(m_Database->Close());
    EXPECT_FALSE(m_Database->Close()) << "nothing is open any more";

    ASSERT_TRUE(Open());
    EXPECT_EQ("1", Sql("SELECT count(*) FROM model;"));
}

// A damaged library (cut short, or overwritten with other bytes) is not taken for a new file: the open
// fails with the reason, nothing is reported on the standard output and the file stays as it was, byte
// for byte, with the user's implants in it for whoever can mend it.
TEST_F(DatabaseTest, ADamagedFileIsRefusedWithItsReasonQuietlyAndLeftAsItWas) {
    ASSERT_TRUE(Open());
    for (int i = 0; i < 60; ++i) {
        ASSERT_TRUE(
            m_Database->AddImplant(Model("Maker", "Line " + std::to_string(i % 7), "M" + std::to_string(i))));
    }
    ASSERT_TRUE(m_Database->Close());
    // The whole file is kept before the DROP below changes it on disk. It is the source of the
    // damaged copies and is put back at the end.
    const std::string whole = OrvaneTest::ReadFile(m_Path);
    ASSERT_GT(whole.size(), 16384u);
    // Another program's file under the key: tables, but no status of an implant library.
    Sql("DROP TABLE status;");
    const std::string foreign = OrvaneTest::ReadFile(m_Path);
    std::vector<DamagedFile> cases = DamagedFiles(whole);
    // This copy deciphers correctly under the key, so its refusal comes from the missing table and
    // has a reason of its own.
    cases.push_back({"without its status table", foreign, "the file holds no implant library"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OrvaneTest::WriteFile(m_Path, c.bytes);
        testing::internal::CaptureStdout();
        const bool opened = Open();
        EXPECT_EQ("", testing::internal::GetCapturedStdout());
        EXPECT_FALSE(opened);
        EXPECT_EQ(c.reason, m_Database->GetOpenFailure());
        // The refused open is ended before the next turn writes other bytes over the same path.
        m_Database->Close();
        EXPECT_FALSE(m_Database->HasAnyRight());
        EXPECT_TRUE(OrvaneTest::ReadFile(m_Path) == c.bytes) << "the file was written";
        // A journal would show that a write was begun. SQLite could also play one left behind back
        // into whatever file next stands at this path.
        EXPECT_FALSE(OrvaneTest::FileExists(m_Path + "-journal"));
    }
    OrvaneTest::WriteFile(m_Path, whole);
    ASSERT_TRUE(Open()) << "the file whole again opens";
    // A successful open leaves no reason behind from the refusals before it.
    EXPECT_EQ("", m_Database->GetOpenFailure());
    EXPECT_EQ("60", Sql("SELECT count(*) FROM model;"));
}

// A library the user may not read is refused with the system's reason beside SQLite's (which had been
// told alone, "unable to open database file"), and stays as it was.
TEST_F(DatabaseTest, AFileTheUserMayNotReadIsRefusedWithTheSystemsReason) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(m_Database->AddImplant(Model("Maker", "Line", "A")));
    ASSERT_TRUE(m_Database->Close());
    const std::string whole = OrvaneTest::ReadFile(m_Path);
    {
        // The file is unreadable for as long as this object lives. The block ends it before the
        // bytes are compared and the file is opened again.
        OrvaneTest::UnreadableFile unreadable(m_Path);
        ASSERT_TRUE(unreadable.IsSet()) << unreadable.Failure();
        testing::internal::CaptureStdout();
        EXPECT_FALSE(Open());
        EXPECT_EQ("", testing::internal::GetCapturedStdout());
        EXPECT_EQ("Can't open database: unable to open database file: Permission denied",
                  m_Database->GetOpenFailure());
        m_Database->Close();
    }
    EXPECT_TRUE(OrvaneTest::ReadFile(m_Path) == whole) << "the file was written";
    ASSERT_TRUE(Open()) << "readable again, it opens";
    EXPECT_EQ("1", Sql("SELECT count(*) FROM model;"));
}

// Another program holding the file's write lock: a transaction cannot begin (after the busy timeout)
// and says so; once it is free the transaction begins, and a rollback takes its changes back. A commit
// that meets another program's reader is busy and keeps the transaction for a commit once it is done.
TEST_F(DatabaseTest, AWriteTransactionSaysWhenAnotherProgramHoldsTheFile) {
    ASSERT_TRUE(Open());
    {
        // A second connection to the same file plays the other program. The query is declared
        // after it and so is destroyed first, and the block ends both before the facade tries
        // again.
        Orvane::DataModule::SQLiteModule::Database other(m_Path, Key, nullptr);
        Orvane::DataModule::SQLiteModule::Query writer(other);
        // BEGIN IMMEDIATE takes the write lock at once, whereas a plain BEGIN would hold no lock
        // yet and the facade could begin.
        ASSERT_TRUE(writer.execute("BEGIN IMMEDIATE;"));
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(m_Database->BeginTransaction());
        // Only a lower bound is checked, with 100 ms of slack for the timer. A begin that failed
        // at once would not pass.
        EXPECT_GE(std::chrono::steady_clock::now() - start,
                  std::chrono::milliseconds(ImplantLibrary::cPhysicalLyr::BusyTimeoutMilliseconds - 100))
            << "the other writer was not waited for";
        // WasBusy tells a lock held elsewhere from other failures. The failed begin leaves no
        // transaction, so the commit after it is refused as well.
        EXPECT_TRUE(m_Database->WasBusy());
        EXPECT_FALSE(m_Database->CommitTransaction()) << "nothing begun";
        ASSERT_TRUE(writer.execute("COMMIT;"));
    }
    ASSERT_TRUE(m_Database->BeginTransaction());
    // The busy state belongs to the latest attempt: a begin that succeeds clears it.
    EXPECT_FALSE(m_Database->WasBusy());
    ASSERT_TRUE(m_Database->AddImplant(Model("Maker", "Line", "A")));
    EXPECT_TRUE(m_Database->RollbackTransaction());
    EXPECT_FALSE(m_Database->RollbackTransaction()) << "nothing begun";
    EXPECT_EQ("0", Sql("SELECT count(*) FROM model;"));

    ASSERT_TRUE(m_Database->BeginTransaction());
    ASSERT_TRUE(m_Database->AddImplant(Model("Maker", "Line", "B")));
    {
        Orvane::DataModule::SQLiteModule::Database other(m_Path, Key, nullptr);
        Orvane::DataModule::SQLiteModule::Query reader(other);
        ASSERT_TRUE(reader.execute("BEGIN;"));
        // The SELECT, not the BEGIN, takes the shared lock, which then lasts until the reader's
        // COMMIT. It counts 0 because the facade's new model is not yet committed, and the facade
        // cannot write the file while that lock is held.
        ASSERT_EQ(0, reader.single_int("SELECT count(*) FROM model;"));
        EXPECT_FALSE(m_Database->CommitTransaction());
        EXPECT_TRUE(m_Database->WasBusy());
        ASSERT_TRUE(reader.execute("COMMIT;"));
    }
    // Model B is not added again: the commit that was refused left it in the open transaction.
    EXPECT_TRUE(m_Database->CommitTransaction()) << "the transaction was kept for another commit";
    EXPECT_EQ("1", Sql("SELECT count(*) FROM model;"));
}

TEST_F(DatabaseTest, AnEmptyKeyIsRefusedBeforeAFileIsMade) {
    EXPECT_FALSE(m_Database->Open(m_Path, "anonymous", Password, ""));
    EXPECT_FALSE(OrvaneTest::FileExists(m_Path));
}

TEST_F(DatabaseTest, AWrongPasswordOpensTheFileWithoutRights) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(m_Database->Close());
    testing::internal::CaptureStdout();
    // Open succeeds because the key is right. A failed log-in shows only in the rights, so a
    // caller has to ask for them as well as check the result of Open.
    EXPECT_TRUE(m_Database->Open(m_Path, "anonymous", "not the password", Key));
    EXPECT_FALSE(m_Database->HasAnyRight());
    EXPECT_FALSE(m_Database->HasReadOrWriteRight());
    EXPECT_FALSE(m_Database->HasDeleteRight());
    EXPECT_FALSE(m_Database->AddImplant(Model("Maker", "Line", "A")));
    EXPECT_FALSE(m_Database->SetFavorite(Model("Maker", "Line", "A")));
    const std::string reports = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(reports.find(Key) == std::string::npos) << "the key reached a report";
    // The manufacturer is counted too, since a refused AddImplant must not leave the maker's row
    // behind without its model.
    EXPECT_EQ("0|0", Sql("SELECT count(*), (SELECT count(*) FROM manufacturer) FROM model;"));
    ASSERT_TRUE(m_Database->Close());
    EXPECT_TRUE(m_Database->Open(m_Path, "nobody", Password, Key));
    EXPECT_FALSE(m_Database->HasAnyRight()) << "an unknown user";
}

TEST_F(DatabaseTest, RightsAreTheUsersColumnsReadTrueOnlyForTheTextTrue) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(m_Database->Close());
    // Each row gives the read, write and supprime texts with whether they grant the right. In the
    // first only supprime counts, in the second only write, so the second also shows that one of
    // read and write is enough for HasReadOrWriteRight.
    const std::pair<const char*, bool> rights[][3] = {
        {{"True", false}, {"1", false}, {"true", true}},
        {{"false", false}, {"true", true}, {"TRUE", false}},
    };
    for (const auto& row : rights) {
        // The columns are changed while the facade is closed, and the open that follows has to
        // find the new values.
        Sql("UPDATE user SET read = '" + std::string(row[0].first) + "', write = '" + row[1].first +
            "', supprime = '" + row[2].first + "';");
        ASSERT_TRUE(Open());
        EXPECT_EQ(row[0].second || row[1].second, m_Database->HasReadOrWriteRight()) << row[0].first << row[1].first;
        EXPECT_EQ(row[2].second, m_Database->HasDeleteRight()) << row[2].first;
        // Both rows hold one exact "true", and a single right of whichever kind is enough here.
        EXPECT_TRUE(m_Database->HasAnyRight());
        ASSERT_TRUE(m_Database->Close());
    }
}

TEST_F(DatabaseTest, ASecondOpenIsRefusedAndLeavesTheOpenFileInUse) {
    ASSERT_TRUE(Open());
    const std::string other = m_Folder.File("other.db");
    // Another path and the path already open are both refused, and the refusal must come before
    // the other file is created.
    EXPECT_FALSE(m_Database->Open(other, "anonymous", Password, Key));
    EXPECT_FALSE(Open());
    EXPECT_FALSE(OrvaneTest::FileExists(other));
    EXPECT_TRUE(m_Database->HasAnyRight());
    EXPECT_TRUE(m_Database->AddImplant(Model("Maker", "Line", "A")));
    ASSERT_TRUE(m_Database->Close());
    ASSERT_TRUE(m_Database->Open(other, "anonymous", Password, Key)) << "after Close another file opens";
    // The implant added after the refused opens is in the first file, and the second starts empty.
    EXPECT_EQ("0", Sqlcipher(other, Key, "SELECT count(*) FROM model;"));
    EXPECT_EQ("1", Sql("SELECT count(*) FROM model;"));
}

TEST_F(DatabaseTest, ATransactionIsBegunOnceAndCommittedOnce) {
    ASSERT_TRUE(Open());
    EXPECT_FALSE(m_Database->CommitTransaction()) << "nothing begun";
    ASSERT_TRUE(m_Database->BeginTransaction());
    // Transactions do not nest. The refused begin leaves the first one running, so both implants
    // below are committed by a single commit.
    EXPECT_FALSE(m_Database->BeginTransaction());
    ASSERT_TRUE(m_Database->AddImplant(Model("Maker", "Line", "A")));
    ASSERT_TRUE(m_Database->AddImplant(Model("Maker", "Line", "B")));
    EXPECT_TRUE(m_Database->CommitTransaction());
    EXPECT_FALSE(m_Database->CommitTransaction());
    EXPECT_EQ("2", Sql("SELECT count(*) FROM model;"));
}

TEST_F(DatabaseTest, MeasuresAreStoredWithSixSignificantDigits) {
    ASSERT_TRUE(Open());
    // Digits are counted from the first one, not from the decimal point: 12.345678 keeps four
    // decimals as 12.3457, and 4.123456 keeps five as 4.12346.
    Orvane::DataModule::ImplantModelDescription model = Model("Maker", "Line", "A", 12.345678, 4.123456);
    ASSERT_TRUE(m_Database->AddImplant(model));
    EXPECT_EQ("12.3457|4.12346", Sql("SELECT length, diameter FROM model;"));
    // Only the names are given here, and GetImplant fills in the measures it finds under them.
    Orvane::DataModule::ImplantModelDescription read = Model("Maker", "Line", "A");
    ASSERT_TRUE(m_Database->GetImplant(read));
    EXPECT_DOUBLE_EQ(12.3457, read.m_Length);
    EXPECT_DOUBLE_EQ(4.12346, read.m_UpperDiameter);
}

// The reads of the physical layer: by name, at the cursor, and what a column that is not there gives.
class Physical : public ImplantLibrary::cPhysicalLyr {
public:
    using cPhysicalLyr::Execute;
};

TEST_F(DatabaseTest, ColumnsAreReadByNameOrInTurn) {
    Physical layer;
    ASSERT_TRUE(layer.Open(m_Path, "anonymous", Password, Key));
    ASSERT_TRUE(layer.Execute("CREATE TABLE t (n INTEGER, r REAL, s TEXT, b TEXT);"));
    // 1 << 40 is 1099511627776, too large for 32 bits, so a read that narrowed the value would be
    // noticed.
    ASSERT_TRUE(layer.Execute("INSERT INTO t VALUES (?, ?, ?, ?);", {int64_t{1} << 40, 2.5, "text", "true"}));
    ASSERT_TRUE(layer.Run("SELECT n, r, s, b, NULL AS z FROM t;"));
    ASSERT_TRUE(layer.Fetch());
    int64_t big = 0;
    double real = 0.0;
    std::string text;
    bool flag = false;
    // An empty name reads the column at the cursor and moves on, so these four calls must follow
    // the order n, r, s, b of the SELECT.
    ASSERT_TRUE(layer.GetInt64(big, ""));
    ASSERT_TRUE(layer.GetDouble(real, ""));
    ASSERT_TRUE(layer.GetString(text, ""));
    ASSERT_TRUE(layer.GetBool(flag, ""));
    EXPECT_EQ(int64_t{1} << 40, big);
    EXPECT_DOUBLE_EQ(2.5, real);
    EXPECT_EQ("text", text);
    EXPECT_TRUE(flag);
    ASSERT_TRUE(layer.GetString(text, "z"));
    EXPECT_EQ("", text) << "NULL reads empty";
    int number = -1;
    // A read by name can go back to a column already passed. The real 2.5 is cut to 2, not
    // rounded.
    ASSERT_TRUE(layer.GetInt(number, "r"));
    EXPECT_EQ(2, number);
    testing::internal::CaptureStdout();
    // A missing column still returns true: the failure shows only in the report and in the value,
    // which goes from 2 to 0. The result alone does not tell a caller that the name was wrong.
    ASSERT_TRUE(layer.GetInt(number, "missing"));
    EXPECT_EQ("erreur query Column name lookup failure: missing\n", testing::internal::GetCapturedStdout());
    EXPECT_EQ(0, number);
    EXPECT_FALSE(layer.Fetch());
    ASSERT_TRUE(layer.Close());
    EXPECT_FALSE(layer.GetInt(number, "n")) << "nothing open";
    EXPECT_FALSE(layer.Run("SELECT 1;"));
}

TEST_F(DatabaseTest, ANewKeyEnciphersTheWholeFile) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(m_Database->AddImplant(Model("Maker", "Line", "A")));
    ASSERT_TRUE(m_Database->Close());
    Physical layer;
    ASSERT_TRUE(layer.Open(m_Path, "anonymous", Password, Key));
    // The refused empty key leaves the connection usable, as the next call changes the key on it.
    EXPECT_FALSE(layer.ChangeKey("")) << "a file in clear";
    ASSERT_TRUE(layer.ChangeKey("another key"));
    // The same connection goes on reading after the change, without being opened again.
    ASSERT_TRUE(layer.Run("SELECT count(*) FROM model;") && layer.Fetch());
    ASSERT_TRUE(layer.Close());
    EXPECT_EQ("1", Sqlcipher(m_Path, "another key", "SELECT count(*) FROM model;"));
    // The old key must now fail, which shows that the pages were enciphered anew and that the new
    // key was not merely added beside it.
    EXPECT_FALSE(OrvaneTest::RunTool({"sqlcipher", "-batch", "-cmd", "PRAGMA key = " + Literal(Key) + ";", m_Path,
                                      "SELECT count(*) FROM model;"},
                                     OrvaneTest::ToolErrors::Capture)
                     .Succeeded());
    EXPECT_FALSE(layer.ChangeKey("third key")) << "nothing open";
}

TEST_F(DatabaseTest, ThreadsShareOneFacadeOperationByOperation) {
    ASSERT_TRUE(Open());
    std::vector<std::thread> threads;
    // Each thread counts in its own element and the vector keeps its size, so the counters need no
    // lock. They are read after the joins.
    std::vector<int> found(4, 0);
    for (int t = 0; t < 4; ++t) {
        // t is captured by value because the loop changes it while the threads run.
        threads.emplace_back([this, t, &found] {
            for (int i = 0; i < 20; ++i) {
                const auto model = Model("Maker " + std::to_string(t), "Line", "M" + std::to_string(i));
                auto read = model;
                std::string version;
                // The facade is shared without a lock in the test, so calls of other threads may
                // fall between these three. The model code read back shows whether one thread
                // received another's result.
                if (m_Database->AddImplant(model) && m_Database->GetImplant(read) &&
                    read.m_ModelCode == model.m_ModelCode && m_Database->GetDataBaseVersion(version)) {
                    ++found[t];
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_THAT(found, ::testing::Each(20));
    // Four threads add 20 models each, which gives 80 models and 80 selections. Line and model
    // names repeat between threads, so 80 and not 20 also shows that models of different makers
    // stay apart.
    EXPECT_EQ("80|80|4", Sql("SELECT count(*), (SELECT count(*) FROM selection), (SELECT count(*) FROM manufacturer) "
                             "FROM model;"));
}

} // namespace
} // namespace ImplantTest
