// The burned copy of a printed or stored slice: a 512 x 512 slice of 12 bits in 16-bit words windowed
// to 8 bits through the volume's rescale, mirrored left to right as the view orientation shows it and
// spread to the RGB copy the secondary capture holds (no overlay drawn), beside a memcpy of the slice.
// Limit: 8 times the memcpy, the windowing figure of the 2D redraw path.
#include "BaselineRatio.h"
#include "Core/Overlays/ImageOverlayBurner.h"
#include "Image/NxImage.h"
#include "ShortRun.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int Side = 512;
constexpr int64_t SliceBytes = int64_t(Side) * Side * 2;

std::shared_ptr<NxImage> Slice() {
    auto image = std::make_shared<NxImage>();
    image->Create(NxBuffer2DInfo(Side, Side, 1, 12, true));
    std::mt19937 random(12);
    std::uniform_int_distribution<int> noise(-40, 40);
    for (int y = 0; y < Side; ++y) {
        auto* row = reinterpret_cast<uint16_t*>(image->GetPlane(0) + static_cast<ptrdiff_t>(y) * image->GetPitch());
        for (int x = 0; x < Side; ++x)
            row[x] = static_cast<uint16_t>(std::clamp((x + y) * 4095 / (2 * Side) + noise(random), 0, 4095));
    }
    return image;
}

void BurnedCopy(benchmark::State& state) {
    const std::shared_ptr<NxImage> slice = Slice();
    VeloCore::DisplayFlip flip;
    flip.leftRight = 1;
    Copier copy(SliceBytes, slice->GetPlane(0));
    RunBesideBaseline(
        state,
        [&] {
            VeloCore::ImageOverlayBurner burner;
            burner.SetImages({slice});
            burner.SetFlips({flip});
            burner.SetOverlayTexts({std::string()});
            burner.SetWindow(2000, 1200, 1.0, -1000.0);
            if (!burner.Burn())
                state.SkipWithError("Burn failed");
            std::vector<std::shared_ptr<NxImage>> burned;
            burner.TakeImages(burned);
            benchmark::DoNotOptimize(burned.front()->GetPlane(0));
        },
        copy, 8.0, "x_memcpy");
    state.SetBytesProcessed(state.iterations() * SliceBytes);
}
BENCHMARK(BurnedCopy)->UseManualTime()->Apply(ShortRun);

} // namespace
