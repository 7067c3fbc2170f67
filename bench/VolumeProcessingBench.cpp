// The 3D processing on cone-beam sized volumes, each beside a baseline in the same run
// (BaselineRatio.h): the volume normaliser and the analysis's stretch of 512 x 512 x 400 16-bit samples
// against a memcpy of the volume (at most 3 x), and one iteration of the anisotropic diffusion on 256^3
// against one iteration of the toolkit's anisotropic diffusion on the same samples, both on the same
// number of threads (at most 1 x). The diffusion runs as the realistic renderer runs it: sigma 1, lambda
// 70 with the automatic schedule, through the process-wide BufferTools instance. Its rows run at 8
// threads and at one per core.
#include "BaselineRatio.h"
#include "ShortRun.h"

#include "BufferTools/BufferToolsSingleton.h"
#include "VisuCore/Events/FilterProgress.h"
#include "Visualization/Processing/anisotropicDiffusion3DFilter.h"
#include "Visualization/Processing/imageAnalyse.h"
#include "Visualization/Volume/VolumeNormalizerFilter.h"
#include "Volume/CVolumeBuffer.h"
#include "Volume/VolumeParallel.h"

#include <vtkImageAnisotropicDiffusion3D.h>
#include <vtkImageData.h>
#include <vtkNew.h>
#include <vtkSMPTools.h>

#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <thread>

namespace {

constexpr int Side = 512;
constexpr int Slices = 400;
constexpr int64_t VolumeBytes = int64_t(Side) * Side * Slices * 2;
constexpr int DiffusionSide = 256;

// Signed samples from -1000 to 3000: the normaliser maps them on every run.
CVolumeBuffer& ScanVolume() {
    static CVolumeBuffer volume = [] {
        CVolumeBuffer v({Side, Side, Slices}, 2, 16, true);
        std::mt19937 random(1);
        auto* samples = reinterpret_cast<int16_t*>(v.GetData());
        for (int64_t i = 0; i < VolumeBytes / 2; ++i)
            samples[i] = static_cast<int16_t>(int(random() % 4001) - 1000);
        return v;
    }();
    return volume;
}

class NoProgress : public FilterProgress {
public:
    void OnProgress(double, bool*) override {}
};

// At most 3 times a memcpy of the volume.
void Normaliser(benchmark::State& state) {
    CVolumeBuffer& volume = ScanVolume();
    Copier copy(VolumeBytes, volume.GetData());
    NoProgress progress;
    VolumeNormalizerFilter normaliser(true, 12);
    RunBesideBaseline(
        state,
        [&] {
            // After the first run the samples span 0 .. 4094: each run maps them again.
            normaliser.Apply(volume, progress);
            benchmark::DoNotOptimize(volume.GetData());
        },
        copy, 3.0, "x_memcpy", 2);
    state.SetBytesProcessed(state.iterations() * 2 * VolumeBytes);
}
BENCHMARK(Normaliser)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(6)->Apply(ShortRun);

// At most 3 times a memcpy of the volume.
void Stretch(benchmark::State& state) {
    CVolumeBuffer& volume = ScanVolume();
    Copier copy(VolumeBytes, volume.GetData());
    Visualization::Processing::imageAnalyse analysis;
    const int size[3] = {Side, Side, Slices};
    // Unsigned 16-bit: after the first run 0 .. 4095, which each run maps onto itself again.
    analysis.Setup(volume.GetData(), size, 2);
    RunBesideBaseline(
        state,
        [&] {
            analysis.Stretch();
            benchmark::DoNotOptimize(volume.GetData());
        },
        copy, 3.0, "x_memcpy", 2);
    state.SetBytesProcessed(state.iterations() * 2 * VolumeBytes);
}
BENCHMARK(Stretch)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(6)->Apply(ShortRun);

// 12-bit samples of a noisy object: a sphere of 2000 in 500, noise of +-200.
CVolumeBuffer& DiffusionVolume() {
    static CVolumeBuffer volume = [] {
        CVolumeBuffer v({DiffusionSide, DiffusionSide, DiffusionSide}, 2, 12, false);
        std::mt19937 random(2);
        auto* samples = reinterpret_cast<uint16_t*>(v.GetData());
        const int c = DiffusionSide / 2;
        for (int z = 0; z < DiffusionSide; ++z)
            for (int y = 0; y < DiffusionSide; ++y)
                for (int x = 0; x < DiffusionSide; ++x) {
                    const bool inside = (x - c) * (x - c) + (y - c) * (y - c) + (z - c) * (z - c) < 80 * 80;
                    *samples++ = static_cast<uint16_t>((inside ? 2000 : 500) + int(random() % 401) - 200);
                }
        return v;
    }();
    return volume;
}

// At most 1 times the toolkit's diffusion, on the same threads.
void DiffusionIteration(benchmark::State& state) {
    const int threads = state.range(0) > 0 ? static_cast<int>(state.range(0))
                                           : static_cast<int>(std::thread::hardware_concurrency());
    VolumeParallel::SetWorkerLimit(threads);
    vtkSMPTools::Initialize(threads);

    CVolumeBuffer ours(DiffusionVolume());
    Visualization::Processing::anisotropicDiffusion3DFilter filter(BufferToolsSingleton::GetInstance(3));
    filter.SetParameters(&ours, 1, 1.0f, 8.0f, 70.0f, 1.0f);
    filter.SetLambdaFactor(0.9f);

    vtkNew<vtkImageData> image;
    image->SetDimensions(DiffusionSide, DiffusionSide, DiffusionSide);
    image->AllocateScalars(VTK_UNSIGNED_SHORT, 1);
    std::memcpy(image->GetScalarPointer(), DiffusionVolume().GetData(),
                static_cast<size_t>(DiffusionVolume().GetVolumeBytes()));
    vtkNew<vtkImageAnisotropicDiffusion3D> toolkit;
    toolkit->SetInputData(image);
    toolkit->SetNumberOfIterations(1);
    toolkit->SetEnableSMP(true);
    toolkit->SetNumberOfThreads(threads);

    bool ok = true;
    RunBesideBaseline(
        state,
        [&] {
            // The schedule is computed on every run, as on every import.
            filter.SetAutomaticLambdas(true);
            ok = filter.Run(nullptr, nullptr) && ok;
        },
        [&] {
            toolkit->Modified();
            toolkit->Update();
            benchmark::DoNotOptimize(toolkit->GetOutput()->GetScalarPointer());
        },
        1.0, "x_toolkit", 2);
    VolumeParallel::SetWorkerLimit(0);
    state.counters["threads"] = threads;
    if (!ok)
        state.SkipWithError("the diffusion failed");
}
BENCHMARK(DiffusionIteration)
    ->Arg(8)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5)
    ->Apply(ShortRun);

} // namespace
