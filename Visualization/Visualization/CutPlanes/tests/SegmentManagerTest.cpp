/*
 * Drives a CutPlanesSegmentManager through drawing, moving, saving and restoring the one or two
 * segments of a volume. The fixture picks the sides first and then sets the extent, which makes
 * the records; CreateSegments fills them from one line, with the second segment as the mirror of
 * the first in x. The results are read back through the manager's getters, a log of its signals
 * and the tool list of a ContextVolume. The restore fixtures go the other way: they put records
 * into that list and then hand the context to the manager.
 */
#include "CutPlaneTestSupport.h"

#include "VisuCore/CutPlanes/CCutPlaneSegmentsTool.h"
#include "VisuCore/CutPlanes/CutPlane.h"
#include "VisuCore/CutPlanes/CutPlaneGeometry.h"
#include "VisuCore/CutPlanes/CutPlaneToolList.h"
#include "VisuCore/Enums/CutToolType.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "Visualization/CutPlanes/CutPlanesSegmentManager.h"
#include "Visualization/Documents/ContextVolume.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace CutPlaneTestSupport;

// Minimum and maximum for x, y and z in turn. The mirror plane behind the expected values is x =
// 200, so a point at x = 100 has its mirror at 400 - 100 = 300.
const CutPlanesManagerBase::Extent Volume{{0, 400, 0, 400, 0, 200}};

// A segment manager over a 400 x 400 x 200 volume showing the sides of the selection.
class SegmentManager : public testing::Test {
protected:
    // The order matters: SetSegmentCount drops the records, and SetVolumeExtent makes as many as
    // the selection asks for. The other way round the manager would be left with none.
    explicit SegmentManager(int sideSelection = 17) {
        manager.SetSegmentCount(sideSelection);
        manager.SetVolumeExtent(Volume);
    }

    // Reads back what the manager saved. A missing record fails the test without ending it, and
    // the caller then gets a tool as its constructor leaves it.
    CCutPlaneSegmentsTool StoredTool(const ContextVolume& context, int index) {
        CCutPlaneSegmentsTool tool;
        EXPECT_TRUE(context.GetToolList().GetSegmentTool(2, index, tool)) << index;
        return tool;
    }

    CutPlanesSegmentManager manager;
};

TEST_F(SegmentManager, OneSideGivesOneSegmentAndBothSidesTwo) {
    struct Case {
        int sideSelection;
        int segments;
    };
    // 1 and 16 show one side each, and 17, their sum, shows both. 0 and 5 are none of these and
    // give two segments as well.
    for (const Case& c : {Case{1, 1}, Case{16, 1}, Case{17, 2}, Case{0, 2}, Case{5, 2}}) {
        EXPECT_EQ(manager.SetSegmentCount(c.sideSelection), c.segments);
        EXPECT_EQ(manager.GetRecordCount(), 0) << "records go until the next extent";
        manager.SetVolumeExtent(Volume);
        EXPECT_EQ(manager.GetRecordCount(), c.segments);
        EXPECT_FALSE(manager.IsSegmentActive(0));
        EXPECT_EQ(manager.GetPlane(0), nullptr);
    }
}

