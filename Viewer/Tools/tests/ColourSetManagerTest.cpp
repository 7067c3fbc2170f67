// The colour-set manager on an X server of the test's own over the head phantom, on a private copy of a
// rendering catalogue: its selection page's rows and combo, its edition page's names, flags and class
// previews, what it stores and what the calling view's tab hears, an unwritable catalogue, and the
// change of a class colour seen in the preview view's pixels.
#include "Tools/Dialogs/Adjustement3dMngrDlg.h"
#include "Tools/Dialogs/Adjustement3dMngrEdition.h"
#include "Tools/Dialogs/Adjustement3dMngrSelection.h"
#include "Tools/Dialogs/ColorSetListItem.h"
#include "Tools/Adjustment/ClassesPanel.h"

#include "App/Containers/VeloViewContainer.h"
#include "App/Views/VeloCanvas3D.h"
#include "App/Views/VeloView3D.h"
#include "Core/Application/AppManager.h"
#include "Core/Notification/VeloMediator.h"
#include "Core/Vocabulary/ViewIdentifiers.h"
#include "Core/Parameters/VeloParam3DAdjustment.h"
#include "Core/Presets/ColorSetConversions.h"
#include "Core/Presets/VeloRenderingManager.h"
#include "Visualization/Context/VisualizationServices.h"
#include "Visualization/Layouts/CurrentRenderingModel.h"
#include "Visualization/Realist/R3DContainersXml.h"

#include "Controls/BlackComboBox.h"
#include "Controls/Button.h"
#include "Controls/Button2.h"
#include "Controls/CheckBox.h"
#include "Controls/ColourPicker.h"
#include "Controls/Slider.h"
#include "Controls/StaticText.h"
#include "Controls/ToggleButton.h"
#include "Windows/PanelList.h"

#include "ExternalTool.h"
#include "PanelTestSupport.h"
#include "PresetManagerTestSupport.h"
#include "RecordingFileAccess.h"
#include "ViewOnCanvas.h"

#include <wx/clrpicker.h>
#include <wx/textctrl.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

using OrvaneTest::PumpEvents;
using OrvaneTest::PumpEventsUntil;
using R3D::Container::AnatomicClass;
using R3D::Container::ColorSet;
using Velo::Adjustement3dMngrDlg;
using Velo::ColorSetListItem;

