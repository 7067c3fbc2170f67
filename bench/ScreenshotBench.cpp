// Composing the screenshot of the 4-views layout at 1920 x 1080 (each view's text band drawn, then it
// and the view's image pasted in place) from four view images the library hands over, beside a memcpy
// of the result's bytes (counter "x_memcpy", limit 2). Each screenshot is composed into the buffer of the
// one before, as the canvas keeps it. The library is a recording stand-in that hands
// the same four prepared images each time, so that only the composition is timed. Run under xvfb-run:
// the text bands are drawn by the toolkit.
#include "BaselineRatio.h"
#include "RecordingCanvasLibrary.h"
#include "ShortRun.h"
#include "ToolkitStart.h"

#include "App/Views/VeloCanvas3D.h"
#include "Core/Access/AccessController.h"
#include "Core/Vocabulary/VisuConversions.h"
#include "Image/NxImage.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/sizer.h>

#include <map>
#include <memory>

namespace {

constexpr int Width = 1920;
constexpr int Height = 1080;

// Hands each view the prepared image of its pipeline.
class PreparedImages : public CanvasTest::RecordingCanvasLibrary {
public:
    int CaptureViewImage(VisuLayoutKey, VisuImageContainer& image, int pipelineType) override {
        const auto found = prepared.find(pipelineType);
        if (found == prepared.end())
            return 7;
        image.SetImage(found->second);
        return 0;
    }
    std::map<int, std::shared_ptr<NxImage>> prepared;
};

void ComposeFourViews(benchmark::State& state) {
    static const bool started = StartToolkit("ScreenshotBench");
    if (!started) {
        state.SkipWithError("no display for the toolkit (run under xvfb-run)");
        return;
    }
    PreparedImages library;
    // The views' toolbars as the viewer's tool access makes them, with their slab and spacing choosers.
    VeloCore::AccessController::DestroyInstance();
    VeloCore::AccessController::GetInstance().Init(false, 0, false, false, false);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "screenshot", wxPoint(0, 0), wxSize(Width, Height));
    auto* canvas = new VeloCanvas3D(frame, wxPoint(0, 0), wxSize(Width, Height));
    frame->SetSizer(new wxBoxSizer(wxVERTICAL));
    frame->GetSizer()->Add(canvas, 1, wxEXPAND);
    frame->Show();
    frame->Layout();
    wxYield();
    canvas->SetLayoutSpec(4097, false, false, 0, false, true, true, false);
    // As with a volume shown: the views' toolbars enabled, their slab choosers filled, so that each text
    // band has its text to draw.
    canvas->SetVoxelSize(0.2, 0.2, 0.2);
    canvas->UpdateObjectControls(true);
    const int views[] = {0x100001, 0x200001, 0x200002, 0x200004};
    int shade = 40;
    for (const int viewType : views) {
        auto image = std::make_shared<NxImage>();
        // A quarter of the screenshot, less a text band's height.
        image->Create(Width / 2, Height / 2 - 30, 3, 8);
        image->Fill(shade += 40);
        library.prepared[ViewTypeToPipelineType(viewType)] = image;
    }
    NxImage screenshot;
    if (!canvas->RenderLayoutImage(Width, Height, screenshot)) {
        state.SkipWithError("the layout image could not be composed");
    } else {
        Copier copy(static_cast<int64_t>(Width) * Height * 3);
        RunBesideBaseline(
            state,
            [&] {
                // Into the image of the screenshot before, as the canvas composes each screenshot into
                // the buffer of its last one.
                if (!canvas->RenderLayoutImage(Width, Height, screenshot))
                    state.SkipWithError("the layout image could not be composed");
                benchmark::DoNotOptimize(screenshot.GetPlane(0));
                library.Clear();
            },
            copy, 2.0, "x_memcpy");
    }
    frame->Destroy();
    wxTheApp->ProcessIdle();
}
BENCHMARK(ComposeFourViews)->UseManualTime()->Unit(benchmark::kMillisecond)->Apply(ShortRun);

} // namespace
