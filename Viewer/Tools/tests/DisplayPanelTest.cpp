// The Display panel on an X server of the test's own, as a tab page holds it and used with real input:
// its sections by the tab, the access tables and the stand-alone flag, the toggles that open them, the
// scout button following the layout and the tab's resample curves and segments, and the notifications
// it hands to its sections.
#include "Tools/Panels/ToolAdjustment.h"

#include "App/Mouse/VeloToolMouseMode.h"
#include "Core/Access/AccessController.h"
#include "Core/Notification/VeloMediator.h"
#include "Core/Notification/VeloNotificationHandlerDefault.h"
#include "Core/Parameters/VeloParamGraphicObject.h"
#include "Core/Parameters/VeloParamImageAdjustment.h"
#include "Core/Parameters/VeloParamMode3D.h"
#include "Core/Parameters/VeloParamMouseMode.h"
#include "Core/Parameters/VeloParamScoutTool.h"
#include "Core/Parameters/VeloParamMedicalObject.h"
#include "Core/Presets/VeloRenderingManager.h"
#include "Core/Presets/VeloWindowingPresetsController.h"
#include "Tools/Adjustment/ToolAdjustment3D.h"
#include "Tools/Adjustment/ToolAdjustmentMPR.h"

#include "Controls/Button.h"
#include "Controls/RadioButton.h"
#include "Controls/Slider.h"
#include "Controls/ToggleButton.h"

#include "PanelTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <string>
#include <vector>

using OrvaneTest::PumpEvents;
namespace Id = VeloNotificationId;

namespace {

// Each overridden notification is kept as one line of text, so a test compares the whole sequence,
// its order and any repeats, with one vector. Notifications not overridden go to the default
// handler and leave no line.
class Recorder : public VeloNotificationHandlerDefault {
public:
    void OnScoutTool(const VeloParamScoutTool* p, bool) override {
        heard.push_back("18 " + std::to_string(p->m_Action) + " " + std::to_string(p->m_Reference));
    }
    void OnMouseMode(const VeloParamMouseMode* p, bool) override {
        heard.push_back("61 left " + std::to_string(p->m_Left));
    }
    std::vector<std::string> heard;
};

class DisplayPanelOnScreen : public ToolsTest::PanelFixture {
protected:
    DisplayPanelOnScreen() : PanelFixture(wxSize(260, 700)) {}
    // The recorder joins the tab before a test makes its panel, so a scout or mouse mode request
    // posted while the panel is being built is recorded too, and an empty record then means that
    // neither was sent.
    void SetUp() override {
        PanelFixture::SetUp();
        if (m_Shown)
            m_Recorder.AttachTo(&m_Tab);
    }
    // The base fixture goes first and the two singletons after it, so the presets and the
    // rendering catalogue of one test do not carry over into the next through a living instance.
    void TearDown() override {
        PanelFixture::TearDown();
        VeloWindowingPresetsController::DestroyInstance();
        VeloRenderingManager::DestroyInstance();
    }
    // Makes the panel a test works on. The access controller is rebuilt with the wanted flags
    // before the constructor runs, because the panel's sections and buttons depend on them. The
    // frame, as parent, owns the panel; Clear(true) on its sizer destroys it, and from then on the
    // returned pointer and m_Panel must not be used until the next call.
    Velo::ToolAdjustment* MakePanel(int tabKind, bool advanced, bool standAlone = false) {
        VeloCore::AccessController::DestroyInstance();
        VeloCore::AccessController::GetInstance().Init(advanced, 0, standAlone, false, false);
        m_Panel = new Velo::ToolAdjustment(m_Frame, wxID_ANY, tabKind);
        m_Panel->AttachTo(&m_Tab);
        m_Frame->GetSizer()->Add(m_Panel, 1, wxEXPAND);
        return m_Panel;
    }
    // Reads the settings anew at each call, so a test compares what was saved and not what a panel
    // holds in memory.
    static VeloParamMouseMode Stored() {
        VeloParamMouseMode stored;
        stored.Load(wxString());
        return stored;
    }

    Recorder m_Recorder;
    Velo::ToolAdjustment* m_Panel = nullptr;
};

} // namespace