namespace {

// One scanner, "Acme - CB500", with four colour sets whose flags differ so that each rule has a
// subject: Bone is system, default and favourite, Soft and Hard are the user's own favourites, and
// Default is system without being a favourite. The order of the associations is the order the
// tests expect back from the stored sets, so a change here has to be followed in their expected
// strings.
const char* const Catalogue =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<RenderingParameters version=\"3.0\">\n"
    " <Directories>\n"
    "  <Directory name=\"Manufacturers\" value=\"Manufacturers/\"/>\n"
    "  <Directory name=\"Palettes\" value=\"Palettes/\"/>\n"
    " </Directories>\n"
    " <ManufacturerAkas><ManufacturerAka key=\"Acme - CB500\" idManufacturer=\"M1\"/></ManufacturerAkas>\n"
    " <Manufacturers><Manufacturer key=\"M1\" filename=\"m1.xml\"/></Manufacturers>\n"
    " <ColorSets>\n"
    "  <ColorSet key=\"CS-default\" filename=\"ColorSet_default.xml\" issystem=\"1\" label=\"Default\"/>\n"
    "  <ColorSet key=\"CS-bone\" filename=\"bone.xml\" issystem=\"1\" label=\"Bone\"/>\n"
    "  <ColorSet key=\"CS-soft\" filename=\"soft.xml\" issystem=\"0\" label=\"Soft\"/>\n"
    "  <ColorSet key=\"CS-hard\" filename=\"hard.xml\" issystem=\"0\" label=\"Hard\"/>\n"
    " </ColorSets>\n"
    " <Associations>\n"
    "  <Association keyManufacturer=\"M1\" keyColorSet=\"CS-bone\" default=\"1\" favorite=\"1\"/>\n"
    "  <Association keyManufacturer=\"M1\" keyColorSet=\"CS-soft\" default=\"0\" favorite=\"1\"/>\n"
    "  <Association keyManufacturer=\"M1\" keyColorSet=\"CS-hard\" default=\"0\" favorite=\"1\"/>\n"
    "  <Association keyManufacturer=\"M1\" keyColorSet=\"CS-default\" default=\"0\" favorite=\"0\"/>\n"
    " </Associations>\n"
    " <Defaults>\n"
    "  <Default name=\"Manufacturers\" value=\"constructor_default.xml\"/>\n"
    "  <Default name=\"Palettes\" value=\"ColorSet_default.xml\"/>\n"
    " </Defaults>\n"
    "</RenderingParameters>\n";

// Six classes of one hue, each opaque enough to be seen.
ColorSet MakeSet(double hue) {
    // The hue alone tells one set from another; saturation, value and opacity stay the same, so a
    // test that looks at pixels or swatches can tell the sets apart by colour.
    ColorSet set;
    set.Opacity = 100;
    set.Gradient = 0;
    set.Light = R3D::Container::LightParameters(0.3, 0.2, 0.7, 10);
    // Runs from Skin to Amalgam inclusive and so relies on those enumerators being consecutive;
    // the tests count on the six classes this gives.
    for (int type = R3D::Container::Skin; type <= R3D::Container::Amalgam; ++type)
        set.Classes.push_back(AnatomicClass(type, hue, 60, 90, 60));
    return set;
}

// A colour goes through the colour set's own number form and back, which can round each channel.
// With a tolerance of 2, an expected (0, 200, 0) accepts a green from 198 to 202 and a red or blue
// up to 2.
void ExpectColourNear(const wxColour& actual, const wxColour& expected) {
    EXPECT_NEAR(actual.Red(), expected.Red(), 2);
    EXPECT_NEAR(actual.Green(), expected.Green(), 2);
    EXPECT_NEAR(actual.Blue(), expected.Blue(), 2);
}

// Puts labels, flags and order in one string, so that a single comparison covers the whole list. A
// default favourite reads "Bone default favourite; " and a set without flags reads "Default; ",
// with the separator also after the last entry.
std::string Described(const std::vector<ColorSetEntry>& entries) {
    std::string text;
    for (const ColorSetEntry& entry : entries)
        text += entry.label + (entry.isDefault ? " default" : "") + (entry.favorite ? " favourite" : "") + "; ";
    return text;
}

// Gives each test its own catalogue and palette files and points the rendering manager's single
// instance at them. Stored() and StoredEntry() tell what has reached the disk, while Entry() tells
// what the running manager holds; the tests compare the two sides to show when a change is
// written.
class ColourSetManager : public ToolsTest::PresetManagerFixture {
protected:
    void SetUp() override {
        PresetManagerFixture::SetUp();
        // A base SetUp that gives up returns from itself alone, so the flag has to be looked at
        // here before anything is written or loaded.
        if (!m_Shown)
            return;
        const std::string palettes = ConfigFile("RenderingParameters", "Palettes");
        std::filesystem::create_directories(palettes);
        // Soft has hue 0, which is red, and the preview's pixel test counts on that; Hard has hue
        // 120, which is green. The file names have to match those the catalogue gives.
        const std::pair<const char*, double> files[] = {
            {"ColorSet_default.xml", 200}, {"bone.xml", 40}, {"soft.xml", 0}, {"hard.xml", 120}};
        for (const auto& [name, hue] : files) {
            std::string text;
            ASSERT_TRUE(R3D::Container::ColorSetToXml(text, MakeSet(hue)));
            OrvaneTest::WriteFile(palettes + "/" + name, text);
        }
        // The catalogue goes to disk before Load() reads it. The model and manufacturer set
        // afterwards spell the "Acme - CB500" key, which leads to the associations of M1.
        OrvaneTest::WriteFile(CatalogueFile(), Catalogue);
        VeloRenderingManager& manager = VeloRenderingManager::GetInstance();
        manager.SetConfigurationPath(CatalogueFile());
        ASSERT_TRUE(manager.Load());
        manager.SetModel("CB500");
        manager.SetManufacturer("Acme");
    }
    void TearDown() override {
        // The instance outlives a single test, so it is dropped here; otherwise the next test
        // would start with this one's colour sets and path.
        VeloRenderingManager::DestroyInstance();
        PresetManagerFixture::TearDown();
    }

    std::string CatalogueFile() const { return ConfigFile("RenderingParameters", "RenderingConfigParameters.xml"); }

    // The scanner's colour sets as a fresh read of the files gives them.
    std::vector<ColorSetEntry> Stored() const {
        // A separate object with its own Load(), not the shared manager, so that a change still
        // held in memory cannot pass for a stored one.
        VeloRenderingParameters parameters;
        parameters.SetConfigurationPath(CatalogueFile());
        EXPECT_TRUE(parameters.Load());
        parameters.SetModel("CB500");
        parameters.SetManufacturer("Acme");
        return parameters.GetColorSets(false);
    }
    // Looks up by label, as the user sees the set, and takes the first match. A missing label
    // records a failure but does not end the test: the caller goes on with a blank entry.
    ColorSetEntry StoredEntry(const std::string& label) const {
        for (const ColorSetEntry& entry : Stored())
            if (entry.label == label)
                return entry;
        ADD_FAILURE() << "no colour set " << label;
        return ColorSetEntry();
    }
    // Looks up by key in the running manager's memory. An unknown key gives a blank entry without
    // a failure, so a mistyped key shows up later, in what the test then compares.
    ColorSetEntry Entry(const std::string& key) const {
        for (const ColorSetEntry& entry : VeloRenderingManager::GetInstance().GetColorSets(false))
            if (entry.key == key)
                return entry;
        return ColorSetEntry();
    }
    // Goes through the palette directory instead of a fixed list, so files that a test has just
    // made, such as that of a new colour set, are checked too.
    void ExpectFilesWellFormed() {
        ExpectWellFormed(CatalogueFile());
        const std::string palettes = ConfigFile("RenderingParameters", "Palettes");
        for (const auto& file : std::filesystem::directory_iterator(palettes))
            ExpectWellFormed(file.path().string());
    }

