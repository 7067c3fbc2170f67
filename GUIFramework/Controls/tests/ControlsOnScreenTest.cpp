// The self-drawn controls in real windows on an X server of the test's own: real pointer and key
// input (XTest), screenshots of what shows.
#include "Controls/Button2.h"
#include "Controls/StaticText.h"
#include "Controls/StaticTextEditCtrl.h"

#include "SkinTest.h"

#include <wx/artprov.h>
#include <wx/frame.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

using VantelGUIFramework::Basics::Button2;
using VantelGUIFramework::Basics::StaticText;
using VantelGUIFramework::Basics::StaticTextEditCtrl;
using OrvaneTest::PumpEvents;
using OrvaneTest::PumpEventsUntil;
using SkinTesting::PixelOf;
using SkinTesting::SameRgb;

namespace {

// The frame pointer and `ShowFrame` come from the base fixture. Each test creates its controls
// first and then shows the frame.
class ControlsOnScreen : public SkinTesting::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        if (IsSkipped())
            return;
        m_Frame = new wxFrame(nullptr, wxID_ANY, "controls", wxPoint(0, 0), wxSize(400, 300));
        m_Frame->SetBackgroundColour(wxColour(40, 40, 40));
        // A second child, so that the frame does not stretch the control over its client area.
        new wxWindow(m_Frame, wxID_ANY, wxPoint(380, 280), wxSize(10, 10));
    }
};

// The text events a label sent, and what they said.
struct TextEvents {
    // The handler keeps a pointer to this object, so it must stay where it was built and live as
    // long as the label can send text events.
    explicit TextEvents(wxWindow* label) {
        label->Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
            // The text is recorded before it is rejected. Rejecting means setting another label
            // from inside the handler, while the commit is still under way.
            texts.push_back(event.GetString());
            if (reject)
                static_cast<StaticText*>(event.GetEventObject())->SetLabel(rejectWith);
        });
    }
    std::vector<wxString> texts;
    bool reject = false;
    wxString rejectWith;
};

// The editor is a sibling of its label, not a child, so the label's parent is searched. A null
// result means that no editing is going on.
StaticTextEditCtrl* EditorOf(wxWindow* parent) {
    for (wxWindow* child : parent->GetChildren())
        if (auto* editor = dynamic_cast<StaticTextEditCtrl*>(child))
            return editor;
    return nullptr;
}

// The key goes straight to the window's handlers and is dealt with before this returns, with no
// need for the real keyboard focus.
void SendKey(wxWindow* window, int key) {
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.m_keyCode = key;
    event.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(event);
}

// Tells the window that it lost the focus, without moving the real one. For the editor this is the
// signal to commit its text.
void SendKillFocus(wxWindow* window) {
    wxFocusEvent event(wxEVT_KILL_FOCUS, window->GetId());
    event.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(event);
}

} // namespace

TEST_F(ControlsOnScreen, PushButtonSendsOneEventForAClickAndOneForTheSpaceKey) {
    auto* button = new Button2(m_Frame, wxID_APPLY, "Apply", wxPoint(50, 50), wxSize(100, 25));
    int clicks = 0;
    // Button events travel up to the parent window, so the frame can count them.
    m_Frame->Bind(wxEVT_BUTTON, [&](wxCommandEvent& event) {
        EXPECT_EQ(event.GetId(), wxID_APPLY);
        ++clicks;
    });
    ShowFrame();

    wxUIActionSimulator input;
    // The simulated pointer works in screen coordinates, which mean something only once the frame
    // is shown.
    const wxRect onScreen = button->GetScreenRect();
    input.MouseMove(onScreen.GetPosition() + wxPoint(50, 12));
    // Waiting for the hover look makes sure that the pointer's arrival was processed before the
    // click follows.
    ASSERT_TRUE(PumpEventsUntil([&] { return button->GetLookState() == Button2::Hover; }));
    input.MouseClick();
    PumpEventsUntil([&] { return clicks > 0; }, 3000);
    // The first wait ends at the first event; these further 200 ms give a wrong second one time to
    // arrive.
    PumpEvents(200);
    EXPECT_EQ(clicks, 1);

    // Under the pointer the button shows its hover pieces.
    PumpEvents(100);
    const wxImage shown = OrvaneTest::GrabScreen(onScreen);
    OrvaneTest::SaveScreenshot(shown, "push-button-hover");
    const wxImage hoverLeft = wxArtProvider::GetBitmap("wxART_STDBTNLEFTH", wxART_OTHER).ConvertToImage();
    // Row 12 of the button is compared with row 9 of the left piece, which takes the piece to
    // start 3 rows below the button's top.
    EXPECT_TRUE(SameRgb(PixelOf(shown, 4, 12), PixelOf(hoverLeft, 4, 9)));

    button->SetFocus();
    // The space key goes to whichever window has the focus, so it is sent only after the focus has
    // arrived.
    ASSERT_TRUE(PumpEventsUntil([&] { return wxWindow::FindFocus() == button; }));
    input.Char(WXK_SPACE);
    PumpEventsUntil([&] { return clicks > 1; }, 3000);
    PumpEvents(200);
    EXPECT_EQ(clicks, 2);

    button->Enable(false);
    PumpEvents(100);
    // The pointer has not moved since the first click, so this one lands on the disabled button.
    // There is no event to wait for, only a fixed time in which none may come.
    input.MouseClick();
    PumpEvents(300);
    EXPECT_EQ(clicks, 2) << "a disabled button sends nothing";
}

