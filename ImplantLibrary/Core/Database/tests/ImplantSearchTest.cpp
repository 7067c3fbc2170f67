// The searches of the implant database (names, flags, exact measures and ranges, one row per selection
// row in the upper-cased manufacturer order), their counts, the position of a model in the last search
// that gave rows, and the export of the tables as the sqlcipher program reads them.
#include "ImplantDatabaseTesting.h"

#include "ExternalTool.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace ImplantTest {
namespace {

using ImplantLibrary::ImplantSearchCriteria;
using Orvane::DataModule::ImplantModelDescription;
using Names = std::vector<std::string>;

// The rows a search hands on, as "manufacturer/brand/model", and how often it was cleared.
class Rows : public ImplantLibrary::IDataDestImplant {
public:
    // Stores each row twice, whole and as a joined name, so names[i] and descriptions[i] belong to
    // the same row.
    bool Add(const ImplantModelDescription& description) override {
        descriptions.push_back(description);
        names.push_back(description.m_ManufacturerName + "/" + description.m_BrandName + "/" +
                        description.m_ModelName);
        return true;
    }
    // Empties both lists together to keep their indexes in step. The count is not reset, so an
    // object used for several searches adds them up.
    void Clear() override {
        ++cleared;
        descriptions.clear();
        names.clear();
    }
    std::vector<ImplantModelDescription> descriptions;
    Names names;
    int cleared = 0;
};

// Opens a new, empty database before each test. Its helpers run the count that belongs to a search
// beside the search itself, so a condition that differs between the two fails in whichever test
// uses it.
class ImplantSearch : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        // A skip in the base SetUp returns from that function alone; without this question Open
        // would run with an empty path.
        if (!IsSkipped()) {
            ASSERT_TRUE(Open());
        }
    }
    void Add(const ImplantModelDescription& model) { ASSERT_TRUE(m_Database->AddImplant(model)); }
    // Besides giving the names, checks that the destination was cleared exactly once and that
    // CountImplants agrees with the rows delivered. It uses a destination of its own, so a test
    // can call it repeatedly.
    Names Search(const ImplantSearchCriteria& criteria) {
        Rows rows;
        EXPECT_TRUE(m_Database->SearchImplants(criteria, rows));
        EXPECT_EQ(1, rows.cleared);
        EXPECT_EQ(static_cast<int64_t>(rows.names.size()), m_Database->CountImplants(criteria));
        return rows.names;
    }
    // The same agreement for two records, the first holding the lower ends and the second the
    // upper ones.
    Names Range(const ImplantSearchCriteria& low, const ImplantSearchCriteria& high) {
        Rows rows;
        EXPECT_TRUE(m_Database->SearchImplantsInRange(low, high, rows));
        EXPECT_EQ(static_cast<int64_t>(rows.names.size()), m_Database->CountImplantsInRange(low, high));
        return rows.names;
    }
};

