// The check of an implant loaded from a patient's context against the implant database.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>

#include "ImplantManagerTesting.h"
#include "Win32/Win32Services.h"

namespace ImplantManagerTest {
namespace {

using ImplantLibrary::CImplantManager;
using ImplantLibrary::ImplantCatalogItem;
using ImplantLibrary::ImplantSearchCriteria;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::Pair;

// The message boxes shown while it is installed: text and caption.
class CapturedBoxes : public Platform::Win32::MessageBoxHandler {
public:
    // Installing happens in the initialiser list, so a box shown from then on reaches Show instead
    // of the screen.
    CapturedBoxes() : m_Token(Platform::Win32::Services::MessageBoxes().Install(this)) {}
    void Show(const std::string& text, const std::string& caption) override {
        // Boxes may be shown from a thread other than the test's, so the list grows under the
        // lock.
        const std::lock_guard<std::mutex> guard(m_Lock);
        shown.emplace_back(text, caption);
    }
    std::vector<std::pair<std::string, std::string>> shown;

private:
    std::mutex m_Lock;
    // Declared last, so the list and the lock exist before Install makes this object reachable,
    // and the token is destroyed before either of them.
    Orvane::ServiceToken m_Token;
};

// Gives each test an open manager on a library with one implant, together with that implant as the
// database returns it.
class ContextCheckTest : public ManagerTest {
protected:
    void SetUp() override {
        ManagerTest::SetUp();
        // The skip returns from SetUp before the manager is made; the test body is then not run,
        // so the null m_Manager is not used.
        if (!HaveSqlcipher()) {
            GTEST_SKIP() << "sqlcipher is not installed: the implant database cannot be judged";
        }
        PrepareLibraryFolder();
        m_Manager = std::make_unique<CImplantManager>();
        ASSERT_TRUE(m_Manager->AddImplant(Model("Own", "Mine", "A")));
        ASSERT_TRUE(m_Manager->SearchImplants(ImplantSearchCriteria(true)));
        ASSERT_EQ(1u, m_Manager->GetCatalogItems().size());
        // The item is read back rather than kept from Model, so later comparisons are against the
        // database's own values.
        m_Stored = m_Manager->GetCatalogItems().front();
    }

