/*
 * Checks how the orthogonal manager keeps one whole-voxel position for each of three axis-aligned
 * planes. Positions come in as absolute values, points or steps, are rounded and limited to the
 * extent, and go out through the planes, the signals and the context's record. The fixture gives
 * each test a new manager over the same extent. Which calls write to the record matters: setting a
 * position and StepPlane do, StepBackward does not, and after the release none of those tried here
 * does.
 */
#include "CutPlaneTestSupport.h"

#include "VisuCore/CutPlanes/CutPlane.h"
#include "VisuCore/Display/VisuPreferencesColor.h"
#include "Visualization/CutPlanes/CutPlanesOrthoManager.h"
#include "Visualization/Documents/ContextVolume.h"
#include "Visualization/Preferences/CVisuPreferences.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using namespace CutPlaneTestSupport;
using Positions = std::array<std::int32_t, 3>;

class OrthoManager : public testing::Test {
protected:
    // The extent names the first and last position of each axis, so 0 to 511 holds 512 slices
    // while the planes are 511 wide.
    OrthoManager() { manager.SetVolumeExtent({{0, 511, 0, 511, 0, 399}}); }

    CutPlanesOrthoManager manager;
};

TEST_F(OrthoManager, PlanesStartInTheMiddleOfTheVolumeSizedToIt) {
    // The middles, 255.5 and 199.5, are cut down to whole voxels here, whereas positions that are
    // set get rounded.
    EXPECT_EQ(manager.GetPositions(), (Positions{{255, 255, 199}}));
    EXPECT_EQ(manager.GetPlane(0)->GetWidth(), 511.0);
    EXPECT_EQ(manager.GetPlane(0)->GetHeight(), 399.0);
    EXPECT_EQ(manager.GetPlane(2)->GetHeight(), 511.0);
    ExpectNear(manager.GetPlane(1)->GetOrigin(), Vector3d(0, 255, 0));
    ExpectNear(manager.GetPlaneNormal(1), Vector3d(0, -1, 0));
    EXPECT_EQ(manager.GetPlane(3), nullptr);
    double minimum = -1.0, maximum = -1.0;
    // The outputs start at -1 to show that an unknown id writes zeros into them instead of leaving
    // them alone or throwing.
    manager.GetPlaneRange(3, minimum, maximum);
    EXPECT_EQ(minimum, 0.0);
    EXPECT_EQ(maximum, 0.0);
    manager.GetPlaneRange(2, minimum, maximum);
    EXPECT_EQ(maximum, 399.0);
    EXPECT_EQ(ThrownText([&] { manager.GetPlaneNormal(3); }), "invalid plane ID");
    EXPECT_EQ(ThrownText([&] { manager.GetPosition(-1); }), "invalid plane ID");
}

TEST_F(OrthoManager, PositionsSnapToWholeVoxelsInsideTheVolume) {
    struct Case {
        int id;
        double position;
        std::int32_t expected;
    };
    // Halves round up, 12.5 to 13, and what falls outside goes to the nearest end. A value like
    // 1e300 does not fit a 32-bit integer, so it has to be limited before it is converted.
    const Case cases[] = {{2, 12.5, 13},    {2, -0.5, 0},   {2, 900.0, 399},
                          {0, 255.49, 255}, {1, -1e300, 0}, {1, 1e300, 511}};
    for (const Case& c : cases) {
        EXPECT_TRUE(manager.SetPlanePosition(c.id, c.position));
        EXPECT_EQ(manager.GetPosition(c.id), c.expected) << c.position;
        EXPECT_EQ(manager.GetPlanePosition(c.id), c.expected);
    }
    EXPECT_TRUE(manager.MovePlaneThrough(1, Vector3d(7, 600, 3)));
    EXPECT_EQ(manager.GetPosition(1), 511);
    // The table left plane 0 at 255. The result adds 2 * 2.5 = 5 to that.
    EXPECT_EQ(manager.GetPlanePositionAt(0, 2.5, 2), 255 + 5.0);
}

TEST_F(OrthoManager, TheCoronalPlaneStepsAgainstItsNormal) {
    struct Case {
        const char* name;
        Vector3d direction;
        std::int32_t expected;
    };
    // The normal is (0, -1, 0), so a step forwards lowers y. The sign of direction times normal
    // decides: +Y gives -1 and steps backwards, while X gives 0, which counts as forwards.
    const Case cases[] = {
        {"towards +Y steps backwards: up", {0, 1, 0}, 256},
        {"towards -Y steps forwards: down", {0, -1, 0}, 254},
        {"across the normal counts as forwards", {1, 0, 0}, 254},
    };
    for (const Case& c : cases) {
        manager.SetPosition(1, 255);
        EXPECT_TRUE(manager.StepPlane(1, c.direction)) << c.name;
        EXPECT_EQ(manager.GetPosition(1), c.expected) << c.name;
    }
}