TEST_F(ImplantSearch, EveryModelComesOncePerSelectionRowInUpperCasedManufacturerOrder) {
    // The lower-case name is deliberate. Upper-cased, the order is ALPHA, BETA, COBALT; compared
    // byte by byte, Cobalt would come before beta, because capitals sort ahead of small letters.
    // The diameter of 4.2 leads to the 3.7 and 4.7 expected further down.
    ImplantModelDescription favourite = Model("beta", "Line", "B1", 11.0, 4.2);
    favourite.m_FirstFlag = true;
    favourite.m_AbutmentFlag = true;
    Add(favourite);
    Add(Model("Cobalt", "Line", "C1"));
    Add(SystemModel("Alpha", "Line", "A1", "7"));
    // Another user's selection of beta's model: the search does not look at the user.
    Sql("INSERT INTO selection (model_fkey, user_fkey, favorite) VALUES (1, 2, 'false');");

    Rows rows;
    ASSERT_TRUE(m_Database->SearchImplants(ImplantSearchCriteria(true), rows));
    // Three models give four rows: beta's has the selection made when it was added and the one
    // inserted by hand. Model key 1 in that insert is beta's, as it was added first.
    EXPECT_EQ(rows.names, (Names{"Alpha/Line/A1", "beta/Line/B1", "beta/Line/B1", "Cobalt/Line/C1"}));
    EXPECT_EQ(4, m_Database->CountImplants(ImplantSearchCriteria(true)));

    // A row reads as a new description with the selected columns; the selection row gives the favourite.
    const ImplantModelDescription& read = rows.descriptions[1];
    // The template column comes back as m_ModelCode.
    EXPECT_EQ("B1.impl", read.m_ModelCode);
    EXPECT_EQ("1", read.m_ModelVersion);
    EXPECT_DOUBLE_EQ(11.0, read.m_Length);
    EXPECT_DOUBLE_EQ(3.7, read.m_LowerDiameter);
    EXPECT_DOUBLE_EQ(4.2, read.m_UpperDiameter);
    EXPECT_DOUBLE_EQ(11.0, read.m_CatalogueLength);
    EXPECT_DOUBLE_EQ(4.7, read.m_HeadDiameter);
    EXPECT_DOUBLE_EQ(1.5, read.m_HeadLength);
    EXPECT_EQ(10, read.m_Red);
    EXPECT_EQ(20, read.m_Green);
    EXPECT_EQ(30, read.m_Blue);
    EXPECT_TRUE(read.m_FirstFlag);
    EXPECT_TRUE(read.m_AbutmentFlag);
    EXPECT_FALSE(read.m_SystemFlag);
    // The two rows of one model differ in this flag, because it comes from the selection and not
    // from the model.
    EXPECT_FALSE(rows.descriptions[2].m_FirstFlag) << "the other selection row";
    EXPECT_TRUE(rows.descriptions[0].m_SystemFlag);
    EXPECT_EQ("", read.m_CatalogueVersion) << "not selected: the new description's";
    EXPECT_DOUBLE_EQ(-1.0, read.m_SecondCatalogueLength);

    // The list goes in with one entry; if it were kept, the size would be 5.
    std::vector<ImplantModelDescription> list{Model("x", "y", "z")};
    ASSERT_TRUE(m_Database->ListImplants(ImplantSearchCriteria(true), list));
    ASSERT_EQ(4u, list.size()) << "the list is emptied first";
    EXPECT_EQ("Alpha", list[0].m_ManufacturerName);
    // One row, although the favourite model has two selections: the condition applies to the
    // selection row, and the inserted one says 'false'.
    ASSERT_TRUE(m_Database->ListFavorites(list));
    ASSERT_EQ(1u, list.size());
    EXPECT_EQ("B1", list[0].m_ModelName);
}

