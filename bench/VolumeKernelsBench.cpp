// The volume kernels of the diffusion filter on a cone-beam sized volume (512 x 512 x 400 unsigned
// 16-bit samples), each beside a baseline in the same run (BaselineRatio.h), on every core: the Gaussian
// smoothing along x, y and z (sigma 1) against the toolkit's 3D Gaussian smoothing (sigma 1, radius
// factor 2, SMP on), at most 0.5 x; the smoothed gradient along z (sigma 1) against that smoothing
// followed by the toolkit's 3D gradient (SMP on), at most 0.5 x; and the diffusion's sample operations
// (look-up, flux weights, biased update) against a memcpy of the volume, each at most 1.5 x.
#include "BaselineRatio.h"
#include "ShortRun.h"

#include "BufferTools/BufferToolsSingleton.h"
#include "Visualization/Processing/DiffusionSampleOperations.h"
#include "Visualization/Processing/GaussianVolumeSmoothing.h"
#include "Visualization/Processing/VolumeGradients.h"
#include "Volume/CVolumeBuffer.h"

#include <vtkImageData.h>
#include <vtkImageGaussianSmooth.h>
#include <vtkImageGradient.h>
#include <vtkNew.h>

#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

namespace {

using namespace Visualization::Processing;

constexpr int Side = 512;
constexpr int Slices = 400;
constexpr int64_t Samples = int64_t(Side) * Side * Slices;
constexpr int64_t VolumeBytes = Samples * 2;

// 12-bit samples of a noisy object: a ball of 2000 in 500, noise of +-200.
CVolumeBuffer& Scan() {
    static CVolumeBuffer volume = [] {
        CVolumeBuffer v({Side, Side, Slices}, 2, 12, false);
        std::mt19937 random(3);
        auto* samples = reinterpret_cast<uint16_t*>(v.GetData());
        for (int z = 0; z < Slices; ++z)
            for (int y = 0; y < Side; ++y)
                for (int x = 0; x < Side; ++x) {
                    const int dx = x - Side / 2, dy = y - Side / 2, dz = z - Slices / 2;
                    const bool inside = dx * dx + dy * dy + dz * dz < 150 * 150;
                    *samples++ = static_cast<uint16_t>((inside ? 2000 : 500) + int(random() % 401) - 200);
                }
        return v;
    }();
    return volume;
}

// The scan as the toolkit's image, sharing nothing with ours.
vtkImageData* ScanImage() {
    static vtkNew<vtkImageData> image;
    if (image->GetNumberOfPoints() == 0) {
        image->SetDimensions(Side, Side, Slices);
        image->AllocateScalars(VTK_UNSIGNED_SHORT, 1);
        std::memcpy(image->GetScalarPointer(), Scan().GetData(), static_cast<size_t>(VolumeBytes));
    }
    return image;
}

void ConfigureSmoothing(vtkImageGaussianSmooth* smoothing) {
    smoothing->SetInputData(ScanImage());
    smoothing->SetDimensionality(3);
    smoothing->SetStandardDeviations(1.0, 1.0, 1.0);
    smoothing->SetRadiusFactors(2.0, 2.0, 2.0);
    smoothing->SetEnableSMP(true);
}

// At most 0.5 times the toolkit's smoothing.
void SmoothXYZ(benchmark::State& state) {
    CVolumeBuffer output({Side, Side, Slices}, 2, 12, false);
    BufferTools* tools = BufferToolsSingleton::GetInstance(3);
    vtkNew<vtkImageGaussianSmooth> toolkit;
    ConfigureSmoothing(toolkit);
    bool ok = true;
    RunBesideBaseline(
        state,
        [&] {
            ok = SmoothXYZTools(Scan(), output, 1.0f, tools) && ok;
            benchmark::DoNotOptimize(output.GetData());
        },
        [&] {
            toolkit->Modified();
            toolkit->Update();
            benchmark::DoNotOptimize(toolkit->GetOutput()->GetScalarPointer());
        },
        0.5, "x_vtk", 2);
    if (!ok)
        state.SkipWithError("the smoothing failed");
}
BENCHMARK(SmoothXYZ)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(4)->Apply(ShortRun);

// At most 0.5 times the toolkit's smoothing and gradient.
void GradientZ(benchmark::State& state) {
    CVolumeBuffer output({Side, Side, Slices}, 2, 16, false);
    BufferTools* tools = BufferToolsSingleton::GetInstance(3);
    vtkNew<vtkImageGaussianSmooth> smoothing;
    ConfigureSmoothing(smoothing);
    vtkNew<vtkImageGradient> gradient;
    gradient->SetInputConnection(smoothing->GetOutputPort());
    gradient->SetDimensionality(3);
    gradient->SetEnableSMP(true);
    bool ok = true;
    RunBesideBaseline(
        state,
        [&] {
            ok = GradientTools(Scan(), output, 1.0f, 0, 3, tools) && ok;
            benchmark::DoNotOptimize(output.GetData());
        },
        [&] {
            smoothing->Modified();
            gradient->Modified();
            gradient->Update();
            benchmark::DoNotOptimize(gradient->GetOutput()->GetScalarPointer());
        },
        0.5, "x_vtk", 2);
    if (!ok)
        state.SkipWithError("the gradient failed");
}
BENCHMARK(GradientZ)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(4)->Apply(ShortRun);

const VolumeDimensionVector Dims{Side, Side, Slices, Side};

// Each at most 1.5 times a memcpy of the volume.
void LookUp(benchmark::State& state) {
    std::vector<uint16_t> table(65536), output(static_cast<size_t>(Samples));
    for (size_t i = 0; i < table.size(); ++i)
        table[i] = static_cast<uint16_t>(i * 7);
    const auto* in = reinterpret_cast<const uint16_t*>(Scan().GetData());
    Copier copy(VolumeBytes, in);
    RunBesideBaseline(
        state,
        [&] {
            ApplyLut16(in, output.data(), Dims, table.data(), table.size());
            benchmark::DoNotOptimize(output.data());
        },
        copy, 1.5, "x_memcpy", 4);
    state.SetBytesProcessed(state.iterations() * 2 * VolumeBytes);
}
BENCHMARK(LookUp)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(4)->Apply(ShortRun);

void FluxWeights(benchmark::State& state) {
    std::vector<uint16_t> weights(static_cast<size_t>(Samples)), values(static_cast<size_t>(Samples));
    std::mt19937 random(4);
    for (size_t i = 0; i < weights.size(); ++i) {
        weights[i] = static_cast<uint16_t>(random() % 2049);
        values[i] = static_cast<uint16_t>(32767 - 300 + static_cast<int>(random() % 601));
    }
    Copier copy(VolumeBytes, weights.data());
    RunBesideBaseline(
        state,
        [&] {
            // In place, as the diffusion runs it: the values shrink toward the bias run after run.
            ApplyFluxWeights(weights.data(), values.data(), Dims, DiffusivityScale, 32767);
            benchmark::DoNotOptimize(values.data());
        },
        copy, 1.5, "x_memcpy", 4);
    state.SetBytesProcessed(state.iterations() * 3 * VolumeBytes);
}
BENCHMARK(FluxWeights)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(4)->Apply(ShortRun);

void BiasedUpdate(benchmark::State& state) {
    std::vector<uint16_t> values(static_cast<size_t>(Samples)), update(static_cast<size_t>(Samples));
    std::mt19937 random(5);
    for (size_t i = 0; i < values.size(); ++i) {
        values[i] = static_cast<uint16_t>(random() % 4096);
        update[i] = static_cast<uint16_t>(32767 - 20 + static_cast<int>(random() % 41));
    }
    Copier copy(VolumeBytes, update.data());
    RunBesideBaseline(
        state,
        [&] {
            AddBiasedUpdate(values.data(), update.data(), Dims, 1.0f);
            benchmark::DoNotOptimize(values.data());
        },
        copy, 1.5, "x_memcpy", 4);
    state.SetBytesProcessed(state.iterations() * 3 * VolumeBytes);
}
BENCHMARK(BiasedUpdate)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(4)->Apply(ShortRun);

} // namespace
