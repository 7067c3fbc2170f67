// The drop-down controls in real windows on an X server of the test's own: their popups opened,
// chosen from and closed by real pointer input (XTest), and screenshots of what shows.
#include "Controls/Button.h"
#include "Controls/ToggleButtonMultiMode.h"
#include "Controls/ToggleButtonMultiModeVListBox.h"
#include "Controls/ToolButton.h"
#include "Controls/ToolButtonVListBox.h"

#include "SkinTest.h"

#include <string>
#include <vector>

#include <wx/frame.h>
#include <wx/tglbtn.h>
#include <wx/uiaction.h>

using OrvaneTest::PumpEvents;
using OrvaneTest::PumpEventsUntil;
using SkinTesting::PixelOf;
using SkinTesting::SameRgb;
using VantelGUIFramework::Advanced::ToggleButtonMultiMode;
using VantelGUIFramework::Advanced::ToolButton;

namespace {

// Grey is the body of every test icon and also the colour expected of the list's outer frame.
const wxColour Grey(128, 128, 128);
// The frame's own background. A pixel under the popup must return to this colour once the list has
// closed.
const wxColour FrameColour(40, 40, 40);

// The mark covers pixels 8 to 15 in both directions. In these tests (10, 10) within an icon
// therefore reads the mark's colour and (2, 2) reads the grey around it, whatever the icon's size.
wxBitmap Icon(const wxColour& mark, int size = 24) {
    return SkinTesting::Marked(wxSize(size, size), Grey, wxRect(8, 8, 8, 8), mark);
}

class DropDownOnScreen : public SkinTesting::FrameTest {
protected:
    // A skip raised in the base SetUp only leaves that function, so it has to be asked for here
    // before any window is made.
    void SetUp() override {
        FrameTest::SetUp();
        if (IsSkipped())
            return;
        m_Frame = new wxFrame(nullptr, wxID_ANY, "drop-downs", wxPoint(0, 0), wxSize(500, 400));
        m_Frame->SetBackgroundColour(FrameColour);
        // A second child, so that the frame does not stretch a control over its client area.
        new wxWindow(m_Frame, wxID_ANY, wxPoint(480, 380), wxSize(10, 10));
        // Command events travel up from the controls to the frame. All three handlers write into
        // one list, so a test can compare the order of different kinds of event as well as their
        // number.
        m_Frame->Bind(wxEVT_LISTBOX, [this](wxCommandEvent& event) {
            m_Events.push_back("listbox " + std::to_string(event.GetInt()));
        });
        m_Frame->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_Events.push_back("click"); });
        m_Frame->Bind(wxEVT_TOGGLEBUTTON, [this](wxCommandEvent&) { m_Events.push_back("toggle"); });
    }
    // Takes screen coordinates. The pause between move and click lets the controls see the pointer
    // arrive before the button goes down. It does not wait for any effect, so callers pump on
    // until what they expect has happened.
    void ClickAt(const wxPoint& screen) {
        m_Input.MouseMove(screen);
        PumpEvents(50);
        m_Input.MouseClick();
        PumpEvents(100);
    }
    // The constructor's own label and icon make row 0, "Snapshot"; the added "Print" and "Export"
    // become rows 1 and 2, the numbers the listbox events carry. The frame owns the button as its
    // parent, so no test deletes it.
    ToolButton* MakeToolButton(bool directClick) {
        auto* button = new ToolButton(m_Frame, wxID_ANY, Icon(*wxRED), "Snapshot", true, directClick,
                                      "Snapshot", wxPoint(60, 40));
        button->AddItem("Print", Icon(*wxBLUE), "Print");
        button->AddItem("Export", Icon(*wxGREEN), "Export");
        button->SetSize(button->GetBestSize());
        return button;
    }

    wxUIActionSimulator m_Input;
    // What the frame heard, oldest first: "listbox" with the row, "click" or "toggle".
    std::vector<std::string> m_Events;
};

} // namespace

