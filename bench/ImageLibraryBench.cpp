// The 2D redraw path of the viewer on a 512 x 512 16-bit slice on one core: windowing to 8 bits through
// a look-up table and resizing the result 2x. Each row runs beside a memcpy of the bytes it is held to
// (the source slice for windowing, the 1024 x 1024 destination for resizing) and prints the ratio with
// its limit.
#include "BaselineRatio.h"
#include "BufferTools/BufferToolsSingleton.h"
#include "Image/NxBuffer2DTools.h"
#include "Image/NxLut.h"
#include "Image/NxLutFillers.h"
#include "ShortRun.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <random>
#include <vector>

namespace {

constexpr int Side = 512;
constexpr int64_t SliceBytes = int64_t(Side) * Side * 2;
constexpr int64_t ZoomedBytes = int64_t(2 * Side) * (2 * Side);

// A slice of `bits` significant bits in 16-bit words, with a smooth body and noise like a CT slice.
const NxImage& Slice(unsigned bits) {
    static std::map<unsigned, NxImage> slices;
    NxImage& image = slices[bits];
    if (!image.IsValid()) {
        image.Create(NxBuffer2DInfo(Side, Side, 1, bits, true));
        std::mt19937 random(bits);
        const int top = (1 << bits) - 1;
        std::uniform_int_distribution<int> noise(-40, 40);
        for (int y = 0; y < Side; ++y) {
            auto* row =
                reinterpret_cast<uint16_t*>(image.GetPlane(0) + static_cast<ptrdiff_t>(y) * image.GetPitch());
            for (int x = 0; x < Side; ++x)
                row[x] =
                    static_cast<uint16_t>(std::clamp((x + y) * top / (2 * Side) + noise(random), 0, top));
        }
    }
    return image;
}

const NxLut& Window(unsigned bits) {
    static std::map<unsigned, NxLut> tables;
    NxLut& lut = tables[bits];
    if (!lut.IsValid()) {
        lut.Create(static_cast<int>(bits), 8, 1, false);
        const double top = (1 << bits) - 1;
        lut.Fill(NxLutWindowCenterWindowWidthFiller(top * 0.4, top * 0.5, static_cast<int>(bits)), 0);
    }
    return lut;
}

void MemcpySlice(benchmark::State& state) {
    Copier copy(SliceBytes, Slice(16).GetPlane(0));
    for (auto _ : state)
        copy();
    state.SetBytesProcessed(state.iterations() * SliceBytes);
}
BENCHMARK(MemcpySlice)->Apply(ShortRun);

void MemcpyZoomed(benchmark::State& state) {
    Copier copy(ZoomedBytes);
    for (auto _ : state)
        copy();
    state.SetBytesProcessed(state.iterations() * ZoomedBytes);
}
BENCHMARK(MemcpyZoomed)->Apply(ShortRun);

// Window of a slice with `bits` significant bits into an 8-bit display buffer: at most 8 times a
// memcpy of the slice.
void WindowTo8Bits(benchmark::State& state) {
    const unsigned bits = static_cast<unsigned>(state.range(0));
    const NxImage& slice = Slice(bits);
    const NxLut& lut = Window(bits);
    NxImage display;
    display.Create(NxBuffer2DInfo(Side, Side, 1, 8, true));
    BufferTools* tools = BufferToolsSingleton::GetInstance(3);
    Copier copy(SliceBytes, slice.GetPlane(0));
    RunBesideBaseline(
        state,
        [&] {
            if (!ApplyLUTBuffer(tools, &slice, &display, &lut))
                state.SkipWithError("ApplyLUTBuffer failed");
            benchmark::DoNotOptimize(display.GetPlane(0));
        },
        copy, 8.0, "x_memcpy");
    state.SetBytesProcessed(state.iterations() * SliceBytes);
}
BENCHMARK(WindowTo8Bits)->Arg(12)->Arg(16)->UseManualTime()->Apply(ShortRun);

// The windowed 8-bit slice resized to 1024 x 1024 (0 bicubic, 1 bilinear, 2 nearest): at most 120,
// 20 and 4 times a memcpy of the destination.
void Resize2x(benchmark::State& state) {
    const int interpolation = static_cast<int>(state.range(0));
    const double limits[] = {120.0, 20.0, 4.0};
    NxImage display, zoomed;
    display.Create(NxBuffer2DInfo(Side, Side, 1, 8, true));
    zoomed.Create(NxBuffer2DInfo(2 * Side, 2 * Side, 1, 8, true));
    BufferTools* tools = BufferToolsSingleton::GetInstance(3);
    ApplyLUTBuffer(tools, &Slice(12), &display, &Window(12));
    Copier copy(ZoomedBytes);
    RunBesideBaseline(
        state,
        [&] {
            if (!ResizeBuffer(tools, &display, &zoomed, interpolation))
                state.SkipWithError("ResizeBuffer failed");
            benchmark::DoNotOptimize(zoomed.GetPlane(0));
        },
        copy, limits[interpolation], "x_memcpy");
    state.SetBytesProcessed(state.iterations() * ZoomedBytes);
}
BENCHMARK(Resize2x)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Apply(ShortRun);

} // namespace