TEST_F(ImplantSearch, NamesMatchByContainingTheTextOrExactlyAndFlagsByEquality) {
    // The names are chosen to overlap: "st" lies within Standard, Best and the brand st itself,
    // and the models S and s differ by letter case alone. Changing a name here changes several
    // expected lists.
    ImplantModelDescription withAbutment = Model("Maker", "Best", "B");
    withAbutment.m_AbutmentFlag = true;
    withAbutment.m_FirstFlag = true;
    Add(Model("Maker", "Standard", "S"));
    Add(withAbutment);
    Add(Model("Maker", "st", "s"));
    Add(Model("Other", "Zahn_Line", "Z"));
    Add(SystemModel("Other", "Plain", "P", "1"));

    // Criteria made with true ignore every name and measure, and a test switches on what it needs.
    // Setting a name has no effect until its ignore flag is false.
    const auto brand = [](const std::string& text, bool exact) {
        ImplantSearchCriteria criteria(true);
        criteria.ignoreBrand = false;
        criteria.m_BrandName = text;
        criteria.exactBrand = exact;
        return criteria;
    };
    ImplantSearchCriteria manufacturer(true);
    manufacturer.ignoreManufacturer = false;
    manufacturer.m_ManufacturerName = "MAK";
    // Finds s but not S: an exact comparison minds the letter case, while the search for contained
    // text does not, as "MAK" finding Maker shows.
    ImplantSearchCriteria exactModel(true);
    exactModel.ignoreModel = false;
    exactModel.exactModel = true;
    exactModel.m_ModelName = "s";
    ImplantSearchCriteria system(true);
    system.ignoreIsSystem = false;
    system.m_SystemFlag = true;
    // Copies the system criteria, so the flag is still compared; it just has to be false now.
    ImplantSearchCriteria personal = system;
    personal.m_SystemFlag = false;
    // There is no ignore flag to clear here: setting m_FirstFlag to true is enough to narrow the
    // search to favourites.
    ImplantSearchCriteria favourites(true);
    favourites.m_FirstFlag = true;
    ImplantSearchCriteria abutment(true);
    abutment.ignoreWithAbutment = false;
    abutment.m_AbutmentFlag = true;
    // Has to be searched for as an ordinary name. It matches no brand, and the count of models at
    // the end shows that none of it ran as a statement.
    ImplantSearchCriteria quoted = brand("'; DROP TABLE model; --", false);

    const std::pair<const char*, ImplantSearchCriteria> cases[] = {
        {"contains, any letter case", brand("st", false)},
        {"exact", brand("st", true)},
        {"exact, in another case", brand("ST", true)},
        {"an underscore is a wildcard", brand("n_L", false)},
        {"manufacturer contains", manufacturer},
        {"exact model name", exactModel},
        {"system models", system},
        {"personal models", personal},
        {"favourites", favourites},
        {"with abutment", abutment},
        {"a name holding SQL", quoted},
    };
    // Goes by position with the cases above, so a new case needs its rows at the same index.
    // Within one manufacturer the rows stand in the order the models were added, not by brand:
    // Standard, Best, st.
    const Names expected[] = {
        {"Maker/Standard/S", "Maker/Best/B", "Maker/st/s"},
        {"Maker/st/s"},
        {},
        {"Other/Zahn_Line/Z"},
        {"Maker/Standard/S", "Maker/Best/B", "Maker/st/s"},
        {"Maker/st/s"},
        {"Other/Plain/P"},
        {"Maker/Standard/S", "Maker/Best/B", "Maker/st/s", "Other/Zahn_Line/Z"},
        {"Maker/Best/B"},
        {"Maker/Best/B"},
        {},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(Search(cases[i].second), expected[i]) << cases[i].first;
    }
    // Five models were added and five remain, after the searches that include the one holding a
    // DROP TABLE.
    EXPECT_EQ("5", Sql("SELECT count(*) FROM model;"));
}

