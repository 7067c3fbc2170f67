// The skinned frame in real windows on an X server of the test's own, without a window manager:
// screenshots of what shows, real pointer and key input (XTest).
#include "Windows/Frame.h"
#include "Windows/FramePrivate.h"

#include "SkinTest.h"

#include <memory>

#include <wx/artprov.h>
#include <wx/sizer.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

using VantelGUIFramework::Basics::Frame;
using VantelGUIFramework::Basics::FrameGeometry;
using VantelGUIFramework::Utils::IDisplayAreas;
using VantelGUIFramework::Utils::MonitorArea;
using OrvaneTest::PumpEvents;
using OrvaneTest::PumpEventsUntil;
using SkinTesting::PixelOf;
using SkinTesting::SameRgb;

namespace {

// Puts the skinned frame above a plain window of a known colour, drives it with simulated pointer
// and keys, and judges the result from screenshots and window rectangles. The fixture opens the
// plain window first, then ShowFrame builds a frame with caption, version, message and a coloured
// content window, and the input helpers act on points worked out from the frame's current place.
// Input and window changes arrive through the event loop, so steps pump events or wait for a
// condition before they check. Tests that depend on monitor sizes install their own monitor list,
// normally before the frame is made.
const wxColour Underlay(0, 120, 60);

// Monitors of the test's choosing, installed for the object's life.
class TestMonitors : public IDisplayAreas {
public:
    explicit TestMonitors(std::vector<MonitorArea> monitors) : m_Monitors(std::move(monitors)) {}
    std::vector<MonitorArea> Monitors() const override { return m_Monitors; }

private:
    std::vector<MonitorArea> m_Monitors;
};

// Holds the test's monitor list in place for a scope. The setter is static and so reaches beyond
// one frame, and clearing it in the destructor works even when a failed ASSERT returns early from
// the test.
struct InstalledMonitors {
    explicit InstalledMonitors(std::vector<MonitorArea> monitors) {
        Frame::SetDisplayAreas(std::make_shared<TestMonitors>(std::move(monitors)));
    }
    // Sets null rather than the list that was there before, so keep one of these alive at a time:
    // the end of an inner one would also end the outer one's monitors.
    ~InstalledMonitors() { Frame::SetDisplayAreas(nullptr); }
};

class FrameOnScreen : public SkinTesting::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // A skip inside the base SetUp returns only from that function, so it has to be asked for
        // here, or windows would be opened for a skipped test.
        if (IsSkipped())
            return;
        // A plain window under the frame, so that what the frame leaves out shows in a known colour.
        m_Under = new wxFrame(nullptr, wxID_ANY, "under", wxPoint(0, 0), wxSize(1280, 1024), wxBORDER_NONE);
        m_Under->SetBackgroundColour(Underlay);
        m_Under->Show();
        ASSERT_TRUE(PumpEventsUntil([this] { return m_Under->IsShownOnScreen(); }));
    }
    void TearDown() override {
        // The weak reference is null once a test has closed the frame, which prevents a second
        // Destroy. The plain window is null when SetUp was skipped, as TearDown runs even then.
        if (m_Frame)
            m_Frame->Destroy();
        if (m_Under != nullptr)
            m_Under->Destroy();
        // Destroy on a top-level window only schedules its deletion, so the loop has to run for
        // the windows to go before the next test takes its screenshots.
        PumpEvents(50);
    }

    // Builds a frame in custom mode at the given rectangle and returns it with its first painting
    // done. The raw pointer is good only while the frame lives, so a test that may close it should
    // ask m_Frame.
    Frame* ShowFrame(const wxRect& rect) {
        m_Frame = new Frame(nullptr, wxID_ANY, "frame", rect.GetPosition(), rect.GetSize(), wxDEFAULT_FRAME_STYLE,
                            wxFrameNameStr, true);
        m_Frame->SetCaptionTitle("Patient");
        m_Frame->SetBranding("Velo", wxArtProvider::GetBitmap("wxART_VANTELLOGOMAINFRAME", wxART_OTHER));
        m_Frame->SetVersion(3, 2, -1, 0);
        m_Frame->SetStatusMessage("Ready");
        // Content in the client area, laid out by the frame's sizer.
        m_Content = new wxWindow(m_Frame.get(), wxID_ANY);
        m_Content->SetBackgroundColour(wxColour(30, 30, 90));
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(m_Content, 1, wxEXPAND);
        m_Frame->SetSizer(sizer);
        m_Frame->Show();
        // EXPECT and not ASSERT, because a fatal assertion needs a function returning void.
        EXPECT_TRUE(PumpEventsUntil([this] { return m_Frame->IsShownOnScreen(); }));
        // Being shown does not mean being painted yet; the extra time lets the drawing reach the
        // screen before a test grabs it.
        PumpEvents(200);
        return m_Frame.get();
    }

    // The point of the frame's window at (x, y) of the window, on the screen.
    wxPoint OnScreen(int x, int y) const { return m_Frame->GetScreenPosition() + wxPoint(x, y); }
    // Takes the button's rectangle from the frame's geometry and moves its middle to the screen.
    // For a frame 500 wide at (100, 80), close lies at (464, 10) with 24 by 24 pixels, so its
    // centre is (476, 22) in the window and (576, 102) on the screen.
    wxPoint ButtonCentre(int button) const {
        const wxRect rect = m_Frame->GetGeometry().GetButtonRect(button);
        return OnScreen(rect.x + rect.width / 2, rect.y + rect.height / 2);
    }

    // Simulated input travels through the X server, so each helper pumps events afterwards;
    // without that the next step could run before the frame has seen this one.
    void MoveTo(const wxPoint& point) {
        m_Input.MouseMove(point);
        PumpEvents(60);
    }
    void Press(int button = wxMOUSE_BTN_LEFT) {
        m_Input.MouseDown(button);
        PumpEvents(60);
    }
    void Release(int button = wxMOUSE_BTN_LEFT) {
        m_Input.MouseUp(button);
        PumpEvents(60);
    }
    void Click(const wxPoint& point, int button = wxMOUSE_BTN_LEFT) {
        MoveTo(point);
        Press(button);
        Release(button);
    }
    // Pressed at `from`, moved in steps to `to`, released there.
    void Drag(const wxPoint& from, const wxPoint& to) {
        // Multiplying before dividing makes the eighth step land exactly on the end point,
        // whatever the earlier steps round to. The steps in between give the frame a series of
        // motion events, as a hand would.
        MoveTo(from);
        Press();
        for (int step = 1; step <= 8; ++step)
            MoveTo(from + (to - from) * step / 8);
        Release();
        PumpEvents(150);
    }

    wxFrame* m_Under = nullptr;
    // Weak, so it turns null by itself when the frame is deleted. The close test waits for just
    // that.
    wxWeakRef<Frame> m_Frame;
    wxWindow* m_Content = nullptr;
    wxUIActionSimulator m_Input;
};

} // namespace

