// The rendering catalogue's writing side: the file written back, the catalogue operations of the colour
// sets and their associations, and the user's colour sets added, changed and removed with their files.
#include "Core/Application/AppManager.h"
#include "Core/Presets/RenderingParametersController.h"
#include "Core/Presets/VeloRenderingParameters.h"
#include "ExternalTool.h"
#include "NotificationTestSupport.h"
#include "RecordingFileAccess.h"
#include "ScopedTempDir.h"
#include "Visualization/Realist/R3DContainersXml.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <wx/log.h>

using R3D::Container::ColorSet;

namespace {

// The toolkit's log records, kept.
class LoggedTexts : public wxLog {
public:
    // SetActiveTarget hands back the target it replaces, and the destructor puts that one back. So
    // the object must go out of scope in the test that made it, and two nested ones must end in
    // reverse order.
    LoggedTexts() : m_Previous(wxLog::SetActiveTarget(this)) {}
    ~LoggedTexts() override { wxLog::SetActiveTarget(m_Previous); }
    std::string texts;

protected:
    // Nothing is filtered by level, so a test can look for a text however it was logged. The "|"
    // after each record keeps two neighbouring records from reading as one sentence.
    void DoLogTextAtLevel(wxLogLevel, const wxString& text) override { texts += text.utf8_string() + "|"; }

private:
    wxLog* m_Previous;
};

// Passes with a printed note where xmllint is not installed, so on such a machine only the
// comparisons with expected text or reloaded data check the file.
void ExpectWellFormed(const std::string& path) {
    const std::string text = OrvaneTest::ReadFile(path);
    if (const auto lint = OrvaneTest::XmlLint(text)) {
        EXPECT_TRUE(lint->Succeeded()) << path << "\n" << text;
    } else {
        std::cout << "xmllint is not installed: " << path << " is not checked\n";
    }
}

// The delivered catalogue of the test data, copied into a folder of the test's own.
class CatalogueFiles : public testing::Test {
protected:
    // The copy comes before the load because the parameters read from the copied folder. Tests may
    // therefore change or delete files without touching the shared test data. Model "CB500" and
    // manufacturer "Acme" together select the scanner the catalogue lists as "Acme - CB500".
    void SetUp() override {
        // The application manager is given the address of a member. TearDown runs before the
        // fixture's members are destroyed, so the instance is dropped while m_Manager still
        // exists.
        VeloCore::AppManager::GetInstance().SetAppManager(&m_Manager);
        std::filesystem::copy(OrvaneTest::TestDataDir() + "/rendering-catalogue", m_Dir.Path(),
                              std::filesystem::copy_options::recursive);
        m_Parameters.SetConfigurationPath(Config());
        ASSERT_TRUE(m_Parameters.Load());
        m_Parameters.SetModel("CB500");
        m_Parameters.SetManufacturer("Acme");
    }
    void TearDown() override { VeloCore::AppManager::DeleteInstance(); }

    std::string Config() const { return m_Dir.File("RenderingConfigParameters.xml"); }
    std::string Palette(const std::string& name) const { return m_Dir.File("Palettes/" + name); }
    // The colour set a palette file holds.
    static ColorSet Read(const std::string& path) {
        // A file that does not parse is reported but does not stop the test; the set is then
        // returned as the parser left it, and the caller's comparison goes on with it.
        ColorSet set;
        EXPECT_TRUE(R3D::Container::ColorSetFromXml(OrvaneTest::ReadFile(path), set)) << path;
        return set;
    }
    // An entry ready to be added, without a key: AddColorSetEntry fills that in. The hue of the
    // third class is the mark by which tests tell one palette from another or from an earlier
    // state of the same one.
    ColorSetEntry Entry(double hue, const std::string& label) const {
        ColorSetEntry entry;
        entry.label = label;
        entry.colorSet = R3D::Container::DefaultColorSet();
        entry.colorSet.Classes[2].H = hue;
        return entry;
    }

