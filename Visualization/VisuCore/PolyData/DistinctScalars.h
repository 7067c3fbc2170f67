#pragma once

#include <vector>

class vtkDataArray;

namespace Visualization::Core {

// The distinct values of the first component of an array, in order of first appearance (exact
// equality), and for every tuple the position of the first of them within 2^-52 of its value (its own
// position when none is, as for a NaN).
struct DistinctScalars {
    explicit DistinctScalars(vtkDataArray* scalars);

    std::vector<double> values;
    std::vector<int> positions;
};

} // namespace Visualization::Core
