// The database manager: its cache kept in step with the file, the rights together with the file's access,
// and the import of catalogues, each item by its status, the abutments with their implants and the
// first manufacturer's version recorded; a catalogue goes in whole or answers false.
#include "ImplantDatabaseTesting.h"

#include "Database/CDataBaseManager.h"
#include "UnwritablePath.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

#include <string>
#include <vector>

namespace ImplantTest {
namespace {

using ImplantLibrary::CDataBaseManager;
using ImplantLibrary::ImplantCatalogItem;
using ImplantLibrary::ImplantCatalogList;
using ImplantLibrary::ImplantSearchCriteria;
using Orvane::DataModule::ImplantModelDescription;
using ::testing::ElementsAre;

// The status is set after the description is copied, so it replaces any status the description
// came with; an item counts as "new" unless a test asks for "update" or "delete".
ImplantCatalogItem Item(const ImplantModelDescription& description, const std::string& status = "new") {
    ImplantCatalogItem item;
    item.m_Description = description;
    item.m_Description.m_ModelStatus = status;
    return item;
}

// Names come out in the cache's own order. The tests compare them with ElementsAre, so they check
// the order of the cache as well as its content.
std::vector<std::string> CachedNames(CDataBaseManager& manager) {
    std::vector<std::string> names;
    for (const ImplantCatalogItem& item : manager.getCache()) {
        names.push_back(item.m_Description.m_ModelName);
    }
    return names;
}

// Drives the manager over the database object of the base fixture. The manager gets a plain
// pointer to it and, as a member of the derived class, is destroyed before the base's members.
class CatalogueImport : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        // GTEST_SKIP in the base's SetUp returns only from that function, so the skip has to be
        // asked for here before the database is used.
        if (IsSkipped()) {
            return;
        }
        // The database is handed over before open: a manager without one refuses to open, as the
        // rights test below shows.
        m_Manager.SetDataBase(m_Database.get());
        ASSERT_TRUE(m_Manager.open(m_Path, "anonymous", Password, Key));
    }
    // Reads the file rather than the cache, one "name|length" line for each model in name order,
    // such as "A|14.0\nB|10.0". Comparing it with CachedNames tells where a change went.
    std::string Models() { return Sql("SELECT model_name, length FROM model ORDER BY model_name;"); }

    CDataBaseManager m_Manager;
};

TEST_F(CatalogueImport, TheCacheFollowsTheSearchesAndTheChangesMadeThroughTheManager) {
    ASSERT_TRUE(m_Manager.addImplant(Model("Maker", "Line", "A")));
    ASSERT_TRUE(m_Manager.addImplant(Model("Maker", "Line", "B")));
    EXPECT_THAT(CachedNames(m_Manager), ElementsAre("A", "B"));
    // Clearing ignoreModel lets the model name take part in the search. The result replaces the
    // cache, so A leaves it while staying in the file.
    ImplantSearchCriteria onlyB(true);
    onlyB.ignoreModel = false;
    onlyB.m_ModelName = "B";
    ASSERT_TRUE(m_Manager.searchToCache(onlyB));
    EXPECT_THAT(CachedNames(m_Manager), ElementsAre("B"));

    // Changes to a model the cache does not hold go into the file but answer false.
    ImplantModelDescription a = Model("Maker", "Line", "A", 14.0);
    EXPECT_FALSE(m_Manager.updateImplant(a));
    EXPECT_EQ("A|14.0\nB|10.0", Models());
    ImplantModelDescription b = Model("Maker", "Line", "B", 12.0);
    EXPECT_TRUE(m_Manager.updateImplant(b));
    // The cached copy has the new length without another search.
    EXPECT_DOUBLE_EQ(12.0, m_Manager.getCache().front().m_Description.m_Length);
    ImplantModelDescription renamed = b;
    renamed.m_ModelName = "C";
    // The stored description comes first and the new one second. B's entry in the cache turns into
    // C, and no entry under the old name is left.
    EXPECT_TRUE(m_Manager.replaceImplant(b, renamed));
    EXPECT_THAT(CachedNames(m_Manager), ElementsAre("C"));
    EXPECT_TRUE(m_Manager.deleteImplant(renamed, false));
    // Only the cache is empty here: A is still in the file, out of the cache since the search for
    // B, and the load that follows brings it back.
    EXPECT_TRUE(m_Manager.getCache().empty());

    ASSERT_TRUE(m_Manager.loadAllToCache());
    EXPECT_THAT(CachedNames(m_Manager), ElementsAre("A"));
    EXPECT_TRUE(m_Manager.hasImplants());
    ASSERT_TRUE(m_Manager.setFavourite(Model("Maker", "Line", "A"), true));
    // A single "true" also shows that the deleted model took its selection row along; a row left
    // behind would add a second line.
    EXPECT_EQ("true", Sql("SELECT favorite FROM selection;"));
    ImplantCatalogList personal;
    ASSERT_TRUE(m_Manager.getPersonalImplants(personal));
    EXPECT_EQ(1u, personal.size());
}

