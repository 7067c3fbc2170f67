// The catalogue operations on the models of the logged-in user: adding with the version rule of system
// models, updates, favourites, look-ups, deletions with what only the deleted rows used, manufacturer
// versions and abutments; names holding quotes and SQL stay plain text.
#include "ImplantDatabaseTesting.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

namespace ImplantTest {
namespace {

using Orvane::DataModule::ImplantModelDescription;

// Calls the database facade directly, with no manager or cache between, so the answers and rows
// seen here are those of the catalogue operations themselves.
class CatalogueOperations : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        // A skipped base has nothing to open. Otherwise every test starts with the file open and
        // its user logged in.
        if (!IsSkipped()) {
            ASSERT_TRUE(Open());
        }
    }
    // Models, brands, manufacturers, selections and abutments in the file.
    std::string Counts() {
        // Five single counts in one row: "2|1|1|2|0" is two models under one brand of one
        // manufacturer, each with its selection and no abutment. Comparing all five at once also
        // catches rows left behind in a table the test did not touch itself.
        return Sql("SELECT (SELECT count(*) FROM model), (SELECT count(*) FROM brand), (SELECT count(*) FROM "
                   "manufacturer), (SELECT count(*) FROM selection), (SELECT count(*) FROM abutment_implant);");
    }
};

TEST_F(CatalogueOperations, ThePersonalImplantAddedTwiceIsStoredOnce) {
    ImplantModelDescription model = Model("Maker", "Line", "A");
    // This flag ends up in the favorite column of the selection row, not in the model's own row.
    model.m_FirstFlag = true;
    EXPECT_TRUE(m_Database->AddImplant(model));
    model.m_FirstFlag = false;
    model.m_Length = 14.0;
    // The second add differs in both flag and length, so the old values in the file show that it
    // was refused as a whole.
    EXPECT_FALSE(m_Database->AddImplant(model));
    EXPECT_EQ("1|1|1|1|0", Counts());
    // The two tables are joined without a condition, which gives one line only because each holds
    // one row.
    EXPECT_EQ("10.0|true|1|1", Sql("SELECT length, favorite, builder_user_fkey, user_fkey FROM model, selection;"));
    // Flags are stored as the texts "true" and "false", the form GetBool reads; any text but
    // "true" would read as false.
    EXPECT_EQ("A|3.5|4.0|false|10|20|30|A.impl|1|false|10.0|4.5|1.5",
              Sql("SELECT model_name, apicaldiameter, diameter, issystem, red, green, blue, template, model_version, "
                  "with_abutment, catalog_length, head_diameter, head_length FROM model;"));
    // A personal implant on a stored system model of that name changes nothing either.
    ASSERT_TRUE(m_Database->AddImplant(SystemModel("Maker", "Line", "S", "1")));
    EXPECT_FALSE(m_Database->AddImplant(Model("Maker", "Line", "S")));
    // The refused personal implant added no row: the second model and selection are those of the
    // system model, which shares brand and manufacturer with the first.
    EXPECT_EQ("2|1|1|2|0", Counts());
}

// Versions count as higher or not by their value, not as text: "12" replaces "0", while "1.5" does
// not replace "3" and "x1" does not replace an empty version.
TEST_F(CatalogueOperations, AStoredSystemModelGivesWayToAHigherVersionOnly) {
    // Stored version, added version, whether the stored row takes the new values.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"3", "4", true}, {"3", "3", false}, {"3", "2", false}, {"3", "1.5", false},
        {"1.5", "2", true}, {"1.5", "1", false}, {"", "x1", false}, {"0", "12", true}};
    // Each case gets a model name of its own, S1 to S8, so that no case meets the row of another
    // in the shared file.
    int number = 0;
    for (const auto& [stored, added, updated] : cases) {
        const std::string name = "S" + std::to_string(++number);
        ImplantModelDescription model = SystemModel("Maker", "Line", name, stored);
        ASSERT_TRUE(m_Database->AddImplant(model));
        model.m_ModelVersion = added;
        // The helper's diameter is 4.0, so 6.5 marks the added values and shows whether the row
        // was taken over along with its version.
        model.m_UpperDiameter = 6.5;
        // True in either case: a system model that is stored already in the same or a higher
        // version is no failure, unlike a personal implant added twice.
        EXPECT_TRUE(m_Database->AddImplant(model)) << stored << " then " << added;
        // For "3" then "4" the row reads "4|6.5"; for "3" then "1.5" it stays "3|4.0".
        EXPECT_EQ(updated ? std::string(added) + "|6.5" : std::string(stored) + "|4.0",
                  Sql("SELECT model_version, diameter FROM model WHERE model_name = '" + name + "';"))
            << stored << " then " << added;
    }
    // Eight cases leave eight models: the second add of each changed or kept the stored row and
    // never made another.
    EXPECT_EQ("8|1|1|8|0", Counts());
}

