// One step of the adjustment panels' drags on a canvas in the 4-views layout over a 256 x 256 x 256
// phantom: a 3D-opacity step (the 3D view's colour set with a new opacity) and an MPR-brightness step
// (the plane views' relative brightness), each followed by the toolkit's pending events (the views
// drawing), beside one plain render of the same four views (counter "x_render": their windows
// repainted, limit 1.3). Run under xvfb-run.
#include "BaselineRatio.h"
#include "PhantomInLibrary.h"
#include "ShortRun.h"
#include "ToolkitStart.h"

#include "App/Views/VeloCanvas3D.h"
#include "App/Volume/VeloMedicalObject3D.h"
#include "Core/Application/VeloCoreServices.h"
#include "Core/Parameters/VeloParam3DAdjustment.h"
#include "Core/MedicalObjects/VeloMedicalObjectRegistry.h"
#include "DicomFile/VantelFileDataAdapter.h"
#include "VisuCore/Application/CVisuLayoutCallbackHandler.h"
#include "VisuCore/Application/VisuCoreServices.h"
#include "VisuWx/VisuGLCanvas.h"
#include "VisuWx/WxRenderWindows.h"
#include "VisuWx/WxWindowSystem.h"
#include "Visualization/Context/VisuContext.h"
#include "Visualization/Context/VisualizationServices.h"
#include "Visualization/CutPlanes/CutPlanes.h"
#include "Visualization/Context/GlobalManagerFunctions.h"
#include "Visualization/Layouts/CurrentRenderingModel.h"
#include "Visualization/Realist/RealistController.h"
#include "Visualization/Layouts/RenderingViewFactory.h"
#include "VolumeLoading/DCMReader.h"
#include "Win32/ProcessHeap.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/sizer.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int Side = 256;

// The toolkit, the program's services for the library and the phantom in the library, once.
class Stage {
public:
    Stage() {
        if (!m_Library.Ready())
            return;
        m_Frame = new wxFrame(nullptr, wxID_ANY, "canvas", wxPoint(0, 0), wxSize(1200, 900));
        auto* sizer = new wxBoxSizer(wxHORIZONTAL);
        m_Canvas = new VeloCanvas3D(m_Frame);
        sizer->Add(m_Canvas, 1, wxEXPAND);
        m_Frame->SetSizer(sizer);
        m_Frame->Show();
        m_Frame->Layout();
        DrainToolkit();
        m_Canvas->SetLayoutSpec(4097, false, false, 0, false, true, true, true);
        DrainToolkit();
        m_Ready = m_Canvas->HasLayout() && Visualization::GetCurrentRendering() != nullptr;
    }
    bool Ready() const { return m_Ready; }

    // The two values of a drag step alternate, so that every step changes what the views show.
    void OpacityStep() {
        m_Flip = !m_Flip;
        VeloParam3DAdjustment adjustment;
        adjustment.m_Opacity = m_Flip ? 0.8 : 0.9;
        m_Canvas->Set3DAdjustment(adjustment, true, true);
        DrainToolkit();
    }
    void BrightnessStep() {
        m_Flip = !m_Flip;
        m_Canvas->SetImageAdjustment(m_Flip ? 0.62 : 0.66, 0.72, true, wxString(), true, true);
        DrainToolkit();
    }
    // The opacity the 3D view's model holds (-1 without a realistic model).
    static double ModelOpacity() {
        auto* controller = dynamic_cast<R3D::RealistController*>(Visualization::GetCurrentRendering().get());
        return controller != nullptr ? controller->GetOpacity() : -1.0;
    }
    // Every view window repainted once, nothing changed.
    void PlainRender() {
        m_Canvas->Refresh();
        m_Canvas->Update();
        DrainToolkit();
    }

private:
    PhantomInLibrary m_Library{"AdjustmentBench", Side, true};
    wxFrame* m_Frame = nullptr;
    VeloCanvas3D* m_Canvas = nullptr;
    bool m_Ready = false;
    bool m_Flip = false;
};

Stage& TheStage() {
    // Left to the end of the process: the toolkit and the library go with it.
    static Stage* stage = new Stage();
    return *stage;
}

template <void (Stage::*Step)()> void AdjustmentStepBesideAPlainRender(benchmark::State& state) {
    Stage& stage = TheStage();
    if (!stage.Ready()) {
        state.SkipWithError("no X display, or the phantom or its rendering model did not load into the library");
        return;
    }
    RunBesideBaseline(
        state, [&stage] { (stage.*Step)(); }, [&stage] { stage.PlainRender(); }, 1.3, "x_render", 4);
}

void OpacityDragStep3DBesideAPlainRender(benchmark::State& state) {
    AdjustmentStepBesideAPlainRender<&Stage::OpacityStep>(state);
    // Each step changed the model's opacity: the 3D view drew a new picture, not the old one again.
    const double opacity = Stage::ModelOpacity();
    if (!state.error_occurred() && opacity != 0.8 && opacity != 0.9)
        state.SkipWithError("the opacity did not reach the 3D view's model");
}
void BrightnessDragStepMprBesideAPlainRender(benchmark::State& state) {
    AdjustmentStepBesideAPlainRender<&Stage::BrightnessStep>(state);
}

BENCHMARK(OpacityDragStep3DBesideAPlainRender)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Apply(ShortRun);
BENCHMARK(BrightnessDragStepMprBesideAPlainRender)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Apply(ShortRun);

} // namespace
