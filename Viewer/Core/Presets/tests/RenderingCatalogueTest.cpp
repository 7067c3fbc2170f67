// The rendering catalogue as the viewer reads it: the scanner's colour sets, their flags and documents,
// the fall-backs when a palette is missing, and what the rendering manager keeps of the loaded volume.
#include "Core/Application/AppManager.h"
#include "Core/Parameters/VeloParam3DClasses.h"
#include "Core/Presets/RenderingParametersController.h"
#include "Core/Presets/VeloRenderingManager.h"
#include "Core/Presets/VeloRenderingParameters.h"
#include "NotificationTestSupport.h"
#include "ScopedTempDir.h"
#include "Visualization/Realist/R3DContainersXml.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using NotificationTest::Events;
using R3D::Container::AnatomicClass;
using R3D::Container::ColorSet;

namespace {

// Changes the first occurrence only. A text that is not found is reported as a test failure and
// returned unchanged, so a case cannot silently run on the unmodified catalogue.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::string::size_type at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// Three scanners with different situations. M1 has a default that reads, next to a broken palette
// and one whose favourite flag is "yes". M2 has only a default whose file is missing. M3 has a
// favourite but no default. M1's associations come in another order than the colour sets
// themselves, so a result shows which of the two orders was used.
const std::string Catalogue =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<RenderingParameters version=\"3.0\">\n"
    " <Directories>\n"
    "  <Directory name=\"Manufacturers\" value=\"Manufacturers/\"/>\n"
    "  <Directory name=\"Palettes\" value=\"Palettes/\"/>\n"
    " </Directories>\n"
    " <ManufacturerAkas>\n"
    "  <ManufacturerAka key=\"Acme - CB500\" idManufacturer=\"M1\"/>\n"
    "  <ManufacturerAka key=\"Other\" idManufacturer=\"M2\"/>\n"
    "  <ManufacturerAka key=\"Plain\" idManufacturer=\"M3\"/>\n"
    " </ManufacturerAkas>\n"
    " <Manufacturers>\n"
    "  <Manufacturer key=\"M1\" filename=\"m1.xml\"/>\n"
    "  <Manufacturer key=\"M2\" filename=\"m2.xml\"/>\n"
    "  <Manufacturer key=\"M3\" filename=\"m3.xml\"/>\n"
    " </Manufacturers>\n"
    " <ColorSets>\n"
    "  <ColorSet key=\"CS-default\" filename=\"ColorSet_default.xml\" issystem=\"1\" label=\"Default\"/>\n"
    "  <ColorSet key=\"CS-bone\" filename=\"bone.xml\" issystem=\"1\" label=\"Bone\"/>\n"
    "  <ColorSet key=\"CS-soft\" filename=\"soft.xml\" issystem=\"0\" label=\"Soft\"/>\n"
    "  <ColorSet key=\"CS-broken\" filename=\"broken.xml\" issystem=\"0\" label=\"Broken\"/>\n"
    "  <ColorSet key=\"CS-missing\" filename=\"missing.xml\" issystem=\"0\" label=\"Missing\"/>\n"
    " </ColorSets>\n"
    " <Associations>\n"
    "  <Association keyManufacturer=\"M1\" keyColorSet=\"CS-soft\" default=\"0\" favorite=\"1\"/>\n"
    "  <Association keyManufacturer=\"M1\" keyColorSet=\"CS-broken\" default=\"0\" favorite=\"1\"/>\n"
    "  <Association keyManufacturer=\"M1\" keyColorSet=\"CS-bone\" default=\"1\" favorite=\"1\"/>\n"
    "  <Association keyManufacturer=\"M1\" keyColorSet=\"CS-default\" default=\"0\" favorite=\"yes\"/>\n"
    "  <Association keyManufacturer=\"M2\" keyColorSet=\"CS-missing\" default=\"1\" favorite=\"1\"/>\n"
    "  <Association keyManufacturer=\"M3\" keyColorSet=\"CS-soft\" default=\"0\" favorite=\"1\"/>\n"
    " </Associations>\n"
    " <Defaults>\n"
    "  <Default name=\"Manufacturers\" value=\"constructor_default.xml\"/>\n"
    "  <Default name=\"Palettes\" value=\"ColorSet_default.xml\"/>\n"
    " </Defaults>\n"
    "</RenderingParameters>\n";

// The hue is the fingerprint by which tests recognise a palette: 10 for the default file, 40 for
// bone, 0 for soft. The second class has the hue plus 10, so the bone palette holds 40 and 50.
ColorSet MakeSet(double hue) {
    ColorSet set;
    set.Opacity = 100;
    set.Gradient = 1;
    set.Light = R3D::Container::LightParameters(0.1, 0.4, 0.6, 10);
    set.Classes = {AnatomicClass(R3D::Container::Skin, hue, 30, 90, 20),
                   AnatomicClass(R3D::Container::Bone, hue + 10, 10, 95, 100)};
    return set;
}

// Uses EXPECT and not ASSERT, since ASSERT needs a function that returns void.
std::string Document(const ColorSet& set) {
    std::string text;
    EXPECT_TRUE(R3D::Container::ColorSetToXml(text, set));
    return text;
}

// Builds a catalogue with its palettes in a temporary folder and loads it, while log messages are
// collected in events. The palette of CS-missing is deliberately not written.
class RenderingCatalogue : public testing::Test {
protected:
    void SetUp() override {
        VeloCore::AppManager::GetInstance().SetAppManager(&manager);
        std::filesystem::create_directories(dir.File("Palettes"));
        OrvaneTest::WriteFile(Palette("ColorSet_default.xml"), Document(MakeSet(10)));
        OrvaneTest::WriteFile(Palette("bone.xml"), Document(MakeSet(40)));
        OrvaneTest::WriteFile(Palette("soft.xml"), Document(MakeSet(0)));
        // Well-formed XML that still does not read as a colour set, which is a different case from
        // a missing file.
        OrvaneTest::WriteFile(Palette("broken.xml"), "<ColorSet><Opacity Value=\"1\"/></ColorSet>");
        OrvaneTest::WriteFile(Config(), Catalogue);
        parameters.SetConfigurationPath(Config());
        ASSERT_TRUE(parameters.Load());
        // Drops whatever loading logged, so a test sees only what it causes itself.
        events.clear();
    }
    // The AppManager was given a pointer to a member of this fixture, so it has to be deleted
    // before the members are destroyed.
    void TearDown() override { VeloCore::AppManager::DeleteInstance(); }

