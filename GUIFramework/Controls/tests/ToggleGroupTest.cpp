// The toggle group over self-drawn toggle buttons, driven by the toggle events a click sends.
#include "Controls/ToggleButton2.h"
#include "Controls/ToggleGroup.h"

#include "SkinTest.h"

#include <memory>
#include <vector>

#include <wx/frame.h>
#include <wx/panel.h>

using VantelGUIFramework::Basics::ToggleButton2;
using VantelGUIFramework::Managers::ToggleGroup;

namespace {

// What a click on the button does: it flips and sends its toggle event.
void Click(ToggleButton2* button) {
    // The value flips before the event goes out, so a group handling the event finds the button
    // already changed and has to turn it back if the click is not allowed.
    button->SetValue(!button->GetValue());
    wxCommandEvent event(wxEVT_TOGGLEBUTTON, button->GetId());
    event.SetEventObject(button);
    event.SetInt(button->GetValue() ? 1 : 0);
    // The handlers have run when this returns, which is why the tests can check the result without
    // pumping events.
    button->HandleWindowEvent(event);
}

class ToggleGroupTest : public SkinTesting::SkinTest {
protected:
    void SetUp() override {
        SkinTest::SetUp();
        if (IsSkipped())
            return;
        m_Frame = new wxFrame(nullptr, wxID_ANY, "group");
        m_Host = new wxPanel(m_Frame);
        for (int i = 0; i < 3; ++i)
            m_Buttons.push_back(new ToggleButton2(m_Host, wxID_ANY, wxString::Format("B%d", i)));
        // The group sits in front of the host on its chain of event handlers. m_Reached therefore
        // records the events the group lets through, and a swallowed click leaves no entry.
        m_Host->Bind(wxEVT_TOGGLEBUTTON, [this](wxCommandEvent& event) {
            m_Reached.push_back(static_cast<ToggleButton2*>(event.GetEventObject()));
        });
    }
    void TearDown() override {
        // The group must leave the host's chain while the host still exists; wxWidgets does not
        // allow a window to be destroyed with a foreign handler still pushed on it.
        m_Group.reset();
        if (m_Frame != nullptr)
            m_Frame->Destroy();
    }

    ToggleGroup& MakeGroup(bool allowNone) {
        m_Group = std::make_unique<ToggleGroup>();
        // Set before the buttons are added, so that the rule already holds when the first of them
        // joins the group.
        m_Group->SetAllowNone(allowNone);
        for (ToggleButton2* button : m_Buttons)
            EXPECT_TRUE(m_Group->Add(button));
        return *m_Group;
    }
    // The order is that of m_Buttons, whether or not a button is still in the group, so the index
    // here need not be the group's index.
    std::vector<bool> Pressed() const {
        std::vector<bool> pressed;
        for (ToggleButton2* button : m_Buttons)
            pressed.push_back(button->GetValue());
        return pressed;
    }

    wxFrame* m_Frame = nullptr;
    wxPanel* m_Host = nullptr;
    std::vector<ToggleButton2*> m_Buttons;
    std::vector<ToggleButton2*> m_Reached;
    std::unique_ptr<ToggleGroup> m_Group;
};

} // namespace

TEST_F(ToggleGroupTest, ClicksPressOneButtonAndReleaseTheOthers) {
    struct Step {
        const char* what;
        bool allowNone;
        bool enabled;
        int click;
        std::vector<bool> pressed;
        bool reachesHost;
        int selection;
    };
    // The rows build on each other, each starting from the state the one before left. In the
    // second, button 2 is pressed already: the click releases it, the group presses it again and
    // the host hears nothing. In the fourth, releasing is allowed, so the event goes on and the
    // selection becomes -1.
    const Step steps[] = {
        {"another button", false, true, 2, {false, false, true}, true, 2},
        {"the pressed one, none not allowed", false, true, 2, {false, false, true}, false, 2},
        {"back to the first", false, true, 0, {true, false, false}, true, 0},
        {"the pressed one, none allowed", true, true, 0, {false, false, false}, true, -1},
        {"a released one, none allowed", true, true, 1, {false, true, false}, true, 1},
        {"a released one, disabled", true, false, 2, {false, true, false}, false, 1},
        {"the pressed one, disabled", true, false, 1, {false, true, false}, false, 1},
    };
    ToggleGroup& group = MakeGroup(false);
    EXPECT_EQ(Pressed(), (std::vector<bool>{true, false, false})) << "the first button added is pressed";
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        group.SetAllowNone(step.allowNone);
        group.SetEnabled(step.enabled);
        // Cleared after the two settings, so that only events from the click are counted.
        m_Reached.clear();
        Click(m_Buttons[step.click]);
        EXPECT_EQ(Pressed(), step.pressed);
        EXPECT_EQ(m_Reached.size(), step.reachesHost ? 1u : 0u);
        EXPECT_EQ(group.GetSelection(), step.selection);
    }
}