    // The declaration order counts. The folder is built first and destroyed last, so it outlasts
    // the parameters that read from it, and m_Events must exist before m_Manager takes a reference
    // to it.
    OrvaneTest::ScopedTempDir m_Dir;
    NotificationTest::Events m_Events;
    NotificationTest::RecordingManager m_Manager{m_Events};
    VeloRenderingParameters m_Parameters;
};

} // namespace

TEST_F(CatalogueFiles, ASaveWritesTheEntriesInKeyOrderAndTheAttributesInTheirOrder) {
    RenderingParametersController catalogue;
    ASSERT_TRUE(catalogue.Load(Config()));
    const std::string saved = m_Dir.File("saved.xml");
    ASSERT_TRUE(catalogue.Save(saved));
    // Compared as whole text with a stored file, so a change in order, spacing or quoting fails
    // here even when the data would read back the same.
    EXPECT_EQ(OrvaneTest::ReadFile(saved),
              OrvaneTest::ReadFile(OrvaneTest::TestDataDir() + "/rendering-catalogue-saved.xml"))
        << "the attribute no section lists is gone, the filters kept";
    ExpectWellFormed(saved);

    // Reading the saved file into a second catalogue shows that nothing the controller keeps about
    // colour sets and associations is lost on the way through the file.
    RenderingParametersController again;
    ASSERT_TRUE(again.Load(saved));
    EXPECT_EQ(again.GetColorSets(), catalogue.GetColorSets());
    EXPECT_EQ(again.GetAssociations(), catalogue.GetAssociations());

    // A file that refuses writes is left as it was.
    RecordingFileAccess files;
    files.unwritable.insert(saved);
    // The extra colour set makes the catalogue in memory differ from the file. Without it, a save
    // that went through despite the refusal would write the same text and go unnoticed.
    catalogue.AddColorSet("Acme - CB500", "new.xml", "New", false, true, false);
    EXPECT_FALSE(catalogue.Save(saved));
    EXPECT_EQ(OrvaneTest::ReadFile(saved),
              OrvaneTest::ReadFile(OrvaneTest::TestDataDir() + "/rendering-catalogue-saved.xml"));
    // CanSave is false for a configuration that does not exist as well as for one that refuses
    // writes. It turns true again once the refusal is lifted, so the answer comes from the file's
    // state at the call and not from the last load.
    VeloRenderingParameters missing;
    missing.SetConfigurationPath(m_Dir.File("missing.xml"));
    EXPECT_FALSE(missing.CanSave());
    files.unwritable.insert(Config());
    EXPECT_FALSE(m_Parameters.CanSave());
    files.unwritable.clear();
    EXPECT_TRUE(m_Parameters.CanSave());
}

TEST_F(CatalogueFiles, RemovingAColourSetKeepsASystemOneAndOneAnotherScannerStillUses) {
    RenderingParametersController catalogue;
    ASSERT_TRUE(catalogue.Load(Config()));
    const std::string shared = catalogue.AddColorSet("Acme - CB500", "user.xml", "Mine", false, true, false);
    // The second association is what keeps the set alive when Acme gives it up in the table below.
    catalogue.AddAssociation("Vantel - X", shared, false, false);
    // The steps share one catalogue, so their order matters. Removing the shared set for Acme
    // drops only Acme's association, since Vantel still has one. The fourth step drops that last
    // one, and then the set itself goes. A system set loses its association but stays in the
    // catalogue. The call is false only for the unknown scanner; a known scanner without the
    // association still gets true.
    const struct Step {
        const char* alias;
        std::string key;
        bool result;
        bool kept;
    } steps[] = {
        {"Acme - CB500", "CS-bone", true, true}, // a system colour set
        {"Acme - CB500", shared, true, true},    // still Vantel's
        {"Unknown", shared, false, true},        // no such scanner
        {"Vantel - X", shared, true, false},     // its last use
        {"Vantel - X", "CS-soft", true, true},   // no association: nothing to remove
    };
    for (const Step& step : steps) {
        EXPECT_EQ(catalogue.RemoveColorSet(step.alias, step.key), step.result)
            << step.alias << " " << step.key;
        EXPECT_EQ(catalogue.ColorSetExists(step.key), step.kept) << step.alias << " " << step.key;
        // Holds after every step, also for the scanner that does not exist and for the pair that
        // was never associated.
        EXPECT_FALSE(catalogue.IsAssociated(step.alias, step.key));
    }
    // Acme began with CS-bone, its default, and CS-soft. The first step took CS-bone away, and no
    // other set is made the default in its place.
    EXPECT_EQ(catalogue.GetColorSetKeys("Acme - CB500"), std::vector<std::string>{"CS-soft"});
    EXPECT_EQ(catalogue.GetDefaultColorSetKey("Acme - CB500"), "") << "the default went with its association";
}

