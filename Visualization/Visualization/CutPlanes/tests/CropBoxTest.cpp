/*
 * Exercises a crop box held as the centres of its six faces: built from an extent, moved face by
 * face, replaced whole, turned and shifted. Each test starts from the fixture's box of sizes 99,
 * 49 and 9 along the unit axes and reads the result back through points, sizes, axes, planes or
 * bounds. Inside a test the steps build on each other, so later expected values include the
 * earlier moves.
 */
#include "CutPlaneTestSupport.h"

#include "Visualization/CutPlanes/CropBoxData.h"

#include <vtkDataArray.h>
#include <vtkPlanes.h>
#include <vtkPoints.h>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

using namespace CutPlaneTestSupport;

const std::array<Vector3d, 3> UnitAxes = {{Vector3d(1, 0, 0), Vector3d(0, 1, 0), Vector3d(0, 0, 1)}};
constexpr double Pi = 3.14159265358979323846;

class CropBox : public testing::Test {
protected:
    // Sizes are last index minus first, not voxel counts: 0 to 99 gives 99, with the centre at
    // 49.5.
    CropBox() { box.Initialise({{0, 99, 0, 49, 0, 9}}, UnitAxes); }

    // Faces run low then high along each axis, so face f belongs to axis f / 2. The expected list
    // is indexed without a check and must hold six points.
    void ExpectPoints(const std::vector<Vector3d>& expected) {
        const std::array<Vector3d, 6> points = box.GetPoints();
        for (int face = 0; face < 6; ++face) {
            SCOPED_TRACE(face);
            ExpectNear(points[face], expected[face]);
        }
    }

    CropBoxData box;
};

TEST_F(CropBox, AnExtentGivesTheCentresOfItsFaces) {
    ExpectPoints(
        {{0, 24.5, 4.5}, {99, 24.5, 4.5}, {49.5, 0, 4.5}, {49.5, 49, 4.5}, {49.5, 24.5, 0}, {49.5, 24.5, 9}});
    EXPECT_EQ(box.GetSizes(), (std::array<double, 3>{{99, 49, 9}}));
    for (int axis = 0; axis < 3; ++axis)
        ExpectNear(box.GetAxes()[axis], UnitAxes[axis]);
    ExpectNear(box.GetCenter(), Vector3d(49.5, 24.5, 4.5));
    double first = 0.0, second = 0.0;
    // Face 2 lies on axis 1, so its sides follow in cyclic order: axis 2 (size 9), then axis 0
    // (size 99).
    box.GetFaceSizes(2, first, second);
    EXPECT_EQ(first, 9.0) << "the axis after the face's";
    EXPECT_EQ(second, 99.0);
    Vector3d firstAxis, secondAxis;
    box.GetFaceAxes(5, firstAxis, secondAxis);
    ExpectNear(firstAxis, Vector3d(1, 0, 0));
    ExpectNear(secondAxis, Vector3d(0, 1, 0));
    box.GetFaceSizes(6, first, second);
    EXPECT_EQ(first, 9.0) << "a face beyond 5 leaves the outputs";
}

TEST_F(CropBox, AnExtentAwayFromTheOriginIsNotShiftedTwice) {
    // The centre is the plain mean of the ends, (10 + 20) / 2 = 15; adding the extent's start once
    // more would give 25.
    box.Initialise({{10, 20, 100, 110, 1000, 1010}}, UnitAxes);
    ExpectNear(box.GetCenter(), Vector3d(15, 105, 1005));
    ExpectNear(box.GetPoints()[0], Vector3d(10, 105, 1005));
    ExpectNear(box.GetPoints()[5], Vector3d(15, 105, 1010));
}

