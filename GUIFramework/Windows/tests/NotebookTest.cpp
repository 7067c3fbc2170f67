// The skinned notebook: pages, tabs, extra buttons and the notebook events, on a frame that is not
// shown; tab clicks are the toggle events a click on a tab sends.
#include "Windows/Notebook.h"

#include "Controls/Button.h"
#include "Controls/ToggleButton2.h"
#include "Windows/NotebookPanel.h"

#include "SkinTest.h"

#include <vector>

#include <wx/bookctrl.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/panel.h>

using VantelGUIFramework::Advanced::Notebook;
using VantelGUIFramework::Basics::ToggleButton2;
using SkinTesting::PixelOf;
using SkinTesting::SameRgb;
using SkinTesting::Solid;

namespace {

// Tests the notebook's bookkeeping, layout and painting without showing its frame. Page events are
// recorded in order as changing or changed with the new and old index, and each test takes the
// list and compares it with what its last call should have sent. Clicks are imitated by toggling a
// tab and sending its event, and layout is forced with a size event, so no event loop is needed.
// Selection, pressed tabs and shown pages are compared together since they must agree.
struct PageEvent {
    bool changing;
    int selection, old;
    bool operator==(const PageEvent& o) const {
        return changing == o.changing && selection == o.selection && old == o.old;
    }
};

// Lets a failed comparison print events as words, for example "changing 2 from 0", in place of raw
// bytes.
std::ostream& operator<<(std::ostream& os, const PageEvent& e) {
    return os << (e.changing ? "changing " : "changed ") << e.selection << " from " << e.old;
}

// Holds the frame, the notebook under test and the events it has sent. Destroying the frame takes
// the notebook and its pages with it, so the tests delete none of them.
class NotebookTest : public SkinTesting::SkinTest {
protected:
    void SetUp() override {
        SkinTest::SetUp();
        if (IsSkipped())
            return;
        m_Frame = new wxFrame(nullptr, wxID_ANY, "notebook", wxDefaultPosition, wxSize(800, 500));
        m_Notebook = MakeNotebook(0);
    }
    void TearDown() override {
        if (m_Frame != nullptr)
            m_Frame->Destroy();
    }

    // Binds both page events on the notebook itself, so every notebook made here reports to the
    // same list. The veto is applied after the event is recorded, which is why a refused change
    // still leaves its "changing" entry.
    Notebook* MakeNotebook(long style) {
        auto* notebook = new Notebook(m_Frame, 42, wxPoint(0, 0), wxSize(700, 400), style);
        notebook->Bind(wxEVT_NOTEBOOK_PAGE_CHANGING, [this](wxBookCtrlEvent& event) {
            m_Events.push_back({true, event.GetSelection(), event.GetOldSelection()});
            if (m_Veto)
                event.Veto();
        });
        notebook->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [this](wxBookCtrlEvent& event) {
            m_Events.push_back({false, event.GetSelection(), event.GetOldSelection()});
        });
        return notebook;
    }

    // The page starts as a child of the frame and is given to the notebook, which takes it over.
    // The returned pointer is for checks only.
    wxWindow* AddPage(const wxString& text, bool select = false) {
        auto* page = new wxPanel(m_Frame);
        EXPECT_TRUE(m_Notebook->AddPage(page, text, select));
        return page;
    }

    // Does what a real click does, in the same order: the toggle flips its own value first and
    // then sends the event. Clicking the selected tab therefore releases it for a moment, and the
    // notebook has to press it again; the same holds for undoing a vetoed click.
    void ClickTab(int index) {
        ToggleButton2* tab = m_Notebook->GetTab(index);
        tab->SetValue(!tab->GetValue());
        wxCommandEvent event(wxEVT_TOGGLEBUTTON, tab->GetId());
        event.SetEventObject(tab);
        event.SetInt(tab->GetValue() ? 1 : 0);
        tab->HandleWindowEvent(event);
    }