TEST_F(CatalogueFiles, AssociationsAreAddedOnceAndRemovedFromTheLast) {
    RenderingParametersController catalogue;
    ASSERT_TRUE(catalogue.Load(Config()));
    // The second call names the same pair with the opposite flags, so a call that overwrote the
    // first would show up as not default but favourite.
    catalogue.AddAssociation("Acme - CB500", "CS-teeth", true, false);
    catalogue.AddAssociation("Acme - CB500", "CS-teeth", false, true);
    // Both variables start as the opposite of what is expected, so the check passes only if the
    // call really writes the two of them.
    bool isDefault = false, isFavorite = true;
    ASSERT_TRUE(catalogue.GetAssociationFlags("Acme - CB500", "CS-teeth", isDefault, isFavorite));
    EXPECT_TRUE(isDefault && !isFavorite) << "a pair already associated keeps its flags";
    EXPECT_EQ(catalogue.GetDefaultColorSetKey("Acme - CB500"), "CS-bone") << "adding a default clears none";
    // At this point CS-bone and CS-teeth both carry the default flag, and the getter named
    // CS-bone. An empty answer afterwards means both flags were cleared, not just the first one
    // found.
    ASSERT_TRUE(catalogue.ClearDefaultFlags("Acme - CB500"));
    EXPECT_EQ(catalogue.GetDefaultColorSetKey("Acme - CB500"), "");
    EXPECT_FALSE(catalogue.ClearDefaultFlags("Unknown"));
    EXPECT_FALSE(catalogue.SetAssociationFlags("Vantel - X", "CS-soft", true, true)) << "not associated";

    std::string alias;
    EXPECT_TRUE(catalogue.FindAliasOfManufacturer("M-acme", alias));
    EXPECT_EQ(alias, "Acme - CB500");
    // The text "kept" shows that a failed lookup leaves the caller's variable alone, while a
    // successful one replaces it.
    std::string file = "kept";
    EXPECT_FALSE(catalogue.GetManufacturerFile("", file));
    EXPECT_EQ(file, "kept");
    EXPECT_TRUE(catalogue.GetManufacturerFile("Vantel - X", file));
    EXPECT_EQ(file, "vantel.xml");
    EXPECT_EQ(catalogue.AddColorSet("", "x.xml", "X", false, false, false), "")
        << "no scanner, no colour set";
    // A non-empty but unknown scanner differs from an empty one: the set is created and its key
    // returned, but nothing uses it. A caller who needs the association has to check for it
    // separately.
    const std::string orphan = catalogue.AddColorSet("Unknown", "x.xml", "X", true, true, false);
    EXPECT_TRUE(catalogue.ColorSetExists(orphan)) << "an unknown scanner still gets the colour set...";
    EXPECT_FALSE(catalogue.IsColorSetUsed(orphan)) << "...without an association";
}

