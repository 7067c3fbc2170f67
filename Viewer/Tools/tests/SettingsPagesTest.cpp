// The application, advanced options, 3D scene, MPR and templates pages on an X server of the test's
// own, used through their controls' events: what each shows of the stored sections, what it stores
// when applied, and what it announces.
#include "SettingsTestSupport.h"

#include "Tools/Settings/VeloSettingsPage3DScene.h"
#include "Tools/Settings/VeloSettingsPageAdvance.h"
#include "Tools/Settings/VeloSettingsPageApplication.h"
#include "Tools/Settings/VeloSettingsPageMPR.h"
#include "Tools/Settings/VeloSettingsPageTemplates.h"
#include "Tools/Settings/VeloSettingsPageUnits.h"

#include "App/Start/ApplicationStartUp.h"
#include "Core/Application/AppManager.h"
#include "Core/MedicalObjects/MakerEquipmentTables.h"
#include "Core/Parameters/VeloParam3DScene.h"
#include "Core/Parameters/VeloParamAdvance.h"
#include "Core/Parameters/VeloParamApplication.h"
#include "Core/Parameters/VeloParamMPR.h"
#include "Core/Parameters/VeloParamTemplates.h"
#include "Core/Parameters/VeloParamUnits.h"
#include "Core/Vocabulary/LengthUnits.h"
#include "Visualization/Volume/VolumeChargingSettings.h"

#include "Controls/ToggleButton.h"

#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace SettingsTest;
using VantelGUIFramework::Basics::BlackComboBox;
using VantelGUIFramework::Basics::CheckBox;
using VantelGUIFramework::Basics::RadioButton;