// A measure that is not a number is stored as NULL, which the model table refuses.
TEST_F(CatalogueOperations, AModelSQLiteRefusesIsNotReportedAsAdded) {
    ImplantModelDescription model = Model("Maker", "Line", "A");
    model.m_LowerDiameter = std::numeric_limits<double>::quiet_NaN();
    // The refused statement is reported on the standard output, which is captured here to keep it
    // out of the test's own.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(m_Database->AddImplant(model));
    testing::internal::GetCapturedStdout();
    // Manufacturer and brand are made before the model and stay when the model is refused. No
    // selection row is made for a model that is not there.
    EXPECT_EQ("0|1|1|0|0", Counts());
}

// Starts from four models in three brands of two manufacturers, with one abutment, and takes them
// away one at a time to show when a parent row goes along.
TEST_F(CatalogueOperations, DeletingTheLastModelTakesItsBrandAndManufacturerAlong) {
    for (const char* name : {"A", "B"}) {
        ASSERT_TRUE(m_Database->AddImplant(Model("Maker", "Line", name)));
    }
    ASSERT_TRUE(m_Database->AddImplant(Model("Maker", "Other", "C")));
    ASSERT_TRUE(m_Database->SaveAbutment(Model("Maker", "Other", "C"), AbutmentInfo{2, 4, 2, 15, 6, 3.5, 1}));
    // This brand is called "Line" too but belongs to another manufacturer, so it must survive when
    // Maker's "Line" goes.
    ASSERT_TRUE(m_Database->AddImplant(SystemModel("Elsewhere", "Line", "S", "1")));

    EXPECT_TRUE(m_Database->DeleteImplant(Model("Maker", "Other", "C"), false));
    EXPECT_EQ("3|2|2|3|0", Counts()) << "the brand went with its last model and its abutment";
    EXPECT_TRUE(m_Database->DeleteImplant(Model("Maker", "Line", "A"), false));
    EXPECT_EQ("2|2|2|2|0", Counts()) << "the brand keeps its other model";
    EXPECT_TRUE(m_Database->DeleteImplant(Model("Maker", "Line", "B"), false));
    EXPECT_EQ("1|1|1|1|0", Counts()) << "the manufacturer went with its last brand";
    EXPECT_EQ("Elsewhere", Sql("SELECT manufacturer_name FROM manufacturer;"));

    // The second argument decides whether system models may be deleted; with false the call
    // changes nothing and says so.
    EXPECT_FALSE(m_Database->DeleteImplant(SystemModel("Elsewhere", "Line", "S", "1"), false));
    EXPECT_EQ("1|1|1|1|0", Counts()) << "a system model is deleted only when asked";
    EXPECT_TRUE(m_Database->DeleteImplant(SystemModel("Elsewhere", "Line", "S", "1"), true));
    EXPECT_EQ("0|0|0|0|0", Counts());
    EXPECT_FALSE(m_Database->DeleteImplant(Model("Maker", "Line", "A"), true)) << "no such model";
}