TEST_F(SegmentManager, TheLineDrawnLiesOnItsOwnSideAndTheOtherIsItsMirror) {
    struct Case {
        const char* name;
        Vector3d first, second;
        int drawn;
        Vector3d mirroredOrigin;
    };
    const Case cases[] = {
        {"drawn on the side of smaller x: segment 1", {100, 200, 0}, {150, 260, 0}, 1, {300, 200, 0}},
        {"drawn at the middle or beyond: segment 0", {250, 200, 0}, {300, 200, 0}, 0, {150, 200, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // CreateSegments does not draw over active segments, so the second case would be refused
        // while those of the first still stand.
        manager.ClearSegments();
        ASSERT_TRUE(manager.CreateSegments(c.first, c.second, 100.0));
        const int mirrored = 1 - c.drawn;
        const Vector3d direction = Normalized(c.second - c.first);
        // The z of the base origin is the lower end of the range, 0, and not the slice 100 on
        // which the line was drawn.
        ExpectNear(manager.GetSegment(c.drawn).GetBaseOrigin(), Vector3d(c.first.x, c.first.y, 0));
        ExpectNear(manager.GetSegmentPlaneAt(c.drawn).GetAxis1(), direction);
        ExpectNear(manager.GetSegment(mirrored).GetBaseOrigin(), c.mirroredOrigin);
        // Mirroring turns round only the x part of the direction. The first line runs along (50,
        // 60), about (0.64, 0.77) at unit length, so its mirror runs along (-0.64, 0.77).
        ExpectNear(manager.GetSegmentPlaneAt(mirrored).GetAxis1(), Vector3d(-direction.x, direction.y, 0));
        // Without preferences the cut spans the whole height around the line's slice.
        EXPECT_EQ(manager.GetRangeMin(), 0.0);
        EXPECT_EQ(manager.GetRangeMax(), 200.0);
        EXPECT_EQ(manager.GetReferenceHeight(), 100.0);
    }
}

TEST_F(SegmentManager, EqualEndsThrowBeforeAnySegmentChanges) {
    SignalLog log;
    log.Watch(manager.SegmentsCreated, "SegmentsCreated");
    log.Watch(manager.PlaneReplaced, "PlaneReplaced");
    EXPECT_EQ(ThrownText([&] {
                  // The ends differ by 9 in z and still count as equal: only x and y go into the
                  // direction, which leaves the zero vector.
                  manager.CreateSegments({50, 50, 0}, {50, 50, 9}, 33.0);
              }),
              "can not normalize vector 0");
    // The reference height is taken over before the direction is worked out, so it is 33 after the
    // failed call although no segment changed.
    EXPECT_EQ(manager.GetReferenceHeight(), 33.0);
    EXPECT_FALSE(manager.IsSegmentActive(0));
    EXPECT_FALSE(manager.IsSegmentActive(1));
    EXPECT_TRUE(log.Take().empty());
    EXPECT_FALSE(manager.CreateSegments({50, 50, 0}, {450, 50, 0}, 33.0)) << "an end outside the volume";
    EXPECT_FALSE(manager.IsSegmentActive(0));
}

// Segments drawn are not drawn over: a mode of creating keeps them, and only a new line that makes
// segments replaces them, their object deleted then; a line off the volume or of no length leaves them
// and their object. A mode of creating had cleared them before any new line was drawn.
TEST_F(SegmentManager, DrawingAgainReplacesTheSegmentsOnlyOnceTheNewLineMakesSome) {
    RecordingCutToolObjects objects;
    manager.SetCutToolObjects(&objects);
    SignalLog log;
    log.Watch(manager.SegmentsCreated, "SegmentsCreated");
    ASSERT_TRUE(manager.CreateSegments({10, 10, 0}, {60, 10, 0}, 20.0));
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"SegmentsCreated"}));
    // While segments are active CreateSegments refuses even a good line: no signal is sent and the
    // old origin stays. The lines in this test lie at x below 200, so segment 1 is the drawn one.
    EXPECT_FALSE(manager.CreateSegments({10, 30, 0}, {60, 30, 0}, 20.0));
    EXPECT_TRUE(log.Take().empty());
    ExpectNear(manager.GetSegment(1).GetBaseOrigin(), Vector3d(10, 10, 0));
    manager.SetEditMode(1, ObjectType::e_Segment_Ear);
    EXPECT_TRUE(manager.IsSegmentActive(0)) << "a mode of creating took the segments drawn";
    EXPECT_EQ(manager.GetToolKind(), CutToolType::e_Ear);
    // One line ends past x = 400, the other has no length. CreateSegmentsAndNotify answers false
    // for both, where CreateSegments throws for equal ends.
    for (const auto& [first, second] : {std::make_pair(Vector3d(10, 30, 0), Vector3d(500, 30, 0)),
                                        std::make_pair(Vector3d(10, 30, 0), Vector3d(10, 30, 0))}) {
        EXPECT_FALSE(manager.CreateSegmentsAndNotify(first, second, 20.0));
        EXPECT_TRUE(manager.IsSegmentActive(0));
        ExpectNear(manager.GetSegment(1).GetBaseOrigin(), Vector3d(10, 10, 0));
    }
    EXPECT_TRUE(objects.calls.empty()) << "a line that makes no segment deleted the segments' object";
    EXPECT_TRUE(manager.CreateSegmentsAndNotify({10, 30, 0}, {60, 30, 0}, 20.0));
    // Exactly two calls and in this order: the old object goes, then the new one comes.
    EXPECT_EQ(objects.calls, (std::vector<std::string>{"remove segments", "segment"}));
    ExpectNear(manager.GetSegment(1).GetBaseOrigin(), Vector3d(10, 30, 0));
}