    // The manager opened on the colour set the calling view shows, shown beside the tab.
    Adjustement3dMngrDlg* Open(const std::string& key) {
        // The entry is turned into an adjustment first, since that is the form in which a view
        // hands its colour set to the manager.
        VeloParam3DAdjustment adjustment;
        ColorSetEntryToAdjustment(Entry(key), adjustment);
        return OpenManager<Adjustement3dMngrDlg>(adjustment, 8193);
    }
    // Gives nullptr when the list has no such row, which the removal test waits for. Looking the
    // row up again after a change avoids holding on to one the list may have replaced.
    ColorSetListItem* Row(Adjustement3dMngrDlg* dialog, const std::string& label) {
        return FindRow<ColorSetListItem>(dialog, label);
    }
    // Every class of the edition page takes the colour, as a choice in its swatch.
    static void ColourEveryClass(Velo::ClassesPanel* classes, const wxColour& colour) {
        for (int i = 0; i < classes->GetItemCount(); ++i) {
            VantelGUIFramework::Basics::ColourPicker* picker = classes->GetItem(i)->GetColourPicker();
            // The swatch takes the colour before the event goes out, so a handler that reads the
            // picker instead of the event finds the new colour. ProcessEvent runs the handlers at
            // once, so their work has been done when the loop ends.
            picker->SetColour(colour);
            wxColourPickerEvent picked(picker, picker->GetId(), colour);
            picker->GetEventHandler()->ProcessEvent(picked);
        }
    }
    wxString TabLabel() const { return m_Tab.Get3DAdjustment().m_Label; }
};

// Follows two lifetimes at once: the preview, which Cancel on the selection page undoes, and the
// edited set, which the edition page's OK has already written and Cancel leaves alone.
TEST_F(ColourSetManager, CancelAfterPreviewsShowsTheOpeningColourSetAgainWhileTheEditedOneStaysSaved) {
    Adjustement3dMngrDlg* dialog = Open("CS-soft");
    EXPECT_EQ(dialog->GetPage(), 0);
    EXPECT_EQ(dialog->GetTitleText()->GetLabel(), "Color set library for current hardware");

    Click(Row(dialog, "Hard")->GetEditButton());
    ASSERT_EQ(dialog->GetPage(), 1);
    EXPECT_EQ(dialog->GetTitleText()->GetLabel(), "Color set library");
    EXPECT_EQ(TabLabel(), "Hard") << "the edited colour set previewed in the views";
    ColourEveryClass(dialog->GetEdition()->GetClassesPanel(), wxColour(0, 200, 0));
    ASSERT_EQ(m_Tab.Get3DAdjustment().m_Classes.size(), 6u);
    // The first class is checked in the tab and, after OK, the last one in the stored file, so a
    // change that reached part of the classes would show.
    ExpectColourNear(m_Tab.Get3DAdjustment().m_Classes[0].m_Colour, wxColour(0, 200, 0));
    Click(dialog->GetEdition()->GetControls().ok);
    ASSERT_EQ(dialog->GetPage(), 0);
    const ColorSetEntry saved = StoredEntry("Hard");
    VeloParam3DAdjustment savedClasses;
    ColorSetEntryToAdjustment(saved, savedClasses);
    ASSERT_EQ(savedClasses.m_Classes.size(), 6u);
    ExpectColourNear(savedClasses.m_Classes[5].m_Colour, wxColour(0, 200, 0));
    EXPECT_EQ(saved.key, "CS-hard") << "rewritten under its key";
    ExpectFilesWellFormed();

    // The previews made while editing were heard as well; clearing them leaves just what Cancel
    // sends, which has to be a single notification.
    m_Heard.clear();
    Click(dialog->GetSelection()->GetControls().cancel);
    EXPECT_EQ(dialog->GetReturnCode(), wxID_CANCEL);
    EXPECT_EQ(TakeHeard(), std::vector<int>{58});
    ColorSetEntry shown;
    // Turns the tab's adjustment back into an entry, so that the whole colour set can be compared
    // with the catalogue's and not its label alone.
    CopyAdjustmentToColorSetEntry(m_Tab.Get3DAdjustment(), shown);
    EXPECT_EQ(shown.label, "Soft");
    EXPECT_TRUE(shown.IsSameColorSet(Entry("CS-soft"))) << "the views show the opening colour set again";
    EXPECT_EQ(StoredEntry("Hard").colorSet, saved.colorSet) << "Cancel takes back no saved colour set";
}

// A colour-set file as xmllint reads it (canonical form: attributes in order, no declaration), its
// numbers as numbers: the file first written says "1.0" where ours says "1".
std::string AttributesRead(const std::string& path) {
    const std::string text = OrvaneTest::ToolOutput({"xmllint", "--c14n", path});
    // Canonical XML puts attribute values in double quotes, which is what lets so simple a pattern
    // find them. Element names and text are not collected, so two files that differ there alone
    // read the same.
    const std::regex attribute(R"rx(([A-Za-z]+)="([^"]*)")rx");
    std::string read;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), attribute); it != std::sregex_iterator(); ++it) {
        const std::string value = (*it)[2];
        char* end = nullptr;
        const double number = std::strtod(value.c_str(), &end);
        // A value counts as a number when strtod uses all of it: "1" and "1.0" both become
        // 1.000000, while "Bone" stops at its first letter and stays as it is. The test for empty
        // comes first because strtod leaves its end pointer on the terminator there too, and an
        // empty value would read as zero.
        read += " " + (*it)[1].str() + "=" + (!value.empty() && *end == '\0' ? std::to_string(number) : value);
    }
    return read;
}

