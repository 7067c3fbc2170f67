// The skinned frame's geometry and hit test, without a window.
#include "Windows/DisplayAreas.h"
#include "Windows/FrameGeometry.h"

#include <functional>
#include <ostream>

#include <gtest/gtest.h>

using VantelGUIFramework::Basics::FrameGeometry;
using VantelGUIFramework::Basics::FrameHit;
using VantelGUIFramework::Utils::FindMonitor;
using VantelGUIFramework::Utils::MonitorArea;

namespace VantelGUIFramework::Basics {
void PrintTo(FrameHit hit, std::ostream* os) {
    static const char* const names[] = {"Nowhere", "Client",      "Caption",  "SystemMenu",  "CloseButton",
                                        "MaximiseButton", "MinimiseButton", "Left", "Right", "Top",
                                        "Bottom", "TopLeft",  "TopRight",   "BottomLeft",  "BottomRight"};
    *os << names[static_cast<int>(hit)];
}
} // namespace VantelGUIFramework::Basics

namespace {

// A custom frame of 400 x 300 at (100, 50) with the suite's picture sizes: the icon 32 x 32, the
// caption buttons 24 x 24.
FrameGeometry NormalFrame() {
    FrameGeometry g;
    g.SetCustomFrame(true);
    g.SetWindowRect(wxRect(100, 50, 400, 300));
    g.SetWorkArea(wxRect(0, 0, 1280, 1024));
    g.SetButtonPicture(FrameGeometry::Icon, wxSize(32, 32));
    for (int b = FrameGeometry::Close; b < FrameGeometry::ButtonCount; ++b)
        g.SetButtonPicture(b, wxSize(24, 24));
    return g;
}

// Maximised on a monitor whose work area is (640, 24, 640, 976); the window fills it.
FrameGeometry MaximisedFrame() {
    FrameGeometry g = NormalFrame();
    g.SetMaximised(true);
    g.SetWorkArea(wxRect(640, 24, 640, 976));
    g.SetWindowRect(wxRect(640, 24, 640, 976));
    return g;
}

struct HitCase {
    const char* what;
    std::function<FrameGeometry()> frame;
    wxPoint screen;
    FrameHit expected;
};

} // namespace