TEST_F(SegmentManager, NarrowCrossWidthsTakeTheToolsMinimumAndPullTheOffsetIn) {
    // With a spacing of 0.3 the expected minimum of 10 comes to 10 / 0.3 = 33.33 voxels, well
    // above the 5 asked for below.
    const SpacingScope spacing(0.3, 0.3, 0.3);
    manager.SetEditMode(0, ObjectType::e_Segment_Tmj);
    ASSERT_EQ(manager.GetToolKind(), CutToolType::e_Tmj);
    ASSERT_TRUE(manager.CreateSegments({20, 100, 0}, {120, 100, 0}, 100.0));
    // Widened first so that an offset of 20 fits within half the width; otherwise it would be cut
    // down before the narrowing is tried.
    ASSERT_TRUE(manager.SetCrossWidths(200.0));
    ASSERT_TRUE(manager.SetSegmentOffset(1, 20));
    ASSERT_EQ(manager.GetSegmentOffset(1), 20);
    SignalLog log;
    log.Watch(manager.CrossWidthChanged, "CrossWidthChanged");
    EXPECT_TRUE(manager.SetCrossWidths(5.0));
    EXPECT_NEAR(manager.GetCrossPlaneAt(0).GetWidth(), 10.0 / 0.3, 1e-9);
    EXPECT_NEAR(manager.GetCrossPlaneAt(1).GetWidth(), 10.0 / 0.3, 1e-9);
    // Half of 33.33 is 16.67, which rounds to 17, so the offset of 20 is pulled in to that limit.
    EXPECT_EQ(manager.GetSegmentOffset(1), 17);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"CrossWidthChanged"}));
    // NaN is refused outright and not raised to the minimum as a small width is.
    EXPECT_FALSE(manager.SetCrossWidths(std::numeric_limits<double>::quiet_NaN()));
}

// Ids 0 and 1 are the segment planes, 2 and 3 the cross planes of the same segments, so id 2 goes
// with index 0 and id 3 with index 1.
TEST_F(SegmentManager, CrossPlanesCountAgainstTheirNormal) {
    ASSERT_TRUE(manager.CreateSegments({250, 200, 0}, {350, 200, 0}, 100.0));
    manager.SetCrossPositionAt(0, 40);
    manager.SetSegmentOffset(0, 2);
    // The same distance of 3 is taken off the position of a cross plane, 40 - 3 = 37, but added to
    // that of a segment plane, 2 + 3 = 5.
    EXPECT_EQ(manager.GetPlanePositionAt(2, 1.0, 3), 37.0);
    EXPECT_EQ(manager.GetPlanePositionAt(0, 1.0, 3), 5.0);
    // The normal is reported turned round, so that a step along it raises the position, here from
    // 40 to 41.
    const Vector3d reported = manager.GetPlaneNormal(2);
    ExpectNear(reported, -manager.GetCrossPlaneAt(0).GetNormal());
    EXPECT_TRUE(manager.StepPlane(2, reported));
    EXPECT_EQ(manager.GetCrossPositionAt(0), 41);

    const Visualization::Core::CutPlane& cross = manager.GetCrossPlaneAt(1);
    // The point lies 7 along the plane's own normal, so the position has to drop by 7. Point and
    // old position are taken before the move, because cross refers to the very plane that moves.
    const Vector3d point = cross.GetOrigin() + 7.0 * cross.GetNormal();
    const int before = manager.GetCrossPositionAt(1);
    EXPECT_TRUE(manager.MovePlaneThrough(3, point));
    EXPECT_EQ(manager.GetCrossPositionAt(1), before - 7);

    double minimum = 0.0, maximum = 0.0;
    // The line from 250 to 350 is 100 long, as is its mirror, and that length bounds the cross
    // position. Id 9 names no plane and gets a maximum of 0 instead of an exception.
    manager.GetPlaneRange(3, minimum, maximum);
    EXPECT_EQ(maximum, 100.0);
    manager.GetPlaneRange(9, minimum, maximum);
    EXPECT_EQ(maximum, 0.0);
}

