/*
 * Drives the view panel without a display of volumes: a recording canvas notes by name what the
 * view asks of it, and listeners and a recording application manager note what the view posts or
 * opens. Most tests build a view on the fixture's frame, initialize it, clear the record, call one
 * reaction and compare the names left. The canvas's answers are plain fields a test sets
 * beforehand. Services and managers that a test installs are its own locals, so they must be in
 * place before the view needs them. The printing tests go further and run a small script as the
 * print program.
 */
#include "App/Views/ISharedCanvas.h"
#include "App/Views/IVeloCanvas3D.h"
#include "App/Views/VeloView3D.h"
#include "App/Views/VeloViewServices.h"
#include "App/Volume/VeloMedicalObject3D.h"
#include "App/Windows/BasicTab.h"

#include "NotificationTestSupport.h"
#include "SpawnChild.h"

#include "App/Export/PrintManager.h"
#include "App/Export/SnapshotManager.h"
#include "ConfigTestSupport.h"
#include "Core/Application/AppManager.h"
#include "Core/Application/VeloCoreServices.h"
#include "Core/MedicalObjects/VeloMedicalObjectRegistry.h"
#include "Core/Notification/NotificationRoutes.h"
#include "Core/Notification/VeloGraphicalObject.h"
#include "Core/Notification/VeloMediator.h"
#include "Core/Parameters/VeloParam3DAngles.h"
#include "Core/Parameters/VeloParam3DScene.h"
#include "Core/Parameters/VeloParamCutPlaneMode.h"
#include "Core/Parameters/VeloParamGraphicObject.h"
#include "Core/Parameters/VeloParamImageAdjustment.h"
#include "Core/Parameters/VeloParamInteractionMode.h"
#include "Core/Parameters/VeloParamLevels.h"
#include "Core/Parameters/VeloParamMedicalObject.h"
#include "Core/Parameters/VeloParamMode3D.h"
#include "Core/Parameters/VeloParamImageAdjustment.h"
#include "Core/Parameters/VeloParamPrint.h"
#include "Core/Parameters/VeloParamReformat.h"
#include "Core/Parameters/VeloParamReview.h"
#include "Core/Parameters/VeloParamScalpel.h"
#include "Core/Parameters/VeloParamScoutTool.h"
#include "Core/Parameters/VeloParamShowCropTool.h"
#include "Core/Parameters/VeloParamShowPlanes.h"
#include "Core/Parameters/VeloParamSlicingResult.h"
#include "Core/Parameters/VeloParamView.h"
#include "Core/Parameters/VeloParamViewIntegration.h"
#include "Core/Parameters/VeloParamVisibility.h"
#include "Core/Parameters/VeloParameters.h"
#include "Core/Images/TemporaryFolders.h"
#include "VolumeLoading/VeloVolumeDescription.h"

#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include "Visualization/Context/VisuContext.h"
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A canvas that records each call by name, with the apply flag where one is passed.
class RecordingCanvas : public IVeloCanvas3D {
public:
    // The two lists don't line up by index: each call adds a name, but the flag list grows just
    // for calls that carry an apply flag. Tests therefore compare them separately.
    std::vector<std::string> calls;
    std::vector<bool> applied;
    int layoutMode = 0;

    void Call(const char* name) { calls.emplace_back(name); }
    // The in-process print's pages read the layout's grids.
    void GetViewGridCounts(int, int& first, int& second) const override {
        // The interface declares this query const, yet the print test needs to see that it was
        // asked, so the constness is cast away to record it. The answer is a grid of one by one.
        const_cast<RecordingCanvas*>(this)->Call("GetViewGridCounts");
        first = second = 1;
    }
    void Call(const char* name, bool apply) {
        calls.emplace_back(name);
        applied.push_back(apply);
    }
    // Empties the record alone. The layout mode, the toolbar handler and the answers a test has
    // set stay as they are, so a test can clear between steps without preparing the canvas again.
    void Clear() {
        calls.clear();
        applied.clear();
    }

    // Holds the handler set last. The tab test reads it to tell which view the canvas serves at
    // the moment.
    VeloViewToolBarNotificationHandler* toolBarHandler = nullptr;
    // The window a shared canvas moves between views.
    wxWindow* window = nullptr;
    wxWindow* GetCanvasWindow() override { return window; }

