// The scout tool: its manager's requests of notification 18 (and the default windowing after a reset)
// as the views of the volume hear them, and its dialog on an X server of the test's own, used with real
// input: Reset then OK, Cancel, and the size the application manager gives it over the main frame.
#include "App/Manager/AppManager.h"
#include "App/Views/VeloViewServices.h"
#include "App/Windows/MainFrame.h"
#include "App/Scout/ScoutPanel.h"
#include "App/Scout/ScoutToolManager.h"
#include "Core/Notification/VeloMediator.h"
#include "Core/Notification/VeloNotificationHandlerDefault.h"
#include "Core/Parameters/VeloParamImageAdjustment.h"
#include "Core/Parameters/VeloParamMedicalObject.h"
#include "Core/Parameters/VeloParamMode3D.h"
#include "Core/Parameters/VeloParamScoutTool.h"
#include "Core/Parameters/VeloParameters.h"
#include "Core/Presets/VeloWindowingPresetsController.h"
#include "Tools/Dialogs/ScoutDialog.h"
#include "Tools/Services/ToolDialogs.h"

#include "Controls/Button2.h"

#include "PanelTestSupport.h"
#include "ShownMainFrame.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using OrvaneTest::PumpEvents;
namespace Id = VeloNotificationId;

namespace {

class Recorder : public VeloNotificationHandlerDefault {
public:
    void OnScoutTool(const VeloParamScoutTool* p, bool) override {
        heard.push_back("18 " + std::to_string(p->m_Action) + " " + std::to_string(p->m_Reference));
    }
    void OnImageAdjustmentRefresh(const VeloParamImageAdjustment* p, bool) override {
        heard.push_back("5 " + p->m_PresetName);
    }
    std::vector<std::string> heard;
};

class ScoutToolOnScreen : public ToolsTest::PanelFixture {
protected:
    ScoutToolOnScreen() : PanelFixture(wxSize(800, 600)) {}
    void SetUp() override {
        PanelFixture::SetUp();
        if (!m_Shown)
            return;
        ASSERT_NE(ToolsTest::RegisterVolume("volume", true, true), nullptr);
        Notify(Id::MedicalObject, VeloParamMedicalObject("volume"));
        m_Recorder.AttachTo(&m_Tab);
        // By their parameter-set codes: the medical object 11, the 3D mode 4.
        m_Input.Add(11, VeloParamMedicalObject("volume"), true);
        m_Input.Add(4, VeloParamMode3D(8200, 4100, false, false), true);
    }
    void TearDown() override {
        PanelFixture::TearDown();
        VeloWindowingPresetsController::DestroyInstance();
    }

    Recorder m_Recorder;
    VeloParameters m_Input;
    const VeloParamScoutTool m_Scout{1, 4100};
};

} // namespace

TEST_F(ScoutToolOnScreen, ResetThenApplyRequestTheScoutOfTheGivenLayoutToTheVolumesViews) {
    VeloCore::ScoutTool::ScoutToolManager before;
    before.Apply();
    EXPECT_EQ(m_Recorder.heard, std::vector<std::string>{}) << "no volume yet: no view of it hears";

    VeloCore::ScoutTool::ScoutToolManager manager;
    manager.SetInput(m_Input, m_Scout);
    EXPECT_EQ(manager.GetLayoutMode(), 4100);
    manager.Reset();
    manager.Apply();
    EXPECT_EQ(m_Recorder.heard, (std::vector<std::string>{"18 3 4100", "18 2 4100"})) << "no default windowing";

    const std::string path = File("WindowingPresetsConfig.xml");
    OrvaneTest::WriteFile(path,
                          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<WindowingPresets version=\"1.0\">\n"
                          " <ApplicationModes>\n  <ApplicationMode key=\"Dental\" IdApplicationMode=\"1\"/>\n"
                          " </ApplicationModes>\n <VOILuts>\n"
                          "  <VOILut key=\"A\" WindowCenter=\"500\" WindowWidth=\"2000\" issystem=\"1\" label=\"Bone\"/>\n"
                          " </VOILuts>\n <Associations>\n"
                          "  <Association keyApplicationMode=\"1\" default=\"1\" favorite=\"1\" keyVOILut=\"A\"/>\n"
                          " </Associations>\n</WindowingPresets>\n");
    VeloWindowingPresetsController& presets = VeloWindowingPresetsController::GetInstance();
    presets.SetConfigPath(path);
    ASSERT_TRUE(presets.Load());
    presets.SetApplicationMode("Dental");
    m_Recorder.heard.clear();
    manager.Reset();
    EXPECT_EQ(m_Recorder.heard, (std::vector<std::string>{"18 3 4100", "5 Bone"}));
}

TEST_F(ScoutToolOnScreen, TheDialogAppliesOnOkResetsOnResetAndRequestsNothingOnCancel) {
    Velo::ToolDialogs tools;
    auto* dialog = new Velo::ScoutDialog(m_Frame, wxID_ANY, "Scout Tool", wxDefaultPosition, wxSize(400, 300));
    ASSERT_NE(dialog->GetScoutPanel(), nullptr);
    EXPECT_EQ(dialog->GetName(), "VeloScoutDialog");
    dialog->SetInput(m_Input, m_Scout);
    ShowFrame();
    ASSERT_TRUE(ToolsTest::ShowOnScreen(dialog));
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(dialog->GetScreenRect()), "scout-dialog");
    ClickOn(dialog->GetResetButton());
    EXPECT_TRUE(dialog->IsShown()) << "Reset leaves the dialog open";
    ClickOn(dialog->GetOkButton());
    EXPECT_EQ(m_Recorder.heard, (std::vector<std::string>{"18 3 4100", "18 2 4100"}));
    EXPECT_FALSE(dialog->IsShown()) << "OK closes it";

    m_Recorder.heard.clear();
    dialog->Show();
    PumpEvents(200);
    ClickOn(dialog->GetCancelButton());
    EXPECT_TRUE(m_Recorder.heard.empty());
    EXPECT_FALSE(dialog->IsShown());
    dialog->Destroy();
}

TEST_F(ScoutToolOnScreen, TheApplicationManagerOpensItOnHalfTheMainFrameCentred) {
    ToolsTest::ShownMainFrame main;
    ASSERT_TRUE(main.shown);
    Velo::MainFrame* frame = main.frame;
    wxRect shown;
    std::string kind;
    m_Dialogs.answer = [&](wxDialog* dialog) {
        shown = dialog->GetScreenRect();
        kind = std::string(dialog->GetName().utf8_str());
        return wxID_CANCEL;
    };
    VeloParamScoutTool scout = m_Scout;
    Velo::AppManager::GetInstance().ShowScoutDialog(m_Input, scout);
    EXPECT_EQ(kind, "VeloScoutDialog");
    const wxSize client = frame->GetClientSize();
    EXPECT_EQ(shown.GetSize(), wxSize(client.x / 2, client.y / 2));
    const wxPoint centre = frame->GetScreenRect().GetPosition() +
                           wxPoint(frame->GetSize().x / 2, frame->GetSize().y / 2);
    EXPECT_NEAR(shown.x + shown.width / 2, centre.x, 2);
    EXPECT_NEAR(shown.y + shown.height / 2, centre.y, 2);
    EXPECT_TRUE(m_Recorder.heard.empty()) << "Cancel requests nothing";
}
