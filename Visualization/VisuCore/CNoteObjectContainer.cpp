/*
 * Compares two note descriptions field by field, the colours through IsEqual and the rest with ==;
 * a field added to the container counts only once it is listed here.
 */
#include "VisuCore/CNoteObjectContainer.h"

#include "VisuCore/Vector3d.h"

CNoteObjectContainer::~CNoteObjectContainer() = default;

bool IsEqual(const CNoteObjectContainer& a, const CNoteObjectContainer& b) {
    return a.id == b.id && a.objectSet == b.objectSet && a.objectType == b.objectType && a.view == b.view &&
           a.active == b.active && a.visible == b.visible && IsEqual(a.red, b.red) &&
           IsEqual(a.green, b.green) && IsEqual(a.blue, b.blue) && a.layout == b.layout &&
           a.offset == b.offset && a.label == b.label && a.caption == b.caption;
}
