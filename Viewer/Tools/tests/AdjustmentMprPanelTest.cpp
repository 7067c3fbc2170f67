// The MPR adjustment section on an X server of the test's own, used with real input, over a windowing
// presets file of the test's: the presets listed (the default selected), notified adjustments shown
// (an "Analysis" one never selects), the brightness drag starring the preset once and posting between
// the interaction brackets, choosing the preset again, and Reset with and without a default preset.
#include "Tools/Adjustment/ToolAdjustmentMPR.h"

#include "Core/Notification/VeloMediator.h"
#include "Core/Notification/VeloNotificationHandlerDefault.h"
#include "Core/Parameters/VeloParamImageAdjustment.h"
#include "Core/Parameters/VeloParamImageFilter.h"
#include "Core/Presets/VeloWindowingPresetsController.h"

#include "Controls/BlackComboBox.h"
#include "Controls/Slider.h"
#include "Controls/StaticText.h"

#include "ScopedTempDir.h"
#include "PanelTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using OrvaneTest::PumpEvents;
namespace Id = VeloNotificationId;

namespace {

// Each notification is written down as its number and a short text, all into one vector, so a test
// can check the order across different kinds of notification as well as their values.
class Recorder : public VeloNotificationHandlerDefault {
public:
    void OnImageAdjustment(const VeloParamImageAdjustment* p, bool) override { heard.push_back("4 " + Text(*p)); }
    void OnImageAdjustmentRefresh(const VeloParamImageAdjustment* p, bool) override {
        heard.push_back("5 " + Text(*p));
    }
    void OnImageFilter(const VeloParamImageFilter* p, bool) override {
        // The added 0.5 rounds to the nearest percentage: a product that lands just under 30 would
        // otherwise be cut to 29.
        heard.push_back("6 " + std::to_string(static_cast<int>(p->m_FilterValue * 100 + 0.5)));
    }
    void OnStartInteraction(bool) override { heard.push_back("27"); }
    void OnEndInteraction(bool) override { heard.push_back("28"); }
    // A window takes precedence over the brightness: an adjustment with one reads "Soft 40/400",
    // one without reads "Soft b70", with a star after it when modified. The star is therefore not
    // seen on an adjustment that has a window.
    static std::string Text(const VeloParamImageAdjustment& a) {
        if (a.m_HasWindow)
            return a.m_PresetName + " " + std::to_string(static_cast<int>(a.m_WindowCenter)) + "/" +
                   std::to_string(static_cast<int>(a.m_WindowWidth));
        return a.m_PresetName + " b" + std::to_string(static_cast<int>(a.m_Brightness * 100 + 0.5)) +
               (a.m_Modified ? "*" : "");
    }
    std::vector<std::string> heard;
};

// Bone and Soft are favourites and Hidden is not, so Hidden shows whether the list is filtered.
// The flag changes a single attribute, the default mark of Soft; with false no preset is marked as
// default.
std::string PresetsFile(bool withDefault) {
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<WindowingPresets version=\"1.0\">\n"
                       " <ApplicationModes>\n  <ApplicationMode key=\"Dental\" IdApplicationMode=\"1\"/>\n"
                       " </ApplicationModes>\n <VOILuts>\n"
                       "  <VOILut key=\"A\" WindowCenter=\"500\" WindowWidth=\"2000\" issystem=\"1\" label=\"Bone\"/>\n"
                       "  <VOILut key=\"B\" WindowCenter=\"40\" WindowWidth=\"400\" issystem=\"1\" label=\"Soft\"/>\n"
                       "  <VOILut key=\"C\" WindowCenter=\"9\" WindowWidth=\"9\" issystem=\"1\" label=\"Hidden\"/>\n"
                       " </VOILuts>\n <Associations>\n"
                       "  <Association keyApplicationMode=\"1\" default=\"0\" favorite=\"1\" keyVOILut=\"A\"/>\n"
                       "  <Association keyApplicationMode=\"1\" default=\"") +
           (withDefault ? "1" : "0") +
           "\" favorite=\"1\" keyVOILut=\"B\"/>\n"
           "  <Association keyApplicationMode=\"1\" default=\"0\" favorite=\"0\" keyVOILut=\"C\"/>\n"
           " </Associations>\n <Defaults>\n  <Default name=\"VOILutsID\" value=\"1\"/>\n </Defaults>\n"
           "</WindowingPresets>\n";
}

