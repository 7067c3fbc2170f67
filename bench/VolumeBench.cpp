// The 3D median filter and the Gaussian smoothing of a cone-beam sized volume (512 x 512 x 400,
// 16-bit) on all cores against a plain memcpy of the same volume in the same run. The median runs beside
// the memcpy (BaselineRatio.h) and prints its ratio with its limit.
#include "BaselineRatio.h"
#include "Volume/CVolumeBuffer.h"
#include "Volume/VolumeSmoothing.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

namespace {

constexpr int Side = 512;
constexpr int Slices = 400;
constexpr int64_t VolumeBytes = int64_t(Side) * Side * Slices * 2;

CVolumeBuffer& Source() {
    static CVolumeBuffer volume = [] {
        CVolumeBuffer v({Side, Side, Slices}, 2, 16, false);
        std::mt19937 random(1);
        auto* samples = reinterpret_cast<uint16_t*>(v.GetData());
        for (int64_t i = 0; i < VolumeBytes / 2; ++i)
            samples[i] = static_cast<uint16_t>(1000 + random() % 3000);
        return v;
    }();
    return volume;
}

void MemcpyVolume(benchmark::State& state) {
    const CVolumeBuffer& source = Source();
    std::vector<unsigned char> copy(static_cast<size_t>(VolumeBytes));
    for (auto _ : state) {
        std::memcpy(copy.data(), source.GetData(), copy.size());
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetBytesProcessed(state.iterations() * VolumeBytes);
}
BENCHMARK(MemcpyVolume)->Unit(benchmark::kMillisecond)->UseRealTime();

// At most 10 times a memcpy of the volume.
void MedianFilterRadius1(benchmark::State& state) {
    const CVolumeBuffer& source = Source();
    CVolumeBuffer filtered;
    Copier copy(VolumeBytes, source.GetData());
    RunBesideBaseline(
        state,
        [&] {
            filtered.MedianFilter(source, 1);
            benchmark::DoNotOptimize(filtered.GetData());
        },
        copy, 10.0, "x_memcpy", 1);
    state.SetBytesProcessed(state.iterations() * VolumeBytes);
}
BENCHMARK(MedianFilterRadius1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void GaussianSmoothingSigma1(benchmark::State& state) {
    CVolumeBuffer volume;
    for (auto _ : state) {
        state.PauseTiming();
        Source().CopyInto(volume);
        state.ResumeTiming();
        SmoothVolumeGaussian({&volume, 1.0});
        benchmark::DoNotOptimize(volume.GetData());
    }
    state.SetBytesProcessed(state.iterations() * VolumeBytes);
}
BENCHMARK(GaussianSmoothingSigma1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
