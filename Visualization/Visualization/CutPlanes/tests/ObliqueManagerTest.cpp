/*
 * Checks how the oblique manager keeps three square planes that share one movable centre, together
 * with a crop box that turns with them. The fixture gives each test a new manager over a volume
 * 100 wide on each axis. Moves shift the centre and turns change the normals; both are read back
 * through the planes, the crop box and the recorded signals. The context tests carry state from
 * one manager through a ContextVolume into another, and set the extent before they hand over the
 * context.
 */
#include "CutPlaneTestSupport.h"

#include "VisuCore/CutPlanes/CutPlane.h"
#include "VisuCore/CutPlanes/CutPlaneGeometry.h"
#include "VisuCore/Enums/PipelineType.h"
#include "Visualization/CutPlanes/CutPlanesOrientedManager.h"
#include "Visualization/Documents/ContextVolume.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace CutPlaneTestSupport;

constexpr double Pi = 3.14159265358979323846;
// The space diagonal of the volume, about 173.2. A square of this size centred on the volume
// covers it at whatever angle it is turned. Half of it, 86.6, is how far the centre can go from
// the middle along an axis.
const double Diagonal = std::sqrt(3.0) * 100.0;
const Vector3d Middle(50, 50, 50);

class ObliqueManager : public testing::Test {
protected:
    ObliqueManager() { manager.SetVolumeExtent({{0, 100, 0, 100, 0, 100}}); }

    CutPlanesOrientedManager manager;
};

TEST_F(ObliqueManager, PlanesAreSquaresOfTheDiagonalCentredOnTheVolume) {
    ExpectNear(manager.GetCentre(), Middle);
    for (int id = 0; id < 3; ++id) {
        SCOPED_TRACE(id);
        const Visualization::Core::CutPlane& plane = *manager.GetPlane(id);
        EXPECT_NEAR(plane.GetWidth(), Diagonal, 1e-9);
        EXPECT_NEAR(plane.GetHeight(), Diagonal, 1e-9);
        ExpectNear(plane.GetCenter(), Middle, 1e-9);
        EXPECT_NEAR(manager.GetPlanePosition(id), 0.0, 1e-9);
    }
    double minimum = 0.0, maximum = 0.0;
    // An id of no plane is accepted here: 7 still gets half the diagonal to either side.
    // GetPlane(3) below answers null, and the methods of the next test throw.
    manager.GetPlaneRange(7, minimum, maximum);
    EXPECT_NEAR(minimum, -86.60254, 1e-5);
    EXPECT_NEAR(maximum, 86.60254, 1e-5);
    EXPECT_EQ(manager.GetPlane(3), nullptr);
    // The call reports success but moves nothing: the axial position still reads 0 and the centre
    // stays in the middle.
    EXPECT_TRUE(manager.SetAxialPosition(5));
    EXPECT_EQ(manager.GetAxialPosition(), 0);
    ExpectNear(manager.GetCentre(), Middle);
}

TEST_F(ObliqueManager, APlaneIdThatDoesNotExistIsRefusedByName) {
    const std::string text = "invalid plane ID";
    // Both ends of the ids are tried, 3 as one past the last and -1 below the first. A call that
    // threw nothing would give "" and fail the comparison too.
    EXPECT_EQ(ThrownText([&] { manager.GetPlaneNormal(3); }), text);
    EXPECT_EQ(ThrownText([&] { manager.MovePlane(-1, 1.0); }), text);
    EXPECT_EQ(ThrownText([&] { manager.GetPlanePosition(3); }), text);
    EXPECT_EQ(ThrownText([&] { manager.RotateAround(3, 1.0); }), text);
    EXPECT_EQ(ThrownText([&] { manager.StepPlane(3, Vector3d(1, 0, 0)); }), text);
}

TEST_F(ObliqueManager, APlaneMovesWithTheCentreAndStopsAtTheCube) {
    EXPECT_TRUE(manager.SetPlanePosition(0, 10.0));
    ExpectNear(manager.GetCentre(), Vector3d(60, 50, 50));
    EXPECT_NEAR(manager.GetPlanePosition(0), 10.0, 1e-9);
    // A plane shifts only along its own normal. The centre is now at x 60, but plane 1 stands
    // square on y, so its origin keeps x at 50 - 86.6 = -36.6.
    ExpectNear(manager.GetPlane(1)->GetOrigin(), Vector3d(50 - Diagonal / 2, 50, 50 - Diagonal / 2), 1e-9);

    // The 900 is cut to what the cube allows, z = 50 + 86.6 = 136.6, and a shortened move still
    // returns true.
    EXPECT_TRUE(manager.MovePlane(2, 900.0));
    EXPECT_NEAR(manager.GetCentre().z, 50 + Diagonal / 2, 1e-9);
    EXPECT_NEAR(manager.GetPlanePosition(2), Diagonal / 2, 1e-9);
    // The centre never leaves the cube.
    manager.MovePlane(2, 900.0);
    EXPECT_NEAR(manager.GetCentre().z, 50 + Diagonal / 2, 1e-9);
    // The step goes one unit the way the direction points, here against the plane's normal: from
    // 136.6 to 135.6.
    EXPECT_TRUE(manager.StepPlane(2, Vector3d(0, 0, -1)));
    EXPECT_NEAR(manager.GetCentre().z, 50 + Diagonal / 2 - 1, 1e-9);
    // Comparisons with NaN are false, so limiting the value could let it through into the centre.
    // It has to be refused instead.
    EXPECT_FALSE(manager.MovePlane(2, std::numeric_limits<double>::quiet_NaN()));
    EXPECT_TRUE(manager.MovePlaneThrough(1, Vector3d(0, 20, 0)));
    EXPECT_NEAR(manager.GetCentre().y, 20.0, 1e-9);
}

