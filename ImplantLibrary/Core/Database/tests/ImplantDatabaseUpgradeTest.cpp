// Files of older versions, built with the sqlcipher program from their old tables, brought up to date at
// connect and by UpgradeTo111: the columns the copies fill, the indexes and the trigger afterwards, and
// steps that fail leaving the file as it was.
#include "ImplantDatabaseTesting.h"

#include <gmock/gmock.h>

#include <cstdio>

namespace ImplantTest {
namespace {

using ::testing::HasSubstr;

// The tables of a 1.0.0 file: the manufacturers without version, the models without the catalogue and
// head measures, the selections without times, no abutments. Version 1.0.1 has the selections of today
// and the trigger. The models have no NOT NULL on their measures, as such files may hold.
std::string OldFile(const std::string& version) {
    // The statements grow in three parts: tables both versions share, the selection table of the
    // version, then the rows. They are meant for one Sql call on a path that has no file yet.
    std::string sql =
        "CREATE TABLE manufacturer (manufacturer_pkey integer PRIMARY KEY NOT NULL UNIQUE DEFAULT 1, "
        "manufacturer_name varchar(256) NOT NULL UNIQUE, manufacturer_customdata TEXT DEFAULT '');"
        "CREATE UNIQUE INDEX IF NOT EXISTS manufacturer_name_ID ON manufacturer( manufacturer_name);"
        "CREATE TABLE brand (brand_pkey integer PRIMARY KEY NOT NULL UNIQUE DEFAULT 1, brand_name varchar(256) NOT "
        "NULL, manufacturer_fkey integer, brand_customdata TEXT DEFAULT '');"
        "CREATE INDEX brand_name_ID ON brand(brand_name);"
        "CREATE TABLE model (model_pkey integer PRIMARY KEY NOT NULL UNIQUE DEFAULT 1, model_name varchar(256) NOT "
        "NULL, brand_fkey integer NOT NULL, builder_user_fkey integer NOT NULL, apicaldiameter float(1), diameter "
        "float(1), issystem boolean DEFAULT 'false', red integer DEFAULT 255, green integer DEFAULT 255, blue integer "
        "DEFAULT 255, template varchar(256), length float(1), model_version varchar(256) DEFAULT '0', "
        "model_customdata1 TEXT DEFAULT '', model_customdata2 TEXT DEFAULT '');"
        "CREATE INDEX IF NOT EXISTS model_name_ID ON model(model_name);"
        "CREATE TABLE user (user_pkey integer PRIMARY KEY NOT NULL UNIQUE DEFAULT 1, user_name varchar(256) UNIQUE, "
        "user_comment varchar(256) DEFAULT 'anonymous', localization varchar(256) DEFAULT '0000', read boolean "
        "DEFAULT 'true', write boolean DEFAULT 'true', supprime boolean DEFAULT 'true', password varchar(256), "
        "user_customdata TEXT DEFAULT '');"
        "CREATE TABLE status (status_pkey integer PRIMARY KEY, dbversion varchar(256) NOT NULL, pelagorversion "
        "varchar(256) NOT NULL DEFAULT '3.0.0', status_comment varchar(256) NOT NULL DEFAULT 'implant library "
        "database', status_customdata TEXT DEFAULT '');";
    // Any text other than "1.0.0" takes the newer selection table, and the same text is stored as
    // dbversion, so the caller has to pass a version that fits these tables.
    if (version == "1.0.0") {
        sql += "CREATE TABLE selection (selection_pkey integer PRIMARY KEY NOT NULL UNIQUE DEFAULT 1, favorite "
               "boolean DEFAULT 'false', counter integer NOT NULL DEFAULT 0, model_fkey integer NOT NULL, user_fkey "
               "integer NOT NULL, selection_customdata TEXT DEFAULT '');";
    } else {
        // The trigger sits on model but writes to selection: changing a model row stamps the
        // selections that point to it. An update of selection itself does not fire it.
        sql += "CREATE TABLE selection (selection_pkey integer PRIMARY KEY NOT NULL UNIQUE DEFAULT 1, favorite "
               "boolean DEFAULT 'false', counter integer NOT NULL DEFAULT 0, model_fkey integer NOT NULL, user_fkey "
               "integer NOT NULL, selection_customdata TEXT DEFAULT '', selection_updatetime datetime DEFAULT "
               "CURRENT_TIMESTAMP, selection_inserttime datetime DEFAULT CURRENT_TIMESTAMP);"
               "CREATE INDEX selection_updatetime_ID ON selection(selection_updatetime);"
               "CREATE INDEX selection_inserttime_ID ON selection(selection_inserttime);"
               "CREATE TRIGGER update_selection_updatetime AFTER UPDATE ON model BEGIN UPDATE selection SET "
               "selection_updatetime = DATETIME('NOW') WHERE selection.model_fkey = old.model_pkey; END;";
    }
    // The three models differ in their system flag: 'false', 'true' and 'maybe', a text that is
    // neither. Lengths are 10, 10 and 20, which the expected head measures are worked out from.
    // The selection rows name their columns so that the same statements fit both forms of the
    // table; the model and manufacturer rows go by position and must follow the column order
    // above.
    return sql + "INSERT INTO status(dbversion) VALUES('" + version + "');" +
           "INSERT INTO user(user_name, password) VALUES('anonymous', " + Literal(Password) + ");" +
           "INSERT INTO manufacturer VALUES(1, 'Maker', 'v7');"
           "INSERT INTO brand VALUES(1, 'Line', 1, '');"
           "INSERT INTO model VALUES(1, 'Personal', 1, 1, 3.5, 4, 'false', 10, 20, 30, 'p.impl', 10, '1', '', '');"
           "INSERT INTO model VALUES(2, 'System', 1, 1, 3.5, 4.5, 'true', 11, 21, 31, 's.impl', 10, '3', '', '');"
           "INSERT INTO model VALUES(3, 'Odd', 1, 1, 3, 5, 'maybe', 12, 22, 32, 'o.impl', 20, '1', '', '');"
           "INSERT INTO selection(selection_pkey, favorite, counter, model_fkey, user_fkey) VALUES(1, 'true', 3, 1, 1);"
           "INSERT INTO selection(selection_pkey, favorite, counter, model_fkey, user_fkey) VALUES(2, 'false', 0, 2, 1);"
           "INSERT INTO selection(selection_pkey, favorite, counter, model_fkey, user_fkey) VALUES(3, 'false', 0, 3, 1);";
}

// SQLite makes indexes of its own for UNIQUE constraints and stores them with a NULL sql. The
// condition leaves those out, so the list holds just the indexes made by a CREATE INDEX statement.
const char* const Indexes = "SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL ORDER BY name;";
const char* const AllIndexes = "abutment_dimension_ID\nabutment_name_ID\nbrand_name_ID\nmanufacturer_name_ID\n"
                               "model_dimension_ID\nmodel_name_ID\nselection_inserttime_ID\nselection_updatetime_ID";
const char* const Tables = "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name;";
const char* const AllTables = "abutment_implant\nbrand\nmanufacturer\nmodel\nselection\nstatus\nuser";
// The table name is selected too, because a trigger belongs to one table: the expected line shows
// that it is attached to the table now called model.
const char* const Triggers = "SELECT name, tbl_name FROM sqlite_master WHERE type = 'trigger';";
const char* const Trigger = "update_selection_updatetime|model";
// Everything a failed step must leave as it was.
const char* const Content = "SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY name;"
                            "SELECT * FROM status; SELECT * FROM manufacturer; SELECT * FROM model ORDER BY model_pkey;"
                            "SELECT * FROM selection;";

// Leaves opening the file to each test, because the old file has to be built at m_Path first;
// opening an absent file would create a new 1.1.0 one instead.
class DatabaseUpgrade : public DatabaseTest {
protected:
    // Asks the facade, so it needs an open database. It uses EXPECT because the ASSERT macros
    // cannot be used in a function that returns a value; after a failure the test goes on with
    // whatever text version holds.
    std::string Version() {
        std::string version;
        EXPECT_TRUE(m_Database->GetDataBaseVersion(version));
        return version;
    }
};

// Follows one file through the whole connect step. Model 1 has length 10, so its head takes 10 / 5
// = 2 and its catalogue length becomes 10 - 2 = 8; model 3 has length 20, giving 4 and 16. The
// system model keeps 10 as catalogue length, and its head columns stay NULL, which sqlcipher
// prints as nothing between the separators.
TEST_F(DatabaseUpgrade, A100FileIsBroughtTo110AtConnect) {
    Sql(OldFile("1.0.0"));
    ASSERT_TRUE(Open());
    EXPECT_EQ("1.1.0", Version());
    EXPECT_TRUE(m_Database->HasAnyRight()) << "the file's user logs in";
    // A personal model's head is a fifth of its length, its diameter the head's; a system model keeps its
    // length as catalogue length. A system flag that is neither text reads as personal and is copied so.
    EXPECT_EQ("1|Personal|false|4.0|8.0|2.0||false|10|p.impl|1\n"
              "2|System|true||10.0|||false|11|s.impl|3\n"
              "3|Odd|false|5.0|16.0|4.0||false|12|o.impl|1",
              Sql("SELECT model_pkey, model_name, issystem, head_diameter, catalog_length, head_length, body_length, "
                  "with_abutment, red, template, model_version FROM model ORDER BY model_pkey;"));
    // The 1.0.0 table had no times, so the upgrade has to supply them. Their values depend on when
    // the test runs, which is why the query asks just whether they are set; 1 means yes.
    EXPECT_EQ("1|true|3|1|1\n2|false|0|1|1\n3|false|0|1|1",
              Sql("SELECT selection_pkey, favorite, counter, selection_updatetime IS NOT NULL, "
                  "selection_inserttime IS NOT NULL FROM selection ORDER BY selection_pkey;"));
    // Both columns read v7: the custom data is copied into the new version column, not moved
    // there.
    EXPECT_EQ("1|Maker|v7|v7", Sql("SELECT * FROM manufacturer;")) << "the custom data becomes the version";
    EXPECT_EQ(AllTables, Sql(Tables));
    // The 1.0.0 file came with three of these eight indexes, those on the names of manufacturer,
    // brand and model. SQLite drops a table's indexes and triggers along with the table, so a step
    // that replaces a table has to make them again.
    EXPECT_EQ(AllIndexes, Sql(Indexes));
    EXPECT_EQ(Trigger, Sql(Triggers));
    EXPECT_EQ("ok", Sql("PRAGMA integrity_check;"));

    // Model itself sets a catalogue length of 10 and a head diameter of 4.5. Reading 8 and 4
    // afterwards therefore shows that GetImplant took the values from the upgraded row.
    Orvane::DataModule::ImplantModelDescription personal = Model("Maker", "Line", "Personal");
    ASSERT_TRUE(m_Database->GetImplant(personal));
    EXPECT_DOUBLE_EQ(8.0, personal.m_CatalogueLength);
    EXPECT_DOUBLE_EQ(4.0, personal.m_HeadDiameter);
    // The old file had no abutment table, so a successful save needs the one that the upgrade
    // created.
    EXPECT_TRUE(m_Database->SaveAbutment(personal, AbutmentInfo{1, 4, 2, 0, 5, 3, 0})) << "abutments can be kept";
}

TEST_F(DatabaseUpgrade, A101FileKeepsItsSelectionsAndGetsTheManufacturerVersions) {
    // The insert time is set to a fixed past moment before connecting. If the copy left the column
    // to its default, the time of the upgrade would appear instead.
    Sql(OldFile("1.0.1") + "UPDATE selection SET selection_inserttime = '2001-02-03 04:05:06';");
    ASSERT_TRUE(Open());
    EXPECT_EQ("1.1.0", Version());
    // DISTINCT folds the three rows into one line as long as they agree; a row that lost its time
    // would add a second line.
    EXPECT_EQ("2001-02-03 04:05:06", Sql("SELECT DISTINCT selection_inserttime FROM selection;"));
    std::string version;
    ASSERT_TRUE(m_Database->GetManufacturerVersion("Maker", version));
    EXPECT_EQ("v7", version);
    EXPECT_EQ(AllIndexes, Sql(Indexes));
    EXPECT_EQ(Trigger, Sql(Triggers));
}

// A new file is 1.1.0; its last step waits for the manager, which runs it inside its own transaction
// with the recomputation of the personal catalogue lengths, or alone.
TEST_F(DatabaseUpgrade, UpgradeTo111MakesAPersonalCatalogueLengthTheBodyLength) {
    // Each pass starts from a new facade and a new file, so the second does not inherit a 1.1.1
    // file from the first. The first pass has no file to remove, and the result of remove is
    // ignored for that reason.
    for (const bool inTransaction : {true, false}) {
        SCOPED_TRACE(inTransaction ? "in the manager's transaction" : "alone");
        m_Database = std::make_unique<ImplantLibrary::CImplantLibraryDataBase>();
        std::remove(m_Path.c_str());
        ASSERT_TRUE(Open());
        Orvane::DataModule::ImplantModelDescription personal = Model("Maker", "Line", "P", 10.0, 4.0);
        // The personal model is stored the 1.1.0 way, with 8 as catalogue length and 2 for the
        // head. After the step and the recomputation the 8 stands as body length and the catalogue
        // length is 10. The system model's 12 has to come through unchanged.
        personal.m_CatalogueLength = 8.0;
        personal.m_HeadLength = 2.0;
        Orvane::DataModule::ImplantModelDescription system = SystemModel("Maker", "Line", "S", "2");
        system.m_CatalogueLength = 12.0;
        ASSERT_TRUE(m_Database->AddImplant(personal));
        ASSERT_TRUE(m_Database->AddImplant(system));
        ASSERT_TRUE(m_Database->Close());
        // Gives every selection a known old time while the facade is closed, so that a later run
        // of the trigger can be told from a row nobody touched.
        Sql("UPDATE selection SET selection_updatetime = '2000-01-01 00:00:00';");

        ASSERT_TRUE(Open());
        EXPECT_EQ("1.1.0", Version()) << "connecting leaves a 1.1.0 file as it is";
        // The transaction opens before the upgrade and is committed after the recomputation, so
        // both reach the file together. UpgradeTo111 must therefore work inside a transaction that
        // its caller began, as well as without one.
        if (inTransaction) {
            ASSERT_TRUE(m_Database->BeginTransaction());
        }
        ASSERT_TRUE(m_Database->UpgradeTo111());
        // The recomputation gets the body length, 8, through this field; m_CatalogueLength still
        // holds the same number from before the upgrade.
        personal.m_SecondCatalogueLength = 8.0;
        EXPECT_TRUE(m_Database->UpdateCatalogLength(personal, true));
        if (inTransaction) {
            ASSERT_TRUE(m_Database->CommitTransaction());
        }
        EXPECT_EQ("1.1.1", Version());
        // S shows its catalogue length and then three empty columns: body length, head length and
        // head diameter are NULL for a system model.
        EXPECT_EQ("P|10.0|8.0|2.0|4.5\nS|12.0|||", Sql("SELECT model_name, catalog_length, body_length, head_length, "
                                                       "head_diameter FROM model ORDER BY model_name;"));
        EXPECT_EQ(AllTables, Sql(Tables));
        EXPECT_EQ(AllIndexes, Sql(Indexes));
        EXPECT_EQ(Trigger, Sql(Triggers));
        EXPECT_EQ("ok", Sql("PRAGMA integrity_check;"));

        // The trigger works on the new table.
        ASSERT_TRUE(m_Database->UpdateImplant(personal));
        // The comparison prints 1 for a time still at the old value and 0 for a changed one. P was
        // updated, so its selection was stamped; S stays at 1, which also shows that copying the
        // table did not stamp it.
        EXPECT_EQ("P|0\nS|1", Sql("SELECT model_name, selection_updatetime = '2000-01-01 00:00:00' FROM model, "
                                  "selection WHERE model_pkey = model_fkey ORDER BY model_name;"));
        // A system model's head measures are gone: NULL reads as 0.
        Orvane::DataModule::ImplantModelDescription read = SystemModel("Maker", "Line", "S", "2");
        // SystemModel fills in a head diameter of 4.5 and a catalogue length of 10, so 0 and 12
        // can be told from values that were merely left in the description.
        ASSERT_TRUE(m_Database->GetImplant(read));
        EXPECT_DOUBLE_EQ(0.0, read.m_HeadDiameter);
        EXPECT_DOUBLE_EQ(12.0, read.m_CatalogueLength);

        // A 1.1.1 file: no step, and a connect that writes nothing.
        ASSERT_TRUE(m_Database->UpgradeTo111());
        // The file is closed before its bytes are read, both times, so that the comparison sees
        // finished files.
        ASSERT_TRUE(m_Database->Close());
        const std::string before = OrvaneTest::ReadFile(m_Path);
        ASSERT_TRUE(Open());
        EXPECT_EQ("1.1.1", Version());
        ASSERT_TRUE(m_Database->Close());
        // Compared with == inside EXPECT_TRUE, because EXPECT_EQ would print both binary files on
        // a difference.
        EXPECT_TRUE(before == OrvaneTest::ReadFile(m_Path)) << "connecting to a 1.1.1 file wrote to it";
    }
}

// A model row the new table refuses (no diameters) makes the copy fail: the step is undone whole.
TEST_F(DatabaseUpgrade, AFailedCopyAtUpgradeTo111LeavesVersionAndRowsAsBefore) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(m_Database->AddImplant(Model("Maker", "Line", "P")));
    ASSERT_TRUE(m_Database->Close());
    // Rebuilds model with the same columns in the same order, which SELECT * relies on, but
    // without their constraints. The table then accepts a row that has neither diameter, and that
    // row is what the upgrade's own table later refuses.
    Sql("ALTER TABLE model RENAME TO built; CREATE TABLE model (model_pkey integer PRIMARY KEY, model_name, brand_fkey, "
        "builder_user_fkey, apicaldiameter, diameter, issystem, red, green, blue, template, length, model_version, "
        "model_customdata1, model_customdata2, with_abutment, catalog_length, body_length, head_diameter, "
        "head_length); INSERT INTO model SELECT * FROM built; DROP TABLE built;"
        "INSERT INTO model (model_name, brand_fkey, builder_user_fkey, issystem) VALUES ('Broken', 1, 1, 'false');");
    // Taken after the broken row went in, so the later comparison is with the state just before
    // the upgrade.
    const std::string before = Sql(Content);
    // Sqlcipher returns "" when it fails, and two failures would compare as equal; this makes sure
    // there is something to compare.
    ASSERT_FALSE(before.empty());

