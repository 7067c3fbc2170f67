#include "Visualization/Volume/Volume3DReduction.h"

#include "VisuCore/Events/FilterProgress.h"
#include "Visualization/Volume/VolumeChainFilter.h"
#include "Visualization/Volume/VolumeImport.h"
#include "Visualization/Volume/VolumeMedianResampleFilter.h"
#include "Visualization/Volume/VolumeResampleFactor.h"
#include "Visualization/Volume/VolumeTrilinearResampleFilter.h"

#include <vtkImageImport.h>

#include <algorithm>
#include <memory>

namespace {

// The snapping threshold of the median reduction below which the exact factor is kept.
constexpr double MedianThreshold = 0.45;

} // namespace

Volume3DReduction Volume3DReduction::Plan(const VolumeDimensions& source, bool fast) {
    const int64_t voxels = static_cast<int64_t>(source.width) * source.height * source.depth;
    Volume3DReduction plan;
    plan.budget = static_cast<int64_t>(static_cast<double>(std::max(voxels, MinimumBudgetVoxels)) / 2.55);
    plan.factor = ComputeMedianResampleFactor(source, plan.budget, MedianThreshold);
    plan.fast = fast;
    if (fast)
        plan.factor *= 0.25;
    return plan;
}

bool Volume3DReduction::Reduce(IVolumeFilter* filterA, IVolumeFilter* filterB, const CVolumeBuffer& source,
                               CVolumeBuffer& target, FilterProgress& progress) const {
    try {
        std::unique_ptr<IVolumeFilter> resampler;
        if (fast) {
            auto trilinear = std::make_unique<VolumeTrilinearResampleFilter>(source, factor);
            if (!trilinear->PrepareDestination(target, true))
                return false;
            resampler = std::move(trilinear);
        } else {
            auto median = std::make_unique<VolumeMedianResampleFilter>(source, factor);
            median->PrepareDestination(target);
            resampler = std::move(median);
        }
        VolumeChainFilter chain;
        chain.Add(resampler.get());
        chain.Add(filterA);
        if (!fast)
            chain.Add(filterB);
        chain.Apply(target, progress);
    } catch (...) {
        return false;
    }
    return target.GetData() != nullptr;
}

vtkSmartPointer<vtkImageImport> Volume3DReduction::Import(const CVolumeBuffer& target) const {
    vtkSmartPointer<vtkImageImport> import = Visualization::MakeVolumeImport(target);
    if (import == nullptr)
        return nullptr;
    const double spacing = 1.0 / factor;
    import->SetDataSpacing(spacing, spacing, spacing);
    import->Modified();
    import->Update();
    return import;
}
