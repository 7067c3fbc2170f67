// The canvas layout on an X server of the test's own: real child windows of a canvas sit, on screen, at
// the pixel rectangles of their fractions, again after the canvas is resized; what it refuses and
// reports; and the overlapping built-in layouts reported as they are placed.
#include "App/Views/wxCanvasLayout.h"

#include "Core/Application/AppManager.h"
#include "Core/Layouts/LayoutManager.h"

#include "ConfigTestSupport.h"
#include "GuiTest.h"
#include "NotificationTestSupport.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/panel.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using VeloCore::CanvasLayout::wxCanvasLayout;

// Events are compared as whole strings, so the "log2:" prefix is part of the match: the same text
// recorded under another prefix would not be counted.
const std::string Overlapping = "log2:Invalid layout component, overlapping";

class CanvasLayoutTest : public VeloTest::FreshStores {
protected:
    void SetUp() override {
        FreshStores::SetUp();
        // A skip in SetUp leaves out the test body, but googletest still runs TearDown, which
        // therefore has to cope with a null frame and an empty layout.
        if (!g_GuiAvailable)
            GTEST_SKIP() << "needs a display";
        VeloCore::AppManager::GetInstance().SetAppManager(&manager);
        // Without borders the frame's client area is the full 600 x 400, so fractions of the
        // canvas turn into round pixel numbers.
        frame = new wxFrame(nullptr, wxID_ANY, "canvas layout", wxPoint(0, 0), wxSize(600, 400),
                            wxBORDER_NONE);
        canvas = new wxPanel(frame, wxID_ANY, wxPoint(0, 0), wxSize(600, 400), wxBORDER_NONE);
        canvas->SetBackgroundColour(*wxBLACK);
    }
    void TearDown() override {
        // The layout refers to the canvas and its children, so it goes before the frame that owns
        // those windows.
        layout.reset();
        if (frame != nullptr)
            frame->Destroy();
        // Destroy() on a frame is deferred; pumping events lets the deletion happen before the
        // stores are torn down.
        OrvaneTest::PumpEvents(50);
        // The manager is a member of this fixture and dies with it, so the singleton must not keep
        // pointing to it.
        VeloCore::AppManager::GetInstance().SetAppManager(nullptr);
        FreshStores::TearDown();
    }

    wxWindow* Child(const wxColour& colour) {
        // The canvas owns the child. Its 10 x 10 start size differs from the rectangles expected
        // later, so a child that was not laid out is noticed.
        auto* child = new wxPanel(canvas, wxID_ANY, wxDefaultPosition, wxSize(10, 10), wxBORDER_NONE);
        child->SetBackgroundColour(colour);
        return child;
    }
    long Count(const std::string& message) const { return std::count(events.begin(), events.end(), message); }

    // Declared before the manager, which is built from it; members are initialised in the order of
    // declaration.
    NotificationTest::Events events;
    NotificationTest::RecordingManager manager{events};
    wxFrame* frame = nullptr;
    wxPanel* canvas = nullptr;
    std::unique_ptr<wxCanvasLayout> layout;
};