TEST_F(OrthoManager, AStepOutOfTheVolumeMovesNothing) {
    // Set before the log is connected, so its own signals are not in the list.
    manager.SetAxialPosition(399);
    SignalLog log;
    log.WatchValue(manager.AxialPositionChanged, "AxialPositionChanged");
    log.Watch(manager.PlaneZChanged, "PlaneZChanged");
    log.Watch(manager.Changed, "Changed");
    EXPECT_FALSE(manager.StepForward(2));
    EXPECT_EQ(manager.GetAxialPosition(), 399);
    EXPECT_TRUE(log.Take().empty());
    EXPECT_TRUE(manager.StepBackward(2));
    EXPECT_EQ(log.Take(),
              (std::vector<std::string>{"AxialPositionChanged(398)", "PlaneZChanged", "Changed"}));
    manager.GetPlane(2)->SetWidth(100.0);
    // A change made on the plane itself is passed on by the manager, but without a position
    // signal, as the position is the same.
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"PlaneZChanged", "Changed"}));
}

TEST_F(OrthoManager, EveryPositionSetIsKeptInTheContextUntilItIsReleased) {
    const ContextOwner owner;
    ContextVolume context(*owner.volume);
    // Positions never stored are neither applied nor marked stored.
    context.orthoPositions = {0, 600, -4, 17};
    manager.OnContextVolume(&context);
    EXPECT_EQ(manager.GetPositions(), (Positions{{255, 255, 199}}));
    EXPECT_EQ(context.orthoPositions.active, 0);
    // With the flag set the same record counts: 600 is cut to 511, -4 is raised to 0 and 17 fits.
    context.orthoPositions.active = 1;
    manager.OnContextVolume(&context);
    // The stored positions are applied clamped, and written back as set.
    EXPECT_EQ(manager.GetPositions(), (Positions{{511, 0, 17}}));
    EXPECT_EQ(context.orthoPositions.x, 511);
    EXPECT_EQ(context.axialPositionActive, 1);
    manager.SetAxialPosition(40);
    EXPECT_EQ(context.orthoPositions.z, 40);
    // A step moves the plane only.
    manager.StepBackward(2);
    EXPECT_EQ(context.orthoPositions.z, 40);
    // A step of the user's (the wheel over the view) is kept as the slice the context opens on.
    EXPECT_TRUE(manager.StepPlane(2, -manager.GetPlaneNormal(2)));
    // StepBackward had left the plane at 39 and the record at 40. This step takes the plane to 38
    // and the record with it.
    EXPECT_EQ(context.orthoPositions.z, manager.GetPosition(2));
    EXPECT_NE(context.orthoPositions.z, 40);
    const int stepped = context.orthoPositions.z;

    manager.OnContextVolumeReleased();
    manager.SetPositions(1, 2, 3);
    manager.Reset();
    // Neither the 1 and 3 just set nor the 255 and 199 of the reset reach the released record.
    EXPECT_EQ(context.orthoPositions.x, 511);
    EXPECT_EQ(context.orthoPositions.z, stepped);
}

TEST_F(OrthoManager, PlanesFollowThePreferredColours) {
    VisuPreferencesColor& colors = CVisuPreferences::Instance().GetColors();
    // A copy, put back at the end. The preferences are one instance for the whole process, so the
    // changed colour would otherwise reach later tests.
    const auto before = colors.GetColor(VisuPreferencesColor::PlaneY);
    const Visualization::Entities::Color changed(0.25, 0.5, 0.75);
    colors.SetColor(VisuPreferencesColor::PlaneY, changed);
    // Nothing is called on the manager in between: its plane takes the new colour when the
    // preferences change, and plane 0 keeps its own.
    EXPECT_EQ(manager.GetPlane(1)->GetColor(), changed);
    EXPECT_NE(manager.GetPlane(0)->GetColor(), changed);
    colors.SetColor(VisuPreferencesColor::PlaneY, before);
    EXPECT_EQ(manager.GetPlane(1)->GetColor(), before);
}

} // namespace
