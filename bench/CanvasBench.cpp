// Switching a canvas from the 4-views layout to the 3D panoramic layout and back (4097 -> 4100 -> 4097)
// over a 256 x 256 x 256 phantom, beside the same two switches made by bare calls of the visualization
// library's facade on the same layout descriptions ("x_library": destroy, create, with a handler that
// gives each view a toolkit GL canvas in a plain panel), in the same run and the same shown frame, each
// switch followed by the toolkit's pending events (the views drawing). The canvas adds its view
// containers with their toolbars, the registry, the stored state sent again and its log; the ratio of its
// time to the bare calls' (counter "x_library", limit 1.2) shows what that costs. Run under xvfb-run.
#include "BaselineRatio.h"
#include "PhantomInLibrary.h"
#include "ShortRun.h"
#include "ToolkitStart.h"

#include "App/Views/VeloCanvas3D.h"
#include "App/Volume/VeloMedicalObject3D.h"
#include "Core/Application/VeloCoreServices.h"
#include "Core/Layouts/LayoutManager.h"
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

// The windows of a layout made by bare calls: a GL canvas per view in the panel, at its fractions.
class BareWindows : public CVisuLayoutCallbackHandler {
public:
    explicit BareWindows(wxWindow* panel) : m_Panel(panel) {}
    bool CreateViewWindow(VisuViewInfo view, int) override {
        const wxSize size = m_Panel->GetClientSize();
        auto* window = new VisuWx::VisuGLCanvas(m_Panel);
        window->SetSize(int(view.GetPositionX() * size.x), int(view.GetPositionY() * size.y),
                        int(view.GetSizeX() * size.x), int(view.GetSizeY() * size.y));
        view.SetWindowHandle(static_cast<wxWindow*>(window));
        return true;
    }
    void DestroyWindows() { m_Panel->DestroyChildren(); }

private:
    wxWindow* m_Panel;
};

// The toolkit, the program's services for the library and the phantom in the library, once.
class Stage {
public:
    Stage() {
        if (!m_Library.Ready())
            return;
        m_Frame = new wxFrame(nullptr, wxID_ANY, "canvas", wxPoint(0, 0), wxSize(1600, 700));
        auto* sizer = new wxBoxSizer(wxHORIZONTAL);
        m_Canvas = new VeloCanvas3D(m_Frame);
        m_Bare = new wxPanel(m_Frame);
        sizer->Add(m_Canvas, 1, wxEXPAND);
        sizer->Add(m_Bare, 1, wxEXPAND);
        m_Frame->SetSizer(sizer);
        m_Frame->Show();
        m_Frame->Layout();
        DrainToolkit();
        m_BareWindows = std::make_unique<BareWindows>(m_Bare);
        m_Canvas->SetLayoutSpec(4097, false, false, 0, false, true, true, true);
        MakeBare(4097);
        DrainToolkit();
        m_Ready = m_Canvas->HasLayout() && VisuContext::Instance().GetLayout(BareKey()) != nullptr;
    }
    bool Ready() const { return m_Ready; }

    void SwitchCanvas(int mode) {
        m_Canvas->SetLayoutSpec(mode, false, false, 0, false, true, true, true);
        DrainToolkit();
    }
    void SwitchBare(int mode) {
        MakeBare(mode);
        DrainToolkit();
    }

private:
    VisuLayoutKey BareKey() const { return static_cast<VisuLayoutKey>(reinterpret_cast<std::intptr_t>(m_Bare)); }
    void MakeBare(int mode) {
        VisuContext& facade = VisuContext::Instance();
        facade.DestroyLayout(BareKey());
        m_BareWindows->DestroyWindows();
        const wxString description = VeloCore::CanvasLayout::LayoutManager::GetInstance().GetLayoutDescription(mode);
        facade.CreateLayout(BareKey(), m_BareWindows.get(), description.utf8_string(), std::string(),
                            VisuLayoutOptions());
    }

    PhantomInLibrary m_Library{"CanvasBench", Side, false};
    wxFrame* m_Frame = nullptr;
    VeloCanvas3D* m_Canvas = nullptr;
    wxPanel* m_Bare = nullptr;
    std::unique_ptr<BareWindows> m_BareWindows;
    bool m_Ready = false;
};

Stage& TheStage() {
    // Left to the end of the process: the toolkit and the library go with it.
    static Stage* stage = new Stage();
    return *stage;
}

void CanvasLayoutSwitchesBesideBareLibraryCalls(benchmark::State& state) {
    Stage& stage = TheStage();
    if (!stage.Ready()) {
        state.SkipWithError("no X display, or the phantom did not load into the library");
        return;
    }
    RunBesideBaseline(
        state,
        [&stage] {
            stage.SwitchCanvas(4100);
            stage.SwitchCanvas(4097);
        },
        [&stage] {
            stage.SwitchBare(4100);
            stage.SwitchBare(4097);
        },
        1.2, "x_library", 2);
}

BENCHMARK(CanvasLayoutSwitchesBesideBareLibraryCalls)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Apply(ShortRun);

} // namespace