namespace {

// Opens one settings page at a time on prepared settings, acts on its controls and checks the
// section in memory, the stored keys and the announced codes. Settings and access type have to be
// in place before MakePage, because a page reads them while it is built; a later change needs a
// new page. Controls that do not apply to the current type or start mode are not created, and
// their getters then return null. Values that a page cannot show are expected to survive Apply
// unchanged.
class SettingsPagesTest : public SettingsFixture {
protected:
    // The machine-wide application type.
    void UseType(const char* type, int code) {
        // The stored type and the code given to the access controller have to agree, so they are
        // set together.
        Put(false, "Tessaly/Application/Business Mode", type);
        UseAccess(false, code);
    }
    static std::string Selected(const wxOwnerDrawnComboBox* combo) {
        // A combo without a selection gives an empty string here, so comparing with "" checks that
        // nothing is selected.
        const int selected = combo->GetSelection();
        return selected == wxNOT_FOUND ? std::string() : std::string(combo->GetString(selected).utf8_str());
    }
};

// --- Application page ---

TEST_F(SettingsPagesTest, AnImagingCentreChoosesOnlyItsStartTab) {
    UseType("Imaging Center", 2);
    auto* page = MakePage<VeloSettingsPageApplication>(9);
    ASSERT_NE(page, nullptr);
    // For this type the mode buttons are not created at all, so they are null rather than
    // disabled.
    EXPECT_EQ(page->GetEasyRadio(), nullptr);
    EXPECT_EQ(page->GetAdvancedRadio(), nullptr);
    const auto& tabs = page->GetTabRadios();
    ASSERT_FALSE(tabs.empty());
    for (RadioButton* tab : tabs)
        EXPECT_NE(VeloSettingsPageApplication::TabKeyOf(tab), "Review") << "the review tab is never offered";
    Choose(tabs.back());
    EXPECT_TRUE(page->Apply(wxEmptyString));
    // The key of the tab is stored, not its visible label; the two can differ.
    EXPECT_EQ(Stored(true, "Tessaly/Application/Default Tab"),
              VeloSettingsPageApplication::TabKeyOf(tabs.back()));
    EXPECT_TRUE(Heard().empty()) << "the application page announces nothing";
}

TEST_F(SettingsPagesTest, AStoredReviewStartTabSelectsFourViews) {
    // The review tab has no button, so a stored "Review" needs a replacement for the page to show
    // a choice at all.
    Put(true, "Tessaly/Application/Default Tab", "Review");
    auto* page = MakePage<VeloSettingsPageApplication>(9);
    ASSERT_NE(page, nullptr);
    std::vector<std::string> selected;
    for (RadioButton* tab : page->GetTabRadios())
        if (tab->GetValue())
            selected.push_back(std::string(VeloSettingsPageApplication::TabKeyOf(tab).utf8_str()));
    // Comparing the whole list also proves that no second button is selected.
    EXPECT_EQ(selected, std::vector<std::string>{"4 Views"});
    EXPECT_EQ(page->GetTabRadios().front()->GetLabel(), "4 Views");
    EXPECT_EQ(page->GetTabRadios()[1]->GetLabel(), "Curved Slicing") << "labels are the tab captions";
    // The second button reads "Curved Slicing" but its key is "Oblique Slicing". Code that saved
    // the label would store a tab name that does not match the keys.
    EXPECT_EQ(VeloSettingsPageApplication::TabKeyOf(page->GetTabRadios()[1]), "Oblique Slicing");
}

TEST_F(SettingsPagesTest, AStartTabTheAccessDoesNotOfferSelectsNothingAndStaysStored) {
    Put(true, "Tessaly/Application/Default Tab", "Implants");
    // The controller is a single shared instance, so the old one is destroyed first and Init
    // starts from a fresh one with another access code.
    VeloCore::AccessController::DestroyInstance();
    VeloCore::AccessController::GetInstance().Init(false, 3, false, false, false);
    auto* page = MakePage<VeloSettingsPageApplication>(9);
    ASSERT_NE(page, nullptr);
    for (RadioButton* tab : page->GetTabRadios())
        EXPECT_FALSE(tab->GetValue()) << VeloSettingsPageApplication::TabKeyOf(tab);
    // A change of mode gives Apply something to write. The start tab must come through that write
    // untouched, although no button stands for it.
    Choose(page->GetAdvancedRadio());
    page->Apply(wxEmptyString);
    EXPECT_EQ(Stored(true, "Tessaly/Application/Default Tab"), "Implants");
}

TEST_F(SettingsPagesTest, AModeChangeIsStoredAndTakesEffectAtTheNextStartOnly) {
    auto* page = MakePage<VeloSettingsPageApplication>(9);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->GetEasyRadio()->GetValue());
    // Taken before the change as a reference for the running viewer's tabs.
    const std::vector<int> tabsBefore = VeloCore::AccessController::GetInstance().GetEnabledTabs();
    Choose(page->GetAdvancedRadio());
    EXPECT_TRUE(page->Apply(wxEmptyString));
    EXPECT_EQ(Stored(true, "Tessaly/Application/Easy Mode"), "0");
    EXPECT_EQ(VeloCore::AccessController::GetInstance().GetEnabledTabs(), tabsBefore)
        << "the running viewer keeps its mode";
    // One button fewer than there are enabled tabs, because the review tab is left out.
    EXPECT_EQ(page->GetTabRadios().size(), tabsBefore.size() - 1);
    // A separate Load stands in for the next start, which sees the stored mode and not the running
    // controller.
    VeloParamApplication next;
    next.Load(wxEmptyString);
    EXPECT_FALSE(next.m_EasyMode) << "the next start reads the advanced mode";
}

TEST_F(SettingsPagesTest, TheBusinessModeShowsOnlyWithItsAdvancedSwitch) {
    UseType("ENT", 1);
    // Builds a new page on each call, so the second call sees the switch that was stored in
    // between.
    const auto showsType = [this] {
        auto* page = MakePage<VeloSettingsPageApplication>(9);
        return page->FindWindow("StaticText") != nullptr &&
               page->FindWindowByLabel("You are in the business mode: ") != nullptr &&
               page->FindWindowByLabel("ENT") != nullptr;
    };
    EXPECT_FALSE(showsType());
    Put(true, "Tessaly/Advance/Show Business Mode", "1");
    EXPECT_TRUE(showsType());
}

// --- Advanced options page ---

