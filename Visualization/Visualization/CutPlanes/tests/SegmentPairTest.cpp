/*
 * Checks the geometry of a single CutPlanesSegment: its segment plane, the cross plane standing on
 * it, and the limits that tie offset and cross position to width and length. Each test starts from
 * a newly initialised segment and changes it step by step, so later checks in a test build on what
 * earlier ones left. Initialise works only on an inactive record, and Reset makes a record
 * inactive again.
 */
#include "CutPlaneTestSupport.h"

#include "Visualization/CutPlanes/CutPlanesSegment.h"

#include <gtest/gtest.h>

namespace {

using namespace CutPlaneTestSupport;
using Visualization::Entities::Color;

// A segment of length 101 along +x from (10, 20, 5), 40 high, with a cross width of 10.
class SegmentPair : public testing::Test {
protected:
    SegmentPair() {
        segment.Initialise(Vector3d(10, 20, 5), Vector3d(1, 0, 0), Vector3d(0, 0, 1), 101, 40, 10);
    }

    CutPlanesSegment segment;
};

TEST_F(SegmentPair, ACrossPlaneStandsAcrossTheMiddleOfTheSegment) {
    EXPECT_TRUE(segment.IsActive());
    // Half of the length 101 is 50.5, which is rounded up to 51.
    EXPECT_EQ(segment.GetCrossPosition(), 51);
    // The first axis of the cross plane is the normal of the segment plane, (1, 0, 0) x (0, 0, 1)
    // = (0, -1, 0). From y = 25 it runs 10 down to y = 15, with the line at y = 20 in the middle;
    // its x is 10 + 51 = 61.
    const auto& cross = segment.GetCrossPlane();
    ExpectNear(cross.GetAxis1(), Vector3d(0, -1, 0));
    ExpectNear(cross.GetAxis2(), Vector3d(0, 0, 1));
    EXPECT_EQ(cross.GetWidth(), 10.0);
    EXPECT_EQ(cross.GetHeight(), 40.0);
    // Centred on the segment line.
    ExpectNear(cross.GetOrigin(), Vector3d(61, 25, 5));
    ExpectNear(segment.GetCrossPoint(), Vector3d(61, 20, 5));
    // An active segment refuses to be initialised again and keeps its width of 101.
    EXPECT_FALSE(segment.Initialise(Vector3d(), Vector3d(0, 1, 0), Vector3d(0, 0, 1), 5, 5, 5));
    EXPECT_EQ(segment.GetSegmentPlane().GetWidth(), 101.0);
}

TEST_F(SegmentPair, TheOffsetStaysWithinHalfTheCrossWidth) {
    struct Case {
        int requested;
        int expected;
    };
    // A cross width of 10 allows offsets from -5 to 5. A request beyond that is cut to the limit
    // and still answers true. The last case leaves -5, which the increment below takes to -4.
    for (const Case& c : {Case{7, 5}, Case{-7, -5}, Case{3, 3}, Case{-5, -5}}) {
        EXPECT_TRUE(segment.SetOffset(c.requested));
        EXPECT_EQ(segment.GetOffset(), c.expected) << c.requested;
        // The segment plane moves along its normal; its base point and the cross plane stay.
        ExpectNear(segment.GetSegmentPlane().GetOrigin(), Vector3d(10, 20 - c.expected, 5));
        ExpectNear(segment.GetBaseOrigin(), Vector3d(10, 20, 5));
        ExpectNear(segment.GetCrossPlane().GetOrigin(), Vector3d(61, 25, 5));
    }
    EXPECT_TRUE(segment.IncrementOffset());
    EXPECT_EQ(segment.GetOffset(), -4);
}

TEST_F(SegmentPair, TheCrossPositionStaysOnTheSegment) {
    struct Case {
        int requested;
        int expected;
    };
    // Both ends count as positions, so 101 is valid on a length of 101. The last case leaves 17,
    // and 17 - 20 = -3 is then held at 0.
    for (const Case& c : {Case{-3, 0}, Case{500, 101}, Case{17, 17}}) {
        EXPECT_TRUE(segment.SetCrossPosition(c.requested));
        EXPECT_EQ(segment.GetCrossPosition(), c.expected) << c.requested;
    }
    EXPECT_TRUE(segment.MoveCrossPosition(-20));
    EXPECT_EQ(segment.GetCrossPosition(), 0);
    int value = 300;
    // The clamp calls answer whether the value was already in range and write the limit back if
    // not. For the cross width the limit is the whole 10, not the half that bounds the offset.
    EXPECT_FALSE(segment.ClampToSegmentLength(value));
    EXPECT_EQ(value, 101);
    value = 0;
    EXPECT_TRUE(segment.ClampToCrossWidth(value));
    value = 11;
    EXPECT_FALSE(segment.ClampToCrossWidth(value));
    EXPECT_EQ(value, 10);
}

TEST_F(SegmentPair, EndsThatMeetLeaveASegmentOfOneVoxelAlongX) {
    // End 2 dropped on the base point leaves no direction, so the segment falls back to +x with a
    // width of 1 and end 2 comes to lie at (11, 20). The next move, of end 1 to (11, 60),
    // therefore gives a line of 40 along -y.
    EXPECT_TRUE(segment.MoveEnd(2, 10, 20));
    EXPECT_EQ(segment.GetSegmentPlane().GetWidth(), 1.0);
    ExpectNear(segment.GetSegmentPlane().GetAxis1(), Vector3d(1, 0, 0));
    EXPECT_TRUE(segment.MoveEnd(1, 11, 60));
    ExpectNear(segment.GetBaseOrigin(), Vector3d(11, 60, 5));
    ExpectNear(segment.GetSegmentPlane().GetAxis1(), Vector3d(0, -1, 0));
    EXPECT_EQ(segment.GetSegmentPlane().GetWidth(), 40.0);
    EXPECT_EQ(segment.GetSegmentPlane().GetHeight(), 40.0);
}

TEST_F(SegmentPair, ColoursOfAnIndexWithoutAPlaneAreWhiteAndRefused) {
    const Color red(1, 0, 0);
    EXPECT_TRUE(segment.SetColor(1, red));
    EXPECT_EQ(segment.GetColor(1), red);
    EXPECT_FALSE(segment.SetColor(2, red));
    EXPECT_EQ(segment.GetColor(2), Color(1, 1, 1));
}

TEST_F(SegmentPair, AnInactiveRecordRefusesEveryChange) {
    EXPECT_TRUE(segment.Reset());
    EXPECT_FALSE(segment.IsActive());
    ExpectNear(segment.GetSegmentPlane().GetAxis1(), Vector3d());
    ExpectNear(segment.GetCrossPlane().GetAxis2(), Vector3d());
    int value = 3;
    // The list is evaluated from top to bottom on a record that is already inactive, so the Reset
    // in it is refused too.
    const bool refused[] = {
        segment.Reset(),
        segment.SetCrossPosition(3),
        segment.MoveCrossPosition(1),
        segment.SetCrossWidth(5),
        segment.SetCrossHeight(5),
        segment.SetOffset(1),
        segment.IncrementOffset(),
        segment.DecrementOffset(),
        segment.MoveEnd(1, 0, 0),
        segment.Translate(1, 1),
        segment.SetOrigin(Vector3d(1, 1, 1)),
        segment.SetHeight(3),
        segment.Recentre(),
        segment.ClampToSegmentLength(value),
        segment.ClampToCrossWidth(value),
    };
    for (const bool answer : refused)
        EXPECT_FALSE(answer);
    EXPECT_TRUE(segment.Initialise(Vector3d(), Vector3d(0, 1, 0), Vector3d(0, 0, 1), 20, 0, 0));
    // A height or width of 0 gives the cross plane one voxel.
    EXPECT_EQ(segment.GetCrossPlane().GetWidth(), 1.0);
    EXPECT_EQ(segment.GetCrossPlane().GetHeight(), 1.0);
}

TEST_F(SegmentPair, HeightAndTranslationCarryTheCrossPlaneAlong) {
    segment.SetOffset(2);
    EXPECT_TRUE(segment.SetHeight(60));
    EXPECT_EQ(segment.GetCrossPlane().GetHeight(), 60.0);
    EXPECT_TRUE(segment.Translate(3, 4));
    // The offset of 2 shows neither in the base origin nor in the cross plane; both simply move by
    // (3, 4).
    ExpectNear(segment.GetBaseOrigin(), Vector3d(13, 24, 5));
    ExpectNear(segment.GetCrossPlane().GetOrigin(), Vector3d(64, 29, 5));
    EXPECT_TRUE(segment.Recentre());
    EXPECT_EQ(segment.GetOffset(), 0);
    EXPECT_EQ(segment.GetCrossPosition(), 51);
}

} // namespace
