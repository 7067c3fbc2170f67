/*
 * Compares two descriptions by their base fields only: fields added by subclasses, and the
 * run-time kind itself, do not affect the result.
 */
#include "VisuCore/GraphicObjects/CGraphicObjectContainer.h"

#include "VisuCore/Geometry/Vector3d.h"

CGraphicObjectContainer::~CGraphicObjectContainer() = default;

bool IsEqual(const CGraphicObjectContainer& a, const CGraphicObjectContainer& b) {
    return a.id == b.id && a.objectSet == b.objectSet && a.objectType == b.objectType && a.view == b.view &&
           a.active == b.active && a.visible == b.visible && IsEqual(a.red, b.red) &&
           IsEqual(a.green, b.green) && IsEqual(a.blue, b.blue);
}
