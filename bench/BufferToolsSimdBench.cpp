// Plain and SIMD kernels of the operation set on a 512 x 512 slice, against a memcpy of the bytes
// each one writes.
#include "BufferTools/BufferToolsGeneric.h"
#include "BufferTools/BufferToolsMMX.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

namespace {

constexpr int32_t Side = 512;

template <class T> std::vector<T> Slice(int32_t high, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int32_t> pick(0, high);
    std::vector<T> v(static_cast<size_t>(Side) * Side);
    for (T& s : v)
        s = static_cast<T>(pick(random));
    return v;
}

void Memcpy(benchmark::State& state) {
    const size_t bytes = static_cast<size_t>(state.range(0)) * Side * Side;
    std::vector<uint8_t> src(bytes, 1), dst(bytes);
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), bytes);
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
}
// One and two bytes a sample: the output of the 8-bit and 16-bit kernels below.
BENCHMARK(Memcpy)->Arg(1)->Arg(2);

template <class Tools> void BlendMask8u(benchmark::State& state) {
    Tools tools(false);
    auto a = Slice<uint8_t>(255, 1), b = Slice<uint8_t>(255, 2), w = Slice<uint8_t>(255, 3);
    std::vector<uint8_t> d(a.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(
            tools.BlendMask8u(a.data(), b.data(), w.data(), d.data(), Side, Side, Side, Side, Side, Side));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * Side * Side);
}
BENCHMARK_TEMPLATE(BlendMask8u, BufferToolsGeneric);
BENCHMARK_TEMPLATE(BlendMask8u, BufferToolsMMX);

template <class Tools> void BlendConstant16u(benchmark::State& state) {
    Tools tools(false);
    auto a = Slice<uint16_t>(65535, 1), b = Slice<uint16_t>(65535, 2);
    std::vector<uint16_t> d(a.size());
    const int32_t pitch = Side * 2;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            tools.BlendConstant16u(a.data(), b.data(), 100, d.data(), Side, Side, pitch, pitch, pitch));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * Side * Side * 2);
}
BENCHMARK_TEMPLATE(BlendConstant16u, BufferToolsGeneric);
BENCHMARK_TEMPLATE(BlendConstant16u, BufferToolsMMX);

template <class Tools> void RGBToGray8u(benchmark::State& state) {
    Tools tools(false);
    auto r = Slice<uint8_t>(255, 1), g = Slice<uint8_t>(255, 2), b = Slice<uint8_t>(255, 3);
    std::vector<uint8_t> y(r.size());
    const uint8_t* planes[3] = {r.data(), g.data(), b.data()};
    for (auto _ : state)
        benchmark::DoNotOptimize(tools.RGBToGray8u(planes, y.data(), Side, Side, Side, Side));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * Side * Side);
}
BENCHMARK_TEMPLATE(RGBToGray8u, BufferToolsGeneric);
BENCHMARK_TEMPLATE(RGBToGray8u, BufferToolsMMX);

template <class Tools> void MaxOf8u(benchmark::State& state) {
    Tools tools(false);
    auto a = Slice<uint8_t>(255, 1), b = Slice<uint8_t>(255, 2);
    std::vector<uint8_t> d(a.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(tools.MaxOf8u(a.data(), b.data(), d.data(), Side, Side, Side, Side, Side));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * Side * Side);
}
BENCHMARK_TEMPLATE(MaxOf8u, BufferToolsGeneric);
BENCHMARK_TEMPLATE(MaxOf8u, BufferToolsMMX);

template <class Tools> void Convert8u16u(benchmark::State& state) {
    Tools tools(false);
    auto s = Slice<uint8_t>(255, 1);
    std::vector<uint16_t> d(s.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(tools.Convert8u16u(s.data(), d.data(), Side, Side, Side, Side * 2));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * Side * Side * 2);
}
BENCHMARK_TEMPLATE(Convert8u16u, BufferToolsGeneric);
BENCHMARK_TEMPLATE(Convert8u16u, BufferToolsMMX);

// Shared by both back ends: the plain code is the only kernel.
void Convert16u8u(benchmark::State& state) {
    BufferToolsGeneric tools(false);
    auto s = Slice<uint16_t>(4095, 1);
    std::vector<uint8_t> d(s.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(tools.Convert16u8u(s.data(), d.data(), Side, Side, Side * 2, Side));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * Side * Side);
}
BENCHMARK(Convert16u8u);

void Convert32f8u(benchmark::State& state) {
    BufferToolsGeneric tools(false);
    auto s = Slice<float>(300, 1);
    std::vector<uint8_t> d(s.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(tools.Convert32f8u(s.data(), d.data(), Side, Side, Side * 4, Side));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * Side * Side);
}
BENCHMARK(Convert32f8u);

// Resize of a 512 x 512 slice to 512 x 512 (method 0 cubic, 1 linear, 2 nearest); the SIMD back
// end inherits the plain resize.
template <class Tools> void Resize16u(benchmark::State& state) {
    Tools tools(false);
    auto s = Slice<uint16_t>(4095, 1);
    std::vector<uint16_t> d(s.size());
    const int32_t method = static_cast<int32_t>(state.range(0));
    const int32_t pitch = Side * 2;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            tools.Resize16u(s.data(), d.data(), Side, Side, Side, Side, method, pitch, pitch, 0, 65535));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * Side * Side * 2);
}
BENCHMARK_TEMPLATE(Resize16u, BufferToolsGeneric)->Arg(0)->Arg(1)->Arg(2);
BENCHMARK_TEMPLATE(Resize16u, BufferToolsMMX)->Arg(0)->Arg(1)->Arg(2);

} // namespace