TEST_F(FrameOnScreen, ShowsAWhiteCaptionBordersStripAndCutCorners) {
    Frame* frame = ShowFrame(wxRect(100, 80, 500, 360));
    const wxImage shot = OrvaneTest::GrabScreen(frame->GetScreenRect());
    OrvaneTest::SaveScreenshot(shot, "frame-custom");
    struct Probe {
        int x, y;
        wxColour colour;
        const char* what;
    };
    // Coordinates count from the frame's own corner, since the screenshot covers its screen
    // rectangle. In a frame of 500 by 360 the caption takes rows 0 to 45, and the strip starts at
    // row 360 - 25 = 335, so row 345 lies inside it.
    const Probe probes[] = {
        {0, 0, Underlay, "top-left corner cut"},
        {5, 0, Underlay, "six pixels of the first row cut"},
        {6, 0, wxColour(135, 135, 135), "the outline starts after them"},
        {499, 0, Underlay, "top-right corner cut"},
        {0, 359, Underlay, "bottom-left corner cut"},
        {499, 359, Underlay, "bottom-right corner cut"},
        {60, 20, *wxWHITE, "white caption"},
        {200, 45, wxColour(135, 135, 135), "the caption's bottom line"},
        {0, 200, wxColour(135, 135, 135), "the left border's outer line"},
        {250, 200, wxColour(30, 30, 90), "the content in the client area"},
        {12, 46, wxColour(30, 30, 90), "the client area's top-left corner"},
        {250, 345, wxColour(170, 170, 170), "the status strip"},
    };
    for (const Probe& p : probes)
        EXPECT_TRUE(SameRgb(PixelOf(shot, p.x, p.y), p.colour))
            << p.what << " at " << p.x << "," << p.y << ": " << PixelOf(shot, p.x, p.y).GetAsString();
    // Borders of 12 px at each side, a caption of 46 and a strip of 25: x = 100 + 12, y = 80 + 46,
    // width = 500 - 24, height = 360 - 46 - 25 = 289.
    EXPECT_EQ(m_Content->GetScreenRect(), wxRect(112, 126, 476, 289)) << "the sizer fills the client area";
}