TEST_F(SettingsPagesTest, DecimationControlsFollowTheMeshImportTool) {
    // The controls form a chain: the import box enables the decimation box, and the threshold
    // needs both boxes ticked. The steps below go through the combinations, including a decimation
    // tick while import is off.
    auto* page = MakePage<VeloSettingsPageAdvance>(6);
    ASSERT_NE(page, nullptr);
    CheckBox* import = page->GetCheckBox(11);
    CheckBox* decimation = page->GetCheckBox(12);
    wxTextCtrl* threshold = page->GetThresholdText();
    EXPECT_EQ(threshold->GetValue(), "50000");
    EXPECT_FALSE(decimation->IsEnabled());
    EXPECT_FALSE(threshold->IsEnabled());
    // The event is sent although the box is disabled, which a user could not do. It shows that the
    // threshold depends on import too.
    Tick(decimation, true);
    EXPECT_FALSE(threshold->IsEnabled()) << "decimation alone enables nothing";
    Tick(decimation, false);
    Tick(import, true);
    EXPECT_TRUE(decimation->IsEnabled());
    EXPECT_FALSE(threshold->IsEnabled());
    Tick(decimation, true);
    EXPECT_TRUE(threshold->IsEnabled());
    // Decimation keeps its tick here, yet both dependent controls are disabled again.
    Tick(import, false);
    EXPECT_FALSE(decimation->IsEnabled());
    EXPECT_FALSE(threshold->IsEnabled());

    // Text that holds no number must not keep the earlier 50000; the field's change reaches the
    // section at once as 0.
    threshold->SetValue("");
    EXPECT_EQ(page->GetSection().m_MeshDecimationThreshold, 0u) << "an empty field is 0";
    threshold->SetValue("1200");
    EXPECT_EQ(page->GetSection().m_MeshDecimationThreshold, 1200u);
    EXPECT_TRUE(page->Apply(wxEmptyString));
    EXPECT_EQ(Stored(true, "Tessaly/Advance/Mesh Decimation Threshold"), "1200");
    EXPECT_TRUE(Heard().empty()) << "the advanced page announces nothing";
}

TEST_F(SettingsPagesTest, ResetBringsBackUniqueInstanceVerboseAndFiftyThousand) {
    VeloParamAdvance stored;
    // Box 1 shows this switch and box 2 the unique instance. The stored values differ from the
    // defaults, so that every control checked after Reset has to move.
    stored.m_SettingPage = true;
    stored.m_UniqueInstance = false;
    stored.m_LoggingLevel = 1;
    stored.m_MeshDecimationThreshold = 7;
    ASSERT_TRUE(stored.Save(wxEmptyString));
    auto* page = MakePage<VeloSettingsPageAdvance>(6);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->GetCheckBox(2)->GetValue());
    EXPECT_EQ(Selected(page->GetLoggingCombo()), "Error");
    EXPECT_EQ(page->GetThresholdText()->GetValue(), "7");
    PressReset(page);
    EXPECT_TRUE(page->GetCheckBox(2)->GetValue());
    EXPECT_FALSE(page->GetCheckBox(1)->GetValue());
    EXPECT_EQ(Selected(page->GetLoggingCombo()), "Verbose");
    EXPECT_EQ(page->GetThresholdText()->GetValue(), "50000");
    // Reset changes the page and its section, while the store keeps level 1 until Apply is called.
    EXPECT_EQ(Stored(true, "Tessaly/Advance/Logging Level"), "1") << "Reset stores nothing";
    Choose(page->GetLoggingCombo(), 2);
    EXPECT_EQ(page->GetSection().m_LoggingLevel, 2u);
}

TEST_F(SettingsPagesTest, UntickingItsOwnSwitchHidesTheAdvancedPageAtTheNextOpening) {
    // The page is in the dialog only while this switch is stored as on, so it has to be set before
    // the dialog opens.
    Put(true, "Tessaly/Advance/Setting Page", "1");
    Velo::SettingsDialog* dialog = Open();
    auto* page = FindPage<VeloSettingsPageAdvance>(*dialog);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->GetCheckBox(1)->GetValue());
    Tick(page->GetCheckBox(1), false);
    EXPECT_NE(FindPage<VeloSettingsPageAdvance>(*dialog), nullptr) << "still there while open";
    // OK stores the cleared switch. The dialog opened next reads it and leaves the page out.
    Press(dialog, wxID_OK);
    EXPECT_EQ(FindPage<VeloSettingsPageAdvance>(*Open()), nullptr);
}

// --- 3D scene page ---

TEST_F(SettingsPagesTest, WithoutThe3DScenePresetsAndShadingAreDisabledButNotTheTechnique) {
    VeloParam3DScene stored;
    // The section stores the negative: the scene box is ticked when m_No3D is false.
    stored.m_No3D = true;
    ASSERT_TRUE(stored.Save(wxEmptyString));
    auto* page = MakePage<VeloSettingsPage3DScene>(5);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->GetSceneBox()->GetValue());
    for (int quality = 0; quality < 3; ++quality)
        EXPECT_FALSE(page->GetPresetRadio(quality)->IsEnabled()) << quality;
    EXPECT_FALSE(page->GetShadingBox()->IsEnabled());
    EXPECT_TRUE(page->GetTechniqueCombo()->IsEnabled());
    // Ticking the box has to enable the dependent controls straight away, without Apply or a new
    // page.
    Tick(page->GetSceneBox(), true);
    EXPECT_FALSE(page->GetSection().m_No3D);
    EXPECT_TRUE(page->GetShadingBox()->IsEnabled());
    EXPECT_TRUE(page->GetPresetRadio(0)->IsEnabled());
}

