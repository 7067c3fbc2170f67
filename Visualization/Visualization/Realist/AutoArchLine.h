#pragma once

#include "VisuCore/Geometry/Vector2d.h"
#include "VisuCore/Geometry/Vector3d.h"

#include <functional>
#include <vector>

class CVolumeBuffer;
class FilterProgress;

// The automatic panoramic (dental arch) line up to the curve the panoramic cut-plane manager takes.
namespace Visualization {

// An arch algorithm of the realistic-rendering side: the (x, y) points of the arch found in the volume,
// with progress reports; answers success.
using ArchAlgorithm =
    std::function<bool(const CVolumeBuffer& volume, std::vector<Vector2d>& points, FilterProgress& progress)>;

// The arch resample tool's defaults from the preferences, in voxels (millimetres divided by the voxel
// size); used only with a valid voxel spacing.
struct ArchToolDefaults {
    bool spacingValid = false;
    double extentA = 0.0;
    double extentB = 0.0;
    double archHeight = 0.0;
};

// Where the arch goes in a volume of `slices` slices: the cut range's upper end and the slice of the
// curve. Without a valid spacing the curve lies in the middle slice and the range is the whole volume;
// a volume higher than the arch height limits the range to the tool's two extents.
struct ArchPlacement {
    double upper = 0.0;
    int heightIndex = 0;
};
ArchPlacement PlaceArch(int slices, const ArchToolDefaults& defaults);

// The curve and its placement.
struct ArchLine {
    std::vector<Vector3d> curve;
    ArchPlacement placement;
};

// Runs the algorithm on the volume under the crash guard, with progress of kind PROGRESS_AUTOARCH.
// When it fails the application gets creation state 2 of an e_Resample_Arch object of the volume's set
// with reason 5; when it throws (a toolkit error under the guard among others), reason 6. Fewer than
// two points fail without a report. Otherwise the points become the curve at the placement's height,
// turned into the volume's frame when `rowColumn` (row then column direction) is given.
bool ComputeArchLine(const ArchAlgorithm& algorithm, const CVolumeBuffer& volume, const double* rowColumn,
                     const ArchToolDefaults& defaults, ArchLine& line);

} // namespace Visualization