TEST_F(FrameOnScreen, ClickOnItsOwnCloseButtonClosesIt) {
    ShowFrame(wxRect(100, 80, 500, 360));
    Click(ButtonCentre(FrameGeometry::Close));
    EXPECT_TRUE(PumpEventsUntil([this] { return !m_Frame; }));
}

TEST_F(FrameOnScreen, DragOnTheCaptionMovesItAndOnACornerResizesIt) {
    Frame* frame = ShowFrame(wxRect(100, 80, 500, 360));
    // Waits for the rectangle instead of reading it once, as the move or resize may still be under
    // way when the drag returns.
    auto isAt = [frame](const wxRect& rect) { return PumpEventsUntil([&] { return frame->GetRect() == rect; }); };
    // Both points are turned into screen coordinates before the drag begins, so the target stays
    // fixed while the window moves under the pointer.
    Drag(OnScreen(150, 25), OnScreen(150 + 120, 25 + 70));
    EXPECT_TRUE(isAt(wxRect(220, 150, 500, 360))) << "moved with the pointer";

    // Grabs a point 4 px inside the lower-right corner, so the position stays and the size grows
    // by the drag: 500 + 80 by 360 + 50.
    Drag(OnScreen(496, 356), OnScreen(496 + 80, 356 + 50));
    EXPECT_TRUE(isAt(wxRect(220, 150, 580, 410))) << "resized from the lower-right corner";
    // From the left edge both x and width change, and the right edge has to stay at 800: 220 + 580
    // before, 250 + 550 after.
    Drag(OnScreen(2, 200), OnScreen(2 + 30, 200));
    EXPECT_TRUE(isAt(wxRect(250, 150, 550, 410))) << "resized from the left edge";
    // The same margins as before, applied to the new rectangle: 250 + 12, 150 + 46, 550 - 24 and
    // 410 - 46 - 25. Laying out the content may come later than the frame's own size, hence a wait
    // of its own.
    EXPECT_TRUE(PumpEventsUntil([&] { return m_Content->GetScreenRect() == wxRect(262, 196, 526, 339); }))
        << "the content follows";
    PumpEvents(100);
    const wxImage shot = OrvaneTest::GrabScreen(frame->GetScreenRect());
    OrvaneTest::SaveScreenshot(shot, "frame-resized");
    // The last pixel of the 550 by 410 window. If the old shape were still in force, the cut would
    // not be at this corner.
    EXPECT_TRUE(SameRgb(PixelOf(shot, 549, 409), Underlay)) << "the shape follows the new size";
    EXPECT_TRUE(SameRgb(PixelOf(shot, 540, 400), wxColour(170, 170, 170)));
}