// A colour set as the catalogue ships them: a name and an id, and values that fall between two
// bytes of a toolkit colour; saved again, and saved as a new one from the views.
TEST_F(ColourSetManager, AColourSetSavedUnchangedKeepsItsValuesNameAndId) {
    if (!OrvaneTest::HaveTool("xmllint"))
        GTEST_SKIP() << "xmllint is not installed";
    const std::string path = ConfigFile("RenderingParameters", "Palettes") + "/hard.xml";
    OrvaneTest::WriteFile(path, R3D::Container::DefaultColorSetText());
    const std::string first = AttributesRead(path);
    // These two checks keep the comparison from passing for nothing: the text must have a name to
    // lose and a value to round. As a percentage of 255, 49.8 is 126.99; stored as the byte 127 it
    // would come back as 49.803922 and differ from 49.800000.
    ASSERT_NE(first.find("Name=Bone"), std::string::npos) << first;
    ASSERT_NE(first.find("V=49.800000"), std::string::npos) << first;

    Adjustement3dMngrDlg* dialog = Open("CS-hard");
    // The second round edits what the first one wrote, so a value that drifts a little with each
    // save, or a name dropped on reading back, is caught as well.
    for (int save = 1; save <= 2; ++save) {
        Click(Row(dialog, "Hard")->GetEditButton());
        ASSERT_EQ(dialog->GetPage(), 1);
        Click(dialog->GetEdition()->GetControls().ok);
        ASSERT_EQ(dialog->GetPage(), 0);
        ExpectWellFormed(path);
        EXPECT_EQ(AttributesRead(path), first) << "save " << save;
    }

    // A new colour set from the one the views show, saved as it is.
    Click(dialog->GetSelection()->GetControls().save);
    ASSERT_EQ(dialog->GetPage(), 1);
    dialog->GetEdition()->GetControls().name->SetValue("Mine");
    Click(dialog->GetEdition()->GetControls().ok);
    ASSERT_EQ(dialog->GetPage(), 0);
    // Number 0 because the fixture's palette directory has no user colour set yet.
    const std::string copy = ConfigFile("RenderingParameters", "Palettes") + "/user_colorset_0.xml";
    ExpectWellFormed(copy);
    // Equal down to the Name attribute: the copy's file still says "Bone", although the set was
    // saved as "Mine". The typed name is the catalogue's label and does not go into the colour-set
    // file.
    EXPECT_EQ(AttributesRead(copy), first);
}

TEST_F(ColourSetManager, TheApplicationManagerOpensItOverHalfTheMainFrame) {
    // Both are named locals because ShowColourSetManager takes them by non-const reference; the
    // lambda captures them by reference, so they have to live until the call is over.
    VeloParameters set;
    FillManagerSet(set, 8193);
    VeloParam3DAdjustment adjustment;
    ColorSetEntryToAdjustment(Entry("CS-soft"), adjustment);
    const Opened opened = OpenThroughTheApplicationManager(
        [&](Velo::AppManager& manager) { manager.ShowColourSetManager(set, adjustment); });
    ASSERT_EQ(opened.shown.size(), 1u);
    EXPECT_EQ(opened.shown[0].kind, "3dAdjustementManagerDialog");
    EXPECT_EQ(opened.size, wxSize(600, 450));
}

TEST_F(ColourSetManager, FavouritesToggledThenCancelledWriteNothing) {
    // The raw text is compared, not the parsed sets, so even a rewrite with the same content but
    // another layout would count as a write.
    const std::string before = OrvaneTest::ReadFile(CatalogueFile());
    Adjustement3dMngrDlg* dialog = Open("CS-soft");
    Click(Row(dialog, "Hard")->GetFavoriteToggle());
    Click(Row(dialog, "Default")->GetFavoriteToggle());
    // Shows that the click did change the row; without it, a toggle that never worked would also
    // leave the file untouched.
    EXPECT_FALSE(Row(dialog, "Hard")->GetFavoriteToggle()->GetValue());
    Click(dialog->GetSelection()->GetControls().cancel);
    EXPECT_EQ(dialog->GetReturnCode(), wxID_CANCEL);
    EXPECT_EQ(OrvaneTest::ReadFile(CatalogueFile()), before);
}

// Bone is already the selected and stored set, so OK has nothing new to save, yet the tab must
// still hear of it once and take it over.
TEST_F(ColourSetManager, OkWithoutAnyChangeStillSendsTheSelectedColourSet) {
    Adjustement3dMngrDlg* dialog = Open("CS-bone");
    Click(dialog->GetSelection()->GetControls().ok);
    EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
    EXPECT_EQ(TakeHeard(), std::vector<int>{58});
    EXPECT_EQ(TabLabel(), "Bone");
    EXPECT_EQ(dialog->GetCurrent().key, "CS-bone");
}

