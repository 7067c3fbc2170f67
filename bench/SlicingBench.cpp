// The slicing tool's parallel series on a cone-beam sized volume (512 x 512 x 400 signed 16-bit
// samples) without objects: 20 slices of an oblique plane, each with its description and overlay,
// beside 20 cuts of the same planes by vtkImageReslice on all threads (SMP), on the same number of
// threads (BaselineRatio.h): at most 1 x. Every series is new: the slice cache is emptied before each.
#include "BaselineRatio.h"
#include "ShortRun.h"

#include "VisuCore/CutPlanes/CutPlane.h"
#include "VisuCore/Enums/PipelineType.h"
#include "Visualization/CutPlanes/CutPlanesOrientedManager.h"
#include "Visualization/CutPlanes/SliceImageCache.h"
#include "Visualization/CutPlanes/SlicingTool.h"
#include "Visualization/Volume/CVisuVolume.h"
#include "Visualization/Volume/VolumeChargingSettings.h"

#include <vtkImageData.h>
#include <vtkImageReslice.h>
#include <vtkMultiThreader.h>
#include <vtkNew.h>
#include <vtkSMPTools.h>
#include <vtkSmartPointer.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <random>
#include <thread>
#include <vector>

namespace {

constexpr int Side = 512;
constexpr int Slices = 400;
constexpr int SeriesLength = 20;

// Smooth anatomy-like structures under noise, -1024 .. 3071.
vtkImageData* ScanVolume() {
    static vtkSmartPointer<vtkImageData> volume = [] {
        auto image = vtkSmartPointer<vtkImageData>::New();
        image->SetDimensions(Side, Side, Slices);
        image->AllocateScalars(VTK_SHORT, 1);
        auto* samples = static_cast<short*>(image->GetScalarPointer());
        std::mt19937 random(4);
        for (int z = 0; z < Slices; ++z)
            for (int y = 0; y < Side; ++y)
                for (int x = 0; x < Side; ++x) {
                    const double r = std::hypot(x - 256.0, y - 256.0, (z - 200.0) * 1.2);
                    const int base = r < 150 ? 1200 : r < 200 ? 200 : -1000;
                    *samples++ =
                        static_cast<short>(std::clamp(base + int(random() % 201) - 100, -1024, 3071));
                }
        return image;
    }();
    return volume;
}

void UseThreads(int threads) {
    vtkSMPTools::Initialize(threads);
    vtkMultiThreader::SetGlobalDefaultNumberOfThreads(threads);
}

// A series of the first oblique plane, turned out of the axial plane, across the middle of its range.
struct ObliqueSeries {
    ObliqueSeries() {
        manager.SetVolumeExtent({{0, Side - 1, 0, Side - 1, 0, Slices - 1}});
        manager.Rotate(0.35, {{1.0, 0.4, 0.0}});
        Visualization::SetVolumeChargingOff(true);
        geometry = std::make_unique<CVisuVolume>();
        Visualization::SetVolumeChargingOff(false);
        geometry->SetSpacing(1.0, 1.0, 1.0);
        const double orientation[6] = {1, 0, 0, 0, 1, 0};
        geometry->SetOrientation(orientation);
        source.pipelineType = PipelineType::PL_O1;
        source.manager = &manager;
        source.planeId = 0;
        source.rangeStart = 0.45;
        source.rangeEnd = 0.55;
        source.count = SeriesLength;
        source.spacing = 1.0;
        source.direction = manager.GetPlane(0)->GetNormal();
        source.volume = ScanVolume();
        source.geometry = geometry.get();
    }
    void operator()() {
        SliceImageCache::Instance().Clear();
        Slicing::SlicingDataList images;
        Slicing::SlicingTool::SliceSeries(source, 0, images);
        if (images.size() != SeriesLength)
            std::abort();
        benchmark::DoNotOptimize(images.back()->GetImage().GetImageData()->GetScalarPointer());
    }

    CutPlanesOrientedManager manager;
    std::unique_ptr<CVisuVolume> geometry;
    Slicing::SeriesSource source;
};

// The toolkit's reslice of the planes of the series: each slice's corner and pixel steps, its size.
struct SeriesReslice {
    explicit SeriesReslice(ObliqueSeries& series) {
        Slicing::SlicingDataList images;
        Slicing::SlicingTool::SliceSeries(series.source, 0, images);
        for (const auto& image : images) {
            const Slicing::SlicingInfo& info = image->GetInfo();
            Cut cut;
            cut.origin = info.GetOrigin();
            const std::array<double, 3> u = info.GetAxisU();
            const std::array<double, 3> v = info.GetAxisV();
            for (int a = 0; a < 3; ++a) {
                cut.axes[a] = u[a];
                cut.axes[3 + a] = v[a];
            }
            cut.axes[6] = u[1] * v[2] - u[2] * v[1];
            cut.axes[7] = u[2] * v[0] - u[0] * v[2];
            cut.axes[8] = u[0] * v[1] - u[1] * v[0];
            cut.width = info.GetRegion()[2];
            cut.height = info.GetRegion()[3];
            cuts.push_back(cut);
        }
        reslice->SetInputData(ScanVolume());
        reslice->SetOutputDimensionality(2);
        reslice->SetInterpolationModeToLinear();
        reslice->SetOutputOrigin(0, 0, 0);
        reslice->SetOutputSpacing(1, 1, 1);
        reslice->SetEnableSMP(true);
    }
    void operator()() {
        for (const Cut& cut : cuts) {
            reslice->SetResliceAxesDirectionCosines(cut.axes.data(), cut.axes.data() + 3,
                                                    cut.axes.data() + 6);
            reslice->SetResliceAxesOrigin(cut.origin.data());
            reslice->SetOutputExtent(0, cut.width - 1, 0, cut.height - 1, 0, 0);
            reslice->Update();
            benchmark::DoNotOptimize(reslice->GetOutput()->GetScalarPointer());
        }
    }

    struct Cut {
        std::array<double, 3> origin{};
        std::array<double, 9> axes{};
        int width = 0;
        int height = 0;
    };
    std::vector<Cut> cuts;
    vtkNew<vtkImageReslice> reslice;
};

// At most 1 x the toolkit's reslice of the same planes.
void ObliqueParallelSeries(benchmark::State& state) {
    const int threads = state.range(0) > 0 ? static_cast<int>(state.range(0))
                                           : static_cast<int>(std::thread::hardware_concurrency());
    UseThreads(threads);
    ObliqueSeries ours;
    SeriesReslice reslice(ours);
    RunBesideBaseline(state, ours, reslice, 1.0, "x_reslice", 2);
    state.counters["threads"] = threads;
    SliceImageCache::Instance().Clear();
}
BENCHMARK(ObliqueParallelSeries)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10)
    ->Apply(ShortRun);

} // namespace