TEST_F(FrameOnScreen, DoubleClickOnTheCaptionFillsTheWorkAreaAndRestores) {
    // A work area smaller than the screen, as a desktop panel leaves it.
    InstalledMonitors monitors({{{0, 0, 1280, 1024}, {0, 30, 1280, 994}}});
    // Created after the monitors are installed, so that whatever the frame asks about displays is
    // answered from the test's list: one monitor whose work area begins 30 px down.
    Frame* frame = ShowFrame(wxRect(100, 80, 500, 360));
    MoveTo(OnScreen(150, 25));
    m_Input.MouseDblClick();
    ASSERT_TRUE(PumpEventsUntil([&] { return frame->GetRect() == wxRect(0, 30, 1280, 994); }))
        << frame->GetRect().x << "," << frame->GetRect().y << " " << frame->GetSize().x << "x" << frame->GetSize().y;
    EXPECT_TRUE(frame->IsMaximized());
    PumpEvents(200);
    const wxImage shot = OrvaneTest::GrabScreen(wxRect(0, 0, 1280, 1024));
    OrvaneTest::SaveScreenshot(shot, "frame-maximised");
    // Row 29 is the last one above the work area and row 30 the frame's first, so these two probes
    // pin the top edge to the pixel.
    EXPECT_TRUE(SameRgb(PixelOf(shot, 600, 29), Underlay)) << "the panel's place stays free";
    EXPECT_TRUE(SameRgb(PixelOf(shot, 0, 30), *wxWHITE)) << "no cut corner when maximised";
    EXPECT_TRUE(SameRgb(PixelOf(shot, 600, 30 + 37), wxColour(135, 135, 135))) << "a 38 px caption";
    // Maximised, the side borders are gone and the caption is 38 px high instead of 46, which
    // leaves 994 - 38 - 25 = 931 rows between y = 68 and the strip.
    EXPECT_EQ(m_Content->GetScreenRect(), wxRect(0, 30 + 38, 1280, 994 - 38 - 25));

    // Long enough after the first double click not to make a triple click of it.
    PumpEvents(600);
    // Row 50 of the screen is row 20 of the frame, which now starts at 30, so the click falls
    // inside the 38 px caption.
    MoveTo(wxPoint(150, 50));
    m_Input.MouseDblClick();
    ASSERT_TRUE(PumpEventsUntil([&] { return frame->GetRect() == wxRect(100, 80, 500, 360); }));
    EXPECT_FALSE(frame->IsMaximized());
}

TEST_F(FrameOnScreen, CaptionButtonsActOnlyForAPressAndReleaseOfTheLeftButtonOnTheSameOne) {
    Frame* frame = ShowFrame(wxRect(100, 80, 500, 360));
    // Kept as the reference for all gestures: none may move, resize, maximise or close the frame,
    // and the button points worked out next stay right only as long as that holds.
    const wxRect before = frame->GetRect();
    struct Gesture {
        const char* what;
        wxPoint down, up;
        int button;
    };
    const wxPoint close = ButtonCentre(FrameGeometry::Close), maximise = ButtonCentre(FrameGeometry::MaximiseRestore);
    const wxPoint caption = OnScreen(200, 25), strip = OnScreen(200, 340);
    // The order matters for the fourth gesture. It follows one that pressed close and let go
    // elsewhere, so it would close the frame if that earlier press were still remembered.
    const Gesture gestures[] = {
        {"down on maximise, up on close", maximise, close, wxMOUSE_BTN_LEFT},
        {"down on close, up on maximise", close, maximise, wxMOUSE_BTN_LEFT},
        {"down on close, up on the caption", close, caption, wxMOUSE_BTN_LEFT},
        {"then down on the strip, up on close", strip, close, wxMOUSE_BTN_LEFT},
        {"right click on close", close, close, wxMOUSE_BTN_RIGHT},
        {"right click on maximise", maximise, maximise, wxMOUSE_BTN_RIGHT},
    };
    int menus = 0;
    // Counts menu openings and skips the event, so that the handling goes on as it would without
    // the test.
    frame->Bind(wxEVT_MENU_OPEN, [&](wxMenuEvent& event) {
        ++menus;
        event.Skip();
    });
    for (const Gesture& g : gestures) {
        SCOPED_TRACE(g.what);
        MoveTo(g.down);
        Press(g.button);
        MoveTo(g.up);
        Release(g.button);
        PumpEvents(100);
        // Fatal on purpose, because the lines below use the raw frame pointer, which is dangling
        // once the frame is gone. The pumping before it gives a wrongly requested close time to
        // happen.
        ASSERT_TRUE(m_Frame) << "closed";
        EXPECT_FALSE(frame->IsMaximized());
        EXPECT_EQ(frame->GetRect(), before);
        EXPECT_EQ(menus, 0) << "a right click on a button opens no menu";
    }
    // The counterpart to the gestures: it shows that the button does work at this point, so the
    // checks above did not pass merely because the clicks missed.
    Click(maximise);
    EXPECT_TRUE(PumpEventsUntil([&] { return frame->IsMaximized(); })) << "a plain click acts";
}