    // The option 479, which the fixtures pass to their views, is recorded under a name of its own,
    // so that a test can count the views created with it.
    void SetViewOption(int option) override { Call(option == 479 ? "SetViewOption479" : "SetViewOption"); }
    void SetToolBarHandler(VeloViewToolBarNotificationHandler* handler) override { toolBarHandler = handler; }
    void SetIntegratedToolsHandler(VeloCore::IIntegratedToolsNotificationHanlder*) override {}
    void UpdateDisplayOrientation(const VeloParamViewOrientation&, bool apply) override {
        Call("UpdateDisplayOrientation", apply);
    }
    void ResetLayout() override { Call("ResetLayout"); }
    void ApplyTemplates() override { Call("ApplyTemplates"); }
    void ApplyVolumeKindToLayouts() override { Call("ApplyVolumeKindToLayouts"); }
    // The review images it answers, and the views its layout has.
    VeloParamReview review;
    bool hasReview = false;
    std::vector<int> views;
    bool GetReviewedImages(VeloParamReview& out) override {
        Call("GetReviewedImages");
        out = review;
        return hasReview;
    }
    // The list is empty unless a test fills it, so by default the canvas has no view at all. The
    // sliced print test uses this to make a print fail.
    bool HasView(int viewType) override {
        return std::find(views.begin(), views.end(), viewType) != views.end();
    }
    // The reference becomes part of the name, so comparing names checks the argument too:
    // reference 7 is recorded as ApplyScoutTool7.
    void ApplyScoutTool(int reference) override {
        Call(("ApplyScoutTool" + std::to_string(reference)).c_str());
    }
    void ResetScoutTool(int reference) override {
        Call(("ResetScoutTool" + std::to_string(reference)).c_str());
    }
    // What the canvas answers when asked, set by the test. The matching setters further down just
    // record their call and leave these flags alone, so the answer is the same before and after a
    // dialog.
    bool cropToolShown = false;
    bool planesShown = false;
    bool IsCropToolShown() override { return cropToolShown; }
    bool ArePlanes3DShown() override { return planesShown; }
    int GetCutPlaneMode() override { return 2; }
    // The review differs from the held one; loading answers this.
    bool reviewDiffers = false;
    bool reviewLoads = false;
    bool ReviewDiffers(const VeloParamReview&) override { return reviewDiffers; }
    // The call is recorded whether or not the load is said to succeed, so a test can tell a review
    // that was refused from one that was not passed on.
    bool SetImagesForReview(const VeloParamReview&) override {
        Call("SetImagesForReview");
        return reviewLoads;
    }
    // The mode is kept even when the apply flag is false, and GetLayoutModeCode answers with it.
    // It starts at 0 until a layout is set or a test writes the field directly.
    void SetLayoutMode(const VeloParamMode3D& mode, bool apply, bool, bool) override {
        layoutMode = mode.m_Mode;
        Call("SetLayoutMode", apply);
    }
    int GetLayoutModeCode() const override { return layoutMode; }
    wxString GetLayoutContext() override { return "<Layout/>"; }
    void SetLayoutContext(const wxString&) override { Call("SetLayoutContext"); }
    void ApplyPendingState() override { Call("ApplyPendingState"); }
    void SetVoxelSize(double, double, double) override { Call("SetVoxelSize"); }
    void SetVolumeFlag(bool) override { Call("SetVolumeFlag"); }
    void SetImageAdjustment(double, double, bool, const wxString&, bool apply, bool) override {
        Call("SetImageAdjustment", apply);
    }
    void SetImageFilter(double, bool apply, bool) override { Call("SetImageFilter", apply); }
    void SetLevels(double, double, bool apply, bool) override { Call("SetLevels", apply); }
    void Set3DAngles(const VeloParam3DAngles&, bool apply, bool) override { Call("Set3DAngles", apply); }
    void SetPlanesVisibility(bool, bool, bool apply, bool) override { Call("SetPlanesVisibility", apply); }
    void ResetPlanes(bool) override { Call("ResetPlanes"); }
    void SetCropToolVisibility(bool, bool apply, bool) override { Call("SetCropToolVisibility", apply); }
    void SplitView(int, int, int, int, bool apply, bool) override { Call("SplitView", apply); }
    void IntegrateView(int, int, int, bool apply, bool) override { Call("IntegrateView", apply); }
    void SetViewState(const VeloParamView&) override { Call("SetViewState"); }
    void SetSlicedImagesSpacing(const VeloParamViewSlicing&) override { Call("SetSlicedImagesSpacing"); }
    void StartInteraction() override { Call("StartInteraction"); }
    void EndInteraction() override { Call("EndInteraction"); }
    void UpdateColors() override { Call("UpdateColors"); }
    void UpdateUnits() override { Call("UpdateUnits"); }
    void Update3DRendering() override { Call("Update3DRendering"); }
    void UpdateKitImplant() override { Call("UpdateKitImplant"); }
    void SetCutPlaneMode(int, bool apply, bool) override { Call("SetCutPlaneMode", apply); }
    void UpdateToolBarStates(bool) override { Call("UpdateToolBarStates"); }
    void UpdateMissingCurveState() override { Call("UpdateMissingCurveState"); }
    void Set3DAdjustment(const VeloParam3DAdjustment&, bool apply, bool) override {
        Call("Set3DAdjustment", apply);
    }
    void Set3DClasses(const VeloParam3DClasses&, bool apply, bool) override { Call("Set3DClasses", apply); }
    void Reset3DClasses(const VeloParam3DClasses&, bool apply, bool) override {
        Call("Reset3DClasses", apply);
    }
    void SetMouseWheelMode(bool) override { Call("SetMouseWheelMode"); }
    void SetMouseLeftMode(bool) override { Call("SetMouseLeftMode"); }
    void Set3DTools(bool, bool apply, bool) override { Call("Set3DTools", apply); }
    void SetPlanePosition(const VeloParamPlanePosition&, bool apply, bool) override {
        Call("SetPlanePosition", apply);
    }
    void SetViewZoom(int, double) override { Call("SetViewZoom"); }
    void UpdateSlidingDirection() override { Call("UpdateSlidingDirection"); }
    void SetSynchronizeMode(int) override { Call("SetSynchronizeMode"); }
    // The mode is appended to the name, so a test can look for one particular mode, as in
    // MaximiseView16388.
    void MaximiseView(int mode, int, bool) override {
        calls.push_back("MaximiseView" + std::to_string(mode));
    }
    void SetViewMaximised(int, bool) override { Call("SetViewMaximised"); }
    void SetFocusViewType(int) override { Call("SetFocusViewType"); }
    void RestoreMaximisedView() override { Call("RestoreMaximisedView"); }
    wxString GetCameraParameters(int) override { return "camera"; }
    void SetReviewColumnCount(int) override { Call("SetReviewColumnCount"); }
    void SetReviewListViewPosition(double) override { Call("SetReviewListViewPosition"); }
    void StartClipDrawing(bool, int, bool) override { Call("StartClipDrawing"); }
    void Copy2DViewState() override { Call("Copy2DViewState"); }
    void SetGOFlag(int, bool, bool apply, bool) override { Call("SetGOFlag", apply); }
    void SetInteraction(int, int, bool apply, bool) override { Call("SetInteraction", apply); }
    void SetGraphicObjectColor(const VeloParamGraphicObject&) override { Call("SetGraphicObjectColor"); }
    void SetGraphicObjectVisibility(const VeloParamGraphicObject&) override {
        Call("SetGraphicObjectVisibility");
    }
    void SetObjectRadius(int, double) override { Call("SetObjectRadius"); }
    void SetObjectMeshInfo(const VeloParamGraphicObject&, bool) override { Call("SetObjectMeshInfo"); }
    void SetObjectNote(int, const wxString&, const wxString&) override { Call("SetObjectNote"); }
    void CenterAtObject(int, int) override { Call("CenterAtObject"); }
    wxString GetSerializationID(int) override { return wxString(); }
    bool DeleteGraphicObject(int, int, bool) override {
        Call("DeleteGraphicObject");
        return true;
    }
    void Refresh2DViews() override { Call("Refresh2DViews"); }
    void Refresh3DViews() override { Call("Refresh3DViews"); }
    void ResetZoom2D() override { Call("ResetZoom2D"); }
    // The object's own address serves as the key, which makes it distinct for each canvas alive at
    // the same time.
    std::int64_t GetLayoutKey() const override { return reinterpret_cast<std::int64_t>(this); }
    // The result 5 is a recognizable value: the clip test expects it back from the view, and 0
    // from a view that doesn't reach the canvas.
    int ValidateClipSurface(const wxString&) override {
        Call("ValidateClipSurface");
        return 5;
    }
    bool ActivateClipSurface(int) override { return true; }
    double GetClipSurfaceVolume() override { return 2.5; }
    void ClearClipSurface() override { Call("ClearClipSurface"); }
    bool CancelClipSurface() override { return true; }
    void UndoRedoClipCut(bool) override { Call("UndoRedoClipCut"); }
    // Both flags are set to true here while the test starts them at false, so their change proves
    // that the question got through to the canvas.
    bool CanUndoRedoClipCut(bool& undo, bool& redo) override {
        undo = true;
        redo = true;
        return true;
    }
    void EditClipSurface(int) override { Call("EditClipSurface"); }
    void SetClipCutMode3D(int) override { Call("SetClipCutMode3D"); }
    void SetClipDrawing(bool, int) override { Call("SetClipDrawing"); }
    // The flag picks between two recorded names, which is how the arch line test sees which
    // algorithm the view chose.
    bool AutoCreatePanoramicLine(bool first) override {
        Call(first ? "AutoCreatePanoramicLine1" : "AutoCreatePanoramicLine2");
        return true;
    }
};

// A handler that records the ids it hears, with the 3D mode and the image adjustment of the
// detached-view set it is given.
class Listener : public VeloNotificationHandlerDefault {
public:
    // Holds the notification ids in the order of arrival, written as plain numbers by the handlers
    // below.
    std::vector<int> heard;
    std::vector<bool> planes3D;
    // Tells three cases apart: -1 while no set of parameters has been heard, -2 when a set came
    // without a mode section, otherwise the mode in that section.
    int detachedMode = -1;
    const VeloParamImageAdjustment* detachedAdjustment = nullptr;
    VeloParamImageAdjustment adjustment;

    // A missing payload counts as planes hidden, so each entry in heard with the value 15 has one
    // entry in planes3D.
    void OnShowPlanes(const VeloParamShowPlanes* p, bool) override {
        heard.push_back(15);
        planes3D.push_back(p != nullptr && p->m_Show3DPlanes);
    }
    void OnCutPlaneMode(const VeloParamCutPlaneMode*, bool) override { heard.push_back(36); }
    void OnViewIntegration(const VeloParamViewIntegration*, bool) override { heard.push_back(22); }
    void OnStartInteraction(bool) override { heard.push_back(27); }
    void OnEndInteraction(bool) override { heard.push_back(28); }
    void OnParameters(const VeloParameters* p, bool) override {
        heard.push_back(7);
        const auto* mode = p != nullptr ? dynamic_cast<const VeloParamMode3D*>(p->Get(4)) : nullptr;
        detachedMode = mode != nullptr ? mode->m_Mode : -2;
        const auto* adjusted = p != nullptr ? dynamic_cast<const VeloParamImageAdjustment*>(p->Get(0)) : nullptr;
        // The section is copied because it belongs to the set passed in, which need not outlive
        // the call. The pointer set next refers to this copy and is null when the latest set held
        // no such section.
        if (adjusted != nullptr)
            adjustment = *adjusted;
        detachedAdjustment = adjusted != nullptr ? &adjustment : nullptr;
    }
};

// Fixture for tests that need no stores of their own. The frame is the parent of every view made
// here; the canvas is a member, so it outlives the views, which are locals of the test bodies.
class ViewPanel : public testing::Test {
protected:
    void SetUp() override { frame = new wxFrame(nullptr, wxID_ANY, "views"); }
    // By now the test's views are gone, since they are locals of its body. The frame goes next
    // with whatever children it still has, and the visualization context last.
    void TearDown() override {
        delete frame;
        VisuContext::DestroyInstance();
    }

    // The view has two possible owners, the pointer returned and the parent frame. The pointer
    // deletes it first, at the end of the body, and a window removes itself from its parent when
    // destroyed, so the frame does not delete it again. Declare the graphical object before the
    // view, so that it is destroyed after it.
    std::unique_ptr<VeloView3D> MakeView(IVeloCanvas3D* canvas, VeloGraphicalObject* object = nullptr) {
        return std::unique_ptr<VeloView3D>(new VeloView3D(frame, object, canvas, 479));
    }
    // Sends a notification the way the program's routing does: a payload made for the id goes
    // through the id's route to the view. The route is used without a check, so the id must have
    // one. The payload lives just until this returns.
    static void Deliver(VeloView3D& view, int id, bool own) {
        const std::unique_ptr<VeloParameter> payload = NotificationTest::PayloadFor(id);
        // A visibility section names one kind of object, so that there is something to show.
        if (auto* visibility = dynamic_cast<VeloParamVisibility*>(payload.get())) {
            visibility->m_Visibilities[0x1] = true;
        }
        FindNotificationRoute(id)->deliver(view, *payload, own);
    }

