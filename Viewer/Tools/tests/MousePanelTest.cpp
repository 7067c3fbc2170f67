// The mouse settings panel on an X server of the test's own, used with real input: the radios and the
// zoom synchronisation toggles post what the views hear, the Ctrl+A and Ctrl+W shortcuts reach it from a
// view but leave a text field's own Ctrl+A alone, and the mouse mode is kept in the user's settings.
#include "App/Mouse/VeloToolMouseMode.h"

#include "Core/Notification/VeloMediator.h"
#include "Core/Notification/VeloNotificationHandlerDefault.h"
#include "Core/Parameters/VeloParamMouseMode.h"
#include "Core/Parameters/VeloParamSynchronizeMode.h"

#include "Controls/RadioButton.h"
#include "Controls/ToggleButton.h"

#include "PanelTestSupport.h"

#include <gtest/gtest.h>

#include <wx/textctrl.h>

#include <string>
#include <vector>

using OrvaneTest::PumpEvents;
namespace Id = VeloNotificationId;

namespace {

// The mouse and synchronisation modes as the views hear them, in order.
class Recorder : public VeloNotificationHandlerDefault {
public:
    // The text begins with the notification's number and then gives the fields the tests look at,
    // so comparing one vector checks which notifications came, with what values and in what order.
    void OnMouseMode(const VeloParamMouseMode* p, bool) override {
        heard.push_back("61 left " + std::to_string(p->m_Left) + " wheel " + std::to_string(p->m_Wheel));
    }
    void OnSynchronizeMode(const VeloParamSynchronizeMode* p, bool) override {
        heard.push_back("77 " + std::to_string(p->m_Mode));
    }
    void OnRefresh3D(bool) override { heard.push_back("16"); }
    void OnResetZoom2D(bool) override { heard.push_back("62"); }
    std::vector<std::string> heard;
};

// Puts the mouse panel in the fixture's frame and listens on the same tab object the notifications
// go through. A test calls MakePanel first, then adds further windows, and calls ShowFrame last
// when it needs real clicks or keys.
class MousePanelOnScreen : public ToolsTest::PanelFixture {
protected:
    MousePanelOnScreen() : PanelFixture(wxSize(300, 260)) {}
    void SetUp() override {
        PanelFixture::SetUp();
        // Returning early from the base SetUp does not stop this one, so the flag decides whether
        // there is a tab worth listening to.
        if (m_Shown)
            m_Recorder.AttachTo(&m_Tab);
    }
    // The tab kind decides whether the synchronisation toggles exist: with 0
    // GetSynchronizationToggle gives null, with 2 the toggles 0 to 3 can be used. The frame is the
    // panel's parent and destroys it, so nothing here deletes it.
    VeloCore::VeloToolMouseMode* MakePanel(int tabKind) {
        m_Panel = new VeloCore::VeloToolMouseMode(m_Frame, &m_Requester, tabKind);
        m_Frame->GetSizer()->Add(m_Panel, 1, wxEXPAND);
        return m_Panel;
    }
    // Loads into a fresh object, so a comparison sees what really reached the settings and not
    // what the panel still holds in memory.
    static VeloParamMouseMode Stored() {
        VeloParamMouseMode stored;
        stored.Load(wxString());
        return stored;
    }
    // Real keys arrive as events, so the queue is pumped for 150 ms before the caller looks at the
    // result. The key goes to whichever window has the focus, which the caller must set
    // beforehand.
    void PressCtrl(int key) {
        m_Input.KeyDown(key, wxMOD_CONTROL);
        m_Input.KeyUp(key, wxMOD_CONTROL);
        PumpEvents(150);
    }

    Recorder m_Recorder;
    VeloCore::VeloToolMouseMode* m_Panel = nullptr;
};

} // namespace