// Two brands with two models each, all with abutments, stand against one manufacturer that must
// stay complete.
TEST_F(CatalogueOperations, RemoveManufacturerLeavesNoRowOfItsOwn) {
    for (const char* brand : {"Line", "Other"}) {
        for (const char* name : {"A", "B"}) {
            ImplantModelDescription model = Model("Maker", brand, name);
            ASSERT_TRUE(m_Database->AddImplant(model));
            ASSERT_TRUE(m_Database->SaveAbutment(model, AbutmentInfo{1, 4, 2, 0, 5, 3, 0}));
        }
    }
    ImplantModelDescription kept = Model("Kept", "Line", "A");
    ASSERT_TRUE(m_Database->AddImplant(kept));
    ASSERT_TRUE(m_Database->SaveAbutment(kept, AbutmentInfo{1, 4, 2, 0, 5, 3, 0}));
    // A brand without models, placed under key 1, the manufacturer added first. A removal that
    // found brands only through their models would leave it behind.
    Sql("INSERT INTO brand (brand_name, manufacturer_fkey) VALUES ('Empty', 1);");

    EXPECT_TRUE(m_Database->RemoveManufacturer("Maker"));
    EXPECT_EQ("1|1|1|1|1", Counts());
    // Counts the rows whose parent is gone, from brand down to abutment. The totals above would
    // look the same if a kept row had been removed in place of one of Maker's.
    EXPECT_EQ("0|0|0|0", Sql("SELECT (SELECT count(*) FROM brand WHERE manufacturer_fkey NOT IN (SELECT "
                             "manufacturer_pkey FROM manufacturer)), (SELECT count(*) FROM model WHERE brand_fkey NOT "
                             "IN (SELECT brand_pkey FROM brand)), (SELECT count(*) FROM selection WHERE model_fkey "
                             "NOT IN (SELECT model_pkey FROM model)), (SELECT count(*) FROM abutment_implant WHERE "
                             "model_fkey NOT IN (SELECT model_pkey FROM model));"));
    // The manufacturer is gone, so a second removal finds nothing and answers false.
    EXPECT_FALSE(m_Database->RemoveManufacturer("Maker"));
    ASSERT_TRUE(m_Database->GetImplant(kept));
}

// Values reach SQL as bound parameters, so each of these texts must come back as it was stored and
// change nothing else.
TEST_F(CatalogueOperations, NamesHoldingQuotesAndSqlArePlainText) {
    const std::string manufacturer = "O'Neil\"; DROP TABLE model; --";
    const std::string brand = "x' OR '1'='1";
    // Characters that LIKE and GLOB treat as wildcards, chosen for the look-up by "%" further
    // down.
    const std::string model = "%_*";
    ImplantModelDescription description = Model(manufacturer, brand, model);
    description.m_ModelCode = "'); DELETE FROM user; --";
    ASSERT_TRUE(m_Database->AddImplant(description));
    ASSERT_TRUE(m_Database->AddImplant(Model(manufacturer, brand, "plain")));
    ASSERT_TRUE(m_Database->SetManufacturerVersion(manufacturer, "v'1; --"));

    // All seven tables are still there, so the DROP TABLE in the manufacturer's name was stored
    // and not run.
    EXPECT_EQ("7", Sql("SELECT count(*) FROM sqlite_master WHERE type = 'table';"));
    EXPECT_EQ("2|1|1|2|0", Counts());
    EXPECT_EQ("1", Sql("SELECT count(*) FROM user;"));
    EXPECT_EQ("1", Sql("SELECT count(*) FROM manufacturer WHERE manufacturer_name = " + Literal(manufacturer) +
                       " AND manufacturer_version = " + Literal("v'1; --") + ";"));
    ImplantModelDescription read = Model(manufacturer, brand, model);
    // Cleared so that the code compared below can only have come from the file.
    read.m_ModelCode.clear();
    ASSERT_TRUE(m_Database->GetImplant(read));
    EXPECT_EQ(description.m_ModelCode, read.m_ModelCode);
    // As a LIKE pattern "%" would match both stored models; compared as a name it matches neither.
    ImplantModelDescription other = Model(manufacturer, brand, "%");
    EXPECT_FALSE(m_Database->GetImplant(other)) << "a name is compared, never matched as a pattern";
    std::map<std::string, std::string> versions;
    ASSERT_TRUE(m_Database->GetManufacturerVersions(versions));
    EXPECT_EQ((std::map<std::string, std::string>{{manufacturer, "v'1; --"}}), versions);
    EXPECT_TRUE(m_Database->DeleteImplant(description, false));
    // The model named "plain" remains and holds its brand and manufacturer in place.
    EXPECT_EQ("1|1|1|1|0", Counts());
}

