// The 3D view's render of the head phantom (512 x 512 x 400, 12 bits in 16-bit words) into a 512 x 512
// window, in composite and maximum-intensity blending, through the view itself: the rendering 3D view
// with the default preferences at rendering quality 0 (its mapper choice, settings, camera fitting and
// the current rendering model's transfer functions). Beside it, in the same iterations, the toolkit's
// fixed-point ray caster at its defaults renders the same image with the same transfer functions from
// the view's camera into a window of the same size. The counter "x_fixedpoint" is the view's time over
// the stock mapper's; at most 0.5. Needs an X display:
//   xvfb-run -a build/bench/View3DBench
#include "BaselineRatio.h"
#include "GraphicsDriverPin.h"
#include "ShortRun.h"

#include "PhantomVolume.h"
#include "VisuCore/Display/LUTLevelWidth.h"
#include "VisuCore/Enums/PipelineType.h"
#include "Visualization/Context/CVisuManager.h"
#include "Visualization/Context/VisualizationServices.h"
#include "Visualization/Layouts/RenderingModel.h"
#include "Visualization/Layouts/RenderingView3D.h"
#include "Visualization/Preferences/CVisuPreferences.h"
#include "Visualization/Volume/CVisuVolume.h"
#include "Visualization/Volume/VolumeChargingSettings.h"
#include "Volume/CVolumeBuffer.h"

#include <vtkCamera.h>
#include <vtkColorTransferFunction.h>
#include <vtkFixedPointVolumeRayCastMapper.h>
#include <vtkImageData.h>
#include <vtkMultiThreader.h>
#include <vtkNew.h>
#include <vtkPiecewiseFunction.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>
#include <vtkVolume.h>
#include <vtkVolumeMapper.h>
#include <vtkVolumeProperty.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

constexpr int Side = 512;
constexpr int Slices = 400;
constexpr int WindowSide = 512;

// The software GL's threads, which every ray caster of the process gets too. Set before the first
// context exists.
int Threads() {
    static const int threads = [] {
        const char* given = std::getenv("LP_NUM_THREADS");
        if (given == nullptr || std::atoi(given) < 1)
            setenv("LP_NUM_THREADS", "8", 1);
        const int count = std::atoi(std::getenv("LP_NUM_THREADS"));
        vtkMultiThreader::SetGlobalMaximumNumberOfThreads(count);
        return count;
    }();
    return threads;
}

// Bone and teeth of the phantom: clear below soft tissue, opaque enamel.
class BoneModel : public RenderingModel {
public:
    std::vector<std::array<double, 4>> GetColorPoints() const override {
        return {{{0.0, 0.0, 0.0, 0.0}}, {{1500.0, 0.8, 0.5, 0.4}}, {{3500.0, 1.0, 1.0, 0.9}}};
    }
    std::vector<std::array<double, 2>> GetOpacityPoints() const override {
        return {{{0.0, 0.0}}, {{1200.0, 0.0}}, {{2200.0, 0.3}}, {{3500.0, 0.9}}};
    }
    std::vector<std::array<double, 2>> GetGradientOpacityPoints() const override { return {{{0.0, 1.0}}}; }
    bool GetLightParameter(int, double&) const override { return false; }
};

