// The implant library's lists in a real window, clicked through XTest: the update list's check boxes
// and the catalogue list's favourite stars.
#include "Panels/wxImplantListEx.h"
#include "Panels/wxImplantListUpdate.h"

#include "ImplantGuiTesting.h"

#include <cstring>

#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>

using ImplantGuiTest::ClickAt;
using ImplantGuiTest::RowPoint;
using namespace ImplantLibrary;
using OrvaneTest::PumpEvents;
using OrvaneTest::PumpEventsUntil;

namespace {

// Shows one list at a time in a frame, clicks it through the X server and checks its state, the
// clicks its parent gets, the calls the dialog records and the pixels. Both tests work on the same
// three implants, of which only C starts as a favourite. A list is made with the fixture's panel
// as its parent and then handed to Show, which fills it and brings up the frame. Each click is
// followed by a wait for its effect, because nothing happens until events are pumped.
ImplantCatalogList Items() {
    ImplantCatalogList items;
    for (const char* model : {"A", "B", "C"}) {
        ImplantCatalogItem item;
        item.m_Description = ImplantGuiTest::Model("Maker", "Line", model);
        items.push_back(item);
    }
    items[2].m_Description.m_FirstFlag = true;
    return items;
}

// A frame holding a panel with the list, the panel counting the left clicks that reach it.
class ListOnScreen : public SkinTesting::FrameTest {
protected:
    // Works for both list classes because each offers CreateColumns and SetImplants, and returns
    // the list with its own type. The list must already be a child of the panel, since the sizer
    // only places it and the panel owns it.
    template <typename List> List* Show(List* list) {
        list->CreateColumns();
        list->SetImplants(Items());
        sizer->Add(list, 1, wxEXPAND);
        panel->Layout();
        ShowFrame(300);
        return list;
    }
    void SetUp() override {
        FrameTest::SetUp();
        // When the base has skipped the test, no window is made and the pointers stay null;
        // GoogleTest then does not run the test's body either.
        if (IsSkipped())
            return;
        m_Frame = new wxFrame(nullptr, wxID_ANY, "list", wxPoint(0, 0), wxSize(700, 300));
        panel = new wxPanel(m_Frame);
        sizer = new wxBoxSizer(wxVERTICAL);
        panel->SetSizer(sizer);
        // wxWidgets does not pass mouse events up to a parent by itself, so a click counted here
        // was handed on by the list.
        panel->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
            ++parentClicks;
            event.Skip();
        });
    }

    wxPanel* panel = nullptr;
    wxBoxSizer* sizer = nullptr;
    int parentClicks = 0;
};

