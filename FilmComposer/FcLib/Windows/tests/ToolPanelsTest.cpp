// The film composer's tool panels in a real window: the title row of a plain and of a collapsible
// panel, the message box of a collapse nobody handles, and the common tool box folding its content
// away at real clicks on its toggle (windows kept visible stay, nested ones hide), seen on screen; the
// notice events' copies.
#include "FcLib/Windows/CommonToolBox.h"
#include "FcLib/Windows/FCEvents.h"
#include "FcLib/Windows/ToolBase.h"

#include "WindowsTesting.h"

#include "Controls/StaticText.h"
#include "Controls/ToggleButton.h"

#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/sizer.h>

using FcLib::CommonToolBox;
using FCDesign::ToolBase;
using FcWindowsTesting::ClickOn;
using FcWindowsTesting::ModalAnswer;
using OrvaneTest::PumpEvents;
using OrvaneTest::PumpEventsUntil;

namespace {

// Panels are placed side by side in one frame, which a test shows once they are all in. The sizer
// belongs to the frame.
class ToolPanels : public FcWindowsTesting::WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        // After a skip no window may be made, and the test body does not run.
        if (IsSkipped())
            return;
        m_Frame = new wxFrame(nullptr, wxID_ANY, "tool panels", wxPoint(20, 20), wxSize(460, 320));
        m_Sizer = new wxBoxSizer(wxHORIZONTAL);
        m_Frame->SetSizer(m_Sizer);
    }
    // A panel of one colour, to be told apart on screen.
    wxPanel* Swatch(wxWindow* parent, const wxColour& colour, const wxSize& size = wxSize(60, 30)) {
        auto* swatch = new wxPanel(parent, wxID_ANY, wxDefaultPosition, size);
        swatch->SetBackgroundColour(colour);
        return swatch;
    }
    // The panel must be a child of the frame, since the frame's sizer takes it.
    void Place(wxWindow* panel) {
        m_Sizer->Add(panel, 0, wxALL, 10);
        m_Frame->Layout();
    }
    // Goes over every pixel of the shot. A swatch made at 60 x 30 covers 1800 pixels, so the tests
    // can ask for more than 1000 and still leave room for a partly covered one.
    int CountColour(const wxImage& shot, const wxColour& colour) {
        int count = 0;
        for (int y = 0; y < shot.GetHeight(); ++y)
            for (int x = 0; x < shot.GetWidth(); ++x)
                count += SkinTesting::SameRgb(SkinTesting::PixelOf(shot, x, y), colour) ? 1 : 0;
        return count;
    }

    wxBoxSizer* m_Sizer = nullptr;
};

TEST_F(ToolPanels, APlainPanelShowsItsWhiteTitleAloneAndACollapsibleOneItsToggleAtTheRowsEnd) {
    auto* plain = new ToolBase(m_Frame, wxID_ANY, "Frames Selection", false, wxDefaultPosition, wxSize(180, 80));
    auto* folding = new ToolBase(m_Frame, wxID_ANY, "Zoom control", true, wxDefaultPosition, wxSize(180, 80));
    Place(plain);
    Place(folding);
    ShowFrame();

    EXPECT_EQ(plain->GetCollapseToggle(), nullptr);
    // An assertion, because the next line reads the first child.
    ASSERT_EQ(plain->GetChildren().GetCount(), 1u) << "the title is the plain panel's one child";
    EXPECT_EQ(plain->GetChildren().GetFirst()->GetData(), plain->GetTitleText());
    EXPECT_EQ(plain->GetTitleText()->GetLabel(), "Frames Selection");
    EXPECT_EQ(plain->GetTitleText()->GetForegroundColour(), *wxWHITE);
    EXPECT_EQ(plain->GetTitleText()->GetName(), "StaticText");
    EXPECT_EQ(plain->GetName(), "Panel");
    EXPECT_EQ(plain->GetBackgroundMode(), VantelGUIFramework::Basics::Panel::ImageMode)
        << "the panels wear the viewer's panel image";

    VantelGUIFramework::Basics::ToggleButton* toggle = folding->GetCollapseToggle();
    // Everything below goes through this pointer, so the test ends here without a toggle.
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->GetName(), "check");
    EXPECT_EQ(toggle->GetSize(), wxSize(16, 16));
    EXPECT_FALSE(toggle->GetValue()) << "a panel starts expanded";
    EXPECT_TRUE(toggle->GetNormalBitmap().IsOk());
    EXPECT_TRUE(toggle->GetHoverBitmap().IsOk());
    EXPECT_TRUE(toggle->GetSelectedBitmap().IsOk());
    const wxRect title = folding->GetTitleText()->GetRect();
    const wxRect toggleRect = toggle->GetRect();
    // GetRight is the last column inside the rectangle, hence the 1; the 2 is the row's border. In
    // a client area 180 wide the toggle ends at column 177 and, being 16 wide, starts at 162.
    EXPECT_EQ(toggleRect.GetRight(), folding->GetClientSize().x - 1 - 2) << "the toggle closes the title row";
    EXPECT_LE(title.GetRight(), toggleRect.x);
    EXPECT_EQ(title.x, 2 + 3) << "the title starts after the row's border and its own left border";
}