    ASSERT_TRUE(Open());
    // Capturing starts after Open so that it holds the output of the upgrade alone. SQLite's
    // message is expected on standard output, and it proves that the step failed for the intended
    // reason.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(m_Database->UpgradeTo111());
    EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr("NOT NULL constraint failed"));
    EXPECT_EQ("1.1.0", Version());
    // Version asked the facade's own connection; sqlcipher opens a second one and so shows what is
    // really committed in the file.
    EXPECT_EQ(before, Sql(Content));
    EXPECT_TRUE(m_Database->AddImplant(Model("Maker", "Line", "Q"))) << "the file stays in use";
}

TEST_F(DatabaseUpgrade, AFailedCopyAtConnectLeavesVersionAndRowsAsBefore) {
    // The old model table has no NOT NULL on its measures, so this row goes in without length and
    // diameters. It is the copy during connect that rejects it.
    Sql(OldFile("1.0.1") + "INSERT INTO model (model_name, brand_fkey, builder_user_fkey) VALUES ('Broken', 1, 1);");
    const std::string before = Sql(Content);
    testing::internal::CaptureStdout();
    // Here the step runs inside Open, so its failure is the failure of Open, unlike the step to
    // 1.1.1, which leaves an open database in use.
    EXPECT_FALSE(Open());
    EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr("NOT NULL constraint failed"));
    // Close is expected to succeed even after the refused Open. It comes before the comparison, so
    // sqlcipher reads a file the facade has let go.
    ASSERT_TRUE(m_Database->Close());
    EXPECT_EQ(before, Sql(Content));
    EXPECT_EQ("1.0.1", Sql("SELECT dbversion FROM status;"));
}

} // namespace
} // namespace ImplantTest