wxColour At(const wxImage& image, int x, int y) {
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

TEST_F(CanvasLayoutTest, ChildWindowsSitAtTheirPixelRectanglesOnScreenAfterEveryResize) {
    if (!OrvaneTest::HasPrivateDisplay())
        GTEST_SKIP() << "needs an X server of its own";
    layout = std::make_unique<wxCanvasLayout>(canvas);
    int canvasSizeEvents = 0;
    canvas->Bind(wxEVT_SIZE, [&canvasSizeEvents](wxSizeEvent& event) {
        ++canvasSizeEvents;
        // Skip() passes the event on to the other size handlers; without it this counter would
        // swallow the resize.
        event.Skip();
    });
    // The places leave a strip free from 0.33 to 0.5 of the width, and the last two share the edge
    // at half height, which must not count as overlap.
    const struct {
        double x, y, width, height;
        wxColour colour;
    } places[] = {{0.0, 0.0, 0.33, 1.0, wxColour(255, 0, 0)},
                  {0.5, 0.5, 0.5, 0.5, wxColour(0, 255, 0)},
                  {0.5, 0.0, 0.5, 0.5, wxColour(0, 0, 255)}};
    std::vector<wxWindow*> children;
    for (const auto& place : places) {
        children.push_back(Child(place.colour));
        EXPECT_TRUE(layout->AddComponent(children.back(), place.x, place.y, place.width, place.height));
    }
    EXPECT_TRUE(events.empty()) << "side by side, nothing to report";
    frame->Show();
    layout->Layout();
    // 0.33 * 600 = 198 wide and the full 400 high; the next child starts at 0.5 * 600 = 300 and
    // 0.5 * 400 = 200.
    EXPECT_EQ(children[0]->GetRect(), wxRect(0, 0, 198, 400));
    EXPECT_EQ(children[1]->GetRect(), wxRect(300, 200, 300, 200));

    // Layout() is not called in this loop, so the children have to follow the resize by
    // themselves. The odd size 801 x 333 brings in fractions of a pixel.
    for (const wxSize size : {wxSize(640, 480), wxSize(801, 333), wxSize(250, 500)}) {
        // Taken before the resize, because the size event may already arrive inside SetSize().
        const int before = canvasSizeEvents;
        frame->SetSize(size);
        canvas->SetSize(size);
        ASSERT_TRUE(OrvaneTest::PumpEventsUntil([&] { return canvasSizeEvents > before; })) << size.x;
        // The size event comes before the repaint; the extra wait gives the windows time to draw
        // before the screen is grabbed.
        OrvaneTest::PumpEvents(200);
        // Grabbed from the canvas's own corner, so the picture's coordinates are the same as those
        // of the children's GetRect().
        const wxImage shot = OrvaneTest::GrabScreen(wxRect(canvas->GetScreenPosition(), size));
        OrvaneTest::SaveScreenshot(shot, "canvas-layout-" + std::to_string(size.x) + "x" + std::to_string(size.y));
        for (std::size_t i = 0; i < children.size(); ++i) {
            // Position and size are each cut down to whole pixels on their own: at 801 x 333 the
            // second child gets x = 400 (from 400.5), y = 166, width 400 and height 166.
            const wxRect expected(int(places[i].x * size.x), int(places[i].y * size.y),
                                  int(places[i].width * size.x), int(places[i].height * size.y));
            EXPECT_EQ(children[i]->GetRect(), expected) << size.x << " x " << size.y << ", child " << i;
            // The window shows there: its colour just inside its corners, the canvas just outside.
            EXPECT_EQ(At(shot, expected.x + 1, expected.y + 1), places[i].colour) << size.x << ", child " << i;
            EXPECT_EQ(At(shot, expected.GetRight() - 1, expected.GetBottom() - 1), places[i].colour)
                << size.x << ", child " << i;
        }
        // At width 640 this is x = 256, between the red child's end at 211 and the blue one's
        // start at 320.
        EXPECT_EQ(At(shot, int(0.4 * size.x), 2), *wxBLACK) << "no child between the red and the blue one";
    }
}

TEST_F(CanvasLayoutTest, RefusesOtherParentsKeepsTheFirstRectangleAndReportsOverlaps) {
    layout = std::make_unique<wxCanvasLayout>(canvas);
    wxWindow* child = Child(*wxRED);
    EXPECT_TRUE(layout->AddComponent(child, 0.0, 0.0, 0.5, 0.5));
    // Adding a window twice succeeds but changes nothing; the GetRect() check after Layout() below
    // shows that the first rectangle still holds.
    EXPECT_TRUE(layout->AddComponent(child, 0.5, 0.5, 0.5, 0.5)) << "added again";
    EXPECT_EQ(Count(Overlapping), 0) << "the second rectangle only touches the first";
    auto* other = new wxPanel(frame, wxID_ANY);
    EXPECT_FALSE(layout->AddComponent(other, 0.0, 0.0, 1.0, 1.0));
    EXPECT_EQ(events, (NotificationTest::Events{"log3:Invalid layout component, parent is not the expected one"}));
    // Emptied so that the next comparisons of the whole list see just what the following calls
    // report.
    events.clear();
    auto* orphan = new wxFrame(nullptr, wxID_ANY, "orphan");
    EXPECT_FALSE(layout->AddComponent(orphan, 0.0, 0.0, 1.0, 1.0));
    orphan->Destroy();
    EXPECT_TRUE(events.empty()) << "a window without a parent is refused quietly";

    wxWindow* over = Child(*wxGREEN);
    // A width above 1 is reported, yet the window is accepted. The range message comes first, then
    // the overlap with the first child, which reaches to 0.5.
    EXPECT_TRUE(layout->AddComponent(over, 0.25, 0.25, 1.25, 0.5));
    EXPECT_EQ(events, (NotificationTest::Events{"log3:Invalid value, entry must be greater than 0. and less than 1.",
                                                Overlapping}));
    canvas->SetSize(600, 400);
    layout->Layout();
    EXPECT_EQ(child->GetRect(), wxRect(0, 0, 300, 200)) << "the first rectangle stays";
    // The width 1.25 counts as 1, giving 600 pixels rather than 750; starting at 150, the window
    // still runs past the canvas's right edge.
    EXPECT_EQ(over->GetRect(), wxRect(150, 100, 600, 200));

    // Cleared, the windows stay where they are until added again.
    layout->Clear();
    // Were the child still held, its half of 300 x 300 would make it 150 x 150.
    canvas->SetSize(300, 300);
    layout->Layout();
    EXPECT_EQ(child->GetRect(), wxRect(0, 0, 300, 200));
    EXPECT_FALSE(layout->HasOverlap(VeloCore::CanvasLayout::dRectPercent(0, 0, 1, 1)));
}

TEST_F(CanvasLayoutTest, TheFullWindowViewsOfThreeBuiltInLayoutsAreReportedAsTheyArePlaced) {
    const VeloCore::CanvasLayout::LayoutManager layouts;
    for (const int mode : {4097, 4098, 4099, 4104, 4105}) {
        // A fresh layout for every mode, so that rectangles of the previous mode cannot cause
        // reports.
        layout = std::make_unique<wxCanvasLayout>(canvas);
        VeloCore::CanvasLayout::ViewRectMap rects;
        ASSERT_TRUE(layouts.GetViewRects(mode, rects));
        events.clear();
        for (const auto& [viewType, rect] : rects)
            EXPECT_TRUE(layout->AddComponent(Child(*wxWHITE), rect.x, rect.y, rect.width, rect.height));
        const bool overlapping = mode == 4098 || mode == 4099 || mode == 4105;
        // The first view placed has nothing to overlap, so n rectangles are expected to give n - 1
        // reports, for example three for four views.
        EXPECT_EQ(Count(Overlapping), overlapping ? static_cast<long>(rects.size()) - 1 : 0) << mode;
        // Dropped before the child windows it refers to are destroyed; the canvas is then empty
        // for the next mode.
        layout.reset();
        canvas->DestroyChildren();
    }
}

} // namespace