TEST_F(DisplayPanelOnScreen, TheTogglesOpenTheirSectionsAndTheArrowFollowsThem) {
    Velo::ToolAdjustment* panel = MakePanel(1, true);
    ShowFrame();
    ASSERT_NE(panel->GetMprPanel(), nullptr);
    ASSERT_NE(panel->Get3DPanel(), nullptr);
    ASSERT_NE(panel->GetMousePanel(), nullptr);
    ASSERT_NE(panel->GetScoutButton(), nullptr) << "curved slicing has the scout";
    EXPECT_FALSE(panel->GetScoutButton()->IsEnabled());
    EXPECT_FALSE(panel->GetMprPanel()->IsShown()) << "all closed at first";
    EXPECT_FALSE(panel->GetCollapseArrow()->GetValue());

    ClickOn(panel->Get3DToggle());
    EXPECT_TRUE(panel->Get3DPanel()->IsShownOnScreen());
    EXPECT_FALSE(panel->GetMprPanel()->IsShown());
    EXPECT_TRUE(panel->GetCollapseArrow()->GetValue());
    ClickOn(panel->GetCollapseArrow());
    EXPECT_FALSE(panel->Get3DPanel()->IsShown()) << "the arrow closes every section";
    ClickOn(panel->GetCollapseArrow());
    EXPECT_TRUE(panel->GetMprPanel()->IsShownOnScreen()) << "and opens every one";
    EXPECT_TRUE(panel->GetMousePanel()->IsShownOnScreen());
    EXPECT_TRUE(panel->GetMousePanel()->IsAdvanced()) << "tool 1: the full mouse settings";
    const wxImage shot = OrvaneTest::GrabScreen(m_Frame->GetScreenRect());
    OrvaneTest::SaveScreenshot(shot, "display-panel");
}

TEST_F(DisplayPanelOnScreen, TheScoutButtonFollowsTheResampleCurvesInTheirLayoutOnly) {
    Velo::ToolAdjustment* panel = MakePanel(1, true);
    ShowFrame();
    VantelGUIFramework::Basics::Button* scout = panel->GetScoutButton();
    ASSERT_NE(scout, nullptr);
    // Type 0x401 is counted under the key 0x400, as the map below shows; this object brings that
    // count to 1.
    const VeloParamGraphicObject curve(1, 0x401);
    Notify(Id::GraphicObjectCreated, curve);
    EXPECT_FALSE(scout->IsEnabled()) << "no layout known yet";
    Notify(Id::Mode3D, VeloParamMode3D(4100, 0, false, false));
    EXPECT_TRUE(scout->IsEnabled());
    // The two creation notifications switch the button off and on again but leave the count at 1,
    // from the curve created above.
    Notify(Id::CreationStarted, VeloParamGraphicObject(0, 0x401));
    EXPECT_FALSE(scout->IsEnabled()) << "while an object is being made";
    Notify(Id::CreationStep, VeloParamGraphicObject(0, 0x401));
    EXPECT_TRUE(scout->IsEnabled());

    m_Recorder.heard.clear();
    ClickOn(scout);
    EXPECT_EQ(m_Recorder.heard, (std::vector<std::string>{"18 1 4100"}));

    Notify(Id::DeleteGraphicObject, VeloParamGraphicObject(7, 0x8001));
    EXPECT_EQ(panel->GetObjectCounts(), (std::map<int, int>{{0x400, 1}})) << "no entry, no change";
    Notify(Id::DeleteGraphicObject, curve);
    EXPECT_FALSE(scout->IsEnabled()) << "the last curve gone in the Panoramic3D layout";
    EXPECT_TRUE(panel->GetObjectCounts().empty());
    // Deleting once more finds no entry: the map stays empty instead of gaining a zero or negative
    // count.
    Notify(Id::DeleteGraphicObject, curve);
    EXPECT_TRUE(panel->GetObjectCounts().empty()) << "never a count below 1";

    Notify(Id::GraphicObjectLoaded, curve);
    EXPECT_TRUE(scout->IsEnabled());
    Notify(Id::Mode3D, VeloParamMode3D(4097, 0, false, false));
    Notify(Id::DeleteGraphicObject, curve);
    EXPECT_TRUE(scout->IsEnabled()) << "the 4Views layout leaves the button as it was";
}