    wxFrame* frame = nullptr;
    RecordingCanvas canvas;
};

// Runs over the view's own table of gates, so a reaction added to that table is tested without a
// change here. For each gate, one condition at a time is taken away, and the canvas must stay
// untouched exactly when the table says that condition is required.
TEST_F(ViewPanel, EachReactionActsOnlyWhenItsConditionsHold) {
    for (const VeloView3D::Gate& gate : VeloView3D::Gates()) {
        SCOPED_TRACE(gate.id);
        // A fresh canvas for each gate, so that no state or record from the gate before can decide
        // the result.
        RecordingCanvas recording;
        {
            // Without a canvas nothing reaches one, and nothing fails.
            const auto bare = MakeView(nullptr);
            bare->Initialize();
            Deliver(*bare, gate.id, true);
        }
        // A graphical object, so that the layout context has somewhere to go.
        VeloGraphicalObject object;
        const auto view = MakeView(&recording, &object);
        recording.Clear();
        Deliver(*view, gate.id, true);
        // The comparison checks both directions. A gate that requires initialization must leave
        // the record empty; a gate that doesn't must have reached the canvas even at this point.
        // The two checks of the same form below work alike.
        EXPECT_EQ(recording.calls.empty(), gate.initialized) << "before Initialize";
        view->Initialize();
        recording.Clear();
        Deliver(*view, gate.id, false);
        EXPECT_EQ(recording.calls.empty(), gate.own) << "with the own flag false";
        recording.Clear();
        Deliver(*view, gate.id, true);
        // The end of a batch follows the notification, so a reaction that takes effect when a
        // batch ends is counted as well.
        Deliver(*view, VeloNotificationId::ParametersEnd, true);
        EXPECT_FALSE(recording.calls.empty()) << "with every condition";
        view->Uninitialize();
        recording.Clear();
        Deliver(*view, gate.id, true);
        EXPECT_EQ(recording.calls.empty(), gate.initialized) << "after Uninitialize";
    }
}

// Between the begin and end notifications, values go to the canvas with the apply flag false; the
// end then applies them together with a single call.
TEST_F(ViewPanel, ABatchOnlyStoresValuesUntilItsEndAppliesThemOnce) {
    const auto view = MakeView(&canvas);
    view->Initialize();
    canvas.Clear();
    Deliver(*view, VeloNotificationId::ParametersBegin, true);
    Deliver(*view, VeloNotificationId::Levels, true);
    Deliver(*view, VeloNotificationId::ShowPlanes, false);
    // Exactly two flags, both false: the values did reach the canvas during the batch but were not
    // applied, whether the notification came with the own flag true or false.
    EXPECT_EQ(canvas.applied, (std::vector<bool>{false, false}));
    Deliver(*view, VeloNotificationId::ParametersEnd, true);
    // Sent after the end to show that the batch is really closed: this value must be applied at
    // once, which the last flag in the list confirms.
    Deliver(*view, VeloNotificationId::Levels, true);
    EXPECT_EQ(std::count(canvas.calls.begin(), canvas.calls.end(), "ApplyPendingState"), 1);
    EXPECT_EQ(canvas.applied.back(), true);
}

TEST_F(ViewPanel, AMedicalObjectOtherThanAVolumeGivesVoxelSizeMinusOne) {
    // The registry is given a factory that makes volume objects. The token is declared after the
    // registry and is therefore destroyed before it; keep that order in the tests that repeat this
    // pattern.
    VeloMedicalObjectRegistry registry([] { return std::make_unique<VeloMedicalObject3D>(); });
    const Orvane::ServiceToken token = VeloCore::Services::MedicalObjects().Install(&registry);
    registry.GetOrCreate("Review", 2);
    const auto view = MakeView(&canvas);
    view->SetVoxelSize(0.2, 0.2, 0.2);
    view->Initialize();
    // Set again after Initialize, so that the view is known to hold 0.2 just before the
    // notification, and the -1 found afterwards can come from nothing but the medical object.
    view->SetVoxelSize(0.2, 0.2, 0.2);
    VeloParamMedicalObject medical;
    medical.m_ObjectName = "Review";
    view->OnMedicalObject(&medical, false);
    // Started at 0, a value that neither the old size nor the expected -1 has, so a call that
    // fills nothing in would show.
    double size[3] = {0, 0, 0};
    view->GetVoxelSize(size);
    EXPECT_EQ(size[0], -1);
    EXPECT_EQ(size[1], -1);
    EXPECT_EQ(size[2], -1);
    registry.Clear();
}

TEST_F(ViewPanel, MaximisingFollowsTheLayout) {
    VeloGraphicalObject object;
    VeloParamMode3D fourViews;
    fourViews.m_Mode = 4097;
    // The layout mode is given to the graphical object and not to the view, so the view has to
    // take it from there when it decides what maximising means in this layout.
    object.SetMode3D(fourViews, true);
    const auto view = MakeView(&canvas, &object);
    view->Initialize();
    canvas.Clear();
    const VeloParamView axial(0, 0x200001);
    view->OnView(&axial, true);
    // In the four views, 4097, asking for the axial view 0x200001 must reach the canvas as a
    // request to maximise with mode 16388.
    EXPECT_NE(std::find(canvas.calls.begin(), canvas.calls.end(), "MaximiseView16388"), canvas.calls.end());
}

TEST_F(ViewPanel, InASegmentLayoutAVolumeOfKindZeroSwitchesTheLayoutMode) {
    VeloMedicalObjectRegistry registry([] { return std::make_unique<VeloMedicalObject3D>(); });
    const Orvane::ServiceToken token = VeloCore::Services::MedicalObjects().Install(&registry);
    registry.GetOrCreate("Volume", 1);
    VeloGraphicalObject object;
    VeloParamMode3D segment;
    // The two parts combine to 0x1018, which is 4120: the segment layout's mode with one more bit
    // set.
    segment.m_Mode = 0x1008 | 0x0010;
    object.SetMode3D(segment, true);
    // The order of the two passes matters. The object outlives both views, and the second pass
    // leaves it in mode 4097, so the segment case has to run while the object still holds the mode
    // set above.
    for (const bool segmentLayout : {true, false}) {
        const auto view = MakeView(&canvas, &object);
        view->Initialize();
        VeloParamMedicalObject medical;
        medical.m_ObjectName = "Volume";
        view->OnMedicalObject(&medical, true);
        // The mode is changed after the view has been initialized and given its volume, so both
        // passes prepare the view alike and differ in nothing but the mode at the time of the
        // request.
        if (!segmentLayout) {
            VeloParamMode3D plain;
            plain.m_Mode = 4097;
            object.SetMode3D(plain, true);
        }
        canvas.Clear();
        const VeloParamView axial(0, 0x200001);
        view->OnView(&axial, true);
        const bool switched =
            std::find(canvas.calls.begin(), canvas.calls.end(), "SetLayoutMode") != canvas.calls.end();
        // Both outcomes are checked: the same volume and request switch the layout mode in the
        // segment layout and leave it alone in the four views.
        EXPECT_EQ(switched, segmentLayout);
    }
    registry.Clear();
}

TEST_F(ViewPanel, ANewVolumeRewritesTheSegmentLayouts) {
    VeloMedicalObjectRegistry registry([] { return std::make_unique<VeloMedicalObject3D>(); });
    const Orvane::ServiceToken token = VeloCore::Services::MedicalObjects().Install(&registry);
    registry.GetOrCreate("Volume", 1);
    const auto view = MakeView(&canvas);
    view->Initialize();
    canvas.Clear();
    VeloParamMedicalObject medical;
    medical.m_ObjectName = "Volume";
    view->OnMedicalObject(&medical, true);
    EXPECT_EQ(std::count(canvas.calls.begin(), canvas.calls.end(), "ApplyVolumeKindToLayouts"), 1);
    canvas.Clear();
    // No object was registered under this name, so the view finds no volume. The record was
    // cleared just before, which keeps the count of the first volume out of this one.
    medical.m_ObjectName = "Review";
    view->OnMedicalObject(&medical, true);
    EXPECT_EQ(std::count(canvas.calls.begin(), canvas.calls.end(), "ApplyVolumeKindToLayouts"), 0)
        << "no volume, no sides";
    registry.Clear();
}

// The templates notification over stores of the test's own.
class TemplatesNotification : public VeloTest::FreshStores {
protected:
    // The stores come first because the test saves a scene section into them. TearDown runs the
    // other way round: the frame and the visualization context go before the stores.
    void SetUp() override {
        FreshStores::SetUp();
        frame = new wxFrame(nullptr, wxID_ANY, "views");
    }
    void TearDown() override {
        delete frame;
        VisuContext::DestroyInstance();
        FreshStores::TearDown();
    }
    wxFrame* frame = nullptr;
    RecordingCanvas canvas;
};