// The phantom loaded as the program loads a volume, and the 3D view of a layout on it.
class Scene {
public:
    Scene() {
        modelInstallation = Visualization::Services::RenderingModels().Install(&model);
        {
            const PhantomVolume phantom(Side, Side, Slices);
            CVolumeBuffer* buffer = volume.ResetBuffer();
            volume.AllocateBuffer(buffer, Side, Side, Slices, 2, 12, false);
            for (int z = 0; z < Slices; ++z)
                for (int y = 0; y < Side; ++y)
                    std::memcpy(buffer->GetSlicePointer(z) + static_cast<std::size_t>(y) * buffer->rowPitch,
                                &phantom.GetVoxels()[(static_cast<std::size_t>(z) * Side + y) * Side],
                                static_cast<std::size_t>(Side) * sizeof(std::uint16_t));
            volume.PublishBuffer(buffer);
        }
        VolumeSetup setup;
        setup.spacing[0] = setup.spacing[1] = setup.spacing[2] = PhantomVolume::VoxelSize;
        volume.Setup(setup);
        CVisuManager::Create(volume, window);
        CVisuPreferences::Instance().SetRenderingQuality(0);

        VisuViewInfo info(PipelineType::PL_3D, 0, false, 0, 0, 1, 1);
        info.SetWindowWidth(WindowSide);
        info.SetWindowHeight(WindowSide);
        view = std::make_unique<RenderingView3D>(info, nullptr);
        view->SetCameraAngles(-40, 60, 290);

        // The stock mapper at its defaults, on the same image, transfer functions and camera.
        stockWindow->SetOffScreenRendering(1);
        stockWindow->SetSize(WindowSide, WindowSide);
        stockWindow->AddRenderer(stockRenderer);
        stockMapper->SetInputData(volume.GetImageData());
        stockVolume->SetMapper(stockMapper);
        stockVolume->SetProperty(view->GetVolumeProp()->GetProperty());
        stockRenderer->AddVolume(stockVolume);
        stockRenderer->SetBackground(view->GetRenderer()->GetBackground());
        stockRenderer->GetActiveCamera()->DeepCopy(view->GetRenderer()->GetActiveCamera());
        stockRenderer->ResetCameraClippingRange();
    }
    ~Scene() {
        view.reset();
        CVisuManager::Release();
    }

    void RenderView() {
        view->GetRenderWindow()->Render();
        view->GetRenderWindow()->WaitForCompletion();
    }
    void RenderStock() {
        stockWindow->Render();
        stockWindow->WaitForCompletion();
    }
    void SetBlendMode(int mode) {
        vtkVolumeMapper::SafeDownCast(view->GetVolumeProp()->GetMapper())->SetBlendMode(mode);
        stockMapper->SetBlendMode(mode);
    }

    // Read when the volume is made: the 3D image is charged, on this thread.
    struct Charging {
        Charging() {
            Threads();
            Visualization::SetVolumeChargingOff(false);
            Visualization::SetAsynchronousCharging(false);
        }
    } charging;
    BoneModel model;
    Orvane::ServiceToken modelInstallation;
    CVisuVolume volume;
    Visualization::Core::LUTLevelWidth window;
    std::unique_ptr<RenderingView3D> view;
    vtkNew<vtkRenderWindow> stockWindow;
    vtkNew<vtkRenderer> stockRenderer;
    vtkNew<vtkVolume> stockVolume;
    vtkNew<vtkFixedPointVolumeRayCastMapper> stockMapper;
};

Scene& TheScene() {
    PinGraphicsDriver();
    static Scene scene;
    static const bool told = [] {
        scene.RenderView();
        int dimensions[3] = {0, 0, 0};
        if (vtkImageData* input = vtkImageData::SafeDownCast(
                vtkVolumeMapper::SafeDownCast(scene.view->GetVolumeProp()->GetMapper())->GetInput()))
            input->GetDimensions(dimensions);
        std::printf("the view's mapper %s on %d x %d x %d; %d threads\n",
                    scene.view->GetVolumeProp()->GetMapper()->GetClassName(), dimensions[0], dimensions[1],
                    dimensions[2], Threads());
        return true;
    }();
    (void)told;
    return scene;
}

void Render(benchmark::State& state, int blend) {
    Scene& scene = TheScene();
    scene.SetBlendMode(blend);
    RunBesideBaseline(
        state, [&] { scene.RenderView(); }, [&] { scene.RenderStock(); }, 0.5, "x_fixedpoint", 2);
    state.SetLabel(blend == vtkVolumeMapper::COMPOSITE_BLEND ? "composite" : "maximum intensity");
}

void RenderComposite(benchmark::State& state) {
    Render(state, vtkVolumeMapper::COMPOSITE_BLEND);
}
BENCHMARK(RenderComposite)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(12)->Apply(ShortRun);

void RenderMaximumIntensity(benchmark::State& state) {
    Render(state, vtkVolumeMapper::MAXIMUM_INTENSITY_BLEND);
}
BENCHMARK(RenderMaximumIntensity)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(12)
    ->Apply(ShortRun);

} // namespace