// The log-in grants all three rights, and they stay granted throughout. Each false answer for
// m_Manager or folder therefore comes from the path, not from the user's row.
TEST_F(CatalogueImport, RightsNeedAnExistingFileThatOpens) {
    EXPECT_TRUE(m_Manager.canRead());
    EXPECT_TRUE(m_Manager.canWrite());
    EXPECT_TRUE(m_Manager.canDelete());
    {
        // The path is unwritable only until the end of this block. Writing and deleting both need
        // write access to the file, while reading goes on.
        const OrvaneTest::UnwritablePath locked(m_Path);
        ASSERT_TRUE(locked.IsSet()) << locked.Failure();
        EXPECT_TRUE(m_Manager.canRead());
        EXPECT_FALSE(m_Manager.canWrite());
        EXPECT_FALSE(m_Manager.canDelete());
    }
    CDataBaseManager folder(m_Folder.Path());
    // The lent database is open and its user has every right, which leaves the manager's own path
    // as the reason for the refusal.
    folder.SetDataBase(m_Database.get());
    EXPECT_FALSE(folder.canRead()) << "a folder is no database file";
    CDataBaseManager unnamed;
    unnamed.SetDataBase(m_Database.get());
    EXPECT_FALSE(unnamed.canRead()) << "never opened: no path, whatever the rights";
    // Without a database object the calls answer false, or 0 for the count, instead of reaching
    // for one.
    CDataBaseManager none;
    EXPECT_FALSE(none.open(m_Path, "anonymous", Password, Key));
    EXPECT_FALSE(none.canRead());
    EXPECT_FALSE(none.addImplant(Model("Maker", "Line", "A")));
    EXPECT_EQ(0, none.CountImplants(ImplantSearchCriteria(true)));
}

// Each item is imported as a catalogue of its own, so the answer of importLibrary is the answer
// for that item. The cases share one file and one cache and run in order.
TEST_F(CatalogueImport, EachItemGoesInByItsStatusWithItsAbutment) {
    ASSERT_TRUE(m_Manager.addImplant(Model("Maker", "Line", "Cached")));
    ASSERT_TRUE(m_Manager.addImplant(Model("Maker", "Line", "Gone")));
    ASSERT_TRUE(m_Manager.addImplant(Model("Maker", "Line", "Stored")));
    // The cache holds only what a search put there: "Stored" is in the file, not in the cache.
    ImplantSearchCriteria cachedOnly(true);
    cachedOnly.ignoreModel = false;
    cachedOnly.exactModel = true;
    cachedOnly.m_ModelName = "Cached";
    ASSERT_TRUE(m_Manager.searchToCache(cachedOnly));

    ImplantCatalogItem withAbutment = Item(Model("Maker", "Line", "New", 9.0));
    // The flag on the description and the measures in the item are set separately; the item needs
    // both to bring its abutment in.
    withAbutment.m_Description.m_AbutmentFlag = true;
    // The values stand for mode, base diameter, base length, output angle, output length, output
    // diameter and axis angle, in that order.
    withAbutment.m_Abutment = AbutmentInfo{2, 4.5, 2.0, 15.0, 5.0, 3.0, 0.0};
    const struct {
        const char* name;
        ImplantCatalogItem item;
        bool imported;
    } cases[] = {
        {"new, with its abutment", withAbutment, true},
        {"update of a cached model", Item(Model("Maker", "Line", "Cached", 11.0), "update"), true},
        {"update of a stored model the cache does not hold: its values go in, then the add refuses it",
         Item(Model("Maker", "Line", "Stored", 13.0), "update"), false},
        {"update of an unknown model: added", Item(Model("Maker", "Line", "Unknown", 8.0), "update"), true},
        {"delete of a model the cache does not hold: deleted, but false", Item(Model("Maker", "Line", "Gone"), "delete"),
         false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.imported, m_Manager.importLibrary({c.item})) << c.name;
    }
    // "Gone" is missing although its delete answered false, and "Stored" has 13.0 although its
    // update did: for a model outside the cache, false does not mean that the file was left alone.
    EXPECT_EQ("Cached|11.0\nNew|9.0\nStored|13.0\nUnknown|8.0", Models());
    // Mode 2 is stored as the text "angled". The join over the model's name shows that the row
    // belongs to the implant it came with.
    EXPECT_EQ("angled|4.5|2.0|15.0|5.0|3.0|0.0",
              Sql("SELECT mode, basediameter, baselength, outputangle, outputlength, outputdiameter, axisangle FROM "
                  "abutment_implant, model WHERE model_pkey = model_fkey AND model_name = 'New';"));
    // "Stored" changed in the file yet did not enter the cache, while the two added models were
    // appended after the one already there.
    EXPECT_THAT(CachedNames(m_Manager), ElementsAre("Cached", "New", "Unknown"));
}