TEST_F(ImplantSearch, MeasuresMatchExactlyOrBetweenTheTwoRecords) {
    // Lengths 8, 10, 12, 14 with head lengths 4, 3, 2, 1.
    for (const int length : {8, 10, 12, 14}) {
        ImplantModelDescription model = Model("Maker", "Line", "L" + std::to_string(length), length);
        // Head lengths fall while lengths rise: (16 - 8) / 2 = 4 down to (16 - 14) / 2 = 1. A
        // range applied to the wrong column would then give other rows.
        model.m_HeadLength = (16 - length) / 2;
        Add(model);
    }
    // The head length is ignored unless a caller gives the last two arguments, so most cases below
    // test the length alone.
    const auto criteria = [](bool ignoreLength, double length, bool ignoreHead = true, double head = 0) {
        ImplantSearchCriteria record(true);
        record.ignoreLength = ignoreLength;
        record.m_Length = length;
        record.ignoreHeadLength = ignoreHead;
        record.m_HeadLength = head;
        return record;
    };
    EXPECT_EQ(Search(criteria(false, 10.0)), Names{"Maker/Line/L10"});
    // Rounded to six significant digits, 10.0000001 is 10.0000 and finds the model of length 10;
    // 11 is a different number at that precision and finds nothing.
    EXPECT_EQ(Search(criteria(false, 10.0000001)), Names{"Maker/Line/L10"}) << "six significant digits";
    EXPECT_EQ(Search(criteria(false, 11.0)), Names{});

    const struct {
        const char* name;
        // Each record has its own ignore flag, so one end can stay open: ignoring it in low gives
        // "up to", ignoring it in high gives "from". For the head lengths 2 to 3 the matching
        // models are those of length 12 and 10.
        ImplantSearchCriteria low, high;
        Names rows;
    } ranges[] = {
        {"10 to 10 is 10", criteria(false, 10), criteria(false, 10), {"Maker/Line/L10"}},
        {"8 to 12, both ends in", criteria(false, 8), criteria(false, 12),
         {"Maker/Line/L8", "Maker/Line/L10", "Maker/Line/L12"}},
        {"up to 12", criteria(true, 0), criteria(false, 12), {"Maker/Line/L8", "Maker/Line/L10", "Maker/Line/L12"}},
        {"from 12", criteria(false, 12), criteria(true, 0), {"Maker/Line/L12", "Maker/Line/L14"}},
        {"12 to 8 is empty", criteria(false, 12), criteria(false, 8), {}},
        {"the head lengths of both records", criteria(true, 0, false, 2), criteria(true, 0, false, 3),
         {"Maker/Line/L10", "Maker/Line/L12"}},
        {"both ignored", criteria(true, 0), criteria(true, 0),
         {"Maker/Line/L8", "Maker/Line/L10", "Maker/Line/L12", "Maker/Line/L14"}},
    };
    for (const auto& range : ranges) {
        EXPECT_EQ(Range(range.low, range.high), range.rows) << range.name;
    }
}

TEST_F(ImplantSearch, TheLastSearchThatGaveRowsTellsWhereAModelStood) {
    Add(Model("Beta", "Line", "B1"));
    Add(Model("Alpha", "Line", "A1"));
    Add(Model("Alpha", "Line", "A2"));
    // Asked before any search has run, the position is -1, the same answer as for a model that is
    // not in the rows.
    EXPECT_EQ(-1, m_Database->FindInLastSearch("Alpha", "Line", "A2")) << "no search yet";

    ImplantSearchCriteria alpha(true);
    alpha.ignoreManufacturer = false;
    alpha.m_ManufacturerName = "Alpha";
    Rows rows;
    // The search for everything is replaced at once by the one for Alpha. That is why Beta, which
    // the first one did find, is later expected to have no position.
    ASSERT_TRUE(m_Database->SearchImplants(ImplantSearchCriteria(true), rows));
    ASSERT_TRUE(m_Database->SearchImplants(alpha, rows));
    // Positions count from 0, so A2 stands second, after A1.
    EXPECT_EQ(1, m_Database->FindInLastSearch("Alpha", "Line", "A2"));

    // A search without rows leaves the one before it in place, as do lists.
    ImplantSearchCriteria none = alpha;
    none.m_ManufacturerName = "Gamma";
    // Succeeds with no rows, so it must not become the last search; otherwise A2 would lose its
    // position below.
    ASSERT_TRUE(m_Database->SearchImplants(none, rows));
    EXPECT_TRUE(rows.names.empty());
    std::vector<ImplantModelDescription> list;
    ASSERT_TRUE(m_Database->ListImplants(ImplantSearchCriteria(true), list));
    EXPECT_EQ(1, m_Database->FindInLastSearch("Alpha", "Line", "A2"));
    EXPECT_EQ(0, m_Database->FindInLastSearch("Alpha", "Line", "A1"));
    EXPECT_EQ(-1, m_Database->FindInLastSearch("Beta", "Line", "B1")) << "not in the last search";
    EXPECT_EQ(-1, m_Database->FindInLastSearch("Alpha", "Line", "A3")) << "no such model";
    EXPECT_EQ(-1, m_Database->FindInLastSearch("Alpha", "Other", "A1")) << "no such brand";

    // The statement runs again with its values: the model's place follows the file.
    ASSERT_TRUE(m_Database->DeleteImplant(Model("Alpha", "Line", "A1"), false));
    // No new search was made, yet A2 moved from 1 to 0, because the row in front of it is gone
    // from the file. A stored list of positions would still say 1.
    EXPECT_EQ(0, m_Database->FindInLastSearch("Alpha", "Line", "A2"));
}