    std::string Config() const { return dir.File("RenderingConfigParameters.xml"); }
    std::string Palette(const std::string& name) const { return dir.File("Palettes/" + name); }
    // Sets model and manufacturer together, because the alias is made from both: "Acme" and
    // "CB500" give "Acme - CB500". A model left from an earlier call would change the alias.
    void Scanner(const std::string& manufacturer, const std::string& model) {
        parameters.SetModel(model);
        parameters.SetManufacturer(manufacturer);
    }

    OrvaneTest::ScopedTempDir dir;
    // Declared before manager, which is constructed with it and records into it.
    Events events;
    NotificationTest::RecordingManager manager{events};
    VeloRenderingParameters parameters;
};

// Flattens each entry to one line, such as "CS-bone Bone default favourite system", so that order,
// labels and flags are compared in a single expectation.
std::vector<std::string> Keys(const std::vector<ColorSetEntry>& entries) {
    std::vector<std::string> keys;
    for (const ColorSetEntry& entry : entries) {
        keys.push_back(entry.GetKey() + " " + entry.GetLabel() + (entry.isDefault ? " default" : "") +
                       (entry.favorite ? " favourite" : "") + (entry.system ? " system" : ""));
    }
    return keys;
}

} // namespace

TEST_F(RenderingCatalogue, TheScannersFavouritesAreTheColourSetsThatReadInTheCataloguesOrder) {
    Scanner("Acme", "CB500");
    EXPECT_EQ(parameters.GetManufacturerAlias(), "Acme - CB500");
    // Four associations belong to M1. CS-broken is a favourite but does not read, and CS-default
    // reads but is no favourite, which leaves CS-soft and CS-bone in the order of the
    // associations.
    const std::vector<ColorSetEntry> favourites = parameters.GetColorSets(true);
    EXPECT_EQ(Keys(favourites),
              (std::vector<std::string>{"CS-soft Soft favourite", "CS-bone Bone default favourite system"}))
        << "a palette that holds no colour set is left out; only \"1\" is a favourite";
    ASSERT_EQ(favourites.size(), 2u);
    EXPECT_EQ(favourites[1].colorSet, MakeSet(40));
    // Makes sure that the comparison can fail: an operator== that accepted anything would pass the
    // line above.
    EXPECT_NE(favourites[1].colorSet, MakeSet(0));
    // Without the favourites filter CS-default appears as well, last, as in the associations.
    EXPECT_EQ(Keys(parameters.GetColorSets(false)).back(), "CS-default Default system");

    // Without a model the alias is the bare manufacturer, with no " - " left at its end.
    Scanner("Acme", "");
    EXPECT_EQ(parameters.GetManufacturerAlias(), "Acme");
}

