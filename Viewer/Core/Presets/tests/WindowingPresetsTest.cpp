// The windowing presets file: how it is read and written, and the merge of a leftover older copy at
// start-up (the user's own presets and choices carried over, system presets of the current file kept).
#include "Core/Presets/VeloWindowingPresetsController.h"

#include "ExternalTool.h"
#include "RecordingFileAccess.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using OrvaneTest::ScopedTempDir;

namespace {

// The fields are text, not numbers or flags, so that a test can put a value such as "abc" or "yes"
// into the file as it stands.
struct Preset {
    std::string key, label, centre, width, system;
};
// The mode is the IdApplicationMode number ("1" for Dental), not the mode's name. The key need not
// name an existing preset: one test ties mode 1 to "Ghost" on purpose.
struct Association {
    std::string mode, isDefault, favorite, key;
};

// Joins the parts without escaping, so a value with a quote, an ampersand or an opening angle
// bracket would break the XML. Some tests cut the result at " </VOILuts>", " <Associations>" and "
// <Defaults>", leading space included, so a change of indentation here makes those searches miss.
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
    // The identifier that GetPresetsIdentifier has to return comes from this section, as the text
    // "42".
    text += " </Associations>\n <Defaults>\n  <Default name=\"VOILutsID\" value=\"42\"/>\n </Defaults>\n"
            "</WindowingPresets>\n";
    return text;
}

// Both are system presets, so a user preset found in a test's tables can only have come from that
// test's own edit or merge.
const std::vector<Preset> CurrentPresets = {
    {"A", "Bone", "500", "2000", "1"},
    {"B", "Soft tissue", "40", "400", "1"},
};
// In mode 1 the favourite (A) and the default (B) are different presets, so mixed-up flags show. A
// is also tied to mode 2 with flags of its own, which shows whether a change to one mode leaks
// into the other.
const std::vector<Association> CurrentAssociations = {
    {"1", "0", "1", "A"},
    {"1", "1", "0", "B"},
    {"2", "1", "1", "A"},
};

// The controller is a single shared instance, so the tests are kept apart by destroying it after
// each one and by giving each fixture its own directory with a current and an older file.
class WindowingPresets : public testing::Test {
protected:
    // Without this the path, tables and current mode of one test would still be there in the next.
    // It also runs after a failed ASSERT, and before the fixture's members, the directory among
    // them, are destroyed.
    void TearDown() override { VeloWindowingPresetsController::DestroyInstance(); }

    // Drops the result of Load, because several tests pass a text that must be refused; they call
    // Load again or ask IsLoaded. Dental has the number 1 in the file, so the current mode's lists
    // match Ties("1").
    VeloWindowingPresetsController& Loaded(const std::string& text) {
        OrvaneTest::WriteFile(m_Current, text);
        VeloWindowingPresetsController& controller = VeloWindowingPresetsController::GetInstance();
        controller.SetConfigPath(m_Current);
        controller.Load();
        controller.SetApplicationMode("Dental");
        return controller;
    }
    // Works on the shared instance, so Loaded has to run first to give it a path and tables. The
    // older file is written anew on each call, so a second merge reads the full text whatever the
    // first did with it.
    bool Merge(const std::string& oldText) {
        OrvaneTest::WriteFile(m_Old, oldText);
        return VeloWindowingPresetsController::GetInstance().MergeOldFile(m_Old);
    }
    // (key, default, favourite) of the mode's associations, in order.
    static std::vector<std::string> Ties(const std::string& mode) {
        std::vector<std::string> ties;
        const auto& table = VeloWindowingPresetsController::GetInstance().GetAllAssociations();
        // The table is keyed by the mode's number as text. A mode without entries gives an empty
        // range and so an empty list; mode 1 of the current tables gives "A favourite", "B
        // default".
        const auto [first, last] = table.equal_range(mode);
        for (auto entry = first; entry != last; ++entry)
            ties.push_back(entry->second.presetKey + (entry->second.isDefault ? " default" : "") +
                           (entry->second.isFavorite ? " favourite" : ""));
        return ties;
    }

    // Must stay the first member: the two paths below are built from it, and members are
    // initialised in the order of their declaration.
    ScopedTempDir m_Dir;
    std::string m_Current = m_Dir.File("WindowingPresetsConfig.xml");
    std::string m_Old = m_Dir.File("WindowingPresetsConfig.old.xml");
};

} // namespace