TEST_F(CatalogueOperations, UpdatesChangeTheResolvedModelAndRefuseARenameOntoAnother) {
    ImplantModelDescription a = Model("Maker", "Line", "A");
    ASSERT_TRUE(m_Database->AddImplant(a));
    ASSERT_TRUE(m_Database->AddImplant(Model("Maker", "Line", "B")));
    ImplantModelDescription renamed = a;
    renamed.m_ModelName = "B";
    // The first description finds the stored row and the second gives its new values. The new name
    // is taken within the same brand, so nothing is written.
    EXPECT_FALSE(m_Database->UpdatePersonalImplant(a, renamed)) << "B is another model of the brand";
    renamed.m_ModelName = "C";
    renamed.m_Length = 12.0;
    renamed.m_FirstFlag = true;
    EXPECT_TRUE(m_Database->UpdatePersonalImplant(a, renamed));
    // A's row became C with the new length and favourite, while B kept its own: the update touched
    // the resolved model alone.
    EXPECT_EQ("B|10.0|false\nC|12.0|true", Sql("SELECT model_name, length, favorite FROM model, selection WHERE "
                                               "model_pkey = model_fkey ORDER BY model_name;"));
    renamed.m_UpperDiameter = 5.0;
    // This call has one description, which both finds the row by its names and supplies the
    // values, so it cannot rename.
    EXPECT_TRUE(m_Database->UpdateImplant(renamed));
    EXPECT_EQ("5.0", Sql("SELECT diameter FROM model WHERE model_name = 'C';"));
    EXPECT_FALSE(m_Database->UpdateImplant(a)) << "A is no more";

    ImplantModelDescription system = SystemModel("Maker", "Line", "S", "1");
    ASSERT_TRUE(m_Database->AddImplant(system));
    ImplantModelDescription changed = system;
    changed.m_Length = 20.0;
    EXPECT_FALSE(m_Database->UpdatePersonalImplant(system, changed)) << "system models are not personal";
    // The same change that was refused as a personal one goes through here, and the row stays a
    // system model.
    EXPECT_TRUE(m_Database->UpdateImplant(changed));
    EXPECT_EQ("20.0|true", Sql("SELECT length, issystem FROM model WHERE model_name = 'S';"));
}

// The boolean of UpdateCatalogLength decides whether the head's length is added to the body's.
TEST_F(CatalogueOperations, FavouritesAndCatalogueLengths) {
    ImplantModelDescription model = Model("Maker", "Line", "A");
    ASSERT_TRUE(m_Database->AddImplant(model));
    model.m_FirstFlag = true;
    EXPECT_TRUE(m_Database->SetFavorite(model));
    EXPECT_EQ("true", Sql("SELECT favorite FROM selection;"));
    EXPECT_FALSE(m_Database->SetFavorite(Model("Maker", "Line", "missing")));

    model.m_SecondCatalogueLength = 8.0;
    model.m_HeadLength = 2.25;
    EXPECT_TRUE(m_Database->UpdateCatalogLength(model, true));
    // 8.0 for the body plus 2.25 for the head; the call with false then stores the 8.0 alone.
    EXPECT_EQ("10.25", Sql("SELECT catalog_length FROM model;"));
    EXPECT_TRUE(m_Database->UpdateCatalogLength(model, false));
    EXPECT_EQ("8.0", Sql("SELECT catalog_length FROM model;"));
    EXPECT_FALSE(m_Database->UpdateCatalogLength(Model("Nobody", "Line", "A"), false));

    ImplantModelDescription system = SystemModel("Maker", "Line", "S", "1");
    ASSERT_TRUE(m_Database->AddImplant(system));
    system.m_SecondCatalogueLength = 1.0;
    // Answers true although the row is left alone, so the answer does not tell whether a length
    // was written; the 1.0 set above would show if it had been.
    EXPECT_TRUE(m_Database->UpdateCatalogLength(system, false));
    EXPECT_EQ("10.0", Sql("SELECT catalog_length FROM model WHERE model_name = 'S';")) << "personal models only";
}