TEST_F(SettingsPagesTest, ResetSelectsMediumShadingThe3DSceneAndTheEnhancedTechnique) {
    // Scene, shading, quality and technique all start away from their defaults, so a control that
    // Reset forgot would be noticed.
    VeloParam3DScene stored;
    stored.m_No3D = true;
    stored.m_Shading = false;
    stored.m_Quality = 2;
    stored.m_PreferredVolumeMapper = 2;
    ASSERT_TRUE(stored.Save(wxEmptyString));
    auto* page = MakePage<VeloSettingsPage3DScene>(5);
    ASSERT_NE(page, nullptr);
    // The preset index equals the stored quality number, here 2 for the last button.
    EXPECT_TRUE(page->GetPresetRadio(2)->GetValue());
    EXPECT_EQ(Selected(page->GetTechniqueCombo()), "Software rendering");
    PressReset(page);
    EXPECT_TRUE(page->GetPresetRadio(1)->GetValue());
    EXPECT_FALSE(page->GetPresetRadio(2)->GetValue());
    EXPECT_TRUE(page->GetShadingBox()->GetValue());
    EXPECT_TRUE(page->GetSceneBox()->GetValue());
    EXPECT_TRUE(page->GetShadingBox()->IsEnabled());
    EXPECT_EQ(Selected(page->GetTechniqueCombo()), "Enhanced hardware-accelerated rendering");
    ASSERT_EQ(page->GetTechniqueCombo()->GetCount(), 3u) << "the undefined technique is never listed";
}

TEST_F(SettingsPagesTest, ApplyingAnnouncesOnlyAChangeAndNo3DReachesTheNextStart) {
    // Stores a complete default section first, so that the unchanged page has an exact counterpart
    // and Apply can answer false.
    ASSERT_TRUE(VeloParam3DScene().Save(wxEmptyString));
    auto* page = MakePage<VeloSettingsPage3DScene>(5);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->Apply(wxEmptyString));
    EXPECT_TRUE(Heard().empty()) << "nothing changed, nothing announced";
    Choose(page->GetTechniqueCombo(), 1);
    // In memory the technique is a number, while the file holds a name: 1 is written as
    // "Texture3D", and quality 0 as "Low".
    EXPECT_EQ(page->GetSection().m_PreferredVolumeMapper, 1);
    Choose(page->GetPresetRadio(0));
    Tick(page->GetSceneBox(), false);
    NotificationTest::Events events;
    // Runs Apply while recording the log, so that both the log entry and the single announcement
    // can be counted.
    EXPECT_TRUE(ApplyLogged(page, events));
    EXPECT_EQ(events, NotificationTest::Events{"log3:VeloSettingsPage3DScene::FireEvent"});
    EXPECT_EQ(Heard(), std::vector<int>{32});
    EXPECT_EQ(Stored(true, "Tessaly/3DScene/No3D"), "1");
    EXPECT_EQ(Stored(true, "Tessaly/3DScene/Quality"), "Low");
    EXPECT_EQ(Stored(true, "Tessaly/3DScene/Preferred Volume Mapper"), "Texture3D");

    // The switch has to be off at this point, otherwise finding it on later would prove nothing.
    ASSERT_FALSE(Visualization::IsVolumeChargingOff());
    // Plays the part of the next program start: it reads the No3D that the page has just stored
    // and passes it on to the visualization library.
    Velo::ApplicationStartUp next(wxString::FromUTF8(ProgramFolder()));
    next.ConfigureVisualization();
    EXPECT_TRUE(Visualization::IsVolumeChargingOff()) << "the library's 3D switch";
    // The switch is global to the process, so it is put back for the tests that follow.
    Visualization::SetVolumeChargingOff(false);
    // The start also writes down the mode it ran in, under a key separate from No3D, which holds
    // the user's choice.
    EXPECT_EQ(Stored(true, "Tessaly/3DScene/InitNo3D"), "1") << "the run started without 3D";
}

// --- MPR page ---

