/*
 * Drives the facade's clip-surface calls and checks what they leave in fake object sets, cut
 * planes and views. Two layouts stand ready in each test, and the same call is often made on both,
 * because the layout's scalpel mode decides whether it is accepted. A test chooses a surface kind
 * and an action, starts or stores a surface in the volume's set, calls the facade, then reads the
 * surface, the views and the recorded notes. The mode must be set before the calls under test,
 * since drawing, cutting and editing depend on it.
 */
#include "FacadeTestSupport.h"

#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/Enums/PipelineType.h"

#include <string>
#include <vector>

namespace {

using namespace LayoutTestSupport;
using O = ObjectType;
using P = PipelineType;

// Contours are drawn in a layout of scalpel mode 0, cuts made in one of mode 1.
class FacadeClipSurfaceTest : public FacadeTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(Create(Contours, FourViews(), 0));
        ASSERT_TRUE(Create(Cuts, FourViews(), 1));
        ASSERT_TRUE(Facade().LoadGraphicObjects(Spacing, "<GraphicObjects/>", nullptr));
        // Drops the reports made by the setup, so a test counts only those of its own calls.
        notes.calls.clear();
    }

    // The application's scalpel: clip surfaces of a kind in create (2) or edit (1) mode.
    void Scalpel(int type, int action) {
        // A failed ASSERT leaves only this helper: the test body goes on with the failure
        // recorded.
        ASSERT_TRUE(Facade().SetMode(type));
        ASSERT_TRUE(Facade().SetAction(action));
    }

    // SetUp creates this layout first, so its 3D view is views3D.at(0) and that of Cuts is
    // views3D.at(1).
    static constexpr VisuLayoutKey Contours = 1;
    static constexpr VisuLayoutKey Cuts = 2;
    static constexpr double Spacing[3] = {0.5, 0.5, 0.5};
};

TEST_F(FacadeClipSurfaceTest, OnlyAClosedContourHasItsInsideFlippedEachTime) {
    Scalpel(O::e_ClipSurface_2D, 2);
    FakeClipSurface& surface = VolumeObjects().StartSurface(0);
    // The second field marks a contour as closed and the third is its inside flag: PL_X is closed,
    // PL_Y is open, and both start with the flag false.
    surface.contours = {{P::PL_X, true, false, {}}, {P::PL_Y, false, false, {}}};

    EXPECT_FALSE(Facade().ValidateClipContour(Contours, P::PL_Y)) << "an open contour is refused";
    EXPECT_FALSE(Facade().ValidateClipContour(Contours, P::PL_Z)) << "no contour there";
    EXPECT_FALSE(Facade().ValidateClipContour(Cuts, P::PL_X)) << "a layout cutting in 3D";
    EXPECT_FALSE(surface.contours[1].inside);

    // Validating toggles the flag rather than setting it: false becomes true, and the second call
    // makes it false again.
    EXPECT_TRUE(Facade().ValidateClipContour(Contours, P::PL_X));
    EXPECT_TRUE(surface.contours[0].inside);
    EXPECT_TRUE(Facade().ValidateClipContour(Contours, P::PL_X));
    EXPECT_FALSE(surface.contours[0].inside);
    EXPECT_TRUE(notes.calls.empty()) << "nothing is reported to the application";
}

TEST_F(FacadeClipSurfaceTest, RedoIsReportedAsKindOneAndEveryOtherChangeAsKindThree) {
    Scalpel(O::e_ClipSurface_3D, 2);
    FakeClipSurface& surface = VolumeObjects().StartSurface(1);
    // Two steps leave one after the undo, both after the redo and none after the clear.
    surface.steps = {1, 2};
    const std::string solid = std::to_string(O::e_ClipSurface_3D);

    EXPECT_FALSE(Facade().UndoClipCut(Contours)) << "not a layout cutting in 3D";
    EXPECT_TRUE(Facade().CanUndoClipCut(Cuts));
    EXPECT_FALSE(Facade().CanRedoClipCut(Cuts));
    EXPECT_TRUE(Facade().UndoClipCut(Cuts));
    EXPECT_TRUE(Facade().CanRedoClipCut(Cuts));
    EXPECT_TRUE(Facade().RedoClipCut(Cuts));
    EXPECT_TRUE(Facade().ClearClipSurface(Cuts));
    // The three accepted changes give three reports in call order: undo 3, redo 1, clear 3. The
    // refused undo and the two queries add none.
    EXPECT_EQ(notes.CallsOf("OnObjectInfo"),
              (std::vector<std::string>{"OnObjectInfo(3," + solid + ")", "OnObjectInfo(1," + solid + ")",
                                        "OnObjectInfo(3," + solid + ")"}));
    EXPECT_FALSE(Facade().CanUndoClipCut(Cuts));
    EXPECT_EQ(factory.views3D.at(0)->clipping, 0) << "a surface without steps does not clip";
}