// Follows the default from mode to window: Dental is mode 1, its association flagged default names
// B, and B holds centre 40 and width 400. The adjustment must carry the same two numbers.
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
    VeloParamImageAdjustment adjustment;
    ASSERT_TRUE(controller.GetDefaultAdjustment(adjustment));
    EXPECT_TRUE(adjustment.m_HasWindow);
    EXPECT_FALSE(adjustment.m_BrightnessContrastMode);
    EXPECT_EQ(adjustment.m_WindowCenter, 40);
    EXPECT_EQ(adjustment.m_WindowWidth, 400);
    EXPECT_EQ(adjustment.m_Origin, 2);
    controller.SetApplicationMode("Imaging Center");
    EXPECT_FALSE(controller.GetDefaultVOILutKey(key)) << "a mode the file does not know";
    // Starts with values of its own, so that a failed call that still wrote to its output would
    // show.
    VeloParamImageAdjustment untouched(0.3, 0.7, true, 0, 0, false, 2, "mine", false);
    EXPECT_FALSE(controller.GetDefaultAdjustment(untouched));
    EXPECT_EQ(untouched.m_PresetName, "mine");
}

TEST_F(WindowingPresets, ReadingRulesOfEntriesAndNumbers) {
    // Both rows have the key A, so the second one's 7, 8 and "yes" are what remains. The two
    // associations are equal in every field and must still count as two.
    const std::string text = File({{"A", "Bone", " 40 HU", "abc", "1"}, {"A", "Bone again", "7", "8", "yes"}},
                                  {{"1", "1", "1", "A"}, {"1", "1", "1", "A"}});
    // Splits the text just before the closing tag of the presets and puts an entry without a key
    // between the halves; the rest of the file stays as it was.
    VeloWindowingPresetsController& controller =
        Loaded(text.substr(0, text.find(" </VOILuts>")) + "  <VOILut label=\"no key\"/>\n" +
               text.substr(text.find(" </VOILuts>")));
    ASSERT_EQ(controller.GetPresets().size(), 1u)
        << "a later preset of the same key wins, one without key is skipped";
    const WindowingPreset& preset = controller.GetPresets().at("A");
    EXPECT_EQ(preset.label, "Bone again");
    EXPECT_EQ(preset.windowCentre, 7);
    EXPECT_FALSE(preset.system) << "only \"1\" is a set flag";
    EXPECT_EQ(controller.GetAllAssociations().size(), 2u) << "identical associations both load";
}

TEST_F(WindowingPresets, RefusesOtherVersionsAndKeepsWhatWasReadBeforeAMissingSection) {
    // Version 1.1 is tried as well as 2.0, so an equal major number is not enough. Each pass
    // rewrites the same file and reloads the same controller, and the presets must end up empty.
    for (const char* version : {"1.1", "2.0"}) {
        VeloWindowingPresetsController& controller =
            Loaded(File(CurrentPresets, CurrentAssociations, version));
        EXPECT_FALSE(controller.Load()) << version;
        EXPECT_TRUE(controller.GetPresets().empty()) << version;
    }
    std::string text = File(CurrentPresets, CurrentAssociations);
    // Removes the whole section, both tags included, so the XML stays well formed and only the
    // missing section can make Load fail.
    text.erase(text.find(" <Associations>"), text.find(" <Defaults>") - text.find(" <Associations>"));
    VeloWindowingPresetsController& controller = Loaded(text);
    EXPECT_FALSE(controller.Load());
    // A failed Load does not mean empty tables: the presets stand before the associations in the
    // file and have been read by then.
    EXPECT_EQ(controller.GetPresets().size(), 2u);
    EXPECT_TRUE(controller.GetAllAssociations().empty());
}