TEST(FrameGeometry, HitTestAnswersZonesCaptionButtonsAndClient) {
    auto rtl = [] {
        FrameGeometry g = NormalFrame();
        g.SetRightToLeft(true);
        return g;
    };
    auto fullScreen = [] {
        FrameGeometry g = NormalFrame();
        g.SetFullScreen(true);
        g.SetWindowRect(wxRect(0, 0, 1280, 1024));
        return g;
    };
    auto native = [] {
        FrameGeometry g = NormalFrame();
        g.SetCustomFrame(false);
        return g;
    };
    auto maximisedLargerWindow = [] {
        // The window reaches past the work area: the answers come from the work area.
        FrameGeometry g = MaximisedFrame();
        g.SetWindowRect(wxRect(632, 16, 656, 992));
        return g;
    };
    auto noClosePicture = [] {
        FrameGeometry g = NormalFrame();
        g.SetButtonPicture(FrameGeometry::Close, wxSize());
        return g;
    };
    // Window (x, y) is screen (100 + x, 50 + y). Close at x 364..387, maximise 330..353, minimise
    // 296..319, all at y 10..33; the icon's square is (12, 12, 34, 34).
    const HitCase cases[] = {
        {"top-left corner", NormalFrame, {100, 50}, FrameHit::TopLeft},
        {"13th column and row", NormalFrame, {112, 62}, FrameHit::TopLeft},
        {"left edge below the corner", NormalFrame, {112, 63}, FrameHit::Left},
        {"left edge above the bottom zone", NormalFrame, {100, 336}, FrameHit::Left},
        {"bottom-left corner", NormalFrame, {112, 337}, FrameHit::BottomLeft},
        {"top edge beside the corner", NormalFrame, {113, 50}, FrameHit::Top},
        {"top edge, 13th row", NormalFrame, {300, 62}, FrameHit::Top},
        {"top-right corner", NormalFrame, {487, 50}, FrameHit::TopRight},
        {"just inside the right zone", NormalFrame, {486, 62}, FrameHit::Top},
        {"right edge", NormalFrame, {487, 200}, FrameHit::Right},
        {"bottom-right corner", NormalFrame, {499, 349}, FrameHit::BottomRight},
        {"bottom edge", NormalFrame, {300, 337}, FrameHit::Bottom},
        {"outside at the right", NormalFrame, {500, 200}, FrameHit::Nowhere},
        {"outside above", NormalFrame, {300, 49}, FrameHit::Nowhere},
        {"caption below the top zone", NormalFrame, {300, 63}, FrameHit::Caption},
        {"last caption row", NormalFrame, {300, 96}, FrameHit::Caption},
        {"first client row", NormalFrame, {300, 97}, FrameHit::Client},
        {"client above the bottom zone", NormalFrame, {300, 336}, FrameHit::Client},
        {"close button", NormalFrame, {476, 72}, FrameHit::CloseButton},
        {"maximise button", NormalFrame, {442, 72}, FrameHit::MaximiseButton},
        {"minimise button", NormalFrame, {408, 72}, FrameHit::MinimiseButton},
        {"gap between maximise and close", NormalFrame, {458, 72}, FrameHit::Caption},
        {"icon", NormalFrame, {120, 80}, FrameHit::SystemMenu},
        {"without a close picture maximise moves out", noClosePicture, {476, 72}, FrameHit::MaximiseButton},
        {"without a close picture", noClosePicture, {408, 72}, FrameHit::Caption},
        {"right to left: close leftmost", rtl, {124, 72}, FrameHit::CloseButton},
        {"right to left: maximise", rtl, {158, 72}, FrameHit::MaximiseButton},
        {"right to left: minimise", rtl, {192, 72}, FrameHit::MinimiseButton},
        {"right to left: icon at the right", rtl, {470, 80}, FrameHit::SystemMenu},
        {"right to left: left end of the caption", rtl, {300, 72}, FrameHit::Caption},
        {"maximised: no resize zone at the corner", MaximisedFrame, {640, 24}, FrameHit::SystemMenu},
        {"maximised: no resize zone at the right", MaximisedFrame, {1279, 30}, FrameHit::Caption},
        {"maximised: last caption row", MaximisedFrame, {900, 62}, FrameHit::Caption},
        {"maximised: client below 38 rows", MaximisedFrame, {900, 63}, FrameHit::Client},
        {"maximised: bottom row is client", MaximisedFrame, {900, 999}, FrameHit::Client},
        {"maximised: close 10 px in from the right", MaximisedFrame, {1258, 42},
         FrameHit::CloseButton},
        {"maximised: inside the window, outside the work area", maximisedLargerWindow, {636, 30}, FrameHit::Nowhere},
        {"maximised: work area's top row", maximisedLargerWindow, {700, 24}, FrameHit::Caption},
        {"full screen: the top edge", fullScreen, {300, 0}, FrameHit::Client},
        {"full screen: a corner", fullScreen, {0, 0}, FrameHit::Client},
        {"native mode", native, {300, 60}, FrameHit::Client},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.frame().HitTest(c.screen), c.expected);
    }
}

