// The preferences dialog and the page base on an X server of the test's own: which pages each kind of
// practice gets, what the dialog's OK, Apply and Cancel store and announce, the mementos it keeps to
// itself while open, a page's Reset, and the dialog shown with each of its pages.
#include "SettingsTestSupport.h"

#include "Tools/Settings/VeloSettingsPage3DScene.h"
#include "Tools/Settings/VeloSettingsPageAdvance.h"
#include "Tools/Settings/VeloSettingsPageMPR.h"
#include "Tools/Settings/VeloSettingsPageUnits.h"

#include "Core/Parameters/VeloParam3DScene.h"
#include "Core/Parameters/VeloParamAdvance.h"
#include "Core/Parameters/VeloParamApplication.h"
#include "Core/Parameters/VeloParamUnits.h"
#include "Core/Vocabulary/LengthUnits.h"

#include "Controls/ToggleButton.h"

#include "OnScreenInput.h"
#include "UnwritablePath.h"

#include <wx/tglbtn.h>
#include <wx/uiaction.h>

#include <algorithm>

using namespace SettingsTest;

namespace {

// Opens the dialog over prepared settings, works its pages' controls, leaves it by a button and
// compares the store and the announcements with those from before. A control changes only its
// page's copy of a section; Apply and OK store the changed sections, and Cancel puts back what an
// Apply had stored. Tests that compare whole stores first call StoreEverySection, because an OK
// also writes sections that were never stored.
class SettingsDialogTest : public SettingsFixture {
protected:
    // Every section stored once, as after a first use of the dialog: from then on a save writes only
    // a change.
    void StoreEverySection() {
        Velo::SettingsDialog* dialog = Open();
        Press(dialog, wxID_OK);
        // Later Heard checks then count only what the test itself causes.
        m_Log.clear();
    }
    // Reads the store and not the page. The texts Low, Medium and High go with the preset radios
    // 0, 1 and 2.
    std::string Quality() { return Stored(true, "Tessaly/3DScene/Quality"); }
};

// Needs no fixture: ChoosePages works from two sections alone and makes no window. The kinds are
// compared as lists, so their order counts as well as their presence.
TEST(SettingsPageChoice, EachKindOfPracticeGetsItsPages) {
    VeloParamApplication dental;
    dental.m_BusinessMode = 0;
    // Copied once the mode is set, so each variant differs from the dental practice in a single
    // field.
    VeloParamApplication standAlone = dental;
    standAlone.m_StandAlone = true;
    VeloParamApplication ent = dental;
    ent.m_BusinessMode = 1;
    VeloParamApplication centre = dental;
    centre.m_BusinessMode = 2;
    VeloParamAdvance plain;
    VeloParamAdvance withPage;
    withPage.m_SettingPage = true;
    // Adds no page of its own: the expected list gains only kind 6, at its end.
    withPage.m_FiltersParameters = true;
    const struct {
        const char* what;
        const VeloParamApplication& application;
        const VeloParamAdvance& advance;
        std::vector<int> kinds;
    } cases[] = {
        {"dental", dental, plain, {9, 5, 1, 2, 3, 4, 10, 7, 8, 11}},
        {"stand-alone: no 3D scene, no annotations", standAlone, plain, {9, 1, 2, 3, 4, 10, 7, 8}},
        {"ENT: no implant kit", ent, plain, {9, 5, 1, 2, 3, 4, 10, 7, 11}},
        {"imaging centre: sliding directions", centre, plain, {9, 5, 1, 2, 3, 4, 10, 12, 7, 8, 11}},
        {"advanced page shown", dental, withPage, {9, 5, 1, 2, 3, 4, 10, 7, 8, 11, 6}},
    };
    for (const auto& c : cases) {
        std::vector<int> kinds;
        for (const auto& page : Velo::SettingsDialog::ChoosePages(c.application, c.advance))
            kinds.push_back(page.kind);
        EXPECT_EQ(kinds, c.kinds) << c.what;
    }
    // The centre's order is 9, 5, 1, 2, 3, 4, 10, 12, so index 7 is the sliding directions. The
    // advanced page goes last and shifts no index before it.
    const auto pages = Velo::SettingsDialog::ChoosePages(centre, withPage);
    EXPECT_STREQ(pages.front().label, "Application");
    EXPECT_STREQ(pages.front().art, "wxART_SETTINGS");
    EXPECT_STREQ(pages[7].label, "Sliding directions");
    EXPECT_STREQ(pages[7].art, "wxART_SETTINGSVIEWORDER");
}

TEST_F(SettingsDialogTest, KindsOutsideTheTableMakeNoPageAndTheOthersTheirNamedPage) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Pages");
    m_Windows.push_back(frame);
    // The table runs from 1 to 12; these are the values just outside either end, and a negative
    // one.
    for (const int kind : {0, 13, -1})
        EXPECT_EQ(CreateSettingsPage(frame, -1, kind), nullptr) << kind;
    // A null result alone would not show a window made and left behind in its parent.
    EXPECT_EQ(frame->GetChildren().GetCount(), 0u) << "nothing made";
    // The names must match to the letter, since other tests compare PageNames with them. Two do
    // not follow the pattern: kind 2 is named without the final s of its class, and kind 10 has a
    // lower-case v.
    const std::map<int, std::string> named = {
        {1, "VeloSettingsPageColours"},          {2, "VeloSettingsPageUnit"},
        {3, "VeloSettingsPageTemplates"},        {4, "VeloSettingsPageMPR"},
        {5, "VeloSettingsPage3DScene"},          {6, "VeloSettingsPageAdvance"},
        {7, "VeloSettingsPageExport"},           {8, "VeloSettingsPageKitImplant"},
        {9, "VeloSettingsPageApplication"},      {10, "VeloSettingsPagevieworientation"},
        {11, "VeloSettingsPageAnnotations"},     {12, "VeloSettingsPageSlidingDirection"}};
    for (const auto& [kind, name] : named) {
        VeloSettingsPage* page = CreateSettingsPage(frame, -1, kind);
        ASSERT_NE(page, nullptr) << kind;
        EXPECT_EQ(page->GetName(), name);
        EXPECT_EQ(page->GetBackgroundColour(), *wxBLACK);
        EXPECT_EQ(page->GetForegroundColour(), *wxWHITE);
        EXPECT_EQ(page->GetFont().GetPointSize(), 8);
        EXPECT_EQ(page->GetTitleFont().GetPointSize(), 10);
        // The Reset button is looked up by its window id, 0. The comparison fails both when a page
        // lacks it and when the annotations page has one.
        EXPECT_EQ(page->FindWindow(0) != nullptr, kind != 11) << name << ": the Reset button, on every page but the annotations";
    }
}

