// The merge of a leftover older rendering catalogue: the user's colour sets and choices carried over,
// labels made unique, the old folders cleaned, and nothing touched outside the configuration folder
// whatever names the old file holds.
#include "Core/Application/AppManager.h"
#include "Core/Presets/RenderingParametersController.h"
#include "Core/Presets/VeloRenderingParameters.h"
#include "ExternalTool.h"
#include "NotificationTestSupport.h"
#include "RecordingFileAccess.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The fields are attribute values put into the XML as they stand. The system flag is text rather
// than a bool so that a test can also write a value that is neither "0" nor "1".
struct Set {
    std::string key, file, system, label;
};
// The manufacturer is the bare alias, such as "Acme"; CatalogueText adds the "M-" in front. The
// flags are attribute text as well.
struct Tie {
    std::string manufacturer, key, isDefault, favorite;
};

// A catalogue: each alias "<name>" names manufacturer "M-<name>" (file "<name>.xml").
std::string CatalogueText(const std::string& palettes, const std::vector<std::string>& aliases,
                          const std::vector<Set>& sets, const std::vector<Tie>& ties,
                          const std::string& manufacturers = "Manufacturers/") {
    // Nothing is escaped, so names and labels passed in must be free of markup characters.
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<RenderingParameters version=\"3.0\">\n"
                       " <Directories>\n  <Directory name=\"Manufacturers\" value=\"" +
                       manufacturers + "\"/>\n  <Directory name=\"Palettes\" value=\"" + palettes +
                       "\"/>\n </Directories>\n"
                       " <ManufacturerAkas>\n";
    for (const std::string& alias : aliases)
        text += "  <ManufacturerAka key=\"" + alias + "\" idManufacturer=\"M-" + alias + "\"/>\n";
    text += " </ManufacturerAkas>\n <Manufacturers>\n";
    for (const std::string& alias : aliases)
        text += "  <Manufacturer key=\"M-" + alias + "\" filename=\"" + alias + ".xml\"/>\n";
    text += " </Manufacturers>\n <ColorSets>\n";
    for (const Set& set : sets)
        text += "  <ColorSet key=\"" + set.key + "\" filename=\"" + set.file + "\" issystem=\"" + set.system +
                "\" label=\"" + set.label + "\"/>\n";
    text += " </ColorSets>\n <Associations>\n";
    for (const Tie& tie : ties)
        text += "  <Association keyManufacturer=\"M-" + tie.manufacturer + "\" keyColorSet=\"" + tie.key +
                "\" default=\"" + tie.isDefault + "\" favorite=\"" + tie.favorite + "\"/>\n";
    // Both default files are the same in every catalogue built here. They are named in this
    // section only, not as colour sets or manufacturers, which matters when the cleaning decides
    // what is still needed.
    text += " </Associations>\n <Defaults>\n  <Default name=\"Manufacturers\" "
            "value=\"constructor_default.xml\"/>\n"
            "  <Default name=\"Palettes\" value=\"ColorSet_default.xml\"/>\n "
            "</Defaults>\n</RenderingParameters>\n";
    return text;
}

// The system sets of the current catalogues. The label "Soft tissue" is not "Soft", and the file
// names are what an old entry with a different key can be matched by.
const std::vector<Set> SystemSets = {
    {"CS-bone", "bone.xml", "1", "Bone"},
    {"CS-soft", "soft.xml", "1", "Soft tissue"},
    {"CS-teeth", "teeth.xml", "1", "Teeth"},
};

class CatalogueMerge : public testing::Test {
protected:
    // The configuration sits two levels below the temporary folder, which leaves room for files
    // beside and above it that a merge must not reach.
    void SetUp() override { std::filesystem::create_directories(m_Config); }

