#pragma once

#include "VisuCore/Geometry/Vector3d.h"

#include <array>

// The frame a reformat follows, as the volume context holds it: the three oriented cut planes and the
// oriented crop box, in voxel units of the volume.
struct ReformatPlanes {
    using Matrix = std::array<double, 16>;

    // Row-major 4 x 4 matrices of the three oriented planes, in order; the third column of each is the
    // plane's normal, which becomes an axis of the reformatted volume.
    std::array<Matrix, 3> matrices{Matrix{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1},
                                   Matrix{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1},
                                   Matrix{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};
    // When active, the reformat keeps the crop box only: its corner pairs 0-1, 2-3 and 4-5 span its three
    // edges, and corners 0 and 1 are opposite ends of its first edge through the centre.
    bool cropBoxActive = false;
    std::array<Vector3d, 6> cropCorners{};
};