TEST_F(DisplayPanelOnScreen, StandAloneHidesBothManagerButtons) {
    Velo::ToolAdjustment* advanced = MakePanel(0, true);
    ShowFrame();
    ClickOn(advanced->GetCollapseArrow());
    EXPECT_TRUE(advanced->GetMprPanel()->GetManagerButton()->IsShown());
    EXPECT_TRUE(advanced->Get3DPanel()->GetManagerButton()->IsShown());
    EXPECT_TRUE(advanced->Get3DPanel()->GetGradientSlider()->IsShown());
    // Destroys the first panel, so the frame holds a single panel when the second is made;
    // advanced dangles from here on.
    m_Frame->GetSizer()->Clear(true);

    // This panel's sections stay closed. IsShown reports a window's own flag, whatever its
    // parents' state, so the buttons can be checked without opening anything.
    Velo::ToolAdjustment* alone = MakePanel(0, true, true);
    EXPECT_FALSE(alone->GetMprPanel()->GetManagerButton()->IsShown());
    EXPECT_FALSE(alone->Get3DPanel()->GetManagerButton()->IsShown());
    EXPECT_FALSE(alone->Get3DPanel()->GetGradientSlider()->IsShown()) << "no advanced 3D controls either";
    EXPECT_EQ(alone->GetScoutButton(), nullptr) << "no scout in the 4 views tab";
}

TEST_F(DisplayPanelOnScreen, WithoutTheFullMouseSettingsTheLeftButtonIsForcedToDefaultOnce) {
    // The stored left value is 0 here and becomes 1 in the expectation below, while 4096 and 256
    // must come through unchanged.
    ASSERT_TRUE(VeloParamMouseMode(0, 4096, 256).Store(wxString()));
    Velo::ToolAdjustment* panel = MakePanel(0, false);
    ASSERT_NE(panel->GetMousePanel(), nullptr);
    EXPECT_FALSE(panel->GetMousePanel()->IsAdvanced());
    EXPECT_TRUE(panel->GetMousePanel()->GetNoneRadio()->GetValue());
    EXPECT_EQ(Stored(), VeloParamMouseMode(1, 4096, 256)) << "stored, the wheel kept";
    EXPECT_TRUE(m_Recorder.heard.empty()) << "stored, not posted";
    // The record is still empty at this point, so the single line expected next shows that the
    // forced mode is posted exactly once, when the layout arrives.
    Notify(Id::Mode3D, VeloParamMode3D(4097, 0, false, false));
    EXPECT_EQ(m_Recorder.heard, (std::vector<std::string>{"61 left 1"})) << "the layout known: the mode posted";
    Notify(Id::MouseMode, VeloParamMouseMode(0, 4096, 16));
    EXPECT_TRUE(panel->GetMousePanel()->GetNoneRadio()->GetValue()) << "the tab's own mode is not shown again";

    // A handler attached to a second tab sends the same values, 0, 4096 and 16, as the
    // notification just ignored. Only the sender's tab differs, so the change in the radio buttons
    // comes from that alone.
    VeloGraphicalObject otherTab;
    VeloNotificationHandlerDefault otherPanel;
    otherPanel.AttachTo(&otherTab);
    VeloMediator::GetInstance().Request(&otherPanel, Id::MouseMode, VeloParamMouseMode(0, 4096, 16));
    EXPECT_TRUE(panel->GetMousePanel()->GetSlideRadio()->GetValue()) << "another tab's mode is shown";
    EXPECT_TRUE(panel->GetMousePanel()->GetMprRadio()->GetValue());
}