TEST_F(ListOnScreen, AClickFlipsAnUpdateRowsCheckBoxButNotWithControlOrShift) {
    auto* list = Show(new wxImplantListUpdate(panel, wxID_ANY));
    ASSERT_EQ(3, list->GetItemCount());
    // A patch of 16 by 12 pixels centred on the check box, taken before the first click to compare
    // with later.
    const wxImage unchecked = OrvaneTest::GrabScreen(wxRect(RowPoint(*list, 1, true) - wxPoint(8, 6), wxSize(16, 12)));

    struct Step {
        const char* what;
        long row;
        int key;
        bool checked;
    };
    // The steps build on each other: the first leaves row 1 checked, the Control and Shift clicks
    // must keep it so, and the last plain click takes the check off again.
    const Step steps[] = {
        {"a click checks", 1, WXK_NONE, true},
        {"a Control click changes nothing", 1, WXK_CONTROL, true},
        {"a Shift click changes nothing", 1, WXK_SHIFT, true},
        {"a second click unchecks", 1, WXK_NONE, false},
    };
    int clicks = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Apart by more than the double-click time: each click is a click of its own.
        PumpEvents(600);
        // The point is on the row's text and not on its check box, so a click there has to flip
        // the box as well.
        ClickAt(RowPoint(*list, step.row, false), step.key);
        ++clicks;
        // The parent's count is the sign that a click has been handled. Waiting for the check
        // state would not do, as two of the steps leave it unchanged.
        ASSERT_TRUE(PumpEventsUntil([&] { return parentClicks == clicks; }));
        EXPECT_EQ(step.checked, list->IsChecked(step.row));
        EXPECT_EQ(-1, list->GetFirstSelected()) << "the list's selection stays";
        if (step.checked && step.key == WXK_NONE) {
            PumpEvents(100);
            const wxImage checked =
                OrvaneTest::GrabScreen(wxRect(RowPoint(*list, 1, true) - wxPoint(8, 6), wxSize(16, 12)));
            OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(list->GetScreenRect()), "update-list-checked");
            // wxImage keeps three bytes for a pixel, so the patch is 16 * 12 * 3 = 576 bytes; one
            // differing byte is enough.
            EXPECT_NE(0, memcmp(checked.GetData(), unchecked.GetData(), 16 * 12 * 3)) << "the check box shows it";
        }
    }

    // Below the last row: nothing changes, the parent still hears of the click.
    PumpEvents(600);
    // Ten pixels above the lower edge of the list, which three rows do not reach.
    ClickAt(list->ClientToScreen(wxPoint(100, list->GetClientSize().y - 10)));
    ASSERT_TRUE(PumpEventsUntil([&] { return parentClicks == clicks + 1; }));
    EXPECT_EQ(0, list->GetCheckedCount());

    list->CheckAll();
    EXPECT_EQ(list->GetItemCount(), list->GetCheckedCount());
    list->UncheckAll();
    EXPECT_EQ(0, list->GetCheckedCount());
    // Row 7 is past the end of a list of three: the queries answer false or null, and callers have
    // to expect the null.
    EXPECT_FALSE(list->IsChecked(7)) << "no such row";
    EXPECT_EQ(nullptr, list->GetImplant(7));
    EXPECT_FALSE(list->IsUserImplant(7));
    EXPECT_TRUE(list->IsUserImplant(0));
}

TEST_F(ListOnScreen, AClickOnTheStarTogglesTheFavouriteAndOneOnTheTextOnlySelects) {
    ImplantGuiTest::RecordingTabManager dialog;
    auto* list = Show(new wxImplantListEx(&dialog, panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_VIRTUAL));
    EXPECT_FALSE(list->IsFavorite(0));
    EXPECT_TRUE(list->IsFavorite(2));
    // Row 0 starts without the favourite flag, so this patch shows the plain star that the later
    // picture must differ from.
    const wxRect starOf0(RowPoint(*list, 0, true) - wxPoint(8, 6), wxSize(16, 12));
    const wxImage plain = OrvaneTest::GrabScreen(starOf0);

    ClickAt(RowPoint(*list, 0, true));
    ASSERT_TRUE(PumpEventsUntil([&] { return !dialog.calls.empty(); }));
    EXPECT_EQ(std::vector<std::string>{"favorite A on"}, dialog.calls);
    EXPECT_TRUE(list->IsFavorite(0));
    // The flag in the list's implant changes together with the star, so code reading the implant
    // sees the new state.
    EXPECT_TRUE(list->GetImplant(0)->m_Description.m_FirstFlag);
    EXPECT_EQ(-1, list->GetFirstSelected()) << "a click on the star does not select";
    PumpEvents(100);
    const wxImage starred = OrvaneTest::GrabScreen(starOf0);
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(list->GetScreenRect()), "favourite-list-starred");
    EXPECT_NE(0, memcmp(plain.GetData(), starred.GetData(), 16 * 12 * 3)) << "the star shows it";

    ClickAt(RowPoint(*list, 1, false));
    ASSERT_TRUE(PumpEventsUntil([&] { return list->GetFirstSelected() == 1; }));
    EXPECT_FALSE(list->IsFavorite(1)) << "a click on the text only selects";
    // The count is still one: selecting a row stores nothing.
    EXPECT_EQ(1u, dialog.calls.size());

    // The same star again: the implant as it was, the flag stored a second time.
    ClickAt(RowPoint(*list, 0, true));
    ASSERT_TRUE(PumpEventsUntil([&] { return dialog.calls.size() == 2; }));
    EXPECT_EQ("favorite A off", dialog.calls[1]);
    EXPECT_FALSE(list->IsFavorite(0));
    // Row 1 was selected by the click on its text, and the star click on row 0 leaves it so.
    EXPECT_EQ(1, list->GetFirstSelected());
}

} // namespace
