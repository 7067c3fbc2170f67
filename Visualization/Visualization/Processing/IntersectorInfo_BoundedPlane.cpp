/*
 * Accepts only a plane with a real rectangle; NaN lengths and extents fail the comparisons too.
 */
#include "Visualization/Processing/IntersectorInfo_BoundedPlane.h"

namespace Visualization::Processing {

bool IntersectorInfo_BoundedPlane::IsValid() const {
    return Plane != nullptr && SquaredNorm(AxisU) > 0.0 && SquaredNorm(AxisV) > 0.0 && Width > 0.0 &&
           Height > 0.0;
}

} // namespace Visualization::Processing
