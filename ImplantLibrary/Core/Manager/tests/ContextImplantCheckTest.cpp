// The check of an implant loaded from a patient's context against the implant database.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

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
    CapturedBoxes() : m_Token(Platform::Win32::Services::MessageBoxes().Install(this)) {}
    void Show(const std::string& text, const std::string& caption) override {
        const std::lock_guard<std::mutex> guard(m_Lock);
        shown.emplace_back(text, caption);
    }
    std::vector<std::pair<std::string, std::string>> shown;

private:
    std::mutex m_Lock;
    Orvane::ServiceToken m_Token;
};

class ContextCheckTest : public ManagerTest {
protected:
    void SetUp() override {
        ManagerTest::SetUp();
        if (!HaveSqlcipher()) {
            GTEST_SKIP() << "sqlcipher is not installed: the implant database cannot be judged";
        }
        PrepareLibraryFolder();
        m_Manager = std::make_unique<CImplantManager>();
        ASSERT_TRUE(m_Manager->AddImplant(Model("Own", "Mine", "A")));
        ASSERT_TRUE(m_Manager->SearchImplants(ImplantSearchCriteria(true)));
        ASSERT_EQ(1u, m_Manager->GetCatalogItems().size());
        m_Stored = m_Manager->GetCatalogItems().front();
    }

    std::unique_ptr<CImplantManager> m_Manager;
    ImplantCatalogItem m_Stored;
};

TEST_F(ContextCheckTest, AnItemWithNothingToCompareOnlyGetsItsCatalogueLength) {
    ImplantCatalogItem item;
    item.m_Description = Model("Gone", "Line", "X", 12.0);
    item.m_Description.m_ModelCode.clear();
    item.m_Description.m_CatalogueLength = -1.0;
    item.m_Description.m_HeadDiameter = -1.0;
    item.m_Description.m_HeadLength = -1.0;
    EXPECT_FALSE(CImplantManager::ShouldCheckImplant(item));
    CapturedBoxes boxes;
    ImplantTest::LogRecords log;
    m_Manager->CheckContextImplant(&item);
    EXPECT_DOUBLE_EQ(9.6, item.m_Description.m_CatalogueLength);
    EXPECT_THAT(boxes.shown, IsEmpty());
    EXPECT_EQ("", log.Text()) << "no look-up";

    // With a head diameter it is looked up: not in the library, it stays as it was.
    item.m_Description.m_CatalogueLength = -1.0;
    item.m_Description.m_HeadDiameter = 4.0;
    const ImplantCatalogItem before = item;
    m_Manager->CheckContextImplant(&item);
    EXPECT_EQ(before.m_Description, item.m_Description);
    EXPECT_THAT(log.Text(), HasSubstr("The Implant loaded from context is not present in the database"));
    EXPECT_THAT(boxes.shown, ElementsAre(Pair("The following implant is not anymore in the implant library :\n"
                                              "Manufacturer : Gone\nBrand : Line\nModel : X",
                                              "Message")));
}

TEST_F(ContextCheckTest, AChangedModelTakesTheDatabasesValuesWithOneBox) {
    CapturedBoxes boxes;
    ImplantTest::LogRecords log;
    ImplantCatalogItem same = m_Stored;
    m_Manager->CheckContextImplant(&same);
    EXPECT_EQ(m_Stored.m_Description, same.m_Description);
    EXPECT_THAT(log.Text(), HasSubstr("The Implant loaded from context is similar as the implant in database"));
    EXPECT_THAT(boxes.shown, IsEmpty());

    ImplantCatalogItem changed = m_Stored;
    changed.m_Description.m_CatalogueLength = 7.25;
    changed.m_Description.m_UpperDiameter = 9.0;
    m_Manager->CheckContextImplant(&changed);
    EXPECT_EQ(m_Stored.m_Description, changed.m_Description);
    EXPECT_THAT(log.Text(), HasSubstr("The Implant loaded from context is different as the implant in database"));
    EXPECT_THAT(boxes.shown, ElementsAre(Pair("The following implant has been updated :\n"
                                              "Manufacturer : Own\nBrand : Mine\nModel : A",
                                              "Message")));
}

} // namespace
} // namespace ImplantManagerTest