TEST_F(CatalogueFiles, AUserColourSetGoesToTheSmallestFreeFileNumber) {
    // Numbers 0 and 2 are taken by files written straight to the folder, without telling the
    // catalogue. The new set must go to the gap at 1, so the number is found from the files
    // present. With 0, 1 and 2 in use the next name is number 3.
    OrvaneTest::WriteFile(Palette("user_colorset_0.xml"), R3D::Container::DefaultColorSetText());
    OrvaneTest::WriteFile(Palette("user_colorset_2.xml"), R3D::Container::DefaultColorSetText());
    ColorSetEntry entry = Entry(123, "Mine \"wide\" & <soft>");
    // Only the default flag is set here; the favourite flag read back further down is added by the
    // call itself.
    entry.isDefault = true;
    // The entry is changed by the call: its new key is written into it, and the later checks
    // depend on that key.
    ASSERT_TRUE(m_Parameters.AddColorSetEntry(entry));
    ASSERT_TRUE(m_Parameters.Save());
    ExpectWellFormed(Config());
    EXPECT_NE(entry.key.find('.'), std::string::npos) << "a UID key: " << entry.key;
    ExpectWellFormed(Palette("user_colorset_1.xml"));
    EXPECT_EQ(Read(Palette("user_colorset_1.xml")), entry.colorSet);
    ColorSetEntry read;
    ASSERT_TRUE(m_Parameters.GetColorSetEntry(entry.key, read));
    EXPECT_EQ(read.label, "Mine \"wide\" & <soft>");
    EXPECT_TRUE(read.isDefault && read.favorite && !read.system) << "a default is a favourite as well";
    // A second set of parameters reads the file, so the quotes, ampersand and angle brackets of
    // the label have to survive escaping and parsing.
    VeloRenderingParameters saved;
    saved.SetConfigurationPath(Config());
    ASSERT_TRUE(saved.Load());
    EXPECT_EQ(saved.GetCatalogue().GetColorSets(), m_Parameters.GetCatalogue().GetColorSets());
    EXPECT_EQ(m_Parameters.NewUserColorSetFileName(), "user_colorset_3.xml");

    // A palettes folder that takes no file: no key, no entry.
    RecordingFileAccess files;
    files.unwritable.insert(m_Dir.File("Palettes"));
    // The key list is taken before the attempt, so the comparison shows that a palette that cannot
    // be written leaves no entry without a file in the catalogue.
    const std::vector<std::string> keys = m_Parameters.GetColorSetKeys();
    ColorSetEntry refused = Entry(200, "Refused");
    EXPECT_FALSE(m_Parameters.AddColorSetEntry(refused));
    EXPECT_EQ(m_Parameters.GetColorSetKeys(), keys);
    EXPECT_FALSE(OrvaneTest::FileExists(Palette("user_colorset_3.xml")));
}

TEST_F(CatalogueFiles, AColourSetNoScannerTakesLeavesNoFileBehindAndTheOthersAsTheyWere) {
    OrvaneTest::WriteFile(Palette("user_colorset_0.xml"), R3D::Container::DefaultColorSetText());
    const std::string kept = OrvaneTest::ReadFile(Palette("user_colorset_0.xml"));
    const std::string soft = OrvaneTest::ReadFile(Palette("soft.xml"));
    // With neither model nor manufacturer there is no scanner name, and the catalogue refuses a
    // colour set for an empty one. The addition thus fails at the catalogue and not at the palette
    // file, which must not remain after the call.
    m_Parameters.SetModel("");
    m_Parameters.SetManufacturer("");
    const auto sets = m_Parameters.GetCatalogue().GetColorSets();
    ColorSetEntry entry = Entry(42, "Nowhere");
    EXPECT_FALSE(m_Parameters.AddColorSetEntry(entry));
    EXPECT_TRUE(entry.key.empty());
    EXPECT_EQ(m_Parameters.GetCatalogue().GetColorSets(), sets);
    EXPECT_FALSE(OrvaneTest::FileExists(Palette("user_colorset_1.xml"))) << "the file written for it stays";
    EXPECT_EQ(OrvaneTest::ReadFile(Palette("user_colorset_0.xml")), kept);
    EXPECT_EQ(OrvaneTest::ReadFile(Palette("soft.xml")), soft);
    // Number 1 is still the next free one, so the failed addition has not used it up.
    EXPECT_EQ(m_Parameters.NewUserColorSetFileName(), "user_colorset_1.xml");
}