TEST_F(MousePanelOnScreen, TheRadiosPostTheModeAndStoreIt) {
    VeloCore::VeloToolMouseMode* panel = MakePanel(0);
    ShowFrame();
    EXPECT_TRUE(panel->GetSlideRadio()->GetValue()) << "the defaults: slide, default left button";
    EXPECT_TRUE(panel->GetNoneRadio()->GetValue());
    EXPECT_EQ(panel->GetSynchronizationToggle(0), nullptr) << "no synchronisation outside custom slicing";

    ClickOn(panel->GetZoomRadio());
    ClickOn(panel->GetMprRadio());
    // The first click changes only the wheel, from 16 for slide to 256 for zoom, and the second
    // only the left button, from 1 to 0. Each post carries the whole mode, so the second still
    // says wheel 256.
    EXPECT_EQ(m_Recorder.heard, (std::vector<std::string>{"61 left 1 wheel 256", "61 left 0 wheel 256"}));
    EXPECT_EQ(Stored(), VeloParamMouseMode(0, 4096, 256));

    m_Recorder.heard.clear();
    ClickOn(panel->GetResetSlicesButton());
    ClickOn(panel->GetResetZoomButton());
    ClickOn(panel->GetResetWindowingButton());
    // Three clicks give two entries, since the windowing button posts nothing that the recorder
    // keeps.
    EXPECT_EQ(m_Recorder.heard, (std::vector<std::string>{"16", "62"})) << "no default windowing to go back to";

    // Sent from outside the panel, this becomes the third entry after "16" and "62". A panel that
    // answered it with a post of its own would push the count past 3.
    Notify(Id::SynchronizeMode, VeloParamSynchronizeMode(3));
    EXPECT_EQ(m_Recorder.heard.size(), 3u) << "heard by the recorder, changes nothing here";
}

TEST_F(MousePanelOnScreen, AStoredModeIsShownAndAnUnknownWheelTextReadsAsSlide) {
    // The mode has to be in the settings before the panel is made: the radios are checked straight
    // after construction, with no event pumped in between.
    ASSERT_TRUE(VeloParamMouseMode(0, 4096, 256).Store(wxString()));
    VeloCore::VeloToolMouseMode* zoom = MakePanel(0);
    EXPECT_TRUE(zoom->GetZoomRadio()->GetValue());
    EXPECT_TRUE(zoom->GetMprRadio()->GetValue());
    // Destroys the first panel along with its sizer item, so zoom must not be used from here on.
    m_Frame->GetSizer()->Clear(true);

    // Writes the text directly, as no radio could produce it. It loads as 4097, which is neither
    // the 16 of slide nor the 256 of zoom, and the panel still has to select a radio for it.
    Put(true, "Tessaly/MouseMode/WHEEL", "Spin");
    ASSERT_EQ(Stored().m_Wheel, 4097);
    VeloCore::VeloToolMouseMode* unknown = MakePanel(0);
    EXPECT_TRUE(unknown->GetSlideRadio()->GetValue());
    EXPECT_TRUE(m_Recorder.heard.empty()) << "showing a mode posts nothing";
}

TEST_F(MousePanelOnScreen, CtrlATwiceBringsTheWheelBackAndPostsTwiceButNotFromATextField) {
    VeloCore::VeloToolMouseMode* panel = MakePanel(0);
    // A plain panel plays the view. With wxWANTS_CHARS it can receive the keys itself, so the
    // shortcut has to reach the mouse panel from a sibling window.
    auto* view = new wxPanel(m_Frame, wxID_ANY, wxDefaultPosition, wxSize(100, 60), wxWANTS_CHARS);
    auto* text = new wxTextCtrl(m_Frame, wxID_ANY, "some text");
    m_Frame->GetSizer()->Add(view, 0, wxEXPAND);
    m_Frame->GetSizer()->Add(text, 0, wxEXPAND);
    ShowFrame();

    view->SetFocus();
    PumpEvents(100);
    PressCtrl('A');
    EXPECT_TRUE(panel->GetZoomRadio()->GetValue());
    PressCtrl('A');
    EXPECT_TRUE(panel->GetSlideRadio()->GetValue());
    // The wheel goes from 16 to 256 and back to 16, one post for each press, while the left button
    // stays at 1.
    EXPECT_EQ(m_Recorder.heard, (std::vector<std::string>{"61 left 1 wheel 256", "61 left 1 wheel 16"}));

    m_Recorder.heard.clear();
    // With the focus in the text field the same keys must change neither the radios nor the
    // recorder. The selected text proves that the key did arrive and was not simply lost.
    text->SetFocus();
    PumpEvents(100);
    PressCtrl('A');
    EXPECT_TRUE(panel->GetSlideRadio()->GetValue()) << "the text field selects its text instead";
    EXPECT_TRUE(m_Recorder.heard.empty());
    EXPECT_EQ(text->GetStringSelection(), "some text");
}

