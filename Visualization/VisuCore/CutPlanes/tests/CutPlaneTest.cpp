/*
 * Checks CutPlane, a rectangle given by a corner origin, two axes, a third axis, a size and a
 * colour, and then the free functions that turn, measure, align and convert such planes. Those
 * that modify a plane do so with signals, so PlaneRecorder can check which steps they take and in
 * which order. Two properties recur in the expected numbers: the axes need not have unit length,
 * and the normal is the cross product of the first two axes, which can differ from the stored
 * third axis. The last test covers CutPlaneRef, a handle that shares one plane between its copies.
 */
#include "VisuCore/CutPlanes/CutPlane.h"
#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/CutPlanes/CutPlaneGeometry.h"
#include "VisuCore/CutPlanes/CutPlaneRef.h"

#include "SignalRecorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Visualization::Core::CutPlane;
using Visualization::Core::CutPlaneRef;
using Visualization::Entities::Color;

constexpr double HalfPi = 1.5707963267948966;

// Writes down every signal of a plane, in order, with its argument.
class PlaneRecorder : public SignalRecorder<std::string> {
public:
    // Changed is recorded in the same list as the specific signals, so a test can see that it
    // follows them.
    explicit PlaneRecorder(CutPlane& plane) {
        plane.Changed.Connect(this, &PlaneRecorder::OnChanged);
        plane.OriginChanged.Connect(this, &PlaneRecorder::OnOrigin);
        plane.AxesChanged.Connect(this, &PlaneRecorder::OnAxes);
        plane.SizeChanged.Connect(this, &PlaneRecorder::OnSize);
        plane.ColorChanged.Connect(this, &PlaneRecorder::OnColor);
    }
    void OnChanged() { Record("changed"); }
    // The argument tells how the origin moved. The tests expect 0 from setting it, 1 from
    // MoveForward and 2 from MoveBackward.
    void OnOrigin(int change) { Record("origin " + std::to_string(change)); }
    void OnAxes() { Record("axes"); }
    void OnSize() { Record("size"); }
    void OnColor(const Color& color) {
        Record("color");
        colors.push_back(color);
    }

    std::vector<Color> colors;
};

// Returns the message of the exception so that a test can compare its text. An exception of
// another type is not caught here and fails the test.
std::string CenterError(const CutPlane& plane) {
    try {
        plane.GetCenter();
    } catch (const Visualization::CustomException& error) {
        return error.what();
    }
    return "no exception";
}

// Compares each component with an absolute tolerance of 1e-12, enough for the rounding of sines,
// cosines and square roots at the small coordinates used here.
void ExpectNear(const Vector3d& actual, const Vector3d& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-12);
    EXPECT_NEAR(actual.y, expected.y, 1e-12);
    EXPECT_NEAR(actual.z, expected.z, 1e-12);
}

// Without axes the normal is simply the zero vector, but the centre needs unit axes and throws.
// Code that handles a new plane has to set the axes before it asks for the centre.
TEST(CutPlane, ANewPlaneHasNoAxesAndNoCentreYet) {
    CutPlane plane;
    EXPECT_TRUE(IsEqual(plane.GetOrigin(), Vector3d()));
    EXPECT_TRUE(IsEqual(plane.GetAxis1(), Vector3d()));
    EXPECT_TRUE(IsEqual(plane.GetAxis3(), Vector3d()));
    EXPECT_EQ(plane.GetWidth(), 1.0);
    EXPECT_EQ(plane.GetHeight(), 1.0);
    EXPECT_EQ(plane.GetColor(), Color(0, 0, 0));
    EXPECT_TRUE(IsEqual(plane.GetNormal(), Vector3d()));
    EXPECT_EQ(CenterError(plane), "can not normalize vector 0");
}

TEST(CutPlane, EverySetterEmitsItsSignalThenChangedWhateverTheValue) {
    CutPlane plane;
    PlaneRecorder recorder(plane);
    // With two arguments the third axis is filled in as the cross product, here (0, 0, 1).
    plane.SetAxes(Vector3d(1, 0, 0), Vector3d(0, 1, 0));
    EXPECT_TRUE(IsEqual(plane.GetAxis3(), Vector3d(0, 0, 1)));
    // Two steps forward and one back leave the origin one step along the unit normal, at z = 1.
    plane.MoveForward();
    plane.MoveForward();
    plane.MoveBackward();
    EXPECT_TRUE(IsEqual(plane.GetOrigin(), Vector3d(0, 0, 1)));
    // Setting the origin to the value it already has still sends both signals; there is no test
    // for a change as in CurvedSurface::SetExtent.
    plane.SetOrigin(plane.GetOrigin());
    plane.SetSize(2, 3);
    plane.SetWidth(4);
    plane.SetHeight(5);
    plane.SetColor(Color(1, 0, 0));
    // Eight calls each give their own signal followed by "changed". SetColor, the last call, gives
    // "color" alone.
    EXPECT_EQ(recorder.Take(),
              (std::vector<std::string>{"axes", "changed", "origin 1", "changed", "origin 1", "changed", "origin 2",
                                        "changed", "origin 0", "changed", "size", "changed", "size", "changed", "size",
                                        "changed", "color"}));
    EXPECT_EQ(plane.GetWidth(), 4.0);
    EXPECT_EQ(plane.GetHeight(), 5.0);
    ASSERT_EQ(recorder.colors.size(), 1u);
    EXPECT_EQ(recorder.colors[0], Color(1, 0, 0));
    // The sender passed with every signal must be the plane itself.
    for (VisuObject* sender : recorder.senders)
        EXPECT_EQ(sender, &plane);
}