TEST_F(RenderingCatalogue, EveryColourSetOfTheCatalogueEqualsItselfAndItsWrittenAndReadCopy) {
    Scanner("Acme", "CB500");
    const std::vector<ColorSetEntry> entries = parameters.GetColorSets(false);
    // Three of M1's four associations, since CS-broken does not read.
    ASSERT_EQ(entries.size(), 3u);
    for (const ColorSetEntry& entry : entries) {
        // Not as trivial as it looks: a set that held a NaN would differ from itself, and the
        // viewer could then not match it against the catalogue.
        EXPECT_EQ(entry.colorSet, entry.colorSet) << entry.GetKey();
        ColorSet read;
        ASSERT_TRUE(R3D::Container::ColorSetFromXml(Document(entry.colorSet), read)) << entry.GetKey();
        EXPECT_EQ(read, entry.colorSet) << entry.GetKey();
        // Compared in both directions, so that operator== has to be symmetric.
        EXPECT_EQ(entry.colorSet, read) << entry.GetKey();
    }
}

TEST_F(RenderingCatalogue, AnUnknownScannerIsAddedInMemoryWithTheDefaultColourSet) {
    // The bytes are kept to show at the end that adding a scanner does not touch the file.
    const std::string before = OrvaneTest::ReadFile(Config());
    Scanner("Newco", "X1");
    EXPECT_TRUE(parameters.IsManufacturerKnown());
    // The new scanner gets the colour set that uses the default file, marked as default and
    // favourite. The system flag comes from the colour set's own issystem of "1".
    EXPECT_EQ(Keys(parameters.GetColorSets(true)),
              (std::vector<std::string>{"CS-default Default default favourite system"}));
    EXPECT_EQ(OrvaneTest::ReadFile(Config()), before) << "nothing is written before a save";
}

// The three scanners take three ways. Acme's default association leads to the bone palette. Other
// has a default whose file is missing, which gives an empty text and a log entry. Plain has no
// default association, so the file named in the Defaults section is used.
TEST_F(RenderingCatalogue, ThePaletteFallsBackToTheDefaultFileOnlyWithoutAManufacturersDefault) {
    struct Case {
        const char* alias;
        std::string palette;
        Events log;
    };
    const std::string missing =
        "log2:VeloRenderingParameters::GetDefaultPalette unable to find manufacturer default palette";
    const Case cases[] = {
        {"Acme", Document(MakeSet(40)), {}},
        {"Other", "", {missing}}, // its default's file is missing: no fall-back
        {"Plain", Document(MakeSet(10)), {}},
    };
    for (const Case& c : cases) {
        events.clear();
        // Only Acme needs a model, because its alias in the catalogue contains one; the other two
        // aliases are bare names.
        Scanner(c.alias, c.alias == std::string("Acme") ? "CB500" : "");
        ColorSet read;
        const std::string text = parameters.GetDefaultPalette();
        // The palette of a case serves only to tell whether one is expected. The content is
        // compared after parsing, by hue, so differences in the written text do not matter.
        if (c.palette.empty()) {
            EXPECT_EQ(text, "") << c.alias;
        } else {
            ASSERT_TRUE(R3D::Container::ColorSetFromXml(text, read)) << c.alias;
            EXPECT_EQ(read, MakeSet(c.alias == std::string("Acme") ? 40 : 10)) << c.alias;
        }
        EXPECT_EQ(events, c.log) << c.alias;
    }

    Scanner("Acme", "CB500");
    std::string text, label;
    // All three start as true, so the false values checked below have to come from the call.
    bool isDefault = true, isFavorite = true, isSystem = true;
    // The result is false because no colour set has an empty key, yet the text is filled. Callers
    // cannot take false to mean that there is no palette.
    EXPECT_FALSE(parameters.GetColorSetData("", text, label, isDefault, isFavorite, isSystem));
    ColorSet read;
    ASSERT_TRUE(R3D::Container::ColorSetFromXml(text, read))
        << "an empty key still gives the default palette";
    EXPECT_EQ(read, MakeSet(40));
    EXPECT_EQ((std::vector<bool>{isDefault, isFavorite, isSystem}), (std::vector<bool>{false, false, false}));

    // With the last fall-back gone, Plain gets an empty text and two log entries: first from the
    // search for the default file, then from the search for the manufacturer's palette.
    std::filesystem::remove(Palette("ColorSet_default.xml"));
    events.clear();
    Scanner("Plain", "");
    EXPECT_EQ(parameters.GetDefaultPalette(), "");
    EXPECT_EQ(events,
              (Events{"log2:VeloRenderingParameters::GetDefaultColorSetData unable to find default palette",
                      missing}));
}