// Two separate rules meet here: being a system set blocks editing and removal, and being the
// default blocks removal and un-favouriting. Bone falls under both, Default under the first until
// it is made the default, and Soft under neither.
TEST_F(ColourSetManager, ASystemColourSetCanBeMadeFavouriteOrDefaultButNotEditedOrRemoved) {
    Adjustement3dMngrDlg* dialog = Open("CS-soft");
    ColorSetListItem* bone = Row(dialog, "Bone");
    ASSERT_NE(bone, nullptr);
    EXPECT_FALSE(bone->GetEditButton()->IsEnabled()) << "system";
    EXPECT_FALSE(bone->GetRemoveButton()->IsEnabled()) << "system and default";
    EXPECT_FALSE(bone->GetFavoriteToggle()->IsEnabled()) << "the default stays a favourite";
    EXPECT_EQ(bone->GetLabelText()->GetFont().GetStyle(), wxFONTSTYLE_ITALIC);
    ColorSetListItem* soft = Row(dialog, "Soft");
    EXPECT_TRUE(soft->GetEditButton()->IsEnabled());
    EXPECT_TRUE(soft->GetRemoveButton()->IsEnabled());
    ColorSetListItem* system = Row(dialog, "Default");
    ASSERT_NE(system, nullptr);
    EXPECT_FALSE(system->GetEditButton()->IsEnabled());
    EXPECT_FALSE(system->GetRemoveButton()->IsEnabled());
    ASSERT_TRUE(system->GetFavoriteToggle()->IsEnabled());

    Click(system->GetFavoriteToggle());
    EXPECT_TRUE(system->GetFavoriteToggle()->GetValue());
    // The combo shows the scanner's default. Entry 3 is Default, the last of the four, as the wait
    // after the choice confirms.
    VantelGUIFramework::Basics::BlackComboBox* combo = dialog->GetSelection()->GetControls().combo;
    EXPECT_EQ(combo->GetString(combo->GetSelection()), "Bone");
    ToolsTest::ChooseFromCombo(m_Input, combo, 3);
    // The null check comes first because the row may be absent for a moment while the list catches
    // up with the choice.
    ASSERT_TRUE(PumpEventsUntil([&] { return Row(dialog, "Default") != nullptr &&
                                             Row(dialog, "Default")->GetData().isDefault; }));
    EXPECT_FALSE(Row(dialog, "Default")->GetRemoveButton()->IsEnabled()) << "the default cannot be removed";
    // Bone has lost the default flag, so its favourite toggle is free again, although it stays a
    // favourite.
    EXPECT_TRUE(Row(dialog, "Bone")->GetFavoriteToggle()->IsEnabled());
    EXPECT_EQ(Described(Stored()), "Bone default favourite; Soft favourite; Hard favourite; Default; ")
        << "nothing written before OK";

    Click(dialog->GetSelection()->GetControls().ok);
    EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
    // The default flag has moved from Bone to Default, and the favourite Default gained by its
    // toggle is stored in the same write; Bone keeps its own.
    EXPECT_EQ(Described(Stored()), "Bone favourite; Soft favourite; Hard favourite; Default default favourite; ");
    ExpectFilesWellFormed();
}

TEST_F(ColourSetManager, RemovingTheShownColourSetAppliesTheOpeningOneOrTheFallback) {
    struct Case {
        const char* removed;
        const char* applied;
    };
    // The colour set edited and saved is the one shown; removing the opening one itself falls back to
    // the scanner's default.
    for (const Case& c : {Case{"Hard", "Soft"}, Case{"Soft", "Bone"}}) {
        SCOPED_TRACE(c.removed);
        Adjustement3dMngrDlg* dialog = Open("CS-soft");
        // Saving the set without a change is enough to make it the selected one, so the removal
        // that follows takes away the set on show.
        Click(Row(dialog, c.removed)->GetEditButton());
        Click(dialog->GetEdition()->GetControls().ok);
        ASSERT_EQ(dialog->GetPage(), 0);
        EXPECT_EQ(dialog->GetSelection()->GetSelected().label, c.removed);
        Click(Row(dialog, c.removed)->GetRemoveButton());
        ASSERT_TRUE(PumpEventsUntil([&] { return Row(dialog, c.removed) == nullptr; }));
        Click(dialog->GetSelection()->GetControls().ok);
        EXPECT_EQ(TabLabel(), c.applied);
        // The search is for the label followed by a space, as Described() writes it when a flag
        // follows. Both removed sets are favourites in the catalogue, so one that was still stored
        // would read "Hard favourite; " and be found.
        EXPECT_EQ(Described(Stored()).find(std::string(c.removed) + " "), std::string::npos) << Described(Stored());
        // wxWidgets puts off the deletion of a destroyed top-level window, so events are pumped to
        // let the dialog go before the next case opens another.
        dialog->Destroy();
        PumpEvents(50);
        // The next case starts from the whole catalogue again.
        OrvaneTest::WriteFile(CatalogueFile(), Catalogue);
        // Putting the file back is not enough, since the manager still holds the sets as the
        // removal left them; it has to read them again.
        ASSERT_TRUE(VeloRenderingManager::GetInstance().Load());
    }
}