TEST_F(DisplayPanelOnScreen, AnAnalysisWindowIsRecordedAndTheReviewTabHasNoPresetOrFilterRow) {
    VeloWindowingPresetsController::GetInstance();
    Velo::ToolAdjustment* review = MakePanel(4, true);
    ASSERT_NE(review->GetMprPanel(), nullptr);
    EXPECT_FALSE(review->GetMprPanel()->GetPresetRow()->IsShown());
    EXPECT_FALSE(review->GetMprPanel()->GetFilterRow()->IsShown());
    // The fourth and fifth arguments, 300 and 900, come back as the centre and width of the
    // analysis preset.
    Notify(Id::ImageAdjustment, VeloParamImageAdjustment(0.5, 0.5, false, 300, 900, true, 1, "", false));
    WindowingPreset analysis;
    ASSERT_TRUE(VeloWindowingPresetsController::GetInstance().GetAnalysisPreset(analysis));
    EXPECT_EQ(analysis.windowCentre, 300);
    EXPECT_EQ(analysis.windowWidth, 900);
    // The slider counts in hundredths: 0.3 is shown as 30.
    Notify(Id::ImageAdjustmentValues, VeloParamImageAdjustment(0.3, 0.6, true, 0, 0, false, 2, "", false));
    EXPECT_EQ(review->GetMprPanel()->GetBrightnessSlider()->GetValue(), 30);
}

// The 3D section's palettes from the delivered rendering catalogue of the test data, copied over the
// installation's: once the volume is announced, the favourite colour sets of the volume's scanner in the
// catalogue's order; after the catalogue changed (a new favourite of the user's) and the views reported a
// colour set of their own, the list again, that colour set last.
TEST_F(DisplayPanelOnScreen, The3DSectionListsTheScannersFavouriteColourSetsOfTheCatalogue) {
    const std::string folder = ConfigFile("RenderingParameters", "");
    // Without overwrite_existing the copy would throw at the first file the folder already holds.
    std::filesystem::copy(OrvaneTest::TestDataDir() + "/rendering-catalogue", folder,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    const struct {
        const char* manufacturer;
        const char* model;
        std::vector<std::string> favourites;
    } scanners[] = {{"Acme", "CB500", {"Bone", "Soft tissue"}}, {"Vantel", "X", {"Bone"}}};
    for (const auto& scanner : scanners) {
        SCOPED_TRACE(scanner.manufacturer);
        // Each scanner gets a manager of its own, loaded from the copied catalogue; model and
        // manufacturer are set before the volume is announced, which is when the palettes are
        // listed.
        VeloRenderingManager::DestroyInstance();
        VeloRenderingManager& rendering = VeloRenderingManager::GetInstance();
        rendering.SetConfigurationPath(folder + "RenderingConfigParameters.xml");
        ASSERT_TRUE(rendering.Load());
        rendering.SetModel(scanner.model);
        rendering.SetManufacturer(scanner.manufacturer);
        Velo::ToolAdjustment* panel = MakePanel(0, true);
        ASSERT_NE(panel->Get3DPanel(), nullptr);
        // Reads the combo afresh at each call, in display order. It holds the panel's pointer by
        // value and must not be called after the sizer is cleared at the end of the round.
        const auto labels = [panel] {
            std::vector<std::string> shown;
            const auto* combo = panel->Get3DPanel()->GetPaletteCombo();
            for (unsigned i = 0; i < combo->GetCount(); ++i)
                shown.push_back(combo->GetString(i).utf8_string());
            return shown;
        };
        EXPECT_TRUE(labels().empty()) << "palettes before the volume";
        Notify(Id::MedicalObject, VeloParamMedicalObject("Phantom"));
        EXPECT_EQ(labels(), scanner.favourites);
        EXPECT_TRUE(panel->Get3DPanel()->GetPaletteCombo()->IsEnabled());

        // A copy of the bone entry with its own label and the favourite flag set; both scanners
        // are expected to list it.
        ColorSetEntry mine;
        ASSERT_TRUE(rendering.GetColorSetEntry("CS-bone", mine));
        mine.label = "Mine";
        mine.favorite = true;
        ASSERT_TRUE(rendering.AddColorSetEntry(mine));
        ColorSetEntry reported;
        ASSERT_TRUE(rendering.GetColorSetEntry("CS-bone", reported));
        // The new favourite and the context colour set are both in place before the observers are
        // told, so one notice has to bring both into the list.
        rendering.SetContextColorSet(reported);
        rendering.NotifyObservers();
        // For the first scanner this gives Bone, Soft tissue, Mine and the context label; for the
        // second, Bone, Mine and the context label.
        std::vector<std::string> expected = scanner.favourites;
        expected.push_back("Mine");
        expected.push_back(GetContextColorSetLabel().utf8_string());
        EXPECT_EQ(labels(), expected);
        m_Frame->GetSizer()->Clear(true);
    }
}