// Asking for the position, normal, crop box or plane of a segment that is not there throws.
// GetPlane and the activity, side and move calls answer null, 0 or false instead. Id 7, which
// names no plane even with two segments, gets 0 or false without throwing.
TEST_F(SegmentManager, APlaneIdOfAMissingSegmentIsRefusedByName) {
    // The fixture's manager shows both sides, which makes ids 1 and 3 valid there, so the test
    // needs one with a single side.
    CutPlanesSegmentManager single;
    single.SetSegmentCount(16);
    single.SetVolumeExtent(Volume);
    const std::string text = "invalid segment ID";
    EXPECT_EQ(ThrownText([&] { single.GetPlanePosition(1); }), text);
    EXPECT_EQ(ThrownText([&] { single.SetPlanePosition(3, 2.0); }), text);
    EXPECT_EQ(ThrownText([&] { single.GetPlaneNormal(3); }), text);
    EXPECT_EQ(ThrownText([&] { single.GetCropBox(1); }), text);
    EXPECT_EQ(ThrownText([&] { single.GetPlaneOfSegment(2, 0); }), text);
    EXPECT_EQ(single.GetPlane(1), nullptr);
    EXPECT_FALSE(single.IsSegmentActive(1));
    EXPECT_FALSE(single.MoveSegmentEnd(1, 1, {0, 0}));
    EXPECT_FALSE(single.TranslateSegment(4, {1, 1}));
    EXPECT_EQ(single.GetSegmentSide(1), 0);
    EXPECT_EQ(single.GetPlanePosition(7), 0.0);
    EXPECT_FALSE(single.StepPlane(7, Vector3d(1, 0, 0)));
}

TEST_F(SegmentManager, TheAxialSignalRoundsDifferentlyForTheAxialAndTheCrossPlanes) {
    ASSERT_TRUE(manager.CreateSegments({250, 200, 0}, {350, 200, 0}, 100.0));
    SignalLog log;
    log.WatchValue(manager.AxialPositionChanged, "AxialPositionChanged");
    // The height 10.6 is cut down to 10 when the axial plane itself moves, but sent rounded, as
    // 11, when a cross position changes.
    manager.GetAxialPlane().SetOrigin(Vector3d(0, 0, 10.6));
    EXPECT_EQ(log.Take().front(), "AxialPositionChanged(10)");
    manager.SetCrossPositionAt(0, 12);
    EXPECT_EQ(log.Take().front(), "AxialPositionChanged(11)");
}

TEST_F(SegmentManager, MovesKeepTheSegmentInsideTheVolume) {
    ASSERT_TRUE(manager.CreateSegments({250, 200, 0}, {350, 200, 0}, 100.0));
    SignalLog log;
    log.WatchValue(manager.SegmentMoved, "SegmentMoved");
    // The segment keeps its length, so its far end sets the limit: from 350 it can go 50 to the
    // border at 400, which puts the origin at x = 300. In y the shift of -500 is cut to -200.
    EXPECT_TRUE(manager.TranslateSegment(0, {100, -500}));
    ExpectNear(manager.GetSegment(0).GetBaseOrigin(), Vector3d(300, 0, 0));
    EXPECT_TRUE(manager.MoveSegmentEnd(0, 2, {900, 50}));
    // The end is worked out again as origin plus width times axis. From (300, 0) to (400, 50) it
    // is about 111.8, and the tolerance of 0.6 leaves room for a width that is not exactly that.
    ExpectNear(manager.GetSegment(0).GetBaseOrigin() +
                   manager.GetSegmentPlaneAt(0).GetWidth() * manager.GetSegmentPlaneAt(0).GetAxis1(),
               Vector3d(400, 50, 0), 0.6);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"SegmentMoved(0)", "SegmentMoved(0)"}));
    // The crop box follows: the middle of the unshifted segment plane.
    const Visualization::Core::CutPlane& plane = manager.GetSegmentPlaneAt(0);
    ExpectNear(manager.GetCropBox(0).GetCenter(), manager.GetSegment(0).GetBaseOrigin() +
                                                      (plane.GetWidth() / 2) * plane.GetAxis1() +
                                                      (plane.GetHeight() / 2) * plane.GetAxis2());
}

