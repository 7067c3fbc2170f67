// The configuration sections as their preference pages and the export keep them: what a save writes,
// when it writes nothing, the stored forms of maps, colours and enumerations, and the texts the
// log gets.
#include "Core/Parameters/VeloParam3DScene.h"
#include "Core/Parameters/VeloParamAdvance.h"
#include "Core/Parameters/VeloParamApplication.h"
#include "Core/Parameters/VeloParamColors.h"
#include "Core/Parameters/VeloParamKitImplant.h"
#include "Core/Parameters/VeloParamMPR.h"
#include "Core/Parameters/VeloParamMouseMode.h"
#include "Core/Parameters/VeloParamSlidingDirection.h"
#include "Core/Parameters/VeloParamTemplates.h"
#include "Core/Parameters/VeloParamUnits.h"
#include "Core/Vocabulary/ViewIdentifiers.h"

#include "Visualization/GraphicObjects/Implant.h"
#include "Visualization/Preferences/CVisuPreferences.h"

#include "ConfigTestSupport.h"

#include <sys/stat.h>

#include <filesystem>

using VeloTest::FreshStores;

namespace {

wxString W(const char* text) {
    return wxString::FromUTF8(text);
}

// Gives each test fresh stores and working colour names, and undoes afterwards what loading or
// saving a kit leaves in the library.
class Sections : public FreshStores {
protected:
    void SetUp() override {
        FreshStores::SetUp();
        // Several tests store colours as words such as "red" or "blue", so the names must be there
        // before a section reads them.
        VeloTest::UseColourNames();
    }
    void TearDown() override {
        // The library's kit appearance is process-wide: every test starts from the library's own.
        Visualization::GraphicObjects::Implant::KitColours() =
            Visualization::GraphicObjects::ImplantKitColours();
        // The base goes last here and first in SetUp, so the stores outlive the fixture's own
        // clean-up.
        FreshStores::TearDown();
    }
};

// Stores of an exported viewer: two INI files of the test's own.
class ExportedStores {
public:
    explicit ExportedStores(const std::string& folder)
        : m_Global(folder + "/GlobalConfig.ini"), m_Local(folder + "/LocalConfig.ini") {
        // The folder must exist before the files can be written. Both start empty, so a key found
        // in them later was put there by the save under test.
        std::filesystem::create_directories(folder);
        OrvaneTest::WriteFile(m_Global, "");
        OrvaneTest::WriteFile(m_Local, "");
    }
    std::unique_ptr<VeloConfigPaths> Open() const {
        return std::make_unique<VeloConfigPaths>(wxString::FromUTF8(m_Global), wxString::FromUTF8(m_Local));
    }
    // A per-user value of the files as they are now.
    std::string Stored(const std::string& path) const {
        // Opens the file anew for each question and so sees what reached the disk. A missing key
        // and an empty value both read as an empty text.
        return Vantel::Settings(m_Local, Vantel::Settings::IniFormat).Value(path, std::string());
    }
    const std::string& Local() const { return m_Local; }

private:
    std::string m_Global;
    std::string m_Local;
};

// Save compares the section with what is stored and then writes the whole group, not the changed
// entry alone. The cross-section output stands outside both the comparison and the write.
TEST_F(Sections, AdvancedSaveWritesOnlyWhatDiffersAndNeverTheCrossSectionOutput) {
    Put(true, "Tessaly/Advance/Unique Instance", "0");
    Put(true, "Tessaly/Advance/Mesh Decimation Threshold", "-1");
    VeloParamAdvance advance;
    advance.Load(wxString());
    // The threshold is an unsigned 32-bit number: the stored "-1" wraps to 2^32 - 1. The save
    // further down writes it as 4294967295, no longer as -1.
    EXPECT_EQ(advance.m_MeshDecimationThreshold, 4294967295u);
    EXPECT_FALSE(advance.Save(wxString())) << "nothing changed";
    EXPECT_FALSE(IsStored(true, "Tessaly/Advance/Setting Page"));

    advance.m_CrossSectionAdditionalOutput = W("sc");
    EXPECT_FALSE(advance.Save(wxString())) << "the cross-section output is not compared";
    EXPECT_FALSE(IsStored(true, "Tessaly/Advance/Cross Section Additional Output"));

    advance.m_ScreenShotInReview = true;
    advance.m_LoggingPath = W("/var/log/velo");
    ASSERT_TRUE(advance.Save(wxString()));
    // Two fields were changed, but nine entries are expected, the untouched ones with their
    // current values. Flags are stored as 0 and 1, although the text for the log says false and
    // true.
    const struct {
        const char* entry;
        const char* text;
    } written[] = {{"Setting Page", "0"},
                   {"Unique Instance", "0"},
                   {"Mesh Decimation Threshold", "4294967295"},
                   {"Logging Level", "4"},
                   {"Logging Path", "/var/log/velo"},
                   {"ScreenShot in Review", "1"},
                   {"SlicesPreset Path", ""},
                   {"Display ROI Volume", "0"},
                   {"BestFit zoom bold", "0"}};
    for (const auto& w : written) {
        EXPECT_TRUE(IsStored(true, std::string("Tessaly/Advance/") + w.entry)) << w.entry;
        EXPECT_EQ(Stored(true, std::string("Tessaly/Advance/") + w.entry), w.text) << w.entry;
    }
    EXPECT_FALSE(IsStored(true, "Tessaly/Advance/Cross Section Additional Output"));
    VeloParamAdvance again;
    again.Load(wxString());
    // The object compared with still holds "sc", which did not reach the store; the two count as
    // equal all the same.
    EXPECT_TRUE(again.IsEqual(advance));
    EXPECT_FALSE(again.Save(wxString()));

    const wxString text = advance.ToString();
    EXPECT_TRUE(text.StartsWith(W("@Setting Page : false\n@Unique Instance : false\n"))) << text;
    EXPECT_NE(text.Find(W("@Logging Level : false\n@Logging Level : 4\n@Logging Path : /var/log/velo\n")),
              wxNOT_FOUND)
        << text;
    EXPECT_TRUE(text.EndsWith(W("@3D Parallel Projection : false\n@3D Parallel Projection : false\n"
                                "@Show equipment origin in 3D views : false\n@BestFit zoom bold : false\n")))
        << text;
}

TEST_F(Sections, AnUnknownQualityIsWrittenBackUndefinedAndTheExportsSceneGoesToItsOwnStores) {
    Put(true, "Tessaly/3DScene/Shading", "1");
    Put(true, "Tessaly/3DScene/Quality", "high");
    Put(true, "Tessaly/3DScene/No3D", "0");
    Put(true, "Tessaly/3DScene/InitNo3D", "0");
    Put(true, "Tessaly/3DScene/Preferred Volume Mapper", "Texture3D");
    VeloParam3DScene scene;
    ASSERT_TRUE(scene.Load(wxString()));
    // "high" is not a known quality key, so it reads as 3, whose key is "UnDef". The load still
    // succeeds, and the next save replaces the unknown word.
    EXPECT_EQ(scene.m_Quality, 3);
    EXPECT_EQ(scene.ToString(), W("@Shading : true\n@Quality : UnDef\n@No3D : false\n@InitNo3D : false\n"
                                  "@Preferred Volume Mapper : Texture3D\n"));

    const ExportedStores exported(File("export"));
    std::unique_ptr<VeloConfigPaths> stores = exported.Open();
    // SaveTo compares with the viewer's own stores, not with the target. The exported files are
    // still empty, yet nothing is written, because the scene equals what the viewer holds.
    EXPECT_FALSE(scene.SaveTo(*stores, wxString())) << "equal to what the viewer's stores hold";
    EXPECT_EQ(exported.Stored("Tessaly/3DScene/No3D"), "");
    scene.m_No3D = scene.m_InitNo3D = true;
    ASSERT_TRUE(scene.SaveTo(*stores, wxString()));
    EXPECT_EQ(exported.Stored("Tessaly/3DScene/No3D"), "1");
    EXPECT_EQ(exported.Stored("Tessaly/3DScene/Quality"), "UnDef");
    EXPECT_EQ(Stored(true, "Tessaly/3DScene/No3D"), "0") << "the viewer's own stores are left";

    // No3D is back at its stored value; InitNo3D, still true against a stored 0, is what makes
    // this save write.
    scene.m_No3D = false;
    ASSERT_TRUE(scene.Save(wxString()));
    EXPECT_EQ(Stored(true, "Tessaly/3DScene/Quality"), "UnDef");
    EXPECT_EQ(Stored(true, "Tessaly/3DScene/InitNo3D"), "1");

    ASSERT_EQ(::chmod(exported.Local().c_str(), 0444), 0);
    // Opened again after the permissions changed, so that the store works on the read-only file.
    stores = exported.Open();
    // A fresh difference is needed here: without one, SaveTo would answer false for an unchanged
    // scene and the refused write would go untested.
    scene.m_Shading = false;
    EXPECT_FALSE(scene.SaveTo(*stores, wxString())) << "a store that refuses the writes";
}

// Save answers false and leaves the store alone even when the buttons are not stored yet; writing
// them takes a call of Store, which skips values already there.
TEST_F(Sections, OnlyTheMouseModesStoreWritesTheButtons) {
    // The modes come in the order left, right, wheel: 0 is stored as "Lut", 4096 as "Pan" and 256
    // as "Zoom".
    VeloParamMouseMode mouse(0, 4096, 256);
    EXPECT_FALSE(mouse.Save(wxString()));
    EXPECT_FALSE(IsStored(true, "Tessaly/MouseMode/LEFT"));
    EXPECT_EQ(mouse.ToString(), W("false"));
    ASSERT_TRUE(mouse.Store(wxString()));
    EXPECT_EQ(Stored(true, "Tessaly/MouseMode/LEFT"), "Lut");
    EXPECT_EQ(Stored(true, "Tessaly/MouseMode/RIGHT"), "Pan");
    EXPECT_EQ(Stored(true, "Tessaly/MouseMode/WHEEL"), "Zoom");
    EXPECT_FALSE(mouse.Store(wxString())) << "stored already";
    const VeloParamMouseMode copy(static_cast<const VeloParameter&>(mouse));
    EXPECT_EQ(copy, mouse);
}

// An unusable size does not fail the load: the section keeps its default of 12 and answers true.
// The object is made anew for each size, so no earlier value can pass for the default.
TEST_F(Sections, TheUnitsFontSizeOutsideItsRangeIsIgnoredAndAChangedUnitIsWrittenByItsKey) {
    Put(true, "Shared/General/Conventions/LengthUnit", "mm");
    for (const char* size : {"29", "7", "6.5", "100"}) {
        Put(true, "Shared/General/Conventions/MeasureFontSize", size);
        VeloParamUnits units;
        EXPECT_TRUE(units.Load(wxString()));
        EXPECT_EQ(units.m_MeasureFontSize, 12) << size;
    }
    Put(true, "Shared/General/Conventions/MeasureFontSize", "28.9");
    VeloParamUnits units;
    EXPECT_TRUE(units.Load(wxString()));
    // The fraction is cut off, not rounded: 28.9 becomes 28 and is accepted, while 29 was refused
    // above.
    EXPECT_EQ(units.m_MeasureFontSize, 28);
    // The comparison is between values as loaded, 28 on both sides, so the stored text "28.9"
    // stays until something else changes. The next save then writes "28" along with the unit.
    EXPECT_FALSE(units.Save(wxString())) << "nothing changed";
    units.m_LengthUnit = 2;
    ASSERT_TRUE(units.Save(wxString()));
    EXPECT_EQ(Stored(true, "Shared/General/Conventions/LengthUnit"), "in");
    EXPECT_EQ(Stored(true, "Shared/General/Conventions/MeasureFontSize"), "28");
    EXPECT_EQ(units.ToString(), W("@LengthUnit : in\n@MeasureFontSize : 28\n"));

    ASSERT_TRUE(units.DeleteStored(wxString()));
    EXPECT_FALSE(IsStored(true, "Shared/General/Conventions/LengthUnit"));
}

// Load itself moves the unit: it copies the former group's value to the shared one and deletes the
// old key. Once the shared key exists, the former group is left as it is.
TEST_F(Sections, TheUnitMovesFromItsFormerGroupOnlyOnce) {
    Put(true, "Tessaly/Units/LengthUnit", "in");
    VeloParamUnits units;
    units.Load(wxString());
    EXPECT_EQ(Stored(true, "Shared/General/Conventions/LengthUnit"), "in");
    EXPECT_FALSE(IsStored(true, "Tessaly/Units/LengthUnit"));
    // A value that shows up in the former group later stays there: the shared one counts.
    Put(true, "Tessaly/Units/LengthUnit", "mm");
    units.Load(wxString());
    // 2 stands for "in", the value moved by the first load, not the "mm" put since.
    EXPECT_EQ(units.m_LengthUnit, 2);
    EXPECT_EQ(Stored(true, "Tessaly/Units/LengthUnit"), "mm");
    EXPECT_EQ(Stored(true, "Shared/General/Conventions/LengthUnit"), "in");
}

// All five keys of the section are present, the two template lists as empty texts, because a load
// with a key missing answers false.
TEST_F(Sections, ReviewColumnsReadEitherSeparatorInAnyLocale) {
    Put(true, "Tessaly/Templates/Template4Views", "3D Top Left");
    Put(true, "Tessaly/Templates/PrintTemplates", "");
    Put(true, "Tessaly/Templates/VisuTemplates", "");
    Put(true, "Tessaly/Templates/ReviewMaxColumnCount", "7");
    // Stays in force to the end of the test, so that both spellings are read under it.
    const VeloTest::CommaLocales comma;
    for (const char* count : {"3,5", "3.5"}) {
        Put(true, "Tessaly/Templates/ReviewColumnCount", count);
        VeloParamTemplates templates;
        EXPECT_TRUE(templates.Load(wxString()));
        EXPECT_EQ(templates.m_ReviewColumnCount, 3) << count;
        // Load passes the counts on to the process-wide preferences, so a caller gets them there
        // without the section.
        EXPECT_EQ(CVisuPreferences::Instance().GetReviewColumnCount(), 3) << "handed on";
        EXPECT_EQ(CVisuPreferences::Instance().GetReviewMaxColumnCount(), 7);
    }
}

TEST_F(Sections, PrintTemplatesAreTakenByLayoutWithoutTheirExtension) {
    VeloParamTemplates only;
    Put(true, "Tessaly/Templates/Template4Views", "3D Bottom Left");
    // One key of five is stored: its value is taken, the others keep their defaults, and the
    // answer is false.
    EXPECT_FALSE(only.Load(wxString()));
    EXPECT_EQ(only.m_Quadrant3D, 3);
    EXPECT_EQ(only.m_PrintTemplates, VeloParamTemplates().m_PrintTemplates);
    EXPECT_EQ(only.m_ReviewColumnCount, 5);
    EXPECT_EQ(only.m_ReviewMaxColumnCount, 8);
    EXPECT_EQ(only.ToString(), W("@Template4Views : 3D Bottom Left"));

    // The texts are pairs divided by bars. "4 Views" is paired with an empty name here, and
    // "Nothing" is no known layout.
    Put(true, "Tessaly/Templates/PrintTemplates", "Review|MyTemplate.xml|ST Implants|Report 1.2|4 Views||");
    Put(true, "Tessaly/Templates/VisuTemplates", "Implant|/srv/templates/implant.xml|Nothing|/x.xml|");
    VeloParamTemplates templates;
    EXPECT_FALSE(templates.Load(wxString()));
    VeloParamTemplates expected;
    expected.m_PrintTemplates[W("Review")] = W("MyTemplate");
    // The extension is whatever follows the last dot, so "Report 1.2" loses its ".2" just as
    // "MyTemplate.xml" loses its ".xml".
    expected.m_PrintTemplates[W("ST Implants")] = W("Report 1");
    EXPECT_EQ(templates.m_PrintTemplates, expected.m_PrintTemplates) << "an empty name changes nothing";
    // Layout templates keep their full path with the extension. The unknown layout name is filed
    // under 0.
    EXPECT_EQ(templates.m_LayoutTemplates,
              (std::map<int, wxString>{{4101, W("/srv/templates/implant.xml")}, {0, W("/x.xml")}}));

    // Incomplete: all five are written, even though nothing changed.
    ASSERT_TRUE(templates.Save(wxString()));
    // Written in ascending order of the layout code, 0 before 4101. The code 0 is spelled "UnDef",
    // so the word "Nothing" does not survive the round trip.
    EXPECT_EQ(Stored(true, "Tessaly/Templates/VisuTemplates"),
              "UnDef|/x.xml|Implant|/srv/templates/implant.xml|");
    EXPECT_EQ(Stored(true, "Tessaly/Templates/ReviewColumnCount"), "5");
    const std::string print = Stored(true, "Tessaly/Templates/PrintTemplates");
    // rfind with position 0 looks at the start of the text alone, so this asks whether the list
    // begins with the default "4 Views" pair, which the empty name above has not removed.
    EXPECT_EQ(print.rfind("4 Views|A4 black - 1to1 - 4views|", 0), 0u) << print;
    EXPECT_NE(print.find("|Review|MyTemplate|"), std::string::npos) << print;
    VeloParamTemplates again;
    EXPECT_TRUE(again.Load(wxString()));
    EXPECT_EQ(again, templates);
    EXPECT_FALSE(again.Save(wxString()));
}

TEST_F(Sections, SlidingFlagsReadTrueForTrueAndPositiveNumbersOnly) {
    // Letter case does not matter for the word and any number above zero counts: "TRUE", "1" and
    // "2" are true, while "-1", "yes" and "False" are not.
    Put(true, "Tessaly/SlidingDirection/IsSlidingDirectionInverted",
        "Axial|TRUE|Coronal|1|Sagittal|-1|Panoramic|2|Oblique|yes|Orient1|False|");
    VeloParamSlidingDirection sliding;
    EXPECT_TRUE(sliding.Load(wxString()));
    std::map<int, bool> expected;
    // The map holds an entry for every view type, including those the stored text does not name,
    // which read as false.
    for (const int type : GetAllViewTypes())
        expected[type] = false;
    // Axial, Coronal and Panoramic, in this order.
    expected[0x200001] = expected[0x200002] = expected[0x200008] = true;
    EXPECT_EQ(sliding.m_Inverted, expected);
}

TEST_F(Sections, ADefaultSlidingSectionWritesAllTwentyOnePairs) {
    // The stored inversion gives the default section something to differ from, so that its save
    // writes. Axial then stands as 0 in the full list.
    Put(true, "Tessaly/SlidingDirection/IsSlidingDirectionInverted", "Axial|1|");
    VeloParamSlidingDirection defaults;
    ASSERT_TRUE(defaults.Save(wxString()));
    const std::string text = Stored(true, "Tessaly/SlidingDirection/IsSlidingDirectionInverted");
    EXPECT_EQ(text, "UnDef|0|3D|0|3DOrient|0|3DPano|0|3DSeg1|0|3DSeg2|0|Axial|0|Coronal|0|Sagittal|0|"
                    "Panoramic|0|Oblique|0|Orient1|0|Orient2|0|Orient3|0|Segment1|0|Segment2|0|Oblique1|0|"
                    "Oblique2|0|Stack|0|Localizer1|0|Localizer2|0|");
    EXPECT_FALSE(defaults.Save(wxString())) << "the same again";
    EXPECT_TRUE(defaults.ToString().StartsWith(W("UnDef : 0\n3D : 0\n")));
}

// Stored pairs are laid over the default map: naming one view changes that view and leaves the
// other eleven as they were.
TEST_F(Sections, AViewColourChangesAloneAndAMalformedBackgroundKeepsItsDefault) {
    Put(true, "Tessaly/Colors/ViewsColour", "Axial|rgb(1, 2, 3)|");
    VeloParamColors colours;
    EXPECT_TRUE(colours.Load(wxString()));
    VeloParamColors expected;
    expected.m_ViewColours[0x200001] = wxColour(1, 2, 3);
    EXPECT_EQ(colours.m_ViewColours, expected.m_ViewColours);
    EXPECT_EQ(colours.m_ViewColours.size(), 12u);

    Put(true, "Tessaly/Colors/Background3D", "rgb(1, 2)");
    // A text in the rgb form with a number missing fails the load, whereas the unknown word
    // further down does not. The colour stays at its default in both cases.
    EXPECT_FALSE(colours.Load(wxString()));
    EXPECT_EQ(colours.m_Background3D, wxColour(26, 26, 26));
    // A word the colour database lacks leaves the colour too, but still reads.
    Put(true, "Tessaly/Colors/Background3D", "no such colour");
    Put(true, "Tessaly/Colors/BackgroundCanvas", "red");
    EXPECT_TRUE(colours.Load(wxString()));
    EXPECT_EQ(colours.m_Background3D, wxColour(26, 26, 26));
    EXPECT_EQ(colours.m_BackgroundCanvas, wxColour(255, 0, 0));

    Put(true, "Tessaly/Colors/GraphicObjectsColor", "Canal|#102030|Unknown|blue|");
    colours.Load(wxString());
    // Hexadecimal colours are read too: 10, 20 and 30 are 16, 32 and 48. Measure2D, which the text
    // does not name, keeps its green.
    EXPECT_EQ(colours.m_ObjectColours.at(0x1000), wxColour(16, 32, 48));
    EXPECT_EQ(colours.m_ObjectColours.at(0), wxColour(0, 0, 255)) << "a kind without a key is 0";
    EXPECT_EQ(colours.m_ObjectColours.at(0x100), wxColour(0, 255, 0));
}

// Before the list of all views there was one entry per view, and it is still read when the list is
// missing. Once the list exists it alone counts, even for views it leaves out.
TEST_F(Sections, WithoutTheViewColoursTheFormerEntriesCount) {
    Put(true, "Tessaly/Colors/Coronal", "rgb(10, 20, 30)");
    VeloParamColors colours;
    EXPECT_TRUE(colours.Load(wxString()));
    EXPECT_EQ(colours.m_ViewColours.at(0x200002), wxColour(10, 20, 30));
    EXPECT_EQ(colours.m_ViewColours.at(0x200001), wxColour(255, 192, 1));
    Put(true, "Tessaly/Colors/ViewsColour", "Sagittal|rgb(4, 5, 6)|");
    colours.Load(wxString());
    // The same object is loaded again, so the colour from the former entry must give way to the
    // default and not linger from the first load.
    EXPECT_EQ(colours.m_ViewColours.at(0x200002), wxColour(192, 1, 255)) << "the former entry is not read";
}

TEST_F(Sections, ASavedDefaultColourSectionWritesItsMapsInAscendingOrder) {
    // The default section needs a difference to be saved; the stored black provides it and is then
    // overwritten.
    Put(true, "Tessaly/Colors/Background3D", "black");
    VeloParamColors defaults;
    ASSERT_TRUE(defaults.Save(wxString()));
    EXPECT_EQ(Stored(true, "Tessaly/Colors/Background3D"), "rgb(26, 26, 26)");
    const std::string views = Stored(true, "Tessaly/Colors/ViewsColour");
    EXPECT_EQ(views.rfind("Axial|rgb(255, 192, 1)|Coronal|rgb(192, 1, 255)|", 0), 0u) << views;
    EXPECT_EQ(views.back(), '|');
    // Ordered by kind code, Measure2D (0x100) before Canal (0x1000), not by name. Some colours are
    // written as a word and others as an rgb triple; the load below reads both back.
    EXPECT_EQ(Stored(true, "Tessaly/Colors/GraphicObjectsColor"),
              "Measure2D|rgb(0, 255, 0)|Canal|rgb(255, 128, 0)|Note|yellow|MeasureDottedLine|red|");
    EXPECT_FALSE(defaults.Save(wxString()));
    VeloParamColors back;
    back.Load(wxString());
    EXPECT_EQ(back, defaults);
    EXPECT_TRUE(
        back.ToString().StartsWith(W("Background3D : rgb(26, 26, 26)\n@BackgroundCanvas : rgb(26, 26, 26)\n"
                                     "Axial : rgb(255, 192, 1)\n")));
}

TEST_F(Sections, TheKitsPartsFollowTheStoredBitsAndItsColoursReachTheLibrary) {
    VeloParamKitImplant kit;
    EXPECT_TRUE(kit.Load(wxString()));
    EXPECT_EQ(kit.m_AbutmentColour, wxColour(58, 165, 242));
    EXPECT_EQ(kit.m_RestorativeSpaceColour, wxColour(255, 255, 0));
    EXPECT_DOUBLE_EQ(kit.m_RestorativeSpaceLength, 10.0);
    // One bit per part: 27 is 1 + 2 + 8 + 16, the bits 0, 1, 3 and 4. Bit 2 belongs to no part in
    // the map.
    EXPECT_EQ(kit.m_Visibility, 27);

    // 4 sets just bit 2, so all four parts read as hidden while the number itself is kept.
    // UpdateVisibilityBits rebuilds the number from the parts and so arrives at 0.
    Put(true, "Tessaly/Kit Implant/Kit Implant Visibility", "4");
    EXPECT_TRUE(kit.Load(wxString()));
    EXPECT_EQ(kit.m_Visibility, 4);
    EXPECT_EQ(kit.m_VisibleParts, (std::map<int, bool>{{0, false}, {1, false}, {3, false}, {4, false}}));
    kit.UpdateVisibilityBits();
    EXPECT_EQ(kit.m_Visibility, 0);
    Put(true, "Tessaly/Kit Implant/Kit Implant Visibility", "3");
    kit.Load(wxString());
    EXPECT_EQ(kit.m_VisibleParts, (std::map<int, bool>{{0, true}, {1, true}, {3, false}, {4, false}}));

    // A reference to the library's own appearance, not a copy, so the checks below see what each
    // load and save hands over.
    const auto& appearance = Visualization::GraphicObjects::Implant::KitColours();
    Put(true, "Tessaly/Kit Implant/Color Abutment", "rgb(1, 2, 3)");
    Put(true, "Tessaly/Kit Implant/Color Restorative Space", "rgb(1, 2)");
    Put(true, "Tessaly/Kit Implant/Restorative Space Length", "7.5");
    // The malformed colour makes the answer false but does not stop the rest: the abutment colour
    // and the length are taken and reach the library.
    EXPECT_FALSE(kit.Load(wxString())) << "a malformed colour";
    EXPECT_EQ(kit.m_AbutmentColour, wxColour(1, 2, 3));
    EXPECT_EQ(kit.m_RestorativeSpaceColour, wxColour(255, 255, 0));
    // The library keeps colour parts from 0 to 1, so 1 of 255 arrives as 1 / 255.
    EXPECT_DOUBLE_EQ(appearance.abutment[0], 1 / 255.0);
    EXPECT_DOUBLE_EQ(appearance.abutment[2], 3 / 255.0);
    EXPECT_DOUBLE_EQ(appearance.restorativeSpace[2], 0.0) << "the library's colour stays";
    EXPECT_DOUBLE_EQ(appearance.restorativeSpaceLength, 7.5);
    // A new section starts from fixed defaults, not from the library's present colours, which the
    // load above has changed.
    EXPECT_EQ(VeloParamKitImplant().m_AbutmentColour, wxColour(58, 165, 242)) << "the defaults were kept";

    VeloParamKitImplant edited;
    edited.m_RestorativeSpaceColour = wxColour(0, 0, 255);
    // The edited section was not loaded, so its save puts all its own values over the stored ones:
    // visibility 3 becomes 27 again.
    ASSERT_TRUE(edited.Save(wxString()));
    EXPECT_EQ(Stored(true, "Tessaly/Kit Implant/Color Restorative Space"), "blue");
    EXPECT_EQ(Stored(true, "Tessaly/Kit Implant/Kit Implant Visibility"), "27");
    // A save updates the library as well as the store. The abutment colour there goes from 1 / 255
    // back to the default's 58 / 255, though that field was not edited.
    EXPECT_DOUBLE_EQ(appearance.restorativeSpace[2], 1.0);
    EXPECT_DOUBLE_EQ(appearance.abutment[0], 58 / 255.0) << "the saved section's own colours";
    EXPECT_EQ(edited.ToString(),
              W("Abutment : rgb(58, 165, 242)\nRestorative space : blue\nLength Restorative Space (mm) : 10\n"
                "Kit Implant Visibility : 27\n"));
}

// The spacing is read first and its absence ends the load, so the activation list is not looked
// at. With the spacing there, the list counts even while other keys are missing and the answer is
// still false.
TEST_F(Sections, MprEntriesCountOnlyAfterTheSpacingAndFlagsReadTrueOnlyForTrue) {
    Put(true, "Tessaly/MPR/m_keywordreformatActivation", "Others|false|");
    VeloParamMPR mpr;
    EXPECT_FALSE(mpr.Load(wxString()));
    EXPECT_TRUE(mpr.m_ReformatActivation.at(7)) << "no spacing: the list is not read";

    Put(true, "Tessaly/MPR/MPRSpacing", "500");
    EXPECT_FALSE(mpr.Load(wxString()));
    EXPECT_EQ(mpr.m_Spacing, 500);
    VeloParamMPR expected;
    expected.m_ReformatActivation[7] = false;
    EXPECT_EQ(mpr.m_ReformatActivation, expected.m_ReformatActivation);

    Put(true, "Tessaly/MPR/m_keywordreformatActivation", "Others|True|");
    mpr.Load(wxString());
    // The case of the word matters here: "True" reads as false, unlike in the sliding flags.
    EXPECT_FALSE(mpr.m_ReformatActivation.at(7));
    Put(true, "Tessaly/MPR/AutoComputeArch", "0");
    Put(true, "Tessaly/MPR/AutoClippingThreshold", "12,7");
    EXPECT_TRUE(mpr.Load(wxString()));
    // This flag works with words: "0" leaves it true, and "false", the form the save below writes,
    // turns it off.
    EXPECT_TRUE(mpr.m_AutoComputeArch);
    // The decimal comma is understood and the fraction dropped: "12,7" gives 12. The save that
    // follows compares 12 with 12 and leaves the stored text.
    EXPECT_EQ(mpr.m_AutoClippingThreshold, 12);
    EXPECT_FALSE(mpr.Save(wxString()));

    mpr.m_AutoComputeArch = false;
    mpr.m_AutoClippingThreshold = 44;
    mpr.m_ReformatActivation[7] = true;
    ASSERT_TRUE(mpr.Save(wxString()));
    EXPECT_EQ(Stored(true, "Tessaly/MPR/AutoComputeArch"), "false");
    EXPECT_EQ(Stored(true, "Tessaly/MPR/AutoClippingThreshold"), "44");
    const std::string activation = Stored(true, "Tessaly/MPR/m_keywordreformatActivation");
    // "Others|true|" has twelve characters; it stands at the end of the list.
    EXPECT_EQ(activation.substr(activation.size() - 12), "Others|true|") << activation;
    // Saving passes the threshold on to the process-wide preferences too.
    EXPECT_DOUBLE_EQ(CVisuPreferences::Instance().GetAutoClippingThreshold(), 44.0);
    VeloParamMPR back;
    EXPECT_TRUE(back.Load(wxString()));
    EXPECT_EQ(back, mpr);
    // The text for the log has the spacing and the threshold, but neither the arch flag nor the
    // activation list.
    EXPECT_EQ(mpr.ToString(), W("@MPRSpacing : 500\n@AutoClippingThreshold : 44\n"));
}

// The application type comes from the store that is not the user's. The first check puts "ENT"
// into the user's store and still gets 0; put into the other store, the same text gives 1.
TEST_F(Sections, TheApplicationTypeIsNeverWrittenAndAnImagingCentresTypeIsNotCompared) {
    Put(true, "Tessaly/Application/Business Mode", "ENT");
    EXPECT_EQ(VeloParamApplication().m_BusinessMode, 0) << "the user's store holds no type";

    Put(false, "Tessaly/Application/Business Mode", "ENT");
    const ExportedStores exported(File("export"));
    const std::unique_ptr<VeloConfigPaths> stores = exported.Open();
    VeloParamApplication application;
    application.Load(wxString());
    EXPECT_EQ(application.m_BusinessMode, 1);
    EXPECT_FALSE(application.SaveTo(*stores, wxString())) << "nothing differs";
    EXPECT_FALSE(application.Save(wxString()));
    EXPECT_FALSE(IsStored(true, "Tessaly/Application/Easy Mode"));

    // 2 is the imaging centre. It differs from the loaded type 1, but this one value is left out
    // of the comparison, so there is nothing to save. The change to 0 after it does count.
    application.m_BusinessMode = 2;
    EXPECT_FALSE(application.SaveTo(*stores, wxString())) << "an imaging centre's type is not compared";
    EXPECT_EQ(exported.Stored("Tessaly/Application/Easy Mode"), "");
    application.m_BusinessMode = 0;
    ASSERT_TRUE(application.SaveTo(*stores, wxString()));
    EXPECT_EQ(exported.Stored("Tessaly/Application/Easy Mode"), "1");
    EXPECT_EQ(exported.Stored("Tessaly/Application/StandAlone"), "0");
    EXPECT_EQ(exported.Stored("Tessaly/Application/Default Tab"), "4 Views");
    // The type is what set off this save, yet it is the one entry not written with the others.
    EXPECT_EQ(exported.Stored("Tessaly/Application/Business Mode"), "");
    EXPECT_FALSE(IsStored(true, "Tessaly/Application/Easy Mode")) << "the viewer's own stores are left";

    application.m_EasyMode = false;
    application.m_StandAlone = true;
    ASSERT_TRUE(application.Save(wxString()));
    EXPECT_EQ(Stored(true, "Tessaly/Application/Easy Mode"), "0");
    EXPECT_EQ(Stored(true, "Tessaly/Application/StandAlone"), "1");
    // The text is the one put by the test at the start; the section's own type is 0 by now, so a
    // write would have replaced it.
    EXPECT_EQ(Stored(true, "Tessaly/Application/Business Mode"), "ENT") << "never written";
    EXPECT_EQ(
        application.ToString(),
        W("@Easy Mode : false\n@Business Mode : Dental\n@Stand Alone : true\n@Default Tab : 4 Views\n"));
    EXPECT_EQ(BusinessModeToLabel(2), W("Imaging Center"));
    EXPECT_EQ(BusinessModeToLabel(9), W("UnDef"));
    // Keys are matched letter for letter: with a small "c" the text is no key and gives 3.
    EXPECT_EQ(StringToBusinessMode(W("Imaging center")), 3);
}

} // namespace
