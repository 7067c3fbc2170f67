// Whether the views' contexts render in software, read from the display of the toolkit's canvases
// without a window of its own, and the toolkit's own answer for a canvas not set up yet; the software
// rasterizer's shader compiler chosen before the toolkit starts.
#include "VisuWx/VisuGLCanvas.h"
#include "VisuWx/WxRenderingSupport.h"

#include "GuiTest.h"

#include <vtkOpenGLRenderWindow.h>
#include <vtkRenderWindow.h>

#include <gtest/gtest.h>

#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/sizer.h>

#include <cstdlib>
#include <string>

namespace {

using OrvaneTest::PumpEvents;
using OrvaneTest::PumpEventsUntil;

class CanvasFrame : public testing::Test {
protected:
    void SetUp() override {
        if (!g_GuiAvailable || !OrvaneTest::HasPrivateDisplay())
            GTEST_SKIP() << "no X server of the test's own: no canvas to show";
        frame = new wxFrame(nullptr, wxID_ANY, "canvas", wxPoint(0, 0), wxSize(160, 120));
        canvas = new VisuWx::VisuGLCanvas(frame);
        // Its paints draw nothing: the canvas shows on screen without a frame drawn, as the canvas of a
        // view made between two paints.
        canvas->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { wxPaintDC dc(canvas); });
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(canvas, 1, wxEXPAND);
        frame->SetSizer(sizer);
        frame->Show();
        ASSERT_TRUE(PumpEventsUntil([this] { return canvas->IsShownOnScreen(); }));
    }
    void TearDown() override {
        if (frame != nullptr)
            frame->Destroy();
        PumpEvents(50);
    }

    wxFrame* frame = nullptr;
    VisuWx::VisuGLCanvas* canvas = nullptr;
};

// The display's driver names the renderer that a canvas's context then reports, and both answers agree
// on the software rasterizer of the test's X server.
TEST_F(CanvasFrame, TheDisplayTellsTheRendererItsCanvasesGetBeforeAnyDraws) {
    const std::string renderer = VisuWx::WxRenderingSupport::DisplayRenderer();
    if (renderer.empty())
        GTEST_SKIP() << "the display's driver does not name its renderer without a context";
    VisuWx::WxRenderingSupport support;
    vtkRenderWindow* window = canvas->GetRenderWindow();
    EXPECT_TRUE(support.RendersInSoftware(window)) << renderer;

    ASSERT_TRUE(canvas->RenderNow());
    auto* drawn = vtkOpenGLRenderWindow::SafeDownCast(window);
    ASSERT_NE(drawn, nullptr);
    const std::string capabilities = drawn->ReportCapabilities();
    const std::size_t line = capabilities.find("OpenGL renderer string:");
    ASSERT_NE(line, std::string::npos);
    const std::string rendererLine = capabilities.substr(line, capabilities.find('\n', line) - line);
    EXPECT_NE(rendererLine.find(renderer), std::string::npos) << rendererLine;
    EXPECT_EQ(Visualization::VolumeRenderingSupport::Toolkit().RendersInSoftware(window),
              support.RendersInSoftware(window));
}

// A canvas's window calls itself current as soon as its context is, before the toolkit has set the window
// up for drawing: its report of capabilities would then call OpenGL through functions not loaded yet. The
// toolkit's answer does not ask such a window.
TEST_F(CanvasFrame, TheToolkitsAnswerForACanvasNotSetUpYetDoesNotAskItsContext) {
    vtkRenderWindow* window = canvas->GetRenderWindow();
    window->MakeCurrent();
    ASSERT_TRUE(window->IsCurrent());
    ASSERT_TRUE(window->GetNeverRendered());
    EXPECT_TRUE(Visualization::VolumeRenderingSupport::Toolkit().RendersInSoftware(window))
        << "the test's X server renders in software";
}

// Mesa's software rasterizer is asked for unoptimised shaders, unless the environment chose already: the
// user's choice stays.
TEST(SoftwareRasterizer, IsAskedForUnoptimisedShadersUnlessTheEnvironmentChose) {
    struct Case {
        const char* before;
        const char* after;
    };
    for (const Case& item : {Case{nullptr, "nopt"}, Case{"brilinear", "brilinear"}, Case{"", ""}}) {
        if (item.before == nullptr)
            unsetenv("GALLIVM_PERF");
        else
            setenv("GALLIVM_PERF", item.before, 1);
        VisuWx::WxRenderingSupport::PrepareSoftwareRasterizer();
        const char* value = std::getenv("GALLIVM_PERF");
        EXPECT_STREQ(value != nullptr ? value : "(unset)", item.after) << (item.before ? item.before : "(unset)");
    }
    unsetenv("GALLIVM_PERF");
}

} // namespace