// Each test builds its panel through MakePanel, since the presets file and the controller's state
// have to be in place before the combo is filled.
class MprPanelOnScreen : public ToolsTest::PanelFixture {
protected:
    MprPanelOnScreen() : PanelFixture(wxSize(260, 240)) {}
    void SetUp() override {
        PanelFixture::SetUp();
        // A skip in the base SetUp only returns from that function, so this body still runs and
        // has to check that the fixture really came up.
        if (m_Shown)
            m_Recorder.AttachTo(&m_Tab);
    }
    void TearDown() override {
        PanelFixture::TearDown();
        // The controller is a singleton and would carry this test's presets into the next one.
        VeloWindowingPresetsController::DestroyInstance();
    }
    // The controller read anew; the windows of the volume and analysis set before the panel fills.
    Velo::ToolAdjustmentMPR* MakePanel(bool withDefault,
                                       const std::function<void(VeloWindowingPresetsController&)>& before = {}) {
        const std::string path = File("WindowingPresetsConfig.xml");
        OrvaneTest::WriteFile(path, PresetsFile(withDefault));
        // Destroying the instance first makes the next GetInstance start empty, so the path and
        // mode set below are not mixed with what an earlier load left.
        VeloWindowingPresetsController::DestroyInstance();
        VeloWindowingPresetsController& presets = VeloWindowingPresetsController::GetInstance();
        presets.SetConfigPath(path);
        EXPECT_TRUE(presets.Load());
        presets.SetApplicationMode("Dental");
        if (before)
            before(presets);
        auto* panel = new Velo::ToolAdjustmentMPR(m_Frame, &m_Requester);
        m_Frame->GetSizer()->Add(panel, 1, wxEXPAND);
        panel->FillPresets();
        return panel;
    }
    // The entries are read as displayed, so a changed preset appears with its star, as in "Soft*".
    static std::vector<std::string> Entries(Velo::ToolAdjustmentMPR* panel) {
        std::vector<std::string> entries;
        for (unsigned int i = 0; i < panel->GetPresetCombo()->GetCount(); ++i)
            entries.emplace_back(panel->GetPresetCombo()->GetString(i).utf8_str());
        return entries;
    }
    Recorder m_Recorder;
};

} // namespace

TEST_F(MprPanelOnScreen, TheFavouritesAreListedAndANotifiedAnalysisNeverChangesTheSelection) {
    Velo::ToolAdjustmentMPR* panel = MakePanel(true, [](VeloWindowingPresetsController& presets) {
        // This is the same window as Bone's, 500/2000, yet it is expected as an entry of its own.
        // An analysis window equal to a preset's is not, as the last test shows.
        presets.SetPresetFromFile(500, 2000);
        presets.SetPresetFromFileFavorite(true);
    });
    EXPECT_EQ(Entries(panel), (std::vector<std::string>{"Preset from File", "Bone", "Soft"}))
        << "the file's window first; a preset not favourite is not listed";
    EXPECT_EQ(panel->GetPresetCombo()->GetSelection(), 2) << "the default rather than the file's";
    EXPECT_EQ(panel->GetCurrentLabel(), "Soft");

    // The window 1/2 belongs to no listed preset, so only the name "Analysis" can be what keeps it
    // from being added or selected.
    panel->OnImageAdjustment(VeloParamImageAdjustment(0.5, 0.5, false, 1, 2, true, 2, "Analysis", false));
    EXPECT_EQ(panel->GetPresetCombo()->GetSelection(), 2);
    EXPECT_EQ(Entries(panel).size(), 3u);
    panel->OnImageAdjustment(VeloParamImageAdjustment(0.5, 0.5, false, 0, 0, false, 2, "Nobody's", false));
    EXPECT_EQ(panel->GetPresetCombo()->GetSelection(), wxNOT_FOUND) << "unknown and without a window";
    EXPECT_EQ(Entries(panel).size(), 3u);
    // An unknown name that comes with a window is added and selected, unlike the one above without
    // a window. Its 300/600 becomes the reference for the next two calls: centre 310 earns the
    // star, and 300 again takes it off.
    panel->OnImageAdjustment(VeloParamImageAdjustment(0.5, 0.5, false, 300, 600, true, 2, "Mine", false));
    EXPECT_EQ(Entries(panel), (std::vector<std::string>{"Preset from File", "Bone", "Soft", "Mine"}));
    EXPECT_EQ(panel->GetPresetCombo()->GetSelection(), 3);
    panel->OnImageAdjustment(VeloParamImageAdjustment(0.5, 0.5, false, 310, 600, true, 2, "Mine", false));
    EXPECT_EQ(Entries(panel)[3], "Mine*") << "another window than the preset's";
    panel->OnImageAdjustment(VeloParamImageAdjustment(0.5, 0.5, false, 300, 600, true, 2, "Mine", false));
    EXPECT_EQ(Entries(panel)[3], "Mine");
    // The sliders run on a scale of 100, so 0.25 and 0.75 are shown as 25 and 75.
    panel->OnImageAdjustment(VeloParamImageAdjustment(0.25, 0.75, true, 0, 0, false, 2, "", false));
    EXPECT_EQ(panel->GetBrightnessSlider()->GetValue(), 25);
    EXPECT_EQ(panel->GetContrastSlider()->GetValue(), 75);
    EXPECT_EQ(panel->GetBrightnessText()->GetLabel(), "25");
    EXPECT_TRUE(m_Recorder.heard.empty()) << "showing posts nothing";
}