TEST_F(MousePanelOnScreen, CtrlWFlipsTheLeftButtonWhileItsRowIsHidden) {
    VeloCore::VeloToolMouseMode* panel = MakePanel(0);
    // Hides the row with the left button radios, yet the shortcut must still change them: left
    // goes from 1 to 0, the wheel stays at 16, and the new value is stored.
    panel->SetAdvanced(false);
    auto* view = new wxPanel(m_Frame, wxID_ANY, wxDefaultPosition, wxSize(100, 60), wxWANTS_CHARS);
    m_Frame->GetSizer()->Add(view, 0, wxEXPAND);
    ShowFrame();
    EXPECT_FALSE(panel->GetLeftButtonRow()->IsShown());
    view->SetFocus();
    PumpEvents(100);
    PressCtrl('W');
    EXPECT_TRUE(panel->GetMprRadio()->GetValue());
    EXPECT_EQ(m_Recorder.heard, (std::vector<std::string>{"61 left 0 wheel 16"}));
    EXPECT_EQ(Stored().m_Left, 0);
}

TEST_F(MousePanelOnScreen, ASynchronisationToggleSwitchesToZoomAndPostsTheMouseModeFirst) {
    VeloCore::VeloToolMouseMode* panel = MakePanel(2);
    ShowFrame();
    ASSERT_NE(panel->GetSynchronizationToggle(3), nullptr);
    EXPECT_TRUE(panel->GetSynchronizationToggle(0)->GetValue()) << "no synchronisation at first";
    ClickOn(panel->GetSynchronizationToggle(1));
    EXPECT_TRUE(panel->GetZoomRadio()->GetValue());
    // Toggle 1 stands for synchronisation mode 3. The order matters: the views hear of the zoom
    // wheel, 256, before they hear of the synchronisation.
    EXPECT_EQ(m_Recorder.heard, (std::vector<std::string>{"61 left 1 wheel 256", "77 3"}));
    m_Recorder.heard.clear();
    ClickOn(panel->GetSynchronizationToggle(3));
    EXPECT_FALSE(panel->GetSynchronizationToggle(1)->GetValue()) << "the toggles are exclusive";
    // The wheel is already on zoom here, and the mouse mode is posted again all the same, ahead of
    // mode 7 from toggle 3.
    EXPECT_EQ(m_Recorder.heard, (std::vector<std::string>{"61 left 1 wheel 256", "77 7"}));
}

TEST_F(MousePanelOnScreen, OneSideOfThePatientLeavesNoneAndPatientSideAndTurnsAllOrViewTypeIntoNone) {
    VeloCore::VeloToolMouseMode* panel = MakePanel(2);
    ShowFrame();
    // The second argument tells whether both sides of the patient are there. With true, mode 7
    // selects toggle 3 and is not posted back.
    panel->ApplySynchronizeMode(VeloParamSynchronizeMode(7), true);
    EXPECT_TRUE(panel->GetSynchronizationToggle(3)->GetValue());
    EXPECT_TRUE(m_Recorder.heard.empty()) << "both sides: shown as it is";

    // Modes 3 and 7 belong to toggles 1 and 3, which are hidden for one side. The panel falls back
    // to toggle 0 and posts mode 2, after the mouse mode. The second round starts with toggle 0
    // already on and must post again.
    for (const int mode : {3, 7}) {
        m_Recorder.heard.clear();
        panel->ApplySynchronizeMode(VeloParamSynchronizeMode(mode), false);
        EXPECT_FALSE(panel->GetSynchronizationToggle(1)->IsShown());
        EXPECT_FALSE(panel->GetSynchronizationToggle(3)->IsShown());
        EXPECT_TRUE(panel->GetSynchronizationToggle(0)->GetValue());
        EXPECT_EQ(m_Recorder.heard, (std::vector<std::string>{"61 left 1 wheel 256", "77 2"})) << mode;
    }
    m_Recorder.heard.clear();
    // Mode 8 belongs to toggle 2, which one side still allows, so it is selected without a
    // fallback and without a post.
    panel->ApplySynchronizeMode(VeloParamSynchronizeMode(8), false);
    EXPECT_TRUE(panel->GetSynchronizationToggle(2)->GetValue());
    EXPECT_TRUE(m_Recorder.heard.empty());
}
