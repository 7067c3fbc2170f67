/*
 * Checks how events inside the visualization become calls on the installed notifier. Signals,
 * direct calls and toolkit events pass through the process-wide VisuObserver, filter fractions
 * through VisuFilterProgress, and the arch search reports its own progress and failures. A
 * RecordingNotification acts as the notifier while it is in scope, and the tests compare its
 * recorded calls, or its pairs of fraction and kind, in order. Since the observer outlives the
 * local senders, tests that connect or observe one also undo that before it goes away.
 */
#include "TestRecorders.h"

#include "VisuCore/Enums/LayoutFormat.h"
#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/Enums/ProgressType.h"
#include "VisuCore/Events/VisuSignal.h"
#include "VisuCore/GraphicObjects/CGraphicObjectContainer.h"
#include "Visualization/Context/VisuFilterProgress.h"
#include "Visualization/Context/VisuObserver.h"
#include "Visualization/Realist/AutoArchLine.h"
#include "Visualization/VolumeRendering/CRayCastMapperOrtho.h"
#include "Volume/CVolumeBuffer.h"

#include <vtkCommand.h>
#include <vtkObject.h>
#include <vtkObjectFactory.h>
#include <vtkRenderWindow.h>
#include <vtkSmartPointer.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using TestRecorders::RecordingNotification;

// The set number 1 appears as the third argument of the expected creation calls, which tells a
// real description from a null one, reported with -99.
CGraphicObjectContainer Description(int objectType) {
    CGraphicObjectContainer description;
    description.objectType = objectType;
    description.objectSet = 1;
    return description;
}

// States 0 to 2 are creations and keep their number, 3 goes to the replacement slot, and 4 and -1
// are dropped. The guide row uses the valid state 2, so it is the object type that suppresses that
// report.
TEST(VisuObserver, CreationStatesReachTheirSlotsAndGuidesAreNeverReported) {
    const struct {
        int state;
        int objectType;
        const char* call;
    } cases[] = {
        {0, ObjectType::e_Measure2D_Angle, "OnCreation(0,5,1,0)"},
        {1, ObjectType::e_Implant, "OnCreation(1,14,1,0)"},
        {2, ObjectType::e_Note, "OnCreation(2,28,1,0)"},
        {3, ObjectType::e_Implant, "OnReplacement(3,14,1,0)"},
        {4, ObjectType::e_Implant, ""},
        {-1, ObjectType::e_Implant, ""},
        {2, ObjectType::e_Guide, ""},
    };
    for (const auto& c : cases) {
        // A new recorder for each row keeps the calls of one case out of the next.
        RecordingNotification notification;
        const CGraphicObjectContainer description = Description(c.objectType);
        VisuObserver::Instance().NotifyCreation(c.state, &description);
        EXPECT_EQ(notification.calls,
                  c.call[0] == '\0' ? std::vector<std::string>{} : std::vector<std::string>{c.call})
            << c.state << " " << c.objectType;
    }
    RecordingNotification notification;
    // A null description is still reported, with -99 for both the type and the set, and is not
    // dropped as a guide is.
    VisuObserver::Instance().NotifyCreation(0, nullptr);
    EXPECT_EQ(notification.calls, std::vector<std::string>{"OnCreation(0,-99,-99,0)"});
}

// Seven notifications leave three calls. Guides are dropped in all three kinds, and a deletion
// with id -1 is dropped even for an implant. A loaded object without a description is reported
// with type -99.
TEST(VisuObserver, DeletionsOfGuidesAndOfIdMinusOneAreDropped) {
    RecordingNotification notification;
    VisuObserver& observer = VisuObserver::Instance();
    observer.NotifyDeletion(ObjectType::e_Guide, 4);
    observer.NotifyDeletion(ObjectType::e_Implant, -1);
    observer.NotifyDeletion(ObjectType::e_Implant, 4);
    observer.NotifyObjectLoaded(0, nullptr);
    const CGraphicObjectContainer guide = Description(ObjectType::e_Guide);
    observer.NotifyObjectLoaded(0, &guide);
    observer.NotifyNoteClicked(0, ObjectType::e_Guide, 2);
    observer.NotifyNoteClicked(1, ObjectType::e_Note_WithCaption, 2);
    EXPECT_EQ(notification.calls, (std::vector<std::string>{"OnDeletion(14,4)", "OnObjectLoaded(0,-99)",
                                                            "OnNoteClicked(1,30,2)"}));
}

