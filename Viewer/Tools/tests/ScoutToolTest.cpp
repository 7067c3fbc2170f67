// The scout tool: its manager's requests of notification 18 (and the default windowing after a reset)
// as the views of the volume hear them, and its dialog on an X server of the test's own, used with real
// input: Reset then OK, Cancel, the size the application manager gives it over the main frame, and its
// view of the phantom when the viewer, started in the test's process, opens it from a tab.
#include "App/Manager/AppManager.h"
#include "App/Views/VeloView3D.h"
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
#include "ViewerInProcess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using OrvaneTest::PumpEvents;
namespace Id = VeloNotificationId;

namespace {

// Writes each scout request and each windowing refresh it hears as a short text in order of
// arrival, so a test can compare a whole sequence at once. Action 3 with reference 4100 becomes
// "18 3 4100", and a preset named Bone becomes "5 Bone".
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

// Gives each test a registered volume, a recorder attached to the tab and the input a scout
// manager or dialog takes. The recorder hears nothing until SetUp attaches it.
class ScoutToolOnScreen : public ToolsTest::PanelFixture {
protected:
    ScoutToolOnScreen() : PanelFixture(wxSize(800, 600)) {}
    void SetUp() override {
        PanelFixture::SetUp();
        // Leaving the base SetUp early does not leave this one, so the flag is tested before
        // anything is registered or attached.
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
        // The controller is a single shared instance. Left in place, the presets loaded by one
        // test would add "5 Bone" to what a later test's Reset sends.
        VeloWindowingPresetsController::DestroyInstance();
    }

    Recorder m_Recorder;
    VeloParameters m_Input;
    // Carries action 1; the manager sends its own actions, 3 for a reset and 2 for an apply, and
    // keeps the reference 4100.
    const VeloParamScoutTool m_Scout{1, 4100};
};

} // namespace

TEST_F(ScoutToolOnScreen, ResetThenApplyRequestTheScoutOfTheGivenLayoutToTheVolumesViews) {
    VeloCore::ScoutTool::ScoutToolManager before;
    // Applied without SetInput, the manager knows no volume whose views it could address.
    before.Apply();
    EXPECT_EQ(m_Recorder.heard, std::vector<std::string>{}) << "no volume yet: no view of it hears";

    VeloCore::ScoutTool::ScoutToolManager manager;
    manager.SetInput(m_Input, m_Scout);
    EXPECT_EQ(manager.GetLayoutMode(), 4100);
    manager.Reset();
    manager.Apply();
    EXPECT_EQ(m_Recorder.heard, (std::vector<std::string>{"18 3 4100", "18 2 4100"})) << "no default windowing";

    // One mode, Dental with id 1, is tied by the association to the VOI LUT of key A as its
    // default. That LUT's label, Bone, is the preset name the recorder should hear.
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
    // The path has to be set before Load reads it, and the mode is chosen from what was loaded.
    // Only then is there a default windowing for Reset to request.
    presets.SetConfigPath(path);
    ASSERT_TRUE(presets.Load());
    presets.SetApplicationMode("Dental");
    // Drops the two requests already checked, so the next comparison covers the second Reset
    // alone.
    m_Recorder.heard.clear();
    manager.Reset();
    // The order counts: the scout is reset first and the default windowing follows.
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
    // Nothing is cleared between the two clicks, so the list covers both: action 3 comes from
    // Reset, action 2 from OK.
    EXPECT_EQ(m_Recorder.heard, (std::vector<std::string>{"18 3 4100", "18 2 4100"}));
    EXPECT_FALSE(dialog->IsShown()) << "OK closes it";

    m_Recorder.heard.clear();
    // OK only hid the dialog, so the same object is shown again for the Cancel part and destroyed
    // explicitly at the end.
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
    // Stands in for the user while the dialog is open. Name and rectangle are taken here, before
    // the Cancel it returns ends the dialog; if it were never called, kind would stay empty and
    // the name check would fail.
    m_Dialogs.answer = [&](wxDialog* dialog) {
        shown = dialog->GetScreenRect();
        kind = std::string(dialog->GetName().utf8_str());
        return wxID_CANCEL;
    };
    VeloParamScoutTool scout = m_Scout;
    Velo::AppManager::GetInstance().ShowScoutDialog(m_Input, scout);
    EXPECT_EQ(kind, "VeloScoutDialog");
    const wxSize client = frame->GetClientSize();
    // The size is half the client area in whole pixels, so a client of 801 by 600 gives 400 by
    // 300. The centre below is that of the whole frame, borders included.
    EXPECT_EQ(shown.GetSize(), wxSize(client.x / 2, client.y / 2));
    const wxPoint centre = frame->GetScreenRect().GetPosition() +
                           wxPoint(frame->GetSize().x / 2, frame->GetSize().y / 2);
    // Halving odd sizes drops up to half a pixel each time, hence the tolerance of 2 instead of
    // equality.
    EXPECT_NEAR(shown.x + shown.width / 2, centre.x, 2);
    EXPECT_NEAR(shown.y + shown.height / 2, centre.y, 2);
    EXPECT_TRUE(m_Recorder.heard.empty()) << "Cancel requests nothing";
}

