/*
 * Adapts a progress sink to the per-slice callback of the volume tools.
 */
#include "Visualization/Volume/IVolumeFilter.h"

#include "VisuCore/Events/FilterProgress.h"

IVolumeFilter::~IVolumeFilter() = default;

VolumeProgress MakeVolumeProgress(FilterProgress& sink) {
    return [&sink](int index, int last, bool* cancel) {
        // Slice 3 of last index 12 gives 0.25; last index 0 gives 1.0 without dividing.
        sink.OnProgress(last > 0 ? static_cast<double>(index) / last : 1.0, cancel);
    };
}
