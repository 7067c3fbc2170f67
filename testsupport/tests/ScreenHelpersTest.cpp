// The window tests' own screen helpers, on an X server of the test's own.
#include "GuiTest.h"

#include <atomic>
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <X11/Xlib.h>

namespace {

// Another client's windows coming and going, as dialogs and tooltips of a program under test do while
// a test looks for its frame: made, shown and destroyed in bursts on a connection of their own until
// stopped.
class WindowChurn {
public:
    WindowChurn() : m_Thread([this] { Run(); }) {}
    ~WindowChurn() {
        m_Stop = true;
        m_Thread.join();
    }
    int Made() const { return m_Made; }

private:
    void Run() {
        Display* display = XOpenDisplay(std::getenv("DISPLAY"));
        if (display == nullptr)
            return;
        const Window root = DefaultRootWindow(display);
        while (!m_Stop) {
            Window windows[16];
            for (Window& window : windows) {
                window = XCreateSimpleWindow(display, root, 0, 0, 40, 40, 0, 0, 0);
                XStoreName(display, window, "passing");
                XMapWindow(display, window);
            }
            XSync(display, False);
            for (Window window : windows)
                XDestroyWindow(display, window);
            XSync(display, False);
            m_Made += 16;
            // Another client gets its turn between two bursts.
            std::this_thread::yield();
        }
        XCloseDisplay(display);
    }

    std::atomic<bool> m_Stop{false};
    std::atomic<int> m_Made{0};
    std::thread m_Thread;
};

TEST(ScreenHelpers, AShownWindowIsFoundWhileOtherClientsWindowsComeAndGo) {
    if (!OrvaneTest::HasPrivateDisplay())
        GTEST_SKIP() << "needs an X server of the test's own";
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Steady", wxPoint(100, 80), wxSize(320, 200));
    frame->Show();
    ASSERT_TRUE(OrvaneTest::PumpEventsUntil([frame] { return frame->IsShownOnScreen(); }));
    wxRect place;
    ASSERT_TRUE(OrvaneTest::PumpEventsUntil([&place] { return OrvaneTest::FindShownWindow("^Steady$", place); }));
    {
        WindowChurn churn;
        ASSERT_TRUE(OrvaneTest::PumpEventsUntil([&churn] { return churn.Made() > 0; }));
        for (int look = 0; look < 30; ++look) {
            wxRect found;
            ASSERT_TRUE(OrvaneTest::FindShownWindow("^Steady$", found)) << "look " << look;
            EXPECT_EQ(found, place);
        }
        EXPECT_FALSE(OrvaneTest::FindShownWindow("^passing-never$", place));
    }
    frame->Destroy();
    OrvaneTest::PumpEvents(50);
}

} // namespace