TEST_F(RenderingCatalogue, ReadsTheSectionsByTheirRules) {
    struct Case {
        const char* what;
        std::string text;
        bool loads;
        std::string palettesFolder;
        std::string softLabel;
    };
    const std::string dirPath = dir.Path();
    // A refused catalogue still answers with the Palettes folder, whereas an accepted one without
    // a Directories section gives the catalogue's own folder. In the last case the later element
    // is named Other and has no label: it is read all the same, and its empty label replaces
    // "Soft".
    const Case cases[] = {
        {"the catalogue", Catalogue, true, dirPath + "/Palettes", "Soft"},
        {"no version", Replaced(Catalogue, " version=\"3.0\"", ""), false, dirPath + "/Palettes", ""},
        {"another version", Replaced(Catalogue, "\"3.0\"", "\"3.1\""), false, dirPath + "/Palettes", ""},
        {"no aliases",
         Replaced(Replaced(Catalogue, "<ManufacturerAkas>", "<Akas>"), "</ManufacturerAkas>", "</Akas>"),
         false, dirPath + "/Palettes", ""},
        {"no directories: no folder, not the default",
         Replaced(Replaced(Catalogue, "<Directories>", "<Folders>"), "</Directories>", "</Folders>"), true,
         dirPath, "Soft"},
        {"a folder without its trailing slash", Replaced(Catalogue, "\"Palettes/\"", "\"Palettes\""), true,
         dirPath, "Soft"},
        {"a later colour set of the same key wins",
         Replaced(Catalogue, " </ColorSets>",
                  "  <Other key=\"CS-soft\" filename=\"soft.xml\" issystem=\"0\"/>\n </ColorSets>"),
         true, dirPath + "/Palettes", ""},
    };
    for (const Case& c : cases) {
        OrvaneTest::WriteFile(Config(), c.text);
        // A new controller and a new reader for each case, so nothing from a catalogue that loaded
        // earlier can hide a refusal.
        RenderingParametersController controller;
        EXPECT_EQ(controller.Load(Config()), c.loads) << c.what;
        VeloRenderingParameters reader;
        reader.SetConfigurationPath(Config());
        // The result is not checked because some cases are refused on purpose; the folder is asked
        // for in either case.
        reader.Load();
        EXPECT_EQ(reader.GetPalettesFolder(), c.palettesFolder) << c.what;
        std::string file, label;
        bool isSystem = true;
        controller.GetColorSetInfo("CS-soft", file, label, isSystem);
        EXPECT_EQ(label, c.softLabel) << c.what;
        // The alias "Other" is in each of the catalogues, so finding it tells whether the tables
        // were filled.
        EXPECT_EQ(controller.HasManufacturerAlias("Other"), c.loads)
            << c.what << ": a refused file leaves no table";
    }

    // M3 now has two associations with the same colour set: the first a favourite and no default,
    // the added one a default and no favourite.
    OrvaneTest::WriteFile(Config(), Replaced(Catalogue, "</Associations>",
                                             "  <Association keyManufacturer=\"M3\" keyColorSet=\"CS-soft\" "
                                             "default=\"1\" favorite=\"0\"/>\n </Associations>"));
    RenderingParametersController controller;
    ASSERT_TRUE(controller.Load(Config()));
    EXPECT_EQ(controller.GetColorSetKeys("Plain"), (std::vector<std::string>{"CS-soft", "CS-soft"}))
        << "every association counts";
    bool isDefault = true, isFavorite = false;
    EXPECT_TRUE(controller.GetAssociationFlags("Plain", "CS-soft", isDefault, isFavorite));
    // Both start with the opposite value, so the call has to set both.
    EXPECT_EQ((std::vector<bool>{isDefault, isFavorite}), (std::vector<bool>{false, true}))
        << "the first one's flags";
    // The flags above come from the first association and say "not default", while the default key
    // is found through the second. The two lookups may therefore disagree when a pair occurs
    // twice.
    EXPECT_EQ(controller.GetDefaultColorSetKey("Plain"), "CS-soft");
    EXPECT_EQ(controller.GetDefaultColorSetKey("Unknown"), "");
}

