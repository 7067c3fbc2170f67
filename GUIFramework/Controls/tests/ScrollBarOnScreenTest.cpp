// The skinned scroll bar in a real window on an X server of the test's own, worked with real pointer
// input (XTest); its auto-repeat paced by a clock moved by hand.
#include "Controls/ScrollBar.h"

#include "SkinTest.h"

#include <vector>

#include <wx/frame.h>
#include <wx/uiaction.h>

using OrvaneTest::PumpEvents;
using SkinTesting::PixelOf;
using SkinTesting::SameRgb;
using VantelGUIFramework::Basics::ScrollBar;

namespace {

using Event = std::pair<wxEventType, int>;

// A bar whose repeat timer the test fires itself.
class TickedBar : public ScrollBar {
public:
    using ScrollBar::ScrollBar;
    void Tick() {
        wxTimer timer;
        wxTimerEvent event(timer);
        OnTimer(event);
    }
};

class ScrollBarOnScreen : public SkinTesting::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        if (IsSkipped())
            return;
        m_Frame = new wxFrame(nullptr, wxID_ANY, "scroll bar", wxPoint(0, 0), wxSize(300, 300));
        m_Frame->SetBackgroundColour(*wxBLACK);
        new wxWindow(m_Frame, wxID_ANY, wxPoint(280, 280), wxSize(10, 10));
        m_Bar = new TickedBar(m_Frame, 90, wxPoint(20, 20), wxSize(17, 200), wxSB_VERTICAL);
        m_Bar->SetScrollbar(0, 10, 100, 1, true);
        const wxEventTypeTag<wxScrollEvent> types[] = {
            wxEVT_SCROLL_LINEUP,       wxEVT_SCROLL_LINEDOWN, wxEVT_SCROLL_THUMBTRACK,
            wxEVT_SCROLL_THUMBRELEASE, wxEVT_SCROLL_CHANGED,  wxEVT_SCROLL_PAGEUP,
            wxEVT_SCROLL_PAGEDOWN,     wxEVT_SCROLL_TOP,      wxEVT_SCROLL_BOTTOM};
        for (const auto& type : types)
            m_Frame->Bind(type, [this](wxScrollEvent& event) {
                EXPECT_EQ(event.GetId(), 90);
                m_Events.emplace_back(event.GetEventType(), event.GetPosition());
            });
        ShowFrame(200);
    }
    wxPoint At(int x, int y) const { return m_Bar->GetScreenPosition() + wxPoint(x, y); }
    void MoveTo(const wxPoint& point) {
        m_Input.MouseMove(point);
        PumpEvents(60);
    }
    void Press() {
        m_Input.MouseDown();
        PumpEvents(60);
    }
    void Release() {
        m_Input.MouseUp();
        PumpEvents(60);
    }
    int Count(wxEventType type) const {
        int count = 0;
        for (const Event& event : m_Events)
            count += event.first == type ? 1 : 0;
        return count;
    }

    TickedBar* m_Bar = nullptr;
    std::vector<Event> m_Events;
    wxUIActionSimulator m_Input;
};

} // namespace

TEST_F(ScrollBarOnScreen, ADragTracksChangesOnlyThenReleasesAndReportsTheChange) {
    const wxImage before = OrvaneTest::GrabScreen(m_Bar->GetScreenRect());
    OrvaneTest::SaveScreenshot(before, "scroll-bar");
    MoveTo(At(8, 25));
    Press();
    ASSERT_EQ(m_Bar->GetDragMode(), ScrollBar::ThumbDrag);
    for (int dy = 2; dy <= 30; dy += 2)
        MoveTo(At(8, 25 + dy));
    EXPECT_EQ(m_Bar->GetThumbPosition(), 0) << "the owner moves the position, not the drag";
    Release();

    ASSERT_GE(m_Events.size(), 3u);
    int last = 0;
    for (size_t i = 0; i + 2 < m_Events.size(); ++i) {
        EXPECT_EQ(m_Events[i].first, wxEVT_SCROLL_THUMBTRACK);
        EXPECT_GT(m_Events[i].second, last) << "tracked only when the position changed";
        last = m_Events[i].second;
    }
    // 30 pixels of the 149 the thumb can move, of 90 positions: 18.
    EXPECT_EQ(m_Events[m_Events.size() - 2], Event(wxEVT_SCROLL_THUMBRELEASE, 18));
    EXPECT_EQ(m_Events.back(), Event(wxEVT_SCROLL_CHANGED, 18));
    EXPECT_EQ(m_Bar->GetThumbPosition(), 18);
    EXPECT_EQ(m_Bar->GetDragMode(), ScrollBar::NoDrag);
    EXPECT_FALSE(m_Bar->HasCapture());
}

TEST_F(ScrollBarOnScreen, ThePageAreaDoesNothing) {
    MoveTo(At(8, 150));
    Press();
    Release();
    EXPECT_TRUE(m_Events.empty());
    EXPECT_EQ(m_Bar->GetThumbPosition(), 0);
    EXPECT_EQ(m_Bar->GetDragMode(), ScrollBar::NoDrag);
}

TEST_F(ScrollBarOnScreen, AHeldArrowRepeatsOnlyWhileThePointerStaysOnIt) {
    auto clock = std::make_shared<SkinTesting::FakeClock>();
    m_Bar->SetClock(clock);
    MoveTo(At(8, 190));
    Press();
    EXPECT_EQ(Count(wxEVT_SCROLL_LINEDOWN), 1) << "a step at the press";
    struct Tick {
        int advance;
        int steps;
        wxPoint pointer;
    };
    const wxPoint on(8, 190), off(8, 150);
    const Tick ticks[] = {{499, 1, on}, {1, 2, on},   {49, 2, on},  {1, 3, on},
                          {50, 4, on},  {50, 4, off}, {50, 4, off}, {50, 5, on}};
    for (const Tick& t : ticks) {
        if (m_Bar->GetScreenPosition() + t.pointer != wxGetMousePosition())
            MoveTo(At(t.pointer.x, t.pointer.y));
        clock->Advance(t.advance);
        m_Bar->Tick();
        EXPECT_EQ(Count(wxEVT_SCROLL_LINEDOWN), t.steps) << t.advance;
    }
    Release();
    EXPECT_EQ(m_Events.back(), Event(wxEVT_SCROLL_CHANGED, 5));
    clock->Advance(500);
    m_Bar->Tick();
    EXPECT_EQ(Count(wxEVT_SCROLL_LINEDOWN), 5) << "the release stops the repeat";
}

TEST_F(ScrollBarOnScreen, ALostCaptureEndsADrag) {
    MoveTo(At(8, 25));
    Press();
    MoveTo(At(8, 45));
    ASSERT_TRUE(m_Bar->HasCapture());
    const size_t tracked = m_Events.size();
    ASSERT_GT(tracked, 0u);
    wxWindow::GTKHandleCaptureLost();
    EXPECT_EQ(m_Bar->GetDragMode(), ScrollBar::NoDrag);
    ASSERT_EQ(m_Events.size(), tracked + 2);
    EXPECT_EQ(m_Events[tracked].first, wxEVT_SCROLL_THUMBRELEASE);
    EXPECT_EQ(m_Events[tracked + 1].first, wxEVT_SCROLL_CHANGED);
    EXPECT_EQ(m_Bar->GetThumbPosition(), m_Events[tracked].second);
    MoveTo(At(8, 80));
    Release();
    EXPECT_EQ(m_Events.size(), tracked + 2) << "nothing more once the drag ended";
}
