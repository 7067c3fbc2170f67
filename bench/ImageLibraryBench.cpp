// The 2D redraw path of the viewer on a 512 x 512 16-bit slice: windowing to 8 bits through a look-up
// table and resizing the result 2x, next to a memcpy of the slice's bytes in the same run. After the
// runs the ratios to memcpy are printed.
#include "BufferTools/BufferToolsSingleton.h"
#include "Image/NxBuffer2DTools.h"
#include "Image/NxLut.h"
#include "Image/NxLutFillers.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int Side = 512;
constexpr int64_t SliceBytes = int64_t(Side) * Side * 2;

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
            auto* row = reinterpret_cast<uint16_t*>(image.GetPlane(0) + static_cast<ptrdiff_t>(y) * image.GetPitch());
            for (int x = 0; x < Side; ++x)
                row[x] = static_cast<uint16_t>(std::clamp((x + y) * top / (2 * Side) + noise(random), 0, top));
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
    const NxImage& slice = Slice(16);
    std::vector<unsigned char> copy(static_cast<size_t>(SliceBytes));
    for (auto _ : state) {
        std::memcpy(copy.data(), slice.GetPlane(0), copy.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * SliceBytes);
}
BENCHMARK(MemcpySlice);

// Window of a slice with `bits` significant bits into an 8-bit display buffer.
void WindowTo8Bits(benchmark::State& state) {
    const unsigned bits = static_cast<unsigned>(state.range(0));
    const NxImage& slice = Slice(bits);
    const NxLut& lut = Window(bits);
    NxImage display;
    display.Create(NxBuffer2DInfo(Side, Side, 1, 8, true));
    BufferTools* tools = BufferToolsSingleton::GetInstance(3);
    for (auto _ : state) {
        if (!ApplyLUTBuffer(tools, &slice, &display, &lut))
            state.SkipWithError("ApplyLUTBuffer failed");
        benchmark::DoNotOptimize(display.GetPlane(0));
    }
    state.SetBytesProcessed(state.iterations() * SliceBytes);
}
BENCHMARK(WindowTo8Bits)->Arg(12)->Arg(16);

// The windowed 8-bit slice resized to 1024 x 1024 (0 bicubic, 1 bilinear, 2 nearest).
void Resize2x(benchmark::State& state) {
    const int interpolation = static_cast<int>(state.range(0));
    NxImage display, zoomed;
    display.Create(NxBuffer2DInfo(Side, Side, 1, 8, true));
    zoomed.Create(NxBuffer2DInfo(2 * Side, 2 * Side, 1, 8, true));
    BufferTools* tools = BufferToolsSingleton::GetInstance(3);
    ApplyLUTBuffer(tools, &Slice(12), &display, &Window(12));
    for (auto _ : state) {
        if (!ResizeBuffer(tools, &display, &zoomed, interpolation))
            state.SkipWithError("ResizeBuffer failed");
        benchmark::DoNotOptimize(zoomed.GetPlane(0));
    }
    state.SetBytesProcessed(state.iterations() * SliceBytes);
}
BENCHMARK(Resize2x)->Arg(0)->Arg(1)->Arg(2);

// Keeps the time of every run so that the ratios can be printed after the table. Colours only on a
// terminal: escapes would land in a file the output goes to.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto base = reporter.times.find("MemcpySlice");
    if (base != reporter.times.end() && base->second > 0) {
        std::printf("\nTime relative to memcpy of the same %lld bytes:\n", static_cast<long long>(SliceBytes));
        for (const auto& [name, time] : reporter.times)
            std::printf("  %-24s %6.2f x memcpy\n", name.c_str(), time / base->second);
    }
    benchmark::Shutdown();
    return 0;
}