TEST_F(WindowingPresets, SavesAWellFormedFileThatReadsBackTheSame) {
    VeloWindowingPresetsController& controller = Loaded(File(CurrentPresets, CurrentAssociations));
    ASSERT_TRUE(controller.Save());
    const std::string saved = OrvaneTest::ReadFile(m_Current);
    // The check is skipped when XmlLint gives no result, so the text search and the reload below
    // have to hold without it.
    if (const auto lint = OrvaneTest::XmlLint(saved)) {
        EXPECT_TRUE(lint->Succeeded()) << saved;
    }
    // The version attribute at the end is not in the text that File builds; saving writes it for
    // each preset, here with "1.0".
    EXPECT_NE(
        saved.find("WindowCenter=\"500\" WindowWidth=\"2000\" issystem=\"1\" label=\"Bone\" version=\"1.0\""),
        std::string::npos)
        << saved;
    // Both are copies, taken before the reload refills the controller's tables; a reference would
    // compare the new table with itself.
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
    // A takes both flags from the copy, default 1 and favourite 0. B then loses its default, since
    // a mode has one, and U is added at the end. Z was flagged default too, but it is a system
    // preset unknown to the current file, so it drops out with its association.
    EXPECT_EQ(Ties("1"), (std::vector<std::string>{"A default", "B", "U favourite"}));
    // The copy has 0 for both flags of A. The favourite is cleared, but the default is kept, or
    // mode 2 would be left without one.
    EXPECT_EQ(Ties("2"), (std::vector<std::string>{"A default"}))
        << "the current default stays where the copy chose none";
    ASSERT_EQ(controller.GetPresets().count("U"), 1u);
    // The label "Soft tissue" already belongs to B, so the incoming preset gets the mark and the
    // current one keeps its name.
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
    // U brings the default of mode 1, so B loses it; A was not in the copy and keeps its favourite
    // flag.
    EXPECT_EQ(Ties("1"), (std::vector<std::string>{"A favourite", "B", "U default favourite"}));
    // U is now in the current tables itself, so its label "Mine" meets its own earlier entry and
    // becomes "Mine#". The key stays single, while the associations grow from three to four.
    ASSERT_TRUE(Merge(old));
    EXPECT_EQ(VeloWindowingPresetsController::GetInstance().GetPresets().at("U").label, "Mine#");
    EXPECT_EQ(Ties("1").size(), 4u) << "its associations come a second time";
}

TEST_F(WindowingPresets, AnOlderCopyThatCannotBeUsedChangesNothing) {
    Loaded(File(CurrentPresets, CurrentAssociations));
    const std::string before = OrvaneTest::ReadFile(m_Current);
    // The Associations section is present here but has no entries, which is enough for the copy to
    // be refused.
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
    // The cases share one controller. That works because each must leave tables and file
    // unchanged, so the next one starts from the same state.
    for (const Case& c : cases) {
        EXPECT_FALSE(Merge(c.text)) << c.what;
        EXPECT_EQ(VeloWindowingPresetsController::GetInstance().GetPresets().count("U"), 0u) << c.what;
        EXPECT_EQ(OrvaneTest::ReadFile(m_Current), before) << c.what;
    }
    EXPECT_FALSE(VeloWindowingPresetsController::GetInstance().MergeOldFile(m_Dir.File("missing.xml")));
}

TEST_F(WindowingPresets, SavingLeavesAFileThatRefusesWritesAlone) {
    VeloWindowingPresetsController& controller = Loaded(File(CurrentPresets, CurrentAssociations));
    EXPECT_TRUE(controller.IsConfigFileWritable());
    const std::string before = OrvaneTest::ReadFile(m_Current);
    // The first check for a writable file has to stay above: once the path is listed here, the
    // same call must answer false.
    RecordingFileAccess files;
    files.unwritable.insert(m_Current);
    EXPECT_FALSE(controller.IsConfigFileWritable());
    // Makes the tables differ from the file, so that a write which got through would show in the
    // comparison.
    controller.AddVOILut(WindowingPreset{"Mine", 1, 2, false, "1.0"}, false, true);
    EXPECT_FALSE(controller.Save());
    EXPECT_EQ(OrvaneTest::ReadFile(m_Current), before);
    controller.SetConfigPath(m_Dir.File("missing.xml"));
    EXPECT_FALSE(controller.IsConfigFileWritable());
}

