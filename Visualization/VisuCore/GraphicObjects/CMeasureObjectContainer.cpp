/*
 * Compares measure descriptions, with points matched in order.
 */
#include "VisuCore/GraphicObjects/CMeasureObjectContainer.h"

#include "VisuCore/Geometry/Vector3d.h"

CMeasureObjectContainer::~CMeasureObjectContainer() = default;

bool IsEqual(const CMeasureObjectContainer& a, const CMeasureObjectContainer& b) {
    // The cast selects the base overload; without it this function would call itself endlessly.
    // Equal sizes are required before the loop indexes both lists.
    if (!IsEqual(static_cast<const CGraphicObjectContainer&>(a), b) || a.labelOffset != b.labelOffset ||
        a.points.size() != b.points.size())
        return false;
    for (std::size_t i = 0; i < a.points.size(); ++i) {
        if (!IsEqual(a.points[i].x, b.points[i].x) || !IsEqual(a.points[i].y, b.points[i].y) ||
            !IsEqual(a.points[i].z, b.points[i].z))
            return false;
    }
    return true;
}