TEST_F(FrameOnScreen, RightClickOnTheCaptionOpensTheSystemMenu) {
    Frame* frame = ShowFrame(wxRect(100, 80, 500, 360));
    bool opened = false;
    frame->Bind(wxEVT_MENU_OPEN, [&](wxMenuEvent& event) {
        opened = true;
        event.Skip();
    });
    // While the menu is up, its mnemonic chooses Maximise.
    wxTimer timer;
    // A popup menu runs an event loop of its own, so code after the click may not run until the
    // menu closes. The timer still fires inside that loop; it waits for the open event and stops
    // itself first, so the key is sent once.
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (!opened)
            return;
        timer.Stop();
        m_Input.Char('x');
    });
    timer.Start(100);
    Click(OnScreen(200, 25), wxMOUSE_BTN_RIGHT);
    EXPECT_TRUE(PumpEventsUntil([&] { return opened && frame->IsMaximized(); }))
        << (opened ? "opened, not maximised" : "no menu");
    // Needed when no menu opened, as the timer then never stopped itself.
    timer.Stop();
}

TEST_F(FrameOnScreen, MaximisedOnASecondMonitorTheClientAreaIsItsWorkAreaBelowTheCaption) {
    // The monitors stand side by side and meet at x = 640. The second one's work area leaves out
    // 24 px at the top and, ending at 24 + 976 = 1000, as many at the bottom. The frame at x = 700
    // to 1100 lies wholly on it.
    const wxRect secondWork(640, 24, 640, 976);
    InstalledMonitors monitors({{{0, 0, 640, 1024}, {0, 0, 640, 1024}}, {{640, 0, 640, 1024}, secondWork}});
    Frame* frame = ShowFrame(wxRect(700, 100, 400, 300));
    frame->Maximize(true);
    ASSERT_TRUE(PumpEventsUntil([&] { return frame->GetRect() == secondWork; }));
    PumpEvents(200);
    // This rectangle is relative to the window, so it is shifted to the screen before comparing.
    // It reaches down to the window's end and includes the strip: 976 - 38 = 938, with no 25 px
    // taken off.
    wxRect client = frame->GetFrameClientRect();
    client.Offset(frame->GetScreenPosition());
    EXPECT_EQ(client, wxRect(640, 24 + 38, 640, 976 - 38));
    const wxImage shot = OrvaneTest::GrabScreen(wxRect(0, 0, 1280, 1024));
    OrvaneTest::SaveScreenshot(shot, "frame-maximised-second-monitor");
    EXPECT_TRUE(SameRgb(PixelOf(shot, 640, 24), *wxWHITE)) << "the caption at the work area's origin";
    // Column 639 and row 23 are the last ones outside the work area. Rows 61 and 62 then mark the
    // caption's last line and the first line of content.
    EXPECT_TRUE(SameRgb(PixelOf(shot, 639, 100), Underlay)) << "the first monitor stays free";
    EXPECT_TRUE(SameRgb(PixelOf(shot, 900, 23), Underlay));
    EXPECT_TRUE(SameRgb(PixelOf(shot, 900, 24 + 37), wxColour(135, 135, 135)));
    EXPECT_TRUE(SameRgb(PixelOf(shot, 900, 24 + 38), wxColour(30, 30, 90)));
    frame->Maximize(false);
    EXPECT_TRUE(PumpEventsUntil([&] { return frame->GetRect() == wxRect(700, 100, 400, 300); }));
}

