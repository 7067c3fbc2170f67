// The windowing presets file: how it is read and written, and the merge of a leftover older copy at
// start-up (the user's own presets and choices carried over, system presets of the current file kept).
#include "Core/Presets/VeloWindowingPresetsController.h"

#include "ExternalTool.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using OrvaneTest::ScopedTempDir;

namespace {

struct Preset {
    std::string key, label, centre, width, system;
};
struct Association {
    std::string mode, isDefault, favorite, key;
};

std::string File(const std::vector<Preset>& presets, const std::vector<Association>& associations,
                 const std::string& version = "1.0") {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<WindowingPresets version=\"" + version +
                       "\">\n"
                       " <ApplicationModes>\n"
                       "  <ApplicationMode key=\"Dental\" IdApplicationMode=\"1\"/>\n"
                       "  <ApplicationMode key=\"ENT\" IdApplicationMode=\"2\"/>\n"
                       " </ApplicationModes>\n <VOILuts>\n";
    for (const Preset& p : presets)
        text += "  <VOILut key=\"" + p.key + "\" WindowCenter=\"" + p.centre + "\" WindowWidth=\"" + p.width +
                "\" issystem=\"" + p.system + "\" label=\"" + p.label + "\"/>\n";
    text += " </VOILuts>\n <Associations>\n";
    for (const Association& a : associations)
        text += "  <Association keyApplicationMode=\"" + a.mode + "\" default=\"" + a.isDefault +
                "\" favorite=\"" + a.favorite + "\" keyVOILut=\"" + a.key + "\"/>\n";
    text += " </Associations>\n <Defaults>\n  <Default name=\"VOILutsID\" value=\"42\"/>\n </Defaults>\n"
            "</WindowingPresets>\n";
    return text;
}

const std::vector<Preset> CurrentPresets = {
    {"A", "Bone", "500", "2000", "1"},
    {"B", "Soft tissue", "40", "400", "1"},
};
const std::vector<Association> CurrentAssociations = {
    {"1", "0", "1", "A"},
    {"1", "1", "0", "B"},
    {"2", "1", "1", "A"},
};

class WindowingPresets : public testing::Test {
protected:
    void TearDown() override { VeloWindowingPresetsController::DestroyInstance(); }

    VeloWindowingPresetsController& Loaded(const std::string& text) {
        OrvaneTest::WriteFile(m_Current, text);
        VeloWindowingPresetsController& controller = VeloWindowingPresetsController::GetInstance();
        controller.SetConfigFile(m_Current);
        controller.Load();
        controller.SetApplicationMode("Dental");
        return controller;
    }
    bool Merge(const std::string& oldText) {
        OrvaneTest::WriteFile(m_Old, oldText);
        return VeloWindowingPresetsController::GetInstance().MergeOldFile(m_Old);
    }
    // (key, default, favourite) of the mode's associations, in order.
    static std::vector<std::string> Ties(const std::string& mode) {
        std::vector<std::string> ties;
        const auto& table = VeloWindowingPresetsController::GetInstance().GetAssociations();
        const auto [first, last] = table.equal_range(mode);
        for (auto entry = first; entry != last; ++entry)
            ties.push_back(entry->second.presetKey + (entry->second.isDefault ? " default" : "") +
                           (entry->second.isFavorite ? " favourite" : ""));
        return ties;
    }

    ScopedTempDir m_Dir;
    std::string m_Current = m_Dir.File("WindowingPresetsConfig.xml");
    std::string m_Old = m_Dir.File("WindowingPresetsConfig.old.xml");
};

} // namespace

TEST_F(WindowingPresets, ReadsTheTablesAndTheCurrentModesDefault) {
    VeloWindowingPresetsController& controller = Loaded(File(CurrentPresets, CurrentAssociations));
    EXPECT_EQ(controller.GetPresets().size(), 2u);
    EXPECT_EQ(controller.GetPresetsIdentifier(), "42");
    std::string key;
    ASSERT_TRUE(controller.GetDefaultVOILutKey(key));
    EXPECT_EQ(key, "B");
    double centre = 0, width = 0;
    ASSERT_TRUE(controller.GetVOILutWindow(key, centre, width));
    EXPECT_EQ(centre, 40);
    EXPECT_EQ(width, 400);
    controller.SetApplicationMode("Imaging Center");
    EXPECT_FALSE(controller.GetDefaultVOILutKey(key)) << "a mode the file does not know";
}

TEST_F(WindowingPresets, ReadingRulesOfEntriesAndNumbers) {
    const std::string text = File({{"A", "Bone", " 40 HU", "abc", "1"}, {"A", "Bone again", "7", "8", "yes"}},
                                  {{"1", "1", "1", "A"}, {"1", "1", "1", "A"}});
    VeloWindowingPresetsController& controller =
        Loaded(text.substr(0, text.find(" </VOILuts>")) + "  <VOILut label=\"no key\"/>\n" +
               text.substr(text.find(" </VOILuts>")));
    ASSERT_EQ(controller.GetPresets().size(), 1u)
        << "a later preset of the same key wins, one without key is skipped";
    const WindowingPreset& preset = controller.GetPresets().at("A");
    EXPECT_EQ(preset.label, "Bone again");
    EXPECT_EQ(preset.windowCentre, 7);
    EXPECT_FALSE(preset.system) << "only \"1\" is a set flag";
    EXPECT_EQ(controller.GetAssociations().size(), 2u) << "identical associations both load";
}

