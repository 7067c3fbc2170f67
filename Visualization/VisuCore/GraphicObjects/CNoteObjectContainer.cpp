/*
 * Compares note descriptions, the note's own fields with ==.
 */
#include "VisuCore/GraphicObjects/CNoteObjectContainer.h"

#include "VisuCore/Geometry/Vector3d.h"

CNoteObjectContainer::~CNoteObjectContainer() = default;

bool IsEqual(const CNoteObjectContainer& a, const CNoteObjectContainer& b) {
    // The cast picks the base overload; otherwise this one would recurse.
    return IsEqual(static_cast<const CGraphicObjectContainer&>(a), b) && a.layout == b.layout &&
           a.offset == b.offset && a.label == b.label && a.caption == b.caption;
}