TEST_F(FrameOnScreen, NativeModeDropsTheShape) {
    Frame* frame = ShowFrame(wxRect(100, 80, 500, 360));
    frame->SetCustomFrame(false);
    PumpEvents(300);
    const wxImage shot = OrvaneTest::GrabScreen(frame->GetScreenRect());
    OrvaneTest::SaveScreenshot(shot, "frame-native");
    // In custom mode these four pixels show the plain window through the cut corners; here the
    // window has to be a full rectangle.
    for (const wxPoint corner : {wxPoint(0, 0), wxPoint(499, 0), wxPoint(0, 359), wxPoint(499, 359)})
        EXPECT_FALSE(SameRgb(PixelOf(shot, corner.x, corner.y), Underlay)) << corner.x << "," << corner.y;
    EXPECT_TRUE(SameRgb(PixelOf(shot, 250, 100), wxColour(30, 30, 90))) << "the content fills the window's top";
    EXPECT_EQ(frame->GetTitle(), "Velo - Patient");
    // Going back has to cut the corners again, so the shape must follow the mode and not just be
    // set when the window is created.
    frame->SetCustomFrame(true);
    PumpEvents(300);
    const wxImage again = OrvaneTest::GrabScreen(frame->GetScreenRect());
    OrvaneTest::SaveScreenshot(again, "frame-custom-again");
    EXPECT_TRUE(SameRgb(PixelOf(again, 0, 0), Underlay)) << "cut again";
}

TEST_F(FrameOnScreen, FullScreenCoversTheMonitorAndRestoresTheFormerPlace) {
    for (bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised before" : "normal before");
        // Created anew in each round and released at its end, so both rounds see the same monitor.
        InstalledMonitors monitors({{{0, 0, 1280, 1024}, {0, 30, 1280, 994}}});
        Frame* frame = ShowFrame(wxRect(100, 80, 500, 360));
        frame->Maximize(maximised);
        PumpEvents(100);
        // Either the work area (0, 30, 1280, 994) or the frame's own rectangle, depending on the
        // round. Leaving the full screen has to bring back exactly this.
        const wxRect before = frame->GetRect();
        EXPECT_TRUE(frame->ShowFullScreen(true));
        PumpEvents(200);
        EXPECT_TRUE(frame->IsFullScreen());
        EXPECT_FALSE(frame->IsMaximized());
        EXPECT_EQ(frame->GetRect(), wxRect(0, 0, 1280, 1024)) << "the whole monitor, not its work area";
        wxFrame* bar = frame->GetFullScreenBar();
        ASSERT_NE(bar, nullptr);
        // The bar is 38 px high and placed at -37, which leaves one row on the screen for the
        // pointer to touch.
        EXPECT_EQ(bar->GetRect(), wxRect(0, -37, 1280, 38)) << "waiting above the top edge";
        // No caption and no borders in full screen, only the strip at the bottom: 1024 - 25 = 999.
        EXPECT_EQ(m_Content->GetScreenRect(), wxRect(0, 0, 1280, 999));

        // Asking for the state already reached must succeed without building a second bar or
        // taking the full-screen rectangle as the place to go back to.
        EXPECT_TRUE(frame->ShowFullScreen(true)) << "again";
        EXPECT_EQ(frame->GetFullScreenBar(), bar) << "nothing changed";
        EXPECT_EQ(frame->GetRect(), wxRect(0, 0, 1280, 1024));

        EXPECT_TRUE(frame->ShowFullScreen(false));
        PumpEvents(200);
        EXPECT_FALSE(frame->IsFullScreen());
        EXPECT_EQ(frame->GetFullScreenBar(), nullptr);
        EXPECT_EQ(frame->IsMaximized(), maximised);
        EXPECT_EQ(frame->GetRect(), before);
        if (maximised) {
            // The normal rectangle has to survive two changes, maximising and then full screen; if
            // either overwrote it, the frame would come back with the size of the monitor or its
            // work area.
            frame->Maximize(false);
            EXPECT_EQ(frame->GetRect(), wxRect(100, 80, 500, 360)) << "the place before maximising is kept";
        }
        // The next round puts a new frame into m_Frame, and TearDown destroys just the one found
        // there, so this round's frame must go now.
        frame->Destroy();
        PumpEvents(100);
    }
}