TEST_F(WindowingPresets, RefusesOtherVersionsAndKeepsWhatWasReadBeforeAMissingSection) {
    for (const char* version : {"1.1", "2.0"}) {
        VeloWindowingPresetsController& controller =
            Loaded(File(CurrentPresets, CurrentAssociations, version));
        EXPECT_FALSE(controller.Load()) << version;
        EXPECT_TRUE(controller.GetPresets().empty()) << version;
    }
    std::string text = File(CurrentPresets, CurrentAssociations);
    text.erase(text.find(" <Associations>"), text.find(" <Defaults>") - text.find(" <Associations>"));
    VeloWindowingPresetsController& controller = Loaded(text);
    EXPECT_FALSE(controller.Load());
    EXPECT_EQ(controller.GetPresets().size(), 2u);
    EXPECT_TRUE(controller.GetAssociations().empty());
}

TEST_F(WindowingPresets, SavesAWellFormedFileThatReadsBackTheSame) {
    VeloWindowingPresetsController& controller = Loaded(File(CurrentPresets, CurrentAssociations));
    ASSERT_TRUE(controller.Save());
    const std::string saved = OrvaneTest::ReadFile(m_Current);
    if (const auto lint = OrvaneTest::XmlLint(saved)) {
        EXPECT_TRUE(lint->Succeeded()) << saved;
    }
    EXPECT_NE(
        saved.find("WindowCenter=\"500\" WindowWidth=\"2000\" issystem=\"1\" label=\"Bone\" version=\"1.0\""),
        std::string::npos)
        << saved;
    const auto presets = controller.GetPresets();
    const auto associations = Ties("1");
    controller.Load();
    EXPECT_EQ(controller.GetPresets().size(), presets.size());
    EXPECT_EQ(Ties("1"), associations);
    EXPECT_EQ(controller.GetPresetsIdentifier(), "42");
}

TEST_F(WindowingPresets, MergeCarriesTheUsersPresetsAndChoices) {
    Loaded(File(CurrentPresets, CurrentAssociations));
    // The older copy: A made the default of mode 1 and no favourite, a user preset labelled like a
    // current one, and a system preset the current file no longer has.
    ASSERT_TRUE(Merge(
        File({{"A", "Bone", "500", "2000", "1"},
              {"U", "Soft tissue", "60", "350", "0"},
              {"Z", "Gone", "1", "1", "1"}},
             {{"1", "1", "0", "A"}, {"1", "0", "1", "U"}, {"1", "1", "1", "Z"}, {"2", "0", "0", "A"}})));
    VeloWindowingPresetsController& controller = VeloWindowingPresetsController::GetInstance();
    EXPECT_EQ(Ties("1"), (std::vector<std::string>{"A default", "B", "U favourite"}));
    EXPECT_EQ(Ties("2"), (std::vector<std::string>{"A default"}))
        << "the current default stays where the copy chose none";
    ASSERT_EQ(controller.GetPresets().count("U"), 1u);
    EXPECT_EQ(controller.GetPresets().at("U").label, "Soft tissue#");
    EXPECT_EQ(controller.GetPresets().at("B").label, "Soft tissue");
    EXPECT_EQ(controller.GetPresets().count("Z"), 0u);
    // Saved at once.
    controller.Load();
    EXPECT_EQ(Ties("1"), (std::vector<std::string>{"A default", "B", "U favourite"}));
}

TEST_F(WindowingPresets, AUsersDefaultWinsAndAMergedAgainPresetGetsAFurtherMark) {
    Loaded(File(CurrentPresets, CurrentAssociations));
    const std::string old = File({{"U", "Mine", "60", "350", "0"}}, {{"1", "1", "1", "U"}});
    ASSERT_TRUE(Merge(old));
    EXPECT_EQ(Ties("1"), (std::vector<std::string>{"A favourite", "B", "U default favourite"}));
    ASSERT_TRUE(Merge(old));
    EXPECT_EQ(VeloWindowingPresetsController::GetInstance().GetPresets().at("U").label, "Mine#");
    EXPECT_EQ(Ties("1").size(), 4u) << "its associations come a second time";
}

TEST_F(WindowingPresets, AnOlderCopyThatCannotBeUsedChangesNothing) {
    Loaded(File(CurrentPresets, CurrentAssociations));
    const std::string before = OrvaneTest::ReadFile(m_Current);
    std::string noAssociations = File({{"U", "Mine", "1", "1", "0"}}, {});
    const struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"another version", File({{"U", "Mine", "1", "1", "0"}}, {{"1", "1", "1", "U"}}, "2.0")},
        {"no XML", "not a presets file"},
        {"an empty association list", noAssociations},
        {"another root", "<?xml version=\"1.0\"?><Presets version=\"1.0\"/>"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(Merge(c.text)) << c.what;
        EXPECT_EQ(VeloWindowingPresetsController::GetInstance().GetPresets().count("U"), 0u) << c.what;
        EXPECT_EQ(OrvaneTest::ReadFile(m_Current), before) << c.what;
    }
    EXPECT_FALSE(VeloWindowingPresetsController::GetInstance().MergeOldFile(m_Dir.File("missing.xml")));
}

TEST_F(WindowingPresets, SavingLeavesAReadOnlyFileAlone) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser writes read-only files";
    VeloWindowingPresetsController& controller = Loaded(File(CurrentPresets, CurrentAssociations));
    ::chmod(m_Current.c_str(), 0444);
    EXPECT_FALSE(controller.Save());
}