// Several slots take their arguments in another order than the observer's methods: the zoom factor
// comes before the pipeline, and slice numbers 1, 2, 3 arrive as 1, 3, 2. The values differ from
// each other so that a swap shows in the recorded text.
TEST(VisuObserver, ArgumentsAreShapedForTheirSlots) {
    RecordingNotification notification;
    VisuObserver& observer = VisuObserver::Instance();
    VisuViewInfo stack(PipelineType::PL_STACK, LayoutType::LYT_REVIEW, false, 0, 0, 1, 1);
    VisuViewInfo axial(PipelineType::PL_Z, LayoutType::LYT_3DACS, false, 0, 0, 1, 1);
    // Format, slab and spacing are set on one view description, and each notification must pick
    // its own part: format 6 for the split, 5 and 1 for the thickness, 3 for the step.
    axial.SetSplitFormat(LayoutFormat::LYT_FMT_3x3);
    axial.SetSlabThicknessAndMode(5, 1);
    axial.SetSplitSpacing(3);
    observer.NotifyZoom(PipelineType::PL_STACK, 1.5);
    observer.NotifyNumberOfSlicesChanged(PipelineType::PL_PANO, 1, 2, 3);
    observer.NotifyMPRFilter(0.25f, 16, "sigma=1");
    // Of the two virtual size notifications only the stack view's is expected, as pipeline 22; the
    // axial one is dropped.
    observer.NotifyVirtualSize(axial);
    observer.NotifyVirtualSize(stack);
    observer.NotifySplitView(axial);
    observer.NotifyThickness(axial);
    observer.NotifyPipelineViewStep(axial);
    const double relative[2] = {0.25, 0.75};
    const double absolute[2] = {40, 400};
    // Both arrays hold two different numbers. The record shows the first relative value, 0.25, and
    // the second absolute one, 400, so exchanged arrays would be noticed.
    observer.NotifyLut2D(1, relative, absolute, 2, "");
    observer.NotifyManipulation(1234.5, true);
    observer.NotifyPlanePosition(PipelineType::PL_SEG1, 0.5);
    EXPECT_EQ(notification.calls,
              (std::vector<std::string>{
                  "OnZoom(1.5,22)", "OnNumberOfSlicesChanged(8,1,3,2)", "OnMPRFilter(0.25,sigma=1,16)",
                  "OnVirtualSize(22)", "OnSplitView(7,6)", "OnThickness(7,5,1)", "OnPipelineViewStep(7,3)",
                  "OnLut2D(1,0.25,400,2,)", "OnManipulation(1234.5,1)", "OnPlanePosition(17,0.5)"}));
}

// A view's signal reaches the observer's fixed-kind progress slots.
class Slicer : public VisuObject {
public:
    VisuSignal<double> Progress;
};

TEST(VisuObserver, ProgressSlotsTakeTheirKindAndNothingIsReportedWithoutANotifier) {
    Slicer slicer;
    slicer.Progress.Connect(&VisuObserver::Instance(), &VisuObserver::NotifyProgress2DRendering);
    // No notifier is installed yet. The fraction 0.5 is lost and not kept for later, which is why
    // the list below starts with 0.75.
    slicer.Progress.Emit(&slicer, 0.5);
    {
        RecordingNotification notification;
        slicer.Progress.Emit(&slicer, 0.75);
        // Called directly and not through the signal: the kind is fixed by the method, so the
        // caller passes nothing but the fraction.
        VisuObserver::Instance().NotifyProgressVolumeClipping(0.125);
        EXPECT_EQ(notification.progress,
                  (std::vector<std::pair<double, int>>{{0.75, ProgressType::PROGRESS_2DRENDERING},
                                                       {0.125, ProgressType::PROGRESS_VOLUMECLIPPING}}));
    }
    // The slicer is local and the observer is not, so the connection is taken down before the
    // slicer goes out of scope.
    slicer.Progress.Disconnect(&VisuObserver::Instance(), &VisuObserver::NotifyProgress2DRendering);
}

