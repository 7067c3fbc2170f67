// The canvas's own drawing, on an X server of the test's own: what its window shows after each frame,
// read back from the X server, and when a new canvas draws at all and what its first frame shows.
#include "VisuWx/VisuGLCanvas.h"

#include "GuiTest.h"

#include <vtkActor.h>
#include <vtkNew.h>
#include <vtkPlaneSource.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkOpenGLRenderWindow.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include <gtest/gtest.h>

#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/sizer.h>

#include <gdk/gdk.h>

#include <GL/glx.h>
#include <gdk/gdkx.h>

#include <ostream>

namespace {

using OrvaneTest::PumpEvents;
using OrvaneTest::PumpEventsUntil;

struct Colour {
    unsigned char red, green, blue;
    bool operator==(const Colour& other) const {
        return red == other.red && green == other.green && blue == other.blue;
    }
};

void PrintTo(const Colour& colour, std::ostream* out) {
    *out << int(colour.red) << ", " << int(colour.green) << ", " << int(colour.blue);
}

class GLCanvasOnScreen : public testing::Test {
protected:
    void SetUp() override {
        if (!g_GuiAvailable || !OrvaneTest::HasPrivateDisplay())
            GTEST_SKIP() << "needs an X server of the test's own";
        frame = new wxFrame(nullptr, wxID_ANY, "canvas", wxPoint(0, 0), wxDefaultSize, wxBORDER_NONE);
        sizer = new wxBoxSizer(wxHORIZONTAL);
        frame->SetSizer(sizer);
        frame->SetClientSize(wxSize(400, 200));
        frame->Show();
        ASSERT_TRUE(PumpEventsUntil([this] { return frame->IsShownOnScreen(); }));
        PumpEvents(100);
    }
    void TearDown() override {
        if (frame != nullptr)
            frame->Destroy();
        PumpEvents(50);
    }

    // A canvas beside the others, its renderer clearing to the colour.
    VisuWx::VisuGLCanvas* AddCanvas(vtkRenderer* renderer, const Colour& colour) {
        auto* canvas = new VisuWx::VisuGLCanvas(frame);
        sizer->Add(canvas, 1, wxEXPAND);
        frame->Layout();
        renderer->SetBackground(colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0);
        canvas->GetRenderWindow()->AddRenderer(renderer);
        return canvas;
    }

