/*
 * Decides whether two requests describe the same slice image: input, counts and flags must match
 * exactly, while the geometry may differ by rounding.
 */
#include "Visualization/CutPlanes/SliceKey.h"

#include <vtkImageData.h>

#include <algorithm>
#include <cmath>

namespace {

bool Near(double a, double b) {
    // A NaN on either side makes the comparison false, so such a key does not even equal itself.
    return std::fabs(a - b) <= 1e-12 * std::min(std::fabs(a), std::fabs(b));
}

bool Near(const Vector3d& a, const Vector3d& b) {
    return Near(a.x, b.x) && Near(a.y, b.y) && Near(a.z, b.z);
}

} // namespace

bool SliceKey::operator==(const SliceKey& other) const {
    if (image == nullptr || image != other.image || imageTime != other.imageTime)
        return false;
    if (!Near(origin, other.origin) || !Near(axis1, other.axis1) || !Near(axis2, other.axis2) ||
        !Near(spacingX, other.spacingX) || !Near(spacingY, other.spacingY))
        return false;
    if (columns != other.columns || rows != other.rows || slabSliceCount != other.slabSliceCount ||
        checkInsideVolume != other.checkInsideVolume)
        return false;
    // A single-sample slice has nothing to blend across, so keys differing only in these settings
    // share one image.
    if (slabSliceCount != 1 &&
        (!Near(spacingZ, other.spacingZ) || blendMode != other.blendMode || interpolate != other.interpolate))
        return false;
    return true;
}
