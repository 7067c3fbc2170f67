// The scrolled window host in real windows on an X server of the test's own: which bars show for
// which content, what its bars' events do, and a real drag and wheel turn scrolling the content.
#include "Windows/ScrolledWin.h"
#include "Windows/ScrolledWindow.h"

#include "Controls/ScrollBar.h"
#include "ExternalTool.h"
#include "SkinTest.h"

#include <vector>

#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

using OrvaneTest::PumpEvents;
using OrvaneTest::PumpEventsUntil;
using SkinTesting::PixelOf;
using SkinTesting::SameRgb;
using VantelGUIFramework::Advanced::ScrolledWin;
using VantelGUIFramework::Basics::ScrollBar;

namespace {

// Content whose every pixel tells where in the content it is.
wxColour PatternAt(int x, int y) {
    // Blocks of 3 by 2 pixels share a colour. In content of 600 x 500 the values reach 199 and
    // 249, so the modulo never wraps there and a scroll step of 10 pixels changes green by 5.
    return wxColour((x / 3) % 256, (y / 2) % 256, 100);
}

// The picture is made once in the constructor and only copied at each paint, so what is on the
// screen can be compared with PatternAt pixel by pixel.
class Pattern : public wxWindow {
public:
    Pattern(wxWindow* parent, const wxSize& size) : wxWindow(parent, wxID_ANY, wxPoint(0, 0), size) {
        // The sizer in ShowWith goes by the minimum size, so this is what makes the content as
        // large as the test asked, whatever the host's size.
        SetMinSize(size);
        wxImage image(size.x, size.y);
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x) {
                const wxColour c = PatternAt(x, y);
                image.SetRGB(x, y, c.Red(), c.Green(), c.Blue());
            }
        m_Picture = wxBitmap(image, 24);
        // The handler is bound to the window it captures, so it cannot outlive it. The wxPaintDC
        // has to be made inside the paint handler.
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxPaintDC dc(this);
            dc.DrawBitmap(m_Picture, 0, 0, false);
        });
    }

private:
    wxBitmap m_Picture;
};

// Host and content are children below the frame and are destroyed with it; the pointers here own
// nothing.
class ScrolledWinOnScreen : public SkinTesting::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        if (IsSkipped())
            return;
        m_Frame = new wxFrame(nullptr, wxID_ANY, "scrolled", wxPoint(0, 0), wxSize(500, 400));
        m_Frame->SetBackgroundColour(wxColour(40, 40, 40));
        // A frame stretches an only child over its client area. This second child keeps the host
        // at the 300 x 200 the tests count on.
        new wxWindow(m_Frame, wxID_ANY, wxPoint(480, 380), wxSize(10, 10));
        m_Host = new ScrolledWin(m_Frame, 5, wxPoint(20, 20), wxSize(300, 200));
    }
    // Content of that size in the host, scrolled in steps of 10 pixels, shown.
    void ShowWith(const wxSize& content) {
        // The content is a child of the inner scrolled window, not of the host. Sizer and scroll
        // step are handed over before FitInside, so that the extent is worked out from both.
        m_Content = new Pattern(m_Host->GetScrolledWindow(), content);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(m_Content, 0, wxALL, 0);
        m_Host->SetContentSizer(sizer);
        m_Host->SetScrollRate(10, 10);
        m_Host->FitInside();
        ShowFrame(300);
    }
    // The result is in scroll steps, not pixels: (0, 2) means the view begins 20 pixels down.
    wxPoint ViewStart() const {
        int x = 0, y = 0;
        static_cast<wxScrolledWindow*>(m_Host->GetScrolledWindow())->GetViewStart(&x, &y);
        return wxPoint(x, y);
    }
    // Takes screen coordinates. The pause lets the window handle this move before the next input
    // arrives.
    void MoveTo(const wxPoint& point) {
        m_Input.MouseMove(point);
        PumpEvents(60);
    }

    ScrolledWin* m_Host = nullptr;
    // Also tells the first test whether ShowWith has already run, and so whether there is a frame
    // to replace.
    wxWindow* m_Content = nullptr;
    wxUIActionSimulator m_Input;
};

} // namespace