namespace {

class ScoutInTheViewer : public ToolsTest::ViewerInProcess<Velo::ScoutDialog> {
protected:
    void TearDown() override {
        ViewerInProcess::TearDown();
        VeloWindowingPresetsController::DestroyInstance();
    }
};

} // namespace

// A tab's scout request (state 1, for the Curved Slicing tab's layout) opens the dialog over the main
// frame, whose own view shows the phantom's sagittal slice: lit pixels over the view, the screenshot
// kept; its Cancel closes it with nothing requested of the views.
TEST_F(ScoutInTheViewer, TheDialogOpenedFromATabShowsThePhantomInItsView) {
    Velo::MainFrame* frame = Start(WritePhantom(File("patient"), 48, 48, 24));
    ASSERT_NE(frame, nullptr);
    // Serves as the sender of the request. It is attached to the current tab's object, as the
    // recorder is, so the request comes from that tab and the recorder hears what its views hear.
    VeloNotificationHandlerDefault panel;
    panel.AttachTo(frame->GetCurrentGraphicalObject());
    Recorder recorder;
    recorder.AttachTo(frame->GetCurrentGraphicalObject());

    Velo::ScoutDialog* shown = nullptr;
    // The steps are queued before the request that opens the dialog, and each is tried again until
    // it returns true. This one fills the pointer that the later steps use unchecked, so it must
    // stay first.
    m_Steps.Add("shown", [&shown] {
        shown = dynamic_cast<Velo::ScoutDialog*>(wxWindow::FindWindowByName("VeloScoutDialog"));
        return shown != nullptr && shown->IsShownOnScreen();
    });
    wxImage shot;
    wxRect view;
    // The slice's greys (the window leaves the small phantom dim) and the scout's white lines over it.
    const auto greys = [](const wxImage& image, const wxRect& rect, int above) {
        int count = 0;
        // GetBottom and GetRight give the last row and column inside the rectangle, hence the
        // inclusive loops: y 10 with height 5 ends at 14. The rectangle must lie within the image.
        for (int y = rect.y; y <= rect.GetBottom(); ++y)
            for (int x = rect.x; x <= rect.GetRight(); ++x) {
                const int r = image.GetRed(x, y);
                // Counts a pixel only when its three channels are equal and above the limit: with
                // a limit of 30, (40, 40, 40) counts, while (40, 40, 41) and (30, 30, 30) do not.
                count += r > above && r == image.GetGreen(x, y) && r == image.GetBlue(x, y) ? 1 : 0;
            }
        return count;
    };
    m_Steps.Add("the phantom drawn", [&] {
        shot = OrvaneTest::GrabScreen(shown->GetScreenRect());
        view = shown->GetScoutPanel()->GetView()->GetScreenRect();
        // The grab starts at the dialog's corner, so the view's screen position is made relative
        // to it: a view at (210, 140) in a dialog at (200, 100) is found at (10, 40).
        view.Offset(-shown->GetScreenPosition());
        return greys(shot, view, 30) > 3000;
    });
    // Lets a few more rounds pass after the first drawing. Counting down from 6, the step returns
    // true on its sixth call.
    auto settle = std::make_shared<int>(6);
    m_Steps.Add("settled", [settle] { return --*settle <= 0; });
    m_Steps.Add("screenshot", [&] {
        // Grabbed afresh after settling, but measured with the rectangle found earlier, so the
        // view must not have moved within the dialog.
        shot = OrvaneTest::GrabScreen(shown->GetScreenRect());
        OrvaneTest::SaveScreenshot(shot, "scout-dialog-phantom");
        EXPECT_EQ(shown->GetParent(), frame);
        EXPECT_GT(greys(shot, view, 30), 3000) << "the phantom's slice";
        // The limit of 250 leaves only nearly white pixels, which tells the lines from the dimmer
        // slice beneath them.
        EXPECT_GT(greys(shot, view, 250), 200) << "the scout's lines";
        return true;
    });
    // Moving and clicking are separate steps, so the viewer can handle the pointer's arrival
    // before the button is pressed.
    m_Steps.Add("move to Cancel", [&] {
        m_Input.MouseMove(ToolsTest::CentreOf(*shown->GetCancelButton()));
        return true;
    });
    m_Steps.Add("click Cancel", [&] {
        m_Input.MouseClick();
        return true;
    });
    recorder.heard.clear();
    // The dialog is opened and closed within this call, while the queued steps run; what follows
    // relies on it being over.
    VeloMediator::GetInstance().Request(&panel, Id::ScoutTool, VeloParamScoutTool(1, 4100));
    m_Steps.Stop();
    EXPECT_TRUE(m_Steps.IsDone()) << "left undone: " << m_Steps.Pending();
    // Looked up by name again, because the pointer kept by the steps is no longer valid once the
    // dialog is destroyed.
    EXPECT_TRUE(OrvaneTest::PumpEventsUntil([] { return wxWindow::FindWindowByName("VeloScoutDialog") == nullptr; }))
        << "destroyed once closed";
    // The opening request itself may be heard as "18 1 4100", so the list need not be empty.
    // Searching from position 0 tests only the start of each text, refusing actions 2 and 3.
    for (const std::string& heard : recorder.heard)
        EXPECT_TRUE(heard.rfind("18 2", 0) != 0 && heard.rfind("18 3", 0) != 0) << "Cancel applied or reset: " << heard;
}
