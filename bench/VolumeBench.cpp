// The 3D median filter, the median halving and the Gaussian smoothing of a cone-beam sized volume
// (512 x 512 x 400, 16-bit) on all cores against a plain copy of the same bytes in the same run. The
// medians run beside their copies (BaselineRatio.h) and print their ratios with their limits.
#include "BaselineRatio.h"
#include "ShortRun.h"
#include "Volume/CVolumeBuffer.h"
#include "Volume/VolumeParallel.h"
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
BENCHMARK(MemcpyVolume)->Unit(benchmark::kMillisecond)->UseRealTime()->Apply(ShortRun);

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
BENCHMARK(MedianFilterRadius1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5)
    ->Apply(ShortRun);

void Halve(const CVolumeBuffer& source, CVolumeBuffer& halved) {
    halved.MedianResample_2x2(source, 0.5, nullptr);
    benchmark::DoNotOptimize(halved.GetData());
}

// The 3D view's reduction: the 2 x 2 x 2 median halving of the volume (into 256 x 256 x 200), beside a
// copy of as many bytes as it writes on as many threads. At most 2 times that copy.
void MedianHalving(benchmark::State& state) {
    const CVolumeBuffer& source = Source();
    CVolumeBuffer halved;
    const int slices = Slices / 2;
    const size_t sliceBytes = size_t(Side / 2) * (Side / 2) * 2;
    std::vector<unsigned char> from(sliceBytes * slices, 1), to(sliceBytes * slices);
    RunBesideBaseline(
        state,
        [&] { Halve(source, halved); },
        [&] {
            VolumeParallel::For(slices, [&](int z, int) {
                std::memcpy(to.data() + sliceBytes * z, from.data() + sliceBytes * z, sliceBytes);
            });
            benchmark::DoNotOptimize(to.data());
        },
        2.0, "x_copy", 4);
    state.counters["threads"] = VolumeParallel::WorkerCount(slices);
}
BENCHMARK(MedianHalving)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10)
    ->Repetitions(3)
    ->Apply(ShortRun);

// The same halving beside the same copy into fresh memory: each call of either side makes its output
// anew, from the same allocation as the halving's output (CVolumeBuffer::Initialize, which frees the
// previous one first), and fills it on as many threads, so both pay the same first touch of every page.
// The 3D view halves each volume once, into memory of its own: this is what its user waits for. At most
// 2 times that copy.
void MedianHalvingBesideACopyIntoFreshMemory(benchmark::State& state) {
    const CVolumeBuffer& source = Source();
    CVolumeBuffer halved, copied;
    const int slices = Slices / 2;
    const VolumeDimensions halfSize{Side / 2, Side / 2, slices};
    const size_t sliceBytes = size_t(Side / 2) * (Side / 2) * 2;
    std::vector<unsigned char> from(sliceBytes * slices, 1);
    RunBesideBaseline(
        state,
        [&] { Halve(source, halved); },
        [&] {
            copied.Initialize(halfSize, 2, 16, false, true);
            VolumeParallel::For(slices, [&](int z, int) {
                std::memcpy(copied.GetSlicePointer(z), from.data() + sliceBytes * z, sliceBytes);
            });
            benchmark::DoNotOptimize(copied.GetData());
        },
        2.0, "x_fresh_copy", 4);
}
BENCHMARK(MedianHalvingBesideACopyIntoFreshMemory)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10)
    ->Repetitions(3)
    ->Apply(ShortRun);

// The same halving beside one reading of its input on as many threads (the sum of its words): the
// memory's own pace for the bytes the halving cannot do without. At most 1.5 times that reading.
void MedianHalvingBesideReadingItsInput(benchmark::State& state) {
    const CVolumeBuffer& source = Source();
    CVolumeBuffer halved;
    std::vector<uint64_t> sums(Slices);
    const size_t sliceWords = size_t(Side) * Side * 2 / 8;
    RunBesideBaseline(
        state,
        [&] { Halve(source, halved); },
        [&] {
            VolumeParallel::For(Slices, [&](int z, int) {
                const auto* words = reinterpret_cast<const uint64_t*>(source.GetSlicePointer(z));
                uint64_t sum = 0;
                for (size_t i = 0; i < sliceWords; ++i)
                    sum += words[i];
                sums[z] = sum;
            });
            benchmark::DoNotOptimize(sums.data());
        },
        1.5, "x_read", 4);
}
BENCHMARK(MedianHalvingBesideReadingItsInput)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10)
    ->Repetitions(3)
    ->Apply(ShortRun);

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
BENCHMARK(GaussianSmoothingSigma1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3)
    ->Apply(ShortRun);

} // namespace
