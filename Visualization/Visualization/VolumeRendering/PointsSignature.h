#pragma once

#include <cstdint>

class vtkPoints;

namespace VtkExtensionsAPI {

// A cheap signature of a point set, for cache keys: 20 points chosen by a running seed, their
// coordinates at a resolution of 0.01 (a coordinate within 0.01 of 0 counts as 1), folded into the
// seed. The cost is the same for any size of set; points the walk does not choose do not count, so two
// different sets may share a signature. All bits set for fewer than 2 points (or none).
std::uint32_t ComputePointsSignature(vtkPoints* points);

} // namespace VtkExtensionsAPI