TEST_F(CatalogueFiles, UpdatingASystemColourSetChangesOnlyItsFlagsAndAUserOneItsFileToo) {
    // The palettes folder holds no user file yet, so this set goes to user_colorset_0.xml, the
    // name the refusal further down relies on.
    ColorSetEntry mine = Entry(100, "Mine");
    ASSERT_TRUE(m_Parameters.AddColorSetEntry(mine));
    const std::string bone = OrvaneTest::ReadFile(Palette("ColorSet_default.xml"));

    ColorSetEntry system;
    ASSERT_TRUE(m_Parameters.GetColorSetEntry("CS-bone", system));
    // Label, both flags and the palette are all changed, but for a system set only the flags get
    // through: the label reads "Bone" again and the file is unchanged. The call still returns
    // true, so success does not mean the whole entry was taken over.
    system.label = "Renamed";
    system.isDefault = false;
    system.favorite = false;
    system.colorSet.Classes[2].H = 300;
    ASSERT_TRUE(m_Parameters.UpdateColorSetEntry(system));
    ColorSetEntry read;
    ASSERT_TRUE(m_Parameters.GetColorSetEntry("CS-bone", read));
    EXPECT_EQ(read.label, "Bone");
    EXPECT_FALSE(read.isDefault || read.favorite);
    EXPECT_EQ(OrvaneTest::ReadFile(Palette("ColorSet_default.xml")), bone)
        << "a system file is never written";

    mine.label = "Mine again";
    mine.colorSet.Classes[2].H = 10;
    ASSERT_TRUE(m_Parameters.UpdateColorSetEntry(mine));
    ASSERT_TRUE(m_Parameters.GetColorSetEntry(mine.key, read));
    EXPECT_EQ(read.label, "Mine again");
    EXPECT_EQ(read.colorSet, mine.colorSet);

    // The file refuses the new text: the catalogue changes, the answer says the update failed.
    RecordingFileAccess files;
    files.unwritable.insert(Palette("user_colorset_0.xml"));
    // Catalogue and palette are separate steps: after the refusal the label is already "Third"
    // while the hue read from the file is still 10. A false result therefore does not mean that
    // nothing changed.
    mine.label = "Third";
    mine.colorSet.Classes[2].H = 50;
    EXPECT_FALSE(m_Parameters.UpdateColorSetEntry(mine));
    ASSERT_TRUE(m_Parameters.GetColorSetEntry(mine.key, read));
    EXPECT_EQ(read.label, "Third");
    EXPECT_EQ(read.colorSet.Classes[2].H, 10);
    EXPECT_FALSE(
        m_Parameters.UpdateColorSet("no-such-key", R3D::Container::DefaultColorSetText(), "X", false, false));
}