    // IsShown reports a page's own flag, not whether it can be seen on screen, so this works
    // although the frame is hidden.
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (int i = 0; i < m_Notebook->GetPageCount(); ++i)
            shown.push_back(m_Notebook->GetPage(i)->IsShown());
        return shown;
    }
    std::vector<bool> TabsPressed() const {
        std::vector<bool> pressed;
        for (int i = 0; i < m_Notebook->GetPageCount(); ++i)
            pressed.push_back(m_Notebook->GetTab(i)->GetValue());
        return pressed;
    }
    // Swapping with an empty list returns the events and clears the record in one step, so each
    // check sees just what was sent since the previous one.
    std::vector<PageEvent> TakeEvents() {
        std::vector<PageEvent> events;
        events.swap(m_Events);
        return events;
    }

    wxFrame* m_Frame = nullptr;
    Notebook* m_Notebook = nullptr;
    std::vector<PageEvent> m_Events;
    bool m_Veto = false;
};

} // namespace

TEST_F(NotebookTest, AddingPagesSelectsTheFirstAndSendsChangedEachTime) {
    wxWindow* first = AddPage("Axial");
    EXPECT_EQ(first->GetParent(), m_Notebook) << "the page moves into the notebook";
    EXPECT_EQ(m_Notebook->GetSelection(), 0);
    EXPECT_EQ(TakeEvents(), (std::vector<PageEvent>{{false, 0, -1}})) << "selected even without select";
    AddPage("Coronal");
    EXPECT_EQ(m_Notebook->GetSelection(), 0);
    // The event for the second page gives -1 as the old selection although page 0 was selected all
    // along. Adding a page with select set gives the real old index, as the third page shows with
    // 2 from 0.
    EXPECT_EQ(TakeEvents(), (std::vector<PageEvent>{{false, 0, -1}})) << "kept, as the tab group keeps it";
    AddPage("Sagittal", true);
    EXPECT_EQ(m_Notebook->GetSelection(), 2);
    EXPECT_EQ(TakeEvents(), (std::vector<PageEvent>{{false, 2, 0}}));
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(TabsPressed(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(m_Notebook->GetPageCount(), 3);
    // A null page is refused before anything changes: neither the count nor the event list moves.
    EXPECT_FALSE(m_Notebook->AddPage(nullptr, "none"));
    EXPECT_EQ(m_Notebook->GetPageCount(), 3);
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(NotebookTest, TabClicksAskFirstAndAVetoKeepsTabAndPage) {
    AddPage("Axial");
    AddPage("Coronal");
    AddPage("Sagittal");
    TakeEvents();
    struct Step {
        const char* what;
        int click;
        bool veto, tabsEnabled;
        std::vector<PageEvent> events;
        int selection;
    };
    // The steps build on each other. Selection goes 0, 0, 2, 2, 2, 1, so the veto step must leave
    // tab 2 pressed, and the last step reports 2 as the old page, not the 1 that was refused
    // before.
    const Step steps[] = {
        {"the selected tab", 0, false, true, {}, 0},
        {"another tab", 2, false, true, {{true, 2, 0}, {false, 2, 0}}, 2},
        {"vetoed", 1, true, true, {{true, 1, 2}}, 2},
        {"tabs disabled", 0, false, false, {}, 2},
        {"enabled again", 1, false, true, {{true, 1, 2}, {false, 1, 2}}, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        m_Veto = step.veto;
        m_Notebook->EnableTabs(step.tabsEnabled);
        ClickTab(step.click);
        EXPECT_EQ(TakeEvents(), step.events);
        EXPECT_EQ(m_Notebook->GetSelection(), step.selection);
        // Exactly one entry is true, for example {false, false, true} for selection 2. Comparing
        // it with tabs and pages catches a second tab left pressed or an old page left visible.
        std::vector<bool> only(3, false);
        only[step.selection] = true;
        EXPECT_EQ(TabsPressed(), only);
        EXPECT_EQ(Shown(), only);
    }
}

// SetSelection sends only the changed event, never asking first as a click does, so it cannot be
// vetoed through the changing event. Indexes from 0 to count - 1 are valid; others return false or
// null and send nothing.
TEST_F(NotebookTest, SelectingAndDeletingPages) {
    AddPage("A");
    AddPage("B");
    AddPage("C");
    AddPage("D");
    TakeEvents();
    EXPECT_TRUE(m_Notebook->SetSelection(0));
    EXPECT_EQ(TakeEvents(), (std::vector<PageEvent>{{false, 0, 0}})) << "the selected one again";
    EXPECT_TRUE(m_Notebook->SetSelection(2));
    EXPECT_EQ(TakeEvents(), (std::vector<PageEvent>{{false, 2, 0}}));

    const int count = m_Notebook->GetPageCount();
    EXPECT_FALSE(m_Notebook->SetSelection(count));
    EXPECT_FALSE(m_Notebook->DeletePage(count));
    EXPECT_FALSE(m_Notebook->SetPageText(count, "x"));
    EXPECT_FALSE(m_Notebook->DeletePage(-1));
    EXPECT_EQ(m_Notebook->GetPage(count), nullptr);
    EXPECT_TRUE(TakeEvents().empty());

    // The selected page goes: the one that took its index is selected and shown.
    wxWindow* d = m_Notebook->GetPage(3);
    ASSERT_TRUE(m_Notebook->DeletePage(2));
    // A, B, C, D has become A, B, D. D moved from 3 to 2, and the event gives 2 as both new and
    // old index, since the index stayed while the page behind it changed. The pointer taken before
    // the deletion proves that it is the same page.
    EXPECT_EQ(m_Notebook->GetPageCount(), 3);
    EXPECT_EQ(m_Notebook->GetSelection(), 2);
    EXPECT_EQ(m_Notebook->GetPage(2), d);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(m_Notebook->GetTab(2)->GetFullLabel(), "D");
    EXPECT_EQ(TakeEvents(), (std::vector<PageEvent>{{false, 2, 2}}));
    // The last one, selected: the new last one is.
    ASSERT_TRUE(m_Notebook->DeletePage(2));
    // Index 2 no longer exists in A, B, so the selection steps back to 1.
    EXPECT_EQ(m_Notebook->GetSelection(), 1);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true}));
    TakeEvents();
    // A page before the selected one: the selection follows its page.
    ASSERT_TRUE(m_Notebook->DeletePage(0));
    // B was selected at 1 and has moved to 0. Keeping the number 1 would point past the end of the
    // list.
    EXPECT_EQ(m_Notebook->GetSelection(), 0);
    EXPECT_EQ(m_Notebook->GetTab(0)->GetFullLabel(), "B");
    EXPECT_EQ(Shown(), (std::vector<bool>{true}));
    TakeEvents();
    // The last remaining page goes silently.
    ASSERT_TRUE(m_Notebook->DeletePage(0));
    EXPECT_EQ(m_Notebook->GetSelection(), -1);
    EXPECT_EQ(m_Notebook->GetPageCount(), 0);
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_TRUE(m_Notebook->GetTabStrip()->IsShown()) << "the empty strip stays";
}

TEST_F(NotebookTest, ALoneTabLooksPlainAndASecondRestoresTheFirst) {
    // The notebook gets an unusual cursor so that a tab using the notebook's cursor can be told
    // from one with a cursor of its own.
    m_Notebook->SetCursor(wxCursor(wxCURSOR_CROSS));
    AddPage("Only");
    ToggleButton2* first = m_Notebook->GetTab(0);
    EXPECT_FALSE(first->GetDecoration());
    EXPECT_TRUE(first->GetCursor().IsSameAs(m_Notebook->GetCursor()));
    // The first tab's look has to be revisited when the second arrives: its decoration and its own
    // cursor come back even though nothing was done to that tab directly.
    AddPage("Second");
    EXPECT_TRUE(first->GetDecoration());
    EXPECT_FALSE(first->GetCursor().IsSameAs(m_Notebook->GetCursor()));
    EXPECT_TRUE(m_Notebook->SetPageText(0, "Renamed"));
    EXPECT_EQ(first->GetFullLabel(), "Renamed");
}

TEST_F(NotebookTest, BackgroundHasTheSeparatorAndAFrameOnlyWithTheSimpleBorder) {
    struct Case {
        long style;
        bool frame;
        int inset;
    };
    for (const Case& c : {Case{0, false, 0}, Case{wxBORDER_SIMPLE, true, 1}}) {
        SCOPED_TRACE(c.frame ? "framed" : "plain");
        // The border style is given at construction, so each case needs a new notebook. The member
        // is replaced at once, because the helpers and TearDown go on using it.
        m_Notebook->Destroy();
        m_Notebook = MakeNotebook(c.style);
        wxWindow* page = AddPage("Page");
        m_Notebook->SetSize(600, 300);
        // SetSize alone may leave the layout to the event loop, which does not run here; the size
        // event does it immediately.
        m_Notebook->SendSizeEvent();
        const wxImage background = m_Notebook->GetBackgroundBitmap().ConvertToImage();
        ASSERT_TRUE(background.IsOk());
        const wxColour line(107, 107, 107);
        EXPECT_TRUE(SameRgb(PixelOf(background, 300, 34), line));
        EXPECT_TRUE(SameRgb(PixelOf(background, 300, 33), *wxBLACK));
        EXPECT_TRUE(SameRgb(PixelOf(background, 300, 35), *wxBLACK));
        EXPECT_EQ(SameRgb(PixelOf(background, 0, 150), line), c.frame);
        EXPECT_EQ(SameRgb(PixelOf(background, 599, 150), line), c.frame);
        EXPECT_EQ(SameRgb(PixelOf(background, 300, 299), line), c.frame);
        // Pages start below the separator on row 34, so 300 - 35 = 265 rows remain. With the
        // border each side loses one pixel, giving (1, 36, 598, 263), and the page does not cover
        // the frame line.
        EXPECT_EQ(page->GetRect(), wxRect(c.inset, 35 + c.inset, 600 - 2 * c.inset, 265 - 2 * c.inset));
    }
}

TEST_F(NotebookTest, StripsShareTheBandAboveThePages) {
    AddPage("Axial");
    AddPage("Coronal");
    const wxBitmap icon = Solid(wxSize(32, 32), wxColour(128, 128, 128));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(m_Notebook->AddButton(icon, wxString::Format("Button %d", i)), i);
    EXPECT_TRUE(m_Notebook->ShowButton(1, false));
    // False covers two cases here: the button is already in the state asked for, or, as with index
    // 3, there is no such button.
    EXPECT_FALSE(m_Notebook->ShowButton(1, false)) << "already hidden";
    EXPECT_FALSE(m_Notebook->ShowButton(0, true)) << "already shown";
    EXPECT_FALSE(m_Notebook->ShowButton(3, true));
    m_Notebook->SendSizeEvent();

    const wxRect buttons = m_Notebook->GetButtonStrip()->GetRect();
    EXPECT_EQ(buttons.width, 64) << "two shown buttons";
    EXPECT_EQ(buttons.GetRight(), 699) << "at the right edge";
    EXPECT_EQ(buttons.GetBottom(), 33) << "ending just above the separator";
    EXPECT_EQ(m_Notebook->GetButton(2)->GetPosition().x, 32) << "the hidden one leaves no gap";
    const wxRect tabs = m_Notebook->GetTabStrip()->GetRect();
    // 7 + 28 - 1 = 34, so the tabs' last row lies on the separator, whereas the button strip stops
    // one row above it.
    EXPECT_EQ(tabs, wxRect(9, 7, 400, 28)) << "200 px a tab, ending on the separator";
    EXPECT_EQ(m_Notebook->GetTab(1)->GetRect(), wxRect(200, 0, 200, 28));

    // A narrow notebook shrinks the tabs, leaving 32 px for every extra button, shown or not, and 15.
    m_Notebook->SetSize(300, 200);
    m_Notebook->SendSizeEvent();
    // That leaves 189 pixels for two tabs that would like 400. Button 1 is hidden but still counts
    // among the three, so showing it again later does not take room from the tabs.
    EXPECT_EQ(m_Notebook->GetTabStrip()->GetSize().x, 300 - 32 * 3 - 15);

    EXPECT_TRUE(m_Notebook->ShowButton(1, true));
    m_Notebook->SendSizeEvent();
    // Three shown buttons of 32 pixels make 96, and the third moves from 32 back to 64 now that
    // the second takes its place again.
    EXPECT_EQ(m_Notebook->GetButtonStrip()->GetSize().x, 96);
    EXPECT_EQ(m_Notebook->GetButton(2)->GetPosition().x, 64);
    EXPECT_FALSE(m_Notebook->EnableButton(3, false));
    EXPECT_TRUE(m_Notebook->EnableButton(0, false));
    EXPECT_FALSE(m_Notebook->GetButton(0)->IsEnabled());
    EXPECT_FALSE(m_Notebook->SetButtonToolTip(5, "x"));
    EXPECT_TRUE(m_Notebook->SetButtonIcon(2, icon));
}

// The viewer adds its header buttons before it has any page: the strip was laid out while it had no
// height yet, and the buttons came out zero pixels high.
TEST_F(NotebookTest, ButtonsAddedBeforeAnyPageShowAtTheirFullHeight) {
    const wxBitmap icon = Solid(wxSize(32, 22), wxColour(128, 128, 128));
    for (int i = 0; i < 5; ++i)
        m_Notebook->AddButton(icon, wxString::Format("Button %d", i));
    // The second round repeats the layout with nothing changed and must give the same result, so a
    // height that is right only on the first or only on a later pass is caught.
    for (int round = 0; round < 2; ++round) {
        m_Notebook->SendSizeEvent();
        // The strip is as tall as the 22 pixel icons and ends on row 33: 12 + 22 - 1. Its left
        // edge is 700 - 160 = 540.
        EXPECT_EQ(m_Notebook->GetButtonStrip()->GetRect(), wxRect(700 - 5 * 32, 12, 5 * 32, 22)) << round;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(m_Notebook->GetButton(i)->GetRect(), wxRect(32 * i, 0, 32, 22)) << round << " button " << i;
    }
}

TEST_F(NotebookTest, AButtonClickReachesTheParentAsTheNotebooksWithTheIndex) {
    const wxBitmap icon = Solid(wxSize(32, 32), wxColour(128, 128, 128));
    m_Notebook->AddButton(icon, "Patient");
    m_Notebook->AddButton(icon, "About");
    std::vector<std::pair<int, int>> clicks; // id, integer
    wxObject* source = nullptr;
    m_Frame->Bind(wxEVT_BUTTON, [&](wxCommandEvent& event) {
        clicks.emplace_back(event.GetId(), event.GetInt());
        source = event.GetEventObject();
    });
    // The click starts with the inner button's own id and object. The parent must see id 42, the
    // index 1 and the notebook as source, so that it can handle clicks without knowing the buttons
    // inside.
    wxCommandEvent click(wxEVT_BUTTON, m_Notebook->GetButton(1)->GetId());
    click.SetEventObject(m_Notebook->GetButton(1));
    m_Notebook->GetButton(1)->HandleWindowEvent(click);
    EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{42, 1}}));
    EXPECT_EQ(source, m_Notebook);
}