TEST_F(SegmentManager, RangesApplyToEverySegmentAndRefuseAnInvertedSpan) {
    ASSERT_TRUE(manager.CreateSegments({250, 200, 0}, {350, 200, 0}, 100.0));
    // 150 is inside the first span of 0 to 200 but outside the 40 to 120 set next, whose middle is
    // 80.
    manager.SetAxialPosition(150);
    EXPECT_TRUE(manager.SetRange(40.0, 120.0));
    for (int index = 0; index < 2; ++index) {
        EXPECT_EQ(manager.GetSegment(index).GetBaseOrigin().z, 40.0);
        EXPECT_EQ(manager.GetSegmentPlaneAt(index).GetHeight(), 80.0);
        EXPECT_EQ(manager.GetCrossPlaneAt(index).GetHeight(), 80.0);
        EXPECT_EQ(manager.GetCropBox(index).GetPoints()[4].z, 40.0);
    }
    EXPECT_EQ(manager.GetRangeMin(), 40.0);
    EXPECT_EQ(manager.GetRangeMax(), 120.0);
    EXPECT_EQ(manager.GetAxialPosition(), 80) << "outside the new span, the axial plane goes to its middle";
    EXPECT_FALSE(manager.SetRange(90.0, 50.0));
    // NaN compares false with any number, so a test for a minimum above the maximum would let it
    // through; it has to be refused separately.
    EXPECT_FALSE(manager.SetRange(std::numeric_limits<double>::quiet_NaN(), 50.0));
    EXPECT_EQ(manager.GetRangeMax(), 120.0);
}

TEST_F(SegmentManager, EachSegmentIsSavedAndClearingMarksItInactive) {
    const ContextOwner owner;
    ContextVolume context(*owner.volume);
    // From here on the manager writes its segments into the context's tool list, until
    // OnContextVolumeReleased.
    manager.OnContextVolume(&context);
    manager.SetEditMode(0, ObjectType::e_Segment_Tmj);
    ASSERT_TRUE(manager.CreateSegments({250, 200, 0}, {350, 200, 0}, 100.0));
    manager.SetSegmentOffset(0, 3);
    const CCutPlaneSegmentsTool first = StoredTool(context, 0);
    EXPECT_TRUE(first.active);
    EXPECT_EQ(first.type, CutToolType::e_Tmj);
    EXPECT_EQ(first.offset, 3);
    // The record holds the drawn line: its start at x = 250, a point on slice 100, the length 350
    // - 250 = 100 as width, the full height of 200 and the cross plane at the middle, 50. The
    // mirror has a record of its own, starting at 400 - 250 = 150.
    EXPECT_EQ(first.plane.origin.x, 250.0);
    EXPECT_EQ(first.plane.point.z, 100.0);
    EXPECT_EQ(first.plane.width, 100.0);
    EXPECT_EQ(first.plane.height, 200.0);
    EXPECT_EQ(first.pathPlane.position, 50);
    EXPECT_EQ(StoredTool(context, 1).plane.origin.x, 150.0);

    // Another kind of segment at the same index replaces the record rather than adding one.
    manager.SetEditMode(1, ObjectType::e_Segment_Ear);
    EXPECT_TRUE(StoredTool(context, 0).active) << "the segment is kept until a new one is drawn";
    ASSERT_TRUE(manager.CreateSegmentsAndNotify({250, 200, 0}, {350, 200, 0}, 100.0));
    EXPECT_EQ(context.GetToolList().GetToolsOfKind(CutToolType::e_Segment).size(), 2u);
    EXPECT_EQ(StoredTool(context, 0).type, CutToolType::e_Ear);

    manager.OnContextVolumeReleased();
    manager.SetSegmentOffset(0, -2);
    // The new segment was saved with offset 0, and the -2 set after the release no longer reaches
    // the context.
    EXPECT_EQ(StoredTool(context, 0).offset, 0);
}

// Restores from a context holding the given segment records.
class SegmentRestore : public SegmentManager {
protected:
    explicit SegmentRestore(int sideSelection = 17) : SegmentManager(sideSelection), context(*owner.volume) {}

    // The stored span starts at z = 20 and is 100 high, so it ends at 120 with the point at z = 70
    // in its middle. These values differ from the default span of 0 to 200, which shows whether a
    // segment was taken from its record or drawn again.
    static CCutPlaneSegmentsTool Tool(int index, bool active, double originX) {
        CCutPlaneSegmentsTool tool;
        tool.id = index;
        tool.type = CutToolType::e_Tmj;
        tool.active = active;
        tool.offset = 1;
        tool.plane.origin = CVisuPoint(originX, 100, 20);
        tool.plane.point = CVisuPoint(originX, 100, 70);
        tool.plane.axis1 = CVisuPoint(0, 1, 0);
        tool.plane.axis2 = CVisuPoint(0, 0, 1);
        tool.plane.width = 60;
        tool.plane.height = 100;
        tool.pathPlane.width = 30;
        tool.pathPlane.position = 12;
        return tool;
    }

