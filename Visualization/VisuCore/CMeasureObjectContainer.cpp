/*
 * Compares two measure descriptions: first the base fields, the label offset and the point count,
 * then the points in order, so the same points in another order are unequal.
 */
#include "VisuCore/CMeasureObjectContainer.h"

#include "VisuCore/Vector3d.h"

namespace {

bool SameBase(const CGraphicObjectContainer& a, const CGraphicObjectContainer& b) {
    return a.id == b.id && a.objectSet == b.objectSet && a.objectType == b.objectType && a.view == b.view &&
           a.active == b.active && a.visible == b.visible && IsEqual(a.red, b.red) && IsEqual(a.green, b.green) &&
           IsEqual(a.blue, b.blue);
}

} // namespace

CMeasureObjectContainer::~CMeasureObjectContainer() = default;

bool IsEqual(const CMeasureObjectContainer& a, const CMeasureObjectContainer& b) {
    // The counts must match before the loop, which indexes both lists by the size of the first: 3
    // points against 2 end here instead of reading past the shorter list.
    if (!SameBase(a, b) || a.labelOffset != b.labelOffset || a.points.size() != b.points.size())
        return false;
    for (std::size_t i = 0; i < a.points.size(); ++i) {
        if (!IsEqual(a.points[i].x, b.points[i].x) || !IsEqual(a.points[i].y, b.points[i].y) ||
            !IsEqual(a.points[i].z, b.points[i].z))
            return false;
    }
    return true;
}
