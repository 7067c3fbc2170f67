#pragma once

#include "Volume/CVolumeBuffer.h"

#include <vtkSmartPointer.h>

#include <cstdint>
#include <string>

class FilterProgress;
class IVolumeFilter;
class vtkImageImport;

// How a loaded volume is reduced to the image the 3D rendering uses, and the reduction itself. The
// reduced volume is 16-bit, at most about max(n, 2^25) / 2.55 bytes before the factor is snapped (n the
// voxel count), and its image spans the same extent as the volume in full-resolution voxel units.
struct Volume3DReduction {
    // The voxel budget's threshold: 2^25 voxels.
    static constexpr int64_t MinimumBudgetVoxels = int64_t(1) << 25;

    // Scale per axis: 1.0, 0.5 or the exact cube root for large volumes, a quarter of that when fast.
    double factor = 1.0;
    // The trilinear resampler instead of the median one, and the model's optional filter skipped.
    bool fast = false;
    // Bytes of the reduced volume at 2 bytes per voxel, before fast charging's quarter.
    int64_t budget = 0;

    // The reduction of a volume of that size.
    static Volume3DReduction Plan(const VolumeDimensions& source, bool fast);

    // How a reduction ended.
    enum class Status {
        // The target holds the reduced, filtered volume.
        Reduced,
        // The reduction takes volumes of 2-byte samples only: this one is to be shown at full resolution.
        NotReducible,
        // The sink asked the chain to stop.
        Cancelled,
        // A step failed (`error` tells which and why); the target holds no usable image.
        Failed,
    };
    struct Outcome {
        Status status = Status::Failed;
        std::string error;
    };

    // Chains the resampler, filter A and filter B (unless fast or null; a null A is skipped too) from the
    // source into the target, which is made anew, reporting to the sink, which may cancel between
    // slices and between filters. Runs on the calling thread; filters and source must stay alive and
    // unchanged meanwhile. Never throws.
    Outcome Reduce(IVolumeFilter* filterA, IVolumeFilter* filterB, const CVolumeBuffer& source, CVolumeBuffer& target,
                   FilterProgress& progress) const;

    // The toolkit image of a reduced volume: the import rule with the data spacing 1 / factor per axis.
    // Null when the target cannot be imported. The image holds a share of the target's samples.
    vtkSmartPointer<vtkImageImport> Import(const CVolumeBuffer& target) const;
};
