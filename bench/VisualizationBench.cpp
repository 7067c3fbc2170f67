// The 3D charge and the reformat of a cone-beam sized volume (512 x 512 x 400, 12 bits in 16-bit words),
// each beside the toolkit doing the same work on the same data in the same iterations: the charge's
// median reduction against vtkImageShrink3D in median mode, the reformat of an oblique slab against
// one vtkImageReslice with SMP. The counter "x toolkit" is our time over the toolkit's.
#include "VisuCore/Events/VoidProgress.h"
#include "Visualization/Processing/Reformat.h"
#include "Visualization/Volume/CVisuVolume.h"
#include "Visualization/Volume/SyncVolume3DCharger.h"
#include "Visualization/Volume/VolumeChargingSettings.h"
#include "Volume/CVolumeBuffer.h"

#include <vtkImageData.h>
#include <vtkImageReslice.h>
#include <vtkImageShrink3D.h>
#include <vtkMatrix4x4.h>
#include <vtkSmartPointer.h>

#include "ShortRun.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <random>

namespace {

constexpr int Side = 512;
constexpr int Slices = 400;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A published volume with a smooth body and noise, as a scanner gives; made once.
CVisuVolume& Volume() {
    static std::unique_ptr<CVisuVolume> volume = [] {
        Visualization::SetVolumeChargingOff(true);
        auto v = std::make_unique<CVisuVolume>();
        CVolumeBuffer* buffer = v->ResetBuffer();
        v->AllocateBuffer(buffer, Side, Side, Slices, 2, 12, false);
        std::mt19937 random(7);
        auto* samples = reinterpret_cast<uint16_t*>(buffer->GetData());
        for (int z = 0; z < Slices; ++z)
            for (int y = 0; y < Side; ++y)
                for (int x = 0; x < Side; ++x, ++samples) {
                    const double r = std::hypot(x - Side / 2.0, y - Side / 2.0);
                    *samples = static_cast<uint16_t>((r < 200 ? 1500 : 200) + random() % 200);
                }
        v->PublishBuffer(buffer);
        VolumeSetup setup;
        setup.spacing[0] = setup.spacing[1] = setup.spacing[2] = 0.2;
        v->Setup(setup);
        return v;
    }();
    return *volume;
}

void ChargeVolume(benchmark::State& state) {
    CVisuVolume& volume = Volume();
    vtkImageData* image = volume.GetImageData();
    double ours = 0, toolkit = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        SyncVolume3DCharger charger;
        charger.Load(nullptr, nullptr, &volume.GetBuffer());
        benchmark::DoNotOptimize(charger.GetImageData());
        const double elapsed = Seconds(start);
        ours += elapsed;
        state.SetIterationTime(elapsed);

        const Clock::time_point baseline = Clock::now();
        auto shrink = vtkSmartPointer<vtkImageShrink3D>::New();
        shrink->SetInputData(image);
        shrink->SetShrinkFactors(2, 2, 2);
        shrink->MedianOn();
        shrink->SetEnableSMP(true);
        shrink->Update();
        benchmark::DoNotOptimize(shrink->GetOutput()->GetScalarPointer());
        toolkit += Seconds(baseline);
    }
    state.counters["x toolkit"] = ours / toolkit;
    state.SetBytesProcessed(state.iterations() * int64_t(Side) * Side * Slices * 2);
}
BENCHMARK(ChargeVolume)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3)->Apply(ShortRun);

// A slab 400 x 400 x 40 voxels turned by 30 degrees about z and 20 about x, through the centre.
ReformatPlanes ObliqueSlab(double axes[9]) {
    const double a = 30 * M_PI / 180, b = 20 * M_PI / 180;
    const double turnZ[9] = {std::cos(a), -std::sin(a), 0, std::sin(a), std::cos(a), 0, 0, 0, 1};
    const double turnX[9] = {1, 0, 0, 0, std::cos(b), -std::sin(b), 0, std::sin(b), std::cos(b)};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            axes[r * 3 + c] = 0;
            for (int k = 0; k < 3; ++k)
                axes[r * 3 + c] += turnZ[r * 3 + k] * turnX[k * 3 + c];
        }
    ReformatPlanes planes;
    // The second normal is flipped back by the reformat's own flip of its second axis.
    for (int i = 0; i < 3; ++i)
        for (int r = 0; r < 3; ++r)
            planes.matrices[static_cast<size_t>(i)][static_cast<size_t>(r * 4 + 2)] =
                (i == 1 ? -1 : 1) * axes[r * 3 + i];
    planes.cropBoxActive = true;
    const Vector3d centre((Side - 1) / 2.0, (Side - 1) / 2.0, (Slices - 1) / 2.0);
    planes.cropCorners = {centre - Vector3d(200, 0, 0), centre + Vector3d(200, 0, 0), centre - Vector3d(0, 200, 0),
                          centre + Vector3d(0, 200, 0), centre - Vector3d(0, 0, 20),  centre + Vector3d(0, 0, 20)};
    return planes;
}

void ReformatObliqueSlab(benchmark::State& state) {
    CVisuVolume& volume = Volume();
    double axes[9];
    const ReformatPlanes planes = ObliqueSlab(axes);
    // The same sampling for the toolkit alone: output p reads centre + axes (p - centre).
    const Vector3d centre = 0.5 * (planes.cropCorners[0] + planes.cropCorners[1]);
    auto resliceAxes = vtkSmartPointer<vtkMatrix4x4>::New();
    for (int r = 0; r < 3; ++r) {
        double shift = centre[r];
        for (int c = 0; c < 3; ++c) {
            resliceAxes->SetElement(r, c, axes[r * 3 + c]);
            shift -= axes[r * 3 + c] * centre[c];
        }
        resliceAxes->SetElement(r, 3, shift);
    }
    double ours = 0, toolkit = 0;
    for (auto _ : state) {
        CVolumeBuffer result({1, 1, 1}, 2, 12, false);
        double matrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        std::vector<CVisuPoint> positions;
        std::vector<std::array<double, 6>> orientations;
        const Clock::time_point start = Clock::now();
        Reformat reformat(volume, planes);
        reformat.Run(result, 0.2, matrix, positions, orientations);
        benchmark::DoNotOptimize(result.GetData());
        const double elapsed = Seconds(start);
        ours += elapsed;
        state.SetIterationTime(elapsed);

        const Clock::time_point baseline = Clock::now();
        auto reslice = vtkSmartPointer<vtkImageReslice>::New();
        reslice->SetInputData(volume.GetImageData());
        reslice->SetResliceAxes(resliceAxes);
        reslice->SetInterpolationModeToLinear();
        reslice->SetOutputSpacing(1, 1, 1);
        reslice->SetOutputOrigin(centre.x - 200, centre.y - 200, centre.z - 20);
        reslice->SetOutputExtent(0, 400, 0, 400, 0, 40);
        reslice->SetEnableSMP(true);
        reslice->Update();
        benchmark::DoNotOptimize(reslice->GetOutput()->GetScalarPointer());
        toolkit += Seconds(baseline);
    }
    state.counters["x toolkit"] = ours / toolkit;
    state.SetBytesProcessed(state.iterations() * int64_t(401) * 401 * 41 * 2);
}
BENCHMARK(ReformatObliqueSlab)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10)
    ->Apply(ShortRun);

} // namespace