TEST_F(DropDownOnScreen, ToolButtonPopupShowsBelowTheButtonAndClosesAtAClickOutside) {
    ToolButton* button = MakeToolButton(false);
    ShowFrame();
    // Read only after the frame is shown, since the real pointer and the screenshots need the
    // button's final place on the screen.
    const wxRect onScreen = button->GetScreenRect();
    ClickAt(onScreen.GetPosition() + wxPoint(10, 10));
    ASSERT_TRUE(PumpEventsUntil([&] { return button->IsPopupShown(); }));
    // The popup can count as shown before its rows are painted, and the pixel checks below need
    // the painted rows.
    PumpEvents(300);

    const wxSize listSize = button->GetList()->GetBestSize();
    const wxRect popup = button->GetPopup()->GetScreenRect();
    // The list starts at the button's left edge, 2 pixels below its best height, and is exactly as
    // large as the list wants to be.
    EXPECT_EQ(popup, wxRect(onScreen.x, onScreen.y + button->GetBestSize().y + 2, listSize.x, listSize.y));
    // Button and list with 10 pixels around them. The 22 in the height is 10 above, the 2-pixel
    // gap and 10 below.
    const wxRect area(onScreen.x - 10, onScreen.y - 10, std::max(listSize.x, onScreen.width) + 20,
                      onScreen.height + listSize.y + 22);
    const wxImage shown = OrvaneTest::GrabScreen(area);
    OrvaneTest::SaveScreenshot(shown, "tool-button-popup");
    // Screen coordinates turned into coordinates of the screenshot: the list's corner lies 10
    // pixels from its left edge.
    const wxPoint origin = popup.GetPosition() - area.GetPosition();
    // The grey frame around the list, black inside, the rows' icons 3 pixels in and 6 down.
    EXPECT_TRUE(SameRgb(PixelOf(shown, origin.x, origin.y + 5), Grey));
    // The last column still belongs to the popup, hence the 1 taken off the width.
    EXPECT_TRUE(SameRgb(PixelOf(shown, origin.x + popup.width - 1, origin.y + 5), Grey));
    EXPECT_TRUE(SameRgb(PixelOf(shown, origin.x + 2, origin.y + 2), *wxBLACK));
    // The selected first item shows its icon's grey in white; the others keep it grey.
    EXPECT_TRUE(SameRgb(PixelOf(shown, origin.x + 3 + 2, origin.y + 6 + 2), *wxWHITE));
    // 3 and 6 are the icon's inset in its row, 10 and 10 a point inside its mark. Selection
    // whitens only the grey; the mark keeps its colour.
    EXPECT_TRUE(SameRgb(PixelOf(shown, origin.x + 3 + 10, origin.y + 6 + 10), *wxRED));
    // The height of one row, used as the offset of the second row; this relies on the rows being
    // equally high.
    const int row = button->GetList()->OnMeasureItem(1);
    EXPECT_TRUE(SameRgb(PixelOf(shown, origin.x + 3 + 2, origin.y + row + 6 + 2), Grey));
    // The button above it, its face at its top-left corner.
    const wxPoint face = onScreen.GetPosition() - area.GetPosition();
    EXPECT_TRUE(SameRgb(PixelOf(shown, face.x + 10, face.y + 10), *wxRED));

    // Far from both button and list but still on the frame, so the click reaches no other control
    // that could add an event.
    ClickAt(m_Frame->GetScreenRect().GetPosition() + wxPoint(400, 300));
    EXPECT_TRUE(PumpEventsUntil([&] { return !button->IsPopupShown(); }));
    PumpEvents(200);
    const wxImage after = OrvaneTest::GrabScreen(area);
    OrvaneTest::SaveScreenshot(after, "tool-button-popup-closed");
    // The pixel that was white in the selected row shows the bare frame again, so the popup has
    // gone from the screen and not just from the button's state.
    EXPECT_TRUE(SameRgb(PixelOf(after, origin.x + 3 + 2, origin.y + 6 + 2), FrameColour));
    EXPECT_TRUE(m_Events.empty()) << "closing chooses nothing";
}

TEST_F(DropDownOnScreen, ToolButtonItemChosenWithThePointer) {
    ToolButton* button = MakeToolButton(false);
    ShowFrame();
    ClickAt(button->GetScreenRect().GetPosition() + wxPoint(10, 10));
    ASSERT_TRUE(PumpEventsUntil([&] { return button->IsPopupShown(); }));
    PumpEvents(200);
    const wxRect popup = button->GetPopup()->GetScreenRect();
    const int row = button->GetList()->OnMeasureItem(0);
    // The middle of row 2. With rows 30 pixels high this is y = 75, between 60 and 89.
    ClickAt(popup.GetPosition() + wxPoint(20, 2 * row + row / 2));
    EXPECT_TRUE(PumpEventsUntil([&] { return !button->IsPopupShown(); }));
    PumpEvents(100);
    // Comparing the whole list also proves that nothing else was sent before or after the choice.
    EXPECT_EQ(m_Events, std::vector<std::string>{"listbox 2"}) << "no click without direct click";
    EXPECT_EQ(button->GetLabel(), "Export");
}