// A render window that always has user events waiting.
class BusyWindow : public vtkRenderWindow {
public:
    static BusyWindow* New();
    vtkTypeMacro(BusyWindow, vtkRenderWindow);
    vtkTypeBool GetEventPending() override { return 1; }
};
// Defines New() as a plain construction of this class, without asking the object factories for a
// replacement.
vtkStandardNewMacro(BusyWindow);

// A window with no event waiting. Made directly: once the toolkit's OpenGL classes are loaded (the
// library's GPU mapper brings them), vtkRenderWindow::New gives an X window, which cannot be asked for
// pending events before it has a display.
class IdleWindow : public vtkRenderWindow {
public:
    static IdleWindow* New();
    vtkTypeMacro(IdleWindow, vtkRenderWindow);
    vtkTypeBool GetEventPending() override { return 0; }
};
vtkStandardNewMacro(IdleWindow);

TEST(VisuObserver, VolumeMapperEventsBecomeRenderingAndGradientProgress) {
    RecordingNotification notification;
    VisuObserver& observer = VisuObserver::Instance();
    // A bare vtkObject is enough, because any vtkObject can invoke events and nothing is rendered
    // here.
    auto mapper = vtkSmartPointer<vtkObject>::New();
    // The 2D views' thick-slice mapper, known to the observer by its class name.
    auto thick = vtkSmartPointer<CRayCastMapperOrtho>::New();
    const unsigned long events[] = {vtkCommand::VolumeMapperRenderStartEvent,
                                    vtkCommand::VolumeMapperRenderProgressEvent,
                                    vtkCommand::VolumeMapperRenderEndEvent,
                                    vtkCommand::VolumeMapperComputeGradientsStartEvent,
                                    vtkCommand::VolumeMapperComputeGradientsProgressEvent,
                                    vtkCommand::VolumeMapperComputeGradientsEndEvent,
                                    vtkCommand::ProgressEvent};
    for (vtkObject* object : {static_cast<vtkObject*>(mapper), static_cast<vtkObject*>(thick)})
        for (unsigned long event : events)
            observer.Observe(object, event);
    // Passed as the data of start and end events too, to show that those ignore it: a start
    // reports 0.0 and an end 1.0, and only the progress events report 0.4.
    double value = 0.4;
    for (unsigned long event : events)
        mapper->InvokeEvent(event, &value);
    thick->InvokeEvent(vtkCommand::VolumeMapperRenderStartEvent, &value);
    thick->InvokeEvent(vtkCommand::VolumeMapperRenderProgressEvent, &value);
    // A progress event without data must not be read through its null pointer; it counts as 0.0.
    thick->InvokeEvent(vtkCommand::VolumeMapperRenderProgressEvent, nullptr);
    thick->InvokeEvent(vtkCommand::VolumeMapperRenderEndEvent, &value);
    observer.Unobserve(mapper);
    observer.Unobserve(thick);
    // Sent after the observer let go of the mapper, so it must add nothing to the list.
    mapper->InvokeEvent(vtkCommand::VolumeMapperRenderStartEvent, &value);
    const int rendering = ProgressType::PROGRESS_RENDERING;
    const int gradients = ProgressType::PROGRESS_GRADIENTDIR;
    const int thin = ProgressType::PROGRESS_2DRENDERING;
    // The first six entries come from the plain mapper's seven events, as the general
    // ProgressEvent gives no report. The last four come from the thick-slice mapper, whose
    // progress events change to the 2D kind while its start and end keep the general rendering
    // kind.
    EXPECT_EQ(notification.progress, (std::vector<std::pair<double, int>>{{0.0, rendering},
                                                                          {0.4, rendering},
                                                                          {1.0, rendering},
                                                                          {0.0, gradients},
                                                                          {0.4, gradients},
                                                                          {1.0, gradients},
                                                                          {0.0, rendering},
                                                                          {0.4, thin},
                                                                          {0.0, thin},
                                                                          {1.0, rendering}}));
}