    std::unique_ptr<CImplantManager> m_Manager;
    ImplantCatalogItem m_Stored;
};

TEST_F(ContextCheckTest, AnItemWithNothingToCompareOnlyGetsItsCatalogueLength) {
    ImplantCatalogItem item;
    item.m_Description = Model("Gone", "Line", "X", 12.0);
    // The cleared code and the -1.0 measures leave nothing to compare, which is what makes
    // ShouldCheckImplant answer false.
    item.m_Description.m_ModelCode.clear();
    item.m_Description.m_CatalogueLength = -1.0;
    item.m_Description.m_HeadDiameter = -1.0;
    item.m_Description.m_HeadLength = -1.0;
    EXPECT_FALSE(CImplantManager::ShouldCheckImplant(item));
    CapturedBoxes boxes;
    ImplantTest::LogRecords log;
    m_Manager->CheckContextImplant(&item);
    // The length is filled in although no look-up took place: -1.0 became 9.6, while the log and
    // the boxes stay empty.
    EXPECT_DOUBLE_EQ(9.6, item.m_Description.m_CatalogueLength);
    EXPECT_THAT(boxes.shown, IsEmpty());
    EXPECT_EQ("", log.Text()) << "no look-up";

    // With a head diameter it is looked up: not in the library, it stays as it was.
    item.m_Description.m_CatalogueLength = -1.0;
    item.m_Description.m_HeadDiameter = 4.0;
    // The copy is taken after the length went back to -1.0, so the equality below also proves that
    // this path leaves the length unfilled.
    const ImplantCatalogItem before = item;
    m_Manager->CheckContextImplant(&item);
    EXPECT_EQ(before.m_Description, item.m_Description);
    EXPECT_THAT(log.Text(), HasSubstr("The Implant loaded from context is not present in the database"));
    // The list was empty until now, so exactly one entry means that the failed look-up showed a
    // single box.
    EXPECT_THAT(boxes.shown, ElementsAre(Pair("The following implant is not anymore in the implant library :\n"
                                              "Manufacturer : Gone\nBrand : Line\nModel : X",
                                              "Message")));
}

TEST_F(ContextCheckTest, AChangedModelTakesTheDatabasesValuesWithOneBox) {
    CapturedBoxes boxes;
    ImplantTest::LogRecords log;
    // An untouched copy comes first: it must be reported as similar and add no box, so the one box
    // expected at the end belongs to the changed copy alone.
    ImplantCatalogItem same = m_Stored;
    m_Manager->CheckContextImplant(&same);
    EXPECT_EQ(m_Stored.m_Description, same.m_Description);
    EXPECT_THAT(log.Text(), HasSubstr("The Implant loaded from context is similar as the implant in database"));
    EXPECT_THAT(boxes.shown, IsEmpty());

    ImplantCatalogItem changed = m_Stored;
    // Only measures are altered; manufacturer, brand and model still name the stored implant, so
    // the look-up finds it.
    changed.m_Description.m_CatalogueLength = 7.25;
    changed.m_Description.m_UpperDiameter = 9.0;
    m_Manager->CheckContextImplant(&changed);
    // The whole description is compared, so both altered values, 7.25 and 9.0, must have been
    // replaced by the stored ones.
    EXPECT_EQ(m_Stored.m_Description, changed.m_Description);
    EXPECT_THAT(log.Text(), HasSubstr("The Implant loaded from context is different as the implant in database"));
    EXPECT_THAT(boxes.shown, ElementsAre(Pair("The following implant has been updated :\n"
                                              "Manufacturer : Own\nBrand : Mine\nModel : A",
                                              "Message")));
}

// A library cut short or overwritten with other bytes is told as a library that cannot be opened, with
// its file and why, to the observers and the log, and nothing reaches the standard output. It is not taken
// for an empty one: an implant of a context is not told as gone from it, the pending removals wait for a
// library that reads, no update is told of, and the file stays as it was, byte for byte.
TEST_F(ManagerTest, ADamagedLibraryIsToldAsSuchAndLeftAsItWasWithoutTellingImplantsGone) {
    // This test uses the plain ManagerTest fixture, so it has to make the sqlcipher check that
    // ContextCheckTest makes in its SetUp.
    if (!HaveSqlcipher()) {
        GTEST_SKIP() << "sqlcipher is not installed: the implant database cannot be judged";
    }
    const std::string library = PrepareLibraryFolder();
    const std::string file = library + "/implantLibrary.db";
    {
        // The inner scope destroys this manager before the file's bytes are read and overwritten.
        CImplantManager first;
        // Forty implants make the file larger than the 8192 bytes asserted below, so there is
        // enough content to damage.
        for (int i = 0; i < 40; ++i) {
            ASSERT_TRUE(first.AddImplant(Model("Own", "Mine", "M" + std::to_string(i))));
        }
    }
    const std::string whole = OrvaneTest::ReadFile(file);
    ASSERT_GT(whole.size(), 8192u);
    for (const ImplantTest::DamagedFile& c : ImplantTest::DamagedFiles(whole)) {
        SCOPED_TRACE(c.name);
        // Each case writes the damaged library, the pending removal and the catalogue anew, so no
        // case depends on what the one before left behind.
        OrvaneTest::WriteFile(file, c.bytes);
        OrvaneTest::WriteFile(library + "/deleteLibrary.tmp", "Maker\n");
        OrvaneTest::WriteFile(library + "/catalogue.xml", "<vantel/>");
        LogRecords log;
        CapturedBoxes boxes;
        // Capturing starts before the manager is built, because its constructor already tries to
        // open the library.
        testing::internal::CaptureStdout();
        {
            CImplantManager manager;
            PostingObserver observer;
            manager.Register(&observer);
            // The observer registers after the failed opening and must still be told of it, with
            // exactly one notification.
            EXPECT_THAT(Describe(observer.Handle()), ElementsAre("progress 0 Cannot open the data base"));
            manager.Unregister(&observer);
            EXPECT_EQ(file + ": " + c.reason, manager.GetDataBaseProblem());
            EXPECT_EQ("Cannot open the data base\n" + file + ": " + c.reason,
                      manager.DescribeDataBaseProblem().utf8_string());
            // The update check answers with the database problem itself, not with a statement
            // about updates.
            EXPECT_EQ(manager.DescribeDataBaseProblem(), manager.DescribeUpdateCheck());
            EXPECT_FALSE(manager.CanRead());
            EXPECT_FALSE(manager.NeedsDataBaseUpgrade());
            EXPECT_FALSE(manager.SearchImplants(ImplantSearchCriteria(true)));
            EXPECT_EQ(0, manager.CountImplants(ImplantSearchCriteria(true)));

            ImplantCatalogItem item;
            // M1 is one of the forty stored implants, and the head diameter gives the check
            // something to compare, so only the unreadable library can keep it from being looked
            // up.
            item.m_Description = Model("Own", "Mine", "M1");
            item.m_Description.m_HeadDiameter = 4.0;
            const ImplantCatalogItem before = item;
            manager.CheckContextImplant(&item);
            EXPECT_EQ(before.m_Description, item.m_Description);
            EXPECT_THAT(boxes.shown, IsEmpty())
                << "an implant told as gone from a library that does not read";

            // The start-up tasks succeed even though the library cannot be read; the removal list
            // must come through them unchanged.
            EXPECT_TRUE(manager.RunStartupTasks());
            EXPECT_EQ("Maker\n", OrvaneTest::ReadFile(library + "/deleteLibrary.tmp"))
                << "the pending removal waits for a library that reads";
        }
        // Read after the manager's scope has closed, so output from its destructor counts too. It
        // also ends the capture, which the next case needs because googletest allows one stdout
        // capture at a time.
        EXPECT_EQ("", testing::internal::GetCapturedStdout());
        const std::string logged = log.Text();
        EXPECT_THAT(logged, HasSubstr("MANAGER::DATABASE::cannot open data base " + file + ": " + c.reason));
        EXPECT_EQ(wxLOG_Error, log.LevelOf("MANAGER::DATABASE::cannot open data base"));
        EXPECT_THAT(logged, Not(HasSubstr("not present in the database")));
        EXPECT_THAT(logged, HasSubstr("The Implant loaded from context is not checked"));
        // The bytes are compared inside EXPECT_TRUE, so a mismatch prints the message rather than
        // the binary content of two files.
        EXPECT_TRUE(OrvaneTest::ReadFile(file) == c.bytes) << "the damaged file was written";
        EXPECT_TRUE(OrvaneTest::FileExists(library + "/catalogue.xml")) << "nothing imported into it";
    }
    // The intact bytes go back and both extra files are removed, so the last manager finds neither
    // a pending removal nor a catalogue to import.
    OrvaneTest::WriteFile(file, whole);
    std::filesystem::remove(library + "/deleteLibrary.tmp");
    std::filesystem::remove(library + "/catalogue.xml");
    CImplantManager mended;
    EXPECT_EQ("", mended.GetDataBaseProblem());
    EXPECT_TRUE(mended.CanRead());
    // All 40 implants are counted in the restored file, which shows that the earlier refusals came
    // from the damage and not from the library or its key.
    EXPECT_EQ("40", Sql("SELECT count(*) FROM model;"));
}

} // namespace
} // namespace ImplantManagerTest