TEST_F(DropDownOnScreen, ToolButtonPressWhileTheListShowsClosesIt) {
    ToolButton* button = MakeToolButton(false);
    ShowFrame();
    const wxPoint on = button->GetScreenRect().GetPosition() + wxPoint(10, 10);
    ClickAt(on);
    ASSERT_TRUE(PumpEventsUntil([&] { return button->IsPopupShown(); }));
    PumpEvents(200);
    // The same press that dismisses the popup also lands on the button, which must not take it as
    // a request to open the list again.
    ClickAt(on);
    // A fixed wait, because the absence of a reopened list cannot be waited for; a late reopening
    // would show within it.
    PumpEvents(300);
    EXPECT_FALSE(button->IsPopupShown());
    ClickAt(on);
    EXPECT_TRUE(PumpEventsUntil([&] { return button->IsPopupShown(); })) << "every press opens a closed list";
    EXPECT_TRUE(m_Events.empty());
}

TEST_F(DropDownOnScreen, ToolButtonWithDirectClickClicksOnTheIconAndOpensFromTheArrow) {
    ToolButton* button = MakeToolButton(true);
    ShowFrame();
    const wxRect onScreen = button->GetScreenRect();
    ClickAt(onScreen.GetPosition() + wxPoint(10, 10));
    // The result is not checked here: after a timeout the comparison below fails and prints what
    // did arrive. The further pause gives an unwanted second event time to turn up.
    PumpEventsUntil([&] { return !m_Events.empty(); }, 2000);
    PumpEvents(200);
    EXPECT_EQ(m_Events, std::vector<std::string>{"click"});
    EXPECT_FALSE(button->IsPopupShown());

    // Emptied so that the comparison at the end holds only what the arrow and the choice cause.
    m_Events.clear();
    // The icon is 24 pixels wide, so 5 pixels past it is on the arrow.
    ClickAt(onScreen.GetPosition() + wxPoint(24 + 5, 5));
    EXPECT_TRUE(PumpEventsUntil([&] { return button->IsPopupShown(); }));
    PumpEvents(200);
    const wxRect popup = button->GetPopup()->GetScreenRect();
    const int row = button->GetList()->OnMeasureItem(0);
    ClickAt(popup.GetPosition() + wxPoint(20, row + row / 2));
    // With direct click a choice sends two events, so waiting for the first alone could compare
    // too early.
    PumpEventsUntil([&] { return m_Events.size() >= 2; }, 2000);
    PumpEvents(100);
    // The order matters: the choice is reported first and the click follows it, so a click handler
    // already finds the new item chosen.
    EXPECT_EQ(m_Events, (std::vector<std::string>{"listbox 1", "click"}));
}