TEST_F(SettingsPagesTest, AFreshMprPageShowsOneMillimetreTwoFamiliesTheArchAndThirty) {
    auto* page = MakePage<VeloSettingsPageMPR>(4);
    ASSERT_NE(page, nullptr);
    BlackComboBox* spacing = page->GetSpacingCombo();
    // The entries follow SpacingValues by position, and those values are micrometres: index 5 is
    // 750, shown as 0.75 mm, and the default 1000 is at index 6.
    ASSERT_EQ(spacing->GetCount(), 20u);
    EXPECT_EQ(Selected(spacing), "1.0 mm");
    EXPECT_EQ(spacing->GetString(0), FormatLength(0, 0.1));
    EXPECT_EQ(spacing->GetString(5), FormatLength(0, 0.75));
    EXPECT_EQ(spacing->GetString(19), "10.0 mm");
    EXPECT_EQ(VeloSettingsPageMPR::SpacingValues(),
              (std::vector<int>{100,  200,  300,  400,  500,  750,  1000, 1500, 2000, 2500,
                                3000, 3500, 4000, 4500, 5000, 6000, 7000, 8000, 9000, 10000}));
    std::vector<int> ticked;
    // A box is identified by the equipment key in its name, which is turned back into a code; its
    // position would give the wrong one.
    for (CheckBox* box : page->GetEquipmentBoxes())
        if (box->GetValue())
            ticked.push_back(EquipmentCodeFromText(box->GetName()));
    EXPECT_EQ(ticked, (std::vector<int>{2, 7}));
    ASSERT_EQ(page->GetEquipmentBoxes().size(), 7u);
    // Position and code differ from the second box on: index 1 is code 3 and index 2 is code 2.
    EXPECT_EQ(page->GetEquipmentBoxes()[1]->GetName(), EquipmentKey(3)) << "codes 1, 3, 2, 4, 5, 6, 7";
    ASSERT_NE(page->GetArchBox(), nullptr);
    EXPECT_TRUE(page->GetArchBox()->GetValue());
    EXPECT_EQ(page->GetThresholdSpin()->GetValue(), 30);
    EXPECT_EQ(page->GetThresholdSpin()->GetMin(), 30);
    EXPECT_EQ(page->GetThresholdSpin()->GetMax(), 180);

    // The first box is code 1, which is why m_ReformatActivation[1] is checked after Apply.
    // Spacing index 8 is 2000 micrometres.
    Tick(page->GetEquipmentBoxes()[0], true);
    Choose(spacing, 8);
    EXPECT_TRUE(page->Apply(wxEmptyString));
    VeloParamMPR stored;
    stored.Load(wxEmptyString);
    EXPECT_TRUE(stored.m_ReformatActivation[1]);
    EXPECT_EQ(stored.m_Spacing, 2000);
    EXPECT_TRUE(Heard().empty()) << "the MPR page announces nothing";
}

TEST_F(SettingsPagesTest, AStoredSpacingNotOfferedSelectsNothingAndIsKept) {
    VeloParamMPR stored;
    // A value that is missing from the offered spacings.
    stored.m_Spacing = 1234;
    ASSERT_TRUE(stored.Save(wxEmptyString));
    auto* page = MakePage<VeloSettingsPageMPR>(4);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetSpacingCombo()->GetSelection(), wxNOT_FOUND);
    // A change elsewhere on the page makes Apply write the section, which must still carry 1234
    // and not a spacing guessed from the empty selection.
    Tick(page->GetArchBox(), false);
    EXPECT_TRUE(page->Apply(wxEmptyString));
    EXPECT_EQ(Stored(true, "Tessaly/MPR/MPRSpacing"), "1234");
    EXPECT_EQ(Stored(true, "Tessaly/MPR/AutoComputeArch"), "false");
}

