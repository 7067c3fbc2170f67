// The multi-mode toggle without its popup on screen: modes, choices from the list, its events, size and
// enabling.
#include "Controls/ToggleButtonMultiMode.h"

#include "Controls/Button.h"
#include "Controls/ToggleButton.h"
#include "Controls/ToggleButtonMultiModeVListBox.h"

#include "SkinTest.h"

#include <string>
#include <vector>

#include <wx/artprov.h>
#include <wx/frame.h>
#include <wx/tglbtn.h>
#include <wx/tooltip.h>

using OrvaneTest::PumpEvents;
using SkinTesting::PixelOf;
using SkinTesting::SameRgb;
using SkinTesting::Solid;
using VantelGUIFramework::Advanced::ToggleButtonMultiMode;

namespace {

const wxColour Grey(128, 128, 128);

class MultiModeTest : public SkinTesting::SkinTest {
protected:
    void SetUp() override {
        SkinTest::SetUp();
        if (IsSkipped())
            return;
        // m_Button is handed the id 42, which the handlers below compare with the id of the events
        // that arrive.
        m_Frame = new wxFrame(nullptr, wxID_ANY, "modes");
        m_Button = new ToggleButtonMultiMode(m_Frame, 42, Solid(wxSize(24, 24), Grey), "Distance",
                                             "Measure a distance");
        // Command events climb from a window to its parents, so the frame sees what leaves the
        // control. Id and object must be the control's own, not those of the list or the toggle
        // inside it.
        m_Frame->Bind(wxEVT_LISTBOX, [this](wxCommandEvent& event) {
            m_Events.push_back("listbox " + std::to_string(event.GetInt()));
            EXPECT_EQ(event.GetId(), 42);
            EXPECT_EQ(event.GetEventObject(), m_Button);
        });
        m_Frame->Bind(wxEVT_TOGGLEBUTTON, [this](wxCommandEvent& event) {
            m_Events.push_back("toggle " + std::to_string(event.GetInt()));
            EXPECT_EQ(event.GetId(), 42);
            EXPECT_EQ(event.GetEventObject(), m_Button);
        });
    }
    void TearDown() override {
        if (m_Frame != nullptr)
            m_Frame->Destroy();
        // Destroy only queues a frame for deletion. Running events afterwards lets the deletion
        // happen while the fixture, which the bound handlers point to, still exists.
        PumpEvents(20);
    }

    // The user lets the button go over the list at a point of it (the list's selection already moved
    // with the press).
    void ReleaseOverList(int selection, const wxPoint& at) {
        // The made-up release carries no press before it, so the selection a press would have
        // moved is set by hand. The position is relative to the list, so negative values or values
        // past its size lie outside.
        m_Button->GetList()->SetSelection(selection);
        wxMouseEvent up(wxEVT_LEFT_UP);
        up.SetPosition(at);
        up.SetEventObject(m_Button->GetList());
        // ProcessEvent runs the handlers before it returns. Whatever they post for later arrives
        // only once the test pumps events.
        m_Button->GetList()->GetEventHandler()->ProcessEvent(up);
    }

    // An empty result means either no tool tip or one with empty text; checks made through this
    // helper do not tell the two apart.
    wxString ToolTipShown() const {
        const wxToolTip* tip = m_Button->GetToggle()->GetToolTip();
        return tip != nullptr ? tip->GetTip() : wxString();
    }

    wxFrame* m_Frame = nullptr;
    ToggleButtonMultiMode* m_Button = nullptr;
    std::vector<std::string> m_Events;
};

} // namespace

