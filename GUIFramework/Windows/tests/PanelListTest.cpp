// The panel list in a window that is not shown: rows, selection by code and by (forwarded) clicks, the
// events it queues, and its scroll arithmetic.
#include "Windows/PanelList.h"

#include "Controls/ScrollBar.h"
#include "Windows/PanelListItem.h"
#include "Windows/ScrolledPanelEx.h"

#include "SkinTest.h"

#include <string>
#include <vector>

#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>

using OrvaneTest::PumpEvents;
using VantelGUIFramework::Advanced::PanelList;
using VantelGUIFramework::Advanced::PanelListItem;
using VantelGUIFramework::Advanced::ScrolledPanelEx;

namespace {

// Bits that can be combined; Click tests them one by one.
enum Keys { NoKey = 0, Ctrl = 1, Shift = 2 };

// Holds one list in a hidden frame and records what it posts. The events are queued, so a test
// reads them through Events(), which runs the event loop first; m_Events read directly could still
// be empty.
class PanelListTest : public SkinTesting::SkinTest {
protected:
    void SetUp() override {
        SkinTest::SetUp();
        if (IsSkipped())
            return;
        m_Frame = new wxFrame(nullptr, wxID_ANY, "list", wxDefaultPosition, wxSize(400, 400));
        // The type tag tells Bind which event class the handler takes. The letter is captured by
        // value because the handler outlives this call.
        const auto record = [this](const wxEventTypeTag<wxListEvent>& type, char letter) {
            m_Frame->Bind(type, [this, letter](wxListEvent& event) {
                m_Events.push_back(letter + std::to_string(event.GetInt()));
                // Compared when the event arrives, not when it is posted, so events must be
                // drained before m_List is pointed at another list.
                EXPECT_EQ(event.GetEventObject(), m_List);
                EXPECT_EQ(event.GetId(), m_List->GetId());
            });
        };
        record(wxEVT_LIST_ITEM_SELECTED, 'S');
        record(wxEVT_LIST_ITEM_DESELECTED, 'D');
        record(wxEVT_LIST_DELETE_ITEM, 'X');
        record(wxEVT_LIST_ITEM_ACTIVATED, 'A');
    }
    void TearDown() override {
        // The frame is null when SetUp was skipped. A frame's Destroy is deferred, and the pumping
        // below gives it the chance to finish.
        if (m_Frame != nullptr)
            m_Frame->Destroy();
        PumpEvents(20);
    }

    // Replaces m_List without destroying the list before it; a test that calls this in a loop
    // destroys the old one itself.
    PanelList* MakeList(int count, int extent = 40, int orientation = wxVERTICAL) {
        m_List = new PanelList(m_Frame, 33, orientation, wxPoint(0, 0), wxSize(200, 200));
        m_List->SetSize(200, 200);
        for (int i = 0; i < count; ++i)
            m_List->AddItem(NewRow(extent));
        // Adding rows only marks the layout as pending. Doing it here lets tests read positions
        // and scroll ranges without running the event loop.
        m_List->Layout();
        return m_List;
    }
    // The row becomes a child of m_List, so that must be set first. The extent is the size along
    // the stacking direction: the height in a vertical list, the width in a horizontal one. The
    // other side is -1, left to the list.
    PanelListItem* NewRow(int extent) {
        const bool vertical = m_List == nullptr || m_List->IsVertical();
        return new PanelListItem(m_List, wxID_ANY, wxDefaultPosition,
                                 vertical ? wxSize(-1, extent) : wxSize(extent, -1));
    }
    // What the queued events said, after they arrived.
    std::vector<std::string> Events() {
        PumpEvents(30);
        std::vector<std::string> events;
        // The swap empties the record, so the next call returns only what came later. Tests also
        // call Events() just to drop the events of their preparation.
        events.swap(m_Events);
        return events;
    }
    // A click on a window, with keys held: its row forwards it to the list.
    static void Click(wxWindow* window, int keys = NoKey, wxEventType down = wxEVT_LEFT_DOWN) {
        // Press and release are sent separately because the selection can change at either. A
        // double click replaces the press and is still followed by a release.
        for (const wxEventType type : {down, static_cast<wxEventType>(wxEVT_LEFT_UP)}) {
            wxMouseEvent event(type);
            event.SetControlDown((keys & Ctrl) != 0);
            event.SetShiftDown((keys & Shift) != 0);
            event.SetPosition(wxPoint(3, 3));
            event.SetEventObject(window);
            // Handed straight to the window's handler, since a hidden window gets no real mouse
            // input.
            window->GetEventHandler()->ProcessEvent(event);
            // The row passes the click on through the event queue, so the press has to be worked
            // off before the release is sent.
            PumpEvents(20);
        }
    }
    // Walks the rows by index, so the result is ascending whatever order they were selected in.
    std::vector<int> Selected() const {
        std::vector<int> selected;
        for (int i = 0; i < m_List->GetItemCount(); ++i)
            if (m_List->IsSelected(i))
                selected.push_back(i);
        return selected;
    }