// The hover look follows the crossings the window system reports, not a query of the pointer at
// each paint; a button enabled again asks once where the pointer is, having had no crossings while
// it was disabled.
TEST_F(ControlsOnScreen, PushButtonHoverFollowsTheCrossingsAndIsAskedAgainWhenEnabled) {
    auto* button = new Button2(m_Frame, wxID_APPLY, "Apply", wxPoint(50, 50), wxSize(100, 25));
    ShowFrame();
    wxUIActionSimulator input;
    const wxRect onScreen = button->GetScreenRect();
    // Well outside the 100 x 25 button but still over the frame.
    input.MouseMove(onScreen.GetPosition() + wxPoint(200, 150));
    PumpEvents(200);
    ASSERT_EQ(button->GetLookState(), Button2::Normal);

    // A crossing the pointer did not make (the pointer stays outside): the look is the crossing's.
    const auto cross = [button](wxEventType type) {
        wxMouseEvent event(type);
        event.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(event);
    };
    cross(wxEVT_ENTER_WINDOW);
    EXPECT_EQ(button->GetLookState(), Button2::Hover) << "entered, whatever a query of the pointer would say";
    cross(wxEVT_LEAVE_WINDOW);
    EXPECT_EQ(button->GetLookState(), Button2::Normal);

    // Into a disabled button, which gets no crossing; enabled, it is hovered.
    button->Enable(false);
    PumpEvents(100);
    input.MouseMove(onScreen.GetPosition() + wxPoint(50, 12));
    PumpEvents(300);
    EXPECT_EQ(button->GetLookState(), Button2::Disabled);
    button->Enable(true);
    // Checked without pumping events first, so the pointer must be looked up within `Enable`
    // itself. The events pumped afterwards are for the repaint that the screenshot needs.
    EXPECT_EQ(button->GetLookState(), Button2::Hover);
    PumpEvents(100);
    const wxImage shown = OrvaneTest::GrabScreen(onScreen);
    OrvaneTest::SaveScreenshot(shown, "push-button-enabled-under-the-pointer");
    const wxImage hoverLeft = wxArtProvider::GetBitmap("wxART_STDBTNLEFTH", wxART_OTHER).ConvertToImage();
    EXPECT_TRUE(SameRgb(PixelOf(shown, 4, 12), PixelOf(hoverLeft, 4, 9)));

    // From here on real crossings count again, and leaving the button ends the hover look.
    input.MouseMove(onScreen.GetPosition() + wxPoint(200, 150));
    EXPECT_TRUE(PumpEventsUntil([&] { return button->GetLookState() == Button2::Normal; }));
}