TEST_F(SettingsPagesTest, AUnitsChangeRelabelsTheSpacingsAndKeepsThePosition) {
    auto* page = MakePage<VeloSettingsPageMPR>(4);
    ASSERT_NE(page, nullptr);
    BlackComboBox* spacing = page->GetSpacingCombo();
    // Index 12 is 4000 micrometres, or 4.0 mm.
    Choose(spacing, 12);
    VeloParamUnits inch = page->GetUnits();
    inch.m_LengthUnit = VeloLengthUnit::Inch;
    page->SetUnits(inch);
    EXPECT_EQ(spacing->GetSelection(), 12);
    // 4000 micrometres are 4 mm, about 0.15748 inch. Times 1000 that is 157.48, and adding 0.5 and
    // cutting off gives 157, so 0.157 is formatted. At index 6, 1000 micrometres give 39.37 and so
    // 39, shown as "39 mil".
    EXPECT_EQ(spacing->GetString(12),
              FormatLength(2, static_cast<int>(GetInchPerMillimetre() * 4000 + 0.5) / 1000.0));
    EXPECT_EQ(spacing->GetString(6), "39 mil");
    EXPECT_EQ(page->GetSection().m_Spacing, 4000) << "the stored value stays in micrometres";
    // The value comes from the position, not from the rounded label: 39 mil converted back would
    // be about 990 micrometres instead of 1000.
    Choose(spacing, 6);
    EXPECT_EQ(page->GetSection().m_Spacing, 1000);
}

TEST_F(SettingsPagesTest, AnEntPracticeHasNoArchControlsAndKeepsTheirValues) {
    UseType("ENT", 1);
    VeloParamMPR stored;
    // Both values differ from the defaults, true and 30, so a page that wrote defaults for its
    // missing controls would fail.
    stored.m_AutoComputeArch = false;
    stored.m_AutoClippingThreshold = 77;
    ASSERT_TRUE(stored.Save(wxEmptyString));
    auto* page = MakePage<VeloSettingsPageMPR>(4);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetArchBox(), nullptr);
    EXPECT_EQ(page->GetThresholdSpin(), nullptr);
    // Changes the spacing so that Apply writes the section, including the two values without a
    // control.
    Choose(page->GetSpacingCombo(), 0);
    EXPECT_TRUE(page->Apply(wxEmptyString));
    EXPECT_EQ(Stored(true, "Tessaly/MPR/AutoComputeArch"), "false");
    EXPECT_EQ(Stored(true, "Tessaly/MPR/AutoClippingThreshold"), "77");
}

// --- Measurement units page ---

TEST_F(SettingsPagesTest, AFreshUnitsPageShowsMillimetreAndTwelvePoints) {
    auto* page = MakePage<VeloSettingsPageUnits>(2);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->GetMillimetreRadio()->GetValue());
    EXPECT_FALSE(page->GetInchRadio()->GetValue());
    EXPECT_EQ(page->GetMillimetreRadio()->GetLabel(), GetLengthUnitLabel(VeloLengthUnit::Millimetre));
    EXPECT_EQ(page->GetFontSizeSpin()->GetValue(), 12);
    // The spin control limits the font size to 8 to 28 points, with 12 as the default.
    EXPECT_EQ(page->GetFontSizeSpin()->GetMin(), 8);
    EXPECT_EQ(page->GetFontSizeSpin()->GetMax(), 28);
}

TEST_F(SettingsPagesTest, AStoredMilShowsAsMillimetreAndStaysMilUntilAButtonIsChosen) {
    VeloParamUnits mil;
    // This unit has no button of its own. The page shows millimetre for it, but that display must
    // not be written back as a choice.
    mil.m_LengthUnit = VeloLengthUnit::Mil;
    mil.m_MeasureFontSize = 14;
    ASSERT_TRUE(mil.Save(wxEmptyString));
    auto* page = MakePage<VeloSettingsPageUnits>(2);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->GetMillimetreRadio()->GetValue());
    // Selecting the button while the page is built must not count as a user's change, or mil would
    // be lost on the first Apply.
    EXPECT_FALSE(page->Apply(wxEmptyString)) << "nothing changed";
    VeloParamUnits stored;
    stored.Load(wxEmptyString);
    EXPECT_EQ(stored.m_LengthUnit, VeloLengthUnit::Mil);

    Choose(page->GetInchRadio());
    // GetUnits gives the edited units before they are stored, so another page can follow them
    // early. The announcement still waits for Apply.
    EXPECT_EQ(page->GetUnits().m_LengthUnit, VeloLengthUnit::Inch) << "the page's units change at once";
    EXPECT_EQ(page->GetUnits().m_MeasureFontSize, 14);
    EXPECT_TRUE(Heard().empty());
    EXPECT_TRUE(page->Apply(wxEmptyString));
    stored.Load(wxEmptyString);
    EXPECT_EQ(stored.m_LengthUnit, VeloLengthUnit::Inch);
    EXPECT_EQ(Heard(), std::vector<int>{30});
}

// --- Templates page ---

using TemplatesPageTest = SettingsPagesTest;