TEST_F(CropBox, AFaceKeepsHalfAVoxelFromItsOppositeFace) {
    // Face 4 stands at z = 0, so 0.3 is under the half voxel and refused, while 0.6 is taken. Only
    // the part of the point along the face's axis counts: x = 3 and y = 3 move nothing, and the
    // side faces' centres drop to z = 0.3.
    EXPECT_FALSE(box.MoveFace(Vector3d(3, 3, 0.3), 5));
    ExpectNear(box.GetPoints()[5], Vector3d(49.5, 24.5, 9));
    EXPECT_TRUE(box.MoveFace(Vector3d(3, 3, 0.6), 5));
    ExpectPoints({{0, 24.5, 0.3},
                  {99, 24.5, 0.3},
                  {49.5, 0, 0.3},
                  {49.5, 49, 0.3},
                  {49.5, 24.5, 0},
                  {49.5, 24.5, 0.6}});
    EXPECT_FALSE(box.MoveFace(Vector3d(0, 0, 0), 6));
    EXPECT_TRUE(box.MoveFaceBy(Vector3d(-10, 0, 0), 1));
    ExpectNear(box.GetPoints()[1], Vector3d(89, 24.5, 0.3));
}

TEST_F(CropBox, OnlySixPointsMakeABox) {
    const std::array<Vector3d, 6> before = box.GetPoints();
    EXPECT_FALSE(box.SetPoints(std::vector<Vector3d>(5)));
    EXPECT_FALSE(box.SetPoints(std::vector<Vector3d>(7)));
    for (int face = 0; face < 6; ++face)
        ExpectNear(box.GetPoints()[face], before[face]);
}

TEST_F(CropBox, TheNormalsPointIntoTheBoxAsTheToolkitSeesIt) {
    vtkPlanes* planes = box.GetPlanes();
    ASSERT_EQ(planes->GetNumberOfPlanes(), 6);
    for (int face = 0; face < 6; ++face) {
        double point[3], normal[3];
        planes->GetPoints()->GetPoint(face, point);
        planes->GetNormals()->GetTuple(face, normal);
        // From a point on the face to the box's centre: a positive product with the normal means
        // that the normal points inwards.
        const Vector3d inwards = box.GetCenter() - Vector3d(point[0], point[1], point[2]);
        EXPECT_GT(Dot(inwards, Vector3d(normal[0], normal[1], normal[2])), 0.0) << face;
    }
    // A coincident pair of faces has no normal rather than one of no number.
    box.SetPoints({{1, 1, 1}, {1, 1, 1}, {0, 0, 0}, {0, 2, 0}, {0, 0, 0}, {0, 0, 2}});
    ExpectNear(box.GetNormal(0), Vector3d());
    ExpectNear(box.GetNormal(1), Vector3d());
}

TEST_F(CropBox, TurnsAreAboutTheBoxsCentre) {
    const Vector3d centre = box.GetCenter();
    // The quarter turn takes axis 0 from x to y, and the sizes go with their axes. The world
    // bounds therefore swap: half of 49 along x, half of 99 along y.
    box.Rotate(Pi / 2.0, 0, 0, 1);
    ExpectNear(box.GetCenter(), centre);
    EXPECT_TRUE(box.IsRectangular());
    ExpectNear(box.GetAxes()[0], Vector3d(0, 1, 0));
    EXPECT_NEAR(box.GetSizes()[0], 99.0, 1e-9);
    const std::array<double, 6> bounds = box.GetBounds();
    EXPECT_NEAR(bounds[0], centre.x - 24.5, 1e-9);
    EXPECT_NEAR(bounds[3], centre.y + 49.5, 1e-9);

    // The translation of a transform is dropped when only its turn is applied.
    const double halfTurnAndShift[16] = {-1, 0, 0, 500, 0, -1, 0, 500, 0, 0, 1, 500, 0, 0, 0, 1};
    // This half turn adds to the quarter turn already made, taking axis 0 from +y to -y.
    box.ApplyRotationOf(halfTurnAndShift);
    ExpectNear(box.GetCenter(), centre);
    ExpectNear(box.GetAxes()[0], Vector3d(0, -1, 0));
    box.Translate(1, 2, 3);
    ExpectNear(box.GetCenter(), centre + Vector3d(1, 2, 3));
}

} // namespace