TEST_F(WindowingPresets, TheCurrentModesListsPairByPosition) {
    std::vector<Association> associations = CurrentAssociations;
    // No preset has this key. The entry must keep its place in all three lists, or the positions
    // after it would no longer match.
    associations.push_back({"1", "0", "1", "Ghost"});
    VeloWindowingPresetsController& controller = Loaded(File(CurrentPresets, associations));
    EXPECT_EQ(controller.GetVOILutKeys(), (std::vector<std::string>{"A", "B", "Ghost"}));
    std::vector<std::string> presets;
    for (const WindowingPreset& preset : controller.GetVOILuts())
        presets.push_back(preset.label + " " + std::to_string(int(preset.windowCentre)) + "/" +
                          std::to_string(int(preset.windowWidth)));
    // The last text starts with a space because the default record has an empty label, followed by
    // centre 0 and width 0.
    EXPECT_EQ(presets, (std::vector<std::string>{"Bone 500/2000", "Soft tissue 40/400", " 0/0"}))
        << "a key naming no preset gives the default record";
    std::vector<std::string> flags;
    for (const WindowingPresetAssociation& association : controller.GetAssociations())
        flags.push_back(association.presetKey + (association.isDefault ? " default" : "") +
                        (association.isFavorite ? " favourite" : ""));
    EXPECT_EQ(flags, (std::vector<std::string>{"A favourite", "B default", "Ghost favourite"}));
    // Only the window counts: 40/400 is found although the label is empty and B's is not, and a
    // width of 401 is already no match.
    EXPECT_TRUE(controller.HasVOILutWithWindow(WindowingPreset{"", 40, 400, true, "1.0"}));
    EXPECT_FALSE(controller.HasVOILutWithWindow(WindowingPreset{"", 40, 401, true, "1.0"}));

    controller.SetApplicationMode("Imaging Center");
    EXPECT_FALSE(controller.IsApplicationModeKnown());
    EXPECT_TRUE(controller.GetVOILuts().empty());
    // Set to true first, so that a call that wrote false before failing would be noticed.
    bool flag = true;
    EXPECT_FALSE(controller.IsDefaultVOILut("A", flag));
    EXPECT_TRUE(flag) << "untouched";
}

TEST_F(WindowingPresets, EditsKeepOneNewDefaultAndNeverRemoveASystemPreset) {
    VeloWindowingPresetsController& controller = Loaded(File(CurrentPresets, CurrentAssociations));
    controller.SetApplicationMode("UnDef");
    const std::size_t presets = controller.GetPresets().size();
    EXPECT_FALSE(controller.AddVOILut(WindowingPreset{"Mine", 1, 2, false, "1.0"}, true, true))
        << "a mode the file does not know";
    EXPECT_EQ(controller.GetPresets().size(), presets);
    EXPECT_EQ(controller.GetAllAssociations().size(), CurrentAssociations.size());

    controller.SetApplicationMode("Dental");
    ASSERT_TRUE(controller.AddVOILut(WindowingPreset{"Mine", 60, 300, false, "1.0"}, true, false));
    // AddVOILut returns only success, so the generated key is read from the end of the current
    // mode's list, where a new preset is placed.
    const std::string mine = controller.GetVOILutKeys().back();
    EXPECT_NE(mine.find('.'), std::string::npos) << "a UID key: " << mine;
    // The call passed default true and favourite false, yet the preset carries both flags, and B
    // has lost its default.
    EXPECT_EQ(Ties("1"), (std::vector<std::string>{"A favourite", "B", mine + " default favourite"}))
        << "a new default is the only one and a favourite";
    EXPECT_EQ(Ties("2"), (std::vector<std::string>{"A default favourite"}));

    ASSERT_TRUE(
        controller.UpdateVOILut("A", WindowingPreset{"Bone wide", 500, 3000, true, "2.0"}, true, false));
    // The default moves from the user's preset to A, while the favourite flag that came with it
    // stays behind.
    EXPECT_EQ(Ties("1"), (std::vector<std::string>{"A default favourite", "B", mine + " favourite"}));
    EXPECT_EQ(controller.GetPresets().at("A").label, "Bone wide");
    EXPECT_EQ(controller.GetPresets().at("A").version, "1.0") << "the stored version stays";
    EXPECT_FALSE(controller.UpdateVOILut("nothing", WindowingPreset{}, false, false));

    EXPECT_FALSE(controller.RemoveVOILut("A")) << "a system preset";
    EXPECT_EQ(Ties("1").size(), 3u);
    // A user preset listed by another mode too: only the current mode's association goes.
    controller.SetAssociationFlags("2", false, false, "A");
    controller.SetApplicationMode("ENT");
    ASSERT_TRUE(controller.AddVOILut(WindowingPreset{"Shared", 1, 1, false, "1.0"}, false, true));
    const std::string shared = controller.GetVOILutKeys().back();
    // Each preset is removed while its own mode is current: the first belongs to Dental, the
    // shared one to ENT. With its last association gone, the record leaves the table too.
    controller.SetApplicationMode("Dental");
    EXPECT_TRUE(controller.RemoveVOILut(mine));
    EXPECT_EQ(controller.GetPresets().count(mine), 0u);
    controller.SetApplicationMode("ENT");
    EXPECT_TRUE(controller.RemoveVOILut(shared));
    EXPECT_EQ(controller.GetPresets().count(shared), 0u);
}