TEST(CutPlane, CopyTakesTheOtherPlaneThroughEverySetterInOrder) {
    CutPlane source;
    source.SetOrigin(Vector3d(1, 2, 3));
    // The cross product of the first two axes would be (1, 0, 0). The length of 5 shows later that
    // Copy carries over the stored third axis and does not compute it again.
    source.SetAxes(Vector3d(0, 1, 0), Vector3d(0, 0, 1), Vector3d(5, 0, 0));
    source.SetColor(Color(0, 1, 0));
    source.SetSize(7, 8);
    CutPlane target;
    PlaneRecorder recorder(target);
    // Copying a plane onto itself is silent, although the setters themselves signal even when
    // nothing changes.
    target.Copy(target);
    EXPECT_TRUE(recorder.events.empty());
    target.Copy(source);
    // Copy keeps its own order of origin, axes, colour and size, whatever order the source was
    // filled in. A listener to an early signal therefore still finds the old size.
    EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"origin 0", "changed", "axes", "changed", "color",
                                                               "size", "changed"}));
    EXPECT_TRUE(IsEqual(target.GetOrigin(), Vector3d(1, 2, 3)));
    EXPECT_TRUE(IsEqual(target.GetAxis3(), Vector3d(5, 0, 0)));
    EXPECT_EQ(target.GetColor(), Color(0, 1, 0));
    EXPECT_EQ(target.GetWidth(), 7.0);
    EXPECT_EQ(target.GetHeight(), 8.0);
}

// A height of zero or less gives 0 instead of a division: 2 by -1 is 0 and not -2.
TEST(CutPlane, AspectRatioIsZeroWithoutHeight) {
    const struct {
        double width, height, ratio;
    } cases[] = {{2, 3, 2.0 / 3.0}, {2, 0, 0}, {2, -1, 0}, {0, 4, 0}};
    for (const auto& c : cases) {
        CutPlane plane;
        plane.SetSize(c.width, c.height);
        EXPECT_DOUBLE_EQ(plane.GetAspectRatio(), c.ratio) << c.width << " x " << c.height;
    }
}

// The axes are normalised before half the size is applied. From (1, 1, 1), half of 4 along x and
// half of 6 along z lead to (3, 1, 4), although the axes are 3 and 0.5 long.
TEST(CutPlane, CentreIsMeasuredAlongTheUnitAxesWhateverTheirLength) {
    CutPlane plane;
    plane.SetAxes(Vector3d(3, 0, 0), Vector3d(0, 0, 0.5));
    plane.SetSize(4, 6);
    plane.SetOrigin(Vector3d(1, 1, 1));
    ExpectNear(plane.GetCenter(), Vector3d(3, 1, 4));
    // SetCenter goes the other way: (10 - 2, -5, 2 - 3) = (8, -5, -1). It moves the origin and
    // leaves axes and size alone.
    plane.SetCenter(Vector3d(10, -5, 2));
    ExpectNear(plane.GetOrigin(), Vector3d(8, -5, -1));
    ExpectNear(plane.GetCenter(), Vector3d(10, -5, 2));
    // Centring is no help without axes.
    CutPlane bare;
    EXPECT_THROW(bare.SetCenter(Vector3d(1, 2, 3)), Visualization::CustomException);
}