TEST_F(TemplatesNotification, RewritesTheFourViewsBeforeTheirLayoutIsBuiltAgainUnlessThereIsNo3D) {
    for (const bool without3D : {false, true}) {
        // The scene section is saved before the view of this pass exists, so the view finds the
        // setting in the stores from the start. Each pass overwrites the value saved by the one
        // before.
        VeloParam3DScene scene;
        scene.m_InitNo3D = without3D;
        scene.Save(wxString());
        VeloGraphicalObject object;
        VeloParamMode3D fourViews;
        fourViews.m_Mode = 4097;
        object.SetMode3D(fourViews, true);
        // The view is a stack object although the frame is its parent. It is destroyed at the end
        // of each pass, before the graphical object declared above it, and takes itself out of the
        // frame's children.
        VeloView3D view(frame, &object, &canvas, 479);
        view.Initialize();
        view.OnMode3D(&fourViews, true);
        canvas.Clear();
        view.OnTemplates(nullptr, true);
        const auto templates = std::find(canvas.calls.begin(), canvas.calls.end(), "ApplyTemplates");
        if (without3D) {
            EXPECT_EQ(templates, canvas.calls.end());
            continue;
        }
        ASSERT_NE(templates, canvas.calls.end());
        // The search begins at the templates call and not at the start of the record, so it
        // succeeds only if the layout is built after the templates were applied.
        EXPECT_NE(std::find(templates, canvas.calls.end(), "SetLayoutMode"), canvas.calls.end())
            << "the new description takes effect";
    }
}

TEST_F(ViewPanel, ToolbarActionsPostTheirRequests) {
    VeloGraphicalObject object;
    const auto view = MakeView(&canvas, &object);
    Listener listener;
    listener.AttachTo(&object);

    view->OnCutPlaneMode(3);
    view->OnCutPlaneMode(1);
    // Each change of the cut-plane mode posts the visibility of the planes, 15, before the mode
    // itself, 36.
    EXPECT_EQ(listener.heard, (std::vector<int>{15, 36, 15, 36}));
    // The mode decides the 3D planes: mode 3 posts them hidden, mode 1 shown, in the order of the
    // two calls above.
    EXPECT_EQ(listener.planes3D, (std::vector<bool>{false, true}));

    listener.heard.clear();
    view->OnThicknessChanged(VeloParamViewIntegration(0x200001, 3, 1));
    view->OnIntegrationModeChanged(VeloParamViewIntegration(0x200001, 3, 2));
    view->OnInteraction(true);
    view->OnInteraction(false);
    // A change of thickness and a change of integration mode are both posted as notification 22.
    // Interaction posts 27 when it starts and 28 when it ends.
    EXPECT_EQ(listener.heard, (std::vector<int>{22, 22, 27, 28}));
}

// The detached view asks for its single-view mode and takes the layout's grey-level window along: its
// own state would otherwise window the volume the views share with its defaults.
TEST_F(ViewPanel, DetachingAViewAsksForItsSingleViewModeWithTheLayoutsImageAdjustment) {
    VeloGraphicalObject object;
    VeloParamMedicalObject medical;
    medical.m_ObjectName = "Volume";
    object.SetMedicalObject(medical, false);
    // The values are unlike one another and easy to recognize, so that finding them in the
    // detached set shows they came from this object.
    object.SetImageAdjustmentValues(VeloParamImageAdjustment(0.64, 0.72, true, 500.0, 2000.0, true, 2, "", false),
                                    false);
    const auto view = MakeView(&canvas, &object);
    view->Initialize();
    VeloParamMode3D panoramic;
    panoramic.m_Mode = 4100;
    view->OnMode3D(&panoramic, true);
    // Not initialized, the view itself leaves the detached window to the window manager's test.
    view->Uninitialize();
    Listener listener;
    // Attached after the object and the view have been prepared, so the listener hears what
    // detaching posts and nothing from the setup.
    listener.AttachTo(&object);
    view->OnOpenDetachedView(0x200001, 1, 1, 1, 1, 0);
    // Detaching view 0x200001 from the panoramic layout, 4100, must ask for mode 8210. A result of
    // -1 would mean that no set was posted, -2 that the set had no mode in it.
    EXPECT_EQ(listener.detachedMode, 8210);
    ASSERT_NE(listener.detachedAdjustment, nullptr) << "the detached set holds no image adjustment";
    EXPECT_DOUBLE_EQ(listener.detachedAdjustment->m_Brightness, 0.64);
    EXPECT_DOUBLE_EQ(listener.detachedAdjustment->m_Contrast, 0.72);
    EXPECT_TRUE(listener.detachedAdjustment->m_BrightnessContrastMode);
}

TEST_F(ViewPanel, TheArchLineUsesTheAlgorithmOfTheVolume) {
    VeloMedicalObjectRegistry registry([] { return std::make_unique<VeloMedicalObject3D>(); });
    const Orvane::ServiceToken token = VeloCore::Services::MedicalObjects().Install(&registry);
    // The registry hands out the general type; the cast is needed to reach the maker and equipment
    // codes, which the test changes below.
    auto* volume = dynamic_cast<VeloMedicalObject3D*>(registry.GetOrCreate("Volume", 1));
    ASSERT_NE(volume, nullptr);
    const auto view = MakeView(&canvas);
    view->Initialize();
    VeloParamMedicalObject medical;
    medical.m_ObjectName = "Volume";
    view->OnMedicalObject(&medical, true);
    struct Row {
        int maker, equipment;
        const char* call;
    } const rows[] = {{1, 2, "AutoCreatePanoramicLine1"}, {2, 3, "AutoCreatePanoramicLine2"}};
    // The pair of codes selects the algorithm: maker 1 with equipment 2 leads to the first, maker
    // 2 with equipment 3 to the second.
    for (const Row& row : rows) {
        // The accessors return references, so the codes are written into the volume the view
        // already shows. The view must therefore look at them when the line is requested, not when
        // the volume arrives.
        volume->MakerCode() = row.maker;
        volume->EquipmentCode() = row.equipment;
        canvas.Clear();
        view->OnAutoCreatePanoramicLine(true);
        // The whole record is compared, so one request leads to exactly one call on the canvas.
        EXPECT_EQ(canvas.calls, std::vector<std::string>{row.call});
    }
    registry.Clear();
}

TEST_F(ViewPanel, TheReviewLayoutChangesTheMouseOnlyWhenItsReviewFlagIsSet) {
    const auto view = MakeView(&canvas);
    view->Initialize();
    VeloParamMode3D review;
    // The review flag is still unset here: the layout is set because it is the first one, while
    // the mouse modes are left alone.
    review.m_Mode = 4106;
    canvas.Clear();
    view->OnMode3D(&review, true);
    EXPECT_EQ(std::count(canvas.calls.begin(), canvas.calls.end(), "SetLayoutMode"), 1) << "the first layout";
    EXPECT_EQ(std::count(canvas.calls.begin(), canvas.calls.end(), "SetMouseLeftMode"), 0);
    canvas.Clear();
    // The mode stays the same and just the flag changes. The view must not set the layout again,
    // yet it must still switch the left button and the wheel.
    review.m_SecondFlag = true;
    view->OnMode3D(&review, true);
    EXPECT_EQ(std::count(canvas.calls.begin(), canvas.calls.end(), "SetLayoutMode"), 0)
        << "nothing changed since";
    EXPECT_EQ(std::count(canvas.calls.begin(), canvas.calls.end(), "SetMouseLeftMode"), 1);
    EXPECT_EQ(std::count(canvas.calls.begin(), canvas.calls.end(), "SetMouseWheelMode"), 1);
}

// The shared canvas as the views take it: the recording canvas, its window moved into the view that asks
// and, once that one gives it up, into the first still sharing it.
class SharedRecordingCanvas : public ISharedCanvas {
public:
    // The window is created as a child of the given parent, which owns it from then on. Moving it
    // to a view passes that ownership on, as a wxWidgets parent deletes its children.
    SharedRecordingCanvas(RecordingCanvas& canvas, wxWindow* parent) : m_Canvas(canvas) {
        m_Canvas.window = new wxPanel(parent);
    }
    // Registers the view once, however often it asks, and moves the window into it.
    // JoinSharedCanvas registers in the same way but leaves the window where it is.
    IVeloCanvas3D* GetSharedCanvas(wxWindow* view) override {
        if (std::find(views.begin(), views.end(), view) == views.end())
            views.push_back(view);
        m_Canvas.window->Reparent(view);
        return &m_Canvas;
    }
    IVeloCanvas3D* JoinSharedCanvas(wxWindow* view) override {
        if (std::find(views.begin(), views.end(), view) == views.end())
            views.push_back(view);
        return &m_Canvas;
    }
    // Takes the view out of the list and hands the window to the one that has shared the canvas
    // longest. With no view left, nothing is moved and the answer is null.
    IVeloCanvas3D* ReleaseSharedCanvas(wxWindow* view) override {
        views.erase(std::remove(views.begin(), views.end(), view), views.end());
        if (views.empty())
            return nullptr;
        m_Canvas.window->Reparent(views.front());
        return &m_Canvas;
    }
    // The views in the order they first asked, which decides who inherits the canvas. The pointers
    // are not owned.
    std::vector<wxWindow*> views;

private:
    RecordingCanvas& m_Canvas;
};

