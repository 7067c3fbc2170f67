/*
 * Works out how far a volume must shrink to meet a byte budget, and the sizes that follow. Both
 * factor functions use the budget as input and output, so a caller that needs its original limit
 * must keep a copy.
 */
#include "Visualization/Volume/VolumeResampleFactor.h"

#include <cmath>

namespace {

int64_t ReducedBytes(const VolumeDimensions& v, double factor) {
    // The cast comes first so that the whole product is computed in 64 bits; the final 2 is the
    // bytes per sample.
    return static_cast<int64_t>(ScaledDimension(v.depth, factor)) * ScaledDimension(v.height, factor) *
           ScaledDimension(v.width, factor) * 2;
}

} // namespace

int ScaledDimension(int n, double factor) {
    return static_cast<int>(std::floor(n * factor));
}

bool PrepareResampledVolume(const CVolumeBuffer& source, double factor, CVolumeBuffer& destination, bool allocate) {
    return destination.Initialize({ScaledDimension(source.width, factor), ScaledDimension(source.height, factor),
                                   ScaledDimension(source.depth, factor)},
                                  2, 16, source.IsSigned(), allocate);
}

double ComputeResampleFactor(const VolumeDimensions& volume, int64_t& budget) {
    const int64_t bytes = static_cast<int64_t>(volume.width) * volume.height * volume.depth * 2;
    if (bytes <= budget) {
        budget = bytes;
        return 1.0;
    }
    // For 100 x 100 x 100 voxels (2,000,000 bytes) and a budget of 1,000,000, the factor is about
    // 0.794, each axis becomes 79 and the budget 986,078.
    const double factor = std::pow(static_cast<double>(budget) / static_cast<double>(bytes), 0.3333333333333333);
    budget = ReducedBytes(volume, factor);
    return factor;
}

double ComputeMedianResampleFactor(const VolumeDimensions& volume, int64_t& budget, double threshold) {
    double factor = ComputeResampleFactor(volume, budget);
    if (factor > 0.5)
        factor = factor > 0.75 ? 1.0 : 0.5;
    else if (factor > threshold)
        factor = 0.5;
    budget = ReducedBytes(volume, factor);
    return factor;
}