    // Loads the current catalogue and merges the old one into it.
    bool Merge(const std::string& current, const std::string& old) {
        // The current catalogue is loaded before the merge because the old one is merged into what
        // is in memory, and the merge saves to the path loaded here. Both files are overwritten on
        // each call, so a test can call this repeatedly. The result is MergeOld's own.
        OrvaneTest::WriteFile(Current(), current);
        EXPECT_TRUE(m_Catalogue.Load(Current()));
        OrvaneTest::WriteFile(Old(), old);
        return m_Catalogue.MergeOld(Old());
    }
    std::string Current() const { return m_Config + "/RenderingConfigParameters.xml"; }
    std::string Old() const { return m_Config + "/RenderingConfigParameters.old.xml"; }
    std::string In(const std::string& name) const { return m_Config + "/" + name; }
    // Creates missing parent folders first, so a name may contain subfolders. The content is a
    // bare element because the tests using it only look at which files exist.
    void Touch(const std::string& name) const {
        std::filesystem::create_directories(std::filesystem::path(In(name)).parent_path());
        OrvaneTest::WriteFile(In(name), "<ColorSet/>");
    }
    // The lookup's result is dropped and the label starts out empty, so use ColorSetExists where
    // the presence of a set is the question.
    std::string Label(const std::string& key) const {
        std::string file, label;
        bool isSystem = false;
        m_Catalogue.GetColorSetInfo(key, file, label, isSystem);
        return label;
    }
    // (key, default, favourite) of the scanner's colour sets.
    std::vector<std::string> Ties(const std::string& alias) const {
        // Keeps the catalogue's own order, so comparisons check the order of the associations as
        // well as their flags. A default favourite reads "CS-bone default favourite", a tie with
        // neither flag just "CS-bone".
        std::vector<std::string> ties;
        for (const std::string& key : m_Catalogue.GetColorSetKeys(alias)) {
            bool isDefault = false, isFavorite = false;
            m_Catalogue.GetAssociationFlags(alias, key, isDefault, isFavorite);
            ties.push_back(key + (isDefault ? " default" : "") + (isFavorite ? " favourite" : ""));
        }
        return ties;
    }

    OrvaneTest::ScopedTempDir m_Dir;
    // Initialised from m_Dir, so it has to stay declared after it.
    const std::string m_Config = m_Dir.File("root/config");
    RenderingParametersController m_Catalogue;
};

} // namespace

TEST_F(CatalogueMerge, UserColourSetsLabelledLikeASystemOneOrAnEarlierOneGetNumberedMarks) {
    ASSERT_TRUE(Merge(CatalogueText("Palettes/", {"Acme"}, SystemSets, {{"Acme", "CS-bone", "1", "1"}}),
                      CatalogueText("Palettes/", {"Acme"},
                                    {{"1.5", "user_colorset_0.xml", "0", "Bone"},
                                     {"1.6", "user_colorset_1.xml", "0", "Bone"},
                                     {"1.7", "user_colorset_2.xml", "0", "Soft"},
                                     {"1.8", "user_colorset_3.xml", "0", "Soft"},
                                     {"1.9", "user_colorset_4.xml", "0", "Soft#1"}},
                                    {{"Acme", "1.5", "0", "1"}})));
    // The sets are handled in turn. The first "Bone" meets the system label and becomes "Bone#1",
    // the second finds that taken too and becomes "Bone#2". "Soft" clashes with nothing, as the
    // system one is called "Soft tissue", so only its second use becomes "Soft#1". The last set's
    // own "Soft#1" is by then in use, and the mark is appended to the whole label: "Soft#1#1".
    const std::vector<std::string> labels = {Label("CS-bone"), Label("1.5"), Label("1.6"),
                                             Label("1.7"),     Label("1.8"), Label("1.9")};
    EXPECT_EQ(labels, (std::vector<std::string>{"Bone", "Bone#1", "Bone#2", "Soft", "Soft#1", "Soft#1#1"}))
        << "a label is compared as it stands when its set's turn comes";
    // Only 1.5 had an association in the old catalogue. The other four arrive as colour sets
    // without being given to the scanner.
    EXPECT_EQ(Ties("Acme"), (std::vector<std::string>{"CS-bone default favourite", "1.5 favourite"}));
}