    // Must stay declared before context: members are built in this order, and context is made from
    // *owner.volume.
    ContextOwner owner;
    ContextVolume context;
};

TEST_F(SegmentRestore, OneStoredSegmentWhileBothSidesAreShownRebuildsTheOtherAsItsMirror) {
    context.GetToolList().AddTool(Tool(0, true, 320));
    manager.OnContextVolume(&context);
    ASSERT_TRUE(manager.IsSegmentActive(0));
    ASSERT_TRUE(manager.IsSegmentActive(1));
    // Drawn again from the stored line, with the default span around the restored axial slice.
    ExpectNear(manager.GetSegment(0).GetBaseOrigin(), Vector3d(320, 100, 0));
    // The mirror of 320 is 400 - 320 = 80. Its axis stays (0, 1, 0), as mirroring in x leaves a
    // direction without an x part alone.
    ExpectNear(manager.GetSegment(1).GetBaseOrigin(), Vector3d(80, 100, 0));
    ExpectNear(manager.GetSegmentPlaneAt(1).GetAxis1(), Vector3d(0, 1, 0));
    EXPECT_EQ(manager.GetToolKind(), CutToolType::e_Tmj);
    EXPECT_EQ(context.GetToolList().GetToolsOfKind(CutToolType::e_Segment).size(), 2u);
}

TEST_F(SegmentRestore, AStoredSegmentThatIsInactiveRestoresNothing) {
    context.GetToolList().AddTool(Tool(0, false, 320));
    manager.OnContextVolume(&context);
    EXPECT_FALSE(manager.IsSegmentActive(0));
    EXPECT_FALSE(manager.IsSegmentActive(1));
    EXPECT_EQ(context.GetToolList().GetToolsOfKind(CutToolType::e_Segment).size(), 1u);
}

// Each record is spoiled in a single value, one by a NaN in an axis, the other by an enormous
// width. Neither gives a segment, and neither is written over.
TEST_F(SegmentRestore, AStoredValueOfNoNumberRefusesItsRecordAndKeepsIt) {
    CCutPlaneSegmentsTool spoiled = Tool(0, true, 320);
    spoiled.plane.axis1.x = std::numeric_limits<double>::quiet_NaN();
    context.GetToolList().AddTool(spoiled);
    CCutPlaneSegmentsTool huge = Tool(1, true, 80);
    huge.plane.width = 1e300;
    context.GetToolList().AddTool(huge);
    manager.OnContextVolume(&context);
    EXPECT_FALSE(manager.IsSegmentActive(0));
    EXPECT_FALSE(manager.IsSegmentActive(1));
    EXPECT_TRUE(StoredTool(context, 0).active);
    EXPECT_EQ(StoredTool(context, 1).plane.width, 1e300);
}

class OneSideSegmentRestore : public SegmentRestore {
protected:
    // Starts with one side shown, so the second stored segment has to widen the selection.
    OneSideSegmentRestore() : SegmentRestore(16) {}
};

TEST_F(OneSideSegmentRestore, TwoStoredSegmentsShowBothSides) {
    context.GetToolList().AddTool(Tool(0, true, 320));
    // x = 70 is not the mirror of the first segment, which would be 400 - 320 = 80, so the origin
    // checked below can only come from this record.
    context.GetToolList().AddTool(Tool(1, true, 70));
    manager.OnContextVolume(&context);
    EXPECT_EQ(manager.GetSideSelection(), 17);
    EXPECT_EQ(manager.GetSegmentCount(), 2);
    ASSERT_TRUE(manager.IsSegmentActive(1));
    // Here z is the stored 20 and not 0: with both records at hand the segments keep their own
    // span, from 20 to 20 + 100 = 120.
    ExpectNear(manager.GetSegment(1).GetBaseOrigin(), Vector3d(70, 100, 20));
    EXPECT_EQ(manager.GetSegmentOffset(1), 1);
    EXPECT_EQ(manager.GetCrossPositionAt(1), 12);
    EXPECT_EQ(manager.GetRangeMin(), 20.0);
    EXPECT_EQ(manager.GetRangeMax(), 120.0);
    EXPECT_TRUE(StoredTool(context, 0).active) << "the stored segments stay active while they are restored";
}

} // namespace