TEST_F(ImplantSearch, WithoutAnOpenFileSearchesFailAndCountsAreZero) {
    // SetUp opened the database, so it has to be closed here to get the state under test.
    ASSERT_TRUE(m_Database->Close());
    Rows rows;
    // Something to clear, so that a failing search is shown to leave no old rows with its caller.
    rows.names = {"left over"};
    EXPECT_FALSE(m_Database->SearchImplants(ImplantSearchCriteria(true), rows));
    EXPECT_EQ(1, rows.cleared) << "cleared before the statement failed";
    // A count that fails gives 0, the same as a search without matches. The number alone does not
    // tell the two apart; SearchImplants does, by returning false.
    EXPECT_EQ(0, m_Database->CountImplants(ImplantSearchCriteria(true)));
    EXPECT_EQ(0, m_Database->CountImplantsInRange(ImplantSearchCriteria(true), ImplantSearchCriteria(true)));
    EXPECT_EQ(-1, m_Database->FindInLastSearch("a", "b", "c"));
    EXPECT_FALSE(m_Database->ExportTables(0x01, m_Folder.Path()));
}

// The header line, then the rows as sqlcipher prints them with " ; " between the columns.
std::string Expected(const std::string& header, const std::string& rows) {
    // Sqlcipher strips the last line end, so it is put back here. Header "a;b" with row "1 ; 2"
    // gives "a;b\n1 ; 2\n"; without rows the header line stands alone, with no empty line after
    // it.
    return header + "\n" + (rows.empty() ? "" : rows + "\n");
}