TEST_F(CatalogueMerge, AUserColourSetKeyedWithoutADotArrivesUnderANewUidWithItsAssociations) {
    ASSERT_TRUE(
        Merge(CatalogueText("Palettes/", {"Acme", "Vantel"}, SystemSets,
                            {{"Acme", "CS-bone", "1", "1"}, {"Vantel", "CS-teeth", "1", "1"}}),
              CatalogueText(
                  "Palettes/", {"Acme", "Vantel", "Gone"}, {{"mine", "user_colorset_0.xml", "0", "Mine"}},
                  {{"Acme", "mine", "1", "1"}, {"Gone", "mine", "1", "1"}, {"Vantel", "mine", "0", "1"}})));
    EXPECT_FALSE(m_Catalogue.ColorSetExists("mine"));
    // The new key is generated and cannot be known in advance, so it is found through Acme's
    // default, which the old catalogue had set to this colour set.
    const std::string key = m_Catalogue.GetDefaultColorSetKey("Acme");
    ASSERT_NE(key.find('.'), std::string::npos) << key;
    EXPECT_EQ(Label(key), "Mine");
    // Acme's old tie was a default, so CS-bone loses that flag but stays a favourite. Vantel's old
    // tie was only a favourite, so CS-teeth remains its default and the new set is added beside
    // it.
    EXPECT_EQ(Ties("Acme"), (std::vector<std::string>{"CS-bone favourite", key + " default favourite"}))
        << "the old default wins";
    EXPECT_EQ(Ties("Vantel"), (std::vector<std::string>{"CS-teeth default favourite", key + " favourite"}));
    EXPECT_FALSE(m_Catalogue.HasManufacturerAlias("Gone"))
        << "a scanner only the old catalogue knew stays out";

    // Saved to the catalogue's own path at once.
    RenderingParametersController saved;
    // The test never calls Save, so what is read here was written by MergeOld itself.
    ASSERT_TRUE(saved.Load(Current()));
    EXPECT_EQ(saved.GetColorSets(), m_Catalogue.GetColorSets());
    EXPECT_EQ(saved.GetAssociations(), m_Catalogue.GetAssociations());
}

TEST_F(CatalogueMerge, TheOldChoicesOfSystemColourSetsCarryOverWhereTheCurrentCatalogueHasThem) {
    ASSERT_TRUE(Merge(
        CatalogueText(
            "Palettes/", {"Acme", "Vantel"}, SystemSets,
            {{"Acme", "CS-bone", "1", "1"}, {"Acme", "CS-soft", "0", "1"}, {"Vantel", "CS-bone", "1", "1"}}),
        // The old bone set under another key, found by its file; the teeth set Vantel's default.
        CatalogueText("Palettes/", {"Acme", "Vantel"},
                      {{"OLD-bone", "bone.xml", "1", "Bone"},
                       {"CS-soft", "soft.xml", "1", "Soft"},
                       {"CS-teeth", "teeth.xml", "1", "Teeth"},
                       {"CS-odd", "odd.xml", "yes", "Odd"}},
                      {{"Acme", "OLD-bone", "0", "0"},
                       {"Acme", "CS-soft", "1", "0"},
                       {"Acme", "CS-odd", "1", "1"},
                       {"Vantel", "CS-teeth", "1", "1"}})));
    // OLD-bone is matched to CS-bone by bone.xml, and its two zeros clear both of the current
    // flags. CS-soft takes over the flags 1 and 0 and so becomes the default without being a
    // favourite. The tie to CS-odd is dropped along with its set.
    EXPECT_EQ(Ties("Acme"), (std::vector<std::string>{"CS-bone", "CS-soft default"}));
    // Vantel's old default, CS-teeth, is not associated with Vantel in the current catalogue, and
    // no association is created for it. The current default is cleared all the same, which leaves
    // Vantel without one.
    EXPECT_EQ(Ties("Vantel"), (std::vector<std::string>{"CS-bone favourite"}))
        << "the old default cleared the current one though the current catalogue lacks its set";
    // Its system attribute is "yes", so the entry is taken over neither as a user's set nor as a
    // match for a system one.
    EXPECT_FALSE(m_Catalogue.ColorSetExists("CS-odd")) << "neither user nor system";
    EXPECT_EQ(Label("CS-soft"), "Soft tissue") << "system labels are the current catalogue's";
}