    // The pixel the X server shows in the middle of the canvas.
    static Colour Shown(VisuWx::VisuGLCanvas* canvas) {
        PumpEvents(50);
        const wxRect rect = canvas->GetScreenRect();
        const wxImage image = OrvaneTest::GrabScreen(rect);
        const int x = rect.width / 2, y = rect.height / 2;
        return Colour{image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
    }

    wxFrame* frame = nullptr;
    wxBoxSizer* sizer = nullptr;
};

TEST_F(GLCanvasOnScreen, EachFrameShowsItsOwnPixelsOnTheWindowAtOnce) {
    vtkNew<vtkRenderer> renderer;
    VisuWx::VisuGLCanvas* canvas = AddCanvas(renderer, Colour{255, 0, 0});
    PumpEvents(200);
    ASSERT_TRUE(canvas->RenderNow());
    EXPECT_EQ(Shown(canvas), (Colour{255, 0, 0}));
    // Each channel its own value: a swapped pixel order shows.
    for (const Colour& colour : {Colour{51, 102, 153}, Colour{0, 0, 255}, Colour{200, 30, 90}}) {
        renderer->SetBackground(colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0);
        ASSERT_TRUE(canvas->RenderNow());
        // The frame just drawn, not the one before it.
        EXPECT_EQ(Shown(canvas), colour);
    }
}

TEST_F(GLCanvasOnScreen, ACanvasWhoseWindowIsNotMappedDrawsNothingAndDrawsWhenItIsMappedAgain) {
    vtkNew<vtkRenderer> renderer;
    VisuWx::VisuGLCanvas* canvas = AddCanvas(renderer, Colour{0, 0, 0});
    PumpEvents(200);
    ASSERT_EQ(Shown(canvas), (Colour{0, 0, 0}));
    // Shown for the toolkit, its window not mapped: as a new canvas's before the event loop's next
    // layout pass.
    GdkWindow* window = canvas->GTKGetDrawingWindow();
    ASSERT_NE(window, nullptr);
    gdk_window_hide(window);
    renderer->SetBackground(0, 160 / 255.0, 0);
    EXPECT_TRUE(canvas->IsShownOnScreen());
    EXPECT_FALSE(canvas->RenderNow());
    // Mapped, its paint draws.
    gdk_window_show(window);
    EXPECT_TRUE(PumpEventsUntil([&] { return Shown(canvas) == Colour{0, 160, 0}; }));
}

// A canvas made in a shown frame is mapped at once but gets its size only at the event loop's layout
// pass: asked to draw before, it draws nothing (the frame would land in a window of one pixel), and the
// paint that comes with the size draws it whole.
TEST_F(GLCanvasOnScreen, ACanvasMappedBeforeItHasItsSizeDrawsItsFirstFrameAtItsPaint) {
    vtkNew<vtkRenderer> renderer;
    VisuWx::VisuGLCanvas* canvas = AddCanvas(renderer, Colour{180, 90, 0});
    GdkWindow* window = canvas->GTKGetDrawingWindow();
    if (window == nullptr || !gdk_window_is_viewable(window))
        GTEST_SKIP() << "the new canvas is not mapped before the event loop's next pass";
    ASSERT_NE(gdk_window_get_width(window), canvas->GetClientSize().x) << "the new canvas's window has its size";
    EXPECT_FALSE(canvas->RenderNow());
    EXPECT_TRUE(PumpEventsUntil([&] { return Shown(canvas) == Colour{180, 90, 0}; }));
}

// A view may ask what its context can do before its window is mapped and sized, which makes the context
// current on a window of 1 x 1: the first frame still fills the canvas on the screen.
TEST_F(GLCanvasOnScreen, AContextMadeCurrentBeforeItsWindowHadItsSizeShowsItsFirstFrameWhole) {
    vtkNew<vtkRenderer> renderer;
    VisuWx::VisuGLCanvas* canvas = AddCanvas(renderer, Colour{0, 90, 180});
    // It draws only when asked.
    canvas->Bind(wxEVT_PAINT, [canvas](wxPaintEvent&) { wxPaintDC dc(canvas); });
    GdkWindow* window = canvas->GTKGetDrawingWindow();
    if (window == nullptr || canvas->GetXWindow() == 0)
        GTEST_SKIP() << "the new canvas has no window before the event loop's next pass";
    ASSERT_LE(gdk_window_get_width(window), 1) << "the new canvas's window has its size already";
    canvas->GetRenderWindow()->MakeCurrent();
    ASSERT_TRUE(canvas->GetRenderWindow()->IsCurrent());
    ASSERT_TRUE(PumpEventsUntil([&] { return gdk_window_is_viewable(window) && gdk_window_get_width(window) > 1; }));
    PumpEvents(100);
    ASSERT_TRUE(canvas->RenderNow());
    EXPECT_EQ(Shown(canvas), (Colour{0, 90, 180}));
}

// One drawing object shown in the views of two canvases, as a graphic object shows its glyph in every
// view: drawn in the second canvas, the toolkit gives up what the object kept in the first one's
// context, making that context current for it. The second canvas's frame then goes on in its own
// context and shows on its own window, and the first one draws its own again.
TEST_F(GLCanvasOnScreen, AnObjectDrawnInTwoCanvasesShowsInEachOnItsOwnWindow) {
    vtkNew<vtkPlaneSource> square;
    vtkNew<vtkPolyDataMapper> shared;
    shared->SetInputConnection(square->GetOutputPort());
    shared->ScalarVisibilityOff();
    vtkNew<vtkRenderer> left;
    vtkNew<vtkRenderer> right;
    vtkNew<vtkActor> red;
    red->SetMapper(shared);
    red->GetProperty()->SetColor(1.0, 0.0, 0.0);
    red->GetProperty()->LightingOff();
    left->AddActor(red);
    vtkNew<vtkActor> green;
    green->SetMapper(shared);
    green->GetProperty()->SetColor(0.0, 1.0, 0.0);
    green->GetProperty()->LightingOff();
    right->AddActor(green);
    VisuWx::VisuGLCanvas* first = AddCanvas(left, Colour{0, 0, 40});
    VisuWx::VisuGLCanvas* second = AddCanvas(right, Colour{0, 0, 40});
    // Only the frames the test asks for.
    for (VisuWx::VisuGLCanvas* canvas : {first, second})
        canvas->Bind(wxEVT_PAINT, [canvas](wxPaintEvent&) { wxPaintDC dc(canvas); });
    PumpEvents(200);
    left->ResetCamera();
    right->ResetCamera();
    for (int turn = 0; turn < 3; ++turn) {
        ASSERT_TRUE(first->RenderNow());
        EXPECT_EQ(Shown(first), (Colour{255, 0, 0})) << "turn " << turn;
        ASSERT_TRUE(second->RenderNow());
        EXPECT_EQ(Shown(second), (Colour{0, 255, 0})) << "turn " << turn;
        EXPECT_EQ(Shown(first), (Colour{255, 0, 0})) << "the second frame landed in the first window, turn " << turn;
    }
}

// A canvas that drew last moves to another frame, as a tab's views move between the tabs that share
// them: the toolkit takes its window down while its context is still current there. A drawing object
// then gives up what it kept for another canvas, making that one's context current for a moment: the
// context that was current is not made current again on the gone window (the X server refused it, which
// ended the program), and both canvases draw on.
TEST_F(GLCanvasOnScreen, AContextLeftCurrentOnAGoneWindowIsNotMadeCurrentAgain) {
    vtkNew<vtkRenderer> left;
    vtkNew<vtkRenderer> right;
    VisuWx::VisuGLCanvas* first = AddCanvas(left, Colour{0, 120, 0});
    VisuWx::VisuGLCanvas* second = AddCanvas(right, Colour{0, 0, 120});
    for (VisuWx::VisuGLCanvas* canvas : {first, second})
        canvas->Bind(wxEVT_PAINT, [canvas](wxPaintEvent&) { wxPaintDC dc(canvas); });
    PumpEvents(200);
    ASSERT_TRUE(second->RenderNow());
    ASSERT_TRUE(first->RenderNow());
    const GLXDrawable drawn = glXGetCurrentDrawable();
    ASSERT_EQ(drawn, first->GetXWindow());

    auto* other = new wxFrame(nullptr, wxID_ANY, "other", wxPoint(420, 0), wxSize(200, 200), wxBORDER_NONE);
    sizer->Detach(first);
    first->Reparent(other);
    ASSERT_NE(first->GetXWindow(), drawn) << "the moved canvas kept its window";
    ASSERT_EQ(glXGetCurrentDrawable(), drawn) << "the context is not left current on the gone window";

    auto* window = vtkOpenGLRenderWindow::SafeDownCast(second->GetRenderWindow());
    ASSERT_NE(window, nullptr);
    window->PushContext();
    window->PopContext();
    XSync(gdk_x11_get_default_xdisplay(), False);
    EXPECT_NE(glXGetCurrentDrawable(), drawn) << "the gone window is current again";
    PumpEvents(100);
    ASSERT_TRUE(second->RenderNow());
    EXPECT_EQ(Shown(second), (Colour{0, 0, 120}));
    other->Show();
    EXPECT_TRUE(PumpEventsUntil([&] { return first->RenderNow() && Shown(first) == Colour{0, 120, 0}; }));
    other->Destroy();
}

} // namespace