TEST_F(CatalogueOperations, ReadsAModelWhoeverBuiltItOrByItsTemplate) {
    ImplantModelDescription stored = SystemModel("Maker", "Line", "S", "7");
    stored.m_Red = 1;
    stored.m_AbutmentFlag = true;
    ASSERT_TRUE(m_Database->AddImplant(stored));
    // No longer the logged-in user's model. Reading must still find it, while deleting, which
    // looks only at the user's own models, must not.
    Sql("UPDATE model SET builder_user_fkey = 42;");

    ImplantModelDescription byNames;
    byNames.m_ManufacturerName = "Maker";
    byNames.m_BrandName = "Line";
    byNames.m_ModelName = "S";
    // With the names given and no system flag, the code takes no part in the look-up and is
    // overwritten with the stored one.
    byNames.m_ModelCode = "ignored";
    ASSERT_TRUE(m_Database->GetImplant(byNames));
    EXPECT_EQ("S.impl", byNames.m_ModelCode);
    EXPECT_EQ("7", byNames.m_ModelVersion);
    EXPECT_EQ(1, byNames.m_Red);
    EXPECT_TRUE(byNames.m_SystemFlag);
    EXPECT_TRUE(byNames.m_AbutmentFlag);
    EXPECT_DOUBLE_EQ(10.0, byNames.m_Length);
    EXPECT_DOUBLE_EQ(-1.0, byNames.m_SecondCatalogueLength) << "the body length is not read";

    ImplantModelDescription byTemplate;
    // A system description with a code and no names is looked up by its template, and the names
    // are filled in from the rows found.
    byTemplate.m_SystemFlag = true;
    byTemplate.m_ModelCode = "S.impl";
    ASSERT_TRUE(m_Database->GetImplant(byTemplate));
    EXPECT_EQ("Maker", byTemplate.m_ManufacturerName);
    EXPECT_EQ("Line", byTemplate.m_BrandName);
    EXPECT_EQ("S", byTemplate.m_ModelName);
    EXPECT_DOUBLE_EQ(4.0, byTemplate.m_UpperDiameter);

    ImplantModelDescription unknownTemplate;
    unknownTemplate.m_SystemFlag = true;
    unknownTemplate.m_ModelCode = "other.impl";
    EXPECT_FALSE(m_Database->GetImplant(unknownTemplate));
    // True permits system models, so the refusal comes from the builder, which was changed to 42
    // above.
    EXPECT_FALSE(m_Database->DeleteImplant(stored, true)) << "built by another user";
}

TEST_F(CatalogueOperations, ManufacturerVersions) {
    ImplantModelDescription model = Model("Maker", "Line", "A");
    model.m_CatalogueVersion = "12";
    ASSERT_TRUE(m_Database->AddImplant(model));
    // The entry put in beforehand must survive: the versions read are added to the caller's map,
    // which is not cleared first.
    std::map<std::string, std::string> versions{{"Kept", "1"}};
    ASSERT_TRUE(m_Database->GetManufacturerVersions(versions));
    EXPECT_EQ((std::map<std::string, std::string>{{"Kept", "1"}, {"Maker", "12"}}), versions);
    EXPECT_TRUE(m_Database->SetManufacturerVersion("Maker", "13"));
    // Setting the version writes it to both columns, so both read 13.
    EXPECT_EQ("13|13", Sql("SELECT manufacturer_version, manufacturer_customdata FROM manufacturer;"));
    EXPECT_FALSE(m_Database->SetManufacturerVersion("Nobody", "1"));
    std::string version = "unchanged";
    EXPECT_FALSE(m_Database->GetManufacturerVersion("Nobody", version));
    // A look-up that fails leaves the caller's value as it was, so the answer has to be checked
    // before the value is used.
    EXPECT_EQ("unchanged", version);
}