TEST_F(MprPanelOnScreen, BrightnessStarsThePresetOnceAndChoosingItAgainUnstarsIt) {
    Velo::ToolAdjustmentMPR* panel = MakePanel(true);
    ShowFrame();
    ToolsTest::DragSlider(m_Input, panel->GetBrightnessSlider(), 70);
    EXPECT_EQ(Entries(panel), (std::vector<std::string>{"Bone", "Soft*"}));
    // Two drag steps at the least, each a "27" and its adjustment, or one step and the closing
    // pair, give four entries; the indexing below relies on them.
    ASSERT_GE(m_Recorder.heard.size(), 4u);
    EXPECT_EQ(m_Recorder.heard[0], "27");
    // Only the start of the text is compared, because the brightness of the first step depends on
    // where the drag happens to pass.
    EXPECT_EQ(m_Recorder.heard[1].substr(0, 7), "4 Soft ");
    const std::vector<std::string> end(m_Recorder.heard.end() - 2, m_Recorder.heard.end());
    // Steps of the drag are posted as 4 and the final value as 5, after the interaction's end.
    EXPECT_EQ(end, (std::vector<std::string>{"28", "5 Soft b70*"}));

    m_Recorder.heard.clear();
    // Entry 1 is Soft, which is already selected, so this checks that picking the same entry again
    // still applies it.
    ToolsTest::ChooseFromCombo(m_Input, panel->GetPresetCombo(), 1);
    EXPECT_EQ(Entries(panel), (std::vector<std::string>{"Bone", "Soft"}));
    // A choice from the combo is a single final notification without the 27 and 28 of a drag, and
    // it carries the window 40/400 in place of the dragged brightness.
    EXPECT_EQ(m_Recorder.heard, (std::vector<std::string>{"5 Soft 40/400"})) << "the preset's values again";
    VeloParamImageAdjustment current;
    ASSERT_TRUE(VeloWindowingPresetsController::GetInstance().GetCurrentAdjustment(current));
    EXPECT_EQ(current.m_PresetName, "Soft");

    m_Recorder.heard.clear();
    ClickOn(panel->GetResetButton());
    // Reset posts the default preset first and then the filter at 0, even though the filter was
    // never moved here.
    EXPECT_EQ(m_Recorder.heard, (std::vector<std::string>{"5 Soft 40/400", "6 0"}));
}

TEST_F(MprPanelOnScreen, ResetWithoutADefaultPresetResetsTheFilterOnly) {
    Velo::ToolAdjustmentMPR* panel = MakePanel(false);
    ShowFrame();
    // With no preset marked as default, filling the list selects nothing, and Reset has no preset
    // to go back to.
    EXPECT_EQ(panel->GetPresetCombo()->GetSelection(), wxNOT_FOUND);
    ToolsTest::DragSlider(m_Input, panel->GetFilterSlider(), 30);
    const std::vector<std::string> end(m_Recorder.heard.end() - 2, m_Recorder.heard.end());
    EXPECT_EQ(end, (std::vector<std::string>{"28", "6 30"}));
    m_Recorder.heard.clear();
    ClickOn(panel->GetResetButton());
    // The lack of a "5" entry is the point: the image adjustment is left as it is.
    EXPECT_EQ(m_Recorder.heard, (std::vector<std::string>{"6 0"}));
}

TEST_F(MprPanelOnScreen, TheAnalysisWindowIsListedOnceAndPicksAnEqualPreset) {
    // No preset has the window 700/800, so it gets its own entry at the end, and it is selected in
    // preference to the default Soft.
    Velo::ToolAdjustmentMPR* panel =
        MakePanel(true, [](VeloWindowingPresetsController& presets) { presets.SetAnalysisPreset(700, 800); });
    EXPECT_EQ(Entries(panel), (std::vector<std::string>{"Bone", "Soft", "Analysis"}));
    EXPECT_EQ(panel->GetPresetCombo()->GetSelection(), 2);
    EXPECT_TRUE(VeloWindowingPresetsController::GetInstance().HasAnalysisPreset());

    // Now the window equals Bone's. After the refill the separate entry is gone, Bone is selected
    // in its place, and the controller no longer reports an analysis preset.
    VeloWindowingPresetsController::GetInstance().SetAnalysisPreset(500, 2000);
    panel->FillPresets();
    EXPECT_EQ(Entries(panel), (std::vector<std::string>{"Bone", "Soft"})) << "the same window as Bone";
    EXPECT_EQ(panel->GetCurrentLabel(), "Bone");
    EXPECT_FALSE(VeloWindowingPresetsController::GetInstance().HasAnalysisPreset());
}
