// The hollow cylinder of the sleeves: its bounds follow the height and radii, its rings follow every
// new height, and it stays open along its axis.
#include "Geometry/CDeepCylinder.h"

#include <gtest/gtest.h>

#include <vtkPolyData.h>
#include <vtkTransform.h>

#include <cmath>

namespace {

void ExpectBounds(vtkPolyData* mesh, const double expected[6], double tolerance) {
    double bounds[6];
    mesh->GetBounds(bounds);
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(bounds[i], expected[i], tolerance) << "bound " << i;
    }
}

// Whether a point lies nearer the axis (y) than the radius.
bool AnyPointInside(vtkPolyData* mesh, double radius) {
    for (vtkIdType i = 0; i < mesh->GetNumberOfPoints(); ++i) {
        double p[3];
        mesh->GetPoint(i, p);
        if (std::hypot(p[0], p[2]) < radius - 1e-4) {
            return true;
        }
    }
    return false;
}

TEST(DeepCylinder, ATubeOfHeight10AndRadii1_5And2_5SpansItsOuterRadiusAndHalfItsHeight) {
    VisuCore::CDeepCylinder tube;
    tube.SetHeight(10.0);
    tube.SetResolution(128);
    tube.SetInnerRadius(1.5);
    tube.SetOuterRadius(2.5);
    const double expected[6] = {-2.5, 2.5, -5.0, 5.0, -2.5, 2.5};
    ExpectBounds(tube.GetOutput(), expected, 1e-3);
    EXPECT_EQ(tube.GetResolution(), 128);
    EXPECT_DOUBLE_EQ(tube.GetHeight(), 10.0);
    EXPECT_DOUBLE_EQ(tube.GetInnerRadius(), 1.5);
    EXPECT_DOUBLE_EQ(tube.GetOuterRadius(), 2.5);
    EXPECT_FALSE(AnyPointInside(tube.GetOutput(), 1.5))
        << "open along its axis: no cap inside the inner radius";
}

TEST(DeepCylinder, ASecondHeightMovesTheRingsToTheNewEnds) {
    VisuCore::CDeepCylinder tube;
    tube.SetResolution(128);
    tube.SetInnerRadius(1.0);
    tube.SetOuterRadius(2.0);
    tube.SetHeight(10.0);
    tube.SetHeight(4.0);
    const double expected[6] = {-2.0, 2.0, -2.0, 2.0, -2.0, 2.0};
    ExpectBounds(tube.GetOutput(), expected, 1e-3);
}

TEST(DeepCylinder, TheTubeTransformPlacesTheWholeTube) {
    VisuCore::CDeepCylinder tube;
    tube.SetHeight(6.0);
    tube.SetResolution(64);
    tube.SetInnerRadius(1.0);
    tube.SetOuterRadius(2.0);
    tube.GetTransform()->RotateX(90.0);
    tube.GetTransform()->Translate(1.0, 2.0, 10.0);
    // The axis turned onto z, the tube centred at (1, 2, 10).
    const double expected[6] = {-1.0, 3.0, 0.0, 4.0, 7.0, 13.0};
    ExpectBounds(tube.GetOutput(), expected, 1e-3);
}

} // namespace
