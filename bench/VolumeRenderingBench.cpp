// The 3D view's volume rendering of a cone-beam sized volume (512 x 512 x 400, 12 bits in 16-bit words)
// into a 512 x 512 window, in composite and maximum-intensity blending, as the 3D view renders it: the
// volume's charged image, through the mapper the mapper choice installs, with the settings the view
// gives each kind at its default rendering quality. The row's argument is the kind the view requests:
// 0 (GPU ray casting, what the default preferences ask; Mesa's software GL runs it, so it is
// installed), 1 (fixed point) or 2 (3D texture). Beside it, in the same iterations, the toolkit's stock
// fixed-point ray caster renders the full volume with the same property, camera and number of threads
// (LP_NUM_THREADS, which the software GL uses, and the most any ray caster of the process runs). The
// counter "x_fixedpoint" is our time over the stock mapper's. Needs an X display:
//   xvfb-run -a build/bench/VolumeRenderingBench
#include "BaselineRatio.h"
#include "GraphicsDriverPin.h"
#include "ShortRun.h"

#include "Visualization/Layouts/VolumeMapper.h"
#include "Visualization/Volume/CVisuVolume.h"
#include "Visualization/Volume/VolumeChargingSettings.h"
#include "Visualization/VolumeRendering/VolumeTextureMapper3DProvider.h"
#include "Volume/CVolumeBuffer.h"

#include <vtkCamera.h>
#include <vtkColorTransferFunction.h>
#include <vtkFixedPointVolumeRayCastMapper.h>
#include <vtkImageData.h>
#include <vtkMultiThreader.h>
#include <vtkNew.h>
#include <vtkOpenGLRenderWindow.h>
#include <vtkPiecewiseFunction.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>
#include <vtkVolume.h>
#include <vtkVolumeProperty.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <sstream>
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

// A head phantom: air with noise, soft tissue in a cylinder, a ring of bone and a dental arch of
// dense spheres; charged on this thread as the 3D view's volume is.
CVisuVolume& Volume() {
    static std::unique_ptr<CVisuVolume> volume = [] {
        Visualization::SetVolumeChargingOff(false);
        Visualization::SetAsynchronousCharging(false);
        auto v = std::make_unique<CVisuVolume>();
        CVolumeBuffer* buffer = v->ResetBuffer();
        v->AllocateBuffer(buffer, Side, Side, Slices, 2, 12, false);
        std::mt19937 random(7);
        auto* samples = reinterpret_cast<uint16_t*>(buffer->GetData());
        for (int z = 0; z < Slices; ++z)
            for (int y = 0; y < Side; ++y)
                for (int x = 0; x < Side; ++x, ++samples) {
                    const double r = std::hypot(x - Side / 2.0, y - Side / 2.0);
                    double value = r < 200 ? 1000 : 50;
                    if (r > 150 && r < 170)
                        value = 2500;
                    const double arch = std::hypot((x - Side / 2.0) / 1.2, y - Side / 2.0 - 40);
                    if (z > 180 && z < 230 && std::abs(arch - 110) < 18 && (x / 24) % 2 == 0)
                        value = 3200;
                    *samples = static_cast<uint16_t>(value + random() % 100);
                }
        v->PublishBuffer(buffer);
        VolumeSetup setup;
        setup.spacing[0] = setup.spacing[1] = setup.spacing[2] = 0.2;
        v->Setup(setup);
        return v;
    }();
    return *volume;
}

// A bone-like model: transparent below soft tissue, opaque bone; shaded, linear, as the 3D view's
// default preferences ask.
vtkSmartPointer<vtkVolumeProperty> BoneProperty() {
    auto property = vtkSmartPointer<vtkVolumeProperty>::New();
    vtkNew<vtkColorTransferFunction> colour;
    colour->AddRGBPoint(0, 0, 0, 0);
    colour->AddRGBPoint(1500, 0.8, 0.5, 0.4);
    colour->AddRGBPoint(3000, 1.0, 1.0, 0.9);
    vtkNew<vtkPiecewiseFunction> opacity;
    opacity->AddPoint(0, 0);
    opacity->AddPoint(1200, 0);
    opacity->AddPoint(2000, 0.2);
    opacity->AddPoint(3000, 0.8);
    property->SetColor(colour);
    property->SetScalarOpacity(opacity);
    property->SetScalarOpacityUnitDistance(1.0);
    property->SetInterpolationTypeToLinear();
    property->ShadeOn();
    return property;
}

// One off-screen window looking at the volume from the 3D view's default angles.
class Scene {
public:
    Scene() {
        Threads();
        window->SetOffScreenRendering(1);
        window->SetSize(WindowSide, WindowSide);
        window->AddRenderer(renderer);
        volume->SetProperty(BoneProperty());
    }