TEST_F(FrameOnScreen, CaptionBarShowsOnlyAfter400msOnTheTopEdge) {
    auto clock = std::make_shared<SkinTesting::FakeClock>();
    Frame* frame = ShowFrame(wxRect(100, 80, 500, 360));
    frame->SetClock(clock);
    frame->ShowFullScreen(true);
    PumpEvents(200);
    auto* bar = dynamic_cast<VantelGUIFramework::Basics::FullScreenBar*>(frame->GetFullScreenBar());
    ASSERT_NE(bar, nullptr);
    // The bar exists only once full screen is on and keeps a clock of its own, so it is set here,
    // after the frame's. From then on the delay counts fake time, and the real waits in topRow add
    // nothing to it.
    bar->SetClock(clock);
    auto topRow = [] {
        PumpEvents(100);
        return OrvaneTest::GrabScreen(wxRect(0, 0, 1280, 38));
    };

    // An enter event handed directly to the bar starts the delay at a known fake time, without
    // moving the real pointer.
    wxMouseEvent enter(wxEVT_ENTER_WINDOW);
    bar->GetEventHandler()->ProcessEvent(enter);
    // One millisecond short of the limit: the bar must still be at -37 and plain black. The single
    // millisecond added below completes the 400.
    clock->Advance(399);
    bar->Advance();
    EXPECT_FALSE(bar->GetSlide().ShowsCaption());
    EXPECT_EQ(bar->GetPosition().y, -37);
    EXPECT_TRUE(SameRgb(PixelOf(topRow(), 600, 0), *wxBLACK)) << "one row of a plain bar";

    clock->Advance(1);
    bar->Advance();
    EXPECT_TRUE(bar->GetSlide().ShowsCaption());
    EXPECT_TRUE(SameRgb(PixelOf(topRow(), 600, 0), wxColour(135, 135, 135)))
        << "the caption's bottom line shows first as it slides down";
    // Twenty steps of 5 ms, 100 ms of fake time in all, after which the bar has to stand at y = 0.
    for (int ms = 5; ms <= 100; ms += 5) {
        clock->Advance(5);
        bar->Advance();
    }
    EXPECT_TRUE(bar->GetSlide().IsVisible());
    EXPECT_EQ(bar->GetPosition().y, 0);
    const wxImage shown = topRow();
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(wxRect(0, 0, 1280, 1024)), "frame-fullscreen");
    OrvaneTest::SaveScreenshot(shown, "frame-fullscreen-bar");
    EXPECT_TRUE(SameRgb(PixelOf(shown, 600, 5), *wxWHITE));
    EXPECT_TRUE(SameRgb(PixelOf(shown, 600, 37), wxColour(135, 135, 135)));

    // Its one button leaves the full screen.
    const wxRect leave = frame->GetGeometry().GetButtonRect(FrameGeometry::LeaveFullScreen);
    // At 1280 px width the button ends 10 px from the right: 1246 + 24 = 1270. With the bar at (0,
    // 0) its coordinates equal those of the screen, so the click below needs no conversion.
    EXPECT_EQ(leave, wxRect(1246, 6, 24, 24));
    Click(leave.GetPosition() + wxPoint(12, 12));
    EXPECT_TRUE(PumpEventsUntil([&] { return !frame->IsFullScreen(); }));
    EXPECT_TRUE(PumpEventsUntil([&] { return frame->GetRect() == wxRect(100, 80, 500, 360); }));
}

