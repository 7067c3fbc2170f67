// The shapes of an implant's parts: the tapered implant halves, the straight and angled abutments, the
// sleeve, the axis and the restorative space, each standing on the implant's top; a shape that cannot
// be made is none, and none holds a point that is not a number.
#include "Catalogue/ImplantPartShapes.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Visualization/GraphicObjects/Implant.h"

namespace {

namespace Shapes = ImplantLibrary::PartShapes;
using Mesh = Shapes::Mesh;

struct Bounds {
    double b[6];
    explicit Bounds(vtkPolyData* mesh) { mesh->GetBounds(b); }
};

// An implant of diameter 4 whose top lies at z = 0, centred on (1, -2).
Mesh Implant() {
    const double centre[3] = {1.0, -2.0, -5.0};
    return Shapes::Cylinder(10.0, 4.0, true, centre, 0.0);
}

ImplantLibrary::AbutmentData Abutment(int mode, double baseDiameter, double baseLength, double angle,
                                      double outputLength, double outputDiameter) {
    ImplantLibrary::AbutmentData abutment;
    abutment.mode = mode;
    abutment.baseDiameter = baseDiameter;
    abutment.baseLength = baseLength;
    abutment.outputAngle = angle;
    abutment.outputLength = outputLength;
    abutment.outputDiameter = outputDiameter;
    return abutment;
}

// The largest distance from the axis x = cx, y = cy of the points whose z lies within 1e-3 of z.
double RadiusAt(vtkPolyData* mesh, double z, double cx = 0.0, double cy = 0.0) {
    double radius = -1.0;
    for (vtkIdType i = 0; i < mesh->GetNumberOfPoints(); ++i) {
        double p[3];
        mesh->GetPoint(i, p);
        if (std::abs(p[2] - z) < 1e-3) {
            radius = std::max(radius, std::hypot(p[0] - cx, p[1] - cy));
        }
    }
    return radius;
}

TEST(PartShapes, AnEmptyTemplateTapersACylinderIntoAFrustum) {
    const Mesh frustum = Shapes::TaperedShape("", 3.5, 4.0, 8.0);
    ASSERT_NE(frustum, nullptr);
    const Bounds bounds(frustum);
    EXPECT_NEAR(bounds.b[4], -4.0, 1e-5);
    EXPECT_NEAR(bounds.b[5], 4.0, 1e-5);
    EXPECT_NEAR(RadiusAt(frustum, -4.0), 1.75, 1e-4);
    EXPECT_NEAR(RadiusAt(frustum, 4.0), 2.0, 1e-4);
    EXPECT_NEAR(RadiusAt(frustum, 0.0), -1.0, 1e-9) << "a cylinder source has points at its ends only";
    // A dimension not above 0 makes none.
    EXPECT_EQ(Shapes::TaperedShape("", 0.0, 4.0, 8.0), nullptr);
    EXPECT_EQ(Shapes::TaperedShape("", 3.5, -1.0, 8.0), nullptr);
    EXPECT_EQ(Shapes::TaperedShape("", 3.5, 4.0, 0.0), nullptr);
}

TEST(PartShapes, ACylinderTiltsAboutYAndMovesToItsCentre) {
    const double centre[3] = {5.0, 6.0, 7.0};
    const Mesh tilted = Shapes::Cylinder(10.0, 1e-3, false, centre, 90.0);
    ASSERT_NE(tilted, nullptr);
    const Bounds bounds(tilted);
    // A thin cylinder turned from z onto x.
    EXPECT_NEAR(bounds.b[0], 0.0, 1e-3);
    EXPECT_NEAR(bounds.b[1], 10.0, 1e-3);
    EXPECT_NEAR(bounds.b[4], 7.0, 1e-3);
    EXPECT_NEAR(bounds.b[5], 7.0, 1e-3);
    EXPECT_EQ(Shapes::Cylinder(0.0, 1.0, true, nullptr, 0.0), nullptr);
    EXPECT_EQ(Shapes::Cylinder(1.0, -1.0, true, nullptr, 0.0), nullptr);
}

TEST(PartShapes, TheAbutmentStandsOnTheImplantsTop) {
    const Mesh implant = Implant();
    const struct {
        const char* name;
        ImplantLibrary::AbutmentData abutment;
        double top;
        double radius;
    } cases[] = {
        // Straight: one cylinder of the base's length.
        {"straight", Abutment(1, 3.0, 2.0, -1.0, -1.0, -1.0), 2.0, 1.5},
        // Angled without an output length: drawn straight.
        {"angled of output length 0", Abutment(2, 3.0, 2.0, 20.0, 0.0, 2.0), 2.0, 1.5},
        // Angled at 0 degrees with the base's diameter: one cylinder of both lengths.
        {"angled at 0 degrees", Abutment(2, 3.0, 2.0, 0.0, 1.5, 3.0), 3.5, 1.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Mesh abutment = Shapes::Abutment(c.abutment, implant);
        ASSERT_NE(abutment, nullptr);
        const Bounds bounds(abutment);
        EXPECT_NEAR(bounds.b[4], 0.0, 1e-4);
        EXPECT_NEAR(bounds.b[5], c.top, 1e-4);
        EXPECT_NEAR(bounds.b[0], 1.0 - c.radius, 1e-3);
        EXPECT_NEAR(bounds.b[1], 1.0 + c.radius, 1e-3);
        EXPECT_NEAR(RadiusAt(abutment, c.top, 1.0, -2.0), c.radius, 1e-3);
    }
    // The block's defaults (mode 0, measures -1) give no abutment.
    EXPECT_EQ(Shapes::Abutment(ImplantLibrary::AbutmentData(), implant), nullptr);
    EXPECT_EQ(Shapes::Abutment(Abutment(1, 3.0, 2.0, 0.0, 0.0, 0.0), nullptr), nullptr);
}

TEST(PartShapes, ANarrowingAngledAbutmentLeansTowardsItsOutput) {
    const Mesh implant = Implant();
    const Mesh abutment = Shapes::Abutment(Abutment(2, 4.0, 2.0, 30.0, 3.0, 2.0), implant);
    ASSERT_NE(abutment, nullptr);
    EXPECT_TRUE(Shapes::HasFinitePoints(abutment));
    const Bounds bounds(abutment);
    // The output's end lies 3 along (sin 30, 0, cos 30) from the base's top (1, -2, 2).
    EXPECT_GT(bounds.b[1], 1.0 + 3.0 * std::sin(30.0 * M_PI / 180.0));
    EXPECT_GT(bounds.b[5], 2.0 + 3.0 * std::cos(30.0 * M_PI / 180.0) - 1e-3);
    EXPECT_NEAR(bounds.b[4], 0.0, 1e-3);
}

TEST(PartShapes, AnOutputInsideTheBasesSphereHasNoConeYetFinitePoints) {
    const Mesh implant = Implant();
    // r_o^2 + L_o^2 < r_b^2: 0.25 + 1 < 4, and an output of no diameter shorter than r_b.
    for (const auto& abutment :
         {Abutment(2, 4.0, 2.0, 30.0, 1.0, 1.0), Abutment(2, 4.0, 2.0, 30.0, 1.0, 0.0)}) {
        SCOPED_TRACE(abutment.outputDiameter);
        const Mesh mesh = Shapes::Abutment(abutment, implant);
        ASSERT_NE(mesh, nullptr);
        EXPECT_GT(mesh->GetNumberOfPoints(), 0);
        EXPECT_TRUE(Shapes::HasFinitePoints(mesh));
        const Bounds bounds(mesh);
        // The base stands on the implant's top, as wide as its diameter; the base's sphere rounds the
        // top, no higher than its radius above the base.
        EXPECT_NEAR(bounds.b[4], 0.0, 1e-3);
        EXPECT_NEAR(bounds.b[0], 1.0 - 2.0, 1e-2);
        EXPECT_NEAR(bounds.b[5], 2.0 + 2.0, 1e-2);
    }
}

TEST(PartShapes, ASleeveIsATubeAtItsOffsetAboveTheTop) {
    const Mesh implant = Implant();
    ImplantLibrary::SleeveData sleeve;
    sleeve.internalDiameter = 3.0;
    sleeve.externalDiameter = 5.0;
    sleeve.distanceToImplant = 1.0;
    sleeve.length = 4.0;
    const Mesh tube = Shapes::Sleeve(sleeve, implant);
    ASSERT_NE(tube, nullptr);
    const Bounds bounds(tube);
    EXPECT_NEAR(bounds.b[4], 1.0, 1e-4);
    EXPECT_NEAR(bounds.b[5], 5.0, 1e-4);
    EXPECT_NEAR(bounds.b[0], 1.0 - 2.5, 1e-3);
    EXPECT_NEAR(bounds.b[3], -2.0 + 2.5, 1e-3);
    sleeve.externalDiameter = sleeve.internalDiameter;
    EXPECT_EQ(Shapes::Sleeve(sleeve, implant), nullptr) << "outer equal to inner";
    EXPECT_EQ(Shapes::Sleeve(ImplantLibrary::SleeveData(), implant), nullptr) << "the defaults";
}

TEST(PartShapes, TheAxisAndTheRestorativeSpaceNeedTheImplant) {
    const Mesh implant = Implant();
    const Mesh axis = Shapes::AxisLine(implant);
    ASSERT_NE(axis, nullptr);
    const Bounds axisBounds(axis);
    EXPECT_DOUBLE_EQ(axisBounds.b[4], -40.0);
    EXPECT_DOUBLE_EQ(axisBounds.b[5], 40.0);
    EXPECT_EQ(Shapes::AxisLine(nullptr), nullptr);

    const double length = Visualization::GraphicObjects::Implant::KitColours().restorativeSpaceLength;
    // Without abutment data: as wide as the implant, on its top at x = y = 0.
    const Mesh space = Shapes::RestorativeSpace(false, nullptr, implant);
    ASSERT_NE(space, nullptr);
    const Bounds spaceBounds(space);
    EXPECT_NEAR(spaceBounds.b[4], 0.0, 1e-4);
    EXPECT_NEAR(spaceBounds.b[5], length, 1e-4);
    EXPECT_NEAR(spaceBounds.b[1], 2.0, 1e-3);

    // Above a straight abutment of length 2 (or at the top when the implant holds its abutment).
    const auto straight = Abutment(1, 3.0, 2.0, -1.0, -1.0, -1.0);
    const Bounds above(Shapes::RestorativeSpace(false, &straight, implant));
    EXPECT_NEAR(above.b[4], 2.0, 1e-4);
    EXPECT_NEAR(above.b[5], 2.0 + length, 1e-4);
    EXPECT_NEAR(above.b[1] - above.b[0], 3.0, 1e-3);
    const Bounds held(Shapes::RestorativeSpace(true, &straight, implant));
    EXPECT_NEAR(held.b[4], 0.0, 1e-4);

    // A diameter of 0: a line of the space's length.
    const auto thin = Abutment(1, 0.0, 2.0, -1.0, -1.0, -1.0);
    const Mesh line = Shapes::RestorativeSpace(false, &thin, implant);
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->GetNumberOfCells(), 1);
    const Bounds lineBounds(line);
    EXPECT_NEAR(lineBounds.b[5] - lineBounds.b[4], length, 1e-9);
    EXPECT_DOUBLE_EQ(lineBounds.b[0], lineBounds.b[1]);
    EXPECT_EQ(Shapes::RestorativeSpace(false, nullptr, nullptr), nullptr);
}

TEST(PartShapes, AClipKeepsOneSideOfThePlane) {
    const Mesh implant = Implant();
    const double origin[3] = {0.0, 0.0, -3.0};
    const double normal[3] = {0.0, 0.0, 1.0};
    const Bounds above(Shapes::ClipByPlane(implant, origin, normal, false));
    EXPECT_NEAR(above.b[4], -3.0, 1e-4);
    EXPECT_NEAR(above.b[5], 0.0, 1e-4);
    const Bounds below(Shapes::ClipByPlane(implant, origin, normal, true));
    EXPECT_NEAR(below.b[4], -10.0, 1e-4);
    EXPECT_NEAR(below.b[5], -3.0, 1e-4);
}

} // namespace