TEST_F(ToggleGroupTest, ReleasingThePressedButtonKeepsItAsTheCurrentChoice) {
    ToggleGroup& group = MakeGroup(true);
    Click(m_Buttons[1]);
    Click(m_Buttons[1]);
    EXPECT_EQ(group.GetSelection(), -1);
    EXPECT_EQ(group.GetCurrent(), 1);
    // The second click took the selection from 1 to -1, so the selection before that was 1. After
    // button 2 is pressed the previous one is still 1: the empty stretch in between is not
    // remembered as a choice.
    EXPECT_EQ(group.GetPreviousSelection(), 1);
    Click(m_Buttons[2]);
    EXPECT_EQ(group.GetCurrent(), 2);
    EXPECT_EQ(group.GetPreviousSelection(), 1);
}

TEST_F(ToggleGroupTest, RemovingAButtonPressesItsSuccessorOnlyWhenItWasPressed) {
    ToggleGroup& group = MakeGroup(false);
    ASSERT_TRUE(group.Select(2));
    // Three buttons have the indexes 0 to 2, so 3 is the first one outside, and -1 is refused as
    // well.
    EXPECT_FALSE(group.Remove(3));
    EXPECT_FALSE(group.Remove(-1));
    ASSERT_TRUE(group.Remove(2));
    EXPECT_EQ(group.GetSelection(), 1) << "the pressed last button's place goes to the new last";
    EXPECT_TRUE(m_Buttons[1]->GetValue());
    // The released button 0 goes, and m_Buttons[1] moves from index 1 to index 0. The selection
    // has to follow it to 0, although the pressed button is still the same.
    ASSERT_TRUE(group.Remove(0));
    EXPECT_EQ(group.GetCount(), 1);
    EXPECT_EQ(group.GetButton(0), m_Buttons[1]);
    EXPECT_EQ(group.GetSelection(), 0) << "a released button's removal presses nothing new";
    ASSERT_TRUE(group.Remove(0));
    EXPECT_EQ(group.GetCount(), 0);
    // An empty group keeps handling the host's events, so buttons can be added again without
    // attaching it anew.
    EXPECT_EQ(m_Host->GetEventHandler(), &group) << "still on the host's chain";
    // A button that is no longer a member is left alone.
    m_Reached.clear();
    // The host gets this event, so the group passes on clicks of buttons it does not hold instead
    // of swallowing them.
    Click(m_Buttons[0]);
    EXPECT_EQ(m_Reached.size(), 1u);
}

TEST_F(ToggleGroupTest, RefusesWhatIsOutOfRangeOrNoToggleButton) {
    ToggleGroup& group = MakeGroup(false);
    EXPECT_FALSE(group.Select(-1));
    EXPECT_FALSE(group.Select(3));
    EXPECT_FALSE(group.Add(nullptr));
    // Add takes a window of any kind and finds out for itself whether it is a toggle button. The
    // count of 3 below shows that neither refused call added an entry.
    EXPECT_FALSE(group.Add(m_Host)) << "a panel is no toggle button";
    EXPECT_EQ(group.GetCount(), 3);
    EXPECT_EQ(group.IndexOf(m_Buttons[2]), 2);
    EXPECT_EQ(group.IndexOf(nullptr), -1);
    EXPECT_EQ(group.GetButton(3), nullptr);
}

TEST_F(ToggleGroupTest, LeavesTheHostsChainWhenItGoes) {
    MakeGroup(false);
    EXPECT_NE(m_Host->GetEventHandler(), m_Host);
    m_Group.reset();
    // A window without pushed handlers is its own event handler, so equality here means that the
    // destroyed group took itself off the chain.
    EXPECT_EQ(m_Host->GetEventHandler(), m_Host);
    m_Reached.clear();
    Click(m_Buttons[1]);
    Click(m_Buttons[2]);
    EXPECT_EQ(m_Reached.size(), 2u);
    // Button 0 is still pressed from joining the group, and the two clicks add 1 and 2. Destroying
    // the group changes no button's value.
    EXPECT_EQ(Pressed(), (std::vector<bool>{true, true, true})) << "no group, no exclusion";
}