TEST_F(SettingsDialogTest, TheDialogMakesThePagesOfItsSectionsInTheirOrder) {
    Velo::SettingsDialog* dialog = Open();
    EXPECT_EQ(dialog->GetName(), "VeloSettingsDialog");
    EXPECT_EQ(PageNames(*dialog),
              (std::vector<std::string>{"VeloSettingsPageApplication", "VeloSettingsPage3DScene",
                                        "VeloSettingsPageColours", "VeloSettingsPageUnit", "VeloSettingsPageTemplates",
                                        "VeloSettingsPageMPR", "VeloSettingsPagevieworientation",
                                        "VeloSettingsPageExport", "VeloSettingsPageKitImplant",
                                        "VeloSettingsPageAnnotations"}));
    EXPECT_EQ(dialog->GetCurrentPage(), 0);

    // The dialog chooses its pages as it opens, so both settings are put before the second Open.
    // Of the ten pages two go, 3D scene and annotations, and the advanced one joins at the end,
    // which leaves nine.
    Put(true, "Tessaly/Application/StandAlone", "1");
    Put(true, "Tessaly/Advance/Setting Page", "1");
    dialog = Open();
    EXPECT_EQ(PageNames(*dialog),
              (std::vector<std::string>{"VeloSettingsPageApplication", "VeloSettingsPageColours",
                                        "VeloSettingsPageUnit",
                                        "VeloSettingsPageTemplates", "VeloSettingsPageMPR",
                                        "VeloSettingsPagevieworientation", "VeloSettingsPageExport",
                                        "VeloSettingsPageKitImplant", "VeloSettingsPageAdvance"}))
        << "stand-alone: no 3D scene page";
}

