/*
 * Scans the tuples once, growing the list of values as it goes; the lookups are linear, so the
 * cost rises with tuples times distinct values.
 */
#include "VisuCore/PolyData/DistinctScalars.h"

#include <vtkDataArray.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Visualization::Core {

DistinctScalars::DistinctScalars(vtkDataArray* scalars) {
    const vtkIdType count = scalars->GetNumberOfTuples();
    positions.reserve(static_cast<std::size_t>(count));
    for (vtkIdType i = 0; i < count; ++i) {
        const double value = scalars->GetComponent(i, 0);
        const auto exact = std::find(values.begin(), values.end(), value);
        // Computed before push_back, which may invalidate the iterator; for a new value it is the
        // index about to be filled.
        const auto own = static_cast<int>(exact - values.begin());
        if (exact == values.end()) {
            values.push_back(value);
        }
        const auto near = std::find_if(values.begin(), values.end(), [value](double entry) {
            return std::fabs(value - entry) < DBL_EPSILON;
        });
        positions.push_back(near == values.end() ? own : static_cast<int>(near - values.begin()));
    }
}

} // namespace Visualization::Core