TEST_F(ColourSetManager, EditedNamesAreCheckedAgainstTheScannersColourSets) {
    struct Case {
        const char* name;
        const char* message;
    };
    // An empty message means the name is accepted. "Soft" is the edited set's own name and does
    // not clash with itself, whereas "Hard" belongs to another set. The other two are refused for
    // their wording alone.
    const Case cases[] = {
        {"Soft", ""},
        {"Hard", "A color set with the same name already exists."},
        {"visu color set", "A color set with this name can not be created."},
        {"Mine*", "A color set name can not end with *."},
    };
    Adjustement3dMngrDlg* dialog = Open("CS-soft");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A refused name leaves the edition page open, so Edit is clicked only after an accepted
        // one: before the first case and again before the second, while the third and fourth go on
        // typing in the same page.
        if (dialog->GetPage() != 1)
            Click(Row(dialog, "Soft")->GetEditButton());
        Velo::Adjustement3dMngrEdition* edition = dialog->GetEdition();
        edition->GetControls().name->SetValue(c.name);
        Click(edition->GetControls().ok);
        EXPECT_EQ(edition->GetControls().status->GetLabel(), c.message);
        EXPECT_EQ(dialog->GetPage(), *c.message == '\0' ? 0 : 1);
    }
    EXPECT_EQ(Described(Stored()), "Bone default favourite; Soft favourite; Hard favourite; Default; ")
        << "the kept name rewrote Soft alone";
    EXPECT_EQ(StoredEntry("Soft").key, "CS-soft");
}

TEST_F(ColourSetManager, ANewDefaultColourSetClearsTheOthersAndIsStoredAsFavourite) {
    Adjustement3dMngrDlg* dialog = Open("CS-bone");
    Click(dialog->GetSelection()->GetControls().save);
    ASSERT_EQ(dialog->GetPage(), 1);
    Velo::Adjustement3dMngrEdition* edition = dialog->GetEdition();
    EXPECT_EQ(edition->GetMode(), 1);
    EXPECT_FALSE(edition->GetControls().ok->IsEnabled()) << "no name yet";
    edition->GetControls().name->SetValue("Mine");
    EXPECT_TRUE(edition->GetControls().ok->IsEnabled());
    // Favourite is cleared first, so that the check below shows the default box setting it and not
    // a value it already had.
    edition->GetControls().favorite->SetValue(false);
    Click(edition->GetControls().isDefault);
    EXPECT_TRUE(edition->GetControls().favorite->GetValue());
    // A default has to be a favourite, so the box is locked while the default one is ticked, as in
    // the rows of the selection page.
    EXPECT_FALSE(edition->GetControls().favorite->IsEnabled());
    ColourEveryClass(edition->GetClassesPanel(), wxColour(250, 20, 20));
    Click(edition->GetControls().ok);
    ASSERT_EQ(dialog->GetPage(), 0);

    // Bone gives up the default flag but stays a favourite, and the new set goes to the end of the
    // list.
    EXPECT_EQ(Described(Stored()), "Bone favourite; Soft favourite; Hard favourite; Default; Mine default favourite; ");
    const ColorSetEntry mine = StoredEntry("Mine");
    EXPECT_NE(mine.key, "CS-bone") << "a new key";
    EXPECT_FALSE(mine.system);
    VeloParam3DAdjustment classes;
    ColorSetEntryToAdjustment(mine, classes);
    ASSERT_EQ(classes.m_Classes.size(), 6u);
    ExpectColourNear(classes.m_Classes[2].m_Colour, wxColour(250, 20, 20));
    EXPECT_EQ(dialog->GetSelection()->GetSelected().label, "Mine");
    ExpectFilesWellFormed();
}

TEST_F(ColourSetManager, AClassSliderStepSendsAnInteractionStartThenAPreviewAndItsEndTheFinalPreview) {
    Adjustement3dMngrDlg* dialog = Open("CS-soft");
    Click(Row(dialog, "Soft")->GetEditButton());
    // Opening the editor previews the set as well; clearing that leaves just the notifications of
    // the drag.
    m_Heard.clear();
    VantelGUIFramework::Basics::Slider* slider = dialog->GetEdition()->GetClassesPanel()->GetItem(1)->GetSlider();
    // The set starts with every class at 60, so a drag to 20 is a real change, read back below as
    // an opacity of 0.2.
    ToolsTest::DragSlider(m_Input, slider, 20);
    const std::vector<int> heard = TakeHeard();
    ASSERT_GE(heard.size(), 4u);
    EXPECT_EQ(std::vector<int>(heard.begin(), heard.begin() + 2), (std::vector<int>{27, 58}));
    EXPECT_EQ(std::vector<int>(heard.end() - 2, heard.end()), (std::vector<int>{28, 58}));
    // Steps through the pairs and leaves out the last one. With 27, 58, 27, 58, 28, 58 it looks at
    // positions 0 and 2, and the 28 at position 4 has been checked above.
    for (size_t i = 0; i + 2 < heard.size(); i += 2)
        EXPECT_EQ(heard[i], 27) << "every step before the end starts an interaction, at " << i;
    ASSERT_EQ(m_Tab.Get3DAdjustment().m_Classes.size(), 6u);
    // The tolerance of 0.011 lets the drag end one hundredth to either side, from 0.19 to 0.21.
    EXPECT_NEAR(m_Tab.Get3DAdjustment().m_Classes[1].m_Opacity, 0.2, 0.011);
}