TEST_F(ViewPanel, TabsShowTheirObjectOnTheSharedCanvasWhichServesTheViewShownLast) {
    SharedRecordingCanvas shared(canvas, frame);
    // Installed before the first tab is given its object, because the tabs' views get their canvas
    // through this service.
    const Orvane::ServiceToken token = Velo::Services::SharedCanvas().Install(&shared);
    VeloGraphicalObject first, second, review;
    // The tabs are plain pointers because the frame, their parent, deletes them. Tab B is the
    // exception: the test deletes it itself, to see the canvas pass on.
    auto* tabA = new Velo::BasicTab(frame, wxID_ANY);
    tabA->SetKind(0);
    tabA->SetGraphicalObject(&first);
    auto* tabB = new Velo::BasicTab(frame, wxID_ANY);
    tabB->SetKind(1);
    tabB->SetGraphicalObject(&second);
    auto* tabReview = new Velo::BasicTab(frame, wxID_ANY);
    // Kind 4 is the case without a view here: the tab accepts its object, but asking for its view
    // gives null, while kinds 0 and 1 have one.
    tabReview->SetKind(4);
    tabReview->SetGraphicalObject(&review);
    ASSERT_NE(tabA->GetView(), nullptr);
    ASSERT_NE(tabB->GetView(), nullptr);
    EXPECT_EQ(tabReview->GetView(), nullptr);
    // One call for each of the two tabs that have a view.
    EXPECT_EQ(std::count(canvas.calls.begin(), canvas.calls.end(), "SetViewOption479"), 2);

    // The view fills its page.
    tabA->SetSize(300, 200);
    tabA->Layout();
    EXPECT_EQ(tabA->GetView()->GetSize(), tabA->GetClientSize());

    tabA->Activate();
    EXPECT_TRUE(tabA->GetView()->IsInitialized());
    EXPECT_EQ(canvas.toolBarHandler, tabA->GetView());
    // Tab A gives up the canvas before tab B takes it. Afterwards view A must no longer be
    // initialized, and both the toolbar handler and the window's parent must be view B.
    tabA->Deactivate();
    tabB->Activate();
    EXPECT_FALSE(tabA->GetView()->IsInitialized());
    EXPECT_EQ(canvas.toolBarHandler, tabB->GetView());
    EXPECT_EQ(canvas.window->GetParent(), tabB->GetView());
    // The canvas passes to a remaining view when the one it serves goes.
    delete tabB;
    EXPECT_EQ(canvas.toolBarHandler, tabA->GetView());
    // The deleted view has left the list, and the one that remains is also the one the toolbar
    // handler above now points to.
    EXPECT_EQ(shared.views, std::vector<wxWindow*>{tabA->GetView()});
}

TEST_F(ViewPanel, ClipSurfacesReachTheCanvasOnlyFromAnInitializedViewWithAnObject) {
    VeloGraphicalObject object;
    // Both passes initialize the view and differ in the graphical object alone, so the test shows
    // that initialization without an object is not enough.
    for (const bool ready : {false, true}) {
        const auto view = MakeView(&canvas, ready ? &object : nullptr);
        view->Initialize();
        canvas.Clear();
        bool undo = false, redo = false;
        // A view that is not ready answers with 0, false or 0.0 instead of asking the canvas.
        // These differ from the canvas's own answers of 5, true and 2.5, so each result tells
        // whether the call got through.
        EXPECT_EQ(view->ValidateClipSurface("Cut"), ready ? 5 : 0);
        EXPECT_EQ(view->ActivateClipSurface(5), ready);
        EXPECT_EQ(view->GetClipSurfaceVolume(), ready ? 2.5 : 0.0);
        EXPECT_EQ(view->CancelClipSurface(), ready);
        EXPECT_EQ(view->CanUndoRedoClipCut(undo, redo), ready);
        EXPECT_EQ(undo, ready);
        view->ClearClipSurface();
        view->UndoRedoClipCut(true);
        view->EditClipSurface(5);
        view->SetClipCutMode3D(1);
        view->SetClipDrawing(true, 0);
        // The canvas notes no name for activating, cancelling, asking for the volume or asking
        // about undo, so those calls are missing here although they were made. The 3D refresh
        // comes from the view, right after it validates a surface.
        const std::vector<std::string> forwarded = {
            "ValidateClipSurface", "Refresh3DViews",   "ClearClipSurface", "UndoRedoClipCut",
            "EditClipSurface",     "SetClipCutMode3D", "SetClipDrawing"};
        EXPECT_EQ(canvas.calls, ready ? forwarded : std::vector<std::string>{});
    }
}

} // namespace

namespace {

// Hears the requests that switch object creation and the crop tool around a dialog, and the dialog
// itself, in their order: "34:<action>", "17:<shown>", "dialog:<mode>".
class DialogWatch : public VeloNotificationHandlerDefault, public NotificationTest::RecordingManager {
public:
    DialogWatch() : RecordingManager(managerEvents) {}
    std::vector<std::string> order;
    NotificationTest::Events managerEvents;

    // Records the action of the request, or -1 for a missing payload. Seen around a dialog, 34:4
    // comes before it and 34:1 after it.
    void OnInteractionMode(const VeloParamInteractionMode* p, bool) override {
        order.push_back("34:" + std::to_string(p != nullptr ? p->m_Action : -1));
    }
    void OnShowCropTool(const VeloParamShowCropTool* p, bool) override {
        order.push_back(std::string("17:") + (p != nullptr && p->m_Visible ? "shown" : "hidden"));
    }
    // The image adjustment each dialog was given, "none" without one.
    std::vector<std::string> adjustments;
    // Turns brightness and contrast into text with six decimals, so 0.64 and 0.72 become
    // 0.640000/0.720000. Expected values must be built with std::to_string as well.
    void NoteAdjustment(const VeloParameters& parameters) {
        const auto* adjustment = dynamic_cast<const VeloParamImageAdjustment*>(parameters.Get(0));
        adjustments.push_back(adjustment == nullptr ? "none"
                                                    : std::to_string(adjustment->m_Brightness) + "/" +
                                                          std::to_string(adjustment->m_Contrast));
    }
    void ShowSlicingDialog(VeloParameters& parameters, VeloParameter&) override {
        // Notes the mode in the parameters the dialog is given, or -1 if they hold none. It
        // returns at once, as if the user had closed the dialog, so whatever the view restores is
        // recorded right after it.
        const auto* mode = dynamic_cast<const VeloParamMode3D*>(parameters.Get(4));
        order.push_back("dialog:" + std::to_string(mode != nullptr ? mode->m_Mode : -1));
        NoteAdjustment(parameters);
    }
    void ShowScoutDialog(VeloParameters& parameters, VeloParamScoutTool& scout) override {
        NoteAdjustment(parameters);
        const auto* mode = dynamic_cast<const VeloParamMode3D*>(parameters.Get(4));
        std::string text = "scout:" + std::to_string(mode != nullptr ? mode->m_Mode : -1) + ":" +
                           std::to_string(scout.m_Reference);
        // Adds a view type and thickness for each integration section, in decimal: view 0x200004
        // with a slab of 40 is appended as 2097156/40.
        for (const VeloParameter* section : parameters.GetAll(13)) {
            const VeloParamViewIntegration integration(*section);
            text +=
                ":" + std::to_string(integration.m_ViewType) + "/" + std::to_string(integration.m_Thickness);
        }
        order.push_back(text);
    }
    // Notes whether a camera section came along and how many integration sections there are. The
    // number at the end is that count and has nothing to do with the scalpel's id.
    void ShowScalpelDialog(VeloParameters& parameters) override {
        order.push_back(std::string("scalpel:") + (parameters.Get(5) != nullptr ? "camera" : "no camera") +
                        ":" + std::to_string(parameters.GetAll(13).size()));
    }
};

} // namespace