TEST_F(TemplatesPageTest, AStoredTemplateNotInstalledLeavesItsComboUnselectedAndIsKept) {
    // Both file types are listed and shown without their extension, so these three files give
    // three entries in the combo.
    InstallPrinting({"A4 black - 1to1 - 4views.xml", "A4 black - 1to1 - Curved.rpt", "Mine.xml"});
    VeloParamTemplates stored;
    stored.m_PrintTemplates["Review"] = "Gone";
    ASSERT_TRUE(stored.Save(wxEmptyString));
    auto* page = MakePage<VeloSettingsPageTemplates>(3);
    ASSERT_NE(page, nullptr);
    BlackComboBox* fourViews = page->GetPrintTemplateCombo("4 Views");
    BlackComboBox* review = page->GetPrintTemplateCombo("Review");
    ASSERT_NE(fourViews, nullptr);
    ASSERT_NE(review, nullptr);
    EXPECT_EQ(fourViews->GetCount(), 3u);
    EXPECT_EQ(Selected(fourViews), "A4 black - 1to1 - 4views");
    EXPECT_EQ(Selected(page->GetPrintTemplateCombo("Oblique Slicing")), "A4 black - 1to1 - Curved");
    EXPECT_EQ(Selected(review), "");
    // A default that is not installed is treated like a stored name that is missing: nothing is
    // selected, and no other template takes its place.
    EXPECT_EQ(Selected(page->GetPrintTemplateCombo("TMJ Slicing")), "") << "its default is not installed";

    // The entry is looked up by name, so the test does not rely on the order of the list.
    Choose(fourViews, fourViews->FindString("Mine"));
    EXPECT_TRUE(page->Apply(wxEmptyString));
    VeloParamTemplates after;
    after.Load(wxEmptyString);
    EXPECT_EQ(after.m_PrintTemplates["4 Views"], "Mine");
    // The empty combo must not overwrite the stored name, so the choice is back once that template
    // is installed.
    EXPECT_EQ(after.m_PrintTemplates["Review"], "Gone");
    EXPECT_EQ(after.m_PrintTemplates["ST Implants"], "A4 black - 1to1 - Curved") << "carried through";
    EXPECT_EQ(Heard(), std::vector<int>{31});
}

// The templates the build installs beside the viewer, in the folder its settings name: every row lists
// them all and chooses its layout's default, each of which is there.
TEST_F(TemplatesPageTest, TheBuildsTemplatesAreListedAndEveryLayoutsDefaultIsAmongThem) {
    // Called even without files, because the page has no print section when no print application
    // is installed.
    InstallPrinting({});
    Put(false, "Shared/TemplateDir", ORVANE_BUILD_TEMPLATES);
    auto* page = MakePage<VeloSettingsPageTemplates>(3);
    ASSERT_NE(page, nullptr);
    const VeloParamTemplates defaults;
    for (const char* layout : {"4 Views", "Oblique Slicing", "TMJ Slicing", "Implants", "Review", "Single View"}) {
        SCOPED_TRACE(layout);
        BlackComboBox* combo = page->GetPrintTemplateCombo(layout);
        ASSERT_NE(combo, nullptr);
        std::vector<std::string> listed;
        for (unsigned i = 0; i < combo->GetCount(); ++i)
            listed.push_back(combo->GetString(i).utf8_string());
        // Sorted because the test asks which templates are listed, not in what order.
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(listed, (std::vector<std::string>{"A4 black - 1to1 - 4views", "A4 black - 1to1 - Curved",
                                                     "A4 black - 1to1 - Single View", "A4 white - Custom - Full"}));
        // The lookup by at() throws for a layout without a default, so a missing entry cannot pass
        // as an empty selection.
        EXPECT_EQ(Selected(combo), defaults.m_PrintTemplates.at(layout));
    }
}

TEST_F(TemplatesPageTest, AnEmptyTemplateFolderLeavesTheCombosEmptyWithAnErrorInTheLog) {
    InstallPrinting({});
    NotificationTest::Events events;
    NotificationTest::RecordingManager manager(events);
    // The recording manager is in place just while the page is built, which is when the folder is
    // searched and the error logged.
    VeloCore::AppManager::GetInstance().SetAppManager(&manager);
    auto* page = MakePage<VeloSettingsPageTemplates>(3);
    // Taken out before the first ASSERT, which may leave the test early. The manager is a local
    // object, and the global pointer would otherwise outlive it.
    VeloCore::AppManager::GetInstance().SetAppManager(nullptr);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->GetPrintTemplateCombo("Single View"), nullptr);
    // The combos are still created when no template is found; they are just empty.
    EXPECT_EQ(page->GetPrintTemplateCombo("Single View")->GetCount(), 0u);
    EXPECT_EQ(events, NotificationTest::Events{"log1:Can't find Print templates or templates are not readable"});
}

