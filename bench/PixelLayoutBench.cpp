// Buffers to toolkit RGB bytes against a plain loop writing the same bytes.
#include "Image/NxImage.h"
#include "Image/NxPixelLayout.h"

#include "ShortRun.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// An RGB buffer of this side holds 512 * 512 * 3 = 786432 bytes.
constexpr int Side = 512;

void TwelveBitGreyToRgb(benchmark::State& state) {
    NxImage image;
    image.Create(Side, Side, 1, 12);
    image.Fill(1234);
    std::vector<unsigned char> rgb(Side * Side * 3);
    // Rows follow each other without padding, so the last one ends exactly at the end of `rgb`.
    const int stride = Side * 3;
    for (auto _ : state) {
        NxBufferToRGB24(&image, rgb.data(), stride);
        benchmark::DoNotOptimize(rgb.data());
    }
    // Counts the source's two bytes a sample, 524288 a run, not the RGB bytes written;
    // PlainLoopGreyToRgb counts alike, so the two rates compare directly.
    state.SetBytesProcessed(state.iterations() * Side * Side * 2);
}
BENCHMARK(TwelveBitGreyToRgb)->Apply(ShortRun);

void PlainLoopGreyToRgb(benchmark::State& state) {
    std::vector<uint16_t> grey(Side * Side, 1234);
    std::vector<unsigned char> rgb(Side * Side * 3);
    for (auto _ : state) {
        // Dropping the low four bits maps 0..4095 onto 0..255: 1234 becomes 77 in all three
        // channels.
        for (size_t i = 0; i < grey.size(); ++i)
            rgb[3 * i] = rgb[3 * i + 1] = rgb[3 * i + 2] = static_cast<unsigned char>(grey[i] >> 4);
        benchmark::DoNotOptimize(rgb.data());
    }
    state.SetBytesProcessed(state.iterations() * Side * Side * 2);
}
BENCHMARK(PlainLoopGreyToRgb)->Apply(ShortRun);

void EightBitRgbToRgb(benchmark::State& state) {
    NxImage image;
    image.Create(Side, Side, 3, 8);
    image.Fill(99);
    std::vector<unsigned char> rgb(Side * Side * 3);
    const int stride = Side * 3;
    for (auto _ : state) {
        NxBufferToRGB24(&image, rgb.data(), stride);
        benchmark::DoNotOptimize(rgb.data());
    }
    // Three bytes a pixel here, so this rate compares with MemcpyBaseline, not with the grey rows.
    state.SetBytesProcessed(state.iterations() * Side * Side * 3);
}
BENCHMARK(EightBitRgbToRgb)->Apply(ShortRun);

// Copies as many bytes as EightBitRgbToRgb writes, with no per-pixel work.
void MemcpyBaseline(benchmark::State& state) {
    std::vector<unsigned char> from(Side * Side * 3, 99);
    std::vector<unsigned char> to(Side * Side * 3);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), to.size());
        benchmark::DoNotOptimize(to.data());
    }
    state.SetBytesProcessed(state.iterations() * Side * Side * 3);
}
BENCHMARK(MemcpyBaseline)->Apply(ShortRun);

} // namespace
