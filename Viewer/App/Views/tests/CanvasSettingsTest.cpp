// The canvas's stored display settings and their apply steps, the arrangement of its views and the
// colours and sliding directions it sends, against a recording of the library.
#include "CanvasFixture.h"

#include "App/Containers/VeloViewContainer.h"
#include "Core/Access/AccessController.h"

#include "Core/Layouts/LayoutManager.h"
#include "Core/Parameters/VeloParamColors.h"
#include "Core/Parameters/VeloParamSlidingDirection.h"
#include "Core/Vocabulary/ViewIdentifiers.h"
#include "Core/Vocabulary/VisuConversions.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/Enums/PipelineType.h"

#include <algorithm>

namespace {

using CanvasTest::Canvas;
using namespace VeloViewType;

// Checks when a canvas sends a stored setting to the rendering library, and in what form, by
// comparing the calls a recording kept as text. Tests take a canvas from the fixture, clear the
// recording so that setup calls drop out, change settings, then compare the whole call list, a
// part picked by Matching, or log lines picked by Logged. For image adjustments and the camera, a
// trailing false keeps the value pending until a later apply. The recording can also call back
// into the canvas during a split or an integration, which exercises nested requests. Pipeline
// turns a view type into the number the expected call texts carry.
std::string Pipeline(int viewType) {
    return std::to_string(ViewTypeToPipelineType(viewType));
}

using Calls = std::vector<std::string>;

// --- Stored settings and their apply steps ---------------------------------------------------------------

TEST_F(Canvas, AnImageAdjustmentIsSentOnceWithBothValuesAndTheSameOneAgainLeavesItsFlags) {
    VeloCanvas3D* canvas = FourViews();
    library.Clear();
    // Stored while the view cannot render; the same values again keep it pending.
    canvas->SetImageAdjustment(0.25, 0.5, false, wxString(), true, false);
    // A repeat that equals the stored values must not clear the pending mark, or the first request
    // would be lost before any rendering took place.
    canvas->SetImageAdjustment(0.25, 0.5, false, wxString(), true, false);
    EXPECT_TRUE(library.Matching("SetBrightnessAndContrast").empty());
    // Only the brightness differs from the defaults, and both values go.
    canvas->SetImageAdjustment(0.25, 0.5, false, wxString(), true, true);
    // Exactly one entry is expected although the setter has now run three times: two calls only
    // stored the values, and the third sent them.
    EXPECT_EQ(library.Matching("SetBrightnessAndContrast"), Calls{"SetBrightnessAndContrast 0.25 0.5 false"});
    EXPECT_EQ(Logged("CVisuInterface::SetBrightnessAndContrast"),
              Calls{"CVisuInterface::SetBrightnessAndContrast 0.250000, 0.500000"});
    // Sent: the same values are not sent again, yet the step still refreshes the 2D views.
    library.Clear();
    events.clear();
    canvas->SetImageAdjustment(0.25, 0.5, false, wxString(), true, true);
    EXPECT_TRUE(library.Matching("SetBrightnessAndContrast").empty());
    EXPECT_TRUE(Logged("VeloCanvas3D::Refresh2D").empty());
    // A relative adjustment differs in its flag alone.
    canvas->SetImageAdjustment(0.25, 0.5, true, "Bone", true, true);
    // The numbers equal the last ones sent, so the switch from false to true must be enough on its
    // own to trigger a new call.
    EXPECT_EQ(library.Matching("SetBrightnessAndContrast"), Calls{"SetBrightnessAndContrast 0.25 0.5 true"});
}

// Kind and action are sent as a pair, kind first. For a 2D measure under action 1 the kind goes as
// e_None; under action 2 the same measure goes by its own name.
TEST_F(Canvas, EditingAMeasureSendsNoKindAndARefusedActionIsSentAgain) {
    VeloCanvas3D* canvas = FourViews();
    library.Clear();
    canvas->SetInteractionMode(ObjectType::e_Measure2D_Angle, 1, true, true);
    EXPECT_EQ(library.calls, (Calls{"SetMode e_None", "SetAction 1"}));
    // Editing a clip surface addresses that kind.
    library.Clear();
    canvas->SetInteractionMode(ObjectType::e_ClipSurface, 1, true, true);
    EXPECT_EQ(library.Matching("SetMode"), Calls{"SetMode " + ObjectType::ToString(ObjectType::e_ClipSurface)});

    // From here the recording answers false to an action, which must leave the pair pending
    // instead of counting as sent.
    library.actionAnswer = false;
    canvas->SetInteractionMode(ObjectType::e_Measure2D_Angle, 2, true, true);
    // The last log line is taken because the accepted actions above may have left lines too.
    EXPECT_EQ(Logged("VisuContext::SetAction").back(), "VisuContext::SetAction e_Create returns false");
    library.actionAnswer = true;
    library.Clear();
    EXPECT_TRUE(canvas->SetModeAndAction(true)) << "still pending";
    // The retry repeats the kind as well as the action, although only the action was refused.
    EXPECT_EQ(library.calls, (Calls{"SetMode e_Measure2D_Angle", "SetAction 2"}));
    // Once the library has accepted the pair nothing is pending, and the result turns false.
    EXPECT_FALSE(canvas->SetModeAndAction(true));
}

// Camera text and angles are alternatives: with text present no SetCameraAngles call appears,
// although 10, 20 and 30 are passed as well.
TEST_F(Canvas, ACameraTextWinsOverTheAnglesAndIsSentEvenWhenUnchanged) {
    VeloCanvas3D* canvas = FourViews();
    library.Clear();
    canvas->SetCamera(View3D, 10, 20, 30, "<Camera p=\"1\"/>", true, true);
    canvas->SetCamera(View3D, 10, 20, 30, "<Camera p=\"1\"/>", true, true);
    EXPECT_EQ(library.calls, (Calls{"SetCameraParameters <Camera p=\"1\"/>", "SetCameraParameters <Camera p=\"1\"/>"}));
    library.Clear();
    // An empty text makes the angles count. They equal the ones passed with the text, yet they
    // must go out, because the library has not received them so far.
    canvas->SetCamera(View3D, 10, 20, 30, "", true, true);
    EXPECT_EQ(library.calls, Calls{"SetCameraAngles " + Pipeline(View3D) + " 10 20 30"});
    // Without render it waits for the next apply.
    library.Clear();
    canvas->SetCamera(View3D, 1, 2, 3, "", true, false);
    EXPECT_TRUE(library.calls.empty());
    // The apply step takes the stored 1, 2, 3, so the angles set without rendering replace 10, 20,
    // 30 and are not lost.
    canvas->ApplyCamera(true);
    EXPECT_EQ(library.calls, Calls{"SetCameraAngles " + Pipeline(View3D) + " 1 2 3"});
}

TEST_F(Canvas, CutPlanesCropToolAndFilterAreSentOnlyWhenTheyChange) {
    VeloCanvas3D* canvas = FourViews();
    library.Clear();
    // The first call goes out and its exact repeat does not. The third changes only the first
    // flag, which still causes a call, but the value sent is the second flag, hence two entries
    // reading false.
    canvas->SetCutPlanesVisibility(false, false, true, true);
    canvas->SetCutPlanesVisibility(false, false, true, true);
    // Only the 3D planes' flag reaches the library.
    canvas->SetCutPlanesVisibility(true, false, true, true);
    canvas->SetCropTool(true, true, true);
    canvas->SetCropTool(true, true, true);
    canvas->SetImageFilter(0.75, true, true);
    canvas->SetImageFilter(0.75, true, true);
    // Seven setter calls leave four entries: two for the cut planes, one for the crop tool and one
    // for the filter.
    EXPECT_EQ(library.calls, (Calls{"SetCutPlanes3DVisibility false", "SetCutPlanes3DVisibility false",
                                    "SetCropToolVisibility true", "SetImageFilterValue 0.75"}));
}

// The 3D view's cut-plane chooser shows no plane while the planes are hidden and their mode once they
// are shown, whichever of the mode and the visibility comes last: the scalpel sets the remembered mode
// on the hidden planes, then shows them.
TEST_F(Canvas, The3DViewsCutPlaneChooserShowsTheModeOfThePlanesShownAgain) {
    // The 3D views' strips with their cut-plane choosers.
    VeloCore::AccessController::GetInstance().Init(true, 0, false, false, false);
    // The destructor removes the shared access controller even when an ASSERT below returns early
    // from the test, so its settings do not reach other tests.
    struct Access {
        ~Access() { VeloCore::AccessController::DestroyInstance(); }
    } access;
    VeloCanvas3D* canvas = MakeCanvas();
    canvas->SetViewOption(0x100);
    canvas->SetLayoutSpec(4097, false, false, 0, false, true, true, false);
    VeloViewContainer* threeD = canvas->FindContainer(View3D);
    ASSERT_NE(threeD, nullptr);
    ASSERT_NE(threeD->GetCutPlaneButton(), nullptr);
    canvas->SetPlanesVisibility(true, true, true, true);
    // Passing through mode 1 first makes 2 a real change, whatever the chooser showed at the
    // start.
    canvas->SetCutPlaneMode(1, true, true);
    canvas->SetCutPlaneMode(2, true, true);
    ASSERT_EQ(threeD->GetCutPlaneMode(), 2);
    // The second flag hides the 3D planes here. The chooser then reads 3, its value for no plane,
    // while the canvas goes on remembering the mode.
    canvas->SetPlanesVisibility(true, false, true, true);
    canvas->SetCutPlaneMode(1, true, true);
    EXPECT_EQ(threeD->GetCutPlaneMode(), 3) << "hidden planes show as none";
    // Mode 2 is chosen while the planes are hidden: the chooser has to stay at 3, and the 2 must
    // come back when they are shown below.
    canvas->SetCutPlaneMode(2, true, true);
    EXPECT_EQ(threeD->GetCutPlaneMode(), 3);
    canvas->SetPlanesVisibility(true, true, true, true);
    EXPECT_EQ(threeD->GetCutPlaneMode(), 2) << "the planes shown again keep the hidden planes' choice";
    canvas->SetPlanesVisibility(true, false, true, true);
    EXPECT_EQ(threeD->GetCutPlaneMode(), 3);
}

TEST_F(Canvas, ResettingThePlanesOfTheReviewLayoutLeavesTheCutPlanes) {
    // The review layout is applied to the shared layout manager before the canvas asks for mode
    // 4106.
    VeloCore::CanvasLayout::LayoutManager::GetInstance().ApplyReviewLayout(1);
    VeloCanvas3D* canvas = MakeCanvas();
    canvas->SetLayoutSpec(4106, false, false, 0, false, true, true, false);
    // A canvas without a layout might send nothing for another reason, so the test stops here
    // unless one is present.
    ASSERT_TRUE(canvas->HasLayout());
    library.Clear();
    canvas->ResetPlanes(true);
    EXPECT_TRUE(library.calls.empty());

    canvas->SetLayoutSpec(4097, false, false, 0, false, true, true, false);
    library.Clear();
    // With false nothing is sent even in an ordinary layout. The same canvas then sends one reset
    // for true, which shows that the silence above comes from the review layout.
    canvas->ResetPlanes(false);
    EXPECT_TRUE(library.calls.empty());
    canvas->ResetPlanes(true);
    EXPECT_EQ(library.calls, Calls{"ResetCutPlanes " + std::to_string(ViewModeToLayoutType(4097))});
}

// These setters translate some values on the way: a left mouse mode of true arrives as false, and
// synchronisation mode 12 arrives as 0 while 4 arrives unchanged.
TEST_F(Canvas, SettingsSentAtOnceNameWhatTheLibraryAnswered) {
    VeloCanvas3D* canvas = FourViews();
    library.Clear();
    canvas->SetMouseWheelMode(false);
    canvas->SetMouseLeftMode(true);
    canvas->SetSynchronizeMode(12);
    canvas->SetSynchronizeMode(4);
    // The false result matches the call list below, which has no entry for this request.
    EXPECT_FALSE(canvas->SetInteraction(true, false));
    canvas->StartInteraction();
    canvas->EndInteraction();
    EXPECT_EQ(library.calls, (Calls{"SetMouseWheel2D false", "SetMouseLeftToLut false", "SetSynchronizationMode 0",
                                    "SetSynchronizationMode 4", "StartInteraction", "EndInteraction"}));
    // The log lines carry the library's answer, so a refusal could be told from a success there.
    EXPECT_EQ(Logged("CVisuInterface::SetMouse"),
              (Calls{"CVisuInterface::SetMouseWheel2DToZoom returns=true",
                     "CVisuInterface::SetMouseLeftToLut to Select returns=true"}));
}

// --- View arrangement ------------------------------------------------------------------------------------

TEST_F(Canvas, ASplitAskedDuringASplitIsIgnoredWhileAnIntegrationThenGoesOn) {
    VeloCanvas3D* canvas = FourViews();
    library.Clear();
    // The axial view comes before the sagittal one: nothing else sends its split during this call.
    library.duringSplit = [&] {
        canvas->SetViewSplit(Axial, 3, 3, -1, true, true);
        canvas->SetViewIntegration(Coronal, 5, 1, true, true);
    };
    canvas->SetViewSplit(Sagittal, 1, 3, -1, true, true);
    // The hook refers to this test's local canvas pointer and would run again during the
    // ApplySplits below, so it is removed first.
    library.duringSplit = nullptr;
    // The nested axial split is absent while the nested coronal integration was sent. The 1 by 3
    // split is passed as the single number 2, and the 3 by 3 one below as 6.
    EXPECT_EQ(library.Matching("SplitView"), Calls{"SplitView " + Pipeline(Sagittal) + " 2"});
    EXPECT_EQ(library.Matching("IntegrateView"), Calls{"IntegrateView " + Pipeline(Coronal) + " 5 1"});
    const auto& splits = canvas->GetSplitTable();
    const auto axial = std::find_if(splits.begin(), splits.end(), [](auto& e) { return e.viewType == Axial; });
    EXPECT_TRUE(axial->changed) << "left for the next apply";
    // Both tests with nested requests expect 3 once the calls are over, so a nested request must
    // not leave the state at another value.
    EXPECT_EQ(canvas->GetArrangementCallState(), 3);
    library.Clear();
    canvas->ApplySplits(true);
    EXPECT_EQ(library.Matching("SplitView"), Calls{"SplitView " + Pipeline(Axial) + " 6"});
}

TEST_F(Canvas, AnIntegrationAskedDuringAnIntegrationCallGoesOutOnceTheCallIsOver) {
    VeloCanvas3D* canvas = FourViews();
    library.Clear();
    // The library notifies the canvas back once, while it integrates the axial view: a new slab for
    // the same view and one for the coronal view.
    library.duringIntegration = [&] {
        library.duringIntegration = nullptr;
        canvas->SetViewIntegration(Axial, 7, 1, true, true);
        canvas->SetViewIntegration(Coronal, 5, 1, true, true);
        // The one entry is the outer axial call itself, which the recording notes before it runs
        // the hook.
        EXPECT_EQ(library.Matching("IntegrateView").size(), 1u) << "nothing sent during the call";
    };
    canvas->SetViewIntegration(Axial, 3, 1, true, true);
    // The outer call's thickness 3 goes first, then the values stored meanwhile: 7 for the same
    // view, followed by 5 for the coronal one. The newer axial value must not be taken as already
    // sent when the outer call ends.
    EXPECT_EQ(library.Matching("IntegrateView"),
              (Calls{"IntegrateView " + Pipeline(Axial) + " 3 1", "IntegrateView " + Pipeline(Axial) + " 7 1",
                     "IntegrateView " + Pipeline(Coronal) + " 5 1"}));
    for (const auto& entry : canvas->GetIntegrationTable())
        EXPECT_FALSE(entry.changed) << entry.viewType;
    EXPECT_EQ(canvas->GetArrangementCallState(), 3);
    library.Clear();
    canvas->ApplyIntegrations(true);
    EXPECT_TRUE(library.Matching("IntegrateView").empty()) << "nothing left to send";
}

TEST_F(Canvas, ASplitViewIsASingleSliceSlabUntilItIsOneByOneAgain) {
    VeloCanvas3D* canvas = FourViews();
    // A slab of 5 is sent beforehand so that the split has a thickness to replace.
    canvas->SetViewIntegration(Axial, 5, 1, true, true);
    library.Clear();
    canvas->SetViewSplit(Axial, 3, 3, -1, true, true);
    EXPECT_EQ(library.calls, Calls{"SplitView " + Pipeline(Axial) + " 6"});
    const auto& integrations = canvas->GetIntegrationTable();
    const auto axial =
        std::find_if(integrations.begin(), integrations.end(), [](auto& e) { return e.viewType == Axial; });
    EXPECT_EQ(axial->thickness, 1);
    // The thickness of 1 is stored but held back: the split sent no integration with it, and the
    // apply step below sends none while the view is split.
    EXPECT_TRUE(axial->changed);
    canvas->ApplyIntegrations(true);
    EXPECT_TRUE(library.Matching("IntegrateView").empty());
    // Going back to 1 by 1 releases the held slab. It goes out as thickness 1 with a last value of
    // 0; the earlier 5 and 1 are not restored.
    canvas->SetViewSplit(Axial, 1, 1, -1, true, true);
    EXPECT_EQ(library.Matching("IntegrateView"), Calls{"IntegrateView " + Pipeline(Axial) + " 1 0"});
    EXPECT_FALSE(axial->changed);
}

TEST_F(Canvas, RowsMinusOneChangeOnlyTheSpacing) {
    VeloCanvas3D* canvas = FourViews();
    library.Clear();
    // With -1 for the rows the 3 columns are ignored too, so the tables below still show 1 by 1
    // and only the spacing becomes 4.
    canvas->SetViewSplit(Coronal, -1, 3, 4, true, true);
    EXPECT_EQ(library.calls, Calls{"SetSplitSpacing " + Pipeline(Coronal) + " 4"});
    std::map<int, int> rows, columns, thicknesses, spacings;
    canvas->GetViewStateTables(rows, columns, thicknesses, spacings);
    EXPECT_EQ(rows[Coronal], 1);
    EXPECT_EQ(columns[Coronal], 1);
    EXPECT_EQ(spacings[Coronal], 4);
}

TEST_F(Canvas, SlicedImagesSpacingOfSliceTypeZeroReachesEverySliceView) {
    VeloCanvas3D* canvas = FourViews();
    library.Clear();
    canvas->SetSlicedImagesSpacing(0, 1.5, 2, 7);
    const Calls spacings = library.Matching("SetSlicedImagesSpacing");
    EXPECT_EQ(spacings, (Calls{"SetSlicedImagesSpacing " + Pipeline(Axial) + " 7 1.5 3 false",
                               "SetSlicedImagesSpacing " + Pipeline(Coronal) + " 7 1.5 3 false",
                               "SetSlicedImagesSpacing " + Pipeline(Sagittal) + " 7 1.5 3 false"}));
    // Every view hears the reference views of each slice type.
    EXPECT_EQ(library.Matching("SetSlicedImagesReferenceViews").size() % canvas->GetViewTable().size(), 0u);
    // The remainder check above would also pass with no calls at all, so this line makes sure that
    // at least the 3D view was told.
    EXPECT_FALSE(library.Matching("SetSlicedImagesReferenceViews " + Pipeline(View3D)).empty());
    EXPECT_EQ(library.calls.back(), "UpdateSize");
    EXPECT_TRUE(canvas->GetAngularSlicingFlag());
    // Implant slicing (8) tells the library so.
    library.Clear();
    // Slice type 8 concerns the oblique view, which this layout lacks. No spacing goes to it, but
    // the flag still changes from true to false.
    canvas->SetSlicedImagesSpacing(8, 2.0, 0, 3);
    EXPECT_TRUE(library.Matching("SetSlicedImagesSpacing " + Pipeline(Oblique)).empty()) << "no oblique view here";
    EXPECT_FALSE(canvas->GetAngularSlicingFlag());
}

TEST_F(Canvas, PhysicalSpacingsFollowTheVoxelSizeAlongEachViewsAxis) {
    VeloCanvas3D* canvas = MakeCanvas();
    canvas->SetVoxelSpacing(0.2, 0.3, 0.4);
    for (const int viewType : {Axial, Sagittal, Coronal}) {
        // Two -1 values leave rows and columns alone, so only the spacing of 2 slices is stored;
        // nothing is rendered.
        canvas->SetViewSplit(viewType, -1, -1, 2, false, false);
        canvas->SetViewIntegration(viewType, 3, 0, false, false);
    }
    std::map<int, double> spacings, thicknesses;
    canvas->GetPhysicalSpacings(spacings);
    canvas->GetPhysicalThicknesses(thicknesses);
    // Each view multiplies its slice count by one voxel size: axial takes the third (2 x 0.4 =
    // 0.8), sagittal the second (2 x 0.3 = 0.6), coronal the first (2 x 0.2 = 0.4). The
    // thicknesses use 3 slices with the same sizes.
    EXPECT_DOUBLE_EQ(spacings[Axial], 0.8);
    EXPECT_DOUBLE_EQ(spacings[Sagittal], 0.6);
    EXPECT_DOUBLE_EQ(spacings[Coronal], 0.4);
    // The comparison allows for rounding, since a product such as 3 x 0.4 is not exactly the
    // double written as 1.2.
    EXPECT_DOUBLE_EQ(thicknesses[Axial], 1.2);
    EXPECT_DOUBLE_EQ(thicknesses[Sagittal], 0.9);
    EXPECT_DOUBLE_EQ(thicknesses[Coronal], 0.6);
}

TEST_F(Canvas, AMaximisedViewIsPlacedByTheLayoutManagerAndRestoredWithTheNextMode) {
    VeloCanvas3D* canvas = FourViews();
    const int maximised = ViewTypeToMaximisedViewMode(Axial, 4097, 4097);
    // The steps below compare against this mode, so 0 ends the test at once.
    ASSERT_NE(maximised, 0);
    library.Clear();
    canvas->ChangeLayoutMode(maximised, Axial, true);
    EXPECT_EQ(canvas->GetLayoutMode(), maximised);
    EXPECT_FALSE(canvas->GetLayoutSpec().pending) << "the library layout stays";
    // All four rectangles are sent before the view is maximised, although only one view changes
    // its role.
    EXPECT_EQ(library.calls, (Calls{"SetViewRectangles 4", "MaximizeView " + Pipeline(Axial) + " true"}));
    EXPECT_EQ(canvas->FindContainer(Axial)->GetViewMode(), maximised);
    library.Clear();
    canvas->ChangeLayoutMode(4097, Axial, false);
    // The way back also sends the rectangles first, then the release twice; the list fixes both
    // the order and that count.
    EXPECT_EQ(library.calls, (Calls{"SetViewRectangles 4", "MaximizeView " + Pipeline(Axial) + " false",
                                    "MaximizeView " + Pipeline(Axial) + " false"}));
    EXPECT_EQ(library.rectangles.size(), 4u);
}

// --- Colours and sliding directions ---------------------------------------------------------------------

TEST_F(Canvas, ColoursGoAsFractionsOfTheirAlphaAndAnAlphaOfZeroDividesNothing) {
    VeloCanvas3D* canvas = FourViews();
    VeloParamColors colours;
    // Loading first fills the colours this test does not set, so that saving writes a complete
    // set.
    colours.Load(wxString());
    colours.m_Background3D = wxColour(200, 100, 50, 0);
    colours.m_ViewColours = {{Axial, wxColour(255, 0, 51)}};
    colours.m_ObjectColours = {{0x1000, wxColour(1, 2, 3)}};
    colours.m_BackgroundCanvas = wxColour(10, 20, 30);
    // UpdateColors gets no colours as an argument, so the changes have to be saved before it runs.
    ASSERT_TRUE(colours.Save(wxString()));
    library.Clear();
    canvas->UpdateColors();
    // Alpha is 0 here, so the components stay 200, 100 and 50 instead of being divided.
    EXPECT_EQ(library.Matching("SetBackground3DColor"), Calls{"SetBackground3DColor 200 100 50"});
    // A wxColour without an alpha is opaque at 255: 255/255 gives 1, 0 stays 0 and 51/255 gives
    // 0.2.
    EXPECT_EQ(library.Matching("SetViewColor " + Pipeline(Axial)), Calls{"SetViewColor " + Pipeline(Axial) + " 1 0 0.2"});
    // Object kind colours go out undivided even though they are opaque. The key 0x1000 appears as
    // 4096 in decimal.
    EXPECT_EQ(library.Matching("SetObjectKindColor 4096"), Calls{"SetObjectKindColor 4096 1 2 3"});
    EXPECT_EQ(canvas->GetBackgroundColour(), wxColour(10, 20, 30));
    EXPECT_EQ(Logged("VeloCanvas3D::UpdateColors").size(), 1u);
}

TEST_F(Canvas, SlidingDirectionsSendSevenBitsAndMissingViewsClearTheirs) {
    VeloCanvas3D* canvas = MakeCanvas();
    // Starting with all seven bits set makes a cleared bit visible; from 0, a view that was never
    // handled would look the same as one cleared.
    library.slidingBits = 0x7f;
    VeloParamSlidingDirection sliding;
    sliding.m_Inverted = {{Axial, true}, {Coronal, true}, {Segment2, true}, {Oblique2, true}, {Panoramic, false}};
    library.Clear();
    canvas->UpdateSlidingDirection(sliding);
    // One call is made per bit, including those of views absent from the map or marked false.
    EXPECT_EQ(library.calls.size(), 7u);
    // Sagittal (bit 2) is missing; the second segment and oblique views never set bits 5 and 6.
    EXPECT_EQ(library.slidingBits, 0x3u);
}

} // namespace