TEST_F(CatalogueMerge, AChangedPalettesFolderMovesTheUsersFilesAndRemovesTheRest) {
    // The delivered catalogue and the leftover one of the test data, in the configuration folder.
    std::filesystem::remove_all(m_Config);
    std::filesystem::create_directories(m_Config);
    // Both folders are copied into the same place, and the copy has no overwrite option: a file
    // present in both would throw. The catalogues inside must carry the names that Current() and
    // Old() return.
    for (const char* folder : {"rendering-catalogue", "rendering-catalogue-old"})
        std::filesystem::copy(OrvaneTest::TestDataDir() + "/" + folder, m_Config,
                              std::filesystem::copy_options::recursive);
    ASSERT_TRUE(m_Catalogue.Load(Current()));
    ASSERT_TRUE(m_Catalogue.MergeOld(Old()));

    EXPECT_FALSE(std::filesystem::exists(In("OldPalettes"))) << "the emptied old folder goes";
    // The complete listing is compared, so it shows both that the user's two files have arrived
    // and that nothing else of the old folder came along.
    EXPECT_EQ(OrvaneTest::FileNames(In("Palettes")),
              (std::vector<std::string>{"ColorSet_default.xml", "constructor_default.xml", "soft.xml",
                                        "teeth.xml", "user_colorset_0.xml", "user_colorset_1.xml"}));
    EXPECT_EQ(OrvaneTest::FileNames(In("Manufacturers")),
              (std::vector<std::string>{"acme.xml", "vantel.xml"}))
        << "the file of the scanner the catalogue no longer knows goes";
    EXPECT_EQ(Label("1.2.840.99.7"), "Bone#1");
    // The key is generated during the merge, so the set is picked as the last of the scanner's
    // list, where merged sets are appended. Its label shows that it is the second user set to
    // clash with the system's "Bone".
    const std::string newKey = m_Catalogue.GetColorSetKeys("Acme - CB500").back();
    EXPECT_EQ(Ties("Acme - CB500"),
              (std::vector<std::string>{"CS-bone", "CS-soft favourite", "1.2.840.99.7 default favourite",
                                        newKey + " favourite"}));
    EXPECT_EQ(Label(newKey), "Bone#2");

    const std::string saved = OrvaneTest::ReadFile(Current());
    if (const auto lint = OrvaneTest::XmlLint(saved)) {
        EXPECT_TRUE(lint->Succeeded()) << saved;
    }
    // Loading the parameters merges a leftover copy if there is one. With it removed, the checks
    // below read only what the merge above saved.
    std::filesystem::remove(Old());
    VeloRenderingParameters parameters;
    parameters.SetConfigurationPath(Current());
    ASSERT_TRUE(parameters.Load());
    parameters.SetModel("CB500");
    parameters.SetManufacturer("Acme");
    ColorSetEntry entry;
    // Needs the palette file and not just the catalogue entry: the hue checked next is stored in
    // the moved file.
    ASSERT_TRUE(parameters.GetColorSetEntry("1.2.840.99.7", entry)) << "its file moved with it";
    EXPECT_EQ(entry.colorSet.Classes[2].H, 20);
}

