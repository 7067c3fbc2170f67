#pragma once

#include "VisuCore/Geometry/Vector2d.h"

#include <vector>

// The automatic arch line's computations work on one axial image of the volume: a point is (column,
// row) of that image in pixels, 0 at the first column and row. Every operation appends to an output
// list its caller owns. They run on the caller's thread (the GUI thread through the facade).
namespace AutoArch {

using ArchPoint = Vector2d;
using ArchPoints = std::vector<ArchPoint>;

} // namespace AutoArch
