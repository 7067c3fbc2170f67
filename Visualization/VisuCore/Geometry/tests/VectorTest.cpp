/*
 * Checks the vector type's norms, comparisons, arithmetic and angles. Two tolerances matter:
 * IsEqual compares plain differences and IsNear the squared distance, so IsNear accepts much
 * larger gaps. Directions too short to normalise raise an exception, which also reaches callers
 * that project a vector first.
 */
#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Geometry/Vector3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

constexpr double Degree = 3.14159265358979323846 / 180.0;

// Returns the exception's text so that tests can compare it; a successful normalisation gives "no
// exception".
std::string NormalizeMessage(const Vector3d& v) {
    try {
        Normalized(v);
    } catch (const Visualization::CustomException& error) {
        return error.what();
    }
    return "no exception";
}

TEST(Vector3d, NormsAndNormalisation) {
    EXPECT_EQ(Norm(Vector3d(0, 0, 0)), 0.0);
    EXPECT_EQ(Norm(Vector3d(3, 4, 0)), 5.0);
    EXPECT_EQ(Norm(Vector2d(-3, 4)), 5.0);
    EXPECT_EQ(Norm(Vector2d()), 0.0);
    // A length of 1e-17 is not zero but is refused like zero, with the same text.
    EXPECT_EQ(NormalizeMessage(Vector3d(1e-17, 0, 0)), "can not normalize vector 0");
    EXPECT_EQ(NormalizeMessage(Vector3d()), "can not normalize vector 0");
    EXPECT_TRUE(IsEqual(Normalized(Vector3d(0, 0, 2)), Vector3d(0, 0, 1)));
}

TEST(Vector3d, ComparisonsUseTheLibraryTolerance) {
    EXPECT_TRUE(IsEqual(0.0, 1e-16));
    EXPECT_FALSE(IsEqual(0.0, 3e-16));
    // The difference must be strictly below 2^-52.
    EXPECT_FALSE(IsEqual(1.0, std::nextafter(1.0, 2.0)));
    // 2 + 1e-16 already rounds to 2 in double precision.
    EXPECT_TRUE(IsEqual(Vector2d(1, 2), Vector2d(1, 2 + 1e-16)));
    EXPECT_FALSE(IsEqual(Vector3d(1, 2, 3), Vector3d(1, 2, 3.001)));
    // Near compares the squared distance.
    EXPECT_TRUE(IsNear(Vector3d(0, 0, 0), Vector3d(1e-8, 0, 0)));
    // Squared, 1e-7 becomes 1e-14, above the tolerance of about 2.2e-16, while 1e-8 becomes 1e-16
    // and passes.
    EXPECT_FALSE(IsNear(Vector3d(0, 0, 0), Vector3d(1e-7, 0, 0)));
    EXPECT_TRUE(IsEqual(std::vector<Vector3d>{{1, 2, 3}}, std::vector<Vector3d>{{1, 2, 3}}));
    EXPECT_FALSE(IsEqual(std::vector<Vector3d>{{1, 2, 3}}, std::vector<Vector3d>{}));
    EXPECT_FALSE(IsEqual(std::vector<Vector2d>{{1, 2}, {3, 4}}, std::vector<Vector2d>{{1, 2}, {3, 5}}));
}

TEST(Vector3d, Arithmetic) {
    EXPECT_TRUE(IsEqual(Cross(Vector3d(1, 0, 0), Vector3d(0, 1, 0)), Vector3d(0, 0, 1)));
    EXPECT_EQ(Dot(Vector3d(1, 2, 3), Vector3d(4, 5, 6)), 32.0);
    EXPECT_TRUE(IsEqual(2.0 * Vector3d(1, 2, 3) - Vector3d(1, 1, 1), Vector3d(1, 3, 5)));
    EXPECT_TRUE(IsEqual(-Vector3d(1, -2, 0) / 2.0, Vector3d(-0.5, 1, 0)));
    EXPECT_TRUE(IsEqual(Vector3d(Vector2d(1, 2), 3), Vector3d(1, 2, 3)));
    EXPECT_TRUE(IsEqual(ProjectOnPlane(Vector3d(1, 2, 3), Vector3d(0, 0, 1)), Vector3d(1, 2, 0)));
    Vector2d v(5, 5);
    v -= Vector2d(1, 2);
    EXPECT_TRUE(IsEqual(v, Vector2d(4, 3)));
    EXPECT_EQ(Dot(v, Vector2d(1, 1)), 7.0);
}

TEST(Vector3d, ProjectedAnglesAreSigned) {
    // The middle argument is the plane's normal. The turn from z to (0, 1, 1) has its cross
    // product along -x, against the normal, hence the minus sign.
    EXPECT_NEAR(SignedProjectedAngle({0, 0, 1}, {1, 0, 0}, {0, 1, 1}), -45 * Degree, 1e-12);
    EXPECT_NEAR(SignedProjectedAngle({0, 0, 1}, {1, 0, 0}, {0, -1, 1}), 45 * Degree, 1e-12);
    EXPECT_EQ(NormalizeMessage(ProjectOnPlane({1, 0, 0}, {1, 0, 0})), "can not normalize vector 0");
    // The last vector is parallel to the normal, so its projection is zero and has no direction.
    EXPECT_THROW(SignedProjectedAngle({0, 0, 1}, {1, 0, 0}, {1, 0, 0}), Visualization::CustomException);
}

// acos of a value above 1 is NaN, so the rounded dot product must be limited before the angle is
// taken.
TEST(Vector3d, TheAngleOfADirectionWithItselfIsZero) {
    // The two unit vectors' dot product rounds to just above 1 here.
    EXPECT_EQ(DirectionAngle({1, 1, 1}, {1, 1, 1}), 0.0);
    EXPECT_NEAR(DirectionAngle({1, 0, 0}, {0, 2, 0}), 90 * Degree, 1e-12);
    EXPECT_NEAR(DirectionAngle({1, 1, 1}, {-1, -1, -1}), 180 * Degree, 1e-12);
}

} // namespace