    wxFrame* m_Frame = nullptr;
    PanelList* m_List = nullptr;
    std::vector<std::string> m_Events;
};

using Strings = std::vector<std::string>;

} // namespace

TEST_F(PanelListTest, EmptySelectionRules) {
    // One run per setting; the events are listed in the order the steps below cause them.
    // clickBeside is for a click on the content window outside the rows, made while row 1 is
    // selected.
    struct Case {
        bool allowEmpty;
        std::vector<int> selectedAtStart;
        Strings select;
        Strings clickOnSelected;
        std::vector<int> selectedAfter;
        Strings clickBeside;
    };
    const Case cases[] = {
        {true, {}, {"S0"}, {"D0"}, {}, {"D1"}},
        // Row 0 was selected without an event; a single selection deselects it first.
        {false, {0}, {"D0", "S0"}, {}, {0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.allowEmpty);
        m_List = nullptr;
        m_List = new PanelList(m_Frame, 33, wxVERTICAL, wxPoint(0, 0), wxSize(200, 200));
        // Set before the rows are added, because with false the first row added has to become
        // selected.
        m_List->SetAllowEmptySelection(c.allowEmpty);
        m_List->AddItem(NewRow(40));
        m_List->AddItem(NewRow(40));
        EXPECT_EQ(Selected(), c.selectedAtStart) << "the first row is selected without an event where needed";
        EXPECT_EQ(Events(), Strings{});

        m_List->Select(0);
        EXPECT_EQ(Events(), c.select);
        // Row 0 is selected by now. Where an empty selection is allowed the click takes it out,
        // D0; otherwise it stays and nothing is posted.
        Click(m_List->GetItem(0));
        EXPECT_EQ(Events(), c.clickOnSelected);
        EXPECT_EQ(Selected(), c.selectedAfter);

        m_List->Select(1);
        // Drops the events of selecting row 1, so the next check sees only the click beside the
        // rows.
        Events();
        Click(m_List->GetContent());
        EXPECT_EQ(Events(), c.clickBeside);
        m_List->Destroy();
    }
}

TEST_F(PanelListTest, PlainClickReducesAMultipleSelectionAtTheRelease) {
    MakeList(6);
    m_List->SetMultipleSelection(true);
    for (const int i : {1, 2, 3})
        m_List->Select(i);
    EXPECT_EQ(Events(), (Strings{"S1", "S2", "S3"}));
    Click(m_List->GetItem(2));
    // The clicked row is deselected along with the others, in index order, and then selected again
    // alone.
    EXPECT_EQ(Events(), (Strings{"D1", "D2", "D3", "S2"}));
    EXPECT_EQ(Selected(), std::vector<int>{2});

    // Ctrl adds, and takes a selected row out again at the release.
    Click(m_List->GetItem(4), Ctrl);
    EXPECT_EQ(Events(), Strings{"S4"});
    EXPECT_EQ(Selected(), (std::vector<int>{2, 4}));
    Click(m_List->GetItem(4), Ctrl);
    EXPECT_EQ(Events(), Strings{"D4"});
    EXPECT_EQ(Selected(), std::vector<int>{2});
    // A plain click on an unselected row selects it alone at once.
    Click(m_List->GetItem(4), Ctrl);
    // Drops the S4 of the Ctrl click; rows 2 and 4 are now selected.
    Events();
    Click(m_List->GetItem(0));
    EXPECT_EQ(Events(), (Strings{"D2", "D4", "S0"}));
}

TEST_F(PanelListTest, ShiftClickSelectsTheRangeInOrder) {
    // first is the row selected before the Shift click, with -1 for none.
    struct Case {
        int first;
        int clicked;
        Strings events;
    };
    // With row 5 selected and row 2 clicked, the old selection goes first, D5, then 2 to 5 are
    // selected in ascending order although the click was at the low end. With nothing selected
    // there is no range, and just the clicked row is taken.
    const Case cases[] = {
        {5, 2, {"D5", "S2", "S3", "S4", "S5"}},
        {1, 3, {"D1", "S1", "S2", "S3"}},
        {-1, 3, {"S3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        MakeList(7);
        m_List->SetMultipleSelection(true);
        if (c.first >= 0)
            m_List->Select(c.first);
        Events();
        Click(m_List->GetItem(c.clicked), Shift);
        EXPECT_EQ(Events(), c.events);
        m_List->Destroy();
        // The pointer would otherwise dangle after Destroy, and NewRow reads it.
        m_List = nullptr;
    }
    // Without multiple selection Shift is a plain click.
    MakeList(7);
    m_List->Select(5);
    Events();
    Click(m_List->GetItem(2), Shift);
    EXPECT_EQ(Events(), (Strings{"D5", "S2"}));
}

TEST_F(PanelListTest, DeleteEventsCarryTheOldIndex) {
    MakeList(5);
    PanelListItem* third = m_List->GetItem(2);
    PanelListItem* fourth = m_List->GetItem(3);
    m_List->Select(2);
    Events();
    m_List->DeleteItem(third);
    // The deleted row was selected, yet no D2 comes with the X2.
    EXPECT_EQ(Events(), Strings{"X2"});
    EXPECT_EQ(m_List->GetItemCount(), 4);
    EXPECT_EQ(m_List->GetItemIndex(fourth), 2) << "the rows after it move up";
    // The row that moved up into index 2 does not inherit the selection.
    EXPECT_EQ(m_List->GetSelectedCount(), 0);

    m_List->Select(1);
    Events();
    // Row 1 is selected at this point, so neither a deselection nor a deletion is reported for it
    // or the other rows.
    m_List->DeleteAllItems();
    EXPECT_EQ(Events(), Strings{}) << "clearing the list tells nobody";
    EXPECT_EQ(m_List->GetItemCount(), 0);
    EXPECT_EQ(m_List->GetFirstSelected(), -1);
}

TEST_F(PanelListTest, IndicesAndWindowsThatAreNoRows) {
    MakeList(3);
    // Lives on the stack, so it leaves the frame's children at the end of the test, before
    // TearDown destroys the frame.
    wxWindow stranger(m_Frame, wxID_ANY);
    EXPECT_EQ(m_List->GetItemIndex(&stranger), -1);
    EXPECT_EQ(m_List->GetItemIndex(nullptr), -1);
    EXPECT_EQ(m_List->GetItemIndex(m_List->GetItem(1)), 1);
    // Below the first row, just past the last one (2), and far beyond it.
    for (const int index : {-1, 3, 10}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(m_List->GetItem(index), nullptr);
        EXPECT_FALSE(m_List->IsSelected(index));
    }
    m_List->DeleteItem(&stranger);
    EXPECT_EQ(Events(), Strings{}) << "a window that is no row is left alone";
    EXPECT_EQ(m_List->GetItemCount(), 3);
}

TEST_F(PanelListTest, SelectOfAnIndexOutsideTheRowsPostsNothing) {
    MakeList(3);
    m_List->Select(1);
    Events();
    // Row 1 is selected beforehand so that a call which cleared the selection, or treated -1 as
    // all rows, would show.
    for (const int index : {-1, 3, 99}) {
        SCOPED_TRACE(index);
        m_List->Select(index);
        m_List->Deselect(index);
        EXPECT_EQ(Events(), Strings{});
        EXPECT_EQ(Selected(), std::vector<int>{1}) << "the selection stays";
    }
}

TEST_F(PanelListTest, ScrollRangeAndBarFollowTheRowsThatDoNotFit) {
    struct Case {
        int rows;
        int range;
        bool bar;
    };
    // A row takes 44 pixels, so 4 whole rows fit in 200. Beyond that the range is rows - 4 + 1: 7
    // for 10 rows, 2 for 5. Four rows need 176 pixels and fit, so their range is 0 and not 1.
    const Case cases[] = {{10, 7, true}, {3, 0, false}, {4, 0, false}, {5, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        MakeList(c.rows);
        EXPECT_EQ(m_List->GetLineSize(), 44);
        EXPECT_EQ(m_List->GetVisibleSize().y, 200);
        EXPECT_EQ(m_List->GetScrollRange(wxVERTICAL), c.range);
        EXPECT_EQ(m_List->GetScrollBar()->IsShown(), c.bar);
        EXPECT_FALSE(m_List->IsLayoutPending());
        // The rows stacked 4 pixels apart, as wide as the view.
        const wxRect second = m_List->GetItem(1)->GetRect();
        EXPECT_EQ(second.y, 44);
        EXPECT_EQ(second.height, 40);
        // Measured against the content window, not the list, which also has to hold the bar.
        EXPECT_EQ(second.width, m_List->GetContent()->GetSize().x);
        m_List->Destroy();
        m_List = nullptr;
    }
}

TEST_F(PanelListTest, LayoutWaitsForTheEventLoopOrForLayout) {
    MakeList(10);
    EXPECT_TRUE(m_List->GetScrollBar()->IsShown());
    // Deleting only marks the layout as pending; the bar is hidden once the event loop has run.
    m_List->DeleteAllItems();
    EXPECT_TRUE(m_List->IsLayoutPending());
    PumpEvents(30);
    EXPECT_FALSE(m_List->IsLayoutPending());
    EXPECT_FALSE(m_List->GetScrollBar()->IsShown());
    for (int i = 0; i < 6; ++i)
        m_List->AddItem(NewRow(40));
    EXPECT_TRUE(m_List->IsLayoutPending());
    // The direct call does the pending work at once and clears the mark, with no event loop
    // involved.
    m_List->Layout();
    EXPECT_FALSE(m_List->IsLayoutPending());
    EXPECT_TRUE(m_List->GetScrollBar()->IsShown());
}

TEST_F(PanelListTest, ScrollingStopsAtBothEnds) {
    MakeList(10);
    // 10 rows of 44 pixels in a view of 200: 240 pixels to scroll.
    m_List->ScrollDown(2);
    EXPECT_EQ(m_List->GetOffset(), -88);
    EXPECT_EQ(m_List->GetItem(2)->GetPosition().y, 0);
    m_List->ScrollDown(100);
    EXPECT_EQ(m_List->GetOffset(), -240);
    // 240 / 44 is about 5.5, but the end counts as position 6, the last of the 7 in the range.
    EXPECT_EQ(m_List->GetScrollPosition(), 6);
    EXPECT_EQ(m_List->GetScrollBar()->GetThumbPosition(), 6);
    // Row 9 starts at 9 * 44 - 240 = 156; its 40 pixels and the gap of 4 end at 200.
    const wxRect last = m_List->GetItem(9)->GetRect();
    EXPECT_EQ(last.y + last.height + 4, 200) << "the last row's end reaches the end of the view";
    m_List->ScrollUp(1);
    // One line back from the end is -240 + 44. The offset is not snapped to a multiple of 44.
    EXPECT_EQ(m_List->GetOffset(), -196);
    m_List->ScrollUp(100);
    EXPECT_EQ(m_List->GetOffset(), 0);
    EXPECT_EQ(m_List->GetScrollPosition(), 0);
}

TEST_F(PanelListTest, ScrollBarStepsMoveOneLineEach) {
    MakeList(10);
    const int bar = m_List->GetScrollBar()->GetId();
    struct Step {
        wxEventType type;
        int position;
        int offset;
    };
    // Each step starts from the offset the one before it left, so the order matters. The page
    // steps move one line like the line steps, thumb tracking goes to its position, 4 * 44 = 176,
    // and CHANGED and TOP leave the offset alone even with position 0.
    const Step steps[] = {
        {wxEVT_SCROLL_LINEDOWN, 1, -44},    {wxEVT_SCROLL_PAGEDOWN, 2, -88}, {wxEVT_SCROLL_PAGEUP, 1, -44},
        {wxEVT_SCROLL_THUMBTRACK, 4, -176}, {wxEVT_SCROLL_CHANGED, 0, -176}, {wxEVT_SCROLL_TOP, 0, -176},
        {wxEVT_SCROLL_LINEUP, 0, -132},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.offset);
        wxScrollEvent event(step.type, bar, step.position, wxVERTICAL);
        event.SetEventObject(m_List->GetScrollBar());
        // Processed synchronously, so the offset can be read right after without pumping.
        m_List->GetScrollBar()->GetEventHandler()->ProcessEvent(event);
        EXPECT_EQ(m_List->GetOffset(), step.offset);
    }
}

TEST_F(PanelListTest, EnsureVisibleBringsARowToTheStart) {
    MakeList(10);
    // Row 2 covers 88 to 127 and is inside the view of 200.
    m_List->EnsureVisible(m_List->GetItem(2));
    EXPECT_EQ(m_List->GetOffset(), 0) << "a row in view stays where it is";
    // Row 5 covers 220 to 259, past the view, so it is brought to the start: 5 * 44 = 220.
    m_List->EnsureVisible(m_List->GetItem(5));
    EXPECT_EQ(m_List->GetOffset(), -220);
    EXPECT_EQ(m_List->GetItem(5)->GetPosition().y, 0);
    EXPECT_EQ(m_List->GetScrollBar()->GetThumbPosition(), m_List->GetScrollPosition());
    // Row 9 would need an offset of -396, but scrolling ends at -240, so it shows at the end of
    // the view instead.
    m_List->EnsureVisible(m_List->GetItem(9));
    EXPECT_EQ(m_List->GetOffset(), -240) << "no further than scrolling goes";
    m_List->EnsureVisible(m_List->GetItem(0));
    EXPECT_EQ(m_List->GetOffset(), 0);
}

TEST_F(PanelListTest, HorizontalListStacksRowsSideBySide) {
    MakeList(6, 60, wxHORIZONTAL);
    EXPECT_EQ(m_List->GetLineSize(), 64);
    EXPECT_EQ(m_List->GetItem(2)->GetPosition(), wxPoint(128, 0));
    // Three whole rows of 64 fit in 200, which gives a range of 4.
    EXPECT_EQ(m_List->GetScrollRange(wxHORIZONTAL), 6 - 3 + 1);
    EXPECT_TRUE(m_List->GetScrollBar()->IsShown());
    m_List->ScrollDown(1);
    // Two lines of 64 less the one scrolled; y stays 0.
    EXPECT_EQ(m_List->GetItem(2)->GetPosition(), wxPoint(64, 0));
}

TEST_F(PanelListTest, DoubleClickOnAConnectedChildActivatesTheRow) {
    MakeList(3);
    auto* label = new wxStaticText(m_List->GetItem(1), wxID_ANY, "Implant 2");
    m_List->GetItem(1)->ConnectChild(label);
    Click(label, NoKey, wxEVT_LEFT_DCLICK);
    // The release after the double click adds no selection event.
    EXPECT_EQ(Events(), Strings{"A1"});
    Click(label);
    EXPECT_EQ(Events(), Strings{"S1"}) << "a click on the child selects its row";
}

TEST_F(PanelListTest, ClickOnARowGoneBeforeItsEventArrivedIsIgnored) {
    MakeList(3);
    wxMouseEvent down(wxEVT_LEFT_DOWN);
    down.SetEventObject(m_List->GetItem(1));
    // The row has handled the press, but what it forwarded to the list still waits in the queue.
    m_List->GetItem(1)->GetEventHandler()->ProcessEvent(down);
    // Deleted before the event loop runs, so the waiting click refers to a row that is no longer
    // in the list. It must select nothing, not even the row that moved up to index 1.
    m_List->DeleteItem(m_List->GetItem(1));
    EXPECT_EQ(Events(), Strings{"X1"});
    EXPECT_EQ(m_List->GetSelectedCount(), 0);
}

TEST_F(PanelListTest, RowColoursShowTheSelectionAndHover) {
    MakeList(2);
    PanelListItem* row = m_List->GetItem(0);
    EXPECT_EQ(row->GetBackgroundColour(), wxColour(38, 38, 38));
    m_List->Select(0);
    EXPECT_EQ(row->GetBackgroundColour(), wxColour(96, 143, 183));
    wxMouseEvent enter(wxEVT_ENTER_WINDOW);
    // Called directly, as no pointer enters a hidden window.
    row->OnHover2On(enter);
    EXPECT_EQ(row->GetBackgroundColour(), wxColour(96, 143, 183)) << "the selection wins over hover";
    m_List->Deselect(0);
    // The hover was remembered while the selection covered it, and its colour appears as soon as
    // the row is deselected.
    EXPECT_EQ(row->GetBackgroundColour(), wxColour(112, 153, 176));
    row->OnHover2Off(enter);
    EXPECT_EQ(row->GetBackgroundColour(), wxColour(38, 38, 38));
    // The row is neither selected nor hovered now, so the first colour takes effect at once.
    row->SetColours(*wxRED, *wxGREEN, *wxBLUE);
    EXPECT_EQ(row->GetBackgroundColour(), *wxRED);
    EXPECT_EQ(row->GetList(), m_List);
    // Its parent is a plain frame, so there is no list to return.
    PanelListItem loose(m_Frame);
    EXPECT_EQ(loose.GetList(), nullptr);
    EXPECT_FALSE(loose.IsShown()) << "rows are made hidden";
}

TEST_F(PanelListTest, ScrolledPanelHoldsAHeaderAndTheList) {
    auto* panel = new ScrolledPanelEx(m_Frame, wxID_ANY, wxVERTICAL, wxPoint(0, 0), wxSize(240, 300));
    ASSERT_NE(panel->GetList(), nullptr);
    ASSERT_NE(panel->GetHeaderPanel(), nullptr);
    panel->GetHeaderPanel()->GetSizer()->Add(new wxStaticText(panel->GetHeaderPanel(), wxID_ANY, "Objects"));
    // NewRow needs this as the parent of its rows, and the recording handler compares each event's
    // sender with it.
    m_List = panel->GetList();
    panel->AddItem(NewRow(40));
    panel->AddItem(NewRow(40));
    EXPECT_EQ(panel->GetList()->GetItemCount(), 2);
    panel->SetBackgroundColour(*wxBLUE);
    EXPECT_EQ(panel->GetList()->GetBackgroundColour(), *wxBLUE);
    panel->DeleteItem(panel->GetList()->GetItem(0));
    // The event passes through the panel up to the frame and still names the inner list as its
    // sender.
    EXPECT_EQ(Events(), Strings{"X0"});
    panel->DeleteAllItems();
    EXPECT_EQ(panel->GetList()->GetItemCount(), 0);
}
