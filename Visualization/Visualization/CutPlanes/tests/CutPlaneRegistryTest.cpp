/*
 * Checks the cut plane managers and the process-wide registry that hands them out. The first tests
 * build managers of their own; those on the fixture share the single CutPlanes instance, so the
 * fixture gives it a volume before a test and empties it after. The registry finds a manager from
 * a layout type, and a plane from a layout type together with a pipeline type. The expectations
 * compare addresses, which proves that the manager's own object is handed out and not an equal
 * one. Positions, segments and default sizes all derive from the volume extent, so a test that
 * needs them sets the extent first.
 */
#include "CutPlaneTestSupport.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/CutPlanes/CutPlane.h"
#include "VisuCore/Enums/CutToolType.h"
#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "Visualization/CutPlanes/CutPlanes.h"
#include "Visualization/CutPlanes/CutPlanesOrientedManager.h"
#include "Visualization/CutPlanes/CutPlanesOrthoManager.h"
#include "Visualization/CutPlanes/CutPlanesPanoManager.h"
#include "Visualization/CutPlanes/CutPlanesSegmentManager.h"
#include "Visualization/Documents/ContextVolume.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace CutPlaneTestSupport;
using Visualization::Core::CutPlane;
using L = LayoutType;
using P = PipelineType;

// Extents are inclusive voxel indices, minimum and maximum per axis: 512 by 512 by 400 voxels
// here. The centre index of 0 to 511 is 255, the half voxel being dropped.
const CutPlanesManagerBase::Extent Volume512{{0, 511, 0, 511, 0, 399}};

// The process-wide cut planes over a volume of the test's choice; released and emptied afterwards so that
// the next test finds them as a fresh process would, but for their planes' colours.
class CutPlaneRegistry : public testing::Test {
protected:
    // Side code 17 gives two segments, so the planes of both exist unless a test sets another
    // code.
    CutPlaneRegistry() : cutPlanes(CutPlanes::Instance()) { cutPlanes.SetVolumeExtent(Volume512, 17); }
    ~CutPlaneRegistry() override {
        cutPlanes.OnContextVolumeReleased();
        // All zeros is a valid extent of one voxel. An inverted one would be refused and would
        // leave the test's volume in place.
        cutPlanes.SetVolumeExtent({{0, 0, 0, 0, 0, 0}}, 17);
        cutPlanes.ClearSharedRange();
    }

    // A reference to the one instance, not a copy: whatever a test changes here stays changed
    // until the destructor resets it.
    CutPlanes& cutPlanes;
};

// ClampToRangeOrCentre differs from ClampToRange for values outside the range: the first jumps to
// the middle, the second stops at the nearer end. The range 10 to 15 has its middle at 12.5, and
// the expected 13 shows that this centre is rounded to a whole number. A value inside comes back
// as it is, so 12.25 stays 12.25.
TEST(CutPlaneManagerBase, AValueOutsideTheRangeGoesToItsCentreNotToItsNearerEnd) {
    CutPlanesPanoManager pano;
    ASSERT_TRUE(pano.SetVolumeExtent({{0, 99, 0, 99, 0, 49}}));
    ASSERT_TRUE(pano.SetCurve(Curve({{10, 50}, {90, 50}}), 20.0, CutToolType::e_Arch));
    ASSERT_TRUE(pano.SetRange(10.0, 15.0));
    // This manager is never given a range, so both its ends are -1 and its centre is (-1 + -1) / 2
    // = -1. Every value therefore ends at -1.
    CutPlanesOrthoManager ortho;
    struct Case {
        const char* name;
        CutPlanesManagerBase& manager;
        double value;
        double expected;
    };
    const Case cases[] = {
        {"above the range", pano, 20.0, 13.0},
        {"below the range", pano, 2.0, 13.0},
        {"inside the range", pano, 12.25, 12.25},
        {"on its lower end", pano, 10.0, 10.0},
        {"a manager without a range keeps -1", ortho, -1.0, -1.0},
        {"a manager without a range gives its centre -1", ortho, 5.0, -1.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.manager.ClampToRangeOrCentre(c.value), c.expected) << c.name;
    }
    // The same 20 that went to the centre 13 above goes to the upper end here.
    EXPECT_EQ(pano.ClampToRange(20.0), 15.0);
    EXPECT_EQ(ortho.GetRangeMin(), -1.0);
    EXPECT_EQ(ortho.GetRangeMax(), -1.0);
}

