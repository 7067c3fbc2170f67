// Kernels of the operation set on a 512 x 512 slice, against a plain memcpy of the same slice. The SIMD
// kind against the plain kind: BufferToolsSimdBench.
#include "BufferTools/BufferToolsGeneric.h"

#include "ShortRun.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

namespace {

// Each benchmark fills its source and allocates its destination before the timed loop, so that an
// iteration times one kernel call over the whole slice and nothing else. Width and height are
// counted in samples, while the two row steps passed to the kernels are Side for 8-bit and Side *
// 2 for 16-bit samples, the bytes of a row without padding.
constexpr int32_t Side = 512;

// Random samples from 0 to high, both included; high must fit T, or the cast wraps. The fixed seed
// gives the same slice on every call, so kernels given the same type and range work on equal
// input.
template <class T> std::vector<T> Slice(int32_t high) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int32_t> pick(0, high);
    std::vector<T> v(static_cast<size_t>(Side) * Side);
    for (T& s : v)
        s = static_cast<T>(pick(random));
    return v;
}

void MemcpySlice8u(benchmark::State& state) {
    auto src = Slice<uint8_t>(255);
    // The vector zeroes its samples here, so the destination's memory is already touched when
    // timing starts.
    std::vector<uint8_t> dst(src.size());
    for (auto _ : state) {
        // Copies 512 * 512 = 262144 bytes; a 16-bit slice holds twice that, which matters when its
        // rows are compared with this one.
        std::memcpy(dst.data(), src.data(), src.size());
        benchmark::DoNotOptimize(dst.data());
    }
}
BENCHMARK(MemcpySlice8u)->Apply(ShortRun);

void FilterMin8uMask3(benchmark::State& state) {
    BufferToolsGeneric tools(false);
    auto src = Slice<uint8_t>(255);
    std::vector<uint8_t> dst(src.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(tools.FilterMin8u(src.data(), dst.data(), Side, Side, 3, Side, Side));
}
BENCHMARK(FilterMin8uMask3)->Apply(ShortRun);

void FilterGradient8uMask5(benchmark::State& state) {
    BufferToolsGeneric tools(false);
    auto src = Slice<uint8_t>(255);
    std::vector<uint8_t> dst(src.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(tools.FilterGradient8u(src.data(), dst.data(), Side, Side, 5, Side, Side));
}
BENCHMARK(FilterGradient8uMask5)->Apply(ShortRun);

void FilterMedian16uMask3(benchmark::State& state) {
    BufferToolsGeneric tools(false);
    auto src = Slice<uint16_t>(4095);
    std::vector<uint16_t> dst(src.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(
            tools.FilterMedian16u(src.data(), dst.data(), Side, Side, 3, Side * 2, Side * 2));
}
BENCHMARK(FilterMedian16uMask3)->Apply(ShortRun);

void FilterMean16uMask5(benchmark::State& state) {
    BufferToolsGeneric tools(false);
    auto src = Slice<uint16_t>(4095);
    std::vector<uint16_t> dst(src.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(
            tools.FilterMean16u(src.data(), dst.data(), Side, Side, 5, Side * 2, Side * 2));
}
BENCHMARK(FilterMean16uMask5)->Apply(ShortRun);

void Convolve16u3x3(benchmark::State& state) {
    BufferToolsGeneric tools(false);
    auto src = Slice<uint16_t>(4095);
    std::vector<uint16_t> dst(src.size());
    // The weights add up to 16, the number passed after the kernel's size.
    const int32_t kernel[] = {1, 2, 1, 2, 4, 2, 1, 2, 1};
    for (auto _ : state)
        benchmark::DoNotOptimize(tools.Convolve16u(src.data(), dst.data(), Side, Side, kernel, 3, 3, 16, -1,
                                                   -1, Side * 2, Side * 2));
}
BENCHMARK(Convolve16u3x3)->Apply(ShortRun);

void ApplyLut16u(benchmark::State& state) {
    BufferToolsGeneric tools(false);
    auto src = Slice<uint16_t>(4095);
    std::vector<uint16_t> dst(src.size());
    std::vector<uint16_t> table(4096);
    for (size_t i = 0; i < table.size(); ++i)
        table[i] = static_cast<uint16_t>(4095 - i);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            tools.ApplyLut16u(src.data(), dst.data(), table.data(), 4096, Side, Side, Side * 2, Side * 2));
}
BENCHMARK(ApplyLut16u)->Apply(ShortRun);

} // namespace