TEST_F(CatalogueFiles, RemovingAUserColourSetDeletesItsFileOnlyWithItsLastUse) {
    ColorSetEntry mine = Entry(100, "Mine");
    ASSERT_TRUE(m_Parameters.AddColorSetEntry(mine));
    const std::string file = Palette("user_colorset_0.xml");
    VeloRenderingParameters other;
    other.SetConfigurationPath(Config());
    // The save has to come before the other object loads, since the two share nothing but the
    // file. Without it the other catalogue would not know the new key, and the refusal below would
    // prove nothing about the scanner.
    ASSERT_TRUE(m_Parameters.Save());
    ASSERT_TRUE(other.Load());
    other.SetModel("X");
    other.SetManufacturer("Vantel");

    LoggedTexts log;
    // The set exists in this catalogue but belongs to Acme's scanner. The refusal must also leave
    // the palette file, which Acme still needs.
    EXPECT_FALSE(other.RemoveColorSet(mine.key)) << "not Vantel's";
    EXPECT_NE(log.texts.find("Do not find Manufacturer Vantel - X ColorSet " + mine.key), std::string::npos)
        << log.texts;
    EXPECT_TRUE(OrvaneTest::FileExists(file));

    // For a system set the removal succeeds by dropping the association only; its palette stays on
    // disk.
    EXPECT_TRUE(m_Parameters.RemoveColorSet("CS-bone"));
    EXPECT_EQ(m_Parameters.GetDefaultColorSetKey(), "") << "the association went";
    EXPECT_TRUE(OrvaneTest::FileExists(Palette("ColorSet_default.xml")));

    {
        RecordingFileAccess files;
        // A palette that cannot be deleted makes the removal report failure and log the path. The
        // search text has to match the logged spelling exactly.
        files.undeletable.insert(file);
        EXPECT_FALSE(m_Parameters.RemoveColorSet(mine.key));
        EXPECT_NE(log.texts.find("Canot delete current file " + file), std::string::npos) << log.texts;
    }
    EXPECT_TRUE(OrvaneTest::FileExists(file));
    // The undeleted file still occupies number 0, so this set goes to user_colorset_1.xml and the
    // next free number is 2. Removing it then deletes file 1, with no refusal in the way.
    ColorSetEntry again = Entry(110, "Mine");
    ASSERT_TRUE(m_Parameters.AddColorSetEntry(again));
    EXPECT_EQ(m_Parameters.NewUserColorSetFileName(), "user_colorset_2.xml");
    EXPECT_TRUE(m_Parameters.RemoveColorSet(again.key));
    EXPECT_FALSE(OrvaneTest::FileExists(Palette("user_colorset_1.xml")));
}

TEST_F(CatalogueFiles, TheRenderingDataIsTheManufacturersDocumentFollowedByItsDefaultPalette) {
    std::string manufacturer;
    ASSERT_TRUE(m_Parameters.GetManufacturerData(manufacturer));
    EXPECT_NE(manufacturer.find("<Constructor name=\"Acme\">"), std::string::npos) << manufacturer;
    std::string data;
    ASSERT_TRUE(m_Parameters.GetRenderingData(data));
    // The two documents simply follow one another, so the result has two root elements and is not
    // one XML document. FindColorSetText is the way to get the palette part out again.
    EXPECT_EQ(data, manufacturer + ReadXmlFileText(m_Dir.File("Palettes"), "ColorSet_default.xml"));
    EXPECT_EQ(R3D::Container::FindColorSetText(data),
              ReadXmlFileText(m_Dir.File("Palettes"), "ColorSet_default.xml"));

    // A scanner the catalogue creates gets the default manufacturer file, read from the palettes folder.
    m_Parameters.SetModel("");
    m_Parameters.SetManufacturer("Newco");
    ASSERT_TRUE(m_Parameters.GetManufacturerData(manufacturer));
    EXPECT_NE(manufacturer.find("<Constructor name=\"Default\">"), std::string::npos) << manufacturer;
    ColorSetEntry entry;
    // GetDefaultColorSet fills in the palette but leaves the key alone and gives no label, because
    // it answers with no catalogue entry. GetManufacturerDefaultColorSet then overwrites the same
    // variable with a real entry, CS-bone, which the newly created scanner has as its default and
    // favourite.
    entry.key = "kept";
    ASSERT_TRUE(m_Parameters.GetDefaultColorSet(entry));
    EXPECT_EQ(entry.key, "kept");
    EXPECT_TRUE(entry.system && entry.label.empty());
    ASSERT_TRUE(m_Parameters.GetManufacturerDefaultColorSet(entry));
    EXPECT_EQ(entry.key, "CS-bone");
    EXPECT_TRUE(entry.isDefault && entry.favorite);
}