TEST(CutPlaneManagerBase, AnInvertedExtentIsRefusedAndAOneVoxelOneAccepted) {
    CutPlanesOrthoManager ortho;
    ASSERT_TRUE(ortho.SetVolumeExtent(Volume512));
    // Positions away from the centre, so that a refused extent that still recentred the planes
    // would be noticed.
    ortho.SetPositions(10, 20, 30);
    struct Case {
        const char* name;
        CutPlanesManagerBase::Extent extent;
    };
    const Case refused[] = {
        {"x", {{5, 4, 0, 10, 0, 10}}},
        {"y", {{0, 10, 5, 4, 0, 10}}},
        {"z", {{0, 10, 0, 10, 5, 4}}},
    };
    // Each case inverts one axis and leaves the other two valid, so every axis has to be checked
    // on its own. A refusal must leave both the extent and the positions as they were.
    for (const Case& c : refused) {
        EXPECT_FALSE(ortho.SetVolumeExtent(c.extent)) << c.name;
        EXPECT_EQ(ortho.GetExtent(), Volume512) << c.name;
        EXPECT_EQ(ortho.GetPositions(), (std::array<std::int32_t, 3>{{10, 20, 30}})) << c.name;
    }
    // Minimum equal to maximum is one voxel, not an inversion. The x position 10 lies outside 5 to
    // 5 and ends at 5, the only index left.
    EXPECT_TRUE(ortho.SetVolumeExtent({{5, 5, 0, 10, 0, 10}}));
    EXPECT_EQ(ortho.GetPosition(0), 5);
}

TEST(CutPlaneManagerBase, EnabledChangesAreAnnouncedOnlyWhenTheyChangeSomething) {
    CutPlanesOrthoManager ortho;
    SignalLog log;
    log.WatchValue(ortho.EnabledChanged, "EnabledChanged");
    // A new manager is already enabled, so this call announces nothing. Of the three calls only
    // the second changes the state, hence the single entry in the log.
    ortho.SetEnabled(true);
    ortho.SetEnabled(false);
    ortho.SetEnabled(false);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"EnabledChanged(0)"}));
    EXPECT_FALSE(ortho.IsEnabled());
}

TEST(CutPlaneManagerBase, DefaultExtentsFollowTheToolAndStayInsideTheVolume) {
    // 0.5 mm voxels: an arch is 90 above and 90 below its centre, at least 60 high, 60 wide; the height
    // threshold is 60 voxels (30 mm).
    const SpacingScope spacing(0.5, 0.5, 0.5);
    struct Case {
        const char* name;
        CutPlanesManagerBase::Extent extent;
        int kind;
        double centre;
        double width, above, below;
    };
    // Traced for the second case: 70 + 90 = 160 lies over the top at 150, leaving 80 above, and 70
    // - 90 = -20 lies under the bottom at 0, leaving 70 below. In the third, 380 + 90 is cut to 20
    // above while 90 below fits. Without preferences the width is half the y range, 80 / 2 = 40,
    // and the height runs from end to end.
    const Case cases[] = {
        {"a volume no higher than the threshold: its whole height",
         {{0, 99, 0, 99, 0, 50}},
         CutToolType::e_Arch,
         10,
         60,
         40,
         10},
        {"both ends beyond the volume: cut at both",
         {{0, 99, 0, 99, 0, 150}},
         CutToolType::e_Arch,
         70,
         60,
         80,
         70},
        {"over the top: cut there, the bottom kept",
         {{0, 99, 0, 99, 0, 400}},
         CutToolType::e_Arch,
         380,
         60,
         20,
         90},
        {"the width limited by the volume", {{0, 40, 0, 99, 0, 400}}, CutToolType::e_Arch, 200, 40, 90, 90},
        {"a kind without preferences: half the depth, the whole height",
         {{0, 99, 0, 80, 0, 400}},
         CutToolType::e_Segment,
         100,
         40,
         300,
         100},
    };
    for (const Case& c : cases) {
        // A fresh manager for each case, so that no extent is carried over from the one before.
        CutPlanesOrthoManager manager;
        ASSERT_TRUE(manager.SetVolumeExtent(c.extent));
        double width = 0.0, above = 0.0, below = 0.0;
        manager.ComputeDefaultExtent(c.kind, c.centre, width, above, below);
        EXPECT_DOUBLE_EQ(width, c.width) << c.name;
        EXPECT_DOUBLE_EQ(above, c.above) << c.name;
        EXPECT_DOUBLE_EQ(below, c.below) << c.name;
    }
}

