#pragma once

#include "Annotation/Model/GraphicObjectBase.h"

namespace Annotation {

// A new object of the type code with the values that every attribute absent from an annotation
// document leaves in place; null for a code outside 0..14 or when memory runs out. The caller owns it.
// Both note codes make a note of type 13.
//
// Every object is at version 1.0 (a curved grid 1.1), visible, in pixels, opaque white, with pen
// width 1, a solid pen, a transparent brush and no links; coordinates, boxes, offsets, radii and
// angles are 0 and texts empty, except: a text in a 12-point font; a grid with 10 ticks per unit and
// labels shown on both sides; a ruler at the top with labels; oriented and curved grids with 10 ticks
// per unit, a tick label step of 1, a tick spacing of 1, orientation (0, 1) and direction (1, 0); a
// note with an arrow, a 12-point label framed by a rectangle, shown.
GraphicObjectBase* CreateGraphicObject(const int& type);

} // namespace Annotation