// The dialog also takes the layout's grey-level window along: its own fresh state would otherwise window
// the volume every view shares with its defaults, leaving the plane views darker.
TEST_F(ViewPanel, TheSlicingDialogOfTheOrientedLayoutShowsItWithout3DAndTheCropToolHiddenUntilItCloses) {
    VeloGraphicalObject object;
    VeloParamMedicalObject medical;
    medical.m_ObjectName = "Volume";
    object.SetMedicalObject(medical, true);
    object.SetImageAdjustmentValues(VeloParamImageAdjustment(0.64, 0.72, true, 500.0, 2000.0, true, 2, "", false),
                                    false);
    // The crop tool is shown and the interaction mode has action 1 before the dialogs open. These
    // are the states that must come back afterwards, as 17:shown and 34:1.
    object.SetShowCropTool(VeloParamShowCropTool(true), true);
    object.SetInteractionMode(VeloParamInteractionMode(0x100, 1), true);
    const auto view = MakeView(&canvas, &object);
    view->Initialize();
    // Attached after the object's state has been set, so the requests made while preparing it are
    // not in the record.
    DialogWatch watch;
    watch.AttachTo(&object);
    VeloCore::AppManager::GetInstance().SetAppManager(&watch);
    // The crop tool is shown in both passes, but just the oriented layout, 4102, hides it. The
    // dialog's mode follows the layout: 4102 opens with 4103, and 4097 with 4098.
    for (const int mode : {4102, 4097}) {
        SCOPED_TRACE(mode);
        const VeloParamMode3D layout(mode, 0, false, false);
        view->OnMode3D(&layout, true);
        watch.order.clear();
        const VeloParamPrint print;
        view->OnPrintLayout(&print, true);
        if (mode == 4102)
            EXPECT_EQ(watch.order,
                      (std::vector<std::string>{"34:4", "17:hidden", "dialog:4103", "34:1", "17:shown"}));
        else
            EXPECT_EQ(watch.order, (std::vector<std::string>{"34:4", "dialog:4098", "34:1"}));
    }
    const std::string shown = std::to_string(0.64) + "/" + std::to_string(0.72);
    // One entry for each of the two layouts, and both must be the values given to the object.
    EXPECT_EQ(watch.adjustments, (std::vector<std::string>{shown, shown})) << "the layout's image adjustment";
    // Not for another view's object.
    watch.order.clear();
    const VeloParamPrint print;
    view->OnPrintLayout(&print, false);
    EXPECT_TRUE(watch.order.empty());
    // The manager is a local of this test, so the application is told to forget it before it goes
    // out of scope.
    VeloCore::AppManager::GetInstance().SetAppManager(nullptr);
}

TEST_F(ViewPanel, ASlicingResultIsListedWithTheSlicesItsViewStandsForAndNotWithoutAVolume) {
    NotificationTest::Events events;
    NotificationTest::RecordingManager manager(events);
    VeloCore::AppManager::GetInstance().SetAppManager(&manager);
    VeloMedicalObjectRegistry registry([] { return std::make_unique<VeloMedicalObject3D>(); });
    const Orvane::ServiceToken token = VeloCore::Services::MedicalObjects().Install(&registry);
    const auto view = MakeView(&canvas);
    view->Initialize();
    // With this voxel size, 50 mm of panoramic slices make 167, since 50 / 0.3 + 0.5 is about
    // 167.17 and the fraction is dropped.
    view->SetVoxelSize(0.3, 0.3, 0.3);
    const VeloParamMode3D panoramicLayout(4100, 0, false, false);
    view->OnMode3D(&panoramicLayout, true);
    VeloParamSlicingResult result(true);
    result.m_ViewTypes = {0x200008};
    // The paths are entered in reverse order on purpose: the list must come out sorted by path,
    // with the localizer, a.dcm, first because its reference flag is set.
    result.m_Images["/slices/b.dcm"].reference = false;
    result.m_Images["/slices/a.dcm"].reference = true;
    // Returns the slicing result lines logged since the last call and empties the event list, so
    // each step sees its own lines alone. The prefix searched for is 21 characters long, which is
    // where the text after it starts.
    const auto listed = [&events] {
        std::vector<std::string> lines;
        for (const std::string& event : events)
            if (event.rfind("log3:OnSlicingResult ", 0) == 0)
                lines.push_back(event.substr(21));
        events.clear();
        return lines;
    };

    // No volume in the library: nothing to count the slices in.
    view->OnSlicingResult(&result, true);
    // The registry is installed but still empty at this point, which is why this step has to come
    // before the volume is created.
    EXPECT_TRUE(listed().empty());

    auto* volume = dynamic_cast<VeloMedicalObject3D*>(registry.GetOrCreate("Volume", 1));
    ASSERT_NE(volume, nullptr);
    // The sizes differ along the three axes, so the number of slices shows which axis was counted:
    // 32 can only be the depth along z.
    ASSERT_TRUE(volume->AllocateVolume(64, 48, 32, 16, false));
    ASSERT_TRUE(volume->SetDescription(VeloVolumeDescription()));
    view->OnSlicingResult(&result, true);
    // 167 slices of 0.3 mm (50 millimetres) along the arch, a slab of one slice: the key text, then the
    // images in path order.
    EXPECT_EQ(listed(), (std::vector<std::string>{"4000.316712|Localizer1|XRay3D|/slices/a.dcm\n",
                                                  "4000.316712|Slice1|XRay3D|/slices/b.dcm\n"}));

    // The axial view of the four views: as many slices as the volume has along z.
    const VeloParamMode3D fourViews(4097, 0, false, false);
    view->OnMode3D(&fourViews, true);
    result.m_ViewTypes = {0x200001};
    view->OnSlicingResult(&result, true);
    const std::vector<std::string> axial = listed();
    ASSERT_EQ(axial.size(), 2u);
    // The key has the slice spacing of 0.3 followed by 32, the volume's depth, where the panoramic
    // key had 167.
    EXPECT_EQ(axial[0].rfind("1000.33212|", 0), 0u) << axial[0];

    // No view type, another view's result, or a voxel size not yet known: nothing.
    result.m_ViewTypes.clear();
    view->OnSlicingResult(&result, true);
    result.m_ViewTypes = {0x200001};
    view->OnSlicingResult(&result, false);
    view->OnMode3D(&panoramicLayout, true);
    // The panoramic count divides by the voxel size, so -1 would give a negative number of slices.
    // The result must be dropped before it is listed.
    view->SetVoxelSize(-1, -1, -1);
    result.m_ViewTypes = {0x200008};
    view->OnSlicingResult(&result, true);
    EXPECT_TRUE(listed().empty());
    registry.Clear();
    VeloCore::AppManager::GetInstance().SetAppManager(nullptr);
}

TEST_F(ViewPanel, AFailingReformatLeavesTheViewAWorkingCanvas) {
    VeloMedicalObjectRegistry registry([] { return std::make_unique<VeloMedicalObject3D>(); });
    const Orvane::ServiceToken token = VeloCore::Services::MedicalObjects().Install(&registry);
    // The volume has to exist, so that the reformat gets as far as the voxel size and fails there,
    // not for lack of a volume.
    registry.GetOrCreate("Volume", 1);
    NotificationTest::Events events;
    NotificationTest::RecordingManager manager(events);
    VeloCore::AppManager::GetInstance().SetAppManager(&manager);
    const auto view = MakeView(&canvas);
    view->Initialize();
    const VeloParamMode3D fourViews(4097, 0, false, false);
    view->OnMode3D(&fourViews, true);
    canvas.Clear();
    // A voxel size not above 0: the re-sampling refuses it.
    const VeloParamReformat reformat("Volume", -1.0, "Reformatted", "Series");
    view->OnReformatVolume(&reformat, true);
    // Gives the position of a call's first appearance, or the length of the record when it is
    // missing. The two assertions that follow use this to check that the calls were made before
    // their order is compared.
    const auto at = [this](const char* name) {
        return std::find(canvas.calls.begin(), canvas.calls.end(), name) - canvas.calls.begin();
    };
    ASSERT_LT(at("ResetLayout"), static_cast<long>(canvas.calls.size()));
    ASSERT_LT(at("SetLayoutMode"), static_cast<long>(canvas.calls.size())) << "no layout after the reformat";
    // The layout is taken down for the reformat and must be set again afterwards, even though the
    // reformat failed, and with the same mode as before.
    EXPECT_LT(at("ResetLayout"), at("SetLayoutMode"));
    EXPECT_EQ(canvas.layoutMode, 4097);
    EXPECT_NE(std::find(events.begin(), events.end(), "box:Error while reformating volume"), events.end());
    // The view goes on reaching its canvas.
    canvas.Clear();
    const VeloParamLevels levels;
    // A notification of another kind shows that the view is still connected; without the restored
    // canvas, nothing would be recorded.
    view->OnLevels(&levels, false);
    EXPECT_FALSE(canvas.calls.empty());
    VeloCore::AppManager::GetInstance().SetAppManager(nullptr);
    registry.Clear();
}