TEST_F(CatalogueMerge, InTheSameFolderOnlyFilesNoEntryNamesGoAndTheCurrentDefaultFilesStay) {
    // One file for each outcome: bone.xml is still named by the current catalogue,
    // user_colorset_0.xml by a set that arrives with the merge, gone.xml and Old.xml only by the
    // old catalogue. The default files are named by old entries, too, but remain the current
    // defaults.
    for (const char* name : {"Palettes/bone.xml", "Palettes/gone.xml", "Palettes/user_colorset_0.xml",
                             "Palettes/ColorSet_default.xml", "Palettes/constructor_default.xml",
                             "Manufacturers/constructor_default.xml", "Manufacturers/Old.xml"})
        Touch(name);
    // The current catalogue names neither default file in an entry; the old one did.
    ASSERT_TRUE(Merge(CatalogueText("Palettes/", {"Acme"}, SystemSets, {{"Acme", "CS-bone", "1", "1"}}),
                      // An old scanner whose data file was the default one.
                      CatalogueText("Palettes/", {"Acme", "Old", "constructor_default"},
                                    {{"CS-bone", "bone.xml", "1", "Bone"},
                                     {"CS-gone", "gone.xml", "1", "Gone"},
                                     {"CS-def", "ColorSet_default.xml", "1", "Default"},
                                     {"CS-cdef", "constructor_default.xml", "1", "Odd"},
                                     {"1.1", "user_colorset_0.xml", "0", "Mine"}},
                                    {{"Acme", "1.1", "0", "1"}})));
    // Only gone.xml has left the palettes folder. The old entries CS-def and CS-cdef would have
    // made the two default files candidates as well, but the current catalogue's defaults section
    // keeps them.
    EXPECT_EQ(OrvaneTest::FileNames(In("Palettes")),
              (std::vector<std::string>{"ColorSet_default.xml", "bone.xml", "constructor_default.xml",
                                        "user_colorset_0.xml"}));
    // Old.xml goes with the scanner "Old", which the current catalogue lacks. The alias
    // "constructor_default" is just as unknown, but its file is the default one and therefore
    // stays.
    EXPECT_EQ(OrvaneTest::FileNames(In("Manufacturers")),
              std::vector<std::string>{"constructor_default.xml"});
}

