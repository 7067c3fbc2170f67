// The automatic arch line traced in a volume (the image-based algorithm) on the 512 x 512 x 400
// phantom head, beside one plain single-thread sum over the same voxels: the least any reading of the
// volume costs. Its projection, which reads every second slice, runs on all cores; the limit is 10 x.
#include "BaselineRatio.h"
#include "ShortRun.h"

#include "PhantomVolume.h"
#include "Visualization/Realist/ExtractArch.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

const PhantomVolume& Head() {
    static const PhantomVolume phantom(512, 512, 400);
    return phantom;
}

void ExtractArch(benchmark::State& state) {
    const PhantomVolume& phantom = Head();
    const std::vector<uint16_t>& voxels = phantom.GetVoxels();
    bool found = true;
    RunBesideBaseline(
        state,
        [&] {
            AutoArch::ArchPoints points;
            found = AutoArch::ExtractArch(&phantom.GetBuffer(), points, nullptr) && found;
            benchmark::DoNotOptimize(points.data());
        },
        [&] {
            uint64_t sum = 0;
            for (uint16_t v : voxels)
                sum += v;
            benchmark::DoNotOptimize(sum);
        },
        10.0, "x_sum", 2);
    if (!found)
        state.SkipWithError("no arch found");
}
BENCHMARK(ExtractArch)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(4)->Apply(ShortRun);

} // namespace