TEST_F(FacadeClipSurfaceTest, CancelledEditRestoresTheSurfaceExactly) {
    FakeGraphicObjectSet& objects = VolumeObjects();
    FakeClipSurface& surface = objects.StoreSurface(0);
    surface.name = "left \"ramus\"";
    surface.volume = 1.25;
    surface.contours = {{P::PL_X, true, true, {{1, 2, 3}}}, {P::PL_Z, true, false, {}}};
    surface.oriented.extent = {{1, 2, 3, 4, 5, 6}};
    // Taken before the edit begins, so the comparison at the end covers everything Serialize
    // writes.
    const std::string before = surface.Serialize();

    Scalpel(O::e_ClipSurface_2D, 1);
    ASSERT_TRUE(Facade().EditClipSurface(Contours, surface.id));
    EXPECT_EQ(objects.activeId, surface.id);
    EXPECT_EQ(cutPlanes.orientedState.extent, surface.oriented.extent)
        << "the planes go back to the contours";
    EXPECT_EQ(factory.views3D.at(0)->sceneResets, 1);
    EXPECT_FALSE(Facade().EditClipSurface(Contours, surface.id)) << "a surface is already active";

    // One contour is removed, the other flipped and the name replaced, so cancelling has three
    // different changes to take back.
    ASSERT_TRUE(Facade().RemoveClipContour(Contours, P::PL_X));
    ASSERT_TRUE(Facade().ValidateClipContour(Contours, P::PL_Z));
    surface.name = "renamed";
    ASSERT_TRUE(Facade().CancelClipSurface(Contours));
    // The reference from before the edit is read again: the old state has to return to the same
    // stored object, not to a replacement.
    EXPECT_EQ(surface.Serialize(), before);
    EXPECT_EQ(objects.activeId, -1);
}

TEST_F(FacadeClipSurfaceTest, ValidatingKeepsAValidSurfaceAndAbandonsAnEmptyOne) {
    FakeGraphicObjectSet& objects = VolumeObjects();
    Scalpel(O::e_ClipSurface_2D, 2);
    objects.StartSurface(0);
    // A value no surface would be given, which shows whether the call wrote to the output.
    int id = -7;
    // Abandoning an empty surface still counts as success and is still reported, with zeros as the
    // last two values.
    ASSERT_TRUE(Facade().ValidateClipSurface(Contours, "empty", id));
    EXPECT_EQ(id, -7) << "the id output stays as the caller set it";
    EXPECT_EQ(notes.CallsOf("OnCreation"),
              (std::vector<std::string>{"OnCreation(1," + std::to_string(O::e_ClipSurface_2D) + ",0,0)"}));
    EXPECT_FALSE(objects.HasCurrentObject());

    // Set before validating, because the finished surface takes over the extent the planes have at
    // that moment.
    cutPlanes.orientedState.extent = {{9, 8, 7, 6, 5, 4}};
    FakeClipSurface& made = objects.StartSurface(0);
    made.contours = {{P::PL_Y, true, false, {}}};
    ASSERT_TRUE(Facade().ValidateClipSurface(Contours, "kept", id));
    EXPECT_EQ(id, made.id);
    // A single id in the list also proves that the empty surface was never stored.
    ASSERT_EQ(objects.GetObjectIds(O::e_ClipSurface), std::vector<int>{id});
    const FakeClipSurface& stored = *objects.objects.back().surface;
    EXPECT_TRUE(stored.finished);
    EXPECT_EQ(stored.name, "kept");
    EXPECT_EQ(stored.oriented.extent, cutPlanes.orientedState.extent) << "drawn with these planes";
}

