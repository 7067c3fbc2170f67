#pragma once

#include "VisuCore/Geometry/Vector3d.h"

#include <array>

class CVisuPoint;
class vtkMatrix4x4;

namespace Visualization::Core {

// A box in any orientation: its centre, three unit axes and the half size along each. A new box is all
// zeros (and not valid).
struct OrientedBox {
    Vector3d centre;
    std::array<Vector3d, 3> axes;
    std::array<double, 3> halfSizes{};
};

// Every axis of length 1 within 0.00001, no negative half size and at most one zero half size: a flat
// box is valid, a segment or a point is not.
bool IsValidOrientedBox(const OrientedBox& box);
// Separating-axis test over the axes of both boxes and their cross products. An axis separates the boxes
// unless they overlap along it by at least 0.001, so boxes that touch face to face do not overlap; an
// invalid box overlaps nothing.
bool OrientedBoxesOverlap(const OrientedBox& a, const OrientedBox& b);
// u, v and w become rows 0, 1 and 2 of the matrix's upper-left 3 x 3 block; the fourth row and column
// stay as they are. Nothing for a null matrix.
void SetMatrixAxes(vtkMatrix4x4* matrix, const CVisuPoint& u, const CVisuPoint& v, const CVisuPoint& w);

} // namespace Visualization::Core