TEST_F(CutPlaneRegistry, ATypeOfNoFamilyHasNoManager) {
    struct Case {
        int layoutType;
        CutPlanesManagerBase* manager;
    };
    // Layouts with and without a 3D view share their family's manager. Some getters return a
    // reference and others a pointer, so the table brings them all to addresses.
    const Case cases[] = {
        {L::LYT_3DACS, &cutPlanes.GetOrthoManager()},
        {L::LYT_3DACS_NO3D, &cutPlanes.GetOrthoManager()},
        {L::LYT_PANORAMIC, cutPlanes.GetPanoManager()},
        {L::LYT_PANO_NO3D, cutPlanes.GetPanoManager()},
        {L::LYT_ORIENTED, &cutPlanes.GetOrientedManager()},
        {L::LYT_SEGMENT_NO3D, cutPlanes.GetSegmentManager()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(&cutPlanes.GetManager(c.layoutType), c.manager) << L::ToString(c.layoutType);
    // The casts give the braced list one element type, as the enumerators are mixed with plain
    // numbers that are no layout type at all. GetManager throws for these, whereas TakeScoutRange
    // answers false without throwing.
    for (const int other : {int(L::LYT_REVIEW), int(L::LYT_3D), int(L::LYT_NONE), -1, 1000}) {
        EXPECT_EQ(ThrownText([&] { cutPlanes.GetManager(other); }), "Invalid layout type") << other;
        EXPECT_FALSE(cutPlanes.TakeScoutRange(other)) << other;
    }
}

TEST_F(CutPlaneRegistry, ViewsOfAFamilyWithoutAPlaneOfTheirOwnShareOneDefaultPlane) {
    // The oriented family has no axial plane of its own, and the 3DACS layout no panoramic one.
    // Both fall back to the same plane, so a change made through one view would show in the other.
    CutPlane* shared = cutPlanes.GetCutPlane(L::LYT_ORIENTED, P::PL_Z);
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(cutPlanes.GetCutPlane(L::LYT_ORIENTED, P::PL_Z), shared);
    EXPECT_EQ(cutPlanes.GetCutPlane(L::LYT_3DACS, P::PL_PANO), shared);
    EXPECT_EQ(shared->GetWidth(), 1.0);
    EXPECT_EQ(shared->GetHeight(), 1.0);
    // The default plane has no direction: its normal equals a default-constructed vector. This is
    // how it differs from a plane that can be cut.
    ExpectNear(shared->GetNormal(), Vector3d());

    struct Case {
        int layoutType;
        int pipelineType;
        CutPlane* plane;
    };
    CutPlanesPanoManager& pano = *cutPlanes.GetPanoManager();
    CutPlanesSegmentManager& segment = *cutPlanes.GetSegmentManager();
    // The pipeline type alone does not decide the plane. PL_Z gives the third orthogonal plane in
    // 3DACS, but the axial plane of the panoramic or segment manager in their layouts. PL_X in a
    // panoramic layout still comes from the orthogonal manager, and the numbered types count from
    // 1 while the managers index from 0.
    const Case cases[] = {
        {L::LYT_PANORAMIC, P::PL_X, cutPlanes.GetOrthoManager().GetPlane(0)},
        {L::LYT_3DACS, P::PL_Z, cutPlanes.GetOrthoManager().GetPlane(2)},
        {L::LYT_PANO_NO3D, P::PL_Z, &pano.GetAxialPlane()},
        {L::LYT_SEGMENT, P::PL_Z, &segment.GetAxialPlane()},
        {L::LYT_3DACS, P::PL_PATH, &pano.GetCrossSectionPlane()},
        {L::LYT_3DACS, P::PL_O2, cutPlanes.GetOrientedManager().GetPlane(1)},
        {L::LYT_SEGMENT, P::PL_PATH2, &segment.GetCrossPlaneAt(1)},
        {L::LYT_SEGMENT, P::PL_SEG1, &segment.GetSegmentPlaneAt(0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cutPlanes.GetCutPlane(c.layoutType, c.pipelineType), c.plane)
            << P::ToString(c.pipelineType);

    // One side only: the second segment's planes do not exist.
    cutPlanes.SetVolumeExtent(Volume512, 16);
    EXPECT_EQ(ThrownText([&] { cutPlanes.GetCutPlane(L::LYT_SEGMENT, P::PL_SEG2); }), "invalid segment ID");
}

TEST_F(CutPlaneRegistry, TheSharedRangeIsAManagersValidRangeAndANewContextClearsIt) {
    EXPECT_FALSE(cutPlanes.StoreRange(L::LYT_PANORAMIC)) << "no curve, no range";
    CutPlanesPanoManager& pano = *cutPlanes.GetPanoManager();
    ASSERT_TRUE(pano.SetCurve(Curve({{100, 200}, {400, 200}}), 150.0, CutToolType::e_Arch));
    ASSERT_TRUE(pano.SetRange(100.0, 220.0));
    // Set before the range is stored, to show that StoreRange replaces both ends and leaves the
    // position alone.
    cutPlanes.SetSharedPosition(7.0);
    EXPECT_TRUE(cutPlanes.StoreRange(L::LYT_PANO));
    EXPECT_EQ(cutPlanes.GetSharedRangeMin(), 100.0);
    EXPECT_EQ(cutPlanes.GetSharedRangeMax(), 220.0);
    EXPECT_EQ(cutPlanes.GetSharedPosition(), 7.0);

    // Declared before the context, which is built on its volume, and so destroyed after it.
    const ContextOwner owner;
    ContextVolume context(*owner.volume);
    cutPlanes.OnContextVolume(&context);
    EXPECT_EQ(cutPlanes.GetSharedRangeMin(), 0.0);
    EXPECT_EQ(cutPlanes.GetSharedRangeMax(), 0.0);
    EXPECT_EQ(cutPlanes.GetSharedPosition(), 0.0);
    // The context reaches the managers through the registry; the first and the last family stand
    // for the others here.
    EXPECT_EQ(cutPlanes.GetOrthoManager().GetContextVolume(), &context);
    EXPECT_EQ(cutPlanes.GetSegmentManager()->GetContextVolume(), &context);
}

TEST_F(CutPlaneRegistry, TheVolumesSideCodeChoosesOneOrTwoSegmentsAndItsBoundsTheExtent) {
    struct Case {
        int sideCode;
        int segments;
    };
    // Codes 1 and 16 give one segment, 17 and 0 give two. Code 0 comes last so that the registry
    // holds two segments for the refusal below.
    for (const Case& c : {Case{1, 1}, Case{16, 1}, Case{17, 2}, Case{0, 2}}) {
        const double bounds[6] = {0.0, 99.0, 0.0, 79.0, 0.0, 59.0};
        cutPlanes.Initialise(bounds, c.sideCode);
        EXPECT_EQ(cutPlanes.GetSegmentManager()->GetSegmentCount(), c.segments) << c.sideCode;
        EXPECT_EQ(cutPlanes.GetSegmentManager()->GetRecordCount(), c.segments) << c.sideCode;
        // The planes start at the centre with the half dropped: 0 to 99 gives 49, 0 to 79 gives 39
        // and 0 to 59 gives 29.
        EXPECT_EQ(cutPlanes.GetOrthoManager().GetPositions(), (std::array<std::int32_t, 3>{{49, 39, 29}}));
    }
    // An inverted extent changes nothing, the segments included.
    EXPECT_FALSE(cutPlanes.SetVolumeExtent({{0, 10, 0, 10, 10, 0}}, 1));
    // Side code 1 would have brought this down to one, so the two left by the loop prove that the
    // refused call stopped before touching the segments.
    EXPECT_EQ(cutPlanes.GetSegmentManager()->GetRecordCount(), 2);
}

TEST_F(CutPlaneRegistry, ANewVolumesDefaultsAreNotWrittenIntoThePreviousContext) {
    const ContextOwner owner;
    ContextVolume context(*owner.volume);
    cutPlanes.OnContextVolume(&context);
    cutPlanes.GetOrthoManager().SetPositions(1, 2, 3);
    // Confirms that positions are written through to the attached context. Without this the checks
    // below would prove nothing.
    ASSERT_EQ(context.orthoPositions.z, 3);
    // The new extent moves the planes to its centre. The context must be detached before that
    // happens, or the centre would overwrite the 1, 2, 3 stored for the previous volume.
    cutPlanes.SetVolumeExtent({{0, 99, 0, 99, 0, 99}}, 17);
    EXPECT_EQ(context.orthoPositions.x, 1);
    EXPECT_EQ(context.orthoPositions.z, 3);
    EXPECT_EQ(cutPlanes.GetOrthoManager().GetContextVolume(), nullptr);
}

TEST_F(CutPlaneRegistry, TheMatrixOfAViewsPlaneIsThatOfAPlaneWithAxes) {
    std::array<double, 16> matrix{};
    ASSERT_TRUE(cutPlanes.GetCutPlaneMatrix(P::PL_Y, matrix));
    // Columns: axis 1, axis 2, their cross product, origin (row order).
    const std::array<double, 16> coronal{{1, 0, 0, 0, 0, 0, -1, 255, 0, 1, 0, 0, 0, 0, 0, 1}};
    EXPECT_EQ(matrix, coronal);
    EXPECT_FALSE(cutPlanes.GetCutPlaneMatrix(P::PL_PANO, matrix)) << "the shared default plane";
    EXPECT_FALSE(cutPlanes.GetCutPlaneMatrix(P::PL_SEG1, matrix)) << "an inactive segment";
}

TEST_F(CutPlaneRegistry, TheSlicingOperationsGoToTheSlicingTool) {
    const VisuViewInfo axial(PipelineType::PL_Z, LayoutType::LYT_3DACS, false, 0, 0, 1, 1);
    EXPECT_TRUE(cutPlanes.IsSlicingReady(axial)) << "every view but a cross-section can have its localizer";
    // A 3D view has no slice to cut: it gives an empty result before the missing list matters,
    // unlike the axial view below.
    EXPECT_TRUE(cutPlanes.RenderView(VisuViewInfo(PipelineType::PL_3D, LayoutType::LYT_3DACS, false, 0, 0, 1, 1), {})
                    .empty());
    // The series and images are read from the view's list: a view without one is refused.
    EXPECT_THROW(cutPlanes.RenderView(axial, {}), Visualization::VisuNullPointerException);
    EXPECT_THROW(cutPlanes.SliceView(axial, {}), Visualization::VisuNullPointerException);
}

} // namespace