TEST_F(TemplatesPageTest, WithoutAPrintApplicationThePrintSectionIsMissing) {
    auto* page = MakePage<VeloSettingsPageTemplates>(3);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetPrintTemplateCombo("4 Views"), nullptr);
    EXPECT_EQ(page->FindWindowByLabel("Print Templates"), nullptr);
    // The remaining sections are built as usual, so a null print combo says nothing about the rest
    // of the page.
    EXPECT_NE(page->GetReviewColumnsCombo(), nullptr);
}

TEST_F(TemplatesPageTest, TheQuadrantButtonsKeepExactlyTheStoredQuadrantPressed) {
    auto* page = MakePage<VeloSettingsPageTemplates>(3);
    ASSERT_NE(page, nullptr);
    // Collects all the pressed buttons, so that two pressed at once or none at all would both
    // show.
    const auto pressed = [page] {
        std::vector<int> quadrants;
        for (int quadrant = 0; quadrant < 4; ++quadrant)
            if (page->GetQuadrantButton(quadrant)->GetValue())
                quadrants.push_back(quadrant);
        return quadrants;
    };
    EXPECT_EQ(pressed(), std::vector<int>{0});
    // The first round moves the choice from quadrant 0 to 3. The second releases button 3, and the
    // page has to press it again, since one quadrant must stay chosen.
    for (const int quadrant : {3, 3}) {
        VantelGUIFramework::Basics::ToggleButton* button = page->GetQuadrantButton(quadrant);
        // SetValue flips the button without sending an event, so the event is sent separately to
        // complete what a click does.
        button->SetValue(!button->GetValue());
        Send(button, wxEVT_TOGGLEBUTTON, button->GetValue());
        EXPECT_EQ(pressed(), std::vector<int>{3}) << "pressed again, it stays pressed";
    }
    EXPECT_EQ(page->GetSection().m_Quadrant3D, 3);
    EXPECT_EQ(page->GetQuadrantButton(1)->GetId(), 1) << "top left";
    EXPECT_EQ(page->GetQuadrantButton(3)->GetId(), 3) << "bottom left";
}

TEST_F(TemplatesPageTest, StartedWithout3DTheQuadrantSectionIsMissing) {
    VeloParam3DScene scene;
    // The mode of the current start decides here. m_No3D keeps its default, so the page must look
    // at m_InitNo3D.
    scene.m_InitNo3D = true;
    ASSERT_TRUE(scene.Save(wxEmptyString));
    auto* page = MakePage<VeloSettingsPageTemplates>(3);
    ASSERT_NE(page, nullptr);
    for (int quadrant = 0; quadrant < 4; ++quadrant)
        EXPECT_EQ(page->GetQuadrantButton(quadrant), nullptr);
    // The section's heading must be gone too, not just its buttons.
    EXPECT_EQ(page->FindWindowByLabel("4 Views Template"), nullptr);
}

TEST_F(TemplatesPageTest, TheReviewColumnsOfferOneToTheLargestCount) {
    auto* page = MakePage<VeloSettingsPageTemplates>(3);
    ASSERT_NE(page, nullptr);
    BlackComboBox* columns = page->GetReviewColumnsCombo();
    ASSERT_EQ(columns->GetCount(), 8u);
    EXPECT_EQ(columns->GetString(0), "1");
    EXPECT_EQ(columns->GetString(7), "8");
    EXPECT_EQ(Selected(columns), "5");
    // The entries start at 1, so index 1 stands for two columns and the section takes index plus
    // one.
    Choose(columns, 1);
    EXPECT_EQ(page->GetSection().m_ReviewColumnCount, 2);

    VeloParamTemplates stored;
    // Two more than the largest entry, 8.
    stored.m_ReviewColumnCount = 10;
    ASSERT_TRUE(stored.Save(wxEmptyString));
    // A second page is built because the first one read its section before this count was saved.
    EXPECT_EQ(MakePage<VeloSettingsPageTemplates>(3)->GetReviewColumnsCombo()->GetSelection(), wxNOT_FOUND)
        << "a count above the largest shows no selection";
}

} // namespace