TEST_F(CatalogueImport, ACatalogueAnswersTrueOnlyWhenEveryItemWentInAndItsVersionWasRecorded) {
    ASSERT_TRUE(m_Manager.addImplant(Model("Maker", "Line", "Taken")));
    // Same names as the stored model but a length of 14.0, so a refusal that still wrote something
    // would show in the file.
    ImplantModelDescription first = Model("Maker", "Line", "Taken", 14.0);
    ImplantModelDescription other = Model("Other", "Line", "O");
    first.m_CatalogueVersion = "7";
    other.m_CatalogueVersion = "9";
    const ImplantCatalogItem good = Item(Model("Maker", "Line", "Good"));
    LogRecords log;
    // Every item is tried; the refused first one fails the catalogue.
    EXPECT_FALSE(m_Manager.importLibrary({Item(first), good, Item(other)}));
    // "Taken" keeps 10.0, and both items after the refused one are in: a refusal does not stop the
    // import or undo the other items.
    EXPECT_EQ("Good|10.0\nO|10.0\nTaken|10.0", Models());
    // One refused item gives exactly one report. The recording began after the setup, so nothing
    // earlier can be in it.
    EXPECT_EQ("DATABASEMANAGER::cannot add implant in data base\n", log.Text());
    // Only the first item's manufacturer gets the catalogue's version.
    EXPECT_EQ("Maker|7\nOther|9", Sql("SELECT manufacturer_name, manufacturer_version FROM manufacturer ORDER BY 1;"))
        << "a new manufacturer takes its item's version when it is added";
    // "Other" exists by now with version 9, so the 10 can only come from the recording of the
    // catalogue's version, not from adding the manufacturer. "Maker" keeps 7 because its item
    // comes second.
    ImplantModelDescription later = Model("Other", "Line", "O2");
    later.m_CatalogueVersion = "10";
    EXPECT_TRUE(m_Manager.importLibrary({Item(later), Item(Model("Maker", "Line", "Good2"))}));
    EXPECT_EQ("Maker|7\nOther|10", Sql("SELECT manufacturer_name, manufacturer_version FROM manufacturer ORDER BY 1;"));

    // A failed last item fails the catalogue too; an empty one goes nowhere.
    EXPECT_FALSE(m_Manager.importLibrary({Item(Model("Maker", "Line", "Good3")), Item(Model("Maker", "Line", "Taken"))}));
    EXPECT_FALSE(m_Manager.importLibrary({}));
    // Even with a good item, a manager without a database fails the import and reports why.
    CDataBaseManager none;
    LogRecords noDatabase;
    EXPECT_FALSE(none.importLibrary({good}));
    EXPECT_EQ("DATABASEMANAGER::cannot find a database\n", noDatabase.Text());
}