    void Look() {
        renderer->ResetCamera();
        vtkCamera* camera = renderer->GetActiveCamera();
        camera->Azimuth(60);
        camera->Elevation(-40);
        camera->OrthogonalizeViewUp();
        camera->Roll(290);
        renderer->ResetCameraClippingRange();
    }

    void Render() {
        window->Render();
        window->WaitForCompletion();
    }

    vtkNew<vtkRenderWindow> window;
    vtkNew<vtkRenderer> renderer;
    vtkNew<vtkVolume> volume;
};

// The 3D view: the charged image through the chosen mapper, with the settings the view gives each
// kind at the default rendering quality.
class ViewScene : public Scene {
public:
    explicit ViewScene(int kind) {
        chooser.SetInput(Volume().GetChargedImageData());
        Visualization::VolumeMapperSettings gpu;
        gpu.AutoAdjustSampleDistances = true;
        gpu.MinimumImageSampleDistance = 1.0;
        gpu.ImageSampleDistance = 1.0;
        gpu.SampleDistance = 1.0;
        gpu.MaximumImageSampleDistance = 2.5;
        chooser.SetSettings(0, gpu);
        Visualization::VolumeMapperSettings texture;
        texture.LimitTextureSize = true;
        texture.MaximumTextureVoxels = 16777216;
        chooser.SetSettings(2, texture);
        Visualization::VolumeMapperSettings fixed;
        fixed.AutoAdjustSampleDistances = true;
        fixed.ImageSampleDistance = 2.0;
        fixed.MinimumImageSampleDistance = 2.0;
        fixed.MaximumImageSampleDistance = 5.0;
        chooser.SetSettings(1, fixed);
        chooser.SetKind(kind);
        chooser.AttachMapper(volume, renderer);
        Look();
    }

    Visualization::VolumeMapper chooser;
};

// The stock fixed-point ray caster over the full volume.
class StockScene : public Scene {
public:
    StockScene() {
        mapper->SetInputData(Volume().GetImageData());
        mapper->SetNumberOfThreads(Threads());
        volume->SetMapper(mapper);
        renderer->AddVolume(volume);
        Look();
    }

    vtkNew<vtkFixedPointVolumeRayCastMapper> mapper;
};

std::string Renderer(vtkRenderWindow* window) {
    std::istringstream capabilities(window->ReportCapabilities());
    std::string line;
    while (std::getline(capabilities, line))
        if (line.find("OpenGL renderer string:") != std::string::npos)
            return line.substr(line.find(':') + 1);
    return " unknown";
}

ViewScene& View(int kind) {
    // The pool the views' mappers go back to at their end: made before the views, so that it goes after them.
    static Visualization::VolumeTextureMapper3DProvider& pool =
        Visualization::VolumeTextureMapper3DProvider::Instance();
    (void)pool;
    static std::map<int, std::unique_ptr<ViewScene>> views;
    std::unique_ptr<ViewScene>& view = views[kind];
    if (view == nullptr) {
        view = std::make_unique<ViewScene>(kind);
        view->Render();
        static const bool told = [&] {
            const int* size = view->chooser.GetInput()->GetDimensions();
            std::printf("GL_RENDERER:%s; charged image %d x %d x %d; %d threads\n",
                        Renderer(view->window).c_str(), size[0], size[1], size[2], Threads());
            return true;
        }();
        (void)told;
    }
    return *view;
}

void Render(benchmark::State& state, int blend) {
    PinGraphicsDriver();
    ViewScene& ours = View(static_cast<int>(state.range(0)));
    static StockScene stock;
    vtkVolumeMapper* mapper = vtkVolumeMapper::SafeDownCast(ours.chooser.GetMapper());
    mapper->SetBlendMode(blend);
    stock.mapper->SetBlendMode(blend);
    RunBesideBaseline(
        state, [&] { ours.Render(); }, [&] { stock.Render(); }, 0.5, "x_fixedpoint", 2);
    state.SetLabel(
        std::string(blend == vtkVolumeMapper::COMPOSITE_BLEND ? "composite, " : "maximum intensity, ") +
        mapper->GetClassName());
}

// A row for each mapper kind of the view (0 GPU ray casting, 1 fixed point, 2 3D texture).
void OnEachMapperKind(benchmark::internal::Benchmark* rows) {
    rows->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(4)->DenseRange(0, 2)->Apply(ShortRun);
}

void RenderComposite(benchmark::State& state) {
    Render(state, vtkVolumeMapper::COMPOSITE_BLEND);
}
BENCHMARK(RenderComposite)->Apply(OnEachMapperKind);

void RenderMaximumIntensity(benchmark::State& state) {
    Render(state, vtkVolumeMapper::MAXIMUM_INTENSITY_BLEND);
}
BENCHMARK(RenderMaximumIntensity)->Apply(OnEachMapperKind);

} // namespace