TEST_F(ObliqueManager, TurningAboutAPlaneTurnsTheOtherTwoAndTheCropBox) {
    SignalLog log;
    log.Watch(manager.CropBoxChanged, "CropBoxChanged");
    log.Watch(manager.PlaneO3Changed, "PlaneO3Changed");
    // Kept to show that a turn about plane 2 leaves that plane where it was.
    const Vector3d third = manager.GetPlane(2)->GetOrigin();
    // A quarter turn about z takes the normal of plane 0 from (1, 0, 0) to (0, 1, 0), and that of
    // plane 1 from (0, -1, 0) to (1, 0, 0).
    manager.RotateAround(2, Pi / 2.0);
    ExpectNear(manager.GetPlaneNormal(0), Vector3d(0, 1, 0), 1e-9);
    ExpectNear(manager.GetPlaneNormal(1), Vector3d(1, 0, 0), 1e-9);
    ExpectNear(manager.GetPlaneNormal(2), Vector3d(0, 0, 1), 1e-9);
    ExpectNear(manager.GetPlane(2)->GetOrigin(), third);
    ExpectNear(manager.GetPlane(0)->GetCenter(), Middle, 1e-9);
    ExpectNear(manager.GetCropBox().GetAxes()[0], Vector3d(0, 1, 0), 1e-9);
    // PlaneO3Changed is watched as well, and its absence shows that the plane turned about does
    // not report a change.
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"CropBoxChanged"}));

    manager.RotateAll(Vector3d(1, 0, 0), Pi / 2.0);
    ExpectNear(manager.GetPlaneNormal(2), Vector3d(0, -1, 0), 1e-9);
    // This turn takes the third plane along. The lists are compared whole, so a different number
    // or order of signals fails the test.
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"PlaneO3Changed", "PlaneO3Changed", "CropBoxChanged"}));
}

TEST_F(ObliqueManager, TheSavedStateComesBackInANewManager) {
    const ContextOwner owner;
    ContextVolume context(*owner.volume);
    // The context comes first, so that Reset has a record to write to and marks both parts of it
    // active.
    manager.OnContextVolume(&context);
    manager.Reset();
    EXPECT_EQ(context.orientedPositions.active, 1);
    EXPECT_EQ(context.cropBox.active, 1);
    manager.RotateAround(0, 0.3);
    manager.MovePlane(1, 12.0);
    // The first vector is the centre the shift counts from, not necessarily where the box is now:
    // (60, 50, 50) and 5 along z give the (60, 50, 55) expected below.
    manager.MoveCropBox(Vector3d(60, 50, 50), Vector3d(0, 0, 5));
    manager.SaveToContext();

    CutPlanesOrientedManager restored;
    restored.SetVolumeExtent({{0, 100, 0, 100, 0, 100}});
    restored.OnContextVolume(&context);
    ExpectNear(restored.GetCentre(), manager.GetCentre(), 1e-9);
    for (int id = 0; id < 3; ++id) {
        ExpectNear(restored.GetPlane(id)->GetOrigin(), manager.GetPlane(id)->GetOrigin(), 1e-9);
        ExpectNear(restored.GetPlaneNormal(id), manager.GetPlaneNormal(id), 1e-9);
    }
    ExpectNear(restored.GetCropBox().GetCenter(), Vector3d(60, 50, 55), 1e-9);

    // Released, the manager writes nowhere.
    restored.OnContextVolumeReleased();
    // A write would put the centre's y back to 50 in the record. The saved y lies 12 * cos(0.3),
    // about 11.5, away from that, so it would be noticed.
    restored.Reset();
    EXPECT_NEAR(context.orientedPositions.rotationPoint[1], manager.GetCentre().y, 1e-9);
}