TEST_F(CatalogueMerge, ACraftedOldCatalogueTouchesNothingOutsideTheConfigurationFolder) {
    // Sentinels beside and above the configuration folder, named by the old catalogue through ".." and
    // absolute folders and files.
    const std::string outside = m_Dir.File("x");
    const std::string absolute = m_Dir.File("abs");
    std::vector<std::string> sentinels;
    // The names are those the cleaning would look for in an old folder: a user's palette to move,
    // the default files and a system palette to delete. Each holds a fixed text, so moving,
    // deleting or rewriting one shows up in the final comparison.
    for (const std::string& name :
         {outside + "/user_colorset_0.xml", outside + "/ColorSet_default.xml", outside + "/metal.xml",
          absolute + "/constructor_default.xml", absolute + "/gone.xml", absolute + "/abs.xml",
          m_Dir.File("root/up.xml")}) {
        std::filesystem::create_directories(std::filesystem::path(name).parent_path());
        OrvaneTest::WriteFile(name, "sentinel");
        sentinels.push_back(name);
    }
    // An empty folder inside the old palettes folder, to show that removing emptied folders does
    // not reach in there either.
    std::filesystem::create_directories(outside + "/empty");
    // From root/config, "../../x/" is the folder of the first three sentinels, and the
    // manufacturers folder is given as an absolute path. The remaining sets try an absolute file
    // and upward steps with both kinds of slash.
    std::string old = CatalogueText("../../x/", {"Acme", "Gone"},
                                    {{"1.1", "user_colorset_0.xml", "0", "Mine"},
                                     {"CS-metal", "metal.xml", "1", "Metal"},
                                     {"1.2", absolute + "/abs.xml", "0", "Abs"},
                                     {"1.3", "..\\up.xml", "0", "Up"},
                                     {"1.4", "../up.xml", "0", "Up"}},
                                    {{"Acme", "1.1", "1", "1"}}, absolute + "/");
    // Must exist before the merge starts, as it can only record the changes made while it is in
    // place.
    RecordingFileAccess files;
    ASSERT_TRUE(
        Merge(CatalogueText("Palettes/", {"Acme"}, SystemSets, {{"Acme", "CS-bone", "1", "1"}}), old));
    for (const std::string& sentinel : sentinels)
        EXPECT_EQ(OrvaneTest::ReadFile(sentinel), "sentinel") << sentinel;
    EXPECT_TRUE(std::filesystem::exists(outside + "/empty"));
    // A change is recorded as an operation, a space and a path, such as "rmdir /tmp/...". The
    // configuration folder has to begin right after the first space, here at position 6. A path
    // elsewhere gives no match at that position and fails.
    for (const std::string& change : files.changes)
        EXPECT_EQ(change.find(m_Config), change.find(' ') + 1)
            << change << ": outside the configuration folder";
    // The palette could not be fetched from outside, yet the merge succeeds and the entry is
    // carried over with its label.
    EXPECT_EQ(Label("1.1"), "Mine") << "the colour sets still arrive";

    // With the same folder values: the old default files named absolutely or upwards stay too.
    files.changes.clear();
    // This round has identical folder values in both catalogues, so nothing is to be moved and
    // only files the current catalogue no longer names are deleted. From config/Palettes,
    // "../../up.xml" leads to the sentinel root/up.xml, and the other set names its file
    // absolutely.
    OrvaneTest::WriteFile(Current(), CatalogueText("Palettes/", {"Acme"}, SystemSets, {}));
    ASSERT_TRUE(m_Catalogue.Load(Current()));
    OrvaneTest::WriteFile(
        Old(), CatalogueText("Palettes/", {"Acme"},
                             {{"CS-a", absolute + "/abs.xml", "1", "A"}, {"CS-b", "../../up.xml", "1", "B"}},
                             {}, "Manufacturers/"));
    ASSERT_TRUE(m_Catalogue.MergeOld(Old()));
    for (const std::string& change : files.changes)
        EXPECT_EQ(change.find(m_Config), change.find(' ') + 1) << change;
    for (const std::string& sentinel : sentinels)
        EXPECT_EQ(OrvaneTest::ReadFile(sentinel), "sentinel") << sentinel;

    // Old folders outside that are empty are not removed either.
    std::filesystem::create_directories(m_Dir.File("empty"));
    // One folder is reached by upward steps and the other by an absolute path. Both are empty from
    // the start, so only their place, not their content, can keep them from being removed.
    std::filesystem::create_directories(m_Dir.File("absempty"));
    OrvaneTest::WriteFile(Old(),
                          CatalogueText("../../empty/", {"Acme"}, {}, {}, m_Dir.File("absempty") + "/"));
    ASSERT_TRUE(m_Catalogue.MergeOld(Old()));
    EXPECT_TRUE(std::filesystem::exists(m_Dir.File("empty")));
    EXPECT_TRUE(std::filesystem::exists(m_Dir.File("absempty")));
}

TEST_F(CatalogueMerge, EmptiedFoldersGoUpwardsUpToTheConfigurationFolderOnly) {
    // Created before the recorder, so that making the folders and the file is not among the
    // recorded changes.
    Touch("a/b/metal.xml");
    RecordingFileAccess files;
    // The configuration folder is empty but for its catalogue: its removal is never tried.
    ASSERT_TRUE(Merge(CatalogueText("Palettes/", {"Acme"}, SystemSets, {}),
                      CatalogueText("a/b/", {"Acme"}, {{"CS-metal", "metal.xml", "1", "Metal"}}, {}, "")));
    EXPECT_FALSE(std::filesystem::exists(In("a")));
    // Picks out the folder removals and cuts off the operation, which is six characters with its
    // space. Later expectations compare the whole list, so an attempt on the configuration folder
    // would fail the test even if the folder survived it.
    std::vector<std::string> folders;
    for (const std::string& change : files.changes)
        if (change.rfind("rmdir ", 0) == 0)
            folders.push_back(change.substr(6));
    // The deepest folder has to go first, because "a" is only empty once "a/b" is gone.
    EXPECT_EQ(folders, (std::vector<std::string>{In("a/b"), In("a")}));
}