// The origin turns about the centre: (2, 0, 0) is (1, 0, 0) away from it, which becomes (0, 1, 0)
// and so (1, 1, 0). The axes turn as directions, without the centre, and keep their length: (0,
// -2, 0) becomes (2, 0, 0).
TEST(CutPlane, RotationByAQuarterTurnAboutACentre) {
    CutPlane source;
    source.SetOrigin(Vector3d(2, 0, 0));
    source.SetAxes(Vector3d(1, 0, 0), Vector3d(0, 0, 1), Vector3d(0, -2, 0));
    CutPlane destination;
    Visualization::Core::RotatePlane(source, destination, Vector3d(1, 0, 0), Vector3d(0, 0, 1), HalfPi);
    ExpectNear(destination.GetOrigin(), Vector3d(1, 1, 0));
    ExpectNear(destination.GetAxis1(), Vector3d(0, 1, 0));
    ExpectNear(destination.GetAxis2(), Vector3d(0, 0, 1));
    ExpectNear(destination.GetAxis3(), Vector3d(2, 0, 0));
    // With a separate destination the source must stay as it was.
    ExpectNear(source.GetOrigin(), Vector3d(2, 0, 0));

    // In place, and by a full turn back to the start in four steps.
    PlaneRecorder recorder(source);
    // Each turn sets the origin and then the axes, each with its "changed": four signals a turn,
    // 16 for the four.
    for (int i = 0; i < 4; ++i)
        Visualization::Core::RotatePlane(source, Vector3d(1, 0, 0), Vector3d(0, 0, 1), HalfPi);
    ExpectNear(source.GetOrigin(), Vector3d(2, 0, 0));
    ExpectNear(source.GetAxis3(), Vector3d(0, -2, 0));
    EXPECT_EQ(recorder.events.size(), 16u);
    EXPECT_EQ(recorder.events[0], "origin 0");
    EXPECT_EQ(recorder.events[2], "axes");
}

// The component with the largest absolute value decides, so (0, -3, 1) gives 1 in spite of the
// minus sign. On a tie the later axis wins, and so a zero normal ends at 2.
TEST(CutPlane, MainAxisFollowsTheNormalAndTiesGoToTheLaterAxis) {
    const struct {
        Vector3d axis1, axis2;
        int main;
    } cases[] = {
        {{0, 1, 0}, {0, 0, 1}, 0},  // normal (1, 0, 0)
        {{1, 0, 0}, {0, 0, 1}, 1},  // normal (0, -1, 0)
        {{1, 0, 0}, {0, 1, 0}, 2},  // normal (0, 0, 1)
        {{0, 1, 0}, {1, 0, -1}, 2}, // normal (-1, 0, -1): X and Z tie
        {{1, 0, 0}, {0, 1, 3}, 1},  // normal (0, -3, 1)
        {{0, 0, 0}, {0, 0, 0}, 2},  // no normal
    };
    for (const auto& c : cases) {
        CutPlane plane;
        plane.SetAxes(c.axis1, c.axis2);
        EXPECT_EQ(Visualization::Core::GetMainAxis(plane), c.main)
            << plane.GetNormal().x << ", " << plane.GetNormal().y << ", " << plane.GetNormal().z;
    }
}

TEST(CutPlane, MatricesCarryTheAxesInTheirColumns) {
    double matrix[16];
    Visualization::Core::BuildMatrix(Vector3d(1, 2, 3), Vector3d(4, 5, 6), Vector3d(7, 8, 9), Vector3d(10, 11, 12),
                                     matrix);
    // The values are stored row by row: the first row holds the x of the three axes and then the x
    // of the origin, 4, 7, 10, 1. The last row is 0, 0, 0, 1.
    const double expected[16] = {4, 7, 10, 1, 5, 8, 11, 2, 6, 9, 12, 3, 0, 0, 0, 1};
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(matrix[i], expected[i]) << i;
    Vector3d origin, u, v, w;
    Visualization::Core::DecomposeMatrix(matrix, origin, u, v, w);
    EXPECT_TRUE(IsEqual(origin, Vector3d(1, 2, 3)));
    EXPECT_TRUE(IsEqual(w, Vector3d(10, 11, 12)));

    // The plane's matrix holds its normal, not its stored third axis.
    CutPlane plane;
    plane.SetOrigin(Vector3d(5, 6, 7));
    // The cross product is (0, 0, 6) while the stored third axis is (0, 0, -1). A trip through the
    // matrix therefore replaces the third axis, as the last check shows.
    plane.SetAxes(Vector3d(2, 0, 0), Vector3d(0, 3, 0), Vector3d(0, 0, -1));
    Visualization::Core::PlaneToMatrix(plane, matrix);
    CutPlane copy;
    PlaneRecorder recorder(copy);
    Visualization::Core::MatrixToPlane(copy, matrix);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"origin 0", "changed", "axes", "changed"}));
    EXPECT_TRUE(IsEqual(copy.GetOrigin(), Vector3d(5, 6, 7)));
    EXPECT_TRUE(IsEqual(copy.GetAxis2(), Vector3d(0, 3, 0)));
    EXPECT_TRUE(IsEqual(copy.GetAxis3(), Vector3d(0, 0, 6)));
}