TEST_F(MultiModeTest, FirstModeIsShownOnTheToggle) {
    EXPECT_EQ(m_Button->GetSelectedMode(), 0);
    EXPECT_EQ(m_Button->GetToggle()->GetLabel(), "Distance");
    EXPECT_EQ(ToolTipShown(), "Measure a distance");
    EXPECT_EQ(m_Button->GetToolTip(), nullptr) << "the control hands its tool tips to the toggle";
    EXPECT_FALSE(m_Button->GetValue());
    EXPECT_FALSE(m_Button->GetPopup()->IsShown());
    // The icon over the normal button background at its top-left corner.
    const wxImage normal = m_Button->GetToggle()->GetNormalBitmap().ConvertToImage();
    // The icon is 24 x 24, so (10, 10) lies inside it and (40, 40) outside. The second point must
    // still show the plain background art.
    const wxImage background = wxArtProvider::GetBitmap("wxART_BTNBACKGROUNDN", wxART_OTHER).ConvertToImage();
    EXPECT_EQ(normal.GetSize(), background.GetSize());
    EXPECT_TRUE(SameRgb(PixelOf(normal, 10, 10), Grey));
    EXPECT_TRUE(SameRgb(PixelOf(normal, 40, 40), PixelOf(background, 40, 40)));
}

TEST_F(MultiModeTest, ModeWithAnInvalidIconIsRefused) {
    EXPECT_EQ(m_Button->AddMode("Angle", wxNullBitmap, "tip"), -1);
    // The one item is the mode from the constructor; the refused mode has left no entry behind.
    EXPECT_EQ(m_Button->GetList()->GetItemCount(), 1u);
    // The new mode gets index 1, so the refused one used up no index. Valid indexes are now 0 and
    // 1, which makes 2 the first one past the end.
    EXPECT_EQ(m_Button->AddMode("Angle", Solid(wxSize(24, 24), Grey)), 1);
    EXPECT_EQ(m_Button->SelectMode(2), -1);
    EXPECT_EQ(m_Button->SelectMode(-1), -1);
    EXPECT_EQ(m_Button->GetSelectedMode(), 0) << "a refused selection changes nothing";
}

TEST_F(MultiModeTest, ChoosingAModeSendsTheListEventAndNoToggleEvent) {
    m_Button->AddMode("Angle", Solid(wxSize(24, 24), *wxBLUE), "Measure an angle");
    m_Button->AddMode("Area", Solid(wxSize(24, 24), *wxGREEN), "Measure an area");
    struct Case {
        bool pressOnSelect;
        int choice;
        bool pressedAfter;
    };
    // The choices differ between the passes, so each pass really changes the mode. The second also
    // expects the button to end up pressed by the choice.
    const Case cases[] = {{false, 1, false}, {true, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pressOnSelect);
        // Cleared before SetValue, so a toggle event sent by that call would also end up in the
        // comparison below.
        m_Events.clear();
        m_Button->SetValue(false);
        m_Button->SetPressOnSelect(c.pressOnSelect);
        ReleaseOverList(c.choice, wxPoint(5, 5));
        PumpEvents(20);
        // Comparing the whole list of events proves both halves at once: the list event came
        // exactly once, and no toggle event came even where the choice pressed the button.
        EXPECT_EQ(m_Events, std::vector<std::string>{"listbox " + std::to_string(c.choice)});
        EXPECT_EQ(m_Button->GetSelectedMode(), c.choice);
        EXPECT_EQ(m_Button->GetValue(), c.pressedAfter);
        EXPECT_EQ(m_Button->GetToggle()->GetLabel(), c.choice == 1 ? "Angle" : "Area");
        EXPECT_EQ(ToolTipShown(), c.choice == 1 ? "Measure an angle" : "Measure an area");
    }
}

TEST_F(MultiModeTest, ReleaseOutsideTheListChoosesNothing) {
    m_Button->AddMode("Angle", Solid(wxSize(24, 24), *wxBLUE));
    const wxSize listSize = m_Button->GetList()->GetSize();
    // The list's selection is 1 in both calls, so the position alone decides. One point is 20 past
    // the right edge, the other 8 above the top.
    ReleaseOverList(1, wxPoint(listSize.x + 20, 5));
    ReleaseOverList(1, wxPoint(5, -8));
    // Gives an event posted for later the chance to show up before the list of events is expected
    // to be empty.
    PumpEvents(20);
    EXPECT_TRUE(m_Events.empty());
    EXPECT_EQ(m_Button->GetToggle()->GetLabel(), "Distance");
}

