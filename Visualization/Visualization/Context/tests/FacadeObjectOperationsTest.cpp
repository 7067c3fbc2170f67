/*
 * Drives the facade's graphic-object calls and checks what they leave behind in a fake object set
 * for the volume, another for the review images, fake plane managers, fake views and a log of
 * notifications. A case usually fills a set by hand, makes one facade call, then compares the set,
 * the planes or the logged text. The layout key passed to a call decides which set it works on,
 * and a key without a layout falls to the volume's set. Centring needs a layout first, because the
 * layout type decides which planes are moved.
 */
#include "FacadeTestSupport.h"

#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/GraphicObjects/CImplantObjectContainer.h"
#include "VisuCore/GraphicObjects/ObjectTypeMask.h"
#include "Visualization/Context/IDataImporter.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace LayoutTestSupport;
using O = ObjectType;

// The ones stand at indices 0, 5, 10 and 15, so the matrix reads the same by rows and by columns
// and adds no turn or shift to an implant.
const std::array<double, 16> Identity{{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};

// Puts a single view name into the nested lists that Description takes, giving a layout of exactly
// one view.
std::string OneView(const char* layoutType, const char* view) {
    return Description(layoutType, {{{view}}});
}

// The bits double from 2 to 8192, and no row uses bit 1. Of gives one bit for a kind, while
// Matches is wider for the resamples and the segments, where either bit of the pair will do.
TEST(ObjectTypeMaskTest, EveryKindHasItsBitAndResamplesAndSegmentsAnswerToBothOfTheirs) {
    struct Row {
        int type;
        int mask;
    };
    // Subkinds answer with the bit of their kind, such as an angle with the 2 of the 2D measures.
    // The general e_Resample shares 256 with the arch, and the last three rows have no bit at all.
    const Row rows[] = {{O::e_Measure2D_Angle, 2},
                        {O::e_Overlay, 4},
                        {O::e_Grid_Star, 8},
                        {O::e_Note_WithCaption, 16},
                        {O::e_RootCanal, 32},
                        {O::e_Implant_Cylinder, 64},
                        {O::e_Guide, 128},
                        {O::e_Resample_Arch, 256},
                        {O::e_Resample, 256},
                        {O::e_Resample_TemporalBone, 512},
                        {O::e_Segment_Tmj, 1024},
                        {O::e_Segment_Ear, 2048},
                        {O::e_Mesh, 4096},
                        {O::e_ClipSurface_3D, 8192},
                        {O::e_None, 0},
                        {O::e_Measure3D_Segment, 0},
                        {O::e_Segmentation, 0}};
    for (const Row& row : rows)
        EXPECT_EQ(ObjectTypeMask::Of(row.type), row.mask) << O::ToString(row.type);

    // The arch's own bit is 256, yet 512 matches it too. Likewise the ear segment, with its own
    // 2048, matches 1024.
    EXPECT_TRUE(ObjectTypeMask::Matches(O::e_Resample_Arch, 512));
    EXPECT_TRUE(ObjectTypeMask::Matches(O::e_Segment_Ear, 1024));
    EXPECT_FALSE(ObjectTypeMask::Matches(O::e_Note, 2));
    // With every bit of the mask set, false can only come from the kind having no bit of its own.
    EXPECT_FALSE(ObjectTypeMask::Matches(O::e_Measure3D, ~0)) << "a kind without a bit answers to nothing";
}

using FacadeObjectTest = FacadeTest;

// SetAction derives the set's interaction mode from the action and touches the mask only when
// editing starts with an empty one. The mask then becomes 8190, which is 2 + 4 + 8 and so on up to
// 4096, leaving out the 8192 of the clip surfaces.
TEST_F(FacadeObjectTest, ActionsGiveTheInteractionModeAndEditingWithoutAKindTakesEveryKindButClipSurfaces) {
    struct Row {
        int maskBefore;
        int action;
        int mode;
        int mask;
    };
    // The columns are the mask before the call, the action, then the mode and the mask expected
    // after it.
    const Row rows[] = {
        {0, 1, 1, 8190},    // edit with nothing chosen
        {16, 1, 1, 16},     // edit keeps a chosen kind
        {0, 2, 2, 0},       // create
        {4096, 3, 0, 4096}, // deleting a point is no interaction mode of the set
        {4096, 4, 0, 4096}, // nor inserting one
        {8192, 0, 0, 8192}, // inactive
    };
    for (const Row& row : rows) {
        // All rows share one facade, so the volume's mode and mask are set again for each. The
        // review set is not reset: it holds mode 2 after the create row, so the 0 expected in the
        // next row has to be written by the call.
        FakeGraphicObjectSet& objects = VolumeObjects();
        objects.mode = 0;
        objects.mask = row.maskBefore;
        EXPECT_TRUE(Facade().SetAction(row.action));
        EXPECT_EQ(objects.mode, row.mode) << "action " << row.action;
        EXPECT_EQ(objects.mask, row.mask) << "action " << row.action;
        EXPECT_EQ(ReviewObjects().mode, row.mode) << "the review set follows";
        EXPECT_EQ(ReviewObjects().mask, row.mask) << "the review set follows";
    }
}

TEST_F(FacadeObjectTest, GuidesCannotBeChosenAndNothingChanges) {
    FakeGraphicObjectSet& objects = VolumeObjects();
    // 16 is the bit of the notes. Had the guide been taken, the mask would have moved to its 128.
    objects.mask = 16;
    EXPECT_FALSE(Facade().SetMode(O::e_Guide));
    EXPECT_EQ(objects.mask, 16);
    // A captioned note belongs to the kind already chosen, so the mask stays at 16 and only the
    // variant changes, in both sets.
    EXPECT_TRUE(Facade().SetMode(O::e_Note_WithCaption));
    EXPECT_EQ(objects.mask, 16);
    EXPECT_EQ(objects.noteVariant, O::e_Note_WithCaption);
    EXPECT_EQ(ReviewObjects().noteVariant, O::e_Note_WithCaption);
}

TEST_F(FacadeObjectTest,
       ChangingTheClipSurfaceKindDropsTheSurfaceAndLeavingClipSurfacesRefreshesTheClipping) {
    ASSERT_TRUE(Create(1, FourViews()));
    FakeGraphicObjectSet& objects = VolumeObjects();
    ASSERT_TRUE(Facade().SetMode(O::e_ClipSurface_2D));
    // Puts a 2D surface under creation, so that the change of kind below has something to drop.
    objects.StartSurface(0);
    ASSERT_TRUE(Facade().SetMode(O::e_ClipSurface_3D));
    EXPECT_FALSE(objects.HasCurrentObject()) << "the 2D surface under creation is dropped";
    // Clip-surface kind 0 is the 2D one and 1 the 3D one, the same numbers that StartSurface and
    // StoreSurface take.
    EXPECT_EQ(objects.clipKind, 1);
    EXPECT_EQ(ReviewObjects().clipKind, 0) << "the clip-surface kind is not copied";

    // A measure is no clip surface, so the next SetMode leaves that kind. With a surface marked as
    // shown, the 3D view has to receive its clipping at this point.
    objects.shownClipSurface = true;
    ASSERT_TRUE(Facade().SetMode(O::e_Measure2D_Angle));
    EXPECT_EQ(factory.views3D.at(0)->clipping, 1) << "shown surfaces clip once clip surfaces are left";
    EXPECT_EQ(objects.measureVariant, O::e_Measure2D_Angle);
}

// The creation of an arch deletes no arch yet: the old one goes only once a new one is drawn (the
// panoramic manager's replacement). It had gone as the creation began.
TEST_F(FacadeObjectTest, CreatingResamplesDeletesNothingYetAndGivesTheToolItsModeAndVariant) {
    FakeGraphicObjectSet& objects = VolumeObjects();
    // Both resample variants are present, so a deletion made at the start of the creation would
    // show up in the deleted list.
    objects.objects = {{1, O::e_Resample_Arch}, {2, O::e_Note}, {3, O::e_Resample_TemporalBone}};
    objects.mask = 512;
    ASSERT_TRUE(Facade().SetAction(2));
    EXPECT_TRUE(objects.deleted.empty());
    // The tools number their modes the other way round from the actions: action 2 (create) gives
    // tool mode 1, and action 1 (edit) gives tool mode 2. The variant comes from the mask, here
    // 512 for the temporal bone.
    EXPECT_EQ(cutPlanes.pano.toolMode, 1);
    EXPECT_EQ(cutPlanes.pano.toolVariant, O::e_Resample_TemporalBone);
    EXPECT_EQ(cutPlanes.segment.toolMode, 0);

    // The mask is 1040, a segment bit together with the notes' bit. The segment tool still goes
    // into editing, but the notes' bit makes its variant 0.
    objects.mask = 1024 | 16;
    ASSERT_TRUE(Facade().SetAction(1));
    EXPECT_EQ(cutPlanes.segment.toolMode, 2);
    EXPECT_EQ(cutPlanes.segment.toolVariant, 0) << "annotations take the tools' variant away";
}

TEST_F(FacadeObjectTest, ImplantIsCentredOnRoundedPositionsInAnOrthogonalLayoutOnly) {
    ASSERT_TRUE(Create(1, FourViews()));
    ASSERT_TRUE(Create(2, OneView("LYT_SEGMENT", "PL_SEG1")));
    FakeGraphicObjectSet& objects = VolumeObjects();
    FakeObject implant(7, O::e_Implant);
    // The fractions tell rounding from truncation: 10.4, 20.5 and 7.6 become 10, 21 and 8, where
    // cutting off would give 10, 20 and 7.
    implant.position = {{10.4, 20.5, 7.6}};
    // Id 8 exists but is a note, so its refusal below is due to the kind and not to a missing id.
    objects.objects = {implant, {8, O::e_Note}};

    EXPECT_TRUE(Facade().CenterAtObject(1, 7));
    EXPECT_EQ(cutPlanes.ortho.positions, (std::array<std::int32_t, 3>{{10, 21, 8}}));
    // The fake views log their relays as letters, and every 2D view of the layout has to show an m
    // after the centring.
    for (const FakeView2D* view : factory.views2D)
        EXPECT_EQ(view->relays.find('m') != std::string::npos, true) << "the manipulators are refreshed";

    EXPECT_FALSE(Facade().CenterAtObject(1, 8)) << "only implants";
    EXPECT_FALSE(Facade().CenterAtObject(2, 7)) << "a segment layout";
    EXPECT_FALSE(Facade().CenterAtObject(3, 7)) << "no layout";
}

// The turn is given as an angle and an axis, both taken from the implant's normalised axis. Three
// implants cover a real tilt, an axis along z pointing down, and an axis of length zero.
TEST_F(FacadeObjectTest, ObliqueCentringTurnsThePlanesOntoTheImplantAxis) {
    ASSERT_TRUE(Create(1, OneView("LYT_ORIENTED", "PL_OBLIQUE1")));
    FakeGraphicObjectSet& objects = VolumeObjects();
    FakeObject tilted(7, O::e_Implant);
    tilted.position = {{1, 2, 3}};
    tilted.axis = {{1, 0, 1}};
    FakeObject upright(8, O::e_Implant);
    upright.axis = {{0, 0, -2}};
    FakeObject flat(9, O::e_Implant);
    flat.axis = {{0, 0, 0}};
    objects.objects = {tilted, upright, flat};

    ASSERT_TRUE(Facade().CenterAtObject(1, 7));
    EXPECT_EQ(cutPlanes.orientedManager.centre, (std::array<double, 3>{{1, 2, 3}}));
    ASSERT_EQ(cutPlanes.orientedManager.rotations.size(), 1u);
    // The axis (1, 0, 1) has length sqrt(2), so its z part becomes 0.7071 and the angle to z is
    // acos(0.7071), or 45 degrees. The y part of the rotation axis is 0.7071 as well, so that axis
    // is not scaled to length one.
    EXPECT_NEAR(cutPlanes.orientedManager.rotations[0].first, std::acos(1.0 / std::sqrt(2.0)), 1e-12);
    EXPECT_NEAR(cutPlanes.orientedManager.rotations[0].second[1], 1.0 / std::sqrt(2.0), 1e-12);

    ASSERT_TRUE(Facade().CenterAtObject(1, 8));
    // For (0, 0, -2) the direction along z does not count: the angle is 0 and not pi. No rotation
    // axis follows from parallel vectors, so (0, 1, 0) stands in.
    EXPECT_NEAR(cutPlanes.orientedManager.rotations[1].first, 0.0, 1e-12) << "pointing down is no turn";
    EXPECT_EQ(cutPlanes.orientedManager.rotations[1].second, (std::array<double, 3>{{0, 1, 0}}));

    EXPECT_FALSE(Facade().CenterAtObject(1, 9)) << "a zero axis cannot be normalised";
}

TEST_F(FacadeObjectTest, PanoramicCentringReplacesATiltBeyondTheLimitByNone) {
    ASSERT_TRUE(Create(1, OneView("LYT_PANORAMIC", "PL_PANO")));
    FakePlaneManager& pano = cutPlanes.pano;
    pano.curve = true;
    pano.projectedSample = 40;
    // The implant at (10, 6.6) lies 3.4 from this point against the normal (0, 1): (6.6 - 10) * 1
    // = -3.4, which rounds to an offset of -3.
    pano.curvePoint = {{10.0, 10.0}};
    pano.normal = {{0.0, 1.0}};
    pano.axis1 = {{1.0, 0.0, 0.0}};
    pano.secondWidth = 33.0;
    // The axis (0, 1, 1) leans by 45 degrees, about 0.785 radians. That exceeds 0.3, so no tilt is
    // applied, while the limit of 1.0 further down lets it through.
    pano.maxTilt = 0.3;
    FakeObject implant(7, O::e_Implant);
    implant.position = {{10.0, 6.6, 20.4}};
    implant.axis = {{0.0, 1.0, 1.0}};
    VolumeObjects().objects = {implant};

    ASSERT_TRUE(Facade().CenterAtObject(1, 7));
    EXPECT_EQ(pano.offset, -3) << "3.4 behind the curve, rounded";
    EXPECT_EQ(pano.secondWidth, 33.0) << "the width survives the reset";
    EXPECT_EQ(pano.axial, 20);
    // Each centring sets the tilt twice, first a reset to 0 and then the final value, which is 0
    // here as well.
    EXPECT_EQ(pano.tilts, (std::vector<double>{0.0, 0.0})) << "45 degrees is past the limit";

    pano.maxTilt = 1.0;
    // Both logs are emptied so that index 1 below is the final value of the second centring alone.
    pano.tilts.clear();
    pano.crossSections.clear();
    // The plane's centre lies at height 30.4 and the implant at 20.4. Their difference is the 10.0
    // in the expected cross-section.
    pano.planeCentre = {{0.0, 0.0, 30.4}};
    ASSERT_TRUE(Facade().CenterAtObject(1, 7));
    ASSERT_EQ(pano.tilts.size(), 2u);
    EXPECT_NEAR(std::fabs(pano.tilts[1]), std::atan(1.0), 1e-12);
    ASSERT_EQ(pano.crossSections.size(), 2u);
    // The section starts at sample 40 and moves by the height difference times the tilt's tangent.
    // A tilt of +45 degrees gives 40 + 10 = 50, and -45 degrees gives 40 - 9 = 31, because the
    // cast cuts -9.5 towards zero.
    EXPECT_EQ(pano.crossSections[1], 40 + static_cast<int>(std::tan(pano.tilts[1]) * 10.0 + 0.5));
}

// Implants are reported with their ObjectType row (14).
TEST_F(FacadeObjectTest, ImplantWithoutPanoramicCurveIsKeptAndAnnouncedButAnsweredFalse) {
    // The temporary array lives until the end of the whole expression, so its data pointer is
    // valid during the call but not after it.
    ASSERT_TRUE(
        Facade().LoadGraphicObjects(std::array<double, 3>{{1, 1, 1}}.data(), "<GraphicObjects/>", nullptr));
    // False here does not mean that the implant was dropped: it is in the set and was announced,
    // only its panoramic placement did not happen.
    EXPECT_FALSE(Facade().CreateImplant(Visualization::ImplantDescription(), Identity, nullptr));
    FakeGraphicObjectSet& objects = VolumeObjects();
    ASSERT_EQ(objects.objects.size(), 1u);
    EXPECT_EQ(notes.CallsOf("OnCreation"), (std::vector<std::string>{"OnCreation(2,14,0,0)"}));

    cutPlanes.pano.curve = true;
    // The tilt is in radians while the placement holds degrees: 0.5 * 180 / pi = 28.6479.
    cutPlanes.pano.tilt = 0.5;
    cutPlanes.pano.middleHeight = 12.0;
    cutPlanes.pano.curvePoint = {{3.0, 4.0}};
    CImplantObjectContainer second;
    // Values other than the defaults, so that an abutment or sleeve lost on the way into the set
    // would be noticed.
    second.abutment.mode = 1;
    second.sleeve.length = 5.0;
    EXPECT_TRUE(Facade().CreateImplants({second, second}, nullptr));
    ASSERT_EQ(objects.objects.size(), 3u);
    EXPECT_EQ(objects.objects.back().implant.abutment.mode, 1) << "a stored implant keeps its abutment";
    EXPECT_EQ(objects.objects.back().implant.sleeve.length, 5.0);
    ASSERT_EQ(objects.panoramicPlacements.size(), 2u);
    // The position joins the curve point (3, 4) with the middle height 12.
    EXPECT_EQ(objects.panoramicPlacements[0].position, (std::array<double, 3>{{3.0, 4.0, 12.0}}));
    EXPECT_NEAR(objects.panoramicPlacements[0].angle, 28.64788975654116, 1e-9);

    cutPlanes.pano.curve = false;
    EXPECT_FALSE(Facade().CreateImplants({second, second}, nullptr));
    // The first of the two is stored before it answers false, making 3 + 1 = 4. A fifth object
    // would mean that the list had gone on.
    EXPECT_EQ(objects.objects.size(), 4u) << "the list stops at the first false";
}

TEST_F(FacadeObjectTest, DeletionsWorkOnTheSetOfTheKeysLayout) {
    ASSERT_TRUE(Create(1, OneView("LYT_REVIEW", "PL_STACK")));
    // Id 5 exists in both sets, so only the layout key decides which of the two loses its object.
    VolumeObjects().objects = {{5, O::e_Note}};
    ReviewObjects().objects = {{5, O::e_Note}, {6, O::e_Measure2D_Segment}};

    EXPECT_TRUE(Facade().DeleteGraphicObject(1, 5));
    EXPECT_EQ(ReviewObjects().deleted, std::vector<int>{5});
    EXPECT_TRUE(VolumeObjects().deleted.empty());
    EXPECT_TRUE(Facade().DeleteGraphicObject(99, 5)) << "an unknown key works on the volume's set";
    EXPECT_EQ(VolumeObjects().deleted, std::vector<int>{5});
    // The same id a second time: it has already gone from the volume's set, so the answer is
    // false.
    EXPECT_FALSE(Facade().DeleteGraphicObject(99, 5));

    EXPECT_TRUE(Facade().DeleteAllGraphicObjects(1, O::e_None)) << "nothing to delete";
    EXPECT_EQ(ReviewObjects().objects.size(), 1u);
    // Naming the angle variant removes the segment measure too, because the deletion goes by kind
    // and not by variant.
    EXPECT_TRUE(Facade().DeleteAllGraphicObjects(1, O::e_Measure2D_Angle));
    EXPECT_TRUE(ReviewObjects().objects.empty());
}

TEST_F(FacadeObjectTest, AllClipSurfacesAreReportedBeforeTheyGoEvenWhenThereAreNone) {
    EXPECT_TRUE(Facade().DeleteAllClipSurfaces(1));
    EXPECT_TRUE(notes.CallsOf("OnDeletion").empty());
    FakeGraphicObjectSet& objects = VolumeObjects();
    // The ids are kept because the surfaces are gone by the time the expected text is built.
    const int flat = objects.StoreSurface(0).id;
    const int solid = objects.StoreSurface(1).id;
    EXPECT_TRUE(Facade().DeleteAllClipSurfaces(1));
    EXPECT_EQ(notes.CallsOf("OnDeletion"),
              (std::vector<std::string>{
                  "OnDeletion(" + std::to_string(O::e_ClipSurface_2D) + "," + std::to_string(flat) + ")",
                  "OnDeletion(" + std::to_string(O::e_ClipSurface_3D) + "," + std::to_string(solid) + ")"}));
    EXPECT_TRUE(objects.objects.empty());
}

TEST_F(FacadeObjectTest, HidingOneClipSurfaceExclusivelyShowsEveryOther) {
    FakeGraphicObjectSet& objects = VolumeObjects();
    const int first = objects.StoreSurface(0).id;
    const int second = objects.StoreSurface(0).id;
    const int third = objects.StoreSurface(1).id;
    // The second surface starts hidden, so finding it visible afterwards proves that the call
    // switched it on and did not just leave it alone.
    objects.objects[1].visible = false;
    EXPECT_TRUE(Facade().SetGraphicObjectVisibility(1, first, false, O::e_ClipSurface, true));
    EXPECT_FALSE(objects.objects[0].visible);
    EXPECT_TRUE(objects.objects[1].visible);
    EXPECT_TRUE(objects.objects[2].visible);
    (void)second;
    (void)third;

    EXPECT_TRUE(Facade().SetGraphicObjectVisibility(1, 4242, false, O::e_Note, false))
        << "unknown id: by kind";
    EXPECT_FALSE(objects.IsKindVisible(O::e_Note));
}

// The count goes by kind as well: either resample variant finds both, a simple arrow finds the
// plain note, and a segmentation, which has no bit, finds none.
TEST_F(FacadeObjectTest, CountingAResampleTypeCountsBothVariants) {
    VolumeObjects().objects = {{1, O::e_Resample_Arch}, {2, O::e_Resample_TemporalBone}, {3, O::e_Note}};
    EXPECT_EQ(Facade().CountGraphicObjects(1, O::e_Resample), 2);
    EXPECT_EQ(Facade().CountGraphicObjects(1, O::e_Resample_TemporalBone), 2);
    EXPECT_EQ(Facade().CountGraphicObjects(1, O::e_Note_SimpleArrow), 1);
    EXPECT_EQ(Facade().CountGraphicObjects(1, O::e_Segmentation), 0);
}

TEST_F(FacadeObjectTest, QueriesAnswerFalseForAnotherClassAndLeaveTheOutputs) {
    FakeGraphicObjectSet& objects = VolumeObjects();
    objects.objects = {{1, O::e_Note}, {2, O::e_RootCanal}, {3, O::e_Guide}, {4, O::e_Implant}};
    EXPECT_TRUE(Facade().SetObjectNote(1, "label", "text"));
    EXPECT_FALSE(Facade().SetObjectNote(2, "label", "text"));
    EXPECT_TRUE(Facade().SetObjectRadius(2, 1.5));
    EXPECT_FALSE(Facade().SetObjectRadius(1, 1.5));
    EXPECT_FALSE(Facade().SetObjectMeshInfo(1, {}));
    // GetSerializationID empties its output even when it fails, whereas GetImplantInfo below
    // leaves its output as it was. Callers cannot treat the two alike.
    std::string text = "old";
    EXPECT_TRUE(Facade().GetSerializationID(3, text));
    EXPECT_EQ(text, "stored-3");
    EXPECT_FALSE(Facade().GetSerializationID(1, text));
    EXPECT_EQ(text, "") << "emptied first";
    Visualization::ImplantDescription info;
    info.info.modelName = "untouched";
    EXPECT_FALSE(Facade().GetImplantInfo(1, info));
    EXPECT_EQ(info.info.modelName, "untouched");
    EXPECT_EQ(Facade().GetClipSurfaceName(1), "");
    EXPECT_FALSE(Facade().CreateMesh("", nullptr));
    EXPECT_FALSE(Facade().ImportMeasures({}));
}

TEST_F(FacadeObjectTest, ReplacedImplantIsReportedWithStateThree) {
    VolumeObjects().objects = {{4, O::e_Implant}, {5, O::e_Note}};
    notes.calls.clear();
    Visualization::ImplantDescription info;
    info.info.modelName = "B";
    info.abutment.mode = 2;
    EXPECT_TRUE(Facade().ReplaceImplant(4, info, nullptr));
    EXPECT_FALSE(Facade().ReplaceImplant(5, info, nullptr));
    // Two calls but one entry: the refused replacement of the note is not announced. The leading 3
    // is the state, where a creation reports 2.
    EXPECT_EQ(notes.CallsOf("OnReplacement"), (std::vector<std::string>{"OnReplacement(3,14,0,0)"}));
    Visualization::ImplantDescription read;
    EXPECT_TRUE(Facade().GetImplantInfo(4, read));
    EXPECT_EQ(read.info.modelName, "B");
    EXPECT_EQ(read.abutment.mode, 2) << "the abutment comes with the model";
}

TEST_F(FacadeObjectTest, WindowIsTheDefaultOneUntilSetAndReviewLayoutsHaveTheirOwn) {
    ASSERT_TRUE(Create(1, OneView("LYT_REVIEW", "PL_STACK")));
    double width = 0.0;
    double level = 0.0;
    // Key 2 has no layout, so this reads the volume's window. Both variables start at 0, so the
    // default values must come from the call.
    EXPECT_TRUE(Facade().GetBrightnessAndContrast(2, width, level));
    EXPECT_EQ(width, 256.0);
    EXPECT_EQ(level, 127.5);
    // Key 1 is the review layout, so this window goes to the review images and the volume's width
    // stays at 256.
    EXPECT_TRUE(Facade().SetBrightnessAndContrast(1, 0.25, 0.75, true));
    EXPECT_TRUE(Facade().GetBrightnessAndContrast(2, width, level));
    EXPECT_EQ(width, 256.0) << "the volume's window is another one";
}

TEST_F(FacadeObjectTest, MeasureValuesAreReportedByKindAndAnUnknownKindIsNot) {
    FakeGraphicObjectSet& objects = VolumeObjects();
    ASSERT_TRUE(
        Facade().LoadGraphicObjects(std::array<double, 3>{{1, 1, 1}}.data(), "<GraphicObjects/>", nullptr));
    FakeObject angle(1, O::e_Measure2D_Angle);
    angle.measureKind = 0;
    angle.value = 30.0;
    FakeObject odd(2, O::e_Measure2D_Curved);
    // No measure kind has the number 7, so the second signal below must pass without a
    // notification.
    odd.measureKind = 7;
    objects.objects = {angle, odd};
    notes.calls.clear();
    objects.MeasureChanged.Emit(&objects, 1);
    objects.MeasureChanged.Emit(&objects, 2);
    ASSERT_EQ(notes.CallsOf("OnMeasureValue").size(), 1u);
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    // It fixes the kind 0, the type, the id 1 and the beginning of the value, but not how many
    // decimals follow.
    EXPECT_EQ(notes.CallsOf("OnMeasureValue")[0].rfind(
                  "OnMeasureValue(0," + std::to_string(O::e_Measure2D_Angle) + ",1,30", 0),
              0u);
}

} // namespace