TEST_F(DropDownOnScreen, MultiModeDropDownOpensAndClosesItsList) {
    // Icons of the button's size, as the tool panels have them.
    auto* button = new ToggleButtonMultiMode(m_Frame, wxID_ANY, Icon(*wxRED, 48), "Distance", "Distance",
                                             wxPoint(80, 60));
    button->AddMode("Angle", Icon(*wxBLUE, 48), "Angle");
    button->AddMode("Area", Icon(*wxGREEN, 48), "Area");
    button->SetSize(button->GetBestSize());
    ShowFrame();
    const wxRect strip = button->GetDropDownButton()->GetScreenRect();
    // Half of the 48-pixel width, a little below the strip's upper edge.
    ClickAt(strip.GetPosition() + wxPoint(24, 5));
    ASSERT_TRUE(PumpEventsUntil([&] { return button->GetPopup()->IsShown(); }));
    PumpEvents(200);
    const wxRect popup = button->GetPopup()->GetScreenRect();
    // The list hangs directly under the strip and starts 3 pixels to its left.
    EXPECT_EQ(popup.GetPosition(), wxPoint(strip.x - 3, strip.y + strip.height));
    EXPECT_EQ(popup.GetSize(), button->GetList()->GetBestSize());
    // Reaches 60 pixels above the strip to take in the toggle as well. The picture is only saved;
    // no pixel of it is compared.
    const wxRect area(strip.x - 20, strip.y - 60, popup.width + 40, popup.height + 80);
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(area), "multi-mode-popup");

    ClickAt(strip.GetPosition() + wxPoint(24, 5));
    PumpEvents(300);
    EXPECT_FALSE(button->GetPopup()->IsShown()) << "the strip closes an open list and does not reopen it";

    ClickAt(strip.GetPosition() + wxPoint(24, 5));
    ASSERT_TRUE(PumpEventsUntil([&] { return button->GetPopup()->IsShown(); }));
    PumpEvents(200);
    const int row = button->GetList()->OnMeasureItem(0);
    // The rectangle from the first opening still serves, as the button has not moved. The point is
    // the middle of row 1, "Angle".
    ClickAt(popup.GetPosition() + wxPoint(20, row + row / 2));
    EXPECT_TRUE(PumpEventsUntil([&] { return !button->GetPopup()->IsShown(); }));
    PumpEvents(100);
    EXPECT_EQ(m_Events, std::vector<std::string>{"listbox 1"}) << "a choice sends no toggle event";
    // Mode 0 is the one given to the constructor, so the first added mode is number 1.
    EXPECT_EQ(button->GetSelectedMode(), 1);
    // Choosing a mode does not press the toggle.
    EXPECT_FALSE(button->GetValue());
}

TEST_F(DropDownOnScreen, MultiModePopupKeepsAPressOnTheStripFromReopeningIt) {
    // Where the toolkit hands a press outside the popup to the popup first, a press on the strip closes
    // the list and is used up; any other press outside is left to the toolkit.
    auto* button = new ToggleButtonMultiMode(m_Frame, wxID_ANY, Icon(*wxRED, 48), "Distance", "Distance",
                                             wxPoint(80, 60));
    button->SetSize(button->GetBestSize());
    ShowFrame();
    const wxRect strip = button->GetDropDownButton()->GetScreenRect();
    // `screen` is where the press falls; `usedUp` is both the expected answer of the popup's
    // handler and whether the list closes.
    struct Case {
        const char* name;
        wxPoint screen;
        bool usedUp;
    };
    const Case cases[] = {
        {"on the strip", strip.GetPosition() + wxPoint(20, 4), true},
        {"on the toggle above it", strip.GetPosition() + wxPoint(20, -20), false},
        {"on the frame", m_Frame->GetScreenRect().GetPosition() + wxPoint(300, 300), false},
    };
    // Each round opens the list anew with the real pointer and then hands the popup a press made
    // by hand, so the result does not depend on which window the toolkit would have given it to.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClickAt(strip.GetPosition() + wxPoint(24, 5));
        ASSERT_TRUE(PumpEventsUntil([&] { return button->GetPopup()->IsShown(); }));
        wxWindow* list = button->GetList();
        wxMouseEvent press(wxEVT_LEFT_DOWN);
        // The handler gets positions relative to the list, the event's object, so a point outside
        // it has to be converted and may come out negative.
        press.SetPosition(list->ScreenToClient(c.screen));
        press.SetEventObject(list);
        EXPECT_EQ(button->GetPopup()->ProcessLeftDown(press), c.usedUp);
        // A press that is not used up leaves the list open here, because no toolkit code follows
        // this direct call to dismiss it.
        EXPECT_EQ(button->GetPopup()->IsShown(), !c.usedUp);
        // Closes the list for the cases that left it open, so that every round starts from a
        // closed one.
        button->GetPopup()->Dismiss();
        // Past the double-click time, so that the next press on the strip is a press again.
        PumpEvents(700);
    }
    // A press inside the list is the list's.
    ClickAt(strip.GetPosition() + wxPoint(24, 5));
    ASSERT_TRUE(PumpEventsUntil([&] { return button->GetPopup()->IsShown(); }));
    wxMouseEvent inside(wxEVT_LEFT_DOWN);
    // Already in the list's own coordinates, so nothing is converted.
    inside.SetPosition(wxPoint(5, 5));
    inside.SetEventObject(button->GetList());
    EXPECT_FALSE(button->GetPopup()->ProcessLeftDown(inside));
    EXPECT_TRUE(button->GetPopup()->IsShown());
}