TEST_F(ColourSetManager, AnUnwritableCatalogueShowsTheMessageAppliesNothingAndStaysOpen) {
    RecordingFileAccess access;
    // Just the catalogue is refused, so the failure comes from that write; the palette files are
    // not listed here.
    access.unwritable.insert(CatalogueFile());
    const std::string before = OrvaneTest::ReadFile(CatalogueFile());
    Adjustement3dMngrDlg* dialog = Open("CS-soft");
    Click(Row(dialog, "Hard")->GetFavoriteToggle());
    Click(dialog->GetSelection()->GetControls().ok);
    EXPECT_EQ(dialog->GetSelection()->GetControls().status->GetLabel(),
              "Cannot save the new configuration : Permission denied.");
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_TRUE(TakeHeard().empty()) << "nothing applied";

    // The same refusal from the other page, whose OK writes at once: the page has to stay open
    // with its message, so that the user can try again or go back.
    Click(Row(dialog, "Soft")->GetEditButton());
    ASSERT_EQ(dialog->GetPage(), 1);
    dialog->GetEdition()->GetControls().name->SetValue("Renamed");
    Click(dialog->GetEdition()->GetControls().ok);
    EXPECT_EQ(dialog->GetEdition()->GetControls().status->GetLabel(),
              "Cannot save the new configuration : Permission denied.");
    EXPECT_EQ(dialog->GetPage(), 1);
    EXPECT_EQ(OrvaneTest::ReadFile(CatalogueFile()), before);
}

