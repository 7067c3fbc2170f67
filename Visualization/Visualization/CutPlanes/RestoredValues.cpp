/*
 * Accepts a number, or a point by its three coordinates, only when finite and strictly between
 * -2^30 and 2^30.
 */
#include "Visualization/CutPlanes/RestoredValues.h"

#include "VisuCore/Geometry/CVisuPoint.h"

#include <cmath>

namespace Visualization {

bool IsVoxelValue(double value) {
    constexpr double Limit = 1073741824.0;
    return std::isfinite(value) && std::fabs(value) < Limit;
}

bool IsVoxelValue(const CVisuPoint& point) {
    return IsVoxelValue(point.x) && IsVoxelValue(point.y) && IsVoxelValue(point.z);
}

} // namespace Visualization
