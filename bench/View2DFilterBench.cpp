// The blend a 2D view shows when its filter's factor lies between 0 and 1: two 512 x 512 16-bit slices
// mixed at 0.5, beside a memcpy of one slice. The limit is the windowing figure of the 2D redraw path
// (ImageLibraryBench: 8 times a memcpy of the slice), so that filtering never costs more than windowing.
// The blend runs on the widest vectors the processor has; the further rows hold each wider form beside
// the base x86-64 one, which none may be slower than.
#include "BaselineRatio.h"
#include "ShortRun.h"
#include "Visualization/Processing/BlendImages.h"

#include <vtkImageData.h>
#include <vtkSmartPointer.h>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>

namespace {

constexpr int Side = 512;
constexpr int64_t SliceBytes = int64_t(Side) * Side * 2;

vtkSmartPointer<vtkImageData> Slice(unsigned seed) {
    auto image = vtkSmartPointer<vtkImageData>::New();
    image->SetDimensions(Side, Side, 1);
    image->AllocateScalars(VTK_SHORT, 1);
    auto* samples = static_cast<std::int16_t*>(image->GetScalarPointer());
    std::mt19937 random(seed);
    for (int i = 0; i < Side * Side; ++i)
        samples[i] = static_cast<std::int16_t>(static_cast<int>(random() % 4096) - 1024);
    return image;
}

void BlendHalf(benchmark::State& state) {
    const auto unfiltered = Slice(1), filtered = Slice(2);
    auto shown = vtkSmartPointer<vtkImageData>::New();
    Copier copy(SliceBytes, unfiltered->GetScalarPointer());
    RunBesideBaseline(
        state,
        [&] {
            Visualization::Processing::BlendImages(shown, unfiltered, filtered, 0.5f);
            benchmark::DoNotOptimize(shown->GetScalarPointer());
        },
        copy, 8.0, "x_memcpy");
    state.SetBytesProcessed(state.iterations() * SliceBytes);
}
BENCHMARK(BlendHalf)->UseManualTime()->Apply(ShortRun);

// One wider form of the blend (the row's argument, 1 AVX2, 2 AVX-512) beside the base form.
void BlendHalfFormBesideBase(benchmark::State& state) {
    using Visualization::Processing::BlendVectors;
    using Visualization::Processing::LimitBlendVectors;
    const auto form = static_cast<BlendVectors>(state.range(0));
    const auto unfiltered = Slice(1), filtered = Slice(2);
    auto shown = vtkSmartPointer<vtkImageData>::New();
    const auto blendAs = [&](BlendVectors limit) {
        LimitBlendVectors(limit);
        Visualization::Processing::BlendImages(shown, unfiltered, filtered, 0.5f);
        benchmark::DoNotOptimize(shown->GetScalarPointer());
        LimitBlendVectors(BlendVectors::Avx512);
    };
    RunBesideBaseline(
        state, [&] { blendAs(form); }, [&] { blendAs(BlendVectors::Base); }, 1.0, "x_base");
    state.SetLabel(form == BlendVectors::Avx512 ? "AVX-512" : "AVX2");
    state.SetBytesProcessed(state.iterations() * SliceBytes);
}

// A row for each wider form this processor has.
const bool g_FormRows = [] {
    const int widest = static_cast<int>(Visualization::Processing::BlendVectorsInUse());
    for (int form = 1; form <= widest; ++form)
        benchmark::RegisterBenchmark("BlendHalfFormBesideBase", BlendHalfFormBesideBase)
            ->Arg(form)
            ->UseManualTime()
            ->Apply(ShortRun);
    return true;
}();

} // namespace