TEST_F(ControlsOnScreen, EditorSendsATextEventOnlyForAChangedCommit) {
    auto* label = new StaticText(m_Frame, 7, "Measure 1", wxPoint(20, 20), wxSize(120, 20), wxST_NO_AUTORESIZE);
    label->SetEditable(true);
    TextEvents events(label);
    ShowFrame();

    struct Step {
        const char* name;
        wxString typed;
        bool escape;
        std::vector<wxString> sent;
        wxString label;
    };
    // The steps share one label and build on each other: the unchanged commit relies on the escape
    // having left "Measure 1" in place.
    const Step steps[] = {
        {"escape", "Changed", true, {}, "Measure 1"},
        {"unchanged commit", "Measure 1", false, {}, "Measure 1"},
        {"changed commit", "Canal left", false, {"Canal left"}, "Canal left"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        events.texts.clear();
        SendKey(label, WXK_F2);
        StaticTextEditCtrl* editor = EditorOf(m_Frame);
        ASSERT_NE(editor, nullptr);
        EXPECT_FALSE(label->IsShown()) << "the label hides under its editor";
        EXPECT_EQ(editor->GetValue(), label->GetLabel());
        // `ChangeValue` sets the text without sending a text event of its own, unlike `SetValue`.
        editor->ChangeValue(step.typed);
        if (step.escape)
            SendKey(editor, WXK_ESCAPE);
        else
            SendKillFocus(editor);
        // The event and the label are already settled here; only the removal of the editor is put
        // off until the program is idle.
        EXPECT_EQ(events.texts, step.sent);
        EXPECT_EQ(label->GetLabel(), step.label);
        // The next step must not begin earlier, or `EditorOf` could find this old editor.
        ASSERT_TRUE(PumpEventsUntil([&] { return EditorOf(m_Frame) == nullptr; })) << "the editor goes when idle";
        EXPECT_TRUE(label->IsShown());
    }
}

TEST_F(ControlsOnScreen, EditorStaysOpenWhenAHandlerRejectsTheText) {
    auto* label = new StaticText(m_Frame, wxID_ANY, "Implant 1", wxPoint(20, 20), wxSize(120, 20), wxST_NO_AUTORESIZE);
    label->SetEditable(true);
    TextEvents events(label);
    events.reject = true;
    events.rejectWith = "Implant 1";
    ShowFrame();
    wxMouseEvent click(wxEVT_LEFT_DCLICK);
    // A double click opens the editor just as F2 does.
    label->GetEventHandler()->ProcessEvent(click);
    StaticTextEditCtrl* editor = EditorOf(m_Frame);
    ASSERT_NE(editor, nullptr);
    editor->ChangeValue("");
    SendKillFocus(editor);
    // The empty text reached the handler exactly once, and putting the label back from there sent
    // no second event.
    EXPECT_EQ(events.texts, std::vector<wxString>{""});
    EXPECT_EQ(label->GetLabel(), "Implant 1");
    // An editor marked for removal would go during this time, so finding the same pointer
    // afterwards shows that it stayed open.
    PumpEvents(100);
    EXPECT_EQ(EditorOf(m_Frame), editor) << "the user goes on editing";
    EXPECT_EQ(editor->GetValue(), "");
    // Escape still closes the editor after a rejected commit.
    SendKey(editor, WXK_ESCAPE);
    EXPECT_TRUE(PumpEventsUntil([&] { return EditorOf(m_Frame) == nullptr; }));
}

TEST_F(ControlsOnScreen, DestroyingTheLabelWhileEditingClosesTheEditor) {
    auto* label = new StaticText(m_Frame, wxID_ANY, "Note", wxPoint(20, 20), wxSize(120, 20), wxST_NO_AUTORESIZE);
    label->SetEditable(true);
    TextEvents events(label);
    ShowFrame();
    SendKey(label, WXK_F2);
    StaticTextEditCtrl* editor = EditorOf(m_Frame);
    ASSERT_NE(editor, nullptr);
    // With a changed text, an editor that committed while closing would show up in `events.texts`.
    editor->ChangeValue("changed");
    label->Destroy();
    // As a sibling, the editor is not deleted along with the label by wxWidgets; it has to be
    // closed separately.
    EXPECT_TRUE(PumpEventsUntil([&] { return EditorOf(m_Frame) == nullptr; }));
    EXPECT_TRUE(events.texts.empty());
}

TEST_F(ControlsOnScreen, NotEditableLabelIgnoresF2AndDoubleClicks) {
    // `SetEditable` is not called, so this checks the label's default.
    auto* label = new StaticText(m_Frame, wxID_ANY, "Fixed", wxPoint(20, 20), wxSize(120, 20));
    ShowFrame();
    SendKey(label, WXK_F2);
    wxMouseEvent click(wxEVT_LEFT_DCLICK);
    label->GetEventHandler()->ProcessEvent(click);
    // No events need pumping first: where editing is allowed, the editor is there as soon as the
    // key or click was handled.
    EXPECT_EQ(EditorOf(m_Frame), nullptr);
}