TEST_F(WindowingPresets, TheTemporaryPresetsAndTheAdjustmentLastUntilTheNextLoad) {
    VeloWindowingPresetsController& controller = Loaded(File(CurrentPresets, CurrentAssociations));
    WindowingPreset preset;
    EXPECT_FALSE(controller.GetPresetFromFile(preset));
    controller.SetPresetFromFile(35, 350);
    // True is the state after a load, so false is set here to make the reset at the end visible.
    controller.SetPresetFromFileFavorite(false);
    controller.SetAnalysisPreset(70, 700);
    VeloParamImageAdjustment adjustment;
    adjustment.m_WindowCenter = 12;
    controller.SetCurrentAdjustment(adjustment);
    ASSERT_TRUE(controller.GetPresetFromFile(preset));
    EXPECT_EQ(preset.label, "Preset from File");
    EXPECT_EQ(preset.windowCentre, 35);
    EXPECT_TRUE(preset.system);
    ASSERT_TRUE(controller.GetAnalysisPreset(preset));
    EXPECT_EQ(preset.label + " " + std::to_string(int(preset.windowWidth)), "Analysis 700");
    controller.ClearAnalysisPreset();
    EXPECT_FALSE(controller.HasAnalysisPreset());
    VeloParamImageAdjustment read;
    ASSERT_TRUE(controller.GetCurrentAdjustment(read));
    EXPECT_EQ(read.m_WindowCenter, 12);

    ASSERT_TRUE(controller.Save());
    // The preset from the file is still held during this save; only the analysis preset was
    // cleared.
    EXPECT_EQ(OrvaneTest::ReadFile(m_Current).find("Preset from File"), std::string::npos) << "never written";
    controller.Load();
    EXPECT_FALSE(controller.HasPresetFromFile() || controller.GetCurrentAdjustment(read));
    EXPECT_TRUE(controller.IsPresetFromFileFavorite());
}

TEST_F(WindowingPresets, AnObserverAddedTwiceAndRemovedOnceIsToldOnce) {
    // Lives on the stack and ends before TearDown destroys the controller, so its registrations
    // must be removed within the test.
    struct Observer : IObserverWindowingController {
        int calls = 0;
        void OnPresetsChanged() override { ++calls; }
    } observer;
    VeloWindowingPresetsController& controller = VeloWindowingPresetsController::GetInstance();
    controller.AddObserver(&observer);
    controller.AddObserver(&observer);
    controller.AddObserver(nullptr);
    controller.NotifyObservers();
    // One call for each registration; the null entry must do no harm.
    EXPECT_EQ(observer.calls, 2);
    controller.RemoveObserver(&observer);
    controller.NotifyObservers();
    EXPECT_EQ(observer.calls, 3);
    controller.RemoveObserver(&observer);
    // The first of these two calls takes the last registration, the second finds none and must be
    // harmless, so the count stays at 3.
    controller.RemoveObserver(&observer);
    controller.NotifyObservers();
    EXPECT_EQ(observer.calls, 3);
}

TEST_F(WindowingPresets, AfterAFailedLoadTheMergeLeavesBothFilesAlone) {
    std::string truncated = File(CurrentPresets, CurrentAssociations);
    // Cuts off everything from the associations on, closing tags included, so this file is broken
    // XML and not just short of a section.
    truncated.erase(truncated.find(" <Associations>"));
    const std::string old = File({{"U", "Mine", "60", "350", "0"}}, {{"1", "1", "1", "U"}});
    for (const std::string& current : {truncated, File(CurrentPresets, CurrentAssociations, "2.0")}) {
        VeloWindowingPresetsController& controller = Loaded(current);
        EXPECT_FALSE(controller.IsLoaded());
        // A merge saves at once. With tables that hold only part of the current file, or nothing
        // of it, that would replace the user's file with less than it had.
        EXPECT_FALSE(Merge(old));
        EXPECT_EQ(OrvaneTest::ReadFile(m_Current), current);
        EXPECT_EQ(OrvaneTest::ReadFile(m_Old), old);
        EXPECT_EQ(controller.GetPresets().count("U"), 0u);
    }
}