// The observer answers the abort check by asking the window for pending events and sets its abort
// flag if there are some. The idle window shows that the flag is left at 0 otherwise.
TEST(VisuObserver, ARenderWindowWithPendingEventsAbortsItsRendering) {
    auto busy = vtkSmartPointer<BusyWindow>::New();
    auto idle = vtkSmartPointer<IdleWindow>::New();
    VisuObserver& observer = VisuObserver::Instance();
    observer.Observe(busy, vtkCommand::AbortCheckEvent);
    busy->InvokeEvent(vtkCommand::AbortCheckEvent, nullptr);
    EXPECT_EQ(busy->GetAbortRender(), 1);
    observer.Observe(idle, vtkCommand::AbortCheckEvent);
    idle->InvokeEvent(vtkCommand::AbortCheckEvent, nullptr);
    EXPECT_EQ(idle->GetAbortRender(), 0);
    observer.Unobserve(idle);
    observer.Unobserve(busy);
}

TEST(VisuFilterProgress, ReportsItsKindAndMapsScaledFractionsOntoTheirShare) {
    RecordingNotification notification;
    VisuFilterProgress progress(ProgressType::PROGRESS_FILTER);
    bool cancel = false;
    progress.OnProgress(0.25, &cancel);
    progress.SetScaled(true);
    progress.SetOffset(0.5);
    progress.SetScale(0.5);
    progress.OnProgress(0.25, &cancel);
    progress.OnProgress(1.0, nullptr);
    EXPECT_FALSE(cancel);
    EXPECT_EQ(notification.progress, (std::vector<std::pair<double, int>>{{0.25, 1}, {0.625, 1}, {1.0, 1}}));
}

// The fake algorithms never read the voxels, so the depth is the one size that matters to the arch
// tests.
CVolumeBuffer Slices(int depth) {
    return CVolumeBuffer({4, 4, depth}, 2, 12, false);
}

// The points are captured by value, so the returned function stays valid after this call ends. Its
// progress report is there to show that the caller connects the progress object to the notifier,
// where it arrives with kind 9.
Visualization::ArchAlgorithm Finding(std::vector<Vector2d> points) {
    return [points](const CVolumeBuffer&, std::vector<Vector2d>& out, FilterProgress& progress) {
        progress.OnProgress(0.5, nullptr);
        out = points;
        return true;
    };
}

// A search that returns false and a missing algorithm both give reason 5, and an exception is
// caught and gives reason 6. A single point also makes the result false, but without a creation
// report: just the search's own progress arrives.
TEST(AutoArchLine, FailuresAndCrashesAreReportedAsArchCreationsWithTheirReasons) {
    const CVolumeBuffer volume = Slices(10);
    const struct {
        const char* name;
        Visualization::ArchAlgorithm algorithm;
        std::vector<std::string> calls;
    } cases[] = {
        {"fails",
         [](const CVolumeBuffer&, std::vector<Vector2d>&, FilterProgress&) { return false; },
         {"OnCreation(2,12,0,5)"}},
        {"throws",
         [](const CVolumeBuffer&, std::vector<Vector2d>&, FilterProgress&) -> bool {
             throw std::runtime_error("crashed");
         },
         {"OnCreation(2,12,0,6)"}},
        {"one point", Finding({{1, 2}}), {"OnProgress(0.5,9)"}},
        {"none", nullptr, {"OnCreation(2,12,0,5)"}},
    };
    for (const auto& c : cases) {
        RecordingNotification notification;
        Visualization::ArchLine line;
        EXPECT_FALSE(Visualization::ComputeArchLine(c.algorithm, volume, nullptr, {}, line)) << c.name;
        EXPECT_EQ(notification.calls, c.calls) << c.name;
        // A failed search leaves the line without points, including the one that had found a
        // single point.
        EXPECT_TRUE(line.curve.empty());
    }
}