TEST(FrameGeometry, CaptionButtonsShowByModeAndLieFromTheOuterEnd) {
    struct Case {
        const char* what;
        FrameGeometry frame;
        std::vector<wxRect> rects; // icon, close, leave full screen, maximise, minimise
    };
    FrameGeometry fullScreen = NormalFrame();
    fullScreen.SetFullScreen(true);
    fullScreen.SetWindowRect(wxRect(0, 0, 1280, 1024));
    FrameGeometry native = NormalFrame();
    native.SetCustomFrame(false);
    FrameGeometry rtlMaximised = MaximisedFrame();
    rtlMaximised.SetRightToLeft(true);
    const Case cases[] = {
        {"normal",
         NormalFrame(),
         {{12, 12, 34, 34}, {364, 10, 24, 24}, {}, {330, 10, 24, 24}, {296, 10, 24, 24}}},
        {"maximised: 10 px in, no border",
         MaximisedFrame(),
         {{0, 0, 38, 38}, {606, 6, 24, 24}, {}, {572, 6, 24, 24}, {538, 6, 24, 24}}},
        {"right to left, maximised",
         rtlMaximised,
         {{602, 0, 38, 38}, {10, 6, 24, 24}, {}, {44, 6, 24, 24}, {78, 6, 24, 24}}},
        {"full screen: only the leave button, on the bar", fullScreen, {{}, {}, {1246, 6, 24, 24}, {}, {}}},
        {"native: none", native, {{}, {}, {}, {}, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int b = 0; b < FrameGeometry::ButtonCount; ++b) {
            EXPECT_EQ(c.frame.GetButtonRect(b), c.rects[b]) << "button " << b;
            EXPECT_EQ(c.frame.IsButtonShown(b), !c.rects[b].IsEmpty()) << "button " << b;
        }
    }
}

TEST(FrameGeometry, ClientSizerStripAndGaugeFollowTheState) {
    struct Case {
        const char* what;
        FrameGeometry frame;
        wxRect client, sizer, strip, gauge;
    };
    FrameGeometry noStrip = NormalFrame();
    noStrip.SetStatusStripShown(false);
    FrameGeometry maximisedNoStrip = MaximisedFrame();
    maximisedNoStrip.SetStatusStripShown(false);
    FrameGeometry rtl = NormalFrame();
    rtl.SetRightToLeft(true);
    FrameGeometry rtlMaximised = MaximisedFrame();
    rtlMaximised.SetRightToLeft(true);
    FrameGeometry fullScreen = NormalFrame();
    fullScreen.SetFullScreen(true);
    fullScreen.SetWindowRect(wxRect(0, 0, 1280, 1024));
    FrameGeometry native = NormalFrame();
    native.SetCustomFrame(false);
    const Case cases[] = {
        {"normal with strip", NormalFrame(), {12, 46, 376, 254}, {12, 46, 376, 229}, {12, 275, 376, 25},
         {238, 279, 150, 18}},
        {"normal without strip", noStrip, {12, 46, 376, 254}, {12, 46, 376, 242}, {12, 288, 376, 12}, {}},
        {"maximised with strip", MaximisedFrame(), {0, 38, 640, 938}, {0, 38, 640, 913}, {0, 951, 640, 25},
         {486, 955, 150, 18}},
        {"maximised without strip", maximisedNoStrip, {0, 38, 640, 938}, {0, 38, 640, 938}, {0, 976, 640, 0}, {}},
        {"right to left", rtl, {12, 46, 376, 254}, {12, 46, 376, 229}, {12, 275, 376, 25}, {12, 279, 150, 18}},
        {"right to left maximised", rtlMaximised, {0, 38, 640, 938}, {0, 38, 640, 913}, {0, 951, 640, 25},
         {4, 955, 150, 18}},
        {"full screen", fullScreen, {0, 0, 1280, 1024}, {0, 0, 1280, 999}, {0, 999, 1280, 25}, {1126, 1003, 150, 18}},
        {"native", native, {0, 0, 400, 300}, {0, 0, 400, 300}, {12, 275, 376, 25}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.frame.ClientRect(), c.client);
        EXPECT_EQ(c.frame.SizerRect(), c.sizer);
        if (c.frame.IsCustomFrame()) {
            EXPECT_EQ(c.frame.StripRect(), c.strip);
        }
        if (!c.gauge.IsEmpty()) {
            EXPECT_EQ(c.frame.GaugeRect(), c.gauge);
        }
    }
    EXPECT_EQ(FrameGeometry::NativeGaugeRect(wxSize(500, 24), false), wxRect(346, 3, 150, 18));
    EXPECT_EQ(FrameGeometry::NativeGaugeRect(wxSize(500, 24), true), wxRect(4, 3, 150, 18));
}

TEST(DisplayAreas, AWindowIsOnTheMonitorItOverlapsMostElseTheNearest) {
    const std::vector<MonitorArea> monitors = {
        {{0, 0, 640, 480}, {0, 0, 640, 450}},
        {{640, 0, 800, 600}, {640, 30, 800, 570}},
    };
    struct Case {
        const char* what;
        wxRect window;
        int monitor;
    };
    const Case cases[] = {
        {"inside the first", {10, 10, 100, 100}, 0},
        {"across, mostly on the second", {600, 10, 300, 100}, 1},
        {"across, mostly on the first", {400, 10, 300, 100}, 0},
        {"off screen, nearer the second", {1500, 100, 50, 50}, 1},
        {"off screen above the first", {100, -300, 50, 50}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MonitorArea found;
        ASSERT_TRUE(FindMonitor(monitors, c.window, found));
        EXPECT_EQ(found.whole, monitors[c.monitor].whole);
        EXPECT_EQ(found.work, monitors[c.monitor].work);
    }
    MonitorArea untouched{{1, 2, 3, 4}, {5, 6, 7, 8}};
    EXPECT_FALSE(FindMonitor({}, wxRect(0, 0, 10, 10), untouched));
    EXPECT_EQ(untouched.whole, wxRect(1, 2, 3, 4));
}