// The plane passes through z = 1, so the point at z = 4 is 3 away and comes out as 3 * 2 = 6.
// Divide by the length of the normal where a true distance is needed.
TEST(CutPlane, MeasuresAgainstThePlane) {
    CutPlane plane;
    plane.SetOrigin(Vector3d(0, 0, 1));
    plane.SetAxes(Vector3d(2, 0, 0), Vector3d(0, 1, 0));
    // The normal (0, 0, 2) is not normalised: distances come out scaled by its length.
    EXPECT_DOUBLE_EQ(Visualization::Core::SignedDistance(Vector3d(7, 7, 4), plane), 6.0);
    EXPECT_DOUBLE_EQ(Visualization::Core::SignedDistance(Vector3d(0, 0, -1), Vector3d(), Vector3d(0, 0, 1)), -1.0);
    // Angles, unlike distances, do not depend on lengths: a vector of length 5 against a normal of
    // length 2 gives exactly a quarter turn. The sign tells the side of the plane, and a zero
    // vector gives 0 instead of an error.
    EXPECT_NEAR(Visualization::Core::AngleToPlane(plane, Vector3d(0, 0, -5)), -HalfPi, 1e-12);
    EXPECT_NEAR(Visualization::Core::AngleToPlane(plane, Vector3d(1, 0, 1)), HalfPi / 2, 1e-12);
    EXPECT_EQ(Visualization::Core::AngleToPlane(plane, Vector3d(3, 4, 0)), 0.0);
    EXPECT_EQ(Visualization::Core::AngleToPlane(plane, Vector3d()), 0.0);
}

TEST(CutPlane, PlacedFromItsCentreWithAxesTakenAsGiven) {
    // Unlike SetCenter, this does not normalise. The axis of length 2 counts double: 10 - 2 * 4 /
    // 2 = 6, where a unit axis would give 8. Callers have to pass unit axes if the sizes are meant
    // as lengths.
    EXPECT_TRUE(IsEqual(Visualization::Core::OriginFromCenter(Vector3d(10, 10, 10), Vector3d(2, 0, 0),
                                                              Vector3d(0, 1, 0), 4, 6),
                        Vector3d(6, 7, 10)));
    CutPlane plane;
    PlaneRecorder recorder(plane);
    Visualization::Core::SetPlaneFromCenter(plane, Vector3d(0, 0, 0), Vector3d(1, 0, 0), Vector3d(0, 1, 0),
                                            Vector3d(0, 0, 1), 10, 20);
    EXPECT_TRUE(IsEqual(plane.GetOrigin(), Vector3d(-5, -10, 0)));
    EXPECT_EQ(recorder.events,
              (std::vector<std::string>{"origin 0", "changed", "axes", "changed", "size", "changed"}));
}

// The plane stands upright and holds the turning axis, so some turn about that axis brings any
// target into it. The height of the target makes no difference, as (1, 1, 0) and (1, 1, 5) show.
TEST(CutPlane, AlignedToAPointTurnsAboutTheAxisUntilThePlaneHoldsIt) {
    for (const Vector3d target : {Vector3d(1, 1, 0), Vector3d(1, 1, 5), Vector3d(-2, 1, -3), Vector3d(3, -1, 2)}) {
        CutPlane plane;
        plane.SetAxes(Vector3d(1, 0, 0), Vector3d(0, 0, 1));
        plane.SetOrigin(Vector3d(0, 0, 0));
        Visualization::Core::AlignPlaneToPoint(plane, Vector3d(0, 0, 0), Vector3d(0, 0, 1), target);
        EXPECT_NEAR(Visualization::Core::SignedDistance(target, plane), 0.0, 1e-9)
            << target.x << ", " << target.y << ", " << target.z;
        // Only turned about the vertical axis.
        ExpectNear(plane.GetAxis2(), Vector3d(0, 0, 1));
    }
    // A distance of zero would also hold if the first axis pointed away from the target. This case
    // pins the direction: for (1, 1, 0) the axis ends at 45 degrees, facing the target.
    CutPlane plane;
    plane.SetAxes(Vector3d(1, 0, 0), Vector3d(0, 0, 1));
    Visualization::Core::AlignPlaneToPoint(plane, Vector3d(), Vector3d(0, 0, 1), Vector3d(1, 1, 0));
    ExpectNear(plane.GetAxis1(), Vector3d(std::sqrt(0.5), std::sqrt(0.5), 0));
}

// Equality means sharing one plane: two new references differ although their planes hold the same
// values.
TEST(CutPlaneRef, CopiesShareOnePlaneAndNewReferencesDoNot) {
    CutPlaneRef first;
    CutPlaneRef second = first;
    CutPlaneRef other;
    EXPECT_EQ(first, second);
    EXPECT_NE(first, other);
    second->SetWidth(9);
    EXPECT_EQ(first->GetWidth(), 9.0);
    EXPECT_EQ(other.Get().GetWidth(), 1.0);
    // Assignment makes the reference share the other plane; it does not copy values into the plane
    // it had before.
    other = first;
    EXPECT_EQ(other, second);
}

} // namespace
