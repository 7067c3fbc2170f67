/*
 * Checks the validity rule for oriented boxes, their overlap test and the writing of axes into a
 * VTK matrix. Boxes start axis-aligned and are then turned or given new axes, with distances
 * chosen just either side of the limit where a separating axis appears. An overlap is the case
 * where no face normal or edge cross product separates the two boxes.
 */
#include "VisuCore/Geometry/OrientedBox.h"
#include "VisuCore/Geometry/CVisuPoint.h"

#include <gtest/gtest.h>
#include <vtkMatrix4x4.h>
#include <vtkSmartPointer.h>

#include <cmath>

namespace {

using Visualization::Core::IsValidOrientedBox;
using Visualization::Core::OrientedBox;
using Visualization::Core::OrientedBoxesOverlap;

OrientedBox AxisAligned(const Vector3d& centre, double hx, double hy, double hz) {
    OrientedBox box;
    box.centre = centre;
    box.axes = {Vector3d(1, 0, 0), Vector3d(0, 1, 0), Vector3d(0, 0, 1)};
    box.halfSizes = {hx, hy, hz};
    return box;
}

// The box turned about z by the angle (radians).
OrientedBox TurnedAboutZ(OrientedBox box, double angle) {
    // Both axes are overwritten, not multiplied, so the angle counts from the world axes and any
    // earlier turn is lost.
    box.axes[0] = Vector3d(std::cos(angle), std::sin(angle), 0);
    box.axes[1] = Vector3d(-std::sin(angle), std::cos(angle), 0);
    return box;
}

TEST(OrientedBoxes, ValidityWantsUnitAxesAndAtMostOneFlatSide) {
    EXPECT_FALSE(IsValidOrientedBox(OrientedBox()));
    EXPECT_TRUE(IsValidOrientedBox(AxisAligned({0, 0, 0}, 1, 2, 3)));
    // One zero half size is a flat rectangle and valid; two leave a segment, which is not.
    EXPECT_TRUE(IsValidOrientedBox(AxisAligned({0, 0, 0}, 1, 2, 0)));
    EXPECT_TRUE(IsValidOrientedBox(AxisAligned({0, 0, 0}, 0, 2, 3)));
    EXPECT_FALSE(IsValidOrientedBox(AxisAligned({0, 0, 0}, 1, 0, 0)));
    EXPECT_FALSE(IsValidOrientedBox(AxisAligned({0, 0, 0}, 0, 0, 0)));
    EXPECT_FALSE(IsValidOrientedBox(AxisAligned({0, 0, 0}, 1, -1, 1)));
    OrientedBox nearlyUnit = AxisAligned({0, 0, 0}, 1, 1, 1);
    // Axis lengths have a small tolerance: an excess of 9e-6 passes and one of 2e-5 does not.
    nearlyUnit.axes[2] = Vector3d(0, 0, 1.000009);
    EXPECT_TRUE(IsValidOrientedBox(nearlyUnit));
    nearlyUnit.axes[2] = Vector3d(0, 0, 1.00002);
    EXPECT_FALSE(IsValidOrientedBox(nearlyUnit));
}

TEST(OrientedBoxes, BoxesTouchingFaceToFaceDoNotOverlap) {
    const OrientedBox a = AxisAligned({0, 0, 0}, 1, 1, 1);
    EXPECT_FALSE(OrientedBoxesOverlap(a, AxisAligned({2, 0, 0}, 1, 1, 1)));
    // An overlap thinner than 0.001 still counts as none; a thicker one counts.
    EXPECT_FALSE(OrientedBoxesOverlap(a, AxisAligned({1.9995, 0, 0}, 1, 1, 1)));
    // The half sizes add up to 2, so a distance of 1.998 leaves an overlap of 0.002, above the
    // 0.001 limit; 1.9995 leaves only 0.0005.
    EXPECT_TRUE(OrientedBoxesOverlap(a, AxisAligned({1.998, 0, 0}, 1, 1, 1)));
    EXPECT_TRUE(OrientedBoxesOverlap(a, a));
    // A box wholly inside the other overlaps it although no faces cross.
    EXPECT_TRUE(OrientedBoxesOverlap(a, AxisAligned({0.5, 0.5, 0}, 0.1, 0.1, 0.1)));
}

TEST(OrientedBoxes, AnInvalidBoxOverlapsNothing) {
    const OrientedBox a = AxisAligned({0, 0, 0}, 1, 1, 1);
    // The segment runs through the centre of a, so the false results come from its invalidity and
    // not from its position.
    const OrientedBox segment = AxisAligned({0, 0, 0}, 5, 0, 0);
    EXPECT_FALSE(OrientedBoxesOverlap(a, segment));
    EXPECT_FALSE(OrientedBoxesOverlap(segment, a));
    // A flat box is a valid box.
    EXPECT_TRUE(OrientedBoxesOverlap(a, AxisAligned({0, 0, 0.5}, 3, 3, 0)));
}

TEST(OrientedBoxes, TurnedBoxesAreSeparatedByTheirOwnAxes) {
    const OrientedBox a = AxisAligned({0, 0, 0}, 1, 1, 1);
    // A quarter of pi, that is 45 degrees, not a quarter turn.
    const double quarter = std::atan(1.0);
    // Turned by 45 degrees the corner of the second box reaches x = 2.3 - sqrt(2) inside the first.
    EXPECT_TRUE(OrientedBoxesOverlap(a, TurnedAboutZ(AxisAligned({2.3, 0, 0}, 1, 1, 1), quarter)));
    // Along x the reaches are 1 and sqrt(2), together about 2.414: 2.3 is below it, 2.5 above.
    EXPECT_FALSE(OrientedBoxesOverlap(a, TurnedAboutZ(AxisAligned({2.5, 0, 0}, 1, 1, 1), quarter)));
    // Along the diagonal only the turned box's axis separates them.
    EXPECT_FALSE(OrientedBoxesOverlap(a, TurnedAboutZ(AxisAligned({1.8, 1.8, 0}, 1, 1, 1), quarter)));
    // Along the diagonal the reaches are sqrt(2) and 1, again 2.414. The centres are 1.6 * sqrt(2)
    // = 2.263 apart here, against 2.546 for 1.8, where the x distance of 1.8 alone would not
    // separate them.
    EXPECT_TRUE(OrientedBoxesOverlap(a, TurnedAboutZ(AxisAligned({1.6, 1.6, 0}, 1, 1, 1), quarter)));
}

TEST(OrientedBoxes, EdgesCrossingAtRightAnglesAreSeparatedByTheirCrossProduct) {
    // Two long bars: one along x above the origin, the other along y, turned about its own length so
    // that only the cross product of the bars' axes separates them.
    OrientedBox along = AxisAligned({0, 0, 0}, 5, 0.5, 0.5);
    // Turned by 45 degrees, each bar reaches 0.5 * sqrt(2) = 0.707 along z, the cross product of x
    // and y. The sum 1.414 lies between the two tested heights, 1.45 and 1.35.
    along.axes = {Vector3d(1, 0, 0), Normalized(Vector3d(0, 1, 1)), Normalized(Vector3d(0, -1, 1))};
    OrientedBox across = AxisAligned({0, 0, 1.45}, 0.5, 5, 0.5);
    across.axes = {Normalized(Vector3d(1, 0, 1)), Vector3d(0, 1, 0), Normalized(Vector3d(-1, 0, 1))};
    EXPECT_FALSE(OrientedBoxesOverlap(along, across));
    across.centre = Vector3d(0, 0, 1.35);
    EXPECT_TRUE(OrientedBoxesOverlap(along, across));
}

TEST(OrientedBoxes, MatrixAxesFillTheRotationRowsOnly) {
    auto matrix = vtkSmartPointer<vtkMatrix4x4>::New();
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            // Each cell gets a different value, so a cell that is wrongly written or moved shows
            // up.
            matrix->SetElement(i, j, 100 + 10 * i + j);
        }
    }
    Visualization::Core::SetMatrixAxes(matrix, CVisuPoint(1, 2, 3), CVisuPoint(4, 5, 6), CVisuPoint(7, 8, 9));
    // The three points fill rows, not columns; the last column and last row keep their earlier
    // values.
    const double expected[4][4] = {{1, 2, 3, 103}, {4, 5, 6, 113}, {7, 8, 9, 123}, {130, 131, 132, 133}};
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            EXPECT_EQ(matrix->GetElement(i, j), expected[i][j]) << i << "," << j;
        }
    }
    // A null matrix has to be accepted; the call only needs to return.
    Visualization::Core::SetMatrixAxes(nullptr, CVisuPoint(), CVisuPoint(), CVisuPoint());
}

} // namespace