TEST_F(SettingsDialogTest, OnlyAnImagingCentreSlidesAndAnEntPracticeHasNoImplantKit) {
    const struct {
        const char* type;
        int code;
        bool sliding;
        bool kit;
    } cases[] = {{"Dental", 0, false, true}, {"ENT", 1, false, false}, {"Imaging Center", 2, true, true}};
    for (const auto& test : cases) {
        Put(false, "Tessaly/Application/Business Mode", test.type);
        // The kind is given both as the stored text and as a code, with the same numbers as
        // m_BusinessMode: 0 dental, 1 ENT, 2 imaging centre.
        UseAccess(false, test.code);
        const std::vector<std::string> names = PageNames(*Open());
        const auto has = [&names](const char* name) {
            return std::find(names.begin(), names.end(), name) != names.end();
        };
        EXPECT_EQ(has("VeloSettingsPageSlidingDirection"), test.sliding) << test.type;
        EXPECT_EQ(has("VeloSettingsPageKitImplant"), test.kit) << test.type;
        EXPECT_TRUE(has("VeloSettingsPagevieworientation")) << test.type;
    }
}

// The dialog opened keeps its pages' mementos to itself: the settings store holds no copy of a section
// while it is open, and OK without a change stores and announces nothing. The mementos had been stored
// beside the sections, and every opening and every OK or Cancel had written the settings file.
TEST_F(SettingsDialogTest, OpeningStoresNoMementoAndOkWithoutChangesStoresAndAnnouncesNothing) {
    StoreEverySection();
    const StoreValues before = UserStore();
    // Two empty stores would compare equal and prove nothing.
    ASSERT_FALSE(before.empty());
    Velo::SettingsDialog* dialog = Open();
    EXPECT_EQ(UserStore(), before) << "the opening stored something";
    EXPECT_TRUE(MementoPaths().empty());
    Press(dialog, wxID_OK);
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(UserStore(), before) << "OK without a change stored something";
    EXPECT_TRUE(Heard().empty());
}

TEST_F(SettingsDialogTest, ApplyThenCancelStoresAndAnnouncesTwiceAndEndsAtTheOpeningValues) {
    StoreEverySection();
    const StoreValues opening = UserStore();
    ASSERT_EQ(Quality(), "Medium");
    Velo::SettingsDialog* dialog = Open();
    auto* scene = FindPage<VeloSettingsPage3DScene>(*dialog);
    ASSERT_NE(scene, nullptr);
    Choose(scene->GetPresetRadio(2));
    EXPECT_EQ(Quality(), "Medium") << "a control changes only the page's copy";
    Press(dialog, wxID_APPLY);
    EXPECT_EQ(Quality(), "High");
    // 32 is the code heard for the 3D scene's section.
    EXPECT_EQ(Heard(), std::vector<int>{32});
    EXPECT_TRUE(MementoPaths().empty()) << "a memento in the settings store";
    // After an Apply the store no longer holds the opening values, so Cancel has to write them
    // back and announce the section again. Without an Apply it has nothing to undo and stays
    // silent.
    Press(dialog, wxID_CANCEL);
    EXPECT_EQ(Quality(), "Medium");
    EXPECT_EQ(Heard(), (std::vector<int>{32, 32})) << "the restored section announced again";
    EXPECT_EQ(UserStore(), opening);
}

TEST_F(SettingsDialogTest, ChangeThenCancelOrResetThenCancelStoresNothing) {
    VeloParam3DScene low;
    // The stored values must differ from the defaults, Medium with shading on, or Reset would
    // change nothing and the test could not notice a write.
    low.m_Quality = 0;
    low.m_Shading = false;
    ASSERT_TRUE(low.Save(wxEmptyString));
    StoreEverySection();
    const StoreValues opening = UserStore();
    // Both rounds compare with the same snapshot, as neither may leave anything behind in the
    // store.
    for (const bool reset : {false, true}) {
        Velo::SettingsDialog* dialog = Open();
        auto* scene = FindPage<VeloSettingsPage3DScene>(*dialog);
        ASSERT_NE(scene, nullptr);
        if (reset) {
            PressReset(scene);
            EXPECT_TRUE(scene->GetPresetRadio(1)->GetValue()) << "the defaults shown";
            EXPECT_TRUE(scene->GetShadingBox()->GetValue());
        } else {
            Choose(scene->GetPresetRadio(2));
        }
        // Read before Cancel, which could otherwise put the old value back and hide an early
        // write.
        EXPECT_EQ(Quality(), "Low") << "Reset stores nothing";
        Press(dialog, wxID_CANCEL);
        EXPECT_EQ(UserStore(), opening) << (reset ? "reset" : "change");
        EXPECT_TRUE(Heard().empty());
    }
}