TEST_F(CatalogueFiles, NamesThatWouldLeaveTheConfigurationFolderAreNeitherReadNorWrittenNorDeleted) {
    // A folder beside the configuration's, and a catalogue whose user colour sets name files there.
    const std::string outside = m_Dir.File("outside");
    std::filesystem::create_directories(outside);
    const std::string sentinel = outside + "/victim.xml";
    OrvaneTest::WriteFile(sentinel, R3D::Container::DefaultColorSetText());
    const std::string config = m_Dir.File("config/RenderingConfigParameters.xml");
    std::filesystem::create_directories(m_Dir.File("config/Palettes"));
    std::string text = OrvaneTest::ReadFile(Config());
    // Three ways of naming the same file: upward steps with slashes, the same with backslashes,
    // and an absolute path. From config/Palettes, two steps up and then outside/victim.xml lead
    // exactly to the sentinel, so a name followed blindly would hit it.
    for (const auto& [key, name] :
         {std::make_pair("1.1", "../../outside/victim.xml"),
          std::make_pair("1.2", "..\\..\\outside\\victim.xml"), std::make_pair("1.3", sentinel.c_str())}) {
        // The entries are inserted before the closing tags, so the delivered ones stay valid.
        // Tying them to M-acme matters: without an association the calls below could fail merely
        // because the scanner does not have the set.
        text.insert(text.find(" </ColorSets>"), std::string("  <ColorSet key=\"") + key + "\" filename=\"" +
                                                    name + "\" issystem=\"0\" label=\"Evil\"/>\n");
        text.insert(text.find(" </Associations>"),
                    std::string("  <Association keyManufacturer=\"M-acme\" keyColorSet=\"") + key +
                        "\" default=\"0\" favorite=\"1\"/>\n");
    }
    OrvaneTest::WriteFile(config, text);
    VeloRenderingParameters parameters;
    parameters.SetConfigurationPath(config);
    ASSERT_TRUE(parameters.Load());
    parameters.SetModel("CB500");
    parameters.SetManufacturer("Acme");
    LoggedTexts log;
    // Read, update and removal are all tried for each name, in that order, and each must fail. The
    // sentinel is compared afterwards, so the attempts together must have left it unchanged.
    for (const char* key : {"1.1", "1.2", "1.3"}) {
        std::string read, label;
        bool isDefault = false, isFavorite = false, isSystem = false;
        EXPECT_FALSE(parameters.GetColorSetData(key, read, label, isDefault, isFavorite, isSystem)) << key;
        EXPECT_FALSE(parameters.UpdateColorSet(key, "<ColorSet/>", "Evil", false, false)) << key;
        EXPECT_FALSE(parameters.RemoveColorSet(key)) << key;
    }
    EXPECT_EQ(OrvaneTest::ReadFile(sentinel), R3D::Container::DefaultColorSetText());
    EXPECT_NE(log.texts.find("Canot delete current file"), std::string::npos) << log.texts;

    // An empty text is the refusal for a folder that leads out. An accepted one gets forward
    // slashes and loses the trailing separator, and need not exist: nothing here creates
    // config/Sub.
    EXPECT_EQ(ResolveFolder(config, "../outside/"), "");
    EXPECT_EQ(ResolveFolder(config, "/etc/"), "");
    EXPECT_EQ(ResolveFolder(config, "Sub\\Palettes\\"), m_Dir.File("config/Sub/Palettes"));
    EXPECT_EQ(ReadXmlFileText(m_Dir.File("config"), "../outside/victim.xml"), "");
    // An empty folder, which is what a refused ResolveFolder yields, is refused by the writer too,
    // so the file does not end up in the working directory.
    EXPECT_FALSE(WriteXmlFileText(R3D::Container::DefaultColorSetText(), "", "victim.xml"));
}