// The slice is 100 / 2 = 50 and the range ends at the last index, 99. Without an orientation, x
// and y are taken over unchanged and the slice becomes each point's z.
TEST(AutoArchLine, TheCurveLiesInTheMiddleSliceWithoutSpacing) {
    RecordingNotification notification;
    Visualization::ArchLine line;
    ASSERT_TRUE(Visualization::ComputeArchLine(Finding({{1, 2}, {3, 4}}), Slices(100), nullptr, {}, line));
    EXPECT_EQ(line.placement.heightIndex, 50);
    EXPECT_DOUBLE_EQ(line.placement.upper, 99.0);
    ASSERT_EQ(line.curve.size(), 2u);
    EXPECT_DOUBLE_EQ(line.curve[1].x, 3.0);
    EXPECT_DOUBLE_EQ(line.curve[1].y, 4.0);
    EXPECT_DOUBLE_EQ(line.curve[1].z, 50.0);
    EXPECT_EQ(notification.calls, std::vector<std::string>{"OnProgress(0.5,9)"});
}

TEST(AutoArchLine, AVolumeHigherThanTheArchIsCutToTheToolsExtents) {
    Visualization::ArchToolDefaults defaults;
    defaults.spacingValid = true;
    defaults.extentA = 25;
    defaults.extentB = 35;
    defaults.archHeight = 80;
    Visualization::ArchPlacement placement = Visualization::PlaceArch(100, defaults);
    // The tool's extents add up to the upper end, 25 + 35 = 60, and the curve lies halfway, in
    // slice 30.
    EXPECT_DOUBLE_EQ(placement.upper, 60.0);
    EXPECT_EQ(placement.heightIndex, 30);
    // An arch as high as the volume keeps the whole range.
    defaults.archHeight = 100;
    placement = Visualization::PlaceArch(100, defaults);
    EXPECT_DOUBLE_EQ(placement.upper, 99.0);
    EXPECT_EQ(placement.heightIndex, 50);
    // Extents beyond the volume stop at its last slice.
    defaults.archHeight = 10;
    defaults.extentB = 300;
    // Here 25 + 300 = 325 passes the end of 101 slices, so the range stops at index 100 and the
    // curve lies in slice 50.
    placement = Visualization::PlaceArch(101, defaults);
    EXPECT_DOUBLE_EQ(placement.upper, 100.0);
    EXPECT_EQ(placement.heightIndex, 50);
}

// Each point becomes x times the row direction plus y times the column direction: for (3, 5) that
// is 3 x (0, 1) + 5 x (-1, 0) = (-5, 3). The height is not turned and stays the middle slice, 8 /
// 2 = 4.
TEST(AutoArchLine, AnOrientedVolumeTurnsThePointsIntoItsFrame) {
    RecordingNotification notification;
    // Rows run along y, columns along -x.
    const double rowColumn[6] = {0, 1, 0, -1, 0, 0};
    Visualization::ArchLine line;
    ASSERT_TRUE(Visualization::ComputeArchLine(Finding({{1, 2}, {3, 5}}), Slices(8), rowColumn, {}, line));
    EXPECT_DOUBLE_EQ(line.curve[1].x, -5.0);
    EXPECT_DOUBLE_EQ(line.curve[1].y, 3.0);
    EXPECT_DOUBLE_EQ(line.curve[1].z, 4.0);
}

} // namespace