TEST_F(NotebookTest, TabsAndButtonsPaintTheNotebooksBackgroundUnderThem) {
    AddPage("Axial");
    AddPage("Coronal");
    m_Notebook->SendSizeEvent();
    // The second tab, released, drawn: above its art the notebook's black shows, not the strip's.
    ToggleButton2* tab = m_Notebook->GetTab(1);
    ASSERT_EQ(tab->GetSize().y, 28);
    // A depth of 24 bits gives a bitmap without an alpha channel, so the corner pixel is a plain
    // colour that can be compared.
    wxBitmap bitmap(tab->GetSize().x, 28, 24);
    {
        // The inner scope ends the device context's hold on the bitmap before it is converted to
        // an image.
        wxMemoryDC dc(bitmap);
        // Red occurs in neither the notebook's background nor the tab's expected corner. If Render
        // leaves the corner unpainted, the red stays and the check fails.
        dc.SetBackground(*wxRED_BRUSH);
        dc.Clear();
        tab->Render(dc);
    }
    const wxImage drawn = bitmap.ConvertToImage();
    EXPECT_TRUE(SameRgb(PixelOf(drawn, 0, 0), *wxBLACK)) << "the notebook's background in the cap's corner";
    EXPECT_FALSE(SameRgb(PixelOf(drawn, 0, 0), *wxRED));
}