TEST_F(RenderingCatalogue, ANewManufacturerHasNoColourSetWhenNoneUsesTheDefaultFile) {
    // The default colour set is found by comparing file names with the Palettes value in Defaults.
    // That value still says ColorSet_default.xml, but no colour set uses the file any more.
    OrvaneTest::WriteFile(Config(),
                          Replaced(Catalogue, "filename=\"ColorSet_default.xml\"", "filename=\"other.xml\""));
    RenderingParametersController controller;
    ASSERT_TRUE(controller.Load(Config()));
    const std::string id = controller.GetOrCreateManufacturerId("Newco");
    EXPECT_FALSE(id.empty());
    // The second call finds the manufacturer created by the first, so an unknown name is added
    // once and keeps its id.
    EXPECT_EQ(controller.GetOrCreateManufacturerId("Newco"), id);
    EXPECT_TRUE(controller.GetColorSetKeys("Newco").empty());
}

TEST(ResolveFolder, KeepsOnlyTheFoldersBeforeTheValuesLastSlash) {
    // What follows the last slash counts as a file name and is dropped, so "Palettes" alone leaves
    // just the catalogue's folder. In "a//b/c" the "c" goes and the empty part between the slashes
    // disappears. An empty value gives the catalogue's folder as well.
    const struct Case {
        const char* value;
        const char* folder;
    } cases[] = {
        {"Palettes/", "/etc/app/Palettes"}, {"Palettes", "/etc/app"}, {"a/b/", "/etc/app/a/b"},
        {"a//b/c", "/etc/app/a/b"},         {"", "/etc/app"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResolveFolder("/etc/app/RenderingConfigParameters.xml", c.value), c.folder) << c.value;
    }
}

TEST(RenderingManager, KeepsTheContextColourSetUnderItsOwnKeyAndTheClassesOnceStored) {
    // The manager is shared by the whole process. The first expectations need one without a
    // context colour set, and the test destroys it at the end so that its values do not reach
    // other tests.
    VeloRenderingManager& manager = VeloRenderingManager::GetInstance();
    EXPECT_FALSE(manager.HasContextColorSet());
    ColorSetEntry current;
    // Without a context colour set the entry is emptied, not left alone, so the stale key has to
    // be gone.
    current.key = "stale";
    manager.GetCurrentColorSet(current);
    EXPECT_EQ(current.GetKey() + current.GetLabel(), "");

    ColorSetEntry reported;
    reported.key = "1.2.3";
    reported.label = "Reported";
    reported.favorite = true;
    reported.colorSet = MakeSet(70);
    // The manager puts its own key and label in place of "1.2.3" and "Reported", but keeps the
    // favourite flag and the colour set.
    manager.SetContextColorSet(reported);
    manager.GetCurrentColorSet(current);
    EXPECT_TRUE(manager.HasContextColorSet());
    EXPECT_EQ(current.GetKey(), "00CTX00");
    EXPECT_EQ(current.GetLabel(), "visu color set");
    EXPECT_TRUE(current.favorite);
    EXPECT_EQ(current.colorSet, MakeSet(70));

    VeloParam3DClasses classes;
    classes.m_Classes.resize(2);
    VeloParam3DClasses out;
    // Sizes 5 and 2 tell an untouched output from a filled one. Before any classes are stored the
    // call returns false and leaves the five in place, unlike GetCurrentColorSet, which empties
    // its argument.
    out.m_Classes.resize(5);
    EXPECT_FALSE(manager.GetAnatomicClasses(out));
    EXPECT_EQ(out.m_Classes.size(), 5u);
    manager.SetAnatomicClasses(classes);
    EXPECT_TRUE(manager.GetAnatomicClasses(out));
    EXPECT_EQ(out, classes);
    VeloRenderingManager::DestroyInstance();
}