namespace {

// Answers every modal dialog with OK, keeping its message.
class BoxWatch : public wxModalDialogHook {
public:
    // The hook works from construction to destruction, so an object of this class must exist
    // before the call that may open a box. Otherwise the box would wait for a user.
    BoxWatch() { Register(); }
    ~BoxWatch() override { Unregister(); }
    std::vector<std::string> messages;

protected:
    // Returning anything but wxID_NONE keeps wxWidgets from showing the dialog and becomes its
    // result. Dialogs that are not message boxes have no message to read and are noted as
    // "dialog".
    int Enter(wxDialog* dialog) override {
        auto* box = dynamic_cast<wxMessageDialogBase*>(dialog);
        messages.push_back(box != nullptr ? std::string(box->GetMessage().utf8_str()) : "dialog");
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}
};

// Hears the slicing results the view posts.
class ResultWatch : public VeloNotificationHandlerDefault {
public:
    std::vector<VeloParamSlicingResult> results;
    void OnSlicingResult(const VeloParamSlicingResult* p, bool) override {
        // The result is copied because the pointer is handed in for the call, while the test reads
        // the list after the view has returned.
        if (p != nullptr)
            results.push_back(*p);
    }
};

// Views on stores of their own, with the print program and its templates configured when a test asks.
class Printing : public VeloTest::FreshStores {
protected:
    void SetUp() override {
        FreshStores::SetUp();
        frame = new wxFrame(nullptr, wxID_ANY, "printing");
        // The snapshot manager is shared by the whole process, so entries left by an earlier test
        // are dropped before this one starts.
        VeloCore::SnapshotManager::GetInstance().Clear(false);
    }
    void TearDown() override {
        delete frame;
        VisuContext::DestroyInstance();
        FreshStores::TearDown();
    }
    // A print program that writes its arguments, one a line, into a file of the test, and a review
    // template.
    void InstallPrintProgram() {
        const std::string folder = File("printer");
        std::filesystem::create_directories(folder);
        arguments = folder + "/arguments.txt";
        const std::string program = folder + "/print-program";
        // The script writes into a .part file and then renames it. The arguments file therefore
        // appears with its content complete, and a test that waits for it to exist can't read half
        // of it. The stream is a temporary, closed at the end of this statement, before the
        // program can be run.
        std::ofstream(program) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > " << arguments << ".part\nmv "
                               << arguments << ".part " << arguments << "\n";
        // A newly written file is not executable, so the program could not be started without
        // this.
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        // The settings name the folder and the file separately; together they must give the path
        // written above. Tests call Reopen after this function and before they create a view.
        Put(false, "FilmComposer/InstallDir", folder);
        Put(false, "FilmComposer/Target", "print-program");
        const std::string templates = File("templates");
        std::filesystem::create_directories(templates);
        // The review layout's template by default.
        std::ofstream(templates + "/A4 black - 1to1 - Curved.rpt") << "template";
        Put(false, "Shared/TemplateDir", templates);
    }
    // Returns an initialized view that already has the review layout, 4106. The object must
    // outlive the view, and the images are still to be set on the canvas by the test.
    std::unique_ptr<VeloView3D> MakeReviewView(VeloGraphicalObject& object) {
        auto view = std::unique_ptr<VeloView3D>(new VeloView3D(frame, &object, &canvas, 479));
        view->Initialize();
        const VeloParamMode3D review(4106, 0, false, false);
        view->OnMode3D(&review, true);
        return view;
    }

