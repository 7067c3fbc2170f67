// The skinned notebook in a real window on an X server of the test's own: clicks on its tabs and extra
// buttons (XTest), and how it shows.
#include "Windows/Notebook.h"

#include "Controls/Button.h"
#include "Controls/ToggleButton2.h"

#include "SkinTest.h"

#include <wx/artprov.h>
#include <wx/bookctrl.h>
#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/uiaction.h>

using VantelGUIFramework::Advanced::Notebook;
using OrvaneTest::PumpEvents;
using OrvaneTest::PumpEventsUntil;
using SkinTesting::PixelOf;
using SkinTesting::SameRgb;

namespace {

// Puts a notebook with three pages and two extra buttons on screen, sends it simulated mouse
// clicks and compares screenshots. Each page gets its own colour, so one pixel in the middle tells
// which page is visible. The frame sits borderless at the screen's origin, which makes notebook
// and screen coordinates the same. After each action events must be pumped before state or pixels
// are read, as clicks and painting arrive through the event loop.
const wxColour PageColours[] = {wxColour(120, 30, 30), wxColour(30, 120, 30), wxColour(30, 30, 120)};

// Builds the window anew for each test. The pages are created as children of the frame and handed
// to AddPage, and the notebook's id 77 is what button events are later recognised by.
class NotebookOnScreen : public SkinTesting::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped())
            return;
        m_Frame = new wxFrame(nullptr, wxID_ANY, "notebook", wxPoint(0, 0), wxSize(700, 400), wxBORDER_NONE);
        m_Frame->SetBackgroundColour(*wxBLACK);
        m_Notebook = new Notebook(m_Frame, 77, wxPoint(0, 0), wxSize(700, 400));
        const char* names[] = {"Axial", "Coronal", "Sagittal"};
        for (int i = 0; i < 3; ++i) {
            auto* page = new wxPanel(m_Frame);
            page->SetBackgroundColour(PageColours[i]);
            m_Notebook->AddPage(page, names[i]);
        }
        m_Notebook->AddButton(wxArtProvider::GetBitmap("wxART_VANTELLOGOMAINFRAME", wxART_OTHER), "About");
        m_Notebook->AddButton(wxArtProvider::GetBitmap("wxART_VANTELLOGOMAINFRAME", wxART_OTHER), "Help");
        m_Frame->Show();
        ASSERT_TRUE(PumpEventsUntil([this] { return m_Frame->IsShownOnScreen(); }));
        PumpEvents(200);
    }
    // The frame is still null if SetUp was skipped. Destroying a top-level window is delayed, so
    // events are pumped to let it go before the next test opens its own at the same place.
    void TearDown() override {
        if (m_Frame != nullptr)
            m_Frame->Destroy();
        PumpEvents(50);
    }

    // Takes screen coordinates. The pause between move and press lets the control under the
    // pointer notice the pointer before it gets the click.
    void Click(const wxPoint& screen) {
        m_Input.MouseMove(screen);
        PumpEvents(60);
        m_Input.MouseClick();
        PumpEvents(150);
    }

    wxFrame* m_Frame = nullptr;
    Notebook* m_Notebook = nullptr;
    wxUIActionSimulator m_Input;
};

} // namespace

// Both handlers are bound after SetUp has added its pages, so the events sent for those do not
// appear in the lists.
TEST_F(NotebookOnScreen, ClickOnATabShowsItsPageAndOnAButtonReachesTheParent) {
    std::vector<int> changed;
    m_Frame->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [&](wxBookCtrlEvent& event) { changed.push_back(event.GetSelection()); });
    std::vector<int> buttons;
    m_Frame->Bind(wxEVT_BUTTON, [&](wxCommandEvent& event) {
        EXPECT_EQ(event.GetId(), 77);
        buttons.push_back(event.GetInt());
    });

    wxImage shot = OrvaneTest::GrabScreen(wxRect(0, 0, 700, 400));
    OrvaneTest::SaveScreenshot(shot, "notebook-first-page");
    EXPECT_TRUE(SameRgb(PixelOf(shot, 350, 200), PageColours[0]));
    // Three tabs of 200 pixels starting at 9 end before 650, and the extra buttons end above row
    // 34, so nothing covers the separator at this point.
    EXPECT_TRUE(SameRgb(PixelOf(shot, 650, 34), wxColour(107, 107, 107))) << "the separator";

    const wxRect second = m_Notebook->GetTab(1)->GetScreenRect();
    Click(second.GetPosition() + wxPoint(second.width / 2, second.height / 2));
    ASSERT_TRUE(PumpEventsUntil([&] { return m_Notebook->GetSelection() == 1; }));
    EXPECT_EQ(changed, std::vector<int>{1});
    PumpEvents(150);
    shot = OrvaneTest::GrabScreen(wxRect(0, 0, 700, 400));
    OrvaneTest::SaveScreenshot(shot, "notebook-second-page");
    EXPECT_TRUE(SameRgb(PixelOf(shot, 350, 200), PageColours[1]));
    // The pressed tab's blue centre, the released first tab's grey one.
    const wxColour pressed = PixelOf(shot, second.x + 20, second.y + 4);
    // The first tab is sampled at the second one's height because they share a strip. Equal red
    // and blue mean grey here, while the pressed tab must have clearly more blue than red.
    const wxColour released = PixelOf(shot, m_Notebook->GetTab(0)->GetScreenRect().x + 20, second.y + 4);
    EXPECT_GT(pressed.Blue(), pressed.Red() + 30) << pressed.GetAsString();
    EXPECT_EQ(released.Red(), released.Blue()) << released.GetAsString();

    const wxRect help = m_Notebook->GetButton(1)->GetScreenRect();
    Click(help.GetPosition() + wxPoint(help.width / 2, help.height / 2));
    EXPECT_TRUE(PumpEventsUntil([&] { return !buttons.empty(); }));
    // The number is the button's index in the order added, 1 for Help, while the handler above has
    // checked that the id is the notebook's.
    EXPECT_EQ(buttons, std::vector<int>{1});
}