TEST_F(ImplantSearch, ExportedTablesHoldTheRowsTheFileHolds) {
    // The umlaut takes two bytes in UTF-8, so an export in a one-byte encoding would not match.
    ImplantModelDescription model = Model("Zähne", "Line", "Z1");
    model.m_ModelVersion = "2";
    Add(model);
    Add(SystemModel("Maker", "Other", "M1", "4"));
    // A folder of its own, because m_Folder also holds the database file and the names in the
    // folder are compared as a whole list.
    const std::string folder = m_Folder.File("export");
    ASSERT_TRUE(std::filesystem::create_directory(folder));

    // The first argument is a set of bits, one for each table: 0x03 has two set and gives two
    // files.
    ASSERT_TRUE(m_Database->ExportTables(0x03, folder));
    EXPECT_EQ((std::vector<std::string>{"Brand.csv", "Manufacturer.csv"}), OrvaneTest::FileNames(folder));
    // The expected rows are read from the same file by sqlcipher, so the test needs no fixed keys
    // or times. The separator has blanks around the semicolon, as the exported rows do, while the
    // header has none.
    EXPECT_EQ(Expected("manufacturer_pkey;manufacturer_name;manufacturer_customdata;manufacturer_version",
                       Sql("SELECT manufacturer_pkey, manufacturer_name, manufacturer_customdata, "
                           "manufacturer_version FROM manufacturer;",
                           " ; ")),
              OrvaneTest::ReadFile(folder + "/Manufacturer.csv"));
    EXPECT_THAT(OrvaneTest::ReadFile(folder + "/Manufacturer.csv"), testing::HasSubstr("Zähne")) << "UTF-8";
    EXPECT_EQ(Expected("brand_pkey;brand_name;manufacturer_fkey;brand_customdata",
                       Sql("SELECT brand_pkey, brand_name, manufacturer_fkey, brand_customdata FROM brand;", " ; ")),
              OrvaneTest::ReadFile(folder + "/Brand.csv"));

    // 0x7F sets seven bits, one for each of the seven tables. The folder still holds the two files
    // of the first export, and exporting over them has to succeed.
    ASSERT_TRUE(m_Database->ExportTables(0x7F, folder));
    EXPECT_EQ((std::vector<std::string>{"Brand.csv", "Manufacturer.csv", "Model.csv", "Selection.csv", "Status.csv",
                                        "User.csv", "abutment_implant.csv"}),
              OrvaneTest::FileNames(folder));
    // Adds the names of brand and manufacturer to the columns of model, which takes a join, and
    // sorts by model name, so M1 stands before Z1 although it was added later. The column
    // body_length is not among those exported.
    EXPECT_EQ(Expected("model_pkey;model_name;brand_fkey;brand_name;manufacturer_fkey;manufacturer_name;template;"
                       "builder_user_fkey;apicaldiameter;diameter;issystem;red;green;blue;length;model_version;"
                       "model_customdata1;model_customdata2;with_abutment;catalog_length;head_diameter;head_length",
                       Sql("SELECT model_pkey, model_name, brand_fkey, brand_name, manufacturer_fkey, "
                           "manufacturer_name, template, builder_user_fkey, apicaldiameter, diameter, issystem, red, "
                           "green, blue, length, model_version, model_customdata1, model_customdata2, with_abutment, "
                           "catalog_length, head_diameter, head_length FROM model, brand, manufacturer WHERE "
                           "brand_pkey = brand_fkey AND manufacturer_pkey = manufacturer_fkey ORDER BY model_name;",
                           " ; ")),
              OrvaneTest::ReadFile(folder + "/Model.csv"));
    // SELECT * fits here because the file is expected to list the columns in the table's own
    // order; a column added to the table has to be added to this header too.
    EXPECT_EQ(Expected("selection_pkey;favorite;counter;model_fkey;user_fkey;selection_customdata;"
                       "selection_updatetime;selection_inserttime",
                       Sql("SELECT * FROM selection;", " ; ")),
              OrvaneTest::ReadFile(folder + "/Selection.csv"));
    EXPECT_EQ(Expected("status_pkey;dbversion;pelagorversion;status_comment;status_customdata",
                       Sql("SELECT * FROM status;", " ; ")),
              OrvaneTest::ReadFile(folder + "/Status.csv"));
    // Kept in a variable because it is looked at twice: once for its columns, which leave out the
    // password, and once for the password's text itself.
    const std::string users = OrvaneTest::ReadFile(folder + "/User.csv");
    EXPECT_EQ(Expected("user_pkey;user_name;user_comment;localization;read;write;supprime;user_customdata",
                       Sql("SELECT user_pkey, user_name, user_comment, localization, read, write, supprime, "
                           "user_customdata FROM user;",
                           " ; ")),
              users);
    EXPECT_EQ(std::string::npos, users.find(Password)) << "the log-in password stays in the file";
    // No abutment was saved in this test, so the file consists of its header line.
    EXPECT_EQ("abutment_pkey;abutment_name;model_fkey;mode;basediameter;baselength;outputangle;outputlength;"
              "outputdiameter;axisangle;abutment_implant_customdata\n",
              OrvaneTest::ReadFile(folder + "/abutment_implant.csv"))
        << "a table without rows: the header alone";

    // An empty set of bits counts as success, whereas a folder that does not exist is a failure
    // and is not created on the way.
    EXPECT_TRUE(m_Database->ExportTables(0, folder)) << "no table asked for";
    EXPECT_FALSE(m_Database->ExportTables(0x01, m_Folder.File("no such folder")));
}

} // namespace
} // namespace ImplantTest