// The catalogue is read in full before anything is stored, so an unreadable implant anywhere in it
// keeps the readable ones out too.
TEST_F(CatalogueImport, ACatalogueFileThatDoesNotReadWholeImportsNothing) {
    const std::string header = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<vantel type=\"implantlibrary\">";
    const std::string implant = "<implant name=\"A\" model=\"a.impl\" version=\"1\" status=\"new\" lenght=\"10\" "
                                "lowerdiameter=\"3\" upperdiameter=\"4\" r=\"1\" g=\"2\" b=\"3\" "
                                "cataloglength=\"10\" headdiameter=\"4\" headlength=\"1\"/>";
    // Wraps the implants in one manufacturer and one brand. The manufacturer's version "3" is what
    // the last check finds in the file.
    const auto catalogue = [&header](const std::string& implants) {
        return header + "<manufacturer id=\"m\" name=\"Maker\" version=\"3\"><brand id=\"b\" name=\"Line\" r=\"1\" "
                        "g=\"2\" b=\"3\">" +
               implants + "</brand></manufacturer></vantel>";
    };
    const std::string good = m_Folder.File("good.xml");
    const std::string nameless = m_Folder.File("nameless.xml");
    const std::string empty = m_Folder.File("empty.xml");
    OrvaneTest::WriteFile(good, catalogue(implant));
    std::string withoutName = implant;
    // The nine characters are name="A" with its two quotes and the space after it, which leaves an
    // element that lacks only its name.
    withoutName.replace(withoutName.find("name=\"A\" "), 9, "");
    // The complete implant comes first: an import that stored items while reading would have left
    // A in the file.
    OrvaneTest::WriteFile(nameless, catalogue(implant + withoutName));
    OrvaneTest::WriteFile(empty, header + "</vantel>");

    LogRecords log;
    EXPECT_FALSE(m_Manager.importXmlCatalog(nameless));
    EXPECT_FALSE(m_Manager.importXmlCatalog(m_Folder.File("missing.xml")));
    EXPECT_EQ("", Models());
    EXPECT_THAT(log.Text(), testing::EndsWith("DATABASEMANAGER::cannot import implant xml catalog\n"
                                              "DATABASEMANAGER::cannot import implant xml catalog\n"))
        << "after the reader's own report";
    EXPECT_FALSE(m_Manager.importXmlCatalog(empty)) << "no implant";
    // The nameless catalogue did hold a manufacturer, so the 0 covers it as well as the empty one.
    EXPECT_EQ("0", Sql("SELECT count(*) FROM manufacturer;"));
    EXPECT_TRUE(m_Manager.importXmlCatalog(good));
    EXPECT_EQ("A|10.0", Models());
    EXPECT_EQ("3", Sql("SELECT manufacturer_version FROM manufacturer;"));
}

