// The panel list in a real window on an X server of the test's own: clicks and the wheel from real
// input (XTest), and how its rows and scroll bar show.
#include "Windows/PanelList.h"

#include "Controls/ScrollBar.h"
#include "ExternalTool.h"
#include "SkinTest.h"
#include "Windows/PanelListItem.h"

#include <string>
#include <vector>

#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>

using OrvaneTest::PumpEvents;
using OrvaneTest::PumpEventsUntil;
using SkinTesting::PixelOf;
using SkinTesting::SameRgb;
using VantelGUIFramework::Advanced::PanelList;
using VantelGUIFramework::Advanced::PanelListItem;

namespace {

// The pixel checks compare against these: Normal and Selected are the row colours, Back is what
// SetUp gives the frame and what shows between rows.
const wxColour Normal(38, 38, 38), Selected(96, 143, 183), Back(20, 20, 20);

class PanelListOnScreen : public SkinTesting::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be tested here
        // before any window is made.
        if (IsSkipped())
            return;
        m_Frame = new wxFrame(nullptr, wxID_ANY, "rows", wxPoint(0, 0), wxSize(400, 400));
        m_Frame->SetBackgroundColour(Back);
        m_List = new PanelList(m_Frame, wxID_ANY, wxVERTICAL, wxPoint(20, 20), wxSize(240, 200));
        // A second child, so that the frame does not stretch the list over its client area.
        new wxWindow(m_Frame, wxID_ANY, wxPoint(380, 380), wxSize(10, 10));
        for (int i = 0; i < 10; ++i) {
            // Only the height is fixed; -1 leaves the width to the list.
            auto* row = new PanelListItem(m_List, wxID_ANY, wxDefaultPosition, wxSize(-1, 40));
            auto* label = new wxStaticText(row, wxID_ANY, "Implant " + std::to_string(i + 1), wxPoint(8, 12));
            label->SetForegroundColour(*wxWHITE);
            row->ConnectChild(label);
            m_List->AddItem(row);
        }
        // Command events climb from the list to its parent, so the frame can record them. The text
        // is a letter plus the row index, "S1" for row 1 selected.
        m_Frame->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent& event) {
            m_Events.push_back("S" + std::to_string(event.GetInt()));
        });
        m_Frame->Bind(wxEVT_LIST_ITEM_DESELECTED, [this](wxListEvent& event) {
            m_Events.push_back("D" + std::to_string(event.GetInt()));
        });
        ShowFrame(300);
    }

    PanelList* m_List = nullptr;
    std::vector<std::string> m_Events;
};

} // namespace

TEST_F(PanelListOnScreen, RowsShowWithTheirSelectionAndTheBar) {
    wxUIActionSimulator input;
    const wxRect list = m_List->GetScreenRect();
    // A click on the label of the second row selects the row.
    input.MouseMove(m_List->GetItem(1)->GetScreenPosition() + wxPoint(14, 18));
    // Lets the pointer's move be handled before the button goes down.
    PumpEvents(50);
    input.MouseClick();
    ASSERT_TRUE(PumpEventsUntil([this] { return !m_Events.empty(); }));
    // The extra time lets a surplus event arrive, so the comparison below proves there was just
    // one, and lets the new colours be painted before the grab.
    PumpEvents(300);
    EXPECT_EQ(m_Events, std::vector<std::string>{"S1"});

    const wxImage shown = OrvaneTest::GrabScreen(list);
    OrvaneTest::SaveScreenshot(shown, "panel-list");
    // Rows 40 high, 4 apart; the bar at the right edge, the rows as wide as the rest.
    const int barWidth = m_List->GetScrollBar()->GetSize().x;
    EXPECT_GT(barWidth, 0);
    EXPECT_TRUE(m_List->GetScrollBar()->IsShownOnScreen());
    EXPECT_EQ(m_List->GetItem(0)->GetSize().x, list.width - barWidth);
    // Sampled 3 pixels left of the bar, well clear of the label. Rows start at y 0, 44 and 88, so
    // 5 is in row 0, 49 in row 1 and 126 near the lower edge of row 2, while 42 falls in the gap
    // from 40 to 43.
    EXPECT_TRUE(SameRgb(PixelOf(shown, list.width - barWidth - 3, 5), Normal));
    EXPECT_TRUE(SameRgb(PixelOf(shown, list.width - barWidth - 3, 44 + 5), Selected));
    EXPECT_TRUE(SameRgb(PixelOf(shown, list.width - barWidth - 3, 88 + 38), Normal));
    EXPECT_TRUE(SameRgb(PixelOf(shown, list.width - barWidth - 3, 42), Back)) << "the gap between rows";
}

TEST_F(PanelListOnScreen, TheWheelScrollsOneRowAndTheThumbFollows) {
    if (!OrvaneTest::HaveTool("xdotool"))
        GTEST_SKIP() << "xdotool is not installed";
    wxUIActionSimulator input;
    // The wheel goes to the window under the pointer, so the pointer must be over the list first.
    input.MouseMove(m_List->GetScreenPosition() + wxPoint(60, 60));
    PumpEvents(100);
    // X reports the wheel as buttons: 5 is one notch down, 4 one notch up.
    ASSERT_TRUE(OrvaneTest::RunTool({"xdotool", "click", "5"}).Succeeded());
    ASSERT_TRUE(PumpEventsUntil([this] { return m_List->GetOffset() != 0; }));
    PumpEvents(200);
    // One row of 40 plus the gap of 4. The offset is negative because the rows move up.
    EXPECT_EQ(m_List->GetOffset(), -44);
    EXPECT_EQ(m_List->GetScrollBar()->GetThumbPosition(), m_List->GetScrollPosition());
    const wxImage shown = OrvaneTest::GrabScreen(m_List->GetScreenRect());
    OrvaneTest::SaveScreenshot(shown, "panel-list-scrolled");
    // Row 1 starts at 44, so an offset of -44 puts it exactly at the list's top edge.
    EXPECT_EQ(m_List->GetItem(1)->GetScreenPosition().y, m_List->GetScreenPosition().y);
    ASSERT_TRUE(OrvaneTest::RunTool({"xdotool", "click", "4"}).Succeeded());
    ASSERT_TRUE(PumpEventsUntil([this] { return m_List->GetOffset() == 0; }));
}