TEST_F(ScrolledWinOnScreen, TheBarsShowOnlyForTheDirectionsTheContentDoesNotFit) {
    struct Case {
        const char* what;
        wxSize content;
        bool horizontal, vertical;
    };
    // Each size is well below or well above the host's, so a bar for one direction does not force
    // the other: for "wider", the horizontal bar takes 9 rows of about 200, which leaves ample
    // room for 100.
    const Case cases[] = {
        {"smaller", wxSize(200, 100), false, false},
        {"wider", wxSize(600, 100), true, false},
        {"taller", wxSize(200, 500), false, true},
        {"both", wxSize(600, 500), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // From the second case on, the old frame goes first, with a pause for its deferred
        // deletion, and SetUp makes a fresh frame and host. The last one is left to TearDown.
        if (m_Content != nullptr) {
            m_Frame->Destroy();
            PumpEvents(50);
            SetUp();
        }
        ShowWith(c.content);
        ScrollBar* h = m_Host->GetHorizontalBar();
        ScrollBar* v = m_Host->GetVerticalBar();
        EXPECT_EQ(h->IsShown(), c.horizontal);
        EXPECT_EQ(v->IsShown(), c.vertical);
        EXPECT_EQ(m_Host->GetCorner()->IsShown(), c.horizontal && c.vertical);
        const wxSize client = m_Host->GetClientSize();
        const wxSize inner = m_Host->GetScrolledWindow()->GetSize();
        // Each bar takes its thickness from the other direction: the vertical one from the width,
        // the horizontal one from the height.
        EXPECT_EQ(inner, wxSize(client.x - (c.vertical ? v->GetSize().x : 0),
                                client.y - (c.horizontal ? h->GetSize().y : 0)));
        if (c.horizontal) {
            EXPECT_EQ(h->GetSize().y, 9);
            EXPECT_EQ(h->GetSize().x, inner.x) << "the bar spans the content column";
            // 600 pixels in steps of 10; the view can start up to the content less the view.
            EXPECT_EQ(h->GetRange(), 60);
            // Range and thumb are counted in steps. With an inner width of 300 the last start is
            // (600 - 300) / 10 = 30, which makes the thumb 30 of the 60.
            EXPECT_EQ(h->GetRange() - h->GetThumbSize(), (600 - inner.x) / 10);
        }
        if (!c.horizontal && !c.vertical) {
            EXPECT_EQ(inner, client) << "the inner window takes the whole host";
        }
        const wxImage shot = OrvaneTest::GrabScreen(m_Host->GetScreenRect());
        OrvaneTest::SaveScreenshot(shot, std::string("scrolled-") + c.what);
    }
}

TEST_F(ScrolledWinOnScreen, OnlyTheEndOfAPressReachesTheHostsParent) {
    ShowWith(wxSize(600, 500));
    ScrollBar* v = m_Host->GetVerticalBar();
    // Keeps the events in order of arrival with the id of their sender, so that an extra event
    // fails the test as surely as a missing one.
    std::vector<std::pair<wxEventType, int>> atParent;
    for (const auto& type : {wxEVT_SCROLL_LINEDOWN, wxEVT_SCROLL_CHANGED, wxEVT_SCROLL_THUMBTRACK})
        m_Frame->Bind(
            type, [&](wxScrollEvent& event) { atParent.emplace_back(event.GetEventType(), event.GetId()); });
    // Hands the key straight to the bar's handler, so the test depends on neither the focus nor
    // the X server's keyboard.
    auto key = [&](wxEventType type, int code) {
        wxKeyEvent event(type);
        event.m_keyCode = code;
        v->GetEventHandler()->ProcessEvent(event);
    };
    // Two presses before one release, as a key held down repeats. Each press moves the view one
    // step, and the release alone gives the one event the frame may see.
    key(wxEVT_KEY_DOWN, WXK_DOWN);
    key(wxEVT_KEY_DOWN, WXK_DOWN);
    key(wxEVT_KEY_UP, WXK_DOWN);
    EXPECT_EQ(ViewStart(), wxPoint(0, 2)) << "the steps scrolled the content";
    EXPECT_EQ(v->GetThumbPosition(), 2);
    EXPECT_EQ(atParent, (std::vector<std::pair<wxEventType, int>>{{wxEVT_SCROLL_CHANGED, v->GetId()}}));
}

TEST_F(ScrolledWinOnScreen, DraggingTheThumbMovesTheContent) {
    ShowWith(wxSize(600, 500));
    ScrollBar* v = m_Host->GetVerticalBar();
    const wxRect thumb = v->GetThumbRect();
    // The middle of the thumb in screen coordinates: the bar's place on the screen, the thumb's
    // place in the bar, then half the thumb.
    const wxPoint from =
        v->GetScreenPosition() + thumb.GetPosition() + wxPoint(thumb.width / 2, thumb.height / 2);
    MoveTo(from);
    m_Input.MouseDown();
    PumpEvents(60);
    // Eight moves of 5 pixels, 40 in all, each handled before the next, so the bar sees a drag and
    // not a single jump.
    for (int step = 1; step <= 8; ++step)
        MoveTo(from + wxPoint(0, 5 * step));
    m_Input.MouseUp();
    PumpEvents(300);

    const wxPoint start = ViewStart();
    // How far the content goes depends on the length of the track, so the test asks only that it
    // moved and that thumb and view agree.
    EXPECT_GT(start.y, 0);
    EXPECT_EQ(start.x, 0);
    EXPECT_EQ(v->GetThumbPosition(), start.y);
    const wxRect inner = m_Host->GetScrolledWindow()->GetScreenRect();
    const wxImage shot = OrvaneTest::GrabScreen(inner);
    OrvaneTest::SaveScreenshot(shot, "scrolled-after-drag");
    // View pixel (x, y) shows content pixel (x, y + 10 * start.y). Were the start 12, view pixel
    // (30, 20) would show content pixel (30, 140), coloured (10, 70, 100).
    for (const wxPoint& at : {wxPoint(30, 20), wxPoint(150, 100), wxPoint(250, 170)})
        EXPECT_TRUE(SameRgb(PixelOf(shot, at.x, at.y), PatternAt(at.x, at.y + 10 * start.y)))
            << at.x << "," << at.y << ": " << PixelOf(shot, at.x, at.y).GetAsString();
}

TEST_F(ScrolledWinOnScreen, TheWheelScrollsTheContentAndTheThumbFollows) {
    if (!OrvaneTest::HaveTool("xdotool"))
        GTEST_SKIP() << "xdotool is not installed";
    ShowWith(wxSize(600, 500));
    // The pointer has to be over the content first, because the click goes to whatever window is
    // under it.
    MoveTo(m_Host->GetScreenPosition() + wxPoint(100, 100));
    // Button 5 is how X reports one wheel turn downwards. It comes from another process, so the
    // next line waits for its effect instead of a fixed time.
    ASSERT_TRUE(OrvaneTest::RunTool({"xdotool", "click", "5"}).Succeeded());
    ASSERT_TRUE(PumpEventsUntil([this] { return ViewStart().y > 0; }));
    PumpEvents(100);
    EXPECT_EQ(m_Host->GetVerticalBar()->GetThumbPosition(), ViewStart().y);
}

TEST_F(ScrolledWinOnScreen, AChildTakingTheFocusOutOfViewDoesNotScroll) {
    ShowWith(wxSize(200, 500));
    // At 400 the field lies below the 200 pixels the view shows. A wxScrolledWindow would by
    // itself scroll to a child that takes the focus there.
    auto* field =
        new wxTextCtrl(m_Host->GetScrolledWindow(), wxID_ANY, "", wxPoint(10, 400), wxSize(100, 24));
    bool reachedFrame = false;
    m_Frame->Bind(wxEVT_CHILD_FOCUS, [&](wxChildFocusEvent& event) {
        reachedFrame = true;
        // Skipping leaves the frame's own focus handling as it was, so the handler only watches.
        event.Skip();
    });
    field->SetFocus();
    // The focus must really have arrived, otherwise the two checks below would hold simply because
    // nothing had happened.
    ASSERT_TRUE(PumpEventsUntil([&] { return wxWindow::FindFocus() == field; }));
    PumpEvents(100);
    EXPECT_EQ(ViewStart(), wxPoint(0, 0));
    EXPECT_FALSE(reachedFrame);
}

TEST_F(ScrolledWinOnScreen, TheBackgroundColourGoesToTheChildrenNotTheHost) {
    ShowWith(wxSize(600, 500));
    const wxColour before = m_Host->GetBackgroundColour();
    const wxColour blue(20, 40, 200);
    // The call reports success although the host's own colour stays, as the comparison with
    // `before` shows.
    EXPECT_TRUE(m_Host->SetBackgroundColour(blue));
    EXPECT_EQ(m_Host->GetScrolledWindow()->GetBackgroundColour(), blue);
    EXPECT_EQ(m_Host->GetCorner()->GetBackgroundColour(), blue);
    EXPECT_EQ(m_Host->GetVerticalBar()->GetBackgroundColour(), blue);
    EXPECT_EQ(m_Host->GetHorizontalBar()->GetBackgroundColour(), blue);
    EXPECT_EQ(m_Host->GetBackgroundColour(), before);
    EXPECT_TRUE(m_Host->HasScrollbar(wxVERTICAL) && m_Host->HasScrollbar(wxHORIZONTAL));
    // Creation by class name gives a null pointer when the name is not registered. The object has
    // no window until Create gives it a parent, which then owns it.
    auto* named = dynamic_cast<ScrolledWindow*>(wxCreateDynamicObject("ScrolledWindow"));
    ASSERT_NE(named, nullptr);
    EXPECT_TRUE(named->Create(m_Frame));
}