TEST_F(ToolPanels, ACollapseNobodyHandlesShowsTheBaseMessageBoxAtEachClick) {
    auto* folding = new ToolBase(m_Frame, wxID_ANY, "Zoom control", true, wxDefaultPosition, wxSize(180, 80));
    Place(folding);
    ShowFrame();
    // The hook answers with wxID_OK in place of the dialog, so no box opens and the click does not
    // wait for a user. It must outlive both clicks.
    ModalAnswer answer([](wxDialog*) { return wxID_OK; });

    ClickOn(folding->GetCollapseToggle());
    // The click reaches the toggle through the X server, so the result is waited for; the
    // assertion also guards the index 0 below.
    ASSERT_TRUE(PumpEventsUntil([&] { return answer.Dialogs().size() == 1; }, 3000));
    EXPECT_EQ(answer.Dialogs()[0].message, "ToolBase::OnCollapse");
    EXPECT_EQ(answer.Dialogs()[0].title, "ToolBase::OnCollapse");
    // The mask leaves only the button flags, so an icon in the style does not matter.
    EXPECT_EQ(answer.Dialogs()[0].style & (wxOK | wxCANCEL | wxYES_NO), wxOK) << "an OK button only";
    // The toggle keeps its new value although nobody handled the collapse.
    EXPECT_TRUE(folding->GetCollapseToggle()->GetValue());

    // This click switches the toggle back, so the message comes for the expand as well as for the
    // collapse.
    ClickOn(folding->GetCollapseToggle());
    EXPECT_TRUE(PumpEventsUntil([&] { return answer.Dialogs().size() == 2; }, 3000)) << "again at the next click";
}