    wxFrame* frame = nullptr;
    RecordingCanvas canvas;
    // Empty until InstallPrintProgram sets it. The file it names exists only once the print
    // program has run.
    std::string arguments;
};

// A missing file gives an empty list, so a print program that did not run shows up as a wrong
// number of lines.
std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace

TEST_F(Printing, AReviewPrintWithoutImagesDoesNothingAndWithImagesNeedsAPrintApplication) {
    VeloGraphicalObject object;
    const auto view = MakeReviewView(object);
    BoxWatch boxes;
    const VeloParamPrint print;
    view->OnPrint(&print, true);
    // Without images the view stops before it looks for a print program, so there is no message
    // either.
    EXPECT_TRUE(boxes.messages.empty());

    canvas.hasReview = true;
    canvas.review.AddEntry("/images/stack.png", "<Layers/>", 0x201000);
    view->OnPrint(&print, true);
    // No print program was installed in this test, so the view must tell the user. Comparing the
    // whole list also shows that the first print, without images, added no message.
    EXPECT_EQ(boxes.messages, (std::vector<std::string>{"No printing application available."}));
}

TEST_F(Printing, TheReviewPrintStartsThePrintProgramOnACommandFileOfThePrivateFolder) {
    InstallPrintProgram();
    Reopen();
    VeloGraphicalObject object;
    const auto view = MakeReviewView(object);
    canvas.hasReview = true;
    canvas.review.AddEntry("/images/stack.png", "<Layers>stack</Layers>", 0x201000);
    canvas.review.AddEntry("/images/first.png", "<Layers>first</Layers>", 0x202000);
    BoxWatch boxes;
    const VeloParamPrint print;
    view->OnPrint(&print, true);
    EXPECT_TRUE(boxes.messages.empty());
    // The program runs in its own process, so the test waits for its file, checking every 50 ms up
    // to 100 times, about five seconds in all.
    for (int i = 0; i < 100 && !std::filesystem::exists(arguments); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const std::vector<std::string> lines = ReadLines(arguments);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("--Language=", 0), 0u) << lines[0];
    ASSERT_EQ(lines[1].rfind("--CommandFile=", 0), 0u) << lines[1];
    // The assertion above made sure of the prefix, so what follows it is the path of the command
    // file.
    const std::string command = lines[1].substr(std::string("--CommandFile=").size());
    // The print program may read its command after the viewer has ended: it is in the print folder,
    // which outlives the program, not in the private folder that goes with it.
    const std::string folder = VeloCore::TemporaryFolders::PrintFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(std::filesystem::path(command).parent_path(), std::filesystem::path(folder));
    std::stringstream text;
    // Reads the whole file into one string, so that the checks below can search it without regard
    // to line breaks.
    text << std::ifstream(command).rdbuf();
    EXPECT_NE(text.str().find("deleteImages=\"false\""), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("dcmfile=\"/images/first.png\""), std::string::npos);
    // The overlays travel in files of the print folder beside the command.
    const std::size_t overlay = text.str().find("overlayfile=\"" + folder + "/");
    ASSERT_NE(overlay, std::string::npos) << text.str();
    // The print folder is not cleared with the test's own stores, so the command file is removed
    // here.
    std::filesystem::remove(command);
}

// A tab's print, true size or not, prints in process beside a print application: its pages are laid out
// from the layout's views (their grids read), and the print application is not started: once every
// program this process started meanwhile has ended, the print program has recorded no run.
TEST_F(Printing, ATabsPrintStaysInProcessBesideAPrintApplication) {
    InstallPrintProgram();
    Reopen();
    VeloGraphicalObject object;
    const auto view = std::unique_ptr<VeloView3D>(new VeloView3D(frame, &object, &canvas, 479));
    view->Initialize();
    // The mode is written straight into the canvas and no layout notification is sent, so the view
    // can learn it from the canvas alone. Clearing the record in the loop keeps it.
    canvas.layoutMode = 4100;
    // Processes already running before the print are noted, so that they are not taken for ones
    // the print started.
    const std::vector<pid_t> before = OrvaneTest::LivingChildren();
    for (const bool trueSize : {false, true}) {
        SCOPED_TRACE(trueSize);
        canvas.Clear();
        VeloParamPrint print;
        print.m_Direct = trueSize;
        view->OnPrint(&print, true);
        EXPECT_NE(std::find(canvas.calls.begin(), canvas.calls.end(), "GetViewGridCounts"), canvas.calls.end());
        // A program the print started is a child of ours from its start: it has run whole once none is left
        // (half a minute at most).
        const auto started = [&before] {
            std::vector<pid_t> now = OrvaneTest::LivingChildren();
            // Leaves the children that were not there before. The list is built afresh at each
            // call, so a program that has ended drops out of it.
            now.erase(std::remove_if(now.begin(), now.end(),
                                     [&before](pid_t pid) {
                                         return std::find(before.begin(), before.end(), pid) != before.end();
                                     }),
                      now.end());
            return now;
        };
        // 600 checks of 50 ms make up to 30 seconds; the wait ends as soon as no new child is
        // left.
        for (int i = 0; i < 600 && !started().empty(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_TRUE(started().empty()) << "a program the print started still runs";
        // Checked after the wait on purpose. While a started program was still running, a missing
        // file would prove nothing.
        EXPECT_FALSE(std::filesystem::exists(arguments)) << "the print application was started";
    }
}

TEST_F(Printing, ASlicedPrintPostsItsResultEvenWhenItFailedAndAnExtractionNamesOneView) {
    VeloGraphicalObject object;
    const auto view = std::unique_ptr<VeloView3D>(new VeloView3D(frame, &object, &canvas, 479));
    view->Initialize();
    ResultWatch watch;
    watch.AttachTo(&object);
    VeloParamPrint print;
    // These values must reach the posted result where it has a field for them: the name is checked
    // below, and the final flag being false goes with a source of 0.
    print.m_Name = "Volume";
    print.m_Count = 6;
    print.m_Final = false;
    // Notification 64 prints through the print program's path; the canvas has no view of the lateral
    // pair: the print fails.
    view->OnPrintGraphicObject(&print, true);
    // A result must be posted although the print failed; the success flag, not silence, reports
    // the failure.
    ASSERT_EQ(watch.results.size(), 1u);
    EXPECT_FALSE(watch.results[0].m_Success);
    EXPECT_EQ(watch.results[0].m_Source, 0);
    EXPECT_EQ(watch.results[0].m_ViewTypes, (std::vector<int>{0x200400, 0x200800}));
    EXPECT_EQ(watch.results[0].m_Name, "Volume");

    VeloParamPrint extract;
    // An extraction takes the single view named in the print section, while the first print listed
    // the lateral pair. Its result carries source 1 instead of 0.
    extract.m_Extract = true;
    extract.m_ViewType = 0x200001;
    view->OnPrint(&extract, true);
    ASSERT_EQ(watch.results.size(), 2u);
    EXPECT_FALSE(watch.results[1].m_Success);
    EXPECT_EQ(watch.results[1].m_Source, 1);
    EXPECT_EQ(watch.results[1].m_ViewTypes, (std::vector<int>{0x200001}));
}

// The scout dialog is given the layout's grey-level window, which its view applies to the volume every view shares.
TEST_F(ViewPanel, TheScoutDialogShowsTheSagittalViewWithASlabAsThickAsTheVolumeIsWide) {
    VeloMedicalObjectRegistry registry([] { return std::make_unique<VeloMedicalObject3D>(); });
    const Orvane::ServiceToken token = VeloCore::Services::MedicalObjects().Install(&registry);
    auto* volume = dynamic_cast<VeloMedicalObject3D*>(registry.GetOrCreate("Volume", 1));
    ASSERT_NE(volume, nullptr);
    // The width of 40 differs from the other two sizes, so a slab of 40 in the dialog's parameters
    // must come from the width.
    ASSERT_TRUE(volume->AllocateVolume(40, 30, 20, 16, false));
    ASSERT_TRUE(volume->SetDescription(VeloVolumeDescription()));
    VeloGraphicalObject object;
    VeloParamMedicalObject medical;
    medical.m_ObjectName = "Volume";
    object.SetMedicalObject(medical, true);
    object.SetInteractionMode(VeloParamInteractionMode(0x100, 1), true);
    object.SetImageAdjustmentValues(VeloParamImageAdjustment(0.64, 0.72, true, 500.0, 2000.0, true, 2, "", false),
                                    false);
    const auto view = MakeView(&canvas, &object);
    view->Initialize();
    DialogWatch watch;
    watch.AttachTo(&object);
    VeloCore::AppManager::GetInstance().SetAppManager(&watch);
    // Initializing the view may have posted requests too, so the record is emptied just before the
    // dialog is opened.
    watch.order.clear();
    // The first number is the action and the second the reference, 7, which must turn up both in
    // the dialog and in the names recorded by the canvas.
    const VeloParamScoutTool open(1, 7);
    view->OnScoutTool(&open, true);
    EXPECT_EQ(watch.order,
              (std::vector<std::string>{"34:4", "scout:8200:7:" + std::to_string(0x200004) + "/40", "34:1"}));
    EXPECT_EQ(watch.adjustments, (std::vector<std::string>{std::to_string(0.64) + "/" + std::to_string(0.72)}));
    canvas.Clear();
    // Action 2 applies and 3 resets, each passed to the canvas with the reference. Action 4 stands
    // for any other value and must lead to no call.
    const VeloParamScoutTool apply(2, 7), reset(3, 7), other(4, 7);
    view->OnScoutTool(&apply, true);
    view->OnScoutTool(&reset, true);
    view->OnScoutTool(&other, true);
    EXPECT_EQ(canvas.calls, (std::vector<std::string>{"ApplyScoutTool7", "ResetScoutTool7"}));
    VeloCore::AppManager::GetInstance().SetAppManager(nullptr);
    registry.Clear();
}

TEST_F(ViewPanel, TheScalpelDialogHidesTheCropToolAndThePlanesAndGivesANewSurfaceNoCamera) {
    VeloGraphicalObject object;
    const auto view = MakeView(&canvas, &object);
    view->Initialize();
    DialogWatch watch;
    // The watch is installed as manager but not attached to the object, so its record holds the
    // dialogs alone. The tools' visibility is read from the canvas's calls instead.
    VeloCore::AppManager::GetInstance().SetAppManager(&watch);
    // Both tools are shown, so the view has something to hide and to bring back. Set to false,
    // they would leave the restoring steps untested.
    canvas.cropToolShown = true;
    canvas.planesShown = true;
    canvas.Clear();
    VeloParamScalpel scalpel;
    // The id 0 stands for a new surface, whose dialog gets no camera. The id 3 below stands for an
    // existing one, whose dialog does.
    scalpel.m_Id = 0;
    view->OnScalpel(&scalpel, true);
    scalpel.m_Id = 3;
    view->OnScalpel(&scalpel, true);
    // The oriented views get slabs of the volume's largest size.
    EXPECT_EQ(watch.order, (std::vector<std::string>{"scalpel:no camera:3", "scalpel:camera:3"}));
    // Hidden before the dialog, shown again after it, the cut-plane mode put back.
    const std::vector<std::string> around = {"SetCropToolVisibility", "SetPlanesVisibility",
                                             "SetCropToolVisibility", "SetCutPlaneMode",
                                             "SetPlanesVisibility"};
    // Just the first five calls are compared. They belong to the first dialog; those of the second
    // and any later calls are left out.
    std::vector<std::string> seen;
    for (const std::string& call : canvas.calls)
        if (seen.size() < around.size())
            seen.push_back(call);
    EXPECT_EQ(seen, around);
    VeloCore::AppManager::GetInstance().SetAppManager(nullptr);
}

TEST_F(ViewPanel, AReviewIsStoredFirstOnlyWhenItDiffersAndTheFlagTellsWhetherItLoaded) {
    VeloGraphicalObject object;
    // The layout text is the marker of this test: it must survive the first review and the
    // repeated one, and be emptied when a different review replaces the one held.
    object.SetLayoutText("<Layout/>");
    const auto view = MakeView(&canvas, &object);
    view->Initialize();
    const VeloParamMode3D review(4106, 0, false, false);
    view->OnMode3D(&review, true);
    VeloParamReview images;
    images.AddEntry("/images/stack.png", "<Layers/>", 0x201000);
    // The first review, while the canvas holds none: loaded without storing the previous one.
    canvas.Clear();
    canvas.reviewLoads = true;
    view->OnReview(&images, false);
    EXPECT_EQ(canvas.calls, (std::vector<std::string>{"SetImagesForReview"}));
    // The flag is static, so it is shared by all views and keeps its value from one review to the
    // next. That is why each of the first two steps checks it again.
    EXPECT_TRUE(VeloView3D::IsReviewChanged());
    EXPECT_EQ(object.GetLayoutText(), "<Layout/>");
    // The same review again: nothing loaded, the layout context kept.
    canvas.reviewLoads = false;
    // The canvas now says that the review neither differs nor loads, so the flag must go back to
    // false although the previous step had set it.
    view->OnReview(&images, false);
    EXPECT_FALSE(VeloView3D::IsReviewChanged());
    EXPECT_EQ(object.GetLayoutText(), "<Layout/>");
    // Another review: the held one is stored first and the layout context cleared.
    canvas.Clear();
    canvas.reviewDiffers = true;
    canvas.reviewLoads = true;
    view->OnReview(&images, false);
    // The images held so far are read before the new ones are set, since loading would replace
    // them. Only the first and last calls are fixed; the view may make others between them.
    EXPECT_EQ(canvas.calls.front(), "GetReviewedImages");
    EXPECT_EQ(canvas.calls.back(), "SetImagesForReview");
    EXPECT_TRUE(object.GetLayoutText().empty());
}

