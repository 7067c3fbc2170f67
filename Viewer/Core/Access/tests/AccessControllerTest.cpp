// Tool access: which tabs, panels, tools and view buttons each application type and mode gets, how
// running without 3D, the cross-section output and the review screenshot change them, and an
// application type that sets up nothing.
#include "Core/Access/AccessController.h"

#include "ConfigTestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using VeloCore::AccessController;

namespace {

// The controller is shared by the whole process, so it is dropped before and after each test;
// otherwise one test's lists would reach the next.
class Access : public VeloTest::FreshStores {
protected:
    void SetUp() override {
        FreshStores::SetUp();
        AccessController::DestroyInstance();
    }
    // Undoes SetUp in reverse order, the base fixture last.
    void TearDown() override {
        AccessController::DestroyInstance();
        FreshStores::TearDown();
    }
    // The 3D scene counts only when all five of its entries are stored.
    void StoreNo3D() {
        // Both root and names must match what the 3D scene's Load reads. These entries take effect
        // only for a controller initialised afterwards.
        Put(true, "Tessaly/3DScene/Shading", "1");
        Put(true, "Tessaly/3DScene/Quality", "Medium");
        Put(true, "Tessaly/3DScene/No3D", "1");
        Put(true, "Tessaly/3DScene/InitNo3D", "0");
        Put(true, "Tessaly/3DScene/Preferred Volume Mapper", "GPU");
    }
    // Replaces the controller on every call, so the reference from an earlier call dangles: copy
    // the results out before calling again. It expects Init to succeed and therefore suits types 0
    // to 2 only.
    static AccessController& Made(bool advanced, int type, bool crossSection = false) {
        AccessController::DestroyInstance();
        AccessController& access = AccessController::GetInstance();
        EXPECT_TRUE(access.Init(advanced, type, false, false, crossSection));
        return access;
    }
    // Probes past 47, the highest tool in the tables, so an unexpected higher number up to 63
    // shows up too. The set drops order, section and duplicates.
    static std::set<int> ToolsOf(const AccessController& access, int tab) {
        std::set<int> tools;
        for (int tool = 0; tool < 64; ++tool)
            if (access.IsToolEnabled(tab, tool))
                tools.insert(tool);
        return tools;
    }
    // Tries each single bit up to 2048, two beyond the last button 512, to catch buttons that
    // should not be there.
    static std::set<int> ButtonsOf(const AccessController& access) {
        std::set<int> buttons;
        for (int bit = 1; bit <= 2048; bit <<= 1)
            if (access.IsViewButtonEnabled(bit))
                buttons.insert(bit);
        return buttons;
    }
};

// One expectation: whether the tab offers the tool in whichever section.
struct Row {
    int tab;
    int tool;
    bool enabled;
};

// Uses EXPECT, so one wrong row does not hide the others. The message names builder, tab and tool
// because every failure reports this same line.
void ExpectRows(const AccessController& access, const std::vector<Row>& rows, const std::string& builder) {
    for (const Row& row : rows)
        EXPECT_EQ(access.IsToolEnabled(row.tab, row.tool), row.enabled)
            << builder << ": tab " << row.tab << ", tool " << row.tool;
}

TEST_F(Access, AFreshControllerOffersNothing) {
    const AccessController& access = AccessController::GetInstance();
    EXPECT_TRUE(access.GetEnabledTabs().empty());
    EXPECT_TRUE(ButtonsOf(access).empty());
    EXPECT_FALSE(access.IsStandAlone());
    // True because it negates a flag that starts false.
    EXPECT_TRUE(access.IsWithoutArchiveReference());
    EXPECT_FALSE(access.IsCrossSectionOutput());
}

TEST_F(Access, DentalEasyListsEveryTabsToolsAndButtons) {
    const AccessController& access = Made(false, 0);
    // The lists are written out again instead of taken from the controller, so a change to its
    // table has to be made here as well.
    const std::set<int> adjustment{0, 2, 4, 6};
    const std::set<int> functions{12, 19, 21, 25, 31, 37, 40, 41, 42, 45, 47};
    const std::set<int> exports{8, 9, 10, 11, 14, 15};
    const auto joined = [](std::set<int> a, const std::set<int>& b) {
        a.insert(b.begin(), b.end());
        return a;
    };
    const std::set<int> tab0 = joined(joined(adjustment, functions), exports);
    EXPECT_EQ(ToolsOf(access, 0), tab0);
    // The scout tool 7 comes on top of the table's own additions for tabs 1 and 2.
    EXPECT_EQ(ToolsOf(access, 1), joined(tab0, {7, 17, 18, 20, 39}));
    EXPECT_EQ(ToolsOf(access, 2), joined(tab0, {7, 28, 44}));
    EXPECT_EQ(ToolsOf(access, 3), joined(tab0, {36}));
    // Two adjustments (0 and 2), one export (8) and seven functions. The multiple measuring tools
    // are missing because tab 0 lacks 22.
    EXPECT_EQ(ToolsOf(access, 4), (std::set<int>{0, 2, 8, 12, 21, 25, 42, 32, 34, 46}));
    EXPECT_EQ(access.GetEnabledTabs(), (std::vector<int>{0, 1, 2, 3, 4}));
    for (int tab = 0; tab <= 4; ++tab)
        for (int section = 0; section <= 2; ++section)
            EXPECT_TRUE(access.HasSection(tab, section)) << tab << " " << section;
    EXPECT_FALSE(access.HasSection(0, 3));
    EXPECT_EQ(ButtonsOf(access), (std::set<int>{1, 2, 4, 8, 16, 32, 64, 256, 512})) << "no integration mode";
    // The last two rows are false for different reasons: 22 is not among tab 0's tools, while 33
    // is left out by the easy flag.
    ExpectRows(access, {{1, 17, true}, {0, 17, false}, {3, 36, true}, {4, 22, false}, {4, 33, false}},
               "Dental easy");
}

// Each entry holds only the rows that tell its builder from the others or show what the missing 3D
// removes. For example, {1, 7} stays true without 3D because the scout tool is added after the
// filtering, and {3, 36} stays true for ENT advanced alone.
TEST_F(Access, EachBuilderOffersItsOwnTools) {
    const struct Builder {
        const char* name;
        bool advanced;
        int type;
        bool no3D;
        std::vector<Row> rows;
        bool integrationMode;
    } builders[] = {
        {"Dental advanced",
         true,
         0,
         false,
         {{4, 22, true},
          {4, 26, true},
          {4, 33, true},
          {4, 35, true},
          {4, 1, true},
          {4, 0, false},
          {0, 1, true},
          {0, 0, false},
          {0, 27, true},
          {0, 43, true},
          {0, 16, true},
          {1, 18, true},
          {2, 28, true},
          {2, 17, false},
          {3, 36, true},
          {0, 29, false}},
         true},
        {"Dental advanced without 3D",
         true,
         0,
         true,
         {{0, 5, false},
          {0, 37, false},
          {0, 38, false},
          {0, 47, false},
          {3, 36, false},
          {3, 5, false},
          {1, 7, true},
          {0, 3, true},
          {4, 22, true}},
         true},
        {"Dental easy without 3D",
         false,
         0,
         true,
         {{0, 4, false}, {1, 4, false}, {0, 37, false}, {2, 47, false}, {3, 36, false}, {0, 2, true}},
         false},
        {"ENT easy",
         false,
         1,
         false,
         {{0, 19, false},
          {0, 40, false},
          {1, 29, true},
          {1, 17, false},
          {2, 30, true},
          {2, 28, false},
          {3, 36, true},
          {4, 22, false},
          {4, 1, false}},
         false},
        {"ENT easy without 3D",
         false,
         1,
         true,
         {{0, 4, true}, {3, 4, true}, {0, 37, false}, {0, 47, false}, {3, 36, false}, {4, 0, true}},
         false},
        {"ENT advanced without 3D",
         true,
         1,
         true,
         {{3, 36, true}, {0, 5, false}, {0, 38, false}, {1, 29, true}, {0, 22, true}, {4, 26, true}},
         true},
        {"Imaging Center",
         false,
         2,
         false,
         {{1, 17, true},
          {1, 29, true},
          {2, 28, true},
          {2, 30, true},
          {0, 27, false},
          {0, 43, false},
          {0, 40, true},
          {4, 22, true},
          {4, 33, true},
          {0, 1, true},
          {0, 0, false}},
         true},
    };
    for (const Builder& builder : builders) {
        // Needed on each round: the second entry stores No3D, which would otherwise still apply to
        // "ENT easy", an entry that expects 3D. The stores must be set before Made, since Init
        // reads them while building.
        ClearStores();
        if (builder.no3D)
            StoreNo3D();
        const AccessController& access = Made(builder.advanced, builder.type);
        EXPECT_EQ(access.GetEnabledTabs(), (std::vector<int>{0, 1, 2, 3, 4})) << builder.name;
        ExpectRows(access, builder.rows, builder.name);
        EXPECT_EQ(access.IsViewButtonEnabled(128), builder.integrationMode) << builder.name;
        EXPECT_TRUE(access.IsViewButtonEnabled(512)) << builder.name;
    }
}

TEST_F(Access, TheImagingCentreIgnoresTheMode) {
    const AccessController& easy = Made(false, 2);
    // Copies the easy results, because the second Made destroys the controller that the first
    // reference points to.
    std::vector<std::set<int>> easyTools;
    for (int tab = 0; tab <= 4; ++tab)
        easyTools.push_back(ToolsOf(easy, tab));
    const std::set<int> easyButtons = ButtonsOf(easy);
    const AccessController& advanced = Made(true, 2);
    for (int tab = 0; tab <= 4; ++tab)
        EXPECT_EQ(ToolsOf(advanced, tab), easyTools[tab]) << tab;
    EXPECT_EQ(ButtonsOf(advanced), easyButtons);
}

// Covers twelve combinations of type, mode and 3D. Tool 6 is in every table's adjustment list and
// in no 3D list, and the review tab builds its own adjustments without it.
TEST_F(Access, ToolSixIsOnTabsZeroToThreeOfEveryBuilderAndNeverOnTheReview) {
    for (const int type : {0, 1, 2})
        for (const bool advanced : {false, true})
            for (const bool no3D : {false, true}) {
                // Removes the No3D left by the previous round before the next round with 3D.
                ClearStores();
                if (no3D)
                    StoreNo3D();
                const AccessController& access = Made(advanced, type);
                for (int tab = 0; tab <= 3; ++tab)
                    EXPECT_TRUE(access.IsToolEnabled(tab, 6)) << type << advanced << no3D << " tab " << tab;
                EXPECT_FALSE(access.IsToolEnabled(4, 6)) << type << advanced << no3D;
            }
}

TEST_F(Access, TheCrossSectionOutputLeavesTheReviewTheBasicMouseAndPrintOnly) {
    for (const int type : {0, 1, 2})
        for (const bool advanced : {false, true}) {
            const AccessController& plain = Made(advanced, type);
            // Taken before the second Made replaces the controller; the comparison at the end
            // shows that the flag changes the review tab alone.
            std::vector<std::set<int>> tabs;
            for (int tab = 0; tab <= 3; ++tab)
                tabs.push_back(ToolsOf(plain, tab));
            const AccessController& access = Made(advanced, type, true);
            EXPECT_TRUE(access.IsCrossSectionOutput());
            EXPECT_FALSE(access.HasSection(4, 1)) << type << advanced;
            EXPECT_TRUE(access.HasSection(4, 0));
            EXPECT_TRUE(access.HasSection(4, 2));
            // Tool 0 is expected even for the advanced modes, which otherwise get 1 here.
            EXPECT_EQ(ToolsOf(access, 4), (std::set<int>{0, 8})) << type << advanced;
            for (int tab = 0; tab <= 3; ++tab)
                EXPECT_EQ(ToolsOf(access, tab), tabs[tab]) << type << advanced << " tab " << tab;
        }
}

TEST_F(Access, TheScreenshotInTheReviewFollowsTheAdvancedSetting) {
    // The baseline before the setting is stored. Made is called again after Put because the
    // setting is read only while the review tab is built.
    EXPECT_FALSE(Made(true, 0).IsToolEnabled(4, 10));
    Put(true, "Tessaly/Advance/ScreenShot in Review", "1");
    EXPECT_TRUE(Made(true, 0).IsToolEnabled(4, 10));
    // The exports are filled outside the cross-section condition, so the screenshot appears here
    // too.
    EXPECT_TRUE(Made(false, 1, true).IsToolEnabled(4, 10)) << "also with the cross-section output";
}

// Calls Init directly, since Made expects it to succeed. Types 3 and -1 both reach the default
// case, which returns before anything is built, so even the review tab has no entry.
TEST_F(Access, AnUndefinedTypeSetsUpNoTabAndNoTool) {
    AccessController& access = AccessController::GetInstance();
    EXPECT_FALSE(access.Init(false, 3, true, true, false));
    EXPECT_TRUE(access.GetEnabledTabs().empty());
    EXPECT_FALSE(access.IsTabEnabled(4));
    EXPECT_FALSE(access.HasSection(4, 0));
    EXPECT_FALSE(access.IsToolEnabled(0, 12));
    EXPECT_TRUE(ButtonsOf(access).empty());
    EXPECT_TRUE(access.IsStandAlone()) << "the flags are kept all the same";
    EXPECT_FALSE(access.IsWithoutArchiveReference());
    // Starts the second check from an empty controller, so nothing carries over from type 3.
    AccessController::DestroyInstance();
    EXPECT_FALSE(AccessController::GetInstance().Init(true, -1, false, false, false));
}

} // namespace