// A catalogue of thousands goes in in several short transactions, its gauge moving between them, and
// another viewer's import goes on between two of them, the large one then going on to its end. The
// whole catalogue had been one transaction, the library write-locked throughout: another viewer's import
// waited for its end, and gave up as busy.
TEST_F(CatalogueImport, ALargeCatalogueGoesInInShortTransactionsAnotherImportGoingOnBetweenThem) {
    // Must stay well above what one transaction takes. If the import's share for a transaction
    // grew to this number, the checks on the gauge below would fail and the catalogue would have
    // to grow too.
    constexpr std::size_t Count = 3000;
    ImplantCatalogList large;
    for (std::size_t i = 0; i < Count; ++i) {
        large.push_back(Item(Model("Large", "Line", "L" + std::to_string(i))));
    }
    const ImplantCatalogList small{Item(Model("Small", "Line", "S1")), Item(Model("Small", "Line", "S2")),
                                   Item(Model("Small", "Line", "S3"))};
    // A second database object on the same path has its own connection and so meets the file's
    // locks as another viewer would. It is declared before the manager that points to it, and so
    // outlives it.
    ImplantLibrary::CImplantLibraryDataBase otherFile;
    CDataBaseManager other;
    other.SetDataBase(&otherFile);
    ASSERT_TRUE(other.open(m_Path, "anonymous", Password, Key));

    std::vector<std::size_t> told;
    bool otherImported = false;
    ImplantLibrary::CatalogImportReport otherReport;
    std::string largeWhileOther;
    ImplantLibrary::CatalogImportControl control;
    control.progress = [&](std::size_t done, std::size_t total) {
        EXPECT_EQ(Count, total);
        told.push_back(done);
        // The count has just been appended, so a size of 1 means the first call. The other import
        // runs once, and not at all if that first call already tells the end.
        if (told.size() > 1 || done == total) {
            return;
        }
        // Between two transactions of the large one: the other import neither waits nor is refused.
        ImplantLibrary::CatalogImportControl once;
        // Asked whether to go on waiting for a busy file, this import says no. It can succeed only
        // if the large one has let go of the write lock.
        once.keepWaiting = [] { return false; };
        otherImported = other.importLibrary(small, &otherReport, once);
        // Both manufacturers have a brand called "Line", so it is the "L%" that leaves out S1 to
        // S3 and counts the large import's models alone.
        largeWhileOther = Sql("SELECT count(*) FROM model, brand WHERE brand_pkey = brand_fkey AND "
                              "brand_name = 'Line' AND model_name LIKE 'L%';");
    };
    ImplantLibrary::CatalogImportReport report;
    EXPECT_TRUE(m_Manager.importLibrary(large, &report, control));

    // The counts rise strictly and end at the total, so three calls mean at least two moves of the
    // gauge before the end.
    ASSERT_GE(told.size(), 3u) << "the gauge did not move before the end";
    EXPECT_LT(told.front(), Count) << "the first transaction took the whole catalogue";
    for (std::size_t i = 1; i < told.size(); ++i) {
        EXPECT_LT(told[i - 1], told[i]);
    }
    EXPECT_EQ(Count, told.back());
    EXPECT_TRUE(otherImported) << (otherReport.refusal.empty() ? std::string("refused") : otherReport.refusal);
    EXPECT_EQ(3, otherReport.taken);
    // A second connection sees committed rows only. An equal count means that everything told as
    // done was committed before the gauge moved, and nothing more.
    EXPECT_EQ(std::to_string(told.front()), largeWhileOther) << "the other import saw the large one's first part";
    EXPECT_EQ(static_cast<int>(Count), report.taken);
    EXPECT_TRUE(report.problems.empty());
    EXPECT_EQ(std::to_string(Count + 3), Sql("SELECT count(*) FROM model;"));
    // Each model has one selection row, so two interleaved imports neither lose nor double any:
    // 3000 + 3 in both tables.
    EXPECT_EQ(std::to_string(Count + 3), Sql("SELECT count(*) FROM selection;"));
    // The three models of the other import are in the file but not here, since each manager keeps
    // its own cache.
    EXPECT_EQ(Count, m_Manager.getCache().size());
    otherFile.Close();
}

// An import looks each implant up through indexes, whatever the library holds: a model's selection row,
// its abutment and a brand's model of a name are found without reading their whole tables. Each insert
// had read the whole selection table, an import into a library of 60,000 implants taking minutes.
TEST_F(CatalogueImport, AnImportLooksEachImplantUpThroughIndexes) {
    // One import goes first because the lookup indexes of an import are made where missing when it
    // needs them; the plans are asked for afterwards.
    ASSERT_TRUE(m_Manager.importLibrary({Item(Model("Maker", "Line", "A"))}));
    const struct {
        const char* lookUp;
        const char* index;
    } lookUps[] = {
        {"SELECT selection_pkey, favorite FROM selection WHERE model_fkey = 1 AND user_fkey = 1;", "selection_model_ID"},
        {"SELECT abutment_pkey FROM abutment_implant WHERE model_fkey = 1;", "abutment_model_ID"},
        {"SELECT model_pkey FROM model WHERE brand_fkey = 1 AND builder_user_fkey = 1 AND model_name = 'A';",
         "model_brand_ID"},
        {"UPDATE selection SET selection_updatetime = DATETIME('NOW') WHERE selection.model_fkey = 1;",
         "selection_model_ID"},
    };
    for (const auto& lookUp : lookUps) {
        SCOPED_TRACE(lookUp.lookUp);
        // EXPLAIN QUERY PLAN describes a statement without running it, so the UPDATE changes
        // nothing. Only the index's name is looked for, as the wording around it differs between
        // SQLite releases; a plain table scan would not name it.
        EXPECT_THAT(Sql(std::string("EXPLAIN QUERY PLAN ") + lookUp.lookUp), testing::HasSubstr(lookUp.index));
    }
}

} // namespace
} // namespace ImplantTest