TEST_F(FrameOnScreen, CaptionBarSlidesDownUnderAPointerRestingOnTheTopEdgeAndBackUp) {
    Frame* frame = ShowFrame(wxRect(100, 80, 500, 360));
    frame->ShowFullScreen(true);
    PumpEvents(200);
    wxFrame* bar = frame->GetFullScreenBar();
    ASSERT_NE(bar, nullptr);
    MoveTo(wxPoint(640, 0));
    // This test runs on the real clock with a real pointer, so the wait has to cover the 400 ms
    // delay and the slide, with time to spare on a slow machine.
    EXPECT_TRUE(PumpEventsUntil([&] { return bar->GetPosition().y == 0; }, 3000)) << "shown";
    MoveTo(wxPoint(640, 500));
    EXPECT_TRUE(PumpEventsUntil([&] { return bar->GetPosition().y == -37; }, 3000)) << "hidden again";
}

TEST_F(FrameOnScreen, ANewStatusMessageShowsAsAWholeRepaintDrawsIt) {
    Frame* frame = ShowFrame(wxRect(100, 80, 500, 360));
    // The bottom 25 rows of the frame on the screen, from y = 80 + 335 = 415. The old message is
    // grabbed here as the reference for what changes.
    const wxRect strip(frame->GetScreenPosition() + wxPoint(0, 360 - FrameGeometry::StatusStripHeight),
                       wxSize(500, FrameGeometry::StatusStripHeight));
    const wxImage before = OrvaneTest::GrabScreen(strip);
    frame->SetStatusMessage("Loading the series");
    PumpEvents(100);
    // Has to be taken before the Refresh below, while the screen still shows what the message
    // change alone has drawn.
    const wxImage stripOnly = OrvaneTest::GrabScreen(frame->GetScreenRect());
    frame->Refresh();
    frame->Update();
    PumpEvents(100);
    const wxImage whole = OrvaneTest::GrabScreen(frame->GetScreenRect());
    OrvaneTest::SaveScreenshot(stripOnly, "frame-status-message");
    ASSERT_EQ(stripOnly.GetSize(), whole.GetSize());
    int changed = 0, different = 0;
    for (int y = 0; y < whole.GetHeight(); ++y)
        for (int x = 0; x < whole.GetWidth(); ++x) {
            // Compared over the entire frame, so that a partial redraw that spills out of the
            // strip counts too. The second count is limited to the strip, whose row y lies at y -
            // 335 in the earlier, 25 px high picture.
            different += SameRgb(PixelOf(stripOnly, x, y), PixelOf(whole, x, y)) ? 0 : 1;
            if (y >= 360 - FrameGeometry::StatusStripHeight)
                changed += SameRgb(PixelOf(before, x, y - (360 - FrameGeometry::StatusStripHeight)),
                                   PixelOf(stripOnly, x, y))
                               ? 0
                               : 1;
        }
    // Guards the comparison after it: two equal pictures prove nothing if the message never
    // reached the screen.
    EXPECT_GT(changed, 20) << "the strip shows the new message";
    EXPECT_EQ(different, 0) << "the strip drawn alone matches the frame drawn whole";
}