TEST_F(ColourSetManager, AClassColourChangedShowsInThePreviewViewsPixels) {
    CurrentRenderingModel model;
    // Declared after the model and therefore destroyed before it, so the service is not left
    // pointing at a model that has gone.
    Orvane::ServiceToken token = Visualization::Services::RenderingModels().Install(&model);
    Adjustement3dMngrDlg* dialog = Open("CS-soft");
    Click(Row(dialog, "Soft")->GetEditButton());
    VeloView3D* preview = dialog->GetEdition()->GetControls().preview;
    ASSERT_NE(preview, nullptr);
    const wxRect screen = dialog->GetScreenRect();
    // The grabbed image starts at the dialog's corner, so the preview's screen position is made
    // relative to it: a preview at (950, 600) in a dialog at (900, 500) begins at (50, 100) in the
    // image.
    const wxRect area(preview->GetScreenPosition() - screen.GetPosition(), preview->GetSize());
    const wxColour green(0, 230, 0);
    // Pixels of the phantom drawn in a colour of the hue: that channel well above the other two (the
    // cut planes' lines and the crop box are of other hues).
    const auto countHue = [&](const wxImage& image, int channel) {
        int count = 0;
        for (int y = area.y; y < area.GetBottom(); ++y)
            for (int x = area.x; x < area.GetRight(); ++x) {
                const int rgb[3] = {image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
                // Each true condition adds 1. The channel has to exceed one and a half times each
                // of the others, in whole numbers: (120, 60, 60) counts as red because 240 is
                // above 180, and (120, 90, 90) does not because 240 is below 270. The floor of 24
                // drops near-black pixels, where such ratios mean little.
                count += rgb[channel] > 24 && 2 * rgb[channel] > 3 * rgb[(channel + 1) % 3] &&
                         2 * rgb[channel] > 3 * rgb[(channel + 2) % 3];
            }
        return count;
    };
    wxImage shot;
    // The result is kept instead of asserted at once, so that the screenshot is saved even when
    // the phantom never turns up.
    const bool red = PumpEventsUntil(
        [&] {
            shot = OrvaneTest::GrabScreen(screen);
            return countHue(shot, 0) > 150;
        },
        20000);
    OrvaneTest::SaveScreenshot(shot, "colour-set-manager-preview-before");
    ASSERT_TRUE(red) << "the phantom in the preview in the opening colour set's red, " << countHue(shot, 0)
                     << " pixels";
    const int greenBefore = countHue(shot, 1);
    const int redBefore = countHue(shot, 0);
    // With next to no green before the change, the 150 pixels asked for afterwards can only come
    // from it.
    EXPECT_LT(greenBefore, 20);

    ColourEveryClass(dialog->GetEdition()->GetClassesPanel(), green);
    int greenAfter = 0;
    EXPECT_TRUE(PumpEventsUntil(
        [&] {
            shot = OrvaneTest::GrabScreen(screen);
            greenAfter = countHue(shot, 1);
            // Green must appear and red must go: from 400 red pixels, fewer than 100 may remain.
            // Green alone would also be met by a view that had recoloured only some of the
            // classes.
            return greenAfter > 150 && countHue(shot, 0) < redBefore / 4;
        },
        20000))
        << "green pixels before: " << greenBefore << ", after: " << greenAfter << "; red before: " << redBefore
        << ", after: " << countHue(shot, 0);
    OrvaneTest::SaveScreenshot(shot, "colour-set-manager-preview");
    // The dialog and its preview view go while the rendering model is still alive; the pumped
    // events carry out the deferred deletion.
    dialog->Destroy();
    PumpEvents(100);
}

// The application manager of the calling view: it opens the colour-set manager, beside the tab, on the
// set and the adjustment the view hands over.
class OpeningManager : public NotificationTest::RecordingManager {
public:
    OpeningManager(NotificationTest::Events& events, wxWindow* parent) : RecordingManager(events), m_Parent(parent) {}
    void ShowColourSetManager(VeloParameters& parameters, VeloParam3DAdjustment& adjustment) override {
        dialog = new Adjustement3dMngrDlg(m_Parent);
        // Init() comes before Show(), so the dialog first appears already filled with the view's
        // set and adjustment.
        dialog->Init(parameters, adjustment);
        dialog->SetSize(wxSize(520, 420));
        // A screen grab takes whatever lies on top, so the dialog has to stay clear of the part of
        // the axial slice the test measures.
        dialog->Move(wxPoint(900, 500));
        dialog->Show();
    }
    // Stays null until the view's request arrives here, which is how the test tells whether the
    // view asked at all.
    Adjustement3dMngrDlg* dialog = nullptr;

private:
    wxWindow* m_Parent;
};

// Compares the mean grey of the axial slice before and after the manager opens. A window set by
// the user must survive it, and pixels show this whatever path the change might have taken.
TEST_F(ColourSetManager, OpeningItFromAViewLeavesTheWindowTheSliceViewsShow) {
    VeloCanvas3D* canvas = nullptr;
    wxFrame* viewFrame = nullptr;
    VeloView3D* view = ViewTest::ShowViewOnCanvas(viewFrame, m_Tab, canvas);
    m_Windows.push_back(viewFrame);
    const VeloParamMode3D fourViews(4097, 0, false, false);
    view->OnMode3D(&fourViews, true);
    ASSERT_TRUE(canvas->HasLayout());
    VeloViewContainer* axial = canvas->FindContainer(VeloViewType::Axial);
    ASSERT_NE(axial, nullptr);
    // A narrow window: the soft tissue light grey.
    VeloMediator::GetInstance().Request(&m_Recorder, VeloNotificationId::ImageAdjustment,
                                        VeloParamImageAdjustment(0, 0, false, 40, 100, true, 3, "Soft", false));
    const wxRect screen = viewFrame->GetScreenRect();
    // The middle half of the axial view in each direction, which keeps its edges out of the mean:
    // a view of 400 by 300 is measured from (100, 75) over 200 by 150.
    const wxRect area(axial->GetScreenPosition() - screen.GetPosition() + wxPoint(axial->GetSize().x / 4, axial->GetSize().y / 4),
                      axial->GetSize() / 2);
    const auto meanGrey = [&](const wxImage& image) {
        double sum = 0;
        for (int y = area.y; y < area.GetBottom(); ++y)
            for (int x = area.x; x < area.GetRight(); ++x)
                sum += image.GetGreen(x, y);
        return sum / std::max(1, area.width * area.height);
    };
    wxImage shot;
    ASSERT_TRUE(PumpEventsUntil(
        [&] {
            shot = OrvaneTest::GrabScreen(screen);
            return meanGrey(shot) > 100;
        },
        20000))
        << "the axial slice in the narrow window: " << meanGrey(shot);
    PumpEvents(300);
    // Taken from a new grab after a pause, because the wait ends as soon as the mean passes 100,
    // when the view may still be drawing.
    const double before = meanGrey(OrvaneTest::GrabScreen(screen));

    NotificationTest::Events events;
    OpeningManager opening(events, m_Frame);
    VeloCore::AppManager::GetInstance().SetAppManager(&opening);
    VeloMediator::GetInstance().Request(&m_Recorder, VeloNotificationId::Query3dAdjustementManager,
                                        VeloParam3DAdjustment());
    ASSERT_NE(opening.dialog, nullptr) << "the view asked for the manager";
    ASSERT_TRUE(PumpEventsUntil([&] { return opening.dialog->IsShownOnScreen(); }));
    // A view that keeps its window gives no event to wait for, so the test allows a fixed time in
    // which a wrong change would have reached the screen.
    PumpEvents(1500);
    shot = OrvaneTest::GrabScreen(screen);
    OrvaneTest::SaveScreenshot(shot, "colour-set-manager-over-views");
    EXPECT_NEAR(meanGrey(shot), before, 3.0) << "the slice views keep their window";
    opening.dialog->Destroy();
    PumpEvents(100);
    // The application manager was given the address of a local object, so it is cleared before
    // that object goes out of scope.
    VeloCore::AppManager::GetInstance().SetAppManager(nullptr);
    view->Uninitialize();
}

} // namespace