TEST_F(CatalogueMerge, AnOldCatalogueThatCannotBeMergedChangesNothing) {
    // Kept in a variable because it is also the text the file is compared with after each refused
    // merge.
    const std::string current =
        CatalogueText("Palettes/", {"Acme"}, SystemSets, {{"Acme", "CS-bone", "1", "1"}});
    // A good old catalogue from which the broken ones are derived, each by a single change. It is
    // used unchanged at the end to show that the same content does merge.
    const std::string user =
        CatalogueText("Palettes/", {"Acme"}, {{"1.1", "u.xml", "0", "Mine"}}, {{"Acme", "1.1", "1", "1"}});
    std::string noAssociations = user;
    // Cuts from the start of the associations up to the defaults, which leaves well-formed XML
    // with the one section absent.
    noAssociations.replace(noAssociations.find(" <Associations>"),
                           noAssociations.find(" <Defaults>") - noAssociations.find(" <Associations>"), "");
    // The replaced lengths are exact: "3.0" with its quotes has 5 characters, and the attribute
    // with its leading space has 14. The XML declaration's own version is 1.0, so the searches
    // find only the root element's.
    const struct Case {
        const char* what;
        std::string old;
    } cases[] = {
        {"another version", std::string(user).replace(user.find("\"3.0\""), 5, "\"2.0\"")},
        {"no version", std::string(user).replace(user.find(" version=\"3.0\""), 14, "")},
        {"no associations", noAssociations},
        {"no XML", "RenderingParameters"},
    };
    // Merge reloads the current catalogue and rewrites both files each time, so no case builds on
    // the one before it.
    for (const Case& c : cases) {
        ASSERT_FALSE(Merge(current, c.old)) << c.what;
        // The set 1.1 is present in three of the four old texts. Its absence shows that a refused
        // merge stops before anything is taken over, not halfway through.
        EXPECT_FALSE(m_Catalogue.ColorSetExists("1.1")) << c.what;
        EXPECT_EQ(OrvaneTest::ReadFile(Current()), current) << c.what << ": not saved";
    }
    EXPECT_FALSE(m_Catalogue.MergeOld(In("missing.xml")));

    // The rendering parameters delete such a copy all the same, and merge a good one once.
    VeloRenderingParameters parameters;
    // The old path was last written with the text that is no XML. Loading still succeeds and
    // removes it, so a copy that cannot be merged is not tried again at each start.
    parameters.SetConfigurationPath(Current());
    ASSERT_TRUE(parameters.Load());
    EXPECT_FALSE(OrvaneTest::FileExists(Old()));
    // The same object loads again, this time with a good copy in place, so the merge belongs to
    // every Load and not just to the first.
    OrvaneTest::WriteFile(Old(), user);
    ASSERT_TRUE(parameters.Load());
    EXPECT_FALSE(OrvaneTest::FileExists(Old()));
    EXPECT_TRUE(parameters.GetCatalogue().ColorSetExists("1.1"));
    // The text after the merge is kept for comparison with the file after one more load, when no
    // old copy is left.
    const std::string merged = OrvaneTest::ReadFile(Current());
    ASSERT_TRUE(parameters.Load());
    EXPECT_EQ(OrvaneTest::ReadFile(Current()), merged) << "nothing left to merge: not written again";

    // A catalogue that does not read leaves the copy where it is.
    OrvaneTest::WriteFile(Old(), user);
    // Here the current catalogue is the unreadable one. Load fails before it gets to the old copy,
    // and neither file is changed, so the user's colour sets in the copy are still there for a
    // later merge.
    OrvaneTest::WriteFile(Current(), "<RenderingParameters version=\"2.0\"/>");
    EXPECT_FALSE(parameters.Load());
    EXPECT_EQ(OrvaneTest::ReadFile(Old()), user);
    EXPECT_EQ(OrvaneTest::ReadFile(Current()), "<RenderingParameters version=\"2.0\"/>");
}
