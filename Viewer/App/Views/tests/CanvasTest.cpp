// The canvas against a recording of the library: the layout specification and the life cycle of the
// library layout, the state sent again to each new layout, the shared canvas, the registry of view
// containers and the graphic-object operations.
#include "CanvasFixture.h"

#include "App/Containers/VeloViewContainer.h"
#include "App/Containers/VeloViewContainerToolBar.h"
#include "App/Containers/VeloViewContainerRegistry.h"
#include "App/Views/VeloCanvas3D.h"

#include "Controls/BlackComboBox.h"
#include "ConfigTestSupport.h"
#include "NotificationTestSupport.h"

#include "Core/Application/AppManager.h"
#include "Core/Notification/VeloNotificationHandlerDefault.h"
#include "Core/Parameters/VeloParamView.h"
#include "Core/Vocabulary/ViewIdentifiers.h"
#include "Core/Vocabulary/VisuConversions.h"
#include "VisuCore/Enums/PipelineType.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/scrolbar.h>
#include <wx/weakref.h>

#include <algorithm>
#include <memory>

namespace {

using CanvasTest::Canvas;
using CanvasTest::RecordingCanvasLibrary;

// Keys of the view table and arguments of FindContainer. In the library calls expected below,
// Axial goes with PL_Z, Coronal with PL_Y and Sagittal with PL_X.
constexpr int View3D = 0x100001;
constexpr int Axial = 0x200001;
constexpr int Coronal = 0x200002;
constexpr int Sagittal = 0x200004;

// Expected calls are built from the enum values themselves, so they follow the numbers the
// recording writes even if an enum is renumbered.
std::string Text(int value) {
    return std::to_string(value);
}

TEST_F(Canvas, ALayoutIsMadeForItsModeWithAContainerInPlaceForEachView) {
    VeloCanvas3D* canvas = FourViews();
    EXPECT_EQ(library.Matching("CreateLayout"), std::vector<std::string>{
                                                    "CreateLayout flag=0 related=0 sliceMaker=0 mode3D=0 option=2"});
    const VeloCanvas3D::ViewTable& views = canvas->GetViewTable();
    ASSERT_EQ(views.size(), 4u);
    for (const int viewType : {View3D, Axial, Coronal, Sagittal}) {
        SCOPED_TRACE(viewType);
        ASSERT_EQ(views.count(viewType), 1u);
        VeloViewContainer* container = canvas->FindContainer(viewType);
        ASSERT_NE(container, nullptr);
        EXPECT_EQ(container->GetParent(), canvas);
        ASSERT_NE(container->GetViewWindow(), nullptr);
        // The view renders into its container's window.
        EXPECT_EQ(views.at(viewType).GetWindowHandle(), static_cast<void*>(container->GetViewWindow()));
        EXPECT_EQ(FindViewContainerByWindow(container->GetViewWindow()), container);
    }
    EXPECT_EQ(canvas->GetContainers().size(), 4u);
    EXPECT_FALSE(canvas->GetLayoutSpec().pending);
    // The layout's containers cover the canvas at their fractions.
    const wxSize size = canvas->GetClientSize();
    // Starts empty. Union with an empty rectangle takes the other one whole, so the first
    // container sets the box and the later ones widen it. The result is a bounding box: the
    // comparison is of its outer edges with the client area.
    wxRect covered;
    for (VeloViewContainer* container : canvas->GetContainers())
        covered.Union(container->GetRect());
    EXPECT_EQ(covered, wxRect(wxPoint(0, 0), size));
}

// Follows one specification through its states: recorded and pending, built, then asked for again
// with source mode 4102 in place of 4100. Unforced, the second request is dropped and 4100 stays;
// forced, it is stored and pending once more.
TEST_F(Canvas, ASpecificationThatDiffersOnlyInItsSourceModeIsTakenOnlyWhenForced) {
    VeloCanvas3D* canvas = MakeCanvas();
    // The fourth argument is the source mode, the last one forces. With the sixth false the call
    // records the specification and leaves the making to RebuildLayout; where it is true, the call
    // goes on to make the layout itself, if the mode has one.
    canvas->SetLayoutSpec(4097, false, true, 4100, false, false, true, false);
    EXPECT_TRUE(canvas->GetLayoutSpec().pending);
    canvas->RebuildLayout();
    EXPECT_FALSE(canvas->GetLayoutSpec().pending);

    canvas->SetLayoutSpec(4097, false, true, 4102, false, false, true, false);
    EXPECT_FALSE(canvas->GetLayoutSpec().pending) << "the same layout";
    EXPECT_EQ(canvas->GetLayoutSpec().sourceMode, 4100);
    canvas->SetLayoutSpec(4097, false, true, 4102, false, false, true, true);
    EXPECT_TRUE(canvas->GetLayoutSpec().pending);
    EXPECT_EQ(canvas->GetLayoutSpec().sourceMode, 4102);

    // Mode 0 never replaces the specification, forced or not.
    canvas->SetLayoutSpec(0, true, false, 0, true, false, true, true);
    EXPECT_EQ(canvas->GetLayoutSpec().layoutMode, 4097);
    EXPECT_FALSE(canvas->GetLayoutSpec().sliceMakerMode);

    // The new layout is made from the source mode's layout type, the old one destroyed first.
    library.Clear();
    canvas->RebuildLayout();
    const std::vector<std::string> lifecycle = library.Matching("DestroyLayout");
    ASSERT_EQ(lifecycle.size(), 1u);
    // The third argument of the specification arrives as flag=1, and related is the layout type of
    // source mode 4102, not of layout mode 4097.
    EXPECT_EQ(library.Matching("CreateLayout"),
              std::vector<std::string>{"CreateLayout flag=1 related=" + Text(ViewModeToLayoutType(4102)) +
                                       " sliceMaker=0 mode3D=0 option=2"});
    // The lookups give positions in the recorded order. Both calls are known to be in the list
    // from the checks before, so comparing the iterators compares the order of the calls.
    const auto destroyed = std::find(library.calls.begin(), library.calls.end(), "DestroyLayout");
    const auto created = std::find_if(library.calls.begin(), library.calls.end(),
                                      [](const std::string& call) { return call.rfind("CreateLayout", 0) == 0; });
    EXPECT_LT(destroyed, created);
}

TEST_F(Canvas, ARebuildWithNothingPendingCallsNothing) {
    VeloCanvas3D* canvas = FourViews();
    library.Clear();
    canvas->RebuildLayout();
    EXPECT_TRUE(library.calls.empty());
    // Nor does a layout mode without a description.
    canvas->SetLayoutSpec(4101, false, false, 0, false, true, true, false);
    EXPECT_TRUE(library.Matching("CreateLayout").empty());
    EXPECT_FALSE(canvas->GetLayoutSpec().pending) << "stays so until the specification changes";
    // The layout of the four views is gone although nothing took its place: the request for mode
    // 4101 was accepted and used up without a result.
    EXPECT_FALSE(canvas->HasLayout());
}

// The first apply after a reset sends "nothing is being made" and "no action": the library may have
// kept another view's interaction mode. Sent once, then only when it changes.
TEST_F(Canvas, TheFirstLayoutAfterAResetSendsNoModeAndNoAction) {
    VeloCanvas3D* canvas = FourViews();
    EXPECT_EQ(library.Matching("Set"), (std::vector<std::string>{"SetThicknessModeEnabled false", "SetMode e_None",
                                                                 "SetAction 0"}));
    library.Clear();
    canvas->SetLayoutSpec(4097, false, false, 0, false, true, true, true);
    EXPECT_TRUE(library.Matching("SetMode").empty());

    // A refused action stays pending and is sent with the next layout.
    library.actionAnswer = false;
    canvas->SetInteractionMode(ObjectType::e_Measure2D_Angle, 2, true, true);
    // Mode and action are sent separately: the new mode goes out although the action that belongs
    // to it is refused.
    EXPECT_EQ(library.Matching("SetMode"), std::vector<std::string>{"SetMode e_Measure2D_Angle"});
    library.actionAnswer = true;
    library.Clear();
    canvas->SetLayoutSpec(4097, false, false, 0, false, true, true, true);
    // Action 2 was refused before and is therefore still owed; it is sent again without another
    // SetInteractionMode.
    EXPECT_EQ(library.Matching("SetAction"), std::vector<std::string>{"SetAction 2"});
    // Editing a measure edits every kind.
    library.Clear();
    // With action 1 in place of 2 the library is given e_None instead of the angle type, so the
    // mode changes although the object type passed is the same.
    canvas->SetInteractionMode(ObjectType::e_Measure2D_Angle, 1, true, true);
    EXPECT_EQ(library.Matching("SetMode"), std::vector<std::string>{"SetMode e_None"});
}

TEST_F(Canvas, ANewLayoutIsSentOnlyTheSplitsSpacingsAndSlabsThatDifferFromTheDefaults) {
    VeloCanvas3D* canvas = FourViews();
    // A split of 3 by 3 reaches the library as the one number 6. The -1 leaves the spacing alone,
    // just as the two -1 in the next call leave the split alone while a spacing of 4 is set.
    canvas->SetViewSplit(Axial, 3, 3, -1, true, true);
    canvas->SetViewSplit(Coronal, -1, -1, 4, true, true);
    canvas->SetViewIntegration(Sagittal, 5, 1, true, true);
    // Back to the defaults: nothing to send to a new layout.
    canvas->SetViewIntegration(Coronal, 3, 0, true, true);
    // The slab set to 3 and then back to 1 and 0 equals the default again. What counts for a new
    // layout is the final value, not that it was once touched.
    canvas->SetViewIntegration(Coronal, 1, 0, true, true);
    EXPECT_EQ(library.Matching("SplitView"), std::vector<std::string>{"SplitView " + Text(PipelineType::PL_Z) + " 6"});

    library.Clear();
    // The last argument forces a layout although the specification is the one already shown, which
    // makes the canvas send its stored state again.
    canvas->SetLayoutSpec(4097, false, false, 0, false, true, true, true);
    EXPECT_EQ(library.Matching("SplitView"), std::vector<std::string>{"SplitView " + Text(PipelineType::PL_Z) + " 6"});
    EXPECT_EQ(library.Matching("SetSplitSpacing"),
              std::vector<std::string>{"SetSplitSpacing " + Text(PipelineType::PL_Y) + " 4"});
    // The split axial view is not integrated; the sagittal slab is the only other one sent.
    EXPECT_EQ(library.Matching("IntegrateView"),
              std::vector<std::string>{"IntegrateView " + Text(PipelineType::PL_X) + " 5 1"});
    const std::vector<VeloCanvas3D::SplitEntry>& splits = canvas->GetSplitTable();
    EXPECT_TRUE(std::none_of(splits.begin(), splits.end(), [](const auto& entry) { return entry.changed; }));

    // Without a render nothing is sent, and the values wait for the next layout.
    library.Clear();
    canvas->SetViewSplit(Sagittal, 1, 3, -1, true, false);
    EXPECT_TRUE(library.Matching("SplitView").empty());
}

TEST_F(Canvas, ANewLayoutIsMadeThenSentItsViewStateThenTheModeAndActionThenThe3DPlanesMode) {
    VeloCanvas3D* canvas = FourViews();
    // The last argument false keeps these three settings from asking for a render. They are
    // stored, and the Clear that follows drops whatever they recorded, so the list below begins
    // with the forced layout.
    canvas->SetViewIntegration(Sagittal, 5, 1, false, false);
    canvas->SetCutPlane3DModeValue(2, false, false);
    canvas->SetInteractionMode(ObjectType::e_Note, 2, false, false);
    library.Clear();
    canvas->SetLayoutSpec(4097, false, false, 0, false, true, true, true);
    std::vector<std::string> sent;
    // Queries are left out by the start of their name. How often the canvas asks for counts, the
    // 3D state or the volume is not part of the order checked here.
    for (const std::string& call : library.calls)
        if (call.rfind("Count", 0) != 0 && call.rfind("IsNo3D", 0) != 0 && call.rfind("GetVolume", 0) != 0)
            sent.push_back(call);
    EXPECT_EQ(sent, (std::vector<std::string>{"DestroyLayout",
                                              "CreateLayout flag=0 related=0 sliceMaker=0 mode3D=0 option=2",
                                              "IntegrateView " + Text(PipelineType::PL_X) + " 5 1", "SetMode e_Note",
                                              "SetAction 2", "SetCutPlanes3DMode 2"}));
}

TEST_F(Canvas, ADestroyedLayoutFlagsTheShownFamiliesAndTheStateThatDiffersFromTheDefaults) {
    VeloCanvas3D* canvas = FourViews();
    const std::vector<VeloCanvas3D::ObjectTypeFlag>& flags = canvas->GetObjectTypeFlags();
    ASSERT_EQ(flags.size(), 13u) << "one per family";
    EXPECT_EQ(flags.front().type, ObjectType::e_Measure2D);
    EXPECT_EQ(flags.back().type, ObjectType::e_ClipSurface);
    canvas->SetObjectTypeFlag(ObjectType::e_Implant, true, true, true);
    canvas->SetObjectTypeFlag(ObjectType::e_Note, true, true, true);
    // The note flag goes to true and back, while the implant flag stays true. When the layout is
    // destroyed the implant flag alone differs from its default, so its entry is the one marked as
    // changed.
    canvas->SetObjectTypeFlag(ObjectType::e_Note, false, true, true);
    EXPECT_EQ(Logged("CVisuLayout::SetGOFlag"),
              (std::vector<std::string>{"CVisuLayout::SetGOFlag e_Implant true", "CVisuLayout::SetGOFlag e_Note true",
                                        "CVisuLayout::SetGOFlag e_Note false"}));
    events.clear();
    canvas->DestroyLayout();
    for (const VeloCanvas3D::ObjectTypeFlag& flag : flags)
        EXPECT_EQ(flag.changed, flag.type == ObjectType::e_Implant) << ObjectType::ToString(flag.type);
    // Destroying is no error: it is logged as information.
    ASSERT_EQ(Logged("CVisuLayout::DestroyLayout").size(), 1u);
    EXPECT_TRUE(std::none_of(events.begin(), events.end(),
                             [](const std::string& event) { return event.rfind("log1:", 0) == 0; }));
    EXPECT_TRUE(canvas->GetContainers().empty());
    EXPECT_TRUE(canvas->GetViewTable().empty());
}

TEST_F(Canvas, InEasyModeALayoutContextsMaximumIntensitySlabsAreNotRestored) {
    const struct {
        const char* easyMode;
        const char* expected;
    } cases[] = {{"1", "SetThicknessModeEnabled false"}, {"0", "SetThicknessModeEnabled true"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.easyMode);
        // Put before the canvas is made, because the call is recorded during MakeCanvas; the Clear
        // removes the call of the row before.
        Put(false, "Tessaly/Application/Easy Mode", c.easyMode);
        library.Clear();
        MakeCanvas();
        EXPECT_EQ(library.Matching("SetThicknessModeEnabled"), std::vector<std::string>{c.expected});
    }
}

TEST_F(Canvas, ACanvasRestoringItsContextMakesItsLayoutFromItAndSendsOnlyTheModeActionAndFlags) {
    VeloCanvas3D* canvas = MakeCanvas();
    canvas->SetContextRestore(true);
    // A restore needs two things, the flag set above and a context text. The flag alone is not
    // enough.
    EXPECT_FALSE(canvas->UseContext()) << "no context text yet";
    canvas->SetLayoutContextText("<LayoutContext/>");
    EXPECT_TRUE(canvas->UseContext());
    // Set while there is no layout yet. The slab must not be sent later, because the context
    // already brings it; the object flag is not covered by the context and has to follow.
    canvas->SetViewIntegration(Sagittal, 5, 1, true, true);
    canvas->SetObjectTypeFlag(ObjectType::e_Implant, true, false, true);
    library.Clear();
    canvas->SetLayoutSpec(4097, false, false, 0, false, true, true, false);
    EXPECT_EQ(library.Matching("CreateLayout context").size(), 1u);
    EXPECT_TRUE(library.Matching("IntegrateView").empty()) << "the context holds the views' state";
    EXPECT_EQ(library.Matching("SetMode").size(), 1u);
    EXPECT_EQ(Logged("CVisuLayout::SetGOFlag"), std::vector<std::string>{"CVisuLayout::SetGOFlag e_Implant true"});
}

TEST_F(Canvas, TheSharedCanvasMovesOnlyToTheViewThatAsksAndGoesWithTheLastView) {
    auto* first = new wxPanel(frame);
    auto* second = new wxPanel(frame);
    EXPECT_EQ(VeloCanvas3D::PeekSharedCanvas(), nullptr);
    // Made for the first view that joins, it stays there as other views join.
    VeloCanvas3D* shared = VeloCanvas3D::JoinSharedCanvas(first);
    ASSERT_NE(shared, nullptr);
    // Becomes null by itself when the canvas is destroyed, which allows the check at the end; the
    // plain pointer would dangle there.
    const wxWeakRef<VeloCanvas3D> alive(shared);
    EXPECT_EQ(shared->GetParent(), first);
    EXPECT_TRUE(shared->GetContextRestore());
    // Join adds the second view to the users and leaves the canvas where it is. GetSharedCanvas,
    // called next for the same view, is what moves it.
    EXPECT_EQ(VeloCanvas3D::JoinSharedCanvas(second), shared);
    EXPECT_EQ(shared->GetParent(), first);
    EXPECT_EQ(VeloCanvas3D::GetSharedCanvas(second), shared);
    EXPECT_EQ(shared->GetParent(), second);
    // The view showing the canvas lets go, so the canvas returns to the view still listed and
    // lives on.
    VeloCanvas3D::ReleaseSharedCanvas(second);
    EXPECT_EQ(shared->GetParent(), first);
    // A view that asks again is not listed twice.
    EXPECT_EQ(VeloCanvas3D::GetSharedCanvas(first), shared);
    // One release is enough although the first view joined and then asked again. A second listing
    // would keep the canvas alive past this point.
    VeloCanvas3D::ReleaseSharedCanvas(first);
    EXPECT_EQ(alive.get(), nullptr);
    EXPECT_EQ(VeloCanvas3D::PeekSharedCanvas(), nullptr);
}

TEST_F(Canvas, TheRegistryHoldsEveryCanvasContainersAndFindsEachOnlyByItsOwnCanvasAndWindow) {
    // A record of no view type gives no container and leaves a null entry that lookups pass over.
    VeloViewContainerCreation none;
    none.parent = view;
    EXPECT_EQ(CreateViewContainer(none), nullptr);
    ASSERT_FALSE(GetViewContainers().empty());
    EXPECT_EQ(GetViewContainers().back(), nullptr);
    // The null entry stays in the list, so code that walks GetViewContainers has to test each
    // pointer. The two lookups checked here already pass over it.
    EXPECT_TRUE(GetViewContainersOf(view).empty());
    EXPECT_EQ(FindViewContainerByWindow(view), nullptr);

    // Two canvases with the same four view types: a lookup by view type alone could not tell their
    // containers apart.
    VeloCanvas3D* one = FourViews();
    VeloCanvas3D* other = FourViews();
    const std::vector<VeloViewContainer*> mine = one->GetContainers();
    const std::vector<VeloViewContainer*> theirs = other->GetContainers();
    ASSERT_EQ(mine.size(), 4u);
    ASSERT_EQ(theirs.size(), 4u);
    for (VeloViewContainer* container : mine)
        EXPECT_EQ(std::count(theirs.begin(), theirs.end(), container), 0);
    EXPECT_NE(one->FindContainer(Axial), other->FindContainer(Axial));

    // The core finds the view of a library view through its container and canvas.
    VeloViewHandlerRegistry handlers;
    EXPECT_EQ(handlers.FindViewHandler(one->GetViewTable().at(Axial)), static_cast<VeloNotificationHandlerDefault*>(view));

    std::vector<void*> windows;
    // The windows are kept as plain addresses before the layout goes. Afterwards the test uses
    // them as search keys and does not dereference them.
    for (VeloViewContainer* container : mine)
        windows.push_back(container->GetViewWindow());
    one->DestroyLayout();
    for (void* window : windows)
        EXPECT_EQ(FindViewContainerByWindow(window), nullptr);
    EXPECT_EQ(other->GetContainers().size(), 4u);
}

TEST_F(Canvas, DeletingGraphicObjectsDoesOnlyWhatItsFamilyAsks) {
    VeloCanvas3D* canvas = FourViews();
    library.Clear();
    events.clear();
    EXPECT_FALSE(canvas->DeleteGraphicObject(ObjectType::e_Implant, 3, false));
    EXPECT_TRUE(library.calls.empty());
    // An id the library does not know is deleted all the same.
    EXPECT_TRUE(canvas->DeleteGraphicObject(ObjectType::e_Implant, 3, true));
    EXPECT_EQ(library.calls, std::vector<std::string>{"DeleteGraphicObject 3"});
    // Every 3D measure: the canvas knows no such deletion, and says nothing.
    library.Clear();
    events.clear();
    // An id of -1 stands for the whole family. The answer true does not mean that the library was
    // called.
    EXPECT_TRUE(canvas->DeleteGraphicObject(ObjectType::e_Measure3D_Segment, -1, true));
    EXPECT_TRUE(library.calls.empty());
    EXPECT_TRUE(events.empty());

    // Clip surfaces change the 3D views.
    const struct {
        int type;
        // A value of -1 asks for all objects of the family; the angle and the captioned note then
        // clear all measures and all notes. The ids 5 and 8 name one object.
        int id;
        std::vector<std::string> calls;
        const char* logged;
    } cases[] = {
        {ObjectType::e_ClipSurface_2D, 5, {"DeleteGraphicObject 5", "Refresh3DViews"}, "VisuContext::DeleteGraphicObject ID=5"},
        {ObjectType::e_ClipSurface, -1, {"DeleteAllClipSurfaces", "Refresh3DViews"}, "VisuContext::DeleteAllClipSurfaces"},
        {ObjectType::e_Measure2D_Angle, -1, {"DeleteAllMeasures"}, "VisuContext::DeleteAllMeasures"},
        {ObjectType::e_Note_WithCaption, -1, {"DeleteAllNotes"}, "VisuContext::DeleteAllNotes"},
        {ObjectType::e_RootCanal, 8, {"DeleteGraphicObject 8"}, "VisuContext::DeleteGraphicObject ID=8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged);
        library.Clear();
        events.clear();
        EXPECT_TRUE(canvas->DeleteGraphicObject(c.type, c.id, true));
        // The order is part of the check: for clip surfaces the refresh follows the deletion, as a
        // refresh before it would still find the surface there.
        EXPECT_EQ(library.calls, c.calls);
        EXPECT_EQ(Logged("VisuContext::"), std::vector<std::string>{c.logged});
    }
}

// The scalpel's "3D Convert" makes the stored traced region the cut region in the library.
TEST_F(Canvas, ActivatingAClipSurfaceConvertsTheStoredRegionTo3D) {
    VeloCanvas3D* canvas = FourViews();
    library.Clear();
    EXPECT_TRUE(canvas->ActivateClipSurface(7));
    EXPECT_EQ(library.calls, std::vector<std::string>{"ConvertClipSurfaceTo3D 7"});
}

TEST_F(Canvas, ObjectPropertiesReachTheLibraryOnlyWithTheApplyFlag) {
    VeloCanvas3D* canvas = FourViews();
    library.Clear();
    events.clear();
    canvas->SetGraphicObjectColor(ObjectType::e_Implant, 4, 255, 128, 0, true);
    // Each colour byte is divided by 255 on its way to the library: 255 gives 1, 128 gives 0.50196
    // and 0 gives 0. The log entry keeps the bytes.
    EXPECT_EQ(library.calls, std::vector<std::string>{"SetGraphicObjectColor 4 1 0.50196078431372548 0 e_Implant"});
    EXPECT_EQ(Logged("VisuContext::"), std::vector<std::string>{"VisuContext::SetGraphicObjectColor ID=4 RGB=(255,128,0)"});
    library.Clear();
    canvas->SetGraphicObjectColor(ObjectType::e_Implant, 4, 1, 2, 3, false);
    canvas->SetGraphicObjectVisibility(ObjectType::e_Implant, 4, false, false, false);
    canvas->SetObjectRadius(4, 1.5, false);
    canvas->SetObjectNote(4, "label", "text", false);
    EXPECT_TRUE(library.calls.empty());
    // Id -1 uses the call for a whole type, which carries the type and one flag. With id 6 the
    // call names the object and carries both flags.
    canvas->SetGraphicObjectVisibility(ObjectType::e_Implant, -1, false, false, true);
    canvas->SetGraphicObjectVisibility(ObjectType::e_ClipSurface_2D, 6, true, true, true);
    EXPECT_EQ(library.calls, (std::vector<std::string>{"SetGraphicObjectVisibility e_Implant false",
                                                       "SetGraphicObjectVisibility 6 true e_ClipSurface_2D true"}));
    // An empty mesh reference asks the library nothing and says nothing.
    library.Clear();
    events.clear();
    EXPECT_FALSE(canvas->CreateMesh(std::string()));
    EXPECT_TRUE(library.calls.empty());
    EXPECT_TRUE(events.empty());
}

TEST_F(Canvas, AViewsOrientationTextHasTheLettersOfItsFirstAndThirdSides) {
    VeloCanvas3D* canvas = FourViews();
    const struct {
        // Codes the library answers for sides 1 and 3, and the letters they give. 1 is R, 3 is A
        // and 5 is F; 2 and 8 both give L; 0, 9 and -1 have no letter and show as a dash.
        int first, third;
        const char* text;
    } cases[] = {{1, 2, "RL"}, {8, 3, "LA"}, {0, 5, "-F"}, {9, -1, "--"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        library.orientations = {{1, c.first}, {3, c.third}};
        library.Clear();
        EXPECT_EQ(canvas->GetViewOrientationText(Axial), c.text);
        EXPECT_EQ(library.calls, (std::vector<std::string>{"GetViewOrientation " + Text(PipelineType::PL_Z) + " 1",
                                                           "GetViewOrientation " + Text(PipelineType::PL_Z) + " 3"}));
    }
}

TEST_F(Canvas, TheToolbarsOfTheArchAndSegmentViewsFollowTheirObjects) {
    VeloCanvas3D* canvas = MakeCanvas();
    canvas->SetLayoutSpec(4099, false, false, 0, false, true, true, false);
    ASSERT_TRUE(canvas->HasLayout());
    VeloViewContainer* panoramic = canvas->FindContainer(0x200008);
    ASSERT_NE(panoramic, nullptr);
    canvas->UpdateObjectControls(true);
    EXPECT_FALSE(panoramic->GetToolBar()->IsThisEnabled()) << "no arch yet";
    // The number of e_Resample objects tells whether there is an arch. The update has to be
    // repeated after the count changes for the toolbar to follow it.
    library.objectCounts[ObjectType::e_Resample] = 1;
    canvas->UpdateObjectControls(true);
    EXPECT_TRUE(panoramic->GetToolBar()->IsThisEnabled());
    // False switches the toolbar off although the arch is still there: argument and object count
    // must both allow it.
    canvas->UpdateObjectControls(false);
    EXPECT_FALSE(panoramic->GetToolBar()->IsThisEnabled());
}

// The library's report of a list view's scrolling (notification 23) reaches the first container of the
// canvas that shows the view type, its two fractions kept as whole percentages; a later container of
// the same type, and one of another canvas, keep what they showed.
TEST_F(Canvas, AListViewsScrollingReachesOnlyTheFirstContainerOfItsTypeInWholePercentages) {
    VeloCanvas3D* canvas = FourViews();
    VeloCanvas3D* other = FourViews();
    // Makes list containers straight on a canvas, outside its layout. The four-view layouts have
    // no Stack view, so the containers under test are the ones made here.
    const auto stackOf = [](wxWindow* parent) {
        VeloViewContainerCreation creation;
        creation.viewType = VeloViewType::Stack;
        creation.viewMode = 4106;
        creation.parent = parent;
        return CreateViewContainer(creation);
    };
    // The order of creation matters: both have the same type and parent, and the report goes to
    // the one made first.
    VeloViewContainer* first = stackOf(canvas);
    VeloViewContainer* second = stackOf(canvas);
    VeloViewContainer* elsewhere = stackOf(other);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(elsewhere, nullptr);
    ASSERT_NE(first->GetReviewScrollBar(), nullptr);
    const struct {
        int maximum, current;
        double position, visible;
        // The fractions times 100, rounded to the nearest whole number: 0.254 gives 25 and 0.256
        // gives 26, where cutting off would give 25.
        int thumbAt, thumbSize;
    } reports[] = {{4, 2, 0.25, 0.5, 25, 50}, {6, 6, 0.254, 0.256, 25, 26}, {3, 1, 0.0, 1.0, 0, 100}};
    for (const auto& report : reports) {
        SCOPED_TRACE(report.maximum);
        canvas->SetViewState(VeloParamView(VeloViewType::Stack, report.current, report.maximum, report.position,
                                           report.visible));
        // The column list holds as many entries as the latest report's maximum, 4, then 6, then 3.
        // Asserted because the next line reads the last entry by its index.
        ASSERT_EQ(first->GetColumnCountChooser()->GetCount(), static_cast<unsigned>(report.maximum));
        EXPECT_EQ(first->GetColumnCountChooser()->GetString(report.maximum - 1), Text(report.maximum));
        // The report counts columns from 1, the chooser from 0: current 2 selects entry 1.
        EXPECT_EQ(first->GetColumnCountChooser()->GetSelection(), report.current - 1);
        EXPECT_EQ(first->GetReviewScrollBar()->GetThumbPosition(), report.thumbAt);
        EXPECT_EQ(first->GetReviewScrollBar()->GetThumbSize(), report.thumbSize);
        EXPECT_EQ(first->GetReviewScrollBar()->GetRange(), 100);
        for (VeloViewContainer* untouched : {second, elsewhere}) {
            EXPECT_EQ(untouched->GetColumnCountChooser()->GetCount(), 0u);
            EXPECT_NE(untouched->GetReviewScrollBar()->GetRange(), 100);
        }
    }
    // A view type no container of the canvas shows changes nothing.
    canvas->SetViewState(VeloParamView(VeloViewType::Panoramic, 1, 2, 0.5, 0.5));
    EXPECT_EQ(first->GetColumnCountChooser()->GetCount(), 3u);
}

} // namespace