TEST_F(MultiModeTest, ToolTipsFollowTheModes) {
    // Index 1 has a tool tip that is stored but empty. Index 2, added to the list directly below,
    // has none stored at all, and the two must behave differently.
    m_Button->AddMode("Angle", Solid(wxSize(24, 24), *wxBLUE), wxEmptyString);
    // A mode put into the list by other means has no tool tip stored.
    m_Button->GetList()->AddItem("Area", Solid(wxSize(24, 24), *wxGREEN));
    m_Button->SelectMode(2);
    EXPECT_EQ(ToolTipShown(), "Measure a distance") << "no stored tool tip keeps the shown one";
    m_Button->SelectMode(1);
    EXPECT_EQ(ToolTipShown(), wxString()) << "an empty tool tip is set as such";
    m_Button->SetToolTip("Own");
    EXPECT_EQ(ToolTipShown(), "Own");
}

TEST_F(MultiModeTest, ToggleEventGoesOnAsTheControlsOwn) {
    // Sending the event does not flip the toggle, so its value is set first, as it would be after
    // a click.
    m_Button->GetToggle()->SetValue(true);
    // The event starts out with the inner toggle's id and object. The frame's handler expects 42
    // and m_Button, so both must be replaced on the way up.
    wxCommandEvent toggled(wxEVT_TOGGLEBUTTON, m_Button->GetToggle()->GetId());
    toggled.SetEventObject(m_Button->GetToggle());
    toggled.SetInt(1);
    m_Button->GetToggle()->HandleWindowEvent(toggled);
    // No pumping is needed: HandleWindowEvent returns after the handlers have run, and the event
    // is expected to be passed on within that call.
    EXPECT_EQ(m_Events, std::vector<std::string>{"toggle 1"});
    EXPECT_TRUE(m_Button->GetValue());
}

TEST_F(MultiModeTest, BestSizeIsTheButtonOverTheDropDownStrip) {
    // The height is 48 for the button plus 10 for the drop-down strip under it.
    EXPECT_EQ(m_Button->GetBestSize(), wxSize(48, 58));
    // Resizing a frame can stretch its only child over the client area, so the control is given
    // its own size after this and not before.
    m_Frame->SetClientSize(300, 300);
    m_Button->SetSize(m_Button->GetBestSize());
    m_Button->Layout();
    EXPECT_EQ(m_Button->GetToggle()->GetRect(), wxRect(0, 0, 48, 48));
    EXPECT_EQ(m_Button->GetDropDownButton()->GetRect(), wxRect(0, 48, 48, 10));
}

TEST_F(MultiModeTest, DisablingReachesBothButtonsButNotTheControl) {
    struct Case {
        bool follows;
        bool dropDownEnabled;
    };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.follows);
        // Each pass starts from an enabled control, so that nothing left over from the previous
        // setting decides the result.
        m_Button->Enable(true);
        m_Button->SetDropDownFollowsEnable(c.follows);
        m_Button->Enable(false);
        EXPECT_FALSE(m_Button->GetToggle()->IsEnabled());
        EXPECT_EQ(m_Button->GetDropDownButton()->IsEnabled(), c.dropDownEnabled);
        // A disabled wxWindow takes its children with it. The control itself therefore has to stay
        // enabled, or the drop-down button could not remain usable when it does not follow.
        EXPECT_TRUE(m_Button->IsThisEnabled());
        m_Button->Enable(true);
        EXPECT_TRUE(m_Button->GetToggle()->IsEnabled());
        EXPECT_TRUE(m_Button->GetDropDownButton()->IsEnabled());
    }
}