TEST_F(FacadeClipSurfaceTest, DrawingAndEditingAreRefusedOutsideTheirModes) {
    Scalpel(O::e_ClipSurface_3D, 2);
    EXPECT_FALSE(Facade().StartClipDrawing(Contours, P::PL_X, 3)) << "3D surfaces are being made";
    EXPECT_TRUE(Facade().StartClipCut3D(Cuts, 5));
    EXPECT_EQ(factory.views3D.at(1)->clipCut, 5);
    EXPECT_TRUE(Facade().StopClipCut3D(Cuts));
    // -1 is the value of a view with no cut in progress.
    EXPECT_EQ(factory.views3D.at(1)->clipCut, -1);

    Scalpel(O::e_ClipSurface_2D, 2);
    EXPECT_FALSE(Facade().StartClipDrawing(Cuts, P::PL_X, 3)) << "a layout cutting in 3D";
    EXPECT_TRUE(Facade().StartClipDrawing(Contours, P::PL_X, 3));
    EXPECT_TRUE(factory.views2D.at(0)->contourDrawing);
    EXPECT_EQ(factory.views2D.at(0)->contourParameter, 3);

    // The surface is stored, not started, so there is one to edit but none under work; the two
    // refusals below have different reasons.
    const int stored = VolumeObjects().StoreSurface(0).id;
    EXPECT_FALSE(Facade().EditClipSurface(Contours, stored)) << "create mode";
    EXPECT_FALSE(Facade().RemoveClipContour(Contours, P::PL_X)) << "no surface under work";
}

TEST_F(FacadeClipSurfaceTest, InsideQueriesAndConversionFollowTheSurfaceKind) {
    FakeGraphicObjectSet& objects = VolumeObjects();
    FakeClipSurface& flat = objects.StoreSurface(0);
    flat.contours = {{P::PL_X, true, false, {}}};
    FakeClipSurface& solid = objects.StoreSurface(1);
    // A flat surface without a contour in the asked view answers true, one with a contour answers
    // with its flag, and a 3D surface answers false.
    EXPECT_TRUE(Facade().IsClipContourInside(flat.id, P::PL_Y)) << "no contour in that view";
    EXPECT_FALSE(Facade().IsClipContourInside(flat.id, P::PL_X));
    EXPECT_FALSE(Facade().IsClipContourInside(solid.id, P::PL_X));

    EXPECT_FALSE(Facade().ConvertClipSurfaceTo3D(solid.id));
    // Only the active id changes between the refused and the accepted conversion, so it alone
    // explains the refusal.
    objects.activeId = flat.id;
    EXPECT_FALSE(Facade().ConvertClipSurfaceTo3D(flat.id)) << "the surface under work";
    objects.activeId = -1;
    EXPECT_TRUE(Facade().ConvertClipSurfaceTo3D(flat.id));
    // The conversion changes the stored surface in place: the kind goes from 0 to 1, and its
    // single contour leaves one step.
    EXPECT_EQ(flat.kind, 1);
    EXPECT_EQ(flat.steps.size(), 1u);
    EXPECT_EQ(notes.CallsOf("OnObjectInfo"),
              (std::vector<std::string>{"OnObjectInfo(5," + std::to_string(O::e_ClipSurface_3D) + ")"}));
}

TEST_F(FacadeClipSurfaceTest, VolumeOfTheSurfaceUnderWorkNeedsARegisteredLayout) {
    Scalpel(O::e_ClipSurface_3D, 2);
    FakeClipSurface& surface = VolumeObjects().StartSurface(1);
    surface.steps = {1};
    surface.volume = 2.0;
    // An unknown key gives 0 although a surface with a volume is under work.
    EXPECT_EQ(Facade().GetClipSurfaceVolume(99), 0.0) << "no layout";
    EXPECT_EQ(Facade().GetClipSurfaceVolume(Cuts), 2.0);
}

} // namespace