TEST_F(SettingsDialogTest, OnlyTheChangedSectionsAreStoredAndAnnouncedOnOk) {
    StoreEverySection();
    const StoreValues before = UserStore();
    Velo::SettingsDialog* dialog = Open();
    auto* mpr = FindPage<VeloSettingsPageMPR>(*dialog);
    ASSERT_NE(mpr, nullptr);
    Choose(mpr->GetSpacingCombo(), 0);
    auto* scene = FindPage<VeloSettingsPage3DScene>(*dialog);
    Tick(scene->GetShadingBox(), false);
    Press(dialog, wxID_OK);
    const StoreValues after = UserStore();
    EXPECT_EQ(after.at("Tessaly/MPR/MPRSpacing"), "100");
    EXPECT_EQ(after.at("Tessaly/3DScene/Shading"), "0");
    // Walks the earlier store, so a path that has disappeared is caught too: at() throws for a
    // missing key.
    for (const auto& [path, value] : before) {
        if (path != "Tessaly/3DScene/Shading") {
            EXPECT_EQ(after.at(path), value) << path;
        }
    }
    // Two sections were changed and stored, but only the 3D scene's code is heard.
    EXPECT_EQ(Heard(), std::vector<int>{32}) << "the MPR page announces nothing";
}

// The preferences over a LocalConfig.ini beside the program that cannot be written, holding the 3D
// scene's section alone (as a viewer's whose preferences were never left by OK): what the user chose and
// the file cannot take is told in a box over the dialog, naming the file with the system's reason, and OK
// then leaves the dialog shown with the choice, which the next OK stores once the file can be written; a
// Cancel is told only where an Apply wrote what it cannot take back, and a change cancelled or an OK with
// nothing changed is not told, though the defaults of the sections never stored cannot be written either.
// The OK had closed the dialog with the change lost and nothing told.
TEST_F(SettingsDialogTest, WhatTheUserChoseAndTheSettingsFileCannotTakeIsToldOverTheDialog) {
    const std::string local = ProgramFolder() + "/LocalConfig.ini";
    OrvaneTest::WriteFile(local, "");
    Reopen();
    // With the empty file in place and the settings reopened, the save goes into that file; the
    // search for Quality below confirms it. The defaults saved here make Medium the opening
    // quality.
    ASSERT_TRUE(VeloParam3DScene().Save(wxEmptyString));
    const std::string opening = OrvaneTest::ReadFile(local);
    ASSERT_NE(opening.find("Quality"), std::string::npos);
    // Reads through a Settings object of its own on the file, apart from the one the dialog saves
    // through.
    const auto fileQuality = [&local] {
        return Vantel::Settings(local, Vantel::Settings::IniFormat).Value("Tessaly/3DScene/Quality", std::string());
    };
    // The fields told and closes describe leaving while the file is locked, stored the file at the
    // very end. For a change with OK, the locked OK is told and the dialog stays, then a second OK
    // writes High. For a change applied first, Apply writes High before the lock, and Cancel
    // cannot put Medium back, so it is told and High remains.
    const struct {
        const char* what;
        bool change;
        bool applyFirst;
        wxWindowID leave;
        bool told;
        bool closes;
        const char* stored;
    } cases[] = {
        {"a change, OK", true, false, wxID_OK, true, false, "High"},
        {"a change, Cancel", true, false, wxID_CANCEL, false, true, "Medium"},
        {"nothing changed, OK", false, false, wxID_OK, false, true, "Medium"},
        {"a change applied, then Cancel", true, true, wxID_CANCEL, true, true, "High"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from the same file, and the settings are reopened after it is
        // rewritten so that they read it anew.
        OrvaneTest::WriteFile(local, opening);
        Reopen();
        ViewerTest::DialogAnswers answers;
        Velo::SettingsDialog* dialog = Open();
        ASSERT_TRUE(ToolsTest::ShowOnScreen(dialog, 300));
        auto* scene = FindPage<VeloSettingsPage3DScene>(*dialog);
        ASSERT_NE(scene, nullptr);
        if (c.change)
            Choose(scene->GetPresetRadio(2));
        if (c.applyFirst)
            Press(dialog, wxID_APPLY);
        // Taken after a possible Apply, so the comparison under the lock concerns only what
        // leaving the dialog writes.
        const std::string bytes = OrvaneTest::ReadFile(local);
        {
            // Lasts to the end of this block; the second OK below relies on the file being
            // writable again.
            const OrvaneTest::UnwritablePath locked(local);
            ASSERT_TRUE(locked.IsSet()) << locked.Failure();
            Press(dialog, c.leave);
            EXPECT_EQ(OrvaneTest::ReadFile(local), bytes);
        }
        const std::vector<std::string> told = answers.Messages();
        ASSERT_EQ(told.size(), c.told ? 1u : 0u);
        if (c.told) {
            EXPECT_EQ(answers.shown.back().title, "Settings not stored");
            // The message holds the path, a colon and a space, then the reason. The reason starts
            // at named plus the path's length plus 2, so a line end beyond plus 4 means at least
            // three characters of it. A reason that runs to the end of the text passes too,
            // because npos is the largest value.
            const std::size_t named = told[0].find(local + ": ");
            ASSERT_NE(named, std::string::npos) << told[0];
            EXPECT_GT(told[0].find('\n', named), named + local.size() + 4) << "no reason: " << told[0];
        }
        EXPECT_EQ(dialog->IsShown(), !c.closes);
        // The pages can still be read after the dialog is hidden. Radio 2 is the choice made,
        // radio 1 the untouched Medium.
        EXPECT_TRUE(scene->GetPresetRadio(c.change ? 2 : 1)->GetValue()) << "the dialog lost the choice";
        if (!c.closes)
            Press(dialog, wxID_OK);
        EXPECT_FALSE(dialog->IsShown());
        // The count must not grow: the second OK succeeds without a message.
        EXPECT_EQ(answers.Messages().size(), told.size()) << "told again with the file writable";
        EXPECT_EQ(fileQuality(), c.stored);
    }
}

// Stand-alone, the units page comes earlier; the unit chosen there relabels the MPR page's spacings
// as soon as the user goes there, before anything is stored.
TEST_F(SettingsDialogTest, AUnitChosenOnTheUnitsPageReachesTheOtherPagesBeforeItIsStored) {
    Put(true, "Tessaly/Application/StandAlone", "1");
    Velo::SettingsDialog* dialog = Open();
    ASSERT_TRUE(ToolsTest::ShowOnScreen(dialog, 300));
    int unitsIndex = -1;
    int mprIndex = -1;
    for (int index = 0; index < dialog->GetPageCount(); ++index) {
        // Found by class, since a page's index depends on which other pages the dialog has.
        if (dynamic_cast<VeloSettingsPageUnits*>(dialog->GetSettingsPage(index)))
            unitsIndex = index;
        if (dynamic_cast<VeloSettingsPageMPR*>(dialog->GetSettingsPage(index)))
            mprIndex = index;
    }
    // Application is 0 and colours 1, so the units page is 2.
    ASSERT_EQ(unitsIndex, 2) << "after the application and colours pages, without the 3D scene page";
    ASSERT_GT(mprIndex, unitsIndex);
    auto* units = dynamic_cast<VeloSettingsPageUnits*>(dialog->GetSettingsPage(unitsIndex));
    auto* mpr = dynamic_cast<VeloSettingsPageMPR*>(dialog->GetSettingsPage(mprIndex));
    wxUIActionSimulator input;
    ToolsTest::ClickOn(input, dialog->GetPageButtons().GetButton(unitsIndex));
    ASSERT_EQ(dialog->GetCurrentPage(), unitsIndex);
    ToolsTest::ClickOn(input, units->GetInchRadio());
    EXPECT_EQ(units->GetUnits().m_LengthUnit, VeloLengthUnit::Inch) << "the page's units follow at once";
    // Still in millimetres: the unit is handed over when the user changes page, not when the radio
    // is clicked.
    EXPECT_EQ(mpr->GetSpacingCombo()->GetString(6), "1.0 mm");
    // A real click on the page's button, as this change of page is what carries the unit across.
    ToolsTest::ClickOn(input, dialog->GetPageButtons().GetButton(mprIndex));
    ASSERT_EQ(dialog->GetCurrentPage(), mprIndex);
    EXPECT_EQ(mpr->GetUnits().m_LengthUnit, VeloLengthUnit::Inch);
    // A mil is a thousandth of an inch, so 1.0 mm is 39.37 mil, shown rounded to 39.
    EXPECT_EQ(mpr->GetSpacingCombo()->GetString(6), "39 mil");
    EXPECT_EQ(mpr->GetSpacingCombo()->GetSelection(), 6) << "the same spacing stays selected";
    VeloParamUnits stored;
    stored.Load(wxEmptyString);
    EXPECT_EQ(stored.m_LengthUnit, VeloLengthUnit::Millimetre) << "nothing stored yet";
    Press(dialog, wxID_OK);
    // The same object is loaded again, so its Inch can only come from the store.
    stored.Load(wxEmptyString);
    EXPECT_EQ(stored.m_LengthUnit, VeloLengthUnit::Inch);
    ASSERT_FALSE(Heard().empty());
    // Only the first code is checked, which leaves room for others after the units.
    EXPECT_EQ(Heard().front(), 30) << "the units announced";
}

// The dialog as a user sees it: each page reached with a click on its button, drawn light on black.
TEST_F(SettingsDialogTest, EveryPageIsReachedByItsButtonAndShowsItsControls) {
    // Adds the advanced page, so that it is visited as well.
    Put(true, "Tessaly/Advance/Setting Page", "1");
    InstallPrinting(
        {"A4 black - 1to1 - 4views.xml", "A4 black - 1to1 - Curved.xml", "A4 white - Custom - Full.xml"});
    Velo::SettingsDialog* dialog = Open();
    ASSERT_TRUE(ToolsTest::ShowOnScreen(dialog, 300));
    wxUIActionSimulator input;
    const auto& buttons = dialog->GetPageButtons();
    // The loop uses one index for both a button and its page, so the counts must agree.
    ASSERT_EQ(buttons.GetCount(), dialog->GetPageCount());
    for (int index = 0; index < dialog->GetPageCount(); ++index) {
        wxWindow* button = buttons.GetButton(index);
        ToolsTest::ClickOn(input, button);
        EXPECT_EQ(dialog->GetCurrentPage(), index);
        wxWindow* page = dialog->GetPage(index);
        ASSERT_TRUE(OrvaneTest::PumpEventsUntil([page] { return page->IsShownOnScreen(); }));
        // Being shown does not mean being painted: the further events let the page draw itself
        // before the screen is grabbed.
        OrvaneTest::PumpEvents(200);
        const wxImage shot = OrvaneTest::GrabScreen(dialog->GetScreenRect());
        OrvaneTest::SaveScreenshot(shot, "preferences-" + std::string(page->GetName().utf8_str()));
        // The page's area: black, with light text.
        const wxRect area(page->GetScreenPosition() - dialog->GetScreenPosition(), page->GetSize());
        int light = 0;
        int dark = 0;
        // Every second pixel in both directions, about a quarter of the area, is enough for the
        // proportions.
        for (int y = area.y; y < area.GetBottom(); y += 2)
            for (int x = area.x; x < area.GetRight(); x += 2) {
                // The sum runs from 0 to 765. Light means above 200 a channel on average and dark
                // below 20; a middle grey of 128 gives 384 and counts as neither.
                const int sum = shot.GetRed(x, y) + shot.GetGreen(x, y) + shot.GetBlue(x, y);
                light += sum > 600;
                dark += sum < 60;
            }
        // Dark must outnumber light more than four to one, which a page on a light background
        // fails. The next check catches the opposite, a page left entirely black.
        EXPECT_GT(dark, light * 4) << page->GetName();
        EXPECT_GT(light, 50) << page->GetName() << " shows its texts";
        // CalcMin gives the height the controls need; a lower page would cut off its last rows.
        EXPECT_GE(page->GetSize().y, page->GetSizer()->CalcMin().y) << page->GetName() << " fits whole";
    }
}

} // namespace