TEST_F(ToolPanels, ACollapseHidesTheContentButTheWindowsKeptVisibleAndAnExpandShowsItAgain) {
    auto* box = new CommonToolBox(m_Frame, wxID_ANY, "Zoom control", true, wxDefaultPosition, wxSize(200, 260));
    box->SetForegroundColour(*wxWHITE);
    wxPanel* kept = Swatch(box, *wxGREEN);
    wxPanel* folded = Swatch(box, *wxRED);
    // The last argument says whether the window stays visible in a collapse; the green swatch
    // does, the red one does not.
    box->AddWindow(kept, 0, true);
    box->AddWindow(folded, 0, false);
    // A sizer given as kept visible still folds its windows, down into its nested sizers.
    auto* group = new wxBoxSizer(wxVERTICAL);
    wxPanel* inGroup = Swatch(box, *wxBLUE);
    auto* nested = new wxBoxSizer(wxHORIZONTAL);
    wxPanel* inNested = Swatch(box, wxColour(255, 255, 0));
    group->Add(inGroup, 0, wxALL, 2);
    // A spacer holds neither a window nor a sizer, so the folding has to pass over an item with
    // nothing to hide.
    nested->AddSpacer(10);
    nested->Add(inNested, 0, wxALL, 2);
    group->Add(nested, 0, wxALL, 2);
    // The group holds the blue swatch directly and the yellow one a level deeper, which tells
    // folding at the first level from folding all the way down.
    box->AddSizer(group, 1, true);
    // A box without content folds without effect.
    auto* empty = new CommonToolBox(m_Frame, wxID_ANY, "Empty", true, wxDefaultPosition, wxSize(120, 60));
    Place(box);
    Place(empty);
    box->Layout();
    ShowFrame();

    // The shot covers this box alone, so nothing of the empty box beside it is counted.
    const wxImage open = FcWindowsTesting::ScreenshotOf(box, "tool-box-expanded");
    for (const wxColour& colour : {*wxGREEN, *wxRED, *wxBLUE, wxColour(255, 255, 0)})
        EXPECT_GT(CountColour(open, colour), 1000) << colour.GetAsString().utf8_string() << " shows expanded";

    ClickOn(box->GetCollapseToggle());
    // The red swatch serves as the sign that the click has arrived; the checks after it mean
    // nothing until the box has folded.
    ASSERT_TRUE(PumpEventsUntil([&] { return !folded->IsShown(); }, 3000)) << "the click folds the box";
    EXPECT_TRUE(box->GetCollapseToggle()->GetValue());
    EXPECT_TRUE(kept->IsShown());
    EXPECT_FALSE(inGroup->IsShown());
    EXPECT_FALSE(inNested->IsShown());
    EXPECT_TRUE(box->GetTitleText()->IsShown());
    // IsShown changes before the screen does. Without this wait the shot could still hold the old
    // picture, and the counts of zero below would fail.
    PumpEvents(150);
    const wxImage closed = FcWindowsTesting::ScreenshotOf(box, "tool-box-collapsed");
    EXPECT_GT(CountColour(closed, *wxGREEN), 1000) << "the window kept visible still shows";
    // Not a single pixel may remain, which also shows that the area was painted over after its
    // windows were hidden.
    for (const wxColour& colour : {*wxRED, *wxBLUE, wxColour(255, 255, 0)})
        EXPECT_EQ(CountColour(closed, colour), 0) << colour.GetAsString().utf8_string() << " is folded away";

    ClickOn(box->GetCollapseToggle());
    ASSERT_TRUE(PumpEventsUntil([&] { return folded->IsShown(); }, 3000)) << "the next click expands it";
    // The expand has to reach the nested sizer too, as the collapse did.
    EXPECT_TRUE(inGroup->IsShown());
    EXPECT_TRUE(inNested->IsShown());
    EXPECT_TRUE(kept->IsShown());

    ClickOn(empty->GetCollapseToggle());
    // There is no content whose state could tell, so the toggle's value is the only sign that the
    // click arrived.
    EXPECT_TRUE(PumpEventsUntil([&] { return empty->GetCollapseToggle()->GetValue(); }, 3000));
    EXPECT_TRUE(empty->GetTitleText()->IsShown());
    EXPECT_EQ(empty->GetContentSizer()->GetItemCount(), 0u);
}

// Needs no window, so it is a plain test outside the fixture.
TEST(FilmComposerEvents, CopiesKeepTheIdTheAllowedStateAndTheValues) {
    // The two values differ, so a copy that swapped them would be noticed.
    FcLib::wxEventRefresh refresh(42, true, false);
    EXPECT_EQ(refresh.GetEventType(), FcLib::wxEVT_FC_REFRESH);
    EXPECT_TRUE(refresh.IsAllowed()) << "made allowed";
    // Vetoed before the copy is made: a clone built anew from the id and the values alone would
    // come out allowed and fail the check below.
    refresh.Veto();
    // Clone hands over a new object that the caller has to delete.
    std::unique_ptr<wxEvent> copy(refresh.Clone());
    // The cast succeeds only if the copy has the full derived type; a handler that reads the
    // values relies on that.
    auto* refreshCopy = dynamic_cast<FcLib::wxEventRefresh*>(copy.get());
    ASSERT_NE(refreshCopy, nullptr);
    EXPECT_EQ(refreshCopy->GetId(), 42);
    EXPECT_TRUE(refreshCopy->GetFirst());
    EXPECT_FALSE(refreshCopy->GetSecond());
    EXPECT_FALSE(refreshCopy->IsAllowed());

    FcLib::wxItemSelectionEvent selection(7, 13);
    std::unique_ptr<wxEvent> selectionCopy(selection.Clone());
    auto* item = dynamic_cast<FcLib::wxItemSelectionEvent*>(selectionCopy.get());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetEventType(), FcLib::wxEVT_FC_ITEM_SELECTION);
    // Two notices of one type would reach each other's handlers.
    EXPECT_NE(FcLib::wxEVT_FC_ITEM_SELECTION, FcLib::wxEVT_FC_REFRESH);
    EXPECT_EQ(item->GetId(), 7);
    EXPECT_EQ(item->GetItem(), 13);
    // Never vetoed, so the copy is allowed like its source.
    EXPECT_TRUE(item->IsAllowed());
}

} // namespace