TEST_F(CatalogueOperations, AModelHasOneAbutmentWhateverItsFlag) {
    ImplantModelDescription model = Model("Maker", "Line", "A");
    ASSERT_TRUE(m_Database->AddImplant(model));
    AbutmentInfo abutment;
    EXPECT_FALSE(m_Database->GetAbutment(model, abutment));
    EXPECT_FALSE(m_Database->DeleteAbutment(model)) << "nothing to delete";
    // Updating needs a stored abutment and does not create one; SaveAbutment below does either, as
    // needed.
    EXPECT_FALSE(m_Database->UpdateAbutment(model, AbutmentInfo{1, 4, 2, 0, 5, 3, 0}));

    ASSERT_TRUE(m_Database->SaveAbutment(model, AbutmentInfo{2, 4.5, 2, 15.123456, 6, 3.5, 1}));
    ASSERT_TRUE(m_Database->SaveAbutment(model, AbutmentInfo{7, 4.75, 2, 15.123456, 6, 3.5, 1}));
    // The second save changed the row of the first. A mode of 7 is stored as "unknow", and the
    // angle 15.123456 is kept to six significant digits, 15.1235.
    EXPECT_EQ("|unknow|4.75|15.1235", Sql("SELECT abutment_name, mode, basediameter, outputangle FROM abutment_implant;"))
        << "one row, changed";
    ASSERT_TRUE(m_Database->UpdateAbutment(model, AbutmentInfo{1, 5, 2.5, 0, 6.5, 3.75, 2}));
    // Set wrongly on purpose: the model is still found by its names, and the look-up puts the
    // stored flag back into the description.
    model.m_SystemFlag = true;
    ASSERT_TRUE(m_Database->GetAbutment(model, abutment));
    EXPECT_FALSE(model.m_SystemFlag) << "the stored model's flag";
    EXPECT_FALSE(model.m_AbutmentFlag) << "the flag and the row are independent";
    EXPECT_EQ(1, abutment.mode);
    EXPECT_DOUBLE_EQ(5.0, abutment.baseDiameter);
    EXPECT_DOUBLE_EQ(2.5, abutment.baseLength);
    EXPECT_DOUBLE_EQ(0.0, abutment.outputAngle);
    EXPECT_DOUBLE_EQ(6.5, abutment.outputLength);
    EXPECT_DOUBLE_EQ(3.75, abutment.outputDiameter);
    EXPECT_DOUBLE_EQ(2.0, abutment.axisAngle);
    EXPECT_TRUE(m_Database->DeleteAbutment(model));
    // Only the abutment's row is gone; the model keeps its selection, brand and manufacturer.
    EXPECT_EQ("1|1|1|1|0", Counts());
    EXPECT_FALSE(m_Database->SaveAbutment(Model("Maker", "Line", "missing"), abutment));
}

TEST_F(CatalogueOperations, DeleteAllEmptiesTheCatalogueWithTheDeleteRight) {
    ASSERT_TRUE(m_Database->AddImplant(Model("Maker", "Line", "A")));
    ASSERT_TRUE(m_Database->SaveAbutment(Model("Maker", "Line", "A"), AbutmentInfo{}));
    // Rights are read from the user's row at log-in only, so a change to that row takes effect
    // after closing and opening again.
    ASSERT_TRUE(m_Database->Close());
    Sql("UPDATE user SET supprime = 'false';");
    ASSERT_TRUE(Open());
    // The session still has its read and write rights; they are not enough for this call.
    EXPECT_FALSE(m_Database->DeleteAll());
    EXPECT_EQ("1|1|1|1|1", Counts()) << "without the delete right";
    ASSERT_TRUE(m_Database->Close());
    Sql("UPDATE user SET supprime = 'true';");
    ASSERT_TRUE(Open());
    EXPECT_FALSE(m_Database->DeleteAll()) << "it answers false in any case";
    EXPECT_EQ("0|0|0|0|0", Counts());
    // The user and status rows stay, so the emptied file keeps its version and its log-in and can
    // be opened again as a library.
    EXPECT_EQ("1|1", Sql("SELECT (SELECT count(*) FROM user), (SELECT count(*) FROM status);"));
}

} // namespace
} // namespace ImplantTest