TEST_F(ObliqueManager, AStoredStateThatCannotHoldIsNotTaken) {
    const ContextOwner owner;
    // Each case spoils one value of a state that is otherwise usable. The lambdas capture nothing,
    // so they convert to plain function pointers.
    struct Case {
        const char* name;
        void (*spoil)(ContextVolume&);
    };
    const Case cases[] = {
        {"a centre outside the cube",
         [](ContextVolume& c) {
             c.orientedPositions.rotationPoint = {{500, 50, 50}};
         }},
        {"a centre of no number",
         [](ContextVolume& c) {
             c.orientedPositions.rotationPoint[0] = std::numeric_limits<double>::quiet_NaN();
         }},
        {"a matrix with an infinite value",
         [](ContextVolume& c) {
             c.orientedPositions.matrices[2][5] = std::numeric_limits<double>::infinity();
         }},
    };
    for (const Case& c : cases) {
        ContextVolume context(*owner.volume);
        // This state differs from that of a fresh manager, with its centre at x 40 instead of 50
        // and matrices that exchange x and y, so that taking part of it would show.
        context.orientedPositions.rotationPoint = {{40, 50, 50}};
        for (auto& matrix : context.orientedPositions.matrices)
            matrix = {{0, 1, 0, 3, 1, 0, 0, 3, 0, 0, -1, 3, 0, 0, 0, 1}};
        c.spoil(context);
        CutPlanesOrientedManager fresh;
        fresh.SetVolumeExtent({{0, 100, 0, 100, 0, 100}});
        fresh.OnContextVolume(&context);
        // One bad value discards the whole state: in the matrix case the stored centre is good,
        // and still the middle is used.
        ExpectNear(fresh.GetCentre(), Middle);
        ExpectNear(fresh.GetPlaneNormal(0), Vector3d(1, 0, 0));
        EXPECT_TRUE(std::isfinite(fresh.GetPlane(2)->GetOrigin().y)) << c.name;
    }
}

TEST_F(ObliqueManager, AStoredCropBoxThatIsNotRectangularResetsThePlanes) {
    const ContextOwner owner;
    ContextVolume context(*owner.volume);
    manager.OnContextVolume(&context);
    // Brings the stored centre to x 70. Finding the middle after the restore then shows that a bad
    // crop box discards the planes stored with it.
    manager.MovePlane(0, 20.0);
    manager.SaveToContext();
    // Face 1 moved sideways: the first axis no longer stands square on the others.
    context.cropBox.values[4] += 30.0;
    CutPlanesOrientedManager restored;
    restored.SetVolumeExtent({{0, 100, 0, 100, 0, 100}});
    restored.OnContextVolume(&context);
    ExpectNear(restored.GetCentre(), Middle);
    EXPECT_TRUE(restored.GetCropBox().IsRectangular());
}

TEST_F(ObliqueManager, TheCropBoxKeepsOverlappingTheCube) {
    const Vector3d start = manager.GetCropBox().GetCenter();
    manager.MoveCropBox(start, Vector3d(10, 0, 0));
    ExpectNear(manager.GetCropBox().GetCenter(), start + Vector3d(10, 0, 0));
    // Far out, it stops where it still overlaps the cube.
    manager.MoveCropBox(start, Vector3d(10000, 0, 0));
    const double x = manager.GetCropBox().GetCenter().x;
    EXPECT_GT(x, 60.0);
    // The cube ends at 50 + 86.6 = 136.6. A box reaching 50 from its centre would no longer touch
    // it with the centre beyond 186.6.
    EXPECT_LT(x, 50 + Diagonal / 2 + 50);

    // Faces are numbered 0 to 5, so 6 is refused.
    EXPECT_FALSE(manager.MoveCropBoxFace(6, Vector3d()));
    EXPECT_TRUE(manager.MoveCropBoxFace(4, Vector3d(0, 0, -5000)));
    const double bottom = manager.GetCropBox().GetPoints()[4].z;
    EXPECT_LT(bottom, 0.0);
    // The face pushed down by 5000 passes the bottom of the volume at 0 but stops above that of
    // the cube, 50 - 86.6 = -36.6.
    EXPECT_GT(bottom, 50 - Diagonal / 2);

    manager.SetCropBox(Middle, {{10, 20, 30}});
    EXPECT_EQ(manager.GetCropBox().GetSizes(), (std::array<double, 3>{{10, 20, 30}}));
    manager.RotateAll(Vector3d(0, 0, 1), 0.5);
    manager.FitCropBoxToPlanes();
    ExpectNear(manager.GetCropBox().GetAxes()[1], manager.GetPlaneNormal(1), 1e-9);
}

TEST_F(ObliqueManager, CentreAndTurnAsTheFacadeAsksForThem) {
    manager.SetCentre(std::array<double, 3>{{20, 30, 40}});
    ExpectNear(manager.GetCentre(), Vector3d(20, 30, 40), 1e-9);
    // Rotate takes the angle first and then the axis, the other way round from RotateAll. The
    // centre does not move in the turn, which is why the point below can be compared exactly.
    manager.Rotate(Pi / 2.0, {{0, 0, 1}});
    ExpectNear(manager.GetPlaneNormal(0), Vector3d(0, 1, 0), 1e-9);
    std::array<double, 3> point{};
    EXPECT_TRUE(manager.GetViewPoint(PipelineType::PL_O2, point));
    EXPECT_EQ(point, (std::array<double, 3>{{20, 30, 40}}));
    // A pipeline that does not belong to the oblique planes gets false.
    EXPECT_FALSE(manager.GetViewPoint(PipelineType::PL_X, point));
}

} // namespace
