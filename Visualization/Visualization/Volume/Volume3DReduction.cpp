/*
 * Plans how far a volume is scaled down, runs the resampler and the model's filters as one chain,
 * and wraps the result as a toolkit image. The factor from Plan drives both the resampling and the
 * image spacing, so Reduce and Import must be called on the same plan.
 */
#include "Visualization/Volume/Volume3DReduction.h"

#include "VisuCore/Events/FilterProgress.h"
#include "Visualization/Volume/VolumeChainFilter.h"
#include "Visualization/Volume/VolumeImport.h"
#include "Visualization/Volume/VolumeMedianResampleFilter.h"
#include "Visualization/Volume/VolumeResampleFactor.h"
#include "Visualization/Volume/VolumeTrilinearResampleFilter.h"

#include <vtkImageImport.h>

#include <algorithm>
#include <exception>
#include <memory>

namespace {

// The snapping threshold of the median reduction below which the exact factor is kept.
constexpr double MedianThreshold = 0.45;

} // namespace

Volume3DReduction Volume3DReduction::Plan(const VolumeDimensions& source, bool fast) {
    // The cast comes first so that the whole product is 64-bit: 2048 voxels per axis make 2^33.
    const int64_t voxels = static_cast<int64_t>(source.width) * source.height * source.depth;
    Volume3DReduction plan;
    // 512 voxels per axis are 2^27, giving a budget of 52634403; 256 per axis are 2^24, raised to
    // 2^25, giving 13158600.
    plan.budget = static_cast<int64_t>(static_cast<double>(std::max(voxels, MinimumBudgetVoxels)) / 2.55);
    plan.factor = ComputeMedianResampleFactor(source, plan.budget, MedianThreshold);
    plan.fast = fast;
    // A factor of 0.5 becomes 0.125, so 512 voxels along an axis become about 64. The budget keeps
    // its value.
    if (fast)
        plan.factor *= 0.25;
    return plan;
}

Volume3DReduction::Outcome Volume3DReduction::Reduce(IVolumeFilter* filterA, IVolumeFilter* filterB,
                                                     const CVolumeBuffer& source, CVolumeBuffer& target,
                                                     FilterProgress& progress) const {
    // Checked before the target is touched.
    if (source.GetStorageBytes() != 2)
        return {Status::NotReducible, std::string()};
    try {
        // Declared before the chain, which stores plain pointers, so it outlives the chain.
        std::unique_ptr<IVolumeFilter> resampler;
        if (fast) {
            auto trilinear = std::make_unique<VolumeTrilinearResampleFilter>(source, factor);
            if (!trilinear->PrepareDestination(target, true))
                return {Status::Failed, "the reduced volume cannot be allocated"};
            resampler = std::move(trilinear);
        } else {
            auto median = std::make_unique<VolumeMedianResampleFilter>(source, factor);
            if (!median->PrepareDestination(target))
                return {Status::Failed, "the reduced volume cannot be described"};
            resampler = std::move(median);
        }
        // The resampler goes first, so the model's filters work on the smaller volume already in
        // the target.
        VolumeChainFilter chain;
        chain.Add(resampler.get(), fast ? "the trilinear reduction" : "the median reduction");
        chain.Add(filterA, "the rendering model's first filter");
        if (!fast)
            chain.Add(filterB, "the rendering model's second filter");
        // A failed filter may leave anything in the target: it is no image to show.
        if (!chain.Apply(target, progress))
            return {chain.WasCancelled() ? Status::Cancelled : Status::Failed, chain.GetError()};
    } catch (const std::exception& e) {
        return {Status::Failed, e.what()};
    } catch (...) {
        return {Status::Failed, "an unknown error"};
    }
    // Catches a chain whose filters all answered true but left no samples to import.
    if (target.GetData() == nullptr)
        return {Status::Failed, "the reduction made no samples"};
    return {Status::Reduced, std::string()};
}

vtkSmartPointer<vtkImageImport> Volume3DReduction::Import(const CVolumeBuffer& target) const {
    vtkSmartPointer<vtkImageImport> import = Visualization::MakeVolumeImport(target);
    if (import == nullptr)
        return nullptr;
    // At factor 0.5 the spacing is 2.0, so 256 reduced voxels span the 512 units of the source
    // axis.
    const double spacing = 1.0 / factor;
    import->SetDataSpacing(spacing, spacing, spacing);
    import->Modified();
    import->Update();
    return import;
}
