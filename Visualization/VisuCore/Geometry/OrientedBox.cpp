/*
 * Decides whether two oriented boxes overlap by looking for an axis that separates them, and
 * writes axis vectors into a matrix. OrientedBoxesOverlap first rejects invalid boxes, then
 * compares both boxes' projections on up to fifteen axes and stops at the first that separates
 * them.
 */
#include "VisuCore/Geometry/OrientedBox.h"

#include "VisuCore/Geometry/CVisuPoint.h"

#include <vtkMatrix4x4.h>

#include <cmath>
#include <vector>

namespace Visualization::Core {

namespace {

constexpr double AxisLengthTolerance = 0.00001;
constexpr double ParallelAxesLength = 0.00001;
// Boxes must overlap by at least this much along every axis.
constexpr double OverlapMargin = 0.001;

// The box's extent projected on the axis, from its centre.
double ProjectedRadius(const OrientedBox& box, const Vector3d& axis) {
    double radius = 0.0;
    for (int k = 0; k < 3; ++k) {
        radius += std::fabs(Dot(box.halfSizes[k] * box.axes[k], axis));
    }
    return radius;
}

} // namespace

bool IsValidOrientedBox(const OrientedBox& box) {
    int flatSides = 0;
    for (int k = 0; k < 3; ++k) {
        // The overlap test relies on unit axes: halfSizes[k] * axes[k] must have the length
        // halfSizes[k].
        if (std::fabs(Norm(box.axes[k]) - 1.0) > AxisLengthTolerance || box.halfSizes[k] < 0.0) {
            return false;
        }
        if (box.halfSizes[k] == 0.0) {
            ++flatSides;
        }
    }
    return flatSides <= 1;
}

bool OrientedBoxesOverlap(const OrientedBox& a, const OrientedBox& b) {
    if (!IsValidOrientedBox(a) || !IsValidOrientedBox(b)) {
        return false;
    }
    std::vector<Vector3d> candidates(a.axes.begin(), a.axes.end());
    candidates.insert(candidates.end(), b.axes.begin(), b.axes.end());
    for (const Vector3d& axisA : a.axes) {
        for (const Vector3d& axisB : b.axes) {
            const Vector3d cross = Cross(axisA, axisB);
            const double length = Norm(cross);
            // Scaled to length 1 so that OverlapMargin is a true distance. Nearly parallel axes
            // give a cross product too short to scale and are left out.
            if (length > ParallelAxesLength) {
                candidates.push_back(cross / length);
            }
        }
    }
    const Vector3d between = b.centre - a.centre;
    for (const Vector3d& axis : candidates) {
        // Two upright cubes of half size 1 with centres 2 apart give 1 + 1 < 2 + 0.001 and are
        // separate; at 1.99 apart, 2 < 1.991 fails and they overlap.
        if (ProjectedRadius(a, axis) + ProjectedRadius(b, axis) <
            std::fabs(Dot(between, axis)) + OverlapMargin) {
            return false;
        }
    }
    return true;
}

void SetMatrixAxes(vtkMatrix4x4* matrix, const CVisuPoint& u, const CVisuPoint& v, const CVisuPoint& w) {
    if (!matrix) {
        return;
    }
    const CVisuPoint* rows[3] = {&u, &v, &w};
    for (int row = 0; row < 3; ++row) {
        matrix->SetElement(row, 0, rows[row]->x);
        matrix->SetElement(row, 1, rows[row]->y);
        matrix->SetElement(row, 2, rows[row]->z);
    }
}

} // namespace Visualization::Core
